// The payer register MojaFirma.txt in the data folder: one record of 31 fields per
// payer, every field on a line of its own, numbered 1, 2, 3 ... in file order. The
// record's reader and writer, the rewrite of the whole register through tym.dta,
// the first record of a new register and the payer variables filled from a record.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "platform/variant.h"

namespace trelvin {

// The fields in file order. Fields 3 and 28 are quoted lines (they may hold commas
// and double quotes), field 30 a number, every other field a text item. Fields 12
// and 31 keep the empty line a new register holds, so a rewrite keeps it too.
struct RekordPlatnika {
  std::string NumerRekordu;  // " 1", " 2" ...: the record's place in the file
  std::string Skrot;         // short name: also the name of the payer's folder
  std::string Nazwa;
  std::string Nazwisko;  // surname of a payer who is a natural person
  std::string Kod;       // postal code
  std::string UrzadSkarbowy;
  std::string Ulica;
  std::string NumerDomu;
  std::string Konto1;
  std::string Konto2;
  std::string Konto3;
  platform::Variant DodatkiStazowe;  // "T" when seniority allowances bear contributions
  std::string WybraneKonto;          // "0", "1" or "2": which account is the payer's
  std::string Nip;
  std::string Regon;
  std::string Powiat;
  std::string Wojewodztwo;
  std::string Lokal;
  std::string Gmina;
  std::string Telefon;
  std::string Miejscowosc;
  std::string RodzajPlatnika;  // "FU", "FN", "PU" or "PN"
  std::string Poczta;
  std::string Pesel;
  std::string DataUrodzenia;
  std::string Imie;
  std::string Dowod;  // identity card number
  std::string NazwaSkrocona;
  std::string TerminPlatnosciZUS;
  double WypadkowaStawka = 0;  // the payer's own accident rate in percent; 0: the yearly one
  platform::Variant Kontakt;   // the 100-character contact block

  bool operator==(const RekordPlatnika&) const = default;
};

// Reads the next record. A register that ends inside a record is error 62.
RekordPlatnika CzytajRekordPlatnika(platform::RecordReader& plik);

// Writes the record's 31 lines. The writer makes every double quote of a text
// item two apostrophes; the quoted lines keep theirs.
void ZapiszRekordPlatnika(platform::RecordWriter& plik, const RekordPlatnika& rekord);

// Every record of the register at SciezkaMojaFirma, in file order.
std::vector<RekordPlatnika> CzytajRejestrPlatnikow();

// What a rewrite does with an empty name (field 3).
enum class PustaNazwa {
  kZeSkrotu,       // written as the record's short name (saving, deleting)
  kJakPrzeczytana  // written empty, as read (adding)
};

// Rewrites the register at SciezkaMojaFirma: reads every record, lets `zmiana`
// change, drop or add records, writes them to a new temporary file beside it
// (<SciezkaDanych>\tym.dta with a unique ending) and puts that in place of the
// register in one step. A register that cannot be read
// whole is left as it was.
void PrzepiszRejestrPlatnikow(const std::function<void(std::vector<RekordPlatnika>&)>& zmiana,
                              PustaNazwa pustaNazwa);

// Numbers the records afresh " 1", " 2" ... in their order.
void PonumerujPlatnikow(std::vector<RekordPlatnika>& rekordy);

// The record number as the register writes it: a blank before a number that is not
// negative (" 7").
std::string NumerPlatnikaTekst(int numer);

// The register at <SciezkaDanych>\MojaFirma.txt created with one record: number
// " 1", the short name, NazwaPlatnika (or the short name when empty) and the other
// payer variables as they stand, fields 12 and 31 empty. SciezkaMojaFirma is set.
void ZalozRejestrPlatnikow(const std::string& skrot);

// The contact block of field 31: the e-mail address in characters 1-50, the fax in
// 51-70 and the post-office box in 71-100, each padded with blanks or cut.
inline constexpr std::size_t kSzerokoscMaila = 50;
inline constexpr std::size_t kSzerokoscFaksu = 20;
inline constexpr std::size_t kSzerokoscSkrytki = 30;
struct Kontakt {
  std::string mail;
  std::string fax;
  std::string skrytka;
};
std::string ZlozKontakt(const Kontakt& kontakt);
// The three parts by position; a short block gives short or empty parts.
Kontakt RozlozKontakt(const std::string& blok);

// Which element of the account boxes field 13 names: 1 for "1", 2 for "2", else 0.
int IndeksKonta(const std::string& wybraneKonto);

// Whether a payer of the kind ("FU", "FN", "PU", "PN") pays the
// social-insurance benefits itself: a kind ending in "N" is not authorised
// to, and the social-insurance office pays them.
bool PlatnikWyplacaZasilki(const std::string& rodzajPlatnika);

// Whether the record is the payer of this short name: short names compared in
// capitals without surrounding blanks.
bool TenSamSkrot(const RekordPlatnika& rekord, const std::string& skrot);

// The payer variables of fields 3 to 31 take the record's fields and
// KontoBankowePlatnika the account field 13 names. NumerRekorduPlatnika and
// SkrotRekorduPlatnika follow the payer window's record and stay as they are.
void PlatnikDoZmiennych(const RekordPlatnika& rekord);

// Reads the register and puts the record of the current payer SkrotPlatnika into
// the payer variables; whether the register has it. The variables stay as they
// were when it has not.
bool CzytajBiezacegoPlatnika();

}  // namespace trelvin
