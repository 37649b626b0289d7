// An additional payment of 1000 zł beside a month's pay of 5000 at the 2026
// rates, wherever the year's pay stands against the first tax threshold
// (120 000 zł) and the yearly ceiling (282 600 zł): the tax and net amount that
// the page, its printout, the annual card, the certificate, PIT-11, PIT-4 and
// the transfer all show alike.
#pragma once

#include "records/rekord_stawek.h"

namespace trelvin {

struct WierszPodatkuDodatku {
  const char* opis;
  const char* bruttoOd01;  // the gross pay since January before the month, as typed
  double podatek;
  double netto;
};

inline constexpr double kPlacaMiesiacaDodatku = 5000;
inline constexpr double kKwotaDodatku = 1000;

// The tax base is 863 (908 with 600 left under the ceiling, 976 above it): 12 %
// of the part within the room the year's income leaves under the threshold,
// 32 % of the rest. The income is the year's pay with the month's less 13,71 %
// of contributions (the pay record has no costs): 134 000 typed leaves 139 000
// x ,8629 = 119 943,10, room 56,90: 6,83 + 806,10 x 32 % = 264,78, 265; 135 000
// leaves 120 806, past it.
inline constexpr WierszPodatkuDodatku kWierszePodatkuDodatku[] = {
    {"well below the threshold", "50000", 104, 681.24},
    {"the gross past the threshold, the income not", "115000", 104, 681.24},
    {"crossing the threshold with 56,90 of room", "134000", 265, 520.24},
    {"just past the threshold", "135000", 276, 509.24},
    {"above the threshold", "200000", 276, 509.24},
    {"600 under the ceiling", "277000", 291, 535.23},
    {"exactly at the ceiling", "277600", 312, 575.70},
};

// Pension 9,76 %, disability 1,5 %, sickness 2,45 %, health 9 % none of it
// deducted from the tax, as a rates record's fields, which the pages work at.
inline void StawkiRoku2026(RekordStawek& r) {
  r.Ubemer = 19.52;
  r.Ubrent = 1.5;
  r.SklRentPrd = 4.5;
  r.UbChor = 2.45;
  r.Kasach = 9;
  r.StZDI = 9;
  r.KwotaGRE = 282600;
  r.ProgI = "120000";
  r.Stawka1 = "12";
  r.Stawka2 = "32";
}

}  // namespace trelvin
