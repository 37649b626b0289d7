// The holiday pay of the list month from the month of the employee's settled
// holiday block: its rate times its holiday cells, rounded to grosze, and the
// months that give none.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "payroll/urlopowe_fixture.h"
#include "records/rekord_urlopow.h"

namespace {

using namespace trelvin;

TEST(UrlopoweTest, ListMonthsRateTimesItsHolidayCellsRoundedToGrosze) {
  const struct {
    const char* opis;
    std::optional<MiesiacUrlopow> miesiac;
    int dni;
    double stawka, kwota;
  } przypadki[] = {
      {"the rate times the two holiday cells", MarzecUrlopow("123,45"), 2, 123.45, 246.9},
      {"122.905 rounded half to even", MarzecUrlopow("61,4525"), 2, 61.4525, 122.9},
      {"a rate of 0 counts no holiday days", MarzecUrlopow("0"), 0, 0, 0},
      {"no settled block", std::nullopt, 0, 0, 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const UrlopMiesiaca urlop = WyliczUrlop(p.miesiac);
    EXPECT_EQ(urlop.dni, p.dni);
    EXPECT_DOUBLE_EQ(urlop.stawka, p.stawka);
    EXPECT_DOUBLE_EQ(urlop.kwota, p.kwota);
  }
}

}  // namespace
