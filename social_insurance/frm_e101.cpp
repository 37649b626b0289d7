// Page 1 of the E 101 certificate: its controls and their places, the opening
// that fills the person from the personnel and person files and the employer
// from the payer, the scroll bar that moves the section frames and the drawn
// page, and the buttons to page 2 and out.
#include "social_insurance/frm_e101.h"

#include <optional>
#include <string>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/rekord_kadr.h"
#include "records/rekord_osoby.h"
#include "social_insurance/frm_e101_2.h"
#include "social_insurance/kontrolki_e101.h"

namespace trelvin {
namespace {

using platform::Labelled;

constexpr int kSzerokoscRamki = 11175;

// The employee's personal record, for his birth date, address and insurance
// number: found by the key and rule of his personnel record in the person file
// beside it. A missing or damaged file gives no record, as a missing employee does.
std::optional<RekordOsoby> ZnajdzOsobeE101(const std::string& lista, const std::string& klucz) {
  try {
    return ZnajdzOsobe(SciezkaPlikuOsob(lista), klucz, RegulaKlucza::kZeroLubPuste);
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
}

}  // namespace

void PokazE101() {
  if (frmE101.IsLoaded() &&
      (frmE101->Klucz() != IdWybranejOsoby || frmE101->Lista() != ListaWybranejOsoby))
    frmE101.Unload();
  frmE101.Show();
}

FrmE101::FrmE101() : OknoZeZmianami("frmE101") {
  UstawKontrolki();
  UstawPolozenie();
  UlozOkno();
  VScroll1.Change.Connect([this] { VScroll1_Change(); });
  VScroll1.Scroll.Connect([this] { VScroll1_Change(); });
  cmdDrukuj.Click.Connect([this] { cmdDrukuj_Click(); });
  CmdZaladuj2strone.Click.Connect([this] { CmdZaladuj2strone_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
  SledzZmiany();
}

void FrmE101::UstawKontrolki() {
  SetCaption("Formularz E 101 Wspólnoty Europejskie");
  OpiszEtykiety(
      lblNaglowek,
      {"WSPÓLNOTY EUROPEJSKIE", "Rozporzadzenia dot. zabezpieczenia społecznego", "EOG*",
       "ZAŚWIADCZENIE DOTYCZĄCE  USTAWODAWSTWA WŁAŚCIWEGO", "Patrz ''Pouczenie'' strona 3", "(1)",
       "Rozporzadzenie  (EWG) nr 1408/71: Art. 13.2.d; Art. 14.1.a; Art. 14.2.a; Art. 14.2.b;",
       "Rozporzadzenie (EWG) nr 574/72: Art. 11.1; Art 12a.2(a), 5(c) i 7(a); Art. 12b",
       "Art. 14a.1.(a),2 i 4; Art.14b.1.2 i 4;Art.14c(a);Art.14.e;Art. 17"});
  Text26.SetText("E 101");
  Text27.SetText("PL");
  Text25.SetText("1");
  Check1.SetCaption("Osoba zatrudniona");
  Check2.SetCaption("Osoba pracujaca na własny rachunek");
  OpiszEtykiety(lblOsoba,
                {"1.1   Nazwisko(2)", "1.2   Imie (imona)", "Poprzednie imiona i nazwiska",
                 "1.3   Data urodzenia (3)", "Obywatelstwo", "D.N.I.(4)",
                 "1.4  Adres stałego zamieszkania", "Ulica", "Nr.", "Skr.pocztowa", "Miejscowość",
                 "Kod pocztowy", "Państwo", "1.5  Nr. ubezpieczenia  (5)"});
  Txt2.SetText(" 2");
  OpiszEtykiety(lblPracodawca, {"2.1   Nazwa pracodawcy lub firmy", "2.2   Nr. identyfikacyjny(6)",
                                "2.3   Pracodawca jest agencją pośrednictwa pracy", "2.4   Adres",
                                "Telefon", "Faks", "E-mail", "Ulica", "Nr.", "Skr. pocztowa",
                                "Miejscowość", "Kod pocztowy", "Państwo"});
  Check3.SetCaption("Tak");
  Check4.SetCaption("Nie");
  OpiszEtykiety(lblOkres, {"3.  Wyżej wymieniona osoba ubezpieczona", "3.1", "w..", "3.2", "od",
                           "do", "3.3"});
  Check5.SetCaption("Jest zatrudniona przez wyżej wymienionego pracodawcę od");
  Check6.SetCaption("prowadzi działalność na własny rachunek od");
  Check7.SetCaption(
      "Jest oddelegowana lub będzie prowadzić dzialalność na własny rachunek przez okres który "
      "będzie prawdopodobnie trwać");
  Check8.SetCaption("do firm(y) wymienionych(ej) poniżej");
  Check9.SetCaption("na statek wymieniony poniżej");
  OpiszEtykiety(lblFirma, {"3.4  Nazwa(nazwy) firmy lub statku", "3.5  Adresy", "Ulica", "Nr.",
                           "Skrytks pocztowa", "Miejscowość", "Kod pocztowy", "Państwo", "Ulica",
                           "Nr.", "Skrytks pocztowa", "Miejscowość", "Kod pocztowy", "Państwo",
                           "3.6 Nr identyfikacyjny(6)"});
  cmdDrukuj.SetCaption("&Drukuj 1 stronę");
  CmdZaladuj2strone.SetCaption("&2 Strona");
  cmdKoniec.SetCaption("&Koniec");
}

// The design's places in twips; the scroll bar moves the frames and the drawn
// page from there.
void FrmE101::UstawPolozenie() {
  Resize(13275, 11010);
  Picture1.Move(120, -4560, 11655, 14763);
  Picture2.Move(240, -5640, 11175, 15817);
  Picture2.SetVisible(false);
  VScroll1.Move(11760, 0, 255, 10095);
  Frame1.Move(120, 0, kSzerokoscRamki, 2415);
  Frame2.Move(120, 2400, kSzerokoscRamki, 3135);
  Txt2.Move(120, 5640, 495, 495);
  Frame3.Move(120, 6120, kSzerokoscRamki, 2655);
  Frame4.Move(240, 8640, kSzerokoscRamki, 2895);
  Frame5.Move(120, 11520, kSzerokoscRamki, 3015);
  cmdDrukuj.Move(360, 10320, 1935, 375);
  CmdZaladuj2strone.Move(6480, 10320, 2295, 375);
  cmdKoniec.Move(8880, 10320, 1575, 375);
}

void FrmE101::UlozOkno() {
  auto& n = lblNaglowek;
  Frame1.AddRow({&n(4)});
  Frame1.AddRow({&n(0), &Text26, &Text27, &Text25});
  Frame1.AddRow({&n(1), &n(5)});
  Frame1.AddRow({&n(2)});
  Frame1.AddRow({&n(3)});
  Frame1.AddRow({&n(6)});
  Frame1.AddRow({&n(8)});
  Frame1.AddRow({&n(7)});
  Frame1.AddRow({&Check1, &Check2});

  auto& o = lblOsoba;
  Frame2.AddRow({Labelled(o(0), txtNazwisko)});
  Frame2.AddRow({Labelled(o(1), txtImie), Labelled(o(2), txtPoprzednie)});
  Frame2.AddRow(
      {Labelled(o(3), txtDataUrodzenia), Labelled(o(4), txtObywatelstwo), Labelled(o(5), txtDNI)});
  Frame2.AddRow({&o(6)});
  Frame2.AddRow({Labelled(o(7), TxtUlica), Labelled(o(8), txtNr), Labelled(o(9), txtSkrPocztowa)});
  Frame2.AddRow({Labelled(o(10), txtMiejscowosc), Labelled(o(11), txtKodPocztowy),
                 Labelled(o(12), txtPanstwo)});
  Frame2.AddRow({Labelled(o(13), txtNrUbezpieczenia)});

  auto& p = lblPracodawca;
  Frame3.AddRow({Labelled(p(0), txtNazwaP)});
  Frame3.AddRow({Labelled(p(1), txtNrIdentyfikacyjny)});
  Frame3.AddRow({&p(2), &Check3, &Check4});
  Frame3.AddRow({&p(3)});
  Frame3.AddRow({Labelled(p(4), txtTelefonP), Labelled(p(5), txtFAXP), Labelled(p(6), txtMailP)});
  Frame3.AddRow(
      {Labelled(p(7), txtUlicaP), Labelled(p(8), txtNrP), Labelled(p(9), txtSkrPocztowaP)});
  Frame3.AddRow(
      {Labelled(p(10), txtMiejscowoscP), Labelled(p(11), txtKodP), Labelled(p(12), txtPanstwoP)});

  auto& k = lblOkres;
  Frame4.AddRow({&k(0)});
  Frame4.AddRow({&k(1), &Check5, &txtzatrudnienieOd});
  Frame4.AddRow({&Check6, &txtDzialalnoscOD, Labelled(k(2), txtDzialalnoscW)});
  Frame4.AddRow({&k(3), &Check7});
  Frame4.AddRow({Labelled(k(4), txtDelegacjaOd), Labelled(k(5), txtDelegacjaDo)});
  Frame4.AddRow({&k(6), &Check8, &Check9});

  auto& f = lblFirma;
  Frame5.AddRow({Labelled(f(0), txtNazwaStatku)});
  Frame5.AddRow({&f(1)});
  Frame5.AddRow({Labelled(f(2), txtUlicaStatku), Labelled(f(3), txtNrStatku),
                 Labelled(f(4), txtSkrPocztowaStatku)});
  Frame5.AddRow({Labelled(f(5), txtMiejscowoscStatku), Labelled(f(6), txtKodStatku),
                 Labelled(f(7), txtPanstwoStatku)});
  Frame5.AddRow({Labelled(f(8), txtUlica2Statku), Labelled(f(9), txtNr2Statku),
                 Labelled(f(10), txtSkrPocztowa2Statku)});
  Frame5.AddRow({Labelled(f(11), txtMiejscowosc2Statku), Labelled(f(12), txtKod2Statku),
                 Labelled(f(13), txtPanstwo2Statku)});
  Frame5.AddRow({Labelled(f(14), txtNrIdentyfikacyjnyStatku)});

  Picture1.AddRow({&Frame1});
  Picture1.AddRow({&Frame2});
  Picture1.AddRow({&Txt2});
  Picture1.AddRow({&Frame3});
  Picture1.AddRow({&Frame4});
  Picture1.AddRow({&Frame5});
  AddRow({&Picture1, &Picture2, &VScroll1});
  AddRow({&cmdDrukuj, &CmdZaladuj2strone, &cmdKoniec});
}

// The window takes the chosen employee and his list (the documents window hands
// on the list of the employee chosen across lists) as its own. He is found by the key rule
// of the personnel pages, so that a foreigner keyed by her passport is found
// too. The payer is filled whatever the files hold; an employee the personnel
// file does not hold gets what his personal record gives, and the window says
// what it could not fill.
void FrmE101::Form_Load() {
  const Wczytanie wczytanie(*this);
  klucz_ = IdWybranejOsoby;
  lista_ = ListaWybranejOsoby;
  nazwisko_ = NazwiskoWybranejOsoby;
  UstawPrzewijanieE101(VScroll1);
  UstawGore(Picture1, 5);
  std::optional<RekordKadr> kadry;
  bool jestPlikKadr = true;
  try {
    kadry = ZnajdzKadry(SciezkaPlikuKadr(lista_), klucz_, RegulaKlucza::kZeroLubPuste);
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() != platform::err::kFileNotFound)
      return;
    platform::MsgBox("Brak zbioru  kadrowego - Placa> zakladka II");
    jestPlikKadr = false;
  }
  const std::optional<RekordOsoby> osoba = ZnajdzOsobeE101(lista_, klucz_);
  Picture1.SetAutoRedraw(true);
  Picture2.SetAutoRedraw(true);
  WypelnijPlatnika();
  if (kadry)
    WypelnijKadry(*kadry);
  else if (osoba)
    WypelnijImiona(osoba->Nazwisko, osoba->Imie, osoba->DrugieImie, osoba->Obywatelstwo);
  if (kadry || osoba)
    WypelnijOsobe(osoba.value_or(RekordOsoby{}));
  if (!kadry && jestPlikKadr)
    PokazBrakDanych(osoba);
}

// The boxes of the personnel record.
void FrmE101::WypelnijKadry(const RekordKadr& kadry) {
  WypelnijImiona(kadry.Nazwisko, kadry.Imie, kadry.DrugieImie, kadry.Obywatelstwo);
  txtPoprzednie.SetText(kadry.NazwiskoRodowe);
  txtzatrudnienieOd.SetText(kadry.PracaAktualnaOd);
}

void FrmE101::WypelnijImiona(const std::string& nazwisko, const std::string& imie,
                             const std::string& drugieImie, const std::string& obywatelstwo) {
  txtNazwisko.SetText(nazwisko);
  txtImie.SetText(imie + " " + drugieImie);
  txtObywatelstwo.SetText(obywatelstwo);
}

// The boxes of the personal record: birth date, address, insurance number.
void FrmE101::WypelnijOsobe(const RekordOsoby& osoba) {
  txtDataUrodzenia.SetText(osoba.DataUrodzenia);
  TxtUlica.SetText(osoba.Ulica);
  txtNr.SetText(osoba.NrDomu);
  txtSkrPocztowa.SetText(osoba.SkrPocztowa);
  txtMiejscowosc.SetText(osoba.Miejscowosc);
  txtKodPocztowy.SetText(osoba.Kod);
  txtPanstwo.SetText("Polska");
  txtNrUbezpieczenia.SetText(osoba.NrUbezpieczenia);
  txtDNI.SetText("............");
}

// What an employee without a personnel record leaves unfilled, named with his
// key and list.
void FrmE101::PokazBrakDanych(const std::optional<RekordOsoby>& osoba) const {
  if (osoba) {
    platform::MsgBox("Brak danych kadrowych osoby " + osoba->Nazwisko + " " + osoba->Imie + " (" +
                         klucz_ + ") na liście " + lista_ +
                         ". Wypełniono dane płatnika i dane osobowe; poprzednie nazwiska i "
                         "datę zatrudnienia (pkt 3.1) wpisz ręcznie albo uzupełnij dane kadrowe "
                         "(Placa > zakładka II).",
                     platform::mb::kExclamation, "Formularz E 101");
    return;
  }
  platform::MsgBox("Brak danych osoby " + nazwisko_ + " (" + klucz_ +
                       ") w zbiorze kadrowym i w zbiorze osób listy " + lista_ +
                       ". Wypełniono tylko dane płatnika; dane osoby wpisz ręcznie.",
                   platform::mb::kExclamation, "Formularz E 101");
}

void FrmE101::WypelnijPlatnika() {
  txtNazwaP.SetText(NazwaPlatnika + " " + NazwiskoPlatnika + " " + ImiePlatnika);
  txtNrIdentyfikacyjny.SetText(
      "NIP=" + NipPlatnika +
      (RegonPlatnika.empty() ? " PESEL=" + PeselPlatnika : " Regon=" + RegonPlatnika));
  txtTelefonP.SetText(TelefonPlatnika);
  txtUlicaP.SetText(UlicaPlatnika);
  txtNrP.SetText(NumerDomuPlatnika);
  txtMiejscowoscP.SetText(MiejscowoscPlatnika);
  txtKodP.SetText(KodPocztowyPlatnika);
  txtPanstwoP.SetText("Polska");
  const std::string kontakt = KontaktPlatnika.Text();
  txtMailP.SetText(platform::Mid(kontakt, 1, 50));
  txtFAXP.SetText(platform::Mid(kontakt, 51, 20));
  txtSkrPocztowaP.SetText(platform::Mid(kontakt, 71, 30));
}

// The frames move inside the entry area by a fifth of the value, the drawn page
// in the window by a third.
void FrmE101::VScroll1_Change() {
  const double v = VScroll1.Value();
  UstawGore(Frame1, 5 - v / 5);
  UstawGore(Frame2, 2280 - v / 5);
  UstawGore(Txt2, 5520 - v / 5);
  UstawGore(Frame3, 6000 - v / 5);
  UstawGore(Frame4, 8760 - v / 5);
  UstawGore(Frame5, 11900 - v / 5);
  UstawGore(Picture2, 5 - v / 3);
}

void FrmE101::CmdZaladuj2strone_Click() {
  frmE101_2->PokazDla(klucz_, nazwisko_);
}

void FrmE101::cmdKoniec_Click() {
  Unload();
}

}  // namespace trelvin
