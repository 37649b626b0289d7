// The pay scale window: the grid of tabela.dat, its load (and the file of zeros
// made when it is missing) and its save.
#include "pay_settings/frm_taryfikator.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/ustawienia_taryfikatora.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr int kKolumny = 4;

}  // namespace

FrmTaryfikator::FrmTaryfikator() : OknoZeZmianami("frmTaryfikator") {
  UstawKontrolki();
  UlozOkno();
  txtZestaw.Change.Connect([this] { txtZestaw_Change(); });
  cmdZapisz.Click.Connect([this] { cmdZapisz_Click(); });
  cmdWymienZasadnicza.Click.Connect([this] { cmdWymienZasadnicza_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
  // The set only says whose pay records take the amounts: no data of the window.
  SledzZmiany({&txtZestaw});
}

void FrmTaryfikator::UstawKontrolki() {
  SetCaption("Taryfikator zasadniczej i stażu ");
  lbZestaw.SetCaption("Zestaw");
  lbStopien.SetCaption("Stopień awansu zawodowego");
  const char* kolumny[] = {"S ", "K", "M", "D"};
  for (int i = 0; i < kKolumny; ++i) {
    lbKolumna(i).SetCaption(kolumny[i]);
    lbWiersz(i).SetCaption(std::to_string(i + 1));
  }
  lbOpisWiersza(0).SetCaption("wyższe mgr z przygotowaniem pedagogicznym");
  lbOpisWiersza(1).SetCaption("wyzsze mgr bez przygotowania pedagogicznego");
  lbKwalifikacje.SetCaption("Kwalifikacje");
  cmdZapisz.SetCaption("&Zapisz Zmiany");
  cmdWymienZasadnicza.SetCaption("&Wprowadź do zbiorów zestawu");
  cmdWymienZasadnicza.SetToolTipText(
      "Wprowadza stawke zasadniczej wg. wpisu wskaźnika np. K2 w panelu Płaca");
  Command3.SetCaption("&Koniec");
}

// The grid's rows, each with its number and, for the first two, the
// qualification it stands for above the number; the first row's boxes stand
// below the captions of their columns.
void FrmTaryfikator::UlozOkno() {
  using platform::Labelled;
  AddRow({Labelled(lbZestaw, txtZestaw)});
  AddRow({&lbStopien});
  for (int wiersz = 0; wiersz < kPolaTaryfikatora / kKolumny; ++wiersz) {
    std::vector<platform::Place> miejsca;
    if (wiersz < lbOpisWiersza.Count())
      miejsca.push_back(Labelled(lbOpisWiersza(wiersz), lbWiersz(wiersz)));
    else
      miejsca.push_back(&lbWiersz(wiersz));
    for (int kolumna = 0; kolumna < kKolumny; ++kolumna) {
      platform::TextBox& pole = txtPlaca(wiersz * kKolumny + kolumna);
      if (wiersz == 0)
        miejsca.push_back(Labelled(lbKolumna(kolumna), pole));
      else
        miejsca.push_back(&pole);
    }
    AddRow(std::move(miejsca));
  }
  AddRow({&lbKwalifikacje});
  AddRow({&cmdZapisz, &cmdWymienZasadnicza, &Command3});
}

// A file shorter than sixteen amounts leaves the boxes after its last empty.
void FrmTaryfikator::Form_Load() {
  const Wczytanie wczytanie(*this);
  miesiac_ = BiezacyMiesiac();
  txtZestaw.SetText(SymbolZestawu);
  std::vector<double> place;
  try {
    place = CzytajTaryfikator();
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() == platform::err::kFileNotFound)
      ZalozTabele();
    return;
  }
  for (int i = 0; i < static_cast<int>(place.size()); ++i)
    txtPlaca(i).SetText(platform::CStr(place[i]));
}

// A missing file is made with sixteen zeros; the boxes stay empty.
void FrmTaryfikator::ZalozTabele() {
  try {
    ZapiszTaryfikator({});
  } catch (const platform::RuntimeError&) {
  }
}

void FrmTaryfikator::txtZestaw_Change() {
  txtZestaw.SetText(platform::UCase(txtZestaw.Text()));
}

// The boxes keep their text; an empty box is saved as 0. A box that holds no
// number is named and nothing is saved.
void FrmTaryfikator::cmdZapisz_Click() {
  if (!LiczbyPoprawne())
    return;
  std::array<double, kPolaTaryfikatora> place{};
  for (int i = 0; i < kPolaTaryfikatora; ++i)
    place[i] = PlacaZPola(i);
  try {
    ZapiszTaryfikator(place);
  } catch (const platform::RuntimeError& blad) {
    platform::MsgBox(TrescBledu(blad.Number(), " Błąd nr " + std::to_string(blad.Number()) +
                                                   " - tabela taryfikatora nie została zapisana"),
                     mb::kCritical, "Taryfikator zasadniczej i stażu ");
    return;
  }
  ZmianyZapisane();
}

void FrmTaryfikator::ZapiszZmianyOkna() {
  cmdZapisz_Click();
}

void FrmTaryfikator::Command3_Click() {
  Unload();
}

double FrmTaryfikator::PlacaZPola(int indeks) const {
  return platform::Val(PrzecinekNaKropke(txtPlaca(indeks).Text()));
}

// Every box of the grid holds an amount from 0 held to the grosz or is empty;
// otherwise the first wrong one is named by its column's letter and row's number ("K2"), as the
// indicators of the pay settings name the cells.
bool FrmTaryfikator::LiczbyPoprawne() const {
  std::vector<std::string> nazwy;
  for (int i = 0; i < kPolaTaryfikatora; ++i)
    nazwy.push_back(platform::Trim(lbKolumna(i % kKolumny).Caption()) +
                    lbWiersz(i / kKolumny).Caption());
  std::vector<PoleLiczby> pola;
  for (int i = 0; i < kPolaTaryfikatora; ++i)
    pola.push_back(PoleKwoty(nazwy[i], txtPlaca(i).Text()));
  return LiczbyWpisanePoprawne(pola);
}

}  // namespace trelvin
