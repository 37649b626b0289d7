// The pay settings window frmPlaca: the pay components, dates, tax options,
// switches and contract of one employee's pay record, shown and saved; the
// defaults of the costs, relief and applied-rate boxes; and the creation of the
// pay file and of the employee's record ("Wpisz Dane").
//
// The class is written in three files: frm_placa.cpp (the window and its load),
// frm_placa_zapis.cpp (the save and the boxes' defaults) and frm_placa_nowy.cpp
// (creating the pay file and "Wpisz Dane").
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/liczby_wpisane.h"
#include "common/okna.h"
#include "common/okno_pracownika.h"
#include "common/teksty_wczytane.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "platform/variant.h"
#include "records/rekord_placy.h"
#include "records/stawki_roku.h"

namespace trelvin {

class FrmPlaca : public OknoPracownika {
 public:
  FrmPlaca();

  // The captions of the boxes, in the order of the boxes below; Label10 is the
  // caption of txtWychowawczy, which a payer-specific variant changes.
  platform::ControlArray<platform::Label> lbOpis{
      *this, "lbOpis", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                        15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}};
  platform::Label Label10{*this, "Label10"};
  platform::TextBox txtZasadnicza{*this, "txtZasadnicza"};
  platform::TextBox txtFunkcyjny{*this, "txtFunkcyjny"};
  platform::TextBox txtStazowy{*this, "txtStazowy"};
  platform::TextBox txtPremia{*this, "txtPremia"};
  platform::TextBox txtSpecjalny{*this, "txtSpecjalny"};
  platform::TextBox txtInny{*this, "txtInny"};
  platform::TextBox txtMotywacyjny{*this, "txtMotywacyjny"};
  platform::TextBox txtWiejski{*this, "txtWiejski"};
  platform::TextBox txtSpecjalistyczny{*this, "txtSpecjalistyczny"};
  platform::TextBox txtWychowawczy{*this, "txtWychowawczy"};
  platform::TextBox txtTrudnosciowy{*this, "txtTrudnosciowy"};
  platform::TextBox txtEkwiwalent{*this, "txtEkwiwalent"};
  platform::TextBox txtNocny{*this, "txtNocny"};
  platform::TextBox txtWyrownania{*this, "txtWyrownania"};
  platform::TextBox txtSzkodliwy{*this, "txtSzkodliwy"};
  platform::TextBox txtMieszkaniowy{*this, "txtMieszkaniowy"};
  platform::TextBox txtStawkaP{*this, "txtStawkaP"};
  platform::TextBox txtWskTabeli{*this, "txtWskTabeli"};
  platform::TextBox txtDataZatrudnienia{*this, "txtDataZatrudnienia"};
  platform::TextBox txtDataZatrudnieniaDO{*this, "txtDataZatrudnieniaDO"};
  platform::TextBox txtROR{*this, "txtROR"};
  platform::TextBox txtKosztyUzyskania{*this, "txtKosztyUzyskania"};
  platform::TextBox txtKwotaUlgi{*this, "txtKwotaUlgi"};
  platform::TextBox txtUlgaInwestycyjna{*this, "txtUlgaInwestycyjna"};
  platform::TextBox txtBruttoOd01{*this, "txtBruttoOd01"};
  platform::TextBox txtPlacaSprzedListy{*this, "txtPlacaSprzedListy"};
  platform::TextBox txtNumerKontaROR{*this, "txtNumerKontaROR"};
  platform::ComboBox cmbRodzajUmowy{*this, "cmbRodzajUmowy"};
  platform::TextBox txtZastosStaPOD{*this, "txtZastosStaPOD"};
  platform::TextBox txtWskaznikEtatu{*this, "txtWskaznikEtatu"};
  platform::Frame frStazowy{*this, "frStazowy"};
  platform::OptionButton Option1{*this, "Option1"};
  platform::OptionButton Option2{*this, "Option2"};
  platform::Frame frDojezdzajacy{*this, "frDojezdzajacy"};
  platform::OptionButton Optak{*this, "Optak"};
  platform::OptionButton OpNie{*this, "OpNie"};
  platform::Frame frRozliczenieWspolne{*this, "frRozliczenieWspolne"};
  platform::OptionButton Option4{*this, "Option4"};
  platform::OptionButton Option3{*this, "Option3"};
  platform::Frame frSamotnaMatka{*this, "frSamotnaMatka"};
  platform::OptionButton Option6{*this, "Option6"};
  platform::OptionButton Option5{*this, "Option5"};
  platform::Frame frRORNadliczbowe{*this, "frRORNadliczbowe"};
  platform::OptionButton Option8{*this, "Option8"};
  platform::OptionButton Option7{*this, "Option7"};
  platform::Frame frRORListyDodatkowe{*this, "frRORListyDodatkowe"};
  platform::OptionButton Option10{*this, "Option10"};
  platform::OptionButton Option9{*this, "Option9"};
  platform::Frame frSkladkiZUS{*this, "frSkladkiZUS"};
  platform::CheckBox Check1{*this, "Check1"};
  platform::CheckBox Check2{*this, "Check2"};
  platform::CheckBox Check3{*this, "Check3"};
  platform::CheckBox Check4{*this, "Check4"};
  platform::CheckBox Check5{*this, "Check5"};
  platform::CheckBox Check6{*this, "Check6"};
  platform::Label Label25{*this, "Label25"};
  platform::Label Label27{*this, "Label27"};
  platform::CommandButton cmdWpiszDane{*this, "cmdWpiszDane"};
  platform::CommandButton cmdZapiszZmiany{*this, "cmdZapiszZmiany"};
  platform::CommandButton cmdKoniecP{*this, "cmdKoniecP"};

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  // The employee card's boxes the window reads.
  struct Karta {
    std::string Pesel;
    std::string Obywatelstwo;
    std::string Paszport;
    double EtatLicznik = 0;
    double EtatMianownik = 0;
    std::string DataZatrudnienia;
    std::string Grupa;
  };

  // frm_placa.cpp
  void UstawKontrolki();
  void UlozOkno();
  void PolaczZdarzenia();
  void WczytajStawki();
  bool ZnajdzRekordPracownika();
  void PokazRekord(RekordPlacy& rekord);
  void PokazWskaznikEtatu(const RekordPlacy& rekord);
  void PokazPlaceRoku(const RekordPlacy& rekord);
  void WczytajPlaceRoku(const RekordPlacy& rekord);
  void PokazProgi();
  void PokazOpcje(const RekordPlacy& rekord);
  void ZapamietajTekstyWczytane();
  void cmdKoniecP_Click();
  void ZglosBladWczytania(int numer, int krok, bool przyCzytaniuPlacy);
  Karta KartaOsoby() const;

  // frm_placa_zapis.cpp
  void cmdZapiszZmiany_Click();
  void ZapiszOknoDoRekordu(RekordPlacy& rekord);
  void ZapiszPlaceRoku(RekordPlacy& rekord);
  void ZapiszZmianePlacyRoku();
  void PoZapisiePlacyRoku();
  double PlacaMiesiecyListy() const;
  std::vector<platform::TextBox*> PolaKwot();
  bool LiczbyPoprawne();
  RodzajLiczby RodzajPola(const platform::TextBox& pole) const;
  const std::string& Opis(const platform::Control& pole) const;
  void NormalizujPola();
  double WartoscPola(const platform::TextBox& pole) const;
  void txtKosztyUzyskania_MouseDown();
  void txtKosztyUzyskania_KeyPress(int& KeyAscii);
  void txtKwotaUlgi_MouseDown();
  void txtZastosStaPOD_MouseDown();

  // frm_placa_nowy.cpp
  void ZalozPlikPlac();
  void PokazNowyRekord(const RekordPlacy& nowy);
  void cmdWpiszDane_Click();
  RekordPlacy NowyRekordPracownika() const;

  // The employee card's boxes as they were when the window loaded: the card
  // opened the window for its own employee, and may show another one later.
  Karta karta_;
  // The rates of the employee's list year: the relief, normal and increased
  // costs (rates fields 9, 10 and 29) the boxes' defaults take, the tax scale
  // and the pension ceiling the warnings compare with.
  StawkiRoku stawkiRoku_;
  // The employee's own record as last loaded, created or saved: the costs
  // default reads its group letter and base pay.
  RekordPlacy rekordPracownika_;
  // The texts of the number boxes, the dates and the account number as the
  // load or the last save showed them: a save checks a box's form only when
  // typed anew in this window, so that an amount, date, number or index stored
  // in an older form (3000.125, an index of 0 where the card has no working
  // time) does not stop every save.
  TekstyWczytane wczytane_;
  // The year's pay before the list month that the record as loaded or last
  // saved gives, and the earlier pay in it: "Brutto Od 01,01" shows it, the
  // warnings compare it, and a year's pay typed takes the months it holds.
  PlacaRokuOkna rokPlacy_;
  // Set by a save that changed the year's pay typed (ZapiszPlaceRoku): what it
  // changes, told once the record is stored (empty: nothing to tell).
  std::optional<std::string> zmianaPlacyRoku_;
  // Each box's caption beside it, for the message that names a wrong box.
  std::vector<std::pair<const platform::Control*, const platform::Label*>> opisyPol_;
};

inline platform::FormInstance<FrmPlaca> frmPlaca;

}  // namespace trelvin
