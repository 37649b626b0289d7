// The print preview window frmPodgladWydruku ("Podglad Wydruku"): the asked month's
// payroll list of the list it was opened for as fixed-pitch lines in two list
// boxes, the title and column headings above the body, from which the user also
// prints the list and makes the banknote breakdown.
#pragma once

#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/list_box.h"

namespace trelvin {

class FrmPodgladWydruku : public platform::Form {
 public:
  FrmPodgladWydruku();

  platform::ListBox LstNagloweklisty{*this, "LstNagloweklisty"};
  platform::ListBox lstPodlgladListy{*this, "lstPodlgladListy"};
  platform::CommandButton CmdSpecyfikacja{*this, "CmdSpecyfikacja"};
  platform::CommandButton cmdPrzegladaj{*this, "cmdPrzegladaj"};
  platform::CommandButton cmdDrukListy{*this, "cmdDrukListy"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

  // The payer, list and list date the preview was opened for.
  const ListaOkna& Lista() const { return lista_; }
  // Takes the list the preview works on and asks for the month it shows.
  void Otworz(const ListaOkna& lista);

 private:
  void CmdSpecyfikacja_Click();
  void cmdPrzegladaj_Click();
  void cmdDrukListy_Click();
  void cmdKoniec_Click();

  void DodajTytulListy();
  void DodajNaglowkiKolumn(const std::vector<std::string>& naglowki);

  ListaOkna lista_;
  // The month (rrmm) asked for at opening, which the preview shows and whose
  // banknotes it breaks down.
  std::string okres_;
};

inline platform::FormInstance<FrmPodgladWydruku> frmPodgladWydruku;

// The print preview of the list and list date `lista`, asked for its month and
// shown. One open for another list or list date is closed first; one open for
// this list is shown as it is.
void PokazPodgladWydruku(const ListaOkna& lista);

}  // namespace trelvin
