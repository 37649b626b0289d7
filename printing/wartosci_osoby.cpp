// The per-employee values of the payroll list, each by its rule.
#include "printing/wartosci_osoby.h"

#include <algorithm>

#include "common/zmiene.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/kod_wlasciciela.h"

namespace trelvin {
namespace {

constexpr const char* kKodNieplatny = "331";

// The four sick periods counted by their code: "331" on one side, any other on
// the other; a period without days counts on neither, but for the preview's
// period 1, whose days always count.
void PoliczDniChorobowe(const RekordKarty& k, OdmianaListy odmiana, WartosciOsoby& w) {
  const struct {
    double dni;
    std::string kod;
  } okresy[] = {
      {k.Liczbadni1, k.KodPrzerwy1.Text()},
      {k.Liczbadni2, k.KodPrzerwy2.Text()},
      {k.Liczbadni3.Number(), k.KodPrzerwy3.Text()},
      {k.Liczbadni4.Number(), k.KodPrzerwy4.Text()},
  };
  const bool pierwszyZawsze = odmiana == OdmianaListy::kPodglad;
  for (const auto& okres : okresy) {
    const bool liczony = okres.dni > 0 || (pierwszyZawsze && &okres == &okresy[0]);
    if (!liczony)
      continue;
    if (okres.kod == kKodNieplatny) {
      w.DniChorobowe331 += okres.dni;
      w.KodChorobowy331 = okres.kod;
    } else {
      w.DniChoroboweZUS += okres.dni;
      w.KodChorobowyZUS = okres.kod;
    }
  }
}

std::optional<double> UlamekEtatu(const std::string& etat) {
  const double mianownik = platform::Val(platform::Right(etat, 3));
  if (mianownik <= 0)
    return std::nullopt;
  return platform::Val(platform::Left(etat, 3)) / mianownik;
}

// The benefits paid on behalf of social insurance as the card run paid them:
// their tax, and what is left of them in cash or on the account.
void WezZasilkiZUS(const RekordKarty& k, WartosciOsoby& w) {
  w.ZasilkiZUS = k.ZasilekMacierzynski + k.ChoroboweZUS > 0;
  w.PodatekOdZasilkow = k.PodatekOdZasilkow;
  w.ZasilkiDoWyplaty = k.ZasilkiDoWyplaty;
}

// The card's pay after everything withheld but Potracenie3. An owner's gross
// is the base of the contributions she pays herself, not pay: she is paid only
// what her list's group pays her (nothing on most lists) and nothing beside
// it, so her pay-out is all her net, and no total takes her base as pay.
double PoPotraceniach(const RekordKarty& k, double brutto, double razemPotracen) {
  if (KodWlasciciela(k.KodUbezpieczenia))
    return k.DoWyplaty;
  return brutto - razemPotracen;
}

}  // namespace

double RazemPotracenKarty(const RekordKarty& k) {
  const bool wlasneSkladki = KodWlasciciela(k.KodUbezpieczenia);
  const auto potracona = [wlasneSkladki](double skladka) { return wlasneSkladki ? 0.0 : skladka; };
  return k.ZFMRata + k.KZPRata + k.KZPSkladka + k.PotraceniaInne + k.ZwiazekZawodowy +
         k.Solidarnosc + k.PZU + k.Potracenie1 + k.Potracenie2 + potracona(k.SkladkaZDRI) +
         k.PodatekNetto + potracona(k.KasaChorych) + potracona(k.SkladkaChorobowa) +
         potracona(k.SkladkaRentowa) + potracona(k.SkladkaEmerytalna);
}

double GotowkaKarty(const RekordKarty& k) {
  return k.DoWyplaty + k.ZasilkiDoWyplaty;
}

WartosciOsoby WyliczWartosciOsoby(const RekordKarty& k, OdmianaListy odmiana) {
  WartosciOsoby w;
  w.RazemPotracen = RazemPotracenKarty(k);
  w.Brutto = ZaokraglijDoGroszy(k.Brutto);
  w.PoPotraceniach = PoPotraceniach(k, w.Brutto, w.RazemPotracen);
  w.Zasilki = k.ZasilekZUS.Number() + k.Rodzinny.Number() + k.Pielegnacyjny.Number();
  // The bank part of the pay is at most what the pay leaves after Potracenie3,
  // and never below 0: a deduction the pay did not cover came off the benefits.
  const double placaNaKonto = std::min(k.ROR, w.PoPotraceniach + w.Zasilki - k.Potracenie3);
  WezZasilkiZUS(k, w);
  w.NettoZZasilkami =
      w.PoPotraceniach + w.Zasilki + k.ZasilekMacierzynski + k.ChoroboweZUS - k.PodatekOdZasilkow;
  w.PodatekNetto = k.PodatekNetto + k.PodatekOdZasilkow;
  w.ROR = std::max(placaNaKonto, 0.0) + k.ZasilkiNaROR;
  w.DoWyplaty = GotowkaKarty(k);
  PoliczDniChorobowe(k, odmiana, w);
  w.DniNieobecnosci = platform::Val(k.Pole102.Text()) + platform::Val(k.Pole108.Text()) +
                      platform::Val(k.Pole112.Text());
  w.RazemSkladek = k.SkladkaEmerytalna + k.SkladkaRentowa + k.SkladkaChorobowa;
  w.Urlopowe = k.UrlopStawka * k.UrlopDni;
  if (odmiana == OdmianaListy::kWydruk)
    w.Urlopowe = ZaokraglijDoGroszy(w.Urlopowe);
  w.UlamekEtatu = UlamekEtatu(k.Etat);
  return w;
}

}  // namespace trelvin
