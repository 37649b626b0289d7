// The administrator window: the names of the list year shown, stored in that
// year's record of Dane.dta alone, and the messages for a missing or broken file.
#include "shell/frm_obsluga.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/record_file.h"
#include "records/rekord_stawek.h"
#include "shell/frm_trelvin.h"
#include "testkit/data_folder.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

using trelvin::frmObsluga;
using trelvin::RekordStawek;

// Every field besides the year and the two names gets a fixed value, so records built from the
// same three arguments are alike. A whole-file comparison therefore also shows a change to a rate
// or limit that a save should have left as it was.
RekordStawek Stawki(const std::string& rok, const std::string& imie, const std::string& nazwisko) {
  RekordStawek rekord;
  rekord.Stawka1 = "18";
  rekord.ProgI = "85528";
  rekord.KwotaUlgi = 46.33;
  rekord.Ubrent = 6;
  rekord.Ubemer = 19.52;
  rekord.MinBrutto = 1276;
  rekord.Pole28 = "x";
  rekord.PodstawaDoKZP = "brutto";
  rekord.Rok = rok;
  rekord.ImieAdministratora = imie;
  rekord.NazwiskoAdministratora = nazwisko;
  return rekord;
}

// The window works through shared globals (the data folder, the list date, the administrator's
// names), so the state is reset on both sides of a test and nothing passes from one to the next.
class FrmObslugaTest : public ::testing::Test {
 protected:
  // The reset comes first, because the data folder and the list date set after it are the ones the
  // window must find. Creating "dane" without a file in it is what lets the missing-file test tell
  // a missing file from a missing folder.
  void SetUp() override {
    testkit::ResetState();
    trelvin::SciezkaDanych = folder.Text();
    // The year of this date picks the record: "15-03-2008" makes 2008 the list year, so a record
    // of 2009 stands for a year the window must leave as it is.
    trelvin::DataListy = "15-03-2008";
    platform::MkDir(folder.Text() + "\\dane");
  }
  void TearDown() override { testkit::ResetState(); }

  // The bytes the system's writer gives the records, as the file they make.
  std::string Zapisane(const std::vector<RekordStawek>& rekordy) const {
    // The pattern is built beside "dane", not in it, so the expected bytes can be made while the
    // real Dane.dta is in place.
    const std::string sciezka = folder.Text() + "\\wzor.dta";
    // The first record founds the file and the loop appends the others from index 1, in the order
    // given. The list must hold at least one record, since front() of an empty vector is
    // undefined.
    trelvin::ZalozPlikStawek(sciezka, rekordy.front());
    for (std::size_t i = 1; i < rekordy.size(); ++i)
      trelvin::DopiszRekordStawek(sciezka, rekordy[i]);
    std::string bajty = folder.ReadFile("wzor.dta");
    // The pattern is deleted once read, so it does not remain among the files of the test folder.
    platform::Kill(sciezka);
    return bajty;
  }

  void ZapiszStawki(const std::vector<RekordStawek>& rekordy) const {
    folder.WriteFile("dane\\Dane.dta", Zapisane(rekordy));
  }

  std::string Plik() const { return folder.ReadFile("dane\\Dane.dta"); }

  // The box is emptied before typing, so the name put there by the load does not mix with the new
  // one: "Jan" becomes "Grażyna" and nothing more.
  static void Wpisz(platform::TextBox& pole, const std::string& tekst) {
    pole.SetText("");
    pole.Type(tekst);
  }

  // The test framework builds a new fixture for each test, so each starts with its own folder. It
  // is destroyed after TearDown, so the state is reset while the folder still exists.
  testkit::DataFolder folder;
};

// The second record makes the choice by year visible: taking the last record instead would show
// Ewa Kowalska.
TEST_F(FrmObslugaTest, ShowsTheNamesOfTheListYear) {
  ZapiszStawki({Stawki("2008", "Jan", "Nowak"), Stawki("2009", "Ewa", "Kowalska")});
  frmObsluga.Show();
  EXPECT_EQ(frmObsluga->Caption(), "Administrator");
  EXPECT_EQ(frmObsluga->Label1.Caption(), "Imie");
  EXPECT_EQ(frmObsluga->Label2.Caption(), "Nazwisko");
  EXPECT_EQ(frmObsluga->cmdZapiszZmiany.Caption(), "&Zapisz zmiany");
  EXPECT_EQ(frmObsluga->cmdKoniec.Caption(), "&Koniec");
  EXPECT_EQ(frmObsluga->txtImieA.Text(), "Jan");
  EXPECT_EQ(frmObsluga->txtNazwiskoA.Text(), "Nowak");
  EXPECT_EQ(trelvin::SciezkaDane, folder.Text() + "\\dane\\Dane.dta");
}

// The date moves to 2010 before Show, because the window fixes its year while loading; a later
// change would leave the names of 2008 in the boxes.
TEST_F(FrmObslugaTest, AListYearWithoutARecordLeavesTheBoxesEmpty) {
  ZapiszStawki({Stawki("2008", "Jan", "Nowak"), Stawki("2009", "Ewa", "Kowalska")});
  trelvin::DataListy = "15-03-2010";
  frmObsluga.Show();
  EXPECT_EQ(frmObsluga->txtImieA.Text(), "");
  EXPECT_EQ(frmObsluga->txtNazwiskoA.Text(), "");
}

TEST_F(FrmObslugaTest, SavingChangesOnlyTheNamesOfTheListYear) {
  ZapiszStawki({Stawki("2008", "Jan", "Nowak"), Stawki("2009", "Ewa", "Kowalska")});
  frmObsluga.Show();
  Wpisz(frmObsluga->txtImieA, "Grażyna");
  Wpisz(frmObsluga->txtNazwiskoA, "Zielińska");
  frmObsluga->cmdZapiszZmiany.Click();
  // Comparing the whole file covers three things at once: the new names of 2008, the other fields
  // of that record, and the untouched record of 2009.
  EXPECT_EQ(Plik(),
            Zapisane({Stawki("2008", "Grażyna", "Zielińska"), Stawki("2009", "Ewa", "Kowalska")}));
  EXPECT_FALSE(platform::FileExists(folder.Text() + "\\dane\\tymczd.dta"));
  // The shared names follow the save because the list year is still the year the window loaded.
  EXPECT_EQ(trelvin::ImieAdministratora, "Grażyna");
  EXPECT_EQ(trelvin::NazwiskoAdministratora, "Zielińska");
  EXPECT_TRUE(frmObsluga->Visible());
  // The save asks IsLoaded before it reaches for the main window's label, as using the arrow on a
  // form instance loads the form.
  EXPECT_FALSE(trelvin::frmTrelvin.IsLoaded()) << "the save renews a main window, opens none";
}

// A quote typed into a name must not end the name's item early: every later
// field, and the next year's record, stays in its place.
TEST_F(FrmObslugaTest, ANameWithQuotesIsStoredWithApostrophesAndTheFileReadsWhole) {
  ZapiszStawki({Stawki("2008", "Jan", "Nowak"), Stawki("2009", "Ewa", "Kowalska")});
  frmObsluga.Show();
  Wpisz(frmObsluga->txtImieA, "Jan");
  Wpisz(frmObsluga->txtNazwiskoA, "Kowalski \"Kowal\", junior");
  frmObsluga->cmdZapiszZmiany.Click();

  // Each double quote is stored as two apostrophes, while the comma stays as typed, since it lies
  // within the quoted item.
  const std::string zapisany = "Kowalski ''Kowal'', junior";
  EXPECT_EQ(Plik(), Zapisane({Stawki("2008", "Jan", zapisany), Stawki("2009", "Ewa", "Kowalska")}));
  platform::RecordReader plik(folder.Text() + "\\dane\\Dane.dta");
  const RekordStawek pierwszy = trelvin::CzytajRekordStawek(plik);
  const RekordStawek drugi = trelvin::CzytajRekordStawek(plik);
  // Reaching the end after exactly two records shows that the name added no item and lost none; a
  // split name would shift the fields read after it.
  EXPECT_TRUE(plik.Eof());
  EXPECT_EQ(pierwszy.NazwiskoAdministratora.Text(), zapisany);
  EXPECT_EQ(pierwszy.ImieAdministratora.Text(), "Jan");
  EXPECT_EQ(pierwszy.Rok.Text(), "2008");
  EXPECT_EQ(drugi.Rok.Text(), "2009");
  EXPECT_EQ(drugi.NazwiskoAdministratora.Text(), "Kowalska");

  // Unloading drops the typed text, and the next use of the window loads it again from the file,
  // so the box now shows the stored apostrophes and not the quotes typed. The save came before, so
  // no question about unsaved names stands in the way.
  frmObsluga.Unload();
  EXPECT_EQ(frmObsluga->txtNazwiskoA.Text(), zapisany);
}

// Empty names are accepted and replace the old ones; the window has no check that asks for a name.
TEST_F(FrmObslugaTest, SavingEmptyBoxesStoresEmptyNames) {
  ZapiszStawki({Stawki("2008", "Jan", "Nowak")});
  frmObsluga.Show();
  frmObsluga->txtImieA.SetText("");
  frmObsluga->txtNazwiskoA.SetText("");
  frmObsluga->cmdZapiszZmiany.Click();
  EXPECT_EQ(Plik(), Zapisane({Stawki("2008", "", "")}));
  EXPECT_EQ(trelvin::ImieAdministratora, "");
}

// With no record of 2010 the count of changed records stays 0, so the save skips the shared names
// as well as the file.
TEST_F(FrmObslugaTest, SavingWithoutARecordOfTheListYearKeepsTheFile) {
  ZapiszStawki({Stawki("2008", "Jan", "Nowak"), Stawki("2009", "Ewa", "Kowalska")});
  trelvin::DataListy = "15-03-2010";
  const std::string przed = Plik();
  frmObsluga.Show();
  Wpisz(frmObsluga->txtImieA, "Grażyna");
  Wpisz(frmObsluga->txtNazwiskoA, "Zielińska");
  frmObsluga->cmdZapiszZmiany.Click();
  EXPECT_EQ(Plik(), przed);
  EXPECT_EQ(trelvin::ImieAdministratora, "");
  EXPECT_EQ(trelvin::NazwiskoAdministratora, "");
}

TEST_F(FrmObslugaTest, AMissingRatesFileIsReportedAtOpeningAndSaving) {
  for (const bool bezKatalogu : {false, true}) {
    // The first round has the folder without the file, the second has neither. The plain remove
    // takes an empty folder and fails on a full one, so the second round also depends on the first
    // leaving nothing behind.
    if (bezKatalogu)
      std::filesystem::remove(folder.Path() / "dane");
    testkit::ScriptedDialogs dialogs;
    // Two answers are needed, as the load and the save each report the failure once.
    dialogs.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmObsluga.Show();
    frmObsluga->cmdZapiszZmiany.Click();
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    for (const testkit::ShownDialog& dialog : dialogs.Shown()) {
      EXPECT_EQ(dialog.prompt, "Brak zbioru Dane.dta !");
      EXPECT_EQ(dialog.title, "Błąd");
      EXPECT_EQ(dialog.style, platform::mb::kOkOnly + platform::mb::kCritical);
    }
    EXPECT_FALSE(platform::FileExists(folder.Text() + "\\dane\\Dane.dta"));
    EXPECT_FALSE(platform::FileExists(folder.Text() + "\\dane\\tymczd.dta"));
    // The window must be unloaded here, so that Show in the next round loads it again and repeats
    // the message of the load.
    frmObsluga.Unload();
  }
}

TEST_F(FrmObslugaTest, AFileEndingInsideARecordIsReportedAndKept) {
  std::string tekst = Zapisane({Stawki("2008", "Jan", "Nowak")});
  // Cutting ten bytes off the end leaves the single record incomplete, so reading runs past the
  // end of the file, which is error 62. Unlike a missing file, it is shown by its number, once at
  // the load and once at the save.
  tekst.resize(tekst.size() - 10);
  folder.WriteFile("dane\\Dane.dta", tekst);
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  frmObsluga.Show();
  frmObsluga->cmdZapiszZmiany.Click();
  EXPECT_EQ(dialogs.Prompts(), std::vector<std::string>(2, "Błąd nr 62 w zbiorze Dane.dta"));
  EXPECT_EQ(Plik(), tekst);
}

// A save on a full disk says so naming the rates file, which stays byte for
// byte with no working file left; the names in force stay.
TEST_F(FrmObslugaTest, ASaveOnAFullDiskSaysSoNamingTheRatesFileAndKeepsIt) {
  ZapiszStawki({Stawki("2008", "Jan", "Nowak"), Stawki("2009", "Ewa", "Kowalska")});
  const auto przed = testkit::FolderTree(folder.Path());
  const std::string pokazane = testkit::TextOnFullDisk(100, [] {
    testkit::ScriptedDialogs dialogs;
    // One answer is enough: the load just reads and succeeds, and the save alone meets the full
    // disk.
    dialogs.Answer(platform::answer::kOk);
    frmObsluga.Show();
    // The name in force is noted after the load and before the save, so the comparison below
    // concerns the save alone.
    const std::string wMocy = trelvin::ImieAdministratora;
    Wpisz(frmObsluga->txtImieA, "Grażyna");
    frmObsluga->cmdZapiszZmiany.Click();
    // The outcome leaves the lambda as one text: the last message, a bar, then "zmienione" if the
    // shared name changed. The expected text therefore ends right after the bar.
    return dialogs.Prompts().back() + "|" +
           (trelvin::ImieAdministratora == wMocy ? "" : "zmienione");
  });
  EXPECT_EQ(pokazane, testkit::FullDiskMessage("Błąd nr 75 w zbiorze Dane.dta",
                                               folder.Path() / "dane/Dane.dta") +
                          "|");
  EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Path())),
            std::vector<std::string>{});
}

// Nothing was typed, so the window closes without a question and no dialog is scripted.
TEST_F(FrmObslugaTest, KoniecClosesTheWindow) {
  ZapiszStawki({Stawki("2008", "Jan", "Nowak")});
  frmObsluga.Show();
  frmObsluga->cmdKoniec.Click();
  EXPECT_FALSE(frmObsluga.IsLoaded());
}

}  // namespace
