// The shared error messages.
#include "common/bledy.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/error.h"

namespace trelvin {
namespace {

// The file a full disk left unwritten, when the error being handled (the caller
// is inside its catch) is that full disk with the number shown.
std::optional<std::string> PlikNiezapisany(int numerBledu) {
  // current_exception is null outside a handler, so the message functions may be called from
  // anywhere; a bare rethrow there would end the program instead of giving nullopt.
  const std::exception_ptr obslugiwany = std::current_exception();
  if (!obslugiwany)
    return std::nullopt;
  try {
    // Rethrowing into a local try is how the type of the handled error is found out. The last
    // catch swallows every other type, so nothing escapes from here, and the caller's error is
    // still the current one afterwards, which lets one handler build several messages.
    std::rethrow_exception(obslugiwany);
  } catch (const platform::RuntimeError& blad) {
    // Both conditions matter: the number must be the one the caller is showing, and only an error
    // that carries a file name counts as a full disk. An ordinary error 75 has the number but no
    // file and falls through to nullopt.
    if (blad.Number() == numerBledu && !blad.DiskFullFile().empty())
      return blad.DiskFullFile();
  } catch (...) {
  }
  return std::nullopt;
}

// What an error number means, as the user is told it.
const char* ZnaczenieBledu(int numerBledu) {
  namespace err = platform::err;
  switch (numerBledu) {
    case err::kInvalidCall:
      return "nieprawidłowe wywołanie procedury";
    case err::kOverflow:
      return "liczba za duża";
    case err::kSubscriptOutOfRange:
    case err::kIndexOutOfBounds:
      return "indeks poza zakresem";
    case err::kTypeMismatch:
      return "tekst nie jest liczbą";
    case err::kDeviceUnavailable:
    case err::kDriveNotReady:
      return "urządzenie niedostępne";
    case err::kOutOfPaper:
      return "brak papieru w drukarce";
    case err::kBadFileName:
      return "nieprawidłowa nazwa pliku";
    case err::kFileNotFound:
      return "nie znaleziono pliku";
    case err::kFileAlreadyOpen:
      return "plik jest już otwarty";
    case err::kFileAlreadyExists:
      return "plik już istnieje";
    case err::kInputPastEnd:
      return "plik kończy się przed końcem danych";
    case err::kPermissionDenied:
      return "brak uprawnień";
    case err::kPathFileAccess:
      return "błąd dostępu do pliku lub folderu";
    case err::kPathNotFound:
      return "nie znaleziono folderu";
    case err::kObjectUnloaded:
      return "okno zostało zamknięte";
    case err::kCannotCreateObject:
      return "brak programu, który odczytuje ten rodzaj pliku";
    case err::kCancelled:
      return "anulowano";
    // Numbers not listed still get a text, so callers can join the result to a string without
    // testing for null.
    default:
      return "nieoczekiwany błąd programu";
  }
}

}  // namespace

// The empty third argument selects the file recorded in the error itself.
std::string TrescBledu(int numerBledu, const std::string& komunikat) {
  return TrescBledu(numerBledu, komunikat, "");
}

std::string TrescBledu(int numerBledu, const std::string& komunikat,
                       const std::string& plikKoncowy) {
  const std::optional<std::string> plik = PlikNiezapisany(numerBledu);
  if (!plik)
    return komunikat;
  // Only plikKoncowy is a path of the system and needs turning into a disk path; the file taken
  // from the error is used as it is. "/home/kadry/ORVETA/PIT11/B0912.dta" is then split into the
  // name "B0912.dta" and the folder "/home/kadry/ORVETA/PIT11".
  const std::filesystem::path sciezka(plikKoncowy.empty() ? *plik : SciezkaNaDysku(plikKoncowy));
  return komunikat + ": brak miejsca na dysku. Nie zapisano pliku " + sciezka.filename().string() +
         " w folderze " + sciezka.parent_path().string() +
         "; plik pozostał bez zmian. Zwolnij miejsce na dysku i spróbuj ponownie.";
}

std::string TrescBleduWykonania(int numerBledu) {
  return TrescBledu(numerBledu, "Błąd wykonania " + std::to_string(numerBledu) + ": " +
                                    ZnaczenieBledu(numerBledu));
}

bool BrakPliku(int numerBledu) {
  return numerBledu == platform::err::kFileNotFound || numerBledu == platform::err::kPathNotFound;
}

void ObsluzBlad(int numerBledu) {
  const char* message = nullptr;
  if (numerBledu == platform::err::kFileNotFound)
    message = "Brak zbioru !";
  // The two numbers differ, so at most one text is chosen; for any other number the pointer stays
  // null and no box opens.
  if (numerBledu == platform::err::kInvalidCall)
    message = "Juz nie ma co usuwać !";
  if (message != nullptr)
    platform::MsgBox(message, platform::mb::kOkOnly + platform::mb::kCritical, "Błąd");
}

void PokazBladWLinii(int numerBledu, int krok, const std::string& plikKoncowy) {
  // Lets a caller pass its error number without testing it first, since 0 means there is nothing
  // to tell.
  if (numerBledu <= 0)
    return;
  platform::MsgBox(
      TrescBledu(numerBledu,
                 "Błąd nr." + std::to_string(numerBledu) + " w linii " + std::to_string(krok),
                 plikKoncowy),
      platform::mb::kOkOnly + platform::mb::kCritical, "Błąd");
}

void PokazBladPliku(int numerBledu, const std::string& komunikat, const std::string& sciezka) {
  std::string tresc = TrescBledu(numerBledu, komunikat);
  // The returned text does not show whether the full-disk explanation was added, so the question
  // is asked again. That explanation already names the file and ends with a full stop; only
  // without it are the meaning, the number, the path and the closing stop appended.
  if (!PlikNiezapisany(numerBledu)) {
    tresc += ": " + std::string(ZnaczenieBledu(numerBledu)) + " (błąd nr " +
             std::to_string(numerBledu) + ")";
    // A path that could not be made (a name that may not leave its folder) names no file.
    if (!sciezka.empty())
      tresc += ", plik " + SciezkaNaDysku(sciezka);
    tresc += ".";
  }
  platform::MsgBox(tresc, platform::mb::kOkOnly + platform::mb::kCritical, "Błąd");
}

void PokazBladKroku(int numerBledu, int krok, SlowoNumeru slowo) {
  const std::string poczatek = slowo == SlowoNumeru::kWielkie ? "Błąd Nr " : "Błąd nr ";
  // No title is passed here, unlike in the other displays, so the box carries the default one.
  platform::MsgBox(TrescBledu(numerBledu, poczatek + std::to_string(numerBledu) + " w lini " +
                                              std::to_string(krok)),
                   platform::mb::kExclamation);
}

}  // namespace trelvin
