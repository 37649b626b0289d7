// The trip register window frmDelegacje: the payer's employees, the month's
// trips with their total and the legs of the trip in the form; saving, loading
// for editing and deleting a trip. Its files: the controls and their layout
// (frm_delegacje.cpp), the load, the lists and the choices
// (frm_delegacje_listy.cpp), the whole-trip buttons (frm_delegacje_zapis.cpp),
// the leg's entry and computation (frm_delegacje_wyliczenie.cpp), the legs grid
// (frm_delegacje_pozycje.cpp), the country and currency boxes
// (frm_delegacje_kraje.cpp) and the two printouts (frm_delegacje_wydruki.cpp).
// A trip typed and not saved is asked about before another one takes its place
// and before the window closes (OknoZeZmianami).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/miesiac_okna.h"
#include "common/okno_ze_zmianami.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/flex_grid.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/month_view.h"
#include "platform/text_box.h"
#include "records/rekord_delegacji.h"

namespace trelvin {

class FrmDelegacje : public OknoZeZmianami {
 public:
  FrmDelegacje();

  platform::Label Label1{*this, "Label1"};
  platform::MSFlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
  platform::Label Label2{*this, "Label2"};
  platform::MSFlexGrid MSFlexGrid2{*this, "MSFlexGrid2"};
  platform::Label Label4{*this, "Label4"};
  platform::Label lbRazemMiesieczne{*this, "lbRazemMiesieczne"};
  platform::CommandButton CmdOdswierz{*this, "CmdOdswierz"};
  platform::CommandButton CmdEdytujDelegacje{*this, "CmdEdytujDelegacje"};
  platform::CommandButton CmdUsuNDelegacje{*this, "CmdUsuNDelegacje"};

  platform::Label Label5{*this, "Label5"};
  platform::TextBox txtDataDel{*this, "txtDataDel"};
  platform::Label Label3{*this, "Label3"};
  platform::TextBox txtNrDel{*this, "txtNrDel"};
  platform::Label LbNazwisko{*this, "LbNazwisko"};
  platform::Label lbImie{*this, "lbImie"};
  platform::Label lbPesel{*this, "lbPesel"};
  platform::MonthView MonthView2{*this, "MonthView2"};

  platform::Frame Frame1{*this, "Frame1"};
  platform::Label Label6{*this, "Label6"};
  platform::TextBox txtMiejscowoscW{*this, "txtMiejscowoscW"};
  platform::Label Label7{*this, "Label7"};
  platform::TextBox txtDataW{*this, "txtDataW"};
  platform::Label Label8{*this, "Label8"};
  platform::TextBox txtGodzinaW{*this, "txtGodzinaW"};
  platform::Label Label9{*this, "Label9"};
  platform::TextBox txtMiejscowoscP{*this, "txtMiejscowoscP"};
  platform::Label Label10{*this, "Label10"};
  platform::TextBox txtDataP{*this, "txtDataP"};
  platform::Label Label11{*this, "Label11"};
  platform::TextBox txtGodzinaP{*this, "txtGodzinaP"};
  platform::Label Label12{*this, "Label12"};
  platform::ComboBox cmbKraj{*this, "cmbKraj"};
  platform::Label Label13{*this, "Label13"};
  platform::ComboBox cmbWaluta{*this, "cmbWaluta"};
  platform::Label Label14{*this, "Label14"};
  platform::ComboBox cmbStawka{*this, "cmbStawka"};
  platform::Label Label15{*this, "Label15"};
  platform::TextBox txtKursWaluty{*this, "txtKursWaluty"};
  platform::Label Label20{*this, "Label20"};
  platform::Label Label16{*this, "Label16"};
  platform::Label lbRazemGodzin{*this, "lbRazemGodzin"};
  platform::Label Label17{*this, "Label17"};
  platform::TextBox txtWskaznikDiety{*this, "txtWskaznikDiety"};
  platform::Label Label18{*this, "Label18"};
  platform::Label lbStawka{*this, "lbStawka"};
  platform::Label Label19{*this, "Label19"};
  platform::Label lbWartoscWaluty{*this, "lbWartoscWaluty"};
  platform::Label Label21{*this, "Label21"};
  platform::Label lbKurs{*this, "lbKurs"};
  platform::Label Label22{*this, "Label22"};
  platform::Label lbWartoscPLN{*this, "lbWartoscPLN"};
  platform::CommandButton cmdDodajPozycje{*this, "cmdDodajPozycje"};
  platform::CommandButton cmdZapiszPozycje{*this, "cmdZapiszPozycje"};
  platform::CommandButton CmdUsunPozycje{*this, "CmdUsunPozycje"};
  platform::CommandButton cmdPrzelicz{*this, "cmdPrzelicz"};

  platform::MSFlexGrid MSFlexGrid3{*this, "MSFlexGrid3"};

  platform::Label Label23{*this, "Label23"};
  platform::TextBox txtRyczalt{*this, "txtRyczalt"};
  platform::Label Label24{*this, "Label24"};
  platform::TextBox txtDiety{*this, "txtDiety"};
  platform::Label Label25{*this, "Label25"};
  platform::ComboBox cmbNocleg{*this, "cmbNocleg"};
  platform::Label Label26{*this, "Label26"};
  platform::TextBox txtInneW{*this, "txtInneW"};
  platform::Label Label27{*this, "Label27"};
  platform::TextBox txtZaliczka{*this, "txtZaliczka"};
  platform::Label Label28{*this, "Label28"};
  platform::Label lbRazemNaleznosc{*this, "lbRazemNaleznosc"};
  platform::Label LbOgolem{*this, "LbOgolem"};
  platform::TextBox txtDoWyplaty{*this, "txtDoWyplaty"};
  platform::Label Label29{*this, "Label29"};
  platform::ComboBox cmbSrodekTransportu{*this, "cmbSrodekTransportu"};

  platform::CommandButton cmdZapiszDelegacje{*this, "cmdZapiszDelegacje"};
  platform::CommandButton CmdDrukujRozliczenie{*this, "CmdDrukujRozliczenie"};
  platform::CommandButton cmdDrukujZestawienie{*this, "cmdDrukujZestawienie"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

  // The window's variables, shared by its parts.
  long OstatniNumerDelegacji = 0;  // the listed month's last number: the lists' bound
  int TrybEdycjiDelegacji = 0;     // 1 while the form holds a saved trip loaded for editing
  int WierszDelegacji = 0;         // the trip list's row last clicked, 0 for none
  double KwotaRyczaltu = 0;
  double KwotaDiet = 0;
  double KwotaNoclegow = 0;
  double KwotaInnychWydatkow = 0;
  int WierszPozycji = 0;    // the legs grid's row being edited, 0 for none
  int KolumnaPozycji = 0;   // the legs grid's column last clicked
  int AktywnePoleDaty = 0;  // the date box the calendar fills: 1 departure, 2 arrival, 3 trip

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  void UlozOkno();
  void UstawSiatki();
  void PolaczZdarzenia();
  void PolaczKraje();
  void PolaczWpisPozycji();
  void PolaczPozycje();
  void PolaczWydruki();

  void MSFlexGrid1_Click();
  void MSFlexGrid2_Click();
  void CmdOdswierz_Click();
  void cmdZapiszDelegacje_Click();
  void CmdEdytujDelegacje_Click();
  void CmdUsuNDelegacje_Click();

  void cmbKraj_Click();
  void cmbWaluta_Change();
  void cmbWaluta_Click();
  // The rate of the currency in the box, however it was set: 1 for the złoty,
  // else the departure day's from the year's workbook (`LinkToExcel`).
  void UstawKursWaluty();
  // The departure day's rate of the chosen currency from the year's workbook;
  // without one the rate box is left empty.
  void LinkToExcel();

  void cmdPrzelicz_Click();
  void txtMiejscowoscW_Change();
  void PokazKalendarz(int pole);
  void WpiszDateZKalendarza(platform::TextBox& pole);
  void MonthView2_DateClick();
  // The entry check: all six place, date and hour boxes filled, the dates
  // days of the calendar, the hours times of the day, the leg's numbers of
  // their kinds and the exchange rate above 0, else its message.
  bool SprawdzWpisPozycji();
  bool PolaOdcinkaWypelnione() const;
  // The departure and arrival dates days of the calendar (or empty), else the
  // message naming the wrong one.
  bool DatyOdcinkaPoprawne();
  // Both hour boxes times of the day (GodzinaWpisana), else the message naming
  // the first that is not.
  bool GodzinyOdcinkaPoprawne();
  // The leg's numbers each empty or of its kind: the allowance rate an amount
  // held to the grosz, the exchange rate and the number of allowances not
  // below 0; else the message naming the first that is not.
  bool LiczbyOdcinkaPoprawne();
  // The exchange rate box holds a rate above 0, else the message asking for one.
  bool KursWalutyPodany();
  // wyliczg: the leg in the boxes checked, its hours written "hh,mm" and its
  // results shown; a leg being edited is written whole into its row. False
  // when the entry check refused it.
  bool PrzeliczOdcinek();

  void cmdDodajPozycje_Click();
  // An employee chosen for the trip, else the message asking for one.
  bool PracownikDelegowanyWybrany();
  void DopiszOdcinek();
  void MSFlexGrid3_Click();
  void WczytajOdcinekZWiersza(int wiersz);
  void cmdZapiszPozycje_Click();
  void CmdUsunPozycje_Click();
  void cmdKoniec_Click();
  void WpiszPozycjeDoWiersza(int wiersz);
  void WyczyscWyniki();
  // Takes the leg out of the grid and recomputes the totals.
  void UsunPozycjeZSiatki(int wiersz);
  static void UsunWierszSiatki(platform::MSFlexGrid& siatka, int wiersz);
  // The fifteen cells of a row of the legs grid.
  KomorkiPozycji KomorkiSiatki(int wiersz) const;
  // Rewrites the loaded trip's file as the window holds it without the leg,
  // as a save would store it, and shows its list row as it now is.
  bool UsunPozycjeZPliku(int wiersz, long numer, const OkresDelegacji& okres);
  void ZakonczEdycjePozycji();
  // The texts of the leg's entry boxes, each with the legs grid's column that
  // keeps it: places, dates and hours, country, currency, allowance, rate.
  using WpisOdcinka = std::vector<std::pair<int, std::string>>;
  WpisOdcinka WpisWPolach() const;
  // Whether the entry boxes differ from the leg of the grid's row.
  bool WpisRoznyOdWiersza(int wiersz) const;
  // The clicked leg may replace the boxes: they hold no typing, hold the leg
  // itself, or the user lets the typing go.
  bool ZastapicWpisOdcinkiem(int wiersz);
  // The entry boxes emptied of any leg; and the boxes as the program has just
  // filled them, against which typing is told.
  void WyczyscWpisOdcinka();
  void NowyWpisOdcinka();
  // The leg being edited whose boxes were changed since it was taken or last
  // computed is computed whole into its row, so that no row pairs new texts
  // with old results; false when its entry is refused.
  bool PrzyjmijPozycjeWEdycji();
  // A leg typed whole in the boxes and not added: the question whether to add
  // it; false when the user goes back or its computation is refused.
  bool PrzyjmijOdcinekNieDodany();

  void CmdDrukujRozliczenie_Click();
  void cmdDrukujZestawienie_Click();

  // The load's steps from the numbering on; false when one ended the load.
  bool WczytajNumeracje();
  bool WczytajKraje();
  void WczytajPracownikow();
  // A file the window reads is missing: the message names the file, the folder
  // it was looked for in and what the file holds (`zawartosc`).
  static void PokazBrakZbioru(const std::string& sciezka, const std::string& zawartosc);
  // The rates workbook of year `rok` could not be read (error `numer`).
  static void PokazBladZeszytu(int numer, const std::string& zeszyt, int rok);

  // Fills the trip list with the trips of the trip date's month, those of the
  // surname only when one is given, and shows their total; the month's last
  // number is read again from its numbering.
  void WypiszDelegacje(const std::optional<std::string>& nazwisko);
  void WyczyscListeDelegacji();
  void DopiszWierszDelegacji(const std::string& numer, const std::string& nazwisko,
                             const PozycjaDelegacji* ostatnia, double kwota);
  void PokazRazemMiesieczne();
  bool WierszDanychListy(int wiersz) const;

  // "Diety Razem" and KwotaDiet from the legs grid's column 13, then the totals.
  void PrzeliczRazem();
  // The total due, the amount to pay and its caption as a save would store
  // them from the amount boxes (KwotyZFormularza).
  void PokazNaleznosc();

  Delegacja DelegacjaZFormularza();
  // The header's amounts from the amount boxes, as a save stores them: lump
  // sum, allowances, accommodation, other expenses, the advance and the amount
  // to pay (their sum less the advance); the window's amount variables with them.
  void KwotyZFormularza(NaglowekDelegacji& n);
  // The trip's amount boxes each empty or an amount from 0 typed whole and
  // held to the grosz, else the message naming the first that is not.
  bool KwotyDelegacjiPoprawne();
  // What a save and a printout both need first: a leg in the grid, the trip
  // date a day of the calendar, the amounts of their kind and the leg being
  // edited taken whole; the totals then shown as the save stores them.
  bool DelegacjaGotowa();
  // A new trip shows the number its save would take now, the numbering's
  // next of the trip date's month; false when the numbering cannot be read.
  bool PokazNumerNowejDelegacji();
  void ZapiszDelegacjeZFormularza();
  void PokazZapisanaWLiscie(long numer, const OkresDelegacji& okres, const Delegacja& d);
  void WczytajDoEdycji(const OkresDelegacji& okres, long numer);
  void PrzygotujNowaDelegacje();
  void WyczyscPozycje();

  // The month the trip list shows, and the month of the trip loaded for
  // editing, under which its save writes it.
  std::optional<OkresDelegacji> okresListy_;
  std::optional<OkresDelegacji> okresEdycji_;
  long numerEdycji_ = 0;
  // The entry boxes as the results shown were computed from; none when the
  // results shown are no computation's.
  std::optional<WpisOdcinka> wpisWyliczony_;
  // The entry boxes as the program last filled them (emptied, the way back
  // prepared, a leg or a trip loaded): what differs from them is typing.
  WpisOdcinka wpisPrzygotowany_;
  // The listed trips' month as the trip list's title names it ("marzec,2007").
  std::string miesiacListy_;
  // The amounts of the trip list's rows 1, 2 ..., whose sum is the month total.
  std::vector<double> kwotyListy_;
  // The payer and list date the window was opened at: the trips are saved and
  // deleted in that payer's folder, and the printouts are dated with that date.
  MiesiacOkna miesiac_;
};

inline platform::FormInstance<FrmDelegacje> frmDelegacje;

}  // namespace trelvin
