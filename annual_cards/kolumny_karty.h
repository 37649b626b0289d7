// The 68 columns of the annual card's main grid: their headings, the values a
// month row shows for one card record, and the year's totals row built from the
// month rows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "payroll/podstawa_funduszu_pracy.h"
#include "platform/variant.h"
#include "records/rekord_karty.h"

namespace trelvin {

inline constexpr int kKolumnyKarty = 68;

// The headings of columns 0 to 66; column 67 has none.
const std::vector<std::string>& NaglowkiKolumnKarty();

// The cells of a month row: numbers, texts as read, or empty.
using WartosciWiersza = std::array<platform::Variant, kKolumnyKarty>;

// The month row of `miesiac` for the record, with the month's costs `koszty`
// (KosztyMiesiacaKartoteki), the deductions D as the
// payroll list counts them (RazemPotracenKarty), the net pay N and the Labour
// Fund base and both funds' amounts the card's month gives it (`fundusze`,
// MiesiacFunduszuPracy::FunduszeKarty); without them (a year the rates file
// holds no record of) those three cells stay empty.
WartosciWiersza WartosciMiesiaca(int miesiac, const RekordKarty& karta, double koszty,
                                 const std::optional<Fundusze>& fundusze);

// The year's totals, month row by month row.
class SumyRoku {
 public:
  void Dodaj(const WartosciWiersza& wiersz, const RekordKarty& karta);
  // "Razem", each sum (empty when no month added to it), the latest loans and
  // tax rate, and "   x" for the health rate.
  WartosciWiersza Wiersz() const;

 private:
  std::array<std::optional<double>, kKolumnyKarty> sumy_{};
  platform::Variant stawkaPodatku_;
};

}  // namespace trelvin
