// The copies a run over a list keeps: the variants file read once for the run,
// and the holiday sheet's month of each employee, read again when the run asks
// for another month. Each answers as the file read afresh does: the settled
// block's month found or not, and the failures of a missing or damaged sheet.
#include "payroll/zbiory_wyliczenia.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "payroll/urlopowe_fixture.h"
#include "payroll/wylicz_wyplate.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "records/rekord_urlopow.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

const char kKowalskaZbiorow[] = "85031512345";
const char kNowakZbiorow[] = "90010154321";
const char kWisniewskiZbiorow[] = "77120398765";

class ZbioryWyliczeniaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "PROD";
    DataListy = "31-03-2009";
  }

  void ZapiszWarianty(const std::string& tekst) const {
    folder.WriteFile("dane\\warianty.dat", tekst);
  }

  // Nowak's block, not settled in the list, then Kowalska's settled block: each
  // month's rate is "<month>0,00" and its day `month` a holiday of 8 hours.
  void ZapiszArkuszUrlopow() const {
    folder.WriteFile("ORVETA\\Urlopy\\.keep", "");
    platform::RecordWriter plik(SciezkaPlikuUrlopow());
    for (const auto& [pesel, rozliczaj] :
         {std::pair{kNowakZbiorow, "0"}, std::pair{kKowalskaZbiorow, "1"}}) {
      plik.Write("NAZWISKO", "IMIĘ", pesel, "  1  1", "", "26", "", platform::Variant(), rozliczaj);
      for (int miesiac = 1; miesiac <= 12; ++miesiac) {
        plik.Write("Miesiąc    ", std::to_string(miesiac) + "0,00");
        for (int dzien = 1; dzien <= 31; ++dzien)
          plik.Write(dzien, dzien == miesiac ? "U8" : "");
      }
    }
    plik.Close();
  }

  testkit::DataFolder folder;
};

TEST_F(ZbioryWyliczeniaTest, VariantsAnswerAsTheFileAndARunReadsThemOnce) {
  ZapiszWarianty("\"StazBezProgow\",\"ORVETA\"\r\n");
  EXPECT_TRUE(WariantPlatnikaWyliczenia(kWariantStazBezProgow, "ORVETA"));
  {
    WczytaneZbiory zbiory;
    EXPECT_TRUE(WariantPlatnikaWyliczenia(kWariantStazBezProgow, "ORVETA"));
    EXPECT_FALSE(WariantPlatnikaWyliczenia(kWariantStazBezProgow, "BUDREM"));
    EXPECT_FALSE(WariantPlatnikaWyliczenia(kWariantWychowawstwo, "ORVETA"));
    ZapiszWarianty("");
    EXPECT_TRUE(WariantPlatnikaWyliczenia(kWariantStazBezProgow, "ORVETA"));
  }
  EXPECT_FALSE(WariantPlatnikaWyliczenia(kWariantStazBezProgow, "ORVETA"));
}

TEST_F(ZbioryWyliczeniaTest, MissingVariantsFileHoldsNoVariantInARun) {
  WczytaneZbiory zbiory;
  EXPECT_FALSE(WariantPlatnikaWyliczenia(kWariantStazBezProgow, "ORVETA"));
  EXPECT_FALSE(WariantPlatnikaWyliczenia(kWariantStazBezProgow, "ORVETA"));
}

// A folder in the file's place cannot be read: error 75, at every call of the
// run as at every call without it.
TEST_F(ZbioryWyliczeniaTest, UnreadableVariantsFileFailsEveryCallOfARunWithError75) {
  std::filesystem::create_directories(platform::LinuxPath(SciezkaWariantow()));
  auto bladWariantu = [] {
    try {
      WariantPlatnikaWyliczenia(kWariantStazBezProgow, "ORVETA");
    } catch (const platform::RuntimeError& blad) {
      return blad.Number();
    }
    return 0;
  };
  EXPECT_EQ(bladWariantu(), 75);
  WczytaneZbiory zbiory;
  EXPECT_EQ(bladWariantu(), 75);
  EXPECT_EQ(bladWariantu(), 75);
}

TEST_F(ZbioryWyliczeniaTest, RunGivesEachMonthAskedForAsTheSheetDoes) {
  ZapiszArkuszUrlopow();
  WczytaneZbiory zbiory;
  for (int miesiac : {3, 4, 3, 12}) {
    SCOPED_TRACE(miesiac);
    const std::optional<MiesiacUrlopow> wczytany =
        ZnajdzMiesiacUrlopu(SciezkaPlikuUrlopow(), kKowalskaZbiorow, miesiac);
    ASSERT_TRUE(wczytany);
    EXPECT_EQ(wczytany->UrlopowaStawka.Text(), std::to_string(miesiac) + "0,00");
    EXPECT_EQ(wczytany->Dni[miesiac - 1].Wpis.Text(), "U8");
    EXPECT_FALSE(ZnajdzMiesiacUrlopu(SciezkaPlikuUrlopow(), kNowakZbiorow, miesiac));
  }
  EXPECT_FALSE(ZnajdzMiesiacUrlopu(SciezkaPlikuUrlopow(), kKowalskaZbiorow, 13));
}

// The list month of the employee's settled block as the calculation finds it in
// the holiday sheet, and the holiday pay it gives. Every case runs twice:
// reading the sheet, and inside a WczytaneZbiory.
class MiesiacUrlopuTest : public ZbioryWyliczeniaTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ZbioryWyliczeniaTest::SetUp();
    folder.WriteFile("ORVETA\\Urlopy\\.keep", "");
    if (GetParam())
      zbiory = std::make_unique<WczytaneZbiory>();
  }

  static void Zapisz(const std::vector<RekordUrlopow>& bloki) {
    platform::RecordWriter plik(SciezkaPlikuUrlopow());
    for (const RekordUrlopow& blok : bloki)
      ZapiszRekordUrlopow(plik, blok);
    plik.Close();
  }

  // Cuts the sheet after its first `linie` lines.
  void Obetnij(std::size_t linie) const {
    const std::string plik = folder.ReadFile("ORVETA\\Urlopy\\UrPROD2009.dta");
    std::size_t koniec = 0;
    for (std::size_t i = 0; i < linie; ++i)
      koniec = plik.find("\r\n", koniec) + 2;
    folder.WriteFile("ORVETA\\Urlopy\\UrPROD2009.dta", plik.substr(0, koniec));
  }

  // Kowalska's March.
  static std::optional<MiesiacUrlopow> Marzec() {
    return ZnajdzMiesiacUrlopu(SciezkaPlikuUrlopow(), kKowalskaZbiorow, 3);
  }

  static void OczekujUrlopu(int dni, double stawka, double kwota) {
    const UrlopMiesiaca urlop = WyliczUrlop(Marzec());
    EXPECT_EQ(urlop.dni, dni);
    EXPECT_DOUBLE_EQ(urlop.stawka, stawka);
    EXPECT_DOUBLE_EQ(urlop.kwota, kwota);
  }

  std::unique_ptr<WczytaneZbiory> zbiory;
};

INSTANTIATE_TEST_SUITE_P(ZPlikuIWczytane, MiesiacUrlopuTest, ::testing::Bool());

TEST_P(MiesiacUrlopuTest, SettledBlocksListMonthGivesItsHolidayPay) {
  Zapisz({BlokMarca(kKowalskaZbiorow, "1", "123,45")});
  const std::optional<MiesiacUrlopow> marzec = Marzec();
  ASSERT_TRUE(marzec);
  EXPECT_EQ(marzec->UrlopowaStawka.Text(), "123,45");
  OczekujUrlopu(2, 123.45, 246.9);
}

TEST_P(MiesiacUrlopuTest, BlockNotSettledInTheListGivesNothing) {
  Zapisz({BlokMarca(kKowalskaZbiorow, "", "123,45")});
  EXPECT_FALSE(Marzec());
  OczekujUrlopu(0, 0, 0);
}

TEST_P(MiesiacUrlopuTest, HolidayCellsOfOtherMonthsDoNotCount) {
  RekordUrlopow blok = BlokMarca(kKowalskaZbiorow, "1", "120");
  blok.Miesiace[1].UrlopowaStawka = "110";
  blok.Miesiace[1].Dni[4].Wpis = "U8";
  blok.Miesiace[3].Dni[4].Wpis = "U8";
  Zapisz({blok});
  OczekujUrlopu(2, 120, 240);
}

TEST_P(MiesiacUrlopuTest, BlockAfterOthersIsFoundAndTheSheetAfterItIsNotRead) {
  Zapisz({BlokMarca(kNowakZbiorow, "1", "90"), BlokMarca(kKowalskaZbiorow, "1", "123,45"),
          BlokMarca(kWisniewskiZbiorow, "1", "70")});
  Obetnij(385 * 2 + 100);  // the block after hers is cut short
  OczekujUrlopu(2, 123.45, 246.9);
}

TEST_P(MiesiacUrlopuTest, FirstSettledBlockOfTheKeyCounts) {
  Zapisz({BlokMarca(kKowalskaZbiorow, "", "50"), BlokMarca(kKowalskaZbiorow, "1", "60"),
          BlokMarca(kKowalskaZbiorow, "1", "70")});
  OczekujUrlopu(2, 60, 120);
}

TEST_P(MiesiacUrlopuTest, SheetWithoutTheEmployeeGivesNothing) {
  Zapisz({BlokMarca(kNowakZbiorow, "1", "90")});
  EXPECT_FALSE(Marzec());
  OczekujUrlopu(0, 0, 0);
}

// The calculation's edge takes either failure as no holiday pay.
TEST_P(MiesiacUrlopuTest, MissingSheetIsError53) {
  EXPECT_EQ(testkit::ErrorNumber(Marzec), 53);
}

TEST_P(MiesiacUrlopuTest, SheetCutShortBeforeTheListMonthIsError62) {
  Zapisz({BlokMarca(kNowakZbiorow, "1", "90"), BlokMarca(kKowalskaZbiorow, "1", "123,45")});
  Obetnij(385 + 1 + 32 * 2 + 10);  // inside her March
  EXPECT_EQ(testkit::ErrorNumber(Marzec), 62);
}

TEST_P(MiesiacUrlopuTest, SheetCutShortAfterTheListMonthStillGivesIt) {
  Zapisz({BlokMarca(kKowalskaZbiorow, "1", "123,45")});
  Obetnij(1 + 32 * 3 + 5);  // inside her April
  OczekujUrlopu(2, 123.45, 246.9);
}

}  // namespace
