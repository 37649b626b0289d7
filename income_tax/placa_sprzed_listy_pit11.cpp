// The earlier pay a PIT-11's year leaves out, from the cards the gathering read.
#include "income_tax/placa_sprzed_listy_pit11.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {

void PlacaSprzedListyPit11::Karta(int miesiac, const RekordKarty& karta) {
  // Month 1 sits at index 0; at() throws for a month outside 1 to 12.
  PlacaZapisana& m = miesiace_.at(static_cast<std::size_t>(miesiac - 1));
  const PlacaZapisana linie = m;  // lines added before the card stay added
  // Overwrites the whole slot that m refers to, so the earlier lines had to be copied out by value
  // first.
  m = PlacaKarty(karta);
  DodajLinie(m, linie);
}

void PlacaSprzedListyPit11::Linia(int miesiac, RodzajListyDodatkowej rodzaj,
                                  const RekordListyDodatkowej& linia) {
  DodajLinie(miesiace_.at(static_cast<std::size_t>(miesiac - 1)), PlacaLinii(rodzaj, linia));
}

void PlacaSprzedListyPit11::Trzynastka(const std::string& okres,
                                       const RekordListyDodatkowej& linia) {
  // Only the year digits of okres count: "0903" tries "0901" to "0912". A line matching no month
  // adds nothing.
  for (int miesiac = 1; miesiac <= 12; ++miesiac)
    if (TrzynastkaWOkresie(
            linia, platform::Left(okres, 2) + (miesiac < 10 ? "0" : "") + std::to_string(miesiac)))
      Linia(miesiac, RodzajListyDodatkowej::kTrzynastki, linia);
}

double PlacaSprzedListyPit11::Kwota() const {
  // Walks back from December; miesiac points one past the month examined. If May is the latest
  // month with a year's pay, the range passed on is January to April, and for January it is empty.
  // A stored 0 also ends the search, since only presence is tested.
  for (auto miesiac = miesiace_.end(); miesiac != miesiace_.begin(); --miesiac)
    if (const std::optional<double> placaRoku = (miesiac - 1)->placaRokuKarty)
      return SprzedListyZMiesiecy({miesiace_.begin(), miesiac - 1}, *placaRoku);
  return 0;
}

void PowiedzOPlacySprzedListy(const PracownikOkna& pracownik, double sprzedListy) {
  // Converted before the test, so the check and the message use the same amount; zero or less
  // stays silent.
  sprzedListy = Grosze(sprzedListy);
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
