// The check that a typed text may become the name of a file or folder in the data
// folder: payer and list short names name folders and file stems, so a separator,
// a blank or ".." in them would reach outside the payer's folder.
#pragma once

#include <string>

namespace trelvin {

// Whether the text is a plain name: one or more letters (Polish letters among
// them), digits, "_" and "-", nothing else.
bool ZwyklaNazwa(const std::string& nazwa);

}  // namespace trelvin
