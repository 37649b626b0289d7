// The access password as the settings file keeps it: a salted Argon2id hash
// behind a marker of its own, never the password itself. An older file may still
// hold a plain password; it is accepted and becomes a hash at the next write.
#pragma once

#include <string>

namespace trelvin {

// Whether the stored item is a hash this program wrote: it carries the marker, so
// a plain password of an older file is never taken for one, whatever it holds.
bool JestSkrotemHasla(const std::string& zapisane);

// The stored item of a typed password: always its hash with a fresh salt, even
// when the typed text looks like a stored item; the empty password (none) stays
// empty.
std::string SkrotHasla(const std::string& wpisane);

// The form in which a stored item is written back: a hash stays as it is, a
// plain password of an older file becomes its hash, empty stays empty.
std::string HasloDoZapisu(const std::string& zapisane);

// Whether the typed password opens the stored item: a hash is verified, a plain
// password compared exactly and case-sensitively; empty opens empty.
bool HasloZgodne(const std::string& wpisane, const std::string& zapisane);

}  // namespace trelvin
