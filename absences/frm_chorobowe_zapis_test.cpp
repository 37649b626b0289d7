// The sick-leave window's save: the sick pay of each period, the boxes it
// changes, the record it stores, the warning about the employer's days, and the
// pay file left as it was when the save cannot or must not store.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "absences/chorobowe_fixture.h"
#include "absences/frm_chorobowe.h"
#include "common/liczby_wpisane.h"
#include "platform/control.h"
#include "platform/label.h"
#include "platform/programs.h"
#include "platform/text_box.h"
#include "records/rekord_stawek.h"
#include "testkit/full_disk.h"
#include "testkit/wpisane_liczby.h"

namespace chorobowe_test {
namespace {

using ZapisTest = ChoroboweTest;

struct OkresZapisu {
  const char* opis;
  double dniZapisane;  // the stored days of sick period 2 before the save
  const char* dni;     // its boxes as typed
  const char* srednia;
  const char* procent;
  // Afterwards.
  const char* poleDni;
  const char* poleSredniej;
  const char* poleProcentu;
  double dniZapisu;
  double sredniaZapisu;
  const char* procentZapisu;
  double kwota;
  // Whether its dates are emptied too, as a period is taken out.
  bool bezDat = false;
};

TEST_F(ZapisTest, ComputesEachPeriodsSickPayFromItsDaysRateToTheGrosz) {
  const OkresZapisu przypadki[] = {
      {"3 x 45.67 at 80: 36.54 a day", 3, "3", "45.67", "80", "3", " 45.67", "80", 3, 45.67, "80",
       109.62},
      {"half a grosz up, 10,125 to 10,13", 1, "1", "20.25", "50", "1", " 20.25", "50", 1, 20.25,
       "50", 10.13},
      {"a new period keeps its typed base", 0, "5", "120", "", "5", " 120", "", 5, 120, "80", 480},
      {"an empty base starts from the default base", 0, "5", "", "", "5", " 100", "", 5, 100, "80",
       400},
      {"a base of 0 starts from the default base", 0, "5", " 0", "", "5", " 100", "", 5, 100, "80",
       400},
      {"decimal commas", 2, "12", "12,5", "100", "12", " 12.5", "100", 12, 12.5, "100", 150},
      {"an emptied period", 4, "", "50", "80", "", " 0", "", 0, 0, "", 0, true},
  };
  for (const OkresZapisu& p : przypadki) {
    SCOPED_TRACE(p.opis);
    testkit::ResetState();
    SetUp();
    RekordPlacy r = Nowak();
    r.SredniaChorobowa = 100;
    r.Liczbadni2 = p.dniZapisane;
    r.OkresOd2 = "01032005";
    r.OkresDo2 = "31032005";
    r.KodPrzerwy2 = "331";
    ZapiszPlace({r});
    Otworz();
    Okno().txtLiczbadni2.SetText(p.dni);
    Okno().txtSredniaCH2.SetText(p.srednia);
    Okno().txtCh2Pr.SetText(p.procent);
    if (p.bezDat) {
      Okno().txtokresod2.SetText("");
      Okno().txtokresDo2.SetText("");
    }

    Okno().cmdZapiszZmiany.Click();

    EXPECT_TRUE(dialogi.Shown().empty());
    EXPECT_EQ(Okno().txtLiczbadni2.Text(), p.poleDni);
    EXPECT_EQ(Okno().txtSredniaCH2.Text(), p.poleSredniej);
    EXPECT_EQ(Okno().txtCh2Pr.Text(), p.poleProcentu);
    EXPECT_EQ(Okno().LbCh2.Caption(), platform::Str(p.kwota));
    EXPECT_EQ(Okno().LbCHR.Caption(), platform::Str(p.kwota));
    const RekordPlacy zapisany = Place()[0];
    EXPECT_EQ(zapisany.Liczbadni2.Number(), p.dniZapisu);
    EXPECT_EQ(zapisany.SredniaCH2.Number(), p.sredniaZapisu);
    EXPECT_EQ(zapisany.Ch2Pr.Text(), p.procentZapisu);
    EXPECT_EQ(zapisany.KwotaCh2.Number(), p.kwota);
    EXPECT_EQ(zapisany.Pole91.Text(), "");
    const bool pusty = p.dniZapisu == 0;
    EXPECT_EQ(zapisany.OkresOd2.Text(), pusty ? "" : "01032005");
    EXPECT_EQ(zapisany.KodPrzerwy2.Text(), pusty ? "" : "331");
  }
}

// With no default base stored yet, the base typed for a new period is what
// its sick pay is computed from, at the first save and at the next.
TEST_F(ZapisTest, ATypedBaseOfANewPeriodIsKeptByTheFirstSave) {
  ZapiszPlace({Nowak()});
  Otworz();
  Okno().txtLiczbadni3.Type("2");
  Okno().txtSredniaCH3.Type("120");
  Okno().cmdZapiszZmiany.Click();
  EXPECT_EQ(Okno().txtSredniaCH3.Text(), " 120");
  EXPECT_EQ(Okno().Lbch3.Caption(), " 192");
  EXPECT_EQ(Place()[0].SredniaCH3.Number(), 120);
  EXPECT_EQ(Place()[0].KwotaCh3.Number(), 192);

  Okno().cmdZapiszZmiany.Click();

  EXPECT_EQ(Okno().txtSredniaCH3.Text(), " 120");
  EXPECT_EQ(Place()[0].KwotaCh3.Number(), 192);
}

// December's list pays a sick leave typed from the 26th of November only for
// its own four days: the November days were paid as salary.
TEST_F(ZapisTest, ASickLeaveTypedAcrossTheMonthStartPaysOnlyTheListMonthsDays) {
  DataListy = "15-12-2026";
  ZapiszPlace({Nowak()});
  Otworz();
  dialogi.Answer(answer::kOk);
  Okno().txtokresOd1.Type("26112026");
  Okno().txtokresDo1.Type("04122026");
  Okno().txtSredniaCH1.Type("100");
  Okno().txtCh1Pr.Type("80");

  Okno().cmdZapiszZmiany.Click();
  Okno().Unload();
  Otworz();

  EXPECT_EQ(dialogi.Prompts(), std::vector<std::string>{" Ustaw ręcznie datę Do i ilość dni!"});
  const RekordPlacy zapisany = Place()[0];
  EXPECT_EQ(zapisany.OkresOd1.Text(), "01122026");
  EXPECT_EQ(zapisany.OkresDo1.Text(), "04122026");
  EXPECT_EQ(zapisany.Liczbadni1.Number(), 4);
  EXPECT_EQ(zapisany.KwotaCh1.Number(), 320);
  EXPECT_EQ(Okno().txtokresOd1.Text(), "01122026");
  EXPECT_EQ(Okno().txtLiczbadni1.Text(), " 4");
}

TEST_F(ZapisTest, StoresTheYearValuesAndUnpaidPeriodsAndAddsAllDaysToTheMonth) {
  ZapiszPlace({Kowal(), Nowak()});
  const RekordPlacy kowal = Place()[0];
  Otworz();
  Okno().txtDniChorobyOd01.SetText("12,5");
  Okno().txtSredniaChorobowa.SetText("80,5");
  Okno().txtLiczbadni4.SetText("1");
  Okno().txtBZP3dni.SetText("2,5");
  Okno().txtBZP3Od.SetText("20032005");
  Okno().txtBZP3Do.SetText("22032005");
  Okno().txtBZP3Kod.SetText("111");

  Okno().cmdZapiszZmiany.Click();

  const std::vector<RekordPlacy> place = Place();
  EXPECT_EQ(place[1].DniChorobyOd01.Number(), 12.5);
  EXPECT_EQ(place[1].SredniaChorobowa.Number(), 80.5);
  EXPECT_EQ(place[1].BZP3dni.Number(), 2.5);
  EXPECT_EQ(place[1].BZP3Od.Text(), "20032005");
  EXPECT_EQ(place[1].BZP3Do.Text(), "22032005");
  EXPECT_EQ(place[1].BZP3Kod.Text(), "111");
  EXPECT_EQ(Okno().txtBZP3dni.Text(), "2.5");
  EXPECT_EQ(Okno().lbabsencja.Caption(), " 3.5");
  EXPECT_EQ(place[0].Pesel, kowal.Pesel);
  EXPECT_EQ(place[0].Ch2Pr, kowal.Ch2Pr);
}

struct DniPlatnika {
  int dniWRoku;
  const char* dni;
  bool ostrzezenie;
  int odpowiedz;
  bool zapisane;
  const char* figury;  // the warning's figures: used, left, typed, to turn
};

// The warning names the employer's days left of the 33 and how many of the
// typed days to turn into the insurer's benefit; Anuluj, the default, goes
// back to the boxes.
TEST_F(ZapisTest, WarnsPast33EmployerDaysAndCancelLeavesTheFileAsItWas) {
  const DniPlatnika przypadki[] = {
      {30, "3", false, 0, true, ""},
      {30, "4", true, answer::kOk, true,
       "wykorzystano 30, zostało 3 (33 − 30), a w tym miesiącu "
       "wpisano 4 dni płatnych przez płatnika.\nZamień 1 z"},
      {30, "4", true, answer::kCancel, false, "zostało 3 (33 − 30)"},
      {28, "10", true, answer::kOk, true,
       "wykorzystano 28, zostało 5 (33 − 28), a w tym miesiącu "
       "wpisano 10 dni płatnych przez płatnika.\nZamień 5 z"},
      {40, "2", true, answer::kOk, true,
       "wykorzystano 40, zostało 0 (33 − 33), a w tym miesiącu "
       "wpisano 2 dni płatnych przez płatnika.\nZamień 2 z"},
  };
  for (const DniPlatnika& p : przypadki) {
    SCOPED_TRACE(std::string(p.dni) + (p.odpowiedz == answer::kCancel ? " Cancel" : ""));
    testkit::ResetState();
    SetUp();
    RekordPlacy r = Nowak();
    r.DniChorobyOd01 = p.dniWRoku;
    r.SredniaChorobowa = 10;
    ZapiszPlace({r});
    testkit::ScriptedDialogs okna;
    Otworz();
    Okno().txtBZP1dni.SetText("9");
    Okno().txtLiczbadni2.SetText(p.dni);
    Okno().txtKodPrzerwy2.SetText("331");
    const std::string przed = BajtyPlac();
    if (p.ostrzezenie)
      okna.Answer(p.odpowiedz);

    Okno().cmdZapiszZmiany.Click();

    ASSERT_EQ(okna.Shown().size(), p.ostrzezenie ? 1u : 0u);
    if (p.ostrzezenie) {
      EXPECT_NE(okna.Shown()[0].prompt.find(p.figury), std::string::npos) << okna.Shown()[0].prompt;
      EXPECT_TRUE(okna.Shown()[0].prompt.ends_with(
          "na dni zasiłku chorobowego ZUS (kod 313).\nOK – zapisz wpisane dni mimo to.\n"
          "Anuluj – wróć do okna, by je zamienić."));
      EXPECT_EQ(okna.Shown()[0].title, "Liczba dni płatnych przez płatnika została przekroczona !");
      EXPECT_EQ(okna.Shown()[0].style, mb::kOkCancel + mb::kDefaultButton2);
    }
    if (p.zapisane) {
      EXPECT_EQ(Place()[0].Liczbadni2.Text(), p.dni);
      EXPECT_EQ(Okno().LbCh2.Caption(), platform::Str(std::stoi(p.dni) * 8.0));
    } else {
      EXPECT_EQ(BajtyPlac(), przed);
      EXPECT_EQ(PlikiBazy(), std::vector<std::string>{"B.dta"});
    }
  }
}

// The employer pays 33 days of sickness a year; the days of a benefit the
// insurer pays (311 maternity, 313 sickness past the employer's days) are not
// among them, so only the employer's days of the year and of the month count.
TEST_F(ZapisTest, OnlyTheDaysTheEmployerPaysCountTowardItsThirtyThreeDays) {
  struct Okres {
    const char* kod;
    const char* dni;
  };
  const struct {
    const char* opis;
    int dniWRoku;  // the employer's days of the year before the month
    std::vector<Okres> okresy;
    bool ostrzezenie;
  } przypadki[] = {
      // 20 + 31 maternity days: the employer's days stay 20.
      {"a maternity month", 20, {{"311", "31"}}, false},
      // 30 + 4 = 34 > 33.
      {"a sickness past 33 days", 30, {{"331", "4"}}, true},
      // 20 + 10 = 30, the 20 maternity days aside.
      {"sickness and maternity within 33", 20, {{"331", "10"}, {"311", "20"}}, false},
      // 25 + 10 = 35, the 20 maternity days aside.
      {"sickness and maternity past 33", 25, {{"331", "10"}, {"311", "20"}}, true},
      // The insurer's sickness benefit after the employer's 33 days.
      {"the insurer's sickness benefit", 33, {{"313", "10"}}, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    testkit::ResetState();
    SetUp();
    RekordPlacy r = Nowak();
    r.DniChorobyOd01 = p.dniWRoku;
    r.SredniaChorobowa = 100;
    ZapiszPlace({r});
    testkit::ScriptedDialogs okna;
    Otworz();
    const std::array<platform::TextBox*, 2> dni = {&Okno().txtLiczbadni1, &Okno().txtLiczbadni2};
    const std::array<platform::TextBox*, 2> kody = {&Okno().txtKodPrzerwy1, &Okno().txtKodPrzerwy2};
    for (std::size_t k = 0; k < p.okresy.size(); ++k) {
      dni[k]->SetText(p.okresy[k].dni);
      kody[k]->SetText(p.okresy[k].kod);
    }
    if (p.ostrzezenie)
      okna.Answer(answer::kOk);

    Okno().cmdZapiszZmiany.Click();

    ASSERT_EQ(okna.Shown().size(), p.ostrzezenie ? 1u : 0u);
    if (p.ostrzezenie) {
      EXPECT_EQ(okna.Shown()[0].title, "Liczba dni płatnych przez płatnika została przekroczona !");
    }
    EXPECT_EQ(Place()[0].KodPrzerwy1.Text(), p.okresy[0].kod);
  }
}

// Cancel at the warning goes back to the entry as it was typed: no box or
// amount changed by the save, the file as it was, the typing still to be
// saved; a save after it stores the entry whole.
TEST_F(ZapisTest, CancelAtTheWarningGoesBackToTheTypedEntryWithNothingLost) {
  RekordPlacy r = Nowak();
  r.DniChorobyOd01 = 30;
  r.SredniaChorobowa = 100;
  ZapiszPlace({r});
  testkit::ScriptedDialogs okna;
  Otworz();
  Okno().txtLiczbadni2.Type("4");
  Okno().txtokresod2.Type("02032005");
  Okno().txtokresDo2.Type("05032005");
  Okno().txtKodPrzerwy2.Type("331");
  Okno().txtSredniaCH2.Type("112,5");
  Okno().txtCh2Pr.Type("80");
  Okno().txtLiczbadni3.Type("0");
  Okno().txtKodPrzerwy3.Type("311");
  const std::string przed = BajtyPlac();
  // Every box's text and every label's caption of the window, by name.
  const auto tresci = [] {
    std::vector<std::string> tresci;
    for (const platform::Control* pole : Okno().Controls()) {
      if (const auto* tekst = dynamic_cast<const platform::TextBox*>(pole))
        tresci.push_back(tekst->Name() + "=" + tekst->Text());
      if (const auto* etykieta = dynamic_cast<const platform::Label*>(pole))
        tresci.push_back(etykieta->Name() + "=" + etykieta->Caption());
    }
    return tresci;
  };
  const std::vector<std::string> wpisane = tresci();
  okna.Answer(answer::kCancel);

  Okno().cmdZapiszZmiany.Click();

  EXPECT_EQ(tresci(), wpisane);
  EXPECT_EQ(BajtyPlac(), przed);
  EXPECT_TRUE(Okno().ZmianyWpisane());

  okna.Answer(answer::kOk);
  Okno().cmdZapiszZmiany.Click();

  const RekordPlacy zapisany = Place()[0];
  EXPECT_EQ(zapisany.Liczbadni2.Number(), 4);
  EXPECT_EQ(zapisany.OkresOd2.Text(), "02032005");
  EXPECT_EQ(zapisany.KodPrzerwy2.Text(), "331");
  EXPECT_EQ(zapisany.SredniaCH2.Number(), 112.5);
  EXPECT_EQ(zapisany.KwotaCh2.Number(), 360);  // 4 x 112,5 x 80 %
  EXPECT_EQ(okna.Shown().size(), 2u);
}

TEST_F(ZapisTest, ANumberNotTypedWholeOrTooLargeOrADayNotOfTheCalendarIsRefusedAndTheFileKept) {
  const std::vector<const char*> liczby = {"1.200,50", "12zł50", "abc", "1e308",
                                           "10 000 000 000 000"};
  const std::vector<const char*> daty = {"31022005", "1003200a", "1032005", "10-03-2005",
                                         "100320051"};
  const auto liczba = [](const std::string& etykieta) {
    return "Błędna liczba w polu " + etykieta;
  };
  // A sick period's days are a whole count.
  const auto dni = [&](const std::string& etykieta) {
    return liczba(etykieta) + " (wpisz liczbę całkowitą od 0 do 366)";
  };
  const auto data = [](const std::string& etykieta) {
    return "Błędna data w polu " + etykieta +
           " (wpisz dzień, który jest w kalendarzu, jako ddmmrrrr)";
  };
  struct Pole {
    platform::TextBox FrmChorobowe::*pole;
    std::string komunikat;
    std::vector<const char*> teksty;
  };
  const Pole pola[] = {
      {&FrmChorobowe::txtLiczbadni2, dni("Chorobowe  II, Il.dni"), liczby},
      {&FrmChorobowe::txtSredniaCH2, liczba("Chorobowe  II, średnia"), liczby},
      {&FrmChorobowe::txtCh2Pr, liczba("Chorobowe  II, Procent"), liczby},
      {&FrmChorobowe::txtBZP1dni, liczba("Bezpłatne I, Il.dni"), liczby},
      {&FrmChorobowe::txtDniChorobyOd01, liczba("Razem dni chorobowych od 01"), liczby},
      {&FrmChorobowe::txtSredniaChorobowa, liczba("Średnia za  okres choroby"), liczby},
      // Beyond what a year's days and a pay's percent can be.
      {&FrmChorobowe::txtLiczbadni2, dni("Chorobowe  II, Il.dni"), {"367"}},
      {&FrmChorobowe::txtCh2Pr, liczba("Chorobowe  II, Procent"), {"367"}},
      {&FrmChorobowe::txtokresOd1, data("Chorobowe  I, od (ddmmrrrr)"), daty},
      {&FrmChorobowe::txtokresDo3, data("Chorobowe  III, do"), daty},
      {&FrmChorobowe::txtBZP2Od, data("Bezpłatne II, od (ddmmrrrr)"), daty},
  };
  RekordPlacy r = Nowak();
  r.SredniaChorobowa = 100;
  ZapiszPlace({r});
  const std::string przed = BajtyPlac();
  for (const Pole& p : pola) {
    for (const char* tekst : p.teksty) {
      SCOPED_TRACE(p.komunikat + " " + tekst);
      testkit::ScriptedDialogs okna;
      Otworz();
      (Okno().*p.pole).SetText(tekst);
      okna.Answer(answer::kOk);
      Okno().cmdZapiszZmiany.Click();
      EXPECT_EQ(okna.Prompts(), std::vector<std::string>{p.komunikat});
      EXPECT_EQ(BajtyPlac(), przed);
      EXPECT_EQ((Okno().*p.pole).Text(), tekst);
      (Okno().*p.pole).SetText("");
    }
  }

  Otworz();
  Okno().txtLiczbadni2.SetText("2");
  Okno().txtSredniaChorobowa.SetText("1 200,50");
  Okno().txtBZP2Od.SetText("29022004");
  Okno().txtBZP2Do.SetText("29022004");
  Okno().txtBZP2dni.SetText("1");
  Okno().cmdZapiszZmiany.Click();
  EXPECT_EQ(Place()[0].SredniaChorobowa.Number(), 1200.5);
  EXPECT_EQ(Place()[0].Liczbadni2.Number(), 2);
  EXPECT_EQ(Place()[0].BZP2Od.Text(), "29022004");
}

// Each number box takes only a number of its kind: a base an amount in złoty
// and grosze, a sick period's days a whole count, other day counts whole or
// with half a day, a percent any number from 0. Anything else is refused
// naming the box and the pay file stays byte for byte; what is taken is
// stored as typed and a later opening and save keep it.
TEST_F(ZapisTest, EveryNumberBoxTakesOnlyANumberOfItsKindAndKeepsIt) {
  constexpr RodzajLiczby kKwota = RodzajLiczby::kKwota;
  constexpr RodzajLiczby kDni = RodzajLiczby::kDniZPolowkami;
  constexpr RodzajLiczby kProcent = RodzajLiczby::kNieujemna;
  // A whole count refuses every value the table tries ("2,5", "-0", "1e3"...).
  constexpr RodzajLiczby kCaleDni = RodzajLiczby::kNieujemna;
  struct Pole {
    platform::TextBox FrmChorobowe::*pole;
    std::string etykieta;
    RodzajLiczby rodzaj;
    platform::Variant RekordPlacy::*zapisana;
    bool caleDni = false;
  };
  const Pole pola[] = {
      {&FrmChorobowe::txtSredniaCH1, "Chorobowe  I, średnia", kKwota, &RekordPlacy::SredniaCH1},
      {&FrmChorobowe::txtLiczbadni1, "Chorobowe  I, Il.dni", kCaleDni, &RekordPlacy::Liczbadni1,
       true},
      {&FrmChorobowe::txtCh1Pr, "Chorobowe  I, Procent", kProcent, &RekordPlacy::Ch1Pr},
      {&FrmChorobowe::txtSredniaCH2, "Chorobowe  II, średnia", kKwota, &RekordPlacy::SredniaCH2},
      {&FrmChorobowe::txtLiczbadni2, "Chorobowe  II, Il.dni", kCaleDni, &RekordPlacy::Liczbadni2,
       true},
      {&FrmChorobowe::txtCh2Pr, "Chorobowe  II, Procent", kProcent, &RekordPlacy::Ch2Pr},
      {&FrmChorobowe::txtSredniaCH3, "Chorobowe  III, średnia", kKwota, &RekordPlacy::SredniaCH3},
      {&FrmChorobowe::txtLiczbadni3, "Chorobowe  III, Il.dni", kCaleDni, &RekordPlacy::Liczbadni3,
       true},
      {&FrmChorobowe::txtCh3Pr, "Chorobowe  III, Procent", kProcent, &RekordPlacy::Ch3Pr},
      {&FrmChorobowe::txtSredniaCH4, "Chorobowe  IV, średnia", kKwota, &RekordPlacy::SredniaCH4},
      {&FrmChorobowe::txtLiczbadni4, "Chorobowe  IV, Il.dni", kCaleDni, &RekordPlacy::Liczbadni4,
       true},
      {&FrmChorobowe::txtCh4Pr, "Chorobowe  IV, Procent", kProcent, &RekordPlacy::Ch4Pr},
      {&FrmChorobowe::txtBZP1dni, "Bezpłatne I, Il.dni", kDni, &RekordPlacy::BZP1dni},
      {&FrmChorobowe::txtBZP2dni, "Bezpłatne II, Il.dni", kDni, &RekordPlacy::BZP2dni},
      {&FrmChorobowe::txtBZP3dni, "Bezpłatne III, Il.dni", kDni, &RekordPlacy::BZP3dni},
      {&FrmChorobowe::txtDniChorobyOd01, "Razem dni chorobowych od 01", kDni,
       &RekordPlacy::DniChorobyOd01},
      {&FrmChorobowe::txtSredniaChorobowa, "Średnia za  okres choroby", kKwota,
       &RekordPlacy::SredniaChorobowa},
  };
  // Every sick period has stored days, so that a typed base and percent are
  // kept.
  RekordPlacy r = Nowak();
  r.SredniaChorobowa = 100;
  for (platform::Variant RekordPlacy::*dni : {&RekordPlacy::Liczbadni1, &RekordPlacy::Liczbadni2,
                                              &RekordPlacy::Liczbadni3, &RekordPlacy::Liczbadni4})
    r.*dni = 3;
  for (const Pole& p : pola) {
    for (testkit::WpisanaLiczba w : testkit::WpisaneLiczby(p.rodzaj)) {
      SCOPED_TRACE(p.etykieta + " " + w.tekst);
      if (p.caleDni)
        w.odmowa = " (wpisz liczbę całkowitą od 0 do 366)";
      ZapiszPlace({r});
      testkit::ScriptedDialogs okna;
      Otworz();
      const std::string przed = BajtyPlac();
      (Okno().*p.pole).SetText(w.tekst);
      if (w.odmowa)
        okna.Answer(answer::kOk);

      Okno().cmdZapiszZmiany.Click();

      if (w.odmowa) {
        EXPECT_EQ(okna.Prompts(),
                  std::vector<std::string>{"Błędna liczba w polu " + p.etykieta + *w.odmowa});
        EXPECT_EQ(BajtyPlac(), przed);
      } else {
        EXPECT_TRUE(okna.Shown().empty());
        EXPECT_EQ(LiczbaPola(Place()[0].*p.zapisana), w.wartosc);
        Okno().Unload();
        Otworz();
        Okno().cmdZapiszZmiany.Click();
        EXPECT_TRUE(okna.Shown().empty());
        EXPECT_EQ(LiczbaPola(Place()[0].*p.zapisana), w.wartosc);
      }
      frmChorobowe.Destroy();
    }
  }
}

// A sick period's days are whole and no more than its dates span: "2,5" days
// and 8 days of the period 12 to 18 March are refused naming the box, as is
// a period ending before it starts, and the pay file stays byte for byte; 7
// days are saved.
TEST_F(ZapisTest, ASickPeriodsDaysAreWholeAndWithinItsDates) {
  ZapiszPlace({Nowak()});
  const std::string przed = BajtyPlac();
  const std::string dni = "Błędna liczba w polu Chorobowe  I, Il.dni";
  const struct {
    const char* od;
    const char* doDnia;
    const char* dni;
    std::string komunikat;
  } odrzucone[] = {
      {"12032005", "18032005", "2,5", dni + " (wpisz liczbę całkowitą od 0 do 366)"},
      {"12032005", "18032005", "8",
       dni + " (okres od 12032005 do 18032005 ma 7 dni: wpisz najwyżej tyle)"},
      {"18032005", "12032005", "7",
       "Błędna data w polu Chorobowe  I, do (koniec okresu jest przed jego początkiem 18032005)"},
  };
  for (const auto& o : odrzucone) {
    SCOPED_TRACE(o.komunikat);
    testkit::ScriptedDialogs okna;
    Otworz();
    Okno().txtokresOd1.SetText(o.od);
    Okno().txtokresDo1.SetText(o.doDnia);
    Okno().txtLiczbadni1.SetText(o.dni);
    okna.Answer(answer::kOk);
    Okno().cmdZapiszZmiany.Click();
    EXPECT_EQ(okna.Prompts(), std::vector<std::string>{o.komunikat});
    EXPECT_EQ(BajtyPlac(), przed);
    frmChorobowe.Destroy();
  }
  Otworz();
  Okno().txtokresOd1.SetText("12032005");
  Okno().txtokresDo1.SetText("18032005");
  Okno().txtLiczbadni1.SetText("7");
  Okno().cmdZapiszZmiany.Click();
  EXPECT_EQ(Place()[0].Liczbadni1.Number(), 7);
  EXPECT_EQ(Place()[0].OkresDo1.Text(), "18032005");
}

TEST_F(ZapisTest, WithoutTheEmployeesRecordSaysSoAndLeavesTheFile) {
  RekordPlacy inny = Kowal();
  inny.Obywatelstwo = "0";
  ZapiszPlace({inny});
  Otworz();
  const std::string poOtwarciu = BajtyPlac();
  Okno().txtLiczbadni2.SetText("3");
  dialogi.Answer(answer::kOk);

  Okno().cmdZapiszZmiany.Click();

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt,
            "Brak danych płacowych dla tej osoby - zmiany nie zostały zapisane ! Użyj przycisku "
            "Wpisz Dane.");
  EXPECT_EQ(dialogi.Shown()[0].title, "Brak danych placowych dla tego nazwiska!");
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kExclamation);
  EXPECT_EQ(BajtyPlac(), poOtwarciu);
  EXPECT_EQ(Okno().txtLiczbadni2.Text(), "3");
  EXPECT_EQ(Okno().LbCh2.Caption(), "");
}

TEST_F(ZapisTest, AMissingPayFileIsNamedByItsErrorAndStep) {
  ZapiszPlace({Nowak()});
  Otworz();
  std::filesystem::remove(folder.Path() / "ORVETA" / "bazy" / "B.dta");
  dialogi.Answer(answer::kOk);

  Okno().cmdZapiszZmiany.Click();

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Błąd nr 53 w lini 1");
  EXPECT_EQ(dialogi.Shown()[0].title, platform::kProgramTitle);
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kCritical);
  EXPECT_TRUE(PlikiBazy().empty());
}

TEST_F(ZapisTest, ARecordCutShortLeavesTheFileAsItWas) {
  ZapiszPlace({Nowak()});
  Otworz();
  const std::string uciety = BajtyPlac() + "\"<Poczatek>\"\r\n\"KOWAL\"\r\n";
  folder.WriteFile("ORVETA\\bazy\\B.dta", uciety);
  Okno().txtLiczbadni2.SetText("3");
  dialogi.Answer(answer::kOk);

  Okno().cmdZapiszZmiany.Click();

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Błąd nr 62 w lini 2");
  EXPECT_EQ(BajtyPlac(), uciety);
  EXPECT_EQ(PlikiBazy(), std::vector<std::string>{"B.dta"});
}

// A full disk stops the save at the pay file's replace: the message says so
// naming the pay file, which stays byte for byte with no copy beside it.
TEST_F(ZapisTest, AFullDiskIsToldNamingThePayFileWhichStays) {
  ZapiszPlace({Nowak()});
  Otworz();
  const std::string przed = BajtyPlac();
  const std::string pokazane = testkit::TextOnFullDisk(100, [&] {
    Okno().txtLiczbadni2.SetText("3");
    dialogi.Answer(answer::kOk);
    Okno().cmdZapiszZmiany.Click();
    return dialogi.Prompts().back() + "|" + std::to_string(dialogi.Shown().size());
  });
  EXPECT_EQ(pokazane, testkit::FullDiskMessage("Błąd nr 75 w lini 3",
                                               folder.Path() / "ORVETA" / "bazy" / "B.dta") +
                          "|1");
  EXPECT_EQ(BajtyPlac(), przed);
  EXPECT_EQ(PlikiBazy(), std::vector<std::string>{"B.dta"});
}

TEST_F(ZapisTest, SavesIntoTheRecordOfTheEmployeeTheWindowWasFilledFor) {
  ZapiszPlace({Nowak(), Kowal()});
  Otworz();
  WybierzOsobe(kPeselKowal, "KOWAL", "Jan");
  Okno().txtLiczbadni2.SetText("2");

  Okno().cmdZapiszZmiany.Click();

  EXPECT_EQ(Place()[0].Liczbadni2.Number(), 2);
  EXPECT_EQ(Place()[1].Liczbadni2.Number(), 0);
}

// Period 1 with its dates and its days set to 0 is no period taken out: the
// save refuses it naming the days box, without a recount of its days or a
// message about its dates, and the boxes and the pay file stay as they were.
TEST_F(ZapisTest, ZeroDaysOfADatedPeriodOneAreRefusedWithoutARecount) {
  RekordPlacy r = Nowak();
  r.Liczbadni1 = 5;
  r.OkresOd1 = "01032005";
  r.OkresDo1 = "05032005";
  ZapiszPlace({r});
  Otworz();
  const std::string przed = BajtyPlac();
  Okno().txtLiczbadni1.SetText("0");
  dialogi.Answer(answer::kOk);

  Okno().cmdZapiszZmiany.Click();

  EXPECT_EQ(dialogi.Prompts(),
            std::vector<std::string>{"Brak liczby w polu Chorobowe  I, Il.dni (wpisz liczbę dni "
                                     "okresu od 01032005 do 05032005 albo usuń jego daty)"});
  EXPECT_EQ(Okno().txtokresOd1.Text(), "01032005");
  EXPECT_EQ(Okno().txtokresDo1.Text(), "05032005");
  EXPECT_EQ(Okno().txtLiczbadni1.Text(), "0");
  EXPECT_EQ(BajtyPlac(), przed);
}

}  // namespace
}  // namespace chorobowe_test
