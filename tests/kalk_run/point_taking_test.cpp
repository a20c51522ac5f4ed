// Taking the readings of a point over the simulated machine: take, delete,
// reversal take and clear for a thread plug and a plain ring, the series
// list, mean and spread, the return codes, the stand's probing cycle (a
// cycle that fails or never ends is no reading), the external triggers and
// the measuring keys.
#include <string>

#include "row_name.h"
#include "card_run_fixture.h"

namespace {

using cardruntest::CardRunTest;
using cardruntest::StandMode;

class PointTaking : public CardRunTest {
 protected:
  void SetUp() override {
    CardRunTest::SetUp();
    series_task(3);
  }
  // A take of the current value after a tick at the slide position x.
  int take_at(double x, int type = 1) {
    sim::machine::place(0, x);
    tick();
    return act(type);
  }
  int act(int type, int index = 0) {
    intptr_t mean = 0;
    char* spread = nullptr;
    int32_t fit = -1;
    int r = fnl_MessAktionen(type, index, &mean, &spread, &fit);
    mean_ = reinterpret_cast<const char*>(mean);
    spread_ = spread ? spread : "";
    return r;
  }
  // Line i of the core's numbering (from 1).
  static std::string line(int i) { return kalk::seitenzeile[i - 1]; }
  std::string mean_, spread_;
};

TEST_F(PointTaking, ThreadPlugReadingsTakenDeletedAndRepeated) {
  kalk::amp.mv = 3;
  kalk::lauf.nullversatz = 0.5;
  kalk::lauf.zwert = 12.0;  // an online Z is shown with each reading
  EXPECT_EQ(take_at(10.5010), 2);
  EXPECT_EQ(take_at(10.5030), 2);
  EXPECT_EQ(mean_, "   10.0020");
  EXPECT_EQ(spread_, " ");  // two readings: no spread yet
  EXPECT_DOUBLE_EQ(kalk::lauf.punktstreuung, -1.0);
  EXPECT_EQ(take_at(10.5020), 3);  // the required three
  EXPECT_EQ(line(2), "  1  x=   10.0010   z=   12.0000");
  EXPECT_EQ(line(4), "  3  x=   10.0020   z=   12.0000");
  EXPECT_EQ(line(5), " ");
  EXPECT_NEAR(kalk::lauf.spannweite, 0.002, 1e-9);
  EXPECT_NEAR(kalk::lauf.punktstreuung, 0.001, 1e-9);
  EXPECT_EQ(spread_, "    0.0010");
  // A full series takes nothing more.
  EXPECT_EQ(take_at(11.0), 3);
  EXPECT_EQ(kalk::lauf.punktanzahl, 3);
  // Deleting reading 1 moves 2 and 3 down.
  EXPECT_EQ(act(2, 1), 2);
  EXPECT_EQ(kalk::lauf.punktanzahl, 2);
  EXPECT_NEAR(kalk::lauf.punktwerte[1], 10.0030, 1e-9);
  EXPECT_NEAR(kalk::lauf.punktwerte[2], 10.0020, 1e-9);
  // The reading is repeated.
  EXPECT_EQ(take_at(10.5040), 3);
  EXPECT_NEAR(kalk::lauf.punktwerte[3], 10.0040, 1e-9);
  // Clearing empties the series and the list.
  act(4);
  EXPECT_EQ(kalk::lauf.punktanzahl, 0);
  EXPECT_EQ(line(2), " ");
}

TEST_F(PointTaking, IndexOutsideTheSeriesChangesNothing) {
  kalk::amp.mv = 2;
  take_at(20.001);
  take_at(20.002);
  for (int index : {0, 3, -1, 99}) {
    act(2, index);
    EXPECT_EQ(kalk::lauf.punktanzahl, 2) << index;
    EXPECT_NEAR(kalk::lauf.punktwerte[1], 20.001, 1e-9);
    EXPECT_NEAR(kalk::lauf.punktwerte[2], 20.002, 1e-9);
  }
}

TEST_F(PointTaking, PlainRingReversalValueAndTheWideListWithoutZ) {
  kalk::amp.mv = 2;
  kalk::lauf.zwert = 20000.0;  // no online Z
  sim::machine::place(0, 30.004);
  tick();
  kalk::achswert[5] = 30.005;  // the tracked extreme
  EXPECT_EQ(act(3), 2);
  EXPECT_NEAR(kalk::lauf.punktwerte[1], 30.005, 1e-9);
  EXPECT_NEAR(kalk::achswert[5], 30.004, 1e-9);  // the search goes on from the current value
  EXPECT_EQ(line(2), "    1     x=   30.0050");
}

TEST_F(PointTaking, TwentiethReadingReturnsFullBeforeTheRequiredNumber) {
  kalk::amp.mv = 3;
  kalk::akt.messungenpropunkt = 20;
  int r = 0;
  for (int i = 0; i < 20; ++i) r = take_at(5.0 + i * 0.001);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(kalk::lauf.punktanzahl, 20);
  EXPECT_EQ(take_at(6.0), 1);
  EXPECT_EQ(kalk::lauf.punktanzahl, 20);
}

// With the online Z display on, a reading whose Z read has failed has no Z
// position: neither the take nor the reversal take stores it, and the take
// key is off; once Z reads again the reading is taken with its Z.
TEST_F(PointTaking, NoTakeWhileTheOnlineZReadFailed) {
  kalk::amp.mv = 7;
  kalk::glob.kegelverfahren = 1;
  kalk::lauf.onlinezanzeige = 1;
  kalk::lauf.livezustand = 0;
  kalk::achswert[4] = 12.0;
  kalk::achswert[5] = 12.0;
  kalk::lauf.zwert = 20000.0;  // the online Z read failed
  for (int type : {1, 5, 3}) {
    act(type);
    EXPECT_EQ(kalk::lauf.punktanzahl, 0) << type;
  }
  int32_t k[4] = {}, take = -1, calibrated = 0;
  fnv_InitMesstasten(&k[0], &k[1], &k[2], &k[3], &take, &calibrated);
  EXPECT_EQ(take, 0);
  kalk::lauf.zwert = 3.5;
  act(1);
  ASSERT_EQ(kalk::lauf.punktanzahl, 1);
  EXPECT_DOUBLE_EQ(kalk::lauf.punktz[1], 3.5);
  fnv_InitMesstasten(&k[0], &k[1], &k[2], &k[3], &take, &calibrated);
  EXPECT_EQ(take, 1);
}

class StandTake : public PointTaking {
 protected:
  void SetUp() override {
    PointTaking::SetUp();
    kalk::amp.mv = 3;
    kalk::messsystem.standart = 1;
    kalk::akt.messsystemmodus = 1;
    sim::machine::apply(sim::machine::parse("workpiece=24.5\n"));
  }
};

TEST_F(StandTake, CycleReadsTheValueAtContact) {
  EXPECT_NEAR(fnd_StandMesswert(1), 24.5, 1e-9);
  EXPECT_EQ(kalk::lauf.standfehler, 0);
  ASSERT_FALSE(cardruntest::stand().states.empty());
  EXPECT_EQ(cardruntest::stand().states.front(), 1);
  act(1);
  ASSERT_EQ(kalk::lauf.punktanzahl, 1);
  EXPECT_NEAR(kalk::lauf.punktwerte[1], 24.5, 1e-9);
}

TEST_F(StandTake, ProbingCycleRestsOnTheGauge) {
  options("PROBE_TYPE=1\r\n");
  EXPECT_NEAR(fnd_StandMesswert(1), 24.5, 1e-9);
  EXPECT_EQ(kalk::lauf.standfehler, 0);
  EXPECT_EQ(cardruntest::stand().states.front(), 21);
}

struct FailCase {
  const char* name;
  StandMode mode;
  bool probing;
  double value;  // what the cycle returns
  int failure;   // `standfehler`
};

class StandFailures : public StandTake, public ::testing::WithParamInterface<FailCase> {};

TEST_P(StandFailures, FailedCycleIsNoReading) {
  const FailCase& c = GetParam();
  if (c.probing) options("PROBE_TYPE=1\r\n");
  cardruntest::stand().mode = c.mode;
  kalk::lauf.nullversatz = 0.25;
  EXPECT_DOUBLE_EQ(fnd_StandMesswert(1), c.value);
  EXPECT_EQ(kalk::lauf.standfehler, c.failure);
  act(1);
  EXPECT_EQ(kalk::lauf.punktanzahl, 0);  // never 0 - 0.25 nor 100000
}

INSTANTIATE_TEST_SUITE_P(
    Stand, StandFailures,
    ::testing::Values(FailCase{"NeverArrives", StandMode::never, false, 100000.0, 3},
                      FailCase{"ProbingNeverArrives", StandMode::never, true, 100000.0, 3},
                      FailCase{"ReportsAnError", StandMode::error, false, 100000.0, 2},
                      FailCase{"ProbingReportsAnError", StandMode::error, true, 100000.0, 2},
                      FailCase{"PassesContactWithoutAValue", StandMode::skips_contact, false, 0.0,
                               1}),
    kuvtest::RowName());

TEST_F(StandTake, OperatorAbortEndsTheLoop) {
  cardruntest::stand().mode = StandMode::never;
  kalk::lauf.standzeitgrenze = 60.0;
  kalk::lauf.standabbruch = 1;
  EXPECT_DOUBLE_EQ(fnd_StandMesswert(1), 100000.0);
  EXPECT_EQ(kalk::lauf.standfehler, 3);
  EXPECT_EQ(kalk::lauf.standabbruch, 0);
}

TEST_F(PointTaking, CardTriggerFiresAndTheCoupledOptionRemovesTheLastReading) {
  kalk::amp.mv = 3;
  take_at(7.001);
  take_at(7.002);
  kalk::lauf.ik220triggerabfragen = 3;
  kalk::lauf.latchachse = 0;
  EXPECT_EQ(fnb_MwExtern(), 0);
  sim::ik220::trigger_latch(0, 1);
  EXPECT_EQ(fnb_MwExtern(), 1);
  EXPECT_EQ(kalk::lauf.punktanzahl, 2);
  options("KOPP=1\r\n");
  sim::ik220::trigger_latch(0, 1);
  EXPECT_EQ(fnb_MwExtern(), 1);
  EXPECT_EQ(kalk::lauf.punktanzahl, 1);
  EXPECT_EQ(kalk::lauf.gekoppelt, 1);
}

TEST_F(PointTaking, CloseOfASeries) {
  kalk::amp.mv = 3;
  kalk::akt.mstelle = 2;
  EXPECT_EQ(fnl_MessAbbruch(1), 1);
  EXPECT_EQ(kalk::akt.ausgewertet, 3);
  kalk::akt.mstelle = 0;
  EXPECT_EQ(fnl_MessAbbruch(1), 0);
  EXPECT_EQ(kalk::akt.ausgewertet, 0);
  kalk::amp.mv = 9;
  kalk::lauf.pruefmittelart = 0;
  kalk::akt.punkte = 1;
  EXPECT_EQ(fnl_MessAbbruch(0), 2);
}

// A closed method-14 series notes its set's group, which the next task start
// matches against the set then chosen.
TEST_F(PointTaking, CloseOfAGaugeBlockSeriesNotesTheSetGroup) {
  kalk::amp.mv = 14;
  kalk::akt.mstelle = 2;
  struct Case {
    int kind, group;
  };
  for (const Case& c : {Case{1, 1}, Case{3, 1}, Case{4, 2}}) {
    kalk::amp.satzart = c.kind;
    kalk::lauf.satzgruppe = 0;
    EXPECT_EQ(fnl_MessAbbruch(1), 1);
    EXPECT_EQ(kalk::akt.ausgewertet, 14);
    EXPECT_EQ(kalk::lauf.satzgruppe, c.group) << c.kind;
  }
  kalk::akt.mstelle = 0;  // nothing closed: the group stays
  kalk::lauf.satzgruppe = 2;
  kalk::amp.satzart = 1;
  EXPECT_EQ(fnl_MessAbbruch(1), 0);
  EXPECT_EQ(kalk::lauf.satzgruppe, 2);
}

}  // namespace
