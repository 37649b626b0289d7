// Pay slips: five a page under their own column titles, with the fund balances,
// the list date and the employer's contributions in place of the list's last
// columns, and no summary or sums file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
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
  DrukujPaskiPoPytaniu();

  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "printing/testdata/paski.txt"));
  EXPECT_EQ(DrukPaskow, 0);
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_EQ(drukarka.Documents()[0].name, "Paski wypłat ORVETA Biuro 03 2009");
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
    DrukujPaskiPoPytaniu();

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
    DrukujPaskiPoPytaniu();

    EXPECT_EQ(skrypt.Shown().back().prompt, p.komunikat);
    EXPECT_EQ(DrukPaskow, 0);
    EXPECT_TRUE(capture.Documents().at(0).ended);
  }
}

TEST_F(DrukListyTest, NoToThePrinterQuestionPrintsNothingAndKeepsTheState) {
  ZapiszKarty(Pracownicy(1));
  TytulWydruku = " zasiłków ";
  dialogi.Answer(answer::kNo).Answer(answer::kNo);
  DrukujListePlacPoPytaniu();
  DrukujPaskiPoPytaniu();

  EXPECT_TRUE(drukarka.Documents().empty());
  EXPECT_EQ(TytulWydruku, " zasiłków ");
  EXPECT_EQ(DrukPaskow, 0);
  EXPECT_EQ(OkresListy, "0903");
}

}  // namespace
}  // namespace trelvin
