// What each typed value of the number boxes' tables gives in a box of a kind.
#include "testkit/wpisane_liczby.h"

#include <utility>

namespace testkit {
namespace {

using trelvin::RodzajLiczby;

// Each reason starts with a space because OdmowaWartosci joins it straight onto the box's name.
const char kUjemna[] = " (ta liczba nie może być ujemna: wpisz ją bez minusa)";
const char kGrosze[] = " (kwotę wpisz w pełnych groszach: najwyżej dwie cyfry po przecinku)";
const char kPolowki[] = " (wpisz liczbę dni, całą lub z połową dnia: np. 2 albo 2,5)";
const char kGodziny[] = " (godziny wpisz najwyżej z dwiema cyframi po przecinku)";
const char kWskaznik[] =
    " (wskaźnik etatu to licznik etatu przez mianownik: liczba większa od 0, najwyżej 1)";

// A kind left out here refuses "-5", "-100" and "-0" alike with kUjemna, so even a negative zero
// counts as negative there.
bool ZeZnakiem(RodzajLiczby rodzaj) {
  return rodzaj == RodzajLiczby::kDowolna || rodzaj == RodzajLiczby::kKwotaZeZnakiem;
}

// What "0,005" gives: none for a kind that takes it.
std::optional<std::string> OdmowaTysiecznych(RodzajLiczby rodzaj) {
  // The kinds that take the value are listed instead of falling to a default, so a compiler that
  // warns of unhandled enumerators points here when a kind is added.
  switch (rodzaj) {
    case RodzajLiczby::kKwota:
    case RodzajLiczby::kKwotaZeZnakiem:
      return kGrosze;
    case RodzajLiczby::kDniZPolowkami:
      return kPolowki;
    case RodzajLiczby::kGodziny:
      return kGodziny;
    case RodzajLiczby::kWskaznikEtatu:
      return kWskaznik;
    case RodzajLiczby::kDowolna:
    case RodzajLiczby::kNieujemna:
    case RodzajLiczby::kKwotaLubUlamek:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::vector<WpisanaLiczba> WpisaneLiczby(RodzajLiczby rodzaj) {
  std::vector<WpisanaLiczba> wyniki;
  // Only the first element names its type; the braced ones after it take the same pair of text and
  // double. "-0" is expected to come out as plain 0.
  for (const auto& [tekst, liczba] : {std::pair{"-5", -5.0}, {"-100", -100.0}, {"-0", 0.0}}) {
    if (ZeZnakiem(rodzaj))
      wyniki.push_back({tekst, std::nullopt, liczba});
    else
      wyniki.push_back({tekst, kUjemna});
  }
  // The number is filled in for refusing kinds too, so read wartosc only when odmowa holds
  // nothing.
  wyniki.push_back({"0,005", OdmowaTysiecznych(rodzaj), 0.005});
  if (rodzaj == RodzajLiczby::kWskaznikEtatu)
    wyniki.push_back({"2,5", kWskaznik});
  else
    wyniki.push_back({"2,5", std::nullopt, 2.5});
  // An empty reason is still a refusal, because callers test whether the optional holds a value:
  // "abc" gives the message with nothing after the box's name.
  wyniki.push_back({"1e3", ""});
  wyniki.push_back({"abc", ""});
  return wyniki;
}

const std::vector<std::string>& WartosciProbne() {
  // Built once, on the first call. Any kind would do here, since WpisaneLiczby gives the same
  // texts in the same order for each and only the outcomes differ.
  static const std::vector<std::string> wartosci = [] {
    std::vector<std::string> teksty;
    for (const WpisanaLiczba& liczba : WpisaneLiczby(RodzajLiczby::kDowolna))
      teksty.push_back(liczba.tekst);
    return teksty;
  }();
  return wartosci;
}

std::optional<std::string> OdmowaWartosci(const PoleProbne& pole, const std::string& wartosc) {
  const std::string przed = "Błędna liczba w polu " + pole.nazwa;
  // A count box is answered before the table is looked at, whatever the text, so this holds only
  // for texts such a box refuses, as it does those of WartosciProbne.
  if (pole.rodzaj == RodzajPola::kCalkowita)
    return przed + " (wpisz liczbę całkowitą od 0 do " + pole.najwieksza + ")";
  const RodzajLiczby rodzaj = pole.rodzaj == RodzajPola::kKwota ? RodzajLiczby::kKwota
                              : pole.rodzaj == RodzajPola::kNieujemna
                                  ? RodzajLiczby::kNieujemna
                                  : RodzajLiczby::kKwotaLubUlamek;
  // For a kKwota box "0,005" gives the message ending in kGrosze, while "2,5" is found with no
  // reason and gives nothing.
  for (const WpisanaLiczba& liczba : WpisaneLiczby(rodzaj))
    if (liczba.tekst == wartosc)
      return liczba.odmowa ? std::optional(przed + *liczba.odmowa) : std::nullopt;
  // A text outside the table is reported as refused, with no reason added.
  return przed;
}

}  // namespace testkit
