// The month card editor: its opening, gross sum, loading of a month and
// recomputation, on a card file and the two lists of June 2025.
#include "annual_cards/frm_edycja_kartoteki.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "annual_cards/kartoteka_fixture.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "records/rekord_karty.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

class EdycjaKartotekiTest : public KartotekaTest {
 protected:
  using F = FrmEdycjaKartoteki;
  void TearDown() override {
    frmEdycjaKartoteki.Destroy();
    KartotekaTest::TearDown();
  }
  static FrmEdycjaKartoteki& Edytor() { return *frmEdycjaKartoteki; }
  void Pobierz(const std::string& okres) {
    Edytor().txtDataKartoteki.SetText(okres);
    Edytor().cmdPobierz.Click();
  }
  void OczekujKomunikatu() { dialogi.Answer(platform::answer::kYes); }
  std::string OstatniKomunikat() const {
    return dialogi.Shown().empty() ? "" : dialogi.Shown().back().prompt;
  }
  std::string OstatniTytul() const {
    return dialogi.Shown().empty() ? "" : dialogi.Shown().back().title;
  }
  // A year's rates: the first tax rate, the whole health rate and its
  // individual part, in percent.
  static RekordStawek StawkiRoku(const std::string& rok, const std::string& podatek,
                                 double zdrowotna, double zdi) {
    RekordStawek r;
    r.Stawka1 = podatek;
    r.Stawka2 = "40";
    r.ProgI = "85528";
    r.Kasach = zdrowotna;
    r.StZDI = zdi;
    r.Rok = rok;
    return r;
  }
  static RekordKarty KartaZObywatelstwem(const std::string& obywatelstwo, double placa) {
    RekordKarty k = KartaNowak(placa);
    k.Obywatelstwo = obywatelstwo;
    k.Paszport = "PA123";
    return k;
  }
  static RekordListyDodatkowej LiniaDodatku(double kwota, const std::string& flagi) {
    RekordListyDodatkowej l = LiniaOsoby();
    l.StawkaPodatku = 0.19;
    l.BruttoOd01 = 1000.0;
    l.Kwota1 = kwota;
    l.Godziny1 = flagi;
    return l;
  }
};

TEST_F(EdycjaKartotekiTest, OpeningNamesTheEmployeeAndProposesTheListMonth) {
  NazwiskoWybranejOsoby = "KOWALSKI";
  ImieWybranejOsoby = "JAN";
  struct Przypadek {
    std::string dataListy, miesiac;
  };
  for (const Przypadek& p : {Przypadek{"15-03-2004", "0403"}, Przypadek{"", ""}}) {
    DataListy = p.dataListy;
    frmEdycjaKartoteki.Show();
    EXPECT_EQ(Edytor().Caption(), "Edycja kartoteki dla KOWALSKI JAN");
    EXPECT_EQ(Edytor().txtDataKartoteki.Text(), p.miesiac);
    EXPECT_EQ(Edytor().txtZasadnicza.Text(), "");
    frmEdycjaKartoteki.Destroy();
  }
}

TEST_F(EdycjaKartotekiTest, TheAnnualCardShowsTheEditorOnceAndThenBringsItToTheFront) {
  ZapiszRok();
  Otworz();
  Okno().cmdEdycjaK.Click();
  ASSERT_TRUE(frmEdycjaKartoteki.IsLoaded());
  EXPECT_TRUE(Edytor().Visible());
  EXPECT_EQ(Edytor().txtDataKartoteki.Text(), "2506");
  Edytor().txtDataKartoteki.SetText("2501");
  Okno().MSFlexGrid1.ClickCell(5, 1);
  Okno().cmdEdycjaK.Click();
  EXPECT_EQ(Edytor().txtDataKartoteki.Text(), "2501");
  EXPECT_EQ(Okno().WybranyWiersz, 5);
}

TEST_F(EdycjaKartotekiTest, EnterInTheGrossBoxAddsTheSixteenPayComponents) {
  struct Przypadek {
    std::string zasadnicza, premia, brutto;
  };
  for (const Przypadek& p : {Przypadek{"", "", "0"}, Przypadek{"1 200,50", "100", "1300,5"},
                             Przypadek{"abc", "7", "7"}}) {
    frmEdycjaKartoteki.Show();
    Edytor().txtZasadnicza.SetText(p.zasadnicza);
    Edytor().txtPremia.SetText(p.premia);
    Edytor().txtChorobowe.SetText("500");
    Edytor().txtUrlopowe.SetText("300");
    Edytor().txtBrutto.PressKey(13);
    EXPECT_EQ(Edytor().txtBrutto.Text(), p.brutto) << p.zasadnicza;
    frmEdycjaKartoteki.Destroy();
  }
}

TEST_F(EdycjaKartotekiTest, EnterInAnyOtherBoxDoesNothing) {
  frmEdycjaKartoteki.Show();
  Edytor().txtZasadnicza.SetText("100");
  for (platform::TextBox* pole : {&Edytor().txtZasadnicza, &Edytor().txtDoWyplaty,
                                  &Edytor().txtUlga, &Edytor().txtDataKartoteki})
    pole->PressKey(13);
  EXPECT_EQ(Edytor().txtBrutto.Text(), "");
  EXPECT_TRUE(dialogi.Shown().empty());
}

TEST_F(EdycjaKartotekiTest, WindowValuesOutliveKoniecWhileTheBoxesComeBackEmpty) {
  ZapiszMiesiac(6, {KartaNowak(1000)});
  ZapiszListe(RodzajListyDodatkowej::kDodatki, "2506", {LiniaDodatku(500, "000")});
  frmEdycjaKartoteki.Show();
  Pobierz("2506");
  Edytor().Command1.Click();
  EXPECT_FALSE(frmEdycjaKartoteki.IsLoaded());
  EXPECT_EQ(Edytor().txtZasadnicza.Text(), "");
  EXPECT_EQ(Edytor().LBDodatki.Caption(), "");
  EXPECT_EQ(Edytor().SumaDodatkow, 500);
  EXPECT_FALSE(Edytor().SumaGodzin.has_value());
}

TEST_F(EdycjaKartotekiTest, AMonthThatIsNotAPlainFourCharacterNameIsRefused) {
  for (const std::string okres : {"250", "25061", "..\\a"}) {
    OkresListy = "";
    frmEdycjaKartoteki.Show();
    OczekujKomunikatu();
    Pobierz(okres);
    EXPECT_EQ(OstatniKomunikat(), "Źle wpisana data!") << okres;
    EXPECT_EQ(OstatniTytul(), "Podaj date w formacie RRmm !");
    frmEdycjaKartoteki.Destroy();
  }
}

// The sums beside the boxes are the typed month's own: a month without a card
// file has none of the list month's lines either.
TEST_F(EdycjaKartotekiTest, AMissingCardFileKeepsTheBoxesAndShowsThatMonthsLists) {
  ZapiszMiesiac(6, {KartaNowak(1000)});
  ZapiszListe(RodzajListyDodatkowej::kDodatki, "2506", {LiniaDodatku(500, "000")});
  for (const std::string okres : {"0413", "ab12"}) {
    frmEdycjaKartoteki.Show();
    Edytor().txtZasadnicza.SetText("77");
    OczekujKomunikatu();
    Pobierz(okres);
    EXPECT_EQ(OstatniKomunikat(), "Brak kartoteki za wybrany miesiac");
    EXPECT_EQ(Edytor().txtZasadnicza.Text(), "77");
    EXPECT_EQ(Edytor().LBDodatki.Caption(), "");
    EXPECT_EQ(Edytor().lbOgolemBrutto.Caption(), "0");
    frmEdycjaKartoteki.Destroy();
  }
}

TEST_F(EdycjaKartotekiTest, TheCitizenshipDecidesWhetherThePeselOrThePassportIsTheKey) {
  struct Przypadek {
    std::string obywatelstwo, klucz;
  };
  for (const Przypadek& p :
       {Przypadek{"Polska", kPeselNowak}, Przypadek{"polskie", kPeselNowak},
        Przypadek{"0", kPeselNowak}, Przypadek{"", kPeselNowak}, Przypadek{"PORTUGALSKIE", "PA123"},
        Przypadek{"NIEMIECKIE", "PA123"}}) {
    ZapiszMiesiac(6, {KartaInnej(), KartaZObywatelstwem(p.obywatelstwo, 2100)});
    IdWybranejOsoby = p.klucz;
    frmEdycjaKartoteki.Show();
    Pobierz("2506");
    EXPECT_EQ(Edytor().txtZasadnicza.Text(), "2100") << p.obywatelstwo;
    frmEdycjaKartoteki.Destroy();
  }
}

TEST_F(EdycjaKartotekiTest, TheFirstOfTheEmployeesRecordsIsLoaded) {
  RekordKarty druga = KartaNowak(2000);
  druga.StawkaRentowaPracodawcy = 0.065;
  RekordKarty pierwsza = KartaNowak(1000);
  pierwsza.StawkaRentowaPracodawcy = 0.045;
  pierwsza.SkladkaZDRI = 12.345;
  pierwsza.KwotaUlgi = 46.33;
  pierwsza.ZastosStaPOD = 0.18;
  ZapiszMiesiac(6, {pierwsza, druga});
  frmEdycjaKartoteki.Show();
  Pobierz("2506");
  EXPECT_EQ(Edytor().txtZasadnicza.Text(), "1000");
  EXPECT_EQ(Edytor().txtSkladkaZDRI.Text(), "12,34");
  EXPECT_EQ(Edytor().txtUlga.Text(), "46,33");
  EXPECT_EQ(Edytor().txtStawkaP.Text(), "0,18");
  EXPECT_EQ(Edytor().LbGodziny.Caption(), "");
  EXPECT_EQ(Edytor().LbOgolemNetto.Caption(), "0");
}

TEST_F(EdycjaKartotekiTest, TheReadingStopsAtTheEmployeesRecord) {
  ZapiszMiesiac(6, {KartaNowak(1000), KartaInnej()});
  const std::string caly = PlikMiesiaca(6);
  folder.WriteFile("ORVETA\\karta\\Biuro2506.dta", caly.substr(0, caly.size() * 3 / 4));
  frmEdycjaKartoteki.Show();
  Pobierz("2506");
  EXPECT_EQ(Edytor().txtZasadnicza.Text(), "1000");
  EXPECT_EQ(Edytor().lbOgolemBrutto.Caption(), "1000");
}

TEST_F(EdycjaKartotekiTest, NoRecordOfTheEmployeeNamesHimAndChangesNothing) {
  ZapiszMiesiac(6, {KartaInnej()});
  frmEdycjaKartoteki.Show();
  Edytor().txtZasadnicza.SetText("5");
  OczekujKomunikatu();
  Pobierz("2506");
  EXPECT_EQ(OstatniKomunikat(), "Brak danych dla wybranego pracownika za ten miesąc !");
  EXPECT_EQ(OstatniTytul(), "Brak danych dla Nowak Anna");
  EXPECT_EQ(Edytor().txtZasadnicza.Text(), "5");
  EXPECT_FALSE(Edytor().SumaDodatkow.has_value());
}

// The rates of the worked example: 500 with flags 000 nets 323,87. Above the
// ceiling only the sickness contribution 12,25 is charged, so health 37,8 and
// 6,1 on 487,75 and tax 19 % of 488 less 37,8, 55: net 388,85.
TEST_F(EdycjaKartotekiTest, AdditionalPaymentsAreComputedKindByKindFromTheirFlags) {
  stawki_.Stawka1 = "19";
  stawki_.StawkaRentowa = 0.065;
  stawki_.KwotaGRE = 5000;
  testkit::ZapiszStawkiRoku(stawki_, "2025");  // the rates of the month's year
  struct Przypadek {
    std::vector<double> kwoty;
    std::string flagi;
    double bruttoOd01;
    std::string dodatki, netto;
  };
  const std::vector<Przypadek> przypadki = {
      {{500}, "000", 1000, "500", "1323,87"},     {{500}, "", 1000, "500", "1323,87"},
      {{500}, "111", 1000, "500", "1500"},        {{500}, "010", 1000, "500", "1399"},
      {{500}, "000", 9000, "500", "1388,85"},     {{100, -100}, "000", 1000, "0", "1000"},
      {{-100, -50}, "000", 1000, "-150", "1000"},
  };
  for (const Przypadek& p : przypadki) {
    RekordListyDodatkowej l = LiniaDodatku(p.kwoty[0], p.flagi);
    l.BruttoOd01 = p.bruttoOd01;
    l.Godziny2 = p.flagi;
    if (p.kwoty.size() > 1)
      l.Kwota2 = p.kwoty[1];
    RekordKarty karta = KartaNowak(1000);
    karta.DoWyplaty = 1000;
    ZapiszMiesiac(6, {karta});
    ZapiszListe(RodzajListyDodatkowej::kDodatki, "2506", {l});
    frmEdycjaKartoteki.Show();
    Pobierz("2506");
    EXPECT_EQ(Edytor().LBDodatki.Caption(), p.dodatki) << p.flagi << p.bruttoOd01;
    EXPECT_EQ(Edytor().LbOgolemNetto.Caption(), p.netto) << p.flagi << p.bruttoOd01;
    frmEdycjaKartoteki.Destroy();
  }
}

// A month whose card recorded the pension and disability switches off: its
// 500 bear sickness alone, as above the ceiling: net 388,85.
TEST_F(EdycjaKartotekiTest, AdditionalPaymentsBearOnlyTheContributionsTheMonthsCardSwitchedOn) {
  stawki_.Stawka1 = "19";
  stawki_.StawkaRentowa = 0.065;
  stawki_.KwotaGRE = 5000;
  testkit::ZapiszStawkiRoku(stawki_, "2025");  // the rates of the month's year
  RekordListyDodatkowej l = LiniaDodatku(500, "000");
  l.BruttoOd01 = 1000;
  RekordKarty karta = KartaNowak(1000);
  karta.DoWyplaty = 1000;
  karta.FlagaEmerytalna = 0;
  karta.FlagaRentowa = 0;
  ZapiszMiesiac(6, {karta});
  ZapiszListe(RodzajListyDodatkowej::kDodatki, "2506", {l});
  frmEdycjaKartoteki.Show();
  Pobierz("2506");
  EXPECT_EQ(Edytor().LbOgolemNetto.Caption(), "1388,85");
}

// March loaded while the list month is June shows March's overtime, not June's.
TEST_F(EdycjaKartotekiTest, AnotherMonthShowsItsOwnOvertime) {
  ZapiszMiesiac(3, {KartaNowak(1000)});
  RekordListyDodatkowej godziny = LiniaOsoby();
  godziny.Brutto = 300.0;
  godziny.KwotaROR = 100.0;
  godziny.DoWyplaty = 110.5;
  ZapiszListe(RodzajListyDodatkowej::kGodziny, "2503", {godziny});
  godziny.Brutto = 999.0;
  ZapiszListe(RodzajListyDodatkowej::kGodziny, "2506", {godziny});
  frmEdycjaKartoteki.Show();
  Pobierz("2503");
  EXPECT_EQ(Edytor().LbGodziny.Caption(), "300");
  EXPECT_EQ(Edytor().lbOgolemBrutto.Caption(), "1300");
  EXPECT_EQ(Edytor().NettoGodzin, 210.5);
}

class PrzeliczenieTest : public EdycjaKartotekiTest {
 protected:
  // The rates of 2025, the year of the month loaded: tax 20 % up to 120 000 of
  // the year's income and 32 % above, health 10 % of which 2 % individual,
  // disability 1 % and the employer's 4 %, pension 5 % of each side, sickness
  // 3 %, accident 2 %. June's card of 3 000, every switch on, nothing earned
  // before June.
  void SetUp() override {
    EdycjaKartotekiTest::SetUp();
    RekordStawek stawki;
    stawki.Stawka1 = "20";
    stawki.Stawka2 = "32";
    stawki.ProgI = "120000";
    stawki.Kasach = 10;
    stawki.StZDI = 2;
    stawki.Ubrent = 1;
    stawki.SklRentPrd = 4;
    stawki.Ubemer = 10;
    stawki.UbChor = 3;
    stawki.UbWypad = 2;
    stawki.Rok = "2025";
    testkit::ZapiszStawki(folder.Text(), {stawki});
    RekordKarty czerwiec = KartaNowak(3000);
    czerwiec.FlagaWypadkowa = 1;
    ZapiszMiesiac(6, {czerwiec});
    frmEdycjaKartoteki.Show();
    Pobierz("2506");
    F& e = Edytor();
    e.txtPodstawaPodatku.SetText("2000");
    e.txtUlga.SetText("46,3");
    e.txtKasaChorych.SetText("0");
    e.txtPodstawaZdrowotna.SetText("2000");
    e.txtPodstawaZUS.SetText("3000");
    e.txtBrutto.SetText("3000");
    e.txtROR.SetText("0");
  }
  static std::vector<std::string> Wyniki() {
    F& e = Edytor();
    return {e.txtPodatekBrutto.Text(),     e.txtPodatekNetto.Text(),
            e.txtKasaChorych.Text(),       e.txtSkladkaZDRI.Text(),
            e.txtSkladkaRentowa.Text(),    e.txtSklRentZP.Text(),
            e.txtSkladkaEmerytalna.Text(), e.txtSkladkaChorobowa.Text(),
            e.txtSkladkaWypadkowa.Text(),  e.txtDoWyplaty.Text()};
  }
};

// The tax 20 % of 2 000 less the relief is 353,70, less the health part set
// off against it 194; the amount to pay is the gross less the contributions,
// the whole health contribution (160 + 40) and the tax: settled in one run,
// from whichever base box Enter is pressed in.
TEST_F(PrzeliczenieTest, TheWorkedExampleSettlesInOneRun) {
  const std::vector<std::string> wynik = {"353,7", "194", "160", "40", "30",
                                          "120",   "150", "90",  "60", "2336"};
  Edytor().txtPodstawaPodatku.PressKey(13);
  EXPECT_EQ(Wyniki(), wynik);
  Edytor().txtPodstawaZUS.PressKey(13);
  EXPECT_EQ(Wyniki(), wynik);
  Edytor().txtPodstawaZdrowotna.PressKey(13);
  EXPECT_EQ(Wyniki(), wynik);
  EXPECT_EQ(Edytor().txtPodstawaZUS.Text(), "3000");
  EXPECT_EQ(Edytor().LbOgolemNetto.Caption(), "2336");
}

TEST_F(PrzeliczenieTest, EmptyOrZeroBoxesAreRefusedInOrder) {
  struct Przypadek {
    platform::TextBox F::*pole;
    std::string tekst, komunikat;
  };
  const std::vector<Przypadek> przypadki = {
      {&F::txtPodstawaPodatku, "", " Zastanów sie co robisz?? "},
      {&F::txtBrutto, "0", "Błąd wpisania kwoty Brutto - nie moze byc 0"},
      {&F::txtPodstawaZdrowotna, "0", " Zastanów sie co robisz?? "},
      {&F::txtPodstawaZUS, "", " Zastanów sie co robisz?? "},
  };
  const std::string doWyplaty = Edytor().txtDoWyplaty.Text();
  for (const Przypadek& p : przypadki) {
    const std::string byl = (Edytor().*p.pole).Text();
    (Edytor().*p.pole).SetText(p.tekst);
    dialogi.Answer(platform::answer::kOk);
    Edytor().txtPodstawaPodatku.PressKey(13);
    EXPECT_EQ(OstatniKomunikat(), p.komunikat);
    EXPECT_EQ(Edytor().txtDoWyplaty.Text(), doWyplaty);
    (Edytor().*p.pole).SetText(byl);
  }
  Edytor().txtPodstawaZUS.SetText(" 0");
  Edytor().txtPodstawaZdrowotna.SetText("0,00");
  Edytor().txtPodstawaPodatku.PressKey(13);
  EXPECT_EQ(Edytor().txtSkladkaRentowa.Text(), "0");
  EXPECT_EQ(Edytor().txtKasaChorych.Text(), "0");
}

// The deductions typed are withheld as the card run withholds them, in its
// order and only as far as the 2 336 left after the contributions and the tax
// reach; the account takes only what is left, and the amount to pay is never
// below 0. A shortfall is named as the card run names it, and the save keeps
// the amounts withheld and the shortfall as the card run keeps them.
TEST_F(PrzeliczenieTest, DeductionsAreWithheldOnlyAsFarAsThePayReachesAsTheCardRunDoes) {
  const struct {
    const char* opis;
    const char* potracenie1;
    const char* pzu;
    const char* naKonto;
    std::vector<std::string> pokazane;  // Potracenie1, PZU, ROR, DoWyplaty
    std::vector<double> zapisane;       // PZU, ROR, DoWyplaty
    double niedobor;
  } przypadki[] = {
      {"within the pay", "0", "300", "1000", {"0", "300", "1000", "1036"}, {300, 1000, 1036}, 0},
      {"past the pay", "1000", "2000", "500", {"1000", "1336", "0", "0"}, {1336, 0, 0}, 664},
      {"the account past what is left",
       "0",
       "2000",
       "500",
       {"0", "2000", "336", "0"},
       {2000, 336, 0},
       0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    F& e = Edytor();
    e.txtPotracenie1.SetText(p.potracenie1);
    e.txtPZU.SetText(p.pzu);
    e.txtROR.SetText(p.naKonto);
    const std::size_t przed = dialogi.Shown().size();
    if (p.niedobor > 0)
      dialogi.Answer(platform::answer::kOk);
    e.txtPodstawaZUS.PressKey(13);
    EXPECT_EQ((std::vector<std::string>{e.txtPotracenie1.Text(), e.txtPZU.Text(), e.txtROR.Text(),
                                        e.txtDoWyplaty.Text()}),
              p.pokazane);
    ASSERT_EQ(dialogi.Shown().size() - przed, p.niedobor > 0 ? 1u : 0u);
    if (p.niedobor > 0) {
      EXPECT_EQ(OstatniKomunikat(),
                "Płaca nie wystarczyła na wszystkie potrącenia; nie potrącono (niedobór): Nowak "
                "Anna 664,00 zł.");
    }
    e.cmdZapisz.Click();
    const RekordKarty karta = CzytajKarty(SciezkaPlikuKart("2506")).at(0);
    EXPECT_EQ((std::vector<double>{karta.PZU, karta.ROR, karta.DoWyplaty}), p.zapisane);
    EXPECT_EQ(karta.Niedobor, p.niedobor);
  }
}

// Every way the editor keeps a card computes it first, as the card run's
// stages do for the same boxes: 9 000 of other deductions on the worked
// example's gross of 3 000 are withheld only as far as the 2 336 left after
// the contributions and the tax of 194 reach, the account takes nothing, and
// the shortfall of 9 000 - 2 336 = 6 664 is said and kept.
TEST_F(PrzeliczenieTest, EveryWayOfKeepingACardComputesItFirst) {
  const std::string niedobor =
      "Płaca nie wystarczyła na wszystkie potrącenia; nie potrącono (niedobór): Nowak Anna "
      "6664,00 zł.";
  const struct {
    const char* sposob;
    std::string okres;  // the month the card is kept in
    std::vector<int> odpowiedzi;
    std::function<void()> zachowaj;
  } sposoby[] = {
      {"Zapisz zmiany", "2506", {}, [] { Edytor().cmdZapisz.Click(); }},
      {"Tak to the question before another month is loaded",
       "2506",
       {platform::answer::kYes},
       [this] { Pobierz("2505"); }},
      // The shortfall is said by Przelicz; the save keeps what it showed.
      {"Przelicz, then Zapisz zmiany",
       "2506",
       {},
       [] {
         Edytor().cmdPrzelicz.Click();
         Edytor().cmdZapisz.Click();
       }},
      {"Zapisz zmiany into another month, Tak",
       "2505",
       {platform::answer::kYes},
       [] {
         Edytor().txtDataKartoteki.SetText("2505");
         Edytor().cmdZapisz.Click();
       }},
  };
  for (const auto& s : sposoby) {
    SCOPED_TRACE(s.sposob);
    RekordKarty maj = KartaNowak(2000);
    maj.DataListy = "15-05-2025";
    ZapiszMiesiac(5, {maj});
    Edytor().txtPotraceniaInne.SetText("9000");
    for (int odpowiedz : s.odpowiedzi)
      dialogi.Answer(odpowiedz);
    dialogi.Answer(platform::answer::kOk);
    s.zachowaj();
    EXPECT_EQ(OstatniKomunikat(), niedobor);
    const RekordKarty karta = CzytajKarty(SciezkaPlikuKart(s.okres)).at(0);
    EXPECT_EQ((std::vector<double>{karta.PotraceniaInne, karta.ROR, karta.DoWyplaty,
                                   karta.PodatekNetto, karta.Niedobor}),
              (std::vector<double>{2336, 0, 0, 194, 6664}));
    frmEdycjaKartoteki.Destroy();
    SetUp();
  }
}

// A gross typed down while the bases stay as they were is refused naming
// them, the card as it was; with the bases of the new gross typed it is kept
// with their tax: 20 % of 1 000 less the relief of 46,30 is 153,70, less the
// health part set off 80, 74; the pay 1 500 less 135 of contributions, 100 of
// health and 74 of tax is 1 191.
TEST_F(PrzeliczenieTest, AGrossTypedDownIsKeptWithTheTaxOfItsBasesOrRefused) {
  Edytor().txtROR.SetText("2336");
  Edytor().cmdZapisz.Click();
  ASSERT_EQ(CzytajKarty(SciezkaPlikuKart("2506")).at(0).PodatekNetto, 194);
  const std::string przed = PlikMiesiaca(6);

  Edytor().txtBrutto.SetText("1500");
  dialogi.Answer(platform::answer::kOk);
  Edytor().cmdZapisz.Click();
  EXPECT_EQ(OstatniKomunikat(),
            "Zmieniono kwotę „B.BRUTTO”, a podstawy „PodstawaPod”, „PodstawaZdr.” i "
            "„PodstawaZUS” są jak były.\r\nWpisz podstawy nowej kwoty brutto albo naciśnij "
            "„Przelicz”, jeśli mają zostać – zmiany nie zostały zapisane.");
  EXPECT_EQ(PlikMiesiaca(6), przed);

  Edytor().txtPodstawaPodatku.SetText("1000");
  Edytor().txtPodstawaZdrowotna.SetText("1000");
  Edytor().txtPodstawaZUS.SetText("1500");
  Edytor().cmdZapisz.Click();
  const RekordKarty karta = CzytajKarty(SciezkaPlikuKart("2506")).at(0);
  EXPECT_EQ((std::vector<double>{karta.Brutto, karta.PodatekNetto, karta.ROR, karta.DoWyplaty,
                                 karta.Niedobor}),
            (std::vector<double>{1500, 74, 1191, 0, 0}));
}

// A tax below the relief is no tax: 20 % of 1 539 is 307,80, and a relief of
// 315,60 leaves 0 in both tax boxes, as the payroll stores it, never
// -7,80000000000001; the health contribution is cut to the tax, as the payroll
// cuts it. No box shows more than two decimals, whatever the products give.
TEST_F(PrzeliczenieTest, ATaxBelowTheReliefIsNoTaxAndNoBoxShowsABinaryResidue) {
  F& e = Edytor();
  e.txtPodstawaPodatku.SetText("1539");
  e.txtUlga.SetText("315,6");
  e.txtPodstawaZdrowotna.SetText("1777,77");
  e.txtPodstawaZUS.SetText("2049,99");
  e.txtStawkaP.SetText("0,5");
  e.txtPodstawaPodatku.PressKey(13);
  EXPECT_EQ(e.txtPodatekBrutto.Text(), "0");
  EXPECT_EQ(e.txtPodatekNetto.Text(), "0");
  EXPECT_EQ(e.txtKasaChorych.Text(), "0");
  EXPECT_EQ(e.txtStawkaP.Text(), "0,5");
  for (const std::string& tekst : Wyniki()) {
    const std::size_t przecinek = tekst.find(',');
    EXPECT_TRUE(przecinek == std::string::npos || tekst.size() - przecinek <= 3) << tekst;
  }
  EXPECT_EQ(e.txtSkladkaEmerytalna.Text(), "102,5");
  EXPECT_EQ(e.txtSkladkaChorobowa.Text(), "61,5");
}

// A month of 2009 edited while the list date is in 2010, the editor opened at
// either date: the month's tax and individual health are worked at 2009's 18 %
// and 7,75 %, not 2010's 30 % and 7 %, and saved so.
TEST_F(EdycjaKartotekiTest, AMonthIsRecomputedAtTheRatesOfItsOwnYear) {
  testkit::ZapiszStawki(folder.Text(),
                        {StawkiRoku("2009", "18", 9, 7.75), StawkiRoku("2010", "30", 8, 7)});
  testkit::ZapiszKarty(SciezkaPlikuKart("0903"), {KartaNowak(6500)});
  for (const std::string otwartyDnia : {"31-03-2010", "31-03-2009"}) {
    DataListy = otwartyDnia;
    frmEdycjaKartoteki.Show();
    Pobierz("0903");
    DataListy = "31-03-2010";
    F& e = Edytor();
    e.txtPodstawaPodatku.SetText("5000");
    e.txtPodstawaZdrowotna.SetText("5000");
    e.txtPodstawaZUS.SetText("6500");
    e.txtStawkaP.SetText("0,18");
    e.txtPodstawaZUS.PressKey(13);
    EXPECT_EQ(e.txtPodatekBrutto.Text(), "900") << otwartyDnia;
    EXPECT_EQ(e.txtSkladkaZDRI.Text(), "387,5") << otwartyDnia;
    e.cmdZapisz.Click();
    const std::vector<RekordKarty> karty = CzytajKarty(SciezkaPlikuKart("0903"));
    ASSERT_EQ(karty.size(), 1u);
    EXPECT_EQ(karty[0].PodatekBrutto, 900) << otwartyDnia;
    EXPECT_EQ(karty[0].SkladkaZDRI, 387.5) << otwartyDnia;
    frmEdycjaKartoteki.Destroy();
  }
  EXPECT_TRUE(dialogi.Shown().empty());
}

// Without a record of the month's year in the rates file nothing is recomputed
// at another year's rates: the refusal names the year.
TEST_F(EdycjaKartotekiTest, AMonthOfAYearWithoutRatesIsNotRecomputed) {
  testkit::ZapiszStawki(folder.Text(), {StawkiRoku("2010", "30", 8, 7)});
  testkit::ZapiszKarty(SciezkaPlikuKart("0903"), {KartaNowak(6500)});
  frmEdycjaKartoteki.Show();
  Pobierz("0903");
  F& e = Edytor();
  e.txtPodstawaPodatku.SetText("5000");
  e.txtPodstawaZdrowotna.SetText("5000");
  e.txtPodstawaZUS.SetText("6500");
  dialogi.Answer(platform::answer::kOk);
  e.txtPodstawaZUS.PressKey(13);
  EXPECT_EQ(OstatniKomunikat(), TrescBrakuStawekRoku("2009"));
  EXPECT_EQ(e.txtPodatekBrutto.Text(), "0");
  EXPECT_EQ(e.txtSkladkaZDRI.Text(), "0");
}

}  // namespace
}  // namespace trelvin
