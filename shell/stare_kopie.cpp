// The clearing at the start of the copies that stayed behind when a rewrite was
// cut off.
#include "shell/stare_kopie.h"

#include "platform/temporary_files.h"

namespace trelvin {

void UsunStareKopieZmian(const std::string& folderDanych) {
  platform::RemoveOldTemporaryFiles(folderDanych);
}

}  // namespace trelvin
