// Seniority, pay components and gross pay of the month: the components of the
// pay record scaled by the working time, reduced for the days not worked and
// added up into the gross pay.
#include <algorithm>
#include <optional>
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

// Months counted from the year 0, so that two months compare.
int NumerMiesiaca(int rok, int miesiac) {
  return rok * 12 + miesiac - 1;
}

// The month of a date "dd-mm-rrrr" of the pay record; nothing for a text that
// is no such date (empty, "0", blanks).
std::optional<int> NumerMiesiacaDaty(const std::string& data) {
  if (platform::Len(data) != 10 || platform::Mid(data, 3, 1) != "-" ||
      platform::Mid(data, 6, 1) != "-")
    return std::nullopt;
  const DataWRekordzie d = RozbierzDate(data);
  const int miesiac = static_cast<int>(platform::Val(d.miesiac));
  const int rok = static_cast<int>(platform::Val(d.rok));
  if (d.dzien < 1 || d.dzien > 31 || miesiac < 1 || miesiac > 12 || rok < 1900)
    return std::nullopt;
  return NumerMiesiaca(rok, miesiac);
}

// The number a run of digits writes.
int Cyfry(const std::string& cyfry) {
  return static_cast<int>(platform::Val(cyfry));
}

// A day of an absence date "ddmmrrrr" as the sick-leave window stores it, as
// a number that orders days: rrrrmmdd. Nothing for any other text.
std::optional<int> DzienPrzerwy(const std::string& data) {
  if (data.size() != 8 || data.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int dzien = Cyfry(data.substr(0, 2));
  const int miesiac = Cyfry(data.substr(2, 2));
  if (dzien < 1 || dzien > 31 || miesiac < 1 || miesiac > 12)
    return std::nullopt;
  return Cyfry(data.substr(4, 4)) * 10000 + miesiac * 100 + dzien;
}

// The unpaid periods of some days whose dates read are taken off by the
// working hours their days of the list month hold, as the month's hourly rate
// pays them; a period whose dates do not read keeps 1/30 for each of its days,
// and one of no days (a first day clicked with no count) takes nothing.
void UstalGodzinyBezplatne(Wyliczenie& w, int miesiac, double godzinyMiesiaca) {
  const int poczatekMiesiaca = w.RokListy * 10000 + miesiac * 100 + 1;
  const int koniecMiesiaca = poczatekMiesiaca + 30;
  double godziny = 0;
  for (const auto& przerwa : PrzerwyBezplatne(w.placa)) {
    const std::optional<int> od = DzienPrzerwy(przerwa.od.Text());
    const std::optional<int> doDnia = DzienPrzerwy(przerwa.doDnia.Text());
    if (!od || !doDnia || *doDnia < *od || przerwa.dni.Number() <= 0)
      continue;
    w.DniBezplatneGodzinami += przerwa.dni.Number();
    if (*od > koniecMiesiaca || *doDnia < poczatekMiesiaca)
      continue;
    godziny += GodzinyPracyDni(w.RokListy, miesiac, std::max(*od, poczatekMiesiaca) % 100,
                               std::min(*doDnia, koniecMiesiaca) % 100);
  }
  w.DniBezplatneGodzinami = std::min(w.DniBezplatneGodzinami, w.DniBezplatne);
  w.CzescBezplatna = std::min(1.0, godziny / godzinyMiesiaca);
}

// The part of the month not worked: 1/30 for each day away but the unpaid
// days taken by their hours, and the parts of the working hours unpaid or
// outside the employment; at most the whole month.
double CzescNieprzepracowana(const Wyliczenie& w) {
  const double dni = std::max(0.0, w.DniNieprzepracowane - w.DniBezplatneGodzinami);
  return std::min(1.0, dni / 30.0 + w.CzescBezplatna + w.CzescPozaZatrudnieniem);
}

// The part of the month the unpaid periods take, by their hours or days.
double CzescBezplatnychPrzerw(const Wyliczenie& w) {
  return std::max(0.0, w.DniBezplatne - w.DniBezplatneGodzinami) / 30 + w.CzescBezplatna;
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
// working hour unpaid or outside the employment: a component reduced for the
// absence.
double Pomniejsz(double kwota, const Wyliczenie& w) {
  return kwota * (1 - CzescNieprzepracowana(w));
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
  w.DniBezplatneGodzinami = 0;
  w.CzescBezplatna = 0;
  if (godzinyMiesiaca <= 0)
    return;
  UstalGodzinyBezplatne(w, miesiac, godzinyMiesiaca);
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
  w.skladniki.Stazowy -= w.skladniki.Stazowy * CzescBezplatnychPrzerw(w);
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

// The list month as a message names it, "mm-rrrr".
std::string MiesiacKomunikatu(const Wyliczenie& w) {
  return w.MiesiacListy + "-" + std::to_string(w.RokListy);
}

// The person's names as the pay record holds them.
std::string NazwiskoImie(const Wyliczenie& w) {
  return platform::RTrim(w.placa.Nazwisko) + " " + platform::RTrim(w.placa.Imie);
}

}  // namespace

std::optional<std::string> PozaZatrudnieniem(const Wyliczenie& w) {
  const int miesiacListy =
      NumerMiesiaca(w.RokListy, static_cast<int>(platform::Val(w.MiesiacListy)));
  const std::string zatrudnienie = w.placa.DataZatrudnienia.Text();
  const std::optional<int> od = NumerMiesiacaDaty(zatrudnienie);
  if (od && *od > miesiacListy)
    return NazwiskoImie(w) + ": zatrudnienie od " + zatrudnienie + ", za miesiąc " +
           MiesiacKomunikatu(w) +
           " płaca nie przysługuje i wynosi 0. Sprawdź datę zatrudnienia w danych płacowych.";
  const std::string koniec = w.placa.DataZatrudnieniaDO.Text();
  const std::optional<int> doMiesiaca = NumerMiesiacaDaty(koniec);
  if (doMiesiaca && *doMiesiaca < miesiacListy)
    return NazwiskoImie(w) + ": zatrudnienie do " + koniec + ", za miesiąc " +
           MiesiacKomunikatu(w) +
           " płaca nie przysługuje i wynosi 0. Sprawdź datę końca zatrudnienia w danych "
           "płacowych.";
  return std::nullopt;
}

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
