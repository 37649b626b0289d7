// The RTF reader on any bytes: it reads a document or fails with the program's
// own error (321); the document read, written by the RTF writer, reads back to
// the same characters and formats.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/error.h"
#include "platform/rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::AsText(data, size);
  platform::IsRtf(input);
  const platform::CharFormat base;
  platform::RichText document;
  try {
    document = platform::ReadRtf(input, base);
  } catch (const platform::RuntimeError& error) {
    fuzz::Require(error.Number() == platform::err::kInvalidFileFormat,
                  "RTF that cannot be read is error 321");
    return 0;
  }
  fuzz::Require(document.formats.size() == document.text.size(),
                "every character read has its format");

  const platform::RichText reread =
      platform::ReadRtf(platform::WriteRtf(document, 0, document.text.size()), base);
  fuzz::Require(reread.text == document.text, "the written characters read back the same");
  fuzz::Require(reread.formats == document.formats, "the written formats read back the same");
  return 0;
}
