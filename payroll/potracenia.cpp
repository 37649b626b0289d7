// The last stages of the wage calculation: the deductions of the month, the net
// pay and how it is paid out (cash, bank account, benefits beside the pay), the
// Labour Fund and FGŚP bases, and the settling rules of groups "w", "z" and "u".
#include "payroll/wyliczenie.h"

#include <string>

#include "common/global_state.h"
#include "common/zmiene.h"
#include "payroll/wage_results.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// A deduction strictly between 0 and 1 is a percentage or a fraction of a base;
// anything else is an amount.
bool JestUlamkiem(double potracenie) {
  return potracenie > 0 && potracenie < 1;
}

// The base of a fractional savings-fund contribution, named by a keyword in the
// rates' PodstawaDoKZP. The keywords are tested in this order and a later match
// wins, so "mbrutto" beats "brutto" and "mzasadnicza" beats "zasadnicza".
double PodstawaDoSkladkiKZP(const Wyliczenie& w) {
  const auto zawiera = [](const char* slowo) {
    return PodstawaDoKZP.find(slowo) != std::string::npos;
  };
  double podstawa = 0;
  if (zawiera("brutto"))
    podstawa = BruttoBezChorobowego;
  if (zawiera("mbrutto"))
    podstawa = Brutto;
  if (zawiera("funkcyjny"))
    podstawa = Funkcyjny + ZasadniczaMiesiaca;
  if (zawiera("zasadnicza"))
    podstawa = w.ZasadniczaEtatu;
  if (zawiera("mzasadnicza"))
    podstawa = ZasadniczaMiesiaca;
  return podstawa;
}

double SkladkaKZPMiesiaca(const Wyliczenie& w) {
  if (!JestUlamkiem(KZPSkladka))
    return KZPSkladka;
  if (PodstawaDoKZP.empty())
    return ZaokraglijDoGroszy(ZasadniczaMiesiaca * KZPSkladka);
  return ZaokraglijDoGroszy(KZPSkladka * PodstawaDoSkladkiKZP(w));
}

// The sixteen month components with sick and holiday pay: the gross pay of the
// month before its rounding.
double BruttoPrzedZaokragleniem() {
  return SumaSkladnikowMiesiaca() + Chorobowe + Urlopowe;
}

// Step 1: the tax of the benefits paid on behalf of social insurance, at the
// first rate of the scale, less the relief the pay left unused.
void OpodatkujZasilkiZUS(Wyliczenie& w) {
  w.sekcja = 163;
  ZaokraglijDoZlotych(w.SumaZasilkowZUS);
  const double pierwszaStawka = platform::Val(Stawka1) / 100;
  double podatek = ZaokraglijDoGroszy(w.SumaZasilkowZUS * pierwszaStawka) - UlgaNiewykorzystana;
  if (podatek < 0)
    podatek = 0;
  w.PodatekOdZasilkowZUS = ZaokraglijDoZlotych(podatek);
}

// Step 2: each deduction of the pay record as the amount of the month.
void WyliczPotraceniaMiesiaca(Wyliczenie& w) {
  w.sekcja = 164;
  SolidarnoscMiesiaca = JestUlamkiem(Solidarnosc) ? Zasadnicza * Solidarnosc / 100 : Solidarnosc;
  ZwiazekZawodowyMiesiaca =
      JestUlamkiem(ZwiazekZawodowy) ? ZasadniczaMiesiaca * ZwiazekZawodowy / 100 : ZwiazekZawodowy;
  w.sekcja = 18;
  Potracenie1Miesiaca =
      Potracenie1 < 1 ? ZaokraglijDoGroszy(Zasadnicza * Potracenie1) : Potracenie1;
  Potracenie2Miesiaca = Potracenie2;
  PotraceniaInneMiesiaca = PotraceniaInne;
  PZUMiesiaca = PZU;
  w.sekcja = 15;
  ZFMRataMiesiaca = ZFMRata;
  KZPRataMiesiaca = KZPRata;
  KZPSkladkaMiesiaca = SkladkaKZPMiesiaca(w);
  w.sekcja = 21;
  PielegnacyjnyMiesiaca = Pielegnacyjny;
  RodzinnyMiesiaca = Rodzinny;
  ZWychowawczyMiesiaca = ZWychowawczy;
  ZasilekZUSMiesiaca = ZasilekZUS;
  IloscOsZRMiesiaca = IloscOsZR;
  IloscOsZPMiesiaca = IloscOsZP;
}

// Steps 3 to 6: everything withheld from the pay (the social contributions, the
// whole health contribution, the tax advance and ten deductions; not the
// deduction made after the benefits), the net pay and the benefits' own tax and
// contributions.
void WyliczNetto(Wyliczenie& w) {
  w.sekcja = 22;
  PotraceniaOgolem = w.SkladkiPracownika +
                     (KZPRataMiesiaca + ZFMRataMiesiaca + KZPSkladkaMiesiaca + Potracenie1Miesiaca +
                      Potracenie2Miesiaca + SkladkaZDRIMiesiaca + ZwiazekZawodowyMiesiaca +
                      SolidarnoscMiesiaca + PZUMiesiaca + PotraceniaInneMiesiaca) +
                     PodatekKasa;
  w.sekcja = 23;
  const double brutto = BruttoPrzedZaokragleniem();
  w.sekcja = 24;
  Netto = ZaokraglijDoGroszy(brutto - PotraceniaOgolem);
  PodatekZUS = ZaokraglijDoGroszy(w.PodatekOdZasilkowZUS);
  SkladkiOdZUS = ZaokraglijDoGroszy(ZasilekMacierzynski * StawkaEmerytalna +
                                    ZasilekMacierzynski * StawkaRentowa);
}

// Steps 7 to 12: the amount to pay, its shortfall, and the part sent to the bank
// account. A shortfall sends nothing to the account: it stays recorded in
// Niedobor, and the benefits paid out cover it.
void RozdzielWyplate(Wyliczenie& w) {
  w.sekcja = 25;
  KwotaROR = 0;
  Potracenie3Miesiaca = Potracenie3;
  DoWyplaty = Netto + PielegnacyjnyMiesiaca.Number() + RodzinnyMiesiaca.Number() +
              ZasilekZUSMiesiaca.Number() - Potracenie3;
  Niedobor = DoWyplaty < 0 ? -DoWyplaty : 0;
  NumerKontaROR = PlacaWyliczenia.NumerKontaROR.Text();
  const double naKonto = PlacaWyliczenia.ROR.Number();
  if (naKonto > 0 && !NumerKontaROR.empty()) {
    if (DoWyplaty > naKonto) {
      DoWyplaty -= naKonto;
      KwotaROR = naKonto;
    } else {
      KwotaROR = DoWyplaty > 0 ? DoWyplaty : 0;
      DoWyplaty = 0;
    }
  }
  ZaokraglijDoGroszy(DoWyplaty);
}

// Steps 13 and 14: the tax of the benefits paid beside the pay at the rate the
// pay's tax applied, set against the relief the pay left unused
// (UlgaNiewykorzystana becomes the part of it so used), and the benefits paid
// out, less the shortfall and that tax, to the account when the pay goes there.
void WyplacZasilki() {
  const double zasilki = ZasilekMacierzynski + ChoroboweZUS;
  double podatek = ZaokraglijDoGroszy(ZaokraglijDoZlotych(zasilki) * StawkaPMiesiaca);
  if (UlgaNiewykorzystana < podatek) {
    podatek -= UlgaNiewykorzystana;
  } else {
    UlgaNiewykorzystana = podatek;
    podatek = 0;
  }
  PodatekOdZasilkow = ZaokraglijDoZlotych(podatek);
  const double wyplacane = zasilki - Niedobor - PodatekOdZasilkow;
  const bool naKonto = KwotaROR != 0 && !NumerKontaROR.empty();
  ZasilkiNaRORMiesiaca = naKonto ? wyplacane : 0;
  ZasilkiDoWyplaty = naKonto ? 0 : wyplacane;
}

// Women over 55 and men over 60 have no fund bases; the first name as the pay
// record holds it tells a woman by its last letter "a". Without a readable birth
// date the age plays no part.
bool ZwolnionyZeWzgleduNaWiek(const Wyliczenie& w) {
  if (w.WiekNieznany)
    return false;
  const std::string ostatnia =
      platform::LCase(platform::Right(platform::RTrim(PlacaWyliczenia.Imie), 1));
  return ostatnia == "a" ? w.WiekPracownika > 55 : w.WiekPracownika > 60;
}

// Group "z": no income tax; only the health contribution is withheld from the
// base pay of the month.
void RozliczGrupeZ() {
  PodatekNetto = 0;
  PodatekBrutto = 0;
  PotraceniaOgolem = ZaokraglijDoGroszy(SkladkaZDRIMiesiaca + KasaChorych);
  DoWyplaty = ZasadniczaMiesiaca - PotraceniaOgolem;
}

// Group "u" with a base pay of at most 200: a small contract taxed at its flat
// rate, with the whole health contribution whatever the tax.
void RozliczUmoweRyczaltowa(const Wyliczenie& w) {
  SkladkaZDRIMiesiaca = ZaokraglijDoGroszyWGore(PodstawaZdrowotna * w.StawkaZDIProcent / 100);
  KasaChorych =
      ZaokraglijDoGroszyWGore(PodstawaZdrowotna * w.StawkaKasyProcent / 100) - SkladkaZDRIMiesiaca;
  PodatekBrutto = ZaokraglijDoZlotych(ZasadniczaMiesiaca * ZastosStaPOD);
  UlgaZastosowana = 0;
  PodatekNetto = PodatekBrutto;
  PodatekKasa = PodatekBrutto;
  PotraceniaOgolem =
      ZaokraglijDoGroszy(PodatekKasa + KasaChorych + SkladkaZDRIMiesiaca + w.SkladkiPracownika);
  DoWyplaty = ZasadniczaMiesiaca - PotraceniaOgolem;
}

}  // namespace

void WyliczPotraceniaIWyplate(Wyliczenie& w) {
  OpodatkujZasilkiZUS(w);
  WyliczPotraceniaMiesiaca(w);
  WyliczNetto(w);
  RozdzielWyplate(w);
  WyplacZasilki();
}

void WyliczPodstawyFunduszy(Wyliczenie& w) {
  w.sekcja = 25;
  PodstawaFGSP = 0;
  w.sekcja = 27;
  const bool zwolniony = ZwolnionyZeWzgleduNaWiek(w);
  if (platform::Left(KodUbezpieczenia, 2) != "05")
    PodstawaFGSP = FGSP == "1" || zwolniony ? 0 : PodstawaZUS;
  w.sekcja = 30;
  PodstawaFP = WskaznikFP == "1" || zwolniony ? 0 : PodstawaZUS;
}

void StosujRegulyGrup(Wyliczenie& w) {
  w.sekcja = 26;
  const std::string grupa = platform::LCase(Grupa);
  if (grupa == "w" && WskaznikFP == "2")
    PodstawaFP = BruttoBezChorobowego;
  w.sekcja = 80;
  if (grupa == "z")
    RozliczGrupeZ();
  else if (grupa == "u" && ZasadniczaMiesiaca <= 200)
    RozliczUmoweRyczaltowa(w);
}

}  // namespace trelvin
