// The certificate window's fetch: the months of the period from the employee's
// list, the card, hours, additional-payment, holiday-benefit and jubilee
// amounts, the 13th salary, the relief by the list date at the opening, a
// foreigner's records and the messages, with the totals emptied by an early
// end.
#include <filesystem>
#include <string>
#include <vector>

#include "absences/zaswiadczenia_fixture.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/shipped_master_files.h"

namespace zaswiadczenia_test {
namespace {

using Komorki = std::vector<std::string>;

class PobranieTest : public ZaswiadczeniaTest {
 protected:
  void SetUp() override {
    ZaswiadczeniaTest::SetUp();
    ZapiszKadry({Kadry(kPeselJana, "Jan"), Kadry(kPeselAnny, "Anna")});
    PokazZaswiadczenia();
  }
  std::vector<std::string> Etykiety() const {
    std::vector<std::string> etykiety;
    for (int r = 1; r < Okno().MSFlexGrid1.Rows(); ++r)
      etykiety.push_back(Okno().MSFlexGrid1.TextMatrix(r, 0));
    return etykiety;
  }
  // The window opened anew at the list date `dataListy`, which it keeps.
  static void OtworzPrzyDacie(const std::string& dataListy) {
    DataListy = dataListy;
    frmZaswiadczenia.Unload();
    PokazZaswiadczenia();
  }
  void Pobierz(const std::string& od, const std::string& doDaty) {
    Okres(od, doDaty);
    Okno().cmdPobierzDane.Click();
  }
  // Anna's line of `kwota` with the health parts and tax its list stored.
  static RekordListyDodatkowej Policzona(double kwota, double odliczana, double nieodliczana,
                                         double podatek) {
    RekordListyDodatkowej l = Linia(kPeselAnny);
    l.Kwota1 = kwota;
    l.Brutto = kwota;
    l.SkladkaZdrowotna = odliczana;
    l.SkladkaZDRI = nieodliczana;
    l.Podatek = podatek;
    return l;
  }
};

TEST_F(PobranieTest, OneMonthFromTheCardOfTheEmployeesList) {
  ZapiszKarte("0503", {Karta(kPeselJana), Karta(kPeselAnny)});
  ZapiszListe(RodzajListyDodatkowej::kTrzynastki, "0501", {Linia(kPeselAnny)});
  Okno().chkTrzynastka.SetValue(1);
  SkrotListy = "A";

  Pobierz(" 0305", "0305");

  // The employee's list is read, the current list stays the chooser's.
  EXPECT_EQ(SkrotListy, "A");
  EXPECT_EQ(OkresKarty, "0503");
  EXPECT_EQ(Okno().txtODData.Text(), "0305");
  EXPECT_EQ(Etykiety(), (std::vector<std::string>{"03/05"}));
  EXPECT_EQ(Wiersz(1),
            (Komorki{"03/05", "3100", "411,3", "232,5", "250", "2206,2", "111,25", "48"}));
  EXPECT_EQ(Sumy(), (Komorki{"3100", "411,3", "232,5", "250", "2206,2", "111,25", "48"}));
}

TEST_F(PobranieTest, TheHealthContributionIsBothPartsOfTheCard) {
  struct Przypadek {
    double odliczana, nieodliczana;
    Komorki zdrowotnaINetto;
  };
  for (const Przypadek& p :
       {Przypadek{232.5, 0, {"232,5", "2206,2"}}, Przypadek{0, 310.64, {"310,64", "2128,06"}},
        Przypadek{200, 32.5, {"232,5", "2206,2"}}}) {
    RekordKarty karta = Karta(kPeselAnny);
    karta.KasaChorych = p.odliczana;
    karta.SkladkaZDRI = p.nieodliczana;
    ZapiszKarte("0503", {karta});

    Pobierz("0305", "0305");

    const Komorki wiersz = Wiersz(1);
    EXPECT_EQ((Komorki{wiersz[3], wiersz[5]}), p.zdrowotnaINetto) << p.nieodliczana;
    const Komorki sumy = Sumy();
    EXPECT_EQ((Komorki{sumy[2], sumy[4]}), p.zdrowotnaINetto) << p.nieodliczana;
  }
}

TEST_F(PobranieTest, APeriodRunsThroughEveryMonthFromFirstToLast) {
  const struct {
    const char *od, *doDaty;
    std::vector<std::string> etykiety;
  } przypadki[] = {
      {"1104", "0205", {"11/04", "12/04", "01/05", "02/05"}},
      {"1103",
       "0205",
       {"11/03", "12/03", "01/04", "02/04", "03/04", "04/04", "05/04", "06/04", "07/04", "08/04",
        "09/04", "10/04", "11/04", "12/04", "01/05", "02/05"}},
      {"0605", "0305", {}},
  };
  for (const auto& p : przypadki) {
    Pobierz(p.od, p.doDaty);
    EXPECT_EQ(Etykiety(), p.etykiety) << p.od;
  }
  EXPECT_EQ(Sumy(), (Komorki{"0", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(PobranieTest, The13thSalaryOfTheListYearCountsWhenTickedOverMoreThanAMonth) {
  RekordListyDodatkowej trzynastka = Linia(kPeselAnny);
  trzynastka.Brutto = 1000;
  trzynastka.SkladkaZdrowotna = 77.5;
  trzynastka.Podatek = 90;
  ZapiszListe(RodzajListyDodatkowej::kTrzynastki, "0501", {trzynastka});
  Pobierz("1104", "0205");
  EXPECT_EQ(Etykiety().size(), 4u);

  Okno().chkTrzynastka.SetValue(1);
  Pobierz("1104", "0205");

  // Contributions 15 + 97,6 + 24,5.
  EXPECT_EQ(Wiersz(5), (Komorki{"Trzyn", "1000", "137,1", "77,5", "90", "695,4", "", ""}));
  EXPECT_EQ(Sumy()[0], "1000");
  EXPECT_EQ(Sumy()[4], "695,4");
}

// The year's file holds Anna's 13th salaries as their pages stored them, two
// after a line of 0 (TrzynastkiPoZerowej). The certificate counts both, not
// the first line's 0: 1 530,40, 209,82, 118,85, 145, net 1 056,73.
TEST_F(PobranieTest, EveryThirteenthOfTheYearCountsAndALineOfZeroAddsZero) {
  ZapiszListe(RodzajListyDodatkowej::kTrzynastki, "0501",
              testkit::TrzynastkiPoZerowej(Linia(kPeselAnny)));

  Okno().chkTrzynastka.SetValue(1);
  Pobierz("1104", "0205");

  EXPECT_EQ(Wiersz(5), (Komorki{"Trzyn", "1530,4", "209,82", "118,85", "145", "1056,73", "", ""}));
}

// The lists' contributions are those the employee's switches (his pay record
// of the list) charge: pension and disability off, the hours of 320 bear
// sickness 7,84 alone and the 13th salary of 1000 sickness 24,50.
TEST_F(PobranieTest, TheListsBearOnlyTheContributionsTheEmployeesSwitchesCharge) {
  folder.WriteFile("ORVETA\\bazy\\.keep", "");
  RekordPlacy placa = testkit::Placa("NOWAK", "Anna", kPeselAnny, 1);
  placa.Emerytalna = 0;
  placa.Rentowa = 0;
  ZapiszPlikPlac(SciezkaPlikuPlac("B"), kTymczasowyPlac, {placa});
  ZapiszListe(RodzajListyDodatkowej::kGodziny, "0503", {Policzona(320, 24.8, 0, 33)});
  ZapiszListe(RodzajListyDodatkowej::kTrzynastki, "0501", {Policzona(1000, 77.5, 0, 90)});
  Okno().chkTrzynastka.SetValue(1);

  Pobierz("0205", "0305");

  EXPECT_EQ(Wiersz(2), (Komorki{"03/05", "320", "7,84", "24,8", "33", "254,36", "0", "0"}));
  EXPECT_EQ(Wiersz(3), (Komorki{"Trzyn", "1000", "24,5", "77,5", "90", "808", "", ""}));
}

TEST_F(PobranieTest, ListAmountsOfTheMonth) {
  RekordListyDodatkowej godziny = Linia(kPeselAnny + std::string("  "));
  godziny.Kwota1 = 300;
  godziny.Kwota7 = 20;
  godziny.Brutto = 320;
  godziny.SkladkaZdrowotna = 24.8;
  godziny.Podatek = 33;
  ZapiszListe(RodzajListyDodatkowej::kGodziny, "0503", {godziny});
  RekordListyDodatkowej dodatki = Linia(kPeselAnny);
  dodatki.Kwota1 = 800;
  dodatki.Kwota6 = 200;
  dodatki.Godziny6 = "010";  // the award spared the social contributions
  dodatki.StawkaPodatku = .19;
  ZapiszListe(RodzajListyDodatkowej::kDodatki, "0503", {dodatki});
  RekordListyDodatkowej swiadczenie = Linia(kPeselAnny);
  swiadczenie.Brutto = 1000;
  swiadczenie.KwotaROR = 0;
  swiadczenie.DoWyplaty = 850;
  swiadczenie.Podatek = 150;
  RekordListyDodatkowej drugie = Linia(kPeselAnny);
  drugie.Brutto = 100;
  drugie.KwotaROR = 100;
  drugie.DoWyplaty = 0;
  ZapiszListe(RodzajListyDodatkowej::kUrlopy, "0503", {swiadczenie, drugie});
  RekordListyDodatkowej jubileusz = Linia(kPeselAnny);
  jubileusz.Brutto = 500;
  jubileusz.DoWyplaty = 500;
  RekordListyDodatkowej drugiJubileusz = Linia(kPeselAnny);
  drugiJubileusz.Brutto = 7000;
  drugiJubileusz.DoWyplaty = 7000;
  ZapiszListe(RodzajListyDodatkowej::kJubileusze, "0503", {jubileusz, drugiJubileusz});
  const struct {
    int urlopowe, jubileusze;
    Komorki wiersz;
  } przypadki[] = {
      // Hours 320 with 43,87 of contributions. Payments kind by kind: 800 with
      // 109,68, health 62,13 on 690,32 and tax 19 % of 690 less it, 69; the
      // award of 200 health 18 and tax 38 less it, 20.
      {0, 0, {"03/05", "1320", "153,55", "104,93", "122", "939,52", "0", "0"}},
      // Both holiday benefits (1000 with 150 of tax, and 100) and both
      // jubilee awards (500 and 7 000, no tax stored or rated): gross 1320 +
      // 1100 + 7500, net 939,52 + 950 + 7500.
      {1, 1, {"03/05", "9920", "153,55", "104,93", "272", "9389,52", "0", "0"}},
  };
  for (const auto& p : przypadki) {
    Okno().chkUrlopowe.SetValue(p.urlopowe);
    Okno().chkjubileusze.SetValue(p.jubileusze);
    Pobierz("0305", "0305");
    EXPECT_EQ(Wiersz(1), p.wiersz) << p.urlopowe;
  }
}

// A jubilee award of 7 000 bears only its tax of 12 %, 840, and is paid 6 160
// to the account; a holiday benefit of 1 500 its tax of 180, paid 1 320 in
// cash. Each counts in the gross as earned and in the net less its tax once:
// March's gross 7 000 + 1 500 = 8 500, tax 840 + 180 = 1 020, net 8 500 - 1 020
// = 7 480. The 13th salary of 1 000 bears 137,10 of contributions (13,71 %),
// 77,50 of health and 90 of tax: net 1 000 - 137,1 - 77,5 - 90 = 695,40. The
// period: gross 9 500, net 7 480 + 695,4 = 8 175,40.
TEST_F(PobranieTest, GrossIsWhatWasEarnedAndNetItLessWhatWasWithheldEachOnce) {
  RekordListyDodatkowej jubileusz = Linia(kPeselAnny);
  jubileusz.Podstawa = 7000;
  jubileusz.Brutto = 7000;
  jubileusz.StawkaPodatku = .12;
  jubileusz.Podatek = 840;
  jubileusz.NaKontoROR = "1";
  jubileusz.KwotaROR = 6160;
  jubileusz.DoWyplaty = 0;
  ZapiszListe(RodzajListyDodatkowej::kJubileusze, "0503", {jubileusz});
  RekordListyDodatkowej swiadczenie = Linia(kPeselAnny);
  swiadczenie.Podstawa = 1500;
  swiadczenie.Brutto = 1500;
  swiadczenie.StawkaPodatku = .12;
  swiadczenie.Podatek = 180;
  swiadczenie.KwotaROR = 0;
  swiadczenie.DoWyplaty = 1320;
  ZapiszListe(RodzajListyDodatkowej::kUrlopy, "0503", {swiadczenie});
  ZapiszListe(RodzajListyDodatkowej::kTrzynastki, "0501", {Policzona(1000, 77.5, 0, 90)});
  Okno().chkUrlopowe.SetValue(1);
  Okno().chkjubileusze.SetValue(1);
  Okno().chkTrzynastka.SetValue(1);

  Pobierz("0205", "0305");

  EXPECT_EQ(Wiersz(2), (Komorki{"03/05", "8500", "0", "0", "1020", "7480", "0", "0"}));
  EXPECT_EQ(Wiersz(3), (Komorki{"Trzyn", "1000", "137,1", "77,5", "90", "695,4", "", ""}));
  EXPECT_EQ(Sumy(), (Komorki{"9500", "137,1", "77,5", "1110", "8175,4", "0", "0"}));
}

// The health contribution and tax of the lists follow the year's own rule: in
// 2026 (the shipped rates) none of the 9 % is deducted from the 12 % tax; in 2021
// 7,75 % of it was, from a 17 % tax. Each case has an hours line of 400 in
// February as the hours list stored it, an additional payment of 1000 in March
// stored without figures of its own, and a 13th salary of 1000 as its list
// stored it. Contributions are 13,71 % either way: 54,84 and 137,1.
class ZdrowotnaRokuTest : public PobranieTest {
 protected:
  // The rates of the list year as the program reads them at start: the shipped
  // record, or a 2021 record appended to it. The shipped file takes the place
  // of the fixture's own.
  void WczytajStawki(const std::string& rok) {
    std::filesystem::remove(folder.Path() / "dane" / "Dane.dta");
    testkit::InstallShippedMasterFiles(folder.Path());
    const std::string sciezka = SciezkaDanych + "\\dane\\Dane.dta";
    if (rok == "2021") {
      RekordStawek r = RekordRokuZPliku(sciezka, "2026");
      r.Stawka1 = "17";
      r.StZDI = 1.25;
      r.Rok = "2021";
      DopiszRekordStawek(sciezka, r);
    }
    DataListy = "15-03-" + rok;
    PostawAdministratoraRoku(sciezka, rok);
  }
  static RekordListyDodatkowej Dodatek(double kwota, double stawkaPodatku) {
    RekordListyDodatkowej l = Linia(kPeselAnny);
    l.Kwota1 = kwota;
    l.Godziny1 = "000";
    l.StawkaPodatku = stawkaPodatku;
    l.Podstawa = 6000;
    l.BruttoOd01 = 12000;
    return l;
  }
};

TEST_F(ZdrowotnaRokuTest, EverySourceCountsTheHealthAndTaxOfItsYear) {
  const struct {
    const char* rok;
    const char* yy;
    double stawkaPodatku;
    RekordListyDodatkowej godziny, trzynastka;
    Komorki wierszGodzin, wierszDodatku, wierszTrzynastki, sumy;
  } przypadki[] = {
      // Hours: health base 345,16, 9 % is 31,06; tax 12 % of 345, 41.
      // Payment: health base 862,9, 9 % is 77,66; tax 12 % of 863, 103,56, so 104.
      {"2026",
       "26",
       .12,
       Policzona(400, 0, 31.06, 41),
       Policzona(1000, 0, 77.66, 104),
       {"02/26", "400", "54,84", "31,06", "41", "273,1", "0", "0"},
       {"03/26", "1000", "137,1", "77,66", "104", "681,24", "0", "0"},
       {"Trzyn", "1000", "137,1", "77,66", "104", "681,24", "", ""},
       {"2400", "329,04", "186,38", "249", "1635,58", "0", "0"}},
      // Hours: 7,75 % of 345,16 is 26,75 and 1,25 % 4,31; tax 17 % of 345 is
      // 58,65, less 26,75, 32. Payment: 66,87 and 10,79; 17 % of 863 is 146,71,
      // less 66,87, 80.
      {"2021",
       "21",
       .17,
       Policzona(400, 26.75, 4.31, 32),
       Policzona(1000, 66.87, 10.79, 80),
       {"02/21", "400", "54,84", "31,06", "32", "282,1", "0", "0"},
       {"03/21", "1000", "137,1", "77,66", "80", "705,24", "0", "0"},
       {"Trzyn", "1000", "137,1", "77,66", "80", "705,24", "", ""},
       {"2400", "329,04", "186,38", "192", "1692,58", "0", "0"}},
  };
  for (const auto& p : przypadki) {
    WczytajStawki(p.rok);
    OtworzPrzyDacie(DataListy);
    const std::string yy = p.yy;
    ZapiszListe(RodzajListyDodatkowej::kGodziny, yy + "02", {p.godziny});
    ZapiszListe(RodzajListyDodatkowej::kDodatki, yy + "03", {Dodatek(1000, p.stawkaPodatku)});
    ZapiszListe(RodzajListyDodatkowej::kTrzynastki, yy + "01", {p.trzynastka});
    Okno().chkTrzynastka.SetValue(1);

    Pobierz("02" + yy, "03" + yy);

    EXPECT_EQ(Wiersz(1), p.wierszGodzin) << p.rok;
    EXPECT_EQ(Wiersz(2), p.wierszDodatku) << p.rok;
    EXPECT_EQ(Wiersz(3), p.wierszTrzynastki) << p.rok;
    EXPECT_EQ(Sumy(), p.sumy) << p.rok;
  }
}

// The relief follows the year of the list date the window was opened at, also
// when the list date has moved since.
TEST_F(PobranieTest, TheReliefFollowsTheYearOfTheListDateAtTheOpening) {
  testkit::ZapiszStawkiRoku(stawki_, "2004");
  ZapiszKarte("0412", {Karta(kPeselAnny)});
  const struct {
    const char* przyOtwarciu;
    const char* przyPobraniu;
    const char* ulga;
  } przypadki[] = {{"15-03-2004", "15-03-2004", "46,33"},
                   {"15-03-2005", "15-03-2005", "48"},
                   {"15-03-2004", "15-03-2005", "46,33"},
                   {"15-03-2005", "15-03-2004", "48"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.przyOtwarciu) + " -> " + p.przyPobraniu);
    OtworzPrzyDacie(p.przyOtwarciu);
    DataListy = p.przyPobraniu;
    Pobierz("1204", "1204");
    EXPECT_EQ(Wiersz(1)[7], p.ulga);
  }
}

// A month whose tax the employee's age freed (under 26, from August 2019) took
// no relief off a tax: its run applied the relief before the exemption, the
// certificate counts none, as PIT-11 does; an older employee's month counts
// the relief applied.
TEST_F(PobranieTest, AMonthFreedOfTaxByTheEmployeesAgeCountsNoRelief) {
  testkit::ZapiszStawkiRoku(stawki_, "2026");
  const struct {
    const char* urodzona;
    const char* ulga;
  } przypadki[] = {{"15-08-2005", "0"}, {"01-01-1980", "48"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.urodzona);
    OtworzPrzyDacie("15-03-2026");
    RekordKarty karta = Karta(kPeselAnny);
    karta.DataUrodzenia = p.urodzona;
    ZapiszKarte("2603", {karta});
    Pobierz("0326", "0326");
    EXPECT_EQ(Wiersz(1)[7], p.ulga);
    EXPECT_EQ(Okno().txtRazemUlga.Text(), p.ulga);
  }
}

TEST_F(PobranieTest, AForeignersRecordsAreFoundByHisPassportNumber) {
  RekordKadr kadry = Kadry("", "John");
  kadry.Obywatelstwo = "BRYTYJSKIE";
  kadry.Paszport = "XK1234567";
  ZapiszKadry({kadry});
  RekordKarty karta = Karta("");
  karta.Obywatelstwo = "BRYTYJSKIE";
  karta.Paszport = "XK1234567";
  ZapiszKarte("0503", {karta});
  Wybierz("XK1234567", "SMITH", "John");
  PokazZaswiadczenia();

  Pobierz("0305", "0305");

  EXPECT_TRUE(dialogi.Shown().empty());
  EXPECT_EQ(Sumy()[0], "3100");
  EXPECT_EQ(Okno().Caption(), "Zaświadczenia o dochodach i kosztach płacowych dla SMITH John");
}

TEST_F(PobranieTest, MessagesAndAnEarlyEndEmptyingTheTotals) {
  ZapiszKarte("0503", {Karta(kPeselAnny)});
  Pobierz("0305", "0305");
  ASSERT_EQ(Sumy()[0], "3100");
  dialogi.Answer(platform::answer::kOk);

  Pobierz("035", "0305");

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt,
            "Źle wpisany okres. Wpisz w polach „Od” i „Do” miesiąc i rok jako mmRR (np. 0305 dla "
            "marca 2005), dla jednego miesiąca w obu ten sam, i pobierz dane ponownie.");
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kExclamation);
  EXPECT_EQ(Sumy(), (Komorki{"", "", "", "", "", "", ""}));
  EXPECT_EQ(Okno().MSFlexGrid1.Rows(), 1);

  RekordKadr bezPoczatku = Kadry(kPeselAnny, "Anna");
  bezPoczatku.PracaAktualnaOd.clear();
  ZapiszKadry({bezPoczatku});
  dialogi.Answer(platform::answer::kOk);
  Pobierz("0305", "0305");
  EXPECT_EQ(dialogi.Shown()[1].prompt,
            "Brak daty początku obecnego zatrudnienia tej osoby. Wpisz ją w wierszu „Zatrudnienie "
            "aktualne” na karcie pracownika, przycisk „Dane kadrowe -> 2”, i zapisz; zaświadczenie "
            "pobierz wtedy ponownie.");
  EXPECT_EQ(dialogi.Shown()[1].title, "Brak okresu zatrudnienia!");
  EXPECT_EQ(Sumy()[0], "3100");

  std::filesystem::remove(folder.Path() / "ORVETA" / "person" / "B.kdr");
  dialogi.Answer(platform::answer::kOk);
  Pobierz("0305", "0305");
  EXPECT_EQ(dialogi.Shown()[2].prompt,
            "Brak danych kadrowych tej osoby o zatrudnieniu, z których powstaje "
            "zaświadczenie. Wpisz je na karcie pracownika przyciskiem „Dane kadrowe -> 2”, "
            "zapisz i pobierz dane ponownie.");
  EXPECT_EQ(Sumy()[0], "");
}

TEST_F(PobranieTest, AYearTextThatIsNoTwoDigitsReadsNoFiles) {
  ZapiszKarte("0503", {Karta(kPeselAnny)});

  Pobierz("03.5", "03.5");

  EXPECT_EQ(Etykiety(), (std::vector<std::string>{"03/.5"}));
  EXPECT_EQ(Sumy()[0], "0");
}

}  // namespace
}  // namespace zaswiadczenia_test
