// The legs grid of the trip register: a leg added and the way back prepared, a
// leg taken back by a click and written back, the diets total after each
// change, a leg deleted from a loaded trip's file with the trip's totals, its
// list row and the month's total recomputed, or from the grid only, and the
// leg's dates refused when they are no days of the calendar.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "business_trips/frm_delegacje.h"
#include "business_trips/frm_delegacje_fixture.h"
#include "testkit/wpisane_liczby.h"

namespace {

using namespace trelvin;
using namespace delegacje_test;

// Trip 1 of March 2007 of KOWALSKI JAN with three legs of 164, 135 and 22 PLN,
// lump sum 10, accommodation 5 and advance 20; the third leg's rate is 0.
const char kTrzyOdcinki[] =
    "\"1\",\"KOWALSKI\",\"JAN\",\"85010112345\",10,321,5,0,20,316,,\"\",\"\",\"\",\"\",\"BUS\"\r\n"
    "1,\"Kalisz\",\"05-03-2007\",\"08,00\",\"Berlin\",\"05-03-2007\",\"20,00\",\"12,00\","
    "\"Niemcy\",\"EUR\",\"41\",\"1\",\"41\",\"4,0000\",164\r\n"
    "2,\"Berlin\",\"06-03-2007\",\"08,00\",\"Praga\",\"06-03-2007\",\"20,00\",\"12,00\","
    "\"Czechy\",\"CZK\",\"900\",\"1\",\"900\",\"0,1500\",135\r\n"
    "3,\"Praga\",\"07-03-2007\",\"08,00\",\"Kalisz\",\"07-03-2007\",\"20,00\",\"12,00\","
    "\"Polska\",\"PLN\",\"22\",\"1\",\"22\",0,22\r\n";

class FrmDelegacjePozycjeTest : public DelegacjeTest {
 protected:
  void WpiszOdcinekPozycji(const std::string& skad, const std::string& dokad,
                           const std::string& godzP) {
    frmDelegacje->txtMiejscowoscW.SetText(skad);
    frmDelegacje->txtDataW.SetText("15-03-2007");
    frmDelegacje->txtGodzinaW.SetText("08,00");
    frmDelegacje->txtMiejscowoscP.SetText(dokad);
    frmDelegacje->txtDataP.SetText("15-03-2007");
    frmDelegacje->txtGodzinaP.SetText(godzP);
  }

  // The trip above listed and loaded for editing.
  void WczytajTrzyOdcinki() {
    ZapiszLicznik("07", {{3, 1, 1, "m"}});
    folder_.WriteFile("ORVETA\\delegacje\\De000010703.det", kTrzyOdcinki);
    frmDelegacje.Show();
    frmDelegacje->MSFlexGrid2.ClickCell(1, 1);
    frmDelegacje->CmdEdytujDelegacje.Click();
  }

  std::vector<std::string> Wiersze() const { return WierszeSiatki(frmDelegacje->MSFlexGrid3); }
};

TEST_F(FrmDelegacjePozycjeTest, AnAddedLegPreparesTheWayBackAndAnUncomputedOneKeepsZeros) {
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  WpiszOdcinekPozycji("Kalisz", "Poznań", "20,00");
  frmDelegacje->cmbStawka.SetText("41,50");
  frmDelegacje->cmdPrzelicz.Click();
  frmDelegacje->cmdDodajPozycje.Click();

  EXPECT_EQ(Wiersze(), std::vector<std::string>{"1|Kalisz|15-03-2007|08,00|Poznań|15-03-2007|"
                                                "20,00|12,00|Polska|PLN|41,50|41,5|1,0000|41,5|1"});
  EXPECT_EQ(frmDelegacje->txtMiejscowoscW.Text(), "Poznań");
  EXPECT_EQ(frmDelegacje->txtMiejscowoscP.Text(), "Kalisz");
  EXPECT_EQ(frmDelegacje->txtDataW.Text(), "15-03-2007");
  for (const platform::TextBox* pole :
       {&frmDelegacje->txtGodzinaW, &frmDelegacje->txtDataP, &frmDelegacje->txtGodzinaP})
    EXPECT_EQ(pole->Text(), "");
  EXPECT_EQ(frmDelegacje->lbWartoscPLN.Caption(), "0");
  EXPECT_EQ(frmDelegacje->lbKurs.Caption(), "0");
  EXPECT_EQ(frmDelegacje->txtWskaznikDiety.Text(), "0");
  EXPECT_EQ(frmDelegacje->txtDiety.Text(), "41,5");
  EXPECT_EQ(frmDelegacje->cmbStawka.Text(), "41,50");

  frmDelegacje->txtDataP.SetText("16-03-2007");
  frmDelegacje->txtGodzinaW.SetText("10,00");
  frmDelegacje->txtGodzinaP.SetText("12,00");
  frmDelegacje->cmdDodajPozycje.Click();
  EXPECT_EQ(Wiersze().at(1),
            "2|Poznań|15-03-2007|10,00|Kalisz|16-03-2007|12,00|0|Polska|PLN|41,50|0|0|0|0");
  EXPECT_EQ(frmDelegacje->txtDiety.Text(), "41,5");
}

// The leg's number boxes tried with the same values when a leg is added: the
// allowance rate is an amount held to the grosz, the exchange rate and the
// number of allowances any number from 0. A refusal names the box and adds no
// leg; a value taken goes into the new leg's row as typed.
TEST_F(FrmDelegacjePozycjeTest, EveryNumberBoxOfALegRefusesWhatItsKindCannotMean) {
  struct Pole {
    platform::TextBox* pole;
    platform::ComboBox* lista;  // the allowance rate is a list one may type into
    testkit::PoleProbne probne;
    int kolumna;  // the leg's cell that holds the box's text; -1 for none
  };
  frmDelegacje.Show();
  const Pole pola[] = {
      {nullptr, &frmDelegacje->cmbStawka, {"Stawka diety", testkit::RodzajPola::kKwota}, 10},
      {&frmDelegacje->txtKursWaluty, nullptr, {"Kurs waluty", testkit::RodzajPola::kNieujemna}, -1},
      {&frmDelegacje->txtWskaznikDiety,
       nullptr,
       {"Ilość diet", testkit::RodzajPola::kNieujemna},
       14}};
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  for (const Pole& p : pola) {
    for (const std::string& wartosc : testkit::WartosciProbne()) {
      SCOPED_TRACE(p.probne.nazwa + " " + wartosc);
      WpiszOdcinekPozycji("Kalisz", "Poznań", "20,00");
      frmDelegacje->cmbStawka.SetText("41,50");
      frmDelegacje->txtKursWaluty.SetText("1,0000");
      frmDelegacje->txtWskaznikDiety.SetText("1");
      if (p.pole != nullptr)
        p.pole->SetText(wartosc);
      else
        p.lista->SetText(wartosc);
      const std::size_t pokazane = dialogi_.Shown().size();
      const std::vector<std::string> przed = Wiersze();
      const std::optional<std::string> odmowa = testkit::OdmowaWartosci(p.probne, wartosc);
      if (odmowa)
        dialogi_.Answer(answer::kOk);
      frmDelegacje->cmdDodajPozycje.Click();
      if (odmowa) {
        ASSERT_EQ(dialogi_.Shown().size(), pokazane + 1) << "the value was not refused";
        EXPECT_EQ(dialogi_.Shown().back().prompt, *odmowa);
        EXPECT_EQ(Wiersze(), przed);
        continue;
      }
      ASSERT_EQ(Wiersze().size(), przed.size() + 1);
      if (p.kolumna >= 0) {
        EXPECT_EQ(
            frmDelegacje->MSFlexGrid3.TextMatrix(frmDelegacje->MSFlexGrid3.Rows() - 1, p.kolumna),
            wartosc);
      }
    }
  }
}

TEST_F(FrmDelegacjePozycjeTest, AddingNeedsAnEmployeeAndEveryBox) {
  frmDelegacje.Show();
  WpiszOdcinekPozycji("Kalisz", "Poznań", "20,00");
  dialogi_.Answer(answer::kOk).Answer(answer::kNo).Answer(answer::kOk);
  frmDelegacje->cmdDodajPozycje.Click();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  WpiszOdcinekPozycji("Kalisz", "", "20,00");
  frmDelegacje->cmdDodajPozycje.Click();
  EXPECT_EQ(Dialogi(),
            "Wybiez pracownika delegowanego|Brak wpisanej wskazanego pracownika !|16\n"
            "Okno „Delegacje” ma niezapisane zmiany. Zapisać je?|Niezapisane zmiany|36\n"
            "Wpisz wszystkie dane do dodatkowej pozycji |Brak zasadniczych danych !|16\n");
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.Rows(), 1);
}

// Legs of 100 and 50 PLN, lump sum 20 and advance 30: the totals after each
// addition, saved in the header.
TEST_F(FrmDelegacjePozycjeTest, TheDietsTotalSumsEveryLegAndIsSaved) {
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  frmDelegacje->txtRyczalt.SetText("20");
  frmDelegacje->txtZaliczka.SetText("30");
  for (const char* stawka : {"100", "50"}) {
    WpiszOdcinekPozycji("Kalisz", "Poznań", "20,00");
    frmDelegacje->cmbStawka.SetText(stawka);
    frmDelegacje->cmdPrzelicz.Click();
    frmDelegacje->cmdDodajPozycje.Click();
  }
  EXPECT_EQ(frmDelegacje->txtDiety.Text(), "150");
  EXPECT_EQ(frmDelegacje->lbRazemNaleznosc.Caption(), "170");
  EXPECT_EQ(frmDelegacje->txtDoWyplaty.Text(), "140");
  frmDelegacje->cmdZapiszDelegacje.Click();
  EXPECT_EQ(Plik("De000010703.det").substr(0, 60),
            "\"1\",\"KOWALSKI\",\"JAN\",\"85010112345\",20,150,0,0,30,140,,\"\",\"\",");
}

TEST_F(FrmDelegacjePozycjeTest, OnlyADepartureDateCellTakesALegBackForEditing) {
  WczytajTrzyOdcinki();
  for (const auto& komorka : {std::pair{0, 2}, std::pair{3, 1}, std::pair{3, 3}}) {
    frmDelegacje->MSFlexGrid3.ClickCell(komorka.first, komorka.second);
    EXPECT_EQ(frmDelegacje->KolumnaPozycji, komorka.second);
  }
  EXPECT_EQ(frmDelegacje->WierszPozycji, 0);
  EXPECT_EQ(frmDelegacje->txtMiejscowoscW.Text(), "");

  frmDelegacje->MSFlexGrid3.ClickCell(3, 2);
  EXPECT_EQ(frmDelegacje->WierszPozycji, 3);
  EXPECT_FALSE(frmDelegacje->cmdDodajPozycje.Enabled());
  EXPECT_TRUE(frmDelegacje->cmdZapiszPozycje.Enabled());
  EXPECT_EQ(frmDelegacje->txtMiejscowoscW.Text(), "Praga");
  EXPECT_EQ(frmDelegacje->txtGodzinaP.Text(), "20,00");
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(0, 12), "Kurs Wal");
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(0, 14), "WskDelegacji");
}

// A recomputation during the edit puts the leg's PLN amount into its row, at
// the leg's own country and currency taken back with it; the written-back row
// keeps its number and the trip stays loaded.
TEST_F(FrmDelegacjePozycjeTest, AnEditedLegIsRecomputedAndWrittenBack) {
  WczytajTrzyOdcinki();
  frmDelegacje->MSFlexGrid3.ClickCell(2, 2);
  frmDelegacje->txtGodzinaP.SetText("16,00");
  frmDelegacje->cmbStawka.SetText("41,50");
  frmDelegacje->txtKursWaluty.SetText("2");
  frmDelegacje->cmdPrzelicz.Click();
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(2, 13), "41,5");
  EXPECT_EQ(frmDelegacje->txtDiety.Text(), "227,5");

  frmDelegacje->cmdZapiszPozycje.Click();
  EXPECT_EQ(Wiersze().at(1),
            "2|Berlin|06-03-2007|08,00|Praga|06-03-2007|16,00|08,00|Czechy|"
            "CZK|41,50|20,75|2,0000|41,5|0,5");
  EXPECT_EQ(frmDelegacje->WierszPozycji, 0);
  EXPECT_TRUE(frmDelegacje->cmdDodajPozycje.Enabled());
  EXPECT_FALSE(frmDelegacje->cmdZapiszPozycje.Enabled());
  EXPECT_EQ(frmDelegacje->txtMiejscowoscW.Text(), "");
  EXPECT_EQ(frmDelegacje->lbWartoscPLN.Caption(), "0");
  EXPECT_EQ(frmDelegacje->TrybEdycjiDelegacji, 1);
  EXPECT_EQ(frmDelegacje->lbRazemNaleznosc.Caption(), "242,5");

  WpiszOdcinekPozycji("Kalisz", "Poznań", "20,00");
  frmDelegacje->cmdPrzelicz.Click();
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(2, 13), "41,5");
}

// Typing in the leg's boxes is replaced by a clicked leg only after a question
// whose default keeps it: a new leg typed and computed, or a leg taken for
// editing whose arrival was retyped. Boxes as the program filled them, or
// holding the clicked leg itself, take the leg without a word.
TEST_F(FrmDelegacjePozycjeTest, AClickedLegReplacesTypingOnlyWhenTheUserSaysSo) {
  const struct {
    const char* nazwa;
    int wziety;  // the leg taken for editing before the typing, 0 for none
    bool pisz;   // a new leg typed (none taken) or the taken leg's arrival retyped
    int odpowiedz;
    int wierszPo;
    const char* przyjazdPo;  // the arrival place in the boxes after the click
    const char* godzinaPo;   // the arrival hour in the boxes after the click
  } przypadki[] = {
      {"nothing typed", 0, false, 0, 1, "Berlin", "20,00"},
      {"a new leg typed, kept", 0, true, answer::kNo, 0, "Poznań", "18,00"},
      {"a new leg typed, replaced", 0, true, answer::kYes, 1, "Berlin", "20,00"},
      {"leg 2 retyped, kept", 2, true, answer::kNo, 2, "Praga", "18,00"},
      {"leg 1 taken again unchanged", 1, false, 0, 1, "Berlin", "20,00"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    frmDelegacje.Destroy();
    const std::size_t pokazane = dialogi_.Shown().size();
    WczytajTrzyOdcinki();
    if (p.wziety > 0)
      frmDelegacje->MSFlexGrid3.ClickCell(p.wziety, 2);
    if (p.pisz && p.wziety == 0) {
      WpiszOdcinekPozycji("Kalisz", "Poznań", "18,00");
      frmDelegacje->cmdPrzelicz.Click();
    } else if (p.pisz) {
      frmDelegacje->txtGodzinaP.SetText("18,00");
    }
    if (p.odpowiedz != 0)
      dialogi_.Answer(p.odpowiedz);
    frmDelegacje->MSFlexGrid3.ClickCell(1, 2);

    EXPECT_EQ(dialogi_.Shown().size() - pokazane, p.odpowiedz != 0 ? 1u : 0u);
    EXPECT_EQ(frmDelegacje->WierszPozycji, p.wierszPo);
    EXPECT_EQ(frmDelegacje->txtMiejscowoscP.Text(), p.przyjazdPo);
    EXPECT_EQ(frmDelegacje->txtGodzinaP.Text(), p.godzinaPo);
  }
  // Typing kept is written back into its own leg.
  frmDelegacje.Destroy();
  WczytajTrzyOdcinki();
  frmDelegacje->MSFlexGrid3.ClickCell(2, 2);
  frmDelegacje->txtGodzinaP.SetText("18,00");
  dialogi_.Answer(answer::kNo);
  frmDelegacje->MSFlexGrid3.ClickCell(3, 2);
  frmDelegacje->cmdZapiszPozycje.Click();
  const testkit::ShownDialog& pytanie = dialogi_.Shown().back();
  EXPECT_EQ(pytanie.prompt + "|" + pytanie.title + "|" + std::to_string(pytanie.style) + "\n",
            "W polach pozycji jest wpis (Berlin 06-03-2007 - Praga 06-03-2007) nie zapisany w "
            "delegacji.\nCzy zastąpić go pozycją nr 3?\nTak - wczytaj pozycję nr 3 do pól, wpis "
            "zostanie utracony; Nie - zostaw wpis w polach (dodaj go lub zapisz pozycję).|Wpis "
            "pozycji nie zapisany|292\n");
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(2, 6), "18,00");
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(3, 6), "20,00");
}

// A leg deleted while it or another leg was in the boxes leaves them empty: the
// trip's save offers no leg to add back and stores the trip without the deleted
// leg, the other leg as retyped.
TEST_F(FrmDelegacjePozycjeTest, ADeletedLegLeavesTheBoxesEmptyAndIsNotOfferedBack) {
  const struct {
    int wziety;
    int usuniety;
    const char* usunietyOdcinek;
  } przypadki[] = {{2, 2, "Praga\",\"06-03-2007"}, {1, 3, "Kalisz\",\"07-03-2007"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.usuniety);
    frmDelegacje.Destroy();
    const std::size_t pokazane = dialogi_.Shown().size();
    WczytajTrzyOdcinki();
    frmDelegacje->MSFlexGrid3.ClickCell(p.wziety, 2);
    frmDelegacje->txtGodzinaP.SetText("18,00");
    frmDelegacje->MSFlexGrid3.ClickCell(p.usuniety, 1);
    dialogi_.Answer(answer::kYes);
    frmDelegacje->CmdUsunPozycje.Click();
    for (const platform::TextBox* pole :
         {&frmDelegacje->txtMiejscowoscW, &frmDelegacje->txtDataW, &frmDelegacje->txtGodzinaW,
          &frmDelegacje->txtMiejscowoscP, &frmDelegacje->txtDataP, &frmDelegacje->txtGodzinaP})
      EXPECT_EQ(pole->Text(), "");

    frmDelegacje->cmdZapiszDelegacje.Click();
    EXPECT_EQ(dialogi_.Shown().size() - pokazane, 1u) << Dialogi();
    const Delegacja zapisana = CzytajDelegacje(SciezkaDelegacji(1, *OkresZDaty("15-03-2007")));
    ASSERT_EQ(zapisana.pozycje.size(), 2u);
    EXPECT_EQ(Plik("De000010703.det").find(p.usunietyOdcinek), std::string::npos);
    if (p.wziety != p.usuniety) {
      EXPECT_EQ(zapisana.pozycje[0].GodzinaPrzyjazdu, "18,00");
    }
  }
}

TEST_F(FrmDelegacjePozycjeTest, DeletingAMiddleLegRewritesTheLoadedTripsFile) {
  WczytajTrzyOdcinki();
  frmDelegacje->MSFlexGrid3.ClickCell(2, 1);
  dialogi_.Answer(answer::kYes);
  frmDelegacje->CmdUsunPozycje.Click();

  EXPECT_EQ(Dialogi(), "Czy chcesz usunąć pozycje nr. 2|Usuwanie pozycji! 000010703.det|68\n");
  const std::string plik = Plik("De000010703.det");
  EXPECT_EQ(plik.find("Praga\",\"06-03-2007"), std::string::npos);
  // The leg kept is written as a save writes it: its rate of 0 as the 1 the
  // grid shows.
  EXPECT_EQ(plik.substr(plik.find("3,\"Praga\"")),
            "3,\"Praga\",\"07-03-2007\",\"08,00\",\"Kalisz\",\"07-03-2007\",\"20,00\",\"12,00\","
            "\"Polska\",\"PLN\",\"22\",\"1\",\"22\",\"1\",22\r\n");
  std::vector<std::string> wiersze = Wiersze();
  ASSERT_EQ(wiersze.size(), 2u);
  EXPECT_EQ(wiersze[0].substr(0, 9), "1|Kalisz|");
  EXPECT_EQ(wiersze[1],
            "3|Praga|07-03-2007|08,00|Kalisz|07-03-2007|20,00|12,00|Polska|PLN|22|"
            "22|1|22|1");
  EXPECT_EQ(frmDelegacje->txtDiety.Text(), "186");
  EXPECT_EQ(frmDelegacje->lbRazemNaleznosc.Caption(), "201");
  EXPECT_EQ(frmDelegacje->txtDoWyplaty.Text(), "181");
  EXPECT_EQ(
      plik.substr(0, plik.find("\r\n")),
      "\"1\",\"KOWALSKI\",\"JAN\",\"85010112345\",10,186,5,0,20,181,,\"\",\"\",\"\",\"\",\"BUS\"");
  EXPECT_EQ(frmDelegacje->cmbKraj.Text(), "Polska");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "1");
}

// Trip 2 of the month, NOWAK EWA's, is paid 100; the month's total follows the
// trip whose leg was deleted, and so does the summary printed from the list.
TEST_F(FrmDelegacjePozycjeTest, ADeletedLegIsNoLongerPaidByTheTripTheListOrTheMonth) {
  ZapiszDelegacjeOsoby(2, "15-03-2007", "NOWAK", "EWA", 100, 0, {});
  ZapiszLicznik("07", {{3, 1, 2, "m"}});
  folder_.WriteFile("ORVETA\\delegacje\\De000010703.det", kTrzyOdcinki);
  frmDelegacje.Show();
  ASSERT_EQ(frmDelegacje->MSFlexGrid2.TextMatrix(1, 4), "336");
  EXPECT_EQ(frmDelegacje->lbRazemMiesieczne.Caption(), "486");
  frmDelegacje->MSFlexGrid2.ClickCell(1, 1);
  frmDelegacje->CmdEdytujDelegacje.Click();
  frmDelegacje->MSFlexGrid3.ClickCell(1, 1);
  dialogi_.Answer(answer::kYes);
  frmDelegacje->CmdUsunPozycje.Click();

  const std::string plik = Plik("De000010703.det");
  EXPECT_EQ(
      plik.substr(0, plik.find("\r\n")),
      "\"1\",\"KOWALSKI\",\"JAN\",\"85010112345\",10,157,5,0,20,152,,\"\",\"\",\"\",\"\",\"BUS\"");
  EXPECT_EQ(WierszeSiatki(frmDelegacje->MSFlexGrid2),
            (std::vector<std::string>{"1|KOWALSKI|07-03-2007|Kalisz|172", "2|NOWAK|||150"}));
  EXPECT_EQ(frmDelegacje->lbRazemMiesieczne.Caption(), "322");
  EXPECT_EQ(frmDelegacje->txtDiety.Text(), "157");
  EXPECT_EQ(frmDelegacje->lbRazemNaleznosc.Caption(), "172");
  EXPECT_EQ(frmDelegacje->txtDoWyplaty.Text(), "152");

  frmDelegacje->CmdOdswierz.Click();
  EXPECT_EQ(frmDelegacje->MSFlexGrid2.TextMatrix(1, 4), "172");
  EXPECT_EQ(frmDelegacje->lbRazemMiesieczne.Caption(), "322");
}

TEST_F(FrmDelegacjePozycjeTest, DeletingTheLastLegShowsItsCountryAndARateOfZeroAsOne) {
  WczytajTrzyOdcinki();
  frmDelegacje->MSFlexGrid3.ClickCell(3, 1);
  dialogi_.Answer(answer::kYes);
  frmDelegacje->CmdUsunPozycje.Click();
  EXPECT_EQ(Wiersze().size(), 2u);
  EXPECT_EQ(frmDelegacje->cmbKraj.Text(), "Polska");
  EXPECT_EQ(frmDelegacje->cmbWaluta.Text(), "PLN");
  EXPECT_EQ(frmDelegacje->cmbStawka.Text(), "22");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "1");
  EXPECT_EQ(frmDelegacje->txtDiety.Text(), "299");
  EXPECT_EQ(Plik("De000010703.det").find("Praga\",\"07-03"), std::string::npos);
}

TEST_F(FrmDelegacjePozycjeTest, TheOnlyLegIsNeverDeletedWhateverTheAnswer) {
  ZapiszLicznik("07", {{3, 1, 1, "m"}});
  const std::string jedenOdcinek =
      std::string(kTrzyOdcinki).substr(0, std::string(kTrzyOdcinki).find("2,\"Berlin\""));
  folder_.WriteFile("ORVETA\\delegacje\\De000010703.det", jedenOdcinek);
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid2.ClickCell(1, 1);
  frmDelegacje->CmdEdytujDelegacje.Click();
  for (int odpowiedz : {answer::kYes, answer::kNo}) {
    frmDelegacje->MSFlexGrid3.ClickCell(1, 1);
    dialogi_.Answer(answer::kYes).Answer(odpowiedz);
    frmDelegacje->CmdUsunPozycje.Click();
  }
  EXPECT_EQ(dialogi_.Shown().at(1).prompt,
            "Chcesz usunąć jedyną pozycje? -kliknij zmien i zapisz -lub usuń delegacje "
            "000010703.det");
  EXPECT_EQ(dialogi_.Shown().at(1).title, "Usuwanie pozycji");
  EXPECT_EQ(dialogi_.Shown().size(), 4u);
  EXPECT_EQ(Wiersze().size(), 1u);
  EXPECT_EQ(Plik("De000010703.det"), jedenOdcinek);
}

// A new trip's leg leaves the grid only, even with another trip chosen in the
// list; without a current leg row nothing is asked.
TEST_F(FrmDelegacjePozycjeTest, ALegOfATripNotLoadedLeavesTheGridOnly) {
  ZapiszLicznik("07", {{3, 1, 1, "m"}});
  folder_.WriteFile("ORVETA\\delegacje\\De000010703.det", kTrzyOdcinki);
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid2.ClickCell(1, 1);
  frmDelegacje->MSFlexGrid1.ClickCell(2, 1);
  frmDelegacje->CmdUsunPozycje.Click();
  EXPECT_TRUE(dialogi_.Shown().empty());
  for (const char* stawka : {"10", "20"}) {
    WpiszOdcinekPozycji("Kalisz", "Poznań", "20,00");
    frmDelegacje->cmbStawka.SetText(stawka);
    frmDelegacje->cmdPrzelicz.Click();
    frmDelegacje->cmdDodajPozycje.Click();
  }
  frmDelegacje->MSFlexGrid3.ClickCell(1, 1);
  dialogi_.Answer(answer::kYes);
  frmDelegacje->CmdUsunPozycje.Click();
  EXPECT_EQ(Dialogi(), "Czy chcesz usunąć pozycje nr. 1|Usuwanie pozycji! 000020703.det|68\n");
  EXPECT_EQ(Wiersze().size(), 1u);
  EXPECT_EQ(Wiersze()[0].substr(0, 2), "2|");
  EXPECT_EQ(frmDelegacje->txtDiety.Text(), "20");
  EXPECT_EQ(Plik("De000010703.det"), kTrzyOdcinki);
}

// The trip of the list's row loaded with "&Edytuj delegacje".
void WczytajDelegacjeZWiersza(int wiersz) {
  frmDelegacje->MSFlexGrid2.ClickCell(wiersz, 1);
  frmDelegacje->CmdEdytujDelegacje.Click();
}

// Trip 2 of NOWAK EWA (legs of 411,60 and 280,50 PLN, accommodation 50) and
// trip 3 of KOWALSKI JAN (one leg of 45 PLN) in March 2007, listed in rows 1
// and 2; trip 3 loaded and its first leg taken back for editing.
class FrmDelegacjeEdycjaPozycjiTest : public FrmDelegacjePozycjeTest {
 protected:
  void SetUp() override {
    FrmDelegacjePozycjeTest::SetUp();
    ZapiszLicznik("07", {{3, 1, 3, "m"}});
    ZapiszDelegacjeOsoby(2, "15-03-2007", "NOWAK", "EWA", 0, 692.1,
                         {Odcinek("1", "Kalisz", "05-03-2007", "Berlin", "4,2000", "411,6"),
                          Odcinek("2", "Berlin", "06-03-2007", "Praga", "4,2000", "280,5")});
    ZapiszDelegacjeOsoby(3, "15-03-2007", "KOWALSKI", "JAN", 0, 45,
                         {Odcinek("1", "Kalisz", "10-03-2007", "Wrocław", "1,0000", "45")});
    frmDelegacje.Show();
    WczytajDelegacjeZWiersza(2);
    frmDelegacje->MSFlexGrid3.ClickCell(1, 2);
  }

  // Praga → Łódź in złoty at 93,50 a day, computed and added.
  void DodajOdcinekPragaLodz() {
    WpiszOdcinekPozycji("Praga", "Łódź", "20,00");
    frmDelegacje->cmbKraj.SetText("Polska");
    frmDelegacje->cmbWaluta.SetText("PLN");
    frmDelegacje->cmbStawka.SetText("93,5");
    frmDelegacje->cmdPrzelicz.Click();
    frmDelegacje->cmdDodajPozycje.Click();
  }
};

// Loading trip 2 ends the edit begun on trip 3's leg: a leg typed and computed
// is added as trip 2's third, its first leg keeps 411,60 and the trip is saved
// with allowances of 785,60.
TEST_F(FrmDelegacjeEdycjaPozycjiTest, AnEditBegunOnAnotherTripLeavesTheLoadedTripsLegsAlone) {
  ASSERT_EQ(frmDelegacje->WierszPozycji, 1);
  WczytajDelegacjeZWiersza(1);
  const std::vector<std::string> wczytane = Wiersze();

  EXPECT_EQ(frmDelegacje->WierszPozycji, 0);
  EXPECT_TRUE(frmDelegacje->cmdDodajPozycje.Enabled());
  EXPECT_FALSE(frmDelegacje->cmdZapiszPozycje.Enabled());

  DodajOdcinekPragaLodz();
  const std::vector<std::string> poDodaniu = Wiersze();
  ASSERT_EQ(poDodaniu.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(poDodaniu.begin(), poDodaniu.begin() + 2), wczytane);
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(3, 1), "Praga");
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(3, 4), "Łódź");
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(3, 13), "93,5");
  EXPECT_EQ(frmDelegacje->txtDiety.Text(), "785,6");

  frmDelegacje->cmdZapiszDelegacje.Click();
  EXPECT_TRUE(dialogi_.Shown().empty());
  const Delegacja zapisana = CzytajDelegacje(SciezkaDelegacji(2, *OkresZDaty("15-03-2007")));
  EXPECT_EQ(zapisana.naglowek.Diety, 785.6);
  EXPECT_EQ(zapisana.naglowek.DoWyplaty, 835.6);
  ASSERT_EQ(zapisana.pozycje.size(), 3u);
  EXPECT_EQ(zapisana.pozycje[0].WartoscPLN, 411.6);
  EXPECT_EQ(zapisana.pozycje[1].WartoscPLN, 280.5);
  EXPECT_EQ(WierszeSiatki(frmDelegacje->MSFlexGrid2),
            (std::vector<std::string>{"2|NOWAK|15-03-2007|Łódź|835,6",
                                      "3|KOWALSKI|10-03-2007|Wrocław|95"}));
  EXPECT_EQ(frmDelegacje->lbRazemMiesieczne.Caption(), "930,6");

  WczytajDelegacjeZWiersza(1);
  const std::vector<std::string> poZapisie = Wiersze();
  ASSERT_EQ(poZapisie.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(poZapisie.begin(), poZapisie.begin() + 2), wczytane);
}

// Whatever ends the trip in the form (another trip loaded, another employee
// chosen, the trip saved), the leg being edited is left and the next leg typed
// is added as a new row, the other rows as they were.
TEST_F(FrmDelegacjeEdycjaPozycjiTest, ALegIsAddedAfterAnotherTripOrEmployeeOrASave) {
  const struct {
    const char* nazwa;
    void (*zmiana)();
    std::size_t wierszePrzed;
  } przypadki[] = {
      {"trip 2 loaded", [] { WczytajDelegacjeZWiersza(1); }, 2},
      {"NOWAK ADAM chosen", [] { frmDelegacje->MSFlexGrid1.ClickCell(4, 1); }, 0},
      {"trip 3 saved, then its employee chosen again",
       [] {
         frmDelegacje->cmdZapiszDelegacje.Click();
         EXPECT_EQ(frmDelegacje->WierszPozycji, 0);
         EXPECT_TRUE(frmDelegacje->cmdDodajPozycje.Enabled());
         frmDelegacje->MSFlexGrid1.ClickCell(1, 1);
       },
       0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    frmDelegacje.Destroy();
    frmDelegacje.Show();
    WczytajDelegacjeZWiersza(2);
    frmDelegacje->MSFlexGrid3.ClickCell(1, 2);
    ASSERT_FALSE(frmDelegacje->cmdDodajPozycje.Enabled());

    p.zmiana();
    const std::vector<std::string> przed = Wiersze();
    ASSERT_EQ(przed.size(), p.wierszePrzed);
    EXPECT_TRUE(frmDelegacje->cmdDodajPozycje.Enabled());
    EXPECT_FALSE(frmDelegacje->cmdZapiszPozycje.Enabled());
    DodajOdcinekPragaLodz();

    const std::vector<std::string> po = Wiersze();
    ASSERT_EQ(po.size(), przed.size() + 1);
    EXPECT_EQ(std::vector<std::string>(po.begin(), po.end() - 1), przed);
    const int nowy = frmDelegacje->MSFlexGrid3.Rows() - 1;
    EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(nowy, 1), "Praga");
    EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(nowy, 13), "93,5");
  }
  EXPECT_TRUE(dialogi_.Shown().empty());
}

// A new trip's only leg exists nowhere but in the grid: after the question it
// goes like any other, with no word of a trip file, and the edit ends.
TEST_F(FrmDelegacjePozycjeTest, TheOnlyLegOfANewTripIsDeletedAfterTheQuestion) {
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  WpiszOdcinekPozycji("Kalisz", "Poznań", "20,00");
  frmDelegacje->cmdPrzelicz.Click();
  frmDelegacje->cmdDodajPozycje.Click();
  frmDelegacje->MSFlexGrid3.ClickCell(1, 2);
  ASSERT_EQ(frmDelegacje->WierszPozycji, 1);

  dialogi_.Answer(answer::kNo);
  frmDelegacje->CmdUsunPozycje.Click();
  EXPECT_EQ(Wiersze().size(), 1u);
  EXPECT_EQ(frmDelegacje->WierszPozycji, 1);

  dialogi_.Answer(answer::kYes);
  frmDelegacje->CmdUsunPozycje.Click();
  EXPECT_EQ(Dialogi(),
            "Czy chcesz usunąć pozycje nr. 1|Usuwanie pozycji! 000010703.det|68\n"
            "Czy chcesz usunąć pozycje nr. 1|Usuwanie pozycji! 000010703.det|68\n");
  EXPECT_TRUE(Wiersze().empty());
  EXPECT_EQ(frmDelegacje->txtDiety.Text(), "0");
  EXPECT_EQ(frmDelegacje->txtMiejscowoscW.Text(), "");
  EXPECT_EQ(frmDelegacje->WierszPozycji, 0);
  EXPECT_TRUE(frmDelegacje->cmdDodajPozycje.Enabled());
  EXPECT_FALSE(frmDelegacje->cmdZapiszPozycje.Enabled());
}

TEST_F(FrmDelegacjePozycjeTest, ALegDateThatIsNoDayOfTheCalendarIsNeitherComputedNorAdded) {
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  const struct {
    const char* dataW;
    const char* dataP;
    const char* etykieta;
  } przypadki[] = {
      {"31-02-2026", "01-03-2026", "Data wyjazdu"},
      {"28-02-2026", "29-02-2026", "Data przyjazdu"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.dataW);
    WpiszOdcinekPozycji("Kalisz", "Berlin", "08,00");
    frmDelegacje->txtGodzinaW.SetText("20,00");
    frmDelegacje->txtDataW.SetText(p.dataW);
    frmDelegacje->txtDataP.SetText(p.dataP);
    dialogi_.Answer(answer::kOk).Answer(answer::kOk);
    const std::size_t pokazane = dialogi_.Shown().size();
    frmDelegacje->cmdPrzelicz.Click();
    frmDelegacje->cmdDodajPozycje.Click();
    ASSERT_EQ(dialogi_.Shown().size(), pokazane + 2);
    for (std::size_t i = pokazane; i < pokazane + 2; ++i) {
      EXPECT_EQ(dialogi_.Shown()[i].prompt,
                std::string("Błędna data w polu ") + p.etykieta +
                    " (wpisz dzień, który jest w kalendarzu, jako dd-mm-rrrr)");
      EXPECT_EQ(dialogi_.Shown()[i].title, "Błąd");
    }
    EXPECT_EQ(frmDelegacje->lbRazemGodzin.Caption(), "0");
    EXPECT_EQ(frmDelegacje->MSFlexGrid3.Rows(), 1);
  }
}

TEST_F(FrmDelegacjePozycjeTest, AnEditedLegWithAnImpossibleDateIsNotWrittenBack) {
  WczytajTrzyOdcinki();
  frmDelegacje->MSFlexGrid3.ClickCell(2, 2);
  frmDelegacje->txtDataP.SetText("31-04-2007");
  dialogi_.Answer(answer::kOk);
  frmDelegacje->cmdZapiszPozycje.Click();
  EXPECT_EQ(Dialogi(),
            "Błędna data w polu Data przyjazdu (wpisz dzień, który jest w kalendarzu, jako "
            "dd-mm-rrrr)|Błąd|48\n");
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(2, 5), "06-03-2007");
  EXPECT_EQ(frmDelegacje->WierszPozycji, 2);
}

TEST_F(FrmDelegacjePozycjeTest, KoniecClosesTheWindow) {
  frmDelegacje.Show();
  frmDelegacje->cmdKoniec.Click();
  EXPECT_FALSE(frmDelegacje.IsLoaded());
}

}  // namespace
