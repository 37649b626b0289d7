// The PIT-11 of a foreigner keyed by her passport, without PESEL or tax id:
// her identifier line names the passport and the citizenship that issued it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/pit11_fixture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"
#include "records/rekord_pit11.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

// KOWALENKO's year gathered and saved through the window and printed; the
// identifier line is the second before her name's. With a PESEL or a tax id
// that line keeps them, letter-spaced in the form's boxes.
TEST_F(Pit11Test, AForeignerWithoutPeselOrNipIsNamedByHerPassportAndItsCountry) {
  const struct {
    const char* pesel;
    const char* nip;
    std::string identyfikator;
  } przypadki[] = {
      {"", "", "paszport FE7654321, obywatelstwo UKRAIŃSKIE"},
      {"", "7771112233", std::string(6, ' ') + "7 7 7 1 1 1 2 2 3 3"},
      {"90021412345", "", std::string(4, ' ') + "9 0 0 2 1 4 1 2 3 4 5"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.identyfikator);
    SetUp();
    if (platform::FileExists(SciezkaPlikuPit11()))
      platform::Kill(SciezkaPlikuPit11());
    IdWybranejOsoby = "FE7654321";
    NazwiskoWybranejOsoby = "KOWALENKO";
    ImieWybranejOsoby = "OLENA";
    RekordOsoby osoba =
        testkit::Cudzoziemiec("KOWALENKO", "OLENA", "UKRAIŃSKIE", p.pesel, "FE7654321", 1);
    osoba.Nip = p.nip;
    ZapiszOsoby({osoba});
    RekordKarty karta = testkit::Karta("KOWALENKO", "OLENA", p.pesel, "28-03-2009");
    karta.Obywatelstwo = "UKRAIŃSKIE";
    karta.Paszport = "FE7654321";
    karta.Brutto = 3000;
    karta.KosztyUzyskania = 250;
    karta.PodatekNetto = 300;
    ZapiszKartyOkresu("0903", {karta});

    FrmPit11& o = Otworz();
    o.cmdPobierz.Click();
    dialogi.Answer(platform::answer::kOk);
    o.cmdZapisz.Click();
    ASSERT_EQ(dialogi.Shown().back().prompt, "Zapisane !");
    testkit::PrinterCapture drukarka;
    dialogi.Answer(platform::answer::kYes).Answer(platform::answer::kYes);
    o.cmdDrukuj.Click();
    ASSERT_EQ(drukarka.Documents().size(), 2u);
    const std::vector<std::string> strona = drukarka.Documents()[0].Texts();
    const auto nazwisko = std::find_if(strona.begin(), strona.end(), [](const std::string& l) {
      return l.find("KOWALENKO") != std::string::npos;
    });
    ASSERT_NE(nazwisko, strona.end());
    EXPECT_EQ(*(nazwisko - 2), "   " + std::string(25, ' ') + p.identyfikator);
    frmPit11.Destroy();
    TearDown();
  }
}

}  // namespace
}  // namespace trelvin
