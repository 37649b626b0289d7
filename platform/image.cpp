// Images.
#include "platform/image.h"

#include <utility>

namespace platform {

// Stores an image's picture path and stretch flag, and announces each setting through Changed even
// when the value stays the same.
Image::Image(Form& parent, std::string name, int index)
    : ControlWithState(parent, "Image", std::move(name), index) {}

void Image::SetPictureFile(std::string path) {
  state.pictureFile = std::move(path);
  Changed("Picture");
}

void Image::SetStretch(bool stretch) {
  state.stretch = stretch;
  Changed("Stretch");
}

}  // namespace platform
