// The raw record reader on any bytes: every item reads as text, number or
// Variant, or fails with the program's own error; the items it read, written
// back by the record writer, read whole and are written back byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/record_file.h"

namespace {

// Copies the file's items as Variants, each on a line of its own, until its end
// or the first item that fails; returns whether every item was read.
bool CopyItems(const std::string& from, const std::string& to) {
  platform::RecordReader in(from);
  platform::RecordWriter out(to);
  const bool whole = fuzz::Tolerate([&] {
    while (!in.Eof())
      out.Write(in.Item());
  });
  out.Close();
  return whole;
}

std::string CopiedItems(const std::string& from, bool& whole) {
  const std::string to = fuzz::PathOf("items.dta");
  whole = CopyItems(from, to);
  return fuzz::ReadBytes(to);
}

// Reads the file item by item in the ways the system reads it, each item in the
// way the next byte of `ways` picks.
void ReadEveryWay(const std::string& path, std::string_view ways) {
  platform::RecordReader in(path);
  for (std::size_t i = 0; !in.Eof(); ++i) {
    switch (ways.empty() ? 0 : ways[i % ways.size()] & 3) {
      case 0:
        in.Text();
        break;
      case 1:
        in.Number();
        break;
      case 2: {
        int number = 0;
        in.Input(number);
        break;
      }
      case 3:
        in.LineInput();
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::AsText(data, size);
  const std::string path = fuzz::PathOf("input.dta");
  fuzz::WriteBytes(path, input);
  fuzz::Tolerate([&] { ReadEveryWay(path, input); });

  bool whole = false;
  const std::string written = CopiedItems(path, whole);
  const std::string copy = fuzz::PathOf("written.dta");
  fuzz::WriteBytes(copy, written);
  const std::string rewritten = CopiedItems(copy, whole);
  fuzz::Require(whole, "the items the writer wrote read whole");
  fuzz::Require(rewritten == written, "the items the writer wrote are written back the same");
  return 0;
}
