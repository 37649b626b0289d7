// The transfer window: its controls, its opening from the payer's deadline and
// list registry, the storing of the set letters, the grid's opening and closing.
#include "social_insurance/frm_do_zus.h"

#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/miesiac_okna.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "common/teksty.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/rekord_listy.h"
#include "social_insurance/frm_rcp.h"

namespace trelvin {

FrmDoZUS::FrmDoZUS() : OknoZeZmianami("frmDoZUS") {
  SetCaption("Przygotowanie i transmisja do ZUS");
  Label1.SetCaption("Zestawy zbiorów do połączenia");
  cmdZachowaj.SetCaption("&Zachowaj");
  cmdZachowaj.SetToolTipText(
      "W przypadku wypłat w róznych terminach wpisz litery poszczególnych zestawów np. AB");
  chkDolaczTrzynastke.SetCaption("Dołącz trzynastkę");
  Label11.SetCaption("Termin Płatności składek ZUS");
  CmdPolacz.SetCaption("&Połącz i sortuj zbiór do Płatnika ZUS (RCP)");
  CmdPolacz.SetToolTipText("Łączy podstawy  i składki jednej osoby z róznych list ");
  CmdPodgladRCP.SetCaption("&Zbiór RCP - podgląd i aktualizacja");
  CmdPodgladRCP.SetToolTipText("Umożliwia poprawki i zmiany w  wykonanym RCP");
  CmdWykonajRCA.SetCaption("&Wykonaj (KDU) DRA , RCA,  RSA, RZA");
  CmdWykonajRCA.SetToolTipText("Wykonuje Kod Dokumentu Ubezpieczeniowego do płatnika");
  cmdZgloszeniaZUA.SetCaption("Zgłoszenia ZU&A pracowników listy");
  Command2.SetCaption("&Koniec");
  Label2.SetCaption("  Uwaga ! aby wykonać DRA i RCA najpierw połacz zbior i  posortuj");
  Label7.SetCaption("Komunikat");
  ProgressBar1.SetVisible(false);

  AddRow({platform::Labelled(Label1, txtZestawZUS), &cmdZachowaj});
  AddRow({&chkDolaczTrzynastke, platform::Labelled(Label11, txtTerminPlatnosci)});
  AddRow({&Label2});
  AddRow({&CmdPolacz, &Label8});
  AddRow({&ProgressBar1});
  AddRow({&CmdPodgladRCP});
  AddRow({&CmdWykonajRCA, &Label9});
  AddRow({&cmdZgloszeniaZUA});
  AddRow({&Label7, &Label3, &Label4});
  AddRow({&Command2});

  cmdZachowaj.Click.Connect([this] { cmdZachowaj_Click(); });
  CmdPolacz.Click.Connect([this] { CmdPolacz_Click(); });
  CmdPodgladRCP.Click.Connect([this] { CmdPodgladRCP_Click(); });
  CmdWykonajRCA.Click.Connect([this] { CmdWykonajRCA_Click(); });
  cmdZgloszeniaZUA.Click.Connect([this] { cmdZgloszeniaZUA_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  SledzZmiany({&chkDolaczTrzynastke, &txtTerminPlatnosci});
}

// The set letters come from the registry's first line; a payer without a
// registry shows none and keeps the letters in force.
void FrmDoZUS::Form_Load() {
  const Wczytanie wczytanie(*this);
  lista_ = AktualnaLista();
  txtTerminPlatnosci.SetText(TerminPlatnosciZUS);
  TerminPlatnosciZUS = txtTerminPlatnosci.Text();
  try {
    platform::RecordReader rejestr(SciezkaRejestruList());
    if (!rejestr.Eof())
      txtZestawZUS.SetText(CzytajRekordListy(rejestr).ZestawZUS);
  } catch (const platform::RuntimeError&) {
  }
}

// Every line of the registry takes the letters in capitals, as they will be
// stored; the letters in force stay as they are until a build or writer takes
// the box. A registry that is not there is told as a missing file; any other
// failure (a full disk) with its cause and the registry, which stays whole,
// and the box keeps the letters as typed.
void FrmDoZUS::cmdZachowaj_Click() {
  if (!PlatnikOknaWybrany(lista_, Caption()))
    return;
  const std::string zestaw = ZamienCudzyslowy(platform::UCase(txtZestawZUS.Text()));
  const std::string wMocy = ZestawZUS;
  try {
    std::vector<RekordListy> rejestr = CzytajRejestrList();
    for (RekordListy& lista : rejestr)
      lista.ZestawZUS = zestaw;
    ZapiszRejestrList(rejestr);
  } catch (const platform::RuntimeError& e) {
    ZestawZUS = wMocy;
    if (BrakPliku(e.Number()))
      ObsluzBlad(platform::err::kFileNotFound);
    else
      PokazBladPliku(e.Number(), "Zestaw nie został zapisany", SciezkaRejestruList());
    return;
  }
  ZestawZUS = wMocy;
  txtZestawZUS.SetText(zestaw);
  ZmianyZapisane();
}

void FrmDoZUS::ZapiszZmianyOkna() {
  cmdZachowaj_Click();
}

// The grid shows the set of the window's month, whatever list date is in force
// now. A set not built yet has been reported by the grid itself.
void FrmDoZUS::CmdPodgladRCP_Click() {
  try {
    OtworzDlaPracownika({WybranaOsobaZeStanu(), lista_}, [] { frmRCP.Get(); });
  } catch (const platform::RuntimeError& e) {
    if (e.Number() != platform::err::kObjectUnloaded)
      throw;
  }
}

void FrmDoZUS::Command2_Click() {
  Unload();
}

}  // namespace trelvin
