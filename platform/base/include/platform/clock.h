// The local clock with milliseconds, monotonic ticks and sleeps.
// Tests replace the clock source to make time-dependent code repeatable.
#pragma once
#include <atomic>
#include <cstdint>

namespace plat {

struct LocalTime {
  int year = 0;         // e.g. 2026
  int month = 0;        // 1..12
  int day = 0;          // 1..31
  int weekday = 0;      // 0 Sunday .. 6 Saturday
  int hour = 0;         // 0..23
  int minute = 0;       // 0..59
  int second = 0;       // 0..59
  int millisecond = 0;  // 0..999
};

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual LocalTime local_time() = 0;
  virtual uint64_t ticks_ms() = 0;     // monotonic milliseconds
  virtual void sleep_ms(uint32_t ms) = 0;
};

LocalTime local_time();
uint64_t ticks_ms();
void sleep_ms(uint32_t ms);

// Replaces the clock for the whole process; nullptr returns to the system clock.
void set_clock(ClockSource* clock);

// A clock for tests: starts at a given local time and moves on by a fixed step
// at every reading (so busy waits end) and by the requested time on sleeps.
class FakeClock : public ClockSource {
 public:
  explicit FakeClock(const LocalTime& start, uint32_t step_ms_per_reading = 1);
  LocalTime local_time() override;
  uint64_t ticks_ms() override;
  void sleep_ms(uint32_t ms) override;
  void advance_ms(uint64_t ms);
  // set_step: the milliseconds each reading moves on; elapsed_ms: the time passed so far;
  // readings: how often the clock was read.
  void set_step(uint32_t step_ms) { step_ = step_ms; }
  uint64_t elapsed_ms() const { return elapsed_.load(); }
  unsigned long long readings() const { return readings_.load(); }

 private:
  LocalTime start_;
  std::atomic<uint64_t> elapsed_{0};
  std::atomic<uint32_t> step_;
  std::atomic<unsigned long long> readings_{0};
};

// Local time of a moment given as milliseconds after a start time (calendar
// arithmetic with day, month and year carries).
LocalTime add_milliseconds(const LocalTime& start, uint64_t ms);

}  // namespace plat
