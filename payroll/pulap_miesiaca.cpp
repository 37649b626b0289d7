// The yearly ceiling's room of a person's month, shared by its card and lines
// in one order.
#include "payroll/pulap_miesiaca.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/bledy.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/placa_roku_trzynastki.h"
#include "payroll/placa_zapisana.h"
#include "payroll/pulap_innych_list.h"
#include "payroll/rok_platnika.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/wylicz_wyplate.h"
#include "payroll/wyniki_placy.h"
#include "payroll/wyplaty_linii.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/klucz_linii.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "records/wyplata_miesiaca.h"

namespace trelvin {
namespace {

// Puts the month's bases `miesiaca` a line comes after into it, as
// PodstawyMiesiacaDoLinii says.
void ZapiszPodstawyMiesiaca(RekordListyDodatkowej& linia, RodzajListyDodatkowej rodzaj,
                            double miesiaca) {
  // An hours line's later reader adds the base pay back to item 16, so it is taken off here. With
  // 80000 in item 16, month's bases of 5300 and base pay of 5000, item 16 becomes 80300, and 80300
  // + 5000 gives 85300. The sum builds on what item 16 holds, so a second call for the same line
  // would count the month twice.
  if (rodzaj == RodzajListyDodatkowej::kGodziny)
    linia.BruttoOd01 =
        BezResztyBinarnej(LiczbaPola(linia.BruttoOd01) + miesiaca - LiczbaPola(linia.Podstawa));
  else
    UstawPodstawyMiesiacaPrzedLinia(linia, miesiaca);
}

// The bases of the lines of the kind `rodzaj` of the list's month, from its
// file as it stands (none without it).
PodstawyLiniiOsob PodstawyZPliku(RodzajListyDodatkowej rodzaj, const ListaOkna& lista,
                                 const std::string& okres) {
  return PodstawyLiniiOsob(
      rodzaj, okres, CzytajListeDodatkowaJesliJest(SciezkaListyDodatkowej(rodzaj, lista, okres)));
}

// The person's month as the card run will compute it from his files, before
// his card is made; nothing where it cannot be computed. A list without its
// person file cannot be computed ahead: the card run will say so.
std::optional<WyliczonaWyplata> MiesiacPrzedKarta(const PracownikOkna& osoba,
                                                  const StawkiRoku& stawki) {
  try {
    std::optional<WyliczonaWyplata> miesiac = WyplataPrzedKarta(osoba, stawki);
    if (miesiac && miesiac->wynik.policzony)
      return miesiac;
  } catch (const platform::RuntimeError& blad) {
    // Only a missing file means that the month cannot be told ahead. Any other error goes on to
    // the caller unchanged, so a failed reading is not taken for a month without a figure.
    if (!BrakPliku(blad.Number()))
      throw;
  }
  return std::nullopt;
}

// Whether a jubilee award of the person pays his month `okres` of his list.
bool JubileuszWMiesiacu(const PracownikOkna& osoba, const std::string& okres) {
  for (const RekordListyDodatkowej& linia : CzytajListeDodatkowaJesliJest(
           SciezkaListyDodatkowej(RodzajListyDodatkowej::kJubileusze, osoba, okres)))
    if (KluczLiniiOsoby(linia.Pesel.Text(), osoba.klucz) &&
        LiniaWyplacaWOkresie(RodzajListyDodatkowej::kJubileusze, linia, okres))
      return true;
  return false;
}

// The part of the card's contribution base under the ceiling `kwotaGRE` after
// the year's pay it holds (item 130, 0 when none) and `inneListy`.
double CzescKartyPodPulapem(const RekordKarty& karta, double kwotaGRE, double inneListy) {
  // The card's year and the other lists together come before its base. With a ceiling of 200000, a
  // year of 188000 and other lists of 5000, 7000 of a base of 10000 is left under it. Where
  // PodstawaPodPulapem gives no figure, the whole base counts.
  return PodstawaPodPulapem(kwotaGRE, PlacaRokuKarty(karta).value_or(0) + inneListy,
                            karta.PodstawaZUS)
      .value_or(karta.PodstawaZUS);
}

}  // namespace

// Delegating to the shorter constructor sets the kind and the month first, since Dodaj tests every
// line against both.
PodstawyLiniiOsob::PodstawyLiniiOsob(RodzajListyDodatkowej rodzaj, std::string okres,
                                     const std::vector<RekordListyDodatkowej>& linie)
    : PodstawyLiniiOsob(rodzaj, std::move(okres)) {
  for (const RekordListyDodatkowej& linia : linie)
    Dodaj(linia);
}

void PodstawyLiniiOsob::Dodaj(const RekordListyDodatkowej& linia) {
  // A line that does not pay in the month leaves no entry, not even a zero. The positions that
  // Osoby and Ile work with therefore count paying lines only, and a caller's `numer` has to be
  // counted the same way.
  if (LiniaWyplacaWOkresie(rodzaj_, linia, okres_))
    podstawy_[KluczLinii(linia.Pesel.Text())].push_back(PlacaLinii(rodzaj_, linia).podstawaSkladek);
}

double PodstawyLiniiOsob::Osoby(const std::string& klucz, std::size_t ile) const {
  // The key goes through KluczLinii as in Dodaj, so that a caller may pass the text of a line's
  // Pesel field and still meet the stored entry.
  const auto osoba = podstawy_.find(KluczLinii(klucz));
  if (osoba == podstawy_.end())
    return 0;
  const std::vector<double>& podstawy = osoba->second;
  // The count is cut to the number of lines before the cast, because the default is the largest
  // size_t and would otherwise point past the vector's end. With bases of 300, 200 and 100, `ile`
  // of 2 gives 500 and the default gives 600.
  const auto koniec =
      podstawy.begin() + static_cast<std::ptrdiff_t>(std::min(ile, podstawy.size()));
  // The start value must be 0.0: with a plain 0 the sum would be kept as an int and lose its
  // fractions at each step.
  return std::accumulate(podstawy.begin(), koniec, 0.0);
}

std::size_t PodstawyLiniiOsob::Ile(const std::string& klucz) const {
  const auto osoba = podstawy_.find(KluczLinii(klucz));
  return osoba == podstawy_.end() ? 0 : osoba->second.size();
}

LinieMiesiaca::LinieMiesiaca(const std::string& okres)
    : godziny(RodzajListyDodatkowej::kGodziny, okres),
      dodatki(RodzajListyDodatkowej::kDodatki, okres),
      trzynastki(RodzajListyDodatkowej::kTrzynastki, okres) {}

double PodstawyPrzedCzescia(double rokIKarta, const LinieMiesiaca& linie, const std::string& klucz,
                            RodzajListyDodatkowej rodzaj, std::size_t numer) {
  // This order decides which line gets the room left under the ceiling. PierwszaLiniaMiesiaca
  // holds the same order and LiniePrzedRodzajem loads by it, so the three have to change together.
  const std::vector<std::pair<RodzajListyDodatkowej, const PodstawyLiniiOsob*>> kolejnosc = {
      {RodzajListyDodatkowej::kGodziny, &linie.godziny},
      {RodzajListyDodatkowej::kDodatki, &linie.dodatki},
      {RodzajListyDodatkowej::kTrzynastki, &linie.trzynastki}};
  double suma = rokIKarta;
  for (const auto& [kolejny, podstawy] : kolejnosc) {
    // Kinds before `rodzaj` count whole, `rodzaj` itself only up to `numer`, and later kinds not
    // at all. After 50000, with hours of 300 and 200 and additional payments of 400 and 100, the
    // second additional payment (`numer` 1) comes after 50000 + 500 + 400 = 50900.
    if (kolejny == rodzaj)
      return BezResztyBinarnej(suma + podstawy->Osoby(klucz, numer));
    suma += podstawy->Osoby(klucz);
  }
  // Reached by a kind outside the table, such as a jubilee award or a holiday benefit: it comes
  // after all three kinds, and `numer` plays no part.
  return BezResztyBinarnej(suma);
}

std::optional<double> PodstawaKartyMiesiaca(const PracownikOkna& osoba, const RekordKarty* karta,
                                            const StawkiRoku& stawki) {
  // A card that exists settles the base even when it is 0, and the month is then not computed from
  // the files.
  if (karta)
    return karta->PodstawaZUS;
  const std::optional<WyliczonaWyplata> miesiac = MiesiacPrzedKarta(osoba, stawki);
  if (!miesiac)
    return std::nullopt;
  return miesiac->wynik.wyniki.PodstawaZUS;
}

std::optional<double> PodstawaKartyOsoby(const PracownikOkna& osoba, const StawkiRoku& stawki) {
  const std::map<std::string, RekordKarty> karty =
      KartyPoKluczu(SciezkaPlikuKart(osoba, osoba.Okres()));
  // The pointer passed on points into the local map, which lives until the call has returned its
  // figure by value.
  const auto karta = karty.find(KluczLinii(osoba.klucz));
  return PodstawaKartyMiesiaca(osoba, karta == karty.end() ? nullptr : &karta->second, stawki);
}

double PlacaRokuZKarta(const PracownikOkna& osoba, const std::string& sciezkaKart,
                       double innychList, const StawkiRoku& stawki) {
  const std::map<std::string, RekordKarty> karty = KartyPoKluczu(sciezkaKart);
  const auto karta = karty.find(KluczLinii(osoba.klucz));
  // Only an empty result leads to the pay record below; a year's pay of 0 is an answer and is
  // returned as it is.
  if (const std::optional<double> rok = PlacaRokuTrzynastki(
          osoba, karta == karty.end() ? nullptr : &karta->second, innychList, stawki))
    return *rok;
  return PlacaPrzedDodatkiem(NowaLiniaOsoby(RodzajListyDodatkowej::kTrzynastki, osoba, stawki));
}

double PlacaRokuPoMiesiacu(const PracownikOkna& osoba, double innychList,
                           const StawkiRoku& stawki) {
  const double rokIKarta =
      PlacaRokuZKarta(osoba, SciezkaPlikuKart(osoba, osoba.Okres()), innychList, stawki);
  // The largest `numer` takes in all the 13th-salary lines, and the kinds before them count whole
  // anyway, so the whole month is summed.
  return PodstawyPrzedCzescia(rokIKarta, LinieCalegoMiesiaca(osoba, osoba.Okres()), osoba.klucz,
                              RodzajListyDodatkowej::kTrzynastki,
                              std::numeric_limits<std::size_t>::max());
}

bool KartaZPlaca(const PracownikOkna& osoba, const RekordKarty* karta, const StawkiRoku& stawki) {
  if (karta)
    return karta->Brutto > 0;
  const std::optional<WyliczonaWyplata> miesiac = MiesiacPrzedKarta(osoba, stawki);
  // Answering true here keeps the costs from the person's lines: PierwszaWyplataMiesiaca then
  // gives false and KosztyIUlgaPierwszejWyplaty gives zero costs.
  if (!miesiac)
    return true;
  return OsobaAktywna(miesiac->dane.osoba) && miesiac->wynik.wyniki.Brutto > 0;
}

namespace {

// Whether the person's line of the kind `rodzaj` comes first of his lines of
// the month, no other list of the set paying him, in the month's order, as
// PierwszaWyplataMiesiaca counts it whatever his card paid.
bool PierwszaLiniaMiesiaca(const PulapLinii& pulap, const std::string& klucz,
                           RodzajListyDodatkowej rodzaj, std::size_t numer) {
  if (pulap.innychList > 0)
    return false;
  const std::vector<std::pair<RodzajListyDodatkowej, const PodstawyLiniiOsob*>> kolejnosc = {
      {RodzajListyDodatkowej::kGodziny, &pulap.linie.godziny},
      {RodzajListyDodatkowej::kDodatki, &pulap.linie.dodatki},
      {RodzajListyDodatkowej::kTrzynastki, &pulap.linie.trzynastki}};
  for (const auto& [kolejny, linie] : kolejnosc) {
    // The smaller of the two counts is 0 either when the caller says that no line comes before
    // (`numer` 0) or when none is stored yet. With two lines stored, the default `numer` gives 2,
    // so the line is not the first.
    if (kolejny == rodzaj)
      return std::min(linie->Ile(klucz), numer) == 0;
    if (linie->Ile(klucz) > 0)
      return false;
  }
  // Only kinds outside the table get here, with no line of the three kinds before them. A jubilee
  // award is then first, and a holiday benefit is first only without a jubilee award in the month.
  return !(rodzaj == RodzajListyDodatkowej::kUrlopy && pulap.jubileusz);
}

// The monthly relief the person's card `karta` (nullptr: none made yet, the
// month as the card run will compute it) used, its pay and the benefits beside
// it (UlgaWykorzystana); none where the month cannot be computed ahead or
// the run makes the person no card (KartaZPlaca).
double UlgaKarty(const PracownikOkna& osoba, const RekordKarty* karta, const StawkiRoku& stawki) {
  if (karta)
    return UlgaWykorzystanaKarty(*karta);
  const std::optional<WyliczonaWyplata> miesiac = MiesiacPrzedKarta(osoba, stawki);
  // With 0 used, the person's first line finds the monthly relief untouched by a card.
  if (!miesiac || !OsobaAktywna(miesiac->dane.osoba))
    return 0;
  const WynikiPlacy& wyniki = miesiac->wynik.wyniki;
  return UlgaWykorzystana(miesiac->wynik.skladniki.KwotaUlgi, wyniki.UlgaZastosowana,
                          wyniki.UlgaNiewykorzystana,
                          wyniki.ZasilekMacierzynski + wyniki.ChoroboweZUS > 0);
}

}  // namespace

bool PierwszaWyplataMiesiaca(const PulapLinii& pulap, const std::string& klucz,
                             RodzajListyDodatkowej rodzaj, std::size_t numer) {
  return !pulap.kartaZPlaca && PierwszaLiniaMiesiaca(pulap, klucz, rodzaj, numer);
}

KosztyIUlga KosztyIUlgaPierwszejWyplaty(const PulapLinii& pulap, RodzajListyDodatkowej rodzaj,
                                        const RekordListyDodatkowej& linia,
                                        const RekordPlacy* placa, double kosztyZwiekszone,
                                        std::size_t numer) {
  if (!placa || !LiniaZWyplata(rodzaj, linia))
    return {};
  const std::string klucz = linia.Pesel.Text();
  // This asks for the first line and not for the first payment, because a line after a card that
  // paid pay still takes the relief the card left. Testing PierwszaWyplataMiesiaca here would send
  // that line to the later lines' relief.
  if (!PierwszaLiniaMiesiaca(pulap, klucz, rodzaj, numer))
    return {0, pulap.ulgaPoLiniach};
  const double ulga = UlgaPozostawionaPoKarcie(placa->KwotaUlgi, pulap.ulgaKarty);
  if (pulap.kartaZPlaca)
    return {0, ulga};
  return {KosztyPlacy(*placa, kosztyZwiekszone, 0), ulga};
}

PulapLinii PulapLiniiOsoby(const PracownikOkna& osoba, RodzajListyDodatkowej rodzaj,
                           const StawkiRoku& stawki) {
  const std::map<std::string, RekordKarty> karty =
      KartyPoKluczu(SciezkaPlikuKart(osoba, osoba.Okres()));
  const auto znaleziona = karty.find(KluczLinii(osoba.klucz));
  const RekordKarty* karta = znaleziona == karty.end() ? nullptr : &znaleziona->second;
  // Lines of `rodzaj` itself are not loaded, only those of the kinds before it;
  // PodstawyMiesiacaDoLinii adds hours and additional-payments lines one by one as they are
  // computed.
  PulapLinii pulap = PulapLiniiPoKarcie(
      osoba, osoba.Okres(), karta, LiniePrzedRodzajem(osoba, osoba.Okres(), rodzaj),
      PulapInnychList(osoba, osoba.Okres()).Podstawy(osoba.klucz), rodzaj, stawki);
  // Set after the call, since PulapLiniiPoKarcie leaves this relief at its starting 0.
  pulap.ulgaPoLiniach =
      UlgaPoLiniachPrzedRodzajem(rodzaj, osoba, osoba.klucz, osoba.Okres(), stawki);
  return pulap;
}

PulapLinii PulapLiniiPoKarcie(const PracownikOkna& osoba, const std::string& okres,
                              const RekordKarty* karta, LinieMiesiaca linie, double innychList,
                              RodzajListyDodatkowej rodzaj, const StawkiRoku& stawki) {
  // The lines must be given at once, as LinieMiesiaca has no default constructor; the other
  // members hold their defaults until the next call fills them.
  PulapLinii pulap{std::nullopt, std::move(linie)};
  UstawPulapOsoby(pulap, osoba, okres, karta, innychList, rodzaj, stawki);
  return pulap;
}

void UstawPulapOsoby(PulapLinii& pulap, const PracownikOkna& osoba, const std::string& okres,
                     const RekordKarty* karta, double innychList, RodzajListyDodatkowej rodzaj,
                     const StawkiRoku& stawki) {
  // Without a card, the base, the pay test and the relief below each compute the month from the
  // files anew, so a call with `karta` null costs several computations.
  pulap.podstawaKarty = PodstawaKartyMiesiaca(osoba, karta, stawki);
  pulap.innychList = innychList;
  pulap.kartaZPlaca = KartaZPlaca(osoba, karta, stawki);
  // The kind is tested first, so the jubilee file is read only for a holiday benefit.
  pulap.jubileusz = rodzaj == RodzajListyDodatkowej::kUrlopy && JubileuszWMiesiacu(osoba, okres);
  pulap.ulgaKarty = UlgaKarty(osoba, karta, stawki);
}

void PodstawyMiesiacaDoLinii(RekordListyDodatkowej& linia, RodzajListyDodatkowej rodzaj,
                             PulapLinii& pulap) {
  // Every kind but hours lands in the additional payments, so the function may be called for these
  // two kinds only.
  PodstawyLiniiOsob& tegoRodzaju =
      rodzaj == RodzajListyDodatkowej::kGodziny ? pulap.linie.godziny : pulap.linie.dodatki;
  const std::string klucz = linia.Pesel.Text();
  const double karta = pulap.innychList + pulap.podstawaKarty.value_or(LiczbaPola(linia.Podstawa));
  // The count is taken and the bases are written before the line joins its kind below. Added
  // earlier, the line would come after its own base.
  ZapiszPodstawyMiesiaca(
      linia, rodzaj,
      PodstawyPrzedCzescia(karta, pulap.linie, klucz, rodzaj, tegoRodzaju.Ile(klucz)));
  tegoRodzaju.Dodaj(linia);
}

double PodstawaKartyPodPulapem(const RekordKarty& karta, double kwotaGRE) {
  return CzescKartyPodPulapem(karta, kwotaGRE, PodstawyInnychListKarty(karta));
}

std::vector<OsobaNaDawnymRoku> KartyPoZmianieInnychList(const ListaOkna& lista,
                                                        const std::string& okres,
                                                        RokPlatnika& rok) {
  PulapInnychList inne(lista, okres, &rok);
  // Leaves before the rates and the card file are opened, so a list that shares no room does not
  // depend on them.
  if (!inne.Wspolny() || InneListyJakPrzyKarcie(lista, okres, rok))
    return {};
  double kwotaGRE = 0;
  try {
    // Any runtime error from the rates, not only a missing file, ends in an empty list.
    kwotaGRE = StawkiRokuFolderu(RokOkresu(okres)).KwotaGRE;
  } catch (const platform::RuntimeError&) {
    return {};
  }
  // Only these fields are read from each card. A field newly used in the loop, or by a function it
  // passes the card to, must be added here, or it would not hold that card's value.
  static const PolaKarty kPola =
      WybierzPolaKarty(&RekordKarty::Nazwisko, &RekordKarty::Imie, &RekordKarty::Pesel,
                       &RekordKarty::Paszport, &RekordKarty::Obywatelstwo, &RekordKarty::Status,
                       &RekordKarty::PodstawaZUS, &RekordKarty::Pole130, &RekordKarty::Pole137);
  std::vector<OsobaNaDawnymRoku> nazwane;
  std::optional<platform::RecordReader> plik = OtworzJesliJest(SciezkaPlikuKart(lista, okres));
  RekordKarty karta;  // one record for every card: each reading overwrites the fields taken
  while (plik && !plik->Eof()) {
    CzytajPolaKarty(*plik, kPola, karta);
    // A card without a positive base or without a year's pay of its own has no part to compare and
    // is passed over.
    if (karta.Status == 2 || karta.PodstawaZUS <= 0 || !PlacaRokuKarty(karta))
      continue;
    const std::string klucz = KluczLiniiKarty(karta);
    // The parts are compared, not the other lists' bases. With a ceiling of 200000 and a card base
    // of 10000, other bases going from 5000 to 8000 change nothing after a year of 150000, but
    // after 188000 the part falls from 7000 to 4000 and the person is named. Comparing in Grosze
    // keeps binary remainders from naming anyone.
    if (Grosze(PodstawaKartyPodPulapem(karta, kwotaGRE)) !=
        Grosze(CzescKartyPodPulapem(karta, kwotaGRE, inne.Podstawy(klucz))))
      nazwane.push_back(
          {klucz, platform::RTrim(karta.Nazwisko) + " " + platform::RTrim(karta.Imie)});
  }
  return nazwane;
}

double PodstawaLiniiPodPulapem(RodzajListyDodatkowej rodzaj, double kwotaGRE,
                               const RekordListyDodatkowej& linia, double przed) {
  if (rodzaj == RodzajListyDodatkowej::kDodatki) {
    // All seven flags are set, so no kind of additional payment is left out of the part under the
    // ceiling.
    constexpr std::array<bool, 7> kWszystkie = {true, true, true, true, true, true, true};
    return PodstawySkladekDodatkow(kwotaGRE, przed, RodzajeLinii(linia), kWszystkie).podPulapem;
  }
  const double brutto = LiczbaPola(linia.Brutto);
  return PodstawaPodPulapem(kwotaGRE, przed, brutto).value_or(brutto);
}

double PodstawyPrzedLinia(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia) {
  switch (rodzaj) {
    case RodzajListyDodatkowej::kDodatki:
      return PlacaPrzedLiniaDodatkow(linia).pulapu;
    case RodzajListyDodatkowej::kTrzynastki:
      return PlacaPrzedTrzynastka(linia);
    default:
      return PlacaPrzedDodatkiem(linia);
  }
}

LinieMiesiaca LiniePrzedRodzajem(const ListaOkna& lista, const std::string& okres,
                                 RodzajListyDodatkowej rodzaj) {
  LinieMiesiaca linie(okres);
  // The comparisons rest on the order of the enum's values, which must follow the month's order.
  // For the 13th salary, hours and additional payments are read while `trzynastki` stays empty.
  if (rodzaj > RodzajListyDodatkowej::kGodziny)
    linie.godziny = PodstawyZPliku(RodzajListyDodatkowej::kGodziny, lista, okres);
  if (rodzaj > RodzajListyDodatkowej::kDodatki)
    linie.dodatki = PodstawyZPliku(RodzajListyDodatkowej::kDodatki, lista, okres);
  if (rodzaj > RodzajListyDodatkowej::kTrzynastki)
    linie.trzynastki = PodstawyZPliku(RodzajListyDodatkowej::kTrzynastki, lista, okres);
  return linie;
}

LinieMiesiaca LinieCalegoMiesiaca(const ListaOkna& lista, const std::string& okres) {
  // A jubilee award comes after all three kinds, so asking for the lines before it loads each of
  // them.
  return LiniePrzedRodzajem(lista, okres, RodzajListyDodatkowej::kJubileusze);
}

}  // namespace trelvin
