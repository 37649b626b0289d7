// The record of a month emptied in the annual card, and how it is told apart.
#include "annual_cards/oprozniona_karta.h"

#include <string>

#include "platform/variant.h"
#include "records/rekord_karty.h"

namespace trelvin {

// Builds an emptied record and recognises one later. The fields to keep are copied by name into a
// fresh record, so a field that is neither copied nor listed in the two loops stays as RekordKarty
// constructs it. Both functions share the constant kEtatOproznionejKarty: the one writes it, the
// other compares with it.
RekordKarty OproznionaKarta(const RekordKarty& k) {
  RekordKarty p;
  p.Poczatek = k.Poczatek;
  p.Nazwisko = k.Nazwisko;
  p.Imie = k.Imie;
  p.Pesel = k.Pesel;
  p.KodUbezpieczenia = k.KodUbezpieczenia;
  p.ROR = k.ROR;
  p.Obywatelstwo = k.Obywatelstwo;
  p.Pole123 = k.Pole123;
  p.Pole124 = k.Pole124;
  p.Pole125 = k.Pole125;
  p.DataUrodzenia = k.DataUrodzenia;
  p.FGSP = k.FGSP;
  p.PodstawaFGSP = k.PodstawaFGSP;
  p.Pole163 = k.Pole163;
  p.UrzadSkarbowy = k.UrzadSkarbowy;
  p.Koniec = k.Koniec;
  p.Etat = kEtatOproznionejKarty;
  // These fields get an empty text, so a grid cell made by TekstPozycji stays blank.
  const platform::Variant pusty{std::string()};
  for (platform::Variant* pole :
       {&p.Pole22,      &p.Pole23,   &p.Pole24,      &p.Pole25,   &p.Pole26,      &p.Pole33,
        &p.KodPrzerwy1, &p.Ch1Pr,    &p.OkresOd2,    &p.OkresDo2, &p.KodPrzerwy2, &p.Ch2Pr,
        &p.OkresOd3,    &p.OkresDo3, &p.KodPrzerwy3, &p.Ch3Pr,    &p.OkresOd4,    &p.OkresDo4,
        &p.KodPrzerwy4, &p.Ch4Pr,    &p.Pole88,      &p.Pole96,   &p.Pole97,      &p.Pole98,
        &p.Pole99,      &p.Pole100,  &p.Pole102,     &p.Pole103,  &p.Pole104,     &p.Pole105,
        &p.Pole108,     &p.Pole109,  &p.Pole110,     &p.Pole111,  &p.Pole112,     &p.Pole113,
        &p.Pole114,     &p.Pole115,  &p.Pole129,     &p.Pole164})
    *pole = pusty;
  // The amounts and counts get the number 0 instead, which TekstPozycji shows as "0".
  const platform::Variant zero{0.0};
  for (platform::Variant* pole :
       {&p.Pole28,     &p.Pole29,       &p.Pole37,     &p.Pole39,    &p.Pole40,    &p.Pielegnacyjny,
        &p.Rodzinny,   &p.ZWychowawczy, &p.ZasilekZUS, &p.IloscOsZR, &p.IloscOsZP, &p.Liczbadni3,
        &p.Liczbadni4, &p.KwotaCh1,     &p.KwotaCh2,   &p.KwotaCh3,  &p.KwotaCh4,  &p.Pole90,
        &p.Pole91,     &p.Pole92,       &p.Pole93,     &p.Pole94,    &p.Pole106,   &p.Pole130,
        &p.Pole137,    &p.Pole145,      &p.Pole157})
    *pole = zero;
  return p;
}

// The working time is compared exactly, blanks included, and is not enough alone: a record with
// that working time but a gross of 100 does not count as emptied.
bool KartaOprozniona(const RekordKarty& karta) {
  return karta.Etat == kEtatOproznionejKarty && karta.Brutto == 0 && karta.PodstawaZUS == 0;
}

}  // namespace trelvin
