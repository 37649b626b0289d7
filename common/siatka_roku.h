// The frame of a year grid that the working-time and holiday windows share:
// months as rows 1 to 12 under their 11-character names, days 1 to 31 as
// columns, the window's own columns after them and the totals row 13; which
// days a month lacks and which are weekends, by the calendar.
#pragma once

#include <array>
#include <vector>

#include "platform/flex_grid.h"

namespace trelvin {

// The month names of the year grids and year files, each 11 characters.
inline constexpr std::array<const char*, 12> kNazwyMiesiecyRoku = {
    "Styczeń    ", "Luty       ", "Marzec     ", "Kwiecień   ", "Maj        ", "Czerwiec   ",
    "Lipiec     ", "Sierpień   ", "Wrzesień   ", "Październik", "Listopad   ", "Grudzień   "};

// Colours of the year grids' cells (0x00BBGGRR).
inline constexpr long kJasnoniebieskiRoku = 0xFFC0C0;  // the headings (192, 192, 255)
inline constexpr long kJasnoczerwonyRoku = 0xC0C0FF;   // sickness (255, 192, 192)
inline constexpr long kCyjanRoku = 0xFFFF00;           // sick hours (0, 255, 255)
// Black behind the N mark: a colour of 0 is a cell's own colour, so the black
// shown is the darkest other one.
inline constexpr long kCzarnyRoku = 0x010101;

// A column after the day columns: its heading and width in twips.
struct KolumnaRoku {
  const char* naglowek;
  double szerokosc;
};

// Builds the grid anew: column 0 "Miesiac/dzień" (1300 twips), the day columns
// "1" to "31" (300 twips), then `dalsze`; rows 1 to 12 named by the months and
// row 13 " Razem   ", every other cell empty. The headings of columns 0 to
// `ostatniaWyroznionaKolumna` are bold red on light blue, centred.
void PrzygotujSiatkeRoku(platform::MSFlexGrid& siatka, const std::vector<KolumnaRoku>& dalsze,
                         int ostatniaWyroznionaKolumna);

// What a day of the year is in the grids.
enum class RodzajDniaRoku {
  kBrak,  // the month has no such day (30 February)
  kNiedziela,
  kSobota,
  kPowszedni,
};
RodzajDniaRoku RodzajDnia(int rok, int miesiac, int dzien);

// Colours one cell: its background, and its text when `tekst` is not 0.
void KolorujKomorkeRoku(platform::MSFlexGrid& siatka, int wiersz, int kolumna, long tlo,
                        long tekst = 0);

}  // namespace trelvin
