// The sick-leave window's opening: the boxes filled from the chosen employee's
// pay record, the record written back as the window leaves it, and the pay file
// rewritten with every other record as it was.
#include "absences/frm_chorobowe.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "absences/chorobowe_fixture.h"
#include "employees/frm_osoba1.h"
#include "records/rekord_osoby.h"

namespace chorobowe_test {
namespace {

using OtwarcieTest = ChoroboweTest;

// Each test writes pay records into a pay file, opens the sick-leave window for the selected
// employee, and compares the boxes and captions with the records read back. Opening is itself a
// rewrite of that file, so the records must be in place before Otworz(), and what the file holds
// is judged afterwards. The selected employee, the payer's kind and the scripted dialogs are
// shared state that the window reads while it opens. Tests that run a table of cases therefore
// reset that state and set it up again for each row.
struct OkresPrzyOtwarciu {
  const char* opis;
  double dni;
  double srednia;
  // Serves twice: the percent stored before opening and the text expected in the box, which does
  // not show the default of 80 that the record receives.
  const char* procent;
  // What the window shows and the record stores afterwards.
  const char* poleSredniej;
  double sredniaZapisana;
  const char* procentZapisany;
  // Days times base times percent: 5 x 100 x 80 % = 400, and 2 x 60 x 100 % = 120.
  double kwota;
};

TEST_F(OtwarcieTest, FillsEachSickPeriodFromItsBaseDaysAndPercent) {
  const OkresPrzyOtwarciu przypadki[] = {
      {"base 0 takes the default", 5, 0, "80", " 100", 100, "80", 400},
      {"an empty percent is stored as 80", 5, 0, "", " 100", 100, "80", 400},
      {"no days keep an empty percent", 0, 50, "", " 50", 50, "", 0},
      {"a base of its own", 2, 60, "100", " 60", 60, "100", 120},
  };
  for (const OkresPrzyOtwarciu& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // GoogleTest runs SetUp once for a whole test, so each row resets and calls it by hand;
    // otherwise a row would start from the state the row before it left.
    testkit::ResetState();
    SetUp();
    RekordPlacy r = Nowak();
    r.SredniaChorobowa = 100;
    // Index 1 is period II, the one behind txtSredniaCH2 and txtCh2Pr. The element refers to the
    // fields of r, so the assignments below change the record that is then written.
    const auto okres = OkresyChoroby(r)[1];
    okres.dni = p.dni;
    okres.srednia = p.srednia;
    okres.procent = p.procent;
    ZapiszPlace({r});

    Otworz();

    EXPECT_EQ(Okno().txtSredniaCH2.Text(), p.poleSredniej);
    EXPECT_EQ(Okno().txtCh2Pr.Text(), p.procent);
    const RekordPlacy zapisany = Place()[0];
    const auto po = OkresyChoroby(zapisany)[1];
    EXPECT_EQ(po.srednia.Number(), p.sredniaZapisana);
    EXPECT_EQ(po.procent.Text(), p.procentZapisany);
    EXPECT_EQ(po.kwota.Number(), p.kwota);
    EXPECT_EQ(Okno().LbCh2.Caption(), platform::Str(p.kwota));
  }
}

// The dates win over the stored count: 1 to 5 March, both ends included, is 5 days and not 3, and
// 5 x 10 x 100 % = 50.
TEST_F(OtwarcieTest, RecountsPeriodOneFromItsStoredDates) {
  RekordPlacy r = Nowak();
  r.Liczbadni1 = 3;
  r.SredniaCH1 = 10;
  r.OkresOd1 = "01032005";
  r.OkresDo1 = "05032005";
  r.Ch1Pr = "100";
  ZapiszPlace({r});

  Otworz();

  EXPECT_EQ(Okno().txtLiczbadni1.Text(), " 5");
  EXPECT_TRUE(dialogi.Shown().empty());
  const RekordPlacy zapisany = Place()[0];
  EXPECT_EQ(zapisany.Liczbadni1.Number(), 5);
  EXPECT_EQ(zapisany.KwotaCh1.Number(), 50);
}

TEST_F(OtwarcieTest, ShowsTheDayCountsInTheirThreeFormsAndAddsThemAll) {
  RekordPlacy r = Nowak();
  r.Liczbadni1 = 3;
  r.Liczbadni2 = 4;
  r.BZP1dni = 2;
  // An empty value, unlike 0, leaves its box blank and adds nothing to the total.
  r.BZP2dni = platform::Variant();
  r.BZP3dni = 1.5;
  ZapiszPlace({r});

  Otworz();

  EXPECT_EQ(Okno().txtLiczbadni1.Text(), "3");
  EXPECT_EQ(Okno().txtLiczbadni2.Text(), " 4");
  EXPECT_EQ(Okno().txtBZP1dni.Text(), "2");
  EXPECT_EQ(Okno().txtBZP2dni.Text(), "");
  EXPECT_EQ(Okno().txtBZP3dni.Text(), "1.5");  // "1,5", its comma taken as a point
  // 3 + 4 + 2 + 1.5 = 10.5, sick and unpaid days together.
  EXPECT_EQ(Okno().lbabsencja.Caption(), " 10.5");
}

TEST_F(OtwarcieTest, ShowsTheTotalRegionallyBesideAmountsWithAPoint) {
  RekordPlacy r = Nowak();
  r.Liczbadni1 = 1;
  r.SredniaCH1 = 100;
  r.Ch1Pr = "100";
  r.Liczbadni3 = 1;
  r.SredniaCH3 = 23.45;
  r.Ch3Pr = "100";
  ZapiszPlace({r});

  Otworz();

  EXPECT_EQ(Okno().lbch1.Caption(), " 100");
  EXPECT_EQ(Okno().Lbch3.Caption(), " 23.45");
  // 100 + 23.45, with a decimal comma and no leading space, unlike the two period amounts above.
  EXPECT_EQ(Okno().LbCHR.Caption(), "123,45");
  EXPECT_EQ(Okno().Caption(), "Pracownik :NOWAK Anna");
}

// A payer not authorised to pay benefits pays the employee's sick pay but no
// benefit: the window shows no amount for the benefit's period and leaves it
// out of the total, on opening and after a save.
TEST_F(OtwarcieTest, ShowsABenefitsAmountOnlyAtAPayerThatPaysIt) {
  const struct {
    const char* rodzaj;
    const char* kwotaZasilku;
    const char* razem;
    // The same sum as razem, but the save writes it with a leading space, so the two texts differ.
    const char* razemPoZapisie;
  } przypadki[] = {
      {"FU", " 100", "200", " 200"},
      {"FN", "", "100", " 100"},
      {"PN", "", "100", " 100"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    testkit::ResetState();
    SetUp();
    // Set after the reset and before the opening, so that the window opens with this row's payer.
    RodzajPlatnika = p.rodzaj;
    RekordPlacy r = Nowak();
    r.Liczbadni1 = 1;
    r.SredniaCH1 = 100;
    r.Ch1Pr = "100";
    r.KodPrzerwy1 = "331";
    r.Liczbadni2 = 2;
    r.SredniaCH2 = 50;
    r.Ch2Pr = "100";
    // Code 313 marks a benefit and 331 above marks the payer's own sick pay. Each period comes to
    // 100, so the total is 200 with the benefit and 100 without it.
    r.KodPrzerwy2 = "313";
    ZapiszPlace({r});

    Otworz();
    EXPECT_EQ(Okno().lbch1.Caption(), " 100");
    EXPECT_EQ(Okno().LbCh2.Caption(), p.kwotaZasilku);
    EXPECT_EQ(Okno().LbCHR.Caption(), p.razem);

    Okno().cmdZapiszZmiany.Click();
    EXPECT_EQ(Okno().LbCh2.Caption(), p.kwotaZasilku);
    EXPECT_EQ(Okno().LbCHR.Caption(), p.razemPoZapisie);
  }
}

TEST_F(OtwarcieTest, WritesCitizenshipZeroAsPolishAndEveryOtherByteAsItWas) {
  // The only record belongs to someone other than the selected NOWAK. Its citizenship is still
  // rewritten, while Pole90 keeps its capitals and the boxes stay empty.
  RekordPlacy inny = Kowal();
  inny.Obywatelstwo = "0";
  inny.Zasadnicza = 2500.5;
  inny.Pole90 = "ABC";
  ZapiszPlace({inny});
  std::string oczekiwane = BajtyPlac();
  // Replaces the three characters of the quoted zero and keeps its line end. The search takes the
  // first such line, so no earlier field may hold the text "0".
  oczekiwane.replace(oczekiwane.find("\"0\"\r\n"), 3, "\"POLSKIE\"");

  Otworz();

  EXPECT_EQ(BajtyPlac(), oczekiwane);
  EXPECT_EQ(Okno().txtLiczbadni1.Text(), "");
  EXPECT_EQ(Okno().lbch1.Caption(), "");
}

// An empty citizenship, "0" or Polish in either letter case is matched by PESEL; the foreign one
// in the table is matched by passport number.
struct KluczPrzypadek {
  const char* obywatelstwo;
  const char* klucz;
};

TEST_F(OtwarcieTest, FindsTheEmployeeByPeselOrByPassport) {
  const KluczPrzypadek przypadki[] = {
      {"", kPeselNowak}, {"0", kPeselNowak}, {"polskie", kPeselNowak}, {"NIEMIECKIE", "P123456"}};
  for (const KluczPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.obywatelstwo);
    testkit::ResetState();
    SetUp();
    RekordPlacy r = Nowak();
    r.Obywatelstwo = p.obywatelstwo;
    // Every row carries a passport number, so the Polish rows show that it is passed over in
    // favour of PESEL.
    r.Paszport = "P123456";
    r.Liczbadni2 = 7;
    ZapiszPlace({r});
    WybierzOsobe(p.klucz, "NOWAK", "Anna");

    Otworz();

    EXPECT_EQ(Okno().txtLiczbadni2.Text(), " 7");
    // Only "0" is replaced; an empty text and the lower-case "polskie" are stored as they were.
    EXPECT_EQ(Place()[0].Obywatelstwo,
              std::string(p.obywatelstwo) == "0" ? "POLSKIE" : p.obywatelstwo);
  }
}

TEST_F(OtwarcieTest, EditsEveryRecordOfTheEmployeeAndShowsTheLast) {
  RekordPlacy pierwszy = Nowak();
  pierwszy.Liczbadni2 = 2;
  // Mixed case on purpose: the opening puts this field in lower case in the employee's own
  // records.
  pierwszy.Pole90 = "Spare ITEM";
  RekordPlacy drugi = Nowak();
  drugi.Liczbadni2 = 6;
  ZapiszPlace({pierwszy, drugi});

  Otworz();

  EXPECT_EQ(Okno().txtLiczbadni2.Text(), " 6");
  const std::vector<RekordPlacy> place = Place();
  // The first record receives the default percent too, although the boxes end up showing the
  // second.
  EXPECT_EQ(place[0].Ch2Pr.Text(), "80");
  EXPECT_EQ(place[0].Pole90.Text(), "spare item");
  EXPECT_EQ(place[1].Ch2Pr.Text(), "80");
}

TEST_F(OtwarcieTest, WithoutAPayFileShowsOnlyTheCaptionAndMakesNoFile) {
  Otworz();

  EXPECT_EQ(Okno().Caption(), "Pracownik :NOWAK Anna");
  EXPECT_TRUE(dialogi.Shown().empty());
  EXPECT_TRUE(PlikiBazy().empty());
  EXPECT_FALSE(Okno().MonthView1.Visible());
  EXPECT_FALSE(Okno().MSFlexGrid9.Visible());
}

TEST_F(OtwarcieTest, AFailedOpeningLeavesThePayFileAndNoTemporaryFile) {
  ZapiszPlace({Nowak()});
  const std::string przed = BajtyPlac();
  // A whole record followed by one that breaks off after its first field, so the opening fails
  // when part of the file has already been read.
  folder.WriteFile("ORVETA\\bazy\\B.dta", przed + "\"<Poczatek>\"\r\n\"NOWAK\"\r\n");

  Otworz();

  EXPECT_EQ(BajtyPlac(), przed + "\"<Poczatek>\"\r\n\"NOWAK\"\r\n");
  EXPECT_EQ(PlikiBazy(), std::vector<std::string>{"B.dta"});
}

TEST_F(OtwarcieTest, TheCardMenuBringsTheSameEmployeeForwardAndLoadsAnotherAnew) {
  RekordPlacy nowak = Nowak();
  nowak.Liczbadni2 = 2;
  RekordPlacy kowal = Kowal();
  kowal.Liczbadni2 = 9;
  ZapiszPlace({nowak, kowal});
  std::filesystem::create_directories(folder.Path() / "ORVETA" / "person");
  ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob,
                 {testkit::Osoba("NOWAK", "Anna", kPeselNowak, 1),
                  testkit::Osoba("KOWAL", "Jan", kPeselKowal, 2)});
  LiczbaOsob = 2;
  NumerWybranejOsoby = 1;
  frmOsoba1->Show();

  frmOsoba1->chorobowe.Click();
  EXPECT_TRUE(Okno().Visible());
  Okno().txtLiczbadni2.SetText("4");
  frmOsoba1->chorobowe.Click();
  // Loading the window again would have shown the stored " 2"; the typed "4" shows that it was
  // only brought forward.
  EXPECT_EQ(Okno().txtLiczbadni2.Text(), "4");

  frmOsoba1.Unload();
  WybierzOsobe(kPeselKowal, "KOWAL", "Jan");
  frmOsoba1->Show();
  // The answer is queued before the click because the question comes up during it. Nie drops the
  // typed 4 and lets KOWAL's record load.
  dialogi.Answer(answer::kNo);
  frmOsoba1->chorobowe.Click();
  EXPECT_EQ(dialogi.Prompts().back(),
            "Okno „Pracownik :NOWAK Anna” ma niezapisane zmiany. Zapisać je?");
  EXPECT_EQ(Okno().Caption(), "Pracownik :KOWAL Jan");
  EXPECT_EQ(Okno().txtLiczbadni2.Text(), " 9");
  frmOsoba1.Unload();
}

// "Koniec" over a sick leave typed and not saved asks about it: Tak saves it
// and closes, Nie closes and the pay file stays as the opening left it, Anuluj
// keeps the window with the typing; without typing the window closes at once.
TEST_F(OtwarcieTest, KoniecOverTypedSickLeaveAsksBeforeClosing) {
  const struct {
    const char* opis;
    bool wpisane;
    std::vector<int> odpowiedzi;
    bool zamkniete;
    bool zapisane;
  } przypadki[] = {
      {"nothing typed", false, {}, true, false},
      {"Tak", true, {answer::kYes}, true, true},
      {"Nie", true, {answer::kNo}, true, false},
      {"Anuluj", true, {answer::kCancel}, false, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    testkit::ResetState();
    SetUp();
    ZapiszPlace({Nowak()});
    Otworz();
    // Taken after the opening, which may already have changed the file, so that a later difference
    // can only come from closing.
    const std::string poOtwarciu = BajtyPlac();
    if (p.wpisane) {
      Okno().txtSredniaCH1.SetText("150");
      // No day count is typed: the dates give 4 days, and 4 x 150 x 80 % = 480 is the amount
      // expected after Tak.
      Okno().txtokresOd1.SetText("01032005");
      Okno().txtokresDo1.SetText("04032005");
      Okno().txtKodPrzerwy1.SetText("331");
      Okno().txtCh1Pr.SetText("80");
    }
    for (int odpowiedz : p.odpowiedzi)
      dialogi.Answer(odpowiedz);
    // Dialogs shown up to now are skipped below, so only what the close itself asks is compared.
    const std::size_t pokazane = dialogi.Shown().size();

    Okno().cmdKoniec.Click();

    const std::vector<std::string> prompts = dialogi.Prompts();
    const std::vector<std::string> zadane(prompts.begin() + static_cast<std::ptrdiff_t>(pokazane),
                                          prompts.end());
    const std::vector<std::string> pytanie = {
        "Okno „Pracownik :NOWAK Anna” ma niezapisane zmiany. Zapisać je?"};
    EXPECT_EQ(zadane, p.wpisane ? pytanie : std::vector<std::string>{});
    if (p.wpisane) {
      EXPECT_EQ(dialogi.Shown().back().style, mb::kYesNoCancel | mb::kQuestion);
    }
    EXPECT_EQ(frmChorobowe.IsLoaded(), !p.zamkniete);
    if (p.zapisane) {
      const RekordPlacy zapisany = Place()[0];
      EXPECT_EQ(zapisany.KodPrzerwy1.Text(), "331");
      EXPECT_EQ(zapisany.OkresOd1.Text(), "01032005");
      EXPECT_EQ(zapisany.KwotaCh1.Number(), 480);
    } else {
      EXPECT_EQ(BajtyPlac(), poOtwarciu);
    }
    if (!p.zamkniete) {
      EXPECT_EQ(Okno().txtSredniaCH1.Text(), "150");
      EXPECT_EQ(Okno().txtCh1Pr.Text(), "80");
      // After Anuluj the window is still loaded with unsaved typing, so the test removes it
      // itself.
      frmChorobowe.Destroy();
    }
  }
}

}  // namespace
}  // namespace chorobowe_test
