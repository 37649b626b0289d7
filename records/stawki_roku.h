// The reading of a year's rates for a step: the one reader that finds the
// rates file of the data folder in force, refuses a year the file holds no
// record of and takes the accident rate of the payer in force; the putting of
// the year's administrator in force; and the words that tell a step's refusal.
// The computations take the value alone (records/stawki_roku_wartosc.h) and
// never include this file.
#pragma once

#include <optional>
#include <string>

#include "platform/error.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku_wartosc.h"

namespace trelvin {

// The refusal of a year the rates file holds no record of. It is error 62 to a
// caller that reacts to numbers only, and told in its own words
// (TrescBrakuStawekRoku) where a step refuses.
class BrakStawekRoku : public platform::RuntimeError {
 public:
  explicit BrakStawekRoku(const std::string& rok);
  const std::string& Rok() const { return rok_; }

 private:
  std::string rok_;
};

// The record of the year `rok` in the rates file at `sciezka`; no other year's
// record stands in for it. Errors: 53 no file, 76 no folder, 62 a file that
// ends inside a record, BrakStawekRoku a file without a record of the year.
RekordStawek RekordRokuZPliku(const std::string& sciezka, const std::string& rok);

// The rates of the year `rok` from the rates file at `sciezka`, as
// RekordRokuZPliku finds the record, with the payer's accident rate.
StawkiRoku CzytajStawkiRoku(const std::string& sciezka, const std::string& rok,
                            double wypadkowaPlatnika);

// The rates of the year `rok` from the rates file of the data folder in force,
// with the accident rate of the payer in force.
StawkiRoku StawkiRokuFolderu(const std::string& rok);

// The rates of the year `rok` for a step, or none when they cannot be read: the
// refusal is then told (PokazBladStawekRoku) and the step is not to run.
std::optional<StawkiRoku> StawkiRokuDoKroku(const std::string& rok);

// Puts the record's administrator, who prepares the lists, in force: the names
// the printouts sign with and the main window shows.
void PostawAdministratora(const RekordStawek& rekord);

// Puts the administrator of the year `rok` of the rates file at `sciezka` in
// force; false for a year the file holds no record of, which leaves the names
// as they stand (every step of that year refuses it). Errors: the reading's.
bool PostawAdministratoraRoku(const std::string& sciezka, const std::string& rok);

// The rates of the year `rok` from the rates file of the data folder in force,
// or none when they cannot be read, for a view that shows stored values and
// only leaves out what it would compute at the year's rates; nothing is told.
std::optional<StawkiRoku> StawkiRokuJesliSa(const std::string& rok);

// The words for a year the rates file holds no record of: which year, and how
// the user adds it.
std::string TrescBrakuStawekRoku(const std::string& rok);

// Tells, in the words above, that the rates file holds no record of the year.
void PokazBrakStawekRoku(const std::string& rok);

// Tells why the rates of the year `rok` could not be read: a year without a
// record in its own words, any other error (a damaged or missing file) with the
// rates file named ("Nie można odczytać stawek roku 2009: ...").
void PokazBladStawekRoku(const platform::RuntimeError& blad, const std::string& rok);

}  // namespace trelvin
