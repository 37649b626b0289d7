// The employee card: its boxes in rows under their headings, the menu, and the
// loading that sets the card up for a new employee or shows the chosen one,
// offering to make the person file when the list has none.
#include "employees/frm_osoba1.h"

#include "employees/frm_kadry_ii.h"
#include "employees/frm_kadry_iii.h"
#include "employees/frm_kadry_iv.h"
#include "pay_settings/frm_placa.h"
#include "pay_settings/frm_potracenia.h"
#include "pay_settings/frm_zasilki.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_p.h"

#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/okna.h"
#include "common/sciezki.h"
#include "common/wybrana_osoba.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "records/rekord_osoby.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

const char kPodpowiedzAutomat[] =
    "Automat oznacza wyłaczenie FP przy Podstawie mniejszej jak Najniższe wynagrodzenie";

struct Naglowek {
  const char* tekst;
  const char* podpowiedz;
};

// The headings of the rows, in the order of lbOpis.
const Naglowek kNaglowki[] = {
    {"Nr Id", "Zaleca sie Nie zmieniać "},
    {"DataZatrudnienia", ""},
    {"Obywat", ""},
    {"Nazwisko", ""},
    {"Imie", ""},
    {"Drugie Imie", ""},
    {"Pesel", ""},
    {"NIP", ""},
    {"Dowód osobisty", ""},
    {"Kod Ubezp.", ""},
    {"Kod wykształ", ""},
    {"Data Urodzenia dd-mm-rrrr", ""},
    {"Miejsce Urodzenia", ""},
    {"Imie Ojca", ""},
    {"Imie Matki", ""},
    {"Kod", ""},
    {"Poczta zameldowania", ""},
    {"Miejscowość", ""},
    {"Ulica", ""},
    {"NrDomu", ""},
    {"Lokal", ""},
    {"Paszport", ""},
    {"Gmina", ""},
    {"Powiat", ""},
    {"Województwo", ""},
    {"Etat", "Poniżej 1 /4 etatu nie nalicza Funduszu Pracy"},
    {"/", ""},
    {"Grupa", "Nauczyciele =n , administracja =a , produkcja =p , umowy =u"},
    {"Tel.stacjon", ""},
    {"Komórka", ""},
    {"Skrytka pocztowa", ""},
    {"Adres mail", ""},
    {"Urzad skarbowy", ""},
    {"Oddział  ZUS", ""},
    {"Nr.Ubezpieczenia", ""},
    {"Wyłączenie składki na  Fundusz Płacy ( Puste =Automat ,1= Wyłączone , 2= Włączone]", ""},
    {"Wyłączenie składki na  FGŚP( Puste =Automat ,1= Wyłączone , 2= Włączone]", ""},
    {"Kobiety > 55 i męższczyźni > 60 FP i FGŚP = 0", ""},
};

// The number of the list's last employee in the person file `sciezka`; 0 when
// the file holds none or cannot be read, so that the first employee gets 1.
int NumerOstatniejOsoby(const std::string& sciezka) {
  const std::optional<RekordOsoby> ostatnia = OstatniaOsoba(sciezka);
  return ostatnia ? ostatnia->NumerOsoby : 0;
}

}  // namespace

FrmOsoba1::FrmOsoba1() : OknoPracownika("frmOsoba1") {
  UstawKontrolki();
  UlozOkno();
  PolaczZdarzenia();
  SledzZmiany();
}

void FrmOsoba1::UstawKontrolki() {
  SetCaption("Pracownik");
  Placa.SetCaption("&Płaca");
  potr.SetCaption("Po&Trącenia");
  Zasilki.SetCaption("&Renty i Zasiłki");
  chorobowe.SetCaption("&Chorobowe");
  urlopy.SetCaption("&Urlopy");
  lista.SetCaption("&Lista płac");
  Roczna.SetCaption("&Kartoteka ");
  CzasPracy.SetCaption("&CzasPracy");
  mnuMiesieczne.SetCaption("&Miesięczne zestawienie ");
  mnuRoczne.SetCaption("&Roczne zestawienie");

  int i = 0;
  for (const Naglowek& naglowek : kNaglowki) {
    lbOpis(i).SetCaption(naglowek.tekst);
    lbOpis(i).SetToolTipText(naglowek.podpowiedz);
    ++i;
  }
  lbUwaga.SetCaption(
      "Uwaga ! zmiana  PESEL spowoduje założenie nowej kartoteki płac !! Do wpisania lub zmiany "
      "danych niezbedne sa: Nazwisko ,Imie Pesel i KOD Ubezp.");
  txtObywatelstwo.SetText("POLSKIE");
  txtPesel.SetToolTipText("Zmiana PESEL spowoduje założenie nowej  kartoteki płacowej");
  txtGrupa.SetToolTipText("Nauczyciele =n , administracja =a , produkcja =p , umowy zlecenia =u");
  txtWskaznikFP.SetToolTipText(kPodpowiedzAutomat);
  txtFGSP.SetToolTipText(kPodpowiedzAutomat);
  frmStatus.SetCaption("Status Aktywności");
  Option1.SetCaption("Tak");
  Option2.SetCaption("Nie");
  CmdKadry.SetCaption("&Dane kadrowe  -> 2");
  cmdZapiszNowaOsobe.SetCaption("&Wpisz dane nowej osoby");
  cmdZapiszNowaOsobe.SetEnabled(false);
  cmdZapiszZmiany.SetCaption("Zapisz zmiany");
  cmdKoniecP.SetCaption("Koniec");
}

// Rows of headings, each above its row of boxes.
void FrmOsoba1::UlozOkno() {
  using platform::Labelled;
  auto& l = lbOpis;
  frmStatus.AddRow({&Option1, &Option2});
  AddRow({Labelled(l(0), txtNumerIP), Labelled(l(1), txtDataZatrudnienia),
          Labelled(l(2), txtObywatelstwo)});
  AddRow({Labelled(l(3), txtNazwisko), Labelled(l(4), txtImie), Labelled(l(5), txtDrugieImie)});
  AddRow({Labelled(l(6), txtPesel), Labelled(l(7), txtNip), Labelled(l(8), txtDowodOsobisty),
          Labelled(l(9), txtKodUbezpieczenia), Labelled(l(10), txtKodWyksztalcenia)});
  AddRow({Labelled(l(11), txtDataUrodzenia), Labelled(l(12), txtMiejsceUrodzenia),
          Labelled(l(13), txtImieOjca), Labelled(l(14), txtImieMatki)});
  AddRow({Labelled(l(15), txtKod), Labelled(l(16), txtPoczta), Labelled(l(17), txtMiejscowosc)});
  AddRow({Labelled(l(18), TxtUlica), Labelled(l(19), txtNrDomu), Labelled(l(20), txtLokal),
          Labelled(l(21), txtPaszport)});
  AddRow({Labelled(l(22), txtGmina), Labelled(l(23), txtPowiat), Labelled(l(24), txtWojewodztwo)});
  AddRow({Labelled(l(25), txtEtat), &l(26), &txtEtat2, Labelled(l(27), txtGrupa),
          Labelled(l(28), txtTelefon), Labelled(l(29), txtKomorka), &frmStatus});
  AddRow({Labelled(l(30), txtSkrPocztowa), Labelled(l(31), Txtmail)});
  AddRow({Labelled(l(32), txtUrzadSkarbowy), Labelled(l(33), txtOddzialZUS),
          Labelled(l(34), txtNrUbezpieczenia)});
  AddRow({Labelled(l(35), txtWskaznikFP), Labelled(l(36), txtFGSP)});
  AddRow({&l(37), &CmdKadry});
  AddRow({&lbUwaga});
  AddRow({&cmdZapiszNowaOsobe, &cmdZapiszZmiany, &cmdKoniecP});
}

void FrmOsoba1::PolaczZdarzenia() {
  txtNazwisko.KeyPress.Connect([this](int& k) { txtNazwisko_KeyPress(k); });
  txtImie.KeyPress.Connect([this](int& k) { txtImie_KeyPress(k); });
  txtEtat.KeyPress.Connect([this](int& k) { txtEtat_KeyPress(k); });
  txtDataUrodzenia.MouseDown.Connect(
      [this](int, int, double, double) { txtDataUrodzenia_MouseDown(); });
  txtKod.Change.Connect([this] { txtKod_Change(); });
  cmdZapiszNowaOsobe.Click.Connect([this] { cmdZapiszNowaOsobe_Click(); });
  cmdZapiszZmiany.Click.Connect([this] { cmdZapiszZmiany_Click(); });
  cmdKoniecP.Click.Connect([this] { cmdKoniecP_Click(); });
  Placa.Click.Connect([this] { Placa_Click(); });
  potr.Click.Connect([this] { potr_Click(); });
  Roczna.Click.Connect([this] { Roczna_Click(); });
  mnuMiesieczne.Click.Connect([this] { mnuMiesieczne_Click(); });
  mnuRoczne.Click.Connect([this] { mnuRoczne_Click(); });
  Zasilki.Click.Connect([this] { Zasilki_Click(); });
  chorobowe.Click.Connect([this] { Okna().PokazChorobowe(Pracownik()); });
  urlopy.Click.Connect([this] { Okna().PokazUrlopy(Pracownik()); });
  lista.Click.Connect([this] { lista_Click(); });
  CmdKadry.Click.Connect([this] { CmdKadry_Click(); });
}

// Every window of the card's menu opens for the card's own employee on the
// card's list at its list date, whoever and whatever list has been chosen
// since; one still open for another employee or list is closed first. The
// pay, deductions and benefits windows open beside it, not modal.
void FrmOsoba1::Placa_Click() {
  PokazOknoPracownika(frmPlaca, Pracownik());
}

void FrmOsoba1::potr_Click() {
  PokazOknoPracownika(frmPotracenia, Pracownik());
}

void FrmOsoba1::Roczna_Click() {
  Okna().PokazKartotekeRoczna(Pracownik());
}

void FrmOsoba1::mnuMiesieczne_Click() {
  Okna().PokazCzasPracy(Pracownik());
}

void FrmOsoba1::mnuRoczne_Click() {
  Okna().PokazRocznyCzasPracy(Pracownik());
}

void FrmOsoba1::Zasilki_Click() {
  PokazOknoPracownika(frmZasilki, Pracownik());
}

// The pay view computes the employee on the card, on the card's list at its
// list date: his key, and the names as the boxes show them, as a save takes
// them. A view still open for an earlier employee is loaded anew.
void FrmOsoba1::lista_Click() {
  const PracownikOkna osoba = OsobaZPol(Pracownik().klucz);
  UstawWybranaOsobe(osoba);
  frmListaP.Unload();
  OtworzDlaPracownika(osoba, [] { frmListaP.Show(); });
}

// Pages still open for another employee are closed, so that no page shows one
// employee and saves into another's record.
void FrmOsoba1::CmdKadry_Click() {
  ZamknijOknaInnegoPracownika({&frmKadryIV, &frmKadryIII}, Pracownik());
  PokazOknoPracownika(frmKadryII, Pracownik());
}

// The card works from now on for the chosen employee. The payroll list window,
// which opened the card, is closed while the card is open; the card recognises
// a new employee by the surname "Nowe" alone.
void FrmOsoba1::Form_Load() {
  const Wczytanie wczytanie(*this);
  frmlista.Unload();
  ZamknijOknaPoprzedniejOsoby();
  plikZalozony_ = false;
  UstawTytul();
  if (Pracownik().nazwisko == "Nowe")
    UstawNowaOsobe();
  else
    PokazWybranaOsobe();
  wczytanaDataZatrudnienia_ = txtDataZatrudnienia.Text();
  wczytanaDataUrodzenia_ = txtDataUrodzenia.Text();
}

void FrmOsoba1::UstawTytul() {
  SetCaption(Pracownik().nazwisko + " " + Pracownik().imie + " -" + Pracownik().opisListy);
}

// The pay, deductions and benefits windows, the personnel pages and the annual
// card with its month editor work for the employee whose card opened them:
// those a closed card left open for another employee are closed (the typed
// changes of the first ones offered for saving), so that none shows one
// employee and saves into another's records. Those of the card's own employee
// stay as they are.
void FrmOsoba1::ZamknijOknaPoprzedniejOsoby() {
  ZamknijOknaInnegoPracownika(
      {&frmPlaca, &frmPotracenia, &frmZasilki, &frmKadryIV, &frmKadryIII, &frmKadryII},
      Pracownik());
  Okna().ZamknijKartotekeInnejOsoby(Pracownik());
}

// A new employee's card saves by its "Wpisz dane nowej osoby", a shown one's by
// "Zapisz zmiany".
void FrmOsoba1::ZapiszZmianyOkna() {
  if (cmdZapiszZmiany.Enabled())
    cmdZapiszZmiany_Click();
  else
    cmdZapiszNowaOsobe_Click();
}

// The boxes start from their design state; the new employee's number follows
// the number of the list's last employee in the person file. The card stays on
// the list and list date it was opened for.
void FrmOsoba1::UstawNowaOsobe() {
  NazwiskoWybranejOsoby = "Nowe";
  ImieWybranejOsoby = "Nowe";
  IdWybranejOsoby = "00000000000";
  KodUbezpieczeniaWybranejOsoby = "011000";
  cmdZapiszZmiany.SetEnabled(false);
  cmdZapiszNowaOsobe.SetEnabled(true);
  TrybNowejOsoby = "";
  NumerWybranejOsoby = NumerOstatniejOsoby(Pracownik().sciezkaOsob) + 1;
  txtNumerIP.SetText(std::to_string(NumerWybranejOsoby));
  txtKodUbezpieczenia.SetText("011000");
  txtEtat.SetText("1");
  txtEtat2.SetText("1");
  txtGrupa.SetText("a");
  txtObywatelstwo.SetText("POLSKIE");
  UstawPracownika({WybranaOsobaZeStanu(), Pracownik()});
}

// Every record whose key is the card's employee's fills the boxes, so the last
// of them is shown. A file that cannot be read shows nothing: the list chooser
// takes over, as after refusing to make a missing file.
void FrmOsoba1::PokazWybranaOsobe() {
  if (!platform::FileExists(Pracownik().sciezkaOsob)) {
    ZalozPlikOsob();
    return;
  }
  std::vector<RekordOsoby> rekordy;
  try {
    rekordy = CzytajOsoby(Pracownik().sciezkaOsob, RegulaKlucza::kZeroLubPuste);
  } catch (const platform::RuntimeError&) {
    Okna().PokazWyborListy();
    return;
  }
  for (RekordOsoby& rekord : rekordy) {
    if (KluczOsoby(rekord, RegulaKlucza::kZeroLubPuste) != Pracownik().klucz)
      continue;
    PokazRekord(rekord);
    if (rekord.Nazwisko.empty() && rekord.Pesel.empty()) {
      platform::MsgBox(
          " Błędy w bazie - przeprowadź Kalibrowanie Bazy i sortowanie pracownikow po kalibracji",
          mb::kCritical, "Błedy w Bazie");
      return;
    }
    (rekord.StatusAktywnosci == 1 ? Option1 : Option2).SetValue(true);
  }
}

// The placeholder record holds nothing of any other employee, and becomes the
// chosen employee on the card's list, so that the first save replaces it. It
// bears no name until that save names him: the card's caption and the windows
// opened from it do not name the employee chosen before. Refusing it opens the
// list chooser, so that another list can be chosen.
void FrmOsoba1::ZalozPlikOsob() {
  const int odpowiedz = platform::MsgBox(
      "Brak pliku Płacowo-Kadrowego w wybranym katalogu -> założenie zbioru od nowa Tak ?",
      mb::kYesNo | mb::kInformation, "Brak zbioru Kadry !");
  if (odpowiedz != platform::answer::kYes) {
    Okna().PokazWyborListy();
    return;
  }
  ZapiszPlikOsob(Pracownik().sciezkaOsob, kTymczasowyOsob, {RekordZastepczyOsoby()});
  NumerWybranejOsoby = 1;
  IdWybranejOsoby = "00000000000";
  NazwiskoWybranejOsoby = "";
  ImieWybranejOsoby = "";
  UstawPracownika({WybranaOsobaZeStanu(), Pracownik()});
  UstawTytul();
  plikZalozony_ = true;
  platform::MsgBox("Uzupełnij dane i Zapisz zmiany!", mb::kCritical, "Wpis pierwszy !");
}

// The postal code goes in before the address, so the stored address replaces
// what the lookup of the code put in the boxes. A hire date of any length but
// the stored 21 characters is not shown: the box keeps what it showed. "Nr Id"
// shows the number the card saves, field NumerIP; a record saved without one
// shows its number on the list, which the next save stores there.
void FrmOsoba1::PokazRekord(const RekordOsoby& r) {
  txtNumerIP.SetText(r.NumerIP.empty() ? std::to_string(r.NumerOsoby) : r.NumerIP);
  if (platform::Len(r.DataZatrudnienia) == 21)
    txtDataZatrudnienia.SetText(platform::Left(r.DataZatrudnienia, 10));
  txtObywatelstwo.SetText(r.Obywatelstwo);
  txtNazwisko.SetText(platform::UCase(r.Nazwisko));
  txtImie.SetText(platform::UCase(r.Imie));
  txtDrugieImie.SetText(r.DrugieImie);
  txtPesel.SetText(r.Pesel);
  txtNip.SetText(r.Nip);
  txtDowodOsobisty.SetText(r.DowodOsobisty);
  txtKodUbezpieczenia.SetText(r.KodUbezpieczenia);
  txtKodWyksztalcenia.SetText(r.KodWyksztalcenia);
  txtDataUrodzenia.SetText(r.DataUrodzenia);
  txtMiejsceUrodzenia.SetText(r.MiejsceUrodzenia);
  txtImieOjca.SetText(r.ImieOjca);
  txtImieMatki.SetText(r.ImieMatki);
  txtKod.SetText(r.Kod);
  txtPoczta.SetText(r.Poczta);
  txtMiejscowosc.SetText(r.Miejscowosc);
  TxtUlica.SetText(r.Ulica);
  txtNrDomu.SetText(r.NrDomu);
  txtLokal.SetText(r.Lokal);
  txtPaszport.SetText(platform::UCase(r.Paszport));
  txtGmina.SetText(r.Gmina);
  txtPowiat.SetText(r.Powiat);
  txtWojewodztwo.SetText(r.Wojewodztwo);
  txtEtat.SetText(platform::Left(r.Etat, 3));
  txtEtat2.SetText(platform::Right(r.Etat, 3));
  txtGrupa.SetText(r.Grupa);
  txtTelefon.SetText(r.Telefon);
  txtKomorka.SetText(r.Komorka);
  txtSkrPocztowa.SetText(r.SkrPocztowa);
  Txtmail.SetText(r.Mail);
  txtUrzadSkarbowy.SetText(r.UrzadSkarbowy);
  txtOddzialZUS.SetText(r.OddzialZUS);
  txtNrUbezpieczenia.SetText(r.NrUbezpieczenia);
  txtWskaznikFP.SetText(r.WskaznikFP);
  txtFGSP.SetText(r.FGSP);
}

void PokazKarteOsoby(const PracownikOkna& dla) {
  PokazOknoPracownika(frmOsoba1, dla);
}

PolaKartyOsoby CzytajPolaKartyOsoby() {
  return {frmOsoba1->txtPesel.Text(),    frmOsoba1->txtObywatelstwo.Text(),
          frmOsoba1->txtPaszport.Text(), frmOsoba1->txtEtat.Text(),
          frmOsoba1->txtEtat2.Text(),    frmOsoba1->txtDataZatrudnienia.Text(),
          frmOsoba1->txtGrupa.Text()};
}

}  // namespace trelvin
