// The settlement's and the summary's lines: fields padded or cut to their
// widths, the leg and trip numbers by FormatujLiczbe3.
#include "business_trips/wydruki_delegacji.h"

#include "common/zmiene.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// The sum rounded to grosze: a whole number in three places, a number with
// decimals as its regional text ("0,5" at least three characters).
std::string LiczbaDiet(double suma) {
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

std::string NumerWiersza(double numer) {
  return FormatujLiczbe3(numer);
}

}  // namespace

int PozycjaBezIlosciDiet(const std::vector<KomorkiPozycji>& pozycje) {
  for (std::size_t r = 0; r < pozycje.size(); ++r) {
    if (!platform::IsNumeric(pozycje[r][14]))
      return static_cast<int>(r + 1);
  }
  return 0;
}

WierszeRozliczenia RozliczenieDelegacji(const DaneRozliczenia& d) {
  WierszeRozliczenia w;
  std::vector<std::string>& l = w.przedKwota;
  l = {"",
       "",
       "        Rozliczenie delegacji nr  " + d.numer,
       "        dla " + d.nazwisko + " " + d.imie + " " + d.pesel,
       "       " + std::string(46, '='),
       "",
       kLiniaPozycjiGruba,
       "|Miejscowość Wyja|DataWyjazd|GodWyja|RazemGodz|Waluta |WartosW| Pozycja |",
       kLiniaPozycji,
       "|Miejscowość Przy|DataPrzyja|GodPrzy|IloscDiet|Stawka |KursWal|Kwota PLN|",
       kLiniaPozycjiGruba};
  double diety = 0;
  int r = 0;
  for (const KomorkiPozycji& k : d.pozycje) {
    ++r;
    diety += platform::CDbl(k[14]);
    l.push_back(
        Wiersz({platform::PadRight(k[1], 16), platform::PadRight(k[2], 10),
                WyrownajDoPrawej(k[3], 7), WyrownajDoPrawej(k[7], 9), WyrownajDoPrawej(k[9], 7),
                WyrownajDoPrawej(k[11], 7), "Poz.  " + NumerWiersza(r)}));
    l.push_back(kLiniaPozycji);
    l.push_back(
        Wiersz({platform::PadRight(k[4], 16), platform::PadRight(k[5], 10),
                WyrownajDoPrawej(k[6], 7), WyrownajDoPrawej(k[14], 9), WyrownajDoPrawej(k[10], 7),
                WyrownajDoPrawej(k[12], 7), WyrownajDoPrawej(k[13], 9)}));
    l.push_back(kLiniaPozycjiGruba);
  }
  l.push_back(kLiniaRazemGruba);
  l.push_back("|Ryczałt         |Diety razem  " + platform::PadRight(LiczbaDiet(diety), 5) +
              "|Noclegi  |Inne   |RazemWy|Zaliczka |");
  l.push_back(kLiniaRazem);
  l.push_back(Wiersz({WyrownajDoPrawej(d.ryczalt, 16), WyrownajDoPrawej(d.diety, 18),
                      WyrownajDoPrawej(d.noclegi, 9), WyrownajDoPrawej(d.inne, 7),
                      WyrownajDoPrawej(d.razem, 7), WyrownajDoPrawej(d.zaliczka, 9)}));
  l.push_back(kLiniaRazem);
  const bool wyplata = platform::Val(PrzecinekNaKropke(d.doWyplaty)) > 0;
  w.kwota = {platform::PadRight(wyplata ? "|Kwota do wypłaty" : "|Kwota do zwrotu", 62) + "|",
             WyrownajDoPrawej(d.doWyplaty, 9), "|"};
  w.poKwocie = {
      kLiniaRazem,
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
  std::vector<std::string> l = {
      "",
      "",
      "",
      m + "      Zestawienie wydanych delegacji za miesiac " + d.miesiac,
      m + "     " + std::string(56, '='),
      m + kLiniaZestawieniaGruba,
      m + "| Lp. | Nazwisko       |DataWysta.|Miejscow.Wyjazdu|KwotaDeleg|",
      m + kLiniaZestawieniaGruba};
  for (const std::vector<std::string>& wiersz : d.delegacje) {
    l.push_back(m + "|  " + NumerWiersza(platform::Val(platform::Trim(wiersz[0]))) + "|" +
                platform::PadRight(wiersz[1], 16) + "|" + platform::PadRight(wiersz[2], 10) + "|" +
                platform::PadRight(wiersz[3], 16) + "|" + WyrownajDoPrawej(wiersz[4], 10) + "|");
    l.push_back(m + kLiniaZestawienia);
  }
  l.push_back(m + kLiniaZestawieniaGruba);
  l.push_back(m + "| Razem Kwota delegacji                            |  " + d.razem + " PLN");
  l.push_back(m + kLiniaZestawieniaGruba);
  l.push_back("");
  l.push_back("");
  l.push_back(m + "  Data " + d.dataListy + "   wykonał " + d.wykonal +
              " ............   zatwierdził  ................");
  return l;
}

}  // namespace trelvin
