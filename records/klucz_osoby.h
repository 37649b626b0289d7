// The key that joins an employee's records across the files of a list: the PESEL,
// or the passport number when the citizenship does not begin with "POLSK". Which
// citizenships count as "POLSKIE" before the test differs between the operations
// of the files, so every caller names its rule.
#pragma once

#include <string>

namespace trelvin {

// Which citizenships count as "POLSKIE" before the key is formed. "0" always
// does; the rules differ in an empty citizenship and in other texts beginning
// with "0".
enum class RegulaKlucza {
  kZeroLubPuste,  // exactly "0", or empty: the person and personnel files
  kPelna,         // beginning with "0", or empty: the full rule
  kWaska,         // exactly "0" only; an empty citizenship stays empty: the narrow rule
};

// The citizenship as the rule counts it: "POLSKIE" when the rule counts it so,
// otherwise unchanged.
std::string PoliczObywatelstwo(const std::string& obywatelstwo, RegulaKlucza regula);

// The key of a person whose counted citizenship is given: the PESEL when the
// first five characters of the citizenship in capitals are "POLSK" ("POLSKIE",
// "Polska", "polskie"), otherwise the passport number, which may be empty.
std::string KluczOsoby(const std::string& policzoneObywatelstwo, const std::string& pesel,
                       const std::string& paszport);

// The key of a record that holds the fields Obywatelstwo, Pesel and Paszport
// (the person, personnel and pay records): counts its citizenship by the rule,
// keeps the counted form in the record, so that a rewrite writes it back, and
// returns the key.
template <class Rekord>
std::string KluczOsoby(Rekord& rekord, RegulaKlucza regula) {
  rekord.Obywatelstwo = PoliczObywatelstwo(rekord.Obywatelstwo, regula);
  return KluczOsoby(rekord.Obywatelstwo, rekord.Pesel, rekord.Paszport);
}

}  // namespace trelvin
