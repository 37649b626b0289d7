// A tax rate as an additional-list line or the year's rates hold it, as a
// fraction, and the month's bases an additional-payments line comes after:
// functions of values, which the wage calculation uses; the list file's
// reading and writing are in rekord_listy_dodatkowej.cpp.
#include "records/rekord_listy_dodatkowej.h"

#include <optional>

#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/rekord_stawek.h"

namespace trelvin {

double UlamekStawki(double stawka) {
  return stawka > 1 ? stawka / 100 : stawka;
}

double PierwszaStawkaPodatku(const WartosciStawek& stawki) {
  return UlamekStawki(platform::Val(stawki.Stawka1));
}

std::optional<double> PodstawyMiesiacaPrzedLinia(const RekordListyDodatkowej& linia) {
  return LiczbaPolaZapisanego(linia.Stawka1);
}

void UstawPodstawyMiesiacaPrzedLinia(RekordListyDodatkowej& linia, double podstawy) {
  linia.Stawka1 = podstawy;
}

}  // namespace trelvin
