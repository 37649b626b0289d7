// The access password as the settings file keeps it: a salted Argon2id hash,
// never the password itself. An older file may still hold a plain password; it
// is accepted and becomes a hash at the next write of the file.
#pragma once

#include <string>

namespace trelvin {

// Whether the stored item is a hash this program wrote (else it is a plain
// password of an older file, or empty: no password).
bool JestSkrotemHasla(const std::string& zapisane);

// The form in which a password is stored: its hash with a fresh salt; the empty
// password (none) stays empty, and a stored hash stays as it is.
std::string HasloDoZapisu(const std::string& haslo);

// Whether the typed password opens the stored one: a hash is verified, a plain
// password compared exactly and case-sensitively; empty opens empty.
bool HasloZgodne(const std::string& wpisane, const std::string& zapisane);

}  // namespace trelvin
