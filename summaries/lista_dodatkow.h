// The month's additional-payments list as a ruled table of fixed-pitch text, for
// the allowance kinds the user ticked: each employee's amounts with the
// contributions, health parts and tax worked out again kind by kind, each after
// the kinds before it, the totals, the employer's contributions and the sums
// record; and the pay slips' values, the payroll window's exclusions added. The printout, the
// preview and the slips take the same lines.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "additional_lists/skladki_zakladu_listy.h"
#include "common/lista_okna.h"
#include "common/wartosci_stawek.h"
#include "payroll/fundusz_pracy_miesiaca.h"
#include "payroll/skladki_i_podatek.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_sum_dodatkow.h"

namespace trelvin {

// Which of the seven kinds are chosen.
using WybraneDodatki = std::array<bool, 7>;

// The printout's rulings, 132 characters, and the two column-title lines.
extern const char kLiniaPodwojnaDodatkow[];
extern const char kLiniaPojedynczaDodatkow[];
extern const std::array<const char*, 2> kTytulyDodatkow;
// The preview's and the slips' rulings, 125 characters.
extern const char kLiniaPodwojnaDodatkowKrotka[];
extern const char kLiniaPojedynczaDodatkowKrotka[];

// The values of one employee's printed lines.
struct OsobaDodatkow {
  std::array<double, 7> kwoty{};  // the chosen amounts, 0 for the others
  double podstawa = 0;            // the contribution base: the amounts together
  double emerytalna = 0, rentowa = 0, chorobowa = 0, skladki = 0;
  double podstawaZdrowotna = 0, skladkaNFZ = 0, skladkaZDRI = 0, podatek = 0;
  double potracenia = 0, netto = 0, ror = 0, doWyplaty = 0;
  PodstawySkladek zakladu;  // the employer's bases
};

// The printout's computation for the employee `podatnik`: the chosen kinds'
// shares of the line (UdzialyRodzajowLinii: each kind with its exclusion code
// after the kinds before it, chosen or not, under the yearly ceiling and the
// line's one tax), added up, at the year's rates `stawki`. All the kinds
// chosen give the line as it was withheld.
OsobaDodatkow LiczOsobeDodatkow(const RekordListyDodatkowej& linia, const WybraneDodatki& wybrane,
                                const PodatnikListy& podatnik, const WartosciStawek& stawki);

// The slips' computation: as the printout's, each kind's exclusion code
// widened by the exclusions `wylaczenia` ticked for every employee, so that
// with none ticked the slips of a line's kinds add up to the line.
OsobaDodatkow LiczPasekDodatkow(const RekordListyDodatkowej& linia, const WybraneDodatki& wybrane,
                                const Wylaczenia& wylaczenia, const PodatnikListy& podatnik,
                                const WartosciStawek& stawki);

// Where the lines go: the printout, or the preview and the slips, whose account
// cell is shorter.
enum class OdmianaDodatkow { kWydruk, kPodglad, kPasek };

// An employee's two lines; the names cut to 10 and 26 characters (19 on a slip).
std::array<std::string, 2> LinieOsobyDodatkow(const OsobaDodatkow& o,
                                              const RekordListyDodatkowej& linia,
                                              OdmianaDodatkow odmiana);

struct ListaDodatkow {
  // The printout's rulings and column titles, as wide as the lines below them.
  std::string podwojna = kLiniaPodwojnaDodatkow;
  std::string pojedyncza = kLiniaPojedynczaDodatkow;
  std::array<std::string, 2> tytuly = {kTytulyDodatkow[0], kTytulyDodatkow[1]};
  std::vector<std::array<std::string, 2>> osoby;  // every employee whose chosen amounts are not 0
  std::array<std::string, 2> razem;
  std::vector<std::string> skladkiZakladu;
  RekordSumDodatkow sumy;
};

// The table of the lines of the list `lista` (its person and pay files, group
// and list date) for the chosen kinds; item 1 of the sums is `sciezkaSum`. On the printout an
// amount wider than its column is printed whole and its column widens in every line, rulings and
// titles alike. The employer is charged by the payroll's rule on the chosen kinds that bear
// contributions: pension and disability per employee under the yearly
// ceiling, by his switches (those of his pay record in the list's pay file),
// accident on the whole base, the Labour Fund and the FGŚP by the one rule of
// each employee's month `fundusz` on his pay under the yearly ceiling, no
// bridging pension, whatever the list's group. Everything is at the rates
// `stawki` of the list's year.
ListaDodatkow ZbudujListeDodatkow(const std::vector<RekordListyDodatkowej>& linie,
                                  const WybraneDodatki& wybrane, OdmianaDodatkow odmiana,
                                  const ListaOkna& lista, const std::string& sciezkaSum,
                                  const WartosciStawek& stawki,
                                  const MiesiacFunduszuPracy& fundusz = {});

// The preview: its two column titles and its lines (each employee's two lines
// and the light ruling, the heavy ruling, the totals, the heavy ruling and the
// employer's contributions). The amount columns of the titles, rulings and
// lines widen together to an amount wider than its column; the names, accounts
// and the totals' cell after them keep the preview's own widths.
struct PodgladDodatkow {
  std::array<std::string, 2> tytuly;
  std::vector<std::string> wiersze = {};
};
PodgladDodatkow PodgladListyDodatkow(const ListaDodatkow& lista);

}  // namespace trelvin
