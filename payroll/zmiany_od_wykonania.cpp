// What changed since a made file was made, and the one wording of the question.
#include "payroll/zmiany_od_wykonania.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/odcisk_pliku.h"
#include "common/sciezki.h"
#include "payroll/placa_zapisana.h"
#include "payroll/pulap_innych_list.h"
#include "platform/dialogs.h"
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
// year: that alone; else the earlier months changed since it was made.
ZmianyOdWykonania ZmianyRokuKarty(const ListaOkna& lista, const std::string& okres) {
  ZmianyOdWykonania zmiany;
  if (KartaWToku(lista, okres)) {
    zmiany.niezgodne.push_back({RodzajWykonanego::kKarta, SciezkaPlikuKart(lista, okres),
                                SciezkaOdciskuRoku(lista, okres)});
    return zmiany;
  }
  std::vector<std::string> miesiace = MiesiaceZmienionePoKarcie(lista, okres);
  if (!miesiace.empty())
    zmiany.karty.push_back({lista.skrotListy, okres, std::move(miesiace), {}});
  return zmiany;
}

// What the card's year tells, and the persons whose pay on the set's other
// lists, which the card came after, changed since.
ZmianyOdWykonania ZmianyKarty(const ListaOkna& lista, const std::string& okres) {
  ZmianyOdWykonania zmiany = ZmianyRokuKarty(lista, okres);
  if (!zmiany.niezgodne.empty())
    return zmiany;
  std::vector<std::string> osoby = KartyPoZmianieInnychList(lista, okres);
  if (osoby.empty())
    return zmiany;
  if (zmiany.karty.empty())
    zmiany.karty.push_back({lista.skrotListy, okres, {}, {}});
  zmiany.karty.front().osobyInnychList = std::move(osoby);
  return zmiany;
}

// A printout's lines of one kind, and the cards of the months they come after.
ZmianyOdWykonania ZmianyLiniiRodzaju(const PlikWykonany& plik) {
  ZmianyOdWykonania zmiany;
  for (const std::string& okres :
       MiesiaceKartLinii(*plik.rodzajLinii, *plik.linieRodzaju, plik.okres))
    zmiany.Dodaj(ZmianyKarty(plik.lista, okres));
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
  if (!ZgodnyZZapisem(plik.sciezkaSum, CzytajOdciskWykonanego(sciezkaZapisu)))
    zmiany.niezgodne.push_back({RodzajWykonanego::kSumy, plik.sciezkaSum, sciezkaZapisu});
  else if (zapisany && *zapisany != OdciskPliku(zrodlo))
    zmiany.pliki.push_back(
        {{plik.lista.skrotListy, plik.zrodlo, zrodlo, *zapisany}, ZmianaZrodla::kZmieniony});
  if (plik.zrodlo == RodzajZrodlaZbioru::kKarty)
    zmiany.Dodaj(ZmianyKarty(plik.lista, plik.okres));
  return zmiany;
}

// Whether every card of the lists `skroty` the set of the month took has the
// year it had at the build, which asked about it before the user took it: a
// card of one list comes after the others' too, so one changed asks of all.
bool LataKartJakPrzyBudowie(const ListaOkna& lista, const std::string& okres,
                            const std::vector<std::string>& skroty) {
  const std::map<std::string, std::string> lata = LataKartZbioru(okres);
  return !lata.empty() && std::all_of(skroty.begin(), skroty.end(), [&](const std::string& skrot) {
    const auto rok = lata.find(skrot);
    return rok != lata.end() && rok->second == OdciskRoku(ListaMiesiaca(lista, skrot), okres);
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
  if (LataKartJakPrzyBudowie(plik.lista, plik.okres, skroty))
    return zmiany;
  for (const std::string& skrot : skroty)
    zmiany.Dodaj(ZmianyKarty(ListaMiesiaca(plik.lista, skrot), plik.okres));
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

std::string OpisKart(const std::vector<KartaNaDawnymRoku>& karty) {
  const bool inneListy = std::any_of(karty.begin(), karty.end(), [](const KartaNaDawnymRoku& k) {
    return !k.osobyInnychList.empty();
  });
  std::string tekst = std::string(
                          "Te kartoteki wykonano przy płacy roku, która od tego czasu się zmieniła "
                          "(poprawiony lub ponownie wyliczony wcześniejszy miesiąc") +
                      (inneListy ? " albo wypłaty osoby na innych listach zestawu" : "") + "):";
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
    if (!karta.osobyInnychList.empty())
      tekst += kartoteka + " – zmienione wypłaty na innych listach zestawu: " +
               ZPrzecinkami(karta.osobyInnychList);
  }
  return tekst;
}

// The step that makes a made file of the kind again, with its record.
std::string RadaDlaNiezgodnego(RodzajWykonanego rodzaj) {
  switch (rodzaj) {
    case RodzajWykonanego::kZbior:
      return "Wykonaj zbiór ponownie przyciskiem „Połącz i sortuj zbiór do Płatnika ZUS (RCP)”.";
    case RodzajWykonanego::kKarta:
    case RodzajWykonanego::kRokKarty:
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
             "): zapis pochodzi z innego, przerwanego wykonania, więc nie wiadomo, z czego ten "
             "plik wykonano. ";
    tekst += RadaDlaNiezgodnego(n.rodzaj);
  }
  return tekst;
}

std::string SkutekDlaKart(CelPytania cel) {
  switch (cel) {
    case CelPytania::kZbior:
      return "\nZbiór i deklaracja przyjmą je tak, jak je wykonano. Wykonaj je ponownie "
             "(kartoteka z listy płac), a potem zbiór.";
    case CelPytania::kPlikZbioru:
      return "\nZbiór przyjął je tak, jak je wykonano. Wykonaj je ponownie (kartoteka z listy "
             "płac), a potem zbiór i plik do Płatnika.";
    case CelPytania::kOknoZbioru:
      return "\nZbiór przyjął je tak, jak je wykonano. Wykonaj je ponownie (kartoteka z listy "
             "płac), a potem zbiór.";
    case CelPytania::kWydruk:
      return "\nWydruk pokaże je tak, jak je wykonano. Wykonaj je ponownie (kartoteka z listy "
             "płac).";
    case CelPytania::kWyliczenie:
      return "\nWypłata zostanie wyliczona po płacy roku, którą niesie kartoteka. Wykonaj je "
             "ponownie (kartoteka z listy płac), a potem wylicz wypłatę.";
    case CelPytania::kZapisMiesiaca:
      break;
  }
  return "\nWykonaj je ponownie (kartoteka z listy płac), aby przyjęły tę zmianę.";
}

std::string SkutekDlaLinii(CelPytania cel) {
  if (cel == CelPytania::kWydruk)
    return "\nWydruk pokaże je tak, jak je wyliczono. Wylicz je ponownie na ich stronach.";
  return "\nZbiór przyjmie je tak, jak je wyliczono, lecz podstawy składek emerytalnej i "
         "rentowych miesiąca nie wykaże ponad miejsce, które zostawia roczna granica: składek "
         "pobranych od większej podstawy deklaracja nie obejmie. Wylicz je ponownie na ich "
         "stronach i wykonaj zbiór ponownie.";
}

std::string Pytanie(CelPytania cel) {
  switch (cel) {
    case CelPytania::kZbior:
      return " Wykonać zbiór mimo to?";
    case CelPytania::kPlikZbioru:
      return "\nCzy mimo to utworzyć plik do Płatnika z tego zbioru?";
    case CelPytania::kWydruk:
      return " Drukować mimo to?";
    case CelPytania::kWyliczenie:
      return " Wyliczyć mimo to?";
    case CelPytania::kOknoZbioru:
    case CelPytania::kZapisMiesiaca:
      break;
  }
  return "";
}

}  // namespace

void ZmianyOdWykonania::Dodaj(ZmianyOdWykonania inne) {
  DodajNaKoniec(pliki, std::move(inne.pliki));
  DodajNaKoniec(karty, std::move(inne.karty));
  DodajNaKoniec(linie, std::move(inne.linie));
  DodajNaKoniec(niezgodne, std::move(inne.niezgodne));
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

PlikWykonany WykonanyRokKarty(const ListaOkna& lista, const std::string& okres) {
  PlikWykonany plik = WykonanaKarta(lista, okres);
  plik.rodzaj = RodzajWykonanego::kRokKarty;
  return plik;
}

ZmianyOdWykonania CoZmienionoOdWykonania(const PlikWykonany& plik) {
  switch (plik.rodzaj) {
    case RodzajWykonanego::kLinie: {
      if (plik.rodzajLinii)
        return ZmianyLiniiRodzaju(plik);
      ZmianyOdWykonania zmiany;
      zmiany.linie = LinieZbioruNaDawnymRoku(plik.lista, plik.okres, *plik.linie, *plik.stawki);
      return zmiany;
    }
    case RodzajWykonanego::kSumy:
      return ZmianySum(plik);
    case RodzajWykonanego::kZbior:
      return ZmianyZbioru(plik);
    case RodzajWykonanego::kRokKarty:
      return ZmianyRokuKarty(plik.lista, plik.okres);
    case RodzajWykonanego::kKarta:
      break;
  }
  return ZmianyKarty(plik.lista, plik.okres);
}

ZmianyOdWykonania KartyPoMiesiacu(const ListaOkna& lista, const std::string& okres) {
  ZmianyOdWykonania zmiany;
  const int miesiac = static_cast<int>(platform::Val(platform::Mid(okres, 3, 2)));
  for (int m = miesiac + 1; m <= 12; ++m)
    zmiany.Dodaj(CoZmienionoOdWykonania(
        WykonanaKarta(lista, platform::Left(okres, 2) + (m < 10 ? "0" : "") + std::to_string(m))));
  return zmiany;
}

std::string PytanieOZmiany(const ZmianyOdWykonania& zmiany, CelPytania cel,
                           const std::string& dataListy) {
  std::vector<std::string> czesci;
  if (!zmiany.niezgodne.empty())
    czesci.push_back(OpisNiezgodnych(zmiany.niezgodne));
  if (!zmiany.pliki.empty())
    czesci.push_back(KomunikatZbioruSprzedZmian(zmiany.pliki, dataListy));
  if (!zmiany.karty.empty())
    czesci.push_back(OpisKart(zmiany.karty) + SkutekDlaKart(cel));
  if (!zmiany.linie.empty())
    czesci.push_back(OpisLiniiNaDawnymRoku(zmiany.linie) + SkutekDlaLinii(cel));
  std::string tekst;
  for (const std::string& czesc : czesci)
    tekst += (tekst.empty() ? "" : "\n") + czesc;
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
  return platform::MsgBox(PytanieOZmiany(zmiany, cel, dataListy),
                          platform::mb::kYesNo + platform::mb::kExclamation,
                          tytul) == platform::answer::kYes;
}

}  // namespace trelvin
