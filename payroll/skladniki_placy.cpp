// Seniority, pay components and gross pay of the month: the components of the
// pay record scaled by the working time, reduced for the days not worked and
// added up into the gross pay.
#include <algorithm>
#include <string>

#include "common/godziny_pracy.h"
#include "common/zmiene.h"
#include "pay_settings/staz.h"
#include "payroll/wyliczenie.h"
#include "payroll/wyniki_placy.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// A date "dd-mm-rrrr" of the pay record taken apart as the calculation
// compares it: the day as a number, the month and the year as texts.
struct DataWRekordzie {
  double dzien = 0;
  std::string miesiac;
  std::string rok;
};

DataWRekordzie RozbierzDate(const std::string& data) {
  return {platform::Val(platform::Mid(data, 1, 2)), platform::Mid(data, 4, 2),
          platform::Right(data, 4)};
}

bool WMiesiacuListy(const DataWRekordzie& data, const Wyliczenie& w) {
  return data.rok == platform::Right(w.dane.dataListy, 4) && data.miesiac == w.MiesiacListy &&
         data.dzien >= 1;
}

// The seniority switch of the pay record: empty or 0 computes the allowance,
// anything else ("1") keeps the amount the record holds.
bool StazWyliczany(const platform::Variant& bezDodatku) {
  return platform::Val(bezDodatku.Text()) == 0;
}

bool PoleWolne(const platform::Variant& pole) {
  return pole.Text().empty();
}

// X less 1/30 for each day not worked and less its hourly part for each
// working hour outside the employment: a component reduced for the absence.
double Pomniejsz(double kwota, const Wyliczenie& w) {
  return kwota * (1 - std::min(1.0, w.DniNieprzepracowane / 30.0 + w.CzescPozaZatrudnieniem));
}

double ZaokraglonePomniejszone(double kwota, const Wyliczenie& w) {
  return ZaokraglijDoGroszy(Pomniejsz(kwota, w));
}

// A component below 1 is a fraction of the base pay for the working time.
double KwotaSkladnika(double skladnik, const Wyliczenie& w) {
  return skladnik < 1 ? skladnik * w.ZasadniczaEtatu : skladnik;
}

// Steps 3 to 8: the days not worked at most 30, and the part of the month's
// working hours that lie before a hire or after an end of employment in the
// list month. Those hours are not paid at the month's hourly rate (the pay
// over the month's working hours), so a hire on a Monday after a free weekend
// loses nothing; the hire day and the last day are paid.
void UstalDniNieprzepracowane(Wyliczenie& w) {
  if (w.MiesiacListy == "02" && w.DniNieprzepracowane == 28)
    w.DniNieprzepracowane = 30;
  w.DniNieprzepracowane = std::min(w.DniNieprzepracowane, 30);

  const int miesiac = static_cast<int>(platform::Val(w.MiesiacListy));
  const double godzinyMiesiaca = GodzinyPracyDni(w.RokListy, miesiac, 1, 31);
  w.CzescPozaZatrudnieniem = 0;
  if (godzinyMiesiaca <= 0)
    return;
  double godzinyPoza = 0;
  const DataWRekordzie zatrudnienie = RozbierzDate(w.placa.DataZatrudnienia.Text());
  if (WMiesiacuListy(zatrudnienie, w))
    godzinyPoza +=
        GodzinyPracyDni(w.RokListy, miesiac, 1, static_cast<int>(zatrudnienie.dzien) - 1);
  const std::string koniecText = w.placa.DataZatrudnieniaDO.Text();
  if (!koniecText.empty() && koniecText > "0") {
    const DataWRekordzie koniec = RozbierzDate(koniecText);
    if (WMiesiacuListy(koniec, w))
      godzinyPoza += GodzinyPracyDni(w.RokListy, miesiac, static_cast<int>(koniec.dzien) + 1, 31);
  }
  w.CzescPozaZatrudnieniem = std::min(1.0, godzinyPoza / godzinyMiesiaca);
}

// Step 11: the allowance is reduced only for the days of the benefit of code
// 311 and the unpaid days, not for sickness or holiday.
void WyliczStazowy(Wyliczenie& w) {
  w.wyniki.StazowyMiesiaca = 0;
  if (StazWyliczany(w.placa.BezDodatkuStazowego))
    w.skladniki.Stazowy = w.ZasadniczaEtatu * w.ProcentStazowy / 100;
  if (platform::LCase(w.osoba.Grupa) == "p")
    w.skladniki.Stazowy -= w.GodzinyNieobecnosci * w.placa.StawkaP * w.ProcentStazowy / 100;
  if (w.StazBezProgow && PoleWolne(w.placa.BezDodatkuStazowego))
    w.skladniki.Stazowy = ZaokraglijDoGroszy(w.ProcentStazowy * w.stawki.MinBrutto / 100);
  w.StazowyPomniejszony = ZaokraglonePomniejszone(w.skladniki.Stazowy, w);
  w.skladniki.Stazowy = w.DniKlasyB <= 30 ? w.skladniki.Stazowy * (1 - w.DniKlasyB / 30.0) : 0;
  w.skladniki.Stazowy -= w.skladniki.Stazowy * w.DniBezplatne / 30;
  w.wyniki.StazowyMiesiaca = ZaokraglijDoGroszy(w.skladniki.Stazowy);
}

// Steps 10 to 19 but the seniority allowance. Returns the hardship allowance
// in złoty before the absence reduction, which the full-month pay takes.
double WyliczDodatki(Wyliczenie& w) {
  if (w.skladniki.Wiejski < 1)
    w.skladniki.Wiejski = ZaokraglijDoGroszy(w.skladniki.Wiejski * w.ZasadniczaEtatu);
  w.wyniki.WiejskiMiesiaca = ZaokraglijDoGroszy(w.skladniki.Wiejski);
  w.WiejskiPomniejszony = ZaokraglonePomniejszone(w.skladniki.Wiejski, w);

  WyliczStazowy(w);

  w.skladniki.Mieszkaniowy = KwotaSkladnika(w.skladniki.Mieszkaniowy, w);
  w.MieszkaniowyPomniejszony = ZaokraglonePomniejszone(w.skladniki.Mieszkaniowy, w);
  w.wyniki.MieszkaniowyMiesiaca = ZaokraglijDoGroszy(w.skladniki.Mieszkaniowy);

  w.wyniki.EkwiwalentMiesiaca = ZaokraglijDoGroszy(w.skladniki.Ekwiwalent);
  w.wyniki.SpecjalnyMiesiaca = ZaokraglonePomniejszone(w.placa.Specjalny, w);
  w.wyniki.SpecjalistycznyMiesiaca = ZaokraglonePomniejszone(w.placa.Specjalistyczny, w);

  // A fraction stays in the pay items; an amount is rounded there.
  const double trudnosciowy = w.skladniki.Trudnosciowy < 1
                                  ? ZaokraglijDoGroszy(w.skladniki.Trudnosciowy * w.ZasadniczaEtatu)
                                  : ZaokraglijDoGroszy(w.skladniki.Trudnosciowy);
  w.wyniki.TrudnosciowyMiesiaca = ZaokraglonePomniejszone(trudnosciowy, w);

  w.wyniki.NocnyMiesiaca = w.placa.Nocny;
  w.wyniki.WyrownaniaMiesiaca = w.placa.Wyrownania;
  w.wyniki.SzkodliwyMiesiaca = w.placa.Szkodliwy;

  w.skladniki.Motywacyjny = KwotaSkladnika(w.skladniki.Motywacyjny, w);
  w.wyniki.MotywacyjnyMiesiaca =
      ZaokraglonePomniejszone(ZaokraglijDoGroszy(w.skladniki.Motywacyjny), w);

  w.wyniki.FunkcyjnyMiesiaca = ZaokraglonePomniejszone(w.placa.Funkcyjny, w);
  w.wyniki.InnyMiesiaca = ZaokraglonePomniejszone(w.placa.Inny, w);
  w.wyniki.WychowawczyMiesiaca = ZaokraglonePomniejszone(w.placa.Wychowawczy, w);

  w.skladniki.Premia = KwotaSkladnika(w.skladniki.Premia, w);
  w.wyniki.PremiaMiesiaca = ZaokraglonePomniejszone(ZaokraglijDoGroszy(w.skladniki.Premia), w);
  return trudnosciowy;
}

// Step 20: a February not worked at all leaves nothing of the reduced
// components, whatever the fraction of 30 days says.
void ZerujMiesiacNieprzepracowany(Wyliczenie& w) {
  if (w.DniNieprzepracowane < w.DniMiesiaca || w.DniMiesiaca == 30)
    return;
  for (double* skladnik :
       {&w.wyniki.ZasadniczaMiesiaca, &w.wyniki.FunkcyjnyMiesiaca, &w.wyniki.PremiaMiesiaca,
        &w.wyniki.SpecjalnyMiesiaca, &w.wyniki.InnyMiesiaca, &w.wyniki.MotywacyjnyMiesiaca,
        &w.wyniki.SpecjalistycznyMiesiaca, &w.wyniki.WychowawczyMiesiaca,
        &w.wyniki.TrudnosciowyMiesiaca})
    *skladnik = 0;
  w.StazowyPomniejszony = 0;
}

// The pay of a full month as it is paid, from the pay items as the steps left
// them: the base pay at the working time (a half-timer's half), the hardship
// allowance as an amount.
double SumaSkladnikowPelnegoMiesiaca(const Wyliczenie& w, double trudnosciowy) {
  return w.ZasadniczaEtatu + w.placa.Funkcyjny + w.skladniki.Stazowy + w.skladniki.Premia +
         w.placa.Specjalny + w.placa.Inny + w.skladniki.Motywacyjny + w.skladniki.Wiejski +
         w.placa.Specjalistyczny + w.placa.Wychowawczy + trudnosciowy + w.skladniki.Ekwiwalent +
         w.placa.Nocny + w.placa.Wyrownania + w.placa.Szkodliwy + w.skladniki.Mieszkaniowy;
}

}  // namespace

void WyliczStaz(Wyliczenie& w) {
  w.sekcja = 150;
  const std::string dataZatrudnienia = w.placa.DataZatrudnienia.Text();
  w.sekcja = 7;
  w.LataPracy = LataStazu(dataZatrudnienia, w.dane.dataListy);
  w.StazBezProgow = w.dane.stazBezProgow;
  w.ProcentStazowy = ProcentStazowy(w.LataPracy, w.osoba.Grupa, w.StazBezProgow);
}

void WyliczSkladnikiPlacy(Wyliczenie& w) {
  w.sekcja = 9;
  w.GodzinyNieobecnosci = platform::LCase(w.osoba.Grupa) == "p" && w.DniNieprzepracowane > 0
                              ? w.DniNieprzepracowane * 8
                              : 0;
  w.wyniki.ZasadniczaMiesiaca = w.WskaznikEtatu > 0
                                    ? ZaokraglijDoGroszy(w.placa.Zasadnicza * w.WskaznikEtatu)
                                    : w.placa.Zasadnicza;
  UstalDniNieprzepracowane(w);
  w.ZasadniczaEtatu = w.wyniki.ZasadniczaMiesiaca;
  w.wyniki.ZasadniczaMiesiaca = ZaokraglonePomniejszone(w.wyniki.ZasadniczaMiesiaca, w);

  w.sekcja = 91;
  const double trudnosciowy = WyliczDodatki(w);

  w.sekcja = 11;
  ZerujMiesiacNieprzepracowany(w);
  w.wyniki.Brutto =
      ZaokraglijDoGroszy(SumaSkladnikowMiesiaca(w.wyniki) + w.wyniki.Chorobowe + w.wyniki.Urlopowe);
  w.wyniki.BruttoBezChorobowego =
      ZaokraglijDoGroszy(SumaSkladnikowPelnegoMiesiaca(w, trudnosciowy));
}

}  // namespace trelvin
