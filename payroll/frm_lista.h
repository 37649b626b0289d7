// The payroll list window frmlista: the working place of the chosen list in the
// list month. It shows every employee of the list in fixed columns and starts the
// monthly operations: the employee card, the ordering, the month-start zeroing,
// the deletion of an employee, the calibration and the card file.
//
// The class is written in two files: frm_lista.cpp (the window, its loading and
// the buttons that start other windows and runs) and frm_lista_usun.cpp (the
// deletion of an employee). What the user types into the additional lists'
// pages is typing until the page's "Wylicz" stores it (OknoZeZmianami): every
// closing of the window, another employee or another tab asks about it first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/okno_ze_zmianami.h"
#include "common/pracownik_okna.h"
#include "payroll/zakladki_list_dodatkowych.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/progress_bar.h"
#include "platform/tab_strip.h"

namespace trelvin {

class Frmlista : public OknoZeZmianami {
 public:
  Frmlista();

  platform::Label lbOpisDaty{*this, "lbOpisDaty"};
  platform::Label lbDatalistyk{*this, "lbDatalistyk"};
  platform::Label Lblista{*this, "Lblista"};
  platform::ListBox lstlista{*this, "lstlista"};
  platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
  platform::Label Label8{*this, "Label8"};
  platform::Label Label91{*this, "Label91"};

  platform::CommandButton cmdDodajOsobe{*this, "cmdDodajOsobe"};
  platform::CommandButton cmdWybrane{*this, "cmdWybrane"};
  platform::CommandButton cmdSortujZbior{*this, "cmdSortujZbior"};
  platform::CommandButton CmdZerowanie{*this, "CmdZerowanie"};
  platform::CommandButton cmdUsun{*this, "cmdUsun"};
  platform::CommandButton CmdSol1{*this, "CmdSol1"};
  platform::CommandButton cmdKartoteka{*this, "cmdKartoteka"};
  platform::CommandButton cmdDrukListy{*this, "cmdDrukListy"};
  platform::CommandButton CmdPaski{*this, "CmdPaski"};
  platform::CommandButton CmdDruZasilkow{*this, "CmdDruZasilkow"};
  platform::CommandButton cmdPodglad{*this, "cmdPodglad"};
  platform::CommandButton koniecH{*this, "koniecH"};

  // The pages of the additional lists; each page's frame holds its inputs.
  platform::TabStrip TabStrip1{*this, "TabStrip1"};
  platform::Frame Frame1{*this, "Frame1"};
  platform::Label Label3{*this, "Label3"};
  platform::CommandButton cmdPodgladGodzin{*this, "cmdPodgladGodzin"};
  platform::Frame Frame2{*this, "Frame2"};
  platform::Frame Frame3{*this, "Frame3"};
  platform::Frame Frame4{*this, "Frame4"};
  platform::Frame Frame5{*this, "Frame5"};

  // The pages' own controls and handlers (additional_lists/).
  ZakladkiListDodatkowych& Zakladki() { return *zakladki_; }
  // The employee whose line was clicked last, or whom the window was opened
  // for, on the list and at the list date the window was opened at; the pages
  // compute, save and delete for him in that list's files of that month.
  const PracownikOkna& Wybrana() const { return wybrana_; }
  // A page's "Wylicz" stored its line: the typing on the pages is saved.
  void StronaZapisana() { ZmianyZapisane(); }

 protected:
  void Form_Load() override;
  // The shown page's "Wylicz".
  void ZapiszZmianyOkna() override;

 private:
  void lstlista_Click();
  void TabStrip1_Click();
  void cmdDodajOsobe_Click();
  void cmdWybrane_Click();
  void cmdSortujZbior_Click();
  void CmdZerowanie_Click();
  void cmdUsun_Click();
  void CmdSol1_Click();
  void cmdKartoteka_Click();
  void cmdDrukListy_Click();
  void cmdPodgladGodzin_Click();
  void CmdPaski_Click();
  void CmdDruZasilkow_Click();
  void cmdPodglad_Click();
  void koniecH_Click();

  void UstawPrzyciski();
  void UstawZakladki();
  void WczytajRejestrList();
  int WczytajOsoby();
  void WczytajOsobyOdNowa();
  void ZglosBladWczytania(int numerBledu, int krok);

  std::unique_ptr<ZakladkiListDodatkowych> zakladki_;
  std::vector<std::string> klucze_;  // each line's whole key, in line order
  PracownikOkna wybrana_;            // the employee, list and date this window works for
};

inline platform::FormInstance<Frmlista> frmlista;

}  // namespace trelvin
