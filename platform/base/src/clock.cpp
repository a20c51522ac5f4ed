// The local clock with milliseconds, monotonic ticks and sleeps, replaceable
// by tests through one process-wide clock source.
#include "platform/clock.h"

#include <time.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "base_state.h"

namespace plat {

namespace {

class SystemClock : public ClockSource {
 public:
  // The host's local time, its seconds held to 59.
  LocalTime local_time() override {
    timespec ts;
    ::clock_gettime(CLOCK_REALTIME, &ts);
    tm t;
    ::localtime_r(&ts.tv_sec, &t);
    LocalTime lt;
    lt.year = t.tm_year + 1900;
    lt.month = t.tm_mon + 1;
    lt.day = t.tm_mday;
    lt.weekday = t.tm_wday;
    lt.hour = t.tm_hour;
    lt.minute = t.tm_min;
    lt.second = t.tm_sec > 59 ? 59 : t.tm_sec;
    lt.millisecond = static_cast<int>(ts.tv_nsec / 1000000);
    return lt;
  }
  // Milliseconds of the monotonic clock.
  uint64_t ticks_ms() override {
    timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec / 1000000);
  }
  // Sleeps for ms milliseconds.
  void sleep_ms(uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

SystemClock g_system;
std::atomic<ClockSource*> g_clock{&g_system};
// A test's clock goes back to the system's after the case; the system's
// clock holds nothing.
const bool state_noted =
    base_state().keep_reset([] { g_clock.store(&g_system); }, {{&g_clock, sizeof g_clock}}) &&
    base_state().keep_constant(g_system);

// True for a leap year of the Gregorian calendar.
bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The number of days of month m (1-12) of year y.
int days_in_month(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : days[(m - 1) % 12];
}

}  // namespace

// The time, tick count and sleep of the clock in use.
LocalTime local_time() { return g_clock.load()->local_time(); }
uint64_t ticks_ms() { return g_clock.load()->ticks_ms(); }
void sleep_ms(uint32_t ms) { g_clock.load()->sleep_ms(ms); }

// Makes clock the clock in use; nullptr goes back to the system's clock.
void set_clock(ClockSource* clock) { g_clock.store(clock ? clock : &g_system); }

// The local time ms milliseconds after start, across days, months and years.
LocalTime add_milliseconds(const LocalTime& start, uint64_t ms) {
  LocalTime t = start;
  uint64_t total_ms = static_cast<uint64_t>(t.millisecond) + ms;
  t.millisecond = static_cast<int>(total_ms % 1000);
  uint64_t total_s = static_cast<uint64_t>(t.second) + total_ms / 1000;
  t.second = static_cast<int>(total_s % 60);
  uint64_t total_min = static_cast<uint64_t>(t.minute) + total_s / 60;
  t.minute = static_cast<int>(total_min % 60);
  uint64_t total_h = static_cast<uint64_t>(t.hour) + total_min / 60;
  t.hour = static_cast<int>(total_h % 24);
  uint64_t days = total_h / 24;
  while (days > 0) {
    t.weekday = (t.weekday + 1) % 7;
    if (++t.day > days_in_month(t.year, t.month)) {
      t.day = 1;
      if (++t.month > 12) {
        t.month = 1;
        ++t.year;
      }
    }
    --days;
  }
  return t;
}

// A test clock at start whose every reading moves it on by step_ms_per_reading.
FakeClock::FakeClock(const LocalTime& start, uint32_t step_ms_per_reading)
    : start_(start), step_(step_ms_per_reading) {}

// The clock's time; the reading moves it on by its step.
LocalTime FakeClock::local_time() {
  LocalTime now = add_milliseconds(start_, elapsed_.fetch_add(step_));
  ++readings_;
  return now;
}

// Milliseconds since the start; the reading moves the clock on by its step.
uint64_t FakeClock::ticks_ms() {
  ++readings_;
  return elapsed_.fetch_add(step_);
}

// Moves the clock on by ms without waiting.
void FakeClock::sleep_ms(uint32_t ms) { elapsed_ += ms; }

// Moves the clock on by ms, as time passing outside a reading.
void FakeClock::advance_ms(uint64_t ms) { elapsed_ += ms; }

}  // namespace plat
