// The tooltips of the yearly rates window: what each box holds and in what
// form, so that a new user types a rate as the calculation reads it (the
// pension rate of both sides, percents as numbers, amounts in złoty).
#include "pay_settings/frm_podatki.h"

namespace trelvin {
namespace {

// Ties a tooltip to its box through a pointer to member, so one constant table serves whichever
// window object is being built and is complete before any window exists.
struct Podpowiedz {
  // Names the box without an object; it becomes a real box only when joined to a window with
  // this->*. A box renamed in the class then stops the build here instead of quietly losing its
  // tooltip.
  platform::TextBox FrmPodatki::*pole;
  // Points at a string literal, which lives as long as the program, so nothing here owns or frees
  // it.
  const char* tekst;
};

// The keyword box keeps the tooltip it has among its controls' properties.
const Podpowiedz kPodpowiedzi[] = {
    {&FrmPodatki::txtStawka1, "stawka podatku w pierwszym progu, w procentach, np. 12"},
    {&FrmPodatki::txtProgI, "górna granica pierwszego progu: roczny dochód w złotych, np. 120000"},
    {&FrmPodatki::txtStawka2, "stawka podatku w drugim progu, w procentach, np. 32"},
    {&FrmPodatki::txtProgII,
     "górna granica drugiego progu w złotych; puste, gdy drugi próg nie ma końca"},
    {&FrmPodatki::txtStawka3,
     "stawka podatku w trzecim progu, w procentach; puste, gdy są tylko dwa progi"},
    {&FrmPodatki::txtProgIII, "górna granica trzeciego progu w złotych; zwykle puste"},
    {&FrmPodatki::txtStawka4, "stawka podatku w czwartym progu, w procentach; zwykle puste"},
    {&FrmPodatki::txtProgIV, "górna granica czwartego progu w złotych; zwykle puste"},
    {&FrmPodatki::txtKwotaUlgi, "miesięczna kwota zmniejszająca podatek w złotych, np. 300"},
    {&FrmPodatki::txtKosztyUzyskania, "miesięczne koszty uzyskania przychodu w złotych, np. 250"},
    {&FrmPodatki::txtPRKu,
     "podwyższone miesięczne koszty uzyskania dla dojeżdżających, w złotych, np. 300"},
    {&FrmPodatki::txtUbrent,
     "składka rentowa pracownika w procentach, np. 1.5; gdy stawka pracodawcy obok jest pusta "
     "lub 0, tu wpisz łączną stawkę obu stron"},
    {&FrmPodatki::txtsklRentPrd, "składka rentowa pracodawcy w procentach, np. 6.5"},
    {&FrmPodatki::txtUbemer,
     "składka emerytalna: łączna stawka pracownika i pracodawcy, np. 19.52"},
    {&FrmPodatki::txtUbChor, "składka chorobowa pracownika w procentach, np. 2.45"},
    {&FrmPodatki::txtUbWypad,
     "składka wypadkowa w procentach, np. 1.67; własna stawka płatnika z jego danych ma "
     "pierwszeństwo"},
    {&FrmPodatki::txtStaFEP,
     "składka na Fundusz Emerytur Pomostowych w procentach, np. 1.5 (za pracę w szczególnych "
     "warunkach)"},
    {&FrmPodatki::txtKasach, "składka zdrowotna: cała stawka w procentach, np. 9"},
    {&FrmPodatki::txtstZDI,
     "część składki zdrowotnej nieodliczana od podatku: 1.25 do 2021 roku, 9 od 2022"},
    {&FrmPodatki::txtFuPr, "składka na Fundusz Pracy w procentach, np. 2.45"},
    {&FrmPodatki::txtFGSP,
     "składka na Fundusz Gwarantowanych Świadczeń Pracowniczych w procentach, np. 0.10"},
    {&FrmPodatki::txtDniPracy, "liczba dni pracy w miesiącu, np. 21"},
    {&FrmPodatki::txtZR, "kwota zasiłku rodzinnego na jedną osobę w złotych"},
    {&FrmPodatki::txtZPielegnacyjny, "kwota zasiłku pielęgnacyjnego w złotych"},
    {&FrmPodatki::txtSklKZP, "kwota (lub wskaźnik) potrącenia na Kasę Zapomogowo-Pożyczkową"},
    {&FrmPodatki::txtSolid, "potrącenie na Solidarność: procent składki związkowej, np. 1"},
    {&FrmPodatki::txtSklZWZ, "potrącenie na związek zawodowy: procent składki, np. 1"},
    {&FrmPodatki::txtSklPZU, "składka na ubezpieczenie w PZU w złotych"},
    {&FrmPodatki::txtTrzynastka,
     "wskaźnik dodatkowego wynagrodzenia rocznego (trzynastki) w procentach, np. 8.5"},
    {&FrmPodatki::txtMInBRUTTO, "minimalne wynagrodzenie brutto za pełny etat w złotych, np. 4806"},
    {&FrmPodatki::txtKwotaGRE,
     "roczna granica podstawy składek emerytalnej i rentowych w złotych, np. 282600"},
    {&FrmPodatki::txtKwPodstZDRwlasciciela,
     "miesięczna podstawa składki zdrowotnej właściciela prowadzącego działalność, w złotych"},
    {&FrmPodatki::TxtKwPodstZUSswiadczSoc,
     "podstawa składek ZUS od świadczeń socjalnych (np. za urlop wychowawczy) w złotych"},
};

}  // namespace

// Runs once for each window, from UstawKontrolki during construction. A box added to the window
// gets a tooltip only when it also gets a row in the table; the test that walks over the window's
// text boxes fails on an empty one. The examples are written with a point although a loaded number
// shows a comma: 1,5 and 1.5 typed into the disability box are both saved as 1.5.
void FrmPodatki::UstawPodpowiedzi() {
  // The order of the rows carries no meaning here, unlike kPolaOkna, where a row's place is also
  // its label's index. Should a box stand in two rows, the later text stays.
  for (const Podpowiedz& podpowiedz : kPodpowiedzi)
    (this->*podpowiedz.pole).SetToolTipText(podpowiedz.tekst);
}

}  // namespace trelvin
