// The month's 13th salaries, jubilee awards and holiday benefits of a set's
// lists added up from their line lists.
#include "summaries/wyplaty_linii_miesiaca.h"

#include <optional>

#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/przelaczniki_skladek.h"
#include "payroll/skladki_rcp.h"
#include "platform/record_file.h"
#include "records/plik_rekordow.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

// The 13th salary of the line of an employee of the switches `przelaczniki`
// added to the employer's base as its list's printout adds it. Only the
// pension, disability and accident contributions are taken of this base: the
// funds are the set's.
void DodajTrzynastkeDoPodstawyZakladu(const RekordListyDodatkowej& linia,
                                      const PrzelacznikiSkladek& przelaczniki,
                                      PodstawaZakladu& baza) {
  baza.DodajOsobe(OsobaZakladuTrzynastki(linia, LiczbaPola(linia.Brutto), przelaczniki, {},
                                         baza.stawki.KwotaGRE));
}

}  // namespace

void WyplatyRodzaju::Dodaj(const WyplatyRodzaju& w) {
  brutto += w.brutto;
  podstawaZUS += w.podstawaZUS;
  podstawaZdrowotna += w.podstawaZdrowotna;
  skladkaNFZ += w.skladkaNFZ;
  skladkaZDRI += w.skladkaZDRI;
  podstawaPodatku += w.podstawaPodatku;
  podatek += w.podatek;
  zWyplata = zWyplata || w.zWyplata;
}

WyplatyRodzaju WyplataLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia,
                            const PrzelacznikiSkladek& przelaczniki) {
  const bool trzynastka = rodzaj == RodzajListyDodatkowej::kTrzynastki;
  const double kwota = LiczbaPola(linia.Podstawa);
  const double brutto =
      rodzaj == RodzajListyDodatkowej::kJubileusze ? kwota : LiczbaPola(linia.Brutto);
  const bool zakladu = trzynastka && SkladkiZPrzelacznikow(przelaczniki).wypadkowa;
  return {.brutto = brutto,
          .podstawaZUS = zakladu ? brutto : 0.0,
          .podstawaZdrowotna =
              ZdrowotnaZgloszona(przelaczniki) ? LiczbaPola(linia.PodstawaZdrowotna) : 0.0,
          .skladkaNFZ = LiczbaPola(linia.SkladkaZdrowotna),
          .skladkaZDRI = LiczbaPola(linia.SkladkaZDRI),
          .podstawaPodatku = trzynastka ? kwota : Zlote(kwota),
          .podatek = LiczbaPola(linia.Podatek),
          .zWyplata = LiniaZWyplata(rodzaj, linia)};
}

WyplatyLiniiMiesiaca ZbierzWyplatyLinii(const std::vector<std::string>& skroty,
                                        const std::string& okres, const WartosciStawek& stawki) {
  WyplatyLiniiMiesiaca wyplaty;
  wyplaty.zakladuTrzynastek.stawki = stawki;
  const auto dodaj = [&](RodzajListyDodatkowej rodzaj, const std::string& skrot,
                         WyplatyRodzaju& suma) {
    std::optional<platform::RecordReader> plik =
        OtworzJesliJest(SciezkaListyDodatkowej(rodzaj, skrot, okres));
    // The list's person and pay files are read at its first line of the month.
    std::optional<PodatnicyListy> podatnicy;
    while (plik && !plik->Eof()) {
      const RekordListyDodatkowej linia = CzytajRekordListyDodatkowej(*plik);
      if (rodzaj == RodzajListyDodatkowej::kTrzynastki && !TrzynastkaWOkresie(linia, okres))
        continue;
      if (!podatnicy)
        podatnicy.emplace(SciezkaPlikuOsob(skrot), SciezkaPlikuPlac(skrot));
      const PrzelacznikiSkladek przelaczniki = podatnicy->Skladki(linia);
      suma.Dodaj(WyplataLinii(rodzaj, linia, przelaczniki));
      if (rodzaj == RodzajListyDodatkowej::kTrzynastki)
        DodajTrzynastkeDoPodstawyZakladu(linia, przelaczniki, wyplaty.zakladuTrzynastek);
    }
  };
  for (const std::string& skrot : skroty) {
    if (!ZwyklaNazwa(skrot))
      continue;
    dodaj(RodzajListyDodatkowej::kTrzynastki, skrot, wyplaty.trzynastki);
    dodaj(RodzajListyDodatkowej::kJubileusze, skrot, wyplaty.jubileusze);
    dodaj(RodzajListyDodatkowej::kUrlopy, skrot, wyplaty.urlopy);
  }
  return wyplaty;
}

}  // namespace trelvin
