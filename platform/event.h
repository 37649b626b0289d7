// An event of a control or window: the handlers a window connects in its
// constructor, called in the order they were connected when the event fires;
// and the watcher that hears every event that fires handlers.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Watches every event that fires handlers, by the event's address, whatever
// fired it: a user's click, key or choice, or the program's own step. A test
// that must know which handlers ran installs one. Installing an empty one
// removes it; the one installed before is returned.
using EventWatcher = std::function<void(const void* event)>;
EventWatcher SetEventWatcher(EventWatcher watcher);

// Tells the watcher installed, if any, that `event` is about to fire its
// handlers.
void NoteEventFired(const void* event);

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Connect(Handler handler) { handlers_.push_back(std::move(handler)); }

  // Fires the event. The handlers are copied first, so a handler connected while
  // the event fires is called from the next firing on.
  void operator()(Args... args) const {
    if (!handlers_.empty())
      NoteEventFired(this);
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& handler : handlers)
      handler(args...);
  }

  bool Connected() const { return !handlers_.empty(); }
  std::size_t HandlerCount() const { return handlers_.size(); }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace platform
