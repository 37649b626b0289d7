// The gathering of the PIT-4 summary's rows of wages and of benefits, list by
// list and file by file, person by person.
#include "income_tax/pobranie_pit4.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "annual_cards/klucz_karty.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "pay_settings/zmiana_zestawu.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/klucz_linii.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"
#include "records/wyplata_miesiaca.h"
#include "records/zestaw_listy.h"

namespace trelvin {
namespace {

// The additional lists in the order they are read, after the card file.
constexpr RodzajListyDodatkowej kKolejnoscList[] = {
    RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
    RodzajListyDodatkowej::kTrzynastki, RodzajListyDodatkowej::kUrlopy,
    RodzajListyDodatkowej::kJubileusze};

constexpr int kKrokKarty = 1;

// Whether a line is one the summary takes: it pays its person in the month
// (a former employee's 13th salary too), and he is no owner.
bool LiniaLiczona(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia,
                  const std::string& okres) {
  return LiniaWyplacaWOkresie(rodzaj, linia, okres) &&
         platform::Left(linia.KodUbezpieczenia.Text(), 2) != "05";
}

// One person's month over the lists of the set: what it paid, by the one rule,
// and what it adds to each row.
struct OsobaPit4 {
  WyplataMiesiaca wyplata;
  WkladPit4 wynagrodzenia;
  WkladPit4 zasilki;
};

void DodajWklad(WkladPit4& suma, const WkladPit4& wklad) {
  suma.brutto += wklad.brutto;
  suma.pobrana += wklad.pobrana;
  suma.odliczona += wklad.odliczona;
  suma.zaliczka += wklad.zaliczka;
}

// The taxpayers met so far, by their keys as a line holds them: a person paid
// by cards or lines on several lists of the set is one taxpayer. A card or line
// without a key (a foreigner with no passport number) cannot be joined to
// another, so it stands alone.
class Podatnicy {
 public:
  OsobaPit4& Osoba(const std::string& kluczLinii) {
    if (kluczLinii.empty())
      return bezKlucza_.emplace_back();
    return osoby_[kluczLinii];
  }

  // Each person once into the rows his month belongs to.
  WierszePit4 Wiersze() const {
    WierszePit4 wiersze;
    for (const auto& [klucz, osoba] : osoby_)
      DodajDoWierszy(osoba, wiersze);
    for (const OsobaPit4& osoba : bezKlucza_)
      DodajDoWierszy(osoba, wiersze);
    return wiersze;
  }

 private:
  static void DodajDoWierszy(const OsobaPit4& osoba, WierszePit4& wiersze) {
    if (ZWynagrodzeniem(osoba.wyplata)) {
      ++wiersze.wynagrodzenia.ilosc;
      wiersze.wynagrodzenia.Dodaj(osoba.wynagrodzenia);
    }
    if (ZZasilkami(osoba.wyplata)) {
      ++wiersze.zasilki.ilosc;
      wiersze.zasilki.Dodaj(osoba.zasilki);
    }
    if (ZWynagrodzeniem(osoba.wyplata) && ZZasilkami(osoba.wyplata))
      ++wiersze.wObu;
  }

  std::map<std::string, OsobaPit4> osoby_;
  std::deque<OsobaPit4> bezKlucza_;
};

void DodajKarty(const std::string& sciezka, Podatnicy& podatnicy) {
  std::optional<platform::RecordReader> plik = OtworzJesliJest(sciezka);
  if (!plik)
    return;
  while (!plik->Eof()) {
    RekordKarty karta = CzytajRekordKarty(*plik);
    if (!KartaPodatnika(karta))
      continue;
    OsobaPit4& osoba = podatnicy.Osoba(KluczLinii(KluczKarty(karta)));
    const WyplataMiesiaca wyplata = WyplataKarty(karta);
    osoba.wyplata.placa += wyplata.placa;
    osoba.wyplata.zasilki += wyplata.zasilki;
    DodajWklad(osoba.wynagrodzenia, WkladKarty(karta));
    DodajWklad(osoba.zasilki, WkladZasilkowKarty(karta));
  }
}

void DodajListeDodatkowa(RodzajListyDodatkowej rodzaj, const std::string& sciezka,
                         const std::string& okres, Podatnicy& podatnicy) {
  std::optional<platform::RecordReader> plik = OtworzJesliJest(sciezka);
  if (!plik)
    return;
  while (!plik->Eof()) {
    const RekordListyDodatkowej linia = CzytajRekordListyDodatkowej(*plik);
    if (!LiniaLiczona(rodzaj, linia, okres))
      continue;
    OsobaPit4& osoba = podatnicy.Osoba(KluczLinii(linia.Pesel.Text()));
    osoba.wyplata.zLinii = true;
    DodajWklad(osoba.wynagrodzenia, WkladLinii(rodzaj, linia));
  }
}

void DodajListe(const std::string& skrot, const std::string& okres, Podatnicy& podatnicy,
                std::vector<std::string>& zrodla) {
  int krok = kKrokKarty;
  try {
    zrodla.push_back(SciezkaPlikuKart(skrot, okres));
    DodajKarty(zrodla.back(), podatnicy);
    for (RodzajListyDodatkowej rodzaj : kKolejnoscList) {
      ++krok;
      zrodla.push_back(SciezkaListyDodatkowej(rodzaj, skrot, okres));
      DodajListeDodatkowa(rodzaj, zrodla.back(), okres, podatnicy);
    }
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), krok);
  }
}

// The rows of the month "rrmm" `okres` over the lists of the set `zestaw`
// (PobierzPit4).
WierszePit4 PobierzPit4Okresu(const std::string& okres, const std::string& zestaw) {
  std::vector<RekordListy> listy;
  try {
    listy = ListyZestawu([&](const RekordListy& lista) { return NalezyDoZestawu(lista, zestaw); });
  } catch (const platform::RuntimeError& e) {
    if (!BrakPliku(e.Number()))
      PokazBladWLinii(e.Number(), 0);
    return {};
  }
  Podatnicy podatnicy;
  std::vector<std::string> zrodla;
  for (const RekordListy& lista : listy) {
    const std::string skrot = SkrotPliku(lista);
    if (ZwyklaNazwa(skrot))
      DodajListe(skrot, okres, podatnicy, zrodla);
  }
  WierszePit4 wiersze = podatnicy.Wiersze();
  wiersze.zrodla = std::move(zrodla);
  return wiersze;
}

}  // namespace

void SumyPit4::Dodaj(const WkladPit4& wklad) {
  DodajWklad(kwoty, wklad);
}

WkladPit4 WkladKarty(const RekordKarty& karta) {
  return {.brutto = karta.PodstawaZdrowotna,
          .pobrana = karta.KasaChorych + karta.SkladkaZDRI,
          .odliczona = karta.KasaChorych,
          .zaliczka = karta.PodatekNetto};
}

WkladPit4 WkladZasilkowKarty(const RekordKarty& karta) {
  const WyplataMiesiaca wyplata = WyplataKarty(karta);
  return {.brutto = wyplata.zasilki, .zaliczka = PodatekZasilkow(wyplata)};
}

WkladPit4 WkladLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia) {
  const double zdrowotna = LiczbaPola(linia.SkladkaZdrowotna);
  double brutto = LiczbaPola(linia.Brutto);
  if (rodzaj == RodzajListyDodatkowej::kJubileusze)
    brutto = LiczbaPola(linia.Podstawa);
  if (rodzaj == RodzajListyDodatkowej::kDodatki)
    brutto = Zlote(LiczbaPola(linia.PodstawaZdrowotna));
  return {.brutto = brutto,
          .pobrana = zdrowotna + LiczbaPola(linia.SkladkaZDRI),
          .odliczona = zdrowotna,
          .zaliczka = LiczbaPola(linia.Podatek)};
}

WierszePit4 PobierzPit4(const std::string& dataListy) {
  return PobierzPit4Okresu(OkresDatyListy(dataListy), SymbolZestawu);
}

std::string ZestawPit4(const RekordPit4& zapisany) {
  const std::string zestaw = zapisany.Zestaw.Text();
  return zestaw.empty() ? SymbolZestawu : zestaw;
}

bool ZaliczkiPit4Aktualne(const RekordPit4& zapisany, const std::string& okres) {
  const WierszePit4 wiersze = PobierzPit4Okresu(okres, ZestawPit4(zapisany));
  const auto rowne = [](double zapisana, double pobrana) {
    return ZaokraglijDoGroszy(zapisana) == ZaokraglijDoGroszy(pobrana);
  };
  return rowne(zapisany.Zaliczka.wiersze[kWierszWynagrodzen],
               wiersze.wynagrodzenia.kwoty.zaliczka) &&
         rowne(zapisany.Zaliczka.wiersze[kWierszZasilkow], wiersze.zasilki.kwoty.zaliczka);
}

}  // namespace trelvin
