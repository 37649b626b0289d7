// The closing of every window opened for the current payer before another payer
// or data folder is chosen, or the program ends, so that none of them saves, prints or computes the
// first payer's records with the second payer's folder, name or rates; and of
// the windows that work on the set of lists before another set is chosen.
#pragma once

namespace trelvin {

// Every loaded window but the main window and the payer window is closed. The
// windows that keep typed changes (OknoZeZmianami: the employee windows, PIT-4,
// the rates...) ask about them first, with Anuluj beside Tak and Nie: Tak saves
// into the window's own payer's files. Once they are closed no list of the
// first payer stays chosen (ZapomnijWybranaListe). False, with the windows left
// open and the list chosen, when the user cancels, a save refuses the typing,
// or a window refuses to close; the caller then keeps the current payer and
// data folder.
bool ZamknijOknaPlatnika();

// The same for another data folder and for the program's end: the payer window
// closes too, asked with the others before any window closes, so that Tak saves
// its typing into the folder it was loaded on.
bool ZamknijOknaFolderu();

// The windows that gather the lists of the current set (the bank transfers,
// the lists' summary, PIT-4, the rates window, whose change of costs goes
// through the set's lists) are closed, after their questions, so that none
// shows one set and saves, prints or sums another. False, with them left open,
// when the user cancels or a window stays open; the caller then keeps the set.
bool ZamknijOknaZestawu();

}  // namespace trelvin
