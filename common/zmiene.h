// The shared procedures that turn typed text into numbers, round money and write
// numbers into the fixed-width columns of printouts and interchange files.
//
// Which rounding applies to which amount (every half is decided on the decimal
// value, so 1.005, 2.675 and 1234.565 are halves, never their binary neighbours):
//   ZaokraglijDoGroszy       ordinary money (pay components, deductions, sums):
//                            to grosze, a half to the even neighbour
//                            (0.125 -> 0.12, 0.375 -> 0.38, 1.005 -> 1.00);
//   ZaokraglijDoGroszyWGore  social-insurance and health contributions, and the
//                            day's rate of sick pay and benefits: cut to
//                            thousandths, a 5 there goes up, toward zero for a
//                            negative value (1.005 -> 1.01, -1.235 -> -1.23);
//   ZaokraglijDoZlotych      income-tax base and income tax: to whole złoty, a
//                            positive half up, a negative value cut (2.5 -> 3,
//                            -2.7 -> -2);
//   ZaokraglijDoDziesiatych  values kept to tenths: nudged up by 0.0001, then a
//                            half to the even neighbour (2.25 -> 2.3);
//   FormatujKwote*, KwotaNaTekst10, FormatujLiczbe*
//                            printout columns: a half away from zero
//                            (2.675 -> "2,68", -12.375 -> "-12,38");
//   KwotaWGroszach*, LiczbaZZerami2
//                            numeric fields of the social-insurance files: a
//                            half to the even neighbour (1234.565 -> 123456).
// Results keep full double precision.
//
// Arguments follow the program's convention: a procedure that replaces its
// argument takes a caller's variable by reference, a Variant (a number, or a text
// that holds a number in the plain form with a point) or a double; a constant or
// an expression (a control's text, a sum) goes to the const form, which replaces
// nothing. A text that is no number fails with error 13, a count of grosze beyond
// 32 bits with error 6.
#pragma once

#include <cstddef>
#include <string>

#include "platform/variant.h"

namespace trelvin {

// Every comma of the text becomes a point; the text becomes the result.
std::string PrzecinekNaKropke(std::string& Tekst);
std::string PrzecinekNaKropke(const std::string& Tekst);

// The number a box's text begins with, a decimal comma taken as a point
// ("12,50 zł" is 12.5); 0 when it begins with none.
double WartoscPola(const std::string& tekst);

// The value of a product or sum of decimal amounts without the binary remainder
// it carries (15 significant digits), so that it rounds and compares as the
// decimal amount it stands for: 1.5 % of 823 is 12.345, not 12.344999... The
// roundings below apply it first.
double BezResztyBinarnej(double wartosc);

// The argument becomes the rounded value, which is returned.
double ZaokraglijDoGroszy(platform::Variant& Kwota);
double ZaokraglijDoGroszy(double& Kwota);
double ZaokraglijDoGroszy(const platform::Variant& Kwota);

// The argument becomes the value cut to thousandths, or the value plus 0.001
// when the thousandths digit is 5 (0.125 becomes 0.126); that is rounded to
// grosze, a half to even, and returned.
double ZaokraglijDoGroszyWGore(platform::Variant& Kwota);
double ZaokraglijDoGroszyWGore(double& Kwota);
double ZaokraglijDoGroszyWGore(const platform::Variant& Kwota);

// The argument becomes the rounded value, which is returned.
double ZaokraglijDoZlotych(platform::Variant& Kwota);
double ZaokraglijDoZlotych(double& Kwota);
double ZaokraglijDoZlotych(const platform::Variant& Kwota);

// ZaokraglijDoGroszy and ZaokraglijDoZlotych of a value, for arithmetic that
// rounds as it goes: the rounded amount, nothing replaced.
double Grosze(double kwota);
double Zlote(double kwota);

double ZaokraglijDoDziesiatych(platform::Variant& Wartosc);
double ZaokraglijDoDziesiatych(double& Wartosc);
double ZaokraglijDoDziesiatych(const platform::Variant& Wartosc);

// The amount with two decimals and a decimal comma, no thousands separator,
// spaces on the left to the width; a wider amount is written whole, never cut
// (1234567.89 in width 9 is "1234567,89"), so that a printed column shows
// every digit. An empty value is 0.
std::string FormatujKwote7(const platform::Variant& Kwota);
std::string FormatujKwote8(const platform::Variant& Kwota);
std::string FormatujKwote9(const platform::Variant& Kwota);
std::string FormatujKwote10(const platform::Variant& Kwota);
std::string FormatujKwote11(const platform::Variant& Kwota);

// The amount as FormatujKwote10 writes it, spaces on the left to at least
// `Szerokosc` characters; a wider amount is written whole, never cut, so that a
// column that must not lose a digit widens to it.
std::string FormatujKwoteCala(const platform::Variant& Kwota, std::size_t Szerokosc);
// The same for an amount already written as text (a grid's cell): blanks on the
// left to at least `Szerokosc` characters, a wider text whole.
std::string WyrownajDoPrawejCale(const std::string& Tekst, std::size_t Szerokosc);

// FormatujKwote10; a caller's Variant becomes the unpadded text ("12,50").
std::string KwotaNaTekst10(platform::Variant& Kwota);
std::string KwotaNaTekst10(const platform::Variant& Kwota);

// The whole number, spaces on the left to the width; zero, or a value that
// rounds to zero, is all spaces; a wider number keeps its rightmost digits.
std::string FormatujLiczbe2(const platform::Variant& Liczba);
std::string FormatujLiczbe3(const platform::Variant& Liczba);

// The text with spaces on the left to `Szerokosc` characters, or its last
// `Szerokosc`: right-aligned in a column, a longer text keeping its end.
std::string WyrownajDoPrawej(const std::string& Tekst, std::size_t Szerokosc);
std::string WyrownajDoPrawej10(const std::string& Tekst);

// The amount in grosze as digits, zeros on the left to the width, a minus sign
// after the zeros; a wider number keeps its rightmost digits (12.5 in width 11
// is "00000001250", -1.23 in width 7 is "000-123").
std::string KwotaWGroszach7(const platform::Variant& Kwota);
std::string KwotaWGroszach8(const platform::Variant& Kwota);
std::string KwotaWGroszach10(const platform::Variant& Kwota);
std::string KwotaWGroszach11(const platform::Variant& Kwota);
std::string KwotaWGroszach12(const platform::Variant& Kwota);

// The whole number in two characters with a leading zero (7 is "07", 123 is "23").
std::string LiczbaZZerami2(const platform::Variant& Liczba);

// A date "rrrr-mm-dd" turned into "dd-mm-rrrr"; a text whose third character
// is a hyphen is taken as already turned. The text becomes the result.
std::string OdwrocDate(std::string& Data);
std::string OdwrocDate(const std::string& Data);

}  // namespace trelvin
