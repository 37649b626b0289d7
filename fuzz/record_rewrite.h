// How the record targets rewrite a file: the input read as a record file of the
// kind its first byte picks, what was read written back by the kind's writer, and
// the property they share, that what a writer wrote reads whole and is written
// back byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/record_file.h"

namespace fuzz {

// What a rewrite made of a file: the bytes it wrote from the records it read,
// and whether it read the file whole.
struct Rewritten {
  std::string bytes;
  bool whole = true;
};

// Writes the bytes as a file, gives it to `copy` with a new file to write what it
// reads as it reads it, and returns that file's bytes; a copy the program's own
// error stops keeps what it wrote before and is not whole.
using CopyRecords = std::function<void(platform::RecordReader& in, platform::RecordWriter& out)>;
Rewritten RewriteFile(std::string_view bytes, const CopyRecords& copy);

// The records of a file read one after another until its end or the first that
// fails, each written as soon as it is read.
template <auto Read, auto Write>
Rewritten RewriteRecords(std::string_view bytes) {
  return RewriteFile(bytes, [](platform::RecordReader& in, platform::RecordWriter& out) {
    while (!in.Eof())
      Write(out, Read(in));
  });
}

struct RecordKind {
  char tag;  // the first byte of the kind's seeds
  Rewritten (*rewrite)(std::string_view bytes);
};

// The record target's step: the kind of the input's first byte (its tag, or the
// byte's remainder) rewrites the rest; when that ran whole or in part, its
// writing rewritten must read whole and come out byte for byte the same.
int CheckRewriteTwice(std::span<const RecordKind> kinds, const std::uint8_t* data,
                      std::size_t size);

}  // namespace fuzz
