// The income exempt from tax of an employee under 26 on the PIT-11: gathered
// from the months whose payments withheld no tax for his age, left out of row 1
// with those months' costs, kept in the year file, and told on the window since
// the printed form has no box for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/pit11_fixture.h"
#include "platform/dialogs.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_stawek.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

class PrzychodZwolnionyTest : public Pit11Test {
 protected:
  void SetUp() override {
    Pit11Test::SetUp();
    DataListy = "15-12-2026";
    OkresListy = "2612";
    RodzajDrukarki = "L";
    RekordStawek stawki = StawkiRoku();
    stawki.Rok = "2026";
    testkit::ZapiszStawki(folder.Text(), {stawki});
  }

  // GÓRSKI of the person file, born `urodzony`, chosen, paid from September
  // 4 806 a month at costs of 250 and relief of 300, with the tax `podatek` of
  // each month, and 500 for overtime on December's hours list; of the list's
  // group `grupa` ("u" a contractor of mandates). His run took the relief off
  // the tax worked before the exemption, as it stores it: 300 applied, none
  // left.
  void Zatrudnij(const std::string& pesel, const std::string& urodzony,
                 const std::vector<double>& podatek, const std::string& grupa = "a") {
    IdWybranejOsoby = pesel;
    NazwiskoWybranejOsoby = "GÓRSKI";
    ImieWybranejOsoby = "TOMASZ";
    RekordOsoby osoba = testkit::Osoba("GÓRSKI", "TOMASZ", pesel, 1);
    osoba.DataUrodzenia = urodzony;
    osoba.Grupa = grupa;
    ZapiszOsoby({osoba});
    for (int m = 9; m <= 12; ++m) {
      const std::string mm = (m < 10 ? "0" : "") + std::to_string(m);
      RekordKarty k = testkit::Karta("GÓRSKI", "TOMASZ", pesel, "28-" + mm + "-2026");
      k.DataUrodzenia = urodzony;
      k.Grupa = grupa;
      k.Brutto = 4806;
      k.KosztyUzyskania = 250;
      k.KwotaUlgi = 300;
      k.UlgaZastosowana = 300;
      k.PodatekNetto = podatek[static_cast<std::size_t>(m - 9)];
      ZapiszKartyOkresu("26" + mm, {k});
    }
    RekordListyDodatkowej godziny;
    godziny.Nazwisko = std::string("GÓRSKI");
    godziny.Imie = std::string("TOMASZ");
    godziny.Pesel = pesel;
    godziny.Kwota1 = 500.0;
    godziny.Brutto = 500.0;
    godziny.Pole32 = std::string("28-12-2026");
    ZapiszLinie(RodzajListyDodatkowej::kGodziny, "2612", {godziny});
  }
};

// Under 26 the whole year is exempt, the hours line too: row 1 holds nothing,
// its costs none; when he turns 26 in October, September alone is exempt and
// row 1 holds October to December, the hours line included, with their costs
// and tax. The relief counted is what took a part off a tax: none in an exempt
// month, whose tax is none by the exemption (1 200 and 300 a month before).
TEST_F(PrzychodZwolnionyTest, TheExemptMonthsAreLeftOutOfRow1WithTheirCosts) {
  const struct {
    const char* opis;
    const char* pesel;
    const char* urodzony;
    std::vector<double> podatek;
    const char *razem, *koszty, *zaliczka, *zwolnione, *kosztyWrzesnia, *kosztyPazdziernika;
    const char *ulga, *ulgaWrzesnia, *ulgaPazdziernika;
  } przypadki[] = {
      {"under 26 all the year",
       "05281512345",
       "15-08-2005",
       {0, 0, 0, 0},
       "0",
       "0",
       "0",
       "19724",
       "0",
       "0",
       "0",
       "0",
       "0"},
      {"26 on 10 October",
       "00301012345",
       "10-10-2000",
       {0, 380, 380, 380},
       "14918",
       "750",
       "1 140",
       "4806",
       "0",
       "250",
       "900",
       "0",
       "300"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zatrudnij(p.pesel, p.urodzony, p.podatek);
    FrmPit11& o = Otworz();
    o.cmdPobierz.Click();
    EXPECT_EQ(o.txtRazemPlaca.Text(), "19224");
    EXPECT_EQ(o.txtRazemRazem.Text(), p.razem);
    EXPECT_EQ(o.txtRazemKoszty.Text(), p.koszty);
    EXPECT_EQ(o.txtRazemZaliczka.Text(), p.zaliczka);
    EXPECT_EQ(o.txtZwolnione.Text(), p.zwolnione);
    EXPECT_EQ(o.lbkosztU(8).Caption(), p.kosztyWrzesnia);
    EXPECT_EQ(o.lbkosztU(9).Caption(), p.kosztyPazdziernika);
    EXPECT_EQ(o.txtRazemUlga.Text(), p.ulga);
    EXPECT_EQ(o.lbUlga(8).Caption(), p.ulgaWrzesnia);
    EXPECT_EQ(o.lbUlga(9).Caption(), p.ulgaPazdziernika);
    frmPit11.Destroy();
  }
}

// Saved, loaded back and printed, row 1 stays without the exempt income; the
// window says the form has no box for it.
TEST_F(PrzychodZwolnionyTest, TheSavedAndPrintedRow1LeavesTheExemptIncomeOut) {
  Zatrudnij("05281512345", "15-08-2005", {0, 0, 0, 0});
  FrmPit11& o = Otworz();
  o.cmdPobierz.Click();
  dialogi.Answer(platform::answer::kOk);
  o.cmdZapisz.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt, "Zapisane !");
  EXPECT_EQ(o.txtRazemRazem.Text(), "0");
  frmPit11.Destroy();

  FrmPit11& wczytane = Otworz();
  dialogi.Answer(platform::answer::kOk);
  wczytane.CmdZeZbioru.Click();
  EXPECT_EQ(wczytane.txtRazemRazem.Text(), "0");
  EXPECT_EQ(wczytane.txtZwolnione.Text(), "19724");
  EXPECT_EQ(wczytane.lbZwolnioneDruk.Caption(),
            "Druk PIT11(ver21) nie ma pola na przychody zwolnione: wpisz je na druku ręcznie.");

  testkit::PrinterCapture drukarka;
  dialogi.Answer(platform::answer::kYes).Answer(platform::answer::kYes);
  wczytane.cmdDrukuj.Click();
  ASSERT_EQ(drukarka.Documents().size(), 2u);
  const std::vector<std::string> strona = drukarka.Documents()[0].Texts();
  ASSERT_GE(strona.size(), 4u);
  EXPECT_EQ(strona[strona.size() - 4], std::string(26, ' ') + "         0" + " " + "         0" +
                                           "      0,00" + std::string(8, ' ') + "         0");
}

// A contractor of mandates (group "u") has his year on the row of mandates,
// row 6, with its exempt income in the row's own box: row 1 holds nothing.
// Under 26 the whole year is exempt; over 26 row 6 holds the income of
// 4 × 4 806 + 500 = 19 724, the costs of 4 × 250 = 1 000 and the tax of
// 4 × 380 = 1 520. An employee's year stays on row 1.
TEST_F(PrzychodZwolnionyTest, AContractorsYearIsOnTheRowOfMandates) {
  const struct {
    const char* opis;
    const char* pesel;
    const char* urodzony;
    double podatek;
    const char *przychod, *koszty, *zaliczka, *zwolnione;
  } przypadki[] = {
      {"under 26 all the year", "05281512345", "15-08-2005", 0, "0", "0", "0", "19724"},
      {"over 26", "90010112345", "01-01-1990", 380, "19724", "1000", "1520", "0"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zatrudnij(p.pesel, p.urodzony, std::vector<double>(4, p.podatek), "u");
    FrmPit11& o = Otworz();
    o.cmdPobierz.Click();
    const int zlecenia = 3;  // row 6 among the other income rows
    EXPECT_EQ(
        (std::vector<std::string>{o.txtRMII(zlecenia).Text(), o.txtKUII(0).Text(),
                                  o.txtzaliczkaII(zlecenia).Text(), o.txtZwolnioneZlecen.Text()}),
        (std::vector<std::string>{p.przychod, p.koszty, p.zaliczka, p.zwolnione}));
    EXPECT_EQ((std::vector<std::string>{o.txtRazemPlaca.Text(), o.txtRazemRazem.Text(),
                                        o.txtRazemKoszty.Text(), o.txtRazemZaliczka.Text(),
                                        o.txtZwolnione.Text()}),
              (std::vector<std::string>{"0", "0", "0", "0", "0"}))
        << "row 1";
    frmPit11.Destroy();
  }
  Zatrudnij("90010112345", "01-01-1990", std::vector<double>(4, 380));
  FrmPit11& pracownik = Otworz();
  pracownik.cmdPobierz.Click();
  EXPECT_EQ(pracownik.txtRazemRazem.Text(), "19724") << "an employee's row 1";
  EXPECT_EQ(pracownik.txtRMII(3).Text(), "");
  EXPECT_EQ(pracownik.txtZwolnioneZlecen.Text(), "");
}

// A contractor's exempt income is saved in the year file and loaded back.
TEST_F(PrzychodZwolnionyTest, AContractorsExemptIncomeIsSavedAndLoadedBack) {
  Zatrudnij("05281512345", "15-08-2005", std::vector<double>(4, 0), "u");
  FrmPit11& o = Otworz();
  o.cmdPobierz.Click();
  dialogi.Answer(platform::answer::kOk);
  o.cmdZapisz.Click();
  frmPit11.Destroy();
  FrmPit11& wczytane = Otworz();
  dialogi.Answer(platform::answer::kOk);
  wczytane.CmdZeZbioru.Click();
  EXPECT_EQ(wczytane.txtZwolnioneZlecen.Text(), "19724");
  EXPECT_EQ(wczytane.txtRMII(3).Text(), "0");
  EXPECT_EQ(wczytane.txtRazemRazem.Text(), "0");
}

// A contractor's row of mandates saved is printed on the form's row 6: income
// 19 724, costs 1 000, 18 724 after the costs, tax 1 520; the form's boxes of
// the contributions and of health take the row's 68,55 and 5,39, which the
// cards withheld.
TEST_F(PrzychodZwolnionyTest, AContractorsRowOfMandatesIsPrintedOnRow6) {
  Zatrudnij("90010112345", "01-01-1990", std::vector<double>(4, 380), "u");
  FrmPit11& o = Otworz();
  o.cmdPobierz.Click();
  EXPECT_EQ(o.txtSKLZUSII(3).Text(), "68,55");
  EXPECT_EQ(o.txtRazemNFZII(1).Text(), "5,39");
  dialogi.Answer(platform::answer::kOk);
  o.cmdZapisz.Click();
  testkit::PrinterCapture drukarka;
  dialogi.Answer(platform::answer::kYes).Answer(platform::answer::kYes);
  o.cmdDrukuj.Click();
  ASSERT_EQ(drukarka.Documents().size(), 2u);
  const std::vector<std::string> strona = drukarka.Documents()[1].Texts();
  for (const std::string& linia :
       {std::string(31, ' ') + "19724,00    1000,00    18724,00    1520,00",
        std::string(69, ' ') + "68,55", std::string(70, ' ') + "5,39"})
    EXPECT_NE(std::find(strona.begin(), strona.end(), linia), strona.end()) << linia;
}

}  // namespace
}  // namespace trelvin
