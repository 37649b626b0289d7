// How many times each file of some folders was opened while a step ran, as
// the system's file watch reports the openings: for a test that an action
// reads each file of the year once, however many persons, months and lists it
// works on.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testkit {

class OtwarciaPlikow {
 public:
  // Watches the files directly in each of `foldery` (each must exist) from now.
  explicit OtwarciaPlikow(const std::vector<std::filesystem::path>& foldery);
  ~OtwarciaPlikow();
  OtwarciaPlikow(const OtwarciaPlikow&) = delete;
  OtwarciaPlikow& operator=(const OtwarciaPlikow&) = delete;

  // The openings since the watch began or the last call, by the file's path
  // relative to its watched folder's parent ("karta/A2601.dta"); the watch
  // goes on.
  std::map<std::string, int> Odbierz();

 private:
  int deskryptor_ = -1;
  std::map<int, std::string> foldery_;  // by the watch's number: the folder's name
};

}  // namespace testkit
