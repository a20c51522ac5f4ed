// Fixture of the measuring-run tests: every case starts from the core's
// records and the simulated devices as the program finds them after start,
// writes its own options file, and leaves everything as it found it.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "parameter_internal.h"
#include "platform/msgbox.h"
#include "run_internal.h"
#include "sim/ik220.h"
#include "sim/machine.h"

namespace runtest {

// Calls of the serial-port opening and the IK121 card seen by the test
// program, as "Name(arg,...)".
std::vector<std::string>& device_calls();
// What the laser, the serial gauge, the IBR probes and the encoder box answer the test program's stand-ins:
// the laser's count (nm) and error, the gauge's value and answer (0 value
// read, 1 none).
struct DeviceAnswers {
  long long laser_count = 0;
  int laser_error = 0;
  double gauge_value = 0.0;
  int gauge_answer = 0;
  double ibr_value = 0.0;
  double box_value = 0.0;
  int box_answer = 0;
  std::string sent;  // the last text sent to the outside device
};
DeviceAnswers& device_answers();

class RunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("KUV_SIM_MACHINE");
    sim::machine::reset();
    sim::ik220::reset();
    device_calls().clear();
    device_answers() = DeviceAnswers{};
    plat::clear_message_box_log();
    kalk::signalwarnungen_neue_aufgabe();
    options("");
    // The settings of a machine as loaded: X scale 0.02 mm counted reversed,
    // no correction tables, temperatures at 20 degC.
    kalk::geraet.massstabindex[0] = 4;
    kalk::geraet.massstabindex[1] = 3;
    kalk::geraet.massstabindex[2] = 4;
    kalk::geraet.zaehlrichtung[0] = 2;
    kalk::geraet.zaehlrichtung[1] = 1;
    kalk::geraet.zaehlrichtung[2] = 1;
    kalk::glob.zaehlertyp = 220;
    kalk::akt.temperaturkorrektur = 1;
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < kalk::KORRBREITE; ++j) kalk::korrtab[i][j] = 0.0;
      kalk::proportionalkorrektur[i] = 0.0;
    }
    static const double ausdehnung[6] = {8, 8, 6, 6, 8, 8};
    for (int i = 0; i < 6; ++i) kalk::massstabausdehnung[i] = ausdehnung[i];
    for (int i = 0; i < 5; ++i) kalk::lauf.arbeitstemperatur[i] = 20.0;
    kalk::lauf.arbeitstemperatur[5] = kalk::lauf.arbeitstemperatur[6] = 11.5;
    kalk::lauf.arbeitstemperatur[7] = 20.0;
  }

  void TearDown() override {
    ::unsetenv("KUV_SIM_MACHINE");
    sim::machine::reset();
    sim::ik220::reset();
    plat::set_message_box_policy(nullptr);
    plat::clear_message_box_log();
    kalk::signalwarnungen_neue_aufgabe();
    options("");
  }

  // Writes the options file and has the core read it again.
  static void options(const std::string& text) {
    kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", text);
    fnv_OptionenLesen();
  }

 private:
};

}  // namespace runtest
