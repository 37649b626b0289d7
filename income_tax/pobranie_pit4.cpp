// The gathering of the PIT-4 summary's first row, list by list and file by file.
#include "income_tax/pobranie_pit4.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "annual_cards/klucz_karty.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "pay_settings/zmiana_zestawu.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/klucz_linii.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"
#include "records/zestaw_listy.h"

namespace trelvin {
namespace {

// The additional lists in the order they are read, after the card file.
constexpr RodzajListyDodatkowej kKolejnoscList[] = {
    RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
    RodzajListyDodatkowej::kTrzynastki, RodzajListyDodatkowej::kUrlopy,
    RodzajListyDodatkowej::kJubileusze};

constexpr int kKrokKarty = 1;

// Whether the card record is an employee's the summary counts: active, and no
// owner, who pays his own advances.
bool KartaLiczona(const RekordKarty& karta) {
  return karta.Status != 2 && platform::Left(karta.KodUbezpieczenia, 2) != "05";
}

// Whether a line's person is a taxpayer the summary counts: the line pays
// something (a former employee's 13th salary too), and he is no owner.
bool LiniaLiczona(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia) {
  return LiniaZWyplata(rodzaj, linia) && platform::Left(linia.KodUbezpieczenia.Text(), 2) != "05";
}

// The taxpayers met so far, by their keys as a line holds them: a person paid
// by cards or lines on several lists of the set is one taxpayer. A card or line
// without a key (a foreigner with no passport number) cannot be joined to
// another, so it counts alone.
class Podatnicy {
 public:
  bool Nowy(const std::string& kluczLinii) {
    return kluczLinii.empty() || klucze_.insert(kluczLinii).second;
  }

 private:
  std::set<std::string> klucze_;
};

void DodajKarty(const std::string& sciezka, Podatnicy& podatnicy, SumyPit4& sumy) {
  std::optional<platform::RecordReader> plik = OtworzJesliJest(sciezka);
  if (!plik)
    return;
  while (!plik->Eof()) {
    RekordKarty karta = CzytajRekordKarty(*plik);
    if (!KartaLiczona(karta))
      continue;
    if (KartaZPrzychodem(karta) && podatnicy.Nowy(KluczLinii(KluczKarty(karta))))
      ++sumy.ilosc;
    sumy.Dodaj(WkladKarty(karta));
  }
}

void DodajListeDodatkowa(RodzajListyDodatkowej rodzaj, const std::string& sciezka,
                         const std::string& dataListy, Podatnicy& podatnicy, SumyPit4& sumy) {
  std::optional<platform::RecordReader> plik = OtworzJesliJest(sciezka);
  if (!plik)
    return;
  while (!plik->Eof()) {
    const RekordListyDodatkowej linia = CzytajRekordListyDodatkowej(*plik);
    if (rodzaj == RodzajListyDodatkowej::kTrzynastki && !TrzynastkaWMiesiacu(linia, dataListy))
      continue;
    if (LiniaLiczona(rodzaj, linia) && podatnicy.Nowy(KluczLinii(linia.Pesel.Text())))
      ++sumy.ilosc;
    sumy.Dodaj(WkladLinii(rodzaj, linia));
  }
}

void DodajListe(const std::string& skrot, const std::string& dataListy, Podatnicy& podatnicy,
                SumyPit4& sumy) {
  const std::string okres = OkresDatyListy(dataListy);
  int krok = kKrokKarty;
  try {
    DodajKarty(SciezkaPlikuKart(skrot, okres), podatnicy, sumy);
    for (RodzajListyDodatkowej rodzaj : kKolejnoscList) {
      ++krok;
      DodajListeDodatkowa(rodzaj, SciezkaListyDodatkowej(rodzaj, skrot, okres), dataListy,
                          podatnicy, sumy);
    }
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), krok);
  }
}

}  // namespace

void SumyPit4::Dodaj(const WkladPit4& wklad) {
  kwoty.brutto += wklad.brutto;
  kwoty.pobrana += wklad.pobrana;
  kwoty.odliczona += wklad.odliczona;
  kwoty.zaliczka += wklad.zaliczka;
}

WkladPit4 WkladKarty(const RekordKarty& karta) {
  return {.brutto = karta.PodstawaZdrowotna,
          .pobrana = karta.KasaChorych + karta.SkladkaZDRI,
          .odliczona = karta.KasaChorych,
          .zaliczka = karta.PodatekNetto};
}

WkladPit4 WkladLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia) {
  const double zdrowotna = LiczbaPola(linia.SkladkaZdrowotna);
  double brutto = LiczbaPola(linia.Brutto);
  if (rodzaj == RodzajListyDodatkowej::kJubileusze)
    brutto = LiczbaPola(linia.Podstawa);
  if (rodzaj == RodzajListyDodatkowej::kDodatki)
    brutto = Zlote(LiczbaPola(linia.PodstawaZdrowotna));
  return {.brutto = brutto,
          .pobrana = zdrowotna + LiczbaPola(linia.SkladkaZDRI),
          .odliczona = zdrowotna,
          .zaliczka = LiczbaPola(linia.Podatek)};
}

SumyPit4 PobierzPit4(const std::string& dataListy) {
  SumyPit4 sumy;
  std::vector<RekordListy> listy;
  try {
    listy = ListyZestawu(NalezyDoBiezacegoZestawu);
  } catch (const platform::RuntimeError& e) {
    if (!BrakPliku(e.Number()))
      PokazBladWLinii(e.Number(), 0);
    return sumy;
  }
  Podatnicy podatnicy;
  for (const RekordListy& lista : listy) {
    const std::string skrot = SkrotPliku(lista);
    if (ZwyklaNazwa(skrot))
      DodajListe(skrot, dataListy, podatnicy, sumy);
  }
  return sumy;
}

}  // namespace trelvin
