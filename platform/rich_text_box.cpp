// The rich text box's content, selection, formats, search, files and typing.
#include "platform/rich_text_box.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/codepage.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr int kKeyBack = 8;
constexpr int kKeyReturn = 13;
constexpr int kKeyDelete = 46;

[[noreturn]] void ThrowInvalidValue() {
  throw RuntimeError(err::kInvalidPropertyValue, "Invalid property value");
}

[[noreturn]] void ThrowFileAccess() {
  throw RuntimeError(err::kPathFileAccess, "Path/File access error");
}

RichText PlainText(std::u32string text, const CharFormat& format) {
  RichText plain{std::move(text), {}};
  plain.formats.assign(plain.text.size(), format);
  return plain;
}

// Plain text read from a file: Windows-1250 bytes, line ends made "\r\n".
std::u32string TextFromBytes(std::string_view bytes) {
  std::u32string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char32_t c = CharacterOf(static_cast<unsigned char>(bytes[i]), CodePage::kWindows1250);
    if (c == U'\n' && (i == 0 || bytes[i - 1] != '\r'))
      text.push_back(U'\r');
    text.push_back(c);
  }
  return text;
}

bool IsWordCharacter(char32_t c) {
  return (c >= U'0' && c <= U'9') || c == U'_' || LowerCaseOf(c) != c || (c >= U'a' && c <= U'z') ||
         (c >= 0xDF && c < 0x2000 && c != 0xF7);
}

}  // namespace

RichTextBox::RichTextBox(Form& parent, std::string name, int index)
    : ControlWithState(parent, "RichTextBox", std::move(name), index) {}

std::string RichTextBox::Text() const {
  return EncodeUtf8(state.document.text);
}

void RichTextBox::SetText(std::string_view text) {
  state.document = PlainText(DecodeUtf8(text), BaseFormat());
  state.selStart = 0;
  state.selLength = 0;
  state.hasTypingFormat = false;
  Changed("Text");
  Change();
}

std::string RichTextBox::TextRTF() const {
  return WriteRtf(state.document, 0, state.document.text.size());
}

void RichTextBox::SetTextRTF(std::string_view rtf) {
  if (!IsRtf(rtf)) {
    SetText(rtf);
    return;
  }
  state.document = ReadRtf(rtf, BaseFormat());
  state.selStart = 0;
  state.selLength = 0;
  state.hasTypingFormat = false;
  Changed("Text");
  Change();
}

void RichTextBox::SetSelStart(int start) {
  if (start < 0)
    ThrowInvalidValue();
  state.selStart = std::min(start, Length());
  state.selLength = 0;
  state.hasTypingFormat = false;
  Changed("Selection");
}

void RichTextBox::SetSelLength(int length) {
  if (length < 0)
    ThrowInvalidValue();
  state.selLength = std::min(length, Length() - state.selStart);
  state.hasTypingFormat = false;
  Changed("Selection");
}

std::string RichTextBox::SelText() const {
  return EncodeUtf8(state.document.text.substr(state.selStart, state.selLength));
}

void RichTextBox::SetSelText(std::string_view text) {
  Replace(PlainText(DecodeUtf8(text), InsertionFormat()));
}

std::string RichTextBox::SelRTF() const {
  return WriteRtf(state.document, state.selStart, state.selStart + state.selLength);
}

void RichTextBox::SetSelRTF(std::string_view rtf) {
  if (IsRtf(rtf))
    Replace(ReadRtf(rtf, InsertionFormat()));
  else
    SetSelText(rtf);
}

void RichTextBox::SetSelBold(bool bold) {
  FormatSelection([bold](CharFormat& format) { format.bold = bold; });
}

void RichTextBox::SetSelItalic(bool italic) {
  FormatSelection([italic](CharFormat& format) { format.italic = italic; });
}

void RichTextBox::SetSelUnderline(bool underline) {
  FormatSelection([underline](CharFormat& format) { format.underline = underline; });
}

void RichTextBox::SetSelStrikeThru(bool strikeThru) {
  FormatSelection([strikeThru](CharFormat& format) { format.strikeThru = strikeThru; });
}

void RichTextBox::SetSelFontName(std::string name) {
  FormatSelection([&name](CharFormat& format) { format.fontName = name; });
}

void RichTextBox::SetSelFontSize(double size) {
  if (size <= 0)
    ThrowInvalidValue();
  FormatSelection([size](CharFormat& format) { format.fontSize = size; });
}

void RichTextBox::SetSelColor(long color) {
  FormatSelection([color](CharFormat& format) { format.color = color; });
}

int RichTextBox::Find(std::string_view text, int start, int end, int options) {
  const std::u32string needle = DecodeUtf8(text);
  const std::u32string& content = state.document.text;
  int from = 0;
  int to = Length();
  if (start < 0 && end < 0 && state.selLength > 0) {
    from = state.selStart;
    to = state.selStart + state.selLength;
  } else if (start >= 0) {
    from = std::min(start, Length());
    to = end < 0 ? Length() : std::clamp(end, from, Length());
  }
  bool matchCase = (options & rtf_box::kMatchCase) != 0;
  bool wholeWord = (options & rtf_box::kWholeWord) != 0;
  auto same = [matchCase](char32_t a, char32_t b) {
    return matchCase ? a == b : LowerCaseOf(a) == LowerCaseOf(b);
  };
  const int length = static_cast<int>(needle.size());
  for (int p = from; length > 0 && p + length <= to; ++p) {
    if (!std::equal(needle.begin(), needle.end(), content.begin() + p, same))
      continue;
    if (wholeWord && ((p > 0 && IsWordCharacter(content[p - 1])) ||
                      (p + length < Length() && IsWordCharacter(content[p + length]))))
      continue;
    if ((options & rtf_box::kNoHighlight) == 0) {
      state.selStart = p;
      state.selLength = length;
      state.hasTypingFormat = false;
      Changed("Selection");
    }
    return p;
  }
  return -1;
}

void RichTextBox::Span(std::string_view characters, bool forward, bool negate) {
  const std::u32string set = DecodeUtf8(characters);
  if (set.empty())
    return;
  const std::u32string& content = state.document.text;
  auto spans = [&](char32_t c) { return (set.find(c) != std::u32string::npos) != negate; };
  if (forward) {
    int end = state.selStart + state.selLength;
    while (end < Length() && spans(content[end]))
      ++end;
    state.selLength = end - state.selStart;
  } else {
    int start = state.selStart;
    while (start > 0 && spans(content[start - 1]))
      --start;
    state.selLength += state.selStart - start;
    state.selStart = start;
  }
  state.hasTypingFormat = false;
  Changed("Selection");
}

void RichTextBox::LoadFile(std::string_view path, int fileType) {
  if (fileType != rtf_box::kRtf && fileType != rtf_box::kText)
    ThrowInvalidValue();
  std::ifstream file(LinuxPath(path), std::ios::binary);
  if (!file)
    ThrowFileAccess();
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (fileType == rtf_box::kRtf && IsRtf(bytes))
    state.document = ReadRtf(bytes, BaseFormat());
  else
    state.document = PlainText(TextFromBytes(bytes), BaseFormat());
  state.selStart = 0;
  state.selLength = 0;
  state.hasTypingFormat = false;
  Changed("Text");
  Change();
}

void RichTextBox::SaveFile(std::string_view path, int fileType) const {
  if (fileType != rtf_box::kRtf && fileType != rtf_box::kText)
    ThrowInvalidValue();
  std::string bytes;
  if (fileType == rtf_box::kRtf) {
    bytes = TextRTF();
  } else {
    for (char32_t c : state.document.text) {
      int code = CodeOf(c, CodePage::kWindows1250);
      bytes.push_back(static_cast<char>(code < 0 ? '?' : code));
    }
  }
  std::ofstream file(LinuxPath(path), std::ios::binary | std::ios::trunc);
  if (!file || !file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
    ThrowFileAccess();
}

void RichTextBox::Type(std::string_view text) {
  if (!AcceptsUserInput())
    return;
  SetFocus();
  for (char32_t character : DecodeUtf8(text)) {
    int keyAscii = CodeOf(character, CodePage::kWindows1250);
    if (keyAscii < 0)
      keyAscii = '?';
    KeyPress(keyAscii);
    if (keyAscii == 0)
      continue;
    char32_t typed =
        keyAscii == CodeOf(character, CodePage::kWindows1250)
            ? character
            : CharacterOf(static_cast<unsigned char>(keyAscii), CodePage::kWindows1250);
    Replace(PlainText(std::u32string(1, typed), InsertionFormat()));
  }
}

void RichTextBox::PressKey(int keyCode) {
  if (!AcceptsUserInput())
    return;
  SetFocus();
  KeyDown(keyCode, 0);
  int keyAscii = keyCode == kKeyReturn || keyCode == kKeyBack ? keyCode : 0;
  if (keyAscii != 0)
    KeyPress(keyAscii);
  const std::u32string& content = state.document.text;
  auto lineEndAt = [&](int p) {
    return p >= 0 && p + 1 < Length() && content[p] == U'\r' && content[p + 1] == U'\n';
  };
  if (keyAscii == kKeyReturn) {
    Replace(PlainText(U"\r\n", InsertionFormat()));
  } else if ((keyAscii == kKeyBack || keyCode == kKeyDelete) && state.selLength == 0) {
    bool back = keyAscii == kKeyBack;
    int width = lineEndAt(back ? state.selStart - 2 : state.selStart) ? 2 : 1;
    int from = back ? state.selStart - width : state.selStart;
    if (from >= 0 && from + width <= Length()) {
      state.selStart = from;
      state.selLength = width;
      Replace(RichText{});
    }
  } else if (keyAscii == kKeyBack || keyCode == kKeyDelete) {
    Replace(RichText{});
  }
  KeyUp(keyCode, 0);
}

CharFormat RichTextBox::BaseFormat() const {
  const Font& font = GetFont();
  return CharFormat{font.name, font.size, font.bold, font.italic, font.underline, false, 0};
}

CharFormat RichTextBox::SelFormat() const {
  if (state.selLength > 0)
    return state.document.formats[state.selStart];
  return InsertionFormat();
}

CharFormat RichTextBox::InsertionFormat() const {
  const std::vector<CharFormat>& formats = state.document.formats;
  if (state.selLength > 0)
    return formats[state.selStart];
  if (state.hasTypingFormat)
    return state.typingFormat;
  if (state.selStart > 0)
    return formats[state.selStart - 1];
  return formats.empty() ? BaseFormat() : formats.front();
}

void RichTextBox::Replace(const RichText& insertion) {
  if (insertion.text.empty() && state.selLength == 0)
    return;
  RichText& document = state.document;
  auto start = static_cast<std::size_t>(state.selStart);
  auto length = static_cast<std::size_t>(state.selLength);
  document.text.replace(start, length, insertion.text);
  document.formats.erase(document.formats.begin() + start,
                         document.formats.begin() + start + length);
  document.formats.insert(document.formats.begin() + start, insertion.formats.begin(),
                          insertion.formats.end());
  state.selStart = static_cast<int>(start + insertion.text.size());
  state.selLength = 0;
  state.hasTypingFormat = false;
  Changed("Text");
  Change();
}

template <class Apply>
void RichTextBox::FormatSelection(Apply apply) {
  if (state.selLength == 0) {
    state.typingFormat = InsertionFormat();
    apply(state.typingFormat);
    state.hasTypingFormat = true;
    return;
  }
  for (int i = state.selStart; i < state.selStart + state.selLength; ++i)
    apply(state.document.formats[i]);
  Changed("Text");
}

}  // namespace platform
