// The text procedures. The amount in words is built from eight pieces: hundreds,
// tens and units of the thousands, the same of the złoty, tens and units of the
// grosze; each piece is a word with its unit, or empty.
#include "common/teksty.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "platform/files.h"
#include "platform/record_file.h"
#include "platform/text.h"

namespace trelvin {
namespace {

using Words = std::array<std::string_view, 10>;  // indexed by the digit; 0 has no word

constexpr Words kHundreds = {"",        "sto",      "dwieście",  "trzysta",  "czterysta",
                             "pięćset", "sześćset", "siedemset", "osiemset", "dziewięćset"};
constexpr Words kTens = {"",
                         "dziesięć",
                         "dwadzieścia",
                         "trzydzieści",
                         "czterdzieści",
                         "pięćdziesiąt",
                         "sześćdziesiąt",
                         "siedemdziesiąt",
                         "osiemdziesiąt",
                         "dziewięćdziesiąt"};
constexpr Words kTeens = {
    "",           "jedenaście", "dwanaście",    "trzynaście",  "czternaście",
    "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
constexpr Words kUnits = {"",     "jeden", "dwa",    "trzy",  "cztery",
                          "pięć", "sześć", "siedem", "osiem", "dziewięć"};

constexpr std::size_t kDigitsConsidered = 9;
constexpr std::size_t kWordsWidth = 94;

// The digit 1 to 9 a character stands for; 0 for "0", a blank or anything else.
int DigitOf(const std::string& character) {
  if (character.size() != 1 || character[0] < '1' || character[0] > '9')
    return 0;
  return character[0] - '0';
}

// Hundreds, tens and units pieces of one group of digit characters.
struct GroupPieces {
  std::string hundreds;
  std::string tens;
  std::string units;
};

// The pieces of one group: the unit follows the last word of the group. A
// hundreds or tens word that ends the group takes `gap` before its unit; the
// thousands have a blank there ("sto  tys."), the złoty and grosze none.
GroupPieces WordsOfGroup(const std::string& hundreds, const std::string& tens,
                         const std::string& units, std::string_view unit, std::string_view gap) {
  std::string tail = std::string(gap) + std::string(unit);
  GroupPieces pieces;
  pieces.hundreds = kHundreds[DigitOf(hundreds)];
  if (!pieces.hundreds.empty() && tens == "0" && units == "0")
    pieces.hundreds += tail;
  if (tens == "1" && DigitOf(units) > 0) {
    pieces.units = std::string(kTeens[DigitOf(units)]) + std::string(unit);
    return pieces;
  }
  pieces.tens = kTens[DigitOf(tens)];
  if (!pieces.tens.empty() && units == "0")
    pieces.tens += tail;
  if (DigitOf(units) > 0)
    pieces.units = std::string(kUnits[DigitOf(units)]) + std::string(unit);
  return pieces;
}

// Appends the unit to the last piece that has words; nothing when none has.
void AppendToLastWords(GroupPieces& pieces, std::string_view unit) {
  for (std::string* piece : {&pieces.units, &pieces.tens, &pieces.hundreds}) {
    if (!piece->empty()) {
      *piece += unit;
      return;
    }
  }
}

}  // namespace

std::string KwotaSlownie(const std::string& Kwota) {
  std::string digits =
      platform::Right(platform::Space(kDigitsConsidered) + Kwota, kDigitsConsidered);
  auto at = [&](std::size_t position) { return platform::Mid(digits, position, 1); };

  GroupPieces thousands = WordsOfGroup(at(1), at(2), at(3), " tys.", " ");
  if (at(4) == "0" && at(5) == "0" && at(6) == "0")
    AppendToLastWords(thousands, " zł.");
  GroupPieces zlote = WordsOfGroup(at(4), at(5), at(6), " zł.", "");
  GroupPieces grosze = WordsOfGroup("", at(8), at(9), " gr.", "");

  std::string words = thousands.hundreds + " " + thousands.tens + " " + thousands.units + " " +
                      zlote.hundreds + " " + zlote.tens + " " + zlote.units + " " + grosze.tens +
                      " " + grosze.units;
  return platform::PadRight(words, kWordsWidth);
}

std::string ZamienCudzyslowy(std::string& Tekst) {
  if (Tekst.find('"') != std::string::npos)
    Tekst = ZamienCudzyslowy(std::as_const(Tekst));
  return Tekst;
}
std::string ZamienCudzyslowy(const std::string& Tekst) {
  return platform::WithoutDoubleQuotes(Tekst);
}

std::string RozstrzelTekst(const std::string& Tekst) {
  std::string spaced;
  for (std::size_t position = 1; position <= platform::Len(Tekst); ++position) {
    if (position > 1)
      spaced += ' ';
    spaced += platform::Mid(Tekst, position, 1);
  }
  return spaced;
}

std::string WielkieLiteryIso(const platform::Variant& Tekst) {
  return platform::UCase(Tekst.Text());
}

std::string PlikIstnieje(const std::string& Sciezka) {
  return platform::FileExists(Sciezka) ? "tak" : "nie";
}

}  // namespace trelvin
