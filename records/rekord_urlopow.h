// The holiday sheet of a list and year, "Ur<list><yyyy>.dta" in the payer's
// "Urlopy" folder: one block per employee, a header line of 9 items, then for
// each month a month line of 2 items followed by 31 day lines of 2 items (385
// lines a block). Every item is kept as it was read, so that a rewrite carries
// the items it does not change back unchanged.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "platform/variant.h"

namespace trelvin {

struct NaglowekUrlopow {
  platform::Variant Nazwisko;
  platform::Variant Imie;
  platform::Variant Pesel;             // the employee's key: PESEL or passport number
  platform::Variant Etat;              // working-time fraction, a number or its text; informational
  platform::Variant Przenies;          // days carried over from the previous year
  platform::Variant UrlopNalezny;      // days due for the year
  platform::Variant Pole07;            // reserved, carried through
  platform::Variant Pole08;            // reserved, carried through
  platform::Variant RozliczajWLiscie;  // "1": the holidays are settled in the payroll list
};

struct DzienUrlopow {
  platform::Variant NrDnia;  // 1 to 31
  platform::Variant Wpis;    // "U8" a holiday of 8 hours, "S" a public holiday, "X" no such day
};

struct MiesiacUrlopow {
  platform::Variant NazwaMiesiaca;   // "Marzec     ", 11 characters
  platform::Variant UrlopowaStawka;  // daily holiday rate as typed, possibly with a decimal comma
  std::array<DzienUrlopow, 31> Dni;  // every month has 31 day lines
};

struct RekordUrlopow {
  NaglowekUrlopow Naglowek;
  std::array<MiesiacUrlopow, 12> Miesiace;
};

// The reading of a block line by line: a file that ends inside a line group is
// error 62.
NaglowekUrlopow CzytajNaglowekUrlopow(platform::RecordReader& plik);
// A month line and its 31 day lines.
MiesiacUrlopow CzytajMiesiacUrlopow(platform::RecordReader& plik);
// Moves past a month line and its 31 day lines, with the failures of reading
// them.
void PominMiesiacUrlopow(platform::RecordReader& plik);
// A whole block: the header and the 12 months.
RekordUrlopow CzytajRekordUrlopow(platform::RecordReader& plik);

// Writes the block's 385 lines: the header, each month line with its day lines.
void ZapiszRekordUrlopow(platform::RecordWriter& plik, const RekordUrlopow& rekord);

// Every block of the file in order. Errors: 53 no file, 76 no folder, 62 a file
// that ends inside a block.
std::vector<RekordUrlopow> CzytajUrlopy(const std::string& sciezka);

// The block the sheet's creation makes for one pay record: the names, the PESEL
// and the bare working-time index, five empty items; empty rates and entries.
RekordUrlopow NowyRekordUrlopow(const platform::Variant& nazwisko, const platform::Variant& imie,
                                const platform::Variant& pesel, const platform::Variant& etat);

// The block appended for an employee the sheet lacks: the names, the key, the
// working-time fraction `etat`, empty texts for the days and the settling, 0 in the
// reserved item 8; "X" for the days the months lack in `rok`.
RekordUrlopow DopisanyRekordUrlopow(const std::string& nazwisko, const std::string& imie,
                                    const std::string& klucz, const std::string& etat, int rok);

// Makes the sheet `sciezka` of a list year from the list's pay file
// `sciezkaPlac`: a block for every pay record in file order under its key
// (KluczRekorduPlacy), inactive ones included, written whole through the
// temporary copy, the "Urlopy" folder made when missing. Errors: 53 or 76 for
// a missing pay file, which leaves no sheet.
void UtworzPlikUrlopow(const std::string& sciezka, const std::string& sciezkaPlac);

// Appends a block to the sheet `sciezka`.
void DopiszRekordUrlopow(const std::string& sciezka, const RekordUrlopow& rekord);

// The first block of the sheet `sciezka` whose key equals `klucz`, or nothing.
// Errors as CzytajUrlopy.
std::optional<RekordUrlopow> ZnajdzRekordUrlopow(const std::string& sciezka,
                                                 const std::string& klucz);

// What a rewrite of the sheet changes (PrzepiszUrlopy); each step optional.
struct ZmianaUrlopow {
  // A block of the rewrite's key, read whole and changed in place.
  std::function<void(RekordUrlopow&)> blok;
  // The header of every other block, changed in place; the answer says
  // whether it changed it.
  std::function<bool(NaglowekUrlopow&)> naglowek;
};

// Puts a copy of the sheet `sciezka` through its temporary copy in its place,
// the blocks whose key is `klucz` and the headers of the others changed as
// `zmiana` says. Only what changed is written again: the rest is copied as the
// text it is, but a sheet whose text does not end with a line end has its last
// block written again whole, so that its last line ends. Errors as
// CzytajUrlopy; the sheet then stays as it was.
void PrzepiszUrlopy(const std::string& sciezka, const std::string& klucz,
                    const ZmianaUrlopow& zmiana);

// Whether a day entry is a holiday: its first character is "U" or "u".
bool JestUrlopem(const platform::Variant& wpis);

// The holiday hours of an entry: the value of its last character ("U8" gives 8,
// "U10" 0, "U" and an empty entry 0).
double GodzinyUrlopu(const std::string& wpis);

// The month's daily rate as a number: a decimal comma counts as a point, a text
// without a leading number is 0.
double StawkaUrlopowa(const MiesiacUrlopow& miesiac);

}  // namespace trelvin
