// The annual card window: its opening, the loading of the year into the main
// grid month by month, its reopening from the employee card's menu, and the
// window and its month editor staying with their employee while another is
// chosen.
#include "annual_cards/frm_kartoteka_roczna.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "annual_cards/frm_edycja_kartoteki.h"
#include "annual_cards/kartoteka_fixture.h"
#include "income_tax/frm_pit11.h"
#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "testkit/printer_capture.h"

namespace trelvin {
namespace {

// Checks the annual card window through its grids, captions, dialogs and printout, fed by month
// files in a test folder. The tests write those files and set the chosen employee's globals before
// Otworz, because the window takes both in while loading and a further Otworz only brings the
// loaded window back. They then click rows and buttons and compare cells, messages or the card
// files read back. Where a message is expected, its answer is queued in dialogi before the step
// that shows it. The last fixture moves the globals to another employee after opening, to show
// whom the windows follow.
class OknoKartotekiTest : public KartotekaTest {};

TEST_F(OknoKartotekiTest, OpensWithCaptionEmptyViewsAndStyledHeadings) {
  ZapiszRok();
  Otworz();
  FrmKartotekaRoczna& okno = Okno();
  EXPECT_EQ(okno.Caption(), "Nowak Anna - Grupa= Administracja  Pesel = 85010112345");
  EXPECT_TRUE(okno.MSFlexGrid8.Visible());
  EXPECT_TRUE(okno.MSFlexGrid9.Visible());
  EXPECT_EQ(okno.MSFlexGrid8.Rows(), 1);
  EXPECT_EQ(okno.MSFlexGrid9.Rows(), 1);
  EXPECT_FALSE(okno.cmdWylaczDodatki.Visible());
  EXPECT_FALSE(okno.CmdWylaczGodziny.Visible());
  EXPECT_EQ(okno.MSFlexGrid7.Rows(), 1);
  // The headings present at opening are not those cmdTrzynastka_Click sets from kKolumnySwiadczen:
  // column 6 reads "PodstawaZdr" here and "Podst.Zdr" there. The trailing spaces in "Rentowa " and
  // "Do wypłaty " belong to the compared text.
  EXPECT_EQ(
      KartotekaTest::Komorki(okno.MSFlexGrid7, 0, 0, 13),
      (std::vector<std::string>{"Nazwa dodatku", "Data List", "Podstawa", "Emerytal", "Rentowa ",
                                "Chorobowa", "PodstawaZdr", "Skł.NFZ", "Skł.Ind", "PodstawaPod",
                                "Stk.Pod", "PodatekBrut", "PodatekNett", "Do wypłaty "}));
  EXPECT_EQ(okno.MSFlexGrid7.ColWidth(6), 1200);
  EXPECT_EQ(okno.MSFlexGrid1.Cols(), 68);
  EXPECT_EQ(okno.MSFlexGrid1.ColWidth(0), 600);
  EXPECT_EQ(okno.MSFlexGrid1.ColWidth(58), 2600);
  // Taking the first and the last heading cell of both grids catches styling that stops one column
  // short. In the main grid the last one is column 67, styled although its text is empty.
  for (const platform::MSFlexGrid* siatka : {&okno.MSFlexGrid1, &okno.MSFlexGrid7}) {
    for (const int kolumna : {0, siatka->Cols() - 1}) {
      const platform::GridCell& komorka = siatka->Cell(0, kolumna);
      EXPECT_TRUE(komorka.fontBold);
      EXPECT_EQ(komorka.foreColor, 255);
      EXPECT_EQ(komorka.backColor, platform::color::kButtonFace);
      EXPECT_EQ(komorka.alignment, platform::flex::kAlignCenterCenter);
    }
  }
  EXPECT_EQ(okno.MSFlexGrid1.TextMatrix(0, 18), "ChorPKwota");
  EXPECT_EQ(okno.MSFlexGrid1.TextMatrix(0, 67), "");
}

TEST_F(OknoKartotekiTest, ASecondOpeningBringsBackTheLoadedWindowAndKoniecReadsAnew) {
  ZapiszRok(1000);
  Otworz();
  Okno().MSFlexGrid1.ClickCell(3, 2);
  EXPECT_EQ(Okno().WybranyWiersz, 3);
  // From here the January file and the surname global both disagree with the loaded window. The
  // next Otworz must show neither change; only unloading through cmdKoniec makes the window read
  // the file again.
  ZapiszMiesiac(1, {KartaNowak(2000)});
  NazwiskoWybranejOsoby = "Kowal";
  Otworz();
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(1, 1), "1000");
  EXPECT_EQ(Okno().Caption().substr(0, 5), "Nowak");
  Okno().cmdKoniec.Click();
  EXPECT_FALSE(frmKartotekaRoczna.IsLoaded());
  NazwiskoWybranejOsoby = "Nowak";
  Otworz();
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(1, 1), "2000");
  // The click on row 3 does not outlive the unloading. Row 0 is the heading, so a button that
  // works on the chosen row finds no month until a row is clicked.
  EXPECT_EQ(Okno().WybranyWiersz, 0);
}

TEST_F(OknoKartotekiTest, EdycjaTakesTheCurrentRow) {
  ZapiszRok();
  Otworz();
  // Nothing has been clicked yet, so the current row is where loading left it: row 13, the totals
  // row after twelve months. The button takes that row as it is, without asking for a month row.
  Okno().cmdEdycjaK.Click();
  EXPECT_EQ(Okno().WybranyWiersz, 13);
  Okno().MSFlexGrid1.ClickCell(5, 1);
  Okno().cmdEdycjaK.Click();
  EXPECT_EQ(Okno().WybranyWiersz, 5);
}

class WczytanieRokuTest : public KartotekaTest {
 protected:
  // Column 0 tells which months got a row and in what order. The heading is not among the values,
  // so the expected lists start with the first month.
  std::vector<std::string> Miesiace() const { return Kolumna(Okno().MSFlexGrid1, 0); }
};

TEST_F(WczytanieRokuTest, TwelveMonthsAndAYellowTotalsRow) {
  ZapiszRok(1000);
  Otworz();
  const platform::MSFlexGrid& siatka = Okno().MSFlexGrid1;
  EXPECT_EQ(Miesiace(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                                  "11", "12", "Razem"}));
  // Twelve months of 1000 each.
  EXPECT_EQ(siatka.TextMatrix(13, 1), "12000");
  EXPECT_EQ(siatka.Row(), 13);
  // The yellow runs from column 1 to the last column, 67, of the totals row alone. The two cells
  // just outside that range, column 0 of the same row and column 1 of row 12, guard its edges.
  EXPECT_EQ(siatka.Cell(13, 1).backColor, 65535);
  EXPECT_EQ(siatka.Cell(13, 67).backColor, 65535);
  EXPECT_NE(siatka.Cell(13, 0).backColor, 65535);
  EXPECT_NE(siatka.Cell(12, 1).backColor, 65535);
  EXPECT_EQ(Okno().lbRok.Caption(), "2025");
}

TEST_F(WczytanieRokuTest, MonthsNotYetMadeReadBrakKartoteki) {
  // Six files of 100 give the total of 600. The six missing ones still take a row each, so row
  // number and month agree and the totals row stays at 13.
  for (int m = 1; m <= 6; ++m)
    ZapiszMiesiac(m, {KartaNowak(100)});
  Otworz();
  const platform::MSFlexGrid& siatka = Okno().MSFlexGrid1;
  for (int wiersz = 7; wiersz <= 12; ++wiersz) {
    EXPECT_EQ(Komorki(siatka, wiersz, 0, 3),
              (std::vector<std::string>{std::to_string(wiersz), "Brak", "kartoteki", ""}));
  }
  EXPECT_EQ(siatka.TextMatrix(13, 0), "Razem");
  EXPECT_EQ(siatka.TextMatrix(13, 1), "600");
}

TEST_F(WczytanieRokuTest, RowsFollowTheEmployeesRecords) {
  struct Przypadek {
    const char* nazwa;
    std::vector<std::vector<RekordKarty>> miesiace;  // January first
    std::vector<std::string> kolumna0;
  };
  const RekordKarty nowak = KartaNowak(10);
  const RekordKarty inna = KartaInnej();
  // A file that is there but lacks the employee gives no row, unlike a missing file, which gives a
  // "Brak" row. January and February therefore vanish and the grid starts at month 3.
  std::vector<std::vector<RekordKarty>> odMarca(12, {inna, nowak});
  odMarca[0] = {inna};
  odMarca[1] = {inna};
  std::vector<std::vector<RekordKarty>> dwaWLutym(2, {nowak});
  // Each matching record gets its own row, so February appears twice, and the other employee's
  // record between the two adds nothing.
  dwaWLutym[1] = {nowak, inna, nowak};
  const std::vector<Przypadek> przypadki = {
      {"hired in March", odMarca, {"3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "Razem"}},
      {"two records in February", dwaWLutym, {"1", "2", "2", "Razem"}},
      {"no record anywhere", std::vector<std::vector<RekordKarty>>(12, {inna}), {"Razem"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // The cases share one test body, so the state is reset and the fixture set up again by hand.
    // Otherwise Otworz would bring back the window still loaded with the previous case's rows.
    testkit::ResetState();
    SetUp();
    for (int m = 1; m <= static_cast<int>(p.miesiace.size()); ++m)
      ZapiszMiesiac(m, p.miesiace[m - 1]);
    // The remaining months are written as empty files, not left out: a missing file would add a
    // "Brak" row and spoil the expected months.
    for (int m = static_cast<int>(p.miesiace.size()) + 1; m <= 12; ++m)
      ZapiszMiesiac(m, {});
    Otworz();
    EXPECT_EQ(Miesiace(), (p.kolumna0));
  }
}

TEST_F(WczytanieRokuTest, CitizenshipDecidesTheKey) {
  struct Przypadek {
    const char* obywatelstwo;
    const char* paszport;
    const char* klucz;
  };
  // Every record carries both the PESEL and the passport AB123, so finding it shows which of them
  // was used as the key. The passport counts only for "NIEMIECKIE"; lower-case "polskie", an empty
  // text and "0-brak" all lead to the PESEL.
  const std::vector<Przypadek> przypadki = {
      {"polskie", "AB123", kPeselNowak},
      {"NIEMIECKIE", "AB123", "AB123"},
      {"", "AB123", kPeselNowak},
      {"0-brak", "AB123", kPeselNowak},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.obywatelstwo);
    testkit::ResetState();
    SetUp();
    IdWybranejOsoby = p.klucz;
    RekordKarty karta = KartaNowak(10);
    karta.Obywatelstwo = p.obywatelstwo;
    karta.Paszport = p.paszport;
    ZapiszMiesiac(1, {karta});
    Otworz();
    // If the key did not match, January's existing file would give no row and row 1 would be
    // February's "Brak" row, reading "2".
    EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(1, 0), "1");
    EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(1, 1), "10");
  }
}

TEST_F(WczytanieRokuTest, EveryFileMissingStillSetsTheYear) {
  Otworz();
  std::vector<std::string> oczekiwane;
  for (int m = 1; m <= 12; ++m)
    oczekiwane.push_back(std::to_string(m));
  oczekiwane.push_back("Razem");
  EXPECT_EQ(Miesiace(), (oczekiwane));
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(3, 1), "Brak");
  EXPECT_EQ(Okno().lbRok.Caption(), "2025");
}

TEST_F(WczytanieRokuTest, ARecordCutShortIsReportedAndTheNextMonthLoads) {
  ZapiszRok(1000);
  ZapiszMiesiac(3, {KartaNowak(300), KartaInnej()});
  const std::string plik = PlikMiesiaca(3);
  // The 40 characters are cut from the end of the file, inside the second record. Nowak's record
  // comes first and is still whole, which is why row 3 shows 300 despite the message, and April to
  // December load after it.
  folder.WriteFile("ORVETA\\karta\\Biuro2503.dta", plik.substr(0, plik.size() - 40));
  dialogi.Answer(platform::answer::kOk);
  Otworz();
  EXPECT_EQ(dialogi.Prompts(), (std::vector<std::string>{"Błąd nr 62 w lini 5"}));
  EXPECT_EQ(dialogi.Shown()[0].style, platform::mb::kExclamation);
  EXPECT_EQ(Miesiace(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                                  "11", "12", "Razem"}));
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(3, 1), "300");
}

// KOWALSKI's annual card with his March in the month editor, both opened from
// his card; then NOWAK is chosen elsewhere, as a click in the payroll list
// does, while both windows stay open.
class KartotekaKowalskiegoTest : public KartotekaTest {
 protected:
  static constexpr const char* kKowalski = "80010112345";
  static constexpr const char* kNowakAnna = "85121512345";

  // Only March has a file, so the other months fill their rows with "Brak" and March stands in row
  // 3, the row clicked below. KOWALSKI is written first, which MarzecKowalskiego relies on when it
  // takes record 0. The different salaries, 3000 and 5000, tell whose data a window shows. NOWAK
  // must be chosen last, after both windows have been opened and the editor has fetched the month.
  void SetUp() override {
    KartotekaTest::SetUp();
    MarginesWydruku = "  ";
    KodUbezpieczeniaWybranejOsoby = "0110";
    folder.WriteFile("ORVETA\\Urlopy\\UrBiuro2025.dta", "");
    RekordKarty kowalski = testkit::Karta("KOWALSKI", "JAN", kKowalski, "15-03-2025");
    kowalski.Zasadnicza = 3000;
    kowalski.Brutto = 3000;
    RekordKarty nowak = testkit::Karta("NOWAK", "ANNA", kNowakAnna, "15-03-2025");
    nowak.Zasadnicza = 5000;
    nowak.Brutto = 5000;
    ZapiszMiesiac(3, {kowalski, nowak});
    Wybierz(kKowalski, "KOWALSKI", "JAN");
    Otworz();
    Okno().MSFlexGrid1.ClickCell(3, 1);
    Okno().cmdEdycjaK.Click();
    Edytor().txtDataKartoteki.SetText("2503");
    Edytor().cmdPobierz.Click();
    Wybierz(kNowakAnna, "NOWAK", "ANNA");
    marzecNowak_ = LiniaNowak();
  }
  // The windows are global objects, so they are unloaded before the base fixture clears up.
  // frmPit11 is unloaded here too, although a single test opens it.
  void TearDown() override {
    frmPit11.Unload();
    frmEdycjaKartoteki.Unload();
    KartotekaTest::TearDown();
  }
  static void Wybierz(const char* klucz, const char* nazwisko, const char* imie) {
    IdWybranejOsoby = klucz;
    NazwiskoWybranejOsoby = nazwisko;
    ImieWybranejOsoby = imie;
  }
  static FrmEdycjaKartoteki& Edytor() { return *frmEdycjaKartoteki; }
  // NOWAK's record of March as the file holds it: its second line.
  std::string LiniaNowak() const {
    const std::string marzec = PlikMiesiaca(3);
    const std::size_t poczatek = marzec.find("\r\n") + 2;
    return marzec.substr(poczatek, marzec.find("\r\n", poczatek) - poczatek);
  }
  static RekordKarty MarzecKowalskiego() { return CzytajKarty(SciezkaPlikuKart("2503"))[0]; }

  std::string marzecNowak_;
};

TEST_F(KartotekaKowalskiegoTest, TheEditorSavesIntoKowalskisMarch) {
  EXPECT_EQ(Edytor().Caption(), "Edycja kartoteki dla KOWALSKI JAN");
  // 3000 is KOWALSKI's amount; 5000 would mean that the editor had followed the globals to NOWAK.
  EXPECT_EQ(Edytor().txtZasadnicza.Text(), "3000");
  Edytor().txtZasadnicza.SetText("1234");
  Edytor().cmdZapisz.Click();
  EXPECT_TRUE(dialogi.Shown().empty());
  EXPECT_EQ(MarzecKowalskiego().Zasadnicza, 1234);
  EXPECT_EQ(LiniaNowak(), marzecNowak_);
}

TEST_F(KartotekaKowalskiegoTest, ThePrintoutIsKowalskisCard) {
  testkit::PrinterCapture drukarka;
  dialogi.Answer(platform::answer::kOk);
  Okno().CmdDrukowanie.Click();
  EXPECT_EQ(dialogi.Shown().at(0).prompt,
            "Czy chcesz wydrukować kartotekę pracownika KOWALSKI JAN");
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  const std::vector<std::string> linie = drukarka.Texts();
  ASSERT_FALSE(linie.empty());
  // The two leading spaces are the MarginesWydruku set in SetUp. Wybierz does not touch the
  // insurance code, so 0110 would be the same for either employee; the name and the PESEL tell
  // them apart.
  EXPECT_EQ(platform::RTrim(linie[0]),
            "  Kartoteka dla KOWALSKI JAN Pesel 80010112345 KodUbezpieczenia 0110  za rok 2025");
  // Counts the printed texts containing an amount. KOWALSKI's must occur at least once and NOWAK's
  // nowhere, wherever on the page they would stand.
  const auto kwota = [&linie](const char* tekst) {
    return std::count_if(linie.begin(), linie.end(),
                         [tekst](const std::string& l) { return l.find(tekst) != l.npos; });
  };
  EXPECT_GT(kwota("3000,00"), 0);
  EXPECT_EQ(kwota("5000,00"), 0);
}

TEST_F(KartotekaKowalskiegoTest, DeletionAsksAboutKowalskiAndEmptiesHisMarch) {
  dialogi.Answer(platform::answer::kYes);
  Okno().cmdUsun1Kartoteke.Click();
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  // The month in the question comes from row 3, chosen in SetUp, and the name from the window, not
  // from the globals, which hold NOWAK by now.
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Czy usunąć kartotekę KOWALSKI JAN za Marzec 2025 ?");
  EXPECT_EQ(MarzecKowalskiego().Zasadnicza, 0);
  EXPECT_EQ(MarzecKowalskiego().Nazwisko, "KOWALSKI");
  EXPECT_EQ(LiniaNowak(), marzecNowak_);
}

TEST_F(KartotekaKowalskiegoTest, ThePit11OpensForKowalski) {
  Okno().CmdPit11.Click();
  ASSERT_TRUE(frmPit11.IsLoaded());
  EXPECT_EQ(frmPit11->Caption(), " PIT11 KOWALSKI JAN");
  // Opening the PIT11 also sets the global key back to KOWALSKI, although NOWAK was the one chosen
  // last.
  EXPECT_EQ(IdWybranejOsoby, kKowalski);
}

TEST_F(KartotekaKowalskiegoTest, OpeningTheCardOfAnotherEmployeeClosesBothWindows) {
  // Only the key differs between the two employees passed in; the other fields come from the
  // current choice both times. So the key alone decides whether the windows stay or close.
  const auto naLiscie = [](const char* klucz) {
    PracownikOkna pracownik = WybranyPracownik();
    pracownik.klucz = klucz;
    return pracownik;
  };
  ZamknijKartotekeInnejOsoby(naLiscie(kKowalski));
  EXPECT_TRUE(frmKartotekaRoczna.IsLoaded());
  EXPECT_TRUE(frmEdycjaKartoteki.IsLoaded());
  ZamknijKartotekeInnejOsoby(naLiscie(kNowakAnna));
  EXPECT_FALSE(frmKartotekaRoczna.IsLoaded());
  EXPECT_FALSE(frmEdycjaKartoteki.IsLoaded());
  Otworz();
  EXPECT_EQ(Okno().Caption(), "NOWAK ANNA - Grupa= Administracja  Pesel = 85121512345");
}

// A foreigner's key is her whole passport number, also past 11 characters.
TEST_F(WczytanieRokuTest, AForeignersTwelveCharacterPassportFindsHerMonths) {
  RekordKarty karta = KartaNowak(4806);
  karta.Obywatelstwo = "UKRAINSKIE";
  // With no PESEL in the record, the passport is the only key that can find it. The key has twelve
  // characters, so one cut to eleven would match nothing.
  karta.Pesel = "";
  karta.Paszport = "FX1234567890";
  ZapiszMiesiac(2, {KartaInnej(), karta});
  ZapiszMiesiac(5, {karta});
  IdWybranejOsoby = "FX1234567890";
  Otworz();
  EXPECT_EQ(Okno().Caption(), "Nowak Anna - Grupa= Administracja  Pesel = FX1234567890");
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(2, 1), "4806");
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(5, 1), "4806");
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(1, 1), "Brak");
  // Two months of 4806 make 9612; the ten "Brak" rows add nothing.
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(13, 1), "9612");
}

}  // namespace
}  // namespace trelvin
