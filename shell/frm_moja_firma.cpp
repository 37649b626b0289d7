// The payer window: its boxes in rows, the loading that makes sure of the
// register, the showing of a record, browsing and finding by short name, the
// handlers of the postal-code, REGON and payer-kind boxes, and the checks of the
// typed boxes a save and a choice make.
#include "shell/frm_moja_firma.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/kody.h"
#include "common/liczby_wpisane.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/teksty.h"
#include "common/ustawienia.h"
#include "common/zmiene.h"
#include "pay_settings/numer_konta.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_platnika.h"
#include "shell/katalogi_platnika.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The captions of the boxes whose refusals name them too.
constexpr const char* kOpisStawkiWypadkowej = "Stawka wypadkowa Firmy";
constexpr const char* kOpisRegonu = "Regon";
constexpr const char* kOpisTerminuZUS = "Termin przesyłania dokumentów do ZUS (123)";
constexpr const char* kOpisMaila = "e-mail";
constexpr const char* kOpisFaksu = "Fax";
constexpr const char* kOpisSkrytki = "Skrytka pocztowa";
constexpr const char* kOpisyKont[] = {"Konto 1", "Konto 2", "Konto 3"};

// The payer kinds the kind box's tip lists.
constexpr const char* kRodzajePlatnika[] = {"FU", "FN", "PU", "PN"};

bool SameCyfry(const std::string& tekst) {
  return std::all_of(tekst.begin(), tekst.end(),
                     [](char znak) { return std::isdigit(static_cast<unsigned char>(znak)) != 0; });
}

// A day of a month written in one or two digits ("5", "15").
bool DzienMiesiacaCyframi(const std::string& tekst) {
  if (tekst.empty() || tekst.size() > 2 || !SameCyfry(tekst))
    return false;
  const int dzien = std::stoi(tekst);
  return dzien >= 1 && dzien <= 31;
}

// A number box's refusal, in the form the shared check of typed numbers shows.
bool OdmowaLiczby(const std::string& opis, const std::string& wskazowka) {
  platform::MsgBox("Błędna liczba w polu " + opis + " (" + wskazowka + ")", mb::kExclamation,
                   "Błąd");
  return false;
}

struct PoleZOpisem {
  platform::TextBox* pole;
  const char* opis;
};

// The first start: no payer yet. The question names what each button does.
constexpr char kPytanieOPierwszegoPlatnika[] =
    "Nie ma jeszcze żadnego płatnika (brak rejestru płatników MojaFirma.txt).\nOK – załóż "
    "teraz pierwszego płatnika: podasz skrót jego nazwy, a potem uzupełnisz jego dane w oknie "
    "„MojaFirma - Płatnik” i naciśniesz „Zapisz Zmiany”.\nAnuluj – nie zakładaj teraz: "
    "płatnika dodasz później przyciskiem „Dodaj” w oknie Instalacyjne > Dane Płatnika.";

}  // namespace

FrmMojaFirma::FrmMojaFirma() : OknoZeZmianami("frmMojaFirma") {
  UstawKontrolki();
  UlozOkno();
  PolaczZdarzenia();
  SledzZmiany();
}

void FrmMojaFirma::UstawKontrolki() {
  SetCaption("MojaFirma - Płatnik");
  frMojaFirma.SetCaption("Nazwa własnej Firmy");
  lbKatalog.SetCaption("od  1 .... do ");
  txtRodzajPlatnika.SetToolTipText(
      "Wpisz oznaczenie FU(FizycznaUpoważniony),FN(FizycznaNieupoważniony),PU(PrawnaUpoważniony),"
      "PN(PrawnaNieupoważniony)");
  lbRodzajPlatnika.SetCaption(
      "FU, FN, PU lub PN: F – osoba fizyczna, P – prawna; U – upoważniony do wypłaty zasiłków "
      "ZUS, N – nieupoważniony");
  txtDataurodzeniaP.SetToolTipText("dd-mm-rrrr lub ddmmrrrr");
  Option1.SetCaption("Konto1");
  Option2.SetCaption("Konto2");
  Option3.SetCaption("Konto3");
  cmdWstecz.SetCaption("<-");
  cmdNext.SetCaption("->");
  cmdZnajdz.SetCaption("z&Najdź");
  cmdZmianyM.SetCaption("&Zapisz Zmiany");
  cmdUsun.SetCaption("&Usuń");
  cmdDodaj.SetCaption("&Dodaj");
  cmdKoniecM.SetCaption("W&ybierz");
  cmdKoniec.SetCaption("&Koniec");
}

// The boxes in rows of four, each below its caption; the accounts with the option
// buttons that choose among them.
void FrmMojaFirma::UlozOkno() {
  const PoleZOpisem pola[] = {
      {&txtSkrotM, "Skrót"},
      {&txtNazwaM, "Nazwa"},
      {&txtNazwaSkrocona, "Nazwa skrócona jak do ZUS"},
      {&txtNazwiskoM, "Nazwisko"},
      {&txtImieM, "Imie"},
      {&txtDowodM, "Dowód Osobisty"},
      {&txtPeselM, " Pesel"},
      {&txtDataurodzeniaP, "Data urodzenia"},
      {&txtRodzajPlatnika, "Rodzaj Płatnika"},
      {&txtNIPpes, "Nip "},
      {&txtRegonM, kOpisRegonu},
      {&txtKODM, "Kod"},
      {&txtMiejscM, "Miejscowosc"},
      {&txtPocztM, "Poczta"},
      {&txtUlicaM, "Ulica"},
      {&txtNumerDomuM, "Numer domu"},
      {&txtlokM, "Nr Lokalu"},
      {&txtGMINM, "Gmina "},
      {&txtPowM, "Powiat"},
      {&txtWOJM, "Województwo"},
      {&txtUrzadSkarbowyM, "Urząd Skarbowy"},
      {&txtTelM, "Telefon"},
      {&txtmailZ, kOpisMaila},
      {&txtFaxZ, kOpisFaksu},
      {&txtSkrPocztowaZ, kOpisSkrytki},
      {&txtKontoM(0), kOpisyKont[0]},
      {&txtKontoM(1), kOpisyKont[1]},
      {&txtKontoM(2), kOpisyKont[2]},
      {&txtDodatkiStazowe, "Dodatki Stażowe (Oskładkowane =T  ,Nie =N "},
      {&txtWypadkowaStawkaF, kOpisStawkiWypadkowej},
      {&txtTerminPlatnosciZUSM, kOpisTerminuZUS},
  };
  frMojaFirma.AddRow({&lbNazwaFirmyM});
  AddRow({&frMojaFirma});
  AddRow({&txtNrIdM, &lbKatalog, &lbOstatni});
  std::vector<platform::Place> miejsca;
  int numer = 0;
  for (const auto& [pole, opis] : pola) {
    lbOpis(numer).SetCaption(opis);
    miejsca.push_back(platform::Labelled(lbOpis(numer++), *pole));
  }
  AddRows(miejsca, 4);
  AddRow({&lbRodzajPlatnika});
  AddRow({&Option1, &Option2, &Option3});
  AddRow({&cmdWstecz, &cmdNext, &cmdZnajdz, &cmdZmianyM, &cmdUsun, &cmdDodaj, &cmdKoniecM,
          &cmdKoniec});
}

void FrmMojaFirma::PolaczZdarzenia() {
  cmdNext.Click.Connect([this] { cmdNext_Click(); });
  cmdWstecz.Click.Connect([this] { cmdWstecz_Click(); });
  cmdZnajdz.Click.Connect([this] { cmdZnajdz_Click(); });
  cmdZmianyM.Click.Connect([this] { cmdZmianyM_Click(); });
  cmdUsun.Click.Connect([this] { cmdUsun_Click(); });
  cmdDodaj.Click.Connect([this] { cmdDodaj_Click(); });
  cmdKoniecM.Click.Connect([this] { cmdKoniecM_Click(); });
  cmdKoniec.Click.Connect([this] { Unload(); });
  txtKODM.Change.Connect([this] { txtKODM_Change(); });
  txtRegonM.Change.Connect([this] { txtRegonM_Change(); });
  txtRodzajPlatnika.Change.Connect([this] { txtRodzajPlatnika_Change(); });
}

// Reads the settings, makes sure of the register (offering to create it) and
// shows the current payer's record, or the first record when the register has
// no record of the current payer; the payer variables take the current payer.
void FrmMojaFirma::Form_Load() {
  try {
    WczytajUstawienia(SciezkaDanych);
    SciezkaMojaFirma = SciezkaRejestruPlatnikow();
    if (!platform::FileExists(SciezkaMojaFirma) && !ZalozPierwszegoPlatnika())
      return;
    const std::vector<RekordPlatnika> rekordy = CzytajRejestrPlatnikow();
    const RekordPlatnika* pokazany = rekordy.empty() ? nullptr : &rekordy.front();
    for (const RekordPlatnika& rekord : rekordy) {
      if (TenSamSkrot(rekord, SkrotPlatnika)) {
        PlatnikDoZmiennych(rekord);
        pokazany = &rekord;
        break;
      }
    }
    PokazRekord(pokazany ? *pokazany : RekordPlatnika{});
    PokazLiczbe(static_cast<int>(rekordy.size()));
    LiczbaPlatnikow = std::to_string(rekordy.size());
    Show();
  } catch (const platform::RuntimeError& blad) {
    ObsluzBlad(blad.Number());
  }
}

// The register is missing: on the user's word, the register is created with a
// first payer and that payer's folder tree is made. Whether the loading goes on.
bool FrmMojaFirma::ZalozPierwszegoPlatnika() {
  if (platform::MsgBox(kPytanieOPierwszegoPlatnika, mb::kOkCancel + mb::kQuestion,
                       "Brak zbioru MojaFirma.txt") != platform::answer::kOk)
    return false;
  const std::string skrot =
      ZapytajOSkrot(" Podaj skrót nazwy swojej firmy ", "Brak nazwy własnej firmy");
  if (skrot.empty())
    return false;
  SkrotRekorduPlatnika = skrot;
  ZalozRejestrPlatnikow(skrot);
  try {
    ZalozKatalogiPlatnika(skrot, DrzewoPlatnika::kPierwszy);
  } catch (const platform::RuntimeError&) {
    platform::MsgBox(
        " Brak niezbednych plików do instalacji nowego uzytkownika wzorc.kdu w podkatalogu ZUS!",
        mb::kCritical);
  }
  return true;
}

void FrmMojaFirma::cmdNext_Click() {
  if (!ZapytajOZmiany())
    return;
  int numer = platform::CLng(platform::Val(NumerRekorduPlatnika)) + 1;
  if (numer > platform::Val(LiczbaPlatnikow))
    numer = 1;
  NumerRekorduPlatnika = NumerPlatnikaTekst(numer);
  PokazNumer(numer);
}

void FrmMojaFirma::cmdWstecz_Click() {
  if (!ZapytajOZmiany())
    return;
  int numer = platform::CLng(platform::Val(NumerRekorduPlatnika)) - 1;
  if (numer < 1) {
    numer = static_cast<int>(platform::Val(LiczbaPlatnikow));
    NumerRekorduPlatnika = LiczbaPlatnikow;
  } else {
    NumerRekorduPlatnika = NumerPlatnikaTekst(numer);
  }
  PokazNumer(numer);
}

// Shows the record whose number field has the value; without one the window
// stays as it was. Whether it was shown.
bool FrmMojaFirma::PokazNumer(int numer) {
  try {
    for (const RekordPlatnika& rekord : CzytajRejestrPlatnikow()) {
      if (platform::Val(rekord.NumerRekordu) == numer) {
        PokazRekord(rekord);
        return true;
      }
    }
  } catch (const platform::RuntimeError& blad) {
    ObsluzBlad(blad.Number());
  }
  return false;
}

void FrmMojaFirma::cmdZnajdz_Click() {
  if (!ZapytajOZmiany())
    return;
  const std::string szukany =
      platform::UCase(platform::InputBox("Wprowadź szukany Skrót nazwy", "Poszukiwanie rekordu"));
  if (szukany.empty())
    return;
  try {
    for (const RekordPlatnika& rekord : CzytajRejestrPlatnikow()) {
      if (TenSamSkrot(rekord, szukany)) {
        PokazRekord(rekord);
        return;
      }
    }
  } catch (const platform::RuntimeError& blad) {
    ObsluzBlad(blad.Number());
    return;
  }
  platform::MsgBox("Nie znaleziono rekordu o tym skrócie", mb::kExclamation);
}

// A code of the form 12-345 fills the address boxes from the postal-code table,
// or empties them for a code the table does not know.
void FrmMojaFirma::txtKODM_Change() {
  if (platform::Len(txtKODM.Text()) != 6)
    return;
  SzukajKoduPocztowego(txtKODM.Text());
  txtMiejscM.SetText(MiejscowoscZKodu);
  txtPocztM.SetText(PocztaZKodu);
  txtWOJM.SetText(WojewodztwoZKodu);
  txtPowM.SetText(PowiatZKodu);
  txtGMINM.SetText(GminaZKodu);
}

void FrmMojaFirma::txtRegonM_Change() {
  txtRegonM.SetText(platform::UCase(txtRegonM.Text()));
}

// The kind is shown in capitals. It is checked when the record is saved or
// chosen, never while it is typed: a message after the first letter of "PN"
// would take the keys that follow.
void FrmMojaFirma::txtRodzajPlatnika_Change() {
  txtRodzajPlatnika.SetText(platform::UCase(txtRodzajPlatnika.Text()));
}

// The record in the boxes. The postal code goes first, so that the address
// boxes end with the record's values and not with the lookup's.
void FrmMojaFirma::PokazRekord(const RekordPlatnika& r) {
  const Wczytanie wczytanie(*this);
  pokazany_ = r;
  NumerRekorduPlatnika = r.NumerRekordu;
  SkrotRekorduPlatnika = ZamienCudzyslowy(platform::Trim(platform::UCase(r.Skrot)));
  txtNrIdM.SetText(r.NumerRekordu);
  txtSkrotM.SetText(SkrotRekorduPlatnika);
  txtNazwaM.SetText(r.Nazwa);
  txtNazwiskoM.SetText(ZamienCudzyslowy(r.Nazwisko));
  txtKODM.SetText(r.Kod);
  txtMiejscM.SetText(r.Miejscowosc);
  txtPocztM.SetText(r.Poczta);
  txtWOJM.SetText(r.Wojewodztwo);
  txtPowM.SetText(r.Powiat);
  txtGMINM.SetText(r.Gmina);
  txtUrzadSkarbowyM.SetText(r.UrzadSkarbowy);
  txtUlicaM.SetText(r.Ulica);
  txtNumerDomuM.SetText(r.NumerDomu);
  txtKontoM(0).SetText(r.Konto1);
  txtKontoM(1).SetText(r.Konto2);
  txtKontoM(2).SetText(r.Konto3);
  txtDodatkiStazowe.SetText(r.DodatkiStazowe.Text());
  txtNIPpes.SetText(r.Nip);
  txtRegonM.SetText(r.Regon);
  txtlokM.SetText(r.Lokal);
  txtTelM.SetText(r.Telefon);
  txtRodzajPlatnika.SetText(r.RodzajPlatnika);
  txtPeselM.SetText(r.Pesel);
  txtDataurodzeniaP.SetText(r.DataUrodzenia);
  txtImieM.SetText(r.Imie);
  txtDowodM.SetText(r.Dowod);
  txtNazwaSkrocona.SetText(r.NazwaSkrocona);
  txtTerminPlatnosciZUSM.SetText(r.TerminPlatnosciZUS);
  txtWypadkowaStawkaF.SetText(platform::CStr(r.WypadkowaStawka));
  const Kontakt kontakt = RozlozKontakt(r.Kontakt.Text());
  txtmailZ.SetText(kontakt.mail);
  txtFaxZ.SetText(kontakt.fax);
  txtSkrPocztowaZ.SetText(kontakt.skrytka);
  platform::OptionButton* opcje[] = {&Option1, &Option2, &Option3};
  opcje[IndeksKonta(r.WybraneKonto)]->SetValue(true);
  lbNazwaFirmyM.SetCaption(SkrotRekorduPlatnika);
}

void FrmMojaFirma::PokazLiczbe(int liczba) {
  lbOstatni.SetCaption(std::to_string(liczba));
}

// The boxes as a record; field 1 is the number box, field 30 the rate typed with
// a comma or a point.
RekordPlatnika FrmMojaFirma::RekordZOkna() const {
  RekordPlatnika r;
  r.NumerRekordu = txtNrIdM.Text();
  r.Skrot = platform::Trim(txtSkrotM.Text());
  r.Nazwa = txtNazwaM.Text();
  r.Nazwisko = ZamienCudzyslowy(txtNazwiskoM.Text());
  r.Kod = txtKODM.Text();
  r.UrzadSkarbowy = txtUrzadSkarbowyM.Text();
  r.Ulica = txtUlicaM.Text();
  r.NumerDomu = txtNumerDomuM.Text();
  r.Konto1 = txtKontoM(0).Text();
  r.Konto2 = txtKontoM(1).Text();
  r.Konto3 = txtKontoM(2).Text();
  r.DodatkiStazowe = txtDodatkiStazowe.Text();
  r.WybraneKonto = WybraneKonto();
  r.Nip = txtNIPpes.Text();
  r.Regon = txtRegonM.Text();
  r.Powiat = txtPowM.Text();
  r.Wojewodztwo = txtWOJM.Text();
  r.Lokal = txtlokM.Text();
  r.Gmina = txtGMINM.Text();
  r.Telefon = txtTelM.Text();
  r.Miejscowosc = txtMiejscM.Text();
  r.RodzajPlatnika = platform::UCase(txtRodzajPlatnika.Text());
  r.Poczta = txtPocztM.Text();
  r.Pesel = txtPeselM.Text();
  r.DataUrodzenia = txtDataurodzeniaP.Text();
  r.Imie = txtImieM.Text();
  r.Dowod = txtDowodM.Text();
  r.NazwaSkrocona = txtNazwaSkrocona.Text();
  r.TerminPlatnosciZUS = txtTerminPlatnosciZUSM.Text();
  r.WypadkowaStawka = platform::Val(PrzecinekNaKropke(txtWypadkowaStawkaF.Text()));
  r.Kontakt = ZlozKontakt({txtmailZ.Text(), txtFaxZ.Text(), txtSkrPocztowaZ.Text()});
  return r;
}

// Field 13 as the option buttons stand: "1" for Konto2, "2" for Konto3, else "0".
std::string FrmMojaFirma::WybraneKonto() const {
  if (Option2.Value())
    return "1";
  if (Option3.Value())
    return "2";
  return "0";
}

bool FrmMojaFirma::StawkaWypadkowaPoprawna() const {
  return LiczbyWpisanePoprawne({{.etykieta = kOpisStawkiWypadkowej,
                                 .tekst = txtWypadkowaStawkaF.Text(),
                                 .najwieksza = kNajwiekszyProcent,
                                 .rodzaj = RodzajLiczby::kNieujemna}});
}

// REGON, the ZUS deadline, the payer kind and the accounts are checked only
// when typed here (a stored value the box still shows is kept as it is); the
// contact texts always, as their places in the contact block would cut them.
bool FrmMojaFirma::TekstyPlatnikaPoprawne() const {
  return RegonPoprawny() && TerminZUSPoprawny() && RodzajPlatnikaPoprawny() && KontaPoprawne() &&
         TekstyMieszczaSieWPolach({{kOpisMaila, txtmailZ.Text(), kSzerokoscMaila},
                                   {kOpisFaksu, txtFaxZ.Text(), kSzerokoscFaksu},
                                   {kOpisSkrytki, txtSkrPocztowaZ.Text(), kSzerokoscSkrytki}});
}

// A REGON is 9 or 14 digits.
bool FrmMojaFirma::RegonPoprawny() const {
  const std::string regon = platform::Trim(txtRegonM.Text());
  if (regon.empty() || regon == platform::UCase(platform::Trim(pokazany_.Regon)) ||
      (SameCyfry(regon) && (regon.size() == 9 || regon.size() == 14)))
    return true;
  return OdmowaLiczby(kOpisRegonu, "wpisz 9 lub 14 cyfr");
}

// The deadline is a day of the month written in digits.
bool FrmMojaFirma::TerminZUSPoprawny() const {
  const std::string termin = platform::Trim(txtTerminPlatnosciZUSM.Text());
  if (termin.empty() || termin == platform::Trim(pokazany_.TerminPlatnosciZUS) ||
      DzienMiesiacaCyframi(termin))
    return true;
  return OdmowaLiczby(kOpisTerminuZUS, "wpisz cyframi dzień miesiąca od 1 do 31");
}

// Each account typed here is an account number NumerKonta takes, or empty.
bool FrmMojaFirma::KontaPoprawne() const {
  const std::string* zapisane[] = {&pokazany_.Konto1, &pokazany_.Konto2, &pokazany_.Konto3};
  for (int i = 0; i < 3; ++i) {
    const std::string konto = txtKontoM(i).Text();
    if (konto != *zapisane[i] && !KontoWpisanePoprawne(kOpisyKont[i], konto))
      return false;
  }
  return true;
}

// The kind is one of the four the box's tip lists; a refusal shows them.
bool FrmMojaFirma::RodzajPlatnikaPoprawny() const {
  const std::string rodzaj = platform::UCase(platform::Trim(txtRodzajPlatnika.Text()));
  if (rodzaj.empty() || rodzaj == platform::UCase(platform::Trim(pokazany_.RodzajPlatnika)) ||
      std::ranges::find(kRodzajePlatnika, rodzaj) != std::end(kRodzajePlatnika))
    return true;
  platform::MsgBox(
      "Wpisz oznaczenie w Instalacyjne>Dane Płatnika>RodzajPłatnika FU(FizycznaUpowazniony),"
      "FN(FizycznaNieupowazniony),PU(PrawnaUpoważniony),PN(PrawnaNieupoważniony)",
      mb::kInformation, "Źle wpisany rodzaj Płatnika");
  return false;
}

// A payer's short name names its folder: only a plain name is taken, and never
// one the system keeps for its own folder beside the payers' ("dane").
bool FrmMojaFirma::SkrotDozwolony(const std::string& skrot) const {
  if (ZwyklaNazwa(skrot))
    return true;
  if (NazwaZastrzezona(skrot)) {
    platform::MsgBox(KomunikatNazwyZastrzezonej(skrot), mb::kExclamation,
                     " Przyjęcie skróconej nazwy Platnika");
    return false;
  }
  platform::MsgBox(
      "Skrót Płatnika jest nazwą jego katalogu: wpisz same litery, cyfry, _ lub - (bez spacji, "
      "kropek, przecinków, apostrofów i ukośników)",
      mb::kExclamation, " Przyjęcie skróconej nazwy Platnika");
  return false;
}

// Asks for a payer's short name until the answer is a plain name, so that a
// refused name leaves the user at the prompt rather than without a payer. The
// answer is trimmed and upper-cased and its double quotes become apostrophes; ""
// when the user gives none (an empty answer or Cancel).
std::string FrmMojaFirma::ZapytajOSkrot(const std::string& pytanie,
                                        const std::string& tytul) const {
  while (true) {
    const std::string odpowiedz = platform::Trim(platform::InputBox(pytanie, tytul));
    if (odpowiedz.empty())
      return "";
    const std::string skrot = ZamienCudzyslowy(platform::UCase(odpowiedz));
    if (SkrotDozwolony(skrot))
      return skrot;
  }
}

}  // namespace trelvin
