// The benefits window frmZasilki: the nursing and family allowances with their
// numbers of persons, the supplements to the family allowance and the base of the
// child-raising allowance (items 53-58 of the pay record) of one employee, with
// their total. The employee card opens it for its employee, whom it keeps.
#pragma once

#include "common/okno_pracownika.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/text_box.h"

namespace trelvin {

struct RekordPlacy;

class FrmZasilki : public OknoPracownika {
 public:
  FrmZasilki();

  platform::Label lbPielegnacyjny{*this, "lbPielegnacyjny"};
  platform::TextBox txtIloscOsZP{*this, "txtIloscOsZP"};
  platform::TextBox txtPielegnacyjny{*this, "txtPielegnacyjny"};
  platform::Label lbRodzinny{*this, "lbRodzinny"};
  platform::TextBox txtIloscOsZR{*this, "txtIloscOsZR"};
  platform::TextBox txtRodzinny{*this, "txtRodzinny"};
  platform::Label lbZWychowawczy{*this, "lbZWychowawczy"};
  platform::TextBox txtZWychowawczy{*this, "txtZWychowawczy"};
  platform::Label lbZasilekZUS{*this, "lbZasilekZUS"};
  platform::TextBox txtZasilekZUS{*this, "txtZasilekZUS"};
  platform::Label lbRazemZasilki{*this, "lbRazemZasilki"};
  platform::Label lbKwotazasilkow{*this, "lbKwotazasilkow"};
  platform::CommandButton CmdZapiszZasilki{*this, "CmdZapiszZasilki"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  void UstawKontrolki();
  void UlozOkno();
  void CmdZapiszZasilki_Click();
  void cmdKoniec_Click();

  void PokazRekord(const RekordPlacy& rekord);
  bool LiczbyPoprawne() const;
  void ZapiszDoRekordu(RekordPlacy& rekord);
  void ZamienPrzecinkiPol();
};

inline platform::FormInstance<FrmZasilki> frmZasilki;

}  // namespace trelvin
