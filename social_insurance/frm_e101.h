// Page 1 of the E 101 certificate, frmE101: the entry area with the insured
// person, the employer and the posting, filled at opening from the chosen
// employee's records and the payer; its drawing, printout and picture file; and
// the way to page 2. Opened from the personnel documents window; it keeps the
// employee it was opened for, whom a later choice elsewhere does not change.
// What is typed is typing until "Drukuj" saves the page's picture
// (OknoZeZmianami).
#pragma once

#include <optional>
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
#include "records/rekord_kadr.h"
#include "records/rekord_osoby.h"
#include "social_insurance/rysowanie_e101.h"

namespace trelvin {

class FrmE101 : public OknoZeZmianami {
 public:
  FrmE101();
  // The key of the employee the window was opened for.
  const std::string& Klucz() const { return klucz_; }
  const std::string& Lista() const { return lista_; }

  // The entry area, whose rows are the section frames, and the drawn page.
  platform::PictureBox Picture1{*this, "Picture1"};
  platform::PictureBox Picture2{*this, "Picture2"};
  platform::VScrollBar VScroll1{*this, "VScroll1"};
  platform::Frame Frame1{*this, "Frame1"};
  platform::Frame Frame2{*this, "Frame2"};
  platform::TextBox Txt2{*this, "Txt2"};
  platform::Frame Frame3{*this, "Frame3"};
  platform::Frame Frame4{*this, "Frame4"};
  platform::Frame Frame5{*this, "Frame5"};

  // Heading.
  platform::ControlArray<platform::Label> lblNaglowek{
      *this, "lblNaglowek", {0, 1, 2, 3, 4, 5, 6, 7, 8}};
  platform::TextBox Text26{*this, "Text26"};
  platform::TextBox Text27{*this, "Text27"};
  platform::TextBox Text25{*this, "Text25"};
  platform::CheckBox Check1{*this, "Check1"};
  platform::CheckBox Check2{*this, "Check2"};

  // Section 1, the insured person.
  platform::ControlArray<platform::Label> lblOsoba{
      *this, "lblOsoba", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}};
  platform::TextBox txtNazwisko{*this, "txtNazwisko"};
  platform::TextBox txtImie{*this, "txtImie"};
  platform::TextBox txtPoprzednie{*this, "txtPoprzednie"};
  platform::TextBox txtDataUrodzenia{*this, "txtDataUrodzenia"};
  platform::TextBox txtObywatelstwo{*this, "txtObywatelstwo"};
  platform::TextBox txtDNI{*this, "txtDNI"};
  platform::TextBox TxtUlica{*this, "TxtUlica"};
  platform::TextBox txtNr{*this, "txtNr"};
  platform::TextBox txtSkrPocztowa{*this, "txtSkrPocztowa"};
  platform::TextBox txtMiejscowosc{*this, "txtMiejscowosc"};
  platform::TextBox txtKodPocztowy{*this, "txtKodPocztowy"};
  platform::TextBox txtPanstwo{*this, "txtPanstwo"};
  platform::TextBox txtNrUbezpieczenia{*this, "txtNrUbezpieczenia"};

  // Section 2, the employer.
  platform::ControlArray<platform::Label> lblPracodawca{
      *this, "lblPracodawca", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
  platform::TextBox txtNazwaP{*this, "txtNazwaP"};
  platform::TextBox txtNrIdentyfikacyjny{*this, "txtNrIdentyfikacyjny"};
  platform::CheckBox Check3{*this, "Check3"};
  platform::CheckBox Check4{*this, "Check4"};
  platform::TextBox txtTelefonP{*this, "txtTelefonP"};
  platform::TextBox txtFAXP{*this, "txtFAXP"};
  platform::TextBox txtMailP{*this, "txtMailP"};
  platform::TextBox txtUlicaP{*this, "txtUlicaP"};
  platform::TextBox txtNrP{*this, "txtNrP"};
  platform::TextBox txtSkrPocztowaP{*this, "txtSkrPocztowaP"};
  platform::TextBox txtMiejscowoscP{*this, "txtMiejscowoscP"};
  platform::TextBox txtKodP{*this, "txtKodP"};
  platform::TextBox txtPanstwoP{*this, "txtPanstwoP"};

  // Points 3.1 to 3.3.
  platform::ControlArray<platform::Label> lblOkres{*this, "lblOkres", {0, 1, 2, 3, 4, 5, 6}};
  platform::CheckBox Check5{*this, "Check5"};
  platform::TextBox txtzatrudnienieOd{*this, "txtzatrudnienieOd"};
  platform::CheckBox Check6{*this, "Check6"};
  platform::TextBox txtDzialalnoscOD{*this, "txtDzialalnoscOD"};
  platform::TextBox txtDzialalnoscW{*this, "txtDzialalnoscW"};
  platform::CheckBox Check7{*this, "Check7"};
  platform::TextBox txtDelegacjaOd{*this, "txtDelegacjaOd"};
  platform::TextBox txtDelegacjaDo{*this, "txtDelegacjaDo"};
  platform::CheckBox Check8{*this, "Check8"};
  platform::CheckBox Check9{*this, "Check9"};

  // Points 3.4 to 3.6, the firms or the ship.
  platform::ControlArray<platform::Label> lblFirma{
      *this, "lblFirma", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}};
  platform::TextBox txtNazwaStatku{*this, "txtNazwaStatku"};
  platform::TextBox txtUlicaStatku{*this, "txtUlicaStatku"};
  platform::TextBox txtNrStatku{*this, "txtNrStatku"};
  platform::TextBox txtSkrPocztowaStatku{*this, "txtSkrPocztowaStatku"};
  platform::TextBox txtMiejscowoscStatku{*this, "txtMiejscowoscStatku"};
  platform::TextBox txtKodStatku{*this, "txtKodStatku"};
  platform::TextBox txtPanstwoStatku{*this, "txtPanstwoStatku"};
  platform::TextBox txtUlica2Statku{*this, "txtUlica2Statku"};
  platform::TextBox txtNr2Statku{*this, "txtNr2Statku"};
  platform::TextBox txtSkrPocztowa2Statku{*this, "txtSkrPocztowa2Statku"};
  platform::TextBox txtMiejscowosc2Statku{*this, "txtMiejscowosc2Statku"};
  platform::TextBox txtKod2Statku{*this, "txtKod2Statku"};
  platform::TextBox txtPanstwo2Statku{*this, "txtPanstwo2Statku"};
  platform::TextBox txtNrIdentyfikacyjnyStatku{*this, "txtNrIdentyfikacyjnyStatku"};

  platform::CommandButton cmdDrukuj{*this, "cmdDrukuj"};
  platform::CommandButton CmdZaladuj2strone{*this, "CmdZaladuj2strone"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 protected:
  void Form_Load() override;
  // "Drukuj": the page printed and saved as a bitmap.
  void ZapiszZmianyOkna() override;

 private:
  void UstawKontrolki();
  void UstawPolozenie();
  void UlozOkno();
  void WypelnijPlatnika();
  void WypelnijKadry(const RekordKadr& kadry);
  void WypelnijImiona(const std::string& nazwisko, const std::string& imie,
                      const std::string& drugieImie, const std::string& obywatelstwo);
  void WypelnijOsobe(const RekordOsoby& osoba);
  void PokazBrakDanych(const std::optional<RekordOsoby>& osoba) const;
  void VScroll1_Change();
  // Draws, prints and saves page 1 (frm_e101_drukuj.cpp).
  void cmdDrukuj_Click();
  StronaE101 TrescStrony() const;
  void CmdZaladuj2strone_Click();
  void cmdKoniec_Click();

  // The employee the window was opened for: his key and the chosen surname.
  std::string klucz_;
  std::string lista_;  // the list of the employee chosen across lists
  std::string nazwisko_;
};

inline platform::FormInstance<FrmE101> frmE101;

// Shows the certificate for the chosen employee, loading it anew when it is
// open for another.
void PokazE101();

}  // namespace trelvin
