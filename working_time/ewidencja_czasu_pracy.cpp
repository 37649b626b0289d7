// The opening of the working-time year file for an employee, the key of his
// block in it, and the messages of a missing file.
#include "working_time/ewidencja_czasu_pracy.h"

#include <string>

#include "common/bledy.h"
#include "common/liczby_wpisane.h"
#include "common/sciezki.h"
#include "common/ulamek_etatu.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/rekord_osoby.h"

namespace trelvin {

// The opening and the error message both take the path from here, so the file named to the user is
// the one that was tried.
std::string PlikCzasuPracy(const PracownikOkna& pracownik) {
  return SciezkaPlikuCzasuPracy(pracownik);
}

// `krok` plays no part in the opening; it is passed on for the message of a failure. Only
// platform::RuntimeError is turned into a message, and any other exception reaches the caller.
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
  // A missing-file error while the year file does exist must concern some other file, so it is
  // shown by number and step instead of blaming the year file.
  if (!BrakPliku(blad.Number()) || platform::FileExists(plik)) {
    PokazBladKroku(blad.Number(), krok);
    return;
  }
  std::string tresc = "Brak pliku ewidencji czasu pracy " + SciezkaNaDysku(plik) + ".";
  // The year file is made from the person file, so a missing person file is the cause to name
  // first. When it is there, the advice turns to the payer's folder and the right to write in it.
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
  const std::optional<UlamekEtatu> ulamek = EtatZapisany(etat.Text());
  if (!ulamek)
    return "8";
  // The 8.0 keeps the whole calculation in floating point, so a fraction is not cut to whole
  // hours. Ties round away from zero: 1/64 gives 0.125 and so "0.13".
  return platform::NumberText(platform::RoundDecimal(8.0 * ulamek->licznik / ulamek->mianownik, 2,
                                                     platform::Rounding::kHalfAwayFromZero));
}

std::optional<platform::Date> DataZatrudnieniaPracownika(const PracownikOkna& pracownik) {
  // A list without a person file counts as an unknown hire date, not as an error, and
  // PrzedZatrudnieniem then holds back no day.
  if (!platform::FileExists(pracownik.sciezkaOsob))
    return std::nullopt;
  const std::optional<RekordOsoby> osoba =
      ZnajdzOsobe(pracownik.sciezkaOsob, pracownik.klucz, RegulaKlucza::kZeroLubPuste);
  if (!osoba)
    return std::nullopt;
  return DataWpisana(osoba->DataZatrudnienia, UkladDaty::kZKreskami);
}

bool PrzedZatrudnieniem(const std::optional<platform::Date>& zatrudnienie, int rok, int m, int d) {
  // The day of hire itself is not before it: for a hire on 15 March, the 14th gives true and the
  // 15th false. Without a hire date the answer is false for every day.
  return zatrudnienie && platform::DateSerial(rok, m, d) < *zatrudnienie;
}

}  // namespace trelvin
