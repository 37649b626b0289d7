// The strict reading of typed numbers and the check of a window's number and
// date boxes before its save.
#include "common/liczby_wpisane.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <string>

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

// A label's caption as the window shows it: blanks around it dropped, the "&"
// that marks its access key taken out and "&&" shown as one "&".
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

bool SameCyfry(std::string_view tekst) {
  for (const char znak : tekst)
    if (!Cyfra(znak))
      return false;
  return true;
}

// True when every box is blank or `wpisane` holds for it; otherwise the message
// names the first box that is not, by its label between `przed` and what `po`
// gives for the box.
bool PolaPoprawne(const std::vector<PoleLiczby>& pola,
                  const std::function<bool(const PoleLiczby&)>& wpisane, const std::string& przed,
                  const std::function<std::string(const PoleLiczby&)>& po) {
  for (const PoleLiczby& pole : pola) {
    if (BezBlankowWokol(pole.tekst).empty() || wpisane(pole))
      continue;
    platform::MsgBox(przed + EtykietaJakNaEkranie(pole.etykieta) + po(pole),
                     platform::mb::kExclamation, "Błąd");
    return false;
  }
  return true;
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
  if (!liczba || *liczba < 0 || *liczba > najwieksza || std::trunc(*liczba) != *liczba)
    return std::nullopt;
  return *liczba + 0.0;  // "-0" is the count 0
}

bool LiczbyWpisanePoprawne(const std::vector<PoleLiczby>& pola) {
  return PolaPoprawne(
      pola,
      [](const PoleLiczby& pole) {
        if (pole.calkowita)
          return LiczbaCalkowitaWpisana(pole.tekst, pole.najwieksza).has_value();
        const std::optional<double> liczba = LiczbaWpisana(pole.tekst);
        return liczba && std::abs(*liczba) <= pole.najwieksza && !(pole.nieujemna && *liczba < 0);
      },
      "Błędna liczba w polu ",
      [](const PoleLiczby& pole) {
        if (pole.calkowita)
          return " (wpisz liczbę całkowitą od 0 do " +
                 platform::FormatNumber(pole.najwieksza, "#,##0") + ")";
        if (pole.nieujemna)
          return std::string(" (wpisz liczbę nie mniejszą niż 0)");
        return std::string();
      });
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
      pola, [uklad](const PoleDaty& pole) { return DataWpisana(pole.tekst, uklad).has_value(); },
      "Błędna data w polu ",
      [wzor](const PoleDaty&) {
        return " (wpisz dzień, który jest w kalendarzu, jako " + wzor + ")";
      });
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
