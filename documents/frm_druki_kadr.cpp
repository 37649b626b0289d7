// The personnel printouts window: the employee lines of the load, the choice a
// click makes, and the buttons with the failures of their printouts.
#include "documents/frm_druki_kadr.h"

#include <string>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/miesiac_okna.h"
#include "documents/frm_dokument_word.h"
#include "documents/osoby_platnika.h"
#include "documents/wydruki_kadrowe.h"
#include "employees/frm_wybierz_osobe.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/klucz_osoby.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr char kBrakPlatnika[] = "Nie wybrano Płatnika ! -> Instalacyjne ->Dane Płatnika -> Wybór ";
constexpr std::size_t kSzerokoscSkrotu = 8;
// The list's size in twips: the whole 77-character line in the fixed-pitch font,
// and about twenty lines.
constexpr double kSzerokoscListy = 10400;
constexpr double kWysokoscListy = 4800;

// The messages of a walk that a missing file stopped: the person file named
// under its own title, anything else missing as no payer chosen. Other
// failures show nothing.
void PokazBrakZbioru(const platform::RuntimeError& blad) {
  if (const auto* brak = dynamic_cast<const BrakPlikuOsob*>(&blad)) {
    platform::MsgBox("Brak założonego zbioru personalnego dla " + brak->Sciezka(),
                     mb::kOkOnly + mb::kCritical,
                     " Załóz ten zbiór lub go usuń w Instalacyjne> Instalacja list");
  } else if (BrakPliku(blad.Number())) {
    platform::MsgBox(kBrakPlatnika, mb::kOkOnly);
  }
}

}  // namespace

FrmDrukiKadr::FrmDrukiKadr() : Form("frmDrukiKadr") {
  SetCaption("Druki");
  lstListaW.SetFontName("Courier New");
  lstListaW.Move(0, 0, kSzerokoscListy, kWysokoscListy);
  CmdDrukujListeO.SetCaption("&Druk listy pracowników");
  cmdListaObecnosci.SetCaption("&Lista obecności");
  CmdWord.SetCaption("&Wykonanie edycja i podglad dokumentów");
  CmdWord.SetToolTipText("Wszystkie dokumenty zgodne z formatem MS Office");
  Command2.SetCaption("&Koniec");
  AddRow({&lstListaW});
  AddRow({&CmdDrukujListeO, &cmdListaObecnosci});
  AddRow({&CmdWord, &Command2});
  lstListaW.Click.Connect([this] { lstListaW_Click(); });
  CmdDrukujListeO.Click.Connect([this] { CmdDrukujListeO_Click(); });
  cmdListaObecnosci.Click.Connect([this] { cmdListaObecnosci_Click(); });
  CmdWord.Click.Connect([this] { CmdWord_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
}

// Every employee of every list, numbered across the lists. A missing file ends
// the load after its message, any other failure silently; the lines listed so
// far stay.
void FrmDrukiKadr::Form_Load() {
  SetCaption("Druki - wszyscy pracownicy płatnika !");
  lista_ = AktualnaLista();
  int numer = 0;
  klucze_.clear();
  try {
    PrzejdzOsobyPlatnika([&](const RekordOsoby& osoba, const std::string& skrot) {
      klucze_.push_back(
          KluczOsoby(PoliczObywatelstwo(osoba.Obywatelstwo, RegulaKlucza::kZeroLubPuste),
                     osoba.Pesel, osoba.Paszport));
      lstListaW.AddItem(LiniaOsobyPlatnika(++numer, osoba, skrot));
    });
  } catch (const platform::RuntimeError& blad) {
    PokazBrakZbioru(blad);
  }
}

// The clicked line chooses the employee and his list for the documents window,
// cut apart by position but for the key (KluczOsoby: the PESEL, or a
// foreigner's passport), which the window keeps whole for each line. The current list stays the one
// the list chooser set.
void FrmDrukiKadr::lstListaW_Click() {
  const int indeks = lstListaW.ListIndex();
  if (indeks < 0 || static_cast<std::size_t>(indeks) >= klucze_.size())
    return;
  const std::string linia = lstListaW.List(indeks);
  NazwiskoWybranejOsoby = platform::Mid(linia, 5, 25);
  ImieWybranejOsoby = platform::Mid(linia, 31, 20);
  IdWybranejOsoby = klucze_[static_cast<std::size_t>(indeks)];
  ListaWybranejOsoby = platform::Trim(platform::Right(linia, kSzerokoscSkrotu));
  KodUbezpieczeniaWybranejOsoby = platform::Mid(linia, 63, 6);
}

// A missing file stops the list with the load's message; the document begun is
// ended so that nothing of it joins the next printout.
void FrmDrukiKadr::CmdDrukujListeO_Click() {
  if (!PlatnikOknaWybrany(lista_, Caption()) || !SprawdzDrukarke())
    return;
  try {
    DrukujListePracownikow(platform::Printer, lista_);
  } catch (const platform::RuntimeError& blad) {
    ZakonczPrzerwanyWydruk(platform::Printer);
    if (!PokazBladDrukarki(blad.Number()))
      PokazBrakZbioru(blad);
  }
}

// A missing file abandons the sheet and closes the window, any other failure
// abandons it silently; either way the printer is in portrait again, as every
// other printout expects it.
void FrmDrukiKadr::cmdListaObecnosci_Click() {
  if (!PlatnikOknaWybrany(lista_, Caption()) || !SprawdzDrukarke())
    return;
  bool zamknij = false;
  try {
    DrukujListeObecnosci(platform::Printer, lista_.dataListy);
  } catch (const platform::RuntimeError& blad) {
    ZakonczPrzerwanyWydruk(platform::Printer);
    if (BrakPliku(blad.Number())) {
      platform::MsgBox(kBrakPlatnika, mb::kOkOnly);
      zamknij = true;
    }
  }
  if (zamknij)
    Unload();
}

// The documents are dated by this window's list date.
void FrmDrukiKadr::CmdWord_Click() {
  PokazDokumentyWord(lista_);
}

void FrmDrukiKadr::Command2_Click() {
  Unload();
}

}  // namespace trelvin
