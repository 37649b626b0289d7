// The annual tax of the PIT-40 return: the income rows summed with their costs
// and advances, the contributions, the tax base, the tax by the year's scale less
// the year's relief, the deducted health contribution, the tax due and its
// settlement against the advances.
#pragma once

#include <string>

#include "records/rekord_pit11.h"

namespace trelvin {

// Row 1 as the PIT-11 window shows it: income, costs and tax advances.
struct WierszPierwszy {
  double przychod = 0;
  double koszty = 0;
  double zaliczki = 0;
};

// The scale of the year: rates in percent and the bracket limits as the rates
// file holds them (texts), and the monthly tax-reducing amount.
struct SkalaRoku {
  std::string stawka1, stawka2, stawka3;
  std::string progI, progII;  // an empty or zero second limit: no third bracket
  double kwotaUlgiMiesiecznej = 0;
};

struct PodatekRoczny {
  double dochodWiersza1 = 0;  // row 1 income less costs, at least 0
  double grupa = 0;           // rows 5, 7, 8, 9 and 11: income,
  double grupaKoszty = 0;     // costs
  double grupaZaliczki = 0;   // and advances
  double razemPrzychod = 0;
  double razemKoszty = 0;
  double razemDochod = 0;
  double razemZaliczki = 0;
  double skladkiSpoleczne = 0;  // items 90 and 98
  double skladkaZdrowotna = 0;  // items 91 and 96
  double podstawa = 0;          // whole złoty
  double kwotaSkali = 0;
  double podatek = 0;  // the scale amount in grosze less twelve monthly reliefs, at least 0
  double zdrowotnaOdliczona = 0;
  double podatekNalezny = 0;  // whole złoty
  double doZaplaty = 0;
  double nadplata = 0;
};

// The tax by the scale of a base: the first rate up to the first limit, the
// second up to the second limit inclusive, the third above it.
double KwotaWedlugSkali(double podstawa, const SkalaRoku& skala);

// The whole computation of the return for the employee's record and row 1.
PodatekRoczny LiczPodatekRoczny(const WierszPierwszy& wiersz1, const RekordPit11& rekord,
                                const SkalaRoku& skala);

}  // namespace trelvin
