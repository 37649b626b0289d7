// The checks of a transfer before it reaches the bank and their messages.
#include "bank/kontrola_przelewow.h"

#include <algorithm>

#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {

bool KwotaDoWyplaty(double kwota) {
  return kwota > 0;
}

std::string KontoPrzelewu(const std::string& konto) {
  return platform::LTrim(platform::PadRight(konto, 26));
}

bool KontoBanku(const std::string& numerKonta, const std::string& numerBanku) {
  const std::size_t n = platform::Len(numerBanku);
  return platform::Mid(numerKonta, 3, n) == numerBanku ||
         platform::Left(numerKonta, n) == numerBanku;
}

std::string ZamienNaSpacje(std::string_view tekst, std::string_view znaki) {
  std::string wynik(tekst);
  for (char& znak : wynik) {
    if (znaki.find(znak) != std::string_view::npos)
      znak = ' ';
  }
  return wynik;
}

std::string NazwaPracownika(const std::string& nazwisko, const std::string& imie) {
  return platform::Trim(
      ZamienNaSpacje(platform::Trim(nazwisko) + " " + platform::Trim(imie), kKonceWiersza));
}

void UwagiPrzelewow::Pominiety(const std::string& nazwisko, const std::string& imie, double kwota) {
  pominiete_.push_back(NazwaPracownika(nazwisko, imie) + ": " +
                       platform::FormatNumber(kwota, "0.00") + " zł");
}

std::string UwagiPrzelewow::Oczysc(const std::string& tekst, const std::string& rekord) {
  std::string czysty = ZamienNaSpacje(tekst, znaki_);
  if (czysty != tekst &&
      std::find(zmienione_.begin(), zmienione_.end(), rekord) == zmienione_.end())
    zmienione_.push_back(rekord);
  return czysty;
}

std::string UwagiPrzelewow::Tresc() const {
  std::string tresc;
  if (!pominiete_.empty()) {
    tresc += "\n\nPominięto przelewy, których kwota nie jest większa od zera:";
    for (const std::string& p : pominiete_)
      tresc += "\n" + p;
  }
  if (!zmienione_.empty()) {
    tresc += "\n\nZamieniono na spacje " + opisZnakow_ + " w danych:";
    for (const std::string& z : zmienione_)
      tresc += "\n" + z;
  }
  return tresc;
}

}  // namespace trelvin
