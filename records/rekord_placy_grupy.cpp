// The views of the pay record's repeated field groups (the sick-leave periods,
// the unpaid breaks, the runs of items) and their clearing: functions of the
// record's values, which the wage calculation uses; the file's reading and
// writing are in rekord_placy.cpp.
#include "records/rekord_placy.h"

#include <type_traits>

#include "common/zmiene.h"

namespace trelvin {
namespace {

// One body serves the changeable and the read-only record: Rekord is deduced as RekordPlacy or
// const RekordPlacy, and the double parentheses in decltype make the field's type follow that
// constness. Without them Pole would lose the const and the read-only view would not compile.
template <class Rekord>
auto OkresyChorobyRekordu(Rekord& r) {
  using Pole = std::remove_reference_t<decltype((r.SredniaCH1))>;
  // The initialisers go by position into base, days, first day, last day, code, percent and sick
  // pay. The fields share one type, so two swapped here would still compile.
  return std::array<OkresChoroby<Pole>, 4>{{
      {r.SredniaCH1, r.Liczbadni1, r.OkresOd1, r.OkresDo1, r.KodPrzerwy1, r.Ch1Pr, r.KwotaCh1},
      {r.SredniaCH2, r.Liczbadni2, r.OkresOd2, r.OkresDo2, r.KodPrzerwy2, r.Ch2Pr, r.KwotaCh2},
      {r.SredniaCH3, r.Liczbadni3, r.OkresOd3, r.OkresDo3, r.KodPrzerwy3, r.Ch3Pr, r.KwotaCh3},
      {r.SredniaCH4, r.Liczbadni4, r.OkresOd4, r.OkresDo4, r.KodPrzerwy4, r.Ch4Pr, r.KwotaCh4},
  }};
}

template <class Rekord>
auto PrzerwyBezplatneRekordu(Rekord& r) {
  using Pole = std::remove_reference_t<decltype((r.BZP1dni))>;
  return std::array<PrzerwaBezplatna<Pole>, 3>{{
      {r.BZP1dni, r.BZP1Od, r.BZP1Do, r.BZP1Kod},
      {r.BZP2dni, r.BZP2Od, r.BZP2Do, r.BZP2Kod},
      {r.BZP3dni, r.BZP3Od, r.BZP3Do, r.BZP3Kod},
  }};
}

}  // namespace

double StawkaDniaChoroby(double srednia, double procent) {
  // With a base of 131.33 at 80 percent the rate is 105.064, rounded to 105.06.
  double stawka = srednia * procent / 100;
  return ZaokraglijDoGroszyWGore(stawka);
}

double KwotaOkresuChoroby(double srednia, double procent, double dni) {
  // Fourteen days at that rate give 1470.84; multiplying the unrounded 105.064 would give 1470.90,
  // so the rate has to be rounded before it meets the days.
  double kwota = StawkaDniaChoroby(srednia, procent) * dni;
  return ZaokraglijDoGroszy(kwota);
}

std::array<OkresChoroby<platform::Variant>, 4> OkresyChoroby(RekordPlacy& rekord) {
  return OkresyChorobyRekordu(rekord);
}

std::array<OkresChoroby<const platform::Variant>, 4> OkresyChoroby(const RekordPlacy& rekord) {
  return OkresyChorobyRekordu(rekord);
}

std::array<PrzerwaBezplatna<platform::Variant>, 3> PrzerwyBezplatne(RekordPlacy& rekord) {
  return PrzerwyBezplatneRekordu(rekord);
}

std::array<PrzerwaBezplatna<const platform::Variant>, 3> PrzerwyBezplatne(
    const RekordPlacy& rekord) {
  return PrzerwyBezplatneRekordu(rekord);
}

void WyczyscOkres(const OkresChoroby<platform::Variant>& okres, const char* procent) {
  // The view is const but its members are references, so these assignments change the record
  // itself.
  okres.srednia = 0;
  okres.dni = 0;
  okres.od = "";
  okres.doDnia = "";
  okres.kod = "";
  okres.procent = procent;
  okres.kwota = 0;
}

void WyczyscOkres(const PrzerwaBezplatna<platform::Variant>& przerwa) {
  przerwa.dni = 0;
  przerwa.od = "";
  przerwa.doDnia = "";
  przerwa.kod = "";
}

std::array<platform::Variant*, 12> Pola116do127(RekordPlacy& r) {
  // The pointers lead into the caller's record and hold as long as it lives; a copy of the record
  // needs its own call.
  return {&r.Pole116, &r.Pole117, &r.Pole118, &r.Pole119, &r.Pole120, &r.Pole121,
          &r.Pole122, &r.Pole123, &r.Pole124, &r.Pole125, &r.Pole126, &r.Pole127};
}

std::array<platform::Variant*, 12> Pola134do145(RekordPlacy& r) {
  return {&r.Pole134, &r.Pole135, &r.Pole136, &r.Pole137, &r.Pole138, &r.Pole139,
          &r.Pole140, &r.Pole141, &r.Pole142, &r.Pole143, &r.Pole144, &r.Pole145};
}

}  // namespace trelvin
