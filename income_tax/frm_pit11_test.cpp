// The PIT-11 window: its opening for the chosen employee, the date check, and
// the year gathered from the card files and lists, each case as the months'
// labels and the year's boxes show it.
#include "income_tax/frm_pit11.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "income_tax/pit11_fixture.h"
#include "platform/dialogs.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {
namespace {

class FrmPit11Test : public Pit11Test {
 protected:
  // The caption or text of a control of the window by its name and index.
  static std::string Pokazane(const std::string& nazwa, int indeks = -1) {
    for (platform::Control* c : Okno().Controls()) {
      if (c->Name() != nazwa || c->Index() != indeks)
        continue;
      if (auto* etykieta = dynamic_cast<platform::Label*>(c))
        return etykieta->Caption();
      if (auto* pole = dynamic_cast<platform::TextBox*>(c))
        return pole->Text();
    }
    ADD_FAILURE() << "no control " << nazwa << "(" << indeks << ")";
    return {};
  }

  static void Pobierz() { Okno().cmdPobierz.Click(); }
};

TEST_F(FrmPit11Test, TheWindowOpensForTheChosenEmployeeWithTheBenefitsLabelOfThePayerKind) {
  const std::vector<std::pair<std::string, std::string>> przypadki = {
      {"PU", "+Zasi.ZUS"}, {"FU", "         "}, {"FN", "         "}, {"PN", "         "}};
  for (const auto& [rodzaj, etykieta] : przypadki) {
    RodzajPlatnika = rodzaj;
    FrmPit11& o = Otworz();
    EXPECT_EQ(o.Caption(), " PIT11 KOWALSKI JAN");
    EXPECT_EQ(o.txtODData.Text(), "01-01-2009");
    EXPECT_EQ(o.txtDoData.Text(), "15-03-2009");
    EXPECT_EQ(o.LbZzasilkami.Caption(), etykieta) << rodzaj;
    EXPECT_EQ(o.Label13.Caption(), etykieta) << rodzaj;
    EXPECT_FALSE(o.cmdDopisz.Enabled());
    EXPECT_FALSE(o.lbPrzelomRoku.Visible()) << "March is past the turn of the year";
    frmPit11.Destroy();
  }
}

TEST_F(FrmPit11Test, TheAnnualCardsButtonKeepsTheWindowOfTheSameEmployeeAndReloadsForAnother) {
  PokazPit11();
  Okno().txtPrzychody77.SetText("5");
  PokazPit11();
  EXPECT_EQ(Okno().txtPrzychody77.Text(), "5");
  IdWybranejOsoby = "80020212345";
  NazwiskoWybranejOsoby = "NOWAK";
  ImieWybranejOsoby = "ADAM";
  dialogi.Answer(platform::answer::kNo);
  PokazPit11();
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Okno „ PIT11 KOWALSKI JAN” ma niezapisane zmiany. Zapisać je?");
  EXPECT_EQ(Okno().Caption(), " PIT11 NOWAK ADAM");
  EXPECT_EQ(Okno().txtPrzychody77.Text(), "");
}

TEST_F(FrmPit11Test, AShortDateAsksAndYesEndsWhileNoComputes) {
  ZapiszKartyOkresu("0901", {KartaKowalskiego("0901")});
  FrmPit11& o = Otworz();
  o.txtDoData.SetText("15-03-200");
  dialogi.Answer(platform::answer::kYes);
  Pobierz();
  EXPECT_EQ(o.txtRazemPlaca.Text(), "");
  dialogi.Answer(platform::answer::kNo);
  Pobierz();
  EXPECT_EQ(o.txtRazemPlaca.Text(), "0");
  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Zle wpisana data!");
  EXPECT_EQ(dialogi.Shown()[0].title, "Podaj date w formacie dd-mm-RRRR ");
}

struct PrzypadekRoku {
  const char* nazwa;
  std::function<void()> przygotuj;
  std::vector<std::tuple<std::string, int, std::string>> pokazane;  // control, index, text
};

TEST_F(FrmPit11Test, TheYearIsGatheredFromTheCardsAndLists) {
  const auto karta = [](const std::string& okres, const std::function<void(RekordKarty&)>& zmien) {
    RekordKarty k = KartaKowalskiego(okres);
    zmien(k);
    ZapiszKartyOkresu(okres, {k});
  };
  const auto dodatek = [](const std::string& flagi, double brutto0d01,
                          const std::vector<double>& kwoty) {
    RekordListyDodatkowej l = LiniaKowalskiego();
    l.Godziny1 = flagi;
    l.StawkaPodatku = 0.19;
    l.BruttoOd01 = brutto0d01;
    // A line no page computed (no health base stored): its withholding is
    // worked out as the page works it, but for the items it holds.
    if (kwoty.size() > 1) {
      l.SkladkaZdrowotna = 12.5;
      l.Podatek = 40.0;
    }
    platform::Variant* pola[] = {&l.Kwota1, &l.Kwota2, &l.Kwota3};
    for (std::size_t i = 0; i < kwoty.size(); ++i)
      *pola[i] = kwoty[i];
    Pit11Test::ZapiszLinie(RodzajListyDodatkowej::kDodatki, "0901", {l});
  };
  // Benefits of 1 234,56 beside the pay, of which the card withheld
  // `podatekOdZasilkow` (what the relief left to tax).
  const auto zasilki = [&](const std::string& rodzaj, double podatekOdZasilkow = 235) {
    return [&, rodzaj, podatekOdZasilkow] {
      RodzajPlatnika = rodzaj;
      karta("0901", [podatekOdZasilkow](RekordKarty& k) {
        k.Brutto = 3000;
        k.ChoroboweZUS = 1234.56;
        k.PodatekNetto = 300;
        k.PodatekOdZasilkow = podatekOdZasilkow;
      });
    };
  };
  const std::vector<PrzypadekRoku> przypadki = {
      {"PU: sick pay in the pay, its tax as the card withheld it",
       zasilki("PU"),
       {{"lbPlacaM", 0, "4234,56"},
        {"lbZaliczka", 0, "535"},
        {"txtRazemPlaca", -1, "4234,56"},
        {"txtRazemZaliczka", -1, "535"}}},
      {"FU: the same amounts",
       zasilki("FU"),
       {{"lbPlacaM", 0, "4234,56"}, {"txtRazemZaliczka", -1, "535"}}},
      {"PU: benefits whose tax the relief took declare none of it",
       zasilki("PU", 0),
       {{"lbZaliczka", 0, "300"}, {"txtRazemZaliczka", -1, "300"}}},
      {"FN: the gross and the card's tax alone",
       zasilki("FN"),
       {{"lbPlacaM", 0, "3000"}, {"lbZaliczka", 0, "300"}, {"txtRazemZaliczka", -1, "300"}}},
      {"a month without records shows 0 in its sums and keeps its other labels",
       [] { Okno().lbPlacaM(1).SetCaption("x"); },
       {{"lbPlacaM", 1, "x"},
        {"LbRazemM", 1, "0"},
        {"lbZaliczka", 1, "0"},
        {"LbSkladkaInd", 1, "0"},
        {"lbSkladkiZUS", 1, "0"}}},
      // The individual health part is the one the page withheld: 7,75 % of
      // 1 000 less its contributions, 862,90.
      {"additional payments recomputed kind by kind",
       [&] { dodatek("000", 0, {1000}); },
       {{"LbDodatkiM", 0, "1000"},
        {"lbSkladkiZUS", 0, "137,1"},
        {"lbNFZ8", 0, "10,79"},
        {"lbZaliczka", 0, "153"},
        {"LbSkladkaInd", 0, "66,87"},
        {"txtRazemZaliczka", -1, "153"}}},
      {"flags 011: no contributions and no health part, the tax on the whole amount",
       [&] { dodatek("011", 0, {1000}); },
       {{"lbSkladkiZUS", 0, "0"}, {"lbNFZ8", 0, "0"}, {"lbZaliczka", 0, "190"}}},
      // The health base is 1000 less the sickness contribution alone, 975,5.
      {"gross since January above the ceiling: sickness contributions only",
       [&] { dodatek("000", 100000, {1000}); },
       {{"lbSkladkiZUS", 0, "24,5"}, {"lbNFZ8", 0, "12,19"}}},
      {"an hours line after the ceiling: sickness contributions only",
       [] {
         RekordListyDodatkowej l = LiniaKowalskiego();
         l.Brutto = 1000.0;
         l.Kwota1 = 1000.0;
         l.BruttoOd01 = 100000.0;
         l.StawkaPodatku = 0.19;
         Pit11Test::ZapiszLinie(RodzajListyDodatkowej::kGodziny, "0901", {l});
       },
       {{"lbSkladkiZUS", 0, "24,5"}}},
      // No page computed it: the contributions of its 500 worked out (68,55),
      // its own health parts and tax as it holds them.
      {"amounts summing to 0: the line's own health part and tax",
       [&] {
         dodatek("000", 0, {500, -500});
       },
       {{"LbDodatkiM", 0, "0"},
        {"lbSkladkiZUS", 0, "68,55"},
        {"lbNFZ8", 0, "12,5"},
        {"lbZaliczka", 0, "40"},
        {"LbSkladkaInd", 0, "0"}}},
      {"no benefits and a 13th salary of 0: their boxes empty",
       [&] {
         karta("0901", [](RekordKarty& k) { k.Brutto = 1000; });
         RekordListyDodatkowej l = LiniaKowalskiego();
         l.Brutto = 0.0;
         Pit11Test::ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, "0901", {l});
       },
       {{"txtTrzynastka", -1, ""},
        {"txtSklZUST", -1, ""},
        {"txtSwUrlopowe", -1, ""},
        {"txtZaliczkaNJ", -1, ""},
        {"txtRazemRazem", -1, "1000"}}},
      {"the 13th salary, a holiday benefit and a jubilee award join the year",
       [&] {
         karta("0901", [](RekordKarty& k) { k.Brutto = 1000; });
         RekordListyDodatkowej t = LiniaKowalskiego();
         t.Brutto = 2000.0;
         t.SkladkaZdrowotna = 150.0;
         t.SkladkaZDRI = 50.0;
         t.Podatek = 200.0;
         Pit11Test::ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, "0912", {t});
         RekordListyDodatkowej u = LiniaKowalskiego();
         u.Brutto = 500.0;
         u.Podatek = 60.0;
         Pit11Test::ZapiszLinie(RodzajListyDodatkowej::kUrlopy, "0906", {u});
         RekordListyDodatkowej j = LiniaKowalskiego();
         j.Podstawa = 800.0;
         j.Brutto = 800.0;
         j.Podatek = 100.0;
         Pit11Test::ZapiszLinie(RodzajListyDodatkowej::kJubileusze, "0907", {j});
       },
       {{"txtTrzynastka", -1, "2000"},
        {"txtSklZUST", -1, "274,2"},
        {"txtNFZT", -1, "150"},
        {"txtSKLZDIT", -1, "50"},
        {"txtZaliczkaT", -1, "200"},
        {"txtSwUrlopowe", -1, "500"},
        {"txtZaliczkaSU", -1, "60"},
        {"txtJubileusz", -1, "800"},
        {"txtZaliczkaNJ", -1, "100"},
        {"txtRazemRazem", -1, "4300"},
        {"txtRazemSkladkiZUS", -1, "274,2"},
        {"txtNFZRazem", -1, "150"},
        {"txtRazemZaliczka", -1, "360"}}},
      {"a negative year tax shows 0",
       [&] {
         RodzajPlatnika = "FN";
         karta("0901", [](RekordKarty& k) { k.PodatekNetto = -50; });
       },
       {{"lbZaliczka", 0, "-50"}, {"txtRazemZaliczka", -1, "0"}}},
      {"a year tax of 12345.6 shows whole złoty grouped",
       [&] {
         RodzajPlatnika = "FN";
         karta("0901", [](RekordKarty& k) { k.PodatekNetto = 12345.6; });
       },
       {{"txtRazemZaliczka", -1, "12 346"}}},
      {"the hire date of the list year starts the period",
       [&] { karta("0905", [](RekordKarty& k) { k.Pole22 = std::string("01-05-2009"); }); },
       {{"txtODData", -1, "01-05-2009"}, {"txtKosztyU", -1, "1"}}},
      {"no card file keeps the period's start",
       [] {},
       {{"txtODData", -1, "01-01-2009"}, {"txtKosztyU", -1, ""}}},
      {"a hire date of another year keeps it, a commuter's flag gives costs 3",
       [&] {
         karta("0905", [](RekordKarty& k) {
           k.Pole22 = std::string("01-05-2008");
           k.Pole33 = std::string("1");
         });
       },
       {{"txtODData", -1, "01-01-2009"}, {"txtKosztyU", -1, "3"}}},
      {"a foreigner whose citizenship begins with P is found by his passport",
       [&] {
         IdWybranejOsoby = "PT123";
         karta("0901", [](RekordKarty& k) {
           k.Pesel = std::string();
           k.Paszport = "PT123";
           k.Obywatelstwo = "PORTUGALSKIE";
           k.Brutto = 2500;
         });
       },
       {{"lbPlacaM", 0, "2500"}, {"txtRazemPlaca", -1, "2500"}}},
  };
  for (const PrzypadekRoku& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    SetUp();
    std::filesystem::remove_all(folder.Path() / "ORVETA");
    p.przygotuj();
    Otworz();
    Pobierz();
    for (const auto& [nazwa, indeks, tekst] : p.pokazane)
      EXPECT_EQ(Pokazane(nazwa, indeks), tekst) << nazwa << "(" << indeks << ")";
    frmPit11.Destroy();
  }
}

// The window opened at 2009 gathers 2009's additional payment at 2009's rates
// after the list date moved to 2010, whose rates differ: the same
// contributions, health part and tax as with nothing moved. A window of a
// year the rates file holds no record of gathers nothing and says so.
TEST_F(FrmPit11Test, TheYearIsGatheredAtItsOwnRatesWhateverDateIsInForce) {
  RekordStawek r2010 = StawkiRoku();
  r2010.Stawka1 = "30";
  r2010.Ubemer = 30;
  r2010.Kasach = 8;
  r2010.StZDI = 7;
  r2010.Rok = "2010";
  testkit::ZapiszStawki(folder.Text(), {StawkiRoku(), r2010});
  RekordListyDodatkowej l = LiniaKowalskiego();
  l.Godziny1 = "000";
  l.StawkaPodatku = 0.19;
  l.Kwota1 = 1000.0;
  Pit11Test::ZapiszLinie(RodzajListyDodatkowej::kDodatki, "0901", {l});
  const std::vector<std::string> oczekiwane = {"137,1", "10,79", "153", "66,87"};
  const auto pokazane = [] {
    return std::vector<std::string>{Pokazane("lbSkladkiZUS", 0), Pokazane("lbNFZ8", 0),
                                    Pokazane("lbZaliczka", 0), Pokazane("LbSkladkaInd", 0)};
  };
  FrmPit11& o = Otworz();
  o.cmdPobierz.Click();
  ASSERT_EQ(pokazane(), oczekiwane);

  DataListy = "31-03-2010";
  o.cmdPobierz.Click();  // the gathered year is no typing: no question
  EXPECT_EQ(pokazane(), oczekiwane);
  EXPECT_EQ(dialogi.Shown().size(), 0u);

  testkit::ZapiszStawki(folder.Text(), {r2010});
  dialogi.Answer(platform::answer::kOk);
  o.cmdPobierz.Click();
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, TrescBrakuStawekRoku("2009"));
}

// At 31-01-2027, after January's list, the PIT-11 of 2026 is made. The window
// names the period of 2026 to type. As the
// window fills its period it gathers 2027 (January's 4 806 in row 1); with its
// period typed as 2026 it gathers November's and December's cards of 2026 and
// not January 2027's; a period over both years is refused naming them, and
// nothing is gathered.
TEST_F(FrmPit11Test, TheYearGatheredIsTheOneItsPeriodNames) {
  RekordStawek r2026 = StawkiRoku();
  r2026.Rok = "2026";
  RekordStawek r2027 = StawkiRoku();
  r2027.Rok = "2027";
  testkit::ZapiszStawki(folder.Text(), {r2026, r2027});
  DataListy = "31-01-2027";
  OkresListy = "2701";
  for (const auto& [okres, brutto] :
       {std::pair{"2611", 4000.0}, std::pair{"2612", 4100.0}, std::pair{"2701", 4806.0}}) {
    RekordKarty k = KartaKowalskiego(okres);
    k.Brutto = brutto;
    ZapiszKartyOkresu(okres, {k});
  }
  const auto pobierzZOkresem = [](const std::string& od, const std::string& doDnia) {
    FrmPit11& o = Otworz();
    for (auto [pole, tekst] : {std::pair{&o.txtODData, od}, std::pair{&o.txtDoData, doDnia}}) {
      if (tekst.empty())
        continue;
      pole->SetText("");
      pole->Type(tekst);
    }
    Pobierz();
    const std::vector<std::string> pokazane = {Pokazane("lbPlacaM", 0), Pokazane("lbPlacaM", 10),
                                               Pokazane("lbPlacaM", 11),
                                               Okno().txtRazemPlaca.Text()};
    frmPit11.Destroy();
    return pokazane;
  };

  EXPECT_EQ(Otworz().lbPrzelomRoku.Caption(),
            "   PIT-11 za rok 2026: wpisz okres 01-01-2026 do 31-12-2026 i naciśnij „Pobierz z "
            "kartotek”.");
  EXPECT_TRUE(Okno().lbPrzelomRoku.Visible());
  frmPit11.Destroy();
  EXPECT_EQ(pobierzZOkresem("", ""), (std::vector<std::string>{"4806", "0", "0", "4806"}));
  EXPECT_EQ(pobierzZOkresem("01-01-2026", "31-12-2026"),
            (std::vector<std::string>{"0", "4000", "4100", "8100"}));
  EXPECT_TRUE(dialogi.Shown().empty());

  dialogi.Answer(platform::answer::kOk);
  EXPECT_EQ(pobierzZOkresem("01-12-2026", ""), (std::vector<std::string>{"0", "0", "0", ""}));
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt,
            "Okres od 01-12-2026 do 31-01-2027 obejmuje dwa lata: 2026 i 2027. PIT-11 dotyczy "
            "jednego roku: wpisz daty okresu z tego samego roku.");
  EXPECT_EQ(dialogi.Shown()[0].title, "PIT11 ");
}

// A bookkeeper took over Kowalski's payroll in July 2009 and typed his pay of
// January to June, 90 000, as his earlier pay. The cards of July to December
// carry it in the year's pay before each month (the bases under the ceiling of
// 95 790: 5 790 in July, none after), but the lists hold only the months paid
// here, 6 x 14 000. The year's revenue gathered is 84 000, and the window names
// the earlier pay it could not gather.
TEST_F(FrmPit11Test, TheEarlierPayTheCardsCarriedIsNamedWhenTheYearIsGathered) {
  double placaRoku = 90000;
  for (const char* okres : {"0907", "0908", "0909", "0910", "0911", "0912"}) {
    RekordKarty k = KartaKowalskiego(okres);
    k.Brutto = 14000;
    k.PodstawaZUS = std::string(okres) == "0907" ? 5790 : 0;
    k.Pole130 = placaRoku;
    placaRoku += k.PodstawaZUS;
    ZapiszKartyOkresu(okres, {k});
  }
  Otworz();
  dialogi.Answer(platform::answer::kOk);
  Pobierz();

  EXPECT_EQ(Pokazane("lbPlacaM", 6), "14000");
  EXPECT_EQ(Pokazane("txtRazemPlaca"), "84000");
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt,
            "KOWALSKI JAN: płaca sprzed listy od 01,01 wpisana w oknie płacy, 90 000,00 zł, nie "
            "jest zapisana w kartotekach listy i nie została pobrana. Uzupełnij o nią wiersze "
            "PIT-11.");
  EXPECT_EQ(dialogi.Shown()[0].title, "Pobierz z kartotek");
}

// Kowalski's cards of January to March carry 10 000 of earlier pay before
// the bases of 6 000 a month, and March's card file is cut short in another
// person's card. Cut after his card, it holds nothing of his year: the year is
// gathered whole and the earlier pay named. Cut before it, the gathering stops
// at that file and names it with the cause, showing January and February.
TEST_F(FrmPit11Test, ACardFileCutShortIsNamedWithItsCauseOnlyWhereTheYearReadsIt) {
  RekordKarty inny = testkit::Karta("NOWAK", "ANNA", "80010112345", "28-03-2009");
  inny.Brutto = 3000;
  const struct {
    const char* opis;
    bool przedKarta;  // the other person's card stands before his
    std::vector<std::string> komunikaty;
    const char* placaMarca;
  } przypadki[] = {
      {"cut after his card",
       false,
       {"KOWALSKI JAN: płaca sprzed listy od 01,01 wpisana w oknie płacy, 10 000,00 zł, nie "
        "jest zapisana w kartotekach listy i nie została pobrana. Uzupełnij o nią wiersze "
        "PIT-11."},
       "6000"},
      {"cut before his card",
       true,
       {"Błąd 62 w linii 4 – wiersze i sumy roku nie obejmują w całości miesiąca 03-2009 ani "
        "miesięcy po nim: plik kończy się przed końcem danych (błąd nr 62), plik " +
        (folder.Path() / "ORVETA" / "karta" / "B0903.dta").string() + "."},
       "0"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    double placaRoku = 10000;
    for (const char* okres : {"0901", "0902", "0903"}) {
      RekordKarty k = KartaKowalskiego(okres);
      k.Brutto = 6000;
      k.PodstawaZUS = 6000;
      k.Pole130 = placaRoku;
      placaRoku += k.PodstawaZUS;
      ZapiszKartyOkresu(okres, p.przedKarta ? std::vector{inny, k} : std::vector{k, inny});
    }
    const std::filesystem::path marzec = folder.Path() / "ORVETA" / "karta" / "B0903.dta";
    const std::uintmax_t dlugosc = std::filesystem::file_size(marzec);
    std::filesystem::resize_file(marzec, p.przedKarta ? dlugosc / 4 : dlugosc - 40);
    frmPit11.Unload();
    Otworz();
    testkit::ScriptedDialogs pobranie;
    pobranie.Answer(platform::answer::kOk);
    Pobierz();
    EXPECT_EQ(pobranie.Prompts(), p.komunikaty);
    EXPECT_EQ(Pokazane("lbPlacaM", 1), "6000");
    EXPECT_EQ(Pokazane("lbPlacaM", 2), p.placaMarca);
  }
}

TEST_F(FrmPit11Test, AListCutShortStopsTheMonthsAndStillFillsTheYear) {
  RekordKarty k = KartaKowalskiego("0901");
  k.Brutto = 1000;
  ZapiszKartyOkresu("0901", {k});
  folder.WriteFile("ORVETA\\Dodatki\\BDod0902.dta", "\"KOWALSKI\",\"JAN\"\r\n");
  Otworz();
  dialogi.Answer(platform::answer::kOk);
  Pobierz();
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt,
            "Błąd 62 w linii 6 – wiersze i sumy roku nie obejmują w całości miesiąca 02-2009 ani "
            "miesięcy po nim: plik kończy się przed końcem danych (błąd nr 62), plik " +
                (folder.Path() / "ORVETA" / "Dodatki" / "BDod0902.dta").string() + ".");
  EXPECT_EQ(dialogi.Shown()[0].title, "Błąd");
  EXPECT_EQ(Pokazane("lbPlacaM", 0), "1000");
  EXPECT_EQ(Pokazane("txtRazemPlaca"), "1000");
  EXPECT_EQ(Pokazane("txtRazemRazem"), "1000");
}

// Kowalski's cards of January to March and his hours line of March, and the
// list's person file cut short, which the hours line's contributions read:
// the gathering names the person file, not the hours list it read the line
// from, and says that the rows and the year's boxes leave out March and the
// months after it.
TEST_F(FrmPit11Test, APersonFileCutShortIsNamedWithTheMonthsItLeavesOut) {
  for (const char* okres : {"0901", "0902", "0903"}) {
    RekordKarty k = KartaKowalskiego(okres);
    k.Brutto = 1000;
    ZapiszKartyOkresu(okres, {k});
  }
  RekordListyDodatkowej godziny = LiniaKowalskiego();
  godziny.Brutto = 500.0;
  godziny.Kwota1 = 500.0;
  ZapiszLinie(RodzajListyDodatkowej::kGodziny, "0903", {godziny});
  const std::filesystem::path osoby = SciezkaNaDysku(SciezkaPlikuOsob(SkrotListy));
  std::filesystem::create_directories(osoby.parent_path());
  std::ofstream(osoby, std::ios::binary) << "\"KOWALSKI\",\"JAN\"\r\n";
  Otworz();
  dialogi.Answer(platform::answer::kOk);
  Pobierz();
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt,
            "Błąd 62 w linii 5 – wiersze i sumy roku nie obejmują w całości miesiąca 03-2009 ani "
            "miesięcy po nim: plik kończy się przed końcem danych (błąd nr 62), plik " +
                osoby.string() + ".");
  EXPECT_EQ(Pokazane("lbPlacaM", 1), "1000");
}

// A foreigner's card records carry her whole passport number as the key, 12
// characters here; the payroll list hands that whole key on. Another
// foreigner's number shares its first 11 characters: only the whole key tells
// the two apart. The window keeps the key it was opened with, so a later choice
// of KOWALSKI does not change whose year a second gathering shows (the first
// one's year, gathered and no typing, is replaced without a question).
TEST_F(FrmPit11Test, AForeignersTwelveCharacterPassportGathersHerOwnCards) {
  const std::string paszport = "FX1234567890";
  const auto karta = [](const std::string& klucz, const std::string& okres, double brutto,
                        double podatek) {
    RekordKarty k = testkit::Karta("GARCIA", "MARIA", klucz,
                                   "28-" + okres.substr(2, 2) + "-20" + okres.substr(0, 2));
    k.Obywatelstwo = "HISZPAŃSKIE";
    k.Paszport = klucz;
    k.Brutto = brutto;
    k.PodatekNetto = podatek;
    return k;
  };
  RekordKarty kowalski = KartaKowalskiego("0901");
  kowalski.Brutto = 7000;
  ZapiszKartyOkresu("0901", {kowalski, karta("FX1234567899", "0901", 9000, 900),
                             karta(paszport, "0901", 2500, 90)});
  ZapiszKartyOkresu("0902", {karta(paszport, "0902", 2306, 78)});
  IdWybranejOsoby = paszport;
  NazwiskoWybranejOsoby = "GARCIA";
  ImieWybranejOsoby = "MARIA";
  PokazPit11();
  EXPECT_EQ(Okno().Caption(), " PIT11 GARCIA MARIA");
  IdWybranejOsoby = kPeselKowalskiego;
  NazwiskoWybranejOsoby = "KOWALSKI";
  ImieWybranejOsoby = "JAN";
  for (int pobranie = 1; pobranie <= 2; ++pobranie) {
    SCOPED_TRACE(pobranie);
    Pobierz();
    EXPECT_EQ(Pokazane("lbPlacaM", 0), "2500");
    EXPECT_EQ(Pokazane("lbZaliczka", 0), "90");
    EXPECT_EQ(Pokazane("lbPlacaM", 1), "2306");
    EXPECT_EQ(Pokazane("lbZaliczka", 1), "78");
    EXPECT_EQ(Pokazane("lbPlacaM", 2), "0");
    EXPECT_EQ(Pokazane("txtRazemPlaca"), "4806");
    EXPECT_EQ(Pokazane("txtRazemZaliczka"), "168");
  }
}

}  // namespace
}  // namespace trelvin
