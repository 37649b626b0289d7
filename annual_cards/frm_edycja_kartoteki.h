// The month card editor: one month of the annual card's employee's card record
// in fifty boxes, the month's overtime and additional-payment totals beside them,
// and the buttons that load the typed month, recompute it and save it back
// (a save recomputes what was typed first, as the card run computes it).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "annual_cards/osoba_kartoteki.h"
#include "common/okno_pracownika.h"
#include "common/teksty_wczytane.h"
#include "payroll/placa_zapisana.h"
#include "payroll/wyniki_placy.h"
#include "platform/command_button.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/text_box.h"
#include "platform/variant.h"
#include "records/rekord_karty.h"
#include "records/stawki_roku.h"

namespace trelvin {

// The editor is one employee's window: closing it for another employee offers
// its typed changes first.
class FrmEdycjaKartoteki : public OknoPracownika {
 public:
  FrmEdycjaKartoteki();

  platform::Frame frPlaca{*this, "frPlaca"};
  platform::Label lbPlaca1{*this, "lbPlaca1"};
  platform::TextBox txtZasadnicza{*this, "txtZasadnicza"};
  platform::Label lbPlaca2{*this, "lbPlaca2"};
  platform::TextBox txtFunkcyjny{*this, "txtFunkcyjny"};
  platform::Label lbPlaca3{*this, "lbPlaca3"};
  platform::TextBox txtStazowy{*this, "txtStazowy"};
  platform::Label lbPlace4{*this, "lbPlace4"};
  platform::TextBox txtPremia{*this, "txtPremia"};
  platform::Label lbPlaca5{*this, "lbPlaca5"};
  platform::TextBox txtSpecjalny{*this, "txtSpecjalny"};
  platform::Label lbPlaca6{*this, "lbPlaca6"};
  platform::TextBox txtInny{*this, "txtInny"};
  platform::Label lbPlaca7{*this, "lbPlaca7"};
  platform::TextBox txtMotywacyjny{*this, "txtMotywacyjny"};
  platform::Label lbPlace8{*this, "lbPlace8"};
  platform::TextBox txtWiejski{*this, "txtWiejski"};
  platform::Label LbPlaca9{*this, "LbPlaca9"};
  platform::TextBox txtSpecjalistyczny{*this, "txtSpecjalistyczny"};
  platform::Label lbPlaca10{*this, "lbPlaca10"};
  platform::TextBox txtWychowawczy{*this, "txtWychowawczy"};
  platform::Label lbPlaca11{*this, "lbPlaca11"};
  platform::TextBox txtTrudnosciowy{*this, "txtTrudnosciowy"};
  platform::Label lbPlaca12{*this, "lbPlaca12"};
  platform::TextBox txtEkwiwalent{*this, "txtEkwiwalent"};
  platform::Label lbPlace13{*this, "lbPlace13"};
  platform::TextBox txtNocny{*this, "txtNocny"};
  platform::Label lbPlace14{*this, "lbPlace14"};
  platform::TextBox txtWyrownania{*this, "txtWyrownania"};
  platform::Label lbPlaca15{*this, "lbPlaca15"};
  platform::TextBox txtSzkodliwy{*this, "txtSzkodliwy"};
  platform::Label lbPlaca16{*this, "lbPlaca16"};
  platform::TextBox txtMieszkaniowy{*this, "txtMieszkaniowy"};
  platform::Frame frPotr2{*this, "frPotr2"};
  platform::Label Label4{*this, "Label4"};
  platform::TextBox txtChorobowe{*this, "txtChorobowe"};
  platform::Label Label13{*this, "Label13"};
  platform::TextBox txtUrlopowe{*this, "txtUrlopowe"};
  platform::Label Label3{*this, "Label3"};
  platform::TextBox txtBrutto{*this, "txtBrutto"};
  platform::Label LbPodstawaPodatku{*this, "LbPodstawaPodatku"};
  platform::TextBox txtPodstawaPodatku{*this, "txtPodstawaPodatku"};
  platform::Label lbPodstZDRowotna{*this, "lbPodstZDRowotna"};
  platform::TextBox txtPodstawaZdrowotna{*this, "txtPodstawaZdrowotna"};
  platform::Label lbpodatek{*this, "lbpodatek"};
  platform::TextBox txtPodatekBrutto{*this, "txtPodatekBrutto"};
  platform::Label Label8{*this, "Label8"};
  platform::TextBox txtKasaChorych{*this, "txtKasaChorych"};
  platform::Label lbpodnet{*this, "lbpodnet"};
  platform::TextBox txtPodatekNetto{*this, "txtPodatekNetto"};
  platform::Label Label18{*this, "Label18"};
  platform::TextBox txtPodstawaZUS{*this, "txtPodstawaZUS"};
  platform::Label Label20{*this, "Label20"};
  platform::TextBox txtSkladkaEmerytalna{*this, "txtSkladkaEmerytalna"};
  platform::Label Label22{*this, "Label22"};
  platform::TextBox txtSkladkaRentowa{*this, "txtSkladkaRentowa"};
  platform::Label Label10{*this, "Label10"};
  platform::TextBox txtSklRentZP{*this, "txtSklRentZP"};
  platform::Label Label24{*this, "Label24"};
  platform::TextBox txtSkladkaChorobowa{*this, "txtSkladkaChorobowa"};
  platform::Label Label30{*this, "Label30"};
  platform::TextBox txtSkladkaWypadkowa{*this, "txtSkladkaWypadkowa"};
  platform::Label Label9{*this, "Label9"};
  platform::TextBox txtChoroboweZUS{*this, "txtChoroboweZUS"};
  platform::Frame frPotracenia{*this, "frPotracenia"};
  platform::Label lbpotr1{*this, "lbpotr1"};
  platform::TextBox txtZFMRata{*this, "txtZFMRata"};
  platform::Label lbPotr2{*this, "lbPotr2"};
  platform::TextBox txtKZPRata{*this, "txtKZPRata"};
  platform::Label lbPotr3{*this, "lbPotr3"};
  platform::TextBox txtKZPSkladka{*this, "txtKZPSkladka"};
  platform::Label laPotr4{*this, "laPotr4"};
  platform::TextBox txtPotracenie1{*this, "txtPotracenie1"};
  platform::Label lbPotr5{*this, "lbPotr5"};
  platform::TextBox txtPotracenie2{*this, "txtPotracenie2"};
  platform::Label Label5{*this, "Label5"};
  platform::TextBox txtPotraceniaInne{*this, "txtPotraceniaInne"};
  platform::Label lbPotr6{*this, "lbPotr6"};
  platform::TextBox txtZwiazekZawodowy{*this, "txtZwiazekZawodowy"};
  platform::Label lbPotr7{*this, "lbPotr7"};
  platform::TextBox txtSolidarnosc{*this, "txtSolidarnosc"};
  platform::Label lbPotr8{*this, "lbPotr8"};
  platform::TextBox txtPZU{*this, "txtPZU"};
  platform::Label Label6{*this, "Label6"};
  platform::TextBox txtSkladkaZDRI{*this, "txtSkladkaZDRI"};
  platform::Label Label1{*this, "Label1"};
  platform::TextBox txtPotracenie3{*this, "txtPotracenie3"};
  platform::Frame frZasilki{*this, "frZasilki"};
  platform::Label lbZasilek1{*this, "lbZasilek1"};
  platform::TextBox txtZasilekPielegnacyjny{*this, "txtZasilekPielegnacyjny"};
  platform::Label LbRodz{*this, "LbRodz"};
  platform::TextBox txtZasilekRodzinny{*this, "txtZasilekRodzinny"};
  platform::Label LbWychow{*this, "LbWychow"};
  platform::TextBox txtZasilekWychowawczy{*this, "txtZasilekWychowawczy"};
  platform::Label lbpiel{*this, "lbpiel"};
  platform::TextBox txtZasilekZUS{*this, "txtZasilekZUS"};
  platform::Frame frRozliczenie{*this, "frRozliczenie"};
  platform::Label Label2{*this, "Label2"};
  platform::TextBox txtROR{*this, "txtROR"};
  platform::Label LbDoWyplaty{*this, "LbDoWyplaty"};
  platform::TextBox txtDoWyplaty{*this, "txtDoWyplaty"};
  platform::Label Label11{*this, "Label11"};
  platform::Label lbNapisDodatki{*this, "lbNapisDodatki"};
  platform::Label LBDodatki{*this, "LBDodatki"};
  platform::Label lbNapisGodziny{*this, "lbNapisGodziny"};
  platform::Label LbGodziny{*this, "LbGodziny"};
  platform::Label lbNapisBrutto{*this, "lbNapisBrutto"};
  platform::Label lbOgolemBrutto{*this, "lbOgolemBrutto"};
  platform::Label lbNapisNetto{*this, "lbNapisNetto"};
  platform::Label LbOgolemNetto{*this, "LbOgolemNetto"};
  platform::Label lbUlga{*this, "lbUlga"};
  platform::TextBox txtUlga{*this, "txtUlga"};
  platform::Label lbStawkaP{*this, "lbStawkaP"};
  platform::TextBox txtStawkaP{*this, "txtStawkaP"};

  platform::Label Label7{*this, "Label7"};
  platform::TextBox txtDataKartoteki{*this, "txtDataKartoteki"};
  platform::CommandButton cmdPobierz{*this, "cmdPobierz"};
  // Does what Enter in a coloured base box does.
  platform::CommandButton cmdPrzelicz{*this, "cmdPrzelicz"};
  platform::CommandButton cmdZapisz{*this, "cmdZapisz"};
  platform::CommandButton Command1{*this, "Command1"};

  // The month's totals of the two lists as the last loading found them; none
  // until a month is loaded. They outlive the window's unloading.
  std::optional<double> SumaDodatkow;
  std::optional<double> SumaGodzin;
  std::optional<double> NettoDodatkow;
  std::optional<double> NettoGodzin;

  // The month whose record the boxes show: set by a loading that found the
  // employee's record and by a save that wrote it, cleared when the window
  // loads. No save happens before one is loaded; a save into another month
  // asks first.
  std::optional<std::string> OkresWczytany;

  // Recomputes taxes, contributions and the amount to pay from the gross and
  // the three bases as the payroll computes them
  // (frm_edycja_kartoteki_przeliczenie.cpp), for the month loaded.
  void Przelicz();

  // The employee the editor was loaded for.
  const OsobaKartoteki& Osoba() const { return osoba_; }

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  // The controls, the opening, the keys that sum and recompute, and the
  // closing (frm_edycja_kartoteki.cpp).
  void UlozKontrolki();
  void txtBrutto_KeyPress(int& KeyAscii);
  void txtPodstawa_KeyPress(int& KeyAscii);
  void cmdPrzelicz_Click();
  void Command1_Click();
  bool LiczbyKartyPoprawne() const;
  void ZapamietajWczytane(const RekordKarty& karta);
  bool PoleZmienione(const platform::TextBox& pole) const;
  // Every box a save stores.
  std::vector<const platform::TextBox*> PolaKarty() const;
  // The boxes the recomputation reads or fills and a save stores: the gross,
  // the bases, the deductions, the account, the contributions, taxes and the
  // amount to pay (the relief typed is not stored: the card keeps the tax of
  // the relief it holds).
  std::vector<const platform::TextBox*> PolaPrzeliczenia() const;
  // The loading (frm_edycja_kartoteki_wczytanie.cpp).
  void cmdPobierz_Click();
  void PokazSumy(double bruttoKarty, double doWyplatyKarty);
  void PokazKarte(const RekordKarty& karta);
  // The recomputation's steps (frm_edycja_kartoteki_przeliczenie.cpp): the
  // month `okres` worked at its year's rates; false when it was refused.
  bool PrzeliczMiesiac(const std::string& okres);
  // Enter and Przelicz take the three bases only when none is empty or 0; a
  // save takes any base, 0 too (a person whose pay bears no tax or health has
  // such a base), but not an empty gross.
  bool PodstawyWpisane() const;
  bool BruttoWpisane() const;
  void PokazWyliczenie(const WynikiPlacy& wyniki);
  // The saving (frm_edycja_kartoteki_zapis.cpp).
  void cmdZapisz_Click();
  void ZapiszDoMiesiaca(const std::string& okres);
  bool PrzeliczonePrzedZapisem(const std::string& okres);
  bool ZmienionePoPrzeliczeniu(const platform::TextBox& pole) const;
  bool ZapisDoInnegoMiesiacaPotwierdzony(const std::string& okres) const;
  void WpiszPolaDoKarty(RekordKarty& karta) const;
  double WartoscPola(const platform::TextBox& pole, double zapisana) const;
  platform::Variant WartoscPola(const platform::TextBox& pole,
                                const platform::Variant& zapisana) const;

  OsobaKartoteki osoba_;
  // The record the boxes stand for, and the text each saved box showed for it
  // when it was loaded or last saved: a box whose text the user has not
  // changed keeps the record's value, which its text may show only rounded.
  RekordKarty kartaWczytana_;
  TekstyWczytane tekstyWczytane_;
  // What the last recomputation since the loading or the save took and left:
  // the year's pay before the month, which the save writes into the card
  // (items 130 and 129), so that it is made on the year as it stands; and the
  // deductions the pay could not cover, which the save keeps as the card run
  // keeps them.
  struct Przeliczenie {
    std::string okres;
    PlacaRoku rok;
    double niedobor = 0;
    // What the boxes showed when it was done.
    TekstyWczytane teksty;
  };
  std::optional<Przeliczenie> przeliczenie_;
};

inline platform::FormInstance<FrmEdycjaKartoteki> frmEdycjaKartoteki;

// number(box): the box's text with commas read as points, taken as the number it
// begins with (blanks skipped), 0 when it begins with none.
double LiczbaZPola(const platform::TextBox& pole);

// text(x): the regional number text; empty for a value that is missing.
std::string TekstLiczby(std::optional<double> wartosc);

}  // namespace trelvin
