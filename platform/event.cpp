// The watcher of the events that fire handlers.
#include "platform/event.h"

#include <utility>

namespace platform {
namespace {

EventWatcher& Watcher() {
  static EventWatcher watcher;
  return watcher;
}

}  // namespace

EventWatcher SetEventWatcher(EventWatcher watcher) {
  return std::exchange(Watcher(), std::move(watcher));
}

void NoteEventFired(const void* event) {
  if (Watcher())
    Watcher()(event);
}

}  // namespace platform
