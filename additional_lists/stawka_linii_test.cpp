// One tax rate for every kind of line: a payment of 1 000 zł on the hours, the
// additional-payments, the 13th-salary, the jubilee and the holiday-benefit
// page is taxed at the rate of the person's pay of the year with it, by the
// year's threshold, whatever rate the line's file was made with.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "absences/frm_zaswiadczenia.h"
#include "additional_lists/podatek_dodatku_fixture.h"
#include "additional_lists/zakladki_fixture.h"
#include "additional_lists/zakladki_list.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "income_tax/pobranie_pit11.h"
#include "income_tax/pobranie_pit4.h"
#include "payroll/linie_na_dawnym_roku.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/przelaczniki_skladek.h"
#include "payroll/wyplaty_linii.h"
#include "payroll/zrodla_zbioru.h"
#include "platform/command_button.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_karty.h"
#include "records/rekord_kosztow_godzin.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "records/stawki_roku.h"
#include "summaries/lista_dodatkow.h"
#include "summaries/lista_godzin.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

class StawkaLiniiTest : public ZakladkiTest {
 protected:
  // Kowalski's pay record with base pay 3 000 and `przedMiesiacem` paid since
  // January before the month, as `zmien` changes it, and his line of the kind
  // made with the rate 12 %, his lines of the other kinds none; the window open
  // at the 2026 rates (threshold 120 000, 12 % and 32 %) on his page.
  void Otworz(RodzajListyDodatkowej rodzaj, double przedMiesiacem,
              const std::function<void(RekordPlacy&)>& zmien = {}) {
    Otworz({rodzaj}, przedMiesiacem, zmien);
    Zakladka(ZakladkaRodzaju(rodzaj));
    Wybierz(0);
  }
  // The same with his line of each of the kinds `rodzaje`.
  void Otworz(std::initializer_list<RodzajListyDodatkowej> rodzaje, double przedMiesiacem,
              const std::function<void(RekordPlacy&)>& zmien) {
    RekordPlacy placa = PlacaOsoby(kowalski, 1);
    placa.Zasadnicza = 3000;
    placa.BruttoOd01 = przedMiesiacem;
    if (zmien)
      zmien(placa);
    ZapiszPlace({placa});
    for (const RodzajListyDodatkowej inny : kRodzajeLinii)
      ZapiszLinie(inny, {});
    for (const RodzajListyDodatkowej rodzaj : rodzaje) {
      RekordListyDodatkowej linia = LiniaOsoby(rodzaj, kowalski);
      linia.StawkaPodatku = .12;
      if (rodzaj == RodzajListyDodatkowej::kDodatki)
        for (platform::Variant* kod :
             {&linia.Godziny1, &linia.Godziny2, &linia.Godziny3, &linia.Godziny4, &linia.Godziny5,
              &linia.Godziny6, &linia.Godziny7})
          *kod = "000";
      ZapiszLinie(rodzaj, {linia});
    }
    ZakladkiTest::Otworz();
    ZmienStawki(StawkiRoku2026);
  }
  // The half-timer's March card made by the card run, which says that Nowak
  // has no pay record: 2 000 with costs 250, which uses 177,12 of her monthly
  // relief of 300 and leaves 122,88.
  void WykonajKartyMarca() { WykonajKartoteke(2); }
  // Her pay record: 2 000, costs 250, relief 300.
  static void PlacaPolEtatu(RekordPlacy& placa) {
    placa.Zasadnicza = 2000;
    placa.KosztyUzyskania = 250;
    placa.KwotaUlgi = 300;
  }

  // The tax the kind's page shows of the line it computed.
  std::string PodatekStrony(RodzajListyDodatkowej rodzaj) {
    ZakladkiList& s = Strony();
    switch (rodzaj) {
      case RodzajListyDodatkowej::kGodziny:
        return s.godziny.LbPodatekNettoG.Caption();
      case RodzajListyDodatkowej::kDodatki:
        return s.dodatki.LbPodatekD.Caption();
      case RodzajListyDodatkowej::kTrzynastki:
        return s.trzynastki.lbPodatekNetto.Caption();
      case RodzajListyDodatkowej::kJubileusze:
        return s.jubileusze.lbPodatekJ.Caption();
      default:
        return s.swiadczenia.LbPodatekU.Caption();
    }
  }

  // The amount to pay out the kind's page shows of the line.
  std::string DoWyplatyStrony(RodzajListyDodatkowej rodzaj) {
    ZakladkiList& s = Strony();
    switch (rodzaj) {
      case RodzajListyDodatkowej::kGodziny:
        return s.godziny.LbDoWyplatyG.Caption();
      case RodzajListyDodatkowej::kDodatki:
        return s.dodatki.lbDoWyplatyD.Caption();
      case RodzajListyDodatkowej::kTrzynastki:
        return s.trzynastki.lbDoWyplatyT.Caption();
      case RodzajListyDodatkowej::kJubileusze:
        return s.jubileusze.lbDowyplatyJUB.Caption();
      default:
        return s.swiadczenia.LbDoWyplatyU.Caption();
    }
  }

  // The amount in the column titled `tytul` of the printed `wiersz`, found
  // under the titles `tytuly` of the same rulings.
  static double KwotaKolumny(const std::string& tytuly, const std::string& wiersz,
                             const std::string& tytul) {
    // The column's place: as many rulings before it in the line as in the titles.
    const auto rulingi = [](const std::string& tekst, std::size_t do_) {
      return static_cast<std::size_t>(std::count(tekst.begin(), tekst.begin() + do_, '|'));
    };
    const std::size_t kolumna = rulingi(tytuly, tytuly.find(tytul));
    std::size_t poczatek = 0;
    for (std::size_t i = 0; i < kolumna; ++i)
      poczatek = wiersz.find('|', poczatek) + 1;
    const std::string pole = wiersz.substr(poczatek, wiersz.find('|', poczatek) - poczatek);
    return platform::Val(platform::Replace(platform::Trim(pole), ",", "."));
  }

  // The tax column of the employee's first line of the hours list's table,
  // which its printout, preview and slips print.
  static double PodatekTabeliGodzin(const RekordListyDodatkowej& linia,
                                    const PodatnikListy& podatnik, const WartosciStawek& stawki) {
    return KwotaKolumny(kTytulyGodzin[0], LinieOsobyGodzin(1, linia, podatnik, stawki)[0],
                        "Podatek");
  }

  // The tax printed on Kowalski's line of the list the print button of the
  // kind's page (13th salary, jubilee award or holiday benefit) prints, the
  // month of its list date answered.
  double PodatekWydrukuStrony(RodzajListyDodatkowej rodzaj) {
    testkit::PrinterCapture drukarka;
    ZakladkiList& s = Strony();
    platform::CommandButton& drukuj =
        rodzaj == RodzajListyDodatkowej::kTrzynastki   ? s.trzynastki.CmddrukTrzyn
        : rodzaj == RodzajListyDodatkowej::kJubileusze ? s.jubileusze.CmdDrukowanie4
                                                       : s.swiadczenia.CmdDrukujUrl;
    dialogi.Answer(answer::kYes).Type("");
    drukuj.Click();
    if (drukarka.Documents().empty())
      return -1;
    const std::vector<std::string> linie = drukarka.Documents()[0].Texts();
    const auto tytuly = std::find_if(linie.begin(), linie.end(), [](const std::string& t) {
      return t.find("Podatek") != std::string::npos;
    });
    const auto wiersz = std::find_if(linie.begin(), linie.end(), [](const std::string& t) {
      return t.find("KOWALSKI") != std::string::npos;
    });
    if (tytuly == linie.end() || wiersz == linie.end())
      return -1;
    return KwotaKolumny(*tytuly, *wiersz, "Podatek");
  }

  // The tax cell of the annual card's view of the kind in its first row: the
  // hours' or the additional payments' view, or the view of the 13th salary,
  // holiday benefits and jubilee awards.
  static std::string PodatekWidokuKartoteki(RodzajListyDodatkowej rodzaj) {
    return KomorkaPodatkuKartoteki(rodzaj, 0);
  }
  // The same cell `przed` columns before it: the 13th salary's tax before the
  // health part one column before.
  static std::string KomorkaPodatkuKartoteki(RodzajListyDodatkowej rodzaj, int przed) {
    PokazKartotekeRoczna();
    platform::MSFlexGrid* widok = &frmKartotekaRoczna->MSFlexGrid7;
    int kolumna = 12;
    if (rodzaj == RodzajListyDodatkowej::kGodziny) {
      frmKartotekaRoczna->cmdGodziny.Click();
      widok = &frmKartotekaRoczna->MSFlexGrid9;
      kolumna = 17;
    } else if (rodzaj == RodzajListyDodatkowej::kDodatki) {
      frmKartotekaRoczna->CmdDodatkowe.Click();
      widok = &frmKartotekaRoczna->MSFlexGrid8;
      kolumna = 17;
    } else {
      frmKartotekaRoczna->cmdTrzynastka.Click();
    }
    const std::string komorka =
        widok->Rows() > 1 ? widok->TextMatrix(1, kolumna - przed) : "(no row)";
    frmKartotekaRoczna.Unload();
    return komorka;
  }
};

// The month's pay of 3 000 (the card the run will make) after the year before
// the month: 50 000 leaves the year with the payment at 54 000, 116 000 at the
// threshold itself, 200 000 past it. The payment bearing contributions (all
// but the jubilee and the holiday benefit) has the tax base 863: 12 % 103,56,
// withheld 104, 32 % 276,16, withheld 276; the two bearing tax alone are taxed
// on 1 000: 120 and 320. The additional payment past the threshold is taxed at
// 32 % as the others; at the threshold all are at 12 %.
TEST_F(StawkaLiniiTest, EachKindIsTaxedAtTheRateOfThePersonsPayOfTheYear) {
  const struct {
    RodzajListyDodatkowej rodzaj;
    const char* opis;
    double przedMiesiacem;
    double stawka;
    double podatek;
  } przypadki[] = {
      {RodzajListyDodatkowej::kGodziny, "hours below", 50000, .12, 104},
      {RodzajListyDodatkowej::kGodziny, "hours at", 116000, .12, 104},
      {RodzajListyDodatkowej::kGodziny, "hours past", 200000, .32, 276},
      {RodzajListyDodatkowej::kDodatki, "additional below", 50000, .12, 104},
      {RodzajListyDodatkowej::kDodatki, "additional at", 116000, .12, 104},
      {RodzajListyDodatkowej::kDodatki, "additional past", 200000, .32, 276},
      {RodzajListyDodatkowej::kTrzynastki, "13th below", 50000, .12, 104},
      {RodzajListyDodatkowej::kTrzynastki, "13th at", 116000, .12, 104},
      {RodzajListyDodatkowej::kTrzynastki, "13th past", 200000, .32, 276},
      {RodzajListyDodatkowej::kJubileusze, "jubilee below", 50000, .12, 120},
      {RodzajListyDodatkowej::kJubileusze, "jubilee at", 116000, .12, 120},
      {RodzajListyDodatkowej::kJubileusze, "jubilee past", 200000, .32, 320},
      {RodzajListyDodatkowej::kUrlopy, "holiday benefit below", 50000, .12, 120},
      {RodzajListyDodatkowej::kUrlopy, "holiday benefit at", 116000, .12, 120},
      {RodzajListyDodatkowej::kUrlopy, "holiday benefit past", 200000, .32, 320},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Otworz(p.rodzaj, p.przedMiesiacem);
    WyliczNaStronie(p.rodzaj, 1000);
    const RekordListyDodatkowej r = Linie(p.rodzaj).at(0);
    EXPECT_DOUBLE_EQ(r.StawkaPodatku.Number(), p.stawka);
    EXPECT_DOUBLE_EQ(r.Podatek.Number(), p.podatek);
    frmlista.Unload();
  }
}

// A payment of 1 000 zł in March after the month's pay of 3 000 (the card the
// run will make), the pay record's costs 250 a month: the threshold is measured
// on the year's income, the year's pay with the month's less 13,71 % of
// contributions and three months' costs, and only the part of the line's base
// above 120 000 is at 32 %. The kinds bearing contributions have the base 863,
// the jubilee and the holiday benefit 1 000.
// - below, 50 000 before the month: 12 %, 104 and 120;
// - crossing within the line, 136 000: income 139 000 x ,8629 - 750 =
//   119 193,10, room 806,90: 806,90 x 12 % + 56,10 x 32 % = 114,78, 115; on
//   1 000 96,83 + 193,10 x 32 % = 158,62, 159 (on the gross 276 and 320);
// - the gross past 120 000 but not the income, 116 500: income 103 116,55 -
//   750, 104 and 120 (on the gross 276 and 320);
// - the card crossing in the same month, 137 500: 118 148,75 before the
//   month, 120 487,45 with it, the line wholly above, 276 and 320;
// - past it, 200 000: 276 and 320.
// The 13th salary's tax before the health part is 103,56 at 12 % and 276,16
// at 32 %; of the line the threshold split it is its tax, 115, both on the
// page selected again and on the annual card.
// The page, also with the employee selected again (its tax and the amount to
// pay out), the stored line's reader, the hours list's printout and slips, the
// additional payments' printout and slips, the printouts of the 13th salary,
// jubilee and holiday-benefit pages, the annual card's views, PIT-4, PIT-11
// and the certificate (of February and March, so that it counts the 13th) show
// what the page withheld.
TEST_F(StawkaLiniiTest, EachKindIsTaxedOnTheYearsIncomeSplitAtTheThreshold) {
  const struct {
    const char* opis;
    double przedMiesiacem;
    double stawka;
    double zeSkladkami;          // the tax of the kinds bearing contributions
    double bezSkladek;           // of the jubilee award and the holiday benefit
    const char* przedZdrowotna;  // the 13th salary's tax before the health part
  } przypadki[] = {
      {"below", 50000, .12, 104, 120, "103,56"},
      {"crossing within the line", 136000, .32, 115, 159, "115"},
      {"gross past the threshold, income not", 116500, .12, 104, 120, "103,56"},
      {"the card crossing in the same month", 137500, .32, 276, 320, "276,16"},
      {"past it", 200000, .32, 276, 320, "276,16"},
  };
  SymbolZestawu = "A";  // PIT-4 gathers the lists of the set
  for (const RodzajListyDodatkowej rodzaj : kRodzajeLinii) {
    const bool zeSkladkami =
        rodzaj != RodzajListyDodatkowej::kJubileusze && rodzaj != RodzajListyDodatkowej::kUrlopy;
    for (const auto& p : przypadki) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(rodzaj) << " " << p.opis);
      Otworz(rodzaj, p.przedMiesiacem, [](RekordPlacy& placa) { placa.KosztyUzyskania = 250; });
      WyliczNaStronie(rodzaj, 1000);
      const RekordListyDodatkowej r = Linie(rodzaj).at(0);
      const double podatek = zeSkladkami ? p.zeSkladkami : p.bezSkladek;
      EXPECT_EQ(PodatekStrony(rodzaj), platform::CStr(podatek)) << "the page";
      const std::string doWyplaty = DoWyplatyStrony(rodzaj);
      // The employee selected again: the page shows what the line withheld.
      Wybierz(1);
      Wybierz(0);
      EXPECT_EQ(PodatekStrony(rodzaj), platform::CStr(podatek)) << "the page selected again";
      EXPECT_EQ(DoWyplatyStrony(rodzaj), doWyplaty) << "the page selected again";
      const std::string przedZdrowotnaStrony = Strony().trzynastki.LbPodatekBrutto.Caption();
      EXPECT_DOUBLE_EQ(r.StawkaPodatku.Number(), p.stawka);
      EXPECT_DOUBLE_EQ(r.Podatek.Number(), podatek);
      // The slips, the printouts and the year's outputs read the stored line.
      const auto wszystkie = [](const RekordListyDodatkowej&) { return PrzelacznikiSkladek{}; };
      EXPECT_DOUBLE_EQ(LinieOsobyMiesiaca(rodzaj, AktualnaLista(), kowalski.Pesel, "0903",
                                          StawkiRokuFolderu(RokListy()), wszystkie)
                           .at(0)
                           .podatek,
                       podatek)
          << "the stored line's reader";
      const PodatnikListy podatnik = PodatnikLinii(r, WybranyPracownik());
      if (rodzaj == RodzajListyDodatkowej::kGodziny) {
        EXPECT_DOUBLE_EQ(PodatekTabeliGodzin(r, podatnik, StawkiZRekordu(Stawki(), 0)), podatek)
            << "the hours list's printout and slips";
      }
      if (rodzaj == RodzajListyDodatkowej::kDodatki) {
        EXPECT_DOUBLE_EQ(
            LiczOsobeDodatkow(r, {true}, podatnik, StawkiZRekordu(Stawki(), 0)).podatek, podatek)
            << "the additional payments' printout";
        EXPECT_DOUBLE_EQ(
            LiczPasekDodatkow(r, {true}, {}, podatnik, StawkiZRekordu(Stawki(), 0)).podatek,
            podatek)
            << "the additional payments' slips";
      }
      if (rodzaj != RodzajListyDodatkowej::kGodziny && rodzaj != RodzajListyDodatkowej::kDodatki) {
        EXPECT_DOUBLE_EQ(PodatekWydrukuStrony(rodzaj), podatek) << "the page's printout";
      }
      frmlista.Unload();
      EXPECT_EQ(PodatekWidokuKartoteki(rodzaj), platform::CStr(podatek)) << "the annual card";
      if (rodzaj == RodzajListyDodatkowej::kTrzynastki) {
        EXPECT_EQ(przedZdrowotnaStrony, p.przedZdrowotna) << "the page selected again";
        EXPECT_EQ(KomorkaPodatkuKartoteki(rodzaj, 1), p.przedZdrowotna) << "the annual card";
      }
      EXPECT_DOUBLE_EQ(PobierzPit4(DataListy).wynagrodzenia.kwoty.zaliczka, podatek) << "PIT-4";
      EXPECT_DOUBLE_EQ(PobierzRokPit11(WybranyPracownik(), StawkiRokuFolderu(RokListy())).zaliczka,
                       podatek)
          << "PIT-11";
      EXPECT_EQ(PoleZaswiadczeniaMarca(&FrmZaswiadczenia::txtRazemZaliczka, true, true, true),
                platform::CStr(podatek))
          << "the certificate";
    }
  }
}

// The threshold of an additional payment counts the month's payments before
// it: 133 000 paid before March, his card of 3 000 and an hours line of 5 000
// come to 141 000, an income of 141 000 - 19 331,10 = 121 668,90 (his pay
// record sets no costs), past 120 000, so a bonus of 1 000 (tax base 863) is
// taxed at 32 %: 276,16, 276 withheld. Without the hours line the income was
// 117 354,40 and the bonus 12 %: 104.
TEST_F(StawkaLiniiTest, AnAdditionalPaymentsThresholdCountsTheMonthsLinesBeforeIt) {
  Otworz({RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki}, 133000, {});
  WykonajKartyMarca();
  for (const RodzajListyDodatkowej rodzaj :
       {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki}) {
    Zakladka(ZakladkaRodzaju(rodzaj));
    Wybierz(0);
    WyliczNaStronie(rodzaj, rodzaj == RodzajListyDodatkowej::kGodziny ? 5000 : 1000);
  }
  EXPECT_EQ(Strony().dodatki.LbPodatekD.Caption(), "276") << "the page";
  frmlista.Unload();
  const RekordListyDodatkowej dodatek = Linie(RodzajListyDodatkowej::kDodatki).at(0);
  EXPECT_DOUBLE_EQ(dodatek.Podatek.Number(), 276) << "the stored line";
  EXPECT_NEAR(DochodPrzedLinia(dodatek).value_or(0), 121668.90, 1e-6) << "the income before it";
  EXPECT_EQ(PodatekWidokuKartoteki(RodzajListyDodatkowej::kDodatki), "276") << "the annual card";
  const RokPit11 pit11 = PobierzRokPit11(WybranyPracownik(), StawkiRokuFolderu(RokListy()));
  ASSERT_EQ(pit11.bladNumer, 0);
  const double godzin = Linie(RodzajListyDodatkowej::kGodziny).at(0).Podatek.Number();
  EXPECT_DOUBLE_EQ(
      pit11.miesiace[2].zaliczka,
      CzytajKarty(SciezkaPlikuKart(AktualnaLista(), "0903")).at(0).PodatekNetto + godzin + 276)
      << "PIT-11's March";
}

// A line computed before its tax was split at the threshold keeps what it
// withheld: the hours line and the 13th salary of 1 000 crossing within the
// line (115 now) stored at 32 % on the whole base 863, 276, show 276 and
// 670,24 - 161 = 509,24 to pay out when the employee is selected again, and
// the 13th its tax before the health part 276,16 on the page and the annual
// card.
TEST_F(StawkaLiniiTest, APageSelectedAgainShowsWhatALineOfTheEarlierRuleWithheld) {
  for (const RodzajListyDodatkowej rodzaj :
       {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kTrzynastki}) {
    SCOPED_TRACE(static_cast<int>(rodzaj));
    Otworz(rodzaj, 136000, [](RekordPlacy& placa) { placa.KosztyUzyskania = 250; });
    WyliczNaStronie(rodzaj, 1000);
    RekordListyDodatkowej linia = Linie(rodzaj).at(0);
    ASSERT_DOUBLE_EQ(linia.Podatek.Number(), 115);
    linia.StawkaPodatku = .32;
    linia.Podatek = 276.0;
    linia.DoWyplaty = 509.24;
    ZapiszLinie(rodzaj, {linia});
    Wybierz(1);
    Wybierz(0);
    EXPECT_EQ(PodatekStrony(rodzaj), "276");
    EXPECT_EQ(DoWyplatyStrony(rodzaj), "509,24");
    if (rodzaj == RodzajListyDodatkowej::kTrzynastki) {
      EXPECT_EQ(Strony().trzynastki.LbPodatekBrutto.Caption(), "276,16");
      frmlista.Unload();
      EXPECT_EQ(KomorkaPodatkuKartoteki(rodzaj, 1), "276,16") << "the annual card";
      EXPECT_EQ(PodatekWidokuKartoteki(rodzaj), "276") << "the annual card";
    }
    frmlista.Unload();
  }
}

// A half-timer paid 2 000 a month, costs 250 and relief 300: her March card's
// base 2 000 - 274,20 - 250 = 1 475,80, 1 476 x 12 % = 177,12 uses 177,12 of
// the relief and leaves 122,88, which her month's first line takes. A line of 300,
// 600 or 900 of any kind is taxed 31,08, 62,16 or 93,24 on the contributions'
// kinds (bases 259, 518, 777) and 36, 72 or 108 on the jubilee and the holiday
// benefit: 0 withheld each time, as 12 % of the month's whole income less 300
// once is 0 (the relief unused by the card was not given to lines: 31, 62, 93
// withheld). The line keeps the relief it took and no costs.
TEST_F(StawkaLiniiTest, TheFirstLineTakesTheReliefTheCardLeftUnused) {
  for (const RodzajListyDodatkowej rodzaj : kRodzajeLinii) {
    for (const int kwota : {300, 600, 900}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(rodzaj) << " " << kwota);
      Otworz(rodzaj, 20000, PlacaPolEtatu);
      WykonajKartyMarca();
      WyliczNaStronie(rodzaj, kwota);
      const RekordListyDodatkowej r = Linie(rodzaj).at(0);
      EXPECT_DOUBLE_EQ(r.Podatek.Number(), 0);
      if (rodzaj != RodzajListyDodatkowej::kGodziny) {
        EXPECT_DOUBLE_EQ(KosztyIUlgaLinii(r).koszty, 0);
        EXPECT_NEAR(KosztyIUlgaLinii(r).ulga, 122.88, 1e-9);
      }
      frmlista.Unload();
    }
  }
}

// The relief goes from payment to payment of the month in its order: each
// line takes what the one before it left. The half-timer's card left 122,88:
// an hours line of 300 (base 259, 31,08) takes it and leaves 91,80, an
// additional payment of 600 (base 518, 62,16) takes that and leaves 29,64, a
// holiday benefit of 300 (36) takes that: 6,36, 6 withheld. A leaver without a
// card: an hours line of 1 500 takes the month's costs 250 and relief 300
// (1 044 x 12 % = 125,28) and leaves 174,72, the additional payment of 600
// leaves 112,56, a holiday benefit of 1 000 (120): 7,44, 7 withheld. Without
// the relief handed on, the additional payment withheld 62 and the benefits 36
// and 120.
TEST_F(StawkaLiniiTest, ALaterLineTakesTheReliefTheLineBeforeItLeft) {
  const struct {
    const char* opis;
    bool bezKarty;
    int godziny;
    int swiadczenie;
    double podatekSwiadczenia;
    double ulgaSwiadczenia;
  } przypadki[] = {
      {"the card left relief", false, 300, 300, 6, 29.64},
      {"a leaver without a card", true, 1500, 1000, 7, 112.56},
  };
  const RodzajListyDodatkowej kolejne[] = {RodzajListyDodatkowej::kGodziny,
                                           RodzajListyDodatkowej::kDodatki,
                                           RodzajListyDodatkowej::kUrlopy};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    kowalski.StatusAktywnosci = p.bezKarty ? 2 : 1;
    ZapiszOsoby({kowalski, nowak});
    Otworz({RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
            RodzajListyDodatkowej::kUrlopy},
           20000, PlacaPolEtatu);
    WykonajKartyMarca();
    const int kwoty[] = {p.godziny, 600, p.swiadczenie};
    for (std::size_t i = 0; i < 3; ++i) {
      Zakladka(ZakladkaRodzaju(kolejne[i]));
      Wybierz(0);
      WyliczNaStronie(kolejne[i], kwoty[i]);
    }
    EXPECT_DOUBLE_EQ(Linie(RodzajListyDodatkowej::kGodziny).at(0).Podatek.Number(), 0);
    const RekordListyDodatkowej dodatek = Linie(RodzajListyDodatkowej::kDodatki).at(0);
    EXPECT_DOUBLE_EQ(dodatek.Podatek.Number(), 0);
    EXPECT_DOUBLE_EQ(KosztyIUlgaLinii(dodatek).koszty, 0);
    EXPECT_NEAR(KosztyIUlgaLinii(dodatek).ulga, p.bezKarty ? 174.72 : 91.80, 1e-9);
    const RekordListyDodatkowej swiadczenie = Linie(RodzajListyDodatkowej::kUrlopy).at(0);
    EXPECT_DOUBLE_EQ(swiadczenie.Podatek.Number(), p.podatekSwiadczenia);
    EXPECT_NEAR(KosztyIUlgaLinii(swiadczenie).ulga, p.ulgaSwiadczenia, 1e-9);
    // Each line took what it takes now: the checks of the set and of the
    // benefits' printout name none.
    const StawkiRoku stawki = StawkiRokuFolderu(RokListy());
    const LinieMiesiacaListy linie{Linie(RodzajListyDodatkowej::kGodziny),
                                   {dodatek},
                                   Linie(RodzajListyDodatkowej::kTrzynastki)};
    EXPECT_TRUE(LinieZbioruNaDawnymRoku(AktualnaLista(), "0903", linie, stawki).empty());
    EXPECT_TRUE(LinieRodzajuNaDawnymRoku(AktualnaLista(), "0903", RodzajListyDodatkowej::kUrlopy,
                                         {swiadczenie}, stawki)
                    .empty());
    frmlista.Unload();
  }
}

// Two hours lines of the half-timer in March, both computed at 300 (base
// 259, 31,08): the first takes the 122,88 her card left and leaves 91,80, the
// second takes that and leaves 60,72, which her additional payment of 600
// (62,16) then takes: 1,44, 1 withheld. Each hours line keeps what it took
// beside the hours file and shows it when loaded; PIT-11 counts the month's
// 300 once. Without the second line's relief it withheld 31.
TEST_F(StawkaLiniiTest, ASecondHoursLineTakesTheReliefTheFirstLeft) {
  Otworz({RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki}, 20000, PlacaPolEtatu);
  WykonajKartyMarca();
  const RekordListyDodatkowej linia = Linie(RodzajListyDodatkowej::kGodziny).at(0);
  ZapiszLinie(RodzajListyDodatkowej::kGodziny, {linia, linia});
  for (const RodzajListyDodatkowej rodzaj :
       {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki}) {
    Zakladka(ZakladkaRodzaju(rodzaj));
    Wybierz(0);
    WyliczNaStronie(rodzaj, rodzaj == RodzajListyDodatkowej::kGodziny ? 300 : 600);
  }
  Zakladka(ZakladkaRodzaju(RodzajListyDodatkowej::kGodziny));
  Wybierz(0);
  EXPECT_EQ(Strony().godziny.LbPodatekNettoG.Caption(), "0") << "the page of the second line";
  frmlista.Unload();

  const std::vector<RekordListyDodatkowej> godziny = Linie(RodzajListyDodatkowej::kGodziny);
  ASSERT_EQ(godziny.size(), 2u);
  const KosztyIUlgaGodzin wziete(Sciezka(RodzajListyDodatkowej::kGodziny));
  const double ulgi[] = {122.88, 91.80};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(godziny[i].Podatek.Number(), 0);
    EXPECT_NEAR(wziete.Linii(godziny[i], i).ulga, ulgi[i], 1e-9);
  }
  const RekordListyDodatkowej dodatek = Linie(RodzajListyDodatkowej::kDodatki).at(0);
  EXPECT_NEAR(KosztyIUlgaLinii(dodatek).ulga, 60.72, 1e-9);
  EXPECT_DOUBLE_EQ(dodatek.Podatek.Number(), 1);

  const StawkiRoku stawki = StawkiRokuFolderu(RokListy());
  const RokPit11 pit11 = PobierzRokPit11(WybranyPracownik(), stawki);
  ASSERT_EQ(pit11.bladNumer, 0);
  EXPECT_NEAR(pit11.miesiace[2].ulga.value_or(0), 300, 1e-9) << "PIT-11's March";
  EXPECT_DOUBLE_EQ(pit11.miesiace[2].zaliczka, 1) << "PIT-11's March";
  // Each line took what it takes now: the check of the set names none.
  const LinieMiesiacaListy linie{godziny, {dodatek}, Linie(RodzajListyDodatkowej::kTrzynastki)};
  EXPECT_TRUE(LinieZbioruNaDawnymRoku(AktualnaLista(), "0903", linie, stawki).empty());
}

// What the half-timer's March used of her relief of 300 and withheld, as
// PIT-11 and the certificate count it (PIT-11's tax is the sum withheld, the
// holiday benefit's in its own box): the card used 177,12 and left 122,88,
// each line uses what it takes up to its tax and leaves the rest to the next.
// - an hours line of 300 (31,08), a bonus of 600 (62,16), a holiday benefit
//   of 300 (36): 31,08 + 62,16 + 29,64, the month's 300 used, 6 withheld;
// - a bonus of 300, 600 or 900 (31,08, 62,16, 93,24) and a holiday benefit of
//   300: 177,12 + 31,08 + 36 = 244,20 and 0 withheld; 177,12 + 62,16 + 36 =
//   275,28 and 0; 177,12 + 93,24 + 29,64 = 300 and 6.
// What each payment took counts the month's relief again in every payment
// that hands it on (the card's 300, then 122,88 and what each line left).
TEST_F(StawkaLiniiTest, FormsCountTheReliefEachPaymentUsedAndTheTaxItWithheld) {
  const struct {
    const char* opis;
    int godziny;  // none: no hours line
    int dodatek;
    double ulga;
    double podatekSwiadczenia;
    const char* ulgaZaswiadczenia;
  } przypadki[] = {
      {"hours 300, bonus 600, holiday benefit 300", 300, 600, 300, 6, "300"},
      {"bonus 300, holiday benefit 300", 0, 300, 244.20, 0, "244,2"},
      {"bonus 600, holiday benefit 300", 0, 600, 275.28, 0, "275,28"},
      {"bonus 900, holiday benefit 300", 0, 900, 300, 6, "300"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::vector<RodzajListyDodatkowej> kolejne;
    if (p.godziny > 0)
      kolejne.push_back(RodzajListyDodatkowej::kGodziny);
    kolejne.push_back(RodzajListyDodatkowej::kDodatki);
    kolejne.push_back(RodzajListyDodatkowej::kUrlopy);
    if (p.godziny > 0)
      Otworz({RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
              RodzajListyDodatkowej::kUrlopy},
             20000, PlacaPolEtatu);
    else
      Otworz({RodzajListyDodatkowej::kDodatki, RodzajListyDodatkowej::kUrlopy}, 20000,
             PlacaPolEtatu);
    WykonajKartyMarca();
    const int kwoty[] = {p.godziny, p.dodatek, 300};
    for (const RodzajListyDodatkowej rodzaj : kolejne) {
      Zakladka(ZakladkaRodzaju(rodzaj));
      Wybierz(0);
      const std::size_t i = rodzaj == RodzajListyDodatkowej::kGodziny   ? 0
                            : rodzaj == RodzajListyDodatkowej::kDodatki ? 1
                                                                        : 2;
      WyliczNaStronie(rodzaj, kwoty[i]);
    }
    frmlista.Unload();
    for (const RodzajListyDodatkowej rodzaj : kolejne) {
      const double podatek = rodzaj == RodzajListyDodatkowej::kUrlopy ? p.podatekSwiadczenia : 0;
      EXPECT_DOUBLE_EQ(Linie(rodzaj).at(0).Podatek.Number(), podatek) << static_cast<int>(rodzaj);
    }

    const RokPit11 pit11 = PobierzRokPit11(WybranyPracownik(), StawkiRokuFolderu(RokListy()));
    ASSERT_EQ(pit11.bladNumer, 0);
    EXPECT_NEAR(pit11.ulga, p.ulga, 1e-9) << "PIT-11's relief";
    EXPECT_NEAR(pit11.miesiace[2].ulga.value_or(0), p.ulga, 1e-9) << "PIT-11's March";
    // The card and lines withheld none; the holiday benefit's tax is in its
    // own box and the year's.
    EXPECT_DOUBLE_EQ(pit11.miesiace[2].zaliczka, 0) << "PIT-11's March";
    ASSERT_TRUE(pit11.urlopowe.has_value());
    EXPECT_DOUBLE_EQ(pit11.urlopowe->podatek, p.podatekSwiadczenia) << "PIT-11's holiday benefit";
    EXPECT_DOUBLE_EQ(pit11.zaliczka, p.podatekSwiadczenia) << "PIT-11's tax";
    EXPECT_EQ(PoleZaswiadczeniaMarca(&FrmZaswiadczenia::txtRazemUlga, true), p.ulgaZaswiadczenia)
        << "the certificate";
  }
}

// A month paid only by a sickness benefit, 25 days at a daily base of 25 at
// 80 %: 500, taxed 60, which the relief takes, 240 of it left. A bonus of 2 000
// is the month's first pay: contributions 274,20, costs 250, base 1 476, 177,12
// less the 240 left: 0 withheld (177 where the benefits were taken to have used
// the whole relief). PIT-11 counts 60 + 177,12 of the relief.
TEST_F(StawkaLiniiTest, AFirstLineAfterACardOfBenefitsTakesTheReliefTheyLeft) {
  Otworz(RodzajListyDodatkowej::kDodatki, 20000, [](RekordPlacy& placa) {
    PlacaPolEtatu(placa);
    placa.Zasadnicza = 0;
    testkit::UstawNieobecnosc(placa, "01-03-2009", "25-03-2009", 25, "313", 25, "80");
  });
  WykonajKartyMarca();
  const std::vector<RekordKarty> karty = CzytajKarty(SciezkaPlikuKart(AktualnaLista(), "0903"));
  ASSERT_EQ(karty.size(), 1u);
  EXPECT_DOUBLE_EQ(karty[0].ChoroboweZUS, 500);
  EXPECT_DOUBLE_EQ(karty[0].PodatekOdZasilkow, 0);

  WyliczNaStronie(RodzajListyDodatkowej::kDodatki, 2000);
  frmlista.Unload();
  const RekordListyDodatkowej dodatek = Linie(RodzajListyDodatkowej::kDodatki).at(0);
  EXPECT_DOUBLE_EQ(KosztyIUlgaLinii(dodatek).koszty, 250);
  EXPECT_NEAR(KosztyIUlgaLinii(dodatek).ulga, 240, 1e-9);
  EXPECT_DOUBLE_EQ(dodatek.Podatek.Number(), 0);

  const RokPit11 pit11 = PobierzRokPit11(WybranyPracownik(), StawkiRokuFolderu(RokListy()));
  ASSERT_EQ(pit11.bladNumer, 0);
  EXPECT_NEAR(pit11.miesiace[2].ulga.value_or(0), 237.12, 1e-9) << "PIT-11's March";
  EXPECT_DOUBLE_EQ(pit11.zaliczka, 0) << "PIT-11's tax";
}

// A month with sickness benefits paid beside the pay: the benefits' tax, at
// 12 %, takes the relief the pay left, and the card's unused relief then holds
// what they used. The half-timer's pay of 2 000 applied 177,12 and left 122,88:
// - benefits of 500: 60 of tax, all taken off, 177,12 + 60 = 237,12 used;
// - benefits of 1 500: 180, less 122,88, 57 withheld, 300 used;
// - benefits of 3 000 in a month of no pay: its tax is none, the card keeps
//   no relief amount, and the benefits' 360 take all 300, 60 withheld.
// PIT-11 and the certificate count that one figure (PIT-11 counted the whole
// 300, or none without pay; the certificate the pay's part alone).
TEST_F(StawkaLiniiTest, FormsCountTheReliefTheBenefitsBesideThePayUsed) {
  const struct {
    const char* opis;
    double placa, zasilki, kwotaUlgi, zastosowana, niewykorzystana, podatekOdZasilkow;
    double ulga;
    const char* ulgaZaswiadczenia;
  } przypadki[] = {
      {"benefits 500", 2000, 500, 300, 177.12, 60, 0, 237.12, "237,12"},
      {"benefits 1 500", 2000, 1500, 300, 177.12, 122.88, 57, 300, "300"},
      {"benefits 3 000 without pay", 0, 3000, 0, 0, 300, 60, 300, "300"},
  };
  Otworz(RodzajListyDodatkowej::kDodatki, 20000, PlacaPolEtatu);
  frmlista.Unload();
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    RekordKarty karta = testkit::Karta("KOWALSKI", "JAN", kowalski.Pesel, DataListy);
    karta.Zasadnicza = p.placa;
    karta.Brutto = p.placa;
    karta.PodstawaZUS = p.placa;
    karta.KosztyUzyskania = p.placa > 0 ? 250 : 0;
    karta.ChoroboweZUS = p.zasilki;
    karta.KwotaUlgi = p.kwotaUlgi;
    karta.UlgaZastosowana = p.zastosowana;
    karta.UlgaNiewykorzystana = p.niewykorzystana;
    karta.PodatekOdZasilkow = p.podatekOdZasilkow;
    testkit::ZapiszKarty(SciezkaPlikuKart(AktualnaLista(), "0903"), {karta});

    const RokPit11 pit11 = PobierzRokPit11(WybranyPracownik(), StawkiRokuFolderu(RokListy()));
    ASSERT_EQ(pit11.bladNumer, 0);
    EXPECT_NEAR(pit11.ulga, p.ulga, 1e-9) << "PIT-11's relief";
    EXPECT_NEAR(pit11.miesiace[2].ulga.value_or(0), p.ulga, 1e-9) << "PIT-11's March";
    EXPECT_EQ(PoleZaswiadczeniaMarca(&FrmZaswiadczenia::txtRazemUlga), p.ulgaZaswiadczenia)
        << "the certificate";
  }
}

// A payment of 300 to a person on a mandate, whose costs are 20 % of what is
// paid, takes its own 20 % of its income, as his card takes 20 % of his pay,
// whichever payment of the month it is. The kinds bearing contributions keep
// 300 - 41,13 = 258,87: costs 51,77, 207 x 12 % = 24,84, 25 withheld (31 on
// 259 without the costs); the jubilee award and the holiday benefit: costs
// 60, 240 x 12 % = 28,80, 29 (36 without). The month bears the card's costs
// 517,74 and the line's: 569,51 or 577,74 on PIT-11 and the certificate (the
// card's alone without the line's); without a card the line's alone. The
// check of the printouts names no such line.
TEST_F(StawkaLiniiTest, ALineOnAMandateTakesItsOwnFractionOfCosts) {
  const struct {
    const char* opis;
    bool karta;
    // The annual card's costs of March after a line bearing contributions,
    // and after a jubilee award or a holiday benefit.
    std::array<const char*, 2> kosztyKartoteki;
  } przypadki[] = {{"after his card", true, {"569,51", "577,74"}},
                   {"no card made yet", false, {"", ""}}};
  for (const RodzajListyDodatkowej rodzaj : kRodzajeLinii) {
    const bool zeSkladkami =
        rodzaj != RodzajListyDodatkowej::kJubileusze && rodzaj != RodzajListyDodatkowej::kUrlopy;
    const double koszty = zeSkladkami ? 51.77 : 60;
    for (const auto& p : przypadki) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(rodzaj) << " " << p.opis);
      std::vector<RekordKarty> karty;
      if (p.karta) {
        RekordKarty karta = testkit::Karta("KOWALSKI", "JAN", kowalski.Pesel, DataListy);
        karta.Zasadnicza = 3000;
        karta.Brutto = 3000;
        karta.PodstawaZUS = 3000;
        karta.KosztyUzyskania = 517.74;
        karty.push_back(karta);
      }
      testkit::ZapiszKarty(SciezkaPlikuKart(AktualnaLista(), "0903"), karty);
      Otworz(rodzaj, 20000, [](RekordPlacy& placa) {
        placa.KosztyUzyskania = .2;
        placa.KwotaUlgi = 0;
        placa.RodzajUmowy = "Umowa zlecenie";
      });
      WyliczNaStronie(rodzaj, 300);
      frmlista.Unload();
      const StawkiRoku stawki = StawkiRokuFolderu(RokListy());
      const auto wszystkie = [](const RekordListyDodatkowej&) { return PrzelacznikiSkladek{}; };
      const ZaplaconaLinia z =
          LinieOsobyMiesiaca(rodzaj, AktualnaLista(), kowalski.Pesel, "0903", stawki, wszystkie)
              .at(0);
      EXPECT_DOUBLE_EQ(z.kosztyIUlga.koszty, koszty);
      EXPECT_DOUBLE_EQ(z.podatek, zeSkladkami ? 25 : 29);
      EXPECT_TRUE(
          LinieRodzajuNaDawnymRoku(AktualnaLista(), "0903", rodzaj, Linie(rodzaj), stawki).empty());

      const double kosztyMiesiaca = p.karta ? 517.74 + koszty : koszty;
      const RokPit11 pit11 = PobierzRokPit11(WybranyPracownik(), stawki);
      ASSERT_EQ(pit11.bladNumer, 0);
      EXPECT_NEAR(pit11.miesiace[2].koszty.value_or(0), kosztyMiesiaca, 1e-9) << "PIT-11";
      EXPECT_EQ(PoleZaswiadczeniaMarca(&FrmZaswiadczenia::txtRazemKosztyU),
                platform::CStr(kosztyMiesiaca))
          << "the certificate";
      if (p.karta) {
        EXPECT_EQ(KomorkaMarca(20), p.kosztyKartoteki[zeSkladkami ? 0 : 1])
            << "the annual card's costs";
      }
    }
  }
}

// A line computed before the tax was measured on the year's income kept what
// it withheld: of the payment of 1 000 crossing the threshold (136 000 before
// the month) the old rule took 32 % of the whole base 863, 276, where 115 is
// due now. The check of its printout names such an hours, additional-payments
// or 13th line for its tax, and its question says why; the line as computed
// now is not named.
TEST_F(StawkaLiniiTest, ALineWhoseTaxWouldNowDifferIsNamed) {
  for (const RodzajListyDodatkowej rodzaj :
       {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
        RodzajListyDodatkowej::kTrzynastki}) {
    SCOPED_TRACE(static_cast<int>(rodzaj));
    Otworz(rodzaj, 136000, [](RekordPlacy& placa) { placa.KosztyUzyskania = 250; });
    WyliczNaStronie(rodzaj, 1000);
    frmlista.Unload();
    const auto nazwane = [rodzaj] {
      return LinieRodzajuNaDawnymRoku(AktualnaLista(), "0903", rodzaj, Linie(rodzaj),
                                      StawkiRokuFolderu(RokListy()));
    };
    RekordListyDodatkowej linia = Linie(rodzaj).at(0);
    ASSERT_DOUBLE_EQ(linia.Podatek.Number(), 115);
    EXPECT_TRUE(nazwane().empty()) << "computed now";

    linia.Podatek = 276.0;
    linia.StawkaPodatku = .32;
    linia.Stawka4 = platform::Variant();  // an older additional-payments line keeps no income
    ZapiszLinie(rodzaj, {linia});
    const std::vector<LiniaNaDawnymRoku> dawne = nazwane();
    ASSERT_EQ(dawne.size(), 1u);
    EXPECT_EQ(dawne[0].powod, PowodNazwania::kPodatek);
    EXPECT_EQ(OpisLiniiNaDawnymRoku(dawne),
              "Te wypłaty wyliczono według dawnej zasady podatku (próg liczony od płacy brutto, "
              "cała wypłata według jednej stawki), a według obecnej (próg liczony od dochodu "
              "roku, stawka wyższa tylko od części ponad próg) ich zaliczka podatku byłaby "
              "inna:\n" +
                  NazwaListyZbioru(rodzaj, AktualnaLista().skrotListy) + " – KOWALSKI JAN");
  }
}

// A person who left (inactive, so the card run makes him no card) paid a line
// of 1 500 in the month: it is his month's first payment and takes the month's
// costs 250 and relief 300: 1 500 - 205,65 - 250 = 1 044,35, 1 044 x 12 % =
// 125,28 less 300: 0 (without them 1 294 x 12 %, 155 withheld). The jubilee
// and the holiday benefit: 1 250 x 12 % = 150 less 300: 0 (180 withheld).
TEST_F(StawkaLiniiTest, ALineOfAPersonWithoutACardTakesTheMonthsCostsAndRelief) {
  kowalski.StatusAktywnosci = 2;
  ZapiszOsoby({kowalski, nowak});
  for (const RodzajListyDodatkowej rodzaj : kRodzajeLinii) {
    SCOPED_TRACE(static_cast<int>(rodzaj));
    Otworz(rodzaj, 20000, [](RekordPlacy& placa) {
      placa.KosztyUzyskania = 250;
      placa.KwotaUlgi = 300;
    });
    WyliczNaStronie(rodzaj, 1500);
    const RekordListyDodatkowej r = Linie(rodzaj).at(0);
    EXPECT_DOUBLE_EQ(r.Podatek.Number(), 0);
    if (rodzaj != RodzajListyDodatkowej::kGodziny) {
      EXPECT_DOUBLE_EQ(KosztyIUlgaLinii(r).koszty, 250);
    }
    frmlista.Unload();
  }
}

// The director past 120 000 of the hours page: 2 000 zł (20 hours at 100) on
// the tax base 1 726 at 32 %, 552, where the rate the list was made with would
// take 207; the page shows the rate it took.
TEST_F(StawkaLiniiTest, TheHoursPageShowsTheRateItTook) {
  Otworz(RodzajListyDodatkowej::kGodziny, 200000);
  StronaGodzin& g = Strony().godziny;
  g.txtSta2.SetText("100");
  g.txtIl2.Type("20");
  g.CmdWyliczG.Click();
  EXPECT_EQ(g.LbStawkaPodatku.Caption(), "0,32");
  EXPECT_EQ(g.LbPodatekNettoG.Caption(), "552");
}

}  // namespace
}  // namespace trelvin
