// Character-counted text functions on UTF-8.
#include "platform/text.h"

#include "platform/error.h"

namespace platform {
namespace {

bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Byte offset of the character with 0-based index `index`, or the text's size
// when the text has fewer characters.
std::size_t ByteOffset(std::string_view text, std::size_t index) {
  std::size_t offset = 0;
  for (std::size_t seen = 0; offset < text.size(); ++offset) {
    if (IsContinuationByte(text[offset]))
      continue;
    if (seen == index)
      return offset;
    ++seen;
  }
  return text.size();
}

}  // namespace

std::size_t Len(std::string_view text) {
  std::size_t count = 0;
  for (char byte : text) {
    if (!IsContinuationByte(byte))
      ++count;
  }
  return count;
}

std::string Left(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, ByteOffset(text, count)));
}

std::string Right(std::string_view text, std::size_t count) {
  std::size_t length = Len(text);
  if (count >= length)
    return std::string(text);
  return std::string(text.substr(ByteOffset(text, length - count)));
}

std::string Mid(std::string_view text, std::size_t start, std::size_t count) {
  if (start == 0)
    throw RuntimeError(err::kInvalidCall, "Invalid procedure call or argument");
  std::size_t begin = ByteOffset(text, start - 1);
  std::string_view rest = text.substr(begin);
  if (count == std::string_view::npos)
    return std::string(rest);
  return std::string(rest.substr(0, ByteOffset(rest, count)));
}

std::string Space(std::size_t count) {
  return std::string(count, ' ');
}

std::string PadRight(std::string_view text, std::size_t width) {
  std::size_t length = Len(text);
  if (length >= width)
    return Left(text, width);
  return std::string(text) + Space(width - length);
}

std::string PadLeft(std::string_view text, std::size_t width) {
  std::size_t length = Len(text);
  if (length >= width)
    return Left(text, width);
  return Space(width - length) + std::string(text);
}

}  // namespace platform
