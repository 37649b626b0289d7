// The set's records as cards with their lines: each card's own, the lines of a
// person without a card on their list, and the cards of no pay for the rest.
#include "social_insurance/osoby_zbioru.h"

#include <array>
#include <set>
#include <utility>

#include "payroll/skladki_i_podatek.h"
#include "platform/text.h"
#include "records/klucz_osoby.h"

namespace trelvin {
namespace {

using Linie = std::vector<const RekordListyDodatkowej*>;
using Wziete = std::set<const RekordListyDodatkowej*>;

// Each kind of additional list with the lines of a record it gives.
struct RodzajLinii {
  RodzajListyDodatkowej rodzaj;
  std::optional<PierwszeLinieOsob> ListyDodatkoweListy::*lista;
  Linie LinieRekordu::*linie;
};
constexpr std::array<RodzajLinii, 3> kRodzaje = {{
    {RodzajListyDodatkowej::kGodziny, &ListyDodatkoweListy::godziny, &LinieRekordu::godziny},
    {RodzajListyDodatkowej::kDodatki, &ListyDodatkoweListy::dodatki, &LinieRekordu::dodatki},
    {RodzajListyDodatkowej::kTrzynastki, &ListyDodatkoweListy::trzynastki,
     &LinieRekordu::trzynastki},
}};

// Adds to the record's lines those of the card's person on `listy` that no
// record has taken yet.
void DodajNiewziete(const RekordKarty& karta, const ListyDodatkoweListy& listy, Wziete& wziete,
                    LinieRekordu& linie) {
  const LinieRekordu znalezione = LinieKarty(karta, listy);
  for (const RodzajLinii& rodzaj : kRodzaje)
    for (const RekordListyDodatkowej* linia : znalezione.*rodzaj.linie)
      if (wziete.insert(linia).second)
        (linie.*rodzaj.linie).push_back(linia);
}

// The record of a card of no pay for `linia`, the line left of the kind
// `rodzaj` on the list of the place `lista`, with every line of the person no
// record has taken on the lists of the set; the card is kept in `karty`.
OsobaZbioru OsobaLinii(const std::vector<ListaZbioru>& listy, std::size_t lista,
                       const RodzajLinii& rodzaj, const RekordListyDodatkowej& linia,
                       const KartaOsobyLinii& kartaOsoby, Wziete& wziete,
                       std::deque<RekordKarty>& karty) {
  std::optional<RekordKarty> karta = kartaOsoby(lista, linia);
  if (!karta)
    throw LiniaBezOsoby{
        platform::Trim(linia.Nazwisko.Text()) + " " + platform::Trim(linia.Imie.Text()),
        listy[lista].skrot};
  OsobaZbioru osoba{&karty.emplace_back(std::move(*karta)), lista, {}};
  wziete.insert(&linia);
  (osoba.linie.*rodzaj.linie).push_back(&linia);
  for (const ListaZbioru& inna : listy)
    DodajNiewziete(*osoba.karta, inna.dodatkowe, wziete, osoba.linie);
  return osoba;
}

}  // namespace

OsobyZestawu OsobyZbioru(const std::vector<ListaZbioru>& listy, const KartaOsobyLinii& kartaOsoby) {
  OsobyZestawu zestaw;
  std::vector<OsobaZbioru>& osoby = zestaw.osoby;
  Wziete wziete;
  for (std::size_t i = 0; i < listy.size(); ++i) {
    for (const RekordKarty& karta : listy[i].karty) {
      if (karta.Status == 2)
        continue;
      osoby.push_back({&karta, i, {}});
      DodajNiewziete(karta, listy[i].dodatkowe, wziete, osoby.back().linie);
    }
  }
  for (OsobaZbioru& osoba : osoby)
    for (std::size_t j = 0; j < listy.size(); ++j)
      if (j != osoba.lista)
        DodajNiewziete(*osoba.karta, listy[j].dodatkowe, wziete, osoba.linie);
  for (std::size_t i = 0; i < listy.size(); ++i) {
    for (const RodzajLinii& rodzaj : kRodzaje) {
      const std::optional<PierwszeLinieOsob>& lista = listy[i].dodatkowe.*rodzaj.lista;
      if (!lista)
        continue;
      for (const RekordListyDodatkowej* linia : lista->Pierwsze())
        if (!wziete.contains(linia) && LiniaZWyplata(rodzaj.rodzaj, *linia))
          osoby.push_back(
              OsobaLinii(listy, i, rodzaj, *linia, kartaOsoby, wziete, zestaw.kartyBezPlacy));
    }
  }
  return zestaw;
}

RekordKarty KartaBezPlacy(const RekordListyDodatkowej& linia, const RekordOsoby& osoba,
                          const RekordPlacy* placa, const std::string& dataListy) {
  RekordKarty k;
  k.Nazwisko = platform::RTrim(linia.Nazwisko.Text());
  k.Imie = linia.Imie.Text();
  k.KodUbezpieczenia = linia.KodUbezpieczenia.Text();
  k.Pesel = KluczOsoby(osoba.Obywatelstwo, osoba.Pesel, osoba.Paszport);
  k.Obywatelstwo = osoba.Obywatelstwo;
  k.Paszport = osoba.Paszport;
  k.DowodOsobisty = osoba.DowodOsobisty;
  k.Etat = osoba.Etat;
  k.Grupa = osoba.Grupa;
  k.DataUrodzenia = DataUrodzeniaOsoby(osoba.DataUrodzenia, osoba.Pesel);
  k.DataListy = dataListy;
  k.WskaznikFP = osoba.WskaznikFP;
  k.FGSP = osoba.FGSP;
  const auto wlaczony = [&](int RekordPlacy::*przelacznik) {
    return placa ? placa->*przelacznik : 1;
  };
  k.FlagaEmerytalna = wlaczony(&RekordPlacy::Emerytalna);
  k.FlagaRentowa = wlaczony(&RekordPlacy::Rentowa);
  k.FlagaChorobowa = wlaczony(&RekordPlacy::Chorobowa);
  k.FlagaWypadkowa = wlaczony(&RekordPlacy::Wypadkowa);
  k.FlagaZdrowotna = wlaczony(&RekordPlacy::Zdrowotna);
  k.Pole130 = 0.0;
  return k;
}

}  // namespace trelvin
