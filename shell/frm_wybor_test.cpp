// The list chooser in a started program, opened from "&Wybór grupy": the list
// lines, the globals and label a choice sets, the refused and failed choices with
// their messages, and the person file rebuilt from the pay file.
#include "shell/frm_wybor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "employees/frm_osoba1.h"
#include "payroll/frm_lista.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "testkit/program_fixture.h"
#include "testkit/rekordy_testowe.h"

namespace {

// The question on a list with neither a person nor a pay file.
const std::string kPytanieNowejListy =
    "To nowa lista: nie ma jeszcze ani zbioru personalnego, ani płacowego.\nOK – wpisz pierwszą "
    "osobę na karcie pracownika, która się teraz otworzy.\nAnuluj – nie wpisuj teraz; wrócisz "
    "do okna głównego.";

using namespace trelvin;
using namespace trelvin_test;

// Two lists of the short name NAUCZ: the later one's number counts.
const char kRejestr[] =
    "\"Administracja                    \",\"ADM\",\"A\",\"A\",\"\",\"\",\"\",\" 1\",\"AB\"\r\n"
    "\"Nauczyciele                      \",\"NAUCZ\",\"n\",\"B\",\"\",\"\",\"\",\" 2\",\"AB\"\r\n"
    "\"Nauczyciele stażyści             \",\"NAUCZ\",\"n\",\"\",\"\",\"\",\"\",\" 3\",\"ABZ\"\r\n";

// The 49 columns are laid out as name in 1 to 33, a blank, the short name from 35, the group
// letter in 46 as a small letter, and the registry's fourth field in 49. Here ADM stands in 35 to
// 37, "a" in 46 and "A" in 49. Typed lines in the tests below have to keep these columns.
const char kLiniaAdministracji[] = "Administracja                     ADM        a  A";

RekordPlacy PlacaWyboru(const std::string& nazwisko, const std::string& imie,
                        const std::string& pesel, int numer) {
  RekordPlacy r = testkit::Placa(nazwisko, imie, pesel, numer);
  r.DowodOsobisty = "ABC123456";
  r.Grupa = "n";
  return r;
}

// The person record the rebuild makes of Placa(): the fields of the pay record,
// every other one empty, the employee active.
RekordOsoby OsobaWyboru(const std::string& nazwisko, const std::string& imie,
                        const std::string& pesel, int numer) {
  RekordOsoby r = testkit::Osoba(nazwisko, imie, pesel, numer);
  r.DowodOsobisty = "ABC123456";
  r.Grupa = "n";
  // The rebuilt file is compared byte for byte, so the spelling of the closing marker counts. The
  // foreigner's record in the rebuild test has the small-letter form on both sides, which shows
  // that the marker comes through as the pay record has it.
  r.Koniec = "<Koniec>";
  return r;
}

class FrmWyborTest : public FrmTrelvinTest {
 protected:
  // The files have to be in place before Uruchom(), which starts the program on them. ADM gets a
  // person file and NAUCZ none, so choosing ADM goes straight through, while NAUCZ leads to the
  // question about a new list unless a test adds its file.
  void SetUp() override {
    PrzygotujDane();
    // The registry is stored in Windows-1250, where each Polish letter is one byte, so the literal
    // is converted from UTF-8 first.
    folder_.WriteFile("ABC\\instal.dat",
                      platform::FromUtf8(kRejestr, platform::CodePage::kWindows1250));
    folder_.WriteFile("ABC\\person\\ADM.per", "");
    // The placeholder is there to create the bazy folder; no pay file is put into it here.
    folder_.WriteFile("ABC\\bazy\\.keep", "");
    Uruchom();
  }

  // Takes the path of a user who types the line instead of picking it. Messages appear during
  // these clicks, so a test has to queue its answers before the call.
  void OtworzIWybierz(const std::string& linia) {
    frmTrelvin->wybor.Click();
    frmwybor->CmbWybierz.SetText(linia);
    frmwybor->CmdWybierz.Click();
  }

  // Takes a path relative to the data folder, written with backslashes; LinuxPath turns the joined
  // path into one the file system can look up.
  bool Istnieje(const std::string& sciezka) const {
    return std::filesystem::exists(platform::LinuxPath(folder_.Text() + "\\" + sciezka));
  }
};

TEST_F(FrmWyborTest, OpeningShowsA49CharacterLineForEveryList) {
  frmTrelvin->wybor.Click();
  ASSERT_TRUE(frmwybor->Visible());
  EXPECT_EQ(frmwybor->Caption(), "Wybierz listę");
  EXPECT_EQ(frmwybor->CmbWybierz.Text(), "Wybierz jedną z list ");
  ASSERT_EQ(frmwybor->CmbWybierz.ListCount(), 3);
  EXPECT_EQ(frmwybor->CmbWybierz.List(0), kLiniaAdministracji);
  EXPECT_EQ(frmwybor->CmbWybierz.List(2), "Nauczyciele stażyści              NAUCZ      n   ");
  // Len counts characters, not bytes: "ż" and "ś" take two bytes each in UTF-8, so size() would
  // give 51 for this line.
  EXPECT_EQ(platform::Len(frmwybor->CmbWybierz.List(2)), 49u);
  // Both NAUCZ records count, so a repeated short name is not merged into one list.
  EXPECT_EQ(LiczbaList, 3);
}

TEST_F(FrmWyborTest, AcceptingSetsTheListsGlobalsAndTheMainWindowsLabel) {
  frmTrelvin->wybor.Click();
  frmwybor->CmbWybierz.ClickItem(0);
  frmwybor->CmdWybierz.Click();

  // The start in SetUp has already shown two dialogs, so a count of two means that the choice
  // itself showed none. For the same reason the first dialog of a test has index 2 in Shown().
  EXPECT_EQ(dialogi_.Shown().size(), 2u) << OstatniDialog();
  // IsLoaded() is asked on the instance itself, because going through the arrow would load the
  // window again.
  EXPECT_FALSE(frmwybor.IsLoaded());
  EXPECT_EQ(frmTrelvin->LbWizytowka.Caption(), kLiniaAdministracji);
  EXPECT_EQ(OpisListy, kLiniaAdministracji);
  EXPECT_EQ(NazwaListy, "Administracja                    ");
  EXPECT_EQ(SkrotListy, "ADM");
  EXPECT_EQ(GrupaListy, "a");
  EXPECT_EQ(NumerListy, " 1");
  // ADM's own record ends in "AB"; the Z occurs only in the third record, so the symbols are
  // gathered from the other lists of the registry too.
  EXPECT_EQ(ZestawZUS, "ABZ");
  EXPECT_EQ(SciezkaPlac, folder_.Text() + "\\ABC\\bazy\\ADM.dta");
  EXPECT_EQ(SciezkaOsob, folder_.Text() + "\\ABC\\person\\ADM.per");
  ASSERT_TRUE(frmlista->Visible()) << "the chosen list's payroll window shows itself";
  EXPECT_EQ(frmlista->lstlista.ListCount(), 0);
  EXPECT_EQ(GrupaOtwartejListy, "A");
}

TEST_F(FrmWyborTest, TwoListsOfOneShortNameGiveTheLaterNumber) {
  // With the person file present the choice runs to its end without the question about a new list.
  folder_.WriteFile("ABC\\person\\NAUCZ.per", "");
  // The typed line is that of the second record, whose number is " 2". The number is looked up by
  // the short name, and the last match, " 3", stays.
  OtworzIWybierz("Nauczyciele                       NAUCZ      n  B");
  EXPECT_EQ(NumerListy, " 3");
  EXPECT_EQ(SkrotListy, "NAUCZ");
}

TEST_F(FrmWyborTest, AnUnchosenOrUnsafeListIsRefusedAndTheChooserStays) {
  // The first two texts name no list. The others are full lines whose short name, from column 35,
  // is "..", holds a backslash, colon or slash, or is blank. The short name becomes a folder
  // entry's stem in SciezkaPlac and SciezkaOsob, so such names are refused.
  for (const std::string& linia :
       {std::string("Wybierz jedną z list "), std::string(""),
        std::string("Obca lista                        ..         n  A"),
        std::string("Obca lista                        a\\b        n  A"),
        std::string("Obca lista                        C:x        n  A"),
        std::string("Obca lista                        a/b        n  A"),
        std::string("Obca lista                                   n  A")}) {
    SCOPED_TRACE(linia);
    dialogi_.Answer(answer::kOk);
    OtworzIWybierz(linia);
    EXPECT_EQ(OstatniDialog(), "Nie wybrana lista pracowników !!|Wybierz liste!|" +
                                   std::to_string(mb::kInformation));
    EXPECT_TRUE(frmwybor->Visible());
    // A refused line still stays in OpisListy, so an empty SkrotListy, not OpisListy, tells that
    // no list is chosen.
    EXPECT_EQ(OpisListy, linia);
    EXPECT_EQ(SkrotListy, "");
    // Unloading lets the next round open the chooser afresh with its list loaded again.
    frmwybor.Unload();
  }
}

TEST_F(FrmWyborTest, WithoutAPayerTheChooserClosesAfterAMessage) {
  // Blanks alone count as no payer. Opening then finds no registry and gives the first message;
  // accepting gives the second and closes the chooser.
  SkrotPlatnika = "  ";
  dialogi_.Answer(answer::kOk).Answer(answer::kOk);
  OtworzIWybierz(kLiniaAdministracji);
  EXPECT_EQ(dialogi_.Shown()[2].prompt, "Brak Listy zbiorów");
  EXPECT_EQ(OstatniDialog(),
            "Nie wybrano Płatnika ! Wybierz >Instalacyjne >Dane Płatnika! |Brak danych "
            "Płatnika|" +
                std::to_string(mb::kCritical));
  EXPECT_FALSE(frmwybor.IsLoaded());
  // Unlike a refused line, this one is not kept, since the choice ends before OpisListy is set.
  EXPECT_EQ(OpisListy, "");
}

TEST_F(FrmWyborTest, AMissingRegistryOpensAnEmptyChooserAfterAMessage) {
  std::filesystem::remove(platform::LinuxPath(folder_.Text() + "\\ABC\\instal.dat"));
  dialogi_.Answer(answer::kOk);
  frmTrelvin->wybor.Click();
  EXPECT_EQ(OstatniDialog(),
            "Brak Listy zbiorów|Sprawdz w instalacjach|" + std::to_string(mb::kCritical));
  EXPECT_TRUE(frmwybor->Visible());
  EXPECT_EQ(frmwybor->CmbWybierz.ListCount(), 0);
}

TEST_F(FrmWyborTest, ARegistryGoneBeforeAcceptingEndsTheChoiceAfterAMessage) {
  frmTrelvin->wybor.Click();
  // The registry goes after the chooser has filled its lines, so the message shows that accepting
  // reads the file again and does not rely on the lines in the box. The person path stays unset.
  std::filesystem::remove(platform::LinuxPath(folder_.Text() + "\\ABC\\instal.dat"));
  dialogi_.Answer(answer::kOk);
  frmwybor->CmbWybierz.SetText(kLiniaAdministracji);
  frmwybor->CmdWybierz.Click();
  EXPECT_EQ(OstatniDialog(), "Brak zbioru Instalacyjnego list -Odbuduj zbiór |Trelvin|" +
                                 std::to_string(mb::kCritical));
  EXPECT_FALSE(frmwybor.IsLoaded());
  EXPECT_EQ(SciezkaOsob, "");
}

TEST_F(FrmWyborTest, AMissingPersonFolderIsReported) {
  std::filesystem::remove_all(platform::LinuxPath(folder_.Text() + "\\ABC\\person"));
  dialogi_.Answer(answer::kOk);
  OtworzIWybierz(kLiniaAdministracji);
  EXPECT_EQ(OstatniDialog(),
            "Brak zbioru lub źle wybrany kalalog! Wybierz prawidłowo ścieżkę dostepu! |Błąd|" +
                std::to_string(mb::kCritical));
  // The chosen list's short name is set before the person file is tried, and the failure does not
  // take it back.
  EXPECT_EQ(SkrotListy, "ADM");
}

TEST_F(FrmWyborTest, ATypedLineOfNoRegisteredListKeepsTheNumberAndAsksAboutThePersonFile) {
  // No record in the registry has this number, so finding it again afterwards proves that an
  // unmatched short name leaves NumerListy alone.
  NumerListy = " 7";
  // The answers go in order to the question about the new list, to the offer to start the person
  // file, and to the note on the first entry.
  dialogi_.Answer(answer::kOk).Answer(answer::kYes).Answer(answer::kOk);
  OtworzIWybierz("Inna lista                        INNA       p  C");
  EXPECT_EQ(NumerListy, " 7");
  EXPECT_EQ(SkrotListy, "INNA");
  EXPECT_EQ(GrupaListy, "p");
  const std::vector<testkit::ShownDialog>& okna = dialogi_.Shown();
  // Stops the test before the subtractions below, which would wrap around on a shorter unsigned
  // size.
  ASSERT_GE(okna.size(), 3u);
  const testkit::ShownDialog& pytanie = okna[okna.size() - 3];
  EXPECT_EQ(pytanie.prompt, kPytanieNowejListy);
  EXPECT_EQ(pytanie.title, "Nowa lista");
  EXPECT_EQ(pytanie.style, mb::kOkCancel);
  EXPECT_EQ(okna[okna.size() - 2].title, "Brak zbioru Kadry !");
  EXPECT_TRUE(Istnieje("ABC\\person\\INNA.per")) << "Yes on the card starts the file";
  EXPECT_EQ(okna.back().title, "Wpis pierwszy !");
  EXPECT_TRUE(Pokazane(frmOsoba1)) << "OK starts the new person file on the employee card";
}

class FrmWyborOdbudowa : public FrmWyborTest {
 protected:
  // Chooses NAUCZ, which has no person file, and answers Cancel; `wiadomosci`
  // messages more are answered after the rebuild's own.
  void WybierzIOdbuduj(int wiadomosci = 0) {
    // Cancel answers the question about the missing person file and chooses the rebuild; OK closes
    // the message that announces it. That message is the fourth dialog, index 3, after the two of
    // the start and the question.
    dialogi_.Answer(answer::kCancel).Answer(answer::kOk);
    for (int i = 0; i < wiadomosci; ++i)
      dialogi_.Answer(answer::kOk);
    OtworzIWybierz("Nauczyciele                       NAUCZ      n  B");
    EXPECT_EQ(dialogi_.Shown()[3].prompt,
              "Jesli masz zbior płacowy mozesz odbudowac zbior kadrowy.per");
    EXPECT_EQ(dialogi_.Shown()[3].title, " Odbudowa zbioru .per");
  }
};

TEST_F(FrmWyborOdbudowa, CancelRebuildsOnePersonRecordPerPayRecordInItsOrder) {
  // A foreigner has no PESEL, so this record checks that citizenship and passport reach the person
  // file, along with a letter outside the Polish alphabet.
  RekordPlacy obcy = PlacaWyboru("MÜLLER", "HANS", "", 3);
  obcy.Obywatelstwo = "NIEMIECKIE";
  obcy.Paszport = "C01X00T47";
  obcy.Koniec = "<koniec>";
  ZapiszPlikPlac(folder_.Text() + "\\ABC\\bazy\\NAUCZ.dta", kTymczasowyPlac,
                 {PlacaWyboru("KOWALSKA", "ANNA", "85123104567", 1),
                  PlacaWyboru("NOWAK", "JAN", "79030512345", 2), obcy});
  RekordOsoby obcaOsoba = OsobaWyboru("MÜLLER", "HANS", "", 3);
  obcaOsoba.Obywatelstwo = "NIEMIECKIE";
  obcaOsoba.Paszport = "C01X00T47";
  obcaOsoba.Koniec = "<koniec>";
  WybierzIOdbuduj();

  // The expected records are written in the person file's own format under another name, so the
  // byte comparison covers order, separators and encoding without spelling the file out.
  ZapiszPlikOsob(folder_.Text() + "\\ABC\\person\\WZOR.per", kTymczasowyOsob,
                 {OsobaWyboru("KOWALSKA", "ANNA", "85123104567", 1),
                  OsobaWyboru("NOWAK", "JAN", "79030512345", 2), obcaOsoba});
  EXPECT_EQ(folder_.ReadFile("ABC\\person\\NAUCZ.per"), folder_.ReadFile("ABC\\person\\WZOR.per"));
  EXPECT_FALSE(Istnieje("ABC\\person\\tymcz.dta"));
}

// A new list has no pay file either: nothing to rebuild from, so the question
// offers no rebuild, and Anuluj only goes back, with no message of a failed
// rebuild after it and no person file left.
TEST_F(FrmWyborOdbudowa, ANewListWithoutAPayFileOffersNoRebuildAndAnulujGoesBack) {
  // One answer is enough here, as no rebuild message follows the question.
  dialogi_.Answer(answer::kCancel);
  OtworzIWybierz("Nauczyciele                       NAUCZ      n  B");
  EXPECT_EQ(dialogi_.Shown().back().prompt, kPytanieNowejListy);
  EXPECT_EQ(dialogi_.Shown().back().style, mb::kOkCancel);
  EXPECT_FALSE(Istnieje("ABC\\person\\NAUCZ.per"));
  EXPECT_FALSE(Pokazane(frmOsoba1));
}

TEST_F(FrmWyborOdbudowa, ACutPayFileLeavesNoPersonFile) {
  // The record breaks off after the opening marker, surname and first name, so the rebuild meets
  // the end of the file in the middle of a record.
  folder_.WriteFile("ABC\\bazy\\NAUCZ.dta", "\"<Poczatek>\"\r\n\"KOWALSKA\"\r\n\"ANNA\"\r\n");
  WybierzIOdbuduj();
  // Two dialogs of the start, the question and the rebuild message make four; the failed rebuild
  // adds none.
  EXPECT_EQ(dialogi_.Shown().size(), 4u);
  EXPECT_FALSE(Istnieje("ABC\\person\\NAUCZ.per"));
}

}  // namespace
