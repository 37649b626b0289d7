// The one reading of amounts, day counts and rates typed into a window's boxes:
// a text is taken whole as a number in the Polish form or refused, so that a
// save never stores only the number the text happens to begin with; and the
// same check of a window's date boxes, so that no impossible day is stored.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"

namespace trelvin {

// The value of a typed number: blanks around it, an optional minus, digits
// (blanks allowed only between groups of three, "1 200"), and at most one
// decimal comma or point ("1200,50", "0,5", ".5", "-15", "7,").
// No value for any other text ("1.200,50", "12zł50", "1e300", "abc"), for an
// empty or blank text, and for a number too large for a double.
std::optional<double> LiczbaWpisana(std::string_view tekst);

// The greatest size a box's number may have for what it feeds: none for a box
// with no bound of its own; an amount in złoty held to the grosz (a double
// keeps 15 significant digits, 13 before the comma and 2 after); a count of
// days within one year; a percent of a pay; the hours of one day.
inline constexpr double kBezGranicy = std::numeric_limits<double>::max();
inline constexpr double kNajwiekszaKwota = 9'999'999'999'999.99;
inline constexpr double kNajwiecejDni = 366;
inline constexpr double kNajwiekszyProcent = 100;
inline constexpr double kNajwiecejGodzinDoby = 24;

// A typed count: a typed number that is whole and from 0 up to `najwieksza`
// ("12", "3,0", "1 200"). No value for "2,5", "-1", "-0", a number above the
// bound and any text LiczbaWpisana refuses.
std::optional<double> LiczbaCalkowitaWpisana(std::string_view tekst, double najwieksza);

// What a box's number stands for, beyond its size:
// - any number within the bound;
// - a quantity that cannot be below 0 (a rate, an index of days): no minus,
//   "-0" neither;
// - an amount in złoty paid, deducted or kept: from 0, held to the grosz, so
//   a digit other than 0 after the second decimal is refused ("0,001");
// - the same amount, or below 1 a fraction of another amount that takes any
//   decimals (the boxes whose captions say "K^%");
// - an amount that may be below 0 (a correction, "+/-"), held to the grosz;
// - the working-time index, the value of a working-time fraction
//   (WskaznikEtatuDozwolony);
// - a count of days that may end in half a day (a holiday of 4 hours): from
//   0, whole or with ",5" ("2,5"; "2,25" and "-1" are refused);
// - hours of work: from 0, to the hundredth of an hour ("7,75"; "0,005" and
//   "-5" are refused).
enum class RodzajLiczby {
  kDowolna,
  kNieujemna,
  kKwota,
  kKwotaLubUlamek,
  kKwotaZeZnakiem,
  kWskaznikEtatu,
  kDniZPolowkami,
  kGodziny,
};

// A box of a window to be checked before a save: the caption of the label the
// window shows beside it (its "&" access-key mark is left out of the message),
// the text typed into it, the greatest size its number may have, whether it
// holds a count (of persons, say), which takes only a whole number from 0 (no
// minus), and what else its number stands for; and the least amount it takes
// where stored values set one, with the words that say why.
struct PoleLiczby {
  std::string_view etykieta;
  std::string_view tekst;
  double najwieksza = kBezGranicy;
  bool calkowita = false;
  RodzajLiczby rodzaj = RodzajLiczby::kDowolna;
  double najmniejsza = -kBezGranicy;
  std::string_view powodNajmniejszej = {};
};

// The most common box: an amount in złoty and grosze, from 0, no larger than
// kNajwiekszaKwota (the views must outlive the check, as for any PoleLiczby).
inline PoleLiczby PoleKwoty(std::string_view etykieta, std::string_view tekst) {
  return {.etykieta = etykieta,
          .tekst = tekst,
          .najwieksza = kNajwiekszaKwota,
          .rodzaj = RodzajLiczby::kKwota};
}

// True when every box is empty (or blank) or holds a typed number no larger
// (without its sign) than the box's bound, not below its least amount and of
// its kind, a count box a typed count from its least amount (0 when below) up
// to its bound. Otherwise shows
// "Błędna liczba w polu <label>" for the first box that does not, followed
// for a count box by " (wpisz liczbę całkowitą od <least> do <bound>)", for a number
// below the least amount by " (wpisz co najmniej <amount>: <why>)" (the amount
// as "40 000,00"), for a number that may not be below 0 by " (ta
// liczba nie może być ujemna: wpisz ją bez minusa)", for an amount with part
// of a grosz by " (kwotę wpisz w pełnych groszach: najwyżej dwie cyfry po
// przecinku)", for the working-time index by " (wskaźnik etatu to licznik
// etatu przez mianownik: liczba większa od 0, najwyżej 1)", for a count of
// days with halves by " (wpisz liczbę dni, całą lub z połową dnia: np. 2 albo
// 2,5)", for hours by " (godziny wpisz najwyżej z dwiema cyframi po
// przecinku)"; then returns
// false and the caller saves nothing. What an empty box means stays for each
// window to decide.
bool LiczbyWpisanePoprawne(const std::vector<PoleLiczby>& pola);

// A label's caption as the window shows it and the messages name the box:
// blanks around it dropped, the "&" that marks its access key taken out and
// "&&" shown as one "&".
std::string EtykietaJakNaEkranie(std::string_view etykieta);

// A date box is given as a number box is: its label and its text (a bound
// means nothing to it).
using PoleDaty = PoleLiczby;

// How a window's date boxes write a day: "dd-mm-rrrr", the eight digits
// "ddmmrrrr" of the absence periods, or either (the payer's birth date, whose
// hint has long asked for the digits); or "dd-mm-rrrr" with "/" or "." also
// taken in place of a "-" (the hire dates, whose day, month and year the
// seniority computation reads by their places: "01/02/2008", "01.02.2008").
enum class UkladDaty { kZKreskami, kCiagiem, kZKreskamiLubCiagiem, kZDowolnymRozdzielnikiem };

// The day a date box's text names in the layout, nothing for any other text
// and for a day the calendar lacks ("31022026").
std::optional<platform::Date> DataWpisana(std::string_view tekst, UkladDaty uklad);

// True when every box is empty (or blank) or holds a day of the calendar
// written in the layout ("31-02-2026" is none). Otherwise shows "Błędna data w
// polu <label> (wpisz dzień, który jest w kalendarzu, jako dd-mm-rrrr)" (or
// "ddmmrrrr", or "dd-mm-rrrr lub ddmmrrrr"; "dd-mm-rrrr" also for any
// separator) for the first box that does not and returns false; the caller
// then stores nothing.
bool DatyWpisanePoprawne(const std::vector<PoleDaty>& pola,
                         UkladDaty uklad = UkladDaty::kZKreskami);

// A text box whose text is stored in a place of a fixed width: its label, its
// text and the width in characters.
struct PoleTekstu {
  std::string_view etykieta;
  std::string_view tekst;
  std::size_t szerokosc = 0;
};

// True when every box's text, its trailing blanks left out, fits the width of
// its place. Otherwise shows "Za długi tekst w polu <label> (dozwolona liczba
// znaków: <width>)" for the first box that does not and returns false; the
// caller then stores nothing rather than a text cut short.
bool TekstyMieszczaSieWPolach(const std::vector<PoleTekstu>& pola);

}  // namespace trelvin
