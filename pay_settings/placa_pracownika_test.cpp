// The rewrite of the employee's pay record that the deductions and benefits
// windows share, on a full disk: the failure is named with its step, the
// employee, the cause and the pay file, which stays as it was.
#include "pay_settings/placa_pracownika.h"

#include <gtest/gtest.h>

#include <string>

#include "pay_settings/frm_potracenia.h"
#include "pay_settings/frm_zasilki.h"
#include "pay_settings/pracownik_listy_fixture.h"
#include "platform/dialogs.h"
#include "testkit/full_disk.h"

namespace {

using namespace trelvin;
using trelvin_test::Pracownik;

const char kPeselNowak[] = "85121512345";

class PlacaNaPelnymDyskuTest : public trelvin_test::PracownikListyTest {
 protected:
  void SetUp() override {
    Przygotuj("ADM", kPeselNowak, "NOWAK", "Anna");
    ZapiszPlace({Pracownik("NOWAK", "Anna", kPeselNowak, "a")});
  }

  // Saves in the window through its button in a child whose disk is full; the
  // last message shown.
  std::string ZapiszNaPelnymDysku(platform::TextBox& pole, platform::CommandButton& zapisz) {
    return testkit::TextOnFullDisk(100, [&] {
      Wpisz(pole, "12");
      dialogs.Answer(platform::answer::kOk);
      zapisz.Click();
      return dialogs.Prompts().back();
    });
  }
};

TEST_F(PlacaNaPelnymDyskuTest, EitherWindowNamesTheCauseAndThePayFileAndLeavesIt) {
  const std::string przed = PlikPlac();
  const std::string komunikat = testkit::FullDiskMessage(
      " Błąd 75  w linii 4 NOWAK 85121512345", folder.Path() / "ORVETA" / "bazy" / "ADM.dta");
  frmPotracenia.Show();
  EXPECT_EQ(ZapiszNaPelnymDysku(frmPotracenia->txtPZU, frmPotracenia->cmdZapisz), komunikat);
  EXPECT_EQ(PlikPlac(), przed);
  frmZasilki.Show();
  EXPECT_EQ(ZapiszNaPelnymDysku(frmZasilki->txtRodzinny, frmZasilki->CmdZapiszZasilki), komunikat);
  EXPECT_EQ(PlikPlac(), przed);
}

}  // namespace
