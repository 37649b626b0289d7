// Argon2id hashing of the access password with libsodium's interactive limits,
// which keep a check under a second on an ordinary desktop.
#include "common/haslo.h"

#include <sodium.h>

#include <cctype>
#include <stdexcept>
#include <string_view>

namespace trelvin {
namespace {

// Put before the hash in the stored item, so that no typed text is ever taken
// for a hash.
constexpr char kZnacznikSkrotu[] = "{skrot}";

// The longest item 1 a settings file may hold: a marked hash takes about a
// hundred characters and no typed password comes near it. A longer item is a
// damaged file, and nothing longer is ever parsed as a hash.
constexpr std::size_t kNajdluzszyZapis = 256;

// Moves `pozycja` past `tekst` when the item holds it there.
bool Pomin(std::string_view zapisane, std::size_t& pozycja, std::string_view tekst) {
  if (zapisane.substr(pozycja, tekst.size()) != tekst)
    return false;
  pozycja += tekst.size();
  return true;
}

// Moves `pozycja` past one to ten digits.
bool PominCyfry(std::string_view zapisane, std::size_t& pozycja) {
  const std::size_t poczatek = pozycja;
  while (pozycja < zapisane.size() && pozycja - poczatek < 10 &&
         std::isdigit(static_cast<unsigned char>(zapisane[pozycja])))
    ++pozycja;
  return pozycja > poczatek;
}

// Moves `pozycja` past exactly `dlugosc` characters of the hash's base64 alphabet.
bool PominBase64(std::string_view zapisane, std::size_t& pozycja, std::size_t dlugosc) {
  if (zapisane.size() - pozycja < dlugosc)
    return false;
  for (std::size_t i = 0; i < dlugosc; ++i, ++pozycja) {
    const auto znak = static_cast<unsigned char>(zapisane[pozycja]);
    if (!std::isalnum(znak) && znak != '+' && znak != '/')
      return false;
  }
  return true;
}

// A whole hash as earlier builds stored it, without the marker: libsodium's
// encoding with its parameters, a 16-byte salt and a 32-byte hash. No typed
// password is stored as typed any more, so only such a file holds this shape.
// Checked character by character, never past the longest stored item.
bool JestSkrotemWczesniejszejWersji(std::string_view zapisane) {
  if (zapisane.size() > kNajdluzszyZapis)
    return false;
  std::size_t p = 0;
  return Pomin(zapisane, p, "$argon2id$v=19$m=") && PominCyfry(zapisane, p) &&
         Pomin(zapisane, p, ",t=") && PominCyfry(zapisane, p) && Pomin(zapisane, p, ",p=") &&
         PominCyfry(zapisane, p) && Pomin(zapisane, p, "$") && PominBase64(zapisane, p, 22) &&
         Pomin(zapisane, p, "$") && PominBase64(zapisane, p, 43) && p == zapisane.size();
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

bool ZapisHaslaMozliwy(const std::string& zapisane) {
  return zapisane.size() <= kNajdluzszyZapis;
}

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
