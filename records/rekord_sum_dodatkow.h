// The additional-payments sums file "<list>SUM<yymm>.dta" in the payer's "sumy"
// folder: one line of 38 items (39 since the FGŚP is kept) with the totals of a printed or
// previewed additional-payments list, which the summary of a set of lists adds up.
#pragma once

#include <string>

#include "platform/record_file.h"
#include "platform/variant.h"

namespace trelvin {

// Every item is kept as written or read: a sum is empty when no employee was
// printed (the contribution base is then 0), and the items taken from the
// list's last line are copied as read.
struct RekordSumDodatkow {
  platform::Variant SciezkaZbioru;  // the file's own path, as the system builds it
  platform::Variant Pole2;
  platform::Variant SumaPodstawaZUS;  // also the base of the employer's contributions
  // Of the employees the settlement file declares health for, as the set.
  platform::Variant SumaPodstawaZdrowotna;
  platform::Variant SumaSkladkaZdrowotna;  // subtracted from the tax
  platform::Variant SumaSkladkaZDRI;       // subtracted from the pay only
  platform::Variant StawkaPodatku;         // of the last line
  platform::Variant SumaPodatek;
  platform::Variant SumaKwotaROR;
  platform::Variant SumaDoWyplaty;
  platform::Variant Pole11, Pole12, Pole13, Pole14, Pole15, Pole16, Pole17;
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
  platform::Variant Pole24;  // items 30, 31 and 32 of the last line
  platform::Variant Pole25;
  platform::Variant Pole26;
  platform::Variant Pole27, Pole28, Pole29, Pole30, Pole31, Pole32, Pole33, Pole34;
  platform::Variant SumaPole41;  // the lines' item 41
  // The employer's pension contributions, each employee's rounded, added up;
  // empty in a file written before they were kept.
  platform::Variant SumaEmerytalnaZakladu;
  platform::Variant SumaPotracen;
  platform::Variant Pole38;  // item 44 of the last line  // The employer's FGŚP contribution as the
                             // printout showed it, an item after
  // the line's first 38; empty in a file written before it was kept.
  platform::Variant SkladkaFGSPZakladu;
};

// The number of items every line holds, files written before the FGŚP was
// kept too.
inline constexpr int kPolaSumDodatkow = 38;

// Reads the 38 items and the FGŚP after them when the line holds it; a file
// that ends before the 38 is error 62.
RekordSumDodatkow CzytajRekordSumDodatkow(platform::RecordReader& plik);
// Writes the 38 items and the FGŚP as one line.
void ZapiszRekordSumDodatkow(platform::RecordWriter& plik, const RekordSumDodatkow& rekord);
// Writes the file `sciezka` whole through a temporary file beside it, making a
// missing folder first; a failure leaves the previous file as it was.
void ZapiszPlikSumDodatkow(const std::string& sciezka, const RekordSumDodatkow& rekord);

}  // namespace trelvin
