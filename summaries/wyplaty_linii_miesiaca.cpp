// The month's 13th salaries, jubilee awards and holiday benefits of a set's
// lists added up from their line lists.
#include "summaries/wyplaty_linii_miesiaca.h"

#include <optional>

#include "common/nazwa_pliku.h"
#include "common/zmiene.h"
#include "platform/record_file.h"
#include "records/plik_rekordow.h"
#include "records/rekord_stawek.h"

namespace trelvin {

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

WyplatyRodzaju WyplataLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia) {
  const bool trzynastka = rodzaj == RodzajListyDodatkowej::kTrzynastki;
  const double kwota = LiczbaPola(linia.Podstawa);
  const double brutto =
      rodzaj == RodzajListyDodatkowej::kJubileusze ? kwota : LiczbaPola(linia.Brutto);
  return {.brutto = brutto,
          .podstawaZUS = trzynastka ? brutto : 0.0,
          .podstawaZdrowotna = LiczbaPola(linia.PodstawaZdrowotna),
          .skladkaNFZ = LiczbaPola(linia.SkladkaZdrowotna),
          .skladkaZDRI = LiczbaPola(linia.SkladkaZDRI),
          .podstawaPodatku = trzynastka ? kwota : Zlote(kwota),
          .podatek = LiczbaPola(linia.Podatek),
          .zWyplata = LiniaZWyplata(rodzaj, linia)};
}

WyplatyLiniiMiesiaca ZbierzWyplatyLinii(const std::vector<std::string>& skroty,
                                        const std::string& okres) {
  WyplatyLiniiMiesiaca wyplaty;
  const auto dodaj = [&](RodzajListyDodatkowej rodzaj, const std::string& skrot,
                         WyplatyRodzaju& suma) {
    std::optional<platform::RecordReader> plik =
        OtworzJesliJest(SciezkaListyDodatkowej(rodzaj, skrot, okres));
    while (plik && !plik->Eof()) {
      const RekordListyDodatkowej linia = CzytajRekordListyDodatkowej(*plik);
      if (rodzaj != RodzajListyDodatkowej::kTrzynastki || TrzynastkaWOkresie(linia, okres))
        suma.Dodaj(WyplataLinii(rodzaj, linia));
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
