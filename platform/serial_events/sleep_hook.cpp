// The sleep of fixed protocol pauses, replaceable by tests.
#include <mutex>

#include "platform/serial_events.h"
#include "platform/state.h"

namespace plat::serial_events {

static std::mutex hook_mutex;
// The hook that stands for the sleep (empty: the real sleep).
static SleepHook& hook() {
  static SleepHook h;
  return h;
}

namespace {

// The layer's registry of its noted state, for the reset between test
// cases (see platform/state.h). Function-local, as the state is noted while
// the layer loads.
StateSnapshot& serial_events_state() {
  static StateSnapshot registry;
  return registry;
}

// A test's sleep goes back to the real one (no hook).
const bool state_noted =
    serial_events_state().keep(hook()) && serial_events_state().keep_constant(hook_mutex);

}  // namespace

// Pauses ms milliseconds, through the hook when one is set.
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

// Sets the hook that stands for the sleep of pause_ms (empty: the real sleep).
void set_sleep_hook(SleepHook h) {
  std::lock_guard<std::mutex> lock(hook_mutex);
  hook() = std::move(h);
}

}  // namespace plat::serial_events
