// The evaluation formulas against hand-worked numbers: the correction to
// 20 degrees, the force, ball and wire flattening, the dimension over
// wires and the exact pitch diameter (metric and inch threads over three
// wires), the rounding of results, and the answers where a geometry has
// no solution.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "eval_state.h"
#include "kalk/evaluation.h"
#include "row_name.h"
#include "run/evaluation_internal.h"

namespace {

using evaltest::Evaluation;
class EvalFormulas : public Evaluation {};
using kalk::amp;
using kalk::akt;
using kalk::lauf;
using kalk::messerg;
using kalk::messpunkt;

constexpr double pi = 3.14159265358979;

// A 60-degree thread of pitch P (one start) with the nominal pitch
// diameter A, in the task.
void gewinde(double A, double P) {
  akt.massa = A;
  akt.massb = P;
  akt.gangzahl = 1.0;
  akt.flankenwinkel = 60.0;
}

// The pitch diameter over three wires of a 60-degree thread worked by hand:
// the simple formula E = M - 3w + 0.866025 P, less the lead-angle term t
// of the dimension over wires (with Z the wire-centre dimension of that
// diameter), plus its second-order part 2 t^2 / Z.
double von_hand_dreidraht(double M, double P, double w) {
  const double E = M - 3.0 * w + 0.866025 * P;
  const double b = pi / 6.0;
  const double Z = w / std::sin(b) + E - (P / 2.0) * std::cos(b) / std::sin(b);
  const double t = (w / 2.0) * P * P / (pi * pi) * std::cos(b) * std::cos(b) / std::sin(b) / Z /
                   (Z - w * std::sin(b));
  return E - t + 2.0 * t * t / Z;
}

TEST_F(EvalFormulas, CorrectionTo20DegreesOfAnObjectAt21) {
  amp.mv = 1;
  amp.uv = 1;  // no reference size
  akt.temperaturkorrektur = 1;
  messpunkt[1][1] = 10.0;
  messerg[1].temperatur = 21.0;
  fnv_ErgebnisAuf20Grad(1);
  EXPECT_NEAR(messpunkt[1][1], 10.0 - 0.000115, 1e-12);
  EXPECT_EQ(lauf.letztes_bezugsmass, 0.0);

  // Off: unchanged. At 20 degrees: unchanged.
  akt.temperaturkorrektur = 0;
  messpunkt[1][1] = 10.0;
  fnv_ErgebnisAuf20Grad(1);
  EXPECT_EQ(messpunkt[1][1], 10.0);
  akt.temperaturkorrektur = 1;
  messerg[1].temperatur = 20.0;
  amp.uv = 0;
  akt.einstellmass = 10.0;
  fnv_ErgebnisAuf20Grad(1);
  EXPECT_EQ(messpunkt[1][1], 10.0);
  EXPECT_EQ(lauf.letztes_bezugsmass, 10.0);
}

TEST_F(EvalFormulas, ReferenceSizeOfTheSettingStandardAtItsTemperature) {
  // Method 1 against a setting standard, the coefficients 11.5e-6/K.
  const struct {
    double standard, standard_t, object_t, shown, corrected;
  } cases[] = {
      // A 10 mm standard at 22 degrees and the object at 20:
      // + 10 x 11.5 x 2 / 1e6.
      {10.0, 22.0, 20.0, 10.0, 10.00023},
      // A 25 mm standard and a gauge of 25.0012 mm, both at 23 degC, read
      // against scales at 20: the machine shows 25 + 0.0012 x (1 + 34.5e-6);
      // -25.0012000414 x 34.5e-6 + 25 x 34.5e-6 = -0.0000000414.
      {25.0, 23.0, 23.0, 25.0012000414, 25.0012},
  };
  for (const auto& c : cases) {
    amp.mv = 1;
    amp.uv = 0;
    akt.temperaturkorrektur = 1;
    akt.einstellmass = c.standard;
    kalk::glob.temperatur_normal = c.standard_t;
    messerg[1].temperatur = c.object_t;
    messpunkt[1][1] = c.shown;
    fnv_ErgebnisAuf20Grad(1);
    EXPECT_NEAR(messpunkt[1][1], c.corrected, 1e-10) << c.standard;
  }
}

TEST_F(EvalFormulas, ReferenceOffsetFromTheReferencePoint) {
  lauf.einstellmass_innen = 20.0;
  messerg[0].anzeige[0] = 0.2;
  messerg[0].anzeige[1] = 10.2;
  fnv_Bezugsversatz();
  EXPECT_NEAR(lauf.bezugsversatz, 10.0, 1e-12);
  akt.temperaturkorrektur = 1;
  kalk::glob.temperatur_normal = 21.0;
  fnv_Bezugsversatz();
  EXPECT_NEAR(lauf.bezugsversatz, 10.0 + 20.0 * 11.5 / 1e6, 1e-12);
}

TEST_F(EvalFormulas, ForceFlatteningFollowsItsTable) {
  struct Fall {
    double kraft, mikrometer;
  } faelle[] = {
      {-1.0, 0.0},   {0.0, 0.0},          {0.5, 0.075},         {1.0, 0.15},
      {1.25, 0.17},  {1.5, 0.19},         {5.0, 0.386},         {10.0, 0.67},
      {12.0, 0.734}, {12.5, 0.75},        {20.0, 0.75},
  };
  for (const Fall& f : faelle) {
    akt.messkraft = f.kraft;
    EXPECT_NEAR(fnd_Messkraftabplattung(), f.mikrometer / 1000.0, 1e-12) << f.kraft << " N";
  }
  // Machine type 16 goes by the reference reading plus the second axis.
  kalk::glob.maschinentyp = 16;
  struct Lage {
    double x, mikrometer;
  } lagen[] = {{-10.0, 0.075}, {-4.0, 0.15}, {0.0, 0.244}, {2.0, 0.306}};
  for (const Lage& l : lagen) {
    messerg[0].anzeige[0] = l.x - 1.0;
    messerg[0].zusatz = 1.0;
    EXPECT_NEAR(fnd_Messkraftabplattung(), l.mikrometer / 1000.0, 1e-12) << l.x;
  }
}

TEST_F(EvalFormulas, BallFlatteningByMaterialAndFlag) {
  akt.kugelsatz = 2;
  const double q = 3.0, g = 2.0;  // (q - 1) g = 4
  struct Fall {
    int werkstoff;
    double k;
  } faelle[] = {{0, 0.707}, {1, 0.835}, {2, 0.654}};
  for (const Fall& f : faelle) {
    kalk::satzflags[2] = f.werkstoff;
    EXPECT_NEAR(fnd_Kugelabplattung(q, g), 4.0 * f.k / 1000.0, 1e-15);
  }
  kalk::konf.kugelsatzflags[2] = 1;  // already corrected
  EXPECT_EQ(fnd_Kugelabplattung(q, g), 0.0);
}

TEST_F(EvalFormulas, WireFlatteningOfAFineThread) {
  gewinde(10.0, 1.0);
  akt.draht = 0.57735;
  akt.messkraft = 1.0;
  EXPECT_NEAR(fnd_Drahtabplattung(), 0.00076, 0.000005);
  akt.messkraft = 0.0;
  EXPECT_EQ(fnd_Drahtabplattung(), 0.0);
}

TEST_F(EvalFormulas, TestDimensionAndExactPitchDiameterAreInverse) {
  gewinde(10.0, 1.0);
  akt.draht = 0.57735;
  const double M = fnd_Pruefmass();
  // A + 3 D - 0.866 P plus the small lead-angle term.
  const double einfach = 10.0 + 3.0 * 0.57735 - 0.8660254 * 1.0;
  EXPECT_NEAR(M - einfach, 0.00043, 0.00001);
  EXPECT_NEAR(fnd_Flankendurchmesser(1, 0.57735, M - 0.57735), 10.0, 0.000001);
}

// The pitch diameter of a thread plug over three wires from the point
// evaluation, against the hand-worked three-wire formula.
struct Dreidraht {
  const char* name;
  double A, P, w, M;
};
class ThreeWires : public Evaluation, public ::testing::WithParamInterface<Dreidraht> {};

TEST_P(ThreeWires, PitchDiameterOverThreeWires) {
  const Dreidraht& d = GetParam();
  amp.mv = 3;
  amp.uv = 0;
  gewinde(d.A, d.P);
  akt.draht = d.w;
  akt.drahtreihe = 1;
  lauf.drahtohneabplattung[1] = 1;
  messerg[1].anzeige[0] = d.M;
  fnv_PunktAuswerten(1);
  const double E = von_hand_dreidraht(d.M, d.P, d.w);
  EXPECT_NEAR(messpunkt[1][1], E, 0.00001);
  EXPECT_NEAR(messerg[1].abweichung, messpunkt[1][1] - akt.nennmass, 1e-9);
  EXPECT_EQ(fnb_PunktOhneErgebnis(1), 0);

  // With the wire flattening under 1 N the wires sink in: the centre
  // distance grows by the flattening, and so does the pitch diameter.
  lauf.drahtohneabplattung[1] = 0;
  akt.messkraft = 1.0;
  const double fl = fnd_Drahtabplattung();
  EXPECT_GT(fl, 0.0);
  fnv_PunktAuswerten(1);
  EXPECT_NEAR(messpunkt[1][1], von_hand_dreidraht(d.M + fl, d.P, d.w), 0.00001);
}

INSTANTIATE_TEST_SUITE_P(
    Threads, ThreeWires,
    ::testing::Values(
        // M10x1.5: nominal pitch diameter 9.026, best wire 0.866025.
        Dreidraht{"M10x1_5", 9.026, 1.5, 0.866025, 10.3645},
        // 1/2"-13 UNC: pitch 25.4/13 mm, pitch diameter 0.4500" = 11.430 mm,
        // best wire 0.5774 P; reading 0.002 mm over the simple value.
        Dreidraht{"Inch_half_13UNC", 11.430, 25.4 / 13.0, 25.4 / 13.0 / (2.0 * 0.8660254038),
                  13.12408119}),
    kuvtest::RowName());

TEST_F(EvalFormulas, RoundingToFiveDecimals) {
  struct Fall {
    double wert, gerundet;
  } faelle[] = {// The system's rule adds 0.500001 to positive and 0.499999 to
                // negative magnitudes: a negative half goes towards zero.
                {1.234565, 1.23457}, {-1.234565, -1.23456}, {-1.2345651, -1.23457},
                {10.0000049, 10.0}, {0.0, 0.0}};
  for (const Fall& f : faelle) {
    double v = f.wert;
    fnv_WertRunden(&v);
    EXPECT_NEAR(v, f.gerundet, 1e-12) << f.wert;
  }
  double gross = 1e300;
  fnv_WertRunden(&gross);
  EXPECT_EQ(gross, 1e300);
  fnv_WertRunden(nullptr);
}

TEST_F(EvalFormulas, GeometriesWithoutASolutionGiveNoNumberThatIsNotFinite) {
  struct Fall {
    const char* was;
    double A, P, winkel, D, w;
  } faelle[] = {
      {"pitch 0", 10.0, 0.0, 60.0, 0.57735, 10.0},
      {"flank angle 0", 10.0, 1.0, 0.0, 0.57735, 10.0},
      {"centre distance 0", 10.0, 1.0, 60.0, 0.57735, 0.0},
      {"wire 0", 10.0, 1.0, 60.0, 0.0, 10.0},
      {"ball wider than its distance allows", 10.0, 1.0, 60.0, 50.0, 0.1},
  };
  for (const Fall& f : faelle) {
    akt.massa = f.A;
    akt.massb = f.P;
    akt.flankenwinkel = f.winkel;
    akt.draht = f.D;
    akt.messkraft = 1.0;
    for (double v : {fnd_Flankendurchmesser(1, f.D, f.w), fnd_Flankendurchmesser(-1, f.D, f.w),
                     fnd_Pruefmass(), fnd_Drahtabplattung()})
      EXPECT_TRUE(std::isfinite(v)) << f.was;
    const kalk::gewinde_t g{f.A, f.P, 1.0, f.winkel};
    if (f.P == 0.0 || f.winkel == 0.0 || f.w == 0.0 || f.D == 0.0) {
      EXPECT_FALSE(kalk::flankendurchmesser_rechnen(g, 1, f.D, f.w)) << f.was;
    }
  }
  // An unset pitch diameter: no flattening can be worked out.
  const kalk::gewinde_t ohne{0.0, 1.0, 1.0, 60.0};
  EXPECT_FALSE(kalk::drahtabplattung_rechnen(ohne, 0.57735, 1.0));
  EXPECT_EQ(kalk::drahtabplattung_rechnen(ohne, 0.57735, 1.0).value_or(-1.0), -1.0);
}

TEST_F(EvalFormulas, TProbeTaperThreadByHand) {
  // Probe entry 2: t 4.4, u 11, s 1.1. kegelvj 0.0625, 60 degrees, P 2,
  // wire 1, test plane 20, readings o 30, r 30.1.
  double t = 0, u = 0, s = 0;
  ASSERT_TRUE(kalk::ttaster_geometrie(2, &t, &u, &s));
  EXPECT_EQ(t, 4.4);
  EXPECT_EQ(u, 11.0);
  EXPECT_EQ(s, 1.1);
  EXPECT_FALSE(kalk::ttaster_geometrie(10, &t, &u, &s));
  const double g = std::atan(0.03125), b = pi / 6.0;
  const double z1 = 1 / std::cos(g), z2 = 1 / std::cos(g) + 2.0;
  const double z3 = (1 / std::tan(b) - std::tan(g) * std::tan(b) * std::tan(g)) / 2;
  const double w3 = 2.0 * z3 + (30.1 - 4.4 - (4.4 + 2.2) * z1) - 1.0 * z2;
  const double d = (40.0 - 22.0 - 4.4) * 0.1 / 2 / 11.0 + w3;
  const auto r = kalk::kegelgewinde16_rechnen(4.4, 11.0, 1.1, 0.0625, b, 2.0, 1.0, 20.0, 30.0, 30.1);
  ASSERT_TRUE(r);
  EXPECT_NEAR(*r, d, 1e-9);
  EXPECT_FALSE(kalk::kegelgewinde16_rechnen(4.4, 0.0, 1.1, 0.0625, b, 2.0, 1.0, 20.0, 30.0, 30.1));

  // Through the export: + wire flattening (force 0: none), deviation from
  // the nominal size.
  amp.tprobeindex = 2;
  akt.kegelvj = 0.0625;
  gewinde(25.0, 2.0);
  akt.draht = 1.0;
  akt.pruefebene = 20.0;
  akt.nennmass = 25.0;
  messerg[1].anzeige[0] = 30.0;
  messerg[1].anzeige[1] = 30.1;
  fnv_Kegelgewinde16(1);
  EXPECT_NEAR(messpunkt[1][1], d, 1e-9);
  EXPECT_NEAR(messerg[1].abweichung, d - 25.0, 1e-9);
  amp.tprobeindex = 0;  // no such probe
  fnv_Kegelgewinde16(1);
  EXPECT_EQ(fnb_PunktOhneErgebnis(1), 1);
  EXPECT_EQ(messpunkt[1][1], 0.0);
}

}  // namespace
