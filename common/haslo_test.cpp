// The stored form of the access password and its check.
#include "common/haslo.h"

#include <gtest/gtest.h>

namespace {

using trelvin::HasloDoZapisu;
using trelvin::HasloZgodne;
using trelvin::JestSkrotemHasla;

TEST(Haslo, IsStoredAsASaltedArgon2idHashThatOpensOnlyWithItself) {
  const std::string skrot = HasloDoZapisu("Kadry2009");

  EXPECT_TRUE(skrot.starts_with("$argon2id$"));
  EXPECT_EQ(skrot.find("Kadry2009"), std::string::npos);
  EXPECT_NE(HasloDoZapisu("Kadry2009"), skrot);  // a fresh salt every time
  EXPECT_TRUE(HasloZgodne("Kadry2009", skrot));
  EXPECT_FALSE(HasloZgodne("kadry2009", skrot));
  EXPECT_FALSE(HasloZgodne("", skrot));
}

TEST(Haslo, AStoredHashAndTheEmptyPasswordAreStoredAsTheyAre) {
  const std::string skrot = HasloDoZapisu("Żółw");
  EXPECT_EQ(HasloDoZapisu(skrot), skrot);
  EXPECT_EQ(HasloDoZapisu(""), "");
  EXPECT_TRUE(HasloZgodne("Żółw", skrot));
}

TEST(Haslo, APlainPasswordOfAnOlderFileIsComparedExactly) {
  struct Przypadek {
    const char* wpisane;
    const char* zapisane;
    bool zgodne;
  };
  const Przypadek przypadki[] = {
      {"tajne", "tajne", true}, {"Tajne", "tajne", false}, {"tajne ", "tajne", false},
      {"", "", true},           {"", "tajne", false},      {"tajne", "", false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.wpisane) + " / " + p.zapisane);
    EXPECT_FALSE(JestSkrotemHasla(p.zapisane));
    EXPECT_EQ(HasloZgodne(p.wpisane, p.zapisane), p.zgodne);
  }
}

}  // namespace
