// The income exempt from tax of an employee under 26 on the PIT-11: gathered
// from the months whose payments withheld no tax for his age, left out of row 1
// with those months' costs, kept in the year file, and told on the window since
// the printed form has no box for it.
#include <gtest/gtest.h>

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
  // 4 806 a month at costs of 250, with the tax `podatek` of each month, and
  // 500 for overtime on December's hours list.
  void Zatrudnij(const std::string& pesel, const std::string& urodzony,
                 const std::vector<double>& podatek) {
    IdWybranejOsoby = pesel;
    NazwiskoWybranejOsoby = "GÓRSKI";
    ImieWybranejOsoby = "TOMASZ";
    RekordOsoby osoba = testkit::Osoba("GÓRSKI", "TOMASZ", pesel, 1);
    osoba.DataUrodzenia = urodzony;
    osoba.Grupa = "a";
    ZapiszOsoby({osoba});
    for (int m = 9; m <= 12; ++m) {
      const std::string mm = (m < 10 ? "0" : "") + std::to_string(m);
      RekordKarty k = testkit::Karta("GÓRSKI", "TOMASZ", pesel, "28-" + mm + "-2026");
      k.DataUrodzenia = urodzony;
      k.Brutto = 4806;
      k.KosztyUzyskania = 250;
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
// and tax.
TEST_F(PrzychodZwolnionyTest, TheExemptMonthsAreLeftOutOfRow1WithTheirCosts) {
  const struct {
    const char* opis;
    const char* pesel;
    const char* urodzony;
    std::vector<double> podatek;
    const char *razem, *koszty, *zaliczka, *zwolnione, *kosztyWrzesnia, *kosztyPazdziernika;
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
       "250"},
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

}  // namespace
}  // namespace trelvin
