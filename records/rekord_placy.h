// The pay file of a payroll list, "<list>.dta" in the payer's "bazy" folder: one
// record of 155 fields per employee, one field a line, with everything the wage
// calculation needs besides the personal data. Several windows change the same
// record, each its own fields, so every field a writer does not change goes back
// exactly as it was read: the free items are kept in the kind they were read in.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/sciezki.h"
#include "platform/record_file.h"
#include "platform/variant.h"
#include "records/klucz_osoby.h"
#include "records/plik_kluczowy.h"
#include "records/plik_rekordow.h"

namespace trelvin {

// Texts are std::string, single-precision numbers double, 16-bit integers int
// and free items Variant (a quoted text, a bare number or nothing).
struct RekordPlacy {
  std::string Poczatek;  // "<Poczatek>"
  std::string Nazwisko;  // upper case, as in the person record
  std::string Imie;
  std::string Pesel;             // the key of a Polish citizen
  std::string KodUbezpieczenia;  // 6 characters
  double Zasadnicza = 0;  // pay components in złoty; below 1, Premia, Motywacyjny, Wiejski and
                          // Trudnosciowy are fractions
  double Funkcyjny = 0;
  double Stazowy = 0;
  double Premia = 0;
  double Specjalny = 0;
  double Inny = 0;
  double Motywacyjny = 0;
  double Wiejski = 0;
  double Specjalistyczny = 0;
  double Wychowawczy = 0;
  double Trudnosciowy = 0;
  double Ekwiwalent = 0;
  double Nocny = 0;
  double Wyrownania = 0;
  double Szkodliwy = 0;
  double StawkaP = 0;                     // grade rate
  platform::Variant DataZatrudnienia;     // hire date "dd-mm-rrrr"
  platform::Variant BezDodatkuStazowego;  // yes/no fields: "1" yes, an empty text no
  platform::Variant RozliczenieWspolne;
  platform::Variant SamotnaMatka;
  platform::Variant WskTabeli;                // pay-scale indicator, "M1"
  platform::Variant ROR;                      // paid to the bank account each month
  platform::Variant RORZGodzinNadliczbowych;  // "1": the overtime list goes to the bank account
  platform::Variant RORZListDodatkowych;      // "1": the additional lists too
  double KosztyUzyskania = 0;                 // an amount, or below 1 a fraction
  double KwotaUlgi = 0;
  double Mieszkaniowy = 0;         // an amount, or below 1 a fraction
  platform::Variant Dojezdzajacy;  // "1": commutes
  double UlgaInwestycyjna = 0;
  double ZastosStaPOD = 0;  // applied tax rate as a fraction, 0.19
  platform::Variant NumerKontaROR;
  platform::Variant ZFMPozyczka;  // loans and savings of the deductions window
  double ZFMRata = 0;
  platform::Variant KZPWklady;
  platform::Variant KZPPozyczka;
  double KZPRata = 0;
  double KZPSkladka = 0;
  double Pole43 = 0;  // no meaning; passed through
  double PotraceniaInne = 0;
  double Zwiazek = 0;
  double Solidarnosc = 0;
  double PZU = 0;
  double Potracenie2 = 0;
  double PotraceniaPoZasilkach = 0;
  double Potracenie1 = 0;
  std::string Paszport;             // the key of a foreigner
  std::string Obywatelstwo;         // decides the key
  platform::Variant Pielegnacyjny;  // benefits paid with the pay and their person counts
  platform::Variant Rodzinny;
  platform::Variant ZWychowawczy;
  platform::Variant ZasilekZUS;
  platform::Variant IloscOsZR;
  platform::Variant IloscOsZP;
  platform::Variant
      SredniaCH1;  // four sick periods: daily base, days, first and last day, code, percent
  platform::Variant Liczbadni1;
  platform::Variant OkresOd1;
  platform::Variant OkresDo1;
  platform::Variant KodPrzerwy1;
  platform::Variant Ch1Pr;
  platform::Variant SredniaCH2;
  platform::Variant Liczbadni2;
  platform::Variant OkresOd2;
  platform::Variant OkresDo2;
  platform::Variant KodPrzerwy2;
  platform::Variant Ch2Pr;
  platform::Variant SredniaCH3;
  platform::Variant Liczbadni3;
  platform::Variant OkresOd3;
  platform::Variant OkresDo3;
  platform::Variant KodPrzerwy3;
  platform::Variant Ch3Pr;
  platform::Variant SredniaCH4;
  platform::Variant Liczbadni4;
  platform::Variant OkresOd4;
  platform::Variant OkresDo4;
  platform::Variant KodPrzerwy4;
  platform::Variant Ch4Pr;
  platform::Variant KwotaCh1;  // sick pay of the four periods
  platform::Variant KwotaCh2;
  platform::Variant KwotaCh3;
  platform::Variant KwotaCh4;
  std::string Grupa;  // group letter, "n"
  std::string DowodOsobisty;
  platform::Variant Pole89;  // no meaning; passed through
  platform::Variant Pole90;
  platform::Variant Pole91;
  platform::Variant Pole92;
  platform::Variant Pole93;
  platform::Variant Pole94;
  int Wypadkowa = 0;  // contribution switches: 1 on, 0 off
  platform::Variant Pole96;
  platform::Variant Pole97;
  platform::Variant Pole98;
  platform::Variant Pole99;
  platform::Variant DataZatrudnieniaDO;  // end of the employment
  int Rentowa = 0;
  platform::Variant BZP3dni;  // unpaid period 3: days, first and last day, code
  platform::Variant BZP3Od;
  platform::Variant BZP3Do;
  platform::Variant BZP3Kod;
  platform::Variant Pole106;
  int Emerytalna = 0;
  platform::Variant BZP1dni;  // unpaid periods 1 and 2
  platform::Variant BZP1Od;
  platform::Variant BZP1Do;
  platform::Variant BZP1Kod;
  platform::Variant BZP2dni;
  platform::Variant BZP2Od;
  platform::Variant BZP2Do;
  platform::Variant BZP2Kod;
  platform::Variant Pole116;  // summed into Pole94 and emptied in January
  platform::Variant Pole117;
  platform::Variant Pole118;
  platform::Variant Pole119;
  platform::Variant Pole120;
  platform::Variant Pole121;
  platform::Variant Pole122;
  platform::Variant Pole123;
  platform::Variant Pole124;
  platform::Variant Pole125;
  platform::Variant Pole126;
  platform::Variant Pole127;
  platform::Variant SredniaChorobowa;  // default daily base of sick pay
  platform::Variant DniChorobyOd01;    // sick days since 1 January
  platform::Variant BruttoOd01;        // pay since 1 January that bore pension and disability
  int Chorobowa = 0;
  int Zdrowotna = 0;
  platform::Variant DataZerowania;  // list date of the last month-start zeroing
  platform::Variant Pole134;        // emptied in January
  platform::Variant Pole135;
  platform::Variant Pole136;
  platform::Variant Pole137;
  platform::Variant Pole138;
  platform::Variant Pole139;
  platform::Variant Pole140;
  platform::Variant Pole141;
  platform::Variant Pole142;
  platform::Variant Pole143;
  platform::Variant Pole144;
  platform::Variant Pole145;
  platform::Variant
      WskaznikEtatu;  // working-time index; kept as read, as most writers pass it through
  platform::Variant Pole147;
  platform::Variant Pole148;
  platform::Variant EFPomostowy;  // bridging-pension switch, 1 or 0
  // The year's pay that bore pension and disability before the list's first
  // stored month, or paid on other lists, as the user typed it: the year's pay
  // is it and what the list's months stored. Field 130 is what the zeroings
  // carried; this one no step changes but the pay window and January's zeroing.
  // No value on a record written before it was kept.
  platform::Variant PlacaSprzedListy;
  platform::Variant Pole151;
  platform::Variant Pole152;
  platform::Variant RodzajUmowy;  // "Umowa o prace", "Umowa zlecenie", "Umowa ryczałtowa!"
  int NumerKolejny = 0;           // ordinal of the record in the file
  std::string Koniec;             // "<Koniec>", or "<koniec>" from the pay settings save
};

// One sick period of a pay record as references to its six fields and to its
// sick pay among fields 83-86, so that code loops over the four periods. `Pole`
// is platform::Variant, or const platform::Variant for a record only read.
template <class Pole>
struct OkresChoroby {
  Pole& srednia;  // daily base
  Pole& dni;
  Pole& od;       // first day
  Pole& doDnia;   // last day
  Pole& kod;      // absence code
  Pole& procent;  // percent of the base paid, a text
  Pole& kwota;    // the sick pay the sick-leave window computed
};

// The pay of a sick period as the law pays it: the day's rate, the daily base
// at the percent, rounded half up to the grosz first (105,105 is 105,11), then
// times the days, that product rounded as ordinary money. Every sick pay and
// benefit is this amount, wherever it is computed.
double StawkaDniaChoroby(double srednia, double procent);
double KwotaOkresuChoroby(double srednia, double procent, double dni);

// Periods 1 to 4.
std::array<OkresChoroby<platform::Variant>, 4> OkresyChoroby(RekordPlacy& rekord);
std::array<OkresChoroby<const platform::Variant>, 4> OkresyChoroby(const RekordPlacy& rekord);

// One unpaid period of a pay record as references to its four fields.
template <class Pole>
struct PrzerwaBezplatna {
  Pole& dni;
  Pole& od;
  Pole& doDnia;
  Pole& kod;  // absence code
};

// Periods 1 to 3, in that order, though the file holds period 3 first.
std::array<PrzerwaBezplatna<platform::Variant>, 3> PrzerwyBezplatne(RekordPlacy& rekord);
std::array<PrzerwaBezplatna<const platform::Variant>, 3> PrzerwyBezplatne(
    const RekordPlacy& rekord);

// Empties a sick period: no base, no days, empty dates and code, no sick pay
// (a later month's card and set would carry it without its dates), and
// `procent` as the percent paid (empty in a new record, "80" after the
// month-start zeroing).
void WyczyscOkres(const OkresChoroby<platform::Variant>& okres, const char* procent);
// Empties an unpaid period: no days, empty dates and code.
void WyczyscOkres(const PrzerwaBezplatna<platform::Variant>& przerwa);

// The two runs of twelve free items, fields 116-127 and 134-145, which the
// month-start zeroing of January sums and empties.
std::array<platform::Variant*, 12> Pola116do127(RekordPlacy& rekord);
std::array<platform::Variant*, 12> Pola134do145(RekordPlacy& rekord);

// The temporary files of the "bazy" folder: of the windows' saves, the month-start
// zeroing, the absences and the deletion of an employee; of "Wpisz Dane"; of the
// bulk changes of a set; of the calibration.
inline constexpr const char* kTymczasowyPlac = "TYMCZ.dta";
inline constexpr const char* kTymczasowyDopisaniaPlacy = "Tymcz.dat";
inline constexpr const char* kTymczasowyZestawuPlac = "tymcz.dta";
inline constexpr const char* kTymczasowyKalibracjiPlac = "baza1.dta";

// Reads the next record's 155 items; a file that ends inside it is error 62.
RekordPlacy CzytajRekordPlacy(platform::RecordReader& plik);
// Writes the record's 155 items, one a line.
void ZapiszRekordPlacy(platform::RecordWriter& plik, const RekordPlacy& rekord);

// The record's key, its citizenship counted by the rule (the full rule for the
// wage calculation and the month-start zeroing, the narrow one for the
// deductions and benefits windows). The record is not changed: the writers that
// store the counted citizenship do so themselves.
std::string KluczRekorduPlacy(const RekordPlacy& rekord, RegulaKlucza regula);

// The pay file `sciezka` as a keyed file: the key of a record is
// KluczRekorduPlacy by the rule, which changes nothing in the record. The
// operations below are its own.
PlikKluczowy<RekordPlacy> PlikPlac(const std::string& sciezka, RegulaKlucza regula);

// Every record of the file in order. Errors: 53 no file, 76 no folder, 62 a file
// that ends inside a record.
std::vector<RekordPlacy> CzytajPlace(const std::string& sciezka);

// Hands `kazda` every record of the file in order with only the fields of its
// key (citizenship, PESEL, passport), field 130 and the earlier pay typed read,
// the others empty: a person's year alone, without parsing whole records. The
// record handed is read again for the next one. None without the file or its
// folder. Errors: 62 a file that ends inside a record.
void CzytajPlaceRoku(const std::string& sciezka,
                     const std::function<void(const RekordPlacy&)>& kazda);

// Reads the file up to the first record whose key equals `klucz` exactly and
// returns it, or nothing when the file ends first. Errors as CzytajPlace, from
// the records read.
std::optional<RekordPlacy> ZnajdzPlace(const std::string& sciezka, const std::string& klucz,
                                       RegulaKlucza regula);

// The one rewrite of a pay file, which every writer uses: copies the file through
// its temporary file `nazwaTymczasowa` of the same folder as `przepisanie`
// says (see Przepisanie: each record may be changed or left out, records may
// follow the last one, the copy may be refused) and puts the copy in place of the
// file in one step. Errors as CzytajPlace; the file then stays as it was.
void PrzepiszPlace(const std::string& sciezka, const std::string& nazwaTymczasowa,
                   const Przepisanie<RekordPlacy>& przepisanie);

// Rewrites the file, passing every record whose key equals `klucz` through
// `zmiana`; the others go back as read. Returns the number of records changed;
// when none was, the file stays as it was.
int ZmienPlace(const std::string& sciezka, const std::string& nazwaTymczasowa,
               const std::string& klucz, RegulaKlucza regula,
               const std::function<void(RekordPlacy&)>& zmiana);

// The deletion of an employee: rewrites the file through TYMCZ.dta without the
// records whose key equals `klucz`; every record kept is written with its
// citizenship counted by the rule. Returns the number of records left out.
int UsunPlace(const std::string& sciezka, const std::string& klucz, RegulaKlucza regula);

// "Wpisz Dane": rewrites the file through Tymcz.dat with the markers
// "<Poczatek>" and "<Koniec>" and every record numbered 1, 2, 3 ... in field 154,
// passing the employee's records (those `czyPracownika` picks) through
// `zmiana`. When the employee has none, `nowy` is written after the last
// record, numbered as the file's last record was numbered plus 1 (1 in a file
// without records). Returns whether the employee had a record.
bool DopiszPlace(const std::string& sciezka,
                 const std::function<bool(const RekordPlacy&)>& czyPracownika,
                 const std::function<void(RekordPlacy&)>& zmiana, RekordPlacy nowy);

// Writes the records, in their order, as the whole file, through the temporary
// file `nazwaTymczasowa` of the "bazy" folder: the file the pay settings window
// creates, the calibration's rebuild (kTymczasowyKalibracjiPlac).
void ZapiszPlikPlac(const std::string& sciezka, const std::string& nazwaTymczasowa,
                    const std::vector<RekordPlacy>& rekordy);

// A new record as the pay settings window creates it, before the employee's
// fields (2-5, 35, 51, 52, 87) are filled: the markers, 0 in the amounts and
// counts, an empty text in the texts, the five switches on, number 1, and no
// value in fields 134-153 but 146.
RekordPlacy NowyRekordPlacy();

}  // namespace trelvin
