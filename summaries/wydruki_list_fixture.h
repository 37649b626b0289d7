// What the tests of the hours and additional-payments printouts read back: the
// employer's contribution lines of a printout and the items of a sums file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/text.h"

namespace trelvin {

// The amounts after "=" of the printed employer's contribution lines and of
// their total, in print order.
inline std::vector<std::string> SkladkiZakladuWydruku(const std::vector<std::string>& linie) {
  std::vector<std::string> kwoty;
  for (const std::string& l : linie)
    if (l.find("Składka zakładu na") != std::string::npos ||
        l.find("Razem składki ubezpieczeniowe zakładu") != std::string::npos)
      kwoty.push_back(platform::Trim(l.substr(l.rfind('=') + 1)));
  return kwoty;
}

// The items of a sums file's line, each as written before its comma.
inline std::vector<std::string> PolaSumy(const std::string& plik) {
  std::vector<std::string> pola;
  std::size_t poczatek = 0;
  for (std::size_t koniec; (koniec = plik.find(',', poczatek)) != std::string::npos;
       poczatek = koniec + 1)
    pola.push_back(plik.substr(poczatek, koniec - poczatek));
  return pola;
}

}  // namespace trelvin
