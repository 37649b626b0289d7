// The rates of a year put in force for a step: the year's own record, and the
// rates in force put back after.
#include "records/stawki_roku_na_czas.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "records/rekord_stawek.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

using trelvin::RekordStawek;

// A year's record: the first tax rate, the whole health rate and the part of
// it not deducted from the tax, pension rate 19,52 % of both sides.
RekordStawek Rekord(const std::string& rok, const std::string& podatek, double zdrowotna,
                    double zdi) {
  RekordStawek r;
  r.Stawka1 = podatek;
  r.Ubemer = 19.52;
  r.Kasach = zdrowotna;
  r.StZDI = zdi;
  r.Rok = rok;
  r.ImieAdministratora = "Ewa" + rok;
  return r;
}

class StawkiRokuNaCzasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    trelvin::SciezkaDanych = folder.Text();
    // The rates in force: another year's, which every step must leave as they are.
    trelvin::Stawka1 = "30";
    trelvin::StawkaKasyChorych = .08;
    trelvin::StawkaZDI = .07;
    trelvin::ImieAdministratora = "Jan";
  }

  void ExpectRatesInForceUnchanged() const {
    EXPECT_EQ(trelvin::Stawka1, "30");
    EXPECT_DOUBLE_EQ(trelvin::StawkaKasyChorych, .08);
    EXPECT_DOUBLE_EQ(trelvin::StawkaZDI, .07);
    EXPECT_EQ(trelvin::ImieAdministratora, "Jan");
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
};

TEST_F(StawkiRokuNaCzasTest, TheYearsRatesStandWhileTheObjectLivesAndTheOldOnesAfter) {
  testkit::ZapiszStawki(folder.Text(), {Rekord("2009", "18", 9, 7.75), Rekord("2010", "30", 8, 7)});
  {
    const trelvin::StawkiRokuNaCzas stawki("2009");
    EXPECT_EQ(trelvin::Stawka1, "18");
    EXPECT_DOUBLE_EQ(trelvin::StawkaKasyChorych, .09);
    EXPECT_DOUBLE_EQ(trelvin::StawkaZDI, .0775);
    EXPECT_DOUBLE_EQ(trelvin::StawkaZdrowotnaNieodliczana, .09 - .0775);
    EXPECT_DOUBLE_EQ(trelvin::StawkaEmerytalna, .0976);
    EXPECT_EQ(trelvin::ImieAdministratora, "Ewa2009");
  }
  ExpectRatesInForceUnchanged();
}

}  // namespace
