// The additional-payments print window frmDrukujDodatki: the seven allowance
// kinds to put on one list, the preview, the printout with its sums file and the
// pay slips of the month's additional-payments list.
#pragma once

#include "additional_lists/skladki_zakladu_listy.h"
#include "common/lista_okna.h"
#include "common/pracownik_okna.h"
#include "platform/check_box.h"
#include "platform/command_button.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/print_surface.h"
#include "summaries/lista_dodatkow.h"

namespace trelvin {

class FrmDrukujDodatki : public platform::Form {
 public:
  FrmDrukujDodatki();
  const ListaOkna& Lista() const { return lista_; }

  platform::Frame Frame1{*this, "Frame1"};
  platform::ControlArray<platform::CheckBox> chkDodatki{*this, "chkDodatki", {0, 1, 2, 3, 4, 5, 6}};
  platform::Label LbDodatek1{*this, "LbDodatek1"};
  platform::Label Label1{*this, "Label1"}, Label2{*this, "Label2"}, Label3{*this, "Label3"},
      Label4{*this, "Label4"}, Label5{*this, "Label5"}, Label6{*this, "Label6"};
  platform::ListBox lstNaglowekD{*this, "lstNaglowekD"};
  platform::ListBox lstListaD{*this, "lstListaD"};
  platform::CommandButton cmdPaskiD{*this, "cmdPaskiD"};
  platform::CommandButton CmdPodgladDodatki{*this, "CmdPodgladDodatki"};
  platform::CommandButton cmdDrukujDodatki{*this, "cmdDrukujDodatki"};
  platform::CommandButton Command1{*this, "Command1"};

 protected:
  void Form_Load() override;

 private:
  void cmdPaskiD_Click();
  void CmdPodgladDodatki_Click();
  void cmdDrukujDodatki_Click();
  void Command1_Click();

  WybraneDodatki Wybrane() const;
  static void DrukujNaglowekDodatkow(platform::PrintSurface& wydruk);

  // The list, payer and list date the window was opened for: the preview is of
  // that list's month, and the printouts read and write that list's files.
  ListaOkna lista_;
};

inline platform::FormInstance<FrmDrukujDodatki> frmDrukujDodatki;

// The additional-payments print window of the list, list date and payer of
// `dla`, as the opening window hands them on, loaded and shown. One loaded for
// another list or list date is closed first.
void PokazDrukowanieDodatkow(const PracownikOkna& dla);

}  // namespace trelvin
