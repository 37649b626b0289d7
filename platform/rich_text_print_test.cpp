// Printing the rich text box: the selection or the whole content, paragraphs
// wrapped at the page width, runs in their fonts, pages as needed, the document
// ended.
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

// At 10 points a character of the capture is 120 twips wide: a line of the A4
// page holds 99 of them.
TEST(RichTextBoxSelPrint, WrapsWordsAtThePageWidthAndCutsAWordWiderThanThePage) {
  testkit::PrinterCapture drukarka;
  FrmWydrukuPisma okno;
  const std::string slowo = platform::String(60, "a");
  okno.Wpisz(slowo + " " + slowo + " " + platform::String(150, "b"));
  okno.rtfPismo.SelPrint(platform::Printer);
  const std::vector<std::string> linie = drukarka.Texts();
  ASSERT_EQ(linie.size(), 4u);
  EXPECT_EQ(linie[0], slowo + " ");
  EXPECT_EQ(linie[1], slowo + " ");
  EXPECT_EQ(linie[2], platform::String(99, "b"));
  EXPECT_EQ(linie[3], platform::String(51, "b"));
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
