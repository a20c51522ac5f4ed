// The simulated machine: its set-up file chooses the case (gauges, their
// temperatures, noise, faults), the slide rests on the gauge under the probe
// and a jog towards it stops on contact.
#include <cmath>

#include "run_fixture.h"

namespace {

using namespace sim::machine;

// The base fixture clears KUV_SIM_MACHINE and resets the machine before and after each case, so a
// set-up chosen in one test cannot reach the next.
class SimMachine : public runtest::RunTest {};

TEST_F(SimMachine, DefaultFileInTheProgramFolderChoosesTheCase) {
  // Keys match whatever their case, and the unknown key colour does not make the load fail.
  kuvtest::write_file(kuvtest::test_folder() + "/simmachine.ini",
                      "# a plug gauge on a warm day\r\n"
                      "Setting_Standard = 50\r\n"
                      "workpiece=100\r\n"
                      "temperature=23\r\n"
                      "noise=0\r\n"
                      "colour=blue\r\n");
  ASSERT_TRUE(load());
  EXPECT_DOUBLE_EQ(setup().setting_standard, 50.0);
  EXPECT_DOUBLE_EQ(setup().workpiece, 100.0);
  EXPECT_DOUBLE_EQ(temperature(Sensor::scale_x), 23.0);
  EXPECT_DOUBLE_EQ(temperature(Sensor::workpiece), 23.0);
  EXPECT_DOUBLE_EQ(temperature(Sensor::air), 23.0);
  EXPECT_EQ(gauge(), Gauge::workpiece);
  EXPECT_TRUE(contact());
  // Steel grows by 11.5e-6 per degree from 20 degC: 100 * (1 + 3 * 11.5e-6) = 100.00345.
  EXPECT_NEAR(position(0), 100.00345, 1e-9);  // 100 mm of steel at 23 degC
}

TEST_F(SimMachine, FileNamedByTheEnvironmentWins) {
  // The default file is present as well, so a gauge of 10 mm would show that the environment had
  // been passed over.
  kuvtest::write_file(kuvtest::test_folder() + "/simmachine.ini", "workpiece=10\n");
  kuvtest::write_file(kuvtest::test_folder() + "/other.ini",
                      "setting_standard=25\nworkpiece_temperature=21\ncounter_fault=latch\n");
  ::setenv("KUV_SIM_MACHINE", (kuvtest::test_folder() + "/other.ini").c_str(), 1);
  ASSERT_TRUE(load());
  EXPECT_EQ(gauge(), Gauge::setting_standard);
  EXPECT_DOUBLE_EQ(temperature(Sensor::scale_x), 20.0);
  // Only the gauge is at 21 degC, so one degree of growth gives 25.0002875 while the scale stays
  // at 20.
  EXPECT_NEAR(position(0), 25.0 * (1 + 11.5e-6), 1e-12);
  EXPECT_EQ(counter_fault(), CounterFault::latch);
}

TEST_F(SimMachine, MissingFileGivesTheDefaultCase) {
  // A failed load still leaves a usable machine with no gauge, 20 degC and no noise.
  EXPECT_FALSE(load(kuvtest::test_folder() + "/none.ini"));
  EXPECT_EQ(gauge(), Gauge::none);
  EXPECT_DOUBLE_EQ(temperature(Sensor::workpiece), 20.0);
  EXPECT_DOUBLE_EQ(setup().noise, 0.0);
  EXPECT_FALSE(contact());
}

TEST_F(SimMachine, JogStopsOnTheGaugeAndPlacingCannotGoThroughIt) {
  // With no gauge under the probe the slide can start clear of the workpiece, at 40.
  apply(parse("workpiece=30\ngauge=none\nposition=40\n"));
  EXPECT_DOUBLE_EQ(position(0), 40.0);
  select_gauge(Gauge::workpiece);
  EXPECT_FALSE(contact());
  jog(-1, 2.0);
  advance(3.0);
  // Three seconds at 2 mm/s towards the gauge: 40 - 6 = 34.
  EXPECT_DOUBLE_EQ(position(0), 34.0);
  advance(10.0);
  // Ten more seconds would reach 14, but contact holds the slide at 30.
  EXPECT_DOUBLE_EQ(position(0), 30.0);
  EXPECT_TRUE(contact());
  place(0, 12.0);
  EXPECT_DOUBLE_EQ(position(0), 30.0);
  place(0, 31.0);
  EXPECT_FALSE(contact());
}

TEST_F(SimMachine, WarmScaleReadsShortAndNoiseIsRepeatable) {
  apply(parse("workpiece=100\nworkpiece_temperature=20\nscale_temperature=21\n"));
  // A warm scale's graduations lie further apart, so it counts fewer: 100 / 1.000008 is about
  // 99.9992.
  EXPECT_NEAR(scale_reading(0), 100.0 / (1 + 8e-6), 1e-12);
  apply(parse("workpiece=100\nnoise=0.001\nseed=7\n"));
  double a = scale_reading(0), b = scale_reading(0);
  // Applying the same seed again restarts the noise sequence, so both readings recur in order.
  apply(parse("workpiece=100\nnoise=0.001\nseed=7\n"));
  EXPECT_DOUBLE_EQ(scale_reading(0), a);
  EXPECT_DOUBLE_EQ(scale_reading(0), b);
  EXPECT_NE(a, b);
  EXPECT_LT(std::fabs(a - 100.0), 0.01);
}

}  // namespace
