// The income exempt from tax of an employee under 26 on the PIT-11: gathered
// from the months whose payments withheld no tax for his age, left out of row 1
// with those months' costs, kept in the year file, and told on the window since
// the printed form has no box for it. His months are walked through the payroll
// list window at the shipped 2026 rates, so every card and line the form reads
// is the one the program made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "additional_lists/strona_godzin.h"
#include "additional_lists/zakladki_list.h"
#include "common/global_state.h"
#include "income_tax/frm_pit11.h"
#include "payroll/frm_lista.h"
#include "payroll/rok_2026_fixture.h"
#include "platform/dialogs.h"
#include "testkit/printer_capture.h"

namespace trelvin {
namespace {

constexpr int kGrudzien = 12;

class PrzychodZwolnionyTest : public Rok2026Fixture {
 protected:
  void SetUp() override {
    Rok2026Fixture::SetUp();
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "Godziny");
    RodzajPlatnika = "PU";
    RodzajDrukarki = "L";
  }
  void TearDown() override {
    frmPit11.Unload();
    Rok2026Fixture::TearDown();
  }

  // GÓRSKI TOMASZ, born `urodzony`, of the group `grupa` ("u" a contractor of
  // mandates at costs of 20 % without the relief, any other an employee at
  // costs of 250 and relief of 300), paid 4 806 a month: September to
  // December each zeroed and carded in the list window, and December's 5
  // overtime hours at 100 zł worked out on his hours page. He is then the
  // person chosen, at December's list date.
  void Zatrudnij(const std::string& pesel, const std::string& urodzony,
                 const std::string& grupa = "a") {
    Pracownik gorski = Zatrudniony("GÓRSKI", "TOMASZ", pesel, 1, 4806);
    gorski.osoba.DataUrodzenia = urodzony;
    gorski.osoba.Grupa = gorski.placa.Grupa = grupa;
    if (grupa == "u") {
      gorski.placa.KosztyUzyskania = .2;
      gorski.placa.KwotaUlgi = 0;
    }
    ZapiszPracownikow({gorski});
    for (int m = 9; m <= kGrudzien; ++m) {
      Zeruj(m);
      UtworzKartoteke(m);
    }
    WyliczNadgodzinyGrudnia();
    frmlista.Unload();
    IdWybranejOsoby = pesel;
    NazwiskoWybranejOsoby = "GÓRSKI";
    ImieWybranejOsoby = "TOMASZ";
    ListaWybranejOsoby = SkrotListy;
    DataListy = DataMiesiaca(kGrudzien);
  }

  // December's hours list made as his page is first chosen, and 5 hours at
  // 100 zł worked out and stored there.
  void WyliczNadgodzinyGrudnia() {
    OtworzListe(kGrudzien);
    dialogi.Answer(answer::kOk);
    frmlista->TabStrip1.ClickTab(1);
    frmlista->lstlista.ClickItem(0);
    StronaGodzin& godziny = ZakladkiListy().godziny;
    godziny.txtsta1.SetText("100");
    godziny.txtIl1.SetText("5");
    godziny.CmdWyliczG.Click();
  }

  // The window opened afresh for the chosen person.
  static FrmPit11& Otworz() {
    frmPit11.Unload();
    frmPit11.Show();
    return *frmPit11;
  }

  // The window's year gathered, then saved to the year file.
  FrmPit11& PobierzIZapisz() {
    FrmPit11& o = Otworz();
    o.cmdPobierz.Click();
    dialogi.Answer(answer::kOk);
    o.cmdZapisz.Click();
    EXPECT_EQ(dialogi.Shown().back().prompt, "Zapisane !");
    return o;
  }

  // The window opened afresh and loaded from the year file.
  FrmPit11& Wczytaj() {
    FrmPit11& o = Otworz();
    dialogi.Answer(answer::kOk);
    o.CmdZeZbioru.Click();
    return o;
  }

  // The pages printed from the window, both questions answered Tak.
  std::vector<std::vector<std::string>> Drukuj(FrmPit11& o) {
    testkit::PrinterCapture drukarka;
    dialogi.Answer(answer::kYes).Answer(answer::kYes);
    o.cmdDrukuj.Click();
    std::vector<std::vector<std::string>> strony;
    for (const auto& dokument : drukarka.Documents())
      strony.push_back(dokument.Texts());
    return strony;
  }
};

// His September to December at 4 806 as the card run makes them: pension
// 469,07, disability 72,09, sickness 117,75 (658,91 in all); health 9 % of
// 4 147,09, 373,24, none of it off the tax; costs 250; tax 12 % of 3 897,
// 467,64, less the relief of 300: 168. Under 26 the card withholds no tax and
// uses no relief, but the contributions and health all the same. December's
// 500 of hours after the card: contributions 68,55, health 38,83, no costs or
// relief left: 12 % of 431, tax 52.
struct Wiersz1 {
  const char* opis;
  const char* pesel;
  const char* urodzony;
  const char *razem, *koszty, *zaliczka, *zwolnione, *kosztyWrzesnia, *kosztyPazdziernika;
  const char *ulga, *ulgaWrzesnia, *ulgaPazdziernika;
};

void PrintTo(const Wiersz1& p, std::ostream* os) {
  *os << p.opis;
}

// Under 26 the whole year is exempt, the hours line too: row 1 holds nothing,
// its costs none. Turning 26 on 10 October, September alone (listed on the
// 15th, before the birthday) is exempt: 4 806; row 1 holds October to
// December and the hours, 3 × 4 806 + 500 = 14 918, with their costs 3 × 250
// and tax 3 × 168 + 52 = 556. The relief counted is what took a part off a
// tax: none in the exempt month, 300 in each taxed one.
// clang-format off
const Wiersz1 kWiersze1[] = {
    {"under 26 all the year", "05281512345", "15-08-2005",
     "0", "0", "0", "19724", "0", "0", "0", "0", "0"},
    {"26 on 10 October", "00301012345", "10-10-2000",
     "14918", "750", "556", "4806", "0", "250", "900", "0", "300"},
};
// clang-format on

class PrzychodZwolnionyWiersz1Test : public PrzychodZwolnionyTest,
                                     public ::testing::WithParamInterface<Wiersz1> {};

TEST_P(PrzychodZwolnionyWiersz1Test, TheExemptMonthsAreLeftOutOfRow1WithTheirCosts) {
  const Wiersz1& p = GetParam();
  Zatrudnij(p.pesel, p.urodzony);
  FrmPit11& o = Otworz();
  o.cmdPobierz.Click();
  EXPECT_EQ(o.txtRazemPlaca.Text(), "19224");
  EXPECT_EQ(o.txtRazemGodziny.Text(), "500");
  EXPECT_EQ(o.lbSkladkiZUS(8).Caption(), "658,91") << "September's contributions, whatever his age";
  EXPECT_EQ(o.txtRazemSkladkiZUS.Text(), "2704,19");
  EXPECT_EQ(o.txtRazemRazem.Text(), p.razem);
  EXPECT_EQ(o.txtRazemKoszty.Text(), p.koszty);
  EXPECT_EQ(o.txtRazemZaliczka.Text(), p.zaliczka);
  EXPECT_EQ(o.txtZwolnione.Text(), p.zwolnione);
  EXPECT_EQ(o.lbkosztU(8).Caption(), p.kosztyWrzesnia);
  EXPECT_EQ(o.lbkosztU(9).Caption(), p.kosztyPazdziernika);
  EXPECT_EQ(o.txtRazemUlga.Text(), p.ulga);
  EXPECT_EQ(o.lbUlga(8).Caption(), p.ulgaWrzesnia);
  EXPECT_EQ(o.lbUlga(9).Caption(), p.ulgaPazdziernika);
}

INSTANTIATE_TEST_SUITE_P(Wiek, PrzychodZwolnionyWiersz1Test, ::testing::ValuesIn(kWiersze1));

// Saved, loaded back and printed, row 1 stays without the exempt income; the
// window says the form has no box for it.
TEST_F(PrzychodZwolnionyTest, TheSavedAndPrintedRow1LeavesTheExemptIncomeOut) {
  Zatrudnij("05281512345", "15-08-2005");
  EXPECT_EQ(PobierzIZapisz().txtRazemRazem.Text(), "0");

  FrmPit11& wczytane = Wczytaj();
  EXPECT_EQ(wczytane.txtRazemRazem.Text(), "0");
  EXPECT_EQ(wczytane.txtZwolnione.Text(), "19724");
  EXPECT_EQ(wczytane.lbZwolnioneDruk.Caption(),
            "Druk PIT11(ver21) nie ma pola na przychody zwolnione: wpisz je na druku ręcznie.");

  const std::vector<std::vector<std::string>> strony = Drukuj(wczytane);
  ASSERT_EQ(strony.size(), 2u);
  const std::vector<std::string>& strona = strony[0];
  ASSERT_GE(strona.size(), 4u);
  EXPECT_EQ(strona[strona.size() - 4], std::string(26, ' ') + "         0" + " " + "         0" +
                                           "      0,00" + std::string(8, ' ') + "         0");
}

// A contractor of mandates (group "u") at costs of 20 % without the relief:
// each month's card takes 20 % of 4 147,09, 829,42, and 12 % of 3 318, 398;
// December's hours 20 % of 431,45, 86,29, and 12 % of 345, 41.
struct Zlecenia {
  const char* opis;
  const char* pesel;
  const char* urodzony;
  const char* grupa;
  std::vector<std::string> wiersz6;  // income, costs, tax, exempt income
  std::vector<std::string> wiersz1;  // pay, income, costs, tax, exempt income
};

void PrintTo(const Zlecenia& p, std::ostream* os) {
  *os << p.opis;
}

// A contractor's year is on the row of mandates, row 6, with its exempt income
// in the row's own box, and row 1 holds nothing. Under 26 the whole year is
// exempt; over 26 row 6 holds the income of 4 × 4 806 + 500 = 19 724, the
// costs of 4 × 829,42 + 86,29 = 3 403,97 and the tax of 4 × 398 + 41 = 1 633.
// An employee's year stays on row 1: costs 4 × 250, tax 4 × 168 + 52 = 724.
// clang-format off
const Zlecenia kZlecenia[] = {
    {"a contractor under 26 all the year", "05281512345", "15-08-2005", "u",
     {"0", "0", "0", "19724"}, {"0", "0", "0", "0", "0"}},
    {"a contractor over 26", "90010112345", "01-01-1990", "u",
     {"19724", "3403,97", "1633", "0"}, {"0", "0", "0", "0", "0"}},
    {"an employee over 26", "90010112345", "01-01-1990", "a",
     {"", "", "", ""}, {"19224", "19724", "1000", "724", "0"}},
};
// clang-format on

class PrzychodZwolnionyZleceniaTest : public PrzychodZwolnionyTest,
                                      public ::testing::WithParamInterface<Zlecenia> {};

TEST_P(PrzychodZwolnionyZleceniaTest, AContractorsYearIsOnTheRowOfMandates) {
  const Zlecenia& p = GetParam();
  Zatrudnij(p.pesel, p.urodzony, p.grupa);
  FrmPit11& o = Otworz();
  o.cmdPobierz.Click();
  const int zlecenia = 3;  // row 6 among the other income rows
  EXPECT_EQ(
      (std::vector<std::string>{o.txtRMII(zlecenia).Text(), o.txtKUII(0).Text(),
                                o.txtzaliczkaII(zlecenia).Text(), o.txtZwolnioneZlecen.Text()}),
      p.wiersz6)
      << "row 6";
  EXPECT_EQ((std::vector<std::string>{o.txtRazemPlaca.Text(), o.txtRazemRazem.Text(),
                                      o.txtRazemKoszty.Text(), o.txtRazemZaliczka.Text(),
                                      o.txtZwolnione.Text()}),
            p.wiersz1)
      << "row 1";
}

INSTANTIATE_TEST_SUITE_P(Grupy, PrzychodZwolnionyZleceniaTest, ::testing::ValuesIn(kZlecenia));

// A contractor's exempt income is saved in the year file and loaded back.
TEST_F(PrzychodZwolnionyTest, AContractorsExemptIncomeIsSavedAndLoadedBack) {
  Zatrudnij("05281512345", "15-08-2005", "u");
  PobierzIZapisz();
  FrmPit11& wczytane = Wczytaj();
  EXPECT_EQ(wczytane.txtZwolnioneZlecen.Text(), "19724");
  EXPECT_EQ(wczytane.txtRMII(3).Text(), "0");
  EXPECT_EQ(wczytane.txtRazemRazem.Text(), "0");
}

// A contractor's row of mandates saved is printed on the form's row 6: income
// 19 724, costs 3 403,97, 16 320,03 after the costs, tax 1 633; the form's
// box of the contributions takes the row's 4 × 658,91 + 68,55 = 2 704,19,
// which the cards and the hours line withheld. Of their health contribution,
// 4 × 373,24 + 38,83 = 1 531,79, no part is taken off the tax: the window
// shows it whole, the form's box of the part taken off holds none.
TEST_F(PrzychodZwolnionyTest, AContractorsRowOfMandatesIsPrintedOnRow6) {
  Zatrudnij("90010112345", "01-01-1990", "u");
  FrmPit11& o = PobierzIZapisz();
  EXPECT_EQ(o.txtSKLZUSII(3).Text(), "2704,19");
  EXPECT_EQ(o.txtRazemSkladkiZDRiII(1).Text(), "1531,79");
  EXPECT_EQ(o.txtRazemNFZII(1).Text(), "0");
  const std::vector<std::vector<std::string>> strony = Drukuj(o);
  ASSERT_EQ(strony.size(), 2u);
  const std::vector<std::string>& strona = strony[1];
  for (const std::string& linia :
       {std::string(31, ' ') + "19724,00    3403,97    16320,03    1633,00",
        std::string(67, ' ') + "2704,19", std::string(70, ' ') + "0,00"})
    EXPECT_NE(std::find(strona.begin(), strona.end(), linia), strona.end()) << linia;
}

}  // namespace
}  // namespace trelvin
