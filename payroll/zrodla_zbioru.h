// The month's card files and line lists a contribution set is built from: their
// fingerprints kept beside the set when it is built, with the set's symbol, and
// what changed since (a file changed, made or removed, a list put into the set
// or taken out of it), named for the set window and the settlement file's
// writer, so that a set older than its month is never used unsaid; and the
// lists of the set without the month's cards, which the build asks about.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

// The kind of a file of one list's month that the set is built from.
enum class RodzajZrodlaZbioru { kKarty, kGodziny, kDodatki, kTrzynastki };

// A line list of the kind `rodzaj` of the list `skrot` as the messages about a
// set's files and lines name it ("lista godzin A").
std::string NazwaListyZbioru(RodzajListyDodatkowej rodzaj, const std::string& skrot);

// The fingerprint of the lines of the year's 13th-salary file `sciezka` dated
// in the month "rrmm", "-" when it has none: a 13th of another month is no
// part of what a month's set or a later card takes of that month. Errors other
// than a missing file: as the reader's.
std::string OdciskTrzynastekMiesiaca(const std::string& sciezka, const std::string& okres);
// The same of each month of the year of `okres`, January first, the file read once.
std::array<std::string, 12> OdciskiTrzynastekRoku(const std::string& sciezka,
                                                  const std::string& okres);

struct ZrodloZbioru {
  std::string skrot;  // the list's short name
  RodzajZrodlaZbioru rodzaj;
  std::string sciezka;
  // What the set takes of the file when the set was built ("-" for nothing): the
  // fingerprint of the whole file, of the year's 13th-salary file that of the
  // lines dated in the set's month.
  std::string odcisk;
};

// What befell a file of the set since its build.
enum class ZmianaZrodla {
  kDodany,          // made since (of the 13th salaries: the month's first dated since)
  kUsuniety,        // removed since
  kZmieniony,       // changed since
  kListaDolaczona,  // of a list put into the set since
  kListaOdlaczona,  // of a list taken out of the set since
};

struct ZmianaZbioru {
  ZrodloZbioru zrodlo;
  ZmianaZrodla zmiana;
};

// The short names of the lists `listy` whose month a set reads: those that can
// name a file.
std::vector<std::string> SkrotyListZbioru(const std::vector<RekordListy>& listy);

// The lists of `skroty` without a card file of the month "rrmm": their card run
// was not done, or nobody was paid on them, which only the user can tell.
std::vector<std::string> ListyBezKart(const std::vector<std::string>& skroty,
                                      const std::string& okres);

// The build's question whether to build the set without the lists `bezKart`.
std::string PytanieOListyBezKart(const std::vector<std::string>& bezKart,
                                 const std::string& dataListy);

// The card file and the hours, additional-payments and 13th-salary lists of
// the month "rrmm" of each list `skroty` (plain names), each with what the set
// takes of it as it is now. Taken before the build reads them, so that a change
// made while it runs is told later too.
std::vector<ZrodloZbioru> OdciskiZrodelZbioru(const std::vector<std::string>& skroty,
                                              const std::string& okres);

// What a set of a month was built for: the symbol of its set, so its lists,
// and whether it took the 13th salaries dated in the month ("Dołącz
// trzynastkę").
struct ZakresZbioru {
  std::string zestaw;
  bool zTrzynastka = true;
};

// The year a list's card of the month carried when the build took it, the
// build having asked about it (OdciskRoku of the card).
struct RokKartyZbioru {
  std::string skrot;
  std::string odcisk;
};

// Writes the set of the month through `zapiszZbior` and, beside it, the scope
// `zakres` it was built for with the fingerprints `zrodla`, the years of its
// lists' cards `lataKart` and the fingerprint of the set file written
// (ZapiszZOdciskami), so that a set beside the record of another build is
// told (ZbiorZgodnyZZapisem). A full disk is error 75 naming the file that was
// not written.
void ZapiszZbiorZOdciskami(const ZakresZbioru& zakres, const std::vector<ZrodloZbioru>& zrodla,
                           const std::vector<RokKartyZbioru>& lataKart, const std::string& okres,
                           const std::function<void()>& zapiszZbior);

// Whether the set file of the month "rrmm" is the one the record beside it was
// written for: a build killed between the two leaves a set beside the record
// of an earlier build, whose scope and fingerprints are not the set's. A
// record written before the set's fingerprint was kept, or none, is taken as
// it stands.
bool ZbiorZgodnyZZapisem(const std::string& okres);

// The scope the set of the month "rrmm" was built for, as kept beside it;
// nothing for a set built before its symbol was kept. One built before the
// 13th salaries were recorded is taken as built with them.
std::optional<ZakresZbioru> ZakresZbioruMiesiaca(const std::string& okres);

// The files of the set of the month "rrmm" changed, made or removed since its
// build, and those of the lists put into its set or taken out of it since (of
// which the set took, or would take, anything), in the order kept. None for a
// set built before fingerprints were kept, which is taken as it stands; for
// one built before its symbol was kept, the changed files alone.
std::vector<ZmianaZbioru> ZrodlaZmienionePoBudowie(const std::string& okres);

// The set window's message of the changes `zmienione` of the set of the list
// date's month: the set does not take in a change of a file nor a list put
// into its set, and still holds the lists taken out of it.
std::string KomunikatZbioruSprzedZmian(const std::vector<ZmianaZbioru>& zmienione,
                                       const std::string& dataListy);

// The short names of the lists whose month's card file the set of the month
// "rrmm" took, as kept beside it; none for a set built before they were kept.
std::vector<std::string> ListyKartZbioru(const std::string& okres);

// The years of the lists' cards the set of the month "rrmm" took, by the
// list's short name (ZapiszZbiorZOdciskami); none for a set built before they
// were kept.
std::map<std::string, std::string> LataKartZbioru(const std::string& okres);

}  // namespace trelvin
