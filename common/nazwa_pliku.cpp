// The plain-name check, character by character, the reserved names and the
// list date of digits.
#include "common/nazwa_pliku.h"

#include <array>
#include <string_view>

#include "platform/error.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// Decides whether typed text can serve as a file or folder name and turns unfit text into one that
// can. ZnakNazwy judges a single character for both ZwyklaNazwa, which refuses the text, and
// ZnakiNazwyPliku, which replaces the character. Reserved names are compared after upper-casing,
// so entries here must be in capitals.
constexpr std::array<std::string_view, 4> kNazwyZastrzezone = {"DANE", "TYMCZ", "TYM", "BAZA1"};

constexpr std::string_view kPolskieLitery = "ĄĆĘŁŃÓŚŹŻąćęłńóśźż";

bool ZnakNazwy(const std::string& znak) {
  if (znak.size() == 1) {
    const char c = znak[0];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  }
  // A character longer than one byte passes only if it is among the Polish letters; InStr counts
  // from 1, so 0 means not found.
  return platform::InStr(kPolskieLitery, znak) > 0;
}

}  // namespace

bool ZwyklaNazwa(const std::string& nazwa) {
  const std::size_t dlugosc = platform::Len(nazwa);
  if (dlugosc == 0 || NazwaZastrzezona(nazwa))
    return false;
  for (std::size_t i = 1; i <= dlugosc; ++i) {
    if (!ZnakNazwy(platform::Mid(nazwa, i, 1)))
      return false;
  }
  return true;
}

bool CzescNazwyPliku(const std::string& czesc) {
  // A single dot passes, so "C01 X00.T47" is accepted and "a..b" is not.
  for (std::string_view zakazany : {"\\", "/", ":", ".."}) {
    if (czesc.find(zakazany) != std::string::npos)
      return false;
  }
  return true;
}

std::string ZnakiNazwyPliku(const std::string& tekst) {
  std::string nazwa;
  const std::size_t dlugosc = platform::Len(tekst);
  for (std::size_t i = 1; i <= dlugosc; ++i) {
    const std::string znak = platform::Mid(tekst, i, 1);
    nazwa += ZnakNazwy(znak) ? znak : "_";
  }
  return nazwa;
}

bool DataZCyfr(const std::string& data) {
  // The length test comes first, so the fixed indexes below stay inside the text. Only the shape
  // is checked: "00-00-0000" passes.
  if (data.size() != 10 || data[2] != '-' || data[5] != '-')
    return false;
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (data[i] < '0' || data[i] > '9')
      return false;
  }
  return true;
}

void SprawdzCzescSciezki(bool poprawna) {
  if (!poprawna)
    throw platform::RuntimeError(platform::err::kBadFileName, "no plain name for a path");
}

bool NazwaZastrzezona(const std::string& nazwa) {
  const std::string wielkimi = platform::UCase(nazwa);
  for (std::string_view zastrzezona : kNazwyZastrzezone) {
    if (wielkimi == zastrzezona)
      return true;
  }
  return false;
}

std::string KomunikatNazwyZastrzezonej(const std::string& nazwa) {
  // The names are written out again here, so a change to kNazwyZastrzezone must be repeated in
  // this text.
  return "Nazwa \"" + nazwa +
         "\" jest zastrzeżona dla plików programu (DANE, TYMCZ, TYM, BAZA1): wpisz inny skrót.";
}

}  // namespace trelvin
