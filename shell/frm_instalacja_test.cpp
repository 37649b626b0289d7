// The list registry window driven as a user does: the lines shown, adding,
// updating, deleting and saving with their renumbering and carried fields, the
// letter case and cuts of the typed fields, the registry made on opening and the
// refused short names.
#include "shell/frm_instalacja.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "testkit/data_folder.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
namespace mb = platform::mb;

const char kTrzyListy[] =
    "\"Administracja                    \",\"ADM\",\"a\",\"A\",\"\",\"\",\"\",\" 1\",\"AB\"\r\n"
    "\"Nauczyciele                      \",\"NAUCZ\",\"n\",\"A\",\"\",\"\",\"\",\" 2\",\"AB\"\r\n"
    "\"Obsługa                          \",\"OBSL\",\"p\",\"B\",\"x\",\"y\",\"z\",\" "
    "3\",\"AB\"\r\n";

class FrmInstalacjaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    folder.WriteFile("ORVETA\\Bazy\\.keep", "");
  }

  // The registry as text: the file is in Windows-1250.
  std::string Rejestr() const {
    return platform::ToUtf8(folder.ReadFile("ORVETA\\instal.dat"),
                            platform::CodePage::kWindows1250);
  }
  void ZapiszRejestr(const std::string& tekst) const {
    folder.WriteFile("ORVETA\\instal.dat",
                     platform::FromUtf8(tekst, platform::CodePage::kWindows1250));
  }

  // Opens the window on the three lists and selects the line of `indeks`.
  void OtworzIZaznacz(int indeks) {
    ZapiszRejestr(kTrzyListy);
    frmInstalacja.Show();
    frmInstalacja->lstListaI.ClickItem(indeks);
  }

  void Wpisz(const std::string& nazwa, const std::string& skrot, const std::string& grupa,
             const std::string& zestaw) {
    frmInstalacja->txtNazwaListy1.SetText(nazwa);
    frmInstalacja->txtSkrotlisty1.SetText(skrot);
    frmInstalacja->txtGrupa1.SetText(grupa);
    frmInstalacja->txtZestaw.SetText(zestaw);
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogs;
};

TEST_F(FrmInstalacjaTest, OpeningShowsALineForEveryListWithEntryDisabled) {
  ZapiszRejestr(kTrzyListy);
  frmInstalacja.Show();
  ASSERT_EQ(frmInstalacja->lstListaI.ListCount(), 3);
  EXPECT_EQ(frmInstalacja->lstListaI.List(2), "Obsługa                           OBSL       p  B");
  EXPECT_EQ(LiczbaList, 3);
  EXPECT_EQ(TrybAktualizacjiListy, 0);
  EXPECT_FALSE(frmInstalacja->txtNazwaListy1.Enabled());
  EXPECT_FALSE(frmInstalacja->cmdZapisz.Enabled());
  EXPECT_TRUE(frmInstalacja->cmdUsun.Enabled());
  EXPECT_EQ(frmInstalacja->Caption(), "Instalacja list płac");
}

TEST_F(FrmInstalacjaTest, DeletingKeepsNumbersUntilTheNextSaveRenumbers) {
  OtworzIZaznacz(1);
  dialogs.Answer(platform::answer::kOk);
  frmInstalacja->cmdUsun.Click();
  EXPECT_EQ(dialogs.Shown().back().title, "Usuwa wybraną listę z systemu !");
  EXPECT_EQ(dialogs.Shown().back().prompt, "Czy napewno chcesz usunąc wybrana listę ?");
  EXPECT_EQ(
      Rejestr(),
      "\"Administracja                    \",\"ADM\",\"a\",\"A\",\"\",\"\",\"\",\" 1\",\"AB\"\r\n"
      "\"Obsługa                          \",\"OBSL\",\"p\",\"B\",\"x\",\"y\",\"z\",\" "
      "3\",\"AB\"\r\n");
  EXPECT_EQ(LiczbaList, 2);
  EXPECT_EQ(frmInstalacja->lstListaI.ListCount(), 2);

  frmInstalacja->cmdDodajliste.Click();
  Wpisz("Umowy zlecenia", "UMOWY", "u", "A");
  dialogs.Answer(platform::answer::kCancel);
  frmInstalacja->cmdZapisz.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Czy chcesz zapisac nowe dane ?");
  EXPECT_EQ(dialogs.Shown().back().title, "Dodaje nową liste do systemu !");
  EXPECT_EQ(
      Rejestr(),
      "\"Administracja                    \",\"ADM\",\"a\",\"A\",\"\",\"\",\"\",\" 1\",\"AB\"\r\n"
      "\"Obsługa                          \",\"OBSL\",\"p\",\"B\",\"x\",\"y\",\"z\",\" "
      "2\",\"AB\"\r\n");
}

TEST_F(FrmInstalacjaTest, CancelledDeletionChangesNothing) {
  OtworzIZaznacz(0);
  dialogs.Answer(platform::answer::kCancel);
  frmInstalacja->cmdUsun.Click();
  EXPECT_EQ(Rejestr(), kTrzyListy);
  EXPECT_EQ(frmInstalacja->lstListaI.ListCount(), 3);
}

TEST_F(FrmInstalacjaTest, AddedListTakesNextNumberAndCarriedFieldsOfTheLastList) {
  OtworzIZaznacz(0);
  frmInstalacja->cmdDodajliste.Click();
  Wpisz("Umowy zlecenia", "UMOWY", "U", "c");
  EXPECT_EQ(frmInstalacja->txtZestaw.Text(), "C");
  dialogs.Answer(platform::answer::kOk);
  frmInstalacja->cmdZapisz.Click();
  EXPECT_EQ(Rejestr(),
            std::string(kTrzyListy) +
                "\"Umowy zlecenia                   \",\"UMOWY\",\"u\",\"C\",\"x\",\"y\","
                "\"z\",\" 4\",\"AB\"\r\n");
  EXPECT_EQ(LiczbaList, 4);
  EXPECT_EQ(frmInstalacja->lstListaI.List(3), "Umowy zlecenia                    UMOWY      u  C");
  EXPECT_EQ(TrybAktualizacjiListy, 0);
  EXPECT_FALSE(frmInstalacja->txtNazwaListy1.Enabled());
}

TEST_F(FrmInstalacjaTest, UpdateCutsNameTo33AndShortNameTo8) {
  OtworzIZaznacz(1);
  frmInstalacja->cmdaktual.Click();
  EXPECT_EQ(TrybAktualizacjiListy, 2);
  EXPECT_EQ(frmInstalacja->txtSkrotlisty1.Text(), "NAUCZ");
  EXPECT_EQ(frmInstalacja->txtNazwaListy1.Text(), "Nauczyciele");
  EXPECT_TRUE(frmInstalacja->txtGrupa1.Enabled());
  frmInstalacja->txtNazwaListy1.SetText("Nauczyciele szkoły podstawowej nr 2 w Kaliszu");
  frmInstalacja->txtSkrotlisty1.SetText("NAUCZYCIEL");
  frmInstalacja->cmdZapisz.Click();
  EXPECT_EQ(frmInstalacja->lstListaI.List(1), "Nauczyciele szkoły podstawowej nr NAUCZYCI   n  A");
  EXPECT_NE(Rejestr().find("\"NAUCZYCI\",\"n\",\"A\",\"\",\"\",\"\",\" 2\""), std::string::npos);
}

TEST_F(FrmInstalacjaTest, UpdateThenAddListReplacesTheListTaken) {
  OtworzIZaznacz(2);
  frmInstalacja->cmdaktual.Click();
  frmInstalacja->cmdDodajliste.Click();
  frmInstalacja->txtGrupa1.SetText("Z");
  frmInstalacja->cmdZapisz.Click();
  EXPECT_EQ(LiczbaList, 3);
  EXPECT_EQ(frmInstalacja->lstListaI.List(2), "Obsługa                           OBSL       z  B");
}

TEST_F(FrmInstalacjaTest, QuoteTypedInTheNameBecomesTwoApostrophes) {
  OtworzIZaznacz(0);
  frmInstalacja->cmdDodajliste.Click();
  frmInstalacja->txtNazwaListy1.Type("Szkoła \"Orlik\"");
  EXPECT_EQ(frmInstalacja->txtNazwaListy1.Text(), "Szkoła ''Orlik''");
}

TEST_F(FrmInstalacjaTest, ShortNameThatIsNoPlainNameIsRefusedAndNothingWritten) {
  for (const char* skrot : {"..", "A B", "..\\X", "", "ab/c"}) {
    OtworzIZaznacz(0);
    frmInstalacja->cmdDodajliste.Click();
    Wpisz("Zła lista", skrot, "a", "A");
    dialogs.Answer(platform::answer::kOk);
    frmInstalacja->cmdZapisz.Click();
    EXPECT_EQ(dialogs.Shown().back().title, "Uwaga ! skrót jest obowiązkowy") << skrot;
    EXPECT_EQ(dialogs.Shown().back().style, mb::kExclamation);
    EXPECT_EQ(Rejestr(), kTrzyListy) << skrot;
    frmInstalacja.Destroy();
  }
}

// A list's pay file would be the rewrite's temporary file, or the calibration's.
TEST_F(FrmInstalacjaTest, ReservedShortNameIsRefusedWithItsMessage) {
  for (const char* skrot : {"TYMCZ", "baza1"}) {
    OtworzIZaznacz(0);
    frmInstalacja->cmdDodajliste.Click();
    Wpisz("Zła lista", skrot, "a", "A");
    dialogs.Answer(platform::answer::kOk);
    frmInstalacja->cmdZapisz.Click();
    EXPECT_EQ(dialogs.Shown().back().prompt, trelvin::KomunikatNazwyZastrzezonej(skrot));
    EXPECT_EQ(Rejestr(), kTrzyListy) << skrot;
    frmInstalacja.Destroy();
  }
}

// The first list is added as every other: "Dodaj listę", the boxes typed,
// "Zapisz zmiany".
TEST_F(FrmInstalacjaTest, RegistryIsCreatedOnOpeningWithOneBlankListTakenForUpdate) {
  ZestawZUS = "AC";
  ZaznaczonaLista = "Lista innego płatnika              INNA       a  A";
  frmInstalacja.Show();
  EXPECT_EQ(
      Rejestr(),
      "\"                                 \",\"\",\" \",\" \",\"\",\"\",\"\",\"1\",\"AC\"\r\n");
  EXPECT_EQ(frmInstalacja->lstListaI.ListCount(), 0);
  EXPECT_EQ(TrybAktualizacjiListy, 2);
  EXPECT_TRUE(frmInstalacja->txtSkrotlisty1.Enabled());
  EXPECT_TRUE(frmInstalacja->cmdZapisz.Enabled());
  EXPECT_TRUE(frmInstalacja->cmdDodajliste.Enabled());
  EXPECT_FALSE(frmInstalacja->cmdaktual.Enabled());
  EXPECT_FALSE(frmInstalacja->cmdUsun.Enabled());
  for (const platform::TextBox* pole :
       {&frmInstalacja->txtNazwaListy1, &frmInstalacja->txtSkrotlisty1, &frmInstalacja->txtGrupa1,
        &frmInstalacja->txtZestaw})
    EXPECT_EQ(pole->Text(), "") << pole->Name() << ": the blank list shows no blanks to type after";

  frmInstalacja->cmdDodajliste.Click();
  Wpisz("Administracja", "ADM", "a", "a");
  frmInstalacja->cmdZapisz.Click();
  EXPECT_EQ(
      Rejestr(),
      "\"Administracja                    \",\"ADM\",\"a\",\"A\",\"\",\"\",\"\",\" 1\",\"AC\"\r\n");
  EXPECT_EQ(frmInstalacja->lstListaI.ListCount(), 1);
  EXPECT_TRUE(frmInstalacja->cmdDodajliste.Enabled());
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(FrmInstalacjaTest, KoniecClosesTheWindow) {
  OtworzIZaznacz(0);
  frmInstalacja->cmdKoniec.Click();
  EXPECT_FALSE(frmInstalacja.IsLoaded());
}

// The failures of the window, in their own names: the folder's test files
// compile together.
namespace bledy_rejestru {

// What a message says after its words: the cause of a step that failed on the
// registry, told with the file, or nothing for a question.
enum class Przyczyna { kPytanie, kKoniecDanych, kBrakFolderu, kPelnyDysk };

// A message the window shows: its words, its cause and its title.
struct Komunikat {
  const char* slowa;
  Przyczyna przyczyna;
  const char* tytul = "Błąd";
};

// A step of the window that fails on a damaged registry or a full disk, every
// question answered OK: the messages shown in order and what the window shows
// after it.
struct Niepowodzenie {
  const char* opis;
  const char* rejestr;     // the registry before the step; nullptr when the payer has none
  std::uintmax_t miejsce;  // the largest file the disk still takes
  std::function<void()> krok;
  const char* plik;  // the registry the messages name, in the data folder
  std::vector<Komunikat> komunikaty;
  const char* stan;
};

constexpr std::uintmax_t kPelnyDysk = 10;
constexpr std::uintmax_t kDyskZMiejscem = 1u << 30;

// The three lists, then a fourth cut off after its third item.
const std::string kUszkodzony = std::string(kTrzyListy) + "\"Zła lista\",\"ZLA\",\"a\"\r\n";

const char kOdczyt[] = "Nie można odczytać list płac";
const char kZalozenie[] = "Zbiór list płac nie został założony";
const char kZapis[] = "Lista nie została zapisana";
const char kUsuniecie[] = "Lista nie została usunięta";
const Komunikat kPytanieUsuniecia{"Czy napewno chcesz usunąc wybrana listę ?", Przyczyna::kPytanie,
                                  "Usuwa wybraną listę z systemu !"};
const Komunikat kPytanieZapisu{"Czy chcesz zapisac nowe dane ?", Przyczyna::kPytanie,
                               "Dodaje nową liste do systemu !"};

// The message expected, with the registry `plik`, as the dialog host shows it.
std::string Oczekiwany(const Komunikat& komunikat, const std::filesystem::path& plik) {
  const std::string slowa = komunikat.slowa;
  std::string tresc = slowa;
  switch (komunikat.przyczyna) {
    case Przyczyna::kPytanie:
      break;
    case Przyczyna::kKoniecDanych:
      tresc += ": plik kończy się przed końcem danych (błąd nr 62), plik " + plik.string() + ".";
      break;
    case Przyczyna::kBrakFolderu:
      tresc += ": nie znaleziono folderu (błąd nr 76), plik " + plik.string() + ".";
      break;
    case Przyczyna::kPelnyDysk:
      tresc = testkit::FullDiskMessage(slowa, plik);
      break;
  }
  return std::string(komunikat.tytul) + ": " + tresc + "\n";
}

// Every dialog shown, as Oczekiwany writes it, then the window's lines, its
// mode, whether it saves and the short name typed.
std::string PokazaneIStan(const testkit::ScriptedDialogs& dialogs) {
  std::string tekst;
  for (const testkit::ShownDialog& okno : dialogs.Shown())
    tekst += okno.title + ": " + okno.prompt + "\n";
  return tekst + std::to_string(frmInstalacja->lstListaI.ListCount()) + " linii, tryb " +
         std::to_string(TrybAktualizacjiListy) +
         (frmInstalacja->cmdZapisz.Enabled() ? ", zapis" : "") + ", skrót \"" +
         frmInstalacja->txtSkrotlisty1.Text() + "\"";
}

// Every failure of the window is told with its cause and the registry (a full
// disk naming the file that stayed as it was); every file of the data folder
// stays byte for byte, with no empty registry or working file left; and the
// window keeps the lines it read and what was typed, an update that could not
// read the registry taking nothing for update.
TEST_F(FrmInstalacjaTest, EveryFailureIsToldWithItsCauseAndTheRegistryAndLeavesEveryFile) {
  const auto otworz = [] { frmInstalacja.Show(); };
  const auto zaznacz = [] {
    frmInstalacja.Show();
    frmInstalacja->lstListaI.ClickItem(0);
  };
  const auto aktualizuj = [&] {
    zaznacz();
    frmInstalacja->cmdaktual.Click();
  };
  const auto usun = [&] {
    zaznacz();
    frmInstalacja->cmdUsun.Click();
  };
  const auto dodajIZapisz = [&] {
    zaznacz();
    frmInstalacja->cmdDodajliste.Click();
    Wpisz("Umowy zlecenia", "UMOWY", "U", "c");
    frmInstalacja->cmdZapisz.Click();
  };
  const auto otworzBezFolderu = [&] {
    SkrotPlatnika = "BRAK";
    otworz();
  };
  const char* uszkodzony = kUszkodzony.c_str();
  const Niepowodzenie przypadki[] = {
      {"opening a damaged registry",
       uszkodzony,
       kDyskZMiejscem,
       otworz,
       "ORVETA/instal.dat",
       {{kOdczyt, Przyczyna::kKoniecDanych}},
       "3 linii, tryb 0, skrót \"\""},
      {"update from a damaged registry",
       uszkodzony,
       kDyskZMiejscem,
       aktualizuj,
       "ORVETA/instal.dat",
       {{kOdczyt, Przyczyna::kKoniecDanych}, {kOdczyt, Przyczyna::kKoniecDanych}},
       "3 linii, tryb 0, skrót \"\""},
      {"deletion from a damaged registry",
       uszkodzony,
       kDyskZMiejscem,
       usun,
       "ORVETA/instal.dat",
       {{kOdczyt, Przyczyna::kKoniecDanych},
        kPytanieUsuniecia,
        {kUsuniecie, Przyczyna::kKoniecDanych}},
       "3 linii, tryb 0, skrót \"\""},
      {"new list saved into a damaged registry",
       uszkodzony,
       kDyskZMiejscem,
       dodajIZapisz,
       "ORVETA/instal.dat",
       {{kOdczyt, Przyczyna::kKoniecDanych}, {kZapis, Przyczyna::kKoniecDanych}},
       "3 linii, tryb 0, zapis, skrót \"UMOWY\""},
      {"opening for a payer without a folder",
       nullptr,
       kDyskZMiejscem,
       otworzBezFolderu,
       "BRAK/instal.dat",
       {{kOdczyt, Przyczyna::kBrakFolderu}},
       "0 linii, tryb 0, skrót \"\""},
      {"registry made on opening on a full disk",
       nullptr,
       kPelnyDysk,
       otworz,
       "ORVETA/instal.dat",
       {{kZalozenie, Przyczyna::kPelnyDysk}},
       "0 linii, tryb 0, skrót \"\""},
      {"deletion on a full disk",
       kTrzyListy,
       kPelnyDysk,
       usun,
       "ORVETA/instal.dat",
       {kPytanieUsuniecia, {kUsuniecie, Przyczyna::kPelnyDysk}},
       "3 linii, tryb 0, skrót \"\""},
      {"new list saved on a full disk",
       kTrzyListy,
       kPelnyDysk,
       dodajIZapisz,
       "ORVETA/instal.dat",
       {kPytanieZapisu, {kZapis, Przyczyna::kPelnyDysk}},
       "3 linii, tryb 0, zapis, skrót \"UMOWY\""},
  };
  for (const Niepowodzenie& p : przypadki) {
    std::filesystem::remove(folder.Path() / "ORVETA/instal.dat");
    if (p.rejestr != nullptr)
      ZapiszRejestr(p.rejestr);
    const auto przed = testkit::FolderTree(folder.Path());
    const std::string pokazane = testkit::TextOnFullDisk(p.miejsce, [&] {
      for (std::size_t i = 0; i < p.komunikaty.size(); ++i)
        dialogs.Answer(platform::answer::kOk);
      p.krok();
      return PokazaneIStan(dialogs);
    });
    std::string oczekiwane;
    for (const Komunikat& komunikat : p.komunikaty)
      oczekiwane += Oczekiwany(komunikat, folder.Path() / p.plik);
    EXPECT_EQ(pokazane, oczekiwane + p.stan) << p.opis;
    EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Path())),
              std::vector<std::string>{})
        << p.opis;
  }
}

}  // namespace bledy_rejestru
}  // namespace
