// Page II of the personnel data, frmKadryII: sex, maiden names, education, title,
// occupation and position, the employment history and the citizenship of the
// employee of the card that opened it. Opening the page makes the list's
// personnel file, or the employee's record in it, when they are missing.
#pragma once

#include <string>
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

class FrmKadryII : public OknoPracownika {
 public:
  FrmKadryII();

  // The captions above the boxes, in the order of the rows.
  platform::ControlArray<platform::Label> lbOpis{
      *this, "lbOpis", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}};
  platform::TextBox txtPlec{*this, "txtPlec"};
  platform::TextBox TxtNazwiskoRodowe{*this, "TxtNazwiskoRodowe"};
  platform::TextBox TxtNazwiskoRodoweMatki{*this, "TxtNazwiskoRodoweMatki"};
  platform::TextBox TxtWyksztalcenie1{*this, "TxtWyksztalcenie1"};
  platform::TextBox TxtUczelnia1{*this, "TxtUczelnia1"};
  platform::TextBox TxtRokUkonczenia1{*this, "TxtRokUkonczenia1"};
  platform::TextBox TxtWyksztalcenie2{*this, "TxtWyksztalcenie2"};
  platform::TextBox TxtUczelnia2{*this, "TxtUczelnia2"};
  platform::TextBox TxtRokUkonczenia2{*this, "TxtRokUkonczenia2"};
  platform::TextBox TxtTytulZawodowy{*this, "TxtTytulZawodowy"};
  platform::TextBox TxtZawodWykonywany{*this, "TxtZawodWykonywany"};
  platform::TextBox txtstanowisko{*this, "txtstanowisko"};
  platform::TextBox txtPraca1{*this, "txtPraca1"};
  platform::TextBox txtPracaOD1{*this, "txtPracaOD1"};
  platform::TextBox TxtPracaDo1{*this, "TxtPracaDo1"};
  platform::TextBox TxtPraca2{*this, "TxtPraca2"};
  platform::TextBox TxtPracaOd2{*this, "TxtPracaOd2"};
  platform::TextBox TxtPracaDo2{*this, "TxtPracaDo2"};
  platform::TextBox TxtPraca3{*this, "TxtPraca3"};
  platform::TextBox TxtPracaOd3{*this, "TxtPracaOd3"};
  platform::TextBox TxtPracaDo3{*this, "TxtPracaDo3"};
  platform::TextBox TxtPraca4{*this, "TxtPraca4"};
  platform::TextBox TxtPracaOd4{*this, "TxtPracaOd4"};
  platform::TextBox TxtPracaDo4{*this, "TxtPracaDo4"};
  platform::TextBox TxtPraca5{*this, "TxtPraca5"};
  platform::TextBox TxtPracaOd5{*this, "TxtPracaOd5"};
  platform::TextBox TxtPracaDo5{*this, "TxtPracaDo5"};
  platform::TextBox TxtPraca6{*this, "TxtPraca6"};
  platform::TextBox TxtPracaOd6{*this, "TxtPracaOd6"};
  platform::TextBox TxtPracaDo6{*this, "TxtPracaDo6"};
  platform::TextBox TxtPraca7{*this, "TxtPraca7"};
  platform::TextBox TxtPracaOd7{*this, "TxtPracaOd7"};
  platform::TextBox TxtPracaDo7{*this, "TxtPracaDo7"};
  platform::TextBox txtPraca8{*this, "txtPraca8"};
  platform::TextBox TxtPracaOd8{*this, "TxtPracaOd8"};
  platform::TextBox txtPracaDo8{*this, "txtPracaDo8"};
  platform::TextBox TxtPraca9{*this, "TxtPraca9"};
  platform::TextBox TxTPracaOd9{*this, "TxTPracaOd9"};
  platform::TextBox TxtPracaDo9{*this, "TxtPracaDo9"};
  platform::TextBox TxtPracaAktualna{*this, "TxtPracaAktualna"};
  platform::TextBox TxtPracaAktualnaOd{*this, "TxtPracaAktualnaOd"};
  platform::TextBox TxtPracaAktualnaDo{*this, "TxtPracaAktualnaDo"};
  platform::TextBox txtObywatelstwo{*this, "txtObywatelstwo"};
  platform::CommandButton Command3{*this, "Command3"};
  platform::CommandButton CmdZapiszII{*this, "CmdZapiszII"};
  platform::CommandButton Command2{*this, "Command2"};
  platform::CommandButton CmdKoniec{*this, "CmdKoniec"};

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  void UstawKontrolki();
  void UlozOkno();
  void CmdZapiszII_Click();
  void Command2_Click();
  void Command3_Click();
  void CmdKoniec_Click();
  bool ObywatelstwoZachowujeKlucz();
  // The boxes saved from and shown to the record as they are: all but the sex
  // and the citizenship.
  std::vector<PoleStrony> Pola();
};

inline platform::FormInstance<FrmKadryII> frmKadryII;

}  // namespace trelvin
