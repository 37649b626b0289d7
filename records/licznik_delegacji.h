// A trip year's numbering file NumD<YY>.dat in the payer's trip folder: twelve
// lines, one a month, each with the month's first and last trip number and its
// numbering mode. The reader and writer, the file of a new year, the month's
// bound read without writing, and the taking of a new number.
#pragma once

#include <string>
#include <vector>

#include "platform/record_file.h"
#include "records/rekord_delegacji.h"

namespace trelvin {

struct LicznikDelegacji {
  int Miesiac = 0;
  long PierwszyNumer = 0;  // 0 while the month has no trip
  long OstatniNumer = 0;   // 0 while the month has no trip
  // "m": the month's numbers start at 1; another text: they go on from the
  // previous month's last number. Every rewrite writes "m".
  std::string TrybNumeracji;

  bool operator==(const LicznikDelegacji&) const = default;
};

LicznikDelegacji CzytajLicznikDelegacji(platform::RecordReader& plik);
void ZapiszLicznikDelegacji(platform::RecordWriter& plik, const LicznikDelegacji& l);

// <payer>\Delegacje\NumD<YY>.dat
std::string SciezkaLicznikaDelegacji(const OkresDelegacji& okres);

// The twelve lines of a new year: month, 0, 0, "m".
std::vector<LicznikDelegacji> PoczatkoweLicznikiDelegacji();

// Makes the trip folder and the year's numbering file, each when missing.
void ZalozLicznikDelegacji(const OkresDelegacji& okres);

// The last trip number of the month, read without writing: the month line's
// last number, or, for a month without a trip whose mode is neither "m" nor
// empty, the previous line's last number. 0 when the year has no numbering file
// or the file no line of the month. Errors: 62 a line cut short, 6 a number
// beyond the range of a trip number.
long OstatniNumerMiesiaca(const OkresDelegacji& okres);

// Takes the month's next trip number and rewrites the year's numbering file
// through NumDT<YY>.dat in one step. Errors: 53 no numbering file, 62 fewer
// than twelve lines, 6 a number beyond the range of a trip number, 9 no line of
// the month; the file then stays as it was.
long WezNumerDelegacji(const OkresDelegacji& okres);

}  // namespace trelvin
