// The employer's contributions that close the hours and additional-payments
// printouts and previews: six lines with their rates and amounts and the line
// of their total, from the list's contribution base gathered employee by
// employee. The set summary adds up the same amounts for the lists of its
// sections.
#pragma once

#include <string>
#include <vector>

#include "common/wartosci_stawek.h"
#include "payroll/podstawa_funduszu_pracy.h"
#include "payroll/skladki_i_podatek.h"
#include "platform/variant.h"
#include "printing/wydruk.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

// The group letter an older sums file of the two lists was printed under: the
// list `skrotListy`'s group `grupaListy` (as its registry entry has it, in
// small letters as the chosen list's), or when the list has none the group of
// the last employee of its person file.
std::string GrupaWydrukuListy(const std::string& grupaListy, const std::string& skrotListy);

// The employer's six contributions, each in złoty to the grosz.
struct SkladkiZakladu {
  double fp = 0;
  double fgsp = 0;
  double rentowa = 0;
  double emerytalna = 0;
  double wypadkowa = 0;
  double fep = 0;

  double Razem() const { return fp + fgsp + rentowa + emerytalna + wypadkowa + fep; }
  void Dodaj(const SkladkiZakladu& s);
};

// What one employee brings to the employer's contributions of a list, by the
// payroll's rule: the pay that bears contributions, its part under the yearly
// ceiling (the base of the pension and disability contributions and of the
// funds), the funds his month bears (the one rule, NaleznoscFunduszyMiesiaca),
// and his switches (the employer's pension by the pension switch, the
// disability by the disability switch, the accident by the accident switch
// beside a social one).
struct OsobaZakladu {
  double podstawa = 0;
  double podstawaPodPulapem = 0;
  NaleznoscFunduszy fundusze{.ubezpieczony = true, .fp = true, .fgsp = true};
  PrzelacznikiSkladek skladki;
};

// What a 13th-salary line of gross `brutto` brings to the employer's base of
// its employee with the switches `przelaczniki` and the funds `fundusze` of
// his month: its pension and disability base is the room the yearly ceiling
// `kwotaGRE` left after the year's pay the line stored (PlacaPrzedTrzynastka).
OsobaZakladu OsobaZakladuTrzynastki(const RekordListyDodatkowej& linia, double brutto,
                                    const PrzelacznikiSkladek& przelaczniki,
                                    const NaleznoscFunduszy& fundusze, double kwotaGRE);

// The employer's base of a list gathered employee by employee: the bases of
// the employees whose switches charge them accident (SkladkiZPrzelacznikow)
// together (accident, not capped), the Labour Fund's and the FGŚP's bases of
// the employees each charges (PodstawyFunduszyTytulu), and the pension and disability
// contributions of the employees whose switch charges them, each rounded for
// its employee as the pay card and the settlement file round them, then added
// up, so that every printout and summary shows the one amount. Every
// contribution is at the rates `stawki` of the year of the list's month.
struct PodstawaZakladu {
  WartosciStawek stawki;
  double podstawa = 0;
  double podstawaFP = 0;
  double podstawaFGSP = 0;
  double emerytalna = 0;
  double rentowa = 0;

  void DodajOsobe(const OsobaZakladu& osoba);
};

// The pension and disability contributions are those gathered per employee;
// every other amount is the rate times its whole base, rounded half up to the
// grosz as the pay card rounds a contribution (ZaokraglijDoGroszyWGore): the
// Labour Fund and the FGŚP on the base of the employees each charges, whatever
// the group. No bridging pension: the payroll charges it on the pay of a
// month's card only, never on hours, additional payments or a 13th salary.
SkladkiZakladu SkladkiZakladuListy(const PodstawaZakladu& baza);

// What a sums file keeps of the employer's contributions: the base, the Labour
// Fund and FGŚP contributions as printed and the pension and disability
// contributions gathered per employee, each empty in a file written before it
// was kept.
struct SumyZakladu {
  double podstawa = 0;
  platform::Variant fp;
  platform::Variant fgsp;
  platform::Variant emerytalna;
  platform::Variant rentowa;
};

// A list known by its sums file: the contributions kept there; one a file
// does not keep is the rate of `stawki` times the base, as such a file's printout had it
// (no Labour Fund for group "u"). No bridging pension, whatever such a
// printout had.
SkladkiZakladu SkladkiZakladuListy(const SumyZakladu& sumy, const std::string& grupa,
                                   const WartosciStawek& stawki);

// The per-employee items a sums file keeps of the list gathered in `baza`.
SumyZakladu SumyZakladuListy(const PodstawaZakladu& baza);

// The lines of SkladkiZakladuListy and their total, without the margin; the
// guaranteed-benefits fund's line under the label `etykietaFGSP`.
std::vector<std::string> LinieSkladekZakladu(const PodstawaZakladu& baza,
                                             const std::string& etykietaFGSP = kEtykietaFGSP);

}  // namespace trelvin
