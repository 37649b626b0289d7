// The build of a transfer list from the card files or the additional lists.
#include "bank/budowa_przelewow.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "bank/kontrola_przelewow.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/miesiac_okna.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "pay_settings/numer_konta.h"
#include "pay_settings/zmiana_zestawu.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/wyplaty_linii.h"
#include "payroll/zrodla_zbioru.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/text.h"
#include "printing/karty_list_potwierdzone.h"
#include "printing/wydruk.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"
#include "records/rekord_kosztow_godzin.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_przelewu.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "records/trzynastki_roku.h"
#include "records/zestaw_listy.h"
#include "records/zrodla_pliku.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The steps named when a build fails.
constexpr int kKrokSciezki = 1;
constexpr int kKrokRejestru = 2;
constexpr int kKrokList = 3;
constexpr int kKrokZapisu = 4;

// The kinds of payment of a line, numbered from 1.
constexpr double kNajwiekszyNumerDodatku = 7;

// How a kind of list gives the amount of a transfer.
enum class KwotaPrzelewu {
  kKarta,         // the card's bank amount and benefits
  kNettoGodzin,   // the net of the hours total, or of one kind of hours
  kNettoDodatku,  // the net of one kind of additional payment
  kJakZapisana,   // the bank amount as the list holds it
};

// What a kind of list makes of the addition number: nothing; a kind of hours
// when one is typed, the whole total otherwise; the one kind of payment
// transferred, without which the build has nothing to transfer.
enum class NumerDodatkuListy { kBez, kMozliwy, kWymagany };

struct RodzajPrzelewow {
  const char* nazwa;  // the list-type box's text without its trailing blanks
  KwotaPrzelewu kwota;
  RodzajListyDodatkowej lista;  // the file of every kind but the card
  NumerDodatkuListy numer;
};

// The jubilee awards and holiday benefits have no gross of their own in the
// list, so, like the 13th salary, they transfer the bank amount as stored.
constexpr RodzajPrzelewow kRodzaje[] = {
    {"Lista płac", KwotaPrzelewu::kKarta, RodzajListyDodatkowej::kGodziny, NumerDodatkuListy::kBez},
    {"Godziny nadliczbowe", KwotaPrzelewu::kNettoGodzin, RodzajListyDodatkowej::kGodziny,
     NumerDodatkuListy::kMozliwy},
    {"Dodatkowe", KwotaPrzelewu::kNettoDodatku, RodzajListyDodatkowej::kDodatki,
     NumerDodatkuListy::kWymagany},
    {"Trzynastka", KwotaPrzelewu::kJakZapisana, RodzajListyDodatkowej::kTrzynastki,
     NumerDodatkuListy::kBez},
    {"Jubileusze", KwotaPrzelewu::kJakZapisana, RodzajListyDodatkowej::kJubileusze,
     NumerDodatkuListy::kBez},
    {"Świadczenia urlopowe", KwotaPrzelewu::kJakZapisana, RodzajListyDodatkowej::kUrlopy,
     NumerDodatkuListy::kBez},
};

const RodzajPrzelewow* ZnajdzRodzaj(const std::string& rodzajListy) {
  const std::string nazwa = platform::RTrim(rodzajListy);
  for (const RodzajPrzelewow& rodzaj : kRodzaje) {
    if (nazwa == rodzaj.nazwa)
      return &rodzaj;
  }
  return nullptr;
}

// The kind of payment a typed whole number from 1 to 7 names, read as the
// box's check reads it; 0 for any other text.
int NumerDodatku(const std::string& tekst) {
  const std::optional<double> numer = LiczbaCalkowitaWpisana(tekst, kNajwiekszyNumerDodatku);
  return numer && *numer >= 1 ? static_cast<int>(*numer) : 0;
}

const platform::Variant& KwotaRodzaju(const RekordListyDodatkowej& r, int numer) {
  const platform::Variant* kwoty[] = {&r.Kwota1, &r.Kwota2, &r.Kwota3, &r.Kwota4,
                                      &r.Kwota5, &r.Kwota6, &r.Kwota7};
  return *kwoty[numer - 1];
}

// The part of an hours line's slip `wyplata` the transfer of its kind `numer`
// pays: in proportion to the kind's amount among the line's kinds, to grosze,
// the line's last kind with an amount taking what the others leave, so that the
// kinds' transfers of one line add up to its slip.
double CzescRodzajuGodzin(const RekordListyDodatkowej& linia, int numer, double wyplata) {
  double razem = 0;
  int ostatni = 0;
  for (int k = 1; k <= 7; ++k) {
    if (LiczbaPola(KwotaRodzaju(linia, k)) != 0) {
      razem += LiczbaPola(KwotaRodzaju(linia, k));
      ostatni = k;
    }
  }
  const auto czesc = [&](int k) {
    return Grosze(wyplata * LiczbaPola(KwotaRodzaju(linia, k)) / razem);
  };
  if (razem == 0)
    return 0;
  if (numer != ostatni)
    return czesc(numer);
  double inne = 0;
  for (int k = 1; k < ostatni; ++k)
    inne += czesc(k);
  return Grosze(wyplata - inne);
}

// The lines of a transfer list as they are built.
class Budowa {
 public:
  Budowa(const ZamowieniePrzelewow& zamowienie, const RodzajPrzelewow& rodzaj,
         const StawkiRoku& stawki)
      : zamowienie_(zamowienie),
        rodzaj_(rodzaj),
        stawki_(stawki),
        okres_(OkresDatyListy(zamowienie.dataListy)),
        dataPrzelewu_(DataPrzelewuZ(zamowienie.dataListy)),
        tresc_("Wpłata na ROR z " + zamowienie.rodzajListy + " za " + zamowienie.dataListy),
        numerDodatku_(NumerDodatku(zamowienie.numerDodatku)) {}

  void DodajListe(const std::string& skrot) {
    if (rodzaj_.kwota == KwotaPrzelewu::kKarta) {
      SprawdzCzescSciezki(ZwyklaNazwa(skrot) && ZwyklaNazwa(okres_));
      zrodla_.push_back(SciezkaPlikuKart(skrot, okres_));
      for (const RekordKarty& karta : CzytajKarty(zrodla_.back()))
        DodajKarte(karta);
      return;
    }
    const std::string sciezka = SciezkaListyDodatkowej(rodzaj_.lista, skrot, okres_);
    zrodla_.insert(zrodla_.end(), {sciezka, SciezkaKosztowGodzin(sciezka), SciezkaPlikuOsob(skrot),
                                   SciezkaPlikuPlac(skrot)});
    const PodatnicyListy podatnicy(SciezkaPlikuOsob(skrot), SciezkaPlikuPlac(skrot));
    const KosztyIUlgaGodzin wziete(sciezka);
    NumeracjaLiniiOsob numery;
    // A month's transfers pay the lines of its month: the year's file of the
    // 13th salaries holds those other months computed and paid too.
    for (RekordListyDodatkowej& linia : CzytajListeDodatkowa(sciezka)) {
      const std::size_t numer = numery.Nastepny(linia);
      if (rodzaj_.lista != RodzajListyDodatkowej::kTrzynastki ||
          !TrzynastkaInnegoMiesiaca(linia, okres_))
        DodajLinie(linia, podatnicy.Linii(linia, zamowienie_.dataListy),
                   wziete.Linii(linia, numer));
    }
  }

  const std::vector<RekordPrzelewu>& Linie() const { return linie_; }
  // The files the build read, in the order read.
  const std::vector<std::string>& Zrodla() const { return zrodla_; }
  double Razem() const { return razem_; }
  const UwagiPrzelewow& Uwagi() const { return uwagi_; }

 private:
  void DodajKarte(const RekordKarty& karta) {
    const double kwota = karta.ROR < 0 ? karta.ZasilkiNaROR : karta.ROR + karta.ZasilkiNaROR;
    if (kwota == 0)
      return;
    Dodaj(karta.Nazwisko, karta.Imie, karta.NumerKontaROR, kwota,
          AdresPrzelewu(karta.Kod, karta.Miejscowosc, karta.Ulica, karta.NrDomu, karta.Lokal));
  }

  // `wziete`: the month's costs and relief an hours line took.
  void DodajLinie(RekordListyDodatkowej& linia, const PodatnikListy& podatnik,
                  const KosztyIUlga& wziete) {
    if (rodzaj_.kwota != KwotaPrzelewu::kJakZapisana && !PrzeliczNetto(linia, podatnik, wziete))
      return;
    const double kwota = LiczbaPola(linia.KwotaROR);
    if (kwota == 0)
      return;
    Dodaj(linia.Nazwisko.Text(), linia.Imie.Text(), linia.NumerKontaROR.Text(), kwota,
          AdresPrzelewu("", "", "", "", ""));
  }

  // Puts what the line pays in place of a positive bank amount, from what its
  // page stored (ZaplaconaZLinii): for an hours line, as its slip shows it,
  // the net of its whole total less the deduction typed on the hours page, of
  // which one kind's transfer pays the kind's part (CzescRodzajuGodzin); for
  // one kind of payment, the kind's share of the line's net, worked after the
  // kinds before it under each kind's exclusion code (UdzialyZaplaconejLinii),
  // so that the transfers of a line's kinds add up to its net as stored.
  // False when the line has no gross.
  bool PrzeliczNetto(RekordListyDodatkowej& linia, const PodatnikListy& podatnik,
                     const KosztyIUlga& wziete) const {
    if (BruttoLinii(linia) == 0)
      return false;
    double wyplata = 0;
    if (rodzaj_.kwota == KwotaPrzelewu::kNettoDodatku) {
      wyplata =
          UdzialyZaplaconejLinii(linia, RodzajeLinii(linia), stawki_, podatnik)[numerDodatku_ - 1]
              .netto;
    } else {
      const ZaplaconaLinia z =
          ZaplaconaZLinii(rodzaj_.lista, linia, wziete, stawki_, podatnik.skladki);
      const double poPotraceniu = Grosze(z.netto - LiczbaPola(linia.Potracenie));
      wyplata =
          numerDodatku_ > 0 ? CzescRodzajuGodzin(linia, numerDodatku_, poPotraceniu) : poPotraceniu;
    }
    if (LiczbaPola(linia.KwotaROR) > 0)
      linia.KwotaROR = wyplata;
    return true;
  }

  // The gross a line's transfer is worked from. A kind number takes only the
  // lines with an amount of that kind. An hours line's slip shows one amount
  // for all its kinds, the net of its whole total less its deduction, so its
  // transfer is worked from that total whatever kind picked the line; an
  // additional-payments line pays the kind's own net, and nothing without a
  // kind.
  double BruttoLinii(const RekordListyDodatkowej& linia) const {
    const double kwotaRodzaju =
        numerDodatku_ > 0 ? LiczbaPola(KwotaRodzaju(linia, numerDodatku_)) : 0;
    if (rodzaj_.kwota == KwotaPrzelewu::kNettoDodatku)
      return kwotaRodzaju;
    if (numerDodatku_ > 0 && kwotaRodzaju == 0)
      return 0;
    return LiczbaPola(linia.RazemKwota);
  }

  // Takes the payment when its account is an account number of the bank, the
  // account as its 26 digits; one with no account number or of another bank
  // is left out and told. The amount is rounded to grosze once, here, and
  // every file, printout and total takes it so; a payment of the bank whose
  // amount is then not above zero is left out and told.
  void Dodaj(const std::string& nazwisko, const std::string& imie, const std::string& konto,
             double kwotaWyliczona, const std::string& adres) {
    const double kwota = Grosze(kwotaWyliczona);
    const std::optional<std::string> numer = uwagi_.KontoPrzelewu(nazwisko, imie, kwota, konto);
    if (!numer)
      return;
    if (!KontoBanku(*numer, zamowienie_.numerBanku)) {
      uwagi_.InnyBank(nazwisko, imie, kwota, konto);
      return;
    }
    if (!KwotaDoWyplaty(kwota)) {
      uwagi_.Pominiety(nazwisko, imie, kwota);
      return;
    }
    RekordPrzelewu r;
    r.Lp = static_cast<int>(linie_.size()) + 1;
    r.Nazwisko = platform::PadRight(nazwisko, 20);
    r.Imie = platform::PadRight(imie, 14);
    r.NumerKonta = *numer;
    r.Kwota = kwota;
    r.DataPrzelewu = dataPrzelewu_;
    r.Adres = adres;
    r.Tresc = tresc_;
    linie_.push_back(std::move(r));
    razem_ = Grosze(razem_ + kwota);
  }

  const ZamowieniePrzelewow& zamowienie_;
  const RodzajPrzelewow& rodzaj_;
  const StawkiRoku stawki_;  // the rates of the list's year
  const std::string okres_;
  const std::string dataPrzelewu_;
  const std::string tresc_;
  const int numerDodatku_;
  std::vector<RekordPrzelewu> linie_;
  double razem_ = 0;
  UwagiPrzelewow uwagi_;
  std::vector<std::string> zrodla_;
};

// What the closing message says of a list that pays nobody: why, when no
// payment was left out, since then nobody has an amount set for the bank.
std::string BezPrzelewow(const Budowa& budowa) {
  if (!budowa.Linie().empty())
    return "";
  if (budowa.Uwagi().Puste())
    return "\nNie zawiera żadnego przelewu: nikt na listach zestawu " + SymbolZestawu +
           " nie ma kwoty do przelewu na konto.";
  return "\nNie zawiera żadnego przelewu.";
}

void ZglosBrakKartoteki(const std::string& lista, const ZamowieniePrzelewow& zamowienie) {
  platform::MsgBox("Brak Kartoteki za okres " + OkresDatyListy(zamowienie.dataListy) + lista,
                   mb::kInformation, TytulZestawieniaROR(zamowienie.nazwaBanku));
}

// The bank of the first line of the stored transfer list whose account is not
// of the bank asked for, as the account holds it from its third character;
// nothing when every line is of that bank or no list is stored.
std::optional<std::string> InnyBankZapisanejListy(const std::string& sciezka,
                                                  const std::string& numerBanku) {
  std::vector<RekordPrzelewu> zapisane;
  try {
    zapisane = CzytajPrzelewy(sciezka);
  } catch (const platform::RuntimeError& e) {
    if (!BrakPliku(e.Number()))
      throw;
    return std::nullopt;
  }
  for (const RekordPrzelewu& przelew : zapisane) {
    if (!KontoBanku(przelew.NumerKonta, numerBanku))
      return platform::Mid(CyfryKonta(przelew.NumerKonta), 3, 4);
  }
  return std::nullopt;
}

// The one file of the list date and set holds the transfers of one bank at a
// time, so a stored list of another bank is replaced only after a yes.
bool ZgodaNaZastapienie(const std::string& sciezka, const ZamowieniePrzelewow& zamowienie) {
  const std::optional<std::string> inny = InnyBankZapisanejListy(sciezka, zamowienie.numerBanku);
  if (!inny)
    return true;
  return platform::MsgBox(
             "Zbiór ROR za okres " + OkresDatyListy(zamowienie.dataListy) + " zestawu " +
                 SymbolZestawu + " zawiera już przelewy do innego banku (" + *inny +
                 ").\nCzy zastąpić go przelewami do banku " + zamowienie.numerBanku + "?",
             mb::kYesNo + mb::kQuestion + mb::kDefaultButton2,
             TytulZestawieniaROR(zamowienie.nazwaBanku)) == platform::answer::kYes;
}

// Whether the addition number suits the kind of list: a whole number from 1 to
// 7 where the kind reads one, and typed where the kind cannot do without it.
// When not, the user is told, naming the box.
bool NumerDodatkuPoprawny(const std::string& rodzajListy, const std::string& numer) {
  const RodzajPrzelewow* rodzaj = ZnajdzRodzaj(rodzajListy);
  if (rodzaj == nullptr || rodzaj->numer == NumerDodatkuListy::kBez)
    return true;
  if (rodzaj->numer == NumerDodatkuListy::kWymagany && platform::Trim(numer).empty()) {
    platform::MsgBox(std::string("Nie wpisano numeru w polu ") + kEtykietaNumeruDodatku +
                         " (wpisz liczbę całkowitą od 1 do 7)",
                     mb::kExclamation, "Błąd");
    return false;
  }
  return LiczbyWpisanePoprawne({{.etykieta = kEtykietaNumeruDodatku,
                                 .tekst = numer,
                                 .najwieksza = kNajwiekszyNumerDodatku,
                                 .calkowita = true,
                                 .najmniejsza = 1}});
}

bool OdmowaZamowienia(const ZamowieniePrzelewow& zamowienie) {
  if (!ZestawPrzelewowDozwolony())
    return true;
  if (zamowienie.numerBanku.empty()) {
    platform::MsgBox("Ustal nr unikatowy banku 0d 3 do 6 cyfry konta", mb::kOkOnly);
    return true;
  }
  return !NumerDodatkuPoprawny(zamowienie.rodzajListy, zamowienie.numerDodatku);
}

// A build takes a card or a line of the month made on a year changed since
// only on the user's Tak, as every output of the month's cards and lines asks.
bool KartyPrzelewowPotwierdzone(const ZamowieniePrzelewow& zamowienie,
                                const RodzajPrzelewow* rodzaj,
                                const std::vector<RekordListy>& listy) {
  return rodzaj == nullptr ||
         KartyListPotwierdzone({.skrotPlatnika = SkrotPlatnika, .dataListy = zamowienie.dataListy},
                               SkrotyListZbioru(listy), TytulZestawieniaROR(zamowienie.nazwaBanku));
}

}  // namespace

std::string TytulZestawieniaROR(const std::string& nazwaBanku) {
  return "Zestawienie ROR Do Banku " + nazwaBanku;
}

bool ZestawPrzelewowDozwolony() {
  if (ZwyklaNazwa(SymbolZestawu))
    return true;
  platform::MsgBox("Ustal zestaw ", mb::kOkOnly);
  return false;
}

std::optional<double> BudujPrzelewy(const ZamowieniePrzelewow& zamowienie) {
  if (OdmowaZamowienia(zamowienie))
    return std::nullopt;
  const std::optional<StawkiRoku> stawki =
      StawkiRokuDoKroku(platform::Right(zamowienie.dataListy, 4));
  if (!stawki)
    return std::nullopt;
  int krok = kKrokSciezki;
  try {
    const std::string sciezka = SciezkaPrzelewow(zamowienie.dataListy);
    krok = kKrokRejestru;
    std::vector<RekordListy> listy;
    try {
      listy = ListyZestawu(NalezyDoBiezacegoZestawu);
    } catch (const platform::RuntimeError& e) {
      if (!BrakPliku(e.Number()))
        throw;
      ZglosBrakKartoteki("", zamowienie);
      return std::nullopt;
    }
    const RodzajPrzelewow* rodzaj = ZnajdzRodzaj(zamowienie.rodzajListy);
    if (rodzaj == nullptr && !listy.empty()) {
      platform::MsgBox("Zle wybrany typ listy ! ", mb::kInformation,
                       "Nie przewidzialem tego ruchu ");
      return std::nullopt;
    }
    if (!KartyPrzelewowPotwierdzone(zamowienie, rodzaj, listy))
      return std::nullopt;
    krok = kKrokList;
    Budowa budowa(zamowienie, rodzaj != nullptr ? *rodzaj : kRodzaje[0], *stawki);
    for (const RekordListy& lista : listy) {
      try {
        budowa.DodajListe(SkrotPliku(lista));
      } catch (const platform::RuntimeError& e) {
        if (!BrakPliku(e.Number()))
          throw;
        ZglosBrakKartoteki(platform::PadRight(lista.SkrotListy, 8), zamowienie);
      }
    }
    krok = kKrokZapisu;
    if (!ZgodaNaZastapienie(sciezka, zamowienie))
      return std::nullopt;
    ZapiszZeZrodlami(sciezka, budowa.Zrodla(), [&] {
      ZapiszCalyPlik(sciezka, "tymcz.ror", [&](platform::RecordWriter& plik) {
        for (const RekordPrzelewu& linia : budowa.Linie())
          ZapiszRekordPrzelewu(plik, linia);
      });
    });
    LiczbaWierszy = static_cast<int>(budowa.Linie().size());
    if (budowa.Linie().empty() || !budowa.Uwagi().Puste())
      platform::MsgBox("Zbiór ROR sporządzony " + OkresDatyListy(zamowienie.dataListy) +
                           BezPrzelewow(budowa) + budowa.Uwagi().Tresc(),
                       mb::kInformation, TytulZestawieniaROR(zamowienie.nazwaBanku));
    return budowa.Razem();
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), krok);
    return std::nullopt;
  }
}

}  // namespace trelvin
