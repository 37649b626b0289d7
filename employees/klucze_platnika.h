// The check that a key can be told from every other employee's of the payer.
// The additional lists and the joining of a person's records in the
// contribution set hold only the first 11 characters of a key (the width of a
// PESEL), so two foreigners whose passport numbers share those 11 characters
// would be one person there: such a key is not taken.
#pragma once

#include <string>

namespace trelvin {

// Whether `klucz` can be saved for the employee whose key was `dotychczasowy`
// (empty for a new employee): no other employee of the payer's lists has a key
// of other characters with the same first 11. When one has, the message names
// both keys, that employee and his list, and the answer is false. Lists whose
// files cannot be read are passed over, and without a registry every key is
// taken: what cannot be read holds no one to mix him with.
bool KluczRozroznialny(const std::string& klucz, const std::string& dotychczasowy);

}  // namespace trelvin
