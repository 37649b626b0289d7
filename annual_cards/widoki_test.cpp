// The views of the year's additional payments, overtime, and 13th salary,
// holiday benefits and jubilee awards, recomputed at the year's rates.
#include <gtest/gtest.h>

#include "annual_cards/kartoteka_fixture.h"
#include "platform/dialogs.h"
#include "records/klucz_linii.h"

namespace trelvin {
namespace {

using TekstyWidoku = std::vector<std::string>;

// Checks the three extra views of the annual card window, each filled by its own button. A test
// writes list files for chosen months, opens the window, presses the button and compares grid
// cells as text with a decimal comma. The lines must be written before the press, since the press
// reads them. The fixture supplies the window, the person's basic line and the recorded dialogs.
class WidokiTest : public KartotekaTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, because this override replaces it and ZapiszRok builds on
    // it.
    KartotekaTest::SetUp();
    ZapiszRok();
  }
  static const platform::MSFlexGrid& Dodatki() { return Okno().MSFlexGrid8; }
  static const platform::MSFlexGrid& Godziny() { return Okno().MSFlexGrid9; }
  static const platform::MSFlexGrid& Swiadczenia() { return Okno().MSFlexGrid7; }
  // A line with one payment kind, its flags and a date; the tests change single fields of it to
  // reach one case each.
  static RekordListyDodatkowej LiniaDodatku(double kwota, const char* flagi) {
    RekordListyDodatkowej l = LiniaOsoby();
    l.Kwota1 = kwota;
    l.Godziny1 = flagi;
    l.Pole32 = "31-03-2025";
    return l;
  }
};

TEST_F(WidokiTest, AdditionalPaymentsRecomputeEachKindByItsFlags) {
  RekordListyDodatkowej wolnaOdSkladek = LiniaDodatku(1000, "010");
  RekordListyDodatkowej wolnaOdWszystkiego = LiniaDodatku(500, "111");
  // The deduction touches nothing but the amount paid: 500 less 20 gives the 480 expected in row
  // 3.
  wolnaOdWszystkiego.Potracenie = 20.0;
  RekordListyDodatkowej zUjemnym = LiniaDodatku(1000, "");
  // The negative kind is shown as 0 and does not lower the gross, which stays 1000 and not 800.
  zUjemnym.Kwota2 = -200.0;
  RekordListyDodatkowej ponadLimit = LiniaDodatku(1000, "000");
  ponadLimit.BruttoOd01 = 200000.0;
  RekordListyDodatkowej zerowa = LiniaDodatku(0, "");
  ZapiszListe(RodzajListyDodatkowej::kDodatki, "2503",
              {wolnaOdSkladek, LiniaDodatku(700, ""), zerowa});
  ZapiszListe(RodzajListyDodatkowej::kDodatki, "2504", {wolnaOdWszystkiego});
  ZapiszListe(RodzajListyDodatkowej::kDodatki, "2505", {zUjemnym, ponadLimit});
  // A line under another number, which must not appear in the chosen person's view.
  RekordListyDodatkowej inny = LiniaDodatku(900, "");
  inny.Pesel = "90020254321";
  ZapiszListe(RodzajListyDodatkowej::kDodatki, "2512", {inny});
  Otworz();
  Okno().CmdDodatkowe.Click();
  struct Przypadek {
    const char* nazwa;
    int wiersz;
    TekstyWidoku komorki;  // columns 0, 2, 3 and 9 to 19
  };
  // With flags 010 no social contributions are taken, so health is counted on the full 1000: 77,5
  // and 12,5. Tax is 18 % of 1000, 180, less 77,5, which rounds to 103. The deductions are 77,5 +
  // 12,5 + 103 = 193, leaving 807.
  const std::vector<Przypadek> przypadki = {
      {"flags 010",
       1,
       {" Dodatki 03", "1000", "0", "1000", "0", "0", "0", "1000", "77,5", "12,5", "1000", "103",
        "193", "807"}},
      {"flags 111",
       3,
       {" Dodatki 04", "500", "0", "500", "0", "0", "0", "0", "0", "0", "0", "0", "0", "480"}},
      {"a negative kind",
       4,
       {" Dodatki 05", "1000", "0", "1000", "97,6", "15", "24,5", "862,9", "66,87", "10,79", "863",
        "88", "302,76", "697,24"}},
      // Only the sickness contribution, so health 75,6 and 12,19 on 975,5; the
      // pay is past the first threshold too, so tax 32 % of 976 less 75,6, as
      // the list's page charges it.
      {"above the ceiling",
       5,
       {" Dodatki 05", "1000", "0", "1000", "0", "0", "24,5", "975,5", "75,6", "12,19", "976",
        "237", "349,29", "650,71"}},
  };
  // The heading and five lines: two from March, one from April and two from May. The line with
  // amount 0 and the other person's line in December get no row.
  ASSERT_EQ(Dodatki().Rows(), 6);
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TekstyWidoku komorki = {Dodatki().TextMatrix(p.wiersz, 0), Dodatki().TextMatrix(p.wiersz, 2),
                            Dodatki().TextMatrix(p.wiersz, 3)};
    // Column 1 and columns 4 to 8 are left out of the comparison; the date in column 1 is checked
    // separately below.
    for (const std::string& k : KartotekaTest::Komorki(Dodatki(), p.wiersz, 9, 19))
      komorki.push_back(k);
    EXPECT_EQ(komorki, p.komorki);
  }
  EXPECT_EQ(Dodatki().TextMatrix(0, 7), "Nagroda6");
  EXPECT_EQ(Dodatki().TextMatrix(1, 1), "31-03-2025");
  // The light yellow marks the date column alone, so the neighbouring cell must differ.
  EXPECT_EQ(Dodatki().Cell(5, 1).backColor, 0xC0FFFF);
  EXPECT_NE(Dodatki().Cell(5, 2).backColor, 0xC0FFFF);
  EXPECT_TRUE(Okno().cmdWylaczDodatki.Visible());
  EXPECT_EQ(OkresKarty, "") << "the months read are the view's own";
}

TEST_F(WidokiTest, AnEmptyDateShowsThePeriodAndASecondPressRefills) {
  RekordListyDodatkowej bezDaty = LiniaDodatku(100, "");
  // Without a date on the line, column 1 falls back to the period of the list file.
  bezDaty.Pole32 = platform::Variant();
  ZapiszListe(RodzajListyDodatkowej::kDodatki, "2503", {bezDaty});
  Otworz();
  Okno().CmdDodatkowe.Click();
  EXPECT_EQ(Dodatki().TextMatrix(1, 1), "2503");
  Okno().cmdWylaczDodatki.Click();
  EXPECT_FALSE(Dodatki().Visible());
  EXPECT_FALSE(Okno().cmdWylaczDodatki.Visible());
  // Written while the view is hidden. The second press must show March once and April once, which
  // proves that the grid is emptied and the files are read again.
  ZapiszListe(RodzajListyDodatkowej::kDodatki, "2504", {LiniaDodatku(200, "")});
  Okno().CmdDodatkowe.Click();
  EXPECT_TRUE(Dodatki().Visible());
  EXPECT_EQ(KartotekaTest::Kolumna(Dodatki(), 0), (TekstyWidoku{" Dodatki 03", " Dodatki 04"}));
}

// The chosen foreigner's key is his whole passport number; his lines hold its
// first 11 characters.
TEST_F(WidokiTest, AForeignersLongPassportFindsHisLines) {
  // The numbers have 12 and 15 characters, so both are longer than the key a line can hold.
  for (const char* paszport : {"FE1234567890", "EK1234567890123"}) {
    SCOPED_TRACE(paszport);
    // Set before the window opens, because the window takes its person at loading.
    IdWybranejOsoby = paszport;
    RekordListyDodatkowej linia = LiniaDodatku(100, "");
    linia.Pesel = KluczLinii(paszport);
    ZapiszListe(RodzajListyDodatkowej::kDodatki, "2503", {linia});
    Otworz();
    Okno().CmdDodatkowe.Click();
    EXPECT_EQ(KartotekaTest::Kolumna(Dodatki(), 0), (TekstyWidoku{" Dodatki 03"}));
    // The next passport needs a freshly loaded window, not the one still holding this person.
    frmKartotekaRoczna.Unload();
  }
}

TEST_F(WidokiTest, OvertimeRowsShowStoredAmountsAndRecomputedTax) {
  RekordListyDodatkowej znosiSie = LiniaOsoby();
  // The amounts 100 and -100 cancel out, and the line must get no row.
  znosiSie.Kwota1 = 100.0;
  znosiSie.Kwota2 = -100.0;
  RekordListyDodatkowej godziny = LiniaOsoby();
  godziny.Kwota1 = 100.0;
  godziny.Kwota2 = -50.0;
  godziny.Brutto = 1000.0;
  // The stored health parts differ on purpose from the 66,87 and 10,79 that a gross of 1000 would
  // give, so the expected 60 and 10 prove that they are shown as stored.
  godziny.SkladkaZdrowotna = 60.0;
  godziny.SkladkaZDRI = 10.0;
  godziny.Pole32 = platform::Variant();
  // Copied after the common fields are set, so it differs from the first line only in what
  // follows.
  RekordListyDodatkowej wyplacona = godziny;
  wyplacona.DoWyplaty = 600.0;
  // The last column adds both payments: 600 + 100,5 = 700,5.
  wyplacona.KwotaROR = 100.5;
  wyplacona.BruttoOd01 = 200000.0;
  ZapiszListe(RodzajListyDodatkowej::kGodziny, "2502", {znosiSie, godziny});
  ZapiszListe(RodzajListyDodatkowej::kGodziny, "2510", {wyplacona});
  Otworz();
  Okno().cmdGodziny.Click();
  ASSERT_EQ(Godziny().Rows(), 3);
  // Tax base 863 at 18 % is 155,34; less the stored 60 it is 95.
  EXPECT_EQ(
      KartotekaTest::Komorki(Godziny(), 1, 0, 19),
      (TekstyWidoku{" Godziny 02", "2502", "100",  "-50", "",   "",   "",    "",   "",      "1000",
                    "97,6",        "15",   "24,5", "",    "60", "10", "863", "95", "302,1", "0"}));
  // Above the ceiling only sickness is charged, so the tax base is 976: 18 %
  // is 175,68, less the stored 60 it is 116.
  EXPECT_EQ(KartotekaTest::Komorki(Godziny(), 2, 10, 19),
            (TekstyWidoku{"0", "0", "24,5", "", "60", "10", "976", "116", "210,5", "700,5"}));
  EXPECT_EQ(Godziny().Cell(2, 1).backColor, 0xC0FFC0);
  EXPECT_TRUE(Okno().CmdWylaczGodziny.Visible());
  Okno().CmdWylaczGodziny.Click();
  EXPECT_FALSE(Godziny().Visible());
}

// Every line of the person's shows: the 13th salary, the holiday benefit of
// October and both jubilee lines of January; a benefit below 1 zł is left out.
TEST_F(WidokiTest, BenefitsShowTheThirteenthRecomputedAndTheMonthsStored) {
  RekordListyDodatkowej trzynastka = LiniaOsoby();
  trzynastka.Brutto = 1000.0;
  RekordListyDodatkowej swiadczenie = LiniaOsoby();
  // The base and the gross differ slightly to tell the views apart. The same line is stored twice:
  // as a holiday benefit it shows 400 for tax base and payment, as a jubilee award 400,4 for both.
  swiadczenie.Podstawa = 400.004;
  swiadczenie.Brutto = 400.4;
  // A stored 0 is shown as "0", while the first jubilee line, which leaves this field alone, shows
  // an empty cell in column 6.
  swiadczenie.PodstawaZdrowotna = 0.0;
  swiadczenie.Podatek = 0.0;
  swiadczenie.Pole32 = "15-10-2025";
  RekordListyDodatkowej jubileusz = LiniaOsoby();
  jubileusz.Brutto = 2000.0;
  jubileusz.Podatek = 360.0;
  jubileusz.Pole32 = "30-01-2025";
  RekordListyDodatkowej ponizejZlotego = LiniaOsoby();
  ponizejZlotego.Brutto = 0.5;
  ZapiszListe(RodzajListyDodatkowej::kTrzynastki, "2500", {trzynastka});
  ZapiszListe(RodzajListyDodatkowej::kUrlopy, "2510", {swiadczenie});
  ZapiszListe(RodzajListyDodatkowej::kUrlopy, "2511", {ponizejZlotego});
  ZapiszListe(RodzajListyDodatkowej::kJubileusze, "2501", {jubileusz, swiadczenie});
  Otworz();
  // The second press must again give five rows, not add four more to them.
  for (int nacisniecie = 1; nacisniecie <= 2; ++nacisniecie) {
    SCOPED_TRACE(nacisniecie);
    Okno().cmdTrzynastka.Click();
    ASSERT_EQ(Swiadczenia().Rows(), 5);
    // Tax before the health part is 18 % of 863, 155,34; less 66,87 it rounds to 88.
    EXPECT_EQ(KartotekaTest::Komorki(Swiadczenia(), 1, 0, 13),
              (TekstyWidoku{"Trzynastka", "2506", "1000", "97,6", "15", "24,5", "862,9", "66,87",
                            "10,79", "863", "0,18", "155,34", "88", "697,24"}));
    EXPECT_EQ(KartotekaTest::Komorki(Swiadczenia(), 2, 0, 13),
              (TekstyWidoku{"ŚwiadczenieUrlop", "15-10-2025", "400,4", "0", "0", "0", "0", "0", "0",
                            "400", "0,18", "0", "0", "400"}));
    // The award's tax comes from the line: 2000 less 360 leaves 1640.
    EXPECT_EQ(KartotekaTest::Komorki(Swiadczenia(), 3, 0, 13),
              (TekstyWidoku{"Jubileuszowe", "30-01-2025", "2000", "0", "0", "0", "", "0", "0",
                            "2000", "0,18", "360", "360", "1640"}));
    EXPECT_EQ(KartotekaTest::Komorki(Swiadczenia(), 4, 0, 13),
              (TekstyWidoku{"Jubileuszowe", "15-10-2025", "400,4", "0", "0", "0", "0", "0", "0",
                            "400,4", "0,18", "0", "0", "400,4"}));
  }
  EXPECT_EQ(Swiadczenia().TextMatrix(0, 6), "Podst.Zdr");
  EXPECT_TRUE(dialogi.Shown().empty());
}

TEST_F(WidokiTest, AMissingThirteenthFileIsReportedAndTheMonthsStillRead) {
  RekordListyDodatkowej jubileusz = LiniaOsoby();
  jubileusz.Brutto = 2000.0;
  ZapiszListe(RodzajListyDodatkowej::kJubileusze, "2506", {jubileusz});
  Otworz();
  // The answer is queued before the press, because the message appears while the button's handler
  // runs.
  dialogi.Answer(platform::answer::kOk);
  Okno().cmdTrzynastka.Click();
  EXPECT_EQ(dialogi.Prompts(),
            (TekstyWidoku{"Brak zbioru trzynastki za ten rok dla tej grupy pracowników !"}));
  EXPECT_EQ(dialogi.Shown()[0].style, platform::mb::kExclamation);
  // The jubilee row shows that reading goes on after the message.
  EXPECT_EQ(KartotekaTest::Kolumna(Swiadczenia(), 0), (TekstyWidoku{"Jubileuszowe"}));
}

}  // namespace
}  // namespace trelvin
