// The names of the rewrites' temporary copies, and the clearing at the start of
// the copies that stayed behind when a rewrite was cut off.
#include "shell/stare_kopie.h"

#include <algorithm>
#include <cctype>

#include "platform/temporary_files.h"
#include "records/rekord_kadr.h"
#include "records/rekord_osoby.h"
#include "records/rekord_pit11.h"
#include "records/rekord_placy.h"

namespace trelvin {
namespace {

// The fixed names; the files that hold their names only in their own module are
// named here as they are spelled there.
constexpr std::string_view kNazwyStale[] = {
    kTymczasowyOsob,
    kTymczasowyUsuwaniaOsoby,
    kTymczasowyKadr,
    kTymczasowyPit11,
    kTymczasowyPlac,
    kTymczasowyDopisaniaPlacy,
    kTymczasowyZestawuPlac,
    kTymczasowyKalibracjiPlac,
    "tymcz.dat",
    "tymcz",
    "Ctym.dta",
    "DeTym.det",
    "tabela.tmp",
    "daneK.tmp",
    "dokument.tmp",
    "tymcz.kar",
    "tymcz.ror",
    "tymcz.txt",
    "tymcz.sum",
    "tymczD.dta",
    "tymczG.dta",
    "tymczP4.dta",
    "tym.dta",
};

// A name made of a beginning, the list's short name or the year (letters and
// digits), and an ending: "CP<lista><rok>.tym" and "CPT<lista><rok>.dta" of
// working time, "NumDT<rok>.dat" of the business trips' counter.
bool NazwaZCzescia(std::string_view rdzen, std::string_view poczatek, std::string_view koniec) {
  if (rdzen.size() <= poczatek.size() + koniec.size() || !rdzen.starts_with(poczatek) ||
      !rdzen.ends_with(koniec))
    return false;
  const std::string_view srodek =
      rdzen.substr(poczatek.size(), rdzen.size() - poczatek.size() - koniec.size());
  return std::all_of(srodek.begin(), srodek.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

bool NazwaKopiiZmian(std::string_view rdzen) {
  return std::find(std::begin(kNazwyStale), std::end(kNazwyStale), rdzen) !=
             std::end(kNazwyStale) ||
         NazwaZCzescia(rdzen, "CP", ".tym") || NazwaZCzescia(rdzen, "CPT", ".dta") ||
         NazwaZCzescia(rdzen, "NumDT", ".dat");
}

void UsunStareKopieZmian(const std::string& folderDanych) {
  platform::RemoveOldTemporaryFiles(folderDanych, NazwaKopiiZmian);
}

}  // namespace trelvin
