// The shared error messages.
#include "common/bledy.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/error.h"

namespace trelvin {
namespace {

// The file a full disk left unwritten, when the error being handled (the caller
// is inside its catch) is that full disk with the number shown.
std::optional<std::string> PlikNiezapisany(int numerBledu) {
  const std::exception_ptr obslugiwany = std::current_exception();
  if (!obslugiwany)
    return std::nullopt;
  try {
    std::rethrow_exception(obslugiwany);
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() == numerBledu && !blad.DiskFullFile().empty())
      return blad.DiskFullFile();
  } catch (...) {
  }
  return std::nullopt;
}

// The message of a failed step: the number and step, on a full disk followed by
// what happened and to which file.
std::string TrescBledu(int numerBledu, const std::string& numerIKrok) {
  const std::optional<std::string> plik = PlikNiezapisany(numerBledu);
  if (!plik)
    return numerIKrok;
  const std::filesystem::path sciezka(*plik);
  return numerIKrok + ": brak miejsca na dysku. Nie zapisano pliku " + sciezka.filename().string() +
         " w folderze " + sciezka.parent_path().string() +
         "; plik pozostał bez zmian. Zwolnij miejsce na dysku i spróbuj ponownie.";
}

}  // namespace

bool BrakPliku(int numerBledu) {
  return numerBledu == platform::err::kFileNotFound || numerBledu == platform::err::kPathNotFound;
}

void ObsluzBlad(int numerBledu) {
  const char* message = nullptr;
  if (numerBledu == platform::err::kFileNotFound)
    message = "Brak zbioru !";
  if (numerBledu == platform::err::kInvalidCall)
    message = "Juz nie ma co usuwać !";
  if (message != nullptr)
    platform::MsgBox(message, platform::mb::kOkOnly + platform::mb::kCritical, "Błąd");
}

void PokazBladWLinii(int numerBledu, int krok) {
  if (numerBledu <= 0)
    return;
  platform::MsgBox(TrescBledu(numerBledu, "Błąd nr." + std::to_string(numerBledu) + " w linii " +
                                              std::to_string(krok)),
                   platform::mb::kOkOnly + platform::mb::kCritical, "Błąd");
}

void PokazBladKroku(int numerBledu, int krok, SlowoNumeru slowo) {
  const std::string poczatek = slowo == SlowoNumeru::kWielkie ? "Błąd Nr " : "Błąd nr ";
  platform::MsgBox(TrescBledu(numerBledu, poczatek + std::to_string(numerBledu) + " w lini " +
                                              std::to_string(krok)),
                   platform::mb::kExclamation);
}

}  // namespace trelvin
