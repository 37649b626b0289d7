// Text functions that count characters, not bytes, on UTF-8 texts: every text a
// user sees or a file holds is measured, cut and padded through them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Number of characters (code points) in a UTF-8 text.
std::size_t Len(std::string_view text);

// The first `count` characters (the whole text when it is shorter).
std::string Left(std::string_view text, std::size_t count);

// The last `count` characters (the whole text when it is shorter).
std::string Right(std::string_view text, std::size_t count);

// From the character at 1-based `start`, at most `count` characters; empty when
// `start` lies past the end. `start` of 0 is an invalid call (error 5).
std::string Mid(std::string_view text, std::size_t start,
                std::size_t count = std::string_view::npos);

// `count` blanks.
std::string Space(std::size_t count);

// The text padded with blanks on the right to `width` characters, or cut to it.
std::string PadRight(std::string_view text, std::size_t width);

// The text padded with blanks on the left to `width` characters, or cut to its
// first `width` characters.
std::string PadLeft(std::string_view text, std::size_t width);

}  // namespace platform
