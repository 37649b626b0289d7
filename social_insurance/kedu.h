// What every KEDU file of the transfer shares: raw ISO 8859-2 lines ended by
// CR LF holding one tag or one fixed-width field, the value formats and the
// refusal of a number too large for its field, the envelope, the document
// frame, the payer block, the document identifier, the settlement file's final
// name and month names, and the writers' dialogue.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/label.h"
#include "platform/record_file.h"
#include "platform/variant.h"

namespace trelvin {

// A KEDU file being written: every line raw, in ISO 8859-2, ended by CR LF.
class PlikKEDU {
 public:
  explicit PlikKEDU(const std::string& sciezka);

  // A tag line or any line as it stands.
  void Linia(std::string_view tekst);
  // A field: the text followed by blanks and cut to the width, by characters.
  void Pole(std::string_view tekst, std::size_t szerokosc);
  // A field of blanks only.
  void Puste(std::size_t szerokosc);
  void Close();

 private:
  platform::RecordWriter plik_;
};

// The text followed by blanks and cut to the width. A CR or LF becomes a
// blank: each field is one line, so a line break inside a name would shift
// every later field of the file.
std::string PoleKEDU(std::string_view tekst, std::size_t szerokosc);

// A value its field cannot hold stops the writer: a cut or malformed field
// would give the social-insurance program a wrong value. `osoba` names the
// person whose block holds the field, or is empty for a total of the whole set
// or, with an identifier, for the payer's own.
struct PoleZaDuzeKEDU {
  enum class Rodzaj {
    kZaDuze,      // a number too large, or an identifier (`numer`) longer than `szerokosc`
    kUjemne,      // a negative amount, `numer` as the user knows it ("-95,00")
    kBrakNumeru,  // a person with none of the identifiers `pole` names ("numeru PESEL ani ...")
    kKodPocztowy  // a postal code (`numer`) that is not five digits
  };
  std::string osoba;
  std::string pole;
  std::string numer;  // the refused value; empty for a number too large
  std::size_t szerokosc = 0;
  Rodzaj rodzaj = Rodzaj::kZaDuze;
};

// The title of the settlement writers' boxes, naming the month of the list
// date given.
std::string TytulZbioruKEDU(const std::string& dataListy);

// The number fields of one person's block, or of the set's totals: each value
// is written only when it fits its field and is not negative, else
// PoleZaDuzeKEDU names the person and the field.
class LiczbyKEDU {
 public:
  // The person as the refusal names her ("NOWAK ANNA"); empty for the totals.
  explicit LiczbyKEDU(std::string osoba);

  // The amount in grosze, zero-padded as `KwotaWGroszach7` ... `KwotaWGroszach12`
  // write it (widths 7 to 12); refused when its digits need more, and when it is
  // below 0, whose sign the zeros would swallow ("00-9500").
  std::string Kwota(const platform::Variant& kwota, std::size_t szerokosc,
                    std::string_view pole) const;
  // The whole number as digits, a minus sign first; refused when longer than the width.
  std::string Calkowita(double liczba, std::size_t szerokosc, std::string_view pole) const;
  // The two-digit count `LiczbaZZerami2` writes, refused when it has more digits
  // or is below 0.
  std::string DwieCyfry(double liczba, std::string_view pole) const;

 private:
  [[noreturn]] void Odmow(std::string_view pole) const;
  [[noreturn]] void OdmowUjemnej(const std::string& wartosc, std::string_view pole) const;

  std::string osoba_;
};

// The greatest amount in złoty an amount field of `szerokosc` digits holds in
// grosze (999 999,99 in 8), and the greatest count of persons the two-digit
// field holds: a window that feeds the fields takes no larger number.
double NajwiekszaKwotaKEDU(std::size_t szerokosc);
inline constexpr double kNajwiecejOsobKEDU = 99;

// The person's name in the refusal: surname and first name as stored.
std::string OsobaKEDU(const std::string& nazwisko, const std::string& imie);

// The name of the insurance code's field in a refusal.
inline constexpr std::string_view kPoleKoduUbezpieczenia = "kod tytułu ubezpieczenia";

// The identity-document types the files write: an identity card, a passport.
inline constexpr std::string_view kDowodOsobistyKEDU = "1";
inline constexpr std::string_view kPaszportKEDU = "2";

// An identifier (a PESEL, a tax id, a document number, an insurance code)
// whole in its field of `szerokosc` characters, blanks after it aside; one
// longer stops the writer with PoleZaDuzeKEDU naming the field `pole` and the
// person `osoba`, or the payer when `osoba` is empty.
std::string IdentyfikatorKEDU(std::string_view tekst, std::size_t szerokosc,
                              const std::string& osoba, std::string_view pole);

// A tax id, PESEL or identity-card number as the insurer knows it: its digits
// and letters, the letters in capitals, without the dashes and blanks (tabs
// and line breaks among them) it is often typed with ("618-00-12-345" is 6180012345, "abc 123456"
// ABC123456); then whole in its field as IdentyfikatorKEDU writes it, or refused.
std::string NumerKEDU(std::string_view tekst, std::size_t szerokosc, const std::string& osoba,
                      std::string_view pole);

// A postal code as its five digits, whatever separates the second from the
// third ("40-001", "40 001" and "40001" are 40001); an empty code is five
// blanks; any other text stops the writer with PoleZaDuzeKEDU naming `osoba`.
std::string KodPocztowyKEDU(const std::string& kod, const std::string& osoba);

// The refusal of a person block that would name nobody: `osoba` has none of
// the identifiers `brakujace` lists, in the genitive ("numeru PESEL ani numeru
// paszportu").
[[noreturn]] void OdmowBrakuNumeruKEDU(const std::string& osoba, std::string_view brakujace);

// The refusal's box under the writer's title; the writer has left no file of
// its own behind.
void PokazOdmoweKEDU(const PoleZaDuzeKEDU& odmowa, const std::string& tytul);

// The working files the settlement writers build their file in, beside the
// set file: the file itself, and the copy the health report is inserted into.
inline constexpr char kRoboczyKEDU[] = "Tymcza.kdu";
inline constexpr char kDrugiRoboczyKEDU[] = "Tymcza1.kdu";

// Whether a file's name, in any case, is one of those working files, which a
// stopped program leaves for the clean-up at the next start.
bool PlikRoboczyKEDU(std::string_view nazwa);

// Deletes the working files a stopped writer leaves (those it made so far).
void UsunRoboczeKEDU(std::initializer_list<std::string> sciezki);

// A date stored "dd-mm-rrrr" as eight digits: characters 1-2, 4-5 and the last four.
std::string DataKEDU(const std::string& data);

// A count of persons left-aligned in 6 characters; a count of more digits
// stops the writer with PoleZaDuzeKEDU for the set.
std::string LiczbaOsobKEDU(int liczba);

// The accident rate (a fraction) in whole hundredths of a percent, a half going
// up on the decimal value, right-aligned in 4 with a blank for the sign: 0,0167
// gives " 167", 0,01935 " 194". A rate of more places (10 % and above) stops the
// writer with PoleZaDuzeKEDU naming the payer's rate.
std::string StawkaWypadkowaKEDU(double stawka);

// The identifier of a document: "51" for the set symbol "Z" exactly, else "01",
// then the month and the four-digit year of the list date.
std::string IdentyfikatorDokumentuKEDU(const std::string& zestaw, const std::string& dataListy);

// The version of the interchange format: 1.3 for the settlement files, 1.2 for
// the registration file, whose envelope has "BRAK" alone.
enum class WersjaKEDU { k13, k12 };

// Lines 1 to 11 of a file, and its last three lines.
void ZapiszNaglowekKEDU(PlikKEDU& plik, WersjaKEDU wersja);
void ZapiszStopkeKEDU(PlikKEDU& plik);

// The first and the two last lines of a file of version 1.3, which a copied
// template takes in place of its own.
std::string PierwszaLiniaKEDU13();
std::string DrugaLiniaKEDU13();

// The frame of a document named "ZUSDRA", "ZUSRCA", ...: its opening up to and
// including "<ZUSRCA>" with header fields 13 and 14, and its closing from
// "</ZUSRCA>" on.
void OtworzDokumentKEDU(PlikKEDU& plik, const std::string& nazwa, std::string_view pole13,
                        std::string_view pole14);
void ZamknijDokumentKEDU(PlikKEDU& plik, const std::string& nazwa);

// Header fields 13 and 14 of a declaration or registration document ("2",
// "401001"), and of a report of the full set (" ", "BRAK").
inline constexpr std::string_view kPole13Deklaracji = "2";
inline constexpr std::string_view kPole14Deklaracji = "401001";
inline constexpr std::string_view kPole13Raportu = " ";
inline constexpr std::string_view kPole14Raportu = "BRAK";

// The forms of the payer block: with the identity document, or blank (a
// registration). Every form writes the tax id, PESEL and identity card as
// NumerKEDU writes them, and the birth date as DataUrodzeniaPlatnikaKEDU.
struct FormaPlatnikaKEDU {
  bool dowod;
};
inline constexpr FormaPlatnikaKEDU kPlatnikDRA{true};
inline constexpr FormaPlatnikaKEDU kPlatnikWzorca{true};
inline constexpr FormaPlatnikaKEDU kPlatnikRaportu{true};
inline constexpr FormaPlatnikaKEDU kPlatnikZUA{false};

// The payer's birth date as the social-insurance program reads it, ddmmrrrr: a
// date stored "dd-mm-rrrr" joined by DataKEDU; one stored otherwise (eight
// digits, as the payer window once asked for) by its first 8 characters.
std::string DataUrodzeniaPlatnikaKEDU();

// The payer block "<DIPL>" ... "</DIPL>" of the payer globals.
void ZapiszPlatnikaKEDU(PlikKEDU& plik, FormaPlatnikaKEDU forma);
// Its nine first fields alone, for the lines of a template they replace.
std::string PolePlatnikaKEDU(int numer, FormaPlatnikaKEDU forma);

// <payer>\zus\<rrrr><mm>~1rozliczeniowe<symbol>.KDU of the list date
// "dd-mm-rrrr" given; error 52 when the symbol is neither empty nor a plain
// name.
std::string SciezkaPlikuRozliczeniowego(const std::string& symbol, const std::string& dataListy);
// Whether the typed set symbol may become part of the final name.
bool SymbolZestawuDozwolony(const std::string& symbol);

// The month "01" to "12" as 11 characters padded with "-" ("Październik").
std::string MiesiacKEDU(const std::string& miesiac);

// The question before a writer of the list date's month starts: true on OK.
bool PotwierdzZbiorKEDU(const std::string& dataListy);

// The end of a written set: the box, "Wykonany!" in the status label and the
// path of the final file, as this machine names it, with the month of the list
// date in the message label on light green.
void PokazWykonanieKEDU(platform::Label& status, platform::Label& komunikat,
                        const std::string& sciezka, const std::string& dataListy);

// The failure of a writer at a step, with the surname of the person read last
// and, on a full disk, the shared explanation naming the final file
// `sciezkaKoncowa` as left unwritten; called inside the failure's catch. The
// working files the writer made so far (`robocze`) are removed first.
void PokazBladKEDU(int numer, int krok, const std::string& nazwisko,
                   const std::string& sciezkaKoncowa, std::initializer_list<std::string> robocze);

}  // namespace trelvin
