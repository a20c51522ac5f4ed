// The measuring-force instrument's check table and probe display
// parameters, the stand jog against the simulated lift component and the
// contact reversal.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "instrument_state.h"
#include "platform/clock.h"
#include "platform/com.h"
#include "sim/lift.h"
#include "tolbu.h"
#include "vertikal.h"

using namespace kalk;

namespace {

// Dispatch ids that the simulated lift logs with each call. lift_calls() is compared with them, so
// they must match the ids the core sends.
constexpr int32_t lift_down = 0x60030005, lift_up = 0x60030006, lift_halt = 0x60030008;

// The four texts of a check-table call.
struct Texts {
  // The core gets the address of each pointer in p, but all() reads b, so the checks see what was
  // written into the buffers in place. p points into this object's own b, so a Texts is used where
  // it was built and not copied.
  char b[4][100] = {};
  char* p[4] = {b[0], b[1], b[2], b[3]};
  Texts(const char* a = "", const char* c = "", const char* d = "", const char* e = "") {
    std::strcpy(b[0], a), std::strcpy(b[1], c), std::strcpy(b[2], d), std::strcpy(b[3], e);
  }
  // Actions used here: 0 opens the table from messkraefte and the record, 1 stores the working
  // copy, 2 shows a row, 3 takes the typed texts, 4 shows the texts again.
  int call(int action, int row, int set) {
    return fnl_Mahr828Messkraft(action, &p[0], &p[1], &p[2], &p[3], row, set);
  }
  std::vector<std::string> all() const { return {b[0], b[1], b[2], b[3]}; }
};

class ForceInstrument : public ::testing::Test {
 protected:
  void SetUp() override {
    instrtest::plain_task();
    // plain_task() leaves the check table alone, so it is cleared here; rows left in it could
    // otherwise be matched against a test's forces.
    std::memset(amp.messkraftpruefung, 0, sizeof amp.messkraftpruefung);
  }
  // Stored row r: force f, set 0 values base + 0.1 .. + 0.4, set 1 + 0.5 .. 0.8.
  static void stored_row(int r, double f, double base) {
    // Column 0 is the force, columns 1 to 4 belong to set 0 and 5 to 8 to set 1: stored_row(2,
    // 1.5, 20) puts 20.5, the first value of set 1, into column 5.
    amp.messkraftpruefung[r][0] = f;
    for (int k = 1; k <= 8; ++k) amp.messkraftpruefung[r][k] = base + 0.1 * k;
  }
};

TEST_F(ForceInstrument, EachForceTakesItsStoredRow) {
  // Element 0 counts the configured forces and the forces follow from element 1. Here they equal
  // the stored ones row for row, so row 2 of set 1 must start with 20.5.
  messkraefte[0] = 3, messkraefte[1] = 1.0, messkraefte[2] = 1.5, messkraefte[3] = 2.5;
  stored_row(1, 1.0, 10), stored_row(2, 1.5, 20), stored_row(3, 2.5, 30);
  Texts t;
  EXPECT_EQ(t.call(0, 2, 1), 0);
  EXPECT_EQ(t.all(), (std::vector<std::string>{"    20.5000", "    20.6000", "    20.7000", "    20.8000"}));
  t.call(2, 3, 0);
  EXPECT_EQ(t.all(), (std::vector<std::string>{"    30.1000", "    30.2000", "    30.3000", "    30.4000"}));
}

TEST_F(ForceInstrument, AllStoredRowsAscendingGiveTheLastRow) {
  for (int r = 1; r <= 10; ++r) stored_row(r, r, 10.0 * r);
  // 20.0 lies above every stored force (1 to 10), so the search ends on row 10 and shows its 100 +
  // 0.1. Opening also writes the configured force into row 1 of the record.
  messkraefte[0] = 1, messkraefte[1] = 20.0;
  Texts t;
  t.call(0, 1, 0);
  EXPECT_EQ(t.b[0], std::string("   100.1000"));
  EXPECT_EQ(amp.messkraftpruefung[1][0], 20.0);
}

TEST_F(ForceInstrument, OpeningKeepsTheRowsBeyondTheConfiguredForces) {
  stored_row(1, 1.0, 10), stored_row(2, 1.5, 20), stored_row(3, 2.5, 30);
  // With two configured forces, row 3 has no partner; opening must leave both its force and its
  // values as they were.
  messkraefte[0] = 2, messkraefte[1] = 1.0, messkraefte[2] = 1.5;
  Texts t;
  t.call(0, 1, 0);
  EXPECT_EQ(amp.messkraftpruefung[3][0], 2.5);
  EXPECT_DOUBLE_EQ(amp.messkraftpruefung[3][4], 30.4);
}

TEST_F(ForceInstrument, ValidationOrdersTheLimitsAndBoundsValueAndAllowance) {
  messkraefte[0] = 1, messkraefte[1] = 1.0;
  Texts t;
  t.call(0, 1, 0);
  // The limits 2 and 1 are swapped, and the value 3 is then cut to the upper limit 2. The
  // allowance 0.01 is within its bounds and stays.
  Texts a("2", "1", "3", "0.01");
  a.call(3, 1, 0);
  EXPECT_EQ(a.all(), (std::vector<std::string>{"     1.0000", "     2.0000", "     2.0000", "     0.0100"}));
  // An allowance below zero and one above 0.05 both end as 0.05; a negative one is not raised to
  // 0.
  for (const char* zugabe : {"-0.01", "0.06"}) {
    Texts b("1", "2", "1.5", zugabe);
    b.call(3, 1, 1);
    EXPECT_EQ(b.b[3], std::string("     0.0500")) << zugabe;
  }
  // t was last filled before the values were typed, so the 1.0 and 2.0 in the record come from the
  // working copy, not from t's texts. Storing writes both sets: column 8 is the allowance of set
  // 1.
  t.call(1, 1, 0);
  EXPECT_EQ(amp.messkraftpruefung[1][1], 1.0);
  EXPECT_EQ(amp.messkraftpruefung[1][3], 2.0);
  EXPECT_EQ(amp.messkraftpruefung[1][8], 0.05);
  Texts c("7", "8", "9", "0");  // 4: shown again, nothing taken
  c.call(4, 1, 0);
  EXPECT_EQ(c.b[0], std::string("     7.0000"));
  // Row 1 still shows 1, so the 7 that action 4 formatted did not reach the working copy.
  t.call(2, 1, 0);
  EXPECT_EQ(t.b[0], std::string("     1.0000"));
}

TEST_F(ForceInstrument, RowsAndSetsOutsideTheTableAreRefused) {
  const double vorher = amp.messkraftpruefung[10][8];
  // Rows run from 1 to 10 and sets are 0 and 1. The return value is 0 for a refused call too, so
  // the test looks at the text: an accepted "1" would come back padded with four decimals.
  for (auto [row, set] : {std::pair{0, 0}, {11, 0}, {1, 2}, {1, -1}, {-5, 0}}) {
    Texts t("1", "2", "1.5", "0.01");
    EXPECT_EQ(t.call(3, row, set), 0);
    EXPECT_EQ(t.b[0], std::string("1")) << row << " " << set;
  }
  EXPECT_EQ(amp.messkraftpruefung[10][8], vorher);
}

// The parameters' texts hold their decimals: the probe factor six, the
// others four, so a refused value shows the one kept.
TEST_F(ForceInstrument, ProbeDisplayParameters) {
  amp.tasteranzeige[1] = 0.0;
  amp.tasteranzeige[2] = 10.0;
  // Numbers 1 and 2 are called first so that the values 0 and 10 just put into the record are read
  // before number 9 is tried.
  fncp_TasterParameter(1, 0);
  fncp_TasterParameter(2, 0);
  // 0.1 and 9.5 lie between parameters 1 and 2 (0 and 10) and still come back as 0, while 5 is
  // taken. The 0 after 9.5 is shown although 5 was taken before.
  EXPECT_STREQ(fncp_TasterParameter(9, 0.1), "     0.0000");
  EXPECT_STREQ(fncp_TasterParameter(9, 5), "     5.0000");
  EXPECT_EQ(amp.tasteranzeige[4], 5.0);
  EXPECT_STREQ(fncp_TasterParameter(9, 9.5), "     0.0000");
  EXPECT_STREQ(fncp_TasterParameter(8, 1.05), "   1.050000");
  EXPECT_STREQ(fncp_TasterParameter(10, 0.25), "     0.2500");
  // Read back from where it was written.
  amp.tasteranzeige[3] = 0.0;
  // Numbers 6 to 10 set what 1 to 5 read, so number 8 must reach element 3. It is kept in element
  // 8 as well.
  fncp_TasterParameter(8, 1.02);
  EXPECT_EQ(amp.tasteranzeige[3], 1.02);
  EXPECT_EQ(amp.tasteranzeige[8], 1.02);
  EXPECT_STREQ(fncp_TasterParameter(3, 0), "   1.020000");
  EXPECT_STREQ(fncp_TasterParameter(8, 2.0), "   1.020000");  // refused: the working 1.02
  EXPECT_STREQ(fncp_TasterParameter(6, 400000.0), "     0.0000");
  EXPECT_STREQ(fncp_TasterParameter(12, 3.0), "     0.0000");
}

// The second form reads the stored record, limits the typed values into the
// working copies and writes them into the record only under number 0.
TEST_F(ForceInstrument, ProbeDisplayParametersReadStraightFromTheRecord) {
  // Element 0 is a placeholder; parameters 1 to 5 keep their own numbers as indexes.
  const double gespeichert[6] = {0, -1.0, 2.0, 1.0, 0.5, 0.3};
  std::memcpy(amp.tasteranzeige, gespeichert, sizeof gespeichert);
  EXPECT_STREQ(taster_parameter_direkt(1, 0), "    -1.0000");
  EXPECT_STREQ(taster_parameter_direkt(2, 0), "     2.0000");
  EXPECT_STREQ(taster_parameter_direkt(3, 0), "   1.000000");
  // The cases share the working copies, so their order counts. The last ones for 6 and 7 leave -1
  // and 2 there, and the bounds of number 9 rest on these: above 2 - 0.2 = 1.8 or below -1 + 0.2 =
  // -0.8 the mean 0.5 is taken.
  const struct {
    int nummer;
    double wert;
    const char* text;
  } faelle[] = {
      {6, -7.0, "    -5.0000"},  // below -5
      {6, 3.0, "     2.0000"},   // at most parameter 2
      {6, -1.0, "    -1.0000"},
      {7, 9.0, "     5.0000"},   // above 5
      {7, -3.0, "    -1.0000"},  // at least parameter 1
      {7, 2.0, "     2.0000"},
      {8, 1.2345678, "   1.100000"},
      {8, 0.95, "   0.950000"},
      {9, 1.9, "     0.5000"},  // above parameter 2 - 0.2: the mean
      {9, -0.9, "     0.5000"},  // below parameter 1 + 0.2: the mean
      {9, 1.5, "     1.5000"},
      {10, 0.7, "     0.6000"},
      {10, -0.1, "     0.0000"},
      {12, 3.0, "     0.0000"},
  };
  for (const auto& f : faelle)
    EXPECT_STREQ(taster_parameter_direkt(f.nummer, f.wert), f.text) << f.nummer << " " << f.wert;
  // Nothing written yet.
  EXPECT_EQ(std::memcmp(amp.tasteranzeige, gespeichert, sizeof gespeichert), 0);
  // Number 0 writes the last accepted values of 6 to 10 into elements 1 to 5; element 5 gets the
  // 0.0 to which -0.1 was raised.
  taster_parameter_direkt(0, 0);
  EXPECT_EQ(amp.tasteranzeige[1], -1.0);
  EXPECT_EQ(amp.tasteranzeige[2], 2.0);
  EXPECT_EQ(amp.tasteranzeige[3], 0.95);
  EXPECT_EQ(amp.tasteranzeige[4], 1.5);
  EXPECT_EQ(amp.tasteranzeige[5], 0.0);
}

class StandJog : public ::testing::Test {
 protected:
  void SetUp() override {
    instrtest::plain_task();
    sim::install_lift(true);
    tolbu::attach();
    // Cleared after attaching, so that calls made while connecting do not count as jog calls.
    sim::lift_state().calls.clear();
  }
  void TearDown() override {
    // The last stand test ends on a down call, so this runs before detach(), while the component
    // is still connected.
    truvofahren(0, 1);
    tolbu::detach();
  }
  static std::vector<int32_t> lift_calls() {
    std::vector<int32_t> v;
    for (const auto& c : sim::lift_state().calls) v.push_back(c.dispatch_id);
    return v;
  }
};

TEST_F(StandJog, WithoutAStandDriveOnlyTheSimulatedDirectionIsSet) {
  messsystem.standart = 0;
  const struct {
    int direction, released, expected;
  } cases[] = {{1, 0, -1}, {0, 0, 1}, {2, 0, -1}, {1, 1, 0}, {0, 5, 0}};
  // Direction 0 gives 1 and any other gives -1, but a released value other than 0 wins over the
  // direction and gives 0.
  for (const auto& c : cases) {
    EXPECT_EQ(fnl_A250fahren(c.direction, c.released), 0);
    EXPECT_EQ(lauf.simrichtung, c.expected) << c.direction << " " << c.released;
  }
  EXPECT_TRUE(lift_calls().empty());
}

TEST_F(StandJog, InSimulationTheStandIsNotMoved) {
  messsystem.standart = 2;
  // Counter type 1 is the simulation. It takes precedence over the stand set above: the direction
  // is noted and the lift gets no call.
  glob.zaehlertyp = 1;
  fnl_A250fahren(0, 0);
  EXPECT_EQ(lauf.simrichtung, 1);
  EXPECT_TRUE(lift_calls().empty());
}

TEST_F(StandJog, WithAStandTheLiftMovesSlowThenFastAndStops) {
  messsystem.standart = 2;
  // 7 is a value the jog does not set itself; finding it again below shows that simrichtung is
  // left alone when a stand is driven.
  lauf.simrichtung = 7;
  fnl_A250fahren(1, 0);
  fnl_A250fahren(1, 0);
  fnl_A250fahren(1, 1);
  EXPECT_EQ(lift_calls(), (std::vector<int32_t>{lift_down, lift_down, lift_halt}));
  // The argument is the speed: the first call in a direction sends 1, the repeated one 2.
  EXPECT_EQ(sim::lift_state().calls[0].argument.value, 1);
  EXPECT_EQ(sim::lift_state().calls[1].argument.value, 2);
  sim::lift_state().calls.clear();
  fnl_A250fahren(0, 0);
  EXPECT_EQ(lift_calls(), (std::vector<int32_t>{lift_up}));
  EXPECT_EQ(lauf.simrichtung, 7);
  sim::lift_state().calls.clear();
  // The lift was going up and was not released; the change of direction sends the down call alone,
  // with no halt before it.
  fnl_A250fahren(2, 0);  // any direction but 0 is down
  EXPECT_EQ(lift_calls(), (std::vector<int32_t>{lift_down}));
}

// The step counter on a clock set by the test: steps only after more than
// 5 s or when the clock turns back, cycling through 2..6.
TEST(StepCounter, StepsAfterFiveSecondsOrWhenTheClockTurnsBack) {
  plat::LocalTime start;
  start.year = 2026, start.month = 3, start.day = 4, start.hour = 10, start.minute = 59;
  plat::FakeClock uhr(start, 0);
  plat::set_clock(&uhr);
  // After a reset the first call just remembers the time and returns 0, so the intervals below
  // count from 10:59:00.
  schrittzaehler_zuruecksetzen();
  EXPECT_EQ(schrittzaehler(), 0);  // 10:59:00 remembered
  uhr.advance_ms(5000);
  EXPECT_EQ(schrittzaehler(), 0);  // exactly 5 s: no step
  // This step at 5.001 s shows that a call without a step does not move the remembered time;
  // otherwise just 1 ms would have passed.
  uhr.advance_ms(1);
  EXPECT_EQ(schrittzaehler(), 2);
  int schritte[5];
  for (int& s : schritte) {
    // Each step restarts the interval, so 5001 ms is enough every time. After 6 the count goes on
    // with 2, as 0 means no step.
    uhr.advance_ms(5001);
    s = schrittzaehler();
  }
  EXPECT_EQ(std::vector<int>(schritte, schritte + 5), (std::vector<int>{3, 4, 5, 6, 2}));
  // The hour turns: the seconds within the hour go back, which counts as a step.
  uhr.advance_ms(24000);  // 10:59:54.006
  EXPECT_EQ(schrittzaehler(), 3);
  uhr.advance_ms(4000);  // 10:59:58.006, within 5 s
  EXPECT_EQ(schrittzaehler(), 0);
  uhr.advance_ms(2000);  // 11:00:00.006: 2 s later, but the clock went back
  // Remembered were 3594.006 s within the hour, now it is 0.006 s. The step takes over the new
  // time, so the next call returns 0.
  EXPECT_EQ(schrittzaehler(), 4);
  EXPECT_EQ(schrittzaehler(), 0);
  schrittzaehler_zuruecksetzen();
  // uhr is a local object, so the core must let go of its address before the test ends.
  plat::set_clock(nullptr);
}

TEST(SemicolonText, SemicolonsAfterTheFirstCharacterBecomeBlanks) {
  const struct {
    // Each semicolon becomes one blank, so the length stays the same; one at the very start is
    // kept, even when it is the whole text.
    const char *vorher, *nachher;
  } faelle[] = {{";a;b;;c;", ";a b  c "}, {"abc", "abc"}, {";", ";"}, {"", ""}};
  for (const auto& f : faelle) {
    char text[32];
    std::strcpy(text, f.vorher);
    semikolon_ersetzen(text);
    EXPECT_STREQ(text, f.nachher) << f.vorher;
  }
  semikolon_ersetzen(nullptr);
}

TEST(ContactReversal, ReadingsAreLimitedAndTheMeanIsATextPointer) {
  const struct {
    // 60 is beyond the limit and counts as 0, not as 50, so the mean with 10 is 5. Readings of
    // exactly 50 and -50 are taken.
    const char *a, *b, *ta, *tb, *tm;
  } cases[] = {{"12.3456", "12.3464", "  12.346", "  12.346", "  12.346"},
               {"60", "10", "   0.000", "  10.000", "   5.000"},
               {"50", "-50", "  50.000", " -50.000", "   0.000"}};
  for (const auto& c : cases) {
    char a[32], b[32];
    std::strcpy(a, c.a);
    std::strcpy(b, c.b);
    // pm starts as null because the function supplies the mean's text itself; the two readings
    // come with buffers of their own.
    char *pa = a, *pb = b, *pm = nullptr;
    fnv_KontaktmessungUmkehr(&pa, &pb, &pm);
    EXPECT_STREQ(pa, c.ta) << c.a;
    EXPECT_STREQ(pb, c.tb) << c.b;
    ASSERT_NE(pm, nullptr);
    EXPECT_STREQ(pm, c.tm);
  }
}

}  // namespace
