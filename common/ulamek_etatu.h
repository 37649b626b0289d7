// The working-time fraction ("Etat"): the one rule every box and file that
// stores one takes, its reading from the card's two boxes and from the six
// characters the files hold, the wage calculation's reading of them, its stored
// form, and the index it gives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trelvin {

// The greatest numerator and denominator: each is stored in three characters.
inline constexpr int kNajwiekszaCzescEtatu = 999;

struct UlamekEtatu {
  int licznik = 1;
  int mianownik = 1;
};

// Whether the numerator and the denominator make a working-time fraction: two
// whole numbers from 1 to 999, the numerator not above the denominator (full
// time is 1/1, half time 1/2).
bool EtatDozwolony(double licznik, double mianownik);

// The fraction typed into the numerator's and the denominator's box, each a
// typed number (LiczbaWpisana); nothing when they make no fraction the rule
// takes ("0,5", "1234", "0", an empty box, 2 over 1).
std::optional<UlamekEtatu> EtatWpisany(std::string_view licznik, std::string_view mianownik);

// True when the two boxes hold a fraction the rule takes. Otherwise shows
// "Błędny etat w polu <label> (wpisz licznik i mianownik: liczby całkowite od
// 1 do 999, licznik nie większy od mianownika)" and returns false; the caller
// then saves nothing.
bool EtatWpisanyPoprawny(std::string_view etykieta, std::string_view licznik,
                         std::string_view mianownik);

// The fraction typed into one box: the six characters the files hold ("  1  2"),
// or the numerator and the denominator apart by blanks or one "/" ("1 2",
// "1/2"), each a typed number; nothing when they make no fraction the rule
// takes.
std::optional<UlamekEtatu> EtatWJednymPolu(std::string_view tekst);

// As the two boxes' check, for a fraction typed into one box.
bool EtatWpisanyPoprawny(std::string_view etykieta, std::string_view tekst);

// The six characters the files hold: the numerator right-aligned in the first
// three, the denominator in the last three ("  1  2").
std::string TekstEtatu(const UlamekEtatu& etat);

// The fraction six stored characters hold when it is one the rule takes;
// nothing for any other text ("0,5  1" of an earlier version, "  0  1", an
// empty one).
std::optional<UlamekEtatu> EtatZapisany(std::string_view tekst);

// How the wage calculation reads a stored fraction, the forms earlier versions
// stored included: a zero or empty one ("", "  0  0") is full time; one over a
// denominator of 0 ("  1  0") leaves the pay record's index in force; one that
// reads as its parts stand is that fraction, a zero numerator too ("  0  1",
// whose index 0 pays the base unscaled).
struct OdczytEtatu {
  enum class Rodzaj { kUlamek, kPelnyEtat, kWskaznikPlacy };
  Rodzaj rodzaj = Rodzaj::kPelnyEtat;
  UlamekEtatu ulamek;  // of kUlamek: numerator 0 to 999, denominator 1 to 999
};

// The wage calculation's one reading of the six stored characters, each part
// a whole number after blanks and the numerator not above a denominator above
// 0; nothing for a fraction that does not read so ("0,5  1", which an earlier
// version stored from a typed "0,5", "234  1" from a typed "1234", "  2  1").
std::optional<OdczytEtatu> OdczytajEtat(std::string_view tekst);

// Whether a working-time index is the value of a fraction the rule takes:
// above 0 (at least 1/999) and at most 1. The index is shown and typed with
// at most 15 significant digits, so 1/999 shown is still taken.
bool WskaznikEtatuDozwolony(double wskaznik);

}  // namespace trelvin
