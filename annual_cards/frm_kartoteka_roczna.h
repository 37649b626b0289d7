// The annual card window: the chosen employee's months of the list year from
// the twelve card files, one grid row a month with the year's totals, the
// emptying of one month's record, and three views of the year's additional
// payments, overtime, 13th salary, holiday benefits and jubilee awards.
#pragma once

#include <string>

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

  // The key of the employee the window was loaded for.
  const std::string& KluczOkna() const { return klucz_; }

 protected:
  void Form_Load() override;

 private:
  // The printout of the employee's card (wydruk_kartoteki.cpp).
  void CmdDrukowanie_Click();
  void cmdEdycjaK_Click();
  void cmdUsun1Kartoteke_Click();
  void CmdDodatkowe_Click();
  void cmdWylaczDodatki_Click();
  void cmdGodziny_Click();
  void CmdWylaczGodziny_Click();
  void cmdTrzynastka_Click();
  void cmdKoniec_Click();
  void MSFlexGrid1_Click();

  void UlozKontrolki();
  void PrzygotujSiatkeSwiadczen();
  // The loading of the year and the refresh of its totals (wczytanie_roku.cpp).
  void WczytajRok();
  void OdswiezRazem();
  // The emptying of the chosen month (usuwanie_miesiaca.cpp).
  void WyczyscWierszMiesiaca();

  std::string klucz_;
};

inline platform::FormInstance<FrmKartotekaRoczna> frmKartotekaRoczna;

// The annual card of the chosen employee, shown; a loaded one comes to the front
// unchanged.
void PokazKartotekeRoczna();

}  // namespace trelvin
