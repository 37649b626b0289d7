// The employee the documents window was loaded for, and the search of his
// records in the files of his list (person, personnel and pay files) by the key
// the choice handed on (KluczOsoby: the PESEL, or a foreigner's passport), and
// for an employee without one by his names. The window takes him from the shared choice once, at
// its load; every document it or the RTF editor makes is about him, whatever
// another window chooses meanwhile.
#pragma once

#include <optional>
#include <string>

#include "platform/record_file.h"
#include "records/klucz_osoby.h"
#include "records/rekord_osoby.h"

namespace trelvin {

struct PracownikDokumentu {
  std::string Nazwisko{};  // as the choice handed them on, filling blanks kept
  std::string Imie{};
  std::string Id{};                    // his key (KluczOsoby)
  std::string SkrotListy{};            // his list's short name
  std::string ListaOsob{};             // the name of his list's person file
  std::string DataListy{};             // the list date "dd-mm-rrrr" the window was opened at
  std::string Okres{};                 // its period, in his documents' file names
  std::optional<RekordOsoby> Osoba{};  // his personal record; none when the load found none
};

// The employee the shared choice names now, at the list date `dataListy` of
// the window that opens the documents, without records.
PracownikDokumentu WybranyPracownikDokumentu(const std::string& dataListy);

// Makes him the shared chosen employee again (names, key and his list as the
// list of the employee chosen across lists; the current list stays), so that a
// window of another subsystem opened for him reads him at its load.
void WybierzPracownika(const PracownikDokumentu& pracownik);

// Whether both name the same employee of the same list at the same list date.
bool TenSamPracownik(const PracownikDokumentu& a, const PracownikDokumentu& b);

// Whether a record with this key and names is the employee's: its key,
// trimmed, equals his key, trimmed; for a blank key the record's key is blank
// too and its surname and first name, trimmed and in any letter case, are his.
bool RekordPracownika(const PracownikDokumentu& pracownik, const std::string& klucz,
                      const std::string& nazwisko, const std::string& imie);

// Reads the file record by record up to the employee's first record, each
// record keyed by the file's rule, and returns it as read; nothing when the
// file ends first. Errors: 53 no file, 76 no folder, 62 a cut record.
template <class Rekord>
std::optional<Rekord> ZnajdzRekordPracownika(const std::string& sciezka,
                                             Rekord (*czytaj)(platform::RecordReader&),
                                             RegulaKlucza regula,
                                             const PracownikDokumentu& pracownik) {
  platform::RecordReader plik(sciezka);
  while (!plik.Eof()) {
    Rekord rekord = czytaj(plik);
    const std::string klucz =
        KluczOsoby(PoliczObywatelstwo(rekord.Obywatelstwo, regula), rekord.Pesel, rekord.Paszport);
    if (RekordPracownika(pracownik, klucz, rekord.Nazwisko, rekord.Imie))
      return rekord;
  }
  return std::nullopt;
}

// The PESEL his documents give after "nr PESEL": his personal record's, blank
// for a foreigner without one; his key when the load found no record.
std::string PeselPracownika(const PracownikDokumentu& pracownik);

// His first name and surname, each trimmed, one blank between, as documents
// name him.
std::string ImieINazwisko(const PracownikDokumentu& pracownik);

// Whether every document addresses the employee as a woman: by the sex his
// list's personnel record holds for him (ZwrotDoKobiety); by his first name
// only when the list has no personnel file, no record of him or no sex in it.
// A personnel file that cannot be read leaves it to the first name rather than
// stopping the document.
bool PracownikKobieta(const PracownikDokumentu& pracownik);

}  // namespace trelvin
