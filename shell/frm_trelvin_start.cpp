// The start-up of the main window and the data-folder chooser. The start-up
// finds the data folder and the settings, reads the rates of the list year, asks
// for the access password, refuses a second running copy and lets the window
// open only after the password was checked; the chooser makes another folder the
// data folder once that folder's own password was given.
#include <optional>
#include <string>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/haslo.h"
#include "common/sciezki.h"
#include "common/ustawienia.h"
#include "common/ustawienia_lancuch.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/programs.h"
#include "platform/text.h"
#include "records/rekord_platnika.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "shell/frm_moja_firma.h"
#include "shell/frm_trelvin.h"
#include "shell/okna_platnika.h"
#include "shell/stare_kopie.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;
namespace err = platform::err;

const char kTytulBrakuUstawien[] = "Brak zbioru Instalka.dat";
// The first start: no settings file yet. The question names what each button
// does; the folder chooser is shown either way.
const char kPytanieOUstawienia[] =
    "Brak pliku ustawień programu (Instalka.dat): to pierwsze uruchomienie albo plik usunięto.\n"
    "Tak – utwórz go teraz dla folderu danych pokazanego w oknie głównym.\nNie – nie twórz go "
    "teraz: wybierz w oknie głównym folder danych Trelvin i naciśnij „Akceptuj wybór ścieżki do "
    "programu”.";
const char kPytanieOHaslo[] = " Wprowadź hasło dostępu ";
const char kTytulPytaniaOHaslo[] = "Podaj hasło dostępu do danych kadrowo- płacowych ";
const char kObjasnienieBrakuHasla[] =
    "\n\nHasło nie zostało jeszcze ustawione (tak jest przy pierwszym uruchomieniu): "
    "zostaw pole puste i naciśnij OK. Hasło ustawisz w menu Otoczenie, pozycja "
    "\"Zmiana Hasła\".";

// Asks for the access password; Cancel gives the empty answer. While no password
// is set the prompt says that the empty answer opens the program and where a
// password is set, since any typed one would end the program.
std::string ZapytajOHaslo(bool bezHasla) {
  const std::string pytanie =
      std::string(kPytanieOHaslo) + (bezHasla ? kObjasnienieBrakuHasla : "");
  return platform::PasswordBox(pytanie, kTytulPytaniaOHaslo).value_or("");
}

void PokazOdmoweDostepu() {
  platform::MsgBox("Brak dostępu niestety nie rozpoznaje Cię !", mb::kCritical,
                   "Błąd wprowadzenia hasła");
}

// The settings a folder gets when it has none: no password, the folder itself
// and the settings in force for the payer, printer, set and list date.
UstawieniaProgramu NoweUstawieniaFolderu(const std::string& folder) {
  UstawieniaProgramu ustawienia = UstawieniaWRece();
  ustawienia.Haslo.clear();
  ustawienia.SciezkaDanych = folder;
  return ustawienia;
}

// A data folder without a rates file starts with the rates shipped beside the
// program, so that a new user's first start reads a whole year's record. A
// folder that does not exist is left to the reading, which reports it.
void UzupelnijStawkiFolderu(const std::string& folder) {
  const std::string wzorzec = SciezkaWzorcaProgramu("Dane.dta");
  const std::string plik = SciezkaPlikuStawek(folder);
  if (!platform::FolderExists(folder) || platform::FileExists(plik) ||
      !platform::FileExists(wzorzec))
    return;
  if (!platform::FolderExists(FolderWspolny(folder)))
    platform::MkDir(FolderWspolny(folder));
  platform::FileCopy(wzorzec, plik);
}

// The chain of settings files that leads back to a folder it passed opens no
// data folder: the user is told which files name which folders.
void PokazPetleFolderow(const LancuchUstawien& lancuch) {
  std::string droga;
  for (const std::string& folder : lancuch.foldery)
    droga += (droga.empty() ? "" : " → ") + folder;
  platform::MsgBox("Pliki instalka.dat wskazują folder danych w kółko: " + droga +
                       ". Nie wiadomo, który folder danych otworzyć, więc program kończy pracę. "
                       "Popraw ścieżkę danych w jednym z tych plików.",
                   mb::kCritical, "Błędne ścieżki w zbiorach Instalka.dat");
}

// Reads the list year's record of the data folder's rates file and puts its
// administrator in force; false for a year the rates file holds no record of
// (every step of that year refuses it). Errors: the reading's.
bool CzytajStawkiRokuListy(const std::string& folder) {
  UzupelnijStawkiFolderu(folder);
  SciezkaDane = SciezkaPlikuStawek(folder);
  return PostawAdministratoraRoku(SciezkaDane, RokListy());
}

// The chooser's message of a failed step, a full disk told with the file.
void PokazBladAkceptacji(int numerBledu, int krok) {
  platform::MsgBox(TrescBledu(numerBledu, "Błąd nr " + std::to_string(numerBledu) + "w  lini " +
                                              std::to_string(krok)),
                   mb::kInformation);
}

// The chain of settings files from the program folder that the password is
// compared for; settings that cannot be read, or a chain that runs in a loop,
// are said and give none.
std::optional<LancuchUstawien> LancuchDoSprawdzenia(const std::string& folderProgramu) {
  LancuchUstawien lancuch;
  try {
    lancuch = SledzLancuchUstawien(folderProgramu);
  } catch (const platform::RuntimeError&) {
    platform::MsgBox(
        "Nie można odczytać ustawień programu z pliku instalka.dat. Bez sprawdzenia hasła "
        "dostępu program kończy pracę.",
        mb::kCritical, kTytulBrakuUstawien);
    return std::nullopt;
  }
  if (lancuch.petla) {
    PokazPetleFolderow(lancuch);
    return std::nullopt;
  }
  return lancuch;
}

// The payer window, which loads again on the folder taken, closed first after
// its question about typing; false when the user kept it open.
bool ZamknijOknoPlatnika() {
  frmMojaFirma.Unload();
  return !frmMojaFirma.IsLoaded();
}

}  // namespace

// Reading the folder list loads the window, so the whole loading runs first; the
// folder list's path, the current folder, then is the data folder until the
// settings are read again. The window stays only when the password was right;
// the copies that interrupted rewrites left in the data folder are then cleared.
void FrmTrelvin::Form_Initialize() {
  Load();
  SciezkaDanych = dirFolder.Path();
  if (!SprawdzDostep()) {
    Unload();
    return;
  }
  UsunStareKopieZmian(SciezkaDanych);
  MonthView1.SetValue(platform::Today());
}

// Once the program has ended the window does not load again: whoever touches
// it then fails with error 364.
void FrmTrelvin::Form_Load() {
  if (programZakonczony_) {
    Unload();
    return;
  }
  WczytajDane(false);
}

// The loading with its failure handling. A data folder guarded by a password of
// its own is read only when `hasloFolderuPodane`.
void FrmTrelvin::WczytajDane(bool hasloFolderuPodane) {
  UstawieniaProgramu ustawienia;
  int krok = 0;
  try {
    Wczytanie(ustawienia, krok, hasloFolderuPodane);
  } catch (const platform::RuntimeError& blad) {
    ObsluzBladWczytania(blad.Number(), krok, ustawienia);
  }
}

// The loading in its steps; `krok` tells the failure handling where it failed.
// The data folder is the one at the end of the chain of settings files. When a
// password guards it (its own or the program folder's), or the chain runs in a
// loop, the loading stops before anything of it is read and waits for the
// password check, so that nothing is read or written before the password was
// given: no settings rebuilt, no rates file made.
void FrmTrelvin::Wczytanie(UstawieniaProgramu& ustawienia, int& krok, bool hasloFolderuPodane) {
  krok = 1;
  MarginesWydruku = "   ";
  krok = 2;
  ustawienia = WczytajUstawienia(platform::CurDir());
  krok = 3;
  txtZestaw.SetText(SymbolZestawu);
  lbSciezkaFolderu.SetVisible(SciezkaDanych.empty());
  dirFolder.SetVisible(SciezkaDanych.empty());
  const LancuchUstawien lancuch = SledzLancuchUstawien(platform::CurDir());
  wczytanieOdlozone_ =
      lancuch.petla || (!hasloFolderuPodane && !lancuch.HasloDostepuDanych().empty());
  if (wczytanieOdlozone_)
    return;
  const std::string folderDanych = lancuch.FolderDanych();
  krok = 4;
  ustawienia = WczytajUstawienia(folderDanych);
  krok = 5;
  if (CzytajStawkiRokuListy(SciezkaDanych))
    lbAdministrator.SetCaption(ImieAdministratora + " " + NazwiskoAdministratora);
  krok = 7;
  if (DataListy.empty())
    platform::MsgBox("Brak wprowadzonej daty listy !", mb::kInformation,
                     "Brak wprowadzonej daty jest błędem !");
  krok = 8;
  PokazDateListy();
  krok = 9;
  CzytajBiezacegoPlatnika();
  krok = 10;
  MarginesWydruku = "   ";
  cmdAkceptuj.SetVisible(false);
  krok = 11;
  ustawienia = WczytajUstawienia(SciezkaDanych);
  krok = 12;
  if (SciezkaDanych.empty()) {
    SciezkaDanych = folderDanych;
    ZapiszUstawienia(SciezkaDanych, UstawieniaWRece(ustawienia.Pole5, ustawienia.NumerPlatnika));
  }
  krok = 13;
  PokazPlatnika();
  krok = 14;
  PokazDateListy();
  PokazDzisiejszaDate();
}

// A failure ends the loading; the window then asks for the password as usual.
void FrmTrelvin::ObsluzBladWczytania(int numerBledu, int krok,
                                     const UstawieniaProgramu& ustawienia) {
  const bool czytanieUstawien = krok == 2 || krok == 4;
  if (numerBledu == err::kPathNotFound && (czytanieUstawien || krok == 5)) {
    platform::MsgBox("Brak takiej sciezki dostepu!", mb::kInformation,
                     "Wybierz sciezke do programu !");
    PokazWyborFolderu(true);
  } else if (numerBledu == err::kFileNotFound && czytanieUstawien) {
    const int odpowiedz =
        platform::MsgBox(kPytanieOUstawienia, mb::kYesNo + mb::kQuestion, kTytulBrakuUstawien);
    PokazWyborFolderu(true);
    if (odpowiedz == platform::answer::kYes) {
      UstawieniaProgramu odbudowane = UstawieniaWRece(ustawienia.Pole5, ustawienia.NumerPlatnika);
      odbudowane.SciezkaDanych = dirFolder.Path();
      ZapiszUstawienia(odbudowane.SciezkaDanych, odbudowane);
    }
  } else if (numerBledu == err::kFileNotFound && krok == 5) {
    ZalozPlikStawek(SciezkaDane, PierwszyRekordStawek(""));
  }
}

// Steps 3 to 8 of the start-up: the password is asked, a second copy refused
// and the password compared. The password compared is that of the data folder at
// the end of the chain of settings files when it has one of its own, else the
// program folder's; the loading that waited for it follows. From then on the
// window works on that one data folder: its settings are in force, and the
// caption and the set field show them. Settings that cannot be read, or a chain
// that runs in a loop, end the program instead of opening the window without
// the comparison.
bool FrmTrelvin::SprawdzDostep() {
  WpisaneHaslo = ZapytajOHaslo(HasloDostepu.empty() && !wczytanieOdlozone_);
  PokazDzisiejszaDate();
  if (platform::PrevInstance(SciezkaDanych)) {
    platform::MsgBox(
        "Aplikacja Trelvin jest aktywna - próba ponownego zainstalowania tego programu !");
    return false;
  }
  Label4.SetCaption("Versja " + platform::ProgramVersion());
  const std::string folderProgramu = SciezkaDanych;
  std::optional<LancuchUstawien> lancuch = LancuchDoSprawdzenia(folderProgramu);
  if (!lancuch)
    return false;
  if (!HasloZgodne(WpisaneHaslo, lancuch->HasloDostepuDanych())) {
    PokazOdmoweDostepu();
    return false;
  }
  platform::MsgBox("Ok masz dostęp!", mb::kInformation, "Dzień dobry witaj w Trelvin");
  if (wczytanieOdlozone_) {
    // The loading may rebuild the program folder's settings: the chain is
    // followed again from what it left.
    WczytajDane(true);
    lancuch = LancuchDoSprawdzenia(folderProgramu);
    if (!lancuch)
      return false;
  }
  UstawieniaDoZmiennych(lancuch->ustawienia);
  SciezkaDanych = lancuch->FolderDanych();
  HasloDostepu = lancuch->HasloDostepuDanych();
  SetCaption(TytulOkna(SciezkaDanych));
  txtZestaw.SetText(SymbolZestawu);
  return true;
}

void FrmTrelvin::Sciezka_Click() {
  PokazWyborFolderu(true);
}

// The chooser names the folder "Akceptuj" would take by its path on this
// machine.
void FrmTrelvin::dirFolder_Change() {
  lbSciezkaFolderu.SetCaption("Wybrany folder: " + platform::LinuxPath(WybranyFolder()).string());
}

// Makes the folder shown by the folder list the data folder. The folder is taken
// only here, never while the user browses, so that no window reads or writes in
// a folder the user has not chosen. Another folder is another payer's: the
// windows of the folder left, the payer window among them, are closed first,
// each asking about its typing and saving it into the folder left, before the
// folder, caption or payer change; Anuluj keeps the folder in force. The folder
// in force taken again closes only the payer window, which loads again. The payer the
// folder's settings name is read from its register before the rates' fractions
// are derived, so that they take that payer's accident rate.
void FrmTrelvin::cmdAkceptuj_Click() {
  const std::string wybrany = WybranyFolder();
  if (!(wybrany == SciezkaDanych ? ZamknijOknoPlatnika() : ZamknijOknaFolderu()))
    return;
  int krok = 1;
  try {
    UstawieniaProgramu ustawienia = CzytajUstawienia(wybrany);
    if (!DostepDoFolderu(ustawienia))
      return;
    krok = 2;
    ustawienia.SciezkaDanych = wybrany;
    ZapiszUstawienia(wybrany, ustawienia);
    const std::string hasloWMocy = HasloDostepu;
    UstawieniaDoZmiennych(ustawienia);
    HasloDostepu = hasloWMocy;
    txtZestaw.SetText(SymbolZestawu);
    krok = 3;
    SetCaption(TytulOkna(wybrany));
    if (platform::FileExists(SciezkaRejestruPlatnikow()))
      CzytajBiezacegoPlatnika();
    krok = 4;
    CzytajStawkiRokuListy(wybrany);
  } catch (const platform::RuntimeError& blad) {
    if (!ObsluzBladAkceptacji(blad.Number(), krok, wybrany))
      return;
  }
  PrzyjmijFolder(wybrany);
}

// Shows the message of a failed acceptance; whether the chosen folder still
// becomes the data folder. A folder whose settings could not be written (its own
// or new ones) is not taken: the settings in force stay those of the folder left.
bool FrmTrelvin::ObsluzBladAkceptacji(int numerBledu, int krok, const std::string& wybrany) {
  if (krok == 1 && numerBledu == err::kFileNotFound) {
    if (platform::MsgBox("Brak pliku Instalacyjnego w wybranej lokalizacji!  Czy Zapisać Nowy ?",
                         mb::kYesNo + mb::kInformation,
                         kTytulBrakuUstawien) == platform::answer::kYes)
      return ZapiszNoweUstawienia(wybrany);
    return true;
  }
  if (krok == 1 && numerBledu == err::kPathNotFound) {
    platform::MsgBox("ZŹle wybrana ścieżka do danych", mb::kInformation);
    return true;
  }
  if (krok == 1) {
    OdmowNieczytelnychUstawien(wybrany);
    return false;
  }
  if (krok == 4 && (numerBledu == err::kPathNotFound || numerBledu == err::kInputPastEnd)) {
    platform::MsgBox("ZŹŹŹle wybrana ścieżka do danych", mb::kInformation);
  } else if (krok == 4 && numerBledu == err::kFileNotFound) {
    platform::MsgBox(
        "W wybranym katalogu brak pliku stawek dane\\Dane.dta. Wpisz stawki roku w oknie "
        "Instalacyjne > Stawki i zapisz zmiany.",
        mb::kInformation);
  } else {
    PokazBladAkceptacji(numerBledu, krok);
  }
  return krok != 2;
}

// Settings of the chosen folder that the user agreed to have made anew; whether
// they were written.
bool FrmTrelvin::ZapiszNoweUstawienia(const std::string& wybrany) {
  try {
    ZapiszUstawienia(wybrany, NoweUstawieniaFolderu(wybrany));
    return true;
  } catch (const platform::RuntimeError& blad) {
    PokazBladAkceptacji(blad.Number(), 2);
    return false;
  }
}

// Settings that cannot be read (cut short, or not to be opened) are left as they
// are, byte for byte: written anew they would lose the password they hold. A
// password in their readable part is asked as for whole settings, and the folder
// is not taken either way.
void FrmTrelvin::OdmowNieczytelnychUstawien(const std::string& wybrany) {
  if (!DostepDoFolderu(CzytajCzescUstawien(wybrany)))
    return;
  platform::MsgBox("Nie można odczytać pliku ustawień " +
                       SciezkaNaDysku(wybrany + "\\instalka.dat") +
                       ": jest uszkodzony lub niedostępny. Plik pozostał bez "
                       "zmian, a folder nie został wybrany jako folder danych.",
                   mb::kExclamation, "Uszkodzony zbiór Instalka.dat");
}

// A folder whose settings hold a password is taken only with that password.
bool FrmTrelvin::DostepDoFolderu(const UstawieniaProgramu& ustawienia) {
  if (ustawienia.Haslo.empty() || HasloZgodne(ZapytajOHaslo(false), ustawienia.Haslo))
    return true;
  PokazOdmoweDostepu();
  return false;
}

// The payer window, closed before the folder was taken, loads again on it, so
// that its register operations and its choice work there.
void FrmTrelvin::PrzyjmijFolder(const std::string& wybrany) {
  SciezkaDanych = wybrany;
  frmMojaFirma.Unload();
  PokazPlatnika();
  DodatkiStazowePlatnika = frmMojaFirma->txtDodatkiStazowe.Text();
  PokazWyborFolderu(false);
  PokazDateListy();
  OkresListy = platform::Right(DataListy, 2) + platform::Mid(DataListy, 4, 2);
}

// A list date accepted puts its year's rates in force at once, as the start
// reads them, so that no window opened after it works at the year left; the
// label names that year's administrator. Rates that cannot be read, a year the
// rates file holds no record of among them, are said with the year, and the
// date stays accepted.
void FrmTrelvin::UstawStawkiRokuListy() {
  try {
    if (CzytajStawkiRokuListy(SciezkaDanych))
      lbAdministrator.SetCaption(ImieAdministratora + " " + NazwiskoAdministratora);
    else
      PokazBrakStawekRoku(RokListy());
  } catch (const platform::RuntimeError& blad) {
    PokazBladStawekRoku(blad, RokListy());
  }
}

// The folder list's path; a drive root stands for the default folder.
std::string FrmTrelvin::WybranyFolder() const {
  const std::string& sciezka = dirFolder.Path();
  if (sciezka.ends_with('\\') || sciezka.ends_with('/'))
    return "C:\\Trelvin";
  return sciezka;
}

void FrmTrelvin::PokazWyborFolderu(bool widoczny) {
  lbSciezkaFolderu.SetVisible(widoczny);
  dirFolder.SetVisible(widoczny);
  cmdAkceptuj.SetVisible(widoczny);
}

// Touching the payer window loads it when needed; its loading reads the
// settings and shows the current payer's record and the window, which stays
// loaded and hidden from then on. The label names only the chosen payer: the
// window may show another (the first payer just made, say), and while none is
// chosen the window stays in view for its "W&ybierz".
void FrmTrelvin::PokazPlatnika() {
  frmMojaFirma.Get();
  lbPlatnik.SetCaption(SkrotPlatnika);
  if (!SkrotPlatnika.empty())
    frmMojaFirma.Hide();
}

}  // namespace trelvin
