// Series evaluation: the series a point needs, the point cycle, the bounds
// of the point records, six series of the circle method, the heading of an
// empty list and the series log that replays as a stored series file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core_options.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "row_name.h"

namespace {


// A finished series of n samples around the mean.
void series(double mean, int n = 3) {
  kalk::lauf.punktanzahl = n;
  for (int i = 1; i <= n; ++i) {
    kalk::lauf.punktwerte[i] = mean + 0.001 * (i - (n + 1) / 2.0);
    kalk::lauf.punkty[i] = 0.0;
    kalk::lauf.punktz[i] = 0.1 * i;
  }
  kalk::lauf.mittelwert = mean;
  kalk::lauf.punktstreuung = 0.001;
}

void task(int mv, int uv, int points) {
  kalk::amp.mv = mv;
  kalk::amp.uv = uv;
  kalk::glob.kegelverfahren = 0;
  kalk::lauf.punktzahl = points;
  kalk::akt.mstelle = 0;
  kalk::akt.punkte = 0;
  kalk::lauf.reihe = 0;
  kalk::lauf.bezugsmass = 10.0;
}

struct NeedCase {
  const char* name;
  int mv, uv, taper, point, series;  // series: the series that completes the point (0-based)
};

class PointComplete : public ::testing::TestWithParam<NeedCase> {};

TEST_P(PointComplete, OnlyWithTheLastSeriesNeeded) {
  const NeedCase& c = GetParam();
  kalk::amp.mv = c.mv;
  kalk::amp.uv = c.uv;
  kalk::glob.kegelverfahren = c.taper;
  kalk::akt.mstelle = c.point;
  const int doppelt = (c.mv == 2 || c.mv == 13 || c.mv == 15) ? 1 : 0;
  for (int r = 0; r < c.series; ++r) EXPECT_EQ(fnb_PunktFertig(1, r, doppelt), 0) << r;
  EXPECT_EQ(fnb_PunktFertig(1, c.series, doppelt), 1);
}

const NeedCase need_cases[] = {
    {"Method3Reference", 3, 0, 0, 0, 0},      {"Method1Uv1Reference", 1, 1, 0, 0, 1},
    {"Method1Uv1Point", 1, 1, 0, 1, 1},       {"Method2Uv1Point", 2, 1, 0, 2, 1},
    {"Method15Uv1Reference", 15, 1, 0, 0, 1}, {"Method15Uv1Point", 15, 1, 0, 1, 5},
    {"Method4Uv1Point", 4, 1, 0, 1, 2},       {"Taper2Reference", 7, 1, 2, 0, 0},
    {"Taper2Point", 7, 1, 2, 1, 1},           {"Taper3Point", 7, 2, 3, 1, 2},
    {"Taper4Reference", 7, 2, 4, 0, 1},       {"Taper4Point", 7, 2, 4, 1, 3},
    {"Taper5Point", 7, 1, 5, 1, 0},           {"Method8Point", 8, 0, 0, 1, 3},
    {"Method19Point", 19, 0, 0, 1, 1},
};
INSTANTIATE_TEST_SUITE_P(Methods, PointComplete, ::testing::ValuesIn(need_cases),
                         kuvtest::RowName());

TEST(SeriesEvaluation, PointCycleOfTwoSeriesPerPoint) {
  task(1, 1, 2);
  series(10.0);
  EXPECT_EQ(fnb_AuswertenMessreihe(1, 0), 1);
  EXPECT_EQ(kalk::lauf.reihe, 1);
  EXPECT_EQ(kalk::akt.mstelle, 0);
  series(10.2);
  EXPECT_EQ(fnb_AuswertenMessreihe(1, 0), 1);
  EXPECT_EQ(kalk::akt.mstelle, 1);
  EXPECT_EQ(kalk::lauf.reihe, 0);
  EXPECT_DOUBLE_EQ(kalk::messerg[0].anzeige[0], 10.0);
  EXPECT_DOUBLE_EQ(kalk::messerg[0].anzeige[1], 10.2);
  EXPECT_EQ(kalk::messerg[0].anzahl[1], 3);
  // Method 1 with sub-method 1 keeps no zero offset.
  EXPECT_DOUBLE_EQ(kalk::lauf.nullversatz, 0.0);
  for (int p = 1; p <= 2; ++p) {
    series(12.0);
    EXPECT_EQ(fnb_AuswertenMessreihe(1, 0), 1);
    series(12.5);
    EXPECT_EQ(fnb_AuswertenMessreihe(1, 0), p < 2 ? 1 : 0) << p;
  }
  EXPECT_EQ(kalk::akt.punkte, 2);
  EXPECT_EQ(kalk::akt.mstelle, 3);
  // The list ends with the line after the last point's line.
  EXPECT_STREQ(kalk::seitenzeile[3], " ");
}

TEST(SeriesEvaluation, ReferencePointSetsTheZeroOffset) {
  task(3, 0, 1);
  series(10.004);
  fnb_AuswertenMessreihe(1, 0);
  EXPECT_NEAR(kalk::lauf.nullversatz, 0.004, 1e-12);
  EXPECT_EQ(kalk::akt.mstelle, 1);
}

TEST(SeriesEvaluation, GoToPointBeyondTheRecordsIsRefused) {
  task(3, 0, 5);
  kalk::akt.punkte = 2;
  fnb_AuswertenMessreihe(3, 4);
  EXPECT_EQ(kalk::akt.mstelle, 4);
  fnb_AuswertenMessreihe(3, 5000);
  EXPECT_EQ(kalk::akt.mstelle, 4);
  fnb_AuswertenMessreihe(3, -3);
  EXPECT_EQ(kalk::akt.mstelle, 4);
}

// A point at or beyond the point-record limit gets no record writes but is
// counted.
TEST(SeriesEvaluation, PointBeyondTheLimitWritesNoRecord) {
  kuvtest::core_options("[Options]\nFARBE=1\n");
  if (fnl_OptionWert(89) == 0) GTEST_SKIP() << "option 89 not set by this options file";
  task(3, 0, 100);
  kalk::akt.mstelle = 41;
  kalk::akt.punkte = 40;
  kalk::messerg[41].anzeige[0] = 7.0;
  series(11.0);
  fnb_AuswertenMessreihe(1, 0);
  EXPECT_DOUBLE_EQ(kalk::messerg[41].anzeige[0], 7.0);
  EXPECT_EQ(kalk::akt.mstelle, 42);
}

TEST(SeriesEvaluation, CircleMethodStoresSixSeriesAndFitsThem) {
  task(15, 1, 1);
  kalk::akt.mstelle = 1;
  const double means[6] = {20.0, 20.1, 20.2, 20.3, 20.4, 20.5};
  for (int r = 0; r < 6; ++r) {
    series(means[r]);
    kalk::lauf.punktz[1] = r;  // the second coordinate of series r
    fnb_AuswertenMessreihe(1, 0);
    if (r < 5) {
      EXPECT_EQ(kalk::lauf.reihe, r + 1);
    }
  }
  EXPECT_EQ(kalk::akt.mstelle, 2);
  for (int r = 0; r < 4; ++r) EXPECT_DOUBLE_EQ(kalk::messerg[1].anzeige[r], means[r]);
  EXPECT_DOUBLE_EQ(kalk::messerg56[1].anzeige[0], 20.4);
  EXPECT_DOUBLE_EQ(kalk::messerg56[1].anzeige[1], 20.5);
  EXPECT_EQ(kalk::messerg56[1].anzahl[1], 3);
  // The documented fields stay where they were.
  EXPECT_EQ(offsetof(kalk::messerg_t, streuung), 80u);
  EXPECT_EQ(offsetof(kalk::messerg_t, verfahrenswert), 136u);
}

TEST(SeriesEvaluation, HeadingEndsAfterTheLastLineWritten) {
  task(3, 0, 1);
  const int last = fnl_ErgebnisTabellenkopf(1, 1);
  std::memset(kalk::seitenzeile, 0, sizeof kalk::seitenzeile);
  EXPECT_EQ(fnb_AuswertenMessreihe(8, 0), 1);
  const int end = last < 3 ? fnl_ErgebnisTabellenkopf(2, 1) : last;
  EXPECT_STREQ(kalk::seitenzeile[end], " ");
}

// The series log of a run, given as the stored series file, replays the
// same samples.
TEST(SeriesEvaluation, SeriesLogReplaysTheSameSamples) {
  task(3, 0, 1);
  kalk::glob.log = 1;
  series(10.0);
  fnb_AuswertenMessreihe(1, 0);
  series(12.34567, 4);
  fnb_AuswertenMessreihe(1, 0);
  const std::string log = kuvtest::read_file(kuvtest::test_folder() + "/areihen.log");
  EXPECT_NE(log.find("\nmessstelle=1\n#0\n4\ni= 1 x="), std::string::npos) << log;

  task(3, 0, 1);
  kalk::glob.log = 2;
  std::snprintf(kalk::lauf.messreihendatei, sizeof kalk::lauf.messreihendatei, "areihen.log");
  kalk::akt.mstelle = 1;
  series(99.0, 2);
  fnb_AuswertenMessreihe(1, 0);
  EXPECT_EQ(kalk::messerg[1].anzahl[0], 4);
  EXPECT_NEAR(kalk::messerg[1].anzeige[0], 12.34567, 1e-5);
}

}  // namespace
