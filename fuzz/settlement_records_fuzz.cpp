// The record files of the month's and the year's settlements on any bytes, the
// kind picked by the input's first byte: the transfer list ('p'), the PIT-11
// year file ('1'), the PIT-4 month ('4'), the contribution set ('z') and the
// working-time year file ('g'). The records read, written back by their writer,
// read whole and are written back byte for byte; a reader fails only with the
// program's own error.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fuzz/record_rewrite.h"
#include "records/rekord_czasu_pracy.h"
#include "records/rekord_pit11.h"
#include "records/rekord_pit4.h"
#include "records/rekord_przelewu.h"
#include "records/rekord_rcp.h"

namespace {

using namespace trelvin;
using fuzz::RecordKind;
using fuzz::RewriteRecords;
constexpr std::array kKinds = {
    RecordKind{'p', RewriteRecords<CzytajRekordPrzelewu, ZapiszRekordPrzelewu>},
    RecordKind{'1', RewriteRecords<CzytajRekordPit11, ZapiszRekordPit11>},
    RecordKind{'4', RewriteRecords<CzytajRekordPit4, ZapiszRekordPit4>},
    RecordKind{'z', RewriteRecords<CzytajRekordRCP, ZapiszRekordRCP>},
    RecordKind{'g', RewriteRecords<CzytajRekordCzasuPracy, ZapiszRekordCzasuPracy>},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::CheckRewriteTwice(kKinds, data, size);
}
