// The rule of the working-time fraction, its stored and index forms and the
// wage calculation's reading of a stored one: functions of values, which the
// calculation uses. Its typed forms are in ulamek_etatu_wpisany.cpp.
#include "common/ulamek_etatu.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

constexpr std::size_t kSzerokoscCzesci = 3;

std::string CzescEtatu(int czesc) {
  return platform::PadLeft(std::to_string(czesc), kSzerokoscCzesci);
}

bool CzescDozwolona(double czesc) {
  return czesc >= 1 && czesc <= kNajwiekszaCzescEtatu && std::trunc(czesc) == czesc;
}

// A part of a stored fraction: digits with blanks before them, nothing else.
std::optional<int> CzescZapisana(std::string_view czesc) {
  const std::string cyfry = platform::LTrim(czesc);
  if (cyfry.empty() || cyfry.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoi(cyfry);
}

}  // namespace

bool EtatDozwolony(double licznik, double mianownik) {
  return CzescDozwolona(licznik) && CzescDozwolona(mianownik) && licznik <= mianownik;
}

std::string TekstEtatu(const UlamekEtatu& etat) {
  return CzescEtatu(etat.licznik) + CzescEtatu(etat.mianownik);
}

std::optional<UlamekEtatu> EtatZapisany(std::string_view tekst) {
  if (platform::Len(tekst) != 2 * kSzerokoscCzesci)
    return std::nullopt;
  const std::optional<int> l = CzescZapisana(platform::Left(tekst, kSzerokoscCzesci));
  const std::optional<int> m = CzescZapisana(platform::Right(tekst, kSzerokoscCzesci));
  if (!l || !m || !EtatDozwolony(*l, *m))
    return std::nullopt;
  return UlamekEtatu{*l, *m};
}

std::optional<OdczytEtatu> OdczytajEtat(std::string_view tekst) {
  const std::string licznik = platform::Trim(platform::Left(tekst, kSzerokoscCzesci));
  const std::string mianownik = platform::Trim(platform::Right(tekst, kSzerokoscCzesci));
  for (const std::string* czesc : {&licznik, &mianownik}) {
    if (czesc->find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
  }
  const double l = platform::Val(licznik);
  const double m = platform::Val(mianownik);
  if (m > 0 && l > m)
    return std::nullopt;
  if (platform::Val(tekst) == 0)
    return OdczytEtatu{OdczytEtatu::Rodzaj::kPelnyEtat, {}};
  if (m == 0)
    return OdczytEtatu{OdczytEtatu::Rodzaj::kWskaznikPlacy, {}};
  return OdczytEtatu{OdczytEtatu::Rodzaj::kUlamek, {static_cast<int>(l), static_cast<int>(m)}};
}

bool WskaznikEtatuDozwolony(double wskaznik) {
  // 15 significant digits of 1/999 fall short of it by less than this.
  constexpr double kDokladnosc = 1e-12;
  return wskaznik <= 1 && wskaznik * kNajwiekszaCzescEtatu >= 1 - kDokladnosc;
}

}  // namespace trelvin
