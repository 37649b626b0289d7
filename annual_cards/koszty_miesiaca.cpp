// The costs a person's month bears on his annual card: the card's, or those a
// line of its month rows took in a month its card paid no pay.
#include "annual_cards/koszty_miesiaca.h"

#include <optional>
#include <string>

#include "payroll/podatnicy_listy.h"
#include "records/klucz_linii.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "records/wyplata_miesiaca.h"

namespace trelvin {

double KosztyMiesiacaKartoteki(const OsobaKartoteki& osoba, const std::string& okres,
                               const RekordKarty& karta, const WartosciStawek& stawki) {
  WyplataMiesiaca wyplata = WyplataKarty(karta);
  if (wyplata.placa > 0)
    return karta.KosztyUzyskania;
  std::optional<RekordListyDodatkowej> pierwsza;
  for (const RodzajListyDodatkowej rodzaj :
       {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
        RodzajListyDodatkowej::kTrzynastki, RodzajListyDodatkowej::kJubileusze,
        RodzajListyDodatkowej::kUrlopy}) {
    for (const RekordListyDodatkowej& linia :
         CzytajListeDodatkowaJesliJest(SciezkaListyDodatkowej(rodzaj, osoba, okres)))
      if (!pierwsza && KluczLiniiOsoby(linia.Pesel.Text(), osoba.klucz) &&
          LiniaWyplacaWOkresie(rodzaj, linia, okres))
        pierwsza = linia;
    if (pierwsza)
      break;
  }
  if (!pierwsza)
    return karta.KosztyUzyskania;
  wyplata.zLinii = true;
  const PodatnicyListy podatnicy(osoba.sciezkaOsob, osoba.sciezkaPlac, KluczLinii(osoba.klucz));
  const RekordPlacy* placa = podatnicy.Placa(*pierwsza);
  return KosztyWyplaty(wyplata, karta.KosztyUzyskania,
                       placa ? KosztyPlacy(*placa, stawki.PRKu, 0) : 0);
}

}  // namespace trelvin
