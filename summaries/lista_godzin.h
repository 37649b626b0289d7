// The month's hours list as a ruled table of fixed-pitch text: three lines for
// every employee with a gross amount, the totals, the employer's contributions
// and the hours sums record. The printout, the hours window's preview and the
// pay slips take the same lines.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "common/wartosci_stawek.h"
#include "payroll/fundusz_pracy_miesiaca.h"
#include "payroll/skladki_i_podatek.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_sum_godzin.h"

namespace trelvin {

// The table's heavy and light rulings and its three column-title lines.
extern const char kLiniaPodwojnaGodzin[];
extern const char kLiniaPojedynczaGodzin[];
extern const std::array<const char*, 3> kTytulyGodzin;

// The table's heading as printed: the rulings and titles with every column as
// wide as its widest amount, the constants above while every amount fits.
struct NaglowekGodzin {
  std::string podwojna = kLiniaPodwojnaGodzin;
  std::string pojedyncza = kLiniaPojedynczaGodzin;
  std::array<std::string, 3> tytuly = {kTytulyGodzin[0], kTytulyGodzin[1], kTytulyGodzin[2]};
};

// An employee's three lines, numbered `numer`: hours, rates and amounts of the
// seven kinds, gross, the contributions worked out at the year's rates `stawki`
// by the switches of `podatnik`, tax,
// deductions, bank and cash amounts, the names cut to 22 characters and the
// account cut to 23.
// An amount wider than its column is written whole: see the heading functions.
std::array<std::string, 3> LinieOsobyGodzin(int numer, const RekordListyDodatkowej& linia,
                                            const PodatnikListy& podatnik,
                                            const WartosciStawek& stawki);

// The heading for a slip of `linie`, whose columns it widens with it so that
// an amount wider than its column loses no digit.
NaglowekGodzin NaglowekPaskaGodzin(std::array<std::string, 3>& linie);

struct ListaGodzin {
  NaglowekGodzin naglowek;  // the columns widened to the widest amount of the list
  std::vector<std::array<std::string, 3>> osoby;  // every employee whose gross is not 0
  std::array<std::string, 3> razem;               // "SUMA", the second and "RAZEM"
  std::vector<std::string> skladkiZakladu;        // six contributions and their total
  RekordSumGodzin sumy;                           // the sums file's line
};

// The table of the hours list's lines of the list `lista`, in file order, with
// the employer's contributions; item 1 of the sums is `sciezkaSum`. Each
// employee's contributions follow his switches (his pay record in the list's
// pay file). The employer is charged by the payroll's rule, whatever the
// list's group: pension and disability per employee under the yearly ceiling
// and by his switches, accident on the whole gross, the Labour Fund and the
// FGŚP by the one rule of each employee's month `fundusz` on his pay under the
// yearly ceiling, no bridging pension. A column of the heading, the employees and the
// totals widens together to its widest amount. Lines whose gross is 0 are left
// out but the last line read still gives the sums its rate, item 32 and
// working time. Everything is at the rates `stawki` of the list's year.
ListaGodzin ZbudujListeGodzin(const std::vector<RekordListyDodatkowej>& linie,
                              const ListaOkna& lista, const std::string& sciezkaSum,
                              const WartosciStawek& stawki,
                              const MiesiacFunduszuPracy& fundusz = {});

// The preview's lines: each employee's three lines and the light ruling, the
// heavy ruling (those of the list's own heading), the totals, the heavy ruling and the employer's
// contributions.
std::vector<std::string> WierszePodgladuGodzin(const ListaGodzin& lista);

}  // namespace trelvin
