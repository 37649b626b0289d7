// The transfer window frmDoZUS ("Przygotowanie i transmisja do ZUS"): the letters
// of the lists whose month is joined for the social-insurance program, stored in
// the payer's list registry, the build and merge of the month's contribution
// set, and the opening of its grid. Letters typed are typing until "Zachowaj"
// stores them (OknoZeZmianami).
#pragma once

#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "common/miesiac_okna.h"
#include "common/okno_ze_zmianami.h"
#include "platform/check_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/text_box.h"
#include "records/rekord_listy.h"
#include "records/stawki_roku.h"

namespace trelvin {

class FrmDoZUS : public OknoZeZmianami {
 public:
  FrmDoZUS();

  platform::Label Label1{*this, "Label1"};
  platform::TextBox txtZestawZUS{*this, "txtZestawZUS"};
  platform::CommandButton cmdZachowaj{*this, "cmdZachowaj"};
  platform::CheckBox chkDolaczTrzynastke{*this, "chkDolaczTrzynastke"};
  platform::Label Label11{*this, "Label11"};
  platform::TextBox txtTerminPlatnosci{*this, "txtTerminPlatnosci"};
  platform::CommandButton CmdPolacz{*this, "CmdPolacz"};
  platform::CommandButton CmdPodgladRCP{*this, "CmdPodgladRCP"};
  platform::CommandButton CmdWykonajRCA{*this, "CmdWykonajRCA"};
  platform::CommandButton cmdZgloszeniaZUA{*this, "cmdZgloszeniaZUA"};
  platform::CommandButton Command2{*this, "Command2"};
  platform::Label Label2{*this, "Label2"};
  platform::Label Label7{*this, "Label7"};
  platform::Label Label8{*this, "Label8"};
  platform::Label Label9{*this, "Label9"};
  platform::Label Label3{*this, "Label3"};
  platform::Label Label4{*this, "Label4"};
  platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};

 protected:
  void Form_Load() override;
  // "Zachowaj".
  void ZapiszZmianyOkna() override;

 private:
  void cmdZachowaj_Click();
  void CmdPolacz_Click();
  void CmdPodgladRCP_Click();
  void Command2_Click();

  // frm_do_zus_polacz.cpp: the build and its end.
  void ZakonczBudowe();

  // frm_do_zus_dra.cpp: the choice of the settlement file's writer, the
  // declaration alone of a single self-insured owner, the registration window.
  // Each writer is handed the surname the choice read last, which a failure
  // names until the writer reads a record of its own, and the rates of the
  // month's year, read once before the choice.
  void CmdWykonajRCA_Click();
  void WykonajDRA(std::string nazwisko, const StawkiRoku& stawki);
  void cmdZgloszeniaZUA_Click();
  // frm_do_zus_zestaw.cpp: the full settlement set.
  void WykonajPelnyZestaw(std::string nazwisko, const StawkiRoku& stawki);
  // Both writers: the payment term's character and the typed set symbol taken,
  // false (with the message) when the symbol may not name a file.
  bool PobierzTerminIZestaw(std::string& termin);

  bool BudowacBezTrzynastek(const std::vector<RekordListy>& listy, const std::string& okres,
                            const std::string& tytul);
  bool BudowacBezKart(const std::vector<std::string>& skroty, const std::string& tytul);

  // The payer, list and list date the window was opened at: the build, its
  // merge and the settlement files are of that date's month, with that year's
  // rates, and the windows it opens work on that list.
  ListaOkna lista_;
};

// Its one instance, named as the window.
inline platform::FormInstance<FrmDoZUS> frmDoZUS;

}  // namespace trelvin
