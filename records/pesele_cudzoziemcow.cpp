// The foreigners' PESELs of lists' person files.
#include "records/pesele_cudzoziemcow.h"

#include <vector>

#include "common/bledy.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/klucz_osoby.h"
#include "records/rekord_osoby.h"

namespace trelvin {

PeseleCudzoziemcow::PeseleCudzoziemcow(const std::string& sciezkaOsob) {
  DodajPlikOsob(sciezkaOsob);
}

void PeseleCudzoziemcow::DodajPlikOsob(const std::string& sciezkaOsob) {
  std::vector<RekordOsoby> osoby;
  try {
    // Under kPelna an empty citizenship or one beginning with "0" counts as Polish, so such people
    // are not taken for foreigners.
    osoby = CzytajOsoby(sciezkaOsob, RegulaKlucza::kPelna);
  } catch (const platform::RuntimeError& e) {
    // For a missing file the list stays empty and the loop below adds nothing; other errors go on
    // to the caller.
    if (!BrakPliku(e.Number()))
      throw;
  }
  // A foreigner's key is his passport; a Polish citizen's is his PESEL and is
  // never looked up.
  for (const RekordOsoby& osoba : osoby) {
    const std::string pesel = platform::Trim(osoba.Pesel);
    const std::string klucz = KluczOsoby(osoba.Obywatelstwo, osoba.Pesel, osoba.Paszport);
    // emplace keeps the first entry, so when two files give the same passport, the PESEL from the
    // file added earlier stays.
    if (!pesel.empty() && klucz == osoba.Paszport)
      pesele_.emplace(klucz, pesel);
  }
}

std::string PeseleCudzoziemcow::Pesel(const std::string& klucz) const {
  const auto znaleziony = pesele_.find(klucz);
  return znaleziony == pesele_.end() ? std::string() : znaleziony->second;
}

void PeseleCudzoziemcow::UzupelnijPesel(RekordRCP& rekord) const {
  // A record whose Pesel already differs from its passport is left alone, so a second call after a
  // replacement changes nothing.
  if (!CudzoziemiecRCP(rekord) || rekord.Pesel != rekord.Paszport)
    return;
  // At this point rekord.Pesel holds the passport, which is the map's key.
  const std::string pesel = Pesel(rekord.Pesel);
  if (!pesel.empty())
    rekord.Pesel = pesel;
}

}  // namespace trelvin
