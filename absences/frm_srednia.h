// The average-base window: the sick-leave window's employee's pay over the
// twelve months before the month his sickness began from the card files and
// the additional lists, the months left out for sickness, the 13th salary pro
// rata, the contributions taken off, the base kept from an earlier sickness
// and the daily base handed to the sick-leave window.
#pragma once

#include <optional>
#include <string>

#include "common/okno_pracownika.h"
#include "common/okno_ze_zmianami.h"
#include "platform/command_button.h"
#include "platform/flex_grid.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/text_box.h"

namespace trelvin {

class FrmSrednia : public OknoZeZmianami {
 public:
  FrmSrednia();

  platform::MSFlexGrid MSFlexGrid7{*this, "MSFlexGrid7"};
  platform::Label Label7{*this, "Label7"};
  platform::TextBox txtRazemPlaca{*this, "txtRazemPlaca"};
  platform::TextBox txtRazemGodziny{*this, "txtRazemGodziny"};
  platform::TextBox txtRazemDodatki{*this, "txtRazemDodatki"};
  platform::TextBox txtInne{*this, "txtInne"};
  platform::TextBox txtPodstawaStawki{*this, "txtPodstawaStawki"};
  // The names of the sum boxes beside "Ogółem", after the grid's columns.
  platform::Label lbRazemGodziny{*this, "lbRazemGodziny"};
  platform::Label lbRazemDodatki{*this, "lbRazemDodatki"};
  platform::Label lbInne{*this, "lbInne"};
  platform::Label lbPodstawaStawki{*this, "lbPodstawaStawki"};
  platform::Label Label9{*this, "Label9"};
  platform::TextBox txtTrzynastka{*this, "txtTrzynastka"};
  platform::Label Label11{*this, "Label11"};
  platform::TextBox txtOgolem{*this, "txtOgolem"};
  platform::Label Label1{*this, "Label1"};
  platform::TextBox txtKwotaNetto{*this, "txtKwotaNetto"};
  platform::Label Label8{*this, "Label8"};
  platform::TextBox txtSredniadzienna{*this, "txtSredniadzienna"};
  platform::Label LbiloscMiesiecy{*this, "LbiloscMiesiecy"};
  // Which base the window took and why: of the month the incapacity began, or
  // kept from an earlier one.
  platform::Label lbPodstawaChoroby{*this, "lbPodstawaChoroby"};
  platform::Label Label10{*this, "Label10"};
  platform::Label LbDatatrzynastki{*this, "LbDatatrzynastki"};
  platform::Label Label12{*this, "Label12"};
  platform::Label lbKwotaTrzynastkiM{*this, "lbKwotaTrzynastkiM"};
  platform::Label Label13{*this, "Label13"};
  platform::CommandButton cmdWylicz{*this, "cmdWylicz"};
  platform::CommandButton cmdPobierzIloscdni{*this, "cmdPobierzIloscdni"};
  platform::CommandButton CmdWyliczSrednia{*this, "CmdWyliczSrednia"};
  platform::CommandButton CmdWstaw{*this, "CmdWstaw"};
  platform::CommandButton Command1{*this, "Command1"};

  // The employee the window works for, with his list and the list date whose
  // twelve months before it gathers.
  const PracownikOkna& Pracownik() const { return pracownik_; }

 protected:
  void Form_Load() override;
  // Typed totals or base are kept by handing the base to the sick-leave window.
  void ZapiszZmianyOkna() override;

 private:
  void cmdWylicz_Click();
  void CmdWyliczSrednia_Click();
  void CmdWstaw_Click();
  void cmdPobierzIloscdni_Click();
  // The boxes a computation reads, empty or typed whole as amounts; else the
  // message names the first that is not.
  bool KwotyPoprawne() const;
  bool SredniaPoprawna() const;
  // Hands the base box to the sick-leave window when it is a positive amount
  // typed whole; false when it is not, and nothing is handed.
  bool PrzekazWpisanaSrednia();

  // Shows the total, the net after contributions and the daily base over
  // `miesiace` months, and hands the base over.
  void PokazWynik(double ogolem, double miesiace);
  // Sets the sick-leave window's default base when it is loaded for this
  // window's employee.
  void PrzekazSrednia(const std::string& tekst);

  // The base kept from an earlier incapacity, which the window hands on instead
  // of the one it computes.
  std::optional<double> zachowanaPodstawa_;

  PracownikOkna pracownik_;
};

inline platform::FormInstance<FrmSrednia> frmSrednia;

}  // namespace trelvin
