// Choosing an employee and switching the tab of the additional lists' pages.
#include "additional_lists/zakladki_list.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "additional_lists/strona.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/wartosci_stawek.h"
#include "common/wybrana_osoba.h"
#include "payroll/placa_zapisana.h"
#include "platform/command_button.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/frame.h"
#include "records/klucz_linii.h"
#include "records/klucz_osoby.h"
#include "records/rekord_kosztow_godzin.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "records/trzynastki_roku.h"

namespace trelvin {
namespace {

constexpr std::array<RodzajListyDodatkowej, 5> kRodzajeZakladek = {
    RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
    RodzajListyDodatkowej::kTrzynastki, RodzajListyDodatkowej::kJubileusze,
    RodzajListyDodatkowej::kUrlopy};

// The step of the creation that reads the pay and person files and writes the
// list, as its error message numbers it.
constexpr int kKrokZakladania = 2;

// Asks before making the list file from the files of the window's list, its
// lines at the first tax rate of the list year's rates `stawki`; true when it
// was made.
bool UtworzPoPytaniu(RodzajListyDodatkowej rodzaj, const std::string& sciezka,
                     const PracownikOkna& lista, const WartosciStawek& stawki) {
  if (platform::MsgBox("Czy napewno chcesz zakładać wybrany zbiór na ten miesiąc - z aktualnych "
                       "danych ? \r Jezeli nie jest konieczne to kliknij Anuluj ",
                       platform::mb::kOkCancel | platform::mb::kQuestion,
                       "Zakładanie dodatkowego zbioru do kartoteki miesięcznej! ") ==
      platform::answer::kCancel)
    return false;
  try {
    // The hours and additional-payments lines take the year's pay before the
    // month that the month's card takes.
    MiesiaceRoku rok(lista, lista.Okres());
    std::function<double(const RekordPlacy&)> placaRoku;
    if (rodzaj == RodzajListyDodatkowej::kGodziny || rodzaj == RodzajListyDodatkowej::kDodatki)
      placaRoku = [&rok](const RekordPlacy& placa) {
        return rok
            .PlacaRokuOsoby(KluczRekorduPlacy(placa, RegulaKlucza::kPelna), PolaRokuPlacy(placa))
            .podstawy;
      };
    UtworzListeDodatkowa(rodzaj, sciezka, lista.sciezkaPlac, lista.sciezkaOsob, stawki, placaRoku);
    return true;
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() == platform::err::kFileNotFound)
      ObsluzBlad(blad.Number());
    else
      PokazBladWLinii(blad.Number(), kKrokZakladania);
    return false;
  }
}

}  // namespace

ZakladkiList::ZakladkiList(Frmlista& okno)
    : godziny(okno),
      dodatki(okno),
      trzynastki(okno),
      jubileusze(okno),
      swiadczenia(okno),
      okno_(okno) {}

void ZakladkiList::UkryjRamki() {
  for (platform::Frame* ramka :
       {&okno_.Frame1, &okno_.Frame2, &okno_.Frame3, &okno_.Frame4, &okno_.Frame5})
    ramka->SetVisible(false);
}

void ZakladkiList::PoWyborzeOsoby() {
  const WybranaOsoba& osoba = okno_.Wybrana();
  const std::string nazwa = osoba.nazwisko + " " + osoba.imie;
  for (platform::Label* etykieta :
       {&godziny.lbNazwiskoImie1, &dodatki.lbNazwiskoImie2, &trzynastki.lbNazwiskoImie3,
        &jubileusze.lbNazwiskoImie4, &swiadczenia.lbNazwiskoImie5})
    etykieta->SetCaption(nazwa);
  UkryjRamki();
  WczytajZakladke(okno_.TabStrip1.SelectedItemIndex(), Wczytanie::kWybor);
}

void ZakladkiList::PoKliknieciuZakladki() {
  UkryjRamki();
  WczytajZakladke(okno_.TabStrip1.SelectedItemIndex(), Wczytanie::kZakladka);
}

// The page whose frame is in view: the one loaded last, also while a click on
// another tab asks about its typing. With none in view (its list deleted or
// not loaded) nothing typed can be stored, and nothing is left to ask about.
void ZakladkiList::ZapiszWidocznaStrone() {
  const std::array<std::pair<platform::Frame*, platform::CommandButton*>, 5> strony = {{
      {&okno_.Frame1, &godziny.CmdWyliczG},
      {&okno_.Frame2, &dodatki.cmdWyliczD},
      {&okno_.Frame3, &trzynastki.cmdWyliczT},
      {&okno_.Frame4, &jubileusze.cmdWyliczJ},
      {&okno_.Frame5, &swiadczenia.cmdWyliczSwUrlopowy},
  }};
  for (const auto& [ramka, wylicz] : strony) {
    if (ramka->Visible()) {
      wylicz->Click();
      return;
    }
  }
  okno_.StronaZapisana();
}

// Shows the employee's last line of the tab's list (of the year's 13th salaries,
// his last line not computed in another month); an employee without one sees
// the line the creation would make for him, which is not written. A missing file
// is made only on a tab's click; a failure leaves every frame hidden. The line
// is shown at the rates of the year of the window's list, whatever list date
// is in force; without them no page is shown.
void ZakladkiList::WczytajZakladke(int zakladka, Wczytanie wczytanie) {
  if (zakladka < 1 || zakladka > static_cast<int>(kRodzajeZakladek.size()))
    return;
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(okno_.Wybrana().Rok());
  if (!stawki)
    return;
  const RodzajListyDodatkowej rodzaj = kRodzajeZakladek[static_cast<std::size_t>(zakladka - 1)];
  std::string sciezka;
  try {
    sciezka = SciezkaListyOkresu(rodzaj, okno_.Wybrana());
    if (rodzaj == RodzajListyDodatkowej::kTrzynastki)
      trzynastki.UstawRok();
    if (!platform::FileExists(sciezka) &&
        (wczytanie == Wczytanie::kWybor ||
         !UtworzPoPytaniu(rodzaj, sciezka, okno_.Wybrana(), *stawki)))
      return;
    bool znaleziona = false;
    NumeracjaLiniiOsob numery;
    for (const RekordListyDodatkowej& linia : CzytajListeDodatkowa(sciezka)) {
      const std::size_t numer = numery.Nastepny(linia);
      if (!KluczLiniiOsoby(linia.Pesel.Text(), okno_.Wybrana().klucz) ||
          (rodzaj == RodzajListyDodatkowej::kTrzynastki &&
           TrzynastkaInnegoMiesiaca(linia, okno_.Wybrana().Okres())))
        continue;
      WczytajStrone(zakladka, linia, numer, wczytanie, *stawki);
      znaleziona = true;
    }
    if (!znaleziona)
      WczytajStrone(zakladka, NowaLiniaZRokiem(rodzaj, okno_.Wybrana(), *stawki), 0, wczytanie,
                    *stawki);
    std::array<platform::Frame*, 5> ramki = {&okno_.Frame1, &okno_.Frame2, &okno_.Frame3,
                                             &okno_.Frame4, &okno_.Frame5};
    ramki[static_cast<std::size_t>(zakladka - 1)]->SetVisible(true);
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), kListaNiewczytana, sciezka);
  }
}

void ZakladkiList::WczytajStrone(int zakladka, const RekordListyDodatkowej& linia,
                                 std::size_t numer, Wczytanie wczytanie,
                                 const WartosciStawek& stawki) {
  switch (zakladka) {
    case 1:
      godziny.Wczytaj(linia, numer, wczytanie, stawki);
      break;
    case 2:
      dodatki.Wczytaj(linia, wczytanie, stawki);
      break;
    case 3:
      trzynastki.Wczytaj(linia, wczytanie, stawki);
      break;
    case 4:
      jubileusze.Wczytaj(linia, wczytanie, stawki);
      break;
    default:
      swiadczenia.Wczytaj(linia, wczytanie, stawki);
      break;
  }
}

std::unique_ptr<ZakladkiListDodatkowych> UtworzZakladkiListDodatkowych(Frmlista& okno) {
  return std::make_unique<ZakladkiList>(okno);
}

ZakladkiList& ZakladkiListy() {
  return static_cast<ZakladkiList&>(frmlista->Zakladki());
}

}  // namespace trelvin
