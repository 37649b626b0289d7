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
#include "common/sciezki.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/record_rewrite.h"
#include "platform/paths.h"
#include "records/rekord_kadr.h"
#include "records/rekord_karty.h"
#include "records/rekord_kosztow_godzin.h"
#include "records/rekord_listy.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_platnika.h"
#include "records/rekord_stawek.h"
#include "records/rekord_urlopow.h"
#include "records/ustawienia_taryfikatora.h"

namespace {

// The pay scale is read and written as a whole file of the data folder: the
// amounts read, a short file's missing ones 0, written back as its sixteen.
fuzz::Rewritten RewritePayScale(std::string_view bytes) {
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

using namespace trelvin;
using fuzz::RecordKind;
using fuzz::RewriteRecords;
constexpr std::array kKinds = {
    RecordKind{'r', RewriteRecords<CzytajRekordStawek, ZapiszRekordStawek>},
    RecordKind{'p', RewriteRecords<CzytajRekordPlatnika, ZapiszRekordPlatnika>},
    RecordKind{'l', RewriteRecords<CzytajRekordListy, ZapiszRekordListy>},
    RecordKind{'o', RewriteRecords<CzytajRekordOsoby, ZapiszRekordOsoby>},
    RecordKind{'k', RewriteRecords<CzytajRekordKadr, ZapiszRekordKadr>},
    RecordKind{'w', RewriteRecords<CzytajRekordPlacy, ZapiszRekordPlacy>},
    RecordKind{'c', RewriteRecords<CzytajRekordKarty, ZapiszRekordKarty>},
    RecordKind{'u', RewriteRecords<CzytajRekordUrlopow, ZapiszRekordUrlopow>},
    RecordKind{'g', RewriteRecords<CzytajRekordKosztowGodzin, ZapiszRekordKosztowGodzin>},
    RecordKind{'t', RewritePayScale},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::CheckRewriteTwice(kKinds, data, size);
}
