// The wage results set back to their start before each calculation.
#include "payroll/wage_results.h"

#include "shell/global_state.h"

namespace trelvin {

void ZerujWynikiPlacy() {
  PlacaWyliczenia = RekordPlacy{};
  UrlopDni = 0;
  UrlopStawka = 0;
  Urlopowe = 0;
  StawkaDziennaChorobowa = 0;
  Chorobowe = 0;
  ZasilekMacierzynski = 0;
  ChoroboweZUS = 0;
  DniZasilkuMacierzynskiego = 0;
  DniZasilkuZUS = 0;
  ZasadniczaMiesiaca = 0;
  FunkcyjnyMiesiaca = 0;
  StazowyMiesiaca = 0;
  PremiaMiesiaca = 0;
  SpecjalnyMiesiaca = 0;
  InnyMiesiaca = 0;
  MotywacyjnyMiesiaca = 0;
  WiejskiMiesiaca = 0;
  SpecjalistycznyMiesiaca = 0;
  WychowawczyMiesiaca = 0;
  TrudnosciowyMiesiaca = 0;
  EkwiwalentMiesiaca = 0;
  NocnyMiesiaca = 0;
  WyrownaniaMiesiaca = 0;
  SzkodliwyMiesiaca = 0;
  MieszkaniowyMiesiaca = 0;
  Brutto = 0;
  BruttoBezChorobowego = 0;
  PodstawaZUS = 0;
  SkladkaEmerytalna = 0;
  SkladkaRentowa = 0;
  SklRentZP = 0;
  SkladkaChorobowa = 0;
  SkladkaWypadkowa = 0;
  KosztyUzyskaniaMiesiaca = 0;
  PodstawaPodatku = 0;
  PodstawaZdrowotna = 0;
  StawkaZdrowotna = 0;
  StawkaZdrowotnaIndywidualna = 0;
  SkladkaZDRIMiesiaca = 0;
  StawkaPMiesiaca = 0;
  PodatekBrutto = 0;
  UlgaZastosowana = 0;
  UlgaNiewykorzystana = 0;
  UlgaInwestycyjnaMiesiaca = 0;
  PodatekNetto = 0;
  PodatekKasa = 0;
  ZwiazekZawodowyMiesiaca = 0;
  SolidarnoscMiesiaca = 0;
  Potracenie1Miesiaca = 0;
  Potracenie2Miesiaca = 0;
  Potracenie3Miesiaca = 0;
  PotraceniaInneMiesiaca = 0;
  PZUMiesiaca = 0;
  ZFMRataMiesiaca = 0;
  KZPRataMiesiaca = 0;
  KZPSkladkaMiesiaca = 0;
  PielegnacyjnyMiesiaca = platform::Variant{};
  RodzinnyMiesiaca = platform::Variant{};
  ZWychowawczyMiesiaca = platform::Variant{};
  ZasilekZUSMiesiaca = platform::Variant{};
  IloscOsZRMiesiaca = platform::Variant{};
  IloscOsZPMiesiaca = platform::Variant{};
  PotraceniaOgolem = 0;
  Netto = 0;
  DoWyplaty = 0;
  KwotaROR = 0;
  Niedobor = 0;
  PodatekZUS = 0;
  SkladkiOdZUS = 0;
  PodatekOdZasilkow = 0;
  ZasilkiNaRORMiesiaca = 0;
  ZasilkiDoWyplaty = 0;
  PodstawaFP = 0;
  PodstawaFGSP = 0;
  KasaChorych = 0;
  NumerKontaROR.clear();
}

double SumaSkladnikowMiesiaca() {
  return ZasadniczaMiesiaca + FunkcyjnyMiesiaca + StazowyMiesiaca + PremiaMiesiaca +
         SpecjalnyMiesiaca + InnyMiesiaca + MotywacyjnyMiesiaca + WiejskiMiesiaca +
         SpecjalistycznyMiesiaca + WychowawczyMiesiaca + TrudnosciowyMiesiaca + EkwiwalentMiesiaca +
         NocnyMiesiaca + WyrownaniaMiesiaca + SzkodliwyMiesiaca + MieszkaniowyMiesiaca;
}

}  // namespace trelvin
