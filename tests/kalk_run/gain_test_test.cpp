// The earlier live display with the gain test of the inductive probe over
// the simulated counter card: the value text with the probe's share, the
// steps of the gain test with their pass windows, the zone of a reading that
// does not pass, the automatic offset near the rest position, the bar, the
// out-of-range flag, the probe logs, a failed reading; and the constant.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "config/setup_internal.h"
#include "platform/textfile.h"
#include "card_run_fixture.h"
#include "sim/ik220.h"

namespace {

using cardruntest::probe_digits;
using cardruntest::probe_offset;
using cardruntest::CardRunTest;

class GainTest : public CardRunTest {
 protected:
  void SetUp() override {
    CardRunTest::SetUp();
    kalk::lauf.tasterzone = 0;
    kalk::messsystem.tastertyp = 1;
    kalk::lauf.signalperiode = 0.02;  // the counter factor of the signal-checked reading
    kalk::verstaerkungstest_starten(0);
  }
  void TearDown() override {
    kalk::verstaerkungstest_starten(0);
    kalk::lauf.tasterzone = 0;
    CardRunTest::TearDown();
  }
  struct Shown {
    int state;
    std::string text;
    int zone;
    int step;
    int bar;
    int beyond;
  };
  static Shown show(int bar_width = 400) {
    intptr_t text = 0;
    int32_t first = 0, zone = -1, step = -1, bar = bar_width, beyond = -1;
    int state = kalk::messen_mit_verstaerkungstest(&text, &first, &zone, &step, &bar, &beyond);
    return {state, text ? reinterpret_cast<const char*>(text) : "", zone, step, bar, beyond};
  }
  // The axis value that the signal-checked reading gives for the slide.
  static double axis() {
    double v = 0.0;
    kalk::achse_mit_signalpruefung(1, &v);
    return v;
  }
  static std::string text_of(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%10.4f", v);
    return t;
  }
  static std::string file(const char* name) {
    std::ifstream f(name);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

TEST_F(GainTest, WithoutProbeTheAxisValueShowsAndNoBar) {
  sim::machine::place(0, 12.5);
  const double x = axis();
  EXPECT_NE(x, 0.0);
  Shown s = show();
  EXPECT_EQ(s.state, 0);
  EXPECT_EQ(s.text, text_of(x));
  EXPECT_EQ(s.bar, -1);
  EXPECT_EQ(s.step, 0);
  EXPECT_EQ(s.zone, 0);
  EXPECT_EQ(s.beyond, 0);
}

TEST_F(GainTest, ProbeDigitsAddTheirShareAndPlaceTheBar) {
  kalk::lauf.tasterzone = 1;
  sim::machine::place(0, 12.5);
  const double x = axis();
  probe_digits() = 1000;  // 0.1 mm
  Shown s = show(400);
  EXPECT_EQ(s.text, text_of(x + 0.1));
  // 1000 digits lie between the outer limit 400 and the upper end 2047:
  // (2047 - 1000) / (2047 - 400) / 4 of the bar.
  EXPECT_EQ(s.bar, static_cast<int>(1047.0 / 1647.0 / 4.0 * 400));
  EXPECT_EQ(s.step, 0);    // no test runs
  probe_digits() = -2100;  // below 0.995 x -2047
  EXPECT_EQ(show().beyond, 1);
  probe_digits() = -2030;
  EXPECT_EQ(show().beyond, 0);
}

TEST_F(GainTest, StepsPassInTheirWindowsAndTheLastIsNarrower) {
  sim::machine::place(0, 30.0);
  kalk::verstaerkungstest_starten(1);
  struct Case {
    int digits, zone, step;
  };
  const Case cases[] = {
      {1400, 2, 1},                // above the window: zone 2, still step 1
      {650, 0, 2},                 // the lower edge passes step 1
      {1350, 0, 3},                // the upper edge passes step 2
      {1300, 2, 3},                // the last step's window is 800..1200
      {700, 2, 3},  {1200, 0, 4},  // the last step passed: the test has ended
  };
  for (const Case& c : cases) {
    probe_digits() = c.digits;
    Shown s = show();
    EXPECT_EQ(s.zone, c.zone) << c.digits;
    EXPECT_EQ(s.step, c.step) << c.digits;
  }
  probe_digits() = 1000;
  EXPECT_EQ(show().step, 0);  // no test runs any more
}

TEST_F(GainTest, ZonesOfFailingReadingsAndTheOffsetNearRest) {
  sim::machine::place(0, 30.0);
  kalk::verstaerkungstest_starten(1);
  probe_offset() = 12345;
  struct Case {
    int digits, zone, offset;
  };
  const Case cases[] = {
      {2100, 1, 12345},  // beyond the upper end, offset untouched
      {-500, 4, -500},   // below the outer limit; near rest: offset set
      {-380, 3, -380},   // between the outer limits
      {1500, 2, -380},   // above the outer limit, outside +-999
      {-1500, 4, -380},
  };
  for (const Case& c : cases) {
    probe_digits() = c.digits;
    Shown s = show();
    EXPECT_EQ(s.zone, c.zone) << c.digits;
    EXPECT_EQ(s.step, 1) << c.digits;
    EXPECT_EQ(probe_offset(), c.offset) << c.digits;
  }
}

TEST_F(GainTest, LogsTheReadingsAndTheExtremesWhenLoggingIsOn) {
  std::remove("atesa.log");
  std::remove("agfminmax.log");
  options("LogFile1\n");
  sim::machine::place(0, 30.0);
  const double x = axis();
  kalk::verstaerkungstest_starten(1);
  probe_digits() = 1400;
  show();
  probe_digits() = 1200;  // no new extreme
  show();
  probe_digits() = 1500;
  show();
  options("");
  char gain[128];
  std::snprintf(gain, sizeof gain, "gain; %10.4f; %10.4f; %10.4f; %d; ", x, x + 0.14, 0.14, 1400);
  const std::string atesa = file("atesa.log");
  EXPECT_NE(atesa.find(gain), std::string::npos) << atesa;
  EXPECT_EQ(file("agfminmax.log"), "1400; 1400; \r\n1200; 1400; \r\n1200; 1500; \r\n");
  std::remove("atesa.log");
  std::remove("agfminmax.log");
}

TEST_F(GainTest, FailedReadingShowsUnderscoresAndPassesNoStep) {
  kalk::verstaerkungstest_starten(1);
  sim::ik220::set_fault(0, sim::ik220::Fault::small_amplitude);
  probe_digits() = 1000;
  Shown s = show();
  EXPECT_EQ(s.state, 1);
  EXPECT_EQ(s.text, "__________");
  EXPECT_EQ(s.step, 1);
  sim::ik220::set_fault(0, sim::ik220::Fault::none);
}

TEST(CoreConstant, IsNine) { EXPECT_EQ(kalk::konstante(), 9); }

}  // namespace
