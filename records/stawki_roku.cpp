// The reading of a year's rates for a step, the administrator put in force,
// and the words of a refusal.
#include "records/stawki_roku.h"

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/record_file.h"

namespace trelvin {

BrakStawekRoku::BrakStawekRoku(const std::string& rok)
    : platform::RuntimeError(platform::err::kInputPastEnd,
                             "the rates file holds no record of the year " + rok),
      rok_(rok) {}

RekordStawek RekordRokuZPliku(const std::string& sciezka, const std::string& rok) {
  platform::RecordReader plik(sciezka);
  while (!plik.Eof()) {
    RekordStawek rekord = CzytajRekordStawek(plik);
    if (JestRekordemRoku(rekord, rok))
      return rekord;
  }
  throw BrakStawekRoku(rok);
}

StawkiRoku CzytajStawkiRoku(const std::string& sciezka, const std::string& rok,
                            double wypadkowaPlatnika) {
  return StawkiZRekordu(RekordRokuZPliku(sciezka, rok), wypadkowaPlatnika);
}

StawkiRoku StawkiRokuFolderu(const std::string& rok) {
  return CzytajStawkiRoku(SciezkaPlikuStawek(), rok, StawkaWypadkowaPlatnika);
}

std::optional<StawkiRoku> StawkiRokuDoKroku(const std::string& rok) {
  try {
    return StawkiRokuFolderu(rok);
  } catch (const platform::RuntimeError& blad) {
    PokazBladStawekRoku(blad, rok);
    return std::nullopt;
  }
}

void PostawAdministratora(const RekordStawek& rekord) {
  ImieAdministratora = rekord.ImieAdministratora.Text();
  NazwiskoAdministratora = rekord.NazwiskoAdministratora.Text();
}

bool PostawAdministratoraRoku(const std::string& sciezka, const std::string& rok) {
  try {
    PostawAdministratora(RekordRokuZPliku(sciezka, rok));
    return true;
  } catch (const BrakStawekRoku&) {
    return false;
  }
}

std::optional<StawkiRoku> StawkiRokuJesliSa(const std::string& rok) {
  try {
    return StawkiRokuFolderu(rok);
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
}

std::string TrescBrakuStawekRoku(const std::string& rok) {
  return "W pliku stawek nie ma stawek na " + rok +
         " rok. Wpisz je w oknie Instalacyjne → "
         "Stawki: okno podpowie stawki roku poprzedniego pod napisem „Stawki obowiązujące na " +
         rok + " rok”, a zapisanie zmian doda rok " + rok + ". Do tego czasu nic za " + rok +
         " rok nie zostanie policzone ani zapisane.";
}

void PokazBrakStawekRoku(const std::string& rok) {
  platform::MsgBox(TrescBrakuStawekRoku(rok), platform::mb::kOkOnly + platform::mb::kExclamation,
                   "Brak stawek roku " + rok);
}

void PokazBladStawekRoku(const platform::RuntimeError& blad, const std::string& rok) {
  if (dynamic_cast<const BrakStawekRoku*>(&blad) != nullptr) {
    PokazBrakStawekRoku(rok);
    return;
  }
  PokazBladPliku(blad.Number(), "Nie można odczytać stawek roku " + rok, SciezkaPlikuStawek());
}

}  // namespace trelvin
