// The transfer list of a list date and a set, "ROR<yyyymmdd><set>.dat" in the
// payer's ROR folder: one line of ten items per payment into an employee's bank
// account. Its reader and writer, the transfer date text and the file's path.
#pragma once

#include <string>
#include <vector>

#include "platform/record_file.h"
#include "platform/variant.h"

namespace trelvin {

struct RekordPrzelewu {
  int Lp = 0;                // 1, 2, 3 ... in writing order
  std::string Nazwisko;      // 20 characters as built
  std::string Imie;          // 14 characters as built
  std::string NumerKonta;    // the account's digits, as built (26 for an account)
  double Kwota = 0;          // the amount to transfer
  std::string DataPrzelewu;  // yyyymmdd
  std::string Adres;         // code 6, town 20, street 20, house 4, flat 4
  std::string Tresc;         // the transfer title
  platform::Variant Pole9;   // empty as built; "" after a save from the grid
  platform::Variant Pole10;

  bool operator==(const RekordPrzelewu&) const = default;
};

// Reads the next line's ten items. An amount written as text counts as the number
// it begins with; the amount is taken rounded to grosze as the program rounds
// money, so that a file saved with more decimals gives every reader one amount
// (10.005 is 10.00). A file that ends inside a line is error 62.
RekordPrzelewu CzytajRekordPrzelewu(platform::RecordReader& plik);
void ZapiszRekordPrzelewu(platform::RecordWriter& plik, const RekordPrzelewu& rekord);

// Every line of the file in order. Errors: 53 no file, 76 no folder, 62 a line
// cut short.
std::vector<RekordPrzelewu> CzytajPrzelewy(const std::string& sciezka);

// The transfer date text of a list date "dd-mm-rrrr": "rrrrmmdd".
std::string DataPrzelewuZ(const std::string& dataListy);

// <SciezkaDanych>\<SkrotPlatnika>\ROR\ROR<yyyymmdd of the list date><SymbolZestawu>.dat,
// of DataListy by default, of the list date a window keeps when given. Error 52
// when the payer's short name or the set symbol is no plain name or the list
// date is not of digits, so that no path leaves the payer's folder.
std::string SciezkaPrzelewow();
std::string SciezkaPrzelewow(const std::string& dataListy);

// The five parts of an address as item 7 holds them: the postal code in 6
// characters, the town and street in 20, the house and flat numbers in 4.
std::string AdresPrzelewu(const std::string& kod, const std::string& miejscowosc,
                          const std::string& ulica, const std::string& nrDomu,
                          const std::string& lokal);

}  // namespace trelvin
