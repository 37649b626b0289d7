// The merge of a person's records: the groups found in one reading of the
// working file, their sums, and the set file replaced by the joined records.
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
#include "platform/files.h"
#include "platform/number_text.h"
#include "records/plik_rekordow.h"
#include "records/rekord_rcp.h"

namespace trelvin {
namespace {

// The steps of the merge, as its failure message names them.
constexpr int kKrokCzytania = 1;
constexpr int kKrokGrupy = 2;
constexpr int kKrokZapisu = 3;
constexpr int kKrokUsuniecia = 4;

// The amounts a joined record sums.
std::vector<platform::Variant RekordRCP::*> SumowanePola() {
  return {
      &RekordRCP::PodstawaZUS,      &RekordRCP::PodstawaChorobowa, &RekordRCP::PodstawaZdrowotna,
      &RekordRCP::SkladkaZdrowotna, &RekordRCP::ZasilekZUS,        &RekordRCP::IloscOsZR,
      &RekordRCP::Rodzinny,         &RekordRCP::ZWychowawczy,      &RekordRCP::IloscOsZP,
      &RekordRCP::Pielegnacyjny,    &RekordRCP::PodstawaFGSP,      &RekordRCP::PodstawaFP};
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
  RekordRCP rekord;          // the person's first record, then the joined one
  std::vector<double> sumy;  // in the order of SumowanePola
  SumaEtatow etat;
};

}  // namespace

void PolaczRekordyOsob(const std::string& sciezkaRobocza, const std::string& sciezkaZbioru,
                       const MiesiacFunduszuPracy& fundusz,
                       const std::function<void(int)>& poGrupie, int& krok, std::string& nazwisko) {
  krok = kKrokCzytania;
  const std::vector<RekordRCP> rekordy = CzytajZbiorRCP(sciezkaRobocza);
  const auto pola = SumowanePola();

  krok = kKrokGrupy;
  std::vector<GrupaOsoby> grupy;
  std::map<TozsamoscRCP, std::size_t> numeryGrup;
  for (std::size_t pozycja = 0; pozycja < rekordy.size(); ++pozycja) {
    const RekordRCP& rekord = rekordy[pozycja];
    nazwisko = rekord.Nazwisko;
    const std::optional<UlamekEtatu> etat = EtatDeklarowany(rekord.Etat);
    if (!etat)
      throw EtatNieczytelny{pozycja, rekord.Nazwisko, rekord.Imie, rekord.Etat};
    const auto [miejsce, nowa] = numeryGrup.emplace(TozsamoscOsobyRCP(rekord), grupy.size());
    if (nowa)
      grupy.push_back({rekord, std::vector<double>(pola.size(), 0.0), {}});
    GrupaOsoby& grupa = grupy[miejsce->second];
    for (std::size_t i = 0; i < pola.size(); ++i)
      grupa.sumy[i] += KwotaRCP(rekord.*pola[i]);
    grupa.etat.Dodaj(*etat);
  }

  krok = kKrokZapisu;
  ZastapPlik(sciezkaZbioru, SciezkaObok(sciezkaZbioru, "Ctym.dta"),
             [&](platform::RecordWriter& plik) {
               int numer = 0;
               for (GrupaOsoby& grupa : grupy) {
                 RekordRCP& rekord = grupa.rekord;
                 nazwisko = rekord.Nazwisko;
                 const TozsamoscRCP tozsamosc = TozsamoscOsobyRCP(rekord);
                 NazwiskoWybranejOsoby = rekord.Nazwisko;
                 ImieWybranejOsoby = rekord.Imie;
                 IdWybranejOsoby = std::get<2>(tozsamosc);
                 KodUbezpieczeniaWybranejOsoby = rekord.KodUbezpieczenia;
                 rekord.Lp = platform::Str(++numer);
                 rekord.Etat = grupa.etat.Tekst();
                 for (std::size_t i = 0; i < pola.size(); ++i)
                   rekord.*pola[i] = BezResztyBinarnej(grupa.sumy[i]);
                 ZostawFunduszeNalezne(rekord, fundusz.Naleznosc(std::get<2>(tozsamosc)));
                 ZapiszRekordRCP(plik, rekord);
                 poGrupie(numer);
               }
               return true;
             });

  krok = kKrokUsuniecia;
  platform::Kill(sciezkaRobocza);
}

}  // namespace trelvin
