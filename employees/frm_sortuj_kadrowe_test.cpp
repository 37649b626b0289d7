// The ordering window opened on a list of three employees: the grid, the new
// ordinal number typed for a surname, the sorts and the person file written in
// the grid's order, renumbered, with every other field kept.
#include "employees/frm_sortuj_kadrowe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "payroll/frm_lista.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/rekord_listy.h"
#include "records/rekord_osoby.h"
#include "records/rekord_stawek.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
namespace mb = platform::mb;
namespace answer = platform::answer;

// Builds a person with the address fields filled, among them values that are not plain numbers
// ("12a", "skr. 45"). A save that dropped, shifted or converted one of them would make the file
// comparison fail.
RekordOsoby OsobaDoSortowania(const std::string& nazwisko, const std::string& imie,
                              const std::string& pesel, const std::string& numerIP, int numer) {
  RekordOsoby r = testkit::Osoba(nazwisko, imie, pesel, numer);
  r.Kod = "62-800";
  r.Miejscowosc = "Kalisz";
  r.Ulica = "Górnośląska";
  r.NrDomu = "12a";
  r.SkrPocztowa = "skr. 45";
  // The number the user edits is given separately from the record's running number, and the two
  // are kept different (5 and 1 for NOWAK), so that a test can tell which of them a grid column
  // shows.
  r.NumerIP = numerIP;
  return r;
}

class FrmSortujKadroweTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    // The window takes its list from these globals when it loads, so they are set before Show; the
    // description also ends up in its caption.
    SciezkaDanych = folder_.Text();
    SkrotPlatnika = "ABC";
    SkrotListy = "NAUCZ";
    OpisListy = "Nauczyciele                       NAUCZ      n  A";
    // The order in the file is neither alphabetical nor what a plain byte comparison would give: Ć
    // lies beyond the ASCII letters, so by bytes ĆWIKLIŃSKA would come last, while Polish order
    // puts her before KOWALSKA.
    osoby_ = {OsobaDoSortowania("NOWAK", "JAN", "79030512345", "5", 1),
              OsobaDoSortowania("ĆWIKLIŃSKA", "EWA", "85123104567", "6", 2),
              OsobaDoSortowania("KOWALSKA", "ANNA", "90010112345", "7", 3)};
    // One record alone carries a value here, so a field left behind when its row moves shows up in
    // the comparison.
    osoby_[1].Pole28 = "x";
    // Puts the person folder in place before the person file is written into it.
    folder_.WriteFile("ABC\\person\\.keep", "");
    ZapiszPlikOsob(Sciezka("NAUCZ.per"), kTymczasowyOsob, osoby_);
    frmSortujKadrowe.Show();
  }
  void TearDown() override { testkit::ResetState(); }

  std::string Sciezka(const std::string& plik) const {
    return folder_.Text() + "\\ABC\\person\\" + plik;
  }

  // The file the window should write: the records in `kolejnosc`, renumbered
  // from 1, with the ordering window's end marker.
  std::string Oczekiwany(std::vector<RekordOsoby> kolejnosc) const {
    // The records come by value, so renumbering them here leaves osoby_ as the tests set it up.
    for (std::size_t i = 0; i < kolejnosc.size(); ++i) {
      kolejnosc[i].NumerOsoby = static_cast<int>(i) + 1;
      kolejnosc[i].Koniec = "<Koniec>";
    }
    // The pattern goes through the same writer as the person file, into a file of its own beside
    // it. The comparison therefore covers the records and their order, byte by byte, and not the
    // layout the writer gives them.
    ZapiszPlikOsob(Sciezka("WZOR.per"), kTymczasowyOsob, kolejnosc);
    return folder_.ReadFile("ABC\\person\\WZOR.per");
  }

  // Saves by the button and agrees to the question. The answer has to be queued first, because the
  // question is asked inside the click.
  void Zapisz() {
    dialogi_.Answer(answer::kYes);
    frmSortujKadrowe->cmdZapiszPosortowane.Click();
  }

  // What the payroll list window reads when it loads anew, besides the person
  // file: the rates and the payer's list registry.
  void PrzygotujListePlac() const {
    RekordStawek stawki;
    stawki.Rok = "2009";
    testkit::ZapiszStawki(folder_.Text(), {stawki});
    ZapiszRejestrList({});
  }

  testkit::DataFolder folder_;
  testkit::ScriptedDialogs dialogi_;
  // The records as SetUp wrote them, at their file positions from 0. Expected files are built from
  // them, so a test that alters one must also write the file again and reload the window.
  std::vector<RekordOsoby> osoby_;
};

TEST_F(FrmSortujKadroweTest, OpeningShowsARowPerRecordInFileOrder) {
  const platform::MSFlexGrid& siatka = frmSortujKadrowe->MSFlexGrid7;
  EXPECT_EQ(frmSortujKadrowe->Caption(), "Sortowanie zbioru " + OpisListy);
  // One heading row and three records; row n of the grid is the nth record, osoby_[n - 1].
  ASSERT_EQ(siatka.Rows(), 4);
  EXPECT_EQ(siatka.Cols(), 41);
  EXPECT_EQ(siatka.TextMatrix(0, 1), "Nazwisko pracownika ");
  EXPECT_EQ(siatka.TextMatrix(0, 14), "Miejscowość");
  EXPECT_EQ(siatka.TextMatrix(0, 15), "");
  // Column 0 repeats NumerIP, which also stands in column 36 among the record's fields; the tests
  // check both places after an edit.
  EXPECT_EQ(siatka.TextMatrix(2, 0), "6");
  EXPECT_EQ(siatka.TextMatrix(2, 1), "ĆWIKLIŃSKA");
  EXPECT_EQ(siatka.TextMatrix(2, 16), "12a");
  EXPECT_EQ(siatka.TextMatrix(2, 27), "x");
  EXPECT_EQ(siatka.TextMatrix(2, 36), "6");
  EXPECT_EQ(siatka.TextMatrix(2, 38), "1");
  // The running number of the record, 3, as against the 7 that KOWALSKA has in column 0.
  EXPECT_EQ(siatka.TextMatrix(3, 39), "3");
  EXPECT_EQ(siatka.TextMatrix(3, 40), "");
}

TEST_F(FrmSortujKadroweTest, ZeroOrAnEmptyAnswerLeavesTheRowUnchanged) {
  for (const std::string odpowiedz : {"0", ""}) {
    SCOPED_TRACE(odpowiedz);
    dialogi_.Type(odpowiedz);
    frmSortujKadrowe->MSFlexGrid7.ClickCell(3, 1);
    // The prompt quotes the number in force. On the second pass it still says 7, which shows that
    // the answer "0" of the first pass changed nothing.
    EXPECT_EQ(dialogi_.Shown().back().prompt,
              "Wpisz nowy nr kolejny pracownika KOWALSKA  ANNA\n\nAktualny nr = 7");
    EXPECT_EQ(dialogi_.Shown().back().title, "Nowy numer ! pozycja 3");
    EXPECT_EQ(frmSortujKadrowe->MSFlexGrid7.TextMatrix(3, 0), "7");
    EXPECT_EQ(frmSortujKadrowe->MSFlexGrid7.TextMatrix(3, 36), "7");
  }
  // A click outside the surname column asks for nothing: the count stays at the two questions of
  // the loop.
  frmSortujKadrowe->MSFlexGrid7.ClickCell(3, 2);
  EXPECT_EQ(dialogi_.Shown().size(), 2u);
}

TEST_F(FrmSortujKadroweTest, TheLastEmployeeNumberedOneIsSavedFirstAndAllRenumbered) {
  // KOWALSKA's 7 becomes 1, so the numbers by row are 5, 6, 1 and sorting puts her first, then
  // NOWAK with 5 and ĆWIKLIŃSKA with 6.
  dialogi_.Type("1");
  frmSortujKadrowe->MSFlexGrid7.ClickCell(3, 1);
  frmSortujKadrowe->CmdSortujIP.Click();
  Zapisz();
  RekordOsoby pierwszy = osoby_[2];
  // The typed number is stored as it was given, and the other two keep 5 and 6; what the save
  // counts again from 1 is NumerOsoby, which Oczekiwany sets.
  pierwszy.NumerIP = "1";
  EXPECT_EQ(folder_.ReadFile("ABC\\person\\NAUCZ.per"),
            Oczekiwany({pierwszy, osoby_[0], osoby_[1]}));
  EXPECT_EQ(dialogi_.Shown().back().prompt, "Czy chcesz zapisać zmiany?");
  EXPECT_EQ(dialogi_.Shown().back().title, "Zapis posortowanego zbioru");
  EXPECT_EQ(dialogi_.Shown().back().style, mb::kYesNo);
}

TEST_F(FrmSortujKadroweTest, SortingBySurnameSavesInPolishAlphabeticalOrder) {
  frmSortujKadrowe->CmdSortujwgNazwiska.Click();
  Zapisz();
  // NumerIP travels with its person, so the file holds 6, 7, 5 in that field while NumerOsoby runs
  // 1, 2, 3.
  EXPECT_EQ(folder_.ReadFile("ABC\\person\\NAUCZ.per"),
            Oczekiwany({osoby_[1], osoby_[2], osoby_[0]}));
}

TEST_F(FrmSortujKadroweTest, AnUnchangedSaveRenumbersAndKeepsEveryOtherField) {
  // A running number that does not match the position: the save has to turn this 9 into 1 even
  // though no row has moved.
  osoby_[0].NumerOsoby = 9;
  ZapiszPlikOsob(Sciezka("NAUCZ.per"), kTymczasowyOsob, osoby_);
  // SetUp has already loaded the old file, so the window is unloaded to make Show read the new
  // one.
  frmSortujKadrowe.Unload();
  frmSortujKadrowe.Show();
  Zapisz();
  EXPECT_EQ(folder_.ReadFile("ABC\\person\\NAUCZ.per"), Oczekiwany(osoby_));
  // The temporary file beside the person file must not outlast the save.
  EXPECT_FALSE(std::filesystem::exists(platform::LinuxPath(Sciezka("NAUCZ.tym"))));
}

// The window saves the order into the list it loaded, even after another list
// was chosen while it stood open; the other list's person file stays as it was.
TEST_F(FrmSortujKadroweTest, TheOrderIsSavedIntoTheLoadedListAfterAnotherListIsChosen) {
  const std::vector<RekordOsoby> inna = {
      OsobaDoSortowania("ZIELIŃSKI", "PIOTR", "70010112345", "1", 1)};
  ZapiszPlikOsob(Sciezka("UMOWY.per"), kTymczasowyOsob, inna);
  const std::string innaPrzed = folder_.ReadFile("ABC\\person\\UMOWY.per");
  // From here the globals point at the other list while the window still holds NAUCZ. A save that
  // used SciezkaOsob would put the three teachers into UMOWY.per.
  SkrotListy = "UMOWY";
  OpisListy = "Umowy                            UMOWY      u  A";
  SciezkaOsob = Sciezka("UMOWY.per");

  frmSortujKadrowe->CmdSortujwgNazwiska.Click();
  Zapisz();

  EXPECT_EQ(folder_.ReadFile("ABC\\person\\NAUCZ.per"),
            Oczekiwany({osoby_[1], osoby_[2], osoby_[0]}));
  EXPECT_EQ(folder_.ReadFile("ABC\\person\\UMOWY.per"), innaPrzed);
}

// The order sorted and not saved is asked about on closing: Nie closes.
TEST_F(FrmSortujKadroweTest, ClosingOrAnsweringNoLeavesTheFileUntouched) {
  const std::string przed = folder_.ReadFile("ABC\\person\\NAUCZ.per");
  frmSortujKadrowe->CmdSortujwgNazwiska.Click();
  // Declining the save leaves the sort pending, so the window still counts as changed and asks
  // again when it closes.
  dialogi_.Answer(answer::kNo);
  frmSortujKadrowe->cmdZapiszPosortowane.Click();
  // Closing opens the payroll list window again, which reads these files as it loads.
  PrzygotujListePlac();
  // The expected question is put together before the click, while the window whose caption it
  // quotes is still loaded.
  const std::string pytanie =
      "Okno „" + frmSortujKadrowe->Caption() + "” ma niezapisane zmiany. Zapisać je?";
  dialogi_.Answer(answer::kNo);
  frmSortujKadrowe->cmdKoniec.Click();
  EXPECT_EQ(dialogi_.Shown().back().prompt, pytanie);
  EXPECT_FALSE(frmSortujKadrowe.IsLoaded());
  EXPECT_EQ(folder_.ReadFile("ABC\\person\\NAUCZ.per"), przed);
}

TEST_F(FrmSortujKadroweTest, ThePayrollListIsClosedWhileOpenAndShowsTheNewOrderAfter) {
  PrzygotujListePlac();
  // SetUp opened the ordering window; it is closed here so that the payroll list can be open
  // first, as it is for a user.
  frmSortujKadrowe.Unload();
  frmlista.Show();
  frmSortujKadrowe.Show();
  EXPECT_FALSE(frmlista.IsLoaded());
  frmSortujKadrowe->CmdSortujwgNazwiska.Click();
  Zapisz();
  // The save has cleared the pending change, so closing asks nothing and no answer is queued.
  frmSortujKadrowe->cmdKoniec.Click();
  ASSERT_TRUE(frmlista->Visible());
  EXPECT_EQ(frmlista->lstlista.List(0),
            "  1.ĆWIKLIŃSKA                EWA                  Tak 85123104567 011000");
}

TEST_F(FrmSortujKadroweTest, AFailedSaveShowsItsNumberAndStep) {
  // The folder goes after the window has loaded, so the reading succeeded and the writing is what
  // fails, with 76, path not found.
  std::filesystem::remove_all(platform::LinuxPath(folder_.Text() + "\\ABC\\person"));
  // Two dialogs follow one another: the question whether to save, then the error message.
  dialogi_.Answer(answer::kYes).Answer(answer::kOk);
  frmSortujKadrowe->cmdZapiszPosortowane.Click();
  EXPECT_EQ(dialogi_.Shown().back().prompt, "Błąd nr 76 w lini 3");
  EXPECT_EQ(dialogi_.Shown().back().style, mb::kExclamation);
}

}  // namespace
