// Serial ports of thermio over pseudo terminals: opening on the channel
// table, line settings, failures, the raw write export, the options reader
// and the encoder box's port class.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "fixture.h"
#include "platform/serial.h"
#include "ports.h"
#include "thermio/thermio.h"

namespace {

using plat::Parity;

// Device end of a pseudo terminal that stands in for a COM port. Tests open the port through
// thermio and use this end to see the bytes and line settings that arrive.
struct Pty {
  // A constructor cannot use the fatal assertions, which return from the function, so a failed
  // creation is recorded and the test runs on.
  explicit Pty(int port) {
    EXPECT_TRUE(pty.create());
    pty.attach_as_port(port);
  }
  // Makes a single read of at most 256 bytes. A timeout and an error both give an empty string, so
  // tests that expect silence pass a short limit to save time.
  std::string read_all(int timeout_ms = 200) {
    char buffer[256];
    int n = pty.read(buffer, sizeof buffer, timeout_ms);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
  }
  plat::SerialSettings settings() {
    plat::SerialSettings s;
    pty.line_settings(&s);
    return s;
  }
  plat::PtyDevice pty;
};

// True when nobody holds the port (a fresh open of it succeeds).
bool port_free(int port) {
  // This works because an open port refuses a second open, even from the same process.
  plat::SerialPort probe;
  char name[16];
  std::snprintf(name, sizeof name, "COM%d", port);
  return probe.open(name) == plat::SERIAL_OK;
}

// Parity codes 0, 1 and 2 mean even, none and odd; code 3 is seen as even, and 5 stop bits as 2.
// Port 1 is opened again for each case without being closed, so opening must first give back the
// port the channel holds.
TEST(IniRS232, OpensWithTheGivenLineSettings) {
  Pty com1(1);
  struct Case {
    int baud, parity, databits, stopbits;
    unsigned flow;
    plat::SerialSettings seen;
  } cases[] = {
      {9600, 1, 8, 1, 0, {9600, 8, Parity::none, 1, false, false}},
      {2400, 0, 7, 2, 0, {2400, 7, Parity::even, 2, false, false}},
      {19200, 2, 7, 1, 1, {19200, 7, Parity::odd, 1, true, false}},
      {38400, 3, 7, 5, 0, {38400, 7, Parity::even, 2, false, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IniRS232(1, c.baud, c.parity, c.databits, c.stopbits, c.flow, 0, 0), 1);
    plat::SerialSettings s = com1.settings();
    EXPECT_EQ(s.baud, c.seen.baud);
    EXPECT_EQ(s.data_bits, c.seen.data_bits);
    EXPECT_EQ(s.parity, c.seen.parity);
    EXPECT_EQ(s.stop_bits, c.seen.stop_bits);
    EXPECT_EQ(s.hw_flow, c.seen.hw_flow);
    EXPECT_TRUE(com1.pty.is_raw());
  }
}

// The result is the channel number plus one: port 1 gives 1 for channel 0, while ports 3 and 5
// both give 2 for channel 1. Opening port 5 therefore releases port 3, and text written to channel
// 1 goes to port 5.
TEST(IniRS232, HigherPortsShareChannelOne) {
  Pty com3(3), com5(5);
  EXPECT_EQ(IniRS232(3, 9600, 1, 8, 1, 0, 0, 0), 2);
  EXPECT_FALSE(port_free(3));
  EXPECT_EQ(IniRS232(5, 9600, 1, 8, 1, 0, 0, 0), 2);
  EXPECT_TRUE(port_free(3));
  EXPECT_FALSE(port_free(5));
  char text[] = "abc";
  WriteRS232(1, text, 3);
  EXPECT_EQ(com5.read_all(), "abc");
  EXPECT_EQ(com3.read_all(50), "");
}

// A failed open returns -30 and does not bring the earlier port back: channel 1 ends up closed
// although port 2 was working on it.
TEST(IniRS232, PortThatCannotBeOpenedLeavesTheChannelClosed) {
  Pty com2(2);
  ASSERT_EQ(IniRS232(2, 9600, 1, 8, 1, 0, 0, 0), 2);
  setenv("KUV_COM4", "/nonexistent/tty", 1);
  EXPECT_EQ(IniRS232(4, 9600, 1, 8, 1, 0, 0, 0), -30);
  EXPECT_FALSE(thermio::channel_open(1));
  EXPECT_TRUE(port_free(2));  // the older port on the channel was given back
  char text[] = "x";
  // The write reports 1 on a closed channel too, so the empty device end is what shows that
  // nothing was sent.
  EXPECT_EQ(WriteRS232(1, text, 1), 1);
  EXPECT_EQ(com2.read_all(50), "");
}

TEST(IniRS232, PortInUseCannotBeOpened) {
  Pty com6(6);
  plat::SerialPort other;
  ASSERT_EQ(other.open("COM6"), plat::SERIAL_OK);
  EXPECT_EQ(IniRS232(6, 9600, 1, 8, 1, 0, 0, 0), -30);
  EXPECT_FALSE(thermio::channel_open(1));
}

// -50 means that the port could be opened but not configured. It must be closed again on this
// path, otherwise port_free would find it held.
TEST(IniRS232, SettingsThatCannotBeAppliedGiveMinus50) {
  Pty com1(1);
  EXPECT_EQ(IniRS232(1, 9600, 1, 0, 1, 0, 0, 0), -50);  // no data bits
  EXPECT_FALSE(thermio::channel_open(0));
  EXPECT_TRUE(port_free(1));
  EXPECT_EQ(IniRS232(1, 12345, 1, 8, 1, 0, 0, 0), -50);  // no such rate
}

// The seventh argument picks the read limit: 0 gives 500 ms and 2 gives 2 ms. The bounds of 450
// and 100 leave room for timer and scheduling slack.
TEST(IniRS232, ReadLimitIs500OrTwoMilliseconds) {
  Pty com1(1);
  ASSERT_EQ(IniRS232(1, 9600, 1, 8, 1, 0, 0, 0), 1);
  char buffer[4];
  int got = -1;
  auto start = std::chrono::steady_clock::now();
  // The result tells whether the channel could be read, not whether data came; the byte count does
  // that. A channel that is closed or outside the table gives 0.
  EXPECT_EQ(thermio::raw_read(0, buffer, 4, &got), 1);  // the read call succeeds without bytes
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(got, 0);
  EXPECT_GE(ms, 450);
  ASSERT_EQ(IniRS232(1, 9600, 1, 8, 1, 0, 2, 0), 1);
  start = std::chrono::steady_clock::now();
  thermio::raw_read(0, buffer, 4, &got);
  ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(ms, 100);
  EXPECT_EQ(thermio::raw_read(2, buffer, 4, &got), 0);  // channel 2 is never open
  EXPECT_EQ(thermio::raw_read(7, buffer, 4, &got), 0);  // outside the table
}

// The cut is made in the caller's own buffer, which must be writable: ten digits and the letters a
// to s are the 29 characters left. It happens even though just 10 bytes are sent.
TEST(WriteRS232, CutsTheTextTo29AndSendsCountBytes) {
  Pty com1(1);
  ASSERT_EQ(IniRS232(1, 2400, 0, 7, 2, 0, 0, 0), 1);
  char text[] = "0123456789abcdefghijklmnopqrstuvwxy";  // 35 characters
  EXPECT_EQ(WriteRS232(0, text, 10), 1);
  EXPECT_EQ(com1.read_all(), "0123456789");
  EXPECT_EQ(std::string(text), "0123456789abcdefghijklmnopqrs");
  char short_text[] = "ab";
  EXPECT_EQ(WriteRS232(0, short_text, 10), 1);  // never past the text
  EXPECT_EQ(com1.read_all(), "ab");
  // Channel numbers outside the table are accepted without effect and still give 1.
  EXPECT_EQ(WriteRS232(-1, short_text, 1), 1);
  EXPECT_EQ(WriteRS232(9, short_text, 1), 1);
}

// Leading blanks, blanks around the equals sign and letter case do not matter, and a missing key
// reads as 0. In the S_COM line the 6 characters of the key and sign plus 33 zeros make 39, so
// three more digits fit within 42 and the value is 123.
TEST(Options, LineRuleOfTheOptionsFile) {
  kuvtest::write_file("kuvxp.ini",
                      "[serial]\r\n"
                      "   s_baud = 9600\r\n"
                      "S_BAUD=4800\r\n"  // the first match wins
                      "S_COM=" + std::string(33, '0') + "12345\r\n"  // only 42 characters count
                      "x-encoder2=2\r\n");
  EXPECT_EQ(thermio::option(thermio::KEY_S_BAUD), 9600);
  EXPECT_EQ(thermio::option(thermio::KEY_S_COM), 123);
  EXPECT_EQ(thermio::option(thermio::KEY_X_ENCODER2), 2);
  EXPECT_EQ(thermio::option(thermio::KEY_S_DAT), 0);
  EXPECT_EQ(thermio::option(thermio::KEY_QE_LOG), 0);
}

// Looking up an option has a side effect: it creates the options file when there is none.
TEST(Options, MissingFileIsCreatedEmpty) {
  EXPECT_EQ(thermio::option(thermio::KEY_CHINA), 0);
  EXPECT_TRUE(kuvtest::exists(kuvtest::test_folder() + "/kuvxp.ini"));
}

// Windows needs the device prefix for port numbers of two digits, so 12 gets it and 9 does not.
TEST(EncoderPort, DeviceNamesAndLines) {
  char name[32];
  thermio::encoder_device_name(12, name, sizeof name);
  EXPECT_STREQ(name, "\\\\.\\COM12");
  thermio::encoder_device_name(9, name, sizeof name);
  EXPECT_STREQ(name, "COM9");

  Pty com12(12);
  thermio::RS232Port port;
  // The marker text tells two cases apart: a closed port leaves the buffer alone, while an open
  // port with nothing waiting empties it. Both return 0.
  char line[64] = "untouched";
  EXPECT_EQ(port.LeseZeile(line, 63), 0);  // not open: buffer as it was
  EXPECT_STREQ(line, "untouched");
  ASSERT_EQ(port.Oeffnen(12, 115200), 1);
  EXPECT_EQ(port.Oeffnen(12, 115200), 1);  // already open
  plat::SerialSettings s = com12.settings();
  EXPECT_EQ(s.baud, 115200u);
  EXPECT_EQ(s.data_bits, 8);
  EXPECT_EQ(s.parity, Parity::none);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(port.LeseZeile(line, 63), 0);  // nothing waiting: at once
  // A wait for a byte would take the whole limit of one byte.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                  start)
                .count(),
            thermio::LINE_BYTE_WAIT_MS);
  EXPECT_STREQ(line, "");
  EXPECT_FALSE(port.WarteAufEmpfang());

  com12.pty.write("SensorReady 3D\rnext");
  // Reading a line returns at once when nothing has arrived, so the wait has to come first.
  ASSERT_TRUE(port.WarteAufEmpfang());
  // The CR ends the line and is neither stored nor counted, which makes 14. The bytes after it
  // stay waiting for the next call.
  EXPECT_EQ(port.LeseZeile(line, 63), 14);
  EXPECT_STREQ(line, "SensorReady 3D");
  // A line without its CR ends when no further byte comes.
  EXPECT_EQ(port.LeseZeile(line, 63), 4);
  EXPECT_STREQ(line, "next");
  com12.pty.write("abcdefgh\r");
  port.WarteAufEmpfang();
  // The limit counts characters without the closing zero: 3 gives "abc", and 63 fills the 64-byte
  // buffer exactly.
  EXPECT_EQ(port.LeseZeile(line, 3), 3);
  EXPECT_STREQ(line, "abc");
  EXPECT_EQ(port.SendeText("?pos x\r", 7), 7);
  EXPECT_EQ(com12.read_all(), "?pos x\r");
  // After closing, sending and counting return 0 instead of failing, so callers need no check of
  // their own.
  port.Schliessen();
  EXPECT_EQ(port.SendeText("x", 1), 0);
  EXPECT_EQ(port.AnzahlEmpfangen(), 0);
}

}  // namespace
