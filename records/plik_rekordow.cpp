// The shared steps of the per-person record files: field forms, temporary paths
// and the replacement of a file by its finished copy.
#include "records/plik_rekordow.h"

#include "platform/error.h"
#include "platform/files.h"

namespace trelvin {
namespace {

// A copy left by a failed change is removed; a failure to remove it must not
// hide the failure of the change itself. The copy is a file of its own, never
// the file it was to replace.
void UsunKopie(const std::string& kopiaPliku) {
  try {
    if (platform::FileExists(kopiaPliku))
      platform::Kill(kopiaPliku);
  } catch (const platform::RuntimeError&) {
  }
}

}  // namespace

std::string SciezkaObok(const std::string& sciezka, const std::string& nazwa) {
  const std::size_t koniecFolderu = sciezka.find_last_of('\\');
  if (koniecFolderu == std::string::npos)
    return nazwa;
  return sciezka.substr(0, koniecFolderu + 1) + nazwa;
}

void ZastapPlik(const std::string& sciezka, const std::string& sciezkaTymczasowa,
                const std::function<bool(platform::RecordWriter&)>& wypelnij) {
  const std::string kopiaPliku = platform::CreateTemporaryFile(sciezkaTymczasowa);
  bool zastapic = false;
  try {
    platform::RecordWriter kopia(kopiaPliku);
    zastapic = wypelnij(kopia);
    kopia.Close();
  } catch (const platform::RuntimeError&) {
    UsunKopie(kopiaPliku);
    throw;
  }
  if (zastapic)
    platform::ReplaceFile(kopiaPliku, sciezka);
  else
    UsunKopie(kopiaPliku);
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
