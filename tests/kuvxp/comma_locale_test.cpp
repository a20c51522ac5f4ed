// The program on a desktop whose locale writes numbers with a decimal comma:
// the test runs itself again under the German locale (made by localedef for
// the test) and under the C locale; in each, the program starts (its dialog
// kit makes Qt's application in the environment's locale) and hands a
// measured point to the quality system. The numbers of the process and the
// result file are those of the C locale in both.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "comma_locale.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kuvxp_fixture.h"
#include "platform/paths.h"

namespace {

// The lines of a text file, without their line ends.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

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
  // The numbers as the result file's layout writes them ("%f").
  const std::vector<std::string> r = lines_of(de);
  ASSERT_GE(r.size(), 22u) << de;
  EXPECT_EQ(r[4], "10.002500");  // the largest and smallest size measured
  EXPECT_EQ(r[5], "9.999000");
  EXPECT_EQ(r[7], "20.500000");  // the gauge's temperature
  EXPECT_EQ(r[20], "10.002500");  // the point
  EXPECT_EQ(r[21], "12.250000");  // its position
}

// The copy: the program started, a measured point of a plain gauge of 10 mm
// (+2.5/-1 um) handed to the quality system; the result file goes where the
// marker says.
class LocaleCopy : public kuvtest::ProgramTest {};

TEST_F(LocaleCopy, ProgramStartsAndWritesTheResultFile) {
  const char* copy_to = std::getenv(kuvtest::locale_copy_marker);
  if (!copy_to) GTEST_SKIP() << "runs only as the copy of the comma-locale test";
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  // The process's numbers after the program's start: the C form.
  EXPECT_EQ(kuvtest::number_form_fault(), "");

  std::filesystem::create_directories(plat::host_path("c:\\KUV_NT"));
  kalk::amp.mv = 1;
  kalk::amp.uv = 0;
  kalk::akt.punkte = 1;
  kalk::akt.nennmass = 10.0;
  kalk::akt.abweichungmax = 0.0025;
  kalk::akt.abweichungmin = -0.001;
  kalk::akt.temperaturkorrektur = 1;
  kalk::lauf.lehrentemperatur = 20.5;
  kalk::messpunkt[1][1] = 10.0025;
  kalk::messerg[1].anzeige[1] = 12.25;
  fnv_ZuMesys(0);
  const std::string result = plat::host_path("c:\\kuv_nt\\result.dat");
  ASSERT_TRUE(kuvtest::exists(result));
  kuvtest::write_file(copy_to, kuvtest::read_file(result));
}

}  // namespace
