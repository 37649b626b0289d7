// The administrator window: reading the names of the list year and storing them
// in the year's record of Dane.dta through the temporary file "\dane\tymczd.dta".
#include "shell/frm_obsluga.h"

#include <string>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "shell/frm_trelvin.h"

namespace trelvin {
namespace {

// A missing rates file or folder is named; any other failure shows its number,
// a full disk followed by the shared explanation naming the rates file, which
// stayed as it was. Called inside the catch of `blad`.
void ZglosBladStawek(const platform::RuntimeError& blad) {
  const bool brakZbioru = BrakPliku(blad.Number());
  platform::MsgBox(
      brakZbioru ? "Brak zbioru Dane.dta !"
                 : TrescBledu(blad.Number(),
                              "Błąd nr " + std::to_string(blad.Number()) + " w zbiorze Dane.dta",
                              SciezkaPlikuStawek()),
      platform::mb::kOkOnly + platform::mb::kCritical, "Błąd");
}

}  // namespace

FrmObsluga::FrmObsluga() : OknoZeZmianami("frmObsluga") {
  SetCaption("Administrator");
  Label1.SetCaption("Imie");
  Label2.SetCaption("Nazwisko");
  cmdZapiszZmiany.SetCaption("&Zapisz zmiany");
  cmdKoniec.SetCaption("&Koniec");
  AddRow({platform::Labelled(Label1, txtImieA), platform::Labelled(Label2, txtNazwiskoA)});
  AddRow({&cmdZapiszZmiany, &cmdKoniec});
  cmdZapiszZmiany.Click.Connect([this] { cmdZapiszZmiany_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
  SledzZmiany();
}

// Without a record of the list year the boxes stay empty.
void FrmObsluga::Form_Load() {
  const Wczytanie wczytanie(*this);
  rok_ = RokListy();
  SciezkaDane = SciezkaPlikuStawek();
  try {
    const RekordStawek stawki = RekordRokuZPliku(SciezkaDane, rok_);
    txtNazwiskoA.SetText(stawki.NazwiskoAdministratora.Text());
    txtImieA.SetText(stawki.ImieAdministratora.Text());
  } catch (const BrakStawekRoku&) {
    // No record of the year: no names to show.
  } catch (const platform::RuntimeError& blad) {
    ZglosBladStawek(blad);
  }
}

// Only the records of the year the window loaded take the names, also when the
// list date has moved to another year since; the shared names follow them while
// that year is the list year, so that they keep naming the administrator of the
// list year, and so does the main window's label.
void FrmObsluga::cmdZapiszZmiany_Click() {
  SciezkaDane = SciezkaPlikuStawek();
  const std::string imie = txtImieA.Text();
  const std::string nazwisko = txtNazwiskoA.Text();
  try {
    const ZmianaStawek zmiana = ZmienRekordyRoku(SciezkaDane, SciezkaRoboczaStawekAdministratora(),
                                                 rok_, [&](RekordStawek& rekord) {
                                                   rekord.NazwiskoAdministratora = nazwisko;
                                                   rekord.ImieAdministratora = imie;
                                                 });
    if (zmiana.zmienione > 0) {
      ZmianyZapisane();
      if (rok_ == RokListy()) {
        NazwiskoAdministratora = nazwisko;
        ImieAdministratora = imie;
        if (frmTrelvin.IsLoaded())
          frmTrelvin->lbAdministrator.SetCaption(ImieAdministratora + " " + NazwiskoAdministratora);
      }
    }
  } catch (const platform::RuntimeError& blad) {
    ZglosBladStawek(blad);
  }
}

void FrmObsluga::ZapiszZmianyOkna() {
  cmdZapiszZmiany_Click();
}

void FrmObsluga::cmdKoniec_Click() {
  Unload();
}

}  // namespace trelvin
