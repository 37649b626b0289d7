// An event of a control or window: the handlers a window connects in its
// constructor, called in the order they were connected when the event fires.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Connect(Handler handler) { handlers_.push_back(std::move(handler)); }

  // Fires the event. The handlers are copied first, so a handler connected while
  // the event fires is called from the next firing on.
  void operator()(Args... args) const {
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& handler : handlers)
      handler(args...);
  }

  bool Connected() const { return !handlers_.empty(); }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace platform
