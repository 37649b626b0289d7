// The PIT-11 window: its controls and arrangement, the opening for the chosen
// employee and the closing.
#include "income_tax/frm_pit11.h"

#include <optional>
#include <string>

#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/zmiene.h"
#include "income_tax/przelom_roku.h"
#include "platform/control_array.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "platform/text_box.h"
#include "printing/karty_list_potwierdzone.h"

namespace trelvin {
namespace {

// The index here is the row number w that UlozOkno uses for lbZrodlo, txtRMII, txtSKLZUSII and
// txtzaliczkaII, and for the lookups kKosztyWiersza and kZdrowotneWiersza. Moving an entry would
// therefore put its caption beside another row's boxes. The number inside a caption is not the
// index: "5." stands at index 2 and "11." at index 8.
constexpr const char* kZrodla[] = {
    "2.Dniówki obrachunkowe i udziały",
    "3. Emerytury i renty zagraniczne.....",
    "5. Świadczenia z FP i FGŚP............",
    "6. Przychody z umów zlecenia........",
    "7.Czynności związane z pełnieniem ob.społ",
    "8.Udzial w organach",
    "9.Kontrakt menadzerski",
    "10. Prawa autorskie................................",
    "11. Inne źródła...........................................",
};

// A column's amount over row 1 and the other income rows: the printed form has
// one box of it for every row.
std::string SumaWierszy(const platform::TextBox& rok,
                        const platform::ControlArray<platform::TextBox>& wiersze) {
  // Starts from the year row's box and adds each box of the array, all read from their text by
  // WartoscPola. Decimal fractions added as doubles can leave a binary tail (0.1 + 0.2 gives
  // 0.30000000000000004), so the sum goes through BezResztyBinarnej before CStr turns it into
  // text.
  double suma = WartoscPola(rok.Text());
  wiersze.ForEach([&suma](const platform::TextBox& pole) { suma += WartoscPola(pole.Text()); });
  return platform::CStr(BezResztyBinarnej(suma));
}

}  // namespace

void PokazPit11(const PracownikOkna& dla) {
  PokazOknoPracownika(frmPit11, dla);
}

// Sets only what is the same for every employee: captions, arrangement and button handlers.
// Whatever depends on the employee or the list date is set in Form_Load.
FrmPit11::FrmPit11() : OknoPracownika("frmPit11") {
  Label1.SetCaption("Dane z kartotek płacowych od");
  Label2.SetCaption("  do");
  Label3.SetCaption("(dd-mm-rrrr)");
  lbNaglLp.SetCaption("Lp.");
  lbNaglPlaca.SetCaption("Płaca");
  lbNaglGodziny.SetCaption("Godziny");
  lbNaglDodatki.SetCaption("Dodatki");
  lbNaglRazem.SetCaption("Razem Przychód");
  lbNaglKoszty.SetCaption("Koszty Uzyska");
  lbNaglSkladkaInd.SetCaption("Skladka Zdr.I");
  lbNaglNFZ.SetCaption("  NFZ");
  lbNaglStawkaNFZ.SetCaption("7,75%");
  lbNaglSkladkiZUS.SetCaption("Składki ZUS");
  lbNaglUlga.SetCaption("Ulga");
  lbNaglPodatek.SetCaption("Podatek");
  // The month arrays count from 0 while the row label shows 1 to 12, so index 2 is the row
  // labelled "3". The ten amount columns start at "0" rather than blank.
  for (int m = 0; m < 12; ++m) {
    lbLp(m).SetCaption(std::to_string(m + 1));
    for (auto* kolumna : {&lbPlacaM, &LbGodzinyM, &LbDodatkiM, &LbRazemM, &lbkosztU, &LbSkladkaInd,
                          &lbNFZ8, &lbSkladkiZUS, &lbUlga, &lbZaliczka})
      (*kolumna)(m).SetCaption("0");
  }
  lbTrzynastka.SetCaption("Trzynasta pesja,,,,,,,,,,,,,,,");
  lbJubileusz.SetCaption("Nagrody Jubileuszowe...");
  lbSwUrlopowe.SetCaption("Świadczenia  Urlopowe..");
  lbRR.SetCaption("1.RR");
  lbZwolnione.SetCaption("Przychody zwolnione (do 26 lat)");
  lbZwolnioneDruk.SetCaption(
      "Druk PIT11(ver21) nie ma pola na przychody zwolnione: wpisz je na druku ręcznie.");
  // The 9 has to match the length of kZrodla and the row loop in UlozOkno; a larger bound would
  // read past the end of the captions.
  for (int w = 0; w < 9; ++w)
    lbZrodlo(w).SetCaption(kZrodla[w]);
  lbZwolnioneZlecen.SetCaption("Przychody zwolnione z umów zlecenia (do 26 lat)");
  lbBrak.ForEach([](platform::Label& x) { x.SetCaption("      X"); });
  lbPrzychody77.SetCaption("Przychody 77");
  lbPrzychody78.SetCaption("Przychody78 pomocy");
  lbKosztyU.SetCaption("D.Inf Koszty uzysk");
  txtKosztyU.SetToolTipText("Wpisz  od 1 do 4  zgodnie z opisem o kosztach uzyskania");
  lbPitR.SetCaption("Infor. o PIT-R");
  Option1.SetCaption("Tak");
  Option2.SetCaption("Nie");

  // The character after "&" is the button's access key. The eight keys in use here are P, Z, U, O,
  // E, 4, D and K, so a new or renamed button needs a letter outside these.
  cmdPobierz.SetCaption("&Pobierz z kartotek");
  cmdZapisz.SetCaption("&Zapisz");
  cmdUsun.SetCaption("&UsuńPi11");
  cmdDopisz.SetCaption("D&Opisz");
  CmdZeZbioru.SetCaption("Z&e Zbioru");
  cmdDrukujPIT40.SetCaption("Drukuj PIT&40");
  cmdDrukuj.SetCaption("&Drukuj PIT11(ver21 )");
  cmdKoniec.SetCaption("&Koniec");
  UlozOkno();

  cmdPobierz.Click.Connect([this] { cmdPobierz_Click(); });
  cmdZapisz.Click.Connect([this] { cmdZapisz_Click(); });
  CmdZeZbioru.Click.Connect([this] { CmdZeZbioru_Click(); });
  cmdDopisz.Click.Connect([this] { cmdDopisz_Click(); });
  cmdUsun.Click.Connect([this] { cmdUsun_Click(); });
  cmdDrukuj.Click.Connect([this] { cmdDrukuj_Click(); });
  cmdDrukujPIT40.Click.Connect([this] { cmdDrukujPIT40_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
  SledzZmiany({&txtODData, &txtDoData});
}

// The period, the headings over the twelve month rows, the benefits' rows and
// the year's row, the other income rows with an "X" where the form has no box,
// the bottom line and the buttons.
void FrmPit11::UlozOkno() {
  AddRow({&Label1, &txtODData, &Label2, &txtDoData, &Label3, &lbPrzelomRoku});
  AddRow({&lbNaglLp, &lbNaglPlaca, &lbNaglGodziny, &lbNaglDodatki, &lbNaglRazem, &lbNaglKoszty,
          &lbNaglSkladkaInd, &lbNaglNFZ, &lbNaglSkladkiZUS, &lbNaglUlga, &lbNaglPodatek});
  // A second heading line of eleven cells, as many as the line above. The empty lbOdstep labels
  // hold the places, so that LbZzasilkami comes under "Płaca", the rate under "NFZ" and Label13
  // under "Podatek". Dropping one would shift the headings after it.
  AddRow({&lbOdstep(0), &LbZzasilkami, &lbOdstep(1), &lbOdstep(2), &lbOdstep(3), &lbOdstep(4),
          &lbOdstep(5), &lbNaglStawkaNFZ, &lbOdstep(6), &lbOdstep(7), &Label13});
  for (int m = 0; m < 12; ++m) {
    AddRow({&lbLp(m), &lbPlacaM(m), &LbGodzinyM(m), &LbDodatkiM(m), &LbRazemM(m), &lbkosztU(m),
            &LbSkladkaInd(m), &lbNFZ8(m), &lbSkladkiZUS(m), &lbUlga(m), &lbZaliczka(m)});
  }
  AddRow({&lbTrzynastka, &txtTrzynastka, &txtSKLZDIT, &txtNFZT, &txtSklZUST, &txtZaliczkaT});
  AddRow({&lbJubileusz, &txtJubileusz, &txtZaliczkaNJ});
  AddRow({&lbSwUrlopowe, &txtSwUrlopowe, &txtZaliczkaSU});
  AddRow({&lbRR, &txtRazemPlaca, &txtRazemGodziny, &txtRazemDodatki, &txtRazemRazem,
          &txtRazemKoszty, &txtRazemSkladkiZDRi, &txtNFZRazem, &txtRazemSkladkiZUS, &txtRazemUlga,
          &txtRazemZaliczka});
  // The contractor's exempt income beside the employee's, so that the window
  // keeps its height.
  AddRow({&lbZwolnione, &txtZwolnione, &lbZwolnioneZlecen, &txtZwolnioneZlecen});
  AddRow({&lbZwolnioneDruk});
  // The cells without a box take the next "X" label.
  int brak = 0;
  // Gives back the box itself, or for nullptr the next unused lbBrak label. The counter is
  // captured by reference and runs on through all nine rows, so no label is placed twice; lbBrak
  // must hold at least as many labels as there are cells without a box.
  const auto box = [&](platform::Control* pole) -> platform::Control* {
    return pole ? pole : &lbBrak(brak++);
  };
  // Each row has eight cells. A negative entry in kKosztyWiersza or kZdrowotneWiersza means the
  // row has no such box; otherwise the entry, not w, is the index into the column's array. One
  // health entry serves both txtRazemSkladkiZDRiII and txtRazemNFZII, so a row has both boxes or
  // neither. Only the last row, w == 8, has the relief box txtUlga11.
  for (int w = 0; w < 9; ++w) {
    std::vector<platform::Place> wiersz = {&lbZrodlo(w), &txtRMII(w)};
    wiersz.push_back(box(kKosztyWiersza[w] >= 0 ? &txtKUII(kKosztyWiersza[w]) : nullptr));
    for (auto* kolumna : {&txtRazemSkladkiZDRiII, &txtRazemNFZII})
      wiersz.push_back(
          box(kZdrowotneWiersza[w] >= 0 ? &(*kolumna)(kZdrowotneWiersza[w]) : nullptr));
    wiersz.push_back(&txtSKLZUSII(w));
    wiersz.push_back(box(w == 8 ? &txtUlga11 : nullptr));
    wiersz.push_back(&txtzaliczkaII(w));
    AddRow(wiersz);
  }
  AddRow({platform::Labelled(lbPrzychody77, txtPrzychody77),
          platform::Labelled(lbPrzychody78, txtPrzychody78),
          platform::Labelled(lbKosztyU, txtKosztyU), &lbPitR, &Option1, &Option2});
  AddRow({&cmdPobierz, &cmdZapisz, &cmdUsun, &cmdDopisz, &CmdZeZbioru, &cmdDrukujPIT40, &cmdDrukuj,
          &cmdKoniec});
}

// Copies the employee's key and name into the window, clears czesciSum_ and proposes the period
// from 1 January of the employee's year to the list date: for 31-03-2009, 01-01-2009 to
// 31-03-2009. The Wczytanie object is declared first, so it lives until all the boxes below are
// filled.
void FrmPit11::Form_Load() {
  Wczytanie wczytanie(*this);
  klucz_ = Pracownik().klucz;
  nazwisko_ = Pracownik().nazwisko;
  imie_ = Pracownik().imie;
  czesciSum_ = {};
  SetCaption(TytulOknaListy(" PIT11 " + nazwisko_ + " " + imie_, Pracownik()));
  txtODData.SetText("01-01-" + Pracownik().Rok());
  txtDoData.SetText(Pracownik().dataListy);
  PokazPrzelomRoku();
  // Both texts are nine characters long, so the heading cell holds the same number of characters
  // whether or not the payer's kind ends in "PU".
  const std::string zZasilkami =
      platform::Right(RodzajPlatnika, 2) == "PU" ? "+Zasi.ZUS" : platform::Space(9);
  LbZzasilkami.SetCaption(zZasilkami);
  Label13.SetCaption(zZasilkami);
  // ZapiszZmianyOkna reads this button's state to choose how to save, so a freshly loaded window
  // must start with it disabled.
  cmdDopisz.SetEnabled(false);
}

// At the turn of the year the period boxes hold the new year's start: last
// year's PIT-11 is gathered over last year's period typed in them.
void FrmPit11::PokazPrzelomRoku() {
  // An empty result means there is nothing to say: the caption is cleared and the label hidden, so
  // a note from an earlier load does not stay. For "2009" the note names the period 01-01-2009 to
  // 31-12-2009; the boxes themselves are left as they are.
  const std::optional<std::string> poprzedni = RokPoprzedniNaPrzelomie(Pracownik().dataListy);
  lbPrzelomRoku.SetCaption(poprzedni ? "   PIT-11 za rok " + *poprzedni + ": wpisz okres 01-01-" +
                                           *poprzedni + " do 31-12-" + *poprzedni +
                                           " i naciśnij „Pobierz z kartotek”."
                                     : "");
  lbPrzelomRoku.SetVisible(poprzedni.has_value());
}

// Finds the one year the typed period belongs to. Two readable dates of different years, such as
// 01-12-2008 and 31-01-2009, bring up the message and an empty result.
std::optional<std::string> FrmPit11::RokOkresu() const {
  const auto od = DataWpisana(txtODData.Text(), UkladDaty::kZKreskami);
  const auto doDnia = DataWpisana(txtDoData.Text(), UkladDaty::kZKreskami);
  if (od && doDnia && platform::Year(*od) != platform::Year(*doDnia)) {
    const std::string rokOd = std::to_string(platform::Year(*od));
    const std::string rokDo = std::to_string(platform::Year(*doDnia));
    platform::MsgBox("Okres od " + txtODData.Text() + " do " + txtDoData.Text() +
                         " obejmuje dwa lata: " + rokOd + " i " + rokDo +
                         ". PIT-11 dotyczy jednego roku: wpisz daty okresu z tego samego roku.",
                     platform::mb::kExclamation, "PIT11 ");
    return std::nullopt;
  }
  // One readable date is enough, the start being preferred: with an unreadable start and the end
  // 31-12-2009 the year is "2009". With neither readable, the employee's own year is taken.
  if (const auto data = od ? od : doDnia)
    return std::to_string(platform::Year(*data));
  return Pracownik().Rok();
}

// Collects what both printouts need. An empty result means RokOkresu has already told the user
// why, so the callers just stop.
std::optional<PolaDrukuPit11> FrmPit11::PolaDruku() const {
  const std::optional<std::string> rok = RokOkresu();
  if (!rok)
    return std::nullopt;
  // The file path and the year both come from the typed period, not from the list date. The
  // amounts are the window's current texts, saved or not. ZUS and NFZ are summed over the year's
  // row and the other income rows, while income, costs and tax come from the year's row alone.
  // Designated initialisers must keep the order in which the struct declares its fields.
  return PolaDrukuPit11{.klucz = klucz_,
                        .sciezkaPit11 = SciezkaPlikuPit11Roku(Pracownik(), *rok),
                        .sciezkaOsob = Pracownik().sciezkaOsob,
                        .rok = *rok,
                        .odData = txtODData.Text(),
                        .kosztyU = txtKosztyU.Text(),
                        .razemRazem = txtRazemRazem.Text(),
                        .razemKoszty = txtRazemKoszty.Text(),
                        .razemZaliczka = txtRazemZaliczka.Text(),
                        .skladkiZUS = SumaWierszy(txtRazemSkladkiZUS, txtSKLZUSII),
                        .nfz = SumaWierszy(txtNFZRazem, txtRazemNFZII),
                        .przychody77 = txtPrzychody77.Text(),
                        .przychody78 = txtPrzychody78.Text(),
                        .informacjaPitR = Option1.Value()};
}

void FrmPit11::cmdDrukuj_Click() {
  if (const std::optional<PolaDrukuPit11> pola = PolaDruku())
    DrukujPit11(platform::Printer, *pola);
}

// The PIT-11 it is printed from was gathered from the employee's cards of the
// year: a card made on a year changed since is taken only on the user's Tak,
// as every output of the month's cards asks.
void FrmPit11::cmdDrukujPIT40_Click() {
  // The fields come first: when the period is refused, && stops before pola->rok is read and no
  // question about the cards is asked.
  const std::optional<PolaDrukuPit11> pola = PolaDruku();
  if (pola && KartyOsobyPotwierdzone(Pracownik(), OkresyRoku(pola->rok), "PIT-40"))
    DrukujPit40(platform::Printer, *pola);
}

// While the year's file holds no entry of the employee ("Zapisz" found none),
// the entry is added, as "Dopisz" does; else it is saved over.
void FrmPit11::ZapiszZmianyOkna() {
  // The enabled state of "Dopisz" serves as the flag here, so enabling or disabling that button
  // for any other reason would also change which way the window's changes are saved.
  if (cmdDopisz.Enabled())
    cmdDopisz_Click();
  else
    cmdZapisz_Click();
}

void FrmPit11::cmdKoniec_Click() {
  Unload();
}

}  // namespace trelvin
