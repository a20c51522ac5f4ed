// The operator's sessions end to end on the simulated machine, worked
// through the program's dialog as an operator does: a thread plug gauge
// M10x1.5-6g over three wires whose pitch diameter is checked against one
// computed here from the simulated sizes, a plain ring gauge and a set of
// five gauge blocks. Each session starts the program in a fresh program
// folder and ends it; the screenshots of the main screens stay in the build
// folder.
//
// Map of this file, in order: the fixture and the pitch diameter worked by
// hand from the simulated sizes; the thread plug gauge and its record's date
// in each language, its protocol row, a point without result and a gauge
// outside its limits; the gauge taken from the gauge window, the record
// reopened, the setting standard by reversal search; plain rings and the
// setting ring added, two standards of one size and a corrected size; the
// limit gauge's go/no-go values; the gauge-block sets of five blocks and of
// seven readings per block; the roads without a reading (counter fault, no
// measuring system) and the temperatures away from 20 degrees; the kit's log,
// the largest deviation after another gauge and a restart, a value at its
// limit; the demo under a comma locale, with a counter fault, ten times in a
// folder, with a full table and at 23 degrees; the gauges of the selection
// window and a refused size; the instrument reference and the laser run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "comma_locale.h"
#include "dialogkit/testdriver.h"
#include "fixture.h"
#include "row_name.h"
#include "sim/machine.h"
#include "sim/session.h"
#include "text_lines.h"

namespace {

const bool machine_reset = kuvtest::reset_after_each_case(sim::machine::reset);

namespace fs = std::filesystem;

// The last digit of a length the record shows (mm, four decimals), with
// room for the binary form of the numbers read back.
constexpr double shown_digit = 0.0001 + 1e-9;

// The simulated machine of a case: its set-up file in the program folder.
void machine(const std::string& text) {
  std::ofstream("simmachine.ini") << text;
  ASSERT_TRUE(sim::machine::load("simmachine.ini"));
}

class Session : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        sim::session::install_program(KUV_DIALOG_SOURCE, KUV_DIALOG_BUILD, kuvtest::test_folder()));
    ::setenv("KUV_PRINT_FILE", "protokoll.pdf", 1);
  }
  void TearDown() override { ::unsetenv("KUV_PRINT_FILE"); }
  // Runs a session with its screenshots in the build folder.
  sim::session::Outcome run(sim::session::Work work, const std::string& shots) {
    sim::session::Plan plan;
    plan.work = work;
    plan.screenshot_folder = std::string(KUV_SCREENSHOTS) + "/" + shots;
    return sim::session::run(plan);
  }
};

// The thread of the sessions: pitch, one start, half flank angle, wire.
constexpr double pitch = 1.5;
constexpr double wire = 0.866;
constexpr double nominal_d2 = 9.026;
constexpr double force_n = 1.0;
const double beta = 30.0 * M_PI / 180.0;

// The flattening of the wires under the measuring force (mm), for the
// nominal pitch diameter.
double wire_flattening() {
  const double sb = std::sin(beta), cb = std::cos(beta);
  const double dm = nominal_d2 + wire - pitch / 2.0 / cb;
  const double h = sb * wire / dm;
  const double e = 0.0707 * std::pow(h, 0.25) * (1.0 - 4.5 * h);
  const double m = pitch / M_PI / dm;
  const double o = std::cos(std::atan(m));
  const double j =
      ((1.0 - 1.5 * sb * sb) - wire / dm * std::pow(cb, 4) / sb - M_PI * m * cb / sb) / 2.0;
  const double g = force_n / 9.80665;
  const double k = 1.0 + 0.08 * cb / o / sb;
  const double q = sb * g * g * o / wire / (k * k);
  return 2.377 * std::cbrt(q) * std::pow(h, 0.25) / std::pow(1.0 + h, 1.0 / 6.0) *
         (1.0 + j * m * m + e) / (sb * sb) / (o * o) / 1000.0;
}

// The pitch diameter of an outer thread from the size over three wires:
// the centre distance of the wires (less the wire, plus its flattening),
// then the lead angle of the wire's contact found by iteration.
double pitch_diameter(double over_wires) {
  const double sb = std::sin(beta), cb = std::cos(beta);
  const double w = over_wires - wire + wire_flattening();
  const double d0 = cb * wire * pitch / (M_PI * w * w);
  double g = d0 / (1.0 - wire * sb / w), f = g;
  for (int i = 0; i < 100; ++i) {
    const double kk = std::sqrt(1.0 - std::pow(w * std::sin(g) / wire, 2));
    f = std::asin(d0 * kk / (std::cos(g) - sb * wire / w * kk));
    if (std::fabs(f - g) < 1e-6) break;
    g = f;
  }
  const double l = std::sqrt(1.0 - std::pow(w * std::sin(f) / wire, 2));
  return (pitch - 2.0 * pitch * f / M_PI) * cb * cb / std::sin(2.0 * beta) + w * std::cos(f) -
         wire * l / sb;
}

TEST_F(Session, ThreadPlugGaugeOverThreeWiresEndToEnd) {
  // Roughly the size over the wires of a gauge with pitch diameter 8.95 mm.
  const double over = 8.95 + wire * 3.0 - pitch / 2.0 * std::sqrt(3.0);
  machine("setting_standard=10.0\nworkpiece=" + std::to_string(over) + "\n");
  sim::session::Outcome out = run(sim::session::Work::thread_plug, "thread");
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  EXPECT_EQ(out.reached.back(), "program ended");
  EXPECT_NEAR(out.result_mm, pitch_diameter(over), 0.0001);
  // 6g limits of the pitch diameter: 8.862 .. 8.994 mm.
  EXPECT_NEAR(out.upper_mm, 8.994, 0.0005);
  EXPECT_NEAR(out.lower_mm, 8.862, 0.0005);
  EXPECT_TRUE(out.within_limits);
  EXPECT_NE(out.protocol.find("G-0815"), std::string::npos) << out.protocol;
  std::ifstream record("protokoll.prk", std::ios::binary);
  std::string stored((std::istreambuf_iterator<char>(record)), std::istreambuf_iterator<char>());
  EXPECT_NE(stored.find("G-0815"), std::string::npos);
  std::string pdf(5, '\0');
  std::ifstream("protokoll.pdf", std::ios::binary).read(pdf.data(), 5);
  EXPECT_EQ(pdf, "%PDF-");
  EXPECT_TRUE(fs::exists("kuv_xp.dat"));  // the state file of the program's end
  EXPECT_EQ(out.screenshots.size(), 6u);
  for (const std::string& s : out.screenshots) EXPECT_GT(fs::file_size(s), 1000u) << s;
}

// A language the operator chooses for the record: its menu item and how a
// record in it writes the date (day or month first, the separator, then
// the year with its century).
struct RecordLanguage {
  const char* name;
  const char* item;
  bool day_first;
  char separator;
};

// The date of the time in the language's form.
std::string date_in(const RecordLanguage& l, std::time_t when) {
  std::tm t{};
  localtime_r(&when, &t);
  char text[32];
  std::snprintf(text, sizeof text, "%02d%c%02d%c%04d", l.day_first ? t.tm_mday : t.tm_mon + 1,
                l.separator, l.day_first ? t.tm_mon + 1 : t.tm_mday, l.separator, t.tm_year + 1900);
  return text;
}

class RecordDate : public Session, public ::testing::WithParamInterface<RecordLanguage> {};

// The record's date follows the language chosen from the menu "Sprache /
// Language": a German record is dated day first with points (17.12.2026),
// an English one month first with slashes (12/17/2026); the record holds no
// date of the other form.
TEST_P(RecordDate, RecordIsDatedInItsLanguagesForm) {
  const RecordLanguage& l = GetParam();
  const double over = 8.95 + wire * 3.0 - pitch / 2.0 * std::sqrt(3.0);
  machine("setting_standard=10.0\nworkpiece=" + std::to_string(over) + "\n");
  const std::time_t start = std::time(nullptr);
  sim::session::Plan plan;
  plan.language_item = l.item;
  const sim::session::Outcome out = sim::session::run(plan);
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  const std::string record = kuvtest::read_file("protokoll.prk");
  // The task may have started on either side of midnight.
  const std::string today = date_in(l, start), later = date_in(l, std::time(nullptr));
  EXPECT_TRUE(record.find(today) != std::string::npos || record.find(later) != std::string::npos)
      << today << " not in\n"
      << record;
  const std::regex other_form(l.separator == '.' ? "[0-9]{2}/[0-9]{2}/[0-9]{4}"
                                                 : "[0-9]{2}\\.[0-9]{2}\\.[0-9]{4}");
  EXPECT_FALSE(std::regex_search(record, other_form)) << record;
}

INSTANTIATE_TEST_SUITE_P(Languages, RecordDate,
                         ::testing::Values(RecordLanguage{"German", "MDaso5_1", true, '.'},
                                           RecordLanguage{"English", "MDaso5_2", false, '/'}),
                         kuvtest::RowName());

// The demo's session on the simulated machine the program ships.
TEST_F(Session, ShippedSetUpGivesTheHandComputedPitchDiameter) {
  ASSERT_TRUE(sim::machine::load(std::string(KUV_DIALOG_SOURCE) + "/simmachine.ini"));
  ASSERT_GT(sim::machine::setup().workpiece, 0.0);
  sim::session::Outcome out = run(sim::session::Work::thread_plug, "demo");
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  EXPECT_NEAR(out.result_mm, pitch_diameter(sim::machine::setup().workpiece), 0.0001);
  EXPECT_TRUE(out.within_limits);
}

// The words of the protocol's row of point 1.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string t; in >> t;) w.push_back(t);
  return w;
}

// The protocol's row of the point carries its spread and its deviation from
// the nominal pitch diameter 9.026 mm (no noise: the readings agree).
TEST_F(Session, ProtocolRowShowsSpreadAndDeviation) {
  ASSERT_TRUE(sim::machine::load(std::string(KUV_DIALOG_SOURCE) + "/simmachine.ini"));
  sim::session::Outcome out = run(sim::session::Work::thread_plug, "columns");
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  const std::vector<std::string> w = words(out.result_line);
  ASSERT_EQ(w.size(), 5u) << out.result_line;
  char deviation[32];
  std::snprintf(deviation, sizeof deviation, "%.4f", out.result_mm - 9.026);
  EXPECT_EQ(w[2], "0.0000") << out.result_line;
  EXPECT_EQ(w[3], deviation) << out.result_line;
  EXPECT_EQ(w[4], "-") << out.result_line;
}

// A gauge whose geometry has no solution (a size over the wires below the
// wires themselves) has no result: the protocol shows the mark and draws no
// verdict.
TEST_F(Session, PointWithoutResultShowsTheMarkAndNoVerdict) {
  machine("setting_standard=10.0\nworkpiece=1.0\n");
  sim::session::Outcome out = run(sim::session::Work::thread_plug, "no-result");
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  EXPECT_EQ(words(out.result_line), (std::vector<std::string>{"1", "-", "-", "-", "-"}))
      << out.result_line;
  EXPECT_EQ(out.protocol.find("Out of tolerance"), std::string::npos) << out.protocol;
  EXPECT_EQ(out.protocol.find("Within tolerance"), std::string::npos) << out.protocol;
  EXPECT_EQ(out.verdict, "-") << out.protocol;
  EXPECT_FALSE(out.within_limits);
  // No largest deviation either, in the record window and in the saved
  // record: its line shows the mark.
  std::ifstream record("protokoll.prk", std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(record)),
                          std::istreambuf_iterator<char>());
  for (const std::string* text : {static_cast<const std::string*>(&out.protocol), &saved}) {
    const size_t at = text->find("Largest deviation:");
    ASSERT_NE(at, std::string::npos) << *text;
    const std::string line = text->substr(at + 18, text->find('\n', at) - at - 18);
    EXPECT_EQ(words(line), std::vector<std::string>{"-"}) << line;
  }
}

TEST_F(Session, ThreadGaugeOutsideItsLimitsIsNoGo) {
  machine("setting_standard=10.0\nworkpiece=10.5\n");
  sim::session::Outcome out = run(sim::session::Work::thread_plug, "thread-nogo");
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed;
  EXPECT_GT(out.result_mm, out.upper_mm);
  EXPECT_FALSE(out.within_limits);
  EXPECT_FALSE(out.back_to_set);  // no gauge-block set is open
}

// The thread plug gauge M10x1.5-6g calculated on the gauge window and taken
// with its OK key (the operator types only the identifier): the gauge
// library hands over the standard table's basic pitch diameter 9.026 mm, so
// the working record, the parameter screen and the record carry it and the
// table's limits 8.862 / 8.994 mm; the point's deviation is taken from it.
TEST_F(Session, GaugeTakenFromTheGaugeWindowCarriesTheTablesPitchDiameter) {
  const double over = 8.95 + wire * 3.0 - pitch / 2.0 * std::sqrt(3.0);
  machine("setting_standard=10.0\nnoise=0\nworkpiece=" + std::to_string(over) + "\n");
  sim::session::Plan plan;
  plan.take_gauge = true;
  std::string screen_d2;
  plan.at_screen = [&](dialogkit::test::Driver& kit, const std::string&, const std::string& name) {
    if (name != "parameters") return;
    for (int k = 1; k <= 14; ++k) {
      const std::string f = "EdtMb_" + std::to_string(k);
      if (kit.integer(f, AT_visible) && kit.text(f, AT_content).find("9.02") != std::string::npos)
        screen_d2 = kit.text(f, AT_content);
    }
  };
  const sim::session::Outcome out = sim::session::run(plan);
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  EXPECT_EQ(words(screen_d2), std::vector<std::string>{"9.0260"});
  // Line 11 of the working record: the pitch diameter, five decimals.
  std::ifstream working("temp/aktpar.db", std::ios::binary);
  std::vector<std::string> record_lines;
  for (std::string line; std::getline(working, line);) record_lines.push_back(line);
  ASSERT_GE(record_lines.size(), 11u);
  EXPECT_EQ(record_lines[2].substr(0, 10), "M10x1.5-6g");
  EXPECT_EQ(record_lines[10].substr(0, 11), "    9.02600");
  std::ifstream saved_record("protokoll.prk", std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(saved_record)),
                          std::istreambuf_iterator<char>());
  for (const std::string* text : {static_cast<const std::string*>(&out.protocol), &saved}) {
    EXPECT_NE(text->find("Pitch dia.:          9.0260 mm"), std::string::npos) << *text;
    EXPECT_NE(text->find("Lower limit size:    8.8620 mm   Upper limit size:  8.9940 mm"),
              std::string::npos)
        << *text;
  }
  EXPECT_DOUBLE_EQ(out.lower_mm, 8.862);
  EXPECT_DOUBLE_EQ(out.upper_mm, 8.994);
  const std::vector<std::string> w = words(out.result_line);
  ASSERT_EQ(w.size(), 5u) << out.result_line;
  EXPECT_NEAR(out.result_mm, pitch_diameter(over), 0.0001);
  char deviation[32];
  std::snprintf(deviation, sizeof deviation, "%.4f", out.result_mm - 9.026);
  EXPECT_EQ(w[3], deviation) << out.result_line;
  EXPECT_EQ(w[4], "-") << out.result_line;
  EXPECT_TRUE(out.within_limits);
  EXPECT_EQ(out.verdict, "Within tolerance");
}

// After measuring, the operator reopens the saved record in the load window
// and prints it from there, stores the gauge's parameter record and loads it
// back over a changed field, and goes on to the next part, which measures
// like the first: all through the screens.
TEST_F(Session, RecordReopenedParameterRecordAndNextPart) {
  machine("setting_standard=10.0\nworkpiece=" +
          std::to_string(8.95 + wire * 3.0 - pitch / 2.0 * std::sqrt(3.0)) + "\n");
  sim::session::Plan plan;
  plan.work = sim::session::Work::thread_plug;
  plan.further_roads = true;
  sim::session::Outcome out = sim::session::run(plan);
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  const std::vector<std::string> roads = {"record reopened",
                                          "reopened record printed",
                                          "parameter record stored",
                                          "parameter record loaded",
                                          "next part",
                                          "program ended"};
  ASSERT_GE(out.reached.size(), roads.size());
  EXPECT_EQ(std::vector<std::string>(out.reached.end() - roads.size(), out.reached.end()), roads);
  EXPECT_NE(out.reopened.find("G-0815"), std::string::npos) << out.reopened;
  EXPECT_NE(out.next_protocol.find("G-0815"), std::string::npos) << out.next_protocol;
  std::ifstream record("teil.db");
  std::string line;
  std::getline(record, line);
  EXPECT_EQ(line.substr(0, line.find('\r')), "G-0815");
}

// The setting standard taken by the rising reversal search of the main
// window: each turning point becomes a reading of point 0, and the result is
// the one the take key gives.
TEST_F(Session, SettingStandardByReversalSearch) {
  const double over = 8.95 + wire * 3.0 - pitch / 2.0 * std::sqrt(3.0);
  machine("setting_standard=10.0\nworkpiece=" + std::to_string(over) + "\n");
  sim::session::Plan plan;
  plan.reversal_search = true;
  sim::session::Outcome out = sim::session::run(plan);
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  EXPECT_EQ(out.reversal_caption, "off  - F5");  // the English off text while the search runs
  EXPECT_GE(out.reversal_points, 1);
  EXPECT_NEAR(out.result_mm, pitch_diameter(over), 0.0001);
}

// A plain ring gauge 20 H7, measured against a setting ring of 20 mm.
TEST_F(Session, PlainRingGauge) {
  machine("setting_standard=20.0\nworkpiece=20.004\n");
  sim::session::Outcome out = run(sim::session::Work::plain_ring, "ring");
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  EXPECT_EQ(out.reached.back(), "program ended");
  EXPECT_NEAR(out.result_mm, 20.004, 0.00001);
  EXPECT_NEAR(out.lower_mm, 20.0, 1e-9);
  EXPECT_NEAR(out.upper_mm, 20.021, 1e-9);
  EXPECT_TRUE(out.within_limits);
  EXPECT_NE(out.protocol.find("R-4711"), std::string::npos) << out.protocol;
}

// The row of block n in a set's record text, split into its words; empty
// when the text has none.
std::vector<std::string> block_row(const std::string& text, int n) {
  char start[16];
  std::snprintf(start, sizeof start, "\n%4d ", n);
  const size_t at = text.find(start);
  if (at == std::string::npos) return {};
  std::string row = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
  if (!row.empty() && row.back() == '\r') row.pop_back();
  return words(row);
}

// The set's record row of block n (the block session takes two readings
// per block, the block's centre and its first corner): its number, nominal
// size and reference deviation stand; the variation, the largest
// deviation, the difference to the reference, the centre deviation and
// length need the other corners and the closing reading that were not
// taken, so they show the no-result mark, and no grade is drawn.
void expect_block_row(const std::string& text, int n, const sim::session::Block& b) {
  const std::vector<std::string> w = block_row(text, n);
  SCOPED_TRACE("block " + std::to_string(n));
  ASSERT_EQ(w.size(), 9u) << text;
  char nominal[32], reference[32];
  std::snprintf(nominal, sizeof nominal, "%.4f", b.nominal);
  std::snprintf(reference, sizeof reference, "%.1f", b.reference_um);
  EXPECT_EQ(w, (std::vector<std::string>{std::to_string(n), nominal, reference, "-", "-", "-", "-",
                                         "-", "-"}));
}

// A plain ring gauge 20 H7 measured against a setting ring of 25 mm that the
// operator adds on the setting-standard screen: the method's row offers the
// ring added, the result is measured against it and the record names it.
TEST_F(Session, RingMeasuredAgainstTheSettingRingAdded) {
  machine("setting_standard=25.0\nworkpiece=20.004\n");
  sim::session::Outcome out = run(sim::session::Work::plain_ring, "ring-25");
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  EXPECT_EQ(out.standard_preselected.rfind("25.0000", 0), 0u) << out.standard_preselected;
  EXPECT_NEAR(out.result_mm, 20.004, 0.00001);
  const size_t at = out.protocol.find("Setting standard");
  ASSERT_NE(at, std::string::npos) << out.protocol;
  const std::string line = out.protocol.substr(at, out.protocol.find('\n', at) - at);
  EXPECT_NE(line.find("25.0000"), std::string::npos) << line;
  EXPECT_NE(line.find("IdNo="), std::string::npos) << line;
}

// The line of the record's protocol that names the setting standard;
// empty when there is none.
std::string standard_line(const std::string& protocol) {
  const size_t at = protocol.find("Setting standard");
  if (at == std::string::npos) return std::string();
  std::string line = protocol.substr(at, protocol.find('\n', at) - at);
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

// Two setting standards of one size in the plug list, added with their
// gauge numbers on the setting-standard screen: the thread plug is measured
// against the one the operator chose by its place on the parameter screen,
// the tables stored again before the set-up check; the record names that
// standard by its size and gauge number, and the result is the one of the
// session against its standard.
struct ChosenOfTwo {
  const char* name;
  int chosen;
  const char* gauge_number;
};
void PrintTo(const ChosenOfTwo& c, std::ostream* os) { *os << c.name; }
class SettingStandardOfTwo : public Session, public ::testing::WithParamInterface<ChosenOfTwo> {};

TEST_P(SettingStandardOfTwo, RecordNamesTheStandardChosen) {
  const ChosenOfTwo& c = GetParam();
  const double over = 8.95 + wire * 3.0 - pitch / 2.0 * std::sqrt(3.0);
  machine("setting_standard=10.0\nworkpiece=" + std::to_string(over) + "\n");
  sim::session::Plan plan;
  plan.work = sim::session::Work::thread_plug;
  plan.setting_standard = "10.0";
  plan.plug_standards = {{"10.0", "A-10"}, {"10.0", "B-10"}};
  plan.plug_standard = c.chosen;
  plan.standards_stored_again = true;
  plan.screenshot_folder = std::string(KUV_SCREENSHOTS) + "/standard-of-two-" + c.name;
  sim::session::Outcome out = sim::session::run(plan);
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  ASSERT_NE(std::find(out.reached.begin(), out.reached.end(), "setting standards stored again"),
            out.reached.end());
  const std::string line = standard_line(out.protocol);
  ASSERT_FALSE(line.empty()) << out.protocol;
  EXPECT_NE(line.find("10.0000"), std::string::npos) << line;
  const size_t id = line.find("IdNo=");
  ASSERT_NE(id, std::string::npos) << line;
  EXPECT_EQ(line.substr(id), std::string("IdNo=") + c.gauge_number) << line;
  EXPECT_NEAR(out.result_mm, pitch_diameter(over), 0.0001);
}

INSTANTIATE_TEST_SUITE_P(Session, SettingStandardOfTwo,
                         ::testing::Values(ChosenOfTwo{"first", 1, "A-10"},
                                           ChosenOfTwo{"second", 2, "B-10"}),
                         kuvtest::RowName());

// A plain ring gauge 20 H7 measured against the setting ring of 25 mm the
// operator adds and chooses; before the set-up check its size is corrected
// on the setting-standard screen to the 25.002 mm of its calibration (the
// machine's ring) and the tables stored: the ring stays chosen, the record
// names it with the corrected size and the result is measured against it.
TEST_F(Session, CorrectedSizeOfTheChosenRingKeepsTheChoice) {
  machine("setting_standard=25.002\nworkpiece=20.004\n");
  sim::session::Plan plan;
  plan.work = sim::session::Work::plain_ring;
  plan.setting_standard = "25.0";
  plan.standards_stored_again = true;
  plan.corrected_standard = "25.002";
  plan.screenshot_folder = std::string(KUV_SCREENSHOTS) + "/ring-corrected";
  sim::session::Outcome out = sim::session::run(plan);
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  EXPECT_EQ(out.standard_preselected.rfind("25.0000", 0), 0u) << out.standard_preselected;
  const std::string line = standard_line(out.protocol);
  ASSERT_FALSE(line.empty()) << out.protocol;
  EXPECT_NE(line.find("25.0020"), std::string::npos) << line;
  EXPECT_NE(line.find("IdNo="), std::string::npos) << line;
  EXPECT_NEAR(out.result_mm, 20.004, 0.00001);
  EXPECT_TRUE(out.within_limits);
}

// The lines of a text that hold anything, without their line ends.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& line : kuvtest::lines_of(text))
    if (!line.empty()) out.push_back(line);
  return out;
}

// A limit gauge measured on its go side and then, through the result
// page's footer key, on its no-go side: the record window lists the go
// side's value, then the go value (as the switch to the no-go side kept it,
// with a leading blank) followed by the no-go value, and its export key
// writes them with the gauge's identifier, the task's date and the count,
// each value with a decimal comma. The point comments of a transferred
// task (mscomment.txt: the number of points, then a comment per point) show
// in the measuring window at their point.
TEST_F(Session, LimitGaugeGoAndNoGoValuesInTheRecordWindow) {
  machine("setting_standard=20.0\nworkpiece=20.004\n");
  std::ofstream("mscomment.txt") << "1\nBohrung oben\n";
  sim::session::Plan plan;
  plan.work = sim::session::Work::plain_ring;
  plan.no_go_side = true;
  sim::session::Outcome out = sim::session::run(plan);
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  EXPECT_EQ(out.point_comment, "Bohrung oben");
  EXPECT_EQ(lines_of(out.go_values), (std::vector<std::string>{"20.00400"}));
  EXPECT_EQ(lines_of(out.go_no_go_values), (std::vector<std::string>{" 20.00400", "20.00400"}));
  const std::vector<std::string> exported = lines_of(out.go_no_go_export);
  ASSERT_EQ(exported.size(), 3u) << out.go_no_go_export;
  EXPECT_EQ(exported[0].rfind("R-4711; ", 0), 0u) << exported[0];
  EXPECT_EQ(exported[0].substr(exported[0].size() - 4), "; 2;") << exported[0];
  EXPECT_EQ(exported[1], " 20,00400");
  EXPECT_EQ(exported[2], "20,00400");
}

// A set of five gauge blocks, each compared with the reference block of its
// size, with two readings per block: the record rows show what two readings
// give.
TEST_F(Session, GaugeBlockSetOfFiveBlocks) {
  machine("setting_standard=10.0\nworkpiece=10.001\n");
  sim::session::Outcome out = run(sim::session::Work::block_set, "blocks");
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  EXPECT_EQ(out.reached.back(), "program ended");
  // Two readings give no block a centre length.
  ASSERT_EQ(out.block_results.size(), sim::session::blocks.size());
  for (size_t k = 0; k < out.block_results.size(); ++k)
    EXPECT_TRUE(std::isnan(out.block_results[k])) << "block " << k + 1;
  EXPECT_NE(out.protocol.find("E-0005"), std::string::npos) << out.protocol;
  // Every column of the set's record, as the record window shows it and as
  // the saved record (the text the print reads) holds it.
  std::ifstream record("protokoll.prk", std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(record)),
                          std::istreambuf_iterator<char>());
  for (const std::string* text : {static_cast<const std::string*>(&out.protocol), &saved})
    for (size_t k = 0; k < sim::session::blocks.size(); ++k)
      expect_block_row(*text, static_cast<int>(k) + 1, sim::session::blocks[k]);
  // Each block's readings showed their running statistics.
  EXPECT_GE(out.block_statistics, static_cast<int>(sim::session::blocks.size()));
  EXPECT_TRUE(out.back_to_set);
  EXPECT_TRUE(fs::exists("protokoll.prk"));
  EXPECT_TRUE(fs::exists("protokoll.pdf"));
}

// What the operator reads of one block measured with seven readings, worked
// out by hand from the session's blocks (sim::session::blocks) with the
// five-point evaluation: R the reference block (nominal + its deviation),
// the readings r1 = r6 = N + centre, r2..r5 = N + corners, r7 = R + drift;
// half drift h = (R - r7) / 2 = -drift / 2; centre length L = (r1 + r6) / 2
// + h; centre deviation L - N; corner deviations corner + h; the variation
// is the largest less the smallest of centre and corner deviations, the
// largest deviation the one of larger magnitude; the difference to the
// reference (r1 + r6 - r7 - R) / 2. The category (the task's default grade
// choice) of the gauge-block standard's catalogue: 3 for a variation up to
// 0.16 um (0.3 um: 4) below 25 mm, 3 becoming 4 from a largest deviation of
// 0.1 + N / 1000 um and 4 none from 0.2 + 2 N / 1000 um. The set list shows
// the centre length and marks a block beyond its limits of +-0.20 um or
// whose variation exceeds its third limit (typed as 0), each size followed
// by the English unit text "mm".
struct SevenReadings {
  const char* reference;   // R - N, um
  const char* variation;   // um
  const char* largest;     // um
  const char* difference;  // to the reference, um
  const char* centre;      // L - N, um
  const char* length;      // L, mm
  const char* category;
  const char* set_line;  // the block's line of the set list
};
// clang-format off
const SevenReadings seven[5] = {
    // h 0: L 1.0001; deviations 0.1 | 0.1 0 0.1 0
    {"0.0", "0.1", "0.1", "0.1", "0.1", "1.0001", "3",
     "    1.0000 mm      0.20      -0.20      0.00      1.0001 mm *"},
    // h -0.2: L 1.9990; deviations -1.0 | -0.8 -1.2 -1.0 -1.1; (2 x 1.9992 - 2.0006 - 2.0002) / 2
    {"0.2", "0.4", "-1.2", "-1.2", "-1.0", "1.9990", "-",
     "    2.0000 mm      0.20      -0.20      0.00      1.9990 mm *"},
    // h 0: L 5.0000; all deviations 0; (2 x 5 - 2 x 4.9996) / 2
    {"-0.4", "0.0", "0.0", "0.4", "0.0", "5.0000", "3",
     "    5.0000 mm      0.20      -0.20      0.00      5.0000 mm"},
    // h 0.1: L 9.9999; deviations -0.1 | 0.0 -0.2 -0.1 -0.1; (2 x 9.9998 - 9.9999 - 10.0001) / 2
    {"0.1", "0.2", "-0.2", "-0.2", "-0.1", "9.9999", "4",
     "   10.0000 mm      0.20      -0.20      0.00      9.9999 mm *"},
    // h 0: L 20.0015; deviations 1.5 | 1.5 1.4 1.6 1.5
    {"0.0", "0.2", "1.6", "1.5", "1.5", "20.0015", "-",
     "   20.0000 mm      0.20      -0.20      0.00     20.0015 mm *"},
};
// clang-format on

// The record row of block n (1-based) of a record text: every column of a
// measured block from its readings, and of a block not measured yet none.
void expect_seven_row(const std::string& text, int n, bool measured) {
  SCOPED_TRACE("block " + std::to_string(n) + (measured ? " measured" : " not measured"));
  char nominal[32];
  std::snprintf(nominal, sizeof nominal, "%.4f", sim::session::blocks[n - 1].nominal);
  const SevenReadings& e = seven[n - 1];
  std::vector<std::string> expected = {std::to_string(n), nominal};
  for (const char* c :
       {e.reference, e.variation, e.largest, e.difference, e.centre, e.length, e.category})
    expected.push_back(measured ? c : "-");
  EXPECT_EQ(block_row(text, n), expected) << text;
}

// The set of five gauge blocks measured as gauge blocks are, seven readings
// per block (centre, four corners, centre, the reference block again), with
// a record saved from the record window between the second and the third
// block: after each block the record window shows every column of the
// blocks measured from their readings and no value for the blocks not yet
// measured; the saved records hold the same; the set window's list and
// the set positions window's list show each block's centre length and
// marks.
TEST_F(Session, GaugeBlockSetWithSevenReadingsPerBlock) {
  machine("setting_standard=10.0\nworkpiece=10.001\n");
  sim::session::Plan plan;
  plan.work = sim::session::Work::block_set;
  plan.readings_per_block = 7;
  plan.interim_after_blocks = 2;
  plan.screenshot_folder = std::string(KUV_SCREENSHOTS) + "/blocks-seven";
  sim::session::Outcome out = sim::session::run(plan);
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  const int count = static_cast<int>(sim::session::blocks.size());
  ASSERT_EQ(out.block_records.size(), sim::session::blocks.size());
  for (int k = 1; k <= count; ++k) {
    SCOPED_TRACE("record window after block " + std::to_string(k));
    for (int n = 1; n <= count; ++n) expect_seven_row(out.block_records[k - 1], n, n <= k);
    EXPECT_NEAR(out.block_results[k - 1], std::atof(seven[k - 1].length), 1e-9);
  }
  const std::string interim = kuvtest::read_file("zwischen.prk");
  const std::string saved = kuvtest::read_file("protokoll.prk");
  for (int n = 1; n <= count; ++n) {
    SCOPED_TRACE("records");
    expect_seven_row(interim, n, n <= 2);
    expect_seven_row(saved, n, true);
    expect_seven_row(out.protocol, n, true);
  }
  std::vector<std::string> set_lines;
  for (const SevenReadings& e : seven) set_lines.push_back(e.set_line);
  EXPECT_EQ(out.set_list, set_lines);
  EXPECT_EQ(out.positions_list, set_lines);
}

// A counter fault of the X channel: the value field names the failing
// measuring system, the take key stays locked, no reading is taken and the
// session gets no result.
TEST_F(Session, CounterFaultTakesNoReading) {
  for (const char* fault : {"status", "latch"}) {
    machine(std::string("setting_standard=10.0\nworkpiece=10.2508\ncounter_fault=") + fault + "\n");
    sim::session::Outcome out = run(sim::session::Work::thread_plug, std::string("fault-") + fault);
    EXPECT_EQ(out.failed, "measuring") << fault;
    EXPECT_EQ(out.message, "No reading from the measuring system") << fault;
    EXPECT_EQ(out.readings_taken, 0) << fault;
    EXPECT_TRUE(out.protocol.empty()) << fault;
    EXPECT_FALSE(fs::exists("protokoll.prk")) << fault;
  }
}

// A program folder without a measuring system set up reads nothing: no
// reading with the no-value mark is taken.
TEST_F(Session, NoMeasuringSystemTakesNoReading) {
  machine("setting_standard=10.0\nworkpiece=10.2508\n");
  sim::session::Plan plan;
  plan.set_up_counter = false;
  sim::session::Outcome out = sim::session::run(plan);
  EXPECT_EQ(out.failed, "measuring");
  EXPECT_EQ(out.readings_taken, 0);
  EXPECT_TRUE(out.protocol.empty());
}

// The thread session with the temperature correction on and the machine's
// temperatures read by its data logger: gauges and setting standard away
// from 20 degC give the pitch diameter of 20 degC (the rule corrects the
// pitch diameter, not the size over the wires, which leaves about 16 nm/K),
// and the point and the record carry the temperatures measured.
TEST_F(Session, TemperaturesAwayFrom20DegreesGiveTheResultAt20) {
  const std::string sizes = "setting_standard=10.0\nworkpiece=10.2508\n";
  machine(sizes + "temperature=20\n");
  sim::session::Outcome at20 = run(sim::session::Work::thread_plug, "temp-20");
  ASSERT_TRUE(at20.ok()) << "stopped at " << at20.failed << ": " << at20.message;
  EXPECT_NEAR(at20.result_mm, pitch_diameter(10.2508), 0.0001);
  const struct {
    const char* setup;
    double scale, gauges, air;
  } cases[] = {
      {"temperature=23\n", 23.0, 23.0, 23.0},
      {"temperature=18.5\n", 18.5, 18.5, 18.5},
      {"scale_temperature=24\nworkpiece_temperature=22\nair_temperature=21.5\n", 24.0, 22.0, 21.5},
  };
  for (const auto& c : cases) {
    machine(sizes + c.setup);
    sim::session::Outcome out = run(sim::session::Work::thread_plug, "temp");
    ASSERT_TRUE(out.ok()) << c.setup << "stopped at " << out.failed << ": " << out.message;
    // The record shows four decimals: the results agree to its last digit.
    EXPECT_NEAR(out.result_mm, at20.result_mm, shown_digit) << c.setup;
    // The measuring window's temperature display when each point was
    // complete: the setting standard's temperature at point 0 (the
    // reference temperature of the standard), the gauge's and the scale's
    // at point 1.
    char gauges[16], scale[16];
    std::snprintf(gauges, sizeof gauges, "%.2f", c.gauges);
    std::snprintf(scale, sizeof scale, "%.2f", c.scale);
    ASSERT_GE(out.temperatures.size(), 2u) << c.setup;
    EXPECT_EQ(out.temperatures[0].point, 0) << c.setup;
    EXPECT_EQ(out.temperatures[0].object, gauges) << c.setup;  // the setting standard
    EXPECT_EQ(out.temperatures[1].point, 1) << c.setup;
    EXPECT_EQ(out.temperatures[1].object, gauges) << c.setup;
    EXPECT_EQ(out.temperatures[1].scale, scale) << c.setup;
    // The record: the air temperature measured, the results referred to 20 degC.
    const size_t ambient = out.protocol.find("Ambient temperature:");
    ASSERT_NE(ambient, std::string::npos) << out.protocol;
    const std::string line =
        out.protocol.substr(ambient, out.protocol.find('\n', ambient) - ambient);
    // The range of the air temperature starts at the air measured.
    char air[32];
    std::snprintf(air, sizeof air, "Ambient temperature: %6.2f -", c.air);
    EXPECT_EQ(line.rfind(air, 0), 0u) << line;
    EXPECT_NE(out.protocol.find("Reference temp.:     20"), std::string::npos) << out.protocol;
  }
}

// The dialog kit's log after the operator's sessions of the three kinds of
// gauge (the thread plug gauge with the further roads, the plain ring gauge,
// the gauge-block set) holds no line at all: the kit logs only what it
// refuses (an attribute an object does not have, an item a list does not
// hold, a rule that breaks), and the program and its dialog file ask
// nothing of the kind. Each session's lines are read and the log removed
// before the next one, so a line names the session that wrote it.
TEST_F(Session, KitLogHoldsNoLineAfterTheOperatorSessions) {
  const struct {
    const char* name;
    sim::session::Work work;
    const char* machine;  // set-up file; nullptr: the shipped one
    bool further_roads;
  } sessions[] = {
      {"thread", sim::session::Work::thread_plug, nullptr, true},
      {"ring", sim::session::Work::plain_ring, "setting_standard=20.0\nworkpiece=20.004\n", false},
      {"blocks", sim::session::Work::block_set, "setting_standard=10.0\nworkpiece=10.001\n", false},
  };
  const std::string file = kuvtest::test_folder() + "/idm.log";
  for (const auto& c : sessions) {
    if (c.machine) machine(c.machine);
    else ASSERT_TRUE(sim::machine::load(std::string(KUV_DIALOG_SOURCE) + "/simmachine.ini"));
    sim::session::Plan plan;
    plan.work = c.work;
    plan.further_roads = c.further_roads;
    const sim::session::Outcome out = sim::session::run(plan);
    ASSERT_TRUE(out.ok()) << c.name << " stopped at " << out.failed << ": " << out.message;
    if (!kuvtest::exists(file)) continue;  // nothing logged
    std::istringstream log(kuvtest::read_file(file));
    int lines = 0;
    std::string first;  // the first ten lines, for the message
    for (std::string line; std::getline(log, line);) {
      if (line.empty() || line == "\r") continue;
      if (++lines <= 10) first += line + "\n";
    }
    EXPECT_EQ(lines, 0) << c.name << " session, the first lines of idm.log:\n" << first;
    fs::remove(file);
  }
}

// The size over the wires of a thread plug gauge of the sessions' thread
// with the given pitch diameter (mm), roughly.
double over_wires(double d2) { return d2 + wire * 3.0 - pitch / 2.0 * std::sqrt(3.0); }

// What a protocol shows of the largest deviation: the deviation of the row
// of point 1 and the value of the closing line "Largest deviation:".
struct Deviations {
  std::string row, largest;
};
Deviations deviations(const std::string& protocol) {
  Deviations d;
  std::istringstream in(protocol);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> w = words(line);
    if (w.size() == 5 && w[0] == "1") d.row = w[3];
    const size_t at = line.find("Largest deviation:");
    if (at != std::string::npos) {
      const std::vector<std::string> v = words(line.substr(at + 18));
      if (!v.empty()) d.largest = v[0];
    }
  }
  return d;
}

// Two gauges measured one after the other, the second as the next part of
// the same program run, and a third after the program was ended and started
// again in its folder (which reads its state file): each closing line shows
// the largest deviation of its own task, never the one of a gauge before.
TEST_F(Session, LargestDeviationIsTheTasksOwnAfterAnotherGaugeAndARestart) {
  machine("setting_standard=10.0\nnoise=0\nworkpiece=" + std::to_string(over_wires(8.937)) + "\n");
  sim::session::Plan plan;
  plan.further_roads = true;
  plan.next_workpiece = over_wires(8.995);
  const sim::session::Outcome two = sim::session::run(plan);
  ASSERT_TRUE(two.ok()) << "stopped at " << two.failed << ": " << two.message;
  const Deviations first = deviations(two.protocol), second = deviations(two.next_protocol);
  ASSERT_NE(first.row, "") << two.protocol;
  ASSERT_NE(second.row, "") << two.next_protocol;
  ASSERT_NE(first.row, second.row);  // two gauges
  EXPECT_EQ(first.largest, first.row) << two.protocol;
  EXPECT_EQ(second.largest, second.row) << two.next_protocol;

  machine("setting_standard=10.0\nnoise=0\nworkpiece=" + std::to_string(over_wires(9.010)) + "\n");
  const sim::session::Outcome restarted = run(sim::session::Work::thread_plug, "restart");
  ASSERT_TRUE(restarted.ok()) << "stopped at " << restarted.failed << ": " << restarted.message;
  const Deviations third = deviations(restarted.protocol);
  ASSERT_NE(third.row, "") << restarted.protocol;
  ASSERT_NE(third.row, second.row);
  EXPECT_EQ(third.largest, third.row) << restarted.protocol;
}

// The size over the wires (mm) whose pitch diameter, as computed here, is
// d2: found by halving the interval, the pitch diameter growing with it.
double over_wires_for(double d2) {
  double lo = d2, hi = d2 + 2.0;
  for (int i = 0; i < 100; ++i) {
    const double mid = (lo + hi) / 2.0;
    (pitch_diameter(mid) < d2 ? lo : hi) = mid;
  }
  return (lo + hi) / 2.0;
}

// Gauges at the limits of M10x1.5-6g (8.862 .. 8.994 mm) and one digit of
// the record beyond them: a value the record shows equal to its limit is
// within the tolerance, with no amount outside it; one shown a digit beyond
// is out by that digit. The record's verdict, its amount column and the
// verdict drawn from the numbers it shows agree, and so does the demo's
// line, which names both.
TEST_F(Session, ValueShownAtItsLimitIsWithinAndOneDigitBeyondIsOut) {
  const struct {
    const char* name;
    double d2;  // the gauge's pitch diameter, mm
    const char* shown;
    const char* amount;
    const char* verdict;
    bool within;
  } cases[] = {
      {"at the upper limit", 8.99403, "8.9940", "-", "Within tolerance", true},
      {"a digit above", 8.99409, "8.9941", "0.0001", "Out of tolerance", false},
      {"at the lower limit", 8.86197, "8.8620", "-", "Within tolerance", true},
      {"a digit below", 8.86191, "8.8619", "-0.0001", "Out of tolerance", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    char setup[128];
    std::snprintf(setup, sizeof setup, "setting_standard=10.0\nnoise=0\nworkpiece=%.7f\n",
                  over_wires_for(c.d2));
    machine(setup);
    const sim::session::Outcome out = run(sim::session::Work::thread_plug, "limits");
    ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
    const std::vector<std::string> w = words(out.result_line);
    ASSERT_EQ(w.size(), 5u) << out.result_line;
    // Every column of the row: number, value, spread (no noise), the
    // deviation from 9.026 mm, the amount outside the tolerance; and the
    // closing line's largest deviation, which is the row's.
    char deviation[32];
    std::snprintf(deviation, sizeof deviation, "%.4f", std::atof(c.shown) - nominal_d2);
    EXPECT_EQ(w, (std::vector<std::string>{"1", c.shown, "0.0000", deviation, c.amount}))
        << out.result_line;
    EXPECT_EQ(deviations(out.protocol).largest, deviation) << out.protocol;
    EXPECT_EQ(out.verdict, c.verdict) << out.protocol;
    EXPECT_EQ(out.within_limits, c.within);
    // The saved record holds the same row and verdict.
    std::ifstream record("protokoll.prk", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(record)),
                            std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find(out.result_line), std::string::npos) << saved;
    EXPECT_NE(saved.find(c.verdict), std::string::npos) << saved;
    // The demo on the same machine: its verdict line is the record's.
    std::ofstream("demo-limits.ini") << setup;
    const std::string verdict = std::string(c.within ? ": go (" : ": no go (") + c.verdict + ")";
    std::string name = "kuvdemo", file = "demo-limits.ini";
    char* argv[] = {name.data(), file.data(), nullptr};
    testing::internal::CaptureStderr();
    EXPECT_EQ(sim::session::demo_main(2, argv), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    ::unsetenv("KUV_SIM_MACHINE");
    EXPECT_NE(err.find(verdict), std::string::npos) << err;
  }
}

// The demo program (kuvdemo with the shipped set-up) run as a program of its
// own in a fresh program folder, in the locale the environment settings
// name: its exit status, its protocol and messages, and its record.
struct DemoProgram {
  int status = -1;
  std::string out, err, record;
};
DemoProgram demo_program(const std::string& name, const std::string& locale) {
  DemoProgram d;
  const std::string folder = kuvtest::fresh_folder(name);
  if (!sim::session::install_program(KUV_DIALOG_SOURCE, KUV_DIALOG_BUILD, folder)) return d;
  const std::string command = "cd '" + folder + "' && env " + locale + " KUV_HOME='" + folder +
                              "' KUV_DRIVE_C='" + folder + "/drive_c' QT_QPA_PLATFORM=offscreen KUV_PRINT_FILE='" +
                              folder + "/protokoll.pdf' '" + KUV_DEMO + "' '" + KUV_DIALOG_SOURCE +
                              "/simmachine.ini' >out.txt 2>err.txt";
  d.status = std::system(command.c_str());
  d.out = kuvtest::read_file(folder + "/out.txt");
  d.err = kuvtest::read_file(folder + "/err.txt");
  if (kuvtest::exists(folder + "/protokoll.prk")) d.record = kuvtest::read_file(folder + "/protokoll.prk");
  return d;
}

// A text with its dates ("12/16/2026") written as "DATE": two runs may lie
// on either side of midnight.
std::string without_dates(const std::string& text) {
  static const std::regex date("[0-9]{1,2}[./][0-9]{1,2}[./][0-9]{2,4}");
  return std::regex_replace(text, date, "DATE");
}

// On a desktop whose locale writes numbers with a decimal comma the demo
// reads the typed sizes, measures and writes its protocol and record as in
// the C locale: the numbers of the program never follow the system's locale.
TEST_F(Session, DemoUnderACommaLocaleGivesTheProtocolAndRecordOfTheCLocale) {
  const kuvtest::CommaLocale comma = kuvtest::make_comma_locale();
  if (!comma.ok()) GTEST_SKIP() << comma.missing;
  const DemoProgram c = demo_program("c", kuvtest::c_locale_environment());
  ASSERT_EQ(c.status, 0) << c.err;
  ASSERT_NE(c.out.find("Pitch dia.:          9.0260 mm"), std::string::npos) << c.out;
  const DemoProgram de = demo_program("de", comma.environment());
  EXPECT_EQ(de.status, 0) << de.err;
  EXPECT_EQ(without_dates(de.out), without_dates(c.out));
  EXPECT_FALSE(de.record.empty());
  EXPECT_EQ(without_dates(de.record), without_dates(c.record));
  EXPECT_EQ(de.err.find("no result"), std::string::npos) << de.err;
}

// The demo run (kuvdemo SETUP) in the program folder: its exit status,
// what it printed and its lines on the error channel.
struct Demo {
  int status;
  std::string out, err;
};
Demo demo(const std::string& setup) {
  std::ofstream("demo.ini") << setup;
  std::string name = "kuvdemo", file = "demo.ini";
  char* argv[] = {name.data(), file.data(), nullptr};
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = sim::session::demo_main(2, argv);
  Demo d{status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
  ::unsetenv("KUV_SIM_MACHINE");
  return d;
}
// The result the demo reports (mm), NAN without one.
double demo_result(const Demo& d) {
  const size_t at = d.err.find("kuvdemo: result ");
  return at == std::string::npos ? NAN : std::atof(d.err.c_str() + at + 16);
}

TEST_F(Session, DemoWithACounterFaultEndsWithoutAVerdict) {
  const Demo d = demo("setting_standard=10.0\nworkpiece=10.2508\ncounter_fault=amplitude\n");
  EXPECT_NE(d.status, 0);
  EXPECT_TRUE(d.out.empty()) << d.out;  // no protocol
  // One line of the demo's own (the screen layer may add notes of its own).
  int lines = 0;
  for (size_t at = d.err.find("kuvdemo:"); at != std::string::npos;
       at = d.err.find("kuvdemo:", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1) << d.err;
  EXPECT_NE(d.err.find("No reading from the measuring system"), std::string::npos) << d.err;
  EXPECT_NE(d.err.find("amplitude"), std::string::npos) << d.err;
  EXPECT_TRUE(std::isnan(demo_result(d))) << d.err;
}

// The demo run again and again in one program folder, as a newcomer runs
// the README's command: every run measures, taking the setting standard the
// tables already hold.
TEST_F(Session, DemoRunsTenTimesInOneFolder) {
  const std::string setup = "setting_standard=10.0\nworkpiece=10.2508\nnoise=0\n";
  for (int k = 1; k <= 10; ++k) {
    const Demo d = demo(setup);
    ASSERT_EQ(d.status, 0) << "run " << k << ": " << d.err;
    EXPECT_FALSE(std::isnan(demo_result(d))) << "run " << k << ": " << d.err;
  }
}

// Demo runs with ever other setting standards fill table 2 of the setting
// standards (ten rows): the run whose standard has no row left ends with
// the program's message, not silently.
TEST_F(Session, DemoWithAFullTableEndsWithTheProgramsMessage) {
  auto run_with = [](int size) {
    return demo("setting_standard=" + std::to_string(size) + "\nworkpiece=" +
                std::to_string(size + 0.2508) + "\nnoise=0\n");
  };
  // The shipped table holds two standards (14 and 50 mm): eight more fill it.
  for (int size = 21; size <= 28; ++size) ASSERT_EQ(run_with(size).status, 0) << size;
  const Demo full = run_with(29);
  EXPECT_NE(full.status, 0);
  EXPECT_NE(full.err.find("stopped at measuring system: The value typed cannot be taken"),
            std::string::npos)
      << full.err;
  // A standard the table holds is taken again.
  EXPECT_EQ(run_with(22).status, 0);
}

TEST_F(Session, DemoAt23DegreesGivesThePitchDiameterOf20Degrees) {
  const std::string sizes = "setting_standard=10.0\nworkpiece=10.2508\nnoise=0\n";
  const Demo at20 = demo(sizes + "temperature=20\n");
  ASSERT_EQ(at20.status, 0) << at20.err;
  const Demo at23 = demo(sizes + "temperature=23\n");
  ASSERT_EQ(at23.status, 0) << at23.err;
  EXPECT_NEAR(demo_result(at23), demo_result(at20), shown_digit) << at20.err << at23.err;
}

// The gauges a calibration lab chooses on the gauge-selection window, each
// with the rows its result box shows (caption, value, unit) by the ISO
// tables of limits and fits and of metric threads.
struct GaugeCase {
  sim::session::GaugeChoice choice;
  const char* title;
  std::vector<sim::session::ResultRow> rows;
};

const std::vector<GaugeCase>& gauge_cases() {
  // Categories of the window's list: 1 thread gauges, 2 threads, 3 plain
  // plug gauges, 4 limits and fits, 5 plain ring gauges.
  static const std::vector<GaugeCase> cases = {
      {{"plug-20h7", 3, 1, "ISO 1938:2015 / 1", 1, "20", "", "h7"},
       "20 h7",
       {{"Tolerance", "21", "\xB5m"},
        {"Nominal size", "20.000", "mm"},
        {"Upper deviation", "0", "\xB5m"},
        {"Lower deviation", "-21", "\xB5m"},
        {"Maximum size", "20.000", "mm"},
        {"Minimum size", "19.979", "mm"}}},
      {{"ring-25H7", 5, 1, "ISO 1938:2015 / 1", 1, "25", "", "H7"},
       "25 H7",
       {{"Tolerance", "21", "\xB5m"},
        {"Nominal size", "25.000", "mm"},
        {"Upper deviation", "21", "\xB5m"},
        {"Lower deviation", "0", "\xB5m"},
        {"Maximum size", "25.021", "mm"},
        {"Minimum size", "25.000", "mm"}}},
      {{"plug-50f7", 4, 1, "ISO 286:2010", 1, "50", "", "f7"},
       "50 f7",
       {{"Tolerance", "25", "\xB5m"},
        {"Nominal size", "50.000", "mm"},
        {"Upper deviation", "-25", "\xB5m"},
        {"Lower deviation", "-50", "\xB5m"},
        {"Maximum size", "49.975", "mm"},
        {"Minimum size", "49.950", "mm"}}},
      {{"thread-plug-M10x1.5-6g", 1, 1, "ISO 1502:1996 (ISO 965)", 1, "10", "1.5", "6g"},
       "M10x1.5-6g",
       {{"Nominal diameter", "10.000", "mm"},
        {"Pitch diameter tol.", "132", "\xB5m"},
        {"Pitch diameter", "9.026", "mm"},
        {"Upper deviation", "-32", "\xB5m"},
        {"Lower deviation", "-164", "\xB5m"},
        {"Major diameter max.", "9.968", "mm"},
        {"Major diameter min.", "9.732", "mm"}}},
      {{"thread-ring-M6x1-6H", 1, 1, "ISO 1502:1996 (ISO 965)", 2, "6", "", "6H"},
       "M6x1-6H",
       {{"Nominal diameter", "6.000", "mm"},
        {"Pitch diameter tol.", "150", "\xB5m"},
        {"Pitch diameter", "5.350", "mm"},
        {"Upper deviation", "150", "\xB5m"},
        {"Lower deviation", "0", "\xB5m"},
        {"Minor diameter max.", "5.153", "mm"},
        {"Minor diameter min.", "4.917", "mm"}}},
      {{"fine-thread-M12x1.25-6g", 2, 1, "ISO 965-1:1998", 1, "12", "1.25", "6g"},
       "M12x1.25-6g",
       {{"Nominal diameter", "12.000", "mm"},
        {"Pitch diameter tol.", "132", "\xB5m"},
        {"Pitch diameter", "11.188", "mm"},
        {"Upper deviation", "-28", "\xB5m"},
        {"Lower deviation", "-160", "\xB5m"},
        {"Major diameter max.", "11.972", "mm"},
        {"Major diameter min.", "11.760", "mm"}}},
  };
  return cases;
}

// The six gauges chosen one after the other on the running program: each
// result box shows every limit of the gauge, in front of the selection
// window, and its screenshot stays in the build folder.
TEST_F(Session, GaugesChosenOnTheSelectionWindowShowTheirLimits) {
  sim::session::Plan plan;
  plan.screenshot_folder = std::string(KUV_SCREENSHOTS) + "/gauges";
  std::vector<sim::session::GaugeChoice> choices;
  for (const GaugeCase& c : gauge_cases()) choices.push_back(c.choice);
  std::vector<sim::session::GaugeOutcome> seen = sim::session::run_gauges(plan, choices);
  ASSERT_EQ(seen.size(), gauge_cases().size()) << seen[0].failed;
  for (size_t k = 0; k < seen.size(); ++k) {
    const GaugeCase& c = gauge_cases()[k];
    const sim::session::GaugeOutcome& g = seen[k];
    SCOPED_TRACE(c.choice.name);
    ASSERT_EQ(g.failed, "");
    EXPECT_EQ(g.error, "");
    EXPECT_EQ(g.title, c.title);
    EXPECT_TRUE(g.result_window_shown);
    ASSERT_EQ(g.rows.size(), c.rows.size());
    for (size_t r = 0; r < c.rows.size(); ++r) {
      EXPECT_EQ(g.rows[r].caption, c.rows[r].caption) << r;
      EXPECT_EQ(g.rows[r].value, c.rows[r].value) << c.rows[r].caption;
      EXPECT_EQ(g.rows[r].unit, c.rows[r].unit) << c.rows[r].caption;
    }
    ASSERT_FALSE(g.screenshot.empty());
    EXPECT_GT(fs::file_size(g.screenshot), 1000u);
  }
}

// A size outside the tables is refused with a message and shows no values.
TEST_F(Session, RefusedSizeShowsAMessageAndNoValues) {
  sim::session::Plan plan;
  sim::session::GaugeChoice plain = {"refused", 4, 1, "ISO 286:2010", 1, "600", "", "h7"};
  std::vector<sim::session::GaugeOutcome> seen = sim::session::run_gauges(plan, {plain});
  ASSERT_EQ(seen.size(), 1u);
  ASSERT_EQ(seen[0].failed, "");
  EXPECT_NE(seen[0].error.find("outside"), std::string::npos) << seen[0].error;
  for (const sim::session::ResultRow& r : seen[0].rows) EXPECT_EQ(r.value, "") << r.caption;
  EXPECT_EQ(seen[0].title, "");
}

// The instrument kind and a reference size typed on the instrument window
// of the measuring-means screen are what the window shows when opened
// again; a negative size and a text that is no number are refused and the
// fields show the values kept.
TEST_F(Session, InstrumentReferenceTypedOnTheScreenIsShownAfterReopening) {
  sim::session::Plan plan;
  plan.screenshot_folder = std::string(KUV_SCREENSHOTS) + "/instrument";
  const sim::session::InstrumentOutcome o =
      sim::session::run_instrument(plan, {"4", "12.5", "-1", "abc"});
  ASSERT_EQ(o.failed, "");
  EXPECT_EQ(o.hint, "The value typed cannot be taken; the old value stays.");
  for (const sim::session::InstrumentEntry* e : {&o.taken, &o.reopened}) {
    EXPECT_EQ(e->kind, "4");
    EXPECT_EQ(e->size, "12.5000");
    EXPECT_EQ(e->size2, "0.0000");
    EXPECT_EQ(e->offset, "0.0000");
  }
}

// The laser acceptance run from the main window's menu on the simulated
// machine: the operator types the range and the step, starts the run and
// drives the slide across it; the window shows the settings as the core
// keeps them and the slide's position, the program tells the end of the
// run, and the file chosen holds a reading at every step.
TEST_F(Session, LaserAcceptanceRunOverTheSlide) {
  sim::session::Plan plan;
  plan.screenshot_folder = std::string(KUV_SCREENSHOTS) + "/laser";
  sim::session::LaserRun run;
  run.start = "20";
  run.end = "30";
  run.step = "2.5";
  run.file = 3;
  run.from = 10.0;
  run.to = 32.0;
  run.by = 0.5;
  const sim::session::LaserOutcome o = sim::session::run_laser_acceptance(plan, run);
  ASSERT_EQ(o.failed, "");
  EXPECT_EQ(o.start, "20.00000");
  EXPECT_EQ(o.end, "30.00000");
  EXPECT_EQ(o.step, "2.50000");
  EXPECT_EQ(o.position, "32.00000");
  // The session works in English, so the core's box tells the end in English.
  EXPECT_EQ(o.boxes, std::vector<std::string>{"Measurement finished, switch the drive off. "});
  // Targets 20, 22.5, ... 30: each reading where the slide first stood past
  // its target.
  EXPECT_EQ(o.daso.rfind("   5 ; DASO3.dat \r\n\r\n", 0), 0u) << o.daso;
  for (const char* line : {"   0 ;     20,50000 ", "   2 ;     25,50000 ", "   4 ;     30,50000 "})
    EXPECT_NE(o.daso.find(line), std::string::npos) << line << "\n" << o.daso;
}

// The measuring-means display of a dial-gauge task: the operator chooses
// the method by its name, opens the display from the menu and lays the
// task's positions by a start and a step; the list shows them as the core
// keeps them, and a position file stored from them brings them back over a
// changed series.
TEST_F(Session, MeasuringMeansPositionsLaidAndKeptInAPositionFile) {
  sim::session::Plan plan;
  plan.screenshot_folder = std::string(KUV_SCREENSHOTS) + "/messmittel";
  const sim::session::MeansOutcome o = sim::session::run_measuring_means(plan, {"30", "5"});
  ASSERT_EQ(o.failed, "");
  EXPECT_FALSE(o.before.empty());
  EXPECT_EQ(o.start, "30.0000");
  EXPECT_EQ(o.step, "5.0000");
  // The positions lie a step apart from the start (the first position) up
  // to the range's end.
  const std::vector<std::string> laid = {"30.0000 mm", "35.0000 mm", "40.0000 mm", "45.0000 mm",
                                         "50.0000 mm"};
  EXPECT_EQ(o.after, laid);
  EXPECT_EQ(o.reloaded, laid);
  EXPECT_EQ(o.file.rfind("start\r\n  30.00000\r\nstep\r\n   5.00000\r\n", 0), 0u) << o.file;
}

}  // namespace
