// The probe starter opens the unit on COM3, switches its pump on and logs
// both answers in a21.log.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "fixture.h"
#include "platform/serial_events.h"
#include "quarntast.h"
#include "sim/drovex.h"

namespace {

// Runs quarn() once with a simulated unit behind COM3 and once with no unit, and compares its
// return value and the whole log. The sleep hook shortens each pause to a twentieth, so 1000 ms
// asked takes about 50 ms. TearDown clears the hook again.
class QuarnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::serial_events::set_sleep_hook(
        [](uint32_t ms) { std::this_thread::sleep_for(std::chrono::microseconds(ms * 50)); });
    // Resets a COM3 mapping left by an earlier test, so a test has a unit only if it maps one
    // itself.
    for (int n = 1; n <= 27; ++n) setenv(("KUV_COM" + std::to_string(n)).c_str(), "/nonexistent/tty", 1);
  }
  void TearDown() override { plat::serial_events::set_sleep_hook(nullptr); }
  static std::string log() { return kuvtest::read_file(kuvtest::test_folder() + "/a21.log"); }
};

TEST_F(QuarnTest, OpensTheUnitOnCom3AndSwitchesThePumpOn) {
  sim::DrovexUnit unit;
  unit.set_announce_ms(20);
  setenv("KUV_COM3", unit.device().c_str(), 1);
  kuvtest::write_file(kuvtest::test_folder() + "/a21.log", "old\r\nlines\r\n");
  EXPECT_EQ(quarn(), 1);
  EXPECT_EQ(log(), "a21.log geoeffnet\r\ndanach-0=3\r\nPumpe an U: 1\r\n");
  // ASSERT, because back() below needs a non-empty command list.
  ASSERT_TRUE(unit.wait_for_commands(5, 2000));
  EXPECT_EQ(unit.commands().back(), "0P");
  EXPECT_TRUE(unit.pump_on());
  // Every call starts the log afresh.
  EXPECT_EQ(quarn(), 1);
  EXPECT_EQ(log(), "a21.log geoeffnet\r\ndanach-0=3\r\nPumpe an U: 1\r\n");
}

TEST_F(QuarnTest, WithoutAUnitTheLogShowsTheEmptyAnswer) {
  EXPECT_EQ(quarn(), 0);
  EXPECT_EQ(log(), "a21.log geoeffnet\r\ndanach-0=\r\nPumpe an U: 0\r\n");
}

}  // namespace
