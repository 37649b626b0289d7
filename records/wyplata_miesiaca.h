// What a person's month paid, and of what kind: the pay of the monthly list,
// the benefits the payer paid on behalf of the social insurance, and the lines
// of the additional lists. Every output that asks whether a month was paid
// takes this one answer: the costs the wage calculation gives the card, the
// rows of PIT-4, the costs of PIT-11 and of the certificate.
#pragma once

#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"

namespace trelvin {

struct WyplataMiesiaca {
  // The taxable pay of the monthly list: pay, sick pay and holiday pay (the
  // card's gross, field 135).
  double placa = 0;
  // The benefits the payer paid on behalf of the social insurance: of code 311
  // (field 176) and the others, such as sickness benefit 313 (field 148).
  double zasilki = 0;
  // The tax withheld from those benefits, after the relief the pay left unused
  // (field 60).
  double podatekOdZasilkow = 0;
  // A line of an additional list (hours, additional payments, a 13th salary,
  // a holiday benefit, a jubilee award) paid the person in the month.
  bool zLinii = false;
  // The costs are a fraction of what is paid (KosztyUlamkiem): each payment,
  // card or line, bears its own.
  bool kosztyUlamkiem = false;
};

// The month as its card holds it; the lines are the caller's to add.
WyplataMiesiaca WyplataKarty(const RekordKarty& karta);

// The monthly relief a card's computation used, of the relief `kwotaUlgi` its
// pay took (field 31: 0 where the pay bore no tax) of which it left
// `niewykorzystana` unused (field 173): what it took less what it left; where
// benefits were paid beside the pay (`zZasilkami`), field 173 holds what their
// tax used of what the pay left, and the card used that with what the pay's
// tax applied (`zastosowana`, field 174).
double UlgaWykorzystana(double kwotaUlgi, double zastosowana, double niewykorzystana,
                        bool zZasilkami);

// The monthly relief the card `karta` used (UlgaWykorzystana): what it took
// less what it left for the next payment, which that payment counts as it uses
// it. Adding what each payment of a month used counts the month's relief once.
double UlgaWykorzystanaKarty(const RekordKarty& karta);

// The monthly relief `ulgaMiesiaca` (the pay record's) a card that used
// `wykorzystana` of it leaves for the month's next payment, its pay and the
// benefits beside it counted; never below 0.
double UlgaPozostawionaPoKarcie(double ulgaMiesiaca, double wykorzystana);

// A line of an additional list, of the person of the pay record `placa`,
// paid the month `wyplata`.
void DodajLinie(WyplataMiesiaca& wyplata, const RekordPlacy* placa);

// Whether the card record's month is one whose tax the payer declares: active,
// and no owner's, who pays his own advances.
bool KartaPodatnika(const RekordKarty& karta);

// Whether the month paid income of the employment, by the card's pay or by a
// line: only such a month bears costs and makes its person a taxpayer of the
// wages (PIT-4's first row). Benefits alone are none.
bool ZWynagrodzeniem(const WyplataMiesiaca& wyplata);

// Whether the month paid benefits: its person is a taxpayer of the benefits
// (PIT-4's row "5.Zasiłki  z ubezp.społ.").
bool ZZasilkami(const WyplataMiesiaca& wyplata);

// The tax withheld from the month's benefits, which PIT-4's row of benefits
// declares: none in a month that paid no benefit.
double PodatekZasilkow(const WyplataMiesiaca& wyplata);

// The costs the month bears, once whichever file paid it: the card's costs
// `kosztyKarty` when its pay bore them, with what its lines took where the
// costs are each payment's own fraction; when a line alone paid the month, the
// costs its lines bear (`kosztyLinii`: what they took as the month's first
// payment, as PIT-11 and the certificate report them; the annual card's by the
// pay record, KosztyPlacy), which the card made without pay could not bear;
// none in a month without income of the employment (a card written before
// this rule carries costs there too).
double KosztyWyplaty(const WyplataMiesiaca& wyplata, double kosztyKarty, double kosztyLinii);

// The costs a month of pay bears by the pay record `placa`: below 1 a fraction
// of the base pay less the employee's contributions (`zasadniczaPoSkladkach`),
// the increased costs `kosztyZwiekszone` of a commuter, or the amount as set.
double KosztyPlacy(const RekordPlacy& placa, double kosztyZwiekszone, double zasadniczaPoSkladkach);

// Whether the pay record's costs are a fraction of what is paid (a mandate's
// 20 %), which each payment takes of its own income, not once a month.
bool KosztyUlamkiem(const RekordPlacy& placa);

// The costs and relief a line of an additional list takes, whose income after
// its contributions is `dochod`, from what it takes of its month (`wziete`):
// where the pay record `placa` sets the costs as a fraction, the line's own
// fraction of its income, as its card takes the fraction of its pay
// (KosztyPlacy); else `wziete` as it is.
KosztyIUlga KosztyIUlgaZDochodu(KosztyIUlga wziete, const RekordPlacy* placa, double dochod);

}  // namespace trelvin
