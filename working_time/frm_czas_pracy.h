// The monthly working-time window: one month of the chosen employee's year file
// of his list day by day, stepped through the list year, filled by default or
// cleared, edited cell by cell, saved and printed. The window keeps the
// employee, list and list date it was loaded for.
#pragma once

#include <optional>
#include <string>

#include "common/okno_pracownika.h"
#include "platform/command_button.h"
#include "platform/dates.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "records/rekord_czasu_pracy.h"

namespace trelvin {

class FrmCzasPracy : public OknoPracownika {
 public:
  FrmCzasPracy();

  platform::Label lbData{*this, "lbData"};
  platform::Label Label1{*this, "Label1"};
  platform::Label lbwskEtatu{*this, "lbwskEtatu"};
  platform::Label Label3{*this, "Label3"};
  platform::Label lbIloscDniPracy{*this, "lbIloscDniPracy"};
  platform::MSFlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
  platform::CommandButton cmdWroc{*this, "cmdWroc"};
  platform::CommandButton cmdNext{*this, "cmdNext"};
  platform::CommandButton cmdWstawG{*this, "cmdWstawG"};
  platform::CommandButton cmdZeruj{*this, "cmdZeruj"};
  platform::CommandButton cmdZapiszZmiany{*this, "cmdZapiszZmiany"};
  platform::CommandButton cmdDrukCzasuPracy{*this, "cmdDrukCzasuPracy"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

  // The month shown, 1 to 12, of the window's list year.
  int Miesiac() const { return miesiac_; }

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  void cmdWroc_Click();
  void cmdNext_Click();
  void MSFlexGrid1_Click();
  void cmdWstawG_Click();
  void cmdZeruj_Click();
  void cmdZapiszZmiany_Click();
  // The printout of the month (frm_czas_pracy_drukuj.cpp).
  void cmdDrukCzasuPracy_Click();
  void cmdKoniec_Click();

  void PokazMiesiac();
  void ZbudujWiersze();
  void WczytajMiesiac(const RekordCzasuPracy& rekord);
  void WypelnijMiesiac(bool godziny);
  void WypelnijDzien(int d);
  void WyczyscDzien(int d);
  void PokazSumy();
  KomorkiDnia KomorkiWiersza(int wiersz) const;
  void WpiszKomorki(int wiersz, const KomorkiDnia& komorki);
  void WyroznijWiersz(int wiersz, long kolor);
  // The four-digit year of the window's list date.
  int Rok() const;

  int miesiac_ = 1;
  // The hours of an ordinary working day by the block's working time.
  std::string godzinyDnia_ = "8";
  // The employee's hire date, before which the default fill leaves days empty.
  std::optional<platform::Date> zatrudnienie_;
};

inline platform::FormInstance<FrmCzasPracy> frmCzasPracy;

// The monthly working-time window of `dla` (by default the chosen employee on
// the current list), shown; one loaded for another employee or list is closed
// first, its typed changes offered for saving.
void PokazCzasPracy(const PracownikOkna& dla = WybranyPracownik());

}  // namespace trelvin
