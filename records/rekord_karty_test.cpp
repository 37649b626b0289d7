// The reading of a card file's chosen fields: those fields as the whole
// record's reading takes them, the others passed over, and a file that ends
// inside a record refused as a whole reading refuses it.
#include "records/rekord_karty.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/error.h"
#include "platform/record_file.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/rekordy_testowe.h"

namespace {

using namespace trelvin;

// Two records are written and read in turn, so the test also shows that a reading of chosen fields
// moves the reader past the whole record, to the start of the next.
TEST(CzytajPolaKarty, TakesTheChosenFieldsOfEachRecordAndPassesOverTheOthers) {
  testkit::DataFolder folder;
  RekordKarty nowak = testkit::Karta("NOWAK", "JAN", "85010112345", "15-12-2026");
  nowak.Brutto = 6000.5;
  nowak.PodstawaZUS = 5000;
  nowak.Pole130 = 45000;
  nowak.Status = 2;
  nowak.Obywatelstwo = "NIEMIECKIE";
  nowak.Paszport = "C01X00T47";
  RekordKarty lis = testkit::Karta("LIS", "EWA", "90020254321", "15-12-2026");
  lis.Brutto = 3200;
  const std::string sciezka = folder.Text() + "\\FIRMA\\karta\\A2612.dta";
  testkit::ZapiszKarty(sciezka, {nowak, lis});
  const PolaKarty pola = WybierzPolaKarty(
      &RekordKarty::Pesel, &RekordKarty::Paszport, &RekordKarty::Obywatelstwo, &RekordKarty::Status,
      &RekordKarty::Brutto, &RekordKarty::PodstawaZUS, &RekordKarty::Pole130);
  // Seven pointers must give a count of seven: two of them falling on one place would lower it.
  EXPECT_EQ(pola.count(), 7u);

  platform::RecordReader plik(sciezka);
  RekordKarty karta;
  CzytajPolaKarty(plik, pola, karta);
  EXPECT_EQ(karta.Pesel, nowak.Pesel);
  EXPECT_EQ(karta.Paszport, "C01X00T47");
  EXPECT_EQ(karta.Obywatelstwo, "NIEMIECKIE");
  EXPECT_EQ(karta.Status, 2);
  EXPECT_DOUBLE_EQ(karta.Brutto, 6000.5);
  EXPECT_DOUBLE_EQ(karta.PodstawaZUS, 5000);
  // Set from the whole number 45000 and compared as a double: the value read from the file has to
  // equal that Variant.
  EXPECT_EQ(karta.Pole130, platform::Variant(45000.0));
  // Neither field is among the chosen seven, so both keep the empty value of a new record.
  EXPECT_EQ(karta.Nazwisko, "");
  EXPECT_EQ(karta.DataListy, "");

  // The same object is read into again, so the second record's values must replace the first's.
  // Pole130 was not set on this card, so its starting value must displace 45000.
  CzytajPolaKarty(plik, pola, karta);
  EXPECT_EQ(karta.Pesel, lis.Pesel);
  EXPECT_DOUBLE_EQ(karta.Brutto, 3200);
  EXPECT_EQ(karta.Pole130, lis.Pole130);
  EXPECT_TRUE(plik.Eof());
}

TEST(CzytajPolaKarty, AFileEndingInsideTheRecordIsRefused) {
  testkit::DataFolder folder;
  // The file stops after two items, so the reading runs out of input within the record.
  folder.WriteFile("karta.dta", "\"<Poczatek>\"\r\n\"NOWAK\"\r\n");
  platform::RecordReader plik(folder.Text() + "\\karta.dta");
  RekordKarty karta;
  EXPECT_EQ(testkit::ErrorNumber(
                [&] { CzytajPolaKarty(plik, WybierzPolaKarty(&RekordKarty::Brutto), karta); }),
            platform::err::kInputPastEnd);
}

}  // namespace
