// The drawing procedures of the E 101 pages on a surface of their own: the box,
// the empty and the ticked check square, the page mark, and a page's tables.
#include "social_insurance/rysowanie_e101.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/form.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;
using platform::BoxDrawing;
using platform::Drawing;
using platform::PointDrawing;

// A form that exists only to own the picture box. The box is a member, so it is already built when
// the constructor body sets it to keep its drawings and to measure in pixels.
class PowierzchniaE101 : public platform::Form {
 public:
  PowierzchniaE101() : Form("frmPowierzchniaE101") {
    strona.Move(0, 0, 11175, 15817);
    strona.SetAutoRedraw(true);
    strona.SetScaleMode(platform::scale_mode::kPixels);
  }
  platform::PictureBox strona{*this, "strona"};
};

class RysowanieE101Test : public testing::Test {
 protected:
  // Repeats the side of 15 because the constant in the drawing code is local to its own source
  // file.
  void UstawKratke(int x, int y) {
    RamkaX1 = static_cast<std::int16_t>(x);
    RamkaY1 = static_cast<std::int16_t>(y);
    RamkaX2 = static_cast<std::int16_t>(x + 15);
    RamkaY2 = static_cast<std::int16_t>(y + 15);
  }
  // The recorded drawings in the order they were made, so the comparisons below check order and
  // also fail on any extra drawing.
  std::vector<Drawing> Rysunki() const { return okno_.strona.Image().drawings; }

  // Built anew for each test, so no drawing carries over. The corners are globals outside it, and
  // each test that calls a drawing procedure directly sets the ones that procedure reads.
  PowierzchniaE101 okno_;
};

TEST_F(RysowanieE101Test, ABoxIsOneOutlineBetweenTheCorners) {
  RamkaX1 = 120;
  RamkaY1 = 145;
  RamkaX2 = 740;
  RamkaY2 = 165;
  RysujRamke(okno_.strona);
  EXPECT_EQ(Rysunki(), (std::vector<Drawing>{BoxDrawing{120, 145, 740, 165}}));
}

TEST_F(RysowanieE101Test, AnEmptySquareHasItsTopAndLeftEdgesTwoPixelsThick) {
  UstawKratke(70, 590);
  RysujPustePole(okno_.strona);
  // Both outlines end at (85, 605), which is 70 + 15 and 590 + 15; only the top-left corner moves
  // in by one pixel.
  EXPECT_EQ(Rysunki(),
            (std::vector<Drawing>{BoxDrawing{70, 590, 85, 605}, BoxDrawing{71, 591, 85, 605}}));
}

TEST_F(RysowanieE101Test, ATickedSquareAddsTheTicksEighteenPixelsInOrder) {
  UstawKratke(70, 590);
  RysujZaznaczonePole(okno_.strona);
  // Two outlines, then the tick: its first pixel is 70 + 3, 590 + 9 = (73, 599) and its last 70 +
  // 12, 590 + 7 = (82, 597). Nine pixels of one stroke come before the nine of the other.
  const std::vector<Drawing> oczekiwane = {
      BoxDrawing{70, 590, 85, 605}, BoxDrawing{71, 591, 85, 605}, PointDrawing{73, 599},
      PointDrawing{74, 600},        PointDrawing{75, 601},        PointDrawing{76, 602},
      PointDrawing{77, 601},        PointDrawing{78, 600},        PointDrawing{79, 599},
      PointDrawing{80, 598},        PointDrawing{81, 597},        PointDrawing{74, 599},
      PointDrawing{75, 600},        PointDrawing{76, 601},        PointDrawing{77, 602},
      PointDrawing{78, 601},        PointDrawing{79, 600},        PointDrawing{80, 599},
      PointDrawing{81, 598},        PointDrawing{82, 597}};
  EXPECT_EQ(Rysunki(), oczekiwane);
}

TEST_F(RysowanieE101Test, ThePageMarkIsACircleOfRadiusTenAroundTheFirstCorner) {
  // Only the first corner is set, as the circle does not read the second.
  RamkaX1 = 730;
  RamkaY1 = 1020;
  RysujKolko(okno_.strona);
  EXPECT_EQ(Rysunki(), (std::vector<Drawing>{platform::CircleDrawing{730, 1020, 10}}));
}

// A page's tables: a text after a line break continues at the left edge, a
// grey check box gives an empty square, and the drawn image becomes the picture.
TEST_F(RysowanieE101Test, APageDrawsItsTablesAndKeepsTheImageAsItsPicture) {
  // The page's tables keep pointers to these check boxes, so both have to live until RysujStrone
  // returns.
  platform::CheckBox zaznaczone{okno_, "zaznaczone"};
  platform::CheckBox szare{okno_, "szare"};
  zaznaczone.SetValue(platform::vbChecked);
  szare.SetValue(platform::vbGrayed);
  // The position (999, 999) lies far from the expected one, so the checks on x and y below fail if
  // it is used instead of the line break.
  NapisE101 ciagDalszy = ZwyklyNapisE101(999, 999, "dalej");
  ciagDalszy.wNastepnejLinii = true;
  StronaE101 tresc;
  tresc.napisy = {ZwyklyNapisE101(30, 540, "5.3"), ciagDalszy};
  tresc.kratki = {{60, 410, &zaznaczone}, {180, 410, &szare}};
  tresc.znak = {50, 1000, ZwyklyNapisE101(46, 995, "2")};
  RysujStrone(okno_.strona, tresc);

  const platform::Picture obraz = okno_.strona.Picture();
  EXPECT_EQ(obraz, okno_.strona.Image());
  std::vector<platform::TextDrawing> napisy;
  int punkty = 0;
  for (const Drawing& d : obraz.drawings) {
    if (const auto* napis = std::get_if<platform::TextDrawing>(&d))
      napisy.push_back(*napis);
    if (const auto* p = std::get_if<PointDrawing>(&d)) {
      // The ticked square starts at 60, so its tick reaches 60 + 12 = 72 at most; a tick in the
      // grey square would start at 180 + 3 = 183.
      EXPECT_LT(p->x, 75) << "a tick outside the ticked square";
      ++punkty;
    }
  }
  EXPECT_EQ(punkty, 18);
  // Stops the test on a wrong count, because the lines below index into the vector.
  ASSERT_EQ(napisy.size(), 3u);
  EXPECT_EQ(napisy[1].text, "dalej");
  EXPECT_EQ(napisy[1].x, 0);
  // One line below the text at 540; the range leaves room for the exact line height of the font.
  EXPECT_GT(napisy[1].y, 540);
  EXPECT_LT(napisy[1].y, 560);
  EXPECT_EQ(napisy[2].text, "2");
  // The circle is last but one because the page number is printed after it.
  EXPECT_EQ(obraz.drawings.end()[-2], Drawing(platform::CircleDrawing{50, 1000, 10}));
}

}  // namespace
