// The last stages of the wage calculation: the deductions of the month, the net
// pay and how it is paid out (cash, bank account, benefits beside the pay), the
// Labour Fund and FGŚP bases, and the settling rules of groups "w", "z" and "u".
#include "payroll/przelaczniki_skladek.h"
#include "payroll/wyliczenie.h"
#include "payroll/wyniki_placy.h"

#include <algorithm>
#include <string>

#include "common/zmiene.h"
#include "payroll/podstawa_funduszu_pracy.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/wylicz.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/potracenie_ulamkowe.h"
#include "records/stawki_roku_wartosc.h"

namespace trelvin {
namespace {

// The base of a fractional savings-fund contribution, named by a keyword in the
// rates' PodstawaDoKZP. The keywords are tested in this order and a later match
// wins, so "mbrutto" beats "brutto" and "mzasadnicza" beats "zasadnicza".
double PodstawaDoSkladkiKZP(const Wyliczenie& w) {
  const auto zawiera = [&w](const char* slowo) {
    return w.stawki.PodstawaDoKZP.find(slowo) != std::string::npos;
  };
  double podstawa = 0;
  if (zawiera("brutto"))
    podstawa = w.wyniki.BruttoBezChorobowego;
  if (zawiera("mbrutto"))
    podstawa = w.wyniki.Brutto;
  if (zawiera("funkcyjny"))
    podstawa = w.placa.Funkcyjny + w.wyniki.ZasadniczaMiesiaca;
  if (zawiera("zasadnicza"))
    podstawa = w.ZasadniczaEtatu;
  if (zawiera("mzasadnicza"))
    podstawa = w.wyniki.ZasadniczaMiesiaca;
  return podstawa;
}

double SkladkaKZPMiesiaca(const Wyliczenie& w) {
  if (!PotracenieUlamkiem(w.placa.KZPSkladka))
    return w.placa.KZPSkladka;
  if (w.stawki.PodstawaDoKZP.empty())
    return ZaokraglijDoGroszy(w.wyniki.ZasadniczaMiesiaca * w.placa.KZPSkladka);
  return ZaokraglijDoGroszy(w.placa.KZPSkladka * PodstawaDoSkladkiKZP(w));
}

// The sixteen month components with sick and holiday pay: the gross pay of the
// month before its rounding.
double BruttoPrzedZaokragleniem(const Wyliczenie& w) {
  return SumaSkladnikowMiesiaca(w.wyniki) + w.wyniki.Chorobowe + w.wyniki.Urlopowe;
}

// Step 1: the tax of the benefits paid on behalf of social insurance, at the
// first rate of the scale, less the relief the pay left unused.
void OpodatkujZasilkiZUS(Wyliczenie& w) {
  w.sekcja = 163;
  ZaokraglijDoZlotych(w.SumaZasilkowZUS);
  const double pierwszaStawka = platform::Val(w.stawki.Stawka1) / 100;
  double podatek =
      ZaokraglijDoGroszy(w.SumaZasilkowZUS * pierwszaStawka) - w.wyniki.UlgaNiewykorzystana;
  if (podatek < 0)
    podatek = 0;
  w.PodatekOdZasilkowZUS = ZaokraglijDoZlotych(podatek);
}

// Step 2: each deduction of the pay record as the amount of the month.
void WyliczPotraceniaMiesiaca(Wyliczenie& w) {
  w.sekcja = 164;
  w.wyniki.SolidarnoscMiesiaca = KwotaSkladkiZwiazkowej(w.placa.Solidarnosc, w.placa.Zasadnicza);
  w.wyniki.ZwiazekZawodowyMiesiaca =
      KwotaSkladkiZwiazkowej(w.placa.Zwiazek, w.wyniki.ZasadniczaMiesiaca);
  w.sekcja = 18;
  w.wyniki.Potracenie1Miesiaca = w.placa.Potracenie1 < 1
                                     ? ZaokraglijDoGroszy(w.placa.Zasadnicza * w.placa.Potracenie1)
                                     : w.placa.Potracenie1;
  w.wyniki.Potracenie2Miesiaca = w.placa.Potracenie2;
  w.wyniki.PotraceniaInneMiesiaca = w.placa.PotraceniaInne;
  w.wyniki.PZUMiesiaca = w.placa.PZU;
  w.sekcja = 15;
  w.wyniki.ZFMRataMiesiaca = w.placa.ZFMRata;
  w.wyniki.KZPRataMiesiaca = w.placa.KZPRata;
  w.wyniki.KZPSkladkaMiesiaca = SkladkaKZPMiesiaca(w);
  w.sekcja = 21;
  w.wyniki.PielegnacyjnyMiesiaca = w.placa.Pielegnacyjny;
  w.wyniki.RodzinnyMiesiaca = w.placa.Rodzinny;
  w.wyniki.ZWychowawczyMiesiaca = w.placa.ZWychowawczy;
  w.wyniki.ZasilekZUSMiesiaca = w.placa.ZasilekZUS;
  w.wyniki.IloscOsZRMiesiaca = w.placa.IloscOsZR;
  w.wyniki.IloscOsZPMiesiaca = w.placa.IloscOsZP;
}

// The deductions of the month in the order they are withheld: first the two
// typed deductions, which carry a bailiff's, then the instalments, the savings
// contribution, the union dues, the insurance and the other deductions.
constexpr double WynikiPlacy::*kKolejnoscPotracen[] = {
    &WynikiPlacy::Potracenie1Miesiaca,   &WynikiPlacy::Potracenie2Miesiaca,
    &WynikiPlacy::KZPRataMiesiaca,       &WynikiPlacy::ZFMRataMiesiaca,
    &WynikiPlacy::KZPSkladkaMiesiaca,    &WynikiPlacy::ZwiazekZawodowyMiesiaca,
    &WynikiPlacy::SolidarnoscMiesiaca,   &WynikiPlacy::PZUMiesiaca,
    &WynikiPlacy::PotraceniaInneMiesiaca};

// What is withheld of a deduction of `kwota` from `zostalo` left to pay: the
// whole deduction as far as it reaches, never more than is left; what is left
// falls by it and what could not be withheld joins the shortfall.
double Potracona(double kwota, double& zostalo, double& niedobor) {
  const double potracona = kwota > zostalo ? std::max(zostalo, 0.0) : kwota;
  zostalo = ZaokraglijDoGroszy(zostalo - potracona);
  niedobor += kwota - potracona;
  return potracona;
}

}  // namespace

PotraceniaPotracone PotracKolejno(WynikiPlacy& wyniki, double zostalo) {
  PotraceniaPotracone potracone;
  for (double WynikiPlacy::*potracenie : kKolejnoscPotracen) {
    wyniki.*potracenie = Potracona(wyniki.*potracenie, zostalo, potracone.niedobor);
    potracone.suma += wyniki.*potracenie;
  }
  return potracone;
}

void PodzielNaKonto(WynikiPlacy& wyniki, double naKonto) {
  if (wyniki.DoWyplaty > naKonto) {
    wyniki.DoWyplaty -= naKonto;
    wyniki.KwotaROR = naKonto;
  } else {
    wyniki.KwotaROR = wyniki.DoWyplaty;
    wyniki.DoWyplaty = 0;
  }
}

namespace {

// Steps 3 to 6: everything withheld from the pay (the social contributions, the
// whole health contribution, the tax advance and the ten deductions, each only
// as far as the pay after the contributions and the tax allows; not the
// deduction made after the benefits), the net pay and the benefits' own tax and
// contributions. Niedobor starts with what the pay could not cover.
void WyliczNetto(Wyliczenie& w) {
  w.sekcja = 22;
  const double obowiazkowe =
      w.SkladkiPracownika + w.wyniki.SkladkaZDRIMiesiaca + w.wyniki.PodatekKasa;
  w.sekcja = 23;
  const double brutto = BruttoPrzedZaokragleniem(w);
  const PotraceniaPotracone potracone =
      PotracKolejno(w.wyniki, ZaokraglijDoGroszy(brutto - obowiazkowe));
  w.wyniki.Niedobor = potracone.niedobor;
  w.wyniki.PotraceniaOgolem = obowiazkowe + potracone.suma;
  w.sekcja = 24;
  w.wyniki.Netto = ZaokraglijDoGroszy(brutto - w.wyniki.PotraceniaOgolem);
  w.wyniki.PodatekZUS = ZaokraglijDoGroszy(w.PodatekOdZasilkowZUS);
  w.wyniki.SkladkiOdZUS =
      ZaokraglijDoGroszyWGore(w.wyniki.ZasilekMacierzynski * w.stawki.StawkaEmerytalna +
                              w.wyniki.ZasilekMacierzynski * w.stawki.StawkaRentowa);
}

// Step 13: the tax of the benefits paid beside the pay at the rate the pay's
// tax applied, set against the relief the pay left unused
// (UlgaNiewykorzystana becomes the part of it so used). The benefits less
// their tax: what they bring to pay. A month without benefits keeps what the
// pay left unused, which the month's next payment takes.
double OpodatkujZasilkiWyplacane(Wyliczenie& w) {
  const double zasilki = w.wyniki.ZasilekMacierzynski + w.wyniki.ChoroboweZUS;
  if (zasilki <= 0) {
    w.wyniki.PodatekOdZasilkow = 0;
    return zasilki;
  }
  double podatek = ZaokraglijDoGroszy(ZaokraglijDoZlotych(zasilki) * w.wyniki.StawkaPMiesiaca);
  if (w.wyniki.UlgaNiewykorzystana < podatek) {
    podatek -= w.wyniki.UlgaNiewykorzystana;
  } else {
    w.wyniki.UlgaNiewykorzystana = podatek;
    podatek = 0;
  }
  w.wyniki.PodatekOdZasilkow = ZaokraglijDoZlotych(podatek);
  return zasilki - w.wyniki.PodatekOdZasilkow;
}

// Steps 7 to 12 and 14: the amount to pay and the part sent to the bank
// account, and the benefits paid beside the pay. The deduction after the
// benefits is withheld as far as the net pay, the benefits paid with it and
// those paid beside it reach; what the pay's cash cannot cover comes off the
// benefits paid beside it, what nothing covers joins the shortfall. Nothing
// paid is below 0. The benefits beside the pay go to the account when the pay
// does.
void RozdzielWyplate(Wyliczenie& w, double zasilkiPoPodatku) {
  w.sekcja = 25;
  w.wyniki.KwotaROR = 0;
  const double placa = w.wyniki.Netto + w.wyniki.PielegnacyjnyMiesiaca.Number() +
                       w.wyniki.RodzinnyMiesiaca.Number() + w.wyniki.ZasilekZUSMiesiaca.Number();
  double zostalo = ZaokraglijDoGroszy(placa + std::max(zasilkiPoPodatku, 0.0));
  w.wyniki.Potracenie3Miesiaca =
      Potracona(w.placa.PotraceniaPoZasilkach, zostalo, w.wyniki.Niedobor);
  w.wyniki.DoWyplaty = placa - w.wyniki.Potracenie3Miesiaca;
  const double zZasilkow = w.wyniki.DoWyplaty < 0 ? -w.wyniki.DoWyplaty : 0;
  w.wyniki.DoWyplaty += zZasilkow;
  w.wyniki.NumerKontaROR = w.placa.NumerKontaROR.Text();
  // An empty amount, an empty item or an empty text alike, sends nothing there.
  const double naKonto = platform::Trim(w.placa.ROR.Text()).empty() ? 0 : w.placa.ROR.Number();
  if (naKonto > 0 && !w.wyniki.NumerKontaROR.empty())
    PodzielNaKonto(w.wyniki, naKonto);
  ZaokraglijDoGroszy(w.wyniki.DoWyplaty);
  const double wyplacane = zasilkiPoPodatku - zZasilkow;
  const bool zasilkiNaKonto = w.wyniki.KwotaROR != 0 && !w.wyniki.NumerKontaROR.empty();
  w.wyniki.ZasilkiNaRORMiesiaca = zasilkiNaKonto ? wyplacane : 0;
  w.wyniki.ZasilkiDoWyplaty = zasilkiNaKonto ? 0 : wyplacane;
}

// The age that frees from the funds in the list's month, by the one rule
// (ZwolnionyZFunduszy): the person's PESEL tells a woman, without one the
// first name as the pay record holds it. Without a readable birth date the
// age plays no part.
bool ZwolnionyZeWzgleduNaWiek(const Wyliczenie& w) {
  return ZwolnionyZFunduszy({w.osoba.Pesel, w.placa.Imie, w.skladniki.DataUrodzenia},
                            w.dane.dataListy);
}

// Group "z": no income tax; only the health contribution is withheld from the
// base pay of the month, but from an owner's nothing: she pays it herself.
void RozliczGrupeZ(Wyliczenie& w) {
  w.wyniki.PodatekNetto = 0;
  w.wyniki.PodatekBrutto = 0;
  w.wyniki.PotraceniaOgolem =
      JestWlascicielem(w) ? 0
                          : ZaokraglijDoGroszy(w.wyniki.SkladkaZDRIMiesiaca + w.wyniki.KasaChorych);
  w.wyniki.DoWyplaty = w.wyniki.ZasadniczaMiesiaca - w.wyniki.PotraceniaOgolem;
}

// Group "u" with a base pay of at most 200: a small contract taxed at its flat
// rate, with the whole health contribution whatever the tax; an owner's tax alone
// is withheld, as she pays her own contributions herself.
void RozliczUmoweRyczaltowa(Wyliczenie& w) {
  w.wyniki.SkladkaZDRIMiesiaca =
      ZaokraglijDoGroszyWGore(w.wyniki.PodstawaZdrowotna * ProcentZDI(w.stawki) / 100);
  w.wyniki.KasaChorych =
      ZaokraglijDoGroszyWGore(w.wyniki.PodstawaZdrowotna * ProcentKasyChorych(w.stawki) / 100) -
      w.wyniki.SkladkaZDRIMiesiaca;
  w.wyniki.PodatekBrutto = ZaokraglijDoZlotych(w.wyniki.ZasadniczaMiesiaca * w.placa.ZastosStaPOD);
  w.wyniki.UlgaZastosowana = 0;
  w.wyniki.PodatekNetto = w.wyniki.PodatekBrutto;
  w.wyniki.PodatekKasa = w.wyniki.PodatekBrutto;
  w.wyniki.PotraceniaOgolem =
      JestWlascicielem(w) ? ZaokraglijDoGroszy(w.wyniki.PodatekKasa)
                          : ZaokraglijDoGroszy(w.wyniki.PodatekKasa + w.wyniki.KasaChorych +
                                               w.wyniki.SkladkaZDRIMiesiaca + w.SkladkiPracownika);
  w.wyniki.DoWyplaty = w.wyniki.ZasadniczaMiesiaca - w.wyniki.PotraceniaOgolem;
}

}  // namespace

void WyliczPotraceniaIWyplate(Wyliczenie& w) {
  OpodatkujZasilkiZUS(w);
  WyliczPotraceniaMiesiaca(w);
  WyliczNetto(w);
  RozdzielWyplate(w, OpodatkujZasilkiWyplacane(w));
}

void WyliczPodstawyFunduszy(Wyliczenie& w) {
  w.sekcja = 27;
  // The card alone is the month the calculation knows: the funds' rule on it,
  // the bases on the part that bore pension contributions.
  const OsobaFunduszy osoba{w.osoba.WskaznikFP, w.osoba.FGSP, w.osoba.KodUbezpieczenia,
                            PrzelacznikiPlacy(w.placa), ZwolnionyZeWzgleduNaWiek(w)};
  w.sekcja = 30;
  const NaleznoscFunduszy naleznosc = NaleznoscFunduszyMiesiaca(
      osoba, w.wyniki.PodstawaZUS,
      MinimalnaPlacaMiesiaca(w.stawki.MinBrutto, w.DniChoroby, w.DniMiesiaca));
  const PodstawyFunduszy podstawy =
      PodstawyFunduszyTytulu(naleznosc, w.PodstawaEmerytalnoRentowa, false);
  w.wyniki.PodstawaFGSP = podstawy.fgsp;
  w.wyniki.PodstawaFP = podstawy.fp;
}

void StosujRegulyGrup(Wyliczenie& w) {
  w.sekcja = 26;
  const std::string grupa = platform::LCase(w.osoba.Grupa);
  if (grupa == "w" && w.osoba.WskaznikFP == "2")
    w.wyniki.PodstawaFP = w.wyniki.BruttoBezChorobowego;
  w.sekcja = 80;
  if (grupa == "z")
    RozliczGrupeZ(w);
  else if (grupa == "u" && w.wyniki.ZasadniczaMiesiaca <= 200)
    RozliczUmoweRyczaltowa(w);
}

}  // namespace trelvin
