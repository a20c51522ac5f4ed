// Fixture of the set-up tests: every case starts from the core's records as
// the program finds them, writes its own options file, and puts back the
// records, the set-up record, the options and the working folder it found.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/parameter_internal.h"
#include "core_options.h"
#include "device_journal.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/text.h"
#include "run/device_calls.h"
#include "working_folder.h"

namespace setuptest {

// The journal and answers of the device stand-ins.
using kalktest::device_answers;
using kalktest::device_calls;
using kalktest::DeviceAnswers;

// The host path of the file `name` in the case's folder.
inline std::string in_folder(const std::string& name) {
  return kuvtest::test_folder() + "/" + name;
}

class SetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device_calls().clear();
    device_answers() = DeviceAnswers{};
    // The probe card, the serial write and the stand start answer through
    // the journal's stand-ins.
    namespace j = kalktest::journal;
    kalk::g44_aufrufe = {j::OpenKernelDriver, j::CloseKernelDriver, j::InitG44Card,
                         j::SetTFOffset,      j::SetTFGain,         j::GetTFResult};
    kalk::thermio_aufrufe.WriteRS232 = j::WriteRS232;
    kalk::vertikal_aufrufe.vuddeinit = j::vuddeinit;
    options("");
  }
  void TearDown() override { options(""); }

  // Writes the options file and has the core read it again.
  static void options(const std::string& text) { kuvtest::core_options(text); }

 private:
  kalktest::WorkingFolder working_folder_;
};

}  // namespace setuptest
