// The reader of the payer-specific variants file: one line per entry, the
// variant's name and the payer, each in double quotes, separated by a comma.
#include "shell/warianty.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/files.h"
#include "platform/record_file.h"
#include "shell/global_state.h"

namespace trelvin {
namespace {

void PominOdstepy(std::string_view& linia) {
  while (!linia.empty() && (linia.front() == ' ' || linia.front() == '\t'))
    linia.remove_prefix(1);
}

// The quoted item at the start of the line (blanks before it skipped); the line
// keeps what follows its closing quote. Nothing when the line holds no such item.
std::optional<std::string> WezCytat(std::string_view& linia) {
  PominOdstepy(linia);
  if (linia.empty() || linia.front() != '"')
    return std::nullopt;
  const std::size_t koniec = linia.find('"', 1);
  if (koniec == std::string_view::npos)
    return std::nullopt;
  std::string tekst(linia.substr(1, koniec - 1));
  linia.remove_prefix(koniec + 1);
  return tekst;
}

// The two items of a well-formed line: a quoted item, a comma, a quoted item,
// then nothing but blanks.
std::optional<std::pair<std::string, std::string>> DwaCytaty(std::string_view linia) {
  std::optional<std::string> pierwszy = WezCytat(linia);
  PominOdstepy(linia);
  if (!pierwszy || linia.empty() || linia.front() != ',')
    return std::nullopt;
  linia.remove_prefix(1);
  std::optional<std::string> drugi = WezCytat(linia);
  PominOdstepy(linia);
  if (!drugi || !linia.empty())
    return std::nullopt;
  return std::make_pair(std::move(*pierwszy), std::move(*drugi));
}

}  // namespace

bool WariantPlatnika(const std::string& wariant, const std::string& platnik) {
  const std::string sciezka = SciezkaDanych + "\\dane\\warianty.dat";
  if (!platform::FileExists(sciezka))
    return false;
  platform::RecordReader plik(sciezka);
  while (!plik.Eof()) {
    const auto wpis = DwaCytaty(plik.LineInput());
    if (wpis && wpis->first == wariant && wpis->second == platnik)
      return true;
  }
  return false;
}

}  // namespace trelvin
