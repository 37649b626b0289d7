// The code pages on any bytes, both directions: every byte of a page decodes to
// valid UTF-8 that encodes back to the same byte; a UTF-8 text whose characters
// the page holds encodes to bytes that decode back to the same text; and a valid
// UTF-8 text comes back the same from its code points.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/codepage.h"

namespace {

// Whether every character of the text is valid UTF-8 and, when a page is given,
// has a code in it.
bool AllValid(std::string_view text, const platform::CodePage* page) {
  for (std::size_t pos = 0; pos < text.size();) {
    const platform::Utf8Char c = platform::DecodeUtf8(text, pos);
    if (!c.valid || (page != nullptr && platform::CodeOf(c.codePoint, *page) < 0))
      return false;
    pos += c.length;
  }
  return true;
}

void CheckPage(std::string_view input, platform::CodePage page) {
  const std::string decoded = platform::ToUtf8(input, page);
  fuzz::Require(AllValid(decoded, &page), "a page's bytes decode to characters the page holds");
  fuzz::Require(platform::FromUtf8(decoded, page) == input,
                "a page's bytes encode back to the same bytes");

  const std::string encoded = platform::FromUtf8(input, page);
  fuzz::Require(encoded.size() <= input.size(), "every character encodes to at most one byte");
  if (AllValid(input, &page))
    fuzz::Require(platform::ToUtf8(encoded, page) == input,
                  "a text the page holds decodes back to the same text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::AsText(data, size);
  CheckPage(input, platform::CodePage::kWindows1250);
  CheckPage(input, platform::CodePage::kIso8859_2);

  const std::u32string codePoints = platform::DecodeUtf8(input);
  if (AllValid(input, nullptr))
    fuzz::Require(platform::EncodeUtf8(codePoints) == input,
                  "a valid UTF-8 text encodes back from its code points");
  return 0;
}
