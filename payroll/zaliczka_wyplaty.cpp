// The tax advance of one payment by the scale of the year, on the year's income.
#include "payroll/zaliczka_wyplaty.h"

#include <algorithm>

#include "common/zmiene.h"
#include "payroll/granica_progu.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// The tax of a base `podstawa` of which the part `nadwyzka` lies above a limit:
// that part at the rate above it, the rest at the rate below; the whole base at
// the rate above when it lies above the limit whole.
PodatekWedlugSkali PodzialNaGranicy(double podstawa, double nadwyzka, double ponizej,
                                    double powyzej) {
  if (nadwyzka < podstawa)
    return {ponizej * (podstawa - nadwyzka) + powyzej * nadwyzka, powyzej};
  return {powyzej * podstawa, powyzej};
}

}  // namespace

ProgPodatku SkalaPodatkuRoku(const WartosciStawek& stawki) {
  return {platform::Val(stawki.ProgI), platform::Val(stawki.Stawka1) / 100,
          platform::Val(stawki.Stawka2) / 100, GornaGranica(stawki.ProgII),
          platform::Val(stawki.Stawka3) / 100};
}

PodatekWedlugSkali PodatekWedlugProgow(const ProgPodatku& skala, double dochodZWyplata,
                                       double podstawa) {
  if (skala.prog <= 0 || dochodZWyplata <= skala.prog)
    return {BezResztyBinarnej(skala.stawka1 * podstawa), skala.stawka1};
  PodatekWedlugSkali podatek =
      dochodZWyplata > skala.prog2
          ? PodzialNaGranicy(podstawa, dochodZWyplata - skala.prog2, skala.stawka2, skala.stawka3)
          : PodzialNaGranicy(podstawa, dochodZWyplata - skala.prog, skala.stawka1, skala.stawka2);
  podatek.kwota = BezResztyBinarnej(podatek.kwota);
  return podatek;
}

DochodRoku DochodRokuWedlugKarty(double brutto, double stawkaSkladek, double kosztyMiesiaca,
                                 double miesiecy) {
  DochodRoku d;
  d.koszty = ZaokraglijDoGroszy(BezResztyBinarnej(kosztyMiesiaca * miesiecy));
  d.skladki = ZaokraglijDoGroszy(BezResztyBinarnej(stawkaSkladek * brutto));
  d.dochod = BezResztyBinarnej(brutto - d.skladki - d.koszty);
  return d;
}

double DochodPrzedWyplata(double placaRoku, double stawkaSkladek, double kosztyMiesiaca,
                          int miesiecy, double kosztyWziete) {
  return BezResztyBinarnej(
      DochodRokuWedlugKarty(placaRoku, stawkaSkladek, kosztyMiesiaca, miesiecy).dochod +
      kosztyWziete);
}

int MiesiaceZatrudnieniaWRoku(const std::string& dataZatrudnienia, const std::string& dataListy) {
  const auto miesiac = [](const std::string& data) {
    return static_cast<int>(platform::Val(platform::Mid(data, 4, 2)));
  };
  const auto rok = [](const std::string& data) { return platform::Mid(data, 7, 4); };
  const int miesiacListy = miesiac(dataListy);
  const bool czytelna = platform::Len(dataZatrudnienia) == 10 &&
                        platform::Mid(dataZatrudnienia, 3, 1) == "-" &&
                        platform::Mid(dataZatrudnienia, 6, 1) == "-" &&
                        miesiac(dataZatrudnienia) >= 1 && miesiac(dataZatrudnienia) <= 12;
  if (!czytelna || rok(dataZatrudnienia) != rok(dataListy))
    return miesiacListy;
  return std::max(0, miesiacListy - miesiac(dataZatrudnienia) + 1);
}

}  // namespace trelvin
