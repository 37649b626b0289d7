// Stand-in programs: shell scripts in a temporary folder that alone makes up
// PATH; each writes its arguments to a file beside it, whole or not at all.
#include "testkit/stand_in_programs.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "testkit/temporary_folder.h"

namespace testkit {
namespace {

namespace fs = std::filesystem;

constexpr auto kWaitForAProgram = std::chrono::seconds(5);

}  // namespace

StandInPrograms::StandInPrograms()
    : folder_(MakeTemporaryFolder("trelvin-programs-")), path_("PATH", folder_.c_str()) {}

StandInPrograms::~StandInPrograms() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void StandInPrograms::Add(const std::string& name, int exitStatus) const {
  const fs::path program = folder_ / name;
  const fs::path record = folder_ / (name + ".arguments");
  std::ofstream(program) << "#!/bin/sh\n"
                         << "printf '%s\\n' \"$@\" > '" << record.string() << ".part'\n"
                         << "/bin/mv '" << record.string() << ".part' '" << record.string() << "'\n"
                         << "exit " << exitStatus << "\n";
  fs::permissions(program, fs::perms::owner_all);
}

std::string StandInPrograms::ArgumentsOf(const std::string& name) const {
  const fs::path record = folder_ / (name + ".arguments");
  const auto giveUp = std::chrono::steady_clock::now() + kWaitForAProgram;
  while (!fs::exists(record) && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(record);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testkit
