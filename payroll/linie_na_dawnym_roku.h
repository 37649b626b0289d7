// The lines of a list's month computed after a year's pay or a room under the
// yearly ceiling that has changed since (an earlier month corrected or
// computed again, earlier pay typed, the month's card or pay changed, a line
// before it in the month's order computed again), so that a set or a printout
// does not take them in silence: a line stores what it was computed after
// (items 16, 5 and 25), and every output takes that figure.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "payroll/rok_platnika.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/stawki_roku.h"

namespace trelvin {

// Why a line is named: its year or room under the ceiling; else the month's
// costs and relief it took or did not take; else its tax alone, which the
// tax rule as it stands would work otherwise.
enum class PowodNazwania { kRok, kKosztyMiesiaca, kPodatek };

struct LiniaNaDawnymRoku {
  std::string skrotListy;
  RodzajListyDodatkowej rodzaj;
  std::string osoba;  // the surname and first name the line holds
  PowodNazwania powod = PowodNazwania::kRok;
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
// something and would now take another part of their gross under the yearly
// ceiling (`stawki`) than they took: computed now, each comes after the year's
// bases before the month (MiesiaceRoku::PlacaRokuOsoby with the person's pay
// record; for a 13th salary PlacaRokuTrzynastki with the month's card) and
// the parts of his month before it (payroll/pulap_miesiaca: the month's card,
// or before the card the month as the card run will compute it, and his
// earlier lines in the order). An additional-payments line is named too when
// its item 16 is not that year, which its tax takes, unless the user typed the
// year on the page (PlacaRokuWpisana). A 13th whose card was written without
// the year is not named, nor a line of a person without a pay record on the
// list: nothing tells what they would take. A line is named too when the
// month's costs and relief it took (KosztyIUlgaLinii; an hours line's beside
// its file, KosztyIUlgaGodzin) are not what it takes now as the month's first
// payment or a later one (KosztyIUlgaPierwszejWyplaty, after the month's card
// and lines as they stand), where the month's card can be told. The set
// declares contributions, which a line's tax does not change: its check does
// not judge the tax. The list's
// person and pay files are read once for every line; the list's year and the
// payer's other lists into `rok`, the payer's year as the asking action keeps
// it, when given. Errors other than a missing file: as the readers'.
std::vector<LiniaNaDawnymRoku> LinieZbioruNaDawnymRoku(const ListaOkna& lista,
                                                       const std::string& okres,
                                                       const LinieMiesiacaListy& linie,
                                                       const StawkiRoku& stawki,
                                                       RokPlatnika* rok = nullptr);

// The lines `linie` named, each on its own line, after why their year's pay
// (or their month's costs and relief, or their tax) is no longer what they
// took, for the question about them (PytanieOZmiany).
std::string OpisLiniiNaDawnymRoku(const std::vector<LiniaNaDawnymRoku>& linie);

// The lines of `linie`, the list file of the kind `rodzaj` of the list's month
// `okres` as a printout read it, that would now take another part of the
// yearly ceiling's room or another year, or other costs and relief of the
// month (as LinieZbioruNaDawnymRoku judges them; a jubilee award or a holiday
// benefit, which bear no contributions, by their costs and relief alone),
// after the lines of the kinds before it in the month's order as the files
// hold them; of a 13th-salary file, the lines of every month of that year
// they are dated in. A printout shows the lines' tax: a line computed before
// the threshold was measured on the year's income is named too when the one
// rule would now work its tax otherwise. Errors other than a missing file: as
// the readers'.
std::vector<LiniaNaDawnymRoku> LinieRodzajuNaDawnymRoku(
    const ListaOkna& lista, const std::string& okres, RodzajListyDodatkowej rodzaj,
    const std::vector<RekordListyDodatkowej>& linie, const StawkiRoku& stawki);

// The months ("rrmm") whose cards the lines `linie` of the kind `rodzaj` of
// the month `okres` come after: that month; for the 13th salaries, with the
// months of its year their paying lines are dated in.
std::vector<std::string> MiesiaceKartLinii(RodzajListyDodatkowej rodzaj,
                                           const std::vector<RekordListyDodatkowej>& linie,
                                           const std::string& okres);

}  // namespace trelvin
