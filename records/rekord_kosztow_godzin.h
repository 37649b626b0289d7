// Beside an hours list file, the month's costs and monthly relief each
// person's hours line took as the first payment of his month (a month his card
// paid no pay): the hours line's 44 items are all in use, so they are kept in
// a small file of their own, one line per person who took any, which every
// view of an hours line reads to work the same tax.
#pragma once

#include <map>
#include <string>

#include "platform/record_file.h"
#include "platform/variant.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

// What a person's hours line took, and of which computation of it: the
// line's key, list date (item 32) and gross (item 6) when it was computed.
struct RekordKosztowGodzin {
  platform::Variant Pesel;
  platform::Variant DataListy;
  platform::Variant Brutto;
  platform::Variant Koszty;
  platform::Variant Ulga;
};

// Reads the next record's 5 items; a file that ends inside it is error 62.
RekordKosztowGodzin CzytajRekordKosztowGodzin(platform::RecordReader& plik);
// Writes the record's 5 items as one line.
void ZapiszRekordKosztowGodzin(platform::RecordWriter& plik, const RekordKosztowGodzin& rekord);

// The costs and relief the hours lines of the hours file `sciezkaGodzin` took,
// read once from the file beside it (SciezkaKosztowGodzin); none without it,
// as beside every hours file written before they were kept.
class KosztyIUlgaGodzin {
 public:
  explicit KosztyIUlgaGodzin(const std::string& sciezkaGodzin);

  // What the line took: its person's record where it was written for the line
  // as it stands (the same list date and gross), else none: a line another
  // step rewrote since took nothing.
  KosztyIUlga Linii(const RekordListyDodatkowej& linia) const;

 private:
  std::map<std::string, RekordKosztowGodzin> osoby_;  // by KluczLinii
};

// Keeps beside the hours file `sciezkaGodzin` what its line `linia`, just
// computed, took (`wziete`), in place of what its person's line took before;
// nothing is kept of a line that took none, and the file goes when no line
// took any. Written whole through a temporary file; errors as the writer's.
void ZapiszKosztyIUlgeGodzin(const std::string& sciezkaGodzin, const RekordListyDodatkowej& linia,
                             const KosztyIUlga& wziete);

}  // namespace trelvin
