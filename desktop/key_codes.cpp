// Qt keys mapped to the key codes the system's handlers compare with.
#include "desktop/key_codes.h"

#include <Qt>

#include "platform/keys.h"

namespace desktop {

// Translates one Qt key without keeping any state: function keys by arithmetic, the others by the
// switch, and 0 for whatever neither covers.
int KeyCodeOfQtKey(int qtKey) {
  // Both runs of codes are consecutive, so the distance from F1 carries over: F5 lies 4 past F1
  // and gives vbKeyF1 + 4.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
    return platform::vbKeyF1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return platform::vbKeyBack;
    case Qt::Key_Tab:
      return platform::vbKeyTab;
    // Qt reports the main Return key and the keypad's Enter separately; both give one code.
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return platform::vbKeyReturn;
    case Qt::Key_Escape:
      return platform::vbKeyEscape;
    case Qt::Key_PageUp:
      return platform::vbKeyPageUp;
    case Qt::Key_PageDown:
      return platform::vbKeyPageDown;
    case Qt::Key_End:
      return platform::vbKeyEnd;
    case Qt::Key_Home:
      return platform::vbKeyHome;
    case Qt::Key_Left:
      return platform::vbKeyLeft;
    case Qt::Key_Up:
      return platform::vbKeyUp;
    case Qt::Key_Right:
      return platform::vbKeyRight;
    case Qt::Key_Down:
      return platform::vbKeyDown;
    case Qt::Key_Insert:
      return platform::vbKeyInsert;
    case Qt::Key_Delete:
      return platform::vbKeyDelete;
  }
  return 0;
}

}  // namespace desktop
