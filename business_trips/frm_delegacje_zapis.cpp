// The trip register window's whole-trip buttons: saving the trip in the form
// under a new number or under the number it was loaded with, loading a listed
// trip for editing, and deleting a listed trip after a question.
#include <optional>
#include <string>

#include "business_trips/frm_delegacje.h"
#include "business_trips/odcinek_delegacji.h"
#include "common/bledy.h"
#include "common/liczby_wpisane.h"
#include "common/miesiac_okna.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/licznik_delegacji.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The trip number a list row or the number field holds.
long NumerZTekstu(const std::string& tekst) {
  return platform::CLng(platform::Val(platform::Trim(tekst)));
}

// The steps of a save, shown with its failure.
constexpr int kKrokFormularza = 1;
constexpr int kKrokNumeru = 2;
constexpr int kKrokZapisu = 3;
constexpr int kKrokWczytania = 4;
constexpr int kKrokUsuniecia = 4;

}  // namespace

// A failure leaves no trip file written (a previous one stays) and the form
// and edit mode as they were; a number already taken stays a gap.
void FrmDelegacje::cmdZapiszDelegacje_Click() {
  if (!PlatnikOknaWybrany(miesiac_, Caption()))
    return;
  LbOgolem.SetCaption("Do wypłaty");
  if (!DelegacjaGotowa())
    return;
  ZapiszDelegacjeZFormularza();
}

bool FrmDelegacje::DelegacjaGotowa() {
  if (!PrzyjmijOdcinekNieDodany())
    return false;
  if (MSFlexGrid3.Rows() <= 1) {
    platform::MsgBox("Zastanów się co robisz? ", mb::kOkOnly + mb::kCritical,
                     "Brak wpisanej jakiejkolwiek pozycji!");
    return false;
  }
  if (!DatyWpisanePoprawne({{Label5.Caption(), txtDataDel.Text()}}) || !KwotyDelegacjiPoprawne() ||
      !PrzyjmijPozycjeWEdycji())
    return false;
  PokazNaleznosc();
  return true;
}

// The number is read, not taken: the save takes it, and a trip printed and
// then saved carries one number.
bool FrmDelegacje::PokazNumerNowejDelegacji() {
  if (TrybEdycjiDelegacji == 1)
    return true;
  try {
    const std::optional<OkresDelegacji> okres = OkresZDaty(txtDataDel.Text());
    txtNrDel.SetText(std::to_string((okres ? OstatniNumerMiesiaca(*okres) : 0) + 1));
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), kKrokNumeru);
    return false;
  }
  return true;
}

bool FrmDelegacje::KwotyDelegacjiPoprawne() {
  return LiczbyWpisanePoprawne({PoleKwoty(Label23.Caption(), txtRyczalt.Text()),
                                PoleKwoty(Label24.Caption(), txtDiety.Text()),
                                PoleKwoty(Label25.Caption(), cmbNocleg.Text()),
                                PoleKwoty(Label26.Caption(), txtInneW.Text()),
                                PoleKwoty(Label27.Caption(), txtZaliczka.Text())});
}

void FrmDelegacje::ZapiszDelegacjeZFormularza() {
  int krok = kKrokFormularza;
  try {
    Delegacja d = DelegacjaZFormularza();
    krok = kKrokNumeru;
    const bool edycja = TrybEdycjiDelegacji == 1;
    const std::optional<OkresDelegacji> okres =
        edycja ? okresEdycji_ : OkresZDaty(txtDataDel.Text());
    if (!okres)
      throw platform::RuntimeError(platform::err::kBadFileName,
                                   "no trip month in the date " + txtDataDel.Text());
    long numer = 0;
    if (edycja) {
      numer = NumerZTekstu(txtNrDel.Text());
      d.naglowek.NumerDelegacji = static_cast<double>(numer);
    } else {
      ZalozLicznikDelegacji(*okres);
      numer = WezNumerDelegacji(*okres);
      d.naglowek.NumerDelegacji = std::to_string(numer);
    }
    krok = kKrokZapisu;
    ZapiszDelegacje(SciezkaDelegacji(numer, *okres), d);
    if (!edycja && okres == okresListy_)
      OstatniNumerDelegacji = numer;
    PokazZapisanaWLiscie(numer, *okres, d);
    // The form emptied for the next trip is no typing.
    const Wczytanie wczytanie(*this);
    txtNrDel.SetText(std::to_string(numer + 1));
    LbNazwisko.SetCaption("");
    lbImie.SetCaption("");
    lbPesel.SetCaption("");
    WyczyscPozycje();
    lbStawka.SetCaption("0,OO");
    lbKurs.SetCaption("0,0000");
    lbWartoscPLN.SetCaption("0,00");
    TrybEdycjiDelegacji = 0;
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), krok);
  }
}

void FrmDelegacje::ZapiszZmianyOkna() {
  cmdZapiszDelegacje_Click();
}

Delegacja FrmDelegacje::DelegacjaZFormularza() {
  Delegacja d;
  NaglowekDelegacji& n = d.naglowek;
  n.Nazwisko = LbNazwisko.Caption();
  n.Imie = lbImie.Caption();
  n.Pesel = lbPesel.Caption();
  KwotyZFormularza(n);
  n.SrodekTransportu = cmbSrodekTransportu.Text();
  for (int wiersz = 1; wiersz < MSFlexGrid3.Rows(); ++wiersz)
    d.pozycje.push_back(PozycjaZKomorek(KomorkiSiatki(wiersz), wiersz));
  return d;
}

void FrmDelegacje::KwotyZFormularza(NaglowekDelegacji& n) {
  KwotaRyczaltu = KwotaWpisana(txtRyczalt.Text());
  KwotaDiet = KwotaWpisana(txtDiety.Text());
  KwotaNoclegow = KwotaWpisana(cmbNocleg.Text());
  KwotaInnychWydatkow = KwotaWpisana(txtInneW.Text());
  n.Ryczalt = KwotaRyczaltu;
  n.Diety = KwotaDiet;
  n.Noclegi = KwotaNoclegow;
  n.InneWydatki = KwotaInnychWydatkow;
  n.Zaliczka = KwotaWpisana(txtZaliczka.Text());
  n.DoWyplaty = ZaokraglijDoGroszy(BezResztyBinarnej(n.Kwota()) - n.Zaliczka);
}

// The saved trip's row shows its last leg and amount when the list shows its
// month: an edited trip's own row changes, a new trip's row is appended.
void FrmDelegacje::PokazZapisanaWLiscie(long numer, const OkresDelegacji& okres,
                                        const Delegacja& d) {
  if (okres != okresListy_)
    return;
  const PozycjaDelegacji& ostatnia = d.pozycje.back();
  if (TrybEdycjiDelegacji == 1) {
    if (!WierszDanychListy(WierszDelegacji) ||
        NumerZTekstu(MSFlexGrid2.TextMatrix(WierszDelegacji, 0)) != numer)
      return;
    MSFlexGrid2.SetTextMatrix(WierszDelegacji, 2, ostatnia.DataWyjazdu);
    MSFlexGrid2.SetTextMatrix(WierszDelegacji, 3, ostatnia.MiejscowoscPrzyjazdu);
    MSFlexGrid2.SetTextMatrix(WierszDelegacji, 4, platform::CStr(d.naglowek.Kwota()));
    kwotyListy_[WierszDelegacji - 1] = d.naglowek.Kwota();
  } else {
    DopiszWierszDelegacji(std::to_string(numer), d.naglowek.Nazwisko, &ostatnia,
                          d.naglowek.Kwota());
  }
  PokazRazemMiesieczne();
}

void FrmDelegacje::PrzygotujNowaDelegacje() {
  TrybEdycjiDelegacji = 0;
  WyczyscPozycje();
}

// An emptied grid has no leg left to edit: the leg entry starts afresh.
void FrmDelegacje::WyczyscPozycje() {
  for (platform::TextBox* pole : {&txtRyczalt, &txtInneW, &txtZaliczka, &txtDoWyplaty})
    pole->SetText("0,00");
  cmbNocleg.SetText("0,00");
  for (platform::Label* etykieta : {&lbWartoscWaluty, &lbRazemGodzin, &lbRazemNaleznosc})
    etykieta->SetCaption("0");
  txtWskaznikDiety.SetText("0");
  txtDiety.SetText("0");
  for (platform::TextBox* pole :
       {&txtMiejscowoscW, &txtDataW, &txtGodzinaW, &txtMiejscowoscP, &txtDataP, &txtGodzinaP})
    pole->SetText("");
  NowyWpisOdcinka();
  MSFlexGrid3.SetRows(1);
  MSFlexGrid3.SetCols(kKolumnyPozycji);
  ZakonczEdycjePozycji();
}

// Only a row of the list names a trip; the trip is read from the month the
// list shows, and a later save writes it back there. A leg of the trip shown
// before is no longer edited: its row number would name a leg of this trip.
// A trip typed in the form is saved or dropped first.
void FrmDelegacje::CmdEdytujDelegacje_Click() {
  if (!WierszDanychListy(WierszDelegacji) || !okresListy_ || !ZapytajOZmiany())
    return;
  const Wczytanie wczytanie(*this);
  TrybEdycjiDelegacji = 1;
  okresEdycji_ = okresListy_;
  MSFlexGrid3.SetRows(1);
  MSFlexGrid3.SetCols(kKolumnyPozycji);
  ZakonczEdycjePozycji();
  txtNrDel.SetText(platform::Trim(MSFlexGrid2.TextMatrix(WierszDelegacji, 0)));
  for (platform::Label* etykieta : {&LbNazwisko, &lbImie, &lbPesel})
    etykieta->SetCaption("");
  for (platform::ComboBox* pole : {&cmbKraj, &cmbWaluta, &cmbStawka, &cmbSrodekTransportu})
    pole->SetText("");
  txtKursWaluty.SetText("");
  for (platform::TextBox* pole : {&txtRyczalt, &txtDiety, &txtInneW, &txtZaliczka, &txtDoWyplaty})
    pole->SetText("0,00");
  cmbNocleg.SetText("0,00");
  lbStawka.SetCaption("0,00");
  lbWartoscPLN.SetCaption("0,00");
  lbKurs.SetCaption("0,0000");
  for (platform::TextBox* pole :
       {&txtMiejscowoscW, &txtDataW, &txtGodzinaW, &txtMiejscowoscP, &txtDataP, &txtGodzinaP})
    pole->SetText("");
  numerEdycji_ = NumerZTekstu(txtNrDel.Text());
  WczytajDoEdycji(*okresEdycji_, numerEdycji_);
  NowyWpisOdcinka();
}

// A trip file that is gone leaves the cleared form silently; a damaged one is
// reported, so that its save is the user's informed choice. The allowances
// total shown is the saved one, typed over the legs' sum or not, so that the
// trip shows and prints what its list row and the month's total count.
void FrmDelegacje::WczytajDoEdycji(const OkresDelegacji& okres, long numer) {
  Delegacja d;
  try {
    d = CzytajDelegacje(SciezkaDelegacji(numer, okres));
  } catch (const platform::RuntimeError& e) {
    if (!BrakPliku(e.Number()))
      PokazBladWLinii(e.Number(), kKrokWczytania);
    return;
  }
  const NaglowekDelegacji& n = d.naglowek;
  LbNazwisko.SetCaption(n.Nazwisko);
  lbImie.SetCaption(n.Imie);
  lbPesel.SetCaption(n.Pesel);
  KwotaRyczaltu = n.Ryczalt;
  KwotaDiet = n.Diety;
  KwotaNoclegow = n.Noclegi;
  KwotaInnychWydatkow = n.InneWydatki;
  for (const PozycjaDelegacji& p : d.pozycje) {
    const KomorkiPozycji komorki = KomorkiZPozycji(p);
    std::string wiersz = komorki[0];
    for (int kolumna = 1; kolumna < kKolumnyPozycji; ++kolumna)
      wiersz += "\t" + komorki[kolumna];
    MSFlexGrid3.AddItem(wiersz);
  }
  if (!d.pozycje.empty()) {
    const KomorkiPozycji ostatnia = KomorkiZPozycji(d.pozycje.back());
    cmbKraj.SetText(ostatnia[8]);
    cmbWaluta.SetText(ostatnia[9]);
    cmbStawka.SetText(ostatnia[10]);
    txtKursWaluty.SetText(ostatnia[12]);
  }
  txtRyczalt.SetText(platform::CStr(n.Ryczalt));
  cmbNocleg.SetText(platform::CStr(n.Noclegi));
  txtInneW.SetText(platform::CStr(n.InneWydatki));
  txtZaliczka.SetText(platform::CStr(n.Zaliczka));
  cmbSrodekTransportu.SetText(n.SrodekTransportu);
  txtDiety.SetText(platform::CStr(n.Diety));
  PokazNaleznosc();
}

// A deleted trip's row leaves the list and the total; the numbering file keeps
// its numbers, so the gap stays. The trip loaded for editing, when it is the one
// deleted, leaves the form too, so that no later save writes it back.
void FrmDelegacje::CmdUsuNDelegacje_Click() {
  if (!WierszDanychListy(WierszDelegacji) || !okresListy_ ||
      !PlatnikOknaWybrany(miesiac_, Caption()))
    return;
  const long numer = NumerZTekstu(MSFlexGrid2.TextMatrix(WierszDelegacji, 0));
  const std::string nazwa = NazwaDelegacji(numer, *okresListy_);
  if (platform::MsgBox("Czy chcesz usunąć delegacje nr. " + nazwa, mb::kYesNo + mb::kInformation,
                       "Usuwanie delegacji ! " + nazwa) != platform::answer::kYes)
    return;
  try {
    platform::Kill(SciezkaDelegacji(numer, *okresListy_));
  } catch (const platform::RuntimeError& e) {
    if (e.Number() == platform::err::kFileNotFound)
      ObsluzBlad(e.Number());
    else
      PokazBladWLinii(e.Number(), kKrokUsuniecia);
    return;
  }
  platform::MsgBox("Usunieto delegacje nr" + nazwa, mb::kOkOnly + mb::kInformation, "Usunieto");
  if (TrybEdycjiDelegacji == 1 && numerEdycji_ == numer && okresEdycji_ == okresListy_) {
    const Wczytanie wczytanie(*this);
    PrzygotujNowaDelegacje();
  }
  UsunWierszSiatki(MSFlexGrid2, WierszDelegacji);
  kwotyListy_.erase(kwotyListy_.begin() + (WierszDelegacji - 1));
  WierszDelegacji = 0;
  PokazRazemMiesieczne();
}

}  // namespace trelvin
