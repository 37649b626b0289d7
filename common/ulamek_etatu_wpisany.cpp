// The typed forms of the working-time fraction and the message that refuses
// one; the rule and the stored forms they use are in ulamek_etatu.cpp.
#include "common/ulamek_etatu.h"

#include <cstddef>
#include <string>

#include "common/liczby_wpisane.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// Turns typed text into a fraction or a refusal. Both check functions run the matching parser and
// come here when it gives nothing, so the wording is the same for one box and for two. The one-box
// parser tries the stored form first and then splits the text for the two-box parser, which
// applies the rule.
void PokazBladEtatu(std::string_view etykieta) {
  platform::MsgBox("Błędny etat w polu " + EtykietaJakNaEkranie(etykieta) +
                       " (wpisz licznik i mianownik: liczby całkowite od 1 do " +
                       std::to_string(kNajwiekszaCzescEtatu) +
                       ", licznik nie większy od mianownika)",
                   platform::mb::kExclamation, "Błąd");
}

}  // namespace

std::optional<UlamekEtatu> EtatWpisany(std::string_view licznik, std::string_view mianownik) {
  const std::optional<double> l = LiczbaWpisana(licznik);
  const std::optional<double> m = LiczbaWpisana(mianownik);
  // Both numbers must exist before they are dereferenced. The rule admits whole numbers from 1 to
  // 999, so the casts below lose nothing.
  if (!l || !m || !EtatDozwolony(*l, *m))
    return std::nullopt;
  return UlamekEtatu{static_cast<int>(*l), static_cast<int>(*m)};
}

bool EtatWpisanyPoprawny(std::string_view etykieta, std::string_view licznik,
                         std::string_view mianownik) {
  if (EtatWpisany(licznik, mianownik))
    return true;
  PokazBladEtatu(etykieta);
  return false;
}

std::optional<UlamekEtatu> EtatWJednymPolu(std::string_view tekst) {
  // This must come before the split: "100200" is 100 over 200 in the stored form but has no
  // separator to split at.
  if (std::optional<UlamekEtatu> zapisany = EtatZapisany(tekst))
    return zapisany;
  const std::string wpisany = platform::Trim(tekst);
  std::size_t koniec = wpisany.find('/');
  std::size_t poczatek = koniec == std::string::npos ? std::string::npos : koniec + 1;
  // A slash wins over blanks, so "1 / 2" splits into "1 " and " 2". Without one, the first blank
  // ends the numerator and the next non-blank starts the denominator: "1  2" gives positions 1 and
  // 3.
  if (koniec == std::string::npos) {
    koniec = wpisany.find(' ');
    poczatek = wpisany.find_first_not_of(' ', koniec);
  }
  // Reached by an empty text or a single number, where the search for a blank fails and the search
  // from there fails too. "1/" goes on with an empty denominator, which is refused as no number.
  if (poczatek == std::string::npos)
    return std::nullopt;
  return EtatWpisany(std::string_view(wpisany).substr(0, koniec),
                     std::string_view(wpisany).substr(poczatek));
}

bool EtatWpisanyPoprawny(std::string_view etykieta, std::string_view tekst) {
  if (EtatWJednymPolu(tekst))
    return true;
  PokazBladEtatu(etykieta);
  return false;
}

}  // namespace trelvin
