// The records tests start from: a person record, a pay record, a card record
// and a personnel record of an active Polish employee with the fields every
// list needs, to which each test adds the fields of its case, and the writers
// of the settings, rates, personnel, card and additional-list files.
#pragma once

#include <string>
#include <vector>

#include "common/wartosci_stawek.h"
#include "records/rekord_kadr.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"

namespace testkit {

// An active Polish employee: the markers "<Poczatek>" and "<koniec>", the names
// and PESEL, insurance code "011000", citizenship "POLSKIE", status 1 and the
// number on the list; every other field empty.
trelvin::RekordOsoby Osoba(const std::string& nazwisko, const std::string& imie,
                           const std::string& pesel, int numer);

// The same employee as a foreigner of that citizenship with his passport, and
// his PESEL where he has one ("" where not).
trelvin::RekordOsoby Cudzoziemiec(const std::string& nazwisko, const std::string& imie,
                                  const std::string& obywatelstwo, const std::string& pesel,
                                  const std::string& paszport, int numer);

// A new pay record of the same employee, as trelvin::NowyRekordPlacy makes it,
// with the names, PESEL, insurance code "011000", citizenship "POLSKIE" and the
// number in the file.
trelvin::RekordPlacy Placa(const std::string& nazwisko, const std::string& imie,
                           const std::string& pesel, int numer);

// The first absence of the pay record `placa`: `dni` days from `od` to `do_`
// ("dd-mm-rrrr") of the code `kod` (311 maternity, 313 sickness benefit, 331
// sick pay...) at the daily base `srednia` and the percent `procent` of it.
void UstawNieobecnosc(trelvin::RekordPlacy& placa, const std::string& od, const std::string& do_,
                      int dni, const std::string& kod, double srednia, const std::string& procent);

// The month's card record of the same employee as the card writer makes it: the
// markers, the names, the PESEL as its key, insurance code "011000", citizenship
// "POLSKIE", group "a", full time "  1  1", status 1, the list date and the
// switches of the pension, disability, sickness and health contributions on;
// every amount 0 and every other field empty.
trelvin::RekordKarty Karta(const std::string& nazwisko, const std::string& imie,
                           const std::string& pesel, const std::string& dataListy);

// The personnel record of a Polish employee employed since `od` and still:
// the markers, PESEL, first name, citizenship "POLSKIE" and the current
// employment from `od` to "0"; every other field empty.
trelvin::RekordKadr KadryZatrudnionego(const std::string& pesel, const std::string& imie,
                                       const std::string& od);

// Writes the personnel file at `sciezka` (a path of the system's form) with
// the records in their order.
void ZapiszKadry(const std::string& sciezka, const std::vector<trelvin::RekordKadr>& rekordy);

// Writes the card file at `sciezka` (a path of the system's form), making its
// folder, with the records in their order; no records make an empty file.
void ZapiszKarty(const std::string& sciezka, const std::vector<trelvin::RekordKarty>& rekordy);

// Writes the additional list at `sciezka` (a path of the system's form), making
// its folder, with the lines in their order; no lines make an empty file.
void ZapiszListeDodatkowa(const std::string& sciezka,
                          const std::vector<trelvin::RekordListyDodatkowej>& linie);

// A person's 13th salaries of a year as their pages stored them, copies of his
// line `wzor`: a line left at 0 by a computation with an empty base, 530,40
// (contributions 72,72, health 41,19, tax 41) and a second of 1 000 (137,10,
// 77,66, 104); together 1 530,40, 209,82, 118,85, tax 145, net 1 056,73.
std::vector<trelvin::RekordListyDodatkowej> TrzynastkiPoZerowej(
    const trelvin::RekordListyDodatkowej& wzor);

// Writes <folder>\instalka.dat naming `folder` itself as the data folder, the
// payer and the list date, printer kind "L", set "A" and no password.
void ZapiszUstawieniaPlatnika(const std::string& folder, const std::string& skrotPlatnika,
                              const std::string& dataListy);

// Writes the rates file <folder>\dane\Dane.dta, making its folder: the first
// record makes the file, the others are appended in their order; at least one
// record is given.
void ZapiszStawki(const std::string& folder, const std::vector<trelvin::RekordStawek>& rekordy);

// The rates record of the year `rok` holding the values `w` a test gives: the
// texts and amounts as they are, and each rate fraction back as the percentage
// the record keeps (the retirement rate both sides', the disability rates the
// employee's and the employer's), so that a step reading the year's rates
// works at the same rates; every other field empty.
trelvin::RekordStawek RekordStawekZWartosci(const trelvin::WartosciStawek& w,
                                            const std::string& rok);

// Writes RekordStawekZWartosci(w, rok) into the rates file of the data folder
// in force (SciezkaDanych), in place of the year's record or after the file's
// records, making the file when there is none.
void ZapiszStawkiRoku(const trelvin::WartosciStawek& w, const std::string& rok);

}  // namespace testkit
