// The PIT-11 year file of a payroll list, "<list><yy>12.dta" in the payer's
// "PIT11" folder: one record of 108 items per employee, one item a line, the
// employee's personal data copied once from the person file and the year's
// amounts that the PIT-11 window saves and loads and both tax forms print.
#pragma once

#include <array>
#include <string>

#include "common/pracownik_okna.h"
#include "platform/record_file.h"
#include "platform/variant.h"
#include "records/rekord_osoby.h"

namespace trelvin {

// Amounts are kept as they were read (a number, a text or empty), so that a
// rewrite writes back what it does not change; an empty amount counts as 0.
struct RekordPit11 {
  // Items 1 to 31: the personal record's fields 1 to 31; 32 its field 39.
  std::string Poczatek;
  std::string Nazwisko;
  std::string Imie;
  std::string DrugieImie;
  std::string Pesel;  // the record's key; the passport number below for a foreigner
  std::string Nip;
  std::string DowodOsobisty;
  std::string KodUbezpieczenia;
  std::string KodWyksztalcenia;
  std::string DataUrodzenia;
  std::string MiejsceUrodzenia;
  std::string ImieOjca;
  std::string ImieMatki;
  std::string Kod;
  std::string Miejscowosc;
  std::string Ulica;
  std::string NrDomu;
  std::string Lokal;
  std::string Gmina;
  std::string Powiat;
  std::string Wojewodztwo;
  std::string Etat;
  std::string Grupa;
  std::string Telefon;
  std::string UrzadSkarbowy;
  std::string OddzialZUS;
  std::string Poczta;
  platform::Variant Pole28;  // the PIT-40's cost option; empty in practice
  std::string Paszport;
  std::string Mail;
  std::string Komorka;
  int StatusAktywnosci = 0;

  // Items 33 to 42: row 1, the year of employment income.
  platform::Variant RazemPlaca;
  platform::Variant RazemGodziny;
  platform::Variant RazemDodatki;
  platform::Variant RazemRazem;  // 33 + 34 + 35 + 95 + 100 + 102 - 106
  platform::Variant RazemKoszty;
  platform::Variant RazemSkladkiZDRi;  // without the 13th salary's part, item 97
  platform::Variant NFZRazem;          // without item 96
  platform::Variant RazemSkladkiZUS;   // without item 98
  platform::Variant RazemUlga;
  platform::Variant RazemZaliczka;  // without items 99, 101 and 103

  // The other income rows 2, 3, 5, 6, 7, 8, 9, 10, 11 (item 45, reserved, lies
  // between the second and the third).
  std::array<platform::Variant, 9> RMII;
  platform::Variant Pole45;
  std::array<platform::Variant, 5> KUII;           // costs of rows 6, 7, 8, 9, 11
  std::array<platform::Variant, 6> SkladkiZDRiII;  // rows 2, 6, 7, 8, 9, 11
  std::array<platform::Variant, 6> NFZII;          // rows 2, 6, 7, 8, 9, 11
  std::array<platform::Variant, 9> SKLZUSII;       // as RMII
  std::array<platform::Variant, 9> ZaliczkaII;     // as RMII
  platform::Variant Pole88;
  platform::Variant Pole89;
  platform::Variant SumaSkladkiZUS;  // item 40 plus items 70 to 78
  platform::Variant SumaNFZ;         // item 39 plus items 64 to 69; see SumaNFZRekordu
  platform::Variant Przychody77;
  platform::Variant Przychody78;
  platform::Variant InformacjaPitR;  // 1 "Tak", 0 "Nie"
  platform::Variant Trzynastka;
  platform::Variant NFZT;
  platform::Variant SKLZDIT;
  platform::Variant SklZUST;
  platform::Variant ZaliczkaT;
  platform::Variant Jubileusz;
  platform::Variant ZaliczkaNJ;
  platform::Variant SwUrlopowe;
  platform::Variant ZaliczkaSU;
  platform::Variant Ulga11;
  platform::Variant Pole105;
  // The income exempt from tax of an employee under 26, within items 33 to 35,
  // 95, 100 and 102 and left out of item 36; empty in a file written before it.
  platform::Variant Zwolnione;
  // The same of a contractor, within item 70 (row 6) and left out of it; empty
  // in a file written before it.
  platform::Variant ZwolnioneZlecen;
  std::string Koniec;  // "Koniec"
};

// The number of items of one record.
inline constexpr int kPolaPit11 = 108;

// Reads the next record's 108 items; a file that ends inside it is error 62.
RekordPit11 CzytajRekordPit11(platform::RecordReader& plik);
// Writes the record's 108 items, each on a line of its own.
void ZapiszRekordPit11(platform::RecordWriter& plik, const RekordPit11& rekord);

// Every record of the file in order. Errors: 53 no file, 76 no folder, 62 a file
// that ends inside a record.
std::vector<RekordPit11> CzytajPlikPit11(const std::string& sciezka);

// The new record of a person: items 1 to 31 and 32 from the personal record,
// item 42 0, items 105 and 107 the empty text, "Koniec", the rest empty.
RekordPit11 NowyRekordPit11(const RekordOsoby& osoba);

// Item 91 as a number: written by the save as a plain number, by the append as
// the regional text of the sum ("05,50").
double SumaNFZRekordu(const RekordPit11& rekord);

// Whether the record is the employee's of key `klucz`: its PESEL or its
// passport number (when it has one) equals the key; `przyciete` compares them
// with the blanks at both ends removed.
bool RekordPit11Osoby(const RekordPit11& rekord, const std::string& klucz, bool przyciete);

// The period of the year file: the list date's two-digit year and "12".
std::string OkresPit11();

// <SciezkaDanych>\<SkrotPlatnika>\PIT11\<list><yy>12.dta of the current list
// and list date's year, or of the list a window keeps and the year `rok`
// ("rrrr") it works on; sets OkresKarty to its period. Error 52 when a short
// name, the list date or the year is no plain name.
std::string SciezkaPlikuPit11();
std::string SciezkaPlikuPit11Roku(const PracownikOkna& pracownik, const std::string& rok);

// The temporary file of the writes: "Tym.dat" in the same folder.
inline constexpr const char* kTymczasowyPit11 = "Tym.dat";

}  // namespace trelvin
