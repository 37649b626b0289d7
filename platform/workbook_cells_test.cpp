// The framed form between the workbook reader and the program: cells of every
// kind come back as they went, an error frame gives its error, and anything a
// broken or hostile reader could write instead is error 9.
#include "platform/workbook_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/error_number.h"

namespace {

using platform::CellRange;
using platform::Variant;
using platform::VariantKind;

using namespace std::string_literals;

// B2:C3, two rows of two cells.
const CellRange kDwaNaDwa = platform::ParseCellRange("B2:C3");

// The numbers are exact in binary, so they can be compared with plain equality. The ś takes two
// bytes in UTF-8, so the text has 11 characters but 12 bytes, and a length counted in characters
// would break the frame.
TEST(WorkbookCellsTest, CellsOfEveryKindComeBackAsTheyWent) {
  const platform::WorkbookCells komorki = {{Variant(2007.0), Variant("Kurs średni")},
                                           {Variant(), Variant(-0.0625)}};
  const platform::WorkbookCells odczytane =
      platform::ParseFramedCells(platform::FramedCells(komorki), kDwaNaDwa);
  ASSERT_EQ(odczytane.size(), 2u);
  EXPECT_EQ(odczytane[0][0].Kind(), VariantKind::kNumber);
  EXPECT_EQ(odczytane[0][0].Number(), 2007.0);
  EXPECT_EQ(odczytane[0][1].Kind(), VariantKind::kText);
  EXPECT_EQ(odczytane[0][1].Text(), "Kurs średni");
  EXPECT_EQ(odczytane[1][0].Kind(), VariantKind::kEmpty);
  EXPECT_EQ(odczytane[1][1].Number(), -0.0625);
}

// Only a missing file keeps its number. A reported 5 or 70 says nothing the caller could use about
// the workbook, and arrives as 9.
TEST(WorkbookCellsTest, AnErrorFrameGivesNoFileOrElseNoWorkbook) {
  const struct {
    int zgloszony;
    int blad;
  } przypadki[] = {
      {platform::err::kFileNotFound, platform::err::kFileNotFound},
      {platform::err::kSubscriptOutOfRange, platform::err::kSubscriptOutOfRange},
      {platform::err::kInvalidCall, platform::err::kSubscriptOutOfRange},
      {70, platform::err::kSubscriptOutOfRange},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zgloszony);
    EXPECT_EQ(testkit::ErrorNumber([&] {
                platform::ParseFramedCells(platform::FramedError(p.zgloszony), kDwaNaDwa);
              }),
              p.blad);
  }
}

TEST(WorkbookCellsTest, AnythingButOneWholeFrameOfTheRangeIsNoWorkbook) {
  const std::string pusta = "E";
  // The s suffix makes a std::string of the full length; as a plain C string the text would end at
  // its first zero byte. The bits of 1.0 are 3FF0000000000000, so f0 3f come last.
  const std::string liczba = "N\0\0\0\0\0\0\xf0\x3f"s;  // 1.0
  const std::string czteryPuste = "CEEEEZ";
  // Each frame departs from a valid one for B2:C3, many of them only in the fourth cell, after
  // three empty ones. The literal with the four ff bytes is split because a hex escape takes in
  // all hex digits after it, and would swallow the "abc".
  const struct {
    const char* opis;
    std::string ramka;
  } przypadki[] = {
      {"nothing at all", ""},
      {"an unknown frame", "QEEEEZ"},
      {"a frame without its end", "CEEEE"},
      {"a cell too few", "CEEEZ"},
      {"a cell too many", "CEEEEEZ"},
      {"bytes after the end", czteryPuste + "C"},
      {"two frames", czteryPuste + czteryPuste},
      {"an unknown cell", "CEEEqZ"},
      {"a number cut short", "CEEE" + liczba.substr(0, 5)},
      {"a text longer than what follows", "CEEET\x10\0\0\0abcZ"s},
      {"a text length of four gigabytes",
       "CEEET\xff\xff\xff\xff"
       "abcZ"s},
      {"a text that is no UTF-8", "CEEET\x02\0\0\0\xc5zZ"s},
      {"a number that is not a number", "CEEEN\0\0\0\0\0\0\xf8\x7fZ"s},
      {"an infinite number", "CEEEN\0\0\0\0\0\0\xf0\x7fZ"s},
      {"an error frame cut short", "X\x35\0"s},
      {"an error frame with bytes after it", "X\x35\0\0\0ZE"s},
  };
  // A valid frame built from the same pieces has to pass first; otherwise the number cases below
  // could fail for a mistake in liczba itself.
  ASSERT_EQ(platform::ParseFramedCells("CEEE" + liczba + "Z", kDwaNaDwa)[1][1].Number(), 1.0);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    EXPECT_EQ(testkit::ErrorNumber([&] { platform::ParseFramedCells(p.ramka, kDwaNaDwa); }),
              platform::err::kSubscriptOutOfRange);
  }
}

TEST(WorkbookCellsTest, ARangeIsCellAddressesFirstAboveAndLeftOfLast) {
  // Covers the step from one letter to two: AA is the 27th column, index 26, and row 40 is index
  // 39.
  const CellRange zakres = platform::ParseCellRange("B3:AA40");
  EXPECT_EQ(zakres.firstRow, 2u);
  EXPECT_EQ(zakres.firstColumn, 1u);
  EXPECT_EQ(zakres.lastRow, 39u);
  EXPECT_EQ(zakres.lastColumn, 26u);
  // Among these are a reversed range, row 0, a second colon, a fourth letter, an eighth digit and
  // a trailing space. Lower case is refused too, as ParseCell takes only A to Z.
  for (const char* zly :
       {"", "A", "1", "a1", "A1:", ":A1", "B2:A1", "A0", "A1:B2:C3", "AAAA1", "A12345678", "A1 "}) {
    SCOPED_TRACE(zly);
    EXPECT_EQ(testkit::ErrorNumber([&] { platform::ParseCellRange(zly); }),
              platform::err::kInvalidCall);
  }
}

}  // namespace
