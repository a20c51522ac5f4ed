// The measuring-run screens through the program's dialog on the simulated
// machine: a task started from the main window shows live values that follow
// the slide, the measuring keys take points, the cells stay within the value
// text, the reversal keys and bar, the window list of the close key, the
// bounded text of the laser acceptance step and the reset of the remembered
// texts at a task start.
//
// Map of this file, in order: the simulated machine's stand-ins (acceptance,
// set-up sound, reversal display, laser acceptance) and the fixture
// (`Messablauf`); the task start, its live values and measuring keys, failed
// reads, the cells and the reversal keys and bar; the buttons of the first
// call, the partner in control, the state canvas and the remembered second
// value; the task prompts (`TaskPrompt`), the point list (`Punktliste`), the
// result footer (`Ergebnisfuss`), the reversal bar's halves (`Umkehrbalken`);
// repeat and delete, the keys of a method, the temperature status, the accept
// and close keys; the diagnostics and laser windows; the chart legend of a
// series; the special question, the temperature alarm and the end during a
// point.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/listen.h"
#include "app/nachbarn.h"
#include "app/objektfamilien.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "druck/druck.h"
#include "fixture.h"
#include "kalk/records.h"
#include "kalk/results.h"
#include "kalk/run.h"
#include "kuvxp_fixture.h"
#include "platform/clock.h"
#include "platform/filedialog.h"
#include "platform/msgbox.h"
#include "row_name.h"
#include "sim/ik220.h"
#include "sim/machine.h"

namespace {

// What the core's laser acceptance step saw and answers in these tests.
std::string& acceptance_seen() {
  static std::string s;
  return s;
}
const char* acceptance_answer = "";

// Whether the set-up counts as sound in these tests: the tests of the
// measuring screens set the core's task state themselves, not through the
// parameter screen, so the task start's set-up check is answered for them.
bool& setup_sound() {
  static bool sound = false;
  return sound;
}

// The simulated machine and the tests' answers are put back after each
// case.
void reset_machine() {
  setup_sound() = false;
  sim::machine::reset();
  sim::ik220::reset();
  acceptance_seen().clear();
  acceptance_answer = "";
}
const bool machine_reset = kuvtest::reset_after_each_case(reset_machine);

// The task start's set-up check: sound where the test says so, else the
// core's own check.
int setup_check(int* hardware) { return setup_sound() ? 0 : fnl_CheckMessbed(hardware); }

// A reversal answer the tests give instead of the core's (bar position and
// direction value); without one the core answers itself.
struct ReversalAnswer {
  bool on = false;
  int32_t bar = 0;
  int32_t direction = 0;
};
ReversalAnswer& reversal_answer() {
  static ReversalAnswer a;
  return a;
}
const bool reversal_reset =
    kuvtest::reset_after_each_case([] { reversal_answer() = ReversalAnswer{}; });

// The core's reversal display, or the tests' answer when they give one.
int reversal_display(int32_t* state, intptr_t* text, int32_t* first, int32_t* bar, int32_t* width) {
  if (!reversal_answer().on) return fnl_UmkehrpunktAnzeige(state, text, first, bar, width);
  static char shown[] = "    1.0000";
  *state = 0;
  *text = reinterpret_cast<intptr_t>(shown);
  *first = 1;
  *bar = reversal_answer().bar;
  *width = reversal_answer().direction;
  return 0;
}

// The core's laser acceptance step as the tests see it: records its
// arguments and points the text to the answer.
int laser_acceptance(int type, int argument, char** text) {
  acceptance_seen() =
      std::to_string(type) + "," + std::to_string(argument) + "," + (text && *text ? *text : "");
  if (text) *text = const_cast<char*>(acceptance_answer);
  return 0;
}

class Messablauf : public kuvtest::ProgramTest {
 protected:
  // Starts the program on a counter-card machine (instrument type 1) with
  // its X scale counted as the core's settings after load (0.02 mm,
  // reversed), the counter card started.
  void start() {
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
    ASSERT_NO_FATAL_FAILURE(kuvtest::counter_card_machine(*kit));
    setup_sound() = true;
    kern_aufrufe.fnl_CheckMessbed = setup_check;
    kern_aufrufe.fnl_UmkehrpunktAnzeige = reversal_display;
    kern_aufrufe.fnl_LaserAbnahme = laser_acceptance;
  }
  // The method chosen on the parameter screen with its sub-method key, the
  // task's number of points and the readings per point typed there (empty:
  // as the screen shows them), handed to the core with the screen's key.
  void method(int mv, const char* submethod = "RdbnMeasMode1", const std::string& points = "",
              const std::string& readings = "") {
    ASSERT_NO_FATAL_FAILURE(kuvtest::choose_method(*kit, mv, submethod));
    if (!points.empty()) {
      ASSERT_TRUE(kit->type("EdtMb_Punkte", points));
    }
    if (!readings.empty()) {
      ASSERT_TRUE(kit->type("EdtMb_Messungen", readings));
    }
    ASSERT_TRUE(kit->click("PushMbFeld"));
    kit->run_until_idle();
    if (!points.empty()) {
      ASSERT_EQ(kuvtest::trimmed(kit->text("EdtMb_Punkte", AT_content)), points);
    }
    if (!readings.empty()) {
      ASSERT_EQ(kuvtest::trimmed(kit->text("EdtMb_Messungen", AT_content)), readings);
    }
  }
  // A task of method 1 with the readings a point typed, started from the
  // main window: a reading of its first point taken with the take key at
  // each slide position given (mm).
  void readings_of_the_first_point(const std::string& per_point, const std::vector<double>& slide) {
    start();
    ASSERT_NO_FATAL_FAILURE(method(1, "RdbnMeasMode1", "", per_point));
    ASSERT_TRUE(kit->click("MDaso1_2"));
    for (double mm : slide) {
      sim::machine::place(0, mm);
      ASSERT_TRUE(kit->fire_timer("TimMeas"));
      ASSERT_TRUE(kit->click("PushMeasNehmen"));
    }
  }
  // Three readings a point, the slide at 10 mm: the first reading taken.
  void first_reading_of_a_point() { readings_of_the_first_point("3", {10.0}); }
  // A task of method 1 of point 0 and the measuring points given, one
  // reading a point, started from the main window with the slide at 10 mm.
  void task_of_points(const std::string& points) {
    start();
    ASSERT_NO_FATAL_FAILURE(method(1, "RdbnMeasMode1", points, "1"));
    sim::machine::place(0, 10.0);
    ASSERT_TRUE(kit->click("MDaso1_2"));
  }
  // Takes the next points of the task, a reading each with the take key.
  void take_points(int count) {
    for (int point = 0; point < count; ++point) {
      ASSERT_TRUE(kit->fire_timer("TimMeas"));
      ASSERT_TRUE(kit->click("PushMeasNehmen"));
    }
  }
  // The one message box shown since its log was cleared holds the measuring
  // error text (the measuring system gave no value).
  static void expect_measuring_error_box() {
    auto boxes = plat::message_box_log();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, measuring_error_text());
  }
  // The measuring system's error text for a read that gave no value.
  static std::string measuring_error_text() {
    char text[64] = "";
    char* p = text;
    fdv_FehlerTextMessen(2, &p);
    return text;
  }
  // The ten live cells as one text.
  std::string cells(const char* suffix = "") {
    std::string s;
    for (int k = 1; k <= 10; ++k)
      s += kit->text("SttMeasAnzeige_" + std::to_string(k) + suffix, AT_text);
    return s;
  }
  // The clock of a case that sets one; it outlives the case's program.
  std::unique_ptr<plat::FakeClock> clock;
};

// A set-up that fails its check starts no task: the check's text shows in
// the message box and on the parameter screen.
TEST_F(Messablauf, FailedSetUpCheckStopsTheTaskStart) {
  start();
  setup_sound() = false;
  // The thread method with no parameter typed.
  ASSERT_NO_FATAL_FAILURE(method(3));
  plat::clear_message_box_log();
  ASSERT_TRUE(kit->click("MDaso1_2"));
  kit->run_until_idle();
  EXPECT_EQ(kit->integer("FMeas", AT_visible), 0);
  EXPECT_EQ(kit->integer("TimMeas", AT_active), 0);
  auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_FALSE(kuvtest::trimmed(boxes[0].text).empty());
  EXPECT_EQ(kuvtest::trimmed(kit->text("SttMessbedFehler", AT_text)),
            kuvtest::trimmed(boxes[0].text));
}

// The task's date and time are renewed at each task start: a task started
// on the next day at another hour has the new ones.
TEST_F(Messablauf, TaskStartRenewsTheDateAndTime) {
  clock = std::make_unique<plat::FakeClock>(plat::LocalTime{2026, 3, 9, 1, 8, 15, 0, 0});
  plat::set_clock(clock.get());
  start();
  ASSERT_TRUE(kit->click("MDaso1_2"));
  const std::string date = kuvtest::trimmed(kalk::akt.datum),
                    time = kuvtest::trimmed(kalk::akt.uhrzeit);
  EXPECT_NE(date, "");
  EXPECT_NE(time, "");
  ASSERT_TRUE(kit->click("PushMeasEnde"));
  clock->advance_ms((24 + 3) * 3600 * 1000ull);
  ASSERT_TRUE(kit->click("MDaso1_2"));
  EXPECT_NE(kuvtest::trimmed(kalk::akt.datum), date);
  EXPECT_NE(kuvtest::trimmed(kalk::akt.uhrzeit), time);
  ASSERT_TRUE(kit->click("PushMeasEnde"));
}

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
  // Without a probe the bar marker and its key stay untouched, and no bar
  // position shows.
  EXPECT_EQ(kit->integer("Push_G45Accept", AT_sensitive), 0);
  EXPECT_EQ(kit->text("SttGisesdemowert", AT_text), "");
  ASSERT_TRUE(kit->click("PushMeasEnde"));
  EXPECT_EQ(kit->integer("TimMeas", AT_active), 0);
  EXPECT_EQ(kit->integer("FMeas", AT_visible), 0);
}

TEST_F(Messablauf, MeasuringKeyTakesPointsOfTheSlide) {
  ASSERT_NO_FATAL_FAILURE(first_reading_of_a_point());
  sim::machine::place(0, 10.002);
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  ASSERT_TRUE(kit->click("PushMeasNehmen"));
  EXPECT_NE(kit->integer("Messergebnis", AT_value), 0);
  std::string mean = kit->text("SttMeasMittel", AT_text);
  EXPECT_NE(mean.find("10.001"), std::string::npos) << mean;
}

// A failed read shows the measuring system's error text, keeps the cells
// and locks the take key until a value is read again.
TEST_F(Messablauf, FailedReadShowsTheErrorTextAndLocksTheTakeKey) {
  start();
  sim::machine::place(0, 5.0);
  ASSERT_TRUE(kit->click("MDaso1_2"));
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  EXPECT_EQ(kit->integer("PushMeasNehmen", AT_sensitive), 1);
  sim::machine::set_counter_fault(sim::machine::CounterFault::latch);
  EXPECT_EQ(ISMeasProc(), 1);
  const std::string text = measuring_error_text();
  ASSERT_NE(text, "");
  EXPECT_EQ(kit->text("SttZwert_4_L", AT_text), text);
  EXPECT_EQ(cells(), "    5.0000");
  EXPECT_EQ(kit->integer("PushMeasNehmen", AT_sensitive), 0);
  EXPECT_FALSE(kit->click("PushMeasNehmen"));
  sim::machine::set_counter_fault(sim::machine::CounterFault::none);
  EXPECT_EQ(ISMeasProc(), 0);
  EXPECT_EQ(kit->integer("PushMeasNehmen", AT_sensitive), 1);
}

// While the laser measures the axis, a failed read shows the laser's
// message, not the measuring system's error text.
TEST_F(Messablauf, FailedReadWhileTheLaserMeasuresShowsTheLaserMessage) {
  start();
  sim::machine::place(0, 5.0);
  ASSERT_TRUE(kit->click("MDaso1_2"));
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  // No key, field or file of the program makes the laser measure the axis
  // (nothing in the core or the program sets its laser switch, and the run
  // record is not part of the state file): the case sets the core's
  // switches of a laser run over the simulated counter. The simulation
  // switch alone has a road (the counter option of kuvxp.ini), but that
  // counter never fails a read, so it is set here with the laser switch.
  kalk::lauf.lasermessung = 1;
  kalk::lauf.simulationsbetrieb = 1;
  sim::machine::set_counter_fault(sim::machine::CounterFault::latch);
  const int zustand = ISMeasProc();
  EXPECT_TRUE(zustand == 1 || zustand == 2) << zustand;
  EXPECT_EQ(kit->text("SttZwert_4_L", AT_text), programmtexte.lasermeldung);
}

// Cells behind the end of a short value text are emptied, never filled from
// behind the text; a position beyond 10 touches none.
TEST_F(Messablauf, CellsTakeCharactersOnlyWithinTheValueText) {
  start();
  for (int k = 1; k <= 10; ++k) SetzeText(("SttMeasAnzeige_" + std::to_string(k)).c_str(), "#", 0);
  ZellenSetzen(messwertzellen, "  -", 11);
  EXPECT_EQ(cells(), "##########");
  ZellenSetzen(messwertzellen, "  -", 2);
  EXPECT_EQ(cells(), "# -");
  EXPECT_EQ(kit->text("SttMeasAnzeige_10", AT_text), "");
}

// A task start writes every cell on its first tick, even those the core
// reports unchanged since the last task.
TEST_F(Messablauf, TaskStartWritesEveryCell) {
  start();
  sim::machine::place(0, 7.0);
  ASSERT_TRUE(kit->click("MDaso1_2"));
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  ASSERT_EQ(cells(), "    7.0000");
  ASSERT_TRUE(kit->click("PushMeasEnde"));
  auto overwrite = [] {
    for (int k = 1; k <= 10; ++k)
      SetzeText(("SttMeasAnzeige_" + std::to_string(k)).c_str(), "#", 0);
  };
  overwrite();
  ASSERT_TRUE(kit->click("MDaso1_2"));
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  EXPECT_EQ(cells(), "    7.0000");
  // Within the task, nothing changed: the core still reports its last
  // cell, so only that one is written again.
  overwrite();
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  EXPECT_EQ(cells().substr(0, 9), "#########");
  ASSERT_TRUE(kit->click("PushMeasEnde"));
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
  ASSERT_NO_FATAL_FAILURE(method(1));
  sim::machine::place(0, 1.0);
  ASSERT_TRUE(kit->click("MDaso1_2"));
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  // The reversal search upwards in the wide window.
  ASSERT_TRUE(kit->click("PushMeasMax"));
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

// While the measuring system gives no value the core takes no reversal key:
// a search is neither started nor, when one runs, ended. Each press shows
// the measuring error text once, and the key keeps its caption.
TEST_F(Messablauf, ReversalKeyWithoutAValueShowsTheErrorText) {
  start();
  ASSERT_NO_FATAL_FAILURE(method(1));
  sim::machine::place(0, 1.0);
  ASSERT_TRUE(kit->click("MDaso1_2"));
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  const std::string aus = kit->text("PushMeasMax", AT_text);
  // The key pressed while the counter fails its reading.
  auto ohne_wert = [&](const std::string& beschriftung) {
    sim::machine::set_counter_fault(sim::machine::CounterFault::latch);
    ASSERT_TRUE(kit->fire_timer("TimMeas"));
    plat::clear_message_box_log();
    ASSERT_TRUE(kit->click("PushMeasMax"));
    kit->run_until_idle();
    ASSERT_NO_FATAL_FAILURE(expect_measuring_error_box());
    EXPECT_EQ(kit->text("PushMeasMax", AT_text), beschriftung);
    sim::machine::set_counter_fault(sim::machine::CounterFault::none);
    ASSERT_TRUE(kit->fire_timer("TimMeas"));
  };
  ASSERT_NO_FATAL_FAILURE(ohne_wert(aus));
  // With a value the search starts, and the key says so.
  ASSERT_TRUE(kit->click("PushMeasMax"));
  const std::string an = kit->text("PushMeasMax", AT_text);
  ASSERT_NE(an, aus);
  ASSERT_NO_FATAL_FAILURE(ohne_wert(an));
  // The search still runs: with a value the key ends it.
  ASSERT_TRUE(kit->click("PushMeasMax"));
  EXPECT_EQ(kit->text("PushMeasMax", AT_text), aus);
  ASSERT_TRUE(kit->click("PushMeasEnde"));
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

// With a partner of the data exchange in control on the first call, the
// main window cannot be closed (the partner ends the program).
TEST_F(Messablauf, PartnerInControlOnTheFirstCallKeepsTheMainWindowOpen) {
  start();
  SetzeText("MDaso1_8", "Messverfahren", 0);
  shell.dde_partnerart = 2;
  ISMeasButton(1, 0);
  EXPECT_EQ(kit->integer("FKuv", AT_closeable), 0);
  EXPECT_EQ(kit->integer("MDaso1_4", AT_sensitive), 1);
  EXPECT_EQ(kit->integer("PushNextA2", AT_sensitive), 0);
  shell.dde_partnerart = 0;
  ISMeasButton(1, 0);  // the first call's choice stays
  EXPECT_EQ(kit->integer("FKuv", AT_closeable), 0);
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
  // No key, field or file of the program switches the online Z display on
  // (nothing in the core or the program sets it, and the run record is not
  // part of the state file): the case sets the core's switch.
  kalk::lauf.onlinezanzeige = 1;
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

// A task started from the main window shows the core's prompt for the
// operator and enables the measuring keys the core names for the method:
// the reversal keys 1 to 4 and the take key.
struct PromptCase {
  const char* name;
  int mv, uv;
  int keys[4];
};
class TaskPrompt : public Messablauf, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(TaskPrompt, TaskStartShowsThePromptAndTheMeasuringKeys) {
  const PromptCase& c = GetParam();
  start();
  ASSERT_NO_FATAL_FAILURE(method(c.mv, c.uv == 0 ? "RdbnMeasMode1" : "RdbnMeasMode2"));
  const char* const keys[] = {"PushMeasMax", "PushMeasMin", "PushMeasDynMax", "PushMeasDynMin"};
  for (const char* k : keys) SetzeSensitive(k, c.keys[0] ? 0 : 1);
  SetzeSensitive("PushMeasNehmen", 0);
  // The measuring timer ticks only when the test fires it: a task start
  // slowed down by a loaded machine must take no reading before the check.
  DM_Value lang{};
  lang.type = DT_integer;
  lang.value.integer = 600000;
  ASSERT_TRUE(DM_SetValue(kit->id("TimMeas"), AT_interval, 0, &lang, 0));
  ASSERT_TRUE(kit->click("MDaso1_2"));
  // Nothing is read yet: the take key waits for the first reading.
  EXPECT_EQ(kit->integer("PushMeasNehmen", AT_sensitive), 0);
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  // What the core tells the operator in the state the task start left.
  char *l1 = nullptr, *l2 = nullptr, *l3 = nullptr;
  intptr_t point = 0, position = 0;
  int32_t picture = 0;
  fnv_Kommentar(&l1, &l2, &l3, &point, &picture, &position);
  ASSERT_NE(l1, nullptr);
  EXPECT_NE(std::string(l1), "");
  EXPECT_EQ(kit->text("SttMeasHinweis1", AT_text), l1);
  EXPECT_EQ(kit->text("SttMeasHinweis2", AT_text), l2 ? l2 : "");
  EXPECT_EQ(kit->text("SttMeasHinweis3", AT_text), l3 ? l3 : "");
  EXPECT_EQ(kit->text("SttMeasPunkt", AT_text), reinterpret_cast<const char*>(point));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(kit->integer(keys[k], AT_sensitive), c.keys[k]) << keys[k];
  EXPECT_EQ(kit->integer("PushMeasNehmen", AT_sensitive), 1);
  ASSERT_TRUE(kit->click("PushMeasEnde"));
}

INSTANTIATE_TEST_SUITE_P(Messablauf, TaskPrompt,
                         ::testing::Values(PromptCase{"ThreadOverWiresAllKeys", 1, 0, {1, 1, 1, 1}},
                                           PromptCase{"ThreadWithProbeNoDynamicKeys", 1, 1, {1, 1, 0, 0}},
                                           PromptCase{"PitchNoKeys", 5, 0, {0, 0, 0, 0}}),
                         kuvtest::RowName());

// The point list: the core's lines from line 2 up to the end line " ".
struct ListCase {
  const char* name;
  const char* list;
  int entries;
  int flag, flag2;
  int top;            // expected .topitem
  int keys;           // expected sensitivity of PushMeasL and PushMeasEnde
  int evaluate;       // expected sensitivity of PushMeasAusw (-1: untouched)
};
class Punktliste : public Messablauf, public ::testing::WithParamInterface<ListCase> {};

TEST_P(Punktliste, ItemsKeysAndPosition) {
  const ListCase& c = GetParam();
  // The core's lines of the series: the readings of the first point taken
  // on the machine, one line each (eight readings a point, so that the
  // point stays open). An empty series is one of two readings cleared with
  // the series key: the lines of those readings stay behind its end line.
  std::vector<double> slide;
  for (int k = 1; k <= (c.entries > 0 ? c.entries : 2); ++k) slide.push_back(10.0 + 0.001 * k);
  ASSERT_NO_FATAL_FAILURE(readings_of_the_first_point("8", slide));
  if (c.entries == 0) {
    ASSERT_TRUE(kit->click("PbvMeasDel"));
    kit->run_until_idle();
    ASSERT_NE(std::string(KernZeile(3)), " ");
  }
  SetzeSensitive("PushMeasAusw", 1);  // a state the flag must keep
  ISFillLb(kit->id(c.list), c.flag, c.flag2);
  auto items = kit->items(c.list);
  if (c.entries == 0) {
    EXPECT_EQ(items, std::vector<std::string>{""});
  } else {
    ASSERT_EQ(items.size(), static_cast<size_t>(c.entries));
    // Reading k's line: its number and the value the slide stood at.
    for (int k = 0; k < c.entries; ++k) {
      char value[16];
      std::snprintf(value, sizeof value, "%.4f", slide[k]);
      EXPECT_EQ(std::atoi(items[k].c_str()), k + 1) << items[k];
      EXPECT_NE(items[k].find(value), std::string::npos) << items[k];
    }
  }
  EXPECT_EQ(kit->integer(c.list, AT_sensitive), c.entries > 0 ? 1 : 0);
  EXPECT_EQ(kit->integer(c.list, AT_topitem), c.top);
  EXPECT_EQ(kit->integer(c.list, AT_activeitem), c.entries);
  EXPECT_EQ(kit->integer("PushMeasL", AT_sensitive), c.keys);
  EXPECT_EQ(kit->integer("PushMeasEnde", AT_sensitive), c.keys);
  if (c.evaluate >= 0) {
    EXPECT_EQ(kit->integer("PushMeasAusw", AT_sensitive), c.evaluate);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Listen, Punktliste,
    ::testing::Values(
        // An empty list: one empty item, the list off, the keys of a new
        // series on.
        ListCase{"EmptyMeasuringList", "LstbMeas2", 0, 0, 0, 1, 1, 0},
        ListCase{"SevenEntriesShowTheLastFive", "LstbMeas2", 7, 0, 0, 3, 0, 1},
        ListCase{"FiveEntriesFromTheTop", "LstbMeas2", 5, 0, 0, 1, 0, 1},
        // The flags keep the evaluation key and the measuring keys.
        ListCase{"FlagsKeepTheKeys", "LstbMeas2", 3, 1, 1, 1, 1, 1},
        // Any other list switches the keys on with its entries.
        ListCase{"OtherListWithEntries", "LstbPr", 2, 0, 0, 1, 1, -1},
        ListCase{"OtherListEmpty", "LstbPr", 0, 0, 0, 1, 0, -1}),
    kuvtest::RowName());

// The choice list takes the lines and stops there: no key is touched.
TEST_F(Messablauf, ChoiceListOnlyTakesTheLines) {
  // The core's lines: one reading taken on the machine.
  ASSERT_NO_FATAL_FAILURE(readings_of_the_first_point("8", {10.001}));
  const std::string reading = KernZeile(2);
  ASSERT_NE(reading.find("10.0010"), std::string::npos) << reading;
  ASSERT_EQ(std::string(KernZeile(3)), " ");
  // The program's dialog has no choice list of its own: a small one is
  // added beside it for this case.
  kuvtest::write_file(kuvtest::test_folder() + "/liste.lua",
                      "dialog \"KUVXP\" { window \"FListe\" { xleft = 0, ytop = 0, width = 100, height = 50,\n"
                      "  listbox \"LstbAuswahl\" { xleft = 0, ytop = 0, width = 90, height = 40 },\n"
                      "  pushbutton \"PushMeasL\" { xleft = 0, ytop = 0, width = 9, height = 9, text = \"\" } } }\n");
  kit.reset();
  kit = std::make_unique<dialogkit::test::Driver>(false);
  ASSERT_TRUE(kit->load("liste.dll", {}));
  ASSERT_TRUE(kit->start());
  SetzeSensitive("PushMeasL", 1);
  SetzeSensitive("LstbAuswahl", 0);
  EXPECT_EQ(ISFillLb(kit->id("LstbAuswahl"), 0, 0), 1);
  EXPECT_EQ(kit->items("LstbAuswahl"), std::vector<std::string>{reading});
  EXPECT_EQ(kit->integer("PushMeasL", AT_sensitive), 1);
  EXPECT_EQ(kit->integer("LstbAuswahl", AT_sensitive), 0);
}

// The result footer follows the core: the next keys by the record source,
// the footer group by the method, hidden on request, with its caption.
struct FootCase {
  const char* name;
  int mv;
  int from_record;
  int hide;
  int next;
  int footer;
};
class Ergebnisfuss : public Messablauf, public ::testing::WithParamInterface<FootCase> {};

TEST_P(Ergebnisfuss, KeysFooterAndCaption) {
  const FootCase& c = GetParam();
  start();
  ASSERT_NO_FATAL_FAILURE(method(c.mv));
  if (c.from_record) {
    // The task's parameters stored as a parameter record and loaded from it
    // again with the parameter screen's keys.
    const std::string record = kuvtest::test_folder() + "/teil.db";
    plat::set_file_dialog_policy(
        [&](const plat::FileDialogRequest&) { return plat::FileDialogAnswer{true, record}; });
    ASSERT_TRUE(kit->click("PushMb_dbspeichern"));
    kit->run_until_idle();
    ASSERT_TRUE(kuvtest::exists(record));
    ASSERT_TRUE(kit->click("PushMb_dbladen"));
    kit->run_until_idle();
    plat::set_file_dialog_policy({});
  }
  ASSERT_EQ(kalk::akt.parameterquelle, c.from_record);
  SetzeText("PushNextA7", "old", 0);
  ISTxtFoot(c.hide);
  EXPECT_EQ(kit->integer("PushNextA2", AT_sensitive), c.next);
  EXPECT_EQ(kit->integer("GboxNextA5", AT_visible), c.footer);
  int from = 0, reference = 0, on = 0;
  const char* caption = nullptr;
  fnv_ErgebnisFuss(&from, &reference, &on, &caption);
  EXPECT_EQ(kit->text("PushNextA7", AT_text), caption ? caption : "");
  if (c.mv <= 5) {
    EXPECT_FALSE(kit->text("PushNextA7", AT_text).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fuss, Ergebnisfuss,
    ::testing::Values(FootCase{"PlainMethodFromARecord", 3, 1, 0, 1, 1},
                      FootCase{"PlainMethodHidden", 3, 0, 1, 0, 0},
                      FootCase{"SetMethodHasNoFooter", 14, 1, 0, 1, 0},
                      FootCase{"InstrumentWithoutGoNoGoFile", 9, 0, 0, 0, 0}),
    kuvtest::RowName());

}  // namespace

namespace {

struct BarCase {
  const char* name;
  int32_t bar;
  int32_t direction;
};
class Umkehrbalken : public Messablauf, public ::testing::WithParamInterface<BarCase> {};

// Whatever position the core reports, both bar halves stay within the 262
// units, never with a negative width.
TEST_P(Umkehrbalken, HalvesStayWithinTheBar) {
  start();
  reversal_answer() = ReversalAnswer{true, GetParam().bar, GetParam().direction};
  DM_ID c = kit->id("Cyan"), g = kit->id("Gelb"), r = kit->id("Rot");
  EXPECT_EQ(ISShowReversal(c, g, r), 0);
  for (const char* bar : {"B_Cyan1", "B_Cyan2"}) {
    int left = kit->integer(bar, AT_xleft), width = kit->integer(bar, AT_width);
    EXPECT_GE(left, 0) << bar;
    EXPECT_GE(width, 0) << bar;
    EXPECT_LE(left + width, 262) << bar;
  }
  EXPECT_EQ(kit->integer("B_Cyan1", AT_visible), 1);
}

INSTANTIATE_TEST_SUITE_P(Lagen, Umkehrbalken,
                         ::testing::Values(BarCase{"BeyondTheEnd", 400, 1}, BarCase{"AtTheEnd", 262, 1},
                                           BarCase{"Negative", -30, 1}, BarCase{"BackwardBeyond", 500, -1},
                                           BarCase{"BackwardNegative", -5, -1}, BarCase{"Inside", 100, 1}),
                         kuvtest::RowName());
}  // namespace

// Two points taken; the repeat key takes the last point again and the
// delete key starts the task again at point 0, each with an empty series
// and the prompt of the point.
TEST_F(Messablauf, RepeatAndDeleteKeysTakePointsAgain) {
  // Point 0 and three measuring points, one reading each.
  ASSERT_NO_FATAL_FAILURE(task_of_points("3"));
  ASSERT_EQ(kalk::akt.mstelle, 0);
  ASSERT_NO_FATAL_FAILURE(take_points(2));
  ASSERT_EQ(kalk::akt.mstelle, 2);
  EXPECT_EQ(kit->integer("Aufgabenpunkt", AT_value), 2);
  ASSERT_TRUE(kit->click("PushMeasWdh"));
  EXPECT_EQ(kalk::akt.mstelle, 1);
  EXPECT_EQ(kit->integer("Aufgabenpunkt", AT_value), 1);
  EXPECT_FALSE(kit->text("SttMeasHinweis1", AT_text).empty());
  // The list rules decide when the delete key is offered; here it is.
  SetzeSensitive("PushMeasL", 1);
  ASSERT_EQ(kit->integer("FMeas", AT_visible), 1);
  ASSERT_TRUE(kit->click("PushMeasL"));
  EXPECT_EQ(kalk::akt.mstelle, 0);
  EXPECT_EQ(kalk::akt.punkte, 0);
  EXPECT_EQ(kit->integer("Aufgabenpunkt", AT_value), 0);
  EXPECT_EQ(kit->text("SttMeas1_4", AT_text), "0");
}

namespace {

// The task's keys: at the task start the repeat key repeats points, the end
// key carries the method's caption, the set and measuring-means menus stay
// open and the result page's next keys are off; without a task the repeat
// key continues with the next task.
TEST_F(Messablauf, TaskStartSetsTheKeysOfItsMethod) {
  start();
  ASSERT_NO_FATAL_FAILURE(method(4));
  ASSERT_TRUE(kit->click("MDaso1_2"));
  ASSERT_EQ(kit->integer("FMeas", AT_visible), 1);
  EXPECT_EQ(kit->text("PushMeasWdh", AT_text), programmtexte.wiederholtext[1]);
  EXPECT_EQ(kit->text("PushMeasEnde", AT_text), fdcp_PbGesamtauswertung(4));
  EXPECT_NE(kit->text("PushMeasEnde", AT_text), fdcp_PbGesamtauswertung(1));
  for (const char* on : {"MDaso1_3", "MDaso1_4"})
    EXPECT_EQ(kit->integer(on, AT_sensitive), 1) << on;
  for (const char* off : {"PushNextA2", "PushNextA3"})
    EXPECT_EQ(kit->integer(off, AT_sensitive), 0) << off;
  ASSERT_TRUE(kit->click("PushMeasEnde"));
  EXPECT_EQ(kit->integer("FMeas", AT_visible), 0);
  EXPECT_EQ(kit->text("PushMeasWdh", AT_text), programmtexte.wiederholtext[0]);
  ASSERT_TRUE(kit->click("PushMeasWdh"));
  EXPECT_EQ(kit->integer("FMeas", AT_visible), 1);
  EXPECT_EQ(kit->integer("AufgabeLaeuft", AT_value), 1);
}

// The temperature status at the task start: without temperature
// instruments the scale line tells that its sensor is off, and the state
// picture shows the object line without an alarm in green.
TEST_F(Messablauf, TaskStartShowsTheTemperatureStatus) {
  start();
  ASSERT_NO_FATAL_FAILURE(method(1));
  ASSERT_TRUE(kit->click("MDaso1_2"));
  EXPECT_NE(kit->text("SttMeas2_8", AT_text).find("OFF"), std::string::npos)
      << kit->text("SttMeas2_8", AT_text);
  EXPECT_EQ(kit->integer("CnvMeasZustand", AT_visible), 1);
  bool green = false;
  for (const auto& item : kit->canvas("CnvMeasZustand").items)
    green = green || (item.kind == "line" && item.foreground == "Gruen");
  EXPECT_TRUE(green);
}

// The probe bar's accept key takes no reading while the measuring system
// gives none: the measuring error text shows and the series stays empty.
TEST_F(Messablauf, AcceptKeyTakesNoReadingWithoutAValue) {
  start();
  ASSERT_NO_FATAL_FAILURE(method(1, "RdbnMeasMode1", "", "3"));
  sim::machine::place(0, 5.0);
  ASSERT_TRUE(kit->click("MDaso1_2"));
  sim::machine::set_counter_fault(sim::machine::CounterFault::latch);
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  plat::clear_message_box_log();
  SetzeSensitive("Push_G45Accept", 1);
  ASSERT_TRUE(kit->click("Push_G45Accept"));
  ASSERT_NO_FATAL_FAILURE(expect_measuring_error_box());
  EXPECT_EQ(kalk::lauf.punktanzahl, 0);
  sim::machine::set_counter_fault(sim::machine::CounterFault::none);
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  ASSERT_TRUE(kit->click("Push_G45Accept"));
  EXPECT_EQ(kalk::lauf.punktanzahl, 1);
}

// The close item of the main window's menu closes the topmost screen of the
// window list, one per choice.
TEST_F(Messablauf, CloseItemClosesTheTopmostScreen) {
  start();
  SetzeVisible("FMeas", 1, 0);
  SetzeVisible("FNext", 1, 0);
  ASSERT_TRUE(kit->click("MFensterZu"));
  EXPECT_EQ(kit->integer("FMeas", AT_visible), 0);
  EXPECT_EQ(kit->integer("FNext", AT_visible), 1);
  ASSERT_TRUE(kit->click("MFensterZu"));
  EXPECT_EQ(kit->integer("FNext", AT_visible), 0);
}

// The diagnostics window: the vibration test's count outside its range
// keeps the count, one inside it is taken; the control log takes its name,
// refuses an interval outside its range and writes a line typed; the
// contact measurement limits its readings and shows their mean; an off-line
// X beyond 1000 mm is refused with the measuring error text.
TEST_F(Messablauf, DiagnosticsWindowHandsItsFieldsToTheCore) {
  start();
  ASSERT_TRUE(kit->click("Mi_Diagnose"));
  ASSERT_EQ(kit->integer("FDiagnose", AT_visible), 1);
  EXPECT_EQ(kuvtest::trimmed(kit->text("EdtKontrollIntervall", AT_content)), "5.0");
  ASSERT_TRUE(kit->type("EdtSchwAnzahl", "2001"));
  ASSERT_TRUE(kit->type("EdtSchwVerz", "0"));
  ASSERT_TRUE(kit->click("PushSchwStart"));
  EXPECT_EQ(kuvtest::trimmed(kit->text("EdtSchwAnzahl", AT_content)), "12");
  ASSERT_TRUE(kit->type("EdtSchwAnzahl", "100"));
  ASSERT_TRUE(kit->click("PushSchwStart"));
  EXPECT_EQ(kuvtest::trimmed(kit->text("EdtSchwAnzahl", AT_content)), "100");
  ASSERT_TRUE(kit->click("PushSchwStopp"));

  ASSERT_TRUE(kit->type("EdtKontrollDatei", "kontrolle.dat"));
  ASSERT_TRUE(kit->type("EdtKontrollIntervall", "100"));
  ASSERT_TRUE(kit->type("EdtKontrollZeile", "Messraum 3"));
  ASSERT_TRUE(kit->click("PushKontrollOK"));
  EXPECT_EQ(kuvtest::trimmed(kit->text("EdtKontrollIntervall", AT_content)), "5.0");
  EXPECT_EQ(kit->text("EdtKontrollZeile", AT_content), "");
  std::string log = kuvtest::read_file(kuvtest::test_folder() + "/kontrolle.dat");
  EXPECT_NE(log.find("Messraum 3"), std::string::npos) << log;

  ASSERT_TRUE(kit->type("EdtKontakt1", "60"));
  ASSERT_TRUE(kit->type("EdtKontakt2", "10"));
  ASSERT_TRUE(kit->click("PushKontaktMittel"));
  EXPECT_EQ(kuvtest::trimmed(kit->text("EdtKontakt1", AT_content)), "0.000");
  EXPECT_EQ(kuvtest::trimmed(kit->text("EdtKontakt2", AT_content)), "10.000");
  EXPECT_EQ(kuvtest::trimmed(kit->text("SttKontaktMittel", AT_text)), "5.000");

  plat::clear_message_box_log();
  ASSERT_TRUE(kit->type("EdtOfflineX", "2000"));
  ASSERT_TRUE(kit->type("EdtOfflineZ", "0"));
  ASSERT_TRUE(kit->click("PushOfflineNehmen"));
  ASSERT_NO_FATAL_FAILURE(expect_measuring_error_box());
}

// The laser window hands its typed settings to the acceptance step, then
// the mode, the file and the arming, in this order.
TEST_F(Messablauf, LaserWindowArmsTheRunWithItsSettings) {
  start();
  ASSERT_TRUE(kit->click("Mi_Laser"));
  ASSERT_EQ(kit->integer("FLaser", AT_visible), 1);
  ASSERT_TRUE(kit->type("EdtLaserAnzahl", "12"));
  ASSERT_TRUE(kit->click("RdbnLaserModus2"));
  ASSERT_TRUE(kit->click("RdbnLaserDatei3"));
  acceptance_answer = "   12";
  ASSERT_TRUE(kit->click("PushLaserStarten"));
  EXPECT_EQ(acceptance_seen().substr(0, 4), "6,1,");
  EXPECT_EQ(kuvtest::trimmed(kit->text("EdtLaserAnzahl", AT_content)), "12");
  ASSERT_TRUE(kit->click("PushLaserHalt"));
  EXPECT_EQ(acceptance_seen().substr(0, 4), "5,1,");
}

// The correction-value run's keys: a pass started and its report written
// to the file the operator chooses, with the report's title and head.
TEST_F(Messablauf, LaserCorrectionRunWritesItsReport) {
  start();
  ASSERT_TRUE(kit->click("Mi_Laser"));
  ASSERT_TRUE(kit->click("PushLaserKorrNeu"));
  ASSERT_TRUE(kit->click("PushLaserKorrStart"));
  const std::string report = kuvtest::test_folder() + "/bericht.txt";
  plat::set_file_dialog_policy(
      [&](const plat::FileDialogRequest&) { return plat::FileDialogAnswer{true, report}; });
  ASSERT_TRUE(kit->click("PushLaserKorrBericht"));
  plat::set_file_dialog_policy({});
  const std::string text = kuvtest::read_file(report);
  EXPECT_EQ(text.rfind("Korrekturwert", 0), 0u) << text;
  EXPECT_NE(text.find("Datum:"), std::string::npos) << text;
}

// One series of the dial-gauge task from the main window: at each point the
// slide goes to the position the prompt names, 1 um beyond it, and the take
// key takes it, until the task ends. `positions` gets the positions named.
void dial_gauge_series(dialogkit::test::Driver& kit, std::vector<double>& positions) {
  ASSERT_TRUE(kit.click("MDaso1_2"));
  kit.run_until_idle();
  ASSERT_EQ(kit.integer("FMeas", AT_visible), 1) << kit.text("SttMessbedFehler", AT_text);
  for (int n = 0; n < 12 && kit.integer("FMeas", AT_visible); ++n) {
    ASSERT_TRUE(kit.fire_timer("TimMeas"));
    positions.push_back(std::atof(kit.text("SttMeasHinweis3", AT_text).c_str()));
    sim::machine::place(0, positions.back() + 0.001);
    ASSERT_TRUE(kit.fire_timer("TimMeas"));
    ASSERT_TRUE(kit.click("PushMeasNehmen"));
    kit.run_until_idle();
  }
  ASSERT_EQ(kit.integer("FMeas", AT_visible), 0);
}

// The chart window's legend: a dial-gauge task with its forward and
// backward series measured names both directions; without them (no series
// yet, or the forward series alone) the legend stays empty.
TEST_F(Messablauf, ChartLegendNamesTheDirectionsOfTheSeries) {
  start();
  // The core's own set-up check, which lays the task's positions.
  setup_sound() = false;
  ASSERT_NO_FATAL_FAILURE(
      kuvtest::dial_gauge_task(*kit, "DG-0002", {{"fe", "3"}, {"fu", "3"}, {"fges", "5"}}));
  auto legend_is_empty = [this] {
    SetzeVisible("FNext", 1, 0);
    ASSERT_TRUE(kit->click("PushNextAChart"));
    ASSERT_EQ(kit->integer("FDiagramm", AT_visible), 1);
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(kit->text("SttLegende" + std::to_string(k), AT_text), "") << k;
  };
  legend_is_empty();
  // The forward series (fe), from the first position to the last.
  std::vector<double> forward_positions, backward_positions;
  ASSERT_NO_FATAL_FAILURE(dial_gauge_series(*kit, forward_positions));
  const std::vector<double> five = {0.2, 0.4, 0.6, 0.8, 1.0};
  ASSERT_EQ(forward_positions.size(), five.size());
  for (size_t k = 0; k < five.size(); ++k) EXPECT_NEAR(forward_positions[k], five[k], 1e-9) << k;
  EXPECT_LT(kalk::serie.fehlerwert[2], 0.0);
  legend_is_empty();
  // The backward series: the term fges chosen on the measuring-means task
  // display, measured as its own series.
  ASSERT_TRUE(kit->click("MDaso1_3"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("RdbnRec3"));
  ASSERT_TRUE(kit->click("PushRecOK"));
  kit->run_until_idle();
  ASSERT_NO_FATAL_FAILURE(dial_gauge_series(*kit, backward_positions));
  EXPECT_EQ(backward_positions.size(), five.size());
  EXPECT_GE(kalk::serie.fehlerwert[2], 0.0);
  SetzeVisible("FNext", 1, 0);
  ASSERT_TRUE(kit->click("PushNextAChart"));
  const std::string forward = kit->text("SttLegende1", AT_text);
  EXPECT_FALSE(kuvtest::trimmed(forward).empty());
  EXPECT_EQ(kit->text("SttLegende2", AT_text), forward);
  EXPECT_NE(kit->text("SttLegende3", AT_text), forward);
}

// The special question of the tolerance at the result: the first line of
// question.txt is asked when the task ends, and the answer yes turns the
// question's lines on for the result page.
TEST_F(Messablauf, SpecialQuestionIsAskedAtTheResult) {
  // The option of the special question is on in the program's options.
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", "Question_Out_Tol=1\r\n");
  kuvtest::write_file(kuvtest::test_folder() + "/question.txt", "Rundheit geprueft?\n");
  // Point 0 and one measuring point, one reading each.
  ASSERT_NO_FATAL_FAILURE(task_of_points("1"));
  plat::clear_message_box_log();
  ASSERT_NO_FATAL_FAILURE(take_points(2));
  ASSERT_EQ(kit->integer("FNext", AT_visible), 1);
  std::vector<std::string> boxes;
  for (const auto& b : plat::message_box_log()) boxes.push_back(b.text);
  EXPECT_EQ(boxes, std::vector<std::string>{"Rundheit geprueft?"});
  EXPECT_EQ(kalk::glob.spezialfrage, 2);
}

// The core's temperature status with a scale alarm of a sensor that is on,
// as the program's table of core calls gets it for one case; the scale's
// drift text is the stand-in's own, the core's text stays as it is.
int status_with_scale_alarm(int32_t* alarmScale, int32_t* alarmObject, char** tScale,
                            char** tObject, char** tFifth, char** dScale, char** dObject,
                            char** dFifth) {
  int r = ::fnl_ThermoFarbe(alarmScale, alarmObject, tScale, tObject, tFifth, dScale, dObject,
                            dFifth);
  *alarmScale = 1;
  static char drift[] = " 0.50";
  if (dScale) *dScale = drift;
  return r;
}

// A temperature alarm at the end of a series asks whether the point counts:
// No keeps the series unevaluated, Yes evaluates it.
TEST_F(Messablauf, TemperatureAlarmAsksBeforeThePointCounts) {
  // Point 0 and two measuring points, one reading each.
  ASSERT_NO_FATAL_FAILURE(task_of_points("2"));
  ASSERT_EQ(kalk::akt.mstelle, 0);
  kern_aufrufe.fnl_ThermoFarbe = status_with_scale_alarm;
  int answer = plat::IDNO;
  plat::set_message_box_policy([&](const char*, const char*, unsigned) { return answer; });
  plat::clear_message_box_log();
  ASSERT_TRUE(kit->fire_timer("TimMeas"));
  ASSERT_TRUE(kit->click("PushMeasNehmen"));
  EXPECT_EQ(kalk::akt.mstelle, 0);
  int weiter = 0;
  const std::string warning = fdcp_WarnungVorWeitermessen(1, &weiter, 0);
  auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, warning);
  EXPECT_EQ(kit->integer("CnvMeasZustand", AT_visible), 1);
  answer = plat::IDYES;
  ASSERT_TRUE(kit->click("PushMeasNehmen"));
  EXPECT_EQ(kalk::akt.mstelle, 1);
  plat::set_message_box_policy({});
}

// The end key and the window's close during a point whose readings are
// partly taken ask first: No keeps the task and its readings, Yes ends it.
// Without readings of the point the task ends without a question.
TEST_F(Messablauf, EndDuringAPointAsksBeforeTheReadingsAreLost) {
  int answer = plat::IDNO;
  plat::set_message_box_policy([&](const char*, const char*, unsigned) { return answer; });
  ASSERT_NO_FATAL_FAILURE(first_reading_of_a_point());
  ASSERT_EQ(kit->integer("LstbMeas2", AT_sensitive), 1);  // one reading in the list
  const std::vector<std::string> taken = kit->items("LstbMeas2");
  for (const char* how : {"key", "close"}) {
    SCOPED_TRACE(how);
    plat::clear_message_box_log();
    ASSERT_TRUE(std::string(how) == "key" ? kit->click("PushMeasEnde") : kit->close("FMeas"));
    auto boxes = plat::message_box_log();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("Messwerte des Punkts"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(kit->integer("FMeas", AT_visible), 1);
    EXPECT_EQ(kit->integer("TimMeas", AT_active), 1);
    EXPECT_EQ(kit->items("LstbMeas2"), taken);
  }
  answer = plat::IDYES;
  ASSERT_TRUE(kit->click("PushMeasEnde"));
  EXPECT_EQ(kit->integer("FMeas", AT_visible), 0);
  EXPECT_EQ(kit->integer("TimMeas", AT_active), 0);
  // A new task without readings ends at once.
  ASSERT_TRUE(kit->click("MDaso1_2"));
  plat::clear_message_box_log();
  ASSERT_TRUE(kit->click("PushMeasEnde"));
  EXPECT_TRUE(plat::message_box_log().empty());
  EXPECT_EQ(kit->integer("FMeas", AT_visible), 0);
  plat::set_message_box_policy({});
}

}  // namespace
