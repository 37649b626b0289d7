// The average-base window: the twelve months before the list month gathered
// from the card files, without sick pay, and the additional lists, the months left out, the 13th
// salary counted pro rata in both commands, the hand-over to the sick-leave
// window and the months' day limits from the working-time files.
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "absences/chorobowe_fixture.h"
#include "absences/frm_srednia.h"
#include "absences/zrodla_miesiaca.h"
#include "common/wartosci_stawek.h"
#include "records/rekord_czasu_pracy.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"

namespace chorobowe_test {
namespace {

class SredniaTest : public ChoroboweTest {
 protected:
  void SetUp() override {
    ChoroboweTest::SetUp();
    DataListy = "15-02-2010";
    testkit::ZapiszStawkiRoku(stawki_, "2010");
    ZapiszPlace({Kowal(), Nowak()});
  }
  // The employee's card record of period `okres` with the gross pay and sick
  // days of the first two periods.
  void ZapiszKarte(const std::string& okres, double brutto, double dni1 = 0, double dni2 = 0,
                   double chorobowe = 0) {
    RekordKarty karta = testkit::Karta("NOWAK", "Anna", kPeselNowak, DataListy);
    karta.Brutto = brutto;
    karta.Chorobowe = chorobowe;
    karta.Liczbadni1 = dni1;
    karta.Liczbadni2 = dni2;
    testkit::ZapiszKarty(SciezkaPlikuKart(okres),
                         {testkit::Karta("KOWAL", "Jan", kPeselKowal, DataListy), karta});
  }
  static RekordListyDodatkowej Linia(const std::string& klucz, double kwota1, double kwota7) {
    RekordListyDodatkowej linia;
    linia.Pesel = klucz;
    linia.Kwota1 = kwota1;
    linia.Kwota7 = kwota7;
    return linia;
  }
  static void ZapiszListe(RodzajListyDodatkowej rodzaj, const std::string& okres,
                          const std::vector<RekordListyDodatkowej>& linie) {
    testkit::ZapiszListeDodatkowa(SciezkaListyDodatkowej(rodzaj, SkrotListy, okres), linie);
  }
  static void ZapiszTrzynastke(const std::string& rok, double kwota) {
    RekordListyDodatkowej linia;
    linia.Pesel = kPeselNowak;
    linia.Brutto = kwota;
    ZapiszListe(RodzajListyDodatkowej::kTrzynastki, rok + "01", {linia});
  }
  void UstawStopy() {
    stawki_.StawkaEmerytalna = .0976;
    stawki_.StawkaRentowa = .015;
    stawki_.StawkaChorobowa = .0245;
    testkit::ZapiszStawkiRoku(stawki_, "2010");
  }
  static FrmSrednia& Srednia() { return *frmSrednia; }
  // The gathering while the month before the list month, January 2010, has no
  // card: its message is answered.
  void PobierzBezStycznia() {
    dialogi.Answer(answer::kOk);
    Srednia().cmdWylicz.Click();
  }
  static std::string Komorka(int r, int c) { return frmSrednia->MSFlexGrid7.TextMatrix(r, c); }
  static std::vector<std::string> Okresy() {
    std::vector<std::string> okresy;
    for (int r = 1; r < frmSrednia->MSFlexGrid7.Rows(); ++r)
      okresy.push_back(Komorka(r, 1));
    return okresy;
  }
  // Twelve months of 40000 in all, 2000 of hours, 1000 of additional payments.
  void ZapiszRok() {
    const std::vector<std::string> okresy = {"0902", "0903", "0904", "0905", "0906", "0907",
                                             "0908", "0909", "0910", "0911", "0912", "1001"};
    for (std::size_t i = 0; i < okresy.size(); ++i) {
      ZapiszKarte(okresy[i], i < 4 ? 3500 : 3250);
      if (i < 8) {
        ZapiszListe(RodzajListyDodatkowej::kGodziny, okresy[i],
                    {Linia(kPeselKowal, 999, 0), Linia(kPeselNowak, 200, 50)});
      }
    }
    ZapiszListe(RodzajListyDodatkowej::kDodatki, "0906", {Linia(kPeselNowak, 600, 400)});
  }

  // The contribution rates written as the record of 2010.
  WartosciStawek stawki_;
};

// The twelve calendar months before the month of the sickness, the list month.
TEST_F(SredniaTest, TheWindowOfMonthsEndsTheMonthBeforeTheListMonth) {
  const struct {
    const char* dataListy;
    std::vector<std::string> okresy;
  } przypadki[] = {
      {"15-02-2010",
       {"0902", "0903", "0904", "0905", "0906", "0907", "0908", "0909", "0910", "0911", "0912",
        "1001"}},
      {"15-01-2010",
       {"0901", "0902", "0903", "0904", "0905", "0906", "0907", "0908", "0909", "0910", "0911",
        "0912"}},
  };
  for (const auto& p : przypadki) {
    DataListy = p.dataListy;
    frmSrednia.Unload();
    dialogi.Answer(answer::kOk);
    Srednia().cmdWylicz.Click();
    EXPECT_EQ(Okresy(), p.okresy) << p.dataListy;
    EXPECT_EQ(Komorka(12, 10), "BrakKartoteki");
    EXPECT_EQ(Komorka(12, 0), "12");
  }
}

TEST_F(SredniaTest, AMonthOfMoreThanFifteenSickDaysIsLeftOut) {
  ZapiszKarte("0902", 3000, 10, 6);
  ZapiszKarte("0903", 3000, 10, 5);
  ZapiszListe(RodzajListyDodatkowej::kGodziny, "0902", {Linia(kPeselNowak, 100, 0)});
  ZapiszListe(RodzajListyDodatkowej::kGodziny, "0904", {Linia(kPeselNowak, 50, 0)});

  PobierzBezStycznia();

  EXPECT_EQ(Komorka(1, 10), "Wyłączony");
  EXPECT_EQ(Komorka(1, 2), "0");
  EXPECT_EQ(Komorka(1, 3), "0");
  EXPECT_EQ(Komorka(2, 10), "");
  EXPECT_EQ(Komorka(2, 2), "3000");
  // No card record: not counted, but its hours count.
  EXPECT_EQ(Komorka(3, 10), "BrakKartoteki");
  EXPECT_EQ(Komorka(3, 3), "50");
  EXPECT_EQ(Komorka(3, 6), "50");
  EXPECT_EQ(Srednia().LbiloscMiesiecy.Caption(), "1");
  EXPECT_EQ(Srednia().txtRazemGodziny.Text(), "50");
  EXPECT_EQ(Srednia().Label11.Caption(), "Kwota ogółem za 1 miesiecy");
}

TEST_F(SredniaTest, PayLeavesOutTheSeniorityRuralAndHousingAllowances) {
  RekordKarty karta = testkit::Karta("NOWAK", "Anna", kPeselNowak, DataListy);
  karta.Brutto = 5000;
  karta.Stazowy = 500;
  karta.Wiejski = 100;
  karta.Mieszkaniowy = 50;
  testkit::ZapiszKarty(SciezkaPlikuKart("0905"), {karta});

  PobierzBezStycznia();

  EXPECT_EQ(Komorka(4, 2), "4350");
  EXPECT_EQ(Srednia().txtRazemPlaca.Text(), "4350");
}

// The base is the pay that bore contributions: the sick pay of a month is not
// in it. The cases, at the rates' 13,71 % of contributions over 360 days:
// - a raise in the month before the sickness: 11 x 4 000 + 5 000 = 49 000,
//   net 42 282,10, 117,45 a day;
// - October paid 6 480,18 with 880,18 of sick pay for 10 days: 5 600 counts,
//   11 x 5 000 + 5 600 = 60 600, net 52 291,74, 145,25 a day.
TEST_F(SredniaTest, TheBaseIsTheYearsPayWithoutSickPayUpToTheMonthBefore) {
  const std::vector<std::string> okresy = {"0902", "0903", "0904", "0905", "0906", "0907",
                                           "0908", "0909", "0910", "0911", "0912", "1001"};
  const struct {
    const char* opis;
    double placa, styczen, pazdziernik, chorobowe;
    const char* razem;
    const char* netto;
    const char* srednia;
  } przypadki[] = {
      {"a raise in January", 4000, 5000, 4000, 0, "49000", "42282,1", "117.45"},
      {"sick pay in October", 5000, 5000, 6480.18, 880.18, "60600", "52291,74", "145.25"},
  };
  UstawStopy();
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    for (const std::string& okres : okresy) {
      if (okres == "0910")
        ZapiszKarte(okres, p.pazdziernik, p.chorobowe > 0 ? 10 : 0, 0, p.chorobowe);
      else
        ZapiszKarte(okres, okres == "1001" ? p.styczen : p.placa);
    }
    frmSrednia.Unload();

    Srednia().cmdWylicz.Click();

    EXPECT_EQ(Komorka(9, 2), TekstKwoty(p.pazdziernik - p.chorobowe));
    EXPECT_EQ(Srednia().LbiloscMiesiecy.Caption(), "12");
    EXPECT_EQ(Srednia().txtRazemPlaca.Text(), p.razem);
    EXPECT_EQ(Srednia().txtKwotaNetto.Text(), p.netto);
    EXPECT_EQ(Srednia().txtSredniadzienna.Text(), p.srednia);
  }
}

// The month before the sickness's month may have no card yet: the message
// says so and the base is of the months that have one, 11 x 4 000 = 44 000,
// net 37 967,60, over 330 days 115,05 a day.
TEST_F(SredniaTest, WithoutACardOfTheMonthBeforeTheBaseIsOfTheMonthsThatHaveOne) {
  for (const char* okres :
       {"0902", "0903", "0904", "0905", "0906", "0907", "0908", "0909", "0910", "0911", "0912"})
    ZapiszKarte(okres, 4000);
  UstawStopy();

  PobierzBezStycznia();

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt,
            "Brak kartoteki NOWAK Anna za 01-2010, miesiąc przed miesiącem choroby. Średnia "
            "wyliczona z 11 miesięcy, które mają kartotekę.");
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kInformation);
  EXPECT_EQ(Komorka(12, 10), "BrakKartoteki");
  EXPECT_EQ(Srednia().LbiloscMiesiecy.Caption(), "11");
  EXPECT_EQ(Srednia().txtKwotaNetto.Text(), "37967,6");
  EXPECT_EQ(Srednia().txtSredniadzienna.Text(), "115.05");
}

TEST_F(SredniaTest, TwelveMonthsWithThe13thSalaryGiveTheSameBaseInBothCommands) {
  ZapiszRok();
  ZapiszTrzynastke("10", 3600);
  UstawStopy();
  Otworz();

  Srednia().cmdWylicz.Click();

  EXPECT_EQ(Srednia().txtRazemPlaca.Text(), "40000");
  EXPECT_EQ(Srednia().txtRazemGodziny.Text(), "2000");
  EXPECT_EQ(Srednia().txtRazemDodatki.Text(), "1000");
  EXPECT_EQ(Srednia().LbDatatrzynastki.Caption(), "2010");
  EXPECT_EQ(Srednia().lbKwotaTrzynastkiM.Caption(), "3600");
  EXPECT_EQ(Srednia().txtTrzynastka.Text(), "3600");
  for (int polecenie = 0; polecenie < 2; ++polecenie) {
    EXPECT_EQ(Srednia().txtOgolem.Text(), "46600") << polecenie;
    EXPECT_EQ(Srednia().txtKwotaNetto.Text(), "40211,14") << polecenie;
    EXPECT_EQ(Srednia().txtSredniadzienna.Text(), "111.7") << polecenie;
    EXPECT_EQ(Okno().txtSredniaChorobowa.Text(), "111,7") << polecenie;
    Okno().txtSredniaChorobowa.SetText("");
    Srednia().txtOgolem.SetText("");
    Srednia().CmdWyliczSrednia.Click();
  }
}

// A year above 100 000 zł keeps every grosz: 12 x 9 876,54 is 118 518,48, net
// of 13,71 % of contributions 102 269,60, over 360 days 284,08 a day.
TEST_F(SredniaTest, AYearOfTwelveEqualMonthsAddsUpToTheGrosz) {
  const std::vector<std::string> okresy = {"0902", "0903", "0904", "0905", "0906", "0907",
                                           "0908", "0909", "0910", "0911", "0912", "1001"};
  for (const std::string& okres : okresy)
    ZapiszKarte(okres, 9876.54);
  UstawStopy();
  Otworz();

  Srednia().cmdWylicz.Click();

  EXPECT_EQ(Komorka(1, 2), "9876,54");
  EXPECT_EQ(Komorka(12, 6), "9876,54");
  EXPECT_EQ(Srednia().LbiloscMiesiecy.Caption(), "12");
  EXPECT_EQ(Srednia().txtRazemPlaca.Text(), "118518,48");
  for (int polecenie = 0; polecenie < 2; ++polecenie) {
    EXPECT_EQ(Srednia().txtOgolem.Text(), "118518,48") << polecenie;
    EXPECT_EQ(Srednia().txtKwotaNetto.Text(), "102269,6") << polecenie;
    EXPECT_EQ(Srednia().txtSredniadzienna.Text(), "284.08") << polecenie;
    EXPECT_EQ(Okno().txtSredniaChorobowa.Text(), "284,08") << polecenie;
    Srednia().txtOgolem.SetText("");
    Srednia().CmdWyliczSrednia.Click();
  }
}

TEST_F(SredniaTest, NineMonthsCountNineTwelfthsOfThe13thSalary) {
  ZapiszRok();
  ZapiszTrzynastke("10", 3600);
  for (const char* okres : {"0902", "0903"})
    testkit::ZapiszKarty(SciezkaPlikuKart(okres), {});
  ZapiszKarte("0904", 3500, 20);
  UstawStopy();

  Srednia().cmdWylicz.Click();

  EXPECT_EQ(Srednia().LbiloscMiesiecy.Caption(), "9");
  EXPECT_EQ(Srednia().txtRazemPlaca.Text(), "29500");  // 3500 and eight months of 3250
  const std::string ogolem = Srednia().txtOgolem.Text();
  Srednia().CmdWyliczSrednia.Click();
  EXPECT_EQ(Srednia().txtOgolem.Text(), ogolem);
  Srednia().txtRazemPlaca.SetText("0");
  Srednia().txtRazemGodziny.SetText("0");
  Srednia().txtRazemDodatki.SetText("0");
  Srednia().CmdWyliczSrednia.Click();
  EXPECT_EQ(Srednia().txtOgolem.Text(), "2700");
}

TEST_F(SredniaTest, A13thSalaryOfZeroTakesTheTypedAmount) {
  ZapiszTrzynastke("10", 0);

  PobierzBezStycznia();

  EXPECT_EQ(Srednia().lbKwotaTrzynastkiM.Caption(), "0");
  EXPECT_EQ(Srednia().txtTrzynastka.Text(), "0");  // "brak" counts 0
  EXPECT_EQ(Srednia().txtSredniadzienna.Text(), "0");
}

// The year's file holds her 13th salaries of several months: a line left at 0
// by a computation with an empty base in March, 530,40 in April and a second of
// 1 000: the base counts every one of them, not the first.
TEST_F(SredniaTest, EveryThirteenthOfTheYearCountsAndALineOfZeroAddsZero) {
  std::vector<RekordListyDodatkowej> linie;
  for (const double kwota : {0.0, 530.4, 1000.0}) {
    RekordListyDodatkowej linia;
    linia.Pesel = kPeselNowak;
    linia.Brutto = kwota;
    linie.push_back(linia);
  }
  ZapiszListe(RodzajListyDodatkowej::kTrzynastki, "1001", linie);

  PobierzBezStycznia();

  EXPECT_EQ(Srednia().lbKwotaTrzynastkiM.Caption(), "1530,4");
  EXPECT_EQ(Srednia().txtTrzynastka.Text(), "1530,4");
}

// Her two hours lines of June 2009 (200 and 300) and two additional-payments
// lines (600 and 400), between another employee's: the month counts every
// line of each kind, not the first.
TEST_F(SredniaTest, EveryLineOfAMonthOfEachKindCounts) {
  ZapiszKarte("0906", 3000);
  ZapiszListe(RodzajListyDodatkowej::kGodziny, "0906",
              {Linia(kPeselNowak, 200, 0), Linia(kPeselKowal, 999, 0), Linia(kPeselNowak, 300, 0)});
  ZapiszListe(RodzajListyDodatkowej::kDodatki, "0906",
              {Linia(kPeselNowak, 600, 0), Linia(kPeselNowak, 0, 400)});

  PobierzBezStycznia();

  EXPECT_EQ(Komorka(5, 1), "0906");
  EXPECT_EQ(Komorka(5, 3), "500") << "the hours";
  EXPECT_EQ(Komorka(5, 4), "1000") << "the additional payments";
  EXPECT_EQ(Srednia().txtRazemGodziny.Text(), "500");
  EXPECT_EQ(Srednia().txtRazemDodatki.Text(), "1000");
}

TEST_F(SredniaTest, ASecondGatheringChangesNothing) {
  ZapiszKarte("0902", 3000);
  PobierzBezStycznia();
  ZapiszKarte("0903", 5000);

  Srednia().cmdWylicz.Click();

  EXPECT_EQ(frmSrednia->MSFlexGrid7.Rows(), 13);
  EXPECT_EQ(Srednia().txtRazemPlaca.Text(), "3000");
}

// A base or total not typed whole is named and neither computed nor handed
// over; one with blanks between thousands is taken.
TEST_F(SredniaTest, AnAmountNotTypedWholeOrTooLargeIsRefusedAndNothingHandedOver) {
  Otworz();
  Okno().txtSredniaChorobowa.SetText("10");
  struct Pole {
    platform::TextBox FrmSrednia::*pole;
    platform::CommandButton FrmSrednia::*przycisk;
    const char* etykieta;
  };
  const Pole pola[] = {
      {&FrmSrednia::txtSredniadzienna, &FrmSrednia::CmdWstaw, "Średnia dzienna z"},
      {&FrmSrednia::txtSredniadzienna, &FrmSrednia::CmdWyliczSrednia, "Średnia dzienna z"},
      {&FrmSrednia::txtRazemGodziny, &FrmSrednia::CmdWyliczSrednia, "Ogółem, Godziny"},
      {&FrmSrednia::txtTrzynastka, &FrmSrednia::CmdWyliczSrednia, "Trzynastka"},
  };
  for (const Pole& p : pola) {
    const std::string stary = (Srednia().*p.pole).Text();
    for (const char* tekst : {"1.200,50", "12zł50", "abc", "1e308", "10 000 000 000 000"}) {
      SCOPED_TRACE(std::string(p.etykieta) + " " + tekst);
      (Srednia().*p.pole).SetText(tekst);
      dialogi.Answer(platform::answer::kOk);
      (Srednia().*p.przycisk).Click();
      EXPECT_EQ(dialogi.Prompts().back(), "Błędna liczba w polu " + std::string(p.etykieta));
      EXPECT_EQ(Okno().txtSredniaChorobowa.Text(), "10");
      EXPECT_TRUE(frmSrednia.IsLoaded());
    }
    (Srednia().*p.pole).SetText(stary);
  }
  Srednia().txtSredniadzienna.SetText("1 200,50");
  Srednia().CmdWstaw.Click();
  EXPECT_EQ(Okno().txtSredniaChorobowa.Text(), " 1200.5");
}

TEST_F(SredniaTest, InsertHandsOverAPositiveBaseOnlyToTheWindowOfTheSameEmployee) {
  Otworz();
  Okno().txtSredniaChorobowa.SetText("10");
  const struct {
    const char* wpisana;
    const char* oczekiwana;
    bool zamknieta;
  } przypadki[] = {{"0", "10", false}, {"", "10", false}, {"45,5", " 45.5", true}};
  for (const auto& p : przypadki) {
    Srednia().txtSredniadzienna.SetText(p.wpisana);
    Srednia().CmdWstaw.Click();
    EXPECT_EQ(Okno().txtSredniaChorobowa.Text(), p.oczekiwana) << p.wpisana;
    EXPECT_EQ(frmSrednia.IsLoaded(), !p.zamknieta) << p.wpisana;
  }
  frmChorobowe.Destroy();
  Srednia().txtSredniadzienna.SetText("50");
  Srednia().CmdWstaw.Click();
  EXPECT_FALSE(frmChorobowe.IsLoaded());
}

// A base typed and the window closed: Tak hands it over as "Wstaw" does, Nie
// drops it, Anuluj keeps the window open with it.
TEST_F(SredniaTest, ClosingWithATypedBaseAsksAndTakHandsItOver) {
  const struct {
    int odpowiedz;
    const char* oczekiwana;
    bool otwarte;
  } przypadki[] = {
      {answer::kYes, " 45.5", false}, {answer::kNo, "10", false}, {answer::kCancel, "10", true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.odpowiedz);
    Otworz();
    Okno().txtSredniaChorobowa.SetText("10");
    Srednia().txtSredniadzienna.SetText("45,5");
    const std::string pytanie =
        "Okno „" + Srednia().Caption() + "” ma niezapisane zmiany. Zapisać je?";
    dialogi.Answer(p.odpowiedz);

    Srednia().Command1.Click();

    ASSERT_FALSE(dialogi.Shown().empty());
    EXPECT_EQ(dialogi.Shown().back().prompt, pytanie);
    EXPECT_EQ(Okno().txtSredniaChorobowa.Text(), p.oczekiwana);
    EXPECT_EQ(frmSrednia.IsLoaded(), p.otwarte);
    frmSrednia.Destroy();
  }
}

TEST_F(SredniaTest, DayLimitsComeFromEachYearsWorkingTimeFileAndAMissingYearIsToldOnce) {
  folder.WriteFile("ORVETA\\godziny\\.keep", "");
  RekordCzasuPracy blok = NowyRekordCzasuPracy("NOWAK", "ANNA", kPeselNowak, "  1/  1");
  blok.Miesiace[0].LimitDni = "20";
  {
    platform::RecordWriter plik(SciezkaDanych + "\\ORVETA\\godziny\\CPB2010.dta");
    ZapiszRekordCzasuPracy(plik, blok);
  }
  PobierzBezStycznia();
  dialogi.Answer(platform::answer::kOk);

  Srednia().cmdPobierzIloscdni.Click();

  EXPECT_EQ(Komorka(12, 7), "20");
  EXPECT_EQ(Komorka(11, 7), "");
  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[1].prompt, " Brak danych  - nie wykonywana ewidencja czasu pracy !!");
  EXPECT_EQ(dialogi.Shown()[1].style, mb::kCritical);
}

// A payroll list of two: KOWALSKI JAN and NOWAK ANNA, each with his own card of
// February 2009 (4500 and 9000 gross), and the lines of their pay file.
class SredniaOknaOsobyTest : public SredniaTest {
 protected:
  static constexpr const char* kPeselKowalskiego = "80010112345";
  static constexpr const char* kPeselNowakowej = "85121512345";

  void SetUp() override {
    SredniaTest::SetUp();
    RekordKarty kowalski = testkit::Karta("KOWALSKI", "JAN", kPeselKowalskiego, DataListy);
    kowalski.Brutto = 4500;
    RekordKarty nowak = testkit::Karta("NOWAK", "ANNA", kPeselNowakowej, DataListy);
    nowak.Brutto = 9000;
    testkit::ZapiszKarty(SciezkaPlikuKart("0902"), {kowalski, nowak});
  }
  // The pay file's lines, each with its line end; NOWAK's record is the
  // second half.
  std::vector<std::string> LiniePlac() const {
    std::vector<std::string> linie;
    std::istringstream strumien(BajtyPlac());
    for (std::string linia; std::getline(strumien, linia);)
      linie.push_back(linia);
    return linie;
  }
  std::vector<std::string> LinieNowakowej() const {
    const std::vector<std::string> linie = LiniePlac();
    return {linie.begin() + static_cast<std::ptrdiff_t>(linie.size() / 2), linie.end()};
  }
};

// KOWALSKI's sick-leave window stays open while the payroll list chooses NOWAK:
// its average-base window gathers KOWALSKI's months (a window still open from
// NOWAK's sick leave is loaded anew), hands the base to his window, and the save
// writes it into his pay record; NOWAK's record keeps every byte.
TEST_F(SredniaOknaOsobyTest, TheSickWindowsAverageWorksForItsOwnEmployeeAfterAClickInTheList) {
  for (const bool otwartaDlaNowakowej : {false, true}) {
    SCOPED_TRACE(otwartaDlaNowakowej ? "average window open for NOWAK" : "no average window");
    ZapiszPlace({testkit::Placa("KOWALSKI", "JAN", kPeselKowalskiego, 1),
                 testkit::Placa("NOWAK", "ANNA", kPeselNowakowej, 2)});
    if (otwartaDlaNowakowej) {
      WybierzOsobe(kPeselNowakowej, "NOWAK", "ANNA");
      Otworz();
      Okno().cmdWylicz.Click();
    }
    WybierzOsobe(kPeselKowalskiego, "KOWALSKI", "JAN");
    Otworz();
    const std::vector<std::string> nowakowaPrzed = LinieNowakowej();
    WybierzOsobe(kPeselNowakowej, "NOWAK", "ANNA");

    Okno().cmdWylicz.Click();
    PobierzBezStycznia();
    EXPECT_EQ(Srednia().Caption(), "Średnia dzienna z 12 miesiecy KOWALSKI JAN");
    Srednia().CmdWstaw.Click();
    Okno().cmdZapiszZmiany.Click();

    EXPECT_FALSE(frmSrednia.IsLoaded());
    EXPECT_EQ(Okno().txtSredniaChorobowa.Text(), " 150");
    EXPECT_EQ(Place()[0].SredniaChorobowa.Number(), 150);
    EXPECT_EQ(LinieNowakowej(), nowakowaPrzed);
    frmChorobowe.Unload();
  }
}

}  // namespace
}  // namespace chorobowe_test
