// The wage results: what the wage calculation leaves for its callers (the card
// file, the month-start zeroing, the pay view, the holiday window). Each
// calculation starts with every result at 0 (texts empty) and sets them stage by
// stage; they keep their values until the next calculation.
//
// Types follow the shared state: amounts and day counts double, whole numbers
// int, items kept as the pay record holds them Variant. KasaChorych and
// NumerKontaROR, also results, live with the shared state (shell/global_state.h).
#pragma once

#include "platform/variant.h"
#include "records/rekord_placy.h"

namespace trelvin {

// The pay record as the calculation read it, unchanged by the stages: the card
// file takes its copies of the sick periods, unpaid days, switches and options
// from it.
inline RekordPlacy PlacaWyliczenia;

// Holiday pay of the month.
inline int UrlopDni = 0;
inline double UrlopStawka = 0;  // daily holiday rate
inline double Urlopowe = 0;

// Sick pay and benefits of the month.
inline double StawkaDziennaChorobowa = 0;  // default daily sick base
inline double Chorobowe = 0;               // paid by the employer
inline double ZasilekMacierzynski = 0;     // periods of code 311
inline double ChoroboweZUS = 0;            // paid on behalf of social insurance
inline double DniZasilkuMacierzynskiego = 0;
inline double DniZasilkuZUS = 0;

// Pay components of the month and the gross pay.
inline double ZasadniczaMiesiaca = 0;
inline double FunkcyjnyMiesiaca = 0;
inline double StazowyMiesiaca = 0;
inline double PremiaMiesiaca = 0;
inline double SpecjalnyMiesiaca = 0;
inline double InnyMiesiaca = 0;
inline double MotywacyjnyMiesiaca = 0;
inline double WiejskiMiesiaca = 0;
inline double SpecjalistycznyMiesiaca = 0;
inline double WychowawczyMiesiaca = 0;
inline double TrudnosciowyMiesiaca = 0;
inline double EkwiwalentMiesiaca = 0;
inline double NocnyMiesiaca = 0;
inline double WyrownaniaMiesiaca = 0;
inline double SzkodliwyMiesiaca = 0;
inline double MieszkaniowyMiesiaca = 0;
inline double Brutto = 0;
inline double BruttoBezChorobowego = 0;

// Social-insurance base and contributions.
inline double PodstawaZUS = 0;
inline double SkladkaEmerytalna = 0;
inline double SkladkaRentowa = 0;
inline double SklRentZP = 0;  // the employer's disability contribution
inline double SkladkaChorobowa = 0;
inline double SkladkaWypadkowa = 0;

// Costs, tax and health contribution.
inline double KosztyUzyskaniaMiesiaca = 0;
inline double PodstawaPodatku = 0;
inline double PodstawaZdrowotna = 0;
inline double StawkaZdrowotna = 0;              // the whole health percent
inline double StawkaZdrowotnaIndywidualna = 0;  // the percent not deducted from the tax
inline double SkladkaZDRIMiesiaca = 0;          // the health part not deducted from the tax
inline double StawkaPMiesiaca = 0;              // the tax rate applied, a fraction
inline double PodatekBrutto = 0;
inline double UlgaZastosowana = 0;
inline double UlgaNiewykorzystana = 0;
inline double UlgaInwestycyjnaMiesiaca = 0;  // investment relief the month used
inline double PodatekNetto = 0;
inline double PodatekKasa = 0;

// Deductions, net pay, pay-out and fund bases.
inline double ZwiazekZawodowyMiesiaca = 0;
inline double SolidarnoscMiesiaca = 0;
inline double Potracenie1Miesiaca = 0;
inline double Potracenie2Miesiaca = 0;
inline double Potracenie3Miesiaca = 0;
inline double PotraceniaInneMiesiaca = 0;
inline double PZUMiesiaca = 0;
inline double ZFMRataMiesiaca = 0;
inline double KZPRataMiesiaca = 0;
inline double KZPSkladkaMiesiaca = 0;
inline platform::Variant PielegnacyjnyMiesiaca;
inline platform::Variant RodzinnyMiesiaca;
inline platform::Variant ZWychowawczyMiesiaca;
inline platform::Variant ZasilekZUSMiesiaca;
inline platform::Variant IloscOsZRMiesiaca;
inline platform::Variant IloscOsZPMiesiaca;
inline double PotraceniaOgolem = 0;
inline double Netto = 0;
inline double DoWyplaty = 0;
inline double KwotaROR = 0;  // paid to the bank account
inline double Niedobor = 0;  // the shortfall of a negative cash payment
inline double PodatekZUS = 0;
inline double SkladkiOdZUS = 0;
inline double PodatekOdZasilkow = 0;
inline double ZasilkiNaRORMiesiaca = 0;
inline double ZasilkiDoWyplaty = 0;
inline double PodstawaFP = 0;
inline double PodstawaFGSP = 0;

// The sixteen pay components of the month, without sick pay and holiday pay.
double SumaSkladnikowMiesiaca();

// Sets every result above, KasaChorych and NumerKontaROR to 0 or empty.
void ZerujWynikiPlacy();

}  // namespace trelvin
