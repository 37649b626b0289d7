// The lines of a list's month computed after a year's pay that has changed
// since (an earlier month corrected or computed again, earlier pay typed, the
// month's pay changed before its card), so that a set or a printout does not
// take them in silence: a line stores the year it was computed after (item
// 16), and every output takes that figure.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/stawki_roku.h"

namespace trelvin {

struct LiniaNaDawnymRoku {
  std::string skrotListy;
  RodzajListyDodatkowej rodzaj;
  std::string osoba;  // the surname and first name the line holds
};

// The hours, additional-payments and 13th-salary lines of one list's month as
// a set reads them, once, for this check and for its build.
struct LinieMiesiacaListy {
  std::vector<RekordListyDodatkowej> godziny;
  std::vector<RekordListyDodatkowej> dodatki;
  // The year's 13th-salary file, when the set includes the 13th salary.
  std::optional<std::vector<RekordListyDodatkowej>> trzynastki;
};

// The lines of `linie`, of the list's month `okres` ("rrmm"), that pay
// something and were computed after another year than the one they would take
// now. An hours or additional-payments line: its item 16 is not the year's
// bases before the month (MiesiaceRoku::PlacaRokuOsoby with the person's pay
// record); a year's pay typed on the page (PlacaRokuWpisana) is the user's and
// is not named. A 13th-salary line dated in the month: another year's pay than
// the one a 13th of the person takes now (PlacaRokuTrzynastki, at the rates
// `stawki`), the month's card changed, or, before the card, his month's pay or
// earlier year; one whose card was written without the year is not named. A
// line of a person without a pay record on the list is not named either:
// nothing tells its year. The list's person and pay files are read once for
// every line. Errors other than a missing file: as the readers'.
std::vector<LiniaNaDawnymRoku> LinieZbioruNaDawnymRoku(const ListaOkna& lista,
                                                       const std::string& okres,
                                                       const LinieMiesiacaListy& linie,
                                                       const StawkiRoku& stawki);

// The lines `linie` named, each on its own line, after why their year's pay
// is no longer what they took, for the question about them (PytanieOZmiany).
std::string OpisLiniiNaDawnymRoku(const std::vector<LiniaNaDawnymRoku>& linie);

// What takes the lines: a set, which declares them, or a printout.
enum class CelLinii { kZbior, kWydruk };

// Whether the set or printout goes on with `linie`: at once when there are
// none, else the user's answer (Tak) to a question that names each and says
// what the output will take of them (PrzyjacZmiany).
bool PrzyjacLinieNaDawnymRoku(const std::vector<LiniaNaDawnymRoku>& linie, CelLinii cel,
                              const std::string& tytul);

// Whether a printout of `linie`, the list file of the kind `rodzaj` of the
// list's month `okres` as the printout read it, goes on
// (PrzyjacLinieNaDawnymRoku): of a 13th-salary file, the lines of every month
// of that year, at the rates `stawki`. A file the check cannot read (the
// person, pay or card file) is told with its error, and the printout goes on
// only when the user says so.
bool DrukowacLinie(const ListaOkna& lista, const std::string& okres, RodzajListyDodatkowej rodzaj,
                   const std::vector<RekordListyDodatkowej>& linie, const StawkiRoku& stawki,
                   const std::string& tytul);

}  // namespace trelvin
