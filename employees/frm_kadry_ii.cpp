// Page II: its boxes in rows, the opening that finds the employee's record (or
// makes the file or the record), the save, and the buttons that lead on and back.
#include "employees/frm_kadry_ii.h"

#include <optional>
#include <string>

#include "employees/frm_kadry_iii.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "records/klucz_osoby.h"
#include "records/rekord_kadr.h"

namespace trelvin {
namespace {

// The sex shown on the page: the stored one when it names a sex, so that a
// correction typed here stays; otherwise the one the first name suggests, as a
// Polish woman's first name ends in "a".
std::string PlecNaStronie(const RekordKadr& rekord) {
  return ZwrotDoKobiety(rekord.Plec, rekord.Imie) ? "KOBIETA" : "MEŻSZCZYZNA";
}

}  // namespace

FrmKadryII::FrmKadryII() : OknoPracownika("frmKadryII") {
  UstawKontrolki();
  UlozOkno();
  SledzZmiany();
  CmdZapiszII.Click.Connect([this] { CmdZapiszII_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
  CmdKoniec.Click.Connect([this] { CmdKoniec_Click(); });
}

void FrmKadryII::UstawKontrolki() {
  // The one caption written in two pieces stands in parentheses: the join is meant.
  const char* const opisy[] = {
      "Płeć",
      "Nazwisko Rodowe",
      "Nazwisko rodowe matki",
      "Wykształcenie",
      "Uczelnia",
      "Rok ukończenia RRRR",
      "Wykształcenie",
      "Uczelnia",
      "Rok ukończenia RRRR",
      (" Tytuł zawodowy wyuczony , stopień naukowy (np.mgr matematyki z przygotowaniem "
       "pedagogicznym)"),
      " Zawód wykonywany ",
      " Stanowisko (np. nauczyciel dyplomowany)",
      "Przebieg pracy  -  zakład     ",
      "  Od                 Do",
      "Zatrudnienie aktualne",
      "&Obywatelstwo",
      "Daty dd-mm-RRR",
      "Uwaga ! dane kadrowe są chronione prawem zgodnie z Ustawą o Ochronie Danych Osobowych"};
  for (int i = 0; i <= lbOpis.UBound(); ++i)
    lbOpis(i).SetCaption(opisy[i]);
  Command3.SetCaption("1 < -  &Powrót");
  CmdZapiszII.SetCaption(" &Zapisz");
  Command2.SetCaption("&Dalej - > 3");
  CmdKoniec.SetCaption("&Koniec");
}

void FrmKadryII::UlozOkno() {
  using platform::Labelled;
  auto& l = lbOpis;
  AddRow({Labelled(l(0), txtPlec), Labelled(l(1), TxtNazwiskoRodowe),
          Labelled(l(2), TxtNazwiskoRodoweMatki)});
  AddRow({Labelled(l(3), TxtWyksztalcenie1), Labelled(l(4), TxtUczelnia1),
          Labelled(l(5), TxtRokUkonczenia1)});
  AddRow({Labelled(l(6), TxtWyksztalcenie2), Labelled(l(7), TxtUczelnia2),
          Labelled(l(8), TxtRokUkonczenia2)});
  AddRow({Labelled(l(9), TxtTytulZawodowy)});
  AddRow({Labelled(l(10), TxtZawodWykonywany), Labelled(l(11), txtstanowisko)});
  AddRow({Labelled(l(12), txtPraca1), Labelled(l(13), txtPracaOD1), &TxtPracaDo1});
  AddRow({&TxtPraca2, &TxtPracaOd2, &TxtPracaDo2});
  AddRow({&TxtPraca3, &TxtPracaOd3, &TxtPracaDo3});
  AddRow({&TxtPraca4, &TxtPracaOd4, &TxtPracaDo4});
  AddRow({&TxtPraca5, &TxtPracaOd5, &TxtPracaDo5});
  AddRow({&TxtPraca6, &TxtPracaOd6, &TxtPracaDo6});
  AddRow({&TxtPraca7, &TxtPracaOd7, &TxtPracaDo7});
  AddRow({&txtPraca8, &TxtPracaOd8, &txtPracaDo8});
  AddRow({&TxtPraca9, &TxTPracaOd9, &TxtPracaDo9});
  AddRow({Labelled(l(14), TxtPracaAktualna), &TxtPracaAktualnaOd, &TxtPracaAktualnaDo});
  AddRow({Labelled(l(15), txtObywatelstwo), &l(16)});
  AddRow({&l(17)});
  AddRow({&Command3, &CmdZapiszII, &Command2, &CmdKoniec});
}

// Shows the employee's record. A list without a personnel file gets one, made
// from its person file, and an employee without a record gets one appended;
// the boxes then stay empty. Any other failure ends the opening quietly, with
// the file as it was.
void FrmKadryII::Form_Load() {
  const Wczytanie wczytanie(*this);
  SetCaption(TytulStronyKadr(Pracownik()));
  try {
    const std::string& sciezka = Pracownik().sciezkaKadr;
    if (!platform::FileExists(sciezka)) {
      ZalozPlikKadr(sciezka);
      return;
    }
    const std::optional<RekordKadr> rekord = ZnajdzKadry(sciezka, Pracownik().klucz, kRegulaStron);
    if (!rekord) {
      DopiszKadry(sciezka, Pracownik().klucz, kRegulaStron);
      return;
    }
    PokazPola(Pola(), *rekord);
    txtObywatelstwo.SetText(rekord->Obywatelstwo);
    txtPlec.SetText(PlecNaStronie(*rekord));
  } catch (const platform::RuntimeError&) {
  }
}

// Stores the boxes, the sex and the citizenship as typed. The page's reserved
// fields are emptied and the record marked as saved by this page.
void FrmKadryII::CmdZapiszII_Click() {
  if (!ObywatelstwoZachowujeKlucz())
    return;
  const bool zapisana = ZapiszStrone(Pracownik(), [this](RekordKadr& rekord) {
    PrzepiszPola(Pola(), rekord);
    rekord.Plec = txtPlec.Text();
    rekord.Obywatelstwo = txtObywatelstwo.Text();
    for (std::string RekordKadr::*pole :
         {&RekordKadr::Pole19, &RekordKadr::Pole20, &RekordKadr::Pole21, &RekordKadr::Pole52,
          &RekordKadr::Pole53, &RekordKadr::Pole74, &RekordKadr::Pole94, &RekordKadr::Pole95,
          &RekordKadr::Pole96, &RekordKadr::Pole97})
      rekord.*pole = "";
    rekord.Koniec = "<koniec>";
  });
  if (zapisana)
    ZmianyZapisane();
}

// Page III opens for this page's employee; an open page III of the same
// employee only comes to the front, with its boxes as they were.
void FrmKadryII::Command2_Click() {
  PokazOknoPracownika(frmKadryIII, Pracownik());
}

void FrmKadryII::Command3_Click() {
  Unload();
}

void FrmKadryII::CmdKoniec_Click() {
  Unload();
}

void FrmKadryII::ZapiszZmianyOkna() {
  CmdZapiszII_Click();
}

// The citizenship decides whether the PESEL or the passport is the employee's
// key in every file of the list; a change that would make it the other one is
// made on the employee card, so that the page keeps finding his record. Such a
// change is refused here, nothing saved. A file that cannot be read is left to
// the save to name.
bool FrmKadryII::ObywatelstwoZachowujeKlucz() {
  std::optional<RekordKadr> rekord;
  try {
    rekord = ZnajdzKadry(Pracownik().sciezkaKadr, Pracownik().klucz, kRegulaStron);
  } catch (const platform::RuntimeError&) {
    return true;
  }
  if (!rekord || KluczOsoby(PoliczObywatelstwo(txtObywatelstwo.Text(), kRegulaStron), rekord->Pesel,
                            rekord->Paszport) == Pracownik().klucz)
    return true;
  platform::MsgBox(
      "To obywatelstwo zmienia identyfikator pracownika (PESEL albo paszport). Zmień je na "
      "karcie pracownika - zmiany nie zostały zapisane",
      platform::mb::kCritical, "Obywatelstwo");
  return false;
}

std::vector<PoleStrony> FrmKadryII::Pola() {
  return {{&TxtNazwiskoRodowe, &RekordKadr::NazwiskoRodowe},
          {&TxtNazwiskoRodoweMatki, &RekordKadr::NazwiskoRodoweMatki},
          {&TxtWyksztalcenie1, &RekordKadr::Wyksztalcenie1},
          {&TxtUczelnia1, &RekordKadr::Uczelnia1},
          {&TxtRokUkonczenia1, &RekordKadr::RokUkonczenia1},
          {&TxtWyksztalcenie2, &RekordKadr::Wyksztalcenie2},
          {&TxtUczelnia2, &RekordKadr::Uczelnia2},
          {&TxtRokUkonczenia2, &RekordKadr::RokUkonczenia2},
          {&TxtTytulZawodowy, &RekordKadr::TytulZawodowy},
          {&TxtZawodWykonywany, &RekordKadr::ZawodWykonywany},
          {&txtstanowisko, &RekordKadr::Stanowisko},
          {&txtPraca1, &RekordKadr::Praca1},
          {&txtPracaOD1, &RekordKadr::PracaOd1},
          {&TxtPracaDo1, &RekordKadr::PracaDo1},
          {&TxtPraca2, &RekordKadr::Praca2},
          {&TxtPracaOd2, &RekordKadr::PracaOd2},
          {&TxtPracaDo2, &RekordKadr::PracaDo2},
          {&TxtPraca3, &RekordKadr::Praca3},
          {&TxtPracaOd3, &RekordKadr::PracaOd3},
          {&TxtPracaDo3, &RekordKadr::PracaDo3},
          {&TxtPraca4, &RekordKadr::Praca4},
          {&TxtPracaOd4, &RekordKadr::PracaOd4},
          {&TxtPracaDo4, &RekordKadr::PracaDo4},
          {&TxtPraca5, &RekordKadr::Praca5},
          {&TxtPracaOd5, &RekordKadr::PracaOd5},
          {&TxtPracaDo5, &RekordKadr::PracaDo5},
          {&TxtPraca6, &RekordKadr::Praca6},
          {&TxtPracaOd6, &RekordKadr::PracaOd6},
          {&TxtPracaDo6, &RekordKadr::PracaDo6},
          {&TxtPraca7, &RekordKadr::Praca7},
          {&TxtPracaOd7, &RekordKadr::PracaOd7},
          {&TxtPracaDo7, &RekordKadr::PracaDo7},
          {&txtPraca8, &RekordKadr::Praca8},
          {&TxtPracaOd8, &RekordKadr::PracaOd8},
          {&txtPracaDo8, &RekordKadr::PracaDo8},
          {&TxtPraca9, &RekordKadr::Praca9},
          {&TxTPracaOd9, &RekordKadr::PracaOd9},
          {&TxtPracaDo9, &RekordKadr::PracaDo9},
          {&TxtPracaAktualna, &RekordKadr::PracaAktualna},
          {&TxtPracaAktualnaOd, &RekordKadr::PracaAktualnaOd},
          {&TxtPracaAktualnaDo, &RekordKadr::PracaAktualnaDo}};
}

}  // namespace trelvin
