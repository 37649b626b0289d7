// The image: a picture file the window shows as decoration, at its own size or
// stretched to the control's.
#pragma once

#include <string>

#include "platform/control.h"

namespace platform {

struct ImageState {
  std::string pictureFile;
  bool stretch = false;
};

class Image : public ControlWithState<ImageState> {
 public:
  Image(Form& parent, std::string name, int index = -1);

  // The picture file, as the system writes paths; "" shows nothing. A file that
  // is missing or no picture shows nothing either: the image is decoration.
  const std::string& PictureFile() const { return state.pictureFile; }
  void SetPictureFile(std::string path);
  // Whether the picture is stretched to the control's size.
  bool Stretch() const { return state.stretch; }
  void SetStretch(bool stretch);
};

}  // namespace platform
