// The hours sums file "G<list><yymm>.dta" in the payer's "sumy" folder: one line
// of 38 items (39 since the FGŚP is kept) with the totals of a printed hours list, which the
// summary of a set of lists adds to the payroll lists' sums.
#pragma once

#include <string>

#include "platform/record_file.h"
#include "platform/variant.h"

namespace trelvin {

// Every item is kept as written or read: a sum is empty when no employee was
// printed, and the items taken from the list's last line are copied as read.
struct RekordSumGodzin {
  platform::Variant SciezkaZbioru;  // the file's own path, as the system builds it
  platform::Variant Pole2;
  // The social-insurance and health bases as the set declares them: the pay
  // of the employees charged the employer's contributions, the health base of
  // those the settlement file declares; the printout's columns hold everyone's.
  platform::Variant SumaBrutto;
  platform::Variant SumaPodstawaZdrowotna;
  platform::Variant SumaSkladkaZdrowotna;  // subtracted from the tax
  platform::Variant SumaSkladkaZDRI;       // subtracted from the pay only
  platform::Variant StawkaPodatku;         // of the last line
  platform::Variant SumaPodatek;
  platform::Variant SumaKwotaROR;
  platform::Variant SumaDoWyplaty;
  platform::Variant SumaGodziny1;
  platform::Variant SumaGodziny2;
  platform::Variant SumaGodziny3;
  platform::Variant SumaGodziny4;
  platform::Variant SumaGodziny5;
  platform::Variant SumaGodziny6;
  platform::Variant SumaGodziny7;
  // The employer's Labour Fund contribution as the printout showed it; empty
  // in a file written before it was kept.
  platform::Variant SkladkaFPZakladu;
  platform::Variant SumaSkladkaEmerytalna;
  platform::Variant SumaSkladkaRentowa;
  platform::Variant SumaSkladkaChorobowa;
  // The employer's disability contributions, each employee's rounded, added up;
  // empty in a file written before they were kept.
  platform::Variant SumaRentowaZakladu;
  platform::Variant SumaNetto;
  platform::Variant Stawka6;  // the rates of kinds 6 and 7 and item 32 of the last line
  platform::Variant Stawka7;
  platform::Variant Pole32;
  platform::Variant SumaKwota1;
  platform::Variant SumaKwota2;
  platform::Variant SumaKwota3;
  platform::Variant SumaKwota4;
  platform::Variant SumaKwota5;
  platform::Variant SumaKwota6;
  platform::Variant SumaKwota7;
  platform::Variant SumaRazemKwota;
  platform::Variant SumaPotracenie;
  // The employer's pension contributions, each employee's rounded, added up;
  // empty in a file written before they were kept.
  platform::Variant SumaEmerytalnaZakladu;
  platform::Variant SumaPotracen;  // the withheld totals
  platform::Variant EtatG;  // of the last line  // The employer's FGŚP contribution as the printout
                            // showed it, an item after
  // the line's first 38; empty in a file written before it was kept.
  platform::Variant SkladkaFGSPZakladu;
};

// The number of items every line holds, files written before the FGŚP was
// kept too.
inline constexpr int kPolaSumGodzin = 38;

// Reads the 38 items and the FGŚP after them when the line holds it; a file
// that ends before the 38 is error 62.
RekordSumGodzin CzytajRekordSumGodzin(platform::RecordReader& plik);
// Writes the 38 items and the FGŚP as one line.
void ZapiszRekordSumGodzin(platform::RecordWriter& plik, const RekordSumGodzin& rekord);
// Writes the file `sciezka` whole through a temporary file beside it, making a
// missing folder first; a failure leaves the previous file as it was.
void ZapiszPlikSumGodzin(const std::string& sciezka, const RekordSumGodzin& rekord);

}  // namespace trelvin
