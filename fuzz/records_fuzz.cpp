// Each record file's reader on any bytes, the record kind picked by the input's
// first byte (its tag in the table, or the byte's remainder): the records it
// read, written back by their writer, read whole and are written back byte for
// byte; a reader fails only with the program's own error.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/global_state.h"
#include "fuzz/fuzz_support.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "records/rekord_kadr.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_platnika.h"
#include "records/rekord_stawek.h"
#include "records/rekord_urlopow.h"
#include "records/ustawienia_taryfikatora.h"

namespace {

// What a rewrite made of a file: the bytes it wrote from the records it read,
// and whether it read the file whole.
struct Rewritten {
  std::string bytes;
  bool whole = true;
};

// The records of a file read one after another until its end or the first that
// fails, each written as soon as it is read.
template <auto Read, auto Write>
Rewritten RewriteRecords(std::string_view bytes) {
  const std::string from = fuzz::PathOf("records.dta");
  const std::string to = fuzz::PathOf("written.dta");
  fuzz::WriteBytes(from, bytes);
  Rewritten rewritten;
  {
    platform::RecordReader in(from);
    platform::RecordWriter out(to);
    rewritten.whole = fuzz::Tolerate([&] {
      while (!in.Eof())
        Write(out, Read(in));
    });
  }
  rewritten.bytes = fuzz::ReadBytes(to);
  return rewritten;
}

// The pay scale is read and written as a whole file of the data folder: the
// amounts read, a short file's missing ones 0, written back as its sixteen.
Rewritten RewritePayScale(std::string_view bytes) {
  trelvin::SciezkaDanych = fuzz::OwnFolder();
  const std::filesystem::path file = platform::LinuxPath(trelvin::SciezkaTaryfikatora());
  std::filesystem::create_directories(file.parent_path());
  fuzz::WriteBytes(file, bytes);
  const std::vector<double> read = trelvin::CzytajTaryfikator();
  std::array<double, trelvin::kPolaTaryfikatora> amounts{};
  std::copy(read.begin(), read.end(), amounts.begin());
  trelvin::ZapiszTaryfikator(amounts);
  return {fuzz::ReadBytes(file), true};
}

struct RecordKind {
  char tag;  // the first byte of the kind's seeds
  Rewritten (*rewrite)(std::string_view bytes);
};

using namespace trelvin;
constexpr std::array kKinds = {
    RecordKind{'r', RewriteRecords<CzytajRekordStawek, ZapiszRekordStawek>},
    RecordKind{'p', RewriteRecords<CzytajRekordPlatnika, ZapiszRekordPlatnika>},
    RecordKind{'l', RewriteRecords<CzytajRekordListy, ZapiszRekordListy>},
    RecordKind{'o', RewriteRecords<CzytajRekordOsoby, ZapiszRekordOsoby>},
    RecordKind{'k', RewriteRecords<CzytajRekordKadr, ZapiszRekordKadr>},
    RecordKind{'w', RewriteRecords<CzytajRekordPlacy, ZapiszRekordPlacy>},
    RecordKind{'c', RewriteRecords<CzytajRekordKarty, ZapiszRekordKarty>},
    RecordKind{'u', RewriteRecords<CzytajRekordUrlopow, ZapiszRekordUrlopow>},
    RecordKind{'t', RewritePayScale},
};

const RecordKind& KindOf(std::uint8_t first) {
  for (const RecordKind& kind : kKinds) {
    if (kind.tag == static_cast<char>(first))
      return kind;
  }
  return kKinds[first % kKinds.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  const RecordKind& kind = KindOf(data[0]);
  Rewritten written;
  if (!fuzz::Tolerate([&] { written = kind.rewrite(fuzz::AsText(data + 1, size - 1)); }))
    return 0;
  const Rewritten rewritten = kind.rewrite(written.bytes);
  fuzz::Require(rewritten.whole, "the records the writer wrote read whole");
  fuzz::Require(rewritten.bytes == written.bytes,
                "the records the writer wrote are written back the same");
  return 0;
}
