// The Labour Fund rule of the payroll applied to the employees of the hours and
// additional-payments printouts: the minimum-pay test is made on an employee's
// whole month, his card's contribution base with his hours, his additional
// payments that bear contributions and the 13th salary computed in the month,
// by his Labour Fund switch, against the
// minimum pay reduced for his card's days of sick leave and benefits, as the
// payroll list and the contribution set make it.
#pragma once

#include <map>
#include <string>

namespace trelvin {

class MiesiacFunduszuPracy {
 public:
  // Nothing of the month known: every employee is charged.
  MiesiacFunduszuPracy() = default;

  // The month `okres` of the list `skrotListy`: its card file, hours list,
  // additional-payments list and the year's 13th-salary list, each passed over
  // when missing; any other failure
  // of reading is thrown.
  static MiesiacFunduszuPracy Wczytaj(const std::string& skrotListy, const std::string& okres);

  // Whether the Labour Fund is charged on the pay of the employee whose line
  // key is `kluczLinii`.
  bool Naliczany(const std::string& kluczLinii) const;

 private:
  struct Osoba {
    std::string wskaznik;   // the card's Labour Fund switch, empty (automatic) without a card
    double podstawa = 0;    // the month's pay that bears contributions
    double dniChoroby = 0;  // the card's days of sick leave and benefits
  };
  bool wczytany_ = false;
  int dniMiesiaca_ = 0;
  std::map<std::string, Osoba> osoby_;  // by the key as a list line holds it
};

}  // namespace trelvin
