// Fixture of the measuring-run tests: every case starts from the core's
// records and the simulated devices as the program finds them after start,
// writes its own options file, and leaves everything as it found it.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "config/parameter_internal.h"
#include "core_options.h"
#include "device_journal.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/msgbox.h"
#include "run/device_calls.h"
#include "run/run_internal.h"
#include "sim/ik220.h"
#include "sim/machine.h"

namespace runtest {

// The journal and answers of the device stand-ins.
using kalktest::device_answers;
using kalktest::device_calls;
using kalktest::DeviceAnswers;

class RunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("KUV_SIM_MACHINE");
    sim::machine::reset();
    sim::ik220::reset();
    device_calls().clear();
    device_answers() = DeviceAnswers{};
    journal_devices();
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

  // The serial ports, gauges and encoder box, the IK121 card and the laser
  // answer through the journal's stand-ins.
  static void journal_devices() {
    namespace j = kalktest::journal;
    kalk::thermio_aufrufe.IniRS232 = j::IniRS232;
    kalk::thermio_aufrufe.Messwert_AE1IH = j::Messwert_AE1IH;
    kalk::thermio_aufrufe.Messwert_Tarnwig = j::Messwert_Tarnwig;
    kalk::thermio_aufrufe.Dantrel_check = j::Dantrel_check;
    kalk::ik121_aufrufe.IKInit = j::IKInit;
    kalk::ik121_aufrufe.IKReset = j::IKReset;
    kalk::ik121_aufrufe.IKStart = j::IKStart;
    kalk::ik121_aufrufe.IKStop = j::IKStop;
    kalk::laser2_aufrufe.usb_laser = j::usb_laser;
  }

  // Writes the options file and has the core read it again.
  static void options(const std::string& text) { kuvtest::core_options(text); }

 private:
};

// The task start as the screen calls it (fnb_Messaufgabe), keeping what it
// hands back between calls: the task title, the two heading lines, the
// picture and the on-line flag.
struct TaskStartCall {
  intptr_t title = 0, picture = 0;
  char *l1 = nullptr, *l2 = nullptr;
  int32_t online = 0;
  // Starts the task; answers what the core answers.
  int operator()() { return fnb_Messaufgabe(&title, &l1, &l2, &picture, &online); }
};

}  // namespace runtest
