// What every printout of the system shares: the printer-ready question, the
// period prompt, the common heading and footer, the cells of the printed tables
// (money, days, bare numbers) and the print buttons' sequence of question,
// title, heading and body.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "platform/print_surface.h"
#include "platform/record_file.h"
#include "platform/variant.h"
#include "records/rekord_karty.h"
#include "records/stawki_roku.h"

namespace trelvin {

// Sets OkresListy from DataListy ("15-03-2004" gives "0403"), whatever the
// answer, then asks whether the printer is ready (DrukarkaGotowa): for the
// printouts that take the list month from the shared OkresListy.
bool SprawdzDrukarke();

// Asks whether the printer is ready, setting nothing: for the printouts of the
// list and list date a window keeps. True unless the user answers No.
bool DrukarkaGotowa();

// A question for a period "rrmm": the input box's prompt, title and default
// answer, the title of the "Zle wpisana data!" box, and whether a month that is
// no number ends the question (or is refused like any wrong form).
struct PytanieOOkres {
  std::string tresc;
  std::string tytul;
  std::string domyslna;
  std::string tytulBledu;
  bool miesiacBezLiczbyKonczy = false;
};

// Asks the question and returns a valid answer, for the asking window's own
// work: the shared OkresListy stays as it is. An empty answer returns nothing:
// the period in force stands. A text that is not four characters, not a plain
// name (it may become part of file names), a month above 12 or a year below
// "02" is refused and asked again.
std::optional<std::string> ZapytajOOkres(const PytanieOOkres& pytanie);

// The printer question of the additional lists' printouts: on No the message
// "Zrezygnowałeś z drukowania !" titled "Rezygnacja". True unless the user
// answers No.
bool SprawdzDrukarkeLubRezygnuj();

// The period question of the printouts that ask for their month: the period
// typed, or `okresListy` (the printing window's list month; OkresListy by
// default) when none is given; a month that is no number ends the question
// with it. The printout uses it for itself: OkresListy stays.
std::string UstalDate();
std::string UstalDate(const std::string& okresListy);

// The common heading: an empty line, the table font, an empty line, and the line
// "LISTA <title> <payer> Nr listy <number>/<year> za miesiac <month> <year> <list>"
// of the list and list date a printing window keeps (the current list at the
// moment of a printout no window keeps), the years and the month its date's.
// The document is named after the title, the payer, the list and the month.
// Each printout gives its own title word, so that no heading shows the title of
// an earlier printout. TytulWydruku still records the title last printed.
void DrukujPoczatek(platform::PrintSurface& wydruk, const ListaOkna& lista,
                    const std::string& tytul);

// The same heading for the asked period `okres` (rrmm): "za miesiac" names its
// month and its year ("0812" gives "12 2008"), whatever the list date's year.
void DrukujPoczatek(platform::PrintSurface& wydruk, const ListaOkna& lista,
                    const std::string& tytul, const std::string& okres);

// The title word of the payroll list's printouts.
inline constexpr char kTytulListyPlac[] = " płac ";

// The common footer: two empty lines and the line with the list date of the
// list the printout is of and the administrator's name before the signature
// places.
void DrukujKoncowke(platform::PrintSurface& wydruk, const std::string& dataListy);
// The same footer naming the administrator of the rates of the printout's year.
void DrukujKoncowke(platform::PrintSurface& wydruk, const std::string& dataListy,
                    const StawkiRoku& stawki);

// Runs `druk`, a printout in the orientation `orientacja`, and sets the surface
// back to the orientation it found, also when the printout fails, so that a
// later printout is not turned by this one.
void DrukujWOrientacji(platform::PrintSurface& wydruk, int orientacja,
                       const std::function<void()>& druk);

// The print buttons' sequence: the printer-ready question and, on yes, the common
// heading of the list with the title and the body, all on the program's printer.
// A printer failure in the heading shows its message and ends the document.
// Returns whether the user answered yes.
bool DrukujPoPytaniu(const ListaOkna& lista, const std::string& tytul,
                     const std::function<void(platform::PrintSurface&)>& tresc);

// A money cell of a printed table, 7 to 11 characters wide after its "|": the
// amount right-aligned by FormatujKwoteCala, a wider amount whole (the table
// widens its column to it), or for exactly zero
// (an empty value among them) the dash text "|", blanks, "- " of the same width,
// or with the dash one place further left ("|     -  ") where a table asks so.
std::string KomorkaKwoty(const platform::Variant& kwota, int szerokosc, bool kreskaZLewej = false);

// An account cell of a printed table, `szerokosc` characters wide: the account
// whole as it was typed, blanks for reading included, and blanks after it; a
// longer account whole (the table widens its column to it).
std::string KomorkaKonta(const std::string& konto, std::size_t szerokosc);

// The labels of the employer's contribution lines that close the additional
// lists' printouts and the summary of a set, each followed by its rate.
inline constexpr char kEtykietaFP[] = " Składka zakładu na Fundusz Pracy                     ";
inline constexpr char kEtykietaFGSP[] = " Składka zakładu na Fundusz Gwarant.Św.Pracowniczych ";
inline constexpr char kEtykietaRentowa[] = " Składka zakładu na ubezpieczenie rentowe             ";
inline constexpr char kEtykietaEmerytalna[] =
    " Składka zakładu na ubezpieczenie emerytalne          ";
inline constexpr char kEtykietaWypadkowa[] =
    " Składka zakładu na ubezpieczenie wypadkowe           ";
inline constexpr char kEtykietaFEP[] = " Składka zakładu na ubezpieczenie emerytalne pomostowe";
inline constexpr char kEtykietaRazemSkladek[] =
    " Razem składki ubezpieczeniowe zakładu pracy                =";

// An employer's contribution line: the label, the rate as a percent in the
// pattern ("##0.00" gives "2,45"), "% =", the amount as formatted and " zł".
std::string LiniaSkladkiZakladu(const std::string& etykieta, double stawka,
                                const std::string& kwota, const char* wzor = "##0.00");

// A day count printed after a blank, left-aligned in two places ("!@@"; a longer
// count is printed whole); three blanks when the count is not above zero.
std::string KomorkaDni(double dni);

// A number as the printer prints a number on its own: a blank or the minus sign,
// the shortest regional digits ("12,5"), a blank after them.
std::string LiczbaGola(double liczba);

// The printer's own failures as every printout shows them, with an OK button and
// the exclamation icon: error 27 "Brak papieru w drukarce !", error 25 "Drukarka
// nie jest właczona !". Returns false, showing nothing, for any other error.
bool PokazBladDrukarki(int numerBledu);

// Ends the document of a printout an error stopped: what was printed stays
// printed and nothing of it joins the next printout. A failure of the ending
// itself is let go, since the printout has already failed.
void ZakonczPrzerwanyWydruk(platform::PrintSurface& wydruk);

// The end of a printout an error stopped at step `krok`: the document ended as
// above, then the printer's own message for its failures, "Błąd nr … w lini …"
// with the step for any other.
void ZakonczWydrukPoBledzie(platform::PrintSurface& wydruk, int numerBledu, int krok);

// Starts a new page when the next `linie` lines would not fit whole on the rest
// of the page, so that a pay slip is never cut in two.
void NowaStronaGdyNieZmiesci(platform::PrintSurface& wydruk, int linie);

// The signature line of the working-time and holiday printouts, after the
// margin: "  wykonał ", the administrator's surname and first name and the
// places for the signatures of the one who made it and of the employee.
std::string LiniaPodpisuPracownika();

// A value column of a year table: its heading, exactly as wide as the column.
struct KolumnaTabeliRoku {
  std::string naglowek;
};

// The table of a year printout, its lines without the margin: the heavy rule,
// the headings ("| Miesiąc\Dzień | 1| 2|...|31|" and the columns' headings),
// the heavy rule; for each month a light rule and its row (the 15-character
// name, the 31 day cells right-aligned in two characters, each value column's
// text right-aligned in its width, keeping its last characters); the heavy
// rule, the total row "| Razem         " likewise, the heavy rule. `komorka`
// gives the text of row 1 to 13, column 1 to 31 for the days and 32 onwards
// for the value columns in their order.
std::vector<std::string> TabelaRoku(const std::vector<KolumnaTabeliRoku>& kolumny,
                                    const std::function<std::string(int, int)>& komorka);

}  // namespace trelvin
