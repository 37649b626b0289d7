// The rich text box's content, selection, formats, search, files and typing.
#include "platform/rich_text_box.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/codepage.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/paths.h"
#include "platform/property_values.h"
#include "platform/text.h"
#include "platform/user_action.h"

namespace platform {
namespace {

[[noreturn]] void ThrowFileAccess() {
  throw RuntimeError(err::kPathFileAccess, "Path/File access error");
}

// Opens for writing a new temporary copy beside `path` (CreateTemporaryFile, so
// that replacing the file is one rename and the start's clearing knows the
// copy). Returns the copy's path and sets its open descriptor.
std::string CreateTemporaryBeside(std::string_view path, int& descriptor) {
  std::string temporary;
  try {
    temporary = CreateTemporaryFile(path);
  } catch (const RuntimeError&) {
    ThrowFileAccess();  // the box's every file failure, a missing folder's too
  }
  descriptor = ::open(LinuxPath(temporary).c_str(), O_WRONLY | O_CLOEXEC);
  if (descriptor >= 0)
    return temporary;
  std::error_code ignored;
  std::filesystem::remove(LinuxPath(temporary), ignored);
  ThrowFileAccess();
}

// Writes the bytes as the file `path` through a temporary file of its own and the
// atomic replace, so that a failed save leaves the old file whole and no
// temporary file behind. A full disk is error 75 naming `path`
// (RuntimeError::DiskFull).
void ReplaceFileWith(std::string_view path, std::string_view bytes) {
  int descriptor = -1;
  const std::string temporary = CreateTemporaryBeside(path, descriptor);
  const bool written = WriteAll(descriptor, bytes);
  // errno is read before close, which may overwrite it. The close's own error is taken only after
  // a good write, so failure holds the first cause.
  int failure = written ? 0 : errno;
  const bool closed = ::close(descriptor) == 0;
  if (written && !closed)
    failure = errno;
  try {
    // This is checked first, so lack of room gives the disk full error and not the general access
    // error, whether the write or the close reported it.
    if (NoRoomLeft(failure))
      throw RuntimeError::DiskFull(LinuxPath(path).string());
    if (!written || !closed)
      ThrowFileAccess();
    ReplaceFile(temporary, path);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(LinuxPath(temporary), ignored);
    throw;
  }
}

RichText PlainText(std::u32string text, const CharFormat& format) {
  RichText plain{std::move(text), {}};
  // A RichText holds one CharFormat for each char32_t of its text, at the same index, and Replace,
  // FormatSelection and SelFormat rely on that. The size comes from plain.text because text has
  // been moved from.
  plain.formats.assign(plain.text.size(), format);
  return plain;
}

// Plain text read from a file: Windows-1250 bytes, line ends made "\r\n".
std::u32string TextFromBytes(std::string_view bytes) {
  std::u32string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char32_t c = CharacterOf(static_cast<unsigned char>(bytes[i]), CodePage::kWindows1250);
    // A lone \n gets a \r before it, while \r\n stays as it is: "a\nb" becomes "a\r\nb". A \r
    // without a \n passes unchanged.
    if (c == U'\n' && (i == 0 || bytes[i - 1] != '\r'))
      text.push_back(U'\r');
    text.push_back(c);
  }
  return text;
}

// Capitals are found by having a lower case that differs from them; the ranges add small letters,
// accented ones such as ł (0x142) included. 0xF7 is the division sign, and dashes and curly quotes
// lie at 0x2000 and above, so they end a word.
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
  SetDocument(PlainText(DecodeUtf8(text), BaseFormat()));
}

std::string RichTextBox::TextRTF() const {
  return WriteRtf(state.document, 0, state.document.text.size());
}

void RichTextBox::SetTextRTF(std::string_view rtf) {
  if (!IsRtf(rtf)) {
    SetText(rtf);
    return;
  }
  SetDocument(ReadRtf(rtf, BaseFormat()));
}

// Positions count characters, not UTF-8 bytes. Setting the start drops the selection, so set the
// length after it. A start past the end goes to the end; a negative one throws before anything
// changes.
void RichTextBox::SetSelStart(int start) {
  if (start < 0)
    ThrowInvalidPropertyValue();
  state.selStart = std::min(start, Length());
  state.selLength = 0;
  state.hasTypingFormat = false;
  Changed("Selection");
}

void RichTextBox::SetSelLength(int length) {
  if (length < 0)
    ThrowInvalidPropertyValue();
  // The selection cannot pass the end of the text: with 5 characters and a start of 3, a length of
  // 9 becomes 2.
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
    ThrowInvalidPropertyValue();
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
  // With neither bound given, a selection limits the search to itself, and without one the whole
  // content is searched. A given start takes precedence over the selection.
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
  // The whole match must lie before to. An empty needle does not enter the loop, so the result is
  // -1.
  for (int p = from; length > 0 && p + length <= to; ++p) {
    if (!std::equal(needle.begin(), needle.end(), content.begin() + p, same))
      continue;
    // The neighbours come from the whole content, not from the searched range, so "kot" is refused
    // in "kotek" even if the range ends after the t.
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
    // The length must grow before the start is overwritten. From start 5 and length 2, moving back
    // to 2 gives length 5 and then start 2, so the end stays at 7.
    state.selLength += state.selStart - start;
    state.selStart = start;
  }
  state.hasTypingFormat = false;
  Changed("Selection");
}

void RichTextBox::LoadFile(std::string_view path, int fileType) {
  if (fileType != rtf_box::kRtf && fileType != rtf_box::kText)
    ThrowInvalidPropertyValue();
  std::ifstream file(LinuxPath(path), std::ios::binary);
  if (!file)
    ThrowFileAccess();
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // A file asked for as RTF that does not hold RTF loads as plain text. With kText, RTF codes are
  // shown as ordinary characters.
  if (fileType == rtf_box::kRtf && IsRtf(bytes))
    SetDocument(ReadRtf(bytes, BaseFormat()));
  else
    SetDocument(PlainText(TextFromBytes(bytes), BaseFormat()));
}

void RichTextBox::SaveFile(std::string_view path, int fileType) const {
  if (fileType != rtf_box::kRtf && fileType != rtf_box::kText)
    ThrowInvalidPropertyValue();
  const std::string bytes =
      fileType == rtf_box::kRtf ? TextRTF() : FromUtf8(Text(), CodePage::kWindows1250);
  ReplaceFileWith(path, bytes);
}

void RichTextBox::Type(std::string_view text) {
  if (!UserCanReach(*this))
    return;
  SetFocus();
  for (int keyAscii : KeyAsciisOf(text)) {
    KeyPress(keyAscii);
    // The character is worked out from the value keyAscii holds after KeyPress has run, and a
    // value with no character inserts nothing.
    std::u32string typed = DecodeUtf8(CharacterOfKeyAscii(keyAscii));
    // Replace clears the typing format after the first character, but the next one takes the
    // format of the character before the caret, so the rest of the text keeps it.
    if (!typed.empty())
      Replace(PlainText(std::move(typed), InsertionFormat()));
  }
}

void RichTextBox::PressKey(int keyCode) {
  if (!UserCanReach(*this))
    return;
  SetFocus();
  KeyDown(keyCode, 0);
  // Only Return and Back get a KeyPress; Delete and the other keys get KeyDown and KeyUp.
  int keyAscii = keyCode == vbKeyReturn || keyCode == vbKeyBack ? keyCode : 0;
  if (keyAscii != 0)
    KeyPress(keyAscii);
  const std::u32string& content = state.document.text;
  auto lineEndAt = [&](int p) {
    return p >= 0 && p + 1 < Length() && content[p] == U'\r' && content[p + 1] == U'\n';
  };
  if (keyAscii == vbKeyReturn) {
    Replace(PlainText(U"\r\n", InsertionFormat()));
  } else if ((keyAscii == vbKeyBack || keyCode == vbKeyDelete) && state.selLength == 0) {
    bool back = keyAscii == vbKeyBack;
    // A line end is deleted as a pair. In "a\r\nb", Back at 3 looks at 1, finds \r\n there and
    // removes two characters; Delete at 1 does the same.
    int width = lineEndAt(back ? state.selStart - 2 : state.selStart) ? 2 : 1;
    int from = back ? state.selStart - width : state.selStart;
    // Back at the start gives a from of -1, and Delete at the end would reach past the text; both
    // leave the content alone and call no Change.
    if (from >= 0 && from + width <= Length()) {
      state.selStart = from;
      state.selLength = width;
      Replace(RichText{});
    }
  } else if (keyAscii == vbKeyBack || keyCode == vbKeyDelete) {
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

// What replaces a selection takes the format of its first character. Otherwise a format chosen at
// the caret wins, then that of the character before it. At the start of the text the first
// character decides, and in an empty box the font.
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

void RichTextBox::SetDocument(RichText document) {
  state.document = std::move(document);
  state.selStart = 0;
  state.selLength = 0;
  state.hasTypingFormat = false;
  // The calls come after the state is complete, so code they run sees the new text with the caret
  // at its start.
  Changed("Text");
  Change();
}

void RichTextBox::Replace(const RichText& insertion) {
  if (insertion.text.empty() && state.selLength == 0)
    return;
  RichText& document = state.document;
  auto start = static_cast<std::size_t>(state.selStart);
  auto length = static_cast<std::size_t>(state.selLength);
  // Text and formats get the same edit, which keeps one format per character. In "abcd" with start
  // 1 and length 2, inserting "X" gives "aXd" and puts the caret at 2.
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
    // InsertionFormat returns a typing format already set, so choosing bold and then italic keeps
    // both. The document is untouched until something is inserted.
    state.typingFormat = InsertionFormat();
    apply(state.typingFormat);
    state.hasTypingFormat = true;
    return;
  }
  for (int i = state.selStart; i < state.selStart + state.selLength; ++i)
    apply(state.document.formats[i]);
  // The characters themselves stay the same, so Changed is called here but not Change.
  Changed("Text");
}

}  // namespace platform
