// The main grid's columns: which card field or computed value each shows.
#include "annual_cards/kolumny_karty.h"

#include "common/global_state.h"
#include "common/zmiene.h"
#include "printing/wartosci_osoby.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

// Columns whose totals cell sums the month rows (18 adds field 176 too).
constexpr std::array kKolumnySumowane = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25,
    27, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39, 40, 41, 43, 44, 45, 46, 50, 51, 54, 56, 57, 63};
// Loans: the totals cell shows the latest month whose value is above 0.
constexpr std::array kKolumnyPozyczek = {26, 28};
// The columns that SumyRoku treats in a way of their own. 18 and 19 must also stay in
// kKolumnySumowane: Dodaj dereferences the sum of 18 right after the loop that gives it a value,
// and Wiersz takes a missing sum of 19 to mean that no record was added.
constexpr int kKolumnaBrutto = 19;
constexpr int kKolumnaChorobowegoZUS = 18;
constexpr int kKolumnaStawkiPodatku = 38;
constexpr int kKolumnaStawkiZdrowotnej = 42;

// P: the pay components, housing allowance and the employer's sick pay.
double Placa(const RekordKarty& k) {
  // Added up from the components, not taken from the stored Brutto; ChoroboweZUS is not among the
  // terms.
  return k.Zasadnicza + k.Funkcyjny + k.Stazowy + k.Premia + k.Specjalny + k.Inny + k.Motywacyjny +
         k.Wiejski + k.Specjalistyczny + k.Wychowawczy + k.Trudnosciowy + k.Ekwiwalent + k.Nocny +
         k.Wyrownania + k.Szkodliwy + k.Mieszkaniowy + k.Chorobowe;
}

}  // namespace

// A heading's position is its column number, so this order and the indexes in WartosciMiesiaca
// must change together.
const std::vector<std::string>& NaglowkiKolumnKarty() {
  static const std::vector<std::string> naglowki = {
      "Miesi",      "PłacaZas",     "Funkcyjny",   "Stażowy",     "Premia",      "Specjalny",
      "Inny",       "Motywacyj",    "Wiejski",     "Wychowaw",    "Trudnościo",  "Ekwiwalent",
      "Nocny",      "Wyrównania",   "Szkodliwy",   "Mieszkanio",  "ChorPDni",    "CHorPSta",
      "ChorPKwota", "RazemBrutto",  "KosztUzysk",  "PodstZUS",    "SklEmer",     "SklRentP",
      "SklChorob",  "RazemSklZUSP", "ZFMPozyczka", "ZFMRata",     "KZPPozyczka", "KZPRata",
      "KZPSkładka", "Potr.Inne",    "ZwZawodowy",  "Solidarn",    "PZU",         "Potrac1",
      "Potrac2",    "PotrRazem",    "StawkaPod",   "KwotaUlgi",   "PodatekBru",  "PodstZDR",
      "StaZdrow",   "SkłZdrPr",     "SkłaZdrZp",   "RazemSkłZdr", "PodNetto",    "PotrOgółem",
      "Potr.Inne",  "PłaPoPotr",    "ZasiZUS",     "ZasiRod",     "ZasiPie",     "IloOsPiel",
      "PłacaNet",   "Potrace3",     "DoWyplaty",   "ROR",         "NumerKonta",  "ChorobZUS",
      "PodatekZUS", "StaWyp",       "SkłWypadk",   "SkłRentZp",   "PodstawaFP",  "SkłFP",
      "SkłFGSP"};
  return naglowki;
}

// Costs and funds come from the caller, since they depend on the year's rates and other records,
// not on this card alone.
WartosciWiersza WartosciMiesiaca(int miesiac, const RekordKarty& k, double koszty,
                                 const std::optional<Fundusze>& fundusze) {
  const double d = RazemPotracenKarty(k);
  WartosciWiersza w;
  w[0] = miesiac;
  w[1] = k.Zasadnicza;
  w[2] = k.Funkcyjny;
  w[3] = k.Stazowy;
  w[4] = k.Premia;
  w[5] = k.Specjalny;
  w[6] = k.Inny;
  w[7] = k.Motywacyjny;
  w[8] = k.Wiejski;
  w[9] = k.Wychowawczy;
  w[10] = k.Trudnosciowy;
  w[11] = k.Ekwiwalent;
  w[12] = k.Nocny;
  w[13] = k.Wyrownania;
  w[14] = k.Szkodliwy;
  w[15] = k.Mieszkaniowy;
  w[16] = k.DniZasilkuZUS;
  w[17] = k.StawkaDziennaChorobowa;
  w[18] = k.ChoroboweZUS;
  w[19] = k.Brutto;
  w[20] = koszty;
  w[21] = k.PodstawaZUS;
  w[22] = k.SkladkaEmerytalna;
  w[23] = k.SkladkaRentowa;
  w[24] = k.SkladkaChorobowa;
  w[25] = k.SkladkaEmerytalna + k.SkladkaRentowa + k.SkladkaChorobowa;
  w[26] = k.Pole37;
  w[27] = k.ZFMRata;
  w[28] = k.Pole40;
  w[29] = k.KZPRata;
  w[30] = k.KZPSkladka;
  w[31] = k.PotraceniaInne;
  w[32] = k.ZwiazekZawodowy;
  w[33] = k.Solidarnosc;
  w[34] = k.PZU;
  w[35] = k.Potracenie1;
  w[36] = k.Potracenie2;
  w[37] = d;
  w[38] = k.ZastosStaPOD;
  w[39] = k.UlgaZastosowana;
  w[40] = k.PodatekBrutto;
  w[41] = k.PodstawaZdrowotna;
  w[42] = k.StawkaZdrowotna;
  w[43] = k.SkladkaZDRI;
  w[44] = k.KasaChorych;
  w[45] = k.KasaChorych + k.SkladkaZDRI;
  w[46] = k.PodatekNetto;
  // Columns 47 to 49, 52, 53 and 62 have headings but get no value here, so the numbering jumps.
  w[50] = k.ZasilekZUS;
  w[51] = k.Rodzinny;
  // With pay components of 1000 and deductions of 250 the cell holds 750.
  w[54] = Grosze(Placa(k) - d);
  w[55] = k.Potracenie3;
  w[56] = k.DoWyplaty;
  w[57] = k.ROR;
  w[58] = k.NumerKontaROR;
  w[59] = k.ChoroboweZUS;
  w[60] = k.PodatekOdZasilkow;
  w[61] = k.SkladkaWypadkowa;
  w[63] = k.SklRentZP;
  // Without funds the three cells keep their default value, which tells "not computed" apart from
  // a computed 0.
  if (fundusze) {
    w[64] = fundusze->podstawy.fp;
    w[65] = fundusze->kwoty.fp;
    w[66] = fundusze->kwoty.fgsp;
  }
  return w;
}

void SumyRoku::Dodaj(const WartosciWiersza& wiersz, const RekordKarty& karta) {
  // value_or(0) starts a sum at the first record, so a column with only zeros totals 0, while a
  // year without records leaves it unset.
  for (const int kolumna : kKolumnySumowane)
    sumy_[kolumna] = sumy_[kolumna].value_or(0) + LiczbaPola(wiersz[kolumna]);
  *sumy_[kKolumnaChorobowegoZUS] += karta.ZasilekMacierzynski;
  // Relies on records being added in month order: 300 in March, 0 in April and 200 in May end as
  // 200, and a 0 in June leaves that 200 standing.
  for (const int kolumna : kKolumnyPozyczek) {
    if (LiczbaPola(wiersz[kolumna]) > 0)
      sumy_[kolumna] = LiczbaPola(wiersz[kolumna]);
  }
  // Overwritten by each record, whatever its value, so the last one added decides the rate shown.
  stawkaPodatku_ = wiersz[kKolumnaStawkiPodatku];
}

// Can be called with nothing added: the row then holds the label, a gross of 0, the "x" mark and
// otherwise no figures.
WartosciWiersza SumyRoku::Wiersz() const {
  WartosciWiersza w;
  w[0] = "Razem";
  for (int kolumna = 1; kolumna < kKolumnyKarty; ++kolumna) {
    if (sumy_[kolumna])
      w[kolumna] = *sumy_[kolumna];
  }
  if (!sumy_[kKolumnaBrutto])
    w[kKolumnaBrutto] = 0;
  w[kKolumnaStawkiPodatku] = stawkaPodatku_;
  // A rate has no yearly sum, and column 42 is in neither list, so fixed text fills the cell.
  w[kKolumnaStawkiZdrowotnej] = "   x";
  return w;
}

}  // namespace trelvin
