// A person's bases on the other lists of her contribution set, which her
// month's parts on one list come after.
#include "payroll/pulap_innych_list.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/listy_platnika.h"
#include "payroll/skladki_i_podatek.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/klucz_linii.h"
#include "records/plik_rekordow.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

// The part of the card's contribution base under the ceiling `kwotaGRE` after
// the year's pay it holds (item 130, 0 when none) and `inneListy`.
double CzescKartyPodPulapem(const RekordKarty& karta, double kwotaGRE, double inneListy) {
  return PodstawaPodPulapem(kwotaGRE, PlacaRokuKarty(karta).value_or(0) + inneListy,
                            karta.PodstawaZUS)
      .value_or(karta.PodstawaZUS);
}

}  // namespace

PulapInnychList::PulapInnychList(const ListaOkna& lista, std::string okres, RokPlatnika* rok)
    : okres_(std::move(okres)), rok_(rok) {
  std::vector<ListaOkna> listy = ListyPlatnika(lista);
  if (listy.size() < 2)
    return;
  if (!rok_) {
    wlasny_ = std::make_unique<RokPlatnika>();
    rok_ = wlasny_.get();
  }
  bool przed = true;
  for (ListaOkna& zestawu : listy) {
    Lista& dodana = listy_.emplace_back();
    dodana.wlasna = zestawu.skrotListy == lista.skrotListy;
    przed = przed && !dodana.wlasna;
    dodana.lista = std::move(zestawu);
    dodana.przed = przed;
  }
}

double PulapInnychList::Podstawy(const std::string& klucz) {
  if (listy_.empty())
    return 0;
  const std::string kluczLinii = KluczLinii(klucz);
  const auto policzona = policzone_.find(kluczLinii);
  if (policzona != policzone_.end())
    return policzona->second;
  double zapisane = 0;
  double wpisanaInnych = 0;
  double wpisanaTu = 0;
  for (Lista& lista : listy_) {
    const PolaRoku pola = PolaOsoby(lista, kluczLinii);
    const double wpisana = lista.rok->SprzedListy(kluczLinii, pola);
    if (lista.wlasna) {
      wpisanaTu = wpisana;
      continue;
    }
    zapisane += PodstawyNaLiscie(lista, kluczLinii, pola, wpisana);
    wpisanaInnych = std::max(wpisanaInnych, wpisana);
  }
  const double podstawy = BezResztyBinarnej(zapisane + std::max(0.0, wpisanaInnych - wpisanaTu));
  policzone_.emplace(kluczLinii, podstawy);
  return podstawy;
}

std::vector<std::string> PulapInnychList::ListyZPodstawami(const std::string& klucz) {
  const std::string kluczLinii = KluczLinii(klucz);
  std::vector<std::string> skroty;
  for (Lista& lista : listy_) {
    if (lista.wlasna)
      continue;
    const PolaRoku pola = PolaOsoby(lista, kluczLinii);
    const double wpisana = lista.rok->SprzedListy(kluczLinii, pola);
    if (Grosze(PodstawyNaLiscie(lista, kluczLinii, pola, wpisana)) > 0)
      skroty.push_back(lista.lista.skrotListy);
  }
  return skroty;
}

double PulapInnychList::PodstawyNaLiscie(Lista& lista, const std::string& klucz,
                                         const PolaRoku& pola, double wpisana) {
  const double zapisane = lista.rok->PlacaRokuOsoby(klucz, pola).podstawy - wpisana;
  return lista.przed ? zapisane + MiesiacListy(lista, klucz) : zapisane;
}

PolaRoku PulapInnychList::PolaOsoby(Lista& lista, const std::string& klucz) {
  if (!lista.rok)
    lista.rok.emplace(lista.lista, okres_, rok_->Odciski(lista.lista, okres_),
                      &rok_->Miesiace(lista.lista, okres_));
  const std::map<std::string, PolaRoku>& pola = rok_->Pola(lista.lista);
  const auto znalezione = pola.find(klucz);
  return znalezione == pola.end() ? PolaRoku{0, 0.0} : znalezione->second;
}

double PulapInnychList::MiesiacListy(Lista& lista, const std::string& klucz) {
  return lista.rok->ZapisanyOkres().Osoby(klucz).podstawaSkladek;
}

double PodstawyInnychListKarty(const RekordKarty& karta) {
  return LiczbaPolaZapisanego(karta.Pole137).value_or(0);
}

double PodstawaKartyPodPulapem(const RekordKarty& karta, double kwotaGRE) {
  return CzescKartyPodPulapem(karta, kwotaGRE, PodstawyInnychListKarty(karta));
}

std::vector<std::string> KartyPoZmianieInnychList(const ListaOkna& lista, const std::string& okres,
                                                  RokPlatnika& rok) {
  PulapInnychList inne(lista, okres, &rok);
  if (!inne.Wspolny())
    return {};
  double kwotaGRE = 0;
  try {
    kwotaGRE = StawkiRokuFolderu(RokOkresu(okres)).KwotaGRE;
  } catch (const platform::RuntimeError&) {
    return {};
  }
  static const PolaKarty kPola =
      WybierzPolaKarty(&RekordKarty::Nazwisko, &RekordKarty::Imie, &RekordKarty::Pesel,
                       &RekordKarty::Paszport, &RekordKarty::Obywatelstwo, &RekordKarty::Status,
                       &RekordKarty::PodstawaZUS, &RekordKarty::Pole130, &RekordKarty::Pole137);
  std::vector<std::string> nazwane;
  std::optional<platform::RecordReader> plik = OtworzJesliJest(SciezkaPlikuKart(lista, okres));
  RekordKarty karta;  // one record for every card: each reading overwrites the fields taken
  while (plik && !plik->Eof()) {
    CzytajPolaKarty(*plik, kPola, karta);
    if (karta.Status == 2 || karta.PodstawaZUS <= 0 || !PlacaRokuKarty(karta))
      continue;
    if (Grosze(PodstawaKartyPodPulapem(karta, kwotaGRE)) !=
        Grosze(CzescKartyPodPulapem(karta, kwotaGRE, inne.Podstawy(KluczLiniiKarty(karta)))))
      nazwane.push_back(platform::RTrim(karta.Nazwisko) + " " + platform::RTrim(karta.Imie));
  }
  return nazwane;
}

}  // namespace trelvin
