// The numbering file of a trip year: its lines read and written side by side,
// the month's bound and the taking of a new number.
#include "records/licznik_delegacji.h"

#include "common/sciezki.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "records/plik_rekordow.h"

namespace trelvin {
namespace {

constexpr int kMiesiace = 12;

// Both the founding of the file and the taking of a number write through this one temporary path.
std::string SciezkaTymczasowaLicznika(const OkresDelegacji& okres) {
  return SciezkaRoboczaLicznikaDelegacji(okres.rok);
}

// A month continues the previous month's numbers only when its mode says so.
bool NumeracjaMiesieczna(const LicznikDelegacji& l) {
  // An empty mode counts as "m". The comparison is exact, so a capital "M" would continue the
  // previous month.
  return l.TrybNumeracji == "m" || l.TrybNumeracji.empty();
}

// The twelve lines of the file; a file cut short is error 62.
std::vector<LicznikDelegacji> CzytajDwanascieLinii(const std::string& sciezka) {
  platform::RecordReader plik(sciezka);
  std::vector<LicznikDelegacji> linie;
  // Reads without asking for the end of the file, so a short file raises the error instead of
  // giving fewer lines.
  for (int i = 0; i < kMiesiace; ++i)
    linie.push_back(CzytajLicznikDelegacji(plik));
  return linie;
}

}  // namespace

LicznikDelegacji CzytajLicznikDelegacji(platform::RecordReader& plik) {
  LicznikDelegacji l;
  // The numbers are read as doubles so that CLng makes the range check and raises error 6.
  double pierwszy = 0;
  double ostatni = 0;
  plik.Input(l.Miesiac, pierwszy, ostatni, l.TrybNumeracji);
  l.PierwszyNumer = platform::CLng(pierwszy);
  l.OstatniNumer = platform::CLng(ostatni);
  return l;
}

void ZapiszLicznikDelegacji(platform::RecordWriter& plik, const LicznikDelegacji& l) {
  plik.Write(l.Miesiac, l.PierwszyNumer, l.OstatniNumer, l.TrybNumeracji);
}

std::string SciezkaLicznikaDelegacji(const OkresDelegacji& okres) {
  return SciezkaLicznikaDelegacji(okres.rok);
}

std::vector<LicznikDelegacji> PoczatkoweLicznikiDelegacji() {
  std::vector<LicznikDelegacji> linie;
  for (int miesiac = 1; miesiac <= kMiesiace; ++miesiac)
    linie.push_back({miesiac, 0, 0, "m"});
  return linie;
}

void ZalozLicznikDelegacji(const OkresDelegacji& okres) {
  if (!platform::FolderExists(FolderDelegacji()))
    platform::MkDir(FolderDelegacji());
  const std::string sciezka = SciezkaLicznikaDelegacji(okres);
  // An existing file is left alone, so a repeated call cannot reset numbers already taken.
  if (!platform::FileExists(sciezka))
    ZapiszPlikRekordow(sciezka, SciezkaTymczasowaLicznika(okres), ZapiszLicznikDelegacji,
                       PoczatkoweLicznikiDelegacji());
}

long OstatniNumerMiesiaca(const OkresDelegacji& okres) {
  const std::string sciezka = SciezkaLicznikaDelegacji(okres);
  if (!platform::FileExists(sciezka))
    return 0;
  platform::RecordReader plik(sciezka);
  // Stays 0 until a line has been passed, so a continuing first line without a trip answers 0.
  long poprzedniOstatni = 0;
  while (!plik.Eof()) {
    const LicznikDelegacji l = CzytajLicznikDelegacji(plik);
    if (l.Miesiac == okres.NumerMiesiaca()) {
      // With January ending at 5 and a continuing February still at 0, the answer for February is
      // 5, the number its first trip will follow.
      if (l.PierwszyNumer == 0 && !NumeracjaMiesieczna(l))
        return poprzedniOstatni;
      return l.OstatniNumer;
    }
    poprzedniOstatni = l.OstatniNumer;
  }
  return 0;
}

long WezNumerDelegacji(const OkresDelegacji& okres) {
  const std::string sciezka = SciezkaLicznikaDelegacji(okres);
  std::vector<LicznikDelegacji> linie = CzytajDwanascieLinii(sciezka);
  long numer = 0;
  long poprzedniOstatni = 0;
  for (LicznikDelegacji& l : linie) {
    if (l.Miesiac == okres.NumerMiesiaca()) {
      // The month's first trip sets its start. After a previous last number of 5, a continuing
      // month gets first 6 and last 5, and the increment below makes the last 6, so both name the
      // one trip. A month numbered from 1 goes from 0, 0 to 1, 1.
      if (l.PierwszyNumer == 0) {
        if (NumeracjaMiesieczna(l)) {
          l.PierwszyNumer = 1;
        } else {
          l.PierwszyNumer = poprzedniOstatni + 1;
          l.OstatniNumer = poprzedniOstatni;
        }
      }
      numer = ++l.OstatniNumer;
    }
    // Carried forward after the month's own update, so a line always sees the final last number of
    // the line before it.
    poprzedniOstatni = l.OstatniNumer;
    // Must follow the branch above, which still needs the mode as read. It touches all lines, not
    // only the month's.
    l.TrybNumeracji = "m";
  }
  // A taken number is at least 1 in a file founded here, so 0 means that no line matched. Throwing
  // before the rewrite leaves the file untouched.
  if (numer == 0)
    throw platform::RuntimeError(platform::err::kSubscriptOutOfRange,
                                 "no line of month " + okres.miesiac + " in " + sciezka);
  ZapiszPlikRekordow(sciezka, SciezkaTymczasowaLicznika(okres), ZapiszLicznikDelegacji, linie);
  // Handed out only after the rewrite has returned, so the caller never gets a number whose
  // writing threw.
  return numer;
}

}  // namespace trelvin
