// The hours list window frmPodgladGodzin: the month's hours list on screen in
// the layout of its printout, and the buttons that print the list with its sums
// file, print the pay slips and close the window.
#pragma once

#include "additional_lists/skladki_zakladu_listy.h"
#include "common/lista_okna.h"
#include "common/pracownik_okna.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/list_box.h"
#include "platform/print_surface.h"
#include "summaries/lista_godzin.h"

namespace trelvin {

class FrmPodgladGodzin : public platform::Form {
 public:
  FrmPodgladGodzin();
  const ListaOkna& Lista() const { return lista_; }

  platform::ListBox lstNaglowekG{*this, "lstNaglowekG"};
  platform::ListBox lstListaG{*this, "lstListaG"};
  platform::CommandButton cmdDrukujPaskiG{*this, "cmdDrukujPaskiG"};
  platform::CommandButton cmdDrukujListeG{*this, "cmdDrukujListeG"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 protected:
  void Form_Load() override;

 private:
  void lstNaglowekG_GotFocus();
  void lstListaG_GotFocus();
  void cmdDrukujPaskiG_Click();
  void cmdDrukujListeG_Click();
  void cmdKoniec_Click();

  // The period's list's own heading; the plain one when the list cannot be read.
  NaglowekGodzin NaglowekPodgladu() const;
  static void DrukujNaglowekGodzin(platform::PrintSurface& wydruk, const NaglowekGodzin& naglowek);

  // The list, payer and list date the window was opened for: the preview is of
  // that list's month, and the printouts read and write that list's files.
  ListaOkna lista_;
};

inline platform::FormInstance<FrmPodgladGodzin> frmPodgladGodzin;

// The hours list window of the list, list date and payer of `dla`, as the
// opening window hands them on, loaded: it shows itself. One loaded for
// another list or list date is closed first.
void PokazPodgladGodzin(const PracownikOkna& dla);

}  // namespace trelvin
