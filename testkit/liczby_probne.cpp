// The table of the typed values tried in every number box and what each kind
// of box makes of them.
#include "testkit/liczby_probne.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testkit {
namespace {

const std::string kUjemna = " (ta liczba nie może być ujemna: wpisz ją bez minusa)";
const std::string kGrosze = " (kwotę wpisz w pełnych groszach: najwyżej dwie cyfry po przecinku)";
const std::string kZadna;  // a text that is no number: the caption alone

// For each value the words an amount, a rate and an amount-or-fraction box
// add to their message; nothing where the box takes the value. A count box
// refuses every one of them.
struct Odmowy {
  std::optional<std::string> kwota;
  std::optional<std::string> nieujemna;
  std::optional<std::string> kwotaLubUlamek;
};

const std::map<std::string, Odmowy>& TabelaOdmow() {
  static const std::map<std::string, Odmowy> tabela = {
      {"-5", {kUjemna, kUjemna, kUjemna}},
      {"-100", {kUjemna, kUjemna, kUjemna}},
      {"-0", {kUjemna, kUjemna, kUjemna}},
      {"0,005", {kGrosze, std::nullopt, std::nullopt}},
      {"2,5", {std::nullopt, std::nullopt, std::nullopt}},
      {"1e3", {kZadna, kZadna, kZadna}},
      {"abc", {kZadna, kZadna, kZadna}},
  };
  return tabela;
}

}  // namespace

const std::vector<std::string>& WartosciProbne() {
  static const std::vector<std::string> wartosci = {"-5",  "-100", "-0", "0,005",
                                                    "2,5", "1e3",  "abc"};
  return wartosci;
}

std::optional<std::string> OdmowaWartosci(const PoleProbne& pole, const std::string& wartosc) {
  const std::string przed = "Błędna liczba w polu " + pole.nazwa;
  if (pole.rodzaj == RodzajPola::kCalkowita)
    return przed + " (wpisz liczbę całkowitą od 0 do " + pole.najwieksza + ")";
  const Odmowy& odmowy = TabelaOdmow().at(wartosc);
  const std::optional<std::string>& po = pole.rodzaj == RodzajPola::kKwota ? odmowy.kwota
                                         : pole.rodzaj == RodzajPola::kNieujemna
                                             ? odmowy.nieujemna
                                             : odmowy.kwotaLubUlamek;
  if (!po)
    return std::nullopt;
  return przed + *po;
}

}  // namespace testkit
