// Page III of the personnel data, frmKadryIII: courses, safety trainings, medical
// examinations, military service and foreign languages of the employee of page
// II that opened it. It never makes a record.
#pragma once

#include <vector>

#include "common/okno_pracownika.h"
#include "employees/strony_kadr.h"
#include "platform/command_button.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/text_box.h"

namespace trelvin {

// Shows one employee's record in text boxes and writes the boxes back to the personnel file. The
// constructor sets the captions, lays out the rows, starts the tracking of changes and connects
// the buttons. Form_Load and the save both go through the pairs from Pola(), so the same list
// moves text in each direction. The employee comes from Pracownik(), which also decides whom page
// IV opens for.
class FrmKadryIII : public OknoPracownika {
 public:
  FrmKadryIII();

  // The headings and captions, in the order of the rows.
  platform::ControlArray<platform::Label> lbOpis{
      *this, "lbOpis", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
  platform::TextBox TxtKursySzkolenia1{*this, "TxtKursySzkolenia1"};
  platform::TextBox TxtKursySzkolenia2{*this, "TxtKursySzkolenia2"};
  platform::TextBox TxtKursySzkolenia3{*this, "TxtKursySzkolenia3"};
  platform::TextBox TxtKursySzkolenia4{*this, "TxtKursySzkolenia4"};
  platform::TextBox TxtKursySzkolenia5{*this, "TxtKursySzkolenia5"};
  // Only the first training row has captions; the second and third rows rely on standing below it.
  platform::TextBox TxtBHP1{*this, "TxtBHP1"};
  platform::TextBox TxtBHP1Termin{*this, "TxtBHP1Termin"};
  platform::TextBox TxtBHP2{*this, "TxtBHP2"};
  platform::TextBox TxtBHP2Termin{*this, "TxtBHP2Termin"};
  platform::TextBox TxtBHP3{*this, "TxtBHP3"};
  platform::TextBox TxtBHP3Termin{*this, "TxtBHP3Termin"};
  platform::TextBox TxtBadaniaLekarskie1{*this, "TxtBadaniaLekarskie1"};
  platform::TextBox TxtBadaniaLekarskie1Termin{*this, "TxtBadaniaLekarskie1Termin"};
  platform::TextBox TxtBadaniaLekarskie2{*this, "TxtBadaniaLekarskie2"};
  platform::TextBox TxtBadaniaLekarskie2Termin{*this, "TxtBadaniaLekarskie2Termin"};
  platform::TextBox txtSluzbaWojskowa{*this, "txtSluzbaWojskowa"};
  platform::TextBox txtDataWojska{*this, "txtDataWojska"};
  platform::TextBox txtJezykObcyI{*this, "txtJezykObcyI"};
  platform::TextBox txtJezykObcyII{*this, "txtJezykObcyII"};
  platform::TextBox txtJezykObcyIII{*this, "txtJezykObcyIII"};
  platform::CommandButton Command1{*this, "Command1"};
  platform::CommandButton cmdZapiszZmiany3{*this, "cmdZapiszZmiany3"};
  platform::CommandButton Command3{*this, "Command3"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 protected:
  // Sets the caption before reading, so a page whose reading fails still names its employee.
  void Form_Load() override;
  // Runs the same handler as the save button, so both ways of saving follow the same rules.
  void ZapiszZmianyOkna() override;

 private:
  // Takes one caption for each index of lbOpis, so a label added there needs its text added too.
  void UstawKontrolki();
  void UlozOkno();
  // Besides the boxes it empties Pole67, Pole68 and Pole74, and it reports the changes as saved
  // only when ZapiszStrone succeeded.
  void cmdZapiszZmiany3_Click();
  void Command3_Click();
  void Command1_Click();
  void cmdKoniec_Click();
  // A box missing from this list would be neither shown nor saved.
  std::vector<PoleStrony> Pola();
};

inline platform::FormInstance<FrmKadryIII> frmKadryIII;

}  // namespace trelvin
