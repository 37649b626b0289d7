// The ordering window frmSortujKadrowe: the chosen list's employees in a grid, one
// row per person record, where the user gives an employee a new ordinal number,
// sorts by number or by surname and writes the person file again in the grid's
// order, which is the order of every printout of the list. A number given or a
// sort made is typing until the file is written again (OknoZeZmianami).
#pragma once

#include "common/okno_ze_zmianami.h"
#include "common/pracownik_okna.h"
#include "platform/command_button.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/form_instance.h"

namespace trelvin {

class FrmSortujKadrowe : public OknoZeZmianami {
 public:
  FrmSortujKadrowe();
  const ListaOkna& Lista() const { return lista_; }

  platform::MSFlexGrid MSFlexGrid7{*this, "MSFlexGrid7"};
  platform::CommandButton CmdSortujIP{*this, "CmdSortujIP"};
  platform::CommandButton CmdSortujwgNazwiska{*this, "CmdSortujwgNazwiska"};
  platform::CommandButton cmdZapiszPosortowane{*this, "cmdZapiszPosortowane"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 protected:
  void Form_Load() override;
  // The person file written again in the grid's order.
  void ZapiszZmianyOkna() override;

 private:
  void MSFlexGrid7_Click();
  void CmdSortujIP_Click();
  void CmdSortujwgNazwiska_Click();
  void cmdZapiszPosortowane_Click();
  void cmdKoniec_Click();

  void PrzygotujSiatke();
  void Sortuj(int kolumna);
  // Whether the person file was written.
  bool ZapiszPosortowane();

  // The list whose person file the window loaded, and that file, as the payroll
  // list window handed them on with its employee: the sorted order is saved
  // there even after another list is chosen, and that window opens again for
  // them.
  PracownikOkna lista_;
};

inline platform::FormInstance<FrmSortujKadrowe> frmSortujKadrowe;

// The ordering window of the list, list date and payer of `dla`, as the payroll
// list window hands them on, shown.
void PokazPorzadkowanieOsob(const PracownikOkna& dla);

}  // namespace trelvin
