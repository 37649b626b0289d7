// A tax rate as an additional-list line or the year's rates hold it, as a
// fraction: functions of values, which the wage calculation uses; the list
// file's reading and writing are in rekord_listy_dodatkowej.cpp.
#include "records/rekord_listy_dodatkowej.h"

#include "platform/numbers.h"

namespace trelvin {

double UlamekStawki(double stawka) {
  return stawka > 1 ? stawka / 100 : stawka;
}

double PierwszaStawkaPodatku(const WartosciStawek& stawki) {
  return UlamekStawki(platform::Val(stawki.Stawka1));
}

}  // namespace trelvin
