// The fingerprints of the files a contribution set is built from, kept beside
// the set with its symbol, and what changed since, as the set window and the
// settlement file's writer name it.
#include "payroll/zrodla_zbioru.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/nazwa_pliku.h"
#include "common/odcisk_pliku.h"
#include "common/sciezki.h"
#include "pay_settings/zmiana_zestawu.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/zestaw_listy.h"

namespace trelvin {
namespace {

// The kinds in the order the fingerprints of a list are kept.
constexpr std::array<RodzajZrodlaZbioru, 4> kRodzaje = {
    RodzajZrodlaZbioru::kKarty, RodzajZrodlaZbioru::kGodziny, RodzajZrodlaZbioru::kDodatki,
    RodzajZrodlaZbioru::kTrzynastki};

// The places that mark the lines of the set's symbol, of whether it took the
// month's 13th salaries ("1" or "0") and of the set file's own fingerprint
// among the fingerprints.
constexpr int kMiejsceZestawu = -1;
constexpr int kMiejsceTrzynastek = -2;
constexpr int kMiejsceZbioru = -3;
// The place that marks a line of the year of a list's card the set took.
constexpr int kMiejsceRokuKarty = -4;

// The kind's place in kRodzaje, as the fingerprints file keeps it.
int MiejsceRodzaju(RodzajZrodlaZbioru rodzaj) {
  return static_cast<int>(std::find(kRodzaje.begin(), kRodzaje.end(), rodzaj) - kRodzaje.begin());
}

// The additional list a file of the kind is; nothing for the card file.
std::optional<RodzajListyDodatkowej> ListaDodatkowaZrodla(RodzajZrodlaZbioru rodzaj) {
  switch (rodzaj) {
    case RodzajZrodlaZbioru::kGodziny:
      return RodzajListyDodatkowej::kGodziny;
    case RodzajZrodlaZbioru::kDodatki:
      return RodzajListyDodatkowej::kDodatki;
    case RodzajZrodlaZbioru::kTrzynastki:
      return RodzajListyDodatkowej::kTrzynastki;
    case RodzajZrodlaZbioru::kKarty:
      break;
  }
  return std::nullopt;
}

std::string SciezkaZrodla(RodzajZrodlaZbioru rodzaj, const std::string& skrot,
                          const std::string& okres) {
  if (const std::optional<RodzajListyDodatkowej> lista = ListaDodatkowaZrodla(rodzaj))
    return SciezkaListyDodatkowej(*lista, skrot, okres);
  return SciezkaPlikuKart(skrot, okres);
}

// What the set of the month takes of the file now. A set built before its
// symbol was kept fingerprinted the whole 13th-salary file.
std::string OdciskZrodla(RodzajZrodlaZbioru rodzaj, const std::string& sciezka,
                         const std::string& okres, bool caly = false) {
  if (rodzaj == RodzajZrodlaZbioru::kTrzynastki && !caly)
    return OdciskTrzynastekMiesiaca(sciezka, okres);
  return OdciskPliku(sciezka);
}

// The file as the messages name it: what it is, of which list.
std::string NazwaZrodla(const ZrodloZbioru& zrodlo) {
  if (const std::optional<RodzajListyDodatkowej> lista = ListaDodatkowaZrodla(zrodlo.rodzaj))
    return NazwaListyZbioru(*lista, zrodlo.skrot);
  return "kartoteka listy płac " + zrodlo.skrot;
}

std::string CoSieStalo(ZmianaZrodla zmiana) {
  switch (zmiana) {
    case ZmianaZrodla::kDodany:
      return "dodana po wykonaniu zbioru";
    case ZmianaZrodla::kUsuniety:
      return "usunięta po wykonaniu zbioru";
    case ZmianaZrodla::kListaDolaczona:
      return "lista dołączona do zestawu po wykonaniu zbioru";
    case ZmianaZrodla::kListaOdlaczona:
      return "lista odłączona od zestawu po wykonaniu zbioru";
    case ZmianaZrodla::kZmieniony:
      break;
  }
  return "zmieniona po wykonaniu zbioru";
}

// What befell the file since the build, or nothing when the set takes of it
// what it took then; one that cannot be read now cannot be shown to be so, and
// is named as changed.
std::optional<ZmianaZrodla> ZmianaPliku(const ZrodloZbioru& zrodlo, const std::string& okres,
                                        bool caly) {
  std::string teraz;
  try {
    teraz = OdciskZrodla(zrodlo.rodzaj, zrodlo.sciezka, okres, caly);
  } catch (const platform::RuntimeError&) {
    return ZmianaZrodla::kZmieniony;
  }
  if (teraz == zrodlo.odcisk)
    return std::nullopt;
  if (zrodlo.odcisk == "-")
    return ZmianaZrodla::kDodany;
  if (teraz == "-")
    return ZmianaZrodla::kUsuniety;
  return ZmianaZrodla::kZmieniony;
}

// The fingerprints kept beside the set, with the symbol it was built for (none
// in a set built before it was kept), whether it took the 13th salaries and the
// fingerprint of the set file written (none before it was kept).
struct OdciskiZbioru {
  std::optional<std::string> zestaw;
  bool zTrzynastka = true;
  std::vector<ZrodloZbioru> zrodla;
  std::optional<std::string> zbior;
  std::map<std::string, std::string> lataKart;  // by the list's short name
};

// The fingerprints file: a line with the set's symbol, a line saying whether
// it took the 13th salaries (none in a file written before it was kept), then
// a line per file, the list's short name, the file's kind (its place in
// kRodzaje) and its fingerprint, and a line per list with the year of its card
// (none in a file written before they were kept). None for a set without
// them, or with ones that cannot be read.
OdciskiZbioru CzytajOdciskiZbioru(const std::string& okres) {
  OdciskiZbioru odciski;
  try {
    std::optional<platform::RecordReader> plik = OtworzJesliJest(SciezkaOdciskowRcp(okres));
    while (plik && !plik->Eof()) {
      const std::string skrot = plik->Text();
      int miejsce = 0;
      plik->Input(miejsce);
      const std::string odcisk = plik->Text();
      if (miejsce == kMiejsceZestawu) {
        odciski.zestaw = odcisk;
        continue;
      }
      if (miejsce == kMiejsceTrzynastek) {
        odciski.zTrzynastka = odcisk != "0";
        continue;
      }
      if (miejsce == kMiejsceZbioru) {
        odciski.zbior = odcisk;
        continue;
      }
      if (miejsce == kMiejsceRokuKarty) {
        odciski.lataKart[skrot] = odcisk;
        continue;
      }
      if (miejsce < 0 || miejsce >= static_cast<int>(kRodzaje.size()))
        return {};
      const RodzajZrodlaZbioru rodzaj = kRodzaje[static_cast<std::size_t>(miejsce)];
      odciski.zrodla.push_back({skrot, rodzaj, SciezkaZrodla(rodzaj, skrot, okres), odcisk});
    }
  } catch (const platform::RuntimeError&) {
    return {};
  }
  return odciski;
}

// The short names of the registry's lists in the set `zestaw` now; nothing
// when the registry cannot be read, which no set is built from either.
std::optional<std::vector<std::string>> SkrotyZestawuTeraz(const std::string& zestaw) {
  try {
    std::vector<RekordListy> listy = CzytajRejestrList();
    std::erase_if(listy, [&](const RekordListy& l) { return !NalezyDoZestawu(l, zestaw); });
    return SkrotyListZbioru(listy);
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
}

bool Zawiera(const std::vector<std::string>& skroty, const std::string& skrot) {
  return std::find(skroty.begin(), skroty.end(), skrot) != skroty.end();
}

// The files of the month of a list put into the set since the build, of
// which the set took nothing: those the set would take now.
void DodajListyDolaczone(const std::vector<std::string>& skrotyTeraz, const OdciskiZbioru& odciski,
                         const std::string& okres, std::vector<ZmianaZbioru>& zmienione) {
  for (const std::string& skrot : skrotyTeraz) {
    const bool byla = std::any_of(odciski.zrodla.begin(), odciski.zrodla.end(),
                                  [&](const ZrodloZbioru& z) { return z.skrot == skrot; });
    if (byla)
      continue;
    for (ZrodloZbioru& zrodlo : OdciskiZrodelZbioru({skrot}, okres))
      if (zrodlo.odcisk != "-")
        zmienione.push_back({std::move(zrodlo), ZmianaZrodla::kListaDolaczona});
  }
}

// The list of the build's sources, each named as what befell it.
std::vector<ZmianaZbioru> ZmianyZrodel(const OdciskiZbioru& odciski,
                                       const std::optional<std::vector<std::string>>& skrotyTeraz,
                                       const std::string& okres) {
  std::vector<ZmianaZbioru> zmienione;
  const bool caly = !odciski.zestaw;
  for (const ZrodloZbioru& zrodlo : odciski.zrodla) {
    if (skrotyTeraz && !Zawiera(*skrotyTeraz, zrodlo.skrot)) {
      if (zrodlo.odcisk != "-")
        zmienione.push_back({zrodlo, ZmianaZrodla::kListaOdlaczona});
    } else if (const std::optional<ZmianaZrodla> zmiana = ZmianaPliku(zrodlo, okres, caly)) {
      zmienione.push_back({zrodlo, *zmiana});
    }
  }
  if (skrotyTeraz)
    DodajListyDolaczone(*skrotyTeraz, odciski, okres, zmienione);
  return zmienione;
}

// Nothing at all where the month's cards would be: what stands there but
// cannot be read is the build's failure, not a list without cards.
bool BrakKart(const std::string& sciezka) {
  return !platform::FileExists(sciezka) && !platform::FolderExists(sciezka);
}

std::string NazwyList(const std::vector<std::string>& skroty) {
  std::string nazwy;
  for (const std::string& skrot : skroty)
    nazwy += (nazwy.empty() ? "" : ", ") + skrot;
  return nazwy;
}

// What the set holds against the changes: it does not take in a change of a
// file nor a list put into its set, and still holds a list taken out of it.
std::string CzegoZbiorNieObejmuje(const std::vector<ZmianaZbioru>& zmienione) {
  const auto odlaczona = [](const ZmianaZbioru& z) {
    return z.zmiana == ZmianaZrodla::kListaOdlaczona;
  };
  if (std::none_of(zmienione.begin(), zmienione.end(), odlaczona))
    return "Zbiór tego nie obejmuje i";
  if (std::all_of(zmienione.begin(), zmienione.end(), odlaczona))
    return "Zbiór nadal obejmuje pliki list odłączonych od zestawu i";
  return "Zbiór nie obejmuje pozostałych zmian, a pliki list odłączonych od zestawu nadal "
         "obejmuje;";
}

// The list date's month as the messages name it, "mm-rrrr".
std::string MiesiacListy(const std::string& dataListy) {
  return platform::Mid(dataListy, 4, 7);
}

}  // namespace

std::array<std::string, 12> OdciskiTrzynastekRoku(const std::string& sciezka,
                                                  const std::string& okres) {
  std::array<std::string, 12> linie;
  std::optional<platform::RecordReader> plik = OtworzJesliJest(sciezka);
  while (plik && !plik->Eof()) {
    const std::size_t poczatek = plik->Position();
    const RekordListyDodatkowej linia = CzytajRekordListyDodatkowej(*plik);
    for (std::size_t m = 0; m < linie.size(); ++m)
      if (TrzynastkaWOkresie(
              linia, platform::Left(okres, 2) + (m < 9 ? "0" : "") + std::to_string(m + 1))) {
        linie[m] += plik->TextBetween(poczatek, plik->Position());
        break;
      }
  }
  std::array<std::string, 12> odciski;
  for (std::size_t m = 0; m < linie.size(); ++m)
    odciski[m] = linie[m].empty() ? "-" : std::to_string(platform::TextFingerprint(linie[m]));
  return odciski;
}

std::string OdciskTrzynastekMiesiaca(const std::string& sciezka, const std::string& okres) {
  const auto miesiac = static_cast<std::size_t>(platform::Val(platform::Mid(okres, 3, 2)));
  return OdciskiTrzynastekRoku(sciezka, okres).at(miesiac - 1);
}

std::string NazwaListyZbioru(RodzajListyDodatkowej rodzaj, const std::string& skrot) {
  switch (rodzaj) {
    case RodzajListyDodatkowej::kGodziny:
      return "lista godzin " + skrot;
    case RodzajListyDodatkowej::kTrzynastki:
      return "lista trzynastki " + skrot;
    case RodzajListyDodatkowej::kJubileusze:
      return "lista nagród jubileuszowych " + skrot;
    case RodzajListyDodatkowej::kUrlopy:
      return "lista świadczeń urlopowych " + skrot;
    default:
      return "lista dodatków " + skrot;
  }
}

std::vector<std::string> SkrotyListZbioru(const std::vector<RekordListy>& listy) {
  std::vector<std::string> skroty;
  for (const RekordListy& lista : listy)
    if (ZwyklaNazwa(SkrotPliku(lista)))
      skroty.push_back(SkrotPliku(lista));
  return skroty;
}

std::vector<std::string> ListyBezKart(const std::vector<std::string>& skroty,
                                      const std::string& okres) {
  std::vector<std::string> bezKart;
  for (const std::string& skrot : skroty)
    if (BrakKart(SciezkaPlikuKart(skrot, okres)) && !Zawiera(bezKart, skrot))
      bezKart.push_back(skrot);
  return bezKart;
}

std::string PytanieOListyBezKart(const std::vector<std::string>& bezKart,
                                 const std::string& dataListy) {
  return "Na listach zestawu: " + NazwyList(bezKart) + " brak kartoteki za miesiąc " +
         MiesiacListy(dataListy) +
         " (lista płac nie została wyliczona): zbiór i deklaracja nie obejmą wynagrodzeń z tych "
         "list. Jeśli nikomu na nich w tym miesiącu nie wypłacono, wykonaj zbiór bez nich; "
         "inaczej wylicz te listy i wykonaj zbiór ponownie. Wykonać zbiór bez nich?";
}

std::vector<ZrodloZbioru> OdciskiZrodelZbioru(const std::vector<std::string>& skroty,
                                              const std::string& okres) {
  std::vector<ZrodloZbioru> zrodla;
  for (const std::string& skrot : skroty)
    for (RodzajZrodlaZbioru rodzaj : kRodzaje) {
      const std::string sciezka = SciezkaZrodla(rodzaj, skrot, okres);
      zrodla.push_back({skrot, rodzaj, sciezka, OdciskZrodla(rodzaj, sciezka, okres)});
    }
  return zrodla;
}

void ZapiszZbiorZOdciskami(const ZakresZbioru& zakres, const std::vector<ZrodloZbioru>& zrodla,
                           const std::vector<RokKartyZbioru>& lataKart, const std::string& okres,
                           const std::function<void()>& zapiszZbior) {
  ZapiszZOdciskami(
      SciezkaOdciskowRcp(okres),
      [&](platform::RecordWriter& plik) {
        plik.Write("", kMiejsceZestawu, zakres.zestaw);
        plik.Write("", kMiejsceTrzynastek, std::string(zakres.zTrzynastka ? "1" : "0"));
        for (const ZrodloZbioru& zrodlo : zrodla)
          plik.Write(zrodlo.skrot, MiejsceRodzaju(zrodlo.rodzaj), zrodlo.odcisk);
        for (const RokKartyZbioru& rok : lataKart)
          plik.Write(rok.skrot, kMiejsceRokuKarty, rok.odcisk);
      },
      zapiszZbior,
      OdciskWykonanego{SciezkaPlikuRcp(okres),
                       [](platform::RecordWriter& plik, const std::string& odcisk) {
                         plik.Write("", kMiejsceZbioru, odcisk);
                       }});
}

bool ZbiorZgodnyZZapisem(const std::string& okres) {
  return ZgodnyZZapisem(SciezkaPlikuRcp(okres), SciezkaOdciskowRcp(okres),
                        CzytajOdciskiZbioru(okres).zbior);
}

std::optional<ZakresZbioru> ZakresZbioruMiesiaca(const std::string& okres) {
  const OdciskiZbioru odciski = CzytajOdciskiZbioru(okres);
  if (!odciski.zestaw)
    return std::nullopt;
  return ZakresZbioru{*odciski.zestaw, odciski.zTrzynastka};
}

std::vector<ZmianaZbioru> ZrodlaZmienionePoBudowie(const std::string& okres) {
  const OdciskiZbioru odciski = CzytajOdciskiZbioru(okres);
  const std::optional<std::vector<std::string>> skrotyTeraz =
      odciski.zestaw ? SkrotyZestawuTeraz(*odciski.zestaw) : std::nullopt;
  return ZmianyZrodel(odciski, skrotyTeraz, okres);
}

std::string KomunikatZbioruSprzedZmian(const std::vector<ZmianaZbioru>& zmienione,
                                       const std::string& dataListy) {
  std::string tekst = "Zbiór RCP za miesiąc " + MiesiacListy(dataListy) +
                      " zbudowano przed zmianą " +
                      (zmienione.size() == 1 ? "pliku, z którego go wykonano:\n"
                                             : "plików, z których go wykonano:\n");
  for (const ZmianaZbioru& z : zmienione)
    tekst += NazwaZrodla(z.zrodlo) + " – " + CoSieStalo(z.zmiana) + ": " +
             SciezkaNaDysku(z.zrodlo.sciezka) + "\n";
  return tekst + CzegoZbiorNieObejmuje(zmienione) +
         " należy go wykonać ponownie przyciskiem „Połącz i sortuj zbiór do Płatnika ZUS (RCP)”.";
}

std::vector<std::string> ListyKartZbioru(const std::string& okres) {
  std::vector<std::string> skroty;
  for (const ZrodloZbioru& zrodlo : CzytajOdciskiZbioru(okres).zrodla)
    if (zrodlo.rodzaj == RodzajZrodlaZbioru::kKarty && zrodlo.odcisk != "-")
      skroty.push_back(zrodlo.skrot);
  return skroty;
}

std::map<std::string, std::string> LataKartZbioru(const std::string& okres) {
  return CzytajOdciskiZbioru(okres).lataKart;
}

}  // namespace trelvin
