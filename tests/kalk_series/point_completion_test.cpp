// Work of a completed reference point and measuring point in the series
// evaluation: the stand's lift after the reference, the zero offset from a
// set's reference block, the offset an instrument of kind 5 keeps for the
// next task start, and the scales' start temperatures of the sub-methods
// that measure with two readings; a taper point whose fit fails after an
// earlier fitted measurement of it.
#include <string>

#include "kalk/parameters.h"
#include "row_name.h"
#include "card_run_fixture.h"

namespace {

using cardruntest::CardRunTest;

// A finished series of three equal readings.
void series(double mean) {
  kalk::lauf.punktanzahl = 3;
  for (int i = 1; i <= 3; ++i) {
    kalk::lauf.punktwerte[i] = mean;
    kalk::lauf.punkty[i] = 0.0;
    kalk::lauf.punktz[i] = 0.0;
  }
  kalk::lauf.mittelwert = mean;
  kalk::lauf.punktstreuung = 0.0;
}

class PointCompletion : public CardRunTest {
 protected:
  void SetUp() override {
    CardRunTest::SetUp();
    kalk::glob.kegelverfahren = 0;
    kalk::akt.mstelle = 0;
    kalk::akt.punkte = 0;
    kalk::lauf.reihe = 0;
    kalk::lauf.punktzahl = 3;
    kalk::akt.messsystemmodus = 1;
    sim::machine::apply(sim::machine::parse("setting_standard=10\nworkpiece=12\ngauge=setting_standard\n"));
  }
  // Whether the stand went through its lift states.
  static bool lifted() {
    for (int s : cardruntest::stand().states)
      if (s >= 11 && s <= 13) return true;
    return false;
  }
};

struct LiftCase {
  const char* name;
  int mv;
  int stand;     // stand kind of the configuration
  int mode;      // measuring-system mode, 4 off-line
  int point;     // point of the finished series
  double free;   // option 56
  double nominal, reference;
  bool lifts;
};

class StandLift : public PointCompletion, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(StandLift, AfterTheReferenceOfThePlainThreadAndSetMethods) {
  const LiftCase& c = GetParam();
  options("FREE=" + std::to_string(static_cast<int>(c.free)) + "\r\n");
  kalk::amp.mv = c.mv;
  kalk::amp.uv = 0;
  kalk::messsystem.standart = c.stand;
  kalk::akt.messsystemmodus = c.mode;
  kalk::akt.mstelle = c.point;
  kalk::akt.punkte = c.point > 0 ? c.point - 1 : 0;
  kalk::akt.nennmass = c.nominal;
  kalk::lauf.bezugsmass = c.reference;
  series(10.0);
  fnb_AuswertenMessreihe(1, 0);
  EXPECT_EQ(lifted(), c.lifts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StandLift,
    ::testing::Values(LiftCase{"PlainLength", 1, 1, 1, 0, 2, 10, 10, true},
                      LiftCase{"ThreadByTheGaugeSize", 3, 1, 1, 0, 0, 12, 10, true},
                      LiftCase{"GaugeBlockSet", 14, 1, 1, 0, 2, 10, 10, true},
                      LiftCase{"InnerDiameterStays", 2, 1, 1, 0, 2, 10, 10, false},
                      LiftCase{"WithoutStand", 1, 0, 1, 0, 2, 10, 10, false},
                      LiftCase{"OffLine", 1, 1, 4, 0, 2, 10, 10, false},
                      LiftCase{"NoDistance", 3, 1, 1, 0, 0, 8, 10, false},
                      LiftCase{"MeasuringPoint", 1, 1, 1, 1, 2, 10, 10, false}),
    kuvtest::RowName());

// A set measured against its reference blocks takes the zero offset from
// the current block's reference block, not from the task's reference size.
TEST_F(PointCompletion, SetZeroOffsetFromTheReferenceBlock) {
  kalk::amp.mv = 14;
  kalk::amp.uv = 0;
  kalk::lauf.bezugsmass = 25.0;
  kalk::glob.referenzmass = 25.0001;
  kalk::glob.satzmessart = 1;
  series(25.0004);
  fnb_AuswertenMessreihe(1, 0);
  EXPECT_NEAR(kalk::lauf.nullversatz, 0.0003, 1e-12);

  kalk::akt.mstelle = 0;
  kalk::akt.punkte = 0;
  kalk::glob.satzmessart = 0;
  fnb_AuswertenMessreihe(1, 0);
  EXPECT_NEAR(kalk::lauf.nullversatz, 0.0004, 1e-12);
}

// Instrument kind 5 in reference mode 2 keeps its reference point's offset
// for the next task start, which goes on with it; other modes keep none.
TEST_F(PointCompletion, InstrumentOffsetKeptForTheNextTaskStart) {
  kalk::amp.mv = 10;
  kalk::amp.uv = 0;
  kalk::lauf.pruefmittelart = 5;
  kalk::lauf.pruefmittelbezug = 2;
  kalk::lauf.bezugsmass = 10.0;
  series(10.0025);
  fnb_AuswertenMessreihe(1, 0);
  EXPECT_NEAR(kalk::lauf.nullversatz, 0.0025, 1e-12);
  EXPECT_EQ(kalk::lauf.nullversatz_gemerkt, 1);
  EXPECT_NEAR(kalk::lauf.nullversatz_kopie, 0.0025, 1e-12);

  kalk::lauf.nullversatz = 0.0;
  runtest::TaskStartCall task_start;
  task_start();
  EXPECT_NEAR(kalk::lauf.nullversatz, 0.0025, 1e-12);
  EXPECT_EQ(kalk::lauf.nullversatz_gemerkt, 0);

  kalk::lauf.pruefmittelbezug = 1;
  kalk::akt.mstelle = 0;
  kalk::akt.punkte = 0;
  series(10.004);
  fnb_AuswertenMessreihe(1, 0);
  EXPECT_EQ(kalk::lauf.nullversatz_gemerkt, 0);
}

// A completed point of a sub-method with two readings starts the scales'
// temperatures anew; a one-reading sub-method leaves them.
TEST_F(PointCompletion, TwoReadingSubMethodsStartTheScaleTemperatures) {
  struct Case {
    int uv;
    bool restarts;
  };
  for (const Case& c : {Case{1, true}, Case{0, false}}) {
    kalk::amp.mv = 1;
    fnv_Messparameter(1, c.uv);
    kalk::akt.mstelle = 1;
    kalk::akt.punkte = 0;
    kalk::lauf.reihe = 0;
    for (int i = 0; i < 5; ++i) kalk::lauf.starttemperatur[i] = 20.0;
    const double now[6] = {21.5, 21.25, 22.0, 22.5, 20.5, 20.0};
    for (int i = 0; i < 6; ++i) kalk::lauf.temperatur_aktuell[i] = now[i];
    for (int r = 0; r < (c.uv == 1 ? 2 : 1); ++r) {
      series(10.0 + r);
      fnb_AuswertenMessreihe(1, 0);
    }
    EXPECT_EQ(kalk::akt.mstelle, 2) << c.uv;
    EXPECT_DOUBLE_EQ(kalk::lauf.starttemperatur[0], c.restarts ? 21.5 : 20.0) << c.uv;
    EXPECT_DOUBLE_EQ(kalk::lauf.starttemperatur[1], c.restarts ? 21.25 : 20.0) << c.uv;
    EXPECT_DOUBLE_EQ(kalk::lauf.starttemperatur[2], 22.0) << c.uv;
    EXPECT_DOUBLE_EQ(kalk::lauf.starttemperatur[3], 22.5) << c.uv;
  }
}

// A taper point measured again shows no result when its new series cannot
// be fitted, whether it is repeated or gone back to: the diameter of its
// earlier fit is not kept.
TEST_F(PointCompletion, TaperPointWithoutAFitShowsNoEarlierDiameter) {
  struct Case {
    const char* name;
    int kind;  // 2 repeat the last point, 3 go to point 1
  };
  for (const Case& c : {Case{"Repeat", 2}, Case{"GoToPoint", 3}}) {
    kalk::amp.mv = 7;
    kalk::amp.uv = 0;
    kalk::glob.kegelverfahren = 5;
    kalk::akt.mstelle = 1;
    kalk::akt.punkte = 0;
    kalk::lauf.reihe = 0;
    series(10.0);
    for (int i = 1; i <= 3; ++i) {
      kalk::lauf.punktwerte[i] = 10.0 + 0.01 * i;
      kalk::lauf.punktz[i] = i;
    }
    fnb_AuswertenMessreihe(1, 0);
    ASSERT_EQ(fnb_PunktOhneErgebnis(1), 0) << c.name;
    fnb_AuswertenMessreihe(c.kind, 1);
    ASSERT_EQ(kalk::akt.mstelle, 1) << c.name;
    series(10.02);
    kalk::lauf.punktanzahl = 1;  // one reading fits no line
    fnb_AuswertenMessreihe(1, 0);
    EXPECT_EQ(fnb_PunktOhneErgebnis(1), 1) << c.name;
  }
}

}  // namespace
