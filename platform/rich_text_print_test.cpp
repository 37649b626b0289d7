// Printing the rich text box: the selection or the whole content, at the text's
// own sizes with lines wider than the page wrapped, runs in their fonts, pages
// as needed, the document ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/rich_text_box.h"
#include "platform/text.h"
#include "testkit/printer_capture.h"

namespace {

class FrmWydrukuPisma : public platform::Form {
 public:
  FrmWydrukuPisma() : Form("frmWydrukuPisma") {}
  platform::RichTextBox rtfPismo{*this, "rtfPismo"};

  void Wpisz(const std::string& tekst, bool pogrubiony = false, double rozmiar = 10) {
    rtfPismo.SetSelFontName("Courier");
    rtfPismo.SetSelFontSize(rozmiar);
    rtfPismo.SetSelBold(pogrubiony);
    rtfPismo.SetSelText(tekst);
  }
};

TEST(RichTextBoxSelPrint, PrintsWholeContentByParagraphsInTheirFontsAndEndsTheDocument) {
  testkit::PrinterCapture drukarka;
  FrmWydrukuPisma okno;
  okno.Wpisz("Pan ");
  okno.Wpisz("Jan Nowak", true);
  okno.Wpisz("\r\n\r\n");
  okno.Wpisz("Wynagrodzenie zasadnicze 2500\r\n", false, 12);
  okno.rtfPismo.SelPrint(platform::Printer);
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  const testkit::CapturedDocument& dokument = drukarka.Documents()[0];
  EXPECT_TRUE(dokument.ended);
  EXPECT_EQ(dokument.Texts(),
            (std::vector<std::string>{"Pan Jan Nowak", "", "Wynagrodzenie zasadnicze 2500"}));
  const std::vector<testkit::CapturedLine>& linie = dokument.pages[0].lines;
  EXPECT_EQ(linie[0].font.name, "Courier");
  EXPECT_FALSE(linie[0].font.bold);
  EXPECT_EQ(linie[2].font.size, 12);
  EXPECT_LT(linie[0].y, linie[1].y);
  EXPECT_LT(linie[1].y, linie[2].y);
}

TEST(RichTextBoxSelPrint, PrintsOnlyTheSelection) {
  testkit::PrinterCapture drukarka;
  FrmWydrukuPisma okno;
  okno.Wpisz("Zaświadczenie o zatrudnieniu\r\nOtrzymują :");
  okno.rtfPismo.Find("zatrudnieniu");
  okno.rtfPismo.SelPrint(platform::Printer);
  EXPECT_EQ(drukarka.Texts(), std::vector<std::string>{"zatrudnieniu"});
}

// A paragraph wider than the page is printed at its own size and wrapped
// before the word that would cross the page's edge; only a word wider than the
// page is cut there. A character of the capture is 12 twips per point wide, so
// a line of the A4 page's 11906 twips holds 99 characters at 10 points and 70
// at 14.
TEST(RichTextBoxSelPrint, WrapsALineWiderThanThePageAtItsOwnSizeKeepingWordsWhole) {
  struct Przypadek {
    double rozmiar;
    std::string tekst;
    std::vector<std::string> linie;
  };
  const std::string slowo = platform::String(60, "a");
  const std::string zdanie =
      "Zaświadcza się, że Pani Anna Kowalska jest zatrudniona w firmie na stanowisku "
      "księgowej od dnia 01-02-2008 w pełnym wymiarze czasu pracy.";
  const Przypadek przypadki[] = {
      {10, slowo + " " + slowo, {slowo + " ", slowo}},
      {10, platform::String(150, "b"), {platform::String(99, "b"), platform::String(51, "b")}},
      {14,
       zdanie,
       {"Zaświadcza się, że Pani Anna Kowalska jest zatrudniona w firmie na ",
        "stanowisku księgowej od dnia 01-02-2008 w pełnym wymiarze czasu pracy."}},
      {10,
       platform::Space(21) + "Zaświadczenie o zatrudnieniu",
       {platform::Space(21) + "Zaświadczenie o zatrudnieniu"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    testkit::PrinterCapture drukarka;
    FrmWydrukuPisma okno;
    okno.Wpisz(p.tekst, false, p.rozmiar);
    okno.rtfPismo.SelPrint(platform::Printer);
    EXPECT_EQ(drukarka.Texts(), p.linie);
    for (const testkit::CapturedLine& linia : drukarka.Documents().at(0).pages.at(0).lines) {
      EXPECT_EQ(linia.font.size, p.rozmiar);
      EXPECT_LE(static_cast<double>(platform::Len(platform::RTrim(linia.text))) * 12 * p.rozmiar,
                11906);
    }
  }
}

// Blanks at a paragraph's end show nothing: past the page's edge they are left
// out, neither wrapped onto a line of their own nor making the text smaller.
TEST(RichTextBoxSelPrint, BlanksPastThePagesEdgeAreLeftOut) {
  testkit::PrinterCapture drukarka;
  FrmWydrukuPisma okno;
  okno.Wpisz("Otrzymują :" + platform::Space(150) + "\r\n1. Adresat");
  okno.rtfPismo.SelPrint(platform::Printer);
  const std::vector<std::string> linie = drukarka.Texts();
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_EQ(linie[0], "Otrzymują :" + platform::Space(88));
  EXPECT_EQ(linie[1], "1. Adresat");
  EXPECT_EQ(drukarka.Documents()[0].pages[0].lines[0].font.size, 10);
}

TEST(RichTextBoxSelPrint, StartsNewPagesWhenTheLetterIsLong) {
  testkit::PrinterCapture drukarka;
  FrmWydrukuPisma okno;
  std::string pismo;
  for (int wiersz = 1; wiersz <= 200; ++wiersz)
    pismo += "wiersz " + std::to_string(wiersz) + "\r\n";
  okno.Wpisz(pismo);
  okno.rtfPismo.SelPrint(platform::Printer);
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  const testkit::CapturedDocument& dokument = drukarka.Documents()[0];
  EXPECT_GT(dokument.pages.size(), 1u);
  EXPECT_EQ(dokument.Texts().size(), 200u);
  EXPECT_EQ(dokument.Texts().back(), "wiersz 200");
  EXPECT_EQ(dokument.pages[1].lines.front().y, 0);
}

}  // namespace
