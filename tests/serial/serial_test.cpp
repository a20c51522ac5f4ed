// The serial layer over pseudo terminals: port names, line settings seen from
// the device side, time limits, purge, and ports that cannot be had.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/serial.h"

namespace {

using plat::Parity;
using plat::PtyDevice;
using plat::SerialPort;
using plat::SerialSettings;

// Drives SerialPort from one end while PtyDevice plays the device at the other end and reports
// what settings and bytes reach it. The SerialPty fixture joins the two as COM7; the tests without
// it cover port names and ports that cannot be opened. This helper gives the elapsed milliseconds
// on the steady clock, so a change of the system time cannot upset the limits checked with it.
int64_t ms_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start)
      .count();
}

TEST(SerialNames, PortNumbersOfWindowsNames) {
  struct Case {
    const char* name;
    int number;
  } cases[] = {{"COM1", 1}, {"com3", 3}, {"\\\\.\\COM12", 12}, {"COM2:", 2},
               {"COM", 0},  {"LPT1", 0}, {"COMx", 0},          {nullptr, 0}};
  for (const Case& c : cases) EXPECT_EQ(plat::serial_port_number(c.name), c.number) << c.name;
}

TEST(SerialNames, DeviceComesFromTheEnvironmentElseTtyS) {
  unsetenv("KUV_COM4");
  // Windows counts from 1 and ttyS from 0, so COM4 falls back to ttyS3.
  EXPECT_EQ(plat::serial_device_path(4), "/dev/ttyS3");
  setenv("KUV_COM4", "/dev/pts/77", 1);
  EXPECT_EQ(plat::serial_device_path(4), "/dev/pts/77");
  unsetenv("KUV_COM4");
}

class SerialPty : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.create());
    // The mapping must exist before open() looks up COM7.
    pty.attach_as_port(7);
    ASSERT_EQ(port.open("COM7"), plat::SERIAL_OK);
  }
  // Declared before port, so it is destroyed after it and the device end outlives the open port.
  PtyDevice pty;
  SerialPort port;
};

TEST_F(SerialPty, OpensRawAndTheDeviceSeesTheSettingsApplied) {
  EXPECT_TRUE(pty.is_raw());
  struct Case {
    SerialSettings s;
  } cases[] = {{{9600, 8, Parity::none, 1, false, false}},
               {{19200, 7, Parity::odd, 1, false, false}},
               {{38400, 7, Parity::even, 2, true, false}},
               {{115200, 8, Parity::none, 1, false, false}},
               {{2400, 7, Parity::even, 2, false, false}}};
  // All cases use the same open port, so each must also undo the one before: after 38400 baud with
  // 7 bits, even parity, 2 stop bits and flow control, the fourth case must bring back 8, none, 1
  // and off.
  for (const Case& c : cases) {
    ASSERT_TRUE(port.set_settings(c.s));
    SerialSettings seen;
    ASSERT_TRUE(pty.line_settings(&seen));
    EXPECT_EQ(seen.baud, c.s.baud);
    EXPECT_EQ(seen.data_bits, c.s.data_bits);
    EXPECT_EQ(seen.parity, c.s.parity);
    EXPECT_EQ(seen.stop_bits, c.s.stop_bits);
    EXPECT_EQ(seen.hw_flow, c.s.hw_flow);
    EXPECT_TRUE(pty.is_raw());
  }
}

TEST_F(SerialPty, ImpossibleSettingsAreRefused) {
  SerialSettings s;
  s.data_bits = 0;
  EXPECT_FALSE(port.set_settings(s));
  // Valid again, so that the second refusal can only come from the baud rate.
  s.data_bits = 8;
  s.baud = 12345;
  EXPECT_FALSE(port.set_settings(s));
}

TEST_F(SerialPty, BytesTravelBothWaysUnchanged) {
  // CR, LF and the flow control characters 0x11 and 0x13 are bytes that a terminal not in raw mode
  // may translate or swallow.
  const std::string out = "?pos x\r\n\x11\x13\x02";
  ASSERT_EQ(port.write(out.data(), out.size()), static_cast<int>(out.size()));
  char got[32] = {};
  ASSERT_EQ(pty.read_exactly(got, out.size(), 500), static_cast<int>(out.size()));
  EXPECT_EQ(std::string(got, out.size()), out);

  pty.write("M+012.3456\r");
  char in[32] = {};
  EXPECT_EQ(port.read_for(in, 11, 500), 11);
  EXPECT_EQ(std::string(in, 11), "M+012.3456\r");
}

TEST_F(SerialPty, ReadEndsAtItsTimeLimitWithWhatCame) {
  plat::SerialTimeouts t;
  // Five bytes are asked for and two come, so the read must last the full 150 ms; the check from
  // 140 leaves 10 ms for timer inaccuracy.
  t.read_constant_ms = 150;
  port.set_timeouts(t);
  pty.write("ab");
  char in[8];
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(port.read(in, 5), 2);
  int64_t took = ms_since(start);
  EXPECT_GE(took, 140);
  EXPECT_LT(took, 1000);

  start = std::chrono::steady_clock::now();
  // A time limit without data gives 0, not the -1 of a closed port.
  EXPECT_EQ(port.read(in, 1), 0);
  EXPECT_GE(ms_since(start), 140);
}

TEST_F(SerialPty, ReplyInPiecesIsCollected) {
  plat::SerialTimeouts t;
  t.read_constant_ms = 600;
  port.set_timeouts(t);
  pty.write("12");
  char in[8] = {};
  // The rest comes later, within the limit.
  std::string rest = "345";
  auto start = std::chrono::steady_clock::now();
  while (ms_since(start) < 50) {
  }
  pty.write(rest);
  EXPECT_EQ(port.read(in, 5), 5);
  EXPECT_EQ(std::string(in, 5), "12345");
}

TEST_F(SerialPty, IntervalLimitEndsAReadAfterAGap) {
  plat::SerialTimeouts t;
  t.read_constant_ms = 2000;
  // The 50 ms gap after "xy" has to end the read; with the constant limit alone it would last 2000
  // ms and miss the bound of 1000 below.
  t.read_interval_ms = 50;
  port.set_timeouts(t);
  pty.write("xy");
  char in[8];
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(port.read(in, 8), 2);
  EXPECT_LT(ms_since(start), 1000);
}

TEST_F(SerialPty, PurgeDropsWaitingInputAndAvailableCountsIt) {
  pty.write("stale");
  char in[8];
  auto start = std::chrono::steady_clock::now();
  // Bytes may take a moment to cross the pseudo terminal, so this polls for up to 500 ms before
  // the count is checked.
  while (port.available() < 5 && ms_since(start) < 500) {
  }
  EXPECT_EQ(port.available(), 5);
  EXPECT_TRUE(port.wait_readable(0));
  EXPECT_TRUE(port.purge(true, true));
  EXPECT_EQ(port.available(), 0);
  EXPECT_EQ(port.read_for(in, 8, 50), 0);
  EXPECT_FALSE(port.wait_readable(20));
}

TEST_F(SerialPty, SecondOpenOfAPortInUseFails) {
  SerialPort other;
  EXPECT_EQ(other.open("COM7"), plat::SERIAL_IN_USE);
  // Closing the first port must release the device, or the second open would still find it in use.
  port.close();
  EXPECT_EQ(other.open("COM7"), plat::SERIAL_OK);
}

TEST(SerialOpen, MissingDeviceAndClosedPortFail) {
  setenv("KUV_COM9", "/nonexistent/tty", 1);
  SerialPort port;
  EXPECT_EQ(port.open("COM9"), plat::SERIAL_NO_SUCH_PORT);
  EXPECT_FALSE(port.is_open());
  EXPECT_EQ(port.open("LPT1"), plat::SERIAL_NO_SUCH_PORT);
  setenv("KUV_COM9", "/dev/null", 1);  // exists but is no terminal
  EXPECT_EQ(port.open("COM9"), plat::SERIAL_NO_SUCH_PORT);
  char c;
  EXPECT_EQ(port.read(&c, 1), -1);
  EXPECT_EQ(port.write("x", 1), -1);
  EXPECT_EQ(port.available(), -1);
  SerialSettings s;
  EXPECT_FALSE(port.get_settings(&s));
  unsetenv("KUV_COM9");
}

}  // namespace
