// Health contribution and income tax of the month: the tax-deductible costs, the
// tax and health bases, the health contribution split into the part deducted
// from the tax and the part that is not, and the income-tax advance by the scale
// of the year, less the monthly relief, the health part, the investment relief
// and the under-26 relief.
#include <optional>
#include <string>

#include "common/zmiene.h"
#include "payroll/przelaczniki_skladek.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/wiek_kalendarzowy.h"
#include "payroll/wyliczenie.h"
#include "payroll/wyniki_placy.h"
#include "payroll/zaliczka_wyplaty.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/stawki_roku_wartosc.h"
#include "records/wyplata_miesiaca.h"

namespace trelvin {

namespace {

// Costs of the pay record (KosztyPlacy), in a month that paid taxable pay
// alone: a month paid only by benefits of the social insurance, or a person
// kept on the list unpaid, bears none (a line paying such a month bears them
// where the month is summed up, KosztyWyplaty).
double KosztyMiesiaca(const Wyliczenie& w) {
  if (!ZWynagrodzeniem(WyplataMiesiaca{.placa = w.wyniki.Brutto}))
    return 0;
  return KosztyPlacy(w.placa, w.stawki.PRKu, w.wyniki.ZasadniczaMiesiaca - w.SkladkiPracownika);
}

// The health base before rounding; an owner's code ("05...") has a fixed base.
double PodstawaZdrowotnaMiesiaca(const Wyliczenie& w) {
  if (platform::Left(w.placa.KodUbezpieczenia, 2) == "05")
    return w.stawki.KwPodstZDRwlasciciela;
  return w.wyniki.ZasadniczaMiesiaca + w.wyniki.FunkcyjnyMiesiaca + w.StazowyPomniejszony +
         w.wyniki.PremiaMiesiaca + w.wyniki.SpecjalnyMiesiaca + w.wyniki.InnyMiesiaca +
         w.wyniki.MotywacyjnyMiesiaca + w.wyniki.SpecjalistycznyMiesiaca +
         w.wyniki.WychowawczyMiesiaca + w.wyniki.TrudnosciowyMiesiaca + w.wyniki.NocnyMiesiaca +
         w.wyniki.WyrownaniaMiesiaca + w.wyniki.SzkodliwyMiesiaca + w.wyniki.MieszkaniowyMiesiaca +
         w.wyniki.WiejskiMiesiaca + w.SumaChorobowego - w.SkladkiPracownika +
         w.wyniki.EkwiwalentMiesiaca + w.wyniki.Urlopowe;
}

// Splits the whole health contribution KasaChorych into the part not deducted
// from the tax (SkladkaZDRIMiesiaca) and the deducted part left in KasaChorych.
// Whether no part of the rate is deducted (field 30 as large as the whole rate,
// the rule since 2022): the whole contribution is then the part not deducted and
// is due whatever the tax.
bool PodzielSkladkeZdrowotna(Wyliczenie& w) {
  const double calosc = w.wyniki.KasaChorych;
  w.wyniki.SkladkaZDRIMiesiaca = ZaokraglijDoGroszyWGore(
      BezResztyBinarnej(w.wyniki.PodstawaZdrowotna * ProcentZDI(w.stawki) / 100));
  w.wyniki.KasaChorych -= w.wyniki.SkladkaZDRIMiesiaca;
  w.sekcja = 146;
  const bool bezOdliczenia = ProcentZDI(w.stawki) >= ProcentKasyChorych(w.stawki);
  const bool zdrowotna = SkladkiZPrzelacznikow(PrzelacznikiPlacy(w.placa)).zdrowotna;
  if (zdrowotna && bezOdliczenia && calosc > 0) {
    w.wyniki.KasaChorych = 0;
    w.wyniki.SkladkaZDRIMiesiaca = calosc;
    return true;
  }
  if (w.wyniki.KasaChorych <= 0 || !zdrowotna) {
    w.wyniki.KasaChorych = 0;
    w.wyniki.SkladkaZDRIMiesiaca = 0;
  }
  w.wyniki.KasaChorych = ZaokraglijDoGroszyWGore(w.wyniki.KasaChorych);
  return false;
}

// The income of the year to date: gross pay less the employee's contributions
// and the costs, both taken as if every month he was employed in the year
// were like this one.
void WyliczDochodRoku(Wyliczenie& w) {
  const DochodRoku dochod = DochodRokuWedlugKarty(
      w.BruttoOdPoczatkuRoku,
      w.stawki.StawkaEmerytalna + w.stawki.StawkaRentowa + w.stawki.StawkaChorobowa,
      w.wyniki.KosztyUzyskaniaMiesiaca,
      MiesiaceZatrudnieniaWRoku(w.placa.DataZatrudnienia.Text(), w.dane.dataListy));
  w.KosztyOdPoczatkuRoku = dochod.koszty;
  w.SkladkiOdPoczatkuRoku = dochod.skladki;
  w.sekcja = 142;
  w.DochodOdPoczatkuRoku = dochod.dochod;
}

// The tax of the month's base by the scale of the year (PodatekWedlugProgow,
// the rule every line takes too), the bracket chosen by the income of the
// year; a joint settlement takes the first rate alone.
PodatekWedlugSkali WyliczPodatekWedlugSkali(Wyliczenie& w) {
  ProgPodatku skala = SkalaPodatkuRoku(w.stawki);
  w.sekcja = 143;
  if (w.placa.RozliczenieWspolne.Text() == "1")
    skala.prog = 0;
  return PodatekWedlugProgow(skala, w.DochodOdPoczatkuRoku, w.wyniki.PodstawaPodatku);
}

// Takes the monthly relief off the tax and records how much of it was used. A
// month without tax uses none and clears the relief and the health contribution,
// unless the whole contribution is due whatever the tax.
double OdliczUlgeMiesieczna(Wyliczenie& w, double podatek, bool skladkaNalezna) {
  w.wyniki.UlgaNiewykorzystana = 0;
  w.wyniki.UlgaZastosowana = w.skladniki.KwotaUlgi;
  if (podatek == 0) {
    w.wyniki.KasaChorych = 0;
    if (!skladkaNalezna)
      w.wyniki.SkladkaZDRIMiesiaca = 0;
    w.wyniki.UlgaZastosowana = 0;
    w.wyniki.UlgaNiewykorzystana = w.skladniki.KwotaUlgi;
    w.skladniki.KwotaUlgi = 0;
    return 0;
  }
  podatek = ZaokraglijDoGroszy(ZaokraglijDoGroszy(podatek) - w.wyniki.UlgaZastosowana);
  if (podatek < 0) {
    w.wyniki.UlgaZastosowana = podatek + w.skladniki.KwotaUlgi;
    w.wyniki.UlgaNiewykorzystana = -podatek;
    podatek = 0;
  }
  return podatek;
}

// Takes the deducted health part off the tax. The whole health contribution
// never exceeds the tax: a smaller tax cuts the contribution down to it. A
// contribution due whatever the tax has no deducted part and is never cut.
double OdliczSkladkeZdrowotna(Wyliczenie& w, double podatek, bool skladkaNalezna) {
  if (skladkaNalezna)
    return podatek;
  if (podatek <= 0) {
    w.wyniki.KasaChorych = 0;
    w.wyniki.SkladkaZDRIMiesiaca = 0;
  }
  if (podatek <= w.wyniki.KasaChorych) {
    w.wyniki.KasaChorych = podatek;
    w.wyniki.SkladkaZDRIMiesiaca = 0;
    podatek = 0;
  } else {
    podatek = BezResztyBinarnej(podatek - w.wyniki.KasaChorych);
    if (podatek < w.wyniki.SkladkaZDRIMiesiaca)
      w.wyniki.SkladkaZDRIMiesiaca = podatek;
  }
  if (w.wyniki.KasaChorych < 0) {
    w.wyniki.KasaChorych = 0;
    w.wyniki.SkladkaZDRIMiesiaca = 0;
  }
  return podatek;
}

// Takes the investment relief still to use off the tax, for an employee who has
// the monthly relief; UlgaInwestycyjnaMiesiaca records what it took.
double OdliczUlgeInwestycyjna(Wyliczenie& w, double podatek) {
  const double przed = podatek;
  if (w.placa.UlgaInwestycyjna > 0 && w.wyniki.UlgaZastosowana > 0)
    podatek = w.placa.UlgaInwestycyjna < podatek ? podatek - w.placa.UlgaInwestycyjna : 0;
  w.wyniki.UlgaInwestycyjnaMiesiaca = przed - podatek;
  return podatek;
}

// The employee's age at the list date. A birth date that cannot be read is
// reported; the calculation then goes on without the rules that depend on age.
void UstalWiekPracownika(Wyliczenie& w) {
  const std::optional<double> wiek = WiekKalendarzowy(w.skladniki.DataUrodzenia, w.dane.dataListy);
  if (!wiek) {
    w.Pokaz(" Błąd daty urodzenia pracownika " + w.osoba.Nazwisko + " " + w.osoba.Imie +
                " jest nieprawidłowa wpisz dd-mm-rrrr",
            platform::mb::kCritical, " Data Urodzenia");
    w.WiekNieznany = true;
    return;
  }
  w.WiekPracownika = *wiek;
}

// Lists from August 2019 on withhold no tax of an employee under 26, but for
// group "w".
bool ZwolnionyPonizej26Lat(Wyliczenie& w) {
  w.sekcja = 1621;
  return trelvin::ZwolnionyPonizej26Lat(
      w.dane.dataListy, w.WiekNieznany ? std::nullopt : std::optional(w.WiekPracownika),
      w.osoba.Grupa);
}

}  // namespace

void WyliczPodstawyPodatku(Wyliczenie& w) {
  w.sekcja = 12;
  w.wyniki.KosztyUzyskaniaMiesiaca = KosztyMiesiaca(w);

  w.sekcja = 13;
  w.wyniki.PodstawaPodatku =
      BezResztyBinarnej(SumaSkladnikowMiesiaca(w.wyniki) + w.SumaChorobowego -
                        w.wyniki.KosztyUzyskaniaMiesiaca - w.SkladkiPracownika + w.wyniki.Urlopowe);

  w.sekcja = 134;
  const double podstawaZdrowotna = PodstawaZdrowotnaMiesiaca(w);
  w.sekcja = 135;
  w.wyniki.PodstawaZdrowotna = ZaokraglijDoGroszy(BezResztyBinarnej(podstawaZdrowotna));

  w.sekcja = 14;
  w.wyniki.PodstawaPodatku =
      w.wyniki.PodstawaPodatku > 0 ? ZaokraglijDoZlotych(w.wyniki.PodstawaPodatku) : 0;
  WyliczSkladkeZdrowotna(w);
}

void WyliczSkladkeZdrowotna(Wyliczenie& w) {
  w.wyniki.StawkaZdrowotna = ProcentKasyChorych(w.stawki);
  w.wyniki.StawkaZdrowotnaIndywidualna = ProcentZDI(w.stawki);
  w.wyniki.KasaChorych = ZaokraglijDoGroszyWGore(
      BezResztyBinarnej(w.wyniki.PodstawaZdrowotna * ProcentKasyChorych(w.stawki) / 100));
}

void WyliczPodatek(Wyliczenie& w) {
  w.sekcja = 14;
  const bool skladkaNalezna = PodzielSkladkeZdrowotna(w);

  w.sekcja = 141;
  WyliczDochodRoku(w);
  const PodatekWedlugSkali wedlugSkali = WyliczPodatekWedlugSkali(w);

  w.sekcja = 16;
  double podatek = OdliczUlgeMiesieczna(w, wedlugSkali.kwota, skladkaNalezna);
  w.wyniki.PodatekBrutto = podatek;
  w.wyniki.StawkaPMiesiaca = wedlugSkali.stawka;

  w.sekcja = 161;
  podatek = OdliczSkladkeZdrowotna(w, podatek, skladkaNalezna);

  w.sekcja = 1611;
  podatek = podatek > 0 ? ZaokraglijDoZlotych(podatek) : 0;
  podatek = OdliczUlgeInwestycyjna(w, podatek);

  w.sekcja = 29;
  UstalWiekPracownika(w);

  w.sekcja = 162;
  w.wyniki.PodatekNetto = podatek;
  if (ZwolnionyPonizej26Lat(w)) {
    // Pay freed of tax uses none of the month's relief: the benefits paid
    // beside it and the month's lines take it whole.
    w.wyniki.PodatekNetto = 0;
    w.wyniki.UlgaInwestycyjnaMiesiaca = 0;
    w.wyniki.UlgaZastosowana = 0;
    w.wyniki.UlgaNiewykorzystana = w.placa.KwotaUlgi;
  }

  w.sekcja = 1622;
  w.wyniki.PodatekKasa = w.wyniki.PodatekNetto + w.wyniki.KasaChorych;
}

}  // namespace trelvin
