// Page 1 drawn, printed and saved: the heading, boxes, fixed texts, values and
// squares against the page's tables, the redrawing of a second press, the
// printed document, the picture file and the failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/screen_fonts.h"
#include "platform/text.h"
#include "social_insurance/e101_fixture.h"
#include "social_insurance/frm_e101.h"
#include "social_insurance/frm_e101_2.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"

namespace {

using namespace trelvin;
using platform::BoxDrawing;
using platform::Space;
using platform::TextDrawing;
using platform::TextFont;
using trelvin_test::KadryE101;
using trelvin_test::KratkaNarysowana;
using trelvin_test::NapisW;
using trelvin_test::PunktyWKratce;

// These tests press the page 1 button and examine the three things it leaves: the picture in
// Picture2, the captured printer document and the bitmap in the documents folder. The fixture
// writes one personnel record and opens the window, and Drukuj presses the button and returns the
// drawn picture. Drawings are then looked up in that picture by their exact coordinates, so the
// expected numbers repeat those of the page's tables and must change with them. The last tests
// make the printer or the disk fail and check what the user is told and which files remain.
const TextFont kZwykla9{"MS Sans Serif", 9, false};
const TextFont kPogrubiona9{"MS Sans Serif", 9, true};
const TextFont kNumerPunktu{"MS Sans Serif", 14, true};

// Tests start with the window already open for Jan KOWALSKI and with nothing printed yet. They
// change boxes through the global frmE101 before calling Drukuj.
class FrmE101DrukujTest : public trelvin_test::E101 {
 protected:
  // The record has to be written before Show, because the window fills its boxes from the files
  // while it opens. The start date set here is what later appears in the box of point 3.1.
  void SetUp() override {
    E101::SetUp();
    RekordKadr kadry = KadryE101("KOWALSKI", "Jan", "70051212345");
    kadry.PracaAktualnaOd = "01-02-2003";
    ZapiszKadry({kadry});
    frmE101.Show();
  }

  // The press runs the whole handler, so every call also prints a document and writes a file,
  // which matters to tests that count documents.
  platform::Picture Drukuj() {
    frmE101->cmdDrukuj.Click();
    return frmE101->Picture2.Picture();
  }

  // The position must match the text's own start, not merely touch it. The ASSERT keeps the lines
  // below from reading a missing text, but it leaves only this helper: the calling test goes on to
  // its next expectation.
  void OczekujNapisu(const platform::Picture& obraz, double x, double y, const TextFont& font,
                     const std::string& tekst) {
    const auto napis = NapisW(obraz, x, y);
    ASSERT_TRUE(napis) << "nothing at " << x << ", " << y << " for " << tekst;
    EXPECT_EQ(napis->text, tekst) << x << ", " << y;
    EXPECT_EQ(napis->font, font) << tekst;
  }
};

// The heading's lines run down from the top: a same-line piece is followed on
// its line, and the line after it starts one 4-point line lower.
TEST_F(FrmE101DrukujTest, TheHeadingRunsDownFromTheTopWithItsSizesAndPieces) {
  const platform::Picture obraz = Drukuj();
  const auto napisy = trelvin_test::NapisyObrazu(obraz);
  const struct {
    double rozmiar;
    bool pogrubiony;
    std::string tekst;
  } oczekiwane[] = {
      {8, false, Space(200) + "Patrz ''Pouczenie'' strona 3"},
      {12, true, Space(3) + "WSPÓLNOTY EUROPEJSKIE"},
      {9, true, Space(4) + "Rozporządzenie dot. zabezpieczenia społecznego" + Space(2)},
      {16, true, Space(50) + "E 101" + Space(5) + "PL"},
      {4, false, Space(5) + "(1)"},
      {9, true, Space(11) + "EOG*"},
      {9, true, Space(38) + "ZAŚWIADCZENIE DOTYCZĄCE USTAWODAWSTWA WŁAŚCIWEGO "},
  };
  // The heading table has ten pieces, one of them empty and absent from the drawn texts, so nine
  // are needed for the indexes up to 8 used below. The loop covers the first seven; the two lines
  // of regulations are checked after it.
  ASSERT_GE(napisy.size(), 9u);
  for (std::size_t i = 0; i < std::size(oczekiwane); ++i) {
    EXPECT_EQ(napisy[i].text, oczekiwane[i].tekst);
    EXPECT_EQ(napisy[i].font,
              (TextFont{"MS Sans Serif", oczekiwane[i].rozmiar, oczekiwane[i].pogrubiony}))
        << oczekiwane[i].tekst;
  }
  platform::ScreenFonts& fonty = platform::CurrentScreenFonts();
  EXPECT_EQ(napisy[0].y, 0);
  // Each line starts lower by the height of the line above in that line's own font, so the
  // expected positions come from the screen fonts instead of being fixed numbers.
  EXPECT_EQ(napisy[1].y, fonty.TextHeight(napisy[0].font));
  EXPECT_EQ(napisy[2].y, napisy[1].y + fonty.TextHeight(napisy[1].font));
  EXPECT_EQ(napisy[3].y, napisy[2].y);
  EXPECT_EQ(napisy[3].x, fonty.TextWidth(napisy[2].font, napisy[2].text));
  EXPECT_EQ(napisy[4].x, napisy[3].x + fonty.TextWidth(napisy[3].font, napisy[3].text));
  EXPECT_EQ(napisy[5].x, 0);
  // Pieces 2, 3 and 4 share a line, and the step down from it is the height of the last, the
  // 4-point "(1)", although the line also holds 16-point text.
  EXPECT_EQ(napisy[5].y, napisy[2].y + fonty.TextHeight(napisy[4].font));
  // The empty 9-point line lies between "EOG*" and the title.
  EXPECT_EQ(napisy[6].y, napisy[5].y + 2 * fonty.TextHeight(napisy[5].font));
  // Seven spaces and the 14 letters of the word make 21 characters; the rest of the long line is
  // not compared.
  EXPECT_EQ(napisy[7].text.substr(0, 21), Space(7) + "Rozporzadzenie");
  EXPECT_EQ(napisy[8].y, napisy[7].y + fonty.TextHeight(napisy[7].font));
}

TEST_F(FrmE101DrukujTest, TheFramesAndFixedTextsStandWhereThePageHasThem) {
  const platform::Picture obraz = Drukuj();
  // A frame counts only if all four of its corners match.
  for (const BoxDrawing& ramka :
       {BoxDrawing{600, 30, 670, 60}, BoxDrawing{680, 30, 720, 60}, BoxDrawing{20, 110, 50, 140},
        BoxDrawing{20, 330, 50, 360}, BoxDrawing{20, 140, 750, 320}, BoxDrawing{20, 360, 750, 540},
        BoxDrawing{20, 780, 750, 1005}})
    EXPECT_TRUE(trelvin_test::JestNaObrazie(obraz, ramka)) << ramka.x1 << ", " << ramka.y1;
  // These texts have a fixed start, so they can be found by position. The rows at 920 and 950
  // belong to the second ship address, which the page builds from the same helper as the first.
  const struct {
    double x, y;
    TextFont font;
    std::string tekst;
  } napisy[] = {
      {26, 112, kNumerPunktu, "1"},
      {520, 120, kZwykla9, "Osoba pracująca na wlasny rachunek"},
      {26, 335, kNumerPunktu, "2"},
      {370, 420, kZwykla9, "Tak" + Space(20) + "Nie"},
      {30, 710, kZwykla9, Space(22) + "od"},
      {30, 810, kZwykla9, "-"},
      {30, 920, kZwykla9, "3.4" + Space(8) + "Ulica"},
      {30, 950, kZwykla9, "3.4"},
      {30, 980, kZwykla9, "3.6"},
      {726, 1015, kZwykla9, "1"},
  };
  for (const auto& n : napisy)
    OczekujNapisu(obraz, n.x, n.y, n.font, n.tekst);
  // The labels of the boxes end before their boxes, so no value covers them.
  const struct {
    // The position given is the left edge of the box. Where such a label starts depends on the
    // width of the screen's font, so no fixed start could be expected for it.
    double xPola, y;
    std::string tekst;
  } etykiety[] = {
      {145, 200, "1.3 Data urodzenia(3)"},
      {305, 200, "Obywatelstwo"},
      {555, 200, "D.N.I.(4)"},
      {360, 250, "Nr."},
      {540, 250, "Skr. pocztowa"},
      {430, 275, "Kod pocztowy"},
      {580, 275, "Państwo"},
      {190, 370, "2.1 Nazwa pracodawcy lub firmy"},
      {540, 465, "E-mail"},
      {420, 490, "Nr."},
      {580, 490, "Skr.pocztowa "},
      {420, 710, "do"},
      {510, 920, "Nr"},
      {650, 920, "skr.pocztowa"},
      {135, 950, "Miejscowość"},
      {530, 950, "Kod pocztowy"},
      {650, 950, "Państwo"},
      {160, 980, "Nr. identyfikacyjny"},
  };
  for (const auto& e : etykiety)
    EXPECT_TRUE(trelvin_test::EtykietaPrzedPolem(obraz, e.xPola, e.y, e.tekst)) << e.tekst;
  EXPECT_TRUE(trelvin_test::JestNaObrazie(obraz, platform::CircleDrawing{730, 1020, 10}));
}

// Each value stands in its box: bold in sections 1 and 2, normal in section 3;
// the identity number lower than the others; an empty box is still framed and a
// long text runs on past its box.
TEST_F(FrmE101DrukujTest, EveryValueStandsInItsBox) {
  FrmE101& o = *frmE101;
  // The box is 700 pixels wide, from 40 to 740. The whole string of 120 letters is expected back,
  // which shows that drawing does not cut it.
  const std::string dlugi(120, 'W');
  o.txtNazwaStatku.SetText(dlugi);
  o.txtKod2Statku.SetText("62-800");
  const struct {
    const platform::TextBox* pole;
    BoxDrawing ramka;
    double odGory;
    // A reference suffices here, since both fonts are constants that outlive the table.
    const TextFont& font;
    std::string tekst;
  } przypadki[] = {
      {&o.txtNazwisko, {120, 145, 740, 165}, 5, kPogrubiona9, "KOWALSKI"},
      {&o.txtDNI, {555, 195, 740, 215}, 10, kPogrubiona9, "............"},
      {&o.txtKodPocztowy, {430, 270, 520, 290}, 5, kPogrubiona9, "62-860"},
      {&o.txtNrIdentyfikacyjny,
       {155, 390, 740, 410},
       5,
       kPogrubiona9,
       "NIP=6181002345 Regon=250123456"},
      {&o.txtPanstwoP, {580, 510, 740, 530}, 5, kPogrubiona9, "Polska"},
      {&o.txtzatrudnienieOd, {380, 590, 740, 610}, 5, kZwykla9, "01-02-2003"},
      {&o.txtNazwaStatku, {40, 805, 740, 825}, 5, kZwykla9, dlugi},
      {&o.txtKod2Statku, {530, 945, 600, 965}, 5, kZwykla9, "62-800"},
  };
  const platform::Picture obraz = Drukuj();
  // The text is expected 5 right of the box's edge and `odGory` below its top: for txtDNI, with
  // its box at 555, 195 and an offset of 10, that is 560, 205.
  for (const auto& p : przypadki) {
    EXPECT_TRUE(trelvin_test::JestNaObrazie(obraz, p.ramka)) << p.pole->Name();
    OczekujNapisu(obraz, p.ramka.x1 + 5, p.ramka.y1 + p.odGory, p.font, p.tekst);
  }
  // The number was never filled, so its frame must be there while nothing starts at 165, 980, the
  // place where its text would stand.
  const platform::Drawing pustyNumer = BoxDrawing{160, 975, 740, 995};
  EXPECT_TRUE(trelvin_test::JestNaObrazie(obraz, pustyNumer))
      << "the empty identification number's box";
  EXPECT_FALSE(NapisW(obraz, 165, 980));
}

// Every square follows its check box: the heading and section 2 pairs the
// heading's boxes, point 2.3 its "Tak" and "Nie"; a grey box is empty.
TEST_F(FrmE101DrukujTest, TheSquaresFollowTheirCheckBoxes) {
  // Check2 is ticked and must show twice, at 500, 120 and at 500, 335, while Check1 leaves both
  // left squares empty. Check7 is grey, which is neither ticked nor unticked, and must draw like
  // an unticked one.
  FrmE101& o = *frmE101;
  o.Check2.SetValue(platform::vbChecked);
  o.Check3.SetValue(platform::vbChecked);
  o.Check5.SetValue(platform::vbChecked);
  o.Check7.SetValue(platform::vbGrayed);
  o.Check9.SetValue(platform::vbChecked);
  const struct {
    double x, y;
    bool zaznaczona;
  } kratki[] = {{70, 120, false}, {500, 120, true},  {70, 335, false}, {500, 335, true},
                {400, 420, true}, {500, 420, false}, {70, 590, true},  {70, 620, false},
                {70, 680, false}, {70, 740, false},  {500, 740, true}};
  const platform::Picture obraz = Drukuj();
  for (const auto& k : kratki) {
    EXPECT_TRUE(KratkaNarysowana(obraz, k.x, k.y)) << k.x << ", " << k.y;
    // A ticked square contains 18 points of its mark and any other contains none, so a partly
    // drawn mark fails as well.
    EXPECT_EQ(PunktyWKratce(obraz, k.x, k.y), k.zaznaczona ? 18 : 0) << k.x << ", " << k.y;
  }
}

// A second press draws the page afresh: an unticked square is empty and a changed
// value replaces the old one.
TEST_F(FrmE101DrukujTest, ASecondPressDrawsThePageAfresh) {
  FrmE101& o = *frmE101;
  o.Check5.SetValue(platform::vbChecked);
  Drukuj();
  o.Check5.SetValue(platform::vbUnchecked);
  o.txtNazwisko.SetText("NOWAK");
  const platform::Picture obraz = Drukuj();
  EXPECT_EQ(PunktyWKratce(obraz, 70, 590), 0);
  EXPECT_EQ(NapisW(obraz, 125, 150)->text, "NOWAK");
  // Finding the new surname is not enough, because the old one would stand at the same place if
  // the picture had not been cleared. Counting the texts that start at 125, 150 shows that one
  // alone is left; each match adds 1.
  int nazwiska = 0;
  for (const TextDrawing& n : trelvin_test::NapisyObrazu(obraz))
    nazwiska += n.x == 125 && n.y == 150;
  EXPECT_EQ(nazwiska, 1);
  // The picture keeps its page size after a second drawing.
  EXPECT_EQ(obraz.width, 745);
  EXPECT_EQ(obraz.height, 1054);
}

TEST_F(FrmE101DrukujTest, TheDrawnPageReplacesTheEntryAreaAndIsPrintedAsOnePicture) {
  const platform::Picture obraz = Drukuj();
  EXPECT_FALSE(frmE101->Picture1.Visible());
  EXPECT_TRUE(frmE101->Picture2.Visible());
  // The ASSERTs on the counts guard the indexing that follows them.
  ASSERT_EQ(drukarka_.Documents().size(), 1u);
  const testkit::CapturedDocument& dokument = drukarka_.Documents()[0];
  EXPECT_TRUE(dokument.ended);
  EXPECT_EQ(dokument.name, "E 101 strona 1 KOWALSKI Jan");
  ASSERT_EQ(dokument.pages.size(), 1u);
  ASSERT_EQ(dokument.pages[0].pictures.size(), 1u);
  const testkit::PaintedPicture& obrazek = dokument.pages[0].pictures[0];
  EXPECT_EQ(obrazek.x, 0);
  EXPECT_EQ(obrazek.y, 0);
  // The printer measures in twips, so the picture's 745 by 1054 pixels are converted to keep its
  // size on paper. Equality with `obraz` then shows that the page printed is the page on the
  // screen.
  EXPECT_EQ(obrazek.width, 745 * platform::kTwipsPerPixel);
  EXPECT_EQ(obrazek.height, 1054 * platform::kTwipsPerPixel);
  EXPECT_EQ(obrazek.picture, obraz);
  // All the wording of the page is inside the picture; the only text printed as text is an empty
  // one.
  EXPECT_EQ(dokument.Texts(), (std::vector<std::string>{""}));
  EXPECT_TRUE(dialogi_.Shown().empty());
}

// The picture file (.bmp) is named by the surname the window shows, made safe for a
// file name, and a later press replaces it; the documents folder is made.
TEST_F(FrmE101DrukujTest, ThePictureFileIsABitmapNamedByTheShownSurname) {
  // An empty surname leaves the bare prefix. The apostrophe becomes one underscore, and the six
  // characters of "..\..\" become six, so the file stays in the documents folder, while the Polish
  // letter is kept.
  const struct {
    std::string nazwisko;
    std::string plik;
  } przypadki[] = {{"KOWALSKI", "E101_1KOWALSKI.bmp"},
                   {"", "E101_1.bmp"},
                   {"O'Brien", "E101_1O_Brien.bmp"},
                   {"..\\..\\Ż", "E101_1______Ż.bmp"}};
  for (const auto& p : przypadki) {
    frmE101->txtNazwisko.SetText(p.nazwisko);
    Drukuj();
    ASSERT_TRUE(std::filesystem::exists(Dokument(p.plik))) << p.plik;
    const auto naglowek =
        trelvin_test::CzytajNaglowekBitmapy(data_.ReadFile("ORVETA\\dokumenty\\" + p.plik));
    EXPECT_TRUE(naglowek.bitmapa) << p.plik;
    EXPECT_EQ(naglowek.szerokosc, 745);
    EXPECT_EQ(naglowek.wysokosc, 1054);
  }
  // Plain text stands in for an earlier page. Reading a bitmap header from the same name
  // afterwards proves that the file was replaced and not left alone or added to.
  data_.WriteFile("ORVETA\\dokumenty\\E101_1KOWALSKI.bmp", "stary");
  frmE101->txtNazwisko.SetText("KOWALSKI");
  Drukuj();
  EXPECT_TRUE(
      trelvin_test::CzytajNaglowekBitmapy(data_.ReadFile("ORVETA\\dokumenty\\E101_1KOWALSKI.bmp"))
          .bitmapa);
  EXPECT_TRUE(dialogi_.Shown().empty());
}

TEST_F(FrmE101DrukujTest, APrinterOrFileFailureIsShownWithItsStep) {
  drukarka_.FailNextOutput(platform::err::kDeviceUnavailable);
  dialogi_.Answer(platform::answer::kOk);
  Drukuj();
  EXPECT_EQ(dialogi_.Prompts(), (std::vector<std::string>{"Błąd nr.25 w linii 1"}));
  ASSERT_EQ(drukarka_.Documents().size(), 1u);
  EXPECT_TRUE(drukarka_.Documents()[0].ended);
  EXPECT_TRUE(std::filesystem::exists(Dokument("E101_1KOWALSKI.bmp")));

  // A file where the documents folder should be: the picture cannot be written.
  std::filesystem::remove_all(data_.Path() / "ORVETA" / "dokumenty");
  data_.WriteFile("ORVETA\\dokumenty", "plik");
  dialogi_.Answer(platform::answer::kOk);
  Drukuj();
  EXPECT_EQ(dialogi_.Prompts().back(), "Błąd nr.75 w linii 2");
  // The second press printed its page before the save failed, which makes two documents in all.
  EXPECT_EQ(drukarka_.Documents().size(), 2u);
}

// Each page's picture saved on a full disk: the message says so naming the
// page's file, which keeps the page saved before, and no other file is left.
TEST_F(FrmE101DrukujTest, APageSavedOnAFullDiskIsToldByNameAndKeepsTheEarlierPage) {
  // Each row gives a page's file prefix and the press that makes its file, so both pages go
  // through the same steps. Page 2 is used directly through its global, without being opened from
  // page 1.
  const struct {
    const char* strona;
    std::function<void()> drukuj;
  } strony[] = {{"E101_1", [] { frmE101->cmdDrukuj.Click(); }},
                {"E101_2", [] { frmE101_2->cmdDrukuj.Click(); }}};
  for (const auto& s : strony) {
    SCOPED_TRACE(s.strona);
    // This press, with room on the disk, makes the earlier page that the failed save has to keep.
    s.drukuj();
    std::filesystem::path plik;
    // The file is found by its prefix, as its full name also carries a surname. Calling rfind with
    // position 0 matches only at the start of the name.
    for (const auto& wpis :
         std::filesystem::directory_iterator(data_.Path() / "ORVETA" / "dokumenty"))
      if (wpis.path().filename().string().rfind(s.strona, 0) == 0)
        plik = wpis.path();
    ASSERT_FALSE(plik.empty());
    const auto przed = testkit::FolderTree(data_.Path());
    // The second press runs inside the callback while the disk is full, and the last message is
    // returned from there. The answer is queued just before the press, because the message appears
    // during it.
    const std::string pokazane = testkit::TextOnFullDisk(1000, [&] {
      dialogi_.Answer(platform::answer::kOk);
      s.drukuj();
      return dialogi_.Prompts().back();
    });
    EXPECT_EQ(pokazane, testkit::FullDiskMessage("Błąd nr.75 w linii 2", plik));
    // The snapshot was taken after the first save, so an empty list of changes means that the
    // earlier page is intact and no partly written file is left beside it.
    EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(data_.Path())),
              std::vector<std::string>{});
  }
}

}  // namespace
