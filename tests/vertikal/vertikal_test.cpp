// The vertical stand against its simulated drives: the lift component (the
// default drive), the PCI motor board (after the board set-up) and the motor
// and pump unit on a pseudo terminal (after quarninit).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DrovexW7.h"
#include "fixture.h"
#include "platform/clock.h"
#include "platform/com.h"
#include "platform/serial_events.h"
#include "sim/drovex.h"
#include "sim/lift.h"
#include "sim/plx.h"
#include "tolbu.h"
#include "vertikal.h"

namespace {

// The simulated lift goes back after each case.
const bool lift_reset = kuvtest::reset_after_each_case(sim::reset_lift);

using Commands = std::vector<std::string>;
constexpr int32_t kLiftStatus = 0x60030004, kLiftDown = 0x60030005, kLiftUp = 0x60030006,
                  kLiftHalt = 0x60030008;

class StandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::set_clock(&clock_);
    plat::serial_events::set_sleep_hook(
        [](uint32_t ms) { std::this_thread::sleep_for(std::chrono::microseconds(ms * 50)); });
    for (int n = 1; n <= 27; ++n) attach_port(n, "/nonexistent/tty");
    sim::plx::reset();
    sim::plx::add_board("Pci9054-0");
    sim::install_lift(true);
    tolbu::attach();
    lift_calls().clear();
  }
  void TearDown() override {
    tolbu::detach();
    plat::serial_events::set_sleep_hook(nullptr);
    plat::set_clock(nullptr);
  }

  static void attach_port(int n, const std::string& device) {
    setenv(("KUV_COM" + std::to_string(n)).c_str(), device.c_str(), 1);
  }
  static std::vector<sim::LiftCall>& lift_calls() { return sim::lift_state().calls; }
  static std::vector<int32_t> lift_methods() {
    std::vector<int32_t> ids;
    for (const auto& c : lift_calls()) ids.push_back(c.dispatch_id);
    return ids;
  }
  static int lift_count(int32_t id, int argument) {
    int n = 0;
    for (const auto& c : lift_calls()) n += c.dispatch_id == id && c.argument.value == argument;
    return n;
  }

  // Speeds written to the board's speed register, standstill left out.
  static std::vector<int> board_speeds() {
    std::vector<int> speeds;
    for (const auto& a : sim::plx::accesses(0)) {
      if (a.write && a.address == 8 && a.value != 128 && a.value != 124) speeds.push_back(a.value);
    }
    return speeds;
  }
  static int status_reads() {
    int n = 0;
    for (const auto& a : sim::plx::accesses(0)) n += !a.write && a.address == 128;
    return n;
  }
  // The board set up, with a stand that travels for two motor pulses after
  // each move and then stops (run bit staying set).
  void board_drive() {
    ASSERT_EQ(vuddeinit(640), 1);
    sim::plx::set_local(0, 128, 0x10);
    sim::plx::set_hook([this](int, bool write, uint32_t address, uint8_t value) {
      if (write && address == 32 && !(value & 0x80) && ++pulses_ % 2 == 0) sim::plx::set_local(0, 128, 0x10);
    });
    sim::plx::clear_accesses();
  }

  // A unit on COM3 opened by the stand's start-up call.
  std::unique_ptr<sim::DrovexUnit> open_unit() {
    auto u = std::make_unique<sim::DrovexUnit>();
    u->set_announce_ms(20);
    attach_port(3, u->device());
    EXPECT_EQ(quarninit(1, 1), 1);
    EXPECT_TRUE(u->wait_for_commands(4, 2000));
    u->clear_commands();
    return u;
  }

  // Each clock reading moves on by 5 ms, so the busy waits end at once.
  plat::FakeClock clock_{plat::LocalTime{2026, 1, 1, 4, 10, 0, 0, 0}, 5};
  int pulses_ = 0;
};

TEST_F(StandTest, UnknownStatesStopTheDriveAndAnswer14) {
  for (unsigned state : {0u, 15u, 20u, 22u, 30u, 266u, 1000u}) {
    lift_calls().clear();
    EXPECT_EQ(vuddephase(state), 14) << state;
    EXPECT_EQ(lift_methods(), std::vector<int32_t>{kLiftHalt}) << state;
  }
}

TEST_F(StandTest, LiftAndProbeSequenceOnTheLiftComponent) {
  // The lift travels for three status reads after each move.
  std::vector<int> states;
  int state = 1;
  while (state >= 1 && state <= 13 && states.size() < 100) states.push_back(state = vuddephase(state));
  EXPECT_EQ(states, (std::vector<int>{2, 3, 3, 3, 3, 4, 5, 5, 5, 5, 6, 7, 9, 11, 12, 12, 12, 12, 13, 14}));
  EXPECT_EQ(lift_count(kLiftUp, 1), 2);
  EXPECT_EQ(lift_count(kLiftDown, 1), 1);
  EXPECT_EQ(lift_count(kLiftHalt, 0), 3);
}

TEST_F(StandTest, BothDownBitsSkipTheLiftAndTheLiftOff) {
  sim::lift_state().base_status = 0x06;
  EXPECT_EQ(vuddephase(1), 4);
  EXPECT_EQ(vuddephase(9), 13);
  EXPECT_EQ(vuddephase(10), 13);
  sim::lift_state().base_status = 0x04;
  EXPECT_EQ(vuddephase(1), 2);
  EXPECT_EQ(vuddephase(9), 11);
}

TEST_F(StandTest, AStillTravellingStandGetsItsMoveAgainAtThe101stCall) {
  sim::lift_state().travel_reads = 1000000;
  EXPECT_EQ(vuddephase(2), 3);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(vuddephase(3), 3);
  EXPECT_EQ(lift_count(kLiftUp, 1), 1);
  EXPECT_EQ(vuddephase(3), 3);
  EXPECT_EQ(lift_count(kLiftUp, 1), 2);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(vuddephase(3), 3);
  EXPECT_EQ(lift_count(kLiftUp, 1), 2);
  EXPECT_EQ(vuddephase(4), 5);
  for (int i = 0; i < 101; ++i) ASSERT_EQ(vuddephase(5), 5);
  EXPECT_EQ(lift_count(kLiftDown, 1), 2);
}

TEST_F(StandTest, WithoutTheUnitTheContactStateWaits) {
  EXPECT_EQ(vuddephase(25), 26);           // the hold, and the first wait
  for (int i = 0; i < 99; ++i) ASSERT_EQ(vuddephase(26), 26);
  EXPECT_EQ(lift_count(kLiftDown, 1), 1);  // without the unit the hold lowers
  EXPECT_EQ(vuddephase(26), 26);           // the 101st waiting call holds again
  EXPECT_EQ(lift_count(kLiftDown, 1), 2);
}

TEST_F(StandTest, JogOnTheLiftComponentGoesFastOnRepeatedRequests) {
  const struct {
    int richtung, aus;
    int32_t method;
    int argument;
  } steps[] = {{1, 0, kLiftDown, 1}, {1, 0, kLiftDown, 2}, {1, 0, kLiftDown, 2}, {0, 0, kLiftUp, 1},
               {0, 0, kLiftUp, 2},   {0, 1, kLiftHalt, 0}, {0, 0, kLiftUp, 1},   {2, 0, kLiftUp, 2},
               {1, 0, kLiftDown, 1}, {1, 5, kLiftHalt, 0}, {1, 0, kLiftDown, 1}};
  for (const auto& s : steps) {
    lift_calls().clear();
    EXPECT_EQ(truvofahren(s.richtung, s.aus), 0);
    ASSERT_EQ(lift_calls().size(), 1u);
    EXPECT_EQ(lift_calls()[0].dispatch_id, s.method);
    if (s.method != kLiftHalt) {
      EXPECT_EQ(lift_calls()[0].argument.value, s.argument);
    }
  }
}

TEST_F(StandTest, JogOnTheBoardSendsNothingOnceFast) {
  board_drive();
  // Each move finds the stand travelling and pulses twice (the speed written
  // before each pulse). The board's defaults: down 88 and 68, up 168 and 188.
  const struct {
    int richtung;
    std::vector<int> speeds;
  } steps[] = {{1, {88, 88}}, {1, {68, 68}}, {1, {}}, {0, {168, 168}}, {0, {188, 188}}, {0, {}}};
  for (const auto& step : steps) {
    sim::plx::set_local(0, 128, 0x1C);
    sim::plx::clear_accesses();
    EXPECT_EQ(truvofahren(step.richtung, 0), 0);
    EXPECT_EQ(board_speeds(), step.speeds);
  }
  // A stop ends the fast state: the next request is slow again.
  EXPECT_EQ(truvofahren(0, 1), 0);
  EXPECT_EQ(sim::plx::local(0, 32) & 0x80, 0x80);
  sim::plx::set_local(0, 128, 0x1C);
  sim::plx::clear_accesses();
  EXPECT_EQ(truvofahren(0, 0), 0);
  EXPECT_EQ(board_speeds(), (std::vector<int>{168, 168}));
  EXPECT_EQ(truvofuss(), 0);
}

TEST_F(StandTest, BoardSetUpReadsTheSpeedKeysLastMatchWinning) {
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini",
                      "V1UP = 150\r\nV2UP=190\r\nv2up=200\r\nV1DOWN=300\r\nV2DOWN=-1\r\nFTIME=0\r\n");
  board_drive();
  std::vector<int> speeds;
  for (int richtung : {0, 0, 1, 1}) {
    sim::plx::set_local(0, 128, 0x1C);
    sim::plx::clear_accesses();
    truvofahren(richtung, 0);
    speeds.push_back(board_speeds().at(0));
  }
  // Speeds outside a byte are refused and the defaults 88 and 68 stay.
  EXPECT_EQ(speeds, (std::vector<int>{150, 200, 88, 68}));
  // FTIME=0: no settling wait after holding.
  uint64_t before = clock_.elapsed_ms();
  vuddephase(21);
  EXPECT_LT(clock_.elapsed_ms() - before, 60u);
}

TEST_F(StandTest, AMissingOptionsFileIsCreatedAndTheDefaultsStay) {
  EXPECT_FALSE(kuvtest::exists(kuvtest::test_folder() + "/kuvxp.ini"));
  board_drive();
  EXPECT_EQ(kuvtest::read_file(kuvtest::test_folder() + "/kuvxp.ini"), "");
  EXPECT_TRUE(kuvtest::exists(kuvtest::test_folder() + "/kuvxp.ini"));
  // The default settling time of 0.1 s after holding.
  uint64_t before = clock_.elapsed_ms();
  vuddephase(21);
  EXPECT_GE(clock_.elapsed_ms() - before, 100u);
  // After the set-up the board is the drive, enabled with speed offset 0.
  EXPECT_EQ(sim::plx::local(0, 12), 0);
  lift_calls().clear();
  vuddephase(13);
  EXPECT_TRUE(lift_calls().empty());
  EXPECT_EQ(sim::plx::local(0, 32) & 0x80, 0x80);
}

TEST_F(StandTest, QuarninitOpensTheUnitOnPort3AndWritesItsAnswer) {
  sim::DrovexUnit u;
  u.set_announce_ms(20);
  attach_port(3, u.device());
  EXPECT_EQ(quarninit(1, 1), 1);
  EXPECT_EQ(kuvtest::read_file(kuvtest::test_folder() + "/comdrovex.ini"), "3");
  ASSERT_TRUE(u.wait_for_commands(4, 2000));
  EXPECT_EQ(u.commands(), (Commands{"0p", "0H", "0H", "0H"}));  // the open's park; fast up not again
  // The unit now serves the jog.
  u.clear_commands();
  EXPECT_EQ(truvofahren(1, 0), 0);
  EXPECT_EQ(truvofahren(1, 0), 0);
  EXPECT_EQ(truvofahren(1, 1), 0);
  ASSERT_TRUE(u.wait_for_commands(3, 2000));
  EXPECT_EQ(u.commands(), (Commands{"0r", "0R", "2s"}));
}

TEST_F(StandTest, QuarninitReadsThePortFromComdrovexIni) {
  sim::DrovexUnit u;
  u.set_announce_ms(20);
  attach_port(7, u.device());
  kuvtest::write_file(kuvtest::test_folder() + "/comdrovex.ini", "00072\r\n");  // four characters: 7
  EXPECT_EQ(quarninit(1, 1), 1);
  EXPECT_EQ(kuvtest::read_file(kuvtest::test_folder() + "/comdrovex.ini"), "7");
}

TEST_F(StandTest, QuarninitWithoutAUnitAnswersZeroAndLeavesTheFile) {
  EXPECT_EQ(quarninit(1, 1), 0);
  EXPECT_FALSE(kuvtest::exists(kuvtest::test_folder() + "/comdrovex.ini"));
  // A port that opens but where no unit answers is no unit either.
  sim::DrovexUnit silent;
  silent.set_announce_ms(0);
  attach_port(3, silent.device());
  kuvtest::write_file(kuvtest::test_folder() + "/comdrovex.ini", "3");
  EXPECT_EQ(quarninit(1, 1), 0);
  EXPECT_EQ(kuvtest::read_file(kuvtest::test_folder() + "/comdrovex.ini"), "3");
  // The generic moves stay in use.
  lift_calls().clear();
  truvofahren(1, 0);
  EXPECT_EQ(lift_count(kLiftDown, 1), 1);
}

TEST_F(StandTest, QuarninitParksAndClosesTheUnitAtExit) {
  auto u = open_unit();
  EXPECT_EQ(quarninit(2, 2), 1);
  ASSERT_TRUE(u->wait_for_commands(5, 2000));
  EXPECT_EQ(u->commands(), (Commands{"0r", "0H", "0H", "0H", "0p"}));
  u->clear_commands();
  // Closed: the park-up call sends nothing more but still answers 1.
  EXPECT_EQ(quarninit(2, 3), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(u->commands().empty());
}

TEST_F(StandTest, AClosedUnitGivesTheMovesBackToTheLift) {
  auto u = open_unit();
  EXPECT_EQ(quarninit(2, 2), 1);
  ASSERT_TRUE(u->wait_for_commands(5, 2000));
  u->clear_commands();
  lift_calls().clear();
  truvofahren(1, 0);
  EXPECT_EQ(lift_count(kLiftDown, 1), 1);
  truvofahren(0, 1);
  std::vector<int32_t> ids = lift_methods();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), kLiftHalt), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(u->commands().empty());
}

TEST_F(StandTest, QuarninitWithZeroOpensParksUpAndCloses) {
  sim::DrovexUnit u;
  u.set_announce_ms(20);
  attach_port(3, u.device());
  EXPECT_EQ(quarninit(0, 3), 1);
  ASSERT_TRUE(u.wait_for_commands(8, 2000));
  // Open's park (pump off, fast up); fast up again is not sent; close's park.
  EXPECT_EQ(u.commands(), (Commands{"0p", "0H", "0H", "0H", "0H", "0H", "0H", "0p"}));
}

TEST_F(StandTest, WithTheUnitTheLiftStatesCountInsteadOfReadingTheStatus) {
  board_drive();
  auto u = open_unit();
  sim::plx::clear_accesses();
  for (unsigned state : {12u, 24u, 28u}) {
    for (int i = 0; i < 100; ++i) ASSERT_EQ(vuddephase(state), static_cast<int>(state)) << state;
    uint64_t before = clock_.elapsed_ms();
    EXPECT_EQ(vuddephase(state), static_cast<int>(state) + 1);
    EXPECT_GE(clock_.elapsed_ms() - before, 100u);
  }
  EXPECT_EQ(status_reads(), 0);
}

TEST_F(StandTest, ProbingSequencesOnBoardAndUnitTogether) {
  board_drive();
  sim::plx::set_local(0, 128, 0x18);  // the stand is still lifting at the start
  auto u = open_unit();
  // Lift-and-probe: board moves up to the probe position, the unit lifts off.
  std::vector<int> states;
  int state = 1;
  while (state >= 1 && state <= 13 && states.size() < 200) {
    state = vuddephase(state);
    if (states.empty() || states.back() != state) states.push_back(state);
  }
  EXPECT_EQ(states, (std::vector<int>{2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14}));
  EXPECT_EQ(board_speeds(), (std::vector<int>{168, 168}));
  ASSERT_TRUE(u->wait_for_commands(4, 2000));
  EXPECT_EQ(u->commands(), (Commands{"0h", "0h", "0h", "2s"}));
  u->clear_commands();

  // Force-holding: hold, lift, lower with force until contact, lift, stop.
  u->set_contact_after_ms(30);
  EXPECT_EQ(vuddephase(21), 22);
  state = 23;
  while (state == 23 || state == 24) state = vuddephase(state);
  EXPECT_EQ(state, 25);
  state = vuddephase(25);
  // The unit reports contact 30 ms after the force is held; the stand asks
  // once the report has come, however late a loaded machine delivers it
  // (polling meanwhile would send the hold again after its count of calls).
  const auto asked = std::chrono::steady_clock::now();
  while (std::string(Drovex_GetSwitch()) != "e" &&
         std::chrono::steady_clock::now() - asked < std::chrono::seconds(5))
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  state = vuddephase(state);
  EXPECT_EQ(state, 266);
  state = 27;
  while (state >= 27 && state <= 28) state = vuddephase(state);
  EXPECT_EQ(state, 29);
  EXPECT_EQ(vuddephase(29), 30);
  ASSERT_TRUE(u->wait_for_commands(14, 2000));
  EXPECT_EQ(u->commands(), (Commands{"0m", "0p", "0p", "0h", "0h", "0h", "0m", "0p", "0p", "2s", "0h", "0h",
                                     "0h", "2s"}));
}

}  // namespace
