// Starting programs with an argument vector, running one within bounds for its
// output, the desktop's helpers, and the lock that tells whether another copy runs.
#include "platform/programs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "testkit/data_folder.h"
#include "testkit/environment_variable.h"
#include "testkit/error_number.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A temporary folder for one test, holding small scripts that record how they
// were started.
class ProgramsTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique letters over the X's in place, so it needs a writable string, and
    // only afterwards does pattern hold the folder's real name.
    std::string pattern = (fs::temp_directory_path() / "trelvin-programs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A script that writes each argument on a line of `record`, then the count. It
  // needs no PATH: tests run it with PATH holding only the temporary folder.
  fs::path RecordingScript(const std::string& name) {
    const fs::path script = folder_ / name;
    // The lines gather in a .tmp file that is renamed last, so once record.txt exists it is
    // complete. mv is named by its full path because PATH may hold only the test's folder. The
    // temporary stream closes at the end of this statement, before the script is run: Linux
    // refuses to execute a file still open for writing.
    std::ofstream(script) << "#!/bin/sh\n"
                          << "out='" << Record().string() << "'\n"
                          << "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; done\n"
                          << "printf '%s\\n' \"$#\" >> \"$out.tmp\"\n"
                          << "/bin/mv \"$out.tmp\" \"$out\"\n";
    fs::permissions(script, fs::perms::owner_all);
    return script;
  }

  fs::path Record() const { return folder_ / "record.txt"; }

  // The lines the script recorded, once it has finished.
  std::vector<std::string> RecordedLines() const {
    // Waits at most 500 times 10 ms, about 5 s. If the record never appears, the stream below
    // fails to open and the result is empty, which fails the caller's comparison.
    for (int tries = 0; tries < 500 && !fs::exists(Record()); ++tries) {
      std::this_thread::sleep_for(10ms);
    }
    std::ifstream in(Record());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    return lines;
  }

  fs::path folder_;
};

// Gives the program's lock the folder for the test (empty: the default) and puts
// back the one set before.
class LockFolderGuard {
 public:
  explicit LockFolderGuard(const fs::path& folder) : saved_(platform::SetLockFolder(folder)) {}
  ~LockFolderGuard() { platform::SetLockFolder(saved_); }
  // A copy would put the saved folder back a second time, perhaps over one set since.
  LockFolderGuard(const LockFolderGuard&) = delete;
  LockFolderGuard& operator=(const LockFolderGuard&) = delete;

 private:
  fs::path saved_;
};

// Children of this process that have ended but were not waited for.
int Zombies() {
  int zombies = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    // Entries of /proc that are no process have no stat file inside, and a process may vanish
    // between the listing and the reading; both are passed over.
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) {
      continue;
    }
    // The command name stands in parentheses and may itself hold spaces or parentheses, so the
    // fields are counted from the last one: "12 (a) b) Z 7" leaves "Z 7", the state and the
    // parent.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    char state = 0;
    pid_t parent = 0;
    fields >> state >> parent;
    zombies += state == 'Z' && parent == getpid();
  }
  return zombies;
}

// Whether the process lives, as more than a zombie.
bool Running(pid_t process) {
  // A process that is gone has no stat file and counts as not running; a zombie still has one, so
  // its state letter must be looked at too.
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string line;
  return std::getline(stat, line) && line.rfind(')') != std::string::npos &&
         line.substr(line.rfind(')') + 2, 1) != "Z";
}

TEST_F(ProgramsTest, EachArgumentArrivesWholeAndUnexpanded) {
  const fs::path script = RecordingScript("zapisz.sh");
  // Spaces, a semicolon, both forms of command substitution and a star: a shell on the way would
  // split or expand at least one of them.
  const std::string tricky = "Kowalski Jan; rm -rf $(echo x) `id` *";

  platform::StartProgram({script.string(), tricky, "C:\\Trelvin\\rp-7.xls"});

  EXPECT_EQ(RecordedLines(), (std::vector<std::string>{tricky, "C:\\Trelvin\\rp-7.xls", "2"}));
}

TEST_F(ProgramsTest, AFinishedProgramLeavesNoZombie) {
  platform::StartProgram({RecordingScript("zapisz.sh").string()});
  // Waits for the record first: counting zombies before the script has run would find none and
  // prove nothing. The single line "0" is the argument count.
  ASSERT_EQ(RecordedLines(), std::vector<std::string>{"0"});
  int zombies = Zombies();
  // The record appears just before the shell exits, so the clearing up may lag behind it; up to 2
  // s are allowed.
  for (int tries = 0; tries < 200 && zombies > 0; ++tries) {
    std::this_thread::sleep_for(10ms);
    zombies = Zombies();
  }
  EXPECT_EQ(zombies, 0);
}

TEST_F(ProgramsTest, AProgramFoundNowhereIsError53) {
  // With PATH holding only the empty test folder, no calculator or editor installed on the machine
  // can be found.
  testkit::EnvironmentVariable path("PATH", folder_.c_str());
  // One bare name, looked for along PATH, and one full path to a file that does not exist.
  for (const std::string& program : {std::string("notepad.exe"), (folder_ / "brak").string()}) {
    EXPECT_EQ(testkit::ErrorNumber([&] { platform::StartProgram({program}); }), 53) << program;
  }
  EXPECT_EQ(testkit::ErrorNumber(platform::StartCalculator), 53);
  EXPECT_EQ(testkit::ErrorNumber(platform::StartTextEditor), 53);
}

TEST_F(ProgramsTest, DefaultProgramGetsTheAddressAsOneArgument) {
  // This script stands in for the desktop's opener, so no browser starts. The & in the address
  // would end a command if a shell read it.
  RecordingScript("xdg-open");
  testkit::EnvironmentVariable path("PATH", folder_.c_str());

  platform::OpenWithDefaultProgram("https://example.com/aktualizacja?wersja=2&jezyk=pl");

  EXPECT_EQ(RecordedLines(),
            (std::vector<std::string>{"https://example.com/aktualizacja?wersja=2&jezyk=pl", "1"}));
}

TEST_F(ProgramsTest, CalculatorIsTheFirstKnownOneOnPath) {
  RecordingScript("galculator");
  testkit::EnvironmentVariable path("PATH", folder_.c_str());

  platform::StartCalculator();

  EXPECT_EQ(RecordedLines(), std::vector<std::string>{"0"});
}

// Bounds roomy enough for every small program the tests below run.
const platform::ProgramLimits kRoomy{.time = 5s, .memoryBytes = 0, .outputBytes = 1 << 20};

std::optional<std::string> ShellOutput(const std::string& commands,
                                       const platform::ProgramLimits& limits = kRoomy) {
  // The shell takes the word after the commands as $0, so "$@" in them is just the last two
  // arguments.
  return platform::RunForOutput({"/bin/sh", "-c", commands, "sh", "Kowalski Jan", "$(id)"}, limits);
}

TEST_F(ProgramsTest, AProgramRunForOutputGetsItsArgumentsWholeAndOnlyItsOutputComesBack) {
  // The closing cat ends at once only if standard input is at its end; otherwise it would run into
  // the time limit and give nullopt. The text sent to standard error must not appear.
  EXPECT_EQ(ShellOutput("printf '%s|' \"$@\"; echo blad >&2; cat"), "Kowalski Jan|$(id)|");
  // Success without output is an empty string, distinct from the nullopt of a failed run.
  EXPECT_EQ(ShellOutput("exit 0"), "");
  EXPECT_EQ(testkit::ErrorNumber(
                [] { platform::RunForOutput({(fs::path("/brak") / "czytnik").string()}, kRoomy); }),
            53);
}

TEST_F(ProgramsTest, AProgramRunForOutputInheritsNoOpenFileButGetsItsBounds) {
  // Opened without O_CLOEXEC, so a plain fork and exec would pass this descriptor on to the shell.
  const int open = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(open, 0);
  // $$ is the shell, so ls lists the shell's descriptors and not its own. ulimit -v counts in KiB:
  // 512 << 20 bytes are 524288. The processor time limit is in whole seconds, here 4, above the
  // 2.5 s of running time.
  EXPECT_EQ(ShellOutput("ls /proc/$$/fd; ulimit -v; ulimit -t",
                        {.time = 2500ms, .memoryBytes = 512 << 20, .outputBytes = 1 << 20}),
            "0\n1\n2\n524288\n4\n");
  close(open);
}

TEST_F(ProgramsTest, AProgramThatFailsOrOutrunsItsBoundsGivesNothingAndIsGone) {
  // Most cases print something first, to show that partial output is dropped. The one that closes
  // its output shows that the end of output is not taken for the end of the program; the last
  // leaves its background process's number in a file for the check after the loop.
  const struct {
    const char* opis;
    std::string polecenia;
  } przypadki[] = {
      {"a failure", "echo 1; exit 1"},
      {"a crash", "echo 1; kill -SEGV $$"},
      {"too much output", "head -c 2000 /dev/zero"},
      {"no end", "echo 1; exec sleep 60"},
      {"no end after closing its output", "exec >&-; exec sleep 60"},
      {"no end of what it started",
       "sleep 60 & echo $! > '" + (folder_ / "pid").string() + "'; wait"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ShellOutput(p.polecenia, {.time = 500ms, .memoryBytes = 0, .outputBytes = 1000}),
              std::nullopt);
    // Far below the 60 s of the sleeps, so a run that waited for one of them fails here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  }
  std::ifstream pidFile(folder_ / "pid");
  pid_t started = 0;
  ASSERT_TRUE(pidFile >> started);
  // The sleep was started by the shell and is no child of this process, which cannot wait for it
  // and so polls /proc for up to 2 s.
  for (int tries = 0; tries < 200 && Running(started); ++tries) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_FALSE(Running(started));
  EXPECT_EQ(Zombies(), 0);
}

TEST_F(ProgramsTest, ASecondLockInTheSameFolderReportsAnotherCopy) {
  // Held by pointer so that reset() can release the lock in the middle of the test.
  auto first = std::make_unique<platform::SingleCopyLock>(folder_);
  EXPECT_FALSE(first->AnotherCopyRuns());
  EXPECT_TRUE(platform::SingleCopyLock(folder_).AnotherCopyRuns());

  first.reset();
  EXPECT_FALSE(platform::SingleCopyLock(folder_).AnotherCopyRuns());
}

TEST_F(ProgramsTest, AStartedProgramDoesNotKeepTheLock) {
  auto lock = std::make_unique<platform::SingleCopyLock>(folder_);
  // The sleep is still running when the lock is released; had it inherited a hold on the lock, the
  // next check would report another copy.
  platform::StartProgram({"sleep", "1"});
  lock.reset();
  EXPECT_FALSE(platform::SingleCopyLock(folder_).AnotherCopyRuns());
}

TEST_F(ProgramsTest, TheLockLivesInTheRuntimeFolderElseInTheDataFolder) {
  const testkit::DataFolder data;
  const fs::path runtime = folder_ / "run";
  struct Case {
    const char* runtimeVariable;
    fs::path lockFolder;
  };
  const Case cases[] = {
      {runtime.c_str(), runtime},
      {"", data.Path()},
      {nullptr, data.Path()},
  };
  // Clears any folder set earlier, which would otherwise win over the variable in every case.
  LockFolderGuard defaultFolder({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runtimeVariable != nullptr ? c.runtimeVariable : "(unset)");
    testkit::EnvironmentVariable variable("XDG_RUNTIME_DIR", c.runtimeVariable);
    EXPECT_EQ(platform::LockFolder(data.Text()), c.lockFolder);
  }
}

TEST_F(ProgramsTest, AFolderGivenForTheLockWinsOverTheRuntimeFolder) {
  testkit::EnvironmentVariable variable("XDG_RUNTIME_DIR", (folder_ / "run").c_str());
  LockFolderGuard own(folder_);
  EXPECT_EQ(platform::LockFolder("C:\\Trelvin"), folder_);
}

// The only test of this program that asks: the first answer holds for the
// process.
TEST_F(ProgramsTest, PrevInstanceHoldsTheProgramsLockUntilTheProcessEnds) {
  // Must come before the first PrevInstance call, which takes the lock in the folder set at that
  // moment.
  LockFolderGuard own(folder_);
  EXPECT_FALSE(platform::PrevInstance("C:\\Trelvin"));
  EXPECT_TRUE(platform::SingleCopyLock(folder_).AnotherCopyRuns());
  // Asking again must repeat the first answer and not mistake the process's own lock for another
  // copy.
  EXPECT_FALSE(platform::PrevInstance("C:\\Trelvin"));
}

TEST(ProgramIdentity, TitleAndVersion) {
  EXPECT_EQ(platform::kProgramTitle, "Trelvin");
  EXPECT_EQ(platform::ProgramVersion(), TRELVIN_VERSION);
}

}  // namespace
