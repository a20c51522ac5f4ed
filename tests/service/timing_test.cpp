// The clock within the hour and the busy wait, on a replaced clock.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "service/service.h"

namespace {

plat::LocalTime at(int minute, int second, int ms) {
  plat::LocalTime t;
  t.year = 2026;
  t.month = 12;
  t.day = 15;
  t.hour = 9;
  t.minute = minute;
  t.second = second;
  t.millisecond = ms;
  return t;
}

// Waits the seconds on the replaced clock, then puts the local clock back.
void wait_on(plat::FakeClock& fake, double seconds) {
  plat::set_clock(&fake);
  waitsecond(seconds);
  plat::set_clock(nullptr);
}

TEST(Timing, ClockCountsSecondsOfTheHour) {
  plat::FakeClock fake(at(12, 34, 567), 0);
  plat::set_clock(&fake);
  EXPECT_DOUBLE_EQ(12 * 60 + 34.567, uhrzeit());
  plat::set_clock(nullptr);
  double now = uhrzeit();
  EXPECT_GE(now, 0.0);
  EXPECT_LT(now, 3600.0);
}

TEST(Timing, WaitAcrossTheTurnOfTheHour) {
  plat::FakeClock fake(at(59, 59, 500), 1);
  wait_on(fake, 2.0);
  // Ends at the first reading strictly beyond start + 2 s.
  EXPECT_GE(fake.elapsed_ms(), 2001u);
  EXPECT_LE(fake.elapsed_ms(), 2003u);
}

TEST(Timing, WaitEndsOnlyWhenStrictlyPast) {
  plat::FakeClock fake(at(10, 0, 0), 1000);
  wait_on(fake, 2.0);  // readings at 0, 1, 2 (not past), 3 s
  EXPECT_EQ(4u, fake.readings());
}

// The wait is counted in whole milliseconds of the clock: it ends at the
// first reading more milliseconds after the start than asked, wherever in
// the second or hour it starts (in doubles, start + s rounds below the
// reading that equals it, which ended these waits one clock step early).
TEST(Timing, WaitNeverEndsBeforeItsTime) {
  struct Case {
    int minute, second, ms;
    double seconds;
    unsigned long long asked_ms;
  } cases[] = {
      {10, 0, 1, 0.3, 300},    {10, 0, 2, 0.02, 20},   {10, 0, 2, 0.011, 11},
      {10, 0, 1, 0.04, 40},    {10, 0, 7, 2.3, 2300},  {10, 0, 0, 1.005, 1005},
      {59, 59, 990, 0.04, 40}, {59, 59, 999, 0.3, 300}, {0, 0, 0, 0.0005, 0},
      {33, 17, 611, 0.1, 100},
  };
  for (const Case& c : cases) {
    plat::FakeClock fake(at(c.minute, c.second, c.ms), 1);
    wait_on(fake, c.seconds);
    // Readings at 0, 1, ... ms: the last one is the first beyond the time asked.
    EXPECT_EQ(fake.readings(), c.asked_ms + 2)
        << "start " << c.minute << " min " << c.second << " s " << c.ms << " ms, wait "
        << c.seconds << " s";
  }
}

TEST(Timing, ZeroOrNegativeReturnAtOnce) {
  plat::FakeClock fake(at(1, 0, 0), 1);
  wait_on(fake, 0.0);
  wait_on(fake, -5.0);
  EXPECT_EQ(0u, fake.readings());
}

TEST(Timing, WaitsOfAnHourOrMoreEnd) {
  plat::FakeClock fake(at(30, 0, 0), 250);
  wait_on(fake, 7300.0);
  EXPECT_GT(fake.elapsed_ms(), 7300000u);
  EXPECT_LE(fake.elapsed_ms(), 7300500u);
}

}  // namespace
