// Whom an insurance code names as the payer's owner: she pays her own social and
// health contributions herself, the list records and declares them, and the list
// pays her nothing.
#pragma once

#include <string>

namespace trelvin {

// True for an insurance code beginning "051" ("051000").
bool KodWlasciciela(const std::string& kodUbezpieczenia);

}  // namespace trelvin
