// The key codes of the system's key handlers for the keys Qt reports.
#pragma once

namespace desktop {

// The key code of a Qt key (Qt::Key_Return gives vbKeyReturn, Qt::Key_F5 vbKeyF5),
// or 0 for a key that types a character or that the system does not tell apart.
int KeyCodeOfQtKey(int qtKey);

}  // namespace desktop
