// A payer's list registry instal.dat in its folder: one line of nine quoted items
// per payroll list, in the order the lists were added. The record's reader and
// writer, the rewrite through tymcz.dat, the list line the windows show and the
// record built from what the user typed.
#pragma once

#include <string>
#include <vector>

#include "common/sciezki.h"
#include "platform/record_file.h"

namespace trelvin {

struct RekordListy {
  std::string NazwaListy;  // padded or cut to 33 characters
  std::string SkrotListy;  // 1 to 8 characters: the stem of every file of the list
  std::string Grupa;       // one small letter, a blank when none
  std::string Zestaw;      // one capital, a blank when none
  std::string Pole5;       // carried through unchanged
  std::string Pole6;
  std::string Pole7;
  std::string NumerRekordu;  // " 1", " 2" ...; "1" in a registry the editor created
  std::string ZestawZUS;     // the sets merged into the social-insurance transfer

  bool operator==(const RekordListy&) const = default;
};

// Reads the next record; ZestawZUS takes its field 9, as after every reading.
RekordListy CzytajRekordListy(platform::RecordReader& plik);
void ZapiszRekordListy(platform::RecordWriter& plik, const RekordListy& rekord);

// Every record of the current payer's registry; ZestawZUS is left on the last.
// 53 when the payer has no registry.
std::vector<RekordListy> CzytajRejestrList();

// Writes the records to a new temporary file (<payer folder>\tymcz.dat with a
// unique ending) and puts that in place of instal.dat in one step.
void ZapiszRejestrList(const std::vector<RekordListy>& rekordy);

// The line of a list as the windows show it, 49 characters: the name in 33, a
// blank, the short name in 8, three blanks, the group letter in small letters,
// two blanks, the set letter.
std::string LiniaListy(const RekordListy& rekord);

// The label above a column of list lines.
inline constexpr char kNaglowekLiniiListy[] =
    " Nazwa listy                     skrót  grupa  zestaw";

// Whether the record's name, trailing blanks removed, is that of the list line:
// its first 33 characters without trailing blanks.
bool ListaZLinii(const RekordListy& rekord, const std::string& liniaListy);

// Fields 1 to 4 from the entry boxes: the name padded or cut to 33 characters,
// the short name cut to 8 and trimmed, the first character of the group in small
// letters and of the set in capitals, each a blank when empty.
void PolaZWpisu(RekordListy& rekord, const std::string& nazwa, const std::string& skrot,
                const std::string& grupa, const std::string& zestaw);

// The number a registry writes in field 8: a blank before it (" 3").
std::string NumerListyTekst(int numer);

}  // namespace trelvin
