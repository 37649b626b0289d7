// The annual working-time window: the chosen employee's year of the working-time
// file as 12 months by 31 days with each month's days and hours worked, the
// limits computed from the calendar and the public holidays, and the holiday
// hours; the limits and holidays are typed in and saved, applied to every
// employee of the list, used to fill the employee's year, and printed.
#pragma once

#include <array>
#include <string>

#include "platform/command_button.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "records/rekord_czasu_pracy.h"

namespace trelvin {

class FrmRocznyCzasPracy : public platform::Form {
 public:
  FrmRocznyCzasPracy();

  platform::Label lbData{*this, "lbData"};
  platform::MSFlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
  platform::CommandButton cmdZmiany{*this, "cmdZmiany"};
  platform::CommandButton cmdDrukujRC{*this, "cmdDrukujRC"};
  platform::CommandButton cmdGodzinyRoczne{*this, "cmdGodzinyRoczne"};
  platform::CommandButton CmdLimity{*this, "CmdLimity"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

  // The key of the employee the window was loaded for.
  const std::string& Klucz() const { return klucz_; }

  // The grid's totals row and its columns after the days: worked days and hours,
  // the day and hour limits, holiday hours.
  static constexpr int kWierszRazem = 13;
  static constexpr int kDniPr = 32;
  static constexpr int kGodPr = 33;
  static constexpr int kLimitDni = 34;
  static constexpr int kLimitGod = 35;
  static constexpr int kUrlopy = 36;

 protected:
  void Form_Load() override;

 private:
  void MSFlexGrid1_Click();
  void cmdZmiany_Click();
  // The printout of the year (frm_roczny_czas_pracy_drukuj.cpp).
  void cmdDrukujRC_Click();
  // The limits for the whole list and the fill by limits (frm_roczny_czas_pracy_limity.cpp).
  void CmdLimity_Click();
  void cmdGodzinyRoczne_Click();
  void cmdKoniec_Click();

  void WczytajRok();
  void WczytajMiesiac(int m, const MiesiacCzasuPracy& miesiac, double& urlopyRoku);
  void PokazDzien(int m, int d, const DzienCzasuPracy& dzien, int& swieta);
  void WypelnijMiesiac(int m, MiesiacCzasuPracy& miesiac, const std::string& godzinyDnia,
                       double& dniRoku, double& godzinyRoku);
  void SumujLimity();
  void Koloruj(int m, int d, long tlo, long tekst = 0);
  int Rok() const;

  std::string klucz_;
  std::string nazwisko_;
  std::string imie_;
  // The day cells the user changed since the load (rows 1 to 12, days 1 to 31).
  std::array<std::array<bool, 32>, 13> zmienione_{};
};

inline platform::FormInstance<FrmRocznyCzasPracy> frmRocznyCzasPracy;

// The number as the window shows it: "21", "7.5".
std::string TekstCzasu(double liczba);

// The message after a save or fill: " Zapisano do zbioru czasu pracy " when the
// employee's block was written, else "Brak pracownika w zbiorze rozliczenia
// czasu pracy " titled "Utwórz zbiór "; both with the information icon.
void PokazWynikZapisuCzasu(bool zapisano);

// The annual working-time window of the chosen employee, shown; one loaded for
// another employee is loaded anew.
void PokazRocznyCzasPracy();

}  // namespace trelvin
