// The list sums file: 66 values a line each, empty ones kept empty, read back as
// written, and a failed write that keeps the file before it.
#include "records/rekord_sum_listy.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/record_file.h"
#include "testkit/data_folder.h"
#include "testkit/full_disk.h"

namespace {

trelvin::RekordSumListy Sumy() {
  trelvin::RekordSumListy r;
  r.IloscOsob = 2;
  r.SumaZasadnicza = 3200.0;
  r.SumaPodatekBrutto = 705.34;
  r.SumaSkladkaZDRI = -5.0;
  r.PodatekOdZasilkowListy = 85.68;
  r.SumaEtatow = 1.5;
  r.SumaZasilkiDoWyplaty = 0.0;
  return r;
}

// The payer's folder exists; its sums folder is made when missing.
TEST(RekordSumListy, WritesOneValueALineAndReadsItBackWithEmptyLinesEmpty) {
  testkit::DataFolder folder;
  folder.WriteFile("ORVETA\\instal.dat", "");
  const std::string sciezka = folder.Text() + "\\ORVETA\\SUMY\\SBiuro0903.sum";
  trelvin::ZapiszPlikSumListy(sciezka, Sumy());

  const std::string plik = folder.ReadFile("ORVETA\\SUMY\\SBiuro0903.sum");
  EXPECT_EQ(plik.substr(0, 15), "2\r\n3200\r\n\r\n\r\n\r\n");
  std::size_t linie = 0;
  for (std::size_t i = plik.find("\r\n"); i != std::string::npos; i = plik.find("\r\n", i + 2))
    ++linie;
  EXPECT_EQ(linie, 66u);

  platform::RecordReader czytnik(sciezka);
  const trelvin::RekordSumListy r = trelvin::CzytajRekordSumListy(czytnik);
  EXPECT_TRUE(czytnik.Eof());
  EXPECT_EQ(r.IloscOsob, platform::Variant(2));
  EXPECT_EQ(r.SumaPodatekBrutto, platform::Variant(705.34));
  EXPECT_EQ(r.SumaSkladkaZDRI, platform::Variant(-5.0));
  EXPECT_EQ(r.PodatekOdZasilkowListy, platform::Variant(85.68));
  EXPECT_EQ(r.SumaEtatow, platform::Variant(1.5));
  EXPECT_TRUE(r.SumaStazowy.IsEmpty());
  EXPECT_TRUE(r.Pole64.IsEmpty());
  EXPECT_FALSE(r.SumaZasilkiDoWyplaty.IsEmpty());
}

TEST(RekordSumListy, AFileCutShortIsAReadPastTheEnd) {
  testkit::DataFolder folder;
  folder.WriteFile("S.sum", "2\r\n3200\r\n");
  platform::RecordReader czytnik(folder.Text() + "\\S.sum");
  try {
    trelvin::CzytajRekordSumListy(czytnik);
    FAIL() << "read past the end";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.Number(), platform::err::kInputPastEnd);
  }
}

TEST(RekordSumListy, AFailedWriteKeepsThePreviousFile) {
  testkit::DataFolder folder;
  folder.WriteFile("ORVETA\\SUMY\\SBiuro0903.sum", "poprzedni\r\n");
  const std::string sciezka = folder.Text() + "\\ORVETA\\SUMY\\SBiuro0903.sum";
  EXPECT_NE(
      testkit::ErrorNumberOnFullDisk(40, [&] { trelvin::ZapiszPlikSumListy(sciezka, Sumy()); }), 0);
  EXPECT_EQ(folder.ReadFile("ORVETA\\SUMY\\SBiuro0903.sum"), "poprzedni\r\n");
}

}  // namespace
