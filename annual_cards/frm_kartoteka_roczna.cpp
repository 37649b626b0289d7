// The annual card window: its controls, opening, main-grid clicks and closing;
// the loading, the printout, the month's emptying and the views live beside it
// in frm_kartoteka_roczna_*.cpp.
#include "annual_cards/frm_kartoteka_roczna.h"

#include <string>
#include <vector>

#include "annual_cards/frm_edycja_kartoteki.h"
#include "annual_cards/osoba_kartoteki.h"
#include "annual_cards/siatki_kartoteki.h"
#include "common/global_state.h"
#include "common/okna.h"
#include "common/wybrana_osoba.h"

namespace trelvin {
namespace {

const std::vector<KolumnaSiatki> kKolumnySwiadczenPoOtwarciu = {
    {"Nazwa dodatku", 1600}, {"Data List", 1200},   {"Podstawa", 1300},    {"Emerytal", 900},
    {"Rentowa ", 900},       {"Chorobowa", 900},    {"PodstawaZdr", 1200}, {"Skł.NFZ", 800},
    {"Skł.Ind", 800},        {"PodstawaPod", 1200}, {"Stk.Pod", 800},      {"PodatekBrut", 1200},
    {"PodatekNett", 1000},   {"Do wypłaty ", 1300}};

void UstawSiatke(platform::MSFlexGrid& siatka, double lewo, double gora, double szerokosc,
                 double wysokosc) {
  siatka.Move(lewo, gora, szerokosc, wysokosc);
  siatka.SetFontName("Courier New");
  siatka.SetFontSize(9);
  siatka.SetRows(1);
}

}  // namespace

// A card still loaded for another employee closes with its month editor, so
// that neither shows one employee and saves into another's record.
void PokazKartotekeRoczna(const PracownikOkna& dla) {
  UstawWybranaOsobe(dla);
  ZamknijKartotekeInnejOsoby(dla);
  OtworzDlaPracownika(dla, [] { frmKartotekaRoczna.Show(); });
}

void ZamknijKartotekeInnejOsoby(const PracownikOkna& dla) {
  if (frmEdycjaKartoteki.IsLoaded()) {
    frmEdycjaKartoteki->ZamknijDlaInnegoPracownika(dla);
    if (frmEdycjaKartoteki.IsLoaded() && !TenSamPracownik(frmEdycjaKartoteki->Osoba(), dla))
      return;
  }
  if (frmKartotekaRoczna.IsLoaded() && !TenSamPracownik(frmKartotekaRoczna->Osoba(), dla))
    frmKartotekaRoczna.Unload();
}

FrmKartotekaRoczna::FrmKartotekaRoczna() : Form("FrmKartotekaRoczna") {
  SetCaption("Kartoteka Roczna");
  Resize(14100, 9315);
  UlozKontrolki();
  AddRow({Labelled(Label1, lbRok), &CmdDrukowanie, &cmdEdycjaK, &CmdPit11, &cmdUsun1Kartoteke});
  AddRow({&MSFlexGrid1});
  AddRow({&MSFlexGrid8, &CmdDodatkowe, &cmdWylaczDodatki});
  AddRow({&MSFlexGrid9, &cmdGodziny, &CmdWylaczGodziny});
  AddRow({&MSFlexGrid7, &cmdTrzynastka, &cmdKoniec});
  CmdDrukowanie.Click.Connect([this] { CmdDrukowanie_Click(); });
  cmdEdycjaK.Click.Connect([this] { cmdEdycjaK_Click(); });
  CmdPit11.Click.Connect([this] { CmdPit11_Click(); });
  cmdUsun1Kartoteke.Click.Connect([this] { cmdUsun1Kartoteke_Click(); });
  CmdDodatkowe.Click.Connect([this] { CmdDodatkowe_Click(); });
  cmdWylaczDodatki.Click.Connect([this] { cmdWylaczDodatki_Click(); });
  cmdGodziny.Click.Connect([this] { cmdGodziny_Click(); });
  CmdWylaczGodziny.Click.Connect([this] { CmdWylaczGodziny_Click(); });
  cmdTrzynastka.Click.Connect([this] { cmdTrzynastka_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
  MSFlexGrid1.Click.Connect([this] { MSFlexGrid1_Click(); });
}

// The design: the grids one under another on the left, each view's buttons
// beside its grid; the main grid's buttons and year stand in one row above it,
// so that the window keeps within the screen's width.
void FrmKartotekaRoczna::UlozKontrolki() {
  UstawSiatke(MSFlexGrid1, 120, 0, 11295, 4215);
  UstawSiatke(MSFlexGrid8, 120, 4200, 11175, 1935);
  MSFlexGrid8.SetVisible(false);
  UstawSiatke(MSFlexGrid9, 120, 6120, 11175, 1695);
  MSFlexGrid9.SetVisible(false);
  UstawSiatke(MSFlexGrid7, 120, 7800, 11175, 1455);
  Label1.SetCaption("Kartoteka za rok");
  Label1.Move(11520, 120, 1695, 255);
  lbRok.Move(13560, 120, 735, 255);
  CmdDrukowanie.SetCaption("&Drukowanie kartoteki");
  CmdDrukowanie.Move(11520, 480, 2415, 375);
  cmdEdycjaK.SetCaption("&Edycja kartoteki");
  cmdEdycjaK.Move(11520, 960, 2415, 375);
  CmdPit11.SetCaption("&Pit11");
  CmdPit11.Move(11520, 1440, 2415, 375);
  cmdUsun1Kartoteke.SetCaption("Usuń zaznaczoną kartoteke");
  cmdUsun1Kartoteke.Move(11520, 1920, 2415, 615);
  CmdDodatkowe.SetCaption("D&odatki");
  CmdDodatkowe.Move(11520, 4320, 1935, 375);
  cmdWylaczDodatki.SetCaption("&D");
  cmdWylaczDodatki.Move(13560, 4320, 375, 375);
  cmdWylaczDodatki.SetVisible(false);
  cmdGodziny.SetCaption("&Godziny");
  cmdGodziny.Move(11400, 6120, 2055, 375);
  CmdWylaczGodziny.SetCaption("&G");
  CmdWylaczGodziny.Move(13560, 6120, 375, 375);
  CmdWylaczGodziny.SetVisible(false);
  cmdTrzynastka.SetCaption("&Trzynastka Swiadczenia  Jubileusze");
  cmdTrzynastka.Move(11400, 7800, 1335, 1215);
  cmdKoniec.SetCaption("&Koniec");
  cmdKoniec.Move(12840, 7800, 1095, 1215);
}

// The window is loaded for the chosen employee and the list date's year, and
// keeps both for all it does later. The caption names the employee, the list
// and the key (the PESEL of a Polish employee); the chosen row starts anew, so
// that a deletion pressed before any click never acts on a row of an earlier
// opening.
void FrmKartotekaRoczna::Form_Load() {
  WybranyWiersz = 0;
  osoba_ = WybranaOsobaKartoteki();
  SetCaption(osoba_.nazwisko + " " + osoba_.imie + " - " + "Grupa= " + osoba_.opisListy +
             "  Pesel = " + osoba_.klucz);
  MSFlexGrid8.SetVisible(true);
  MSFlexGrid9.SetVisible(true);
  PrzygotujSiatkeSwiadczen();
  WczytajRok();
}

void FrmKartotekaRoczna::MSFlexGrid1_Click() {
  WybranyWiersz = MSFlexGrid1.Row();
}

// The month card editor stands beside the annual card, loaded at its first
// showing for the card's employee and only brought to the front after that; the
// row current at the press is the chosen one.
void FrmKartotekaRoczna::cmdEdycjaK_Click() {
  frmEdycjaKartoteki.Show();
  WybranyWiersz = MSFlexGrid1.Row();
}

// The PIT-11 window opens for the card's employee on the card's list at its
// list date, whoever and whatever list has been chosen elsewhere since the card
// was loaded.
void FrmKartotekaRoczna::CmdPit11_Click() {
  Okna().PokazPit11(osoba_);
}

void FrmKartotekaRoczna::cmdKoniec_Click() {
  Unload();
}

void FrmKartotekaRoczna::PrzygotujSiatkeSwiadczen() {
  PrzygotujKolumny(MSFlexGrid7, kKolumnySwiadczenPoOtwarciu);
  StylNaglowka(MSFlexGrid7, MSFlexGrid7.Cols() - 1);
}

}  // namespace trelvin
