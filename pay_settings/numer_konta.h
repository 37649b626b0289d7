// A bank account number as every window takes it and every use of it reads it:
// 26 digits, which blanks or dashes may group for reading and the letters "PL"
// may precede ("PL61 1090 1362 0000 0001 2345 6789", as bank documents write it).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace trelvin {

inline constexpr std::size_t kCyfrNumeruKonta = 26;

// The digits of a bank's number as typed, the blanks it was typed with taken
// out. Any other character stays, so that a number typed wrongly stays wrong.
std::string CyfryKonta(std::string_view konto);

// The account's 26 digits: blanks around it and blanks or dashes between its
// digits are left out, as is a "PL" (or "pl") before them. Nothing for any
// other text: another count of digits, a letter or sign among them, an empty
// text.
std::optional<std::string> NumerKonta(std::string_view wpisany);

// What a save stores of an account box: its 26 digits when NumerKonta takes
// it, otherwise the text as it stands (empty, or a value of earlier data the
// user did not retype).
std::string KontoDoZapisu(const std::string& tekst);

// True when the account box labelled `etykieta` is empty (or blank) or holds
// an account NumerKonta takes. Otherwise shows "Błędny numer konta w polu
// <label> (...)" saying what an account is, and returns false: the caller
// then saves nothing.
bool KontoWpisanePoprawne(std::string_view etykieta, std::string_view tekst);

}  // namespace trelvin
