// An environment variable changed for as long as a test needs it.
#pragma once

#include <optional>
#include <string>

namespace testkit {

// Sets the variable to `value`, or unsets it for nullptr, and gives it back the
// value it had (or unsets it again) when it ends.
class EnvironmentVariable {
 public:
  EnvironmentVariable(std::string name, const char* value);
  ~EnvironmentVariable();
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  void Set(const char* value) const;

  std::string name_;
  std::optional<std::string> previous_;
};

}  // namespace testkit
