// `Format` of numbers, dates and texts: picks the kind of pattern and hands
// numbers to `FormatNumber`, dates to `FormatDate` and texts to the text
// placeholders here.
#include "platform/format.h"

#include <vector>

#include "platform/numbers.h"
#include "platform/text.h"

namespace platform {
namespace {

bool IsTextPattern(std::string_view pattern) {
  return pattern.find_first_of("@&") != std::string_view::npos;
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t i = 1, length = Len(text); i <= length; ++i)
    characters.push_back(Mid(text, i, 1));
  return characters;
}

// The text put into the "@" and "&" places of a text pattern.
std::string FormatText(std::string_view text, std::string_view pattern) {
  bool fromLeft = pattern.find('!') != std::string_view::npos;
  std::string source = pattern.find('>') != std::string_view::npos   ? UCase(text)
                       : pattern.find('<') != std::string_view::npos ? LCase(text)
                                                                     : std::string(text);
  std::vector<std::string> characters = Characters(source);
  std::vector<std::string> places = Characters(pattern);
  std::erase_if(places, [](const std::string& c) { return c == "!" || c == "<" || c == ">"; });
  std::size_t placeCount = 0;
  for (const std::string& place : places)
    placeCount += place == "@" || place == "&";

  // Which character each place takes: from the left, the first characters go
  // to the first places; from the right, the last characters to the last.
  std::size_t extra = characters.size() > placeCount ? characters.size() - placeCount : 0;
  std::size_t firstForPlaces = fromLeft ? 0 : extra;
  std::size_t placesWithCharacter = characters.size() - extra;
  std::size_t firstPlaceWithCharacter = fromLeft ? 0 : placeCount - placesWithCharacter;

  std::string out;
  if (!fromLeft) {
    for (std::size_t i = 0; i < extra; ++i)
      out += characters[i];
  }
  std::size_t placeIndex = 0;
  for (const std::string& place : places) {
    if (place != "@" && place != "&") {
      out += place;
      continue;
    }
    std::size_t index = placeIndex++;
    bool hasCharacter =
        index >= firstPlaceWithCharacter && index < firstPlaceWithCharacter + placesWithCharacter;
    if (hasCharacter) {
      out += characters[firstForPlaces + index - firstPlaceWithCharacter];
    } else if (place == "@") {
      out += ' ';
    }
  }
  if (fromLeft) {
    for (std::size_t i = placeCount; i < characters.size(); ++i)
      out += characters[i];
  }
  return out;
}

}  // namespace

std::string Format(double number, std::string_view pattern) {
  if (IsTextPattern(pattern))
    return FormatText(CStr(number), pattern);
  return FormatNumber(number, pattern);
}

std::string Format(Date date, std::string_view pattern) {
  return Format(StartOf(date), pattern);
}

std::string Format(DateTime moment, std::string_view pattern) {
  if (pattern.empty())
    return CStr(moment);
  if (IsTextPattern(pattern))
    return FormatText(CStr(moment), pattern);
  return FormatDate(moment, pattern);
}

std::string Format(std::string_view text, std::string_view pattern) {
  if (IsTextPattern(pattern))
    return FormatText(text, pattern);
  if (pattern.empty())
    return std::string(text);
  if (IsDatePattern(pattern) && IsDate(text))
    return FormatDate(CDate(text), pattern);
  if (!IsDatePattern(pattern) && IsNumeric(text))
    return FormatNumber(CDbl(text), pattern);
  return std::string(text);
}

}  // namespace platform
