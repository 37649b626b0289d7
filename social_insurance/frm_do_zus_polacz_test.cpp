// The build of the month's contribution set: the card's amounts with the hours,
// additional payments and 13th salary added and their contributions, the
// allowance correction, owners, inactive persons, the lists of the set, a
// person's working time over two lists, and the failures, which leave no set
// of the month behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "annual_cards/oprozniona_karta.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/zus_fixture.h"
#include "testkit/full_disk.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_zus;

const char kPytanieBudowy[] = "Czy chcesz wykonać zbiór sumujący  na ten miesiąc ? OK Założyc";

// An additional-payments line of the person with one kind's amount and switches.
RekordListyDodatkowej DodatekBudowy(int rodzaj, double kwota, const std::string& flagi) {
  RekordListyDodatkowej l;
  l.Nazwisko = "NOWAK";
  l.Imie = "ANNA";
  l.Pesel = "85031512345";
  l.KodUbezpieczenia = "011000";
  l.StawkaPodatku = .19;
  platform::Variant* kwoty[] = {&l.Kwota1, &l.Kwota2, &l.Kwota3, &l.Kwota4,
                                &l.Kwota5, &l.Kwota6, &l.Kwota7};
  platform::Variant* przelaczniki[] = {&l.Godziny1, &l.Godziny2, &l.Godziny3, &l.Godziny4,
                                       &l.Godziny5, &l.Godziny6, &l.Godziny7};
  *kwoty[rodzaj - 1] = kwota;
  *przelaczniki[rodzaj - 1] = flagi;
  return l;
}

// A line of the hours or 13th-salary list with its gross amount and health items.
RekordListyDodatkowej LiniaBudowy(double brutto, double podstawaZdrowotna, double skladka,
                                  double zdri) {
  RekordListyDodatkowej l = DodatekBudowy(1, 0, "");
  l.Brutto = brutto;
  l.PodstawaZdrowotna = podstawaZdrowotna;
  l.SkladkaZdrowotna = skladka;
  l.SkladkaZDRI = zdri;
  return l;
}

// The question before a set leaves out the 13th salary of list A's month.
constexpr const char* kPytanieOTrzynastke =
    "Na listach: A wypłacono w tym miesiącu trzynastkę, którą liczą kartoteki i wydruki "
    "miesiąca, a „Dołącz trzynastkę” nie jest zaznaczone: zbiór i deklaracja jej nie obejmą. "
    "Wykonać zbiór bez trzynastki?";

class BudowaZbioruTest : public ZusTest {
 public:
  // Presses the build button and confirms; the dialogs shown after the question
  // are returned for the test to check.
  std::vector<testkit::ShownDialog> Buduj(int odpowiedz = platform::answer::kOk,
                                          std::vector<int> dalsze = {}) {
    testkit::ScriptedDialogs dialogi;
    dialogi.Answer(odpowiedz);
    for (int przycisk : dalsze)
      dialogi.Answer(przycisk);
    frmDoZUS->CmdPolacz.Click();
    EXPECT_EQ(dialogi.Shown().at(0).prompt, kPytanieBudowy);
    EXPECT_EQ(dialogi.Shown().at(0).title, "Wykonuję sumowanie z list za miesiąc 15-03-2009");
    return {dialogi.Shown().begin() + 1, dialogi.Shown().end()};
  }

  // Presses the build button, confirms and answers Tak to building without the
  // lists `bezKart`, which have no card file of the month; the dialogs shown
  // after that question are returned.
  std::vector<testkit::ShownDialog> BudujBezKart(const std::string& bezKart,
                                                 std::vector<int> dalsze = {}) {
    dalsze.insert(dalsze.begin(), platform::answer::kYes);
    std::vector<testkit::ShownDialog> dialogi = Buduj(platform::answer::kOk, dalsze);
    EXPECT_EQ(dialogi.at(0).prompt, PytanieBezKart(bezKart));
    EXPECT_EQ(dialogi.at(0).style, platform::mb::kYesNo + platform::mb::kExclamation);
    return {dialogi.begin() + 1, dialogi.end()};
  }

  static std::string PytanieBezKart(const std::string& listy) {
    return "Na listach zestawu: " + listy +
           " brak kartoteki za miesiąc 03-2009 (lista płac nie została wyliczona): zbiór i "
           "deklaracja nie obejmą wynagrodzeń z tych list. Jeśli nikomu na nich w tym miesiącu "
           "nie wypłacono, wykonaj zbiór bez nich; inaczej wylicz te listy i wykonaj zbiór "
           "ponownie. Wykonać zbiór bez nich?";
  }

  // The one record the build makes of the person's card and lists.
  RekordRCP JedenRekord() {
    const std::vector<RekordRCP> zbior = Zbior();
    EXPECT_EQ(zbior.size(), 1u);
    return zbior.empty() ? RekordRCP{} : zbior[0];
  }
};

class BudowaPrzypadkowTest : public BudowaZbioruTest {
 public:
  void Dodatki(const std::vector<RekordListyDodatkowej>& linie) {
    Lista(RodzajListyDodatkowej::kDodatki, "A", linie);
  }
  void Godziny(const std::vector<RekordListyDodatkowej>& linie) {
    Lista(RodzajListyDodatkowej::kGodziny, "A", linie);
  }
  void Trzynastki(const std::vector<RekordListyDodatkowej>& linie) {
    Lista(RodzajListyDodatkowej::kTrzynastki, "A", linie);
  }
};

struct PrzypadekBudowy {
  const char* nazwa;
  std::function<void(RekordKarty&, BudowaPrzypadkowTest&)> przygotuj;
  bool trzynastka;
  double podstawa;                                          // item 9, and item 8 unless given
  double podstawaZdrowotna;                                 // item 10
  double skladkaZdrowotna;                                  // item 14
  double podatek;                                           // item 71
  std::optional<double> podstawaEmerytalna = std::nullopt;  // item 8
  bool pytaOTrzynastke = false;  // the build asks before leaving out the month's 13th
};

// A 13th-salary line of 1 000 zł dated `data`, as its page stores it at the
// rates of 2009: the contributions of 13,71 % (137,10), the health base 862,90
// and its parts of 1,25 % (10,79) and 7,75 % (66,87).
RekordListyDodatkowej TrzynastkaBudowy(const std::string& data = "15-03-2009") {
  RekordListyDodatkowej l = LiniaBudowy(1000, 862.9, 10.79, 66.87);
  l.Pole32 = data;
  return l;
}

// The same line set back to 0.
RekordListyDodatkowej ZerowaTrzynastkaBudowy() {
  RekordListyDodatkowej l = LiniaBudowy(0, 0, 0, 0);
  l.Pole32 = "15-03-2009";
  return l;
}

TEST_F(BudowaPrzypadkowTest, AmountsOfTheCardAndTheListsAddUp) {
  using B = BudowaPrzypadkowTest;
  const std::vector<PrzypadekBudowy> przypadki = {
      {"card alone", [](RekordKarty&, B&) {}, false, 3000, 2588.7, 232.98, 400},
      {"kind 1 all charged", [](RekordKarty&, B& t) { t.Dodatki({DodatekBudowy(1, 100, "000")}); },
       false, 3100, 2674.99, 240.75, 16.34},
      {"no social: no social base",
       [](RekordKarty&, B& t) { t.Dodatki({DodatekBudowy(1, 100, "010")}); }, false, 3000, 2688.7,
       241.98, 19},
      {"no health", [](RekordKarty&, B& t) { t.Dodatki({DodatekBudowy(1, 100, "001")}); }, false,
       3100, 2588.7, 232.98, 16.34},
      {"one character: free of tax alone, as its page read it",
       [](RekordKarty&, B& t) { t.Dodatki({DodatekBudowy(1, 100, "1")}); }, false, 3100, 2674.99,
       240.75, 0},
      {"empty switches", [](RekordKarty&, B& t) { t.Dodatki({DodatekBudowy(1, 100, "")}); }, false,
       3100, 2674.99, 240.75, 16.34},
      {"negative alone", [](RekordKarty&, B& t) { t.Dodatki({DodatekBudowy(1, -50, "000")}); },
       false, 3000, 2588.7, 232.98, 400},
      {"kind 7 alone", [](RekordKarty&, B& t) { t.Dodatki({DodatekBudowy(7, 100, "000")}); }, false,
       3100, 2674.99, 240.75, 16.34},
      {"both of two hours lines",
       [](RekordKarty&, B& t) {
         t.Godziny({LiniaBudowy(200, 150, 10, 2), LiniaBudowy(999, 999, 99, 9)});
       },
       false, 4199, 3737.7, 352.98, 400},
      {"13th salary ticked", [](RekordKarty&, B& t) { t.Trzynastki({TrzynastkaBudowy()}); }, true,
       4000, 3451.6, 310.64, 163.97},
      {"a bonus paid before the sickness switch was turned off",
       [](RekordKarty& k, B& t) {
         k.FlagaChorobowa = 0;
         RekordListyDodatkowej premia = DodatekBudowy(1, 1000, "000");
         premia.PodstawaZdrowotna = 862.9;
         premia.SkladkaZdrowotna = 10.79;
         premia.SkladkaZDRI = 66.87;
         t.Dodatki({premia});
       },
       false, 4000, 3451.6, 310.64, 163.97},
      {"a 13th paid before the sickness switch was turned off",
       [](RekordKarty& k, B& t) {
         k.FlagaChorobowa = 0;
         t.Trzynastki({TrzynastkaBudowy()});
       },
       true, 4000, 3451.6, 310.64, 163.97},
      {"13th salary not ticked, built without it after the question",
       [](RekordKarty&, B& t) { t.Trzynastki({TrzynastkaBudowy()}); }, false, 3000, 2588.7, 232.98,
       400, std::nullopt, true},
      {"13th salary ticked, dated in another month",
       [](RekordKarty&, B& t) { t.Trzynastki({TrzynastkaBudowy("15-02-2009")}); }, true, 3000,
       2588.7, 232.98, 400},
      {"13th salary set back to 0, not ticked",
       [](RekordKarty&, B& t) { t.Trzynastki({ZerowaTrzynastkaBudowy()}); }, false, 3000, 2588.7,
       232.98, 400},
      {"owner", [](RekordKarty& k, B&) { k.KodUbezpieczenia = "051000"; }, false, 3000, 2000, 180,
       400},
  };
  for (const PrzypadekBudowy& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    OdNowa();
    RekordKarty karta = KartaZus("NOWAK", "ANNA", "85031512345");
    p.przygotuj(karta, *this);
    Karty("A", {karta});
    frmDoZUS->txtZestawZUS.SetText("A");
    frmDoZUS->chkDolaczTrzynastke.SetValue(p.trzynastka ? 1 : 0);

    const std::vector<testkit::ShownDialog> pokazane =
        p.pytaOTrzynastke ? Buduj(platform::answer::kOk, {platform::answer::kYes}) : Buduj();
    ASSERT_EQ(pokazane.size(), p.pytaOTrzynastke ? 1u : 0u);
    if (p.pytaOTrzynastke) {
      EXPECT_EQ(pokazane[0].prompt, kPytanieOTrzynastke);
    }

    const RekordRCP r = JedenRekord();
    EXPECT_DOUBLE_EQ(r.PodstawaZUS.Number(), p.podstawaEmerytalna.value_or(p.podstawa));
    EXPECT_DOUBLE_EQ(r.PodstawaChorobowa.Number(), p.podstawa);
    EXPECT_DOUBLE_EQ(r.PodstawaZdrowotna.Number(), p.podstawaZdrowotna);
    EXPECT_DOUBLE_EQ(r.SkladkaZdrowotna.Number(), p.skladkaZdrowotna);
    EXPECT_DOUBLE_EQ(r.PodatekBrutto.Number(), p.podatek);
    EXPECT_EQ(frmDoZUS->Label8.Caption(), "Wykonane !");
  }
}

// The month's 13th salary paid while "Dołącz trzynastkę" is not ticked: the
// build asks before anything is written, and Nie leaves the set of an earlier
// build as it was and does not say it is done.
TEST_F(BudowaPrzypadkowTest, ASetLeavingOutTheMonthsThirteenthIsWrittenOnlyAfterYes) {
  Karty("A", {KartaZus("NOWAK", "ANNA", "85031512345")});
  Trzynastki({TrzynastkaBudowy()});
  frmDoZUS->txtZestawZUS.SetText("A");
  folder.WriteFile("ORVETA\\zus\\rcp0903.dta", "zbiór poprzedni\r\n");

  const std::vector<testkit::ShownDialog> pokazane =
      Buduj(platform::answer::kOk, {platform::answer::kNo});

  ASSERT_EQ(pokazane.size(), 1u);
  EXPECT_EQ(pokazane[0].prompt, kPytanieOTrzynastke);
  EXPECT_EQ(pokazane[0].style, platform::mb::kYesNo + platform::mb::kExclamation);
  EXPECT_EQ(folder.ReadFile("ORVETA\\zus\\rcp0903.dta"), "zbiór poprzedni\r\n");
  EXPECT_EQ(frmDoZUS->Label8.Caption(), "");
}

// Nie at a question the build asks before it begins leaves the month's earlier
// set as it was and "Zbiór RCP – podgląd i aktualizacja" enabled: the user
// opens that set in the grid.
TEST_F(BudowaPrzypadkowTest, NieAtAQuestionOfTheBuildLeavesTheEarlierSetToView) {
  const struct {
    const char* opis;
    std::function<void(BudowaPrzypadkowTest&)> przygotuj;
    std::string pytanie;
  } przypadki[] = {
      {"the month's 13th left out",
       [](BudowaPrzypadkowTest& t) {
         t.Karty("A", {KartaZus("NOWAK", "ANNA", "85031512345")});
         t.Trzynastki({TrzynastkaBudowy()});
       },
       kPytanieOTrzynastke},
      {"a list without cards", [](BudowaPrzypadkowTest&) {}, PytanieBezKart("A")},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    OdNowa();
    ZapiszZbior({RekordZus("NOWAK", "ANNA", "85031512345", 3000)});
    const std::string poprzedni = BajtyZbioru();
    p.przygotuj(*this);
    frmDoZUS->txtZestawZUS.SetText("A");

    const std::vector<testkit::ShownDialog> pokazane =
        Buduj(platform::answer::kOk, {platform::answer::kNo});

    ASSERT_EQ(pokazane.size(), 1u);
    EXPECT_EQ(pokazane[0].prompt, p.pytanie);
    EXPECT_EQ(BajtyZbioru(), poprzedni);
    EXPECT_TRUE(frmDoZUS->CmdPodgladRCP.Enabled());
    testkit::ScriptedDialogs podglad;
    frmDoZUS->CmdPodgladRCP.Click();
    EXPECT_EQ(podglad.Shown().size(), 0u);
    ASSERT_TRUE(frmRCP.IsLoaded());
    EXPECT_EQ(frmRCP->MSFlexGrid1.TextMatrix(1, 1), "NOWAK");
    frmRCP.Unload();
  }
}

// The pension and disability base (item 8) is what the payroll took those
// contributions on, under the yearly ceiling of 282 600: the card's after the
// year's pay before the month (its item 130, 270 000: 10 000 whole), an hours
// line's after the year's pay and base pay its line holds (280 000: 2 600 of its
// 5 000), an additional payment's after 300 000 none; the sickness base (item 9)
// is the whole 17 000. The additional payment's health base is 2 000 less its
// sickness 49,00 alone. The Labour Fund and FGŚP stand on the pension base too.
TEST_F(BudowaPrzypadkowTest, PensionAndDisabilityStandOnTheBaseUnderTheCeiling) {
  RekordStawek stawki = StawkiZus();
  stawki.KwotaGRE = 282600;
  testkit::ZapiszStawki(SciezkaDanych, {stawki});
  RekordKarty karta = KartaZus("NOWAK", "ANNA", "85031512345");
  karta.PodstawaZUS = 10000;
  karta.Brutto = 10000;
  karta.Pole130 = 270000;
  karta.PodstawaZdrowotna = 8629;
  RekordListyDodatkowej godziny = LiniaBudowy(5000, 4314.5, 388.31, 0);
  godziny.BruttoOd01 = 270000;
  godziny.Podstawa = 10000;
  RekordListyDodatkowej dodatek = DodatekBudowy(1, 2000, "000");
  dodatek.BruttoOd01 = 290000;
  dodatek.Podstawa = 10000;
  Karty("A", {karta});
  Godziny({godziny});
  Dodatki({dodatek});
  frmDoZUS->txtZestawZUS.SetText("A");

  EXPECT_TRUE(Buduj().empty());

  const RekordRCP r = JedenRekord();
  EXPECT_DOUBLE_EQ(r.PodstawaZUS.Number(), 12600);
  EXPECT_DOUBLE_EQ(r.PodstawaChorobowa.Number(), 17000);
  EXPECT_DOUBLE_EQ(r.PodstawaZdrowotna.Number(), 8629 + 4314.5 + 1951);
  EXPECT_DOUBLE_EQ(r.PodstawaFP.Number(), 12600);
  EXPECT_DOUBLE_EQ(r.PodstawaFGSP.Number(), 12600);
}

// The month declares no more than the room under the yearly ceiling of 282 600
// that the year before it left, after the payer's lists before it (a card of
// 1 000 on list B, declared in its own set, before A in the registry), however
// much its parts took each by itself: here the card's 10 000
// after the year's 270 000, and an hours line of 5 000 that holds the year
// before the card's month was paid (its item 16), so that it took 5 000 of its
// own room. The sickness base stays the whole 15 000.
TEST_F(BudowaPrzypadkowTest, TheMonthDeclaresNoMoreThanTheRoomTheYearLeft) {
  const struct {
    const char* nazwa;
    double rokPrzed;    // the card's item 130
    double listaB;      // her card's base on list B
    double emerytalna;  // item 8, and the Labour Fund's and FGŚP's bases
  } przypadki[] = {
      {"the room of 12 600 after the year", 270000, 0, 12600},
      {"1 000 of it held by the payer's list before", 270000, 1000, 11600},
      {"the year over the ceiling before the month", 285000, 0, 0},
  };
  RekordStawek stawki = StawkiZus();
  stawki.KwotaGRE = 282600;
  testkit::ZapiszStawki(SciezkaDanych, {stawki});
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    RekordKarty karta = KartaZus("NOWAK", "ANNA", "85031512345");
    karta.PodstawaZUS = 10000;
    karta.Brutto = 10000;
    karta.Pole130 = p.rokPrzed;
    RekordListyDodatkowej godziny = LiniaBudowy(5000, 4314.5, 388.31, 0);
    godziny.BruttoOd01 = 270000;
    godziny.Podstawa = 0;
    Rejestr({ListaZus("B", "B"), ListaZus("A", "A")});
    RekordKarty kartaB = karta;
    kartaB.PodstawaZUS = kartaB.Brutto = p.listaB;
    Karty("B", {kartaB});
    Karty("A", {karta});
    Godziny({godziny});
    frmDoZUS->txtZestawZUS.SetText("A");

    // The build names the room list B's set took.
    const std::vector<testkit::ShownDialog> pokazane =
        p.listaB > 0 ? Buduj(platform::answer::kOk, {platform::answer::kOk}) : Buduj();
    ASSERT_EQ(pokazane.size(), p.listaB > 0 ? 1u : 0u);
    if (p.listaB > 0) {
      EXPECT_NE(pokazane[0].prompt.find("NOWAK ANNA – lista B zestawu B: 1000,00 zł"),
                std::string::npos)
          << pokazane[0].prompt;
    }

    const RekordRCP r = JedenRekord();
    EXPECT_DOUBLE_EQ(r.PodstawaZUS.Number(), p.emerytalna);
    EXPECT_DOUBLE_EQ(r.PodstawaFP.Number(), p.emerytalna);
    EXPECT_DOUBLE_EQ(r.PodstawaFGSP.Number(), p.emerytalna);
    EXPECT_DOUBLE_EQ(r.PodstawaChorobowa.Number(), 15000);
  }
}

TEST_F(BudowaZbioruTest, RecordCarriesTheCardsItemsAndFundBases) {
  RekordKarty karta = KartaZus("NOWAK", "ANNA", "85031512345");
  karta.Pole22 = "01-02-2009";
  karta.PodstawaFGSP = 3000;
  karta.PodstawaFP = 0;
  karta.Rodzinny = 98.5;
  karta.IloscOsZR = 2;
  karta.KodPrzerwy1 = "331";
  karta.Liczbadni1 = 4;
  karta.Pole108 = 2;
  karta.Pole111 = "111";
  karta.Obywatelstwo = "0";
  karta.DowodOsobisty = "ABC123456";
  karta.WskaznikFP = "1";
  karta.FlagaWypadkowa = 1;
  Karty("A", {karta, KartaZus("WÓJCIK", "JAN", "75031512345")});
  frmDoZUS->txtZestawZUS.SetText("A");

  Buduj();

  const std::vector<RekordRCP> zbior = Zbior();
  ASSERT_EQ(zbior.size(), 2u);
  const RekordRCP& r = zbior[0];
  EXPECT_EQ(r.Lp.Text(), " 1");
  EXPECT_EQ(zbior[1].Lp.Text(), " 2");
  EXPECT_EQ(r.Nazwisko, "NOWAK");
  EXPECT_EQ(r.Etat, "  1  1");
  EXPECT_EQ(r.Pole11.Text(), "01-02-2009");
  EXPECT_EQ(r.Pole12.Kind(), platform::VariantKind::kText);
  EXPECT_EQ(r.Obywatelstwo, "POLSKIE");
  EXPECT_DOUBLE_EQ(r.Rodzinny.Number(), 98.5);
  EXPECT_DOUBLE_EQ(r.IloscOsZR.Number(), 2);
  EXPECT_EQ(r.KodPrzerwy1.Text(), "331");
  EXPECT_DOUBLE_EQ(r.BZP1dni.Number(), 2);
  EXPECT_EQ(r.BZP1Kod.Text(), "111");
  EXPECT_DOUBLE_EQ(r.PodstawaFGSP.Number(), 3000);
  EXPECT_DOUBLE_EQ(r.PodstawaFP.Number(), 0);
  EXPECT_DOUBLE_EQ(r.KorektaDodatkow.Number(), 0);
  EXPECT_EQ(r.FlagaWypadkowa, 1);
  EXPECT_EQ(r.DowodOsobisty, "ABC123456");
  EXPECT_EQ(r.WskaznikFP, "1");
  EXPECT_TRUE(frmDoZUS->CmdPodgladRCP.Enabled());
  EXPECT_FALSE(frmDoZUS->ProgressBar1.Visible());
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "ORVETA" / "zus" / "tym.dta"));
}

TEST_F(BudowaZbioruTest, AllowanceCorrectionOfGroupN) {
  struct Przypadek {
    const char* grupa;
    double dni;
    double korekta;
  };
  for (const Przypadek& p : std::vector<Przypadek>{{"n", 1, 0}, {"n", 3, -30}, {"a", 3, 0}}) {
    SCOPED_TRACE(std::string(p.grupa) + " " + std::to_string(p.dni));
    GrupaOtwartejListy = p.grupa;
    RekordKarty karta = KartaZus("NOWAK", "ANNA", "85031512345");
    karta.Liczbadni1 = p.dni;
    karta.Mieszkaniowy = 300;
    karta.Stazowy = 150;
    Karty("A", {karta});
    frmDoZUS->txtZestawZUS.SetText("A");

    Buduj();

    EXPECT_DOUBLE_EQ(JedenRekord().KorektaDodatkow.Number(), p.korekta);
  }
}

TEST_F(BudowaZbioruTest, InactivePersonsAndListsOutsideTheSetGiveNoRecord) {
  RekordKarty nieaktywna = KartaZus("WÓJCIK", "JAN", "75031512345");
  nieaktywna.Status = 2;
  Rejestr({ListaZus("A", "A"), ListaZus("B", "B"), ListaZus("C", " ")});
  Karty("A", {KartaZus("NOWAK", "ANNA", "85031512345"), nieaktywna});
  Karty("B", {KartaZus("KOWALSKI", "PIOTR", "65031512345")});
  Karty("C", {KartaZus("ZIELIŃSKA", "EWA", "55031512345")});

  struct Przypadek {
    const char* zestaw;
    std::vector<std::string> nazwiska;
  };
  for (const Przypadek& p : std::vector<Przypadek>{
           {"A", {"NOWAK", "ZIELIŃSKA"}},
           {"BA", {"NOWAK", "KOWALSKI", "ZIELIŃSKA"}},
           {"", {}},
       }) {
    SCOPED_TRACE(p.zestaw);
    frmDoZUS->txtZestawZUS.SetText(p.zestaw);

    Buduj();

    std::vector<std::string> nazwiska;
    for (const RekordRCP& r : Zbior())
      nazwiska.push_back(r.Nazwisko);
    EXPECT_EQ(nazwiska, p.nazwiska);
    EXPECT_EQ(ZestawZUS, p.zestaw);
    EXPECT_EQ(frmDoZUS->Label8.Caption(), "Wykonane !");
  }
}

TEST_F(BudowaZbioruTest, ForeignersLinesAreFoundByThePassportCutTo11) {
  RekordKarty karta = KartaZus("MÜLLER", "HANS", "AB1234567890");
  karta.Obywatelstwo = "NIEMIECKIE";
  karta.Paszport = "AB1234567890";
  Karty("A", {karta});
  RekordListyDodatkowej godziny = LiniaBudowy(200, 150, 10, 2);
  godziny.Nazwisko = "MÜLLER";
  godziny.Imie = "HANS";
  godziny.Pesel = "AB123456789";
  Lista(RodzajListyDodatkowej::kGodziny, "A", {godziny});
  frmDoZUS->txtZestawZUS.SetText("A");

  Buduj();

  const RekordRCP r = JedenRekord();
  EXPECT_DOUBLE_EQ(r.PodstawaZUS.Number(), 3200);
  EXPECT_EQ(r.Pesel, "AB1234567890");
  EXPECT_EQ(r.Paszport, "AB1234567890");
  EXPECT_EQ(r.Obywatelstwo, "NIEMIECKIE");
  EXPECT_EQ(IdWybranejOsoby, "AB123456789");
}

// March 2009's set is built at 2009's rates while the rates file also holds
// 2010's, whose pension, sickness and health rates differ: the additional
// payment's amounts are those of the "kind 1 all charged" case above.
TEST_F(BudowaPrzypadkowTest, AMarchBuildIsAtItsYearsRatesWithTheNextYearsInTheFile) {
  testkit::ZapiszStawki(SciezkaDanych, {StawkiZus(), StawkiZus2010()});
  RekordKarty karta = KartaZus("NOWAK", "ANNA", "85031512345");
  karta.StawkaRentowaPracodawcy = 0;
  Karty("A", {karta});
  Dodatki({DodatekBudowy(1, 100, "000")});
  frmDoZUS->txtZestawZUS.SetText("A");

  EXPECT_TRUE(Buduj().empty());

  const RekordRCP r = JedenRekord();
  EXPECT_EQ(r.Nazwisko, "NOWAK");
  EXPECT_DOUBLE_EQ(r.PodstawaZdrowotna.Number(), 2674.99);
  EXPECT_DOUBLE_EQ(r.SkladkaZdrowotna.Number(), 240.75);
  EXPECT_DOUBLE_EQ(r.PodatekBrutto.Number(), 16.34);
}

// A list of the set without a card file of the month is named before the
// build: nobody paid on it is the user's answer. Tak builds the set without it
// (here an empty set) with its fingerprints; Nie leaves the earlier set and
// writes nothing.
TEST_F(BudowaZbioruTest, AListWithoutCardsOfTheMonthIsAskedAboutBeforeTheBuild) {
  for (const int odpowiedz : {platform::answer::kYes, platform::answer::kNo}) {
    SCOPED_TRACE(odpowiedz);
    OdNowa();
    ZapiszZbior({RekordZus("NOWAK", "ANNA", "85031512345", 3000)});
    const std::string poprzedni = BajtyZbioru();
    frmDoZUS->txtZestawZUS.SetText("A");

    const std::vector<testkit::ShownDialog> dialogi = Buduj(platform::answer::kOk, {odpowiedz});

    ASSERT_EQ(dialogi.size(), 1u);
    EXPECT_EQ(dialogi[0].prompt, PytanieBezKart("A"));
    if (odpowiedz == platform::answer::kYes) {
      EXPECT_EQ(BajtyZbioru(), "");
      std::vector<std::string> pliki = PlikiZus();
      std::sort(pliki.begin(), pliki.end());
      EXPECT_EQ(pliki, (std::vector<std::string>{"rcp0903.dta", "rcp0903.odc"}));
      EXPECT_EQ(frmDoZUS->Label8.Caption(), "Wykonane !");
    } else {
      EXPECT_EQ(BajtyZbioru(), poprzedni);
      EXPECT_EQ(PlikiZus(), std::vector<std::string>{"rcp0903.dta"});
      EXPECT_EQ(frmDoZUS->Label8.Caption(), "");
    }
  }
}

TEST_F(BudowaZbioruTest, ListWhoseNameIsNoPlainNameIsReportedAndSkipped) {
  Rejestr({ListaZus("..", "A"), ListaZus("A", "A")});
  Karty("A", {KartaZus("NOWAK", "ANNA", "85031512345")});
  frmDoZUS->txtZestawZUS.SetText("A");

  const std::vector<testkit::ShownDialog> dialogi =
      Buduj(platform::answer::kOk, {platform::answer::kOk});

  ASSERT_EQ(dialogi.size(), 1u);
  EXPECT_EQ(dialogi[0].prompt, "Brak Zbioru! " + SciezkaDanych + "\\ORVETA\\karta\\..0903.dta");
  EXPECT_EQ(Zbior().size(), 1u);
}

// KOWALSKI is paid on list A at 3 000 and, on a contract with the same
// insurance code, on list B at 700; each card holds the working time his pay
// was computed by. The set declares him once, on the summed bases, at most
// full time.
TEST_F(BudowaZbioruTest, APersonOnTwoListsIsDeclaredOnceAtMostFullTime) {
  const struct {
    const char* opis;
    const char* etatA;
    const char* etatB;
    const char* etat;
  } przypadki[] = {
      {"full time on both", "  1  1", "  1  1", "  1  1"},
      {"list B's fraction empty", "  1  1", "", "  1  1"},
      {"an earlier version's zero denominator", "  1  2", "  1  0", "  1  1"},
      {"two quarters", "  1  4", "  1  4", "  2  4"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    OdNowa();
    Rejestr({ListaZus("A", "A"), ListaZus("B", "A")});
    RekordKarty naA = KartaZus("KOWALSKI", "JAN", "75031512345");
    naA.Etat = p.etatA;
    RekordKarty naB = KartaZus("KOWALSKI", "JAN", "75031512345");
    naB.Etat = p.etatB;
    naB.PodstawaZUS = 700;
    naB.PodstawaZdrowotna = 604.03;
    naB.SkladkaZDRI = 7.55;
    naB.KasaChorych = 46.81;
    Karty("A", {naA, KartaZus("NOWAK", "ANNA", "85031512345")});
    Karty("B", {naB});
    frmDoZUS->txtZestawZUS.SetText("A");

    EXPECT_TRUE(Buduj().empty());

    const std::vector<RekordRCP> zbior = Zbior();
    ASSERT_EQ(zbior.size(), 2u);
    const RekordRCP& r = zbior[0];
    EXPECT_EQ(r.Nazwisko, "KOWALSKI");
    EXPECT_EQ(r.Etat, p.etat);
    EXPECT_DOUBLE_EQ(r.PodstawaZUS.Number(), 3700);
    EXPECT_DOUBLE_EQ(r.PodstawaChorobowa.Number(), 3700);
    EXPECT_DOUBLE_EQ(r.PodstawaZdrowotna.Number(), 2588.7 + 604.03);
    EXPECT_DOUBLE_EQ(r.SkladkaZdrowotna.Number(), 232.98 + 54.36);
    EXPECT_EQ(zbior[1].Nazwisko, "NOWAK");
    EXPECT_EQ(frmDoZUS->Label8.Caption(), "Wykonane !");
  }
}

// A line of a person without a card on its list is declared: with his card of
// the same insurance code on another list of the set (NOWAK's 3 000 on list A
// and his additional payment of 2 000 on list B, which has no card file: one
// record on 5 000, the payment's health base 2 000 less its 13,71 % = 1 725,80
// and its health 155,32, as on his own list), else in a record of its own made
// from his person record on the line's list (WÓJCIK, half time, pension switch
// off: health base 2 000 less 4,45 % = 1 921,00, health 172,89, the FGŚP due on
// his disability insurance; NOWAK's line on a contract code other than his
// card's). A line of a person without either refuses the build, naming the
// person and the list, and leaves no set.
TEST_F(BudowaZbioruTest, ALineOfAPersonWithoutACardOnItsListIsDeclared) {
  struct Oczekiwany {
    std::string nazwisko;
    std::string kod;
    std::string etat;
    double podstawaEmerytalna, podstawa, podstawaZdrowotna, skladkaZdrowotna, fgsp;
    int emerytalna;
  };
  struct Przypadek {
    const char* opis;
    std::vector<RekordKarty> kartyA;
    RekordListyDodatkowej liniaB;
    bool osobaNaB;
    std::vector<Oczekiwany> rekordy;  // none: refused
  };
  RekordKarty nowak = KartaZus("NOWAK", "ANNA", "85031512345");
  nowak.PodstawaFGSP = 3000;
  RekordListyDodatkowej wojcik = DodatekBudowy(1, 2000, "000");
  wojcik.Nazwisko = "WÓJCIK";
  wojcik.Imie = "JAN";
  wojcik.Pesel = "75031512345";
  RekordListyDodatkowej umowa = DodatekBudowy(1, 2000, "000");
  umowa.KodUbezpieczenia = "041100";
  RekordListyDodatkowej innaOsoba = DodatekBudowy(1, 2000, "000");
  innaOsoba.Imie = "ANNA MARIA";
  const Oczekiwany karta{"NOWAK", "011000", "  1  1", 3000, 3000, 2588.7, 232.98, 3000, 1};
  const std::vector<Przypadek> przypadki = {
      {"his card on the other list",
       {nowak},
       DodatekBudowy(1, 2000, "000"),
       false,
       {{"NOWAK", "011000", "  1  1", 5000, 5000, 2588.7 + 1725.8, 232.98 + 155.32, 5000, 1}}},
      {"a person record alone",
       {nowak},
       wojcik,
       true,
       {karta, {"WÓJCIK", "011000", "  1  2", 2000, 2000, 1921, 172.89, 2000, 0}}},
      {"another insurance code",
       {nowak},
       umowa,
       true,
       {karta, {"NOWAK", "041100", "  1  2", 2000, 2000, 1725.8, 155.32, 2000, 1}}},
      {"no card on any list and no person record", {nowak}, wojcik, false, {}},
      {"another first name", {nowak}, innaOsoba, false, {}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    OdNowa();
    ZapiszZbior({RekordZus("NOWAK", "ANNA", "85031512345", 1234)});
    const std::string poprzedni = BajtyZbioru();
    Rejestr({ListaZus("A", "A"), ListaZus("B", "A")});
    Karty("A", p.kartyA);
    Lista(RodzajListyDodatkowej::kDodatki, "B", {p.liniaB});
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "person");
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
    if (p.osobaNaB) {
      RekordOsoby osoba =
          testkit::Osoba(p.liniaB.Nazwisko.Text(), p.liniaB.Imie.Text(), p.liniaB.Pesel.Text(), 1);
      osoba.Etat = "  1  2";
      ZapiszPlikOsob(SciezkaPlikuOsob("B"), kTymczasowyOsob, {osoba});
      RekordPlacy placa =
          testkit::Placa(p.liniaB.Nazwisko.Text(), p.liniaB.Imie.Text(), p.liniaB.Pesel.Text(), 1);
      placa.Emerytalna = p.liniaB.Nazwisko.Text() == "NOWAK" ? 1 : 0;
      placa.Rentowa = placa.Chorobowa = placa.Wypadkowa = placa.Zdrowotna = 1;
      ZapiszPlikPlac(SciezkaPlikuPlac("B"), kTymczasowyPlac, {placa});
    }
    frmDoZUS->txtZestawZUS.SetText("A");

    const std::vector<testkit::ShownDialog> dialogi = BudujBezKart(
        "B", p.rekordy.empty() ? std::vector<int>{platform::answer::kOk} : std::vector<int>{});

    if (p.rekordy.empty()) {
      ASSERT_EQ(dialogi.size(), 1u);
      EXPECT_EQ(dialogi[0].prompt,
                "Wypłata z listy dodatkowej listy B dla " + p.liniaB.Nazwisko.Text() + " " +
                    p.liniaB.Imie.Text() +
                    " nie ma karty tej osoby z tym kodem tytułu ubezpieczenia na żadnej liście "
                    "zestawu ani jej danych osobowych na liście B. Zbiór nie został utworzony.");
      EXPECT_EQ(dialogi[0].title, "Wykonuję sumowanie z list za miesiąc 15-03-2009");
      EXPECT_EQ(PlikiZus(), std::vector<std::string>{"rcp0903.dta"});
      EXPECT_EQ(BajtyZbioru(), poprzedni) << "the earlier set stays";
      continue;
    }
    EXPECT_TRUE(dialogi.empty());
    const std::vector<RekordRCP> zbior = Zbior();
    ASSERT_EQ(zbior.size(), p.rekordy.size());
    for (std::size_t i = 0; i < zbior.size(); ++i) {
      const RekordRCP& r = zbior[i];
      const Oczekiwany& o = p.rekordy[i];
      EXPECT_EQ(r.Nazwisko, o.nazwisko);
      EXPECT_EQ(r.KodUbezpieczenia, o.kod);
      EXPECT_EQ(r.Etat, o.etat);
      EXPECT_DOUBLE_EQ(r.PodstawaZUS.Number(), o.podstawaEmerytalna) << r.Nazwisko;
      EXPECT_DOUBLE_EQ(r.PodstawaChorobowa.Number(), o.podstawa);
      EXPECT_NEAR(r.PodstawaZdrowotna.Number(), o.podstawaZdrowotna, 1e-9);
      EXPECT_NEAR(r.SkladkaZdrowotna.Number(), o.skladkaZdrowotna, 1e-9);
      EXPECT_DOUBLE_EQ(r.PodstawaFGSP.Number(), o.fgsp);
      EXPECT_EQ(r.FlagaEmerytalna, o.emerytalna);
    }
  }
}

// A line without an amount is no payment: the lines the hours and
// additional-payments pages keep for every pay record, a departed employee's
// too, make no record and no count, and such a line of a person without a
// person record stops no set, on a list of the month or on the year's
// 13th-salary list included in it. A 13th salary set back to 0 on its page
// keeps the index it was computed with (item 34), and pays nothing either. The
// set is NOWAK's card alone.
TEST_F(BudowaZbioruTest, ALineWithoutAnAmountIsNoPayment) {
  RekordListyDodatkowej wojcik = DodatekBudowy(1, 0, "000");
  wojcik.Nazwisko = "WÓJCIK";
  wojcik.Imie = "JAN";
  wojcik.Pesel = "75031512345";
  RekordListyDodatkowej godzinyWojcika = wojcik;
  godzinyWojcika.Brutto = 0.0;
  RekordListyDodatkowej trzynastkaWojcika = godzinyWojcika;
  trzynastkaWojcika.Kwota2 = 100.0;
  trzynastkaWojcika.Pole32 = "15-03-2009";
  const struct {
    const char* opis;
    RodzajListyDodatkowej rodzaj;
    const RekordListyDodatkowej& linia;
    bool zOsoba;  // his person and pay records on list B
    bool trzynastka;
  } przypadki[] = {
      {"a departed employee's additional payments", RodzajListyDodatkowej::kDodatki, wojcik, true,
       false},
      {"a departed employee's hours", RodzajListyDodatkowej::kGodziny, godzinyWojcika, true, false},
      {"no person record", RodzajListyDodatkowej::kDodatki, wojcik, false, false},
      {"the 13th salary included", RodzajListyDodatkowej::kTrzynastki, godzinyWojcika, false, true},
      {"a departed employee's 13th set back to 0", RodzajListyDodatkowej::kTrzynastki,
       trzynastkaWojcika, true, true},
      {"a 13th set back to 0, no person record", RodzajListyDodatkowej::kTrzynastki,
       trzynastkaWojcika, false, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    OdNowa();
    Rejestr({ListaZus("A", "A"), ListaZus("B", "A")});
    Karty("A", {KartaZus("NOWAK", "ANNA", "85031512345")});
    Lista(p.rodzaj, "B", {p.linia});
    if (p.zOsoba) {
      std::filesystem::create_directories(folder.Path() / "ORVETA" / "person");
      std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
      RekordOsoby osoba = testkit::Osoba("WÓJCIK", "JAN", "75031512345", 1);
      osoba.StatusAktywnosci = 2;
      ZapiszPlikOsob(SciezkaPlikuOsob("B"), kTymczasowyOsob, {osoba});
      ZapiszPlikPlac(SciezkaPlikuPlac("B"), kTymczasowyPlac,
                     {testkit::Placa("WÓJCIK", "JAN", "75031512345", 1)});
    }
    frmDoZUS->txtZestawZUS.SetText("A");
    frmDoZUS->chkDolaczTrzynastke.SetValue(p.trzynastka ? 1 : 0);

    EXPECT_TRUE(BudujBezKart("B").empty());

    EXPECT_EQ(JedenRekord().Nazwisko, "NOWAK");
    EXPECT_EQ(frmDoZUS->Label8.Caption(), "Wykonane !");
  }
}

// A month emptied in the annual card keeps no working time nor pay: the set
// leaves its record out, is built for the others and says whom it left out and
// why.
TEST_F(BudowaZbioruTest, AMonthEmptiedInTheAnnualCardIsLeftOutAndNamed) {
  Rejestr({ListaZus("A", "A"), ListaZus("B", "A")});
  Karty("A", {KartaZus("NOWAK", "ANNA", "85031512345"),
              OproznionaKarta(KartaZus("WÓJCIK", "JAN", "75031512345"))});
  Karty("B", {OproznionaKarta(KartaZus("KOWALSKI", "PIOTR", "65031512345"))});
  frmDoZUS->txtZestawZUS.SetText("A");

  const std::vector<testkit::ShownDialog> dialogi =
      Buduj(platform::answer::kOk, {platform::answer::kOk});

  ASSERT_EQ(dialogi.size(), 1u);
  EXPECT_EQ(dialogi[0].prompt,
            "Zbiór wykonano bez kartotek opróżnionych w Kartotece Rocznej, które nie mają "
            "etatu ani wypłaty do zgłoszenia: WÓJCIK JAN (lista A), KOWALSKI PIOTR (lista B).");
  EXPECT_EQ(dialogi[0].style, platform::mb::kInformation);
  std::vector<std::string> nazwiska;
  for (const RekordRCP& r : Zbior())
    nazwiska.push_back(r.Nazwisko);
  EXPECT_EQ(nazwiska, std::vector<std::string>{"NOWAK"});
  EXPECT_EQ(frmDoZUS->Label8.Caption(), "Wykonane !");
}

// A working time the wage calculation does not read as its parts stand is
// refused, naming the person, the list of the card and the stored value; the
// month's earlier set stays as it was.
TEST_F(BudowaZbioruTest, AWorkingTimeThatDoesNotReadIsRefusedNamingPersonListAndValue) {
  ZapiszZbior({RekordZus("KOWALSKI", "JAN", "75031512345", 1234)});
  const std::string poprzedni = BajtyZbioru();
  Rejestr({ListaZus("A", "A"), ListaZus("B", "A")});
  RekordKarty naB = KartaZus("KOWALSKI", "JAN", "75031512345");
  naB.Etat = "0,5  1";
  Karty("A", {KartaZus("KOWALSKI", "JAN", "75031512345")});
  Karty("B", {naB});
  frmDoZUS->txtZestawZUS.SetText("A");

  const std::vector<testkit::ShownDialog> dialogi =
      Buduj(platform::answer::kOk, {platform::answer::kOk});

  ASSERT_EQ(dialogi.size(), 1u);
  EXPECT_EQ(dialogi[0].prompt,
            "Błędny etat pracownika KOWALSKI JAN na liście B: \"0,5  1\". Zbioru nie wykonano. "
            "Popraw Etat na karcie pracownika, wylicz listę ponownie i wykonaj zbiór jeszcze "
            "raz.");
  EXPECT_EQ(dialogi[0].title, "Wykonuję sumowanie z list za miesiąc 15-03-2009");
  EXPECT_EQ(dialogi[0].style, platform::mb::kExclamation);
  EXPECT_EQ(PlikiZus(), std::vector<std::string>{"rcp0903.dta"});
  EXPECT_EQ(BajtyZbioru(), poprzedni);
  EXPECT_EQ(frmDoZUS->Label8.Caption(), "");
}

// A build or merge that fails, or Cancel on the question, leaves the earlier
// set of the month byte for byte, the grid's edits kept; no working file is
// left, the progress bar is hidden and the preview button enabled.
TEST_F(BudowaZbioruTest, FailuresLeaveTheEarlierSetOfTheMonth) {
  struct Przypadek {
    const char* nazwa;
    std::function<void(BudowaZbioruTest&)> przygotuj;
    std::string komunikat;  // empty: none
    int odpowiedz;
    bool bezKart = false;  // the card file is gone: the build asks first, answered Tak
  };
  const std::vector<Przypadek> przypadki = {
      {"cancel", [](BudowaZbioruTest&) {}, "", platform::answer::kCancel},
      {"no rates file",
       [](BudowaZbioruTest& t) { std::filesystem::remove(t.folder.Path() / "dane" / "Dane.dta"); },
       "Nie można odczytać stawek roku 2009: nie znaleziono pliku (błąd nr 53), plik " +
           (folder.Path() / "dane" / "Dane.dta").string() + ".",
       platform::answer::kOk},
      {"card file unreadable",
       [](BudowaZbioruTest& t) {
         std::filesystem::remove(t.folder.Path() / "ORVETA" / "karta" / "A0903.dta");
         std::filesystem::create_directory(t.folder.Path() / "ORVETA" / "karta" / "A0903.dta");
       },
       "Zbiór nie został wykonany: błąd dostępu do pliku lub folderu (błąd nr 75), plik " +
           (folder.Path() / "ORVETA" / "karta" / "A0903.dta").string() + ".",
       platform::answer::kOk},
      {"no card folder",
       [](BudowaZbioruTest& t) {
         std::filesystem::remove_all(t.folder.Path() / "ORVETA" / "karta");
       },
       "Źle wybrana ściezka dostepu lub nie Brak kompletu katalogów ", platform::answer::kOk, true},
      {"card file cut short",
       [](BudowaZbioruTest& t) {
         const std::string karty = t.folder.ReadFile("ORVETA\\karta\\A0903.dta");
         t.folder.WriteFile("ORVETA\\karta\\A0903.dta", karty.substr(0, karty.size() - 40));
       },
       "Zbiór nie został wykonany: plik kończy się przed końcem danych (błąd nr 62), plik " +
           (folder.Path() / "ORVETA" / "karta" / "A0903.dta").string() + ".",
       platform::answer::kOk},
      {"working time that does not read",
       [](BudowaZbioruTest& t) {
         RekordKarty polowa = KartaZus("NOWAK", "ANNA", "85031512345");
         polowa.Etat = "500  1";
         t.Karty("A", {polowa, polowa});
       },
       "Błędny etat pracownika NOWAK ANNA na liście A: \"500  1\". Zbioru nie wykonano. Popraw "
       "Etat na karcie pracownika, wylicz listę ponownie i wykonaj zbiór jeszcze raz.",
       platform::answer::kOk},
      {"the merge cannot put its result in place",
       [](BudowaZbioruTest& t) {
         const auto zbior = t.folder.Path() / "ORVETA" / "zus" / "rcp0903.dta";
         std::filesystem::remove(zbior);
         std::filesystem::create_directories(zbior / "zajęty");
       },
       "Sprawdź wpis etatu !", platform::answer::kOk},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    OdNowa();
    ZapiszZbior({RekordZus("NOWAK", "ANNA", "85031512345", 1234)});
    const std::string poprzedni = BajtyZbioru();
    Karty("A", {KartaZus("NOWAK", "ANNA", "85031512345"), KartaZus("WÓJCIK", "JAN", "1")});
    p.przygotuj(*this);
    frmDoZUS->txtZestawZUS.SetText("A");
    frmDoZUS->Label8.SetCaption("Wykonane !");

    const std::vector<int> komunikaty =
        p.komunikat.empty() ? std::vector<int>{} : std::vector<int>{platform::answer::kOk};
    const std::vector<testkit::ShownDialog> dialogi =
        p.bezKart ? BudujBezKart("A", komunikaty) : Buduj(p.odpowiedz, komunikaty);

    const auto zus = folder.Path() / "ORVETA" / "zus";
    if (p.komunikat.empty()) {
      EXPECT_TRUE(dialogi.empty());
      EXPECT_EQ(frmDoZUS->Label8.Caption(), "Wykonane !");
      EXPECT_EQ(BajtyZbioru(), poprzedni);
    } else {
      ASSERT_EQ(dialogi.size(), 1u);
      EXPECT_EQ(dialogi[0].prompt, p.komunikat);
      EXPECT_EQ(frmDoZUS->Label8.Caption(), "");
      // The merge's own case put a folder in the set's place.
      if (!std::filesystem::is_directory(zus / "rcp0903.dta")) {
        EXPECT_EQ(BajtyZbioru(), poprzedni);
      }
    }
    EXPECT_FALSE(std::filesystem::exists(zus / "tym.dta"));
    EXPECT_TRUE(frmDoZUS->CmdPodgladRCP.Enabled());
    EXPECT_FALSE(frmDoZUS->ProgressBar1.Visible());
  }
}

// A full disk stops the build at the set's fingerprints or at the set's
// working file: the message names the file that found no room, the set and
// the fingerprints of the earlier build stay byte for byte, so that the set
// is never left with another build's fingerprints, and no working file is left.
TEST_F(BudowaZbioruTest, AFullDiskNamesTheFileThatFailedAndKeepsTheEarlierSetWithItsFingerprints) {
  const std::vector<RekordKarty> dwie = {KartaZus("NOWAK", "ANNA", "85031512345"),
                                         KartaZus("WÓJCIK", "JAN", "1")};
  const struct {
    const char* opis;
    std::vector<RekordKarty> karty;  // of the build on the full disk
    std::uintmax_t miejsce;          // the largest file the disk takes
    const char* plik;                // the file the message names
  } przypadki[] = {
      {"no room for the fingerprints", dwie, 20, "rcp0903.odc"},
      {"an empty set, which takes no room, and none for its fingerprints", {}, 20, "rcp0903.odc"},
      {"room for the fingerprints, not for the set", dwie, 200, "rcp0903.dta"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    OdNowa();
    Karty("A", {KartaZus("NOWAK", "ANNA", "85031512345")});
    frmDoZUS->txtZestawZUS.SetText("A");
    EXPECT_TRUE(Buduj().empty());
    const std::string poprzedni = BajtyZbioru();
    const std::string odciski = folder.ReadFile("ORVETA\\zus\\rcp0903.odc");
    Karty("A", p.karty);

    const std::string pokazane = testkit::TextOnFullDisk(p.miejsce, [&] {
      testkit::ScriptedDialogs dialogi;
      dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
      frmDoZUS->CmdPolacz.Click();
      return dialogi.Prompts().back();
    });

    EXPECT_EQ(pokazane, testkit::FullDiskMessage("Błąd dostepu do pliku lub katalogu w lini 4",
                                                 folder.Path() / "ORVETA" / "zus" / p.plik));
    std::vector<std::string> pliki = PlikiZus();
    std::sort(pliki.begin(), pliki.end());
    EXPECT_EQ(pliki, (std::vector<std::string>{"rcp0903.dta", "rcp0903.odc"}));
    EXPECT_EQ(BajtyZbioru(), poprzedni);
    EXPECT_EQ(folder.ReadFile("ORVETA\\zus\\rcp0903.odc"), odciski);
  }
}

}  // namespace
