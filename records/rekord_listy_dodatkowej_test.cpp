// The additional-list record: a line read and written back byte for byte with
// its texts, numbers and empty items, files cut short or missing, and the five
// paths of a list and period.
#include "records/rekord_listy_dodatkowej.h"

#include <gtest/gtest.h>

#include <string>

#include "common/global_state.h"
#include "platform/error.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

// An hours line as the list's computation writes it: texts, numbers with a
// point and no zero before it, and empty items among them.
const std::string kLiniaGodzin =
    "\"NOWAK\",\"ANNA\",\"85031512345\",\"011000\",3200,420.5,378.4,29.33,4.73,.19,43,0,"
    "326,\"12 1020 3040 0000 1234 5678 9012\",\"\",,10,2,0,0,0,0,0,12,35,35,0,0,0,0,0,"
    "\"15-03-2009\",350,70,0,0,0,0,0,420.5,,,.25,\"  1  1\"\r\n";

class RekordListyDodatkowejTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
  }
  void TearDown() override { testkit::ResetState(); }

  testkit::DataFolder folder;
};

TEST_F(RekordListyDodatkowejTest, LinesAreReadAndWrittenBackUnchanged) {
  folder.WriteFile("ORVETA\\Godziny\\ADMGod0903.dta", kLiniaGodzin + kLiniaGodzin);
  const std::string sciezka = SciezkaDanych + "\\ORVETA\\Godziny\\ADMGod0903.dta";

  const std::vector<RekordListyDodatkowej> rekordy = CzytajListeDodatkowa(sciezka);

  ASSERT_EQ(rekordy.size(), 2u);
  const RekordListyDodatkowej& r = rekordy[0];
  EXPECT_EQ(r.Nazwisko.Text(), "NOWAK");
  EXPECT_EQ(r.Pesel.Text(), "85031512345");
  EXPECT_DOUBLE_EQ(r.Brutto.Number(), 420.5);
  EXPECT_DOUBLE_EQ(r.Podatek.Number(), 43);
  EXPECT_EQ(r.Pole32.Text(), "15-03-2009");
  EXPECT_DOUBLE_EQ(r.Kwota1.Number(), 350);
  EXPECT_TRUE(r.Potracenie.IsEmpty());
  EXPECT_EQ(r.EtatG.Text(), "  1  1");

  const std::string kopia = SciezkaDanych + "\\ORVETA\\Godziny\\kopia.dta";
  {
    platform::RecordWriter plik(kopia);
    for (const RekordListyDodatkowej& rekord : rekordy)
      ZapiszRekordListyDodatkowej(plik, rekord);
  }
  EXPECT_EQ(folder.ReadFile("ORVETA\\Godziny\\kopia.dta"), kLiniaGodzin + kLiniaGodzin);
}

TEST_F(RekordListyDodatkowejTest, FilesCutShortOrMissingFailWithTheirNumbers) {
  folder.WriteFile("ORVETA\\dodatki\\ADMDod0903.dta",
                   kLiniaGodzin + "\"KOWALSKI\",\"JAN\",\"80010112345\",\"011000\",3200\r\n");
  folder.WriteFile("ORVETA\\dodatki\\Pusta.dta", "");
  const std::string folderListy = SciezkaDanych + "\\ORVETA\\dodatki\\";
  const struct {
    std::string sciezka;
    int blad;
  } przypadki[] = {
      {folderListy + "ADMDod0903.dta", platform::err::kInputPastEnd},
      {folderListy + "ADMDod0904.dta", platform::err::kFileNotFound},
      {SciezkaDanych + "\\ORVETA\\brak\\ADMDod0903.dta", platform::err::kPathNotFound},
      {folderListy + "Pusta.dta", 0},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(testkit::ErrorNumber([&] { CzytajListeDodatkowa(p.sciezka); }), p.blad) << p.sciezka;
  }
}

TEST_F(RekordListyDodatkowejTest, EachKindHasItsFolderMarkAndPeriod) {
  const std::string platnik = SciezkaDanych + "\\ORVETA\\";
  const struct {
    RodzajListyDodatkowej rodzaj;
    std::string sciezka;
  } przypadki[] = {
      {RodzajListyDodatkowej::kGodziny, platnik + "Godziny\\ADMGod0501.dta"},
      {RodzajListyDodatkowej::kDodatki, platnik + "Dodatki\\ADMDod0501.dta"},
      {RodzajListyDodatkowej::kTrzynastki, platnik + "Trzynastki\\ADMTrz05.dta"},
      {RodzajListyDodatkowej::kJubileusze, platnik + "Jubileu\\ADMJub0501.dta"},
      {RodzajListyDodatkowej::kUrlopy, platnik + "Urlopy\\ADMSwU0501.dta"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(SciezkaListyDodatkowej(p.rodzaj, "ADM", "0501"), p.sciezka);
}

}  // namespace
