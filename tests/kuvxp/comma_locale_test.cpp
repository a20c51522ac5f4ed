// The program on a desktop whose locale writes numbers with a decimal comma:
// the test runs itself again under the German locale (made by localedef for
// the test) and under the C locale; in each, the program starts (its dialog
// kit makes Qt's application in the environment's locale), a plain gauge is
// typed on its screens and measured on the simulated machine with the
// temperature correction on, and the point goes to the quality system. The
// numbers of the process and the result file are those of the C locale in
// both.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "comma_locale.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kuvxp_fixture.h"
#include "platform/paths.h"
#include "sim/almemo.h"
#include "sim/machine.h"
#include "text_lines.h"

namespace {

// Runs the copy of this test program in the locale of the environment
// settings; answers its result file ("" when it left none) and its output.
std::string run_copy(const std::string& name, const std::string& locale, std::string& output) {
  const std::string result = kuvtest::test_folder() + "/" + name + ".dat";
  const int status = kuvtest::run_locale_copy("LocaleCopy.*", locale, result, output);
  output = "status " + std::to_string(status) + "\n" + output;
  if (status != 0 || !kuvtest::exists(result)) return "";
  return kuvtest::read_file(result);
}

TEST(CommaLocale, ProgramKeepsTheNumbersAndTheResultFileOfTheCLocale) {
  const kuvtest::CommaLocale comma = kuvtest::make_comma_locale();
  if (!comma.ok()) GTEST_SKIP() << comma.missing;
  std::string c_output, de_output;
  const std::string c = run_copy("c", kuvtest::c_locale_environment(), c_output);
  const std::string de = run_copy("de", comma.environment(), de_output);
  ASSERT_NE(c, "") << c_output;
  ASSERT_NE(de, "") << de_output;
  EXPECT_EQ(de, c);
  // The numbers as the result file's layout writes them ("%f"), as the
  // machine set them up: the one point is the gauge's 10.0025 mm at 20 degC
  // (the scale read it at 20.5 degC: 10.0025 * (1 + 11.5e-6 * 0.5) mm,
  // corrected by the same coefficient), which is the largest and the
  // smallest size measured; the gauge's temperature is the logger's
  // 20.5 degC; the point's position line is the mean of its second series,
  // which the plain method does not take: 0.
  const std::vector<std::string> r = kuvtest::lines_of(de);
  ASSERT_GE(r.size(), 22u) << de;
  EXPECT_EQ(r[0], "1");
  EXPECT_EQ(r[4], "10.002500");  // the largest and smallest size measured
  EXPECT_EQ(r[5], "10.002500");
  EXPECT_EQ(r[6], "0");  // the temperature correction on, in degC
  EXPECT_EQ(r[7], "20.500000");  // the gauge's temperature
  EXPECT_EQ(r[20], "10.002500");  // the point
  EXPECT_EQ(r[21], "0.000000");  // its position
}

// The copy: the program started on the simulated machine, a plain gauge of
// 10 mm (+2.5/-1 um) of one point typed on the parameter screen with the
// temperature correction on and the machine's data logger on COM1, the point
// measured on the counter card and handed to the quality system; the result
// file goes where the marker says.
class LocaleCopy : public kuvtest::ProgramTest {};

TEST_F(LocaleCopy, ProgramStartsAndWritesTheResultFile) {
  const char* copy_to = std::getenv(kuvtest::locale_copy_marker);
  if (!copy_to) GTEST_SKIP() << "runs only as the copy of the comma-locale test";
  // The machine: the gauge of 10.0025 mm (at 20 degC) lying at 20.5 degC,
  // the scales and the air at 20 degC, no noise, nothing under the probe
  // at the start; the air sensor on connector 3 of the logger.
  kuvtest::write_file(kuvtest::test_folder() + "/simmachine.ini",
                      "workpiece = 10.0025\ntemperature = 20\nworkpiece_temperature = 20.5\n"
                      "noise = 0\ngauge = none\nposition = 0\n");
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", "Air_sensor=3\r\n");
  sim::machine::reset();
  ASSERT_TRUE(sim::machine::load());
  sim::DataLogger logger(1);
  ASSERT_TRUE(logger.ok());
  logger.follow_machine();
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  // The process's numbers after the program's start: the C form.
  EXPECT_EQ(kuvtest::number_form_fault(), "");
  std::filesystem::create_directories(plat::host_path("c:\\KUV_NT"));

  ASSERT_NO_FATAL_FAILURE(kuvtest::counter_card_machine(*kit));
  // The temperature correction on, with the data logger (the third kind).
  ASSERT_TRUE(kit->click("MDaso2_4"));
  kit->run_until_idle();
  if (kit->integer("RdbnFSet1_61", AT_active) == 0) {
    ASSERT_TRUE(kit->click("RdbnFSet1_61"));
    kit->run_until_idle();
  }
  ASSERT_TRUE(kit->choose("PopFSet1_Art", 3));
  ASSERT_TRUE(kit->click("PushFSet1_OK"));
  kit->run_until_idle();
  ASSERT_EQ(kit->integer("FSet1", AT_visible), 0);
  EXPECT_EQ(kalk::akt.temperaturkorrektur, 1);

  // The plain gauge: identifier, nominal size, deviations in micrometres
  // (the fields of the rows of field codes 2 to 5), one point of one reading.
  ASSERT_NO_FATAL_FAILURE(kuvtest::choose_method(*kit, 1));
  const std::pair<int, const char*> rows[] = {{2, "P-10"}, {3, "10"}, {4, "2.5"}, {5, "-1"}};
  for (const auto& [code, text] : rows) {
    const std::string field = kuvtest::field_of_code(*kit, code);
    ASSERT_NE(field, "") << "no row of field code " << code;
    ASSERT_TRUE(kit->type(field, text)) << field;
  }
  ASSERT_TRUE(kit->type("EdtMb_Punkte", "1"));
  ASSERT_TRUE(kit->type("EdtMb_Messungen", "1"));
  ASSERT_TRUE(kit->click("PushMbFeld"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("MDaso1_2"));
  kit->run_until_idle();
  ASSERT_EQ(kit->integer("FMeas", AT_visible), 1) << kit->text("SttMessbedFehler", AT_text);
  // Point 0 with the slide at its zero, point 1 on the gauge.
  for (sim::machine::Gauge gauge : {sim::machine::Gauge::none, sim::machine::Gauge::workpiece}) {
    sim::machine::select_gauge(gauge);
    sim::machine::place(0, 0.0);
    ASSERT_TRUE(kit->fire_timer("TimMeas"));
    ASSERT_TRUE(kit->click("PushMeasNehmen"));
    kit->run_until_idle();
  }
  ASSERT_EQ(kit->integer("FMeas", AT_visible), 0) << "the task did not end";
  // The task as typed.
  EXPECT_EQ(kalk::amp.mv, 1);
  EXPECT_EQ(kalk::amp.uv, 0);
  EXPECT_EQ(kalk::akt.punkte, 1);
  EXPECT_DOUBLE_EQ(kalk::akt.nennmass, 10.0);
  EXPECT_DOUBLE_EQ(kalk::akt.abmass_oben, 0.0025);
  EXPECT_DOUBLE_EQ(kalk::akt.abmass_unten, -0.001);
  // The quality system's partner of the data exchange takes the result at
  // the task's end (the exchange itself: tests/kuvxp_dde).
  fnv_ZuMesys(0);
  const std::string result = plat::host_path("c:\\kuv_nt\\result.dat");
  ASSERT_TRUE(kuvtest::exists(result));
  kuvtest::write_file(copy_to, kuvtest::read_file(result));
}

}  // namespace
