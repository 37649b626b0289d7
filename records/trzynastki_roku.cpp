// The year's 13th-salary file seen month by month: which months its lines
// were computed in, and the removal of the lines of one month.
#include "records/trzynastki_roku.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "records/plik_rekordow.h"

namespace trelvin {
namespace {

// The month "mm-rrrr" of the list date a computed line holds in item 32.
std::string MiesiacLinii(const RekordListyDodatkowej& linia) {
  const std::string data = linia.Pole32.Text();
  return platform::Mid(data, 4, 2) + "-" + platform::Right(data, 4);
}

}  // namespace

bool TrzynastkaInnegoMiesiaca(const RekordListyDodatkowej& linia, const std::string& okres) {
  return linia.Pole32.Kind() == platform::VariantKind::kText &&
         !platform::Trim(linia.Pole32.Text()).empty() && !TrzynastkaWOkresie(linia, okres);
}

std::vector<std::string> MiesiaceInnychTrzynastek(const std::string& sciezka,
                                                  const std::string& okres) {
  std::vector<std::string> miesiace;
  for (const RekordListyDodatkowej& linia : CzytajListeDodatkowaJesliJest(sciezka)) {
    const std::string miesiac = MiesiacLinii(linia);
    if (TrzynastkaInnegoMiesiaca(linia, okres) &&
        std::find(miesiace.begin(), miesiace.end(), miesiac) == miesiace.end())
      miesiace.push_back(miesiac);
  }
  return miesiace;
}

void UsunTrzynastkiOkresu(const std::string& sciezka, const std::string& okres) {
  platform::RecordReader plik(sciezka);
  std::vector<Poprawka> usuniete;
  bool zostajeLinia = false;
  while (!plik.Eof()) {
    const std::size_t poczatek = plik.Position();
    const RekordListyDodatkowej linia = CzytajRekordListyDodatkowej(plik);
    if (TrzynastkaInnegoMiesiaca(linia, okres))
      zostajeLinia = true;
    else
      usuniete.push_back({poczatek, plik.Position(), ""});
  }
  if (!zostajeLinia) {
    plik.Close();
    platform::Kill(sciezka);
    return;
  }
  ZapiszZPoprawkami(sciezka,
                    SciezkaObok(sciezka, NazwaTymczasowaListy(RodzajListyDodatkowej::kTrzynastki)),
                    plik, usuniete);
}

}  // namespace trelvin
