// The copies a run over a list keeps: the variants file read once for the run,
// and the holiday sheet's month of each employee, read again when the run asks
// for another month. Each answers as the file read afresh does.
#include "payroll/zbiory_wyliczenia.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "payroll/wylicz_wyplate.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

const char kKowalskaZbiorow[] = "85031512345";
const char kNowakZbiorow[] = "90010154321";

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

}  // namespace
