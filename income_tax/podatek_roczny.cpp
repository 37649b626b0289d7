// The annual tax of the PIT-40 return.
#include "income_tax/podatek_roczny.h"

#include <algorithm>

#include "common/zmiene.h"
#include "payroll/granica_progu.h"
#include "platform/numbers.h"
#include "records/rekord_stawek.h"

namespace trelvin {

// Each band's rate applies only to the part of the base inside that band, so the amount does not
// jump at a threshold. With rates of 20, 30 and 40, p1 = 1000 and p2 = 2000, a base of 2500 gives
// 200 + 300 + 200 = 700.
double KwotaWedlugSkali(double podstawa, const SkalaRoku& skala) {
  const double r1 = platform::Val(skala.stawka1) / 100;
  const double r2 = platform::Val(skala.stawka2) / 100;
  const double r3 = platform::Val(skala.stawka3) / 100;
  const double p1 = platform::Val(skala.progI);
  const double p2 = GornaGranica(skala.progII);
  double kwota = podstawa * r1;
  if (podstawa > p2)
    kwota = p1 * r1 + (p2 - p1) * r2 + (podstawa - p2) * r3;
  else if (podstawa > p1)
    kwota = p1 * r1 + (podstawa - p1) * r2;
  return BezResztyBinarnej(kwota);
}

PodatekRoczny LiczPodatekRoczny(const WierszPierwszy& wiersz1, const RekordPit11& r,
                                const SkalaRoku& skala) {
  const auto k = [](const platform::Variant& pozycja) { return LiczbaPola(pozycja); };
  PodatekRoczny p;
  // Costs above the revenue make this row's income 0, not a loss that would lower the other rows'
  // income; razemKoszty still takes the costs in full.
  p.dochodWiersza1 = std::max(0.0, wiersz1.przychod - wiersz1.koszty);
  p.grupa = k(r.RMII[2]) + k(r.RMII[4]) + k(r.RMII[5]) + k(r.RMII[6]) + k(r.RMII[8]);
  p.grupaKoszty = k(r.KUII[1]) + k(r.KUII[2]) + k(r.KUII[3]);
  p.grupaZaliczki = k(r.ZaliczkaII[2]) + k(r.ZaliczkaII[4]) + k(r.ZaliczkaII[5]) +
                    k(r.ZaliczkaII[6]) + k(r.ZaliczkaII[8]);

  p.razemPrzychod = wiersz1.przychod;
  for (const auto& przychod : r.RMII)
    p.razemPrzychod += k(przychod);
  p.razemKoszty = wiersz1.koszty;
  for (const auto& koszty : r.KUII)
    p.razemKoszty += k(koszty);
  // Rows 0 and 1 bear no costs, rows 3 and 7 each have their own, and the rows of the group share
  // theirs, so each of the rows 0 to 8 enters once.
  p.razemDochod = p.dochodWiersza1 + k(r.RMII[0]) + k(r.RMII[1]) + (k(r.RMII[3]) - k(r.KUII[0])) +
                  (k(r.RMII[7]) - k(r.KUII[4])) + (p.grupa - p.grupaKoszty);
  p.razemZaliczki = wiersz1.zaliczki + k(r.ZaliczkaII[0]) + k(r.ZaliczkaII[1]) +
                    k(r.ZaliczkaII[3]) + k(r.ZaliczkaII[7]) + p.grupaZaliczki;

  p.skladkiSpoleczne = k(r.SumaSkladkiZUS) + k(r.SklZUST);
  p.skladkaZdrowotna = SumaNFZRekordu(r) + k(r.NFZT);
  p.podstawa = Zlote(BezResztyBinarnej(p.razemDochod - p.skladkiSpoleczne));
  p.kwotaSkali = KwotaWedlugSkali(p.podstawa, skala);
  // A relief above the scale amount leaves no tax: the form takes no amount
  // below 0, so the health contribution deducted from it is 0 as well.
  p.podatek =
      std::max(0.0, BezResztyBinarnej(Grosze(p.kwotaSkali) - 12 * skala.kwotaUlgiMiesiecznej));
  // The deduction is the smaller of the two, which keeps the tax due from going below 0: a tax of
  // 300 against a contribution of 350 deducts 300.
  p.zdrowotnaOdliczona = p.podatek > p.skladkaZdrowotna ? p.skladkaZdrowotna : p.podatek;
  p.podatekNalezny = Zlote(BezResztyBinarnej(p.podatek - p.zdrowotnaOdliczona));
  // Only one of the two results is set here; equal amounts take the second branch and give an
  // overpayment of 0.
  if (p.podatekNalezny > p.razemZaliczki)
    p.doZaplaty = p.podatekNalezny - p.razemZaliczki;
  else
    p.nadplata = BezResztyBinarnej(p.razemZaliczki - p.podatekNalezny);
  return p;
}

}  // namespace trelvin
