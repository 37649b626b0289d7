// Changing an environment variable with setenv and unsetenv, and putting it back.
#include "testkit/environment_variable.h"

#include <stdlib.h>

#include <utility>

namespace testkit {

EnvironmentVariable::EnvironmentVariable(std::string name, const char* value)
    : name_(std::move(name)) {
  if (const char* previous = getenv(name_.c_str()))
    previous_ = previous;
  Set(value);
}

EnvironmentVariable::~EnvironmentVariable() {
  Set(previous_ ? previous_->c_str() : nullptr);
}

void EnvironmentVariable::Set(const char* value) const {
  if (value != nullptr)
    setenv(name_.c_str(), value, 1);
  else
    unsetenv(name_.c_str());
}

}  // namespace testkit
