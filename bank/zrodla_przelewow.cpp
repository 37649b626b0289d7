// The record of the files a transfer file was built from, and the question
// before it is printed or sent.
#include "bank/zrodla_przelewow.h"

#include <functional>
#include <string>
#include <vector>

#include "common/odcisk_pliku.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/record_file.h"
#include "records/plik_rekordow.h"

namespace trelvin {
namespace {

// The files of the record beside the transfer file `sciezka` whose
// fingerprint is not the one written there; none without a record. A record
// that cannot be read is named itself: what the file was built from cannot
// be told.
std::vector<std::string> ZrodlaZmienione(const std::string& sciezka) {
  const std::string zapis = SciezkaOdciskuSum(sciezka);
  if (!platform::FileExists(zapis))
    return {};
  std::vector<std::string> zmienione;
  try {
    platform::RecordReader plik(zapis);
    while (!plik.Eof()) {
      const std::string zrodlo = plik.Text();
      if (plik.Text() != OdciskPliku(zrodlo))
        zmienione.push_back(SciezkaNaDysku(zrodlo));
    }
  } catch (const platform::RuntimeError&) {
    return {SciezkaNaDysku(zapis)};
  }
  return zmienione;
}

}  // namespace

void ZapiszPrzelewyZeZrodlami(const std::string& sciezka, const std::vector<std::string>& zrodla,
                              const std::function<void()>& zapisz) {
  ZapiszZOdciskami(
      SciezkaOdciskuSum(sciezka),
      [&](platform::RecordWriter& plik) {
        for (const std::string& zrodlo : zrodla)
          plik.Write(zrodlo, OdciskPliku(zrodlo));
      },
      zapisz);
}

bool PrzelewyAktualnePotwierdzone(const std::string& sciezka, const std::string& tytul) {
  const std::vector<std::string> zmienione = ZrodlaZmienione(sciezka);
  if (zmienione.empty())
    return true;
  std::string pliki;
  for (const std::string& plik : zmienione)
    pliki += "\n" + plik;
  return platform::MsgBox(
             "Zbiór przelewów zbudowano przed zmianą plików, z których go zbudowano:" + pliki +
                 "\nKwoty przelewów mogą nie odpowiadać obecnym kartotekom i listom. Zbuduj "
                 "zbiór ponownie przyciskiem „Utwórz zbiór  Ror z list i dodatków”."
                 "\nTak – użyj zbioru mimo to; Nie – nie używaj go teraz.",
             platform::mb::kYesNo + platform::mb::kExclamation + platform::mb::kDefaultButton2,
             tytul) == platform::answer::kYes;
}

}  // namespace trelvin
