// The opening of the working-time year file for an employee, the key of his
// block in it, and the messages of a missing file.
#include "working_time/ewidencja_czasu_pracy.h"

#include <string>

#include "common/bledy.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/variant.h"

namespace trelvin {

std::string PlikCzasuPracy(const PracownikOkna& pracownik) {
  return SciezkaPlikuCzasuPracy(pracownik);
}

std::optional<RekordCzasuPracy> OtworzEwidencjeCzasuPracy(const PracownikOkna& pracownik,
                                                          int krok) {
  try {
    return ZnajdzLubUtworzRekordCzasuPracy(
        PlikCzasuPracy(pracownik), SciezkaTymczasowaCzasuPracy(pracownik), pracownik.sciezkaOsob,
        pracownik.nazwisko, pracownik.imie, pracownik.klucz);
  } catch (const platform::RuntimeError& blad) {
    PokazBladCzasuPracy(pracownik, blad, krok);
    return std::nullopt;
  }
}

void PokazBladCzasuPracy(const PracownikOkna& pracownik, const platform::RuntimeError& blad,
                         int krok) {
  const std::string plik = PlikCzasuPracy(pracownik);
  if (!BrakPliku(blad.Number()) || platform::FileExists(plik)) {
    PokazBladKroku(blad.Number(), krok);
    return;
  }
  std::string tresc = "Brak pliku ewidencji czasu pracy " + SciezkaNaDysku(plik) + ".";
  if (!platform::FileExists(pracownik.sciezkaOsob))
    tresc += " Powstaje on z pliku pracowników listy " + SciezkaNaDysku(pracownik.sciezkaOsob) +
             ", którego też brak: wybierz listę płac i zapisz jej pracowników na karcie "
             "pracownika, a potem otwórz ewidencję ponownie.";
  else
    tresc += " Nie udało się go założyć: sprawdź, czy istnieje folder " +
             SciezkaNaDysku(FolderPlatnika(pracownik.skrotPlatnika)) +
             " i czy można w nim zapisywać, a potem otwórz ewidencję ponownie.";
  platform::MsgBox(tresc, platform::mb::kCritical, "Brak pliku");
}

std::string GodzinyDnia(const platform::Variant& etat) {
  if (etat.Text() == "  1  2")
    return "4";
  if (etat.Text() == "  1  4")
    return "2";
  return "8";
}

}  // namespace trelvin
