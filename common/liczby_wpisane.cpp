// The strict reading of typed numbers and the check of a window's number and
// date boxes before its save.
#include "common/liczby_wpisane.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "common/ulamek_etatu.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

bool Cyfra(char znak) {
  return std::isdigit(static_cast<unsigned char>(znak)) != 0;
}

std::string_view BezBlankowWokol(std::string_view tekst) {
  const auto pierwszy = tekst.find_first_not_of(" \t");
  if (pierwszy == std::string_view::npos)
    return {};
  return tekst.substr(pierwszy, tekst.find_last_not_of(" \t") - pierwszy + 1);
}

// The whole part's digits without its blanks, or no value when the blanks do
// not stand between groups of three digits after a first group of one to three.
std::optional<std::string> CyfryCalosci(std::string_view czesc) {
  std::string cyfry;
  std::size_t grupa = 0;
  bool poBlanku = false;
  for (const char znak : czesc) {
    if (znak == ' ') {
      if (grupa == 0 || grupa > 3 || (poBlanku && grupa != 3))
        return std::nullopt;
      poBlanku = true;
      grupa = 0;
      continue;
    }
    if (!Cyfra(znak))
      return std::nullopt;
    cyfry += znak;
    ++grupa;
  }
  if (poBlanku && grupa != 3)
    return std::nullopt;
  return cyfry;
}

bool SameCyfry(std::string_view tekst) {
  for (const char znak : tekst)
    if (!Cyfra(znak))
      return false;
  return true;
}

// True when every box is blank or `blad` finds nothing wrong with it;
// otherwise the message names the first box that is not, by its label between
// `przed` and what `blad` gives for the box.
bool PolaPoprawne(const std::vector<PoleLiczby>& pola,
                  const std::function<std::optional<std::string>(const PoleLiczby&)>& blad,
                  const std::string& przed) {
  for (const PoleLiczby& pole : pola) {
    if (BezBlankowWokol(pole.tekst).empty())
      continue;
    const std::optional<std::string> po = blad(pole);
    if (!po)
      continue;
    platform::MsgBox(przed + EtykietaJakNaEkranie(pole.etykieta) + *po, platform::mb::kExclamation,
                     "Błąd");
    return false;
  }
  return true;
}

bool ZMinusem(std::string_view tekst) {
  const std::string_view liczba = BezBlankowWokol(tekst);
  return !liczba.empty() && liczba.front() == '-';
}

// A typed number has no digit other than 0 after its second decimal: an amount
// in full grosze, hours to the hundredth.
bool WPelnychGroszach(std::string_view tekst) {
  const auto separator = tekst.find_first_of(",.");
  if (separator == std::string_view::npos)
    return true;
  const std::string_view ulamek = BezBlankowWokol(tekst.substr(separator + 1));
  return ulamek.size() <= 2 || ulamek.find_first_not_of('0', 2) == std::string_view::npos;
}

// Why a box's typed number is not one of its kind: nothing when it is,
// otherwise what the message says after the box's label.
std::optional<std::string> BladRodzaju(const PoleLiczby& pole, double liczba) {
  const bool zeZnakiem =
      pole.rodzaj == RodzajLiczby::kDowolna || pole.rodzaj == RodzajLiczby::kKwotaZeZnakiem;
  if (!zeZnakiem && ZMinusem(pole.tekst))
    return " (ta liczba nie może być ujemna: wpisz ją bez minusa)";
  const bool wGroszach = pole.rodzaj == RodzajLiczby::kKwota ||
                         pole.rodzaj == RodzajLiczby::kKwotaZeZnakiem ||
                         (pole.rodzaj == RodzajLiczby::kKwotaLubUlamek && liczba >= 1);
  if (wGroszach && !WPelnychGroszach(pole.tekst))
    return " (kwotę wpisz w pełnych groszach: najwyżej dwie cyfry po przecinku)";
  if (pole.rodzaj == RodzajLiczby::kWskaznikEtatu && !WskaznikEtatuDozwolony(liczba))
    return " (wskaźnik etatu to licznik etatu przez mianownik: liczba większa od 0, najwyżej 1)";
  if (pole.rodzaj == RodzajLiczby::kDniZPolowkami && std::trunc(liczba * 2) != liczba * 2)
    return " (wpisz liczbę dni, całą lub z połową dnia: np. 2 albo 2,5)";
  if (pole.rodzaj == RodzajLiczby::kGodziny && !WPelnychGroszach(pole.tekst))
    return " (godziny wpisz najwyżej z dwiema cyframi po przecinku)";
  return std::nullopt;
}

// Why a box's text is not a number it may hold: nothing when it is one.
std::optional<std::string> BladLiczby(const PoleLiczby& pole) {
  if (pole.calkowita) {
    const double najmniejsza = std::max(0.0, pole.najmniejsza);
    const std::optional<double> liczba = LiczbaCalkowitaWpisana(pole.tekst, pole.najwieksza);
    if (liczba && *liczba >= najmniejsza)
      return std::nullopt;
    return " (wpisz liczbę całkowitą od " + platform::FormatNumber(najmniejsza, "#,##0") + " do " +
           platform::FormatNumber(pole.najwieksza, "#,##0") + ")";
  }
  const std::optional<double> liczba = LiczbaWpisana(pole.tekst);
  if (!liczba || std::abs(*liczba) > pole.najwieksza)
    return std::string();
  if (*liczba < pole.najmniejsza)
    return " (wpisz co najmniej " + platform::FormatNumber(pole.najmniejsza, "#,##0.00") +
           (pole.powodNajmniejszej.empty() ? "" : ": " + std::string(pole.powodNajmniejszej)) + ")";
  return BladRodzaju(pole, *liczba);
}

// A date written with "/" or "." in the places of its separators, written
// with "-" instead; any other text as it is.
std::string ZKreskami(std::string_view tekst) {
  std::string data(tekst);
  if (data.size() == 10) {
    for (const std::size_t miejsce : {2u, 5u}) {
      if (data[miejsce] == '/' || data[miejsce] == '.')
        data[miejsce] = '-';
    }
  }
  return data;
}

}  // namespace

std::optional<double> LiczbaWpisana(std::string_view tekst) {
  tekst = BezBlankowWokol(tekst);
  const bool ujemna = !tekst.empty() && tekst.front() == '-';
  if (ujemna)
    tekst.remove_prefix(1);
  const auto separator = tekst.find_first_of(",.");
  const std::string_view ulamek =
      separator == std::string_view::npos ? std::string_view{} : tekst.substr(separator + 1);
  const std::optional<std::string> calosc = CyfryCalosci(tekst.substr(0, separator));
  if (!calosc || !SameCyfry(ulamek) || (calosc->empty() && ulamek.empty()))
    return std::nullopt;
  // A zero before the point and one after the decimals give the plain form
  // from_chars reads, also for ".5" and "7,".
  const std::string liczba =
      (ujemna ? "-" : "") + (calosc->empty() ? "0" : *calosc) + "." + std::string(ulamek) + "0";
  double wartosc = 0;
  const auto [koniec, blad] =
      std::from_chars(liczba.data(), liczba.data() + liczba.size(), wartosc);
  if (blad != std::errc{} || koniec != liczba.data() + liczba.size() || !std::isfinite(wartosc))
    return std::nullopt;
  return wartosc;
}

std::optional<double> LiczbaCalkowitaWpisana(std::string_view tekst, double najwieksza) {
  const std::optional<double> liczba = LiczbaWpisana(tekst);
  if (!liczba || ZMinusem(tekst) || *liczba > najwieksza || std::trunc(*liczba) != *liczba)
    return std::nullopt;
  return liczba;
}

bool LiczbyWpisanePoprawne(const std::vector<PoleLiczby>& pola) {
  return PolaPoprawne(pola, BladLiczby, "Błędna liczba w polu ");
}

std::string EtykietaJakNaEkranie(std::string_view etykieta) {
  std::string pokazana;
  etykieta = BezBlankowWokol(etykieta);
  for (std::size_t i = 0; i < etykieta.size(); ++i) {
    if (etykieta[i] == '&' && i + 1 < etykieta.size())
      ++i;
    pokazana += etykieta[i];
  }
  return pokazana;
}

std::optional<platform::Date> DataWpisana(std::string_view tekst, UkladDaty uklad) {
  if (uklad == UkladDaty::kZKreskamiLubCiagiem) {
    const std::optional<platform::Date> dzien = DataWpisana(tekst, UkladDaty::kZKreskami);
    return dzien ? dzien : DataWpisana(tekst, UkladDaty::kCiagiem);
  }
  if (uklad == UkladDaty::kZKreskami)
    return platform::ParseDateText(tekst);
  if (uklad == UkladDaty::kZDowolnymRozdzielnikiem)
    return platform::ParseDateText(ZKreskami(tekst));
  if (tekst.size() != 8 || !SameCyfry(tekst))
    return std::nullopt;
  return platform::ParseDateText(std::string(tekst.substr(0, 2)) + "-" +
                                 std::string(tekst.substr(2, 2)) + "-" +
                                 std::string(tekst.substr(4, 4)));
}

bool DatyWpisanePoprawne(const std::vector<PoleDaty>& pola, UkladDaty uklad) {
  const std::string wzor = uklad == UkladDaty::kCiagiem               ? "ddmmrrrr"
                           : uklad == UkladDaty::kZKreskamiLubCiagiem ? "dd-mm-rrrr lub ddmmrrrr"
                                                                      : "dd-mm-rrrr";
  return PolaPoprawne(
      pola,
      [uklad, wzor](const PoleDaty& pole) -> std::optional<std::string> {
        if (DataWpisana(pole.tekst, uklad))
          return std::nullopt;
        return " (wpisz dzień, który jest w kalendarzu, jako " + wzor + ")";
      },
      "Błędna data w polu ");
}

bool TekstyMieszczaSieWPolach(const std::vector<PoleTekstu>& pola) {
  for (const PoleTekstu& pole : pola) {
    if (platform::Len(platform::RTrim(pole.tekst)) <= pole.szerokosc)
      continue;
    platform::MsgBox("Za długi tekst w polu " + EtykietaJakNaEkranie(pole.etykieta) +
                         " (dozwolona liczba znaków: " + std::to_string(pole.szerokosc) + ")",
                     platform::mb::kExclamation, "Błąd");
    return false;
  }
  return true;
}

}  // namespace trelvin
