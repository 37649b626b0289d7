// The legs grid of the trip register window: a computed leg appended and the
// way back prepared, a leg taken back for editing by a click on its departure
// date (typing in the boxes replaced only when the user says so) and written
// back, a leg deleted with the trip's totals recomputed, and closing the window.
#include <cstddef>
#include <string>
#include <vector>

#include "business_trips/frm_delegacje.h"
#include "common/bledy.h"
#include "common/liczby_wpisane.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "records/rekord_delegacji.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr int kKolumnaDatyWyjazdu = 2;
constexpr int kKrokUsunieciaPozycji = 5;

// The titles of columns 7 to 14 while a leg is taken back for editing.
constexpr const char* kTytulyEdycji[] = {"RazemGodz", "Kraj",     "Waluta",     "Stawka",
                                         "Kwota",     "Kurs Wal", "WartoscPLN", "WskDelegacji"};

std::string WierszTabem(const KomorkiPozycji& komorki) {
  std::string wiersz = komorki[0];
  for (int kolumna = 1; kolumna < kKolumnyPozycji; ++kolumna)
    wiersz += "\t" + komorki[kolumna];
  return wiersz;
}

void PokazJedynaPozycje(const std::string& nazwa) {
  platform::MsgBox(
      "Chcesz usunąć jedyną pozycje? -kliknij zmien i zapisz -lub usuń delegacje " + nazwa,
      mb::kYesNo + mb::kInformation, "Usuwanie pozycji");
}

}  // namespace

void FrmDelegacje::PolaczPozycje() {
  cmdDodajPozycje.Click.Connect([this] { cmdDodajPozycje_Click(); });
  MSFlexGrid3.Click.Connect([this] { MSFlexGrid3_Click(); });
  cmdZapiszPozycje.Click.Connect([this] { cmdZapiszPozycje_Click(); });
  CmdUsunPozycje.Click.Connect([this] { CmdUsunPozycje_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
}

// The row takes the results as they are shown, zeros for a leg never
// computed; a leg computed and then changed in a box is computed again first,
// so that no row pairs new texts with the results of before.
void FrmDelegacje::cmdDodajPozycje_Click() {
  if (!PracownikDelegowanyWybrany() || !SprawdzWpisPozycji())
    return;
  if (wpisWyliczony_ && *wpisWyliczony_ != WpisWPolach() && !PrzeliczOdcinek())
    return;
  DopiszOdcinek();
}

bool FrmDelegacje::PracownikDelegowanyWybrany() {
  if (!LbNazwisko.Caption().empty())
    return true;
  platform::MsgBox("Wybiez pracownika delegowanego", mb::kOkOnly + mb::kCritical,
                   "Brak wpisanej wskazanego pracownika !");
  return false;
}

// Appends the leg in the boxes with the results shown and prepares the way
// back.
void FrmDelegacje::DopiszOdcinek() {
  KomorkiPozycji komorki;
  komorki[0] = std::to_string(MSFlexGrid3.Rows());
  MSFlexGrid3.AddItem(WierszTabem(komorki));
  WpiszPozycjeDoWiersza(MSFlexGrid3.Rows() - 1);
  const std::string skad = txtMiejscowoscW.Text();
  txtMiejscowoscW.SetText(txtMiejscowoscP.Text());
  txtMiejscowoscP.SetText(skad);
  txtDataW.SetText(txtDataP.Text());
  for (platform::TextBox* pole : {&txtGodzinaW, &txtDataP, &txtGodzinaP})
    pole->SetText("");
  WyczyscWyniki();
  PrzeliczRazem();
}

// The place, date and hour boxes emptied and no results shown: no leg in the
// boxes.
void FrmDelegacje::WyczyscWpisOdcinka() {
  for (platform::TextBox* pole :
       {&txtMiejscowoscW, &txtDataW, &txtGodzinaW, &txtMiejscowoscP, &txtDataP, &txtGodzinaP})
    pole->SetText("");
  WyczyscWyniki();
}

// Columns 1 to 14 of the row from the entry boxes and the shown results.
void FrmDelegacje::WpiszPozycjeDoWiersza(int wiersz) {
  const std::string teksty[] = {txtMiejscowoscW.Text(),    txtDataW.Text(),
                                txtGodzinaW.Text(),        txtMiejscowoscP.Text(),
                                txtDataP.Text(),           txtGodzinaP.Text(),
                                lbRazemGodzin.Caption(),   cmbKraj.Text(),
                                cmbWaluta.Text(),          cmbStawka.Text(),
                                lbWartoscWaluty.Caption(), lbKurs.Caption(),
                                lbWartoscPLN.Caption(),    txtWskaznikDiety.Text()};
  for (int kolumna = 1; kolumna < kKolumnyPozycji; ++kolumna)
    MSFlexGrid3.SetTextMatrix(wiersz, kolumna, teksty[kolumna - 1]);
}

void FrmDelegacje::WyczyscWyniki() {
  for (platform::Label* etykieta :
       {&lbRazemGodzin, &lbStawka, &lbWartoscWaluty, &lbKurs, &lbWartoscPLN})
    etykieta->SetCaption("0");
  txtWskaznikDiety.SetText("0");
  NowyWpisOdcinka();
}

// The entry boxes as the program has just filled them: what differs from
// them later is the user's typing.
void FrmDelegacje::NowyWpisOdcinka() {
  wpisWyliczony_.reset();
  wpisPrzygotowany_ = WpisWPolach();
}

FrmDelegacje::WpisOdcinka FrmDelegacje::WpisWPolach() const {
  return {{1, txtMiejscowoscW.Text()}, {2, txtDataW.Text()},  {3, txtGodzinaW.Text()},
          {4, txtMiejscowoscP.Text()}, {5, txtDataP.Text()},  {6, txtGodzinaP.Text()},
          {8, cmbKraj.Text()},         {9, cmbWaluta.Text()}, {10, cmbStawka.Text()},
          {12, txtKursWaluty.Text()}};
}

void FrmDelegacje::MSFlexGrid3_Click() {
  KolumnaPozycji = MSFlexGrid3.Col();
  const int wiersz = MSFlexGrid3.Row();
  if (KolumnaPozycji != kKolumnaDatyWyjazdu || wiersz < 1 || !ZastapicWpisOdcinkiem(wiersz))
    return;
  WierszPozycji = wiersz;
  cmdDodajPozycje.SetEnabled(false);
  cmdZapiszPozycje.SetEnabled(true);
  // The leg taken back into its boxes is no typing; typing before it stays.
  const bool wpisane = ZmianyWpisane();
  WczytajOdcinekZWiersza(wiersz);
  if (!wpisane)
    ZmianyZapisane();
  for (int kolumna = 7; kolumna < kKolumnyPozycji; ++kolumna)
    MSFlexGrid3.SetTextMatrix(0, kolumna, kTytulyEdycji[kolumna - 7]);
}

// The leg's places, dates and hours, and its country, currency, allowance and
// exchange rate, so that a recomputation of the leg taken (at "Przelicz", a
// save or a printout) takes its own and not those of the last leg typed. The
// currency goes before the rate, which its change sets to the złoty's 1 or
// empties; a leg added uncomputed has no rate of its own (0), and keeps that.
void FrmDelegacje::WczytajOdcinekZWiersza(int wiersz) {
  platform::TextBox* pola[] = {&txtMiejscowoscW, &txtDataW, &txtGodzinaW,
                               &txtMiejscowoscP, &txtDataP, &txtGodzinaP};
  for (int kolumna = 1; kolumna <= 6; ++kolumna)
    pola[kolumna - 1]->SetText(MSFlexGrid3.TextMatrix(wiersz, kolumna));
  cmbKraj.SetText(MSFlexGrid3.TextMatrix(wiersz, 8));
  cmbWaluta.SetText(MSFlexGrid3.TextMatrix(wiersz, 9));
  cmbStawka.SetText(MSFlexGrid3.TextMatrix(wiersz, 10));
  const std::string kurs = MSFlexGrid3.TextMatrix(wiersz, 12);
  if (LiczbaWpisana(kurs).value_or(0) > 0)
    txtKursWaluty.SetText(kurs);
  wpisPrzygotowany_ = WpisWPolach();
}

// Typing in the boxes (a leg not yet added, or a leg taken for editing and
// changed) is replaced by the clicked leg only when the user says so; the
// boxes holding no typing, or the clicked leg itself, are replaced at once.
bool FrmDelegacje::ZastapicWpisOdcinkiem(int wiersz) {
  if (WpisWPolach() == wpisPrzygotowany_ || !WpisRoznyOdWiersza(wiersz))
    return true;
  const std::string numer = std::to_string(wiersz);
  return platform::MsgBox(
             "W polach pozycji jest wpis (" + txtMiejscowoscW.Text() + " " + txtDataW.Text() +
                 " - " + txtMiejscowoscP.Text() + " " + txtDataP.Text() +
                 ") nie zapisany w delegacji.\nCzy zastąpić go pozycją nr " + numer +
                 "?\nTak - wczytaj pozycję nr " + numer +
                 " do pól, wpis zostanie utracony; Nie - zostaw wpis w polach (dodaj go lub "
                 "zapisz pozycję).",
             mb::kYesNo + mb::kQuestion + mb::kDefaultButton2,
             "Wpis pozycji nie zapisany") == platform::answer::kYes;
}

// The leg goes back computed from its boxes, never with results of before.
void FrmDelegacje::cmdZapiszPozycje_Click() {
  if (WierszPozycji < 1 || WierszPozycji >= MSFlexGrid3.Rows() || !PrzeliczOdcinek())
    return;
  WyczyscWpisOdcinka();
  ZakonczEdycjePozycji();
  PrzeliczRazem();
}

void FrmDelegacje::ZakonczEdycjePozycji() {
  WierszPozycji = 0;
  cmdDodajPozycje.SetEnabled(true);
  cmdZapiszPozycje.SetEnabled(false);
}

KomorkiPozycji FrmDelegacje::KomorkiSiatki(int wiersz) const {
  KomorkiPozycji komorki;
  for (int kolumna = 0; kolumna < kKolumnyPozycji; ++kolumna)
    komorki[static_cast<std::size_t>(kolumna)] = MSFlexGrid3.TextMatrix(wiersz, kolumna);
  return komorki;
}

bool FrmDelegacje::WpisRoznyOdWiersza(int wiersz) const {
  for (const auto& [kolumna, tekst] : WpisWPolach()) {
    if (tekst != MSFlexGrid3.TextMatrix(wiersz, kolumna))
      return true;
  }
  return false;
}

bool FrmDelegacje::PrzyjmijPozycjeWEdycji() {
  if (WierszPozycji < 1 || WierszPozycji >= MSFlexGrid3.Rows() ||
      !WpisRoznyOdWiersza(WierszPozycji))
    return true;
  return PrzeliczOdcinek();
}

// A leg typed whole and not added would be left out of what is saved or
// printed and lost when the form is emptied: the user adds it computed, leaves
// it out or goes back to the trip.
bool FrmDelegacje::PrzyjmijOdcinekNieDodany() {
  if (WierszPozycji >= 1 || !PolaOdcinkaWypelnione())
    return true;
  const int odpowiedz = platform::MsgBox(
      "Pozycja wpisana w polach (" + txtMiejscowoscW.Text() + " " + txtDataW.Text() + " - " +
          txtMiejscowoscP.Text() + " " + txtDataP.Text() +
          ") nie jest dodana do delegacji.\nCzy dodać ją teraz?\nTak - dodaj pozycję, Nie - "
          "pomiń ją, Anuluj - wróć do delegacji.",
      mb::kYesNoCancel + mb::kQuestion, "Pozycja nie dodana");
  if (odpowiedz == platform::answer::kNo)
    return true;
  if (odpowiedz != platform::answer::kYes || !PracownikDelegowanyWybrany() || !PrzeliczOdcinek())
    return false;
  DopiszOdcinek();
  return true;
}

// Only the trip loaded for editing has its file rewritten without the leg;
// a leg of a trip not loaded leaves the grid only, and the totals follow the
// grid. The only leg of a saved trip is never deleted: a trip without legs is
// deleted whole. A new trip has no file to keep a leg in, so its only leg
// leaves the grid as any other. Either way no leg is edited any more; another
// leg being edited is first taken whole, as a save takes it, and the boxes
// that held a leg of the grid are emptied, so that no save offers to add the
// deleted leg or a copy of the other one again.
void FrmDelegacje::CmdUsunPozycje_Click() {
  const int wiersz = MSFlexGrid3.Row();
  if (wiersz < 1 || wiersz >= MSFlexGrid3.Rows())
    return;
  const bool wczytana = TrybEdycjiDelegacji == 1 && okresEdycji_.has_value();
  const std::optional<OkresDelegacji> okres =
      wczytana ? okresEdycji_ : OkresZDaty(txtDataDel.Text());
  const long numer = wczytana ? numerEdycji_ : platform::CLng(platform::Val(txtNrDel.Text()));
  const std::string nazwa = okres ? NazwaDelegacji(numer, *okres) : "";
  if (platform::MsgBox("Czy chcesz usunąć pozycje nr. " + std::to_string(wiersz),
                       mb::kYesNo + mb::kInformation,
                       "Usuwanie pozycji! " + nazwa) != platform::answer::kYes)
    return;
  if (wczytana && MSFlexGrid3.Rows() <= 2) {
    PokazJedynaPozycje(nazwa);
    return;
  }
  if ((wczytana && !KwotyDelegacjiPoprawne()) ||
      (WierszPozycji != wiersz && !PrzyjmijPozycjeWEdycji()))
    return;
  if (!wczytana)
    UsunPozycjeZSiatki(wiersz);
  else if (!UsunPozycjeZPliku(wiersz, numer, *okres))
    return;
  if (WierszPozycji >= 1)
    WyczyscWpisOdcinka();
  ZakonczEdycjePozycji();
}

void FrmDelegacje::UsunPozycjeZSiatki(int wiersz) {
  UsunWierszSiatki(MSFlexGrid3, wiersz);
  ZaznaczZmiane();
  PrzeliczRazem();
}

// A grid keeps its title row when its only data row goes.
void FrmDelegacje::UsunWierszSiatki(platform::MSFlexGrid& siatka, int wiersz) {
  if (siatka.Rows() <= 2)
    siatka.SetRows(1);
  else
    siatka.RemoveItem(wiersz);
}

// The file takes the trip as the window holds it (the legs added and the
// amounts typed since it was loaded included) without the deleted leg, its
// header's amounts computed as a save computes them, so that the list, the
// month's total and the summary no longer pay the deleted leg. The legs keep
// the numbers of their places before; a save renumbers them. When the file
// cannot be written it keeps every leg, and so does the form (false).
bool FrmDelegacje::UsunPozycjeZPliku(int wiersz, long numer, const OkresDelegacji& okres) {
  std::vector<KomorkiPozycji> wiersze;
  for (int w = 1; w < MSFlexGrid3.Rows(); ++w)
    wiersze.push_back(KomorkiSiatki(w));
  UsunWierszSiatki(MSFlexGrid3, wiersz);
  PrzeliczRazem();
  Delegacja d = DelegacjaZFormularza();
  d.naglowek.NumerDelegacji = std::to_string(numer);
  for (int w = 1; w < MSFlexGrid3.Rows(); ++w)
    d.pozycje[static_cast<std::size_t>(w - 1)].NumerPozycji =
        platform::CLng(platform::Val(MSFlexGrid3.TextMatrix(w, 0)));
  try {
    ZapiszDelegacje(SciezkaDelegacji(numer, okres), d);
  } catch (const platform::RuntimeError& e) {
    MSFlexGrid3.SetRows(1);
    for (const KomorkiPozycji& komorki : wiersze)
      MSFlexGrid3.AddItem(WierszTabem(komorki));
    PrzeliczRazem();
    PokazBladWLinii(e.Number(), kKrokUsunieciaPozycji);
    return false;
  }
  PokazZapisanaWLiscie(numer, okres, d);
  return true;
}

void FrmDelegacje::cmdKoniec_Click() {
  Unload();
}

}  // namespace trelvin
