// The holiday window: the chosen employee's year of the holiday sheet, edited
// day by day, the list month's daily rate from the wage calculation, the
// transfer of the holidays into the working-time file, the save and the
// printout. The window works for the employee, list and list date it was
// loaded for.
#pragma once

#include <string>

#include "common/okno_pracownika.h"
#include "platform/command_button.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "records/rekord_urlopow.h"

namespace trelvin {

class FrmUrlopy : public OknoPracownika {
 public:
  FrmUrlopy();

  platform::Label Label23{*this, "Label23"};
  platform::MSFlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
  platform::Label Label1{*this, "Label1"};
  platform::TextBox txtPrzenies{*this, "txtPrzenies"};
  platform::Label Label2{*this, "Label2"};
  platform::TextBox txtUrlopNalezny{*this, "txtUrlopNalezny"};
  platform::Label Label3{*this, "Label3"};
  platform::TextBox txtUrlopRazem{*this, "txtUrlopRazem"};
  platform::Label Label4{*this, "Label4"};
  platform::Label LbZgodzin{*this, "LbZgodzin"};
  platform::Label Label5{*this, "Label5"};
  platform::Label LbDowykorzystania{*this, "LbDowykorzystania"};
  platform::Label Label20{*this, "Label20"};
  platform::TextBox txtPodstawaBrutto{*this, "txtPodstawaBrutto"};
  platform::Label Label21{*this, "Label21"};
  platform::TextBox txtUrlopowaStawka{*this, "txtUrlopowaStawka"};
  platform::Label Label22{*this, "Label22"};
  platform::Frame Frame1{*this, "Frame1"};
  platform::OptionButton Option1{*this, "Option1"};
  platform::OptionButton Option2{*this, "Option2"};
  platform::CommandButton CmdWyliczkwoteUrlopu{*this, "CmdWyliczkwoteUrlopu"};
  platform::CommandButton CmdWstaw{*this, "CmdWstaw"};
  platform::CommandButton cmdWprowadzUrlopyDoCzasu{*this, "cmdWprowadzUrlopyDoCzasu"};
  platform::CommandButton cmdDrukujWykaz{*this, "cmdDrukujWykaz"};
  platform::CommandButton cmdZmiany{*this, "cmdZmiany"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  // Loading and the save (frm_urlopy.cpp).
  void Wczytaj();
  void PokazRekord(const RekordUrlopow& rekord);
  void PokazSumeMiesiaca(int miesiac, int dni, double godziny);
  void PokazSumyRoku(int dni, double kwota, double godziny);
  double NalezneDni();
  void cmdZmiany_Click();
  void cmdKoniec_Click();

  // Editing, the rate and the transfer (frm_urlopy_edycja.cpp).
  void MSFlexGrid1_Click();
  void PrzeliczSiatke();
  void CmdWyliczkwoteUrlopu_Click();
  void CmdWstaw_Click();
  void cmdWprowadzUrlopyDoCzasu_Click();

  // The printout (frm_urlopy_drukuj.cpp).
  void cmdDrukujWykaz_Click();

  // The month and year of the list date the window was loaded at.
  int MiesiacListy() const;
  int RokListy() const;
  // The window's sheet: its list's, of its year.
  std::string PlikUrlopow() const;
};

inline platform::FormInstance<FrmUrlopy> frmUrlopy;

// The holiday window of `dla` (by default the chosen employee on the current
// list), shown; one loaded for another employee or list is closed first, its
// typed changes offered for saving.
void PokazUrlopy(const PracownikOkna& dla = WybranyPracownik());

}  // namespace trelvin
