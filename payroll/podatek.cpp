// Health contribution and income tax of the month: the tax-deductible costs, the
// tax and health bases, the health contribution split into the part deducted
// from the tax and the part that is not, and the income-tax advance by the scale
// of the year, less the monthly relief, the health part, the investment relief
// and the under-26 relief.
#include <optional>
#include <string>

#include "common/global_state.h"
#include "common/zmiene.h"
#include "payroll/granica_progu.h"
#include "payroll/wage_results.h"
#include "payroll/wyliczenie.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {

namespace {

// Costs of the pay record: a fraction of the base pay less contributions, the
// increased costs of a commuter, or the amount as set; none in a month of
// sickness without pay.
double KosztyMiesiaca(const Wyliczenie& w) {
  if (KosztyUzyskania > 0 && KosztyUzyskania < 1)
    return ZaokraglijDoGroszy(
        BezResztyBinarnej((ZasadniczaMiesiaca - w.SkladkiPracownika) * KosztyUzyskania));
  double koszty = KosztyUzyskania;
  if (platform::Val(PlacaWyliczenia.Dojezdzajacy.Text()) > 0 && KosztyUzyskania > 0)
    koszty = PRKu;
  if (Brutto <= 0 && w.DniChoroby >= 30)
    koszty = 0;
  return koszty;
}

// The health base before rounding; an owner's code ("05...") has a fixed base.
double PodstawaZdrowotnaMiesiaca(const Wyliczenie& w) {
  if (platform::Left(PlacaWyliczenia.KodUbezpieczenia, 2) == "05")
    return KwPodstZDRwlasciciela;
  return ZasadniczaMiesiaca + FunkcyjnyMiesiaca + w.StazowyPomniejszony + PremiaMiesiaca +
         SpecjalnyMiesiaca + InnyMiesiaca + MotywacyjnyMiesiaca + SpecjalistycznyMiesiaca +
         WychowawczyMiesiaca + TrudnosciowyMiesiaca + NocnyMiesiaca + WyrownaniaMiesiaca +
         SzkodliwyMiesiaca + MieszkaniowyMiesiaca + WiejskiMiesiaca + w.SumaChorobowego -
         w.SkladkiPracownika + EkwiwalentMiesiaca + Urlopowe;
}

// Splits the whole health contribution KasaChorych into the part not deducted
// from the tax (SkladkaZDRIMiesiaca) and the deducted part left in KasaChorych.
// Whether no part of the rate is deducted (field 30 as large as the whole rate,
// the rule since 2022): the whole contribution is then the part not deducted and
// is due whatever the tax.
bool PodzielSkladkeZdrowotna(Wyliczenie& w) {
  const double calosc = KasaChorych;
  SkladkaZDRIMiesiaca =
      ZaokraglijDoGroszyWGore(BezResztyBinarnej(PodstawaZdrowotna * w.StawkaZDIProcent / 100));
  KasaChorych -= SkladkaZDRIMiesiaca;
  w.sekcja = 146;
  const bool bezOdliczenia = w.StawkaZDIProcent >= w.StawkaKasyProcent;
  if (FlagaZdrowotna == 1 && bezOdliczenia && calosc > 0) {
    KasaChorych = 0;
    SkladkaZDRIMiesiaca = calosc;
    return true;
  }
  if (KasaChorych <= 0 || FlagaZdrowotna != 1) {
    KasaChorych = 0;
    SkladkaZDRIMiesiaca = 0;
  }
  KasaChorych = ZaokraglijDoGroszyWGore(KasaChorych);
  return false;
}

// The income of the year to date: gross pay less the employee's contributions
// and the costs, both taken as if every month were like this one.
void WyliczDochodRoku(Wyliczenie& w) {
  w.KosztyOdPoczatkuRoku = ZaokraglijDoGroszy(
      BezResztyBinarnej(KosztyUzyskaniaMiesiaca * platform::Val(w.MiesiacListy)));
  w.SkladkiOdPoczatkuRoku = ZaokraglijDoGroszy(BezResztyBinarnej(
      (StawkaEmerytalna + StawkaRentowa + StawkaChorobowa) * w.BruttoOdPoczatkuRoku));
  w.sekcja = 142;
  w.DochodOdPoczatkuRoku =
      BezResztyBinarnej(w.BruttoOdPoczatkuRoku - w.SkladkiOdPoczatkuRoku - w.KosztyOdPoczatkuRoku);
}

struct PodatekWedlugSkali {
  double kwota = 0;
  double stawka = 0;  // the rate applied, a fraction
};

// The tax of the base by the scale of the year, the bracket chosen by the income
// of the year: up to p1 inclusive the first, up to p2 inclusive the second, the
// third above it (none without a second limit). The part of the base above a
// limit pays the higher rate.
PodatekWedlugSkali WyliczPodatekWedlugSkali(Wyliczenie& w) {
  const double r1 = platform::Val(Stawka1) / 100;
  const double r2 = platform::Val(Stawka2) / 100;
  const double r3 = platform::Val(Stawka3) / 100;
  const double p1 = platform::Val(ProgI);
  const double p2 = GornaGranica(ProgII);
  const double podstawa = PodstawaPodatku;
  const double dochod = w.DochodOdPoczatkuRoku;

  PodatekWedlugSkali podatek;
  if (dochod > p2) {
    const double nadwyzka = dochod - p2;
    podatek = nadwyzka < podstawa
                  ? PodatekWedlugSkali{r2 * (podstawa - nadwyzka) + r3 * nadwyzka, r3}
                  : PodatekWedlugSkali{r3 * podstawa, r3};
  }
  w.sekcja = 143;
  if (dochod > p1 && dochod <= p2) {
    const double nadwyzka = dochod - p1;
    podatek = nadwyzka < podstawa
                  ? PodatekWedlugSkali{r1 * (podstawa - nadwyzka) + r2 * nadwyzka, r2}
                  : PodatekWedlugSkali{r2 * podstawa, r2};
  }
  if (dochod <= p1)
    podatek = {r1 * podstawa, r1};
  if (PlacaWyliczenia.RozliczenieWspolne.Text() == "1")
    podatek = {r1 * podstawa, r1};
  podatek.kwota = BezResztyBinarnej(podatek.kwota);
  return podatek;
}

// Takes the monthly relief off the tax and records how much of it was used. A
// month without tax uses none and clears the relief and the health contribution,
// unless the whole contribution is due whatever the tax.
double OdliczUlgeMiesieczna(double podatek, bool skladkaNalezna) {
  UlgaNiewykorzystana = 0;
  UlgaZastosowana = KwotaUlgi;
  if (podatek == 0) {
    KasaChorych = 0;
    if (!skladkaNalezna)
      SkladkaZDRIMiesiaca = 0;
    UlgaZastosowana = 0;
    UlgaNiewykorzystana = KwotaUlgi;
    KwotaUlgi = 0;
    return 0;
  }
  podatek = ZaokraglijDoGroszy(ZaokraglijDoGroszy(podatek) - UlgaZastosowana);
  if (podatek < 0) {
    UlgaZastosowana = podatek + KwotaUlgi;
    UlgaNiewykorzystana = -podatek;
    podatek = 0;
  }
  return podatek;
}

// Takes the deducted health part off the tax. The whole health contribution
// never exceeds the tax: a smaller tax cuts the contribution down to it. A
// contribution due whatever the tax has no deducted part and is never cut.
double OdliczSkladkeZdrowotna(double podatek, bool skladkaNalezna) {
  if (skladkaNalezna)
    return podatek;
  if (podatek <= 0) {
    KasaChorych = 0;
    SkladkaZDRIMiesiaca = 0;
  }
  if (podatek <= KasaChorych) {
    KasaChorych = podatek;
    SkladkaZDRIMiesiaca = 0;
    podatek = 0;
  } else {
    podatek = BezResztyBinarnej(podatek - KasaChorych);
    if (podatek < SkladkaZDRIMiesiaca)
      SkladkaZDRIMiesiaca = podatek;
  }
  if (KasaChorych < 0) {
    KasaChorych = 0;
    SkladkaZDRIMiesiaca = 0;
  }
  return podatek;
}

// Takes the investment relief still to use off the tax, for an employee who has
// the monthly relief; UlgaInwestycyjnaMiesiaca records what it took.
double OdliczUlgeInwestycyjna(double podatek) {
  const double przed = podatek;
  if (UlgaInwestycyjna > 0 && UlgaZastosowana > 0)
    podatek = UlgaInwestycyjna < podatek ? podatek - UlgaInwestycyjna : 0;
  UlgaInwestycyjnaMiesiaca = przed - podatek;
  return podatek;
}

std::optional<platform::Date> CzytajDate(const std::string& tekst) {
  if (!platform::IsDate(tekst))
    return std::nullopt;
  return platform::DateOf(platform::CDate(tekst));
}

// The calendar age on `dzien`: the whole years completed and the part of the
// year of age begun, so the age passes 26 on the 26th birthday itself, leap
// days counted.
double WiekKalendarzowy(platform::Date urodzenie, platform::Date dzien) {
  long lata = platform::DateDiff("yyyy", urodzenie, dzien);
  if (platform::DateAdd("yyyy", lata, urodzenie) > dzien)
    --lata;
  const platform::Date urodziny = platform::DateAdd("yyyy", lata, urodzenie);
  const platform::Date nastepne = platform::DateAdd("yyyy", lata + 1, urodzenie);
  return static_cast<double>(lata) +
         static_cast<double>(platform::DateDiff("d", urodziny, dzien)) /
             static_cast<double>(platform::DateDiff("d", urodziny, nastepne));
}

// The employee's age at the list date. A birth date that cannot be read is
// reported; the calculation then goes on without the rules that depend on age.
void UstalWiekPracownika(Wyliczenie& w) {
  const auto urodzenie = CzytajDate(DataUrodzenia);
  const auto dzienListy = CzytajDate(DataListy);
  if (!urodzenie || !dzienListy) {
    platform::MsgBox(" Błąd daty urodzenia pracownika " + Nazwisko + " " + Imie +
                         " jest nieprawidłowa wpisz dd-mm-rrrr",
                     platform::mb::kCritical, " Data Urodzenia");
    w.WiekNieznany = true;
    return;
  }
  w.WiekPracownika = WiekKalendarzowy(*urodzenie, *dzienListy);
}

// Lists from August 2019 on withhold no tax of an employee under 26, but for
// group "w".
bool ZwolnionyPonizej26Lat(Wyliczenie& w) {
  if (platform::Right(DataListy, 4) + w.MiesiacListy < "201908")
    return false;
  w.sekcja = 1621;
  return !w.WiekNieznany && w.WiekPracownika < 26 && platform::LCase(Grupa) != "w";
}

}  // namespace

void WyliczPodstawyPodatku(Wyliczenie& w) {
  w.sekcja = 12;
  KosztyUzyskaniaMiesiaca = KosztyMiesiaca(w);

  w.sekcja = 13;
  PodstawaPodatku = BezResztyBinarnej(SumaSkladnikowMiesiaca() + w.SumaChorobowego -
                                      KosztyUzyskaniaMiesiaca - w.SkladkiPracownika + Urlopowe);

  w.sekcja = 134;
  const double podstawaZdrowotna = PodstawaZdrowotnaMiesiaca(w);
  w.sekcja = 135;
  PodstawaZdrowotna = ZaokraglijDoGroszy(BezResztyBinarnej(podstawaZdrowotna));

  w.sekcja = 14;
  KasaChorych = 0;
  PodstawaPodatku = PodstawaPodatku > 0 ? ZaokraglijDoZlotych(PodstawaPodatku) : 0;
  StawkaZdrowotna = w.StawkaKasyProcent;
  StawkaZdrowotnaIndywidualna = w.StawkaZDIProcent;
  KasaChorych =
      ZaokraglijDoGroszyWGore(BezResztyBinarnej(PodstawaZdrowotna * w.StawkaKasyProcent / 100));
}

void WyliczPodatek(Wyliczenie& w) {
  w.sekcja = 14;
  const bool skladkaNalezna = PodzielSkladkeZdrowotna(w);

  w.sekcja = 141;
  WyliczDochodRoku(w);
  const PodatekWedlugSkali wedlugSkali = WyliczPodatekWedlugSkali(w);

  w.sekcja = 16;
  double podatek = OdliczUlgeMiesieczna(wedlugSkali.kwota, skladkaNalezna);
  PodatekBrutto = podatek;
  StawkaPMiesiaca = wedlugSkali.stawka;

  w.sekcja = 161;
  podatek = OdliczSkladkeZdrowotna(podatek, skladkaNalezna);

  w.sekcja = 1611;
  podatek = podatek > 0 ? ZaokraglijDoZlotych(podatek) : 0;
  podatek = OdliczUlgeInwestycyjna(podatek);

  w.sekcja = 29;
  UstalWiekPracownika(w);

  w.sekcja = 162;
  PodatekNetto = podatek;
  if (ZwolnionyPonizej26Lat(w)) {
    PodatekNetto = 0;
    UlgaInwestycyjnaMiesiaca = 0;
  }

  w.sekcja = 1622;
  PodatekKasa = PodatekNetto + KasaChorych;
}

}  // namespace trelvin
