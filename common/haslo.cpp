// Argon2id hashing of the access password with libsodium's interactive limits,
// which keep a check under a second on an ordinary desktop.
#include "common/haslo.h"

#include <sodium.h>

#include <stdexcept>

namespace trelvin {
namespace {

// Put before the hash in the stored item. No older file wrote it, so an item
// without it is a plain password even when it reads like a hash.
constexpr char kZnacznikSkrotu[] = "{skrot}";

void UruchomSodium() {
  if (sodium_init() < 0)
    throw std::runtime_error("libsodium cannot start");
}

std::string SkrotBezZnacznika(const std::string& zapisane) {
  return zapisane.substr(sizeof kZnacznikSkrotu - 1);
}

}  // namespace

bool JestSkrotemHasla(const std::string& zapisane) {
  return zapisane.starts_with(kZnacznikSkrotu);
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
  return JestSkrotemHasla(zapisane) ? zapisane : SkrotHasla(zapisane);
}

bool HasloZgodne(const std::string& wpisane, const std::string& zapisane) {
  if (!JestSkrotemHasla(zapisane))
    return wpisane == zapisane;
  UruchomSodium();
  const std::string skrot = SkrotBezZnacznika(zapisane);
  return crypto_pwhash_str_verify(skrot.c_str(), wpisane.data(), wpisane.size()) == 0;
}

}  // namespace trelvin
