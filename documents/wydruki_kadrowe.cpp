// The employee list and the attendance sheet, line by line.
#include "documents/wydruki_kadrowe.h"

#include <array>
#include <string>

#include "common/global_state.h"
#include "common/zmiene.h"
#include "documents/osoby_platnika.h"
#include "platform/text.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"

namespace trelvin {
namespace {

// Prints both tables as fixed-width text, with the frame constants giving the column widths that
// the row code has to match. PrzejdzOsobyPlatnika drives each table, calling a lambda for every
// record, which prints that person's lines at once. The employee list takes everyone the walk
// delivers, while the attendance sheet filters them and is printed in landscape. Both printouts
// call EndDoc themselves after the closing lines.
constexpr char kRamkaListy[] =
    "|===|===============================================|=============|===================|"
    "===============================|";
constexpr char kNaglowekListy[] =
    "|Lp.| Nazwisko i imie                               | P E S E L   |___________________|"
    "          podpis               |";
constexpr char kKreskaListy[] =
    "|---|-----------------------------------------------|-------------|-------------------|"
    "-------------------------------|";

constexpr char kRamkaObecnosci[] =
    "|==============|===|===|===|===|===|===|===|===|===|===|===|===|===|===|===|===|===|===|"
    "===|===|===|===|===|===|===|===|===|===|===|===|===|=====|";
constexpr char kDniObecnosci[] =
    "|Imie          | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 |10 |11 |12 |13 |14 |15 |16 |17 |18 |"
    "19 |20 |21 |22 |23 |24 |25 |26 |27 |28 |29 |30 |31 |Razem|";
constexpr char kNazwiskoObecnosci[] =
    "|Nazwisko      |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |"
    "   |   |   |   |   |   |   |   |   |   |   |   |   |IlDni|";
// The 131 characters of the day and total columns of a row to be filled in.
constexpr char kPolaDni[] =
    "|   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |"
    "   |   |   |   |   |   |   |   |   |     |";
constexpr char kKreskaObecnosci[] =
    "|--------------|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
    "---|---|---|---|---|---|---|---|---|---|---|---|---|-----|";
// The name column of the frames above; with its left bar and the 131 characters of kPolaDni a row
// is 1 + 14 + 131 = 146 characters, so the frames must change along with it.
constexpr std::size_t kSzerokoscNazwyObecnosci = 14;

// Padded to the 11 letters of "Październik", so the year in the heading stands at the same place
// in every month.
constexpr std::array<const char*, 12> kMiesiace = {
    "Styczeń    ", "Luty       ", "Marzec     ", "Kwiecień   ", "Maj        ", "Czerwiec   ",
    "Lipiec     ", "Sierpień   ", "Wrzesień   ", "Październik", "Listopad   ", "Grudzień   "};

// The name of the list date's month, 11 characters; none for a date without one.
std::string MiesiacListy(const std::string& dataListy) {
  // Mid counts from 1, so characters 4 and 5 of "dd-mm-rrrr" are the month.
  const std::string miesiac = platform::Mid(dataListy, 4, 2);
  for (std::size_t numer = 1; numer <= kMiesiace.size(); ++numer) {
    // Two digits are needed to compare: 3 becomes "03", while 12 becomes "012" and is cut to "12".
    if (miesiac == platform::Right("0" + std::to_string(numer), 2))
      return kMiesiace[numer - 1];
  }
  return "";
}

// Whether the employee has a row on the attendance sheet: active and not of the
// group "w" in either letter case.
bool NaLiscieObecnosci(const RekordOsoby& osoba) {
  // Only status 2 counts as inactive; any other value keeps the row.
  return osoba.StatusAktywnosci != 2 && platform::UCase(osoba.Grupa) != "W";
}

void DrukujWierszeOsobyObecnosci(platform::PrintSurface& wydruk, const RekordOsoby& osoba) {
  // Two empty rows follow the surname and first name rows, giving room for handwritten entries;
  // with the rule below them each person takes five lines.
  const std::string pusty = "|" + platform::Space(kSzerokoscNazwyObecnosci) + kPolaDni;
  DrukujWiersze(wydruk, MarginesWydruku,
                {"|" + platform::PadRight(osoba.Nazwisko, kSzerokoscNazwyObecnosci) + kPolaDni,
                 "|" + platform::PadRight(osoba.Imie, kSzerokoscNazwyObecnosci) + kPolaDni, pusty,
                 pusty, kKreskaObecnosci});
}

// The attendance sheet's pages, in the orientation set by its caller.
void DrukujStronyObecnosci(platform::PrintSurface& wydruk, const std::string& dataListy) {
  // The columns are made of blanks and bars, so they line up only in a font whose characters all
  // have one width.
  wydruk.SetFontName("Courier New");
  wydruk.SetFontSize(9);
  wydruk.Print();
  DrukujWiersz(wydruk, MarginesWydruku,
               {NazwaPlatnika, " ", "   Lista Obecności pracowników ", MarginesWydruku, " za ",
                MiesiacListy(dataListy), " ", platform::Right(dataListy, 4)});
  DrukujWiersze(wydruk, MarginesWydruku,
                {kRamkaObecnosci, kDniObecnosci, kNazwiskoObecnosci, kRamkaObecnosci});
  // The lists run on without a heading between them, as the short name is not used. An error in
  // the walk leaves this function before the legend and EndDoc, with the earlier rows already
  // printed.
  PrzejdzOsobyPlatnika([&](const RekordOsoby& osoba, const std::string&) {
    if (NaLiscieObecnosci(osoba))
      DrukujWierszeOsobyObecnosci(wydruk, osoba);
  });
  // Printed even when nobody qualified, so the table is closed in any case.
  DrukujWiersz(wydruk, MarginesWydruku, {kRamkaObecnosci});
  wydruk.Print();
  DrukujWiersze(wydruk, MarginesWydruku,
                {" CH = chorobowe,Op = Opieka,Uw = urlop Wypoczynkowy, Ub = urlop bezplatny, NU = "
                 "nieobecnośc usprawiedliwiona, NN= nieobecnośc nieusprawiedliwiona",
                 " UW= urlop wychowawczy, Um= urlop macierzyński, Sp= spóźnienie"});
  wydruk.Print();
  wydruk.Print();
  DrukujWiersz(
      wydruk, MarginesWydruku,
      {"  wykonał ", NazwiskoAdministratora, " ", ImieAdministratora, " ...............   "});
  wydruk.EndDoc();
}

}  // namespace

void DrukujListePracownikow(platform::PrintSurface& wydruk, const ListaOkna& lista) {
  DrukujPoczatek(wydruk, lista, "pracowników");
  DrukujWiersze(wydruk, MarginesWydruku, {kRamkaListy, kNaglowekListy, kRamkaListy});
  // Kept outside the lambda and captured by reference, so the numbering starts at 1 and runs on
  // across all lists.
  int numer = 0;
  PrzejdzOsobyPlatnika([&](const RekordOsoby& osoba, const std::string&) {
    // The name column is 1 + 25 + 1 + 20 = 47 characters and the PESEL column 1 + 11 + 1 = 13; a
    // changed padding needs the same change in the three frame constants.
    DrukujWiersz(wydruk, MarginesWydruku,
                 {"|", FormatujLiczbe3(++numer), "| ", platform::PadRight(osoba.Nazwisko, 25), " ",
                  platform::PadRight(osoba.Imie, 20), "| ", platform::PadRight(osoba.Pesel, 11),
                  " |                   ", "|                               |"});
    DrukujWiersz(wydruk, MarginesWydruku, {kKreskaListy});
  });
  DrukujKoncowke(wydruk, lista.dataListy);
  wydruk.EndDoc();
}

void DrukujListeObecnosci(platform::PrintSurface& wydruk, const std::string& dataListy) {
  // A row of 146 characters at 9 points in Courier New is about 146 × 5.4 = 788 points wide: too
  // wide for upright A4 at 595, but within its 842 in landscape. The lambda also ends the
  // document, so that happens while this orientation is in force.
  DrukujWOrientacji(wydruk, platform::kLandscape,
                    [&] { DrukujStronyObecnosci(wydruk, dataListy); });
}

}  // namespace trelvin
