// The list registry window frmInstalacja ("Instalacja list płac"): the current
// payer's payroll lists, one line each, and the entry boxes in which a list is
// added, taken for update and saved, or deleted. Every save and deletion
// rewrites instal.dat and opens the window afresh. What is typed into the
// entry boxes is typing until "Zapisz zmiany" stores it (OknoZeZmianami).
#pragma once

#include "common/okno_ze_zmianami.h"
#include "platform/command_button.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/text_box.h"

namespace trelvin {

struct RekordListy;

class FrmInstalacja : public OknoZeZmianami {
 public:
  FrmInstalacja();

  platform::Label lbNaglowek{*this, "lbNaglowek"};
  platform::ListBox lstListaI{*this, "lstListaI"};
  platform::Label lbNazwa{*this, "lbNazwa"};
  platform::Label lbSkrot{*this, "lbSkrot"};
  platform::TextBox txtNazwaListy1{*this, "txtNazwaListy1"};
  platform::TextBox txtSkrotlisty1{*this, "txtSkrotlisty1"};
  platform::TextBox txtGrupa1{*this, "txtGrupa1"};
  platform::TextBox txtZestaw{*this, "txtZestaw"};
  platform::Label lbGrupa{*this, "lbGrupa"};
  platform::Label lbZestaw{*this, "lbZestaw"};
  platform::ControlArray<platform::Label> lbGrupy{*this, "lbGrupy", {0, 1, 2, 3, 4, 5, 6}};
  platform::Label lbUwaga{*this, "lbUwaga"};
  platform::Label lbZestawy{*this, "lbZestawy"};
  platform::CommandButton cmdDodajliste{*this, "cmdDodajliste"};
  platform::CommandButton cmdaktual{*this, "cmdaktual"};
  platform::CommandButton cmdUsun{*this, "cmdUsun"};
  platform::CommandButton cmdZapisz{*this, "cmdZapisz"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 protected:
  void Form_Load() override;
  // The entry boxes stored, as "Zapisz zmiany" stores them, without opening
  // the window afresh.
  void ZapiszZmianyOkna() override;

 private:
  void UstawKontrolki();
  void UlozOkno();
  void lstListaI_Click();
  void txtNazwaListy1_Change();
  void txtZestaw_Change();
  void cmdDodajliste_Click();
  void cmdaktual_Click();
  void cmdZapisz_Click();
  void cmdUsun_Click();
  void cmdKoniec_Click();

  // The registry rewritten with the entry boxes; whether it was written.
  bool ZapiszWpis();
  void ZalozRejestr();
  void WezDoAktualizacji();
  void PokazWpis(const RekordListy& rekord);
  void WlaczWpis(bool wlaczony);
  bool SkrotDozwolony();
  void OtworzPonownie();
};

inline platform::FormInstance<FrmInstalacja> frmInstalacja;

}  // namespace trelvin
