// The search of the chosen employee's records in the files of his list (person,
// personnel and pay files) by the key the choice handed on: the PESEL column of
// the chosen line, and for an employee without one his names.
#pragma once

#include <optional>
#include <string>

#include "platform/record_file.h"

namespace trelvin {

// Whether a record with this PESEL and names is the chosen employee's: its PESEL,
// trimmed, equals IdWybranejOsoby, trimmed; for a blank key the record's PESEL is
// blank too and its surname and first name, trimmed and in any letter case, are
// the chosen ones.
bool RekordWybranejOsoby(const std::string& pesel, const std::string& nazwisko,
                         const std::string& imie);

// Reads the file record by record up to the chosen employee's first record,
// and returns it; nothing when the file ends first. Errors: 53 no file, 76 no
// folder, 62 a cut record.
template <class Rekord>
std::optional<Rekord> ZnajdzRekordWybranejOsoby(const std::string& sciezka,
                                                Rekord (*czytaj)(platform::RecordReader&)) {
  platform::RecordReader plik(sciezka);
  while (!plik.Eof()) {
    Rekord rekord = czytaj(plik);
    if (RekordWybranejOsoby(rekord.Pesel, rekord.Nazwisko, rekord.Imie))
      return rekord;
  }
  return std::nullopt;
}

}  // namespace trelvin
