// The month's contribution set "rcp<yymm>.dta" in the payer's "zus" folder: one
// record of 84 items per insured person and insurance title, one item a line,
// which the transfer builds from the card files and additional lists and which
// its grid, printout and interchange writers read. Also the identity by which
// the records of one person are joined.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/record_file.h"
#include "platform/variant.h"

namespace trelvin {

// Text items are std::string, value items Variant (kept as read, so that a
// rewrite writes them back unchanged), the contribution switches int.
struct RekordRCP {
  platform::Variant Lp;  // the ordinal as text, " 12"
  std::string Nazwisko;
  std::string Imie;
  std::string Pesel;  // the card's key: the PESEL, or the passport number of a foreigner
  std::string KodUbezpieczenia;
  std::string Etat;  // numerator and denominator, each right-aligned in 3
  platform::Variant Pole7;
  platform::Variant PodstawaZUS;
  platform::Variant PodstawaChorobowa;
  platform::Variant PodstawaZdrowotna;
  platform::Variant Pole11;
  platform::Variant Pole12;
  platform::Variant Pole13;
  platform::Variant SkladkaZdrowotna;
  std::string Paszport;
  std::string Obywatelstwo;
  platform::Variant ZasilekZUS;
  platform::Variant Pole18;
  platform::Variant IloscOsZR;
  platform::Variant Rodzinny;
  platform::Variant ZWychowawczy;
  platform::Variant IloscOsZP;
  platform::Variant Pielegnacyjny;
  platform::Variant KodPrzerwy1, OkresOd1, OkresDo1, Liczbadni1, Pole28, SredniaCH1;
  platform::Variant KodPrzerwy2, OkresOd2, OkresDo2, Liczbadni2, Pole34, SredniaCH2;
  platform::Variant KodPrzerwy3, OkresOd3, OkresDo3, Liczbadni3, Pole40, SredniaCH3;
  platform::Variant KodPrzerwy4, OkresOd4, OkresDo4, Liczbadni4, Pole46, SredniaCH4;
  platform::Variant KwotaCh1, KwotaCh2, KwotaCh3, KwotaCh4;
  platform::Variant Pole52, Pole53;
  platform::Variant BZP3dni, BZP3Od, BZP3Do, BZP3Kod;  // the card's positions 102-105
  platform::Variant BZP2dni, BZP2Od, BZP2Do, BZP2Kod;  // 112-115
  platform::Variant BZP1dni, BZP1Od, BZP1Do, BZP1Kod;  // 108-111
  platform::Variant Pole66, Pole67, Pole68, Pole69;
  platform::Variant KorektaDodatkow;  // allowances corrected for absence days
  platform::Variant PodatekBrutto;    // income tax before the health deduction
  int FlagaEmerytalna = 0;            // the switches, 1 on
  int FlagaRentowa = 0;
  int FlagaChorobowa = 0;
  int FlagaWypadkowa = 0;
  int FlagaZdrowotna = 0;
  platform::Variant PodstawaFGSP;
  platform::Variant PodstawaFP;
  std::string DowodOsobisty;
  platform::Variant Pole80;
  platform::Variant Pole81, Pole82, Pole83;
  std::string WskaznikFP;  // "1": no Labour Fund base

  friend bool operator==(const RekordRCP&, const RekordRCP&) = default;
};

// The number of items of one record.
inline constexpr int kPolaRCP = 84;

// Reads the next record's 84 items; a file that ends inside it is error 62. The
// amounts the grid corrects (items 8, 10, 14, 19, 20, 22, 23) held as a text in
// the regional form ("1234,56", as older corrections stored them) are read as
// their number.
RekordRCP CzytajRekordRCP(platform::RecordReader& plik);
// Writes the record's 84 items, one a line.
void ZapiszRekordRCP(platform::RecordWriter& plik, const RekordRCP& rekord);

// Every record of the file in order. Errors: 53 no file, 76 no folder, 62 a
// file that ends inside a record.
std::vector<RekordRCP> CzytajZbiorRCP(const std::string& sciezka);

// <SciezkaDanych>\<SkrotPlatnika>\zus\rcp<okres>.dta, the set of the period
// "rrmm"; error 52 when the payer's short name is no plain name or the period
// not four digits.
std::string SciezkaZbioruRCP(const std::string& okres);

// The number an amount item holds: 0 for nothing, the number, or the number a
// text begins with once its commas are points.
double KwotaRCP(const platform::Variant& pole);

// The working-time fraction of "  1  2": the number in the first three
// characters over the number in the last three; 0 without a denominator.
double UlamekEtatuRCP(const std::string& etat);

// The citizenship as the set counts it: "POLSKIE" for an empty one or one
// beginning with "0".
std::string ObywatelstwoRCP(const std::string& obywatelstwo);

// Whether the record is a foreigner's: the counted citizenship in capitals does
// not begin with "POLSK".
bool CudzoziemiecRCP(const RekordRCP& rekord);

// The person's PESEL the record holds: item 4, which the build fills with the
// PESEL of everyone who has one, foreigners too; empty for a foreigner whose
// item 4 is his card key, the passport (a foreigner without a PESEL, or a set
// built before foreigners' PESELs were looked up).
std::string PeselRCP(const RekordRCP& rekord);

// The identifier the set's grid shows and its save writes back into item 4:
// the PESEL, or a foreigner's passport when he has none.
std::string IdentyfikatorRCP(const RekordRCP& rekord);

// The four parts by which the records of one person and insurance title are
// joined: surname and first name in capitals, the key (item 4, or a foreigner's
// passport padded or cut to 11 characters) and the insurance code.
using TozsamoscRCP = std::tuple<std::string, std::string, std::string, std::string>;
TozsamoscRCP TozsamoscOsobyRCP(const RekordRCP& rekord);

}  // namespace trelvin
