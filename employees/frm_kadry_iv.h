// Page IV of the personnel data, frmKadryIV: marital status, the spouse and up to
// seven children of the employee of page III that opened it. It never makes a
// record.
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

class FrmKadryIV : public OknoPracownika {
 public:
  FrmKadryIV();

  // The headings and captions, in the order of the rows.
  platform::ControlArray<platform::Label> lbOpis{*this, "lbOpis", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
  platform::TextBox txtStanCywilny{*this, "txtStanCywilny"};
  platform::TextBox txtNazwiskoMalzonka{*this, "txtNazwiskoMalzonka"};
  platform::TextBox txtNazwiskoPanienskieZony{*this, "txtNazwiskoPanienskieZony"};
  platform::TextBox txtImieMalzonka{*this, "txtImieMalzonka"};
  platform::TextBox txtDataUrodzeniaMalzonka{*this, "txtDataUrodzeniaMalzonka"};
  platform::TextBox txtAdresMazonka{*this, "txtAdresMazonka"};
  platform::TextBox txtPracaMalzonka{*this, "txtPracaMalzonka"};
  // The children, top row first, each with the birth date beside it.
  platform::ControlArray<platform::TextBox> txtDzieci{*this, "txtDzieci", {0, 1, 2, 3, 4, 5, 6}};
  platform::ControlArray<platform::TextBox> txtDzieciData{
      *this, "txtDzieciData", {0, 1, 2, 3, 4, 5, 6}};
  platform::CommandButton Command1{*this, "Command1"};
  platform::CommandButton Command2{*this, "Command2"};
  platform::CommandButton Command3{*this, "Command3"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  void UstawKontrolki();
  void UlozOkno();
  void Command2_Click();
  void Command1_Click();
  void Command3_Click();
  void cmdKoniec_Click();
  std::vector<PoleStrony> Pola();
};

inline platform::FormInstance<FrmKadryIV> frmKadryIV;

}  // namespace trelvin
