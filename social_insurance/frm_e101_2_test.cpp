// Page 2 of the certificate: the opening that fills nothing, the scroll bar, the
// drawing against the page's tables, the date of point 6.4, the picture file
// saved before the printout, and the failures.
#include "social_insurance/frm_e101_2.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/screen_fonts.h"
#include "platform/text.h"
#include "social_insurance/e101_fixture.h"
#include "social_insurance/frm_e101.h"

namespace {

using namespace trelvin;
using platform::BoxDrawing;
using platform::Space;
using platform::TextFont;
using trelvin_test::KratkaNarysowana;
using trelvin_test::NapisW;
using trelvin_test::PunktyWKratce;

// The base fixture supplies the data folder, the printer and the dialogs, and a chosen employee
// KOWALSKI with the list date 31-03-2009, on which the expected names and dates below rest.
class FrmE101_2Test : public trelvin_test::E101 {
 protected:
  // Reaching the form through the arrow loads it when it is not loaded yet, so a test sets the
  // global choice before calling this. The picture is returned by value and can be compared after
  // a later press.
  platform::Picture DrukujStrone2() {
    frmE101_2->cmdDrukuj.Click();
    return frmE101_2->Picture2.Picture();
  }
};

TEST_F(FrmE101_2Test, OpensEmptyAndItsScrollBarMovesTheFramesAndThePage) {
  FrmE101_2& o = *frmE101_2;
  EXPECT_EQ(o.Caption(), "Formularz E 101-2 Wspólnoty Europejskie");
  // The date box is empty too: the list date goes into the drawing only, never into txtData6.
  for (const platform::TextBox* pole : {&o.txtNazwa43, &o.txtNazwa6, &o.txtData6, &o.txtOd52})
    EXPECT_EQ(pole->Text(), "") << pole->Name();
  EXPECT_EQ(o.Check41.Value(), platform::vbUnchecked);
  EXPECT_EQ(o.Picture1.Top(), 5);
  EXPECT_EQ(o.VScroll1.Max(), 32700);
  EXPECT_EQ(o.VScroll1.SmallChange(), 100);
  // The largest value divides evenly by both factors: 32700 / 5 = 6540 for the frames and 32700 /
  // 3 = 10900 for the drawn page.
  o.VScroll1.DragThumbTo(32700);
  EXPECT_DOUBLE_EQ(o.Frame6.Top(), 5 - 6540);
  EXPECT_DOUBLE_EQ(o.Frame7.Top(), 9480 - 6540);
  EXPECT_DOUBLE_EQ(o.Picture2.Top(), 5 - 10900);
}

// Drawn without page 1 ever opened: the heading, boxes, fixed texts and values
// where the page has them, the continued line of point 5.3 at the left edge.
TEST_F(FrmE101_2Test, ThePageStandsWhereItsTablesPutIt) {
  FrmE101_2& o = *frmE101_2;
  // Just three values are typed, one in each of points 4.3, 5.3 and 6, and the other boxes stay
  // empty for the check of an empty value below.
  o.txtNazwa43.SetText("Budimex Deutschland GmbH");
  o.txtZnakPisma53.SetText("ZUS/12/2009");
  o.txtPanstwo6.SetText("Niemcy");
  const platform::Picture obraz = DrukujStrone2();
  EXPECT_FALSE(frmE101.IsLoaded());
  EXPECT_FALSE(o.Picture1.Visible());
  EXPECT_TRUE(o.Picture2.Visible());
  // Picture2 measures 11295 by 15817 twips; at 15 to a pixel that is 753 by 1054, the fraction
  // dropped.
  EXPECT_EQ(obraz.width, 753);
  EXPECT_EQ(obraz.height, 1054);
  for (const BoxDrawing& ramka : {BoxDrawing{600, 30, 670, 60}, BoxDrawing{500, 320, 540, 350},
                                  BoxDrawing{20, 650, 60, 680}, BoxDrawing{20, 680, 740, 900}})
    EXPECT_TRUE(trelvin_test::JestNaObrazie(obraz, ramka)) << ramka.x1 << ", " << ramka.y1;
  // The four fonts of the page: fixed texts, typed values, the heading and the country code. Size
  // and weight are compared along with the text.
  const TextFont zwykla{"MS Sans Serif", 9, false};
  const TextFont wpis{"MS Sans Serif", 9, true};
  const TextFont tytul{"MS Sans Serif", 16, true};
  const TextFont kraj{"MS Sans Serif", 14, true};
  const struct {
    double x, y;
    TextFont font;
    std::string tekst;
  } napisy[] = {
      {605, 35, tytul, "E 101"},
      {30, 160, zwykla, "4.3" + Space(4) + "Inne" + Space(87) + "jeśli tak proszę podać"},
      {510, 325, kraj, "PL"},
      {30, 430, zwykla,
       Space(19) + "14.1.a" + Space(30) + "14.2.a" + Space(28) + "14.2.b" + Space(31) +
           "14.a.1(a)" + Space(24) + "14.a.2"},
      {30, 80, zwykla, "4" + Space(6) + "Kto wypłaca wynagrodzenie oddelegowanemu pracownikowi?"},
      {30, 94, zwykla,
       Space(8) + "Kto opłaca składki na ubezpieczenie społeczne oddelegowanego pracownika?"},
      {30, 810, zwykla, "6.3" + Space(8) + "Pieczęć"},
      {30, 860, zwykla, Space(119) + "6.5 Podpis"},
      {90, 220, wpis, "Budimex Deutschland GmbH"},
      {320, 580, wpis, "ZUS/12/2009"},
      {610, 780, wpis, "Niemcy"},
      {46, 995, zwykla, "2"},
  };
  for (const auto& n : napisy) {
    const auto napis = NapisW(obraz, n.x, n.y);
    // ASSERT and not EXPECT, since the next lines reach into the result and there would be nothing
    // to reach into if no text stood at that place.
    ASSERT_TRUE(napis) << n.tekst;
    EXPECT_EQ(napis->text, n.tekst);
    EXPECT_EQ(napis->font, n.font) << n.tekst;
  }
  // This is the place of txtNazwa6, which was left empty.
  EXPECT_FALSE(NapisW(obraz, 140, 700)) << "an empty value draws nothing";
  // The continued line has no position of its own in the page's table, so it is found as the text
  // drawn right after the one at 30, 540. The order of drawing is thus part of what is checked.
  const auto napisy53 = trelvin_test::NapisyObrazu(obraz);
  const auto pierwsza = std::find_if(napisy53.begin(), napisy53.end(),
                                     [](const auto& n) { return n.x == 30 && n.y == 540; });
  ASSERT_NE(pierwsza, napisy53.end());
  const auto druga = pierwsza + 1;
  EXPECT_EQ(druga->x, 0);
  EXPECT_EQ(druga->y, 540 + platform::CurrentScreenFonts().TextHeight(zwykla));
  // 44 is 32 spaces and the 12 letters of "zatrudnienia". All of them are single bytes, so the cut
  // cannot split a Polish letter.
  EXPECT_EQ(druga->text.substr(0, 44), Space(32) + "zatrudnienia");
  // For these captions the x is that of the field behind them, because their own left edge depends
  // on the width of the text.
  for (const auto& [xPola, y, tekst] :
       {std::tuple<double, double, std::string>{450, 810, "6.4 Data"},
        {570, 740, "E-mail"},
        {470, 700, "Kod(7)"},
        {450, 280, "Kod pocztowy"},
        {585, 280, "Państwo"}})
    EXPECT_TRUE(trelvin_test::EtykietaPrzedPolem(obraz, xPola, y, tekst)) << tekst;
  EXPECT_TRUE(trelvin_test::JestNaObrazie(obraz, platform::CircleDrawing{50, 1000, 10}));
}

TEST_F(FrmE101_2Test, TheSquaresFollowTheirCheckBoxes) {
  FrmE101_2& o = *frmE101_2;
  // The places repeat those in TrescStrony. Ticked boxes stand among unticked ones, so that
  // swapping two of them, such as Check141a and Check142a, puts the points in the wrong square.
  // Check43 and Check53 take the greyed value 2.
  const struct {
    platform::CheckBox* pole;
    double x, y;
    int wartosc;
  } kratki[] = {
      {&o.Check41, 300, 105, 1},   {&o.Check42, 300, 130, 0},    {&o.Check43, 300, 155, 2},
      {&o.Check132d, 60, 410, 0},  {&o.Check141a, 60, 430, 1},   {&o.Check142a, 180, 430, 0},
      {&o.Check142b, 300, 430, 1}, {&o.Check14a1a, 420, 430, 0}, {&o.Check14a2, 540, 430, 1},
      {&o.Check14a4, 60, 450, 0},  {&o.Check14b1, 180, 450, 1},  {&o.Check14b2, 300, 450, 0},
      {&o.Check14b4, 420, 450, 1}, {&o.Check14ca, 540, 450, 0},  {&o.Check14e, 60, 470, 1},
      {&o.Check5117, 180, 470, 0}, {&o.Check52, 60, 515, 1},     {&o.Check53, 60, 540, 2},
  };
  for (const auto& k : kratki)
    k.pole->SetValue(k.wartosc);
  platform::Picture obraz = DrukujStrone2();
  for (const auto& k : kratki) {
    EXPECT_TRUE(KratkaNarysowana(obraz, k.x, k.y)) << k.pole->Name();
    // A ticked square holds 18 points, a number that only happens to equal the count of squares
    // here. The greyed value must give none, just like 0.
    EXPECT_EQ(PunktyWKratce(obraz, k.x, k.y), k.wartosc == 1 ? 18 : 0) << k.pole->Name();
  }
  // The first press left 18 points in this square, so a page not cleared before the second drawing
  // would still show them.
  o.Check41.SetValue(platform::vbUnchecked);
  obraz = DrukujStrone2();
  EXPECT_EQ(PunktyWKratce(obraz, 300, 105), 0) << "a second press draws afresh";
}

TEST_F(FrmE101_2Test, PointSixFourIsTheTypedDateOrElseTheListDate) {
  // Nothing is typed yet, so the date copied from the list at loading is drawn. The window stays
  // open for the second press, where the typed date takes its place.
  EXPECT_EQ(NapisW(DrukujStrone2(), 450, 810)->text, "31-03-2009");
  frmE101_2->txtData6.SetText("02-04-2009");
  EXPECT_EQ(NapisW(DrukujStrone2(), 450, 810)->text, "02-04-2009");
}

// The file takes the surname of the employee chosen when the page opened, safe
// for a file name; an empty one leaves E101_2.bmp alone.
TEST_F(FrmE101_2Test, ThePictureFileIsNamedByTheSurnameChosenAtOpening) {
  const struct {
    std::string nazwisko;
    std::string plik;
  } przypadki[] = {
      {"KOWALSKI", "E101_2KOWALSKI.bmp"}, {"", "E101_2.bmp"}, {"O'Brien", "E101_2O_Brien.bmp"}};
  for (const auto& p : przypadki) {
    // The surname is copied only at loading, so the page must be closed before the global one
    // changes; DrukujStrone2 then loads it again with the new surname.
    frmE101_2.Unload();
    NazwiskoWybranejOsoby = p.nazwisko;
    DrukujStrone2();
    // The size is read back from the file itself, which shows that the whole page was written and
    // not only the part visible on the screen.
    const auto naglowek =
        trelvin_test::CzytajNaglowekBitmapy(data_.ReadFile("ORVETA\\dokumenty\\" + p.plik));
    EXPECT_TRUE(naglowek.bitmapa) << p.plik;
    EXPECT_EQ(naglowek.szerokosc, 753);
    EXPECT_EQ(naglowek.wysokosc, 1054);
  }
  // One printout for each of the three cases. The second has the empty surname, and its name comes
  // out without the space that the button puts before the surname.
  ASSERT_EQ(drukarka_.Documents().size(), 3u);
  EXPECT_EQ(drukarka_.Documents()[0].name, "E 101 strona 2 KOWALSKI");
  EXPECT_EQ(drukarka_.Documents()[1].name, "E 101 strona 2");
  const testkit::CapturedDocument& dokument = drukarka_.Documents()[0];
  EXPECT_TRUE(dokument.ended);
  ASSERT_EQ(dokument.pages.size(), 1u);
  ASSERT_EQ(dokument.pages[0].pictures.size(), 1u);
  EXPECT_EQ(dokument.pages[0].pictures[0].x, 0);
  // The printer counts in twips, so the 753 pixels come out as the full width of the page, from
  // the left edge.
  EXPECT_EQ(dokument.pages[0].pictures[0].width, 753 * platform::kTwipsPerPixel);
  // Neither the saving and printing nor the closing between the cases may bring up a message.
  EXPECT_TRUE(dialogi_.Shown().empty());
}

// The page is saved before it is printed, so a failing printer leaves the file.
TEST_F(FrmE101_2Test, APrinterFailureLeavesTheSavedPicture) {
  // The failure and the answer to its message are both set up before the press, because the
  // message appears during it.
  drukarka_.FailNextOutput(platform::err::kOutOfPaper);
  dialogi_.Answer(platform::answer::kOk);
  DrukujStrone2();
  EXPECT_EQ(dialogi_.Prompts(), (std::vector<std::string>{"Błąd nr.27 w linii 1"}));
  ASSERT_EQ(drukarka_.Documents().size(), 1u);
  // The failed document must still be ended, or the printer would be left with an open one.
  EXPECT_TRUE(drukarka_.Documents()[0].ended);
  EXPECT_TRUE(std::filesystem::exists(Dokument("E101_2KOWALSKI.bmp")));

  // Without the payer's folder it is now the saving that fails, with 76, path not found. The
  // earlier message stays in the list of prompts, so only the last one is compared.
  std::filesystem::remove_all(data_.Path() / "ORVETA");
  dialogi_.Answer(platform::answer::kOk);
  DrukujStrone2();
  EXPECT_EQ(dialogi_.Prompts().back(), "Błąd nr.76 w linii 2");
}

}  // namespace
