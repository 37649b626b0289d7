// Page III: its boxes in rows, the opening that shows the employee's record, the
// save, and the buttons that lead on and back.
#include "employees/frm_kadry_iii.h"

#include "employees/frm_kadry_iv.h"

namespace trelvin {

FrmKadryIII::FrmKadryIII() : OknoPracownika("frmKadryIII") {
  UstawKontrolki();
  UlozOkno();
  SledzZmiany();
  cmdZapiszZmiany3.Click.Connect([this] { cmdZapiszZmiany3_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
}

void FrmKadryIII::UstawKontrolki() {
  const char* const opisy[] = {"Kursy i szkolenia",
                               "Data",
                               "Uprawnienia",
                               "Szkolenie BHP zakres data szkolenia",
                               "termin ważności",
                               "Okresowe badania lekarskie",
                               "termin ważności",
                               "Służba wojskowa - stosunek do slużby , stopień ",
                               "Data  ukoń.",
                               "Jezyk obcy I - stopien opanowania",
                               "Język obcy II - stopień opanowania",
                               "Jezyk obcy III - stopień opanowania",
                               "Uwaga ! dane kadrowe są chronione prawem zgodnie z Ustawą o ODO"};
  for (int i = 0; i <= lbOpis.UBound(); ++i)
    lbOpis(i).SetCaption(opisy[i]);
  Command1.SetCaption("2 < - &Powrót");
  cmdZapiszZmiany3.SetCaption("&Zapisz zmiany");
  Command3.SetCaption("&Dalej - > 4");
  cmdKoniec.SetCaption("&Koniec");
}

void FrmKadryIII::UlozOkno() {
  using platform::Labelled;
  auto& l = lbOpis;
  // One box holds a course, its date and what it entitles to: the three
  // captions head the boxes together.
  AddRow({&l(0), &l(1), &l(2)});
  AddRow({&TxtKursySzkolenia1});
  AddRow({&TxtKursySzkolenia2});
  AddRow({&TxtKursySzkolenia3});
  AddRow({&TxtKursySzkolenia4});
  AddRow({&TxtKursySzkolenia5});
  AddRow({Labelled(l(3), TxtBHP1), Labelled(l(4), TxtBHP1Termin)});
  AddRow({&TxtBHP2, &TxtBHP2Termin});
  AddRow({&TxtBHP3, &TxtBHP3Termin});
  AddRow({Labelled(l(5), TxtBadaniaLekarskie1), Labelled(l(6), TxtBadaniaLekarskie1Termin)});
  AddRow({&TxtBadaniaLekarskie2, &TxtBadaniaLekarskie2Termin});
  AddRow({Labelled(l(7), txtSluzbaWojskowa), Labelled(l(8), txtDataWojska)});
  AddRow({Labelled(l(9), txtJezykObcyI)});
  AddRow({Labelled(l(10), txtJezykObcyII)});
  AddRow({Labelled(l(11), txtJezykObcyIII)});
  AddRow({&l(12)});
  AddRow({&Command1, &cmdZapiszZmiany3, &Command3, &cmdKoniec});
}

// A failure is shown and ends the opening with the boxes as far as they were filled.
void FrmKadryIII::Form_Load() {
  const Wczytanie wczytanie(*this);
  SetCaption(TytulStronyKadr(Pracownik()));
  WczytajStrone(Pracownik(), Pola());
}

void FrmKadryIII::cmdZapiszZmiany3_Click() {
  const bool zapisana = ZapiszStrone(Pracownik(), [this](RekordKadr& rekord) {
    PrzepiszPola(Pola(), rekord);
    rekord.Pole67 = "";
    rekord.Pole68 = "";
    rekord.Pole74 = "";
  });
  if (zapisana)
    ZmianyZapisane();
}

// Page IV opens for this page's employee; an open page IV of the same employee
// only comes to the front, with its boxes as they were.
void FrmKadryIII::Command3_Click() {
  PokazOknoPracownika(frmKadryIV, Pracownik());
}

void FrmKadryIII::Command1_Click() {
  Unload();
}

void FrmKadryIII::cmdKoniec_Click() {
  Unload();
}

void FrmKadryIII::ZapiszZmianyOkna() {
  cmdZapiszZmiany3_Click();
}

std::vector<PoleStrony> FrmKadryIII::Pola() {
  return {{&TxtKursySzkolenia1, &RekordKadr::KursySzkolenia1},
          {&TxtKursySzkolenia2, &RekordKadr::KursySzkolenia2},
          {&TxtKursySzkolenia3, &RekordKadr::KursySzkolenia3},
          {&TxtKursySzkolenia4, &RekordKadr::KursySzkolenia4},
          {&TxtKursySzkolenia5, &RekordKadr::KursySzkolenia5},
          {&TxtBHP1, &RekordKadr::BHP1},
          {&TxtBHP2, &RekordKadr::BHP2},
          {&TxtBHP3, &RekordKadr::BHP3},
          {&TxtBHP1Termin, &RekordKadr::BHP1Termin},
          {&TxtBadaniaLekarskie1, &RekordKadr::BadaniaLekarskie1},
          {&TxtBadaniaLekarskie2, &RekordKadr::BadaniaLekarskie2},
          {&txtDataWojska, &RekordKadr::DataWojska},
          {&txtSluzbaWojskowa, &RekordKadr::SluzbaWojskowa},
          {&txtJezykObcyI, &RekordKadr::JezykObcyI},
          {&txtJezykObcyII, &RekordKadr::JezykObcyII},
          {&txtJezykObcyIII, &RekordKadr::JezykObcyIII},
          {&TxtBHP2Termin, &RekordKadr::BHP2Termin},
          {&TxtBHP3Termin, &RekordKadr::BHP3Termin},
          {&TxtBadaniaLekarskie1Termin, &RekordKadr::BadaniaLekarskie1Termin},
          {&TxtBadaniaLekarskie2Termin, &RekordKadr::BadaniaLekarskie2Termin}};
}

}  // namespace trelvin
