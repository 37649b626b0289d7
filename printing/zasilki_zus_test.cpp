// The list of social-insurance benefits: entries of maternity and sickness
// benefits paid in cash, by transfer, not at all or below zero against a golden
// page, the empty month, a missing or damaged card file, printer failures, and
// the payroll list window's button.
#include "printing/zasilki_zus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/wartosci_stawek.h"
#include "payroll/frm_lista_fixture.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/record_file.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "testkit/data_folder.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {
namespace {

// With the employee rate 0.015 set in the fixture, a maternity benefit of 1000,00 on such a card
// yields contributions of 195,20 and 80,00.
RekordKarty KartaZasilkow(const std::string& nazwisko, const std::string& imie) {
  RekordKarty r = testkit::Karta(nazwisko, imie, "85031512345", "15-03-2009");
  r.StawkaEmerytalna = 0.0976;
  r.StawkaRentowaPracodawcy = 0.065;
  return r;
}

class DrukZasilkow : public ::testing::Test {
 protected:
  // The reset comes first because it would undo the settings that follow, and the data path is set
  // before the rates are written into that folder.
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    // Payer, list and period together give the card file's path, ORVETA\karta\ADM0903.dta, which
    // ZapiszKartoteke spells out. Change them together, or the printout will not find its cards.
    SkrotPlatnika = "ORVETA";
    SkrotListy = "ADM";
    DataListy = "15-03-2009";
    OkresListy = "0903";
    NazwaListy = "Administracja                    ";
    NumerListy = " 1";
    TytulWydruku = " płac ";
    MarginesWydruku = "   ";
    NazwiskoAdministratora = "Kowalska";
    ImieAdministratora = "Anna";
    WartosciStawek stawki;
    // The employee's disability rate comes from the year's record, whereas the employer's is set
    // on each card by KartaZasilkow.
    stawki.StawkaRentowa = 0.015;
    // The year's record signs the printout with its administrator.
    RekordStawek rekord = testkit::RekordStawekZWartosci(stawki, "2009");
    rekord.ImieAdministratora = ImieAdministratora;
    rekord.NazwiskoAdministratora = NazwiskoAdministratora;
    testkit::ZapiszStawki(SciezkaDanych, {rekord});
  }
  void TearDown() override { testkit::ResetState(); }

  void ZapiszKartoteke(const std::vector<RekordKarty>& karty) const {
    testkit::ZapiszKarty(SciezkaDanych + "\\ORVETA\\karta\\ADM0903.dta", karty);
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
  testkit::PrinterCapture drukarka;
};

// The five cards cover maternity benefit paid in cash, no benefit, a transfer, a benefit wholly
// taken by deductions, and a negative payout. The golden page fixes the resulting lines.
TEST_F(DrukZasilkow, EntriesShowBenefitsContributionsAndTheWayOfPayment) {
  RekordKarty macierzynski = KartaZasilkow("KOWALSKA", "ANNA");
  macierzynski.ZasilekMacierzynski = 1000;
  macierzynski.DniZasilkuMacierzynskiego = 31;
  macierzynski.PodatekOdZasilkow = 80;
  macierzynski.UlgaNiewykorzystana = 46.33;
  // 1000 less 80 tax and 920 paid leaves 0, so the deductions column shows its dash.
  macierzynski.ZasilkiDoWyplaty = 920;
  RekordKarty bezZasilku = KartaZasilkow("NOWAK", "JAN");
  // A payout without a benefit must not list the card, yet the card still uses up number 2.
  bezZasilku.ZasilkiDoWyplaty = 15;
  // Both names are longer than the 21 places of their cell.
  RekordKarty przelew =
      KartaZasilkow("GRZEGORZEWSKA-BRZĘCZYSZCZYKIEWICZ", "MAKSYMILIANNA-ELŻBIETA");
  przelew.ChoroboweZUS = 450.5;
  przelew.DniZasilkuZUS = 14;
  przelew.PodatekOdZasilkow = 50;
  przelew.ZasilkiNaROR = 400.5;
  przelew.NumerKontaROR = "12 1020 3040 0000 1234 5678 9012 3456";
  // The card has an account but nothing was sent to it, so the printout leaves the account cell
  // blank; the preview would show the number.
  RekordKarty gotowkaZKontem = KartaZasilkow("WÓJCIK", "PIOTR");
  gotowkaZKontem.ChoroboweZUS = 300;
  gotowkaZKontem.DniZasilkuZUS = 10;
  gotowkaZKontem.Niedobor = 250;
  gotowkaZKontem.PodatekOdZasilkow = 50;
  gotowkaZKontem.NumerKontaROR = "12 1020 3040 0000 1234 5678 9012";
  RekordKarty ujemna = KartaZasilkow("DĄBROWSKI", "ADAM");
  ujemna.ChoroboweZUS = 100;
  ujemna.DniZasilkuZUS = 3.5;
  ujemna.Niedobor = 180;
  ujemna.PodatekOdZasilkow = 20;
  // 100 - 20 + 100 gives 180 in the deductions column, and the negative amount itself is printed
  // and not replaced by a dash.
  ujemna.ZasilkiDoWyplaty = -100;
  // The differing employer rate has no effect on this entry, since contributions are worked out on
  // maternity benefit alone.
  ujemna.StawkaRentowaPracodawcy = 0.045;
  ZapiszKartoteke({macierzynski, bezZasilku, przelew, gotowkaZKontem, ujemna});

  DrukujZasilkiZUS(AktualnaLista(), StawkiRokuFolderu(AktualnaLista().Rok()));

  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "printing/testdata/zasilki_zus.txt"));
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  EXPECT_TRUE(dialogi.Shown().empty());
}

// The lines of a table from its first heavy ruled line to its last.
std::vector<std::string> Tabela(const std::vector<std::string>& linie) {
  const auto jestPodwojna = [](const std::string& l) {
    // The ruling is searched for anywhere in the line because the printed lines begin with the
    // margin.
    return l.find("|====|") != std::string::npos;
  };
  const auto pierwsza = std::find_if(linie.begin(), linie.end(), jestPodwojna);
  // The base of the reverse iterator points just past the last ruling, so the range includes that
  // line.
  const auto ostatnia = std::find_if(linie.rbegin(), linie.rend(), jestPodwojna).base();
  // When no ruling is found the first iterator is the end and the second the beginning; the
  // comparison then gives an empty table, not an invalid range.
  return pierwsza < ostatnia ? std::vector<std::string>(pierwsza, ostatnia)
                             : std::vector<std::string>{};
}

// An amount one digit wider than its column is printed whole, and the column
// widens in the rulings, titles, entries and totals of the printout and the
// preview alike, so that every bar stays under the titles' bar.
// A deduction after the benefits of 2 500,00 on a net pay of 2 000,00: the
// card run took the 500,00 the pay did not cover of the sick benefit of
// 1 200,00, so nothing of it went unwithheld and 700,00 is paid. The entry
// shows the 500,00 as what was deducted of the benefit.
TEST_F(DrukZasilkow, TheDeductionsColumnShowsWhatWasTakenOfTheBenefits) {
  RekordKarty karta = KartaZasilkow("WÓJCIK", "PIOTR");
  karta.ChoroboweZUS = 1200;
  karta.DniZasilkuZUS = 31;
  karta.Potracenie3 = 2500;
  // The card's own field says 0 while 500,00 is expected on paper, which proves that the column is
  // computed: 1200 - 0 - 700 - 0.
  karta.Niedobor = 0;
  karta.ZasilkiDoWyplaty = 700;
  ZapiszKartoteke({karta});

  DrukujZasilkiZUS(AktualnaLista(), StawkiRokuFolderu(AktualnaLista().Rok()));

  const std::vector<std::string> linie = drukarka.Texts();
  const auto wpis = std::find_if(linie.begin(), linie.end(), [](const std::string& l) {
    return l.find("WÓJCIK") != std::string::npos;
  });
  ASSERT_NE(wpis, linie.end());
  // The bars in the pattern tie the amounts to columns 8 and 9, which are 10 and 11 places wide.
  EXPECT_NE(wpis->find("|    500,00|     700,00|"), std::string::npos) << *wpis;
}

// Each case puts one oversized amount beside an ordinary entry and checks the bars of both tables
// line by line.
TEST_F(DrukZasilkow, AnAmountWiderThanItsColumnIsPrintedWholeUnderItsTitle) {
  const struct {
    const char* przypadek;
    void (*wpisz)(RekordKarty&);
    // Searched for with its bars, so an amount that was cut or still padded would not match.
    std::string kwota;
  } przypadki[] = {
      {"maternity benefit, 9 wide",
       [](RekordKarty& k) {
         // Ten characters in the 9 places of column 5.
         k.ZasilekMacierzynski = 1000000;
         k.DniZasilkuMacierzynskiego = 31;
       },
       "|1000000,00|"},
      {"sickness benefit, 10 wide and in the 12 wide total",
       [](RekordKarty& k) { k.ChoroboweZUS = 10000000; }, "|10000000,00|"},
      {"cash payment, 11 wide",
       [](RekordKarty& k) {
         k.ChoroboweZUS = 100;
         // The payout far exceeds the benefit, so the shortfall becomes -9999900,00. Its 11
         // characters widen column 8 as well.
         k.ZasilkiDoWyplaty = 10000000;
       },
       "| 10000000,00|"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przypadek);
    RekordKarty karta = KartaZasilkow("KOWALSKA", "ANNA");
    p.wpisz(karta);
    // This entry's amounts fit their columns, so its lines pass just when they are widened along
    // with the large ones.
    RekordKarty zwykla = KartaZasilkow("NOWAK", "JAN");
    zwykla.ChoroboweZUS = 300;
    zwykla.DniZasilkuZUS = 10;
    zwykla.ZasilkiDoWyplaty = 300;
    ZapiszKartoteke({karta, zwykla});
    // A capture for each case keeps the pages of the earlier cases out of the search.
    testkit::PrinterCapture capture;
    DrukujZasilkiZUS(AktualnaLista(), StawkiRokuFolderu(AktualnaLista().Rok()));
    // The file is opened anew because the printout read it through a reader of its own.
    platform::RecordReader karty(SciezkaDanych + "\\ORVETA\\karta\\ADM0903.dta");
    const std::vector<std::string> podglad =
        TabelaZasilkow(karty, OdmianaListy::kPodglad, StawkiRokuFolderu("2009"));

    for (const std::vector<std::string>& tabela : {Tabela(capture.Texts()), podglad}) {
      ASSERT_GE(tabela.size(), 12u);
      EXPECT_TRUE(std::any_of(tabela.begin(), tabela.end(), [&p](const std::string& l) {
        return l.find(p.kwota) != std::string::npos;
      }));
      // The first title line sets the expected places separately for each table, since the
      // printout is shifted by the margin and the preview is not.
      const std::vector<std::size_t> kreski = PozycjeKresek(tabela[1]);
      for (const std::string& linia : tabela)
        EXPECT_EQ(PozycjeKresek(linia), kreski) << linia;
    }
  }
}

TEST_F(DrukZasilkow, MonthWithoutBenefitsPrintsTheHeadingDashedTotalsAndFooter) {
  RekordKarty bezZasilku = KartaZasilkow("NOWAK", "JAN");
  bezZasilku.ZasilkiDoWyplaty = 15;
  // An empty card file and one whose sole card has no benefit must give the same page.
  for (const std::vector<RekordKarty>& karty : {std::vector<RekordKarty>{}, {bezZasilku}}) {
    SCOPED_TRACE(karty.size());
    testkit::PrinterCapture capture;
    ZapiszKartoteke(karty);
    DrukujZasilkiZUS(AktualnaLista(), StawkiRokuFolderu(AktualnaLista().Rok()));
    EXPECT_TRUE(testkit::MatchesGoldenFile(capture, "printing/testdata/zasilki_zus_puste.txt"));
    EXPECT_TRUE(capture.Documents().at(0).ended);
  }
}

// No card file is written here, so opening it finds nothing.
TEST_F(DrukZasilkow, MissingCardFileAsksForItAndPrintsNothing) {
  dialogi.Answer(platform::answer::kOk);
  DrukujZasilkiZUS(AktualnaLista(), StawkiRokuFolderu(AktualnaLista().Rok()));

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Po pierwsze wykonaj kartoteke !");
  EXPECT_EQ(dialogi.Shown()[0].style, platform::mb::kOkOnly + platform::mb::kExclamation);
  EXPECT_TRUE(drukarka.Documents().empty());
}

// The printer cases use an empty card file, because the failure already strikes at the title.
TEST_F(DrukZasilkow, FailuresShowTheirMessageAndEndTheDocument) {
  const struct {
    const char* przypadek;
    int bladDrukarki;
    bool kartaUcieta;
    std::string komunikat;
  } przypadki[] = {
      {"out of paper", platform::err::kOutOfPaper, false, "Brak papieru w drukarce !"},
      {"no answer", platform::err::kDeviceUnavailable, false, "Drukarka nie jest właczona !"},
      {"record cut short", 0, true, "Błąd nr.62 w linii 5"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przypadek);
    testkit::ScriptedDialogs skrypt;
    testkit::PrinterCapture capture;
    if (p.kartaUcieta)
      folder.WriteFile("ORVETA\\karta\\ADM0903.dta", "\"<Poczatek>\"\r\n\"NOWAK\"\r\n");
    else
      ZapiszKartoteke({});
    if (p.bladDrukarki != 0)
      capture.FailNextOutput(p.bladDrukarki);
    skrypt.Answer(platform::answer::kOk);
    DrukujZasilkiZUS(AktualnaLista(), StawkiRokuFolderu(AktualnaLista().Rok()));

    ASSERT_EQ(skrypt.Shown().size(), 1u);
    EXPECT_EQ(skrypt.Shown()[0].prompt, p.komunikat);
    // Even when the very first output fails, a document has been started and must be closed.
    ASSERT_EQ(capture.Documents().size(), 1u);
    EXPECT_TRUE(capture.Documents()[0].ended);
  }
}

class PrzyciskZasilkow : public FrmListaTest {
 protected:
  void SetUp() override {
    // The base setup comes first: the lines below use the list date and data folder it prepares.
    FrmListaTest::SetUp();
    ZapiszOsoby({Osoba("KOWALSKA", "ANNA", "85031512345", 1)});
    ZapiszPlace({PlacaOsoby(Osoba("KOWALSKA", "ANNA", "85031512345", 1), 1)});
    RekordKarty karta = testkit::Karta("KOWALSKA", "ANNA", "85031512345", DataListy);
    karta.ChoroboweZUS = 300;
    karta.ZasilkiDoWyplaty = 300;
    // The list here is Biuro, so the file name differs from the one in the other fixture.
    testkit::ZapiszKarty(SciezkaDanych + "\\ORVETA\\karta\\Biuro0903.dta", {karta});
  }
  testkit::PrinterCapture drukarka;
};

TEST_F(PrzyciskZasilkow, PrintsTheBenefitsListOnlyAfterYes) {
  dialogi.Answer(answer::kNo);
  frmlista->CmdDruZasilkow.Click();
  EXPECT_TRUE(drukarka.Documents().empty());
  // Answering no must also leave the global period untouched.
  EXPECT_EQ(OkresListy, "");

  dialogi.Answer(answer::kYes);
  frmlista->CmdDruZasilkow.Click();
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  const std::vector<std::string> linie = drukarka.Texts();
  // A match at position 0 requires the line to start with the entry's bar, so the entry is
  // expected without a margin.
  EXPECT_NE(std::find_if(linie.begin(), linie.end(),
                         [](const std::string& l) { return l.rfind("|1   | KOWALSKA", 0) == 0; }),
            linie.end());
}

}  // namespace
}  // namespace trelvin
