// The walk over every employee of the current payer: the lists of the registry
// in file order and the records of each list's person file in file order, which
// the personnel printouts window and both its printouts share.
#pragma once

#include <functional>
#include <string>

#include "platform/error.h"
#include "records/rekord_osoby.h"

namespace trelvin {

// A list's person file that is missing, or whose list's short name is no plain
// name and so builds no path: error 53 with the path the list names.
class BrakPlikuOsob : public platform::RuntimeError {
 public:
  explicit BrakPlikuOsob(std::string sciezka);
  const std::string& Sciezka() const { return sciezka_; }

 private:
  std::string sciezka_;
};

// Reads the payer's registry and, for every list in order, every record of its
// person file, active or not, and hands it on with the list's short name
// (item 2, cut to 8 and trimmed). Errors: 53 no registry
// (no payer chosen); BrakPlikuOsob, after the lists before it were walked; 62 a
// file that ends inside a record.
void PrzejdzOsobyPlatnika(
    const std::function<void(const RekordOsoby& osoba, const std::string& skrot)>& naOsobie);

}  // namespace trelvin
