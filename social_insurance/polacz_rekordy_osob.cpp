// The merge of a person's records: the groups found in one pass over the built
// records as the set file holds them, their sums, and the set file replaced by
// the joined records.
#include "social_insurance/polacz_rekordy_osob.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/ulamek_etatu.h"
#include "common/zmiene.h"
#include "payroll/podstawa_funduszu_pracy.h"
#include "platform/codepage.h"
#include "platform/number_text.h"
#include "platform/record_file.h"
#include "platform/variant.h"
#include "records/plik_rekordow.h"
#include "records/rekord_rcp.h"

namespace trelvin {
namespace {

// The steps of the merge, as its failure message names them.
constexpr int kKrokGrupy = 2;
constexpr int kKrokZapisu = 3;

// The amounts a joined record sums.
std::vector<platform::Variant RekordRCP::*> SumowanePola() {
  return {
      &RekordRCP::PodstawaZUS,      &RekordRCP::PodstawaChorobowa, &RekordRCP::PodstawaZdrowotna,
      &RekordRCP::SkladkaZdrowotna, &RekordRCP::ZasilekZUS,        &RekordRCP::IloscOsZR,
      &RekordRCP::Rodzinny,         &RekordRCP::ZWychowawczy,      &RekordRCP::IloscOsZP,
      &RekordRCP::Pielegnacyjny,    &RekordRCP::PodstawaFGSP,      &RekordRCP::PodstawaFP};
}

// A text as the set file gives it back: a double quote written as two
// apostrophes, a character its code page lacks as "?". A text of ASCII
// without a double quote, as nearly every one is, the file holds unchanged.
std::string TekstWZbiorze(const std::string& tekst) {
  const bool bezZmian = std::all_of(tekst.begin(), tekst.end(), [](char znak) {
    return static_cast<unsigned char>(znak) < 0x80 && znak != '"';
  });
  if (bezZmian)
    return tekst;
  constexpr platform::CodePage kStrona = platform::CodePage::kWindows1250;
  return platform::ToUtf8(platform::FromUtf8(platform::WithoutDoubleQuotes(tekst), kStrona),
                          kStrona);
}

// The texts by which the merge joins and names a record, as the set file
// holds them; the others it only writes, and the file holds them the same.
void TekstyWZbiorze(RekordRCP& rekord) {
  for (std::string* tekst :
       {&rekord.Nazwisko, &rekord.Imie, &rekord.Pesel, &rekord.KodUbezpieczenia, &rekord.Etat,
        &rekord.Paszport, &rekord.Obywatelstwo})
    *tekst = TekstWZbiorze(*tekst);
}

// A number in the 15 significant digits the set file holds (BezResztyBinarnej);
// a whole number below 10^15, as most amounts and every count are, is its own.
double WCyfrachZbioru(double liczba) {
  if (std::fabs(liczba) < 1e15 && liczba == std::trunc(liczba))
    return liczba;
  return BezResztyBinarnej(liczba);
}

// An amount as the set file gives it back: a number in its digits, a text
// (an older correction's "1234,56") as the amount it begins with.
double KwotaWZbiorze(const platform::Variant& pole) {
  if (pole.Kind() == platform::VariantKind::kText)
    return KwotaRCP(platform::Variant(TekstWZbiorze(pole.Text())));
  return WCyfrachZbioru(pole.Number());
}

// A record's working-time fraction as the set declares it: the one the wage
// calculation paid by (OdczytajEtat), full time where it paid the whole base:
// an empty or zero fraction, a zero numerator (index 0, the base unscaled) and
// a zero denominator, whose pay record's index the set does not hold (earlier
// versions left that index empty, which pays the whole base). Nothing for a
// fraction the reading does not take.
std::optional<UlamekEtatu> EtatDeklarowany(const std::string& etat) {
  const std::optional<OdczytEtatu> odczyt = OdczytajEtat(etat);
  if (!odczyt)
    return std::nullopt;
  if (odczyt->rodzaj == OdczytEtatu::Rodzaj::kUlamek && odczyt->ulamek.licznik > 0)
    return odczyt->ulamek;
  return UlamekEtatu{1, 1};
}

// The sum of a person's working-time fractions ("  1  2": numerator and
// denominator each in three characters). Equal denominators add their
// numerators (two halves are 2/2), different ones add over their least common
// multiple (1/2 and 1/3 are 5/6). One payer declares a person at most full
// time, so a sum above it is 1/1; a sum whose denominator is wider than three
// characters even in lowest terms is the nearest number of 999ths.
class SumaEtatow {
 public:
  void Dodaj(const UlamekEtatu& etat) {
    if (!suma_) {
      suma_ = etat;
      return;
    }
    const long long wspolny = std::lcm<long long>(suma_->mianownik, etat.mianownik);
    suma_ = DoZapisu(
        suma_->licznik * (wspolny / suma_->mianownik) + etat.licznik * (wspolny / etat.mianownik),
        wspolny);
  }

  std::string Tekst() const { return TekstEtatu(suma_.value_or(UlamekEtatu{})); }

 private:
  // Both parts of the running sum stay within three digits, so the next common
  // multiple is small.
  static UlamekEtatu DoZapisu(long long licznik, long long mianownik) {
    if (licznik > mianownik)
      return UlamekEtatu{1, 1};
    if (mianownik > kNajwiekszaCzescEtatu) {
      const long long dzielnik = std::gcd(licznik, mianownik);
      licznik /= dzielnik;
      mianownik /= dzielnik;
    }
    if (mianownik > kNajwiekszaCzescEtatu) {
      licznik = std::max(1LL, std::llround(static_cast<double>(licznik) * kNajwiekszaCzescEtatu /
                                           static_cast<double>(mianownik)));
      mianownik = kNajwiekszaCzescEtatu;
    }
    return UlamekEtatu{static_cast<int>(licznik), static_cast<int>(mianownik)};
  }

  std::optional<UlamekEtatu> suma_;
};

// The funds are decided once on the person's whole month `naleznosc`, over
// all his titles, as every printout decides them: a base the month does not
// bear is none.
void ZostawFunduszeNalezne(RekordRCP& rekord, const NaleznoscFunduszy& naleznosc) {
  if (!naleznosc.fp)
    rekord.PodstawaFP = 0.0;
  if (!naleznosc.fgsp)
    rekord.PodstawaFGSP = 0.0;
}

struct GrupaOsoby {
  std::size_t pierwszy;      // the place of the person's first record, made the joined one
  std::vector<double> sumy;  // in the order of SumowanePola
  SumaEtatow etat;
};

}  // namespace

void PolaczRekordyOsob(std::vector<RekordRCP> rekordy, const std::string& sciezkaZbioru,
                       const MiesiacFunduszuPracy& fundusz,
                       const std::function<void(int)>& poGrupie, int& krok, std::string& nazwisko) {
  const auto pola = SumowanePola();

  krok = kKrokGrupy;
  std::vector<GrupaOsoby> grupy;
  grupy.reserve(rekordy.size());
  std::map<TozsamoscRCP, std::size_t> numeryGrup;
  for (std::size_t pozycja = 0; pozycja < rekordy.size(); ++pozycja) {
    RekordRCP& rekord = rekordy[pozycja];
    TekstyWZbiorze(rekord);
    nazwisko = rekord.Nazwisko;
    const std::optional<UlamekEtatu> etat = EtatDeklarowany(rekord.Etat);
    if (!etat)
      throw EtatNieczytelny{pozycja, rekord.Nazwisko, rekord.Imie, rekord.Etat};
    const auto [miejsce, nowa] = numeryGrup.emplace(TozsamoscOsobyRCP(rekord), grupy.size());
    if (nowa)
      grupy.push_back({pozycja, std::vector<double>(pola.size(), 0.0), {}});
    GrupaOsoby& grupa = grupy[miejsce->second];
    for (std::size_t i = 0; i < pola.size(); ++i)
      grupa.sumy[i] += KwotaWZbiorze(rekord.*pola[i]);
    grupa.etat.Dodaj(*etat);
  }

  krok = kKrokZapisu;
  ZastapPlik(sciezkaZbioru, SciezkaObok(sciezkaZbioru, "Ctym.dta"),
             [&](platform::RecordWriter& plik) {
               int numer = 0;
               for (GrupaOsoby& grupa : grupy) {
                 RekordRCP& rekord = rekordy[grupa.pierwszy];
                 nazwisko = rekord.Nazwisko;
                 const TozsamoscRCP tozsamosc = TozsamoscOsobyRCP(rekord);
                 NazwiskoWybranejOsoby = rekord.Nazwisko;
                 ImieWybranejOsoby = rekord.Imie;
                 IdWybranejOsoby = std::get<2>(tozsamosc);
                 KodUbezpieczeniaWybranejOsoby = rekord.KodUbezpieczenia;
                 rekord.Lp = platform::Str(++numer);
                 rekord.Etat = grupa.etat.Tekst();
                 // Every amount to the grosz: a base that took the rest of
                 // the room under the ceiling carries the remainder of a
                 // binary subtraction, which no file or cell shows.
                 for (std::size_t i = 0; i < pola.size(); ++i)
                   rekord.*pola[i] = Grosze(grupa.sumy[i]);
                 ZostawFunduszeNalezne(rekord, fundusz.Naleznosc(std::get<2>(tozsamosc)));
                 ZapiszRekordRCP(plik, rekord);
                 poGrupie(numer);
               }
               return true;
             });
}

}  // namespace trelvin
