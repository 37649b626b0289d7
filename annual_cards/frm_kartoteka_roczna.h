// The annual card window: the months of the list year of the employee it was
// opened for, from the twelve card files, one grid row a month with the year's
// totals, the emptying of one month's record, and three views of the year's
// additional payments, overtime, 13th salary, holiday benefits and jubilee
// awards.
#pragma once

#include <string>

#include "annual_cards/osoba_kartoteki.h"
#include "platform/command_button.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"

namespace trelvin {

class FrmKartotekaRoczna : public platform::Form {
 public:
  FrmKartotekaRoczna();

  platform::MSFlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
  platform::Label Label1{*this, "Label1"};
  platform::Label lbRok{*this, "lbRok"};
  platform::CommandButton CmdDrukowanie{*this, "CmdDrukowanie"};
  platform::CommandButton cmdEdycjaK{*this, "cmdEdycjaK"};
  platform::CommandButton CmdPit11{*this, "CmdPit11"};
  platform::CommandButton cmdUsun1Kartoteke{*this, "cmdUsun1Kartoteke"};
  platform::MSFlexGrid MSFlexGrid8{*this, "MSFlexGrid8"};
  platform::CommandButton CmdDodatkowe{*this, "CmdDodatkowe"};
  platform::CommandButton cmdWylaczDodatki{*this, "cmdWylaczDodatki"};
  platform::MSFlexGrid MSFlexGrid9{*this, "MSFlexGrid9"};
  platform::CommandButton cmdGodziny{*this, "cmdGodziny"};
  platform::CommandButton CmdWylaczGodziny{*this, "CmdWylaczGodziny"};
  platform::MSFlexGrid MSFlexGrid7{*this, "MSFlexGrid7"};
  platform::CommandButton cmdTrzynastka{*this, "cmdTrzynastka"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

  // The row of MSFlexGrid1 the user chose last; 0 at every load of the window.
  int WybranyWiersz = 0;

  // The employee and year the window was loaded for.
  const OsobaKartoteki& Osoba() const { return osoba_; }

 protected:
  void Form_Load() override;

 private:
  // The controls, the opening and the main grid's buttons (frm_kartoteka_roczna.cpp).
  void UlozKontrolki();
  void MSFlexGrid1_Click();
  void cmdEdycjaK_Click();
  void CmdPit11_Click();
  void cmdKoniec_Click();
  void PrzygotujSiatkeSwiadczen();
  // The loading of the year and the refresh of its totals
  // (frm_kartoteka_roczna_wczytanie.cpp).
  void WczytajRok();
  void OdswiezRazem();
  // The printout of the employee's card (frm_kartoteka_roczna_drukuj.cpp).
  void CmdDrukowanie_Click();
  // The emptying of the chosen month (frm_kartoteka_roczna_usuwanie.cpp).
  void cmdUsun1Kartoteke_Click();
  void WyczyscWierszMiesiaca();
  // The views of additional payments and overtime (frm_kartoteka_roczna_widoki.cpp).
  void CmdDodatkowe_Click();
  void cmdWylaczDodatki_Click();
  void cmdGodziny_Click();
  void CmdWylaczGodziny_Click();
  // The view of the 13th salary, holiday benefits and jubilee awards
  // (frm_kartoteka_roczna_swiadczenia.cpp).
  void cmdTrzynastka_Click();

  OsobaKartoteki osoba_;
};

inline platform::FormInstance<FrmKartotekaRoczna> frmKartotekaRoczna;

// The annual card of `dla` (by default the chosen employee on the current
// list), shown; one loaded for him on his list comes to the front unchanged,
// one loaded for another is closed with its month editor first.
void PokazKartotekeRoczna(const PracownikOkna& dla = WybranyPracownik());

// Unloads the annual card and its month editor when they are loaded for
// another employee or list than `dla`; for him they stay. The editor's typed
// changes are offered first; when the user keeps them (a save that refused
// them), both stay. The employee card calls it when it opens for an employee.
void ZamknijKartotekeInnejOsoby(const PracownikOkna& dla);

}  // namespace trelvin
