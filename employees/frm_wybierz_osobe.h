// The employee picker frmWybierzOsobe ("Wybierz Osobę z listy "): every employee
// of every payroll list of the current payer in one list box, so that a
// certificate can be made for any of them without choosing a list first.
// Choosing a line makes its employee and list the chosen ones.
#pragma once

#include <string>
#include <vector>

#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "records/rekord_osoby.h"

namespace trelvin {

// The line of one employee among all of the payer's, 77 characters: the running
// number in 3 (its last three digits), a point, surname in 25, a blank, first
// name in 20, the key column in 11, a blank, insurance code in 6, a blank, the
// list's short name in 8. The picker shows the employee's key there, the
// personnel printouts window the PESEL.
std::string LiniaOsobyPlatnika(int numer, const RekordOsoby& osoba, const std::string& skrot,
                               const std::string& klucz);
inline std::string LiniaOsobyPlatnika(int numer, const RekordOsoby& osoba,
                                      const std::string& skrot) {
  return LiniaOsobyPlatnika(numer, osoba, skrot, osoba.Pesel);
}

class FrmWybierzOsobe : public platform::Form {
 public:
  FrmWybierzOsobe();

  platform::ListBox lstListaOsob{*this, "lstListaOsob"};
  platform::Label Label1{*this, "Label1"};
  platform::CommandButton CmdWybierz{*this, "CmdWybierz"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 protected:
  void Form_Load() override;

 private:
  void lstListaOsob_Click();
  void cmdKoniec_Click();

  void DodajOsobyListy(const std::string& skrot);

  // The key of each line's employee by the key rule (the passport number of a
  // foreign employee, which the line does not show), in the order of the lines.
  std::vector<std::string> klucze_;
};

inline platform::FormInstance<FrmWybierzOsobe> frmWybierzOsobe;

}  // namespace trelvin
