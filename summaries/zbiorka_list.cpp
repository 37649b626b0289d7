// The summary of a set: gathering the set, the list blocks and totals from the
// list sums, the hours and additional-payments sections and the closing block
// with the month's payments that have no sums file.
#include "summaries/zbiorka_list.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "additional_lists/skladki_zakladu_listy.h"
#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/ustawienia.h"
#include "common/zmiene.h"
#include "payroll/podstawa_funduszu_pracy.h"
#include "platform/number_text.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_sum_dodatkow.h"
#include "records/rekord_sum_godzin.h"
#include "records/rekord_sum_listy.h"
#include "records/wyplata_miesiaca.h"
#include "records/zestaw_listy.h"
#include "summaries/braki_zbiorki.h"
#include "summaries/fundusze_zbiorki.h"
#include "summaries/wyplaty_linii_miesiaca.h"

namespace trelvin {
namespace {

using Pole = platform::Variant RekordSumListy::*;
using R = RekordSumListy;

// How a cell of a list block shows its value.
enum class Rodzaj {
  kKwota,     // the amount, or the dash for 0
  kDni,       // "| " and the amount above 0, else blanks
  kDodatnia,  // the amount above 0, else the dash
  kKreska,    // always the dash
};

struct Komorka {
  Pole pole;
  Rodzaj rodzaj = Rodzaj::kKwota;
};

constexpr std::array<int, 12> kSzerokosci = {10, 9, 11, 10, 9, 11, 10, 10, 10, 10, 11, 12};

// Lines 1 to 4 of a block, cell by cell: the field of the list sums shown there.
const std::array<std::array<Komorka, 12>, 4> kLinieBloku = {{
    {{{&R::SumaDniChoroboweZUS, Rodzaj::kDni},
      {&R::SumaChoroboweIMacierzynski},
      {&R::SumaZasadnicza},
      {&R::SumaStazowy},
      {&R::SumaWychowawczy},
      {&R::SumaPodstawaPodatku},
      {&R::SumaSkladkaEmerytalna},
      {&R::SumaKZPRata},
      {&R::SumaPotracenie1},
      {&R::SumaPodatekBrutto},
      {&R::SumaPoPotraceniach},
      {&R::SumaNettoZZasilkami}}},
    {{{&R::SumaDniChorobowe331, Rodzaj::kDni},
      {&R::SumaChorobowe},
      {&R::SumaFunkcyjny},
      {&R::SumaWiejski},
      {&R::SumaTrudnosciowy},
      {&R::SumaPodstawaZdrowotna},
      {&R::SumaSkladkaRentowa},
      {&R::SumaKZPSkladka},
      {&R::SumaPotracenie2},
      {&R::SumaKasaChorych},
      {&R::SumaPielegnacyjny},
      {&R::SumaPotracenie3}}},
    {{{&R::SumaUrlopDni, Rodzaj::kDni},
      {&R::SumaUrlopowe},
      {&R::SumaInny},
      {&R::SumaSpecjalny},
      {&R::SumaMieszkaniowy},
      {&R::SumaPodstawaZUS},
      {&R::SumaSkladkaChorobowa},
      {&R::SumaZFMRata},
      {&R::SumaPotraceniaInne},
      {&R::SumaSkladkaZDRI},
      {&R::SumaRodzinny},
      {&R::SumaROR}}},
    {{{&R::SumaDniNieobecnosci, Rodzaj::kDni},
      {&R::PodatekOdZasilkowListy, Rodzaj::kDodatnia},
      {&R::SumaPremia},
      {&R::SumaMotywacyjny},
      {&R::SumaEkwiwalent},
      {&R::SumaBrutto},
      {&R::SumaRazemSkladek},
      {&R::SumaPZU},
      {&R::SumaPZU, Rodzaj::kKreska},
      {&R::SumaPodatekNetto},
      {&R::SumaZasilekZUS},
      {&R::SumaDoWyplaty}}},
}};

// Line 5 between its own first two cells and its last: cells 3 to 11.
const std::array<Komorka, 9> kLinia5 = {{{&R::SumaWyrownania},
                                         {&R::SumaSzkodliwy},
                                         {&R::SumaNocny},
                                         {&R::SumaNocny, Rodzaj::kKreska},
                                         {&R::SumaNocny, Rodzaj::kKreska},
                                         {&R::SumaZwiazekZawodowy},
                                         {&R::SumaSolidarnosc},
                                         {&R::SumaRazemPotracen},
                                         {&R::SumaZWychowawczy}}};

// The fields the set totals add up besides those the blocks show.
const std::array<Pole, 9> kPolaZamkniecia = {
    &R::IloscOsob,    &R::SumaEtatow, &R::SkladkaFP, &R::SkladkaEmerytalnaPracodawcy,
    &R::SkladkaFGSP,  &R::SkladkaFEP, &R::Pole44,    &R::SkladkaWypadkowaPracodawcy,
    &R::SumaSklRentZP};

const std::array<std::array<const char*, 2>, 6> kNaglowekWydruku = {{
    {"|Ilosc.Dni| Kwoty  |   PLACA  |   D O D A T K I  |   PLACA  |",
     "     P  O  T  R  A  C  E  N  I  A      |Placa     |  R A Z E M|"},
    {"|Zasil.ZUS|ChoroZUS|ZASADNICZ.| Stazowy |Wychowaw|Pods.Podat|",
     "Skl.Emery|KZP rata |Potracen1|PodatBrut|Po potracn|  Netto    |"},
    {"|CHorobowe|ChorPłat|Dod.Funkc.| Wiejski |Trudnosc|PodstaKasy|Skl.Rento|",
     "KZPskładk|Potracen2|FundZdro.|Pielegnacy|Potracenie3|"},
    {"|  Urlopu |Urlopowy|Doda.inne |Specjalny|DodaMies|PodstaZUS |Skla.Chor|",
     "   ZFM   |Potra.Inn|Skla.ZdIn|Zasi.Rodzi|Na Rachu.OR|"},
    {"|Nieobecno|Poda.ZUS| Premia   |Motywacyj|Ekwiwale|  Brutto  |RazemSkla|Ubezpiecz|         "
     "|PodateNet|Zasilk.ZUS|",
     "Do Wypłaty |"},
    {"|Osób/etat|Skła.Zus|WyrowaNadl|Szkodliwy| Nocny  |  Etaty   |",
     "         |   ZNP   |Solidarno|RazemPotr|ZasileWych| Zbiór     |"},
}};

const std::array<std::array<const char*, 2>, 6> kNaglowekPodgladu = {{
    {"|Ilosc.Dni|  Kwoty |   PLACA  |   D O D A T K I  |   PLACA  |",
     "      P  O  T  R  A  C  E  N  I  A     | Placa    | R A Z E M |"},
    {"|ZasiłkZUS|ChoroZUS|ZASADNIcz | Stazowy |Wychowac|Pods.Podat|",
     "Skla.Emer| KZPrata |Potracen1|PodatBrut|Po potrace|  Netto    |"},
    {"|CHorobowe|ChorPłat|Dod.Funkcy| Wiejski |Trudnosc|PodstaKasy|Skla.Rent|",
     "KZP skład|Potracen2|Fund.Zdr.|Pielegnacy|Potracenia3|"},
    {"| Urlopu  |Urlopowe|Dodk.inne |Specjalny|Dod.Mies|PodstaZUS |Skla.Chor|",
     "   ZFM   |Potro.Inn|Skla.ZdIn|Zasi.Rodzi|Na Rachu.OR|"},
    {"|Nieobecno|Pod.ZUS | Premia   |Motywacyj|Ekwiwale|  Brutto  |RazemSkla|Ubezpiecz|         "
     "|PodatNett|Zasilk.ZUS|",
     "Do Wypłaty |"},
    {"|Osób/Etat|SkładZus|WyrownNadl|Szkodliwy|  Nocny |          |",
     "         |   ZNP   |Solidarno|Razem Pot|ZasilkWych|  Zbiór    |"},
}};

constexpr char kNaglowekSum[] =
    "|Podst.ZUS|Skla.Emer|Skla.Rent|Skla.Chor|RazemSkla|PodstaNFZ|Sklad.NFZ|Skla.Izdr| Podatek "
    "|Potraceni|Dowyplaty| ROR     |";

// The items of an hours or additional-payments sums file the summary uses.
struct SumySekcji {
  double podstawaZUS = 0;
  double emerytalna = 0;
  double rentowa = 0;
  double chorobowa = 0;
  double podstawaZdrowotna = 0;
  double skladkaNFZ = 0;
  double skladkaZDRI = 0;
  double podatek = 0;
  double potracenia = 0;
  double doWyplaty = 0;
  double ror = 0;
  SkladkiZakladu skladki{};  // the employer's, list by list as its own printout has them

  void Dodaj(const SumySekcji& s) {
    podstawaZUS += s.podstawaZUS;
    emerytalna += s.emerytalna;
    rentowa += s.rentowa;
    chorobowa += s.chorobowa;
    podstawaZdrowotna += s.podstawaZdrowotna;
    skladkaNFZ += s.skladkaNFZ;
    skladkaZDRI += s.skladkaZDRI;
    podatek += s.podatek;
    potracenia += s.potracenia;
    doWyplaty += s.doWyplaty;
    ror += s.ror;
    skladki.Dodaj(s.skladki);
  }
};

// Both sums records share the positions the summary reads.
template <class Rekord>
SumySekcji SumySekcjiZ(const Rekord& r, const platform::Variant& podstawa,
                       const platform::Variant& potracenia) {
  return {podstawa.Number(),
          r.SumaSkladkaEmerytalna.Number(),
          r.SumaSkladkaRentowa.Number(),
          r.SumaSkladkaChorobowa.Number(),
          r.SumaPodstawaZdrowotna.Number(),
          r.SumaSkladkaZdrowotna.Number(),
          r.SumaSkladkaZDRI.Number(),
          r.SumaPodatek.Number(),
          potracenia.Number(),
          r.SumaDoWyplaty.Number(),
          r.SumaKwotaROR.Number()};
}

std::string Komorka(const platform::Variant& v, int szerokosc, Rodzaj rodzaj) {
  switch (rodzaj) {
    case Rodzaj::kDni:
      return v.Number() > 0 ? "| " + FormatujKwote8(v) : "| " + platform::Space(8);
    case Rodzaj::kDodatnia:
      return v.Number() > 0 ? "|" + FormatujKwote8(v) : KomorkaKwoty(0.0, szerokosc - 1);
    case Rodzaj::kKreska:
      return KomorkaKwoty(0.0, szerokosc - 1);
    case Rodzaj::kKwota:
      break;
  }
  return KomorkaKwoty(v, szerokosc - 1);
}

// The five lines of a list's block, or of the totals block when `nazwa` is empty.
std::array<std::string, 5> LinieBloku(const RekordSumListy& s, const std::string& nazwa) {
  std::array<std::string, 5> linie;
  for (std::size_t l = 0; l < 4; ++l) {
    for (std::size_t k = 0; k < 12; ++k) {
      const auto& komorka = kLinieBloku[l][k];
      const platform::Variant& v = s.*komorka.pole;
      if (l == 3 && k == 11 && !nazwa.empty() && v.Number() == 0)
        linie[l] += "|        -  ";
      else
        linie[l] += Komorka(v, kSzerokosci[k], komorka.rodzaj);
    }
    linie[l] += "|";
  }
  const std::string etaty = platform::Trim(platform::Str(s.SumaEtatow.Number()));
  linie[4] = "|" + platform::Right("   " + platform::Str(s.IloscOsob.Number()), 3) + "/" +
             platform::PadRight(etaty, 5) + "|" + platform::Space(8);
  for (std::size_t k = 0; k < kLinia5.size(); ++k)
    linie[4] += Komorka(s.*kLinia5[k].pole, kSzerokosci[k + 2], kLinia5[k].rodzaj);
  linie[4] += nazwa.empty() ? "|Razem Listy" : "|" + platform::PadRight(nazwa, 11);
  return linie;
}

// The twelve amount cells of a section line, before its name.
std::string KwotySekcji(const SumySekcji& s) {
  std::string linia;
  for (double v : {s.podstawaZUS, s.emerytalna, s.rentowa, s.chorobowa,
                   s.emerytalna + s.rentowa + s.chorobowa, s.podstawaZdrowotna, s.skladkaNFZ,
                   s.skladkaZDRI, s.podatek, s.potracenia, s.doWyplaty, s.ror})
    linia += "|" + FormatujKwote9(v);
  return linia;
}

// The heading rows and the blocks widened together, so that an amount wider
// than its column is printed whole under its title; the first heading row,
// whose titles span several columns, follows the bars of the second. Gives
// the characters the table grew by.
std::size_t PoszerzTabeleBlokow(std::array<std::string, 6>& naglowek,
                                std::vector<std::array<std::string, 5>>& bloki) {
  const std::vector<std::size_t> przed = PozycjeKresek(naglowek[1]);
  std::vector<WierszTabeli> wiersze;
  for (std::size_t i = 1; i < naglowek.size(); ++i)
    wiersze.push_back({&naglowek[i], Dopelnienie::kTytul});
  for (auto& blok : bloki)
    for (std::string& linia : blok)
      wiersze.push_back({&linia, Dopelnienie::kWartosc});
  PoszerzKolumny(wiersze);
  const std::vector<std::size_t> po = PozycjeKresek(naglowek[1]);
  naglowek[0] = PoszerzRozpietyWiersz(naglowek[0], przed, po);
  return po.back() - przed.back();
}

// A section's heading and its amount lines widened together.
void PoszerzSekcje(std::string& naglowek, std::vector<std::string>& kwoty) {
  std::vector<WierszTabeli> wiersze = {{&naglowek, Dopelnienie::kTytul}};
  for (std::string& linia : kwoty)
    wiersze.push_back({&linia, Dopelnienie::kWartosc});
  PoszerzKolumny(wiersze);
}

// The rulings' width between their bars while every amount fits its column.
constexpr std::size_t kSzerokoscLinii = 128;

// A note's text folded at blanks into lines no wider than the rulings of the
// A4 page, each line after the first led by one blank, as a note continues
// under the totals; a word wider than the page stands whole on its line. A
// note that fits stays as it is.
std::vector<std::string> WierszeNaStronie(const std::string& tekst) {
  constexpr std::size_t kSzerokoscStrony = kSzerokoscLinii + 2;
  if (platform::Len(tekst) <= kSzerokoscStrony)
    return {tekst};
  std::vector<std::string> wiersze;
  std::string wiersz;
  std::size_t poczatek = 0;
  while (poczatek < tekst.size()) {
    std::size_t koniec = tekst.find(' ', poczatek + 1);
    if (koniec == std::string::npos)
      koniec = tekst.size();
    const std::string slowo = tekst.substr(poczatek, koniec - poczatek);  // with its blank
    if (!wiersz.empty() && platform::Len(wiersz) + platform::Len(slowo) > kSzerokoscStrony) {
      wiersze.push_back(wiersz);
      wiersz = " " + platform::LTrim(slowo);
    } else {
      wiersz += slowo;
    }
    poczatek = koniec;
  }
  wiersze.push_back(wiersz);
  return wiersze;
}

// The heavy and light rulings, `szerokosc` characters between their bars.
void UstawLinie(std::size_t szerokosc) {
  LiniaPodwojna = "|" + platform::String(szerokosc, "=") + "|";
  LiniaPojedyncza = "|" + platform::String(szerokosc, "-") + "|";
}

void DodajDoSum(RekordSumListy& sumy, const RekordSumListy& lista) {
  const auto dodaj = [&](Pole p) { sumy.*p = (sumy.*p).Number() + (lista.*p).Number(); };
  for (const auto& linia : kLinieBloku)
    for (const auto& komorka : linia)
      if (komorka.rodzaj != Rodzaj::kKreska && komorka.pole != &R::PodatekOdZasilkowListy)
        dodaj(komorka.pole);
  for (const auto& komorka : kLinia5)
    if (komorka.rodzaj != Rodzaj::kKreska)
      dodaj(komorka.pole);
  for (Pole p : kPolaZamkniecia)
    dodaj(p);
  double podatek = sumy.PodatekOdZasilkowListy.Number() + lista.PodatekOdZasilkowListy.Number();
  ZaokraglijDoZlotych(podatek);
  sumy.PodatekOdZasilkowListy = podatek;
}

// The tax the list's cards of the month withheld from the benefits paid on
// behalf of the social insurance, as PIT-4 declares it (PodatekZasilkow); the
// list printout's sums file holds that tax before the relief the pay left
// unused.
double PodatekZasilkowKart(const std::string& skrot, const std::string& okres) {
  // Only the items KartaPodatnika and WyplataKarty take are converted.
  static const PolaKarty kPola =
      WybierzPolaKarty(&RekordKarty::Status, &RekordKarty::KodUbezpieczenia, &RekordKarty::Brutto,
                       &RekordKarty::ZasilekMacierzynski, &RekordKarty::ChoroboweZUS,
                       &RekordKarty::PodatekOdZasilkow);
  std::optional<platform::RecordReader> plik = OtworzJesliJest(SciezkaPlikuKart(skrot, okres));
  double podatek = 0;
  RekordKarty karta;  // one record for every card: each reading overwrites the fields taken
  while (plik && !plik->Eof()) {
    CzytajPolaKarty(*plik, kPola, karta);
    if (KartaPodatnika(karta))
      podatek += PodatekZasilkow(WyplataKarty(karta));
  }
  return podatek;
}

// The file opened, or nothing when the list's name cannot name a file or the
// file is missing.
std::optional<platform::RecordReader> OtworzSumy(const std::string& skrot, const std::string& okres,
                                                 std::string (*sciezka)(const std::string&,
                                                                        const std::string&)) {
  if (!ZwyklaNazwa(skrot))
    return std::nullopt;
  return OtworzJesliJest(sciezka(skrot, okres));
}

// A list of the set: its short name padded to 8 and its group letter.
struct ListaZbiorki {
  std::string skrot;
  std::string grupa;
};

struct Zbiorka {
  const ZamowienieZbiorki& z;
  int& krok;
  std::vector<ListaZbiorki> listy;
  RekordSumListy sumy;
  SumySekcji godziny;
  SumySekcji dodatki;
  std::vector<BrakZbiorki> braki;  // what the totals lack, part by part
  // The Labour Fund and FGŚP of the closing block and what they are.
  FunduszeZbiorki fundusze;

  bool Podglad() const { return z.odmiana == OdmianaZbiorki::kPodglad; }

  // The table of the list blocks: the blocks read first, then the title, the
  // heading and the blocks, all widened together, with rulings as wide.
  void Tabela() {
    krok = kKrokSumyList;
    std::vector<std::array<std::string, 5>> bloki;
    for (const ListaZbiorki& lista : listy) {
      const std::string skrot = platform::RTrim(lista.skrot);
      ZanotujBrak(RodzajSumZbiorki::kPlac, skrot, SciezkaPlikuSum);
      std::optional<platform::RecordReader> plik = OtworzSumy(skrot, z.okres, SciezkaPlikuSum);
      if (!plik)
        continue;
      RekordSumListy wartosci = CzytajRekordSumListy(*plik);
      wartosci.PodatekOdZasilkowListy = PodatekZasilkowKart(skrot, z.okres);
      DodajDoSum(sumy, wartosci);
      bloki.push_back(LinieBloku(wartosci, skrot));
    }
    bloki.push_back(LinieBloku(sumy, ""));
    std::array<std::string, 6> naglowek;
    const auto& tytuly = Podglad() ? kNaglowekPodgladu : kNaglowekWydruku;
    for (std::size_t i = 0; i < naglowek.size(); ++i)
      naglowek[i] = std::string(tytuly[i][0]) + tytuly[i][1];
    UstawLinie(kSzerokoscLinii + PoszerzTabeleBlokow(naglowek, bloki));
    Tytul(naglowek);
    for (std::size_t b = 0; b + 1 < bloki.size(); ++b) {
      for (const std::string& linia : bloki[b])
        z.tresc(linia);
      z.tresc(LiniaPojedyncza);
    }
    z.tresc(LiniaPodwojna);
    for (const std::string& linia : bloki.back())
      z.tresc(linia);
    z.tresc(LiniaPodwojna);
    Uwaga(RodzajSumZbiorki::kPlac);
  }

  // The list's sums of the kind named among what the totals lack, when they
  // lack its month or are of the list before its last change.
  void ZanotujBrak(RodzajSumZbiorki rodzaj, const std::string& skrot,
                   std::string (*sciezka)(const std::string&, const std::string&)) {
    if (!ZwyklaNazwa(skrot))
      return;
    if (const std::optional<BrakSum> brak =
            BrakSumListy(rodzaj, skrot, z.okres, sciezka(skrot, z.okres), z.sumyPlac))
      braki.push_back({rodzaj, *brak, skrot});
  }

  // Under the totals of a part: which lists of the set the part lacks, so that
  // no total is read as the whole month. The closing block, of every part,
  // names them all.
  void Uwaga(std::optional<RodzajSumZbiorki> rodzaj = std::nullopt) const {
    std::vector<BrakZbiorki> czesci;
    for (const BrakZbiorki& b : braki)
      if (!rodzaj || b.rodzaj == *rodzaj)
        czesci.push_back(b);
    const std::vector<std::string> uwaga = UwagaOBrakach(czesci, z.okres);
    for (std::size_t i = 0; i < uwaga.size(); ++i)
      Notatka((i % 2 == 0 ? " UWAGA: " : " ") + uwaga[i]);
  }

  void Tytul(const std::array<std::string, 6>& naglowek) {
    if (Podglad())
      z.naglowek(" Zbiorówka z list płac zestaw " + SymbolZestawu + " " + z.okres);
    else
      z.naglowek(" Zbiorówka z list płac grupa " + SymbolZestawu + "  za miesiac " +
                 platform::Right(z.okres, 2) + " 20" + platform::Left(z.okres, 2) + "r.");
    z.naglowek(LiniaPodwojna);
    for (const std::string& wiersz : naglowek)
      z.naglowek(wiersz);
    if (!Podglad())
      z.naglowek(LiniaPodwojna);
  }

  void ZbierzZestaw() {
    krok = kKrokRejestr;
    LiczbaList = 0;
    for (const RekordListy& lista : CzytajRejestrList()) {
      if (!NalezyDoBiezacegoZestawu(lista))
        continue;
      ++LiczbaList;
      listy.push_back({platform::PadRight(lista.SkrotListy, 8), lista.Grupa});
    }
  }

  // The hours section leaves out a list whose hours pay nothing (a base of 0,
  // nothing to pay, to accounts or in tax: a student's hours bear no
  // contribution base, yet pay); the additional-payments section takes every
  // list with a sums file. Its lines
  // are given once all are read, their columns widened with its heading, and
  // the lists it lacks are named under its total.
  template <class Rekord>
  SumySekcji Sekcja(Rekord (*czytaj)(platform::RecordReader&),
                    std::string (*sciezka)(const std::string&, const std::string&),
                    const std::string& nazwa, const std::string& razem, RodzajSumZbiorki rodzaj) {
    const bool godzinowa = rodzaj == RodzajSumZbiorki::kGodzin;
    SumySekcji suma;
    std::vector<std::string> kwoty;
    std::vector<std::string> nazwy;
    for (const ListaZbiorki& lista : listy) {
      const std::string skrot = platform::Trim(lista.skrot);
      ZanotujBrak(rodzaj, skrot, sciezka);
      std::optional<platform::RecordReader> plik = OtworzSumy(skrot, z.okres, sciezka);
      if (!plik)
        continue;
      const Rekord r = czytaj(*plik);
      SumySekcji s = SumySekcjiDlaRekordu(r);
      s.skladki =
          SkladkiZakladuListy({.podstawa = s.podstawaZUS,
                               .fp = r.SkladkaFPZakladu,
                               .fgsp = r.SkladkaFGSPZakladu,
                               .emerytalna = r.SumaEmerytalnaZakladu,
                               .rentowa = r.SumaRentowaZakladu},
                              GrupaWydrukuListy(platform::LCase(lista.grupa), skrot), z.stawki);
      if (godzinowa && s.podstawaZUS == 0 && s.doWyplaty == 0 && s.ror == 0 && s.podatek == 0)
        continue;
      kwoty.push_back(KwotySekcji(s));
      nazwy.push_back(platform::PadRight(skrot, 11));
      suma.Dodaj(s);
    }
    kwoty.push_back(KwotySekcji(suma));
    nazwy.push_back(razem);
    std::string naglowek = kNaglowekSum;
    PoszerzSekcje(naglowek, kwoty);
    z.tresc(LiniaPodwojna);
    z.tresc(naglowek + nazwa);
    if (!godzinowa || Podglad())
      z.tresc(LiniaPodwojna);
    for (std::size_t i = 0; i + 1 < kwoty.size(); ++i) {
      z.tresc(kwoty[i] + " " + nazwy[i]);
      z.tresc(LiniaPojedyncza);
    }
    z.tresc(LiniaPodwojna);
    z.tresc(kwoty.back() + " " + nazwy.back());
    z.tresc(LiniaPodwojna);
    Uwaga(rodzaj);
    return suma;
  }

  static SumySekcji SumySekcjiDlaRekordu(const RekordSumGodzin& r) {
    return SumySekcjiZ(r, r.SumaBrutto, r.SumaPotracenie);
  }
  static SumySekcji SumySekcjiDlaRekordu(const RekordSumDodatkow& r) {
    return SumySekcjiZ(r, r.SumaPodstawaZUS, r.SumaPole41);
  }

  void Zamkniecie() {
    krok = kKrokZamkniecie;
    SumySekcji razem{
        .podstawaZUS = sumy.SumaPodstawaZUS.Number(),
        .podstawaZdrowotna = sumy.SumaPodstawaZdrowotna.Number(),
        .skladkaNFZ = sumy.SumaKasaChorych.Number(),
        .skladkaZDRI = sumy.SumaSkladkaZDRI.Number(),
        .podatek = sumy.SumaPodatekNetto.Number() + sumy.PodatekOdZasilkowListy.Number()};
    double podstawaPodatku = sumy.SumaPodstawaPodatku.Number();
    const std::array<std::pair<bool, SumySekcji>, 2> sekcje = {
        {{z.zGodzin, godziny}, {z.zDodatkow, dodatki}}};
    for (const auto& [zamowiona, sekcja] : sekcje) {
      if (!zamowiona)
        continue;
      razem.podstawaZUS += sekcja.podstawaZUS;
      razem.podstawaZdrowotna += sekcja.podstawaZdrowotna;
      razem.skladkaNFZ += sekcja.skladkaNFZ;
      razem.skladkaZDRI += sekcja.skladkaZDRI;
      razem.podatek += sekcja.podatek;
      podstawaPodatku += sekcja.podstawaZdrowotna;
    }
    // The month's 13th salaries, jubilee awards and holiday benefits have no
    // sums file: their lines are added as the month's PIT-4 adds them.
    const WyplatyLiniiMiesiaca linie = ZbierzWyplatyLinii(SkrotyListy(), z.okres, z.stawki);
    const std::array<std::pair<const char*, WyplatyRodzaju>, 3> wyplaty = WyplatyZamkniecia(linie);
    for (const auto& [etykieta, w] : wyplaty) {
      razem.podstawaZUS += w.podstawaZUS;
      razem.podstawaZdrowotna += w.podstawaZdrowotna;
      razem.skladkaNFZ += w.skladkaNFZ;
      razem.skladkaZDRI += w.skladkaZDRI;
      razem.podatek += w.podatek;
      podstawaPodatku += w.podstawaPodatku;
    }
    const auto linia = [&](const char* etykieta, double kwota) {
      z.tresc(std::string(etykieta) + FormatujKwote10(kwota) + " zł");
    };
    linia(" Podstawa ZUS Razem                                        = ", razem.podstawaZUS);
    linia(" Podstawa do NFZ Razem                                     = ", razem.podstawaZdrowotna);
    linia(" Składka zdrowotna od pracownika                           = ", razem.skladkaZDRI);
    linia(" Składka zdrowotna na NFZ razem                            = ", razem.skladkaNFZ);
    linia(" Składka zdrowotna do odprowadzenia                        = ",
          razem.skladkaNFZ + razem.skladkaZDRI);
    if (Podglad())
      linia(" Razem podstawa podatku                                    = ", podstawaPodatku);
    linia(" Razem podatek należny                                     = ", razem.podatek);
    for (const auto& [etykieta, w] : wyplaty)
      if (w.zWyplata)
        linia(etykieta, w.brutto);
    const ZakresZbiorki zakres{
        .zestaw = SymbolZestawu,
        .zGodzin = z.zGodzin,
        .zDodatkow = z.zDodatkow,
        .pominieteGodziny = !z.zGodzin && ListaZWyplata(RodzajSumZbiorki::kGodzin),
        .pominieteDodatki = !z.zDodatkow && ListaZWyplata(RodzajSumZbiorki::kDodatkow),
        .zTrzynastkami = linie.trzynastki.zWyplata};
    const SkladkiZakladu skladki = SkladkiZamkniecia(sekcje, linie.zakladuTrzynastek, zakres);
    const WartosciStawek& s = z.stawki;
    z.tresc(LiniaSkladkiZakladu(kEtykietaFP, s.StawkaFP, FormatujKwote10(skladki.fp)));
    z.tresc(
        LiniaSkladkiZakladu(kEtykietaFGSP, s.StawkaFGSP, FormatujKwote10(skladki.fgsp), "##0.000"));
    Notatka(fundusze.uwaga);
    z.tresc(LiniaSkladkiZakladu(kEtykietaRentowa, s.StawkaRentowaPracodawcy,
                                FormatujKwote10(skladki.rentowa)));
    z.tresc(LiniaSkladkiZakladu(kEtykietaEmerytalna, s.StawkaEmerytalna,
                                FormatujKwote10(skladki.emerytalna)));
    z.tresc(LiniaSkladkiZakladu(kEtykietaWypadkowa, s.StawkaWypadkowa,
                                FormatujKwote10(skladki.wypadkowa)));
    z.tresc(LiniaSkladkiZakladu(kEtykietaFEP, s.StawkaFEP, FormatujKwote9(skladki.fep)));
    linia(kEtykietaRazemSkladek, skladki.Razem());
    Uwaga();
    UwagaOPominietych(zakres);
  }

  // Under the closing block: the month's payments its totals leave out, so that
  // no total is read as the month's whole. A section not asked for leaves out
  // the lists of its kind that pay in the month.
  void UwagaOPominietych(const ZakresZbiorki& zakres) const {
    if (zakres.pominieteGodziny)
      Notatka(" UWAGA: Razem nie obejmuje list godzin tego miesiąca: nie zaznaczono sum z godzin.");
    if (zakres.pominieteDodatki)
      Notatka(
          " UWAGA: Razem nie obejmuje list dodatków tego miesiąca: nie zaznaczono sum z "
          "dodatków.");
  }

  // A note of the summary, folded at blanks within the page's width.
  void Notatka(const std::string& tekst) const {
    for (const std::string& wiersz : WierszeNaStronie(tekst))
      z.tresc(wiersz);
  }

  // Whether a list of the set has a list of the kind that pays in the month.
  bool ListaZWyplata(RodzajSumZbiorki rodzaj) const {
    return std::any_of(listy.begin(), listy.end(), [&](const ListaZbiorki& l) {
      const std::string skrot = platform::Trim(l.skrot);
      return ZwyklaNazwa(skrot) && ListaMiesiacaZWyplata(rodzaj, skrot, z.okres);
    });
  }

  // The short names of the set's lists.
  std::vector<std::string> SkrotyListy() const {
    std::vector<std::string> skroty;
    for (const ListaZbiorki& lista : listy)
      skroty.push_back(platform::Trim(lista.skrot));
    return skroty;
  }

  // The month's payments without sums files, each with the line that says the
  // totals include it.
  static std::array<std::pair<const char*, WyplatyRodzaju>, 3> WyplatyZamkniecia(
      const WyplatyLiniiMiesiaca& w) {
    return {{{" W tym trzynastki miesiąca, brutto                         = ", w.trzynastki},
             {" W tym nagrody jubileuszowe, brutto                        = ", w.jubileusze},
             {" W tym świadczenia urlopowe, brutto                        = ", w.urlopy}}};
  }

  // The employer's contributions of the closing block, the same in the preview
  // and the printout, of what the block's bases take in. The Labour Fund and
  // the FGŚP are the set's declaration of the month as built, or, where no set
  // is there to be one, the summary's own by the rule of the funds
  // (FunduszeZbiorkiMiesiaca). Every other one is the sum of the amounts the
  // lists printed, the bridging pension and the pension, disability and
  // accident ones gathered per person (as the list printout and the settlement
  // file have them) from their sums, of each list of a section asked for as
  // that list's own printout has it, and of the month's 13th salaries as their
  // list's printout has them (`trzynastki`). The total is the sum of the lines.
  SkladkiZakladu SkladkiZamkniecia(const std::array<std::pair<bool, SumySekcji>, 2>& sekcje,
                                   const PodstawaZakladu& trzynastki, const ZakresZbiorki& zakres) {
    SkladkiZakladu skladki{.fp = sumy.SkladkaFP.Number(),
                           .fgsp = sumy.SkladkaFGSP.Number(),
                           .rentowa = sumy.SumaSklRentZP.Number(),
                           .emerytalna = sumy.SkladkaEmerytalnaPracodawcy.Number(),
                           .wypadkowa = sumy.SkladkaWypadkowaPracodawcy.Number(),
                           .fep = sumy.SkladkaFEP.Number()};
    for (const auto& [zamowiona, sekcja] : sekcje)
      if (zamowiona)
        skladki.Dodaj(sekcja.skladki);
    const SkladkiZakladu zTrzynastek = SkladkiZakladuListy(trzynastki);
    skladki.Dodaj({.rentowa = zTrzynastek.rentowa,
                   .emerytalna = zTrzynastek.emerytalna,
                   .wypadkowa = zTrzynastek.wypadkowa});
    fundusze = FunduszeZbiorkiMiesiaca(zakres, z.okres, z.dataListy, z.stawki,
                                       {.fp = skladki.fp, .fgsp = skladki.fgsp}, z.rok);
    skladki.fp = fundusze.kwoty.fp;
    skladki.fgsp = fundusze.kwoty.fgsp;
    return skladki;
  }
};

}  // namespace

std::vector<BrakZbiorki> BudujZbiorke(const ZamowienieZbiorki& zamowienie, int& krok) {
  UstawLinie(kSzerokoscLinii);
  krok = kKrokUstawienia;
  WczytajUstawienia(SciezkaDanych);
  SprawdzCzescSciezki(ZwyklaNazwa(SkrotPlatnika));
  Zbiorka zbiorka{zamowienie, krok, {}, {}, {}, {}, {}, {}};
  zbiorka.ZbierzZestaw();
  zbiorka.Tabela();
  krok = kKrokSumyGodzin;
  if (zamowienie.zGodzin)
    zbiorka.godziny = zbiorka.Sekcja(CzytajRekordSumGodzin, SciezkaPlikuSumGodzin, "Godziny",
                                     "Suma godzin", RodzajSumZbiorki::kGodzin);
  krok = kKrokSumyDodatkow;
  if (zamowienie.zDodatkow)
    zbiorka.dodatki = zbiorka.Sekcja(CzytajRekordSumDodatkow, SciezkaPlikuSumDodatkow, "Dodatki",
                                     "Suma dodatkow", RodzajSumZbiorki::kDodatkow);
  zbiorka.Zamkniecie();
  return zbiorka.braki;
}

}  // namespace trelvin
