// A whole measurement through the program's dialog on the simulated machine,
// with the core's own chart data and the printing library's own drawing: a
// dial-gauge task set up on the parameter screen and the measuring-means
// display and started from the main window, live values that follow the
// slide, the points taken with the measuring key at the positions the task's
// prompt names, the evaluated result on the result page, the chart of that
// run in the chart window, and the record stored, loaded back with its
// charts and printed with the keys of the record windows.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kuvxp_fixture.h"
#include "platform/filedialog.h"
#include "platform/msgbox.h"
#include "sim/machine.h"

namespace {

// The set-up file of the simulated machine: 20 degC everywhere, no noise, no
// gauge under the probe, the slide at its zero.
constexpr const char* machine_setup =
    "# dial gauge on the measuring slide\n"
    "temperature = 20\n"
    "noise = 0\n"
    "gauge = none\n"
    "position = 0\n";

// The task's five positions (mm) and how far the dial gauge's marks lie
// from them (mm): the slide stops where the gauge shows each mark.
constexpr double positions[5] = {0.2, 0.4, 0.6, 0.8, 1.0};
constexpr double deviations[5] = {0.0012, 0.0008, -0.0015, 0.0002, 0.0010};

// A text of a Windows metafile with the face of the font selected when it
// was drawn (empty when none was).
struct MetafileText {
  std::string text, face;
};

// The texts of a Windows metafile's bytes (an 18-byte header, then records
// of their size in 16-bit words, their function and its parameters), each
// with the face of the font selected then: fonts, pens and brushes take the
// lowest free slot of the file's object table, which counts from 0, a
// select names a slot, a delete frees one.
std::vector<MetafileText> metafile_texts(const std::string& wmf) {
  constexpr uint16_t create_pen = 0x02FA, create_brush = 0x02FC, create_font = 0x02FB;
  constexpr uint16_t select = 0x012D, remove = 0x01F0, text_out = 0x0521, eof = 0x0000;
  auto u16 = [&](size_t at) {
    uint16_t v = 0;
    if (at + 2 <= wmf.size()) std::memcpy(&v, wmf.data() + at, 2);
    return v;
  };
  std::vector<std::string> table;  // a font's face; "" a pen or brush; "\x7F" a free place
  std::string face;
  std::vector<MetafileText> out;
  size_t at = 18;
  while (at + 6 <= wmf.size()) {
    uint32_t words = 0;
    std::memcpy(&words, wmf.data() + at, 4);
    const uint16_t function = u16(at + 4);
    if (words < 3 || function == eof) break;
    const size_t p = at + 6;
    if (function == create_pen || function == create_brush || function == create_font) {
      std::string what = function == create_font ? std::string(wmf.c_str() + p + 18) : "";
      size_t place = 0;
      while (place < table.size() && table[place] != "\x7F") ++place;
      if (place == table.size()) table.push_back(what);
      else table[place] = what;
    } else if (function == select && u16(p) < table.size()) {
      if (!table[u16(p)].empty()) face = table[u16(p)];
    } else if (function == remove && u16(p) < table.size()) {
      table[u16(p)] = "\x7F";
    } else if (function == text_out) {
      out.push_back(MetafileText{wmf.substr(p + 2, u16(p)), face});
    }
    at += size_t(words) * 2;
  }
  return out;
}

// What a shell command printed.
std::string command_output(const std::string& command) {
  std::string out;
  if (FILE* f = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
    ::pclose(f);
  }
  return out;
}

class Messlauf : public kuvtest::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    std::filesystem::create_directories(kuvtest::test_folder() + "/temp");
    std::filesystem::create_directories(kuvtest::test_folder() + "/prot");
    ASSERT_NO_FATAL_FAILURE(kuvtest::simulated_machine(machine_setup));
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
    ASSERT_NO_FATAL_FAILURE(kuvtest::counter_card_machine(*kit));
  }
  // The dial-gauge method chosen by its name on the parameter screen, the
  // gauge named, and the series of the task: the deviation term fe over
  // five positions of 0.2 mm. The range runs from the first position to
  // the last and fe may span 3 micrometres (the parameter screen); the
  // start at the first position, the step of 0.2 mm, one reading per point
  // and the charts on are typed on the measuring-means task display, so
  // that the set-up check at the task start lays the same five positions.
  // No reference size of the instrument is typed: the task's positions are
  // its reference. `fe` is the limit typed.
  void choose_dial_gauge_method(const char* fe = "3") {
    ASSERT_NO_FATAL_FAILURE(kuvtest::dial_gauge_task(*kit, "DG-0001", {{"fe", fe}}));
    if (kit->integer("CbRecGrafik", AT_active) == 0) {
      ASSERT_TRUE(kit->click("CbRecGrafik"));
    }
    kit->run_until_idle();
    EXPECT_EQ(kit->integer("CbRecGrafik", AT_active), 1);
    ASSERT_TRUE(kit->click("PushRecAb"));
    kit->run_until_idle();
  }
  // The result page's row of point n: its position, reading and deviation
  // (mm); false when the page has no such row.
  bool page_row(const std::string& page, int n, double& position, double& reading,
                double& deviation) {
    char start[16];
    std::snprintf(start, sizeof start, "\n%4d ", n);
    const size_t at = page.find(start);
    if (at == std::string::npos) return false;
    return std::sscanf(page.c_str() + at + 5, "%lf %lf %lf", &position, &reading, &deviation) == 3;
  }
  // The ten live cells as one text.
  std::string cells() {
    std::string s;
    for (int k = 1; k <= 10; ++k) s += kit->text("SttMeasAnzeige_" + std::to_string(k), AT_text);
    return s;
  }
  // Moves the slide and lets the measuring timer show it.
  void slide_to(double mm) {
    sim::machine::place(0, mm);
    ASSERT_TRUE(kit->fire_timer("TimMeas"));
  }
};

TEST_F(Messlauf, DialGaugeTaskFromStartToPrintedRecord) {
  // The operator chooses the dial-gauge method by its name on the parameter
  // screen, names the gauge and hands the field over: the task start runs
  // the set-up check, which refuses a gauge without its identity.
  choose_dial_gauge_method();
  // The task starts from the main window; the live value follows the slide.
  ASSERT_TRUE(kit->click("MDaso1_2"));
  kit->run_until_idle();
  ASSERT_EQ(kuvtest::trimmed(kit->text("SttMessbedFehler", AT_text)), "");
  ASSERT_EQ(kit->integer("FMeas", AT_visible), 1);
  EXPECT_FALSE(kit->text("FMeas", AT_title).empty());
  slide_to(0.0);
  EXPECT_EQ(cells(), "    0.0000");
  slide_to(0.3333);
  EXPECT_EQ(kit->text("SttZwert_4_L", AT_text), "    0.3333");
  EXPECT_EQ(cells(), "    0.3333");

  // The task's prompt starts the dial-gauge task on its first mark (point
  // 1, the task's zero): no reference point is taken before it.
  ASSERT_EQ(kuvtest::trimmed(kit->text("SttMeasPunkt", AT_text)), "1");
  EXPECT_NE(kit->text("SttMeasHinweis1", AT_text), "");
  // Each mark of the dial gauge: the prompt names the position to go to;
  // the slide goes where the gauge shows it, and one reading with the
  // measuring key completes and evaluates the point.
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(kuvtest::trimmed(kit->text("SttMeasPunkt", AT_text)), std::to_string(i + 1));
    const double target = std::atof(kit->text("SttMeasHinweis3", AT_text).c_str());
    EXPECT_NEAR(target, positions[i], 1e-9) << i;
    slide_to(target + deviations[i]);
    ASSERT_TRUE(kit->click("PushMeasNehmen")) << i;
    kit->run_until_idle();
  }
  // The last point ended the task and showed the result page.
  EXPECT_EQ(kit->integer("TimMeas", AT_active), 0);
  EXPECT_EQ(kit->integer("FMeas", AT_visible), 0);
  EXPECT_EQ(kit->integer("FNext", AT_visible), 1);
  std::string page = kit->text("EdtFNext", AT_content);
  ASSERT_FALSE(page.empty());
  // The page's rows: the first mark is the task's zero (its reading is the
  // start size); the other marks are read where the slide stands, from that
  // zero. Each deviation is the position less the reading; fe is their span.
  double lo = 0, hi = 0;
  double shown_position[5], shown_deviation[5];
  for (int i = 0; i < 5; ++i) {
    const double from_zero = deviations[i] - deviations[0];
    double& position = shown_position[i];
    double& deviation = shown_deviation[i];
    double reading = 0;
    ASSERT_TRUE(page_row(page, i + 1, position, reading, deviation)) << i << page;
    EXPECT_NEAR(position, positions[i], 1e-9) << i;
    EXPECT_NEAR(reading, positions[i] + from_zero, 1e-9) << i;
    EXPECT_NEAR(deviation, -from_zero, 1e-9) << i;
    lo = std::min(lo, -from_zero);
    hi = std::max(hi, -from_zero);
  }
  double none[3];
  EXPECT_FALSE(page_row(page, 6, none[0], none[1], none[2])) << page;
  // The page gives fe in micrometres.
  char fe[32];
  std::snprintf(fe, sizeof fe, " %.1f ", (hi - lo) * 1000.0);
  EXPECT_NE(page.find(fe), std::string::npos) << page;
  // fe lies within the limit typed: the page's verdict says so.
  EXPECT_NE(page.find("Innerhalb der Toleranz"), std::string::npos) << page;

  // The chart key of the result page shows the series of this run: the
  // position axis runs in four steps from the first position to the last,
  // and the curve runs through each point's deviation (in micrometres) over
  // its position, as the page lists them.
  ASSERT_TRUE(kit->click("PushNextAChart"));
  kit->run_until_idle();
  EXPECT_EQ(kit->integer("FDiagramm", AT_visible), 1);
  auto chart = kit->canvas("CnvDiagramm1");
  const int x0 = 95250 / kit->integer("CnvDiagramm1", AT_width), y0 = 1100;
  std::vector<std::pair<int, double>> x_labels, y_labels;  // position in the chart, value
  for (const auto& item : chart.items) {
    if (item.kind != "text") continue;
    if (item.y1 == y0 + 150) x_labels.push_back({item.x1, std::atof(item.text.c_str())});
    else if (item.x1 < x0) y_labels.push_back({-item.y1, std::atof(item.text.c_str())});
  }
  std::sort(x_labels.begin(), x_labels.end());
  std::sort(y_labels.begin(), y_labels.end());
  ASSERT_EQ(x_labels.size(), 5u);
  ASSERT_GE(y_labels.size(), 3u);
  EXPECT_NEAR(x_labels.front().second, positions[0], 1e-9);
  EXPECT_NEAR(x_labels.back().second, positions[4], 1e-9);
  const double x_start = x_labels.front().second, x_span = x_labels.back().second - x_start;
  const double y_low = y_labels.front().second, y_span = y_labels.back().second - y_low;
  ASSERT_GT(y_span, 0.0);
  std::vector<dialogkit::test::DrawnItem> curve;
  for (const auto& item : chart.items)
    if (item.kind == "line" && item.foreground == "ColBlack" && item.line_width == 1 &&
        item.line_style == 0 && item.x1 != item.x2)
      curve.push_back(item);
  // A point of the chart, to one unit of its 1000.
  auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
  for (int i = 0; i + 1 < 5; ++i) {
    int x[2], y[2];
    for (int k = 0; k < 2; ++k) {
      x[k] = x0 + static_cast<int>((shown_position[i + k] - x_start) * 1000.0 / x_span);
      y[k] = y0 - static_cast<int>((shown_deviation[i + k] * 1000.0 - y_low) * 1000.0 / y_span);
    }
    bool found = false;
    for (const auto& s : curve)
      found =
          found || (near(s.x1, x[0]) && near(s.y1, y[0]) && near(s.x2, x[1]) && near(s.y2, y[1]));
    EXPECT_TRUE(found) << "segment " << i;
  }
  // The screenshot is not blank: the chart's black lines are on it.
  ASSERT_TRUE(kit->screen());
  std::string png = kuvtest::test_folder() + "/chart.png";
  ASSERT_TRUE(kit->grab("FDiagramm", png));
  QImage shot(QString::fromStdString(png));
  ASSERT_FALSE(shot.isNull());
  int dark = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (qGray(shot.pixel(x, y)) < 80) ++dark;
  EXPECT_GT(dark, 200);

  // The record: the protocol stands in the record window; its store key
  // keeps it with both charts under the name the operator chooses, the load
  // window brings it back with its charts and writes it back unchanged, and
  // the print key prints it to PDF.
  EXPECT_EQ(kit->integer("FRec", AT_visible), 1);
  std::string body = kit->text("EdtFRec", AT_content);
  ASSERT_FALSE(body.empty());
  const std::string record = kuvtest::test_folder() + "/prot/dial.prk";
  plat::set_file_dialog_policy([&](const plat::FileDialogRequest&) {
    return plat::FileDialogAnswer{true, record};
  });
  ASSERT_TRUE(kit->click("PushRecoASp"));
  kit->run_until_idle();
  std::string stored = kuvtest::read_file(record);
  ASSERT_GT(stored.size(), 11u);
  std::string marker = "grafik";
  for (int i = 0; i < 6; ++i) marker[i] = static_cast<char>(marker[i] + 2 * i);
  EXPECT_EQ(stored.substr(0, 6), marker);
  // The text, then the first chart as a Windows metafile on disk.
  uint32_t n = 0, m = 0;
  std::memcpy(&n, stored.data() + 7, 4);
  ASSERT_LT(11u + n + 4u, stored.size());
  std::memcpy(&m, stored.data() + 11 + n, 4);
  EXPECT_GT(m, 18u);
  EXPECT_EQ(stored.substr(15 + n, 2), std::string("\x01\x00", 2));
  // Every text of the chart stands in the chart's font, the title first; a
  // micro sign is the Symbol face's m.
  const std::vector<MetafileText> texts = metafile_texts(stored.substr(15 + n, m));
  ASSERT_GT(texts.size(), 5u);
  EXPECT_EQ(texts[0].text, kuvtest::trimmed(kit->text("FDiagramm", AT_title)));
  for (const MetafileText& t : texts)
    EXPECT_EQ(t.face, t.text == "m" ? "Symbol" : "PL Courier New") << t.text;
  ASSERT_TRUE(kit->click("MDaso4_0"));
  kit->run_until_idle();
  EXPECT_EQ(kit->integer("FRec2", AT_visible), 1);
  EXPECT_NE(kit->text("EdtFRec2", AT_content).find(body), std::string::npos);
  ASSERT_TRUE(kit->click("PushFRec2Sichern"));
  kit->run_until_idle();
  plat::set_file_dialog_policy({});
  EXPECT_EQ(kuvtest::read_file(record), stored);
  std::string pdf = kuvtest::test_folder() + "/record.pdf";
  ::setenv("KUV_PRINT_FILE", pdf.c_str(), 1);
  ASSERT_TRUE(kit->click("PushRecoADru"));
  kit->run_until_idle();
  EXPECT_EQ(kuvtest::read_file(pdf).substr(0, 5), "%PDF-");
  // The printed chart's unit is one word, its micro sign with its m, as in
  // the record's text: no micro sign (nor Greek mu) stands apart from it.
  const std::string printed = command_output("pdftotext '" + pdf + "' - 2>/dev/null");
  const std::regex unit("\xC2\xB5m");
  EXPECT_EQ(std::distance(std::sregex_iterator(printed.begin(), printed.end(), unit),
                          std::sregex_iterator()),
            2)
      << printed;
  EXPECT_FALSE(std::regex_search(printed, std::regex("(\xC2\xB5|\xCE\xBC)\\s+m"))) << printed;
}

// With the database export of the options file, the switch of the
// database window sends the task's record back to the outside database:
// from the second point on, each point evaluated writes the record as
// brelwcal.db. Without the switch no record is written.
TEST_F(Messlauf, DatabaseSwitchWritesTheTransferRecordDuringTheTask) {
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", "MK-EXPORT=1\r\n");
  // The options are read again, as at the next program start.
  fnv_OptionenLesen();
  const std::string satz = kuvtest::test_folder() + "/brelwcal.db";
  std::filesystem::remove(satz);
  choose_dial_gauge_method();
  ASSERT_TRUE(kit->click("MDaso1_2"));
  kit->run_until_idle();
  ASSERT_EQ(kit->integer("FMeas", AT_visible), 1);
  auto punkt = [&](int i) {
    const double target = std::atof(kit->text("SttMeasHinweis3", AT_text).c_str());
    slide_to(target + deviations[i]);
    ASSERT_TRUE(kit->click("PushMeasNehmen")) << i;
    kit->run_until_idle();
  };
  punkt(0);
  punkt(1);
  EXPECT_FALSE(std::filesystem::exists(satz));
  // The switch in the database window, opened from the main menu.
  ASSERT_TRUE(kit->click("MKunden"));
  kit->run_until_idle();
  ASSERT_EQ(kit->integer("FStore_DBEING", AT_visible), 1);
  ASSERT_EQ(kit->integer("CbDBEING_Auto", AT_active), 0);
  ASSERT_TRUE(kit->click("CbDBEING_Auto"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("PushDBEING_Ende"));
  kit->run_until_idle();
  punkt(2);
  ASSERT_TRUE(std::filesystem::exists(satz));
  // The record is the task's: the gauge's identifier on its first line,
  // which ends as the lines of a text file do (CR LF).
  std::ifstream f(satz, std::ios::binary);
  std::string zeile;
  std::getline(f, zeile);
  EXPECT_EQ(zeile, "DG-0001\r");
  std::filesystem::remove(satz);
  std::filesystem::remove(kuvtest::test_folder() + "/kuvxp.ini");
}

// A dial-gauge task whose error term fe has no limit would find every point
// out of tolerance: the task start's set-up check stops it with its message,
// and once the limit is typed the task starts.
TEST_F(Messlauf, DialGaugeTaskWithoutItsLimitIsStoppedAtTheStart) {
  choose_dial_gauge_method("0");
  ASSERT_TRUE(kit->click("MDaso1_2"));
  kit->run_until_idle();
  EXPECT_EQ(kuvtest::trimmed(kit->text("SttMessbedFehler", AT_text)),
            "Grenzwert des Pruefmittels fehlt");
  EXPECT_EQ(kit->integer("FMeas", AT_visible), 0);
  choose_dial_gauge_method("3");
  ASSERT_TRUE(kit->click("MDaso1_2"));
  kit->run_until_idle();
  EXPECT_EQ(kuvtest::trimmed(kit->text("SttMessbedFehler", AT_text)), "");
  EXPECT_EQ(kit->integer("FMeas", AT_visible), 1);
}

// A dial-gauge parameter record whose fe limit is not a number ("nan" in the
// first field of its packed limits line) is loaded from the parameter
// screen's load key: the task holds no limit then, and the task start's
// set-up check stops it with its message, as for a limit never typed. The
// same record with a limit starts.
TEST_F(Messlauf, DialGaugeRecordWithALimitThatIsNoNumberIsStoppedAtTheStart) {
  choose_dial_gauge_method("3");
  const std::string record = kuvtest::test_folder() + "/dial.db";
  for (const char* fe : {"       nan", "  0.012000"}) {
    SCOPED_TRACE(fe);
    kuvtest::write_file(record, std::string("DG-1\nobj\nset\n11\n1\n  11.50\n    0.00000\n"
                                            "    0.00000\n    0.00000\n    1.00000\n"
                                            "    0.01000\n") +
                                    fe + "  0.005000  0.020000  0.004000  0.003000\n");
    ASSERT_TRUE(kit->click("MDaso1_8"));
    kit->run_until_idle();
    plat::set_file_dialog_policy([&record](const plat::FileDialogRequest&) {
      return plat::FileDialogAnswer{true, record};
    });
    ASSERT_TRUE(kit->click("PushMb_dbladen"));
    kit->run_until_idle();
    plat::set_file_dialog_policy({});
    ASSERT_EQ(kuvtest::trimmed(kit->text("EdtMb_1", AT_content)), "DG-1");
    ASSERT_TRUE(kit->click("MDaso1_2"));
    kit->run_until_idle();
    const bool refused = fe[7] == 'n';
    EXPECT_EQ(kuvtest::trimmed(kit->text("SttMessbedFehler", AT_text)),
              refused ? "Grenzwert des Pruefmittels fehlt" : "");
    EXPECT_EQ(kit->integer("FMeas", AT_visible), refused ? 0 : 1);
    if (!refused) {
      ASSERT_TRUE(kit->click("PushMeasEnde"));
    }
    kit->run_until_idle();
  }
}

// The laser acceptance run from its menu item: the settings typed reach the
// core, which shows them as it keeps them; armed, the run latches the
// counter card at every step while the slide passes the targets, the
// position shows at every tick, the core's box tells the end, and the
// readings stand in the file chosen.
// The laser window from its menu item, armed from 50 to 60 mm (a step out
// of range typed, which the core does not take) into DASO2.dat; then the
// slide passes from 40 to 62 mm, one timer tick a millimetre.
void laser_run(dialogkit::test::Driver& kit) {
  plat::clear_message_box_log();
  ASSERT_TRUE(kit.click("Mi_Laser"));
  kit.run_until_idle();
  ASSERT_EQ(kit.integer("FLaser", AT_visible), 1);
  ASSERT_EQ(kit.integer("TimLaser", AT_active), 1);
  ASSERT_TRUE(kit.type("EdtLaserAnfang", "50"));
  ASSERT_TRUE(kit.type("EdtLaserEnde", "60"));
  ASSERT_TRUE(kit.type("EdtLaserSchritt", "7000"));  // out of range: the core keeps its step
  ASSERT_TRUE(kit.click("RdbnLaserDatei2"));
  ASSERT_TRUE(kit.click("PushLaserStarten"));
  kit.run_until_idle();
  EXPECT_EQ(kuvtest::trimmed(kit.text("EdtLaserAnfang", AT_content)), "50.00000");
  EXPECT_EQ(kuvtest::trimmed(kit.text("EdtLaserEnde", AT_content)), "60.00000");
  EXPECT_EQ(kuvtest::trimmed(kit.text("EdtLaserSchritt", AT_content)), "2.00000");
  for (double p = 40.0; p <= 62.0; p += 1.0) {
    sim::machine::place(0, p);
    ASSERT_TRUE(kit.fire_timer("TimLaser"));
  }
}

TEST_F(Messlauf, LaserAcceptanceRunFromItsWindow) {
  laser_run(*kit);
  EXPECT_EQ(kuvtest::trimmed(kit->text("SttLaserWert", AT_text)), "62.00000");
  std::vector<std::string> boxes;
  for (const auto& b : plat::message_box_log()) boxes.push_back(b.text);
  EXPECT_EQ(boxes, std::vector<std::string>{"Messung beendet, Antrieb ausschalten. "});
  // Readings when the slide passed 50, 52, ... 60: at 51, 53, ... 61.
  const std::string daso = kuvtest::read_file(kuvtest::test_folder() + "/DASO2.dat");
  EXPECT_EQ(daso.rfind("   6 ; DASO2.dat \r\n\r\n", 0), 0u) << daso;
  EXPECT_NE(daso.find("\n   0 ;     51,00000 \r\n"), std::string::npos) << daso;
  EXPECT_NE(daso.find("\n   5 ;     61,00000 \r\n"), std::string::npos) << daso;
  EXPECT_FALSE(kuvtest::exists(kuvtest::test_folder() + "/DASO1.dat"));
  // A single reading where the slide stands goes to IK4.dat, numbered by
  // the readings of the run before it.
  sim::machine::place(0, 12.5);
  ASSERT_TRUE(kit->click("PushLaserEinzel"));
  EXPECT_EQ(kuvtest::trimmed(kit->text("SttLaserWert", AT_text)), "12.50000");
  EXPECT_EQ(kuvtest::read_file(kuvtest::test_folder() + "/IK4.dat"), "   6 ;     12,50000 \n");
  // Closed, the timer stops.
  ASSERT_TRUE(kit->click("PushLaserEnde"));
  EXPECT_EQ(kit->integer("FLaser", AT_visible), 0);
  EXPECT_EQ(kit->integer("TimLaser", AT_active), 0);
}

// The vibration recording of the diagnostics window takes the live values
// of the measuring window, one a tick; after the samples asked for, the
// core's box tells the end, in the language chosen in the menu.
TEST_F(Messlauf, VibrationRecordingTellsItsEndInTheLanguage) {
  choose_dial_gauge_method();
  ASSERT_TRUE(kit->click("MDaso1_2"));
  kit->run_until_idle();
  ASSERT_EQ(kit->integer("FMeas", AT_visible), 1);
  const struct {
    const char* menu;
    const char* text;
    const char* title;
  } cases[] = {
      {"MDaso5_2", "Measurement finished - points saved", "Vibration measurement"},
      {"MDaso5_1", "Messung beendet-Punkte gespeichert", "Schwingungsmessung"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu);
    ASSERT_TRUE(kit->click(c.menu));
    kit->run_until_idle();
    ASSERT_TRUE(kit->click("Mi_Diagnose"));
    ASSERT_TRUE(kit->type("EdtSchwAnzahl", "2"));
    ASSERT_TRUE(kit->type("EdtSchwVerz", "0"));
    ASSERT_TRUE(kit->click("PushSchwStart"));
    plat::clear_message_box_log();
    for (double mm : {0.30, 0.31, 0.32}) slide_to(mm);
    const std::vector<plat::MessageBoxCall> boxes = plat::message_box_log();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].title, c.title);
    ASSERT_TRUE(kit->click("PushDiagEnde"));
  }
  const std::string samples =
      kuvtest::read_file(kuvtest::test_folder() + "/temp/schwingungstest.txt");
  // The recording keeps the samples before the last tick's.
  EXPECT_NE(samples.find("\n      2        0.31000 +"), std::string::npos) << samples;
}

// With English chosen in the menu, the core's box at the end of the laser
// run speaks English, under its English title.
TEST_F(Messlauf, LaserAcceptanceRunTellsItsEndInTheLanguage) {
  ASSERT_TRUE(kit->click("MDaso5_2"));
  kit->run_until_idle();
  laser_run(*kit);
  const std::vector<plat::MessageBoxCall> boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Measurement finished, switch the drive off. ");
  EXPECT_EQ(boxes[0].title, "Acceptance test");
}

// The measuring-means task display from its menu item: the task's title and
// range and the positions of the term chosen as the core keeps them; a step
// typed and taken lays the positions anew, the position chosen is removed
// with the list key, the travel distances reach the core in order, and the
// positions go to a position file and come back from it (the storing and
// loading windows of the window menu).
TEST_F(Messlauf, MeasuringMeansDisplayShowsAndEditsTheTasksPositions) {
  choose_dial_gauge_method();
  ASSERT_TRUE(kit->click("MDaso1_3"));
  kit->run_until_idle();
  ASSERT_EQ(kit->integer("FRecMM", AT_visible), 1);
  EXPECT_FALSE(kuvtest::trimmed(kit->text("FRecMM", AT_title)).empty());
  EXPECT_NE(kit->text("SttRecBereich1", AT_text).find("0.2000"), std::string::npos)
      << kit->text("SttRecBereich1", AT_text);
  EXPECT_NE(kit->text("SttRecBereich2", AT_text).find("1.0000"), std::string::npos)
      << kit->text("SttRecBereich2", AT_text);
  std::vector<std::string> shown;
  for (const std::string& line : kit->items("LstbPr")) shown.push_back(kuvtest::trimmed(line));
  EXPECT_EQ(shown, (std::vector<std::string>{"0.2000 mm", "0.4000 mm", "0.6000 mm", "0.8000 mm",
                                             "1.0000 mm"}));
  EXPECT_EQ(kit->integer("EdtRec1", AT_visible), 1);
  EXPECT_EQ(kuvtest::trimmed(kit->text("EdtRec2", AT_content)), "0.2000");

  // A step of 0.1 mm: nine positions from the start to the range's end.
  ASSERT_TRUE(kit->type("EdtRec2", "0.1"));
  ASSERT_TRUE(kit->click("PushRecOK"));
  kit->run_until_idle();
  EXPECT_EQ(kit->items("LstbPr").size(), 9u);
  EXPECT_EQ(kuvtest::trimmed(kit->items("LstbPr").back()), "1.0000 mm");
  EXPECT_EQ(kuvtest::trimmed(kit->text("EdtRec2", AT_content)), "0.1000");
  // The third position removed: an irregular series of eight, without a
  // step.
  ASSERT_TRUE(kit->choose("LstbPr", 3));
  ASSERT_TRUE(kit->click("PushRecL"));
  kit->run_until_idle();
  const std::vector<std::string> irregular = kit->items("LstbPr");
  EXPECT_EQ(irregular.size(), 8u);
  EXPECT_EQ(kuvtest::trimmed(irregular[2]), "0.5000 mm");
  EXPECT_EQ(kuvtest::trimmed(kit->text("EdtRec2", AT_content)), "-");

  // The travel distances, the larger first.
  ASSERT_TRUE(kit->type("EdtFwAnfahrt", "1"));
  ASSERT_TRUE(kit->type("EdtFwUeberweg", "3"));
  ASSERT_TRUE(kit->click("PushRecOK"));
  kit->run_until_idle();
  EXPECT_EQ(kuvtest::trimmed(kit->text("EdtFwAnfahrt", AT_content)), "3.0000");
  EXPECT_EQ(kuvtest::trimmed(kit->text("EdtFwUeberweg", AT_content)), "1.0000");

  // The positions written to a position file and read back over a series
  // laid anew.
  const std::string file = kuvtest::test_folder() + "/reihe.mpos";
  plat::set_file_dialog_policy([&](const plat::FileDialogRequest&) {
    return plat::FileDialogAnswer{true, file};
  });
  ASSERT_TRUE(kit->click("Mi_FStore_A"));
  ASSERT_TRUE(kit->click("PushSavePos"));
  kit->run_until_idle();
  const std::string written = kuvtest::read_file(file);
  EXPECT_EQ(written.rfind("start\r\n", 0), 0u) << written;
  EXPECT_NE(written.find("anz\r\n8\r\npos+\r\n"), std::string::npos) << written;
  ASSERT_TRUE(kit->type("EdtRec2", "0.4"));
  ASSERT_TRUE(kit->click("PushRecOK"));
  kit->run_until_idle();
  EXPECT_EQ(kit->items("LstbPr").size(), 3u);
  ASSERT_TRUE(kit->click("Mi_FLoad"));
  ASSERT_TRUE(kit->click("PushLoadPos"));
  kit->run_until_idle();
  plat::set_file_dialog_policy({});
  EXPECT_EQ(kit->items("LstbPr"), irregular);
}

// The readings per point and the chart switch of the task on the
// measuring-means display: what the display shows is what the core holds;
// a number outside 1 to 16, or no number, gets the message and the held
// number stays; the chart switch shows as the core keeps it when the
// display opens again.
TEST_F(Messlauf, ReadingsPerPointAndChartSwitchOnTheMeasuringMeansDisplay) {
  choose_dial_gauge_method();
  auto open_display = [&] {
    ASSERT_TRUE(kit->click("MDaso1_3"));
    kit->run_until_idle();
    ASSERT_EQ(kit->integer("FRecMM", AT_visible), 1);
  };
  open_display();
  EXPECT_EQ(kuvtest::trimmed(kit->text("EdtRecMessungen", AT_content)), "1");
  EXPECT_EQ(kit->integer("CbRecGrafik", AT_active), 1);
  ASSERT_TRUE(kit->type("EdtRecMessungen", "4"));
  ASSERT_TRUE(kit->click("PushRecOK"));
  kit->run_until_idle();
  EXPECT_EQ(kuvtest::trimmed(kit->text("EdtRecMessungen", AT_content)), "4");
  for (const char* typed : {"17", "0", "-3", "x", "2.5"}) {
    plat::clear_message_box_log();
    ASSERT_TRUE(kit->type("EdtRecMessungen", typed));

    ASSERT_TRUE(kit->click("PushRecOK"));
    kit->run_until_idle();
    EXPECT_EQ(kuvtest::trimmed(kit->text("EdtRecMessungen", AT_content)), "4") << typed;
    ASSERT_EQ(plat::message_box_log().size(), 1u) << typed;
    EXPECT_EQ(plat::message_box_log()[0].text,
              "Messungen pro Punkt: \"" + std::string(typed) + "\" (1 ... 16)");
  }
  ASSERT_TRUE(kit->click("CbRecGrafik"));
  kit->run_until_idle();
  EXPECT_EQ(kit->integer("CbRecGrafik", AT_active), 0);
  ASSERT_TRUE(kit->click("PushRecAb"));
  kit->run_until_idle();
  open_display();
  EXPECT_EQ(kit->integer("CbRecGrafik", AT_active), 0);
  EXPECT_EQ(kuvtest::trimmed(kit->text("EdtRecMessungen", AT_content)), "4");
}

}  // namespace

// The boxes the program showed that name the file (the core's and the
// program's own say which file could not be written).
int boxes_naming(const std::string& file) {
  int n = 0;
  for (const auto& box : plat::message_box_log())
    if (box.text.find(file) != std::string::npos) ++n;
  return n;
}

// A whole task on a full disk: the second run of the task finds no room for
// any file. The result page and the record window show nothing of the
// first run's result, the core says which of its files could not be
// written, "Save" keeps the stored record and print file byte for byte and
// tells why, and the parameter record stored before stays as it was. Once
// the disk has room again, the same keys write everything whole.
TEST_F(Messlauf, TaskOnAFullDiskLosesNothingAndSaysSo) {
  choose_dial_gauge_method();
  auto run_task = [&] {
    ASSERT_TRUE(kit->click("MDaso1_2"));
    kit->run_until_idle();
    ASSERT_EQ(kit->integer("FMeas", AT_visible), 1);
    for (int i = 0; i < 5; ++i) {
      const double target = std::atof(kit->text("SttMeasHinweis3", AT_text).c_str());
      slide_to(target + deviations[i]);
      ASSERT_TRUE(kit->click("PushMeasNehmen")) << i;
      kit->run_until_idle();
    }
    ASSERT_EQ(kit->integer("FNext", AT_visible), 1);
  };
  const std::string record = kuvtest::test_folder() + "/prot/dial.prk";
  const std::string parameters = kuvtest::test_folder() + "/dial.db";
  // The file the operator names in the next file dialog.
  std::string chosen;
  plat::set_file_dialog_policy([&](const plat::FileDialogRequest&) {
    return plat::FileDialogAnswer{true, chosen};
  });
  // Presses the key with the file the operator names in its dialog.
  auto press_naming = [&](const char* key, const std::string& file) {
    chosen = file;
    ASSERT_TRUE(kit->click(key)) << key;
    kit->run_until_idle();
  };
  const std::string pdf = kuvtest::test_folder() + "/record.pdf";
  ::setenv("KUV_PRINT_FILE", pdf.c_str(), 1);

  // The first run, with room on the disk: page, record, print and the
  // parameter record are written.
  ASSERT_NO_FATAL_FAILURE(run_task());
  const std::string first_page = kit->text("EdtFNext", AT_content);
  ASSERT_NE(first_page.find("Innerhalb der Toleranz"), std::string::npos) << first_page;
  ASSERT_NO_FATAL_FAILURE(press_naming("PushRecoASp", record));
  const std::string stored = kuvtest::read_file(record);
  ASSERT_GT(stored.size(), 100u);
  ASSERT_TRUE(kit->click("PushRecoADru"));
  kit->run_until_idle();
  const std::string printed = kuvtest::read_file(pdf);
  ASSERT_EQ(printed.substr(0, 5), "%PDF-");
  ASSERT_NO_FATAL_FAILURE(kuvtest::choose_method(*kit, 9));
  ASSERT_NO_FATAL_FAILURE(press_naming("PushMb_dbspeichern", parameters));
  const std::string parameter_record = kuvtest::read_file(parameters);
  ASSERT_NE(parameter_record.find("DG-0001\r\n"), std::string::npos) << parameter_record;
  ASSERT_TRUE(kit->click("PushMbFeld"));
  kit->run_until_idle();

  // The second run on a full disk.
  plat::clear_message_box_log();
  {
    kuvtest::FullDisk full;
    ASSERT_NO_FATAL_FAILURE(run_task());
    // No screen shows the first run's result as this one's, nor an empty
    // record without a word: the core named its page and protocol files.
    EXPECT_EQ(kit->text("EdtFNext", AT_content).find("Innerhalb der Toleranz"), std::string::npos);
    EXPECT_GE(boxes_naming("temp\\kuvprot.pke"), 1);
    EXPECT_GE(boxes_naming("kuvprot.pkf"), 1);
    EXPECT_EQ(kuvtest::trimmed(kit->text("EdtFRec", AT_content)), "");
    // "Save" writes no record of nothing; the stored one stays whole.
    plat::clear_message_box_log();
    ASSERT_NO_FATAL_FAILURE(press_naming("PushRecoASp", record));
    EXPECT_EQ(boxes_naming(record), 1);
    // Printing writes no print file of nothing, and says so.
    ASSERT_TRUE(kit->click("PushRecoADru"));
    kit->run_until_idle();
    EXPECT_EQ(boxes_naming("test.prn"), 1);
    // The parameter record cannot be stored: told, and the old one stays.
    plat::clear_message_box_log();
    ASSERT_NO_FATAL_FAILURE(kuvtest::choose_method(*kit, 9));
    ASSERT_NO_FATAL_FAILURE(press_naming("PushMb_dbspeichern", parameters));
    EXPECT_EQ(boxes_naming(parameters), 1);
    ASSERT_TRUE(kit->click("PushMbFeld"));
    kit->run_until_idle();
  }
  EXPECT_EQ(kuvtest::read_file(record), stored);
  EXPECT_EQ(kuvtest::read_file(pdf), printed);
  EXPECT_EQ(kuvtest::read_file(parameters), parameter_record);
  for (const char* left : {"/prot/dial.prk.tmp", "/record.pdf.tmp", "/dial.db.tmp"})
    EXPECT_FALSE(std::filesystem::exists(kuvtest::test_folder() + left)) << left;

  // With room again, the next run writes its page and record whole.
  plat::clear_message_box_log();
  ASSERT_NO_FATAL_FAILURE(run_task());
  EXPECT_NE(kit->text("EdtFNext", AT_content).find("Innerhalb der Toleranz"), std::string::npos);
  EXPECT_FALSE(kuvtest::trimmed(kit->text("EdtFRec", AT_content)).empty());
  ASSERT_NO_FATAL_FAILURE(press_naming("PushRecoASp", record));
  EXPECT_GT(kuvtest::read_file(record).size(), 100u);
  EXPECT_EQ(boxes_naming(record), 0);
  plat::set_file_dialog_policy({});
}
