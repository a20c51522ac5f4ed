// The temperature unit exports against the simulated unit on a pseudo terminal.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "sim/tempunit.h"
#include "thermio/thermio.h"

namespace {

using sim::ReplyMode;

// Each case gets its own simulated unit on port 1, built as a member before SetUp opens that port
// at 9600. A failed assertion in SetUp keeps the case body from running.
class TemperatureUnit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(unit.ok());
    ASSERT_EQ(IniRS232(1, 9600, 1, 8, 1, 0, 0, 0), 1);
  }
  sim::TemperatureUnit unit{1};
};

// The reply "S1EMds07A" gives the count 07, the hex digit A as 10, the digit 1 after S, and the
// letters E, M, d and s merged into one flag word, 0x3652.
TEST_F(TemperatureUnit, StatusRecordIsDecodedFromAFreshReply) {
  struct Case {
    const char* reply;
    int record[4];
  } cases[] = {
      {"S1EMds07A", {7, 10, 1, 0x12 | 0x40 | 0x2200 | 0x1400}},
      {"S2BPCS125", {12, 5, 2, 0x100 | 0x80 | 0x800 | 0x1000}},
      {"S3wxDd99F", {99, 15, 3, 0xA | 0x200 | 0x400}},
      {"S4LMxx05?", {5, 4, 0x11 | 0x40, -7}},  // unknown count letter: the fields move up
  };
  for (const Case& c : cases) {
    unit.set_status(c.reply);
    // The -7 marks an entry the call never wrote. In the fourth case only three fields are stored,
    // so the last one keeps it.
    int record[4] = {-7, -7, -7, -7};
    EXPECT_EQ(Temp10_status(1, record), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(record[i], c.record[i]) << c.reply << " field " << i;
  }
  EXPECT_EQ(unit.wrong_settings(), 0);
}

TEST_F(TemperatureUnit, SilentOrLateUnitIsNotTakenForTheLastReply) {
  unit.set_status("S1EMds07A");
  int record[4];
  Temp10_status(1, record);
  ASSERT_EQ(record[1], 10);

  unit.set_reply_mode(ReplyMode::silent);
  Temp10_status(1, record);
  EXPECT_EQ(record[1], 0);  // not the 10 of the older reply

  unit.set_reply_mode(ReplyMode::late);
  unit.set_late_ms(700);
  Temp10_status(1, record);
  EXPECT_EQ(record[1], 0);
  // The old reply must already be waiting at the port before the next request. Otherwise the last
  // check could pass without any stale bytes having been discarded.
  ASSERT_TRUE(unit.wait_late_replies(1, 5000));  // the late reply arrives now
  unit.set_reply_mode(ReplyMode::good);
  unit.set_status("S1EMds07F");
  Temp10_status(1, record);
  EXPECT_EQ(record[1], 15);  // the fresh reply, not the late one
}

TEST_F(TemperatureUnit, ReplyInPiecesAndGarbage) {
  unit.set_reply_mode(ReplyMode::pieces);
  unit.set_status("S1EMds07F");
  int record[4];
  Temp10_status(1, record);
  EXPECT_EQ(record[1], 15);
  unit.set_reply_mode(ReplyMode::garbage);
  Temp10_status(1, record);
  // Garbage may decode to some other number, but not to the final digits 5, A or F of well-formed
  // replies. Ruling out 15 also catches a record left over from the call before.
  EXPECT_NE(record[1], 5);
  EXPECT_NE(record[1], 10);
  EXPECT_NE(record[1], 15);
}

TEST_F(TemperatureUnit, UnitOnOtherLineSettingsDoesNotAnswer) {
  ASSERT_EQ(IniRS232(1, 19200, 1, 8, 1, 0, 0, 0), 1);
  int record[4];
  Temp10_status(1, record);
  EXPECT_EQ(record[1], 0);
  // The request did reach the unit at the wrong speed, so the 0 above comes from a refused request
  // and not from one that was never sent.
  EXPECT_GT(unit.wrong_settings(), 0);
}

// A command is V plus six fixed positions, with a blank where no letter is chosen. 1225 is 0x4C9:
// it has bits in several groups, yet only T and m appear.
TEST_F(TemperatureUnit, ModeCommandLetters) {
  struct Case {
    unsigned flags;
    const char* command;
  } cases[] = {{1225, "VT  m  "}, {0, "V      "}, {0x6, "VC     "}, {0x3, "VW     "},
               {0x18, "V e    "}, {0x60, "V  c   "}, {0x180, "V   m  "}, {0x600, "V    s "}};
  for (const Case& c : cases) {
    EXPECT_EQ(Temp10_modus(1, c.flags), 0);
    ASSERT_TRUE(unit.wait_received(std::string("V"), 500));
    // The wait ends at the first V, so the pause lets the remaining six characters arrive before
    // the whole command is compared.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(unit.mode_command(), c.command) << c.flags;
    unit.clear_received();
  }
}

TEST_F(TemperatureUnit, CycleTimeIsClampedAndAsked) {
  struct Case {
    int set, sent;
  } cases[] = {{1, 2}, {70000, 65535}, {65535, 65535}, {6, 6}, {-4, 2}};
  for (const Case& c : cases) {
    unit.clear_received();
    // The variable is input and output: the limits 2 and 65535 are applied to it as well as to the
    // command. So -4 comes back as 2 and is sent as "Z00002".
    int seconds = c.set;
    EXPECT_EQ(Temp10_zykluszeit(1, 1, &seconds), 1);
    EXPECT_EQ(seconds, c.sent);
    char expected[8];
    std::snprintf(expected, sizeof expected, "Z%05d", c.sent);
    EXPECT_TRUE(unit.wait_received(expected, 500)) << expected;
  }
  unit.set_cycle(300);
  int seconds = 0;
  EXPECT_EQ(Temp10_zykluszeit(1, 0, &seconds), 1);
  EXPECT_EQ(seconds, 300);
  unit.set_reply_mode(ReplyMode::silent);
  // A query without a reply returns 0 and must leave the caller's value alone, hence the
  // recognisable 42.
  seconds = 42;
  EXPECT_EQ(Temp10_zykluszeit(1, 0, &seconds), 0);
  EXPECT_EQ(seconds, 42);
}

TEST_F(TemperatureUnit, PauseAndContinue) {
  EXPECT_EQ(Temp10_break(1), 1);
  ASSERT_TRUE(unit.wait_received("b", 500));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(unit.paused());
  EXPECT_EQ(Temp10_cont(1), 1);
  ASSERT_TRUE(unit.wait_received("c", 500));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(unit.paused());
}

TEST_F(TemperatureUnit, ArgumentErrorsSendNothing) {
  double values[15];
  int status[3];
  EXPECT_EQ(Temp10_orlepp(3, 7, 0, values, status), -2);
  // Port 0 is wrong here too, yet the answer is -3, so the unit selector is checked before the
  // port.
  EXPECT_EQ(Temp10_orlepp(0, 5, 5, values, status), -3);
  EXPECT_EQ(Temp10_orlepp(0, 5, 0, values, status), -1);
  EXPECT_EQ(Temp10_orlepp(5, 10, 0, values, status), -1);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(unit.received(), "");
}

TEST_F(TemperatureUnit, ReadsAllChannelsInEachUnit) {
  unit.set_channels(5);
  unit.set_temperature(0, 23.5);
  unit.set_temperature(4, -5.25);
  struct Case {
    int unit;
    // For 23.5 degrees Celsius, adding 273.15 gives 296.65 kelvin, and 23.5 * 1.8 + 32 gives 74.3
    // Fahrenheit.
    double first, last;
  } cases[] = {{0, 23.5, -5.25}, {1, 296.65, 267.9}, {2, 74.3, 22.55}};
  for (const Case& c : cases) {
    double values[15] = {};
    int status[3] = {-1, -1, -1};
    EXPECT_EQ(Temp10_orlepp(1, 5, c.unit, values, status), 1);
    EXPECT_NEAR(values[0], c.first, 1e-9);
    EXPECT_NEAR(values[4], c.last, 1e-9);
    EXPECT_EQ(status[0], -1);  // a 'T' reply carries no status numbers
  }
}

TEST_F(TemperatureUnit, ReadingWithStatusNumbersAndInPieces) {
  unit.set_channels(10);
  // The two leading dots are skipped and the digits are taken in pairs, giving 12, 13 and 14.
  unit.set_reading_kind('t', "..121314");
  unit.set_reply_mode(ReplyMode::pieces);
  double values[15] = {};
  int status[3] = {};
  EXPECT_EQ(Temp10_orlepp(1, 10, 0, values, status), 1);
  EXPECT_EQ(status[0], 12);
  EXPECT_EQ(status[1], 13);
  EXPECT_EQ(status[2], 14);
  EXPECT_NEAR(values[9], 20.9, 1e-9);
}

// A reply longer than its channels (an eight-digit value) or with a field
// that is no plain decimal number is no reading: the values stay as they were.
TEST_F(TemperatureUnit, LongReplyOrFieldOutOfFormIsNoReading) {
  struct Case {
    double celsius;
    const char* text;
  } cases[] = {
      {1000.0, ""}, {20.0, "1e999  "}, {20.0, "  --   "}, {20.0, "12.3.45"}, {20.0, "0x235F0"}};
  unit.set_channels(5);
  for (const Case& c : cases) {
    // Fields count ten-thousandths of a degree: 999.9 is 9999000, seven digits, while 1000.0 needs
    // eight and lengthens the reply.
    unit.set_temperature(0, c.celsius);
    unit.set_channel_text(2, c.text);
    double values[15];
    for (double& v : values) v = -99;
    int status[3] = {-1, -1, -1};
    EXPECT_EQ(Temp10_orlepp(1, 5, 0, values, status), 0) << c.celsius << " '" << c.text << "'";
    // One bad field rejects the whole reading, so even the good channels before it stay at -99.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(values[i], -99) << c.text << " channel " << i;
  }
  // The same unit with plain fields is read again.
  unit.set_temperature(0, 999.9);
  unit.set_channel_text(2, " -1.5  ");
  double values[15] = {};
  EXPECT_EQ(Temp10_orlepp(1, 5, 0, values, nullptr), 1);
  EXPECT_NEAR(values[0], 999.9, 1e-9);
  EXPECT_NEAR(values[2], -0.00015, 1e-12);
}

TEST_F(TemperatureUnit, NoOrGarbledReplyIsNoReading) {
  unit.set_channels(5);
  double values[15];
  for (double& v : values) v = -99;
  int status[3];
  unit.set_reply_mode(ReplyMode::silent);
  EXPECT_EQ(Temp10_orlepp(1, 5, 0, values, status), 0);
  EXPECT_EQ(values[0], -99);
  unit.set_reply_mode(ReplyMode::garbage);
  EXPECT_EQ(Temp10_orlepp(1, 5, 0, values, status), 0);
  EXPECT_EQ(values[0], -99);
  // The port of a unit on COM3/COM4 is outside the table: no reading.
  EXPECT_EQ(Temp10_orlepp(4, 5, 0, values, status), 0);
}

}  // namespace
