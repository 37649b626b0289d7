// The results of the last wage calculation a window asked for, as the windows
// and the later steps of a run read them (the card file, the month-start
// zeroing, the pay view, the holiday window). WyliczWyplate sets them all from
// the engine's result; they keep their values until the next calculation.
#pragma once

#include "payroll/wyniki_placy.h"
#include "platform/variant.h"

namespace trelvin {

// All results in one object, so that one assignment sets them back.
inline WynikiPlacy wynikiPlacy;

// The names the stages and their callers use, each a reference to its member.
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
inline double& KasaChorych = wynikiPlacy.KasaChorych;

// The sixteen pay components of the month of the last calculation.
double SumaSkladnikowMiesiaca();

// Sets every result above and NumerKontaROR to 0 or empty.
void ZerujWynikiPlacy();

}  // namespace trelvin
