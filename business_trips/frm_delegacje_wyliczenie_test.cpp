// The leg computation of the trip register: a table of legs with their hours,
// allowances and amounts, the date-order and entry-check messages, the amount
// to pay against the advance, the calendar, and the town completion.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "business_trips/frm_delegacje.h"
#include "business_trips/frm_delegacje_fixture.h"
#include "common/global_state.h"

namespace {

using namespace trelvin;
using namespace delegacje_test;

// Drives the trip window through its own controls: a test shows the form, types a leg into the
// boxes, clicks the button and compares captions and box texts as strings. Where a message is
// expected, its answer is queued before the click that raises it, and the dialogs shown are
// compared afterwards. The form, the dialogs and the working folder come from the base fixture.
// The payer's town is a global, so the completion tests set it in their own set-up.
class FrmDelegacjeWyliczenieTest : public DelegacjeTest {
 protected:
  // Fills exactly the six boxes that PolaOdcinkaWypelnione checks and leaves the allowance rate
  // and the currency rate alone. A test that sets no currency rate relies on the one the form
  // opens with. An empty argument leaves that box blank.
  void WpiszOdcinekDoObliczen(const std::string& dataW, const std::string& godzW,
                              const std::string& dataP, const std::string& godzP) {
    frmDelegacje->txtMiejscowoscW.SetText("Kalisz");
    frmDelegacje->txtDataW.SetText(dataW);
    frmDelegacje->txtGodzinaW.SetText(godzW);
    frmDelegacje->txtMiejscowoscP.SetText("Berlin");
    frmDelegacje->txtDataP.SetText(dataP);
    frmDelegacje->txtGodzinaP.SetText(godzP);
  }
};

// One leg: the fields up to kurs are typed in, the rest are the expected texts. stawka is both,
// because lbStawka repeats the typed text and so keeps the last zero of "41,50".
struct PrzypadekOdcinka {
  const char* nazwa;
  const char* dataW;
  const char* godzW;
  const char* dataP;
  const char* godzP;
  const char* stawka;
  const char* kurs;
  // Hours and minutes, not a decimal fraction: "08,30" is eight and a half hours, from 08,00 to
  // 16,30.
  const char* godziny;
  const char* diety;
  const char* waluta;
  const char* lbKurs;
  const char* pln;
};

// The rows expect one allowance for each full 24 hours, and for the remainder nothing below 8
// hours, a half from 8 and a whole one from 12. So 34,00 is 24 + 10 hours and gives 1,5, while
// 36,00 is 24 + 12 and gives 2. In the euro row 56,00 gives 2,5; 2,5 x 41,50 = 103,75, and times
// 4,1234 that is 427,80275, shown as "427,8".
const PrzypadekOdcinka kOdcinki[] = {
    {"same day, half an allowance", "15-03-2007", "08,00", "15-03-2007", "16,30", "22", "1,0000",
     "08,30", "0,5", "11", "1,0000", "11"},
    {"same day under eight hours", "15-03-2007", "08,30", "15-03-2007", "16,00", "22", "1,0000",
     "07,30", "0", "0", "1,0000", "0"},
    {"same day twelve hours", "15-03-2007", "08,00", "15-03-2007", "20,00", "22", "1,0000", "12,00",
     "1", "22", "1,0000", "22"},
    {"no time at all", "15-03-2007", "07,15", "15-03-2007", "07,15", "22", "1,0000", "00,00", "0",
     "0", "1,0000", "0"},
    {"next day", "01-03-2007", "08,00", "02-03-2007", "18,00", "22", "1,0000", "34,00", "1,5", "33",
     "1,0000", "33"},
    {"two days, hours below zero", "01-03-2007", "20,00", "03-03-2007", "08,00", "22", "1,0000",
     "36,00", "2", "44", "1,0000", "44"},
    {"euro at a typed rate", "01-03-2007", "08,00", "03-03-2007", "16,00", "41,50", "4,1234",
     "56,00", "2,5", "103,75", "4,1234", "427,8"},
    {"into the next month", "31-03-2007", "20,00", "02-04-2007", "08,00", "22", "1,0000", "36,00",
     "2", "44", "1,0000", "44"},
    {"into the next year", "31-12-2007", "20,00", "02-01-2008", "08,00", "22", "1,0000", "36,00",
     "2", "44", "1,0000", "44"},
    {"hours typed short", "15-03-2007", "8", "15-03-2007", "20,30", "22", "2", "12,30", "1", "22",
     "2,0000", "44"},
    {"an hour with a colon", "15-03-2007", "8:30", "15-03-2007", "16:30", "22", "1,0000", "08,00",
     "0,5", "11", "1,0000", "11"},
};

class FrmDelegacjeOdcinekTest : public FrmDelegacjeWyliczenieTest,
                                public ::testing::WithParamInterface<PrzypadekOdcinka> {};

// With all six boxes filled the click computes the leg even though the grid holds none. The empty
// dialog list at the end shows that the leg passed the entry checks and the date order.
TEST_P(FrmDelegacjeOdcinekTest, PrzeliczShowsTheLegsHoursAllowancesAndAmounts) {
  const PrzypadekOdcinka& p = GetParam();
  frmDelegacje.Show();
  WpiszOdcinekDoObliczen(p.dataW, p.godzW, p.dataP, p.godzP);
  frmDelegacje->cmbStawka.SetText(p.stawka);
  frmDelegacje->txtKursWaluty.SetText(p.kurs);
  frmDelegacje->cmdPrzelicz.Click();

  EXPECT_EQ(frmDelegacje->lbRazemGodzin.Caption(), p.godziny);
  EXPECT_EQ(frmDelegacje->txtWskaznikDiety.Text(), p.diety);
  EXPECT_EQ(frmDelegacje->lbStawka.Caption(), p.stawka);
  EXPECT_EQ(frmDelegacje->lbWartoscWaluty.Caption(), p.waluta);
  EXPECT_EQ(frmDelegacje->lbKurs.Caption(), p.lbKurs);
  EXPECT_EQ(frmDelegacje->lbWartoscPLN.Caption(), p.pln);
  EXPECT_TRUE(dialogi_.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Odcinki, FrmDelegacjeOdcinekTest, ::testing::ValuesIn(kOdcinki),
                         [](const ::testing::TestParamInfo<PrzypadekOdcinka>& info) {
                           std::string nazwa = info.param.nazwa;
                           // The test framework takes only letters, digits and underscores in a
                           // name, and names must be unique: "same day, half an allowance" becomes
                           // "same_day__half_an_allowance". Two row names differing only in
                           // punctuation would clash. The cast keeps a negative char out of
                           // isalnum.
                           for (char& c : nazwa)
                             c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return nazwa;
                         });

// The boxes are rewritten only after the entry checks pass, so this also needs the form to open
// with a currency rate above zero.
TEST_F(FrmDelegacjeWyliczenieTest, PrzeliczWritesTheHoursInTheirFullForm) {
  frmDelegacje.Show();
  WpiszOdcinekDoObliczen("15-03-2007", "8", "15-03-2007", "8:30");
  frmDelegacje->cmdPrzelicz.Click();
  EXPECT_EQ(frmDelegacje->txtGodzinaW.Text(), "08,00");
  EXPECT_EQ(frmDelegacje->txtGodzinaP.Text(), "08,30");
}

TEST_F(FrmDelegacjeWyliczenieTest, AnArrivalBeforeTheDepartureChangesNothing) {
  // The second arrival has a higher day number in an earlier month, so comparing days or the date
  // texts from the left would let it through. The arrival hour is later than the departure hour in
  // each round, which leaves the refusal to the dates.
  const char* const przyjazdy[][2] = {
      {"05-03-2007", "04-03-2007"}, {"05-03-2007", "20-02-2007"}, {"31-12-2007", "01-01-2007"}};
  frmDelegacje.Show();
  for (const auto& daty : przyjazdy) {
    SCOPED_TRACE(daty[1]);
    dialogi_.Answer(answer::kOk);
    WpiszOdcinekDoObliczen(daty[0], "08,00", daty[1], "20,00");
    frmDelegacje->cmdPrzelicz.Click();
    // The refusal comes before any result label is written and before the totals are recomputed,
    // so both still hold their opening texts.
    EXPECT_EQ(frmDelegacje->lbRazemGodzin.Caption(), "0");
    EXPECT_EQ(frmDelegacje->txtDoWyplaty.Text(), "0,00");
  }
  EXPECT_EQ(Dialogi(),
            "Źle wpisane daty nie można przyjechać przed wyjazdem|Popraw dane!|16\n"
            "Źle wpisane daty nie można przyjechać przed wyjazdem|Popraw dane!|16\n"
            "Źle wpisane daty nie można przyjechać przed wyjazdem|Popraw dane!|16\n");
}

// The message depends on the grid having no leg: with one there and none being edited, an
// unfinished entry would recompute the totals without a word.
TEST_F(FrmDelegacjeWyliczenieTest, AnEmptyBoxStopsTheComputation) {
  frmDelegacje.Show();
  WpiszOdcinekDoObliczen("15-03-2007", "08,00", "15-03-2007", "");
  dialogi_.Answer(answer::kOk);
  frmDelegacje->cmdPrzelicz.Click();
  EXPECT_EQ(Dialogi(),
            "Wpisz wszystkie dane do dodatkowej pozycji |Brak zasadniczych danych !|16\n");
  EXPECT_EQ(frmDelegacje->txtGodzinaW.Text(), "08,00");
  EXPECT_EQ(frmDelegacje->lbRazemGodzin.Caption(), "0");
}

// An empty rate box would count as 0 and settle the leg at 0 zł.
TEST_F(FrmDelegacjeWyliczenieTest, ARateNotTypedWholeOrNotAboveZeroStopsTheComputation) {
  const std::string brakKursu =
      "Brak kursu waluty EUR: wpisz w polu Kurs waluty kurs większy od zera albo wybierz walutę "
      "z listy.";
  frmDelegacje.Show();
  frmDelegacje->cmbWaluta.SetText("EUR");
  for (const auto& [stawka, kurs, komunikat] :
       {std::tuple{"41", "4.123,4", std::string("Błędna liczba w polu Kurs waluty")},
        std::tuple{"41zł", "4,1234", std::string("Błędna liczba w polu Stawka diety")},
        std::tuple{"1e308", "4,1234", std::string("Błędna liczba w polu Stawka diety")},
        std::tuple{"41", "", brakKursu}, std::tuple{"41", "0", brakKursu},
        std::tuple{"41", "0,0000", brakKursu},
        std::tuple{"41", "-4,1234",
                   std::string("Błędna liczba w polu Kurs waluty (ta liczba nie może być ujemna: "
                               "wpisz ją bez minusa)")}}) {
    // The number check runs before the check for a missing rate. A malformed or negative rate is
    // therefore reported as a wrong number, while an empty box or a zero passes it and gets the
    // missing-rate message.
    SCOPED_TRACE(std::string(stawka) + " " + kurs);
    WpiszOdcinekDoObliczen("15-03-2007", "08,00", "16-03-2007", "20,00");
    frmDelegacje->cmbStawka.SetText(stawka);
    frmDelegacje->txtKursWaluty.SetText(kurs);
    dialogi_.Answer(answer::kOk);
    frmDelegacje->cmdPrzelicz.Click();
    // The list keeps the messages of earlier rounds, so only the last one belongs to this row.
    EXPECT_EQ(dialogi_.Shown().back().prompt, komunikat);
    EXPECT_EQ(frmDelegacje->lbWartoscPLN.Caption(), "0,00");
  }
}

// The totals come from the legs in the grid and the typed amounts.
TEST_F(FrmDelegacjeWyliczenieTest, TheAmountToPayFollowsTheAdvanceBothWays) {
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  // The leg goes straight into the grid, while the one typed below is never added. The total must
  // stay at the grid's 427,8, whatever the typed leg is worth.
  frmDelegacje->MSFlexGrid3.AddItem(
      WierszTabem(Odcinek("1", "Kalisz", "15-03-2007", "Berlin", "4,1234", "427,8")));
  WpiszOdcinekDoObliczen("15-03-2007", "08,00", "15-03-2007", "20,00");
  frmDelegacje->txtZaliczka.SetText("100,50");
  frmDelegacje->cmdPrzelicz.Click();
  EXPECT_EQ(frmDelegacje->txtDiety.Text(), "427,8");
  EXPECT_EQ(frmDelegacje->lbRazemNaleznosc.Caption(), "427,8");
  // 427,8 - 100,5 = 327,3 is to be paid out; with an advance of 500 the result is -72,2 and the
  // caption turns to a return.
  EXPECT_EQ(frmDelegacje->txtDoWyplaty.Text(), "327,3");
  EXPECT_EQ(frmDelegacje->LbOgolem.Caption(), "Do wypłaty");

  frmDelegacje->txtZaliczka.SetText("500");
  frmDelegacje->cmdPrzelicz.Click();
  EXPECT_EQ(frmDelegacje->txtDoWyplaty.Text(), "-72,2");
  EXPECT_EQ(frmDelegacje->LbOgolem.Caption(), "Do Zwrotu");

  // The lump sum raises the amount due to 427,8 + 80,2 = 508, so the same advance of 500 leaves 8
  // and the caption turns back.
  frmDelegacje->txtRyczalt.SetText("80,20");
  frmDelegacje->cmdPrzelicz.Click();
  EXPECT_EQ(frmDelegacje->lbRazemNaleznosc.Caption(), "508");
  EXPECT_EQ(frmDelegacje->txtDoWyplaty.Text(), "8");
  EXPECT_EQ(frmDelegacje->LbOgolem.Caption(), "Do wypłaty");
}

TEST_F(FrmDelegacjeWyliczenieTest, TheCalendarFillsTheDateBoxPressedIn) {
  frmDelegacje.Show();
  // Pressing the mouse in a date box opens the calendar and stores the box's number, counted from
  // 1, which decides where the clicked date goes.
  frmDelegacje->txtDataP.Click();
  EXPECT_TRUE(frmDelegacje->MonthView2.Visible());
  EXPECT_EQ(frmDelegacje->AktywnePoleDaty, 2);
  frmDelegacje->MonthView2.ClickDate(platform::DateSerial(2007, 3, 9));
  EXPECT_EQ(frmDelegacje->txtDataP.Text(), "09-03-2007");
  EXPECT_FALSE(frmDelegacje->MonthView2.Visible());

  frmDelegacje->txtDataW.Click();
  // The first typed character already closes the calendar; Enter then finds the box filled and
  // leaves its date alone.
  frmDelegacje->txtDataW.Type("01-01-2000");
  frmDelegacje->txtDataW.PressKey(13);
  EXPECT_EQ(frmDelegacje->txtDataW.Text(), "01-01-2000");
  EXPECT_FALSE(frmDelegacje->MonthView2.Visible());
  EXPECT_EQ(frmDelegacje->txtDataP.Text(), "09-03-2007");

  // Enter in an empty box takes the calendar's date.
  frmDelegacje->txtDataW.SetText("");
  // The calendar is hidden but still holds the date clicked earlier for the other box, and that is
  // the date Enter takes.
  frmDelegacje->txtDataW.PressKey(13);
  EXPECT_EQ(frmDelegacje->txtDataW.Text(), "09-03-2007");
}

class FrmDelegacjePodpowiedzTest : public FrmDelegacjeWyliczenieTest {
 protected:
  void SetUp() override {
    FrmDelegacjeWyliczenieTest::SetUp();
    // The completion needs a town of at least two letters, and the typed letter must equal its
    // first one.
    MiejscowoscPlatnika = "Kelmnice";
  }
  // Called before the form is shown, and only where a completion is expected; without this entry
  // the town alone offers nothing.
  void ZapiszWariant() {
    folder_.WriteFile("dane\\warianty.dat", "\"PodpowiedzMiejscowosci\",\"ORVETA\"\r\n");
  }
};

TEST_F(FrmDelegacjePodpowiedzTest, WithoutTheEntryNothingIsCompleted) {
  frmDelegacje.Show();
  frmDelegacje->txtMiejscowoscW.Type("K");
  EXPECT_EQ(frmDelegacje->txtMiejscowoscW.Text(), "K");
}

TEST_F(FrmDelegacjePodpowiedzTest, ThePayersTownIsOfferedAndTheNextLetterReplacesIt) {
  ZapiszWariant();
  frmDelegacje.Show();
  frmDelegacje->txtMiejscowoscW.Type("K");
  EXPECT_EQ(frmDelegacje->txtMiejscowoscW.Text(), "Kelmnice");
  // The selection starts after the typed letter and covers the other 7 of the 8 letters, so the
  // next key overwrites them all. The resulting "Kr" is two letters long and starts no new
  // completion.
  EXPECT_EQ(frmDelegacje->txtMiejscowoscW.SelText(), "elmnice");
  frmDelegacje->txtMiejscowoscW.Type("r");
  EXPECT_EQ(frmDelegacje->txtMiejscowoscW.Text(), "Kr");

  frmDelegacje->txtMiejscowoscW.SetText("");
  // A small letter does not equal the town's capital, so the text stays as typed.
  frmDelegacje->txtMiejscowoscW.Type("k");
  EXPECT_EQ(frmDelegacje->txtMiejscowoscW.Text(), "k");
}

}  // namespace
