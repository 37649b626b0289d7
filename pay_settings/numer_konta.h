// A bank account number as the pay window takes it and every use of it reads
// it: 26 digits, which blanks may group for reading ("61 1090 1362 0000 0001
// 2345 6789", as bank documents write it).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trelvin {

inline constexpr std::size_t kCyfrNumeruKonta = 26;

// The account's digits, the blanks it was typed with taken out, as the bank's
// number (digits 3 to 10), the transfer list and the bank files take them.
// Any other character stays, so that an account typed wrongly stays wrong.
std::string CyfryKonta(std::string_view konto);

}  // namespace trelvin
