// Fixture of the set-up tests: every case starts from the core's records as
// the program finds them, writes its own options file, and puts back the
// records, the set-up record, the options and the working folder it found.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/parameter_internal.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/text.h"
#include "record_snapshot.h"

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
    saved_einrichtung_ = kalk::einrichtung;
    saved_par_ = kalk::par;
    device_calls().clear();
    device_answers() = DeviceAnswers{};
    options("");
  }
  void TearDown() override {
    kalk::einrichtung = saved_einrichtung_;
    kalk::par = saved_par_;
    options("");
  }

  // Writes the options file and has the core read it again.
  static void options(const std::string& text) {
    kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", text);
    fnv_OptionenLesen();
  }

 private:
  kalktest::RecordSnapshot records_;
  kalk::einrichtung_t saved_einrichtung_;
  kalk::parameterzustand_t saved_par_;
};

}  // namespace setuptest
