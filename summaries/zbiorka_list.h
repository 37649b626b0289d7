// The summary of a set of payroll lists for one month, as lines of fixed-pitch
// text: a five-line block per list from its sums file, the set's totals, the
// optional sections of the hours and additional-payments sums and the closing
// block with the bases, health contributions, tax and employer's contributions,
// the month's 13th salaries, jubilee awards and holiday benefits included. The
// printout and the window's preview take the same lines.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "payroll/rok_platnika.h"
#include "records/stawki_roku.h"
#include "summaries/braki_zbiorki.h"

namespace trelvin {

enum class OdmianaZbiorki { kWydruk, kPodglad };

// What the summary takes in: the month, the two sections asked for and where
// its lines go, the heading (title and column titles) and the body, each without
// the margin.
struct ZamowienieZbiorki {
  std::string okres;      // "rrmm", of the list date the window was opened at
  std::string dataListy;  // that list date, "dd-mm-rrrr", of the set's declaration
  OdmianaZbiorki odmiana = OdmianaZbiorki::kWydruk;
  bool zGodzin = false;
  bool zDodatkow = false;
  std::function<void(const std::string&)> naglowek;
  std::function<void(const std::string&)> tresc;
  StawkiRoku stawki;  // the rates of the month's year
  // The check of the lists' payroll sums the window's question took before the
  // build (SprawdzSumyPlac); a list it lacks is checked by the build.
  SprawdzenieSumPlac sumyPlac;
  // The payer's year that check read, which the build's check of the set reads
  // on; none: the build reads its own.
  RokPlatnika* rok = nullptr;
};

// The steps a failure is reported with.
enum KrokZbiorki {
  kKrokUstawienia = 1,
  kKrokRejestr = 2,
  kKrokSumyList = 3,
  kKrokSumyGodzin = 4,
  kKrokSumyDodatkow = 5,
  kKrokZamkniecie = 6,
};

// Builds the summary of the order's month line by line, whatever list date the
// main window holds now. The settings are read again from <SciezkaDanych>\instalka.dat, the set is
// gathered from the payer's registry and each list's sums files are read; a list whose file is
// missing, or whose short name is no plain name, is left out of that part. A list whose month has
// amounts of a part (its card file is there, its hours or additional-payments list has a line that
// pays) but no sums file of that part, or whose sums file of the part is of the list before its
// last change, is named under that part's totals and under the closing block (BrakSumListy); the
// lacks so found are given back for the window to tell. The closing block adds to the totals of
// the lists and the sections asked for the lines of the set's lists that have no sums file (the
// 13th salaries dated in the month, the month's jubilee awards and holiday benefits: their bases
// as the set declares them, by each employee's switches, their health parts and tax as the
// month's PIT-4 takes them), with a line of each kind's gross that
// pays, and the employer's pension, disability and accident contributions of the 13th salaries
// as their list's printout has them. Its tax is what the month withheld, as PIT-4 declares it:
// the tax of the lists' pay and the tax their cards withheld from the benefits paid on behalf of
// the social insurance (PodatekZasilkow), which each list's block and the totals show under
// "Pod.ZUS" in place of the sums file's figure before the relief. Under the closing block, a
// section not asked for whose kind of list pays in the month is named as left out. Its Labour Fund
// and FGŚP are the declaration of the month's contribution set as built where that set is of the
// summary's own scope (its set symbol, the 13th salaries and the sections it shows), a line saying
// so, or the summary's own over what it shows with a line saying why they are not
// (FunduszeZbiorkiMiesiaca). A note wider than the A4 page's rulings is folded at blanks within
// them. The title and heading are given once the list sums are read, and a section once its sums
// are read: an amount wider than its column is written whole and its column widens in every line of
// its table (PoszerzKolumny), the rulings LiniaPodwojna and LiniaPojedyncza as much as the list
// table. A payer short name that is no plain name is error 52 before any line; a failure throws
// with `krok` holding the step that failed, the lines given so far staying given.
std::vector<BrakZbiorki> BudujZbiorke(const ZamowienieZbiorki& zamowienie, int& krok);

}  // namespace trelvin
