// The E 101 page as a printout on a print surface: on the printer one picture at
// the page's origin at its own size below an empty line, and the document ended;
// a printer failure ends the document with the step's message; on a preview
// picture box the same page drawn where the printer prints it.
#include "social_insurance/wydruk_e101.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/picture_box.h"
#include "platform/printer.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"
#include "testkit/scripted_dialogs.h"

namespace {

using platform::BoxDrawing;
using platform::Drawing;
using platform::LineDrawing;
using platform::TextDrawing;

// A small page as the E 101 windows draw it, in pixels: the frame of the page,
// the title and a ticked square.
platform::Picture MalaStrona() {
  const platform::TextFont tytul{"MS Sans Serif", 16, true};
  const platform::TextFont zwykla{"MS Sans Serif", 9, false};
  return {745,
          1054,
          {BoxDrawing{10, 10, 735, 1044, false}, TextDrawing{126, 20, tytul, "E 101"},
           TextDrawing{70, 110, zwykla, "KOWALSKI Jan 70051212345"},
           BoxDrawing{70, 120, 80, 130, false}, LineDrawing{70, 120, 80, 130},
           LineDrawing{80, 120, 70, 130}}};
}

const platform::Picture kStrona = MalaStrona();

class WydrukE101Test : public ::testing::Test {
 protected:
  void TearDown() override { platform::DestroyAllForms(); }

  testkit::ScriptedDialogs dialogi;
  testkit::PrinterCapture drukarka;
};

TEST_F(WydrukE101Test, ThePageIsOnePictureAtTheOriginAtItsOwnSizeBelowAnEmptyLine) {
  trelvin::DrukujStroneE101(drukarka, kStrona, "E 101 strona 1 KOWALSKI JAN");

  ASSERT_EQ(drukarka.Documents().size(), 1u);
  const testkit::CapturedDocument& dokument = drukarka.Documents()[0];
  EXPECT_TRUE(dokument.ended);
  EXPECT_EQ(dokument.name, "E 101 strona 1 KOWALSKI JAN");
  ASSERT_EQ(dokument.pages.size(), 1u);
  EXPECT_EQ(dokument.pages[0].orientation, platform::kPortrait);
  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "social_insurance/testdata/strona_e101.txt"));
  ASSERT_EQ(dokument.pages[0].pictures.size(), 1u);
  const testkit::PaintedPicture& obrazek = dokument.pages[0].pictures[0];
  EXPECT_EQ(obrazek.x, 0);
  EXPECT_EQ(obrazek.y, 0);
  EXPECT_EQ(obrazek.width, 745 * platform::kTwipsPerPixel);
  EXPECT_EQ(obrazek.height, 1054 * platform::kTwipsPerPixel);
  EXPECT_EQ(obrazek.picture, kStrona);
  EXPECT_TRUE(dialogi.Shown().empty());
}

TEST_F(WydrukE101Test, APrinterFailureEndsTheDocumentAndNamesThePrintingStep) {
  drukarka.FailNextOutput(platform::err::kDeviceUnavailable);
  dialogi.Answer(platform::answer::kOk);

  trelvin::DrukujStroneE101(drukarka, kStrona, "E 101 strona 1 KOWALSKI JAN");

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Błąd nr.25 w linii 1");
  EXPECT_EQ(dialogi.Shown()[0].title, "Błąd");
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  EXPECT_TRUE(drukarka.Documents()[0].pages[0].pictures.empty());
}

// A preview window whose surface shows the page in pixels.
class FrmPodgladE101 : public platform::Form {
 public:
  FrmPodgladE101() : Form("frmPodgladE101") {
    picStrona.Move(0, 0, 11175, 15817);
    picStrona.SetAutoRedraw(true);
    picStrona.SetScaleMode(platform::scale_mode::kPixels);
    AddRow({&picStrona});
  }

  platform::PictureBox picStrona{*this, "picStrona"};
};

platform::FormInstance<FrmPodgladE101> frmPodgladE101;

TEST_F(WydrukE101Test, OnAPreviewThePageIsDrawnAsPrinted) {
  platform::PictureBox& podglad = frmPodgladE101->picStrona;
  trelvin::DrukujStroneE101(podglad, kStrona, "E 101 strona 1 KOWALSKI JAN");

  EXPECT_EQ(podglad.Image().drawings, kStrona.drawings);
  EXPECT_TRUE(drukarka.Documents().empty());
}

}  // namespace
