// Sick pay and benefits of the month: the four sick periods of the pay record
// turned into the employer's sick pay, the benefit of code 311 and the other
// benefits paid on behalf of social insurance.
#include "common/zmiene.h"
#include "payroll/wyliczenie.h"
#include "payroll/wyniki_placy.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/rekord_placy.h"

namespace trelvin {
namespace {

// Who pays a period, by its absence code.
enum class Klasa {
  kPracodawca,  // A: sick pay of the employer, part of the gross pay
  kKod311,      // B: the benefit of code 311 (and 121)
  kZUS,         // C: any other benefit paid on behalf of social insurance
};

// A numeric item of the sick periods: nothing or an empty text is 0, a text
// that holds no number fails with error 13.
double Liczba(const platform::Variant& pole) {
  if (pole.Kind() == platform::VariantKind::kText && pole.Text().empty())
    return 0;
  return pole.Number();
}

// Code 121 is a benefit of the same kind as 311 in every period, not only in
// the first one.
Klasa KlasaKodu(const platform::Variant& kod) {
  const double numer = platform::Val(kod.Text());
  if (numer == 331 || numer == 333)
    return Klasa::kPracodawca;
  if (numer == 311 || numer == 121)
    return Klasa::kKod311;
  return Klasa::kZUS;
}

void DodajOkres(Wyliczenie& w, const OkresChoroby<const platform::Variant>& okres) {
  const int n = platform::CInt(Liczba(okres.dni));
  double srednia = Liczba(okres.srednia);
  if (srednia == 0)
    srednia = w.wyniki.StawkaDziennaChorobowa;
  const double kwota = KwotaOkresuChoroby(srednia, platform::Val(okres.procent.Text()), n);
  // A payer not authorised to pay benefits counts their days but pays none:
  // the social-insurance office pays them.
  const double kwotaZasilku = w.dane.platnikWyplacaZasilki ? kwota : 0;
  switch (KlasaKodu(okres.kod)) {
    case Klasa::kPracodawca:
      w.SumaChorobowego += kwota;
      break;
    case Klasa::kKod311:
      w.SumaMacierzynskiego += kwotaZasilku;
      w.DniKlasyB += n;
      break;
    case Klasa::kZUS:
      w.SumaZasilkowZUS += kwotaZasilku;
      w.DniKlasyC += n;
      break;
  }
}

}  // namespace

// The card takes its copies of the sick periods from the pay record, which no
// stage changes, so only the default daily base is left to set here.
void KopiujChorobowe(Wyliczenie& w) {
  w.sekcja = 9;
  w.wyniki.StawkaDziennaChorobowa = Liczba(w.placa.SredniaChorobowa);
}

// Every period is computed again from its base, percent and days; the amounts
// the sick-leave window stored are not used.
void WyliczChorobowe(Wyliczenie& w) {
  w.sekcja = 9;
  w.SumaChorobowego = 0;
  w.SumaMacierzynskiego = 0;
  w.SumaZasilkowZUS = 0;
  w.DniKlasyB = 0;
  w.DniKlasyC = 0;
  w.wyniki.Chorobowe = 0;
  w.wyniki.ChoroboweZUS = 0;
  w.wyniki.ZasilekMacierzynski = 0;
  w.wyniki.DniZasilkuMacierzynskiego = 0;
  w.wyniki.DniZasilkuZUS = 0;

  const RekordPlacy& placa = w.placa;
  const auto okresy = OkresyChoroby(placa);
  double dniRazem = 0;
  for (const auto& okres : okresy)
    dniRazem += Liczba(okres.dni);
  if (dniRazem <= 0)
    return;
  for (const auto& okres : okresy)
    if (Liczba(okres.dni) > 0)
      DodajOkres(w, okres);

  w.wyniki.Chorobowe = ZaokraglijDoGroszy(w.SumaChorobowego);
  w.wyniki.ChoroboweZUS = ZaokraglijDoGroszy(w.SumaZasilkowZUS);
  w.wyniki.ZasilekMacierzynski = ZaokraglijDoGroszy(w.SumaMacierzynskiego);
  w.wyniki.DniZasilkuMacierzynskiego = w.DniKlasyB;
  w.wyniki.DniZasilkuZUS = w.DniKlasyC;
}

}  // namespace trelvin
