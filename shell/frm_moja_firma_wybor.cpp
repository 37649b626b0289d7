// "W&ybierz" of the payer window: the shown payer, as the register holds it
// once typing in the window is saved or dropped, becomes the current payer,
// once the windows opened for another current payer are closed. The settings
// are rewritten, the payer's list registry gives the transfer sets, the
// rates of the list year are read and their fractions derived, and the main
// window shows the payer. A failure ends the choice where it happened; one of
// the settings' write leaves the payer in force and every payer variable as
// they were, since the settings still name that payer. Also
// the check of the windows that work on the chosen payer's files.
#include <string>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/teksty.h"
#include "common/ustawienia.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/rekord_listy.h"
#include "records/rekord_platnika.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "shell/frm_instalacja.h"
#include "shell/frm_moja_firma.h"
#include "shell/frm_trelvin.h"
#include "shell/okna_platnika.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;
namespace err = platform::err;

// The steps of the choice the failure handling tells apart.
constexpr int kKrokUstawien = 4;
constexpr int kKrokRejestruList = 5;

}  // namespace

// Typing is asked about first, as before the window closes: Tak saves it, Nie
// drops it, Anuluj changes nothing. What is put in force is the record the
// register holds under the shown number, shown again untyped, so that nothing
// typed and unsaved takes effect and the hidden window holds no typing.
void FrmMojaFirma::cmdKoniecM_Click() {
  if (!ZapytajPrzedZamknieciem())
    return;
  const int numer = platform::CLng(platform::Val(NumerRekorduPlatnika));
  if (!PokazNumer(numer) || !SkrotDozwolony(platform::Trim(txtSkrotM.Text())))
    return;
  if (!TenSamSkrot(pokazany_, SkrotPlatnika) && !ZamknijOknaPlatnika())
    return;
  const StanUstawien ustawieniaWMocy = stan.ustawienia;
  const StanPlatnika platnikWMocy = stan.platnik;
  int krok = 1;
  try {
    WybierzPlatnika(numer, krok);
  } catch (const platform::RuntimeError& blad) {
    if (krok == kKrokUstawien && blad.Number() != err::kInputPastEnd) {
      stan.ustawienia = ustawieniaWMocy;
      stan.platnik = platnikWMocy;
      PokazBladPliku(blad.Number(), "Płatnik nie został wybrany", SciezkaDanych + "\\instalka.dat");
      return;
    }
    ObsluzBladWyboru(blad.Number(), krok, numer);
  }
}

void FrmMojaFirma::WybierzPlatnika(int numer, int& krok) {
  krok = 3;
  PlatnikDoZmiennych(pokazany_);
  krok = kKrokUstawien;
  ZapiszWybranegoPlatnika(ZamienCudzyslowy(platform::Trim(txtSkrotM.Text())), numer);
  // From here the settings name the payer, so the main window does too, also
  // when the payer has no list registry yet and is sent to make one.
  if (frmTrelvin.IsLoaded())
    frmTrelvin->lbPlatnik.SetCaption(SkrotPlatnika);
  krok = kKrokRejestruList;
  {
    platform::RecordReader rejestr(SciezkaRejestruList());
    CzytajRekordListy(rejestr);
  }
  krok = 6;
  Hide();
  if (frmTrelvin.IsLoaded()) {
    frmTrelvin.Show();
    frmTrelvin->LbWizytowka.SetCaption(OpisListy);
  }
  krok = 7;
  SciezkaDane = SciezkaPlikuStawek();
  krok = 8;
  if (PostawAdministratoraRoku(SciezkaDane, RokListy()) && frmTrelvin.IsLoaded())
    frmTrelvin->lbAdministrator.SetCaption(ImieAdministratora + " " + NazwiskoAdministratora);
}

// A payer without a list registry is sent to the registry window; a file that
// ends early leaves the settings written from what is in hand; any other failure
// ends the choice without a message.
void FrmMojaFirma::ObsluzBladWyboru(int numerBledu, int krok, int numer) {
  if (numerBledu == err::kFileNotFound && krok == kKrokRejestruList) {
    platform::MsgBox("Płatnik " + SkrotPlatnika +
                         " nie ma jeszcze list płac. Załóż pierwszą listę w oknie „Instalacja "
                         "list płac”, które się teraz otworzy: naciśnij „Dodaj listę”, wpisz "
                         "nazwę, skrót, grupę i zestaw listy i naciśnij „Zapisz zmiany”.",
                     mb::kExclamation, "Instalacja !");
    frmInstalacja.Show();
  } else if (numerBledu == err::kInputPastEnd) {
    SkrotPlatnika = ZamienCudzyslowy(platform::Trim(txtSkrotM.Text()));
    if (SymbolZestawu.empty())
      SymbolZestawu = kZestawDomyslny;
    ZapiszUstawienia(SciezkaDanych, UstawieniaWRece(0, numer));
    platform::MsgBox(
        "Został zmieniony zbiór startowy sprawdz sciezke, drukarke i ustalony zestaw moze byc "
        "uszkodzony plik Dane.dta ",
        mb::kExclamation);
  }
}

bool PlatnikWybrany() {
  if (!SkrotPlatnika.empty())
    return true;
  platform::MsgBox("Nie wybrano Płatnika ! Wybierz >Instalacyjne >Dane Płatnika! ", mb::kCritical,
                   "Brak danych Płatnika");
  return false;
}

}  // namespace trelvin
