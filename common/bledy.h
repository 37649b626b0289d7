// The shared reactions to errors: the message for a missing file and for a
// deletion with nothing left to delete, and the message of an unexpected error
// with the step that failed.
#pragma once

namespace trelvin {

// Shows, with an OK button, the critical icon and the title "Błąd", "Brak zbioru !"
// for error 53 and "Juz nie ma co usuwać !" for error 5; any other error number
// shows nothing. The caller goes on as its own handler says.
void ObsluzBlad(int numerBledu);

// Shows, with an OK button, the critical icon and the title "Błąd", "Błąd nr."
// followed by the error number, " w linii " and the step of the procedure that
// failed ("Błąd nr.53 w linii 3"); an error number of 0 or less shows nothing.
void PokazBladWLinii(int numerBledu, int krok);

}  // namespace trelvin
