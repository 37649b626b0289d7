// Counting seniority from the hire date and the list date.
#include "pay_settings/staz.h"

#include "common/zmiene.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {

int LataStazu(const std::string& dataZatrudnienia, const std::string& dataListy) {
  using platform::CLng;
  using platform::Mid;
  using platform::Right;
  using platform::Val;
  // Positions count from 1: "15-03-2000" gives day 15 from position 1, month 3 from position 4 and
  // year 2000 from the last four characters.
  const int dzienZatrudnienia = static_cast<int>(Val(Mid(dataZatrudnienia, 1, 2)));
  const int miesiacZatrudnienia = static_cast<int>(Val(Mid(dataZatrudnienia, 4, 2)));
  const int rokZatrudnienia = CLng(Val(Right(dataZatrudnienia, 4)));
  const int miesiacListy = static_cast<int>(Val(Mid(dataListy, 4, 2)));
  const int rokListy = CLng(Val(Right(dataListy, 4)));
  int lata = rokListy - rokZatrudnienia;
  // Hired 15-03-2000, list of 31-03-2010: 10 calendar years, same month, day 15 is after the 1st,
  // so 9.
  if ((miesiacListy == miesiacZatrudnienia && dzienZatrudnienia > 1) ||
      miesiacListy < miesiacZatrudnienia)
    --lata;
  return lata;
}

int ProcentStazowy(int lata, const std::string& grupa, bool bezProgow) {
  if (bezProgow)
    return lata < 0 || lata > 50 ? 0 : lata;
  const int od = platform::LCase(grupa) == "n" ? 3 : 5;
  // A negative count, from a hire date after the list date, is below either threshold and gives 0
  // too.
  if (lata < od || lata > 50)
    return 0;
  return lata <= 20 ? lata : 20;
}

double DodatekStazowy(double zasadnicza, const std::string& dataZatrudnienia,
                      const std::string& dataListy, const std::string& grupa) {
  const int procent = ProcentStazowy(LataStazu(dataZatrudnienia, dataListy), grupa);
  // Multiplying by the double first keeps the division by 100 from being a whole-number one. The
  // thresholds apply here, as `bezProgow` keeps its default.
  return ZaokraglijDoGroszy(zasadnicza * procent / 100);
}

}  // namespace trelvin
