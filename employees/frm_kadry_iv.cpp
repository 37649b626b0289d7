// Page IV: its boxes in rows, the opening that shows the employee's record, the
// save, and the buttons that lead back.
#include "employees/frm_kadry_iv.h"

#include "employees/frm_kadry_ii.h"
#include "employees/frm_kadry_iii.h"

namespace trelvin {

FrmKadryIV::FrmKadryIV() : OknoPracownika("frmKadryIV") {
  UstawKontrolki();
  UlozOkno();
  SledzZmiany();
  Command2.Click.Connect([this] { Command2_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
}

void FrmKadryIV::UstawKontrolki() {
  const char* const opisy[] = {
      "Stan cywilny",
      "Nazwisko małżonka",
      "z domu",
      "Imie",
      "Data urodzenia",
      "Adres zamieszkania telefon",
      "Praca adres telefon",
      "Dzieci",
      "Data urodzenia",
      "Uwaga ! dane kadrowe są chronione prawem zgodnie z Ustawą o Ochronie Danych Osobowych"};
  for (int i = 0; i <= lbOpis.UBound(); ++i)
    lbOpis(i).SetCaption(opisy[i]);
  Command1.SetCaption("3 < &Powrót");
  Command2.SetCaption("&Zapisz zmiany");
  Command3.SetCaption("&Do poczatku");
  cmdKoniec.SetCaption("&Koniec");
}

void FrmKadryIV::UlozOkno() {
  using platform::Labelled;
  auto& l = lbOpis;
  AddRow({Labelled(l(0), txtStanCywilny)});
  AddRow({Labelled(l(1), txtNazwiskoMalzonka), Labelled(l(2), txtNazwiskoPanienskieZony)});
  AddRow({Labelled(l(3), txtImieMalzonka), Labelled(l(4), txtDataUrodzeniaMalzonka)});
  AddRow({Labelled(l(5), txtAdresMazonka)});
  AddRow({Labelled(l(6), txtPracaMalzonka)});
  AddRow({Labelled(l(7), txtDzieci(0)), Labelled(l(8), txtDzieciData(0))});
  for (int i = 1; i <= txtDzieci.UBound(); ++i)
    AddRow({&txtDzieci(i), &txtDzieciData(i)});
  AddRow({&l(9)});
  AddRow({&Command1, &Command2, &Command3, &cmdKoniec});
}

// A failed reading is shown and started once more from the file's first record;
// a second failure ends the opening after its message, so a damaged file cannot
// hold the user in a series of messages.
void FrmKadryIV::Form_Load() {
  const Wczytanie wczytanie(*this);
  SetCaption(TytulStronyKadr(Pracownik()));
  if (!WczytajStrone(Pracownik(), Pola()))
    WczytajStrone(Pracownik(), Pola());
}

void FrmKadryIV::Command2_Click() {
  if (ZapiszStrone(Pracownik(), [this](RekordKadr& rekord) { PrzepiszPola(Pola(), rekord); }))
    ZmianyZapisane();
}

void FrmKadryIV::Command1_Click() {
  Unload();
}

// Back to the employee card: closes this page and the two before it, each
// asking about its typed changes; a page kept open stops the way back there.
void FrmKadryIV::Command3_Click() {
  Unload();
  if (IsLoaded())
    return;
  frmKadryIII.Unload();
  if (!frmKadryIII.IsLoaded())
    frmKadryII.Unload();
}

void FrmKadryIV::cmdKoniec_Click() {
  Unload();
}

void FrmKadryIV::ZapiszZmianyOkna() {
  Command2_Click();
}

std::vector<PoleStrony> FrmKadryIV::Pola() {
  return {{&txtStanCywilny, &RekordKadr::StanCywilny},
          {&txtNazwiskoPanienskieZony, &RekordKadr::NazwiskoPanienskieZony},
          {&txtDzieci(0), &RekordKadr::Dzieci1},
          {&txtDzieci(1), &RekordKadr::Dzieci2},
          {&txtDzieci(2), &RekordKadr::Dzieci3},
          {&txtDzieci(3), &RekordKadr::Dzieci4},
          {&txtDzieci(4), &RekordKadr::Dzieci5},
          {&txtDzieci(5), &RekordKadr::Dzieci6},
          {&txtDzieci(6), &RekordKadr::Dzieci7},
          {&txtNazwiskoMalzonka, &RekordKadr::NazwiskoMalzonka},
          {&txtImieMalzonka, &RekordKadr::ImieMalzonka},
          {&txtDataUrodzeniaMalzonka, &RekordKadr::DataUrodzeniaMalzonka},
          {&txtAdresMazonka, &RekordKadr::AdresMalzonka},
          {&txtPracaMalzonka, &RekordKadr::PracaMalzonka},
          {&txtDzieciData(0), &RekordKadr::DzieciData1},
          {&txtDzieciData(1), &RekordKadr::DzieciData2},
          {&txtDzieciData(2), &RekordKadr::DzieciData3},
          {&txtDzieciData(3), &RekordKadr::DzieciData4},
          {&txtDzieciData(4), &RekordKadr::DzieciData5},
          {&txtDzieciData(5), &RekordKadr::DzieciData6},
          {&txtDzieciData(6), &RekordKadr::DzieciData7}};
}

}  // namespace trelvin
