// The picture renderer of the desktop: pictures saved as bitmaps with their texts
// drawn in their fonts.
#pragma once

#include "platform/picture.h"

namespace desktop {

class QtPictureRenderer : public platform::PictureRenderer {
 public:
  // Writes a 24-bit BMP; a missing folder is error 76, a file that cannot be
  // written error 75.
  void SaveBitmap(const platform::Picture& picture, const std::filesystem::path& file) override;
};

}  // namespace desktop
