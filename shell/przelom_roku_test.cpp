// The turn of the year in the started program with the shipped rates file,
// which holds 2026 only: 31-01-2027 is accepted with the words that name the
// year and the rates window; the January zeroing, the card run, the pay view,
// the holiday pay and the payroll list printout of Biuro are refused in the
// same words, leaving the payer's files byte for byte and printing nothing;
// once 2027's rates are typed in the rates window (2026's values, a new
// minimum pay), January is computed with them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "absences/dwie_listy_fixture.h"
#include "absences/frm_urlopy.h"
#include "employees/frm_osoba1.h"
#include "pay_settings/frm_podatki.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_fixture.h"
#include "payroll/frm_lista_p.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/stawki_roku.h"
#include "shell/frm_trelvin.h"
#include "testkit/printer_capture.h"
#include "testkit/program_fixture.h"
#include "testkit/shipped_master_files.h"
#include "testkit/wybor_listy.h"

namespace dwie_listy_test {
namespace {

using trelvin_test::Pokazane;

class PrzelomRokuTest : public DwieListyTest {
 protected:
  // Biuro and Umowy of payer ABC with the shipped rates file, the list date
  // 31-12-2026 in the settings; the program started and Biuro chosen.
  void SetUp() override {
    DwieListyTest::SetUp();
    ZapiszRejestrList({Lista("Pracownicy biura", "Biuro", "a", "AB", 1),
                       Lista("Umowy zlecenia", "Umowy", "b", "AB", 2)});
    std::filesystem::remove(folder.Path() / "dane" / "Dane.dta");
    testkit::InstallShippedMasterFiles(folder.Path());
    folder.WriteFile("instalka.dat", trelvin_test::Ustawienia("", folder.Text(), "31-12-2026"));
    trelvin_test::ZapiszPlatnikow(folder.Text(), {"XYZ", "ABC"});
    dialogi.Type("").Answer(answer::kOk);
    ASSERT_TRUE(UruchomProgram());
    testkit::WybierzListeWOknie(0);
  }

  // The dialogs shown since `od`, as "prompt|title".
  std::vector<std::string> PokazaneOd(std::size_t od) const {
    std::vector<std::string> pokazane;
    for (std::size_t i = od; i < dialogi.Shown().size(); ++i)
      pokazane.push_back(dialogi.Shown()[i].prompt + "|" + dialogi.Shown()[i].title);
    return pokazane;
  }

  static std::string Brak2027() { return TrescBrakuStawekRoku("2027") + "|Brak stawek roku 2027"; }
};

TEST_F(PrzelomRokuTest, AYearWithoutRatesIsSaidAndRefusedUntilItsRatesAreTyped) {
  std::size_t od = dialogi.Shown().size();
  dialogi.Answer(answer::kOk);
  trelvin_test::WpiszDateListy("31-01-2027");
  frmTrelvin->cmdPotwierdz.Click();
  EXPECT_EQ(DataListy, "31-01-2027");
  EXPECT_EQ(PokazaneOd(od), std::vector<std::string>{Brak2027()});

  const auto przed = Pliki();
  testkit::PrinterCapture drukarka;
  frmlista.Unload();
  frmlista.Show();
  ASSERT_TRUE(Pokazane(frmlista));

  od = dialogi.Shown().size();
  dialogi.Answer(answer::kOk).Answer(answer::kOk).Answer(answer::kOk);
  frmlista->CmdZerowanie.Click();
  EXPECT_EQ(PokazaneOd(od).back(), Brak2027()) << "zerowanie";
  EXPECT_NE(frmlista->Label91.Caption(), "Wykonane !");

  od = dialogi.Shown().size();
  dialogi.Answer(answer::kYes).Answer(answer::kOk);
  frmlista->cmdKartoteka.Click();
  EXPECT_EQ(PokazaneOd(od).back(), Brak2027()) << "kartoteka";

  od = dialogi.Shown().size();
  dialogi.Answer(answer::kOk);
  frmlista->cmdDrukListy.Click();
  EXPECT_EQ(PokazaneOd(od), std::vector<std::string>{Brak2027()}) << "druk listy";
  EXPECT_TRUE(drukarka.Documents().empty());

  // The clicked line's page refuses to show his month at another year's rates.
  od = dialogi.Shown().size();
  dialogi.Answer(answer::kOk);
  frmlista->lstlista.ClickItem(0);
  EXPECT_EQ(PokazaneOd(od), std::vector<std::string>{Brak2027()}) << "strona listy";
  frmlista->cmdWybrane.Click();
  ASSERT_TRUE(Pokazane(frmOsoba1));
  od = dialogi.Shown().size();
  dialogi.Answer(answer::kOk);
  frmOsoba1->lista.Click();
  EXPECT_EQ(PokazaneOd(od), std::vector<std::string>{Brak2027()}) << "płaca";
  frmListaP.Unload();

  frmOsoba1->urlopy.Click();
  ASSERT_TRUE(Pokazane(frmUrlopy));
  od = dialogi.Shown().size();
  dialogi.Answer(answer::kOk);
  frmUrlopy->CmdWyliczkwoteUrlopu.Click();
  EXPECT_EQ(PokazaneOd(od), std::vector<std::string>{Brak2027()}) << "urlopowe";
  EXPECT_EQ(frmUrlopy->txtUrlopowaStawka.Text(), "");

  // Only the holiday window's own sheet of its year, made as it opened.
  EXPECT_EQ(Nazwy(ZmianyOd(przed)), std::vector<std::string>{"Urlopy/UrBiuro2027.dta"});
  frmUrlopy.Unload();

  // 2027's rates: the rates window offers 2026's under the year it adds, and
  // the user raises the minimum pay above NOWAK's 5000.
  frmTrelvin->stawki.Click();
  ASSERT_TRUE(Pokazane(frmPodatki));
  EXPECT_EQ(frmPodatki->Label18.Caption(), "Stawki obowiązujące na 2027 rok");
  EXPECT_EQ(frmPodatki->txtStawka1.Text(), "12");
  EXPECT_EQ(frmPodatki->txtMInBRUTTO.Text(), "4806");
  frmPodatki->txtMInBRUTTO.SetText("5200");
  dialogi.Answer(answer::kYes);
  frmPodatki->cmdZapisz.Click();
  EXPECT_EQ(frmPodatki->Label34.Caption(), "Dopisano w/w dane do 2027 roku");
  frmPodatki->cmdKoniec.Click();

  od = dialogi.Shown().size();
  dialogi.Answer(answer::kYes).Answer(answer::kOk);
  frmlista->cmdKartoteka.Click();
  EXPECT_EQ(PokazaneOd(od).back(), "Wykonano kartotekę za 2701|Kartoteka z listy plac Biuro");
  const std::vector<RekordKarty> karty = CzytajKarty(SciezkaPlikuKart("Biuro", "2701"));
  ASSERT_EQ(karty.size(), 2u);
  // The tax of 2027's scale (12 % of the base), and
  // no Labour Fund for NOWAK, whose 5000 is below the new minimum pay (at 2026's
  // 4806 she would pay it).
  EXPECT_EQ(karty[0].Nazwisko, "KOWALSKI");
  EXPECT_DOUBLE_EQ(karty[0].StawkaP, .12);
  EXPECT_DOUBLE_EQ(karty[0].PodatekBrutto, 310.68);  // 2589 x 12 %
  EXPECT_EQ(karty[1].Nazwisko, "NOWAK");
  EXPECT_DOUBLE_EQ(karty[1].PodatekBrutto, 517.8);  // 4315 x 12 %
  EXPECT_DOUBLE_EQ(karty[1].PodstawaFP, 0);
}

}  // namespace
}  // namespace dwie_listy_test
