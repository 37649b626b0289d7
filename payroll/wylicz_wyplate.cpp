// The wage calculation at a window's edge: with the rates of the list year the
// caller read, the employee's pay and person records, the holiday sheet's month, the payer's
// variant and the year's pay the list's earlier months of the year stored, read
// from the files of the employee's list and payer (each in the section an error
// message names), the engine run on them, and its results and messages handed on.
#include "payroll/wylicz_wyplate.h"

#include <optional>
#include <string>
#include <utility>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/warianty.h"
#include "payroll/placa_zapisana.h"
#include "payroll/wage_results.h"
#include "payroll/wylicz.h"
#include "payroll/zbiory_wyliczenia.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_platnika.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

// The list month's block of the employee's settled holidays; a missing or
// damaged sheet gives none, and the calculation goes on.
std::optional<MiesiacUrlopow> MiesiacUrlopuListy(const PracownikOkna& pracownik) {
  const int miesiacListy =
      static_cast<int>(platform::Val(platform::Mid(pracownik.dataListy, 4, 2)));
  try {
    return ZnajdzMiesiacUrlopu(SciezkaPlikuUrlopow(pracownik), pracownik.klucz, miesiacListy);
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
}

// The engine's input: the year's rates and, from the files of the employee's
// list, his records, read into `dane`; false when the pay file has no record of
// the key. `numerOsoby` takes the number of each of the employee's records as it
// is read, for a failure's message.
bool WczytajDane(const PracownikOkna& pracownik, const StawkiRoku& stawki, DaneWyliczenia& dane,
                 int& sekcja, int& numerOsoby) {
  dane.dataListy = pracownik.dataListy;
  dane.nazwiskoOsoby = pracownik.nazwisko;
  dane.stawki = stawki;
  sekcja = 2;
  auto placa = ZnajdzPlaceWyliczenia(pracownik.sciezkaPlac, pracownik.klucz);
  if (!placa)
    return false;
  dane.placa = std::move(*placa);
  numerOsoby = dane.placa.NumerKolejny;
  sekcja = 3;
  OsobaWyliczenia osoba = ZnajdzOsobeWyliczenia(pracownik.sciezkaOsob, pracownik.klucz);
  dane.osoba = std::move(osoba.rekord);
  numerOsoby = dane.osoba.NumerOsoby;
  dane.osobaZnaleziona = osoba.znaleziona;
  sekcja = 6;
  dane.urlop = MiesiacUrlopuListy(pracownik);
  sekcja = 7;
  dane.stazBezProgow = WariantPlatnikaWyliczenia(kWariantStazBezProgow, pracownik.skrotPlatnika);
  dane.platnikWyplacaZasilki = PlatnikWyplacaZasilki(RodzajPlatnika);
  sekcja = 8;
  // The year's bases in field 130, as the calculation takes them and the card
  // records them: the earlier pay typed and the list's stored months.
  const PolaRoku pola = PolaRokuPlacy(dane.placa);
  const PlacaRoku rok = PlacaRokuWyliczenia(pracownik, pracownik.Okres(), pracownik.klucz, pola);
  if (rok.podstawy != pola.pole130)
    dane.placa.BruttoOd01 = rok.podstawy;
  dane.placaRokuPonadPodstawami = rok.ponadPodstawami;
  dane.podstawyInnychList =
      PodstawyInnychListWyliczenia(pracownik, pracownik.Okres(), pracownik.klucz);
  dane.ulgaInnychList = UlgaInnychListWyliczenia(pracownik, pracownik.Okres(), pracownik.klucz);
  return true;
}

// The windows read the results in the shared state.
void WpiszDoStanu(const WynikWyliczenia& wynik) {
  wynikiPlacy = wynik.wyniki;
}

void Pokaz(const Komunikat& komunikat) {
  platform::MsgBox(komunikat.tekst, komunikat.styl, komunikat.tytul);
}

}  // namespace

bool WyliczWyplateOsoby(const PracownikOkna& pracownik, const StawkiRoku& stawki,
                        WyliczonaWyplata& wyliczona, int numerOsoby) {
  ZerujWynikiPlacy();
  int sekcja = 0;
  try {
    if (!WczytajDane(pracownik, stawki, wyliczona.dane, sekcja, numerOsoby))
      return false;
    wyliczona.wynik = Wylicz(wyliczona.dane);
    WpiszDoStanu(wyliczona.wynik);
    for (const Komunikat& komunikat : wyliczona.wynik.komunikaty)
      Pokaz(komunikat);
    return true;
  } catch (const platform::RuntimeError& blad) {
    Pokaz(KomunikatBleduWyliczenia(blad.Number(), sekcja, numerOsoby));
    return false;
  }
}

std::optional<WyliczonaWyplata> WyplataPrzedKarta(const PracownikOkna& pracownik,
                                                  const StawkiRoku& stawki) {
  WyliczonaWyplata wyliczona;
  int sekcja = 0;
  int numerOsoby = 0;
  if (!WczytajDane(pracownik, stawki, wyliczona.dane, sekcja, numerOsoby))
    return std::nullopt;
  wyliczona.wynik = Wylicz(wyliczona.dane);
  return wyliczona;
}

PracownikOkna PracownikPlacy(const ListaOkna& lista, const RekordPlacy& placa) {
  PracownikOkna pracownik;
  static_cast<ListaOkna&>(pracownik) = lista;
  pracownik.nazwisko = placa.Nazwisko;
  pracownik.imie = placa.Imie;
  pracownik.klucz = KluczRekorduPlacy(placa, RegulaKlucza::kPelna);
  pracownik.kodUbezpieczenia = placa.KodUbezpieczenia;
  return pracownik;
}

bool WyliczWyplate(const PracownikOkna& pracownik, const StawkiRoku& stawki) {
  WyliczonaWyplata wyliczona;
  return WyliczWyplateOsoby(pracownik, stawki, wyliczona) && wyliczona.wynik.policzony;
}

bool WyliczWyplate(const PracownikOkna& pracownik) {
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(pracownik.Rok());
  if (!stawki) {
    ZerujWynikiPlacy();
    return false;
  }
  return WyliczWyplate(pracownik, *stawki);
}

}  // namespace trelvin
