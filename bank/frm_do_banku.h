// The transfer list window frmDoBanku ("Do Banku"): the list type, bank and set
// of a build, the grid in which a transfer list is viewed, corrected, searched,
// sorted and saved, and the buttons of its printout and bank files. Changes of
// the grid not saved are asked about before another list is loaded into it
// and before the window closes (OknoZeZmianami).
#pragma once

#include <string>

#include "common/miesiac_okna.h"
#include "common/okno_ze_zmianami.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/flex_grid.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/text_box.h"

namespace trelvin {

class FrmDoBanku : public OknoZeZmianami {
 public:
  FrmDoBanku();

  platform::Label Label1{*this, "Label1"};
  platform::ComboBox CmbWybierzListe{*this, "CmbWybierzListe"};
  platform::Label Label2{*this, "Label2"};
  platform::TextBox txtNrUnikatowy{*this, "txtNrUnikatowy"};
  platform::Label Label3{*this, "Label3"};
  platform::Label Label5{*this, "Label5"};
  platform::Label Label4{*this, "Label4"};
  platform::TextBox txtZestawZ{*this, "txtZestawZ"};
  platform::Label LbNrDodatku{*this, "LbNrDodatku"};
  platform::TextBox txtNrDodatku{*this, "txtNrDodatku"};
  platform::CommandButton CmdUtworzRor{*this, "CmdUtworzRor"};
  platform::CommandButton cmdPrzegladaj{*this, "cmdPrzegladaj"};
  platform::CommandButton CmdUsunRekord{*this, "CmdUsunRekord"};
  platform::TextBox Text1{*this, "Text1"};
  platform::CommandButton cmdFindTxt{*this, "cmdFindTxt"};
  platform::CommandButton cmdSort{*this, "cmdSort"};
  platform::CommandButton cmdZapiszPosortowany{*this, "cmdZapiszPosortowany"};
  platform::CommandButton cmdDrukujROR{*this, "cmdDrukujROR"};
  platform::CommandButton cmdDohomenet{*this, "cmdDohomenet"};
  platform::CommandButton CmdNaDyskietke{*this, "CmdNaDyskietke"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};
  platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
  platform::MSFlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
  platform::Label Label6{*this, "Label6"};
  platform::TextBox txtkwotaRazem{*this, "txtkwotaRazem"};

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  void CmbWybierzListe_Click();
  void txtZestawZ_Change();
  void txtNrUnikatowy_Change();
  void CmdUtworzRor_Click();
  void cmdPrzegladaj_Click();
  void cmdDrukujROR_Click();
  void cmdDohomenet_Click();
  void CmdNaDyskietke_Click();
  void cmdKoniec_Click();

  // The grid (frm_do_banku_siatka.cpp).
  void MSFlexGrid1_Click();
  void CmdUsunRekord_Click();
  void cmdFindTxt_Click();
  void cmdSort_Click();
  void cmdZapiszPosortowany_Click();
  // The grid from the transfer list of the list date and set, and its total.
  void WczytajSiatke();
  // Whether the grid was written into `sciezka`; a failure is said.
  bool ZapiszSiatke(const std::string& sciezka);
  // The total of the amounts the grid shows, with two decimals.
  void PokazRazem();

  // False, after telling the user, when another payer has been chosen since
  // the window loaded.
  bool PlatnikOkna() const;
  // Whether the transfer file of the window's month may be printed or sent:
  // nothing it was built from changed since, or the user says Tak.
  bool PrzelewyAktualne() const;

  // The payer and list date the window was opened at: every build, load,
  // printout and bank file is of that date's transfer list.
  MiesiacOkna miesiac_;
  // The grid row of the last click anywhere in the grid; 0 until the first.
  int WybranyWierszROR = 0;
  // The file the grid was loaded from or built into, which a save replaces;
  // empty while the grid holds no transfer list.
  std::string plikSiatki_;
};

inline platform::FormInstance<FrmDoBanku> frmDoBanku;

}  // namespace trelvin
