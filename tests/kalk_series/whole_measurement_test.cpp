// Whole measurements through the core's exports in the order the program
// calls them, on the simulated machine: program start, gauge type and
// method, the parameter fields, the set-up check, the task start, the
// points taken as the prompts ask (the machine placed on the setting
// standard, then on the gauge), the series evaluation, the result page and
// the protocol file. A thread plug gauge over three wires against a setting
// standard; a gauge-block set of five blocks with grades from the standards
// catalogue.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/gauge_block_sets_internal.h"
#include "iso/iso.h"
#include "kalk/configuration.h"
#include "kalk/gauge_block_sets.h"
#include "kalk/parameters.h"
#include "kalk/query.h"
#include "kalk/results.h"
#include "kalk/setup.h"
#include "lang/lang.h"
#include "run_fixture.h"

namespace {

using sim::machine::Gauge;

// The core's prompt texts of the setting standard, the gauge and the end of
// the task, in a language file written by hand in the file's own layout
// (every section present: the reader seeks sections forward only).
constexpr const char* prompt_language =
    "Charset_No=0\r\n#1\r\n#2\r\n"
    "#3\r\n"
    "2;41;\"All points measured\"\r\n"
    "7;41;\"Place the setting standard\"\r\n"
    "8;41;\"Place the gauge\"\r\n"
    "#4\r\n#5\r\n#6\r\n#7\r\n#8\r\n#9\r\n#10\r\n#11\r\n#12\r\n#13\r\n";

class WholeMeasurement : public runtest::RunTest {
 protected:
  void TearDown() override {
    int nr = -1, line = 0;
    char none[2] = "";
    sprachelesen(&nr, none, &line, 0, 0, 0);
    RunTest::TearDown();
  }

  // The machine's case: its set-up file named by the environment.
  static void machine(const std::string& setup) {
    const std::string path = kuvtest::test_folder() + "/machine.ini";
    kuvtest::write_file(path, setup);
    ::setenv("KUV_SIM_MACHINE", path.c_str(), 1);
    ASSERT_TRUE(sim::machine::load());
  }

  // Program start on a machine of this installation: the options, the
  // task defaults and the (missing) state file, the language file; then the
  // machine's configuration as its state file would bring it: the counter
  // card with a 0.02 mm scale counted reversed, no encoder box, the force
  // table and three readings per point.
  static void start_program(const std::string& options_text) {
    options(options_text);
    kalk::glob.zaehlertyp = 0;
    fnv_Startparameter();
    kuvtest::write_file(kuvtest::test_folder() + "/english.lng", prompt_language);
    int nr = -1, line = 0;
    char none[2] = "";
    sprachelesen(&nr, none, &line, 0, 0, 0);
    fnv_Language("english.lng");
    sprachelesen(&nr, none, &line, 0, 0, 0);
    kalk::amp.geraetetyp[0] = 1;
    kalk::amp.geraetetyp[1] = 1;
    kalk::geraet.massstabindex[0] = 4;
    kalk::geraet.zaehlrichtung[0] = 2;
    kalk::messkraefte[0] = 2;
    kalk::messkraefte[1] = 1.0;
    kalk::messkraefte[2] = 2.5;
    kalk::akt.messungenpropunkt = 3;
  }

  // Row of a field code in the method's parameter rows, -1 when not shown.
  static int row_of(int code) {
    for (int i = 0; i < kalk::FELDCODES; ++i)
      if (kalk::feldcode[i] == code) return i;
    return -1;
  }

  // Types a text into the row of a field and takes it over; the text the
  // row shows afterwards.
  static std::string edit(int code, const char* typed) {
    const int row = row_of(code);
    EXPECT_GE(row, 0) << "field " << code << " is not a row of the method";
    if (row < 0) return "";
    char text[80];
    std::snprintf(text, sizeof text, "%s", typed);
    char* p = text;
    EXPECT_GE(fnl_MessparEditfeld(row, &p), 0) << "field " << code;
    return p;
  }

  // Chooses entry n of the list of a field's row.
  static void choose(int code, int entry) {
    const int row = row_of(code);
    ASSERT_GE(row, 0) << "field " << code << " is not a row of the method";
    EXPECT_GE(fnl_AuswahlListboxElement(entry, row), 0) << "field " << code;
  }

  struct Prompt {
    std::string line1, line2, point;
  };
  static Prompt prompt() {
    char *l1 = nullptr, *l2 = nullptr, *l3 = nullptr;
    intptr_t point = 0, position = 0;
    int32_t picture = 0;
    fnv_Kommentar(&l1, &l2, &l3, &point, &picture, &position);
    int32_t k1, k2, k3, k4, take, calibrated;
    fnv_InitMesstasten(&k1, &k2, &k3, &k4, &take, &calibrated);
    return {l1 ? l1 : "", l2 ? l2 : "", point ? reinterpret_cast<const char*>(point) : ""};
  }

  // The value display of a gauge-block measurement refreshed: the running
  // statistics of the block, items 0 to 7.
  static void show_block_values() {
    for (int item = 0; item <= 7; ++item) {
      char text[64] = "";
      char* p = text;
      fnl_AskParam2Text(154, &p, item);
    }
  }

  // Takes one series of readings as the measuring window does: a live tick
  // of the value, then the take key, until the series has its readings; then
  // the series is evaluated. The evaluation's answer (1 points remain).
  static int take_series() {
    int taken = 0;
    for (int i = 0; i < 20 && taken != 1 && taken != 3; ++i) {
      intptr_t text = 0, division = 0;
      int32_t first = -1, flag = 0, bar = 200, beyond = 0;
      EXPECT_EQ(fnl_MessenX(&text, &first, &flag, &division, &bar, &beyond), 0);
      intptr_t mean = 0;
      char* spread = nullptr;
      int32_t fit = 0;
      taken = fnl_MessAktionen(1, 0, &mean, &spread, &fit);
    }
    EXPECT_EQ(taken, 3);
    const int left = fnb_AuswertenMessreihe(1, 0);
    if (kalk::amp.mv == 14) show_block_values();
    intptr_t mean = 0;
    char* spread = nullptr;
    int32_t fit = 0;
    fnl_MessAktionen(4, 0, &mean, &spread, &fit);
    return left;
  }

  // The slide lifted, the gauge put under the probe and the slide lowered
  // onto it.
  static void place(Gauge gauge) {
    sim::machine::place(0, 500.0);
    sim::machine::select_gauge(gauge);
    sim::machine::place(0, 0.0);
  }

  // Takes the points of the task as the prompts ask: the setting standard
  // or the gauge is placed under the probe by the prompt's text. The
  // number of series taken.
  static int measure_as_prompted() {
    int series = 0;
    for (int left = 1; left && series < 50; ++series) {
      const Prompt p = prompt();
      if (p.line1 == "Place the setting standard") {
        place(Gauge::setting_standard);
      } else {
        EXPECT_EQ(p.line1, "Place the gauge") << "series " << series;
        place(Gauge::workpiece);
      }
      left = take_series();
    }
    EXPECT_EQ(prompt().line2, "All points measured");
    return series;
  }

  // The set-up check and the task start with its empty result list: the
  // heading and the point counters started again.
  static void start_task() {
    int hardware = 0;
    ASSERT_EQ(fnl_CheckMessbed(&hardware), 0);
    runtest::TaskStartCall task_start;
    task_start();
    EXPECT_EQ(fnb_AuswertenMessreihe(8, 0), 1);
    EXPECT_EQ(fnb_AuswertenMessreihe(5, 0), 1);
  }

  // The result page and the protocol body, as the shell loads it.
  static std::string result_page_and_protocol() {
    EXPECT_EQ(fnl_MessAbbruch(1), 1);
    fnv_ErgebnisUebersicht();
    char path[300] = "";
    char* p = path;
    fnl_Protokoll(1, &p);
    EXPECT_NE(std::string(p).find("temp\\kuvprot.pkf"), std::string::npos) << p;
    return kuvtest::read_file(kuvtest::test_folder() + "/temp/kuvprot.pkf");
  }
};

// Pitch diameter from the dimension over three wires M, written out from
// the thread's geometry: the wires' centres lie D (1 + 1 / sin b) - P/2 cot b
// apart beyond the pitch diameter, and the helix tilts each wire in the
// groove by the lead angle, which lifts it by A1 (the lead-angle term of the
// three-wire method, taken on the diameter of the wire centres).
double pitch_diameter_over_wires(double M, double P, double flank_deg, double D) {
  const double pi = 3.14159265358979;
  const double b = flank_deg / 2.0 * pi / 180.0;
  const double centres = M - D;
  const double a1 = (D / 2.0) * std::pow(P / pi, 2) * std::cos(b) * (std::cos(b) / std::sin(b)) /
                    (centres * (centres - D * std::sin(b)));
  return M - D * (1.0 + 1.0 / std::sin(b)) + (P / 2.0) * (std::cos(b) / std::sin(b)) - a1;
}

// The value the protocol line carries in the column after the point number.
double protocol_value(const std::string& protocol, int point) {
  char head[16];
  std::snprintf(head, sizeof head, "\n      %d ", point);
  const size_t at = protocol.find(head);
  if (at == std::string::npos) return NAN;
  return std::atof(protocol.c_str() + at + std::strlen(head));
}

// The thread task of the thread cases on a machine of the given set-up:
// M10x1.5 over wires of 0.866 mm against a setting standard of 10.33 mm,
// two points, started with its empty result list.
class ThreadTask : public WholeMeasurement {
 protected:
  static void thread_task(const std::string& setup) {
    machine(setup);
    start_program("UNIT=220\r\n");
    kuvtest::write_file(kuvtest::test_folder() + "/mscomment.txt", "2\r\n");
    kalk::normal1[0] = 2;
    kalk::normal1[1] = 10.0;
    kalk::normal1[2] = 10.33;
    kalk::lauf.drahtohneabplattung[1] = 1;
    EXPECT_EQ(fii_Lehrenart_gn(210, 1), 0);
    int mv = 3, uv = 0, off_a = -1, off_b = -1;
    EXPECT_EQ(fnv_AskUnterverfahren(&mv, &uv, &off_a, &off_b), 3);
    EXPECT_GT(fnv_Messparameter(3, 1), 0);
    edit(2, "M10x1.5-6H GO");
    edit(15, "9.026");
    edit(16, "1.5");
    edit(18, "60");
    edit(27, "1");
    edit(4, "5");
    edit(5, "-3");
    choose(68, 2);
    choose(7, 1);
    start_task();
  }
  // One live tick of the value display: its state (0 a value was read).
  static int tick() {
    intptr_t text = 0, division = 0;
    int32_t first = -1, flag = 0, bar = 200, beyond = 0;
    return fnl_MessenX(&text, &first, &flag, &division, &bar, &beyond);
  }
  static int take_enabled() {
    int32_t k1, k2, k3, k4, take = -1, calibrated;
    fnv_InitMesstasten(&k1, &k2, &k3, &k4, &take, &calibrated);
    return take;
  }
  static int take() {
    intptr_t mean = 0;
    char* spread = nullptr;
    int32_t fit = 0;
    return fnl_MessAktionen(1, 0, &mean, &spread, &fit);
  }
  // Types a temperature with the query entry (code 20 the scales, 21 the
  // setting standard before the first point, the gauge after it).
  static void type_temperature(int code, const char* degrees) {
    char text[32];
    std::snprintf(text, sizeof text, "%s", degrees);
    char* p = text;
    fnl_AskParam2Text(code, &p, 0);
  }
};

// A counter fault of the X channel: the value was not read, so the take
// key is locked and a take (key or trigger) adds no reading; the first good
// reading after it unlocks the key, and only that reading is taken.
class CounterFaultTake : public ThreadTask, public ::testing::WithParamInterface<const char*> {};

TEST_P(CounterFaultTake, NoReadingIsTaken) {
  thread_task(std::string("setting_standard=10.33\nworkpiece=10.3292\ncounter_fault=") +
              GetParam() + "\n");
  place(Gauge::setting_standard);
  EXPECT_EQ(take_enabled(), 0);  // nothing read yet in this task
  EXPECT_NE(tick(), 0);
  EXPECT_EQ(take_enabled(), 0);
  EXPECT_EQ(take(), 2);
  intptr_t mean = 0;
  char* spread = nullptr;
  int32_t fit = 0;
  EXPECT_EQ(fnl_MessAktionen(5, 0, &mean, &spread, &fit), 2);
  EXPECT_EQ(kalk::lauf.punktanzahl, 0);
  EXPECT_STREQ(kalk::seitenzeile[1], " ");  // the series list is empty

  sim::machine::set_counter_fault(sim::machine::CounterFault::none);
  int state = tick();
  for (int i = 0; i < 5 && state != 0; ++i) state = tick();  // after the new reference run
  ASSERT_EQ(state, 0);
  EXPECT_EQ(take_enabled(), 1);
  take();
  ASSERT_EQ(kalk::lauf.punktanzahl, 1);
  EXPECT_NEAR(kalk::lauf.punktwerte[1] + kalk::lauf.nullversatz, 10.33, 0.0005);
}

INSTANTIATE_TEST_SUITE_P(Faults, CounterFaultTake,
                         ::testing::Values("status", "amplitude", "frequency", "latch"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                           return std::string(i.param);
                         });

// The thread task measured with the temperature correction on and the
// temperatures typed as the machine has them: the scales, the setting
// standard before its point and the gauge after it. Point 1's result.
class TypedTemperatures : public ThreadTask {
 protected:
  static double measured(double scale, double gauges) {
    char setup[200], s[16], g[16];
    std::snprintf(setup, sizeof setup,
                  "setting_standard=10.33\nworkpiece=10.3292\nworkpiece_temperature=%.2f\n"
                  "scale_temperature=%.2f\n",
                  gauges, scale);
    std::snprintf(s, sizeof s, "%.2f", scale);
    std::snprintf(g, sizeof g, "%.2f", gauges);
    thread_task(setup);
    kalk::akt.temperaturkorrektur = 1;
    type_temperature(20, s);
    type_temperature(21, g);                               // the setting standard, before its point
    EXPECT_DOUBLE_EQ(kalk::glob.ausdehnung_normal, 11.5);  // the chosen standard's coefficient
    prompt();  // the prompt of point 0 starts from no zero offset
    place(Gauge::setting_standard);
    take_series();
    EXPECT_DOUBLE_EQ(kalk::glob.temperatur_normal, gauges);
    type_temperature(21, g);  // the gauge
    for (int point = 1; point <= 2; ++point) {
      prompt();
      place(Gauge::workpiece);
      take_series();
      EXPECT_DOUBLE_EQ(kalk::messerg[point].temperatur, gauges) << point;
    }
    EXPECT_DOUBLE_EQ(kalk::glob.temperatur_lehre, gauges);  // the record's gauge temperature
    EXPECT_DOUBLE_EQ(kalk::lauf.lehrentemperatur, gauges);  // the result file's
    EXPECT_DOUBLE_EQ(kalk::glob.temperatur_massstab, scale);
    return kalk::messpunkt[1][1];
  }
};

// Gauge and setting standard away from 20 degC: the typed temperatures
// reach the correction to 20 degC, which corrects the pitch diameter by the
// gauge's expansion and the standard's size by its own, so that the result
// is that at 20 degC within what the rule leaves (the pitch diameter
// corrected in place of the size over the wires: (10.33 - 8.95) x 11.5e-6
// per K, 16 nm/K). Without the standard's temperature the result at 23 degC
// was 300 nm off.
TEST_F(TypedTemperatures, ResultAsAt20Degrees) {
  const double at20 = measured(20.0, 20.0);
  EXPECT_NEAR(at20, pitch_diameter_over_wires(10.3292, 1.5, 60.0, 0.866), 0.0001);
  const struct {
    double scale, gauges;
  } cases[] = {{23.0, 23.0}, {18.5, 18.5}, {24.0, 22.0}, {20.0, 23.0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(measured(c.scale, c.gauges), at20, 0.00006)
        << "scale " << c.scale << ", gauges " << c.gauges;
  }
}

TEST_F(WholeMeasurement, ThreadPlugGaugeOverThreeWiresAgainstASettingStandard) {
  // M10x1.5: the wires of 0.866 mm span 10.32920 mm on the gauge; the
  // setting standard is a stack of 10.33 mm.
  const double over_wires = 10.3292, standard = 10.33, wire = 0.866;
  machine("setting_standard=10.33\nworkpiece=10.3292\ntemperature=20\nnoise=0\n");
  start_program("UNIT=220\r\n");
  kuvtest::write_file(kuvtest::test_folder() + "/mscomment.txt", "2\r\n");
  kalk::normal1[0] = 2;
  kalk::normal1[1] = 10.0;
  kalk::normal1[2] = standard;
  // The wires of the metric series are calibrated with their flattening.
  kalk::lauf.drahtohneabplattung[1] = 1;

  // Gauge type: a thread plug gauge of ISO 1502 from the catalogue.
  EXPECT_EQ(fii_Lehrenart_gn(210, 1), 0);
  // Method 3 (thread over three wires), sub-method 1 (against a setting
  // standard).
  int mv = 3, uv = 0, off_a = -1, off_b = -1;
  EXPECT_EQ(fnv_AskUnterverfahren(&mv, &uv, &off_a, &off_b), 3);
  EXPECT_GT(fnv_Messparameter(3, 1), 0);
  EXPECT_EQ(edit(2, "M10x1.5-6H GO"), "M10x1.5-6H GO");
  EXPECT_EQ(edit(15, "9.026"), "   9.0260");
  EXPECT_EQ(edit(16, "1.5"), "   1.5000");
  EXPECT_EQ(edit(18, "60"), "   60.00");
  edit(27, "1");
  EXPECT_EQ(edit(4, "5"), "   5.00");
  EXPECT_EQ(edit(5, "-3"), "  -3.00");
  choose(68, 2);
  choose(7, 1);
  // The best wire of the metric series for the pitch.
  EXPECT_DOUBLE_EQ(kalk::akt.draht, wire);
  start_task();
  EXPECT_DOUBLE_EQ(kalk::akt.einstellmass, standard);
  EXPECT_EQ(kalk::lauf.punktzahl, 2);
  EXPECT_DOUBLE_EQ(kalk::lauf.bezugsmass, standard);

  EXPECT_EQ(measure_as_prompted(), 3);  // the setting standard and two points

  const double expected = pitch_diameter_over_wires(over_wires, 1.5, 60.0, wire);
  for (int point = 1; point <= 2; ++point) {
    EXPECT_NEAR(kalk::messpunkt[point][1], expected, 0.0001) << point;
    EXPECT_NEAR(kalk::messerg[point].abweichung, expected - 9.026, 0.0001) << point;
  }
  const std::string protocol = result_page_and_protocol();
  EXPECT_NEAR(protocol_value(protocol, 1), expected, 0.0001) << protocol;
  EXPECT_NEAR(protocol_value(protocol, 2), expected, 0.0001) << protocol;
  EXPECT_NE(protocol.find("M10x1.5-6H GO"), std::string::npos) << protocol;
}


// One call of the set dispatcher with text buffers of its own.
struct SetAction {
  char pb[200] = "", qb[200] = "", rb[200] = "", sb[200] = "", tb[200] = "";
  char *p = pb, *q = qb, *r = rb, *s = sb, *t = tb;
  int operator()(int action, int index = 0, const char* pt = "", const char* qt = "",
                 const char* rt = "") {
    std::snprintf(pb, sizeof pb, "%s", pt);
    std::snprintf(qb, sizeof qb, "%s", qt);
    std::snprintf(rb, sizeof rb, "%s", rt);
    p = pb, q = qb, r = rb, s = sb, t = tb;
    return fnl_SatzAktion(action, index, &p, &q, &r, &s, &t);
  }
};

// One gauge block of the set: nominal size, deviation of its reference
// block, the deviations (um) of the centre and the four corners as the
// machine finds them, and the grade and limits expected.
struct SetBlock {
  const char* nominal;
  const char* reference;  // um
  double centre, corner[4];
  int grade;              // accuracy grade 0..5 of the standards catalogue
  double te, tv;          // limits of grade 1 of the gauge-block standard (um)
};

// Limits of grade 1 from the gauge-block tolerance table (te and tv of
// grade 1 for the ranges up to 10, 25, 50 and 100 mm). The grades follow
// the accuracy-grade table of the catalogue: the first grade whose
// variation tolerance covers the variation and whose limit deviation covers
// the largest deviation (up to 10 mm: tv 0.10 / te 0.12 for grade 0, te 0.2
// for grade 1; up to 25 mm: te 0.14 / 0.3; up to 50 mm: te 0.2 / 0.4 / 0.8;
// up to 100 mm: tv 0.12 / 0.2, te 0.6 / 1.2 for grades 1 and 2).
const SetBlock set_blocks[5] = {
    {"1.005", "0", 0.05, {0.08, 0.02, 0.05, 0.06}, 0, 0.20, 0.16},
    {"10", "0.05", 0.15, {0.19, 0.10, 0.15, 0.12}, 1, 0.20, 0.16},
    {"25", "-0.05", -0.20, {-0.25, -0.17, -0.20, -0.22}, 1, 0.30, 0.16},
    {"50", "0.1", 0.45, {0.50, 0.42, 0.45, 0.44}, 2, 0.40, 0.18},
    {"100", "0", 0.90, {1.00, 0.85, 0.90, 0.95}, 2, 0.60, 0.20},
};

TEST_F(WholeMeasurement, GaugeBlockSetOfFiveBlocksWithGradesOfTheCatalogue) {
  machine("setting_standard=10\nworkpiece=10\ntemperature=20\nnoise=0\n");
  start_program("UNIT=220\r\n");
  kalk::akt.nachkommastellen = 5;
  int mv = 14, uv = 0, off_a = -1, off_b = -1;
  EXPECT_EQ(fnv_AskUnterverfahren(&mv, &uv, &off_a, &off_b), 14);
  EXPECT_GT(fnv_Messparameter(14, 0), 0);
  EXPECT_EQ(kalk::amp.satzart, 1);  // gauge blocks
  EXPECT_EQ(edit(2, "Set 4711"), "Set 4711");

  // The set: five blocks, their limits from grade 1 of the gauge-block
  // standard in the catalogue, and a reference block for each.
  SetAction set;
  kalk::amp.gradwahl = 1;
  set(43);
  EXPECT_EQ(set(13), 5);
  kalk::basissatz.anzahl = 0;
  for (const SetBlock& b : set_blocks) {
    set(2, 0, b.nominal, "0", "0");
    set(21, 0, b.nominal, b.reference, "-");
  }
  set(32, 1);
  set(33, 3);
  EXPECT_EQ(fnl_SatzParam(1, 7), 7);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(kalk::satz.oben[i], set_blocks[i].te / 1000, 1e-12) << i;
    EXPECT_NEAR(kalk::satz.unten[i], -set_blocks[i].te / 1000, 1e-12) << i;
    EXPECT_NEAR(kalk::satz.dritt[i], set_blocks[i].tv / 1000, 1e-12) << i;
  }

  // Block by block: its reference block, a task of seven points (centre,
  // four corners, centre, closing reading on the reference block) after the
  // reference point.
  for (int n = 1; n <= 5; ++n) {
    const SetBlock& b = set_blocks[n - 1];
    const double N = std::atof(b.nominal), R = N + std::atof(b.reference) / 1000;
    ASSERT_EQ(set(17), n);
    EXPECT_EQ(set(8, 0), n);
    EXPECT_EQ(set(51, n), n);
    set(52, n);
    EXPECT_DOUBLE_EQ(kalk::glob.referenzmass, R);
    start_task();
    EXPECT_EQ(kalk::lauf.punktzahl, 7);
    const double on_block[7] = {b.centre, b.corner[0], b.corner[1], b.corner[2], b.corner[3], b.centre, 0};
    int left = 1;
    for (int series = 0; left && series < 8; ++series) {
      const int point = kalk::akt.mstelle;
      const Prompt p = prompt();
      EXPECT_EQ(p.line1, "Place the gauge") << n << "/" << point;
      // The reference block at the reference point and for the closing
      // reading, the block itself for the other five-point readings.
      const bool reference = point == 0 || point == 7;
      char setup[160];
      std::snprintf(setup, sizeof setup, "setting_standard=%.7f\nworkpiece=%.7f\n", R,
                    N + (point >= 1 && point <= 6 ? on_block[point - 1] : 0) / 1000);
      sim::machine::apply(sim::machine::parse(setup));
      place(reference ? Gauge::setting_standard : Gauge::workpiece);
      left = take_series();
      // Each point's result is its size, from its first evaluation on.
      if (point >= 1) {
        EXPECT_NEAR(kalk::messpunkt[point][1], reference ? R : N + on_block[point - 1] / 1000, 1e-9)
            << n << "/" << point;
      }
    }
    EXPECT_EQ(left, 0) << n;
    EXPECT_EQ(fnl_MessAbbruch(1), 1);
  }
  EXPECT_EQ(set(17), 0);  // every block has its readings

  for (int n = 1; n <= 5; ++n) {
    const SetBlock& b = set_blocks[n - 1];
    const double N = std::atof(b.nominal);
    double hi = b.centre, lo = b.centre;
    for (double c : b.corner) hi = std::max(hi, c), lo = std::min(lo, c);
    EXPECT_NEAR(kalk::satzwerte.messwert[n - 1][0], N + b.centre / 1000, 1e-9) << n;
    EXPECT_NEAR(kalk::satzwerte.messwert[n - 1][6], N + std::atof(b.reference) / 1000, 1e-9) << n;
    // The block line: five-point evaluation and grade.
    const kalk::fuenfpunkt_t f = kalk::fuenfpunkt(n - 1);
    EXPECT_NEAR(f.mittenabweichung, b.centre, 1e-6) << n;
    EXPECT_NEAR(f.variation, hi - lo, 1e-6) << n;
    EXPECT_NEAR(f.groesste, std::fabs(hi) >= std::fabs(lo) ? hi : lo, 1e-6) << n;
    EXPECT_EQ(f.grad, b.grade) << n;
  }

  const std::string protocol = result_page_and_protocol();
  EXPECT_NE(protocol.find("Set 4711"), std::string::npos) << protocol;
  for (int n = 1; n <= 5; ++n) {
    const SetBlock& b = set_blocks[n - 1];
    const double N = std::atof(b.nominal);
    char head[8];
    std::snprintf(head, sizeof head, "\n   %d ", n);
    const size_t at = protocol.find(head);
    ASSERT_NE(at, std::string::npos) << n << protocol;
    const std::string row = protocol.substr(at + 1, protocol.find('\n', at + 1) - at - 1);
    // Nominal size, then the centre length and the grade at the row's end.
    EXPECT_NEAR(std::atof(row.c_str() + 4), N, 1e-9) << row;
    char length[32];
    std::snprintf(length, sizeof length, "%.5f", N + b.centre / 1000);
    EXPECT_NE(row.find(length), std::string::npos) << row;
    EXPECT_EQ(std::atoi(row.c_str() + row.size() - 5), b.grade) << row;
  }
}

}  // namespace
