// The four drawing procedures of the E 101 pages and the pass that draws a
// page's tables with them.
#include "social_insurance/rysowanie_e101.h"

#include <array>
#include <utility>

namespace trelvin {
namespace {

// Added to a square's top-left corner to get its bottom-right one, so a square at (70, 590) ends
// at (85, 605). The tick's offsets run from 3 to 12 across and 7 to 12 down, so a change here
// needs new offsets too.
constexpr int kBokKratki = 15;
constexpr double kPromienKolka = 10;

// The tick's pixels as offsets from the square's top-left corner, two strokes
// side by side, in drawing order.
constexpr std::array<std::pair<int, int>, 18> kPikseleZaznaczenia = {{
    {3, 9},
    {4, 10},
    {5, 11},
    {6, 12},
    {7, 11},
    {8, 10},
    {9, 9},
    {10, 8},
    {11, 7},
    {4, 9},
    {5, 10},
    {6, 11},
    {7, 12},
    {8, 11},
    {9, 10},
    {10, 9},
    {11, 8},
    {12, 7},
}};

// Narrows the page's int coordinates to the 16-bit shared corners, so a table entry has to stay
// within -32768 to 32767.
void UstawRamke(int x1, int y1, int x2, int y2) {
  RamkaX1 = static_cast<std::int16_t>(x1);
  RamkaY1 = static_cast<std::int16_t>(y1);
  RamkaX2 = static_cast<std::int16_t>(x2);
  RamkaY2 = static_cast<std::int16_t>(y2);
}

// The font is set first because TextWidth measures in the current font. A text with
// wNastepnejLinii set ignores x, y and doPrawej.
void Napisz(platform::PictureBox& strona, const NapisE101& napis) {
  strona.SetFontSize(napis.rozmiar);
  strona.SetFontBold(napis.pogrubiony);
  if (!napis.wNastepnejLinii) {
    // With doPrawej a text 40 pixels wide and x = 96 starts at 56.
    strona.SetCurrentX(napis.doPrawej ? napis.x - strona.TextWidth(napis.tekst) : napis.x);
    strona.SetCurrentY(napis.y);
  }
  strona.Print(napis.tekst);
}

void RysujNaglowek(platform::PictureBox& strona, const std::vector<WierszNaglowkaE101>& wiersze) {
  strona.SetCurrentX(0);
  strona.SetCurrentY(0);
  for (const WierszNaglowkaE101& wiersz : wiersze) {
    strona.SetFontSize(wiersz.rozmiar);
    strona.SetFontBold(wiersz.pogrubiony);
    if (wiersz.wTejSamejLinii)
      strona.PrintPiece(wiersz.tekst);
    else
      strona.Print(wiersz.tekst);
  }
}

void Obramuj(platform::PictureBox& strona, const RamkaE101& ramka) {
  UstawRamke(ramka.x1, ramka.y1, ramka.x2, ramka.y2);
  RysujRamke(strona);
}

void RysujKratke(platform::PictureBox& strona, const KratkaE101& kratka) {
  UstawRamke(kratka.x, kratka.y, kratka.x + kBokKratki, kratka.y + kBokKratki);
  // A square with no check box is drawn empty, and so is any state other than vbChecked.
  if (kratka.pole != nullptr && kratka.pole->Value() == platform::vbChecked)
    RysujZaznaczonePole(strona);
  else
    RysujPustePole(strona);
}

}  // namespace

NapisE101 ZwyklyNapisE101(int x, int y, std::string tekst) {
  return {x, y, 9, false, std::move(tekst)};
}

NapisE101 NapisPrzedPolemE101(int xPola, int y, std::string tekst) {
  NapisE101 napis = ZwyklyNapisE101(xPola - 4, y, std::move(tekst));
  napis.doPrawej = true;
  return napis;
}

void RysujRamke(platform::PictureBox& strona) {
  strona.Box(RamkaX1, RamkaY1, RamkaX2, RamkaY2);
}

void RysujPustePole(platform::PictureBox& strona) {
  RysujRamke(strona);
  // Shares the bottom-right corner with the first outline, so only the top and left edges get
  // thicker.
  strona.Box(RamkaX1 + 1, RamkaY1 + 1, RamkaX2, RamkaY2);
}

void RysujZaznaczonePole(platform::PictureBox& strona) {
  // Leaves the shared corners unchanged, so the offsets below still count from the same top-left
  // corner.
  RysujPustePole(strona);
  for (const auto& [x, y] : kPikseleZaznaczenia)
    strona.PSet(RamkaX1 + x, RamkaY1 + y);
}

void RysujKolko(platform::PictureBox& strona) {
  strona.Circle(RamkaX1, RamkaY1, kPromienKolka);
}

void PokazCzystaStrone(platform::PictureBox& obszarWpisow, platform::PictureBox& strona) {
  obszarWpisow.SetVisible(false);
  strona.SetAutoRedraw(true);
  strona.SetScaleMode(platform::scale_mode::kPixels);
  strona.SetVisible(true);
  // The picture an earlier press left is the background a Cls keeps: it goes too.
  strona.SetPicture({});
  strona.Cls();
}

// Neither clears the surface nor sets its scale, so PokazCzystaStrone comes first. The order
// within `napisy` matters, since a text with wNastepnejLinii continues from the one before it.
void RysujStrone(platform::PictureBox& strona, const StronaE101& tresc) {
  RysujNaglowek(strona, tresc.naglowek);
  for (const RamkaE101& ramka : tresc.ramki)
    Obramuj(strona, ramka);
  for (const NapisE101& napis : tresc.napisy)
    Napisz(strona, napis);
  for (const WartoscE101& wartosc : tresc.wartosci) {
    if (wartosc.ramka)
      Obramuj(strona, *wartosc.ramka);
    Napisz(strona, wartosc.napis);
  }
  for (const KratkaE101& kratka : tresc.kratki)
    RysujKratke(strona, kratka);
  // The circle reads only the first corner, so the second is set to zeros.
  UstawRamke(tresc.znak.x, tresc.znak.y, 0, 0);
  RysujKolko(strona);
  Napisz(strona, tresc.znak.numer);
  // Comes last so that the picture holds everything drawn above, the page number included.
  strona.SetPicture(strona.Image());
}

}  // namespace trelvin
