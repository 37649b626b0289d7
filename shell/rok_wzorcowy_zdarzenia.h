// The golden year's events of its people, typed in their windows before the
// month's card run: ZIELIŃSKA's sickness, whose April passes the employer's 33
// days next to her maternity in May; MAZUR hired in the middle of June, sick
// from the end of July into August and on unpaid leave in August; LEWANDOWSKI
// leaving at the end of October and KOWALENKO, a Ukrainian with a passport and
// no PESEL or NIP, hired at half time in November; her two days of holiday and
// ZIELIŃSKA's deduction past her pay in December. And the corrections of
// months already carded: MAZUR's June card corrected in the month card editor
// in July, WÓJCIK's earlier pay typed in his pay window in February.
#pragma once

#include <string>

#include "absences/frm_chorobowe.h"
#include "absences/frm_urlopy.h"
#include "annual_cards/frm_edycja_kartoteki.h"
#include "common/sciezki.h"
#include "employees/frm_osoba1.h"
#include "pay_settings/frm_placa.h"
#include "pay_settings/frm_potracenia.h"
#include "platform/dialogs.h"
#include "platform/text_box.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "shell/rok_wzorcowy_fixture.h"
#include "social_insurance/rozliczenie_2026_fixture.h"

namespace rok_wzorcowy_test {

// KOWALENKO of list A, hired on 02-11-2026 at half time on a pay record of
// 5 400 zł (2 700 paid), in cash. She has no PESEL: her passport is her key,
// and stands in the PESEL's place where she is chosen.
inline const Osoba& Kowalenko() {
  static const Osoba osoba = {"KOWALENKO", "OLENA", "FE7654321", "12-05-1990",
                              "011000",    5400,    "",          0};
  return osoba;
}
inline constexpr int kNumerKowalenko = 7;

// MAZUR of list A, hired on Wednesday 17-06-2026, in the middle of the month,
// on 6 000 zł, in cash.
inline const Osoba& Mazur() {
  static const Osoba osoba = {"MAZUR", "PAWEŁ", "88072112333", "21-07-1988", "011000", 6000, "", 0};
  return osoba;
}
inline constexpr int kNumerMazura = 6;

class RokWzorcowyZdarzenia : public RokWzorcowyFixture {
 public:
  void TearDown() override {
    frmChorobowe.Unload();
    frmUrlopy.Unload();
    frmOsoba1.Unload();
    frmPotracenia.Unload();
    frmEdycjaKartoteki.Destroy();
    frmPlaca.Destroy();
    RokWzorcowyFixture::TearDown();
  }

 protected:
  // Each month's events of list A, after its zeroing; the list's window,
  // which the person card closes, is then opened again at the month for its
  // card run.
  void ZdarzeniaMiesiaca(int miesiac) {
    if (miesiac == 2)
      ChorobaLutego();
    else if (miesiac == 4)
      ChorobaKwietnia();
    else if (miesiac == 6)
      ZatrudnienieMazura();
    else if (miesiac == 7)
      ChorobaLipca();
    else if (miesiac == 8)
      ZdarzeniaSierpnia();
    else if (miesiac == 11)
      ZmianyListopada();
    else if (miesiac == 12)
      ZmianyGrudnia();
    else
      return;
    OtworzListe("A", miesiac);
  }

  // MAZUR's June card corrected in the month card editor: a bonus of 500 zł
  // left out of June typed and the gross summed; the pension base typed and
  // the contributions recomputed from it, then the health base (the gross
  // less those contributions, 460,27 zł) and the tax base (that less the costs
  // of 250 zł) typed and the month recomputed; saved. The save names July's
  // card, made before, as made on the year's pay before the correction.
  void PoprawkaCzerwcaMazura() {
    WybierzOsobe("A", Mazur(), kNumerMazura);
    frmEdycjaKartoteki.Destroy();
    frmEdycjaKartoteki.Show();
    FrmEdycjaKartoteki& e = *frmEdycjaKartoteki;
    e.txtDataKartoteki.SetText("2606");
    e.cmdPobierz.Click();
    e.txtPremia.SetText("500");
    e.txtBrutto.PressKey(13);
    e.txtPodstawaZUS.SetText(e.txtBrutto.Text());
    e.txtPodstawaZUS.PressKey(13);
    e.txtPodstawaZdrowotna.SetText("2896,87");
    e.txtPodstawaPodatku.SetText("2647");
    e.txtPodstawaPodatku.PressKey(13);
    dialogi.Answer(answer::kOk);
    e.cmdZapisz.Click();
    frmEdycjaKartoteki.Destroy();
  }

  // WÓJCIK's mandate of 1 800 zł paid early in January before list B was
  // kept, typed as his earlier pay in his pay window and saved.
  void PlacaSprzedListyWojcika() {
    WybierzOsobe("B", ZleceniobiorcyB()[2], 3);
    frmPlaca.Destroy();
    frmPlaca->Show();
    frmPlaca->txtPlacaSprzedListy.SetText("1800");
    dialogi.Answer(answer::kOk);
    frmPlaca->cmdZapiszZmiany.Click();
    frmPlaca.Destroy();
  }

  // WÓJCIK's January card loaded in the month card editor and saved as it
  // stands, taken on the year's pay as it is now.
  void PrzyjecieStyczniaWojcika() {
    WybierzOsobe("B", ZleceniobiorcyB()[2], 3);
    frmEdycjaKartoteki.Destroy();
    frmEdycjaKartoteki.Show();
    frmEdycjaKartoteki->txtDataKartoteki.SetText("2601");
    frmEdycjaKartoteki->cmdPobierz.Click();
    dialogi.Answer(answer::kYes);
    frmEdycjaKartoteki->cmdZapisz.Click();
    frmEdycjaKartoteki.Destroy();
  }

 private:
  // One period of the sick-leave window: its row's boxes.
  struct Okres {
    platform::TextBox& od;
    platform::TextBox& doDnia;
    platform::TextBox& kod;
    platform::TextBox& srednia;
    platform::TextBox& procent;
  };
  static Okres Okres1() {
    return {frmChorobowe->txtokresOd1, frmChorobowe->txtokresDo1, frmChorobowe->txtKodPrzerwy1,
            frmChorobowe->txtSredniaCH1, frmChorobowe->txtCh1Pr};
  }
  static Okres Okres2() {
    return {frmChorobowe->txtokresod2, frmChorobowe->txtokresDo2, frmChorobowe->txtKodPrzerwy2,
            frmChorobowe->txtSredniaCH2, frmChorobowe->txtCh2Pr};
  }
  // A period ("ddmmrrrr") of the kind of the code at the daily base (by
  // default ZIELIŃSKA's of 178,33 zł) and the percentage.
  static void Wpisz(const Okres& okres, const char* od, const char* doDnia, const char* kod,
                    const char* procent, const char* srednia = "178,33") {
    okres.od.SetText(od);
    okres.doDnia.SetText(doDnia);
    okres.kod.SetText(kod);
    okres.srednia.SetText(srednia);
    okres.procent.SetText(procent);
  }

  // MAZUR's sick-leave window, opened anew as his card opens it.
  static void OtworzChoroboweMazura() {
    WybierzOsobe("A", Mazur(), kNumerMazura);
    frmChorobowe.Unload();
    PokazChorobowe();
  }

  // MAZUR's person and pay records added to list A as the person card and
  // the pay window add them, hired on 17-06-2026.
  static void ZatrudnienieMazura() { Zatrudnij(Rekordy(Mazur(), "a", kNumerMazura), "17-06-2026"); }

  // The person and pay records of a person hired on the date appended to
  // list A's files.
  static void Zatrudnij(testy_2026::Zatrudniony2026 z, const char* data) {
    z.osoba.DataZatrudnienia = data;
    z.placa.DataZatrudnienia = data;
    DopiszOsobe(SciezkaPlikuOsob("A"), z.osoba);
    DopiszPlace(
        SciezkaPlikuPlac("A"), [](const RekordPlacy&) { return false; }, [](RekordPlacy&) {},
        z.placa);
  }

  // MAZUR sick from Monday 27 July: its first 5 days, to the end of July, at
  // 80 % of his daily base of 172,58 zł (6 000 zł less 13,71 % for the
  // employee's contributions, a thirtieth).
  void ChorobaLipca() {
    OtworzChoroboweMazura();
    Wpisz(Okres1(), "27072026", "31072026", "331", "80", "172,58");
    frmChorobowe->cmdZapiszZmiany.Click();
    frmChorobowe.Unload();
  }

  // The same sickness going on to Friday 7 August, its last 7 days, at the
  // same base; and MAZUR's unpaid leave from 17 to 21 August, 5 days.
  void ZdarzeniaSierpnia() {
    OtworzChoroboweMazura();
    Wpisz(Okres1(), "01082026", "07082026", "331", "80", "172,58");
    frmChorobowe->txtBZP1Od.SetText("17082026");
    frmChorobowe->txtBZP1Do.SetText("21082026");
    frmChorobowe->txtBZP1dni.SetText("5");
    frmChorobowe->txtBZP1Kod.SetText("111");
    frmChorobowe->cmdZapiszZmiany.Click();
    frmChorobowe.Unload();
  }

  // ZIELIŃSKA sick from 2 to 21 February: 20 of the employer's days at 80 %.
  void ChorobaLutego() {
    OtworzChoroboweZielinskiej();
    Wpisz(Okres1(), "02022026", "21022026", "331", "80");
    frmChorobowe->cmdZapiszZmiany.Click();
    frmChorobowe.Unload();
  }

  // ZIELIŃSKA sick again from 1 to 14 April: with February's 20 the employer's
  // days would be 34, so the save warns; Cancel keeps the entry, whose last
  // day is then typed as the insurer's sickness benefit in the second row.
  void ChorobaKwietnia() {
    OtworzChoroboweZielinskiej();
    Wpisz(Okres1(), "01042026", "14042026", "331", "80");
    dialogi.Answer(answer::kCancel);
    frmChorobowe->cmdZapiszZmiany.Click();
    Okres1().doDnia.SetText("13042026");
    Wpisz(Okres2(), "14042026", "14042026", "313", "80");
    // Only the first row counts its days from its dates.
    frmChorobowe->txtLiczbadni2.SetText("1");
    frmChorobowe->cmdZapiszZmiany.Click();
    frmChorobowe.Unload();
  }

  // LEWANDOWSKI, who left at the end of October, and KOWALENKO, who joins.
  void ZmianyListopada() {
    OdejscieLewandowskiego();
    ZatrudnienieKowalenko();
  }

  // ZIELIŃSKA's deduction and KOWALENKO's holiday.
  void ZmianyGrudnia() {
    PotracenieZielinskiej();
    UrlopKowalenko();
  }

  // LEWANDOWSKI's person card set to "Nie" (no longer active) and saved.
  void OdejscieLewandowskiego() {
    WybierzOsobe("A", PracownicyA()[3], 4);
    frmOsoba1.Unload();
    frmOsoba1.Show();
    frmOsoba1->Option2.Click();
    dialogi.Answer(answer::kOk);
    frmOsoba1->cmdZapiszZmiany.Click();
    frmOsoba1.Unload();
  }

  // KOWALENKO's person and pay records added to list A as the person card
  // and the pay window add them: her citizenship and passport, no PESEL, half
  // time, hired on 02-11-2026.
  static void ZatrudnienieKowalenko() {
    const Osoba& o = Kowalenko();
    Osoba bezPeselu = o;
    bezPeselu.pesel = "";
    testy_2026::Zatrudniony2026 z = Rekordy(bezPeselu, "a", kNumerKowalenko);
    z.osoba.Obywatelstwo = z.placa.Obywatelstwo = "UKRAIŃSKIE";
    z.osoba.Paszport = z.placa.Paszport = o.pesel;
    z.osoba.Etat = "  1  2";
    Zatrudnij(z, "02-11-2026");
  }

  // ZIELIŃSKA's deduction of 5 000 zł, more than her month's net pay of
  // 4 556,48 zł, typed in her deductions window and saved.
  void PotracenieZielinskiej() {
    WybierzOsobe("A", Zielinska(), 3);
    frmPotracenia.Unload();
    frmPotracenia.Show();
    frmPotracenia->txtPotracenie1.SetText("5000");
    frmPotracenia->cmdZapisz.Click();
    frmPotracenia.Unload();
  }

  // KOWALENKO's holiday window at December, which adds her block to the
  // list's holiday sheet and says so: its daily rate worked out of her pay and
  // set for the month, the holiday settled in the list, and 3 and 4 December
  // taken at her 4 hours a day, saved.
  void UrlopKowalenko() {
    WybierzOsobe("A", Kowalenko(), kNumerKowalenko);
    frmUrlopy.Unload();
    dialogi.Answer(answer::kOk);
    PokazUrlopy();
    frmUrlopy->CmdWyliczkwoteUrlopu.Click();
    frmUrlopy->CmdWstaw.Click();
    frmUrlopy->Option1.Click();
    for (int dzien : {3, 4}) {
      dialogi.Type("U4");
      frmUrlopy->MSFlexGrid1.ClickCell(12, dzien);
    }
    dialogi.Answer(answer::kOk);
    frmUrlopy->cmdZmiany.Click();
    frmUrlopy.Unload();
  }
};

}  // namespace rok_wzorcowy_test
