// The annual working-time window: the chosen employee's year of the working-time
// file as 12 months by 31 days with each month's days and hours worked, the
// limits computed from the calendar and the public holidays, and the holiday
// hours; the limits and holidays are typed in and saved, applied to every
// employee of the list, used to fill the employee's year, and printed. The
// window keeps the employee, list and list date it was loaded for.
#pragma once

#include <array>
#include <functional>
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

class FrmRocznyCzasPracy : public OknoPracownika {
 public:
  FrmRocznyCzasPracy();

  platform::Label lbData{*this, "lbData"};
  platform::MSFlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
  platform::CommandButton cmdZmiany{*this, "cmdZmiany"};
  platform::CommandButton cmdDrukujRC{*this, "cmdDrukujRC"};
  platform::CommandButton cmdGodzinyRoczne{*this, "cmdGodzinyRoczne"};
  platform::CommandButton CmdLimity{*this, "CmdLimity"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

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
  void ZapiszZmianyOkna() override;

 private:
  void MSFlexGrid1_Click();
  void cmdZmiany_Click();
  // Stores the limits and changed days shown; whether the employee's block
  // took them.
  bool ZapiszRok();
  // The printout of the year (frm_roczny_czas_pracy_drukuj.cpp).
  void cmdDrukujRC_Click();
  // The limits for the whole list and the fill by limits (frm_roczny_czas_pracy_limity.cpp).
  void CmdLimity_Click();
  void cmdGodzinyRoczne_Click();
  void cmdKoniec_Click();

  void WczytajRok();
  void WczytajMiesiac(int m, const MiesiacCzasuPracy& miesiac, double& urlopyRoku);
  void PokazDzien(int m, int d, const DzienCzasuPracy& dzien, int& swieta);
  // What the annual fill gives an ordinary working day: the hours of the
  // block's working time, nothing before the hire.
  struct DzienPracy {
    std::string godziny;
    std::optional<platform::Date> zatrudnienie;
  };
  void WypelnijMiesiac(int m, MiesiacCzasuPracy& miesiac, const DzienPracy& dzienPracy,
                       double& dniRoku, double& godzinyRoku);
  void SumujLimity();
  void Koloruj(int m, int d, long tlo, long tekst = 0);
  int Rok() const;
  // Rewrites the window's list's file of its year through the annual
  // temporary copy (SpisCzasuPracy::Przepisz): the employee's blocks through
  // zmiana.blok when it is given, the other blocks through its month and day
  // steps.
  bool PrzepiszRok(const ZmianaCzasuPracy& zmiana);
  // The employee's blocks alone.
  bool PrzepiszBlokPracownika(const std::function<bool(RekordCzasuPracy&)>& zmiana);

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

// The annual working-time window of `dla` (by default the chosen employee on
// the current list), shown; one loaded for another employee or list is closed
// first, its typed changes offered for saving.
void PokazRocznyCzasPracy(const PracownikOkna& dla = WybranyPracownik());

}  // namespace trelvin
