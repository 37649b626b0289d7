// Seniority, pay components and gross pay of the month: the components of the
// pay record scaled by the working time, reduced for the days not worked and
// added up into the gross pay.
#include <algorithm>
#include <string>

#include "common/global_state.h"
#include "common/warianty.h"
#include "common/zmiene.h"
#include "pay_settings/staz.h"
#include "payroll/wage_results.h"
#include "payroll/wyliczenie.h"
#include "payroll/zbiory_wyliczenia.h"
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
  return data.rok == platform::Right(DataListy, 4) && data.miesiac == w.MiesiacListy &&
         data.dzien > 1;
}

// The seniority switch of the pay record: empty or 0 computes the allowance,
// anything else ("1") keeps the amount the record holds.
bool StazWyliczany(const platform::Variant& bezDodatku) {
  return platform::Val(bezDodatku.Text()) == 0;
}

bool PoleWolne(const platform::Variant& pole) {
  return pole.Text().empty();
}

// X x (1 - days not worked / 30): a component reduced for the absence.
double Pomniejsz(double kwota, const Wyliczenie& w) {
  return kwota * (1 - w.DniNieprzepracowane / 30.0);
}

double ZaokraglonePomniejszone(double kwota, const Wyliczenie& w) {
  return ZaokraglijDoGroszy(Pomniejsz(kwota, w));
}

// A component below 1 is a fraction of the base pay for the working time.
double KwotaSkladnika(double skladnik, const Wyliczenie& w) {
  return skladnik < 1 ? skladnik * w.ZasadniczaEtatu : skladnik;
}

// Steps 3 to 8: the days not worked adjusted for a hire or an end of
// employment in the list month, at most 30.
void UstalDniNieprzepracowane(Wyliczenie& w) {
  const DataWRekordzie zatrudnienie = RozbierzDate(PlacaWyliczenia.DataZatrudnienia.Text());
  // The days before the hire add to the absences already counted; the hire
  // day itself is paid.
  if (WMiesiacuListy(zatrudnienie, w))
    w.DniNieprzepracowane += static_cast<int>(zatrudnienie.dzien) - 1;

  const std::string koniecText = PlacaWyliczenia.DataZatrudnieniaDO.Text();
  DataWRekordzie koniec;
  if (!koniecText.empty() && koniecText > "0")
    koniec = RozbierzDate(koniecText);
  if (w.MiesiacListy == "02" && w.DniNieprzepracowane == 28)
    w.DniNieprzepracowane = 30;
  // The days after the end of employment in a month counted as 30 days; an
  // end on the 31st leaves none, rather than paying a day more than a month.
  if (WMiesiacuListy(koniec, w))
    w.DniNieprzepracowane += std::max(0, 30 - static_cast<int>(koniec.dzien));
  w.DniNieprzepracowane = std::min(w.DniNieprzepracowane, 30);
}

// Step 11: the allowance is reduced only for the days of the benefit of code
// 311 and the unpaid days, not for sickness or holiday.
void WyliczStazowy(Wyliczenie& w) {
  StazowyMiesiaca = 0;
  if (StazWyliczany(PlacaWyliczenia.BezDodatkuStazowego))
    Stazowy = w.ZasadniczaEtatu * w.ProcentStazowy / 100;
  if (platform::LCase(Grupa) == "p")
    Stazowy -= w.GodzinyNieobecnosci * StawkaP * w.ProcentStazowy / 100;
  if (w.StazBezProgow && PoleWolne(PlacaWyliczenia.BezDodatkuStazowego))
    Stazowy = ZaokraglijDoGroszy(w.ProcentStazowy * MinBrutto / 100);
  w.StazowyPomniejszony = ZaokraglonePomniejszone(Stazowy, w);
  Stazowy = w.DniKlasyB <= 30 ? Stazowy * (1 - w.DniKlasyB / 30.0) : 0;
  Stazowy -= Stazowy * w.DniBezplatne / 30;
  StazowyMiesiaca = ZaokraglijDoGroszy(Stazowy);
}

// Steps 10 to 19 but the seniority allowance. Returns the hardship allowance
// in złoty before the absence reduction, which the full-month pay takes.
double WyliczDodatki(Wyliczenie& w) {
  if (Wiejski < 1)
    Wiejski = ZaokraglijDoGroszy(Wiejski * w.ZasadniczaEtatu);
  WiejskiMiesiaca = ZaokraglijDoGroszy(Wiejski);
  w.WiejskiPomniejszony = ZaokraglonePomniejszone(Wiejski, w);

  WyliczStazowy(w);

  Mieszkaniowy = KwotaSkladnika(Mieszkaniowy, w);
  w.MieszkaniowyPomniejszony = ZaokraglonePomniejszone(Mieszkaniowy, w);
  MieszkaniowyMiesiaca = ZaokraglijDoGroszy(Mieszkaniowy);

  EkwiwalentMiesiaca = ZaokraglijDoGroszy(Ekwiwalent);
  SpecjalnyMiesiaca = ZaokraglonePomniejszone(Specjalny, w);
  SpecjalistycznyMiesiaca = ZaokraglonePomniejszone(Specjalistyczny, w);

  // A fraction stays in the record buffer; an amount is rounded there.
  const double trudnosciowy = Trudnosciowy < 1
                                  ? ZaokraglijDoGroszy(Trudnosciowy * w.ZasadniczaEtatu)
                                  : ZaokraglijDoGroszy(Trudnosciowy);
  TrudnosciowyMiesiaca = ZaokraglonePomniejszone(trudnosciowy, w);

  NocnyMiesiaca = Nocny;
  WyrownaniaMiesiaca = Wyrownania;
  SzkodliwyMiesiaca = Szkodliwy;

  Motywacyjny = KwotaSkladnika(Motywacyjny, w);
  MotywacyjnyMiesiaca = ZaokraglonePomniejszone(ZaokraglijDoGroszy(Motywacyjny), w);

  FunkcyjnyMiesiaca = ZaokraglonePomniejszone(Funkcyjny, w);
  InnyMiesiaca = ZaokraglonePomniejszone(Inny, w);
  WychowawczyMiesiaca = ZaokraglonePomniejszone(Wychowawczy, w);

  Premia = KwotaSkladnika(Premia, w);
  PremiaMiesiaca = ZaokraglonePomniejszone(ZaokraglijDoGroszy(Premia), w);
  return trudnosciowy;
}

// Step 20: a February not worked at all leaves nothing of the reduced
// components, whatever the fraction of 30 days says.
void ZerujMiesiacNieprzepracowany(Wyliczenie& w) {
  if (w.DniNieprzepracowane < w.DniMiesiaca || w.DniMiesiaca == 30)
    return;
  for (double* skladnik : {&ZasadniczaMiesiaca, &FunkcyjnyMiesiaca, &PremiaMiesiaca,
                           &SpecjalnyMiesiaca, &InnyMiesiaca, &MotywacyjnyMiesiaca,
                           &SpecjalistycznyMiesiaca, &WychowawczyMiesiaca, &TrudnosciowyMiesiaca})
    *skladnik = 0;
  w.StazowyPomniejszony = 0;
}

// The pay of a full month from the record buffer as the steps left it, with
// the hardship allowance as an amount.
double SumaSkladnikowPelnegoMiesiaca(double trudnosciowy) {
  return Zasadnicza + Funkcyjny + Stazowy + Premia + Specjalny + Inny + Motywacyjny + Wiejski +
         Specjalistyczny + Wychowawczy + trudnosciowy + Ekwiwalent + Nocny + Wyrownania +
         Szkodliwy + Mieszkaniowy;
}

}  // namespace

void WyliczStaz(Wyliczenie& w) {
  w.sekcja = 150;
  const std::string dataZatrudnienia = PlacaWyliczenia.DataZatrudnienia.Text();
  w.sekcja = 7;
  w.LataPracy = LataStazu(dataZatrudnienia, DataListy);
  w.StazBezProgow = WariantPlatnikaWyliczenia(kWariantStazBezProgow, SkrotPlatnika);
  w.ProcentStazowy = ProcentStazowy(w.LataPracy, Grupa, w.StazBezProgow);
}

void WyliczSkladnikiPlacy(Wyliczenie& w) {
  w.sekcja = 9;
  w.GodzinyNieobecnosci =
      platform::LCase(Grupa) == "p" && w.DniNieprzepracowane > 0 ? w.DniNieprzepracowane * 8 : 0;
  ZasadniczaMiesiaca =
      w.WskaznikEtatu > 0 ? ZaokraglijDoGroszy(Zasadnicza * w.WskaznikEtatu) : Zasadnicza;
  UstalDniNieprzepracowane(w);
  w.ZasadniczaEtatu = ZasadniczaMiesiaca;
  ZasadniczaMiesiaca = ZaokraglonePomniejszone(ZasadniczaMiesiaca, w);

  w.sekcja = 91;
  const double trudnosciowy = WyliczDodatki(w);

  w.sekcja = 11;
  ZerujMiesiacNieprzepracowany(w);
  Brutto = ZaokraglijDoGroszy(SumaSkladnikowMiesiaca() + Chorobowe + Urlopowe);
  BruttoBezChorobowego = ZaokraglijDoGroszy(SumaSkladnikowPelnegoMiesiaca(trudnosciowy));
}

}  // namespace trelvin
