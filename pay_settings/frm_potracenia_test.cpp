// The deductions window driven as a user does: the boxes and amounts filled on
// opening, the union percentages of the base pay or of the pay components, the
// typed commas, the save into the employee's records only, and the missing or
// damaged pay file.
#include "pay_settings/frm_potracenia.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/global_state.h"
#include "pay_settings/pracownik_listy_fixture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "records/rekord_placy.h"
#include "testkit/rekordy_testowe.h"

namespace {

using namespace trelvin;
using trelvin_test::Pracownik;
namespace mb = platform::mb;

// This PESEL is the key of the employee the window is opened for. The other one marks a
// bystander's record, which a save must leave alone.
const char kPeselNowak[] = "85010112345";
const char kPeselWisniewski[] = "79120354321";

class FrmPotraceniaTest : public trelvin_test::PracownikListyTest {
 protected:
  // Przygotuj fixes the set and the employee before each test but writes no pay records. A test
  // that needs a pay file calls ZapiszPlace itself before Show, and the test of the missing file
  // relies on leaving that out.
  void SetUp() override { Przygotuj("ADM", kPeselNowak, "NOWAK", "Anna"); }
};

// The amounts differ from each other, so a value that lands in the wrong box or is left out of the
// total shows up. The two loans and the deposits are filled in to prove that they stay out of the
// sum.
TEST_F(FrmPotraceniaTest, OpeningFillsTheBoxesWithPointsAndShowsTheTotal) {
  RekordPlacy nowak = Pracownik("NOWAK", "Anna", kPeselNowak, "a");
  nowak.Zasadnicza = 3000;
  nowak.ZFMPozyczka = 1200.5;
  nowak.ZFMRata = 100;
  nowak.KZPWklady = 350;
  nowak.KZPPozyczka = 2000;
  nowak.KZPRata = 150.25;
  nowak.KZPSkladka = 0.02;
  nowak.Potracenie1 = 10;
  nowak.Potracenie2 = 20;
  // Dues below 1 are a percentage of the base pay: 3000 * 0.5 / 100 = 15. The box keeps 0.5, while
  // lbSolid and the total take 15.
  nowak.Solidarnosc = 0.5;
  nowak.PZU = 45.9;
  nowak.PotraceniaInne = 5;
  nowak.PotraceniaPoZasilkach = 12.5;
  ZapiszPlace({nowak, Pracownik("WIŚNIEWSKI", "Jan", kPeselWisniewski, "a")});
  // The KZP base is the list year's.
  stawki_.PodstawaDoKZP = "Zasadnicza";
  // The rates must be on disk before Show, because the window takes the KZP base from them while
  // it loads.
  testkit::ZapiszStawkiRoku(stawki_, "2009");

  frmPotracenia.Show();

  EXPECT_EQ(frmPotracenia->Caption(), "Potracenia NOWAK Anna");
  EXPECT_EQ(frmPotracenia->txtZFMPozyczka.Text(), "1200.5");
  EXPECT_EQ(frmPotracenia->txtKZPRata.Text(), "150.25");
  EXPECT_EQ(frmPotracenia->txtKZPSkladka.Text(), "0.02");
  EXPECT_EQ(frmPotracenia->txtSolidarnosc.Text(), "0.5");
  EXPECT_EQ(frmPotracenia->txtZwiazek.Text(), "0");
  // This box shows its amount with a comma, while the others checked here show a point. The
  // difference is expected and survives a save as well.
  EXPECT_EQ(frmPotracenia->txtPotraceniaPoZasilkach.Text(), "12,5");
  EXPECT_EQ(frmPotracenia->lbPodstawaDoKZP.Caption(), "Zasadnicza");
  EXPECT_EQ(frmPotracenia->lbSolid.Caption(), "15");
  EXPECT_EQ(frmPotracenia->lbZwiazki.Caption(), "");
  // 100 + 150.25 + 0.02 + 10 + 20 + 15 + 45.9 + 5 + 12.5; the loan and the deposits do not count.
  EXPECT_EQ(frmPotracenia->lbRazemPotracenia.Caption(), " 358.67");
}

TEST_F(FrmPotraceniaTest, UnionDuesBelowOneArePercentagesOfTheBase) {
  struct Przypadek {
    double solidarnosc;
    bool platnikZWariantu;
    const char* etykieta;
    const char* razem;
  };
  const Przypadek przypadki[] = {
      {0.5, false, "15", " 15"},     // 0.5 % of the base pay 3000
      {0.5, true, "17,5", " 17.5"},  // 0.5 % of 3000 and the housing allowance 500
      {1, false, "", " 1"},         {0, false, "", " 0"}, {-2, false, "", "-2"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.razem);
    // The file is rewritten for every case, empty when the variant is off, so the variant of the
    // second case does not carry over to the later ones.
    folder.WriteFile("dane\\warianty.dat",
                     p.platnikZWariantu ? "\"ZwiazkiOdSkladnikow\",\"ORVETA\"\r\n" : "");
    RekordPlacy nowak = Pracownik("NOWAK", "Anna", kPeselNowak, "a");
    nowak.Zasadnicza = 3000;
    nowak.Mieszkaniowy = 500;
    nowak.Solidarnosc = p.solidarnosc;
    ZapiszPlace({nowak});

    frmPotracenia.Show();
    EXPECT_EQ(frmPotracenia->lbSolid.Caption(), p.etykieta);
    // The total has a point and a leading space where a minus sign would stand, hence " 15" but
    // "-2". The label beside it uses a comma and no space.
    EXPECT_EQ(frmPotracenia->lbRazemPotracenia.Caption(), p.razem);
    // The window has to be unloaded here, so that the next case's Show loads the record just
    // written instead of meeting a window still open.
    frmPotracenia->cmdKoniec.Click();
    EXPECT_FALSE(frmPotracenia.IsLoaded());
  }
}

TEST_F(FrmPotraceniaTest, SavingStoresTheBoxesWithTypedCommasAsNumbers) {
  ZapiszPlace({Pracownik("NOWAK", "Anna", kPeselNowak, "a")});
  frmPotracenia.Show();
  Wpisz(frmPotracenia->txtPZU, "12,50");
  Wpisz(frmPotracenia->txtPotraceniaPoZasilkach, "7,25");
  // An emptied box is accepted and stored as 0, not refused as a wrong number.
  Wpisz(frmPotracenia->txtPOTRInne, "");
  Wpisz(frmPotracenia->txtZFMPozyczka, "2500");
  Wpisz(frmPotracenia->txtZwiazek, "3");

  frmPotracenia->cmdZapisz.Click();

  // Saving turns the typed comma into a point but keeps the final zero, so the text is adjusted
  // and not rebuilt from the number 12.5. The box for deductions after benefits keeps its comma.
  EXPECT_EQ(frmPotracenia->txtPZU.Text(), "12.50");
  EXPECT_EQ(frmPotracenia->txtPotraceniaPoZasilkach.Text(), "7,25");
  // 12.50 + 7.25 + 3 = 22.75: the dues of 3 are not below 1 and count as an amount, and the loan
  // of 2500 stays out.
  EXPECT_EQ(frmPotracenia->lbRazemPotracenia.Caption(), " 22.75");
  const std::vector<RekordPlacy> rekordy = CzytajPlace(SciezkaPlac);
  ASSERT_EQ(rekordy.size(), 1u);
  EXPECT_EQ(rekordy[0].PZU, 12.5);
  EXPECT_EQ(rekordy[0].PotraceniaPoZasilkach, 7.25);
  EXPECT_EQ(rekordy[0].PotraceniaInne, 0);
  EXPECT_EQ(rekordy[0].Zwiazek, 3);
  EXPECT_EQ(rekordy[0].ZFMPozyczka, platform::Variant(2500));
  EXPECT_TRUE(frmPotracenia->Visible());
}

TEST_F(FrmPotraceniaTest, TypedAmountsInThePolishFormAreStoredWhole) {
  ZapiszPlace({Pracownik("NOWAK", "Anna", kPeselNowak, "a")});
  frmPotracenia.Show();
  // A space may group thousands, and digits after the comma are decimals however many there are:
  // "15,500" is 15.5, not 15500. Its final zeros do not break the limit of two decimals.
  const std::pair<const char*, double> przypadki[] = {
      {"1200,50", 1200.5}, {"1 200,50", 1200.5}, {"15,500", 15.5}, {"0,5", 0.5}, {".5", 0.5},
  };
  for (const auto& [tekst, kwota] : przypadki) {
    SCOPED_TRACE(tekst);
    Wpisz(frmPotracenia->txtPotracenie1, tekst);
    frmPotracenia->cmdZapisz.Click();
    const std::vector<RekordPlacy> rekordy = CzytajPlace(SciezkaPlac);
    ASSERT_EQ(rekordy.size(), 1u);
    EXPECT_EQ(rekordy[0].Potracenie1, kwota);
  }
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(FrmPotraceniaTest, AnAmountNotWhollyANumberIsNamedByItsLabelAndNothingIsSaved) {
  RekordPlacy nowak = Pracownik("NOWAK", "Anna", kPeselNowak, "a");
  nowak.Potracenie1 = 10;
  ZapiszPlace({nowak});
  const std::string przedZapisem = PlikPlac();
  frmPotracenia.Show();
  // A correct amount in another box must not reach the file either: one wrong box stops the whole
  // save, which the comparison of the file's bytes below proves.
  Wpisz(frmPotracenia->txtPZU, "45");
  // Three hundred ones make about 1.1e299, which still fits in a double, so a check for overflow
  // alone would let this text through.
  const std::string trzystaCyfr(300, '1');
  for (const std::string& tekst :
       {std::string("1.200,50"), std::string("12zł50"), std::string("1e300"), std::string("abc"),
        trzystaCyfr, std::string("10000000000000"), std::string("31-02-2009")}) {
    SCOPED_TRACE(tekst);
    Wpisz(frmPotracenia->txtPotracenie1, tekst);
    // The answer is set before the click because the message comes up while the click is being
    // handled.
    dialogs.Answer(platform::answer::kOk);
    frmPotracenia->cmdZapisz.Click();
    EXPECT_EQ(dialogs.Shown().back().prompt, "Błędna liczba w polu Kwota potrącenia 1");
    EXPECT_EQ(PlikPlac(), przedZapisem);
    // The refused text stays in the box as typed, so the user can correct it.
    EXPECT_EQ(frmPotracenia->txtPotracenie1.Text(), tekst);
  }
}

// A deduction cannot be negative (a negative installment would raise the net
// pay) and is held to the grosz; the dues and the KZP contribution, "K^%",
// take a fraction below 1 with any decimals. A refused box is named and the
// pay file keeps every byte.
TEST_F(FrmPotraceniaTest, ANegativeDeductionOrAPartOfAGroszIsNamedAndNothingIsSaved) {
  ZapiszPlace({Pracownik("NOWAK", "Anna", kPeselNowak, "a")});
  const std::string przedZapisem = PlikPlac();
  frmPotracenia.Show();
  const std::string ujemna = " (ta liczba nie może być ujemna: wpisz ją bez minusa)";
  const std::string grosze = " (kwotę wpisz w pełnych groszach: najwyżej dwie cyfry po przecinku)";
  struct Przypadek {
    platform::TextBox* pole;
    std::string tekst;
    std::string komunikat;
  };
  // "-0" is refused although its value is not below zero, so testing the value with < 0 would not
  // be enough. The dues are checked by size: "12,505" is an amount and breaks the limit of two
  // decimals, while "0,125" further down is a fraction below 1 and passes.
  const Przypadek przypadki[] = {
      {&frmPotracenia->txtKZPRata, "-5", "Błędna liczba w polu Rata miesięczna" + ujemna},
      {&frmPotracenia->txtKZPRata, "-0", "Błędna liczba w polu Rata miesięczna" + ujemna},
      {&frmPotracenia->txtKZPRata, "0,001", "Błędna liczba w polu Rata miesięczna" + grosze},
      {&frmPotracenia->txtZFMPozyczka, "-1200", "Błędna liczba w polu Kwota pożyczki" + ujemna},
      {&frmPotracenia->txtZwiazek, "-0,5", "Błędna liczba w polu Branżowy  K ^ %" + ujemna},
      {&frmPotracenia->txtZwiazek, "12,505", "Błędna liczba w polu Branżowy  K ^ %" + grosze},
      {&frmPotracenia->txtKZPSkladka, "-0", "Błędna liczba w polu Składka miesięczna K^%" + ujemna},
      {&frmPotracenia->txtPZU, "-5", "Błędna liczba w polu Składka ubezpieczenia" + ujemna},
      {&frmPotracenia->txtPotraceniaPoZasilkach, "0,001",
       "Błędna liczba w polu Potrącenia 3 po Zasiłkach" + grosze},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    Wpisz(*p.pole, p.tekst);
    dialogs.Answer(platform::answer::kOk);
    frmPotracenia->cmdZapisz.Click();
    EXPECT_EQ(dialogs.Prompts().back(), p.komunikat);
    EXPECT_EQ(PlikPlac(), przedZapisem);
    // The box is emptied so that the next case has a single wrong box; otherwise this one could be
    // named again in its place.
    Wpisz(*p.pole, "");
  }

  Wpisz(frmPotracenia->txtKZPRata, "150,25");
  Wpisz(frmPotracenia->txtZwiazek, "0,125");
  Wpisz(frmPotracenia->txtKZPSkladka, "0,035");
  // The refusals above have already left messages in the list, so the accepted save is checked by
  // an unchanged count and not by an empty list.
  const std::size_t pokazane = dialogs.Shown().size();
  frmPotracenia->cmdZapisz.Click();
  EXPECT_EQ(dialogs.Shown().size(), pokazane);
  const RekordPlacy r = CzytajPlace(SciezkaPlac).at(0);
  EXPECT_EQ(r.KZPRata, 150.25);
  EXPECT_EQ(r.Zwiazek, 0.125);
  EXPECT_EQ(r.KZPSkladka, 0.035);
}

// Dues the older program stored with more decimals ("Solidarność" 12,3456 zł)
// do not stop a save of another box, the next save either, and stay as
// stored, as they do retyped in another form of the same value; another amount
// of more decimals typed is refused naming the box.
TEST_F(FrmPotraceniaTest, AStoredAmountOfMoreDecimalsLeftAsLoadedDoesNotStopASave) {
  RekordPlacy nowak = Pracownik("NOWAK", "Anna", kPeselNowak, "a");
  nowak.Solidarnosc = 12.3456;
  ZapiszPlace({nowak});
  frmPotracenia.Show();
  // The second save checks that the first one recorded the box texts again, so the untouched dues
  // still count as left alone.
  for (const char* pzu : {"45", "46"}) {
    Wpisz(frmPotracenia->txtPZU, pzu);
    frmPotracenia->cmdZapisz.Click();
  }
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(CzytajPlace(SciezkaPlac).at(0).Solidarnosc, 12.3456);
  EXPECT_EQ(CzytajPlace(SciezkaPlac).at(0).PZU, 46);
  // Taken before the retyped "12,34560" is saved, so the last comparison also shows that this save
  // left the file byte for byte the same.
  const std::string zapisany = PlikPlac();
  Wpisz(frmPotracenia->txtSolidarnosc, "12,34560");
  frmPotracenia->cmdZapisz.Click();
  EXPECT_TRUE(dialogs.Shown().empty()) << "the same value in another form";
  EXPECT_EQ(CzytajPlace(SciezkaPlac).at(0).Solidarnosc, 12.3456);
  // This differs from the stored 12.3456 in the fourth decimal, so it is a new amount and the
  // limit of two decimals applies to it.
  Wpisz(frmPotracenia->txtSolidarnosc, "12,3457");
  dialogs.Answer(platform::answer::kOk);
  frmPotracenia->cmdZapisz.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt,
            "Błędna liczba w polu Solidarność K ^ % (kwotę wpisz w pełnych groszach: najwyżej "
            "dwie cyfry po przecinku)");
  EXPECT_EQ(PlikPlac(), zapisany);
}

TEST_F(FrmPotraceniaTest, SavingChangesOnlyTheEmployeesItemsAndKeepsChangesMadeMeanwhile) {
  const RekordPlacy wisniewski = Pracownik("WIŚNIEWSKI", "Jan", kPeselWisniewski, "a");
  RekordPlacy nowak = Pracownik("NOWAK", "Anna", kPeselNowak, "a");
  nowak.Pole43 = 7;
  ZapiszPlace({wisniewski, nowak});
  frmPotracenia.Show();
  // The pay settings window saves a new base pay while this window stays open.
  ZmienPlace(SciezkaPlac, kTymczasowyPlac, kPeselNowak, RegulaKlucza::kWaska,
             [](RekordPlacy& r) { r.Zasadnicza = 4200; });
  Wpisz(frmPotracenia->txtKZPRata, "150");

  // The save must change the record as it is in the file now. Writing back a copy kept since
  // opening would return the base pay from 4200 to its old value.
  frmPotracenia->cmdZapisz.Click();

  nowak.Zasadnicza = 4200;
  nowak.KZPRata = 150;
  // Comparing the whole file covers the other employee's record, the order of the records and the
  // items without a box here, such as Pole43.
  EXPECT_EQ(PlikPlac(), PlikZ({wisniewski, nowak}));
}

TEST_F(FrmPotraceniaTest, TwoRecordsOfTheKeyShowTheSecondAndBothAreSaved) {
  RekordPlacy pierwszy = Pracownik("NOWAK", "Anna", kPeselNowak, "a");
  pierwszy.PZU = 30;
  RekordPlacy drugi = pierwszy;
  drugi.PZU = 40;
  // An empty citizenship makes the passport number the key, whatever the PESEL.
  RekordPlacy bezObywatelstwa = pierwszy;
  bezObywatelstwa.Obywatelstwo = "";
  bezObywatelstwa.Paszport = "AB1234567";
  // The record with the other key stands between the two matching ones, so the save must go on
  // past it and past the first match.
  ZapiszPlace({pierwszy, bezObywatelstwa, drugi});

  frmPotracenia.Show();
  EXPECT_EQ(frmPotracenia->txtPZU.Text(), "40");
  Wpisz(frmPotracenia->txtPZU, "55");
  frmPotracenia->cmdZapisz.Click();

  const std::vector<RekordPlacy> rekordy = CzytajPlace(SciezkaPlac);
  ASSERT_EQ(rekordy.size(), 3u);
  // Both matching records take the window's amounts, so the first one's own 30 is overwritten
  // although the window showed the second one's 40.
  EXPECT_EQ(rekordy[0].PZU, 55);
  EXPECT_EQ(rekordy[1].PZU, 30);
  EXPECT_EQ(rekordy[2].PZU, 55);
}

TEST_F(FrmPotraceniaTest, MissingPayFileIsReportedOnOpeningAndAsError53OnSaving) {
  // Cancel declines the offer to create a new pay file, so the window opens with empty boxes and
  // the file is still missing when the save is tried.
  dialogs.Cancel();
  frmPotracenia.Show();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Brak zbioru");
  EXPECT_EQ(dialogs.Shown().back().title, "Zakładanie nowego zbioru płacowego !");
  EXPECT_EQ(dialogs.Shown().back().style, mb::kOkCancel);
  EXPECT_EQ(frmPotracenia->txtPZU.Text(), "");
  EXPECT_EQ(frmPotracenia->lbRazemPotracenia.Caption(), "");

  dialogs.Answer(platform::answer::kOk);
  frmPotracenia->cmdZapisz.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, " Błąd 53  w linii 1  ");
  EXPECT_EQ(dialogs.Shown().back().title, "Błąd ");
  EXPECT_EQ(dialogs.Shown().back().style, mb::kCritical);
  EXPECT_FALSE(platform::FileExists(SciezkaPlac));
}

TEST_F(FrmPotraceniaTest, FileEndingInsideARecordIsError62AndKeepsWhatWasFilled) {
  RekordPlacy nowak = Pracownik("NOWAK", "Anna", kPeselNowak, "a");
  nowak.PZU = 30;
  ZapiszPlace({nowak, Pracownik("WIŚNIEWSKI", "Jan", kPeselWisniewski, "a")});
  std::string plik = PlikPlac();
  // Cutting 40 bytes off the end damages the last record and leaves NOWAK's, the first, whole.
  // That is why her 30 is already in the box when the error comes.
  plik.resize(plik.size() - 40);
  folder.WriteFile("ORVETA\\bazy\\ADM.dta", plik);

  dialogs.Answer(platform::answer::kOk);
  frmPotracenia.Show();
  EXPECT_EQ(dialogs.Shown().back().prompt, " Błąd 62  w linii 2 NOWAK 85010112345");
  EXPECT_EQ(dialogs.Shown().back().style, mb::kCritical);
  EXPECT_EQ(frmPotracenia->txtPZU.Text(), "30");

  dialogs.Answer(platform::answer::kOk);
  frmPotracenia->cmdZapisz.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, " Błąd 62  w linii 2 NOWAK 85010112345");
  // The save fails on the same damaged record and must leave the file as it was, without a
  // half-written or shortened copy in its place.
  EXPECT_EQ(PlikPlac(), plik);
}

}  // namespace
