// The openings of watched files, through the system's file watch.
#include "testkit/otwarcia_plikow.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace testkit {

// Counts file openings by putting one inotify watch on each folder and draining the queued events
// on request. The constructor maps each watch number to its folder's name, and Odbierz uses that
// map to turn an event into a "folder/file" key. Reading consumes events, so each call starts from
// zero.
OtwarciaPlikow::OtwarciaPlikow(const std::vector<std::filesystem::path>& foldery)
    : deskryptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (deskryptor_ < 0)
    throw std::runtime_error("cannot watch files: " + std::string(std::strerror(errno)));
  for (const std::filesystem::path& folder : foldery) {
    const int numer = inotify_add_watch(deskryptor_, folder.c_str(), IN_OPEN);
    if (numer < 0)
      throw std::runtime_error("cannot watch " + folder.string() + ": " + std::strerror(errno));
    foldery_[numer] = folder.filename().string();
  }
}

OtwarciaPlikow::~OtwarciaPlikow() {
  close(deskryptor_);
}

std::map<std::string, int> OtwarciaPlikow::Odbierz() {
  std::map<std::string, int> otwarcia;
  alignas(inotify_event) char bufor[64 * 1024];
  for (;;) {
    // The descriptor is non-blocking, so an emptied queue ends the loop with EAGAIN instead of
    // waiting for the next opening.
    const ssize_t przeczytane = read(deskryptor_, bufor, sizeof bufor);
    if (przeczytane <= 0) {
      if (przeczytane < 0 && errno != EAGAIN)
        throw std::runtime_error("cannot read the file watch: " +
                                 std::string(std::strerror(errno)));
      return otwarcia;
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(przeczytane);) {
      const auto* zdarzenie = reinterpret_cast<const inotify_event*>(bufor + i);
      // After an overflow the counts would be too low, so the call fails rather than return them.
      if ((zdarzenie->mask & IN_Q_OVERFLOW) != 0)
        throw std::runtime_error("the file watch lost openings");
      // An opening of the folder itself (a listing) names no file.
      if (zdarzenie->len > 0 && zdarzenie->name[0] != '\0')
        ++otwarcia[foldery_[zdarzenie->wd] + "/" + zdarzenie->name];
      // Events vary in length, because len covers the name with its null padding.
      i += sizeof(inotify_event) + zdarzenie->len;
    }
  }
}

}  // namespace testkit
