// The pay settings window on an existing record: the load and its warnings, the
// defaults of the boxes, the save with its seniority allowance and working-time
// index, and the failures of both.
#include "pay_settings/frm_placa.h"

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/sciezki.h"
#include "pay_settings/frm_placa_fixture.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_karty.h"
#include "records/rekord_stawek.h"
#include "testkit/rekordy_testowe.h"

namespace placa_test {
namespace {

TEST_F(FrmPlacaTest, LoadFillsTheWindowFromTheEmployeesRecord) {
  RekordPlacy kowalski = Kowalski();
  kowalski.Premia = 0.1;
  kowalski.BruttoOd01 = 12345.675;
  kowalski.WskTabeli = "m1";
  kowalski.WskaznikEtatu = 1;
  kowalski.Dojezdzajacy = "1";
  kowalski.BezDodatkuStazowego = "";
  kowalski.RORZGodzinNadliczbowych = "1";
  kowalski.Emerytalna = 0;
  ZapiszPlace({Nowak(), kowalski});
  frmOsoba1->txtEtat.SetText("1");
  frmOsoba1->txtEtat2.SetText("2");
  frmOsoba1->txtDataZatrudnienia.SetText("01-09-1999 r.");

  EXPECT_EQ(frmPlaca->Caption(), "Płaca KOWALSKI Jan");
  EXPECT_EQ(frmPlaca->txtZasadnicza.Text(), "3000");
  EXPECT_EQ(frmPlaca->txtPremia.Text(), "0,1");
  EXPECT_EQ(frmPlaca->txtBruttoOd01.Text(), "12345,68");
  EXPECT_EQ(frmPlaca->txtWskTabeli.Text(), "M1");
  EXPECT_EQ(frmPlaca->txtDataZatrudnienia.Text(), "15-03-2000") << "the record's, not the card's";
  EXPECT_EQ(frmPlaca->txtWskaznikEtatu.Text(), "1") << "the record's, not the card's";
  EXPECT_EQ(frmPlaca->txtZastosStaPOD.Text(), "0");
  EXPECT_EQ(frmPlaca->Label10.Caption(), "Na&Dliczbowe");
  EXPECT_FALSE(frmPlaca->cmdWpiszDane.Visible());
  EXPECT_FALSE(frmPlaca->Label25.Visible());
  EXPECT_TRUE(frmPlaca->Optak.Value());
  EXPECT_TRUE(frmPlaca->Option1.Value());
  EXPECT_TRUE(frmPlaca->Option8.Value());
  EXPECT_TRUE(frmPlaca->Option9.Value());
  EXPECT_TRUE(frmPlaca->Option5.Value());
  EXPECT_EQ(frmPlaca->Check1.Value(), 1);
  EXPECT_EQ(frmPlaca->Check2.Value(), 0);
  EXPECT_EQ(frmPlaca->Check6.Value(), 0);
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(FrmPlacaTest, WarningsOfTheThresholdAndTheContributionCeiling) {
  struct Przypadek {
    double bruttoOd01;
    bool prog;
    bool pulap;
    const char* tekstPulapu;
  } przypadki[] = {
      {90000, true, false, "Przekroczony próg składek R i E"},
      {94000, true, true, "Podstawa do R i E=1790"},
      {96000, true, true, "Przekroczony próg składek R i E"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.bruttoOd01);
    testkit::ResetState();
    SetUp();
    RekordPlacy kowalski = Kowalski();
    kowalski.BruttoOd01 = p.bruttoOd01;
    ZapiszPlace({kowalski});
    EXPECT_EQ(frmPlaca->Label25.Caption(), "Przekroczony próg 19%");
    EXPECT_EQ(frmPlaca->Label25.Visible(), p.prog);
    EXPECT_EQ(frmPlaca->Label27.Visible(), p.pulap);
    EXPECT_EQ(frmPlaca->Label27.Caption(), p.tekstPulapu);
  }
}

// December 2010 on list L01, whose payroll a bookkeeper took over in July: the
// cards of July to November stored 8 000 a month, 40 000, and the month's pay is
// 8 000. Kowalski's year's pay before December is 90 000, above the first
// threshold (85 528), and the month carries it over the pension ceiling
// (95 790), whether his earlier pay was typed as such (50 000, field 130 holding
// the months the zeroings carried) or, on an older record, into field 130 alone.
class RokPlacyTest : public FrmPlacaTest {
 protected:
  void SetUp() override {
    FrmPlacaTest::SetUp();
    DataListy = "31-12-2010";
    for (const char* okres : {"1007", "1008", "1009", "1010", "1011"}) {
      RekordKarty karta = testkit::Karta("KOWALSKI", "Jan", kPesel, "31-12-2010");
      karta.PodstawaZUS = 8000;
      karta.Brutto = 8000;
      testkit::ZapiszKarty(SciezkaPlikuKart("L01", okres), {karta});
    }
  }

  static RekordPlacy ZWpisanaPlacaSprzedListy() {
    RekordPlacy kowalski = Kowalski();
    kowalski.Zasadnicza = 8000;
    kowalski.PlacaSprzedListy = 50000.0;
    kowalski.BruttoOd01 = 40000.0;
    return kowalski;
  }
};

TEST_F(RokPlacyTest, TheWindowShowsTheYearsPayTheCardRunTakesAndItsWarningsFollowIt) {
  RekordPlacy starszy = ZWpisanaPlacaSprzedListy();
  starszy.PlacaSprzedListy = "";
  starszy.BruttoOd01 = 90000.0;
  const struct {
    const char* opis;
    RekordPlacy kowalski;
    const char* sprzedListy;
  } przypadki[] = {
      {"the earlier pay typed", ZWpisanaPlacaSprzedListy(), "50000"},
      {"an older record", starszy, ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ZapiszPlace({p.kowalski});
    frmPlaca->Show();
    EXPECT_EQ(frmPlaca->txtBruttoOd01.Text(), "90000");
    EXPECT_EQ(frmPlaca->txtPlacaSprzedListy.Text(), p.sprzedListy);
    EXPECT_TRUE(frmPlaca->Label25.Visible());
    EXPECT_EQ(frmPlaca->Label25.Caption(), "Przekroczony próg 19%");
    EXPECT_TRUE(frmPlaca->Label27.Visible());
    EXPECT_EQ(frmPlaca->Label27.Caption(), "Podstawa do R i E=5790");
    frmPlaca.Destroy();
  }
  EXPECT_TRUE(dialogs.Shown().empty());
}

// The year's pay typed over sets the earlier pay to what it holds beyond the
// 40 000 the months stored, and the window shows the year and its warnings as
// saved. Below the months it is refused naming the box and the lowest amount
// it takes: nothing is saved and the typing stays.
TEST_F(RokPlacyTest, TheYearsPayTypedSetsTheEarlierPayAndBelowTheMonthsIsRefused) {
  ZapiszPlace({ZWpisanaPlacaSprzedListy()});
  frmPlaca->Show();
  frmPlaca->txtBruttoOd01.SetText("95 000");
  dialogs.Answer(answer::kOk);
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();

  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[1].prompt,
            "Brutto Od 01,01 zmienione z 90000 na 95000. Płaca sprzed listy od 01,01 zmienia się "
            "z 50000 na 55000; płaca roku przed miesiącem listy to ta płaca i to, co zapisały "
            "miesiące listy.");
  EXPECT_EQ(LiczbaPolaZapisanego(Place().at(0).PlacaSprzedListy), 55000);
  EXPECT_EQ(LiczbaPola(Place().at(0).BruttoOd01), 95000);
  EXPECT_EQ(frmPlaca->txtBruttoOd01.Text(), "95000");
  EXPECT_EQ(frmPlaca->txtPlacaSprzedListy.Text(), "55000");
  EXPECT_EQ(frmPlaca->Label27.Caption(), "Podstawa do R i E=790");

  const std::string zapisany = folder.ReadFile("SZKOLA\\bazy\\L01.dta");
  for (const char* wpisana : {"39 999,99", "", "-3 850"}) {
    SCOPED_TRACE(wpisana);
    const std::size_t przed = dialogs.Shown().size();
    frmPlaca->txtBruttoOd01.SetText(wpisana);
    dialogs.Answer(answer::kOk);
    frmPlaca->cmdZapiszZmiany.Click();

    ASSERT_EQ(dialogs.Shown().size(), przed + 1);
    EXPECT_EQ(dialogs.Shown()[przed].prompt,
              "Błędna liczba w polu Brutto Od 01,01 (wpisz co najmniej 40 000,00: tyle zapisały "
              "miesiące listy od 01,01)");
    EXPECT_EQ(folder.ReadFile("SZKOLA\\bazy\\L01.dta"), zapisany);
    EXPECT_EQ(frmPlaca->txtBruttoOd01.Text(), wpisana);
  }
}

TEST_F(FrmPlacaTest, WychowawstwoOnlyForAListedPayer) {
  folder.WriteFile("dane\\warianty.dat", "\"Wychowawstwo\",\"618-00-12-345\"\r\n");
  ZapiszPlace({Kowalski()});
  frmPlaca->Show();
  EXPECT_EQ(frmPlaca->Label10.Caption(), "W&Ychowawstwo");
  frmPlaca.Destroy();
  NipPlatnika = "777-12-34-567";
  EXPECT_EQ(frmPlaca->Label10.Caption(), "Na&Dliczbowe");
}

TEST_F(FrmPlacaTest, AppliedRateDefaultAndTypedComma) {
  ZapiszPlace({Kowalski()});
  frmPlaca->Show();
  frmPlaca->txtZastosStaPOD.SetText("");
  frmPlaca->txtZastosStaPOD.Click();
  EXPECT_EQ(frmPlaca->txtZastosStaPOD.Text(), "0.19");
  frmPlaca->txtZastosStaPOD.SetText("");
  frmPlaca->txtZastosStaPOD.Type("0,19");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();
  EXPECT_DOUBLE_EQ(Place()[0].ZastosStaPOD, 0.19);
  EXPECT_EQ(frmPlaca->txtZastosStaPOD.Text(), "0.19");
}

TEST_F(FrmPlacaTest, TypedAmountsInThePolishFormAreSavedWhole) {
  ZapiszPlace({Kowalski()});
  frmPlaca->Show();
  const std::pair<const char*, double> przypadki[] = {
      {"1200,50", 1200.5}, {"1 200,50", 1200.5}, {"-15", -15}, {"0,5", 0.5}, {".5", 0.5},
  };
  for (const auto& [tekst, kwota] : przypadki) {
    SCOPED_TRACE(tekst);
    frmPlaca->txtWyrownania.SetText(tekst);
    dialogs.Answer(answer::kOk);
    frmPlaca->cmdZapiszZmiany.Click();
    EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany wykonane !");
    EXPECT_EQ(Place()[0].Wyrownania, kwota);
  }
}

// The base and every other amount is from 0 and held to the grosz, the
// corrections may be below 0, a "K^%" component below 1 is a fraction of the
// base with any decimals, and the working-time index is the value of a
// working-time fraction: anything else is named by its caption and the pay
// file keeps every byte; what is taken is stored whole.
TEST_F(FrmPlacaTest, ANegativeAmountAPartOfAGroszOrAnIndexAboveFullTimeIsNamed) {
  ZapiszPlace({Kowalski()});
  frmOsoba1->txtEtat.SetText("1");
  frmOsoba1->txtEtat2.SetText("1");
  frmPlaca->Show();
  const std::string ujemna = " (ta liczba nie może być ujemna: wpisz ją bez minusa)";
  const std::string grosze = " (kwotę wpisz w pełnych groszach: najwyżej dwie cyfry po przecinku)";
  const std::string etat =
      " (wskaźnik etatu to licznik etatu przez mianownik: liczba większa od 0, najwyżej 1)";
  struct Przypadek {
    platform::TextBox* pole;
    std::string tekst;
    std::string komunikat;  // empty when the number is saved
  };
  const Przypadek przypadki[] = {
      {&frmPlaca->txtZasadnicza, "-5", "Błędna liczba w polu ZAsadnicza" + ujemna},
      {&frmPlaca->txtZasadnicza, "-0", "Błędna liczba w polu ZAsadnicza" + ujemna},
      {&frmPlaca->txtZasadnicza, "0,001", "Błędna liczba w polu ZAsadnicza" + grosze},
      {&frmPlaca->txtZasadnicza, "3000,500", ""},
      {&frmPlaca->txtWskaznikEtatu, "-5", "Błędna liczba w polu Wskaznik etatu" + ujemna},
      {&frmPlaca->txtWskaznikEtatu, "-0", "Błędna liczba w polu Wskaznik etatu" + ujemna},
      {&frmPlaca->txtWskaznikEtatu, "0,001", "Błędna liczba w polu Wskaznik etatu" + etat},
      {&frmPlaca->txtWskaznikEtatu, "0", "Błędna liczba w polu Wskaznik etatu" + etat},
      {&frmPlaca->txtWskaznikEtatu, "1,5", "Błędna liczba w polu Wskaznik etatu" + etat},
      {&frmPlaca->txtWskaznikEtatu, "0,75", ""},
      {&frmPlaca->txtNocny, "-15", "Błędna liczba w polu Dodatek nocny" + ujemna},
      {&frmPlaca->txtROR, "100,001", "Błędna liczba w polu ROR z listy pł(kwota)" + grosze},
      {&frmPlaca->txtPremia, "-0,1", "Błędna liczba w polu Premia(k^%)" + ujemna},
      {&frmPlaca->txtPremia, "250,005", "Błędna liczba w polu Premia(k^%)" + grosze},
      {&frmPlaca->txtPremia, "0,125", ""},
      {&frmPlaca->txtWyrownania, "-0,001", "Błędna liczba w polu Wyrównania +/-" + grosze},
      {&frmPlaca->txtStawkaP, "-0", "Błędna liczba w polu Stawka zaszeregowania" + ujemna},
      {&frmPlaca->txtZastosStaPOD, "-0,19",
       "Błędna liczba w polu Zastosowana st.podat(k^%)" + ujemna},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    const std::string przed = folder.ReadFile("SZKOLA\\bazy\\L01.dta");
    const std::string byl = p.pole->Text();
    p.pole->SetText(p.tekst);
    dialogs.Answer(answer::kOk);
    frmPlaca->cmdZapiszZmiany.Click();
    if (p.komunikat.empty()) {
      EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany wykonane !");
      continue;
    }
    EXPECT_EQ(dialogs.Shown().back().prompt, p.komunikat);
    EXPECT_EQ(folder.ReadFile("SZKOLA\\bazy\\L01.dta"), przed);
    p.pole->SetText(byl);
  }
  const RekordPlacy k = Place()[0];
  EXPECT_EQ(k.Zasadnicza, 3000.5);
  EXPECT_EQ(k.WskaznikEtatu, platform::Variant(0.75));
  EXPECT_EQ(k.Premia, 0.125);
}

// An index of 0, which the load shows where neither the record nor the card
// holds a working time, is saved as it was; typed anew it is refused.
TEST_F(FrmPlacaTest, AnIndexAsLoadedDoesNotStopASaveOfAnotherBox) {
  ZapiszPlace({Kowalski()});
  frmPlaca->Show();
  ASSERT_EQ(frmPlaca->txtWskaznikEtatu.Text(), "0");
  frmPlaca->txtZasadnicza.SetText("3100");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();
  EXPECT_EQ(dialogs.Prompts().back(), "Zmiany wykonane !");
  EXPECT_EQ(Place()[0].Zasadnicza, 3100);
  EXPECT_EQ(Place()[0].WskaznikEtatu, platform::Variant(0));
}

TEST_F(FrmPlacaTest, AnAmountNotWhollyANumberIsNamedByItsCaptionAndNothingIsSaved) {
  ZapiszPlace({Kowalski()});
  const std::string przedZapisem = folder.ReadFile("SZKOLA\\bazy\\L01.dta");
  frmPlaca->Show();
  frmPlaca->txtPremia.SetText("250");
  for (const char* tekst : {"1.200,50", "12zł50", "1e300", "abc"}) {
    SCOPED_TRACE(tekst);
    frmPlaca->txtNocny.SetText(tekst);
    dialogs.Answer(answer::kOk);
    frmPlaca->cmdZapiszZmiany.Click();
    EXPECT_EQ(dialogs.Shown().back().prompt, "Błędna liczba w polu Dodatek nocny");
    EXPECT_EQ(folder.ReadFile("SZKOLA\\bazy\\L01.dta"), przedZapisem);
    EXPECT_EQ(frmPlaca->txtNocny.Text(), tekst);
  }
  frmPlaca->txtNocny.SetText("");
  frmPlaca->txtZastosStaPOD.SetText("0,19 %");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Błędna liczba w polu Zastosowana st.podat(k^%)");
  EXPECT_EQ(folder.ReadFile("SZKOLA\\bazy\\L01.dta"), przedZapisem);
}

// Every amount has the greatest amount as its bound, the applied rate and the
// index the greatest percent; the dates are days of the calendar: each wrong
// box is named and the file stays as it was.
TEST_F(FrmPlacaTest, EveryBoxOutsideItsFormOrBoundIsNamedAndNothingIsSaved) {
  ZapiszPlace({Kowalski()});
  const std::string przed = folder.ReadFile("SZKOLA\\bazy\\L01.dta");
  frmPlaca->Show();
  const std::string trzystaCyfr(300, '1');
  struct Przypadek {
    platform::TextBox* pole;
    std::string tekst;
    std::string komunikat;
  };
  const Przypadek przypadki[] = {
      {&frmPlaca->txtZasadnicza, trzystaCyfr, "Błędna liczba w polu ZAsadnicza"},
      {&frmPlaca->txtZasadnicza, "10000000000000", "Błędna liczba w polu ZAsadnicza"},
      {&frmPlaca->txtStawkaP, trzystaCyfr, "Błędna liczba w polu Stawka zaszeregowania"},
      {&frmPlaca->txtBruttoOd01, "12zł50", "Błędna liczba w polu Brutto Od 01,01"},
      {&frmPlaca->txtROR, "1.200,50", "Błędna liczba w polu ROR z listy pł(kwota)"},
      {&frmPlaca->txtKwotaUlgi, "abc", "Błędna liczba w polu Kwota ulgi podatkowa"},
      {&frmPlaca->txtZastosStaPOD, "101", "Błędna liczba w polu Zastosowana st.podat(k^%)"},
      {&frmPlaca->txtWskaznikEtatu, trzystaCyfr, "Błędna liczba w polu Wskaznik etatu"},
      {&frmPlaca->txtDataZatrudnienia, "31-02-2009",
       "Błędna data w polu DataZatrud.dd/mm/rrrr Od (wpisz dzień, który jest w kalendarzu, jako "
       "dd-mm-rrrr)"},
      {&frmPlaca->txtDataZatrudnienia, "12zł50",
       "Błędna data w polu DataZatrud.dd/mm/rrrr Od (wpisz dzień, który jest w kalendarzu, jako "
       "dd-mm-rrrr)"},
      {&frmPlaca->txtDataZatrudnieniaDO, "00-00-0000",
       "Błędna data w polu Do (wpisz dzień, który jest w kalendarzu, jako dd-mm-rrrr)"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    const std::string byl = p.pole->Text();
    p.pole->SetText(p.tekst);
    dialogs.Answer(answer::kOk);
    frmPlaca->cmdZapiszZmiany.Click();
    EXPECT_EQ(dialogs.Shown().back().prompt, p.komunikat);
    EXPECT_EQ(folder.ReadFile("SZKOLA\\bazy\\L01.dta"), przed);
    p.pole->SetText(byl);
  }
}

// Dates and an account number stored in an older form (an account of 27
// digits) are checked only when typed anew: a save of another box keeps them
// as they were.
TEST_F(FrmPlacaTest, StoredDatesAndAccountInAnOlderFormDoNotStopASaveOfAnotherBox) {
  RekordPlacy kowalski = Kowalski();
  kowalski.DataZatrudnienia = "2000-03-15";
  kowalski.DataZatrudnieniaDO = "bezterminowo";
  kowalski.NumerKontaROR = "PL61 1090 1014 0000 0712 1981 28745";
  ZapiszPlace({kowalski});
  frmPlaca->Show();
  frmPlaca->Option2.Click();
  frmPlaca->txtPremia.SetText("250");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany wykonane !");
  const RekordPlacy k = Place()[0];
  EXPECT_EQ(k.Premia, 250);
  EXPECT_EQ(k.DataZatrudnienia, platform::Variant("2000-03-15"));
  EXPECT_EQ(k.DataZatrudnieniaDO, platform::Variant("bezterminowo"));
  EXPECT_EQ(k.NumerKontaROR, platform::Variant("PL61 1090 1014 0000 0712 1981 28745"));
}

// A base pay the older program stored with more decimals (3000,125) does not
// stop a save of another box, the next save either, and stays as stored, as
// it does retyped in another form of the same value; another amount of more
// decimals typed into its box is refused naming the box and nothing is
// written.
TEST_F(FrmPlacaTest, AStoredAmountOfMoreDecimalsLeftAsLoadedDoesNotStopASave) {
  RekordPlacy kowalski = Kowalski();
  kowalski.Zasadnicza = 3000.125;
  ZapiszPlace({kowalski});
  frmPlaca->Show();
  frmPlaca->Option2.Click();
  for (const char* premia : {"250", "260"}) {
    frmPlaca->txtPremia.SetText(premia);
    dialogs.Answer(answer::kOk);
    frmPlaca->cmdZapiszZmiany.Click();
    EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany wykonane !") << premia;
  }
  EXPECT_EQ(Place()[0].Zasadnicza, 3000.125);
  EXPECT_EQ(Place()[0].Premia, 260);
  frmPlaca->txtZasadnicza.SetText("3000,1250");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany wykonane !");
  EXPECT_EQ(Place()[0].Zasadnicza, 3000.125);
  const std::string zapisany = folder.ReadFile("SZKOLA\\bazy\\L01.dta");
  frmPlaca->txtZasadnicza.SetText("3000,126");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt,
            "Błędna liczba w polu ZAsadnicza (kwotę wpisz w pełnych groszach: najwyżej dwie cyfry "
            "po przecinku)");
  EXPECT_EQ(folder.ReadFile("SZKOLA\\bazy\\L01.dta"), zapisany);
}

// The greatest base pay gives an allowance the next save reads again, and the
// dates and the account number in the forms the program reads are saved.
TEST_F(FrmPlacaTest, TheGreatestBaseAndTheDatesInTheirFormsAreSavedTwice) {
  ZapiszPlace({Kowalski()});
  frmPlaca->Show();
  frmPlaca->txtZasadnicza.SetText("9 999 999 999 999,99");
  frmPlaca->txtDataZatrudnienia.SetText("15/03/2000");
  frmPlaca->txtDataZatrudnieniaDO.SetText("31.12.2030");
  frmPlaca->txtNumerKontaROR.SetText("12 3456 7890 1234 5678 9012 3456");
  frmPlaca->txtNocny.SetText("0,00");
  frmPlaca->Option1.Click();
  for (int zapis = 0; zapis < 2; ++zapis) {
    dialogs.Answer(answer::kOk);
    frmPlaca->cmdZapiszZmiany.Click();
    EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany wykonane !") << frmPlaca->txtStazowy.Text();
  }
  const RekordPlacy k = Place()[0];
  EXPECT_EQ(k.Zasadnicza, 9999999999999.99);
  EXPECT_GT(k.Stazowy, 0);
  EXPECT_EQ(k.Nocny, 0);
  EXPECT_EQ(k.DataZatrudnienia, platform::Variant("15/03/2000"));
  EXPECT_EQ(k.DataZatrudnieniaDO, platform::Variant("31.12.2030"));
  EXPECT_EQ(k.NumerKontaROR, platform::Variant("12345678901234567890123456"));
}

// An account typed with blanks, dashes and "PL" is saved as its 26 digits, and
// the box shows them; any other text is refused naming the box, and the pay
// file stays byte for byte.
TEST_F(FrmPlacaTest, AnAccountIsSavedAsIts26DigitsOrRefusedNamingTheBox) {
  ZapiszPlace({Kowalski()});
  const std::string przed = folder.ReadFile("SZKOLA\\bazy\\L01.dta");
  frmPlaca->Show();
  const struct {
    std::string tekst;
    std::string zapisane;
  } przyjete[] = {
      {"61109010140000071219812874", "61109010140000071219812874"},
      {"61 1090 1014 0000 0712 1981 2874", "61109010140000071219812874"},
      {"PL61 1090 1014 0000 0712 1981 2874", "61109010140000071219812874"},
      {" pl 61-1090-1014-0000-0712-1981-2874 ", "61109010140000071219812874"},
      {"", ""},
  };
  for (const auto& p : przyjete) {
    SCOPED_TRACE(p.tekst);
    frmPlaca->txtNumerKontaROR.SetText(p.tekst);
    dialogs.Answer(answer::kOk);
    frmPlaca->cmdZapiszZmiany.Click();
    EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany wykonane !");
    EXPECT_EQ(Place()[0].NumerKontaROR, platform::Variant(p.zapisane));
    EXPECT_EQ(frmPlaca->txtNumerKontaROR.Text(), p.zapisane);
  }
  ZapiszPlace({Kowalski()});
  const char* odrzucone[] = {
      "6110901014000007121981287",    // 25 digits
      "611090101400000712198128745",  // 27 digits
      " 1 2",
      "abc",
      "12zł50",
      "PL61 1090 1014 0000 0712 1981 287X",
      "DE61109010140000071219812874",
      "61.1090.1014.0000.0712.1981.2874",
      "PL",
  };
  const std::string trzystaCyfr(300, '1');
  std::vector<std::string> teksty(std::begin(odrzucone), std::end(odrzucone));
  teksty.push_back(trzystaCyfr);
  for (const std::string& tekst : teksty) {
    SCOPED_TRACE(tekst);
    frmPlaca->txtNumerKontaROR.SetText(tekst);
    dialogs.Answer(answer::kOk);
    frmPlaca->cmdZapiszZmiany.Click();
    EXPECT_EQ(dialogs.Shown().back().prompt,
              "Błędny numer konta w polu Nr konta ROR (numer konta to 26 cyfr: można je "
              "rozdzielić odstępami lub kreskami i poprzedzić literami PL)");
    EXPECT_EQ(folder.ReadFile("SZKOLA\\bazy\\L01.dta"), przed);
    EXPECT_EQ(frmPlaca->txtNumerKontaROR.Text(), tekst);
  }
}

// The typed hire date and working-time index are kept: saved, the window closed
// and opened again for the same employee shows them, though the card shows
// another date and working time, and the next save stores them again.
TEST_F(FrmPlacaTest, TheTypedHireDateAndIndexAreShownAgainAfterReopening) {
  RekordPlacy kowalski = Kowalski();
  kowalski.DataZatrudnienia = "";
  ZapiszPlace({kowalski});
  frmOsoba1->txtEtat.SetText("1");
  frmOsoba1->txtEtat2.SetText("2");
  frmOsoba1->txtDataZatrudnienia.SetText("01-09-1999");
  frmPlaca->Show();
  EXPECT_EQ(frmPlaca->txtDataZatrudnienia.Text(), "01-09-1999")
      << "the card's, the record has none";
  EXPECT_EQ(frmPlaca->txtWskaznikEtatu.Text(), "0,5") << "the card's, the record has none";
  frmPlaca->txtDataZatrudnienia.SetText("01/02/2008");
  frmPlaca->txtWskaznikEtatu.SetText("0,75");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany wykonane !");
  frmPlaca.Destroy();
  const std::string zapisany = folder.ReadFile("SZKOLA\\bazy\\L01.dta");

  frmPlaca->Show();
  EXPECT_EQ(frmPlaca->txtDataZatrudnienia.Text(), "01/02/2008");
  EXPECT_EQ(frmPlaca->txtWskaznikEtatu.Text(), "0,75");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();
  EXPECT_EQ(Place()[0].DataZatrudnienia, platform::Variant("01/02/2008"));
  EXPECT_EQ(Place()[0].WskaznikEtatu, platform::Variant(0.75));
  EXPECT_EQ(folder.ReadFile("SZKOLA\\bazy\\L01.dta"), zapisany);
}

TEST_F(FrmPlacaTest, ReliefDefaultIsDoubledOnceForSingleMotherOrJointSettlement) {
  ZapiszPlace({Kowalski()});
  frmPlaca->Show();
  frmPlaca->txtKwotaUlgi.Click();
  EXPECT_EQ(frmPlaca->txtKwotaUlgi.Text(), "46,33");
  frmPlaca->Option6.Click();
  frmPlaca->txtKwotaUlgi.Click();
  EXPECT_EQ(frmPlaca->txtKwotaUlgi.Text(), "92,66");
  frmPlaca->Option4.Click();
  frmPlaca->txtKwotaUlgi.Click();
  EXPECT_EQ(frmPlaca->txtKwotaUlgi.Text(), "92,66");
}

TEST_F(FrmPlacaTest, CostsDefaultByTheEmployeesOwnGroupAndCommuting) {
  RekordPlacy nauczyciel = Kowalski();
  nauczyciel.Grupa = "n";
  RekordPlacy ostatni = Nowak();  // the file's last record, of group "u"
  ZapiszPlace({nauczyciel, ostatni});
  frmPlaca->Show();
  frmPlaca->txtKosztyUzyskania.Click();
  EXPECT_EQ(frmPlaca->txtKosztyUzyskania.Text(), "111,25");
  frmPlaca->Optak.Click();
  frmPlaca->txtKosztyUzyskania.Click();
  EXPECT_EQ(frmPlaca->txtKosztyUzyskania.Text(), "139,06");
  frmPlaca.Destroy();

  ZapiszPlace({Kowalski(), Nowak()});
  frmPlaca->Show();
  frmPlaca->txtKosztyUzyskania.Click();
  EXPECT_EQ(frmPlaca->txtKosztyUzyskania.Text(), "546");  // (3000 - 270) * 20 / 100
  frmPlaca->txtKosztyUzyskania.SetFocus();
  frmPlaca->txtKosztyUzyskania.PressKey(13);
  EXPECT_EQ(frmPlaca->ActiveControl(), &frmPlaca->txtKwotaUlgi);
  EXPECT_EQ(frmPlaca->txtKosztyUzyskania.Text(), "546");
}

TEST_F(FrmPlacaTest, SaveStoresTheWindowWithSeniorityAndIndex) {
  ZapiszPlace({Nowak(), Kowalski(), Nowak()});
  frmOsoba1->txtEtat.SetText("1");
  frmOsoba1->txtEtat2.SetText("2");
  frmPlaca->Show();
  frmPlaca->txtZasadnicza.SetText("3000,00");
  frmPlaca->txtFunkcyjny.SetText("250,5");
  frmPlaca->txtWskTabeli.SetText("k2");
  frmPlaca->txtKosztyUzyskania.SetText("111,25");
  frmPlaca->txtStazowy.SetText("999");
  frmPlaca->Option6.Click();
  frmPlaca->Option7.Click();
  frmPlaca->Check2.Click();  // ticked by the load, so now off
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();

  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Zmiany wykonane !");
  EXPECT_EQ(dialogs.Shown()[0].title, "zmiany)");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kInformation);
  const auto place = Place();
  ASSERT_EQ(place.size(), 3u);
  const RekordPlacy& k = place[1];
  EXPECT_EQ(k.Zasadnicza, 3000);
  EXPECT_EQ(k.Funkcyjny, 250.5);
  EXPECT_EQ(k.Stazowy, 270);  // 9 years in the anniversary month
  EXPECT_EQ(k.WskTabeli, platform::Variant("K2"));
  EXPECT_EQ(k.KosztyUzyskania, 111.25);
  EXPECT_EQ(k.WskaznikEtatu, platform::Variant(0.5));
  EXPECT_EQ(k.SamotnaMatka, platform::Variant("1"));
  EXPECT_EQ(k.RORZGodzinNadliczbowych, platform::Variant(""));
  EXPECT_EQ(k.RORZListDodatkowych, platform::Variant(""));
  EXPECT_EQ(k.Emerytalna, 0);
  EXPECT_EQ(k.Rentowa, 1);
  EXPECT_EQ(k.Koniec, "<koniec>");
  EXPECT_EQ(k.NumerKolejny, 2);
  EXPECT_EQ(place[2].NumerKolejny, 3);
  EXPECT_EQ(place[2].Zasadnicza, 2800);
  EXPECT_EQ(frmPlaca->txtStazowy.Text(), " 270");
  EXPECT_EQ(frmPlaca->txtWskaznikEtatu.Text(), "0.5");
  EXPECT_EQ(frmPlaca->txtZasadnicza.Text(), "3000.00");
}

TEST_F(FrmPlacaTest, WithoutSeniorityTheTypedAllowanceIsStored) {
  ZapiszPlace({Kowalski()});
  frmPlaca->Show();
  frmPlaca->Option2.Click();
  frmPlaca->txtStazowy.SetText("123,45");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();
  EXPECT_EQ(Place()[0].Stazowy, 123.45);
  EXPECT_EQ(Place()[0].BezDodatkuStazowego, platform::Variant("1"));
}

TEST_F(FrmPlacaTest, BothCopiesOfAKeyHeldTwiceAreSaved) {
  ZapiszPlace({Kowalski(), Kowalski()});
  frmPlaca->Show();
  frmPlaca->txtNocny.SetText("80");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();
  EXPECT_EQ(Place()[0].Nocny, 80);
  EXPECT_EQ(Place()[1].Nocny, 80);
}

TEST_F(FrmPlacaTest, SaveWithoutTheEmployeesRecordLeavesTheFile) {
  ZapiszPlace({Nowak()});
  frmPlaca->Show();
  const std::string przed = folder.ReadFile("SZKOLA\\bazy\\L01.dta");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt,
            "Brak danych płacowych dla tej osoby - zmiany nie zostały zapisane ! Użyj "
            "przycisku Wpisz Dane.");
  EXPECT_EQ(dialogs.Shown()[0].title, "Brak danych placowych dla tego nazwiska!");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kExclamation);
  EXPECT_EQ(folder.ReadFile("SZKOLA\\bazy\\L01.dta"), przed);
}

TEST_F(FrmPlacaTest, PayFileEndingInsideARecordGivesBothMessages) {
  ZapiszPlace({Kowalski()});
  const std::string calosc = folder.ReadFile("SZKOLA\\bazy\\L01.dta");
  folder.WriteFile("SZKOLA\\bazy\\L01.dta", calosc.substr(0, calosc.size() / 2));
  TrybNowejOsoby = "N";
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  frmPlaca->Show();
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, " Błąd nr 62 w linii 4");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kOkOnly);
  EXPECT_EQ(dialogs.Shown()[1].prompt,
            " Błąd nr 62 w linii 4 wpisano nieprawiłowe dane - literka zamiast cyfry !");
  EXPECT_EQ(dialogs.Shown()[1].title, " Usuń dane i wprowadz poprawnie");
  EXPECT_EQ(dialogs.Shown()[1].style, mb::kCritical);
  EXPECT_EQ(TrybNowejOsoby, "");
}

TEST_F(FrmPlacaTest, SaveFailureIsReportedAndTheFileStays) {
  ZapiszPlace({Kowalski()});
  frmPlaca->Show();
  frmPlaca->txtNocny.SetText("80");
  std::filesystem::remove(folder.Path() / "SZKOLA" / "bazy" / "L01.dta");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Błąd Nr 53 w lini 1");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kExclamation);
}

// A foreign employee keyed by a passport of 12 characters: the window loads
// and saves her record by the whole number, and the record of another
// foreigner whose passport is its first 11 characters keeps every byte.
TEST_F(FrmPlacaTest, APassportOfTwelveCharactersLoadsAndSavesByTheWholeNumber) {
  const auto cudzoziemiec = [](const char* nazwisko, const char* paszport, double zasadnicza,
                               int numer) {
    RekordPlacy r = NowyRekordPlacy();
    r.Nazwisko = nazwisko;
    r.Imie = "OKSANA";
    r.Obywatelstwo = "UKRAIŃSKIE";
    r.Paszport = paszport;
    r.Grupa = "a";
    r.Zasadnicza = zasadnicza;
    r.NumerKolejny = numer;
    r.Koniec = "<koniec>";
    return r;
  };
  RekordPlacy kowalski = Kowalski();
  kowalski.NumerKolejny = 1;
  kowalski.Koniec = "<koniec>";
  const RekordPlacy inna = cudzoziemiec("BONDAR", "FX123456789", 3900, 2);
  ZapiszPlace({kowalski, inna, cudzoziemiec("SZEWCZENKO", "FX1234567890", 4806, 3)});
  frmOsoba1->txtObywatelstwo.SetText("UKRAIŃSKIE");
  frmOsoba1->txtPesel.SetText("");
  frmOsoba1->txtPaszport.SetText("FX1234567890");
  NazwiskoWybranejOsoby = "SZEWCZENKO";
  ImieWybranejOsoby = "OKSANA";
  IdWybranejOsoby = "FX1234567890";

  frmPlaca->Show();
  EXPECT_EQ(frmPlaca->Caption(), "Płaca SZEWCZENKO OKSANA");
  EXPECT_EQ(frmPlaca->txtZasadnicza.Text(), "4806");
  frmPlaca->txtZasadnicza.SetSelStart(0);
  frmPlaca->txtZasadnicza.SetSelLength(4);
  frmPlaca->txtZasadnicza.Type("5100");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();

  EXPECT_EQ(dialogs.Prompts(), std::vector<std::string>{"Zmiany wykonane !"});
  const std::vector<RekordPlacy> place = Place();
  ASSERT_EQ(place.size(), 3u);
  EXPECT_EQ(place[2].Paszport, "FX1234567890");
  EXPECT_EQ(place[2].Zasadnicza, 5100);
  const std::string zapisany = folder.ReadFile("SZKOLA\\bazy\\L01.dta");
  ZapiszPlace({kowalski, inna, place[2]});
  EXPECT_EQ(zapisany, folder.ReadFile("SZKOLA\\bazy\\L01.dta")) << "the other records as they were";
}

}  // namespace
}  // namespace placa_test

namespace placa_test {

// The year's pay typed, the list having stored no month: the earlier pay is
// stored as typed; "Brutto Od 01,01", which shows the year's pay (the earlier
// pay kept, or on a record written before it was kept field 130), typed over
// is the user's year's pay, which field 130 and the earlier pay take (the
// earlier pay typed too stands as typed), and the window says what it changes.
// Either change of an employee whom a card of the year holds is recorded for
// the list's year, which every card's fingerprint takes; the fingerprints stay.
TEST_F(FrmPlacaTest, TheYearsPayTypedIsKeptApartAndAFieldTypedOverIsSaidWhatItChanges) {
  const struct {
    const char* opis;
    const char* sprzedListy;         // the record's earlier pay; nullptr: none kept
    const char* wpisanaSprzedListy;  // typed into its box; nullptr: left
    const char* wpisanePole130;      // typed into "Brutto Od 01,01"; nullptr: left
    double pole130;
    std::optional<double> zapisanaSprzedListy;
    const char* komunikat;  // nullptr: only "Zmiany wykonane !"
  } przypadki[] = {
      {"the field typed over, earlier pay kept", "6000", nullptr, "25000", 25000, 25000,
       "Brutto Od 01,01 zmienione z 6000 na 25000. Płaca sprzed listy od 01,01 zmienia się z "
       "6000 na 25000; płaca roku przed miesiącem listy to ta płaca i to, co zapisały miesiące "
       "listy."},
      {"the field typed over, no earlier pay kept", nullptr, nullptr, "25000", 25000, 25000,
       "Brutto Od 01,01 zmienione z 20000 na 25000. Płaca sprzed listy od 01,01 zmienia się z "
       "20000 na 25000; płaca roku przed miesiącem listy to ta płaca i to, co zapisały miesiące "
       "listy."},
      {"the earlier pay typed", nullptr, "7000", nullptr, 20000, 7000, nullptr},
      {"both typed", "6000", "7000", "25000", 25000, 7000,
       "Brutto Od 01,01 zmienione z 6000 na 25000. Płaca roku przed miesiącem listy to "
       "wpisana płaca sprzed listy od 01,01 i to, co zapisały miesiące listy."},
  };
  const std::filesystem::path odcisk = folder.Path() / "SZKOLA" / "karta" / "L011002.rok";
  const std::filesystem::path sprzedListy = folder.Path() / "SZKOLA" / "karta" / "L0110.spl";
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::filesystem::remove(sprzedListy);
    RekordPlacy kowalski = Kowalski();
    kowalski.BruttoOd01 = 20000.0;
    if (p.sprzedListy)
      kowalski.PlacaSprzedListy = platform::Val(p.sprzedListy);
    ZapiszPlace({kowalski});
    folder.WriteFile("SZKOLA\\karta\\L011002.rok", "1 2 3");
    testkit::ZapiszKarty(SciezkaPlikuKart("L01", "1002"),
                         {testkit::Karta("KOWALSKI", "Jan", kPesel, "28-02-2010")});
    const std::size_t przed = dialogs.Shown().size();
    frmPlaca->Show();
    EXPECT_EQ(frmPlaca->txtPlacaSprzedListy.Text(), p.sprzedListy ? p.sprzedListy : "");
    if (p.wpisanaSprzedListy)
      frmPlaca->txtPlacaSprzedListy.SetText(p.wpisanaSprzedListy);
    if (p.wpisanePole130)
      frmPlaca->txtBruttoOd01.SetText(p.wpisanePole130);
    dialogs.Answer(answer::kOk);
    if (p.komunikat)
      dialogs.Answer(answer::kOk);
    frmPlaca->cmdZapiszZmiany.Click();

    ASSERT_EQ(dialogs.Shown().size() - przed, p.komunikat ? 2u : 1u);
    EXPECT_EQ(dialogs.Shown()[przed].prompt, "Zmiany wykonane !");
    if (p.komunikat) {
      EXPECT_EQ(dialogs.Shown()[przed + 1].prompt, p.komunikat);
    }
    const RekordPlacy zapisany = Place().at(0);
    EXPECT_EQ(LiczbaPola(zapisany.BruttoOd01), p.pole130);
    EXPECT_EQ(LiczbaPolaZapisanego(zapisany.PlacaSprzedListy), p.zapisanaSprzedListy);
    EXPECT_TRUE(std::filesystem::exists(odcisk));
    EXPECT_NE(folder.ReadFile("SZKOLA\\karta\\L0110.spl").find(kPesel), std::string::npos);
    frmPlaca.Destroy();
  }
}

// A save that changes nothing of the year's pay leaves the cards carrying it.
TEST_F(FrmPlacaTest, ASaveOfAnotherBoxLeavesTheYearCarried) {
  RekordPlacy kowalski = Kowalski();
  kowalski.BruttoOd01 = 20000.0;
  ZapiszPlace({kowalski});
  const std::filesystem::path odcisk = folder.Path() / "SZKOLA" / "karta" / "L011002.rok";
  folder.WriteFile("SZKOLA\\karta\\L011002.rok", "1 2 3");
  frmPlaca->Show();
  frmPlaca->txtFunkcyjny.SetText("100");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();

  EXPECT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(odcisk));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "SZKOLA" / "karta" / "L0110.spl"));
  EXPECT_EQ(LiczbaPolaZapisanego(Place().at(0).PlacaSprzedListy), std::nullopt);
}

// The year's pay retyped in another form of the same value is no change: the
// save records no change of the earlier pay, and the cards of the year stay
// as they were.
TEST_F(FrmPlacaTest, TheYearsPayRetypedAsTheSameValueIsNoChange) {
  const struct {
    const char* opis;
    platform::TextBox FrmPlaca::*pole;
    const char* wpisany;
  } przypadki[] = {
      {"the earlier pay 0 as 0,00", &FrmPlaca::txtPlacaSprzedListy, "0,00"},
      {"the earlier pay 0 as 0.0", &FrmPlaca::txtPlacaSprzedListy, "0.0"},
      {"Brutto Od 01,01 0 as 0,00", &FrmPlaca::txtBruttoOd01, "0,00"},
  };
  const std::filesystem::path sprzedListy = folder.Path() / "SZKOLA" / "karta" / "L0110.spl";
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    RekordPlacy kowalski = Kowalski();
    kowalski.BruttoOd01 = 20000.0;
    kowalski.PlacaSprzedListy = 0.0;
    ZapiszPlace({kowalski});
    testkit::ZapiszKarty(SciezkaPlikuKart("L01", "1002"),
                         {testkit::Karta("KOWALSKI", "Jan", kPesel, "28-02-2010")});
    const std::size_t przed = dialogs.Shown().size();
    frmPlaca->Show();
    ((*frmPlaca).*p.pole).SetText(p.wpisany);
    dialogs.Answer(answer::kOk);
    frmPlaca->cmdZapiszZmiany.Click();

    ASSERT_EQ(dialogs.Shown().size() - przed, 1u) << dialogs.Shown().back().prompt;
    EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany wykonane !");
    EXPECT_FALSE(std::filesystem::exists(sprzedListy));
    EXPECT_EQ(LiczbaPola(Place().at(0).BruttoOd01), 20000);
    frmPlaca.Destroy();
  }
}

// The record of a change of the earlier pay is written with the change,
// before success is said: when it cannot be written, the pay file keeps the
// earlier pay, the failure is told and success is not.
TEST_F(FrmPlacaTest, AChangeOfTheEarlierPayWhoseRecordCannotBeWrittenIsNotSaved) {
  RekordPlacy kowalski = Kowalski();
  kowalski.BruttoOd01 = 20000.0;
  kowalski.PlacaSprzedListy = 6000.0;
  ZapiszPlace({kowalski});
  testkit::ZapiszKarty(SciezkaPlikuKart("L01", "1002"),
                       {testkit::Karta("KOWALSKI", "Jan", kPesel, "28-02-2010")});
  // A folder where the record's file belongs: nothing can be appended to it.
  std::filesystem::create_directories(folder.Path() / "SZKOLA" / "karta" / "L0110.spl");
  const std::string zapisany = folder.ReadFile("SZKOLA\\bazy\\L01.dta");
  frmPlaca->Show();
  frmPlaca->txtPlacaSprzedListy.SetText("7000");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();

  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_NE(dialogs.Shown()[0].prompt.find("Błąd Nr "), std::string::npos)
      << dialogs.Shown()[0].prompt;
  EXPECT_EQ(folder.ReadFile("SZKOLA\\bazy\\L01.dta"), zapisany);
  EXPECT_EQ(LiczbaPolaZapisanego(Place().at(0).PlacaSprzedListy), 6000);
}

}  // namespace placa_test
