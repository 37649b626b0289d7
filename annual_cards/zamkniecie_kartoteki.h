// The closing section of the annual card printout: the year's 13th salary,
// holiday benefits and jubilee awards, the holiday days, the employer's
// contributions and the employee's account line.
#pragma once

#include <array>
#include <string>

#include "annual_cards/miesiac_wydruku.h"
#include "annual_cards/osoba_kartoteki.h"
#include "annual_cards/wiersze_miesiaca.h"
#include "platform/print_surface.h"
#include "records/stawki_roku.h"

namespace trelvin {

// The employer's pension and disability rates, and the yearly ceiling of their
// base (0: none).
struct StawkiPracodawcy {
  double emerytalna = 0;
  double rentowa = 0;
  double pulap = 0;
};

// The employer's rates and the ceiling of the card's year.
StawkiPracodawcy StawkiPracodawcyRoku(const StawkiRoku& stawki);

// What one month charged the employer: its pay that bore contributions (the
// card's base, the hours and the additional payments that bear them) and the
// month's pension and disability switches, on in a month without a card
// record, whose lists charge them.
struct MiesiacPracodawcy {
  double podstawa = 0;
  bool emerytalna = true;
  bool rentowa = true;
};

// The employer's part of a printed month.
MiesiacPracodawcy MiesiacPracodawcyZ(const WartosciMiesiaca& w);

// What the closing section takes from the rest of the run.
struct DaneZamkniecia {
  const OsobaKartoteki& osoba;  // the employee and year printed
  const SumyRoku& sumy;
  const WartosciStawek& stawki;  // the rates of the year printed
  StawkiPracodawcy stawkiPracodawcy;
  std::string kontoKarty;  // the account of the employee's latest card record read
  std::string kontoListy;  // the account of his latest list record read
  std::array<MiesiacPracodawcy, 12> miesiace{};  // each printed month's, nothing in the others
  // The employee's own pension and disability withheld on the year's hours and
  // additional payments, beside those of his cards in the year sums.
  double emerytalnaList = 0;
  double rentowaList = 0;
};

// Prints the closing table and the account line. `krok` follows the steps, so
// that a failure names the one it stopped in; a missing list file is passed
// over, a missing holiday file shown once.
void DrukujZamkniecie(platform::PrintSurface& wydruk, DaneZamkniecia dane, int& krok);

}  // namespace trelvin
