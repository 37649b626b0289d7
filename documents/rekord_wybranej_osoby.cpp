// The chosen employee's key and names compared with a record's.
#include "documents/rekord_wybranej_osoby.h"

#include "common/global_state.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// Tests a record against the selection in the globals, read anew at each call, so the answer
// follows a changed choice.
bool TaSamaNazwa(const std::string& a, const std::string& b) {
  return platform::UCase(platform::Trim(a)) == platform::UCase(platform::Trim(b));
}

}  // namespace

bool RekordWybranejOsoby(const std::string& pesel, const std::string& nazwisko,
                         const std::string& imie) {
  const std::string klucz = platform::Trim(IdWybranejOsoby);
  if (platform::Trim(pesel) != klucz)
    return false;
  // Two blank keys also pass the test above, so only then must both names agree.
  return !klucz.empty() ||
         (TaSamaNazwa(nazwisko, NazwiskoWybranejOsoby) && TaSamaNazwa(imie, ImieWybranejOsoby));
}

}  // namespace trelvin
