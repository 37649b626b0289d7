// What changed since a made file was made, and the one wording of the question.
#include "payroll/zmiany_od_wykonania.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/bledy.h"
#include "common/nazwa_pliku.h"
#include "common/odcisk_pliku.h"
#include "common/sciezki.h"
#include "payroll/miesiac_zerowania.h"
#include "payroll/placa_zapisana.h"
#include "payroll/pulap_miesiaca.h"
#include "payroll/rok_platnika.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {
namespace {

template <class T>
void DodajNaKoniec(std::vector<T>& do_, std::vector<T>&& z) {
  do_.insert(do_.end(), std::make_move_iterator(z.begin()), std::make_move_iterator(z.end()));
}

// A card beside the mark of a card run that did not finish is of no known
// year: that alone; else what changed since it was made of its own list's
// year (ZmianyRokuKarty) or that its fingerprint cannot be read, and what
// changed on the payer's other lists it came after, each with whether its card
// run is still open. Against the year `teraz` as OdciskiRokuTeraz gave it for
// the month or a later one; the other lists' files read into the payer's year
// `rok` of the asking action.
ZmianyOdWykonania ZmianyKarty(const ListaOkna& lista, const std::string& okres,
                              const OdciskiRoku& teraz, RokPlatnika& rok) {
  ZmianyOdWykonania zmiany;
  // A list whose short name can name no file has no card to check: the output
  // that reads the card says so.
  if (!ZwyklaNazwa(lista.skrotListy))
    return zmiany;
  if (KartaWToku(lista, okres)) {
    zmiany.niezgodne.push_back({RodzajWykonanego::kKarta, SciezkaPlikuKart(lista, okres),
                                SciezkaOdciskuRoku(lista, okres)});
    return zmiany;
  }
  auto [zrodla, osobyRoku] = ZmianyRokuKarty(lista, okres, teraz, true, &rok);
  std::vector<OsobaNaDawnymRoku> osoby = KartyPoZmianieInnychList(lista, okres, rok);
  if (zrodla.Brak() && osoby.empty())
    return zmiany;
  const bool zamknieta = KartotekaZamknieta(rok.Place(lista), okres);
  if (zrodla.odcisk != StanOdciskuKarty::kCzytelny)
    zmiany.bezRoku.push_back({lista.skrotListy, okres, SciezkaOdciskuRoku(lista, okres),
                              zrodla.odcisk == StanOdciskuKarty::kBrak, zamknieta});
  if (!zrodla.miesiace.empty() || zrodla.placaSprzedListy || !osoby.empty())
    zmiany.karty.push_back({lista.skrotListy, okres, std::move(zrodla.miesiace),
                            std::move(osobyRoku), std::move(osoby), zrodla.placaSprzedListy,
                            zamknieta});
  return zmiany;
}

ZmianyOdWykonania ZmianyKarty(const ListaOkna& lista, const std::string& okres, RokPlatnika& rok) {
  return ZmianyKarty(lista, okres, rok.Odciski(lista, okres), rok);
}

// The payer's year the made file's question reads: the caller's, or one of
// its own.
class RokPytania {
 public:
  explicit RokPytania(const PlikWykonany& plik) : rok_(plik.rokPlatnika) {
    if (!rok_)
      rok_ = &wlasny_.emplace();
  }
  RokPlatnika& operator*() { return *rok_; }

 private:
  std::optional<RokPlatnika> wlasny_;
  RokPlatnika* rok_;
};

// A printout's lines of one kind, and the cards of the months they come after.
ZmianyOdWykonania ZmianyLiniiRodzaju(const PlikWykonany& plik) {
  ZmianyOdWykonania zmiany;
  RokPytania rok(plik);
  for (const std::string& okres :
       MiesiaceKartLinii(*plik.rodzajLinii, *plik.linieRodzaju, plik.okres))
    zmiany.Dodaj(ZmianyKarty(plik.lista, okres, *rok));
  zmiany.linie = LinieRodzajuNaDawnymRoku(plik.lista, plik.okres, *plik.rodzajLinii,
                                          *plik.linieRodzaju, *plik.stawki);
  return zmiany;
}

std::string SciezkaZrodlaSum(const PlikWykonany& plik) {
  switch (plik.zrodlo) {
    case RodzajZrodlaZbioru::kGodziny:
      return SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, plik.lista, plik.okres);
    case RodzajZrodlaZbioru::kDodatki:
      return SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, plik.lista, plik.okres);
    case RodzajZrodlaZbioru::kTrzynastki:
      return SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, plik.lista, plik.okres);
    case RodzajZrodlaZbioru::kKarty:
      break;
  }
  return SciezkaPlikuKart(plik.lista, plik.okres);
}

// The sums file's source changed since the sums were written, or, beside the
// record of another printout, that alone of the sums file; then what the card
// it summed tells.
ZmianyOdWykonania ZmianySum(const PlikWykonany& plik) {
  ZmianyOdWykonania zmiany;
  const std::string sciezkaZapisu = SciezkaOdciskuSum(plik.sciezkaSum);
  const std::string zrodlo = SciezkaZrodlaSum(plik);
  const std::optional<std::string> zapisany = CzytajOdcisk(sciezkaZapisu);
  // A record an older version wrote holds the source's fingerprint alone: the
  // sums that version printed are taken as they stand.
  const std::optional<std::string> wlasny = CzytajOdciskWykonanego(sciezkaZapisu);
  if (wlasny && !ZgodnyZZapisem(plik.sciezkaSum, sciezkaZapisu, wlasny))
    zmiany.niezgodne.push_back({RodzajWykonanego::kSumy, plik.sciezkaSum, sciezkaZapisu});
  else if (zapisany && *zapisany != OdciskPliku(zrodlo))
    zmiany.pliki.push_back(
        {{plik.lista.skrotListy, plik.zrodlo, zrodlo, *zapisany}, ZmianaZrodla::kZmieniony});
  if (plik.zrodlo == RodzajZrodlaZbioru::kKarty)
    zmiany.Dodaj(ZmianyKarty(plik.lista, plik.okres, *RokPytania(plik)));
  return zmiany;
}

// Whether every card of the lists `skroty` the set of the month took has the
// year it had at the build, which asked about it before the user took it: a
// card of one list comes after the others' too, so one changed asks of all.
// Each list's year is read into `rokPlatnika`.
bool LataKartJakPrzyBudowie(const ListaOkna& lista, const std::string& okres,
                            const std::vector<std::string>& skroty, RokPlatnika& rokPlatnika) {
  const std::map<std::string, std::string> lata = LataKartZbioru(okres);
  return !lata.empty() && std::all_of(skroty.begin(), skroty.end(), [&](const std::string& skrot) {
    const ListaOkna listy = ListaMiesiaca(lista, skrot);
    const auto rok = lata.find(skrot);
    return rok != lata.end() &&
           rok->second == OdciskRoku(listy, okres, rokPlatnika.Odciski(listy, okres));
  });
}

ZmianyOdWykonania ZmianyZbioru(const PlikWykonany& plik) {
  ZmianyOdWykonania zmiany;
  if (!ZbiorZgodnyZZapisem(plik.okres)) {
    zmiany.niezgodne.push_back(
        {RodzajWykonanego::kZbior, SciezkaPlikuRcp(plik.okres), SciezkaOdciskowRcp(plik.okres)});
    return zmiany;
  }
  zmiany.pliki = ZrodlaZmienionePoBudowie(plik.okres);
  const std::vector<std::string> skroty = ListyKartZbioru(plik.okres);
  RokPytania rok(plik);
  if (LataKartJakPrzyBudowie(plik.lista, plik.okres, skroty, *rok))
    return zmiany;
  for (const std::string& skrot : skroty)
    zmiany.Dodaj(ZmianyKarty(ListaMiesiaca(plik.lista, skrot), plik.okres, *rok));
  return zmiany;
}

// "rrmm" as the messages name a month, "mm-rrrr".
std::string MiesiacOkresu(const std::string& okres) {
  return platform::Right(okres, 2) + "-20" + platform::Left(okres, 2);
}

// The items joined by commas.
std::string ZPrzecinkami(const std::vector<std::string>& pozycje) {
  std::string tekst;
  for (const std::string& pozycja : pozycje)
    tekst += (tekst.empty() ? "" : ", ") + pozycja;
  return tekst;
}

// The names of the persons, joined by commas.
std::string Nazwy(const std::vector<OsobaNaDawnymRoku>& osoby) {
  std::vector<std::string> nazwy;
  for (const OsobaNaDawnymRoku& osoba : osoby)
    nazwy.push_back(osoba.nazwa);
  return ZPrzecinkami(nazwy);
}

std::string OpisKart(const std::vector<KartaNaDawnymRoku>& karty) {
  const auto ktoras = [&](bool KartaNaDawnymRoku::*jest) {
    return std::any_of(karty.begin(), karty.end(),
                       [&](const KartaNaDawnymRoku& k) { return k.*jest; });
  };
  const bool inneListy = std::any_of(karty.begin(), karty.end(), [](const KartaNaDawnymRoku& k) {
    return !k.osobyInnychList.empty();
  });
  std::string tekst =
      std::string(
          "Te kartoteki wykonano przy płacy roku, która od tego czasu się zmieniła "
          "(poprawiony lub ponownie wyliczony wcześniejszy miesiąc") +
      (inneListy ? " albo wypłaty osoby na innych listach zestawu" : "") +
      (ktoras(&KartaNaDawnymRoku::placaSprzedListy) ? " albo wpisana płaca sprzed listy od 01,01"
                                                    : "") +
      "):";
  for (const KartaNaDawnymRoku& karta : karty) {
    std::vector<std::string> miesiace;
    for (const std::string& okres : karta.miesiace)
      miesiace.push_back(MiesiacOkresu(okres));
    const std::string kartoteka =
        "\nkartoteka listy płac " + karta.skrot + " za " + MiesiacOkresu(karta.okres);
    if (!miesiace.empty())
      tekst += kartoteka +
               (miesiace.size() == 1 ? " – zmieniony miesiąc " : " – zmienione miesiące ") +
               ZPrzecinkami(miesiace);
    if (karta.placaSprzedListy)
      tekst += kartoteka + " – zmieniona płaca sprzed listy od 01,01";
    if (!karta.osoby.empty())
      tekst += kartoteka + " – zmieniona płaca roku osób: " + Nazwy(karta.osoby);
    if (!karta.osobyInnychList.empty())
      tekst += kartoteka +
               " – zmienione wypłaty na innych listach zestawu: " + Nazwy(karta.osobyInnychList);
  }
  return tekst;
}

// The cards whose fingerprint cannot be read, each with its file and why.
std::string OpisBezRoku(const std::vector<KartaBezRoku>& karty) {
  std::string tekst;
  for (const KartaBezRoku& karta : karty)
    tekst += (tekst.empty() ? "" : "\n") +
             std::string("Nie można sprawdzić roku kartoteki listy płac ") + karta.skrot + " za " +
             MiesiacOkresu(karta.okres) + ": zapis roku, z którego ją wykonano (" +
             SciezkaNaDysku(karta.zapis) +
             (karta.brak ? "), nie istnieje" : "), jest pusty lub uszkodzony") +
             ", więc nie wiadomo, czy ten rok później się zmienił.";
  return tekst;
}

// The step that makes a made file of the kind again, with its record.
std::string RadaDlaNiezgodnego(RodzajWykonanego rodzaj) {
  switch (rodzaj) {
    case RodzajWykonanego::kZbior:
      return "Wykonaj zbiór ponownie przyciskiem „Połącz i sortuj zbiór do Płatnika ZUS (RCP)”.";
    case RodzajWykonanego::kKarta:
      return "Wykonaj kartotekę ponownie (kartoteka z listy płac).";
    case RodzajWykonanego::kLinie:
    case RodzajWykonanego::kSumy:
      break;
  }
  return "Wykonaj ponownie wydruk, który go zapisał.";
}

// The made files beside another making's record, each with the step that
// makes it again.
std::string OpisNiezgodnych(const std::vector<NiezgodnyZapis>& niezgodne) {
  std::string tekst;
  for (const NiezgodnyZapis& n : niezgodne) {
    tekst += (tekst.empty() ? "" : "\n") + std::string("Plik ") + SciezkaNaDysku(n.plik) +
             " nie odpowiada zapisowi jego wykonania (" + SciezkaNaDysku(n.zapis) +
             "): zapis pochodzi z innego wykonania (przerwanego albo poprzedniej wersji "
             "programu), więc nie wiadomo, z czego ten plik wykonano. ";
    tekst += RadaDlaNiezgodnego(n.rodzaj);
  }
  return tekst;
}

// What the output does with the cards it takes as they were made.
std::string SkutekDlaKart(CelPytania cel) {
  switch (cel) {
    case CelPytania::kZbior:
      return "\nZbiór i deklaracja przyjmą je tak, jak je wykonano. ";
    case CelPytania::kPlikZbioru:
    case CelPytania::kOknoZbioru:
      return "\nZbiór przyjął je tak, jak je wykonano. ";
    case CelPytania::kWydruk:
      return "\nWydruk pokaże je tak, jak je wykonano. ";
    case CelPytania::kPobranie:
      return "\nDane zostaną z nich pobrane tak, jak je wykonano. ";
    case CelPytania::kWyliczenie:
      return "\nWypłata zostanie wyliczona po płacy roku, którą niesie kartoteka. ";
    case CelPytania::kKartoteka:
      return "\nKartoteka tego miesiąca liczy płacę roku z plików miesięcy, ale wydruki i zbiór "
             "tamtych miesięcy przyjmą je tak, jak je wykonano. ";
    case CelPytania::kZapisMiesiaca:
    case CelPytania::kPrzyjecieKarty:
      break;
  }
  return "\n";
}

// What follows the cards made again, for the output that asks.
std::string PoWykonaniuKart(CelPytania cel) {
  switch (cel) {
    case CelPytania::kZbior:
    case CelPytania::kOknoZbioru:
      return ", a potem zbiór.";
    case CelPytania::kPlikZbioru:
      return ", a potem zbiór i plik do Płatnika.";
    case CelPytania::kZapisMiesiaca:
      return ", aby przyjęły tę zmianę.";
    case CelPytania::kWyliczenie:
      return ", a potem wylicz wypłatę.";
    case CelPytania::kPobranie:
      return ", a potem pobierz dane ponownie.";
    case CelPytania::kWydruk:
    case CelPytania::kKartoteka:
    case CelPytania::kPrzyjecieKarty:
      break;
  }
  return ".";
}

// The step that makes each card of the question right in its month: the card
// run again where the list's pay file is still of that month; else, the card
// run being refused, the month card editor, whose save of the month offers to
// take the card on the year as it stands.
std::string RadaDlaKart(CelPytania cel, const std::vector<std::string>& zamkniete, bool otwarte) {
  if (zamkniete.empty())
    return "Wykonaj je ponownie (kartoteka z listy płac)" + PoWykonaniuKart(cel);
  std::string rada = otwarte ? "Wykonaj ponownie (kartoteka z listy płac) te, których miesiąc ma "
                               "jeszcze plik płac. "
                             : "";
  rada += "Kartoteki " + ZPrzecinkami(zamkniete) +
          " nie można już wykonać z listy płac (plik płac przygotowano na późniejszy miesiąc): "
          "wczytaj " +
          (zamkniete.size() == 1 ? "ten miesiąc" : "każdy z tych miesięcy") +
          " w oknie „Kartoteka Roczna” przyciskiem „Edycja kartoteki” dla każdej wymienionej "
          "osoby: przelicz i zapisz jej kartę albo zapisz ją bez przeliczenia i przyjmij na "
          "obecnym roku.";
  if (cel == CelPytania::kZbior || cel == CelPytania::kOknoZbioru)
    rada += " Potem wykonaj zbiór ponownie.";
  if (cel == CelPytania::kPlikZbioru)
    rada += " Potem wykonaj zbiór i plik do Płatnika ponownie.";
  return rada;
}

// The cards of the question, made on an old year or of a year not checked,
// with the output's effect and the step for each.
std::string OpisKartZRada(const ZmianyOdWykonania& zmiany, CelPytania cel) {
  std::vector<std::string> zamkniete;
  bool otwarte = false;
  const auto dodaj = [&](const std::string& skrot, const std::string& okres, bool zamknieta) {
    const std::string nazwa = "listy płac " + skrot + " za " + MiesiacOkresu(okres);
    if (!zamknieta)
      otwarte = true;
    else if (std::find(zamkniete.begin(), zamkniete.end(), nazwa) == zamkniete.end())
      zamkniete.push_back(nazwa);
  };
  std::vector<std::string> czesci;
  if (!zmiany.karty.empty())
    czesci.push_back(OpisKart(zmiany.karty));
  if (!zmiany.bezRoku.empty())
    czesci.push_back(OpisBezRoku(zmiany.bezRoku));
  for (const KartaNaDawnymRoku& k : zmiany.karty)
    dodaj(k.skrot, k.okres, k.zamknieta);
  for (const KartaBezRoku& k : zmiany.bezRoku)
    dodaj(k.skrot, k.okres, k.zamknieta);
  std::string tekst;
  for (const std::string& czesc : czesci)
    tekst += (tekst.empty() ? "" : "\n") + czesc;
  if (cel == CelPytania::kPrzyjecieKarty)
    return tekst;
  return tekst + SkutekDlaKart(cel) + RadaDlaKart(cel, zamkniete, otwarte);
}

// What the output does with the lines `linie` it takes as they were
// computed; the set's contributions stand apart from a line's tax alone.
std::string SkutekDlaLinii(CelPytania cel, const std::vector<LiniaNaDawnymRoku>& linie) {
  if (cel == CelPytania::kWydruk)
    return "\nWydruk pokaże je tak, jak je wyliczono. Wylicz je ponownie na ich stronach.";
  if (cel == CelPytania::kPobranie)
    return "\nDane zostaną z nich pobrane tak, jak je wyliczono. Wylicz je ponownie na ich "
           "stronach i pobierz dane ponownie.";
  const bool tylkoKoszty = std::all_of(linie.begin(), linie.end(), [](const LiniaNaDawnymRoku& l) {
    return l.powod != PowodNazwania::kRok;
  });
  if (tylkoKoszty)
    return "\nZbiór przyjmie je tak, jak je wyliczono (ich składek to nie zmienia). Wylicz je "
           "ponownie na ich stronach.";
  return "\nZbiór przyjmie je tak, jak je wyliczono, lecz podstawy składek emerytalnej i "
         "rentowych miesiąca nie wykaże ponad miejsce, które zostawia roczna granica: składek "
         "pobranych od większej podstawy deklaracja nie obejmie. Wylicz je ponownie na ich "
         "stronach i wykonaj zbiór ponownie.";
}

// What a card taken as it stands may hold: a card saved without being
// computed again keeps the tax and contributions of the old pay of the year.
constexpr char kSkutekPrzyjecia[] =
    " Jeśli zapisano ją bez przeliczenia, jej podatek i składki wyliczono przy dawnej płacy "
    "roku i mogą być błędne: przyjmij ją dopiero po ich sprawdzeniu.";

std::string Pytanie(CelPytania cel) {
  switch (cel) {
    case CelPytania::kZbior:
      return " Wykonać zbiór mimo to?";
    case CelPytania::kPlikZbioru:
      return "\nCzy mimo to utworzyć plik do Płatnika z tego zbioru?";
    case CelPytania::kWydruk:
      return " Drukować mimo to?";
    case CelPytania::kPobranie:
      return " Pobrać dane mimo to?";
    case CelPytania::kWyliczenie:
      return " Wyliczyć mimo to?";
    case CelPytania::kKartoteka:
      return " Wykonać kartotekę mimo to?";
    case CelPytania::kPrzyjecieKarty:
      return std::string(
                 "\nKartoteki tego miesiąca nie można już wykonać z listy płac (plik "
                 "płac przygotowano na późniejszy miesiąc). Czy przyjąć ją taką, jaka "
                 "jest teraz zapisana, na obecnym roku?") +
             kSkutekPrzyjecia +
             "\nTak – przyjmij: wydruki, zbiór i kartoteki późniejszych miesięcy przestaną o nią "
             "pytać, dopóki płaca roku znów się nie zmieni.\nNie – zostaw: będą o nią pytać "
             "dalej.";
    case CelPytania::kOknoZbioru:
    case CelPytania::kZapisMiesiaca:
      break;
  }
  return "";
}

// The question to take one person's card as it stands, which leaves the
// card's other persons named.
const std::string kPytanieOPrzyjecieKartyOsoby =
    std::string(
        "\nKartoteki tego miesiąca nie można już wykonać z listy płac (plik płac "
        "przygotowano na późniejszy miesiąc). Czy przyjąć kartę tej osoby taką, jaka jest "
        "teraz zapisana, na obecnym roku?") +
    kSkutekPrzyjecia +
    "\nTak – przyjmij: wydruki, zbiór i kartoteki późniejszych miesięcy przestaną o nią pytać, "
    "dopóki jej płaca roku znów się nie zmieni; o karty innych wymienionych osób będą pytać "
    "dalej.\nNie – zostaw: będą o nią pytać dalej.";

// What the list's cards of the months `od` to `do_` of the year of `okres`
// tell, against the year `teraz` of the month `do_` or a later one, the other
// lists' files read into `rok`.
ZmianyOdWykonania KartyMiesiecy(const ListaOkna& lista, const std::string& okres, int od, int do_,
                                const OdciskiRoku& teraz, RokPlatnika& rok) {
  ZmianyOdWykonania zmiany;
  for (int m = od; m <= do_; ++m)
    zmiany.Dodaj(ZmianyKarty(lista, OkresMiesiaca(okres, m), teraz, rok));
  return zmiany;
}

}  // namespace

void ZmianyOdWykonania::Dodaj(ZmianyOdWykonania inne) {
  DodajNaKoniec(pliki, std::move(inne.pliki));
  DodajNaKoniec(karty, std::move(inne.karty));
  DodajNaKoniec(linie, std::move(inne.linie));
  DodajNaKoniec(niezgodne, std::move(inne.niezgodne));
  DodajNaKoniec(bezRoku, std::move(inne.bezRoku));
}

PlikWykonany WykonanaKarta(const ListaOkna& lista, const std::string& okres) {
  PlikWykonany plik;
  plik.lista = lista;
  plik.okres = okres;
  return plik;
}

PlikWykonany WykonaneLinie(const ListaOkna& lista, const std::string& okres,
                           const LinieMiesiacaListy& linie, const StawkiRoku& stawki) {
  PlikWykonany plik = WykonanaKarta(lista, okres);
  plik.rodzaj = RodzajWykonanego::kLinie;
  plik.linie = &linie;
  plik.stawki = &stawki;
  return plik;
}

PlikWykonany WykonaneLinieRodzaju(const ListaOkna& lista, const std::string& okres,
                                  RodzajListyDodatkowej rodzaj,
                                  const std::vector<RekordListyDodatkowej>& linie,
                                  const StawkiRoku& stawki) {
  PlikWykonany plik = WykonanaKarta(lista, okres);
  plik.rodzaj = RodzajWykonanego::kLinie;
  plik.stawki = &stawki;
  plik.rodzajLinii = rodzaj;
  plik.linieRodzaju = &linie;
  return plik;
}

PlikWykonany WykonaneSumy(const ListaOkna& lista, const std::string& okres,
                          RodzajZrodlaZbioru zrodlo, const std::string& sciezkaSum) {
  PlikWykonany plik = WykonanaKarta(lista, okres);
  plik.rodzaj = RodzajWykonanego::kSumy;
  plik.sciezkaSum = sciezkaSum;
  plik.zrodlo = zrodlo;
  return plik;
}

PlikWykonany WykonanyZbior(const MiesiacOkna& miesiac) {
  PlikWykonany plik = WykonanaKarta(ListaMiesiaca(miesiac, ""), miesiac.Okres());
  plik.rodzaj = RodzajWykonanego::kZbior;
  return plik;
}

ZmianyOdWykonania CoZmienionoOdWykonania(const PlikWykonany& plik) {
  switch (plik.rodzaj) {
    case RodzajWykonanego::kLinie: {
      if (plik.rodzajLinii)
        return ZmianyLiniiRodzaju(plik);
      ZmianyOdWykonania zmiany;
      zmiany.linie = LinieZbioruNaDawnymRoku(plik.lista, plik.okres, *plik.linie, *plik.stawki,
                                             plik.rokPlatnika);
      return zmiany;
    }
    case RodzajWykonanego::kSumy:
      return ZmianySum(plik);
    case RodzajWykonanego::kZbior:
      return ZmianyZbioru(plik);
    case RodzajWykonanego::kKarta:
      break;
  }
  return ZmianyKarty(plik.lista, plik.okres, *RokPytania(plik));
}

void ZostawZmianyKartOsoby(ZmianyOdWykonania& zmiany, const std::string& klucz) {
  const auto inna = [&](const OsobaNaDawnymRoku& osoba) { return osoba.klucz != klucz; };
  std::erase_if(zmiany.karty, [&](KartaNaDawnymRoku& karta) {
    std::erase_if(karta.osoby, inna);
    std::erase_if(karta.osobyInnychList, inna);
    return karta.osoby.empty() && karta.osobyInnychList.empty();
  });
}

ZmianyOdWykonania KartyPoMiesiacu(const ListaOkna& lista, const std::string& okres,
                                  RokPlatnika& rok) {
  if (NumerMiesiacaOkresu(okres) >= 12)
    return {};
  return KartyMiesiecy(lista, okres, NumerMiesiacaOkresu(okres) + 1, 12, rok.Odciski(lista, okres),
                       rok);
}

ZmianyOdWykonania KartyPrzedMiesiacem(const ListaOkna& lista, const std::string& okres,
                                      const OdciskiRoku& teraz, RokPlatnika* rok) {
  std::optional<RokPlatnika> wlasny;
  return KartyMiesiecy(lista, okres, 1, NumerMiesiacaOkresu(okres) - 1, teraz,
                       rok ? *rok : wlasny.emplace());
}

std::string PytanieOZmiany(const ZmianyOdWykonania& zmiany, CelPytania cel,
                           const std::string& dataListy) {
  std::vector<std::string> czesci;
  if (!zmiany.niezgodne.empty())
    czesci.push_back(OpisNiezgodnych(zmiany.niezgodne));
  if (!zmiany.pliki.empty())
    czesci.push_back(KomunikatZbioruSprzedZmian(zmiany.pliki, dataListy));
  if (!zmiany.karty.empty() || !zmiany.bezRoku.empty())
    czesci.push_back(OpisKartZRada(zmiany, cel));
  if (!zmiany.linie.empty())
    czesci.push_back(OpisLiniiNaDawnymRoku(zmiany.linie) + SkutekDlaLinii(cel, zmiany.linie));
  std::string tekst;
  for (const std::string& czesc : czesci)
    tekst += (tekst.empty() ? "" : "\n") + czesc;
  if (cel == CelPytania::kPrzyjecieKarty && !zmiany.karty.empty())
    return tekst + kPytanieOPrzyjecieKartyOsoby;
  return tekst + Pytanie(cel);
}

bool PrzyjacZmiany(const ZmianyOdWykonania& zmiany, CelPytania cel, const std::string& dataListy,
                   const std::string& tytul) {
  if (zmiany.Brak())
    return true;
  if (cel == CelPytania::kOknoZbioru || cel == CelPytania::kZapisMiesiaca) {
    platform::MsgBox(PytanieOZmiany(zmiany, cel, dataListy), platform::mb::kExclamation, tytul);
    return true;
  }
  // A set written from files that changed, or whose record cannot tell what
  // it was made from, is declared only on a deliberate Tak; so is a card
  // taken on the year as it stands, whose tax may be wrong.
  const int domyslnie = cel == CelPytania::kZbior || cel == CelPytania::kPlikZbioru ||
                                cel == CelPytania::kPrzyjecieKarty
                            ? platform::mb::kDefaultButton2
                            : platform::mb::kDefaultButton1;
  return platform::MsgBox(PytanieOZmiany(zmiany, cel, dataListy),
                          platform::mb::kYesNo + platform::mb::kExclamation + domyslnie,
                          tytul) == platform::answer::kYes;
}

bool DrukowacLinie(const ListaOkna& lista, const std::string& okres, RodzajListyDodatkowej rodzaj,
                   const std::vector<RekordListyDodatkowej>& linie, const StawkiRoku& stawki,
                   const std::string& tytul) {
  ZmianyOdWykonania zmiany;
  try {
    zmiany = CoZmienionoOdWykonania(WykonaneLinieRodzaju(lista, okres, rodzaj, linie, stawki));
  } catch (const platform::RuntimeError& blad) {
    return platform::MsgBox(
               "Nie udało się sprawdzić, czy wypłat nie wyliczono przy płacy roku, "
               "która od tego czasu się zmieniła (" +
                   TrescBleduWykonania(blad.Number()) + "). Drukować mimo to?",
               platform::mb::kYesNo + platform::mb::kExclamation, tytul) == platform::answer::kYes;
  }
  return PrzyjacZmiany(zmiany, CelPytania::kWydruk, lista.dataListy, tytul);
}

}  // namespace trelvin
