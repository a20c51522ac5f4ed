// What the operator sees of the core's small helpers on their roads through
// the screens, in a dial-gauge task on the simulated machine: the ten live
// cells rewritten from the first changed character on, the time line of the
// result page that the options file's "RecordTime=" switches, and the mean
// of the chosen points answered to an outside program on COM1, the serial
// output port that the measuring hardware start opens by "OutputCom=1", and
// the go/no-go values exported from the record window with decimal commas.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "fixture.h"
#include "kuvxp_fixture.h"
#include "platform/filedialog.h"
#include "platform/serial.h"
#include "sim/machine.h"
#include "sim/serialdev.h"

namespace {

// The set-up file of the simulated machine: 20 degC everywhere, no noise, no
// gauge under the probe, the slide at its zero.
constexpr const char* machine_setup =
    "temperature = 20\n"
    "noise = 0\n"
    "gauge = none\n"
    "position = 0\n";

// How far the dial gauge's marks lie from the task's five positions (mm).
constexpr double deviations[5] = {0.0012, 0.0008, -0.0015, 0.0002, 0.0010};

// An outside program on a serial port: it sends its requests when the test
// says so and notes what comes back.
class OutsideProgram : public sim::SerialDevice {
 public:
  explicit OutsideProgram(int port) : sim::SerialDevice(port) { start(); }
  ~OutsideProgram() override { stop(); }

 protected:
  // Bytes that come back are only noted (by the base).
  void on_byte(char) override {}
};

// A case on the program with the options file given, the simulated machine
// and the counter card as the X measuring system.
class Verdrahtung : public kuvtest::ProgramTest {
 protected:
  // Writes the options file, then starts the program.
  void start_with_options(const std::string& options) {
    std::filesystem::create_directories(kuvtest::test_folder() + "/temp");
    kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", options);
    ASSERT_NO_FATAL_FAILURE(kuvtest::simulated_machine(machine_setup));
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
    ASSERT_NO_FATAL_FAILURE(kuvtest::counter_card_machine(*kit));
  }
  // The dial-gauge task typed on its screens and started from the main
  // window; the measuring window shows.
  void start_task() {
    ASSERT_NO_FATAL_FAILURE(kuvtest::dial_gauge_task(*kit, "DG-0002", {{"fe", "3"}}));
    ASSERT_TRUE(kit->click("PushRecAb"));
    kit->run_until_idle();
    ASSERT_TRUE(kit->click("MDaso1_2"));
    kit->run_until_idle();
    ASSERT_EQ(kuvtest::trimmed(kit->text("SttMessbedFehler", AT_text)), "");
    ASSERT_EQ(kit->integer("FMeas", AT_visible), 1);
  }
  // Moves the slide and lets the measuring timer show it.
  void slide_to(double mm) {
    sim::machine::place(0, mm);
    ASSERT_TRUE(kit->fire_timer("TimMeas"));
  }
  // The ten live cells as one text.
  std::string cells() {
    std::string s;
    for (int k = 1; k <= 10; ++k) s += kit->text("SttMeasAnzeige_" + std::to_string(k), AT_text);
    return s;
  }
  // Takes the five marks where the task's prompt names them; the last one
  // ends the task and shows the result page, whose text is answered.
  std::string measure_the_marks() {
    for (int i = 0; i < 5; ++i) {
      const double target = std::atof(kit->text("SttMeasHinweis3", AT_text).c_str());
      slide_to(target + deviations[i]);
      EXPECT_TRUE(kit->click("PushMeasNehmen")) << i;
      kit->run_until_idle();
    }
    EXPECT_EQ(kit->integer("FNext", AT_visible), 1);
    return kit->text("EdtFNext", AT_content);
  }
};

// Each tick rewrites the cells from the first character that changed: a
// change in the first digit, in the last, none at all, and back to zero
// leave the cells showing the whole value text every time.
TEST_F(Verdrahtung, LiveCellsFollowEveryChangedCharacter) {
  ASSERT_NO_FATAL_FAILURE(start_with_options(""));
  ASSERT_NO_FATAL_FAILURE(start_task());
  struct Step {
    double mm;
    const char* shown;
  };
  const Step steps[] = {{0.0, "    0.0000"},     {12.5, "   12.5000"},   {12.5001, "   12.5001"},
                        {12.5001, "   12.5001"}, {2.5001, "    2.5001"}, {0.0, "    0.0000"}};
  for (const Step& s : steps) {
    ASSERT_NO_FATAL_FAILURE(slide_to(s.mm));
    EXPECT_EQ(kit->text("SttZwert_4_L", AT_text), s.shown) << s.mm;
    EXPECT_EQ(cells(), s.shown) << s.mm;
  }
}

// The options file's line of a case and whether the page has a time line.
struct TimeCase {
  const char* name;
  const char* options;
  bool with_time;
};
const TimeCase time_cases[] = {
    {"RecordTimeOn", "RecordTime=1\r\n", true},
    {"RecordTimeOff", "RecordTime=0\r\n", false},
    {"WithoutTheKey", "", false},
};
class VerdrahtungZeit : public Verdrahtung, public ::testing::WithParamInterface<TimeCase> {};

// "RecordTime=1" puts the task's time under its date on the result page;
// with 0 or without the key the page has no time line.
TEST_P(VerdrahtungZeit, RecordTimeOptionGivesTheResultPageItsTimeLine) {
  const TimeCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(start_with_options(c.options));
  ASSERT_NO_FATAL_FAILURE(start_task());
  const std::string page = measure_the_marks();
  EXPECT_FALSE(kuvtest::record_value(page, "Datum").empty()) << page;
  const std::string time = kuvtest::record_value(page, "Zeit");
  if (c.with_time) {
    EXPECT_TRUE(std::regex_search(time, std::regex("^[0-9]{1,2}:[0-9]{2}"))) << page;
  } else {
    EXPECT_EQ(time, "") << page;
  }
}

INSTANTIATE_TEST_SUITE_P(Options, VerdrahtungZeit, ::testing::ValuesIn(time_cases),
                         [](const ::testing::TestParamInfo<TimeCase>& i) { return i.param.name; });

// The mean output: the measuring hardware start opens COM1 as the serial
// output port with the options file's settings (here those of the outside
// program: 2400 Bd, even parity, 7 data bits, 2 stop bits); the points chosen
// on the mean window are averaged, and the send key answers the outside
// program's request on that port with the mean, signed, in 11 characters and
// " ? A" and the line end, as the window shows it.
TEST_F(Verdrahtung, MeanOfTheChosenPointsAnswersOnTheSerialOutputPort) {
  OutsideProgram outside(1);
  ASSERT_TRUE(outside.ok());
  ASSERT_NO_FATAL_FAILURE(start_with_options(
      "OutputCom=1\r\nBAUDRATE=2400\r\nDATABITS=7\r\nPARITY=3\r\nSTOPBITS=2\r\n"));
  ASSERT_NO_FATAL_FAILURE(start_task());
  const plat::SerialSettings line = outside.settings();
  EXPECT_EQ(line.baud, 2400u);
  EXPECT_EQ(line.data_bits, 7);
  EXPECT_EQ(line.parity, plat::Parity::even);
  EXPECT_EQ(line.stop_bits, 2);
  const std::string page = measure_the_marks();
  ASSERT_FALSE(page.empty());

  ASSERT_TRUE(kit->click("Mi_FMittelwert"));
  kit->run_until_idle();
  ASSERT_EQ(kit->integer("FMittelwert", AT_visible), 1);
  for (int point : {2, 3}) {
    ASSERT_TRUE(kit->choose("PopMittelPunkt", point + 1));
    ASSERT_TRUE(kit->click("PushMittelEin"));
    kit->run_until_idle();
  }
  outside.clear_received();
  outside.send("?\r\n");
  ASSERT_TRUE(kit->click("PushMittelSenden"));
  kit->run_until_idle();
  ASSERT_TRUE(outside.wait_received(" ? A\r\n", 2000)) << outside.received();
  const std::string answer = outside.received();
  ASSERT_GE(answer.size(), 17u) << answer;
  EXPECT_TRUE(answer[0] == '+' || answer[0] == '-') << answer;
  const double sent = std::atof(answer.substr(1, 10).c_str()) * (answer[0] == '-' ? -1 : 1);
  const double shown = std::atof(kit->text("SttMittelWert", AT_text).c_str());
  EXPECT_NEAR(sent, shown, 1e-4) << answer;
  EXPECT_EQ(answer.substr(11, 6), " ? A\r\n") << answer;
}

}  // namespace

namespace {

// The go/no-go values exported from the record window's key to the file the
// operator names: the first line carries the gauge, the task's date and the
// count of values; then the values of gut.tmp (here the go side only), each
// with a decimal comma, as the record window lists them.
TEST_F(Verdrahtung, GoNoGoValuesExportedWithDecimalCommas) {
  ASSERT_NO_FATAL_FAILURE(start_with_options(""));
  ASSERT_NO_FATAL_FAILURE(start_task());
  const std::string page = measure_the_marks();
  ASSERT_EQ(kit->integer("FRec", AT_visible), 1);
  const std::string go = kuvtest::read_file(kuvtest::test_folder() + "/gut.tmp");
  ASSERT_NE(go.find('.'), std::string::npos) << go;

  const std::string target = kuvtest::test_folder() + "/werte.txt";
  plat::set_file_dialog_policy([&](const plat::FileDialogRequest&) {
    return plat::FileDialogAnswer{true, target};
  });
  ASSERT_TRUE(kit->click("PushNottelExport"));
  kit->run_until_idle();
  plat::set_file_dialog_policy({});
  ASSERT_TRUE(std::filesystem::exists(target));
  const std::string exported = kuvtest::read_file(target);
  const size_t head_end = exported.find("\r\n");
  ASSERT_NE(head_end, std::string::npos) << exported;
  const std::string head = exported.substr(0, head_end);
  EXPECT_EQ(head.rfind("DG-0002; ", 0), 0u) << head;
  EXPECT_NE(head.find(kuvtest::record_value(page, "Datum")), std::string::npos) << head;
  EXPECT_EQ(head.substr(head.size() - 4), "; 5;") << head;
  std::string values = go;
  for (char& c : values)
    if (c == '.') c = ',';
  EXPECT_EQ(exported.substr(head_end + 2), values) << exported;
}

}  // namespace
