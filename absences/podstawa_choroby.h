// Which sickness a sick-pay base belongs to: the day the incapacity began,
// followed back through the earlier months' cards while it continues day after
// day, and the base kept from an earlier incapacity that continues or from any
// benefit of the sickness act that ended within three calendar months before
// the month this one began.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dates.h"
#include "records/rekord_karty.h"

namespace trelvin {

// A sick period as a card stores it.
struct OkresChorobyKarty {
  platform::Date od;
  platform::Date doDnia;
  double srednia = 0;  // its daily base, 0 when the card holds none
  int kod = 0;         // its absence code
};

// Whether a period of the code is paid a benefit of the sickness act, whose
// base a benefit within three calendar months after it keeps: an incapacity
// for work (sickness or accident, codes 331, 333, 313 and 314), the maternity
// benefit (311), the care benefit (312) and the rehabilitation benefit (321).
bool KodSwiadczeniaChorobowego(const platform::Variant& kod);

// The periods of those benefits a card stores with both their dates.
std::vector<OkresChorobyKarty> OkresySwiadczenKarty(const RekordKarty& karta);

// How the base of a sickness, or of another benefit of the sickness act, is
// found.
struct PodstawaChoroby {
  platform::Date poczatek;  // the day the incapacity or the benefit began
  int kod = 0;              // the absence code of the benefit
  // The base of the earlier incapacity, kept rather than computed again, and
  // the last day of that incapacity when it ended before this one began.
  std::optional<double> zachowana;
  std::optional<platform::Date> koniecPoprzedniej;
  int kodPoprzedniej = 0;  // the absence code of that earlier benefit
};

// The periods the employee's card of month `miesiac` of `rok` stores.
using OkresyMiesiaca = std::function<std::vector<OkresChorobyKarty>(int rok, int miesiac)>;

// The sickness, or other benefit of code `kod`, whose first typed day in the
// list month is `pierwszyDzien`, from the cards of the months before the list
// month (`rokListy`, `miesiacListy`): a period of its kind (an incapacity for
// an incapacity, the same code for any other benefit) that ends the day before
// continues it, so it began with that period, and the base of its first
// period is kept; else the
// base of the last benefit of the sickness act (KodSwiadczeniaChorobowego) that
// ended in one of the three calendar months before the month it began (or in
// that month) is kept. A base of 0 is not kept.
PodstawaChoroby UstalPodstaweChoroby(platform::Date pierwszyDzien, int kod, int rokListy,
                                     int miesiacListy, const OkresyMiesiaca& okresy);

// What the base window says of the base it took and why, naming the benefit
// and the earlier one whose base it keeps.
std::string OpisPodstawyChoroby(const PodstawaChoroby& choroba);

}  // namespace trelvin
