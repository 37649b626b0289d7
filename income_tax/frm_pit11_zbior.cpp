// The PIT-11 window's year file: the save of the employee's amounts (making the
// file from the person file in the year's first save), the load back into the
// window, the append of a person the file lacks and the deletion of the file.
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/sciezki.h"
#include "common/zapis_pustego.h"
#include "common/zmiene.h"
#include "income_tax/frm_pit11.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

// The steps a failure of the save is reported with.
constexpr int kKrokTworzenia = 1;
// The save moves on to this step once the records have been read, so a missing file counts as "not
// found" in the first step alone; in this one it is shown with its number and the step.
constexpr int kKrokZapisu = 2;

// A box's amount as the file keeps it: the number it begins with, a decimal
// comma taken as a point, blanks between digits skipped.
platform::Variant Pole(const platform::TextBox& pole) {
  return WartoscPola(pole.Text());
}

// Reads an item as a double, so that the totals can be added and subtracted without each caller
// converting its Variants.
double K(const platform::Variant& pozycja) {
  return LiczbaPola(pozycja);
}

// An item as a box shows it: a number in its regional text, a text as it is.
std::string Tekst(const platform::Variant& pozycja) {
  if (pozycja.Kind() == platform::VariantKind::kNumber)
    return platform::CStr(pozycja.Number());
  // An empty item gives an empty box rather than a zero, so an amount that was never entered still
  // looks unentered after a load.
  return pozycja.IsEmpty() ? std::string() : pozycja.Text();
}

// The sum goes through BezResztyBinarnej before Grosze, because doubles added together carry a
// small error: 0.1 + 0.2 is held as 0.30000000000000004.
std::string GroszeTekst(double kwota) {
  return platform::CStr(trelvin::Grosze(BezResztyBinarnej(kwota)));
}

void Informacja(const std::string& tekst, const std::string& tytul) {
  platform::MsgBox(tekst, platform::mb::kInformation, tytul);
}

// Adds in plain doubles and cleans the result once, at the end; a range with no items gives 0.
double Suma(const auto& pozycje) {
  double suma = 0;
  for (const platform::Variant& p : pozycje)
    suma += K(p);
  return BezResztyBinarnej(suma);
}

// A row's or column's caption as a message names it: without the blanks around
// it and the dots and commas that fill the row up to its boxes.
std::string OpisWKomunikacie(const platform::Label& etykieta) {
  const std::string opis = platform::Trim(etykieta.Caption());
  // When the caption holds nothing but fillers, find_last_not_of returns npos, and npos + 1 wraps
  // to 0, so the result is an empty string. Otherwise "Razem ....." becomes "Razem".
  return opis.substr(0, opis.find_last_not_of(" .,") + 1);
}

// The year file made anew from the person file: a record for every person,
// active or not, with the personal data and no amounts.
std::vector<RekordPit11> RekordyZPlikuOsob(const std::string& sciezkaOsob) {
  // A failure to read the person file is not caught here; it reaches the save's handler while the
  // save is still in its first step.
  std::vector<RekordPit11> rekordy;
  for (const RekordOsoby& osoba : CzytajOsoby(sciezkaOsob, RegulaKlucza::kZeroLubPuste))
    rekordy.push_back(NowyRekordPit11(osoba));
  return rekordy;
}

// Every amount of the year a record holds, its totals and rows.
std::vector<double> KwotyRekordu(const RekordPit11& r) {
  // The list decides whether a record counts as holding amounts, both for the window and for the
  // saved record, so a new amount field has to be added here too. InformacjaPitR is left out, so
  // the choice of option alone is not an amount; SumaNFZ and SumaSkladkiZUS are left out as well,
  // being built from items that are listed.
  std::vector<double> kwoty;
  for (const platform::Variant* p : {&r.RazemPlaca,   &r.RazemGodziny,
                                     &r.RazemDodatki, &r.RazemRazem,
                                     &r.RazemKoszty,  &r.RazemSkladkiZDRi,
                                     &r.NFZRazem,     &r.RazemSkladkiZUS,
                                     &r.RazemUlga,    &r.RazemZaliczka,
                                     &r.Przychody77,  &r.Przychody78,
                                     &r.Trzynastka,   &r.NFZT,
                                     &r.SKLZDIT,      &r.SklZUST,
                                     &r.ZaliczkaT,    &r.Jubileusz,
                                     &r.ZaliczkaNJ,   &r.SwUrlopowe,
                                     &r.ZaliczkaSU,   &r.Ulga11,
                                     &r.Zwolnione,    &r.ZwolnioneZlecen})
    kwoty.push_back(K(*p));
  const auto dodaj = [&kwoty](const auto& pozycje) {
    for (const platform::Variant& p : pozycje)
      kwoty.push_back(K(p));
  };
  dodaj(r.RMII);
  dodaj(r.KUII);
  dodaj(r.SkladkiZDRiII);
  dodaj(r.NFZII);
  dodaj(r.SKLZUSII);
  dodaj(r.ZaliczkaII);
  return kwoty;
}

// The folder of the year file, made when it is missing.
void FolderPit11(const std::string& sciezka) {
  // The path must contain a backslash: without one substr keeps the whole path, and the folder
  // made would take the year file's own name.
  const std::string folder = sciezka.substr(0, sciezka.find_last_of('\\'));
  if (!platform::FolderExists(folder))
    platform::MkDir(folder);
}

}  // namespace

// Copies the boxes whose content goes into the record as it stands. RazemRazem, RazemKoszty,
// RazemSkladkiZDRi, NFZRazem, RazemSkladkiZUS and RazemZaliczka are left to the callers, because
// most of those boxes show a total with other parts added, and each caller treats them in its own
// way.
void FrmPit11::PrzepiszPolaDoRekordu(RekordPit11& r) const {
  r.RazemPlaca = Pole(txtRazemPlaca);
  r.RazemGodziny = Pole(txtRazemGodziny);
  r.RazemDodatki = Pole(txtRazemDodatki);
  r.RazemUlga = Pole(txtRazemUlga);
  for (int i = 0; i < 9; ++i) {
    r.RMII[i] = Pole(txtRMII(i));
    r.SKLZUSII[i] = Pole(txtSKLZUSII(i));
    r.ZaliczkaII[i] = Pole(txtzaliczkaII(i));
  }
  for (int i = 0; i < 5; ++i)
    r.KUII[i] = Pole(txtKUII(i));
  for (int i = 0; i < 6; ++i) {
    r.SkladkiZDRiII[i] = Pole(txtRazemSkladkiZDRiII(i));
    r.NFZII[i] = Pole(txtRazemNFZII(i));
  }
  r.Przychody77 = Pole(txtPrzychody77);
  r.Przychody78 = Pole(txtPrzychody78);
  // Kept as a number, 1 for Option1 and 0 otherwise; PokazRekord selects Option1 for exactly 1 and
  // Option2 for any other value.
  r.InformacjaPitR = Option1.Value() ? 1.0 : 0.0;
  r.Trzynastka = Pole(txtTrzynastka);
  r.NFZT = Pole(txtNFZT);
  r.SKLZDIT = Pole(txtSKLZDIT);
  r.SklZUST = Pole(txtSklZUST);
  r.ZaliczkaT = Pole(txtZaliczkaT);
  r.Jubileusz = Pole(txtJubileusz);
  r.ZaliczkaNJ = Pole(txtZaliczkaNJ);
  r.SwUrlopowe = Pole(txtSwUrlopowe);
  r.ZaliczkaSU = Pole(txtZaliczkaSU);
  r.Ulga11 = Pole(txtUlga11);
  r.Zwolnione = Pole(txtZwolnione);
  r.ZwolnioneZlecen = Pole(txtZwolnioneZlecen);
}

// Gathers every box with a name made of its row and column captions, then has them all checked in
// one call. The save passes false because it computes RazemRazem itself and overwrites that box;
// the append passes true because it stores what the box holds.
bool FrmPit11::KwotyPoprawne(bool zRazemRazem) const {
  std::deque<std::string> etykiety;  // a deque: the boxes' views of the names stay put
  std::vector<PoleLiczby> pola;
  const auto dodaj = [&](const platform::Label& wiersz, const platform::Label& kolumna,
                         const platform::TextBox& pole) {
    etykiety.push_back(OpisWKomunikacie(wiersz) + ", " + OpisWKomunikacie(kolumna));
    pola.push_back(PoleKwoty(etykiety.back(), pole.Text()));
  };
  const std::pair<const platform::Label*, const platform::TextBox*> razem[] = {
      {&lbNaglPlaca, &txtRazemPlaca},     {&lbNaglGodziny, &txtRazemGodziny},
      {&lbNaglDodatki, &txtRazemDodatki}, {&lbNaglRazem, &txtRazemRazem},
      {&lbNaglKoszty, &txtRazemKoszty},   {&lbNaglSkladkaInd, &txtRazemSkladkiZDRi},
      {&lbNaglNFZ, &txtNFZRazem},         {&lbNaglSkladkiZUS, &txtRazemSkladkiZUS},
      {&lbNaglUlga, &txtRazemUlga},       {&lbNaglPodatek, &txtRazemZaliczka}};
  for (const auto& [kolumna, pole] : razem)
    if (pole != &txtRazemRazem || zRazemRazem)
      dodaj(lbRR, *kolumna, *pole);
  dodaj(lbZwolnione, lbNaglRazem, txtZwolnione);
  const std::pair<const platform::Label*, const platform::TextBox*> trzynastka[] = {
      {&lbNaglRazem, &txtTrzynastka},
      {&lbNaglSkladkaInd, &txtSKLZDIT},
      {&lbNaglNFZ, &txtNFZT},
      {&lbNaglSkladkiZUS, &txtSklZUST},
      {&lbNaglPodatek, &txtZaliczkaT}};
  for (const auto& [kolumna, pole] : trzynastka)
    dodaj(lbTrzynastka, *kolumna, *pole);
  dodaj(lbJubileusz, lbNaglRazem, txtJubileusz);
  dodaj(lbJubileusz, lbNaglPodatek, txtZaliczkaNJ);
  dodaj(lbSwUrlopowe, lbNaglRazem, txtSwUrlopowe);
  dodaj(lbSwUrlopowe, lbNaglPodatek, txtZaliczkaSU);
  // The nine rows share one index for income, ZUS contributions and advances, but there are just
  // five cost boxes and six pairs of health boxes. The two tables turn a row into the index of its
  // box, and a negative entry means the row has no such box, so it must be tested before it is
  // used as an index.
  for (int w = 0; w < 9; ++w) {
    dodaj(lbZrodlo(w), lbNaglRazem, txtRMII(w));
    if (kKosztyWiersza[w] >= 0)
      dodaj(lbZrodlo(w), lbNaglKoszty, txtKUII(kKosztyWiersza[w]));
    if (kZdrowotneWiersza[w] >= 0) {
      dodaj(lbZrodlo(w), lbNaglSkladkaInd, txtRazemSkladkiZDRiII(kZdrowotneWiersza[w]));
      dodaj(lbZrodlo(w), lbNaglNFZ, txtRazemNFZII(kZdrowotneWiersza[w]));
    }
    dodaj(lbZrodlo(w), lbNaglSkladkiZUS, txtSKLZUSII(w));
    // The relief box txtUlga11 stands alone, outside the indexed boxes, and is named after the
    // ninth row.
    if (w == 8)
      dodaj(lbZrodlo(w), lbNaglUlga, txtUlga11);
    dodaj(lbZrodlo(w), lbNaglPodatek, txtzaliczkaII(w));
  }
  dodaj(lbZwolnioneZlecen, lbNaglRazem, txtZwolnioneZlecen);
  pola.push_back(PoleKwoty(lbPrzychody77.Caption(), txtPrzychody77.Text()));
  pola.push_back(PoleKwoty(lbPrzychody78.Caption(), txtPrzychody78.Text()));
  return LiczbyWpisanePoprawne(pola);
}

// Items 38, 39, 40 and 42 are the shown totals less the 13th-salary, jubilee and
// holiday-benefit parts they were built with (czesciSum_): never an old
// record's parts taken off boxes that were not built with them. A window
// holding no amount is saved over the employee's saved amounts only after Tak
// to the shared question; Nie writes nothing.
void FrmPit11::cmdZapisz_Click() {
  // Both checks come before the disk is touched, so a missing year or a bad amount leaves the
  // folder and the file as they were.
  const std::optional<std::string> rok = RokOkresu();
  if (!rok || !KwotyPoprawne(false))
    return;
  int krok = kKrokTworzenia;
  int znalezione = 0;
  CzesciSum zapisane;
  try {
    const std::string sciezka = SciezkaPlikuPit11Roku(Pracownik(), *rok);
    FolderPit11(sciezka);
    std::vector<RekordPit11> rekordy = platform::FileExists(sciezka)
                                           ? CzytajPlikPit11(sciezka)
                                           : RekordyZPlikuOsob(Pracownik().sciezkaOsob);
    krok = kKrokZapisu;
    // Asked while the records are still as read, since the answer depends on the amounts saved
    // earlier; after the loop below they would already hold the window's amounts.
    if (!ZapisOknaDozwolony(rekordy))
      return;
    for (RekordPit11& r : rekordy) {
      if (!RekordPit11Osoby(r, klucz_, true))
        continue;
      // Counts the matches, so that after the writing the code can tell a person missing from the
      // file from one whose record was updated.
      ++znalezione;
      PrzepiszPolaDoRekordu(r);
      const CzesciSum& czesci = czesciSum_;
      // The box shows the advances with the three separate ones included, while the record keeps
      // them apart. With 1350 in the box and parts of 200, 100 and 50, czesci.zaliczki is 350 and
      // 1000 is stored.
      r.RazemZaliczka = BezResztyBinarnej(K(Pole(txtRazemZaliczka)) - czesci.zaliczki);
      r.RazemKoszty = trelvin::Grosze(K(Pole(txtRazemKoszty)));
      r.RazemSkladkiZDRi =
          trelvin::Grosze(BezResztyBinarnej(K(Pole(txtRazemSkladkiZDRi)) - czesci.skladkaZDRI));
      r.NFZRazem = BezResztyBinarnej(K(Pole(txtNFZRazem)) - czesci.nfz);
      r.RazemSkladkiZUS = BezResztyBinarnej(K(Pole(txtRazemSkladkiZUS)) - czesci.skladkiZUS);
      // The boxes are shown again with the parts typed now. If the box held 500 built with 40, the
      // record keeps 460; with NFZT changed to 50 the box becomes 510.
      txtNFZRazem.SetText(GroszeTekst(K(r.NFZRazem) + K(r.NFZT)));
      txtRazemSkladkiZDRi.SetText(GroszeTekst(K(r.RazemSkladkiZDRi) + K(r.SKLZDIT)));
      txtRazemSkladkiZUS.SetText(GroszeTekst(K(r.RazemSkladkiZUS) + K(r.SklZUST)));
      // Has to follow the assignment of RazemSkladkiZUS above, as it adds the nine rows to the
      // total already freed of the 13th-salary part. SumaNFZ is built the same way from NFZRazem
      // and its six rows.
      r.SumaSkladkiZUS = BezResztyBinarnej(K(r.RazemSkladkiZUS) + Suma(r.SKLZUSII));
      r.SumaNFZ = BezResztyBinarnej(K(r.NFZRazem) + Suma(r.NFZII));
      // Computed from the fields just copied, whatever the box showed: 30000 + 0 + 2000 + 2500 + 0
      // + 1000 - 500 gives 35000.
      r.RazemRazem =
          BezResztyBinarnej(K(r.RazemPlaca) + K(r.RazemGodziny) + K(r.RazemDodatki) +
                            K(r.Trzynastka) + K(r.Jubileusz) + K(r.SwUrlopowe) - K(r.Zwolnione));
      txtRazemRazem.SetText(GroszeTekst(K(r.RazemRazem)));
      zapisane = CzesciRekordu(r);
    }
    // The whole list is written, as the other persons' records share the file. This happens even
    // when no record matched, so a year file newly made from the person file is kept and the
    // person can then be appended to it.
    ZapiszPlikRekordow(sciezka, SciezkaObok(sciezka, kTymczasowyPit11), ZapiszRekordPit11, rekordy);
  } catch (const platform::RuntimeError& blad) {
    if (BrakPliku(blad.Number()) && krok == kKrokTworzenia)
      ObsluzBlad(platform::err::kFileNotFound);
    else
      PokazBladWLinii(blad.Number(), krok);
    return;
  }
  // Without a match no amount of this window was stored, so the changes are not marked as saved,
  // and the buttons are switched to lead the user to the append.
  if (znalezione == 0) {
    cmdDopisz.SetEnabled(true);
    cmdZapisz.SetEnabled(false);
    Informacja("Brak wpisu do pit11 tej osoby ! Dopisz", "PIT11 ");
    return;
  }
  // The next save must take off the parts the boxes were rebuilt with. After the 510 above, 510 -
  // 50 gives 460 again, whereas the old 40 would give 470.
  czesciSum_ = zapisane;
  ZmianyZapisane();
  Informacja("Zapisane !", "PIT11 ");
}

// Picks out the parts that the shown totals include. The load and the save both use it, so what
// one adds to the boxes the other can take off again.
FrmPit11::CzesciSum FrmPit11::CzesciRekordu(const RekordPit11& r) {
  return CzesciSum{.skladkaZDRI = K(r.SKLZDIT),
                   .nfz = K(r.NFZT),
                   .skladkiZUS = K(r.SklZUST),
                   .zaliczki = K(r.ZaliczkaSU) + K(r.ZaliczkaNJ) + K(r.ZaliczkaT)};
}

bool FrmPit11::ZapisOknaDozwolony(const std::vector<RekordPit11>& rekordy) const {
  RekordPit11 okno;
  PrzepiszPolaDoRekordu(okno);
  // Adds the six totals that PrzepiszPolaDoRekordu leaves out; without them a window with an
  // amount in just one of these boxes would pass for empty. They are taken as shown, with no parts
  // removed, because the record serves the test for amounts and is never written.
  for (const auto& [pozycja, pole] :
       {std::pair{&okno.RazemRazem, &txtRazemRazem}, std::pair{&okno.RazemKoszty, &txtRazemKoszty},
        std::pair{&okno.RazemSkladkiZDRi, &txtRazemSkladkiZDRi},
        std::pair{&okno.NFZRazem, &txtNFZRazem},
        std::pair{&okno.RazemSkladkiZUS, &txtRazemSkladkiZUS},
        std::pair{&okno.RazemZaliczka, &txtRazemZaliczka}})
    *pozycja = Pole(*pole);
  // One matching record with an amount is enough to set this.
  bool zapisanyZKwotami = false;
  for (const RekordPit11& r : rekordy)
    if (RekordPit11Osoby(r, klucz_, true) && !BezKwot(KwotyRekordu(r)))
      zapisanyZKwotami = true;
  return ZapisPustegoDozwolony(BezKwot(KwotyRekordu(okno)), zapisanyZKwotami, "PIT-11",
                               nazwisko_ + " " + imie_);
}

void FrmPit11::PokazRekord(const RekordPit11& r) {
  // Must come from the same record as the totals below: 460 with an NFZT of 40 is shown as 500,
  // and the save later takes 40 off to get 460 back.
  czesciSum_ = CzesciRekordu(r);
  txtRazemZaliczka.SetText(
      GroszeTekst(K(r.RazemZaliczka) + K(r.ZaliczkaSU) + K(r.ZaliczkaNJ) + K(r.ZaliczkaT)));
  txtNFZRazem.SetText(GroszeTekst(K(r.NFZRazem) + K(r.NFZT)));
  txtRazemSkladkiZDRi.SetText(GroszeTekst(K(r.RazemSkladkiZDRi) + K(r.SKLZDIT)));
  txtRazemSkladkiZUS.SetText(GroszeTekst(K(r.RazemSkladkiZUS) + K(r.SklZUST)));
  // Shown with nothing added, because the stored value already includes the 13th salary, the
  // jubilee award and the holiday benefit.
  txtRazemRazem.SetText(GroszeTekst(K(r.RazemRazem)));
  txtRazemKoszty.SetText(GroszeTekst(K(r.RazemKoszty)));
  txtRazemUlga.SetText(GroszeTekst(K(r.RazemUlga)));
  // From here on the items are shown as the file keeps them, without rounding to grosze, so texts
  // and empty items come back unchanged.
  txtRazemPlaca.SetText(Tekst(r.RazemPlaca));
  txtRazemGodziny.SetText(Tekst(r.RazemGodziny));
  txtRazemDodatki.SetText(Tekst(r.RazemDodatki));
  for (int i = 0; i < 9; ++i) {
    txtRMII(i).SetText(Tekst(r.RMII[i]));
    txtSKLZUSII(i).SetText(Tekst(r.SKLZUSII[i]));
    txtzaliczkaII(i).SetText(Tekst(r.ZaliczkaII[i]));
  }
  for (int i = 0; i < 5; ++i)
    txtKUII(i).SetText(Tekst(r.KUII[i]));
  for (int i = 0; i < 6; ++i) {
    txtRazemSkladkiZDRiII(i).SetText(Tekst(r.SkladkiZDRiII[i]));
    txtRazemNFZII(i).SetText(Tekst(r.NFZII[i]));
  }
  txtPrzychody77.SetText(Tekst(r.Przychody77));
  txtPrzychody78.SetText(Tekst(r.Przychody78));
  txtTrzynastka.SetText(Tekst(r.Trzynastka));
  txtNFZT.SetText(Tekst(r.NFZT));
  txtSKLZDIT.SetText(Tekst(r.SKLZDIT));
  txtSklZUST.SetText(Tekst(r.SklZUST));
  txtZaliczkaT.SetText(Tekst(r.ZaliczkaT));
  txtJubileusz.SetText(Tekst(r.Jubileusz));
  txtZaliczkaNJ.SetText(Tekst(r.ZaliczkaNJ));
  txtSwUrlopowe.SetText(Tekst(r.SwUrlopowe));
  txtZaliczkaSU.SetText(Tekst(r.ZaliczkaSU));
  txtUlga11.SetText(Tekst(r.Ulga11));
  txtZwolnione.SetText(Tekst(r.Zwolnione));
  txtZwolnioneZlecen.SetText(Tekst(r.ZwolnioneZlecen));
  if (K(r.InformacjaPitR) == 1)
    Option1.SetValue(true);
  else
    Option2.SetValue(true);
}

// The saved record replaces the boxes, so typed amounts are offered first as
// before a gathering.
void FrmPit11::CmdZeZbioru_Click() {
  const std::optional<std::string> rok = RokOkresu();
  if (!rok || !ZapytajOZmiany())
    return;
  const std::string sciezka = SciezkaPlikuPit11Roku(Pracownik(), *rok);
  std::optional<RekordPit11> ostatni;
  if (platform::FileExists(sciezka)) {
    try {
      // The loop runs to the end, so when the file holds several records of the person the last
      // one is shown.
      for (RekordPit11& r : CzytajPlikPit11(sciezka)) {
        if (RekordPit11Osoby(r, klucz_, false))
          ostatni = std::move(r);
      }
    } catch (const platform::RuntimeError& blad) {
      PokazBladWLinii(blad.Number(), 1);
      return;
    }
  }
  // A missing file and a file without the person end in the same message, and the boxes keep their
  // content.
  if (!ostatni) {
    Informacja("Nie znaleziono zapisanego zbioru Pit11 dla tej osoby !", " Pit11 ");
    return;
  }
  PokazRekord(*ostatni);
  ZmianyZapisane();
  Informacja("Pobrane !", " Pit11 ");
}

void FrmPit11::cmdDopisz_Click() {
  const std::optional<std::string> rok = RokOkresu();
  if (!rok || !KwotyPoprawne(true))
    return;
  const std::string sciezka = SciezkaPlikuPit11Roku(Pracownik(), *rok);
  try {
    std::optional<RekordOsoby> osoba;
    for (RekordOsoby& o : CzytajOsoby(Pracownik().sciezkaOsob, RegulaKlucza::kZeroLubPuste)) {
      // The match is defined on year-file records, so each person is first turned into one; the
      // search stops at the first that fits.
      RekordPit11 rekord = NowyRekordPit11(o);
      if (RekordPit11Osoby(rekord, klucz_, true)) {
        osoba = std::move(o);
        break;
      }
    }
    if (!osoba) {
      platform::MsgBox("Nie znaleziono danych w dla " + nazwisko_ + " " + imie_ +
                           " w zbiorze danych personalnych",
                       platform::mb::kCritical);
      return;
    }
    RekordPit11 r = NowyRekordPit11(*osoba);
    // Leaves this item empty in an appended record, whatever NowyRekordPit11 put there.
    r.Pole105 = platform::Variant();
    PrzepiszPolaDoRekordu(r);
    r.RazemRazem = Pole(txtRazemRazem);
    r.RazemKoszty = Pole(txtRazemKoszty);
    // The parts taken off here and below are those just copied into the new record, not
    // czesciSum_: a box with 500 and an NFZT of 40 stores 460.
    r.RazemSkladkiZDRi = BezResztyBinarnej(K(Pole(txtRazemSkladkiZDRi)) - K(r.SKLZDIT));
    r.NFZRazem = BezResztyBinarnej(K(Pole(txtNFZRazem)) - K(r.NFZT));
    r.RazemSkladkiZUS = BezResztyBinarnej(K(Pole(txtRazemSkladkiZUS)) - K(r.SklZUST));
    r.RazemZaliczka = BezResztyBinarnej(K(Pole(txtRazemZaliczka)) - K(r.ZaliczkaT) -
                                        K(r.ZaliczkaNJ) - K(r.ZaliczkaSU));
    r.SumaSkladkiZUS = BezResztyBinarnej(K(r.RazemSkladkiZUS) + Suma(r.SKLZUSII));
    // Goes through Format, which pads to two digits before the decimal sign and two after, so 5.5
    // becomes 05 and 50 around the regional separator; the save stores the number itself.
    r.SumaNFZ = platform::Format(BezResztyBinarnej(K(r.NFZRazem) + Suma(r.NFZII)), "00.00");
    // Reached once the person is found and the record is complete, so an unknown person leaves the
    // disk untouched.
    FolderPit11(sciezka);
    platform::AppendWhole(sciezka,
                          [&](platform::RecordWriter& plik) { ZapiszRekordPit11(plik, r); });
    Informacja("Dopisano do zbioru PIT11 osobe! " + osoba->Nazwisko + " " + osoba->Imie, "PIT11 ");
  } catch (const platform::RuntimeError& blad) {
    // No step is tested here, so a missing file gives the same message whether it was met in
    // reading the persons or in the append.
    if (BrakPliku(blad.Number()))
      ObsluzBlad(platform::err::kFileNotFound);
    else
      PokazBladWLinii(blad.Number(), 3);
    return;
  }
  ZmianyZapisane();
  // The person now has a record, so a further append would add a second one; later changes go
  // through the save.
  cmdDopisz.SetEnabled(false);
  cmdZapisz.SetEnabled(true);
}

// Deletes the file with the records of all persons for the year, not just the employee in the
// window. The boxes are not cleared, and a later save makes the file anew with amounts for this
// employee alone.
void FrmPit11::cmdUsun_Click() {
  const std::optional<std::string> rok = RokOkresu();
  if (!rok)
    return;
  const std::string sciezka = SciezkaPlikuPit11Roku(Pracownik(), *rok);
  if (!platform::FileExists(sciezka)) {
    ObsluzBlad(platform::err::kFileNotFound);
    return;
  }
  if (platform::MsgBox("Czy usunąć zbiór Pit 11 " + sciezka + " ?",
                       platform::mb::kYesNo + platform::mb::kQuestion,
                       "PIT11 ") != platform::answer::kYes)
    return;
  try {
    // May still fail after the existence check, for instance when another program holds the file
    // open; the message of success is then skipped.
    platform::Kill(sciezka);
  } catch (const platform::RuntimeError& blad) {
    PokazBladWLinii(blad.Number(), 1);
    return;
  }
  Informacja("Zbiór Pit 11 " + sciezka + " został usunięty ",
             " Funkcja pobierz i zapisz utworzy nowy zbiór z kartotek miesięcznych ");
}

}  // namespace trelvin
