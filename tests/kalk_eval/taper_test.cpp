// Taper evaluation: line fits, the flank intersection, a taper's diameter
// and angle from simulated probing points, the regression of taper methods
// 5 and 6, the ball corrections, the thread point store and the
// temperature corrections of the diameter.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "eval_state.h"
#include "kalk/evaluation.h"

namespace {

using evaltest::Evaluation;
class EvalTaper : public Evaluation {};
using kalk::amp;
using kalk::akt;
using kalk::lauf;

struct Reihe {
  std::vector<double> x{0.0}, z{0.0};
  void add(double a, double b) {
    x.push_back(a);
    z.push_back(b);
  }
  int n() const { return static_cast<int>(x.size()) - 1; }
};

TEST_F(EvalTaper, OrthogonalFitOfALine) {
  kegelgeraden_t g{};
  Reihe r;
  for (double x : {0.0, 1.0, 2.0}) r.add(x, 2.0 * x + 1.0);
  ASSERT_EQ(fni_AusgleichsgeradeOrthogonal(1, r.x.data(), r.z.data(), 3, &g), 0);
  EXPECT_NEAR(g.linie[1].dx, 1.0 / std::sqrt(5.0), 1e-9);
  EXPECT_NEAR(g.linie[1].dz, 2.0 / std::sqrt(5.0), 1e-9);
  EXPECT_NEAR(g.linie[1].x, 1.0, 1e-12);
  EXPECT_NEAR(g.linie[1].z, 3.0, 1e-12);

  Reihe senkrecht;  // one X, rising Z
  for (double z : {1.0, 2.0, 4.0}) senkrecht.add(3.0, z);
  ASSERT_EQ(fni_AusgleichsgeradeOrthogonal(2, senkrecht.x.data(), senkrecht.z.data(), 3, &g), 0);
  EXPECT_NEAR(g.linie[2].dx, 0.0, 1e-9);
  EXPECT_NEAR(g.linie[2].dz, 1.0, 1e-9);

  Reihe ort;  // all at one place
  for (int i = 0; i < 3; ++i) ort.add(1.0, 1.0);
  fni_AusgleichsgeradeOrthogonal(0, ort.x.data(), ort.z.data(), 3, &g);
  fni_AusgleichsgeradeOrthogonal(3, ort.x.data(), ort.z.data(), 3, &g);
  EXPECT_EQ(g.linie[0].dx, 1.0);
  EXPECT_EQ(g.linie[0].dz, 0.0);
  EXPECT_EQ(g.linie[3].dx, 0.0);
  EXPECT_EQ(g.linie[3].dz, 1.0);

  const kegelgeraden_t vorher = g;
  EXPECT_EQ(fni_AusgleichsgeradeOrthogonal(1, r.x.data(), r.z.data(), 1, &g), -1);
  EXPECT_EQ(fni_AusgleichsgeradeOrthogonal(4, r.x.data(), r.z.data(), 3, &g), -1);
  EXPECT_EQ(g.linie[1].x, vorher.linie[1].x);
}

// Probing points of a taper with the face diameter 20 at z = 10, the half
// angle atan(0.1) and its axis at x = 3: face series across the face, two
// flank series below it. The fits, the intersection and the diameter must
// give the taper back.
TEST_F(EvalTaper, TaperDiameterAndAngleFromSimulatedProbingPoints) {
  const double tg = 0.1, mitte = 3.0, D0 = 20.0, zs = 10.0;
  const double za = zs - (D0 / 2.0) / tg;  // apex
  Reihe stirn, f1, f2;
  for (double x : {-4.0, -1.0, 2.0, 5.0, 8.0}) stirn.add(mitte + x, zs);
  for (double z : {2.0, 4.0, 6.0, 8.0}) {
    f1.add(mitte + (z - za) * tg, z);
    f2.add(mitte - (z - za) * tg, z);
  }
  kegelgeraden_t g{};
  ASSERT_EQ(fni_AusgleichsgeradeOrthogonal(0, stirn.x.data(), stirn.z.data(), stirn.n(), &g), 0);
  ASSERT_EQ(fni_AusgleichsgeradeOrthogonal(1, f1.x.data(), f1.z.data(), f1.n(), &g), 0);
  ASSERT_EQ(fni_AusgleichsgeradeOrthogonal(2, f2.x.data(), f2.z.data(), f2.n(), &g), 0);
  double d = 0, w = 0;
  int r = 0;
  ASSERT_EQ(fni_DurchmesserWinkel(&g, &d, &w, &r), 0);
  EXPECT_NEAR(d, D0, 1e-9);
  EXPECT_NEAR(w, 2.0 * std::atan(tg), 1e-9);
  EXPECT_EQ(r, 1);
  fni_Flankenschnitt(&g);
  EXPECT_NEAR(g.linie[3].x, mitte, 1e-9);
  EXPECT_NEAR(g.linie[3].z, za, 1e-9);

  // Ball correction of taper method 3 (outer, K 0, ball 2): -2 / cos b +
  // 2 tan b + 2 with b the half angle.
  const double b = std::atan(tg);
  EXPECT_NEAR(fnd_KugelKorrekturKegel3(2.0, w, r), -2.0 / std::cos(b) + 2.0 * std::tan(b) + 2.0,
              1e-12);

  // Parallel flanks have no apex: -1 and the outputs as they were.
  g.linie[2] = g.linie[1];
  d = 5.0;
  EXPECT_EQ(fni_DurchmesserWinkel(&g, &d, &w, &r), -1);
  EXPECT_EQ(d, 5.0);
}

TEST_F(EvalTaper, SymmetricFlanksAtTheOrigin) {
  const double beta = 0.2;
  kegelgeraden_t g{};
  g.linie[0] = {0.0, 10.0, 1.0, 0.0};
  g.linie[1] = {0.0, 0.0, std::sin(beta), std::cos(beta)};
  g.linie[2] = {0.0, 0.0, -std::sin(beta), std::cos(beta)};
  double d = 0, w = 0;
  int r = 0;
  ASSERT_EQ(fni_DurchmesserWinkel(&g, &d, &w, &r), 0);
  EXPECT_NEAR(d, 20.0 * std::tan(beta), 1e-12);
  EXPECT_NEAR(w, 2.0 * beta, 1e-12);
  EXPECT_EQ(r, 1);
}

TEST_F(EvalTaper, FitOfXOverZAndTheRegression) {
  kegelgeraden_t g{};
  Reihe r;
  for (double z : {1.0, 3.0, 7.0}) r.add(0.05 * z + 10.0, z);
  ASSERT_EQ(fni_AusgleichsgeradeXZ(r.z.data(), r.x.data(), 3, &g), 0);
  EXPECT_NEAR(g.linie[0].x, 0.05, 1e-12);
  EXPECT_NEAR(g.linie[0].z, 10.0, 1e-12);
  EXPECT_NEAR(fnd_Mittelwert(r.z.data(), 3), 11.0 / 3.0, 1e-12);
  EXPECT_EQ(fnd_Mittelwert(r.z.data(), 0), 0.0);

  // All z equal: no fit, the caller's z and the line unchanged.
  Reihe gleich;
  for (double x : {1.0, 2.0, 3.0}) gleich.add(x, 5.0);
  EXPECT_EQ(fni_AusgleichsgeradeXZ(gleich.z.data(), gleich.x.data(), 3, &g), -2);
  EXPECT_EQ(gleich.z[1], 5.0);
  EXPECT_NEAR(g.linie[0].x, 0.05, 1e-12);
  EXPECT_EQ(fni_AusgleichsgeradeXZ(gleich.z.data(), gleich.x.data(), 1, &g), -1);

  // Regression with a = 0: angle 0, direction -1, no ball term.
  akt.meku = 2.0;
  lauf.kegelabstand64 = 0.0;
  double d = 0, w = 1;
  int richtung = 0;
  fni_KegelRegression(0.0, 12.0, &d, &w, &richtung, 4.0);
  EXPECT_EQ(d, 12.0);
  EXPECT_EQ(w, 0.0);
  EXPECT_EQ(richtung, -1);
  EXPECT_EQ(lauf.kegelebenenvorzeichen, -1);
  // A falling line: direction +1, positive angle, ball term for outer.
  lauf.kegelabstand64 = 5.0;
  fni_KegelRegression(-0.1, 12.0, &d, &w, &richtung, 4.0);
  const double winkel = 2.0 * std::atan(0.05);
  EXPECT_NEAR(w, winkel, 1e-12);
  EXPECT_EQ(richtung, 1);
  EXPECT_NEAR(d, -0.1 * (4.0 + 5.0 + 1.0) + 12.0 - (1.0 / std::cos(winkel / 2) - 1.0) * 2.0, 1e-12);
  EXPECT_EQ(lauf.kegelebenenvorzeichen, 1);
}

TEST_F(EvalTaper, ThreadStoreKeepsTwentyPointsPerSlot) {
  std::vector<double> x(40, 1.0), z(40, 2.0);
  lauf.kegelgewindepunkte[1].x[0] = 77.0;
  kegelgeraden_t g{};
  lauf.antastseite = 1;
  lauf.bezugsversatz_fest = 3.0;
  akt.meku = 1.0;
  ASSERT_EQ(fni_Kegelgewinde(0, x.data(), z.data(), 35, &g), 0);
  EXPECT_EQ(lauf.kegelgewindepunkte[0].anzahl, 20);
  EXPECT_EQ(lauf.kegelgewindepunkte[0].x[20], 2.0);  // moved by (3 - 1) / 2
  EXPECT_EQ(lauf.kegelgewindepunkte[0].roh[20], 1.0);
  EXPECT_EQ(lauf.kegelgewindepunkte[1].x[0], 77.0);
  EXPECT_EQ(x[1], 1.0);
  // Too few flank points: no evaluation.
  EXPECT_EQ(fni_Kegelgewinde(5, nullptr, nullptr, 0, &g), -1);
}

// A taper thread with straight flanks x = +-(5 + 0.05 z) about the Z axis,
// the second probed 0.3 mm higher, and a face series at z = 10: the flank
// length gives the pitch count (2.9 P counts 3 pitches, 2.4 P counts 2),
// the pitch p the offset v = p/2 - 0.3 of the two flanks; the first flank
// moves down by v, the face line by half of it and up by the probe height.
TEST_F(EvalTaper, TaperThreadPitchCountAndFaceLine) {
  struct Fall {
    double laenge;
    int gaenge;
  } faelle[] = {{2.9, 3}, {2.4, 2}};
  for (const Fall& f : faelle) {
    TearDown();
    SetUp();
    akt.massb = 1.0;
    akt.kegelvj = 0.1;
    amp.tprobe_h = 0.5;
    kegelgeraden_t g{};
    Reihe stirn, l, r;
    for (double x : {-3.0, -1.0, 1.0, 3.0}) stirn.add(x, 10.0);
    for (int i = 0; i <= 4; ++i) {
      const double z = f.laenge * i / 4.0;
      l.add(5.0 + 0.05 * z, z);
      r.add(-5.0 - 0.05 * (z + 0.3), z + 0.3);
    }
    ASSERT_EQ(fni_Kegelgewinde(0, stirn.x.data(), stirn.z.data(), stirn.n(), &g), 0);
    ASSERT_EQ(fni_Kegelgewinde(1, stirn.x.data(), stirn.z.data(), stirn.n(), &g), 0);
    // The stores hold points 0..n; point 0 is not a probing point.
    l.x[0] = l.x[1];
    l.z[0] = l.z[1];
    r.x[0] = r.x[1];
    r.z[0] = r.z[1];
    ASSERT_EQ(fni_Kegelgewinde(2, l.x.data(), l.z.data(), l.n(), &g), 0);
    ASSERT_EQ(fni_Kegelgewinde(3, r.x.data(), r.z.data(), r.n(), &g), 0);
    ASSERT_EQ(fni_Kegelgewinde(5, nullptr, nullptr, 0, &g), 0);
    const double p = f.laenge / f.gaenge, v = p / 2.0 - 0.3;
    EXPECT_NEAR(g.linie[0].z, 10.0 - v / 2.0 + 0.5, 1e-9) << f.laenge;
    EXPECT_NEAR(g.linie[0].x, 0.0, 1e-9);
    EXPECT_NEAR(g.linie[1].z, f.laenge / 2.0 - v, 1e-9) << f.laenge;
    EXPECT_NEAR(lauf.kegelwinkel_gemessen, 2.0 * std::atan(0.05), 1e-9);
    EXPECT_NEAR(g.linie[1].dx, std::sin(std::atan(0.05)), 1e-12);
    EXPECT_NEAR(g.linie[2].dx, -std::sin(std::atan(0.05)), 1e-12);
    EXPECT_NEAR(g.linie[1].dz, std::cos(std::atan(0.05)), 1e-12);
  }
}

TEST_F(EvalTaper, FaceDistanceByProbingArrangement) {
  akt.pruefebene = 7.0;
  lauf.kegelabstand64 = 30.0;
  lauf.kegelabstand80 = 10.0;
  struct Fall {
    int anordnung, uv, richtung;
    double abstand;
  } faelle[] = {
      {0, 0, 1, 7.0},   {0, 1, 1, -7.0},  {2, 0, -1, 20.0 - 7.0}, {2, 1, 1, 30.0 - 7.0},
      {3, 1, 1, 13.0},  {4, 0, 1, 37.0},
  };
  for (const Fall& f : faelle) {
    lauf.antastanordnung = f.anordnung;
    amp.uv = f.uv;
    EXPECT_NEAR(fnd_Stirnabstand(f.richtung), f.abstand, 1e-12)
        << f.anordnung << " " << f.uv << " " << f.richtung;
  }
}

TEST_F(EvalTaper, TemperatureCorrectionsOfTheDiameter) {
  double d = 20.0;
  fnv_DurchmesserTemperatur(&d);
  fnd_Temperaturausgleich(&d);
  EXPECT_EQ(d, 20.0);  // correction off
  akt.temperaturkorrektur = 1;
  lauf.arbeitstemperatur[0] = 21.0;
  fnv_DurchmesserTemperatur(&d);
  EXPECT_NEAR(d, 20.0 - 20.0 * 11.5 / 1e6, 1e-12);
  d = 20.0;
  akt.einstellmass = 20.0;
  kalk::glob.temperatur_normal = 21.0;
  EXPECT_NEAR(fnd_Temperaturausgleich(&d), 20.0, 1e-12);  // both at 21 degrees
}

TEST_F(EvalTaper, SignWithItsDeadBand) {
  EXPECT_EQ(fni_Vorzeichen(0.00002), 1);
  EXPECT_EQ(fni_Vorzeichen(-0.00002), -1);
  EXPECT_EQ(fni_Vorzeichen(0.000005), 0);
}

}  // namespace
