// Formatted text as the rich text box holds it, and its reading from and writing
// to RTF: character formats, Polish letters as Windows-1250 escapes, paragraphs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace err {
inline constexpr int kInvalidFileFormat = 321;  // RTF that cannot be read
}  // namespace err

// The look of one character. A colour of 0 is the automatic (black) text colour.
struct CharFormat {
  std::string fontName = "MS Sans Serif";
  double fontSize = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeThru = false;
  long color = 0;

  bool operator==(const CharFormat&) const = default;
};

// A document: its characters, a paragraph end written as "\r\n", and one format
// per character.
struct RichText {
  std::u32string text;
  std::vector<CharFormat> formats;
};

// Reads an RTF text: groups, control words, \'hh escapes in Windows-1250, \uN,
// \par, \line, \tab and the common typographic symbols; font and colour tables
// give the formats, other destinations (\stylesheet, \info, \*...) are skipped.
// Characters take `base` until the RTF sets their format. The paragraph mark
// that ends the document is not part of its text. Malformed RTF (a number that
// no control word can take) is error 321.
RichText ReadRtf(std::string_view rtf, const CharFormat& base);

// Writes characters `first` to `last` (exclusive) of a document as an RTF text
// that ReadRtf reads back to the same characters and formats: characters beyond
// U+FFFF as surrogate pairs, and font sizes exact to a hundredth of a point.
std::string WriteRtf(const RichText& document, std::size_t first, std::size_t last);

// Whether a text is RTF rather than plain text.
bool IsRtf(std::string_view text);

}  // namespace platform
