// The typed values a window's table of number boxes tries in every box, and
// what each gives in a box of a kind: refused with the reason the message adds
// after the box's name, or taken as a number; and the whole message a box
// under test shows for a value it refuses.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/liczby_wpisane.h"

namespace testkit {

struct WpisanaLiczba {
  std::string tekst;
  // What "Błędna liczba w polu <label>" is followed by when the box refuses
  // the text; none when it takes it.
  std::optional<std::string> odmowa;
  double wartosc = 0;  // the number a box takes
};

// "-5", "-100", "-0", "0,005", "2,5", "1e3" and "abc" as a box of the kind,
// bounded by no less than 1000, takes or refuses them.
std::vector<WpisanaLiczba> WpisaneLiczby(trelvin::RodzajLiczby rodzaj);

// What a box under test holds: an amount in złoty from 0 held to the grosz; a
// rate or an index from 0 with any decimals; an amount or, below 1, a fraction
// of another amount; a whole count from 0 up to a bound.
enum class RodzajPola { kKwota, kNieujemna, kKwotaLubUlamek, kCalkowita };

// A box of a window under test: its caption as the message names it, its kind
// and, for a count, its greatest value as the message writes it ("999 999").
struct PoleProbne {
  std::string nazwa;
  RodzajPola rodzaj;
  std::string najwieksza = {};
};

// The texts WpisaneLiczby tries, in its order.
const std::vector<std::string>& WartosciProbne();

// Nothing when `wartosc` is taken whole in the box; otherwise the whole message
// "Błędna liczba w polu <caption>..." the window shows.
std::optional<std::string> OdmowaWartosci(const PoleProbne& pole, const std::string& wartosc);

}  // namespace testkit
