// The button "&Drukuj 2-gą stronę" of page 2: the page's tables (the "E 101"
// heading, boxes, fixed texts, the window's values, the check squares and the
// page mark), drawn in place of the entry area, saved as E101_2<surname> in the
// payer's documents folder, then printed.
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "social_insurance/frm_e101_2.h"
#include "social_insurance/wydruk_e101.h"

namespace trelvin {
namespace {

using platform::Space;

// Around "E 101", the "PL" of point 5, the section number 6 and point 6.
std::vector<RamkaE101> RamkiStrony2() {
  // Each box is left, top, right and bottom in pixels of Picture2. The second one, 40 wide and 30
  // high, surrounds the "PL" drawn at 510, 325. The last two meet at y 680, so moving one means
  // moving the other.
  return {{600, 30, 670, 60}, {500, 320, 540, 350}, {20, 650, 60, 680}, {20, 680, 740, 900}};
}

// Several captions of a row are often one string held apart by runs of spaces. In the row at y 430
// the five captions must fall beside the squares that TrescStrony puts at x 60, 180, 300, 420 and
// 540, so the space counts, the font and those positions change together.
std::vector<NapisE101> NapisyStrony2() {
  NapisE101 ciagDalszy53 = ZwyklyNapisE101(
      0, 0,
      Space(32) +
          "zatrudnienia, które uprawnia osobe ubezpieczoną do dalszego podlegania ustawodawstwu");
  // The 0, 0 above is no real place: the flag puts the text at the left edge, one text line below
  // the one drawn before it. Both continued texts must therefore directly follow the 5.3 entry in
  // the list; another text put between them would pull them away.
  ciagDalszy53.wNastepnejLinii = true;
  NapisE101 koniec53 =
      ZwyklyNapisE101(0, 0, Space(32) + "Państwa, z którego zostala oddelegowana ");
  koniec53.wNastepnejLinii = true;
  // Texts made by ZwyklyNapisE101 give their own left edge. Those made by NapisPrzedPolemE101 give
  // the x of the value they stand before, so "Nr." has the same 400, 260 as txtNr43 in
  // TrescStrony, and both must be moved together.
  return {
      {605, 35, 16, true, "E 101"},
      // The two questions of point 4 take a line each: together they are wider
      // than the page.
      ZwyklyNapisE101(30, 80,
                      "4" + Space(6) + "Kto wypłaca wynagrodzenie oddelegowanemu pracownikowi?"),
      ZwyklyNapisE101(
          30, 94,
          Space(8) + "Kto opłaca składki na ubezpieczenie społeczne oddelegowanego pracownika?"),
      ZwyklyNapisE101(30, 110, "4.1" + Space(4) + "Pracodawca wymieniony w punkcie 2"),
      ZwyklyNapisE101(30, 135, "4.2" + Space(4) + "Firma wymieniona w punkcie 3.4"),
      ZwyklyNapisE101(30, 160, "4.3" + Space(4) + "Inne" + Space(87) + "jeśli tak proszę podać"),
      ZwyklyNapisE101(30, 220, Space(5) + "Nazwa"),
      ZwyklyNapisE101(30, 240, Space(5) + "Adres:"),
      ZwyklyNapisE101(30, 260, Space(5) + "Ulica"),
      NapisPrzedPolemE101(400, 260, "Nr."),
      NapisPrzedPolemE101(580, 260, "Skr. pocztowa"),
      ZwyklyNapisE101(30, 280, Space(5) + "Miejscowość"),
      NapisPrzedPolemE101(450, 280, "Kod pocztowy"),
      NapisPrzedPolemE101(585, 280, "Państwo"),
      ZwyklyNapisE101(30, 320,
                      "5" + Space(5) + "Osoba ubezpieczona nadal podlega ustawodawstwu państwa" +
                          Space(69) + "(1)"),
      {510, 325, 14, true, "PL"},
      ZwyklyNapisE101(30, 390, "5.1" + Space(10) + "na mocy Artykułu"),
      ZwyklyNapisE101(30, 410, "5" + Space(17) + "13.2.d"),
      ZwyklyNapisE101(30, 430,
                      Space(19) + "14.1.a" + Space(30) + "14.2.a" + Space(28) + "14.2.b" +
                          Space(31) + "14.a.1(a)" + Space(24) + "14.a.2"),
      ZwyklyNapisE101(30, 450,
                      Space(19) + "14a.4" + Space(31) + "14b.1" + Space(29) + "14b.2" + Space(32) +
                          "14b.4" + Space(29) + "14c(a)"),
      ZwyklyNapisE101(30, 470, Space(19) + "14e" + Space(34) + "17" + Space(3)),
      ZwyklyNapisE101(30, 500, Space(20) + "Rozporządzenia (EWG)nr 1408/71" + Space(2)),
      ZwyklyNapisE101(30, 520, "5.2" + Space(19) + "od"),
      NapisPrzedPolemE101(280, 520, "do"),
      ZwyklyNapisE101(30, 540,
                      "5.3" + Space(19) +
                          "przez okres prowadzenia działalności (patrz pismo władzy właściwej lub "
                          "wyznaczonego organu w państwie"),
      ciagDalszy53,
      koniec53,
      ZwyklyNapisE101(30, 580, Space(22) + "z dnia"),
      NapisPrzedPolemE101(320, 580, "znak pisma"),
      ZwyklyNapisE101(
          30, 660, "6" + Space(13) + "Instytucja właściwa, której ustawodawstwo będzie stosowane"),
      ZwyklyNapisE101(30, 700, "6.1" + Space(8) + "Nazwa"),
      NapisPrzedPolemE101(470, 700, "Kod(7)"),
      ZwyklyNapisE101(30, 720, "6.2" + Space(8) + "Adres"),
      NapisPrzedPolemE101(120, 740, "Telefon"),
      NapisPrzedPolemE101(460, 740, "Faks"),
      NapisPrzedPolemE101(570, 740, "E-mail"),
      NapisPrzedPolemE101(120, 760, "Ulica"),
      NapisPrzedPolemE101(450, 760, "Nr"),
      NapisPrzedPolemE101(590, 760, "skr.pocztowa"),
      NapisPrzedPolemE101(150, 780, "Miejscowość"),
      NapisPrzedPolemE101(470, 780, "Kod pocztowy"),
      NapisPrzedPolemE101(610, 780, "Państwo"),
      ZwyklyNapisE101(30, 810, "6.3" + Space(8) + "Pieczęć"),
      NapisPrzedPolemE101(450, 810, "6.4 Data"),
      ZwyklyNapisE101(30, 860, Space(119) + "6.5 Podpis"),
  };
}

// Values are 9 point like the fixed texts but bold, which tells them apart on the page. An empty
// text may be passed: nothing is drawn for it.
WartoscE101 Wpis(int x, int y, const std::string& tekst) {
  return {{x, y, 9, true, tekst}, std::nullopt};
}

}  // namespace

// Only gathers the content and draws nothing. The boxes are read at the moment of the call, so
// each press of the button takes what is typed then.
StronaE101 FrmE101_2::TrescStrony() const {
  StronaE101 strona;
  strona.ramki = RamkiStrony2();
  strona.napisy = NapisyStrony2();
  // Point 6.4 is the date typed in its box, or the list date the page was
  // opened at when none is.
  const std::string data = txtData6.Text().empty() ? dataListy_ : txtData6.Text();
  // The coordinates are pixels of the drawn page and match the captions in NapisyStrony2. For the
  // date of 6.4 only a wholly empty box counts as untyped; a single space there already keeps the
  // list date off the page.
  strona.wartosci = {
      Wpis(90, 220, txtNazwa43.Text()),
      Wpis(90, 260, txtUlica43.Text()),
      Wpis(400, 260, txtNr43.Text()),
      Wpis(580, 260, txtSkrPocztowa43.Text()),
      Wpis(120, 280, txtMiejscowosc43.Text()),
      Wpis(450, 280, txtKodPocztowy43.Text()),
      Wpis(585, 280, txtPanstwo43.Text()),
      Wpis(125, 520, txtOd52.Text()),
      Wpis(280, 520, txtDo52.Text()),
      Wpis(150, 580, txtZDNIA53.Text()),
      Wpis(320, 580, txtZnakPisma53.Text()),
      Wpis(140, 700, txtNazwa6.Text()),
      Wpis(470, 700, txtKod7.Text()),
      Wpis(120, 740, txtTelefon6.Text()),
      Wpis(460, 740, txtFaks6.Text()),
      Wpis(570, 740, txtmail6.Text()),
      Wpis(120, 760, txtUlica6.Text()),
      Wpis(450, 760, txtNr6.Text()),
      Wpis(590, 760, txtSkrpocztowa6.Text()),
      Wpis(150, 780, txtMiejscowosc6.Text()),
      Wpis(470, 780, txtKod6.Text()),
      Wpis(610, 780, txtPanstwo6.Text()),
      Wpis(450, 810, data),
  };
  // Each square holds a pointer to its check box, not its value, so the content must be drawn
  // while the window exists. Only a value of 1 fills the square; 0 and the greyed 2 leave it
  // empty.
  strona.kratki = {{300, 105, &Check41},   {300, 130, &Check42},    {300, 155, &Check43},
                   {60, 410, &Check132d},  {60, 430, &Check141a},   {180, 430, &Check142a},
                   {300, 430, &Check142b}, {420, 430, &Check14a1a}, {540, 430, &Check14a2},
                   {60, 450, &Check14a4},  {180, 450, &Check14b1},  {300, 450, &Check14b2},
                   {420, 450, &Check14b4}, {540, 450, &Check14ca},  {60, 470, &Check14e},
                   {180, 470, &Check5117}, {60, 515, &Check52},     {60, 540, &Check53}};
  // The circle is centred on 50, 1000, and the digit starts 4 to the left and 5 above, which puts
  // it in the middle.
  strona.znak = {50, 1000, ZwyklyNapisE101(46, 995, "2")};
  return strona;
}

// Page 2 saves before it prints.
void FrmE101_2::cmdDrukuj_Click() {
  // Must come before the drawing: it hides the entry area, shows Picture2 and clears what an
  // earlier press drew. Without it a box unticked since then would keep its old mark.
  PokazCzystaStrone(Picture1, Picture2);
  RysujStrone(Picture2, TrescStrony());
  // The changes count as saved only when the file was written; after a failure the typing stays
  // unsaved, yet the printing below still runs. The surname is made fit for a file name, so
  // O'Brien gives E101_2O_Brien.bmp, and an empty one gives E101_2.bmp.
  if (ZapiszStroneE101(Picture2.Picture(), PlikStronyE101("E101_2", nazwisko_)))
    ZmianyZapisane();
  // Prints the same picture that was saved, so paper and file agree. A printer failure here
  // touches neither the file nor the saved state.
  DrukujStroneE101(platform::Printer, Picture2.Picture(), "E 101 strona 2 " + nazwisko_);
}

// Saving the window's changes is the whole button press, so it also sends the page to the printer.
// It returns nothing; success shows only through ZmianyZapisane.
void FrmE101_2::ZapiszZmianyOkna() {
  cmdDrukuj_Click();
}

}  // namespace trelvin
