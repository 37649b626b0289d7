// Printing the rich text box: the selection or the whole content, paragraphs
// kept whole on their lines, smaller when wider than the page, running text
// wrapped, runs in their fonts, pages as needed, the document ended.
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

// A letter set out with blanks, its closing at column 100: 112 characters of
// 120 twips at 10 points are wider than the A4 page's 11906 twips, so every
// line is printed at 11906 / 13440 of its size, whole and in its place.
TEST(RichTextBoxSelPrint, ALetterWiderThanThePageIsPrintedSmallerWithItsLinesWhole) {
  testkit::PrinterCapture drukarka;
  FrmWydrukuPisma okno;
  const std::vector<std::string> pismo = {platform::Space(21) + "Zaświadczenie o zatrudnieniu", "",
                                          platform::Space(100) + "Z poważaniem"};
  okno.Wpisz(pismo[0] + "\r\n" + pismo[1] + "\r\n" + pismo[2] + platform::Space(30) + "\r\n");
  okno.rtfPismo.SelPrint(platform::Printer);
  const std::vector<testkit::CapturedLine>& linie = drukarka.Documents().at(0).pages.at(0).lines;
  ASSERT_EQ(linie.size(), 3u);
  for (std::size_t i = 0; i < linie.size(); ++i) {
    EXPECT_EQ(platform::RTrim(linie[i].text), pismo[i]);
    EXPECT_NEAR(linie[i].font.size, 10.0 * 11906 / 13440, 1e-9);
  }
}

// At 0.4 of 10 points, the least a text is printed at, a character of the
// capture is 48 twips wide and a line of the A4 page holds 248 of them: a
// paragraph wider than two and a half pages is wrapped at the page's width.
TEST(RichTextBoxSelPrint, WrapsWordsOfRunningTextAndCutsAWordWiderThanThePage) {
  testkit::PrinterCapture drukarka;
  FrmWydrukuPisma okno;
  const std::string slowo = platform::String(150, "a");
  okno.Wpisz(slowo + " " + slowo + " " + platform::String(600, "b"));
  okno.rtfPismo.SelPrint(platform::Printer);
  const std::vector<std::string> linie = drukarka.Texts();
  ASSERT_EQ(linie.size(), 5u);
  EXPECT_EQ(linie[0], slowo + " ");
  EXPECT_EQ(linie[1], slowo + " ");
  EXPECT_EQ(linie[2], platform::String(248, "b"));
  EXPECT_EQ(linie[3], platform::String(248, "b"));
  EXPECT_EQ(linie[4], platform::String(104, "b"));
  EXPECT_DOUBLE_EQ(drukarka.Documents()[0].pages[0].lines[0].font.size, 4);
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
