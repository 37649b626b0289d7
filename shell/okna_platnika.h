// The closing of every window opened for the current payer before another payer
// is chosen, so that none of them saves, prints or computes the first payer's
// records with the second payer's folder, name or rates.
#pragma once

namespace trelvin {

// Every loaded window but the main window and the payer window is closed. The
// windows that keep typed changes ask about them first, each as it asks before
// it closes for another employee, with Anuluj beside Tak and Nie: Tak saves into
// the window's own payer's files. False, with the windows left open, when the
// user cancels, a save refuses the typing, or a window refuses to close; the
// caller then keeps the current payer.
bool ZamknijOknaPlatnika();

}  // namespace trelvin
