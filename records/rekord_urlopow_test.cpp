// The holiday sheet: a block's 385 lines as written and read back unchanged,
// sheets cut short or missing, the holiday cells and the month's rate.
#include "records/rekord_urlopow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/error.h"
#include "platform/variant.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

RekordUrlopow Blok(const std::string& nazwisko, const std::string& pesel) {
  static const char* const kMiesiace[12] = {
      "Styczeń    ", "Luty       ", "Marzec     ", "Kwiecień   ", "Maj        ", "Czerwiec   ",
      "Lipiec     ", "Sierpień   ", "Wrzesień   ", "Październik", "Listopad   ", "Grudzień   "};
  RekordUrlopow r;
  r.Naglowek = {nazwisko, "ANNA", pesel, "  1  1", "4", "26", {}, 0, "1"};
  for (int m = 0; m < 12; ++m) {
    r.Miesiace[m].NazwaMiesiaca = kMiesiace[m];
    r.Miesiace[m].UrlopowaStawka = "";
    for (int d = 0; d < 31; ++d)
      r.Miesiace[m].Dni[d] = {d + 1, ""};
  }
  return r;
}

class RekordUrlopowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "PROD";
    DataListy = "15-03-2009";
    folder.WriteFile("ORVETA\\Urlopy\\.keep", "");
  }

  void Zapisz(const std::vector<RekordUrlopow>& bloki) const {
    platform::RecordWriter plik(SciezkaPlikuUrlopow());
    for (const RekordUrlopow& blok : bloki)
      ZapiszRekordUrlopow(plik, blok);
    plik.Close();
  }
  std::string Plik() const { return folder.ReadFile("ORVETA\\Urlopy\\UrPROD2009.dta"); }

  testkit::DataFolder folder;
};

TEST_F(RekordUrlopowTest, BlockIs385LinesInTheSheetsShape) {
  RekordUrlopow blok = Blok("KOWALSKA", "85031512345");
  blok.Miesiace[2].UrlopowaStawka = "123,45";
  blok.Miesiace[2].Dni[9].Wpis = "U8";
  Zapisz({blok});

  const std::string plik = Plik();
  std::vector<std::string> linie;
  for (std::size_t poczatek = 0, koniec;
       (koniec = plik.find("\r\n", poczatek)) != std::string::npos; poczatek = koniec + 2)
    linie.push_back(plik.substr(poczatek, koniec - poczatek));
  ASSERT_EQ(linie.size(), 385u);
  EXPECT_EQ(linie[0], R"("KOWALSKA","ANNA","85031512345","  1  1","4","26",,0,"1")");
  EXPECT_EQ(linie[1], "\"Stycze\xf1    \",\"\"");  // Windows-1250 on disk
  EXPECT_EQ(linie[2], R"(1,"")");
  EXPECT_EQ(linie[32], R"(31,"")");
  EXPECT_EQ(linie[1 + 2 * 32], R"("Marzec     ","123,45")");
  EXPECT_EQ(linie[1 + 2 * 32 + 10], R"(10,"U8")");
}

TEST_F(RekordUrlopowTest, SheetReadsBackAndWritesTheSameBytes) {
  RekordUrlopow pierwszy = Blok("KOWALSKA", "85031512345");
  pierwszy.Naglowek.Pole08 = platform::Variant{};
  pierwszy.Naglowek.Etat = 0.5;
  pierwszy.Miesiace[6].Dni[3].Wpis = "u4";
  Zapisz({pierwszy, Blok("NOWAK", "90010154321")});
  const std::string zapisany = Plik();

  const std::vector<RekordUrlopow> bloki = CzytajUrlopy(SciezkaPlikuUrlopow());
  ASSERT_EQ(bloki.size(), 2u);
  EXPECT_EQ(bloki[0].Naglowek.Etat, platform::Variant(0.5));
  EXPECT_TRUE(bloki[0].Naglowek.Pole08.IsEmpty());
  EXPECT_EQ(bloki[0].Miesiace[6].Dni[3].Wpis.Text(), "u4");
  EXPECT_EQ(bloki[1].Naglowek.Pesel.Text(), "90010154321");

  Zapisz(bloki);
  EXPECT_EQ(Plik(), zapisany);
}

// The rewrite writes again only what it changes: the key's block and the
// headers its step changed; the rest keeps its text, even one another program
// wrote in its own way (a rate "12.50").
TEST_F(RekordUrlopowTest, RewriteWritesAgainOnlyWhatItChanges) {
  RekordUrlopow pierwszy = Blok("KOWALSKA", "85031512345");
  pierwszy.Naglowek.Etat = 0.5;
  Zapisz({pierwszy, Blok("NOWAK", "90010154321")});
  std::string przed = Plik();
  const std::string marzec = "\"Marzec     \",\"\"";
  przed.replace(przed.find(marzec), marzec.size(), "\"Marzec     \",12.50");
  folder.WriteFile("ORVETA\\Urlopy\\UrPROD2009.dta", przed);

  ZmianaUrlopow zmiana;
  zmiana.blok = [](RekordUrlopow& r) { r.Miesiace[0].Dni[0].Wpis = "U8"; };
  zmiana.naglowek = [](NaglowekUrlopow& n) {
    if (n.Etat.Kind() == platform::VariantKind::kText)
      return false;
    n.Etat = n.Etat.Text();
    return true;
  };
  PrzepiszUrlopy(SciezkaPlikuUrlopow(), "90010154321", zmiana);

  std::string oczekiwany = przed;
  const std::string etat = "\"85031512345\",.5,";
  oczekiwany.replace(oczekiwany.find(etat), etat.size(), "\"85031512345\",\".5\",");
  const std::size_t nowak = oczekiwany.find("\"NOWAK\"");
  const std::string pierwszyDzien = "1,\"\"";
  oczekiwany.replace(oczekiwany.find(pierwszyDzien, nowak), pierwszyDzien.size(), "1,\"U8\"");
  EXPECT_EQ(Plik(), oczekiwany);
}

TEST_F(RekordUrlopowTest, SheetCutShortIsError62AndMissingSheetError53) {
  Zapisz({Blok("KOWALSKA", "85031512345")});
  const std::string plik = Plik();
  folder.WriteFile("ORVETA\\Urlopy\\UrPROD2009.dta", plik.substr(0, plik.size() / 2));
  EXPECT_EQ(testkit::ErrorNumber([] { CzytajUrlopy(SciezkaPlikuUrlopow()); }), 62);

  DataListy = "15-03-2010";
  EXPECT_EQ(testkit::ErrorNumber([] { CzytajUrlopy(SciezkaPlikuUrlopow()); }), 53);
}

TEST(RekordUrlopow, HolidayCellsBeginWithUInEitherCase) {
  const struct {
    platform::Variant wpis;
    bool urlop;
  } przypadki[] = {{"U8", true}, {"u4", true}, {"U", true}, {"C", false},
                   {"S", false}, {"", false},  {{}, false}, {" U8", false}};
  for (const auto& p : przypadki)
    EXPECT_EQ(JestUrlopem(p.wpis), p.urlop) << p.wpis.Text();
}

TEST(RekordUrlopow, RateTakesADecimalCommaAsAPoint) {
  const struct {
    platform::Variant stawka;
    double liczba;
  } przypadki[] = {{"123,45", 123.45}, {"98.5", 98.5}, {"", 0},
                   {"brak", 0},        {{}, 0},        {80.25, 80.25}};
  for (const auto& p : przypadki) {
    MiesiacUrlopow miesiac;
    miesiac.UrlopowaStawka = p.stawka;
    EXPECT_DOUBLE_EQ(StawkaUrlopowa(miesiac), p.liczba) << p.stawka.Text();
  }
}

}  // namespace
