// The preview's table lines, each a row of columns opened by "|": a money
// column shows its amount or its dash, a day column a code and a count.
#include "printing/wiersze_podgladu.h"

#include "common/global_state.h"
#include "common/zmiene.h"
#include "payroll/skladki_rcp.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "printing/wydruk.h"

namespace trelvin {
namespace {

using platform::Variant;

std::string K(const Variant& kwota, int szerokosc) {
  return KomorkaKwoty(kwota, szerokosc);
}

// An amount column whose zero has a text of its own.
std::string KomorkaZero(const Variant& kwota, int szerokosc, const char* zero) {
  // `zero` stands in for the whole cell, bar included, so it must be one character longer than
  // `szerokosc`: nine for a column of 8.
  return kwota.Number() == 0 ? zero : K(kwota, szerokosc);
}

// Three places of a day count: a blank and the count's two-character form, or
// the count whole when it has three digits, so a total of 100 days keeps its
// hundreds; blanks when the count is not above 0.
std::string TrzyMiejscaDni(double dni, std::string (*dwaZnaki)(const Variant&)) {
  if (dni <= 0)
    return "   ";
  return dni >= 100 ? FormatujLiczbe3(dni) : " " + dwaZnaki(dni);
}

// Column 1 of a sick-day count: the code of the last period counted and the days.
std::string KomorkaChorobowa(const std::string& kod, double dni,
                             std::string (*dwaZnaki)(const Variant&)) {
  // The code goes in unpadded, so the cell keeps its six places with a three-character code such
  // as "331". With no days the code is left out too.
  return "|" + (dni > 0 ? kod + TrzyMiejscaDni(dni, dwaZnaki) : platform::Space(6));
}

// Serves the day counts that have no single code: holidays, absences and the totals. Three blanks
// take the code's place, and the bar is included, unlike in the KomorkaDni the printed list calls.
std::string KomorkaDni(double dni, std::string (*dwaZnaki)(const Variant&)) {
  return "|   " + TrzyMiejscaDni(dni, dwaZnaki);
}

// The working time as its numerator and denominator stand, three places each.
std::string KomorkaEtatu(const std::string& etat) {
  // The blanks are added before the cut, so a short text still fills six places: "001/002" gives
  // "001002" and "1" gives "1    1".
  return "|" + platform::Left(etat + "   ", 3) + platform::Right("   " + etat, 3);
}

// A total as the plain number text (a blank for the sign, a point) in
// `szerokosc` places, cut to them.
std::string LiczbaWMiejscach(const Variant& liczba, std::size_t szerokosc) {
  // The sign's blank uses one of the places, so a width of 6 leaves five for digits and the point:
  // 12.5 becomes " 12.5 ".
  return platform::PadRight(platform::Str(liczba.Number()), szerokosc);
}

// A total as the general number text (decimal comma, no grouping).
std::string LiczbaOgolna(double liczba) {
  // Sums of doubles can carry a binary residue, as 0.1 + 0.2 does, so it is cleared before the
  // text is made. The result has no fixed width or decimals, 1250.5 giving "1250,5", so nothing
  // after it can be expected to line up.
  return platform::CStr(BezResztyBinarnej(liczba));
}

}  // namespace

// The bars must stand over those of WierszeOsobyPodgladu, where column 13 has 19 places against
// the printed list's 23. Unlike NaglowekListy, this heading has no column numbers and no closing
// double line.
std::vector<std::string> NaglowekPodgladu(bool wychowa) {
  return {
      LiniaPodwojna,
      "|Il.Dni| Kwoty  |  PLACA  |  D O D A T K I |  PLACA  |"
      "   P  O  T  R  A  C  E  N  I  A   |Placa    | R A Z E M|"
      "Lp.  IMIE          |",
      std::string("|ZasZUS|ChoroZUS|ZASADNI. |Stazowy |") + (wychowa ? "Wychowa" : "Nadlicz") +
          "|PodsPodat|Skl.Emer|KZPrata |Potrac1|PodatBru|Po potrac| Netto    |"
          "  Nazwisko         |",
      "|CHorob|ChorPłat|Dod.Funk.|Wiejski |Trudnos|PodstKasy|Skl.Rent|"
      "KZPskład|Potrac2|FundZdr.|Pielegnac|Potraceni2|Nr.KontaOszRozlicze|",
      "|Urlopu|Urlopowe|Nagroda  |Specjal.|DodMies|PodstZUS |Skl.Chor."
      "  ZFM   |Potr.In|Skl.ZdIn|Zas.Rodzi|Na Rach.OR|PokwitowanieOdbioru|",
      "|Nieobe|StawkaUr|Premia   |Motywacy|Ekwiwal| Brutto  |RazemSkl|"
      "Ubezpiec|       |PodatNet|Zasil.ZUS|DoWypłaty |                   |",
      "|Etat  |StawkaCh|DodaPotro|Szkodliw| Nocny |UlgaPodat|KosztUzy|"
      "Zwiazek |Solidar|RazemPot|    -    | Numer konta ROR              |",
  };
}

std::vector<std::string> WierszeOsobyPodgladu(int lp, const RekordKarty& k,
                                              const WartosciOsoby& w) {
  const double dniChorobowe = w.DniChorobowe331 + w.DniChoroboweZUS;
  return {
      KomorkaChorobowa(w.KodChorobowyZUS, w.DniChoroboweZUS, FormatujLiczbe2) +
          KomorkaZero(k.ZasilekMacierzynski + k.ChoroboweZUS, 8, "|     -  ") + K(k.Zasadnicza, 9) +
          K(k.Stazowy, 8) + K(k.Wychowawczy, 7) + K(k.PodstawaPodatku, 9) +
          K(k.SkladkaEmerytalna, 8) + K(k.KZPRata, 8) + K(k.Potracenie1, 7) +
          K(k.PodatekBrutto, 8) + K(w.PoPotraceniach, 9) + K(w.NettoZZasilkami, 10) + "|" +
          FormatujLiczbe3(lp) + "." + platform::PadRight(k.Imie, 15) + "|",
      KomorkaChorobowa(w.KodChorobowy331, w.DniChorobowe331, LiczbaZZerami2) + K(k.Chorobowe, 8) +
          K(k.Funkcyjny, 9) + K(k.Wiejski, 8) + K(k.Trudnosciowy, 7) +
          K(PodstawaZdrowotnaZgloszona(k), 9) + K(k.SkladkaRentowa, 8) + K(k.KZPSkladka, 8) +
          K(k.Potracenie2, 7) + K(k.KasaChorych, 8) + K(k.Pielegnacyjny, 9) + K(k.Potracenie3, 10) +
          "| " + platform::PadRight(k.Nazwisko, 15) + "   |",
      KomorkaDni(k.UrlopDni, LiczbaZZerami2) + KomorkaZero(w.Urlopowe, 8, "|     -  ") +
          K(k.Inny, 9) + K(k.Specjalny + k.Specjalistyczny, 8) + K(k.Mieszkaniowy, 7) +
          K(k.PodstawaZUS, 9) + K(k.SkladkaChorobowa, 8) + K(k.ZFMRata, 8) +
          K(k.PotraceniaInne, 7) + K(k.SkladkaZDRI, 8) + K(k.Rodzinny, 9) + K(w.ROR, 10) +
          "|                   |",
      KomorkaDni(w.DniNieobecnosci, FormatujLiczbe2) +
          (k.UrlopStawka > 0 ? K(k.UrlopStawka, 8) : "|    -   ") + K(k.Premia, 9) +
          K(k.Motywacyjny, 8) + K(k.Ekwiwalent, 7) + K(w.Brutto, 9) + K(w.RazemSkladek, 8) +
          K(k.PZU, 8) + "|     - " + K(w.PodatekNetto, 8) + K(k.ZasilekZUS, 9) +
          KomorkaZero(w.DoWyplaty, 10, "|       -  ") + "|                   |",
      KomorkaEtatu(k.Etat) + "|" +
          (dniChorobowe > 0 ? FormatujKwote8(k.StawkaDziennaChorobowa) : platform::Space(8)) +
          K(k.Wyrownania, 9) + K(k.Szkodliwy, 8) + K(k.Nocny, 7) + K(k.UlgaZastosowana, 9) +
          K(k.KosztyUzyskania, 8) + K(k.ZwiazekZawodowy, 8) + K(k.Solidarnosc, 7) +
          K(w.RazemPotracen, 8) + "|       - " + "|" + KomorkaKonta(k.NumerKontaROR, 30) + "|",
  };
}

// `podatekNetto` is a separate argument because the employees' tax cells include the benefits'
// tax, which the record's own tax sum leaves out; with that sum the column's total would not match
// its cells.
std::vector<std::string> PodsumowaniePodgladu(const RekordSumListy& s,
                                              const platform::Variant& podatekNetto) {
  return {
      KomorkaDni(s.SumaDniChoroboweZUS.Number(), FormatujLiczbe2) +
          K(s.SumaChoroboweIMacierzynski, 8) + K(s.SumaZasadnicza, 9) + K(s.SumaStazowy, 8) +
          K(s.SumaWychowawczy, 7) + K(s.SumaPodstawaPodatku, 9) + K(s.SumaSkladkaEmerytalna, 8) +
          K(s.SumaKZPRata, 8) + K(s.SumaPotracenie1, 7) + K(s.SumaPodatekBrutto, 8) +
          K(s.SumaPoPotraceniach, 9) + K(s.SumaNettoZZasilkami, 10) + "| Podsumowanie      |",
      KomorkaDni(s.SumaDniChorobowe331.Number(), LiczbaZZerami2) + K(s.SumaChorobowe, 8) +
          K(s.SumaFunkcyjny, 9) + K(s.SumaWiejski, 8) + K(s.SumaTrudnosciowy, 7) +
          K(s.SumaPodstawaZdrowotna, 9) + K(s.SumaSkladkaRentowa, 8) + K(s.SumaKZPSkladka, 8) +
          K(s.SumaPotracenie2, 7) + K(s.SumaKasaChorych, 8) + K(s.SumaPielegnacyjny, 9) +
          K(s.SumaPotracenie3, 10) + "| listy płac        |",
      KomorkaDni(s.SumaUrlopDni.Number(), LiczbaZZerami2) + K(s.SumaUrlopowe, 8) +
          K(s.SumaInny, 9) + K(s.SumaSpecjalny, 8) + K(s.SumaMieszkaniowy, 7) +
          K(s.SumaPodstawaZUS, 9) + K(s.SumaSkladkaChorobowa, 8) + K(s.SumaZFMRata, 8) +
          K(s.SumaPotraceniaInne, 7) + K(s.SumaSkladkaZDRI, 8) + K(s.SumaRodzinny, 9) +
          K(s.SumaROR, 10) + "|                   |",
      KomorkaDni(s.SumaDniNieobecnosci.Number(), FormatujLiczbe2) + "|      - " +
          K(s.SumaPremia, 9) + K(s.SumaMotywacyjny, 8) + K(s.SumaEkwiwalent, 7) +
          K(s.SumaBrutto, 9) + K(s.SumaRazemSkladek, 8) + K(s.SumaPZU, 8) + "|     - " +
          K(podatekNetto, 8) + K(s.SumaZasilekZUS, 9) + K(s.SumaDoWyplaty, 10) +
          "|                   |",
      // The person count keeps all its digits, taking the blanks after it.
      "|" + LiczbaWMiejscach(s.SumaEtatow, 6) + "|        " + K(s.SumaWyrownania, 9) +
          K(s.SumaSzkodliwy, 8) + K(s.SumaNocny, 7) + "|       - " + "|      - " +
          K(s.SumaZwiazekZawodowy, 8) + K(s.SumaSolidarnosc, 7) + K(s.SumaRazemPotracen, 8) +
          K(s.SumaZWychowawczy, 9) + "|          Ilosc osób = " + LiczbaWMiejscach(s.IloscOsob, 7) +
          "|",
  };
}

// Only formats what `sumy` holds, so WyliczSkladkiZakladu has to run after the last card is added;
// until then SkladkiZakladuRazem and KosztyPracowniczeFirmy are still at their initial 0.
std::vector<std::string> SkladkiZakladuPodgladu(const SumyListy& sumy) {
  const RekordSumListy& s = sumy.rekord;
  const std::string zl = " zł";
  // The first two lines show base, rate and amount, as in 10000,00 x 2,45% = 245,00; the next four
  // show no base. The "Razem" figures beside them add the employees' part to the employer's, so
  // 150 and 650 print as "800zł". The signature rules stand at the right of the accident line and
  // their captions two lines lower, so a line added between them would pull them further apart.
  return {
      " Składka zakładu na Fundusz Pracy podstawa " + FormatujKwote11(sumy.podstawyFunduszy.fp) +
          "x" + ProcentStawki(sumy.stawki.StawkaFP) + "% =" + FormatujKwote9(s.SkladkaFP) + zl,
      " Składka zakładu na Fundusz G.Sw.P         " + FormatujKwote11(sumy.podstawyFunduszy.fgsp) +
          "x" + ProcentStawki(sumy.stawki.StawkaFGSP) + "% =" + FormatujKwote9(s.SkladkaFGSP) + zl,
      " Składka zakładu na ubezpieczenie rentowe             " +
          ProcentStawki(sumy.rentowaPracodawcy) + "% =" + FormatujKwote9(s.SumaSklRentZP) + zl +
          "     Razem SklRentowa   =" +
          LiczbaOgolna(s.SumaSkladkaRentowa.Number() + s.SumaSklRentZP.Number()) + "zł",
      " Składka zakładu na ubezpieczenie emerytalne          " +
          ProcentStawki(sumy.stawki.StawkaEmerytalna) + " % =" +
          FormatujKwote9(s.SkladkaEmerytalnaPracodawcy) + zl + "     Razem SklEmerytalna=" +
          LiczbaOgolna(s.SumaSkladkaEmerytalna.Number() + s.SkladkaEmerytalnaPracodawcy.Number()) +
          "zł",
      " Składka zakładu na ubezpieczenie wypadkowe           " +
          ProcentStawki(sumy.stawki.StawkaWypadkowa) +
          "% =" + FormatujKwote9(s.SkladkaWypadkowaPracodawcy) + zl +
          "   -------------        --------------     -------------",
      " Składka zakładu na ubezpieczenie emerytalne pomostowe" +
          ProcentStawki(sumy.stawki.StawkaFEP) + "% =" + FormatujKwote9(s.SkladkaFEP) + zl,
      " Razem składki ubezpieczeniowe zakładu pracy                =" +
          FormatujKwote9(sumy.SkladkiZakladuRazem) + zl +
          "      Sprawdził          gł.księgowy         zatwierdził",
      " ",
      " ",
      " Razem koszty pracownicze firmy do ksiegi = " + LiczbaOgolna(sumy.KosztyPracowniczeFirmy) +
          " zł.",
  };
}

}  // namespace trelvin
