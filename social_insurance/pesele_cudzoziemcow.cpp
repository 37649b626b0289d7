// The foreigners' PESELs of a list's person file.
#include "social_insurance/pesele_cudzoziemcow.h"

#include <vector>

#include "common/bledy.h"
#include "common/sciezki.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/klucz_osoby.h"
#include "records/rekord_osoby.h"

namespace trelvin {

PeseleCudzoziemcow::PeseleCudzoziemcow(const std::string& skrot) {
  std::vector<RekordOsoby> osoby;
  try {
    osoby = CzytajOsoby(SciezkaPlikuOsob(skrot), RegulaKlucza::kPelna);
  } catch (const platform::RuntimeError& e) {
    if (!BrakPliku(e.Number()))
      throw;
  }
  // A foreigner's key is his passport; a Polish citizen's is his PESEL and is
  // never looked up.
  for (const RekordOsoby& osoba : osoby) {
    const std::string pesel = platform::Trim(osoba.Pesel);
    const std::string klucz = KluczOsoby(osoba.Obywatelstwo, osoba.Pesel, osoba.Paszport);
    if (!pesel.empty() && klucz == osoba.Paszport)
      pesele_.emplace(klucz, pesel);
  }
}

void PeseleCudzoziemcow::UzupelnijPesel(RekordRCP& rekord) const {
  if (!CudzoziemiecRCP(rekord) || rekord.Pesel != rekord.Paszport)
    return;
  const auto znaleziony = pesele_.find(rekord.Pesel);
  if (znaleziony != pesele_.end())
    rekord.Pesel = znaleziony->second;
}

}  // namespace trelvin
