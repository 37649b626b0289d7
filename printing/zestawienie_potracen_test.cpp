// The deduction summaries over the lists of a set: the pages of the standard and
// the KZP summary against golden files, the page changes of long summaries, the
// tax with the month's additional lists, missing card files, failures, and the
// main window's items that print them.
#include "printing/zestawienie_potracen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/sciezki.h"
#include "common/ustawienia.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "shell/frm_instalacja.h"
#include "testkit/data_folder.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"
#include "testkit/program_fixture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;
namespace answer = platform::answer;

// Runs the deduction summary against registry, settings and card files written to a test data
// folder, and checks what reaches a captured printer. The fixture fills the global state and saves
// settings and a registry of three lists, two of them in the current set; a test then adds card
// files, queues the dialog answers and prints. Answers have to be queued before the call, since
// the summary asks its questions while it runs. The checks read the captured text by position from
// a title or heading, or compare it with a golden file. A second fixture reaches the same
// summaries through clicks on the main window's menu.
RekordListy ListaZestawu(const std::string& nazwa, const std::string& skrot,
                         const std::string& zestaw) {
  RekordListy r;
  PolaZWpisu(r, nazwa, skrot, "a", zestaw);
  r.NumerRekordu = NumerListyTekst(1);
  return r;
}

// The card carries the list date 15-03-2009 and no deduction but `pzu`. A test of another kind
// passes 0 here and sets the fields of that kind on the returned card.
RekordKarty KartaPotracen(const std::string& nazwisko, const std::string& imie,
                          const std::string& pesel, double pzu) {
  RekordKarty r = testkit::Karta(nazwisko, imie, pesel, "15-03-2009");
  r.PZU = pzu;
  return r;
}

// The lines of a summary of `liczba` employees with a PZU premium each.
std::vector<RekordKarty> KartyPZU(int liczba) {
  std::vector<RekordKarty> karty;
  // The counter keeps names and PESEL numbers distinct: i = 1 gives PRACOWNIK1 with 80010100001.
  // With 10 for each employee, the total of n employees is 10 * n, which the page test relies on.
  for (int i = 1; i <= liczba; ++i)
    karty.push_back(KartaPotracen("PRACOWNIK" + std::to_string(i), "JAN",
                                  std::to_string(80010100000LL + i), 10));
  return karty;
}

class ZestawieniePotracen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The globals outlive a test, so they are reset before the values below are set, and again in
    // TearDown.
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    DataListy = "15-03-2009";
    MarginesWydruku = "   ";
    NumerListy = " 1";
    NazwaListy = "Administracja                    ";
    NazwiskoAdministratora = "Kowalska";
    ImieAdministratora = "Anna";
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "karta");
    // The summary reads the settings again after the printer question, so the set has to be in the
    // saved file; setting globals alone would not choose the lists.
    ZapiszUstawieniaZestawu("AB");
    // The set "AB" takes the lists with letter A or B, here ADM and NAUCZ. OBS has the letter C
    // and stays out until a test changes its letter.
    ZapiszRejestrList({ListaZestawu("Administracja", "ADM", "A"),
                       ListaZestawu("Nauczyciele", "NAUCZ", "B"),
                       ListaZestawu("Obsługa", "OBS", "C")});
  }
  void TearDown() override { testkit::ResetState(); }

  // The payer and the list date repeat the globals of SetUp, so the re-read leaves the summary on
  // the same folder and month.
  void ZapiszUstawieniaZestawu(const std::string& zestaw) const {
    UstawieniaProgramu u;
    u.SciezkaDanych = folder.Text();
    u.SkrotPlatnika = "ORVETA";
    u.RodzajDrukarki = "L";
    u.Zestaw = zestaw;
    u.DataListy = "15-03-2009";
    ZapiszUstawienia(folder.Text(), u);
  }

  // The file name ends in the year and month of the list date: 15-03-2009 gives 0903, so ADM's
  // cards are in ORVETA\karta\ADM0903.dta. A test that changed DataListy would need other file
  // names. An empty `karty` still leaves a card file, which keeps the missing-file question away.
  void ZapiszKartyListy(const std::string& skrot, const std::vector<RekordKarty>& karty) const {
    testkit::ZapiszKarty(SciezkaDanych + "\\ORVETA\\karta\\" + skrot + "0903.dta", karty);
  }

  // Prints the summary after a yes to the printer question, the other dialogs
  // answered as given.
  void Drukuj(int rodzaj, std::initializer_list<int> odpowiedzi = {}) {
    // The printer question comes first, so its yes has to be queued ahead of the answers to later
    // dialogs.
    dialogi.Answer(answer::kYes);
    for (int odpowiedz : odpowiedzi)
      dialogi.Answer(odpowiedz);
    DrukujZestawieniePotracen(rodzaj);
  }

  // Declared first and so destroyed last: the folder outlives the dialogs and the printer capture.
  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
  testkit::PrinterCapture drukarka;
};

TEST_F(ZestawieniePotracen, SetTakesItsListsInRegistryOrderAndSkipsZeroAmounts) {
  // WÓJCIK's amount of 0 gives him no line. The amounts the set does take are 45.90 and 12.50 here
  // and 30 and 7.25 in NAUCZ, 95.65 together.
  ZapiszKartyListy("ADM", {KartaPotracen("NOWAK", "ANNA", "85031512345", 45.9),
                           KartaPotracen("WÓJCIK", "PIOTR", "80010112345", 0),
                           KartaPotracen("KOWALSKI", "JAN", "75020254321", 12.5)});
  // The long surname and first name do not fit the places that the name column gives them, and
  // they contain letters outside ASCII, so the golden file also fixes how such a name is laid out.
  ZapiszKartyListy("NAUCZ", {KartaPotracen("NOWAK", "ANNA", "85031512345", 30),
                             KartaPotracen("GRZEGORZEWSKA-BRZĘCZYSZCZYKIEWICZ",
                                           "MAKSYMILIANNA-ELŻBIETA", "90121298765", 7.25)});
  // This file exists but its list has the letter C, so 99 must reach neither the lines nor the
  // total.
  ZapiszKartyListy("OBS", {KartaPotracen("ZIELIŃSKI", "ADAM", "70070712345", 99)});

  Drukuj(1);

  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "printing/testdata/potracenia_pzu.txt"));
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
}

// The registry window stores a list whose set box is left empty with one blank
// for its set letter; such a list belongs to every set.
TEST_F(ZestawieniePotracen, AListSavedWithoutASetLetterIsInEverySet) {
  frmInstalacja.Show();
  // Index 2 is the third list of the registry, Obsługa; the registry is read back at the same
  // index below.
  frmInstalacja->lstListaI.ClickItem(2);
  frmInstalacja->cmdaktual.Click();
  frmInstalacja->txtZestaw.SetText("");
  frmInstalacja->cmdZapisz.Click();
  frmInstalacja.Unload();
  // The rest of the test depends on this stored blank. Without the check, a different letter would
  // only show up as a missing line in the printout.
  ASSERT_EQ(CzytajRejestrList().at(2).Zestaw, " ");
  ZapiszKartyListy("ADM", {KartaPotracen("NOWAK", "ANNA", "85031512345", 45.9)});
  // NAUCZ belongs to the set too. With no file it would raise a question for which no answer is
  // queued; with an empty one it adds no lines.
  ZapiszKartyListy("NAUCZ", {});
  ZapiszKartyListy("OBS", {KartaPotracen("ZIELIŃSKI", "ADAM", "70070712345", 99)});

  Drukuj(1);

  const std::vector<std::string> linie = drukarka.Texts();
  const auto pierwsza = std::find(linie.begin(), linie.end(),
                                  "   |  1| NOWAK                ANNA          |     45,90|");
  ASSERT_NE(pierwsza, linie.end());
  // The five lines after NOWAK's: a ruling, ZIELIŃSKI from the list with the blank letter, and the
  // totals, 45.90 + 99 = 144.90.
  EXPECT_EQ(std::vector<std::string>(pierwsza + 1, pierwsza + 6),
            (std::vector<std::string>{
                "   |---|------------------------------------|----------|",
                "   |  2| ZIELIŃSKI            ADAM          |     99,00|",
                "   |===|====================================|==========|",
                "   |   | Razem                              |    144,90|",
                "   |===|====================================|==========|",
            }));
}

TEST_F(ZestawieniePotracen, KzpSummaryListsAnInstalmentWithoutContribution) {
  // The PZU premium is 0 on all three cards, as this kind does not print it. This one has both KZP
  // amounts, 30 + 150 = 180, and an account number.
  RekordKarty skladka = KartaPotracen("NOWAK", "ANNA", "85031512345", 0);
  skladka.KZPSkladka = 30;
  skladka.KZPRata = 150;
  skladka.NumerKontaROR = "12 1020 3040 0000 1234 5678 9012 3456";
  // An instalment with no contribution: a test of the contribution alone would drop this employee
  // and his 150.
  RekordKarty rata = KartaPotracen("KOWALSKI", "JAN", "75020254321", 0);
  rata.KZPRata = 150;
  // Both KZP amounts are 0, so this card gives no line. The totals of the other two are 30 for
  // contributions, 300 for instalments and 330 for both.
  RekordKarty nic = KartaPotracen("WÓJCIK", "PIOTR", "80010112345", 0);
  ZapiszKartyListy("ADM", {skladka, rata, nic});
  ZapiszKartyListy("NAUCZ", {});

  Drukuj(2);

  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "printing/testdata/potracenia_kzp.txt"));
}

TEST_F(ZestawieniePotracen, PagesChangeBeforeEvery45thLineWithTheCarryOver) {
  const struct {
    int pracownicy;
    int strony;
  } przypadki[] = {{44, 1}, {45, 2}, {315, 8}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pracownicy);
    // Each case has its own script and capture, so that document 0 is the one this case printed.
    testkit::ScriptedDialogs skrypt;
    testkit::PrinterCapture capture;
    ZapiszKartyListy("ADM", KartyPZU(p.pracownicy));
    ZapiszKartyListy("NAUCZ", {});
    skrypt.Answer(answer::kYes);
    DrukujZestawieniePotracen(1);

    const std::vector<testkit::CapturedPage>& strony = capture.Documents().at(0).pages;
    ASSERT_EQ(strony.size(), static_cast<std::size_t>(p.strony));
    for (int s = 1; s < p.strony; ++s) {
      const std::vector<std::string> poprzednia = strony[s - 1].Texts();
      const std::vector<std::string> linie = strony[s].Texts();
      const std::string numer = " " + std::to_string(s + 1) + " ";
      EXPECT_EQ(poprzednia.back(), " Przeniesienie na strone " + numer);
      EXPECT_EQ(linie.at(0), "                                       Strona " + numer);
      EXPECT_EQ(linie.at(2), "   |Lp.| Nazwisko i imie                    | Kwota    |");
      EXPECT_EQ(linie.at(5).substr(0, 7), "   |" + FormatujLiczbe3(45 * s));
    }
    const std::vector<std::string> ostatnia = strony.back().Texts();
    // Four lines follow the total, so it is fifth from the end. It covers all pages, not just the
    // last: 315 employees give 3150,00.
    EXPECT_EQ(ostatnia.at(ostatnia.size() - 5), "   |   | Razem                              |" +
                                                    FormatujKwote10(10.0 * p.pracownicy) + "|");
  }
}

// An amount one digit wider than its column is printed whole, and its column
// widens in the heading of every page, the rulings, the lines and the totals.
TEST_F(ZestawieniePotracen, AnAmountWiderThanItsColumnIsPrintedWholeUnderItsTitle) {
  RekordKarty kzp = KartaPotracen("NOWAK", "ANNA", "85031512345", 0);
  kzp.KZPSkladka = 30;
  // 10000000,00 takes 11 characters where the column has 10.
  kzp.KZPRata = 10000000;
  // The first case adds 47 employees with 10 each: 10000000 + 470 = 10000470. In the second both
  // the instalment and the sum are too wide, 10000000 + 30 = 10000030, while the contribution
  // column keeps its 10 places.
  const struct {
    int rodzaj;
    std::vector<RekordKarty> karty;
    std::string linia;  // the start of the line with the wide amount
    std::string razem;
  } przypadki[] = {
      {1,
       {KartaPotracen("NOWAK", "ANNA", "85031512345", 10000000)},
       "   |  1| NOWAK                ANNA          |10000000,00|",
       "   |   | Razem                              |10000470,00|"},
      {2,
       {kzp},
       "   |  1| NOWAK                ANNA          |     30,00|10000000,00|10000030,00|",
       "   |   | Razem                              |     30,00|10000000,00|10000030,00|"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    testkit::ScriptedDialogs skrypt;
    testkit::PrinterCapture capture;
    std::vector<RekordKarty> karty = p.karty;
    // With the first card this makes 48 lines in the insurance case, enough for a second page and
    // a second heading. The KZP case adds none and stays on one page.
    for (const RekordKarty& k : KartyPZU(p.rodzaj == 1 ? 47 : 0))
      karty.push_back(k);
    ZapiszKartyListy("ADM", karty);
    ZapiszKartyListy("NAUCZ", {});
    skrypt.Answer(answer::kYes);
    DrukujZestawieniePotracen(p.rodzaj);

    const std::vector<std::string> linie = capture.Texts();
    // Counts the lines that begin with the text. A whole-line comparison would not do, because a
    // KZP line goes on after the three amounts.
    const auto poczatek = [&linie](const std::string& tekst) {
      return std::count_if(linie.begin(), linie.end(),
                           [&tekst](const std::string& l) { return l.rfind(tekst, 0) == 0; });
    };
    EXPECT_EQ(poczatek(p.linia), 1);
    EXPECT_EQ(poczatek(p.razem), 1);
    EXPECT_EQ(poczatek("   |Lp.|"), p.rodzaj == 1 ? 2 : 1);
    const auto tytul = std::find_if(linie.begin(), linie.end(), [](const std::string& l) {
      return l.rfind("   |Lp.|", 0) == 0;
    });
    ASSERT_NE(tytul, linie.end());
    // The first heading is the measure: every line with a bar must have its bars in the same
    // places, on the second page as well. Lines without bars, such as the title, are passed over.
    for (const std::string& l : linie) {
      if (l.find('|') != std::string::npos) {
        EXPECT_EQ(PozycjeKresek(l), PozycjeKresek(*tytul)) << l;
      }
    }
  }
}

// Each line adds the tax it withheld; a 13th salary only in the month it was
// computed.
TEST_F(ZestawieniePotracen, TaxAddsTheAdditionalListsOfTheMonth) {
  RekordKarty nowak = KartaPotracen("NOWAK", "ANNA", "85031512345", 0);
  nowak.PodatekNetto = 250;
  RekordKarty kowalski = KartaPotracen("KOWALSKI", "JAN", "75020254321", 0);
  kowalski.PodatekNetto = 100;
  ZapiszKartyListy("ADM", {nowak, kowalski});
  ZapiszKartyListy("NAUCZ", {});

  const auto linia = [](const char* nazwisko, const char* pesel) {
    RekordListyDodatkowej r;
    r.Nazwisko = nazwisko;
    r.Imie = "X";
    r.Pesel = pesel;
    return r;
  };
  RekordListyDodatkowej godziny = linia("NOWAK", "85031512345");
  godziny.Podatek = 43;
  // Only Podatek matters for the sum, not the amounts of 600 and 400. NOWAK's line is 250 from the
  // card + 43 + 88 = 381.
  RekordListyDodatkowej dodatek = linia("NOWAK", "85031512345");
  dodatek.Kwota1 = 600;
  dodatek.Kwota7 = 400;
  dodatek.Podatek = 88;
  // Pole32 holds a date in the month of the list, so this tax counts: 100 + 88 = 188.
  RekordListyDodatkowej trzynastka = linia("KOWALSKI", "75020254321");
  trzynastka.Brutto = 1000;
  trzynastka.Podatek = 88;
  trzynastka.Pole32 = "15-03-2009";
  // The same file of 13th salaries holds this record from December 2008; its 700 must not be added
  // to NOWAK's line.
  RekordListyDodatkowej innaData = linia("NOWAK", "85031512345");
  innaData.Brutto = 5000;
  innaData.Podatek = 700;
  innaData.Pole32 = "15-12-2008";
  // There is no card for this person, so the 500 gives neither a line nor a part of the total,
  // which is 381 + 188 = 569.
  RekordListyDodatkowej bezKarty = linia("ZIELIŃSKI", "70070712345");
  bezKarty.Podatek = 500;
  const std::vector<std::pair<RodzajListyDodatkowej, std::vector<RekordListyDodatkowej>>> listy = {
      {RodzajListyDodatkowej::kGodziny, {godziny, bezKarty}},
      {RodzajListyDodatkowej::kDodatki, {dodatek}},
      {RodzajListyDodatkowej::kTrzynastki, {innaData, trzynastka}}};
  for (const auto& [rodzaj, rekordy] : listy) {
    const std::string sciezka = SciezkaListyDodatkowej(rodzaj, "ADM", "0903");
    // WriteFile takes a path relative to the data folder, so the folder and the separator after it
    // are cut off the full path.
    folder.WriteFile(sciezka.substr(SciezkaDanych.size() + 1), "");
    platform::RecordWriter plik(sciezka);
    for (const RekordListyDodatkowej& r : rekordy)
      ZapiszRekordListyDodatkowej(plik, r);
  }

  Drukuj(6);

  const std::vector<std::string> linie = drukarka.Texts();
  const auto tytul = std::find(linie.begin(), linie.end(), "       Podatek netto ");
  ASSERT_NE(tytul, linie.end());
  // From the title to the first employee are five lines: a ruling, the column heading and two more
  // rulings come between.
  EXPECT_EQ(std::vector<std::string>(tytul + 5, tytul + 11),
            (std::vector<std::string>{
                "   |  1| NOWAK                ANNA          |    381,00|",
                "   |---|------------------------------------|----------|",
                "   |  2| KOWALSKI             JAN           |    188,00|",
                "   |===|====================================|==========|",
                "   |   | Razem                              |    569,00|",
                "   |===|====================================|==========|",
            }));
}

// KOWALSKI's 13th salaries of the year's file: one computed on 2 March, the
// month of the list date 15-03-2009 but not its day (tax 50), one of February
// (700). March's summary adds March's by its month, as PIT-4 does: 100 + 50.
TEST_F(ZestawieniePotracen, TaxAddsA13thSalaryComputedOnAnotherDayOfTheMonth) {
  RekordKarty kowalski = KartaPotracen("KOWALSKI", "JAN", "75020254321", 0);
  kowalski.PodatekNetto = 100;
  ZapiszKartyListy("ADM", {kowalski});
  ZapiszKartyListy("NAUCZ", {});
  std::vector<RekordListyDodatkowej> trzynastki;
  for (const auto& [data, podatek] : {std::pair{"02-03-2009", 50.0}, {"15-02-2009", 700.0}}) {
    RekordListyDodatkowej r;
    r.Nazwisko = "KOWALSKI";
    r.Imie = "JAN";
    r.Pesel = "75020254321";
    r.Brutto = 1000;
    r.Podatek = podatek;
    // The month is taken from this date. Gross pay is the same in both records, so only the date
    // can decide which tax is added.
    r.Pole32 = data;
    trzynastki.push_back(r);
  }
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "ADM", "0903"), trzynastki);

  Drukuj(6);

  const std::vector<std::string> linie = drukarka.Texts();
  const auto tytul = std::find(linie.begin(), linie.end(), "       Podatek netto ");
  ASSERT_NE(tytul, linie.end());
  // 850,00 here would mean that February's record was added as well, and 100,00 that the whole
  // date was compared instead of its month.
  EXPECT_EQ(*(tytul + 5), "   |  1| KOWALSKI             JAN           |    150,00|");
}

// A maternity benefit's tax (363) is tax withheld, declared by PIT-4 beside
// the pay's: the summary adds it (8 508 with it where 8 871 is declared).
TEST_F(ZestawieniePotracen, TaxAddsTheBenefitsTaxAsPit4DeclaresIt) {
  RekordKarty nowak = KartaPotracen("NOWAK", "ANNA", "85031512345", 0);
  nowak.PodatekNetto = 250;
  // The benefit itself, 3021.50, does not enter the amount; only its tax does: 250 + 363 = 613.
  nowak.ZasilekMacierzynski = 3021.5;
  nowak.PodatekOdZasilkow = 363;
  ZapiszKartyListy("ADM", {nowak});
  ZapiszKartyListy("NAUCZ", {});

  Drukuj(6);

  const std::vector<std::string> linie = drukarka.Texts();
  const auto tytul = std::find(linie.begin(), linie.end(), "       Podatek netto ");
  ASSERT_NE(tytul, linie.end());
  EXPECT_EQ(*(tytul + 5), "   |  1| NOWAK                ANNA          |    613,00|");
}

TEST_F(ZestawieniePotracen, MissingCardFileAsksWhetherToGoOnWithoutTheList) {
  const struct {
    int odpowiedz;
    bool razem;
  } przypadki[] = {{answer::kOk, true}, {answer::kCancel, false}};
  // ADM is given no card file in either case, so the question comes at the first list, before any
  // line is read.
  ZapiszKartyListy("NAUCZ", {KartaPotracen("NOWAK", "ANNA", "85031512345", 30)});
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.odpowiedz);
    testkit::ScriptedDialogs skrypt;
    testkit::PrinterCapture capture;
    skrypt.Answer(answer::kYes).Answer(p.odpowiedz);
    // OK to the question brings a second message, saying that the set goes without this list, and
    // it needs an answer of its own. Cancel brings none.
    if (p.razem)
      skrypt.Answer(answer::kOk);
    DrukujZestawieniePotracen(1);

    // Dialog 0 is the printer question. The list's name appears as the registry keeps it, padded
    // with blanks.
    const testkit::ShownDialog& pytanie = skrypt.Shown().at(1);
    EXPECT_EQ(pytanie.prompt,
              "Nie znaleziono zbioru kartotecznego dla Administracja" + std::string(20, ' '));
    EXPECT_EQ(pytanie.title, "Ostrzezenie! ");
    EXPECT_EQ(pytanie.style, mb::kOkCancel + mb::kQuestion);
    if (p.razem) {
      EXPECT_EQ(skrypt.Shown().at(2).prompt, " Zestaw bedzie bez danych w tej liscie ");
      EXPECT_EQ(skrypt.Shown().at(2).style, mb::kOkOnly + mb::kExclamation);
    }
    const std::vector<std::string> linie = capture.Texts();
    // NOWAK is on the second list, so the line is printed only if the summary went on after the
    // missing one.
    EXPECT_EQ(std::count(linie.begin(), linie.end(),
                         "   |  1| NOWAK                ANNA          |     30,00|"),
              p.razem ? 1 : 0);
    // The footer with the date closes a finished summary; after Cancel the last line is something
    // else.
    EXPECT_EQ(linie.back().find("  Data 15-03-2009") != std::string::npos, p.razem);
    EXPECT_TRUE(capture.Documents().at(0).ended);
  }
}

// Cancel at a later list's missing card file keeps the lines already read,
// under the heading, without totals.
TEST_F(ZestawieniePotracen, CancelAtALaterListPrintsTheLinesReadWithoutTotals) {
  ZapiszKartyListy("ADM", {KartaPotracen("NOWAK", "ANNA", "85031512345", 30)});

  // ADM has been read by the time NAUCZ's missing file raises the question.
  Drukuj(1, {answer::kCancel});

  const std::vector<std::string> linie = drukarka.Texts();
  const auto tytul = std::find(linie.begin(), linie.end(),
                               "   |Lp.| Nazwisko i imie                    | Kwota    |");
  ASSERT_NE(tytul, linie.end());
  // The comparison runs to the end of the output, so a total, a closing ruling or a footer after
  // NOWAK's line would fail it.
  EXPECT_EQ(std::vector<std::string>(tytul + 1, linie.end()),
            (std::vector<std::string>{
                "   |===|====================================|==========|",
                "   |---|------------------------------------|----------|",
                "   |  1| NOWAK                ANNA          |     30,00|",
            }));
  EXPECT_TRUE(drukarka.Documents().at(0).ended);
}

TEST_F(ZestawieniePotracen, ListNamedOutsideThePayersFolderIsReportedAndSkipped) {
  ZapiszRejestrList({ListaZestawu("Obca", "..", "A"), ListaZestawu("Nauczyciele", "NAUCZ", "B")});
  ZapiszKartyListy("NAUCZ", {KartaPotracen("NOWAK", "ANNA", "85031512345", 30)});

  // A list with the short name ".." is handled as one without a card file: the first OK answers
  // the question, the second the message that the list is left out. NAUCZ is still printed.
  Drukuj(1, {answer::kOk, answer::kOk});

  EXPECT_EQ(dialogi.Shown().at(1).title, "Ostrzezenie! ");
  const std::vector<std::string> linie = drukarka.Texts();
  EXPECT_EQ(std::count(linie.begin(), linie.end(),
                       "   |  1| NOWAK                ANNA          |     30,00|"),
            1);
}

TEST_F(ZestawieniePotracen, FailuresShowTheirErrorAndEndTheDocumentWithoutTotals) {
  // The three failures arise at different points: while the first list's cards are read, when the
  // payer's path is used, and at the printer. In the first, the record ends after the surname, so
  // reading runs past the end of the file.
  const struct {
    const char* przypadek;
    std::string plikKart;  // the bytes of the first list's card file
    std::string platnik;   // the payer the settings name
    int bladDrukarki;
    std::string komunikat;
  } przypadki[] = {
      {"card record cut short", "\"<Poczatek>\"\r\n\"NOWAK\"\r\n", "ORVETA", 0,
       "Błąd nr.62 w linii 7"},
      {"payer outside the data folder", "", "..\\ORVETA", 0, "Błąd nr.52 w linii 3"},
      {"out of paper", "", "ORVETA", platform::err::kOutOfPaper, "Brak papieru w drukarce !"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przypadek);
    testkit::ScriptedDialogs skrypt;
    testkit::PrinterCapture capture;
    // An empty card file in the last two cases keeps the cards from being the cause of the error.
    folder.WriteFile("ORVETA\\karta\\ADM0903.dta", p.plikKart);
    UstawieniaProgramu u = CzytajUstawienia(folder.Text());
    u.SkrotPlatnika = p.platnik;
    ZapiszUstawienia(folder.Text(), u);
    // The global keeps a valid payer, so the one outside the folder can come only from the
    // settings re-read. This also undoes what an earlier case may have left in it.
    SkrotPlatnika = "ORVETA";
    if (p.bladDrukarki != 0)
      capture.FailNextOutput(p.bladDrukarki);
    // Two answers are enough: the printer question and the error message. No question about
    // NAUCZ's missing file is expected, as the failure ends the summary first.
    skrypt.Answer(answer::kYes).Answer(answer::kOk);
    DrukujZestawieniePotracen(1);

    EXPECT_EQ(skrypt.Shown().back().prompt, p.komunikat);
    ASSERT_EQ(capture.Documents().size(), 1u);
    EXPECT_TRUE(capture.Documents()[0].ended);
    // The word with two blanks after it is how the totals line begins its padded name column.
    for (const std::string& linia : capture.Texts())
      EXPECT_EQ(linia.find("Razem  "), std::string::npos) << linia;
  }
}

TEST_F(ZestawieniePotracen, NoAtThePrinterQuestionPrintsNothing) {
  dialogi.Answer(answer::kNo);
  DrukujZestawieniePotracen(6);
  // The question precedes the start of the document, so No leaves not even an empty one.
  EXPECT_TRUE(drukarka.Documents().empty());
}

// The main window's items, each with its kind's title.
class ZbiorowkiOknaGlownego : public trelvin_test::FrmTrelvinTest {
 protected:
  void SetUp() override {
    // The data has to be in place before the main window is started.
    PrzygotujDane();
    Uruchom();
    std::filesystem::create_directories(folder_.Path() / "ABC");
    ZapiszRejestrList({ListaZestawu("Administracja", "ADM", "A")});
    RekordKarty karta = testkit::Karta("NOWAK", "ANNA", "85031512345", "15-03-2009");
    // Each amount equals the number of its kind and differs from the others, so the printed figure
    // shows which field an item took. A menu item wired to the wrong kind fails by amount as well
    // as by title.
    karta.PZU = 1;
    karta.KZPSkladka = 2;
    karta.ZFMRata = 3;
    karta.ZwiazekZawodowy = 4;
    karta.Solidarnosc = 5;
    karta.PodatekNetto = 6;
    karta.PotraceniaInne = 9;
    testkit::ZapiszKarty(SciezkaDanych + "\\ABC\\karta\\ADM0903.dta", {karta});
  }
};

TEST_F(ZbiorowkiOknaGlownego, EachItemPrintsItsSummaryOfTheSet) {
  FrmTrelvin& okno = *frmTrelvin;
  const struct {
    platform::Menu& pozycja;
    std::string tytul;
    double kwota;
  } przypadki[] = {
      {okno.mnuPZU, " Potracenia składki na Ubezpieczenie", 1},
      {okno.mnuKZPr, " Potrącenia składki  i raty na KZP ", 2},
      {okno.ZFM, " Potrącenia raty ZFM ", 3},
      {okno.mnuZwiazki, " Potrącenia składki na Związek zawodowy", 4},
      {okno.mnuSolidarnosc, " Potrącenia składki na Solidarność ", 5},
      {okno.mnuPodatki, " Podatek netto ", 6},
      {okno.mnuPotraceniaInne, " Potrącenia inne ", 9},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tytul);
    testkit::PrinterCapture capture;
    // Each click asks the printer question anew and uses up one yes.
    dialogi_.Answer(answer::kYes);
    p.pozycja.Click();

    const std::vector<std::string> linie = capture.Texts();
    ASSERT_GE(linie.size(), 10u);
    EXPECT_EQ(linie[3], "      " + p.tytul);
    // The first 56 characters reach just past the first amount: 8 for margin and number, 36 for
    // the name, a bar, 10 for the amount and its bar. The KZP line has more columns after that,
    // which this check leaves out.
    EXPECT_EQ(linie[8].substr(0, 56),
              "   |  1| NOWAK                ANNA          |" + FormatujKwote10(p.kwota) + "|");
    EXPECT_TRUE(capture.Documents().at(0).ended);
  }
}

}  // namespace
}  // namespace trelvin
