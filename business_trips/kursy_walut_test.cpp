// The rate look-up in a sheet of the yearly workbook: the row of the departure
// or the last one before it, a departure too long after the last row, the fixed
// columns checked by their headings and those found by heading, the unit a
// heading quotes, a rate cell empty, 0 or a text, and the cases that find no
// rate.
#include "business_trips/kursy_walut.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "platform/dates.h"

namespace trelvin {

// A failed comparison shows the look-up's result as the user would read it.
void PrintTo(const KursWaluty& k, std::ostream* os) {
  *os << "stan " << static_cast<int>(k.stan) << ", kurs \"" << k.kurs << "\", dzień "
      << platform::Year(k.dzien) << "-" << platform::Month(k.dzien) << "-"
      << platform::Day(k.dzien);
}

}  // namespace trelvin

namespace {

using namespace trelvin;

// Columns A to N; the rates of the first working days of January 2007.
class ArkuszKursowTestowy {
 public:
  ArkuszKursowTestowy() {
    const std::pair<int, const char*> naglowki[] = {{2, "1 USD"},   {3, "1 CAD"}, {5, "1 EUR"},
                                                    {6, "100 HUF"}, {8, "1 GBP"}, {13, "1 NOK"},
                                                    {14, "SEK"}};
    for (const auto& [kolumna, naglowek] : naglowki)
      komorki_[{1, kolumna}] = naglowek;
    const char* const dni[] = {"2007-01-02", "2007-01-03", "2007-01-04", "2007-01-05",
                               "2007-01-08"};
    int wiersz = 3;
    for (const char* dzien : dni) {
      komorki_[{wiersz, 1}] = dzien;
      for (int kolumna = 2; kolumna <= 14; ++kolumna)
        komorki_[{wiersz, kolumna}] = std::to_string(kolumna) + "," + std::to_string(wiersz);
      ++wiersz;
    }
    komorki_[{3, 5}] = "4,1234";
    komorki_[{3, 6}] = "61,5";
    komorki_[{4, 5}] = "brak";
    komorki_.erase({5, 2});
    komorki_[{5, 8}] = "0";
    komorki_[{5, 14}] = "-1,5";
  }

  KomorkaArkusza Komorka() const {
    return [this](int wiersz, int kolumna) {
      const auto k = komorki_.find({wiersz, kolumna});
      return k == komorki_.end() ? std::string() : k->second;
    };
  }

  void BezDat() {
    for (int wiersz = 3; wiersz <= 7; ++wiersz)
      komorki_.erase({wiersz, 1});
  }

  void Naglowek(int kolumna, const char* naglowek) { komorki_[{1, kolumna}] = naglowek; }

 private:
  std::map<std::pair<int, int>, std::string> komorki_;
};

KursWaluty Kurs(const char* kurs) {
  return KursWaluty::Znaleziony(kurs);
}

const KursWaluty kBrakKursu{};
const KursWaluty kPoOsmymStycznia = KursWaluty::PoTabeli(platform::DateSerial(2007, 1, 8));

KursWaluty BezKursuDnia(int dzien) {
  return KursWaluty::BezKursu(platform::DateSerial(2007, 1, dzien));
}

struct PrzypadekKursu {
  const char* nazwa;
  const char* kod;
  int dzien;  // of January 2007
  KursWaluty kurs;
};

const PrzypadekKursu kKursy[] = {
    {"the day itself", "EUR", 2, Kurs("4,1234")},
    {"a text rate is no rate", "EUR", 3, BezKursuDnia(3)},
    {"an empty rate cell is no rate", "USD", 4, BezKursuDnia(4)},
    {"a rate of 0 is no rate", "GBP", 4, BezKursuDnia(4)},
    {"a rate below 0 is no rate", "SEK", 4, BezKursuDnia(4)},
    {"a Sunday takes the Friday", "EUR", 7, Kurs("5,6000")},
    {"a week after the last row takes it", "USD", 15, Kurs("2,7000")},
    {"eight days after the last row", "USD", 16, kPoOsmymStycznia},
    {"weeks after the last row", "EUR", 31, kPoOsmymStycznia},
    {"before the first row", "EUR", 1, kBrakKursu},
    {"pound from its column", "GBP", 2, Kurs("8,3000")},
    {"krone by its heading", "NOK", 4, Kurs("13,5000")},
    {"canadian dollar by its heading", "CAD", 5, Kurs("3,6000")},
    {"forint per hundred", "HUF", 2, Kurs("0,6150")},
    {"krona heading without a unit", "SEK", 2, Kurs("14,3000")},
    {"a code without a column", "XYZ", 2, kBrakKursu},
};

class KursyWalutTest : public ::testing::TestWithParam<PrzypadekKursu> {};

TEST_P(KursyWalutTest, TheRateOfTheDepartureOrTheLastDayBefore) {
  const PrzypadekKursu& p = GetParam();
  const ArkuszKursowTestowy arkusz;
  EXPECT_EQ(KursZArkusza(arkusz.Komorka(), 14, p.kod, platform::DateSerial(2007, 1, p.dzien)),
            p.kurs);
}

INSTANTIATE_TEST_SUITE_P(Kursy, KursyWalutTest, ::testing::ValuesIn(kKursy),
                         [](const ::testing::TestParamInfo<PrzypadekKursu>& info) {
                           std::string nazwa = info.param.nazwa;
                           for (char& c : nazwa)
                             c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return nazwa;
                         });

TEST(KursyWalutBezDatTest, ASheetWithoutDatesGivesNoRate) {
  ArkuszKursowTestowy arkusz;
  arkusz.BezDat();
  EXPECT_EQ(KursZArkusza(arkusz.Komorka(), 14, "EUR", platform::DateSerial(2007, 1, 2)),
            kBrakKursu);
}

// Column E, the euro's in the table, headed with another currency: the euro is
// read where its heading stands, or not at all.
TEST(KursyWalutNaglowkiTest, AFixedColumnHeadedWithAnotherCodeIsNotTaken) {
  ArkuszKursowTestowy arkusz;
  arkusz.Naglowek(5, "1 HKD");
  const platform::Date drugiStycznia = platform::DateSerial(2007, 1, 2);
  EXPECT_EQ(KursZArkusza(arkusz.Komorka(), 14, "EUR", drugiStycznia), kBrakKursu);
  EXPECT_EQ(KursZArkusza(arkusz.Komorka(), 14, "HKD", drugiStycznia), Kurs("4,1234"));
  arkusz.Naglowek(4, "1 EUR");
  EXPECT_EQ(KursZArkusza(arkusz.Komorka(), 14, "EUR", drugiStycznia), Kurs("4,3000"));
}

}  // namespace
