// The rates of a year in force for the life of an object: read as every
// reading of the rates file sets them, and put back as they stood; the refusal
// of a step whose year's rates cannot be read.
#include "records/stawki_roku_na_czas.h"

#include "common/bledy.h"
#include "common/sciezki.h"
#include "platform/error.h"
#include "records/rekord_stawek.h"

namespace trelvin {

StawkiRokuNaCzas::StawkiRokuNaCzas(const std::string& rok)
    : stawki_(stan.stawki),
      imieAdministratora_(ImieAdministratora),
      nazwiskoAdministratora_(NazwiskoAdministratora) {
  try {
    const StawkiRoku stawki = CzytajStawkiRoku(SciezkaPlikuStawek(), rok);
    if (!stawki.znaleziony)
      throw platform::RuntimeError(platform::err::kInputPastEnd,
                                   "the rates file holds no record of the year " + rok);
    WyliczUlamkiStawek(stawki.rekord);
    StawkaZdrowotnaNieodliczana = StawkaKasyChorych - StawkaZDI;
  } catch (const platform::RuntimeError&) {
    Przywroc();
    throw;
  }
}

StawkiRokuNaCzas::~StawkiRokuNaCzas() {
  Przywroc();
}

void StawkiRokuNaCzas::Przywroc() {
  stan.stawki = stawki_;
  ImieAdministratora = imieAdministratora_;
  NazwiskoAdministratora = nazwiskoAdministratora_;
}

std::optional<StawkiRokuNaCzas> StawkiRokuDoKroku(const std::string& rok) {
  try {
    return std::optional<StawkiRokuNaCzas>(std::in_place, rok);
  } catch (const platform::RuntimeError& blad) {
    PokazBladStawekRoku(blad.Number(), rok);
    return std::nullopt;
  }
}

void PokazBladStawekRoku(int numerBledu, const std::string& rok) {
  PokazBladPliku(numerBledu, "Nie można odczytać stawek roku " + rok, SciezkaPlikuStawek());
}

}  // namespace trelvin
