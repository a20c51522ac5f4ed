// The ALMEMO data logger exports against the simulated logger.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "fixture.h"
#include "sim/almemo.h"
#include "thermio/thermio.h"

namespace {

using simdev::DataLogger;
using simdev::ReplyMode;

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
  const char* name;  // of the case in the test's name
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

INSTANTIATE_TEST_SUITE_P(
    Rules, DataLoggerAssignment,
    ::testing::Values(
        // Object on connector 0 moves to the third place.
        Assignment{"ConnectorZeroMovesToTheThirdPlace",
                   "", 0, {{0, 0, 25.0}, {0, 1, 21.5}}, {25, 21.5, -1, -1, -1, -1}, {21.5, 21.5, 25, 25, 0, 0}},
        // Mode 3: no second temperature; without w3 and w4 the third goes to t5.
        Assignment{"ModeThreeWithoutASecondTemperature",
                   "", 3, {{0, 0, 25.0}, {0, 1, 21.5}}, {25, 21.5, -1, -1, -1, -1}, {21.5, 0, 0, 0, 25, 0}},
        // Air sensor on connector 3.
        Assignment{"AirSensorOnConnectorThree",
                   "Air_sensor=3\r\n", 0, {{0, 1, 21.5}, {0, 3, 22.0}}, {-1, 21.5, -1, -1, -1, 22}, {21.5, 21.5, 0, 0, 0, 22}},
        // Second element of connector 1 goes to the fourth place.
        Assignment{"SecondElementOfConnectorOneIsFourth",
                   "", 0, {{0, 1, 21.5}, {1, 1, 23.0}}, {-1, 21.5, -1, 23, -1, -1}, {21.5, 21.5, 0, 23, 0, 0}},
        // With the second-element rule (mode above 10) it stays fifth.
        Assignment{"SecondElementRuleKeepsItFifth",
                   "", 11, {{0, 1, 21.5}, {1, 1, 23.0}}, {-1, 21.5, -1, -1, 23, -1}, {21.5, 23, 0, 0, 0, 0}},
        // A missing air value derived from the first temperature.
        Assignment{"MissingAirValueFromTheFirstTemperature",
                   "Temp-Info=3\r\nAir_sensor=2\r\n", 0, {{0, 1, 21.5}}, {-1, 21.5, -1, -1, -1, 19.5}, {21.5, 21.5, 0, 0, 0, 19.5}},
        // Negative values are values too (and count as missing, being below 12).
        Assignment{"NegativeValuesCountAsMissing",
                   "", 0, {{0, 1, 21.5}, {0, 2, -5.0}}, {-1, 21.5, -1, -1, -1, -1}, {21.5, 21.5, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
