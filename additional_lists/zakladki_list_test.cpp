// Choosing an employee and switching the tab: which list each loads, the
// creation question and its answers, an employee without a line, and the load
// cases of the pages that differ between the two clicks.
#include "additional_lists/zakladki_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "additional_lists/zakladki_fixture.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/paths.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

const char kPytanieZakladania[] =
    "Czy napewno chcesz zakładać wybrany zbiór na ten miesiąc - z aktualnych danych ? \r Jezeli "
    "nie jest konieczne to kliknij Anuluj ";
const char kTytulZakladania[] = "Zakładanie dodatkowego zbioru do kartoteki miesięcznej! ";

class ZakladkiListTest : public ZakladkiTest {
 protected:
  std::vector<bool> Widoczne() {
    std::vector<bool> widoczne;
    for (platform::Frame* ramka : {&frmlista->Frame1, &frmlista->Frame2, &frmlista->Frame3,
                                   &frmlista->Frame4, &frmlista->Frame5})
      widoczne.push_back(ramka->Visible());
    return widoczne;
  }
};

TEST_F(ZakladkiListTest, ChoosingLoadsTheSelectedTabsListThenTheTabLoadsItsOwn) {
  RekordListyDodatkowej trzynastka = LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, kowalski);
  trzynastka.Kwota1 = 36000.0;
  ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, {trzynastka});
  RekordListyDodatkowej godziny = LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski);
  godziny.Podstawa = 3100.0;
  ZapiszLinie(RodzajListyDodatkowej::kGodziny, {godziny});
  Otworz();
  Zakladka(3);
  Wybierz(0);
  EXPECT_EQ(Strony().trzynastki.txtOdKwoty.Text(), "36000");
  EXPECT_EQ(Strony().trzynastki.txtRokDoPodstawy.Text(), "2009");
  EXPECT_EQ(Strony().trzynastki.lbNazwiskoImie3.Caption(), "KOWALSKI JAN");
  EXPECT_EQ(Widoczne(), (std::vector<bool>{false, false, true, false, false}));

  Zakladka(1);
  EXPECT_EQ(Strony().godziny.TxtPodstawaG.Text(), "3100");
  EXPECT_EQ(Widoczne(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(Strony().godziny.lbStawkaKasy.Caption(), "9") << "the year's health rate";
}

TEST_F(ZakladkiListTest, AMissingListShowsNoFrameOnChoosingAndIsMadeAfterTheQuestion) {
  Otworz();
  Wybierz(0);
  EXPECT_EQ(Widoczne(), std::vector<bool>(5, false));
  EXPECT_TRUE(dialogi.Shown().empty());

  dialogi.Cancel();
  Zakladka(1);
  EXPECT_FALSE(platform::FileExists(Sciezka(RodzajListyDodatkowej::kGodziny)));
  EXPECT_EQ(Widoczne(), std::vector<bool>(5, false));

  dialogi.Answer(answer::kOk);
  Zakladka(1);
  ASSERT_EQ(dialogi.Shown().size(), 2u);
  for (const auto& pytanie : dialogi.Shown()) {
    EXPECT_EQ(pytanie.prompt, kPytanieZakladania);
    EXPECT_EQ(pytanie.title, kTytulZakladania);
    EXPECT_EQ(pytanie.style, mb::kOkCancel | mb::kQuestion);
  }
  EXPECT_EQ(Linie(RodzajListyDodatkowej::kGodziny).size(), 2u);
  EXPECT_EQ(Widoczne(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(Strony().godziny.TxtPodstawaG.Text(), "3000");
  EXPECT_EQ(Strony().godziny.txtEtatG.Text(), "  1  1");
  EXPECT_EQ(Strony().godziny.LbRazemKwotaG.Caption(), "0");
}

// A payer folder without the folder of a kind's lists (an older or restored
// folder has no Jubileu): the list made on the tab's click makes the folder, as
// the payer's other folders are made, and the page shows.
TEST_F(ZakladkiListTest, AListWhoseFolderIsMissingIsMadeWithItsFolder) {
  std::filesystem::remove_all(folder.Path() / "ORVETA" / "Jubileu");
  Otworz();
  Wybierz(0);
  dialogi.Answer(answer::kOk);
  Zakladka(4);
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, kPytanieZakladania);
  EXPECT_EQ(Linie(RodzajListyDodatkowej::kJubileusze).size(), 2u);
  EXPECT_EQ(Widoczne(), (std::vector<bool>{false, false, false, true, false}));
}

// The list made on a tab's click gives every line the first tax rate of the
// list's own year.
TEST_F(ZakladkiListTest, AListMadeOnATabClickTakesTheTaxRateOfItsListsYear) {
  Otworz();
  Wybierz(0);
  dialogi.Answer(answer::kOk);
  Zakladka(1);
  const std::vector<RekordListyDodatkowej> linie = Linie(RodzajListyDodatkowej::kGodziny);
  ASSERT_EQ(linie.size(), 2u);
  for (const RekordListyDodatkowej& linia : linie)
    EXPECT_DOUBLE_EQ(linia.StawkaPodatku.Number(), .19) << linia.Nazwisko.Text();
}

TEST_F(ZakladkiListTest, AMissingPayFileMakesNoListAndSaysSo) {
  std::filesystem::remove(platform::LinuxPath(SciezkaPlikuPlac()));
  Otworz();
  Wybierz(0);
  dialogi.Answer(answer::kOk).Answer(answer::kOk);
  Zakladka(2);
  EXPECT_EQ(dialogi.Shown().back().prompt, "Brak zbioru !");
  EXPECT_FALSE(platform::FileExists(Sciezka(RodzajListyDodatkowej::kDodatki)));
  EXPECT_EQ(Widoczne(), std::vector<bool>(5, false));
}

TEST_F(ZakladkiListTest, AnEmployeeWithoutALineSeesHisOwnCreatedLine) {
  RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski);
  linia.Podstawa = 3333.0;
  linia.Kwota2 = 400.0;
  ZapiszLinie(RodzajListyDodatkowej::kGodziny, {linia});
  const std::string przed = folder.ReadFile("ORVETA\\Godziny\\BiuroGod0903.dta");
  Otworz();
  Wybierz(0);
  EXPECT_EQ(Strony().godziny.LbKw2.Caption(), "400");
  Wybierz(1);
  EXPECT_EQ(Strony().godziny.lbNazwiskoImie1.Caption(), "NOWAK ANNA");
  EXPECT_EQ(Strony().godziny.TxtPodstawaG.Text(), "2800");
  EXPECT_EQ(Strony().godziny.LbKw2.Caption(), "0");
  EXPECT_EQ(Strony().godziny.lbNumerKontaRorG.Caption(), "22 2222");
  EXPECT_EQ(folder.ReadFile("ORVETA\\Godziny\\BiuroGod0903.dta"), przed)
      << "the load writes nothing";
}

TEST_F(ZakladkiListTest, LoadCasesOfThePages) {
  RekordListyDodatkowej godziny = LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski);
  godziny.Kwota1 = 400.0;
  godziny.NaKontoROR = "1";
  ZapiszLinie(RodzajListyDodatkowej::kGodziny, {godziny});
  RekordListyDodatkowej dodatki = LiniaOsoby(RodzajListyDodatkowej::kDodatki, kowalski);
  dodatki.Kwota1 = 1000.0;
  ZapiszLinie(RodzajListyDodatkowej::kDodatki, {dodatki});
  RekordListyDodatkowej trzynastka = LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, kowalski);
  trzynastka.Kwota2 = 0.0;
  ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, {trzynastka});
  ZmienStawki([](RekordStawek& r) { r.Trzynastka = 8.2; });
  Otworz();

  Wybierz(0);
  EXPECT_EQ(Strony().godziny.LbDoWyplatyG.Caption(), "0");
  EXPECT_EQ(Strony().godziny.LbNaKontoRORG.Caption(), "279,41")
      << "item 15 \"1\"; on choosing the stored item 9 (0) counts";

  StronaDodatkow& d = Strony().dodatki;
  Zakladka(2);
  EXPECT_EQ(d.LbPodstawaD.Caption(), "") << "no option button";
  EXPECT_EQ(d.LbNettoD.Caption(), "0");
  d.optD1.SetValue(true);
  Zakladka(2);
  EXPECT_EQ(d.LbPodstawaD.Caption(), "1000");
  EXPECT_EQ(d.LbSKLadkaEmerytalnaD.Caption(), "97,6");
  d.ChkSkladkiZUSD.SetValue(1);
  Zakladka(2);
  EXPECT_EQ(d.LbSKLadkaEmerytalnaD.Caption(), "0");
  EXPECT_EQ(d.LbRazemSkladkiD.Caption(), "0");

  Zakladka(3);
  EXPECT_EQ(Strony().trzynastki.txtWskaznik.Text(), "8.2") << "item 34 of 0 on switching";
  Wybierz(0);
  EXPECT_EQ(Strony().trzynastki.txtWskaznik.Text(), "8.5") << "on choosing";
}

// The window opened at 31-03-2009 computes Kowalski's hours at 2009's rates
// after the date moved to 31-03-2010 was accepted with 2010's other rates put
// in force (tax 30 %, health 8 % of which 7 % deducted, no pension): the list
// file holds the same bytes as with nothing moved. With no record of 2009 in
// the rates file the page computes nothing and says why, naming the year.
TEST_F(ZakladkiListTest, APageComputesAtTheRatesOfItsListsYear) {
  RekordStawek r2010 = RekordStawekTestowy("2010", "30");
  r2010.Kasach = 8;
  r2010.StZDI = 7;
  const auto przyjmij2010 = [] {
    DataListy = "31-03-2010";
    PostawAdministratoraRoku(SciezkaPlikuStawek(), "2010");
  };
  const auto wylicz = [this](const std::function<void()>& zmiana) {
    ZapiszLinie(RodzajListyDodatkowej::kGodziny,
                {LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski)});
    Otworz();
    Wybierz(0);
    zmiana();
    Strony().godziny.txtSta2.SetText("100");
    Strony().godziny.txtIl2.Type("10");
    Strony().godziny.CmdWyliczG.Click();
    PorzucWpisane();
    frmlista.Unload();
    DataListy = "31-03-2009";
    return folder.ReadFile("ORVETA\\Godziny\\" + SkrotListy + "God0903.dta");
  };
  const std::string bezZmiany = wylicz([] {});
  EXPECT_EQ(Linie(RodzajListyDodatkowej::kGodziny).at(0).RazemKwota.Number(), 1000);

  EXPECT_EQ(wylicz([&] {
              ZapiszStawki({Stawki(), r2010});
              przyjmij2010();
            }),
            bezZmiany);
  EXPECT_EQ(dialogi.Shown().size(), 0u);

  dialogi.Answer(answer::kOk);
  const std::string przed = [this] {
    ZapiszLinie(RodzajListyDodatkowej::kGodziny,
                {LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski)});
    return folder.ReadFile("ORVETA\\Godziny\\" + SkrotListy + "God0903.dta");
  }();
  EXPECT_EQ(wylicz([&] { ZapiszStawki({r2010}); }), przed) << "nothing computed";
  ASSERT_EQ(dialogi.Shown().size(), 2u) << "the refusal, then the question about the typing left";
  EXPECT_EQ(dialogi.Shown()[0].prompt, TrescBrakuStawekRoku("2009"));
  EXPECT_EQ(dialogi.Shown()[1].title, "Niezapisane zmiany");
}

// Hours typed on the page and the month's hours list then deleted: closing the
// window asks, and Tak, with no list left to store into, closes it writing
// nothing.
TEST_F(ZakladkiListTest, TypingLeftOnAPageWhoseListWasDeletedClosesOnTak) {
  ZapiszLinie(RodzajListyDodatkowej::kGodziny,
              {LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski)});
  Otworz();
  Wybierz(0);
  Zakladka(1);
  Strony().godziny.txtIl2.Type("10");
  dialogi.Answer(answer::kOk);
  Strony().godziny.CmdUsunGodziny.Click();
  ASSERT_FALSE(
      std::filesystem::exists(platform::LinuxPath(Sciezka(RodzajListyDodatkowej::kGodziny))));
  dialogi.Answer(answer::kYes);

  frmlista->Close();

  EXPECT_EQ(dialogi.Shown().back().title, "Niezapisane zmiany");
  EXPECT_FALSE(frmlista.IsLoaded());
  EXPECT_FALSE(
      std::filesystem::exists(platform::LinuxPath(Sciezka(RodzajListyDodatkowej::kGodziny))));
}

// KOWALSKI's pay field 130 holds 300 000 that his months do not hold (no
// earlier pay typed, February stored 5 000 of bases); NOWAK's record, written
// before the earlier pay was kept, holds 7 000 typed in the field alone. The
// hours and additional-payments lists made on their pages carry the year's pay
// before March that March's card takes, not the field.
TEST_F(ZakladkiTest, TheLinePagesAndTheMonthsCardTakeOneYearsPay) {
  std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac());
  place[0].BruttoOd01 = 300000.0;
  place[0].PlacaSprzedListy = 0.0;
  place[1].BruttoOd01 = 7000.0;
  for (RekordPlacy& placa : place)
    placa.DataZerowania = DataListy;
  ZapiszPlace(place);
  RekordKarty luty = testkit::Karta("KOWALSKI", "JAN", kowalski.Pesel, "28-02-2009");
  luty.PodstawaZUS = 5000;
  luty.Brutto = 5000;
  testkit::ZapiszKarty(SciezkaPlikuKart("0902"), {luty});
  Otworz();
  Wybierz(0);

  for (const auto& [zakladka, rodzaj] : {std::pair{1, RodzajListyDodatkowej::kGodziny},
                                         std::pair{2, RodzajListyDodatkowej::kDodatki}}) {
    SCOPED_TRACE(zakladka);
    dialogi.Answer(answer::kOk);
    Zakladka(zakladka);
    const std::vector<RekordListyDodatkowej> linie = Linie(rodzaj);
    ASSERT_EQ(linie.size(), 2u);
    EXPECT_DOUBLE_EQ(linie[0].BruttoOd01.Number(), 5000);
    EXPECT_DOUBLE_EQ(linie[1].BruttoOd01.Number(), 7000);
  }
  EXPECT_EQ(Strony().dodatki.txtBrOD01.Text(), "5000");

  dialogi.Answer(answer::kYes).Answer(answer::kOk);
  frmlista->cmdKartoteka.Click();
  const std::vector<RekordKarty> marzec = CzytajKarty(SciezkaPlikuKart("0903"));
  ASSERT_EQ(marzec.size(), 2u);
  EXPECT_DOUBLE_EQ(marzec[0].Pole130.Number(), 5000);
  EXPECT_DOUBLE_EQ(marzec[1].Pole130.Number(), 7000);
}

}  // namespace
}  // namespace trelvin
