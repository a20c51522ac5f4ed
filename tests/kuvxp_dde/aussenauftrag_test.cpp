// An outside quality system controls a measurement of the program: the
// partner tool sends its job, the program reads the task file the partner
// left in the exchange folder, the operator measures the setting standard
// and the workpiece on the simulated machine, the result file goes back
// and the partner is acknowledged; its terminate, or an end topic, ends the
// program.
#include <gtest/gtest.h>

#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/datenaustausch.h"
#include "app/shell.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/run.h"
#include "kuvxp_fixture.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "record_bytes.h"
#include "session_bus.h"
#include "sim/machine.h"
#include "text_lines.h"

namespace {

// The quality system's task record (1264 bytes, little-endian), filled
// field by field at the offsets of its layout.
using TaskBytes = kuvtest::RecordBytes;

// A plain-gauge task of method 1: a 10 mm gauge with +4/-2 um, one point,
// millimetres, the texts of the quality system.
TaskBytes plain_task() {
  TaskBytes t(1264);
  t.d(0, 11.5).d(16, 0.004).d(24, -0.002);
  t.i(1064, 1).i(1068, 0).i(1080, 1).i(1088, 1).i(1092, 1);
  t.t(1128, "Ring 10").t(1170, "Rings A").t(1195, "R10-H7").t(1237, "Schmidt");
  return t;
}

class Aussenauftrag : public kuvtest::ProgramTest {
 protected:
  void SetUp() override {
    if (!ddetest::have_session_bus()) GTEST_SKIP() << "dbus-run-session is missing: no session bus to test on";
    ProgramTest::SetUp();
    // The machine: a 10 mm setting standard and a 10.002 mm workpiece.
    std::string machine = kuvtest::test_folder() + "/auftrag.ini";
    kuvtest::write_file(machine, "setting_standard=10.0\nworkpiece=10.002\ntemperature=20\nnoise=0\n");
    ::setenv("KUV_SIM_MACHINE", machine.c_str(), 1);
    sim::machine::reset();
    ASSERT_TRUE(sim::machine::load());
    std::filesystem::create_directories(plat::host_path("c:\\KUV_NT"));
  }
  // Starts the program on a counter-card machine with its X scale counted,
  // the machine's 10 mm setting standard in setting-standard table 1 and
  // chosen on the parameter screen of the plain gauge, and its data exchange.
  void start() {
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
    ASSERT_NO_FATAL_FAILURE(kuvtest::counter_card_machine(*kit));
    ASSERT_NO_FATAL_FAILURE(kuvtest::setting_standard_in_table(*kit, 10.0));
    ASSERT_NO_FATAL_FAILURE(kuvtest::choose_method(*kit, 1));
    ASSERT_NO_FATAL_FAILURE(kuvtest::choose_setting_standard(*kit, 10.0));
    ASSERT_DOUBLE_EQ(kalk::konf.normal1wahl, 10.0);
    ASSERT_TRUE(kit->close("FMessbed"));
    kit->run_until_idle();
    ASSERT_EQ(DDEStarten(DM_GetToolkitData(DM_PathToID(0, "FKuv"), DM_TOOLKIT_WINDOW_HANDLE), &shell.extern_modus),
              1);
  }
  // Runs the program's loop until the condition holds or the time is over.
  template <typename Done> bool turn_until(Done done, int milliseconds = 15000) {
    uint64_t end = plat::ticks_ms() + static_cast<uint64_t>(milliseconds);
    while (!done() && plat::ticks_ms() < end) kit->run_for(5);
    return done();
  }
  // The operator lowers the slide onto a gauge of the machine and takes
  // readings until the series of the point is complete (the program moves
  // on to the next point, or ends the task after the last).
  void measure_point(sim::machine::Gauge gauge) {
    sim::machine::select_gauge(gauge);
    sim::machine::place(0, 0.0);
    const int point = kalk::akt.mstelle;
    for (int reading = 0; reading < 32 && kit->integer("FMeas", AT_visible) && kalk::akt.mstelle == point;
         ++reading) {
      ASSERT_TRUE(kit->fire_timer("TimMeas"));
      ASSERT_TRUE(kit->click("PushMeasNehmen"));
    }
    EXPECT_NE(kalk::akt.mstelle, point) << "the series of point " << point << " did not complete";
  }
  // The quality system leaves its task file, the program starts, and the
  // partner sends its job, waiting so long for its end; the job has opened
  // the measuring window (unless opens is false).
  ddetest::Background start_job(const char* wait_ms, const TaskBytes& task = plain_task(),
                                bool opens = true) {
    kuvtest::write_file(plat::host_path("c:\\KUV_NT\\mesysbrel.dat"), task.bytes());
    start();
    ddetest::Background partner = ddetest::start_background(
        {DDEPARTNER, "--app", "MESYS3", "--topic", "MESSEN", "--job", "[mesysbrel.dat]", "--wait-ms", wait_ms});
    if (kit && opens) {
      EXPECT_TRUE(turn_until([&] { return kit->integer("FMeas", AT_visible) == 1; }));
    }
    return partner;
  }
  std::string result_file() { return plat::host_path("c:\\kuv_nt\\result.dat"); }
};

TEST_F(Aussenauftrag, PartnerJobIsMeasuredAndAnsweredWithTheResultFile) {
  ddetest::Background partner = start_job("30000");
  ASSERT_TRUE(kit && kit->integer("FMeas", AT_visible) == 1);
  // The task of the file is the program's task now, and it runs controlled
  // from outside.
  EXPECT_EQ(shell.extern_modus, -1);
  EXPECT_EQ(dde_zustand().partnerart, 1);
  EXPECT_EQ(kalk::amp.mv, 1);
  EXPECT_STREQ(kalk::amp.kennung, "R10-H7");
  EXPECT_STREQ(kalk::amp.bediener, "Schmidt");
  EXPECT_DOUBLE_EQ(kalk::akt.abmass_oben, 0.004);
  EXPECT_EQ(kit->integer("AussenAuftrag", AT_value), 1);
  EXPECT_FALSE(kuvtest::exists(result_file()));
  // The job's task start tells the operator what to measure first; the take
  // key comes on with the first good reading of the measuring system.
  EXPECT_NE(kit->text("SttMeasHinweis1", AT_text), "");
  EXPECT_TRUE(turn_until([&] { return kit->integer("PushMeasNehmen", AT_sensitive) == 1; }));

  measure_point(sim::machine::Gauge::setting_standard);
  measure_point(sim::machine::Gauge::workpiece);
  ASSERT_TRUE(turn_until([&] { return kit->integer("FMeas", AT_visible) == 0; }));
  EXPECT_EQ(kit->integer("AussenAuftrag", AT_value), 0);
  ASSERT_TRUE(kuvtest::exists(result_file()));
  std::vector<std::string> r = kuvtest::lines_of(kuvtest::read_file(result_file()));
  ASSERT_GE(r.size(), 22u) << kuvtest::read_file(result_file());
  EXPECT_EQ(r[0], "1");  // one point
  EXPECT_EQ(r[2], "0");  // the task's return code
  EXPECT_EQ(r[3], "0");
  EXPECT_EQ(r[14], "1");  // the result type of method 1
  EXPECT_EQ(r[18], "Daso");
  EXPECT_EQ(r[19], "Brel600");
  EXPECT_EQ(r[9], "20.000000");   // the setting standard's temperature
  EXPECT_EQ(r[12], "10.000000");  // the reference: the setting standard
  EXPECT_EQ(r[20], "10.002000");  // the workpiece as the machine holds it

  // The partner has its acknowledgement; its terminate saves and ends the
  // program.
  std::string out;
  EXPECT_EQ(partner.finish(out), 0) << out;
  EXPECT_NE(out.find("ack 0x0000"), std::string::npos) << out;
  ASSERT_TRUE(turn_until([&] { return dde_zustand().gespraech == 0; })) << out;
}

// A dial-gauge task of the quality system whose limit (offset 936) is not a
// number: the program refuses the job with error 20, the set-up check's
// error of a missing limit, in the result file the quality system reads;
// no measuring window opens and the core holds no non-number as the limit.
TEST_F(Aussenauftrag, InstrumentTaskWhoseLimitIsNoNumberIsRefusedWithError20) {
  TaskBytes task = plain_task();
  task.i(1064, 9).i(1124, 11).d(936, std::nan(""));
  task.d(32, 0.0).d(40, 10.0).d(48, 0.1).d(944, 0.0).d(952, 1.0);
  ddetest::Background partner = start_job("3000", task, false);
  ASSERT_TRUE(kit);
  ASSERT_TRUE(turn_until([&] { return kuvtest::exists(result_file()); }));
  kit->run_for(200);
  EXPECT_EQ(kuvtest::lines_of(kuvtest::read_file(result_file())),
            (std::vector<std::string>{"0", "0", "2", "20"}));
  EXPECT_EQ(kit->integer("FMeas", AT_visible), 0);
  EXPECT_EQ(kit->integer("AussenAuftrag", AT_value), 0);
  EXPECT_EQ(kalk::serie.grenze_fe, 0.0);
  std::string out;
  // The partner's job is ended by a negative acknowledgement, not left to
  // wait out its time.
  EXPECT_EQ(partner.finish(out), 0) << out;
  EXPECT_NE(out.find("ack 0x0000"), std::string::npos) << out;
}

// A partner's end topic during a job ends the program: the job gets no
// result and no acknowledgement, and the end topic itself no answer.
TEST_F(Aussenauftrag, EndTopicEndsTheProgramDuringAJob) {
  ddetest::Background job = start_job("3000");
  ASSERT_TRUE(kit && kit->integer("FMeas", AT_visible) == 1);
  ddetest::Background end = ddetest::start_background({DDEPARTNER, "--app", "MESYS3", "--topic", "ENDE_BREL_W"});
  // The program's own loop runs until the end request stops it; a timer
  // stops it too when it never comes.
  QTimer brake;
  brake.setSingleShot(true);
  QObject::connect(&brake, &QTimer::timeout, [] { DM_StopDialog(DM_PathToID(0, "KUVXP")); });
  brake.start(15000);
  uint64_t start_ms = plat::ticks_ms();
  DM_EventLoop(0);
  EXPECT_LT(plat::ticks_ms() - start_ms, 15000u) << "the end request did not end the program";
  std::string out;
  EXPECT_EQ(end.finish(out), 1) << out;  // no server answered the end topic
  EXPECT_EQ(kit->integer("AufgabeLaeuft", AT_value), 0);
  EXPECT_FALSE(kuvtest::exists(result_file()));
  EXPECT_EQ(job.finish(out), 2) << out;  // no end of the measurement
  EXPECT_EQ(out.find("ack 0x"), std::string::npos) << out;
}

// The program itself, started as scripts/run starts it (its program folder
// with the dialog and language files, the simulated machine, drive C there,
// Qt's off-screen platform), answers dbus-send by hand: the partner's
// initiate is answered, and the end of dbus-send's connection is the
// partner's terminate, after which the program saves and ends.
TEST(RunningProgram, DbusSendReachesItByHand) {
  if (!ddetest::have_session_bus()) GTEST_SKIP() << "dbus-run-session is missing: no session bus to test on";
  namespace fs = std::filesystem;
  const std::string folder = kuvtest::fresh_folder("kuvxp-run");
  fs::create_directories(folder + "/lng");
  fs::create_directories(folder + "/drive_c");
  ASSERT_TRUE(kuvtest::install_dialog_files(folder));
  for (const auto& f : fs::directory_iterator(kuvtest::dialog_source() + "/lng"))
    fs::copy_file(f.path(), folder + "/lng/" + f.path().filename().string());
  fs::copy_file(folder + "/lng/deutsch.lng", folder + "/lng/last.lng");
  kuvtest::write_file(folder + "/simmachine.ini", "setting_standard=10.0\nworkpiece=10.002\nnoise=0\n");
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::setenv("KUV_HOME", folder.c_str(), 1);
  ::setenv("KUV_DRIVE_C", (folder + "/drive_c").c_str(), 1);
  ddetest::Background program =
      ddetest::start_background({"/bin/sh", "-c", "cd '" + folder + "' && exec '" KUVXP "'"});
  const std::vector<std::string> initiate = {"dbus-send", "--session", "--print-reply", "--dest=de.kuv.dde.BREL_W",
                                             "/dde", "de.kuv.Dde.Initiate", "string:MESYS3", "string:MESSEN"};
  std::string out;
  int rc = -1;
  uint64_t end = plat::ticks_ms() + 20000;
  while (rc != 0 && plat::ticks_ms() < end) {  // until the program has claimed its names
    rc = ddetest::run_turning(initiate, out);
    if (rc != 0) plat::sleep_ms(100);
  }
  EXPECT_EQ(rc, 0) << out;
  EXPECT_NE(out.find("boolean true"), std::string::npos) << out;
  std::string program_out;
  EXPECT_EQ(program.finish(program_out), 0) << program_out;  // ended by itself
}

}  // namespace
