// The stored pay of a list's months and the year's months before a month.
#include "payroll/placa_zapisana.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/bledy.h"
#include "common/nazwa_pliku.h"
#include "common/odcisk_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/miesiac_zerowania.h"
#include "payroll/rok_platnika.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/zrodla_zbioru.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/klucz_linii.h"
#include "records/klucz_osoby.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/wyplata_miesiaca.h"

namespace trelvin {
namespace {

// The records `czytaj` reads, or none when the month has no such file. A list
// whose name or period cannot name a file has none either.
template <class Czytaj>
auto RekordyLubBrak(Czytaj czytaj) -> decltype(czytaj()) {
  try {
    return czytaj();
  } catch (const platform::RuntimeError& e) {
    if (!BrakPliku(e.Number()) && e.Number() != platform::err::kBadFileName)
      throw;
    return {};
  }
}

// An additional-payments line's kinds: the pay that bore the social
// contributions and the pay that bore the tax.
PlacaZapisana Dodatki(const RekordListyDodatkowej& linia) {
  PlacaZapisana placa;
  for (const RodzajDodatku& rodzaj : RodzajeLinii(linia)) {
    if (rodzaj.kwota <= 0)
      continue;
    if (!rodzaj.wylaczenia.skladki)
      placa.podstawaSkladek += rodzaj.kwota;
    if (!rodzaj.wylaczenia.podatek)
      placa.opodatkowana += rodzaj.kwota;
  }
  return placa;
}

// A line whose gross is both its base and its taxed amount (hours, 13th salary).
PlacaZapisana CalyBrutto(const RekordListyDodatkowej& linia) {
  PlacaZapisana placa;
  placa.podstawaSkladek = placa.opodatkowana = LiczbaPola(linia.Brutto);
  return placa;
}

// The files a month of the list stores its pay in: the card file and the
// hours, additional-payments and 13th-salary lists.
constexpr std::size_t kPlikiMiesiaca = kPlikiMiesiacaRoku;
std::array<std::string, kPlikiMiesiaca> PlikiMiesiaca(const ListaOkna& lista,
                                                      const std::string& okres) {
  return {SciezkaPlikuKart(lista, okres),
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, lista, okres),
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, lista, okres),
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, lista, okres)};
}

// A date of the month of the period "rrmm", as a list date is written.
std::string DataOkresu(const std::string& okres) {
  return "01-" + platform::Mid(okres, 3, 2) + "-20" + platform::Left(okres, 2);
}

// What a card of the month `okres` takes of each of the year's months before
// it, January first, by the files of PlikiMiesiaca: the fingerprint of the
// card, hours and additional-payments files' bytes ("-" for a file not there)
// and of the year's 13th-salary lines dated in that month (a 13th of a later
// month is no part of it); "?" for lines that cannot be read, which the card's
// run will tell.
// The fingerprints of the files of the month `okres` (PlikiMiesiaca), its
// 13th-salary lines' taken from `trzynastki` (OdciskiTrzynastekRoku).
std::array<std::string, kPlikiMiesiaca> OdciskiPlikowMiesiaca(
    const ListaOkna& lista, const std::string& okres,
    const std::array<std::string, 12>& trzynastki) {
  const std::array<std::string, kPlikiMiesiaca> pliki = PlikiMiesiaca(lista, okres);
  std::array<std::string, kPlikiMiesiaca> odciski;
  for (std::size_t i = 0; i + 1 < pliki.size(); ++i)
    odciski[i] = OdciskPliku(pliki[i]);
  odciski.back() =
      trzynastki.at(static_cast<std::size_t>(platform::Val(platform::Mid(okres, 3, 2))) - 1);
  return odciski;
}

// The fingerprints of the lines of the year's 13th-salary file of `okres`
// dated in each month; "?" for lines that cannot be read.
std::array<std::string, 12> OdciskiTrzynastek(const ListaOkna& lista, const std::string& okres) {
  std::array<std::string, 12> trzynastki;
  try {
    trzynastki = OdciskiTrzynastekRoku(PlikiMiesiaca(lista, okres).back(), okres);
  } catch (const platform::RuntimeError&) {
    trzynastki.fill("?");
  }
  return trzynastki;
}

// What a card of the month `okres` takes of each of the year's months before
// it, January first, by the files of PlikiMiesiaca: the fingerprint of the
// card, hours and additional-payments files' bytes ("-" for a file not there)
// and of the year's 13th-salary lines dated in that month (a 13th of a later
// month is no part of it); "?" for lines that cannot be read, which the card's
// run will tell.
std::vector<std::array<std::string, kPlikiMiesiaca>> OdciskiMiesiecyPrzed(
    const ListaOkna& lista, const std::string& okres) {
  const int miesiac = NumerMiesiacaOkresu(okres);
  std::vector<std::array<std::string, kPlikiMiesiaca>> miesiace;
  if (miesiac <= 1)
    return miesiace;
  const std::array<std::string, 12> trzynastki = OdciskiTrzynastek(lista, okres);
  for (int m = 1; m < miesiac; ++m)
    miesiace.push_back(OdciskiPlikowMiesiaca(lista, OkresMiesiaca(okres, m), trzynastki));
  return miesiace;
}

// The first word of a fingerprint of the year that fingerprints each earlier
// month's 13th-salary lines (OdciskiMiesiaca); one without it, written by an
// earlier version, fingerprinted the whole year's 13th-salary file.
constexpr char kOdciskRokuMiesiecy[] = "m";

// The first word of a fingerprint that names, in the word after it, the
// fingerprint of the record of the earlier pay typed for the list's year
// (SciezkaZmianPlacySprzedListy); one without it was written by a version
// that never wrote that record, so the record was not there.
constexpr char kOdciskPlacySprzedListy[] = "s";

// The first word of a fingerprint the user wrote by taking the card as it
// stands on the year as it then stood (PrzyjmijKarteNaObecnymRoku): the year
// the card carries is not carried on.
constexpr char kKartaPrzyjeta[] = "p";

// What the record beside a card holds while the card run that makes it has
// not finished.
constexpr char kKartaWToku[] = "w toku";

// The fingerprints of OdciskRoku's text, one per word, in its order.
std::vector<std::string> OdciskiPlikowRoku(const std::string& tekst) {
  std::vector<std::string> odciski;
  std::size_t poczatek = 0;
  while (poczatek <= tekst.size()) {
    const std::size_t koniec = std::min(tekst.find(' ', poczatek), tekst.size());
    odciski.push_back(tekst.substr(poczatek, koniec - poczatek));
    poczatek = koniec + 1;
  }
  return odciski;
}

// Takes the first word of `odciski` when it is `slowo`.
bool ZdejmijSlowo(std::vector<std::string>& odciski, const char* slowo) {
  if (odciski.empty() || odciski.front() != slowo)
    return false;
  odciski.erase(odciski.begin());
  return true;
}

// Whether a card of the list's year before the month `okres` has a
// fingerprint beside it: that year's cards were made by a version that writes
// them, so a card of the month without one has lost it.
bool OdciskWczesniejszegoMiesiaca(const ListaOkna& lista, const std::string& okres) {
  const int miesiac = NumerMiesiacaOkresu(okres);
  for (int m = 1; m < miesiac; ++m)
    if (platform::FileExists(SciezkaOdciskuRoku(lista, OkresMiesiaca(okres, m))))
      return true;
  return false;
}

// What the fingerprint text `zapisany` of the card of the month `okres` tells
// changed since, against the files as they are now.
ZrodlaKarty ZrodlaZOdcisku(const std::string& okres, const std::string& zapisany,
                           const OdciskiRoku& teraz) {
  ZrodlaKarty zrodla;
  std::vector<std::string> odciski = OdciskiPlikowRoku(zapisany);
  ZdejmijSlowo(odciski, kKartaPrzyjeta);
  // A fingerprint without the earlier pay's word was written before the
  // record of the earlier pay typed was kept: the record was not there.
  std::string placaSprzedListy = "-";
  if (ZdejmijSlowo(odciski, kOdciskPlacySprzedListy) && !odciski.empty()) {
    placaSprzedListy = odciski.front();
    odciski.erase(odciski.begin());
  }
  // One written by an earlier version told the whole year's 13th salaries,
  // which a 13th of this month changes: its 13th-salary words are not taken.
  const bool trzynastkiMiesiecy = ZdejmijSlowo(odciski, kOdciskRokuMiesiecy);
  const int miesiac = NumerMiesiacaOkresu(okres);
  if (miesiac < 1 || odciski.size() != kPlikiMiesiaca * static_cast<std::size_t>(miesiac - 1) + 1) {
    zrodla.odcisk = StanOdciskuKarty::kNieczytelny;
    return zrodla;
  }
  zrodla.placaSprzedListy = placaSprzedListy != teraz.placaSprzedListy;
  for (std::size_t m = 0; m + 1 < static_cast<std::size_t>(miesiac); ++m) {
    const std::size_t porownane = trzynastkiMiesiecy ? kPlikiMiesiaca : kPlikiMiesiaca - 1;
    for (std::size_t i = 0; i < porownane; ++i)
      if (odciski[kPlikiMiesiaca * m + i] != teraz.miesiace.at(m)[i]) {
        zrodla.miesiace.push_back(OkresMiesiaca(okres, static_cast<int>(m) + 1));
        break;
      }
  }
  return zrodla;
}

// The earlier pay that field 130 of a record written before the earlier pay
// was kept holds beyond the stored months (`miesiace`, whose bases add up to
// `podstawy`): none when the field is those bases, or what earlier versions and
// the older program carried of them (the cards' gross of the year's first
// months with the bases of the later ones); else what the field holds beyond
// the bases (typed into it, or the pay of months not stored), none when it
// falls short of them (a payment stored after the zeroing carried its month).
double SprzedListyZPola130(const std::vector<PlacaZapisana>& miesiace, double podstawy,
                           double pole130) {
  double zapisane = podstawy;
  if (Grosze(zapisane) == Grosze(pole130))
    return 0;
  for (const PlacaZapisana& placa : miesiace) {
    zapisane = BezResztyBinarnej(zapisane + placa.bruttoKarty - placa.podstawaSkladek);
    if (Grosze(zapisane) == Grosze(pole130))
      return 0;
  }
  return std::max(0.0, BezResztyBinarnej(pole130 - podstawy));
}

// The pay record of the key on the list; nothing when the pay file holds none
// or is not there.
std::optional<RekordPlacy> PlacaOsobyListy(const ListaOkna& lista, const std::string& klucz) {
  return RekordyLubBrak(
      [&] { return ZnajdzPlace(lista.sciezkaPlac, klucz, RegulaKlucza::kPelna); });
}

// The year's pay before a card's month that a person's card was made on, or
// that the user took his card on as it stands.
struct RokKartyOsoby {
  std::optional<double> podstawy;
  std::optional<double> ponadPodstawami;
};

// The persons whose card the user took as it stands, by key, after the
// fingerprint text in the record beside the card; none when there is none to
// read.
std::map<std::string, RokKartyOsoby> KartyPrzyjete(const std::string& sciezka) {
  std::map<std::string, RokKartyOsoby> przyjete;
  try {
    platform::RecordReader plik(sciezka);
    plik.Text();
    while (!plik.Eof()) {
      const std::string klucz = plik.Text();
      const double podstawy = plik.Number();
      przyjete[klucz] = {podstawy, plik.Number()};
    }
  } catch (const platform::RuntimeError&) {
    // No record, or one cut short or damaged: the persons not read are not
    // taken as they stand, so their changed year is asked about again.
  }
  return przyjete;
}

// The earlier pay typed for each person of the list's pay records `place`, by
// key, when the pay file is of the year of the month `okres`; of a pay file
// prepared for another year nothing, so that the card's own field tells it.
std::map<std::string, std::optional<double>> SprzedListyOsob(const std::vector<RekordPlacy>& place,
                                                             const std::string& okres) {
  std::map<std::string, std::optional<double>> osoby;
  const std::string rokPlac = platform::Right(DataOstatniegoZerowania(place), 2);
  if (!rokPlac.empty() && rokPlac != platform::Left(okres, 2))
    return osoby;
  for (const RekordPlacy& placa : place)
    osoby.try_emplace(KluczLinii(KluczRekorduPlacy(placa, RegulaKlucza::kPelna)),
                      PolaRokuPlacy(placa).sprzedListy);
  return osoby;
}

// The person's year before the month as the stored months and his earlier
// pay typed (`sprzedListy`) give it now, his card holding `pole130`.
PlacaRoku RokTeraz(MiesiaceRoku& miesiace, const std::string& klucz, double pole130,
                   const std::map<std::string, std::optional<double>>& sprzedListy) {
  const auto typed = sprzedListy.find(klucz);
  return miesiace.PlacaRokuZMiesiecy(
      klucz, {pole130, typed != sprzedListy.end() ? typed->second : std::nullopt});
}

// Whether the year `rok` is the year `teraz` to the grosz.
bool TenSamRok(const RokKartyOsoby& rok, const PlacaRoku& teraz) {
  return rok.podstawy && rok.ponadPodstawami && Grosze(*rok.podstawy) == Grosze(teraz.podstawy) &&
         Grosze(*rok.ponadPodstawami) == Grosze(teraz.ponadPodstawami);
}

}  // namespace

std::vector<OsobaNaDawnymRoku> OsobyNaDawnymRoku(const ListaOkna& lista, const std::string& okres,
                                                 bool zPrzyjetymi, RokPlatnika* rok) {
  static const PolaKarty kPola =
      WybierzPolaKarty(&RekordKarty::Nazwisko, &RekordKarty::Imie, &RekordKarty::Pesel,
                       &RekordKarty::Paszport, &RekordKarty::Obywatelstwo, &RekordKarty::Status,
                       &RekordKarty::Pole129, &RekordKarty::Pole130);
  const std::map<std::string, RokKartyOsoby> przyjete =
      zPrzyjetymi ? KartyPrzyjete(SciezkaOdciskuRoku(lista, okres))
                  : std::map<std::string, RokKartyOsoby>{};
  const std::map<std::string, std::optional<double>> sprzedListy =
      SprzedListyOsob(rok ? rok->Place(lista) : PlaceListy(lista), okres);
  MiesiaceRoku miesiace(lista, okres, std::nullopt, rok ? &rok->Miesiace(lista, okres) : nullptr);
  std::vector<OsobaNaDawnymRoku> osoby;
  RekordyLubBrak([&] {
    platform::RecordReader plik(SciezkaPlikuKart(lista, okres));
    RekordKarty karta;
    while (!plik.Eof()) {
      CzytajPolaKarty(plik, kPola, karta);
      const std::string klucz = KluczLiniiKarty(karta);
      if (karta.Status == 2 ||
          std::any_of(osoby.begin(), osoby.end(), [&](const auto& o) { return o.klucz == klucz; }))
        continue;
      const auto przyjety = przyjete.find(klucz);
      const RokKartyOsoby rok =
          przyjety != przyjete.end()
              ? przyjety->second
              : RokKartyOsoby{PlacaRokuKarty(karta), PonadPodstawamiKarty(karta)};
      if (!TenSamRok(rok, RokTeraz(miesiace, klucz, LiczbaPola(karta.Pole130), sprzedListy)))
        osoby.push_back({klucz, karta.Nazwisko + " " + karta.Imie});
    }
    return true;
  });
  return osoby;
}

RokKartyZmieniony ZmianyRokuKarty(const ListaOkna& lista, const std::string& okres,
                                  const OdciskiRoku& teraz, bool zPrzyjetymi, RokPlatnika* rok) {
  RokKartyZmieniony zmiany{ZrodlaZmienionePoKarcie(lista, okres, teraz), {}};
  if (zmiany.zrodla.miesiace.empty() && !zmiany.zrodla.placaSprzedListy)
    return zmiany;
  zmiany.osoby = OsobyNaDawnymRoku(lista, okres, zPrzyjetymi, rok);
  if (zmiany.osoby.empty()) {
    zmiany.zrodla.miesiace.clear();
    zmiany.zrodla.placaSprzedListy = false;
  }
  return zmiany;
}

void PrzyjmijKarteOsobyNaObecnymRoku(const ListaOkna& lista, const std::string& okres,
                                     const std::string& kluczOsoby) {
  const std::string sciezka = SciezkaOdciskuRoku(lista, okres);
  const std::string klucz = KluczLinii(kluczOsoby);
  std::map<std::string, RokKartyOsoby> przyjete = KartyPrzyjete(sciezka);
  MiesiaceRoku miesiace(lista, okres);
  const PlacaRoku teraz = RokTeraz(
      miesiace, klucz, ZapisanyMiesiac(lista, okres).Osoby(klucz).placaRokuKarty.value_or(0),
      SprzedListyOsob(PlaceListy(lista), okres));
  przyjete[klucz] = {teraz.podstawy, teraz.ponadPodstawami};
  const std::string odcisk = CzytajOdcisk(sciezka).value_or(OdciskRoku(lista, okres));
  platform::RewriteWhole(sciezka, sciezka + ".tym", [&](platform::RecordWriter& plik) {
    plik.Write(odcisk);
    for (const auto& [k, rok] : przyjete)
      plik.Write(k, *rok.podstawy, *rok.ponadPodstawami);
    return true;
  });
}

std::vector<RekordPlacy> PlaceListy(const ListaOkna& lista) {
  return RekordyLubBrak([&] { return CzytajPlace(SciezkaPlikuPlac(lista)); });
}

PolaRoku PolaRokuPlacy(const RekordPlacy& placa) {
  return {LiczbaPola(placa.BruttoOd01), LiczbaPolaZapisanego(placa.PlacaSprzedListy)};
}

std::optional<double> PlacaSprzedListyOsoby(const ListaOkna& lista, const std::string& klucz) {
  const std::optional<RekordPlacy> placa = PlacaOsobyListy(lista, klucz);
  if (!placa)
    return std::nullopt;
  return PolaRokuPlacy(*placa).sprzedListy;
}

void PlacaRokuDoLinii(RekordListyDodatkowej& linia, const PracownikOkna& osoba,
                      const RekordPlacy* placa) {
  if (placa)
    linia.BruttoOd01 = MiesiaceRoku(osoba, osoba.Okres())
                           .PlacaRokuOsoby(osoba.klucz, PolaRokuPlacy(*placa))
                           .podstawy;
}

RekordListyDodatkowej NowaLiniaZRokiem(RodzajListyDodatkowej rodzaj, const PracownikOkna& osoba,
                                       const WartosciStawek& stawki) {
  RekordListyDodatkowej linia = NowaLiniaOsoby(rodzaj, osoba, stawki);
  if (linia.BruttoOd01.IsEmpty() ||
      (rodzaj != RodzajListyDodatkowej::kGodziny && rodzaj != RodzajListyDodatkowej::kDodatki))
    return linia;
  const std::optional<RekordPlacy> placa = PlacaOsobyListy(osoba, osoba.klucz);
  PlacaRokuDoLinii(linia, osoba, placa ? &*placa : nullptr);
  return linia;
}

OdciskiRoku OdciskiRokuTeraz(const ListaOkna& lista, const std::string& okres) {
  // A list whose short name can name no file has no files to tell of: the
  // step that reads its card says so.
  if (!ZwyklaNazwa(lista.skrotListy))
    return {};
  return {OdciskPliku(SciezkaZmianPlacySprzedListy(lista, okres)),
          OdciskiMiesiecyPrzed(lista, okres)};
}

std::array<std::string, kPlikiMiesiacaRoku> OdciskiMiesiaca(const ListaOkna& lista,
                                                            const std::string& okres) {
  return OdciskiPlikowMiesiaca(lista, okres, OdciskiTrzynastek(lista, okres));
}

std::string OdciskRoku(const ListaOkna& lista, const std::string& okres, const OdciskiRoku& teraz) {
  std::string tekst = std::string(kOdciskPlacySprzedListy) + " " + teraz.placaSprzedListy + " " +
                      kOdciskRokuMiesiecy + " ";
  const std::size_t miesiac = static_cast<std::size_t>(platform::Val(platform::Mid(okres, 3, 2)));
  for (std::size_t m = 0; m + 1 < miesiac && m < teraz.miesiace.size(); ++m)
    for (const std::string& odcisk : teraz.miesiace[m])
      tekst += odcisk + " ";
  return tekst + OdciskPliku(SciezkaPlikuKart(lista, okres));
}

std::string OdciskRoku(const ListaOkna& lista, const std::string& okres) {
  return OdciskRoku(lista, okres, OdciskiRokuTeraz(lista, okres));
}

void ZapiszOdciskRoku(const ListaOkna& lista, const std::string& okres) {
  ZapiszOdciskRoku(lista, okres, OdciskiRokuTeraz(lista, okres));
}

void ZapiszOdciskRoku(const ListaOkna& lista, const std::string& okres, const OdciskiRoku& teraz) {
  ZapiszOdcisk(SciezkaOdciskuRoku(lista, okres), OdciskRoku(lista, okres, teraz));
}

void ZapiszKarteWToku(const ListaOkna& lista, const std::string& okres) {
  ZapiszOdcisk(SciezkaOdciskuRoku(lista, okres), kKartaWToku);
}

bool KartaWToku(const ListaOkna& lista, const std::string& okres) {
  return CzytajOdcisk(SciezkaOdciskuRoku(lista, okres)) == std::optional<std::string>(kKartaWToku);
}

void PrzyjmijKarteNaObecnymRoku(const ListaOkna& lista, const std::string& okres) {
  ZapiszOdcisk(SciezkaOdciskuRoku(lista, okres),
               std::string(kKartaPrzyjeta) + " " + OdciskRoku(lista, okres));
}

ZrodlaKarty ZrodlaZmienionePoKarcie(const ListaOkna& lista, const std::string& okres) {
  return ZrodlaZmienionePoKarcie(lista, okres, OdciskiRokuTeraz(lista, okres));
}

ZrodlaKarty ZrodlaZmienionePoKarcie(const ListaOkna& lista, const std::string& okres,
                                    const OdciskiRoku& teraz) {
  const std::string sciezka = SciezkaOdciskuRoku(lista, okres);
  if (!platform::FileExists(sciezka)) {
    ZrodlaKarty zrodla;
    if (platform::FileExists(SciezkaPlikuKart(lista, okres)) &&
        OdciskWczesniejszegoMiesiaca(lista, okres))
      zrodla.odcisk = StanOdciskuKarty::kBrak;
    return zrodla;
  }
  const std::optional<std::string> zapisany = CzytajOdcisk(sciezka);
  if (!zapisany) {
    ZrodlaKarty zrodla;
    zrodla.odcisk = StanOdciskuKarty::kNieczytelny;
    return zrodla;
  }
  return ZrodlaZOdcisku(okres, *zapisany, teraz);
}

ZapisanyMiesiac::ZapisanyMiesiac(const ListaOkna& lista, const std::string& okres) {
  // Only the fields of a card that the key and the year's pay need are
  // converted: the month before is read for each month computed, and the
  // earlier months too where its cards do not carry the year.
  static const PolaKarty kPolaRoku = WybierzPolaKarty(
      &RekordKarty::Pesel, &RekordKarty::Paszport, &RekordKarty::Obywatelstwo, &RekordKarty::Status,
      &RekordKarty::Brutto, &RekordKarty::PodstawaZUS, &RekordKarty::Pole129, &RekordKarty::Pole130,
      &RekordKarty::Pole137, &RekordKarty::DataListy, &RekordKarty::DataUrodzenia,
      &RekordKarty::Grupa, &RekordKarty::KwotaUlgi, &RekordKarty::UlgaZastosowana,
      &RekordKarty::UlgaNiewykorzystana, &RekordKarty::ZasilekMacierzynski,
      &RekordKarty::ChoroboweZUS);
  maKarty_ = RekordyLubBrak([&] {
    platform::RecordReader plik(SciezkaPlikuKart(lista, okres));
    RekordKarty karta;
    while (!plik.Eof()) {
      CzytajPolaKarty(plik, kPolaRoku, karta);
      DodajKarte(karta);
    }
    return true;
  });
  const auto dodaj = [&](RodzajListyDodatkowej rodzaj, auto liczy) {
    // Every line of a person counts, as each was withheld.
    const std::vector<RekordListyDodatkowej> linie = RekordyLubBrak(
        [&] { return CzytajListeDodatkowa(SciezkaListyDodatkowej(rodzaj, lista, okres)); });
    for (const RekordListyDodatkowej& linia : linie)
      if (liczy(linia))
        DodajLinie(osoby_[KluczLinii(linia.Pesel.Text())], PlacaLinii(rodzaj, linia));
  };
  const auto kazda = [](const RekordListyDodatkowej&) { return true; };
  dodaj(RodzajListyDodatkowej::kGodziny, kazda);
  dodaj(RodzajListyDodatkowej::kDodatki, kazda);
  const std::string data = DataOkresu(okres);
  dodaj(RodzajListyDodatkowej::kTrzynastki,
        [&](const RekordListyDodatkowej& linia) { return TrzynastkaWMiesiacu(linia, data); });
  // A month the person's age freed of tax pays no income the threshold counts.
  for (auto& [klucz, placa] : osoby_)
    if (placa.zwolniony)
      placa.opodatkowana = 0;
}

void ZapisanyMiesiac::DodajKarte(const RekordKarty& karta) {
  if (karta.Status == 2)
    return;
  auto [osoba, nowa] = osoby_.try_emplace(KluczLiniiKarty(karta));
  if (nowa)
    osoba->second = PlacaKarty(karta);
}

PlacaZapisana PlacaKarty(const RekordKarty& karta) {
  PlacaZapisana placa;
  placa.podstawaSkladek = karta.PodstawaZUS;
  placa.bruttoKarty = karta.Brutto;
  placa.karta = true;
  placa.zwolniony = ZwolnionyPonizej26Lat(PodatnikKarty(karta));
  placa.opodatkowana = placa.zwolniony ? 0 : karta.Brutto;
  placa.placaRokuKarty = PlacaRokuKarty(karta);
  placa.ponadPodstawamiKarty = PonadPodstawamiKarty(karta);
  placa.podstawyInnychListKarty = PodstawyInnychListKarty(karta);
  placa.ulga = UlgaWykorzystanaKarty(karta);
  return placa;
}

PlacaZapisana PlacaLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia) {
  PlacaZapisana placa =
      rodzaj == RodzajListyDodatkowej::kDodatki ? Dodatki(linia) : CalyBrutto(linia);
  placa.ulga = KosztyIUlgaLinii(linia).ulga;
  return placa;
}

void DodajLinie(PlacaZapisana& miesiac, const PlacaZapisana& linia) {
  miesiac.podstawaSkladek = BezResztyBinarnej(miesiac.podstawaSkladek + linia.podstawaSkladek);
  miesiac.opodatkowana = BezResztyBinarnej(miesiac.opodatkowana + linia.opodatkowana);
  miesiac.ulga = BezResztyBinarnej(miesiac.ulga + linia.ulga);
}

std::optional<double> PlacaRokuKarty(const RekordKarty& karta) {
  return LiczbaPolaZapisanego(karta.Pole130);
}

std::optional<double> PonadPodstawamiKarty(const RekordKarty& karta) {
  return LiczbaPolaZapisanego(karta.Pole129);
}

double PodstawyInnychListKarty(const RekordKarty& karta) {
  return LiczbaPolaZapisanego(karta.Pole137).value_or(0);
}

PlacaZapisana ZapisanyMiesiac::Osoby(const std::string& klucz) const {
  const auto osoba = osoby_.find(KluczLinii(klucz));
  return osoba == osoby_.end() ? PlacaZapisana{} : osoba->second;
}

std::optional<std::string> OkresPoprzedni(const std::string& okres) {
  const int miesiac = NumerMiesiacaOkresu(okres);
  if (miesiac <= 1)
    return std::nullopt;
  return platform::Left(okres, 2) + (miesiac - 1 < 10 ? "0" : "") + std::to_string(miesiac - 1);
}

MiesiaceRoku::MiesiaceRoku(ListaOkna lista, std::string okres, std::optional<OdciskiRoku> odciski,
                           MiesiaceListy* wspolne)
    : lista_(std::move(lista)),
      okres_(std::move(okres)),
      miesiacOkresu_(static_cast<int>(platform::Val(platform::Mid(okres_, 3, 2)))),
      wlasne_(wspolne ? nullptr : std::make_unique<MiesiaceListy>()),
      miesiace_(wspolne ? wspolne : wlasne_.get()),
      odciski_(std::move(odciski)) {}

std::string MiesiaceRoku::Okres(int miesiac) const {
  return OkresMiesiaca(okres_, miesiac);
}

const ZapisanyMiesiac& MiesiaceRoku::Miesiac(int miesiac) {
  std::optional<ZapisanyMiesiac>& m = miesiace_->at(static_cast<std::size_t>(miesiac - 1));
  if (!m)
    m.emplace(lista_, Okres(miesiac));
  return *m;
}

// A card without the fingerprint of its year, written by an earlier version,
// or one the user took as it stands on a later year, carries nothing: the
// months are read.
bool MiesiaceRoku::PrzeniesienieAktualne() {
  if (!przeniesienieAktualne_) {
    const std::string poprzedni = Okres(miesiacOkresu_ - 1);
    const std::optional<std::string> zapisany = CzytajOdcisk(SciezkaOdciskuRoku(lista_, poprzedni));
    przeniesienieAktualne_ =
        zapisany && !zapisany->starts_with(std::string(kKartaPrzyjeta) + " ") &&
        (!ZwyklaNazwa(lista_.skrotListy) ||
         (!KartaWToku(lista_, poprzedni) &&
          ZmianyRokuKarty(lista_, poprzedni,
                          odciski_ ? *odciski_ : OdciskiRokuTeraz(lista_, poprzedni), false)
              .zrodla.Brak()));
  }
  return *przeniesienieAktualne_;
}

std::optional<PlacaRoku> MiesiaceRoku::PlacaRokuPrzeniesiona(const std::string& klucz) {
  if (miesiacOkresu_ <= 1)
    return std::nullopt;
  const PlacaZapisana placa = Miesiac(miesiacOkresu_ - 1).Osoby(klucz);
  if (!placa.placaRokuKarty || !placa.ponadPodstawamiKarty || !PrzeniesienieAktualne())
    return std::nullopt;
  return PlacaRoku{
      BezResztyBinarnej(*placa.placaRokuKarty + placa.podstawaSkladek),
      BezResztyBinarnej(*placa.ponadPodstawamiKarty + placa.opodatkowana - placa.podstawaSkladek)};
}

PlacaRoku MiesiaceRoku::PlacaRokuOsoby(const std::string& klucz, const PolaRoku& pola) {
  if (std::optional<PlacaRoku> rok = PlacaRokuPrzeniesiona(klucz);
      rok && Grosze(rok->podstawy) == Grosze(pola.pole130)) {
    rok->podstawy = pola.pole130;
    return *rok;
  }
  return PlacaRokuZMiesiecy(klucz, pola);
}

PlacaRoku MiesiaceRoku::PlacaRokuZMiesiecy(const std::string& klucz, const PolaRoku& pola) {
  std::vector<PlacaZapisana> miesiace;
  PlacaRoku rok = PlacaMiesiecy(klucz, miesiace);
  const double sprzedListy = pola.sprzedListy
                                 ? *pola.sprzedListy
                                 : SprzedListyZPola130(miesiace, rok.podstawy, pola.pole130);
  rok.podstawy = BezResztyBinarnej(sprzedListy + rok.podstawy);
  // The field to the last bit where it holds the same to the grosz, as the
  // card records it.
  if (Grosze(rok.podstawy) == Grosze(pola.pole130))
    rok.podstawy = pola.pole130;
  return rok;
}

double MiesiaceRoku::SprzedListy(const std::string& klucz, const PolaRoku& pola) {
  if (pola.sprzedListy)
    return *pola.sprzedListy;
  std::vector<PlacaZapisana> miesiace;
  PlacaMiesiecy(klucz, miesiace);
  return SprzedListyZMiesiecy(miesiace, pola.pole130);
}

double SprzedListyZMiesiecy(const std::vector<PlacaZapisana>& miesiace, double pole130) {
  double podstawy = 0;
  for (const PlacaZapisana& placa : miesiace)
    podstawy = BezResztyBinarnej(podstawy + placa.podstawaSkladek);
  return SprzedListyZPola130(miesiace, podstawy, pole130);
}

PlacaRoku MiesiaceRoku::PlacaMiesiecy(const std::string& klucz,
                                      std::vector<PlacaZapisana>& miesiace) {
  PlacaRoku rok;
  for (int m = 1; m < miesiacOkresu_; ++m) {
    miesiace.push_back(Miesiac(m).Osoby(klucz));
    const PlacaZapisana& placa = miesiace.back();
    rok.podstawy = BezResztyBinarnej(rok.podstawy + placa.podstawaSkladek);
    rok.ponadPodstawami =
        BezResztyBinarnej(rok.ponadPodstawami + placa.opodatkowana - placa.podstawaSkladek);
  }
  return rok;
}

std::optional<double> MiesiaceRoku::PlacaRokuPrzedMiesiacem(const std::string& klucz) {
  double podstawy = 0;
  for (int m = miesiacOkresu_ - 1; m >= 1; --m) {
    const ZapisanyMiesiac& miesiac = Miesiac(m);
    if (!miesiac.MaKarty())
      return std::nullopt;
    const PlacaZapisana placa = miesiac.Osoby(klucz);
    podstawy = BezResztyBinarnej(podstawy + placa.podstawaSkladek);
    if (placa.placaRokuKarty)
      return BezResztyBinarnej(podstawy + *placa.placaRokuKarty);
  }
  return podstawy;
}

bool MiesiaceRoku::KartaWRoku(const std::string& klucz) {
  for (int m = std::min(miesiacOkresu_, 12); m >= 1; --m)
    if (Miesiac(m).Osoby(klucz).karta)
      return true;
  return false;
}

}  // namespace trelvin
