// The benefits window: its controls, the filling from the employee's pay record,
// the save of the boxes into it, and the total of the benefits.
#include "pay_settings/frm_zasilki.h"

#include <initializer_list>

#include "common/liczby_wpisane.h"
#include "common/zmiene.h"
#include "pay_settings/placa_pracownika.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "records/rekord_placy.h"

namespace trelvin {

FrmZasilki::FrmZasilki() : OknoPracownika("frmZasilki") {
  UstawKontrolki();
  UlozOkno();
  SledzZmiany();
  CmdZapiszZasilki.Click.Connect([this] { CmdZapiszZasilki_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
}

void FrmZasilki::UstawKontrolki() {
  lbPielegnacyjny.SetCaption("&Pielęgnacyjny iloscOs/kwota");
  lbRodzinny.SetCaption("&Rodzinny iloscOs/kwota");
  lbZWychowawczy.SetCaption("&Wychowawczy podstawa do składek");
  lbZWychowawczy.SetToolTipText("Wpisz podstawę zasiłku wychowawczego ");
  txtZWychowawczy.SetToolTipText(
      "Wpisz podstawe zasilku wychowawczego do skladek ZUs z budzetu państwa");
  lbZasilekZUS.SetCaption("Dodatki do zasił&ku rodzinnego ");
  lbRazemZasilki.SetCaption("Razem zasiłki");
  txtIloscOsZP.SetFontName("Courier New");
  txtIloscOsZR.SetFontName("Courier New");
  CmdZapiszZasilki.SetCaption("&Zapisz zmiany");
  cmdKoniec.SetCaption("&Koniec");
}

void FrmZasilki::UlozOkno() {
  using platform::Labelled;
  // A benefit's caption names its two boxes: the number of persons, then the amount.
  AddRow({Labelled(lbPielegnacyjny, txtIloscOsZP), &txtPielegnacyjny});
  AddRow({Labelled(lbRodzinny, txtIloscOsZR), &txtRodzinny});
  AddRow({Labelled(lbZWychowawczy, txtZWychowawczy), Labelled(lbZasilekZUS, txtZasilekZUS)});
  AddRow({Labelled(lbRazemZasilki, lbKwotazasilkow)});
  AddRow({&CmdZapiszZasilki, &cmdKoniec});
}

// Fills the boxes from the employee's record; with two records the second
// shows. A missing pay file is reported and the window opens empty; any other
// failure ends the filling silently with what was filled so far.
void FrmZasilki::Form_Load() {
  const Wczytanie wczytanie(*this);
  SetCaption(
      TytulOknaListy("Zasiłki " + Pracownik().nazwisko + " " + Pracownik().imie, Pracownik()));
  PokazPlacePracownika(
      Pracownik(), [this](const RekordPlacy& rekord) { PokazRekord(rekord); },
      "Zakladanie nowego zbioru płacowego !", [](int, const PostepPlacy&) {});
}

// Stores the boxes into the employee's records of the pay file, read afresh so
// that what other windows changed meanwhile stays. A failure is reported as the
// deductions window reports it, and the pay file stays as it was. A box that
// holds no number is named and nothing is stored.
void FrmZasilki::CmdZapiszZasilki_Click() {
  if (!LiczbyPoprawne())
    return;
  if (ZapiszZmianyPlacy(Pracownik(), [this](RekordPlacy& rekord) { ZapiszDoRekordu(rekord); })) {
    ZmianyZapisane();
    Show();
  }
}

void FrmZasilki::ZapiszZmianyOkna() {
  CmdZapiszZasilki_Click();
}

void FrmZasilki::cmdKoniec_Click() {
  Unload();
}

// On opening the total includes the child-raising base.
void FrmZasilki::PokazRekord(const RekordPlacy& rekord) {
  txtPielegnacyjny.SetText(TekstPola(rekord.Pielegnacyjny));
  txtRodzinny.SetText(TekstPola(rekord.Rodzinny));
  txtZWychowawczy.SetText(TekstPola(rekord.ZWychowawczy));
  txtZasilekZUS.SetText(TekstPola(rekord.ZasilekZUS));
  txtIloscOsZR.SetText(TekstPola(rekord.IloscOsZR));
  txtIloscOsZP.SetText(TekstPola(rekord.IloscOsZP));
  ZamienPrzecinkiPol();
  lbKwotazasilkow.SetCaption(
      platform::Str(WartoscPola(txtRodzinny.Text()) + WartoscPola(txtZWychowawczy.Text()) +
                    WartoscPola(txtZasilekZUS.Text()) + WartoscPola(txtPielegnacyjny.Text())));
}

// The two boxes of a row share its label: the number of persons, a count no
// larger than the two digits the settlement file gives it, then the amount
// paid, never below 0: the settlement file could not write it.
bool FrmZasilki::LiczbyPoprawne() const {
  constexpr double kNajwiecejOsob = 99;
  return LiczbyWpisanePoprawne({
      {lbPielegnacyjny.Caption(), txtIloscOsZP.Text(), kNajwiecejOsob, true},
      PoleKwoty(lbPielegnacyjny.Caption(), txtPielegnacyjny.Text()),
      {lbRodzinny.Caption(), txtIloscOsZR.Text(), kNajwiecejOsob, true},
      PoleKwoty(lbRodzinny.Caption(), txtRodzinny.Text()),
      PoleKwoty(lbZWychowawczy.Caption(), txtZWychowawczy.Text()),
      PoleKwoty(lbZasilekZUS.Caption(), txtZasilekZUS.Text()),
  });
}

// On saving the total leaves the child-raising base out: it is a base of
// contributions, not a benefit paid out. Numbers of persons are whole.
void FrmZasilki::ZapiszDoRekordu(RekordPlacy& rekord) {
  ZamienPrzecinkiPol();
  lbKwotazasilkow.SetCaption(platform::Str(WartoscPola(txtPielegnacyjny.Text()) +
                                           WartoscPola(txtRodzinny.Text()) +
                                           WartoscPola(txtZasilekZUS.Text())));
  rekord.Pielegnacyjny = WartoscPola(txtPielegnacyjny.Text());
  rekord.Rodzinny = WartoscPola(txtRodzinny.Text());
  rekord.ZWychowawczy = WartoscPola(txtZWychowawczy.Text());
  rekord.ZasilekZUS = WartoscPola(txtZasilekZUS.Text());
  rekord.IloscOsZR = platform::Int(WartoscPola(txtIloscOsZR.Text()));
  rekord.IloscOsZP = platform::Int(WartoscPola(txtIloscOsZP.Text()));
}

void FrmZasilki::ZamienPrzecinkiPol() {
  for (platform::TextBox* pole : {&txtPielegnacyjny, &txtRodzinny, &txtZWychowawczy, &txtZasilekZUS,
                                  &txtIloscOsZR, &txtIloscOsZP})
    pole->SetText(PrzecinekNaKropke(pole->Text()));
}

}  // namespace trelvin
