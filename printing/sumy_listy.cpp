// The list totals as every card record adds to them, the employer's
// contributions worked out from them, and their printed lines.
#include "printing/sumy_listy.h"

#include "common/global_state.h"
#include "common/zmiene.h"
#include "payroll/przelaczniki_skladek.h"
#include "payroll/pulap_miesiaca.h"
#include "payroll/skladki_rcp.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "records/kod_wlasciciela.h"

namespace trelvin {
namespace {

using platform::Variant;

// Adds an amount as its column prints it, to the grosz (a half away from
// zero, as the printed "0.00" rounds it), so that a total is the sum of the
// amounts printed above it.
void Dodaj(Variant& suma, double wartosc) {
  // The amount is rounded before it is added, not the total afterwards: two amounts of 0.125 are
  // printed as 0.13 each and so add up to 0.26, not 0.25. BezResztyBinarnej then clears the binary
  // remainder, which would otherwise build up over a long list.
  suma = BezResztyBinarnej(
      suma.Number() + platform::RoundDecimal(wartosc, 2, platform::Rounding::kHalfAwayFromZero));
}

// Adds a count or a working-time fraction whole.
void DodajCale(Variant& suma, double wartosc) {
  // Rounding would spoil a working-time fraction: 3 of 8 is 0.375 and has to stay so, where Dodaj
  // would make it 0.38.
  suma = suma.Number() + wartosc;
}

// The payer's parts of the card's pension and disability.
struct CzesciPlatnika {
  double emerytalna = 0;
  double rentowa = 0;
};

// The payer's parts of the card's pension and disability: the insured's
// pension again and the disability at the payer's rate, as the card holds
// them. An owner pays both parts as one contribution, rounded once on his base
// under the ceiling as the settlement file declares it (SkladkiWlascicielaOd):
// his payer's part is what is left of it after the insured's part his card
// holds, so that his list's sums add up to what is declared.
CzesciPlatnika CzesciPlatnikaKarty(const RekordKarty& k, const WartosciStawek& stawki) {
  // For anyone but an owner the payer's pension part equals the insured's, so the same card field
  // is used again, and the disability part is already on the card.
  if (!KodWlasciciela(k.KodUbezpieczenia))
    return {k.SkladkaEmerytalna, k.SklRentZP};
  // The owner's contribution is worked out as a whole from his base under the yearly ceiling, so
  // that the split below cannot change what is declared.
  const SkladkiWlasciciela calosc =
      SkladkiWlascicielaOd(PodstawaKartyPodPulapem(k, stawki.KwotaGRE), stawki);
  // A part that is 0 on the card stays 0; without the test the subtraction would charge the payer
  // with the whole contribution. If the whole were 100.01 and the insured's part 50.01, the payer
  // would bear 50.00, and the two add up again exactly.
  return {
      k.SkladkaEmerytalna != 0 ? BezResztyBinarnej(calosc.emerytalna - k.SkladkaEmerytalna) : 0.0,
      k.SklRentZP != 0 ? BezResztyBinarnej(calosc.rentowa - k.SkladkaRentowa) : 0.0};
}

}  // namespace

// Prepares the totals for one list. A total that is set to 0 here differs from one left unset, and
// the two kinds of list start with different sets of zeros, so a new field has to be placed with
// both in mind.
SumyListy NoweSumyListy(OdmianaListy odmiana, const WartosciStawek& stawki) {
  SumyListy sumy;
  sumy.odmiana = odmiana;
  sumy.stawki = stawki;
  // The rate from the settings is what a list without cards shows; every card added later replaces
  // it with its own.
  sumy.rentowaPracodawcy = stawki.StawkaRentowaPracodawcy;
  RekordSumListy& s = sumy.rekord;
  if (odmiana == OdmianaListy::kPodglad) {
    // The preview starts just these three at zero and returns early. Its other totals stay unset
    // until a card adds to them.
    for (Variant* suma : {&s.SumaZasadnicza, &s.SumaPodstawaZUS, &s.SumaBrutto})
      *suma = 0.0;
    return sumy;
  }
  // The printout starts with far more zeros. Totals not named here, such as SumaROR or SumaNocny,
  // stay unset until the first card.
  for (Variant* suma : {&s.IloscOsob,
                        &s.SumaZasadnicza,
                        &s.SumaStazowy,
                        &s.SumaWychowawczy,
                        &s.SumaTrudnosciowy,
                        &s.SumaPodstawaPodatku,
                        &s.SumaKZPRata,
                        &s.SumaPZU,
                        &s.SumaPotraceniaInne,
                        &s.SumaPodatekNetto,
                        &s.SumaKasaChorych,
                        &s.SumaPoPotraceniach,
                        &s.SumaNettoZZasilkami,
                        &s.SumaFunkcyjny,
                        &s.SumaWiejski,
                        &s.SumaPremia,
                        &s.SumaPodstawaZdrowotna,
                        &s.SumaKZPSkladka,
                        &s.SumaSkladkaZDRI,
                        &s.SumaSolidarnosc,
                        &s.SumaPielegnacyjny,
                        &s.SumaInny,
                        &s.SumaSpecjalny,
                        &s.SumaSzkodliwy,
                        &s.SumaMieszkaniowy,
                        &s.SumaPodstawaZUS,
                        &s.SumaZwiazekZawodowy,
                        &s.SumaZFMRata,
                        &s.SumaPotracenie1,
                        &s.SumaRodzinny,
                        &s.SumaWyrownania,
                        &s.SumaDoWyplaty,
                        &s.SumaMotywacyjny,
                        &s.SumaEkwiwalent,
                        &s.SumaBrutto,
                        &s.SumaSkladkaChorobowa,
                        &s.SumaSkladkaRentowa,
                        &s.SumaSkladkaEmerytalna,
                        &s.SumaRazemPotracen,
                        &s.SumaZasilekZUS2,
                        &s.Pole44,
                        &s.SumaDniChorobowe331,
                        &s.SumaDniChoroboweZUS,
                        &s.SumaUrlopDni,
                        &s.SumaDniNieobecnosci,
                        &s.SumaChoroboweIMacierzynski,
                        &s.SumaChorobowe,
                        &s.SumaUrlopowe,
                        &s.SumaPotracenie3,
                        &s.SumaEtatow}) {
    *suma = 0.0;
  }
  return sumy;
}

// Call it once for each card, on totals from NoweSumyListy and before WyliczSkladkiZakladu. Plain
// amounts come from the card, while those that had to be worked out for the person, such as the
// net or the bank part, come from the third argument, so the totals match the printed cells.
void DodajDoSum(SumyListy& sumy, const RekordKarty& k, const WartosciOsoby& w) {
  RekordSumListy& s = sumy.rekord;
  DodajCale(s.IloscOsob, 1);
  Dodaj(s.SumaZasadnicza, k.Zasadnicza);
  Dodaj(s.SumaStazowy, k.Stazowy);
  Dodaj(s.SumaWychowawczy, k.Wychowawczy);
  Dodaj(s.SumaTrudnosciowy, k.Trudnosciowy);
  Dodaj(s.SumaPodstawaPodatku, k.PodstawaPodatku);
  Dodaj(s.SumaKZPRata, k.KZPRata);
  Dodaj(s.SumaPZU, k.PZU);
  Dodaj(s.SumaPotraceniaInne, k.PotraceniaInne);
  Dodaj(s.SumaPodatekNetto, k.PodatekNetto);
  Dodaj(s.SumaPodatekBrutto, k.PodatekBrutto);
  Dodaj(s.SumaKasaChorych, k.KasaChorych);
  Dodaj(s.SumaPoPotraceniach, w.PoPotraceniach);
  Dodaj(s.SumaNettoZZasilkami, w.NettoZZasilkami);
  Dodaj(s.SumaFunkcyjny, k.Funkcyjny);
  Dodaj(s.SumaWiejski, k.Wiejski);
  Dodaj(s.SumaPremia, k.Premia);
  Dodaj(s.SumaPodstawaZdrowotna, PodstawaZdrowotnaZgloszona(k));
  Dodaj(s.SumaKZPSkladka, k.KZPSkladka);
  Dodaj(s.SumaSkladkaZDRI, k.SkladkaZDRI);
  Dodaj(s.SumaSolidarnosc, k.Solidarnosc);
  Dodaj(s.SumaPielegnacyjny, k.Pielegnacyjny.Number());
  Dodaj(s.SumaROR, w.ROR);
  Dodaj(s.SumaInny, k.Inny);
  // Two allowances of the card share one total: 100 and 50 add 150 to it.
  Dodaj(s.SumaSpecjalny, k.Specjalny + k.Specjalistyczny);
  Dodaj(s.SumaSzkodliwy, k.Szkodliwy);
  Dodaj(s.SumaMieszkaniowy, k.Mieszkaniowy);
  Dodaj(s.SumaPodstawaZUS, k.PodstawaZUS);
  Dodaj(s.SumaZwiazekZawodowy, k.ZwiazekZawodowy);
  Dodaj(s.SumaZFMRata, k.ZFMRata);
  Dodaj(s.SumaPotracenie1, k.Potracenie1);
  Dodaj(s.SumaRodzinny, k.Rodzinny.Number());
  Dodaj(s.SumaWyrownania, k.Wyrownania);
  Dodaj(s.SumaDoWyplaty, w.DoWyplaty);
  Dodaj(s.SumaMotywacyjny, k.Motywacyjny);
  Dodaj(s.SumaEkwiwalent, k.Ekwiwalent);
  Dodaj(s.SumaBrutto, w.Brutto);
  Dodaj(s.SumaSkladkaChorobowa, k.SkladkaChorobowa);
  Dodaj(s.SumaSkladkaRentowa, k.SkladkaRentowa);
  Dodaj(s.SumaSkladkaEmerytalna, k.SkladkaEmerytalna);
  Dodaj(s.SumaRazemSkladek, w.RazemSkladek);
  Dodaj(s.SumaRazemPotracen, w.RazemPotracen);
  Dodaj(s.SumaZasilekZUS2, k.ZasilekZUS.Number());
  Dodaj(s.SumaDniChorobowe331, w.DniChorobowe331);
  Dodaj(s.SumaDniChoroboweZUS, w.DniChoroboweZUS);
  Dodaj(s.SumaUrlopDni, k.UrlopDni);
  Dodaj(s.SumaDniNieobecnosci, w.DniNieobecnosci);
  Dodaj(s.SumaChoroboweIMacierzynski, k.ZasilekMacierzynski + k.ChoroboweZUS);
  Dodaj(s.SumaChorobowe, k.Chorobowe);
  Dodaj(s.SumaUrlopowe, w.Urlopowe);
  Dodaj(s.SumaZasilekZUS, k.ZasilekZUS.Number());
  Dodaj(s.SumaZWychowawczy, k.ZWychowawczy.Number());
  Dodaj(s.SumaPotracenie2, k.Potracenie2);
  Dodaj(s.SumaPotracenie3, k.Potracenie3);
  // This sum is kept outside the record and is not rounded card by card. PodatekNettoListy adds it
  // to the net tax.
  sumy.podatekZasilkow += w.PodatekOdZasilkow;
  // A person without a usable working-time fraction is skipped here but has already been counted
  // among the persons above.
  if (w.UlamekEtatu)
    DodajCale(s.SumaEtatow, *w.UlamekEtatu);
  Dodaj(s.SumaNocny, k.Nocny);
  // The preview adds the benefits' tax and cash straight from the card. The printout adds the cash
  // only for a person with ZasilkiZUS, and its tax is worked out later from the list's total.
  if (sumy.odmiana == OdmianaListy::kPodglad) {
    s.Pole44 = 0.0;
    Dodaj(s.PodatekOdZasilkowListy, k.PodatekOdZasilkow);
    Dodaj(s.SumaZasilkiDoWyplaty, k.ZasilkiDoWyplaty);
  } else if (w.ZasilkiZUS) {
    Dodaj(s.SumaZasilkiDoWyplaty, w.ZasilkiDoWyplaty);
  }
  // The card's own switch does not decide by itself: the switches are first taken through
  // SkladkiZPrzelacznikow. The contribution is then rounded for each card, so the total can differ
  // by some grosze from the rate times the summed bases.
  if (SkladkiZPrzelacznikow(PrzelacznikiKarty(k)).wypadkowa)
    Dodaj(s.SkladkaWypadkowaPracodawcy,
          ZaokraglijDoGroszyWGore(k.PodstawaZUS * sumy.stawki.StawkaWypadkowa));
  const CzesciPlatnika platnika = CzesciPlatnikaKarty(k, sumy.stawki);
  Dodaj(s.SumaSklRentZP, platnika.rentowa);
  sumy.emerytalnaPlatnika = BezResztyBinarnej(sumy.emerytalnaPlatnika + platnika.emerytalna);
  // The last card's rate wins, and that is the percentage the disability line prints. The amount
  // beside it is the sum of the cards' own amounts.
  sumy.rentowaPracodawcy = k.StawkaRentowaPracodawcy;
  // The card is entered in the month first, and only then are its fund bases asked of the same
  // object; keep the two steps in this order.
  sumy.miesiac.DodajKarte(k);
  sumy.podstawyFunduszy.Dodaj(sumy.miesiac.PodstawyKarty(k));
}

platform::Variant PodatekNettoListy(const SumyListy& sumy) {
  // Without tax on benefits the total is handed back as it stands, unset if it was unset.
  // Otherwise the two are added, so 211 and 40 give 251.
  if (sumy.podatekZasilkow == 0)
    return sumy.rekord.SumaPodatekNetto;
  return sumy.rekord.SumaPodatekNetto.Number() + sumy.podatekZasilkow;
}

// Run it after the last card and before the lines are printed, as it fills the contributions and
// the cost they show.
void WyliczSkladkiZakladu(SumyListy& sumy) {
  RekordSumListy& s = sumy.rekord;
  const bool podglad = sumy.odmiana == OdmianaListy::kPodglad;
  s.SkladkaEmerytalnaPracodawcy = sumy.emerytalnaPlatnika;
  // The three funds are worked out from the bases summed over the list, unlike the accident and
  // disability contributions, which are sums of amounts found card by card.
  const KwotyFunduszy fundusze = FunduszeZPodstaw(sumy.podstawyFunduszy, sumy.stawki).kwoty;
  s.SkladkaFGSP = fundusze.fgsp;
  s.SkladkaFEP = fundusze.fep;
  s.SkladkaFP = fundusze.fp;
  sumy.SkladkiZakladuRazem = s.SkladkaFGSP.Number() + s.SkladkaFP.Number() +
                             s.SumaSklRentZP.Number() + s.SkladkaEmerytalnaPracodawcy.Number() +
                             s.SkladkaWypadkowaPracodawcy.Number() + s.SkladkaFEP.Number();
  sumy.KosztyPracowniczeFirmy = sumy.SkladkiZakladuRazem + s.SumaBrutto.Number();
  // The preview stops here because its benefits' tax already holds the sum of the cards, which the
  // step below would overwrite.
  if (podglad)
    return;
  // The benefits are rounded to whole zlotys before the rate is applied and the tax to grosze
  // after it. Stawka1 is a percentage held as text: at 20, benefits of 500.40 count as 500 and
  // give 100.00.
  s.PodatekOdZasilkowListy = ZaokraglijDoGroszy(
      platform::Val(sumy.stawki.Stawka1) * ZaokraglijDoZlotych(s.SumaChoroboweIMacierzynski) / 100);
}

std::string ProcentStawki(double stawka) {
  // Rates are held as fractions, so 0.0976 becomes 9.76. The product is cleared of its binary
  // remainder before formatting, and two decimals are kept even for a round rate.
  return platform::Format(BezResztyBinarnej(stawka * 100), "##0.00");
}

// Nothing is worked out here except the joint totals of the payer's and the insured's parts, so
// WyliczSkladkiZakladu must have run on these sums before.
void DrukujSkladkiZakladuListy(platform::PrintSurface& wydruk, const std::string& margines,
                               const SumyListy& sumy) {
  const RekordSumListy& s = sumy.rekord;
  const std::string zl = " zł";
  DrukujWiersze(
      wydruk, margines,
      {
          " Składka zakładu na Fundusz Pracy podstawa " +
              FormatujKwote11(sumy.podstawyFunduszy.fp) + "x" +
              ProcentStawki(sumy.stawki.StawkaFP) + "% =" + FormatujKwote9(s.SkladkaFP) + zl,
          " Składka zakładu na Fundusz G.Św.Pracownicz" +
              FormatujKwote11(sumy.podstawyFunduszy.fgsp) + "x" +
              ProcentStawki(sumy.stawki.StawkaFGSP) + "% =" + FormatujKwote9(s.SkladkaFGSP) + zl,
          " Składka zakładu na ubezpieczenie rentowe             " +
              ProcentStawki(sumy.rentowaPracodawcy) + "% =" + FormatujKwote9(s.SumaSklRentZP) + zl +
              "     Razem SklRentowa   =" +
              LiczbaGola(s.SumaSklRentZP.Number() + s.SumaSkladkaRentowa.Number()) + "zł",
          " Składka zakładu na ubezpieczenie emerytalne          " +
              ProcentStawki(sumy.stawki.StawkaEmerytalna) + "% =" +
              FormatujKwote9(s.SkladkaEmerytalnaPracodawcy) + zl + "     RazemSkl Emerytalna=" +
              LiczbaGola(s.SkladkaEmerytalnaPracodawcy.Number() +
                         s.SumaSkladkaEmerytalna.Number()) +
              "zł",
          " Składka zakładu na ubezpieczenie wypadkowe           " +
              ProcentStawki(sumy.stawki.StawkaWypadkowa) +
              "% =" + FormatujKwote9(s.SkladkaWypadkowaPracodawcy) + zl,
          " Składka zakładu na ubezpieczenie emerytalne pomostowe" +
              ProcentStawki(sumy.stawki.StawkaFEP) + "% =" + FormatujKwote9(s.SkladkaFEP) + zl,
          " Razem składki ubezpieczeniowe zakładu pracy                =" +
              FormatujKwote9(sumy.SkladkiZakladuRazem) + zl,
      });
  wydruk.Print();
  // The cost is the gross pay with all the employer's contributions on top, printed with two
  // decimals even when it is a whole amount.
  DrukujWiersz(wydruk, margines,
               {" Kwota kosztów pracowniczych firmy do księgi = ",
                platform::Format(sumy.KosztyPracowniczeFirmy, "##0.00"), zl});
  wydruk.Print();
  wydruk.Print();
}

}  // namespace trelvin
