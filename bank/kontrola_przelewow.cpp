// The checks of a transfer before it reaches the bank and their messages.
#include "bank/kontrola_przelewow.h"

#include <algorithm>

#include "pay_settings/numer_konta.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {

bool KwotaDoWyplaty(double kwota) {
  return kwota > 0;
}

bool KontoBanku(const std::string& numerKonta, const std::string& numerBanku) {
  const std::string konto = CyfryKonta(numerKonta);
  const std::string bank = CyfryKonta(numerBanku);
  const std::size_t n = platform::Len(bank);
  return platform::Mid(konto, 3, n) == bank || platform::Left(konto, n) == bank;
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

namespace {

std::string PrzelewDla(const std::string& nazwisko, const std::string& imie, double kwota) {
  return NazwaPracownika(nazwisko, imie) + ": " + platform::FormatNumber(kwota, "0.00") + " zł";
}

// The transfer with the account it would go to, on one line.
std::string PrzelewNaKonto(const std::string& nazwisko, const std::string& imie, double kwota,
                           const std::string& konto) {
  const std::string numer = platform::Trim(ZamienNaSpacje(konto, kKonceWiersza));
  return PrzelewDla(nazwisko, imie, kwota) + ", " +
         (numer.empty() ? "brak numeru konta" : "konto " + numer);
}

}  // namespace

void UwagiPrzelewow::Pominiety(const std::string& nazwisko, const std::string& imie, double kwota) {
  pominiete_.push_back(PrzelewDla(nazwisko, imie, kwota));
}

void UwagiPrzelewow::InnyBank(const std::string& nazwisko, const std::string& imie, double kwota,
                              const std::string& konto) {
  innyBank_.push_back(PrzelewNaKonto(nazwisko, imie, kwota, konto));
}

std::optional<std::string> UwagiPrzelewow::KontoPrzelewu(const std::string& nazwisko,
                                                         const std::string& imie, double kwota,
                                                         const std::string& konto) {
  std::optional<std::string> numer = NumerKonta(konto);
  if (!numer)
    bledneKonta_.push_back(PrzelewNaKonto(nazwisko, imie, kwota, konto));
  return numer;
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
  if (!innyBank_.empty()) {
    tresc += "\n\nPominięto przelewy, których konto nie należy do tego banku:";
    for (const std::string& p : innyBank_)
      tresc += "\n" + p;
  }
  if (!bledneKonta_.empty()) {
    tresc += "\n\nPominięto przelewy bez poprawnego numeru konta (26 cyfr):";
    for (const std::string& p : bledneKonta_)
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
