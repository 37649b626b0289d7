// The employees of a list for the chain of its additional lists.
#include "payroll/podatnicy_listy.h"

#include <optional>
#include <utility>
#include <vector>

#include "common/bledy.h"
#include "platform/error.h"
#include "records/klucz_linii.h"
#include "records/klucz_osoby.h"
#include "records/plik_kluczowy.h"
#include "records/rekord_osoby.h"

namespace trelvin {
namespace {

// The records of a file, none when the file or its folder is missing.
template <typename Czytaj>
auto RekordyPliku(const Czytaj& czytaj) -> decltype(czytaj()) {
  try {
    return czytaj();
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

PodatnicyListy::PodatnicyListy(const std::string& sciezkaOsob, const std::string& sciezkaPlac) {
  for (RekordOsoby& o :
       RekordyPliku([&] { return CzytajOsoby(sciezkaOsob, RegulaKlucza::kZeroLubPuste); })) {
    // The reading counted the citizenship, which decides the key: a
    // foreigner's lines hold his passport.
    std::string klucz = KluczLinii(KluczOsoby(o.Obywatelstwo, o.Pesel, o.Paszport));
    osoby_.emplace(std::move(klucz), std::move(o));
  }
  for (RekordPlacy& p : RekordyPliku([&] { return CzytajPlace(sciezkaPlac); })) {
    std::string klucz = KluczLiniiPlacy(p);
    place_.emplace(std::move(klucz), std::move(p));
  }
}

PodatnicyListy::PodatnicyListy(const ListaOkna& lista)
    : PodatnicyListy(lista.sciezkaOsob, lista.sciezkaPlac) {}

PodatnicyListy::PodatnicyListy(const std::string& sciezkaOsob, const std::string& sciezkaPlac,
                               const std::string& kluczLinii) {
  // Each file searched by the key its lines hold, which the maps above take.
  const PlikKluczowy<RekordOsoby> plikOsob(
      sciezkaOsob, CzytajRekordOsoby, ZapiszRekordOsoby,
      [](RekordOsoby& o) { return KluczLinii(KluczOsoby(o, RegulaKlucza::kZeroLubPuste)); });
  const PlikKluczowy<RekordPlacy> plikPlac(sciezkaPlac, CzytajRekordPlacy, ZapiszRekordPlacy,
                                           [](RekordPlacy& p) { return KluczLiniiPlacy(p); });
  if (auto osoba = RekordyPliku([&] { return plikOsob.Znajdz(kluczLinii); }))
    osoby_.emplace(kluczLinii, std::move(*osoba));
  if (auto placa = RekordyPliku([&] { return plikPlac.Znajdz(kluczLinii); }))
    place_.emplace(kluczLinii, std::move(*placa));
}

PrzelacznikiSkladek PodatnicyListy::Skladki(const RekordListyDodatkowej& linia) const {
  const RekordPlacy* placa = Placa(linia);
  return placa ? PrzelacznikiPlacy(*placa) : PrzelacznikiSkladek{};
}

const RekordOsoby* PodatnicyListy::Osoba(const RekordListyDodatkowej& linia) const {
  const auto osoba = osoby_.find(KluczLinii(linia.Pesel.Text()));
  return osoba == osoby_.end() ? nullptr : &osoba->second;
}

const RekordPlacy* PodatnicyListy::Placa(const RekordListyDodatkowej& linia) const {
  const auto placa = place_.find(KluczLinii(linia.Pesel.Text()));
  return placa == place_.end() ? nullptr : &placa->second;
}

PodatnikListy PodatnicyListy::Linii(const RekordListyDodatkowej& linia,
                                    const std::string& dataListy) const {
  const auto osoba = osoby_.find(KluczLinii(linia.Pesel.Text()));
  if (osoba == osoby_.end())
    return PodatnikListy{DataListyLinii(linia, dataListy), "", "", Skladki(linia)};
  return PodatnikOsoby(osoba->second, Skladki(linia), linia, dataListy);
}

PrzelacznikiSkladek PrzelacznikiKarty(const RekordKarty& karta) {
  return {karta.FlagaEmerytalna == 1, karta.FlagaRentowa == 1, karta.FlagaChorobowa == 1};
}

PodatnikListy PodatnikOsoby(const RekordOsoby& osoba, const PrzelacznikiSkladek& skladki,
                            const RekordListyDodatkowej& linia, const std::string& dataListy) {
  return PodatnikListy{DataListyLinii(linia, dataListy),
                       DataUrodzeniaOsoby(osoba.DataUrodzenia, osoba.Pesel), osoba.Grupa, skladki};
}

PodatnikListy PodatnikLinii(const RekordListyDodatkowej& linia, const PracownikOkna& okno) {
  return PodatnicyListy(okno.sciezkaOsob, okno.sciezkaPlac, KluczLinii(linia.Pesel.Text()))
      .Linii(linia, okno.dataListy);
}

PodatnikListy PodatnikLiniiMiesiaca(const RekordListyDodatkowej& linia, const PracownikOkna& okno,
                                    const RekordKarty* karta) {
  PodatnikListy podatnik = PodatnikLinii(linia, okno);
  if (karta)
    podatnik.skladki = PrzelacznikiKarty(*karta);
  return podatnik;
}

}  // namespace trelvin
