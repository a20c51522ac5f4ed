// The sleep of fixed protocol pauses, replaceable by tests.
#include <mutex>

#include "platform/serial_events.h"

namespace plat::serial_events {

static std::mutex hook_mutex;
static SleepHook& hook() {
  static SleepHook h;
  return h;
}

void pause_ms(uint32_t ms) {
  SleepHook h;
  {
    std::lock_guard<std::mutex> lock(hook_mutex);
    h = hook();
  }
  if (h) {
    h(ms);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
}

void set_sleep_hook(SleepHook h) {
  std::lock_guard<std::mutex> lock(hook_mutex);
  hook() = std::move(h);
}

}  // namespace plat::serial_events
