// The list lines' key and its comparison with a person's key.
#include "records/klucz_linii.h"

#include "platform/text.h"

namespace trelvin {

std::string KluczLinii(const std::string& kluczOsoby) {
  return platform::RTrim(platform::Left(platform::Trim(kluczOsoby), kSzerokoscKluczaLinii));
}

bool KluczLiniiOsoby(const std::string& kluczLinii, const std::string& kluczOsoby) {
  return KluczLinii(kluczLinii) == KluczLinii(kluczOsoby);
}

}  // namespace trelvin
