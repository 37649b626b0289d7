// The opening of the working-time year file for an employee and the messages of
// a missing file.
#include "working_time/ewidencja_czasu_pracy.h"

#include "common/bledy.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace trelvin {

std::optional<RekordCzasuPracy> OtworzEwidencjeCzasuPracy(const std::string& nazwisko,
                                                          const std::string& imie,
                                                          const std::string& klucz, int krok) {
  try {
    return ZnajdzLubUtworzRekordCzasuPracy(nazwisko, imie, klucz);
  } catch (const platform::RuntimeError& blad) {
    PokazBladCzasuPracy(blad, krok);
    return std::nullopt;
  }
}

void PokazBladCzasuPracy(const platform::RuntimeError& blad, int krok) {
  const std::string plik = SciezkaPlikuCzasuPracy();
  if (!BrakPliku(blad.Number()) || platform::FileExists(plik)) {
    PokazBladKroku(blad.Number(), krok);
    return;
  }
  std::string tresc = "Brak pliku ewidencji czasu pracy " + SciezkaNaDysku(plik) + ".";
  if (!platform::FileExists(SciezkaPlikuOsob()))
    tresc += " Powstaje on z pliku pracowników listy " + SciezkaNaDysku(SciezkaPlikuOsob()) +
             ", którego też brak: wybierz listę płac i zapisz jej pracowników na karcie "
             "pracownika, a potem otwórz ewidencję ponownie.";
  else
    tresc += " Nie udało się go założyć: sprawdź, czy istnieje folder " +
             SciezkaNaDysku(FolderPlatnika()) +
             " i czy można w nim zapisywać, a potem otwórz ewidencję ponownie.";
  platform::MsgBox(tresc, platform::mb::kCritical, "Brak pliku");
}

}  // namespace trelvin
