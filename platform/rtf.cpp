// The RTF reader and writer of the rich text box.
#include "platform/rtf.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/error.h"
#include "platform/text.h"

namespace platform {
namespace {

// Destinations whose text is not part of the document.
const std::set<std::string, std::less<>> kSkippedDestinations = {"stylesheet",
                                                                 "info",
                                                                 "pict",
                                                                 "header",
                                                                 "headerl",
                                                                 "headerr",
                                                                 "headerf",
                                                                 "footer",
                                                                 "footerl",
                                                                 "footerr",
                                                                 "footerf",
                                                                 "object",
                                                                 "fldinst",
                                                                 "falt",
                                                                 "listtable",
                                                                 "listoverridetable",
                                                                 "rsidtbl",
                                                                 "generator",
                                                                 "themedata",
                                                                 "xmlnstbl",
                                                                 "latentstyles",
                                                                 "datastore",
                                                                 "colorschememapping",
                                                                 "revtbl",
                                                                 "filetbl",
                                                                 "pgdsctbl",
                                                                 "footnote",
                                                                 "mmathPr",
                                                                 "panose"};

// Characters that control words stand for.
const std::map<std::string, char32_t, std::less<>> kSymbols = {
    {"tab", U'\t'},     {"emdash", 0x2014},    {"endash", 0x2013},    {"lquote", 0x2018},
    {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"bullet", 0x2022},
    {"emspace", U' '},  {"enspace", U' '},     {"cell", U'\t'}};

// Control words that end a paragraph or a line.
const std::set<std::string, std::less<>> kLineEnds = {"par", "line", "row", "page", "sect"};

// What stands for a half of a surrogate pair that has no other half.
constexpr char32_t kReplacementCharacter = 0xFFFD;

// The size written beside \fs, in hundredths of a point, for a font size that is
// not a whole number of half points; other readers ignore the unknown word.
constexpr char kExactFontSize[] = "fsx";

// The first half of a UTF-16 pair. The two halves have separate ranges, so one unit is enough to
// tell which half it is.
bool IsHighSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char32_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Marked as not returning, so callers need no value or branch after it.
[[noreturn]] void ThrowInvalidFormat() {
  throw RuntimeError(err::kInvalidFileFormat, "Invalid file format");
}

// Where the characters of a group go: into the document, into a font's name, into the color table,
// where just ';' counts, or nowhere.
enum class Destination { kText, kFontTable, kColorTable, kSkipped };

struct Group {
  CharFormat format;
  Destination destination = Destination::kText;
  int unicodeSkip = 1;
};

// Reads an RTF text in one pass. Read splits it into braces, control words and characters; Apply
// changes the state of the innermost group, and Store sends a character where that group's
// destination says. Read moves the document out, so a reader serves for one text.
class RtfReader {
 public:
  RtfReader(std::string_view rtf, const CharFormat& base) : rtf_(rtf), base_(base) {
    // An outermost group that is never popped, so Current() has something to return even for text
    // outside all braces.
    groups_.push_back({base, Destination::kText, 1});
  }

  RichText Read() {
    while (pos_ < rtf_.size()) {
      char c = rtf_[pos_++];
      if (c == '{') {
        fallbackToSkip_ = 0;
        groups_.push_back(groups_.back());
      } else if (c == '}') {
        fallbackToSkip_ = 0;
        // A surplus closing brace is ignored, and groups still open at the end of the text are
        // accepted.
        if (groups_.size() > 1)
          groups_.pop_back();
      } else if (c == '\\') {
        ReadControl();
      } else if (c != '\r' && c != '\n') {
        // Raw bytes are read as Windows-1250 whatever code page the header names.
        Put(CharacterOf(static_cast<unsigned char>(c), CodePage::kWindows1250));
      }
    }
    // The text may end while the first half of a pair is still waiting for its second.
    PutLoneSurrogate();
    // WriteRtf ends its text with one \par that is not in the document. Taking off exactly one
    // line end makes "abc" come back as "abc" and "abc\r\n" keep its own.
    if (document_.text.size() >= 2 && document_.text.ends_with(U"\r\n")) {
      document_.text.resize(document_.text.size() - 2);
      // Text and formats run in parallel, so both have to be cut to the same length.
      document_.formats.resize(document_.text.size());
    }
    return std::move(document_);
  }

 private:
  Group& Current() { return groups_.back(); }

  void ReadControl() {
    // A backslash as the very last character has nothing to escape and is dropped.
    if (pos_ >= rtf_.size())
      return;
    char c = rtf_[pos_];
    if (std::isalpha(static_cast<unsigned char>(c))) {
      ReadControlWord();
      return;
    }
    ++pos_;
    if (c == '\'') {
      unsigned code = 0;
      // Two hexadecimal digits give one byte of the code page: \'ea becomes "ę".
      if (pos_ + 2 <= rtf_.size() &&
          std::sscanf(std::string(rtf_.substr(pos_, 2)).c_str(), "%2x", &code) == 1)
        pos_ += 2;
      Put(CharacterOf(static_cast<unsigned char>(code), CodePage::kWindows1250));
    } else if (c == '*') {
      // Marks a destination that a reader may ignore. Groups opened inside inherit the skipping,
      // and the closing brace ends it.
      Current().destination = Destination::kSkipped;
    } else if (c == '~') {
      Put(0xA0);
    } else if (c == '_') {
      Put(U'-');
    } else if (c == '\r' || c == '\n') {
      // A backslash before a raw line break means \par. Of "\r\n" this takes the first character,
      // and Read drops the second, so one line end results.
      PutLineEnd();
    } else if (c != '-') {
      // The escaped backslash and braces stand for themselves, while the optional hyphen \- shows
      // nothing.
      Put(static_cast<unsigned char>(c));
    }
  }

  void ReadControlWord() {
    std::size_t start = pos_;
    while (pos_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[pos_])))
      ++pos_;
    std::string word(rtf_.substr(start, pos_ - start));
    bool hasParameter = false;
    long parameter = 0;
    std::size_t numberStart = pos_;
    if (pos_ < rtf_.size() && rtf_[pos_] == '-')
      ++pos_;
    while (pos_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[pos_])))
      ++pos_;
    // Digits must follow a minus sign for it to belong to the number. Otherwise the position goes
    // back, and the '-' is read as text.
    if (pos_ > numberStart && rtf_[pos_ - 1] != '-') {
      hasParameter = true;
      parameter = ParameterOf(rtf_.substr(numberStart, pos_ - numberStart));
    } else {
      pos_ = numberStart;
    }
    // One blank ends a control word and belongs to it; a second blank is text. "\fs28 Pan" sets
    // the size and yields "Pan".
    if (pos_ < rtf_.size() && rtf_[pos_] == ' ')
      ++pos_;
    Apply(word, hasParameter, parameter);
  }

  // A control word's number, which is a 32-bit signed number in every RTF text;
  // a longer one makes the text malformed.
  static long ParameterOf(std::string_view digits) {
    std::int32_t value = 0;
    // from_chars reports a number out of range instead of wrapping it, so twenty digits after \fs
    // end in the format error.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
      ThrowInvalidFormat();
    return value;
  }

  void Apply(const std::string& word, bool hasParameter, long parameter) {
    Group& group = Current();
    CharFormat& format = group.format;
    // A switch without a number turns its property on, as any number but 0 does: \b and \b1 are
    // bold, \b0 is not.
    bool on = !hasParameter || parameter != 0;
    if (kSkippedDestinations.contains(word)) {
      group.destination = Destination::kSkipped;
    } else if (word == "fonttbl") {
      group.destination = Destination::kFontTable;
    } else if (word == "colortbl") {
      group.destination = Destination::kColorTable;
    } else if (word == "deff") {
      // Just the number is kept, as the font table comes later in the text; \plain looks the name
      // up.
      defaultFont_ = parameter;
    } else if (word == "f") {
      // In the font table \f gives the number of the entry being defined; in the text it chooses a
      // font already defined.
      fontNumber_ = parameter;
      if (group.destination == Destination::kText)
        format.fontName = FontName(parameter);
    } else if (word == "fs") {
      // Given in half points: \fs28 is 14 points. Without a number it means 24 half points, so 12.
      format.fontSize = hasParameter ? parameter / 2.0 : 12;
    } else if (word == kExactFontSize) {
      // In hundredths of a point: \fsx1025 is 10.25. It has to come after \fs, whose rounded size
      // it replaces.
      if (hasParameter)
        format.fontSize = parameter / 100.0;
    } else if (word == "b") {
      format.bold = on;
    } else if (word == "i") {
      format.italic = on;
    } else if (word == "ul") {
      format.underline = on;
    } else if (word == "ulnone") {
      format.underline = false;
    } else if (word == "strike") {
      format.strikeThru = on;
    } else if (word == "cf") {
      // A number outside the color table gives color 0 rather than reading past its end.
      format.color =
          parameter >= 0 && parameter < static_cast<long>(colors_.size()) ? colors_[parameter] : 0;
    } else if (word == "plain") {
      format = CharFormat{FontName(defaultFont_), 12};
    } else if (word == "red" || word == "green" || word == "blue") {
      // Red takes the lowest byte, then green, then blue, gathered until the entry's ';'.
      // \red255\green128\blue0 makes 255 + 128 * 256 = 33023.
      int shift = word == "red" ? 0 : (word == "green" ? 8 : 16);
      pendingColor_ |= (parameter & 0xFF) << shift;
    } else if (word == "uc") {
      group.unicodeSkip = static_cast<int>(parameter);
    } else if (word == "u") {
      PutUnicode(parameter);
      fallbackToSkip_ = group.unicodeSkip;
    } else if (kLineEnds.contains(word)) {
      PutLineEnd();
    } else if (auto symbol = kSymbols.find(word); symbol != kSymbols.end()) {
      Put(symbol->second);
    }
  }

  // A font missing from the table falls back to the font of the base format.
  std::string FontName(long number) const {
    auto font = fonts_.find(number);
    return font == fonts_.end() ? base_.fontName : font->second;
  }

  // A paragraph or line end: the only way "\r\n" enters the text.
  void PutLineEnd() {
    // A waiting half pair belongs before the line end, so it is written first.
    PutLoneSurrogate();
    if (Current().destination == Destination::kText) {
      Append(U'\r');
      Append(U'\n');
    }
  }

  void Append(char32_t c) {
    // Text and formats grow together here, one format per character, so that an index is valid for
    // both.
    document_.text.push_back(c);
    document_.formats.push_back(Current().format);
  }

  // A \uN character: N is one UTF-16 unit, negative above 32767. The two halves
  // of a surrogate pair make one character.
  void PutUnicode(long parameter) {
    // Accepts a unit written as signed or as unsigned 16 bits; anything else makes the text
    // malformed.
    if (parameter < -32768 || parameter > 65535)
      ThrowInvalidFormat();
    fallbackToSkip_ = 0;
    const auto unit = static_cast<char32_t>(parameter < 0 ? parameter + 65536 : parameter);
    if (highSurrogate_ != 0 && IsLowSurrogate(unit)) {
      Store(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00));
      highSurrogate_ = 0;
      return;
    }
    // The waiting half did not find its partner in this unit, so it is replaced before the unit
    // itself is handled.
    PutLoneSurrogate();
    if (IsHighSurrogate(unit))
      highSurrogate_ = unit;
    else
      Store(IsLowSurrogate(unit) ? kReplacementCharacter : unit);
  }

  void PutLoneSurrogate() {
    if (highSurrogate_ != 0)
      Store(kReplacementCharacter);
    highSurrogate_ = 0;
  }

  // One character of the RTF text, unless it is the fallback of a \uN character
  // (in any destination, the font table included).
  void Put(char32_t c) {
    if (fallbackToSkip_ > 0) {
      --fallbackToSkip_;
      return;
    }
    PutLoneSurrogate();
    Store(c);
  }

  // One character of the current destination. A line break given as a character
  // (\'0a, \u13) is left out, as a raw one is: only \par and its kin end a line,
  // so that every text read is written back the same.
  void Store(char32_t c) {
    if (c == U'\r' || c == U'\n')
      return;
    switch (Current().destination) {
      case Destination::kText:
        Append(c);
        break;
      case Destination::kFontTable:
        // The name is gathered character by character and filed at ';' under the number of the
        // last \f. A number defined twice keeps its later name.
        if (c == U';') {
          fonts_[fontNumber_] = EncodeUtf8(fontName_);
          fontName_.clear();
        } else {
          fontName_.push_back(c);
        }
        break;
      case Destination::kColorTable:
        // A ';' closes an entry even when no color was given, so the bare one that opens a usual
        // table becomes entry 0 with color 0.
        if (c == U';') {
          colors_.push_back(pendingColor_);
          pendingColor_ = 0;
        }
        break;
      case Destination::kSkipped:
        break;
    }
  }

  // A view of the caller's text, which has to outlive the reader.
  std::string_view rtf_;
  CharFormat base_;
  std::size_t pos_ = 0;
  std::vector<Group> groups_;
  RichText document_;
  std::map<long, std::string> fonts_;
  std::vector<long> colors_;
  std::u32string fontName_;
  long fontNumber_ = 0;
  long defaultFont_ = 0;
  long pendingColor_ = 0;
  int fallbackToSkip_ = 0;
  char32_t highSurrogate_ = 0;  // the first half of a pair, until the second comes
};

// The index of a value in a table, adding it when new.
template <class T>
std::size_t IndexIn(std::vector<T>& table, const T& value) {
  // New values go to the end, so an index once given out stays valid. The search is linear, which
  // suits the few fonts and colors of a letter.
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i] == value)
      return i;
  }
  table.push_back(value);
  return table.size() - 1;
}

// \fs in half points, and where that is not exact the size in hundredths too.
std::string FontSizeWords(double size) {
  // A size of 14 gives \fs28 alone. For 10.25 the 20.5 half points round to 21, and the result is
  // \fs21\fsx1025, from which the reader gets 10.25 back.
  std::string words = "\\fs" + std::to_string(std::lround(size * 2));
  if (size * 2 != std::round(size * 2))
    words += "\\" + std::string(kExactFontSize) + std::to_string(std::lround(size * 100));
  return words;
}

// The control words that turn format `from` into format `to`.
std::string FormatChange(const CharFormat& from, const CharFormat& to, std::size_t font,
                         std::size_t color, bool first) {
  std::string words;
  // The first character gets every property written out, so the text does not depend on a reader's
  // defaults. `font` and `color` are the table numbers of `to`.
  if (first || from.fontName != to.fontName)
    words += "\\f" + std::to_string(font);
  if (first || from.fontSize != to.fontSize)
    words += FontSizeWords(to.fontSize);
  if (first || from.bold != to.bold)
    words += to.bold ? "\\b" : "\\b0";
  if (first || from.italic != to.italic)
    words += to.italic ? "\\i" : "\\i0";
  if (first || from.underline != to.underline)
    words += to.underline ? "\\ul" : "\\ulnone";
  if (first || from.strikeThru != to.strikeThru)
    words += to.strikeThru ? "\\strike" : "\\strike0";
  if (first || from.color != to.color)
    words += "\\cf" + std::to_string(color);
  // The blank ends the last control word, which would otherwise run into the text: "\b" before
  // "Pan" would read as the word "bPan".
  return words.empty() ? words : words + " ";
}

// One UTF-16 unit as \uN with a "?" for readers without Unicode; N is signed
// 16-bit.
std::string UnicodeEscape(char32_t unit) {
  // The unit D83D is 55357, above 32767, and is written as -10179.
  long signed16 = unit > 0x7FFF ? static_cast<long>(unit) - 65536 : static_cast<long>(unit);
  return "\\u" + std::to_string(signed16) + "?";
}

// One character as RTF text.
std::string CharacterText(char32_t c) {
  if (c == U'\t')
    return "\\tab ";
  if (c == U'\\' || c == U'{' || c == U'}')
    return std::string("\\") + static_cast<char>(c);
  if (c >= 0x20 && c < 0x7F)
    return std::string(1, static_cast<char>(c));
  int code = CodeOf(c, CodePage::kWindows1250);
  char escape[16];
  if (code >= 0x80) {
    std::snprintf(escape, sizeof escape, "\\'%02x", code);
    return escape;
  }
  if (c > 0xFFFF) {
    // The offset's upper ten bits go into the first half and its lower ten into the second: 1F600
    // gives D83D and DE00.
    const char32_t offset = c - 0x10000;
    return UnicodeEscape(0xD800 + (offset >> 10)) + UnicodeEscape(0xDC00 + (offset & 0x3FF));
  }
  return UnicodeEscape(c);
}

}  // namespace

// `base` is the format the text starts in and the source of the name for fonts missing from the
// table.
RichText ReadRtf(std::string_view rtf, const CharFormat& base) {
  return RtfReader(rtf, base).Read();
}

// Writes the characters from `first` up to but not including `last` as a complete RTF text. A
// first pass fills the tables, a second writes the body with their numbers, and the header goes in
// front at the end. An empty range still gives valid RTF that reads back as empty.
std::string WriteRtf(const RichText& document, std::size_t first, std::size_t last) {
  std::vector<std::string> fonts;
  // Color 0 takes place 0, which the header writes as the bare ';' and the reader turns back into
  // 0.
  std::vector<long> colors = {0};
  for (std::size_t i = first; i < last; ++i) {
    IndexIn(fonts, document.formats[i].fontName);
    IndexIn(colors, document.formats[i].color);
  }
  std::string body;
  for (std::size_t i = first; i < last; ++i) {
    const CharFormat& format = document.formats[i];
    body +=
        FormatChange(i == first ? format : document.formats[i - 1], format,
                     IndexIn(fonts, format.fontName), IndexIn(colors, format.color), i == first);
    char32_t c = document.text[i];
    // The '\n' writes the \par for both characters. The format words were added before this jump,
    // since the '\n' is compared with the '\r' and would not repeat them.
    if (c == U'\r' && i + 1 < last && document.text[i + 1] == U'\n')
      continue;
    body += c == U'\r' || c == U'\n' ? "\\par\r\n" : CharacterText(c);
  }
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl";
  for (std::size_t f = 0; f < fonts.size(); ++f) {
    std::string name;
    // Names are escaped like text, so a letter outside ASCII or a backslash in a font's name
    // survives the round trip.
    for (char32_t c : DecodeUtf8(fonts[f]))
      name += CharacterText(c);
    rtf += "{\\f" + std::to_string(f) + "\\fnil\\fcharset238 " + name + ";}";
  }
  rtf += "}\r\n{\\colortbl ;";
  // Starts at 1 because entry 0 is already written as the bare ';' above.
  for (std::size_t k = 1; k < colors.size(); ++k) {
    rtf += "\\red" + std::to_string(colors[k] & 0xFF) + "\\green" +
           std::to_string((colors[k] >> 8) & 0xFF) + "\\blue" +
           std::to_string((colors[k] >> 16) & 0xFF) + ";";
  }
  rtf += "}\r\n\\viewkind4\\uc1\\pard " + body + "\\par\r\n}\r\n";
  return rtf;
}

// Looks at the opening alone: a text that passes may still be refused by ReadRtf, and one with a
// blank in front does not count as RTF.
bool IsRtf(std::string_view text) {
  return text.starts_with("{\\rtf");
}

}  // namespace platform
