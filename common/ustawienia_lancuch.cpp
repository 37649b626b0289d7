// Following the settings files from folder to folder, each read once.
#include "common/ustawienia_lancuch.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/bledy.h"
#include "platform/error.h"
#include "platform/paths.h"

namespace trelvin {

// Walks from folder to folder through item 2 of each settings file and notes how the walk ended.
// SledzLancuchUstawien fills the struct, with TenSamFolder telling it when a name leads back; the
// two password methods then choose between the last folder's password and the first's.
std::optional<std::string> LancuchUstawien::WlasneHasloFolderuDanych() const {
  if (foldery.size() < 2 || petla || !wlasneUstawienia || ustawienia.Haslo.empty())
    return std::nullopt;
  return ustawienia.Haslo;
}

std::string LancuchUstawien::HasloDostepuDanych() const {
  return WlasneHasloFolderuDanych().value_or(hasloFolderuProgramu);
}

LancuchUstawien SledzLancuchUstawien(const std::string& folderProgramu) {
  LancuchUstawien lancuch;
  lancuch.foldery.push_back(folderProgramu);
  lancuch.ustawienia = CzytajUstawienia(folderProgramu);
  lancuch.hasloFolderuProgramu = lancuch.ustawienia.Haslo;
  for (;;) {
    const std::string nastepny = lancuch.ustawienia.SciezkaDanych;
    if (nastepny.empty() || TenSamFolder(lancuch.FolderDanych(), nastepny))
      return lancuch;
    // Tested before the push, since afterwards the new name would match itself.
    lancuch.petla = std::any_of(lancuch.foldery.begin(), lancuch.foldery.end(),
                                [&](const std::string& f) { return TenSamFolder(f, nastepny); });
    lancuch.foldery.push_back(nastepny);
    if (lancuch.petla)
      return lancuch;
    try {
      lancuch.ustawienia = CzytajUstawienia(nastepny);
    } catch (const platform::RuntimeError& blad) {
      if (!BrakPliku(blad.Number()))
        throw;
      // The throw came before the assignment, so `ustawienia` still belong to the naming folder.
      lancuch.wlasneUstawienia = false;
      return lancuch;
    }
  }
}

bool TenSamFolder(const std::string& pierwszy, const std::string& drugi) {
  const std::filesystem::path a = platform::LinuxPath(pierwszy);
  const std::filesystem::path b = platform::LinuxPath(drugi);
  std::error_code blad;
  if (std::filesystem::equivalent(a, b, blad))
    return true;
  // `equivalent` cannot confirm folders that do not exist, so their names are compared as text.
  return a.lexically_normal() == b.lexically_normal();
}

}  // namespace trelvin
