// The tax advance of one payment of a person's month by the scale of the year,
// the one rule the month's card and every line (hours, additional payments,
// the 13th salary, a jubilee award, a holiday benefit) take: the bracket is
// measured on the year's income with the payment's tax base, and in the month
// the income crosses a limit only the part of the base above it pays the
// higher rate.
#pragma once

#include <limits>
#include <string>

#include "common/wartosci_stawek.h"

namespace trelvin {

// The scale of the year: the first limit and, where the year has one, the
// second (none: infinity), and the rates of the brackets as fractions. A first
// limit not above 0 means a year of the first rate alone.
struct ProgPodatku {
  double prog = 0;
  double stawka1 = 0;
  double stawka2 = 0;
  double prog2 = std::numeric_limits<double>::infinity();
  double stawka3 = 0;
};

// The scale of the year's rates `stawki` (ProgI, ProgII, Stawka1 to Stawka3).
ProgPodatku SkalaPodatkuRoku(const WartosciStawek& stawki);

// The tax of a base by the scale, not rounded, and the rate of the base's top
// part (the rate a line shows).
struct PodatekWedlugSkali {
  double kwota = 0;
  double stawka = 0;
};

// The tax of the tax base `podstawa` of a payment after which the year's
// income is `dochodZWyplata` (the base included): up to the first limit
// inclusive the first rate, up to the second inclusive the second, the third
// above it; of a base that crosses a limit only the part above it at the
// higher rate.
PodatekWedlugSkali PodatekWedlugProgow(const ProgPodatku& skala, double dochodZWyplata,
                                       double podstawa);

// The year's income to date as the card measures it: the year's pay `brutto`
// less the employee's pension, disability and sickness contributions at their
// rates `stawkaSkladek` (a fraction) of it and less the month's costs
// `kosztyMiesiaca` for each of the `miesiecy` months, each part to the grosz.
struct DochodRoku {
  double skladki = 0;
  double koszty = 0;
  double dochod = 0;
};
DochodRoku DochodRokuWedlugKarty(double brutto, double stawkaSkladek, double kosztyMiesiaca,
                                 double miesiecy);

// The year's income a payment comes after, by the card's rule
// (DochodRokuWedlugKarty): the year's pay before it `placaRoku` with the
// month's costs of his pay record `kosztyMiesiaca` for each of the `miesiecy`
// months of the year he was employed to this one (MiesiaceZatrudnieniaWRoku),
// but for the costs the payment takes itself (`kosztyWziete`, off its own base
// as the month's first payment).
double DochodPrzedWyplata(double placaRoku, double stawkaSkladek, double kosztyMiesiaca,
                          int miesiecy, double kosztyWziete);

// The months of the year, to the month of the list date `dataListy`
// ("dd-mm-rrrr") and with it, in which a person employed since
// `dataZatrudnienia` was employed, which bear the month's costs: from the month
// of the hire where the hire falls in that year, else from January; none
// before the hire. A date that cannot be read counts every month to this one.
int MiesiaceZatrudnieniaWRoku(const std::string& dataZatrudnienia, const std::string& dataListy);

}  // namespace trelvin
