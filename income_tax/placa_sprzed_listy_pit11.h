// The earlier pay of a PIT-11's year that the list's cards carried in the
// year's pay but its months do not hold: pay typed in the pay window as earlier
// pay (from this payer before the list's first month, or from other lists),
// which the year gathered from the cards and lists leaves out. It is found from
// the employee's cards and lines the gathering reads, with no file read again.
#pragma once

#include <array>
#include <string>

#include "common/pracownik_okna.h"
#include "payroll/placa_zapisana.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

// The employee's months of the year as the gathering found them.
class PlacaSprzedListyPit11 {
 public:
  // The employee's card of the month `miesiac` (1 to 12).
  void Karta(int miesiac, const RekordKarty& karta);
  // The employee's hours or additional-payments line of the month `miesiac`.
  void Linia(int miesiac, RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia);
  // The employee's line of the 13th-salary file of the year of the period
  // `okres` ("rrmm"), in the month it is dated in (TrzynastkaWOkresie).
  void Trzynastka(const std::string& okres, const RekordListyDodatkowej& linia);

  // The earlier pay in the year's pay the employee's last card of the year
  // carried before its month, beyond what his months before it hold
  // (SprzedListyZMiesiecy); 0 without a card of his that carried it.
  double Kwota() const;

 private:
  std::array<PlacaZapisana, 12> miesiace_{};
};

// Tells, when the year holds such earlier pay `sprzedListy`, the employee and
// the amount that the gathered year leaves out, so that the user completes the
// rows.
void PowiedzOPlacySprzedListy(const PracownikOkna& pracownik, double sprzedListy);

}  // namespace trelvin
