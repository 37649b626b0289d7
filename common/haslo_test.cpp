// The stored form of the access password and its check.
#include "common/haslo.h"

#include <gtest/gtest.h>

namespace {

using trelvin::HasloDoZapisu;
using trelvin::HasloZgodne;
using trelvin::JestSkrotemHasla;
using trelvin::SkrotHasla;
using trelvin::ZapisHaslaMozliwy;

TEST(Haslo, IsStoredAsAMarkedSaltedArgon2idHashThatOpensOnlyWithItself) {
  const std::string skrot = SkrotHasla("Kadry2009");

  EXPECT_TRUE(JestSkrotemHasla(skrot));
  EXPECT_NE(skrot.find("$argon2id$"), std::string::npos);
  EXPECT_EQ(skrot.find("Kadry2009"), std::string::npos);
  EXPECT_NE(SkrotHasla("Kadry2009"), skrot);  // a fresh salt every time
  EXPECT_TRUE(HasloZgodne("Kadry2009", skrot));
  EXPECT_FALSE(HasloZgodne("kadry2009", skrot));
  EXPECT_FALSE(HasloZgodne("", skrot));
  EXPECT_EQ(SkrotHasla(""), "");
}

// A typed password is hashed even when it reads like a hash or a whole stored
// item, and it then opens its hash and nothing else.
TEST(Haslo, ATypedPasswordThatLooksStoredIsHashedAllTheSame) {
  const std::string zapisaneInnego = SkrotHasla("Żółw");
  for (const std::string& wpisane :
       {std::string("$argon2id$v=19$x"), zapisaneInnego, std::string("{skrot}")}) {
    SCOPED_TRACE(wpisane);
    const std::string skrot = SkrotHasla(wpisane);
    EXPECT_NE(skrot, wpisane);
    EXPECT_TRUE(JestSkrotemHasla(skrot));
    EXPECT_TRUE(HasloZgodne(wpisane, skrot));
    EXPECT_FALSE(HasloZgodne("Żółw", skrot));
  }
  EXPECT_FALSE(HasloZgodne(zapisaneInnego, zapisaneInnego));
}

TEST(Haslo, AStoredHashIsWrittenBackAsItIsAndAPlainPasswordAsItsHash) {
  const std::string skrot = SkrotHasla("Żółw");
  EXPECT_EQ(HasloDoZapisu(skrot), skrot);
  EXPECT_EQ(HasloDoZapisu(""), "");
  for (const char* jawne : {"tajne", "$argon2id$v=19$x"}) {
    SCOPED_TRACE(jawne);
    const std::string zapisane = HasloDoZapisu(jawne);
    EXPECT_TRUE(JestSkrotemHasla(zapisane));
    EXPECT_TRUE(HasloZgodne(jawne, zapisane));
  }
}

// Earlier builds stored the hash without the marker: such an item still opens
// with its password and is written back marked, with the same hash.
TEST(Haslo, AHashOfAnEarlierBuildStillOpensAndIsWrittenBackMarked) {
  const std::string oznaczone = SkrotHasla("Kadry2009");
  const std::string wczesniejsze = oznaczone.substr(oznaczone.find('$'));
  ASSERT_TRUE(wczesniejsze.starts_with("$argon2id$v=19$m="));

  EXPECT_TRUE(JestSkrotemHasla(wczesniejsze));
  EXPECT_TRUE(HasloZgodne("Kadry2009", wczesniejsze));
  EXPECT_FALSE(HasloZgodne(wczesniejsze, wczesniejsze));
  EXPECT_EQ(HasloDoZapisu(wczesniejsze), oznaczone);
  EXPECT_FALSE(JestSkrotemHasla(wczesniejsze.substr(0, wczesniejsze.size() - 1)))
      << "a cut hash is no hash";
}

TEST(Haslo, APlainPasswordOfAnOlderFileIsComparedExactly) {
  struct Przypadek {
    const char* wpisane;
    const char* zapisane;
    bool zgodne;
  };
  const Przypadek przypadki[] = {
      {"tajne", "tajne", true},
      {"Tajne", "tajne", false},
      {"tajne ", "tajne", false},
      {"", "", true},
      {"", "tajne", false},
      {"tajne", "", false},
      {"$argon2id$v=19$x", "$argon2id$v=19$x", true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.wpisane) + " / " + p.zapisane);
    EXPECT_FALSE(JestSkrotemHasla(p.zapisane));
    EXPECT_EQ(HasloZgodne(p.wpisane, p.zapisane), p.zgodne);
  }
}

// A hash whose digits run on is checked without descending once per
// character: it is no hash, and an item that long cannot be a stored password.
TEST(Haslo, AnEndlessHashIsNoHashAndNoPossibleStoredItem) {
  const std::string oznaczone = SkrotHasla("Kadry2009");
  const std::string wczesniejsze = oznaczone.substr(oznaczone.find('$'));
  const std::string bezKonca = "$argon2id$v=19$m=" + std::string(200000, '1');
  EXPECT_FALSE(JestSkrotemHasla(bezKonca));
  EXPECT_FALSE(JestSkrotemHasla(bezKonca + wczesniejsze.substr(wczesniejsze.find(','))));
  EXPECT_FALSE(ZapisHaslaMozliwy(bezKonca));
  for (const std::string& mozliwy :
       {std::string(), std::string("tajne"), oznaczone, wczesniejsze, std::string(256, 'x')})
    EXPECT_TRUE(ZapisHaslaMozliwy(mozliwy)) << mozliwy;
  EXPECT_FALSE(ZapisHaslaMozliwy(std::string(257, 'x')));
  EXPECT_FALSE(HasloZgodne("", bezKonca));
}

}  // namespace
