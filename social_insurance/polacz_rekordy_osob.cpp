// The merge of a person's records: the groups found in one reading of the
// working file, their sums, and the set file replaced by the joined records.
#include "social_insurance/polacz_rekordy_osob.h"

#include <cstddef>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "absences/daty_nieobecnosci.h"
#include "common/global_state.h"
#include "common/ulamek_etatu.h"
#include "common/zmiene.h"
#include "payroll/podstawa_funduszu_pracy.h"
#include "platform/error.h"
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

// The Labour Fund base of the person's whole month: the joined base, none when
// it stays below the minimum pay reduced for the days of sick leave and
// benefits (the person's switch "2" pays on any base).
double PodstawaFPMiesiaca(const RekordRCP& r, const std::string& dataListy) {
  double dniChoroby = 0;
  for (const platform::Variant* dni : {&r.Liczbadni1, &r.Liczbadni2, &r.Liczbadni3, &r.Liczbadni4})
    dniChoroby += KwotaRCP(*dni);
  const double minimalna =
      MinimalnaPlacaMiesiaca(MinBrutto, dniChoroby, DniMiesiacaListy(dataListy));
  return PodstawaFunduszuPracy(r.WskaznikFP, KwotaRCP(r.PodstawaFP), minimalna);
}

// The sum of a person's working-time fractions ("  1  2": numerator and
// denominator each in three characters). Equal denominators add their
// numerators (two halves are 2/2), different ones add over their least common
// multiple (1/2 and 1/3 are 5/6). A fraction the rule refuses, in a record or
// as the sum, stops the merge with error 5: the set would give the insurer a
// working time nobody typed.
struct SumaEtatow {
  long long licznik = 0;
  long long mianownik = 0;

  void Dodaj(const std::string& etat) {
    const std::optional<UlamekEtatu> dodawany = EtatZapisany(etat);
    if (!dodawany)
      OdrzucEtat();
    if (mianownik == 0) {
      licznik = dodawany->licznik;
      mianownik = dodawany->mianownik;
    } else {
      const long long wspolny = std::lcm(mianownik, static_cast<long long>(dodawany->mianownik));
      licznik =
          licznik * (wspolny / mianownik) + dodawany->licznik * (wspolny / dodawany->mianownik);
      mianownik = wspolny;
    }
    // Both stay within three digits, so the next common multiple is small.
    if (!EtatDozwolony(static_cast<double>(licznik), static_cast<double>(mianownik)))
      OdrzucEtat();
  }

  std::string Tekst() const {
    return TekstEtatu({static_cast<int>(licznik), static_cast<int>(mianownik)});
  }

  [[noreturn]] static void OdrzucEtat() {
    throw platform::RuntimeError(platform::err::kInvalidCall, "Invalid procedure call or argument");
  }
};

struct GrupaOsoby {
  RekordRCP rekord;          // the person's first record, then the joined one
  std::vector<double> sumy;  // in the order of SumowanePola
  SumaEtatow etat;
};

}  // namespace

void PolaczRekordyOsob(const std::string& sciezkaRobocza, const std::string& sciezkaZbioru,
                       const std::string& dataListy, const std::function<void(int)>& poGrupie,
                       int& krok, std::string& nazwisko) {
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
                 rekord.PodstawaFP = PodstawaFPMiesiaca(rekord, dataListy);
                 ZapiszRekordRCP(plik, rekord);
                 poGrupie(numer);
               }
               return true;
             });

  krok = kKrokUsuniecia;
  platform::Kill(sciezkaRobocza);
}

}  // namespace trelvin
