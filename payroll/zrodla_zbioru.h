// The month's card files and line lists a contribution set is built from: their
// fingerprints kept beside the set when it is built, and those that changed,
// appeared or disappeared since, named for the set window and the settlement
// file's writer, so that a set older than its month is never used unsaid.
#pragma once

#include <string>
#include <vector>

namespace trelvin {

// The kind of a file of one list's month that the set is built from.
enum class RodzajZrodlaZbioru { kKarty, kGodziny, kDodatki, kTrzynastki };

struct ZrodloZbioru {
  std::string skrot;  // the list's short name
  RodzajZrodlaZbioru rodzaj;
  std::string sciezka;
  std::string odcisk;  // OdciskPliku of the file when the set was built
};

// The card file and the hours, additional-payments and 13th-salary lists of
// the month "rrmm" of each list `skroty` (plain names), each with its
// fingerprint as it is now ("-" for a file not there). Taken before the build
// reads them, so that a change made while it runs is told later too.
std::vector<ZrodloZbioru> OdciskiZrodelZbioru(const std::vector<std::string>& skroty,
                                              const std::string& okres);

// Keeps the fingerprints beside the set of the month, in one step; called once
// the set is in place. Should it fail, the earlier build's fingerprints stay,
// which tell of a change rather than hide one.
void ZapiszOdciskiZbioru(const std::vector<ZrodloZbioru>& zrodla, const std::string& okres);

// The files of the set of the month "rrmm" whose content now differs from the
// fingerprint kept at its build: changed, made or removed since, in the order
// kept. None for a set built before fingerprints were kept, which is taken as
// it stands.
std::vector<ZrodloZbioru> ZrodlaZmienionePoBudowie(const std::string& okres);

// The set window's message of the files `zmienione` of the set of the list
// date's month, which the set does not take in.
std::string KomunikatZbioruSprzedZmian(const std::vector<ZrodloZbioru>& zmienione,
                                       const std::string& dataListy);

// The settlement file writer's question whether to write from the set all
// the same.
std::string PytanieZbioruSprzedZmian(const std::vector<ZrodloZbioru>& zmienione,
                                     const std::string& dataListy);

}  // namespace trelvin
