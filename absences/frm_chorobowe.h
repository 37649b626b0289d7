// The sick-leave window: the month's four sick periods and three unpaid periods
// of the chosen employee's pay record, their dates from two calendars, the save
// that computes each period's sick pay, and the year's sick leave from the card
// files. The window works for the employee, list and list date it was filled
// for.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "absences/daty_nieobecnosci.h"
#include "common/okno_pracownika.h"
#include "platform/command_button.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/month_view.h"
#include "platform/text_box.h"
#include "records/rekord_placy.h"

namespace trelvin {

class FrmChorobowe : public OknoPracownika {
 public:
  // The sick days the employer pays: of the year before the month, and typed
  // in the month's periods it pays.
  struct DniPlatnika {
    double przed = 0;
    double wMiesiacu = 0;
  };

  FrmChorobowe();

  // The controls are declared in the tab order: row by row through the four
  // sick periods and the three unpaid periods, then the year values, then the
  // buttons.
  platform::Label lbRodzaj{*this, "lbRodzaj"};
  platform::Label lbNaglowekSrednia{*this, "lbNaglowekSrednia"};
  platform::Label lbNaglowekDni{*this, "lbNaglowekDni"};
  platform::Label lbNaglowekOd{*this, "lbNaglowekOd"};
  platform::Label lbNaglowekDo{*this, "lbNaglowekDo"};
  platform::Label lbNaglowekKod{*this, "lbNaglowekKod"};
  platform::Label lbNaglowekProcent{*this, "lbNaglowekProcent"};
  platform::Label lbNaglowekKwota{*this, "lbNaglowekKwota"};

  platform::Label lbChorobowe1{*this, "lbChorobowe1"};
  platform::TextBox txtSredniaCH1{*this, "txtSredniaCH1"};
  platform::TextBox txtLiczbadni1{*this, "txtLiczbadni1"};
  platform::TextBox txtokresOd1{*this, "txtokresOd1"};
  platform::TextBox txtokresDo1{*this, "txtokresDo1"};
  platform::TextBox txtKodPrzerwy1{*this, "txtKodPrzerwy1"};
  platform::TextBox txtCh1Pr{*this, "txtCh1Pr"};
  platform::Label lbch1{*this, "lbch1"};

  platform::Label lbChorobowe2{*this, "lbChorobowe2"};
  platform::TextBox txtSredniaCH2{*this, "txtSredniaCH2"};
  platform::TextBox txtLiczbadni2{*this, "txtLiczbadni2"};
  platform::TextBox txtokresod2{*this, "txtokresod2"};
  platform::TextBox txtokresDo2{*this, "txtokresDo2"};
  platform::TextBox txtKodPrzerwy2{*this, "txtKodPrzerwy2"};
  platform::TextBox txtCh2Pr{*this, "txtCh2Pr"};
  platform::Label LbCh2{*this, "LbCh2"};

  platform::Label lbChorobowe3{*this, "lbChorobowe3"};
  platform::TextBox txtSredniaCH3{*this, "txtSredniaCH3"};
  platform::TextBox txtLiczbadni3{*this, "txtLiczbadni3"};
  platform::TextBox txtokresOd3{*this, "txtokresOd3"};
  platform::TextBox txtokresDo3{*this, "txtokresDo3"};
  platform::TextBox txtKodPrzerwy3{*this, "txtKodPrzerwy3"};
  platform::TextBox txtCh3Pr{*this, "txtCh3Pr"};
  platform::Label Lbch3{*this, "Lbch3"};

  platform::Label lbChorobowe4{*this, "lbChorobowe4"};
  platform::TextBox txtSredniaCH4{*this, "txtSredniaCH4"};
  platform::TextBox txtLiczbadni4{*this, "txtLiczbadni4"};
  platform::TextBox txtokresOd4{*this, "txtokresOd4"};
  platform::TextBox txtokresDo4{*this, "txtokresDo4"};
  platform::TextBox txtKodPrzerwy4{*this, "txtKodPrzerwy4"};
  platform::TextBox txtCh4Pr{*this, "txtCh4Pr"};
  platform::Label Lbch4{*this, "Lbch4"};

  platform::Label Label5{*this, "Label5"};
  platform::Label Label6{*this, "Label6"};
  platform::Label lbNaglowekBezplatnych{*this, "lbNaglowekBezplatnych"};
  // The unpaid rows' column headings, each over its own column.
  platform::Label lbNaglowekBzpDni{*this, "lbNaglowekBzpDni"};
  platform::Label lbNaglowekBzpOd{*this, "lbNaglowekBzpOd"};
  platform::Label lbNaglowekBzpDo{*this, "lbNaglowekBzpDo"};
  platform::Label lbNaglowekBzpKod{*this, "lbNaglowekBzpKod"};

  platform::Label lbBezplatne1{*this, "lbBezplatne1"};
  platform::TextBox txtBZP1dni{*this, "txtBZP1dni"};
  platform::TextBox txtBZP1Od{*this, "txtBZP1Od"};
  platform::TextBox txtBZP1Do{*this, "txtBZP1Do"};
  platform::TextBox txtBZP1Kod{*this, "txtBZP1Kod"};
  platform::Label lbBezplatne2{*this, "lbBezplatne2"};
  platform::TextBox txtBZP2dni{*this, "txtBZP2dni"};
  platform::TextBox txtBZP2Od{*this, "txtBZP2Od"};
  platform::TextBox txtBZP2Do{*this, "txtBZP2Do"};
  platform::TextBox txtBZP2Kod{*this, "txtBZP2Kod"};
  platform::Label lbBezplatne3{*this, "lbBezplatne3"};
  platform::TextBox txtBZP3dni{*this, "txtBZP3dni"};
  platform::TextBox txtBZP3Od{*this, "txtBZP3Od"};
  platform::TextBox txtBZP3Do{*this, "txtBZP3Do"};
  platform::TextBox txtBZP3Kod{*this, "txtBZP3Kod"};

  platform::Label lbDniChorobyOd01{*this, "lbDniChorobyOd01"};
  platform::TextBox txtDniChorobyOd01{*this, "txtDniChorobyOd01"};
  platform::Label lbSredniaChorobowa{*this, "lbSredniaChorobowa"};
  platform::TextBox txtSredniaChorobowa{*this, "txtSredniaChorobowa"};
  platform::Label lbNapisAbsencja{*this, "lbNapisAbsencja"};
  platform::Label lbabsencja{*this, "lbabsencja"};
  platform::Label lbNapisCHR{*this, "lbNapisCHR"};
  platform::Label LbCHR{*this, "LbCHR"};

  platform::CommandButton cmdWylicz{*this, "cmdWylicz"};
  platform::CommandButton cmdHistoriachorobowego{*this, "cmdHistoriachorobowego"};
  platform::CommandButton cmdWprowadzDoCzasuPracy{*this, "cmdWprowadzDoCzasuPracy"};
  platform::CommandButton cmdZapiszZmiany{*this, "cmdZapiszZmiany"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

  platform::MonthView MonthView1{*this, "MonthView1"};
  platform::MonthView MonthView2{*this, "MonthView2"};

  platform::MSFlexGrid MSFlexGrid9{*this, "MSFlexGrid9"};
  platform::CommandButton cmdWylaczHistorie{*this, "cmdWylaczHistorie"};
  platform::Label lbLacznaIloscDni{*this, "lbLacznaIloscDni"};

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  // The boxes of one sick period, its amount label and the row's caption.
  struct PolaOkresu {
    platform::TextBox& srednia;
    platform::TextBox& dni;
    platform::TextBox& od;
    platform::TextBox& doDnia;
    platform::TextBox& kod;
    platform::TextBox& procent;
    platform::Label& kwota;
    platform::Label& wiersz;
  };
  // The boxes of one unpaid period and the row's caption.
  struct PolaPrzerwy {
    platform::TextBox& dni;
    platform::TextBox& od;
    platform::TextBox& doDnia;
    platform::TextBox& kod;
    platform::Label& wiersz;
  };
  // The boxes that give one period of either kind: its days in the month, its
  // first and last day, and the row's caption.
  struct PolaDatOkresu {
    const platform::TextBox& dni;
    const platform::TextBox& od;
    const platform::TextBox& doDnia;
    const platform::Label& wiersz;
  };
  std::array<PolaOkresu, 4> PolaOkresow();
  std::array<PolaPrzerwy, 3> PolaPrzerw();
  // The seven periods: sick periods 1-4, then unpaid periods 1-3.
  std::array<PolaDatOkresu, 7> PolaDatOkresow();
  // The seven periods' day-count boxes: sick periods 1-4, unpaid periods 1-3.
  std::array<platform::TextBox*, 7> PolaDni();

  void UstawNapisy();
  void UlozOkno();
  void PolaczZdarzenia();
  // A pay record's key as this window takes it: a citizenship "0" becomes
  // "POLSKIE" in the record, and an empty one counts as Polish.
  static std::string KluczRekordu(RekordPlacy& rekord);

  // The opening, the average-base window shown and the closing
  // (frm_chorobowe.cpp).
  void cmdWylicz_Click();
  void cmdKoniec_Click();
  void WypelnijZRekordu(RekordPlacy& rekord);
  void PokazKwoty(RekordPlacy& rekord, bool kwotaRazemRegionalnie);
  void PokazAbsencje();
  void PrzepiszPolaDoRekordu(RekordPlacy& rekord);
  void ZamienPrzecinkiWPolach(bool wZapisie);

  // The save (frm_chorobowe_zapis.cpp).
  void cmdZapiszZmiany_Click();
  // Every base, day count and percent box empty or typed whole, of its kind
  // and within its bound, every period's first and last day empty or a day of
  // the calendar written ddmmrrrr, and every period as OkresPoprawny says;
  // else the message naming the first box that is not. The save and the
  // transfer into the working-time file take the boxes by this one check.
  bool PolaOknaPoprawne();
  // The one rule of a period of either kind: both its dates or neither; given
  // them, its last day not before its first and its days in the month above 0
  // and no more than its dates span. Otherwise the message naming the box.
  bool OkresPoprawny(const PolaDatOkresu& okres) const;
  // What the transfer into the working-time file needs beyond that: a period
  // with its dates; else the message asking for the first period's first day.
  bool OkresyDoCzasuPracyPoprawne();
  // Edits the employee's record from the boxes; false, with no box changed,
  // when the user cancels at the warning about the employer's days.
  bool ZapiszDoRekordu(RekordPlacy& rekord);
  // The days the employer pays: of the year before the month and of the
  // month's periods it pays; the warning comes past the 33 it pays in a year.
  DniPlatnika PoliczDniPlatnika();

  // The dates (frm_chorobowe_daty.cpp).
  void PolePoczatkuWcisniete(int numerPola);
  void txtokresDo1_MouseDown();
  void MonthView1_DateClick(std::chrono::year_month_day data);
  void MonthView2_DateClick(std::chrono::year_month_day data);
  void txtokresDo1_Change();
  void txtokresDo1_LostFocus();
  void PolePoczatku_KeyPress(platform::TextBox& pole, int& KeyAscii);
  void txtokresDo1_KeyPress(int& KeyAscii);
  // `okres` cut to the list month, with the message when it had days outside
  // it; nothing when it has no day in the month.
  std::optional<OkresNieobecnosci> OkresWMiesiacu(OkresNieobecnosci okres) const;
  // Puts the days of sick period 1 from its two dates into its day count and
  // says whether it could; otherwise, when `zKomunikatem`, shows the format
  // message of the first date that is no date.
  bool PoliczDniOkresu1(bool zKomunikatem);
  void PokazOkres1(const OkresNieobecnosci& okres);

  // The transfer into the working-time file (frm_chorobowe_czas_pracy.cpp).
  void cmdWprowadzDoCzasuPracy_Click();

  // The history (frm_chorobowe_historia.cpp).
  void cmdHistoriachorobowego_Click();
  void cmdWylaczHistorie_Click();

  // Off while the save or the recount changes the boxes itself: its changes of
  // the last day of sick period 1 do not recount the days.
  bool regulaDatyWlaczona_ = true;

  // The date entry's state while the window is open.
  std::int16_t NumerPolaDaty = 0;
};

inline platform::FormInstance<FrmChorobowe> frmChorobowe;

// The sick-leave window of `dla` (by default the chosen employee on the
// current list), shown: one filled for him on his list comes forward, one
// filled for another employee or list is closed first, its typed changes
// offered for saving.
void PokazChorobowe(const PracownikOkna& dla = WybranyPracownik());

}  // namespace trelvin
