// The button "&Drukuj 1 stronę" of page 1: the page's tables (heading, boxes,
// fixed texts, the window's values with their boxes, the check squares and the
// page mark), drawn in place of the entry area, printed, then saved as
// E101_1<surname> in the payer's documents folder.
#include <string>
#include <utility>
#include <vector>

#include "platform/printer.h"
#include "platform/text.h"
#include "social_insurance/frm_e101.h"
#include "social_insurance/wydruk_e101.h"

namespace trelvin {
namespace {

using platform::Space;

// Page 1 is described as plain tables of coordinates and texts, which are then drawn in one pass.
// The helpers up to WPolu build the tables, and TrescStrony joins them with the window's current
// texts and check boxes into a StronaE101. The button's handler clears Picture2, draws that page
// into it, and hands the same picture first to the printer and then to the file. Labels and value
// boxes lie in separate tables tied only by their coordinates, so moving a box means changing its
// label as well.
std::vector<WierszNaglowkaE101> NaglowekStrony1() {
  // The fields are the size, bold, the text and, where given, true to keep the next piece on the
  // same line. "Rozporządzenie dot.", "E 101" with "PL", and "(1)" therefore share one line, and
  // the line below starts lower by the height of the last piece, at 4 points. The empty 9-point
  // text leaves a blank line above the title.
  return {
      {8, false, Space(200) + "Patrz ''Pouczenie'' strona 3"},
      {12, true, Space(3) + "WSPÓLNOTY EUROPEJSKIE"},
      {9, true, Space(4) + "Rozporządzenie dot. zabezpieczenia społecznego" + Space(2), true},
      {16, true, Space(50) + "E 101" + Space(5) + "PL", true},
      {4, false, Space(5) + "(1)"},
      {9, true, Space(11) + "EOG*"},
      {9, true, ""},
      {9, true, Space(38) + "ZAŚWIADCZENIE DOTYCZĄCE USTAWODAWSTWA WŁAŚCIWEGO "},
      {8, false,
       Space(7) + "Rozporzadzenie" + Space(2) +
           "(EWG) nr 1408/71: Art. 13.2.d; Art. 14.1.a; Art. 14.2.a; Art. 14.2.b; Art. "
           "14a.1.(a),2 i 4; Art.14b.1.2 i 4;Art.14c(a);Art.14.e;Art. 17" +
           Space(2)},
      {8, false,
       Space(48) +
           "Rozporzadzenie (EWG) nr 574/72: Art. 11.1; Art 12a.2(a), 5(c) i 7(a); Art. 12b"},
  };
}

// Around "E 101" and "PL", the section numbers 1 and 2, the sections 1 and 2 and
// points 3.4 to 3.6.
std::vector<RamkaE101> RamkiStrony1() {
  // Corners are left, top, right, bottom. The section frames have to enclose the value boxes of
  // TrescStrony: section 1 ends at 320 below a last box ending at 315, and points 3.4 to 3.6 end
  // at 1005 below one ending at 995.
  return {{600, 30, 670, 60},  {680, 30, 720, 60},  {20, 110, 50, 140},  {20, 330, 50, 360},
          {20, 140, 750, 320}, {20, 360, 750, 540}, {20, 780, 750, 1005}};
}

// The labels of the boxes end before their boxes (NapisPrzedPolemE101), so that
// no value is painted over a label whatever the width of the screen's font.
// The two lines of an address of point 3.4, the street's at `y`.
std::vector<NapisE101> AdresStatku(int y) {
  // For NapisPrzedPolemE101 the x is the left edge of the box that follows, not the start of the
  // text, so 510, 650, 135 and 530 must equal the x1 of the ship's boxes in TrescStrony. Each
  // label sits 5 pixels below the top of its box: `y` 860 goes with boxes at 855, and the second
  // line at 890 with boxes at 885.
  return {
      ZwyklyNapisE101(30, y, "3.4" + Space(8) + "Ulica"),
      NapisPrzedPolemE101(510, y, "Nr"),
      NapisPrzedPolemE101(650, y, "skr.pocztowa"),
      ZwyklyNapisE101(30, y + 30, "3.4"),
      NapisPrzedPolemE101(135, y + 30, "Miejscowość"),
      NapisPrzedPolemE101(530, y + 30, "Kod pocztowy"),
      NapisPrzedPolemE101(650, y + 30, "Państwo"),
  };
}

std::vector<NapisE101> NapisyStrony1() {
  // The labels set before a box repeat its left edge and lie 5 below its top, which puts them
  // level with the value: "Obywatelstwo" at 305, 200 belongs to the box {305, 195, 500, 215}.
  std::vector<NapisE101> napisy = {
      {26, 112, 14, true, "1"},
      ZwyklyNapisE101(90, 120, "Osoba zatrudniona"),
      ZwyklyNapisE101(520, 120, "Osoba pracująca na wlasny rachunek"),
      ZwyklyNapisE101(30, 150, "1.1 Nazwisko(2)"),
      ZwyklyNapisE101(30, 175, "1.2 Imie(imiona)"),
      NapisPrzedPolemE101(530, 175, "Poprzednie imiona i nazwiska"),
      NapisPrzedPolemE101(145, 200, "1.3 Data urodzenia(3)"),
      NapisPrzedPolemE101(305, 200, "Obywatelstwo"),
      NapisPrzedPolemE101(555, 200, "D.N.I.(4)"),
      ZwyklyNapisE101(30, 225, "1.4 Adres stałego zamieszkania : "),
      NapisPrzedPolemE101(80, 250, "Ulica"),
      NapisPrzedPolemE101(360, 250, "Nr."),
      NapisPrzedPolemE101(540, 250, "Skr. pocztowa"),
      NapisPrzedPolemE101(120, 275, "Miejscowość"),
      NapisPrzedPolemE101(430, 275, "Kod pocztowy"),
      NapisPrzedPolemE101(580, 275, "Państwo"),
      ZwyklyNapisE101(30, 300, "1.5 Nr ubezpieczenia(5)" + Space(2)),
      {26, 335, 14, true, "2"},
      ZwyklyNapisE101(90, 335, "Pracodawca"),
      ZwyklyNapisE101(520, 335, "Działalność na wlasny rachunek"),
      NapisPrzedPolemE101(190, 370, "2.1 Nazwa pracodawcy lub firmy"),
      ZwyklyNapisE101(24, 395, "2.2 Nr. identyfikacyjny (6)"),
      ZwyklyNapisE101(30, 420, "2.3 Pracodawca jest agencją pośrednictwa "),
      ZwyklyNapisE101(370, 420, "Tak" + Space(20) + "Nie"),
      ZwyklyNapisE101(30, 445, "2.4 Adres :"),
      NapisPrzedPolemE101(90, 465, "Telefon"),
      NapisPrzedPolemE101(320, 465, "Faks"),
      NapisPrzedPolemE101(540, 465, "E-mail"),
      NapisPrzedPolemE101(90, 490, "Ulica"),
      NapisPrzedPolemE101(420, 490, "Nr."),
      NapisPrzedPolemE101(580, 490, "Skr.pocztowa "),
      NapisPrzedPolemE101(120, 515, "Miejscowość"),
      NapisPrzedPolemE101(435, 515, "Kod pocztowy"),
      NapisPrzedPolemE101(580, 515, "Państwo"),
      ZwyklyNapisE101(30, 560, "3" + Space(12) + "Wyżej wymieniona osoba ubezpieczona "),
      ZwyklyNapisE101(30, 590, "3.1"),
      // Right of its square and on two lines, so that it ends before its box.
      ZwyklyNapisE101(90, 584, "jest zatrudniona przez wyzej wymienionego"),
      ZwyklyNapisE101(90, 598, "pracodawcę od"),
      ZwyklyNapisE101(30, 620, Space(22) + "Prowadzi działalność na własny rachunek od"),
      ZwyklyNapisE101(30, 650, Space(22) + "w"),
      ZwyklyNapisE101(30, 680,
                      "3.2" + Space(17) +
                          "jest odelegowana lub będzie prowadzić działalność na wlasny rachunek"),
      ZwyklyNapisE101(30, 694, Space(22) + "przez okres,który będzie prawdopodobnie trwać"),
      ZwyklyNapisE101(30, 710, Space(22) + "od"),
      NapisPrzedPolemE101(420, 710, "do"),
      ZwyklyNapisE101(30, 740, "3.3" + Space(17) + "do firm(y) wymienionych(ej) poniżej"),
      ZwyklyNapisE101(520, 740, "na statek wymieniony poniżej"),
      ZwyklyNapisE101(30, 790, "3.4" + Space(8) + "Nazwa (nazwy) firmy lub statku"),
      ZwyklyNapisE101(30, 810, "-"),
      ZwyklyNapisE101(30, 830, "3.5" + Space(8) + "Adres(y)"),
  };
  // The two addresses start 60 apart, giving lines at 860, 890, 920 and 950. The vector returned
  // by AdresStatku lives until its inner loop ends and is used nowhere else, so its labels can be
  // moved out.
  for (const int y : {860, 920})
    for (NapisE101& napis : AdresStatku(y))
      napisy.push_back(std::move(napis));
  napisy.push_back(ZwyklyNapisE101(30, 980, "3.6"));
  // 160 is the left edge of the box of txtNrIdentyfikacyjnyStatku, whose top is 975.
  napisy.push_back(NapisPrzedPolemE101(160, 980, "Nr. identyfikacyjny"));
  return napisy;
}

// A value of the window in its box: the text 5 pixels right of the box's
// top-left corner and `odGory` below it.
WartoscE101 WPolu(const platform::TextBox& pole, RamkaE101 ramka, bool pogrubiona, int odGory = 5) {
  // The surname's box {120, 145, 740, 165} puts its text at 125, 150 in 9 points. The text is
  // neither shortened nor wrapped here, and an empty one still gives a box to frame.
  return {{ramka.x1 + 5, ramka.y1 + odGory, 9, pogrubiona, pole.Text()}, ramka};
}

}  // namespace

// Nothing is kept between calls: the texts are read from the window each time, so a changed value
// shows at the next drawing. The squares hold pointers to this window's check boxes instead, so
// the returned page must not be used after the window is gone.
StronaE101 FrmE101::TrescStrony() const {
  // These two name the bold argument of WPolu: values of sections 1 and 2 are bold, those of
  // section 3 normal.
  constexpr bool kSekcje12 = true;
  constexpr bool kSekcja3 = false;
  StronaE101 strona;
  strona.naglowek = NaglowekStrony1();
  strona.ramki = RamkiStrony1();
  strona.napisy = NapisyStrony1();
  // The corners here are the reference for the labels in NapisyStrony1 and AdresStatku. txtDNI
  // alone passes its own offset, 10, so its text starts at 205 in a box whose top is 195.
  strona.wartosci = {
      WPolu(txtNazwisko, {120, 145, 740, 165}, kSekcje12),
      WPolu(txtImie, {120, 170, 380, 190}, kSekcje12),
      WPolu(txtPoprzednie, {530, 170, 740, 190}, kSekcje12),
      WPolu(txtDataUrodzenia, {145, 195, 225, 215}, kSekcje12),
      WPolu(txtObywatelstwo, {305, 195, 500, 215}, kSekcje12),
      WPolu(txtDNI, {555, 195, 740, 215}, kSekcje12, 10),
      WPolu(TxtUlica, {80, 245, 320, 265}, kSekcje12),
      WPolu(txtNr, {360, 245, 450, 265}, kSekcje12),
      WPolu(txtSkrPocztowa, {540, 245, 740, 265}, kSekcje12),
      WPolu(txtMiejscowosc, {120, 270, 340, 290}, kSekcje12),
      WPolu(txtKodPocztowy, {430, 270, 520, 290}, kSekcje12),
      WPolu(txtPanstwo, {580, 270, 740, 290}, kSekcje12),
      WPolu(txtNrUbezpieczenia, {160, 295, 740, 315}, kSekcje12),
      WPolu(txtNazwaP, {190, 365, 740, 385}, kSekcje12),
      WPolu(txtNrIdentyfikacyjny, {155, 390, 740, 410}, kSekcje12),
      WPolu(txtTelefonP, {90, 460, 270, 480}, kSekcje12),
      WPolu(txtFAXP, {320, 460, 480, 480}, kSekcje12),
      WPolu(txtMailP, {540, 460, 740, 480}, kSekcje12),
      WPolu(txtUlicaP, {90, 485, 380, 505}, kSekcje12),
      WPolu(txtNrP, {420, 485, 490, 505}, kSekcje12),
      WPolu(txtSkrPocztowaP, {580, 485, 740, 505}, kSekcje12),
      WPolu(txtMiejscowoscP, {120, 510, 340, 530}, kSekcje12),
      WPolu(txtKodP, {435, 510, 520, 530}, kSekcje12),
      WPolu(txtPanstwoP, {580, 510, 740, 530}, kSekcje12),
      WPolu(txtzatrudnienieOd, {380, 590, 740, 610}, kSekcja3),
      WPolu(txtDzialalnoscOD, {380, 620, 740, 640}, kSekcja3),
      WPolu(txtDzialalnoscW, {120, 650, 740, 670}, kSekcja3),
      WPolu(txtDelegacjaOd, {120, 705, 390, 725}, kSekcja3),
      WPolu(txtDelegacjaDo, {420, 705, 740, 725}, kSekcja3),
      WPolu(txtNazwaStatku, {40, 805, 740, 825}, kSekcja3),
      WPolu(txtUlicaStatku, {100, 855, 490, 875}, kSekcja3),
      WPolu(txtNrStatku, {510, 855, 570, 875}, kSekcja3),
      WPolu(txtSkrPocztowaStatku, {650, 855, 740, 875}, kSekcja3),
      WPolu(txtMiejscowoscStatku, {135, 885, 450, 905}, kSekcja3),
      WPolu(txtKodStatku, {530, 885, 600, 905}, kSekcja3),
      WPolu(txtPanstwoStatku, {650, 885, 740, 905}, kSekcja3),
      WPolu(txtUlica2Statku, {100, 915, 490, 935}, kSekcja3),
      WPolu(txtNr2Statku, {510, 915, 570, 935}, kSekcja3),
      WPolu(txtSkrPocztowa2Statku, {650, 915, 740, 935}, kSekcja3),
      WPolu(txtMiejscowosc2Statku, {135, 945, 450, 965}, kSekcja3),
      WPolu(txtKod2Statku, {530, 945, 600, 965}, kSekcja3),
      WPolu(txtPanstwo2Statku, {650, 945, 740, 965}, kSekcja3),
      WPolu(txtNrIdentyfikacyjnyStatku, {160, 975, 740, 995}, kSekcja3),
  };
  // The heading's pair and section 2's pair, which has no boxes of its own, both
  // follow the heading's check boxes; point 2.3 follows its "Tak" and "Nie".
  strona.kratki = {{70, 120, &Check1},  {500, 120, &Check2}, {70, 335, &Check1},
                   {500, 335, &Check2}, {400, 420, &Check3}, {500, 420, &Check4},
                   {70, 590, &Check5},  {70, 620, &Check6},  {70, 680, &Check7},
                   {70, 740, &Check8},  {500, 740, &Check9}};
  // The digit starts 4 left of and 5 above the mark's own point, which places it inside the
  // circle; move the two together.
  strona.znak = {730, 1020, ZwyklyNapisE101(726, 1015, "1")};
  return strona;
}

// Page 1 prints before it saves.
void FrmE101::cmdDrukuj_Click() {
  // Clearing comes first, because Picture2 still holds the page of an earlier press and the new
  // texts would be painted over the old ones.
  PokazCzystaStrone(Picture1, Picture2);
  RysujStrone(Picture2, TrescStrony());
  // The printer gets the finished picture, not the tables, so paper and file show the same page.
  // The document's name uses the surname and first name as they stand in the boxes now.
  DrukujStroneE101(platform::Printer, Picture2.Picture(),
                   "E 101 strona 1 " + txtNazwisko.Text() + " " + txtImie.Text());
  // A failed print does not stop the handler from reaching this step. The changes count as saved
  // only when the file was written; after a failure the window still has unsaved changes.
  if (ZapiszStroneE101(Picture2.Picture(), PlikStronyE101("E101_1", txtNazwisko.Text())))
    ZmianyZapisane();
}

// Saving the window's changes is the same as pressing the button, so it also prints a page. It
// returns nothing: whether the save succeeded shows only in whether ZmianyZapisane was called.
void FrmE101::ZapiszZmianyOkna() {
  cmdDrukuj_Click();
}

}  // namespace trelvin
