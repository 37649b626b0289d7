// The current window host and the end of the program.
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

void End() {
  if (currentHost != nullptr)
    currentHost->ProgramEnded();
}

}  // namespace platform
