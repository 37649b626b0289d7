// The deductions window frmPotracenia: the loans, savings-fund deposits and
// instalments, union dues, insurance and other deductions of one employee
// (items 37-50 of the pay record), with the union amounts and the total shown
// beside them. The employee card opens it for its employee, whom it keeps.
#pragma once

#include <string>
#include <vector>

#include "common/okno_pracownika.h"
#include "common/teksty_wczytane.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/text_box.h"

namespace trelvin {

struct RekordPlacy;

class FrmPotracenia : public OknoPracownika {
 public:
  FrmPotracenia();

  platform::Frame fraPozyczkaZFM{*this, "fraPozyczkaZFM"};
  platform::Label lbOpisZFMPozyczka{*this, "lbOpisZFMPozyczka"};
  platform::TextBox txtZFMPozyczka{*this, "txtZFMPozyczka"};
  platform::Label lbOpisZFMRata{*this, "lbOpisZFMRata"};
  platform::TextBox txtZFMRata{*this, "txtZFMRata"};

  platform::Frame fraZwiazki{*this, "fraZwiazki"};
  platform::Label lbOpisZwiazek{*this, "lbOpisZwiazek"};
  platform::TextBox txtZwiazek{*this, "txtZwiazek"};
  platform::Label lbZwiazki{*this, "lbZwiazki"};
  platform::Label lbOpisSolidarnosc{*this, "lbOpisSolidarnosc"};
  platform::TextBox txtSolidarnosc{*this, "txtSolidarnosc"};
  platform::Label lbSolid{*this, "lbSolid"};

  platform::Frame fraKZP{*this, "fraKZP"};
  platform::Label lbOpisPodstawaDoKZP{*this, "lbOpisPodstawaDoKZP"};
  platform::Label lbPodstawaDoKZP{*this, "lbPodstawaDoKZP"};
  platform::Label lbOpisKZPWklady{*this, "lbOpisKZPWklady"};
  platform::TextBox txtKZPWklady{*this, "txtKZPWklady"};
  platform::Label lbOpisKZPSkladka{*this, "lbOpisKZPSkladka"};
  platform::TextBox txtKZPSkladka{*this, "txtKZPSkladka"};
  platform::Label lbOpisKZPpozyczka{*this, "lbOpisKZPpozyczka"};
  platform::TextBox txtKZPpozyczka{*this, "txtKZPpozyczka"};
  platform::Label lbOpisKZPRata{*this, "lbOpisKZPRata"};
  platform::TextBox txtKZPRata{*this, "txtKZPRata"};

  platform::Label lbOpisPotracenie1{*this, "lbOpisPotracenie1"};
  platform::TextBox txtPotracenie1{*this, "txtPotracenie1"};
  platform::Label lbOpisPotracenie2{*this, "lbOpisPotracenie2"};
  platform::TextBox txtPotracenie2{*this, "txtPotracenie2"};
  platform::Label lbOpisPOTRInne{*this, "lbOpisPOTRInne"};
  platform::TextBox txtPOTRInne{*this, "txtPOTRInne"};
  platform::Label lbOpisPZU{*this, "lbOpisPZU"};
  platform::TextBox txtPZU{*this, "txtPZU"};
  platform::Label lbOpisPotraceniaPoZasilkach{*this, "lbOpisPotraceniaPoZasilkach"};
  platform::TextBox txtPotraceniaPoZasilkach{*this, "txtPotraceniaPoZasilkach"};

  platform::Label lbOpisRazemPotracenia{*this, "lbOpisRazemPotracenia"};
  platform::Label lbRazemPotracenia{*this, "lbRazemPotracenia"};
  platform::CommandButton cmdZapisz{*this, "cmdZapisz"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};
  platform::Image imgZebry{*this, "imgZebry"};

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  void UstawKontrolki();
  void UlozOkno();
  void cmdZapisz_Click();
  void cmdKoniec_Click();

  void WczytajPodstaweDoKZP();

  void PokazRekord(const RekordPlacy& rekord);
  bool LiczbyPoprawne() const;
  void ZapiszDoRekordu(RekordPlacy& rekord);
  std::vector<platform::TextBox*> PolaZKropka();
  std::vector<const platform::TextBox*> PolaKwot() const;
  void PoliczSkladkiIRazem(double zwiazek, double solidarnosc, const RekordPlacy& rekord);

  // The boxes' texts as the load or the last save showed them: a box left as
  // loaded keeps its stored amount (of older files, 12.3456) and a save does
  // not check it.
  TekstyWczytane wczytane_;
  // The KZP base ("brutto", "zasadnicza", ...) of the employee's list year.
  std::string podstawaDoKZP_;
};

inline platform::FormInstance<FrmPotracenia> frmPotracenia;

}  // namespace trelvin
