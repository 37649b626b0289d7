// The one rule of a month paid and of the costs it bears.
#include "records/wyplata_miesiaca.h"

#include <algorithm>

#include "common/zmiene.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {

WyplataMiesiaca WyplataKarty(const RekordKarty& karta) {
  return {.placa = karta.Brutto,
          .zasilki = BezResztyBinarnej(karta.ZasilekMacierzynski + karta.ChoroboweZUS),
          .podatekOdZasilkow = karta.PodatekOdZasilkow};
}

double UlgaWykorzystana(double kwotaUlgi, double zastosowana, double niewykorzystana,
                        bool zZasilkami) {
  // Of a relief of 300 with 100 in field 173, a month without benefits used 300 - 100 = 200; with
  // benefits, and 200 applied to the pay, it used 200 + 100 = 300.
  if (zZasilkami)
    return Grosze(zastosowana + niewykorzystana);
  return std::max(0.0, Grosze(kwotaUlgi - niewykorzystana));
}

double UlgaWykorzystanaKarty(const RekordKarty& karta) {
  return UlgaWykorzystana(karta.KwotaUlgi, karta.UlgaZastosowana, karta.UlgaNiewykorzystana,
                          ZZasilkami(WyplataKarty(karta)));
}

double UlgaPozostawionaPoKarcie(double ulgaMiesiaca, double wykorzystana) {
  return std::max(0.0, Grosze(ulgaMiesiaca - wykorzystana));
}

bool KartaPodatnika(const RekordKarty& karta) {
  return karta.Status != 2 && platform::Left(karta.KodUbezpieczenia, 2) != "05";
}

bool ZWynagrodzeniem(const WyplataMiesiaca& wyplata) {
  return wyplata.placa > 0 || wyplata.zLinii;
}

bool ZZasilkami(const WyplataMiesiaca& wyplata) {
  return wyplata.zasilki > 0;
}

double PodatekZasilkow(const WyplataMiesiaca& wyplata) {
  return ZZasilkami(wyplata) ? wyplata.podatekOdZasilkow : 0;
}

void DodajLinie(WyplataMiesiaca& wyplata, const RekordPlacy* placa) {
  // Both flags are only raised here, so the order of the lines does not matter. Without a pay
  // record the line still counts as paid, but leaves kosztyUlamkiem as it was.
  wyplata.zLinii = true;
  if (placa && KosztyUlamkiem(*placa))
    wyplata.kosztyUlamkiem = true;
}

double KosztyWyplaty(const WyplataMiesiaca& wyplata, double kosztyKarty, double kosztyLinii) {
  // With card costs of 250 and line costs of 100, a month with card pay bears 250, or 350 where
  // the costs are fractions; paid by a line alone it bears 100.
  if (wyplata.placa > 0)
    return wyplata.kosztyUlamkiem ? BezResztyBinarnej(kosztyKarty + kosztyLinii) : kosztyKarty;
  return ZWynagrodzeniem(wyplata) ? kosztyLinii : 0;
}

bool KosztyUlamkiem(const RekordPlacy& placa) {
  return placa.KosztyUzyskania > 0 && placa.KosztyUzyskania < 1;
}

KosztyIUlga KosztyIUlgaZDochodu(KosztyIUlga wziete, const RekordPlacy* placa, double dochod) {
  // The 0 passed for the increased costs has no effect, as KosztyPlacy returns from its fraction
  // branch first.
  if (placa && KosztyUlamkiem(*placa))
    wziete.koszty = KosztyPlacy(*placa, 0, dochod);
  return wziete;
}

double KosztyPlacy(const RekordPlacy& placa, double kosztyZwiekszone,
                   double zasadniczaPoSkladkach) {
  // Tested before the commuter rule, so a commuter's fraction stays a fraction: .2 of 1000 gives
  // 200.
  if (KosztyUlamkiem(placa))
    return ZaokraglijDoGroszy(BezResztyBinarnej(zasadniczaPoSkladkach * placa.KosztyUzyskania));
  // Costs set to 0 stay 0 for a commuter too.
  if (platform::Val(placa.Dojezdzajacy.Text()) > 0 && placa.KosztyUzyskania > 0)
    return kosztyZwiekszone;
  return placa.KosztyUzyskania;
}

}  // namespace trelvin
