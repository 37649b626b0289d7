// The full-disk step: fork, lower the file-size limit in the child, and hand the
// step's error number back through the child's exit status and its text through
// a pipe.
#include "testkit/full_disk.h"

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/error.h"

namespace testkit {
namespace {

// Exit statuses of the child that are no error number: error numbers of the
// system are below 256 and above 0.
constexpr int kNoError = 0;
constexpr int kOtherFailure = 255;

// Lowers the child's file-size limit; a write past it then fails with EFBIG.
void LimitFiles(std::uintmax_t largestFileBytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{static_cast<rlim_t>(largestFileBytes), static_cast<rlim_t>(largestFileBytes)};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
    ::_exit(kOtherFailure);
}

[[noreturn]] void RunInChild(std::uintmax_t largestFileBytes, const std::function<void()>& step) {
  LimitFiles(largestFileBytes);
  int status = kOtherFailure;
  try {
    step();
    status = kNoError;
  } catch (const platform::RuntimeError& error) {
    status = error.Number() > 0 && error.Number() < kOtherFailure ? error.Number() : kOtherFailure;
  } catch (...) {
  }
  ::_exit(status);
}

// The file-size limit of a child in which any file may be written.
constexpr std::uintmax_t kRoomForAnyFile = std::uintmax_t{1} << 30;

// Writes `text` into the file `path` of the process's own files.
bool WriteProcessFile(const char* path, const std::string& text) {
  std::FILE* file = std::fopen(path, "w");
  if (file == nullptr)
    return false;
  const bool written = std::fputs(text.c_str(), file) >= 0;
  return std::fclose(file) == 0 && written;
}

// Puts, for the rest of the process only, a memory file system with room for
// `roomBytes` over the folder `medium`: in a mount namespace of its own, made
// as the superuser, or inside a user namespace of its own otherwise.
void MountMedium(const std::filesystem::path& medium, std::uintmax_t roomBytes) {
  if (::unshare(CLONE_NEWNS) != 0) {
    const std::string uid = std::to_string(::getuid());
    const std::string gid = std::to_string(::getgid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
        !WriteProcessFile("/proc/self/setgroups", "deny") ||
        !WriteProcessFile("/proc/self/uid_map", uid + " " + uid + " 1") ||
        !WriteProcessFile("/proc/self/gid_map", gid + " " + gid + " 1"))
      throw std::runtime_error("no mount namespace");
  }
  const std::string room = "size=" + std::to_string(roomBytes);
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("tmpfs", medium.c_str(), "tmpfs", 0, room.c_str()) != 0)
    throw std::runtime_error("no medium mounted");
}

// Gives up, for the rest of the process, the superuser's rights to write or
// delete where the permissions forbid it.
void DropWriteRights() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0)
    return;
  for (unsigned right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
    data[right / 32].effective &= ~(1u << (right % 32));
  ::syscall(SYS_capset, &header, data);
}

// Waits for the child; the error number its exit status carries, -1 when it
// died or failed otherwise.
int ErrorNumberOfChild(pid_t child) {
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
    return -1;
  const int code = WEXITSTATUS(status);
  return code == kOtherFailure ? -1 : code;
}

}  // namespace

int ErrorNumberOnFullDisk(std::uintmax_t largestFileBytes, const std::function<void()>& step) {
  const pid_t child = ::fork();
  if (child == 0)
    RunInChild(largestFileBytes, step);
  return ErrorNumberOfChild(child);
}

std::string TextOnFullDisk(std::uintmax_t largestFileBytes,
                           const std::function<std::string()>& step) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0)
    return "(no text: error -1)";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    RunInChild(largestFileBytes, [&] {
      const std::string text = step();
      for (std::size_t written = 0; written < text.size();) {
        const ssize_t n = ::write(pipeEnds[1], text.data() + written, text.size() - written);
        if (n <= 0)
          throw std::runtime_error("the text could not be handed back");
        written += static_cast<std::size_t>(n);
      }
    });
  }
  ::close(pipeEnds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeEnds[0]);
  const int error = ErrorNumberOfChild(child);
  return error == 0 ? text : "(no text: error " + std::to_string(error) + ")";
}

std::string TextWithoutWriteRights(const std::function<std::string()>& step) {
  return TextOnFullDisk(kRoomForAnyFile, [&] {
    DropWriteRights();
    return step();
  });
}

std::string TextOnSmallMedium(const std::filesystem::path& medium, std::uintmax_t roomBytes,
                              const std::function<std::string()>& step) {
  return TextOnSmallMedia({{medium, roomBytes}}, step);
}

std::string TextOnSmallMedia(const std::vector<Medium>& media,
                             const std::function<std::string()>& step) {
  return TextOnFullDisk(kRoomForAnyFile, [&] {
    for (const Medium& medium : media) {
      std::filesystem::create_directories(medium.folder);
      MountMedium(medium.folder, medium.roomBytes);
    }
    return step();
  });
}

std::string FullDiskMessage(const std::string& start, const std::filesystem::path& file) {
  return start + ": brak miejsca na dysku. Nie zapisano pliku " + file.filename().string() +
         " w folderze " + file.parent_path().string() +
         "; plik pozostał bez zmian. Zwolnij miejsce na dysku i spróbuj ponownie.";
}

}  // namespace testkit
