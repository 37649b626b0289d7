// The PESELs of the foreigners of lists' person files, by the key their card
// records carry (the passport), so that the contribution set names everyone
// who has a PESEL by it, as the insurer knows him, and the funds' age rule
// reads the sex from it.
#pragma once

#include <map>
#include <string>

#include "records/rekord_rcp.h"

namespace trelvin {

class PeseleCudzoziemcow {
 public:
  PeseleCudzoziemcow() = default;
  // The foreigners of the person file `sciezkaOsob` (DodajPlikOsob).
  explicit PeseleCudzoziemcow(const std::string& sciezkaOsob);

  // Adds the foreigners with a PESEL of the person file `sciezkaOsob`; a
  // missing file or folder adds none. Errors as CzytajOsoby, but for 53 and 76.
  void DodajPlikOsob(const std::string& sciezkaOsob);

  // The PESEL of the foreigner whose key is the passport `klucz`; empty when
  // no foreigner with a PESEL has that key.
  std::string Pesel(const std::string& klucz) const;

  // A foreigner's record whose item 4 holds his card key gets his PESEL there
  // when his person record has one; any other record stays as it is.
  void UzupelnijPesel(RekordRCP& rekord) const;

 private:
  std::map<std::string, std::string> pesele_;  // the PESEL by the passport
};

}  // namespace trelvin
