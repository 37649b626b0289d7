// One employee's year gathered for the PIT-11 window: for each month of a
// year the employee's card record and hours, additional-payments,
// holiday-benefit and jubilee lines, then the 13th salary of the year, into the
// month rows and the year totals the window shows.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/pracownik_okna.h"
#include "records/stawki_roku.h"

namespace trelvin {

// One month's row. The labels of a kind of record are written only when the
// month has that record; the sums always.
struct MiesiacPit11 {
  std::optional<double> placa;  // with the card record: pay, costs and relief
  std::optional<double> koszty;
  std::optional<double> ulga;
  std::optional<double> godziny;  // with the hours line
  std::optional<double> dodatki;  // with the additional-payments line
  double razem = 0;
  double skladkaZDRI = 0;  // in grosze
  double zaliczka = 0;     // whole złoty
  double skladkiZUS = 0;
  std::optional<double> nfz;  // in grosze, only when above 0
};

// The 13th salary of the year, when its gross is above 0.
struct TrzynastkaPit11 {
  double brutto = 0;
  double skladkaZDRI = 0;
  double nfz = 0;
  double skladkiZUS = 0;
  double podatek = 0;
};

// The holiday benefits or jubilee awards of the year, when there were any.
struct SwiadczeniePit11 {
  double kwota = 0;
  double podatek = 0;
};

// The year of a contractor of mandates (a person of the list's group "u"),
// which the form reports on its row of mandates (row 6) and not on row 1.
struct ZleceniaPit11 {
  double przychod = 0;   // without the exempt income below
  double zwolnione = 0;  // exempt from tax under 26 (ZwolnionyPonizej26Lat)
  double koszty = 0;
  double skladkaZDRI = 0;
  double nfz = 0;
  double skladkiZUS = 0;
  double zaliczka = 0;  // whole złoty, 0 unless above 0
};

struct RokPit11 {
  std::array<MiesiacPit11, 12> miesiace;
  int miesiecy = 0;  // the months gathered; fewer after an error
  double placa = 0;
  double godziny = 0;
  double dodatki = 0;
  // With the 13th salary, jubilee awards and holiday benefits, without the
  // exempt income below: row 1 of the form, the taxable income.
  double razem = 0;
  // The income exempt from tax of an employee under 26: every payment made
  // when his age freed it from the tax advance (ZwolnionyPonizej26Lat). The
  // months whose pay it is bear no costs in `koszty` and show none.
  double zwolnione = 0;
  double koszty = 0;
  double skladkaZDRI = 0;
  double nfz = 0;
  double skladkiZUS = 0;
  double ulga = 0;      // 0 unless above 0
  double zaliczka = 0;  // whole złoty, 0 unless above 0
  std::optional<SwiadczeniePit11> urlopowe;
  std::optional<SwiadczeniePit11> jubileusze;
  std::optional<TrzynastkaPit11> trzynastka;
  // A contractor's year: row 1's amounts above, the 13th salary and the
  // benefits included, moved onto the row of mandates, which leaves them 0 and
  // empty.
  std::optional<ZleceniaPit11> zlecenia;
  std::string kodKosztow;             // "3" a commuter, "1" otherwise; empty without a card
  std::optional<std::string> dataOd;  // the hire date of the last card read, in the year gathered
  // The earlier pay the last card of the year carried beyond the months the
  // year holds before it, which the rows leave out (PlacaSprzedListyPit11).
  double sprzedListy = 0;
  int bladNumer = 0;     // an error other than a missing file ended the gathering
  int bladKrok = 0;      // in this step: 4 card, 5 hours, 6 additional payments,
                         // 7 benefits, 8 month row, 9 the 13th salary
  std::string bladPlik;  // the file that failed (a path of the system or of this machine)
};

// The year of the rates `stawki` of the employee in the files of the list a
// window keeps for him, at those rates. Sets OkresKarty to each month read
// (left at December).
RokPit11 PobierzRokPit11(const PracownikOkna& pracownik, const StawkiRoku& stawki);

}  // namespace trelvin
