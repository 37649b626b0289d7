// The clearing at the start of the copies that stayed behind when a rewrite was
// cut off, and of the working files of a settlement writer that was stopped.
#include "shell/stare_kopie.h"

#include "platform/temporary_files.h"
#include "social_insurance/kedu.h"

namespace trelvin {

void UsunStareKopieZmian(const std::string& folderDanych) {
  platform::RemoveOldTemporaryFiles(folderDanych, PlikRoboczyKEDU);
}

}  // namespace trelvin
