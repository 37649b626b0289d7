// The rates of a year in force for the life of an object: read as every
// reading of the rates file sets them, and put back as they stood; the refusal
// of a step whose year's rates cannot be read.
#include "records/stawki_roku_na_czas.h"

#include "common/bledy.h"
#include "common/sciezki.h"
#include "platform/error.h"
#include "records/rekord_stawek.h"

namespace trelvin {

// A year that cannot be read throws before anything is put in force.
StawkiRokuNaCzas::StawkiRokuNaCzas(const std::string& rok)
    : StawkiRokuNaCzas(StawkiRokuFolderu(rok)) {}

StawkiRokuNaCzas::StawkiRokuNaCzas(const StawkiRoku& stawki)
    : stawki_(stan.stawki),
      imieAdministratora_(ImieAdministratora),
      nazwiskoAdministratora_(NazwiskoAdministratora) {
  PostawStawkiWMocy(stawki);
}

StawkiRokuNaCzas::~StawkiRokuNaCzas() {
  Przywroc();
}

void StawkiRokuNaCzas::Przywroc() {
  stan.stawki = stawki_;
  ImieAdministratora = imieAdministratora_;
  NazwiskoAdministratora = nazwiskoAdministratora_;
}

std::optional<StawkiRokuNaCzas> StawkiRokuNaCzasDoKroku(const std::string& rok) {
  try {
    return std::optional<StawkiRokuNaCzas>(std::in_place, rok);
  } catch (const platform::RuntimeError& blad) {
    PokazBladStawekRoku(blad, rok);
    return std::nullopt;
  }
}

}  // namespace trelvin
