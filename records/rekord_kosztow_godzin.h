// Beside an hours list file, the month's costs and monthly relief each
// person's hours lines took: the hours line's 44 items are all in use, so they
// are kept in a small file of their own, one line for each of a person's lines
// in the file's order up to the last that took any (a file of the earlier
// version: his first line's alone), which every view of an hours line reads to
// work the same tax.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

  // What the line took, the `numer`-th of its person's lines in the hours file
  // (NumeracjaLiniiOsob): his record of that line where it was written for the
  // line as it stands (the same list date and gross), else none: a line
  // another step rewrote since took nothing.
  KosztyIUlga Linii(const RekordListyDodatkowej& linia, std::size_t numer) const;

 private:
  std::map<std::string, std::vector<RekordKosztowGodzin>> osoby_;  // by KluczLinii
};

// Numbers each person's lines of a list file in the file's order, by their key
// (KluczLinii): his first line 0, his next 1, and so on.
class NumeracjaLiniiOsob {
 public:
  std::size_t Nastepny(const RekordListyDodatkowej& linia);

 private:
  std::map<std::string, std::size_t> numery_;
};

// A line of an hours file just computed and what it took.
using LiniaZKosztami = std::pair<RekordListyDodatkowej, KosztyIUlga>;

// Keeps beside the hours file `sciezkaGodzin` what each of a person's lines
// `linie`, just computed, all of his lines in the file's order, took, in place
// of what his lines took before; nothing is kept of him when none took any,
// and the file goes when nobody's line took any. Written whole through a
// temporary file; errors as the writer's.
void ZapiszKosztyIUlgeGodzin(const std::string& sciezkaGodzin,
                             const std::vector<LiniaZKosztami>& linie);

}  // namespace trelvin
