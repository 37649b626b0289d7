// Social-insurance contributions of the month: the contribution base, the
// employee's pension, disability and sickness contributions, the employer's
// disability and accident contributions, and the yearly ceiling of the pension
// and disability base.
#include "common/zmiene.h"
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

// The pension and disability base: the part of this month's gross pay still
// below the yearly ceiling when the month crosses it, else the whole base.
double PodstawaDoPulapu(const Wyliczenie& w, double bruttoPrzedMiesiacem) {
  double podPulapem = 0;
  if (w.BruttoOdPoczatkuRoku > w.stawki.KwotaGRE &&
      w.wyniki.Brutto + bruttoPrzedMiesiacem > w.stawki.KwotaGRE &&
      bruttoPrzedMiesiacem < w.stawki.KwotaGRE)
    podPulapem = w.stawki.KwotaGRE - bruttoPrzedMiesiacem;
  if (podPulapem > 0)
    return ZaokraglijDoGroszy(BezResztyBinarnej(podPulapem));
  return w.wyniki.PodstawaZUS;
}

double Skladka(bool nalezna, double stawka, double podstawa) {
  return nalezna ? ZaokraglijDoGroszyWGore(BezResztyBinarnej(stawka * podstawa)) : 0;
}

}  // namespace

void WyliczSkladkiZUS(Wyliczenie& w) {
  w.sekcja = 11;
  w.wyniki.PodstawaZUS = ZaokraglijDoGroszy(BezResztyBinarnej(SumaPodlegajacaSkladkom(w)));
  if (w.placa.Rentowa == 0 && w.placa.Emerytalna == 0 && w.placa.Chorobowa == 0)
    w.wyniki.PodstawaZUS = 0;

  const double bruttoPrzedMiesiacem = w.placa.BruttoOd01.Number();
  w.BruttoOdPoczatkuRoku =
      ZaokraglijDoGroszy(BezResztyBinarnej(w.wyniki.Brutto + bruttoPrzedMiesiacem));
  w.PodstawaEmerytalnoRentowa = PodstawaDoPulapu(w, bruttoPrzedMiesiacem);

  w.wyniki.SkladkaRentowa =
      Skladka(w.placa.Rentowa == 1, w.stawki.StawkaRentowa, w.PodstawaEmerytalnoRentowa);
  w.wyniki.SklRentZP =
      Skladka(w.placa.Rentowa == 1, w.stawki.StawkaRentowaPracodawcy, w.PodstawaEmerytalnoRentowa);
  w.wyniki.SkladkaEmerytalna =
      Skladka(w.placa.Emerytalna == 1, w.stawki.StawkaEmerytalna, w.PodstawaEmerytalnoRentowa);
  w.wyniki.SkladkaChorobowa =
      Skladka(w.placa.Chorobowa == 1, w.stawki.StawkaChorobowa, w.wyniki.PodstawaZUS);
  w.wyniki.SkladkaWypadkowa =
      Skladka(w.placa.Wypadkowa == 1, w.stawki.StawkaWypadkowa, w.wyniki.PodstawaZUS);

  // A year that starts the month at the ceiling or above it owes no pension or
  // disability contribution; a rates record without a ceiling sets no limit.
  if (w.stawki.KwotaGRE > 0 && bruttoPrzedMiesiacem >= w.stawki.KwotaGRE) {
    w.wyniki.SkladkaEmerytalna = 0;
    w.wyniki.SkladkaRentowa = 0;
    w.wyniki.SklRentZP = 0;
  }

  w.sekcja = 12;
  w.SkladkiPracownika = BezResztyBinarnej(w.wyniki.SkladkaEmerytalna + w.wyniki.SkladkaRentowa +
                                          w.wyniki.SkladkaChorobowa);
}

}  // namespace trelvin
