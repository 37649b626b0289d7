// The closing section of the annual card printout: the benefit lists of the
// year, the holiday file, and the table beside them with the employer's pension
// and disability contributions as the year's months charged them.
#include "annual_cards/zamkniecie_kartoteki.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "annual_cards/trzynastka.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/skladki_i_podatek.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "records/klucz_linii.h"
#include "records/plik_rekordow.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"
#include "records/rekord_urlopow.h"

namespace trelvin {
namespace {

// The steps of the section, shown in the message of a failure. A benefit list
// is opened at its step, each record read at the next one, its gross and tax
// added at the one after and its net at the last.
constexpr int kKrokTrzynastki = 35;
constexpr int kKrokSwiadczen = 45;
constexpr int kKrokJubileuszy = 55;
constexpr int kKrokZerowaniaUrlopow = 500;
constexpr int kKrokSciezkiUrlopow = 505;
constexpr int kKrokUrlopow = 510;
constexpr int kKrokTabeli = 520;

struct TrzynastkaRoku {
  double brutto = 0, skladki = 0, zdrowotna = 0, zdri = 0, podatek = 0, netto = 0;
  double emerytalna = 0, rentowa = 0;  // the employee's own, within `skladki`
};

struct SumaSwiadczen {
  double brutto = 0, podatek = 0, wyplata = 0;
};

struct DniUrlopu {
  double przeniesione = 0, nalezne = 0, wykorzystane = 0;
};

std::string F10(double kwota) {
  return FormatujKwote10(platform::Variant(kwota));
}

// A day count left-aligned in three places after six blanks; a longer text takes
// the blanks before it.
std::string D3(double dni) {
  return platform::Right(std::string(9, ' ') + platform::Format(dni, "!@@@"), 9);
}

TrzynastkaRoku CzytajTrzynastke(const OsobaKartoteki& osoba, const WartosciStawek& stawki,
                                std::string& konto, int& krok) {
  const std::string& klucz = osoba.klucz;
  TrzynastkaRoku t;
  krok = kKrokTrzynastki;
  std::optional<platform::RecordReader> plik = OtworzJesliJest(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, osoba, osoba.rok + "12"));
  if (!plik)
    return t;
  while (!plik->Eof()) {
    krok = kKrokTrzynastki + 1;
    const RekordListyDodatkowej linia = CzytajRekordListyDodatkowej(*plik);
    if (!KluczLiniiOsoby(linia.Pesel.Text(), klucz))
      continue;
    konto = linia.NumerKontaROR.Text();
    const double brutto = LiczbaPola(linia.Brutto);
    if (brutto <= 0)
      continue;
    krok = kKrokTrzynastki + 2;
    // Every 13th salary of the year counts, whichever month computed it.
    const ZapisanaTrzynastka p = TrzynastkaZapisana(stawki, linia, PodatnikLinii(linia, osoba));
    t.brutto += brutto;
    t.skladki += p.skladki;
    t.zdrowotna += p.skladkaZdrowotna;
    t.zdri += p.skladkaZDRI;
    t.podatek += p.podatek;
    t.netto += p.doWyplaty;
    t.emerytalna += p.emerytalna;
    t.rentowa += p.rentowa;
  }
  return t;
}

// The employee's sums of one kind of benefit list over his year, month by
// month; `krokOtwarcia` is the step of opening a month's file.
SumaSwiadczen SumujSwiadczenia(const OsobaKartoteki& osoba, RodzajListyDodatkowej rodzaj,
                               std::string& konto, int krokOtwarcia, int& krok) {
  SumaSwiadczen s;
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    const std::string okres = osoba.rok + platform::Right("0" + std::to_string(miesiac), 2);
    krok = krokOtwarcia;
    std::optional<platform::RecordReader> plik =
        OtworzJesliJest(SciezkaListyDodatkowej(rodzaj, osoba, okres));
    while (plik && !plik->Eof()) {
      krok = krokOtwarcia + 1;
      const RekordListyDodatkowej linia = CzytajRekordListyDodatkowej(*plik);
      if (!KluczLiniiOsoby(linia.Pesel.Text(), osoba.klucz))
        continue;
      konto = linia.NumerKontaROR.Text();
      krok = krokOtwarcia + 2;
      s.brutto += LiczbaPola(linia.Brutto);
      s.podatek += LiczbaPola(linia.Podatek);
      krok = krokOtwarcia + 3;
      if (LiczbaPola(linia.KwotaROR) <= 0)
        s.wyplata += LiczbaPola(linia.DoWyplaty);
    }
  }
  return s;
}

double GodzinyUrlopu(const RekordUrlopow& blok) {
  double godziny = 0;
  for (const MiesiacUrlopow& miesiac : blok.Miesiace)
    for (const DzienUrlopow& dzien : miesiac.Dni) {
      const std::string wpis = dzien.Wpis.Text();
      if (platform::Left(wpis, 1) == "U")
        godziny += platform::Val(platform::Right(wpis, 1));
    }
  return godziny;
}

// The days of holiday carried, due and taken in the holiday sheet of the card's
// list and year.
DniUrlopu CzytajDniUrlopu(const PracownikOkna& osoba, int& krok) {
  krok = kKrokZerowaniaUrlopow;
  DniUrlopu d;
  krok = kKrokSciezkiUrlopow;
  const std::string sciezka = SciezkaPlikuUrlopow(osoba);
  krok = kKrokUrlopow;
  std::optional<platform::RecordReader> plik = OtworzJesliJest(sciezka);
  if (!plik) {
    platform::MsgBox("Brak ewidencji urlopów ! ", platform::mb::kInformation);
    return d;
  }
  double godziny = 0;
  while (!plik->Eof()) {
    const RekordUrlopow blok = CzytajRekordUrlopow(*plik);
    if (blok.Naglowek.Pesel.Text() != osoba.klucz)
      continue;
    d.przeniesione = WartoscPola(blok.Naglowek.Przenies.Text());
    d.nalezne = WartoscPola(blok.Naglowek.UrlopNalezny.Text());
    godziny += GodzinyUrlopu(blok);
  }
  d.wykorzystane = godziny / 8;
  return d;
}

struct SkladkiPracodawcyRoku {
  double emerytalna = 0;
  double rentowa = 0;
};

// The employer's pension and disability contributions of the year as the
// months charged them: each month's pay that bore contributions (the 13th
// salary after December's, under the switches of the year's last month with
// pay) taken in turn under the yearly ceiling by the rule of the employee's
// contributions, so that the month that crosses it adds only the room left
// and the months after it nothing; each contribution charged only where the
// month's switch is on, rounded for the month as the pay card rounds it. A
// jubilee award bears no contributions.
SkladkiPracodawcyRoku SkladkiPracodawcy(const DaneZamkniecia& dane, double trzynastka) {
  std::vector<MiesiacPracodawcy> miesiace(dane.miesiace.begin(), dane.miesiace.end());
  MiesiacPracodawcy trzynasty{.podstawa = trzynastka};
  for (const MiesiacPracodawcy& m : dane.miesiace)
    if (m.podstawa != 0)
      trzynasty = {trzynastka, m.emerytalna, m.rentowa};
  miesiace.push_back(trzynasty);
  const StawkiPracodawcy& stawki = dane.stawkiPracodawcy;
  SkladkiPracodawcyRoku s;
  double suma = 0;
  for (const MiesiacPracodawcy& m : miesiace) {
    const double podstawa = PodstawaPodPulapem(stawki.pulap, suma, m.podstawa).value_or(m.podstawa);
    if (m.emerytalna)
      s.emerytalna += ZaokraglijDoGroszyWGore(stawki.emerytalna * podstawa);
    if (m.rentowa)
      s.rentowa += ZaokraglijDoGroszyWGore(stawki.rentowa * podstawa);
    suma = BezResztyBinarnej(suma + m.podstawa);
  }
  return s;
}

}  // namespace

MiesiacPracodawcy MiesiacPracodawcyZ(const WartosciMiesiaca& w) {
  if (!w.kartaOsoby)
    return {.podstawa = PodstawaSkladekMiesiaca(w)};
  return {PodstawaSkladekMiesiaca(w), w.karta.FlagaEmerytalna == 1, w.karta.FlagaRentowa == 1};
}

StawkiPracodawcy StawkiPracodawcyRoku(const StawkiRoku& stawki) {
  return {stawki.StawkaEmerytalna, stawki.StawkaRentowaPracodawcy, stawki.KwotaGRE};
}

void DrukujZamkniecie(platform::PrintSurface& wydruk, DaneZamkniecia dane, int& krok) {
  const TrzynastkaRoku t = CzytajTrzynastke(dane.osoba, dane.stawki, dane.kontoListy, krok);
  const SumaSwiadczen swiadczenia = SumujSwiadczenia(dane.osoba, RodzajListyDodatkowej::kUrlopy,
                                                     dane.kontoListy, kKrokSwiadczen, krok);
  const SumaSwiadczen jubileusze = SumujSwiadczenia(dane.osoba, RodzajListyDodatkowej::kJubileusze,
                                                    dane.kontoListy, kKrokJubileuszy, krok);
  const DniUrlopu dni = CzytajDniUrlopu(dane.osoba, krok);
  krok = kKrokTabeli;
  const auto& suma = dane.sumy.SumaRoku;
  const SkladkiPracodawcyRoku pracodawcy = SkladkiPracodawcy(dane, t.brutto);
  const double emerytalnaPracodawcy = pracodawcy.emerytalna;
  const double rentowaPracodawcy = pracodawcy.rentowa;
  // Both sides: the employer's and the employee's own, on his cards, lines and
  // 13th salary alike.
  const double emerytalnaRazem =
      emerytalnaPracodawcy + suma[1][7] + dane.emerytalnaList + t.emerytalna;
  const double rentowaRazem = rentowaPracodawcy + suma[2][7] + dane.rentowaList + t.rentowa;
  const double doWykorzystania = std::max(0.0, dni.przeniesione + dni.nalezne - dni.wykorzystane);
  const std::string kreski = "|        - |        - |";
  const std::string konto = !dane.kontoKarty.empty() ? dane.kontoKarty : dane.kontoListy;
  DrukujWiersze(
      wydruk, MarginesWydruku,
      {"|Nazwa Dod |Trzynastka|Jubileusze|SwUrlopowe||Urlop   |DniUrlopu|SkłZakładu|SkłZakładu|"
       "RazemSkład|",
       "|KwotaBrutt|" + F10(t.brutto) + "|" + F10(jubileusze.brutto) + "|" +
           F10(swiadczenia.brutto) + "||Przenies|" + D3(dni.przeniesione) + "|SkłEmeryta|" +
           F10(emerytalnaPracodawcy) + "|" + F10(emerytalnaRazem) + "|",
       "|SkładkiZUS|" + F10(t.skladki) + kreski + "|Należny |" + D3(dni.nalezne) + "|SkłRentowa|" +
           F10(rentowaPracodawcy) + "|" + F10(rentowaRazem) + "|",
       "|SkłZdr.Odl|" + F10(t.zdrowotna) + kreski + "|Wykorzys|" + D3(dni.wykorzystane) + "|",
       "|PodatekNet|" + F10(t.podatek) + "|" + F10(jubileusze.podatek) + "|" +
           F10(swiadczenia.podatek) + "||DoWykorz|" + D3(doWykorzystania) + "|SkłPomosto|" +
           F10(0) + "|",
       "|SkłZdr.Ind|" + F10(std::max(0.0, t.zdri)) + "|" + F10(0) + "|" + F10(0) +
           "||Okolicz |      0  |",
       "|KwotaNetto|" + F10(t.netto) + "|" + F10(jubileusze.wyplata) + "|" +
           F10(swiadczenia.wyplata) + "||Inny url|      0  |",
       "|Numer Konta ROR = " + konto});
}

}  // namespace trelvin
