// The data-folder writers of the test records: the rates file made in a folder
// without "dane", its records in the order given, the settings line, and the card
// file made in a folder without "karta".
#include "testkit/rekordy_testowe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/record_file.h"
#include "testkit/data_folder.h"

namespace {

using trelvin::RekordStawek;

// Checks the writers by reading their files back, through the system's readers for rates and cards
// and as raw text for the settings. Each test has its own DataFolder and gives the writers paths
// in the system's backslash form beneath it. The helper here makes a rates record with just a year
// and a first rate, enough to tell records apart.
RekordStawek RekordStawekTestowy(const std::string& rok, const std::string& stawka1) {
  RekordStawek r;
  r.Stawka1 = stawka1;
  r.Rok = rok;
  return r;
}

TEST(ZapiszStawki, MakesTheDaneFolderAndKeepsTheRecordsInOrder) {
  testkit::DataFolder folder;
  // Three records take both ways into the file: the first makes it and the other two are appended.
  testkit::ZapiszStawki(folder.Text(),
                        {RekordStawekTestowy("2008", "19"), RekordStawekTestowy("2009", "18"),
                         RekordStawekTestowy("2010", "17")});

  platform::RecordReader plik(folder.Text() + "\\dane\\Dane.dta");
  std::vector<std::string> lata;
  while (!plik.Eof()) {
    const RekordStawek r = trelvin::CzytajRekordStawek(plik);
    // Year and rate are joined, so a record with its fields mixed up fails as surely as one out of
    // order.
    lata.push_back(r.Rok.Text() + "/" + r.Stawka1.Text());
  }
  EXPECT_EQ(lata, (std::vector<std::string>{"2008/19", "2009/18", "2010/17"}));
}

TEST(ZapiszUstawieniaPlatnika, WritesTheLineOfTheFolderWithoutAPassword) {
  testkit::DataFolder folder;
  testkit::ZapiszUstawieniaPlatnika(folder.Text(), "PIEKARNIA", "31-03-2018");

  // Compared as raw text, so quoting, the bare commas of items without a value and the closing CR
  // LF are all checked.
  EXPECT_EQ(folder.ReadFile("instalka.dat"),
            "\"\",\"" + folder.Text() + "\",\"PIEKARNIA\",\"L\",,\"A\",,\"31-03-2018\"\r\n");
}

TEST(ZapiszKarty, MakesTheKartaFolderAndReadsBackAsWritten) {
  testkit::DataFolder folder;
  trelvin::RekordKarty nowak = testkit::Karta("Nowak", "Jan", "85010112345", "31-03-2009");
  nowak.Zasadnicza = 3200;
  const trelvin::RekordKarty lis = testkit::Karta("Lis", "Ewa", "90020254321", "31-03-2009");
  // Neither FIRMA nor karta exists yet, so the writer has to make two levels of folders.
  const std::string sciezka = folder.Text() + "\\FIRMA\\karta\\biuro0903.dta";
  testkit::ZapiszKarty(sciezka, {nowak, lis});

  const std::vector<trelvin::RekordKarty> karty = trelvin::CzytajKarty(sciezka);
  ASSERT_EQ(karty.size(), 2u);
  EXPECT_EQ(karty[0].Nazwisko, "Nowak");
  EXPECT_EQ(karty[0].Zasadnicza, 3200);
  EXPECT_EQ(karty[0].Etat, "  1  1");
  EXPECT_EQ(karty[1].Pesel, platform::Variant("90020254321"));
  EXPECT_EQ(karty[1].Koniec, "<koniec>");

  // Writing no cards over a file of two must leave none: the writer replaces the file's content
  // and does not append to it.
  testkit::ZapiszKarty(sciezka, {});
  EXPECT_TRUE(trelvin::CzytajKarty(sciezka).empty());
}

}  // namespace
