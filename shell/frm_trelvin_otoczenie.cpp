// The commands of the main window that change the program's surroundings: the
// machine's date and time, the printer kind, the access password, the set
// symbol, a full copy of the data folder, and the starting of other programs.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/haslo.h"
#include "common/sciezki.h"
#include "common/ustawienia.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/programs.h"
#include "platform/system_clock.h"
#include "platform/text.h"
#include "shell/frm_trelvin.h"
#include "shell/instalacja.h"
#include "shell/okna_platnika.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;
namespace answer = platform::answer;
namespace err = platform::err;

const char kTytulKopii[] = "Wykonanie całkowitej kopii programu wraz z danymi";
const char kTytulNowegoHasla[] = "Nowe Hasło dostepu !!";
const int kNajwiecejProbHasla = 4;

// The question for the copy's folder, with an example of a full path on this
// machine, which has no drive letters: a folder beside the user's own.
std::string PytanieOFolderKopii() {
  return "Podaj pełną ścieżkę folderu, w którym wykonać archiwizację, np. " +
         (platform::HomeFolder() / "KopiaTrelvin").string();
}

// The day a time typed alone stands on.
const platform::Date kDataZerowa =
    std::chrono::year(1899) / std::chrono::December / std::chrono::day(30);

// The moment a typed date or time names, or nothing when the text is no date
// (`chceData`) or no time of day alone (otherwise).
std::optional<platform::DateTime> Odczytaj(const std::string& tekst, bool chceData) {
  if (!platform::IsDate(tekst))
    return std::nullopt;
  const platform::DateTime chwila = platform::CDate(tekst);
  if ((platform::DateOf(chwila) != kDataZerowa) != chceData)
    return std::nullopt;
  return chwila;
}

std::string NazwaDrukarki(const std::string& rodzaj) {
  if (rodzaj == "I")
    return "Igłowa";
  if (rodzaj == "A")
    return "Atramentowa";
  if (rodzaj == "L")
    return "Laserowa";
  return "";
}

// Asks for the new password twice; nothing when the user cancels or the two
// answers differ.
std::optional<std::string> ZapytajONoweHaslo() {
  const std::optional<std::string> nowe = platform::PasswordBox(
      "Podaj Nowe hasło dostępu do programu i Zapamiętaj (zapisz)!", kTytulNowegoHasla);
  if (!nowe)
    return std::nullopt;
  const std::optional<std::string> powtorzone =
      platform::PasswordBox("Powtórz nowe hasło dostępu do programu", kTytulNowegoHasla);
  if (!powtorzone)
    return std::nullopt;
  if (*powtorzone != *nowe) {
    platform::MsgBox("Powtórzone hasło różni się od nowego - hasło nie zostało zmienione !",
                     mb::kExclamation, kTytulNowegoHasla);
    return std::nullopt;
  }
  return nowe;
}

// The month's archive folder, made first by the copy, and with it the payer's
// Archiwum folder, which an older or restored payer folder may lack: without
// it the copy would end in silence once a list date is accepted. A folder there
// already is taken as it is. Whether the copy goes on: a folder that cannot be
// made is told with its cause and path.
bool ZalozFolderArchiwum() {
  for (const std::string& katalog : {FolderPlatnika() + "\\Archiwum", FolderArchiwum(OkresListy)}) {
    try {
      platform::MkDir(katalog);
    } catch (const platform::RuntimeError& blad) {
      if (blad.Number() == err::kPathFileAccess)
        continue;
      PokazBladPliku(blad.Number(), "Kopia nie została wykonana", katalog);
      return false;
    }
  }
  return true;
}

// How many of the user's files a question about them names one by one.
const std::size_t kNajwiecejNazw = 10;

// The user's files and folders `nazwy` in folder `cel`, named with their kind:
// "folder Umowy, plik faktura_12.pdf"; a long list ends with how many more.
std::string NazwyPlikow(const std::string& cel, const std::vector<std::string>& nazwy) {
  std::string tekst;
  for (std::size_t i = 0; i < nazwy.size() && i < kNajwiecejNazw; ++i) {
    tekst += (i == 0 ? "" : ", ") +
             std::string(platform::FolderExists(cel + "\\" + nazwy[i]) ? "folder " : "plik ") +
             nazwy[i];
  }
  if (nazwy.size() > kNajwiecejNazw)
    tekst += " i " + std::to_string(nazwy.size() - kNajwiecejNazw) + " innych";
  return tekst;
}

// Whether the user lets the copy remove, with the earlier copy in `cel`, what
// else is there; nothing else there is asked nothing.
bool PozostalePlikiMoznaUsunac(const std::string& cel) {
  const std::vector<std::string> inne = platform::EntriesBesideCopyOf(cel, SciezkaDanych);
  if (inne.empty())
    return true;
  return platform::MsgBox(
             "Folder " + cel +
                 " zawiera oprócz wcześniejszej kopii Trelvin także: " + NazwyPlikow(cel, inne) +
                 ".\nKopia zastępuje cały folder. Czy usunąć je razem z "
                 "wcześniejszą kopią?\nNie - nic nie zostanie usunięte.",
             mb::kYesNo + mb::kQuestion + mb::kDefaultButton2, kTytulKopii) == answer::kYes;
}

// Inside the catch of a failed copy: tells it with the caller's words, its cause
// and the file it failed on (a file of the data folder that could not be read,
// or the file of the copy that could not be written), else the folder `cel`.
void PokazBladKopii(const platform::RuntimeError& blad, const std::string& komunikat,
                    const std::string& cel) {
  PokazBladPliku(blad.Number(), komunikat, blad.Path().empty() ? cel : blad.Path());
}

// Whether the copy may go to `cel` (a link: the folder it leads to), which it
// replaces whole: a folder outside the data folder and not holding it, and one
// that is missing, empty or an earlier copy (it holds the settings file) whose
// other files, if any, the user lets go by name. What a cut-off copy left
// there is put right first, so that the earlier copy is seen whole. When the
// copy may not go there, the user is told why, or said Nie.
bool CelKopiiDozwolony(const std::string& cel) {
  if (platform::FolderLiesWithin(cel, SciezkaDanych)) {
    platform::MsgBox("Nie można wykonać kopii w katalogu " + cel +
                         " - wybierz folder poza katalogiem danych Trelvin.",
                     mb::kExclamation, kTytulKopii);
    return false;
  }
  if (platform::FolderLiesWithin(SciezkaDanych, cel)) {
    platform::MsgBox("Nie można wykonać kopii w katalogu " + cel +
                         " - kopia zastąpiłaby katalog danych Trelvin, który się w nim znajduje. "
                         "Wybierz inny folder.",
                     mb::kExclamation, kTytulKopii);
    return false;
  }
  try {
    platform::ClearCutOffCopy(cel);
    if (!platform::FolderExists(cel) && !platform::FileExists(cel))
      return true;
    if (platform::FolderIsEmpty(cel))
      return true;
    if (platform::FolderExists(cel) && platform::FileExists(PlikUstawien(cel)))
      return PozostalePlikiMoznaUsunac(cel);
  } catch (const platform::RuntimeError& blad) {
    PokazBladKopii(blad, "Kopia nie została wykonana", cel);
    return false;
  }
  platform::MsgBox("Folder " + cel +
                       " nie jest wcześniejszą kopią Trelvin (nie ma w nim pliku instalka.dat), a "
                       "kopia zastępuje cały folder - wybierz pusty folder albo folder "
                       "wcześniejszej kopii.",
                   mb::kExclamation, kTytulKopii);
  return false;
}

// Tells a copy made in `cel`, and the folder of the earlier copy it replaced
// when that could not be removed.
void PokazKopieWykonana(const std::string& cel, const std::string& pozostalaKopia) {
  std::string tresc = "Kopia całkowita Trelvin została wykonana w katalogu " + cel;
  if (!pozostalaKopia.empty())
    tresc += "\nWcześniejszej kopii, przeniesionej do folderu " + pozostalaKopia +
             ", nie udało się usunąć: usunie ją następna kopia w tym folderze.";
  platform::MsgBox(tresc);
}

// The copy to `cel` in place of the earlier copy there, once the medium had
// no room for both: asked first, since the earlier copy is removed before the
// new one is made, and a copy that then fails leaves no copy there at all.
// Whether the copy was made; Nie changes nothing.
bool KopiaWMiejsceWczesniejszej(const std::string& cel) {
  if (platform::MsgBox("Na nośniku nie ma miejsca na nową kopię obok wcześniejszej kopii w "
                       "folderze " +
                           cel + ".\nCzy usunąć wcześniejszą kopię z folderu " + cel +
                           " i wykonać nową w jej miejsce?\nJeśli nowa kopia się nie uda, w "
                           "folderze " +
                           cel + " nie będzie żadnej kopii.",
                       mb::kYesNo + mb::kQuestion + mb::kDefaultButton2,
                       kTytulKopii) != answer::kYes)
    return false;
  try {
    platform::RemoveFolder(cel);
  } catch (const platform::RuntimeError& blad) {
    PokazBladKopii(blad, "Wcześniejsza kopia nie została usunięta", cel);
    return false;
  }
  try {
    PokazKopieWykonana(cel, platform::CopyFolder(SciezkaDanych, cel));
    return true;
  } catch (const platform::RuntimeError& blad) {
    PokazBladKopii(blad,
                   "Wcześniejsza kopia została usunięta, a nowa kopia nie została wykonana - w "
                   "folderze " +
                       cel + " nie ma teraz żadnej kopii",
                   cel);
    return false;
  }
}

// Copies the data folder to `cel`; whether the copy was made. A medium without
// room for the new copy beside an earlier one offers to replace it.
bool KopiaWykonana(const std::string& cel) {
  const bool bylaKopia = platform::FolderExists(cel) && !platform::FolderIsEmpty(cel);
  try {
    PokazKopieWykonana(cel, platform::CopyFolder(SciezkaDanych, cel));
    return true;
  } catch (const platform::RuntimeError& blad) {
    if (blad.DiskFullFile().empty() || !bylaKopia) {
      PokazBladKopii(blad, "Kopia nie została wykonana", cel);
      return false;
    }
  }
  return KopiaWMiejsceWczesniejszej(cel);
}

void PokazBrakRp7() {
  platform::MsgBox("Brak wzoru " + SciezkaNaDysku(SciezkaWzoruRp7()) +
                       " lub programu pulpitu, który otwiera zeszyty .xls",
                   mb::kCritical, "Błąd");
}

}  // namespace

void FrmTrelvin::Data_Click() {
  const char tytul[] = "Zmiana daty systemowej !";
  const std::string odpowiedz =
      platform::InputBox("Podaj zmienioną date w formacie rrrr-mm-dd", tytul);
  if (odpowiedz.empty())
    return;
  const std::optional<platform::DateTime> data = Odczytaj(odpowiedz, true);
  if (!data) {
    platform::MsgBox("Źle wpisana data : " + odpowiedz + " - podaj date w formacie rrrr-mm-dd",
                     mb::kExclamation, tytul);
    return;
  }
  const platform::DateTime teraz = platform::Now();
  const platform::DateTime chwila = platform::StartOf(platform::DateOf(*data)) +
                                    (teraz - platform::StartOf(platform::DateOf(teraz)));
  if (UstawZegarSystemowy(chwila, tytul))
    PokazDzisiejszaDate();
}

void FrmTrelvin::Czas_Click() {
  const char tytul[] = "Zmiana czasu systemowego !";
  const std::string odpowiedz = platform::InputBox("Podaj zmieniony czas w formacie gg:ss", tytul);
  if (odpowiedz.empty())
    return;
  const std::optional<platform::DateTime> czas = Odczytaj(odpowiedz, false);
  if (!czas) {
    platform::MsgBox("Źle wpisany czas : " + odpowiedz + " - podaj czas w formacie gg:mm",
                     mb::kExclamation, tytul);
    return;
  }
  const platform::DateTime chwila =
      platform::StartOf(platform::Today()) + (*czas - platform::StartOf(kDataZerowa));
  if (UstawZegarSystemowy(chwila, tytul))
    PokazGodzine();
}

// Sets the machine's clock; a refusal of the system is reported and leaves the
// clock as it was.
bool FrmTrelvin::UstawZegarSystemowy(platform::DateTime chwila, const std::string& tytul) {
  try {
    platform::SetSystemClock(chwila);
    return true;
  } catch (const platform::RuntimeError& blad) {
    platform::MsgBox("System nie pozwolił zmienić daty i czasu (błąd nr " +
                         std::to_string(blad.Number()) +
                         "). Zegar pozostał bez zmian - zmiana wymaga uprawnień administratora.",
                     mb::kExclamation, tytul);
    return false;
  }
}

// The new kind is stored; RodzajDrukarki keeps the kind read until the settings
// are read again.
void FrmTrelvin::Drukarki_Click() {
  ZmienUstawienia([](UstawieniaProgramu& ustawienia) {
    RodzajDrukarki = platform::UCase(RodzajDrukarki);
    const std::string odpowiedz = platform::UCase(
        platform::InputBox("Podaj rodzaj przyłączonej drukarki        "
                           "A=atramentowa,I=igłowa,L=laserowa                                      "
                           " Aktualnie przyłączona = " +
                               NazwaDrukarki(RodzajDrukarki),
                           "Zmiana przyłaczonej drukarki"));
    ustawienia.RodzajDrukarki = odpowiedz.empty() ? RodzajDrukarki : odpowiedz;
    return true;
  });
}

// The password changes only when the current one was given and the new one was
// typed twice alike; the file keeps only its hash.
void FrmTrelvin::Haslo_Click() {
  std::string nowe;
  const bool zmienione = ZmienUstawienia([&](UstawieniaProgramu& ustawienia) {
    if (!SprawdzDotychczasoweHaslo())
      return false;
    const std::optional<std::string> odpowiedz = ZapytajONoweHaslo();
    if (!odpowiedz)
      return false;
    nowe = *odpowiedz;
    ustawienia.Haslo = nowe;
    return true;
  });
  if (!zmienione)
    return;
  WpisaneHaslo = nowe;
  platform::MsgBox("Hasło dostępu zostało zmienione.", mb::kOkOnly,
                   " Zapamietaj  - lepiej zapisz!! ");
}

// Up to four answers; Retry after a wrong one asks again, Cancel ends at once.
bool FrmTrelvin::SprawdzDotychczasoweHaslo() {
  for (int proba = 1;; ++proba) {
    const std::optional<std::string> odpowiedz = platform::PasswordBox(
        "Podaj Dotychczasowe HASŁO dostępu do programu! ", "Zmiana Hasła dostepu !!");
    if (!odpowiedz)
      return false;
    if (HasloZgodne(*odpowiedz, HasloDostepu))
      return true;
    const int wybor =
        platform::MsgBox("Przykro mi nie masz uprawnień do zmiany hasła", mb::kAbortRetryIgnore,
                         " Tylko dla uprawnionego administratora ");
    if (wybor != answer::kRetry || proba == kNajwiecejProbHasla)
      return false;
  }
}

void FrmTrelvin::mnuWyborList_Click() {
  if (platform::MsgBox("Aktualny zestaw zbiorów do przetwarzania! -> " + SymbolZestawu +
                           " <- Czy dokonać zmian ?",
                       mb::kYesNo + mb::kInformation,
                       "Zmiana zestawu list do zbiorówek") == answer::kNo)
    return;
  const std::string symbol = platform::UCase(
      platform::InputBox("", " Wprowadź symbol zestawu do przetwarzania np.(A) lub (B) "));
  if (symbol != SymbolZestawu && !ZamknijOknaZestawu())
    return;
  ZmienUstawienia([&](UstawieniaProgramu& ustawienia) {
    ustawienia.Zestaw = symbol;
    return true;
  });
  txtZestaw.SetText(symbol);
  SymbolZestawu = symbol;
}

// Copies the whole data folder to a folder the user names, which becomes the
// copy: a destination inside the data folder or holding it, or one that is no
// earlier copy, is refused, and other files beside an earlier copy go only when
// the user lets them, all before the copy begins; a copy that fails (a medium that fills up, a
// folder that may not be written, a file that cannot be read) is told with its
// cause and file, and leaves the destination as it was. Either way the user is
// asked for another folder.
void FrmTrelvin::Kopia_Click() {
  if (!ZalozFolderArchiwum())
    return;
  for (;;) {
    const std::string cel = platform::InputBox(PytanieOFolderKopii(), kTytulKopii);
    if (cel.empty()) {
      platform::MsgBox("Nie ustalono folderu docelowego !");
      return;
    }
    if (!CelKopiiDozwolony(cel))
      continue;
    platform::MsgBox(" Prosze czekać wykonuję kopie całkowitą Trelvin do wybranego folderu " + cel);
    if (KopiaWykonana(cel))
      return;
  }
}

void FrmTrelvin::calc_Click() {
  try {
    platform::StartCalculator();
  } catch (const platform::RuntimeError&) {
    platform::MsgBox("Brak programu kalkulatora w systemie !", mb::kCritical, "Błąd");
  }
}

void FrmTrelvin::mnuNotatnik_Click() {
  try {
    platform::StartTextEditor();
  } catch (const platform::RuntimeError&) {
    platform::MsgBox("Brak edytora tekstu w systemie !", mb::kCritical, "Błąd");
  }
}

// Opens the Rp-7 workbook of the data folder with the desktop's program for it.
void FrmTrelvin::rp7_Click() {
  const std::string wzor = SciezkaWzoruRp7();
  if (!platform::FileExists(wzor)) {
    PokazBrakRp7();
    return;
  }
  try {
    platform::OpenWithDefaultProgram(platform::LinuxPath(wzor).string());
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() == err::kFileNotFound)
      PokazBrakRp7();
  }
}

// A new version is installed by the system's package tools, not by a program of
// the data folder; the program goes on running.
void FrmTrelvin::zInternetu_Click() {
  if (platform::MsgBox("Czy masz sciągniętą nową wersję Trelvin do katalogu Trelvin?",
                       mb::kYesNo + mb::kInformation, "Brak zbioru Instalka.dat") == answer::kYes)
    PokazInstalacjeSystemowa();
}

}  // namespace trelvin
