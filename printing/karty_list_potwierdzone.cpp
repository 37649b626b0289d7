// The one question of an output of several lists' cards and lines of a month.
#include "printing/karty_list_potwierdzone.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/nazwa_pliku.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "pay_settings/zmiana_zestawu.h"
#include "payroll/linie_na_dawnym_roku.h"
#include "payroll/rok_platnika.h"
#include "payroll/zmiany_od_wykonania.h"
#include "payroll/zrodla_zbioru.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "records/klucz_linii.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/stawki_roku.h"
#include "records/stawki_roku_wartosc.h"
#include "records/zestaw_listy.h"

namespace trelvin {
namespace {

// What one question reads of the payer's years: the rates of each year, read
// when its lines first need them and once, and each list's files of its year,
// read once for every month and list the question asks of; and of whom it
// asks: everyone on the lists, or one person alone.
class CzytaneLata {
 public:
  CzytaneLata() = default;
  explicit CzytaneLata(const PracownikOkna& osoba) : klucz_(KluczLinii(osoba.klucz)) {}

  const StawkiRoku& Stawki(const std::string& okres) {
    const std::string rok = RokOkresu(okres);
    auto stawki = stawki_.find(rok);
    if (stawki == stawki_.end())
      stawki = stawki_.emplace(rok, StawkiRokuFolderu(rok)).first;
    return stawki->second;
  }
  // The made file `plik`, its question reading the lists' files here.
  PlikWykonany ZRokiem(PlikWykonany plik) {
    plik.rokPlatnika = &rokPlatnika_;
    return plik;
  }
  // The lines of `linie` the question asks of: the person's alone, when it
  // asks of one.
  void Wybierz(std::vector<RekordListyDodatkowej>& linie) const {
    if (klucz_)
      std::erase_if(linie, [&](const RekordListyDodatkowej& linia) {
        return KluczLinii(linia.Pesel.Text()) != *klucz_;
      });
  }
  // What a card's question names of the person alone, when it asks of one.
  ZmianyOdWykonania Wybierz(ZmianyOdWykonania zmiany) const {
    if (klucz_)
      ZostawZmianyKartOsoby(zmiany, *klucz_);
    return zmiany;
  }

 private:
  std::map<std::string, StawkiRoku> stawki_;
  RokPlatnika rokPlatnika_;
  std::optional<std::string> klucz_;  // the one person's key (KluczLinii)
};

// Adds the hours, additional-payments and 13th-salary lines of the list's
// month `okres` computed on a year changed since (LinieZbioruNaDawnymRoku, a
// 13th salary by the month it is dated in); a month without such lines adds
// nothing. A month whose line, person or pay files or year's rates cannot be
// read is passed over too: the output reading them says so itself.
void DodajZmianyLinii(ZmianyOdWykonania& zmiany, const ListaOkna& lista, const std::string& okres,
                      CzytaneLata& lata) {
  const auto czytaj = [&](RodzajListyDodatkowej rodzaj) {
    std::vector<RekordListyDodatkowej> linie =
        CzytajListeDodatkowaJesliJest(SciezkaListyDodatkowej(rodzaj, lista, okres));
    lata.Wybierz(linie);
    return linie;
  };
  try {
    const LinieMiesiacaListy linie{czytaj(RodzajListyDodatkowej::kGodziny),
                                   czytaj(RodzajListyDodatkowej::kDodatki),
                                   czytaj(RodzajListyDodatkowej::kTrzynastki)};
    if (linie.godziny.empty() && linie.dodatki.empty() && linie.trzynastki->empty())
      return;
    zmiany.Dodaj(CoZmienionoOdWykonania(
        lata.ZRokiem(WykonaneLinie(lista, okres, linie, lata.Stawki(okres)))));
  } catch (const platform::RuntimeError&) {
  }
}

// Adds what changed since the card file of the list's month `okres` was made.
// A file the check cannot read (cut inside a record, damaged) is passed over:
// the output that reads it names it.
void DodajZmianyKarty(ZmianyOdWykonania& zmiany, const ListaOkna& lista, const std::string& okres,
                      CzytaneLata& lata) {
  try {
    zmiany.Dodaj(lata.Wybierz(CoZmienionoOdWykonania(lata.ZRokiem(WykonanaKarta(lista, okres)))));
  } catch (const platform::RuntimeError&) {
  }
}

// Adds what changed since the cards of the lists `skroty` of the month
// `okres` were made and since their lines of the month were computed; a list
// without a card file or line files of the month adds nothing.
void DodajZmianyKart(ZmianyOdWykonania& zmiany, const MiesiacOkna& miesiac,
                     const std::vector<std::string>& skroty, const std::string& okres,
                     CzytaneLata& lata) {
  for (const std::string& skrot : skroty) {
    const ListaOkna lista = ListaMiesiaca(miesiac, skrot);
    if (!ZwyklaNazwa(skrot))
      continue;
    if (platform::FileExists(SciezkaPlikuKart(lista, okres)))
      DodajZmianyKarty(zmiany, lista, okres, lata);
    DodajZmianyLinii(zmiany, lista, okres, lata);
  }
}

// The short names of the lists of the set `zestaw`, read from the registry
// once and kept in `skroty`.
const std::vector<std::string>& SkrotyZestawu(
    std::map<std::string, std::vector<std::string>>& skroty, const std::string& zestaw) {
  auto znalezione = skroty.find(zestaw);
  if (znalezione == skroty.end()) {
    const auto nalezy = [&](const RekordListy& lista) { return NalezyDoZestawu(lista, zestaw); };
    znalezione = skroty.emplace(zestaw, SkrotyListZbioru(ListyZestawu(nalezy))).first;
  }
  return znalezione->second;
}

// The question of the lists `skroty` of the months `okresy`, asked of whom
// `lata` asks.
bool ZmianyPotwierdzone(const MiesiacOkna& miesiac, const std::vector<std::string>& skroty,
                        const std::vector<std::string>& okresy, const std::string& tytul,
                        CelPytania cel, CzytaneLata& lata) {
  ZmianyOdWykonania zmiany;
  for (const std::string& okres : okresy)
    DodajZmianyKart(zmiany, miesiac, skroty, okres, lata);
  return PrzyjacZmiany(zmiany, cel, miesiac.dataListy, tytul);
}

}  // namespace

bool KartyListPotwierdzone(const MiesiacOkna& miesiac, const std::vector<std::string>& skroty,
                           const std::vector<std::string>& okresy, const std::string& tytul,
                           CelPytania cel) {
  CzytaneLata lata;
  return ZmianyPotwierdzone(miesiac, skroty, okresy, tytul, cel, lata);
}

bool KartyOsobyPotwierdzone(const PracownikOkna& osoba, const std::vector<std::string>& okresy,
                            const std::string& tytul, CelPytania cel) {
  CzytaneLata lata(osoba);
  return ZmianyPotwierdzone(osoba, {osoba.skrotListy}, okresy, tytul, cel, lata);
}

bool KartyListPotwierdzone(const MiesiacOkna& miesiac, const std::vector<std::string>& skroty,
                           const std::string& tytul) {
  return KartyListPotwierdzone(miesiac, skroty, {miesiac.Okres()}, tytul);
}

bool KartyZestawuPotwierdzone(const MiesiacOkna& miesiac, const std::vector<std::string>& okresy,
                              const std::string& tytul, CelPytania cel) {
  std::vector<OkresZestawu> okresyZestawu;
  for (const std::string& okres : okresy)
    okresyZestawu.push_back({okres, SymbolZestawu});
  return KartyZestawowPotwierdzone(miesiac, okresyZestawu, tytul, cel);
}

bool KartyZestawowPotwierdzone(const MiesiacOkna& miesiac, const std::vector<OkresZestawu>& okresy,
                               const std::string& tytul, CelPytania cel) {
  std::map<std::string, std::vector<std::string>> skrotyZestawow;
  ZmianyOdWykonania zmiany;
  CzytaneLata lata;
  for (const OkresZestawu& okres : okresy) {
    const std::vector<std::string>* skroty = nullptr;
    try {
      skroty = &SkrotyZestawu(skrotyZestawow, okres.zestaw);
    } catch (const platform::RuntimeError&) {
      return true;
    }
    DodajZmianyKart(zmiany, miesiac, *skroty, okres.okres, lata);
  }
  return PrzyjacZmiany(zmiany, cel, miesiac.dataListy, tytul);
}

std::vector<std::string> OkresyRoku(const std::string& rok) {
  std::vector<std::string> okresy;
  for (int m = 1; m <= 12; ++m)
    okresy.push_back(platform::Right(rok, 2) + LiczbaZZerami2(m));
  return okresy;
}

}  // namespace trelvin
