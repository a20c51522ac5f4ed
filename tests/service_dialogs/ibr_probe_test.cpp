// The IBR probe adapter over the simulated IBR driver kit: module
// assignment, polled reads by polling mode, the channel-4 factor and status
// event, and the channels that do nothing.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/state.h"
#include "service/service.h"
#include "sim/ibr.h"
#include "src/internal.h"

namespace {

constexpr double kNothing = 0.12345;

class Ibr : public ::testing::Test {
 protected:
  void SetUp() override { sim::ibr::reset(); }

  // Calls a channel until the module at a position has been read once more;
  // returns the number of calls that took.
  int calls_until_read(int channel, int position, int limit = 1000) {
    int before = sim::ibr::read_count(position);
    for (int i = 1; i <= limit; ++i) {
      IBR_wert(channel, 0);
      if (sim::ibr::read_count(position) > before) return i;
    }
    return -1;
  }
  // Sets the kit up and puts it into polling mode 1, in which every call of
  // a channel reads its module.
  static void set_up_reading_every_call() {
    IBR_wert(0, 0);
    IBR_wert(9, 1);
  }
};

TEST_F(Ibr, InitialisationSetsTheKitUpAndAssignsModulesByType) {
  sim::ibr::add_module(1, 2, "IMB-im", 1.5);
  sim::ibr::add_module(1, 5, "IMB-dm", 4.5);
  sim::ibr::add_module(2, 3, "IMB-mi", 3.5);
  sim::ibr::add_module(3, 4, "IMB-dm", 5.5);
  sim::ibr::add_module(4, 6, "IMB-im", 8.5);
  sim::ibr::add_module(5, 7, "other", 9.5);
  sim::ibr::add_module(6, 1, "IMB-mi", 0.5);
  EXPECT_DOUBLE_EQ(IBR_wert(0, 0), kNothing);

  std::vector<std::string> calls = sim::ibr::calls();
  ASSERT_GE(calls.size(), 5u + 56u);
  EXPECT_EQ(calls[0], "Device_PreInit(0,1,0,0,0,0,0)");
  EXPECT_EQ(calls[1], "Device_Init(1,abc.ddk,0,0)");  // no description file yet: set up
  EXPECT_EQ(calls[2], "Device_Setup(1,abc.ddk,0,)");
  EXPECT_EQ(calls[3], "Device_PreInit(0,1,0,0,0,0,0)");
  EXPECT_EQ(calls[4], "Device_Init(1,abc.ddk,0,0)");
  EXPECT_EQ(calls[5], "Device_GetName(2,abc.ddk,1,2,1)");
  EXPECT_EQ(calls.back(), "Device_GetName(2,abc.ddk,8,2,7)");
  EXPECT_TRUE(sim::ibr::is_open());

  EXPECT_DOUBLE_EQ(IBR_wert(9, 1), 0.0);  // every call reads
  EXPECT_DOUBLE_EQ(IBR_wert(1, 0), 1.5);
  EXPECT_DOUBLE_EQ(IBR_wert(8, 0), 8.5);
  EXPECT_DOUBLE_EQ(IBR_wert(3, 0), 3.5);  // the second "IMB-mi" went to the reserve slot
  EXPECT_DOUBLE_EQ(IBR_wert(4, 0), 4.5);
  EXPECT_DOUBLE_EQ(IBR_wert(5, 0), 5.5);
  EXPECT_DOUBLE_EQ(IBR_wert(6, 0), 0.0);  // no module: slot 0, nothing read
  EXPECT_EQ(sim::ibr::calls().back(), "Device_ValueEx(1,0,0,0)");
}

TEST_F(Ibr, KitThatIsSetUpIsNotSetUpAgain) {
  kuvtest::write_file(kuvtest::test_folder() + "/abc.ddk", "1;3;IMB-im;2.25\n");
  IBR_wert(0, 0);
  std::vector<std::string> calls = sim::ibr::calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[1], "Device_Init(1,abc.ddk,0,0)");
  EXPECT_EQ(calls[2], "Device_GetName(2,abc.ddk,1,2,1)");
  IBR_wert(9, 1);
  EXPECT_DOUBLE_EQ(IBR_wert(1, 0), 2.25);
}

TEST_F(Ibr, BeforeAnyPollingModeAChannelIsReadAtItsTenthCallThenEveryNinth) {
  sim::ibr::add_module(1, 2, "IMB-im", 1.0);
  IBR_wert(0, 0);
  EXPECT_EQ(calls_until_read(1, 2), 10);
  EXPECT_EQ(calls_until_read(1, 2), 9);
  EXPECT_EQ(calls_until_read(1, 2), 9);
}

TEST_F(Ibr, SkippedReadsAnswerTheCachedValue) {
  sim::ibr::add_module(1, 2, "IMB-im", 1.0);
  IBR_wert(0, 0);
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(IBR_wert(1, 0), 0.0);
  EXPECT_DOUBLE_EQ(IBR_wert(1, 0), 1.0);
  sim::ibr::set_value(2, 7.0);
  EXPECT_DOUBLE_EQ(IBR_wert(1, 0), 1.0);
}

struct ModeCase {
  int mode;
  std::vector<int> gaps;  // calls between reads, from the change of mode on
};

// Printed as the mode, so that the test names stay the same from run to run.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << "mode " << c.mode; }

class PollingMode : public Ibr, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PollingMode, ReadsComeAtTheModesIntervals) {
  sim::ibr::add_module(1, 2, "IMB-im", 1.0);
  IBR_wert(0, 0);
  EXPECT_EQ(calls_until_read(1, 2), 10);  // shared counter back to 0
  IBR_wert(9, GetParam().mode);
  for (int gap : GetParam().gaps) EXPECT_EQ(calls_until_read(1, 2), gap);
}

INSTANTIATE_TEST_SUITE_P(Modes, PollingMode,
                         ::testing::Values(ModeCase{1, {1, 1, 1}}, ModeCase{2, {9, 9}},
                                           ModeCase{3, {17, 17}}, ModeCase{4, {34, 34}},
                                           ModeCase{5, {59, 59}}, ModeCase{6, {109, 109}},
                                           ModeCase{0, {409, 409}}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

// Modes far outside 0..99: the threshold 50 x (mode - 4) is computed without
// overflow, so a huge mode reads (almost) never and a very negative one at
// every ninth call, as a negative threshold does.
INSTANTIATE_TEST_SUITE_P(ExtremeModes, PollingMode,
                         ::testing::Values(ModeCase{INT_MAX, {-1}}, ModeCase{50000000, {-1}},
                                           ModeCase{-50000000, {9, 9}}, ModeCase{INT_MIN, {9, 9}}),
                         [](const auto& info) {
                           const int mode = info.param.mode;
                           std::string name = mode == INT_MAX   ? "Largest"
                                              : mode == INT_MIN ? "Smallest"
                                              : mode > 0        ? "Huge"
                                                                : "HugeNegative";
                           return name;
                         });

TEST_F(Ibr, PollingModeClearsTheCachedValuesButKeepsTheModules) {
  sim::ibr::add_module(1, 2, "IMB-im", 3.0);
  set_up_reading_every_call();
  EXPECT_DOUBLE_EQ(IBR_wert(1, 0), 3.0);
  IBR_wert(9, 6);
  EXPECT_DOUBLE_EQ(IBR_wert(1, 0), 0.0);  // cleared, and not read yet
  // Mode 1 set the skip count to 0 for good: mode 2 now reads every call.
  IBR_wert(9, 2);
  EXPECT_EQ(calls_until_read(1, 2), 1);
  EXPECT_DOUBLE_EQ(IBR_wert(1, 0), 3.0);
}

TEST_F(Ibr, ChannelsShareTheCallCounter) {
  sim::ibr::add_module(1, 2, "IMB-im", 1.0);
  sim::ibr::add_module(1, 3, "IMB-mi", 2.0);
  IBR_wert(0, 0);
  IBR_wert(9, 6);
  // Channel 3's calls move the shared counter past 100, then channel 1's own
  // counter must pass 8.
  for (int i = 0; i < 101; ++i) IBR_wert(3, 0);
  EXPECT_EQ(calls_until_read(1, 2), 9);
}

TEST_F(Ibr, StatusOfChannelFourGivesOneEvent) {
  sim::ibr::add_module(1, 5, "IMB-dm", 1.0);
  set_up_reading_every_call();
  EXPECT_DOUBLE_EQ(IBR_wert(10, 0), 0.0);
  sim::ibr::set_status(5, 1);
  IBR_wert(4, 0);
  EXPECT_DOUBLE_EQ(IBR_wert(10, 0), 2.0);
  EXPECT_DOUBLE_EQ(IBR_wert(10, 0), 0.0);
  sim::ibr::set_status(5, -3);
  IBR_wert(4, 0);
  EXPECT_DOUBLE_EQ(IBR_wert(10, 0), 0.0);
}

TEST_F(Ibr, ChannelFourIsDividedByTheInterpolationFactor) {
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", "INTERPOLATION=128\r\n");
  sim::ibr::add_module(1, 5, "IMB-dm", 2.56);
  sim::ibr::add_module(1, 6, "IMB-dm", 2.56);
  set_up_reading_every_call();
  EXPECT_DOUBLE_EQ(IBR_wert(4, 0), 2.0);
  EXPECT_DOUBLE_EQ(IBR_wert(5, 0), 2.56);
  // The factor is taken once, at the first read of channel 4.
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", "INTERPOLATION=0\r\n");
  EXPECT_DOUBLE_EQ(IBR_wert(4, 0), 2.0);
}

TEST_F(Ibr, WithoutInterpolationKeyChannelFourIsTakenAsItIs) {
  sim::ibr::add_module(1, 5, "IMB-dm", 2.56);
  set_up_reading_every_call();
  EXPECT_DOUBLE_EQ(IBR_wert(4, 0), 2.56);
}

TEST_F(Ibr, FailedReadKeepsTheCachedValue) {
  sim::ibr::add_module(1, 5, "IMB-dm", 2.56);
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", "INTERPOLATION=128\r\n");
  set_up_reading_every_call();
  EXPECT_DOUBLE_EQ(IBR_wert(4, 0), 2.0);
  sim::ibr::set_read_fault(5, 7);
  EXPECT_DOUBLE_EQ(IBR_wert(4, 0), 2.0);
  EXPECT_DOUBLE_EQ(IBR_wert(4, 0), 2.0);
}

TEST_F(Ibr, CloseAndChannelsThatDoNothing) {
  sim::ibr::add_module(1, 2, "IMB-im", 1.0);
  IBR_wert(0, 0);
  size_t before = sim::ibr::calls().size();
  for (int channel : {11, -1, 100}) EXPECT_DOUBLE_EQ(IBR_wert(channel, 5), kNothing);
  EXPECT_EQ(sim::ibr::calls().size(), before);
  EXPECT_DOUBLE_EQ(IBR_wert(2, 0), kNothing);
  EXPECT_EQ(sim::ibr::calls().back(), "Device_DeInit()");
  EXPECT_FALSE(sim::ibr::is_open());
}

TEST_F(Ibr, SlotsStayAcrossInitialisations) {
  sim::ibr::add_module(1, 2, "IMB-im", 1.0);
  IBR_wert(0, 0);
  sim::ibr::reset();
  sim::ibr::add_module(1, 1, "IMB-im", 4.0);
  sim::ibr::add_module(1, 2, "IMB-im", 2.0);
  set_up_reading_every_call();
  EXPECT_DOUBLE_EQ(IBR_wert(1, 0), 2.0);  // channel 1 kept position 2
  EXPECT_DOUBLE_EQ(IBR_wert(8, 0), 4.0);  // the first found goes to channel 8
}

TEST_F(Ibr, ReaderInTurnReadsOneAskedChannelEveryFifthCall) {
  sim::ibr::add_module(1, 2, "IMB-im", 1.0);
  sim::ibr::add_module(1, 3, "IMB-mi", 3.0);
  IBR_wert(0, 0);
  for (int i = 0; i < 4; ++i) service::IBR_wert_reihum(1);
  EXPECT_EQ(sim::ibr::read_count(2), 0);
  service::IBR_wert_reihum(3);  // fifth call: channel 1 is next in turn
  EXPECT_EQ(sim::ibr::read_count(2), 1);
  EXPECT_EQ(sim::ibr::read_count(3), 0);
  for (int i = 0; i < 4; ++i) service::IBR_wert_reihum(1);
  EXPECT_EQ(sim::ibr::read_count(3), 0);
  EXPECT_DOUBLE_EQ(service::IBR_wert_reihum(1), 1.0);  // tenth call: channel 3, then 1
  EXPECT_EQ(sim::ibr::read_count(3), 1);
  EXPECT_EQ(sim::ibr::read_count(2), 1);
  EXPECT_DOUBLE_EQ(service::IBR_wert_reihum(3), 3.0);
}

// The reader's turn goes back with the library's state: after the reset a
// read comes at the fifth call again, not when the calls of before and after
// make five.
TEST_F(Ibr, ReaderInTurnStartsAfreshAfterTheReset) {
  sim::ibr::add_module(1, 2, "IMB-im", 1.0);
  IBR_wert(0, 0);
  for (int i = 0; i < 3; ++i) service::IBR_wert_reihum(1);
  plat::restore_every_state();
  IBR_wert(0, 0);
  const int before = sim::ibr::read_count(2);
  for (int i = 0; i < 4; ++i) service::IBR_wert_reihum(1);
  EXPECT_EQ(sim::ibr::read_count(2), before);
  service::IBR_wert_reihum(1);
  EXPECT_EQ(sim::ibr::read_count(2), before + 1);
}

}  // namespace
