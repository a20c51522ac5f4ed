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

#include "iso/iso.h"
#include "kalk/configuration.h"
#include "kalk/gauge_block_sets.h"
#include "kalk/parameters.h"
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
  // table, the setting standards and three readings per point.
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
  int hardware = 0;
  ASSERT_EQ(fnl_CheckMessbed(&hardware), 0);
  EXPECT_DOUBLE_EQ(kalk::akt.einstellmass, standard);

  intptr_t title = 0, picture = 0;
  char *line1 = nullptr, *line2 = nullptr;
  int32_t online = 0;
  fnb_Messaufgabe(&title, &line1, &line2, &picture, &online);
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

}  // namespace
