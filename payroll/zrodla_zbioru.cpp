// The fingerprints of the files a contribution set is built from, kept beside
// the set, and the files changed since, as the set window and the settlement
// file's writer name them.
#include "payroll/zrodla_zbioru.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/odcisk_pliku.h"
#include "common/sciezki.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {
namespace {

// The kinds in the order the fingerprints of a list are kept.
constexpr std::array<RodzajZrodlaZbioru, 4> kRodzaje = {
    RodzajZrodlaZbioru::kKarty, RodzajZrodlaZbioru::kGodziny, RodzajZrodlaZbioru::kDodatki,
    RodzajZrodlaZbioru::kTrzynastki};

// The kind's place in kRodzaje, as the fingerprints file keeps it.
int MiejsceRodzaju(RodzajZrodlaZbioru rodzaj) {
  return static_cast<int>(std::find(kRodzaje.begin(), kRodzaje.end(), rodzaj) - kRodzaje.begin());
}

std::string SciezkaZrodla(RodzajZrodlaZbioru rodzaj, const std::string& skrot,
                          const std::string& okres) {
  switch (rodzaj) {
    case RodzajZrodlaZbioru::kGodziny:
      return SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, skrot, okres);
    case RodzajZrodlaZbioru::kDodatki:
      return SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, skrot, okres);
    case RodzajZrodlaZbioru::kTrzynastki:
      return SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, skrot, okres);
    case RodzajZrodlaZbioru::kKarty:
      break;
  }
  return SciezkaPlikuKart(skrot, okres);
}

// The file as the messages name it: what it is, of which list.
std::string NazwaZrodla(const ZrodloZbioru& zrodlo) {
  switch (zrodlo.rodzaj) {
    case RodzajZrodlaZbioru::kGodziny:
      return "lista godzin " + zrodlo.skrot;
    case RodzajZrodlaZbioru::kDodatki:
      return "lista dodatków " + zrodlo.skrot;
    case RodzajZrodlaZbioru::kTrzynastki:
      return "lista trzynastki " + zrodlo.skrot;
    case RodzajZrodlaZbioru::kKarty:
      break;
  }
  return "kartoteka listy płac " + zrodlo.skrot;
}

// What befell the file since the build: made, removed or changed.
std::string CoSieStalo(const ZrodloZbioru& zrodlo) {
  if (zrodlo.odcisk == "-")
    return "dodana po wykonaniu zbioru";
  if (!platform::FileExists(zrodlo.sciezka))
    return "usunięta po wykonaniu zbioru";
  return "zmieniona po wykonaniu zbioru";
}

// Whether the file holds what it held at the build; one that cannot be read
// now cannot be shown to, and is named.
bool TakiJakPrzyBudowie(const ZrodloZbioru& zrodlo) {
  try {
    return OdciskPliku(zrodlo.sciezka) == zrodlo.odcisk;
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

// The fingerprints kept beside the set: a line per file, the list's short
// name, the file's kind (its place in kRodzaje) and its fingerprint. None for
// a set without them, or with ones that cannot be read.
std::vector<ZrodloZbioru> CzytajOdciskiZbioru(const std::string& okres) {
  std::vector<ZrodloZbioru> zrodla;
  try {
    std::optional<platform::RecordReader> odciski = OtworzJesliJest(SciezkaOdciskowRcp(okres));
    while (odciski && !odciski->Eof()) {
      const std::string skrot = odciski->Text();
      int miejsce = 0;
      odciski->Input(miejsce);
      if (miejsce < 0 || miejsce >= static_cast<int>(kRodzaje.size()))
        return {};
      const RodzajZrodlaZbioru rodzaj = kRodzaje[static_cast<std::size_t>(miejsce)];
      zrodla.push_back({skrot, rodzaj, SciezkaZrodla(rodzaj, skrot, okres), odciski->Text()});
    }
  } catch (const platform::RuntimeError&) {
    return {};
  }
  return zrodla;
}

}  // namespace

std::vector<ZrodloZbioru> OdciskiZrodelZbioru(const std::vector<std::string>& skroty,
                                              const std::string& okres) {
  std::vector<ZrodloZbioru> zrodla;
  for (const std::string& skrot : skroty)
    for (RodzajZrodlaZbioru rodzaj : kRodzaje) {
      const std::string sciezka = SciezkaZrodla(rodzaj, skrot, okres);
      zrodla.push_back({skrot, rodzaj, sciezka, OdciskPliku(sciezka)});
    }
  return zrodla;
}

void ZapiszOdciskiZbioru(const std::vector<ZrodloZbioru>& zrodla, const std::string& okres) {
  ZapiszCalyPlik(SciezkaOdciskowRcp(okres), "rcp.odt", [&](platform::RecordWriter& plik) {
    for (const ZrodloZbioru& zrodlo : zrodla)
      plik.Write(zrodlo.skrot, MiejsceRodzaju(zrodlo.rodzaj), zrodlo.odcisk);
  });
}

std::vector<ZrodloZbioru> ZrodlaZmienionePoBudowie(const std::string& okres) {
  std::vector<ZrodloZbioru> zmienione;
  for (ZrodloZbioru& zrodlo : CzytajOdciskiZbioru(okres))
    if (!TakiJakPrzyBudowie(zrodlo))
      zmienione.push_back(std::move(zrodlo));
  return zmienione;
}

std::string KomunikatZbioruSprzedZmian(const std::vector<ZrodloZbioru>& zmienione,
                                       const std::string& dataListy) {
  std::string tekst = "Zbiór RCP za miesiąc " + platform::Mid(dataListy, 4, 7) +
                      " zbudowano przed zmianą " +
                      (zmienione.size() == 1 ? "pliku, z którego go wykonano:\n"
                                             : "plików, z których go wykonano:\n");
  for (const ZrodloZbioru& zrodlo : zmienione)
    tekst += NazwaZrodla(zrodlo) + " – " + CoSieStalo(zrodlo) + ": " +
             SciezkaNaDysku(zrodlo.sciezka) + "\n";
  return tekst +
         "Zbiór tego nie obejmuje i należy go wykonać ponownie przyciskiem „Połącz i sortuj "
         "zbiór do Płatnika ZUS (RCP)”.";
}

std::string PytanieZbioruSprzedZmian(const std::vector<ZrodloZbioru>& zmienione,
                                     const std::string& dataListy) {
  return KomunikatZbioruSprzedZmian(zmienione, dataListy) +
         "\nCzy mimo to utworzyć plik do Płatnika z tego zbioru?";
}

}  // namespace trelvin
