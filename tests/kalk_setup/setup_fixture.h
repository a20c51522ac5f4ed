// Fixture of the set-up tests: every case starts from the core's records as
// the program finds them, writes its own options file, and puts back the
// records, the set-up record, the options and the working folder it found.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "parameter_internal.h"
#include "platform/text.h"
#include "working_folder.h"

namespace setuptest {

// Calls of the probe card, the serial write, the stand start and the IBR
// adapter seen by the test program, as "Name(arg,...)".
std::vector<std::string>& device_calls();
// What the probe card and the IBR adapter answer; the bytes written to the
// serial port.
struct DeviceAnswers {
  int16_t probe_result = 0;
  int16_t offset_answer = 0;
  double ibr_value = 0.0;
  std::string sent;
};
DeviceAnswers& device_answers();

class SetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device_calls().clear();
    device_answers() = DeviceAnswers{};
    options("");
  }
  void TearDown() override { options(""); }

  // Writes the options file and has the core read it again.
  static void options(const std::string& text) {
    kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", text);
    fnv_OptionenLesen();
  }

 private:
  kalktest::WorkingFolder working_folder_;
};

}  // namespace setuptest
