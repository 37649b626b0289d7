// The additional lists of a payroll list: hours, additional payments, the 13th
// salary, jubilee awards and holiday benefits. Each is a file per list and period
// in its folder of the payer's folder, one line of 44 items per employee, all
// five of one layout. Every item is kept as it was read, so that a rewrite
// carries the items it does not change back unchanged.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/lista_okna.h"
#include "common/pracownik_okna.h"
#include "common/wartosci_stawek.h"
#include "platform/record_file.h"
#include "platform/variant.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"

namespace trelvin {

// What the items hold differs by kind of list; the comments give the hours list's
// meaning and the others' where they differ.
struct RekordListyDodatkowej {
  platform::Variant Nazwisko;
  platform::Variant Imie;
  platform::Variant Pesel;  // the employee's key: PESEL or passport number
  platform::Variant KodUbezpieczenia;
  platform::Variant Podstawa;  // the base the amounts are worked out from
  platform::Variant Brutto;    // the gross amount; the 13th salary itself
  platform::Variant PodstawaZdrowotna;
  platform::Variant SkladkaZdrowotna;  // the health part subtracted from the tax
  platform::Variant SkladkaZDRI;       // the health part subtracted from the pay only
  platform::Variant StawkaPodatku;     // a fraction, such as .19
  platform::Variant Podatek;           // income tax in whole złoty
  platform::Variant KwotaROR;          // paid to the bank account
  platform::Variant DoWyplaty;
  platform::Variant NumerKontaROR;
  platform::Variant NaKontoROR;  // "1": paid to the bank account
  platform::Variant BruttoOd01;  // the year's pension base before the payment, as
                                 // PlacaPrzedDodatkiem and PlacaPrzedTrzynastka read it
  platform::Variant Godziny1;    // hours of the seven kinds; in the additional-payments
  platform::Variant Godziny2;    // list the exclusion codes of its seven kinds
  platform::Variant Godziny3;
  platform::Variant Godziny4;
  platform::Variant Godziny5;
  platform::Variant Godziny6;
  platform::Variant Godziny7;
  platform::Variant RazemGodziny;
  platform::Variant Stawka1;  // hourly rates of the seven kinds of hours
  platform::Variant Stawka2;
  platform::Variant Stawka3;
  platform::Variant Stawka4;
  platform::Variant Stawka5;
  platform::Variant Stawka6;
  platform::Variant Stawka7;
  platform::Variant Pole32;  // the list date of the computation
  platform::Variant Kwota1;  // amounts of the seven kinds of hours; in the additional-payments
  platform::Variant Kwota2;  // list its seven kinds (Dodatek1, Dodatek2, Mieszkaniowy,
  platform::Variant Kwota3;  // Wiejski, Wyrownanie, Nagroda, Ekwiwalent); in the
  platform::Variant Kwota4;  // 13th-salary list the amount and index it is computed from
  platform::Variant Kwota5;
  platform::Variant Kwota6;
  platform::Variant Kwota7;
  platform::Variant RazemKwota;
  platform::Variant Potracenie;
  platform::Variant DoWyplatyPoPotraceniu;
  platform::Variant Trudnosciowy;
  platform::Variant EtatG;
};

// The number of items of one record.
inline constexpr int kPolaListyDodatkowej = 44;

// Item 24, which an additional-payments line does not use otherwise, holds the
// year's pay before the month that the user typed on the page, apart from item
// 16, the year the line was computed after; empty when he typed none (as on
// every line written before it was kept) and the computation took the year as
// it stood.
std::optional<double> PlacaRokuWpisana(const RekordListyDodatkowej& linia);
void UstawPlaceRokuWpisana(RekordListyDodatkowej& linia, std::optional<double> placa);

// Item 25, which an additional-payments line does not use otherwise, holds the
// bases of the person's month the line comes after beyond the year before the
// month (item 16): the month's card base and the bases of his lines before it
// (payroll/pulap_miesiaca). Empty on a line written before it was kept, where
// the base pay (item 5) stands for them.
std::optional<double> PodstawyMiesiacaPrzedLinia(const RekordListyDodatkowej& linia);
void UstawPodstawyMiesiacaPrzedLinia(RekordListyDodatkowej& linia, double podstawy);

// Item 28, which an additional-payments line does not use otherwise, holds the
// year's income before the line that its tax was measured on
// (payroll/skladki_i_podatek ProgLinii). Empty on a line written before it was
// kept, whose tax was measured on the year's pay (items 16 and 5) and stays so.
std::optional<double> DochodPrzedLinia(const RekordListyDodatkowej& linia);
void UstawDochodPrzedLinia(RekordListyDodatkowej& linia, double dochod);

// Items 26 and 27, which an additional-payments, 13th-salary, jubilee or
// holiday-benefit line does not use otherwise, hold the month's costs and
// monthly relief the line took as the first payment of its person's month (a
// month its card paid no pay); empty on a line that took none, as on every
// line written before they were kept. An hours line uses them for its rates:
// what it took is kept beside its file (records/rekord_kosztow_godzin).
struct KosztyIUlga {
  double koszty = 0;
  double ulga = 0;
};
KosztyIUlga KosztyIUlgaLinii(const RekordListyDodatkowej& linia);
void UstawKosztyIUlgeLinii(RekordListyDodatkowej& linia, const KosztyIUlga& wziete);

// Reads the next record's 44 items; a file that ends inside it is error 62.
RekordListyDodatkowej CzytajRekordListyDodatkowej(platform::RecordReader& plik);
// Writes the record's 44 items as one line.
void ZapiszRekordListyDodatkowej(platform::RecordWriter& plik, const RekordListyDodatkowej& rekord);

// Reads the next record whole when its key (item 3) names the person of `klucz`
// (KluczLiniiOsoby); another person's record is passed over after its key, its
// other items unconverted, and gives nothing. A file that ends inside the
// record is error 62.
std::optional<RekordListyDodatkowej> CzytajLinieOsoby(platform::RecordReader& plik,
                                                      const std::string& klucz);

// A tax rate as a line holds it (StawkaPodatku) or the year's rates give it: a
// percentage above 1 becomes its fraction (19 is .19); a fraction stays.
double UlamekStawki(double stawka);

// The first tax rate (Stawka1) of the year's rates `stawki` as a fraction: the
// rate a new line is given, and the one a page falls back to.
double PierwszaStawkaPodatku(const WartosciStawek& stawki);

// Every record of the file in order. Errors: 53 no file, 76 no folder, 62 a
// file that ends inside a record.
std::vector<RekordListyDodatkowej> CzytajListeDodatkowa(const std::string& sciezka);
// The same with none when the file or its folder is missing.
std::vector<RekordListyDodatkowej> CzytajListeDodatkowaJesliJest(const std::string& sciezka);
// The person's lines of the file, in file order: those whose key (item 3)
// names the person of `klucz` (CzytajLinieOsoby). None when the file or its
// folder is missing; other errors are thrown.
std::vector<RekordListyDodatkowej> LinieOsobyPliku(const std::string& sciezka,
                                                   const std::string& klucz);

// The five kinds of additional list.
enum class RodzajListyDodatkowej { kGodziny, kDodatki, kTrzynastki, kJubileusze, kUrlopy };

// <SciezkaDanych>\<SkrotPlatnika>\<folder>\<skrotListy><mark><period>.dta: the
// folders and marks Godziny "God", Dodatki "Dod", Trzynastki "Trz", Jubileu
// "Jub" and Urlopy "SwU". The period is `okres` ("rrmm"); the 13th salary has
// one file a year, named by the first two characters of `okres`. The payer's and
// the list's short names must be plain names and the period four digits: error
// 52 otherwise, so that no path leaves the payer's folder.
std::string SciezkaListyDodatkowej(RodzajListyDodatkowej rodzaj, const std::string& skrotListy,
                                   const std::string& okres);
// The same file of the payer and list a window keeps.
std::string SciezkaListyDodatkowej(RodzajListyDodatkowej rodzaj, const ListaOkna& lista,
                                   const std::string& okres);

// The list file of the kind for the list and the month of the list date a
// window keeps.
std::string SciezkaListyOkresu(RodzajListyDodatkowej rodzaj, const PracownikOkna& okno);

// Whether a 13th-salary line counts in the month of the list date `dataListy`:
// the list date its computation stored (item 32) has the same month and year, so
// a 13th salary is declared once, in the month it was computed.
bool TrzynastkaWMiesiacu(const RekordListyDodatkowej& linia, const std::string& dataListy);
// The same for the month of the period `okres` ("rrmm").
bool TrzynastkaWOkresie(const RekordListyDodatkowej& linia, const std::string& okres);

// Whether a line of the list of the kind `rodzaj` pays anything: its gross
// (item 4) or an amount of one of its seven kinds (items 33 to 39) is not 0. On a
// 13th-salary line the gross alone is paid: items 33 and 34 hold the amount and
// the index it is computed from, and a 13th set back to 0 keeps its index. A line
// without an amount, such as the line the hours and additional-payments pages
// keep for every pay record, is no payment.
bool LiniaZWyplata(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia);

// Whether the line pays its person in the month of the period `okres` ("rrmm"):
// it pays anything (LiniaZWyplata), a 13th salary only in the month it was
// computed in (TrzynastkaWOkresie), its file holding the whole year's.
bool LiniaWyplacaWOkresie(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia,
                          const std::string& okres);

// The name of the temporary file of a rewrite, in the list's own folder:
// "ListaD.ttt" for additional payments, "ListaU.ttt" for holiday benefits,
// "ListaT.ttt" for the other three.
std::string NazwaTymczasowaListy(RodzajListyDodatkowej rodzaj);

// The last line of the file whose key names the person of `klucz`
// (KluczLiniiOsoby), or nothing.
// Errors as CzytajListeDodatkowa.
std::optional<RekordListyDodatkowej> ZnajdzLinieListy(const std::string& sciezka,
                                                      const std::string& klucz);

// Every person's lines in a list file, read once: a person is found by
// surname, first name, key and insurance code, the line's surname taken without
// trailing blanks and both keys as a line holds them (KluczLinii); his lines
// come in the file's order, the first as a scan of the file from its start
// finds it.
class PierwszeLinieOsob {
 public:
  // Reads the file, keeping only the lines `bierze` takes when it is given
  // (the 13th salaries of one month of a year's file). Errors as
  // CzytajListeDodatkowa.
  explicit PierwszeLinieOsob(const std::string& sciezka,
                             const std::function<bool(const RekordListyDodatkowej&)>& bierze = {});
  // The same of the lines of a file already read.
  explicit PierwszeLinieOsob(std::vector<RekordListyDodatkowej> linie,
                             const std::function<bool(const RekordListyDodatkowej&)>& bierze = {});

  // Every line of the person in the file's order; none when the file has none
  // of his.
  std::vector<const RekordListyDodatkowej*> Osoby(const std::string& nazwisko,
                                                  const std::string& imie, const std::string& klucz,
                                                  const std::string& kod) const;

  // Every person's first line, in the order of the file.
  std::vector<const RekordListyDodatkowej*> Pierwsze() const;

 private:
  using Osoba = std::tuple<std::string, std::string, std::string, std::string>;
  std::vector<RekordListyDodatkowej> linie_;
  std::map<Osoba, std::vector<std::size_t>> osoby_;  // each person's lines in order
};

// What a rewrite of a list file does.
struct ZmianaListy {
  std::string klucz;  // the employee whose line changes
  // Changes a line whose key names this employee (KluczLiniiOsoby); every such
  // line when there are several.
  std::function<void(RekordListyDodatkowej&)> zmien;
  // When no line has the key: the line appended, which `zmien` then changes too;
  // without it nothing is appended.
  std::function<RekordListyDodatkowej()> nowaLinia;
  // Optional: applied to every line, changed or not, just before it is written.
  std::function<void(RekordListyDodatkowej&)> kazdaLinia;
  // Optional: which of the employee's lines are his lines of this change; a line
  // refused is copied as read and does not count as found (a 13th salary of
  // another month of the year's file).
  std::function<bool(const RekordListyDodatkowej&)> jegoLinia;
};

// Rewrites the list file of the kind through its temporary file (PrzepiszPlik):
// every line in its order, item for item as read, except that an empty item 9 or
// 11 is written as 0, since the computations hold them as numbers. Errors as
// CzytajListeDodatkowa; the file then stays as it was.
void PrzepiszListeDodatkowa(RodzajListyDodatkowej rodzaj, const std::string& sciezka,
                            const ZmianaListy& zmiana);

// The key a line of the pay record's employee holds: KluczLinii of the pay
// record's key, its citizenship counted as the person file counts it.
std::string KluczLiniiPlacy(const RekordPlacy& placa);

// The line the creation of a list file makes for a pay record: items 1 to 4 from
// the pay record (item 3 its key, as the window's employee line holds it), the
// base, the first tax rate of the list year's rates `stawki`, the account and its flag, hardship
// and, when the employee's person record is given, gross since 1 January and working time.
RekordListyDodatkowej LiniaZRekorduPlacy(RodzajListyDodatkowej rodzaj, const RekordPlacy& placa,
                                         const RekordOsoby* osoba, const WartosciStawek& stawki);

// The line of an employee who has none yet: his items 1 to 4 as chosen, and the
// rest as the creation would make it from his pay record (found by his key in
// the pay file `sciezkaPlac`) and his person record (in `sciezkaOsob`), with the
// list year's rates `stawki`; items 1
// to 4 alone when he has no pay record. A file that is there but cannot be
// read is named in a message and its error passes to the caller.
RekordListyDodatkowej NowaLiniaOsoby(RodzajListyDodatkowej rodzaj, const std::string& nazwisko,
                                     const std::string& imie, const std::string& klucz,
                                     const std::string& kod, const std::string& sciezkaPlac,
                                     const std::string& sciezkaOsob, const WartosciStawek& stawki);
// The same for the employee of a window, from the files of the window's list.
RekordListyDodatkowej NowaLiniaOsoby(RodzajListyDodatkowej rodzaj, const PracownikOkna& osoba,
                                     const WartosciStawek& stawki);

// Writes the list file `sciezka` anew with a line for every record of the list's
// pay file `sciezkaPlac`, in its order, through the kind's temporary file; the
// list's person file `sciezkaOsob` is read once; each line's tax rate is the first
// of the list year's rates `stawki`. A line whose person is found takes as the
// year's pay before the month (item 16) what `placaRoku` gives for his pay
// record, or without it his pay field 130. The kind's folder is made when the
// payer's folder lacks it (an older or restored folder). Errors: 53 or 76 a missing pay
// or person file, 62 one cut short; no list file is then made.
void UtworzListeDodatkowa(RodzajListyDodatkowej rodzaj, const std::string& sciezka,
                          const std::string& sciezkaPlac, const std::string& sciezkaOsob,
                          const WartosciStawek& stawki,
                          const std::function<double(const RekordPlacy&)>& placaRoku = {});

}  // namespace trelvin
