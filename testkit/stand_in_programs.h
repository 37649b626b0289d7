// Programs that stand in for the machine's own while a test runs, so that a
// test of a command that starts another program or sets the clock never starts
// or changes anything real: PATH names only a temporary folder of small scripts,
// each of which records the arguments it was given.
#pragma once

#include <filesystem>
#include <string>

#include "testkit/environment_variable.h"

namespace testkit {

class StandInPrograms {
 public:
  // Makes the folder and makes it the whole of PATH.
  StandInPrograms();
  // Puts PATH back and removes the folder.
  ~StandInPrograms();
  StandInPrograms(const StandInPrograms&) = delete;
  StandInPrograms& operator=(const StandInPrograms&) = delete;

  // Adds a program of that name that records its arguments and ends with
  // `exitStatus`.
  void Add(const std::string& name, int exitStatus = 0) const;

  // The arguments the program was given, one a line. A program started without
  // waiting for it is given a few seconds to run; "" when it did not run.
  std::string ArgumentsOf(const std::string& name) const;

 private:
  std::filesystem::path folder_;
  EnvironmentVariable path_;
};

}  // namespace testkit
