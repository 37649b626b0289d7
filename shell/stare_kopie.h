// The clearing at the start of the temporary copies that stayed behind when a
// rewrite or an append was cut off, and of the settlement writers' working files.
#pragma once

#include <string>

namespace trelvin {

// Removes from the data folder and the folders below it the program's own
// temporary copies (each made by platform::CreateTemporaryFile, which gives
// them an ending of their own) and the settlement writers' working files
// (PlikRoboczyKEDU), each older than a day; anything else stays as it is.
void UsunStareKopieZmian(const std::string& folderDanych);

}  // namespace trelvin
