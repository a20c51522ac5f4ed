// The inductive-probe services: the simulated probe of option 69, the card's
// start with its gain and offset, readings of the card and of the IBR probe
// in digits and as text, the offset, and closing the driver once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "config/setup_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "placeholders.h"
#include "row_name.h"
#include "setup_fixture.h"

namespace {

using setuptest::device_answers;
using setuptest::device_calls;
using Calls = std::vector<std::string>;

// The cases start the probe with fni_TasterAktiv, take readings through fnv_TasterWert and compare
// digits, text and the driver calls in the journal. What the card answers is set in device_answers
// before a reading. The core keeps the driver's open state and the simulated probe's position
// between cases, so TearDown closes the driver and the simulation case has to run before any other
// that would move that probe.
class ProbeCard : public setuptest::SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    kalk::messsystem.tastertyp = 1;
    // Without a calibration the start goes through the whole sequence of driver, card, offset and
    // gain.
    kalk::lauf.tasterkalibriert = 0;
  }
  void TearDown() override {
    // A driver left open would carry over into the next case, whose expected calls begin with
    // opening it.
    kalk::tasterkarte_schliessen();
    SetupTest::TearDown();
  }
  int read(std::string* text = nullptr) {
    char t[48] = "";
    // An unlikely start value shows whether the reading wrote the digits at all.
    int digits = -12345;
    fnv_TasterWert(t, &digits);
    if (text) *text = t;
    return digits;
  }
};

// Kept first: the simulated probe starts at 100 once per program.
TEST_F(ProbeCard, SimulatedProbeStartsAt100AndMovesByItsStep) {
  options("G45DEMO=1\n");
  kalk::geraet.tastersimschritt = 10;
  EXPECT_EQ(fni_TasterAktiv(), 1);
  EXPECT_TRUE(device_calls().empty());
  std::string text;
  int previous = read(&text);
  EXPECT_EQ(previous, 100);
  // One digit is 0.0001 mm, so 100 digits read 0.0100.
  EXPECT_EQ(text, "  0.0100");
  for (int i = 0; i < 60; ++i) {
    const int d = read();
    // The step depends on the reading before: 30 up to 400 digits, 70 above. From 100 the probe
    // passes 400 to 430, then 500, and 2040 + 70 is held at 2100. That takes 35 readings, so the
    // 60 passes also show that it stays there.
    const int expected = previous + (std::abs(previous) > 400 ? 70 : 30);
    EXPECT_EQ(d, expected > 2100 ? 2100 : expected) << "reading " << i;
    previous = d;
  }
  EXPECT_EQ(previous, 2100);
  EXPECT_TRUE(device_calls().empty());
  // In the simulation the offset asked for comes straight back and no card is called.
  EXPECT_EQ(fni_TasterOffset(25), 25);
  EXPECT_TRUE(device_calls().empty());
}

// gain is the value of the first SetTFGain call, which may differ from the number in the options.
struct GainCase {
  const char* name;
  std::string options;
  int gain;
};
class ProbeGain : public ProbeCard, public ::testing::WithParamInterface<GainCase> {};

TEST_P(ProbeGain, StartOpensTheCardAndSetsOffsetAndGain) {
  options(GetParam().options);
  EXPECT_EQ(fni_TasterAktiv(), 1);
  // The order counts: driver and card come before the offset, and the gain is set last.
  Calls expected{"OpenKernelDriver()", "InitG44Card(832)", "SetTFOffset(0,0)", "SetTFOffset(0,0)",
                 "SetTFGain(0," + std::to_string(GetParam().gain) + ")"};
  // Probe mode 2 sets the gain once more to 200, whatever the option gave; a gain of 300 is thus
  // followed by 200.
  if (GetParam().options.find("Inductive_Probe=2") != std::string::npos)
    expected.push_back("SetTFGain(0,200)");
  EXPECT_EQ(device_calls(), expected);
  EXPECT_EQ(kalk::tasterzweitmodus(),
            GetParam().options.find("Inductive_Probe=2") != std::string::npos);
  // The second mode reads the probe as one of the probe-display kind.
  EXPECT_EQ(kalk::lauf.tasterart,
            GetParam().options.find("Inductive_Probe=2") != std::string::npos ? 1 : 0);
}

// Gains from 50 to 664 are taken, both ends included. The rows try each end and its outer
// neighbour, which falls back to 200.
const GainCase gain_cases[] = {
    {"NoGainGives200", "", 200},
    {"Below50Gives200", "GainTest=49\n", 200},
    {"Above664Gives200", "GainTest=665\n", 200},
    {"Gain50", "GainTest=50\n", 50},
    {"Gain664", "GainTest=664\n", 664},
    {"SecondProbeModeSets200Again", "GainTest=300\nInductive_Probe=2\n", 300},
};
INSTANTIATE_TEST_SUITE_P(Options, ProbeGain, ::testing::ValuesIn(gain_cases),
                         kuvtest::RowName());

TEST_F(ProbeCard, CalibratedProbeKeepsDriverAndOffset) {
  // The mark alone skips the driver, the card start and the zero offset, so an offset found by
  // calibration is not overwritten; only the gain is set again.
  kalk::lauf.tasterkalibriert = 1;
  EXPECT_EQ(fni_TasterAktiv(), 1);
  EXPECT_EQ(device_calls(), (Calls{"SetTFGain(0,200)"}));
}

TEST_F(ProbeCard, CardReadingInDigitsAndMillimetres) {
  fni_TasterAktiv();
  device_answers().probe_result = -5;
  std::string text;
  EXPECT_EQ(read(&text), -5);
  EXPECT_EQ(text, " -0.0005");
  device_answers().probe_result = 1234;
  EXPECT_EQ(read(&text), 1234);
  EXPECT_EQ(text, "  0.1234");
}

TEST_F(ProbeCard, NegativeProbeOptionNegatesEveryReading) {
  options("Inductive_Probe=-1\n");
  fni_TasterAktiv();
  device_answers().probe_result = 40;
  // Both signs are tried, since making every reading negative would pass the first check but not
  // the second.
  EXPECT_EQ(read(), -40);
  device_answers().probe_result = -7;
  EXPECT_EQ(read(), 7);
}

TEST_F(ProbeCard, IbrProbeReadingInDigits) {
  kalk::messsystem.tastertyp = 2;
  EXPECT_EQ(fni_TasterAktiv(), 2);
  kalktest::ibr_module("IMB-im", 0.01234);  // on channel 1
  std::string text;
  // 0.01234 mm are 123.4 digits, which come out as 123; the text shows the same four decimals in
  // eight characters.
  EXPECT_EQ(read(&text), 123);
  EXPECT_EQ(text, "  0.0123");
  EXPECT_EQ(text.size(), 8u);
}

TEST_F(ProbeCard, OtherInterfaceLeavesTheCallersDigits) {
  kalk::messsystem.tastertyp = 0;
  EXPECT_EQ(fni_TasterAktiv(), 0);
  // The start value of read comes back, so a caller has to preset its digits when no probe may be
  // active.
  EXPECT_EQ(read(), -12345);
}

TEST_F(ProbeCard, OffsetGoesToChannel0WithTheCardsAnswer) {
  device_answers().offset_answer = 3;
  EXPECT_EQ(fni_TasterOffset(-25), 3);
  // The offset is set to zero before the wanted value, and the result is the card's answer 3, not
  // the offset.
  EXPECT_EQ(device_calls(), (Calls{"SetTFOffset(0,0)", "SetTFOffset(0,-25)"}));
}

TEST_F(ProbeCard, ClosingTwiceClosesTheDriverOnce) {
  fni_TasterAktiv();
  // Drops the calls of the start, so that only the closing is compared.
  device_calls().clear();
  kalk::tasterkarte_schliessen();
  kalk::tasterkarte_schliessen();
  EXPECT_EQ(device_calls(), (Calls{"CloseKernelDriver()"}));
}

}  // namespace
