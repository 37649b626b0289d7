// The current window host.
#include "platform/window_host.h"

namespace platform {
namespace {

WindowHost* currentHost = nullptr;

}  // namespace

WindowHost* CurrentWindowHost() {
  return currentHost;
}

WindowHost* SetWindowHost(WindowHost* host) {
  WindowHost* previous = currentHost;
  currentHost = host;
  return previous;
}

}  // namespace platform
