// The business-trip files on any bytes, the kind picked by the input's first
// byte: a trip file ('d', its header then legs), the year's trip numbering ('n')
// and the daily-allowance table ('t'). What was read, written back, reads whole
// and is written back byte for byte; a reader fails only with the program's own
// error.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/record_rewrite.h"
#include "platform/record_file.h"
#include "platform/variant.h"
#include "records/licznik_delegacji.h"
#include "records/rekord_delegacji.h"
#include "records/rekord_diety.h"

namespace {

using namespace trelvin;

// A trip file is its header and its legs; a reading stopped inside the header
// writes no file, which is no trip to read again, so an empty file is left as it is.
fuzz::Rewritten RewriteTrip(std::string_view bytes) {
  return fuzz::RewriteFile(bytes, [](platform::RecordReader& in, platform::RecordWriter& out) {
    if (in.Eof())
      return;
    ZapiszNaglowekDelegacji(out, CzytajNaglowekDelegacji(in));
    while (!in.Eof())
      ZapiszPozycjeDelegacji(out, CzytajPozycjeDelegacji(in));
  });
}

// The allowance table is the user's file and the program never writes it; its
// lines are written here as the record file writes four general items, so that
// what the reader makes of an item is checked to read back the same. Each item
// is also turned into the text a box shows.
RekordDiety ReadAllowanceShown(platform::RecordReader& in) {
  RekordDiety line = CzytajRekordDiety(in);
  for (const platform::Variant* item : {&line.Kraj, &line.Waluta, &line.Dieta, &line.Nocleg})
    TekstPozycjiDiety(*item);
  return line;
}

void WriteAllowance(platform::RecordWriter& out, const RekordDiety& line) {
  out.Write(line.Kraj, line.Waluta, line.Dieta, line.Nocleg);
}

using fuzz::RecordKind;
using fuzz::RewriteRecords;
constexpr std::array kKinds = {
    RecordKind{'d', RewriteTrip},
    RecordKind{'n', RewriteRecords<CzytajLicznikDelegacji, ZapiszLicznikDelegacji>},
    RecordKind{'t', RewriteRecords<ReadAllowanceShown, WriteAllowance>},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::CheckRewriteTwice(kKinds, data, size);
}
