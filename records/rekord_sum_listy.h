// The list sums file "S<list><yymm>.sum" in the payer's "SUMY" folder: 66 totals
// of one printed or previewed payroll list, one value a line, which the summary of
// a set of lists reads back and adds up.
#pragma once

#include <string>

#include "platform/record_file.h"
#include "platform/variant.h"

namespace trelvin {

// Every value is kept as written or read: a number, or empty for a total nothing
// was added to (an empty line in the file). The printout writes numbers in the
// positions that start at 0 and leaves empty those that start empty (11, 23, 41,
// 53 to 55, 59, 61, 63, 64 and 66 when no record added to them).
struct RekordSumListy {
  platform::Variant IloscOsob;  // the number of card records
  platform::Variant SumaZasadnicza;
  platform::Variant SumaStazowy;
  platform::Variant SumaWychowawczy;
  platform::Variant SumaTrudnosciowy;
  platform::Variant SumaPodstawaPodatku;
  platform::Variant SumaKZPRata;
  platform::Variant SumaPZU;
  platform::Variant SumaPotraceniaInne;
  platform::Variant SumaPodatekNetto;
  platform::Variant SumaPodatekBrutto;
  platform::Variant SumaKasaChorych;
  platform::Variant SumaPoPotraceniach;
  platform::Variant SumaNettoZZasilkami;
  platform::Variant SumaFunkcyjny;
  platform::Variant SumaWiejski;
  platform::Variant SumaPremia;
  platform::Variant SumaPodstawaZdrowotna;
  platform::Variant SumaKZPSkladka;
  platform::Variant SumaSkladkaZDRI;
  platform::Variant SumaSolidarnosc;
  platform::Variant SumaPielegnacyjny;
  platform::Variant SumaROR;  // paid to bank accounts, each capped at the net pay
  platform::Variant SumaInny;
  platform::Variant SumaSpecjalny;  // Specjalny and Specjalistyczny
  platform::Variant SumaSzkodliwy;
  platform::Variant SumaMieszkaniowy;
  platform::Variant SumaPodstawaZUS;
  platform::Variant SumaZwiazekZawodowy;
  platform::Variant SumaZFMRata;
  platform::Variant SumaPotracenie1;
  platform::Variant SumaRodzinny;
  platform::Variant SumaWyrownania;
  platform::Variant SumaDoWyplaty;
  platform::Variant SumaMotywacyjny;
  platform::Variant SumaEkwiwalent;
  platform::Variant SumaBrutto;
  platform::Variant SumaSkladkaChorobowa;
  platform::Variant SumaSkladkaRentowa;
  platform::Variant SumaSkladkaEmerytalna;
  platform::Variant SumaRazemSkladek;
  platform::Variant SumaRazemPotracen;
  platform::Variant SumaZasilekZUS2;  // the same total as SumaZasilekZUS
  platform::Variant Pole44;           // always 0
  platform::Variant SumaDniChorobowe331;
  platform::Variant SumaDniChoroboweZUS;
  platform::Variant SumaUrlopDni;
  platform::Variant SumaDniNieobecnosci;
  platform::Variant PodatekOdZasilkowListy;  // tax on the benefits of SumaChoroboweIMacierzynski
  platform::Variant SumaChoroboweIMacierzynski;
  platform::Variant SumaChorobowe;
  platform::Variant SumaUrlopowe;
  platform::Variant SumaZasilekZUS;
  platform::Variant SumaZWychowawczy;
  platform::Variant SumaPotracenie2;
  platform::Variant SumaPotracenie3;
  platform::Variant SkladkaFP;
  platform::Variant SkladkaEmerytalnaPracodawcy;
  platform::Variant SkladkaWypadkowaPracodawcy;
  platform::Variant SkladkaFGSP;
  platform::Variant SumaSklRentZP;
  platform::Variant SumaEtatow;  // the working-time fractions
  platform::Variant SumaNocny;
  platform::Variant Pole64;  // always empty
  platform::Variant SkladkaFEP;
  platform::Variant SumaZasilkiDoWyplaty;  // benefits paid in cash
};

// The number of values of one file.
inline constexpr int kPolaSumListy = 66;

// Reads the 66 values, one a line; a file that ends before them is error 62.
RekordSumListy CzytajRekordSumListy(platform::RecordReader& plik);
// Writes the 66 values, one a line.
void ZapiszRekordSumListy(platform::RecordWriter& plik, const RekordSumListy& rekord);

// Writes the file `sciezka` whole through a temporary file beside it, making a
// missing folder first; a failure leaves the previous file as it was.
void ZapiszPlikSumListy(const std::string& sciezka, const RekordSumListy& rekord);

}  // namespace trelvin
