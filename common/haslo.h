// The access password as the settings file keeps it: a salted Argon2id hash
// behind a marker of its own, never the password itself. An older file may still
// hold a plain password, or a whole hash without the marker as earlier builds
// wrote it; either is accepted and written back as a marked hash.
#pragma once

#include <string>

namespace trelvin {

// Whether the text can be item 1 of a settings file as this program or an
// older one wrote it: no longer than the longest stored item (256 characters).
// A longer one is the mark of a damaged file.
bool ZapisHaslaMozliwy(const std::string& zapisane);

// Whether the stored item is a hash: it carries the marker, or it is a whole hash
// as earlier builds wrote it; any other text is a plain password.
bool JestSkrotemHasla(const std::string& zapisane);

// The stored item of a typed password: always its hash with a fresh salt, even
// when the typed text looks like a stored item; the empty password (none) stays
// empty.
std::string SkrotHasla(const std::string& wpisane);

// The form in which a stored item is written back: a hash keeps its value and
// carries the marker, a plain password of an older file becomes its hash, empty
// stays empty.
std::string HasloDoZapisu(const std::string& zapisane);

// Whether the typed password opens the stored item: a hash is verified, a plain
// password compared exactly and case-sensitively; empty opens empty.
bool HasloZgodne(const std::string& wpisane, const std::string& zapisane);

}  // namespace trelvin
