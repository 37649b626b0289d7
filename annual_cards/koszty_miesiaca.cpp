// The costs a person's month bears on his annual card: the card's, with those
// the lines of its month took where they bear costs of their own.
#include "annual_cards/koszty_miesiaca.h"

#include <string>
#include <vector>

#include "payroll/podatnicy_listy.h"
#include "payroll/wyplaty_linii.h"
#include "records/klucz_linii.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/wyplata_miesiaca.h"

namespace trelvin {

double KosztyMiesiacaKartoteki(const OsobaKartoteki& osoba, const std::string& okres,
                               const RekordKarty& karta, const WartosciStawek& stawki) {
  const PodatnicyListy podatnicy(osoba.sciezkaOsob, osoba.sciezkaPlac, KluczLinii(osoba.klucz));
  const std::vector<ZaplaconaLinia> linie =
      LinieOsobyMiesiaca(osoba, osoba.klucz, okres, stawki,
                         [&](const RekordListyDodatkowej& l) { return podatnicy.Skladki(l); });
  if (linie.empty())
    return karta.KosztyUzyskania;
  WyplataMiesiaca wyplata = WyplataKarty(karta);
  double koszty = 0;
  for (const ZaplaconaLinia& l : linie) {
    DodajLinie(wyplata, podatnicy.Placa(l.linia));
    koszty += l.kosztyIUlga.koszty;
  }
  return KosztyWyplaty(wyplata, karta.KosztyUzyskania, koszty);
}

}  // namespace trelvin
