// The record of the earlier pay typed in the pay window for persons of a list
// who already had a card of the year: one line per save, never rewritten, so
// that every card of the year made before it is told by its fingerprint
// (payroll/placa_zapisana ZapiszOdciskRoku takes the file's fingerprint).
#pragma once

#include <optional>
#include <string>

namespace trelvin {

// One save that changed a person's earlier pay: his key and names, the list
// date of the pay window, and the earlier pay as saved (nothing: left empty).
struct ZmianaPlacySprzedListy {
  std::string klucz;
  std::string nazwisko;
  std::string dataListy;
  std::optional<double> sprzedListy;
};

// Adds the change at the end of the record `sciezka`, made when missing, whole
// or not at all. Errors: as platform::AppendWhole's.
void DopiszZmianePlacySprzedListy(const std::string& sciezka, const ZmianaPlacySprzedListy& zmiana);

}  // namespace trelvin
