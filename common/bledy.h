// The shared reactions to errors: which errors mean that a file is not there,
// the message for a missing file and for a deletion with nothing left to delete,
// and the messages of an unexpected error with the step that failed.
#pragma once

#include <string>

namespace trelvin {

// True for error 53 (no file) and 76 (no folder): the file looked for is not
// there, which for a month's or a year's file means it has none of that kind.
bool BrakPliku(int numerBledu);

// Shows, with an OK button, the critical icon and the title "Błąd", "Brak zbioru !"
// for error 53 and "Juz nie ma co usuwać !" for error 5; any other error number
// shows nothing. The caller goes on as its own handler says.
void ObsluzBlad(int numerBledu);

// Shows, with an OK button, the critical icon and the title "Błąd", "Błąd nr."
// followed by the error number, " w linii " and the step of the procedure that
// failed ("Błąd nr.53 w linii 3"); an error number of 0 or less shows nothing.
// Called inside the catch of an error 75 that a full disk raised
// (platform::RuntimeError::DiskFull), it goes on to say that the disk is full
// and which file in which folder was not written and stayed as it was: the
// file `plikKoncowy` (a path of the system) when given, for a step that makes
// it through working files of its own (TrescBledu).
void PokazBladWLinii(int numerBledu, int krok, const std::string& plikKoncowy = "");

// The message of a failure as the caller words it ("Błąd nr 75 w linii 2"),
// followed, when called inside the catch of an error that a full disk raised
// (platform::RuntimeError::DiskFull) with the number given, by the shared
// explanation: the disk is full, which file in which folder was not written,
// and that it stayed as it was. Any other error leaves the message as it is.
std::string TrescBledu(int numerBledu, const std::string& komunikat);

// The same for a step that makes the file `plikKoncowy` (a path of the system)
// through working files of its own: a full disk names that file, which the user
// knows and which stayed as it was, rather than the working file it stopped.
std::string TrescBledu(int numerBledu, const std::string& komunikat,
                       const std::string& plikKoncowy);

// The message of an error that no handler of the system took: "Błąd wykonania ",
// the number and what the number means, in Polish ("Błąd wykonania 53: nie
// znaleziono pliku"); called inside the catch of a full disk, it goes on as
// TrescBledu does.
std::string TrescBleduWykonania(int numerBledu);

// Shows, with an OK button, the critical icon and the title "Błąd", the
// caller's words on a step that failed on the file `sciezka`, followed by what
// the error means, its number and the file as this machine names it ("Lista nie
// została usunięta: błąd dostępu do pliku lub folderu (błąd nr 75), plik
// /home/kadry/ORVETA/Godziny/BiuroGod0903.dta."). Called inside the catch of a
// full disk, it tells the full disk as TrescBledu tells it, naming the file left
// unwritten. An empty `sciezka` (a path that could not be made) names no file.
void PokazBladPliku(int numerBledu, const std::string& komunikat, const std::string& sciezka);

// How a message of a failed step writes the word before the error number: "nr",
// or "Nr" in the windows that have always written it so.
enum class SlowoNumeru { kMale, kWielkie };

// Shows, with the exclamation icon, an OK button and the program's own title,
// "Błąd nr " followed by the error number, " w lini " and the step ("Błąd nr 53
// w lini 2"; "Błąd Nr 53 w lini 2" with SlowoNumeru::kWielkie); a full disk is
// told after it as PokazBladWLinii tells it.
void PokazBladKroku(int numerBledu, int krok, SlowoNumeru slowo = SlowoNumeru::kMale);

}  // namespace trelvin
