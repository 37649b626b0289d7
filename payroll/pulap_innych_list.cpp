// A person's bases on the other lists of her contribution set, which her
// month's parts on one list come after.
#include "payroll/pulap_innych_list.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/odcisk_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/listy_platnika.h"
#include "records/klucz_linii.h"

namespace trelvin {
namespace {

// A space follows each fingerprint, so two neighbours cannot run together into one text.
void DodajOdciski(std::string& tekst, const std::array<std::string, kPlikiMiesiacaRoku>& odciski) {
  for (const std::string& odcisk : odciski)
    tekst += odcisk + " ";
}

}  // namespace

PulapInnychList::PulapInnychList(const ListaOkna& lista, std::string okres, RokPlatnika* rok)
    : okres_(std::move(okres)), rok_(rok) {
  // For a payer of one list listy_ stays empty, and rok_ may stay null: the public methods then
  // return 0 or nothing before they reach it.
  std::vector<ListaOkna> listy = ListyPlatnika(lista);
  if (listy.size() < 2)
    return;
  if (!rok_) {
    wlasny_ = std::make_unique<RokPlatnika>();
    rok_ = wlasny_.get();
  }
  // The flag stays true until the list itself is met and is cleared before that list stores it.
  // With lists A, B, C and B the own one, A gets true, B and C false.
  bool przed = true;
  for (ListaOkna& zestawu : listy) {
    Lista& dodana = listy_.emplace_back();
    // Compared before the move below, which empties zestawu.
    dodana.wlasna = zestawu.skrotListy == lista.skrotListy;
    przed = przed && !dodana.wlasna;
    dodana.lista = std::move(zestawu);
    dodana.przed = przed;
  }
}

double PulapInnychList::Podstawy(const std::string& klucz) {
  if (listy_.empty())
    return 0;
  // Results are kept by the line key, so spellings that give one key share one result for the life
  // of the object.
  const std::string kluczLinii = KluczLinii(klucz);
  const auto policzona = policzone_.find(kluczLinii);
  if (policzona != policzone_.end())
    return policzona->second;
  const std::optional<double> przeniesione = PodstawyPrzeniesione(kluczLinii);
  const double podstawy = przeniesione ? *przeniesione : PodstawyZMiesiecy(kluczLinii);
  policzone_.emplace(kluczLinii, podstawy);
  return podstawy;
}

// Typed earlier pay enters once, as the excess of the largest typed elsewhere over the own list's.
// With 500 stored on the others, 3000 and 2500 typed there and 1000 typed here, the result is 500
// + (3000 - 1000) = 2500; with 4000 typed here it is 500.
double PulapInnychList::PodstawyZMiesiecy(const std::string& klucz) {
  double zapisane = 0;
  double wpisanaInnych = 0;
  double wpisanaTu = 0;
  for (Lista& lista : listy_) {
    // PolaOsoby also opens lista.rok, which the next line dereferences, so it has to come first.
    const PolaRoku pola = PolaOsoby(lista, klucz);
    const double wpisana = lista.rok->SprzedListy(klucz, pola);
    if (lista.wlasna) {
      wpisanaTu = wpisana;
      continue;
    }
    zapisane += PodstawyNaLiscie(lista, klucz, pola, wpisana);
    wpisanaInnych = std::max(wpisanaInnych, wpisana);
  }
  return BezResztyBinarnej(zapisane + std::max(0.0, wpisanaInnych - wpisanaTu));
}

std::optional<double> PulapInnychList::PodstawyPrzeniesione(const std::string& klucz) {
  const int miesiac = NumerMiesiacaOkresu(okres_);
  const auto wlasna =
      std::find_if(listy_.begin(), listy_.end(), [](const Lista& l) { return l.wlasna; });
  // January has no earlier month in the year to carry from, so the bases are counted from the
  // months instead.
  if (miesiac <= 1 || wlasna == listy_.end())
    return std::nullopt;
  // The answer depends on the lists and not on the person, so it is worked out once per object;
  // the empty optional means not asked yet.
  if (!przeniesienieAktualne_)
    przeniesienieAktualne_ =
        InneListyJakPrzyKarcie(wlasna->lista, OkresMiesiaca(okres_, miesiac - 1), *rok_);
  if (!*przeniesienieAktualne_)
    return std::nullopt;
  const PlacaZapisana karta = RokListy(*wlasna).Miesiac(miesiac - 1).Osoby(klucz);
  if (!karta.karta)
    return std::nullopt;
  // Only what the earlier card could not have counted is added. In April the March card already
  // holds March of a list before this one, so April is added; of a list after this one it holds
  // months up to February, so March is added.
  double podstawy = karta.podstawyInnychListKarty;
  for (Lista& lista : listy_)
    if (!lista.wlasna)
      podstawy +=
          RokListy(lista).Miesiac(lista.przed ? miesiac : miesiac - 1).Osoby(klucz).podstawaSkladek;
  return BezResztyBinarnej(podstawy);
}

std::vector<std::pair<std::string, double>> PulapInnychList::PodstawyList(
    const std::string& klucz) {
  const std::string kluczLinii = KluczLinii(klucz);
  std::vector<std::pair<std::string, double>> podstawy;
  for (Lista& lista : listy_) {
    if (lista.wlasna)
      continue;
    const PolaRoku pola = PolaOsoby(lista, kluczLinii);
    const double wpisana = lista.rok->SprzedListy(kluczLinii, pola);
    const double naLiscie = Grosze(PodstawyNaLiscie(lista, kluczLinii, pola, wpisana));
    if (naLiscie > 0)
      podstawy.emplace_back(lista.lista.skrotListy, naLiscie);
  }
  return podstawy;
}

double PulapInnychList::PodstawyNaLiscie(Lista& lista, const std::string& klucz,
                                         const PolaRoku& pola, double wpisana) {
  // The typed pay is taken off because the callers treat it apart from the stored months.
  // lista.rok must already be open, which PolaOsoby does.
  const double zapisane = lista.rok->PlacaRokuOsoby(klucz, pola).podstawy - wpisana;
  return lista.przed ? zapisane + MiesiacListy(lista, klucz) : zapisane;
}

MiesiaceRoku& PulapInnychList::RokListy(Lista& lista) {
  if (!lista.rok)
    lista.rok.emplace(lista.lista, okres_, rok_->Odciski(lista.lista, okres_),
                      &rok_->Miesiace(lista.lista, okres_));
  return *lista.rok;
}

PolaRoku PulapInnychList::PolaOsoby(Lista& lista, const std::string& klucz) {
  // Called for its effect: it opens the list's year before the fields are looked up. A person
  // without an entry gets zero fields.
  RokListy(lista);
  const std::map<std::string, PolaRoku>& pola = rok_->Pola(lista.lista);
  const auto znalezione = pola.find(klucz);
  return znalezione == pola.end() ? PolaRoku{0, 0.0} : znalezione->second;
}

double PulapInnychList::UlgaPrzed(const std::string& klucz) {
  const std::string kluczLinii = KluczLinii(klucz);
  double ulga = 0;
  for (Lista& lista : listy_)
    if (lista.przed)
      ulga += RokListy(lista).ZapisanyOkres().Osoby(kluczLinii).ulga;
  return BezResztyBinarnej(ulga);
}

double PulapInnychList::MiesiacListy(Lista& lista, const std::string& klucz) {
  return lista.rok->ZapisanyOkres().Osoby(klucz).podstawaSkladek;
}

namespace {

// OdciskInnychList with each list's earlier pay told by `placaSprzed`.
template <typename PlacaSprzed>
std::optional<std::string> OdciskInnychListZPlaca(const ListaOkna& lista, const std::string& okres,
                                                  RokPlatnika& rok, PlacaSprzed placaSprzed) {
  const int miesiac = NumerMiesiacaOkresu(okres);
  std::string tekst;
  bool przed = true;
  for (const ListaOkna& inna : ListyPlatnika(lista)) {
    // The own list's typed pay belongs in the text too, since it changes the excess
    // PodstawyZMiesiecy counts. One unknown figure voids the whole fingerprint.
    const std::optional<std::string> wpisana = placaSprzed(inna);
    if (!wpisana)
      return std::nullopt;
    tekst += inna.skrotListy + " " + *wpisana + " ";
    const bool wlasna = inna.skrotListy == lista.skrotListy;
    przed = przed && !wlasna;
    // The own list's months are left out, so making its card does not make the text differ.
    if (wlasna)
      continue;
    const std::vector<std::array<std::string, kPlikiMiesiacaRoku>>& miesiace =
        rok.Odciski(inna, okres).miesiace;
    // Months count from 1 and the vector from 0. For March a list after this one gives January and
    // February; one before it also gives March, added below.
    for (int m = 1; m < miesiac && m <= static_cast<int>(miesiace.size()); ++m)
      DodajOdciski(tekst, miesiace[static_cast<std::size_t>(m - 1)]);
    if (przed)
      DodajOdciski(tekst, miesiac <= static_cast<int>(miesiace.size())
                              ? miesiace[static_cast<std::size_t>(miesiac - 1)]
                              : OdciskiMiesiaca(inna, okres));
    tekst += "; ";
  }
  return tekst;
}

}  // namespace

std::optional<std::string> OdciskInnychList(const ListaOkna& lista, const std::string& okres,
                                            RokPlatnika& rok) {
  return OdciskInnychListZPlaca(
      lista, okres, rok, [&](const ListaOkna& inna) { return rok.PlacaSprzedListyWpisana(inna); });
}

void ZapiszOdciskInnychList(const ListaOkna& lista, const std::string& okres, RokPlatnika& rok) {
  if (ListyPlatnika(lista).size() < 2)
    return;
  // The dereference relies on this callback giving a value for every list, as an empty result
  // comes only from the callback.
  ZapiszOdcisk(SciezkaOdciskuInnychList(lista, okres),
               *OdciskInnychListZPlaca(lista, okres, rok, [&](const ListaOkna& inna) {
                 return std::optional<std::string>(rok.PlacaSprzedListyMiesiaca(inna, okres));
               }));
}

bool InneListyJakPrzyKarcie(const ListaOkna& lista, const std::string& okres, RokPlatnika& rok) {
  const std::optional<std::string> zapisany = CzytajOdcisk(SciezkaOdciskuInnychList(lista, okres));
  if (!zapisany || zapisany->empty() || KartaWToku(lista, okres))
    return false;
  // The text holds the list names in order, so a list added, removed or moved in the registry also
  // makes the comparison fail.
  const std::optional<std::string> teraz = OdciskInnychList(lista, okres, rok);
  return teraz && *teraz == *zapisany;
}

}  // namespace trelvin
