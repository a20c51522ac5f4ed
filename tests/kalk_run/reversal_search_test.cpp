// Reversal-point search over the simulated machine: the direction search
// over a cylinder whose slide passes a maximum finds the extreme within the
// noise and the take picks it up; a reading with a failed measuring-head
// channel is no extreme; the thresholds by option and method; the
// keys after a failed read; the difference displays; the stand's reversal
// cycle, which keeps the current value when the stand gives none.
#include <cmath>
#include <string>

#include "row_name.h"
#include "card_run_fixture.h"

namespace {

using cardruntest::CardRunTest;
using cardruntest::StandMode;

class ReversalSearch : public CardRunTest {
 protected:
  void SetUp() override {
    CardRunTest::SetUp();
    series_task(2);
  }
  static int display(int32_t* state = nullptr) {
    int32_t s = 0, first = 0, bar = 0, width = 200;
    intptr_t text = 0;
    int r = fnl_UmkehrpunktAnzeige(&s, &text, &first, &bar, &width);
    if (state) *state = s;
    return r;
  }
};

TEST_F(ReversalSearch, DirectionSearchOverACylinderFindsTheMaximumWithinTheNoise) {
  sim::machine::apply(sim::machine::parse("noise=0.0001\nseed=7\n"));
  sim::machine::place(0, 14.9);
  tick();
  ASSERT_EQ(fnl_Umkehrtaste(-3), 0);
  EXPECT_EQ(kalk::lauf.suchrichtung, 1);
  int found_at = -1;
  for (int k = 0; k <= 200 && found_at < 0; ++k) {
    // The slide passes the cylinder's top of 15 mm at k = 100.
    sim::machine::place(0, 15.0 - 0.000004 * (k - 100) * (k - 100));
    tick();
    if (display() == 1) found_at = k;
  }
  ASSERT_GT(found_at, 100);
  EXPECT_LT(found_at, 130);
  EXPECT_EQ(kalk::lauf.suchrichtung, 1);  // the search goes on for the next point
  EXPECT_NEAR(kalk::achswert[5], 15.0, 0.0004);
  intptr_t mean = 0;
  char* spread = nullptr;
  int32_t fit = 0;
  fnl_MessAktionen(3, 0, &mean, &spread, &fit);
  ASSERT_EQ(kalk::lauf.punktanzahl, 1);
  EXPECT_NEAR(kalk::lauf.punktwerte[1], 15.0, 0.0004);
}

TEST_F(ReversalSearch, DownwardSearchFindsTheMinimum) {
  sim::machine::place(0, 8.1);
  tick();
  fnl_Umkehrtaste(-4);
  int found = 0;
  for (int k = 0; k <= 100 && !found; ++k) {
    sim::machine::place(0, 8.0 + 0.00001 * (k - 50) * (k - 50));
    tick();
    found = display();
  }
  EXPECT_EQ(found, 1);
  EXPECT_NEAR(kalk::achswert[5], 8.0, 1e-6);
}

// A measuring-head reading with a failed probe channel holds X and one
// channel only: the search passes it by, so it never becomes the extreme
// that the reversal take stores.
TEST_F(ReversalSearch, ReadingWithAFailedHeadChannelIsNoExtreme) {
  kalk::lauf.messkopfmodus = 1;
  kalk::lauf.simulationsbetrieb = 0;
  kalk::geraet.tasterkanal[2] = 1;
  kalk::geraet.tasterkanal[3] = 1;
  sim::machine::place(2, 0.5);
  sim::machine::place(3, 0.2);  // the head adds 0.5 - 0.2
  sim::machine::place(0, 10.0);
  tick();
  fnl_Umkehrtaste(-3);
  struct Step {
    double x;
    bool channel3_fails;
  };
  int found = 0;
  for (const Step& s :
       {Step{10.01, false}, Step{10.02, true}, Step{10.015, false}, Step{10.0, false}}) {
    sim::ik220::set_fault(
        3, s.channel3_fails ? sim::ik220::Fault::status_error : sim::ik220::Fault::none);
    sim::machine::place(0, s.x);
    EXPECT_EQ(tick().state, s.channel3_fails ? 12 : 0) << s.x;
    found = display();
    if (found) break;
  }
  ASSERT_EQ(found, 1);
  EXPECT_NEAR(kalk::achswert[5], 10.315, 1e-6);
  intptr_t mean = 0;
  char* spread = nullptr;
  int32_t fit = 0;
  fnl_MessAktionen(3, 0, &mean, &spread, &fit);
  ASSERT_EQ(kalk::lauf.punktanzahl, 1);
  EXPECT_NEAR(kalk::lauf.punktwerte[1], 10.315, 1e-6);
}

struct ThresholdCase {
  const char* name;
  const char* options;
  int mv;
  double threshold;
};

class Thresholds : public ReversalSearch, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(Thresholds, ByOptionAndMethod) {
  const ThresholdCase& c = GetParam();
  options(c.options);
  kalk::amp.mv = c.mv;
  EXPECT_NEAR(kalk::umkehrschwelle(), c.threshold, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Reversal, Thresholds,
    ::testing::Values(ThresholdCase{"Option10", "REVERSALPOINT=10\r\n", 2, 0.001},
                      ThresholdCase{"Option25FallsBack", "REVERSALPOINT=25\r\n", 2, 0.0006},
                      ThresholdCase{"NoOptionMethod1", "", 1, 0.0004},
                      ThresholdCase{"NoOptionMethod14", "", 14, 0.0004},
                      ThresholdCase{"NoOptionOthers", "", 3, 0.0006},
                      ThresholdCase{"Method4Sub0AtPoint", "", 4, 0.01}),
    kuvtest::RowName());

TEST_F(ReversalSearch, KeysDoNothingWhileTheLastReadingFailed) {
  kalk::lauf.lesefehler = 1;
  EXPECT_EQ(fnl_Umkehrtaste(-3), -1);
  EXPECT_EQ(kalk::lauf.suchrichtung, 0);
}

TEST_F(ReversalSearch, FoundPointWithAFullSeriesGivesStateTwoButNoTake) {
  kalk::lauf.punktanzahl = 20;
  kalk::lauf.suchrichtung = 2;
  int32_t state = 0;
  EXPECT_EQ(display(&state), 0);
  EXPECT_EQ(state, 2);
  EXPECT_EQ(kalk::lauf.suchrichtung, 1);
}

TEST_F(ReversalSearch, WindowDisplayAtExactlyHalfTheWindowShowsStateOne) {
  kalk::lauf.umkehrfenster = 0.25;
  kalk::achswert[5] = 10.0;
  kalk::achswert[4] = 10.125;
  int32_t state = -1, first = 0, bar = 0, width = 207;
  intptr_t text = 0;
  EXPECT_EQ(fnl_UmkehrpunktAnzeigeLMM(&state, &text, &first, &bar, &width), 0);
  EXPECT_EQ(state, 1);
  EXPECT_EQ(bar, 200);
  EXPECT_EQ(width, 207);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(text)), "    0.1250");
  kalk::achswert[4] = 10.0;
  width = 207;
  fnl_UmkehrpunktAnzeigeLMM(&state, &text, &first, &bar, &width);
  EXPECT_EQ(state, 2);
  EXPECT_EQ(bar, 100);
}

TEST_F(ReversalSearch, StandReversalKeepsTheCurrentValueWhenTheStandGivesNone) {
  kalk::messsystem.standart = 1;
  kalk::akt.messsystemmodus = 1;
  sim::machine::apply(sim::machine::parse("workpiece=40\n"));
  kalk::achswert[4] = 40.01;
  cardruntest::stand().mode = StandMode::error;
  EXPECT_EQ(fnl_Umkehrtaste(-1), 0);
  EXPECT_DOUBLE_EQ(kalk::achswert[5], 40.01);
  cardruntest::stand().mode = StandMode::never;
  fnl_Umkehrtaste(-2);
  EXPECT_DOUBLE_EQ(kalk::achswert[5], 40.01);
  EXPECT_DOUBLE_EQ(kalk::lauf.umkehrfenster, 0.025);
  cardruntest::stand().mode = StandMode::arrives;
  fnl_Umkehrtaste(-1);
  EXPECT_NEAR(kalk::achswert[5], 40.0, 1e-9);
}

TEST_F(ReversalSearch, LiftEndsOnTheDistanceAndOffLineDoesNothing) {
  kalk::akt.messsystemmodus = 4;
  fnv_StandAbheben(2.0);
  EXPECT_TRUE(cardruntest::stand().states.empty());
  kalk::akt.messsystemmodus = 1;
  cardruntest::stand().mode = StandMode::never;
  fnv_StandAbheben(2.0);  // the stand never lifts: the time limit ends the loop
  EXPECT_EQ(kalk::lauf.standfehler, 3);
}

}  // namespace
