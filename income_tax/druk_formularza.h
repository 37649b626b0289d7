// The pieces the printouts onto pre-printed tax forms are made of: lines of
// "Courier New" text, each at the font size that moves it to its box, empty
// lines that only move the next one down, amounts right-aligned in their boxes,
// and the sizes that change with the printer kind.
#pragma once

#include <string>

#include "platform/print_surface.h"
#include "platform/variant.h"

namespace trelvin {

// The font of a form's page: "Courier New", bold, at the size.
void UstawCzcionkeFormularza(platform::PrintSurface& wydruk, double rozmiar);

// One line at the font size, which stays in force for the lines after it.
void LiniaFormularza(platform::PrintSurface& wydruk, double rozmiar, const std::string& tekst = "");

// `ile` empty lines at the font size.
void PusteLinie(platform::PrintSurface& wydruk, int ile, double rozmiar);

// `rozmiar` when the printer kind RodzajDrukarki is `rodzaj`, otherwise `zwykly`:
// the one line a kind of printer needs higher or lower.
double RozmiarDlaDrukarki(const std::string& rodzaj, double rozmiar, double zwykly);

// An empty line at the font size only for the printer kind `rodzaj`, then the
// size back to `zwykly`; nothing for the other kinds.
void PustaLiniaDlaDrukarki(platform::PrintSurface& wydruk, const std::string& rodzaj,
                           double rozmiar, double zwykly);

// An amount right-aligned in ten characters with two decimals; an empty one is
// ten blanks.
std::string KwotaWPolu(const platform::Variant& kwota);

// How a form's row with costs lays out its amounts: the indent and the texts
// between them; a result of 0 leaves its gap and ten blanks.
struct UkladWierszaZKosztami {
  int wciecie = 0;
  std::string przedPrzychodem;
  std::string przedKosztami;
  int przedDochodem = 0;
  std::string przedZaliczka;
};

// A row with costs: when its income is above 0, the margin, the income, its
// costs, income less costs and the tax advance, each right-aligned in ten
// characters with two decimals (an empty amount ten blanks); otherwise an empty
// line.
void WierszZKosztami(platform::PrintSurface& wydruk, const UkladWierszaZKosztami& uklad,
                     const platform::Variant& przychod, const platform::Variant& koszty,
                     const platform::Variant& zaliczka);

}  // namespace trelvin
