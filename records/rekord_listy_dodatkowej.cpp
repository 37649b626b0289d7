// The additional-list record: its 44 items listed once for the reader and the
// writer, the paths of the five kinds of list, the rewrite of one employee's
// line and the creation of a list file from the list's pay file. A line's tax
// rate as a fraction is in rekord_listy_dodatkowej_stawki.cpp.
#include "records/rekord_listy_dodatkowej.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/klucz_linii.h"
#include "records/plik_rekordow.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

// The records of a file read for an employee's new line: a missing file or
// folder holds none of his; any other failure is said naming the file and
// stops the line, so that no line is made as if his records were not there.
template <class Czytaj>
auto RekordyPlikuLinii(const std::string& sciezka, const Czytaj& czytaj) -> decltype(czytaj()) {
  try {
    return czytaj();
  } catch (const platform::RuntimeError& blad) {
    // The empty braces build an empty value of whatever type czytaj returns, so callers can loop
    // over the result without asking whether the file was there.
    if (BrakPliku(blad.Number()))
      return {};
    PokazBladPliku(blad.Number(), "Nie można odczytać danych pracownika", sciezka);
    // The same error goes on to the caller after the message, so a caller that shows it again
    // would tell the user twice.
    throw;
  }
}

// The record's items in the order of the file.
template <class Rekord>
auto Pola(Rekord& r) {
  // The tuple holds references into the record, so reading fills the record itself, and a const
  // record gives const references for writing. The order is the file format: moving an item here
  // would put the values of existing files into the wrong fields.
  return std::tie(r.Nazwisko, r.Imie, r.Pesel, r.KodUbezpieczenia, r.Podstawa, r.Brutto,
                  r.PodstawaZdrowotna, r.SkladkaZdrowotna, r.SkladkaZDRI, r.StawkaPodatku,
                  r.Podatek, r.KwotaROR, r.DoWyplaty, r.NumerKontaROR, r.NaKontoROR, r.BruttoOd01,
                  r.Godziny1, r.Godziny2, r.Godziny3, r.Godziny4, r.Godziny5, r.Godziny6,
                  r.Godziny7, r.RazemGodziny, r.Stawka1, r.Stawka2, r.Stawka3, r.Stawka4, r.Stawka5,
                  r.Stawka6, r.Stawka7, r.Pole32, r.Kwota1, r.Kwota2, r.Kwota3, r.Kwota4, r.Kwota5,
                  r.Kwota6, r.Kwota7, r.RazemKwota, r.Potracenie, r.DoWyplatyPoPotraceniu,
                  r.Trudnosciowy, r.EtatG);
}

// An item added or dropped without changing kPolaListyDodatkowej stops the build. Two swapped
// items pass this check, so the order needs care of its own.
static_assert(std::tuple_size_v<decltype(Pola(std::declval<RekordListyDodatkowej&>()))> ==
              kPolaListyDodatkowej);

// The items that tell whose line it is, the first of the file's order: the
// surname, the first name and the key.
constexpr std::size_t kPolaGlowy = 3;

// Reads the record's items of the places `od` to `przed` (from 0, the latter not
// read).
template <std::size_t od, std::size_t przed>
void CzytajPola(platform::RecordReader& plik, RekordListyDodatkowej& rekord) {
  // The index sequence counts from 0 and `od` is added to each number. For 3 and 44 it holds 0 to
  // 40, so one Input call reads places 3 to 43, which are 41 items.
  [&]<std::size_t... numer>(std::index_sequence<numer...>) {
    auto pola = Pola(rekord);
    plik.Input(std::get<od + numer>(pola)...);
  }
  (std::make_index_sequence<przed - od>{});
}

// Every record from the reader's place to the end of its file, each read in
// its place in the list, whose room is taken once for a record a line.
std::vector<RekordListyDodatkowej> CzytajRekordyDoKonca(platform::RecordReader& plik) {
  std::vector<RekordListyDodatkowej> rekordy;
  rekordy.reserve(plik.LinesLeft());
  while (!plik.Eof())
    CzytajPola<0, kPolaListyDodatkowej>(plik, rekordy.emplace_back());
  return rekordy;
}

// The kind's folder and the mark that stands between the list's short name and the period: list
// ADM, mark God and period 2603 give ADMGod2603.
struct MiejsceListy {
  const char* folder;
  const char* znak;
};

MiejsceListy Miejsce(RodzajListyDodatkowej rodzaj) {
  switch (rodzaj) {
    case RodzajListyDodatkowej::kGodziny:
      return {"Godziny", "God"};
    case RodzajListyDodatkowej::kDodatki:
      return {"Dodatki", "Dod"};
    case RodzajListyDodatkowej::kTrzynastki:
      return {"Trzynastki", "Trz"};
    case RodzajListyDodatkowej::kJubileusze:
      return {"Jubileu", "Jub"};
    case RodzajListyDodatkowej::kUrlopy:
      // This kind leaves the switch for the return below, which also gives every path of the
      // function a result.
      break;
  }
  return {"Urlopy", "SwU"};
}

bool OkresZCyfr(const std::string& okres) {
  // Exactly four characters, each a digit: "2603" passes, while "263" and "26-3" do not.
  return okres.size() == 4 && okres.find_first_not_of("0123456789") == std::string::npos;
}

// Items 9 and 11 are read into numbers by the computations: empty is 0.
void ZerujPustePodatkowe(RekordListyDodatkowej& linia) {
  // Only an empty item is replaced; a number or text already there is left as it is.
  for (platform::Variant* pole : {&linia.SkladkaZDRI, &linia.Podatek}) {
    if (pole->IsEmpty())
      *pole = 0.0;
  }
}

// The person record the creation takes for a pay record: the same first name,
// the PESEL without trailing blanks and the same insurance code.
using ZnakOsoby = std::tuple<std::string, std::string, std::string>;

ZnakOsoby ZnakPlacy(const RekordPlacy& placa) {
  // Only the PESEL is trimmed. The first name and the insurance code must match the person record
  // to the character.
  return {placa.Imie, platform::RTrim(placa.Pesel), placa.KodUbezpieczenia};
}

// The first person record of each mark, in file order.
std::map<ZnakOsoby, const RekordOsoby*> PierwszeOsoby(const std::vector<RekordOsoby>& osoby) {
  // The pointers lead into `osoby`, so that vector must outlive the map and must not grow or be
  // reordered meanwhile.
  std::map<ZnakOsoby, const RekordOsoby*> pierwsze;
  // emplace leaves a key that is already present alone, which is how the earliest record wins over
  // later ones with the same mark.
  for (const RekordOsoby& osoba : osoby)
    pierwsze.emplace(ZnakOsoby{osoba.Imie, osoba.Pesel, osoba.KodUbezpieczenia}, &osoba);
  return pierwsze;
}

const RekordOsoby* OsobaPlacy(const std::map<ZnakOsoby, const RekordOsoby*>& pierwsze,
                              const RekordPlacy& placa) {
  // No match is an ordinary result and comes back as a null pointer, which LiniaZRekorduPlacy
  // accepts.
  const auto znaleziona = pierwsze.find(ZnakPlacy(placa));
  return znaleziona == pierwsze.end() ? nullptr : znaleziona->second;
}

// The list file of the kind of the payer and list named for the period.
std::string SciezkaListyPlatnika(RodzajListyDodatkowej rodzaj, const std::string& skrotPlatnika,
                                 const std::string& skrotListy, const std::string& okres) {
  // The parts are checked before they are joined, as they go straight into a file's path.
  SprawdzCzescSciezki(ZwyklaNazwa(skrotPlatnika) && ZwyklaNazwa(skrotListy) && OkresZCyfr(okres));
  const MiejsceListy miejsce = Miejsce(rodzaj);
  // The thirteenth-salary list has one file a year: period 2603 is cut to 26. The months share
  // that file, so its lines have to be told apart by their date, as TrzynastkaWOkresie does.
  const std::string okresPliku =
      rodzaj == RodzajListyDodatkowej::kTrzynastki ? platform::Left(okres, 2) : okres;
  return SciezkaPlikuListyDodatkowej(skrotPlatnika, miejsce.folder,
                                     skrotListy + miejsce.znak + okresPliku);
}

}  // namespace

std::string KluczLiniiPlacy(const RekordPlacy& placa) {
  // The same key is written into a new line by LiniaZRekorduPlacy and looked for by
  // NowaLiniaOsoby. A change to the rule must reach both, or a person's pay record would no longer
  // be found.
  return KluczLinii(KluczRekorduPlacy(placa, RegulaKlucza::kZeroLubPuste));
}

std::optional<double> PlacaRokuWpisana(const RekordListyDodatkowej& linia) {
  // The total-hours item serves as the store for this amount. UstawPlaceRokuWpisana writes the
  // same item, so the two must stay on one field.
  return LiczbaPolaZapisanego(linia.RazemGodziny);
}

void UstawPlaceRokuWpisana(RekordListyDodatkowej& linia, std::optional<double> placa) {
  // No amount is stored as an empty value and not as 0.0, so it stays distinct from an entered
  // zero.
  linia.RazemGodziny = placa ? platform::Variant(*placa) : platform::Variant();
}

RekordListyDodatkowej CzytajRekordListyDodatkowej(platform::RecordReader& plik) {
  RekordListyDodatkowej rekord;
  CzytajPola<0, kPolaListyDodatkowej>(plik, rekord);
  return rekord;
}

std::optional<RekordListyDodatkowej> CzytajLinieOsoby(platform::RecordReader& plik,
                                                      const std::string& klucz) {
  RekordListyDodatkowej rekord;
  // The three leading items are enough to tell whose line it is, so the other 41 are turned into
  // fields only for the person sought.
  CzytajPola<0, kPolaGlowy>(plik, rekord);
  if (!KluczLiniiOsoby(rekord.Pesel.Text(), klucz)) {
    // The rest is skipped and not left, so either way 3 + 41 = 44 items are used up and the reader
    // stands at the next record.
    plik.SkipItems(kPolaListyDodatkowej - kPolaGlowy);
    return std::nullopt;
  }
  CzytajPola<kPolaGlowy, kPolaListyDodatkowej>(plik, rekord);
  return rekord;
}

void ZapiszRekordListyDodatkowej(platform::RecordWriter& plik,
                                 const RekordListyDodatkowej& rekord) {
  // The items are spread into a single Write call, which puts the whole record on one line.
  std::apply([&](const auto&... pole) { plik.Write(pole...); }, Pola(rekord));
}

std::vector<RekordListyDodatkowej> CzytajListeDodatkowa(const std::string& sciezka) {
  // The file is opened directly, so a missing one is an error here; CzytajListeDodatkowaJesliJest
  // answers it with an empty list.
  platform::RecordReader plik(sciezka);
  return CzytajRekordyDoKonca(plik);
}

std::vector<RekordListyDodatkowej> CzytajListeDodatkowaJesliJest(const std::string& sciezka) {
  std::optional<platform::RecordReader> plik = OtworzJesliJest(sciezka);
  return plik ? CzytajRekordyDoKonca(*plik) : std::vector<RekordListyDodatkowej>{};
}

std::vector<RekordListyDodatkowej> LinieOsobyPliku(const std::string& sciezka,
                                                   const std::string& klucz) {
  std::vector<RekordListyDodatkowej> linie;
  std::optional<platform::RecordReader> plik = OtworzJesliJest(sciezka);
  // Each turn calls CzytajLinieOsoby whether or not the line is wanted, since that call is what
  // moves the reader on.
  while (plik && !plik->Eof())
    if (std::optional<RekordListyDodatkowej> linia = CzytajLinieOsoby(*plik, klucz))
      linie.push_back(std::move(*linia));
  return linie;
}

std::string SciezkaListyDodatkowej(RodzajListyDodatkowej rodzaj, const std::string& skrotListy,
                                   const std::string& okres) {
  // The payer is the current one from the global state. The overload that takes a ListaOkna uses
  // the payer held there and does not look at the global.
  return SciezkaListyPlatnika(rodzaj, SkrotPlatnika, skrotListy, okres);
}

std::string SciezkaListyDodatkowej(RodzajListyDodatkowej rodzaj, const ListaOkna& lista,
                                   const std::string& okres) {
  return SciezkaListyPlatnika(rodzaj, lista.skrotPlatnika, lista.skrotListy, okres);
}

std::string SciezkaListyOkresu(RodzajListyDodatkowej rodzaj, const PracownikOkna& okno) {
  return SciezkaListyDodatkowej(rodzaj, okno, okno.Okres());
}

bool TrzynastkaWMiesiacu(const RekordListyDodatkowej& linia, const std::string& dataListy) {
  // A date item that holds no text, such as an empty one, belongs to no month.
  if (linia.Pole32.Kind() != platform::VariantKind::kText)
    return false;
  const std::string data = linia.Pole32.Text();
  // The positions count from 1 in a day-month-year text: "31-03-2026" gives "03" and "2026". The
  // day takes no part, so any day of the month matches.
  return platform::Mid(data, 4, 2) == platform::Mid(dataListy, 4, 2) &&
         platform::Right(data, 4) == platform::Right(dataListy, 4);
}

bool TrzynastkaWOkresie(const RekordListyDodatkowej& linia, const std::string& okres) {
  // The period is turned into a date with a made-up first day, which the comparison ignores:
  // "2603" becomes "01-03-2026".
  return TrzynastkaWMiesiacu(linia,
                             "01-" + platform::Mid(okres, 3, 2) + "-20" + platform::Left(okres, 2));
}

bool LiniaZWyplata(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia) {
  // Any amount other than zero counts, a negative one included.
  if (LiczbaPola(linia.Brutto) != 0)
    return true;
  // For the thirteenth salary the gross alone decides; amounts 1 to 7 are not looked at.
  if (rodzaj == RodzajListyDodatkowej::kTrzynastki)
    return false;
  // The seven amounts are tested one by one and not through RazemKwota, because a sum can hide
  // them: 100 and -100 add up to 0, yet the line has amounts.
  const std::array<const platform::Variant*, 7> kwoty = {
      &linia.Kwota1, &linia.Kwota2, &linia.Kwota3, &linia.Kwota4,
      &linia.Kwota5, &linia.Kwota6, &linia.Kwota7};
  return std::any_of(kwoty.begin(), kwoty.end(),
                     [](const platform::Variant* kwota) { return LiczbaPola(*kwota) != 0; });
}

bool LiniaWyplacaWOkresie(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia,
                          const std::string& okres) {
  // Only the yearly file needs the date test, as the other kinds already have the full period in
  // the file's name.
  if (rodzaj == RodzajListyDodatkowej::kTrzynastki && !TrzynastkaWOkresie(linia, okres))
    return false;
  return LiniaZWyplata(rodzaj, linia);
}

std::string NazwaTymczasowaListy(RodzajListyDodatkowej rodzaj) {
  switch (rodzaj) {
    case RodzajListyDodatkowej::kDodatki:
      return "ListaD.ttt";
    case RodzajListyDodatkowej::kUrlopy:
      return "ListaU.ttt";
    // Hours, thirteenth-salary and jubilee lists share this name. PrzepiszListeDodatkowa places it
    // beside the list file.
    default:
      return "ListaT.ttt";
  }
}

std::optional<RekordListyDodatkowej> ZnajdzLinieListy(const std::string& sciezka,
                                                      const std::string& klucz) {
  std::optional<RekordListyDodatkowej> ostatnia;
  for (RekordListyDodatkowej& linia : CzytajListeDodatkowa(sciezka)) {
    // The loop runs on after a match, so of several lines with the key the last one is returned.
    // The key alone decides; the names are not compared.
    if (KluczLiniiOsoby(linia.Pesel.Text(), klucz))
      ostatnia = std::move(linia);
  }
  return ostatnia;
}

PierwszeLinieOsob::PierwszeLinieOsob(
    const std::string& sciezka, const std::function<bool(const RekordListyDodatkowej&)>& bierze)
    : PierwszeLinieOsob(CzytajListeDodatkowa(sciezka), bierze) {}

PierwszeLinieOsob::PierwszeLinieOsob(
    std::vector<RekordListyDodatkowej> linie,
    const std::function<bool(const RekordListyDodatkowej&)>& bierze)
    : linie_(std::move(linie)) {
  // The filter must run before the index is built: the map stores places in linie_, and a later
  // removal would shift them. An empty function keeps every line.
  if (bierze)
    std::erase_if(linie_, [&](const RekordListyDodatkowej& linia) { return !bierze(linia); });
  for (std::size_t i = 0; i < linie_.size(); ++i) {
    const RekordListyDodatkowej& linia = linie_[i];
    // The surname is stored without trailing blanks and the key in its normalised form. All four
    // parts must match for two lines to count as one person's.
    osoby_[Osoba{platform::RTrim(linia.Nazwisko.Text()), linia.Imie.Text(),
                 KluczLinii(linia.Pesel.Text()), linia.KodUbezpieczenia.Text()}]
        .push_back(i);
  }
}

std::vector<const RekordListyDodatkowej*> PierwszeLinieOsob::Osoby(const std::string& nazwisko,
                                                                   const std::string& imie,
                                                                   const std::string& klucz,
                                                                   const std::string& kod) const {
  std::vector<const RekordListyDodatkowej*> linie;
  // The key is normalised here as well, but the surname is used as given, so a caller must pass it
  // without trailing blanks. An unknown person gives an empty list.
  const auto znaleziona = osoby_.find(Osoba{nazwisko, imie, KluczLinii(klucz), kod});
  if (znaleziona != osoby_.end())
    for (std::size_t numer : znaleziona->second)
      linie.push_back(&linie_[numer]);
  return linie;
}

std::vector<const RekordListyDodatkowej*> PierwszeLinieOsob::Pierwsze() const {
  // The map runs in the order of names and keys, so the first places are collected and sorted to
  // get back to the file's order: 4 and 0 become 0 and 4. front() is valid because an entry is
  // made only together with its first place.
  std::vector<std::size_t> numery;
  for (const auto& [osoba, numeryOsoby] : osoby_)
    numery.push_back(numeryOsoby.front());
  std::sort(numery.begin(), numery.end());
  std::vector<const RekordListyDodatkowej*> linie;
  for (std::size_t numer : numery)
    linie.push_back(&linie_[numer]);
  return linie;
}

void PrzepiszListeDodatkowa(RodzajListyDodatkowej rodzaj, const std::string& sciezka,
                            const ZmianaListy& zmiana) {
  bool znaleziona = false;
  const auto zapisywana = [&](RekordListyDodatkowej& linia, bool zmieniana) {
    // Empty tax items become 0 before the change runs, so it can count on numbers there.
    // kazdaLinia comes last and sees the line as already changed.
    ZerujPustePodatkowe(linia);
    if (zmieniana)
      zmiana.zmien(linia);
    if (zmiana.kazdaLinia)
      zmiana.kazdaLinia(linia);
  };
  Przepisanie<RekordListyDodatkowej> przepisanie;
  przepisanie.naRekord = [&](RekordListyDodatkowej& linia, int) {
    // The extra condition is asked only for a line whose key matches; without it, the key decides
    // alone.
    const bool tejOsoby = KluczLiniiOsoby(linia.Pesel.Text(), zmiana.klucz) &&
                          (!zmiana.jegoLinia || zmiana.jegoLinia(linia));
    // Once found stays found. The search does not stop at the first match, so each of the person's
    // matching lines gets the change.
    znaleziona = znaleziona || tejOsoby;
    zapisywana(linia, tejOsoby);
    // Every line is kept, changed or not, so this rewrite never removes one.
    return Los::kZapisz;
  };
  przepisanie.naKoncu = [&] {
    std::vector<RekordListyDodatkowej> dopisane;
    // A line is added only when none matched and the caller can make one. It then goes through the
    // same steps as a matched line, so `zmien` must also suit a newly made line.
    if (!znaleziona && zmiana.nowaLinia) {
      dopisane.push_back(zmiana.nowaLinia());
      zapisywana(dopisane.back(), true);
    }
    return dopisane;
  };
  PrzepiszPlik<RekordListyDodatkowej>(sciezka, SciezkaObok(sciezka, NazwaTymczasowaListy(rodzaj)),
                                      CzytajRekordListyDodatkowej, ZapiszRekordListyDodatkowej,
                                      przepisanie);
}

RekordListyDodatkowej LiniaZRekorduPlacy(RodzajListyDodatkowej rodzaj, const RekordPlacy& placa,
                                         const RekordOsoby* osoba, const WartosciStawek& stawki) {
  // The other two kinds, jubilee and holiday lists, start with a base of 0.
  const bool zPodstawa = rodzaj == RodzajListyDodatkowej::kGodziny ||
                         rodzaj == RodzajListyDodatkowej::kDodatki ||
                         rodzaj == RodzajListyDodatkowej::kTrzynastki;
  RekordListyDodatkowej linia;
  linia.Nazwisko = placa.Nazwisko;
  linia.Imie = placa.Imie;
  linia.Pesel = KluczLiniiPlacy(placa);
  linia.KodUbezpieczenia = placa.KodUbezpieczenia;
  linia.Podstawa = zPodstawa ? placa.Zasadnicza : 0.0;
  linia.SkladkaZDRI = 0.0;
  linia.StawkaPodatku = PierwszaStawkaPodatku(stawki);
  linia.NumerKontaROR = placa.NumerKontaROR.Text();
  // Without an account number the amount is paid out: a transfer to no account
  // would leave it neither paid nor sent.
  if (!platform::Trim(placa.NumerKontaROR.Text()).empty())
    linia.NaKontoROR = rodzaj == RodzajListyDodatkowej::kGodziny ? placa.RORZGodzinNadliczbowych
                                                                 : placa.RORZListDodatkowych;
  // Without a person record these two items stay as a new record has them. UtworzListeDodatkowa
  // may still replace BruttoOd01 afterwards.
  if (osoba != nullptr) {
    linia.BruttoOd01 = placa.BruttoOd01;
    linia.EtatG = osoba->Etat;
  }
  // The amounts are set to the number 0 and so are not left empty; the hours and rates 1 to 7 are
  // not touched here.
  for (platform::Variant* kwota : {&linia.Kwota1, &linia.Kwota2, &linia.Kwota3, &linia.Kwota4,
                                   &linia.Kwota5, &linia.Kwota6, &linia.Kwota7, &linia.RazemKwota})
    *kwota = 0.0;
  linia.Trudnosciowy = placa.Trudnosciowy;
  return linia;
}

RekordListyDodatkowej NowaLiniaOsoby(RodzajListyDodatkowej rodzaj, const std::string& nazwisko,
                                     const std::string& imie, const std::string& klucz,
                                     const std::string& kod, const std::string& sciezkaPlac,
                                     const std::string& sciezkaOsob, const WartosciStawek& stawki) {
  // If no pay record has the key, this blank line is returned with just the four identifying items
  // filled in at the end.
  RekordListyDodatkowej linia;
  for (const RekordPlacy& placa :
       RekordyPlikuLinii(sciezkaPlac, [&] { return CzytajPlace(sciezkaPlac); })) {
    if (!KluczLiniiOsoby(KluczLiniiPlacy(placa), klucz))
      continue;
    // The person file is read only after a pay record has matched, so without a match it is not
    // opened and its errors cannot arise.
    const std::vector<RekordOsoby> osoby = RekordyPlikuLinii(
        sciezkaOsob, [&] { return CzytajOsoby(sciezkaOsob, RegulaKlucza::kZeroLubPuste); });
    linia = LiniaZRekorduPlacy(rodzaj, placa, OsobaPlacy(PierwszeOsoby(osoby), placa), stawki);
    // The first matching pay record is used and later ones are ignored.
    break;
  }
  // The caller's identifying items replace those copied from the pay record, so the line can be
  // found again under the values the caller holds.
  linia.Nazwisko = nazwisko;
  linia.Imie = imie;
  linia.Pesel = KluczLinii(klucz);
  linia.KodUbezpieczenia = kod;
  return linia;
}

RekordListyDodatkowej NowaLiniaOsoby(RodzajListyDodatkowej rodzaj, const PracownikOkna& osoba,
                                     const WartosciStawek& stawki) {
  return NowaLiniaOsoby(rodzaj, osoba.nazwisko, osoba.imie, osoba.klucz, osoba.kodUbezpieczenia,
                        osoba.sciezkaPlac, osoba.sciezkaOsob, stawki);
}

void UtworzListeDodatkowa(RodzajListyDodatkowej rodzaj, const std::string& sciezka,
                          const std::string& sciezkaPlac, const std::string& sciezkaOsob,
                          const WartosciStawek& stawki,
                          const std::function<double(const RekordPlacy&)>& placaRoku) {
  // Both files are read without RekordyPlikuLinii, so a missing one is an error here and ends the
  // work before the list file is touched.
  const std::vector<RekordPlacy> place = CzytajPlace(sciezkaPlac);
  const std::vector<RekordOsoby> osoby = CzytajOsoby(sciezkaOsob, RegulaKlucza::kZeroLubPuste);
  // The map points into `osoby`, which therefore has to stay unchanged until the loop ends.
  const std::map<ZnakOsoby, const RekordOsoby*> pierwsze = PierwszeOsoby(osoby);
  std::vector<RekordListyDodatkowej> linie;
  linie.reserve(place.size());
  for (const RekordPlacy& placa : place) {
    const RekordOsoby* osoba = OsobaPlacy(pierwsze, placa);
    linie.push_back(LiniaZRekorduPlacy(rodzaj, placa, osoba, stawki));
    // placaRoku is asked only for a pay record with a matching person, and its result takes the
    // place of the amount copied from the pay record.
    if (osoba != nullptr && placaRoku)
      linie.back().BruttoOd01 = placaRoku(placa);
  }
  // Writing starts only when all lines are ready, so a failure in placaRoku leaves the list file
  // as it was.
  ZapiszCalyPlik(sciezka, NazwaTymczasowaListy(rodzaj), [&](platform::RecordWriter& plik) {
    for (const RekordListyDodatkowej& linia : linie)
      ZapiszRekordListyDodatkowej(plik, linia);
  });
}

}  // namespace trelvin
