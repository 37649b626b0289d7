// The print preview window: its controls, the period question at opening, and
// the buttons that build the preview, print the list, make the banknote
// breakdown and close the window.
#include "printing/frm_podglad_wydruku.h"

#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/lista_okna.h"
#include "platform/text.h"
#include "printing/lista_plac.h"
#include "printing/nominaly_banknotow.h"
#include "printing/podglad_listy.h"
#include "printing/wydruk.h"

namespace trelvin {
namespace {

// The lists' sizes in twips: 131 characters of the 9-point fixed-pitch font and
// the scroll bar side by side; the title and six headings above, a screenful of
// the body below.
constexpr double kSzerokoscList = 16500;
constexpr double kWysokoscNaglowkow = 2100;
constexpr double kWysokoscTresci = 6300;

}  // namespace

FrmPodgladWydruku::FrmPodgladWydruku() : Form("frmPodgladWydruku") {
  SetCaption("Podglad Wydruku");
  for (platform::ListBox* lista : {&LstNagloweklisty, &lstPodlgladListy}) {
    lista->SetFontName("Courier New");
    lista->SetFontSize(9);
    lista->SetFontBold(true);
  }
  LstNagloweklisty.Move(0, 0, kSzerokoscList, kWysokoscNaglowkow);
  lstPodlgladListy.Move(0, 0, kSzerokoscList, kWysokoscTresci);
  CmdSpecyfikacja.SetCaption("&Specyfikacja banknotów");
  cmdPrzegladaj.SetCaption("&Przegladaj listę");
  cmdDrukListy.SetCaption("&Drukuj listę");
  cmdKoniec.SetCaption("&Koniec");

  AddRow({&LstNagloweklisty});
  AddRow({&lstPodlgladListy});
  AddRow({&CmdSpecyfikacja, &cmdPrzegladaj, &cmdDrukListy, &cmdKoniec});

  CmdSpecyfikacja.Click.Connect([this] { CmdSpecyfikacja_Click(); });
  cmdPrzegladaj.Click.Connect([this] { cmdPrzegladaj_Click(); });
  cmdDrukListy.Click.Connect([this] { cmdDrukListy_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
}

// The period asked here, the list date's when none is typed, is the month the
// preview shows, in its title and its body, and whose banknotes it breaks
// down. It is the window's own, as is the list: the shared period stays as it
// was, so that no other window works on the month asked here.
void FrmPodgladWydruku::Otworz(const ListaOkna& lista) {
  lista_ = lista;
  const std::string okresDaty = lista_.Okres();
  okres_ = ZapytajOOkres({.tresc = " Wprowadź date listy ! w formacie RRmm ",
                          .tytul = "Podaj date listy w formacie RRmm    Ok = Aktualna data ",
                          .domyslna = okresDaty,
                          .tytulBledu = "Podaj date w formacie RRmm ",
                          .miesiacBezLiczbyKonczy = false})
               .value_or(okresDaty);
}

void FrmPodgladWydruku::CmdSpecyfikacja_Click() {
  WykonajSpecyfikacjeBanknotow(lista_, okres_);
}

// Each press adds a complete preview under what the lists hold; a month
// without a card file adds nothing.
void FrmPodgladWydruku::cmdPrzegladaj_Click() {
  LiniaPojedyncza = "|" + platform::String(128, "-") + "|";
  LiniaPodwojna = "|" + platform::String(128, "=") + "|";
  BudujPodgladListy(lstPodlgladListy, lista_, okres_,
                    [this](const std::vector<std::string>& naglowki) {
                      DodajTytulListy();
                      DodajNaglowkiKolumn(naglowki);
                    });
}

void FrmPodgladWydruku::cmdDrukListy_Click() {
  DrukujListePlacPoPytaniu(lista_);
}

void FrmPodgladWydruku::cmdKoniec_Click() {
  Hide();
  Unload();
}

void FrmPodgladWydruku::DodajTytulListy() {
  LstNagloweklisty.AddItem("                   LISTA PLAC nr " + lista_.numerListy +
                           " za miesiac " + platform::Right(okres_, 2) + " 20" +
                           platform::Left(okres_, 2) + " " + lista_.nazwaListy);
}

void FrmPodgladWydruku::DodajNaglowkiKolumn(const std::vector<std::string>& naglowki) {
  for (const std::string& wiersz : naglowki)
    LstNagloweklisty.AddItem(wiersz);
}

void PokazPodgladWydruku(const ListaOkna& lista) {
  if (frmPodgladWydruku.IsLoaded() && !TaSamaLista(frmPodgladWydruku->Lista(), lista))
    frmPodgladWydruku.Unload();
  if (!frmPodgladWydruku.IsLoaded())
    frmPodgladWydruku->Otworz(lista);
  frmPodgladWydruku.Show();
}

}  // namespace trelvin
