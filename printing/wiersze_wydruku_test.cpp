// Margin-led lines on the print surfaces: printed pages against their golden
// files, and the same lines as the drawing operations of a preview picture box.
#include "printing/wiersze_wydruku.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/picture_box.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"

namespace {

using platform::PrintSurface;
using platform::TextDrawing;
using Lines = std::vector<std::string>;

// Rows with Polish letters, an empty text and a dash cell. The preview test picks rows by index
// and counts on row 2 being the empty one.
const Lines kTabela = {
    "|Lp|Nazwisko i imię       |Październik|   Brutto|",
    "| 1|Łącka-Źrebięcka Żaneta|         21|  1234,50|",
    "",
    "| 2|Kowalski Jan          |          0|       - |",
};

// One golden-file case: `drukuj` prints on the capture it is handed, and the pages must match
// `goldenFile`.
struct Wydruk {
  const char* goldenFile;
  std::function<void(PrintSurface&)> drukuj;
};

const Wydruk kWydruki[] = {
    {"printing/testdata/blok_z_marginesem.txt",
     [](PrintSurface& wydruk) {
       // The only case that sets the table font; the other three print in the font the capture
       // starts with.
       trelvin::UstawCzcionkeWydruku(wydruk);
       trelvin::DrukujWiersze(wydruk, "   ", kTabela);
     }},
    {"printing/testdata/blok_bez_marginesu.txt",
     [](PrintSurface& wydruk) { trelvin::DrukujWiersze(wydruk, "", kTabela); }},
    {"printing/testdata/wiersz_z_kawalkow.txt",
     [](PrintSurface& wydruk) {
       // A piece the caller began continues into the margin and the pieces.
       wydruk.PrintPiece("*");
       // With the "*" still waiting on the line, the result reads "* |Razem|  1234,50| -|"; the
       // empty piece adds nothing between its neighbours.
       trelvin::DrukujWiersz(wydruk, " ", {"|", "Razem", "|", "  1234,50", "|", "", " -", "|"});
       // No pieces at all: the line is its margin alone.
       trelvin::DrukujWiersz(wydruk, " ", {});
     }},
    {"printing/testdata/dwie_strony.txt",
     [](PrintSurface& wydruk) {
       trelvin::DrukujWiersze(wydruk, "   ", {"strona 1"});
       wydruk.NewPage();
       trelvin::DrukujWiersze(wydruk, "   ", {"strona 2", "koniec"});
       wydruk.EndDoc();
     }},
};

TEST(DrukujWiersze, PrintsThePagesOfItsGoldenFile) {
  for (const Wydruk& wydruk : kWydruki) {
    SCOPED_TRACE(wydruk.goldenFile);
    // A fresh capture for each case, so that no font or pending piece carries over from the case
    // before.
    testkit::PrinterCapture capture;
    wydruk.drukuj(capture);
    EXPECT_TRUE(testkit::MatchesGoldenFile(capture, wydruk.goldenFile));
  }
}

TEST(DrukujWiersze, EveryLineIsInTheTableFont) {
  testkit::PrinterCapture capture;
  // Printed before the font is set, to show that the change touches only the lines after it: this
  // one is expected in Arial 10.
  capture.Print("przed");
  trelvin::UstawCzcionkeWydruku(capture);
  trelvin::DrukujWiersze(capture, "   ", kTabela);

  const std::vector<testkit::CapturedLine>& lines = capture.Documents().at(0).pages.at(0).lines;
  // One line more than the table, for "przed". The check is an ASSERT because the lines are
  // indexed below.
  ASSERT_EQ(lines.size(), kTabela.size() + 1);
  EXPECT_EQ(lines[0].font, (platform::TextFont{"Arial", 10}));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].font, (platform::TextFont{"Courier New", 7, true})) << lines[i].text;
  }
}

// A preview window whose surface shows a printout in pixels.
class FrmPodglad : public platform::Form {
 public:
  FrmPodglad() : Form("frmPodglad") {
    picStrona.Move(0, 0, 11175, 15817);
    // The drawing is kept in the control's image, which the test reads back through Image().
    picStrona.SetAutoRedraw(true);
    picStrona.SetScaleMode(platform::scale_mode::kPixels);
    AddRow({&picStrona});
  }

  platform::PictureBox picStrona{*this, "picStrona"};
};

platform::FormInstance<FrmPodglad> frmPodglad;

class DrukujWierszeNaPodgladzie : public ::testing::Test {
 protected:
  // The window's instance is global to the program, so it is destroyed after each test and the
  // next one starts with an empty surface.
  void TearDown() override { platform::DestroyAllForms(); }
};

TEST_F(DrukujWierszeNaPodgladzie, DrawsEachLineAsTheMarginAndItsTextOneLineBelowTheOther) {
  platform::PictureBox& podglad = frmPodglad->picStrona;
  trelvin::UstawCzcionkeWydruku(podglad);
  trelvin::DrukujWiersze(podglad, "   ", kTabela);

  const platform::TextFont font{"Courier New", 7, true};
  // Measured after the font is set, since the expected positions depend on the height and width of
  // the 7-point text.
  const double line = podglad.TextHeight();
  const double margin = podglad.TextWidth("   ");
  // The surface draws no empty piece: the empty line is its margin alone.
  const std::vector<platform::Drawing> expected = {
      TextDrawing{0, 0, font, "   "},
      TextDrawing{margin, 0, font, kTabela[0]},
      TextDrawing{0, line, font, "   "},
      TextDrawing{margin, line, font, kTabela[1]},
      TextDrawing{0, 2 * line, font, "   "},
      TextDrawing{0, 3 * line, font, "   "},
      TextDrawing{margin, 3 * line, font, kTabela[3]},
  };
  // Compares the order of the operations too: each margin comes before its text, and the lines go
  // from top to bottom.
  EXPECT_EQ(podglad.Image().drawings, expected);
  EXPECT_EQ(podglad.CurrentX(), 0);
  // Four lines were printed, the empty one included, so the cursor waits at the left edge of the
  // fifth.
  EXPECT_EQ(podglad.CurrentY(), 4 * line);
}

}  // namespace
