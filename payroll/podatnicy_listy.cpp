// The employees of a list for the rule of the employee under 26.
#include "payroll/podatnicy_listy.h"

#include <utility>
#include <vector>

#include "common/bledy.h"
#include "platform/error.h"
#include "records/klucz_linii.h"
#include "records/rekord_osoby.h"

namespace trelvin {
namespace {

std::vector<RekordOsoby> OsobyPliku(const std::string& sciezka) {
  try {
    return CzytajOsoby(sciezka, RegulaKlucza::kZeroLubPuste);
  } catch (const platform::RuntimeError& e) {
    if (BrakPliku(e.Number()))
      return {};
    throw;
  }
}

// The list date of a line: item 32 as the computation stored it.
std::string DataListyLinii(const RekordListyDodatkowej& linia, const std::string& dataListy) {
  if (linia.Pole32.Kind() == platform::VariantKind::kText && !linia.Pole32.Text().empty())
    return linia.Pole32.Text();
  return dataListy;
}

}  // namespace

PodatnicyListy::PodatnicyListy(const std::string& sciezkaOsob) {
  for (RekordOsoby& o : OsobyPliku(sciezkaOsob)) {
    std::string klucz = KluczLinii(o.Pesel);
    osoby_.emplace(std::move(klucz), std::move(o));
  }
}

PodatnikListy PodatnicyListy::Linii(const RekordListyDodatkowej& linia,
                                    const std::string& dataListy) const {
  const auto osoba = osoby_.find(KluczLinii(linia.Pesel.Text()));
  if (osoba == osoby_.end())
    return PodatnikListy{DataListyLinii(linia, dataListy), "", ""};
  return PodatnikOsoby(osoba->second, linia, dataListy);
}

PodatnikListy PodatnikOsoby(const RekordOsoby& osoba, const RekordListyDodatkowej& linia,
                            const std::string& dataListy) {
  return PodatnikListy{DataListyLinii(linia, dataListy),
                       DataUrodzeniaOsoby(osoba.DataUrodzenia, osoba.Pesel), osoba.Grupa};
}

PodatnikListy PodatnikLinii(const RekordListyDodatkowej& linia, const PracownikOkna& okno) {
  return PodatnicyListy(okno.sciezkaOsob).Linii(linia, okno.dataListy);
}

}  // namespace trelvin
