// The start-up of the main window: the paths through the settings files, the
// rates a step of the list year finds and the password check, each with its exact messages
// and the files it writes; and the data-folder chooser.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/haslo.h"
#include "common/ustawienia.h"
#include "platform/clock.h"
#include "platform/control.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/programs.h"
#include "records/stawki_roku.h"
#include "shell/frm_instalacja.h"
#include "shell/frm_moja_firma.h"
#include "shell/frm_wybor.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"
#include "testkit/program_fixture.h"
#include "testkit/shipped_master_files.h"

namespace {

// The first start's question, naming what Tak and Nie do.
const char kPytanieOUstawienia[] =
    "Brak pliku ustawień programu (Instalka.dat): to pierwsze uruchomienie albo plik usunięto.\n"
    "Tak – utwórz go teraz dla folderu danych pokazanego w oknie głównym.\nNie – nie twórz go "
    "teraz: wybierz w oknie głównym folder danych Trelvin i naciśnij „Akceptuj wybór ścieżki do "
    "programu”.";

using namespace trelvin;
using namespace trelvin_test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The password prompt while no password is set: the empty answer opens the
// program, and the prompt says where a password is set.
const std::string kPytanieBezHasla =
    " Wprowadź hasło dostępu \n\nHasło nie zostało jeszcze ustawione (tak jest przy pierwszym "
    "uruchomieniu): zostaw pole puste i naciśnij OK. Hasło ustawisz w menu Otoczenie, pozycja "
    "\"Zmiana Hasła\".";

std::string Zawartosc(const fs::path& plik) {
  std::ifstream wejscie(plik, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(wejscie), {});
}

// The program's folder is a folder of the test's own, without master files
// unless the test installs the shipped ones there.
class ZFolderemProgramu : public FrmTrelvinTest {
 protected:
  ZFolderemProgramu() {
    fs::create_directories(program_);
    platform::SetProgramFolder(program_);
  }
  ~ZFolderemProgramu() override { platform::SetProgramFolder(poprzedni_); }

  void ZainstalujWzorce() const { testkit::InstallShippedMasterFiles(program_); }
  std::string StawkiProgramu() const {
    return Zawartosc(testkit::ShippedMasterFolder() / "Dane.dta");
  }

  const fs::path poprzedni_ = platform::ProgramFolder();
  const fs::path program_ = folder_.Home() / "program";
};

class FrmTrelvinStart : public ZFolderemProgramu {};

TEST_F(FrmTrelvinStart, TheRightPasswordOpensTheWindowWithTheSettingsAndRatesOfTheListYear) {
  folder_.WriteFile("instalka.dat", Ustawienia(HasloDoZapisu("Kadry2009"), folder_.Text()));
  ZapiszStawki(folder_.Text(), {RekordRoku("2008", "Jan", "Nowak"), RekordRoku("2009")});
  ZapiszPlatnikow(folder_.Text(), {"ABC"});
  dialogi_.Type("Kadry2009").Answer(answer::kOk);

  ASSERT_TRUE(UruchomProgram());

  ASSERT_EQ(dialogi_.Shown().size(), 2u);
  const testkit::ShownDialog& haslo = dialogi_.Shown()[0];
  EXPECT_EQ(haslo.prompt, " Wprowadź hasło dostępu ");
  EXPECT_EQ(haslo.title, "Podaj hasło dostępu do danych kadrowo- płacowych ");
  EXPECT_TRUE(haslo.masked);
  EXPECT_EQ(OstatniDialog(), "Ok masz dostęp!|Dzień dobry witaj w Trelvin|64");
  EXPECT_TRUE(frmTrelvin->Visible());
  EXPECT_EQ(frmTrelvin->Caption(),
            "Trelvin z kadrami - Katalog  " + folder_.Text() + " Versja 0.1.0");
  EXPECT_EQ(frmTrelvin->Label4.Caption(), "Versja 0.1.0");
  EXPECT_EQ(frmTrelvin->lbData.Caption(), "niedziela,15,marzec,2009");
  EXPECT_EQ(frmTrelvin->txtDataListyS.Text(), "15-03-2009");
  EXPECT_EQ(frmTrelvin->txtZestaw.Text(), "A");
  EXPECT_EQ(frmTrelvin->lbPlatnik.Caption(), "ABC");
  EXPECT_EQ(frmTrelvin->lbAdministrator.Caption(), "Anna Kowalska");
  EXPECT_EQ(frmTrelvin->MonthView1.Value(), std::chrono::year(2009) / std::chrono::March / 15);
  EXPECT_FALSE(frmTrelvin->dirFolder.Visible());
  EXPECT_FALSE(frmTrelvin->cmdAkceptuj.Visible());
  EXPECT_EQ(MarginesWydruku, "   ");
  EXPECT_EQ(SciezkaDane, folder_.Text() + "\\dane\\Dane.dta");
  const trelvin::StawkiRoku stawki = StawkiRokuFolderu("2009");
  EXPECT_DOUBLE_EQ(stawki.StawkaRentowa, 0.065);  // 13 % shared by both sides
  EXPECT_DOUBLE_EQ(stawki.StawkaRentowaPracodawcy, 0.065);
  EXPECT_DOUBLE_EQ(stawki.StawkaEmerytalna, 0.0976);
  EXPECT_DOUBLE_EQ(stawki.StawkaWypadkowa, 0.0167);
  EXPECT_EQ(WpisaneHaslo, "Kadry2009");
}

// The register lists ABC second: the start shows the current payer of the
// settings, not the register's first or last record.
TEST_F(FrmTrelvinStart, TheStartShowsTheCurrentPayerAndKeepsThePayerWindowLoadedAndHidden) {
  PrzygotujDane();
  ZapiszPlatnikow(folder_.Text(), {"XYZ", "ABC", "ORVETA"});
  Uruchom();

  EXPECT_EQ(frmTrelvin->lbPlatnik.Caption(), "ABC");
  EXPECT_EQ(NazwaPlatnika, "Zakład Usług Komunalnych \"ABC\" Sp. z o.o.");
  EXPECT_EQ(DodatkiStazowePlatnika, "T");
  EXPECT_EQ(SkrotPlatnika, "ABC");
  ASSERT_TRUE(frmMojaFirma.IsLoaded());
  EXPECT_FALSE(frmMojaFirma->Visible());
  EXPECT_EQ(frmMojaFirma->txtSkrotM.Text(), "ABC");
  EXPECT_EQ(frmMojaFirma->lbOstatni.Caption(), "3");
}

// Without a register the loading ends silently where it reads it, so the payer
// window is neither loaded nor asks for a first payer until the user opens it.
TEST_F(FrmTrelvinStart, AMissingPayerRegisterEndsTheLoadingSilently) {
  folder_.WriteFile("instalka.dat", Ustawienia("", folder_.Text()));
  ZapiszStawki(folder_.Text(), {RekordRoku("2009")});
  Uruchom();

  EXPECT_EQ(dialogi_.Prompts(), (std::vector<std::string>{kPytanieBezHasla, "Ok masz dostęp!"}));
  EXPECT_FALSE(frmMojaFirma.IsLoaded());
  EXPECT_EQ(frmTrelvin->lbPlatnik.Caption(), "");
  EXPECT_EQ(frmTrelvin->txtDataListyS.Text(), "15-03-2009");
  EXPECT_TRUE(frmTrelvin->Visible());
}

TEST_F(FrmTrelvinStart, AWrongPasswordEndsTheProgramWithoutAWindow) {
  folder_.WriteFile("instalka.dat", Ustawienia("Kadry2009", folder_.Text()));
  ZapiszStawki(folder_.Text(), {RekordRoku("2009")});
  ZapiszPlatnikow(folder_.Text(), {"ABC"});
  dialogi_.Type("kadry2009").Answer(answer::kOk);
  ZapisKonca host;

  EXPECT_FALSE(UruchomProgram());

  EXPECT_EQ(OstatniDialog(),
            "Brak dostępu niestety nie rozpoznaje Cię !|Błąd wprowadzenia hasła|16");
  EXPECT_FALSE(frmTrelvin.IsLoaded());
  EXPECT_FALSE(frmMojaFirma.IsLoaded());
  EXPECT_EQ(host.konce, 1);
}

TEST_F(FrmTrelvinStart, AFirstStartAnsweredYesWritesSettingsWithoutPasswordHere) {
  struct Przypadek {
    const char* haslo;
    bool otwarte;
  };
  for (const Przypadek p : {Przypadek{"", true}, Przypadek{"Kadry2009", false}}) {
    SCOPED_TRACE(p.haslo);
    testkit::ResetState();
    fs::remove(folder_.Path() / "instalka.dat");
    testkit::ScriptedDialogs dialogi;
    dialogi.Answer(answer::kYes).Type(p.haslo).Answer(answer::kOk);

    EXPECT_EQ(UruchomProgram(), p.otwarte);

    EXPECT_EQ(dialogi.Prompts(),
              (std::vector<std::string>{
                  kPytanieOUstawienia, kPytanieBezHasla,
                  p.otwarte ? "Ok masz dostęp!" : "Brak dostępu niestety nie rozpoznaje Cię !"}));
    EXPECT_EQ(dialogi.Shown()[0].title, "Brak zbioru Instalka.dat");
    EXPECT_EQ(dialogi.Shown()[0].style, mb::kYesNo + mb::kQuestion);
    EXPECT_EQ(folder_.ReadFile("instalka.dat"),
              "\"\",\"" + folder_.Text() + "\",\"\",\"\",,\"\",,\"\"\r\n");
    EXPECT_FALSE(platform::FileExists(folder_.Text() + "\\dane\\Dane.dta"));
  }
  EXPECT_FALSE(frmTrelvin.IsLoaded());
}

TEST_F(FrmTrelvinStart, AFirstStartAnsweredYesOpensTheWindowWithTheFolderChooser) {
  dialogi_.Answer(answer::kYes);
  Uruchom();
  EXPECT_TRUE(frmTrelvin->lbSciezkaFolderu.Visible());
  EXPECT_TRUE(frmTrelvin->dirFolder.Visible());
  EXPECT_TRUE(frmTrelvin->cmdAkceptuj.Visible());
  EXPECT_EQ(frmTrelvin->txtDataListyS.Text(), "");
}

TEST_F(FrmTrelvinStart, AFirstStartAnsweredNoEndsTheProgramInsteadOfOpeningUnchecked) {
  dialogi_.Answer(answer::kNo).Type("").Answer(answer::kOk);

  EXPECT_FALSE(UruchomProgram());

  EXPECT_EQ(OstatniDialog(),
            "Nie można odczytać ustawień programu z pliku instalka.dat. Bez sprawdzenia hasła "
            "dostępu program kończy pracę.|Brak zbioru Instalka.dat|16");
  EXPECT_FALSE(platform::FileExists(folder_.Text() + "\\instalka.dat"));
  EXPECT_FALSE(frmTrelvin.IsLoaded());
}

// The first start on an empty data folder as a user clicks through it: the
// settings written, the folder accepted, the first payer ŻAGIEL made. Until it
// is chosen the main window names no payer, the payer window stays in view and
// the list registry does not open, so nothing of the payer is written into the
// data folder itself; once chosen, ŻAGIEL is sent to make its registry, its
// first list is saved in its own folder and the list chooser offers it.
TEST_F(FrmTrelvinStart, TheFirstPayersFirstListIsKeptInItsFolderAndOffered) {
  ZainstalujWzorce();
  dialogi_.Answer(answer::kYes);
  Uruchom();
  dialogi_.Answer(answer::kOk).Type("ŻAGIEL");
  frmTrelvin->cmdAkceptuj.Click();
  EXPECT_EQ(frmTrelvin->lbPlatnik.Caption(), "");
  EXPECT_TRUE(frmMojaFirma->Visible());
  EXPECT_EQ(frmMojaFirma->txtSkrotM.Text(), "ŻAGIEL");

  const std::size_t pokazane = dialogi_.Shown().size();
  dialogi_.Answer(answer::kOk);
  frmTrelvin->instalacjalist.Click();
  EXPECT_EQ(
      OstatniDialog(),
      "Nie wybrano Płatnika ! Wybierz >Instalacyjne >Dane Płatnika! |Brak danych Płatnika|16");
  EXPECT_EQ(dialogi_.Shown().size(), pokazane + 1);
  EXPECT_FALSE(frmInstalacja.IsLoaded());
  EXPECT_FALSE(fs::exists(folder_.Path() / "instal.dat"));

  dialogi_.Answer(answer::kOk);
  frmMojaFirma->cmdKoniecM.Click();
  EXPECT_EQ(
      OstatniDialog(),
      "Płatnik ŻAGIEL nie ma jeszcze list płac. Załóż pierwszą listę w oknie „Instalacja list "
      "płac”, które się teraz otworzy: naciśnij „Dodaj listę”, wpisz nazwę, skrót, grupę i "
      "zestaw listy i naciśnij „Zapisz zmiany”.|Instalacja !|48");
  EXPECT_EQ(frmTrelvin->lbPlatnik.Caption(), "ŻAGIEL");
  ASSERT_TRUE(Pokazane(frmInstalacja));
  frmInstalacja->txtNazwaListy1.Type("Biuro");
  frmInstalacja->txtSkrotlisty1.Type("BIURO");
  frmInstalacja->txtGrupa1.Type("a");
  frmInstalacja->cmdZapisz.Click();
  EXPECT_TRUE(fs::exists(folder_.Path() / "ŻAGIEL" / "instal.dat"));
  EXPECT_FALSE(fs::exists(folder_.Path() / "instal.dat"));

  frmTrelvin->wybor.Click();
  ASSERT_EQ(frmwybor->CmbWybierz.ListCount(), 1);
  EXPECT_NE(frmwybor->CmbWybierz.List(0).find("BIURO"), std::string::npos);
}

// The settings of the data folder are in force once it is opened, with its own
// password: the window shows and works on that folder only.
TEST_F(FrmTrelvinStart, ADataFolderElsewhereIsOpenedWithItsOwnSettings) {
  folder_.WriteFile("instalka.dat",
                    "\"Kadry\",\"C:\\Dane\",\"ABC\",\"L\",,\"A\",3,\"01-01-2010\"\r\n");
  fs::create_directories(folder_.Home() / "Dane");
  std::ofstream(folder_.Home() / "Dane" / "instalka.dat")
      << "\"Inne\",\"C:\\Dane\",\"XYZ\",\"I\",,\"B\",7,\"15-03-2009\"\r\n";
  ZapiszStawki("C:\\Dane", {RekordRoku("2009", "Ewa", "Wiśniewska")});
  dialogi_.Type("Inne").Answer(answer::kOk);

  ASSERT_TRUE(UruchomProgram());

  EXPECT_EQ(frmTrelvin->txtZestaw.Text(), "B");
  EXPECT_EQ(frmTrelvin->txtDataListyS.Text(), "15-03-2009");
  EXPECT_EQ(frmTrelvin->lbAdministrator.Caption(), "Ewa Wiśniewska");
  EXPECT_EQ(frmTrelvin->Caption(), "Trelvin z kadrami - Katalog  C:\\Dane Versja 0.1.0");
  EXPECT_EQ(SciezkaDanych, "C:\\Dane");
  EXPECT_EQ(SkrotPlatnika, "XYZ");
  EXPECT_EQ(SymbolZestawu, "B");
  EXPECT_EQ(DataListy, "15-03-2009");
  EXPECT_EQ(RodzajDrukarki, "I");
  EXPECT_EQ(HasloDostepu, "Inne");
}

// Settings without a password (or with one of their own) that lead, directly
// or through another folder's settings, to a data folder guarded by a password
// do not open that folder's data: only its own password does. Without it
// nothing of the folder is read or written (the rates it lacks would be copied
// there by the loading), nor anything of the folder passed on the way.
TEST_F(FrmTrelvinStart, ADataFolderElsewhereOpensOnlyWithItsOwnPassword) {
  struct Przypadek {
    const char* hasloUstawien;  // of the program folder, and of B on the way
    bool przezB;                // the program folder names B, whose settings name Dane
    const char* wpisane;
    bool otwarte;
  };
  const Przypadek przypadki[] = {
      {"", false, "", false},           {"", false, "Kadry", false},     {"", false, "Tajne", true},
      {"Kadry", false, "Kadry", false}, {"Kadry", false, "Tajne", true}, {"", true, "", false},
      {"", true, "Tajne", true},        {"Kadry", true, "Kadry", false},
  };
  ZainstalujWzorce();
  const fs::path dane = folder_.Home() / "Dane";
  const fs::path b = folder_.Home() / "B";
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.hasloUstawien) + (p.przezB ? " via B / " : " / ") + p.wpisane);
    testkit::ResetState();
    fs::remove_all(dane);
    fs::remove_all(b);
    fs::create_directories(dane);
    fs::create_directories(b);
    folder_.WriteFile("instalka.dat",
                      Ustawienia(HasloDoZapisu(p.hasloUstawien), p.przezB ? "C:\\B" : "C:\\Dane"));
    std::ofstream(b / "instalka.dat", std::ios::binary)
        << Ustawienia(HasloDoZapisu(p.hasloUstawien), "C:\\Dane");
    std::ofstream(dane / "instalka.dat", std::ios::binary)
        << "\"" << HasloDoZapisu("Tajne")
        << "\",\"C:\\Dane\",\"ORVETA\",\"I\",,\"B\",1,\"31-01-2026\"\r\n";
    ZapiszPlatnikow("C:\\Dane", {"ORVETA"});
    zegar_.Set(platform::LocalTimeOf(std::time(nullptr)));
    std::ofstream(dane / "tymcz.dat.~kopia-q8w2e4r6") << "\"ORVETA\"\r\n";
    fs::last_write_time(dane / "tymcz.dat.~kopia-q8w2e4r6", fs::file_time_type::clock::now() - 48h);
    const std::map<std::string, std::string> przed = testkit::FolderTree(dane);
    const std::map<std::string, std::string> przedB = testkit::FolderTree(b);
    testkit::ScriptedDialogs dialogi;
    dialogi.Type(p.wpisane).Answer(answer::kOk);

    EXPECT_EQ(UruchomProgram(), p.otwarte);

    EXPECT_EQ(testkit::FolderTree(b), przedB);
    if (!p.otwarte) {
      EXPECT_EQ(dialogi.Prompts(),
                (std::vector<std::string>{" Wprowadź hasło dostępu ",
                                          "Brak dostępu niestety nie rozpoznaje Cię !"}));
      EXPECT_EQ(testkit::FolderTree(dane), przed);
      EXPECT_EQ(NazwaPlatnika, "");
      EXPECT_FALSE(frmMojaFirma.IsLoaded());
      EXPECT_FALSE(frmTrelvin.IsLoaded());
      continue;
    }
    EXPECT_EQ(dialogi.Prompts(),
              (std::vector<std::string>{" Wprowadź hasło dostępu ", "Ok masz dostęp!"}));
    EXPECT_EQ(SciezkaDanych, "C:\\Dane");
    EXPECT_EQ(SkrotPlatnika, "ORVETA");
    EXPECT_EQ(frmTrelvin->Caption(), "Trelvin z kadrami - Katalog  C:\\Dane Versja 0.1.0");
    EXPECT_EQ(frmTrelvin->lbPlatnik.Caption(), "ORVETA");
    EXPECT_EQ(frmTrelvin->txtDataListyS.Text(), "31-01-2026");
    EXPECT_EQ(Zawartosc(dane / "dane" / "Dane.dta"), StawkiProgramu());
    EXPECT_EQ(Zawartosc(dane / "instalka.dat"), przed.at("instalka.dat"));
    EXPECT_FALSE(fs::exists(dane / "tymcz.dat.~kopia-q8w2e4r6"));
    EXPECT_TRUE(HasloZgodne("Tajne", HasloDostepu));
    frmTrelvin.Unload();
  }
}

// The program folder's password guards the data folder it names when that
// folder has no password of its own. Until that password is given nothing is
// written anywhere: not the rebuilt settings of a data folder without them, not
// the rates a data folder lacks. The right password then lets the loading go on.
TEST_F(FrmTrelvinStart, NothingIsWrittenBeforeTheProgramFoldersPasswordIsGiven) {
  struct Przypadek {
    const char* opis;
    std::function<void(const fs::path&)> przygotujD;
  };
  const Przypadek przypadki[] = {
      {"D has no settings", [](const fs::path&) {}},
      {"D's settings are a dangling link",
       [](const fs::path& d) { fs::create_symlink(d / "nigdzie.dat", d / "instalka.dat"); }},
      {"D has settings without a password and no rates",
       [this](const fs::path& d) {
         std::ofstream(d / "instalka.dat", std::ios::binary) << Ustawienia("", "C:\\D");
       }},
  };
  ZainstalujWzorce();
  const fs::path d = folder_.Home() / "D";
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    testkit::ResetState();
    fs::remove_all(d);
    fs::create_directories(d);
    p.przygotujD(d);
    folder_.WriteFile("instalka.dat", Ustawienia(HasloDoZapisu("Kadry"), "C:\\D"));
    const std::map<std::string, std::string> przed = testkit::FolderTree(folder_.Home());
    testkit::ScriptedDialogs dialogi;
    dialogi.Type("kadry").Answer(answer::kOk);

    EXPECT_FALSE(UruchomProgram());

    EXPECT_EQ(dialogi.Prompts(),
              (std::vector<std::string>{" Wprowadź hasło dostępu ",
                                        "Brak dostępu niestety nie rozpoznaje Cię !"}));
    EXPECT_EQ(testkit::FolderTree(folder_.Home()), przed);
    EXPECT_FALSE(frmTrelvin.IsLoaded());
  }

  testkit::ResetState();
  fs::remove_all(d);
  fs::create_directories(d);
  testkit::ScriptedDialogs dialogi;
  dialogi.Type("Kadry").Answer(answer::kOk).Answer(answer::kYes);
  ASSERT_TRUE(UruchomProgram());
  EXPECT_EQ(dialogi.Prompts(), (std::vector<std::string>{" Wprowadź hasło dostępu ",
                                                         "Ok masz dostęp!", kPytanieOUstawienia}));
  EXPECT_EQ(CzytajUstawienia(folder_.Text()).SciezkaDanych, folder_.Text());
  EXPECT_EQ(SciezkaDanych, folder_.Text());
  EXPECT_TRUE(HasloZgodne("Kadry", HasloDostepu));
}

// An item 1 far longer than any password (a hash's digits run on for 200 000
// characters) is a damaged settings file: the start says it cannot read the
// settings and ends, the file stays as it was; the chooser says the file is
// damaged and does not take the folder.
TEST_F(FrmTrelvinStart, AnEndlessHashIsADamagedSettingsFile) {
  const std::string uszkodzone = "\"$argon2id$v=19$m=" + std::string(200000, '1') + "\",\"" +
                                 folder_.Text() + "\",\"ABC\",\"L\",,\"A\",3,\"15-03-2009\"\r\n";
  folder_.WriteFile("instalka.dat", uszkodzone);
  ZapiszStawki(folder_.Text(), {RekordRoku("2009")});
  const std::map<std::string, std::string> przed = testkit::FolderTree(folder_.Home());
  dialogi_.Type("").Answer(answer::kOk);

  EXPECT_FALSE(UruchomProgram());

  EXPECT_EQ(OstatniDialog(),
            "Nie można odczytać ustawień programu z pliku instalka.dat. Bez sprawdzenia hasła "
            "dostępu program kończy pracę.|Brak zbioru Instalka.dat|16");
  EXPECT_EQ(testkit::FolderTree(folder_.Home()), przed);
  EXPECT_FALSE(frmTrelvin.IsLoaded());
}

// A byte-order mark an editor put before the settings is skipped: the hash in
// item 1 stays whole, so the password it guards is asked and the empty answer
// does not open the data.
TEST_F(FrmTrelvinStart, ASettingsFileBeginningWithAByteOrderMarkStillAsksItsPassword) {
  for (const char* wpisane : {"", "Kadry"}) {
    SCOPED_TRACE(wpisane);
    testkit::ResetState();
    PrzygotujDane();
    folder_.WriteFile("instalka.dat",
                      "\xEF\xBB\xBF" + Ustawienia(HasloDoZapisu("Kadry"), folder_.Text()));
    testkit::ScriptedDialogs dialogi;
    dialogi.Type(wpisane).Answer(answer::kOk);

    EXPECT_EQ(UruchomProgram(), wpisane == std::string("Kadry"));

    EXPECT_EQ(dialogi.Prompts().at(0), " Wprowadź hasło dostępu ");
    if (frmTrelvin.IsLoaded()) {
      EXPECT_EQ(SciezkaDanych, folder_.Text());
      EXPECT_EQ(SkrotPlatnika, "ABC");
      frmTrelvin.Unload();
    }
  }
}

// Settings files that lead back to a folder already passed name no data folder:
// the program ends after saying which folders name which, and reads or writes
// nothing of them.
TEST_F(FrmTrelvinStart, SettingsThatLeadInALoopEndTheProgram) {
  struct Przypadek {
    const char* opis;
    std::string drugiegoB;  // the folder B's settings name
    std::string droga;      // the folders the message names
  };
  const Przypadek przypadki[] = {
      {"program folder and B", folder_.Text(), folder_.Text() + " → C:\\B → " + folder_.Text()},
      {"B and C", "C:\\C", folder_.Text() + " → C:\\B → C:\\C → C:\\B"},
  };
  ZainstalujWzorce();
  const fs::path b = folder_.Home() / "B";
  const fs::path c = folder_.Home() / "C";
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    testkit::ResetState();
    folder_.WriteFile("instalka.dat", Ustawienia("", "C:\\B"));
    fs::create_directories(b);
    fs::create_directories(c);
    std::ofstream(b / "instalka.dat", std::ios::binary) << Ustawienia("", p.drugiegoB);
    std::ofstream(c / "instalka.dat", std::ios::binary) << Ustawienia("", "C:\\B");
    ZapiszPlatnikow("C:\\B", {"ORVETA"});
    ZapiszPlatnikow("C:\\C", {"ORVETA"});
    const std::map<std::string, std::string> przed = testkit::FolderTree(folder_.Home());
    testkit::ScriptedDialogs dialogi;
    dialogi.Type("").Answer(answer::kOk);

    EXPECT_FALSE(UruchomProgram());

    EXPECT_EQ(dialogi.Prompts(),
              (std::vector<std::string>{
                  " Wprowadź hasło dostępu ",
                  "Pliki instalka.dat wskazują folder danych w kółko: " + p.droga +
                      ". Nie wiadomo, który folder danych otworzyć, więc program kończy pracę. "
                      "Popraw ścieżkę danych w jednym z tych plików."}));
    EXPECT_EQ(dialogi.Shown()[1].title, "Błędne ścieżki w zbiorach Instalka.dat");
    EXPECT_EQ(dialogi.Shown()[1].style, mb::kCritical);
    EXPECT_EQ(testkit::FolderTree(folder_.Home()), przed);
    EXPECT_FALSE(frmMojaFirma.IsLoaded());
    EXPECT_FALSE(frmTrelvin.IsLoaded());
  }
}

// Copies that rewrites cut off left behind go at the start once they are a day
// old by the program's clock; fresh ones (a rewrite may still be under way) and
// every other file stay.
TEST_F(FrmTrelvinStart, TheStartClearsAwayTheRewritesOldTemporaryCopies) {
  PrzygotujDane();
  const auto zapisz = [&](const std::string& nazwa, std::chrono::hours wiek) {
    const fs::path plik = folder_.Path() / nazwa;
    fs::create_directories(plik.parent_path());
    std::ofstream(plik) << "\"Kowalski\",\"Jan\"\r\n";
    fs::last_write_time(plik, fs::file_time_type::clock::now() - wiek);
  };
  zegar_.Set(platform::LocalTimeOf(std::time(nullptr)));
  const char* usuniete[] = {
      "ABC/bazy/TYMCZ.dta.~kopia-a1b2c3d4", "ABC/person/tymcz.dta.~kopia-zx81qw00",
      "ABC/CzasPracy/CPPRAC2009.tym.~kopia-0123abcd", "tym.dta.~kopia-m4n5b6v7"};
  const char* zostaja[] = {"ABC/bazy/TYMCZ.dta.~kopia-e5f6g7h8", "ABC/bazy/Lista.dta.a1b2c3d4",
                           "ABC/bazy/TYMCZ.dta.~kopia-A1B2C3D4",
                           "ABC/bazy/TYMCZ.dta.~kopia-a1b2c3d4e", "ABC/person/Lista.per"};
  for (const char* nazwa : usuniete)
    zapisz(nazwa, 25h);
  for (const char* nazwa : zostaja)
    zapisz(nazwa, nazwa == std::string("ABC/bazy/TYMCZ.dta.~kopia-e5f6g7h8") ? 23h : 72h);

  Uruchom();

  for (const char* nazwa : usuniete)
    EXPECT_FALSE(fs::exists(folder_.Path() / nazwa)) << nazwa;
  for (const char* nazwa : zostaja)
    EXPECT_TRUE(fs::exists(folder_.Path() / nazwa)) << nazwa;
}

// No other year's record stands in for the list year at the start: a step of
// the list year finds no rates and no administrator of another year is put in
// force.
TEST_F(FrmTrelvinStart, AListYearWithoutRatesTakesNoOtherYearsRatesOrAdministrator) {
  folder_.WriteFile("instalka.dat", Ustawienia("", folder_.Text(), "15-03-2010"));
  trelvin::RekordStawek rok2009 = RekordRoku("2009", "Ewa", "Wiśniewska");
  rok2009.SklRentPrd = 4.5;
  rok2009.Ubrent = 6;
  ZapiszStawki(folder_.Text(), {RekordRoku("2008"), rok2009});
  Uruchom();

  EXPECT_EQ(frmTrelvin->lbAdministrator.Caption(), "");
  EXPECT_THROW(StawkiRokuFolderu("2010"), trelvin::BrakStawekRoku);
  EXPECT_EQ(NazwiskoAdministratora, "");
}

TEST_F(FrmTrelvinStart, AMissingRatesFileIsCreatedWithOneRecordAndEndsTheLoading) {
  folder_.WriteFile("instalka.dat", Ustawienia("", folder_.Text()));
  fs::create_directories(folder_.Path() / "dane");
  Uruchom();

  const std::string stawki = folder_.ReadFile("dane\\Dane.dta");
  EXPECT_EQ(std::count(stawki.begin(), stawki.end(), '\n'), 38);
  EXPECT_EQ(frmTrelvin->txtDataListyS.Text(), "");
  EXPECT_TRUE(frmTrelvin->Visible());
}

// The rates of the year shipped beside the program are the rates of a data
// folder that has none, and the loading goes on with them.
TEST_F(FrmTrelvinStart, AMissingRatesFileIsTakenFromTheShippedRates) {
  ZainstalujWzorce();
  folder_.WriteFile("instalka.dat", Ustawienia("", folder_.Text(), "31-01-2026"));
  Uruchom();

  EXPECT_EQ(folder_.ReadFile("dane\\Dane.dta"), StawkiProgramu());
  EXPECT_EQ(frmTrelvin->txtDataListyS.Text(), "31-01-2026");
  const trelvin::StawkiRoku stawki = StawkiRokuFolderu("2026");
  EXPECT_DOUBLE_EQ(stawki.StawkaEmerytalna, 0.0976);
  EXPECT_DOUBLE_EQ(stawki.StawkaRentowa, 0.015);
  EXPECT_DOUBLE_EQ(stawki.StawkaRentowaPracodawcy, 0.065);
  EXPECT_DOUBLE_EQ(stawki.StawkaKasyChorych, 0.09);
  EXPECT_DOUBLE_EQ(stawki.StawkaZDI, 0.09);
}

TEST_F(FrmTrelvinStart, AMissingDataFolderShowsTheChooser) {
  folder_.WriteFile("instalka.dat", "\"\",\"C:\\Brak\",\"ABC\",\"L\",,\"A\",3,\"15-03-2009\"\r\n");
  dialogi_.Answer(answer::kOk);
  Uruchom();

  EXPECT_EQ(dialogi_.Shown()[0].prompt, "Brak takiej sciezki dostepu!");
  EXPECT_EQ(dialogi_.Shown()[0].title, "Wybierz sciezke do programu !");
  EXPECT_EQ(dialogi_.Shown()[0].style, mb::kInformation);
  EXPECT_TRUE(frmTrelvin->lbSciezkaFolderu.Visible());
  EXPECT_TRUE(frmTrelvin->dirFolder.Visible());
  EXPECT_TRUE(frmTrelvin->cmdAkceptuj.Visible());
}

TEST_F(FrmTrelvinStart, AnEmptyListDateIsReported) {
  PrzygotujDane("");
  dialogi_.Answer(answer::kOk);
  Uruchom();
  EXPECT_EQ(dialogi_.Shown()[0].prompt, "Brak wprowadzonej daty listy !");
  EXPECT_EQ(dialogi_.Shown()[0].title, "Brak wprowadzonej daty jest błędem !");
  EXPECT_EQ(dialogi_.Shown()[0].style, mb::kInformation);
}

// Runs the start-up while this process already holds the program's lock, as a
// copy of the program started first would; true when the start-up refused.
bool DrugaKopiaOdmowiona() {
  platform::SingleCopyLock pierwszaKopia(platform::LockFolder(platform::CurDir()));
  testkit::ScriptedDialogs dialogi;
  dialogi.Type("").Answer(answer::kOk);
  const bool otwarte = UruchomProgram();
  return !otwarte && !frmTrelvin.IsLoaded() &&
         dialogi.Prompts() ==
             std::vector<std::string>{kPytanieBezHasla,
                                      "Aplikacja Trelvin jest aktywna - próba ponownego "
                                      "zainstalowania tego programu !"} &&
         dialogi.Shown()[1].title == "Trelvin" && dialogi.Shown()[1].style == mb::kOkOnly;
}

// The single-copy check is made once per process, so the second copy runs in a
// fresh process of its own.
TEST_F(FrmTrelvinStart, ASecondRunningCopyIsRefusedBeforeThePasswordIsCompared) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  PrzygotujDane();
  EXPECT_EXIT(std::_Exit(DrugaKopiaOdmowiona() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// The data-folder chooser, opened in a started program whose data folder is
// C:\Trelvin, choosing the folder C:\Druga.
class FrmTrelvinFolder : public ZFolderemProgramu {
 protected:
  void SetUp() override {
    PrzygotujDane();
    Uruchom();
    fs::create_directories(folder_.Home() / "Druga");
    ZapiszPlatnikow(Druga(), {"ORVETA", "XYZ"});
    frmTrelvin->Sciezka.Click();
  }

  std::string Druga() const { return (folder_.Home() / "Druga").string(); }
  void ZapiszUstawieniaDrugiej(const std::string& linia) const {
    std::ofstream(folder_.Home() / "Druga" / "instalka.dat", std::ios::binary) << linia;
  }
  std::string UstawieniaDrugiej() const {
    std::ifstream plik(folder_.Home() / "Druga" / "instalka.dat", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(plik), {});
  }
  void Wybierz(const std::string& folder) { frmTrelvin->dirFolder.SetPath(folder); }
  // The word on settings of the chosen folder that cannot be read, as "prompt|title|style".
  std::string KomunikatUszkodzonychUstawien() const {
    return "Nie można odczytać pliku ustawień " + Druga() +
           "/instalka.dat: jest uszkodzony lub niedostępny. Plik pozostał bez zmian, a folder "
           "nie został wybrany jako folder danych.|Uszkodzony zbiór Instalka.dat|48";
  }
};

TEST_F(FrmTrelvinFolder, TheMenuShowsTheChooserAndBrowsingChangesNothing) {
  EXPECT_TRUE(frmTrelvin->lbSciezkaFolderu.Visible());
  EXPECT_TRUE(frmTrelvin->dirFolder.Visible());
  EXPECT_TRUE(frmTrelvin->cmdAkceptuj.Visible());

  Wybierz(Druga());

  EXPECT_EQ(SciezkaDanych, folder_.Text());
}

// This system has no drive letters: the chooser offers none and names the
// open folder by its path on this machine, however the folder was written.
TEST_F(FrmTrelvinFolder, TheChooserShowsTheOpenFoldersPathAndNoDrives) {
  for (const platform::Control* kontrolka : frmTrelvin->Controls())
    EXPECT_NE(kontrolka->Kind(), "DriveListBox") << kontrolka->Name();
  for (const std::string& wybrany : {Druga(), std::string("C:\\druga")}) {
    SCOPED_TRACE(wybrany);
    Wybierz(wybrany);
    EXPECT_EQ(frmTrelvin->lbSciezkaFolderu.Caption(), "Wybrany folder: " + Druga());
  }
}

TEST_F(FrmTrelvinFolder, AcceptingAFolderMakesItTheDataFolderWithItsSettingsAndRates) {
  ZapiszUstawieniaDrugiej("\"\",\"C:\\Stara\",\"XYZ\",\"I\",5,\"B\",7,\"01-02-2010\"\r\n");
  trelvin::RekordStawek rok2010 = RekordRoku("2010", "Ewa", "Wiśniewska");
  rok2010.Ubrent = 6;
  rok2010.SklRentPrd = 6.5;
  ZapiszStawki(Druga(), {rok2010});
  Wybierz(Druga());

  frmTrelvin->cmdAkceptuj.Click();

  EXPECT_EQ(UstawieniaDrugiej(),
            "\"\",\"" + Druga() + "\",\"XYZ\",\"I\",5,\"B\",7,\"01-02-2010\"\r\n");
  EXPECT_EQ(SciezkaDanych, Druga());
  EXPECT_EQ(frmTrelvin->Caption(), "Trelvin z kadrami - Katalog  " + Druga() + " Versja 0.1.0");
  const trelvin::StawkiRoku stawki = StawkiRokuFolderu("2010");
  EXPECT_DOUBLE_EQ(stawki.StawkaRentowa, 0.06);
  EXPECT_DOUBLE_EQ(stawki.StawkaRentowaPracodawcy, 0.065);
  EXPECT_DOUBLE_EQ(stawki.StawkaFEP, 0.015);
  EXPECT_EQ(frmTrelvin->lbAdministrator.Caption(), "Anna Kowalska");
  EXPECT_EQ(frmTrelvin->txtZestaw.Text(), "B");
  EXPECT_EQ(frmTrelvin->txtDataListyS.Text(), "01-02-2010");
  EXPECT_EQ(frmTrelvin->lbPlatnik.Caption(), "XYZ");
  EXPECT_EQ(DodatkiStazowePlatnika, "T");
  EXPECT_FALSE(frmMojaFirma->Visible());
  EXPECT_EQ(frmMojaFirma->lbOstatni.Caption(), "2") << "the payer window reads the chosen folder";
  EXPECT_EQ(SciezkaMojaFirma, Druga() + "\\MojaFirma.txt");
  EXPECT_EQ(OkresListy, "1002");
  EXPECT_FALSE(frmTrelvin->dirFolder.Visible());
  EXPECT_FALSE(frmTrelvin->cmdAkceptuj.Visible());
}

TEST_F(FrmTrelvinFolder, AFolderWithAPasswordIsTakenOnlyWithThatPassword) {
  const std::string ustawienia =
      "\"Tajne\",\"C:\\Druga\",\"XYZ\",\"I\",,\"B\",7,\"01-02-2010\"\r\n";
  ZapiszUstawieniaDrugiej(ustawienia);
  ZapiszStawki(Druga(), {RekordRoku("2010")});
  Wybierz(Druga());
  dialogi_.Type("tajne").Answer(answer::kOk);

  frmTrelvin->cmdAkceptuj.Click();

  EXPECT_EQ(OstatniDialog(),
            "Brak dostępu niestety nie rozpoznaje Cię !|Błąd wprowadzenia hasła|16");
  EXPECT_TRUE(dialogi_.Shown()[dialogi_.Shown().size() - 2].masked);
  EXPECT_EQ(UstawieniaDrugiej(), ustawienia);
  EXPECT_EQ(SciezkaDanych, folder_.Text());
  EXPECT_EQ(SymbolZestawu, "A");
  EXPECT_TRUE(frmTrelvin->cmdAkceptuj.Visible());

  dialogi_.Type("Tajne");
  frmTrelvin->cmdAkceptuj.Click();

  EXPECT_EQ(SciezkaDanych, Druga());
  EXPECT_EQ(UstawieniaDrugiej().find("Tajne"), std::string::npos);
  EXPECT_TRUE(HasloZgodne("Tajne", CzytajUstawienia(Druga()).Haslo));
}

TEST_F(FrmTrelvinFolder, AFolderWithoutSettingsGetsNewOnesWhenTheUserAgrees) {
  struct Przypadek {
    int odpowiedz;
    bool zapisane;
  };
  const std::string pytanie =
      "Brak pliku Instalacyjnego w wybranej lokalizacji!  Czy Zapisać Nowy ?|Brak zbioru "
      "Instalka.dat|68";
  for (const Przypadek p : {Przypadek{answer::kNo, false}, Przypadek{answer::kYes, true}}) {
    SCOPED_TRACE(p.odpowiedz);
    frmTrelvin->Sciezka.Click();
    Wybierz(Druga());
    dialogi_.Answer(p.odpowiedz);
    if (!p.zapisane)
      dialogi_.Answer(answer::kOk);

    frmTrelvin->cmdAkceptuj.Click();

    // Without settings the payer window, loaded on the chosen folder, has none to read.
    EXPECT_EQ(OstatniDialog(), p.zapisane ? pytanie : "Brak zbioru !|Błąd|16");
    EXPECT_EQ(platform::FileExists(Druga() + "\\instalka.dat"), p.zapisane);
    EXPECT_EQ(SciezkaDanych, Druga());
    EXPECT_FALSE(frmTrelvin->cmdAkceptuj.Visible());
  }
  EXPECT_EQ(UstawieniaDrugiej(),
            "\"\",\"" + Druga() + "\",\"ABC\",\"L\",,\"A\",,\"15-03-2009\"\r\n");
}

// Settings the full disk keeps from being written, the folder's own or new
// ones, are said with the file left unwritten; the folder is not taken and the
// settings in force stay those of the folder left.
TEST_F(FrmTrelvinFolder, AFolderWhoseSettingsTheFullDiskKeepsUnwrittenIsNotTaken) {
  struct Przypadek {
    const char* nazwa;
    std::string ustawienia;
    std::vector<int> odpowiedzi;
  } przypadki[] = {
      {"its own settings",
       "\"\",\"C:\\Stara\",\"XYZ\",\"I\",5,\"B\",7,\"01-02-2010\"\r\n",
       {answer::kOk}},
      {"new settings", "", {answer::kYes, answer::kOk}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    fs::remove(folder_.Home() / "Druga" / "instalka.dat");
    if (!p.ustawienia.empty())
      ZapiszUstawieniaDrugiej(p.ustawienia);
    Wybierz(Druga());
    const std::string pokazane = testkit::TextOnFullDisk(20, [&] {
      for (int odpowiedz : p.odpowiedzi)
        dialogi_.Answer(odpowiedz);
      frmTrelvin->cmdAkceptuj.Click();
      return OstatniDialog() + "|" + SciezkaDanych + "|" + SymbolZestawu + "|" + SkrotPlatnika +
             "|" + frmTrelvin->txtZestaw.Text() + "|" +
             (frmTrelvin->cmdAkceptuj.Visible() ? "chooser shown" : "chooser hidden");
    });
    EXPECT_EQ(pokazane, testkit::FullDiskMessage("Błąd nr 75w  lini 2",
                                                 folder_.Home() / "Druga" / "instalka.dat") +
                            "|Trelvin|64|" + folder_.Text() + "|A|ABC|A|chooser shown");
    EXPECT_EQ(fs::exists(folder_.Home() / "Druga" / "instalka.dat"), !p.ustawienia.empty());
    if (!p.ustawienia.empty()) {
      EXPECT_EQ(UstawieniaDrugiej(), p.ustawienia);
    }
  }
}

// Settings that cannot be read are never written anew, which would drop the
// password they may hold: the user is told which file it is, the file stays as
// it was and the folder is not taken.
TEST_F(FrmTrelvinFolder, SettingsThatEndEarlyStayAsTheyAreAndTheFolderIsNotTaken) {
  const std::string uszkodzone = "\"\",\"C:\\Stara\",\"XYZ\"\r\n";
  ZapiszUstawieniaDrugiej(uszkodzone);
  Wybierz(Druga());
  dialogi_.Answer(answer::kOk);

  frmTrelvin->cmdAkceptuj.Click();

  EXPECT_EQ(OstatniDialog(), KomunikatUszkodzonychUstawien());
  EXPECT_EQ(UstawieniaDrugiej(), uszkodzone);
  EXPECT_EQ(SciezkaDanych, folder_.Text());
  EXPECT_EQ(SkrotPlatnika, "ABC");
  EXPECT_TRUE(frmTrelvin->cmdAkceptuj.Visible());
}

TEST_F(FrmTrelvinFolder, AnEndlessHashIsADamagedFileAndTheFolderIsNotTaken) {
  const std::string uszkodzone = "\"$argon2id$v=19$m=" + std::string(200000, '7') +
                                 "\",\"C:\\Druga\",\"XYZ\",\"I\",,\"B\",7,\"01-02-2010\"\r\n";
  ZapiszUstawieniaDrugiej(uszkodzone);
  Wybierz(Druga());
  const std::size_t pokazane = dialogi_.Shown().size();
  dialogi_.Answer(answer::kOk);

  frmTrelvin->cmdAkceptuj.Click();

  EXPECT_EQ(dialogi_.Shown().size(), pokazane + 1) << "no password is asked";
  EXPECT_EQ(OstatniDialog(), KomunikatUszkodzonychUstawien());
  EXPECT_EQ(UstawieniaDrugiej(), uszkodzone);
  EXPECT_EQ(SciezkaDanych, folder_.Text());
  EXPECT_TRUE(frmTrelvin->cmdAkceptuj.Visible());
}

// Settings cut after item 3 still hold the folder's password in item 1: it is
// asked each time the folder is chosen, and the right one only brings the word
// that the file cannot be read.
TEST_F(FrmTrelvinFolder, CutSettingsHoldingAPasswordAskForItEachTimeAndStayAsTheyAre) {
  const std::string uszkodzone = "\"" + HasloDoZapisu("Tajne") + "\",\"C:\\Druga\",\"XYZ\"\r\n";
  ZapiszUstawieniaDrugiej(uszkodzone);
  ZapiszStawki(Druga(), {RekordRoku("2009")});
  const std::string odmowa =
      "Brak dostępu niestety nie rozpoznaje Cię !|Błąd wprowadzenia hasła|16";
  struct Wybor {
    const char* wpisane;
    std::string komunikat;
  };
  for (const Wybor& w :
       {Wybor{"", odmowa}, Wybor{"Tajne", KomunikatUszkodzonychUstawien()}, Wybor{"", odmowa}}) {
    SCOPED_TRACE(w.wpisane);
    Wybierz(Druga());
    const std::size_t pokazane = dialogi_.Shown().size();
    dialogi_.Type(w.wpisane).Answer(answer::kOk);

    frmTrelvin->cmdAkceptuj.Click();

    ASSERT_EQ(dialogi_.Shown().size(), pokazane + 2);
    EXPECT_EQ(dialogi_.Shown()[pokazane].prompt, " Wprowadź hasło dostępu ");
    EXPECT_TRUE(dialogi_.Shown()[pokazane].masked);
    EXPECT_EQ(OstatniDialog(), w.komunikat);
    EXPECT_EQ(UstawieniaDrugiej(), uszkodzone);
    EXPECT_EQ(SciezkaDanych, folder_.Text());
    EXPECT_EQ(SkrotPlatnika, "ABC");
    EXPECT_EQ(HasloDostepu, "");
    EXPECT_TRUE(frmTrelvin->cmdAkceptuj.Visible());
  }
}

// A chosen folder without rates takes those shipped beside the program; with
// none shipped the user is told what is missing. The folder is taken either way.
TEST_F(FrmTrelvinFolder, AFolderWithoutRatesTakesTheShippedRatesOrSaysWhatIsMissing) {
  struct Przypadek {
    const char* opis;
    bool wzorce;
    bool folderDane;
    const char* komunikat;  // nullptr: none
  };
  const Przypadek przypadki[] = {
      {"shipped rates, no dane folder", true, false, nullptr},
      {"shipped rates, an empty dane folder", true, true, nullptr},
      {"nothing shipped, no dane folder", false, false,
       "ZŹŹŹle wybrana ścieżka do danych|Trelvin|64"},
      {"nothing shipped, an empty dane folder", false, true,
       "W wybranym katalogu brak pliku stawek dane\\Dane.dta. Wpisz stawki roku w oknie "
       "Instalacyjne > Stawki i zapisz zmiany.|Trelvin|64"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    fs::remove_all(program_ / "dane");
    fs::remove_all(folder_.Home() / "Druga" / "dane");
    if (p.wzorce)
      ZainstalujWzorce();
    if (p.folderDane)
      fs::create_directories(folder_.Home() / "Druga" / "dane");
    ZapiszUstawieniaDrugiej("\"\",\"C:\\Druga\",\"XYZ\",\"I\",,\"B\",7,\"31-01-2026\"\r\n");
    frmTrelvin->Sciezka.Click();
    Wybierz(Druga());
    const std::size_t pokazane = dialogi_.Shown().size();
    if (p.komunikat != nullptr)
      dialogi_.Answer(answer::kOk);

    frmTrelvin->cmdAkceptuj.Click();

    EXPECT_EQ(SciezkaDanych, Druga());
    if (p.komunikat == nullptr) {
      EXPECT_EQ(dialogi_.Shown().size(), pokazane);
      EXPECT_EQ(Zawartosc(folder_.Home() / "Druga" / "dane" / "Dane.dta"), StawkiProgramu());
      EXPECT_DOUBLE_EQ(StawkiRokuFolderu("2026").StawkaRentowaPracodawcy, 0.065);
    } else {
      EXPECT_EQ(OstatniDialog(), p.komunikat);
    }
  }
}

TEST_F(FrmTrelvinFolder, ADriveRootStandsForTheDefaultFolder) {
  Wybierz("C:\\");
  EXPECT_EQ(frmTrelvin->lbSciezkaFolderu.Caption(), "Wybrany folder: " + folder_.Path().string());
  frmTrelvin->cmdAkceptuj.Click();
  EXPECT_EQ(SciezkaDanych, "C:\\Trelvin");
  EXPECT_EQ(CzytajUstawienia(folder_.Text()).SciezkaDanych, "C:\\Trelvin");
}

}  // namespace
