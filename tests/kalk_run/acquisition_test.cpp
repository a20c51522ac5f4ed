// Measured-value acquisition over the simulated machine and counter card:
// the slide position in mm with the scale's signal period and count
// direction, averaged over the samples, corrected for the axis table and the
// scale temperature; failed samples never enter the mean.
#include <cmath>
#include <cstdio>
#include <string>

#include "config/query_internal.h"
#include "platform/clock.h"
#include "row_name.h"
#include "run_fixture.h"
#include "sim/ibr.h"

namespace {

// Enables the eight counter channels and then runs the channel initialisation, so the cases can
// read the simulated scales through the same entry point as a measuring run. Cases that need other
// conditions change the core's records afterwards.
class Acquisition : public runtest::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    for (int n = 1; n <= 8; ++n) *kalk::zaehlkanalflag(n) = 1;
    fnl_IniIK220Kanaele(-1);
  }
  // Axes count from 0 but scales from 1, so the defaults pair axis 0 with scale 1, and the second
  // slide is read with (1, 2).
  static double read(int32_t* error, int axis = 0, int scale = 1) {
    return fnd_AchsMesswert(axis, error, scale);
  }
};

// Rounded to five decimals the way results are (width 12, 5 decimals).
double five(double v) {
  // Formatting and parsing back turns the value into the double nearest to its printed decimals,
  // which is why the callers can compare with EXPECT_DOUBLE_EQ instead of a tolerance.
  char text[32];
  std::snprintf(text, sizeof text, "%12.5f", v);
  return std::atof(text);
}

// The expected 100.00345 is 100 mm grown by 3 degrees at 11.5e-6 per degree: 100 * 11.5e-6 * 3 =
// 0.00345 mm. Taking the same share off the reading gives 99.9999999, which rounds to 100.00000.
TEST_F(Acquisition, SteelWorkpieceOfHundredMillimetresAtTwentyThreeDegrees) {
  kuvtest::write_file(kuvtest::test_folder() + "/simmachine.ini",
                      "setting_standard=50\r\nworkpiece=100\r\ntemperature=20\r\n"
                      "workpiece_temperature=23\r\nnoise=0\r\n");
  ASSERT_TRUE(sim::machine::load());
  // Starts at -1 so that the 0 expected below proves the call wrote the error itself.
  int32_t error = -1;
  double reading = read(&error);
  EXPECT_EQ(error, 0);
  EXPECT_DOUBLE_EQ(five(reading), 100.00345);  // the scales at 20 degC need no correction
  // The workpiece's own correction to 20 degC with its coefficient, as the
  // point evaluation applies it to the reading.
  kalk::lauf.arbeitstemperatur[0] = 23.0;
  // The coefficient is held in millionths per degree, so it is scaled before use.
  double alpha = kalk::lauf.arbeitstemperatur[5] * 1e-6;
  double at20 = reading * (1.0 - alpha * (kalk::lauf.arbeitstemperatur[0] - 20.0));
  EXPECT_DOUBLE_EQ(five(at20), 100.00000);
}

// A scale one degree too warm counts 100 / (1 + 8e-6) = 99.9992 mm for a 100 mm piece. The
// correction multiplies the 0.0008 mm back in, and switching it off exposes the raw count.
TEST_F(Acquisition, WarmScaleIsCorrectedToTwentyDegrees) {
  sim::machine::apply(sim::machine::parse("workpiece=100\nworkpiece_temperature=20\nscale_temperature=21\n"));
  kalk::lauf.arbeitstemperatur[1] = 21.0;  // scale X as the sensor reads it
  int32_t error = 0;
  EXPECT_NEAR(read(&error), 100.0, 1e-7);
  kalk::akt.temperaturkorrektur = 0;
  EXPECT_NEAR(read(&error), 100.0 / (1 + 8e-6), 1e-9);
}

// One row pairs the core's scale setting with the simulated scale it has to match. The sign of the
// result depends on both directions together: it stays positive when exactly one of them is
// reversed, and turns negative when neither is.
struct ScaleCase {
  const char* name;
  int index;         // scale setting 1..4
  int direction;     // count direction of the configuration (2 reversed)
  double period;     // signal period of the simulated scale
  int sim_direction; // its count direction
  double position;
  double expected;
};

class ScalePeriods : public Acquisition, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScalePeriods, PositionWithTheScalesPeriodAndDirection) {
  const ScaleCase& c = GetParam();
  kalk::geraet.massstabindex[0] = c.index;
  kalk::geraet.zaehlrichtung[0] = c.direction;
  sim::ik220::set_scale(0, c.period, c.sim_direction);
  sim::machine::place(0, c.position);
  int32_t error = 0;
  EXPECT_NEAR(read(&error), c.expected, 1e-9);
  EXPECT_EQ(error, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ScalePeriods,
    ::testing::Values(ScaleCase{"Period8umReversed", 1, 2, 0.008, 1, 12.5, 12.5},
                      ScaleCase{"Period10umReversed", 2, 2, 0.01, 1, 7.25, 7.25},
                      ScaleCase{"Period2umForwardScaleCountingDown", 3, 1, 0.002, -1, 3.0, 3.0},
                      ScaleCase{"Period20umForwardGivesTheNegatedProduct", 4, 1, 0.02, 1, 20.0, -20.0}),
    kuvtest::RowName());

// Counting the latches of channel 0 shows how many samples one reading took: ten with SPEED=2, one
// without the option. The fixed seed makes the noise repeatable.
TEST_F(Acquisition, SpeedOptionAveragesTenSamples) {
  options("SPEED=2\r\n");
  sim::machine::apply(sim::machine::parse("workpiece=60\nnoise=0.0005\nseed=3\n"));
  // The call log accumulates, so it is emptied before each reading whose latches are counted.
  sim::ik220::clear_calls();
  int32_t error = 0;
  double v = read(&error);
  int latches = 0;
  for (const auto& c : sim::ik220::calls()) latches += c == "IK220Latch(0,0)";
  EXPECT_EQ(latches, 10);
  EXPECT_NEAR(v, 60.0, 0.0005);
  options("");
  sim::ik220::clear_calls();
  read(&error);
  latches = 0;
  for (const auto& c : sim::ik220::calls()) latches += c == "IK220Latch(0,0)";
  EXPECT_EQ(latches, 1);
}

// With each latch failing there is no sample to average. The result must be the no-value mark
// 999.9999 with error 1, both returned and stored in achswert, because a 0 would look like a real
// position.
TEST_F(Acquisition, FailedSamplesNeverEnterTheMeanAsZero) {
  options("SPEED=1\r\n");
  sim::machine::apply(sim::machine::parse("workpiece=80\ncounter_fault=latch\n"));
  int32_t error = 0;
  EXPECT_DOUBLE_EQ(read(&error), 999.9999);
  EXPECT_EQ(error, 1);
  EXPECT_DOUBLE_EQ(kalk::achswert[0], 999.9999);
}

// The table puts 0, 10 and 20 um at 0, 50 and 100 mm. Between two points the value is
// interpolated, so 25 mm gets 5 um and becomes 25.005; outside the range the nearest end value
// holds.
TEST_F(Acquisition, AxisTableAndLinearTermCorrectTheMean) {
  double* t = kalk::korrtab[0];
  t[0] = 3;  // count, spacing, start, then the values in um
  t[1] = 50;
  t[2] = 0;
  t[3] = 0;
  t[4] = 10;
  t[5] = 20;
  EXPECT_NEAR(fnd_AchsKorrektur(1, 25.0), 25.005, 1e-12);
  EXPECT_NEAR(fnd_AchsKorrektur(1, 120.0), 120.020, 1e-12);  // beyond the end: last value
  EXPECT_NEAR(fnd_AchsKorrektur(1, -5.0), -5.0, 1e-12);      // below the start: first value
  // Tables are numbered from 1 here although korrtab starts at 0; number 0 means no correction at
  // all.
  EXPECT_DOUBLE_EQ(fnd_AchsKorrektur(0, 25.0), 25.0);
  kalk::proportionalkorrektur[0] = 10.0;  // um per 100 mm
  // Both parts add up at 100 mm: 20 um from the table and 10 um from the linear term.
  EXPECT_NEAR(fnd_AchsKorrektur(1, 100.0), 100.0 + 0.020 + 0.010, 1e-12);
  kalk::glob.maschinentyp = 5;  // no table, the linear term stays
  EXPECT_NEAR(fnd_AchsKorrektur(1, 100.0), 100.010, 1e-12);
  kalk::glob.maschinentyp = 0;
  kalk::proportionalkorrektur[5] = 30.0;  // the sixth table's own factor
  EXPECT_NEAR(fnd_AchsKorrektur(6, 100.0), 100.030, 1e-12);

  sim::machine::place(0, 25.0);
  int32_t error = 0;
  // Clearing the linear term leaves the table's 5 um as the only correction, so the full reading
  // must repeat the 25.005 of the direct call.
  kalk::proportionalkorrektur[0] = 0.0;
  EXPECT_NEAR(read(&error), 25.005, 1e-9);
}

// Channel 0 takes its temperature from arbeitstemperatur[1]; one degree above 20 adds 100 * 8e-6 =
// 0.0008 mm. The uncorrected input stays available in unkorrigiert.
TEST_F(Acquisition, ScaleTemperatureCorrectionOfTheChannels) {
  kalk::lauf.arbeitstemperatur[1] = 21.0;
  EXPECT_NEAR(fnd_TemperaturKorrektur(0, 100.0), 100.0008, 1e-12);
  EXPECT_DOUBLE_EQ(kalk::lauf.unkorrigiert[0], 100.0);
  kalk::lauf.lasermessung = 1;
  EXPECT_DOUBLE_EQ(fnd_TemperaturKorrektur(0, 100.0), 100.0);
  // The laser switch alone suppresses the correction, so it must be off again before the channel
  // rules below can show their own effect.
  kalk::lauf.lasermessung = 0;
  kalk::lauf.messkopfmodus = 1;  // channel 1 without second axis: 20 degC
  EXPECT_DOUBLE_EQ(fnd_TemperaturKorrektur(1, 100.0), 100.0);
  EXPECT_DOUBLE_EQ(fnd_TemperaturKorrektur(6, 100.0), 100.0);
}

// A reading returns the position held before the step and moves the slide afterwards, so the first
// one still gives exactly 1.0 while the stored position has already dropped.
TEST_F(Acquisition, BuiltInSimulationMovesOnlyWithItsSpeed) {
  kalk::glob.zaehlertyp = 1;
  kalk::lauf.simposition[0] = 1.0;
  kalk::lauf.simposition[1] = 1.234;
  kalk::lauf.simgeschwindigkeit = 0.001234;
  kalk::lauf.simrichtung = 1;
  kalk::messsystem.simstufe = 21;
  kalk::akt.temperaturkorrektur = 0;
  int32_t error = 0;
  EXPECT_DOUBLE_EQ(read(&error), 1.0);
  EXPECT_LT(kalk::lauf.simposition[0], 1.0);
  EXPECT_DOUBLE_EQ(read(&error, 1, 2), 1.234);
  EXPECT_DOUBLE_EQ(kalk::lauf.simposition[1], 1.234);  // moves only for a negative speed
}

}  // namespace

namespace {

class LaserAndGauge : public runtest::RunTest {
 protected:
  // The fake clock lives on the test body's stack and is gone by now, so the platform must let go
  // of it before the base tear-down runs.
  void TearDown() override {
    plat::set_clock(nullptr);
    RunTest::TearDown();
  }
};

// The laser counts in millionths of a millimetre. The direction -1 turns the returned value
// negative, while the display text keeps the unsigned value with five decimals. State 2 means
// starting; at 3.5 s the three seconds are over and the state becomes 1.
TEST_F(LaserAndGauge, LaserCountsAsStartingForThreeSeconds) {
  plat::FakeClock clock(plat::LocalTime{2026, 5, 4, 1, 10, 20, 30, 0}, 1);
  plat::set_clock(&clock);
  kalk::lauf.laserzustand = 0;
  kalk::lauf.laserrichtung = -1;
  runtest::device_answers().laser_count = 12345678;  // 12.345678 mm
  int32_t error = -1;
  double v = fnd_LaserMesswert(&error, 0);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(kalk::lauf.laserzustand, 2);
  EXPECT_NEAR(v, -12.345678, 1e-12);
  EXPECT_STREQ(kalk::lauf.lasertext, "    12.34568");
  EXPECT_EQ(runtest::device_calls(), (std::vector<std::string>{"usb_laser(0)", "usb_laser(1)", "usb_laser(2)"}));
  clock.advance_ms(3500);
  fnd_LaserMesswert(&error, 0);
  EXPECT_EQ(kalk::lauf.laserzustand, 1);
  // An error closes the laser and asks for a restart.
  runtest::device_answers().laser_error = 1;
  // Cleared first so that the 1 below can only come from the failed reading.
  kalk::lauf.laserneustart = 0;
  fnd_LaserMesswert(&error, 0);
  EXPECT_EQ(error, 1);
  EXPECT_STREQ(kalk::lauf.lasertext, "-");
  EXPECT_EQ(kalk::lauf.laserzustand, 0);
  EXPECT_EQ(kalk::lauf.laserneustart, 1);
  EXPECT_EQ(runtest::device_calls().back(), "usb_laser(3)");
}

// The gauge's 0.0 comes with a failure answer and must not pass as a measurement, so the mark is
// returned with error 2. The next good answer replaces both the mark and the error.
TEST_F(LaserAndGauge, SerialGaugeWithoutValueKeepsTheNoValueMark) {
  kalk::glob.zaehlertyp = 232;
  kalk::akt.temperaturkorrektur = 0;
  runtest::device_answers().gauge_value = 0.0;
  runtest::device_answers().gauge_answer = 1;
  int32_t error = 0;
  EXPECT_DOUBLE_EQ(fnd_AchsMesswert(0, &error, 1), 999.9999);
  EXPECT_EQ(error, 2);
  EXPECT_DOUBLE_EQ(kalk::achswert[0], 999.9999);
  runtest::device_answers().gauge_value = 4.5;
  runtest::device_answers().gauge_answer = 0;
  EXPECT_DOUBLE_EQ(fnd_AchsMesswert(0, &error, 1), 4.5);
  EXPECT_EQ(error, 0);
  EXPECT_DOUBLE_EQ(kalk::achswert[0], 4.5);
}

}  // namespace

namespace {

// Sets up a head with two probe channels: channel 2 stands at 0.5 mm and channel 3 at 0.2 mm, next
// to a 100 mm workpiece on the X axis.
class MeasuringHead : public runtest::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    for (int n = 1; n <= 8; ++n) *kalk::zaehlkanalflag(n) = 1;
    fnl_IniIK220Kanaele(-1);
    sim::machine::apply(sim::machine::parse("workpiece=100\n"));
    sim::machine::place(2, 0.5);
    sim::machine::place(3, 0.2);
    kalk::lauf.messkopfmodus = 1;
    kalk::lauf.simulationsbetrieb = 0;
    kalk::geraet.tasterkanal[2] = 1;
    kalk::geraet.tasterkanal[3] = 1;
  }
};

// Channel 2 counts positive and channel 3 negative, so the probe share is 0.5 - 0.2 = 0.3 mm. A
// channel switched off contributes 0 without an error. A faulty one also contributes 0 but sets
// error 11, so the value alone does not reveal the failure.
TEST_F(MeasuringHead, ProbeChannelsAreAddedToTheXAxis) {
  int32_t error = -1;
  EXPECT_NEAR(fnd_AchsMesswert(0, &error, 1), 100.0 + 0.5 - 0.2, 1e-9);
  EXPECT_EQ(error, 0);
  EXPECT_NEAR(kalk::lauf.tasteranteil, 0.3, 1e-9);
  kalk::geraet.tasterkanal[3] = 0;
  EXPECT_NEAR(fnd_AchsMesswert(0, &error, 1), 100.5, 1e-9);
  EXPECT_DOUBLE_EQ(kalk::achswert[3], 0.0);  // an absent channel
  sim::ik220::set_fault(2, sim::ik220::Fault::status_error);
  EXPECT_NEAR(fnd_AchsMesswert(0, &error, 1), 100.0, 1e-9);
  EXPECT_EQ(error, 11);
}

// The X position is still returned, but error 11 tells that no probe share could be added to it.
// Speed 0 keeps the simulated slide at 7.0.
TEST_F(MeasuringHead, OtherCounterUnitsGiveErrorEleven) {
  kalk::glob.zaehlertyp = 1;
  kalk::lauf.simposition[0] = 7.0;
  kalk::lauf.simgeschwindigkeit = 0.0;
  int32_t error = 0;
  EXPECT_DOUBLE_EQ(fnd_AchsMesswert(0, &error, 1), 7.0);
  EXPECT_EQ(error, 11);
}

}  // namespace

namespace {

// Temperature correction is off so that a device's value must come through unchanged and can be
// compared exactly.
class Ik220Devices : public runtest::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    kalk::akt.temperaturkorrektur = 0;
  }
};

// The two empty call logs prove that the probe's sample replaces the counter card reading and that
// no other device is asked.
TEST_F(Ik220Devices, IbrProbeGivesTheSampleOfItsChannel) {
  kalk::amp.geraetetyp[0] = 6;
  kalktest::ibr_module("IMB-dm", 2.5);  // on channel 4
  int32_t error = -1;
  EXPECT_DOUBLE_EQ(fnd_AchsMesswert(0, &error, 1), 2.5);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(sim::ibr::read_count(1), 1);
  EXPECT_TRUE(runtest::device_calls().empty());
  EXPECT_TRUE(sim::ik220::calls().empty());
}

// An encoder box that is not set up and a box that answers with a failure both give the no-value
// mark; in the second case the box's own code 5 is passed on as the error.
TEST_F(Ik220Devices, EncoderBoxWithoutTheBoxIsNoValue) {
  kalk::amp.geraetetyp[0] = 4;
  kalk::einrichtung.encoderbox = 0;
  int32_t error = 0;
  EXPECT_DOUBLE_EQ(fnd_AchsMesswert(0, &error, 1), 999.9999);
  EXPECT_NE(error, 0);
  kalk::einrichtung.encoderbox = 1;
  runtest::device_answers().box_value = 3.25;
  EXPECT_DOUBLE_EQ(fnd_AchsMesswert(0, &error, 1), 3.25);
  EXPECT_EQ(error, 0);
  runtest::device_answers().box_answer = 5;
  EXPECT_DOUBLE_EQ(fnd_AchsMesswert(0, &error, 1), 999.9999);
  EXPECT_EQ(error, 5);
  EXPECT_EQ(runtest::device_calls().back(), "Dantrel_check(2,0,0,0)");
}

// Points 1 and 3 give (-1.5 - 2.5) / 2 = -2.0; point 5 lies beyond the three measured points and
// would pull the mean to 32. The text sent is the sign followed by the magnitude in ten characters
// with four decimals.
TEST_F(Ik220Devices, MeanOfTheSelectedPointsIsSentSigned) {
  kalk::akt.punkte = 3;
  kalk::akt.nachkommastellen = 4;
  for (int p = 0; p <= 20; ++p) kalk::abfrage.punktauswahl[p] = 0;
  kalk::abfrage.punktauswahl[1] = kalk::abfrage.punktauswahl[3] = 1;
  kalk::abfrage.punktauswahl[5] = 1;  // beyond the points measured
  kalk::ergebniswahl[1] = 1;          // a result-page choice selects no point
  kalk::messpunkt[1][1] = -1.5;
  kalk::messpunkt[3][1] = -2.5;
  kalk::messpunkt[5][1] = 100.0;
  EXPECT_EQ(fni_MittelwertSenden(1), 0);
  EXPECT_DOUBLE_EQ(kalk::lauf.gesendetermittelwert, -2.0);
  EXPECT_EQ(runtest::device_answers().sent, "-    2.0000");
  // Clears the selection, the page choice and the values again so that this case leaves none of
  // them behind.
  for (int p = 0; p <= 20; ++p) kalk::abfrage.punktauswahl[p] = 0;
  kalk::ergebniswahl[1] = 0;
  kalk::messpunkt[1][1] = kalk::messpunkt[3][1] = kalk::messpunkt[5][1] = 0.0;
}

// A selected point without a result has no value: the mean is taken over
// the points with a result only.
TEST_F(Ik220Devices, SelectedPointWithoutAResultIsNotInTheMean) {
  kalk::akt.punkte = 3;
  kalk::akt.nachkommastellen = 4;
  for (int p = 1; p <= 3; ++p) kalk::abfrage.punktauswahl[p] = 1;
  kalk::messpunkt[1][1] = 10.001;
  kalk::messpunkt[2][1] = 0.0;  // what a point without a result holds
  kalk::messpunkt[3][1] = 10.003;
  kalk::lauf.ohneergebnis[2] = 1;
  EXPECT_EQ(fni_MittelwertSenden(1), 0);
  EXPECT_NEAR(kalk::lauf.gesendetermittelwert, 10.002, 1e-12);
  EXPECT_EQ(runtest::device_answers().sent, "+   10.0020");
}

}  // namespace
