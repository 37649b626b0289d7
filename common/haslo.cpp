// Argon2id hashing of the access password with libsodium's interactive limits,
// which keep a check under a second on an ordinary desktop.
#include "common/haslo.h"

#include <sodium.h>

#include <stdexcept>

namespace trelvin {
namespace {

constexpr char kPrzedrostekSkrotu[] = "$argon2id$";

void UruchomSodium() {
  if (sodium_init() < 0)
    throw std::runtime_error("libsodium cannot start");
}

}  // namespace

bool JestSkrotemHasla(const std::string& zapisane) {
  return zapisane.starts_with(kPrzedrostekSkrotu);
}

std::string HasloDoZapisu(const std::string& haslo) {
  if (haslo.empty() || JestSkrotemHasla(haslo))
    return haslo;
  UruchomSodium();
  char skrot[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(skrot, haslo.data(), haslo.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("not enough memory to hash the password");
  return skrot;
}

bool HasloZgodne(const std::string& wpisane, const std::string& zapisane) {
  if (!JestSkrotemHasla(zapisane))
    return wpisane == zapisane;
  UruchomSodium();
  return crypto_pwhash_str_verify(zapisane.c_str(), wpisane.data(), wpisane.size()) == 0;
}

}  // namespace trelvin
