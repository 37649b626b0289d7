// The default printer as printouts use it: lines and pieces of lines, fonts,
// positions, pages, orientation and the end of the document.
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "testkit/error_number.h"
#include "testkit/printer_capture.h"

namespace {

using platform::Printer;
using testkit::PrinterCapture;
using testkit::SameLines;
using Lines = std::vector<std::string>;

TEST(Printer, PiecesContinueTheLineUntilAPrintEndsIt) {
  PrinterCapture capture;

  Printer.Print();
  // The blanks of neighbouring pieces add up: 1 and 3 make the four before LISTA, a trailing and a
  // leading one the two on each side of "płac".
  Printer.PrintPiece(" ");
  Printer.PrintPiece("   LISTA ");
  Printer.PrintPiece(" płac ");
  Printer.Print(" ABC Nr listy 3");
  Printer.PrintPiece(" Razem =");
  // An empty piece in the middle of a line must neither end it nor leave a gap.
  Printer.PrintPiece("");
  Printer.Print(" 1234,5 ");
  Printer.Print("");
  Printer.EndDoc();

  EXPECT_TRUE(SameLines(capture.Texts(),
                        Lines{"", "    LISTA  płac  ABC Nr listy 3", " Razem = 1234,5 ", ""}));
}

TEST(Printer, PolishLettersTakeOneColumnEach) {
  PrinterCapture capture;

  // In UTF-8 this piece has 13 letters but 14 bytes, so a width counted in bytes would put the
  // next piece one column too far right.
  Printer.PrintPiece("|Październik|");
  Printer.Print("Łódź|");
  Printer.Print("|1234567890|");

  EXPECT_TRUE(SameLines(capture.Texts(), Lines{"|Październik|Łódź|", "|1234567890|"}));
}

TEST(Printer, EachLineKeepsTheFontItWasPrintedIn) {
  PrinterCapture capture;

  // The empty line reaches the backend as an empty text, which is why two lines are expected below
  // and the first still has the starting font.
  Printer.Print();
  Printer.SetFontName("Courier New");
  Printer.SetFontBold(true);
  Printer.SetFontSize(7);
  Printer.Print(" Nagłówek");
  Printer.EndDoc();

  const std::vector<testkit::CapturedLine>& lines = capture.Documents().at(0).pages.at(0).lines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].font, (platform::TextFont{"Arial", 10}));
  EXPECT_EQ(lines[1].font, (platform::TextFont{"Courier New", 7, true}));
  // The first Print moved the position down by the height of its own font, before the font was
  // changed.
  EXPECT_GT(lines[1].y, lines[0].y);
}

TEST(Printer, NewPageAndEndDocSplitPagesAndDocuments) {
  PrinterCapture capture;

  Printer.Print("strona 1");
  EXPECT_EQ(Printer.Page(), 1);
  Printer.NewPage();
  EXPECT_EQ(Printer.Page(), 2);
  Printer.Print("strona 2");
  Printer.NewPage();  // a new page after the last slip: no empty page follows
  Printer.EndDoc();
  // Ending the document sets the page count back to 1.
  EXPECT_EQ(Printer.Page(), 1);
  Printer.Print("drugi wydruk");

  const std::vector<testkit::CapturedDocument>& documents = capture.Documents();
  ASSERT_EQ(documents.size(), 2u);
  ASSERT_EQ(documents[0].pages.size(), 2u);
  EXPECT_EQ(documents[0].pages[1].Texts(), Lines{"strona 2"});
  EXPECT_TRUE(documents[0].ended);
  EXPECT_EQ(documents[1].Texts(), Lines{"drugi wydruk"});
  // The second document was begun by the Print alone and is still open, since no EndDoc followed
  // it.
  EXPECT_FALSE(documents[1].ended);
}

TEST(Printer, EndDocWithNothingPrintedPrintsNothing) {
  PrinterCapture capture;
  Printer.EndDoc();
  // With no page ever begun, both calls return before they reach the backend.
  Printer.KillDoc();
  EXPECT_TRUE(capture.Documents().empty());
}

TEST(Printer, KillDocWithdrawsTheDocument) {
  PrinterCapture capture;
  Printer.Print("Lista płac");
  Printer.KillDoc();
  // A withdrawn document stays in the capture's list, marked as killed and not as ended.
  ASSERT_EQ(capture.Documents().size(), 1u);
  EXPECT_TRUE(capture.Documents()[0].killed);
  EXPECT_FALSE(capture.Documents()[0].ended);
}

TEST(Printer, OrientationAppliesToThePagesBegunAfterIt) {
  PrinterCapture capture;

  Printer.SetOrientation(platform::kLandscape);
  Printer.Print("PIT-4R");
  Printer.NewPage();
  // NewPage only ends the landscape page. The next one begins with the Print below, so an
  // orientation set between the two still applies to it.
  Printer.SetOrientation(platform::kPortrait);
  Printer.Print("PIT-11");
  Printer.EndDoc();

  const std::vector<testkit::CapturedPage>& pages = capture.Documents().at(0).pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].orientation, platform::kLandscape);
  EXPECT_EQ(pages[1].orientation, platform::kPortrait);
}

TEST(Printer, AnOrientationOtherThanPortraitOrLandscapeIsError380) {
  PrinterCapture capture;
  EXPECT_EQ(testkit::ErrorNumber([] { Printer.SetOrientation(3); }), 380);
  // The refused value is checked before it is stored, so the orientation set earlier stays in
  // force.
  EXPECT_EQ(Printer.Orientation(), platform::kPortrait);
}

TEST(Printer, AFullPageContinuesOnTheNextOne) {
  PrinterCapture capture;
  Printer.SetFontName("Courier New");
  Printer.SetFontSize(7);
  // 7 points make lines of 161 twips: 104 of them fit on the capture's A4 page.
  for (int line = 1; line <= 105; ++line) {
    Printer.Print("wiersz " + std::to_string(line));
  }
  Printer.EndDoc();

  const std::vector<testkit::CapturedPage>& pages = capture.Documents().at(0).pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].lines.size(), 104u);
  EXPECT_EQ(pages[1].Texts(), Lines{"wiersz 105"});
}

TEST(Printer, PrintZonesStartEvery14Columns) {
  PrinterCapture capture;
  Printer.PrintPiece("Nr");
  // "Nr" ends at column 2, so the next zone starts at 14. The 15 letters printed there end at
  // column 29, which lies in the third zone, so the last text starts at 42.
  Printer.NextPrintZone();
  Printer.PrintPiece("Nazwisko i imię");
  Printer.NextPrintZone();
  Printer.Print("Kwota");
  EXPECT_TRUE(SameLines(capture.Texts(), Lines{"Nr            Nazwisko i imię             Kwota"}));
}

TEST(Printer, CurrentPositionPlacesTheNextText) {
  PrinterCapture capture;
  Printer.Print("Kowalski");
  const double line = Printer.TextHeight();
  EXPECT_EQ(Printer.CurrentY(), line);
  EXPECT_EQ(Printer.CurrentX(), 0);

  // Going back to the first line's height puts "Jan" on the same line, behind the width of the
  // name and one blank.
  Printer.SetCurrentY(0);
  Printer.SetCurrentX(Printer.TextWidth("Kowalski "));
  Printer.Print("Jan");
  Printer.SetCurrentX(Printer.TextWidth("1234"));
  // The position skips down past unprinted lines; the expected texts hold no entries for that gap.
  Printer.SetCurrentY(3 * line);
  Printer.Print("Razem");

  EXPECT_TRUE(SameLines(capture.Texts(), Lines{"Kowalski Jan", "    Razem"}));
}

TEST(Printer, LinesBoxesAndPicturesAreDrawnInTwips) {
  PrinterCapture capture;
  // The picture's size and the box inside it are in pixels, unlike the twips of the calls below.
  platform::Picture page{745, 1054, {platform::BoxDrawing{10, 20, 735, 60}}};

  Printer.Line(100, 200, 5000, 200);
  Printer.Box(100, 300, 5000, 900, true);
  // Both coordinates come from the second corner of the box, the last thing drawn.
  EXPECT_EQ(Printer.CurrentX(), 5000);
  EXPECT_EQ(Printer.CurrentY(), 900);
  Printer.PaintPicture(page, 0, 0);
  Printer.EndDoc();

  const testkit::CapturedPage& printed = capture.Documents().at(0).pages.at(0);
  // The box inside the picture is not listed here: the picture goes to the backend whole, through
  // a call of its own.
  EXPECT_EQ(printed.drawings,
            (std::vector<platform::Drawing>{platform::LineDrawing{100, 200, 5000, 200},
                                            platform::BoxDrawing{100, 300, 5000, 900, true}}));
  ASSERT_EQ(printed.pictures.size(), 1u);
  // Without a size given, each pixel takes 15 twips: 745 * 15 = 11175 wide and 1054 * 15 = 15810
  // high.
  EXPECT_EQ(printed.pictures[0].width, 745 * 15);
  EXPECT_EQ(printed.pictures[0].height, 1054 * 15);
  EXPECT_EQ(printed.pictures[0].picture, page);
}

TEST(Printer, APrinterFailureReachesTheCallerWithItsNumber) {
  PrinterCapture capture;
  Printer.Print("Lista płac");
  // The page is already open, so the next output is the text itself, not the start of a page.
  capture.FailNextOutput(27);
  EXPECT_EQ(testkit::ErrorNumber([] { Printer.Print("Kowalski Jan"); }), 27);
  // The failed Print threw before it moved the position, and the document stayed open, so this
  // text takes the place of the lost one.
  Printer.Print("Nowak Anna");
  EXPECT_EQ(capture.Texts(), (Lines{"Lista płac", "Nowak Anna"}));
}

TEST(Printer, InstallingABackendStartsThePrinterAfresh) {
  {
    PrinterCapture first;
    Printer.SetFontName("Courier New");
    Printer.SetOrientation(platform::kLandscape);
    // This document is never ended, so the printer still has an open page when the capture goes.
    Printer.Print("niedokończony");
  }
  PrinterCapture second;
  EXPECT_EQ(Printer.FontName(), "Arial");
  EXPECT_EQ(Printer.Orientation(), platform::kPortrait);
  EXPECT_EQ(Printer.CurrentY(), 0);
  // The open document was forgotten with the old state, so there is nothing to end and the second
  // capture receives nothing.
  Printer.EndDoc();
  EXPECT_TRUE(second.Documents().empty());
}

TEST(Printer, PrintingWithoutBackendIsAProgrammingError) {
  platform::PrinterBackend* previous = platform::SetPrinterBackend(nullptr);
  // Installing nullptr does not throw; the error comes when Print tries to begin a page.
  EXPECT_THROW(Printer.Print("Lista płac"), std::logic_error);
  // Puts back the backend found at the start, so that this test does not leave the shared printer
  // without it.
  platform::SetPrinterBackend(previous);
}

}  // namespace
