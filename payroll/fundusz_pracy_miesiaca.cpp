// A person's whole month gathered from the card files, the additional lists
// and the person and pay files of the payer's lists, for the one rule of the
// funds that the set and the printouts take: judged on everything the payer
// paid him, charged on the lists of the contribution set.
#include "payroll/fundusz_pracy_miesiaca.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/dni_miesiaca.h"
#include "common/sciezki.h"
#include "pay_settings/zmiana_zestawu.h"
#include "payroll/listy_platnika.h"
#include "payroll/placa_zapisana.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/podstawa_funduszu_pracy.h"
#include "payroll/pulap_miesiaca.h"
#include "payroll/rok_platnika.h"
#include "payroll/skladki_i_podatek.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/klucz_linii.h"
#include "records/pesele_cudzoziemcow.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "records/zestaw_listy.h"

namespace trelvin {
namespace {

constexpr std::array<bool, 7> kWszystkieRodzaje = {true, true, true, true, true, true, true};

// The calendar days of the month of the period "rrmm" (a year of this century).
int DniMiesiacaOkresu(const std::string& okres) {
  return DniMiesiaca(2000 + platform::CInt(platform::Val(platform::Left(okres, 2))),
                     platform::CInt(platform::Val(platform::Mid(okres, 3, 2))));
}

// The PESEL of the card's person: the card's key, or, when the key is a
// foreigner's passport, the PESEL his person record holds (empty without one).
std::string PeselKarty(const RekordKarty& karta, const PeseleCudzoziemcow& pesele) {
  const std::string klucz = karta.Pesel.Text();
  if (klucz.empty() || klucz != karta.Paszport)
    return klucz;
  return pesele.Pesel(klucz);
}

double DniChorobyKarty(const RekordKarty& karta) {
  return karta.Liczbadni1 + karta.Liczbadni2 + LiczbaPola(karta.Liczbadni3) +
         LiczbaPola(karta.Liczbadni4);
}

// The lists of the registry `rejestr` in the contribution set of the symbol
// `zestaw`, by the set rule the set is built with (ListyRejestru).
std::vector<ListaOkna> ListyZestawuRejestru(const std::vector<RekordListy>& rejestr,
                                            const std::string& zestaw, const ListaOkna& wzor) {
  return ListyRejestru(
      rejestr, [&zestaw](const RekordListy& r) { return NalezyDoZestawu(r, zestaw); }, wzor);
}

// The contribution set whose declaration takes the list `r`: its own (field
// 9) when the list is of it, else none.
std::string DeklaracjaListy(const RekordListy& r) {
  return NalezyDoZestawu(r, r.ZestawZUS) ? r.ZestawZUS : "";
}

// The registry's record of the list `lista`.
const RekordListy& RekordListyOkna(const std::vector<RekordListy>& rejestr,
                                   const ListaOkna& lista) {
  return *std::find_if(rejestr.begin(), rejestr.end(),
                       [&](const RekordListy& r) { return SkrotPliku(r) == lista.skrotListy; });
}

// The lists of the contribution set of `lista` in the registry `rejestr`
// (ListyZestawuListy).
std::vector<ListaOkna> ListyZestawuWRejestrze(const std::vector<RekordListy>& rejestr,
                                              const ListaOkna& lista) {
  const auto wlasna = std::find_if(rejestr.begin(), rejestr.end(), [&](const RekordListy& r) {
    return SkrotPliku(r) == lista.skrotListy;
  });
  if (wlasna == rejestr.end() || !NalezyDoZestawu(*wlasna, wlasna->ZestawZUS))
    return {};
  return ListyZestawuRejestru(rejestr, wlasna->ZestawZUS, lista);
}

// The lists of the registry `rejestr` not among `wziete`: the payer's lists
// whose titles count in a person's month but are charged in another set.
std::vector<ListaOkna> ListyPozaZestawem(const std::vector<RekordListy>& rejestr,
                                         const std::vector<ListaOkna>& wziete,
                                         const ListaOkna& wzor) {
  const auto wzieta = [&](const std::string& skrot) {
    return std::any_of(wziete.begin(), wziete.end(),
                       [&](const ListaOkna& l) { return l.skrotListy == skrot; });
  };
  return ListyRejestru(
      rejestr, [&](const RekordListy& r) { return !wzieta(SkrotPliku(r)); }, wzor);
}

}  // namespace

std::vector<std::string> DeklaracjeListZestawu(const std::string& skrotPlatnika,
                                               const std::string& zestaw) {
  const std::vector<RekordListy> rejestr = RejestrPlatnika(skrotPlatnika);
  std::vector<std::string> deklaracje;
  for (const ListaOkna& lista : ListyZestawuRejestru(rejestr, zestaw, {})) {
    const std::string deklaracja = DeklaracjaListy(RekordListyOkna(rejestr, lista));
    if (std::find(deklaracje.begin(), deklaracje.end(), deklaracja) == deklaracje.end())
      deklaracje.push_back(deklaracja);
  }
  return deklaracje;
}

std::vector<ListaOkna> ListyZestawuListy(const ListaOkna& lista) {
  return ListyZestawuWRejestrze(RejestrPlatnika(lista.skrotPlatnika), lista);
}

std::vector<ListaOkna> InneListyZestawu(const ListaOkna& lista) {
  std::vector<ListaOkna> inne = ListyZestawuListy(lista);
  std::erase_if(inne, [&](const ListaOkna& l) { return l.skrotListy == lista.skrotListy; });
  return inne;
}

MiesiacFunduszuPracy MiesiacFunduszuPracy::Wczytaj(const ListaOkna& lista, const std::string& okres,
                                                   const StawkiRoku& stawki) {
  MiesiacFunduszuPracy m = WczytajListy(lista, okres, stawki);
  m.DodajKartyListy(lista, okres, Udzial::kObciazone);
  return m;
}

MiesiacFunduszuPracy MiesiacFunduszuPracy::WczytajListy(const ListaOkna& lista,
                                                        const std::string& okres,
                                                        const StawkiRoku& stawki) {
  MiesiacFunduszuPracy m = Pusty(okres, stawki);
  m.lista_ = lista.skrotListy;
  m.DodajPeseleListy(lista);
  m.DodajLinieListy(lista, okres, {}, Udzial::kObciazone);
  const std::vector<RekordListy> rejestr = RejestrPlatnika(lista.skrotPlatnika);
  std::vector<ListaOkna> zestawu = ListyZestawuWRejestrze(rejestr, lista);
  for (const ListaOkna& inna : zestawu)
    if (inna.skrotListy != lista.skrotListy)
      m.DodajListe(inna, okres, {}, Udzial::kObciazone);
  if (zestawu.empty())
    zestawu.push_back(lista);
  for (const ListaOkna& inna : ListyPozaZestawem(rejestr, zestawu, lista))
    m.DodajListe(inna, okres, {}, Udzial::kWMiesiacu);
  return m;
}

MiesiacFunduszuPracy MiesiacFunduszuPracy::WczytajZestaw(const MiesiacOkna& miesiac,
                                                         const std::string& zestaw,
                                                         const LinieZestawu& linie,
                                                         const StawkiRoku& stawki,
                                                         RokPlatnika* rok) {
  const std::string okres = miesiac.Okres();
  MiesiacFunduszuPracy m = Pusty(okres, stawki);
  ListaOkna wzor;
  static_cast<MiesiacOkna&>(wzor) = miesiac;
  const std::vector<RekordListy> rejestr = RejestrPlatnika(miesiac.skrotPlatnika);
  const std::vector<ListaOkna> zestawu = ListyZestawuRejestru(rejestr, zestaw, wzor);
  for (const ListaOkna& lista : zestawu)
    m.DodajListe(lista, okres, linie, Udzial::kObciazone, rok);
  for (const ListaOkna& lista : ListyPozaZestawem(rejestr, zestawu, wzor))
    m.DodajListe(lista, okres, linie, Udzial::kWMiesiacu, rok);
  return m;
}

Fundusze MiesiacFunduszuPracy::FunduszeListZestawu(const MiesiacOkna& miesiac,
                                                   const std::string& zestaw,
                                                   const LinieZestawu& linie,
                                                   const StawkiRoku& stawki) {
  const std::vector<RekordListy> rejestr = RejestrPlatnika(miesiac.skrotPlatnika);
  ListaOkna wzor;
  static_cast<MiesiacOkna&>(wzor) = miesiac;
  // The lists by the month they are judged in: a contribution set's lists
  // share one, read once; a list outside its own set is a month of its own.
  std::vector<std::pair<std::string, std::vector<ListaOkna>>> miesiace;
  for (const ListaOkna& lista : ListyZestawuRejestru(rejestr, zestaw, wzor)) {
    const std::string deklaracja = DeklaracjaListy(RekordListyOkna(rejestr, lista));
    const auto wspolny = std::find_if(miesiace.begin(), miesiace.end(),
                                      [&](const auto& m) { return m.first == deklaracja; });
    if (deklaracja.empty() || wspolny == miesiace.end())
      miesiace.push_back({deklaracja, {lista}});
    else
      wspolny->second.push_back(lista);
  }
  PodstawyFunduszy podstawy;
  for (const auto& [deklaracja, listy] : miesiace) {
    const MiesiacFunduszuPracy m = deklaracja.empty()
                                       ? Wczytaj(listy.front(), miesiac.Okres(), stawki)
                                       : WczytajZestaw(miesiac, deklaracja, {}, stawki);
    std::vector<std::string> skroty;
    for (const ListaOkna& lista : listy)
      skroty.push_back(lista.skrotListy);
    podstawy.Dodaj(m.PodstawyList(skroty, linie));
  }
  return FunduszeZPodstaw(podstawy, stawki);
}

MiesiacFunduszuPracy MiesiacFunduszuPracy::Pusty(const std::string& okres,
                                                 const StawkiRoku& stawki) {
  MiesiacFunduszuPracy m;
  m.wczytany_ = true;
  m.dniMiesiaca_ = DniMiesiacaOkresu(okres);
  m.stawki_ = stawki;
  return m;
}

void MiesiacFunduszuPracy::DodajPeseleListy(const ListaOkna& lista) {
  pesele_.DodajPlikOsob(SciezkaPlikuOsob(lista));
}

void MiesiacFunduszuPracy::DodajListe(const ListaOkna& lista, const std::string& okres,
                                      const LinieZestawu& linie, Udzial udzial, RokPlatnika* rok) {
  DodajPeseleListy(lista);
  DodajKartyListy(lista, okres, udzial);
  DodajLinieListy(lista, okres, linie, udzial, rok);
}

void MiesiacFunduszuPracy::DodajKartyListy(const ListaOkna& lista, const std::string& okres,
                                           Udzial udzial) {
  // Only the items DodajKarte takes are converted: the set's build and the
  // printouts read the same cards whole for themselves.
  static const PolaKarty kPolaFunduszy = WybierzPolaKarty(
      &RekordKarty::Pesel, &RekordKarty::Paszport, &RekordKarty::Obywatelstwo, &RekordKarty::Imie,
      &RekordKarty::DataUrodzenia, &RekordKarty::DataListy, &RekordKarty::KodUbezpieczenia,
      &RekordKarty::WskaznikFP, &RekordKarty::FGSP, &RekordKarty::FlagaEmerytalna,
      &RekordKarty::FlagaRentowa, &RekordKarty::FlagaChorobowa, &RekordKarty::PodstawaZUS,
      &RekordKarty::Pole130, &RekordKarty::Pole137, &RekordKarty::Pole157, &RekordKarty::Liczbadni1,
      &RekordKarty::Liczbadni2, &RekordKarty::Liczbadni3, &RekordKarty::Liczbadni4);
  std::optional<platform::RecordReader> karty = OtworzJesliJest(SciezkaPlikuKart(lista, okres));
  RekordKarty karta;  // one record for every card: each reading overwrites the fields taken
  while (karty && !karty->Eof()) {
    CzytajPolaKarty(*karty, kPolaFunduszy, karta);
    DodajKarteListy(lista.skrotListy, karta, udzial);
  }
}

void MiesiacFunduszuPracy::DodajLinieListy(const ListaOkna& lista, const std::string& okres,
                                           const LinieZestawu& rodzaje, Udzial udzial,
                                           RokPlatnika* rok) {
  // Each kind's file is read line by line as its lines are added, none kept
  // as a list: the funds take a few figures of a line.
  const auto otworz = [&](RodzajListyDodatkowej rodzaj, bool wziete = true) {
    return wziete ? OtworzJesliJest(SciezkaListyDodatkowej(rodzaj, lista, okres)) : std::nullopt;
  };
  std::optional<platform::RecordReader> godziny =
      otworz(RodzajListyDodatkowej::kGodziny, rodzaje.godziny);
  std::optional<platform::RecordReader> dodatki =
      otworz(RodzajListyDodatkowej::kDodatki, rodzaje.dodatki);
  std::optional<platform::RecordReader> trzynastki = otworz(RodzajListyDodatkowej::kTrzynastki);
  const auto maLinie = [](const std::optional<platform::RecordReader>& plik) {
    return plik && !plik->Eof();
  };
  // The person and pay files are read only when a line's person is to be
  // found in them, once.
  std::optional<PodatnicyListy> wlasni;
  const PodatnicyListy* wczytani = nullptr;
  const auto podatnicy = [&]() -> const PodatnicyListy& {
    if (!wczytani)
      wczytani = rok ? &rok->Podatnicy(lista)
                     : &wlasni.emplace(SciezkaPlikuOsob(lista), SciezkaPlikuPlac(lista));
    return *wczytani;
  };
  const std::string dataOkresu =
      "01-" + platform::Mid(okres, 3, 2) + "-20" + platform::Left(okres, 2);
  const double kwotaGRE = stawki_.KwotaGRE;
  const auto podPulapem = [kwotaGRE](double placaPrzed, double brutto) {
    return PodstawaPodPulapem(kwotaGRE, placaPrzed, brutto).value_or(brutto);
  };
  const std::string& skrot = lista.skrotListy;
  while (maLinie(godziny)) {
    const RekordListyDodatkowej linia = CzytajRekordListyDodatkowej(*godziny);
    const double brutto = LiczbaPola(linia.Brutto);
    DodajLinie({skrot, RodzajTytulu::kGodziny, podPulapem(PlacaPrzedDodatkiem(linia), brutto)},
               linia, brutto, podatnicy, dataOkresu, udzial);
  }
  while (maLinie(dodatki)) {
    const RekordListyDodatkowej linia = CzytajRekordListyDodatkowej(*dodatki);
    const PodstawySkladek p = PodstawySkladekDodatkow(kwotaGRE, linia, kWszystkieRodzaje);
    DodajLinie({skrot, RodzajTytulu::kDodatki, p.podPulapem}, linia, p.podstawa, podatnicy,
               dataOkresu, udzial);
  }
  // A 13th salary outside the month still names its person, whose line a
  // printout may charge.
  while (maLinie(trzynastki)) {
    const RekordListyDodatkowej linia = CzytajRekordListyDodatkowej(*trzynastki);
    const bool wMiesiacu = rodzaje.trzynastki && TrzynastkaWMiesiacu(linia, dataOkresu);
    const double brutto = wMiesiacu ? LiczbaPola(linia.Brutto) : 0.0;
    DodajLinie({skrot, RodzajTytulu::kTrzynastka, podPulapem(PlacaPrzedTrzynastka(linia), brutto)},
               linia, brutto, podatnicy, dataOkresu, udzial);
  }
}

void MiesiacFunduszuPracy::DodajLinie(const Tytul& tytul, const RekordListyDodatkowej& linia,
                                      double podstawa,
                                      const std::function<const PodatnicyListy&()>& podatnicy,
                                      const std::string& dataListy, Udzial udzial) {
  Osoba& osoba = osoby_[KluczLinii(linia.Pesel.Text())];
  osoba.podstawa += podstawa;
  if (udzial == Udzial::kObciazone) {
    osoba.podstawaEmerytalna += tytul.podstawaEmerytalna;
    osoba.tytuly.push_back(tytul);
  }
  // A card of the month names him as his person and pay files would: his
  // files are not read for him then.
  if (osoba.zLinii || osoba.zKarty)
    return;
  const std::string kod = linia.KodUbezpieczenia.Text();
  const PodatnicyListy& pliki = podatnicy();
  if (const RekordOsoby* zPliku = pliki.Osoba(linia))
    osoba.zLinii = OsobaFunduszyLinii(*zPliku, pliki.Placa(linia), kod, dataListy);
  else
    osoba.zLinii = OsobaFunduszy{"", "", kod, pliki.Skladki(linia), false};
}

void MiesiacFunduszuPracy::DodajKarte(const RekordKarty& karta) {
  DodajKarteListy(lista_, karta, Udzial::kObciazone);
}

void MiesiacFunduszuPracy::DodajKarteListy(const std::string& lista, const RekordKarty& karta,
                                           Udzial udzial) {
  Osoba& osoba = osoby_[KluczLiniiKarty(karta)];
  // A card of the set's own lists tells who he is; one of another set's only
  // where none of them does.
  if (udzial == Udzial::kObciazone || !osoba.zKarty)
    osoba.zKarty = OsobaFunduszyKarty(karta, PeselKarty(karta, pesele_));
  osoba.podstawa += karta.PodstawaZUS;
  if (udzial == Udzial::kObciazone) {
    const double podstawaEmerytalna = PodstawaEmerytalnaKarty(karta);
    const bool pomostowa = LiczbaPola(karta.Pole157) == 1;
    osoba.podstawaEmerytalna += podstawaEmerytalna;
    if (pomostowa)
      osoba.podstawaPomostowa += podstawaEmerytalna;
    osoba.tytuly.push_back({lista, RodzajTytulu::kKarta, podstawaEmerytalna, pomostowa});
  }
  // The sick leave is the person's: each of his cards records the same days.
  osoba.dniChoroby = std::max(osoba.dniChoroby, DniChorobyKarty(karta));
}

NaleznoscFunduszy MiesiacFunduszuPracy::Naleznosc(const std::string& kluczLinii) const {
  if (!wczytany_)
    return {.ubezpieczony = true, .fp = true, .fgsp = true};
  const auto znaleziona = osoby_.find(KluczLinii(kluczLinii));
  const Osoba osoba = znaleziona != osoby_.end() ? znaleziona->second : Osoba{};
  const OsobaFunduszy kto = osoba.zKarty.value_or(osoba.zLinii.value_or(OsobaFunduszy{}));
  return NaleznoscFunduszyMiesiaca(
      kto, osoba.podstawa,
      MinimalnaPlacaMiesiaca(stawki_.MinBrutto, osoba.dniChoroby, dniMiesiaca_));
}

// The card's contribution base under the yearly ceiling as the card run took
// it (PodstawaKartyPodPulapem).
double MiesiacFunduszuPracy::PodstawaEmerytalnaKarty(const RekordKarty& karta) const {
  return PodstawaKartyPodPulapem(karta, stawki_.KwotaGRE);
}

PodstawyFunduszy MiesiacFunduszuPracy::PodstawyKarty(const RekordKarty& karta) const {
  const bool pomostowa = LiczbaPola(karta.Pole157) == 1;
  if (!wczytany_)
    return {karta.PodstawaFP, karta.PodstawaFGSP, pomostowa ? karta.PodstawaZUS : 0.0};
  return PodstawyFunduszyTytulu(Naleznosc(KluczLiniiKarty(karta)), PodstawaEmerytalnaKarty(karta),
                                pomostowa);
}

Fundusze MiesiacFunduszuPracy::FunduszeKarty(const RekordKarty& karta) const {
  return FunduszeZPodstaw(PodstawyKarty(karta), stawki_);
}

Fundusze MiesiacFunduszuPracy::Deklaracja() const {
  PodstawyFunduszy suma;
  for (const auto& [klucz, osoba] : osoby_) {
    const NaleznoscFunduszy naleznosc = Naleznosc(klucz);
    PodstawyFunduszy p = PodstawyFunduszyTytulu(naleznosc, osoba.podstawaEmerytalna, false);
    p.fep = PodstawyFunduszyTytulu(naleznosc, osoba.podstawaPomostowa, true).fep;
    suma.Dodaj(p);
  }
  return FunduszeZPodstaw(suma, stawki_);
}

PodstawyFunduszy MiesiacFunduszuPracy::PodstawyList(const std::vector<std::string>& listy,
                                                    const LinieZestawu& linie) const {
  const auto wziety = [&](const Tytul& t) {
    const bool rodzaj = t.rodzaj == RodzajTytulu::kKarta ||
                        (t.rodzaj == RodzajTytulu::kGodziny && linie.godziny) ||
                        (t.rodzaj == RodzajTytulu::kDodatki && linie.dodatki) ||
                        (t.rodzaj == RodzajTytulu::kTrzynastka && linie.trzynastki);
    return rodzaj && std::find(listy.begin(), listy.end(), t.lista) != listy.end();
  };
  PodstawyFunduszy suma;
  for (const auto& [klucz, osoba] : osoby_) {
    const NaleznoscFunduszy naleznosc = Naleznosc(klucz);
    for (const Tytul& t : osoba.tytuly)
      if (wziety(t))
        suma.Dodaj(PodstawyFunduszyTytulu(naleznosc, t.podstawaEmerytalna, t.pomostowa));
  }
  return suma;
}

bool MiesiacFunduszuPracy::UstalFunduszeKarty(RekordKarty& karta) const {
  const PodstawyFunduszy podstawy = PodstawyKarty(karta);
  const bool zmiana = karta.PodstawaFP != podstawy.fp || karta.PodstawaFGSP != podstawy.fgsp;
  karta.PodstawaFP = podstawy.fp;
  karta.PodstawaFGSP = podstawy.fgsp;
  return zmiana;
}

}  // namespace trelvin
