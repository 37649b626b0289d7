// The ordering window frmSortujKadrowe: the chosen list's employees in a grid, one
// row per person record, where the user gives an employee a new ordinal number,
// sorts by number or by surname and writes the person file again in the grid's
// order, which is the order of every printout of the list.
#pragma once

#include "common/lista_okna.h"
#include "platform/command_button.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/form_instance.h"

namespace trelvin {

class FrmSortujKadrowe : public platform::Form {
 public:
  FrmSortujKadrowe();

  platform::MSFlexGrid MSFlexGrid7{*this, "MSFlexGrid7"};
  platform::CommandButton CmdSortujIP{*this, "CmdSortujIP"};
  platform::CommandButton CmdSortujwgNazwiska{*this, "CmdSortujwgNazwiska"};
  platform::CommandButton cmdZapiszPosortowane{*this, "cmdZapiszPosortowane"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 protected:
  void Form_Load() override;

 private:
  void MSFlexGrid7_Click();
  void CmdSortujIP_Click();
  void CmdSortujwgNazwiska_Click();
  void cmdZapiszPosortowane_Click();
  void cmdKoniec_Click();

  void PrzygotujSiatke();
  void Sortuj(int kolumna);
  void ZapiszPosortowane();

  // The list whose person file the window loaded, and that file: the sorted
  // order is saved there even after another list is chosen.
  ListaOkna lista_;
};

inline platform::FormInstance<FrmSortujKadrowe> frmSortujKadrowe;

// The ordering window, shown.
void PokazPorzadkowanieOsob();

}  // namespace trelvin
