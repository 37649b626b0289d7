// The drawing of the two pages of the E 101 certificate on a picture box: the
// corners of the box drawn next, the four drawing procedures (box, empty and
// ticked check square, page mark), and a page as tables of texts, boxes and
// squares that one pass draws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/check_box.h"
#include "platform/picture_box.h"

namespace trelvin {

// The corners, in pixels of the page's surface, that the drawing procedures
// read: (RamkaX1, RamkaY1) the top-left corner of a box or square, or a circle's
// centre; (RamkaX2, RamkaY2) the bottom-right corner. Set before every call.
inline std::int16_t RamkaX1 = 0;
inline std::int16_t RamkaY1 = 0;
inline std::int16_t RamkaX2 = 0;
inline std::int16_t RamkaY2 = 0;

// The outline of the box between the corners, one pixel wide.
void RysujRamke(platform::PictureBox& strona);
// An empty check square: the box, and a second outline one pixel inside its
// top-left corner, so that the top and left edges are two pixels thick.
void RysujPustePole(platform::PictureBox& strona);
// A ticked check square: the empty square and a tick of 18 single pixels.
void RysujZaznaczonePole(platform::PictureBox& strona);
// The page mark: a circle of radius 10 around (RamkaX1, RamkaY1).
void RysujKolko(platform::PictureBox& strona);

// A box of a page, by its corners.
struct RamkaE101 {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A text of a page at its top-left corner, in the surface's font.
struct NapisE101 {
  int x = 0, y = 0;
  double rozmiar = 9;
  bool pogrubiony = false;
  std::string tekst;
  // Printed where the text before left the drawing position, at the left edge
  // one line lower, rather than at (x, y).
  bool wNastepnejLinii = false;
  // Ends at x rather than starts there: the label of a box or value that
  // begins at x + 4 ends before it in whatever width the font gives it.
  bool doPrawej = false;
};

// The usual text of the pages: size 9, normal weight.
NapisE101 ZwyklyNapisE101(int x, int y, std::string tekst);

// The label of a box or value that starts at `xPola`: the usual text, ending
// 4 pixels before it.
NapisE101 NapisPrzedPolemE101(int xPola, int y, std::string tekst);

// A piece of the heading, printed at the drawing position: a whole line, after
// which the next starts at the left edge one line of this size lower, or a piece
// the next one follows on the same line.
struct WierszNaglowkaE101 {
  double rozmiar = 9;
  bool pogrubiony = false;
  std::string tekst;
  bool wTejSamejLinii = false;
};

// A value of the page with the box drawn around it, if any.
struct WartoscE101 {
  NapisE101 napis;
  std::optional<RamkaE101> ramka;
};

// A check square of 15 x 15 pixels by its top-left corner, ticked only when its
// check box is ticked (a grey box gives an empty square).
struct KratkaE101 {
  int x = 0, y = 0;
  const platform::CheckBox* pole = nullptr;
};

// The page mark: the circle's centre and the page number inside it.
struct ZnakStronyE101 {
  int x = 0, y = 0;
  NapisE101 numer;
};

struct StronaE101 {
  std::vector<WierszNaglowkaE101> naglowek;
  std::vector<RamkaE101> ramki;
  std::vector<NapisE101> napisy;
  std::vector<WartoscE101> wartosci;
  std::vector<KratkaE101> kratki;
  ZnakStronyE101 znak;
};

// Puts the drawn page in place of the entry area: hides the entry area, shows
// the surface, which keeps what is drawn in pixels, and clears it of an earlier
// drawing, so that an unticked square or a changed value shows as it is now.
void PokazCzystaStrone(platform::PictureBox& obszarWpisow, platform::PictureBox& strona);

// Draws the page from the top-left corner: the heading, the boxes, the fixed
// texts, the values with their boxes, the squares and the page mark; then makes
// the drawn image the surface's picture.
void RysujStrone(platform::PictureBox& strona, const StronaE101& tresc);

}  // namespace trelvin
