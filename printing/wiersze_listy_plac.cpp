// The payroll list's title rows and employee lines: thirteen columns of fixed
// widths, each opened by "|", 134 characters a line.
#include "printing/wiersze_listy_plac.h"

#include "common/zmiene.h"
#include "payroll/skladki_rcp.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "printing/wydruk.h"

namespace trelvin {
namespace {

using platform::Variant;

// Gives a cell with its own opening bar, so cells are simply joined and the line adds its last
// bar. `szerokosc` counts the places after the bar: 8 makes nine characters.
std::string K(const Variant& kwota, int szerokosc) {
  return KomorkaKwoty(kwota, szerokosc);
}

// Column 1 of a sick-day count: the code of the last period counted and the days,
// or blanks.
std::string KomorkaChorobowa(const std::string& kod, double dni) {
  // With no days the code is left out too. Otherwise three places of code and three of days fill
  // column 1, and the padding keeps that width when the code is short or empty.
  return dni > 0 ? platform::PadRight(kod, 3) + KomorkaDni(dni) : platform::Space(6);
}

// Slip cells: the amount after "| " in ten places, or the cell's own zero text.
std::string KomorkaPaska(const Variant& kwota, const std::string& zero) {
  // `zero` must bring its own bar and be twelve characters long, like the bar, blank and ten
  // places of an amount, or the slip's bars stop lining up.
  return kwota.Number() == 0 ? zero : "| " + FormatujKwote10(kwota);
}

// Cuts the numerator and denominator where UlamekEtatu does, so "001/002" prints as "001002"; an
// empty text gives six blanks.
std::string Etat6(const std::string& etat) {
  return platform::PadRight(
      platform::PadRight(platform::Left(etat, 3), 3) + platform::Right(etat, 3), 6);
}

std::string KoniecWiersza3(RodzajListy rodzaj, const RekordKarty& k) {
  if (rodzaj == RodzajListy::kLista)
    return "|" + platform::Space(23) + "|";
  return KomorkaPaska(k.Pole39, "|      -    ") +
         (k.Pole40.Number() == 0 ? "|     -     |" : "| " + FormatujKwote10(k.Pole40) + "|");
}

std::string KoniecWiersza4(RodzajListy rodzaj, const RekordKarty& k, const std::string& dataListy) {
  if (rodzaj == RodzajListy::kLista)
    return "|" + platform::Space(23) + "|";
  return KomorkaPaska(k.Pole37, "|      -    ") + "| " + dataListy + "|";
}

// The day column of a summary line: a day count after three blanks.
std::string DniSumy(const Variant& suma) {
  return "|   " + KomorkaDni(suma.Number());
}

// The last cell spans columns 12 and 13, 10 + 1 + 23 = 34 places: 28 of blanks and caption, five
// for the count and a closing blank. The line therefore has 13 bars, and PoszerzTabeleListy widens
// that cell as a tail.
std::string WierszPodsumowania5(const RekordSumListy& s) {
  // Str leaves a blank for the sign, so 12.5 becomes " 12.5 ", and a longer fraction is cut at six
  // places: 12.3333 gives " 12.33". The tax relief and cost columns have a fixed dash instead of a
  // total.
  return "|" + platform::Left(platform::Str(s.SumaEtatow.Number()) + platform::Space(6), 6) +
         "|        " + K(s.SumaWyrownania, 9) + K(s.SumaSzkodliwy, 8) + K(s.SumaNocny, 7) +
         "|       - " + "|      - " + K(s.SumaZwiazekZawodowy, 8) + K(s.SumaSolidarnosc, 7) +
         K(s.SumaRazemPotracen, 8) + K(s.SumaZWychowawczy, 9) +
         "|               Ilosc osób = " + platform::Format(s.IloscOsob.Number(), "!@@@@@") + " |";
}

// Columns 11 to 13 of line 5.
std::string KoniecWiersza5(RodzajListy rodzaj, const RekordKarty& k) {
  // On the list the account takes 34 places, columns 12 and 13 with the bar between them. On a
  // slip column 12 keeps its ten places and column 13 is split in two, so both modes end at the
  // same character.
  if (rodzaj == RodzajListy::kLista)
    return "|       - |" + KomorkaKonta(k.NumerKontaROR, 34) + "|";
  return K(k.Pole37, 9) +
         (k.SkladkaEmerytalna == 0 ? "|        - " : "|" + FormatujKwote10(k.SkladkaEmerytalna)) +
         KomorkaPaska(k.SklRentZP, "|       -   ") +
         KomorkaPaska(k.SkladkaWypadkowa, "|       -   ") + "|";
}

}  // namespace

std::string WierszStrony(int numerStrony, int liczbaStron) {
  return platform::Space(81) + "strona " + LiczbaGola(numerStrony) + " / z " +
         LiczbaGola(liczbaStron);
}

// The bars must stand over those of WierszeOsoby, though a title may run across one, as the ZFM
// title does over columns 7 and 8. PoszerzTabeleListy measures the heading by its first row with
// as many bars as a full line, so at least one, such as the "Stazowy" row, must keep all 14.
// "Wychowa" and "Nadlicz" are equally long, so the choice moves no bar.
std::vector<std::string> NaglowekListy(RodzajListy rodzaj, bool wychowa) {
  const bool lista = rodzaj == RodzajListy::kLista;
  // 132 signs and two bars make the 134 characters of a line. Having exactly two bars marks the
  // row as a ruling, which PoszerzTabeleListy lengthens by repeating its second character.
  const std::string podwojna = "|" + platform::String(132, "=") + "|";
  return {
      podwojna,
      "|Il.Dni| Kwoty  |  PLACA  |  D O D A T K I |  PLACA  |"
      "   P  O  T  R  A  C  E  N  I  A   |Placa    | R A Z E M|"
      "Lp.  IMIE              |",
      std::string("|ZasZUS|ChoroZUS|ZASADNI. |Stazowy |") + (wychowa ? "Wychowa" : "Nadlicz") +
          "|PodsPodat|Skl.Emer|KZPrata |Potrac1|PodatBru|Po potrac| Netto    |"
          "  Nazwisko             |",
      "|CHorob|ChorPłat|Dod.Funk.|Wiejski |Trudnos|PodstKasy|Skl.Rent|KZPskład|Potrac2"
      "|FundZdr.|Pielegnac|Potraceni3| Nazwisko (cd)         |",
      std::string("|Urlopu|Urlopowe|Nagroda  |Specjal.|DodMies|PodstZUS |Skl.Chor.  ZFM   |"
                  "Potr.In|Skl.ZdIn|Zas.Rodzi|Na Rach.OR|") +
          (lista ? "PokwitowanieOdbioru    |" : "KZPStanKon|KZPpożyczki |"),
      std::string("|Nieobe|StawkaUr|Premia   |Motywacy|Ekwiwal| Brutto  |RazemSkl|Ubezpiec|    -  "
                  "|PodatNet|Zasil.ZUS|") +
          (lista ? "DoWypłaty |                       |" : "DoWypłaty |ZFM StanKo|Data Listy  |"),
      std::string("| Etat |StawkaCh|DodatPotroSzkodliw| Nocny |UlgaPodOd|KosztUzy|  ZNP   |Solidar"
                  "|RazemPot|") +
          (lista ? "    -    | Numer konta ROR                  |"
                 : "ZFMpożycz|Składki z zakładu pr.( Em|Re|Wypa)|"),
      podwojna,
      "|   1  |   2    |    3    |   4    |   5   |    6    |    7   |   8    |    9  |"
      "   10   |   11    |    12    |       13              |",
      podwojna,
  };
}

std::vector<std::string> WierszeOsoby(RodzajListy rodzaj, int lp, const RekordKarty& k,
                                      const WartosciOsoby& w, const std::string& dataListy) {
  const double dniStawki = w.DniChoroboweZUS + w.DniChorobowe331 + k.UrlopDni;
  // A negative SkladkaZDRI prints as 0, and so does the holiday rate when the card has no holiday
  // days, whatever rate it holds. The tax cell joins the tax of the pay and of the benefits: 300
  // and 50 show as 350.
  return {
      "|" + KomorkaChorobowa(w.KodChorobowyZUS, w.DniChoroboweZUS) +
          K(k.ZasilekMacierzynski + k.ChoroboweZUS, 8) + K(k.Zasadnicza, 9) + K(k.Stazowy, 8) +
          K(k.Wychowawczy, 7) + K(k.PodstawaPodatku, 9) + K(k.SkladkaEmerytalna, 8) +
          K(k.KZPRata, 8) + K(k.Potracenie1, 7) + K(k.PodatekBrutto, 8) + K(w.PoPotraceniach, 9) +
          K(w.NettoZZasilkami, 10) + "|" + FormatujLiczbe3(lp) + "." +
          platform::PadRight(k.Imie, 19) + "|",
      "|" + KomorkaChorobowa(w.KodChorobowy331, w.DniChorobowe331) + K(k.Chorobowe, 8) +
          K(k.Funkcyjny, 9) + K(k.Wiejski, 8) + K(k.Trudnosciowy, 7) +
          K(PodstawaZdrowotnaZgloszona(k), 9) + K(k.SkladkaRentowa, 8) + K(k.KZPSkladka, 8) +
          K(k.Potracenie2, 7) + K(k.KasaChorych, 8) + K(k.Pielegnacyjny, 9) + K(k.Potracenie3, 10) +
          "| " + platform::PadRight(k.Nazwisko, 22) + "|",
      "|   " + KomorkaDni(k.UrlopDni) + K(w.Urlopowe, 8) + K(k.Inny, 9) +
          K(k.Specjalny + k.Specjalistyczny, 8) + K(k.Mieszkaniowy, 7) + K(k.PodstawaZUS, 9) +
          K(k.SkladkaChorobowa, 8) + K(k.ZFMRata, 8) + K(k.PotraceniaInne, 7) +
          K(k.SkladkaZDRI > 0 ? k.SkladkaZDRI : 0.0, 8) + K(k.Rodzinny, 9) + K(w.ROR, 10) +
          KoniecWiersza3(rodzaj, k),
      "|   " + KomorkaDni(w.DniNieobecnosci) + K(k.UrlopDni != 0 ? k.UrlopStawka : 0.0, 8) +
          K(k.Premia, 9) + K(k.Motywacyjny, 8) + K(k.Ekwiwalent, 7) + K(w.Brutto, 9) +
          K(w.RazemSkladek, 8) + K(k.PZU, 8) + "|     - " + K(w.PodatekNetto, 8) +
          K(k.ZasilekZUS, 9) + K(w.DoWyplaty, 10) + KoniecWiersza4(rodzaj, k, dataListy),
      "|" + Etat6(k.Etat) + "|" +
          (dniStawki > 0 ? FormatujKwote8(k.StawkaDziennaChorobowa) : platform::Space(8)) +
          K(k.Wyrownania, 9) + K(k.Szkodliwy, 8) + K(k.Nocny, 7) + K(k.UlgaZastosowana, 9) +
          K(k.KosztyUzyskania, 8) + K(k.ZwiazekZawodowy, 8) + K(k.Solidarnosc, 7) +
          K(w.RazemPotracen, 8) + KoniecWiersza5(rodzaj, k),
  };
}

// Totals follow the cell order of WierszeOsoby, so a cell moved there must move here and in the
// heading. The holiday rate gets a dash, because rates of different employees make no meaningful
// sum.
std::vector<std::string> PodsumowanieListy(const RekordSumListy& s,
                                           const platform::Variant& podatekNetto) {
  return {
      DniSumy(s.SumaDniChoroboweZUS) + K(s.SumaChoroboweIMacierzynski, 8) + K(s.SumaZasadnicza, 9) +
          K(s.SumaStazowy, 8) + K(s.SumaWychowawczy, 7) + K(s.SumaPodstawaPodatku, 9) +
          K(s.SumaSkladkaEmerytalna, 8) + K(s.SumaKZPRata, 8) + K(s.SumaPotracenie1, 7) +
          K(s.SumaPodatekBrutto, 8) + K(s.SumaPoPotraceniach, 9) + K(s.SumaNettoZZasilkami, 10) +
          "| Podsumowanie          |",
      DniSumy(s.SumaDniChorobowe331) + K(s.SumaChorobowe, 8) + K(s.SumaFunkcyjny, 9) +
          K(s.SumaWiejski, 8) + K(s.SumaTrudnosciowy, 7) + K(s.SumaPodstawaZdrowotna, 9) +
          K(s.SumaSkladkaRentowa, 8) + K(s.SumaKZPSkladka, 8) + K(s.SumaPotracenie2, 7) +
          K(s.SumaKasaChorych, 8) + K(s.SumaPielegnacyjny, 9) + K(s.SumaPotracenie3, 10) +
          "| listy płac            |",
      DniSumy(s.SumaUrlopDni) + K(s.SumaUrlopowe, 8) + K(s.SumaInny, 9) + K(s.SumaSpecjalny, 8) +
          K(s.SumaMieszkaniowy, 7) + K(s.SumaPodstawaZUS, 9) + K(s.SumaSkladkaChorobowa, 8) +
          K(s.SumaZFMRata, 8) + K(s.SumaPotraceniaInne, 7) + K(s.SumaSkladkaZDRI, 8) +
          K(s.SumaRodzinny, 9) + K(s.SumaROR, 10) + "|                       |",
      DniSumy(s.SumaDniNieobecnosci) + "|      - " + K(s.SumaPremia, 9) + K(s.SumaMotywacyjny, 8) +
          K(s.SumaEkwiwalent, 7) + K(s.SumaBrutto, 9) + K(s.SumaRazemSkladek, 8) + K(s.SumaPZU, 8) +
          "|     - " + K(podatekNetto, 8) + K(s.SumaZasilekZUS, 9) + K(s.SumaDoWyplaty, 10) +
          "|                       |",
      WierszPodsumowania5(s),
  };
}

}  // namespace trelvin
