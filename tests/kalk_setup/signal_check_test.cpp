// The counter-card reading with the signal check against the simulated
// counter card: a good reading, bad signals with and without the per-axis
// option bits, a latch that never comes, the axis numbering of latch and
// read; and the run-time probes of the marker and motor-unit libraries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "config/setup_internal.h"
#include "interfaces/ik220.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "row_name.h"
#include "run/run_internal.h"
#include "setup_fixture.h"
#include "sim/ik220.h"
#include "sim/machine.h"

namespace {

using Calls = std::vector<std::string>;
namespace ik = sim::ik220;

// The fixture cases place the simulated machine or set a fault on a card channel, read an axis
// with achse_mit_signalpruefung, and check the result, the value, the error mark and the card
// calls. Axes count from 1 and channels from 0, so axis 2 belongs to channel 1. has looks for a
// call by its exact text anywhere in the list, so these checks say that a call was made, not when.
// The library probes at the end need no card and work on a library file copied into the test
// folder.
bool has(const Calls& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class SignalCheck : public setuptest::SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    sim::machine::reset();
    ik::reset();
    // With all corrections at zero a reading is the bare count times the factor, so it can be
    // compared directly.
    for (auto& t : kalk::korrtab)
      for (double& v : t) v = 0.0;
    for (double& p : kalk::proportionalkorrektur) p = 0.0;
    kalk::glob.maschinentyp = 1;
    kalk::lauf.zweikartenmodus = 0;
    kalk::lauf.signalperiode = 0.02;
    // All six channels are started before the list is cleared; what the list holds afterwards
    // comes from the reading alone.
    for (uint16_t k = 0; k < 6; ++k) IK220Init(k);
    ik::clear_calls();
  }
  void TearDown() override {
    ik::reset();
    sim::machine::reset();
    SetupTest::TearDown();
  }
  int read(int axis) {
    // -1.0 is neither a good reading's expected value nor a leftover of the last read, so a value
    // that was not written is noticed.
    value = -1.0;
    return kalk::achse_mit_signalpruefung(axis, &value);
  }
  double value = 0.0;
};

TEST_F(SignalCheck, GoodReadingIsTheNegatedCountTimesTheFactor) {
  sim::machine::place(0, 12.34);
  EXPECT_EQ(read(1), 0);
  EXPECT_NEAR(value, -ik::count(0) * 0.02, 1e-12);
  // Guards the comparison above, which would also hold if both the count and the value were zero.
  EXPECT_NE(value, 0.0);
  EXPECT_NEAR(kalk::achswert[0], value, 1e-12);
  EXPECT_EQ(kalk::lauf.lesefehler, 0);
  // A good reading must not start a reference run, which belongs to the failure path.
  EXPECT_FALSE(has(ik::calls(), "IK220StartRef(0)"));
}

TEST_F(SignalCheck, LatchAndReadUseTheSameChannel) {
  EXPECT_EQ(read(2), 0);
  EXPECT_TRUE(has(ik::calls(), "IK220Latch(1,0)"));
  EXPECT_TRUE(has(ik::calls(), "IK220Latched(1,0)"));
  EXPECT_TRUE(has(ik::calls(), "IK220Read48(1,0)"));
  // Channels 0 and 2 are the neighbours that a wrong step between axis and channel would hit.
  EXPECT_FALSE(has(ik::calls(), "IK220Read48(0,0)"));
  EXPECT_FALSE(has(ik::calls(), "IK220Read48(2,0)"));
}

TEST_F(SignalCheck, BadSignalFailsAndStartsAReferenceRun) {
  ik::set_fault(0, ik::Fault::small_amplitude);
  EXPECT_EQ(read(1), 1);
  EXPECT_EQ(value, kalk::KEIN_WERT);
  EXPECT_EQ(kalk::lauf.lesefehler, 1);
  const Calls calls = ik::calls();
  // The failed channel is cleared, stopped and reset before the reference run is started, and its
  // count is not read, as it would be worthless.
  EXPECT_TRUE(has(calls, "IK220ClearErr(0)"));
  EXPECT_TRUE(has(calls, "IK220Stop(0)"));
  EXPECT_TRUE(has(calls, "IK220Reset(0)"));
  EXPECT_TRUE(has(calls, "IK220StartRef(0)"));
  EXPECT_FALSE(has(calls, "IK220Read48(0,0)"));
}

TEST_F(SignalCheck, NotCountingFailsToo) {
  ik::set_fault(0, ik::Fault::status_error);
  EXPECT_EQ(read(1), 1);
  EXPECT_TRUE(has(ik::calls(), "IK220StartRef(0)"));
}

// axis counts from 1; result is 0 where the bad level is ignored and 1 where it still fails the
// reading.
struct BitCase {
  const char* name;
  std::string options;
  int axis;
  int result;
};
class SignalCheckBits : public SignalCheck, public ::testing::WithParamInterface<BitCase> {};

// Option 31 holds one bit per axis: bit 1 << (axis - 1) ignores the signal
// level of that axis only.
TEST_P(SignalCheckBits, SignalLevelIsIgnoredByTheAxissOwnBit) {
  ik::set_fault(GetParam().axis - 1, ik::Fault::small_amplitude);
  options(GetParam().options);
  EXPECT_EQ(read(GetParam().axis), GetParam().result);
}
// The last row holds the bits of axes 1 and 2 together, 1 + 2 = 3. Axis 3 needs bit 4, so it still
// fails.
const BitCase bit_cases[] = {
    {"Axis1Bit1", "IK220_SignalCheck=1\n", 1, 0},
    {"Axis1Bit2", "IK220_SignalCheck=2\n", 1, 1},
    {"Axis2Bit2", "IK220_SignalCheck=2\n", 2, 0},
    {"Axis3Bit4", "IK220_SignalCheck=4\n", 3, 0},
    {"Axis3NotByBits1And2", "IK220_SignalCheck=3\n", 3, 1},
};
INSTANTIATE_TEST_SUITE_P(Options, SignalCheckBits, ::testing::ValuesIn(bit_cases),
                         kuvtest::RowName());

TEST_F(SignalCheck, WithoutReferenceTheFirstFailureIsMarkedAndNoRunStarts) {
  // The option is a bit mask as well: 4 is 1 << 2, the bit of axis 3.
  options("No_Reference=4\n");  // axis 3
  EXPECT_EQ(read(3), 0);        // a good reading clears the mark of an earlier failure
  ik::set_fault(2, ik::Fault::status_error);
  EXPECT_EQ(read(3), 1);
  // 2 marks only the first failure; the next one gives 1. A good reading in between makes the
  // following failure a first one again, as the last lines show.
  EXPECT_EQ(kalk::lauf.lesefehler, 2);
  EXPECT_EQ(read(3), 1);
  EXPECT_EQ(kalk::lauf.lesefehler, 1);
  EXPECT_FALSE(has(ik::calls(), "IK220StartRef(2)"));
  ik::set_fault(2, ik::Fault::none);
  EXPECT_EQ(read(3), 0);
  ik::set_fault(2, ik::Fault::status_error);
  EXPECT_EQ(read(3), 1);
  EXPECT_EQ(kalk::lauf.lesefehler, 2);
}

TEST_F(SignalCheck, LatchTimeOutKeepsTheNoValueMark) {
  ik::set_fault(0, ik::Fault::latch_never);
  // An old position has to be overwritten by the no-value mark, or it could be taken for a fresh
  // reading.
  kalk::achswert[0] = 3.0;
  EXPECT_EQ(read(1), 1);
  EXPECT_EQ(value, kalk::KEIN_WERT);
  EXPECT_EQ(kalk::achswert[0], kalk::KEIN_WERT);
  EXPECT_EQ(kalk::lauf.lesefehler, 1);
}

TEST_F(SignalCheck, AxisOutsideTheCardsFails) {
  // Axes 1 to 6 match the six channels. 0 and 7 are refused before the card is touched, so the
  // list stays empty.
  EXPECT_EQ(read(0), 1);
  EXPECT_EQ(read(7), 1);
  EXPECT_TRUE(ik::calls().empty());
}

// The marker library is looked for in the program folder first.
TEST(LibraryProbes, MarkerAndMotorUnitLibrariesAreFoundByName) {
  const std::string copy = kuvtest::test_folder() + "/libpilmo.so";
  // The file gets the name that is looked for, so the probe finds this copy in the test folder.
  kuvtest::write_file(copy, kuvtest::read_file(PILMO_LIBRARY));
  EXPECT_EQ(kalk::pilmo_vorhanden(), 1);
  EXPECT_EQ(kalk::pilmo_gruss(), 4);
  EXPECT_EQ(kalk::pilmo_gruss_zweit(), 4);
  EXPECT_EQ(kalk::drovex_vorhanden(), 1);
  // The next case puts another library under the same name, so this copy must not remain.
  std::remove(copy.c_str());
}

// A marker library without the greeting: the probes say so, -2.
TEST(LibraryProbes, AMarkerLibraryWithoutTheGreetingGivesMinusTwo) {
  const std::string copy = kuvtest::test_folder() + "/libpilmo.so";
  // The motor-unit library under the marker's name can be found but has no greeting, which sets
  // this result apart from the 1 of a complete library.
  kuvtest::write_file(copy, kuvtest::read_file(DROVEX_LIBRARY));
  EXPECT_EQ(kalk::pilmo_vorhanden(), -2);
  EXPECT_EQ(kalk::pilmo_gruss(), -2);
  EXPECT_EQ(kalk::pilmo_gruss_zweit(), -2);
  std::remove(copy.c_str());
}

}  // namespace
