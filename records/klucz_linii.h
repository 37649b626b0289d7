// The key a line of an additional list carries, and the one comparison of a
// line's key with a person's key: a line holds only the first 11 characters of
// the key, so a foreigner's longer passport number is matched by those.
#pragma once

#include <cstddef>
#include <string>

namespace trelvin {

inline constexpr std::size_t kSzerokoscKluczaLinii = 11;

// The key as a line holds it: without surrounding blanks, cut to its first 11
// characters, without the blanks the cut leaves at its end.
std::string KluczLinii(const std::string& kluczOsoby);

// Whether the line's key names the person of `kluczOsoby`: both agree in their
// first 11 characters, blanks around them aside. Two people whose keys share
// those characters cannot be told apart by the key alone.
bool KluczLiniiOsoby(const std::string& kluczLinii, const std::string& kluczOsoby);

}  // namespace trelvin
