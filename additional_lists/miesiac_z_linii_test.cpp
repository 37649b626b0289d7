// A month paid only by a line: its first payment from the employment takes the
// month's costs and monthly relief, once, and every output shows the same
// costs for the month: the page, the stored line, the list printout, the
// annual card (its view of the line and its grid) and PIT-11.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "absences/frm_zaswiadczenia.h"
#include "additional_lists/listy_podatkowe.h"
#include "additional_lists/podatek_dodatku_fixture.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/zakladki_fixture.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "annual_cards/koszty_miesiaca.h"
#include "annual_cards/linia_dodatkow.h"
#include "annual_cards/osoba_kartoteki.h"
#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "income_tax/pobranie_pit11.h"
#include "payroll/linie_na_dawnym_roku.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/zmiany_od_wykonania.h"
#include "payroll/zrodla_zbioru.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "records/rekord_karty.h"
#include "records/rekord_kosztow_godzin.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "records/rekord_przelewu.h"
#include "records/stawki_roku.h"
#include "summaries/lista_dodatkow.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

// Kowalski's pay record holds costs of 250 and a monthly relief of 300, at the
// 2026 rates (12 % below 120 000). A bonus bears 13,71 % of contributions.
class MiesiacZLiniiTest : public ZakladkiTest {
 protected:
  enum class Karta { kBezPlacy, kZPlaca, kZZasilkiem, kBrak };
  // The maternity benefit's tax: 12 % of 6 200 less the relief, 744 - 300.
  static constexpr double kPodatekZasilku = 444;

  // March's card of Kowalski made by the card run, the window open at the
  // year's rates: a month without pay (his base pay 0), a month of pay 3 000
  // with its costs of 250, a month of maternity benefit alone (31 days at
  // 200), or none made yet. His pay record is then put back as the pages
  // read it.
  void WykonajKarte(Karta karta) {
    if (karta == Karta::kBrak) {
      std::filesystem::remove(platform::LinuxPath(SciezkaPlikuKart(AktualnaLista(), "0903")));
      return;
    }
    const std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac());
    std::vector<RekordPlacy> miesiaca = place;
    RekordPlacy& placa = miesiaca.at(0);
    placa.Zasadnicza = karta == Karta::kZPlaca ? 3000 : 0;
    if (karta == Karta::kZZasilkiem)
      testkit::UstawNieobecnosc(placa, "01-03-2009", "31-03-2009", 31, "311", 200, "100");
    ZapiszPlace(miesiaca);
    WykonajKartoteke();
    ZapiszPlace(place);
  }

  // His pay record's costs of 250 and monthly relief of 300, as typed.
  void UstawKosztyIUlgePlacy() const {
    std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac());
    place.at(0).KosztyUzyskania = 250;
    place.at(0).KwotaUlgi = 300;
    ZapiszPlace(place);
  }

  // Kowalski's March with the card `karta`: his pay record's costs 250 and
  // relief 300, his lines of the kinds `rodzaje` not yet computed (as `zmien`
  // changes what a user types on them), the other kinds' files without a line,
  // and the window open at the 2026 rates.
  void PrzygotujMarzec(const std::vector<RodzajListyDodatkowej>& rodzaje, Karta karta,
                       const std::function<void(RekordListyDodatkowej&)>& zmien = {}) {
    UstawKosztyIUlgePlacy();
    for (const RodzajListyDodatkowej inny : kRodzajeLinii)
      ZapiszLinie(inny, {});
    for (const RodzajListyDodatkowej rodzaj : rodzaje) {
      RekordListyDodatkowej linia = LiniaOsoby(rodzaj, kowalski);
      if (rodzaj == RodzajListyDodatkowej::kDodatki)
        for (platform::Variant* kod :
             {&linia.Godziny1, &linia.Godziny2, &linia.Godziny3, &linia.Godziny4, &linia.Godziny5,
              &linia.Godziny6, &linia.Godziny7})
          *kod = "000";
      if (zmien)
        zmien(linia);
      ZapiszLinie(rodzaj, {linia});
    }
    Otworz();
    ZmienStawki(StawkiRoku2026);
    WykonajKarte(karta);
  }

  // Kowalski's March with the card `karta` and his line of the kind alone, and
  // 1 700 computed on his page of the kind.
  void WyliczRodzaj(RodzajListyDodatkowej rodzaj, Karta karta,
                    const std::function<void(RekordListyDodatkowej&)>& zmien = {}) {
    PrzygotujMarzec({rodzaj}, karta, zmien);
    Zakladka(ZakladkaRodzaju(rodzaj));
    Wybierz(0);
    WyliczNaStronie(rodzaj, 1700);
  }

  // Kowalski's March with the card `karta` and his lines of the kinds of
  // `kolejnosc`; then, on their pages in that order, each computed: hours of
  // 400 zł, `kwota` of the others.
  void WyliczKolejno(const std::vector<RodzajListyDodatkowej>& kolejnosc,
                     Karta karta = Karta::kBezPlacy, int kwota = 1700) {
    PrzygotujMarzec(kolejnosc, karta);
    for (const RodzajListyDodatkowej rodzaj : kolejnosc)
      WyliczPonownie(rodzaj, kwota);
  }
  // Kowalski's line of the kind computed again on its page as above.
  void WyliczPonownie(RodzajListyDodatkowej rodzaj, int kwota = 1700) {
    Zakladka(ZakladkaRodzaju(rodzaj));
    Wybierz(0);
    Strony().godziny.txtIl2.SetText("");  // the hours typed add to those loaded
    WyliczNaStronie(rodzaj, rodzaj == RodzajListyDodatkowej::kGodziny ? 400 : kwota);
  }
  // The persons of March's lines the set's check names, each with the list's
  // kind.
  static std::vector<std::string> NazwaneWMarcu() {
    const LinieMiesiacaListy linie{Linie(RodzajListyDodatkowej::kGodziny),
                                   Linie(RodzajListyDodatkowej::kDodatki),
                                   Linie(RodzajListyDodatkowej::kTrzynastki)};
    std::vector<std::string> nazwane;
    for (const LiniaNaDawnymRoku& l :
         LinieZbioruNaDawnymRoku(AktualnaLista(), "0903", linie, StawkiRokuFolderu(RokListy())))
      nazwane.push_back(NazwaListyZbioru(l.rodzaj, l.skrotListy) + " – " + l.osoba);
    return nazwane;
  }
  // What the hours and additional-payments lines withheld and took of the
  // month's costs and relief.
  static std::vector<double> WzieteILinie() {
    const RekordListyDodatkowej godziny = Linie(RodzajListyDodatkowej::kGodziny).at(0);
    const RekordListyDodatkowej dodatek = Linie(RodzajListyDodatkowej::kDodatki).at(0);
    const KosztyIUlga wzieteGodzin =
        KosztyIUlgaGodzin(Sciezka(RodzajListyDodatkowej::kGodziny)).Linii(godziny, 0);
    return {godziny.Podatek.Number(),
            wzieteGodzin.koszty,
            wzieteGodzin.ulga,
            dodatek.Podatek.Number(),
            KosztyIUlgaLinii(dodatek).koszty,
            KosztyIUlgaLinii(dodatek).ulga};
  }
};

// 1 700 in a month of unpaid leave: 1 466,93 less the costs of 250 is 1 217,
// 12 % of it 146,04, less the relief of 300: none withheld, where 176 (12 %
// of 1 467) was taken without them. 5 000: 4 314,50 less 250, 4 065 at 12 %
// 487,80, less 300: 188. Beside a maternity benefit, whose tax took the
// relief, the bonus takes the costs alone: 12 % of 1 217, 146. Where the card
// paid pay the card bears the month's costs and relief: its 3 000 leaves 19,32
// of the relief (2 339 x 12 % = 280,68), which the bonus takes: 176,04 less it,
// 157. Where the hours line came first, it bore them (95 x 12 % = 11,40 of the relief) and the
// bonus takes the relief it left, 288,60: 176,04 less it, none withheld.
// PIT-11 reports the month's costs its card or lines took: none while no card
// is made and the line took none.
TEST_F(MiesiacZLiniiTest, TheMonthsFirstPaymentTakesItsCostsAndReliefOnce) {
  const struct {
    const char* opis;
    Karta karta;
    int kwota;
    bool godziny;  // his hours line of 400 computed first
    double koszty, ulga, podatek;
    const char* kosztyKarty;  // the annual card's column of costs in March
    double kosztyPit11;
  } przypadki[] = {
      {"unpaid leave, bonus 1 700", Karta::kBezPlacy, 1700, false, 250, 300, 0, "250", 250},
      {"unpaid leave, bonus 5 000", Karta::kBezPlacy, 5000, false, 250, 300, 188, "250", 250},
      {"maternity benefit, bonus 1 700", Karta::kZZasilkiem, 1700, false, 250, 0, 146, "250", 250},
      {"a card with pay", Karta::kZPlaca, 1700, false, 0, 19.32, 157, "250", 250},
      {"no card yet, his pay record pays", Karta::kBrak, 1700, false, 0, 19.32, 157, "", 0},
      {"unpaid leave, an hours line first", Karta::kBezPlacy, 1700, true, 0, 288.60, 0, "250", 250},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::vector<RodzajListyDodatkowej> kolejnosc = {RodzajListyDodatkowej::kDodatki};
    if (p.godziny)
      kolejnosc.insert(kolejnosc.begin(), RodzajListyDodatkowej::kGodziny);
    WyliczKolejno(kolejnosc, p.karta, p.kwota);

    EXPECT_EQ(Strony().dodatki.LbPodatekD.Caption(), platform::CStr(p.podatek)) << "the page";
    const RekordListyDodatkowej linia = Linie(RodzajListyDodatkowej::kDodatki).at(0);
    EXPECT_DOUBLE_EQ(linia.Podatek.Number(), p.podatek) << "the stored line";
    EXPECT_DOUBLE_EQ(KosztyIUlgaLinii(linia).koszty, p.koszty) << "the stored line";
    EXPECT_DOUBLE_EQ(KosztyIUlgaLinii(linia).ulga, p.ulga) << "the stored line";

    const PodatnikListy podatnik = PodatnikLinii(linia, WybranyPracownik());
    EXPECT_DOUBLE_EQ(
        LiczOsobeDodatkow(linia, {true}, podatnik, StawkiZRekordu(Stawki(), 0)).podatek, p.podatek)
        << "the list printout";
    EXPECT_DOUBLE_EQ(
        LiniaDodatkowZapisana(StawkiZRekordu(Stawki(), 0), linia, podatnik.skladki).podatek,
        p.podatek)
        << "the annual card";
    frmlista.Unload();

    const RokPit11 pit11 = PobierzRokPit11(WybranyPracownik(), StawkiRokuFolderu(RokListy()));
    ASSERT_EQ(pit11.bladNumer, 0);
    const double podatekKarty = p.karta == Karta::kZZasilkiem ? kPodatekZasilku : 0;
    EXPECT_DOUBLE_EQ(pit11.miesiace[2].zaliczka, p.podatek + podatekKarty) << "PIT-11";
    EXPECT_DOUBLE_EQ(pit11.miesiace[2].koszty.value_or(0), p.kosztyPit11) << "PIT-11";
    EXPECT_EQ(KomorkaMarca(20), p.kosztyKarty) << "the annual card's costs";
  }
}

// 1 700 of every kind of line as the only payment of March. Those bearing
// contributions (hours, additional payments, the 13th salary) keep 1 466,93:
// less the costs of 250, 1 217 at 12 % is 146,04, less the relief of 300
// nothing, where 176 (12 % of 1 467) is withheld without them. The jubilee
// award and the holiday benefit bear tax alone: 1 450 at 12 % is 174, less
// 300 nothing, where 204. Beside a maternity benefit, whose tax took the
// relief, the line takes the costs alone: 146 and 174. After a card with pay,
// or before any card while his pay record pays, the card bears the month's
// costs and relief: its 3 000 less 411,30 and 250 is 2 339 at 12 %, 280,68,
// which leaves 19,32 of the relief to the line: 157 (176,04 less it) and 185
// (204 less it). The annual card, PIT-11 and the certificate show the
// month's costs 250 alike (the annual card has no row without a card); before
// any card PIT-11 and the certificate show none, which no payment took yet.
TEST_F(MiesiacZLiniiTest, EveryKindOfLineTakesTheMonthsCostsAndReliefAsItsFirstPayment) {
  const struct {
    Karta karta;
    const char* opis;
    double podatekZeSkladkami, podatekBezSkladek, koszty, ulga;
    const char* kosztyKarty;  // the annual card's column of costs in March
    const char* kosztyPit11;  // PIT-11's and the certificate's
  } karty[] = {
      {Karta::kBezPlacy, "unpaid leave", 0, 0, 250, 300, "250", "250"},
      {Karta::kZZasilkiem, "maternity benefit", 146, 174, 250, 0, "250", "250"},
      {Karta::kZPlaca, "a card with pay", 157, 185, 0, 19.32, "250", "250"},
      {Karta::kBrak, "no card yet, his pay record pays", 157, 185, 0, 19.32, "", "0"},
  };
  for (const RodzajListyDodatkowej rodzaj : kRodzajeLinii)
    for (const auto& p : karty) {
      SCOPED_TRACE(std::string(p.opis) + ", the line of the page " +
                   std::to_string(ZakladkaRodzaju(rodzaj)));
      WyliczRodzaj(rodzaj, p.karta);
      const bool zeSkladkami = rodzaj == RodzajListyDodatkowej::kGodziny ||
                               rodzaj == RodzajListyDodatkowej::kDodatki ||
                               rodzaj == RodzajListyDodatkowej::kTrzynastki;
      const double podatek = zeSkladkami ? p.podatekZeSkladkami : p.podatekBezSkladek;
      const RekordListyDodatkowej linia = Linie(rodzaj).at(0);
      EXPECT_DOUBLE_EQ(linia.Podatek.Number(), podatek) << "the advance";
      const KosztyIUlga wziete = rodzaj == RodzajListyDodatkowej::kGodziny
                                     ? KosztyIUlgaGodzin(Sciezka(rodzaj)).Linii(linia, 0)
                                     : KosztyIUlgaLinii(linia);
      EXPECT_DOUBLE_EQ(wziete.koszty, p.koszty) << "the month's costs the line took";
      EXPECT_DOUBLE_EQ(wziete.ulga, p.ulga) << "the month's relief the line took";
      frmlista.Unload();

      const RokPit11 pit11 = PobierzRokPit11(WybranyPracownik(), StawkiRokuFolderu(RokListy()));
      ASSERT_EQ(pit11.bladNumer, 0);
      EXPECT_DOUBLE_EQ(pit11.miesiace[2].koszty.value_or(0), platform::Val(p.kosztyPit11))
          << "PIT-11";
      EXPECT_EQ(PoleZaswiadczeniaMarca(&FrmZaswiadczenia::txtRazemKosztyU), p.kosztyPit11)
          << "the certificate";
      EXPECT_EQ(KomorkaMarca(20), p.kosztyKarty) << "the annual card's costs";
    }
}

// A bonus of 1 700 computed after a card with pay, which bore the month's
// costs: the bonus took no costs, only the 19,32 of the relief the card left
// (tax 157). The card made again without pay, the bonus alone pays the month
// of unpaid leave, and took no costs. The annual card, like PIT-11 and the
// certificate, shows the costs the month's payments took, none, not the 250
// of the pay record.
TEST_F(MiesiacZLiniiTest, TheAnnualCardsCostsOfAMonthAreThoseItsPaymentsTook) {
  WyliczKolejno({RodzajListyDodatkowej::kDodatki}, Karta::kZPlaca);
  WykonajKarte(Karta::kBezPlacy);
  frmlista.Unload();
  const RekordListyDodatkowej linia = Linie(RodzajListyDodatkowej::kDodatki).at(0);
  EXPECT_DOUBLE_EQ(KosztyIUlgaLinii(linia).koszty, 0) << "the costs the bonus took";
  EXPECT_DOUBLE_EQ(linia.Podatek.Number(), 157) << "the bonus's advance";

  EXPECT_EQ(KomorkaMarca(20), "0") << "the annual card's costs";
  const RokPit11 pit11 = PobierzRokPit11(WybranyPracownik(), StawkiRokuFolderu(RokListy()));
  ASSERT_EQ(pit11.bladNumer, 0);
  EXPECT_DOUBLE_EQ(pit11.miesiace[2].koszty.value_or(0), 0) << "PIT-11";
  // The certificate names the line, which as the month's first payment would
  // now take the month's costs: Tak shows it as stored.
  dialogi.Answer(answer::kYes);
  EXPECT_EQ(PoleZaswiadczeniaMarca(&FrmZaswiadczenia::txtRazemKosztyU), "0") << "the certificate";
}

// The hours line of 1 700 that alone pays a month of unpaid leave withholds no
// tax: the hours page shows it when the line is loaded again, the annual
// card's view of the hours works it (the tax base 1 467 less 250) and shows
// its health part of 132,02 (9 % of 1 466,93) where the 2026 rates put it, none
// of it subtracted from the tax, and its transfer pays the net with it, 1 700
// less contributions 233,07 and health 132,02: 1 334,91, where 1 158,91 with
// the advance of 176.
TEST_F(MiesiacZLiniiTest, TheHoursLineShowsAndPaysWhatItWithheld) {
  ZapiszRejestrList({Lista("Administracja", "Biuro", "a", "AB", 1)});
  WyliczRodzaj(RodzajListyDodatkowej::kGodziny, Karta::kBezPlacy, [](RekordListyDodatkowej& l) {
    l.NaKontoROR = "1";
    l.NumerKontaROR = "12 1020 1234 0000 0000 0000 1234";
  });
  Wybierz(0);
  EXPECT_EQ(Strony().godziny.LbPodatekNettoG.Caption(), "0") << "the page";
  EXPECT_EQ(Strony().godziny.LbNaKontoRORG.Caption(), "1334,91") << "the page";
  frmlista.Unload();

  PokazKartotekeRoczna();
  frmKartotekaRoczna->cmdGodziny.Click();
  const platform::MSFlexGrid& godziny = frmKartotekaRoczna->MSFlexGrid9;
  const struct {
    int kolumna;
    const char* komorka;
    const char* co;
  } komorki[] = {
      {14, "0", "the health part subtracted from the tax"},
      {15, "132,02", "the health part the pay alone bears"},
      {16, "1217", "the tax base"},
      {17, "0", "the tax"},
      {19, "1334,91", "the net"},
  };
  for (const auto& k : komorki)
    EXPECT_EQ(godziny.TextMatrix(1, k.kolumna), k.komorka) << "the annual card's hours: " << k.co;
  frmKartotekaRoczna.Unload();

  const std::vector<RekordPrzelewu> przelewy = PrzelewyGodzin();
  ASSERT_EQ(przelewy.size(), 1u);
  EXPECT_DOUBLE_EQ(przelewy[0].Kwota, 1334.91) << "the transfer";
}

// A person who left in June, inactive from July (the card run makes him no
// card), paid an hours line of 1 500,12 (12 hours at 125,01) in December: it
// is his month's first payment and takes the month's costs 250 and relief
// 300: contributions 205,66, 1 294,46 less 250 is 1 044, 125,28 less 300,
// none withheld, where 1 294 x 12 % = 155 without them. PIT-11 counts the
// costs 250 the line took and its tax 0, and the annual card's December bears
// the same 250.
TEST_F(MiesiacZLiniiTest, ALeaversDecemberLineTakesTheMonthsCostsWhichTheYearsOutputsCount) {
  DataListy = "31-12-2009";
  kowalski.StatusAktywnosci = 2;
  ZapiszOsoby({kowalski, nowak});
  UstawKosztyIUlgePlacy();
  for (const RodzajListyDodatkowej rodzaj : kRodzajeLinii)
    ZapiszLinie(rodzaj, {}, "0912");
  ZapiszLinie(RodzajListyDodatkowej::kGodziny,
              {LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski)}, "0912");
  Otworz();
  ZmienStawki(StawkiRoku2026);
  Zakladka(ZakladkaRodzaju(RodzajListyDodatkowej::kGodziny));
  Wybierz(0);
  StronaGodzin& g = Strony().godziny;
  g.txtSta2.SetText("125,01");
  g.txtIl2.Type("12");
  g.CmdWyliczG.Click();
  const std::string sciezka = Sciezka(RodzajListyDodatkowej::kGodziny, "0912");
  const RekordListyDodatkowej linia = CzytajListeDodatkowa(sciezka).at(0);
  EXPECT_DOUBLE_EQ(linia.Brutto.Number(), 1500.12);
  EXPECT_DOUBLE_EQ(linia.Podatek.Number(), 0) << "the advance";
  EXPECT_DOUBLE_EQ(KosztyIUlgaGodzin(sciezka).Linii(linia, 0).koszty, 250) << "the costs it took";
  frmlista.Unload();

  const StawkiRoku stawki = StawkiRokuFolderu(RokListy());
  const RokPit11 pit11 = PobierzRokPit11(WybranyPracownik(), stawki);
  ASSERT_EQ(pit11.bladNumer, 0);
  EXPECT_DOUBLE_EQ(pit11.miesiace[11].koszty.value_or(0), 250) << "PIT-11";
  EXPECT_DOUBLE_EQ(pit11.miesiace[11].zaliczka, 0) << "PIT-11";
  EXPECT_DOUBLE_EQ(KosztyMiesiacaKartoteki(WybranaOsobaKartoteki(), "0912", RekordKarty{}, stawki),
                   250)
      << "the annual card's December";
}

// A month of unpaid leave paid by hours of 400 and an additional payment of
// 1 700: the hours come first in the month's order, so they take the costs of
// 250 and the relief of 300 (no tax withheld; 95 x 12 % = 11,40 of the relief
// used), and the additional payment takes the relief they left, 288,60, which
// is more than its 176,04 (12 % of 1 467): none withheld. Computed the other way round, the
// additional payment took them first and the hours took them again: the check names the additional
// payment, the printout asks, and once it is computed again nothing is named and both orders hold
// the same lines.
TEST_F(MiesiacZLiniiTest, ALineThatTookTheMonthsCostsOutOfTurnIsNamedUntilComputedAgain) {
  const std::vector<double> reczne = {0, 250, 300, 0, 0, 288.60};
  WyliczKolejno({RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki});
  EXPECT_EQ(WzieteILinie(), reczne) << "hours first";
  EXPECT_TRUE(NazwaneWMarcu().empty()) << "hours first";
  frmlista.Unload();

  WyliczKolejno({RodzajListyDodatkowej::kDodatki, RodzajListyDodatkowej::kGodziny});
  const std::vector<double> dwaRazy = {0, 250, 300, 0, 250, 300};
  EXPECT_EQ(WzieteILinie(), dwaRazy) << "the additional payment first, the hours after";
  EXPECT_EQ(NazwaneWMarcu(), std::vector<std::string>{"lista dodatków Biuro – KOWALSKI JAN"});
  dialogi.Answer(answer::kNo);
  EXPECT_FALSE(DrukowacLinie(AktualnaLista(), "0903", RodzajListyDodatkowej::kDodatki,
                             Linie(RodzajListyDodatkowej::kDodatki), StawkiRokuFolderu(RokListy()),
                             "Drukowanie dodatków"));
  ASSERT_FALSE(dialogi.Prompts().empty());
  EXPECT_EQ(dialogi.Prompts().back(),
            "Te wypłaty wzięły koszty uzyskania przychodu i ulgę podatkową miesiąca, choć nie są "
            "już pierwszą wypłatą miesiąca, albo ich nie wzięły, choć teraz nią są (wypłatę "
            "wcześniejszą w kolejności miesiąca lub kartotekę miesiąca wyliczono, zmieniono albo "
            "usunięto po nich), więc ich zaliczka podatku jest błędna:\n"
            "lista dodatków Biuro – KOWALSKI JAN\n"
            "Wydruk pokaże je tak, jak je wyliczono. Wylicz je ponownie na ich stronach. "
            "Drukować mimo to?")
      << "the additional-payments printout asks";

  WyliczPonownie(RodzajListyDodatkowej::kDodatki);
  EXPECT_EQ(WzieteILinie(), reczne) << "the additional payment computed again";
  EXPECT_TRUE(NazwaneWMarcu().empty()) << "the additional payment computed again";
}

// A line that took the month's costs and relief out of turn, or did not take
// them where it is now the month's first payment, is named by the set's check
// until it is computed again, which gives its hand figure: withheld with the
// costs of 250 and the relief of 300 nothing, without them 176 (12 % of
// 1 467), less the 19,32 of the relief a card of 3 000 leaves, 157. A 13th
// salary before an additional payment: the additional payment took them (1 217 x 12 % = 146,04) and
// left 153,96 of the relief, which the 13th takes: 176,04 less it, 22. The card made with pay after
// the line; the card made again without pay after it.
TEST_F(MiesiacZLiniiTest, EveryLineOutOfTurnWithItsMonthsCostsIsNamed) {
  const struct {
    const char* opis;
    std::vector<RodzajListyDodatkowej> kolejnosc;
    Karta przed, po;                // March's card when the lines are computed, and after
    RodzajListyDodatkowej nazwana;  // the line named, to be computed again
    const char* lista;
    double podatek;  // its advance computed again
  } przypadki[] = {
      {"the 13th salary, then an additional payment",
       {RodzajListyDodatkowej::kTrzynastki, RodzajListyDodatkowej::kDodatki},
       Karta::kBezPlacy,
       Karta::kBezPlacy,
       RodzajListyDodatkowej::kTrzynastki,
       "lista trzynastki Biuro",
       22},
      {"an additional payment, then the card made with pay",
       {RodzajListyDodatkowej::kDodatki},
       Karta::kBezPlacy,
       Karta::kZPlaca,
       RodzajListyDodatkowej::kDodatki,
       "lista dodatków Biuro",
       157},
      {"hours after a card with pay, then the card made again without pay",
       {RodzajListyDodatkowej::kGodziny},
       Karta::kZPlaca,
       Karta::kBezPlacy,
       RodzajListyDodatkowej::kGodziny,
       "lista godzin Biuro",
       0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    WyliczKolejno(p.kolejnosc, p.przed);
    WykonajKarte(p.po);
    EXPECT_EQ(NazwaneWMarcu(), std::vector<std::string>{std::string(p.lista) + " – KOWALSKI JAN"});
    WyliczPonownie(p.nazwana);
    EXPECT_TRUE(NazwaneWMarcu().empty()) << "computed again";
    EXPECT_DOUBLE_EQ(Linie(p.nazwana).at(0).Podatek.Number(), p.podatek) << "computed again";
    frmlista.Unload();
  }
}

// A holiday benefit of 1 700 computed before a jubilee award of 1 700 in a
// month of unpaid leave took the month's costs and relief, and the award,
// before it in the month's order, took them again. The benefits' printout
// names the benefit and, refused, prints nothing; computed again the benefit
// takes the relief the award left (1 450 x 12 % = 174 used, 126 left): 204
// (12 % of 1 700) less 126, 78 withheld, and the printout prints without a
// question.
TEST_F(MiesiacZLiniiTest, TheHolidayBenefitsPrintoutNamesABenefitThatTookTheCostsOutOfTurn) {
  const testkit::PrinterCapture drukarka;
  WyliczKolejno({RodzajListyDodatkowej::kUrlopy, RodzajListyDodatkowej::kJubileusze});
  EXPECT_DOUBLE_EQ(Linie(RodzajListyDodatkowej::kUrlopy).at(0).Podatek.Number(), 0);
  const std::size_t pytania = dialogi.Prompts().size();
  dialogi.Answer(answer::kYes).Type("").Answer(answer::kNo);
  DrukujListePodatkowa(RodzajListyDodatkowej::kUrlopy, AktualnaLista());
  ASSERT_EQ(dialogi.Prompts().size(), pytania + 3);
  EXPECT_EQ(dialogi.Prompts().back(),
            "Te wypłaty wzięły koszty uzyskania przychodu i ulgę podatkową miesiąca, choć nie są "
            "już pierwszą wypłatą miesiąca, albo ich nie wzięły, choć teraz nią są (wypłatę "
            "wcześniejszą w kolejności miesiąca lub kartotekę miesiąca wyliczono, zmieniono albo "
            "usunięto po nich), więc ich zaliczka podatku jest błędna:\n"
            "lista świadczeń urlopowych Biuro – KOWALSKI JAN\n"
            "Wydruk pokaże je tak, jak je wyliczono. Wylicz je ponownie na ich stronach. "
            "Drukować mimo to?");
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].killed) << "refused, withdrawn";

  WyliczPonownie(RodzajListyDodatkowej::kUrlopy);
  EXPECT_DOUBLE_EQ(Linie(RodzajListyDodatkowej::kUrlopy).at(0).Podatek.Number(), 78);
  dialogi.Answer(answer::kYes).Type("");
  DrukujListePodatkowa(RodzajListyDodatkowej::kUrlopy, AktualnaLista());
  ASSERT_EQ(drukarka.Documents().size(), 2u) << "printed without a question";
  EXPECT_TRUE(drukarka.Documents()[1].ended) << "printed without a question";
}

}  // namespace
}  // namespace trelvin
