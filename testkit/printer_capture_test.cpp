// The capture as a print surface that prints through the program's printer, and
// the line comparison that names the first line and character where a printout
// differs.
#include "testkit/printer_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/print_surface.h"
#include "platform/printer.h"

namespace {

using testkit::SameLines;
using Lines = std::vector<std::string>;

// Checks that drawing on the capture and drawing on platform::Printer share one position, font and
// document, and that the comparison's messages point at the right place. The first two tests print
// through the surface, end the document and then inspect the recorded pages. The remaining ones
// call SameLines directly on short lists and search its message.
TEST(PrinterCapture, DrawnOnAsASurfaceItPrintsThroughTheProgramsPrinter) {
  testkit::PrinterCapture capture;
  platform::PrintSurface& surface = capture;
  surface.SetFontName("Courier New");
  surface.SetFontBold(true);
  surface.SetFontSize(7);
  surface.PrintPiece(" LISTA");
  platform::Printer.PrintPiece(" płac");
  EXPECT_EQ(surface.CurrentX(), platform::Printer.CurrentX());
  // The two pieces make 11 characters of 84 twips each, so both sides are 924; "ł" has to count as
  // one character.
  EXPECT_EQ(surface.TextWidth(" LISTA płac"), surface.CurrentX());
  surface.Print(" nr 3");
  // Print ends the line, so the position moves from 0 down by one line height, 161 twips at 7
  // points.
  EXPECT_EQ(surface.CurrentY(), surface.TextHeight());
  surface.SetCurrentX(surface.TextWidth("  "));
  surface.Print("Razem");
  surface.Line(0, 0, 1000, 0);
  surface.NewPage();
  surface.Print("strona 2");
  surface.Box(0, 0, 1000, 500, true);
  surface.EndDoc();

  EXPECT_EQ(platform::Printer.FontName(), "Courier New");
  ASSERT_EQ(capture.Documents().size(), 1u);
  const testkit::CapturedDocument& printed = capture.Documents()[0];
  EXPECT_TRUE(printed.ended);
  ASSERT_EQ(printed.pages.size(), 2u);
  // The three pieces start at columns 0, 6 and 11 and join into one line; Razem begins at column 2
  // because CurrentX was set to the width of two blanks.
  EXPECT_EQ(printed.pages[0].Texts(), (Lines{" LISTA płac nr 3", "  Razem"}));
  EXPECT_EQ(printed.pages[0].lines[0].font, (platform::TextFont{"Courier New", 7, true}));
  EXPECT_EQ(printed.pages[0].drawings,
            (std::vector<platform::Drawing>{platform::LineDrawing{0, 0, 1000, 0}}));
  EXPECT_EQ(printed.pages[1].drawings,
            (std::vector<platform::Drawing>{platform::BoxDrawing{0, 0, 1000, 500, true}}));
  EXPECT_EQ(printed.pages[1].Texts(), Lines{"strona 2"});
}

TEST(PrinterCapture, AsASurfaceItTurnsPagesPaintsPicturesAndCanHaveShortPages) {
  testkit::PrinterCapture capture;
  platform::PrintSurface& surface = capture;
  EXPECT_EQ(surface.PageHeight(), testkit::PrinterCapture::kA4Height);
  surface.SetOrientation(platform::kLandscape);
  EXPECT_EQ(platform::Printer.Orientation(), platform::kLandscape);
  EXPECT_EQ(surface.Orientation(), platform::kLandscape);
  EXPECT_EQ(surface.PageHeight(), testkit::PrinterCapture::kA4Width);
  const platform::Picture strona{745, 1054, {platform::LineDrawing{0, 0, 745, 1054}}};
  surface.PaintPicture(strona, 150, 300);
  surface.PaintPicture(strona, 0, 0, 1500, 600);
  surface.NewPage();
  // The turn comes after NewPage and before the first line, and the second page is expected to be
  // portrait already.
  surface.SetOrientation(platform::kPortrait);
  surface.SetFontSize(10);  // lines of 230 twips
  // Three lines at 0, 230 and 460 fill the 690 twips, so the fourth name must open a third page.
  capture.SetPageHeight(3 * 230);
  EXPECT_EQ(surface.PageHeight(), 690);
  for (const char* linia : {"Kowalski", "Nowak", "Wiśniewska", "Zieliński"})
    surface.Print(linia);
  surface.EndDoc();

  ASSERT_EQ(capture.Documents().size(), 1u);
  const std::vector<testkit::CapturedPage>& pages = capture.Documents()[0].pages;
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].orientation, platform::kLandscape);
  ASSERT_EQ(pages[0].pictures.size(), 2u);
  EXPECT_EQ(pages[0].pictures[0].x, 150);
  EXPECT_EQ(pages[0].pictures[0].y, 300);
  // Without a given size the picture is painted at 15 twips for each of its own units, here 11175
  // by 15810.
  EXPECT_EQ(pages[0].pictures[0].width, 745 * 15);
  EXPECT_EQ(pages[0].pictures[0].height, 1054 * 15);
  EXPECT_EQ(pages[0].pictures[0].picture, strona);
  EXPECT_EQ(pages[0].pictures[1].width, 1500);
  EXPECT_EQ(pages[0].pictures[1].height, 600);
  EXPECT_EQ(pages[1].orientation, platform::kPortrait);
  EXPECT_EQ(pages[1].Texts(), (Lines{"Kowalski", "Nowak", "Wiśniewska"}));
  EXPECT_EQ(pages[2].Texts(), Lines{"Zieliński"});
}

TEST(SameLines, NamesTheFirstDifferingLineAndCharacter) {
  const testing::AssertionResult result = SameLines(Lines{" LISTA płac", " Październik  1234,50"},
                                                    Lines{" LISTA płac", " Październik  1234,56"});
  ASSERT_FALSE(result);
  // The month ends at character 12, two blanks follow, and "1234,5" takes 15 to 20, which leaves
  // the last digit at 21.
  EXPECT_NE(std::string(result.message()).find("line 2 differs at character 21"), std::string::npos)
      << result.message();
}

TEST(SameLines, NamesTheFirstMissingOrExtraLine) {
  const testing::AssertionResult missing =
      SameLines(Lines{"strona 1"}, Lines{"strona 1", "Sprawdził ......"});
  ASSERT_FALSE(missing);
  EXPECT_NE(std::string(missing.message()).find("first missing line is \"Sprawdził ......\""),
            std::string::npos)
      << missing.message();

  // The extra line is empty, yet it still counts as a line and is quoted as "".
  const testing::AssertionResult extra = SameLines(Lines{"strona 1", ""}, Lines{"strona 1"});
  ASSERT_FALSE(extra);
  EXPECT_NE(std::string(extra.message()).find("first extra line is \"\""), std::string::npos)
      << extra.message();
}

TEST(SameLines, AcceptsEqualLines) {
  // Covers an empty line and letters outside ASCII.
  EXPECT_TRUE(SameLines(Lines{"", "Łódź"}, Lines{"", "Łódź"}));
}

}  // namespace
