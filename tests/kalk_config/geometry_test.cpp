// Wire, ball and involute geometry, with worked numbers computed by hand
// from the textbook formulas: the dimension over three wires of a metric
// 60 degree thread, the dimension over two balls of spur gears (even and
// odd tooth counts, outside and inside), the best wire of a wire series,
// the flattening correction, the gear limits and the range positions.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "config/configuration_internal.h"
#include "fixture.h"
#include "kalk/configuration.h"
#include "kalk/records.h"

using namespace kalk;

namespace {

constexpr double GRAD = PI_KERN / 180.0;

void reihe(int nr, std::initializer_list<double> werte) {
  double* r = drahtreihen + 31 * (nr - 1);
  r[0] = static_cast<double>(werte.size());
  int i = 1;
  for (double w : werte) r[i++] = w;
}

void kugeln(int nr, std::initializer_list<double> werte) {
  double* r = kugelsaetze + 21 * (nr - 1);
  r[0] = static_cast<double>(werte.size());
  int i = 1;
  for (double w : werte) r[i++] = w;
}

TEST(Geometry, ThreeWireDimensionOfAMetricThread) {
  // M10 x 1.5: pitch diameter d2 = 10 - 0.649519 P = 9.025722 mm; over
  // wires M = d2 - P/2 cot 30 + dw (1 + 1/sin 30): 10.324683 over the
  // 0.866 wire, 10.756683 over the 1.01 wire. The conversion of a dimension
  // over wires from one wire to another is the straight-flank rule with the
  // flank angle of the thread.
  const double m0866 = 10.324683315;
  EXPECT_NEAR(fnd_KugelmassGeradflanke(1, 2, m0866, 60 * GRAD, 0.866, 1.01, 1), 10.756683315, 1e-9);
  EXPECT_NEAR(fnd_KugelmassGeradflanke(1, 2, 10.756683315, 60 * GRAD, 1.01, 0.866, 1), m0866, 1e-9);
}

TEST(Geometry, BestWireOfTheMetricSeries) {
  // P = 1.5, 60 degrees: best wire P / (2 cos 30) = 0.866025; 0.866 is the
  // nearer neighbour and reaches out of the groove
  // (T = 0.866 x 3 - 29/30 x 1.5 / tan 30 = 0.0865).
  akt.drahtreihe = 1;
  akt.massb = 1.5;
  akt.flankenwinkel = 60.0;
  fnv_BestenDrahtWaehlen();
  EXPECT_EQ(akt.drahtnr, 12);
  EXPECT_DOUBLE_EQ(akt.draht, 0.866);
  // M6 x 1: b = 0.57735 lies between 0.462 and 0.577 (index 10) and 0.722:
  // 0.577 is nearer and passes the test.
  akt.massb = 1.0;
  fnv_BestenDrahtWaehlen();
  EXPECT_DOUBLE_EQ(akt.draht, 0.577);
}

TEST(Geometry, ProjectionTestPrefersTheLargerWire) {
  akt.drahtreihe = 3;
  akt.massb = 1.0;
  akt.flankenwinkel = 60.0;
  reihe(3, {0.3, 0.55, 0.62, 1.0});
  fnv_BestenDrahtWaehlen();
  EXPECT_DOUBLE_EQ(akt.draht, 0.62);  // T(0.55) = -0.0243
  reihe(3, {0.3, 0.56, 0.62, 1.0});
  akt.flankenwinkel = 60.0000001;     // a new angle makes the selection run
  fnv_BestenDrahtWaehlen();
  EXPECT_DOUBLE_EQ(akt.draht, 0.56);  // T(0.56) = 0.0057
  // The same pitch and angle again: nothing runs.
  reihe(3, {2.0});
  fnv_BestenDrahtWaehlen();
  EXPECT_DOUBLE_EQ(akt.draht, 0.56);
  bestwahl_vergessen(0);
  fnv_BestenDrahtWaehlen();
  EXPECT_DOUBLE_EQ(akt.draht, 2.0);
}

TEST(Geometry, BallSelectionAndResultsValidMark) {
  kugeln(2, {0.8, 1.35, 1.8, 2.3, 3.2});
  akt.kugelsatz = 2;
  akt.flankenwinkel = 0.0;  // b = P / 2
  struct Fall {
    double p, ball;
  };
  for (Fall f : {Fall{2.0, 0.8}, Fall{1.0, 0.8}, Fall{10.0, 3.2}, Fall{2.7, 1.35}}) {
    akt.massb = f.p;
    akt.ausgewertet = 5;
    fnv_BesteKugelWaehlen();
    EXPECT_DOUBLE_EQ(akt.meku, f.ball) << f.p;
  }
  // b = 1.5 lies midway between 1.25 and 1.75: the larger is taken.
  kugeln(2, {0.5, 1.25, 1.75, 2.0});
  akt.massb = 3.0;
  fnv_BesteKugelWaehlen();
  EXPECT_EQ(akt.mekunr, 3);
  EXPECT_DOUBLE_EQ(akt.meku, 1.75);
  akt.ausgewertet = 5;
  akt.massb = 3.1;  // still 1.75
  fnv_BesteKugelWaehlen();
  EXPECT_EQ(akt.ausgewertet, 5);
  akt.massb = 4.0;
  fnv_BesteKugelWaehlen();
  EXPECT_EQ(akt.ausgewertet, 0);
}

TEST(Geometry, TProbeSelectionTakesTheHeight) {
  tprobe[0] = 3;
  tprobe[1] = 0.5;
  tprobe[2] = 1.0;
  tprobe[3] = 2.0;
  tprobe[32] = 4.0;
  tprobe[33] = 5.0;
  tprobe[34] = 6.0;
  akt.massb = 2.0;
  akt.flankenwinkel = 0.0;
  fnv_TTasterWaehlen();
  EXPECT_EQ(amp.tprobeindex, 2);
  EXPECT_DOUBLE_EQ(amp.tprobe_d, 1.0);
  EXPECT_DOUBLE_EQ(amp.tprobe_h, 5.0);
}

// The gear task of a spur gear, module 2, 20 teeth, 20 degrees, limits
// 44.90 and 44.95 over 3.5 mm balls, measured outside over balls of the
// diameter given.
void stirnrad(double kugel) {
  bericht.zahnradart = 0;
  bericht.zaehnezahl = 20;
  bericht.zahnradwinkel = 20.0;
  bericht.teilkreis = 40.0;
  bericht.kugelnenn = 3.5;
  bericht.kugelwahl = kugel;
  bericht.kugelmass_oben = 44.95;
  bericht.kugelmass_unten = 44.90;
  amp.uv = 0;
  innenmessung = 0;
  akt.messkraft = 1.5;
}

TEST(Geometry, InvoluteAndItsInverse) {
  EXPECT_NEAR(fnd_Involut(0.349066), 0.0149044, 1e-7);
  double a = fnd_InvolutUmkehr(fnd_Involut(0.349066));
  EXPECT_NEAR(fnd_Involut(a), fnd_Involut(0.349066), 5e-8);
  EXPECT_NEAR(fnd_InvolutUmkehr(20.0), 1.5, 1e-6);
  EXPECT_NEAR(fnd_Bogenmass(180.0), PI_KERN, 1e-15);  // the core's pi, not M_PI
  EXPECT_NEAR(fnd_Bogenmass(180.0) - M_PI, 2.07e-13, 1e-14);
}

// Spur gears m = 2, 20 degrees, no profile shift (tooth thickness pi m / 2):
// inv aM = inv a + D / (m z cos a) - pi / (2 z), M = d cos a F / cos aM + D
// with F = cos(90 / z degrees) for odd z.
TEST(Geometry, DimensionOverTwoBallsOfASpurGear) {
  struct Fall {
    int s, z;
    double d1, m1, d2, m2;
  };
  const Fall faelle[] = {
      {1, 20, 3.5, 44.929290017, 3.0, 43.138178175},   // even tooth count
      {1, 17, 3.5, 38.756840905, 3.3, 38.080223750},   // odd: F = cos(pi / 34)
      {-1, 40, 3.0, 76.859099168, 3.5, 74.738615074},  // inside, internal teeth
  };
  for (const Fall& f : faelle) {
    int fehler = 0;
    double m = fnd_KugelmassEvolvente(&fehler, f.s, f.z, f.m1, 20 * GRAD, 2.0, f.d1, f.d2, 0.0, 1);
    EXPECT_EQ(fehler, 0);
    EXPECT_NEAR(m, f.m2, 2e-5) << f.z;
  }
  int fehler = 0;
  EXPECT_EQ(fnd_KugelmassEvolvente(&fehler, 1, 20, 44.9, 20 * GRAD, 2.0, 3.5, 3.5, 0.0, 1), 44.9);
}

// Module 2, 20 teeth, 20 degrees: the dimension 44.929290017 over 3.5 mm
// balls gives inv aM2 = 0.0294801 - (3.5 - D2) / (40 cos 20) for D2, below 0
// for a 1.0 mm ball (-0.0370310): that ball cannot touch the involute.
TEST(Geometry, BallTooSmallForTheInvoluteIsAnError) {
  struct Fall {
    double d2;
    int fehler;
  } faelle[] = {{3.0, 0}, {1.0, 1}, {0.5, 1}};
  for (const Fall& f : faelle) {
    int fehler = 0;
    fnd_KugelmassEvolvente(&fehler, 1, 20, 44.929290017, 20 * GRAD, 2.0, 3.5, f.d2, 0.0, 1);
    EXPECT_EQ(fehler, f.fehler) << f.d2;
  }
  // The gear task with the 1.0 mm ball has no solution: the set-up check
  // answers its error 3.
  const bericht_t vorher = bericht;
  const double abmass_oben = akt.abmass_oben, abmass_unten = akt.abmass_unten;
  const double nennmass = akt.nennmass, messkraft = akt.messkraft;
  stirnrad(1.0);
  EXPECT_EQ(fnl_ZahnradGrenzmasse(), 1);
  bericht = vorher;
  akt.abmass_oben = abmass_oben;
  akt.abmass_unten = abmass_unten;
  akt.nennmass = nennmass;
  akt.messkraft = messkraft;
}

TEST(Geometry, DivisionByZeroGivesTheErrorAnswer) {
  struct Fall {
    int z;
    double m, mn, d1;
  };
  for (Fall f : {Fall{0, 44.9, 2.0, 3.5}, Fall{20, 44.9, 0.0, 3.5}, Fall{20, 3.5, 2.0, 3.5},
                 Fall{20, 30.0, 2.0, 3.5}}) {
    int fehler = 0;
    double m = fnd_KugelmassEvolvente(&fehler, 1, f.z, f.m, 20 * GRAD, f.mn, f.d1, 3.0, 0.0, 1);
    EXPECT_EQ(fehler, 1) << f.z << " " << f.mn << " " << f.m;
    EXPECT_TRUE(std::isfinite(m));
  }
  EXPECT_EQ(fnd_KugelmassGeradflanke(1, 0, 12.0, 60 * GRAD, 1.0, 2.0, 1), 12.0);
  EXPECT_EQ(fnd_KugelmassGeradflanke(1, 6, 12.0, 0.0, 1.0, 2.0, 1), 12.0);

  // The gear task with a tooth count of 0 or no reference diameter.
  bericht.zahnradart = 0;
  bericht.zahnradwinkel = 20.0;
  bericht.kugelmass_oben = 44.93;
  bericht.kugelmass_unten = 44.90;
  bericht.kugelnenn = 3.5;
  bericht.kugelwahl = 3.0;
  akt.messkraft = 2.0;
  for (double z : {0.0, 20.0}) {
    bericht.zaehnezahl = z;
    bericht.teilkreis = z == 0.0 ? 40.0 : 0.0;
    EXPECT_EQ(fnl_ZahnradGrenzmasse(), 1);
    EXPECT_TRUE(std::isfinite(akt.abmass_oben) && std::isfinite(akt.abmass_unten));
    EXPECT_TRUE(std::isfinite(akt.nennmass) && std::isfinite(zahnradabplattung));
  }
  // No ball: no flattening, no infinite value.
  bericht.kugelwahl = 0.0;
  bericht.zahnradart = 1;
  fnv_AbplattungKugel(30 * GRAD);
  EXPECT_EQ(zahnradabplattung, 0.0);
}

TEST(Geometry, FlatteningCorrection) {
  // Straight flanks, half angle 30 degrees: q = 0.5, k = (1 / (4 x 0.5^5))^(1/3)
  // = 2; 2 N on a 4 mm ball: f = (4 / 4)^(1/3) = 1; correction
  // (2 - 1) x 0.835 x 1 / 1000 = 0.000835 mm; inside the sign turns.
  bericht.zahnradart = 1;
  amp.uv = 0;
  bericht.kugelwahl = 4.0;
  akt.messkraft = 2.0;
  innenmessung = 0;
  fnv_AbplattungKugel(30 * GRAD);
  EXPECT_NEAR(zahnradabplattung, 0.000835, 1e-12);
  innenmessung = 1;
  fnv_AbplattungKugel(30 * GRAD);
  EXPECT_NEAR(zahnradabplattung, -0.000835, 1e-12);
  // The roller of sub-method 1: 8 N on a 2 mm roller, f = 32^(1/3).
  innenmessung = 0;
  amp.uv = 1;
  konf.rollendurchmesser = 2.0;
  akt.messkraft = 8.0;
  fnv_AbplattungKugel(30 * GRAD);
  EXPECT_NEAR(zahnradabplattung, 0.835 * std::cbrt(32.0) / 1000, 1e-12);
  // Involute flanks: w = atan(tan aM2 + (Dk / 2) / d / cos an) at the ball
  // centre angle aM2 = 0.3584045 of the 3 mm ball on the spur gear above;
  // q = 0.3829007, 2 N: correction 0.0019485 mm.
  amp.uv = 0;
  bericht.zahnradart = 0;
  bericht.kugelwahl = 3.0;
  bericht.teilkreis = 40.0;
  bericht.zahnradwinkel = 20.0;
  akt.messkraft = 2.0;
  fnv_AbplattungKugel(0.3584045435);
  EXPECT_NEAR(zahnradabplattung, 0.0019484573, 1e-9);
}

TEST(Geometry, GearLimitsForTheBallUsed) {
  // Option 44 off: limits stay those of the nominal ball.
  stirnrad(3.0);
  EXPECT_EQ(fnl_ZahnradGrenzmasse(), 0);
  EXPECT_NEAR(akt.nennmass, 44.925, 1e-12);
  EXPECT_NEAR(akt.abmass_oben, 0.025, 1e-12);
  EXPECT_NEAR(akt.abmass_unten, -0.025, 1e-12);
  EXPECT_NE(zahnradabplattung, 0.0);
  // The per-point conversion takes a value over 3.0 back to 3.5.
  messpunkt[2][1] = 43.138178175;
  fnv_ZahnradPunktUmrechnen(2);
  EXPECT_NEAR(messpunkt[2][1], 44.929290017, 2e-5);
}

TEST(Geometry, GearLimitsWithCurrentBallOption) {
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", "Current_Ball=1\r\n");
  bericht.zahnradart = 1;  // straight flanks, 60 degrees included
  bericht.zaehnezahl = 6;
  bericht.zahnradwinkel = 60.0;
  bericht.kugelnenn = 2.0;
  bericht.kugelwahl = 3.0;
  bericht.kugelmass_oben = 20.1;
  bericht.kugelmass_unten = 20.0;
  amp.uv = 0;
  innenmessung = 0;
  akt.messkraft = 1.0;
  EXPECT_EQ(fnl_ZahnradGrenzmasse(), 0);
  // Both limits grow by (3 - 2) x (1 / sin 30 + 1) = 3.
  EXPECT_NEAR(akt.nennmass, 23.05, 1e-9);
  EXPECT_NEAR(akt.abmass_oben, 0.05, 1e-9);
  EXPECT_NEAR(akt.abmass_unten, -0.05, 1e-9);
  messpunkt[1][1] = 23.0;
  fnv_ZahnradPunktUmrechnen(1);  // not converted with the option set
  EXPECT_EQ(messpunkt[1][1], 23.0);
}

TEST(Geometry, RangePositions) {
  amp.mv = 10;
  serie.startpos[0] = 0.0;
  serie.bereichsende = 1.0;
  serie.schritt[0] = 0.3;
  serie.mindestschritt = 0.25;
  fnv_BereichsPositionen(0);
  EXPECT_DOUBLE_EQ(serie.schritt[0], 0.25);
  EXPECT_EQ(serie.anzahl[0], 5);  // 0, 0.25, ..., 1.0: position 1 is the start
  EXPECT_DOUBLE_EQ(serie.posoffset[1][0], 0.0);
  EXPECT_DOUBLE_EQ(serie.posoffset[5][0], 1.0);
  serie.schritt[0] = 0.3;
  serie.mindestschritt = 0.1;
  fnv_BereichsPositionen(0);
  EXPECT_DOUBLE_EQ(serie.schritt[0], 0.30000000000000004);
  EXPECT_EQ(serie.anzahl[0], 4);
  // A step of 0 leaves the table.
  serie.schritt[0] = 0.0;
  serie.anzahl[0] = 9;
  fnv_BereichsPositionen(0);
  EXPECT_EQ(serie.anzahl[0], 9);
  // A long range stops at the table's 400 positions.
  serie.schritt[0] = 0.1;
  serie.bereichsende = 1000.0;
  fnv_BereichsPositionen(0);
  EXPECT_EQ(serie.anzahl[0], 400);
  EXPECT_NEAR(serie.posoffset[400][0], 39.9, 1e-9);
}

TEST(Geometry, NominalSizeFromTheLimits) {
  anwendungsmin = 0.0;
  amp.mv = 1;
  akt.nennmass = 0.0;
  akt.abmass_oben = 10.02;
  akt.abmass_unten = 9.98;
  glob.toleranzart = 4;
  fnv_NennmassAusGrenzmassen();
  EXPECT_DOUBLE_EQ(akt.nennmass, 10.02);
  EXPECT_DOUBLE_EQ(akt.abmass_oben, 0.0);
  EXPECT_NEAR(akt.abmass_unten, -0.04, 1e-12);
  amp.mv = 3;
  akt.massa = 0.0;
  akt.abmass_oben = 5.0;
  glob.toleranzart = 2;
  fnv_NennmassAusGrenzmassen();
  EXPECT_DOUBLE_EQ(akt.massa, 5.0);
  EXPECT_EQ(akt.abmass_oben, 0.0);
  EXPECT_EQ(akt.abmass_unten, 0.0);
}

}  // namespace
