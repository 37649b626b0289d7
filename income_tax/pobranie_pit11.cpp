// The PIT-11 year of one employee from the year's card files and lists.
#include "income_tax/pobranie_pit11.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "annual_cards/klucz_karty.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "income_tax/placa_sprzed_listy_pit11.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/wyplaty_linii.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/klucz_linii.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "records/wyplata_miesiaca.h"

namespace trelvin {
namespace {

// A sum of amounts without the binary remainder of its additions.
void Dodaj(double& suma, double kwota) {
  suma = BezResztyBinarnej(suma + kwota);
}

// The first record of the file that `pasuje` accepts; the file is read no
// further. `ostatni`, when given, is left holding the last record read.
template <class Rekord>
std::optional<Rekord> PierwszyPasujacy(const std::string& sciezka,
                                       Rekord (*czytaj)(platform::RecordReader&),
                                       const std::function<bool(Rekord&)>& pasuje,
                                       std::optional<Rekord>* ostatni = nullptr) {
  platform::RecordReader plik(sciezka);
  while (!plik.Eof()) {
    Rekord rekord = czytaj(plik);
    const bool znaleziony = pasuje(rekord);
    if (ostatni)
      *ostatni = rekord;
    if (znaleziony)
      return rekord;
  }
  return std::nullopt;
}

// A card with only the items the year takes from it: its person's key, the
// amounts of the month and the dates; the other items of every card passed
// over are not converted, the file being read up to the employee's card.
RekordKarty CzytajKarteRoku(platform::RecordReader& plik) {
  static const PolaKarty kPolaRoku = WybierzPolaKarty(
      &RekordKarty::Pesel, &RekordKarty::Paszport, &RekordKarty::Obywatelstwo, &RekordKarty::Brutto,
      &RekordKarty::ChoroboweZUS, &RekordKarty::ZasilekMacierzynski, &RekordKarty::KosztyUzyskania,
      &RekordKarty::SkladkaZDRI, &RekordKarty::KasaChorych, &RekordKarty::SkladkaEmerytalna,
      &RekordKarty::SkladkaRentowa, &RekordKarty::SkladkaChorobowa, &RekordKarty::KwotaUlgi,
      &RekordKarty::PodatekNetto, &RekordKarty::PodatekOdZasilkow, &RekordKarty::Pole33,
      &RekordKarty::Pole22, &RekordKarty::DataListy, &RekordKarty::PodstawaZUS,
      &RekordKarty::Pole130, &RekordKarty::DataUrodzenia, &RekordKarty::Grupa,
      &RekordKarty::UlgaNiewykorzystana, &RekordKarty::UlgaZastosowana);
  RekordKarty karta;
  CzytajPolaKarty(plik, kPolaRoku, karta);
  return karta;
}

double Kwota(const platform::Variant& pozycja) {
  return LiczbaPola(pozycja);
}

// The month's parts of one kind of record (card, hours or additional payments).
struct Udzialy {
  double skladkiZUS = 0;
  double nfz = 0;
  double skladkaZDRI = 0;
  double podatek = 0;
};

class Pobranie {
 public:
  Pobranie(PracownikOkna pracownik, const StawkiRoku& stawki)
      : pracownik_(std::move(pracownik)),
        klucz_(pracownik_.klucz),
        rokPobrany_(stawki.rok),
        stawki_(stawki) {}

  RokPit11 Wykonaj() {
    const std::string rok = platform::Right(rokPobrany_, 2);
    try {
      for (int m = 1; m <= 12; ++m) {
        OkresKarty = rok + (m < 10 ? "0" : "") + std::to_string(m);
        miesiac_ = m;
        Miesiac(rok_.miesiace[m - 1]);
        rok_.miesiecy = m;
      }
      Krok(9, [&] { Trzynastka(); });
    } catch (const platform::RuntimeError& blad) {
      rok_.bladNumer = blad.Number();
      rok_.bladKrok = krok_;
      // A step that reads several files names the one that failed, when the
      // error tells it.
      rok_.bladPlik = blad.Path().empty() ? sciezka_ : blad.Path();
    }
    Rok();
    if (zlecenia_)
      NaWierszZlecen();
    return rok_;
  }

 private:
  // The employee of a line by the list's person and pay files, read once for
  // the whole year when a line first asks: the gathering writes neither.
  PodatnikListy Podatnik(const RekordListyDodatkowej& l) {
    PlacaLinii(l);
    return podatnicy_->Linii(l, pracownik_.dataListy);
  }

  // The pay record of a line's employee, from the same files.
  const RekordPlacy* PlacaLinii(const RekordListyDodatkowej& l) {
    if (!podatnicy_)
      podatnicy_.emplace(pracownik_);
    return podatnicy_->Placa(l);
  }

  // The path of the file a step reads, kept for the message of its failure.
  const std::string& Plik(std::string sciezka) { return sciezka_ = std::move(sciezka); }

  // The switches of a line's employee, by his pay record.
  PrzelacznikiOsobyLinii Przelaczniki() {
    return [this](const RekordListyDodatkowej& l) { return Podatnik(l).skladki; };
  }

  // The employee's lines of his list's additional list of the kind that paid
  // him in the month, as their pages stored them.
  std::vector<ZaplaconaLinia> Linie(RodzajListyDodatkowej rodzaj) {
    Plik(SciezkaListyDodatkowej(rodzaj, pracownik_, OkresKarty));
    return LinieOsobyMiesiaca(rodzaj, pracownik_, klucz_, OkresKarty, stawki_, Przelaczniki());
  }

  // Runs one step; a missing file leaves the step out.
  template <class Dzialanie>
  void Krok(int krok, Dzialanie dzialanie) {
    krok_ = krok;
    try {
      dzialanie();
    } catch (const platform::RuntimeError& blad) {
      if (!BrakPliku(blad.Number()))
        throw;
    }
  }

  void Miesiac(MiesiacPit11& wiersz) {
    std::array<Udzialy, 3> udzialy{};
    double placa = 0;
    double godziny = 0;
    double dodatki = 0;
    Krok(4, [&] { Karta(wiersz, udzialy[0], placa); });
    Krok(5, [&] { Godziny(wiersz, udzialy[1], godziny); });
    Krok(6, [&] { Dodatki(wiersz, udzialy[2], dodatki); });
    Krok(7, [&] { SwiadczenieUrlopowe(); });
    Krok(7, [&] { NagrodaJubileuszowa(); });
    krok_ = 8;
    Udzialy suma;
    for (const Udzialy& u : udzialy) {
      Dodaj(suma.skladkiZUS, u.skladkiZUS);
      Dodaj(suma.nfz, u.nfz);
      Dodaj(suma.skladkaZDRI, u.skladkaZDRI);
      Dodaj(suma.podatek, u.podatek);
    }
    wiersz.razem = BezResztyBinarnej(placa + godziny + dodatki);
    wiersz.skladkaZDRI = Grosze(suma.skladkaZDRI);
    wiersz.zaliczka = Zlote(suma.podatek);
    wiersz.skladkiZUS = suma.skladkiZUS;
    if (suma.nfz > 0)
      wiersz.nfz = Grosze(suma.nfz);
    // The year adds the months as they are shown.
    Dodaj(rok_.skladkiZUS, wiersz.skladkiZUS);
    Dodaj(rok_.nfz, wiersz.nfz.value_or(0));
    Dodaj(rok_.skladkaZDRI, wiersz.skladkaZDRI);
    Dodaj(podatek_, wiersz.zaliczka);
  }

  void Karta(MiesiacPit11& wiersz, Udzialy& u, double& placa) {
    const auto karta = PierwszyPasujacy<RekordKarty>(
        Plik(SciezkaPlikuKart(pracownik_, OkresKarty)), CzytajKarteRoku,
        [&](RekordKarty& k) { return KluczKarty(k) == klucz_; }, &ostatniaKarta_);
    if (!karta)
      return;
    const RekordKarty& k = *karta;
    sprzedListy_.Karta(miesiac_, k);
    const std::string rodzaj = platform::Right(RodzajPlatnika, 2);
    placa = platform::Right(RodzajPlatnika, 1) == "N"
                ? k.Brutto
                : BezResztyBinarnej(k.Brutto + k.ChoroboweZUS + k.ZasilekMacierzynski);
    wiersz.placa = placa;
    Dodaj(rok_.placa, placa);
    // The card holds the birth date and group its run judged the age by.
    Zwolnione(k.Brutto, PodatnikKarty(k));
    // The month's costs are told once its lines are read too (KosztyRoku); the
    // card is the month's first file read.
    wiersz.koszty = 0.0;
    wyplaty_[MiesiacOkresu()] = WyplataKarty(k);
    kosztyKart_[MiesiacOkresu()] = Grosze(k.KosztyUzyskania);
    u.skladkaZDRI = k.SkladkaZDRI;
    u.nfz = k.KasaChorych;
    u.skladkiZUS = BezResztyBinarnej(k.SkladkaEmerytalna + k.SkladkaRentowa + k.SkladkaChorobowa);
    // The relief the card used; what it left, the month's lines count as
    // they use it.
    const double ulga = UlgaOdliczona(UlgaWykorzystanaKarty(k), PodatnikKarty(k));
    Dodaj(rok_.ulga, ulga);
    wiersz.ulga = ulga;
    u.podatek = rodzaj == "FN" || rodzaj == "PN" ? k.PodatekNetto : PodatekKarty(k);
    rok_.kodKosztow = !k.Pole33.IsEmpty() && k.Pole33.Text() == "1" ? "3" : "1";
  }

  // The card's tax with the tax of the benefits paid by the social insurance,
  // as the card withheld them: a benefit the relief left untaxed declares none.
  static double PodatekKarty(const RekordKarty& k) {
    return BezResztyBinarnej(k.PodatekNetto + k.PodatekOdZasilkow);
  }

  void Godziny(MiesiacPit11& wiersz, Udzialy& u, double& godziny) {
    for (const ZaplaconaLinia& z : Linie(RodzajListyDodatkowej::kGodziny)) {
      const RekordListyDodatkowej& l = z.linia;
      ZapiszLinie(RodzajListyDodatkowej::kGodziny, z, MiesiacOkresu());
      sprzedListy_.Linia(miesiac_, RodzajListyDodatkowej::kGodziny, l);
      Dodaj(godziny, z.brutto);
      Zwolnione(z.brutto, Podatnik(l));
      DodajUdzialy(u, z);
    }
    wiersz.godziny = godziny;
    Dodaj(rok_.godziny, godziny);
  }

  void Dodatki(MiesiacPit11& wiersz, Udzialy& u, double& dodatki) {
    for (const ZaplaconaLinia& z : Linie(RodzajListyDodatkowej::kDodatki)) {
      const RekordListyDodatkowej& l = z.linia;
      ZapiszLinie(RodzajListyDodatkowej::kDodatki, z, MiesiacOkresu());
      sprzedListy_.Linia(miesiac_, RodzajListyDodatkowej::kDodatki, l);
      // The income is the amounts of its kinds, a negative one taken off.
      for (const auto* kwota :
           {&l.Kwota1, &l.Kwota2, &l.Kwota3, &l.Kwota4, &l.Kwota5, &l.Kwota6, &l.Kwota7})
        Dodaj(dodatki, Kwota(*kwota));
      Zwolnione(z.brutto, Podatnik(l));
      DodajUdzialy(u, z);
    }
    wiersz.dodatki = dodatki;
    Dodaj(rok_.dodatki, dodatki);
  }

  // What a line withheld, as its page stored it, joins the month's parts.
  static void DodajUdzialy(Udzialy& u, const ZaplaconaLinia& z) {
    Dodaj(u.skladkiZUS, z.skladki);
    Dodaj(u.nfz, z.skladkaZdrowotna);
    Dodaj(u.skladkaZDRI, z.skladkaZDRI);
    Dodaj(u.podatek, z.podatek);
  }

  void SwiadczenieUrlopowe() {
    for (const ZaplaconaLinia& z : Linie(RodzajListyDodatkowej::kUrlopy)) {
      ZapiszLinie(RodzajListyDodatkowej::kUrlopy, z, MiesiacOkresu());
      SwiadczeniePit11& s = rok_.urlopowe ? *rok_.urlopowe : rok_.urlopowe.emplace();
      Dodaj(s.kwota, z.brutto);
      Dodaj(s.podatek, z.podatek);
      Zwolnione(z.brutto, Podatnik(z.linia), false);
    }
  }

  void NagrodaJubileuszowa() {
    for (const ZaplaconaLinia& z : Linie(RodzajListyDodatkowej::kJubileusze)) {
      ZapiszLinie(RodzajListyDodatkowej::kJubileusze, z, MiesiacOkresu());
      if (z.brutto <= 0)
        continue;
      SwiadczeniePit11& s = rok_.jubileusze ? *rok_.jubileusze : rok_.jubileusze.emplace();
      Dodaj(s.kwota, Kwota(z.linia.Podstawa));
      Dodaj(s.podatek, z.podatek);
      Zwolnione(Kwota(z.linia.Podstawa), Podatnik(z.linia), false);
    }
  }

  // Every 13th salary of the year, whichever month computed it, each as its
  // page stored it.
  void Trzynastka() {
    Plik(SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, pracownik_, OkresKarty));
    for (const ZaplaconaLinia& z :
         TrzynastkiOsobyRoku(pracownik_, klucz_, OkresKarty, stawki_, Przelaczniki())) {
      const RekordListyDodatkowej& l = z.linia;
      sprzedListy_.Trzynastka(OkresKarty, l);
      for (int m = 0; m < 12; ++m)
        ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, z, m);
      if (z.brutto <= 0)
        continue;
      Zwolnione(z.brutto, Podatnik(l), false);
      TrzynastkaPit11& t = rok_.trzynastka ? *rok_.trzynastka : rok_.trzynastka.emplace();
      Dodaj(t.brutto, z.brutto);
      Dodaj(t.skladkaZDRI, z.skladkaZDRI);
      Dodaj(t.nfz, z.skladkaZdrowotna);
      Dodaj(t.skladkiZUS, z.skladki);
      Dodaj(t.podatek, z.podatek);
    }
  }

  // A payment `kwota` to `podatnik` that withheld no tax for his age is exempt
  // income. The month's first payment of pay (its card, else its first line;
  // `placaMiesiaca`) tells whether the month's costs go with exempt income.
  // The payment's group tells whether the year is a contractor's of mandates.
  void Zwolnione(double kwota, const PodatnikListy& podatnik, bool placaMiesiaca = true) {
    if (platform::LCase(podatnik.grupa) == "u")
      zlecenia_ = true;
    const bool zwolniony = ZwolnionyPonizej26Lat(podatnik);
    if (zwolniony)
      Dodaj(rok_.zwolnione, kwota);
    std::optional<bool>& miesiac = zwolnionyMiesiac_[MiesiacOkresu()];
    if (placaMiesiaca && !miesiac)
      miesiac = zwolniony;
  }

  // The month (0 the first) of the period OkresKarty being read.
  static int MiesiacOkresu() {
    return static_cast<int>(platform::Val(platform::Right(OkresKarty, 2))) - 1;
  }

  // A line that pays the employee in the month `miesiac` (0 the first; a 13th
  // salary only in the month it was computed in) makes it a month of the
  // employment's income; the month's costs it took as the month's first
  // payment and the relief it used are what this list's PIT-11 reports of it:
  // a month whose card bore none bears the costs its lines took, none when
  // they took none.
  void ZapiszLinie(RodzajListyDodatkowej rodzaj, const ZaplaconaLinia& z, int miesiac) {
    const std::string okres = platform::Right(rokPobrany_, 2) + LiczbaZZerami2(miesiac + 1);
    if (!LiniaWyplacaWOkresie(rodzaj, z.linia, okres))
      return;
    DodajLinie(wyplaty_[miesiac], PlacaLinii(z.linia));
    Dodaj(kosztyLinii_[miesiac], z.kosztyIUlga.koszty);
    const double wykorzystana = UlgaOdliczona(UlgaWykorzystanaPrzezLinie(z), Podatnik(z.linia));
    if (wykorzystana > 0) {
      Dodaj(rok_.ulga, wykorzystana);
      std::optional<double>& ulga = rok_.miesiace[miesiac].ulga;
      ulga = BezResztyBinarnej(ulga.value_or(0) + wykorzystana);
    }
  }

  // Each month's costs by the one rule of a month paid (KosztyWyplaty): shown
  // in the month's row with its card or when the month bears them, and added
  // into the year's.
  void KosztyRoku() {
    for (int m = 0; m < 12; ++m) {
      MiesiacPit11& wiersz = rok_.miesiace[m];
      const double koszty =
          zwolnionyMiesiac_[m].value_or(false)
              ? 0
              : Grosze(KosztyWyplaty(wyplaty_[m], kosztyKart_[m], kosztyLinii_[m]));
      if (wiersz.koszty || koszty != 0)
        wiersz.koszty = koszty;
      rok_.koszty = Grosze(rok_.koszty + koszty);
    }
  }

  // The year's boxes from what was gathered.
  void Rok() {
    KosztyRoku();
    const TrzynastkaPit11 t = rok_.trzynastka.value_or(TrzynastkaPit11{});
    const SwiadczeniePit11 u = rok_.urlopowe.value_or(SwiadczeniePit11{});
    const SwiadczeniePit11 j = rok_.jubileusze.value_or(SwiadczeniePit11{});
    rok_.razem = Grosze(
        Grosze(Grosze(rok_.placa + rok_.godziny + rok_.dodatki) + j.kwota + u.kwota + t.brutto) -
        rok_.zwolnione);
    rok_.koszty = Grosze(rok_.koszty);
    rok_.nfz = Grosze(rok_.nfz + t.nfz);
    rok_.ulga = rok_.ulga > 0 ? Grosze(rok_.ulga) : 0;
    const double podatek = BezResztyBinarnej(podatek_ + u.podatek + j.podatek + t.podatek);
    rok_.zaliczka = podatek > 0 ? Zlote(podatek) : 0;
    rok_.skladkaZDRI = Grosze(rok_.skladkaZDRI + t.skladkaZDRI);
    rok_.skladkiZUS = Grosze(rok_.skladkiZUS + t.skladkiZUS);
    rok_.sprzedListy = sprzedListy_.Kwota();
    if (ostatniaKarta_) {
      const std::string data =
          ostatniaKarta_->Pole22.IsEmpty() ? "" : ostatniaKarta_->Pole22.Text();
      if (data.size() == 10 && platform::Right(data, 4) == rokPobrany_ &&
          platform::Right(data, 4) == platform::Right(ostatniaKarta_->DataListy, 4))
        rok_.dataOd = data;
    }
  }

  // A contractor's year goes onto the row of mandates whole: row 1 and the
  // 13th salary's and benefits' boxes, whose amounts it holds, are left 0 and
  // empty.
  void NaWierszZlecen() {
    rok_.zlecenia = ZleceniaPit11{.przychod = rok_.razem,
                                  .zwolnione = rok_.zwolnione,
                                  .koszty = rok_.koszty,
                                  .skladkaZDRI = rok_.skladkaZDRI,
                                  .nfz = rok_.nfz,
                                  .skladkiZUS = rok_.skladkiZUS,
                                  .zaliczka = rok_.zaliczka};
    rok_.placa = rok_.godziny = rok_.dodatki = rok_.razem = rok_.zwolnione = rok_.koszty = 0;
    rok_.skladkaZDRI = rok_.nfz = rok_.skladkiZUS = rok_.zaliczka = 0;
    rok_.trzynastka.reset();
    rok_.urlopowe.reset();
    rok_.jubileusze.reset();
  }

  const PracownikOkna pracownik_;
  const std::string klucz_;
  const std::string rokPobrany_;
  const StawkiRoku stawki_;  // the rates of the year gathered
  RokPit11 rok_;
  int krok_ = 0;
  int miesiac_ = 0;      // the month gathered, 1 to 12
  std::string sciezka_;  // the file the step reads
  double podatek_ = 0;   // the tax of the months as shown, before the benefits and the 13th salary
  std::optional<RekordKarty> ostatniaKarta_;
  std::optional<PodatnicyListy> podatnicy_;
  std::array<WyplataMiesiaca, 12> wyplaty_{};  // what each month paid
  std::array<double, 12> kosztyKart_{};        // the costs each month's card holds
  std::array<double, 12> kosztyLinii_{};       // the costs each month's lines took
  // Whether each month's pay was exempt income (Zwolnione); none without pay.
  std::array<std::optional<bool>, 12> zwolnionyMiesiac_{};
  PlacaSprzedListyPit11 sprzedListy_;
  bool zlecenia_ = false;  // a payment of the list's group of mandates was read
};

}  // namespace

RokPit11 PobierzRokPit11(const PracownikOkna& pracownik, const StawkiRoku& stawki) {
  return Pobranie(pracownik, stawki).Wykonaj();
}

}  // namespace trelvin
