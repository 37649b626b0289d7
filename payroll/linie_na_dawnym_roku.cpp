// The lines of a list's month whose year's pay has changed since they were
// computed, and the question about them.
#include "payroll/linie_na_dawnym_roku.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/placa_roku_trzynastki.h"
#include "payroll/placa_zapisana.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/wylicz_wyplate.h"
#include "payroll/zmiany_od_wykonania.h"
#include "payroll/zrodla_zbioru.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/klucz_linii.h"
#include "records/rekord_karty.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

bool InnyRok(const RekordListyDodatkowej& linia, double rok) {
  return Grosze(LiczbaPola(linia.BruttoOd01)) != Grosze(rok);
}

LiniaNaDawnymRoku Nazwana(const ListaOkna& lista, RodzajListyDodatkowej rodzaj,
                          const RekordListyDodatkowej& linia) {
  return {lista.skrotListy, rodzaj,
          platform::RTrim(linia.Nazwisko.Text()) + " " + platform::RTrim(linia.Imie.Text())};
}

std::string NazwyLinii(const std::vector<LiniaNaDawnymRoku>& linie) {
  std::string nazwy;
  for (const LiniaNaDawnymRoku& linia : linie)
    nazwy += "\n" + NazwaListyZbioru(linia.rodzaj, linia.skrotListy) + " – " + linia.osoba;
  return nazwy;
}

constexpr const char* kPowodyZmiany =
    "Te wypłaty wyliczono przy płacy roku, która od tego czasu się zmieniła (poprawiony lub "
    "ponownie wyliczony wcześniejszy miesiąc albo płaca miesiąca, wpisana płaca sprzed listy):";

// The list's person and pay files, read when a line first asks for its pay
// record, once for every kind of line the check looks at.
class PlacePodatnikow {
 public:
  explicit PlacePodatnikow(const ListaOkna& lista) : lista_(lista) {}
  // The pay record of the line's person on the list, or nothing.
  const RekordPlacy* Placa(const RekordListyDodatkowej& linia) {
    if (!podatnicy_)
      podatnicy_.emplace(SciezkaPlikuOsob(lista_), SciezkaPlikuPlac(lista_));
    return podatnicy_->Placa(linia);
  }

 private:
  const ListaOkna& lista_;
  std::optional<PodatnicyListy> podatnicy_;
};

// The paying lines of the kind `rodzaj` of the month `okres` among `linie`
// computed after another year than the one they would take now, into
// `nazwane`. The person and pay files are read only for a paying line.
void DodajLinieNaDawnymRoku(const ListaOkna& lista, const std::string& okres,
                            RodzajListyDodatkowej rodzaj,
                            const std::vector<RekordListyDodatkowej>& linie,
                            PlacePodatnikow& podatnicy, std::vector<LiniaNaDawnymRoku>& nazwane) {
  std::optional<MiesiaceRoku> miesiace;
  for (const RekordListyDodatkowej& linia : linie) {
    if (!LiniaZWyplata(rodzaj, linia) ||
        (rodzaj == RodzajListyDodatkowej::kDodatki && PlacaRokuWpisana(linia)))
      continue;
    if (!miesiace)
      miesiace.emplace(lista, okres);
    const RekordPlacy* placa = podatnicy.Placa(linia);
    if (placa &&
        InnyRok(linia,
                miesiace->PlacaRokuOsoby(linia.Pesel.Text(), PolaRokuPlacy(*placa)).podstawy))
      nazwane.push_back(Nazwana(lista, rodzaj, linia));
  }
}

constexpr RodzajListyDodatkowej kTrzynastki = RodzajListyDodatkowej::kTrzynastki;

// The 13th-salary lines of `linie` that pay something.
std::vector<const RekordListyDodatkowej*> PlatneTrzynastki(
    const std::vector<RekordListyDodatkowej>& linie) {
  std::vector<const RekordListyDodatkowej*> platne;
  for (const RekordListyDodatkowej& linia : linie)
    if (LiniaZWyplata(kTrzynastki, linia))
      platne.push_back(&linia);
  return platne;
}

// The months of the year of `okres` ("rrmm" each) that the 13th-salary lines
// `platne` are dated in (the list date their computation stored, item 32).
std::set<std::string> MiesiaceTrzynastek(const std::vector<const RekordListyDodatkowej*>& platne,
                                         const std::string& okres) {
  std::set<std::string> miesiace;
  for (const RekordListyDodatkowej* linia : platne)
    if (linia->Pole32.Kind() == platform::VariantKind::kText) {
      const std::string miesiac = OkresDatyListy(linia->Pole32.Text());
      if (RokOkresu(miesiac) == RokOkresu(okres))
        miesiace.insert(miesiac);
    }
  return miesiace;
}

// The 13th-salary lines of `platne` dated in the month `okres` computed after
// another year's pay than a 13th of the person takes now, into `nazwane`.
void DodajTrzynastkiNaDawnymRoku(const ListaOkna& lista, const std::string& okres,
                                 const std::vector<const RekordListyDodatkowej*>& platne,
                                 const StawkiRoku& stawki, PlacePodatnikow& podatnicy,
                                 std::vector<LiniaNaDawnymRoku>& nazwane) {
  std::vector<const RekordListyDodatkowej*> miesiaca;
  for (const RekordListyDodatkowej* linia : platne)
    if (TrzynastkaWOkresie(*linia, okres))
      miesiaca.push_back(linia);
  if (miesiaca.empty())
    return;
  const std::map<std::string, RekordKarty> karty =
      KartyPoKluczu(SciezkaPlikuKart(lista.skrotListy, okres));
  // The month is computed ahead of its card only at the list date's month,
  // whose pay the pay records hold.
  const bool miesiacListy = lista.Okres() == okres;
  ListaOkna zPlikami = lista;
  zPlikami.sciezkaOsob = SciezkaPlikuOsob(lista);
  zPlikami.sciezkaPlac = SciezkaPlikuPlac(lista);
  std::optional<WczytaneZbiory> zbiory;
  for (const RekordListyDodatkowej* linia : miesiaca) {
    const RekordPlacy* placa = podatnicy.Placa(*linia);
    const auto karta = karty.find(KluczLinii(linia->Pesel.Text()));
    if (!placa || (karta == karty.end() && !miesiacListy))
      continue;
    if (karta == karty.end() && !zbiory)
      zbiory.emplace();
    const std::optional<double> rok = PlacaRokuTrzynastki(
        PracownikPlacy(zPlikami, *placa), karta == karty.end() ? nullptr : &karta->second, stawki);
    if (rok && InnyRok(*linia, *rok))
      nazwane.push_back(Nazwana(lista, kTrzynastki, *linia));
  }
}

}  // namespace

std::vector<LiniaNaDawnymRoku> LinieZbioruNaDawnymRoku(const ListaOkna& lista,
                                                       const std::string& okres,
                                                       const LinieMiesiacaListy& linie,
                                                       const StawkiRoku& stawki) {
  std::vector<LiniaNaDawnymRoku> nazwane;
  PlacePodatnikow podatnicy(lista);
  DodajLinieNaDawnymRoku(lista, okres, RodzajListyDodatkowej::kGodziny, linie.godziny, podatnicy,
                         nazwane);
  DodajLinieNaDawnymRoku(lista, okres, RodzajListyDodatkowej::kDodatki, linie.dodatki, podatnicy,
                         nazwane);
  if (linie.trzynastki)
    DodajTrzynastkiNaDawnymRoku(lista, okres, PlatneTrzynastki(*linie.trzynastki), stawki,
                                podatnicy, nazwane);
  return nazwane;
}

std::string OpisLiniiNaDawnymRoku(const std::vector<LiniaNaDawnymRoku>& linie) {
  return kPowodyZmiany + NazwyLinii(linie);
}

bool PrzyjacLinieNaDawnymRoku(const std::vector<LiniaNaDawnymRoku>& linie, CelLinii cel,
                              const std::string& tytul) {
  ZmianyOdWykonania zmiany;
  zmiany.linie = linie;
  return PrzyjacZmiany(zmiany, cel == CelLinii::kZbior ? CelPytania::kZbior : CelPytania::kWydruk,
                       "", tytul);
}

bool DrukowacLinie(const ListaOkna& lista, const std::string& okres, RodzajListyDodatkowej rodzaj,
                   const std::vector<RekordListyDodatkowej>& linie, const StawkiRoku& stawki,
                   const std::string& tytul) {
  std::vector<LiniaNaDawnymRoku> nazwane;
  PlacePodatnikow podatnicy(lista);
  try {
    if (rodzaj != kTrzynastki) {
      DodajLinieNaDawnymRoku(lista, okres, rodzaj, linie, podatnicy, nazwane);
    } else {
      const std::vector<const RekordListyDodatkowej*> platne = PlatneTrzynastki(linie);
      for (const std::string& miesiac : MiesiaceTrzynastek(platne, okres))
        DodajTrzynastkiNaDawnymRoku(lista, miesiac, platne, stawki, podatnicy, nazwane);
    }
  } catch (const platform::RuntimeError& blad) {
    return platform::MsgBox(
               "Nie udało się sprawdzić, czy wypłat nie wyliczono przy płacy roku, "
               "która od tego czasu się zmieniła (" +
                   TrescBleduWykonania(blad.Number()) + "). Drukować mimo to?",
               platform::mb::kYesNo + platform::mb::kExclamation, tytul) == platform::answer::kYes;
  }
  return PrzyjacLinieNaDawnymRoku(nazwane, CelLinii::kWydruk, tytul);
}

}  // namespace trelvin
