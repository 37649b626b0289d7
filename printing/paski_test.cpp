// Pay slips: five a page under their own column titles, with the fund balances,
// the list date and the employer's contributions in place of the list's last
// columns, and no summary or sums file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "printing/lista_plac.h"
#include "printing/lista_plac_fixture.h"
#include "testkit/golden_file.h"

namespace trelvin {
namespace {

namespace answer = platform::answer;

TEST_F(DrukListyTest, SlipsShowFundBalancesListDateAndEmployersContributions) {
  std::vector<RekordKarty> karty = Pracownicy(2);
  karty[0].Pole37 = 1200.5;
  karty[0].Pole39 = 3400.0;
  karty[0].Pole40 = 800.0;
  karty[0].SkladkaEmerytalna = 97.6;
  karty[0].SklRentZP = 65;
  karty[0].SkladkaWypadkowa = 16.7;
  karty[0].DataListy = "28-02-2009";
  ZapiszKarty(karty);
  dialogi.Answer(answer::kYes);
  DrukujPaskiPoPytaniu(AktualnaLista());

  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "printing/testdata/paski.txt"));
  EXPECT_EQ(DrukPaskow, 0);
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_EQ(drukarka.Documents()[0].name, "Paski wypłat ORVETA Biuro 03 2009");
}

// Each slip's sixteen lines from its heading's ruling to its separator under
// its own column titles: the bars of every line up to the one opening the last
// column, which the slip splits in its own way, over the titles' bars, and
// every line ending where the titles do.
void KolumnyPaskowPodTytulami(const std::vector<std::string>& linie) {
  for (std::size_t i = 2; i < linie.size(); ++i) {
    if (linie[i].rfind(" |ZasZUS|", 0) != 0)
      continue;
    const std::vector<std::size_t> kreski = PozycjeKresek(linie[i]);
    ASSERT_EQ(kreski.size(), 14u);
    ASSERT_LE(i + 14, linie.size());
    for (std::size_t w = i - 2; w < i + 14; ++w) {
      const std::vector<std::size_t> pozycje = PozycjeKresek(linie[w]);
      EXPECT_EQ(pozycje.back(), kreski.back()) << linie[w];
      for (std::size_t pozycja : pozycje) {
        if (pozycja <= kreski[12]) {
          EXPECT_NE(std::find(kreski.begin(), kreski.end(), pozycja), kreski.end()) << linie[w];
        }
      }
    }
  }
}

// The wide amount on the second slip: that slip's columns widen to it, the
// amount printed whole; the first slip keeps its own widths.
TEST_F(DrukListyTest, SlipsWidenTheirColumnsToAnAmountWiderThanItsColumn) {
  for (const KwotaZaSzeroka& p : KwotyZaSzerokie()) {
    SCOPED_TRACE(p.kolumna);
    testkit::PrinterCapture capture;
    testkit::ScriptedDialogs skrypt;
    std::vector<RekordKarty> karty = Pracownicy(2);
    p.ustaw(karty.back());
    ZapiszKarty(karty);
    skrypt.Answer(answer::kYes);
    DrukujPaskiPoPytaniu(AktualnaLista());

    const std::vector<std::string> linie = capture.Texts();
    // The heading's ruling of the first slip, then that of the second.
    EXPECT_EQ(PozycjeKresek(linie.at(1)).back(), 134u);
    EXPECT_GT(PozycjeKresek(linie.at(17)).back(), 134u) << linie.at(17);
    KolumnyPaskowPodTytulami(linie);
    EXPECT_GE(LinieZ(linie, "|" + p.kwota + "|"), 1);
  }
}

TEST_F(DrukListyTest, SlipsGoFiveAPageWithoutAnEmptyLastPage) {
  const struct {
    int karty;
    std::vector<std::size_t> paskiNaStronach;
  } przypadki[] = {
      {7, {5, 2}},
      {10, {5, 5}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.karty);
    testkit::PrinterCapture capture;
    testkit::ScriptedDialogs skrypt;
    ZapiszKarty(Pracownicy(p.karty));
    folder.WriteFile("ORVETA\\SUMY\\SBiuro0903.sum", "poprzedni\r\n");
    skrypt.Answer(answer::kYes);
    DrukujPaskiPoPytaniu(AktualnaLista());

    ASSERT_EQ(capture.Documents().size(), 1u);
    EXPECT_TRUE(capture.Documents()[0].ended);
    std::vector<std::size_t> paski;
    for (const testkit::CapturedPage& strona : capture.Documents()[0].pages) {
      std::size_t naglowki = 0;
      for (const std::string& linia : strona.Texts())
        naglowki += linia.find("|Il.Dni|") != std::string::npos;
      paski.push_back(naglowki);
    }
    EXPECT_EQ(paski, p.paskiNaStronach);
    EXPECT_EQ(folder.ReadFile("ORVETA\\SUMY\\SBiuro0903.sum"), "poprzedni\r\n");
  }
}

TEST_F(DrukListyTest, SlipsEndWithDrukPaskowBackAtZeroAlsoAfterAFailure) {
  const struct {
    bool kartoteka;
    int bladDrukarki;
    std::string komunikat;
  } przypadki[] = {
      {false, 0, "Po pierwsze wykonaj kartoteke !"},
      {true, platform::err::kOutOfPaper, "Brak papieru w drukarce !"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    testkit::PrinterCapture capture;
    testkit::ScriptedDialogs skrypt;
    if (p.kartoteka)
      ZapiszKarty(Pracownicy(3));
    if (p.bladDrukarki != 0)
      capture.FailNextOutput(p.bladDrukarki);
    skrypt.Answer(answer::kYes).Answer(answer::kOk);
    DrukujPaskiPoPytaniu(AktualnaLista());

    EXPECT_EQ(skrypt.Shown().back().prompt, p.komunikat);
    EXPECT_EQ(DrukPaskow, 0);
    EXPECT_TRUE(capture.Documents().at(0).ended);
  }
}

TEST_F(DrukListyTest, NoToThePrinterQuestionPrintsNothingAndKeepsTheState) {
  ZapiszKarty(Pracownicy(1));
  TytulWydruku = " zasiłków ";
  dialogi.Answer(answer::kNo).Answer(answer::kNo);
  DrukujListePlacPoPytaniu(AktualnaLista());
  DrukujPaskiPoPytaniu(AktualnaLista());

  EXPECT_TRUE(drukarka.Documents().empty());
  EXPECT_EQ(TytulWydruku, " zasiłków ");
  EXPECT_EQ(DrukPaskow, 0);
  EXPECT_EQ(OkresListy, "0903");
}

}  // namespace
}  // namespace trelvin
