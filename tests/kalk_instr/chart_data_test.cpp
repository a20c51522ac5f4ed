// Chart data: axis and range records, curves in the 0..1000 frame,
// headline, units and legend, for an instrument task of each chart, and no
// chart for the thread and taper methods.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "instrument_state.h"

using namespace kalk;

namespace {

using Points = std::vector<std::pair<int, int>>;

Points points_of(int count, const int* p) {
  Points v;
  for (int i = 0; i < count; ++i) v.emplace_back(p[2 * i], p[2 * i + 1]);
  return v;
}

class Charts : public ::testing::Test {
 protected:
  void SetUp() override {
    instrtest::plain_task();
    konf.grafikschalter = 1;
    // Five positions 0.2 .. 1.0 mm; forward deviations -0.00121, 0.00043,
    // -0.00233, 0.00011, 0.00093: fe = 0.00326.
    serie.schritt[0] = 0.2;
    serie.anzahl[0] = 5;
    for (int i = 0; i <= 400; ++i) serie.posoffset[i][0] = i * 0.2;
    const double lesung[6] = {0, 0.20121, 0.39957, 0.60233, 0.79989, 0.99907};
    for (int i = 1; i <= 5; ++i) messpunkt[i][1] = messpunkt[i][2] = lesung[i];
    serie.gemessen[0] = 5;
    serie.fehlerwert[0] = 0.00326;
  }
  // The fine series: positions 0.5625, 0.625, 0.6875 from 0.5; deviations
  // -0.000121, 0.000313, 0.000071 (element 4); ft = 0.000434.
  static void fine_series() {
    serie.startpos[1] = 0.5;
    serie.schritt[1] = 0.0625;
    serie.anzahl[1] = 3;
    for (int i = 0; i <= 400; ++i) serie.posoffset[i][1] = i * 0.0625;
    messpunkt[1][4] = 0.5625 + 0.000121;
    messpunkt[2][4] = 0.625 - 0.000313;
    messpunkt[3][4] = 0.6875 - 0.000071;
    serie.gemessen[1] = 3;
    serie.fehlerwert[3] = 0.000434;
  }
  // What the black axis of a chart answers: its four division counts and
  // its four range values.
  struct Axis {
    std::vector<int> divisions;
    double range[4];
  };
  // Asks for the black axis of chart `k`, each value set to `fill` before
  // the call (so that a case sees which the core leaves).
  static Axis black_axis(int k, int fill = 0) {
    int divisions[4] = {fill, fill, fill, fill};
    Axis a{{}, {1.0 * fill, 1.0 * fill, 1.0 * fill, 1.0 * fill}};
    fnv_ChartSchwarzeAchse(k, divisions, a.range);
    a.divisions.assign(divisions, divisions + 4);
    return a;
  }
};

TEST_F(Charts, ChartSwitch) {
  EXPECT_EQ(fnb_ChartOn(), 1);
  konf.grafikschalter = 0;
  EXPECT_EQ(fnb_ChartOn(), 0);
}

TEST_F(Charts, MainChartOfADialGauge) {
  const Axis a = black_axis(0);
  // Deviations -0.00233 .. -0.00233 + fe: step 1, d = 3, e = 1.
  EXPECT_EQ(a.divisions, (std::vector<int>{5, 4, 3, 1}));
  EXPECT_DOUBLE_EQ(a.range[0], 0.0);
  EXPECT_DOUBLE_EQ(a.range[1], 1.0);
  EXPECT_DOUBLE_EQ(a.range[2], -3.0);
  EXPECT_DOUBLE_EQ(a.range[3], 1.0);
  int count = -1;
  int* p = nullptr;
  fnv_ChartSchwarzeKurve(0, &count, &p);
  ASSERT_EQ(count, 5);
  EXPECT_EQ(points_of(count, p), (Points{{200, 447}, {400, 857}, {600, 167}, {800, 777}, {1000, 982}}));
  fnv_ChartRoteKurve(0, &count, &p);  // the jump between points 2 and 3
  EXPECT_EQ(points_of(count, p), (Points{{400, 857}, {600, 167}}));
  fnv_ChartBlaueKurve(0, &count, &p);  // no backward run measured
  EXPECT_EQ(count, 0);
  fnv_ChartGrueneKurve(0, &count);
  EXPECT_EQ(count, 0);
  int marks[2] = {7, 7};
  fnv_ChartGrueneAchse(0, marks);
  EXPECT_EQ(marks[0], 0);
  EXPECT_EQ(marks[1], 0);
}

// Readings far off any frame, or no number at all: the axes and curves
// still come out (the sanitizer build checks every conversion).
TEST_F(Charts, ReadingsOffEveryFrameGiveBoundedAxesAndCurves) {
  for (double wild : {1e300, -1e300, std::numeric_limits<double>::quiet_NaN(), 1e12}) {
    messpunkt[3][1] = messpunkt[3][2] = wild;
    serie.fehlerwert[0] = std::fabs(wild);
    black_axis(0);
    int count = -1;
    int* p = nullptr;
    fnv_ChartSchwarzeKurve(0, &count, &p);
    EXPECT_GE(count, 0) << wild;
    EXPECT_LE(count, 401) << wild;
    fnv_ChartRoteKurve(0, &count, &p);
    int marks[2] = {};
    fnv_ChartGrueneAchse(0, marks);
  }
}

TEST_F(Charts, BackwardRunIsTheBlueCurve) {
  // Backward readings equal to the forward ones, taken in reverse order.
  for (int i = 1; i <= 5; ++i) messpunkt[6 - i][3] = messpunkt[i][2];
  serie.fehlerwert[2] = 0.00326;
  black_axis(0);
  int count = 0;
  int* p = nullptr;
  fnv_ChartBlaueKurve(0, &count, &p);
  EXPECT_EQ(points_of(count, p), (Points{{200, 447}, {400, 857}, {600, 167}, {800, 777}, {1000, 982}}));
  fnv_ChartBlaueKurve(1, &count, &p);
  EXPECT_EQ(count, 0);
}

TEST_F(Charts, FineSeriesChart) {
  fine_series();
  const Axis a = black_axis(1);
  EXPECT_EQ(a.divisions, (std::vector<int>{3, 2, 4, 1}));
  EXPECT_DOUBLE_EQ(a.range[0], 0.5);
  EXPECT_DOUBLE_EQ(a.range[1], 0.6875);
  EXPECT_DOUBLE_EQ(a.range[2], -1.0);
  EXPECT_DOUBLE_EQ(a.range[3], 1.0);
  int count = 0;
  int* p = nullptr;
  fnv_ChartSchwarzeKurve(1, &count, &p);
  EXPECT_EQ(points_of(count, p), (Points{{333, 439}, {666, 656}, {1000, 535}}));
  fnv_ChartRoteKurve(1, &count, &p);
  EXPECT_EQ(count, 0);
  // On chart 0 the green marks show where the fine series lies.
  black_axis(0);
  int marks[2];
  fnv_ChartGrueneAchse(0, marks);
  EXPECT_EQ(marks[0], 500);
  EXPECT_EQ(marks[1], 687);
}

TEST_F(Charts, FmaxSeriesOfAnInternalInstrument) {
  amp.mv = 10;
  serie.fehlerwert[0] = -1.0;
  serie.fehlerwert[6] = 0.00326;  // fme over the main series
  // fmax series at 0.6 and 1.2 mm: readings give 0.000523 and -0.001471,
  // shown with changed sign (display kind 2).
  serie.startpos[1] = 0.0;
  serie.schritt[1] = 0.6;
  serie.anzahl[1] = 2;
  for (int i = 0; i <= 400; ++i) serie.posoffset[i][1] = i * 0.6;
  messpunkt[1][4] = 0.6 + 0.000523;
  messpunkt[2][4] = 1.2 - 0.001471;
  serie.gemessen[1] = 2;
  serie.fehlerwert[5] = 0.001994;
  const Axis a = black_axis(0);
  // Deviations -0.00233 .. 0.001471: d = 3, e = 2; the fmax positions
  // widen the position axis to 1.2 with 5 divisions.
  EXPECT_EQ(a.divisions, (std::vector<int>{5, 5, 3, 1}));
  EXPECT_DOUBLE_EQ(a.range[1], 1.2);
  EXPECT_DOUBLE_EQ(a.range[2], -3.0);
  EXPECT_DOUBLE_EQ(a.range[3], 2.0);
  int count = 0;
  int* p = nullptr;
  fnv_ChartBlaueKurve(0, &count, &p);
  EXPECT_EQ(points_of(count, p), (Points{{500, 495}, {1000, 894}}));
  char *t1, *t2, *t3, *t4;
  EXPECT_EQ(fnb_ChartLegende(&t1, &t2, &t3, &t4), 1);
  EXPECT_STREQ(t1, "fme");
  EXPECT_STREQ(t3, "fmax");
}

TEST_F(Charts, ThreadAndTaperTasksHaveNoChart) {
  for (int mv : {3, 7, 8}) {
    amp.mv = mv;
    const Axis a = black_axis(0, 9);
    EXPECT_EQ(a.divisions, (std::vector<int>{0, 9, 9, 9})) << mv;
    EXPECT_EQ(a.range[0], 9) << mv;
  }
}

TEST_F(Charts, WithoutAMeasuredTermNothingButTheXDivisionsIsWritten) {
  serie.fehlerwert[0] = -1.0;
  const Axis a = black_axis(0, 9);
  EXPECT_EQ(a.divisions, (std::vector<int>{0, 9, 9, 9}));
  EXPECT_EQ(std::vector<double>(a.range, a.range + 4), (std::vector<double>{9, 9, 9, 9}));
}

TEST_F(Charts, ASeriesWithoutSpanHasNoDivisionsAndNoCurve) {
  serie.schritt[0] = 0.0;  // one position at the start: span 0
  serie.anzahl[0] = 1;
  serie.posoffset[1][0] = 0.0;
  serie.gemessen[0] = 1;
  EXPECT_EQ(black_axis(0).divisions[0], 0);
  int count = -1;
  int* p = nullptr;
  fnv_ChartSchwarzeKurve(0, &count, &p);
  EXPECT_EQ(count, 0);
  serie.anzahl[0] = 0;  // no position: the axis never reads row 0
  serie.posoffset[0][0] = 5.0;
  EXPECT_EQ(black_axis(0).divisions[0], 0);
}

TEST_F(Charts, SmallSpanGivesStepOne) {
  // Deviations 0 and 0.0025 only: q = 0, w = 1, range -1 .. 3, 4 divisions.
  serie.anzahl[0] = 2;
  serie.gemessen[0] = 2;
  messpunkt[1][2] = 0.2;
  messpunkt[2][2] = 0.4 - 0.0025;
  serie.fehlerwert[0] = 0.0025;
  const Axis a = black_axis(0);
  EXPECT_DOUBLE_EQ(a.range[2], -1.0);
  EXPECT_DOUBLE_EQ(a.range[3], 3.0);
  EXPECT_EQ(a.divisions[1], 4);
}

TEST_F(Charts, HeadlinesAndUnits) {
  std::strcpy(aufgabentext[9], "Messuhr");
  std::strcpy(aufgabentext[8], "Messuhr hin/her");
  fine_series();
  char *h, *x, *y;
  fnv_ChartHeadline(0, &h, &x, &y);
  EXPECT_STREQ(h, "Messuhr fe / ft");
  EXPECT_STREQ(x, "mm  ");
  EXPECT_STREQ(y, "\xB5m  ");
  fnv_ChartHeadline(2, &h, &x, &y);
  EXPECT_STREQ(h, "Messuhr ft");
  messsystem.fehlersatz = 1;
  serie.fehlerwert[2] = 0.003;
  fnv_ChartHeadline(1, &h, &x, &y);
  EXPECT_STREQ(h, "Ge / Gges -> Messuhr hin/her");
  akt.zoll = 1;
  fnv_ChartHeadline(0, &h, &x, &y);
  EXPECT_STREQ(x, "in. ");
  EXPECT_STREQ(y, "\xB5in.");
}

TEST_F(Charts, Legend) {
  char *t1, *t2, *t3, *t4;
  EXPECT_EQ(fnb_ChartLegende(&t1, &t2, &t3, &t4), 0);  // no backward run
  amp.mv = 11;
  serie.fehlerwert[6] = 0.001;
  serie.fehlerwert[5] = 0.002;
  EXPECT_EQ(fnb_ChartLegende(&t1, &t2, &t3, &t4), 1);
  EXPECT_STREQ(t1, "fme");
  EXPECT_STREQ(t2, " ");
  EXPECT_STREQ(t3, "fmax");
  messsystem.fehlersatz = 1;
  fnb_ChartLegende(&t1, &t2, &t3, &t4);
  EXPECT_STREQ(t1, "--> Gme");
  EXPECT_STREQ(t3, "--> G");
}

}  // namespace
