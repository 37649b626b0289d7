// Picture boxes on the desktop: the canvas shows what the surface holds and what
// code draws later, a click on it is the surface's Click, and the controls inside
// a surface lie on its canvas.
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include "desktop/desktop_fixture.h"
#include "desktop/test_window.h"
#include "platform/form_instance.h"
#include "social_insurance/frm_e101.h"

namespace desktop {
namespace {

platform::FormInstance<FrmWszystko> frmRysunek;

bool IsBlack(const QImage& image, int x, int y) {
  return image.pixelColor(x, y) == QColor(Qt::black);
}

using PictureBoxDrawing = DesktopTest;

TEST_F(PictureBoxDrawing, CanvasShowsTheDesignDrawingAndWhatCodeDrawsLater) {
  frmRysunek.Show();
  QWidget& canvas = *Widget<QScrollArea>(frmRysunek->picStrona).widget();
  EXPECT_GE(canvas.width(), 200);  // 3000 twips
  EXPECT_GE(canvas.height(), 100);

  frmRysunek->picStrona.Box(120, 20, 160, 60, true);
  LetEventLoopRun();
  const QImage shown = canvas.grab().toImage();
  EXPECT_TRUE(IsBlack(shown, 10, 25));   // the left edge of the design box
  EXPECT_TRUE(IsBlack(shown, 140, 40));  // inside the filled box drawn later
  EXPECT_FALSE(IsBlack(shown, 100, 80));
}

TEST_F(PictureBoxDrawing, ClickOnTheCanvasIsTheSurfacesClick) {
  frmRysunek.Show();
  QWidget& canvas = *Widget<QScrollArea>(frmRysunek->picStrona).widget();
  QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(frmRysunek->log, "picStrona;");
  EXPECT_TRUE(frmRysunek->picStrona.HasFocus());
}

TEST_F(PictureBoxDrawing, ControlsInsideASurfaceLieOnItsCanvas) {
  frmRysunek.Show();
  QWidget& canvas = *Widget<QScrollArea>(frmRysunek->picWpisy).widget();
  EXPECT_TRUE(canvas.isAncestorOf(&Widget<QLabel>(frmRysunek->lbUwaga)));
  frmRysunek->picWpisy.SetVisible(false);
  LetEventLoopRun();
  EXPECT_FALSE(Widget<QLabel>(frmRysunek->lbUwaga).isVisible());
}

// A surface whose rows need more room than its own size grows its canvas to
// them, so no row is squeezed, and shows two thirds of its window's height at
// most, scrolling to the rest.
TEST_F(PictureBoxDrawing, ASurfaceOfTallRowsScrollsToThemWithoutSqueezingThem) {
  trelvin::frmE101.Show();
  LetEventLoopRun();
  trelvin::FrmE101& okno = *trelvin::frmE101;
  auto& obszar = Widget<QScrollArea>(okno.Picture1);
  EXPECT_LE(obszar.height(), okno.Height() * 2 / 3 / platform::kTwipsPerPixel + 1);
  EXPECT_GT(obszar.widget()->height(), obszar.height());
  for (const platform::Control* ramka : {static_cast<const platform::Control*>(&okno.Frame1),
                                         static_cast<const platform::Control*>(&okno.Frame5)}) {
    const QWidget& widget = *WindowOf(okno).DrawerOf(ramka)->Widget();
    EXPECT_GE(widget.height(), widget.minimumSizeHint().height()) << ramka->Name();
  }
}

}  // namespace
}  // namespace desktop
