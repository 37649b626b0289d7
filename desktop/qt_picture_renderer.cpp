// Pictures painted on a white QImage and saved as bitmaps.
#include "desktop/qt_picture_renderer.h"

#include <QImage>
#include <QPainter>

#include <cerrno>
#include <cmath>

#include "desktop/painting.h"
#include "desktop/qt_text.h"
#include "platform/error.h"

namespace desktop {

// Paints the drawings in their stored order, later ones over earlier, on an image of one pixel per
// unit of picture size, and only then checks the folder and writes the file.
void QtPictureRenderer::SaveBitmap(const platform::Picture& picture,
                                   const std::filesystem::path& file) {
  QImage image(static_cast<int>(std::lround(picture.width)),
               static_cast<int>(std::lround(picture.height)), QImage::Format_RGB888);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved.
    QPainter painter(&image);
    for (const platform::Drawing& drawing : picture.drawings)
      Paint(painter, drawing, kPixelsPerPoint);
  }
  if (!std::filesystem::is_directory(file.parent_path()))
    throw platform::RuntimeError(platform::err::kPathNotFound, "Path not found");
  if (!image.save(Q(file.string()), "BMP")) {
    // A failed save gives no reason, so errno is read at once to tell a full disk from other
    // failures.
    if (platform::NoRoomLeft(errno))
      throw platform::RuntimeError::DiskFull(file.string());
    throw platform::RuntimeError(platform::err::kPathFileAccess, "Path/File access error");
  }
}

}  // namespace desktop
