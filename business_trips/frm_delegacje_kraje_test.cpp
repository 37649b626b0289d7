// The country and currency boxes of the trip register: a country filling its
// currency, allowance and rate, the złoty's rate of 1, the first of two lines
// of a country, a missing table, a foreign currency without a departure date,
// the departure day's rate read from the year's workbook by the currency's
// heading, a day whose rate cell is empty, 0 or a text, and a departure after
// the workbook's table, each leaving no rate; a leg to Germany costed at the
// rate its country set.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "business_trips/frm_delegacje.h"
#include "business_trips/frm_delegacje_fixture.h"
#include "common/sciezki.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/workbook.h"
#include "records/rekord_delegacji.h"
#include "testkit/shipped_master_files.h"

namespace {

using namespace trelvin;
using namespace delegacje_test;

class FrmDelegacjeKrajeTest : public DelegacjeTest {
 protected:
  void SetUp() override {
    DelegacjeTest::SetUp();
    folder_.WriteFile("ORVETA\\delegacje\\DietyZaDobe.txt",
                      "\"Niemcy\",\"EUR\",41.5,\"0,00\"\r\n\"Polska\",\"PLN\",\"23\",\"0,00\"\r\n"
                      "\"Niemcy\",\"USD\",50,\"0,00\"\r\n");
  }
};

// Without a departure date a foreign country's rate cannot be looked up: the
// złoty's rate of 1 is not left standing for the euro. The trip's lodging
// amount is no country's and stays as typed.
TEST_F(FrmDelegacjeKrajeTest, AForeignCountryFillsItsCurrencyAndLooksItsRateUp) {
  frmDelegacje.Show();
  frmDelegacje->cmbNocleg.SetText("120");
  dialogi_.Answer(answer::kOk);
  frmDelegacje->cmbKraj.ClickItem(0);
  EXPECT_EQ(frmDelegacje->cmbWaluta.Text(), "EUR");
  EXPECT_EQ(frmDelegacje->cmbStawka.Text(), "41,5");
  EXPECT_EQ(frmDelegacje->cmbNocleg.Text(), "120");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "");
  EXPECT_EQ(Dialogi(), "Brak wpisanej Daty wyjazdu|Trelvin|16\n");

  frmDelegacje->cmbKraj.ClickItem(1);
  EXPECT_EQ(frmDelegacje->cmbWaluta.Text(), "PLN");
  EXPECT_EQ(frmDelegacje->cmbStawka.Text(), "23");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "1,0000");

  dialogi_.Answer(answer::kOk);
  frmDelegacje->cmbKraj.ClickItem(2);
  EXPECT_EQ(frmDelegacje->cmbWaluta.Text(), "EUR");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "");
  EXPECT_EQ(dialogi_.Shown().size(), 2u);
}

// A typed currency other than the złoty keeps no rate of the currency before;
// "pln" is no code the złoty is known by.
TEST_F(FrmDelegacjeKrajeTest, OnlyPlnTypedInCapitalsSetsTheRateOfOneAnyOtherCodeNoRate) {
  frmDelegacje.Show();
  frmDelegacje->cmbWaluta.SetText("");
  frmDelegacje->cmbWaluta.Type("pln");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "");
  frmDelegacje->cmbWaluta.SetText("");
  frmDelegacje->cmbWaluta.Type("PLN");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "1,0000");
  frmDelegacje->cmbWaluta.SetText("");
  frmDelegacje->cmbWaluta.Type("EUR");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "");
  EXPECT_TRUE(dialogi_.Shown().empty());
}

TEST_F(FrmDelegacjeKrajeTest, ACountryWithoutATableChangesNothing) {
  frmDelegacje.Show();
  platform::Kill(SciezkaTabeliDiet());
  frmDelegacje->cmbKraj.ClickItem(0);
  EXPECT_EQ(frmDelegacje->cmbWaluta.Text(), "PLN");
  EXPECT_EQ(frmDelegacje->cmbStawka.Text(), "45");
  EXPECT_TRUE(dialogi_.Shown().empty());
}

// The domestic allowance in force since 2023, which the user may still change.
TEST_F(FrmDelegacjeKrajeTest, ANewTripsDomesticAllowanceIsTodaysAndStaysEditable) {
  frmDelegacje.Show();
  EXPECT_EQ(frmDelegacje->cmbKraj.Text(), "Polska");
  EXPECT_EQ(frmDelegacje->cmbWaluta.Text(), "PLN");
  EXPECT_EQ(frmDelegacje->cmbStawka.Text(), "45");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "1,0000");
  frmDelegacje->txtMiejscowoscW.SetText("Kalisz");
  frmDelegacje->txtDataW.SetText("15-03-2007");
  frmDelegacje->txtGodzinaW.SetText("08,00");
  frmDelegacje->txtMiejscowoscP.SetText("Poznań");
  frmDelegacje->txtDataP.SetText("16-03-2007");
  frmDelegacje->txtGodzinaP.SetText("20,00");
  frmDelegacje->cmdPrzelicz.Click();
  EXPECT_EQ(frmDelegacje->lbWartoscPLN.Caption(), "90");

  frmDelegacje->cmbStawka.SetText("");
  frmDelegacje->cmbStawka.Type("50");
  frmDelegacje->cmdPrzelicz.Click();
  EXPECT_EQ(frmDelegacje->lbWartoscPLN.Caption(), "100");
  EXPECT_TRUE(dialogi_.Shown().empty());
}

TEST_F(FrmDelegacjeKrajeTest, AForeignCurrencyPickedWithoutADepartureDateIsRefused) {
  frmDelegacje.Show();
  frmDelegacje->txtKursWaluty.SetText("3,9000");
  dialogi_.Answer(answer::kOk);
  frmDelegacje->cmbWaluta.ClickItem(0);
  EXPECT_EQ(Dialogi(), "Brak wpisanej Daty wyjazdu|Trelvin|16\n");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "");
}

// The year 2007's workbook in the payer's trip folder: rates of 2 to 9 January
// 2007 without the weekend, the rate's whole part naming its column (USD 2,
// CAD 3, EUR 5, HUF 6 per 100, GBP 8, NOK 13, SEK 14) and its last digits the
// day; a second sheet quotes EUR 9,9999.
class FrmDelegacjeKursyTest : public DelegacjeTest {
 protected:
  void SetUp() override {
    DelegacjeTest::SetUp();
    folder_.WriteFile(
        "ORVETA\\delegacje\\DietyZaDobe.txt",
        "\"Węgry\",\"HUF\",\"10000\",\"0,00\"\r\n\"Iksland\",\"XYZ\",\"50\",\"0,00\"\r\n");
    PolozZeszyt("kursy.xls");
    frmDelegacje.Show();
    frmDelegacje->txtKursWaluty.SetText(kKursPoprzedni);
  }

  void PolozZeszyt(const char* plikTestowy) {
    std::ifstream plik(
        testkit::SourceTreeFile(std::string("business_trips/testdata/") + plikTestowy),
        std::ios::binary);
    folder_.WriteFile("ORVETA\\delegacje\\2007ks.xls",
                      std::string(std::istreambuf_iterator<char>(plik), {}));
  }

  // Types the departure date and picks the currency from the list, as the user does.
  void WybierzWalute(const std::string& dataWyjazdu, const std::string& kod) {
    frmDelegacje->txtDataW.SetText(dataWyjazdu);
    platform::ComboBox& waluty = frmDelegacje->cmbWaluta;
    for (int i = 0; i < waluty.ListCount(); ++i) {
      if (waluty.List(i) == kod)
        return waluty.ClickItem(i);
    }
    FAIL() << kod << " is not in the currency list";
  }

  std::filesystem::path FolderKursow() const { return folder_.Path() / "ORVETA" / "delegacje"; }

  static std::string ZawartoscZeszytu(const std::string& rok) {
    return "Zeszyt kursów walut roku " + rok +
           ": w pierwszym arkuszu kolumna A od wiersza 3 to kolejne dni, a każda waluta ma "
           "swoją kolumnę z kodem waluty (np. EUR) w wierszu 1 lub 2 i kursami dni pod nim.";
  }
  std::string BrakZeszytu(const std::string& rok) const {
    return "Brak zbioru " + rok + "ks.xls w folderze " + FolderKursow().string() + ".\n" +
           ZawartoscZeszytu(rok) + "|Błąd|16";
  }
  std::string ZeszytNieczytelny(
      const std::string& powod = "plik nie jest zeszytem .xls albo nie ma w nim arkusza.") const {
    return "Nie można odczytać zeszytu kursów " + (FolderKursow() / "2007ks.xls").string() + ": " +
           powod + "\n" + ZawartoscZeszytu("2007") + "|Błąd|16";
  }

  // The one message a pick shows, as "prompt|title|style".
  std::string KomunikatWyboru(const std::string& dataWyjazdu, const std::string& kod) {
    dialogi_.Answer(answer::kOk);
    const std::size_t pokazane = dialogi_.Shown().size();
    WybierzWalute(dataWyjazdu, kod);
    if (dialogi_.Shown().size() != pokazane + 1)
      return "no single message";
    const testkit::ShownDialog& d = dialogi_.Shown().back();
    return d.prompt + "|" + d.title + "|" + std::to_string(d.style);
  }

  static constexpr char kKursPoprzedni[] = "1,2345";
};

TEST_F(FrmDelegacjeKursyTest, APickedCurrencyTakesTheRateOfTheDepartureOrTheLastDayBefore) {
  const struct {
    const char* dataWyjazdu;
    const char* kod;
    const char* kurs;
  } przypadki[] = {
      {"02-01-2007", "EUR", "5,0002"},   // the first row, from the first sheet
      {"05-01-2007", "USD", "2,0005"},   // a Friday
      {"07-01-2007", "EUR", "5,0005"},   // a Sunday takes the Friday's rate
      {"08-01-2007", "GBP", "8,0008"},   // the Monday after the gap
      {"16-01-2007", "SEK", "14,0009"},  // a week after the table's last row
      {"09-01-2007", "CAD", "3,0009"},   // no column of its own: found by its heading
      {"03-01-2007", "NOK", "13,0003"},  // likewise, not the pound's column
      {"04-01-2007", "HUF", "0,0600"},   // quoted per 100 forints
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.dataWyjazdu) + " " + p.kod);
    frmDelegacje->txtKursWaluty.SetText(kKursPoprzedni);
    WybierzWalute(p.dataWyjazdu, p.kod);
    EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), p.kurs);
  }
  EXPECT_EQ(Dialogi(), "");
}

TEST_F(FrmDelegacjeKursyTest, NoRateForTheDayOrTheCurrencyIsSaidAndNoRateIsLeft) {
  const struct {
    const char* zeszyt;
    const char* dataWyjazdu;
    const char* kod;
  } przypadki[] = {
      {"kursy.xls", "01-01-2007", "EUR"},          // before the first row
      {"kursy.xls", "02-01-2007", "XYZ"},          // no column names the code
      {"kursy.xls", "31-02-2007", "EUR"},          // no day of the calendar
      {"kursy_bez_dat.xls", "02-01-2007", "EUR"},  // column A holds no dates
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.zeszyt) + " " + p.dataWyjazdu + " " + p.kod);
    PolozZeszyt(p.zeszyt);
    EXPECT_EQ(
        KomunikatWyboru(p.dataWyjazdu, p.kod),
        std::string("Brak kursu waluty ") + p.kod + " na dzień " + p.dataWyjazdu + "|Trelvin|16");
    EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "");
  }
}

// The euro in column D and the Hong Kong dollar in the euro's usual column E.
TEST_F(FrmDelegacjeKursyTest, TheEuroIsReadUnderItsOwnHeadingNotFromAColumnHeadedOtherwise) {
  PolozZeszyt("kursy_przesuniete.xls");
  WybierzWalute("03-01-2007", "EUR");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "4,0003");
  EXPECT_EQ(Dialogi(), "");
}

// The table of kursy.xls ends on 9 January 2007.
TEST_F(FrmDelegacjeKursyTest, ADepartureMoreThanAWeekAfterTheTableSaysWhereItEndsAndTakesNoRate) {
  for (const char* dataWyjazdu : {"17-01-2007", "31-01-2007"}) {
    SCOPED_TRACE(dataWyjazdu);
    EXPECT_EQ(KomunikatWyboru(dataWyjazdu, "EUR"),
              std::string("Brak kursu waluty EUR na dzień ") + dataWyjazdu + ": zeszyt kursów " +
                  (FolderKursow() / "2007ks.xls").string() +
                  " kończy się na dniu 09-01-2007. Zapisz nowszy zeszyt kursów i "
                  "wybierz walutę ponownie.|Trelvin|16");
    EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "");
  }
}

// kursy_luki.xls: the euro's cells of 3, 4 and 5 January are empty, 0 and "brak".
TEST_F(FrmDelegacjeKursyTest, ARateCellEmptyZeroOrTextIsSaidAndNoRateIsTaken) {
  PolozZeszyt("kursy_luki.xls");
  const struct {
    const char* opis;
    const char* dataWyjazdu;
    const char* dzienWiersza;
  } przypadki[] = {
      {"an empty cell", "03-01-2007", "03-01-2007"},
      {"a rate of 0", "04-01-2007", "04-01-2007"},
      {"a text", "05-01-2007", "05-01-2007"},
      {"a Sunday on the Friday's row", "07-01-2007", "05-01-2007"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    EXPECT_EQ(KomunikatWyboru(p.dataWyjazdu, "EUR"),
              std::string("Brak kursu waluty EUR na dzień ") + p.dataWyjazdu +
                  ": w zeszycie kursów " + (FolderKursow() / "2007ks.xls").string() +
                  " komórka kursu EUR z dnia " + p.dzienWiersza +
                  " jest pusta albo nie ma w niej kursu większego od zera. Popraw zeszyt "
                  "kursów i wybierz walutę ponownie albo wpisz kurs waluty.|Trelvin|16");
    EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "");
  }
  WybierzWalute("08-01-2007", "EUR");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "5,0008");
}

// A leg of 41 EUR leaving on the day of the empty cell, the rate box empty as
// a trip loaded for editing leaves it: the leg waits for a rate instead of
// coming out at 0 zł, and is computed once one is typed.
TEST_F(FrmDelegacjeKursyTest, ALegWithoutARateIsNotComputedAtZero) {
  PolozZeszyt("kursy_luki.xls");
  frmDelegacje->txtKursWaluty.SetText("");
  frmDelegacje->cmbStawka.SetText("41");
  frmDelegacje->txtMiejscowoscW.SetText("Kalisz");
  frmDelegacje->txtGodzinaW.SetText("08,00");
  frmDelegacje->txtMiejscowoscP.SetText("Berlin");
  frmDelegacje->txtDataP.SetText("03-01-2007");
  frmDelegacje->txtGodzinaP.SetText("20,00");
  EXPECT_NE(KomunikatWyboru("03-01-2007", "EUR"), "no single message");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "");

  dialogi_.Answer(answer::kOk);
  frmDelegacje->cmdPrzelicz.Click();
  const testkit::ShownDialog& d = dialogi_.Shown().back();
  EXPECT_EQ(d.prompt + "|" + d.title,
            "Brak kursu waluty EUR: wpisz w polu Kurs waluty kurs większy od zera albo wybierz "
            "walutę z listy.|Brak kursu waluty");
  EXPECT_EQ(frmDelegacje->lbRazemGodzin.Caption(), "0");
  EXPECT_EQ(frmDelegacje->lbKurs.Caption(), "0,0000");
  EXPECT_EQ(frmDelegacje->lbWartoscPLN.Caption(), "0,00");

  frmDelegacje->txtKursWaluty.SetText("4,3");
  frmDelegacje->cmdPrzelicz.Click();
  EXPECT_EQ(frmDelegacje->lbKurs.Caption(), "4,3000");
  EXPECT_EQ(frmDelegacje->lbWartoscPLN.Caption(), "176,3");
}

TEST_F(FrmDelegacjeKursyTest, AWorkbookMissingOrUnreadableIsNamedWithWhatItHoldsAndNoRateIsLeft) {
  enum class Zeszyt2007 { kKursy, kBrak, kTekst };
  const struct {
    const char* opis;
    Zeszyt2007 zeszyt;
    const char* dataWyjazdu;
    std::string komunikat;
  } przypadki[] = {
      // The departure's year names the workbook, not the list date's.
      {"a December departure of a January list", Zeszyt2007::kKursy, "29-12-2006",
       BrakZeszytu("2006")},
      {"no workbook", Zeszyt2007::kBrak, "02-01-2007", BrakZeszytu("2007")},
      {"a file that is no workbook", Zeszyt2007::kTekst, "02-01-2007", ZeszytNieczytelny()},
  };
  trelvin::DataListy = "15-01-2007";
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    if (p.zeszyt == Zeszyt2007::kBrak)
      platform::Kill(trelvin::FolderDelegacji() + "\\2007ks.xls");
    if (p.zeszyt == Zeszyt2007::kTekst)
      folder_.WriteFile("ORVETA\\delegacje\\2007ks.xls", "to nie jest zeszyt\r\n");
    EXPECT_EQ(KomunikatWyboru(p.dataWyjazdu, "EUR"), p.komunikat);
    EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "");
  }
}

// The year's workbook downloaded damaged (twelve bytes of kursy.xls changed) makes
// the workbook library crash while it opens the file: the pick says the workbook
// cannot be read, no rate is left, and the window goes on to read a sound one.
TEST_F(FrmDelegacjeKursyTest, ADamagedWorkbookThatCrashesTheReaderIsOnlyAnUnreadableOne) {
  std::ifstream plik(testkit::SourceTreeFile("business_trips/testdata/kursy.xls"),
                     std::ios::binary);
  std::string zeszyt(std::istreambuf_iterator<char>(plik), {});
  const struct {
    std::size_t pozycja;
    unsigned char bajt;
  } zmiany[] = {{0x25b, 0x0f}, {0x5dc, 0xa0}, {0x966, 0x1c}, {0x967, 0x00},
                {0x968, 0x00}, {0x969, 0x00}, {0x96b, 0x00}, {0x96c, 0x00},
                {0x96d, 0x00}, {0xa77, 0x35}, {0xaa5, 0x38}, {0x11e6, 0x08}};
  for (const auto& z : zmiany)
    zeszyt.at(z.pozycja) = static_cast<char>(z.bajt);
  folder_.WriteFile("ORVETA\\delegacje\\2007ks.xls", zeszyt);

  EXPECT_EQ(KomunikatWyboru("02-01-2007", "EUR"), ZeszytNieczytelny());
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "");

  PolozZeszyt("kursy.xls");
  WybierzWalute("05-01-2007", "USD");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "2,0005");
}

// The year's workbook is there but cannot be read: a link to a folder, a FIFO
// or a device, or the reader program is missing or cannot start. Each says
// what stopped the reading, naming the workbook (and the reader), never that
// the workbook is missing; no rate is left.
TEST_F(FrmDelegacjeKursyTest, AWorkbookThatIsNoPlainFileOrAMissingReaderIsNamedAsUnreadable) {
  const std::string nieZwykly =
      "to nie jest zwykły plik (lecz np. folder, kolejka FIFO albo urządzenie) lub brak prawa do "
      "jego odczytu.";
  const std::filesystem::path zeszyt = FolderKursow() / "2007ks.xls";
  const struct {
    const char* opis;
    std::function<void()> przygotuj;
    std::string powod;
  } przypadki[] = {
      {"a link to a folder",
       [&] { std::filesystem::create_directory_symlink(FolderKursow(), zeszyt); }, nieZwykly},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(zeszyt.c_str(), 0600), 0); }, nieZwykly},
      {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", zeszyt); },
       nieZwykly},
      {"no reader program",
       [&] {
         PolozZeszyt("kursy.xls");
         platform::SetWorkbookReader("/brak/trelvin_workbook_reader");
       },
       "brak programu odczytu zeszytów /brak/trelvin_workbook_reader albo nie daje się go "
       "uruchomić. Zainstaluj program ponownie."},
  };
  const std::filesystem::path czytnik = platform::WorkbookReader();
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::filesystem::remove(zeszyt);
    p.przygotuj();
    EXPECT_EQ(KomunikatWyboru("02-01-2007", "EUR"), ZeszytNieczytelny(p.powod));
    EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "");
    platform::SetWorkbookReader(czytnik);
  }
}

// Poznań 10-12-2026 06:00 to Berlin 11-12-2026 20:00 with Niemcy picked: the
// country sets the euro and its rate of the departure day, 4,2355, and the two
// allowances of 49 EUR come to 415,08 zł; without the year's workbook the pick
// says so and the leg waits for a rate instead of taking the złoty's 1.
class FrmDelegacjeNiemcyTest : public DelegacjeTest {
 protected:
  void SetUp() override {
    DelegacjeTest::SetUp();
    DataListy = "15-12-2026";
    folder_.WriteFile(
        "ORVETA\\delegacje\\DietyZaDobe.txt",
        "\"Polska\",\"PLN\",\"45\",\"0,00\"\r\n\"Niemcy\",\"EUR\",\"49\",\"0,00\"\r\n");
    std::ifstream plik(testkit::SourceTreeFile("business_trips/testdata/kursy_2026.xls"),
                       std::ios::binary);
    folder_.WriteFile("ORVETA\\delegacje\\2026ks.xls",
                      std::string(std::istreambuf_iterator<char>(plik), {}));
    frmDelegacje.Show();
    frmDelegacje->txtMiejscowoscW.SetText("Poznań");
    frmDelegacje->txtDataW.SetText("10-12-2026");
    frmDelegacje->txtGodzinaW.SetText("06,00");
    frmDelegacje->txtMiejscowoscP.SetText("Berlin");
    frmDelegacje->txtDataP.SetText("11-12-2026");
    frmDelegacje->txtGodzinaP.SetText("20,00");
  }
};

TEST_F(FrmDelegacjeNiemcyTest, ALegToGermanyIsCostedAtTheEurosRateOfTheDeparture) {
  frmDelegacje->cmbKraj.ClickItem(1);
  EXPECT_EQ(frmDelegacje->cmbWaluta.Text(), "EUR");
  EXPECT_EQ(frmDelegacje->cmbStawka.Text(), "49");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "4,2355");
  frmDelegacje->cmdPrzelicz.Click();
  EXPECT_EQ(frmDelegacje->txtWskaznikDiety.Text(), "2");
  EXPECT_EQ(frmDelegacje->lbWartoscWaluty.Caption(), "98");
  EXPECT_EQ(frmDelegacje->lbKurs.Caption(), "4,2355");
  EXPECT_EQ(frmDelegacje->lbWartoscPLN.Caption(), "415,08");
  EXPECT_EQ(Dialogi(), "");
}

TEST_F(FrmDelegacjeNiemcyTest, WithoutTheYearsWorkbookTheLegWaitsForARate) {
  platform::Kill(FolderDelegacji() + "\\2026ks.xls");
  dialogi_.Answer(answer::kOk).Answer(answer::kOk);
  frmDelegacje->cmbKraj.ClickItem(1);
  EXPECT_EQ(frmDelegacje->cmbWaluta.Text(), "EUR");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "");
  frmDelegacje->cmdPrzelicz.Click();
  ASSERT_EQ(dialogi_.Shown().size(), 2u);
  EXPECT_EQ(dialogi_.Shown()[0].prompt.rfind("Brak zbioru 2026ks.xls w folderze ", 0), 0u);
  EXPECT_EQ(dialogi_.Shown()[1].prompt,
            "Brak kursu waluty EUR: wpisz w polu Kurs waluty kurs większy od zera albo wybierz "
            "walutę z listy.");
  EXPECT_EQ(frmDelegacje->lbWartoscPLN.Caption(), "0,00");
}

}  // namespace
