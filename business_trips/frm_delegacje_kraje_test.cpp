// The country and currency boxes of the trip register: a country filling its
// currency and allowance, the złoty's rate of 1, the first of two lines of a
// country, a missing table, and a foreign currency without a departure date.
#include <gtest/gtest.h>

#include <string>

#include "business_trips/frm_delegacje.h"
#include "business_trips/frm_delegacje_fixture.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

using namespace trelvin;
using namespace delegacje_test;

class FrmDelegacjeKrajeTest : public DelegacjeTest {
 protected:
  void SetUp() override {
    DelegacjeTest::SetUp();
    folder_.WriteFile("ORVETA\\delegacje\\DietyZaDobe.txt",
                      "\"Niemcy\",\"EUR\",41.5,\"0,00\"\r\n\"Polska\",\"PLN\",\"23\",\"0,00\"\r\n"
                      "\"Niemcy\",\"USD\",50,\"0,00\"\r\n");
  }
};

TEST_F(FrmDelegacjeKrajeTest, AForeignCountryFillsItsCurrencyButLeavesTheRate) {
  frmDelegacje.Show();
  frmDelegacje->txtKursWaluty.SetText("3,9000");
  frmDelegacje->cmbNocleg.SetText("120");
  frmDelegacje->cmbKraj.ClickItem(0);
  EXPECT_EQ(frmDelegacje->cmbWaluta.Text(), "EUR");
  EXPECT_EQ(frmDelegacje->cmbStawka.Text(), "41,5");
  EXPECT_EQ(frmDelegacje->cmbNocleg.Text(), "0,00");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "3,9000");

  frmDelegacje->cmbKraj.ClickItem(1);
  EXPECT_EQ(frmDelegacje->cmbWaluta.Text(), "PLN");
  EXPECT_EQ(frmDelegacje->cmbStawka.Text(), "23");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "1,0000");

  frmDelegacje->cmbKraj.ClickItem(2);
  EXPECT_EQ(frmDelegacje->cmbWaluta.Text(), "EUR");
  EXPECT_TRUE(dialogi_.Shown().empty());
}

TEST_F(FrmDelegacjeKrajeTest, OnlyPlnTypedInCapitalsSetsTheRateOfOne) {
  frmDelegacje.Show();
  frmDelegacje->txtKursWaluty.SetText("3,9000");
  frmDelegacje->cmbWaluta.SetText("");
  frmDelegacje->cmbWaluta.Type("pln");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "3,9000");
  frmDelegacje->cmbWaluta.SetText("");
  frmDelegacje->cmbWaluta.Type("PLN");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "1,0000");
}

TEST_F(FrmDelegacjeKrajeTest, ACountryWithoutATableChangesNothing) {
  frmDelegacje.Show();
  platform::Kill(SciezkaTabeliDiet());
  frmDelegacje->cmbKraj.ClickItem(0);
  EXPECT_EQ(frmDelegacje->cmbWaluta.Text(), "PLN");
  EXPECT_EQ(frmDelegacje->cmbStawka.Text(), "22");
  EXPECT_TRUE(dialogi_.Shown().empty());
}

TEST_F(FrmDelegacjeKrajeTest, AForeignCurrencyPickedWithoutADepartureDateIsRefused) {
  frmDelegacje.Show();
  frmDelegacje->txtKursWaluty.SetText("3,9000");
  dialogi_.Answer(answer::kOk);
  frmDelegacje->cmbWaluta.ClickItem(0);
  EXPECT_EQ(Dialogi(), "Brak wpisanej Daty wyjazdu|Trelvin|16\n");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "3,9000");
}

}  // namespace
