// Picture boxes: drawings in pixels whatever the scale, text at the drawing
// position, the persistent image and AutoRedraw, the image as a picture to print
// and save, the surface as a container, and its click.
#include "platform/picture_box.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/command_button.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/print_surface.h"
#include "platform/printer.h"
#include "platform/screen_fonts.h"
#include "platform/text.h"
#include "platform/text_box.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/printer_capture.h"

namespace {

using platform::BoxDrawing;
using platform::CircleDrawing;
using platform::Drawing;
using platform::LineDrawing;
using platform::PointDrawing;
using platform::TextDrawing;
using platform::TextFont;

// A page window as the certificate windows are built: an entry area holding a
// frame of boxes and a drawing surface of 11175 x 15817 twips.
class FrmStrona : public platform::Form {
 public:
  FrmStrona() : Form("frmStrona") {
    Picture1.Move(120, -4560, 11655, 14763);
    Picture2.Move(240, -5640, 11175, 15817);
    // Hidden by design, which the click and unload tests rely on; Surface() shows it for drawing.
    Picture2.SetVisible(false);
    cmdDrukuj.SetCaption("&Drukuj 1 stronę");
    // The containers nest: the button and the text box lie in Frame2, and Frame2 lies in Picture1,
    // so hiding Picture1 puts them out of the user's reach too.
    Picture1.AddRow({&Frame2});
    Frame2.AddRow({&txtNazwisko, &cmdWyczysc});
    AddRow({&Picture1, &Picture2});
    AddRow({&cmdDrukuj});
    Picture2.Click.Connect([this] { clicks += "Picture2;"; });
    cmdWyczysc.Click.Connect([this] { clicks += "cmdWyczysc;"; });
  }

  platform::PictureBox Picture1{*this, "Picture1"};
  platform::Frame Frame2{*this, "Frame2"};
  platform::TextBox txtNazwisko{*this, "txtNazwisko"};
  platform::CommandButton cmdWyczysc{*this, "cmdWyczysc"};
  platform::PictureBox Picture2{*this, "Picture2"};
  platform::CommandButton cmdDrukuj{*this, "cmdDrukuj"};
  // Each handler appends its control's name, so a test sees which clicks fired, how often and in
  // what order.
  std::string clicks;
};

// Shared by all the tests here. After Unload, the next access through the arrow finds the form as
// designed.
platform::FormInstance<FrmStrona> frmStrona;

// Round metrics that make positions easy to follow: a character as wide as the
// font has points, a line twice as high.
class RoundFonts : public platform::ScreenFonts {
 public:
  // The fonts install themselves for as long as the object lives, so a test declares one before it
  // prints or measures. The destructor puts back the fonts found here, which keeps the metrics
  // from reaching the next test.
  RoundFonts() : previous_(platform::SetScreenFonts(this)) {}
  ~RoundFonts() override { platform::SetScreenFonts(previous_); }
  double TextWidth(const TextFont& font, std::string_view text) override {
    // Len counts characters rather than bytes, so a Polish letter is as wide as any other: 14
    // characters at 9 points are 126 pixels.
    return font.size * static_cast<double>(platform::Len(text));
  }
  double TextHeight(const TextFont& font) override { return 2 * font.size; }

 private:
  platform::ScreenFonts* previous_;
};

// A text drawn in the surface's default font.
Drawing SansSerifText(double x, double y, double size, bool bold, std::string text) {
  // Italic and underline are left out and stay false; the comparison of drawings covers them as
  // well.
  return TextDrawing{x, y, {"MS Sans Serif", size, bold}, std::move(text)};
}

class PictureBoxTest : public ::testing::Test {
 protected:
  // The form instance outlives a single test, so its forms are destroyed here and the next test
  // starts from the design, with no drawings or settings left over.
  void TearDown() override { platform::DestroyAllForms(); }

  // The surface made ready to draw as the page windows do it.
  static platform::PictureBox& Surface() {
    // The reference points into the loaded form, so it must not be used after an unload. Calling
    // this again sets the three properties anew but clears no drawings.
    platform::PictureBox& surface = frmStrona->Picture2;
    surface.SetAutoRedraw(true);
    surface.SetScaleMode(platform::scale_mode::kPixels);
    surface.SetVisible(true);
    return surface;
  }
};

TEST_F(PictureBoxTest, DrawsInTwipsOrPixelsIntoAnImageOfTheSurfacesWholePixels) {
  platform::PictureBox& surface = frmStrona->Picture2;
  surface.SetAutoRedraw(true);
  // Recorded as (10, 20) to (100, 20): each coordinate divided by 15. The change to pixels that
  // follows must leave this line alone.
  surface.Line(150, 300, 1500, 300);  // twips, the default unit
  surface.SetScaleMode(platform::scale_mode::kPixels);
  surface.Box(600, 30, 670, 60);
  surface.Box(20, 650, 60, 680, true);
  surface.PSet(73, 129);
  surface.Circle(730, 1020, 10);

  const platform::Picture image = surface.Image();
  // 11175 / 15 is exactly 745, while the height comes to 1054.47 and loses its fraction.
  EXPECT_EQ(image.width, 745);
  EXPECT_EQ(image.height, 1054);  // 15817 twips are 1054 whole pixels
  const std::vector<Drawing> expected = {
      LineDrawing{10, 20, 100, 20}, BoxDrawing{600, 30, 670, 60, false},
      BoxDrawing{20, 650, 60, 680, true}, PointDrawing{73, 129}, CircleDrawing{730, 1020, 10}};
  EXPECT_EQ(image.drawings, expected);
  // The drawing position stays where the circle put it when the unit changes.
  EXPECT_EQ(surface.CurrentX(), 730);
  surface.SetScaleMode(platform::scale_mode::kTwips);
  EXPECT_EQ(surface.CurrentX(), 730 * 15);
  EXPECT_EQ(surface.CurrentY(), 1020 * 15);
}

TEST_F(PictureBoxTest, PrintedPiecesContinueTheLineAndANewLineIsOneLineOfTheLastFontLower) {
  RoundFonts fonts;
  platform::PictureBox& surface = Surface();
  surface.SetFontSize(9);
  surface.SetFontBold(true);
  // Starts at 0 and moves the position to 14 * 9 = 126, where the next piece begins.
  surface.PrintPiece("Rozporządzenie");  // 14 characters, one of them Polish
  surface.SetFontSize(16);
  // Five characters of 16 points end at 126 + 80 = 206.
  surface.PrintPiece("E 101");
  surface.SetFontSize(4);
  surface.SetFontBold(false);
  // The new line is 2 * 4 = 8 pixels lower, by the 4-point font of this call, although the
  // 16-point piece on the same line is 32 high.
  surface.Print("(1)");
  surface.SetFontSize(9);
  surface.SetFontBold(true);
  surface.Print("EOG*");
  // Records no drawing and only moves down: the line before ended at 8 + 18 = 26, this one ends at
  // 44.
  surface.Print();
  surface.SetCurrentX(30);
  surface.SetCurrentY(560);
  surface.Print("3");

  const std::vector<Drawing> expected = {
      SansSerifText(0, 0, 9, true, "Rozporządzenie"), SansSerifText(126, 0, 16, true, "E 101"),
      SansSerifText(206, 0, 4, false, "(1)"), SansSerifText(0, 8, 9, true, "EOG*"),
      SansSerifText(30, 560, 9, true, "3")};
  EXPECT_EQ(surface.Image().drawings, expected);
  EXPECT_EQ(surface.CurrentX(), 0);
  // The last line was printed at 560 in 9 points, so the position is 560 + 18.
  EXPECT_EQ(surface.CurrentY(), 578);
}

TEST_F(PictureBoxTest, AsAPrintSurfaceItIsOneLongPageWhoseNextPageStartsOnANewLine) {
  RoundFonts fonts;
  platform::PictureBox& surface = Surface();
  platform::PrintSurface& preview = surface;
  preview.SetFontName("Courier New");
  preview.SetFontSize(7);
  preview.SetFontBold(true);
  preview.Print("strona 1");
  preview.NewPage();  // at the left edge already: no empty line
  // Leaves the position at 6 * 7 = 42 on the line at 14, which is what makes the next NewPage end
  // that line and go on at 28.
  preview.PrintPiece("strona");
  preview.NewPage();  // ends the line begun
  preview.Print("strona 3");
  preview.EndDoc();

  const TextFont font{"Courier New", 7, true};
  // The font was set through the print surface interface, yet it is the control's own font that
  // changed.
  EXPECT_EQ(surface.GetFont(), (platform::Font{"Courier New", 7, true}));
  const std::vector<Drawing> expected = {TextDrawing{0, 0, font, "strona 1"},
                                         TextDrawing{0, 14, font, "strona"},
                                         TextDrawing{0, 28, font, "strona 3"}};
  EXPECT_EQ(surface.Image().drawings, expected);
  EXPECT_EQ(surface.CurrentY(), 42);
}

// A printout's preview: a picture painted moved and stretched as the printer
// paints it, the orientation the printout sets read back, the box as its page.
TEST_F(PictureBoxTest, AsAPrintSurfaceItPaintsPicturesAndKeepsTheOrientationOfItsPrintout) {
  platform::PictureBox& surface = Surface();
  platform::PrintSurface& preview = surface;
  const TextFont arial8{"Arial", 8};
  const TextFont arial4{"Arial", 4};
  const platform::Picture strona{100,
                                 50,
                                 {LineDrawing{0, 0, 100, 50}, CircleDrawing{50, 25, 10},
                                  TextDrawing{10, 20, arial8, "E 101"}}};
  // A position other than zero, so that a move made by painting would show in the check below.
  preview.SetCurrentX(7);
  preview.PaintPicture(strona, 20, 30);
  // Twice the width and half the height: the circle's centre (50, 25) goes to (100, 12.5) and its
  // radius doubles to 20 with the width, while the text's 8 points become 4 with the height.
  preview.PaintPicture(strona, 0, 0, 200, 25);

  const std::vector<Drawing> expected = {
      LineDrawing{20, 30, 120, 80},         CircleDrawing{70, 55, 10},
      TextDrawing{30, 50, arial8, "E 101"}, LineDrawing{0, 0, 200, 25},
      CircleDrawing{100, 12.5, 20},         TextDrawing{20, 10, arial4, "E 101"}};
  EXPECT_EQ(surface.Image().drawings, expected);
  EXPECT_EQ(preview.CurrentX(), 7);

  EXPECT_EQ(preview.Orientation(), platform::kPortrait);
  preview.SetOrientation(platform::kLandscape);
  EXPECT_EQ(preview.Orientation(), platform::kLandscape);
  EXPECT_EQ(testkit::ErrorNumber([&] { preview.SetOrientation(3); }), 380);
  // The refused value was checked before anything was stored, so the earlier orientation stands.
  EXPECT_EQ(preview.Orientation(), platform::kLandscape);
  // The page height keeps its fraction, about 1054.47, unlike the image's height of 1054 whole
  // pixels.
  EXPECT_DOUBLE_EQ(preview.PageHeight(), 15817.0 / 15);
  surface.SetScaleMode(platform::scale_mode::kTwips);
  EXPECT_DOUBLE_EQ(preview.PageHeight(), 15817);
  // In twips a picture at its own size is 15 twips a pixel.
  surface.Cls();
  // Only the position is converted: 150 twips are 10 pixels, and the line's 100 pixels of length
  // stay, so it ends at 110.
  preview.PaintPicture(strona, 150, 0);
  EXPECT_EQ(surface.Image().drawings.front(), Drawing(LineDrawing{10, 0, 110, 50}));
}

TEST_F(PictureBoxTest, WithoutDesktopFontsTextsAreMeasuredAsFixedPitchCharacters) {
  platform::PictureBox& surface = Surface();
  // 9 points are 12 pixels, which gives 0.6 * 12 = 7.2 for a character and 1.15 * 12 = 13.8 for a
  // line. No RoundFonts is declared here, so the built-in measures apply.
  surface.SetFontSize(9);
  // 0.6 and 1.15 of 9 points, at 96 pixels per inch; characters, not bytes.
  EXPECT_NEAR(surface.TextWidth("Październik"), 11 * 7.2, 1e-9);
  EXPECT_NEAR(surface.TextHeight(), 13.8, 1e-9);
  surface.SetScaleMode(platform::scale_mode::kTwips);
  EXPECT_NEAR(surface.TextHeight(), 13.8 * 15, 1e-9);
}

TEST_F(PictureBoxTest, DrawingsWithoutAutoRedrawAreShownButLeftOutOfTheImage) {
  platform::PictureBox& surface = Surface();
  surface.Box(600, 30, 670, 60);
  // The box drawn before this stays kept; the setting decides only where later drawings go.
  surface.SetAutoRedraw(false);
  surface.Line(20, 110, 50, 110);

  const std::vector<Drawing> kept = {BoxDrawing{600, 30, 670, 60, false}};
  EXPECT_EQ(surface.Image().drawings, kept);
  const std::vector<Drawing> shown = {BoxDrawing{600, 30, 670, 60, false},
                                      LineDrawing{20, 110, 50, 110}};
  EXPECT_EQ(surface.ScreenImage().drawings, shown);

  // A Cls made with AutoRedraw off clears the screen only; one made with it on
  // clears the kept drawings too.
  surface.Cls();
  // The line is gone and the box is left, because AutoRedraw was still off at that Cls.
  EXPECT_EQ(surface.ScreenImage().drawings, kept);
  surface.SetAutoRedraw(true);
  surface.Cls();
  EXPECT_TRUE(surface.ScreenImage().drawings.empty());
  EXPECT_EQ(surface.CurrentX(), 0);
  EXPECT_EQ(surface.CurrentY(), 0);
}

TEST_F(PictureBoxTest, DrawnImageBecomesThePicturePrintedAndSavedAtTheSurfacesSize) {
  testkit::DataFolder data;
  std::filesystem::create_directories(data.Path() / "KOWAL" / "dokumenty");
  testkit::PrinterCapture printer;
  platform::PictureBox& surface = Surface();
  surface.Box(600, 30, 670, 60);
  surface.Circle(730, 1020, 10);

  // The two shapes move from the kept list into the background, which is why the Cls that follows
  // cannot remove them.
  surface.SetPicture(surface.Image());
  surface.Cls();  // the background stays
  EXPECT_EQ(surface.Image(), surface.Picture());
  // Two and not four: the kept drawings were dropped when the background took them over.
  EXPECT_EQ(surface.Picture().drawings.size(), 2u);

  platform::Printer.Print();
  platform::Printer.PaintPicture(surface.Picture(), 0, 0);
  platform::Printer.EndDoc();
  ASSERT_EQ(printer.Documents().size(), 1u);
  const testkit::PaintedPicture& painted = printer.Documents()[0].pages.at(0).pictures.at(0);
  // No size was passed, so the picture is painted at its own size, given here in twips: 745 pixels
  // are 11175.
  EXPECT_EQ(painted.width, 745 * 15);
  EXPECT_EQ(painted.height, 1054 * 15);
  EXPECT_EQ(painted.picture, surface.Picture());

  // The path is written with backslashes, and the file is then read back through the host's own
  // path.
  platform::SavePicture(surface.Picture(), data.Text() + "\\KOWAL\\dokumenty\\E101_1Kowalski");
  std::ifstream saved(data.Path() / "KOWAL/dokumenty/E101_1Kowalski", std::ios::binary);
  const std::string bitmap{std::istreambuf_iterator<char>(saved), {}};
  // The height field ends at byte 22 + 4 = 26. A shorter file stops the test here, before the
  // reads below run past its end.
  ASSERT_GE(bitmap.size(), 26u);
  EXPECT_EQ(bitmap.substr(0, 2), "BM");
  // Reads four bytes, lowest first: 1054 is stored as 30, 4, 0, 0, and 30 + 4 * 256 gives it back.
  // The cast to unsigned char keeps bytes above 127 from turning negative.
  auto number = [&bitmap](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
      value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bitmap[at + i])) << (8 * i);
    return value;
  };
  // A bitmap's header holds the width at byte 18 and the height at byte 22.
  EXPECT_EQ(number(18), 745u);
  EXPECT_EQ(number(22), 1054u);
}

TEST_F(PictureBoxTest, ScaleModeOtherThanTwipsOrPixelsIsError380) {
  platform::PictureBox& surface = frmStrona->Picture2;
  // The values lie on both sides of the two accepted ones, 1 and 3, and between them. The one that
  // fails is printed with the message.
  for (int scaleMode : {0, 2, 4, 7}) {
    EXPECT_EQ(testkit::ErrorNumber([&] { surface.SetScaleMode(scaleMode); }), 380) << scaleMode;
  }
  // A refused unit leaves the earlier one in force, here the default.
  EXPECT_EQ(surface.ScaleMode(), platform::scale_mode::kTwips);
}

TEST_F(PictureBoxTest, UnloadReturnsTheSurfaceToItsDesign) {
  Surface().Circle(50, 1000, 10);
  // Puts the circle into the background as well, so the checks cover both the drawings and the
  // picture.
  frmStrona->Picture2.SetPicture(frmStrona->Picture2.Image());
  frmStrona.Unload();

  // The reference is taken only after the unload, from the form as it is loaded anew.
  const platform::PictureBox& surface = frmStrona->Picture2;
  EXPECT_TRUE(surface.Image().drawings.empty());
  EXPECT_TRUE(surface.Picture().drawings.empty());
  EXPECT_FALSE(surface.AutoRedraw());
  EXPECT_EQ(surface.ScaleMode(), platform::scale_mode::kTwips);
  EXPECT_FALSE(surface.Visible());
}

TEST_F(PictureBoxTest, UsersClickTakesTheFocusAndFiresClickWhileTheSurfaceIsShown) {
  frmStrona->Picture2.Click();  // hidden at design
  // Shows the surface first, so this click counts; with the one before it ignored, the name
  // appears once.
  Surface().Click();
  EXPECT_EQ(frmStrona->clicks, "Picture2;");
  EXPECT_TRUE(frmStrona->Picture2.HasFocus());
}

TEST_F(PictureBoxTest, ControlsInsideAHiddenEntryAreaCannotBeReached) {
  FrmStrona& frm = *frmStrona;
  EXPECT_EQ(frm.Frame2.Container(), &frm.Picture1);
  ASSERT_EQ(frm.Picture1.Layout().Rows().size(), 1u);
  frm.txtNazwisko.SetText("Kowalski");
  // Fires while Picture1 is visible, which proves that the button works before its container is
  // hidden.
  frm.cmdWyczysc.Click();
  frm.Picture1.SetVisible(false);
  frm.cmdWyczysc.Click();
  // One entry only: the second click was dropped although the button and its frame were not hidden
  // themselves.
  EXPECT_EQ(frm.clicks, "cmdWyczysc;");
  EXPECT_EQ(frm.txtNazwisko.Text(), "Kowalski");
}

}  // namespace
