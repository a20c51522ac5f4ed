// Gears and splines measured from their parameter screen to the record on
// the simulated machine, as the operator walks it: the gear's data typed and
// chosen on the screen (method 12), the setting standard in its table, the
// set-up check, point 0 on the setting standard and point 1 on the gear, the
// result page, the record window, the stored record and its print. The
// expected dimensions over balls and rollers are computed by hand from the
// involute (or straight-flank) geometry of each gear, written below as
// constants with their derivation.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "fixture.h"
#include "kalk/records.h"
#include "kuvxp_fixture.h"
#include "platform/msgbox.h"
#include "row_name.h"
#include "sim/machine.h"

namespace {

// One parameter the operator types: the caption of its row on the screen
// and the text.
struct Typed {
  const char* caption;
  const char* text;
};

// One gear or spline as the operator measures it, and what its record must
// show.
struct GearCase {
  const char* name;
  int kind;               // item of the gear-kind list: 1 spur, 2 straight flanks, 3 helical
  const char* submethod;  // RdbnMeasMode1 over balls, RdbnMeasMode2 over rollers
  bool inside;            // an internal gear, measured against a setting ring
  std::vector<Typed> typed;
  double element;    // the ball (or roller) chosen in its list, mm
  double standard;   // the setting standard (outside) or setting ring (inside), mm
  double workpiece;  // what the probe reads on the gear, mm
  // The record's dimension over the nominal ball or roller, its deviation
  // beyond the limits (the table's deviation column) and its verdict.
  const char* result;
  const char* deviation;
  const char* verdict;
  // The record's head lines of the gear: caption and value (with unit).
  std::vector<Typed> head;
};

// The screen's and the record's captions (the German language file).
constexpr const char* identifier = "Lehrennummer";
constexpr const char* teeth = "Z\xE4hnezahl";
constexpr const char* reference_diameter = "Teilkreisdurchmesser";
constexpr const char* second_diameter = "2. Durchmesser";
constexpr const char* pressure_angle = "Eingriffswinkel";
constexpr const char* flank_angle = "Flankenwinkel";
constexpr const char* helix_angle = "Schr\xE4gungswinkel";
constexpr const char* gear_kind = "Verzahnung";
constexpr const char* ball_d0 = "Kugeldurchmesser D0";
constexpr const char* balls_max =
    "Pr\xFC"
    "fma\xDF \xFC"
    "ber Kugeln max";
constexpr const char* balls_min =
    "Pr\xFC"
    "fma\xDF \xFC"
    "ber Kugeln min";
constexpr const char* gear_ball = "Zahnradkugel";
constexpr const char* roller_d0 = "Rollendurchmesser D0";
constexpr const char* rollers_max = "Rollenma\xDF max";
constexpr const char* rollers_min = "Rollenma\xDF min";
constexpr const char* roller_dk = "Rollendurchmesser Dk";
constexpr const char* within = "Innerhalb der Toleranz";
constexpr const char* outside =
    "Au\xDF"
    "erhalb der Toleranz";

// The hand computations (angles with the core's pi = 3.14159265359, inv a =
// tan a - a, the measuring force chosen 1.5 N):
//
// Involute gears of standard tooth thickness (space width for the internal
// gear) pi mn / 2 in the normal section, mn = d cos(beta) / z from the
// reference diameter d typed: the ball centres lie on the involute where
//   inv(aM) = inv(at) + s D / (z mn cos an) - s pi / (2 z),
// at = atan(tan an / cos beta), s = +1 outside, -1 inside, and the dimension
// over two balls of diameter D is
//   M(D) = d cos(at) F / cos(aM) + s D, F = cos(pi / 2z) for an odd z, else 1.
// The machine measures over the ball Dk chosen and the record gives the
// dimension over the nominal ball D0 (the limits are typed for D0). The
// probe reads, against the setting standard, M(Dk) - 2 Dk outside (M(Dk) +
// 2 Dk inside) less the flattening of the balls under the force,
//   f = ((1 / (4 q^5))^(1/3) - 1) * 0.835 * (F^2 / Dk)^(1/3) / 1000 * s,
//   q = sin(atan(tan aM2 + s Dk / 2 / d / cos an)),
// aM2 the ball angle over Dk of the lower limit; the record then shows M(D0).
//
// - Spur: z 20, d 40 (mn 2), an 20; D0 3.5, Dk 3.25:
//   M(3.5) = 44.929290, M(3.25) = 44.062592, f = 0.0012297;
//   limits 44.939 / 44.899, probe 44.062592 - 6.5 - 0.0012297 = 37.5613619.
// - Helical: z 21, d 43.4816, beta 15 (mn 2.00000002), an 20; D0 3.5,
//   Dk 3.75: M(3.5) = 48.304095, M(3.75) = 49.143021, f = 0.0008079;
//   limits 48.314 / 48.274, probe 49.143021 - 7.5 - 0.0008079 = 41.6422128.
// - Internal spur: z 40, d 80 (mn 2), an 20; D0 3.5, Dk 3.25:
//   M(3.5) = 74.738615, M(3.25) = 75.838175, f = -0.0029046;
//   limits 74.749 / 74.709, probe 75.838175 + 6.5 + 0.0029046 = 82.3410798
//   (the setting ring of 50 mm that setting-standard table 2 holds).
// - Spline with straight flanks of 60 degrees included, z 17, over rollers:
//   a roller of diameter D in a flank gap of half angle h lies
//   (D / 2) / sin h deeper per unit of D, so over two rollers
//   M(D2) = M(D1) + (D2 - D1) (F / sin h + 1); the roller 2.5 for D0 2.0
//   adds 0.5 (cos(pi / 34) / 0.5 + 1) = 1.4957342; q = sin h = 0.5 gives
//   f = 0.0008062; limits 33.010 / 32.980. A spline of M(2.0) = 33.0 gives
//   the probe 33 + 1.4957342 - 0.0008062 = 34.4949280 (rollers are read over
//   their outside); one of 32.970, 0.010 below its lower limit, 34.4649280.
// The spline as the operator types it.
const std::vector<Typed> spline = {
    {identifier, "K-17"},    {second_diameter, "30"}, {teeth, "17"},     {flank_angle, "60"},
    {rollers_max, "33.010"}, {rollers_min, "32.980"}, {roller_d0, "2.0"}};

const std::vector<GearCase> gear_cases = {
    {"Spur",
     1,
     "RdbnMeasMode1",
     false,
     {{identifier, "Z-20"},
      {reference_diameter, "40"},
      {teeth, "20"},
      {pressure_angle, "20"},
      {balls_max, "44.939"},
      {balls_min, "44.899"},
      {ball_d0, "3.5"}},
     3.25,
     40.0,
     37.5613619,
     "44.9293",
     "0.0000",
     within,
     {{teeth, "20"},
      {reference_diameter, "40.0000 mm"},
      {gear_kind, "Evolvente gerade"},
      {pressure_angle, "20.00 \xB0"},
      {ball_d0, "3.5000 mm"},
      {balls_max, "44.9390 mm"},
      {balls_min, "44.8990 mm"},
      {gear_ball, "3.2500 mm"}}},
    {"Helical",
     3,
     "RdbnMeasMode1",
     false,
     {{identifier, "S-21"},
      {reference_diameter, "43.4816"},
      {teeth, "21"},
      {pressure_angle, "20"},
      {helix_angle, "15"},
      {balls_max, "48.314"},
      {balls_min, "48.274"},
      {ball_d0, "3.5"}},
     3.75,
     40.0,
     41.6422128,
     "48.3041",
     "0.0000",
     within,
     {{teeth, "21"},
      {reference_diameter, "43.4816 mm"},
      {gear_kind, "Evolvente schr\xE4g"},
      {pressure_angle, "20.00 \xB0"},
      {helix_angle, "15.00 \xB0"},
      {ball_d0, "3.5000 mm"},
      {balls_max, "48.3140 mm"},
      {balls_min, "48.2740 mm"},
      {gear_ball, "3.7500 mm"}}},
    {"Internal",
     1,
     "RdbnMeasMode1",
     true,
     {{identifier, "I-40"},
      {reference_diameter, "80"},
      {teeth, "40"},
      {pressure_angle, "20"},
      {balls_max, "74.749"},
      {balls_min, "74.709"},
      {ball_d0, "3.5"}},
     3.25,
     50.0,
     82.3410798,
     "74.7386",
     "0.0000",
     within,
     {{teeth, "40"},
      {reference_diameter, "80.0000 mm"},
      {ball_d0, "3.5000 mm"},
      {balls_max, "74.7490 mm"},
      {balls_min, "74.7090 mm"},
      {gear_ball, "3.2500 mm"}}},
    {"Spline",
     2,
     "RdbnMeasMode2",
     false,
     spline,
     2.5,
     30.0,
     34.4949280,
     "33.0000",
     "0.0000",
     within,
     {{teeth, "17"},
      {second_diameter, "30.0000 mm"},
      {gear_kind, "gerade Flanken"},
      {flank_angle, "60.00 \xB0"},
      {roller_d0, "2.0000 mm"},
      {rollers_max, "33.0100 mm"},
      {rollers_min, "32.9800 mm"},
      {roller_dk, "2.5000 mm"}}},
    {"SplineBelowItsLimit",
     2,
     "RdbnMeasMode2",
     false,
     spline,
     2.5,
     30.0,
     34.4649280,
     "32.9700",
     "-0.0100",
     outside,
     {{roller_d0, "2.0000 mm"}, {rollers_max, "33.0100 mm"}, {rollers_min, "32.9800 mm"}}},
};

// Names the case in the test output.
void PrintTo(const GearCase& g, std::ostream* os) { *os << g.name; }

class Verzahnung : public kuvtest::ProgramTest, public ::testing::WithParamInterface<GearCase> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    std::filesystem::create_directories(kuvtest::test_folder() + "/temp");
  }
  // The simulated machine of the case: 20 degC, no noise.
  void machine(double standard, double workpiece) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "temperature=20\nnoise=0\nsetting_standard=%.7f\nworkpiece=%.7f\ngauge=none\n",
                  standard, workpiece);
    ASSERT_NO_FATAL_FAILURE(kuvtest::simulated_machine(text));
  }
  // Chooses the line of the list of the field code that shows the size.
  void choose_size(int code, double size_mm) {
    const std::string list = kuvtest::list_of_code(*kit, code);
    ASSERT_FALSE(list.empty()) << "no list of field " << code;
    const std::vector<std::string> lines = kit->items(list);
    for (size_t n = 0; n < lines.size(); ++n) {
      if (!kuvtest::shows_size(lines[n], size_mm)) continue;
      ASSERT_TRUE(kit->choose(list, static_cast<int>(n) + 1));
      kit->run_until_idle();
      ASSERT_EQ(kit->integer(kuvtest::list_of_code(*kit, code), AT_activeitem),
                static_cast<int>(n) + 1);
      return;
    }
    FAIL() << "the list of field " << code << " shows no " << size_mm;
  }
  // Chooses item n of the list of the field code.
  void choose_item(int code, int n) {
    const std::string list = kuvtest::list_of_code(*kit, code);
    ASSERT_FALSE(list.empty()) << "no list of field " << code;
    ASSERT_TRUE(kit->choose(list, n));
    kit->run_until_idle();
  }
};

// What the operator reads of a gear's record: the head lines of the gear,
// the row of its point (number, dimension, spread, deviation beyond the
// limits) and the verdict.
void expect_record(const std::string& text, const GearCase& g) {
  for (const Typed& h : g.head)
    EXPECT_EQ(kuvtest::record_value(text, h.caption), h.text) << h.caption << text;
  const std::vector<std::string> row = kuvtest::record_row(text, 1, 4);
  ASSERT_EQ(row.size(), 4u) << text;
  EXPECT_EQ(row[1], g.result) << text;
  EXPECT_EQ(row[2], "0.0000") << text;  // the readings of a machine without noise
  EXPECT_EQ(row[3], g.deviation) << text;
  EXPECT_TRUE(kuvtest::record_row(text, 2, 4).empty()) << text;
  EXPECT_EQ(kuvtest::record_verdict(text), g.verdict) << text;
}

TEST_P(Verzahnung, MeasuredFromItsScreenToTheRecord) {
  const GearCase& g = GetParam();
  ASSERT_NO_FATAL_FAILURE(machine(g.standard, g.workpiece));
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  ASSERT_NO_FATAL_FAILURE(kuvtest::counter_card_machine(*kit));
  ASSERT_NO_FATAL_FAILURE(kuvtest::setting_standard_in_table(*kit, g.standard));
  ASSERT_NO_FATAL_FAILURE(kuvtest::choose_method(*kit, 12, g.submethod));
  // The gear kind, then outside or inside (the method's first special
  // option) and, outside, the setting standard (its second; inside the
  // setting ring is always asked for): each lays out the rows anew.
  ASSERT_NO_FATAL_FAILURE(choose_item(52, g.kind));
  EXPECT_EQ(kit->text("RdbnMeasMode4", AT_text), "aussen");
  EXPECT_EQ(kit->text("RdbnMeasMode5", AT_text), "innen");
  std::vector<const char*> keys = {g.inside ? "RdbnMeasMode5" : "RdbnMeasMode4"};
  if (!g.inside) {
    EXPECT_EQ(kit->text("RdbnMeasMode7", AT_text), "Vergleichsmessung");
    keys.push_back("RdbnMeasMode7");
  }
  for (const char* key : keys) {
    ASSERT_EQ(kit->integer(key, AT_visible), 1) << key;
    if (kit->integer(key, AT_active) == 0) {
      ASSERT_TRUE(kit->click(key));
      kit->run_until_idle();
    }
  }
  for (const Typed& t : g.typed) {
    const std::string field = kuvtest::parameter_field(*kit, t.caption);
    ASSERT_FALSE(field.empty()) << "no field " << t.caption;
    ASSERT_TRUE(kit->type(field, t.text));
  }
  ASSERT_TRUE(kit->type("EdtMb_Punkte", "1"));
  ASSERT_TRUE(kit->click("PushMbFeld"));
  kit->run_until_idle();
  // The lists: the gear ball set and its ball (or the roller), the
  // measuring force and the setting standard (inside: the setting ring of
  // table 2).
  if (g.submethod == std::string("RdbnMeasMode1")) {
    if (kit->integer(kuvtest::list_of_code(*kit, 53), AT_activeitem) < 1) {
      ASSERT_NO_FATAL_FAILURE(choose_item(53, 1));
    }
    ASSERT_NO_FATAL_FAILURE(choose_size(48, g.element));
  } else {
    ASSERT_NO_FATAL_FAILURE(choose_size(67, g.element));
  }
  ASSERT_NO_FATAL_FAILURE(choose_size(7, 1.5));
  ASSERT_NO_FATAL_FAILURE(choose_size(g.inside ? 13 : 68, g.standard));
  ASSERT_TRUE(kit->click("PushMbFeld"));
  kit->run_until_idle();
  // The fields show what was typed.
  for (const Typed& t : g.typed) {
    const std::string shown = kit->text(kuvtest::parameter_field(*kit, t.caption), AT_content);
    if (t.caption == identifier) EXPECT_EQ(kuvtest::trimmed(shown), t.text);
    else EXPECT_NEAR(std::atof(shown.c_str()), std::atof(t.text), 1e-9) << t.caption;
  }

  // The task from the main window: the set-up check passes, point 0 is
  // taken on the setting standard, point 1 on the gear.
  plat::clear_message_box_log();
  ASSERT_TRUE(kit->click("MDaso1_2"));
  kit->run_until_idle();
  ASSERT_EQ(kuvtest::trimmed(kit->text("SttMessbedFehler", AT_text)), "");
  ASSERT_EQ(kit->integer("FMeas", AT_visible), 1);
  for (int point = 0; point <= 1; ++point) {
    sim::machine::select_gauge(point == 0 ? sim::machine::Gauge::setting_standard
                                          : sim::machine::Gauge::workpiece);
    sim::machine::place(0, 0.0);
    ASSERT_NO_FATAL_FAILURE(kuvtest::take_point(*kit, point));
  }
  ASSERT_EQ(kit->integer("FMeas", AT_visible), 0);
  // The result page, the record window and the stored record show the
  // gear, its limits, the point's dimension, spread and deviation, and the
  // verdict.
  ASSERT_NO_FATAL_FAILURE(expect_record(kit->text("EdtFNext", AT_content), g));
  ASSERT_EQ(kit->integer("FRec", AT_visible), 1);
  const std::string body = kit->text("EdtFRec", AT_content);
  ASSERT_NO_FATAL_FAILURE(expect_record(body, g));
  ASSERT_NO_FATAL_FAILURE(expect_record(kuvtest::store_and_print_record(*kit, "gear"), g));
}

INSTANTIATE_TEST_SUITE_P(Gears, Verzahnung, ::testing::ValuesIn(gear_cases),
                         kuvtest::RowName());

}  // namespace
