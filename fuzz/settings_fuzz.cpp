// The settings file instalka.dat on any bytes: its record reads or fails with the
// program's own error; the record read, written back by the settings writer,
// reads whole and is written back byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/haslo.h"
#include "common/ustawienia.h"
#include "fuzz/fuzz_support.h"

namespace {

// Reads the settings of the file's bytes and writes them back; returns the bytes
// written. A plain password is written as none: hashing it would take most of
// the run's time and the hash is new on every write.
std::string RewriteSettings(std::string_view bytes) {
  const std::string folder = fuzz::OwnFolder();
  fuzz::WriteBytes(folder + "/instalka.dat", bytes);
  trelvin::UstawieniaProgramu settings = trelvin::CzytajUstawienia(folder);
  if (!trelvin::JestSkrotemHasla(settings.Haslo))
    settings.Haslo.clear();
  trelvin::ZapiszUstawienia(folder, settings);
  return fuzz::ReadBytes(folder + "/instalka.dat");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string written;
  if (!fuzz::Tolerate([&] { written = RewriteSettings(fuzz::AsText(data, size)); }))
    return 0;
  fuzz::Require(RewriteSettings(written) == written,
                "the settings written are written back the same");
  return 0;
}
