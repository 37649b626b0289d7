// The typed values a window's table of number boxes tries in every box, and
// what each gives in a box of a kind: refused with the reason the message adds
// after the box's name, or taken as a number.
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

}  // namespace testkit
