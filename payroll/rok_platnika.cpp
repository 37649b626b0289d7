// The payer's year read once for one action.
#include "payroll/rok_platnika.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "common/sciezki.h"
#include "platform/files.h"
#include "platform/text.h"
#include "records/klucz_linii.h"
#include "records/rekord_placy.h"

namespace trelvin {

// Entries are kept under payer, list and the first two characters of `okres`; an empty `okres`
// gives a key that ends in the backslash, apart from every year's. A map's references outlast
// later insertions, so callers may hold theirs while other lists are added.
RokPlatnika::Lista& RokPlatnika::ListaRoku(const ListaOkna& lista, const std::string& okres) {
  return listy_[lista.skrotPlatnika + "\\" + lista.skrotListy + "\\" + platform::Left(okres, 2)];
}

MiesiaceListy& RokPlatnika::Miesiace(const ListaOkna& lista, const std::string& okres) {
  return ListaRoku(lista, okres).miesiace;
}

const OdciskiRoku& RokPlatnika::Odciski(const ListaOkna& lista, const std::string& okres) {
  Lista& roku = ListaRoku(lista, okres);
  // Read with December's `okres`, so the one entry serves whichever month asks first.
  if (!roku.odciski)
    roku.odciski = OdciskiRokuTeraz(lista, platform::Left(okres, 2) + "12");
  return *roku.odciski;
}

const std::map<std::string, PolaRoku>& RokPlatnika::Pola(const ListaOkna& lista) {
  Lista& listy = ListaRoku(lista, "");
  if (!listy.pola) {
    // Set to an empty map before the reading, so a pay file that yields no record still counts as
    // read.
    listy.pola.emplace();
    CzytajPlaceRoku(SciezkaPlikuPlac(lista), [&](const RekordPlacy& placa) {
      // Of two records with the same key the first one stays.
      listy.pola->try_emplace(KluczLiniiPlacy(placa), PolaRokuPlacy(placa));
    });
  }
  return *listy.pola;
}

template <typename Sprzed>
std::optional<std::string> RokPlatnika::OdciskPlacySprzedListy(const ListaOkna& lista,
                                                               Sprzed sprzed) {
  std::string tekst;
  // The map goes by key, so the order of records in the file does not change the text.
  for (const auto& [klucz, pola] : Pola(lista)) {
    const std::optional<double> kwota = sprzed(klucz, pola);
    if (!kwota)
      return std::nullopt;
    char zapis[32];
    // 17 significant digits tell any two different doubles apart.
    std::snprintf(zapis, sizeof zapis, "%.17g", *kwota);
    tekst += klucz + "=" + zapis + ";";
  }
  return std::to_string(platform::TextFingerprint(tekst));
}

const std::optional<std::string>& RokPlatnika::PlacaSprzedListyWpisana(const ListaOkna& lista) {
  Lista& listy = ListaRoku(lista, "");
  // The outer optional says whether the question was worked out, the inner one what it gave, so
  // "nothing" is remembered too.
  if (!listy.wpisana)
    listy.wpisana = OdciskPlacySprzedListy(
        lista, [](const std::string&, const PolaRoku& pola) { return pola.sprzedListy; });
  return *listy.wpisana;
}

const PodatnicyListy& RokPlatnika::Podatnicy(const ListaOkna& lista) {
  Lista& listy = ListaRoku(lista, "");
  if (!listy.podatnicy)
    listy.podatnicy.emplace(SciezkaPlikuOsob(lista), SciezkaPlikuPlac(lista));
  return *listy.podatnicy;
}

const std::vector<RekordPlacy>& RokPlatnika::Place(const ListaOkna& lista) {
  Lista& listy = ListaRoku(lista, "");
  if (!listy.place)
    listy.place = PlaceListy(lista);
  return *listy.place;
}

std::string RokPlatnika::PlacaSprzedListyMiesiaca(const ListaOkna& lista,
                                                  const std::string& okres) {
  if (const std::optional<std::string>& wpisana = PlacaSprzedListyWpisana(lista))
    return *wpisana;
  MiesiaceRoku rok(lista, okres, Odciski(lista, okres), &Miesiace(lista, okres));
  // This lambda gives an amount for every record, so the result is there to dereference.
  return *OdciskPlacySprzedListy(lista, [&](const std::string& klucz, const PolaRoku& pola) {
    return std::optional<double>(rok.SprzedListy(klucz, pola));
  });
}

}  // namespace trelvin
