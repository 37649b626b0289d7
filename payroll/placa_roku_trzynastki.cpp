// The year's pay a 13th salary comes after, from the month's card or the month
// as the card run will compute it.
#include "payroll/placa_roku_trzynastki.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "payroll/placa_zapisana.h"
#include "payroll/wylicz_wyplate.h"
#include "platform/files.h"
#include "records/plik_rekordow.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"

namespace trelvin {

std::map<std::string, RekordKarty> KartyPoKluczu(const std::string& sciezka) {
  static const PolaKarty kPola = WybierzPolaKarty(
      &RekordKarty::Pesel, &RekordKarty::Paszport, &RekordKarty::Obywatelstwo, &RekordKarty::Status,
      &RekordKarty::PodstawaZUS, &RekordKarty::Pole130, &RekordKarty::Pole137, &RekordKarty::Brutto,
      &RekordKarty::ZasilekMacierzynski, &RekordKarty::ChoroboweZUS, &RekordKarty::KwotaUlgi,
      &RekordKarty::UlgaZastosowana, &RekordKarty::UlgaNiewykorzystana);
  std::map<std::string, RekordKarty> karty;
  std::optional<platform::RecordReader> plik = OtworzJesliJest(sciezka);
  while (plik && !plik->Eof()) {
    RekordKarty karta;
    CzytajPolaKarty(*plik, kPola, karta);
    // A later card of the same key is dropped, as `try_emplace` leaves the stored one alone. Each
    // pass starts a new `karta`, so moving it into the map leaves no emptied record for the next
    // read.
    if (karta.Status != 2)
      karty.try_emplace(KluczLiniiKarty(karta), std::move(karta));
  }
  return karty;
}

std::optional<double> PlacaRokuTrzynastki(const PracownikOkna& osoba, const RekordKarty* karta,
                                          double innychList, const StawkiRoku& stawki) {
  // A card that is there decides alone: when it lacks the year the result is nothing, and the
  // month is not computed instead. A year of 10000, 2000 on other lists and a base of 3000 give
  // 15000.
  if (karta) {
    if (const std::optional<double> rok = PlacaRokuKarty(*karta))
      return *rok + innychList + karta->PodstawaZUS;
    return std::nullopt;
  }
  const std::optional<WyliczonaWyplata> miesiac = WyplataPrzedKarta(osoba, stawki);
  if (!miesiac || !miesiac->wynik.policzony)
    return std::nullopt;
  // The same three-part sum as from a card, with the year taken from the pay data returned with
  // the calculation and the base from its result.
  return LiczbaPola(miesiac->dane.placa.BruttoOd01) + innychList +
         miesiac->wynik.wyniki.PodstawaZUS;
}

}  // namespace trelvin
