// The list registry window: the lines of the payer's lists, the entry boxes with
// their modes (0: a save appends the boxes as a new list, 2: a save puts them in
// place of the list taken for update), saving, deleting and the registry made
// when the payer has none.
#include "shell/frm_instalacja.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/teksty.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/rekord_listy.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr int kTrybAktualizacji = 2;
constexpr std::size_t kSzerokoscSkrotu = 8;

// The words before the cause and the file of a failure of each step.
const char kRejestrNieodczytany[] = "Nie można odczytać list płac";
const char kRejestrNiezalozony[] = "Zbiór list płac nie został założony";
const char kListaNiezapisana[] = "Lista nie została zapisana";
const char kListaNieusunieta[] = "Lista nie została usunięta";

}  // namespace

FrmInstalacja::FrmInstalacja() : OknoZeZmianami("frmInstalacja") {
  UstawKontrolki();
  UlozOkno();
  lstListaI.Click.Connect([this] { lstListaI_Click(); });
  txtNazwaListy1.Change.Connect([this] { txtNazwaListy1_Change(); });
  txtZestaw.Change.Connect([this] { txtZestaw_Change(); });
  cmdDodajliste.Click.Connect([this] { cmdDodajliste_Click(); });
  cmdaktual.Click.Connect([this] { cmdaktual_Click(); });
  cmdUsun.Click.Connect([this] { cmdUsun_Click(); });
  cmdZapisz.Click.Connect([this] { cmdZapisz_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
  SledzZmiany();
}

void FrmInstalacja::UstawKontrolki() {
  SetCaption("Instalacja list płac");
  lbNaglowek.SetCaption(kNaglowekLiniiListy);
  for (platform::Control* kontrolka : std::initializer_list<platform::Control*>{
           &lbNaglowek, &lstListaI, &txtNazwaListy1, &txtSkrotlisty1, &txtGrupa1})
    kontrolka->SetFontName("Courier New");
  lbNazwa.SetCaption("Nazwa listy");
  lbSkrot.SetCaption("Skrót=8 znaków");
  lbGrupa.SetCaption("Grupa");
  lbZestaw.SetCaption("Zestaw");
  txtNazwaListy1.SetToolTipText("Dowolna nazwa grupy pracowników");
  txtSkrotlisty1.SetToolTipText("Obowiązkowy skrót - jest to nazwa pliku dyskowego ");
  txtGrupa1.SetToolTipText("Przyporzadkowanie do grupy określa sposób wyliczenia płac");
  txtZestaw.SetToolTipText("Okreslenie zestawu przyporzadkowuje dana liste do  zbiorówek");
  const char* grupy[] = {"Grupa :", "a= adminstracja", "n=nauczyciele", "p=produkcyjni",
                         "u=umowy", "r=renty",         "z=zasiłki"};
  for (int i = 0; i < 7; ++i)
    lbGrupy(i).SetCaption(grupy[i]);
  lbUwaga.SetCaption(
      "Uwaga ! przy zakładaniu lub aktualizacji list skrót jest obowiązkowy   ( jest to nazwa "
      "tworzonego zbioru) zmiana skrótu  spowoduje brak dostępu do danych kadrowych i kartotek !!");
  lbZestawy.SetCaption(
      "Zestaw - np A...W do tworzenia grupy zbiorów do ZUS lub KZP       Zestaw Z zarezerwowany "
      "dla zasiłków ZUS w VARIV");
  cmdDodajliste.SetCaption("&Dodaj listę");
  cmdaktual.SetCaption("&Aktualizacja");
  cmdUsun.SetCaption("&Usuń listę");
  cmdZapisz.SetCaption("&Zapisz zmiany");
  cmdKoniec.SetCaption("&Koniec");
  WlaczWpis(false);
  cmdZapisz.SetEnabled(false);
}

void FrmInstalacja::UlozOkno() {
  AddRow({&lbNaglowek});
  AddRow({&lstListaI});
  AddRow({platform::Labelled(lbNazwa, txtNazwaListy1), platform::Labelled(lbSkrot, txtSkrotlisty1),
          platform::Labelled(lbGrupa, txtGrupa1), platform::Labelled(lbZestaw, txtZestaw)});
  AddRow(
      {&lbGrupy(0), &lbGrupy(1), &lbGrupy(2), &lbGrupy(3), &lbGrupy(4), &lbGrupy(5), &lbGrupy(6)});
  AddRow({&lbUwaga});
  AddRow({&lbZestawy});
  AddRow({&cmdDodajliste, &cmdaktual, &cmdUsun, &cmdZapisz, &cmdKoniec});
}

// Shows a line for every list of the registry; a payer without a registry gets
// one holding a blank list, taken for update so that the user types the first
// list into it. Any other failure is told with its cause and the registry, and
// the window shows the lines read before it.
void FrmInstalacja::Form_Load() {
  const Wczytanie wczytanie(*this);
  cmdZapisz.SetEnabled(false);
  TrybAktualizacjiListy = 0;
  try {
    platform::RecordReader plik(SciezkaRejestruList());
    int liczba = 0;
    while (!plik.Eof()) {
      lstListaI.AddItem(LiniaListy(CzytajRekordListy(plik)));
      ++liczba;
    }
    LiczbaList = liczba;
    txtZestaw.SetEnabled(false);
  } catch (const platform::RuntimeError& blad) {
    // A missing registry is no failure: the payer's first one is made here.
    if (blad.Number() == platform::err::kFileNotFound)
      ZalozRejestr();
    else
      PokazBladPliku(blad.Number(), kRejestrNieodczytany, SciezkaRejestruList());
  }
}

void FrmInstalacja::lstListaI_Click() {
  ZaznaczonaLista = lstListaI.List(lstListaI.ListIndex());
}

void FrmInstalacja::txtNazwaListy1_Change() {
  const std::string tekst = ZamienCudzyslowy(txtNazwaListy1.Text());
  if (tekst != txtNazwaListy1.Text())
    txtNazwaListy1.SetText(tekst);
}

void FrmInstalacja::txtZestaw_Change() {
  const std::string tekst = platform::UCase(txtZestaw.Text());
  if (tekst != txtZestaw.Text())
    txtZestaw.SetText(tekst);
}

void FrmInstalacja::cmdDodajliste_Click() {
  WlaczWpis(true);
  cmdZapisz.SetEnabled(true);
}

void FrmInstalacja::cmdaktual_Click() {
  const Wczytanie wczytanie(*this);
  WezDoAktualizacji();
}

// Renumbers the lists 1, 2, 3 ... in file order and writes the entry boxes in
// place of the list taken for update (mode 2), or, once the user agrees, after
// the last list as a new one with the carried fields of the last list read. A
// failure is told with its cause and the registry, which stays as it was, and
// the entry boxes keep what was typed; after a save the window opens afresh.
void FrmInstalacja::cmdZapisz_Click() {
  if (!ZapiszWpis())
    return;
  ZmianyZapisane();
  WlaczWpis(false);
  OtworzPonownie();
}

void FrmInstalacja::ZapiszZmianyOkna() {
  ZapiszWpis();
}

bool FrmInstalacja::ZapiszWpis() {
  if (txtSkrotlisty1.Enabled() && !SkrotDozwolony())
    return false;
  bool zapisany = TrybAktualizacjiListy == kTrybAktualizacji;
  try {
    std::vector<RekordListy> rekordy = CzytajRejestrList();
    int licznik = 0;
    for (RekordListy& rekord : rekordy) {
      rekord.NumerRekordu = NumerListyTekst(++licznik);
      if (TrybAktualizacjiListy == kTrybAktualizacji && ListaZLinii(rekord, ZaznaczonaLista))
        PolaZWpisu(rekord, txtNazwaListy1.Text(), txtSkrotlisty1.Text(), txtGrupa1.Text(),
                   txtZestaw.Text());
    }
    if (TrybAktualizacjiListy != kTrybAktualizacji &&
        platform::MsgBox("Czy chcesz zapisac nowe dane ?", mb::kOkCancel,
                         "Dodaje nową liste do systemu !") == platform::answer::kOk) {
      RekordListy nowa;
      nowa.ZestawZUS = ZestawZUS;
      if (!rekordy.empty())
        nowa = rekordy.back();
      PolaZWpisu(nowa, txtNazwaListy1.Text(), txtSkrotlisty1.Text(), txtGrupa1.Text(),
                 txtZestaw.Text());
      nowa.NumerRekordu = NumerListyTekst(++licznik);
      rekordy.push_back(nowa);
      zapisany = true;
    }
    ZapiszRejestrList(rekordy);
    LiczbaList = licznik;
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), kListaNiezapisana, SciezkaRejestruList());
    return false;
  }
  if (zapisany)
    ZmianyZapisane();
  return true;
}

// Drops every list of the selected line's name. The numbers of the lists kept
// stay as they were until the next save. A failure is told with its cause and
// the registry, which stays as it was, and the window keeps what it shows.
void FrmInstalacja::cmdUsun_Click() {
  if (platform::MsgBox("Czy napewno chcesz usunąc wybrana listę ?", mb::kOkCancel,
                       "Usuwa wybraną listę z systemu !") != platform::answer::kOk)
    return;
  try {
    std::vector<RekordListy> rekordy = CzytajRejestrList();
    std::erase_if(rekordy,
                  [](const RekordListy& rekord) { return ListaZLinii(rekord, ZaznaczonaLista); });
    ZapiszRejestrList(rekordy);
    LiczbaList = static_cast<int>(rekordy.size());
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), kListaNieusunieta, SciezkaRejestruList());
    return;
  }
  WlaczWpis(false);
  OtworzPonownie();
}

void FrmInstalacja::cmdKoniec_Click() {
  Unload();
}

// The new registry holds one list made from the (empty) entry boxes. It is taken
// for update whatever line was selected before, so that the user can type the
// payer's first list into it, after "Dodaj listę" as for any other list. A registry that cannot be
// written is told with its cause and file, none is left behind, and the window stays in its first
// state for the next opening to try again.
void FrmInstalacja::ZalozRejestr() {
  RekordListy pierwsza;
  PolaZWpisu(pierwsza, txtNazwaListy1.Text(), txtSkrotlisty1.Text(), txtGrupa1.Text(),
             txtZestaw.Text());
  pierwsza.NumerRekordu = "1";
  pierwsza.ZestawZUS = ZestawZUS;
  try {
    ZapiszRejestrList({pierwsza});
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), kRejestrNiezalozony, SciezkaRejestruList());
    return;
  }
  ZaznaczonaLista = LiniaListy(pierwsza);
  WezDoAktualizacji();
  cmdaktual.SetEnabled(false);
  cmdUsun.SetEnabled(false);
}

// Fills the entry boxes from the selected list and opens them for update. A
// registry that cannot be read is told with its cause and file, and the mode,
// the boxes and the save button stay as they were, so that a later save cannot
// take an addition for an update.
void FrmInstalacja::WezDoAktualizacji() {
  std::vector<RekordListy> rekordy;
  try {
    rekordy = CzytajRejestrList();
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), kRejestrNieodczytany, SciezkaRejestruList());
    return;
  }
  TrybAktualizacjiListy = kTrybAktualizacji;
  for (const RekordListy& rekord : rekordy) {
    if (ListaZLinii(rekord, ZaznaczonaLista)) {
      PokazWpis(rekord);
      WlaczWpis(true);
    }
  }
  cmdZapisz.SetEnabled(true);
}

// The boxes show the list without the blanks the file pads it with, so that
// what the user types into them is not placed after a blank that the save would
// take as the group or set letter; the save pads them again.
void FrmInstalacja::PokazWpis(const RekordListy& rekord) {
  txtSkrotlisty1.SetText(platform::Trim(rekord.SkrotListy));
  txtNazwaListy1.SetText(platform::RTrim(rekord.NazwaListy));
  txtGrupa1.SetText(platform::Trim(rekord.Grupa));
  txtZestaw.SetText(platform::Trim(rekord.Zestaw));
}

void FrmInstalacja::WlaczWpis(bool wlaczony) {
  for (platform::TextBox* pole : {&txtNazwaListy1, &txtSkrotlisty1, &txtGrupa1, &txtZestaw})
    pole->SetEnabled(wlaczony);
}

// The short name becomes the stem of the list's files: only a plain name of one
// to eight characters is taken, and never the stem of a file the system keeps
// beside the lists' files.
bool FrmInstalacja::SkrotDozwolony() {
  const std::string skrot = platform::Trim(platform::Left(txtSkrotlisty1.Text(), kSzerokoscSkrotu));
  if (ZwyklaNazwa(skrot))
    return true;
  if (NazwaZastrzezona(skrot)) {
    platform::MsgBox(KomunikatNazwyZastrzezonej(skrot), mb::kExclamation,
                     "Uwaga ! skrót jest obowiązkowy");
    return false;
  }
  platform::MsgBox(
      "Skrót listy jest nazwą pliku: wpisz od 1 do 8 liter lub cyfr (także _ i -) bez spacji, "
      "kropek i ukośników !",
      mb::kExclamation, "Uwaga ! skrót jest obowiązkowy");
  return false;
}

void FrmInstalacja::OtworzPonownie() {
  Unload();
  Show();
}

}  // namespace trelvin
