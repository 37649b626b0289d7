// What the installation provides beside the program: the address of the web page
// with fixes and updates, and the message that takes the place of the Windows
// installation programs, since here the system's package tools install the program.
#pragma once

#include <string>

namespace trelvin {

// The address kept in "dane\strona.dat" of the program's folder (one quoted
// item); "" when the file is missing or holds none.
std::string AdresStrony();

// Tells the user, with an OK button and the information icon, that the program
// and its libraries are installed and updated by the system's package tools.
void PokazInstalacjeSystemowa();

}  // namespace trelvin
