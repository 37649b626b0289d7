// The program-wide state: the familiar names are the members of the one state
// object, and testkit::ResetState() starts every group and the wage results
// anew and leaves no window.
#include "common/global_state.h"

#include <gtest/gtest.h>

#include "payroll/wage_results.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/variant.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

TEST(GlobalState, EachNameIsItsMemberOfTheStateObject) {
  testkit::ResetState();
  SciezkaDanych = "C:\\Trelvin";
  NipPlatnika = "5261040828";
  LiczbaOsob = 12;
  LiniaPojedyncza = "----";
  EXPECT_EQ(stan.ustawienia.SciezkaDanych, "C:\\Trelvin");
  EXPECT_EQ(stan.platnik.NipPlatnika, "5261040828");
  EXPECT_EQ(stan.lista.LiczbaOsob, 12);
  EXPECT_EQ(stan.wydruk.LiniaPojedyncza, "----");
  testkit::ResetState();
}

TEST(GlobalState, ResetStateEmptiesEveryGroupAndTheWageResults) {
  SciezkaDanych = "C:\\Trelvin";
  KontaktPlatnika = platform::Variant(5.0);
  NumerWybranejOsoby = 7;
  NumerStrony = 3;
  ImieAdministratora = "Anna";
  DoWyplaty = 3056.96;
  KasaChorych = 310.64;

  testkit::ResetState();

  EXPECT_EQ(SciezkaDanych, "");
  EXPECT_TRUE(KontaktPlatnika.IsEmpty());
  EXPECT_EQ(NumerWybranejOsoby, 0);
  EXPECT_EQ(NumerStrony, 0);
  EXPECT_EQ(ImieAdministratora, "");
  EXPECT_EQ(DoWyplaty, 0);
  EXPECT_EQ(KasaChorych, 0);
}

// A window with a field that outlives unloading but not the program's end.
class FrmStan : public platform::Form {
 public:
  FrmStan() : Form("frmStan") {}
  int loads = 0;

 protected:
  void Form_Load() override { ++loads; }
};

platform::FormInstance<FrmStan> frmStan;

TEST(GlobalState, ResetStateDestroysEveryWindow) {
  frmStan->loads = 5;
  ASSERT_TRUE(frmStan.IsLoaded());
  testkit::ResetState();
  EXPECT_FALSE(frmStan.IsLoaded());
  EXPECT_EQ(frmStan->loads, 1);
  testkit::ResetState();
}

}  // namespace
