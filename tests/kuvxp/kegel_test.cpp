// Tapers measured along their axis (method 7, taper method 1) from the
// parameter screen to the record on the simulated machine, as the operator
// walks it: the Morse taper the screen offers (1:20, shown as its angle
// 2°51'51"), its taper deviation and length typed, the setting standard of
// 20 mm chosen, point 0 on the standard and each point at the position along
// the taper typed in the measuring window's taper field. A taper needs two
// positions: one point, or points all at one position, give no taper, no
// taper deviation and no verdict; two positions give the taper and its
// verdict.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "fixture.h"
#include "kuvxp_fixture.h"
#include "row_name.h"
#include "sim/machine.h"

namespace {

// One point of the taper: its position along the axis as the operator types
// it, and the diameter the probe reads there (mm).
struct Point {
  const char* position;
  double diameter;
};

// A taper as the operator measures it, and what its record shows: each
// point's row (number, position, diameter, deviation from the taper line
// through point 1, out-of-tolerance mark), the measured taper angle, the
// taper deviation and the verdict.
struct TaperCase {
  const char* name;
  std::vector<Point> points;
  std::vector<std::vector<std::string>> rows;
  const char* taper;
  const char* deviation;
  const char* verdict;
};

// The hand computations: the measured taper t is the slope of the diameters
// over the positions (both points: (D2 - D1) / (z2 - z1)), shown as the
// angle 2 atan(t / 2); its deviation from the Morse taper's 1:20 is
// 2 tan(atan(t / 2) - atan(0.05 / 2)), shown as an angle and judged against
// the upper taper deviation of 20 um (the lower one of an outside taper is
// 0). A point's deviation is its diameter less point 1's less the nominal
// taper's growth 0.05 (z - z1).
// - 10 mm / 20.0000 and 60 mm / 22.5100: t = 2.51 / 50 = 0.0502, angle
//   2°52'32" (2.87564 degrees), deviation 0.000200 (0°00'41"): within;
//   point 2 lies 2.51 - 2.5 = 0.0100 above the nominal taper's line.
// - 10 mm / 20.0000 and 60 mm / 25.0000: t = 0.1, angle 5°43'29", deviation
//   0.049938 (2°51'40") above 0.020: outside; point 2 lies 2.5 above.
const std::vector<TaperCase> taper_cases = {
    {"OnePoint", {{"10", 20.0}}, {{"1", "10.000", "20.0000", "0.0000", "-"}}, "-", "-", "-"},
    {"TwoPointsAtOnePosition",
     {{"10", 20.0}, {"10", 20.01}},
     {{"1", "10.000", "20.0000", "0.0000", "-"}, {"2", "10.000", "20.0100", "0.0100", "-"}},
     "-",
     "-",
     "-"},
    {"TwoPositionsWithin",
     {{"10", 20.0}, {"60", 22.51}},
     {{"1", "10.000", "20.0000", "0.0000", "-"}, {"2", "60.000", "22.5100", "0.0100", "-"}},
     "2\xB0"
     "52'32\"",
     "0\xB0"
     "00'41\"",
     "Innerhalb der Toleranz"},
    {"TwoPositionsOutside",
     {{"10", 20.0}, {"60", 25.0}},
     {{"1", "10.000", "20.0000", "0.0000", "-"}, {"2", "60.000", "25.0000", "2.5000", "-"}},
     "5\xB0"
     "43'29\"",
     "2\xB0"
     "51'40\"",
     "Au\xDF"
     "erhalb der Toleranz"},
};

// Names the case in the test output.
void PrintTo(const TaperCase& c, std::ostream* os) { *os << c.name; }

class Kegel : public kuvtest::ProgramTest, public ::testing::WithParamInterface<TaperCase> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    std::filesystem::create_directories(kuvtest::test_folder() + "/temp");
    // The setting standard of 20 mm; the taper under the probe is placed
    // point by point.
    ASSERT_NO_FATAL_FAILURE(
        kuvtest::simulated_machine("temperature=20\nnoise=0\nsetting_standard=20\ngauge=none\n"));
  }
};

// What the operator reads of a taper's record.
void expect_record(const std::string& text, const TaperCase& c) {
  EXPECT_EQ(kuvtest::record_value(text, "Kegelverj\xFCngung"),
            "2\xB0"
            "51'51\"")
      << text;
  for (size_t i = 0; i < c.rows.size(); ++i)
    EXPECT_EQ(kuvtest::record_row(text, static_cast<int>(i) + 1, 5), c.rows[i]) << text;
  EXPECT_TRUE(kuvtest::record_row(text, static_cast<int>(c.rows.size()) + 1, 5).empty()) << text;
  EXPECT_EQ(kuvtest::record_value(text, "Gemessener Kegelwinkel"), c.taper) << text;
  EXPECT_EQ(kuvtest::record_value(text, "Kegelabweichung"), c.deviation) << text;
  EXPECT_EQ(kuvtest::record_verdict(text), c.verdict) << text;
}

TEST_P(Kegel, MeasuredFromItsScreenToTheRecord) {
  const TaperCase& c = GetParam();
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  ASSERT_NO_FATAL_FAILURE(kuvtest::counter_card_machine(*kit));
  ASSERT_NO_FATAL_FAILURE(kuvtest::setting_standard_in_table(*kit, 20.0));
  // The taper along its axis (the method's first sub-method), measured
  // outside against a setting standard (the method's two special options).
  ASSERT_NO_FATAL_FAILURE(kuvtest::choose_method(*kit, 7));
  EXPECT_EQ(kit->text("RdbnMeasMode4", AT_text), "aussen");
  EXPECT_EQ(kit->text("RdbnMeasMode7", AT_text), "Vergleichsmessung");
  for (const char* key : {"RdbnMeasMode4", "RdbnMeasMode7"}) {
    if (kit->integer(key, AT_active) == 0) {
      ASSERT_TRUE(kit->click(key));
      kit->run_until_idle();
    }
  }
  ASSERT_EQ(kuvtest::trimmed(kit->text(kuvtest::parameter_field(*kit, "Kegelwert"), AT_content)),
            "2.51.51");
  const std::pair<const char*, const char*> typed[] = {
      {"Lehrennummer", "MK-2"}, {"obere Kegelabweichung", "20"}, {"Kegell\xE4nge", "50"}};
  for (const auto& [caption, text] : typed) {
    const std::string field = kuvtest::parameter_field(*kit, caption);
    ASSERT_FALSE(field.empty()) << caption;
    ASSERT_TRUE(kit->type(field, text));
  }
  ASSERT_TRUE(kit->type("EdtMb_Punkte", std::to_string(c.points.size())));
  ASSERT_TRUE(kit->click("PushMbFeld"));
  kit->run_until_idle();
  const std::string standard = kuvtest::list_of_code(*kit, 68);
  ASSERT_FALSE(standard.empty());
  ASSERT_TRUE(
      kuvtest::shows_size(kit->items(standard)[kit->integer(standard, AT_activeitem) - 1], 20.0));

  // The task: the set-up check passes, point 0 on the setting standard, each
  // point at its position, typed in the taper field of the measuring window.
  ASSERT_TRUE(kit->click("MDaso1_2"));
  kit->run_until_idle();
  ASSERT_EQ(kuvtest::trimmed(kit->text("SttMessbedFehler", AT_text)), "");
  ASSERT_EQ(kit->integer("FMeas", AT_visible), 1);
  sim::machine::select_gauge(sim::machine::Gauge::setting_standard);
  sim::machine::place(0, 0.0);
  ASSERT_NO_FATAL_FAILURE(kuvtest::take_point(*kit, 0));
  sim::machine::select_gauge(sim::machine::Gauge::none);
  for (size_t i = 0; i < c.points.size(); ++i) {
    ASSERT_TRUE(kit->click("PushSpezialkegel"));
    kit->run_until_idle();
    ASSERT_EQ(kit->integer("GboxKegelY", AT_visible), 1);
    ASSERT_TRUE(kit->type("EdtKegelY", c.points[i].position));
    ASSERT_TRUE(kit->click("PushKegelY"));
    kit->run_until_idle();
    EXPECT_NEAR(std::atof(kit->text("EdtKegelY", AT_content).c_str()),
                std::atof(c.points[i].position), 1e-9);
    sim::machine::place(0, c.points[i].diameter);
    ASSERT_NO_FATAL_FAILURE(kuvtest::take_point(*kit, static_cast<int>(i) + 1));
  }
  ASSERT_EQ(kit->integer("FMeas", AT_visible), 0);

  // The result page, the record window and the stored and printed record.
  ASSERT_NO_FATAL_FAILURE(expect_record(kit->text("EdtFNext", AT_content), c));
  ASSERT_EQ(kit->integer("FRec", AT_visible), 1);
  ASSERT_NO_FATAL_FAILURE(expect_record(kit->text("EdtFRec", AT_content), c));
  ASSERT_NO_FATAL_FAILURE(expect_record(kuvtest::store_and_print_record(*kit, "taper"), c));
}

INSTANTIATE_TEST_SUITE_P(Tapers, Kegel, ::testing::ValuesIn(taper_cases),
                         kuvtest::RowName());

}  // namespace
