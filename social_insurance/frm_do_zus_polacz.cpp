// The build of the month's contribution set ("&Połącz i sortuj zbiór do Płatnika
// ZUS (RCP)"): the year's rates, the lists of the ZUS set, a record for every
// card record of their month with the person's additional lists, the lines of
// a person without a card on their list declared too (osoby_zbioru), and, for
// a foreigner, the PESEL of his person record, merged into the set file. The
// month's earlier set stays until the merged set replaces it in one step, so
// that a build or merge that fails leaves it as it was.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "annual_cards/oprozniona_karta.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/miesiac_okna.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "pay_settings/zmiana_zestawu.h"
#include "payroll/fundusz_pracy_miesiaca.h"
#include "payroll/linie_na_dawnym_roku.h"
#include "payroll/listy_platnika.h"
#include "payroll/placa_zapisana.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/przelaczniki_skladek.h"
#include "payroll/pulap_innych_list.h"
#include "payroll/rok_platnika.h"
#include "payroll/zmiany_od_wykonania.h"
#include "payroll/zrodla_zbioru.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/pesele_cudzoziemcow.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_rcp.h"
#include "records/stawki_roku.h"
#include "records/zestaw_listy.h"
#include "social_insurance/budowa_rcp.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/osoby_zbioru.h"
#include "social_insurance/polacz_rekordy_osob.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The steps of the build, as its failure messages name them; the work on one
// card record names its own sub-steps 51 to 60.
constexpr int kKrokPytania = 1;
constexpr int kKrokPrzygotowania = 2;
constexpr int kKrokList = 3;
constexpr int kKrokWyjscia = 4;
constexpr int kKrokKart = 5;
constexpr int kKrokPostepu = 6;

// The failure of the merge, which names its own step and the surname last read.
struct BladScalania {
  int numer;
  int krok;
  std::string nazwisko;
};

// The list's additional list of the kind, or nothing when the month has none;
// of the year's 13th-salary file only the lines `bierze` takes.
std::optional<PierwszeLinieOsob> ListaDodatkowa(
    RodzajListyDodatkowej rodzaj, const std::string& skrot, const std::string& okres,
    const std::function<bool(const RekordListyDodatkowej&)>& bierze = {}) {
  try {
    return PierwszeLinieOsob(SciezkaListyDodatkowej(rodzaj, skrot, okres), bierze);
  } catch (const platform::RuntimeError& e) {
    if (BrakPliku(e.Number()))
      return std::nullopt;
    throw;
  }
}

// The records of one list's card file, each with the fields the set takes
// (PolaKartyZbioru), or none when the month has no card file.
std::vector<RekordKarty> KartyListy(const std::string& sciezka) {
  std::optional<platform::RecordReader> plik;
  try {
    plik.emplace(sciezka);
  } catch (const platform::RuntimeError& e) {
    if (e.Number() == platform::err::kFileNotFound)
      return {};
    throw;
  }
  std::vector<RekordKarty> karty;
  while (!plik->Eof())
    CzytajPolaKarty(*plik, PolaKartyZbioru(), karty.emplace_back());
  return karty;
}

// The list's cards without the months emptied in the annual card, which keep
// no working time nor pay to declare; `pominiete` takes each one left out, as
// "NAZWISKO Imię (lista X)".
std::vector<RekordKarty> KartyDoZbioru(std::vector<RekordKarty> karty, const std::string& skrot,
                                       std::vector<std::string>& pominiete) {
  std::erase_if(karty, [&](const RekordKarty& karta) {
    if (!KartaOprozniona(karta))
      return false;
    pominiete.push_back(platform::RTrim(karta.Nazwisko) + " " + platform::RTrim(karta.Imie) +
                        " (lista " + skrot + ")");
    return true;
  });
  return karty;
}

// Tells which emptied months the set left out and why.
void PokazPominiete(const std::vector<std::string>& pominiete, const std::string& tytul) {
  if (pominiete.empty())
    return;
  std::string osoby;
  for (const std::string& osoba : pominiete)
    osoby += (osoby.empty() ? "" : ", ") + osoba;
  platform::MsgBox(
      "Zbiór wykonano bez kartotek opróżnionych w Kartotece Rocznej, które nie "
      "mają etatu ani wypłaty do zgłoszenia: " +
          osoby + ".",
      mb::kInformation, tytul);
}

// The hours and additional-payments lists of the list `skrot` for the month
// `okres`, and the year's 13th-salary file when it is to be included, read
// once: the check of the year their lines were computed after and the build
// take them. A file the month lacks holds no line. `plik` is the file being read.
LinieMiesiacaListy CzytajLinieListy(const std::string& skrot, const std::string& okres,
                                    bool zTrzynastka, std::string& plik) {
  const auto czytaj = [&](RodzajListyDodatkowej rodzaj) {
    plik = SciezkaListyDodatkowej(rodzaj, skrot, okres);
    return CzytajListeDodatkowaJesliJest(plik);
  };
  LinieMiesiacaListy linie{czytaj(RodzajListyDodatkowej::kGodziny),
                           czytaj(RodzajListyDodatkowej::kDodatki), std::nullopt};
  if (zTrzynastka)
    linie.trzynastki = czytaj(RodzajListyDodatkowej::kTrzynastki);
  return linie;
}

// The list's additional lists of the month from its lines read; the 13th
// salaries dated in the month of `dataListy` (TrzynastkaWMiesiacu, the month
// every printout counts them in) only when they are included.
ListyDodatkoweListy ListyDodatkowe(LinieMiesiacaListy linie, const std::string& dataListy) {
  ListyDodatkoweListy dodatkowe{PierwszeLinieOsob(std::move(linie.godziny)),
                                PierwszeLinieOsob(std::move(linie.dodatki)), std::nullopt};
  if (linie.trzynastki)
    dodatkowe.trzynastki = PierwszeLinieOsob(
        std::move(*linie.trzynastki),
        [&](const RekordListyDodatkowej& linia) { return TrzynastkaWMiesiacu(linia, dataListy); });
  return dodatkowe;
}

// The card of no pay of a line's person from the person and pay files of the
// line's list, each list's files read when first asked for.
KartaOsobyLinii KartyOsobLinii(const std::vector<ListaZbioru>& listy,
                               const std::string& dataListy) {
  return [&listy, dataListy, pliki = std::map<std::size_t, PodatnicyListy>{}](
             std::size_t lista,
             const RekordListyDodatkowej& linia) mutable -> std::optional<RekordKarty> {
    auto plik = pliki.find(lista);
    if (plik == pliki.end()) {
      const std::string& skrot = listy[lista].skrot;
      plik = pliki.emplace(lista, PodatnicyListy(SciezkaPlikuOsob(skrot), SciezkaPlikuPlac(skrot)))
                 .first;
    }
    const RekordOsoby* osoba = plik->second.Osoba(linia);
    if (!osoba)
      return std::nullopt;
    return KartaBezPlacy(linia, *osoba, plik->second.Placa(linia), dataListy);
  };
}

// A full disk names the set file, which stayed as it was, rather than the
// working file it stopped; or the set's fingerprints, when it was they that
// found no room, and the set stayed as it was too. A file that cannot be read
// (`czytany`, the one the build was reading, or the one the error names) is
// named with the cause.
void PokazBladBudowy(const platform::RuntimeError& blad, int krok, const std::string& sciezkaZbioru,
                     const std::string& okres, const std::string& czytany) {
  const int numer = blad.Number();
  const std::string plik = blad.Path().empty() ? czytany : blad.Path();
  if (blad.DiskFullFile().empty() && numer != platform::err::kPathNotFound && !plik.empty()) {
    PokazBladPliku(numer, "Zbiór nie został wykonany", plik);
  } else if (numer == platform::err::kPathFileAccess) {
    const std::string sciezkaOdciskow = SciezkaOdciskowRcp(okres);
    const bool odciski = blad.DiskFullFile() == SciezkaNaDysku(sciezkaOdciskow);
    platform::MsgBox(
        TrescBledu(numer, "Błąd dostepu do pliku lub katalogu w lini " + std::to_string(krok),
                   odciski ? sciezkaOdciskow : sciezkaZbioru),
        mb::kExclamation);
  } else if (numer == platform::err::kPathNotFound) {
    platform::MsgBox("Źle wybrana ściezka dostepu lub nie Brak kompletu katalogów ",
                     mb::kExclamation);
  } else {
    PokazBladWLinii(numer, krok);
  }
}

// A fraction the wage calculation's reading does not take, named with the
// person, the list of the card and the stored value.
void PokazEtatNieczytelny(const EtatNieczytelny& etat, const std::string& lista,
                          const std::string& tytul) {
  platform::MsgBox("Błędny etat pracownika " + etat.nazwisko + " " + etat.imie + " na liście " +
                       lista + ": \"" + etat.etat +
                       "\". Zbioru nie wykonano. Popraw Etat na karcie pracownika, wylicz "
                       "listę ponownie i wykonaj zbiór jeszcze raz.",
                   mb::kExclamation, tytul);
}

// The lists whose 13th-salary file holds a payment dated in the month of
// `dataListy`, which the month's cards and printouts count.
std::vector<std::string> ListyZTrzynastkaMiesiaca(const std::vector<RekordListy>& listy,
                                                  const std::string& okres,
                                                  const std::string& dataListy) {
  std::vector<std::string> zTrzynastka;
  for (const RekordListy& lista : listy) {
    const std::string skrot = SkrotPliku(lista);
    if (!ZwyklaNazwa(skrot))
      continue;
    const std::optional<PierwszeLinieOsob> trzynastki = ListaDodatkowa(
        RodzajListyDodatkowej::kTrzynastki, skrot, okres, [&](const RekordListyDodatkowej& l) {
          return TrzynastkaWMiesiacu(l, dataListy) &&
                 LiniaZWyplata(RodzajListyDodatkowej::kTrzynastki, l);
        });
    if (trzynastki && !trzynastki->Pierwsze().empty())
      zTrzynastka.push_back(skrot);
  }
  return zTrzynastka;
}

// A card made on, or a line computed after, a year's pay that has changed
// since would be declared as it was made in silence: the user is told which,
// and decides before anything is written. `linie` are the month's lines of
// each list of `skroty`, in their order; the 13th-salary lines are looked at
// when the set includes them.
// The lists' year `rok` is read once for every list's cards and lines.
bool BudowacZeZmianami(const MiesiacOkna& miesiac, const std::vector<std::string>& skroty,
                       const std::vector<LinieMiesiacaListy>& linie, const StawkiRoku& stawki,
                       const std::string& tytul, RokPlatnika& rok) {
  ZmianyOdWykonania zmiany;
  for (std::size_t i = 0; i < skroty.size(); ++i) {
    const ListaOkna lista = ListaMiesiaca(miesiac, skroty[i]);
    PlikWykonany karta = WykonanaKarta(lista, miesiac.Okres());
    karta.rokPlatnika = &rok;
    zmiany.Dodaj(CoZmienionoOdWykonania(karta));
    PlikWykonany linieListy = WykonaneLinie(lista, miesiac.Okres(), linie[i], stawki);
    linieListy.rokPlatnika = &rok;
    zmiany.Dodaj(CoZmienionoOdWykonania(linieListy));
  }
  return PrzyjacZmiany(zmiany, CelPytania::kZbior, miesiac.dataListy, tytul);
}

// What the payer's lists outside the set, holding `innych` of a person's
// bases, took of the room under the yearly ceiling `kwotaGRE` that his parts
// in the set, of the bases `wlasne` after `przed` (those lists' included),
// would have declared without them; none where the year had passed the
// ceiling without them or his parts fit under it with them.
double PulapZajetyPrzezInne(double kwotaGRE, double przed, double innych, double wlasne) {
  if (kwotaGRE <= 0)
    return 0;
  const auto podPulapem = [&](double poprzednie) {
    return std::min(wlasne, std::max(0.0, kwotaGRE - poprzednie));
  };
  return Grosze(podPulapem(przed - innych) - podPulapem(przed));
}

// The persons of the set's records `osoby` (their records `rekordy` in the
// same order, their lists' years `lata` and rooms on the payer's other lists
// `pulapy`, by the set's list) whose room under the yearly ceiling of the
// rates `stawki` the payer's lists outside the set `zestaw` took, so that the
// set declares less of their pension base than their parts in it bear: each
// once, with those lists, their sets and what they took.
std::vector<std::string> OsobyPoInnychZestawach(
    const MiesiacOkna& miesiac, const std::string& zestaw, const std::vector<OsobaZbioru>& osoby,
    const std::vector<RekordRCP>& rekordy, std::vector<MiesiaceRoku>& lata,
    std::vector<PulapInnychList>& pulapy, const WartosciStawek& stawki) {
  std::map<std::string, std::string> zestawInnej;  // a list outside the set: its set letter
  for (const RekordListy& r : RejestrPlatnika(miesiac.skrotPlatnika))
    if (!NalezyDoZestawu(r, zestaw))
      zestawInnej.emplace(SkrotPliku(r), platform::Trim(r.Zestaw));
  std::vector<std::string> nazwane;
  if (zestawInnej.empty())
    return nazwane;
  for (std::size_t i = 0; i < osoby.size(); ++i) {
    const OsobaZbioru& osoba = osoby[i];
    if (!SkladkiZPrzelacznikow(PrzelacznikiKarty(*osoba.karta)).emerytalna)
      continue;
    PulapInnychList& pulap = pulapy[osoba.lista];
    const std::string klucz = KluczLiniiKarty(*osoba.karta);
    std::string inne;
    double innych = 0;
    for (const auto& [skrot, podstawy] : pulap.PodstawyList(klucz)) {
      const auto inna = zestawInnej.find(skrot);
      if (inna == zestawInnej.end())
        continue;
      inne += (inne.empty() ? "lista " : ", lista ") + skrot + " zestawu " + inna->second;
      innych += podstawy;
    }
    if (inne.empty())
      continue;
    const double przed =
        PlacaRokuPrzedMiesiacem(*osoba.karta, klucz, lata[osoba.lista]) + pulap.Podstawy(klucz);
    const double zajete = PulapZajetyPrzezInne(stawki.KwotaGRE, przed, innych,
                                               LiczbaPola(rekordy[i].PodstawaChorobowa));
    if (zajete <= 0)
      continue;
    const std::string kto = platform::RTrim(osoba.karta->Nazwisko) + " " +
                            platform::RTrim(osoba.karta->Imie) + " – " + inne + ": " +
                            platform::FormatNumber(zajete, "0.00") + " zł";
    if (std::find(nazwane.begin(), nazwane.end(), kto) == nazwane.end())
      nazwane.push_back(kto);
  }
  return nazwane;
}

// The set declares of such a person only the room the other sets' lists left:
// the user is told whose and which.
void PokazPulapInnychZestawow(const std::vector<std::string>& osoby, const std::string& tytul) {
  if (osoby.empty())
    return;
  std::string nazwane;
  for (const std::string& osoba : osoby)
    nazwane += "\n" + osoba;
  platform::MsgBox(
      "Część rocznej granicy podstaw składek emerytalnej i rentowych tych osób "
      "zajęły wypłaty na listach innych zestawów; ten zbiór deklaruje tylko "
      "miejsce, które zostawiły:" +
          nazwane,
      mb::kInformation, tytul);
}

}  // namespace

// A set built without the 13th salary while the month's lists paid one leaves
// out what the month's cards and printouts count: the user is told which lists
// and decides before anything is written.
bool FrmDoZUS::BudowacBezTrzynastek(const std::vector<RekordListy>& listy, const std::string& okres,
                                    const std::string& tytul) {
  const std::vector<std::string> zTrzynastka =
      ListyZTrzynastkaMiesiaca(listy, okres, lista_.dataListy);
  if (zTrzynastka.empty())
    return true;
  std::string nazwy;
  for (const std::string& skrot : zTrzynastka)
    nazwy += (nazwy.empty() ? "" : ", ") + skrot;
  return platform::MsgBox("Na listach: " + nazwy +
                              " wypłacono w tym miesiącu trzynastkę, którą liczą kartoteki i "
                              "wydruki miesiąca, a „Dołącz trzynastkę” nie jest zaznaczone: zbiór "
                              "i deklaracja jej nie obejmą. Wykonać zbiór bez trzynastki?",
                          mb::kYesNo + mb::kExclamation, tytul) == platform::answer::kYes;
}

// A list of the set without its month's cards would leave the set and the
// declaration without its pay in silence: whether nobody was paid on it is the
// user's answer, asked before anything is written.
bool FrmDoZUS::BudowacBezKart(const std::vector<std::string>& skroty, const std::string& tytul) {
  const std::vector<std::string> bezKart = ListyBezKart(skroty, lista_.Okres());
  return bezKart.empty() ||
         platform::MsgBox(PytanieOListyBezKart(bezKart, lista_.dataListy),
                          mb::kYesNo + mb::kExclamation, tytul) == platform::answer::kYes;
}

void FrmDoZUS::CmdPolacz_Click() {
  const std::string tytul = "Wykonuję sumowanie z list za miesiąc " + lista_.dataListy;
  if (!PlatnikOknaWybrany(lista_, tytul))
    return;
  int krok = kKrokPytania;
  ZestawZUS = txtZestawZUS.Text();
  const std::string zestaw = ZestawZUS;
  if (platform::MsgBox("Czy chcesz wykonać zbiór sumujący  na ten miesiąc ? OK Założyc",
                       mb::kOkCancel + mb::kQuestion, tytul) != platform::answer::kOk)
    return;
  // A build refused or failed is not shown as done.
  Label8.SetCaption("");
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(lista_.Rok());
  if (!stawki)
    return;

  std::string sciezkaZbioru;
  std::vector<std::string> listyRekordow;  // the list of each record built, in order
  std::vector<std::string> pominiete;      // the emptied months left out
  std::string czytany;                     // the list's file being read before the check
  try {
    krok = kKrokPrzygotowania;
    // The set of an earlier build, with the grid's edits, stays until this
    // build's set replaces it in one step.
    sciezkaZbioru = SciezkaZbioruRCP(lista_.Okres());
    SciezkaDane = SciezkaPlikuStawek();
    const std::string okres = lista_.Okres();

    krok = kKrokList;
    const std::vector<RekordListy> listy = ListyZestawu(
        [&zestaw](const RekordListy& lista) { return NalezyDoZestawu(lista, zestaw); });
    if (chkDolaczTrzynastke.Value() != 1 && !BudowacBezTrzynastek(listy, okres, tytul))
      return;
    const std::vector<std::string> skroty = SkrotyListZbioru(listy);
    if (!BudowacBezKart(skroty, tytul))
      return;
    // Kept beside the set, so that a later change of the month or of a card's
    // year is told, and a card's year asked about below is not asked again:
    // taken before the lists' lines are read for the check of their year and
    // the build, which take them as read then.
    const std::vector<ZrodloZbioru> zrodla = OdciskiZrodelZbioru(skroty, okres);
    // The payer's year, read once for these fingerprints, the check and the
    // room the set names.
    RokPlatnika rok;
    std::vector<RokKartyZbioru> lataKart;
    for (const std::string& skrot : skroty) {
      const ListaOkna lista = trelvin::ListaMiesiaca(lista_, skrot);
      lataKart.push_back({skrot, OdciskRoku(lista, okres, rok.Odciski(lista, okres))});
    }
    const bool zTrzynastka = chkDolaczTrzynastke.Value() == 1;
    // Each list's cards and lines read once, before the check and the build
    // take them, so that a file that cannot be read is named.
    std::vector<std::vector<RekordKarty>> karty;
    std::vector<LinieMiesiacaListy> linie;
    for (const std::string& skrot : skroty) {
      czytany = SciezkaPlikuKart(skrot, okres);
      karty.push_back(KartyListy(czytany));
      linie.push_back(CzytajLinieListy(skrot, okres, zTrzynastka, czytany));
    }
    czytany.clear();
    if (!BudowacZeZmianami(lista_, skroty, linie, *stawki, tytul, rok))
      return;
    // Only a build begun takes the earlier set from view: after Nie at a
    // question above it stays there to view and correct.
    CmdPodgladRCP.SetEnabled(false);
    // The Labour Fund of each person decided on his month over the cards and
    // lines of all the payer's lists, charged on the set's.
    krok = kKrokKart;
    const MiesiacFunduszuPracy fundusz = MiesiacFunduszuPracy::WczytajZestaw(
        lista_, zestaw, {.trzynastki = zTrzynastka}, *stawki, &rok);

    krok = kKrokWyjscia;
    std::vector<ListaZbioru> listyZbioru;
    for (const RekordListy& lista : listy) {
      const std::string skrot = SkrotPliku(lista);
      const std::string sciezkaKart = SciezkaPlikuKart(skrot, okres);
      if (!ZwyklaNazwa(skrot)) {
        platform::MsgBox("Brak Zbioru! " + sciezkaKart, mb::kExclamation);
        continue;
      }
      krok = kKrokKart;
      // The lists of plain names are those of `skroty`, in the same order.
      const std::size_t numer = listyZbioru.size();
      listyZbioru.push_back({skrot, KartyDoZbioru(std::move(karty[numer]), skrot, pominiete),
                             ListyDodatkowe(std::move(linie[numer]), lista_.dataListy)});
    }
    std::vector<RekordRCP> rekordy;
    std::vector<MiesiaceRoku> lata;
    std::vector<PeseleCudzoziemcow> pesele;
    // What each list's months come after on the payer's other lists, read
    // into the build's year.
    std::vector<PulapInnychList> pulapy;
    pulapy.reserve(listyZbioru.size());
    for (const ListaZbioru& lista : listyZbioru) {
      lata.emplace_back(trelvin::ListaMiesiaca(lista_, lista.skrot), okres);
      pesele.emplace_back(SciezkaPlikuOsob(lista.skrot));
      pulapy.emplace_back(trelvin::ListaMiesiaca(lista_, lista.skrot), okres, &rok);
    }
    const OsobyZestawu osoby =
        OsobyZbioru(listyZbioru, KartyOsobLinii(listyZbioru, lista_.dataListy));
    rekordy.reserve(osoby.osoby.size());
    listyRekordow.reserve(osoby.osoby.size());
    for (const OsobaZbioru& osoba : osoby.osoby) {
      const double innychList = pulapy[osoba.lista].Podstawy(KluczLiniiKarty(*osoba.karta));
      rekordy.push_back(RekordZKarty(*osoba.karta, osoba.linie, lata[osoba.lista], innychList,
                                     *stawki, static_cast<int>(rekordy.size()) + 1, krok));
      pesele[osoba.lista].UzupelnijPesel(rekordy.back());
      listyRekordow.push_back(listyZbioru[osoba.lista].skrot);
    }
    const std::vector<std::string> poInnychZestawach =
        OsobyPoInnychZestawach(lista_, zestaw, osoby.osoby, rekordy, lata, pulapy, *stawki);
    // Each reading of the registry above left its last item 9 in force.
    ZestawZUS = zestaw;
    krok = kKrokPostepu;
    ProgressBar1.SetMin(1);
    ProgressBar1.SetMax(std::max(static_cast<double>(rekordy.size()) + 1, 2.0));
    ProgressBar1.SetValue(1);
    ProgressBar1.SetVisible(true);

    // The set file is the build's output: a full disk is told at that step.
    krok = kKrokWyjscia;
    int krokScalania = 0;
    std::string nazwisko;
    ZapiszZbiorZOdciskami({zestaw, chkDolaczTrzynastke.Value() == 1}, zrodla, lataKart, okres, [&] {
      try {
        PolaczRekordyOsob(
            std::move(rekordy), sciezkaZbioru, fundusz,
            [this](int zapisane) { ProgressBar1.SetValue(zapisane); }, krokScalania, nazwisko);
      } catch (const platform::RuntimeError& e) {
        if (!e.DiskFullFile().empty())
          throw;  // a full disk is no fault of the working time: told as the build's own failure
        throw BladScalania{e.Number(), krokScalania, nazwisko};
      }
    });
    Label8.SetCaption("Wykonane !");
    PokazPulapInnychZestawow(poInnychZestawach, tytul);
    PokazPominiete(pominiete, tytul);
  } catch (const BrakPlacyRoku& brak) {
    platform::MsgBox("Karta " + brak.osoba +
                         " nie ma sumy zarobków od 01.01, a kartoteki wcześniejszych miesięcy "
                         "roku jej nie dają (brak kartoteki miesiąca). Zbiór nie został utworzony.",
                     mb::kExclamation, tytul);
  } catch (const LiniaBezOsoby& linia) {
    platform::MsgBox("Wypłata z listy dodatkowej listy " + linia.lista + " dla " + linia.osoba +
                         " nie ma karty tej osoby z tym kodem tytułu ubezpieczenia na żadnej "
                         "liście zestawu ani jej danych osobowych na liście " +
                         linia.lista + ". Zbiór nie został utworzony.",
                     mb::kExclamation, tytul);
  } catch (const EtatNieczytelny& etat) {
    PokazEtatNieczytelny(etat, listyRekordow.at(etat.pozycja), tytul);
  } catch (const BladScalania& blad) {
    platform::MsgBox("Sprawdź wpis etatu !", mb::kExclamation,
                     "Błąd " + std::to_string(blad.numer) + " w linii " +
                         std::to_string(blad.krok) + blad.nazwisko);
  } catch (const platform::RuntimeError& e) {
    PokazBladBudowy(e, krok, sciezkaZbioru, lista_.Okres(), czytany);
  }
  ZakonczBudowe();
}

void FrmDoZUS::ZakonczBudowe() {
  ProgressBar1.SetVisible(false);
  CmdPodgladRCP.SetEnabled(true);
}

}  // namespace trelvin
