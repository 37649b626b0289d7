// The lines of a list's month whose year's pay has changed since they were
// computed, and the question about them.
#include "payroll/linie_na_dawnym_roku.h"

#include <string>
#include <vector>

#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/placa_zapisana.h"
#include "payroll/podatnicy_listy.h"
#include "platform/text.h"
#include "records/klucz_linii.h"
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

std::string NazwaListy(const LiniaNaDawnymRoku& linia) {
  return (linia.rodzaj == RodzajListyDodatkowej::kGodziny ? "lista godzin " : "lista dodatków ") +
         linia.skrotListy;
}

}  // namespace

std::vector<LiniaNaDawnymRoku> LinieNaDawnymRoku(const ListaOkna& lista, const std::string& okres) {
  std::vector<LiniaNaDawnymRoku> nazwane;
  const PodatnicyListy podatnicy(SciezkaPlikuOsob(lista), SciezkaPlikuPlac(lista));
  MiesiaceRoku miesiace(lista, okres);
  for (RodzajListyDodatkowej rodzaj :
       {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki}) {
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

std::string PytanieOLinieNaDawnymRoku(const std::vector<LiniaNaDawnymRoku>& linie) {
  std::string nazwy;
  for (const LiniaNaDawnymRoku& linia : linie)
    nazwy += "\n" + NazwaListy(linia) + " – " + linia.osoba;
  return "Te wypłaty wyliczono przy płacy roku, która od tego czasu się zmieniła (poprawiony lub "
         "ponownie wyliczony wcześniejszy miesiąc, wpisana płaca sprzed listy):" +
         nazwy +
         "\nZbiór i deklaracja przyjmą je tak, jak je wyliczono. Wylicz je ponownie na ich "
         "stronach i wykonaj zbiór ponownie. Wykonać zbiór mimo to?";
}

}  // namespace trelvin
