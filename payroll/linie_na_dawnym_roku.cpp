// The lines of a list's month whose year's pay has changed since they were
// computed, and the question about them.
#include "payroll/linie_na_dawnym_roku.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/placa_roku_trzynastki.h"
#include "payroll/placa_zapisana.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/wylicz_wyplate.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/klucz_linii.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

// The first card of each key of the card file, an inactive person's left
// aside; nothing without the file.
std::map<std::string, RekordKarty> KartyPoKluczu(const std::string& sciezka) {
  std::map<std::string, RekordKarty> karty;
  std::optional<platform::RecordReader> plik = OtworzJesliJest(sciezka);
  while (plik && !plik->Eof()) {
    RekordKarty karta = CzytajRekordKarty(*plik);
    if (karta.Status != 2)
      karty.try_emplace(KluczLiniiKarty(karta), std::move(karta));
  }
  return karty;
}

bool InnyRok(const RekordListyDodatkowej& linia, double rok) {
  return Grosze(LiczbaPola(linia.BruttoOd01)) != Grosze(rok);
}

LiniaNaDawnymRoku Nazwana(const ListaOkna& lista, RodzajListyDodatkowej rodzaj,
                          const RekordListyDodatkowej& linia) {
  return {lista.skrotListy, rodzaj,
          platform::RTrim(linia.Nazwisko.Text()) + " " + platform::RTrim(linia.Imie.Text())};
}

std::string NazwaListy(const LiniaNaDawnymRoku& linia) {
  switch (linia.rodzaj) {
    case RodzajListyDodatkowej::kGodziny:
      return "lista godzin " + linia.skrotListy;
    case RodzajListyDodatkowej::kTrzynastki:
      return "lista trzynastki " + linia.skrotListy;
    default:
      return "lista dodatków " + linia.skrotListy;
  }
}

std::string NazwyLinii(const std::vector<LiniaNaDawnymRoku>& linie) {
  std::string nazwy;
  for (const LiniaNaDawnymRoku& linia : linie)
    nazwy += "\n" + NazwaListy(linia) + " – " + linia.osoba;
  return nazwy;
}

constexpr const char* kPowodyZmiany =
    "Te wypłaty wyliczono przy płacy roku, która od tego czasu się zmieniła (poprawiony lub "
    "ponownie wyliczony wcześniejszy miesiąc albo płaca miesiąca, wpisana płaca sprzed listy):";

}  // namespace

std::vector<LiniaNaDawnymRoku> LinieNaDawnymRoku(const ListaOkna& lista, const std::string& okres,
                                                 const std::vector<RodzajListyDodatkowej>& rodzaje) {
  std::vector<LiniaNaDawnymRoku> nazwane;
  const PodatnicyListy podatnicy(SciezkaPlikuOsob(lista), SciezkaPlikuPlac(lista));
  MiesiaceRoku miesiace(lista, okres);
  for (RodzajListyDodatkowej rodzaj : rodzaje) {
    for (const RekordListyDodatkowej& linia :
         CzytajListeDodatkowaJesliJest(SciezkaListyDodatkowej(rodzaj, lista, okres))) {
      const RekordPlacy* placa = podatnicy.Placa(linia);
      if (!placa || !LiniaZWyplata(rodzaj, linia) ||
          (rodzaj == RodzajListyDodatkowej::kDodatki && PlacaRokuWpisana(linia)))
        continue;
      if (InnyRok(linia,
                  miesiace.PlacaRokuOsoby(linia.Pesel.Text(), PolaRokuPlacy(*placa)).podstawy))
        nazwane.push_back(Nazwana(lista, rodzaj, linia));
    }
  }
  return nazwane;
}

std::vector<LiniaNaDawnymRoku> TrzynastkiNaDawnymRoku(const ListaOkna& lista,
                                                      const std::string& okres,
                                                      const StawkiRoku& stawki) {
  constexpr RodzajListyDodatkowej kRodzaj = RodzajListyDodatkowej::kTrzynastki;
  std::vector<RekordListyDodatkowej> linie =
      CzytajListeDodatkowaJesliJest(SciezkaListyDodatkowej(kRodzaj, lista, okres));
  std::erase_if(linie, [&okres](const RekordListyDodatkowej& linia) {
    return !TrzynastkaWOkresie(linia, okres) || !LiniaZWyplata(kRodzaj, linia);
  });
  std::vector<LiniaNaDawnymRoku> nazwane;
  if (linie.empty())
    return nazwane;
  const PodatnicyListy podatnicy(SciezkaPlikuOsob(lista), SciezkaPlikuPlac(lista));
  const std::map<std::string, RekordKarty> karty =
      KartyPoKluczu(SciezkaPlikuKart(lista.skrotListy, okres));
  // The month is computed ahead of its card only at the list date's month,
  // whose pay the pay records hold.
  const bool miesiacListy = lista.Okres() == okres;
  ListaOkna zPlikami = lista;
  zPlikami.sciezkaOsob = SciezkaPlikuOsob(lista);
  zPlikami.sciezkaPlac = SciezkaPlikuPlac(lista);
  std::optional<WczytaneZbiory> zbiory;
  for (const RekordListyDodatkowej& linia : linie) {
    const RekordPlacy* placa = podatnicy.Placa(linia);
    if (!placa)
      continue;
    const auto karta = karty.find(KluczLinii(linia.Pesel.Text()));
    if (karta == karty.end() && !miesiacListy)
      continue;
    if (karta == karty.end() && !zbiory)
      zbiory.emplace();
    const std::optional<double> rok =
        PlacaRokuTrzynastki(PracownikPlacy(zPlikami, *placa),
                            karta == karty.end() ? nullptr : &karta->second, stawki);
    if (rok && InnyRok(linia, *rok))
      nazwane.push_back(Nazwana(lista, kRodzaj, linia));
  }
  return nazwane;
}

bool PrzyjacLinieNaDawnymRoku(const std::vector<LiniaNaDawnymRoku>& linie, CelLinii cel,
                              const std::string& tytul) {
  if (linie.empty())
    return true;
  const std::string skutek =
      cel == CelLinii::kZbior
          ? "\nZbiór i deklaracja przyjmą je tak, jak je wyliczono. Wylicz je ponownie na ich "
            "stronach i wykonaj zbiór ponownie. Wykonać zbiór mimo to?"
          : "\nWydruk pokaże je tak, jak je wyliczono. Wylicz je ponownie na ich stronach. "
            "Drukować mimo to?";
  return platform::MsgBox(kPowodyZmiany + NazwyLinii(linie) + skutek,
                          platform::mb::kYesNo + platform::mb::kExclamation,
                          tytul) == platform::answer::kYes;
}

bool DrukowacLinie(const ListaOkna& lista, const std::string& okres, RodzajListyDodatkowej rodzaj,
                   const StawkiRoku& stawki, const std::string& tytul) {
  std::vector<LiniaNaDawnymRoku> linie;
  try {
    if (rodzaj != RodzajListyDodatkowej::kTrzynastki)
      linie = LinieNaDawnymRoku(lista, okres, {rodzaj});
    for (int miesiac = 1; rodzaj == RodzajListyDodatkowej::kTrzynastki && miesiac <= 12; ++miesiac)
      for (LiniaNaDawnymRoku& linia :
           TrzynastkiNaDawnymRoku(lista, OkresMiesiaca(okres, miesiac), stawki))
        linie.push_back(std::move(linia));
  } catch (const platform::RuntimeError&) {
    return true;
  }
  return PrzyjacLinieNaDawnymRoku(linie, CelLinii::kWydruk, tytul);
}

}  // namespace trelvin
