// The employee card frmOsoba1: the personal record of one employee of the chosen
// list, shown for the employee the payroll list chose or empty for a new one,
// with the menu of the per-employee windows.
//
// The class is written in three files: frm_osoba1.cpp (the window, loading and
// showing), frm_osoba1_zapis.cpp (adding a new employee and saving changes) and
// frm_osoba1_pola.cpp (the handlers of the boxes, options and buttons).
#pragma once

#include <string>

#include "common/okna.h"
#include "common/okno_pracownika.h"
#include "platform/command_button.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/option_button.h"
#include "platform/text_box.h"

namespace trelvin {

struct RekordOsoby;

class FrmOsoba1 : public OknoPracownika {
 public:
  FrmOsoba1();

  // The menu bar. The windows they open belong to other parts of the program.
  platform::Menu Placa{*this, "Placa"};
  platform::Menu potr{*this, "potr"};
  platform::Menu Zasilki{*this, "Zasilki"};
  platform::Menu chorobowe{*this, "chorobowe"};
  platform::Menu urlopy{*this, "urlopy"};
  platform::Menu lista{*this, "lista"};
  platform::Menu Roczna{*this, "Roczna"};
  platform::Menu CzasPracy{*this, "CzasPracy"};
  platform::Menu mnuMiesieczne{*this, "mnuMiesieczne", CzasPracy};
  platform::Menu mnuRoczne{*this, "mnuRoczne", CzasPracy};

  // The headings above the boxes, in the order of the rows.
  platform::ControlArray<platform::Label> lbOpis{
      *this, "lbOpis", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                        13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                        26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}};
  platform::Label lbUwaga{*this, "lbUwaga"};
  platform::TextBox txtNumerIP{*this, "txtNumerIP"};
  platform::TextBox txtDataZatrudnienia{*this, "txtDataZatrudnienia"};
  platform::TextBox txtObywatelstwo{*this, "txtObywatelstwo"};
  platform::TextBox txtNazwisko{*this, "txtNazwisko"};
  platform::TextBox txtImie{*this, "txtImie"};
  platform::TextBox txtDrugieImie{*this, "txtDrugieImie"};
  platform::TextBox txtPesel{*this, "txtPesel"};
  platform::TextBox txtNip{*this, "txtNip"};
  platform::TextBox txtDowodOsobisty{*this, "txtDowodOsobisty"};
  platform::TextBox txtKodUbezpieczenia{*this, "txtKodUbezpieczenia"};
  platform::TextBox txtKodWyksztalcenia{*this, "txtKodWyksztalcenia"};
  platform::TextBox txtDataUrodzenia{*this, "txtDataUrodzenia"};
  platform::TextBox txtMiejsceUrodzenia{*this, "txtMiejsceUrodzenia"};
  platform::TextBox txtImieOjca{*this, "txtImieOjca"};
  platform::TextBox txtImieMatki{*this, "txtImieMatki"};
  platform::TextBox txtKod{*this, "txtKod"};
  platform::TextBox txtPoczta{*this, "txtPoczta"};
  platform::TextBox txtMiejscowosc{*this, "txtMiejscowosc"};
  platform::TextBox TxtUlica{*this, "TxtUlica"};
  platform::TextBox txtNrDomu{*this, "txtNrDomu"};
  platform::TextBox txtLokal{*this, "txtLokal"};
  platform::TextBox txtPaszport{*this, "txtPaszport"};
  platform::TextBox txtGmina{*this, "txtGmina"};
  platform::TextBox txtPowiat{*this, "txtPowiat"};
  platform::TextBox txtWojewodztwo{*this, "txtWojewodztwo"};
  platform::TextBox txtEtat{*this, "txtEtat"};
  platform::TextBox txtEtat2{*this, "txtEtat2"};
  platform::TextBox txtGrupa{*this, "txtGrupa"};
  platform::TextBox txtTelefon{*this, "txtTelefon"};
  platform::TextBox txtKomorka{*this, "txtKomorka"};
  platform::Frame frmStatus{*this, "frmStatus"};
  platform::OptionButton Option1{*this, "Option1"};
  platform::OptionButton Option2{*this, "Option2"};
  platform::TextBox txtSkrPocztowa{*this, "txtSkrPocztowa"};
  platform::TextBox Txtmail{*this, "Txtmail"};
  platform::TextBox txtUrzadSkarbowy{*this, "txtUrzadSkarbowy"};
  platform::TextBox txtOddzialZUS{*this, "txtOddzialZUS"};
  platform::TextBox txtNrUbezpieczenia{*this, "txtNrUbezpieczenia"};
  platform::TextBox txtWskaznikFP{*this, "txtWskaznikFP"};
  platform::TextBox txtFGSP{*this, "txtFGSP"};
  platform::CommandButton CmdKadry{*this, "CmdKadry"};
  platform::CommandButton cmdZapiszNowaOsobe{*this, "cmdZapiszNowaOsobe"};
  platform::CommandButton cmdZapiszZmiany{*this, "cmdZapiszZmiany"};
  platform::CommandButton cmdKoniecP{*this, "cmdKoniecP"};

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  // frm_osoba1.cpp
  void UstawKontrolki();
  void UlozOkno();
  void PolaczZdarzenia();
  void ZamknijOknaPoprzedniejOsoby();
  // The caption names the employee the card writes, on its list.
  void UstawTytul();
  void UstawNowaOsobe();
  void PokazWybranaOsobe();
  void ZalozPlikOsob();
  void PokazRekord(const RekordOsoby& rekord);

  // frm_osoba1_zapis.cpp
  void cmdZapiszNowaOsobe_Click();
  void cmdZapiszZmiany_Click();
  bool DaneDoZapisuPoprawne();
  bool CudzoziemiecBezPeselu();
  void ZapiszZmianyWPliku();
  void WpiszPolaJakWpisane(RekordOsoby& rekord) const;
  void ZmienRekord(RekordOsoby& rekord) const;
  RekordOsoby NowyRekord(const std::string& obywatelstwo) const;
  std::string EtatZOkna() const;
  bool EtatIDataPoprawne() const;
  PracownikOkna OsobaZPol(const std::string& klucz) const;
  void PrzyjmijZapisanaOsobe(const std::string& klucz);

  // frm_osoba1_pola.cpp
  void txtDataUrodzenia_MouseDown();
  void txtKod_Change();
  void txtNazwisko_KeyPress(int& KeyAscii);
  void txtImie_KeyPress(int& KeyAscii);
  void txtEtat_KeyPress(int& KeyAscii);
  void PrzejdzEnterem(int& KeyAscii, platform::TextBox& nastepne);
  void cmdKoniecP_Click();
  void Placa_Click();
  void potr_Click();
  void Roczna_Click();
  void mnuMiesieczne_Click();
  void mnuRoczne_Click();
  void Zasilki_Click();
  void lista_Click();
  void CmdKadry_Click();

  // Set when the loading made the person file with its placeholder record: the
  // next save then makes the saved employee the chosen one.
  bool plikZalozony_ = false;
  // The dates as the load showed them: only a date typed since is checked.
  std::string wczytanaDataZatrudnienia_;
  std::string wczytanaDataUrodzenia_;
};

inline platform::FormInstance<FrmOsoba1> frmOsoba1;

// The employee card, shown for `dla` on his list at his list date, as the
// opening window hands him on: a card loaded for another employee or list is
// closed first (its typed changes offered for saving), a card of the same
// employee only shows.
void PokazKarteOsoby(const PracownikOkna& dla);
// The card's boxes that the pay window takes, as typed; reading them loads the
// card.
PolaKartyOsoby CzytajPolaKartyOsoby();

}  // namespace trelvin
