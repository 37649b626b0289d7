// The RTF reader and writer of the rich text box.
#include "platform/rtf.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/codepage.h"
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

enum class Destination { kText, kFontTable, kColorTable, kSkipped };

struct Group {
  CharFormat format;
  Destination destination = Destination::kText;
  int unicodeSkip = 1;
};

class RtfReader {
 public:
  RtfReader(std::string_view rtf, const CharFormat& base) : rtf_(rtf), base_(base) {
    groups_.push_back({base, Destination::kText, 1});
  }

  RichText Read() {
    while (pos_ < rtf_.size()) {
      char c = rtf_[pos_++];
      if (c == '{') {
        groups_.push_back(groups_.back());
      } else if (c == '}') {
        if (groups_.size() > 1)
          groups_.pop_back();
      } else if (c == '\\') {
        ReadControl();
      } else if (c != '\r' && c != '\n') {
        Put(CharacterOf(static_cast<unsigned char>(c), CodePage::kWindows1250));
      }
    }
    if (document_.text.size() >= 2 && document_.text.ends_with(U"\r\n")) {
      document_.text.resize(document_.text.size() - 2);
      document_.formats.resize(document_.text.size());
    }
    return std::move(document_);
  }

 private:
  Group& Current() { return groups_.back(); }

  void ReadControl() {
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
      if (pos_ + 2 <= rtf_.size() &&
          std::sscanf(std::string(rtf_.substr(pos_, 2)).c_str(), "%2x", &code) == 1)
        pos_ += 2;
      Put(CharacterOf(static_cast<unsigned char>(code), CodePage::kWindows1250));
    } else if (c == '*') {
      Current().destination = Destination::kSkipped;
    } else if (c == '~') {
      Put(0xA0);
    } else if (c == '_') {
      Put(U'-');
    } else if (c == '\r' || c == '\n') {
      PutLineEnd();
    } else if (c != '-') {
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
    if (pos_ > numberStart && rtf_[pos_ - 1] != '-') {
      hasParameter = true;
      parameter = std::stol(std::string(rtf_.substr(numberStart, pos_ - numberStart)));
    } else {
      pos_ = numberStart;
    }
    if (pos_ < rtf_.size() && rtf_[pos_] == ' ')
      ++pos_;
    Apply(word, hasParameter, parameter);
  }

  void Apply(const std::string& word, bool hasParameter, long parameter) {
    Group& group = Current();
    CharFormat& format = group.format;
    bool on = !hasParameter || parameter != 0;
    if (kSkippedDestinations.contains(word)) {
      group.destination = Destination::kSkipped;
    } else if (word == "fonttbl") {
      group.destination = Destination::kFontTable;
    } else if (word == "colortbl") {
      group.destination = Destination::kColorTable;
    } else if (word == "deff") {
      defaultFont_ = parameter;
    } else if (word == "f") {
      fontNumber_ = parameter;
      if (group.destination == Destination::kText)
        format.fontName = FontName(parameter);
    } else if (word == "fs") {
      format.fontSize = hasParameter ? parameter / 2.0 : 12;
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
      format.color =
          parameter >= 0 && parameter < static_cast<long>(colors_.size()) ? colors_[parameter] : 0;
    } else if (word == "plain") {
      format = CharFormat{FontName(defaultFont_), 12};
    } else if (word == "red" || word == "green" || word == "blue") {
      int shift = word == "red" ? 0 : (word == "green" ? 8 : 16);
      pendingColor_ |= (parameter & 0xFF) << shift;
    } else if (word == "uc") {
      group.unicodeSkip = static_cast<int>(parameter);
    } else if (word == "u") {
      Put(static_cast<char32_t>(parameter < 0 ? parameter + 65536 : parameter));
      fallbackToSkip_ = group.unicodeSkip;
    } else if (kLineEnds.contains(word)) {
      PutLineEnd();
    } else if (auto symbol = kSymbols.find(word); symbol != kSymbols.end()) {
      Put(symbol->second);
    }
  }

  std::string FontName(long number) const {
    auto font = fonts_.find(number);
    return font == fonts_.end() ? base_.fontName : font->second;
  }

  void PutLineEnd() {
    Put(U'\r');
    Put(U'\n');
  }

  // One character of the current destination.
  void Put(char32_t c) {
    Group& group = Current();
    if (group.destination == Destination::kText && fallbackToSkip_ > 0) {
      --fallbackToSkip_;
      return;
    }
    switch (group.destination) {
      case Destination::kText:
        document_.text.push_back(c);
        document_.formats.push_back(group.format);
        break;
      case Destination::kFontTable:
        if (c == U';')
          fonts_[fontNumber_] = EncodeUtf8(fontName_);
        fontName_ = c == U';' ? U"" : fontName_ + c;
        break;
      case Destination::kColorTable:
        if (c == U';') {
          colors_.push_back(pendingColor_);
          pendingColor_ = 0;
        }
        break;
      case Destination::kSkipped:
        break;
    }
  }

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
};

// The index of a value in a table, adding it when new.
template <class T>
std::size_t IndexIn(std::vector<T>& table, const T& value) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i] == value)
      return i;
  }
  table.push_back(value);
  return table.size() - 1;
}

// The control words that turn format `from` into format `to`.
std::string FormatChange(const CharFormat& from, const CharFormat& to, std::size_t font,
                         std::size_t color, bool first) {
  std::string words;
  if (first || from.fontName != to.fontName)
    words += "\\f" + std::to_string(font);
  if (first || from.fontSize != to.fontSize)
    words += "\\fs" + std::to_string(std::lround(to.fontSize * 2));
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
  return words.empty() ? words : words + " ";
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
  long signed16 = c > 0x7FFF ? static_cast<long>(c) - 65536 : static_cast<long>(c);
  return "\\u" + std::to_string(signed16) + "?";
}

}  // namespace

RichText ReadRtf(std::string_view rtf, const CharFormat& base) {
  return RtfReader(rtf, base).Read();
}

std::string WriteRtf(const RichText& document, std::size_t first, std::size_t last) {
  std::vector<std::string> fonts;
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
    if (c == U'\r' && i + 1 < last && document.text[i + 1] == U'\n')
      continue;
    body += c == U'\r' || c == U'\n' ? "\\par\r\n" : CharacterText(c);
  }
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl";
  for (std::size_t f = 0; f < fonts.size(); ++f) {
    std::string name;
    for (char32_t c : DecodeUtf8(fonts[f]))
      name += CharacterText(c);
    rtf += "{\\f" + std::to_string(f) + "\\fnil\\fcharset238 " + name + ";}";
  }
  rtf += "}\r\n{\\colortbl ;";
  for (std::size_t k = 1; k < colors.size(); ++k) {
    rtf += "\\red" + std::to_string(colors[k] & 0xFF) + "\\green" +
           std::to_string((colors[k] >> 8) & 0xFF) + "\\blue" +
           std::to_string((colors[k] >> 16) & 0xFF) + ";";
  }
  rtf += "}\r\n\\viewkind4\\uc1\\pard " + body + "\\par\r\n}\r\n";
  return rtf;
}

bool IsRtf(std::string_view text) {
  return text.starts_with("{\\rtf");
}

}  // namespace platform
