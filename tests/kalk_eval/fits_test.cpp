// Fits of measuring series: the plane through probed samples, the
// centroid, the distances of method 19, and the circle of method 15
// through points of a known circle. Refused fits change nothing, and the
// caller's samples are only read.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "eval_state.h"
#include "kalk/evaluation.h"

namespace {

using evaltest::Evaluation;
class EvalFits : public Evaluation {};
using kalk::akt;
using kalk::amp;
using kalk::lauf;

// Samples 1..n (slot 0 unused, as the series arrays are).
struct Proben {
  std::vector<double> x{0.0}, y{0.0}, z{0.0};
  void add(double a, double b, double c) {
    x.push_back(a);
    y.push_back(b);
    z.push_back(c);
  }
  int n() const { return static_cast<int>(x.size()) - 1; }
};

TEST_F(EvalFits, PlaneThroughThreeSamplesOfXEquals5) {
  Proben p;
  p.add(5, 0, 0);
  p.add(5, 10, 0);
  p.add(5, 0, 10);
  lauf.reihe = 0;
  ASSERT_EQ(fni_EbeneAnpassen(1, p.x.data(), p.y.data(), p.z.data(), 3), 3);
  EXPECT_NEAR(lauf.ebene[3], -1.0, 1e-15);
  EXPECT_NEAR(lauf.ebene[4], 0.0, 1e-12);
  EXPECT_NEAR(lauf.ebene[5], 0.0, 1e-12);
  for (int i = 1; i <= 3; ++i)
    EXPECT_NEAR(fnd_PunktEbeneAbstand(1, &p.x[i - 1], &p.y[i - 1], &p.z[i - 1], 1), 0.0, 1e-12);
  // The first series' plane is also the reference plane.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lauf.bezugsebene[i], lauf.ebene[i]);
}

TEST_F(EvalFits, ThreeSamplesAFifthOfAMillimetreApartFit) {
  // x = 1 + 0.1 y - 0.2 z through three samples 0.2 mm apart.
  Proben p;
  for (auto [y, z] : {std::pair{0.0, 0.0}, {0.2, 0.0}, {0.0, 0.2}}) p.add(1 + 0.1 * y - 0.2 * z, y, z);
  ASSERT_EQ(fni_EbeneAnpassen(1, p.x.data(), p.y.data(), p.z.data(), 3), 3);
  EXPECT_NEAR(lauf.ebene[4], 0.1, 1e-9);
  EXPECT_NEAR(lauf.ebene[5], -0.2, 1e-9);
}

TEST_F(EvalFits, RefusedPlaneFitsLeaveThePlaneAsItWas) {
  for (int i = 0; i < 6; ++i) lauf.ebene[i] = i + 1.0;
  Proben viele;
  for (int i = 0; i < 41; ++i) viele.add(i, i % 7, i / 7);
  EXPECT_EQ(fni_EbeneAnpassen(1, viele.x.data(), viele.y.data(), viele.z.data(), 41), 1);
  Proben gleich;  // all at the same y and z
  for (int i = 0; i < 5; ++i) gleich.add(i, 3.0, 4.0);
  EXPECT_EQ(fni_EbeneAnpassen(1, gleich.x.data(), gleich.y.data(), gleich.z.data(), 5), 2);
  Proben gerade;  // on one line in y, z
  for (int i = 0; i < 5; ++i) gerade.add(i, i, 2.0 * i);
  EXPECT_EQ(fni_EbeneAnpassen(1, gerade.x.data(), gerade.y.data(), gerade.z.data(), 5), 2);
  EXPECT_EQ(fni_EbeneAnpassen(1, gleich.x.data(), gleich.y.data(), gleich.z.data(), 2), 1);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lauf.ebene[i], i + 1.0);
  // The samples are the caller's and stay as they were.
  EXPECT_EQ(gleich.x[1], 0.0);
  EXPECT_EQ(gleich.y[1], 3.0);
}

TEST_F(EvalFits, TwoParallelPlanesTwoMillimetresApart) {
  amp.unterart19 = 0;
  Proben a, b;
  for (auto [y, z] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}, {10.0, 10.0}}) {
    a.add(0.0, y, z);
    b.add(2.0, y + 1.0, z - 3.0);
  }
  lauf.reihe = 0;
  ASSERT_EQ(fni_EbeneAnpassen(1, a.x.data(), a.y.data(), a.z.data(), 4), 3);
  lauf.reihe = 1;
  ASSERT_EQ(fni_EbeneAnpassen(1, b.x.data(), b.y.data(), b.z.data(), 4), 3);
  EXPECT_NEAR(fnd_EbenenAbstand(1, nullptr, nullptr, nullptr, 4), 2.0, 1e-12);
  EXPECT_EQ(fnd_EbenenAbstand(1, nullptr, nullptr, nullptr, 0), -1.0);

  // Variants 4 to 7: the reference centroid from the current plane.
  amp.unterart19 = 5;
  Proben c;
  c.add(3.5, 1.0, 1.0);
  c.add(3.5, 2.0, 2.0);
  ASSERT_EQ(fni_Schwerpunkt(1, c.x.data(), c.y.data(), c.z.data(), 2), 3);
  EXPECT_NEAR(fnd_EbenenAbstand(1, nullptr, nullptr, nullptr, 1), 1.5, 1e-12);
  EXPECT_EQ(fni_Schwerpunkt(1, c.x.data(), c.y.data(), c.z.data(), 0), 1);

  // Two planes whose normals cancel give no distance rather than a
  // division by zero.
  amp.unterart19 = 0;
  for (int i = 0; i < 3; ++i) lauf.bezugsebene[3 + i] = -lauf.ebene[3 + i];
  EXPECT_EQ(fnd_EbenenAbstand(1, nullptr, nullptr, nullptr, 4), -2.0);
}

// Inner readings e of a circle of radius rho around (0, vc) at heights v:
// e = 2 sqrt(rho^2 - (v - vc)^2).
TEST_F(EvalFits, CircleThroughPointsOfAKnownCircle) {
  amp.uv = 0;
  akt.meku = 1.0;
  lauf.einstellmass_innen = 30.0;
  kalk::messerg[0].anzeige[0] = 0.3;
  const double basis = 30.0 - 0.3 - 1.0;
  const double rho = 12.5, vc = 1.5;
  Proben p;
  for (double v : {-3.0, 0.0, 2.0, 5.0, 8.0})
    p.add(2.0 * std::sqrt(rho * rho - (v - vc) * (v - vc)) - basis, 0.0, v);
  const std::vector<double> kopie = p.x;
  double d = 0.0;
  ASSERT_EQ(fni_KreisAnpassen(1, p.x.data(), p.z.data(), p.n(), &d), 0);
  EXPECT_NEAR(d, 2.0 * rho + 1.0, 1e-9);
  EXPECT_NEAR(lauf.kreisdurchmesser[1], d, 1e-12);
  EXPECT_EQ(p.x, kopie);

  // Sub-method 1: six series readings around a circle of radius 9 about
  // (0.7, -0.4), each moved by half the probing offset (K 3, ball 1: 1).
  amp.uv = 1;
  lauf.bezugsschalter = 0;
  lauf.bezugsversatz_fest = 3.0;
  kalk::messpunkt[1][1] = 100.0;
  Proben s;
  for (int i = 0; i < 6; ++i) {
    const double th = 0.3 + i * 1.1, sp = i % 2 == 0 ? 1.0 : -1.0;
    s.add(0.7 + 9.0 * std::cos(th) + sp, 0.0, -0.4 + 9.0 * std::sin(th));
  }
  ASSERT_EQ(fni_KreisAnpassen(1, s.x.data(), s.z.data(), 6, &d), 0);
  EXPECT_NEAR(d, 19.0, 1e-9);
  EXPECT_EQ(kalk::messpunkt[1][1], 103.0);
  EXPECT_EQ(kalk::messerg[1].gesamtstreuung, -1.0);
}

TEST_F(EvalFits, CircleOfSamplesAtOneHeightIsRefused) {
  amp.uv = 0;
  Proben p;
  for (double x : {10.0, 11.0, 12.0}) p.add(x, 0.0, 4.0);
  double d = 7.0;
  EXPECT_EQ(fni_KreisAnpassen(1, p.x.data(), p.z.data(), p.n(), &d), -1);
  EXPECT_EQ(d, 7.0) << "a refused fit stores no code as a diameter";
  EXPECT_EQ(lauf.kreisdurchmesser[1], 0.0);
  // Two heights are enough.
  p.add(12.0, 0.0, 6.0);
  EXPECT_EQ(fni_KreisAnpassen(1, p.x.data(), p.z.data(), p.n(), &d), 0);
  EXPECT_TRUE(std::isfinite(d));
  // Too few series readings for sub-method 1.
  amp.uv = 1;
  EXPECT_EQ(fni_KreisAnpassen(1, p.x.data(), p.z.data(), 5, &d), -1);
}

}  // namespace
