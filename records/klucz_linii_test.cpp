// The one comparison of a list line's key with a person's key, over the lengths
// of passport numbers the lines cut to 11 characters.
#include "records/klucz_linii.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each line is written as the lists write it, from the first key, and then
// compared with the second.
struct Para {
  const char* opis;
  std::string kluczZapisany;
  std::string kluczOsoby;
  std::string linia;  // what the line holds
  bool zgodny;
};

TEST(KluczLiniiOsoby, ALineNamesThePersonWhateverTheLengthOfHisKey) {
  const Para pary[] = {
      {"PESEL", "85031512345", "85031512345", "85031512345", true},
      {"paszport 9", "AB1234567", "AB1234567", "AB1234567", true},
      {"paszport 11", "XK123456789", "XK123456789", "XK123456789", true},
      {"paszport 12", "PA1234567890", "PA1234567890", "PA123456789", true},
      {"paszport 15", "D12345678901234", "D12345678901234", "D1234567890", true},
      {"paszport 9 zapisany z odstępami", "AB1234567  ", "AB1234567", "AB1234567", true},
      {"inny paszport 9", "AB1234567", "AB1234568", "AB1234567", false},
      {"inny PESEL", "85031512345", "85031512346", "85031512345", false},
      {"paszport 9 wobec 12 o tym samym początku", "PA1234567", "PA1234567890", "PA1234567", false},
      {"paszport 11 wobec 12 o tych samych 11 znakach", "PA123456789", "PA1234567890",
       "PA123456789", true},
      {"dwa paszporty 15 różne dopiero po 11 znakach", "D12345678901234", "D12345678909999",
       "D1234567890", true},
  };
  for (const Para& p : pary) {
    SCOPED_TRACE(p.opis);
    const std::string linia = trelvin::KluczLinii(p.kluczZapisany);
    EXPECT_EQ(linia, p.linia);
    EXPECT_EQ(trelvin::KluczLiniiOsoby(linia, p.kluczOsoby), p.zgodny);
    // A key the window took from a list line, already cut, is matched alike.
    EXPECT_EQ(trelvin::KluczLiniiOsoby(linia, trelvin::KluczLinii(p.kluczOsoby)), p.zgodny);
  }
}

TEST(KluczLiniiOsoby, ALineStoredWithItsBlanksStillNamesThePerson) {
  EXPECT_TRUE(trelvin::KluczLiniiOsoby("PA123456789", " PA1234567890 "));
  EXPECT_TRUE(trelvin::KluczLiniiOsoby("AB1234567  ", "AB1234567"));
  EXPECT_FALSE(trelvin::KluczLiniiOsoby("", "AB1234567"));
}

}  // namespace
