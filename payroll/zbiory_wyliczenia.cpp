// The input records of the wage calculation, from the files or from the copies
// of a WczytaneZbiory. A copy holds the records in file order as far as the file
// could be read and the failure that stopped the reading; a search in it finds
// the first record of the key, as a scan from the start does, and meets the
// failure exactly where the scan would: when no record before it answers.
#include "payroll/zbiory_wyliczenia.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/sciezki.h"
#include "payroll/placa_zapisana.h"
#include "payroll/pulap_innych_list.h"
#include "payroll/rok_platnika.h"
#include "platform/error.h"
#include "platform/record_file.h"
#include "records/klucz_osoby.h"

namespace trelvin {
namespace {

constexpr RegulaKlucza kRegulaPlac = RegulaKlucza::kPelna;
constexpr RegulaKlucza kRegulaOsob = RegulaKlucza::kZeroLubPuste;

template <class Rekord>
struct Kopia {
  std::string sciezka;
  std::vector<Rekord> rekordy;
  std::unordered_map<std::string, std::size_t> wedlugKlucza;  // the first record of each key
  std::optional<platform::RuntimeError> blad;

  void RzucBlad() const {
    if (blad)
      throw *blad;
  }
  void Dodaj(Rekord rekord, const std::string& klucz) {
    wedlugKlucza.emplace(klucz, rekordy.size());
    rekordy.push_back(std::move(rekord));
  }
};

struct Kopie {
  std::optional<Kopia<RekordPlacy>> place;
  std::optional<Kopia<RekordOsoby>> osoby;
  // The holiday sheet keeps one month of each key, the month it was read for:
  // a run asks for the list month only, and twelve months of every employee
  // would cost more to hold than to read.
  std::optional<Kopia<MiesiacUrlopow>> urlopy;
  int miesiacUrlopow = 0;
  std::optional<Kopia<WpisWariantu>> warianty;
  // The year's months of one list before one month, under the list's identity,
  // and the year's fingerprints the run read for that month.
  std::string rokListy;
  std::optional<MiesiaceRoku> rok;
  std::string odciskiListy;
  std::optional<OdciskiRoku> odciskiRoku;
  // The payer's other lists of the same list and month.
  std::string rokInnychList;
  std::optional<PulapInnychList> inneListy;
  // Every list's months, pay fields and fingerprints of the year, read once.
  RokPlatnika rokPlatnika;
};

std::optional<Kopie> wczytane;

// The identity of a list's month the copies of its year are kept under.
std::string TozsamoscMiesiaca(const ListaOkna& lista, const std::string& okres) {
  return lista.skrotPlatnika + "\\" + lista.skrotListy + "\\" + okres;
}

// The copy of the file at `sciezka`, read with `czytaj` (one record a call)
// when first asked for, and again when asked for another path.
template <class Rekord, class Czytaj>
const Kopia<Rekord>& KopiaPliku(std::optional<Kopia<Rekord>>& miejsce, const std::string& sciezka,
                                Czytaj czytaj) {
  if (miejsce && miejsce->sciezka == sciezka)
    return *miejsce;
  miejsce.emplace();
  miejsce->sciezka = sciezka;
  try {
    platform::RecordReader plik(sciezka);
    while (!plik.Eof())
      czytaj(plik, *miejsce);
  } catch (const platform::RuntimeError& e) {
    miejsce->blad = e;
  }
  return *miejsce;
}

void WczytajPlace(platform::RecordReader& plik, Kopia<RekordPlacy>& kopia) {
  RekordPlacy rekord = CzytajRekordPlacy(plik);
  const std::string klucz = KluczRekorduPlacy(rekord, kRegulaPlac);
  kopia.Dodaj(std::move(rekord), klucz);
}

void WczytajOsoby(platform::RecordReader& plik, Kopia<RekordOsoby>& kopia) {
  RekordOsoby rekord = CzytajRekordOsoby(plik);
  const std::string klucz = KluczOsoby(rekord, kRegulaOsob);
  kopia.Dodaj(std::move(rekord), klucz);
}

bool JestRozliczany(const NaglowekUrlopow& naglowek, const std::string& klucz) {
  return naglowek.Pesel.Text() == klucz && naglowek.RozliczajWLiscie.Text() == "1";
}

// Reads one block; keeps its month `miesiac` when it is the first settled
// block of its key. A block cut short before that month keeps nothing, and the
// reading stops there with its failure.
void WczytajBlokUrlopow(platform::RecordReader& plik, Kopia<MiesiacUrlopow>& kopia, int miesiac) {
  const NaglowekUrlopow naglowek = CzytajNaglowekUrlopow(plik);
  const std::string klucz = naglowek.Pesel.Text();
  const bool zachowaj = JestRozliczany(naglowek, klucz) && !kopia.wedlugKlucza.contains(klucz);
  for (int m = 1; m <= 12; ++m) {
    if (zachowaj && m == miesiac)
      kopia.Dodaj(CzytajMiesiacUrlopow(plik), klucz);
    else
      PominMiesiacUrlopow(plik);
  }
}

std::optional<MiesiacUrlopow> SzukajMiesiacaUrlopu(const std::string& sciezka,
                                                   const std::string& klucz, int miesiac) {
  platform::RecordReader plik(sciezka);
  while (!plik.Eof()) {
    const bool rozliczany = JestRozliczany(CzytajNaglowekUrlopow(plik), klucz);
    for (int m = 1; m <= 12; ++m) {
      if (rozliczany && m == miesiac)
        return CzytajMiesiacUrlopow(plik);
      PominMiesiacUrlopow(plik);
    }
  }
  return std::nullopt;
}

// The record of the key in the copy; without one the failure that ended the
// reading is met.
template <class Rekord>
std::optional<Rekord> ZnajdzWKopii(const Kopia<Rekord>& kopia, const std::string& klucz) {
  const auto znaleziony = kopia.wedlugKlucza.find(klucz);
  if (znaleziony != kopia.wedlugKlucza.end())
    return kopia.rekordy[znaleziony->second];
  kopia.RzucBlad();
  return std::nullopt;
}

OsobaWyliczenia OsobaZKopii(const Kopia<RekordOsoby>& kopia, const std::string& klucz) {
  auto rekord = ZnajdzWKopii(kopia, klucz);
  if (rekord)
    return {std::move(*rekord), true};
  return {kopia.rekordy.empty() ? RekordOsoby{} : kopia.rekordy.back(), false};
}

}  // namespace

std::optional<RekordPlacy> ZnajdzPlaceWyliczenia(const std::string& sciezka,
                                                 const std::string& klucz) {
  if (!wczytane)
    return ZnajdzPlace(sciezka, klucz, kRegulaPlac);
  return ZnajdzWKopii(KopiaPliku(wczytane->place, sciezka, WczytajPlace), klucz);
}

PlaceZbiorow PlaceWczytanychZbiorow(const std::string& sciezka) {
  if (!wczytane)
    throw std::logic_error("PlaceWczytanychZbiorow without a WczytaneZbiory");
  const Kopia<RekordPlacy>& kopia = KopiaPliku(wczytane->place, sciezka, WczytajPlace);
  return {kopia.rekordy, !kopia.blad.has_value()};
}

OsobaWyliczenia ZnajdzOsobeWyliczenia(const std::string& sciezka, const std::string& klucz) {
  if (wczytane)
    return OsobaZKopii(KopiaPliku(wczytane->osoby, sciezka, WczytajOsoby), klucz);
  OsobaWyliczenia osoba;
  platform::RecordReader plik(sciezka);
  while (!plik.Eof()) {
    osoba.rekord = CzytajRekordOsoby(plik);
    if (KluczOsoby(osoba.rekord, kRegulaOsob) == klucz) {
      osoba.znaleziona = true;
      break;
    }
  }
  return osoba;
}

std::optional<MiesiacUrlopow> ZnajdzMiesiacUrlopu(const std::string& sciezka,
                                                  const std::string& klucz, int miesiac) {
  if (!wczytane)
    return SzukajMiesiacaUrlopu(sciezka, klucz, miesiac);
  if (wczytane->miesiacUrlopow != miesiac) {
    wczytane->urlopy.reset();
    wczytane->miesiacUrlopow = miesiac;
  }
  const Kopia<MiesiacUrlopow>& kopia =
      KopiaPliku(wczytane->urlopy, sciezka, [miesiac](auto& plik, auto& kopiaUrlopow) {
        WczytajBlokUrlopow(plik, kopiaUrlopow, miesiac);
      });
  const auto blok = kopia.wedlugKlucza.find(klucz);
  if (blok != kopia.wedlugKlucza.end())
    return kopia.rekordy[blok->second];
  // Without the month of a settled block the scan reads on to the end of the sheet.
  kopia.RzucBlad();
  return std::nullopt;
}

bool WariantPlatnikaWyliczenia(const std::string& wariant, const std::string& platnik) {
  if (!wczytane)
    return WariantPlatnika(wariant, platnik);
  std::optional<Kopia<WpisWariantu>>& kopia = wczytane->warianty;
  const std::string sciezka = SciezkaWariantow();
  if (!kopia || kopia->sciezka != sciezka) {
    kopia.emplace();
    kopia->sciezka = sciezka;
    try {
      kopia->rekordy = CzytajWarianty();
    } catch (const platform::RuntimeError& e) {
      kopia->blad = e;
    }
  }
  kopia->RzucBlad();
  return WariantPlatnika(kopia->rekordy, wariant, platnik);
}

PlacaRoku PlacaRokuWyliczenia(const ListaOkna& lista, const std::string& okres,
                              const std::string& klucz, const PolaRoku& pola) {
  if (!wczytane)
    return MiesiaceRoku(lista, okres).PlacaRokuOsoby(klucz, pola);
  const std::string rokListy = TozsamoscMiesiaca(lista, okres);
  if (!wczytane->rok || wczytane->rokListy != rokListy) {
    wczytane->rok.emplace(lista, okres,
                          wczytane->odciskiListy == rokListy ? wczytane->odciskiRoku : std::nullopt,
                          &wczytane->rokPlatnika.Miesiace(lista, okres));
    wczytane->rokListy = rokListy;
  }
  return wczytane->rok->PlacaRokuOsoby(klucz, pola);
}

namespace {

// The answer `pytanie` gives of the payer's other lists for the list's month
// `okres`: of those the run over the list keeps, read once for the run, or
// of lists read for this question alone.
template <typename Pytanie>
double ZInnychListWyliczenia(const ListaOkna& lista, const std::string& okres, Pytanie pytanie) {
  if (!wczytane) {
    PulapInnychList inne(lista, okres);
    return pytanie(inne);
  }
  const std::string rokListy = TozsamoscMiesiaca(lista, okres);
  if (!wczytane->inneListy || wczytane->rokInnychList != rokListy) {
    wczytane->inneListy.emplace(lista, okres, &wczytane->rokPlatnika);
    wczytane->rokInnychList = rokListy;
  }
  return pytanie(*wczytane->inneListy);
}

}  // namespace

double PodstawyInnychListWyliczenia(const ListaOkna& lista, const std::string& okres,
                                    const std::string& klucz) {
  return ZInnychListWyliczenia(lista, okres,
                               [&](PulapInnychList& inne) { return inne.Podstawy(klucz); });
}

double UlgaInnychListWyliczenia(const ListaOkna& lista, const std::string& okres,
                                const std::string& klucz) {
  return ZInnychListWyliczenia(lista, okres,
                               [&](PulapInnychList& inne) { return inne.UlgaPrzed(klucz); });
}

WczytaneZbiory::WczytaneZbiory() {
  wczytane.emplace();
}

WczytaneZbiory::~WczytaneZbiory() {
  wczytane.reset();
}

void WczytaneZbiory::OdciskiRokuListy(const ListaOkna& lista, const std::string& okres,
                                      const OdciskiRoku& odciski) {
  wczytane->odciskiListy = TozsamoscMiesiaca(lista, okres);
  wczytane->odciskiRoku = odciski;
}

RokPlatnika& WczytaneZbiory::Rok() {
  return wczytane->rokPlatnika;
}

}  // namespace trelvin
