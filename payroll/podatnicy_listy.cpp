// The employees of a list for the chain of its additional lists, light or with
// their whole records.
#include "payroll/podatnicy_listy.h"

#include <optional>
#include <string>
#include <utility>

#include "common/bledy.h"
#include "common/sciezki.h"
#include "payroll/przelaczniki_skladek.h"
#include "platform/error.h"
#include "platform/record_file.h"
#include "records/klucz_linii.h"
#include "records/klucz_osoby.h"
#include "records/plik_kluczowy.h"
#include "records/rekord_osoby.h"

namespace trelvin {
namespace {

// Reads the file `sciezka` as `czytaj` does; a missing file or folder holds
// nothing. Any other failure names the file, which the message of the step
// that read it tells (a step reads several files and knows only the first).
template <typename Czytaj>
void JesliJest(const std::string& sciezka, const Czytaj& czytaj) {
  try {
    czytaj();
  } catch (const platform::RuntimeError& e) {
    if (BrakPliku(e.Number()))
      return;
    if (!e.Path().empty() || !e.DiskFullFile().empty())
      throw;
    throw platform::RuntimeError(e.Number(), e.Description(), SciezkaNaDysku(sciezka));
  }
}

// Passes every person record of the file, one at a time, to `naOsobie` with
// the key its lines hold. The reading counts the citizenship, which decides
// the key: a foreigner's lines hold his passport. Errors: 53 no file, 76 no
// folder, 62 a file that ends inside a record.
template <typename NaOsobie>
void ZaKazdaOsoba(const std::string& sciezka, const NaOsobie& naOsobie) {
  platform::RecordReader plik(sciezka);
  while (!plik.Eof()) {
    RekordOsoby osoba = CzytajRekordOsoby(plik);
    const std::string klucz = KluczLinii(KluczOsoby(osoba, RegulaKlucza::kZeroLubPuste));
    naOsobie(klucz, osoba);
  }
}

// The same of the pay file's records.
template <typename NaPlacy>
void ZaKazdaPlaca(const std::string& sciezka, const NaPlacy& naPlacy) {
  platform::RecordReader plik(sciezka);
  while (!plik.Eof()) {
    RekordPlacy placa = CzytajRekordPlacy(plik);
    naPlacy(KluczLiniiPlacy(placa), placa);
  }
}

// The list date of a line: item 32 as the computation stored it.
std::string DataListyLinii(const RekordListyDodatkowej& linia, const std::string& dataListy) {
  if (linia.Pole32.Kind() == platform::VariantKind::kText && !linia.Pole32.Text().empty())
    return linia.Pole32.Text();
  return dataListy;
}

// What the tax of a line takes of its person: his birth date and group.
PodatnikListy OsobaPodatnika(const RekordOsoby& osoba) {
  return PodatnikListy{"", DataUrodzeniaOsoby(osoba.DataUrodzenia, osoba.Pesel), osoba.Grupa, {}};
}

// The person `osoba` as the employee of the line with the switches `skladki`.
PodatnikListy NaDzienLinii(PodatnikListy osoba, const PrzelacznikiSkladek& skladki,
                           const RekordListyDodatkowej& linia, const std::string& dataListy) {
  osoba.dataListy = DataListyLinii(linia, dataListy);
  osoba.skladki = skladki;
  return osoba;
}

}  // namespace

IndeksPodatnikow::IndeksPodatnikow(const std::string& sciezkaOsob) {
  ZaKazdaOsoba(sciezkaOsob,
               [this](const std::string& klucz, const RekordOsoby& o) { DodajOsobe(klucz, o); });
}

void IndeksPodatnikow::DodajPlikPlac(const std::string& sciezkaPlac) {
  JesliJest(sciezkaPlac, [&] {
    ZaKazdaPlaca(sciezkaPlac,
                 [this](const std::string& klucz, const RekordPlacy& p) { DodajPlace(klucz, p); });
  });
}

void IndeksPodatnikow::DodajOsobe(const std::string& kluczLinii, const RekordOsoby& osoba) {
  if (osoby_.emplace(kluczLinii, OsobaPodatnika(osoba)).second)
    klucze_.push_back(kluczLinii);
}

void IndeksPodatnikow::DodajPlace(const std::string& kluczLinii, const RekordPlacy& placa) {
  skladki_.emplace(kluczLinii, PrzelacznikiPlacy(placa));
}

PrzelacznikiSkladek IndeksPodatnikow::Skladki(const RekordListyDodatkowej& linia) const {
  const auto skladki = skladki_.find(KluczLinii(linia.Pesel.Text()));
  return skladki == skladki_.end() ? PrzelacznikiSkladek{} : skladki->second;
}

PodatnikListy IndeksPodatnikow::Linii(const RekordListyDodatkowej& linia,
                                      const std::string& dataListy) const {
  const auto osoba = osoby_.find(KluczLinii(linia.Pesel.Text()));
  return NaDzienLinii(osoba == osoby_.end() ? PodatnikListy{} : osoba->second, Skladki(linia),
                      linia, dataListy);
}

PodatnicyListy::PodatnicyListy(const std::string& sciezkaOsob, const std::string& sciezkaPlac) {
  JesliJest(sciezkaOsob, [&] {
    ZaKazdaOsoba(sciezkaOsob, [this](const std::string& klucz, RekordOsoby& o) {
      indeks_.DodajOsobe(klucz, o);
      osoby_.emplace(klucz, std::move(o));
    });
  });
  JesliJest(sciezkaPlac, [&] {
    ZaKazdaPlaca(sciezkaPlac, [this](const std::string& klucz, RekordPlacy& p) {
      indeks_.DodajPlace(klucz, p);
      place_.emplace(klucz, std::move(p));
    });
  });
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
  JesliJest(sciezkaOsob, [&] {
    if (auto osoba = plikOsob.Znajdz(kluczLinii)) {
      indeks_.DodajOsobe(kluczLinii, *osoba);
      osoby_.emplace(kluczLinii, std::move(*osoba));
    }
  });
  JesliJest(sciezkaPlac, [&] {
    if (auto placa = plikPlac.Znajdz(kluczLinii)) {
      indeks_.DodajPlace(kluczLinii, *placa);
      place_.emplace(kluczLinii, std::move(*placa));
    }
  });
}

PrzelacznikiSkladek PodatnicyListy::Skladki(const RekordListyDodatkowej& linia) const {
  return indeks_.Skladki(linia);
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
  return indeks_.Linii(linia, dataListy);
}

PodatnikListy PodatnikOsoby(const RekordOsoby& osoba, const PrzelacznikiSkladek& skladki,
                            const RekordListyDodatkowej& linia, const std::string& dataListy) {
  return NaDzienLinii(OsobaPodatnika(osoba), skladki, linia, dataListy);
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
