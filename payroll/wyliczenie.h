// The working values of one wage calculation and its stages, in the order the
// calculation runs them. Each stage reads the records and the rates of its
// input, the results of the stages before it and the working values, and sets
// its own results. A stage changes `sekcja` at the points the error message
// names; a run-time error is thrown as platform::RuntimeError and ends the
// calculation.
#pragma once

#include <optional>
#include <string>

#include "payroll/wylicz.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"

namespace trelvin {

struct Wyliczenie {
  explicit Wyliczenie(const DaneWyliczenia& dane);
  Wyliczenie(const Wyliczenie&) = delete;
  Wyliczenie& operator=(const Wyliczenie&) = delete;

  const DaneWyliczenia& dane;
  const RekordPlacy& placa;  // the pay record as read; no stage changes it
  const RekordOsoby& osoba;
  WynikWyliczenia wynik;
  WynikiPlacy& wyniki;               // wynik.wyniki
  SkladnikiPoWyliczeniu& skladniki;  // wynik.skladniki, from the pay record
  StawkiRoku& stawki;                // wynik.stawki

  int sekcja = 0;  // the section an error message names

  // Adds a message for the caller to show.
  void Pokaz(std::string tekst, int styl, std::string tytul = "");

  // The list month and its day counts.
  int RokListy = 0;
  std::string MiesiacListy;  // "03"
  int DniMiesiaca = 0;
  int DniPodstawy = 0;
  int DniChoroby = 0;
  double DniBezplatne = 0;
  int DniNieprzepracowane = 0;
  // The part of the month's working hours before the hire or after the end of
  // employment, 0 to 1.
  double CzescPozaZatrudnieniem = 0;
  // The unpaid periods whose dates read: their days, which are taken off by
  // their working hours rather than at 1/30 a day, and the part of the
  // month's working hours those dates hold, 0 to 1.
  double DniBezplatneGodzinami = 0;
  double CzescBezplatna = 0;
  double WskaznikEtatu = 0;

  // Seniority and the pay components.
  int LataPracy = 0;
  int ProcentStazowy = 0;
  int GodzinyNieobecnosci = 0;
  double ZasadniczaEtatu = 0;
  double StazowyPomniejszony = 0;
  double WiejskiPomniejszony = 0;
  double MieszkaniowyPomniejszony = 0;
  bool StazBezProgow = false;  // the payer counts every year of seniority, without a cap

  // Sick pay and benefits by class: A paid by the employer, B code 311, C on
  // behalf of social insurance.
  double SumaChorobowego = 0;
  double SumaMacierzynskiego = 0;
  double SumaZasilkowZUS = 0;
  int DniKlasyB = 0;
  int DniKlasyC = 0;

  // Social insurance.
  double BruttoOdPoczatkuRoku = 0;
  double PodstawaEmerytalnoRentowa = 0;
  double SkladkiPracownika = 0;

  // Income tax.
  double KosztyOdPoczatkuRoku = 0;
  double SkladkiOdPoczatkuRoku = 0;
  double DochodOdPoczatkuRoku = 0;
  double WiekPracownika = 0;  // calendar age at the list date, in years
  bool WiekNieznany = false;  // the birth date could not be read: no age rules

  // Benefits' tax.
  double PodatekOdZasilkowZUS = 0;
};

// The payer's owner (an insurance code beginning "051"): she leaves the
// calculation after her full health contribution, is paid nothing by the
// stages of the pay-out, and pays her own contributions herself.
bool JestWlascicielem(const Wyliczenie& w);

// Step 5, after the holiday pay: the list year and month, the days of the
// month, the base days (31 for an owner in a month of 31), the sick days (the
// four periods' days rounded half to even), the unpaid days, the days not
// worked and the working-time index (the fraction "  1  2" gives 0.5, an empty
// or zero fraction 1, a zero denominator the pay record's index).
void PoliczDniMiesiaca(Wyliczenie& w);
// Stage 7: no more unpaid days than the month's base days.
void OgraniczDniBezplatne(Wyliczenie& w);
// Why the list month is paid nothing: the pay record's hire date lies in a
// later month, or its end of employment in an earlier one; the message names
// the person, the date and the month. Nothing when the employment reaches
// into the month, or a date does not read as "dd-mm-rrrr".
std::optional<std::string> PozaZatrudnieniem(const Wyliczenie& w);
// Stage 6: the holiday pay of the list month's settled holiday block: its
// holiday days (only in a month whose rate is above 0), its daily rate and
// their product rounded to grosze.
void WyliczUrlopowe(Wyliczenie& w);
// Stage 6: years of employment and the seniority percent.
void WyliczStaz(Wyliczenie& w);
// Stage 8: the default daily sick base.
void KopiujChorobowe(Wyliczenie& w);
// Stage 9: sick pay and benefits of the four sick periods.
void WyliczChorobowe(Wyliczenie& w);
// Stage 10: pay components, absence reduction, gross pay.
void WyliczSkladnikiPlacy(Wyliczenie& w);
// Stage 11: social-insurance base and contributions.
void WyliczSkladkiZUS(Wyliczenie& w);
// The contributions of stage 11 on the contribution base the results hold:
// the pension and disability base under the yearly ceiling after the year's
// pay before the month, each contribution by the person's switch.
void WyliczSkladkiOdPodstawy(Wyliczenie& w);
// Stage 12: costs, tax base, health base and health contribution.
void WyliczPodstawyPodatku(Wyliczenie& w);
// The health contribution of stage 12 on the health base the results hold.
void WyliczSkladkeZdrowotna(Wyliczenie& w);
// Stage 14: health split, income tax, reliefs, the under-26 relief.
void WyliczPodatek(Wyliczenie& w);
// Stage 15: deductions, net pay, pay-out, benefits paid out.
void WyliczPotraceniaIWyplate(Wyliczenie& w);
// Stages 16 to 18: the Labour Fund and FGŚP bases.
void WyliczPodstawyFunduszy(Wyliczenie& w);
// Stage 19: the rules of the groups "w", "z" and "u".
void StosujRegulyGrup(Wyliczenie& w);

}  // namespace trelvin
