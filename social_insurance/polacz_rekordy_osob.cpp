// The merge of a person's records: the groups found in one reading of the
// working file, their sums, and the set file replaced by the joined records.
#include "social_insurance/polacz_rekordy_osob.h"

#include <cmath>
#include <cstddef>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "absences/daty_nieobecnosci.h"
#include "common/global_state.h"
#include "common/zmiene.h"
#include "payroll/podstawa_funduszu_pracy.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"
#include "records/rekord_rcp.h"

namespace trelvin {
namespace {

// The steps of the merge, as its failure message names them.
constexpr int kKrokCzytania = 1;
constexpr int kKrokGrupy = 2;
constexpr int kKrokZapisu = 3;
constexpr int kKrokUsuniecia = 4;

// A fraction's part right-aligned in three characters; a wider one is error 6:
// cut, it would give the insurer another working time.
std::string CzescEtatu(double czesc) {
  constexpr std::size_t kSzerokosc = 3;
  const std::string tekst = platform::NumberText(czesc);
  if (platform::Len(tekst) > kSzerokosc)
    throw platform::RuntimeError(platform::err::kOverflow, "Overflow");
  return platform::Right(platform::Space(kSzerokosc) + tekst, kSzerokosc);
}

// The amounts a joined record sums.
std::vector<platform::Variant RekordRCP::*> SumowanePola() {
  return {
      &RekordRCP::PodstawaZUS,      &RekordRCP::PodstawaChorobowa, &RekordRCP::PodstawaZdrowotna,
      &RekordRCP::SkladkaZdrowotna, &RekordRCP::ZasilekZUS,        &RekordRCP::IloscOsZR,
      &RekordRCP::Rodzinny,         &RekordRCP::ZWychowawczy,      &RekordRCP::IloscOsZP,
      &RekordRCP::Pielegnacyjny,    &RekordRCP::PodstawaFGSP,      &RekordRCP::PodstawaFP};
}

// The Labour Fund base of the person's whole month: the joined base, none when
// it stays below the minimum pay reduced for the days of sick leave and
// benefits (the person's switch "2" pays on any base).
double PodstawaFPMiesiaca(const RekordRCP& r) {
  double dniChoroby = 0;
  for (const platform::Variant* dni : {&r.Liczbadni1, &r.Liczbadni2, &r.Liczbadni3, &r.Liczbadni4})
    dniChoroby += KwotaRCP(*dni);
  const double minimalna =
      MinimalnaPlacaMiesiaca(MinBrutto, dniChoroby, DniMiesiacaListy(DataListy));
  return PodstawaFunduszuPracy(r.WskaznikFP, KwotaRCP(r.PodstawaFP), minimalna);
}

// The sum of a person's working-time fractions ("  1  2": numerator and
// denominator each in three characters).
struct SumaEtatow {
  double licznik = 0;
  double mianownik = 0;

  // Equal denominators add their numerators (two halves are 2/2); different
  // whole ones add over their least common multiple (1/2 and 1/3 are 5/6);
  // otherwise the numerators add and the latest denominator holds.
  void Dodaj(const std::string& etat) {
    const double dodawanyLicznik = platform::Val(platform::Left(etat, 3));
    const double dodawanyMianownik = platform::Val(platform::Right(etat, 3));
    const bool wspolnyMozliwy = mianownik > 0 && dodawanyMianownik > 0 &&
                                mianownik == std::floor(mianownik) &&
                                dodawanyMianownik == std::floor(dodawanyMianownik);
    if (wspolnyMozliwy && mianownik != dodawanyMianownik) {
      const auto a = static_cast<long long>(mianownik);
      const auto b = static_cast<long long>(dodawanyMianownik);
      const long long wspolny = std::lcm(a, b);
      licznik = licznik * static_cast<double>(wspolny / a) +
                dodawanyLicznik * static_cast<double>(wspolny / b);
      mianownik = static_cast<double>(wspolny);
    } else {
      licznik += dodawanyLicznik;
      mianownik = dodawanyMianownik;
    }
  }

  std::string Tekst() const { return CzescEtatu(licznik) + CzescEtatu(mianownik); }
};

struct GrupaOsoby {
  RekordRCP rekord;          // the person's first record, then the joined one
  std::vector<double> sumy;  // in the order of SumowanePola
  SumaEtatow etat;
};

}  // namespace

void PolaczRekordyOsob(const std::string& sciezkaRobocza, const std::string& sciezkaZbioru,
                       const std::function<void(int)>& poGrupie, int& krok, std::string& nazwisko) {
  krok = kKrokCzytania;
  const std::vector<RekordRCP> rekordy = CzytajZbiorRCP(sciezkaRobocza);
  const auto pola = SumowanePola();

  krok = kKrokGrupy;
  std::vector<GrupaOsoby> grupy;
  std::map<TozsamoscRCP, std::size_t> numeryGrup;
  for (const RekordRCP& rekord : rekordy) {
    nazwisko = rekord.Nazwisko;
    const auto [miejsce, nowa] = numeryGrup.emplace(TozsamoscOsobyRCP(rekord), grupy.size());
    if (nowa)
      grupy.push_back({rekord, std::vector<double>(pola.size(), 0.0), {}});
    GrupaOsoby& grupa = grupy[miejsce->second];
    for (std::size_t i = 0; i < pola.size(); ++i)
      grupa.sumy[i] += KwotaRCP(rekord.*pola[i]);
    grupa.etat.Dodaj(rekord.Etat);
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
                 rekord.PodstawaFP = PodstawaFPMiesiaca(rekord);
                 ZapiszRekordRCP(plik, rekord);
                 poGrupie(numer);
               }
               return true;
             });

  krok = kKrokUsuniecia;
  platform::Kill(sciezkaRobocza);
}

}  // namespace trelvin
