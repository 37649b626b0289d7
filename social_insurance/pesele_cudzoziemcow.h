// The PESELs of a list's foreigners, from the list's person file, by the key
// their card records carry (the passport), so that the contribution set names
// everyone who has a PESEL by it, as the insurer knows him.
#pragma once

#include <map>
#include <string>

#include "records/rekord_rcp.h"

namespace trelvin {

class PeseleCudzoziemcow {
 public:
  // Reads the person file of the list `skrot`; a list without one gives none.
  // Errors as CzytajOsoby, but for 53 and 76.
  explicit PeseleCudzoziemcow(const std::string& skrot);

  // A foreigner's record whose item 4 holds his card key gets his PESEL there
  // when his person record has one; any other record stays as it is.
  void UzupelnijPesel(RekordRCP& rekord) const;

 private:
  std::map<std::string, std::string> pesele_;  // the PESEL by the passport
};

}  // namespace trelvin
