// Serial line with receive events over a pseudo terminal, the periodic timer
// and the sleep hook.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "platform/serial.h"
#include "platform/serial_events.h"

namespace {

using namespace std::chrono_literals;
using plat::serial_events::PeriodicTimer;
using plat::serial_events::SerialLine;

// Checks SerialLine, PeriodicTimer and the sleep hook, where callbacks run on other threads while
// the test thread watches their effects. Shared data is therefore atomic or under a mutex, and the
// tests wait with this helper instead of a fixed sleep. It polls every 2 ms, up to 1000 times, so
// for about two seconds, and then asks once more for its result; the condition must therefore bear
// being called again after it was true.
bool eventually(const std::function<bool()>& condition) {
  for (int i = 0; i < 1000 && !condition(); ++i) std::this_thread::sleep_for(2ms);
  return condition();
}

TEST(SerialLine, EveryByteReachesTheCallbackInOrderAndFramesGoOut) {
  plat::PtyDevice far;
  ASSERT_TRUE(far.create());
  far.attach_as_port(4);
  SerialLine line;
  std::mutex m;
  std::string got;
  plat::SerialSettings settings;
  settings.baud = 38400;
  ASSERT_TRUE(line.open("COM4", settings, [&](uint8_t b) {
    std::lock_guard<std::mutex> lock(m);
    got += static_cast<char>(b);
  }));
  EXPECT_TRUE(line.connected());
  // The literal is split because 7, a and b are hex digits and would otherwise be read as part of
  // the \x02 escape.
  for (char c : std::string("\x02" "7ab\r")) far.write(&c, 1);
  // The length is given because the text starts with a zero byte, which would end a plain C string
  // at once.
  far.write(std::string("\x00\xFFxy", 4));
  EXPECT_TRUE(eventually([&] {
    std::lock_guard<std::mutex> lock(m);
    // Five single bytes and the block of four.
    return got.size() == 9;
  }));
  EXPECT_EQ(got, std::string("\x02" "7ab\r\x00\xFFxy", 9));
  const uint8_t frame[] = {0x02, '6', '0', 'H', 0x43, 0x0D};
  EXPECT_TRUE(line.write(frame, sizeof frame));
  char back[6] = {};
  EXPECT_EQ(far.read_exactly(back, 6, 1000), 6);
  EXPECT_EQ(std::string(back, 6), std::string(reinterpret_cast<const char*>(frame), 6));
  line.close();
  EXPECT_FALSE(line.is_open());
  EXPECT_FALSE(line.write(frame, sizeof frame));
}

TEST(SerialLine, AMissingPortDoesNotOpen) {
  setenv("KUV_COM9", "/nonexistent/tty", 1);
  SerialLine line;
  EXPECT_FALSE(line.open("COM9", plat::SerialSettings{}, [](uint8_t) {}));
  EXPECT_FALSE(line.is_open());
}

TEST(SerialLine, AHangUpEndsTheReceiveThreadAndFailsWrites) {
  plat::PtyDevice far;
  ASSERT_TRUE(far.create());
  far.attach_as_port(5);
  SerialLine line;
  ASSERT_TRUE(line.open("COM5", plat::SerialSettings{}, [](uint8_t) {}));
  far.close();
  // The loss is noticed on the receive thread, so it shows only some time after far.close().
  EXPECT_TRUE(eventually([&] { return !line.connected(); }));
  const uint8_t byte = 1;
  EXPECT_FALSE(line.write(&byte, 1));
  line.close();  // joins the ended thread
}

TEST(PeriodicTimer, TicksNeverOverlapAndStopFromInsideATick) {
  PeriodicTimer timer;
  std::atomic<int> inside{0}, ticks{0};
  std::atomic<bool> overlapped{false};
  timer.start(5, [&] {
    // A second tick starting during the 12 ms sleep would raise the count to 2.
    if (++inside > 1) overlapped = true;
    std::this_thread::sleep_for(12ms);  // longer than the interval
    // Called on the tick's own thread, so stop() cannot wait here for the tick to end.
    if (++ticks == 4) timer.stop();
    --inside;
  });
  EXPECT_TRUE(eventually([&] { return !timer.running(); }));
  // Ten intervals, long enough for a stray fifth tick to show.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(ticks, 4);
  EXPECT_FALSE(overlapped);
}

TEST(PeriodicTimer, StopFromOutsideWaitsForTheRunningTickAndRestartBeginsAfresh) {
  PeriodicTimer timer;
  std::atomic<int> ticks{0};
  std::atomic<bool> in_tick{false};
  timer.start(10, [&] {
    in_tick = true;
    std::this_thread::sleep_for(30ms);
    ++ticks;
    in_tick = false;
  });
  // Makes sure that stop() comes in the middle of a 30 ms tick; in_tick being false right
  // afterwards shows that it waited.
  ASSERT_TRUE(eventually([&] { return in_tick.load(); }));
  timer.stop();
  EXPECT_FALSE(in_tick);
  int stopped_at = ticks;
  std::this_thread::sleep_for(60ms);
  EXPECT_EQ(ticks, stopped_at);
  std::atomic<int> second{0};
  timer.start(10, [&] { ++second; });
  EXPECT_TRUE(eventually([&] { return second >= 3; }));
  timer.stop();
  EXPECT_EQ(ticks, stopped_at);
}

TEST(SleepHook, ReplacesTheSleepOfPausesUntilCleared) {
  uint32_t asked = 0;
  plat::serial_events::set_sleep_hook([&](uint32_t ms) { asked += ms; });
  auto start = std::chrono::steady_clock::now();
  plat::serial_events::pause_ms(2000);
  plat::serial_events::pause_ms(100);
  EXPECT_EQ(asked, 2100u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2100ms);  // the pauses were not slept
  // The hook holds a reference to the local counter, so it must be gone before the test returns.
  plat::serial_events::set_sleep_hook(nullptr);
  start = std::chrono::steady_clock::now();
  plat::serial_events::pause_ms(20);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 20ms);
  EXPECT_EQ(asked, 2100u);
}

}  // namespace
