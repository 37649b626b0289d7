// The one reading of a bank account number typed into any window or stored in
// any record, and the refusal that names the box holding another text.
#include "pay_settings/numer_konta.h"

#include <cctype>

#include "common/liczby_wpisane.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace trelvin {

std::string CyfryKonta(std::string_view konto) {
  std::string cyfry;
  for (const char znak : konto) {
    if (znak != ' ')
      cyfry += znak;
  }
  return cyfry;
}

std::optional<std::string> NumerKonta(std::string_view wpisany) {
  const std::string bezBlankowPrzed = platform::LTrim(wpisany);
  std::string_view tekst = bezBlankowPrzed;
  if (platform::UCase(tekst.substr(0, 2)) == "PL")
    tekst.remove_prefix(2);
  std::string cyfry;
  for (const char znak : tekst) {
    if (std::isdigit(static_cast<unsigned char>(znak)) != 0)
      cyfry += znak;
    else if (znak != ' ' && znak != '-')
      return std::nullopt;
  }
  if (cyfry.size() != kCyfrNumeruKonta)
    return std::nullopt;
  return cyfry;
}

std::string KontoDoZapisu(const std::string& tekst) {
  return NumerKonta(tekst).value_or(tekst);
}

bool KontoWpisanePoprawne(std::string_view etykieta, std::string_view tekst) {
  if (platform::Trim(tekst).empty() || NumerKonta(tekst))
    return true;
  platform::MsgBox("Błędny numer konta w polu " + EtykietaJakNaEkranie(etykieta) +
                       " (numer konta to 26 cyfr: można je rozdzielić odstępami lub kreskami "
                       "i poprzedzić literami PL)",
                   platform::mb::kExclamation, "Błąd");
  return false;
}

}  // namespace trelvin
