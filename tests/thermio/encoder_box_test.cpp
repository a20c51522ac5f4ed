// The encoder box exports against the simulated box.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "fixture.h"
#include "platform/paths.h"
#include "sim/encoderbox.h"
#include "thermio/thermio.h"

namespace {

using Commands = std::vector<std::string>;
using sim::EncoderBox;
using sim::ReplyMode;

// Commands the box took since the last clear, once the last one has come.
Commands settled(EncoderBox& box) {
  // Commands may still be on the line when an export returns, so the list is copied after a short
  // pause; read at once, it could lack its tail and a comparison of the whole list would fail.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  return box.commands();
}

// The version and serial number the set-up wrote for the box.
std::string box_file() { return kuvtest::read_file(plat::host_path("temp\\EncoderBox.txt")); }

// Matches whole strings and ignores order and repeats: "!encperiod x 0.02" is not found in a list
// that holds just "!encperiod x 0.020". Some tests below rely on that difference to tell where a
// period came from.
bool contains(const Commands& all, const std::string& command) {
  for (const std::string& c : all)
    if (c == command) return true;
  return false;
}

class Encoder : public ::testing::Test {
 protected:
  // A fatal failure here makes the framework skip the test body. The folder has to exist before
  // the set-up runs, as the box file is read back from it.
  void SetUp() override {
    ASSERT_TRUE(box.ok());
    plat::make_folder("temp");
  }
  // With 1 as its last argument IniRS232 answers with the port number, not the channel-based
  // result the plain serial ports get. Clearing afterwards drops whatever the opening itself sent,
  // so the expected lists start at the set-up. The assertion ends this helper, not the calling
  // test.
  void open_box() {
    ASSERT_EQ(IniRS232(3, 0, 0, 0, 0, 0, 0, 1), 3);
    box.clear_commands();
  }
  EncoderBox box{3};
};

// Function 1 sets the box up and starts the x reference, and the result 1 means that a reference
// is pending. Period index 3 becomes 0.02 on all three axes.
TEST_F(Encoder, SetUpSendsTheBoxItsSettings) {
  open_box();
  double value = 0;
  EXPECT_EQ(Dantrel_check(1, 3, 0, 0, &value), 1);
  // The whole list is compared, so order and repeats count, including the version being asked
  // again after the serial number.
  EXPECT_EQ(settled(box),
            (Commands{"?version", "?serialnr", "?version", "!enctype 3 3 3", "!resolution 5",
                      "!swfunctions 0", "?encperiod", "!originref 0 0 0", "!originacc 1",
                      "!encperiod x 0.02", "!encperiod y 0.02", "!encperiod z 0.02", "!encdir 0 0 0",
                      "!originref x 1", "?encrefstatusl"}));
  EXPECT_EQ(box_file(), "Version: SensorReady 3D V2.1\r\nSerial-Nr.:+ 4711");
  EXPECT_EQ(box.wrong_settings(), 0);
  EXPECT_FALSE(kuvtest::exists(kuvtest::test_folder() + "/adantrel.log"));
}

// Function 14 with period index 0 gives 0.008, the third argument 1 reverses the direction, and
// the reference is started on z instead of x. The result is still 1, because a pending z reference
// counts as well.
TEST_F(Encoder, SetUpWithoutReferenceReversedAndWithZ) {
  open_box();
  double value = 0;
  EXPECT_EQ(Dantrel_check(14, 0, 1, 0, &value), 1);
  Commands c = settled(box);
  EXPECT_TRUE(contains(c, "!encperiod x 0.008"));
  EXPECT_TRUE(contains(c, "!encdir x 1"));
  EXPECT_FALSE(contains(c, "!originref x 1"));
  EXPECT_TRUE(contains(c, "!originref z 1"));
  EXPECT_EQ(Dantrel_check(9, 0, 0, 0, &value), 0);  // no reference pending
}

TEST_F(Encoder, NoBoxOrAnotherBox) {
  box.set_version("Other box 1.0");
  EXPECT_EQ(IniRS232(3, 0, 0, 0, 0, 0, 0, 1), 3);  // the caller learns from the set-up
  double value = 0;
  EXPECT_EQ(Dantrel_check(1, 3, 0, 0, &value), 0);
  // The environment variable points port 8 at a device that does not exist, so the open fails.
  // This kind of opening reports that as 0, not with a negative code.
  setenv("KUV_COM8", "/nonexistent/tty", 1);
  EXPECT_EQ(IniRS232(8, 0, 0, 0, 0, 0, 0, 1), 0);
}

// The box changes its version between opening and set-up. The set-up asks again, writes what it
// heard to the file and then gives up before sending any resolution, so the file names the refused
// box.
TEST_F(Encoder, AnotherVersionAfterOpeningWritesTheFileAndFails) {
  open_box();
  box.set_version("PROFILER XT");
  double value = 0;
  EXPECT_EQ(Dantrel_check(1, 3, 0, 0, &value), 0);
  EXPECT_EQ(box_file(), "Version: PROFILER XT\r\nSerial-Nr.:+ 4711");
  EXPECT_FALSE(contains(settled(box), "!resolution 5"));
}

// The limit covers the set-up as a whole: unanswered queries must not add up to a long wait for
// the caller.
TEST_F(Encoder, SilentBoxSetUpGivesZeroWithinAShortTime) {
  open_box();
  box.set_reply_mode(ReplyMode::silent);
  double value = 0;
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Dantrel_check(1, 3, 0, 0, &value), 0);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
}

// Index 7 yields 0.002, the same period as index 2. Function 5 touches just the z axis, so the
// exact list also shows that nothing is sent for x or y.
TEST_F(Encoder, PeriodIndexOutsideTheTableCountsAsTwo) {
  open_box();
  double value = 0;
  Dantrel_check(5, 7, 1, 0, &value);
  EXPECT_EQ(settled(box), (Commands{"!encperiod z 0.002", "!encdir z 1"}));
}

// While the reference is pending a reading returns 1 along with a valid value; once the mark has
// been passed it returns 0. The second argument selects the axis, 0 for x and 1 for y.
TEST_F(Encoder, PositionWithReferenceSearch) {
  open_box();
  double value = 0;
  Dantrel_check(1, 3, 0, 0, &value);
  box.clear_commands();
  box.set_position(0, 12.5);
  EXPECT_EQ(Dantrel_check(2, 0, 0, 0, &value), 1);
  EXPECT_DOUBLE_EQ(value, 12.5);
  // The last two queries belong to the reference search: after the four for the reading itself
  // come the status of the axis and the position of all axes.
  EXPECT_EQ(settled(box), (Commands{"?encsin x", "?enccos x", "?hwcount x", "?pos x",
                                    "?encrefstatusl x", "?pos"}));
  // Passed the mark near zero: the reference is done.
  box.clear_commands();
  // Both conditions are set here: the status reports the mark and the position is near zero.
  // Ending the search switches x and y off together and leaves z alone.
  box.set_reference_status(0, "1");
  box.set_position(0, 0.75);
  EXPECT_EQ(Dantrel_check(2, 0, 0, 0, &value), 0);
  EXPECT_DOUBLE_EQ(value, 0.75);
  Commands c = settled(box);
  EXPECT_TRUE(contains(c, "!originacc 1"));
  EXPECT_TRUE(contains(c, "!originref x 0"));
  EXPECT_TRUE(contains(c, "!originref y 0"));
  EXPECT_FALSE(contains(c, "!originref z 0"));
  // Second axis and a box that stops answering.
  box.set_position(1, -3.125);
  EXPECT_EQ(Dantrel_check(2, 1, 0, 0, &value), 0);
  EXPECT_DOUBLE_EQ(value, -3.125);
  // A silent box gives the same result 0 as a good reading, so the value has to be checked to see
  // that the old position was kept.
  box.set_reply_mode(ReplyMode::silent);
  EXPECT_EQ(Dantrel_check(2, 1, 0, 0, &value), 0);
  EXPECT_DOUBLE_EQ(value, -3.125);  // the previous position stays
}

TEST_F(Encoder, LateAnswerIsNotTakenForTheNextPosition) {
  open_box();
  double value = 0;
  Dantrel_check(4, 3, 0, 0, &value);
  box.set_position(0, 5.0);
  box.set_late_ms(400);
  box.set_reply_mode(ReplyMode::late);
  // The box now answers 400 ms after each query. This call's result is left unchecked; it is made
  // to leave answers behind that nobody has read.
  Dantrel_check(2, 0, 0, 0, &value);
  // The late answers to the reading's four queries arrive, each 400 ms
  // after its query, however slowly the machine runs.
  ASSERT_TRUE(box.wait_late_replies(4, 10000));
  box.set_reply_mode(ReplyMode::good);
  box.set_position(2, 7.5);
  // By now the old answers, 5.0 for x among them, have arrived. Taking one of them for this query
  // would give 5.0 instead of 7.5.
  EXPECT_EQ(Dantrel_check(2, 2, 0, 0, &value), 0);
  EXPECT_DOUBLE_EQ(value, 7.5);
}

// The position stays at 4.0 for both readings, so the status alone turns the result from 1 to 0
// and sends the command that ends the z search.
TEST_F(Encoder, ZReferenceIsClearedWhenPassed) {
  open_box();
  double value = 0;
  Dantrel_check(11, 3, 0, 0, &value);
  box.set_position(2, 4.0);
  EXPECT_EQ(Dantrel_check(2, 2, 0, 0, &value), 1);
  box.set_reference_status(2, "1");
  box.clear_commands();
  EXPECT_EQ(Dantrel_check(2, 2, 0, 0, &value), 0);
  EXPECT_TRUE(contains(settled(box), "!originref z 0"));
  EXPECT_DOUBLE_EQ(value, 4.0);
}

// Function 6 returns 3 when a press is first seen and otherwise the reference flag, which is 1
// here because the set-up left the x reference pending. A reading that finds the switch released
// is needed before the next press counts.
TEST_F(Encoder, FootSwitchGivesThreeOncePerPress) {
  open_box();
  double value = 0;
  Dantrel_check(1, 3, 0, 0, &value);
  box.set_foot_switch("1 0 0");
  EXPECT_EQ(Dantrel_check(6, 0, 0, 0, &value), 3);
  EXPECT_EQ(Dantrel_check(6, 0, 0, 0, &value), 1);  // held: the reference flag
  box.set_foot_switch("0 0 0");
  EXPECT_EQ(Dantrel_check(6, 0, 0, 0, &value), 1);
  box.set_foot_switch("0 1 0");  // the third character is the second switch
  EXPECT_EQ(Dantrel_check(6, 0, 0, 0, &value), 3);
  box.set_foot_switch("0 0 1");  // the fifth does not count: released
  EXPECT_EQ(Dantrel_check(6, 0, 0, 0, &value), 1);
  box.set_foot_switch("1 0 0");
  EXPECT_EQ(Dantrel_check(6, 0, 0, 0, &value), 3);
  box.set_reply_mode(ReplyMode::silent);  // no answer: released
  EXPECT_EQ(Dantrel_check(6, 0, 0, 0, &value), 1);
}

TEST_F(Encoder, SerialNumberIsProgrammedAndLogged) {
  // The options have to be in place before the box is opened and set up.
  kuvtest::write_file("kuvxp.ini", "E-BOX-SN=123\r\nQE_LOG=1\r\nQE_OUT=1\r\n");
  open_box();
  double value = 0;
  EXPECT_EQ(Dantrel_check(1, 3, 0, 0, &value), 1);
  Commands c = settled(box);
  // Guards the indexing below: a short list ends the test here instead of reading past its end.
  ASSERT_GE(c.size(), 4u);
  EXPECT_EQ(c[1], "!serialnr 123");
  EXPECT_EQ(c[2], "!save");
  EXPECT_TRUE(contains(c, "!originacc 0"));
  // The simulated box goes on reporting 4711 although 123 was sent. The file therefore shows the
  // number read back, and "new " in place of "+" marks that one was programmed.
  EXPECT_EQ(box_file(), "Version: SensorReady 3D V2.1\r\nSerial-Nr.:new  4711");
  std::string log = kuvtest::read_file(kuvtest::test_folder() + "/adantrel.log");
  // A search from the end limited to position 0 is a test for the beginning of the log; what
  // follows "jetzt= " is left open.
  EXPECT_EQ(log.rfind("Version: SensorReady 3D V2.1\r\nSerial-Nr.:new  4711\r\njetzt= ", 0), 0u);
  EXPECT_NE(log.find("Setze-A originacc 0\r\n"), std::string::npos);
}

// Period keys are in thousandths: 20 becomes 0.020 and 4 becomes 0.004, in place of the table
// value for index 3. SSI=5 is 1 + 4, and the first and third axes get type 4 while the second
// keeps 3.
TEST_F(Encoder, Encoder1PeriodAndSsiOnTheProfiler) {
  kuvtest::write_file("kuvxp.ini", "ENCODER1-PERIOD=20\r\nENCODER2-PERIOD=4\r\nSSI=5\r\n");
  box.set_version("PROFILER ST 3.0");
  open_box();
  double value = 0;
  EXPECT_EQ(Dantrel_check(1, 3, 0, 0, &value), 1);
  Commands c = settled(box);
  EXPECT_TRUE(contains(c, "!encperiod x 0.020"));
  EXPECT_TRUE(contains(c, "!encperiod y 0.004"));
  EXPECT_TRUE(contains(c, "!enctype 4 3 4"));
}

// X-ENCODER2=1 moves x to the second encoder input: index 2 gives y its 0.002, the reference
// starts on y, and a reading of axis 0 asks for "?pos y". Input x gets "0.02", not the "0.020" the
// key would have produced.
TEST_F(Encoder, SecondEncoderAxisIgnoresTheFirstPeriodKey) {
  kuvtest::write_file("kuvxp.ini", "ENCODER1-PERIOD=20\r\nX-ENCODER2=1\r\nSSI=5\r\n");
  open_box();
  double value = 0;
  EXPECT_EQ(Dantrel_check(1, 2, 0, 0, &value), 1);
  Commands c = settled(box);
  EXPECT_TRUE(contains(c, "!encperiod y 0.002"));
  EXPECT_TRUE(contains(c, "!encperiod x 0.02"));
  EXPECT_TRUE(contains(c, "!enctype 3 3 3"));  // the SensorReady model keeps its types
  EXPECT_TRUE(contains(c, "!originref y 1"));
  box.clear_commands();
  Dantrel_check(2, 0, 0, 0, &value);
  EXPECT_TRUE(contains(settled(box), "?pos y"));
}

// The second box has its own exports and takes direction and reference from the options:
// PEXAL_ZR=3, which is 1 + 2, reverses x and y, and PEXAL_REF=1 starts the x reference. No z
// period is sent, and period index 0 gives 0.02 here, not 0.008.
TEST_F(Encoder, SecondBox) {
  EncoderBox second(4);
  kuvtest::write_file("kuvxp.ini", "PEXAL_ZR=3\r\nPEXAL_REF=1\r\n");
  double value = 0;
  EXPECT_EQ(IniRS232_Dantrel2(4, 0, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(IniRS232_Dantrel2(4, 0, 0, 0, 0, 0, 0, 1), 4);
  second.clear_commands();
  EXPECT_EQ(Dantrel_check_pexal(1, 0, 0, 0, &value), 1);
  EXPECT_EQ(settled(second),
            (Commands{"?version", "?serialnr", "?version", "!enctype 3 3 3", "!resolution 5",
                      "!swfunctions 0", "!originref 0 0 0", "!originacc 1", "!encperiod x 0.02",
                      "!encperiod y 0.02", "!encdir 0 0 0", "!encdir x 1", "!encdir y 1",
                      "!originref x 1", "?encrefstatusl"}));
  EXPECT_EQ(box_file(), "Version: SensorReady 3D V2.1\r\nSerial-Nr.:+ 4711");
  second.set_position(1, 2.5);
  EXPECT_EQ(Dantrel_check_pexal(2, 1, 0, 0, &value), 0);  // no y reference
  EXPECT_DOUBLE_EQ(value, 2.5);
  second.set_position(0, 1.0);
  second.set_reference_status(0, "1");
  EXPECT_EQ(Dantrel_check_pexal(2, 0, 0, 0, &value), 0);  // x passed near zero
  EXPECT_DOUBLE_EQ(value, 1.0);
  second.set_foot_switch("1 0 0");
  EXPECT_EQ(Dantrel_check_pexal(6, 0, 0, 0, &value), 3);
  // The switch is still held, so the reference flag is returned. It is 0 because the x reference
  // ended above.
  EXPECT_EQ(Dantrel_check_pexal(6, 0, 0, 0, &value), 0);
}

}  // namespace
