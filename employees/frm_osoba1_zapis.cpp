// The employee card's two writes of the person file: adding the new employee
// typed into the card at the end of the list, and saving the shown employee's
// changes into every record of his key. After either the card is the saved
// employee's, its caption naming him.
#include <string>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/ulamek_etatu.h"
#include "common/wybrana_osoba.h"
#include "employees/frm_osoba1.h"
#include "employees/klucze_platnika.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/rekord_osoby.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

const char kKomunikatIdentyfikatora[] =
    "Błąd - musi być wpisany prawidłowy Identyfikator Pesel dla Polaka Paszport dla "
    "cudzoziemca(Obywatelstwo)";
// Every hire date is stored as the date, an "X" and 10 spaces.
const char kKoniecDatyZatrudnienia[] = "X          ";

// Shows the message of a failing check with the critical icon and says it failed.
bool Odmowa(const char* komunikat, const char* tytul) {
  platform::MsgBox(komunikat, mb::kCritical, tytul);
  return false;
}

}  // namespace

// No search is made for an employee of the same key: a second record is added.
// A working time that is no fraction or a hire date that is no day is named and
// nothing is added.
void FrmOsoba1::cmdZapiszNowaOsobe_Click() {
  if (platform::MsgBox("Uzupełnij niezbedne dane i Zapisz Zmiany", mb::kOkCancel, "Dodaj rekord") ==
      platform::answer::kCancel)
    return;
  if (txtPesel.Text().empty() && txtPaszport.Text().empty()) {
    Odmowa("Blad zapisu Wpisz PESEL dla krajowca lub Paszport i Obywatelstwo dla obckrajowca",
           "Błędne dane !");
    return;
  }
  if (!EtatIDataPoprawne())
    return;
  int krok = 3;
  try {
    const std::string sciezkaOsob = Pracownik().sciezkaOsob;
    platform::RecordWriter(sciezkaOsob, platform::WriteMode::kAppend).Close();
    std::string obywatelstwo = txtObywatelstwo.Text();
    if (obywatelstwo.empty() || obywatelstwo == "0") {
      obywatelstwo = "POLSKIE";
      platform::MsgBox("Ustal Obywatelstwo", mb::kCritical, "Błąd");
    }
    const std::string klucz = KluczOsoby(obywatelstwo, txtPesel.Text(), txtPaszport.Text());
    if (klucz.empty() || txtObywatelstwo.Text().empty()) {
      platform::MsgBox(kKomunikatIdentyfikatora, mb::kCritical);
      return;
    }
    if (!KluczRozroznialny(klucz, ""))
      return;
    krok = 10;
    const RekordOsoby rekord = NowyRekord(obywatelstwo);
    DopiszOsobe(sciezkaOsob, rekord);
    LiczbaOsob = rekord.NumerOsoby;
    PrzyjmijZapisanaOsobe(klucz);
  } catch (const platform::RuntimeError& blad) {
    PokazBladKroku(blad.Number(), krok);
    return;
  }
  ZmianyZapisane();
  cmdZapiszZmiany.SetEnabled(true);
  cmdZapiszNowaOsobe.SetEnabled(false);
  platform::MsgBox("Rekord zostal dopisany ", mb::kExclamation, "Dopisany");
}

// The fields both savings take from their boxes as typed.
void FrmOsoba1::WpiszPolaJakWpisane(RekordOsoby& r) const {
  r.DrugieImie = txtDrugieImie.Text();
  r.Nip = txtNip.Text();
  r.DowodOsobisty = txtDowodOsobisty.Text();
  r.KodWyksztalcenia = txtKodWyksztalcenia.Text();
  r.DataUrodzenia = txtDataUrodzenia.Text();
  r.MiejsceUrodzenia = txtMiejsceUrodzenia.Text();
  r.ImieOjca = txtImieOjca.Text();
  r.ImieMatki = txtImieMatki.Text();
  r.Miejscowosc = txtMiejscowosc.Text();
  r.Ulica = TxtUlica.Text();
  r.NrDomu = txtNrDomu.Text();
  r.Lokal = txtLokal.Text();
  r.Gmina = txtGmina.Text();
  r.Powiat = txtPowiat.Text();
  r.Wojewodztwo = txtWojewodztwo.Text();
  r.Etat = EtatZOkna();
  r.Grupa = txtGrupa.Text();
  r.Telefon = txtTelefon.Text();
  r.UrzadSkarbowy = txtUrzadSkarbowy.Text();
  r.OddzialZUS = txtOddzialZUS.Text();
  r.Poczta = txtPoczta.Text();
  r.Paszport = txtPaszport.Text();
  r.Mail = Txtmail.Text();
  r.Komorka = txtKomorka.Text();
  r.SkrPocztowa = txtSkrPocztowa.Text();
  r.NrUbezpieczenia = txtNrUbezpieczenia.Text();
  r.WskaznikFP = txtWskaznikFP.Text();
  r.NumerIP = txtNumerIP.Text();
  r.FGSP = txtFGSP.Text();
}

// A foreign employee's citizenship is the box's text: "0" alone is counted.
// The hire date is the one typed; the list date stands in for an empty box.
RekordOsoby FrmOsoba1::NowyRekord(const std::string& obywatelstwo) const {
  RekordOsoby r;
  r.Poczatek = "<Poczatek>";
  WpiszPolaJakWpisane(r);
  r.Nazwisko = platform::UCase(txtNazwisko.Text());
  r.Imie = platform::UCase(txtImie.Text());
  r.Pesel = txtPesel.Text();
  r.KodUbezpieczenia = txtKodUbezpieczenia.Text();
  r.Kod = txtKod.Text();
  r.Obywatelstwo = obywatelstwo;
  const std::string wpisanaData = platform::Trim(txtDataZatrudnienia.Text());
  r.DataZatrudnienia =
      (wpisanaData.empty() ? Pracownik().dataListy : wpisanaData) + kKoniecDatyZatrudnienia;
  r.StatusAktywnosci = 1;
  r.NumerOsoby = LiczbaOsob + 1;
  r.Koniec = "<koniec>";
  return r;
}

// Numerator and denominator, each right-aligned in 3 characters; saved only
// after EtatIDataPoprawne has taken them.
std::string FrmOsoba1::EtatZOkna() const {
  return TekstEtatu(EtatWpisany(txtEtat.Text(), txtEtat2.Text()).value());
}

// The working time's numerator and denominator, the card's number boxes, make
// a working-time fraction; both stand under the heading "Etat", which the
// message names. A hire date typed in this window is a day of the calendar
// or empty, so that the stored date is shown again when the card reads it back;
// a date the card loaded is saved as it was.
bool FrmOsoba1::EtatIDataPoprawne() const {
  const std::string& data = txtDataZatrudnienia.Text();
  return EtatWpisanyPoprawny(lbOpis(25).Caption(), txtEtat.Text(), txtEtat2.Text()) &&
         (data == wczytanaDataZatrudnienia_ ||
          DatyWpisanePoprawne({{lbOpis(1).Caption(), data}}, UkladDaty::kZDowolnymRozdzielnikiem));
}

// The card's employee of the key `klucz` with the names and insurance code as
// the boxes show them, as a save takes them.
PracownikOkna FrmOsoba1::OsobaZPol(const std::string& klucz) const {
  PracownikOkna osoba = Pracownik();
  osoba.klucz = klucz;
  osoba.nazwisko = platform::UCase(txtNazwisko.Text());
  osoba.imie = platform::UCase(txtImie.Text());
  osoba.kodUbezpieczenia = txtKodUbezpieczenia.Text();
  return osoba;
}

// After adding, or after the first save into a new file's placeholder, the
// saved employee of the key `klucz` is the card's own and the chosen one: the
// card's next save, the menu's windows and the pages work on him.
void FrmOsoba1::PrzyjmijZapisanaOsobe(const std::string& klucz) {
  const PracownikOkna zapisany = OsobaZPol(klucz);
  UstawPracownika(zapisany);
  UstawWybranaOsobe(zapisany);
  UstawTytul();
}

void FrmOsoba1::cmdZapiszZmiany_Click() {
  if (DaneDoZapisuPoprawne())
    ZapiszZmianyWPliku();
}

// The checks in their order; the first that fails shows its message.
bool FrmOsoba1::DaneDoZapisuPoprawne() {
  const std::string& pesel = txtPesel.Text();
  if (txtNazwisko.Text().empty() || txtNazwisko.Text() == "Nowe")
    return Odmowa("Brak wpisu nazwiska", "Wpisz nazwisko !");
  if (txtImie.Text().empty() || txtImie.Text() == "Nowe")
    return Odmowa("Brak wpisu imienia", "Wpisz Imie !");
  const bool bezPeselu = pesel == "00000000000" || pesel == " " || pesel.empty();
  if (bezPeselu && platform::UCase(platform::Left(txtObywatelstwo.Text(), 3)) != "POL") {
    if (!CudzoziemiecBezPeselu())
      return false;
  } else {
    if (pesel == "00000000000" || pesel == "Nowe")
      return Odmowa("Brak wpisu nr Pesel", "Wpisz Pesel !");
    if (platform::Len(pesel) != 11)
      return Odmowa("Zły nr Pesel", "Wpisz poprawnie Pesel !");
  }
  if (txtKodUbezpieczenia.Text() == "000000" || txtKodUbezpieczenia.Text().empty())
    return Odmowa("Brak wpisu nr Kodu ubezpieczenia", "Wpisz Kod ubezpieczenia!");
  if (platform::Len(txtDataUrodzenia.Text()) != 10)
    return Odmowa("Brak daty urodzenia",
                  "Wpisz date w formacie dd-mm-RRRR lub kliknij w pole tekstowe !");
  if (txtDataUrodzenia.Text() != wczytanaDataUrodzenia_ &&
      !DatyWpisanePoprawne({{lbOpis(11).Caption(), txtDataUrodzenia.Text()}}))
    return false;
  return EtatIDataPoprawne();
}

// A foreign employee is saved without a PESEL, by his passport number.
bool FrmOsoba1::CudzoziemiecBezPeselu() {
  platform::MsgBox(" Jezeli jest to cudzoziemiec to wpisz Obywatelstwo i Nr Paszportu",
                   mb::kInformation);
  txtPesel.SetText("");
  if (txtPaszport.Text().empty())
    return Odmowa("Jeśli Obcokrajowiec - wpisz nr Paszportu ", "Wpisz !");
  if (txtObywatelstwo.Text().empty())
    return Odmowa("Jeśli Obcokrajowiec - wpisz Obywatelstwo ", "Wpisz Obywatelstwo!");
  return true;
}

// The records changed are those of the key the card loaded, whoever has been
// chosen since; a key typed into the PESEL or passport box is stored in them.
// An empty citizenship counts as Polish here too, so every employee the card
// shows can be saved. A save that matches no record leaves the file as it was
// and says so.
void FrmOsoba1::ZapiszZmianyWPliku() {
  constexpr int kKrokZapisu = 8;
  const std::string klucz =
      KluczOsoby(PoliczObywatelstwo(txtObywatelstwo.Text(), RegulaKlucza::kPelna), txtPesel.Text(),
                 txtPaszport.Text());
  if (!KluczRozroznialny(klucz, Pracownik().klucz))
    return;
  int zmienione = 0;
  try {
    zmienione = ZmienOsoby(Pracownik().sciezkaOsob, Pracownik().klucz, RegulaKlucza::kPelna,
                           [this](RekordOsoby& rekord) { ZmienRekord(rekord); });
  } catch (const platform::RuntimeError& blad) {
    PokazBladKroku(blad.Number(), kKrokZapisu);
    return;
  }
  if (zmienione == 0) {
    platform::MsgBox("Nie znaleziono pracownika w zbiorze - zmiany nie zostały zapisane",
                     mb::kCritical, "Błąd zapisu");
    return;
  }
  if (plikZalozony_) {
    PrzyjmijZapisanaOsobe(klucz);
    plikZalozony_ = false;
  } else {
    UstawPracownika(OsobaZPol(klucz));
    UstawTytul();
  }
  ZmianyZapisane();
  platform::MsgBox("Zmiany zostały wprowadzone", mb::kExclamation, "Potwierdzenie zapisu");
}

// The saving's forms of the fields; field 28 and the number stay as read.
void FrmOsoba1::ZmienRekord(RekordOsoby& r) const {
  r.Poczatek = "<Poczatek>";
  WpiszPolaJakWpisane(r);
  r.Nazwisko = platform::UCase(platform::Trim(txtNazwisko.Text()));
  r.Imie = platform::UCase(platform::Trim(txtImie.Text()));
  r.Pesel = platform::Trim(platform::Left(txtPesel.Text(), 11));
  r.KodUbezpieczenia =
      platform::Trim(platform::Left(platform::Trim(txtKodUbezpieczenia.Text()), 6));
  r.Kod = platform::PadRight(platform::Left(txtKod.Text(), 6), 6);
  r.Obywatelstwo = txtObywatelstwo.Text();
  r.DataZatrudnienia = txtDataZatrudnienia.Text() + kKoniecDatyZatrudnienia;
  r.StatusAktywnosci = Option1.Value() ? 1 : 2;
  r.Koniec = "<koniec>";
}

}  // namespace trelvin
