// The wage results: every amount the wage calculation gives for one employee's
// month, the values the card, the pay view and the printouts use. Types follow
// the records: amounts and day counts double, whole numbers int, items kept as
// the pay record holds them Variant.
#pragma once

#include <string>

#include "platform/variant.h"

namespace trelvin {

struct WynikiPlacy {
  // Holiday pay of the month.
  int UrlopDni = 0;
  double UrlopStawka = 0;  // daily holiday rate
  double Urlopowe = 0;

  // Sick pay and benefits of the month.
  double StawkaDziennaChorobowa = 0;  // default daily sick base
  double Chorobowe = 0;               // paid by the employer
  double ZasilekMacierzynski = 0;     // periods of code 311
  double ChoroboweZUS = 0;            // paid on behalf of social insurance
  double DniZasilkuMacierzynskiego = 0;
  double DniZasilkuZUS = 0;

  // Pay components of the month and the gross pay.
  double ZasadniczaMiesiaca = 0;
  double FunkcyjnyMiesiaca = 0;
  double StazowyMiesiaca = 0;
  double PremiaMiesiaca = 0;
  double SpecjalnyMiesiaca = 0;
  double InnyMiesiaca = 0;
  double MotywacyjnyMiesiaca = 0;
  double WiejskiMiesiaca = 0;
  double SpecjalistycznyMiesiaca = 0;
  double WychowawczyMiesiaca = 0;
  double TrudnosciowyMiesiaca = 0;
  double EkwiwalentMiesiaca = 0;
  double NocnyMiesiaca = 0;
  double WyrownaniaMiesiaca = 0;
  double SzkodliwyMiesiaca = 0;
  double MieszkaniowyMiesiaca = 0;
  double Brutto = 0;
  // The pay of a full month as paid, without absences, sick or holiday pay:
  // a part-timer's base pay at her working time.
  double BruttoBezChorobowego = 0;

  // Social-insurance base and contributions.
  double PodstawaZUS = 0;
  double SkladkaEmerytalna = 0;
  double SkladkaRentowa = 0;
  double SklRentZP = 0;  // the employer's disability contribution
  double SkladkaChorobowa = 0;
  double SkladkaWypadkowa = 0;

  // Costs, tax and health contribution.
  double KosztyUzyskaniaMiesiaca = 0;
  double PodstawaPodatku = 0;
  double PodstawaZdrowotna = 0;
  double StawkaZdrowotna = 0;              // the whole health percent
  double StawkaZdrowotnaIndywidualna = 0;  // the percent not deducted from the tax
  double SkladkaZDRIMiesiaca = 0;          // the health part not deducted from the tax
  double StawkaPMiesiaca = 0;              // the tax rate applied, a fraction
  double PodatekBrutto = 0;
  double UlgaZastosowana = 0;
  double UlgaNiewykorzystana = 0;
  double UlgaInwestycyjnaMiesiaca = 0;  // investment relief the month used
  double PodatekNetto = 0;
  double PodatekKasa = 0;

  // Deductions, net pay, pay-out and fund bases.
  double ZwiazekZawodowyMiesiaca = 0;
  double SolidarnoscMiesiaca = 0;
  double Potracenie1Miesiaca = 0;
  double Potracenie2Miesiaca = 0;
  double Potracenie3Miesiaca = 0;
  double PotraceniaInneMiesiaca = 0;
  double PZUMiesiaca = 0;
  double ZFMRataMiesiaca = 0;
  double KZPRataMiesiaca = 0;
  double KZPSkladkaMiesiaca = 0;
  platform::Variant PielegnacyjnyMiesiaca;
  platform::Variant RodzinnyMiesiaca;
  platform::Variant ZWychowawczyMiesiaca;
  platform::Variant ZasilekZUSMiesiaca;
  platform::Variant IloscOsZRMiesiaca;
  platform::Variant IloscOsZPMiesiaca;
  double PotraceniaOgolem = 0;
  double Netto = 0;
  double DoWyplaty = 0;
  double KwotaROR = 0;  // paid to the bank account
  double Niedobor = 0;  // the deductions the pay could not cover, left unwithheld
  double PodatekZUS = 0;
  double SkladkiOdZUS = 0;
  double PodatekOdZasilkow = 0;
  double ZasilkiNaRORMiesiaca = 0;
  double ZasilkiDoWyplaty = 0;
  double PodstawaFP = 0;
  double PodstawaFGSP = 0;

  // The health contribution deducted from the tax, and the bank account the
  // pay goes to (the pay record's, as read).
  double KasaChorych = 0;
  std::string NumerKontaROR;
};

// The sixteen pay components of the month, without sick pay and holiday pay.
double SumaSkladnikowMiesiaca(const WynikiPlacy& wynik);

}  // namespace trelvin
