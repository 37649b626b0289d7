// The rounding and fixed-width number procedures. Every rounding goes through the
// platform's decimal rounding, so halves are decided on the decimal value.
#include "common/zmiene.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// Significant digits a sum or product keeps: enough for any amount of money, few
// enough to drop the binary remainder of the arithmetic.
constexpr int kSumDigits = 15;

}  // namespace

// The digits are significant ones, not decimal places, so what is kept after the point shrinks as
// the amount grows: 1234.565 has four digits before the point and keeps eleven after it.
double BezResztyBinarnej(double wartosc) {
  return platform::RoundSignificant(wartosc, kSumDigits);
}

namespace {

using platform::Rounding;

// What a rounding leaves in its argument, and what it returns.
struct Rounded {
  // Differs from the result only in ToGroszeUp; the other roundings put one value in both.
  double argument;
  double result;
};

// The remainder has to go before the rounding: 0.37499999999999994, standing for 0.375, would
// otherwise lie below the half and give 0.37 instead of 0.38.
Rounded ToGrosze(double value) {
  value = BezResztyBinarnej(value);
  double rounded = platform::RoundDecimal(value, 2, Rounding::kHalfEven);
  return {rounded, rounded};
}

// Only the third decimal decides. 1.2349 is cut to 1.234 and gives 1.23, while 1.235 is moved to
// 1.236 and gives 1.24. Since a 5 there is always moved away, the closing half-to-even rounding
// never meets a half.
Rounded ToGroszeUp(double value) {
  value = BezResztyBinarnej(value);
  double thousandths = platform::RoundDecimal(value, 3, Rounding::kTowardZero);
  // The product with 1000 may miss the whole number slightly, so it is rounded before the last
  // digit is taken. Without the absolute value, -1.235 would leave -5 and the test would fail.
  bool endsInFive = std::fmod(std::abs(std::round(thousandths * 1000)), 10.0) == 5;
  // The 0.001 is added to the uncut value, so later decimals stay in the argument: 1.2359 becomes
  // 1.2369. It is added for negative values too, which moves -1.235 to -1.234 and so toward zero.
  double argument =
      endsInFive ? platform::RoundSignificant(value + 0.001, kSumDigits) : thousandths;
  return {argument, platform::RoundDecimal(argument, 2, Rounding::kHalfEven)};
}

// The sign picks the mode: 2.5 goes to 3, but -2.5 and -2.7 both go to -2.
Rounded ToZlote(double value) {
  value = BezResztyBinarnej(value);
  double rounded = platform::RoundDecimal(
      value, 0, value < 0 ? Rounding::kTowardZero : Rounding::kHalfAwayFromZero);
  return {rounded, rounded};
}

// The nudge makes a positive value with 5 in the hundredths go up rather than to
// the even neighbour.
Rounded ToTenths(double value) {
  // One call both adds the nudge and drops the binary remainder. 2.25 becomes 2.2501 and gives
  // 2.3; -2.25 becomes -2.2499 and gives -2.2.
  double nudged = platform::RoundSignificant(value + 0.0001, kSumDigits);
  double rounded = platform::RoundDecimal(nudged, 1, Rounding::kHalfEven);
  return {rounded, rounded};
}

// The number is read before anything is assigned, so a text that fails to convert leaves the
// Variant as it was. After success the Variant holds a number even if it held text.
double RoundInPlace(platform::Variant& argument, Rounded (*round)(double)) {
  Rounded rounded = round(argument.Number());
  argument = rounded.argument;
  return rounded.result;
}

double RoundInPlace(double& argument, Rounded (*round)(double)) {
  Rounded rounded = round(argument);
  argument = rounded.argument;
  return rounded.result;
}

// Halves here go away from zero, unlike in ToGrosze: 1.005 prints as "1,01" but rounds to 1.00. An
// amount that must print as it was rounded has to be rounded first.
std::string TwoDecimals(double amount) {
  return platform::FormatNumber(amount, "0.00");
}

std::string PaddedAmount(const platform::Variant& amount, std::size_t width) {
  return WyrownajDoPrawejCale(TwoDecimals(amount.Number()), width);
}

// The "#" picture writes no digit for zero, which leaves only the padding.
std::string PaddedWholeNumber(const platform::Variant& number, std::size_t width) {
  return WyrownajDoPrawej(platform::FormatNumber(number.Number(), "#"), width);
}

std::string ZeroPaddedGrosze(const platform::Variant& amount, std::size_t width) {
  // Rounding comes before the multiplication so that the half is decided on the amount itself:
  // 1234.565 gives 1234.56, then 123456. CLng removes what the multiplication may add and raises
  // the overflow error.
  double grosze = platform::RoundDecimal(amount.Number(), 2, Rounding::kHalfEven) * 100;
  std::string digits = std::to_string(platform::CLng(grosze));
  // Putting a full width of zeros in front means there are always enough characters to take. The
  // sign stays beside its digits: "0000000" and "-123" give "000-123".
  return platform::Right(std::string(width, '0') + digits, width);
}

}  // namespace

std::string PrzecinekNaKropke(std::string& Tekst) {
  // as_const selects the const overload; without it this function would call itself without end.
  Tekst = PrzecinekNaKropke(std::as_const(Tekst));
  return Tekst;
}
std::string PrzecinekNaKropke(const std::string& Tekst) {
  return platform::Replace(Tekst, ",", ".");
}

double WartoscPola(const std::string& tekst) {
  return platform::Val(PrzecinekNaKropke(tekst));
}

double ZaokraglijDoGroszy(platform::Variant& Kwota) {
  return RoundInPlace(Kwota, ToGrosze);
}
double ZaokraglijDoGroszy(double& Kwota) {
  return RoundInPlace(Kwota, ToGrosze);
}
// Takes constants and temporaries, which cannot bind to the replacing overloads.
double ZaokraglijDoGroszy(const platform::Variant& Kwota) {
  return ToGrosze(Kwota.Number()).result;
}

double ZaokraglijDoGroszyWGore(platform::Variant& Kwota) {
  return RoundInPlace(Kwota, ToGroszeUp);
}
double ZaokraglijDoGroszyWGore(double& Kwota) {
  return RoundInPlace(Kwota, ToGroszeUp);
}
double ZaokraglijDoGroszyWGore(const platform::Variant& Kwota) {
  return ToGroszeUp(Kwota.Number()).result;
}

double ZaokraglijDoZlotych(platform::Variant& Kwota) {
  return RoundInPlace(Kwota, ToZlote);
}
double ZaokraglijDoZlotych(double& Kwota) {
  return RoundInPlace(Kwota, ToZlote);
}
double ZaokraglijDoZlotych(const platform::Variant& Kwota) {
  return ToZlote(Kwota.Number()).result;
}

double Grosze(double kwota) {
  return ToGrosze(kwota).result;
}
double Zlote(double kwota) {
  return ToZlote(kwota).result;
}

double ZaokraglijDoDziesiatych(platform::Variant& Wartosc) {
  return RoundInPlace(Wartosc, ToTenths);
}
double ZaokraglijDoDziesiatych(double& Wartosc) {
  return RoundInPlace(Wartosc, ToTenths);
}
double ZaokraglijDoDziesiatych(const platform::Variant& Wartosc) {
  return ToTenths(Wartosc.Number()).result;
}

std::string FormatujKwote7(const platform::Variant& Kwota) {
  return PaddedAmount(Kwota, 7);
}
std::string FormatujKwote8(const platform::Variant& Kwota) {
  return PaddedAmount(Kwota, 8);
}
std::string FormatujKwote9(const platform::Variant& Kwota) {
  return PaddedAmount(Kwota, 9);
}
std::string FormatujKwote10(const platform::Variant& Kwota) {
  return PaddedAmount(Kwota, 10);
}
std::string FormatujKwote11(const platform::Variant& Kwota) {
  return PaddedAmount(Kwota, 11);
}

std::string FormatujKwoteCala(const platform::Variant& Kwota, std::size_t Szerokosc) {
  return PaddedAmount(Kwota, Szerokosc);
}
std::string WyrownajDoPrawejCale(const std::string& Tekst, std::size_t Szerokosc) {
  // The minimum keeps the unsigned subtraction from wrapping: a text of 10 in a width of 9 gives 9
  // - 9, so no blanks.
  return platform::Space(Szerokosc - std::min(Szerokosc, platform::Len(Tekst))) + Tekst;
}

std::string KwotaNaTekst10(platform::Variant& Kwota) {
  std::string text = TwoDecimals(Kwota.Number());
  // The Variant now holds text with a decimal comma, so any rounding of it belongs before this
  // call.
  Kwota = text;
  return WyrownajDoPrawejCale(text, 10);
}
std::string KwotaNaTekst10(const platform::Variant& Kwota) {
  return PaddedAmount(Kwota, 10);
}

std::string FormatujLiczbe2(const platform::Variant& Liczba) {
  return PaddedWholeNumber(Liczba, 2);
}
std::string FormatujLiczbe3(const platform::Variant& Liczba) {
  return PaddedWholeNumber(Liczba, 3);
}

std::string WyrownajDoPrawej(const std::string& Tekst, std::size_t Szerokosc) {
  return platform::Right(platform::Space(Szerokosc) + Tekst, Szerokosc);
}
std::string WyrownajDoPrawej10(const std::string& Tekst) {
  return WyrownajDoPrawej(Tekst, 10);
}

std::string KwotaWGroszach7(const platform::Variant& Kwota) {
  return ZeroPaddedGrosze(Kwota, 7);
}
std::string KwotaWGroszach8(const platform::Variant& Kwota) {
  return ZeroPaddedGrosze(Kwota, 8);
}
std::string KwotaWGroszach10(const platform::Variant& Kwota) {
  return ZeroPaddedGrosze(Kwota, 10);
}
std::string KwotaWGroszach11(const platform::Variant& Kwota) {
  return ZeroPaddedGrosze(Kwota, 11);
}
std::string KwotaWGroszach12(const platform::Variant& Kwota) {
  return ZeroPaddedGrosze(Kwota, 12);
}

std::string LiczbaZZerami2(const platform::Variant& Liczba) {
  // CLng sends a half to the even neighbour, so 2.5 gives "02".
  return platform::Right("0" + std::to_string(platform::CLng(Liczba.Number())), 2);
}

std::string OdwrocDate(std::string& Data) {
  Data = OdwrocDate(std::as_const(Data));
  return Data;
}
std::string OdwrocDate(const std::string& Data) {
  // In "2004-03-15" the third character is a digit, so only a turned date stops here and a second
  // call changes nothing.
  if (platform::Mid(Data, 3, 1) == "-")
    return Data;
  // Positions count from 1, so the month starts at 6. The length is not checked: an empty text
  // gives "--".
  return platform::Right(Data, 2) + "-" + platform::Mid(Data, 6, 2) + "-" + platform::Left(Data, 4);
}

}  // namespace trelvin
