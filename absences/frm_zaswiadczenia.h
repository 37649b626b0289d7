// The certificate window: an employee of any list of the payer, picked in the
// employee chooser, his earnings over a period of months from his list's card
// files and additional lists, and the certificate of employment and earnings
// printed from the period's totals with its copy.
#pragma once

#include <string>

#include "common/okno_pracownika.h"
#include "common/okno_ze_zmianami.h"
#include "platform/check_box.h"
#include "platform/command_button.h"
#include "platform/flex_grid.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/text_box.h"

namespace trelvin {

class FrmZaswiadczenia : public OknoZeZmianami {
 public:
  FrmZaswiadczenia();

  platform::Frame Frame1{*this, "Frame1"};
  platform::Label Label1{*this, "Label1"};
  platform::TextBox txtODData{*this, "txtODData"};
  platform::Label Label2{*this, "Label2"};
  platform::TextBox txtDoData{*this, "txtDoData"};
  platform::Label Label3{*this, "Label3"};
  platform::Label Label7{*this, "Label7"};
  platform::Frame Frame2{*this, "Frame2"};
  platform::CheckBox chkUrlopowe{*this, "chkUrlopowe"};
  platform::CheckBox chkjubileusze{*this, "chkjubileusze"};
  platform::CheckBox chkTrzynastka{*this, "chkTrzynastka"};
  platform::MSFlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
  platform::Label Label6{*this, "Label6"};
  platform::TextBox txtRazemBrutto{*this, "txtRazemBrutto"};
  platform::TextBox txtRazemSkladkiZUS{*this, "txtRazemSkladkiZUS"};
  platform::TextBox txtRazemNFZ{*this, "txtRazemNFZ"};
  platform::TextBox txtRazemZaliczka{*this, "txtRazemZaliczka"};
  platform::TextBox txtRazemNetto{*this, "txtRazemNetto"};
  platform::TextBox txtRazemKosztyU{*this, "txtRazemKosztyU"};
  platform::TextBox txtRazemUlga{*this, "txtRazemUlga"};
  platform::Label Label5{*this, "Label5"};
  platform::Label Label4{*this, "Label4"};
  platform::TextBox txtObciazeniaSadowe{*this, "txtObciazeniaSadowe"};
  platform::CommandButton cmdPobierzDane{*this, "cmdPobierzDane"};
  platform::CommandButton cmdUstalonyOkres{*this, "cmdUstalonyOkres"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

  // The employee the chooser opened the window for, on the list it found him
  // on, with the list date at the opening.
  const PracownikOkna& Pracownik() const { return pracownik_; }

 protected:
  void Form_Load() override;

 private:
  void cmdPobierzDane_Click();
  void cmdUstalonyOkres_Click();
  void WyczyscSumy();
  void PobierzDane();

  // Whose months of which list the fetch gathers and for whom the certificate
  // is printed.
  PracownikOkna pracownik_;
};

inline platform::FormInstance<FrmZaswiadczenia> frmZaswiadczenia;

// The certificate window of the employee chosen in the chooser, shown; one
// loaded for another employee or list is loaded anew.
void PokazZaswiadczenia();

}  // namespace trelvin
