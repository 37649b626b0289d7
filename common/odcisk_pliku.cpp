// Fingerprints of source files kept beside what was made from them.
#include "common/odcisk_pliku.h"

#include <cstdint>
#include <optional>
#include <string>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/record_file.h"

namespace trelvin {

// Makes, stores and compares fingerprints as text, so a missing file, given as "-", can be
// compared like any other. A record may hold two texts in order: the one CzytajOdcisk reads, then
// the made file's own.
std::string OdciskPliku(const std::string& sciezka) {
  const std::optional<std::uint64_t> wartosc = platform::FileFingerprint(sciezka);
  return wartosc ? std::to_string(*wartosc) : std::string("-");
}

void ZapiszOdcisk(const std::string& sciezka, const std::string& odcisk) {
  platform::RewriteWhole(sciezka, sciezka + ".tym", [&](platform::RecordWriter& plik) {
    plik.Write(odcisk);
    return true;
  });
}

std::optional<std::string> CzytajOdcisk(const std::string& sciezka) {
  try {
    platform::RecordReader plik(sciezka);
    return plik.Text();
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
}

std::optional<std::string> CzytajOdciskWykonanego(const std::string& sciezkaZapisu) {
  try {
    platform::RecordReader plik(sciezkaZapisu);
    // Read only to step past the first text; a record written by ZapiszOdcisk ends here and gives
    // nothing.
    plik.Text();
    if (plik.Eof())
      return std::nullopt;
    return plik.Text();
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
}

bool ZgodnyZZapisem(const std::string& sciezka, const std::string& sciezkaZapisu,
                    const std::optional<std::string>& zapisany) {
  // With no fingerprint, only a missing record counts as a match; one that exists but gave none
  // does not.
  if (!zapisany)
    return !platform::FileExists(sciezkaZapisu);
  return *zapisany == OdciskPliku(sciezka);
}

}  // namespace trelvin
