// What the annual card's grids share: the heading style, a coloured block of
// cells, the regional text of a number or a stored item, and a row's cells
// joined for appending.
#pragma once

#include <string>
#include <vector>

#include "platform/flex_grid.h"
#include "platform/variant.h"

namespace trelvin {

// Light colours of the views' date column (0x00BBGGRR).
inline constexpr long kJasnozolty = 0xC0FFFF;
inline constexpr long kJasnozielony = 0xC0FFC0;

// Row 0 from column 0 to `ostatniaKolumna`: bold red text on the button-face
// colour, centred.
void StylNaglowka(platform::MSFlexGrid& siatka, int ostatniaKolumna);

// Gives the block of cells the background colour; the current cell becomes its
// first cell.
void KolorujBlok(platform::MSFlexGrid& siatka, int wiersz, int doWiersza, int kolumna,
                 int doKolumny, long kolor);

// Sets the column count, the widths (a negative width keeps the default) and the
// headings of row 0.
struct KolumnaSiatki {
  const char* naglowek;
  double szerokosc;
};
void PrzygotujKolumny(platform::MSFlexGrid& siatka, const std::vector<KolumnaSiatki>& kolumny);

// The regional default text of a number: decimal comma, no thousands separator.
std::string TekstLiczby(double liczba);
// A stored item as a cell shows it: empty, its text as read, or its number.
std::string TekstPozycji(const platform::Variant& pozycja);

// The cells joined by tab characters, as a grid appends a row.
std::string WierszSiatki(const std::vector<std::string>& komorki);

}  // namespace trelvin
