// The person file of a payroll list, "<list>.per" in the payer's person folder:
// one record of 41 fields per employee, one field a line, in the order of the
// list. The file is the list's register of employees; its key (PESEL or passport
// number) joins an employee's records in every other file of the list.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/sciezki.h"
#include "platform/record_file.h"
#include "platform/variant.h"
#include "records/klucz_osoby.h"
#include "records/plik_kluczowy.h"

namespace trelvin {

struct RekordOsoby {
  std::string Poczatek;  // "<Poczatek>"
  std::string Nazwisko;  // upper case
  std::string Imie;      // upper case
  std::string DrugieImie;
  std::string Pesel;  // the key of a Polish citizen
  std::string Nip;
  std::string DowodOsobisty;
  std::string KodUbezpieczenia;  // 6 characters
  std::string KodWyksztalcenia;
  std::string DataUrodzenia;  // "dd-mm-rrrr"
  std::string MiejsceUrodzenia;
  std::string ImieOjca;
  std::string ImieMatki;
  std::string Kod;  // postal code, "62-800"
  std::string Miejscowosc;
  std::string Ulica;
  std::string NrDomu;
  std::string Lokal;
  std::string Gmina;
  std::string Powiat;
  std::string Wojewodztwo;
  std::string Etat;   // numerator and denominator, each right-aligned in 3 characters
  std::string Grupa;  // "n" teachers, "a" administration, "p" production, "u" contracts
  std::string Telefon;
  std::string UrzadSkarbowy;
  std::string OddzialZUS;
  std::string Poczta;
  platform::Variant Pole28;  // reserved; written back in the kind it was read
  std::string Paszport;      // the key of a foreign citizen
  std::string Mail;
  std::string Komorka;
  std::string SkrPocztowa;
  std::string NrUbezpieczenia;
  std::string Obywatelstwo;      // "POLSKIE" for a Polish citizen; decides the key
  std::string DataZatrudnienia;  // "dd-mm-rrrr", "X" and 10 spaces
  std::string WskaznikFP;        // Labour Fund: empty automatic, "1" excluded, "2" included
  std::string NumerIP;           // the number the card showed when it last saved
  std::string FGSP;              // as WskaznikFP, for the FGŚP
  int StatusAktywnosci = 0;      // 1 active, 2 inactive
  int NumerOsoby = 0;            // number on the list
  std::string Koniec;            // "<koniec>", or "<Koniec>" from the ordering window
};

// The temporary files of the person folder: of the changes of records, and of
// the deletion of an employee.
inline constexpr const char* kTymczasowyOsob = "tymcz.dta";
inline constexpr const char* kTymczasowyUsuwaniaOsoby = "tym.dta";

// Whether the person is active (status 1): the card run computes a card for
// him alone, so an inactive person's month has no card whatever his pay record
// holds.
inline bool OsobaAktywna(const RekordOsoby& osoba) {
  return osoba.StatusAktywnosci == 1;
}

// Reads the next record's 41 items; a file that ends inside it is error 62.
RekordOsoby CzytajRekordOsoby(platform::RecordReader& plik);
// Writes the record's 41 items, one a line.
void ZapiszRekordOsoby(platform::RecordWriter& plik, const RekordOsoby& rekord);

// The person file `sciezka` as a keyed file: the key of a record is KluczOsoby
// by the rule, which leaves the counted citizenship in the record. The operations
// below are its own.
PlikKluczowy<RekordOsoby> PlikOsob(const std::string& sciezka, RegulaKlucza regula);

// Every record of the file in order, each with its citizenship counted by the
// rule. Errors: 53 no file, 76 no folder, 62 a file that ends inside a record.
std::vector<RekordOsoby> CzytajOsoby(const std::string& sciezka, RegulaKlucza regula);

// The file's last record, read as CzytajOsoby reads it with the zero-or-empty
// rule; nothing when the file is empty or cannot be read, for the callers that
// go on without it.
std::optional<RekordOsoby> OstatniaOsoba(const std::string& sciezka);

// Reads the file up to the first record whose key equals `klucz` exactly and
// returns it, or nothing when the file ends first. Errors as CzytajOsoby, from
// the records read.
std::optional<RekordOsoby> ZnajdzOsobe(const std::string& sciezka, const std::string& klucz,
                                       RegulaKlucza regula);

// Rewrites the file through tymcz.dta, passing every record whose key equals
// `klucz` through `zmiana`; the other records are written as read, with their
// counted citizenships. Returns the number of records changed; when none was,
// the file stays as it was. Errors as CzytajOsoby; the file then stays as it was.
int ZmienOsoby(const std::string& sciezka, const std::string& klucz, RegulaKlucza regula,
               const std::function<void(RekordOsoby&)>& zmiana);

// The deletion of an employee: rewrites the file through tym.dta, leaving out
// every record whose key equals `klucz` and for which `czyUsunac` answers yes,
// and numbers the records kept 1, 2, 3 ... in field 40. Returns the number of
// records left out. The file is rewritten even when none was (its citizenships
// counted, its numbers renewed).
int UsunOsobe(const std::string& sciezka, const std::string& klucz, RegulaKlucza regula,
              const std::function<bool(const RekordOsoby&)>& czyUsunac);

// Appends the record at the end of the file, making a missing file. No search is
// made for a record of the same key. A failed
// append (a full disk) leaves the file as it was and goes on to the caller.
void DopiszOsobe(const std::string& sciezka, const RekordOsoby& rekord);

// Writes the records, in their order, as the whole file, through the temporary
// file `nazwaTymczasowa` of the person folder: the new order of the ordering
// window ("<list>.tym"), the placeholder of a new file, the rebuild from the
// pay file (kTymczasowyOsob).
void ZapiszPlikOsob(const std::string& sciezka, const std::string& nazwaTymczasowa,
                    const std::vector<RekordOsoby>& rekordy);

// The placeholder record of a new person file: surname "Nowe", first name
// "Imie", PESEL "00000000000", citizenship "POLSKIE", number 1, the markers;
// every other field empty.
RekordOsoby RekordZastepczyOsoby();

}  // namespace trelvin
