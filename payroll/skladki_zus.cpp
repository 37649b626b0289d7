// Social-insurance contributions of the month: the contribution base, the
// employee's pension, disability and sickness contributions, the employer's
// disability and accident contributions, and the yearly ceiling of the pension
// and disability base.
#include "common/global_state.h"
#include "common/zmiene.h"
#include "payroll/wage_results.h"
#include "payroll/wyliczenie.h"
#include "platform/numbers.h"

namespace trelvin {

namespace {

// The month's pay that carries contributions: every component but sick pay and
// benefits, with the seniority, rural and housing allowances reduced for all
// absence days.
double SumaPodlegajacaSkladkom(const Wyliczenie& w) {
  return ZasadniczaMiesiaca + FunkcyjnyMiesiaca + w.StazowyPomniejszony + PremiaMiesiaca +
         SpecjalnyMiesiaca + InnyMiesiaca + MotywacyjnyMiesiaca + SpecjalistycznyMiesiaca +
         WychowawczyMiesiaca + TrudnosciowyMiesiaca + NocnyMiesiaca + WyrownaniaMiesiaca +
         SzkodliwyMiesiaca + w.WiejskiPomniejszony + w.MieszkaniowyPomniejszony +
         EkwiwalentMiesiaca + Urlopowe;
}

// The pension and disability base: the part of this month's gross pay still
// below the yearly ceiling when the month crosses it, else the whole base.
double PodstawaDoPulapu(const Wyliczenie& w, double bruttoPrzedMiesiacem) {
  double podPulapem = 0;
  if (w.BruttoOdPoczatkuRoku > KwotaGRE && Brutto + bruttoPrzedMiesiacem > KwotaGRE &&
      bruttoPrzedMiesiacem < KwotaGRE)
    podPulapem = KwotaGRE - bruttoPrzedMiesiacem;
  if (podPulapem > 0)
    return ZaokraglijDoGroszy(BezResztyBinarnej(podPulapem));
  return PodstawaZUS;
}

double Skladka(bool nalezna, double stawka, double podstawa) {
  return nalezna ? ZaokraglijDoGroszyWGore(BezResztyBinarnej(stawka * podstawa)) : 0;
}

}  // namespace

void WyliczSkladkiZUS(Wyliczenie& w) {
  w.sekcja = 11;
  PodstawaZUS = ZaokraglijDoGroszy(BezResztyBinarnej(SumaPodlegajacaSkladkom(w)));
  if (FlagaRentowa == 0 && FlagaEmerytalna == 0 && FlagaChorobowa == 0)
    PodstawaZUS = 0;

  const double bruttoPrzedMiesiacem = PlacaWyliczenia.BruttoOd01.Number();
  w.BruttoOdPoczatkuRoku = ZaokraglijDoGroszy(BezResztyBinarnej(Brutto + bruttoPrzedMiesiacem));
  w.PodstawaEmerytalnoRentowa = PodstawaDoPulapu(w, bruttoPrzedMiesiacem);

  SkladkaRentowa = Skladka(FlagaRentowa == 1, StawkaRentowa, w.PodstawaEmerytalnoRentowa);
  SklRentZP = Skladka(FlagaRentowa == 1, StawkaRentowaPracodawcy, w.PodstawaEmerytalnoRentowa);
  SkladkaEmerytalna = Skladka(FlagaEmerytalna == 1, StawkaEmerytalna, w.PodstawaEmerytalnoRentowa);
  SkladkaChorobowa = Skladka(FlagaChorobowa == 1, StawkaChorobowa, PodstawaZUS);
  SkladkaWypadkowa = Skladka(FlagaWypadkowa == 1, StawkaWypadkowa, PodstawaZUS);

  // A year that starts the month at the ceiling or above it owes no pension or
  // disability contribution; a rates record without a ceiling sets no limit.
  if (KwotaGRE > 0 && bruttoPrzedMiesiacem >= KwotaGRE) {
    SkladkaEmerytalna = 0;
    SkladkaRentowa = 0;
    SklRentZP = 0;
  }

  w.sekcja = 12;
  w.SkladkiPracownika = BezResztyBinarnej(SkladkaEmerytalna + SkladkaRentowa + SkladkaChorobowa);
}

}  // namespace trelvin
