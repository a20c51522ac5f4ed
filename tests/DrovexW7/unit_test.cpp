// The motor and pump unit library against the simulated unit on a pseudo
// terminal: open and port search, moves, speed runs, replies in pieces and
// with garbage, the probing run, a silent and an unplugged unit, logging.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DrovexW7.h"
#include "fixture.h"
#include "platform/serial_events.h"
#include "sim/drovex.h"

namespace {

using Commands = std::vector<std::string>;

// Calls the library's exported functions and checks both ends: the frames the simulated unit
// receives and the texts the getters return. The fixture first points the port variables at
// devices, then a test opens the unit, and the frame exports work only after that. The four frames
// of the open are cleared in most tests, so a comparison starts at the first frame the test itself
// causes. Values that depend on a reply are polled with a time limit, because the reply may arrive
// after the export has returned.
bool eventually(const std::function<bool()>& condition, int timeout_ms = 2000) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Tests once more after the deadline, so a change during the last 2 ms sleep still counts and a
  // timeout of 0 still gives one test.
  return condition();
}

class DrovexUnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Protocol pauses run at a twentieth of their time; the 2 s waits for
    // the unit's announcement become 100 ms.
    plat::serial_events::set_sleep_hook(
        [](uint32_t ms) { std::this_thread::sleep_for(std::chrono::microseconds(ms * 50)); });
    // Every port variable starts at a path that does not exist, so a search can open only what the
    // test attaches afterwards. This also replaces devices an earlier test in the same process
    // left in the variables.
    for (int n = 1; n <= 27; ++n) attach(n, "/nonexistent/tty");
  }
  void TearDown() override { plat::serial_events::set_sleep_hook(nullptr); }

  // Port 5 becomes the variable KUV_COM5. The last argument of setenv allows overwriting, which is
  // needed because SetUp has already given each port a value.
  static void attach(int port, const std::string& device) {
    std::string name = "KUV_COM" + std::to_string(port);
    setenv(name.c_str(), device.c_str(), 1);
  }

  // A unit that announces itself every 20 ms on port n.
  std::unique_ptr<sim::DrovexUnit> unit_on(int port) {
    auto u = std::make_unique<sim::DrovexUnit>();
    u->set_announce_ms(20);
    attach(port, u->device());
    return u;
  }

  // Opens the unit on port 5 and forgets the frames of the open.
  std::unique_ptr<sim::DrovexUnit> opened_unit() {
    auto u = unit_on(5);
    EXPECT_STREQ(DrovexOpen(5), "5");
    // All four frames must be in before the list is cleared; a late one would otherwise show up in
    // the list the test compares.
    EXPECT_TRUE(u->wait_for_commands(4, 2000));
    u->clear_commands();
    return u;
  }
};

TEST_F(DrovexUnitTest, OpenFindsTheUnitOnItsPortAndParksIt) {
  auto u = unit_on(5);
  EXPECT_STREQ(DrovexOpen(5), "5");
  ASSERT_TRUE(u->wait_for_commands(4, 2000));
  // The up move goes out three times and the pump frame once, so one open gives four frames.
  EXPECT_EQ(u->commands(), (Commands{"0p", "0H", "0H", "0H"}));
  EXPECT_EQ(u->rejected(), 0);
  EXPECT_TRUE(eventually([] { return std::string(Drovex_GetPump()) == "p_off"; }));
  plat::SerialSettings line;
  // The settings are read at the unit's end of the line, so they show what the library really set:
  // 38400 baud, 8 data bits, no parity, 1 stop bit.
  ASSERT_TRUE(u->line_settings(&line));
  EXPECT_EQ(line.baud, 38400u);
  EXPECT_EQ(line.data_bits, 8);
  EXPECT_EQ(line.parity, plat::Parity::none);
  EXPECT_EQ(line.stop_bits, 1);
  EXPECT_FALSE(line.hw_flow);
  EXPECT_FALSE(line.sw_flow);
}

TEST_F(DrovexUnitTest, OpenSearchesFromCom3WhenTheGivenPortStaysSilent) {
  sim::DrovexUnit silent;
  silent.set_announce_ms(0);
  attach(4, silent.device());
  auto u = unit_on(7);
  // Port 4 opens but its unit never announces itself, so an open port alone is not accepted. The
  // answer is the number of the port found, 7, not the one asked for.
  EXPECT_STREQ(DrovexOpen(4), "7");
  ASSERT_TRUE(u->wait_for_commands(4, 2000));
  EXPECT_EQ(u->commands(), (Commands{"0p", "0H", "0H", "0H"}));
}

TEST_F(DrovexUnitTest, OpenAnswersNoWhenPortsOpenButNoUnitAnswers) {
  sim::DrovexUnit silent;
  silent.set_announce_ms(0);
  attach(9, silent.device());
  // The answer "no" needs at least one port that opened; where none opens, the answer is an empty
  // text.
  EXPECT_STREQ(DrovexOpen(9), "no");
}

TEST_F(DrovexUnitTest, OpenAnswersEmptyWhenNoPortOpens) {
  auto start = std::chrono::steady_clock::now();
  EXPECT_STREQ(DrovexOpen(3), "");
  // No port opened, so no waits beyond the search itself.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(DrovexUnitTest, AMoveIsNotSentAgainUntilAnotherMoveOrAStop) {
  auto u = opened_unit();
  EXPECT_EQ(DrovexMoveDown_S(), 1);
  // The repeated move still answers 1, so the result does not tell a caller whether a frame went
  // out.
  EXPECT_EQ(DrovexMoveDown_S(), 1);
  EXPECT_EQ(DrovexMoveDown_L(), 1);
  EXPECT_EQ(DrovexMoveUp_L(), 1);
  EXPECT_EQ(DrovexMove_Stopp(), 1);
  EXPECT_EQ(DrovexMoveUp_L(), 1);
  ASSERT_TRUE(u->wait_for_commands(9, 2000));
  // The second fast down adds nothing. The others give 1 frame for fast down, 1 for slow down, 3
  // for slow up, 1 for the stop and 3 for the same slow up again, which the stop has made new: 9
  // in all.
  EXPECT_EQ(u->commands(), (Commands{"0R", "0r", "0h", "0h", "0h", "2s", "0h", "0h", "0h"}));
}

TEST_F(DrovexUnitTest, OpenEndsWithFastUpSoTheNextFastUpIsNotSent) {
  auto u = opened_unit();
  // Answers 1 but sends nothing, so the list below begins with the stop's 2s. Only the second call
  // adds its three 0H frames.
  EXPECT_EQ(DrovexMoveUp_S(), 1);
  EXPECT_EQ(DrovexMove_Stopp(), 1);
  EXPECT_EQ(DrovexMoveUp_S(), 1);
  ASSERT_TRUE(u->wait_for_commands(4, 2000));
  EXPECT_EQ(u->commands(), (Commands{"2s", "0H", "0H", "0H"}));
}

TEST_F(DrovexUnitTest, FixedFramesAndSpeedRunsReachTheUnit) {
  auto u = opened_unit();
  // The speeds come out in steps of five, rounded up, and not below 20: 0 gives 20, 21 gives 25,
  // 95 stays and 96 gives 100. Up moves carry a plus sign, down moves a minus sign.
  EXPECT_EQ(DrovexMoveUp_G(0), 1);
  EXPECT_EQ(DrovexMoveUp_G(21), 1);
  EXPECT_EQ(DrovexMoveDown_G(95), 1);
  EXPECT_EQ(DrovexMoveDown_G(96), 1);
  EXPECT_EQ(DrovexCal(), 1);
  EXPECT_EQ(DrovexMove_D(), 1);
  EXPECT_EQ(DrovexPump_on(), 1);
  EXPECT_EQ(DrovexState_pump(), 1);
  EXPECT_EQ(DrovexSend_MoveDown_L(), 1);
  EXPECT_EQ(DrovexSend_MoveUp_L(), 1);
  EXPECT_EQ(DrovexSend_Move_M(), 1);
  ASSERT_TRUE(u->wait_for_commands(11, 2000));
  EXPECT_EQ(u->commands(), (Commands{"0G+20", "0G+25", "0G-95", "0G-100", "0K", "0D35", "0P", "0$P",
                                     "0Fr58", "0Fh35", "0Fm21"}));
  EXPECT_EQ(u->rejected(), 0);
  EXPECT_TRUE(eventually([] { return std::string(Drovex_GetPump()) == "p_on"; }));
}

TEST_F(DrovexUnitTest, ContactReplyInPiecesAndAfterGarbageSetsTheSwitch) {
  auto u = opened_unit();
  // The unit pauses 3 ms between the pieces of a reply, so the reader has to join them before it
  // can judge the frame.
  u->set_piece_pause_ms(3);
  u->send_raw(std::string("\x55\xAA\x0D", 3));  // garbage line
  u->send_reply('E');
  EXPECT_TRUE(eventually([] { return std::string(Drovex_GetSwitch()) == "E"; }));
  std::string wrong = sim::DrovexUnit::reply_frame('e');
  // One byte raised by 1 spoils the frame for 'e', so the switch must keep its E.
  wrong[5] = static_cast<char>(wrong[5] + 1);
  u->send_raw(wrong);
  // A dropped frame gives no signal to wait for, so the test allows a fixed time before it looks.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_STREQ(Drovex_GetSwitch(), "E");
  // The intact frame shows that the reader still works after the spoiled one.
  u->send_reply('e');
  EXPECT_TRUE(eventually([] { return std::string(Drovex_GetSwitch()) == "e"; }));
}

TEST_F(DrovexUnitTest, AStrayByteAfterAClearedContactDoesNotBringItBack) {
  auto u = opened_unit();
  // With the announcements off, the single byte sent below is the only thing the library can
  // receive after the contact is cleared.
  u->set_announce_ms(0);
  u->send_reply('e');
  ASSERT_TRUE(eventually([] { return std::string(Drovex_GetSwitch()) == "e"; }));
  EXPECT_EQ(Drovex_DELSwitch(), 1);
  EXPECT_STREQ(Drovex_GetSwitch(), "");
  u->send_raw("A");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_STREQ(Drovex_GetSwitch(), "");
}

TEST_F(DrovexUnitTest, ProbingRunWithoutContactHoldsTheForceAtTheLastTick) {
  auto u = opened_unit();
  u->set_announce_ms(0);
  auto start = std::chrono::steady_clock::now();
  // The run goes on after this call returns. Drovex_GetMess then waits for the held force, so the
  // time measured covers the whole run, which lasts seconds even with the shortened protocol
  // pauses.
  EXPECT_EQ(DrovexMove_A(), 1);
  EXPECT_STREQ(Drovex_GetMess(), "a");
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GT(took, std::chrono::milliseconds(3800));
  EXPECT_LT(took, std::chrono::milliseconds(6000));
  // The switch reads "e" although no contact was made, so this text alone does not prove a
  // contact.
  EXPECT_STREQ(Drovex_GetSwitch(), "e");
  ASSERT_TRUE(u->wait_for_commands(7, 2000));
  EXPECT_EQ(u->commands(), (Commands{"0r", "0r", "0r", "0r", "0m", "0p", "0p"}));
}

TEST_F(DrovexUnitTest, ProbingRunHoldsTheForceAtTheFirstCheckAfterContact) {
  auto u = opened_unit();
  u->set_announce_ms(0);
  u->set_contact_after_ms(50);
  EXPECT_EQ(DrovexMove_A(), 1);
  EXPECT_STREQ(Drovex_GetMess(), "a");
  ASSERT_TRUE(u->wait_for_commands(5, 2000));
  // Contact after the second slow-down frame (tick 3): held at tick 5.
  EXPECT_EQ(u->commands(), (Commands{"0r", "0r", "0m", "0p", "0p"}));
  // After the held force the stand moves again at once.
  EXPECT_EQ(DrovexMoveUp_L(), 1);
}

TEST_F(DrovexUnitTest, WaitForTheHeldForceHasATimeLimit) {
  auto u = opened_unit();
  auto start = std::chrono::steady_clock::now();
  // No force was held before, so the wait gives up and answers an empty text.
  EXPECT_STREQ(Drovex_GetMess(), "");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(11));
  EXPECT_EQ(DrovexMove_M(), 1);
  // A force held by DrovexMove_M directly also satisfies the wait; no probing run is needed.
  EXPECT_STREQ(Drovex_GetMess(), "a");
}

TEST_F(DrovexUnitTest, AClosedPortFailsEveryFrameExport) {
  // The two speed moves take an argument, so lambdas fix it at 50 and let one loop call them all.
  const std::function<int()> exports[] = {
      DrovexCal,        DrovexMoveUp_S,   DrovexMoveUp_L,        DrovexMoveDown_S,
      DrovexMoveDown_L, DrovexMove_D,     DrovexMove_M,          DrovexMove_Stopp,
      DrovexPump_on,    DrovexPump_off,   DrovexState_pump,      DrovexSend_MoveDown_L,
      DrovexSend_MoveUp_L, DrovexSend_Move_M, DrovexClose,
      [] { return DrovexMoveUp_G(50); }, [] { return DrovexMoveDown_G(50); }};
  for (const auto& e : exports) EXPECT_EQ(e(), 0);
  // Clearing the switch succeeds without a port, unlike the frame exports above.
  EXPECT_EQ(Drovex_DELSwitch(), 1);
  EXPECT_STREQ(Drovex_GetSwitch(), "");
  EXPECT_STREQ(Drovex_GetPump(), "");
}

TEST_F(DrovexUnitTest, CloseParksAndClosesThePort) {
  auto u = opened_unit();
  EXPECT_EQ(DrovexMove_Stopp(), 1);
  EXPECT_EQ(DrovexClose(), 1);
  ASSERT_TRUE(u->wait_for_commands(5, 2000));
  // The close moves up first and sends the pump frame last, the reverse of the open, which begins
  // with 0p.
  EXPECT_EQ(u->commands(), (Commands{"2s", "0H", "0H", "0H", "0p"}));
  EXPECT_EQ(DrovexPump_on(), 0);
}

TEST_F(DrovexUnitTest, AnUnpluggedUnitFailsTheExportsWithoutHanging) {
  auto u = opened_unit();
  u->unplug();
  // A write just after the unplugging may still succeed, so the export is called again until it
  // answers 0.
  EXPECT_TRUE(eventually([] { return DrovexPump_on() == 0; }));
  EXPECT_EQ(DrovexMoveDown_L(), 0);
  EXPECT_EQ(DrovexClose(), 0);
  // A later open finds nothing there.
  EXPECT_STREQ(DrovexOpen(5), "");
}

TEST_F(DrovexUnitTest, AUnitUnpluggedDuringTheProbingRunEndsTheRunWithoutHanging) {
  auto u = opened_unit();
  EXPECT_EQ(DrovexMove_A(), 1);
  // Waiting for this frame makes sure the run is under way when the unit disappears.
  ASSERT_TRUE(u->wait_for_commands(1, 2000));  // the first slow-down frame
  u->unplug();
  // The run still ends at its last tick; the held force cannot be sent.
  EXPECT_TRUE(eventually([] { return std::string(Drovex_GetSwitch()) == "e"; }, 6000));
  EXPECT_EQ(DrovexMove_M(), 0);
  EXPECT_EQ(DrovexMoveUp_L(), 0);
}

TEST_F(DrovexUnitTest, ExportsLogUnderTheirLoggerWhenConfigured) {
  auto u = opened_unit();
  // The open has already called the library, yet no log exists as long as there is no
  // configuration file.
  EXPECT_FALSE(kuvtest::exists(kuvtest::test_folder() + "/DrovexW7.log"));
  // Written after the open, so the library has to notice a configuration that appears while it is
  // in use.
  kuvtest::write_file(kuvtest::test_folder() + "/DrovexW7.log.config",
                      "file=DrovexW7.log\nlevel=DEBUG\n");
  DrovexMoveDown_S();
  DrovexMoveDown_S();
  DrovexMove_M();
  std::string log = kuvtest::read_file(kuvtest::test_folder() + "/DrovexW7.log");
  // Lines end in CR LF and the umlaut is stored as the two UTF-8 bytes C3 BC. The escape ends
  // before the h, which is no hex digit.
  for (const char* line : {"DEBUG Drovex_C01 - Schnell runter() extern\r\n",
                           "DEBUG Drovex_C01 - Schnell runter() +***\r\n",
                           "DEBUG Drovex_C01 - Funktion Move_M()\r\n", "INFO  Drovex_C01 - get_mess: a\r\n",
                           "DEBUG Drovex_C01 - Funktion Move_M() ausgef\xC3\xBChrt\r\n"}) {
    EXPECT_NE(log.find(line), std::string::npos) << line << log;
  }
}

}  // namespace
