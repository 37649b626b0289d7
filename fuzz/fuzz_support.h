// What the fuzz targets share: the input written as a file the readers open, in a
// folder of the running target's own, the one error a step may end with, and the
// stop on a property that fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace fuzz {

// The target's own folder, made on first use and removed when the target ends: in
// memory where the machine offers it, since the readers and writers open, write
// and sync files on every input.
const std::string& OwnFolder();

// The path of the file `name` in the target's own folder.
std::string PathOf(std::string_view name);

// Writes the bytes as the whole file at `path`.
void WriteBytes(const std::string& path, std::string_view bytes);

// The bytes of the file at `path`.
std::string ReadBytes(const std::string& path);

// The fuzzer's input as a text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Runs a step on input it may refuse: the program's own error ends the step as an
// ordinary outcome; returns whether the step ran to its end. Any other exception
// goes on and ends the run as a finding.
template <class Step>
bool Tolerate(Step step) {
  try {
    step();
    return true;
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

// Ends the run as a finding, naming the property, when it does not hold.
void Require(bool holds, const char* property);

}  // namespace fuzz
