// Images on the desktop: the picture file found by the system's path, stretched
// to the design size, and nothing shown for a missing file.
#include <QLabel>

#include <filesystem>

#include "desktop/desktop_fixture.h"
#include "desktop/test_window.h"
#include "platform/form_instance.h"
#include "platform/picture.h"
#include "testkit/data_folder.h"

namespace desktop {
namespace {

platform::FormInstance<FrmWszystko> frmObrazek;

using ImageDrawing = DesktopTest;

TEST_F(ImageDrawing, ShowsThePictureFileStretchedToTheDesignSize) {
  testkit::DataFolder data;
  std::filesystem::create_directories(data.Path() / "dane");
  platform::SavePicture(platform::Picture{64, 48, {platform::BoxDrawing{0, 0, 63, 47, false}}},
                        data.Text() + "\\dane\\logo.bmp");
  frmObrazek.Show();
  auto& label = Widget<QLabel>(frmObrazek->imgLogo);

  frmObrazek->imgLogo.SetPictureFile(data.Text() + "\\DANE\\Logo.bmp");
  LetEventLoopRun();
  EXPECT_EQ(label.pixmap().size(), QSize(64, 48));
  EXPECT_EQ(label.size(), QSize(32, 32));  // 480 twips

  frmObrazek->imgLogo.SetPictureFile(data.Text() + "\\dane\\brak.bmp");
  LetEventLoopRun();
  EXPECT_TRUE(label.pixmap().isNull());
}

}  // namespace
}  // namespace desktop
