// The rates of a year in force for the life of an object: read as every
// reading of the rates file sets them, and put back as they stood.
#include "records/stawki_roku_na_czas.h"

#include "common/sciezki.h"
#include "platform/error.h"
#include "records/rekord_stawek.h"

namespace trelvin {

StawkiRokuNaCzas::StawkiRokuNaCzas(const std::string& rok)
    : stawki_(stan.stawki),
      imieAdministratora_(ImieAdministratora),
      nazwiskoAdministratora_(NazwiskoAdministratora) {
  try {
    WyliczUlamkiStawek(CzytajStawkiRoku(SciezkaPlikuStawek(), rok).rekord);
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

}  // namespace trelvin
