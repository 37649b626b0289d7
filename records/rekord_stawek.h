// The yearly rates file Dane.dta: one record of 38 fields per year, each field on
// a line of its own, shared by every payer of the installation. The contribution
// rates become fractions by one rule; changes go through a temporary file, new
// years are appended. The year's rates as a value are read in records/stawki_roku.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/record_file.h"
#include "platform/variant.h"

namespace trelvin {

// Every field is kept as it was read (empty, number or text), so that a rewrite
// carries the fields it does not change back to the file unchanged. Percentages
// are percent numbers (19 for 19 %).
struct RekordStawek {
  platform::Variant Stawka1;  // tax rates in percent, as text
  platform::Variant Stawka2;
  platform::Variant Stawka3;
  platform::Variant Stawka4;
  platform::Variant ProgI;  // upper limits of the tax brackets, as text
  platform::Variant ProgII;
  platform::Variant ProgIII;
  platform::Variant ProgIV;
  platform::Variant KwotaUlgi;        // monthly tax relief
  platform::Variant KosztyUzyskania;  // normal monthly tax-deductible costs
  platform::Variant
      Ubrent;  // disability pension: the employee's, or both sides' when SklRentPrd is 0
  platform::Variant Ubemer;                 // retirement pension, both sides together
  platform::Variant UbChor;                 // sickness insurance
  platform::Variant UbWypad;                // accident insurance
  platform::Variant Kasach;                 // the whole health insurance rate
  platform::Variant FuPr;                   // Labour Fund
  platform::Variant FGSP;                   // guaranteed-benefits fund
  platform::Variant DniPracy;               // working days in a month
  platform::Variant ZR;                     // family allowance for one person
  platform::Variant Solid;                  // solidarity-union deduction
  platform::Variant SklZWZ;                 // trade-union deduction
  platform::Variant ZPielegnacyjny;         // nursing allowance
  platform::Variant SklKZP;                 // KZP deduction
  platform::Variant SklPZU;                 // PZU insurance contribution
  platform::Variant MinBrutto;              // minimum gross pay
  platform::Variant Trzynastka;             // 13th-salary index in percent
  platform::Variant KwotaGRE;               // yearly limit of the pension contributions' base
  platform::Variant Pole28;                 // no meaning; carried over
  platform::Variant PRKu;                   // increased tax-deductible costs of commuters
  platform::Variant StZDI;                  // the part of the health insurance rate StawkaZDI holds
  platform::Variant KwPodstZDRwlasciciela;  // health insurance base of an owner
  platform::Variant KwPodstZUSswiadczSoc;   // social-insurance base for social benefits
  platform::Variant PodstawaDoKZP;  // "brutto", "mbrutto", "zasadnicza", "mzasadnicza", "funkcyjny"
  platform::Variant SklRentPrd;     // employer's disability pension; empty or 0: half of Ubrent
  platform::Variant StaFEP;         // bridging-pension fund
  platform::Variant Rok;            // the year, four digits as text: the record's key
  platform::Variant ImieAdministratora;  // who prepares the lists in that year
  platform::Variant NazwiskoAdministratora;
};

// Reads the next record's 38 fields; a file that ends inside it is error 62.
RekordStawek CzytajRekordStawek(platform::RecordReader& plik);
// Writes the record's 38 fields, one line each.
void ZapiszRekordStawek(platform::RecordWriter& plik, const RekordStawek& rekord);

// The number a field holds: an empty field is 0, a number itself, a text (a
// number written in quotes) the number it begins with.
double LiczbaPola(const platform::Variant& pole);
// The number a field holds; nothing for a field with no value or a blank text,
// which a record written before the field was used holds.
std::optional<double> LiczbaPolaZapisanego(const platform::Variant& pole);

// The year of the list date: the last four characters of DataListy.
std::string RokListy();

// Whether the record is the record of the year; a record with an empty year is
// the record of no year.
bool JestRekordemRoku(const RekordStawek& rekord, const std::string& rok);

// The record the rates window shows for the year `rok`: the year's own, or, for
// a year the file holds no record of yet, the file's last record, whose values
// the user starts the new year from. Errors: 53 no file, 76 no folder, 62 a
// file that ends inside a record.
RekordStawek RekordDoWpisaniaRoku(const std::string& sciezka, const std::string& rok);

// The contribution rates of a record as fractions, by the rule below.
struct UlamkiStawekRoku {
  double rentowa = 0;
  double rentowaPracodawcy = 0;
  double emerytalna = 0;
  double chorobowa = 0;
  double wypadkowa = 0;
  double kasyChorych = 0;
  double fp = 0;
  double fgsp = 0;
  double zdi = 0;
  double fep = 0;
};

// The fractions of the record: each percentage / 100, the retirement rate / 200
// (one side's share), the accident rate `wypadkowaPlatnika` / 100 when that is
// above 0. When SklRentPrd is empty or 0, Ubrent holds both sides' disability
// rate: each side pays half of it.
UlamkiStawekRoku UlamkiRekordu(const RekordStawek& rekord, double wypadkowaPlatnika);

// The payer's disability rate of the record as a fraction: SklRentPrd / 100, or
// half of Ubrent / 100 when SklRentPrd is empty or 0.
double UlamekRentowyPracodawcy(const RekordStawek& rekord);

// The rates record of the year `rok` in the rates file of the data folder in
// force, for a window that works at its own year: the shared rate variables are
// not touched. Errors as RekordRokuZPliku's: a file without a record of the
// year is BrakStawekRoku (no other year's record stands in for it).
RekordStawek RekordStawekRoku(const std::string& rok);

// The payer's disability rate of the record of the year `rok`, for the month of
// a set or list whatever list date is in force; the errors of RekordStawekRoku.
double UlamekRentowyPracodawcyRoku(const std::string& rok);

// The minimum gross pay of the year `rok`, found the same way.
double MinBruttoRoku(const std::string& rok);

// The one record of a rates file made anew: the year `rok` and the
// administrator in force, every rate empty for the user to fill.
RekordStawek PierwszyRekordStawek(const std::string& rok);

// Writes a new file holding the one record through a temporary copy beside it
// (an existing file is replaced in one step; a failed write leaves it as it was).
void ZalozPlikStawek(const std::string& sciezka, const RekordStawek& rekord);

// Appends the record at the end of the file; the records before it stay as they
// are. A failed append (a full disk) cuts the file back to what it was and goes
// on to the caller as its error.
void DopiszRekordStawek(const std::string& sciezka, const RekordStawek& rekord);

struct ZmianaStawek {
  int zmienione = 0;     // how many records of the year were changed
  RekordStawek ostatni;  // the file's last record, as written
};

// Copies the file record by record into a new temporary file whose name begins
// with the caller's (such as "<data>\dane\TYMCZ.dta"), passing every record of
// the year through `zmiana` first, and puts the copy in place of the file in one step. Without a
// record of the year the file keeps its records. On a failure the file stays as
// it was and the temporary file is removed.
ZmianaStawek ZmienRekordyRoku(const std::string& sciezka, const std::string& sciezkaTymczasowa,
                              const std::string& rok,
                              const std::function<void(RekordStawek&)>& zmiana);

}  // namespace trelvin
