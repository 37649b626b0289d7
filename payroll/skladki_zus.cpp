// Social-insurance contributions of the month: the contribution base, the
// employee's pension, disability and sickness contributions, the employer's
// disability and accident contributions, and the yearly ceiling of the pension
// and disability base.
#include "common/zmiene.h"
#include "payroll/przelaczniki_skladek.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/wyliczenie.h"
#include "payroll/wyniki_placy.h"
#include "platform/numbers.h"

namespace trelvin {

namespace {

// The month's pay that carries contributions: every component but sick pay and
// benefits, with the seniority, rural and housing allowances reduced for all
// absence days.
double SumaPodlegajacaSkladkom(const Wyliczenie& w) {
  return w.wyniki.ZasadniczaMiesiaca + w.wyniki.FunkcyjnyMiesiaca + w.StazowyPomniejszony +
         w.wyniki.PremiaMiesiaca + w.wyniki.SpecjalnyMiesiaca + w.wyniki.InnyMiesiaca +
         w.wyniki.MotywacyjnyMiesiaca + w.wyniki.SpecjalistycznyMiesiaca +
         w.wyniki.WychowawczyMiesiaca + w.wyniki.TrudnosciowyMiesiaca + w.wyniki.NocnyMiesiaca +
         w.wyniki.WyrownaniaMiesiaca + w.wyniki.SzkodliwyMiesiaca + w.WiejskiPomniejszony +
         w.MieszkaniowyPomniejszony + w.wyniki.EkwiwalentMiesiaca + w.wyniki.Urlopowe;
}

// The pension and disability base under the yearly ceiling, by the rule every
// payment of the year is charged by (PodstawaPodPulapem): the room left below
// the ceiling when the month's contribution base crosses it, none once the
// bases of the year before the month have reached it, else the whole
// contribution base. Sick pay bears no contributions, so it neither crosses the
// ceiling nor fills it.
double PodstawaDoPulapu(const Wyliczenie& w, double podstawyPrzedMiesiacem) {
  return PodstawaPodPulapem(w.stawki.KwotaGRE, podstawyPrzedMiesiacem, w.wyniki.PodstawaZUS)
      .value_or(w.wyniki.PodstawaZUS);
}

double Skladka(bool nalezna, double stawka, double podstawa) {
  return nalezna ? ZaokraglijDoGroszyWGore(BezResztyBinarnej(stawka * podstawa)) : 0;
}

}  // namespace

void WyliczSkladkiZUS(Wyliczenie& w) {
  w.sekcja = 11;
  w.wyniki.PodstawaZUS = ZaokraglijDoGroszy(BezResztyBinarnej(SumaPodlegajacaSkladkom(w)));
  // No social contribution by the switches (SkladkiZPrzelacznikow): no base.
  if (!SkladkiZPrzelacznikow(PrzelacznikiPlacy(w.placa)).Spoleczne())
    w.wyniki.PodstawaZUS = 0;
  WyliczSkladkiOdPodstawy(w);
}

void WyliczSkladkiOdPodstawy(Wyliczenie& w) {
  // Field 130 adds up the bases of the earlier months, which the ceiling
  // counts; the income of the year counts their taxable pay, which is more by
  // what the stored months paid beyond those bases. The year is the payer's:
  // what the person's other lists paid before this month counts too, as it
  // does for the ceiling and for every line.
  const double podstawyPrzedMiesiacem = w.placa.BruttoOd01.Number();
  w.BruttoOdPoczatkuRoku = ZaokraglijDoGroszy(
      BezResztyBinarnej(w.wyniki.Brutto + podstawyPrzedMiesiacem + w.dane.podstawyInnychList +
                        w.dane.placaRokuPonadPodstawami));
  w.PodstawaEmerytalnoRentowa =
      PodstawaDoPulapu(w, podstawyPrzedMiesiacem + w.dane.podstawyInnychList);

  // Each contribution the switches charge, by the rule every line of an
  // additional list and the settlement file take too.
  const SkladkiNaliczane naliczane = SkladkiZPrzelacznikow(PrzelacznikiPlacy(w.placa));
  w.wyniki.SkladkaRentowa =
      Skladka(naliczane.rentowa, w.stawki.StawkaRentowa, w.PodstawaEmerytalnoRentowa);
  w.wyniki.SklRentZP =
      Skladka(naliczane.rentowa, w.stawki.StawkaRentowaPracodawcy, w.PodstawaEmerytalnoRentowa);
  w.wyniki.SkladkaEmerytalna =
      Skladka(naliczane.emerytalna, w.stawki.StawkaEmerytalna, w.PodstawaEmerytalnoRentowa);
  w.wyniki.SkladkaChorobowa =
      Skladka(naliczane.chorobowa, w.stawki.StawkaChorobowa, w.wyniki.PodstawaZUS);
  w.wyniki.SkladkaWypadkowa =
      Skladka(naliczane.wypadkowa, w.stawki.StawkaWypadkowa, w.wyniki.PodstawaZUS);

  w.sekcja = 12;
  w.SkladkiPracownika = BezResztyBinarnej(w.wyniki.SkladkaEmerytalna + w.wyniki.SkladkaRentowa +
                                          w.wyniki.SkladkaChorobowa);
}

}  // namespace trelvin
