// The rewrite of a record file through a reader and a writer, and the property
// of a rewrite done twice.
#include "fuzz/record_rewrite.h"

#include "fuzz/fuzz_support.h"

namespace fuzz {
namespace {

// A tag that equals the byte wins; otherwise the remainder picks, so every first byte leads to a
// kind. With three kinds and byte 5, 5 % 3 = 2 gives the third. An empty table would divide by
// zero.
const RecordKind& KindOf(std::span<const RecordKind> kinds, std::uint8_t first) {
  for (const RecordKind& kind : kinds) {
    if (kind.tag == static_cast<char>(first))
      return kind;
  }
  return kinds[first % kinds.size()];
}

}  // namespace

Rewritten RewriteFile(std::string_view bytes, const CopyRecords& copy) {
  const std::string from = PathOf("records.dta");
  const std::string to = PathOf("written.dta");
  WriteBytes(from, bytes);
  Rewritten rewritten;
  {
    // The inner scope destroys the reader and the writer before ReadBytes opens the written file.
    platform::RecordReader in(from);
    platform::RecordWriter out(to);
    rewritten.whole = Tolerate([&] { copy(in, out); });
  }
  rewritten.bytes = ReadBytes(to);
  return rewritten;
}

int CheckRewriteTwice(std::span<const RecordKind> kinds, const std::uint8_t* data,
                      std::size_t size) {
  if (size == 0)
    return 0;
  const RecordKind& kind = KindOf(kinds, data[0]);
  Rewritten written;
  // A copy stopped partway does not end here: RewriteFile absorbs that error, and the bytes
  // written until then are still checked below.
  if (!Tolerate([&] { written = kind.rewrite(AsText(data + 1, size - 1)); }))
    return 0;
  const Rewritten rewritten = kind.rewrite(written.bytes);
  Require(rewritten.whole, "the records the writer wrote read whole");
  Require(rewritten.bytes == written.bytes,
          "the records the writer wrote are written back the same");
  return 0;
}

}  // namespace fuzz
