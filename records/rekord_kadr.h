// The personnel file of a payroll list, "<list>.kdr" beside its person file: one
// record of 109 texts per employee, one a line, with the further personnel data of
// the three personnel pages. Each record also holds copies of the employee's
// names, identifiers and citizenship, taken from the person file when the record
// is made, which give its key.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/sciezki.h"
#include "platform/record_file.h"
#include "records/klucz_osoby.h"
#include "records/plik_kluczowy.h"

namespace trelvin {

struct RekordKadr {
  std::string Poczatek;  // "<Poczatek>"
  std::string Nazwisko;  // fields 2-8: copies of the person record's, made with the record
  std::string Imie;
  std::string DrugieImie;
  std::string Pesel;
  std::string Nip;
  std::string DowodOsobisty;
  std::string KodUbezpieczenia;
  std::string Plec;          // sex, as page II stores it
  std::string Obywatelstwo;  // copy of the person record's; decides the key
  std::string NazwiskoRodowe;
  std::string NazwiskoRodoweMatki;
  std::string Wyksztalcenie1;
  std::string Uczelnia1;
  std::string RokUkonczenia1;
  std::string Wyksztalcenie2;
  std::string Uczelnia2;
  std::string RokUkonczenia2;
  std::string Pole19;  // reserved
  std::string Pole20;
  std::string Pole21;
  std::string TytulZawodowy;
  std::string ZawodWykonywany;
  std::string Stanowisko;
  std::string Praca1;  // nine former employments: workplace, from, to
  std::string PracaOd1;
  std::string PracaDo1;
  std::string Praca2;
  std::string PracaOd2;
  std::string PracaDo2;
  std::string Praca3;
  std::string PracaOd3;
  std::string PracaDo3;
  std::string Praca4;
  std::string PracaOd4;
  std::string PracaDo4;
  std::string Praca5;
  std::string PracaOd5;
  std::string PracaDo5;
  std::string Praca6;
  std::string PracaOd6;
  std::string PracaDo6;
  std::string Praca7;
  std::string PracaOd7;
  std::string PracaDo7;
  std::string Praca8;
  std::string PracaOd8;
  std::string PracaDo8;
  std::string Praca9;
  std::string PracaOd9;
  std::string PracaDo9;
  std::string Pole52;  // reserved
  std::string Pole53;
  std::string Paszport;       // copy of the person record's; the key of a foreigner
  std::string PracaAktualna;  // current employment: workplace, from, to
  std::string PracaAktualnaOd;
  std::string PracaAktualnaDo;
  std::string KursySzkolenia1;  // courses: one line of course, date and qualification each
  std::string KursySzkolenia2;
  std::string KursySzkolenia3;
  std::string KursySzkolenia4;
  std::string KursySzkolenia5;
  std::string Pole63;  // reserved, only carried
  std::string BHP1;    // safety trainings: scope and date
  std::string BHP2;
  std::string BHP3;
  std::string Pole67;  // reserved
  std::string Pole68;
  std::string BHP1Termin;         // valid until
  std::string BadaniaLekarskie1;  // periodic medical examinations
  std::string BadaniaLekarskie2;
  std::string Pole72;  // reserved, only carried
  std::string Pole73;
  std::string Pole74;  // reserved
  std::string StanCywilny;
  std::string NazwiskoPanienskieZony;
  std::string Dzieci1;  // children
  std::string Dzieci2;
  std::string Dzieci3;
  std::string Dzieci4;
  std::string Dzieci5;
  std::string Dzieci6;
  std::string Dzieci7;
  std::string DataWojska;
  std::string SluzbaWojskowa;
  std::string JezykObcyI;
  std::string JezykObcyII;
  std::string JezykObcyIII;
  std::string NazwiskoMalzonka;  // the spouse
  std::string ImieMalzonka;
  std::string DataUrodzeniaMalzonka;
  std::string AdresMalzonka;
  std::string PracaMalzonka;
  std::string Pole94;  // reserved
  std::string Pole95;
  std::string Pole96;
  std::string Pole97;
  std::string BHP2Termin;  // validity of safety trainings 2 and 3 and of the examinations
  std::string BHP3Termin;
  std::string BadaniaLekarskie1Termin;
  std::string BadaniaLekarskie2Termin;
  std::string DzieciData1;  // the children's birth dates
  std::string DzieciData2;
  std::string DzieciData3;
  std::string DzieciData4;
  std::string DzieciData5;
  std::string DzieciData6;
  std::string DzieciData7;
  std::string Koniec;  // "<koniec>", or "<Koniec>" from the append
};

// The temporary file of every change, shared with the person file's changes.
inline constexpr const char* kTymczasowyKadr = "tymcz.dta";

// The sex a record holds, as page II stores it: true for a woman (a text
// beginning with "K", as "KOBIETA"), false for a man (one beginning with "M"),
// nothing for any other text, an empty one included.
std::optional<bool> KobietaWedlugPlci(const std::string& plec);

// Whether every letter and document addresses the person as a woman ("Pani",
// "była zatrudniona"): by the sex stored for her (`plec`, as KobietaWedlugPlci
// reads it); only when none is stored (no record, or a sex neither "K..." nor
// "M...") by the first name, trimmed, ending in "a" or "A".
bool ZwrotDoKobiety(const std::string& plec, const std::string& imie);

// Reads the next record's 109 items; a file that ends inside it is error 62.
RekordKadr CzytajRekordKadr(platform::RecordReader& plik);
// Writes the record's 109 items, one a line.
void ZapiszRekordKadr(platform::RecordWriter& plik, const RekordKadr& rekord);

// The personnel file `sciezka` as a keyed file: the key of a record is
// KluczOsoby by the rule, which leaves the counted citizenship in the record.
PlikKluczowy<RekordKadr> PlikKadr(const std::string& sciezka, RegulaKlucza regula);

// The search of the pages' loads: reads the file up to the first record whose
// key equals `klucz` and returns it, or nothing when the file ends first.
// Errors: 53 no file, 76 no folder, 62 a file that ends inside a record read.
std::optional<RekordKadr> ZnajdzKadry(const std::string& sciezka, const std::string& klucz,
                                      RegulaKlucza regula);

// The pages' saves: rewrites the file through tymcz.dta, passing every record
// whose key equals `klucz` through `zmiana`; the others are written as read,
// with their counted citizenships. Returns the number of records changed; when
// none was, the file stays as it was. Errors as ZnajdzKadry; the file then stays
// as it was.
int ZmienKadry(const std::string& sciezka, const std::string& klucz, RegulaKlucza regula,
               const std::function<void(RekordKadr&)>& zmiana);

// The append of page II's load, for an employee the file has no record of: finds
// the employee's first record in the list's person file (the file's path with
// ".per", which becomes SciezkaOsob) by the same key and rule and adds a record
// made from it at the end of the file, through tymcz.dta, ending with "<Koniec>".
// Returns false, leaving the file as it was, when the person file has no record
// of the key.
bool DopiszKadry(const std::string& sciezka, const std::string& klucz, RegulaKlucza regula);

// The creation of page II's load, for a list without a personnel file: writes,
// through tymcz.dta, one record for every record of the list's person file (which
// becomes SciezkaOsob), in its order, with the copies as the person file holds
// them and "<koniec>". A missing person file is error 53, and nothing is made.
void ZalozPlikKadr(const std::string& sciezka);

}  // namespace trelvin
