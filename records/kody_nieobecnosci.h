// Who pays for a sick period, told by its absence code: the payer's own sick
// pay (331, and 333 after an accident at work), or a benefit paid on behalf of
// the social insurer (311 maternity, 312 care, 313 sickness, 314 accident, 121
// child-care leave). Other codes (151 absence, 111 unpaid leave) are paid by
// neither.
#pragma once

#include "platform/variant.h"

namespace trelvin {

enum class Placacy { kPlatnik, kZUS, kNikt };

// The side that pays a period of the code: the number the code's text begins
// with decides, 0 when it begins with none.
Placacy PlacacyZaKod(const platform::Variant& kod);

}  // namespace trelvin
