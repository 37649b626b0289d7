// The PIT-11 window frmPit11: one employee's year of income, costs,
// contributions, relief and tax advances, month by month from the card files and
// lists, with the other income rows typed, kept in the list's year file and
// printed onto the PIT-11 and PIT-40 forms.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/okno_pracownika.h"
#include "income_tax/druk_pit11.h"
#include "income_tax/pobranie_pit11.h"
#include "platform/command_button.h"
#include "platform/control_array.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "records/rekord_pit11.h"

namespace trelvin {

// The window keeps the employee, list and list date it was loaded for: its
// gathering, saving, deleting and printing use that list's files of the year
// its period boxes name (the list date's year as the window fills them).
class FrmPit11 : public OknoPracownika {
 public:
  FrmPit11();

  platform::Label Label1{*this, "Label1"};
  platform::TextBox txtODData{*this, "txtODData"};
  platform::Label Label2{*this, "Label2"};
  platform::TextBox txtDoData{*this, "txtDoData"};
  platform::Label Label3{*this, "Label3"};
  // At the turn of the year: how to gather last year's.
  platform::Label lbPrzelomRoku{*this, "lbPrzelomRoku"};

  // The column headings.
  platform::Label lbNaglLp{*this, "lbNaglLp"};
  platform::Label lbNaglPlaca{*this, "lbNaglPlaca"};
  platform::Label LbZzasilkami{*this, "LbZzasilkami"};
  platform::Label lbNaglGodziny{*this, "lbNaglGodziny"};
  platform::Label lbNaglDodatki{*this, "lbNaglDodatki"};
  platform::Label lbNaglRazem{*this, "lbNaglRazem"};
  platform::Label lbNaglKoszty{*this, "lbNaglKoszty"};
  platform::Label lbNaglSkladkaInd{*this, "lbNaglSkladkaInd"};
  platform::Label lbNaglNFZ{*this, "lbNaglNFZ"};
  platform::Label lbNaglStawkaNFZ{*this, "lbNaglStawkaNFZ"};
  platform::Label lbNaglSkladkiZUS{*this, "lbNaglSkladkiZUS"};
  platform::Label lbNaglUlga{*this, "lbNaglUlga"};
  platform::Label lbNaglPodatek{*this, "lbNaglPodatek"};
  platform::Label Label13{*this, "Label13"};
  // Empty cells that keep the labels under the headings in their columns.
  platform::ControlArray<platform::Label> lbOdstep{*this, "lbOdstep", {0, 1, 2, 3, 4, 5, 6, 7}};

  // The month rows 1 to 12, indexes 0 to 11.
  platform::ControlArray<platform::Label> lbLp{
      *this, "lbLp", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  platform::ControlArray<platform::Label> lbPlacaM{
      *this, "lbPlacaM", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  platform::ControlArray<platform::Label> LbGodzinyM{
      *this, "LbGodzinyM", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  platform::ControlArray<platform::Label> LbDodatkiM{
      *this, "LbDodatkiM", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  platform::ControlArray<platform::Label> LbRazemM{
      *this, "LbRazemM", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  platform::ControlArray<platform::Label> lbkosztU{
      *this, "lbkosztU", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  platform::ControlArray<platform::Label> LbSkladkaInd{
      *this, "LbSkladkaInd", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  platform::ControlArray<platform::Label> lbNFZ8{
      *this, "lbNFZ8", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  platform::ControlArray<platform::Label> lbSkladkiZUS{
      *this, "lbSkladkiZUS", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  platform::ControlArray<platform::Label> lbUlga{
      *this, "lbUlga", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  platform::ControlArray<platform::Label> lbZaliczka{
      *this, "lbZaliczka", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};

  platform::Label lbTrzynastka{*this, "lbTrzynastka"};
  platform::TextBox txtTrzynastka{*this, "txtTrzynastka"};
  platform::TextBox txtSKLZDIT{*this, "txtSKLZDIT"};
  platform::TextBox txtNFZT{*this, "txtNFZT"};
  platform::TextBox txtSklZUST{*this, "txtSklZUST"};
  platform::TextBox txtZaliczkaT{*this, "txtZaliczkaT"};
  platform::Label lbJubileusz{*this, "lbJubileusz"};
  platform::TextBox txtJubileusz{*this, "txtJubileusz"};
  platform::TextBox txtZaliczkaNJ{*this, "txtZaliczkaNJ"};
  platform::Label lbSwUrlopowe{*this, "lbSwUrlopowe"};
  platform::TextBox txtSwUrlopowe{*this, "txtSwUrlopowe"};
  platform::TextBox txtZaliczkaSU{*this, "txtZaliczkaSU"};

  platform::Label lbRR{*this, "lbRR"};
  platform::TextBox txtRazemPlaca{*this, "txtRazemPlaca"};
  platform::TextBox txtRazemGodziny{*this, "txtRazemGodziny"};
  platform::TextBox txtRazemDodatki{*this, "txtRazemDodatki"};
  platform::TextBox txtRazemRazem{*this, "txtRazemRazem"};
  platform::TextBox txtRazemKoszty{*this, "txtRazemKoszty"};
  platform::TextBox txtRazemSkladkiZDRi{*this, "txtRazemSkladkiZDRi"};
  platform::TextBox txtNFZRazem{*this, "txtNFZRazem"};
  platform::TextBox txtRazemSkladkiZUS{*this, "txtRazemSkladkiZUS"};
  platform::TextBox txtRazemUlga{*this, "txtRazemUlga"};
  platform::TextBox txtRazemZaliczka{*this, "txtRazemZaliczka"};
  // The income of the year exempt from tax of an employee under 26, left out of
  // row 1; the printed form has no box for it, which the note beside says.
  platform::Label lbZwolnione{*this, "lbZwolnione"};
  platform::TextBox txtZwolnione{*this, "txtZwolnione"};
  platform::Label lbZwolnioneDruk{*this, "lbZwolnioneDruk"};

  // The other income rows 2, 3, 5, 6, 7, 8, 9, 10 and 11, typed.
  platform::ControlArray<platform::Label> lbZrodlo{*this, "lbZrodlo", {0, 1, 2, 3, 4, 5, 6, 7, 8}};
  platform::ControlArray<platform::TextBox> txtRMII{*this, "txtRMII", {0, 1, 2, 3, 4, 5, 6, 7, 8}};
  platform::ControlArray<platform::TextBox> txtKUII{*this, "txtKUII", {0, 1, 2, 3, 4}};
  platform::ControlArray<platform::TextBox> txtRazemSkladkiZDRiII{
      *this, "txtRazemSkladkiZDRiII", {0, 1, 2, 3, 4, 5}};
  platform::ControlArray<platform::TextBox> txtRazemNFZII{
      *this, "txtRazemNFZII", {0, 1, 2, 3, 4, 5}};
  platform::ControlArray<platform::TextBox> txtSKLZUSII{
      *this, "txtSKLZUSII", {0, 1, 2, 3, 4, 5, 6, 7, 8}};
  platform::ControlArray<platform::TextBox> txtzaliczkaII{
      *this, "txtzaliczkaII", {0, 1, 2, 3, 4, 5, 6, 7, 8}};
  platform::TextBox txtUlga11{*this, "txtUlga11"};
  // The income of the year exempt from tax of a contractor under 26, left out
  // of the row of mandates (row 6).
  platform::Label lbZwolnioneZlecen{*this, "lbZwolnioneZlecen"};
  platform::TextBox txtZwolnioneZlecen{*this, "txtZwolnioneZlecen"};
  // The cells of those rows without a box.
  platform::ControlArray<platform::Label> lbBrak{
      *this, "lbBrak", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}};

  platform::Label lbPrzychody77{*this, "lbPrzychody77"};
  platform::TextBox txtPrzychody77{*this, "txtPrzychody77"};
  platform::Label lbPrzychody78{*this, "lbPrzychody78"};
  platform::TextBox txtPrzychody78{*this, "txtPrzychody78"};
  platform::Label lbKosztyU{*this, "lbKosztyU"};
  platform::TextBox txtKosztyU{*this, "txtKosztyU"};
  platform::Label lbPitR{*this, "lbPitR"};
  platform::OptionButton Option1{*this, "Option1"};
  platform::OptionButton Option2{*this, "Option2"};

  platform::CommandButton cmdPobierz{*this, "cmdPobierz"};
  platform::CommandButton cmdZapisz{*this, "cmdZapisz"};
  platform::CommandButton cmdUsun{*this, "cmdUsun"};
  platform::CommandButton cmdDopisz{*this, "cmdDopisz"};
  platform::CommandButton CmdZeZbioru{*this, "CmdZeZbioru"};
  platform::CommandButton cmdDrukujPIT40{*this, "cmdDrukujPIT40"};
  platform::CommandButton cmdDrukuj{*this, "cmdDrukuj"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 private:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;
  void cmdPobierz_Click();
  void cmdZapisz_Click();
  void CmdZeZbioru_Click();
  void cmdDopisz_Click();
  void cmdUsun_Click();
  void cmdDrukuj_Click();
  void cmdDrukujPIT40_Click();
  void cmdKoniec_Click();

  void UlozOkno();
  void PokazRok(const RokPit11& rok);
  void PokazZlecenia(const ZleceniaPit11& zlecenia);
  // The record's amounts from the window's boxes, as the save and the append
  // share them.
  void PrzepiszPolaDoRekordu(RekordPit11& rekord) const;
  // True when every amount box the save reads (and, for the append, the year's
  // total too) holds an amount from 0 held to the grosz or is empty; otherwise
  // the first wrong box is named by its row and column and nothing is
  // written.
  bool KwotyPoprawne(bool zRazemRazem) const;
  void PokazRekord(const RekordPit11& rekord);
  // False when the boxes hold no amount, the saved record of the employee
  // holds some, and the user declined the shared question.
  bool ZapisOknaDozwolony(const std::vector<RekordPit11>& rekordy) const;
  // The year ("rrrr") every step of the window works on: the one its period
  // boxes name, the list date's year when neither box holds a date. None when
  // the two boxes name two years: that is told, and the step does nothing.
  std::optional<std::string> RokOkresu() const;
  std::optional<PolaDrukuPit11> PolaDruku() const;
  // At the turn of the year (RokPoprzedniNaPrzelomie) the label beside the
  // period boxes names last year's period to type.
  void PokazPrzelomRoku();

  // Which box of the costs column and of the two health columns each of the
  // other income rows 2 ... 11 has; -1 where the form has none.
  static constexpr int kKosztyWiersza[] = {-1, -1, -1, 0, 1, 2, 3, -1, 4};
  static constexpr int kZdrowotneWiersza[] = {0, -1, -1, 1, 2, 3, 4, -1, 5};
  // The place of the row of mandates (row 6) among them.
  static constexpr int kWierszZlecen = 3;

  std::string klucz_;  // the employee the window was loaded for
  std::string nazwisko_;
  std::string imie_;
  // The 13th-salary, jubilee and holiday-benefit parts the shown totals were
  // built with: those the last gathering computed, or the record's own after a
  // load or a save; none in a window that has shown neither since it loaded.
  struct CzesciSum {
    double skladkaZDRI = 0, nfz = 0, skladkiZUS = 0, zaliczki = 0;
  };
  CzesciSum czesciSum_;
  static CzesciSum CzesciRekordu(const RekordPit11& rekord);
};

// Its one instance, named as the window.
inline platform::FormInstance<FrmPit11> frmPit11;

// The PIT-11 window of `dla` (by default the chosen employee on the current
// list), shown: one loaded for him on his list comes forward, one loaded for
// another is loaded anew, its typed changes offered first.
void PokazPit11(const PracownikOkna& dla = WybranyPracownik());

}  // namespace trelvin
