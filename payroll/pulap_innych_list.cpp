// A person's bases on the other lists of her contribution set, which her
// month's parts on one list come after.
#include "payroll/pulap_innych_list.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/fundusz_pracy_miesiaca.h"
#include "payroll/placa_roku_trzynastki.h"
#include "payroll/skladki_i_podatek.h"
#include "platform/text.h"
#include "records/klucz_linii.h"
#include "records/plik_rekordow.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

// What the pay file of the list holds of each person's year, by the key a
// line holds; none without the file.
std::map<std::string, PolaRoku> PolaRokuListy(const ListaOkna& lista) {
  std::map<std::string, PolaRoku> pola;
  for (const RekordPlacy& placa : CzytajPlaceRoku(SciezkaPlikuPlac(lista)))
    pola.try_emplace(KluczLiniiPlacy(placa), PolaRokuPlacy(placa));
  return pola;
}

}  // namespace

PulapInnychList::PulapInnychList(const ListaOkna& lista, std::string okres)
    : okres_(std::move(okres)) {
  std::vector<ListaOkna> listy = ListyZestawuListy(lista);
  if (listy.size() < 2)
    return;
  bool przed = true;
  for (ListaOkna& inna : listy) {
    Inna& dodana = inne_.emplace_back();
    dodana.wlasna = inna.skrotListy == lista.skrotListy;
    przed = przed && !dodana.wlasna;
    dodana.lista = std::move(inna);
    dodana.przed = przed;
  }
}

double PulapInnychList::Podstawy(const std::string& klucz) {
  if (inne_.empty())
    return 0;
  const std::string kluczLinii = KluczLinii(klucz);
  const auto policzona = policzone_.find(kluczLinii);
  if (policzona != policzone_.end())
    return policzona->second;
  double zapisane = 0;
  double wpisanaInnych = 0;
  double wpisanaTu = 0;
  for (Inna& inna : inne_) {
    const RokNaLiscie rok = RokListy(inna, kluczLinii);
    if (inna.wlasna) {
      wpisanaTu = rok.wpisana;
      continue;
    }
    zapisane += rok.zapisana;
    wpisanaInnych = std::max(wpisanaInnych, rok.wpisana);
    if (inna.przed)
      zapisane += MiesiacListy(inna, kluczLinii);
  }
  const double podstawy = BezResztyBinarnej(zapisane + std::max(0.0, wpisanaInnych - wpisanaTu));
  policzone_.emplace(kluczLinii, podstawy);
  return podstawy;
}

PulapInnychList::RokNaLiscie PulapInnychList::RokListy(Inna& inna, const std::string& klucz) {
  if (!inna.rok) {
    inna.rok.emplace(inna.lista, okres_);
    inna.pola = PolaRokuListy(inna.lista);
  }
  const auto znalezione = inna.pola->find(klucz);
  // Without a pay record there the person typed no earlier pay on that list:
  // only what its months stored counts.
  const PolaRoku pola = znalezione == inna.pola->end() ? PolaRoku{0, 0.0} : znalezione->second;
  const double wpisana = inna.rok->SprzedListy(klucz, pola);
  return {wpisana, inna.rok->PlacaRokuOsoby(klucz, pola).podstawy - wpisana};
}

double PulapInnychList::MiesiacListy(Inna& inna, const std::string& klucz) {
  if (!inna.karty) {
    inna.karty = KartyPoKluczu(SciezkaPlikuKart(inna.lista, okres_));
    inna.linie = LinieCalegoMiesiaca(inna.lista, okres_);
  }
  const auto karta = inna.karty->find(klucz);
  const double podstawaKarty = karta == inna.karty->end() ? 0 : karta->second.PodstawaZUS;
  return PodstawyPrzedCzescia(podstawaKarty, *inna.linie, klucz, RodzajListyDodatkowej::kTrzynastki,
                              std::numeric_limits<std::size_t>::max());
}

double PodstawyInnychListKarty(const RekordKarty& karta) {
  return LiczbaPolaZapisanego(karta.Pole137).value_or(0);
}

double PodstawaKartyPodPulapem(const RekordKarty& karta, double kwotaGRE) {
  return PodstawaPodPulapem(kwotaGRE,
                            PlacaRokuKarty(karta).value_or(0) + PodstawyInnychListKarty(karta),
                            karta.PodstawaZUS)
      .value_or(karta.PodstawaZUS);
}

std::vector<std::string> KartyPoZmianieInnychList(const ListaOkna& lista, const std::string& okres,
                                                  double kwotaGRE) {
  PulapInnychList inne(lista, okres);
  if (!inne.Wspolny())
    return {};
  static const PolaKarty kPola =
      WybierzPolaKarty(&RekordKarty::Nazwisko, &RekordKarty::Imie, &RekordKarty::Pesel,
                       &RekordKarty::Paszport, &RekordKarty::Obywatelstwo, &RekordKarty::Status,
                       &RekordKarty::PodstawaZUS, &RekordKarty::Pole130, &RekordKarty::Pole137);
  std::vector<std::string> nazwane;
  std::optional<platform::RecordReader> plik = OtworzJesliJest(SciezkaPlikuKart(lista, okres));
  while (plik && !plik->Eof()) {
    RekordKarty karta;
    CzytajPolaKarty(*plik, kPola, karta);
    const std::optional<double> rok = PlacaRokuKarty(karta);
    if (karta.Status == 2 || karta.PodstawaZUS <= 0 || !rok)
      continue;
    const auto podPulapem = [&](double inneListy) {
      return Grosze(PodstawaPodPulapem(kwotaGRE, *rok + inneListy, karta.PodstawaZUS)
                        .value_or(karta.PodstawaZUS));
    };
    if (podPulapem(PodstawyInnychListKarty(karta)) !=
        podPulapem(inne.Podstawy(KluczLiniiKarty(karta))))
      nazwane.push_back(platform::RTrim(karta.Nazwisko) + " " + platform::RTrim(karta.Imie));
  }
  return nazwane;
}

}  // namespace trelvin
