// The one shared reaction to file errors: the message for a missing file and for
// a deletion with nothing left to delete.
#pragma once

namespace trelvin {

// Shows, with an OK button, the critical icon and the title "Błąd", "Brak zbioru !"
// for error 53 and "Juz nie ma co usuwać !" for error 5; any other error number
// shows nothing. The caller goes on as its own handler says.
void ObsluzBlad(int numerBledu);

}  // namespace trelvin
