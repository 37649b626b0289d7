// The yearly rates window on the rates the program ships: each value in the box
// the calculation reads it from, saved back unchanged, and every box telling the
// user what it holds and in what form.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/global_state.h"
#include "pay_settings/frm_podatki.h"
#include "platform/dialogs.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/shipped_master_files.h"

namespace {

using namespace trelvin;

class FrmPodatkiWysylane : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    DataListy = "31-01-2026";
    testkit::InstallShippedMasterFiles(folder.Path());
    frmPodatki.Show();
  }
  void TearDown() override { frmPodatki.Unload(); }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogs;
};

TEST_F(FrmPodatkiWysylane, TheShippedRecordOf2026ShowsEachRateInItsBox) {
  const FrmPodatki& okno = *frmPodatki;
  struct Pole {
    const platform::TextBox& pole;
    const char* tekst;
  };
  const Pole pola[] = {
      {okno.txtStawka1, "12"},
      {okno.txtProgI, "120000"},
      {okno.txtStawka2, "32"},
      {okno.txtProgII, ""},
      {okno.txtStawka3, ""},
      {okno.txtKwotaUlgi, "300"},
      {okno.txtKosztyUzyskania, "250"},
      {okno.txtPRKu, "300"},
      {okno.txtUbrent, "1,5"},
      {okno.txtsklRentPrd, "6,5"},
      {okno.txtUbemer, "19,52"},
      {okno.txtUbChor, "2,45"},
      {okno.txtUbWypad, "1,67"},
      {okno.txtKasach, "9"},
      {okno.txtstZDI, "9"},
      {okno.txtFuPr, "2,45"},
      {okno.txtFGSP, "0,1"},
      {okno.txtMInBRUTTO, "4806"},
      {okno.txtKwotaGRE, "282600"},
      {okno.txtPodstawaDoKZP, "brutto"},
  };
  for (const Pole& p : pola)
    EXPECT_EQ(p.pole.Text(), p.tekst) << p.pole.Name();
  EXPECT_EQ(okno.Label18.Caption(), "Stawki obowiązujące na 2026 rok");
}

// The shipped file is in the very form the window writes: a save of the record
// as shown leaves it byte for byte.
TEST_F(FrmPodatkiWysylane, SavingTheShippedRecordUnchangedKeepsTheFile) {
  const std::string przed = folder.ReadFile("dane\\Dane.dta");
  frmPodatki->cmdZapisz.Click();
  EXPECT_EQ(frmPodatki->Label34.Caption(), "Zapisane zmiany do 2026 roku");
  EXPECT_EQ(folder.ReadFile("dane\\Dane.dta"), przed);
}

TEST_F(FrmPodatkiWysylane, EveryBoxTellsWhatItHoldsAndInWhatForm) {
  for (const platform::Control* kontrolka : frmPodatki->Controls()) {
    if (kontrolka->Kind() == "TextBox") {
      EXPECT_FALSE(kontrolka->ToolTipText().empty()) << kontrolka->Name();
    }
  }
  EXPECT_EQ(frmPodatki->txtUbemer.ToolTipText(),
            "składka emerytalna: łączna stawka pracownika i pracodawcy, np. 19.52");
  EXPECT_EQ(frmPodatki->txtstZDI.ToolTipText(),
            "część składki zdrowotnej nieodliczana od podatku: 1.25 do 2021 roku, 9 od 2022");
}

}  // namespace
