// The settlement's and the summary's lines: texts padded or cut to their
// widths, amounts and the leg and trip numbers whole with their columns widened.
#include "business_trips/wydruki_delegacji.h"

#include <cstddef>
#include <string>
#include <vector>

#include "common/kolumny_tabeli.h"
#include "common/zmiene.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// The sum rounded to grosze: a whole number in three places, a number with
// decimals as its regional text ("0,5" at least three characters).
std::string LiczbaDiet(double suma) {
  // Formatting to two decimals and reading the text back is what does the rounding. A sum of 3.5
  // becomes "3,50", returns as 3.5, differs from its whole part 3 and is printed as "3,5".
  const double zaokraglona = platform::CDbl(platform::FormatNumber(suma, "##,##0.00"));
  if (zaokraglona == platform::Fix(zaokraglona))
    return FormatujLiczbe3(zaokraglona);
  return platform::CStr(zaokraglona);
}

// "|" and each field followed by "|".
std::string Wiersz(std::initializer_list<std::string> pola) {
  std::string wiersz = "|";
  for (const std::string& pole : pola)
    wiersz += pole + "|";
  return wiersz;
}

// The whole number right-aligned in `szerokosc` places, a wider one whole (the
// table widens its column to it); 0 is blanks.
std::string NumerWiersza(double numer, std::size_t szerokosc) {
  return WyrownajDoPrawejCale(platform::FormatNumber(numer, "#"), szerokosc);
}

}  // namespace

// Gives the number, counted from 1, of the first leg whose cell 14 is not numeric, or 0 when every
// leg passes or there are none. RozliczenieDelegacji puts the same cell through CDbl untested, so
// this check belongs before it.
int PozycjaBezIlosciDiet(const std::vector<KomorkiPozycji>& pozycje) {
  for (std::size_t r = 0; r < pozycje.size(); ++r) {
    if (!platform::IsNumeric(pozycje[r][14]))
      return static_cast<int>(r + 1);
  }
  return 0;
}

namespace {

// The legs table: its heading, then each leg's two lines, the amounts whole and
// every column widened with the widest of them.
std::vector<std::string> TabelaPozycji(const std::vector<KomorkiPozycji>& pozycje) {
  std::vector<std::string> t = {
      kLiniaPozycjiGruba,
      "|Miejscowość Wyja|DataWyjazd|GodWyja|RazemGodz|Waluta |WartosW| Pozycja |", kLiniaPozycji,
      "|Miejscowość Przy|DataPrzyja|GodPrzy|IloscDiet|Stawka |KursWal|Kwota PLN|",
      kLiniaPozycjiGruba};
  int r = 0;
  for (const KomorkiPozycji& k : pozycje) {
    ++r;
    // Both lines of a leg share the widths 16, 10, 7, 9, 7, 7 and 9. In the last column "Poz.  "
    // takes 6 places and the number 3, which matches the 9 of the PLN amount below.
    t.push_back(Wiersz({platform::PadRight(k[1], 16), platform::PadRight(k[2], 10),
                        WyrownajDoPrawejCale(k[3], 7), WyrownajDoPrawejCale(k[7], 9),
                        WyrownajDoPrawejCale(k[9], 7), WyrownajDoPrawejCale(k[11], 7),
                        "Poz.  " + NumerWiersza(r, 3)}));
    t.push_back(kLiniaPozycji);
    t.push_back(Wiersz({platform::PadRight(k[4], 16), platform::PadRight(k[5], 10),
                        WyrownajDoPrawejCale(k[6], 7), WyrownajDoPrawejCale(k[14], 9),
                        WyrownajDoPrawejCale(k[10], 7), WyrownajDoPrawejCale(k[12], 7),
                        WyrownajDoPrawejCale(k[13], 9)}));
    t.push_back(kLiniaPozycjiGruba);
  }
  // The entries hold pointers into t, so they are collected only once t is complete; a later
  // push_back could move the strings and leave the pointers dangling.
  std::vector<WierszTabeli> wiersze;
  for (std::string& linia : t) {
    // The kind of a line is told by its first characters alone, as rfind from position 0 can match
    // only at the start. A change to the frame or heading texts must keep these beginnings.
    const bool ramka = linia.rfind("|==", 0) == 0 || linia.rfind("|--", 0) == 0;
    const bool tytul = linia.rfind("|Miejscowość", 0) == 0;
    wiersze.push_back({&linia, ramka   ? Dopelnienie::kLinia
                               : tytul ? Dopelnienie::kTytul
                                       : Dopelnienie::kWartosc});
  }
  PoszerzKolumny(wiersze);
  return t;
}

// The totals table and the amount line under it, whose label spans the first
// five columns and whose amount stands in the last.
struct TabelaRazem {
  std::string gruba = kLiniaRazemGruba;
  std::string tytul;
  std::string linia = kLiniaRazem;
  std::string wartosci;
  std::string kwota;

  // "Diety razem  " is 13 characters and the number of allowances 5, together the 18 of the
  // allowance amount under it.
  TabelaRazem(const DaneRozliczenia& d, double diety)
      : tytul("|Ryczałt         |Diety razem  " + platform::PadRight(LiczbaDiet(diety), 5) +
              "|Noclegi  |Inne   |RazemWy|Zaliczka |"),
        wartosci(Wiersz({WyrownajDoPrawejCale(d.ryczalt, 16), WyrownajDoPrawejCale(d.diety, 18),
                         WyrownajDoPrawejCale(d.noclegi, 9), WyrownajDoPrawejCale(d.inne, 7),
                         WyrownajDoPrawejCale(d.razem, 7), WyrownajDoPrawejCale(d.zaliczka, 9)})) {
    // A helper row with five empty columns and the amount in the sixth. It is widened along with
    // the table, so the last column fits the amount too, but it is never printed itself.
    std::string miejsceKwoty = "||||||" + WyrownajDoPrawejCale(d.doWyplaty, 9) + "|";
    PoszerzKolumny({{&gruba, Dopelnienie::kLinia},
                    {&tytul, Dopelnienie::kTytul},
                    {&linia, Dopelnienie::kLinia},
                    {&wartosci, Dopelnienie::kWartosc},
                    {&miejsceKwoty, Dopelnienie::kWartosc}});
    // The search starts one before the closing bar and so finds the bar in front of the amount. In
    // a 16-character row with a 9-character amount that bar is at 5, the amount starts at 6 and
    // its length is 16 - 1 - 6 = 9.
    const std::size_t poczatek = miejsceKwoty.rfind('|', miejsceKwoty.size() - 2) + 1;
    kwota = miejsceKwoty.substr(poczatek, miejsceKwoty.size() - 1 - poczatek);
  }

  // The label is padded so that label, bar, amount and closing bar add up to the widened line; the
  // 2 stands for the two bars. With a line of 73 and an amount of 9 the label gets 62 places.
  std::string PoczatekKwoty(const std::string& etykieta) const {
    return platform::PadRight(etykieta, platform::Len(linia) - platform::Len(kwota) - 2) + "|";
  }
};

}  // namespace

WierszeRozliczenia RozliczenieDelegacji(const DaneRozliczenia& d) {
  WierszeRozliczenia w;
  std::vector<std::string>& l = w.przedKwota;
  l = {"",
       "",
       "        Rozliczenie delegacji nr  " + d.numer,
       "        dla " + d.nazwisko + " " + d.imie + " " + d.pesel,
       "       " + std::string(46, '='),
       ""};
  // The allowances are summed before the totals table is built, because its heading carries the
  // sum.
  double diety = 0;
  for (const KomorkiPozycji& k : d.pozycje)
    diety += platform::CDbl(k[14]);
  const std::vector<std::string> pozycje = TabelaPozycji(d.pozycje);
  l.insert(l.end(), pozycje.begin(), pozycje.end());
  const TabelaRazem razem(d, diety);
  l.insert(l.end(), {razem.gruba, razem.tytul, razem.linia, razem.wartosci, razem.linia});
  // Val reads only a point as the decimal sign, so without the replacement "0,50" would count as 0
  // and get the refund label. An amount of exactly 0 gets that label as well.
  const bool wyplata = platform::Val(PrzecinekNaKropke(d.doWyplaty)) > 0;
  // The three pieces join into one printed line, as wide as the totals table.
  w.kwota = {razem.PoczatekKwoty(wyplata ? "|Kwota do wypłaty" : "|Kwota do zwrotu"), razem.kwota,
             "|"};
  w.poKwocie = {
      razem.linia,
      "",
      " Data " + d.dataListy,
      " Wykonał " + d.wykonal + " ............... zatwierdził  ................",
      "",
      "",
      " Kwotę " + d.doWyplaty + "zł.rozliczono " + d.nazwisko + " " + d.imie + "  ...............",
      ""};
  return w;
}

std::vector<std::string> ZestawienieDelegacji(const DaneZestawienia& d) {
  const std::string& m = d.margines;
  std::vector<std::string> l = {"", "", "",
                                m + "      Zestawienie wydanych delegacji za miesiac " + d.miesiac,
                                m + "     " + std::string(56, '=')};
  std::vector<std::string> tabela = {
      m + kLiniaZestawieniaGruba,
      m + "| Lp. | Nazwisko       |DataWysta.|Miejscow.Wyjazdu|KwotaDeleg|",
      m + kLiniaZestawieniaGruba};
  for (const std::vector<std::string>& wiersz : d.delegacje) {
    // The number is read with Val, so a blank one becomes 0 and prints as five blanks.
    tabela.push_back(m + "|" + NumerWiersza(platform::Val(platform::Trim(wiersz[0])), 5) + "|" +
                     platform::PadRight(wiersz[1], 16) + "|" + platform::PadRight(wiersz[2], 10) +
                     "|" + platform::PadRight(wiersz[3], 16) + "|" +
                     WyrownajDoPrawejCale(wiersz[4], 10) + "|");
    // Each trip adds exactly two lines, a row and a rule, and the choice of line kinds by index
    // below depends on that.
    tabela.push_back(m + kLiniaZestawienia);
  }
  tabela.push_back(m + kLiniaZestawieniaGruba);
  std::vector<WierszTabeli> wiersze;
  for (std::size_t i = 0; i < tabela.size(); ++i) {
    // Rows stand at the odd indices from 3 on. The closing line is at an odd index too, 7 for two
    // trips and 3 for none, so the last index is excluded.
    const bool wartosc = i > 2 && i % 2 == 1 && i + 1 < tabela.size();
    wiersze.push_back({&tabela[i], i == 1    ? Dopelnienie::kTytul
                                   : wartosc ? Dopelnienie::kWartosc
                                             : Dopelnienie::kLinia});
  }
  PoszerzKolumny(wiersze);
  l.insert(l.end(), tabela.begin(), tabela.end());
  // The total line goes straight into l after the widening, so its text has no effect on the
  // column widths.
  l.push_back(m + "| Razem Kwota delegacji                            |  " + d.razem + " PLN");
  // The closing line is taken from the widened table, so it is as wide as the frame above.
  l.push_back(tabela.back());
  l.push_back("");
  l.push_back("");
  l.push_back(m + "  Data " + d.dataListy + "   wykonał " + d.wykonal +
              " ............   zatwierdził  ................");
  return l;
}

}  // namespace trelvin
