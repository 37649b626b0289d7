// A new user's first session, through the windows' controls only: the first start
// in an empty data folder, the list date, the first payer and a second one added,
// the second chosen, its registry window with two lists, and the payer chosen
// again; then the files on disk, byte for byte.
#include "shell/uruchomienie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "shell/frm_instalacja.h"
#include "shell/frm_moja_firma.h"
#include "shell/frm_trelvin.h"
#include "testkit/program_fixture.h"

namespace {

using namespace trelvin;
using namespace trelvin_test;
namespace fs = std::filesystem;

// The lines joined as the record files end them, each with CR LF.
std::string Wiersze(const std::vector<std::string>& wiersze) {
  std::string tekst;
  for (const std::string& wiersz : wiersze)
    tekst += wiersz + "\r\n";
  return tekst;
}

// The register's 31 lines of a payer whose boxes the user left empty but for the
// name, the town, the street and the seniority allowances.
std::vector<std::string> RekordPlatnika(const std::string& numer, const std::string& skrot,
                                        const std::string& nazwa, const std::string& miejscowosc,
                                        const std::string& ulica, const std::string& stazowe) {
  std::vector<std::string> pola = {"\"" + numer + "\"", "\"" + skrot + "\"", "\"" + nazwa + "\""};
  for (int pole = 4; pole <= 29; ++pole)
    pola.push_back("\"\"");
  pola[7 - 1] = "\"" + ulica + "\"";
  pola[12 - 1] = "\"" + stazowe + "\"";
  pola[13 - 1] = "\"0\"";
  pola[21 - 1] = "\"" + miejscowosc + "\"";
  pola.push_back("0");
  pola.push_back("\"" + std::string(100, ' ') + "\"");
  return pola;
}

// The user clears the box and types the text.
void Wpisz(platform::TextBox& pole, const std::string& tekst) {
  pole.SetText("");
  pole.Type(tekst);
}

std::vector<std::string> Podkatalogi(const fs::path& katalog) {
  std::vector<std::string> nazwy;
  for (const fs::directory_entry& wpis : fs::directory_iterator(katalog))
    if (wpis.is_directory())
      nazwy.push_back(wpis.path().filename().string());
  std::sort(nazwy.begin(), nazwy.end());
  return nazwy;
}

std::vector<std::string> Posortowane(std::vector<std::string> nazwy) {
  std::sort(nazwy.begin(), nazwy.end());
  return nazwy;
}

// The program starts in the user's data folder, which is then its own folder too.
class NowyUzytkownik : public FrmTrelvinTest {
 protected:
  void SetUp() override {
    poprzedniFolderProgramu_ = platform::ProgramFolder();
    platform::SetProgramFolder(folder_.Path());
  }
  void TearDown() override { platform::SetProgramFolder(poprzedniFolderProgramu_); }

  fs::path poprzedniFolderProgramu_;
};

TEST_F(NowyUzytkownik, StartsAddsTwoPayersChoosesOneAndAddsTwoLists) {
  // The first start: no settings anywhere, rebuilt on the user's word.
  dialogi_.Answer(answer::kYes).Type("").Answer(answer::kOk);
  ASSERT_TRUE(UruchomProgram());
  EXPECT_TRUE(frmTrelvin->cmdAkceptuj.Visible());
  // The date is taken; the folder has no rates file yet, which is said.
  dialogi_.Answer(answer::kOk);
  frmTrelvin->txtDataListyS.Type("15-03-2009");
  frmTrelvin->cmdPotwierdz.Click();
  EXPECT_EQ(DataListy, "15-03-2009");
  EXPECT_EQ(OstatniDialog().rfind("Nie można odczytać stawek roku 2009: nie znaleziono folderu", 0),
            0u);

  // The first payer: the payer window offers to create the register.
  dialogi_.Answer(answer::kOk).Type("orveta");
  frmTrelvin->Platnik.Click();
  ASSERT_TRUE(Pokazane(frmMojaFirma));
  EXPECT_EQ(frmMojaFirma->txtSkrotM.Text(), "ORVETA");
  Wpisz(frmMojaFirma->txtNazwaM, "Spółdzielnia Pracy \"Orveta\", Kalisz");
  Wpisz(frmMojaFirma->txtMiejscM, "Kalisz");
  Wpisz(frmMojaFirma->txtUlicaM, "Górnośląska");
  Wpisz(frmMojaFirma->txtDodatkiStazowe, "T");
  dialogi_.Answer(answer::kOk);
  frmMojaFirma->cmdZmianyM.Click();

  // A second payer, added and saved.
  dialogi_.Type("kaltex").Answer(answer::kOk);
  frmMojaFirma->cmdDodaj.Click();
  EXPECT_EQ(frmMojaFirma->txtNrIdM.Text(), " 2");
  Wpisz(frmMojaFirma->txtNazwaM, "Kaltex Sp. z o.o.");
  Wpisz(frmMojaFirma->txtMiejscM, "Ostrów Wielkopolski");
  Wpisz(frmMojaFirma->txtUlicaM, "Wrocławska");
  Wpisz(frmMojaFirma->txtDodatkiStazowe, "N");
  dialogi_.Answer(answer::kOk);
  frmMojaFirma->cmdZmianyM.Click();

  // Choosing it: without a registry of lists the registry window opens with a
  // blank list taken for update, into which the first list is typed.
  dialogi_.Answer(answer::kOk);
  frmMojaFirma->cmdKoniecM.Click();
  EXPECT_EQ(
      OstatniDialog(),
      "Płatnik KALTEX nie ma jeszcze list płac. Załóż pierwszą listę w oknie „Instalacja list "
      "płac”, które się teraz otworzy: naciśnij „Dodaj listę”, wpisz nazwę, skrót, grupę i "
      "zestaw listy i naciśnij „Zapisz zmiany”.|Instalacja !|48");
  ASSERT_TRUE(Pokazane(frmInstalacja));
  Wpisz(frmInstalacja->txtNazwaListy1, "Administracja");
  Wpisz(frmInstalacja->txtSkrotlisty1, "ADM");
  Wpisz(frmInstalacja->txtGrupa1, "a");
  Wpisz(frmInstalacja->txtZestaw, "a");
  frmInstalacja->cmdZapisz.Click();

  frmInstalacja->cmdDodajliste.Click();
  Wpisz(frmInstalacja->txtNazwaListy1, "Pracownicy produkcyjni");
  Wpisz(frmInstalacja->txtSkrotlisty1, "PROD");
  Wpisz(frmInstalacja->txtGrupa1, "P");
  Wpisz(frmInstalacja->txtZestaw, "a");
  dialogi_.Answer(answer::kOk);
  frmInstalacja->cmdZapisz.Click();
  EXPECT_EQ(OstatniDialog(), "Czy chcesz zapisac nowe dane ?|Dodaje nową liste do systemu !|1");
  EXPECT_EQ(frmInstalacja->lstListaI.ListCount(), 2);
  frmInstalacja->cmdKoniec.Click();

  // Chosen again, now with its lists, the payer shows on the main window.
  frmMojaFirma->cmdKoniecM.Click();
  EXPECT_FALSE(frmMojaFirma->Visible());
  EXPECT_EQ(frmTrelvin->lbPlatnik.Caption(), "KALTEX");

  EXPECT_EQ(folder_.ReadFile("instalka.dat"),
            "\"\",\"" + folder_.Text() + "\",\"KALTEX\",\"\",0,\"A\",2,\"15-03-2009\"\r\n");
  std::vector<std::string> rejestr = RekordPlatnika(
      " 1", "ORVETA", "Spółdzielnia Pracy \"Orveta\", Kalisz", "Kalisz", "Górnośląska", "T");
  for (const std::string& wiersz : RekordPlatnika(" 2", "KALTEX", "Kaltex Sp. z o.o.",
                                                  "Ostrów Wielkopolski", "Wrocławska", "N"))
    rejestr.push_back(wiersz);
  EXPECT_EQ(folder_.ReadFile("MojaFirma.txt"),
            platform::FromUtf8(Wiersze(rejestr), platform::CodePage::kWindows1250));
  EXPECT_EQ(Podkatalogi(folder_.Path()), (std::vector<std::string>{"KALTEX", "ORVETA"}));
  EXPECT_EQ(Podkatalogi(folder_.Path() / "ORVETA"),
            Posortowane({"Bazy",      "Karta",   "Person",     "Archiwum",    "Dodatki",
                         "Dokumenty", "Godziny", "Jubileu",    "Kdu",         "Kontrah",
                         "Ksimail",   "Pit4",    "Pit11",      "Pit8b",       "Platnik",
                         "Przelewy",  "Sumy",    "Trzynastki", "Urlopy",      "ROR",
                         "Homenet",   "Zus",     "Kopia",      "Certyfikaty", "Delegacje"}));
  EXPECT_EQ(
      Podkatalogi(folder_.Path() / "KALTEX"),
      Posortowane({"Bazy",          "Karta",      "Person",  "Archiwum", "Dodatki",  "Dokumenty",
                   "Godziny",       "Homenet",    "Jubileu", "Kdu",      "Kontrah",  "Ksimail",
                   "Pit4",          "Pit11",      "Pit8b",   "Platnik",  "Przelewy", "Sumy",
                   "ROR",           "Trzynastki", "Urlopy",  "Zus",      "Kopia",    "Zgloszeniowe",
                   "Potwierdzenia", "Delegacje"}));
  EXPECT_EQ(folder_.ReadFile("KALTEX\\instal.dat"),
            Wiersze({"\"Administracja                    \",\"ADM\",\"a\",\"A\",\"\",\"\",\"\","
                     "\" 1\",\"\"",
                     "\"Pracownicy produkcyjni           \",\"PROD\",\"p\",\"A\",\"\",\"\",\"\","
                     "\" 2\",\"\""}));
  EXPECT_FALSE(fs::exists(folder_.Path() / "ORVETA" / "instal.dat"));
}

}  // namespace
