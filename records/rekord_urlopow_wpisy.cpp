// The readings of a holiday sheet's day entry and month that the holiday pay
// needs: functions of the record's values, which the wage calculation uses; the
// file's reading and writing are in rekord_urlopow.cpp.
#include "records/rekord_urlopow.h"

#include <string>

#include "common/zmiene.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {

bool JestUrlopem(const platform::Variant& wpis) {
  const std::string pierwszy = platform::Left(wpis.Text(), 1);
  return pierwszy == "U" || pierwszy == "u";
}

double GodzinyUrlopu(const std::string& wpis) {
  return platform::Val(platform::Right(wpis, 1));
}

double StawkaUrlopowa(const MiesiacUrlopow& miesiac) {
  return platform::Val(PrzecinekNaKropke(miesiac.UrlopowaStawka.Text()));
}

}  // namespace trelvin
