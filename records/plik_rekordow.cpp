// The shared steps of the per-person record files: field forms, temporary paths
// and the replacement of a file by its finished copy.
#include "records/plik_rekordow.h"

#include <optional>
#include <utility>

#include "common/bledy.h"
#include "platform/error.h"
#include "platform/files.h"

namespace trelvin {

std::string SciezkaObok(const std::string& sciezka, const std::string& nazwa) {
  const std::size_t koniecFolderu = sciezka.find_last_of('\\');
  if (koniecFolderu == std::string::npos)
    return nazwa;
  return sciezka.substr(0, koniecFolderu + 1) + nazwa;
}

std::optional<platform::RecordReader> OtworzJesliJest(const std::string& sciezka) {
  try {
    return std::optional<platform::RecordReader>(std::in_place, sciezka);
  } catch (const platform::RuntimeError& e) {
    if (BrakPliku(e.Number()))
      return std::nullopt;
    throw;
  }
}

void ZastapPlik(const std::string& sciezka, const std::string& sciezkaTymczasowa,
                const std::function<bool(platform::RecordWriter&)>& wypelnij) {
  platform::RewriteWhole(sciezka, sciezkaTymczasowa, wypelnij);
}

void ZapiszCalyPlik(const std::string& sciezka, const std::string& nazwaTymczasowa,
                    const std::function<void(platform::RecordWriter&)>& wypelnij) {
  const std::size_t koniecFolderu = sciezka.find_last_of('\\');
  if (koniecFolderu != std::string::npos) {
    const std::string folder = sciezka.substr(0, koniecFolderu);
    if (!platform::FolderExists(folder))
      platform::MkDir(folder);
  }
  ZastapPlik(sciezka, SciezkaObok(sciezka, nazwaTymczasowa), [&](platform::RecordWriter& plik) {
    wypelnij(plik);
    return true;
  });
}

}  // namespace trelvin
