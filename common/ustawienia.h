// The program settings file instalka.dat: its one record UstawieniaProgramu of
// eight items on one line, the reading of it into the shared settings variables,
// and the one writer through which every change of the settings goes.
//
// Two copies exist: the program-folder copy in the current folder, whose item 2
// names the data folder, and the data-folder copy <SciezkaDanych>\instalka.dat;
// usually both are one file. Every writer first reads the copy it changes into
// the shared variables, so that they follow the file.
#pragma once

#include <functional>
#include <string>

#include "platform/variant.h"

namespace trelvin {

struct UstawieniaProgramu {
  std::string Haslo;  // the password's marked hash; a plain password of an older file; "" for none
  std::string SciezkaDanych;        // the data folder
  std::string SkrotPlatnika;        // the current payer's short name and folder
  std::string RodzajDrukarki;       // printer kind "A", "I" or "L"
  platform::Variant Pole5;          // no meaning; written back as read
  std::string Zestaw;               // symbol of the list set processed together
  platform::Variant NumerPlatnika;  // record number of the payer last chosen; written back
  std::string DataListy;            // the list date "dd-mm-rrrr"

  bool operator==(const UstawieniaProgramu&) const = default;
};

// The settings file <folder>\instalka.dat, which every data folder and every
// copy of one holds.
std::string PlikUstawien(const std::string& folder);

// Reads the record of <folder>\instalka.dat. A missing file is error 53, a
// missing folder 76, a file that ends before the eighth item 62, and an item 1
// longer than any stored password could be (a damaged file) 13.
UstawieniaProgramu CzytajUstawienia(const std::string& folder);

// Reads as many items of <folder>\instalka.dat as can be read: the items before
// the first failure (a record cut short, a file that cannot be opened), the
// others left empty, so that a damaged file still tells the password it holds.
UstawieniaProgramu CzytajCzescUstawien(const std::string& folder);

// Puts items 1, 2, 3, 4, 6 and 8 into HasloDostepu, SciezkaDanych, SkrotPlatnika,
// RodzajDrukarki, SymbolZestawu and DataListy.
void UstawieniaDoZmiennych(const UstawieniaProgramu& ustawienia);

// What every reader of the settings does: reads <folder>\instalka.dat into the
// shared variables and returns the record, whose items 5 and 7 the caller keeps.
UstawieniaProgramu WczytajUstawienia(const std::string& folder);

// The record of the settings in hand: the shared variables for items 1, 2, 3, 4,
// 6 and 8, the given values for items 5 and 7.
UstawieniaProgramu UstawieniaWRece(const platform::Variant& Pole5 = {},
                                   const platform::Variant& NumerPlatnika = {});

// Writes the record as <folder>\instalka.dat: the finished copy <folder>\tym.dta
// takes the file's place in one step. Item 1 is a stored item (as read, or
// empty): a plain password of an older file is written as its hash. Returns the
// record as written.
UstawieniaProgramu ZapiszUstawienia(const std::string& folder, UstawieniaProgramu ustawienia);

// The round of every writer of the data-folder copy: reads
// <SciezkaDanych>\instalka.dat into the shared variables, lets `zmiana` change
// the items it owns and writes the record back to the same file, unless
// `zmiana` returns false (the user cancelled). An item 1 that `zmiana` changed
// is a typed password and is always stored as its hash. HasloDostepu then holds
// item 1 as written; the other variables keep what was read. Returns whether it
// wrote.
bool ZmienUstawienia(const std::function<bool(UstawieniaProgramu&)>& zmiana);

// The set symbol that choosing a payer gives settings without one.
inline const std::string kZestawDomyslny = "A";

// The writer of choosing a payer in the payer window: item 3 becomes the payer's
// short name, item 6 "A" when it is empty, item 7 the payer's record number and
// an empty item 5 the number 0. SkrotPlatnika and SymbolZestawu then hold what
// was written. A file that ends early is error 62, as for ZmienUstawienia.
void ZapiszWybranegoPlatnika(const std::string& skrot, int numerPlatnika);

}  // namespace trelvin
