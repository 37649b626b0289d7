// The pay scale window frmTaryfikator: the sixteen base-pay amounts of tabela.dat
// in a grid, saved to the file, and written as base pay (with the seniority
// allowance computed again) into the pay records of a set, selected by each
// record's pay-table indicator ("K2"). Typed amounts are asked about before
// the window closes (OknoZeZmianami).
#pragma once

#include "common/miesiac_okna.h"
#include "common/okno_ze_zmianami.h"
#include "platform/command_button.h"
#include "platform/control_array.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/text_box.h"

namespace trelvin {

struct RekordPlacy;

class FrmTaryfikator : public OknoZeZmianami {
 public:
  FrmTaryfikator();

  platform::Label lbZestaw{*this, "lbZestaw"};
  platform::TextBox txtZestaw{*this, "txtZestaw"};
  platform::Label lbStopien{*this, "lbStopien"};
  platform::ControlArray<platform::Label> lbKolumna{*this, "lbKolumna", {0, 1, 2, 3}};
  platform::ControlArray<platform::Label> lbWiersz{*this, "lbWiersz", {0, 1, 2, 3}};
  platform::ControlArray<platform::TextBox> txtPlaca{
      *this, "txtPlaca", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
  platform::ControlArray<platform::Label> lbOpisWiersza{*this, "lbOpisWiersza", {0, 1}};
  platform::Label lbKwalifikacje{*this, "lbKwalifikacje"};
  platform::CommandButton cmdZapisz{*this, "cmdZapisz"};
  platform::CommandButton cmdWymienZasadnicza{*this, "cmdWymienZasadnicza"};
  platform::CommandButton Command3{*this, "Command3"};

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  // frm_taryfikator.cpp
  void UstawKontrolki();
  void UlozOkno();
  void txtZestaw_Change();
  void cmdZapisz_Click();
  void Command3_Click();
  void ZalozTabele();
  double PlacaZPola(int indeks) const;
  bool LiczbyPoprawne() const;

  // frm_taryfikator_wymiana.cpp
  void cmdWymienZasadnicza_Click();
  void WymienZasadnicza(RekordPlacy& rekord) const;

  // The payer and list date the window was opened at: the seniority the
  // bulk change computes is that of this list date, whatever date is in
  // force at its click.
  MiesiacOkna miesiac_;
};

inline platform::FormInstance<FrmTaryfikator> frmTaryfikator;

}  // namespace trelvin
