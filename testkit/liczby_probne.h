// The typed values a window's number boxes are tried with, and what the one
// typed-number check makes of each for a box of a kind: taken whole, or refused
// with the words the message adds after the box's caption.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace testkit {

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

// "-5", "-100", "-0", "0,005", "2,5", "1e3" and "abc".
const std::vector<std::string>& WartosciProbne();

// Nothing when `wartosc` is taken whole in the box; otherwise the whole message
// "Błędna liczba w polu <caption>..." the window shows.
std::optional<std::string> OdmowaWartosci(const PoleProbne& pole, const std::string& wartosc);

}  // namespace testkit
