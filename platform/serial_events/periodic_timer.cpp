// Periodic timer on a thread of its own. One worker thread runs every tick,
// so ticks never overlap; a generation count tells a tick that was stopped
// (or restarted) from inside itself not to schedule its successor.
#include "platform/serial_events.h"

namespace plat::serial_events {

// A stopped timer with its worker thread running.
PeriodicTimer::PeriodicTimer() : thread_(&PeriodicTimer::loop, this) {}

// Ends the worker thread (detached when the timer is destroyed from a tick).
PeriodicTimer::~PeriodicTimer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    shutdown_ = true;
    running_ = false;
  }
  wake_.notify_all();
  if (thread_.get_id() == std::this_thread::get_id()) {
    thread_.detach();
  } else if (thread_.joinable()) {
    thread_.join();
  }
}

// Runs tick every interval_ms from now on, in place of any earlier tick function.
void PeriodicTimer::start(uint32_t interval_ms, Tick tick) {
  std::unique_lock<std::mutex> lock(mutex_);
  // From another thread, let a running tick finish first, so that the old
  // tick function is never replaced under it.
  if (std::this_thread::get_id() != thread_.get_id()) {
    tick_done_.wait(lock, [this] { return !in_tick_; });
  }
  tick_ = std::move(tick);
  interval_ms_ = interval_ms;
  running_ = true;
  ++generation_;
  due_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(interval_ms);
  lock.unlock();
  wake_.notify_all();
}

// Stops the ticks; from another thread it waits until a running tick has ended.
void PeriodicTimer::stop() {
  std::unique_lock<std::mutex> lock(mutex_);
  running_ = false;
  ++generation_;
  if (std::this_thread::get_id() != thread_.get_id()) {
    tick_done_.wait(lock, [this] { return !in_tick_; });
  }
  lock.unlock();
  wake_.notify_all();
}

// Whether the timer ticks.
bool PeriodicTimer::running() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return running_;
}

// The worker thread: runs each tick when it is due until the timer is destroyed.
void PeriodicTimer::loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!shutdown_) {
    if (!running_) {
      wake_.wait(lock);
      continue;
    }
    if (std::chrono::steady_clock::now() < due_) {
      wake_.wait_until(lock, due_);
      continue;
    }
    uint64_t generation = generation_;
    Tick tick = tick_;
    in_tick_ = true;
    lock.unlock();
    tick();
    lock.lock();
    in_tick_ = false;
    tick_done_.notify_all();
    if (generation == generation_) {
      due_ += std::chrono::milliseconds(interval_ms_);
      auto now = std::chrono::steady_clock::now();
      if (due_ < now) due_ = now;  // a late tick delays the next, no burst follows
    }
  }
}

}  // namespace plat::serial_events
