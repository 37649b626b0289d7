// One month of the payer's PIT-4 summary of income-tax advances, the file
// "<payer><yymm>.dta" in the payer's "Pit4" folder: 65 items, one a line, which
// the PIT-4 window saves and loads and the yearly PIT-4R table sums.
#pragma once

#include <array>
#include <string>

#include "platform/record_file.h"
#include "platform/variant.h"

namespace trelvin {

// One column of the eight income rows and its total.
struct KolumnaPit4 {
  std::array<double, 8> wiersze{};
  double razem = 0;
};

// Counts and amounts are numbers, the typed boxes texts as typed; the items the
// form leaves unused are kept as read (empty lines as written).
struct RekordPit4 {
  KolumnaPit4 Ilosc;       // items 1 to 9: taxpayers
  KolumnaPit4 SumaWyplat;  // 10 to 18: gross
  KolumnaPit4 Pobrana;     // 19 to 27: health contribution collected
  KolumnaPit4 Odliczona;   // 28 to 36: health contribution deducted from the tax
  KolumnaPit4 Zaliczka;    // 37 to 45: tax advances
  // Item 46: the set symbol (SymbolZestawu) the rows of wages and of benefits
  // were gathered over, empty where they were not gathered (a file of an
  // earlier version, a month typed).
  platform::Variant Zestaw;
  std::string KwotaDoPobrania;     // box 45.
  std::string ZaliczenieNadplaty;  // box 47.
  std::string KwotaZaliczek;       // box 44.
  double RazemIloscPod = 0;        // the taxpayers' total again
  std::string KwotaDodatkowo;      // box 46.
  std::string ZwrotGotowki;        // box 48.
  std::string KwotaNaPfron;        // box 49.
  double KwotaPobranegoPod = 0;    // box 51.: the advances' total and box 50.
  std::string KwotaPotracenia;     // box 52.
  double KwotaDoWplaty = 0;        // box 53.: box 51. less box 52., at least 0
  double KwotaZaliczekK13 = 0;     // box 50.
  std::string Wyjasnienia;         // explanation D.
  std::array<platform::Variant, 7> Pola59Do65;
};

// The number of items of one month.
inline constexpr int kPolaPit4 = 65;

// Reads the 65 items; a file that ends before them is error 62.
RekordPit4 CzytajRekordPit4(platform::RecordReader& plik);
// Writes the 65 items, each on a line of its own.
void ZapiszRekordPit4(platform::RecordWriter& plik, const RekordPit4& rekord);

// The month read whole from its file. Errors: 53 no file, 76 no folder, 62 a
// file cut short.
RekordPit4 CzytajPlikPit4(const std::string& sciezka);

// Writes the month as the whole new content of its file through a temporary file
// beside it, making a missing folder first; on any failure the previous file
// stays as it was.
void ZapiszPlikPit4(const std::string& sciezka, const RekordPit4& rekord);

}  // namespace trelvin
