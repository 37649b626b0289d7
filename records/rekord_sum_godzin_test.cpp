// The two sums files of the additional lists: one line of 38 items and the
// FGŚP after them, with empty items kept empty, read back as written, written
// whole into a sums folder made when missing, replaced by a second write, a
// line of an older file without the FGŚP, and a line cut short.
#include <gtest/gtest.h>

#include <string>

#include "platform/error.h"
#include "platform/record_file.h"
#include "records/rekord_sum_dodatkow.h"
#include "records/rekord_sum_godzin.h"
#include "testkit/data_folder.h"

namespace {

TEST(RekordSumGodzin, WritesOneLineInTheFolderItMakesAndReadsItBack) {
  testkit::DataFolder folder;
  // Writing any file into ORVETA makes that folder, but not "sumy" below it, which the writer has
  // to make itself.
  folder.WriteFile("ORVETA\\instal.dat", "");
  const std::string sciezka = folder.Text() + "\\ORVETA\\sumy\\GADM0903.dta";
  trelvin::RekordSumGodzin r;
  r.SciezkaZbioru = "C:\\Trelvin\\ORVETA\\sumy\\GADM0903.dta";
  r.SumaBrutto = 1250.5;
  r.SumaSkladkaRentowa = 18.76;
  r.Pole32 = "15-03-2009";
  // The leading and double spaces must survive both the writing and the reading, which the quotes
  // in the file allow.
  r.EtatG = "  1  1";
  trelvin::ZapiszPlikSumGodzin(sciezka, r);

  // The base is item 3, the disability contribution 20, the date 26 and EtatG 38. The comma at the
  // end introduces the empty 39th item, the FGŚP.
  EXPECT_EQ(folder.ReadFile("ORVETA\\sumy\\GADM0903.dta"),
            "\"C:\\Trelvin\\ORVETA\\sumy\\GADM0903.dta\",,1250.5,,,,,,,,,,,,,,,,,18.76,,,,,,"
            "\"15-03-2009\",,,,,,,,,,,,\"  1  1\",\r\n");
  platform::RecordReader czytnik(sciezka);
  const trelvin::RekordSumGodzin wczytany = trelvin::CzytajRekordSumGodzin(czytnik);
  // The end is reached only if the empty 39th item was read too.
  EXPECT_TRUE(czytnik.Eof());
  EXPECT_EQ(wczytany.SumaBrutto, platform::Variant(1250.5));
  EXPECT_EQ(wczytany.SumaSkladkaRentowa, platform::Variant(18.76));
  EXPECT_EQ(wczytany.EtatG, platform::Variant("  1  1"));
  EXPECT_TRUE(wczytany.SumaPodatek.IsEmpty());
}

TEST(RekordSumDodatkow, ASecondWriteReplacesTheFileAndItemsLandInTheirPlaces) {
  testkit::DataFolder folder;
  folder.WriteFile("ORVETA\\instal.dat", "");
  const std::string sciezka = folder.Text() + "\\ORVETA\\sumy\\ADMSUM0903.dta";
  trelvin::RekordSumDodatkow pierwszy;
  // Set only in the first record, so any trace of 999 after the second write would mean that the
  // old content was kept.
  pierwszy.SumaPodstawaZUS = 999.0;
  trelvin::ZapiszPlikSumDodatkow(sciezka, pierwszy);
  trelvin::RekordSumDodatkow drugi;
  // A zero is written as 0 and so differs from an unset item, which leaves nothing between its
  // commas.
  drugi.SumaPodstawaZUS = 0.0;
  drugi.SumaPole41 = 12.5;
  drugi.Pole38 = "  1  2";
  trelvin::ZapiszPlikSumDodatkow(sciezka, drugi);

  // The zero is item 3, 12.5 is item 35 and Pole38 is item 38, followed by the empty FGŚP.
  EXPECT_EQ(folder.ReadFile("ORVETA\\sumy\\ADMSUM0903.dta"),
            ",,0,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,12.5,,,\"  1  2\",\r\n");
  platform::RecordReader czytnik(sciezka);
  const trelvin::RekordSumDodatkow wczytany = trelvin::CzytajRekordSumDodatkow(czytnik);
  EXPECT_EQ(wczytany.SumaPodstawaZUS, platform::Variant(0.0));
  EXPECT_EQ(wczytany.SumaPole41, platform::Variant(12.5));
}

// The FGŚP the printout charged is kept after the 38 items and read back; a
// line of 38 written before it was kept reads whole, its FGŚP empty.
TEST(RekordSumGodzin, TheFgspAfterThe38ItemsIsReadBackAndAnOlderLineHasNone) {
  testkit::DataFolder folder;
  folder.WriteFile("ORVETA\\instal.dat", "");
  const std::string godziny = folder.Text() + "\\ORVETA\\sumy\\GADM0903.dta";
  const std::string dodatki = folder.Text() + "\\ORVETA\\sumy\\ADMSUM0903.dta";
  trelvin::RekordSumGodzin g;
  g.SkladkaFGSPZakladu = 1.25;
  trelvin::ZapiszPlikSumGodzin(godziny, g);
  trelvin::RekordSumDodatkow d;
  // A stored zero has to come back as the number 0 and not as empty, since empty is what an older
  // line gives.
  d.SkladkaFGSPZakladu = 0.0;
  trelvin::ZapiszPlikSumDodatkow(dodatki, d);
  // Two commas before 1000 and 35 after it make 37, hence 38 items with 1000 as the third. That
  // place is a base in both kinds of file, so one text serves both readers.
  const std::string starsza = ",,1000" + std::string(35, ',') + "\r\n";
  folder.WriteFile("G.dta", starsza);
  folder.WriteFile("D.dta", starsza);

  platform::RecordReader czytnikG(godziny);
  EXPECT_EQ(trelvin::CzytajRekordSumGodzin(czytnikG).SkladkaFGSPZakladu, platform::Variant(1.25));
  platform::RecordReader czytnikD(dodatki);
  EXPECT_EQ(trelvin::CzytajRekordSumDodatkow(czytnikD).SkladkaFGSPZakladu, platform::Variant(0.0));
  platform::RecordReader starszaG(folder.Text() + "\\G.dta");
  const trelvin::RekordSumGodzin g2 = trelvin::CzytajRekordSumGodzin(starszaG);
  EXPECT_EQ(g2.SumaBrutto, platform::Variant(1000.0));
  EXPECT_TRUE(g2.SkladkaFGSPZakladu.IsEmpty());
  // An older line is used up by its 38 items, which is how the reader knows to leave the FGŚP
  // empty.
  EXPECT_TRUE(starszaG.Eof());
  platform::RecordReader starszaD(folder.Text() + "\\D.dta");
  const trelvin::RekordSumDodatkow d2 = trelvin::CzytajRekordSumDodatkow(starszaD);
  EXPECT_EQ(d2.SumaPodstawaZUS, platform::Variant(1000.0));
  EXPECT_TRUE(d2.SkladkaFGSPZakladu.IsEmpty());
}

TEST(RekordSumGodzin, ALineCutShortIsAReadPastTheEnd) {
  testkit::DataFolder folder;
  // The line is properly ended but has only three items, so the reader runs out of input while
  // filling the 38.
  folder.WriteFile("G.dta", "\"x\",,12\r\n");
  for (bool godziny : {true, false}) {
    // Opened anew in each round, so that the second record type also starts from the beginning of
    // the file.
    platform::RecordReader czytnik(folder.Text() + "\\G.dta");
    try {
      if (godziny)
        trelvin::CzytajRekordSumGodzin(czytnik);
      else
        trelvin::CzytajRekordSumDodatkow(czytnik);
      // Needed because the check of the number sits in the catch block and would be silently
      // skipped if nothing were thrown.
      ADD_FAILURE() << "no error";
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(e.Number(), platform::err::kInputPastEnd);
    }
  }
}

}  // namespace
