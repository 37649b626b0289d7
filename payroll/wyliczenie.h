// The working values of one wage calculation and its stages, in the order the
// calculation runs them. Each stage reads the record buffer, the rate variables,
// the results of the stages before it and the working values, and sets its own
// results. A stage changes `sekcja` at the points the error message names; a
// run-time error is thrown as platform::RuntimeError and ends the calculation.
#pragma once

#include <string>

namespace trelvin {

struct Wyliczenie {
  int sekcja = 0;  // the section an error message names

  // Rates record: the whole health percent (field 15) and the percent not
  // deducted from the tax (field 30).
  double StawkaKasyProcent = 0;
  double StawkaZDIProcent = 0;

  // The list month and its day counts.
  int RokListy = 0;
  std::string MiesiacListy;  // "03"
  int DniMiesiaca = 0;
  int DniPodstawy = 0;
  int DniChoroby = 0;
  double DniBezplatne = 0;
  int DniNieprzepracowane = 0;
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
// Stage 12: costs, tax base, health base and health contribution.
void WyliczPodstawyPodatku(Wyliczenie& w);
// Stage 14: health split, income tax, reliefs, the under-26 relief.
void WyliczPodatek(Wyliczenie& w);
// Stage 15: deductions, net pay, pay-out, benefits paid out.
void WyliczPotraceniaIWyplate(Wyliczenie& w);
// Stages 16 to 18: the Labour Fund and FGŚP bases.
void WyliczPodstawyFunduszy(Wyliczenie& w);
// Stage 19: the rules of the groups "w", "z" and "u".
void StosujRegulyGrup(Wyliczenie& w);

}  // namespace trelvin
