// The additional-payments print window: its controls, the preview, the printout
// with its sums file, the pay slips and closing.
#include "summaries/frm_drukuj_dodatki.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "payroll/frm_lista.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "records/plik_rekordow.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/stawki_roku.h"
#include "summaries/strony_list.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

bool JakisRodzaj(const WybraneDodatki& wybrane) {
  return std::ranges::any_of(wybrane, [](bool wybrany) { return wybrany; });
}

constexpr double kSzerokoscList = 17000;
constexpr double kWysokoscNaglowka = 600;
constexpr double kWysokoscListy = 5200;
// A slip: ruling, two titles, two lines, ruling; five slips a page.
constexpr UkladPaskow kUkladPaskow{.liniePaska = 6, .naStronie = 5};

// The printout's and the preview's failure: " Blad ", the number, " w linii "
// and the step; a full disk is told after it, naming the file it left
// unwritten, the sums file or its fingerprint.
void PokazBladDodatkow(int numerBledu, int krok) {
  platform::MsgBox(TrescBledu(numerBledu, " Blad " + std::to_string(numerBledu) + " w linii " +
                                              std::to_string(krok)),
                   mb::kOkOnly);
}

// The steps that write the sums file: of the preview and of the printout.
constexpr int kKrokSumPodgladu = 3;
constexpr int kKrokSumWydruku = 12;

std::string SciezkaDodatkow(const ListaOkna& lista, const std::string& okres) {
  return SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, lista.skrotListy, okres);
}

std::string SciezkaSumDodatkow(const ListaOkna& lista, const std::string& okres) {
  return SciezkaPlikuSumDodatkow(lista.skrotListy, okres);
}

// The sums file of the list's month and, beside it, the fingerprint of the
// list file its sums were made from; a failure leaves both as they were.
void ZapiszSumyDodatkow(const ListaOkna& lista, const std::string& okres,
                        const RekordSumDodatkow& sumy) {
  const std::string sciezkaSum = SciezkaSumDodatkow(lista, okres);
  ZapiszSumyZeZrodlem(sciezkaSum, SciezkaDodatkow(lista, okres),
                      [&] { ZapiszPlikSumDodatkow(sciezkaSum, sumy); });
}

// A box of the payroll window's exclusions counts only while that window is
// loaded for the list printed: the slips never load it, and the window of a
// list chosen since holds that list's boxes.
bool ZaznaczonyWLiscie(const ListaOkna& lista, const char* nazwa) {
  if (!frmlista.IsLoaded() || !TaSamaLista(frmlista->Wybrana(), lista))
    return false;
  const auto* pole = dynamic_cast<const platform::CheckBox*>(frmlista->FindControl(nazwa));
  return pole != nullptr && pole->Value() == 1;
}

}  // namespace

FrmDrukujDodatki::FrmDrukujDodatki() : Form("frmDrukujDodatki") {
  SetCaption("Drukowanie Dodatków");
  Frame1.SetCaption("Wybierz dodatki do drukowania na jednej liście");
  const std::array<platform::Label*, 7> etykiety = {&LbDodatek1, &Label1, &Label2, &Label3,
                                                    &Label4,     &Label5, &Label6};
  const std::array<const char*, 7> teksty = {"Dodatek1",  "Dodatek2",   "Dodatek 3", "Dodatek 4",
                                             "Dodatek 5", "Dodatek 6 ", "Dodatek 7"};
  std::vector<platform::Place> wiersz;
  for (int k = 0; k < 7; ++k) {
    etykiety[static_cast<std::size_t>(k)]->SetCaption(teksty[static_cast<std::size_t>(k)]);
    wiersz.emplace_back(&chkDodatki(k));
    wiersz.emplace_back(etykiety[static_cast<std::size_t>(k)]);
  }
  Frame1.AddRow(wiersz);
  for (platform::ListBox* lista : {&lstNaglowekD, &lstListaD}) {
    lista->SetFontName("Courier New");
    lista->SetFontSize(9);
  }
  lstNaglowekD.Move(0, 0, kSzerokoscList, kWysokoscNaglowka);
  lstListaD.Move(0, 0, kSzerokoscList, kWysokoscListy);
  cmdPaskiD.SetCaption("&Paski");
  CmdPodgladDodatki.SetCaption("Pod&gląd dodatków");
  cmdDrukujDodatki.SetCaption("&Drukuj dodatki");
  Command1.SetCaption("&Koniec");

  AddRow({&Frame1});
  AddRow({&lstNaglowekD});
  AddRow({&lstListaD});
  AddRow({&cmdPaskiD, &CmdPodgladDodatki, &cmdDrukujDodatki, &Command1});

  cmdPaskiD.Click.Connect([this] { cmdPaskiD_Click(); });
  CmdPodgladDodatki.Click.Connect([this] { CmdPodgladDodatki_Click(); });
  cmdDrukujDodatki.Click.Connect([this] { cmdDrukujDodatki_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
}

// The window works on the list its opener hands on, else the current one.
void FrmDrukujDodatki::Form_Load() {
  lista_ = PracownikDoWczytania();
  Show();
  SetCaption("Dodatkowe wypłaty " + lista_.opisListy);
  for (const char* tytul : kTytulyDodatkow)
    lstNaglowekD.AddItem(tytul);
  lstNaglowekD.SetFocus();
  lstListaD.SetFocus();
}

// A failure shows the printout's message and writes no sums file; nor does a
// preview with no kind chosen. A list without any employee of the chosen kinds
// writes its sums empty. The month is worked at its own year's rates, whatever
// list date is in force; without them nothing is shown.
void FrmDrukujDodatki::CmdPodgladDodatki_Click() {
  if (!PlatnikOknaWybrany(lista_, Caption()))
    return;
  lstListaD.Clear();
  const std::string okres = lista_.Okres();
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(RokOkresu(okres));
  if (!stawki)
    return;
  int krok = 1;
  try {
    const ListaDodatkow lista =
        ZbudujListeDodatkow(CzytajListeDodatkowa(SciezkaDodatkow(lista_, okres)), Wybrane(),
                            OdmianaDodatkow::kPodglad, lista_, SciezkaSumDodatkow(lista_, okres),
                            *stawki, MiesiacFunduszuPracy::Wczytaj(lista_, okres, *stawki));
    krok = 2;
    const PodgladDodatkow podglad = PodgladListyDodatkow(lista);
    lstNaglowekD.Clear();
    for (const std::string& tytul : podglad.tytuly)
      lstNaglowekD.AddItem(tytul);
    for (const std::string& wiersz : podglad.wiersze)
      lstListaD.AddItem(wiersz);
    krok = kKrokSumPodgladu;
    if (JakisRodzaj(Wybrane()))
      ZapiszSumyDodatkow(lista_, okres, lista.sumy);
  } catch (const platform::RuntimeError& e) {
    PokazBladDodatkow(e.Number(), krok);
  }
}

// The month asked is the printout's own: its heading, its list and its sums
// file, which a printout with no kind chosen leaves as it was. The month is
// worked at its own year's rates; without them nothing is printed.
void FrmDrukujDodatki::cmdDrukujDodatki_Click() {
  if (!PlatnikOknaWybrany(lista_, Caption()) || !SprawdzDrukarkeLubRezygnuj())
    return;
  const std::string okres = UstalDate(lista_.Okres());
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(RokOkresu(okres));
  if (!stawki)
    return;
  platform::DefaultPrinter& wydruk = platform::Printer;
  int krok = 4;
  try {
    DrukujPoczatek(wydruk, lista_, " dodatkowa  ", okres);
    krok = 6;
    const std::vector<RekordListyDodatkowej> linie =
        CzytajListeDodatkowa(SciezkaDodatkow(lista_, okres));
    if (!DrukowacLinie(lista_, okres, RodzajListyDodatkowej::kDodatki, linie, *stawki, Caption())) {
      wydruk.KillDoc();
      return;
    }
    const ListaDodatkow lista = ZbudujListeDodatkow(
        linie, Wybrane(), OdmianaDodatkow::kWydruk, lista_, SciezkaSumDodatkow(lista_, okres),
        *stawki, MiesiacFunduszuPracy::Wczytaj(lista_, okres, *stawki));
    const auto naglowek = [&lista](platform::PrintSurface& w) {
      DrukujWiersze(w, MarginesWydruku, {lista.tytuly.begin(), lista.tytuly.end()});
    };
    krok = 5;
    DrukujWiersz(wydruk, MarginesWydruku, {lista.podwojna});
    naglowek(wydruk);
    DrukujWiersz(wydruk, MarginesWydruku, {lista.podwojna});
    krok = 8;
    DrukujOsobyListy(wydruk, lista.osoby, lista.pojedyncza, naglowek);
    krok = 9;
    DrukujWiersz(wydruk, MarginesWydruku, {lista.podwojna});
    DrukujWiersze(wydruk, MarginesWydruku, {lista.razem.begin(), lista.razem.end()});
    DrukujWiersz(wydruk, MarginesWydruku, {lista.podwojna});
    krok = 10;
    DrukujWiersze(wydruk, MarginesWydruku, lista.skladkiZakladu);
    wydruk.Print();
    krok = 11;
    DrukujKoncowke(wydruk, lista_.dataListy);
    wydruk.EndDoc();
    krok = kKrokSumWydruku;
    if (JakisRodzaj(Wybrane()))
      ZapiszSumyDodatkow(lista_, okres, lista.sumy);
  } catch (const platform::RuntimeError& e) {
    ZakonczPrzerwanyWydruk(wydruk);
    if (!PokazBladDrukarki(e.Number()))
      PokazBladDodatkow(e.Number(), krok);
  }
}

// The slips of the month asked follow one another; a slip that would not fit
// whole on the rest of the page begins the next one. The month is worked at
// its own year's rates; without them nothing is printed.
void FrmDrukujDodatki::cmdPaskiD_Click() {
  if (!PlatnikOknaWybrany(lista_, Caption()) || !SprawdzDrukarkeLubRezygnuj())
    return;
  const std::string okres = UstalDate(lista_.Okres());
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(RokOkresu(okres));
  if (!stawki)
    return;
  platform::DefaultPrinter& wydruk = platform::Printer;
  int krok = 1;
  try {
    DrukujPoczatek(wydruk, lista_, " dodatkowa paski  ", okres);
    krok = 2;
    std::vector<RekordListyDodatkowej> linie;
    try {
      linie = CzytajListeDodatkowa(SciezkaDodatkow(lista_, okres));
    } catch (const platform::RuntimeError& e) {
      if (!BrakPliku(e.Number()))
        throw;
      wydruk.EndDoc();
      ObsluzBlad(platform::err::kFileNotFound);
      return;
    }
    if (!DrukowacLinie(lista_, okres, RodzajListyDodatkowej::kDodatki, linie, *stawki, Caption())) {
      wydruk.KillDoc();
      return;
    }
    krok = 3;
    const Wylaczenia wylaczenia{.skladki = ZaznaczonyWLiscie(lista_, "ChkSkladkiZUSD"),
                                .zdrowotna = ZaznaczonyWLiscie(lista_, "ChkNFZD"),
                                .podatek = ZaznaczonyWLiscie(lista_, "ChkPodatekD")};
    const PodatnicyListy podatnicy(lista_);
    int numer = 0;
    for (const RekordListyDodatkowej& linia : linie) {
      const OsobaDodatkow o = LiczPasekDodatkow(linia, Wybrane(), wylaczenia,
                                                podatnicy.Linii(linia, lista_.dataListy), *stawki);
      if (o.podstawa == 0)
        continue;
      ++numer;
      const std::array<std::string, 2> pasek =
          LinieOsobyDodatkow(o, linia, OdmianaDodatkow::kPasek);
      DrukujPasek(wydruk, kUkladPaskow, numer, [&] {
        DrukujWiersz(wydruk, MarginesWydruku, {kLiniaPodwojnaDodatkowKrotka});
        DrukujNaglowekDodatkow(wydruk);
        DrukujWiersze(wydruk, MarginesWydruku, {pasek.begin(), pasek.end()});
        DrukujWiersz(wydruk, MarginesWydruku, {kLiniaPojedynczaDodatkowKrotka});
      });
    }
    wydruk.EndDoc();
  } catch (const platform::RuntimeError& e) {
    ZakonczWydrukPoBledzie(wydruk, e.Number(), krok);
  }
}

void FrmDrukujDodatki::Command1_Click() {
  Unload();
}

WybraneDodatki FrmDrukujDodatki::Wybrane() const {
  WybraneDodatki wybrane{};
  for (int k = 0; k < 7; ++k)
    wybrane[static_cast<std::size_t>(k)] = chkDodatki(k).Value() >= 1;
  return wybrane;
}

void FrmDrukujDodatki::DrukujNaglowekDodatkow(platform::PrintSurface& wydruk) {
  for (const char* tytul : kTytulyDodatkow)
    DrukujWiersz(wydruk, MarginesWydruku, {tytul});
}

void PokazDrukowanieDodatkow(const PracownikOkna& dla) {
  if (frmDrukujDodatki.IsLoaded() && !TaSamaLista(frmDrukujDodatki->Lista(), dla))
    frmDrukujDodatki.Unload();
  OtworzDlaPracownika(dla, [] { frmDrukujDodatki.Show(); });
}

}  // namespace trelvin
