// The transfer list window: its controls, the bank recognition, the choice of
// the list type and the buttons that build, print and hand on the list.
#include "bank/frm_do_banku.h"

#include "bank/budowa_przelewow.h"
#include "bank/pliki_bankowe.h"
#include "bank/wydruk_przelewow.h"
#include "common/global_state.h"
#include "platform/text.h"
#include "printing/zrodla_potwierdzone.h"
#include "records/rekord_przelewu.h"

namespace trelvin {
namespace {

// The grid's size in twips: the width of its eight shown columns, the height of
// some twenty rows.
constexpr double kSzerokoscSiatki = 19200;
constexpr double kWysokoscSiatki = 6000;

// The trailing blanks of `nazwa` go into the label and the caption unchanged, so a changed name
// shows in both and in the titles made from the label.
struct Bank {
  const char* kod;  // the bank's sort code as it stands in an account from its third character
  const char* nazwa;
};

// A `kod` must be exactly four characters long, since it is compared with the first four of the
// typed number, and must stand here once.
constexpr Bank kBanki[] = {
    {"8602", "wybrano BS Kelmnice                 "},
    {"1060", "wybrano BPH Bank Przemysłowo Handlowy"},
    {"1070", "wybrano BDK                          "},
    {"1600", "wybrano BPA Bank Polsko Amerykanski  "},
    {"1020", "wybrano PKO Bank Polski Op.SA.       "},
};

}  // namespace

// The texts and the layout come first and the handlers last, so filling the controls here runs
// none of them. The grid's columns and headings are left to Form_Load.
FrmDoBanku::FrmDoBanku() : OknoZeZmianami("frmDoBanku") {
  SetCaption("Do Banku");
  Label1.SetCaption("Rodzaj list do wypłaty");
  for (const char* rodzaj : {"Lista płac ", "Godziny nadliczbowe", "Dodatkowe", "Trzynastka",
                             "Świadczenia urlopowe", "Jubileusze"})
    CmbWybierzListe.AddItem(rodzaj);
  // The same text as the first item, with its trailing blank; the build, the printout and the Home
  // Net file are handed this text as it stands.
  CmbWybierzListe.SetText("Lista płac ");
  Label2.SetCaption("Numer unikatowy banku");
  Label3.SetCaption("4 cyfry lub znaki od 3 znaku nr.konta( nr banku)");
  Label4.SetCaption("Zestaw zbiorów do łączenia");
  LbNrDodatku.SetCaption(kEtykietaNumeruDodatku);
  LbNrDodatku.SetVisible(false);
  txtNrDodatku.SetVisible(false);
  CmdUtworzRor.SetCaption("&Utwórz zbiór  Ror z list i dodatków");
  cmdPrzegladaj.SetCaption("&Przeglądaj");
  CmdUsunRekord.SetCaption("&Usuń rekord");
  cmdFindTxt.SetCaption("&Szukaj");
  cmdSort.SetCaption("&Sortuj");
  cmdZapiszPosortowany.SetCaption("&Zapisz posortowany");
  cmdDrukujROR.SetCaption("&Drukuj");
  cmdDohomenet.SetCaption("Do &Home Net");
  cmdDohomenet.SetToolTipText("Wykonuje zbiór w formacie Elixir w folderze HOMENET płatnika");
  CmdNaDyskietke.SetCaption("&NaDyskietkę");
  cmdKoniec.SetCaption("&Koniec");
  ProgressBar1.SetVisible(false);
  Label6.SetCaption("Razem");
  MSFlexGrid1.Move(0, 0, kSzerokoscSiatki, kWysokoscSiatki);

  AddRow({Labelled(Label1, CmbWybierzListe), Labelled(Label2, txtNrUnikatowy), &Label3, &Label5});
  AddRow({Labelled(Label4, txtZestawZ), Labelled(LbNrDodatku, txtNrDodatku), &CmdUtworzRor,
          &cmdPrzegladaj});
  AddRow({&MSFlexGrid1});
  AddRow({Labelled(Label6, txtkwotaRazem), &Text1, &cmdFindTxt, &CmdUsunRekord, &cmdSort,
          &cmdZapiszPosortowany, &ProgressBar1});
  AddRow({&cmdDrukujROR, &cmdDohomenet, &CmdNaDyskietke, &cmdKoniec});

  CmbWybierzListe.Click.Connect([this] { CmbWybierzListe_Click(); });
  txtZestawZ.Change.Connect([this] { txtZestawZ_Change(); });
  txtNrUnikatowy.Change.Connect([this] { txtNrUnikatowy_Change(); });
  CmdUtworzRor.Click.Connect([this] { CmdUtworzRor_Click(); });
  cmdPrzegladaj.Click.Connect([this] { cmdPrzegladaj_Click(); });
  MSFlexGrid1.Click.Connect([this] { MSFlexGrid1_Click(); });
  CmdUsunRekord.Click.Connect([this] { CmdUsunRekord_Click(); });
  cmdFindTxt.Click.Connect([this] { cmdFindTxt_Click(); });
  cmdSort.Click.Connect([this] { cmdSort_Click(); });
  cmdZapiszPosortowany.Click.Connect([this] { cmdZapiszPosortowany_Click(); });
  cmdDrukujROR.Click.Connect([this] { cmdDrukujROR_Click(); });
  cmdDohomenet.Click.Connect([this] { cmdDohomenet_Click(); });
  CmdNaDyskietke.Click.Connect([this] { CmdNaDyskietke_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
}

// Once shown for the additional payments, the addition number stays shown.
void FrmDoBanku::CmbWybierzListe_Click() {
  // The text must stay equal to the item added in the constructor, or the addition number would
  // never appear.
  if (platform::RTrim(CmbWybierzListe.Text()) != "Dodatkowe")
    return;
  txtNrDodatku.SetVisible(true);
  LbNrDodatku.SetVisible(true);
}

// Typing "ab" leaves "AB". Capitals put through UCase again stay the same, so a further change
// event would alter nothing.
void FrmDoBanku::txtZestawZ_Change() {
  txtZestawZ.SetText(platform::UCase(txtZestawZ.Text()));
}

// A number of no known bank leaves the bank named before.
void FrmDoBanku::txtNrUnikatowy_Change() {
  // Only the first four characters count: "10601" gives "1060" and names BPH, while "106" matches
  // no bank.
  const std::string kod = platform::Left(txtNrUnikatowy.Text(), 4);
  for (const Bank& bank : kBanki) {
    if (kod == bank.kod)
      Label5.SetCaption(bank.nazwa);
  }
  // Set on every change, matched or not, so the caption always repeats what Label5 shows at that
  // moment.
  SetCaption(" Do Banku " + Label5.Caption());
}

// The payer is checked before the question about unsaved changes, and both come before the build,
// whose result replaces the grid. A refused or declined build returns false and leaves the grid as
// it was.
void FrmDoBanku::CmdUtworzRor_Click() {
  if (!PlatnikOkna() || !ZapytajOZmiany())
    return;
  // The box is made to show the set chosen in the program; the request below carries no set of its
  // own.
  txtZestawZ.SetText(SymbolZestawu);
  if (BudujPrzelewy({.rodzajListy = CmbWybierzListe.Text(),
                     .numerBanku = txtNrUnikatowy.Text(),
                     .numerDodatku = txtNrDodatku.Text(),
                     .nazwaBanku = Label5.Caption(),
                     .dataListy = miesiac_.dataListy}))
    WczytajSiatke();
}

// Loads the list already on disk without building it, under the same two conditions as a build,
// since the grid's content is replaced here too.
void FrmDoBanku::cmdPrzegladaj_Click() {
  if (PlatnikOkna() && ZapytajOZmiany())
    WczytajSiatke();
}

// The payer is checked first, so the question about changed sources is never asked for another
// payer. The printout is given the list type, bank name and list date, and nothing from the grid.
void FrmDoBanku::cmdDrukujROR_Click() {
  if (PlatnikOkna() && PrzelewyAktualne())
    DrukujPrzelewy(CmbWybierzListe.Text(), Label5.Caption(), miesiac_.dataListy);
}

void FrmDoBanku::cmdDohomenet_Click() {
  if (PlatnikOkna() && PrzelewyAktualne())
    ZapiszDoHomeNet(txtNrUnikatowy.Text(), CmbWybierzListe.Text(), Label5.Caption(),
                    miesiac_.dataListy);
}

void FrmDoBanku::CmdNaDyskietke_Click() {
  if (PlatnikOkna() && PrzelewyAktualne())
    ZapiszNaDyskietke(txtNrUnikatowy.Text(), Label5.Caption(), miesiac_.dataListy);
}

void FrmDoBanku::cmdKoniec_Click() {
  Unload();
}

// The path comes from the window's own list date, not the main window's, so the question concerns
// the same file the step will use.
bool FrmDoBanku::PrzelewyAktualne() const {
  return ZrodlaPotwierdzone(SciezkaPrzelewow(miesiac_.dataListy), "Zbiór przelewów",
                            "zbuduj go ponownie przyciskiem „Utwórz zbiór  Ror z list i "
                            "dodatków”.",
                            Caption());
}

// Compares with what Form_Load stored in `miesiac_`; the bank named in Label5 only completes the
// title of the message.
bool FrmDoBanku::PlatnikOkna() const {
  return PlatnikOknaWybrany(miesiac_, TytulZestawieniaROR(Label5.Caption()));
}

}  // namespace trelvin
