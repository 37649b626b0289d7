// A tax rate as an additional-list line or the year's rates hold it, as a
// fraction, the month's bases and the year's income an additional-payments line
// comes after and the month's costs and relief it took:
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

std::optional<double> DochodPrzedLinia(const RekordListyDodatkowej& linia) {
  return LiczbaPolaZapisanego(linia.Stawka4);
}

void UstawDochodPrzedLinia(RekordListyDodatkowej& linia, double dochod) {
  linia.Stawka4 = dochod;
}

KosztyIUlga KosztyIUlgaLinii(const RekordListyDodatkowej& linia) {
  return {LiczbaPolaZapisanego(linia.Stawka2).value_or(0),
          LiczbaPolaZapisanego(linia.Stawka3).value_or(0)};
}

void UstawKosztyIUlgeLinii(RekordListyDodatkowej& linia, const KosztyIUlga& wziete) {
  const auto pozycja = [](double kwota) {
    return kwota != 0 ? platform::Variant(kwota) : platform::Variant();
  };
  linia.Stawka2 = pozycja(wziete.koszty);
  linia.Stawka3 = pozycja(wziete.ulga);
}

}  // namespace trelvin
