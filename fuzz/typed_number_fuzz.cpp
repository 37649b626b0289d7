// The check of typed numbers on any text: a text it takes is a finite number,
// the same text with a minus in front is its negative, and the regional text of
// a number it took is taken as the strict conversion reads it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/liczby_wpisane.h"
#include "fuzz/fuzz_support.h"
#include "platform/numbers.h"

namespace {

std::string_view WithoutBlanksAround(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const auto number = trelvin::LiczbaWpisana(text);
  if (!number)
    return 0;
  fuzz::Require(std::isfinite(*number), "a typed number is finite");

  const std::string_view bare = WithoutBlanksAround(text);
  if (bare.front() != '-')
    fuzz::Require(trelvin::LiczbaWpisana("-" + std::string(bare)) == -*number,
                  "a typed number with a minus in front is its negative");

  const std::string regional = platform::CStr(*number);
  if (regional.find('E') == std::string::npos)
    fuzz::Require(trelvin::LiczbaWpisana(regional) == platform::CDbl(regional),
                  "the regional text of a typed number is taken as it converts");
  return 0;
}
