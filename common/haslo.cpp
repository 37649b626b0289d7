// Argon2id hashing of the access password with libsodium's interactive limits,
// which keep a check under a second on an ordinary desktop.
#include "common/haslo.h"

#include <sodium.h>

#include <regex>
#include <stdexcept>

namespace trelvin {
namespace {

// Put before the hash in the stored item, so that no typed text is ever taken
// for a hash.
constexpr char kZnacznikSkrotu[] = "{skrot}";

// A whole hash as earlier builds stored it, without the marker: libsodium's
// encoding with its parameters, a 16-byte salt and a 32-byte hash. No typed
// password is stored as typed any more, so only such a file holds this shape.
bool JestSkrotemWczesniejszejWersji(const std::string& zapisane) {
  static const std::regex wzor(
      R"(\$argon2id\$v=19\$m=[0-9]+,t=[0-9]+,p=[0-9]+\$[A-Za-z0-9+/]{22}\$[A-Za-z0-9+/]{43})");
  return std::regex_match(zapisane, wzor);
}

void UruchomSodium() {
  if (sodium_init() < 0)
    throw std::runtime_error("libsodium cannot start");
}

std::string SkrotBezZnacznika(const std::string& zapisane) {
  return zapisane.starts_with(kZnacznikSkrotu) ? zapisane.substr(sizeof kZnacznikSkrotu - 1)
                                               : zapisane;
}

}  // namespace

bool JestSkrotemHasla(const std::string& zapisane) {
  return zapisane.starts_with(kZnacznikSkrotu) || JestSkrotemWczesniejszejWersji(zapisane);
}

std::string SkrotHasla(const std::string& wpisane) {
  if (wpisane.empty())
    return wpisane;
  UruchomSodium();
  char skrot[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(skrot, wpisane.data(), wpisane.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("not enough memory to hash the password");
  return kZnacznikSkrotu + std::string(skrot);
}

std::string HasloDoZapisu(const std::string& zapisane) {
  if (!JestSkrotemHasla(zapisane))
    return SkrotHasla(zapisane);
  return kZnacznikSkrotu + SkrotBezZnacznika(zapisane);
}

bool HasloZgodne(const std::string& wpisane, const std::string& zapisane) {
  if (!JestSkrotemHasla(zapisane))
    return wpisane == zapisane;
  UruchomSodium();
  const std::string skrot = SkrotBezZnacznika(zapisane);
  return crypto_pwhash_str_verify(skrot.c_str(), wpisane.data(), wpisane.size()) == 0;
}

}  // namespace trelvin
