// The options store: the key list of kuvxp.ini, the line rule of the core
// (42 counted characters without blanks, case ignored, last line wins) and
// the fix-ups after reading. Each test runs in a fresh process and folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"

namespace {

void ini(const std::string& text) { kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", text); }

TEST(Options, MissingFileIsCreatedAndGivesTheFixUps) {
  EXPECT_EQ(fnl_OptionWert(28), 220);
  EXPECT_EQ(fnl_OptionWert(56), 2);
  EXPECT_EQ(fnl_OptionWert(1), 0);
  EXPECT_EQ(fnl_OptionWert(104), 0);
  EXPECT_EQ(kalk::mv16variante, 1);
  EXPECT_EQ(kalk::asioslog, 0);
  EXPECT_TRUE(kuvtest::exists(kuvtest::test_folder() + "/kuvxp.ini"));
}

TEST(Options, KeysAreMatchedByTheCoreRule) {
  ini("unit=121\r\n"
      "Wait=3\r\n"
      "Wait=5\r\n"
      "FREE=1 0\r\n"
      "TESTNO=7\r\n"
      "LogFile=1\r\n"
      "SIOSLOG=1\r\n"
      "Velkar=4\r\n"
      "                                           Test=9\r\n"
      "Air_sensor=\t6\r\n"
      "0123456789012345678901234567890123456789012345678901234567890123456789012345678"
      "KOPP=4\r\n");
  EXPECT_EQ(fnl_OptionWert(28), 121);
  EXPECT_EQ(fnl_OptionWert(6), 5);   // the last line wins
  EXPECT_EQ(fnl_OptionWert(9), 0);   // "Wait=" does not set "Wait_Multi="
  EXPECT_EQ(fnl_OptionWert(56), 10);  // blanks inside a value are closed up
  EXPECT_EQ(fnl_OptionWert(63), 7);
  EXPECT_EQ(fnl_OptionWert(3), 0);   // key after 42 characters of blanks; TESTNO is not Test
  EXPECT_EQ(fnl_OptionWert(80), 0);
  EXPECT_EQ(fnl_OptionWert(26), 0);  // "LogFile" has no equals sign
  EXPECT_EQ(fnl_OptionWert(97), 6);
  EXPECT_EQ(fnl_OptionWert(11), 4);  // a piece of a long line that starts with a key
  EXPECT_EQ(kalk::asioslog, 1);
  EXPECT_EQ(kalk::mv16variante, 0);
}

// The device wait of "Wait=" is hundredths of a second after each reading:
// at most 5 s, no negative wait; a replaced value is logged.
TEST(Options, DeviceWaitIsBoundedAndTheReplacementLogged) {
  struct Case {
    const char* line;
    int kept;
  };
  for (Case c : {Case{"Wait=6618880", 500},
                 {"Wait=501", 500},
                 {"Wait=500", 500},
                 {"Wait=-4", 0},
                 {"Wait=12", 12}}) {
    ini(std::string(c.line) + "\r\n");
    fnv_OptionenLesen();
    EXPECT_EQ(fnl_OptionWert(6), c.kept) << c.line;
  }
  const std::string log = kuvtest::read_file(kuvtest::test_folder() + "/akuvoptionen.log");
  EXPECT_NE(log.find("Wait=6618880"), std::string::npos) << log;
  EXPECT_NE(log.find("Wait=-4"), std::string::npos) << log;
  EXPECT_EQ(log.find("Wait=500 "), std::string::npos) << log;
}

// Every option is checked as it is read: the options that multiply, wait or
// name a port have ranges of their own, every other one a general bound; a
// value outside gets the default and a log line.
TEST(Options, ValuesOutsideTheirRangeGetTheDefaultAndAreLogged) {
  struct Case {
    const char* line;
    int position;
    int kept;
    const char* logged;  // nullptr: nothing logged
  };
  const Case cases[] = {
      {"SPEED=1241513984", 61, 0, "kuvxp.ini: SPEED=1241513984 ausserhalb 0..1000, ersetzt durch 0"},
      {"SPEED=-3", 61, 0, "SPEED=-3 ausserhalb"},
      {"SPEED=40", 61, 40, nullptr},
      {"Latch_Delay=2147483647", 27, 0, "Latch_Delay=2147483647 ausserhalb 0..1000"},
      {"Wait_vudde250=-1", 71, 0, "Wait_vudde250=-1 ausserhalb 0..500"},
      {"Almemokanal=70000", 102, 0, "Almemokanal=70000 ausserhalb 0..255"},
      {"Z_END1=-2147483648", 49, 0, "Z_END1=-2147483648 ausserhalb -1000000..1000000"},
      {"TESTNO=1000000", 63, 1000000, nullptr},
  };
  for (const Case& c : cases) {
    ini(std::string(c.line) + "\r\n");
    std::remove((kuvtest::test_folder() + "/akuvoptionen.log").c_str());
    fnv_OptionenLesen();
    EXPECT_EQ(fnl_OptionWert(c.position), c.kept) << c.line;
    const std::string log = kuvtest::exists(kuvtest::test_folder() + "/akuvoptionen.log")
                                ? kuvtest::read_file(kuvtest::test_folder() + "/akuvoptionen.log")
                                : std::string();
    if (c.logged)
      EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    else
      EXPECT_EQ(log, "") << c.line;
  }
}

TEST(Options, LogFileDirectlyFollowedByTheDigit) {
  ini("LogFile 1\r\n");
  EXPECT_EQ(fnl_OptionWert(26), 1);
}

TEST(Options, UnitWithBlanksAndInstrumentFixUp) {
  ini("UNIT = 2 3 2\r\nInstrument=6\r\nFREE=50\r\n");
  EXPECT_EQ(fnl_OptionWert(28), 220);  // 232 with instrument 6 is dropped, then 0 becomes 220
  EXPECT_EQ(fnl_OptionWert(56), 20);
}

TEST(Options, UnitStaysWithInstrumentFive) {
  ini("UNIT = 2 3 2\r\nInstrument=5\r\nFirm=2\r\n");
  EXPECT_EQ(fnl_OptionWert(28), 232);
  EXPECT_EQ(fnl_OptionWert(45), 0);  // no lms_prot.txt
}

TEST(Options, FirmTwoStaysWithTheProtocolFile) {
  ini("Firm=2\r\n");
  kuvtest::write_file(kuvtest::test_folder() + "/lms_prot.txt", "x");
  EXPECT_EQ(fnl_OptionWert(45), 2);
}

TEST(Options, FileIsReadOnceAndPositionsOutsideTheListAnswerZero) {
  ini("Wait=3\r\n");
  EXPECT_EQ(fnl_OptionWert(6), 3);
  ini("Wait=8\r\n");
  EXPECT_EQ(fnl_OptionWert(6), 3);
  EXPECT_EQ(fnl_OptionWert(0), 0);
  EXPECT_EQ(fnl_OptionWert(-1), 0);
  EXPECT_EQ(fnl_OptionWert(105), 0);
  EXPECT_EQ(fnl_OptionWert(1 << 30), 0);
}

}  // namespace
