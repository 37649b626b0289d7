// Reading the variants file: line by line, each line split into its quoted items.
#include "common/warianty.h"
#include "common/bledy.h"
#include "common/sciezki.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/global_state.h"
#include "platform/error.h"
#include "platform/record_file.h"

namespace trelvin {
namespace {

// The quoted items of a line, separated by commas with blanks around them, or
// nothing when the line holds anything else.
std::optional<std::vector<std::string>> ItemyWCudzyslowach(const std::string& linia) {
  std::vector<std::string> itemy;
  std::size_t i = 0;
  auto pominOdstepy = [&] {
    while (i < linia.size() && (linia[i] == ' ' || linia[i] == '\t'))
      ++i;
  };
  while (true) {
    pominOdstepy();
    if (i >= linia.size() || linia[i] != '"')
      return std::nullopt;
    const std::size_t koniec = linia.find('"', i + 1);
    if (koniec == std::string::npos)
      return std::nullopt;
    itemy.push_back(linia.substr(i + 1, koniec - i - 1));
    i = koniec + 1;
    pominOdstepy();
    if (i == linia.size())
      return itemy;
    if (linia[i] != ',')
      return std::nullopt;
    ++i;
  }
}

}  // namespace

std::vector<WpisWariantu> CzytajWarianty() {
  std::vector<WpisWariantu> wpisy;
  try {
    platform::RecordReader plik(SciezkaWariantow());
    while (!plik.Eof()) {
      const auto itemy = ItemyWCudzyslowach(plik.LineInput());
      if (itemy && itemy->size() == 2)
        wpisy.push_back({(*itemy)[0], (*itemy)[1]});
    }
  } catch (const platform::RuntimeError& blad) {
    if (!BrakPliku(blad.Number()))
      throw;
  }
  return wpisy;
}

bool WariantPlatnika(const std::vector<WpisWariantu>& wpisy, const std::string& wariant,
                     const std::string& platnik) {
  return std::any_of(wpisy.begin(), wpisy.end(), [&](const WpisWariantu& wpis) {
    return wpis.wariant == wariant && wpis.platnik == platnik;
  });
}

bool WariantPlatnika(const std::string& wariant, const std::string& platnik) {
  return WariantPlatnika(CzytajWarianty(), wariant, platnik);
}

}  // namespace trelvin
