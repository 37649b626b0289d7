// Page 2 of the E 101 certificate, frmE101_2: who pays the posted employee, the
// legislation that still applies and the competent institution, all typed by the
// user; its drawing, picture file and printout. Opened from page 1 for page 1's
// employee, whose surname names its picture file. What is typed is typing until
// "Drukuj" saves the page's picture (OknoZeZmianami).
#pragma once

#include <string>

#include "common/okno_ze_zmianami.h"
#include "platform/check_box.h"
#include "platform/command_button.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"
#include "social_insurance/rysowanie_e101.h"

namespace trelvin {

class FrmE101_2 : public OknoZeZmianami {
 public:
  FrmE101_2();

  platform::PictureBox Picture1{*this, "Picture1"};
  platform::PictureBox Picture2{*this, "Picture2"};
  platform::VScrollBar VScroll1{*this, "VScroll1"};
  platform::Frame Frame6{*this, "Frame6"};
  platform::Frame Frame7{*this, "Frame7"};

  // Points 4 and 5 and the title of 6.
  platform::ControlArray<platform::Label> lblPunkty{
      *this, "lblPunkty", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                           12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}};
  platform::TextBox Text26{*this, "Text26"};
  platform::CheckBox Check41{*this, "Check41"};
  platform::CheckBox Check42{*this, "Check42"};
  platform::CheckBox Check43{*this, "Check43"};
  platform::TextBox txtNazwa43{*this, "txtNazwa43"};
  platform::TextBox txtUlica43{*this, "txtUlica43"};
  platform::TextBox txtNr43{*this, "txtNr43"};
  platform::TextBox txtSkrPocztowa43{*this, "txtSkrPocztowa43"};
  platform::TextBox txtMiejscowosc43{*this, "txtMiejscowosc43"};
  platform::TextBox txtKodPocztowy43{*this, "txtKodPocztowy43"};
  platform::TextBox txtPanstwo43{*this, "txtPanstwo43"};
  platform::TextBox Text1{*this, "Text1"};
  platform::CheckBox Check132d{*this, "Check132d"};
  platform::CheckBox Check141a{*this, "Check141a"};
  platform::CheckBox Check142a{*this, "Check142a"};
  platform::CheckBox Check142b{*this, "Check142b"};
  platform::CheckBox Check14a1a{*this, "Check14a1a"};
  platform::CheckBox Check14a2{*this, "Check14a2"};
  platform::CheckBox Check14a4{*this, "Check14a4"};
  platform::CheckBox Check14b1{*this, "Check14b1"};
  platform::CheckBox Check14b2{*this, "Check14b2"};
  platform::CheckBox Check14b4{*this, "Check14b4"};
  platform::CheckBox Check14ca{*this, "Check14ca"};
  platform::CheckBox Check14e{*this, "Check14e"};
  platform::CheckBox Check5117{*this, "Check5117"};
  platform::CheckBox Check52{*this, "Check52"};
  platform::TextBox txtOd52{*this, "txtOd52"};
  platform::TextBox txtDo52{*this, "txtDo52"};
  platform::CheckBox Check53{*this, "Check53"};
  platform::TextBox txtZDNIA53{*this, "txtZDNIA53"};
  platform::TextBox txtZnakPisma53{*this, "txtZnakPisma53"};
  platform::TextBox Text3{*this, "Text3"};

  // Point 6, the competent institution.
  platform::ControlArray<platform::Label> lblInstytucja{
      *this, "lblInstytucja", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
  platform::TextBox txtNazwa6{*this, "txtNazwa6"};
  platform::TextBox txtKod7{*this, "txtKod7"};
  platform::TextBox txtTelefon6{*this, "txtTelefon6"};
  platform::TextBox txtFaks6{*this, "txtFaks6"};
  platform::TextBox txtmail6{*this, "txtmail6"};
  platform::TextBox txtUlica6{*this, "txtUlica6"};
  platform::TextBox txtNr6{*this, "txtNr6"};
  platform::TextBox txtSkrpocztowa6{*this, "txtSkrpocztowa6"};
  platform::TextBox txtMiejscowosc6{*this, "txtMiejscowosc6"};
  platform::TextBox txtKod6{*this, "txtKod6"};
  platform::TextBox txtPanstwo6{*this, "txtPanstwo6"};
  platform::TextBox txtData6{*this, "txtData6"};

  platform::CommandButton cmdDrukuj{*this, "cmdDrukuj"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

  // Shows the page for the employee page 1 keeps. A page still open for another
  // employee is closed first, after its question about typing, so that what
  // was typed for him never goes into the next one's file; kept open, it stays
  // his.
  void PokazDla(const std::string& klucz, const std::string& nazwisko);

 protected:
  void Form_Load() override;
  // "Drukuj": the page printed and saved as a bitmap.
  void ZapiszZmianyOkna() override;

 private:
  void UstawKontrolki();
  void UstawPolozenie();
  void UlozOkno();
  void VScroll1_Change();
  // Draws, saves and prints page 2 (frm_e101_2_drukuj.cpp).
  void cmdDrukuj_Click();
  StronaE101 TrescStrony() const;
  void cmdKoniec_Click();

  // The employee the page was opened for: his key and surname; and the list
  // date then in force, which point 6.4 takes when no date is typed.
  std::string klucz_;
  std::string nazwisko_;
  std::string dataListy_;
};

inline platform::FormInstance<FrmE101_2> frmE101_2;

}  // namespace trelvin
