// The ALMEMO data logger exports against the simulated logger.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "fixture.h"
#include "row_name.h"
#include "sim/almemo.h"
#include "thermio/thermio.h"

namespace {

using sim::DataLogger;
using sim::ReplyMode;

struct Six {
  double t[6] = {-9, -9, -9, -9, -9, -9};
};

Six read_logger(int channel, double interval, int mode) {
  Six s;
  Ahlborn_werte(channel, &s.t[0], &s.t[1], &s.t[2], &s.t[3], &s.t[4], &s.t[5], interval, mode);
  return s;
}

TEST(DataLogger, RecordOfConnectorOneFirstElement) {
  DataLogger logger(1);
  ASSERT_EQ(IniRS232(1, 9600, 1, 8, 1, 0, 0, 0), 1);
  logger.set_reply_text(std::string("S 12:00:00\r\n") + "01: +0021.50 C\r\n" + "\x03");
  Six s = read_logger(0, 10, 0);
  EXPECT_DOUBLE_EQ(FuehlerMerkTemp(1), 21.5);
  EXPECT_EQ(FuehlerMerkTemp(0), -1);
  EXPECT_DOUBLE_EQ(s.t[0], 21.5);
  EXPECT_DOUBLE_EQ(s.t[1], 21.5);
  EXPECT_EQ(s.t[2], 0);
  EXPECT_EQ(FuehlerMerkTemp(6), -1);
  EXPECT_EQ(FuehlerMerkTemp(-1), -1);
  EXPECT_EQ(logger.wrong_settings(), 0);
}

// A value is read in the logger's own number form (blanks, sign, digits, a
// point); an exponent, "inf", "nan" or any other text is no reading, so no
// infinite value counts as a temperature.
TEST(DataLogger, ValuesOnlyInTheLoggersNumberForm) {
  struct Case {
    const char* value;  // between ':' and 'C', with the character dropped before 'C'
    double probe;       // w1, -1 when missing
  } cases[] = {
      {" +0021.50 ", 21.5}, {" -0005.00 ", -1},  {"21.5 ", 21.5},     {" +21 ", 21.0},
      {"  22. ", 22.0},     {" +1e999 ", -1},    {" +2.15e1 ", -1},   {" inf ", -1},
      {" -inf ", -1},       {" nan ", -1},       {" 0x15 ", -1},      {" +21.5.0 ", -1},
      {" +21,5 ", -1},      {" + ", -1},         {" . ", -1},         {" 2 1 ", -1},
  };
  DataLogger logger(1);
  ASSERT_EQ(IniRS232(1, 9600, 1, 8, 1, 0, 0, 0), 1);
  for (const Case& c : cases) {
    logger.set_reply_text(std::string("S 12:00:00\r\n") + "01:" + c.value + "C\r\n" + "\x03");
    Six s = read_logger(0, 0, 0);
    EXPECT_DOUBLE_EQ(FuehlerMerkTemp(1), c.probe) << "'" << c.value << "'";
    double t1 = c.probe > 12 ? c.probe : 0.0;
    EXPECT_DOUBLE_EQ(s.t[0], t1) << "'" << c.value << "'";
    EXPECT_DOUBLE_EQ(s.t[1], t1) << "'" << c.value << "'";
  }
}

TEST(DataLogger, CachedWithinTheIntervalAndMissingValues) {
  DataLogger logger(1);
  ASSERT_EQ(IniRS232(1, 9600, 1, 8, 1, 0, 0, 0), 1);
  logger.set_points({{0, 1, 22.0}, {0, 2, 11.5}, {0, 3, 12.0}});
  Six first = read_logger(0, 10, 0);
  EXPECT_EQ(FuehlerMerkTemp(2), -1);  // 12 and below count as missing
  EXPECT_EQ(FuehlerMerkTemp(3), -1);
  logger.set_points({{0, 1, 25.0}});
  Six second = read_logger(0, 10, 0);
  EXPECT_EQ(logger.requests(), 1);  // nothing sent within the interval
  EXPECT_DOUBLE_EQ(second.t[0], first.t[0]);
  read_logger(0, 0, 0);  // no interval: always read
  EXPECT_EQ(logger.requests(), 2);
}

TEST(DataLogger, TriesFiveTimesWithoutAFirstTemperature) {
  DataLogger logger(1);
  ASSERT_EQ(IniRS232(1, 9600, 1, 8, 1, 0, 0, 0), 1);
  logger.set_points({{0, 2, 22.0}});
  read_logger(0, 10, 0);
  EXPECT_EQ(logger.requests(), 5);
}

TEST(DataLogger, PresenceOutlastsFiveMissesThenZeros) {
  DataLogger logger(1);
  // The 2 ms read limit lets a silent logger fail fast.
  ASSERT_EQ(IniRS232(1, 9600, 1, 8, 1, 0, 2, 0), 1);
  logger.set_points({{0, 1, 22.0}, {0, 2, 23.0}});
  EXPECT_EQ(Ahlborn_check(0), 1);
  logger.set_reply_mode(ReplyMode::silent);
  for (int miss = 1; miss <= 4; ++miss) {
    Six s = read_logger(0, -0.1, 0);
    EXPECT_DOUBLE_EQ(s.t[0], 22.0) << miss;  // the cached values
  }
  EXPECT_EQ(Ahlborn_check(0), 1);  // the fifth miss
  EXPECT_EQ(Ahlborn_check(0), 0);
  Six s = read_logger(0, -0.1, 0);
  EXPECT_EQ(s.t[0], 0.0);
  EXPECT_EQ(FuehlerMerkTemp(1), -1);
}

TEST(DataLogger, GarbageIsNoReading) {
  DataLogger logger(1);
  ASSERT_EQ(IniRS232(1, 9600, 1, 8, 1, 0, 2, 0), 1);
  logger.set_points({{0, 1, 22.0}});
  logger.set_reply_mode(ReplyMode::garbage);
  EXPECT_EQ(Ahlborn_check(0), 0);
  logger.set_reply_mode(ReplyMode::pieces);
  EXPECT_EQ(Ahlborn_check(0), 1);
}

TEST(DataLogger, OpeningWithTheLoggerCheck) {
  DataLogger logger(2);
  logger.set_points({{0, 1, 22.0}});
  EXPECT_EQ(IniRS232(2, 9600, 1, 8, 1, 0, 0, -1), 2);
  logger.set_reply_mode(ReplyMode::silent);
  EXPECT_EQ(IniRS232(2, 9600, 1, 8, 1, 0, 2, -1), 2);  // present through its misses
}

TEST(DataLogger, OpeningWithoutLoggerFails) {
  DataLogger logger(2);
  logger.set_reply_mode(ReplyMode::silent);
  EXPECT_EQ(IniRS232(2, 9600, 1, 8, 1, 0, 2, -1), -31);
  plat::SerialPort probe;
  EXPECT_EQ(probe.open("COM2"), plat::SERIAL_OK);  // the port was closed again
}

// Assignment of the records to the six temperatures, by options and mode.
struct Assignment {
  const char* name;
  const char* options;
  int mode;
  std::vector<DataLogger::Point> points;
  double probes[6];
  double t[6];
};

class DataLoggerAssignment : public ::testing::TestWithParam<Assignment> {};

TEST_P(DataLoggerAssignment, GivesTheTemperatures) {
  const Assignment& a = GetParam();
  kuvtest::write_file("kuvxp.ini", a.options);
  DataLogger logger(1);
  ASSERT_EQ(IniRS232(1, 9600, 1, 8, 1, 0, 0, 0), 1);
  logger.set_points(a.points);
  Six s = read_logger(0, 10, a.mode);
  for (int i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(FuehlerMerkTemp(i), a.probes[i]) << "probe " << i;
    EXPECT_DOUBLE_EQ(s.t[i], a.t[i]) << "t" << i + 1;
  }
}

// Printed as its name, so that the test names stay the same from run to run.
void PrintTo(const Assignment& a, std::ostream* os) { *os << a.name; }

INSTANTIATE_TEST_SUITE_P(
    Rules, DataLoggerAssignment,
    ::testing::Values(
        // Object on connector 0 moves to the third place.
        Assignment{"ObjectOnConnectorZero", "", 0, {{0, 0, 25.0}, {0, 1, 21.5}}, {25, 21.5, -1, -1, -1, -1}, {21.5, 21.5, 25, 25, 0, 0}},
        // Mode 3: no second temperature; without w3 and w4 the third goes to t5.
        Assignment{"ModeThree", "", 3, {{0, 0, 25.0}, {0, 1, 21.5}}, {25, 21.5, -1, -1, -1, -1}, {21.5, 0, 0, 0, 25, 0}},
        // Air sensor on connector 3.
        Assignment{"AirSensorOnConnectorThree", "Air_sensor=3\r\n", 0, {{0, 1, 21.5}, {0, 3, 22.0}}, {-1, 21.5, -1, -1, -1, 22}, {21.5, 21.5, 0, 0, 0, 22}},
        // Second element of connector 1 goes to the fourth place.
        Assignment{"SecondElementFourth", "", 0, {{0, 1, 21.5}, {1, 1, 23.0}}, {-1, 21.5, -1, 23, -1, -1}, {21.5, 21.5, 0, 23, 0, 0}},
        // With the second-element rule (mode above 10) it stays fifth.
        Assignment{"SecondElementRule", "", 11, {{0, 1, 21.5}, {1, 1, 23.0}}, {-1, 21.5, -1, -1, 23, -1}, {21.5, 23, 0, 0, 0, 0}},
        // A missing air value derived from the first temperature.
        Assignment{"DerivedAirValue", "Temp-Info=3\r\nAir_sensor=2\r\n", 0, {{0, 1, 21.5}}, {-1, 21.5, -1, -1, -1, 19.5}, {21.5, 21.5, 0, 0, 0, 19.5}},
        // Negative values are values too (and count as missing, being below 12).
        Assignment{"NegativeValue", "", 0, {{0, 1, 21.5}, {0, 2, -5.0}}, {-1, 21.5, -1, -1, -1, -1}, {21.5, 21.5, 0, 0, 0, 0}},
        // Two probes: the second element of connector 1, read last, is w1 too
        // and goes to the third and fourth temperatures.
        Assignment{"TwoProbesCopyW1", "Almemo_for_two=1\r\n", 11, {{0, 0, 25.0}, {1, 1, 23.0}}, {25, -1, -1, -1, 23, -1}, {0, 23, 23, 23, 25, 0}},
        // Two probes, connector 1 not read last and no w1: nothing is copied
        // (a missing w1 is no workpiece temperature of -1).
        Assignment{"TwoProbesMissingW1", "Almemo_for_two=1\r\n", 11, {{1, 1, 23.0}, {0, 0, 25.0}}, {25, -1, -1, -1, 23, -1}, {0, 23, 0, 0, 25, 0}},
        // ... and the third and fourth keep what w2 gave them.
        Assignment{"TwoProbesMissingW1KeepsW2", "Almemo_for_two=1\r\n", 11, {{1, 1, 23.0}, {0, 0, 25.0}, {0, 2, 24.0}}, {25, -1, 24, -1, 23, -1}, {0, 23, 24, 24, 25, 0}}),
    kuvtest::RowName());

}  // namespace
