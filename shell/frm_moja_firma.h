// The payer window frmMojaFirma ("MojaFirma - Płatnik"): one record of the payer
// register at a time, browsing, finding, saving, deleting and adding payers, and
// "W&ybierz", which makes the shown payer the current payer of the program.
//
// The payer variables hold the current payer (SkrotPlatnika) at all times: the
// window's other operations change only its boxes, NumerRekorduPlatnika and
// SkrotRekorduPlatnika, and the payer variables when the current payer's own
// record is saved.
//
// Typed changes of the shown record are asked about before another record is
// shown in their place and before the window closes (OknoZeZmianami).
//
// The class is written in three files: frm_moja_firma.cpp (the window, loading,
// showing, browsing, finding and the boxes' handlers), frm_moja_firma_zmiany.cpp
// (saving, deleting and adding) and frm_moja_firma_wybor.cpp (choosing).
#pragma once

#include <string>

#include "common/okno_ze_zmianami.h"
#include "platform/command_button.h"
#include "platform/control_array.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "records/rekord_platnika.h"

namespace trelvin {

class FrmMojaFirma : public OknoZeZmianami {
 public:
  FrmMojaFirma();

  platform::Frame frMojaFirma{*this, "frMojaFirma"};
  platform::Label lbNazwaFirmyM{*this, "lbNazwaFirmyM"};
  platform::TextBox txtNrIdM{*this, "txtNrIdM"};
  platform::Label lbKatalog{*this, "lbKatalog"};
  platform::Label lbOstatni{*this, "lbOstatni"};
  // The captions of the field boxes, one per box in the order of the rows.
  platform::ControlArray<platform::Label> lbOpis{
      *this, "lbOpis", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                        16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}};
  platform::TextBox txtSkrotM{*this, "txtSkrotM"};
  platform::TextBox txtNazwaM{*this, "txtNazwaM"};
  platform::TextBox txtNazwaSkrocona{*this, "txtNazwaSkrocona"};
  platform::TextBox txtNazwiskoM{*this, "txtNazwiskoM"};
  platform::TextBox txtImieM{*this, "txtImieM"};
  platform::TextBox txtDowodM{*this, "txtDowodM"};
  platform::TextBox txtPeselM{*this, "txtPeselM"};
  platform::TextBox txtDataurodzeniaP{*this, "txtDataurodzeniaP"};
  platform::TextBox txtRodzajPlatnika{*this, "txtRodzajPlatnika"};
  platform::Label lbRodzajPlatnika{*this, "lbRodzajPlatnika"};
  platform::TextBox txtNIPpes{*this, "txtNIPpes"};
  platform::TextBox txtRegonM{*this, "txtRegonM"};
  platform::TextBox txtKODM{*this, "txtKODM"};
  platform::TextBox txtMiejscM{*this, "txtMiejscM"};
  platform::TextBox txtPocztM{*this, "txtPocztM"};
  platform::TextBox txtUlicaM{*this, "txtUlicaM"};
  platform::TextBox txtNumerDomuM{*this, "txtNumerDomuM"};
  platform::TextBox txtlokM{*this, "txtlokM"};
  platform::TextBox txtGMINM{*this, "txtGMINM"};
  platform::TextBox txtPowM{*this, "txtPowM"};
  platform::TextBox txtWOJM{*this, "txtWOJM"};
  platform::TextBox txtUrzadSkarbowyM{*this, "txtUrzadSkarbowyM"};
  platform::TextBox txtTelM{*this, "txtTelM"};
  platform::TextBox txtmailZ{*this, "txtmailZ"};
  platform::TextBox txtFaxZ{*this, "txtFaxZ"};
  platform::TextBox txtSkrPocztowaZ{*this, "txtSkrPocztowaZ"};
  platform::ControlArray<platform::TextBox> txtKontoM{*this, "txtKontoM", {0, 1, 2}};
  platform::OptionButton Option1{*this, "Option1"};
  platform::OptionButton Option2{*this, "Option2"};
  platform::OptionButton Option3{*this, "Option3"};
  platform::TextBox txtDodatkiStazowe{*this, "txtDodatkiStazowe"};
  platform::TextBox txtWypadkowaStawkaF{*this, "txtWypadkowaStawkaF"};
  platform::TextBox txtTerminPlatnosciZUSM{*this, "txtTerminPlatnosciZUSM"};
  platform::CommandButton cmdWstecz{*this, "cmdWstecz"};
  platform::CommandButton cmdNext{*this, "cmdNext"};
  platform::CommandButton cmdZnajdz{*this, "cmdZnajdz"};
  platform::CommandButton cmdZmianyM{*this, "cmdZmianyM"};
  platform::CommandButton cmdUsun{*this, "cmdUsun"};
  platform::CommandButton cmdDodaj{*this, "cmdDodaj"};
  platform::CommandButton cmdKoniecM{*this, "cmdKoniecM"};
  // Closes the window and leaves the current payer as it was.
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  // frm_moja_firma.cpp
  void UstawKontrolki();
  void UlozOkno();
  void PolaczZdarzenia();
  bool ZalozPierwszegoPlatnika();
  void cmdNext_Click();
  void cmdWstecz_Click();
  bool PokazNumer(int numer);
  void cmdZnajdz_Click();
  void txtKODM_Change();
  void txtRegonM_Change();
  void txtRodzajPlatnika_Change();
  void PokazRekord(const RekordPlatnika& rekord);
  void PokazLiczbe(int liczba);
  RekordPlatnika RekordZOkna() const;
  std::string WybraneKonto() const;
  bool SkrotDozwolony(const std::string& skrot) const;
  // The accident rate, a percent of the pay, empty or typed whole; else the
  // message names its box.
  bool StawkaWypadkowaPoprawna() const;
  // The boxes a save or a choice checks beside the rate: each message names its
  // box, and the caller then stores nothing.
  bool TekstyPlatnikaPoprawne() const;
  bool RegonPoprawny() const;
  bool TerminZUSPoprawny() const;
  bool RodzajPlatnikaPoprawny() const;
  bool KontaPoprawne() const;
  std::string ZapytajOSkrot(const std::string& pytanie, const std::string& tytul) const;

  // frm_moja_firma_zmiany.cpp
  void cmdZmianyM_Click();
  void cmdUsun_Click();
  void PokazPierwszy();
  void cmdDodaj_Click();
  void DodajPlatnika(const std::string& skrot);

  // frm_moja_firma_wybor.cpp
  void cmdKoniecM_Click();
  void WybierzPlatnika(int numer, int& krok);
  void ObsluzBladWyboru(int numerBledu, int krok, int numer);

  // The record as the boxes last showed it: a value the user has not retyped
  // is kept as it was stored, whatever its form.
  RekordPlatnika pokazany_;
};

inline platform::FormInstance<FrmMojaFirma> frmMojaFirma;

// Whether a payer is chosen ("W&ybierz"); while none is, every path of a payer's
// file would lead into the data folder itself, so the caller goes no further
// after the message that sends the user to the payer window.
bool PlatnikWybrany();

}  // namespace trelvin
