// The employee card refuses a key that only its first 11 characters would tell
// from another employee's of the payer, since the additional lists and the
// contribution set keep no more of it.
#include "employees/klucze_platnika.h"

#include <gtest/gtest.h>

#include <string>

#include "employees/frm_osoba1.h"
#include "employees/frm_osoba1_fixture.h"
#include "platform/dialogs.h"
#include "records/rekord_listy.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {
namespace {

RekordOsoby Cudzoziemiec(const std::string& nazwisko, const std::string& paszport, int numer) {
  RekordOsoby r = Pracownik(nazwisko, "JAN", "", numer);
  r.Obywatelstwo = "UKRAIŃSKIE";
  r.Paszport = paszport;
  return r;
}

RekordListy Lista(const std::string& skrot) {
  RekordListy r;
  r.NazwaListy = "Lista " + skrot;
  r.SkrotListy = skrot;
  r.NumerRekordu = "1";
  return r;
}

class KluczePlatnikaTest : public FrmOsoba1Test {
 protected:
  void SetUp() override {
    FrmOsoba1Test::SetUp();
    ZapiszRejestrList({Lista("Umowy"), Lista("Biuro")});
    ZapiszPlikOsob(SciezkaPlikuOsob("Umowy"), kTymczasowyOsob,
                   {Cudzoziemiec("HRYSHCHENKO", "FX12345678901", 1)});
    ZapiszOsoby({Cudzoziemiec("SHEVCHENKO", "AB123", 1)});
  }
  // The card of SHEVCHENKO with the passport typed, saved.
  void ZapiszPaszport(const std::string& paszport) {
    IdWybranejOsoby = "AB123";
    NazwiskoWybranejOsoby = "SHEVCHENKO";
    ImieWybranejOsoby = "JAN";
    frmOsoba1->Show();
    frmOsoba1->txtPaszport.SetText(paszport);
    dialogi.Answer(platform::answer::kOk);
    dialogi.Answer(platform::answer::kOk);
    frmOsoba1->cmdZapiszZmiany.Click();
  }
  testkit::ScriptedDialogs dialogi;
};

TEST_F(KluczePlatnikaTest, APassportSharingItsFirst11CharactersWithAnothersIsRefused) {
  const std::string przed = folder.ReadFile(PlikOsob());
  ZapiszPaszport("FX12345678902");
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Numer FX12345678902 ma te same pierwsze 11 znaków co numer FX12345678901 "
            "pracownika HRYSHCHENKO JAN z listy Umowy. Listy dodatkowe i zestaw do ZUS "
            "rozróżniają pracowników po 11 znakach, więc byliby tam jedną osobą. Zmiany nie "
            "zostały zapisane.");
  EXPECT_EQ(folder.ReadFile(PlikOsob()), przed);
}

TEST_F(KluczePlatnikaTest, APassportOtherwiseDistinctIsSaved) {
  ZapiszPaszport("FX98765432100");
  EXPECT_EQ(dialogi.Shown().back().prompt, "Zmiany zostały wprowadzone");
  EXPECT_EQ(CzytajOsoby(SciezkaPlikuOsob(), RegulaKlucza::kZeroLubPuste).at(0).Paszport,
            "FX98765432100");
}

// The same person on two lists keeps his key on both.
TEST_F(KluczePlatnikaTest, TheEmployeesOwnKeyOnAnotherListIsNoOtherEmployee) {
  EXPECT_TRUE(KluczRozroznialny("FX12345678901", ""));
  EXPECT_TRUE(dialogi.Shown().empty());
}

}  // namespace
}  // namespace trelvin
