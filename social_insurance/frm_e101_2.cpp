// Page 2 of the E 101 certificate: its controls and their places, the opening
// for an employee that fills no box, the scroll bar that moves the two frames
// and the drawn page, and the close.
#include "social_insurance/frm_e101_2.h"

#include <string>

#include "common/global_state.h"
#include "social_insurance/kontrolki_e101.h"

namespace trelvin {
namespace {

using platform::Labelled;

// Frame6 stands at left 0 and Frame7 at left 120, both this wide, so Frame7 ends at 120 + 11175 =
// 11295, exactly the width of Picture1 that holds them. A wider value would cut its right edge.
constexpr int kSzerokoscRamki = 11175;

}  // namespace

// The captions and starting texts are set before the handlers are connected, and SledzZmiany comes
// last, when "E 101", "PL" and "6" are already in their boxes.
FrmE101_2::FrmE101_2() : OknoZeZmianami("frmE101_2") {
  UstawKontrolki();
  UstawPolozenie();
  UlozOkno();
  VScroll1.Change.Connect([this] { VScroll1_Change(); });
  // Scroll comes while the thumb is dragged and Change once it is let go, so the same handler
  // serves both and the page follows the drag.
  VScroll1.Scroll.Connect([this] { VScroll1_Change(); });
  cmdDrukuj.Click.Connect([this] { cmdDrukuj_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
  SledzZmiany();
}

// Captions go to the labels by index: 23 texts for lblPunkty 0 to 22 and 16 for lblInstytucja 0 to
// 15. UlozOkno picks labels by the same numbers, for example p(3) "Nazwa" for txtNazwa43, so a
// text inserted in the middle shifts every later pair.
void FrmE101_2::UstawKontrolki() {
  SetCaption("Formularz E 101-2 Wspólnoty Europejskie");
  OpiszEtykiety(
      lblPunkty,
      {"Kto wyplaca wynagrodzenie oddelegowanemu pracownikowi?",
       "Kto opłaca skladki na ubezpieczenie spoleczne oddelegowanego pracownika?",
       "jeśli tak, proszę podać",
       "Nazwa",
       "Adres:",
       "Ulica",
       "Nr",
       "Skr.pocztowa",
       "Miejscowość",
       "Kod pocztowy",
       "Państwo",
       "5       Osoba ubezpieczona nadal podlega ustawodawstwu państwa",
       "(1)",
       "5.1     na mocy Artykułu",
       "Rozporzadzenia (EWG) nr 1408/71",
       "od",
       "do",
       "przez okres prowadzenia działalności (patrz pismo władzy właściwej lub wyznaczonego",
       "z dnia",
       "znak pisma",
       "Instytucja wlaściwa, której ustawodawstwo będzie stosowane",
       "organu w państwie zatrudnienia, które uprawnia osobe ubezpieczoną do dalszego",
       "podlegania ustawodawstwu Państwa, z którego zostala oddelegowana"});
  // The drawn page does not read Text26, Text1 or Text3, nor the captions; it has its own texts in
  // NapisyStrony2. A wording changed here has to be changed there as well.
  Text26.SetText("E 101");
  Check41.SetCaption("4.1    Firma wymieniona w punkcie 2");
  Check42.SetCaption("4.2    Firma wymieniona w punkcie 3.4");
  Check43.SetCaption("4.3    Inne");
  Text1.SetText("PL");
  Check132d.SetCaption("13.2.d");
  Check141a.SetCaption("14.1.a");
  Check142a.SetCaption("14.2.a");
  Check142b.SetCaption("14.2.b");
  Check14a1a.SetCaption("14a1(a)");
  Check14a2.SetCaption("14a.2");
  Check14a4.SetCaption("14.a.4");
  Check14b1.SetCaption("14b.1");
  Check14b2.SetCaption("14b.2");
  Check14b4.SetCaption("14b.4");
  Check14ca.SetCaption("14c(a)");
  Check14e.SetCaption("14e");
  Check5117.SetCaption("17");
  Check52.SetCaption("5.2");
  Check53.SetCaption("5.3");
  Text3.SetText("6");
  OpiszEtykiety(lblInstytucja,
                {"6.1  Nazwa", "Kod(7)", "6.2  Adres", "Telefon", "Faks", "E-mail", "Ulica", "Nr",
                 "Skr.pocztowa", "Miejscowość", "Kod pocztowy", "Państwo pocztowa", "6.3  Pieczęć",
                 "6.4  Data", "6.5 Podpis", "........................................"});
  cmdDrukuj.SetCaption("&Drukuj 2-gą stronę");
  cmdKoniec.SetCaption("&Koniec");
}

void FrmE101_2::UstawPolozenie() {
  Resize(12210, 10875);
  // This top lasts only until Form_Load, which puts the entry area at 5.
  Picture1.Move(360, -4560, 11295, 14763);
  // In twips, at 15 to a pixel: 11295 / 15 = 753 and 15817 / 15 = 1054 and a fraction, so the page
  // is 753 by 1054 pixels. The drawing tables count in those pixels.
  Picture2.Move(240, -4800, 11295, 15817);
  Picture2.SetVisible(false);
  VScroll1.Move(11760, 120, 255, 9975);
  Frame6.Move(0, 120, kSzerokoscRamki, 9375);
  Frame7.Move(120, 9480, kSzerokoscRamki, 4335);
  cmdDrukuj.Move(6120, 10200, 2055, 375);
  cmdKoniec.Move(9360, 10200, 1695, 375);
}

void FrmE101_2::UlozOkno() {
  auto& p = lblPunkty;
  Frame6.AddRow({&Text26});
  Frame6.AddRow({&p(0)});
  Frame6.AddRow({&p(1)});
  Frame6.AddRow({&Check41});
  Frame6.AddRow({&Check42});
  Frame6.AddRow({&Check43, &p(2)});
  Frame6.AddRow({Labelled(p(3), txtNazwa43)});
  Frame6.AddRow({&p(4)});
  Frame6.AddRow(
      {Labelled(p(5), txtUlica43), Labelled(p(6), txtNr43), Labelled(p(7), txtSkrPocztowa43)});
  Frame6.AddRow({Labelled(p(8), txtMiejscowosc43), Labelled(p(9), txtKodPocztowy43),
                 Labelled(p(10), txtPanstwo43)});
  Frame6.AddRow({&p(11), &Text1, &p(12)});
  Frame6.AddRow({&p(13)});
  Frame6.AddRow({&Check132d, &Check141a, &Check142a, &Check142b, &Check14a1a});
  Frame6.AddRow({&Check14a2, &Check14a4, &Check14b1, &Check14b2, &Check14b4});
  Frame6.AddRow({&Check14ca, &Check14e, &Check5117});
  Frame6.AddRow({&p(14)});
  Frame6.AddRow({&Check52, Labelled(p(15), txtOd52), Labelled(p(16), txtDo52)});
  Frame6.AddRow({&Check53, &p(17)});
  // Captions 21 and 22 carry on the sentence begun by 17, so the rows follow the reading order and
  // not the index order.
  Frame6.AddRow({&p(21)});
  Frame6.AddRow({&p(22)});
  Frame6.AddRow({Labelled(p(18), txtZDNIA53), Labelled(p(19), txtZnakPisma53)});
  Frame6.AddRow({&Text3, &p(20)});

  auto& i = lblInstytucja;
  Frame7.AddRow({Labelled(i(0), txtNazwa6), Labelled(i(1), txtKod7)});
  Frame7.AddRow({&i(2)});
  Frame7.AddRow({Labelled(i(3), txtTelefon6), Labelled(i(4), txtFaks6), Labelled(i(5), txtmail6)});
  Frame7.AddRow(
      {Labelled(i(6), txtUlica6), Labelled(i(7), txtNr6), Labelled(i(8), txtSkrpocztowa6)});
  Frame7.AddRow(
      {Labelled(i(9), txtMiejscowosc6), Labelled(i(10), txtKod6), Labelled(i(11), txtPanstwo6)});
  Frame7.AddRow({&i(12), Labelled(i(13), txtData6)});
  Frame7.AddRow({&i(14), &i(15)});

  Picture1.AddRow({&Frame6});
  Picture1.AddRow({&Frame7});
  // The two pictures share a row because only one is seen at a time: Picture1 for typing, Picture2
  // once the page is drawn.
  AddRow({&Picture1, &Picture2, &VScroll1});
  AddRow({&cmdDrukuj, &cmdKoniec});
}

// The page opened alone takes the chosen employee; page 1 then gives its own.
void FrmE101_2::Form_Load() {
  // The guard has a name so that it lives to the end of the method; an unnamed one would end on
  // this very line.
  const Wczytanie wczytanie(*this);
  // These are copies, so an employee or list chosen elsewhere later does not reach an open page.
  // PokazDla may replace the key and surname afterwards, but never the list date.
  klucz_ = IdWybranejOsoby;
  nazwisko_ = NazwiskoWybranejOsoby;
  dataListy_ = DataListy;
  UstawPrzewijanieE101(VScroll1);
  UstawGore(Picture1, 5);
}

void FrmE101_2::PokazDla(const std::string& klucz, const std::string& nazwisko) {
  if (IsLoaded() && klucz != klucz_) {
    Unload();
    // Still loaded after Unload means the closing was refused. The page is then shown with its old
    // key and surname, and the new employee is dropped.
    if (IsLoaded()) {
      Show();
      return;
    }
  }
  Show();
  // Set after Show, because a page that Show has to load runs Form_Load, which would overwrite
  // them with the globally chosen employee. For an unchanged key nothing is unloaded and the typed
  // text stays.
  klucz_ = klucz;
  nazwisko_ = nazwisko;
}

void FrmE101_2::VScroll1_Change() {
  // Kept as a double so that the divisions keep their fractions. At the end of the bar, 32700, the
  // frames move up by 6540, Frame6 to -6535 and Frame7 to 2940, always 9475 apart, while Picture2
  // moves by 10900 to -10895. All three move whichever picture is visible.
  const double v = VScroll1.Value();
  UstawGore(Frame6, 5 - v / 5);
  UstawGore(Frame7, 9480 - v / 5);
  UstawGore(Picture2, 5 - v / 3);
}

void FrmE101_2::cmdKoniec_Click() {
  // Unloading may be refused, so nothing that counts on a closed page may follow this call.
  Unload();
}

}  // namespace trelvin
