// The values a payroll list printout computes for one employee from the card
// record, before printing the employee's lines and adding them to the totals;
// the list, the slips and the list's preview compute them alike.
#pragma once

#include <optional>
#include <string>

#include "records/rekord_karty.h"

namespace trelvin {

// Whom a payroll list's values and lines are for: the printed list (and its
// slips) or the on-screen preview, which reads a few values differently.
enum class OdmianaListy { kWydruk, kPodglad };

struct WartosciOsoby {
  double RazemPotracen = 0;     // every deduction but Potracenie3; no owner's own contribution
  double Brutto = 0;            // the card's gross pay rounded to grosze
  double PoPotraceniach = 0;    // Brutto less RazemPotracen; an owner's pay-out
  double Zasilki = 0;           // the benefits paid with the pay
  double NettoZZasilkami = 0;   // PoPotraceniach, Zasilki and the ZUS benefits less their tax
  double PodatekNetto = 0;      // the tax of the pay and of the ZUS benefits
  double ROR = 0;               // paid to the bank account: pay and ZUS benefits
  double DoWyplaty = 0;         // paid in cash: pay and ZUS benefits (GotowkaKarty)
  double DniChoroboweZUS = 0;   // days of the sick periods coded other than "331"
  std::string KodChorobowyZUS;  // the code of the last of them
  double DniChorobowe331 = 0;   // days of the sick periods coded "331"
  std::string KodChorobowy331;
  double DniNieobecnosci = 0;  // days of the three unpaid periods
  double RazemSkladek = 0;     // the employee's pension, disability and sickness contributions
  double Urlopowe = 0;  // holiday pay recomputed from its rate and days; rounded for the printout
  std::optional<double> UlamekEtatu;  // the working-time fraction, when its denominator is above 0

  // Whether the card holds maternity or sick benefit paid on behalf of social
  // insurance, with their tax and cash payment as the card run set them.
  bool ZasilkiZUS = false;
  double PodatekOdZasilkow = 0;
  double ZasilkiDoWyplaty = 0;
};

// What a card pays in cash: the pay and the ZUS benefits paid beside it. The
// payroll list's "DoWypłaty" and the banknote breakdown.
double GotowkaKarty(const RekordKarty& karta);

// Everything withheld from the card's pay but Potracenie3, the tax and the
// employee's contributions included. An owner (KodWlasciciela) pays her own
// social and health contributions herself: her card records them, but none is
// withheld from her pay. The payroll list's "Razem potrąceń" and the annual
// card's deductions.
double RazemPotracenKarty(const RekordKarty& karta);

// The preview counts sick period 1 whatever its days (a day count read from the
// card is never empty) and keeps the holiday pay unrounded.
WartosciOsoby WyliczWartosciOsoby(const RekordKarty& karta, OdmianaListy odmiana);

}  // namespace trelvin
