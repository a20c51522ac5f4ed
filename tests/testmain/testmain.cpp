// Test main of every suite: makes a fresh temporary folder, works in it and
// makes it the program folder, so that relative names of the system (the
// options file, logs, "temp\...") land there and never in the source tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "fixture.h"
#include "platform/paths.h"

namespace kuvtest {
void set_test_folder(const std::string& folder);
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const char* tmp = std::getenv("TMPDIR");
  std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/kuvtest.XXXXXX";
  if (!::mkdtemp(templ.data())) return 2;
  if (::chdir(templ.c_str()) != 0) return 2;
  kuvtest::set_test_folder(templ);
  plat::set_program_folder(templ);
  ::unsetenv("KUV_DRIVE_C");
  int rc = RUN_ALL_TESTS();
  if (!std::getenv("KUV_KEEP_TEST_FOLDER")) {
    std::string cmd = "rm -rf '" + templ + "'";
    if (std::system(cmd.c_str()) != 0) {
    }
  }
  return rc;
}
