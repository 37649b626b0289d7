// The bars of a printed table's line, to check that a heading's columns stand
// above its values.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/text.h"

namespace testkit {

// The character (not byte) positions of the line's bars.
inline std::vector<std::size_t> PozycjeKresek(const std::string& linia) {
  std::vector<std::size_t> kreski;
  for (std::size_t i = 0; i < platform::Len(linia); ++i) {
    if (platform::Mid(linia, i + 1, 1) == "|")
      kreski.push_back(i);
  }
  return kreski;
}

}  // namespace testkit
