// The earlier pay a PIT-11's year leaves out, read from the cards that carried it.
#include "income_tax/placa_sprzed_listy_pit11.h"

#include <optional>
#include <string>

#include "common/zmiene.h"
#include "payroll/placa_zapisana.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {

double PlacaSprzedListyRoku(const PracownikOkna& pracownik, const std::string& rok) {
  for (int miesiac = 12; miesiac >= 1; --miesiac) {
    const std::string okres =
        platform::Right(rok, 2) + (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
    const std::optional<double> placaRoku =
        ZapisanyMiesiac(pracownik, okres).Osoby(pracownik.klucz).placaRokuKarty;
    if (placaRoku)
      return MiesiaceRoku(pracownik, okres).SprzedListy(pracownik.klucz, {*placaRoku, {}});
  }
  return 0;
}

void PowiedzOPlacySprzedListy(const PracownikOkna& pracownik, const std::string& rok) {
  const double sprzedListy = Grosze(PlacaSprzedListyRoku(pracownik, rok));
  if (sprzedListy <= 0)
    return;
  platform::MsgBox(pracownik.nazwisko + " " + pracownik.imie +
                       ": płaca sprzed listy od 01,01 wpisana w oknie płacy, " +
                       platform::FormatNumber(sprzedListy, "#,##0.00") +
                       " zł, nie jest zapisana w kartotekach listy i nie została pobrana. "
                       "Uzupełnij o nią wiersze PIT-11.",
                   platform::mb::kInformation, "Pobierz z kartotek");
}

}  // namespace trelvin
