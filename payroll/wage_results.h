// The wage results: what the wage calculation leaves for its callers (the card
// file, the month-start zeroing, the pay view, the holiday window). Each
// calculation starts with every result at 0 (texts empty) and sets them stage by
// stage; they keep their values until the next calculation.
//
// Types follow the shared state: amounts and day counts double, whole numbers
// int, items kept as the pay record holds them Variant. KasaChorych and
// NumerKontaROR, also results, live with the shared state (common/global_state.h).
#pragma once

#include "platform/variant.h"
#include "records/rekord_placy.h"

namespace trelvin {

struct WynikiPlacy {
  // The pay record as the calculation read it, unchanged by the stages: the card
  // file takes its copies of the sick periods, unpaid days, switches and options
  // from it.
  RekordPlacy PlacaWyliczenia;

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
  double Niedobor = 0;  // the shortfall of a negative cash payment
  double PodatekZUS = 0;
  double SkladkiOdZUS = 0;
  double PodatekOdZasilkow = 0;
  double ZasilkiNaRORMiesiaca = 0;
  double ZasilkiDoWyplaty = 0;
  double PodstawaFP = 0;
  double PodstawaFGSP = 0;
};

// All results in one object, so that one assignment sets them back.
inline WynikiPlacy wynikiPlacy;

// The names the stages and their callers use, each a reference to its member.
inline RekordPlacy& PlacaWyliczenia = wynikiPlacy.PlacaWyliczenia;
inline int& UrlopDni = wynikiPlacy.UrlopDni;
inline double& UrlopStawka = wynikiPlacy.UrlopStawka;
inline double& Urlopowe = wynikiPlacy.Urlopowe;
inline double& StawkaDziennaChorobowa = wynikiPlacy.StawkaDziennaChorobowa;
inline double& Chorobowe = wynikiPlacy.Chorobowe;
inline double& ZasilekMacierzynski = wynikiPlacy.ZasilekMacierzynski;
inline double& ChoroboweZUS = wynikiPlacy.ChoroboweZUS;
inline double& DniZasilkuMacierzynskiego = wynikiPlacy.DniZasilkuMacierzynskiego;
inline double& DniZasilkuZUS = wynikiPlacy.DniZasilkuZUS;
inline double& ZasadniczaMiesiaca = wynikiPlacy.ZasadniczaMiesiaca;
inline double& FunkcyjnyMiesiaca = wynikiPlacy.FunkcyjnyMiesiaca;
inline double& StazowyMiesiaca = wynikiPlacy.StazowyMiesiaca;
inline double& PremiaMiesiaca = wynikiPlacy.PremiaMiesiaca;
inline double& SpecjalnyMiesiaca = wynikiPlacy.SpecjalnyMiesiaca;
inline double& InnyMiesiaca = wynikiPlacy.InnyMiesiaca;
inline double& MotywacyjnyMiesiaca = wynikiPlacy.MotywacyjnyMiesiaca;
inline double& WiejskiMiesiaca = wynikiPlacy.WiejskiMiesiaca;
inline double& SpecjalistycznyMiesiaca = wynikiPlacy.SpecjalistycznyMiesiaca;
inline double& WychowawczyMiesiaca = wynikiPlacy.WychowawczyMiesiaca;
inline double& TrudnosciowyMiesiaca = wynikiPlacy.TrudnosciowyMiesiaca;
inline double& EkwiwalentMiesiaca = wynikiPlacy.EkwiwalentMiesiaca;
inline double& NocnyMiesiaca = wynikiPlacy.NocnyMiesiaca;
inline double& WyrownaniaMiesiaca = wynikiPlacy.WyrownaniaMiesiaca;
inline double& SzkodliwyMiesiaca = wynikiPlacy.SzkodliwyMiesiaca;
inline double& MieszkaniowyMiesiaca = wynikiPlacy.MieszkaniowyMiesiaca;
inline double& Brutto = wynikiPlacy.Brutto;
inline double& BruttoBezChorobowego = wynikiPlacy.BruttoBezChorobowego;
inline double& PodstawaZUS = wynikiPlacy.PodstawaZUS;
inline double& SkladkaEmerytalna = wynikiPlacy.SkladkaEmerytalna;
inline double& SkladkaRentowa = wynikiPlacy.SkladkaRentowa;
inline double& SklRentZP = wynikiPlacy.SklRentZP;
inline double& SkladkaChorobowa = wynikiPlacy.SkladkaChorobowa;
inline double& SkladkaWypadkowa = wynikiPlacy.SkladkaWypadkowa;
inline double& KosztyUzyskaniaMiesiaca = wynikiPlacy.KosztyUzyskaniaMiesiaca;
inline double& PodstawaPodatku = wynikiPlacy.PodstawaPodatku;
inline double& PodstawaZdrowotna = wynikiPlacy.PodstawaZdrowotna;
inline double& StawkaZdrowotna = wynikiPlacy.StawkaZdrowotna;
inline double& StawkaZdrowotnaIndywidualna = wynikiPlacy.StawkaZdrowotnaIndywidualna;
inline double& SkladkaZDRIMiesiaca = wynikiPlacy.SkladkaZDRIMiesiaca;
inline double& StawkaPMiesiaca = wynikiPlacy.StawkaPMiesiaca;
inline double& PodatekBrutto = wynikiPlacy.PodatekBrutto;
inline double& UlgaZastosowana = wynikiPlacy.UlgaZastosowana;
inline double& UlgaNiewykorzystana = wynikiPlacy.UlgaNiewykorzystana;
inline double& UlgaInwestycyjnaMiesiaca = wynikiPlacy.UlgaInwestycyjnaMiesiaca;
inline double& PodatekNetto = wynikiPlacy.PodatekNetto;
inline double& PodatekKasa = wynikiPlacy.PodatekKasa;
inline double& ZwiazekZawodowyMiesiaca = wynikiPlacy.ZwiazekZawodowyMiesiaca;
inline double& SolidarnoscMiesiaca = wynikiPlacy.SolidarnoscMiesiaca;
inline double& Potracenie1Miesiaca = wynikiPlacy.Potracenie1Miesiaca;
inline double& Potracenie2Miesiaca = wynikiPlacy.Potracenie2Miesiaca;
inline double& Potracenie3Miesiaca = wynikiPlacy.Potracenie3Miesiaca;
inline double& PotraceniaInneMiesiaca = wynikiPlacy.PotraceniaInneMiesiaca;
inline double& PZUMiesiaca = wynikiPlacy.PZUMiesiaca;
inline double& ZFMRataMiesiaca = wynikiPlacy.ZFMRataMiesiaca;
inline double& KZPRataMiesiaca = wynikiPlacy.KZPRataMiesiaca;
inline double& KZPSkladkaMiesiaca = wynikiPlacy.KZPSkladkaMiesiaca;
inline platform::Variant& PielegnacyjnyMiesiaca = wynikiPlacy.PielegnacyjnyMiesiaca;
inline platform::Variant& RodzinnyMiesiaca = wynikiPlacy.RodzinnyMiesiaca;
inline platform::Variant& ZWychowawczyMiesiaca = wynikiPlacy.ZWychowawczyMiesiaca;
inline platform::Variant& ZasilekZUSMiesiaca = wynikiPlacy.ZasilekZUSMiesiaca;
inline platform::Variant& IloscOsZRMiesiaca = wynikiPlacy.IloscOsZRMiesiaca;
inline platform::Variant& IloscOsZPMiesiaca = wynikiPlacy.IloscOsZPMiesiaca;
inline double& PotraceniaOgolem = wynikiPlacy.PotraceniaOgolem;
inline double& Netto = wynikiPlacy.Netto;
inline double& DoWyplaty = wynikiPlacy.DoWyplaty;
inline double& KwotaROR = wynikiPlacy.KwotaROR;
inline double& Niedobor = wynikiPlacy.Niedobor;
inline double& PodatekZUS = wynikiPlacy.PodatekZUS;
inline double& SkladkiOdZUS = wynikiPlacy.SkladkiOdZUS;
inline double& PodatekOdZasilkow = wynikiPlacy.PodatekOdZasilkow;
inline double& ZasilkiNaRORMiesiaca = wynikiPlacy.ZasilkiNaRORMiesiaca;
inline double& ZasilkiDoWyplaty = wynikiPlacy.ZasilkiDoWyplaty;
inline double& PodstawaFP = wynikiPlacy.PodstawaFP;
inline double& PodstawaFGSP = wynikiPlacy.PodstawaFGSP;

// The sixteen pay components of the month, without sick pay and holiday pay.
double SumaSkladnikowMiesiaca();

// Sets every result above, KasaChorych and NumerKontaROR to 0 or empty.
void ZerujWynikiPlacy();

}  // namespace trelvin
