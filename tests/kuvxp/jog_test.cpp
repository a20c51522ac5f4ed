// Jog keys through the shell's window hooks: the first press queues event 1
// and starts the stand, the keyboard's repeats do nothing, the release
// queues event 1 with the release flag and stops it; each event carries one
// integer. With the reversed display the key is held in SttMeas1_1's user
// data and freed again on release, also on instrument type 4. Also the
// channel texts of TextAufruf.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
#include "kuvxp_fixture.h"
#include "row_name.h"

namespace {

constexpr uintptr_t vk_add = 0x6B;
constexpr uintptr_t vk_subtract = 0x6D;

// A key message as the kit hands it to a hook.
DM_Message key(uint32_t message, uintptr_t vk, int scan) {
  DM_Message m{};
  m.message = message;
  m.wParam = vk;
  m.lParam = static_cast<intptr_t>(scan) << 16;
  return m;
}

class Tippbetrieb : public kuvtest::ProgramTest {
 protected:
  void start(int type, bool reversed) {
    kuvtest::instrument().type = type;
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
    // The short display is shown, so the jog keys act without a focus object.
    SetzeVisible("FConf_Kurzanzeige", 1, 0);
    SetzeVisible("GboxDemoKurz_Geschw", 1, 0);
    SetzeValue("VzAnzeige", reversed ? -1 : 0, 0);
    kit->run_until_idle();
  }
  // Sends a top-level key message (keypad scan codes) through the hook.
  void top(uint32_t message, int scan) {
    DM_Message m = key(message, 0, scan);
    EXPECT_EQ(DM_SendHookMessage(DM_HOOK_TOPLEVEL, &m), 0);
    kit->run_until_idle();
  }
};

using Calls = std::vector<std::pair<int, int>>;

TEST_F(Tippbetrieb, HeldKeyStartsOnceAndStopsOnRelease) {
  start(1, true);
  top(DM_WM_KEYDOWN, 0x4E);
  top(DM_WM_KEYDOWN, 0x4E);  // the keyboard's repeat
  top(DM_WM_KEYDOWN, 0x4E);
  top(DM_WM_KEYUP, 0x4E);
  EXPECT_EQ(kuvtest::jog_calls(), (Calls{{1, 0}, {1, 1}}));
  EXPECT_EQ(kit->events("FKuv", {1}), "1(0)1(1)");
}

// Without the reversed display nothing marks the key as held: every press
// of the keyboard's repeat starts the jog again.
TEST_F(Tippbetrieb, WithoutReversedDisplayEveryPressCounts) {
  start(1, false);
  top(DM_WM_KEYDOWN, 0x4E);
  top(DM_WM_KEYDOWN, 0x4E);
  top(DM_WM_KEYUP, 0x4E);
  EXPECT_EQ(kuvtest::jog_calls(), (Calls{{1, 0}, {1, 0}, {1, 1}}));
}

TEST_F(Tippbetrieb, ControlHookTakesTheVirtualKeys) {
  start(1, false);
  DM_Message down = key(DM_WM_KEYDOWN, vk_subtract, 0);
  DM_Message up = key(DM_WM_KEYUP, vk_subtract, 0);
  EXPECT_EQ(DM_SendHookMessage(DM_HOOK_CONTROL, &down), 0);
  EXPECT_EQ(DM_SendHookMessage(DM_HOOK_CONTROL, &up), 0);
  kit->run_until_idle();
  EXPECT_EQ(kuvtest::jog_calls(), (Calls{{0, 0}, {0, 1}}));
}

struct ReversedCase {
  const char* name;
  int type;
};
void PrintTo(const ReversedCase& c, std::ostream* os) { *os << c.name; }

class UmgekehrteAnzeige : public Tippbetrieb, public ::testing::WithParamInterface<ReversedCase> {};

// Before the mend the held state stayed in the user data after the release,
// and on type 4 every later press was taken for a repeat.
TEST_P(UmgekehrteAnzeige, KeyWorksAgainAfterTheFirstRelease) {
  start(GetParam().type, true);
  top(DM_WM_KEYDOWN, 0x4E);
  EXPECT_EQ(kit->integer("SttMeas1_1", AT_userdata), 4);
  top(DM_WM_KEYDOWN, 0x4E);
  top(DM_WM_KEYUP, 0x4E);
  EXPECT_EQ(kit->integer("SttMeas1_1", AT_userdata), 0);
  top(DM_WM_KEYDOWN, 0x4A);
  EXPECT_EQ(kit->integer("SttMeas1_1", AT_userdata), 3);
  top(DM_WM_KEYUP, 0x4A);
  top(DM_WM_KEYDOWN, 0x4E);
  top(DM_WM_KEYUP, 0x4E);
  EXPECT_EQ(kuvtest::jog_calls(), (Calls{{1, 0}, {1, 1}, {0, 0}, {0, 1}, {1, 0}, {1, 1}}));
}

INSTANTIATE_TEST_SUITE_P(Typ, UmgekehrteAnzeige,
                         ::testing::Values(ReversedCase{"Type1", 1}, ReversedCase{"Type4", 4}),
                         kuvtest::RowName());

TEST_F(Tippbetrieb, NothingWithoutFocusObjectOrShortDisplay) {
  start(1, false);
  SetzeVisible("FConf_Kurzanzeige", 0, 0);
  top(DM_WM_KEYDOWN, 0x4E);
  top(DM_WM_KEYUP, 0x4E);
  EXPECT_TRUE(kuvtest::jog_calls().empty());
  EXPECT_EQ(kit->events("FKuv", {1}), "");
}

TEST_F(Tippbetrieb, OtherKeysGoToTheKitAndTheFirstWindowIsRemembered) {
  start(1, false);
  DM_Message m = key(DM_WM_KEYDOWN, 0x41, 0x1E);
  m.window = reinterpret_cast<void*>(0x1234);
  EXPECT_NE(DM_SendHookMessage(DM_HOOK_TOPLEVEL, &m), 0);
  EXPECT_EQ(shell.rahmenfenster, reinterpret_cast<void*>(0x1234));
  EXPECT_TRUE(kuvtest::jog_calls().empty());
  EXPECT_EQ(ShowKopp(3), 1);
}

struct ChannelCase {
  const char* name;
  int index;
  int type;
  int row, column, caption;
};
void PrintTo(const ChannelCase& c, std::ostream* os) { *os << c.name; }

class Kanaltexte : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(Kanaltexte, RowColumnAndCaption) {
  int zeile = 0, spalte = 0, kanal = 0;
  TextAufrufWahl(GetParam().index, GetParam().type, &zeile, &spalte, &kanal);
  EXPECT_EQ(zeile, GetParam().row);
  EXPECT_EQ(spalte, GetParam().column);
  EXPECT_EQ(kanal, GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(
    Index, Kanaltexte,
    ::testing::Values(ChannelCase{"One", 1, 1, 1, 1, 1}, ChannelCase{"TwoEven", 2, 1, 1, 1, 2},
                      ChannelCase{"ThreeColumnTwoBecomesRowFour", 3, 1, 4, 1, 1},
                      ChannelCase{"ThreeOnType3", 3, 3, 3, 2, 1}, ChannelCase{"FiveType5", 5, 5, 4, 3, 1},
                      ChannelCase{"Nine", 9, 1, 1, 7, 1}, ChannelCase{"TenClampedToTheTable", 10, 1, 1, 7, 2},
                      ChannelCase{"Eleven", 11, 3, 1, 1, 3}, ChannelCase{"Twelve", 12, 1, 1, 1, 4},
                      ChannelCase{"Type9Column2", 1, 9, 1, 2, 1}, ChannelCase{"NegativeClamped", -5, 1, 1, 1, 1}),
    kuvtest::RowName());

TEST_F(Tippbetrieb, TextAufrufFillsTheRecordThroughTheKit) {
  start(1, false);
  EXPECT_EQ(TextAufruf(kit->id("RecKanal"), 1), 1);
  EXPECT_EQ(kit->field("RecKanal", ".T1"), "Messwert X");
  EXPECT_EQ(kit->field("RecKanal", ".T3"), "Kanal     X1");
  EXPECT_EQ(TextAufruf(kit->id("RecKanal"), 9), 1);
  EXPECT_EQ(kit->field("RecKanal", ".T3"), "");
}

}  // namespace

namespace {

// The keypad keys pressed on a widget of the main window reach the jog
// through the kit's native key handling and the control hook; the screen's
// own repeats of a held key start nothing more.
TEST_F(Tippbetrieb, NativeKeypadKeysOnAWidget) {
  start(1, true);
  ASSERT_TRUE(kit->key("PushMeasMax", static_cast<int>(vk_add), true));
  ASSERT_TRUE(kit->key("PushMeasMax", static_cast<int>(vk_add), true, true));
  ASSERT_TRUE(kit->key("PushMeasMax", static_cast<int>(vk_add), false));
  kit->run_until_idle();
  EXPECT_EQ(kuvtest::jog_calls(), (Calls{{1, 0}, {1, 1}}));
}

}  // namespace
