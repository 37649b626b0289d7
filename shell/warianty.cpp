// Reading the payer-specific variants file line by line.
#include "shell/warianty.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/error.h"
#include "platform/record_file.h"
#include "shell/global_state.h"

namespace trelvin {
namespace {

// A quoted item at `pozycja` (blanks before it skipped): its text, and the
// position after the closing quote; nothing when there is no whole quoted item.
std::optional<std::string> CzytajCytat(std::string_view linia, std::size_t& pozycja) {
  while (pozycja < linia.size() && linia[pozycja] == ' ')
    ++pozycja;
  if (pozycja >= linia.size() || linia[pozycja] != '"')
    return std::nullopt;
  const std::size_t koniec = linia.find('"', pozycja + 1);
  if (koniec == std::string_view::npos)
    return std::nullopt;
  std::string tekst(linia.substr(pozycja + 1, koniec - pozycja - 1));
  pozycja = koniec + 1;
  while (pozycja < linia.size() && linia[pozycja] == ' ')
    ++pozycja;
  return tekst;
}

// The two items of a line "name","payer"; nothing for a line of another shape.
std::optional<std::pair<std::string, std::string>> DwaCytaty(std::string_view linia) {
  std::size_t pozycja = 0;
  auto pierwszy = CzytajCytat(linia, pozycja);
  if (!pierwszy || pozycja >= linia.size() || linia[pozycja] != ',')
    return std::nullopt;
  ++pozycja;
  auto drugi = CzytajCytat(linia, pozycja);
  if (!drugi || pozycja != linia.size())
    return std::nullopt;
  return std::make_pair(*pierwszy, *drugi);
}

}  // namespace

bool WariantPlatnika(const std::string& wariant, const std::string& platnik) {
  std::optional<platform::RecordReader> plik;
  try {
    plik.emplace(SciezkaDanych + "\\dane\\warianty.dat");
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() == 53 || blad.Number() == 76)
      return false;
    throw;
  }
  while (!plik->Eof()) {
    const auto wpis = DwaCytaty(plik->LineInput());
    if (wpis && wpis->first == wariant && wpis->second == platnik)
      return true;
  }
  return false;
}

}  // namespace trelvin
