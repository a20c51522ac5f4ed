// The measuring-run screens through the program's dialog on the simulated
// machine: a task started from the main window shows live values that follow
// the slide, the measuring keys take points, the cells stay within the value
// text, the reversal keys and bar, the window list of the close key, the
// bounded text of the laser acceptance step and the reset of the remembered
// texts at a task start.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
#include "kalk/records.h"
#include "kalk/run.h"
#include "kuvxp_fixture.h"
#include "sim/ik220.h"
#include "sim/machine.h"

namespace {

// What the core's laser acceptance step saw and answers in these tests.
std::string& acceptance_seen() {
  static std::string s;
  return s;
}
const char* acceptance_answer = "";

// The simulated machine is put back after each case, with the shell's
// measuring-screen flags.
void reset_machine() {
  sim::machine::reset();
  sim::ik220::reset();
  ISMessablaufZuruecksetzen();
  acceptance_seen().clear();
  acceptance_answer = "";
}
const bool machine_reset = kuvtest::reset_after_each_case(reset_machine);

class Messablauf : public kuvtest::ProgramTest {
 protected:
  // Starts the program on a counter-card machine (instrument type 1) with
  // its X scale counted as the core's settings after load (0.02 mm,
  // reversed), the counter card started.
  void start() {
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
    kuvtest::counter_card_machine();
  }
  // The ten live cells as one text.
  std::string cells(const char* suffix = "") {
    std::string s;
    for (int k = 1; k <= 10; ++k)
      s += kit->text("SttMeasAnzeige_" + std::to_string(k) + suffix, AT_text);
    return s;
  }
};

TEST_F(Messablauf, TaskFromTheMainWindowShowsLiveValuesThatFollowTheSlide) {
  start();
  sim::machine::place(0, 12.5);
  ASSERT_TRUE(kit->click("MDaso1_2"));
  EXPECT_EQ(kit->integer("FMeas", AT_visible), 1);
  EXPECT_EQ(kit->integer("TimMeas", AT_active), 1);
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  EXPECT_EQ(kit->text("SttZwert_4_L", AT_text), "   12.5000");
  EXPECT_EQ(cells(), "   12.5000");
  sim::machine::place(0, 12.5013);
  kit->run_for(350);  // the timer ticks on its own
  EXPECT_EQ(kit->text("SttZwert_4_L", AT_text), "   12.5013");
  EXPECT_EQ(cells(), "   12.5013");
  // Without a probe the bar marker and its key stay untouched.
  EXPECT_EQ(kit->integer("Push_G45Accept", AT_sensitive), 0);
  ASSERT_TRUE(kit->click("PushMeasEnde"));
  EXPECT_EQ(kit->integer("TimMeas", AT_active), 0);
  EXPECT_EQ(kit->integer("FMeas", AT_visible), 0);
}

TEST_F(Messablauf, MeasuringKeyTakesPointsOfTheSlide) {
  start();
  kalk::amp.mv = 1;
  kalk::akt.mstelle = 1;
  kalk::akt.messungenpropunkt = 3;
  sim::machine::place(0, 10.0);
  ASSERT_TRUE(kit->click("MDaso1_2"));
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  ASSERT_TRUE(kit->click("PushMeasL"));
  sim::machine::place(0, 10.002);
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  ASSERT_TRUE(kit->click("PushMeasL"));
  EXPECT_NE(kit->integer("Messergebnis", AT_value), 0);
  std::string mean = kit->text("SttMeasMittel", AT_text);
  EXPECT_NE(mean.find("10.001"), std::string::npos) << mean;
}

TEST_F(Messablauf, FailedReadShowsTheLaserTextAndKeepsTheCells) {
  start();
  sim::machine::place(0, 5.0);
  ASSERT_TRUE(kit->click("MDaso1_2"));
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  sim::machine::set_counter_fault(sim::machine::CounterFault::latch);
  EXPECT_EQ(ISMeasProc(), 1);
  EXPECT_EQ(kit->text("SttZwert_4_L", AT_text), programmtexte.lasermeldung);
  EXPECT_EQ(cells(), "    5.0000");
}

// Cells behind the end of a short value text are emptied, never filled from
// behind the text; a position beyond 10 touches none.
TEST_F(Messablauf, CellsTakeCharactersOnlyWithinTheValueText) {
  start();
  for (int k = 1; k <= 10; ++k) SetzeText(("SttMeasAnzeige_" + std::to_string(k)).c_str(), "#", 0);
  ZellenSetzen("SttMeasAnzeige_", "", "  -", 11);
  EXPECT_EQ(cells(), "##########");
  ZellenSetzen("SttMeasAnzeige_", "", "  -", 2);
  EXPECT_EQ(cells(), "# -");
  EXPECT_EQ(kit->text("SttMeasAnzeige_10", AT_text), "");
}

// A task start writes every cell on its first tick, even those the core
// reports unchanged since the last task.
TEST_F(Messablauf, TaskStartWritesEveryCell) {
  start();
  sim::machine::place(0, 7.0);
  EXPECT_EQ(ISMeasProc(), 0);
  for (int k = 1; k <= 10; ++k) SetzeText(("SttMeasAnzeige_" + std::to_string(k)).c_str(), "#", 0);
  EXPECT_EQ(ISMeasProc(), 0);
  // Nothing changed: the core still reports its last cell, so only that
  // one is written again.
  EXPECT_EQ(cells().substr(0, 9), "#########");
  ASSERT_TRUE(kit->click("MDaso1_2"));
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  EXPECT_EQ(cells(), "    7.0000");
}

// The reversal bar stays within its 262 units whatever position the core
// reports.
TEST_F(Messablauf, ReversalKeysAndCleanWindow) {
  start();
  ISKnopfUmkehr(-2);
  EXPECT_EQ(kit->text("PushMeasMin", AT_text), std::string(programmtexte.umkehr_aus) + "  - F4");
  EXPECT_EQ(kit->text("SttMeas2_13", AT_text), programmtexte.umkehrtext[1]);
  EXPECT_EQ(kit->integer("PushMeasMax", AT_userdata), 1);
  EXPECT_EQ(kit->integer("PushMeasDynMin", AT_userdata), 4);
  ISKnopfUmkehr(2);
  EXPECT_EQ(kit->text("SttMeas2_13", AT_text), "");
  EXPECT_EQ(kit->text("PushMeasMin", AT_text), std::string(programmtexte.umkehrtext[1]) + "  - F4");

  SetzeVisible("FMeas", 1, 0);
  SetzeVisible("FRec", 1, 0);
  EXPECT_EQ(ISCleanWindow(), 1);
  EXPECT_EQ(kit->integer("FMeas", AT_visible), 0);
  EXPECT_EQ(kit->integer("FRec", AT_visible), 1);
  EXPECT_EQ(ISCleanWindow(), 1);
  EXPECT_EQ(ISCleanWindow(), 0);
}

TEST_F(Messablauf, ReversalBarStaysWithinItsUnits) {
  start();
  sim::machine::place(0, 1.0);
  kalk::lauf.umkehrmodus = 1;
  DM_ID c = kit->id("Cyan"), g = kit->id("Gelb"), r = kit->id("Rot");
  for (double x : {1.0, 1.5, 0.2, 3.0}) {
    sim::machine::place(0, x);
    ISMeasProc();
    ISShowReversal(c, g, r);
    for (const char* bar : {"B_Cyan1", "B_Cyan2"}) {
      int left = kit->integer(bar, AT_xleft), width = kit->integer(bar, AT_width);
      EXPECT_GE(left, 0) << bar;
      EXPECT_GE(width, 0) << bar;
      EXPECT_LE(left + width, 262) << bar;
    }
  }
}

TEST_F(Messablauf, LaserAcceptanceTextIsBoundedBothWays) {
  start();
  acceptance_answer = "a text far longer than fifteen characters";
  char buffer[8] = "abc";
  char* text = buffer;
  EXPECT_EQ(GNMeasProc(1, 2, &text), 1);
  EXPECT_EQ(acceptance_seen(), "1,2,abc");
  EXPECT_STREQ(buffer, "a t");  // never more than the caller's own text
  std::string longer(40, 'x');
  text = longer.data();
  GNMeasProc(3, 0, &text);
  EXPECT_EQ(acceptance_seen(), "3,0," + std::string(15, 'x'));
  EXPECT_EQ(std::string(longer.c_str()), "a text far long");
}

TEST_F(Messablauf, MeasuringButtonsAndTheFirstCallsCaptions) {
  start();
  ISMeasButton(2, 0);
  EXPECT_EQ(kit->integer("MDaso1_4", AT_sensitive), 0);
  EXPECT_EQ(kit->integer("MDaso1_3", AT_sensitive), 0);
  ISMeasButton(6, 0);
  EXPECT_EQ(kit->integer("MDaso1_4", AT_sensitive), 1);
  EXPECT_EQ(kit->integer("FKuv", AT_closeable), 1);
  shell.dde_partnerart = 3;
  ISMeasButton(1, 0);  // not the first call: the captions stay
  EXPECT_EQ(kit->integer("FKuv", AT_closeable), 1);
}

TEST_F(Messablauf, StateCanvasDrawsInTheStatesColour) {
  start();
  DM_ID canvas = kit->id("CnvMeasZustand");
  DM_ID c1 = kit->id("Cyan"), c2 = kit->id("Gelb"), c3 = kit->id("Rot");
  ISGrafikKreis(canvas, 2, c1, c2, c3, kit->id("IcoMeasZustand"));
  auto c = kit->canvas("CnvMeasZustand");
  EXPECT_EQ(c.width, 57);
  EXPECT_EQ(c.height, 44);
  ASSERT_EQ(c.items.size(), 2u);
  EXPECT_EQ(c.items[0].foreground, "Gelb");
  EXPECT_EQ(c.items[0].background, "Rot");
  EXPECT_EQ(c.items[1].icon, "IcoMeasZustand");
  EXPECT_EQ(kit->integer("CnvMeasZustand", AT_visible), 1);
  ISGrafikKreis(canvas, 0, c1, c2, c3, 0);
  EXPECT_TRUE(kit->canvas("CnvMeasZustand").items.empty());
  EXPECT_EQ(kit->integer("CnvMeasZustand", AT_visible), 0);
}

// The second online value is rewritten only when it changed, and once more
// after a task start, which forgets the remembered text.
TEST_F(Messablauf, TaskStartForgetsTheRememberedSecondValue) {
  start();
  kalk::lauf.onlinezanzeige = 1;
  kalk::akt.messsystemmodus = 1;
  sim::machine::place(0, 4.0);
  ISMeasProc();
  std::string shown = kit->text("SttZplusOnline", AT_text);
  ASSERT_FALSE(shown.empty());
  SetzeText("SttZplusOnline", "x", 0);
  ISMeasProc();
  EXPECT_EQ(kit->text("SttZplusOnline", AT_text), "x");  // unchanged, not rewritten
  ASSERT_TRUE(kit->click("MDaso1_2"));
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  EXPECT_EQ(kit->text("SttZplusOnline", AT_text), shown);
  EXPECT_EQ(kit->text("SttZplusOnline2", AT_text), shown);
}

}  // namespace

// The core's laser acceptance step as the tests see it: records its
// arguments and points the text to the answer.
extern "C" int fnl_LaserAbnahme(int type, int argument, char** text) {
  acceptance_seen() =
      std::to_string(type) + "," + std::to_string(argument) + "," + (text && *text ? *text : "");
  if (text) *text = const_cast<char*>(acceptance_answer);
  return 0;
}
