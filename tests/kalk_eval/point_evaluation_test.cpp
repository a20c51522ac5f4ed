// Per-point evaluation by method from a table of fixture readings, each
// row worked by hand; the no-result cases; the intermediate gauge block of
// method 3; the pitch count of method 5; gears over two balls with even
// and odd tooth counts; and the taper helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "config/configuration_internal.h"
#include "eval_state.h"
#include "kalk/configuration.h"
#include "kalk/evaluation.h"
#include "row_name.h"
#include "run/evaluation_internal.h"

namespace {

using evaltest::Evaluation;
class EvalPoint : public Evaluation {};
using kalk::amp;
using kalk::akt;
using kalk::glob;
using kalk::lauf;
using kalk::messerg;
using kalk::messpunkt;

constexpr double pi = 3.14159265358979;

// Readings of the reference point R and point 1.
void lesung(double r0, double r1, double m0, double m1, double m2 = 0, double m3 = 0) {
  messerg[0].anzeige[0] = r0;
  messerg[0].anzeige[1] = r1;
  messerg[1].anzeige[0] = m0;
  messerg[1].anzeige[1] = m1;
  messerg[1].anzeige[2] = m2;
  messerg[1].anzeige[3] = m3;
}

// Spreads 0.0003 (R) and 0.0004 (point 1) over five samples: S = 0.0005.
void streuungen() {
  for (int p : {0, 1}) {
    messerg[p].anzahl[0] = messerg[p].anzahl[1] = 5;
  }
  messerg[0].streuung[0] = 0.0003;
  messerg[1].streuung[0] = 0.0004;
  messerg[1].streuung[1] = 0.0003;
}

// A spur gear of method 12 (20 teeth, reference diameter 40, 20 degrees,
// balls of 2 mm) measured outside against 50 mm, its dimension 54.1 +/- 0.1
// mm shown with four decimals; the reading of the point from the standard.
void zahnrad_12(double lesung_punkt) {
  amp.mv = 12;
  akt.einstellmass = 50.0;
  kalk::bericht.kugelwahl = 2.0;
  kalk::bericht.kugelnenn = 2.0;
  kalk::bericht.zaehnezahl = 20;
  kalk::bericht.teilkreis = 40.0;
  kalk::bericht.zahnradwinkel = 20.0;
  kalk::zahnradabplattung = 0.0;
  kalk::nachkomma = 4;
  akt.nennmass = 54.1;
  akt.abmass_oben = 0.1;
  akt.abmass_unten = -0.1;
  lesung(0, 0, lesung_punkt, 0);
}

// A BSPT-like taper thread of method 8 (1:16, 55 degrees, pitch 1.814,
// ball 1) with the formula switch given; readings 20 upper, 1 lower.
void kegelgewinde_8(int formel) {
  amp.mv = 8;
  akt.kegelflag1 = formel;
  akt.kegelverhaeltnis = 0.0625;
  akt.flankenwinkel = 55.0;
  akt.massb = 1.814;
  akt.meku = 1.0;
  akt.nennmass = 19.5;
  lesung(0, 0, 0, 20.0, 0.0, 1.0);
}

// A thread plug gauge of method 3 over 0.866 mm wires, read 10.36 mm,
// with the pitch diameter and the pitch given.
void gewinde_3(double flankendurchmesser, double steigung) {
  amp.mv = 3;
  akt.massa = flankendurchmesser;
  akt.draht = 0.866;
  akt.massb = steigung;
  messerg[1].anzeige[0] = 10.36;
}

// A thread ring gauge of method 4 in the sub-method given: pitch diameter
// 40, pitch 1.5, the ball 0.866025 of ball set 1, which has no flattening.
void gewindering_4(int uv) {
  amp.mv = 4;
  amp.uv = uv;
  akt.massa = 40.0;
  akt.massb = 1.5;
  akt.meku = 0.866025;
  akt.kugelsatz = 1;
  kalk::konf.kugelsatzflags[1] = 1;
}

// Method 19 in the variant given with the fixed offset 0.5, read 1 and 3.
void ebenen_19(int unterart) {
  amp.mv = 19;
  amp.unterart19 = unterart;
  lauf.bezugsversatz_fest = 0.5;
  lesung(0, 0, 1.0, 3.0);
}

struct Zeile {
  const char* name;
  std::function<void()> aufgabe;
  double ergebnis, abweichung, streuung;
  double genau = 1e-9;
};

class PointEvaluation : public Evaluation, public ::testing::WithParamInterface<Zeile> {};

TEST_P(PointEvaluation, ResultDeviationAndSpread) {
  const Zeile& z = GetParam();
  streuungen();
  z.aufgabe();
  fnv_PunktAuswerten(1);
  EXPECT_EQ(fnb_PunktOhneErgebnis(1), 0);
  EXPECT_NEAR(messpunkt[1][1], z.ergebnis, z.genau);
  EXPECT_NEAR(messerg[1].abweichung, z.abweichung, z.genau);
  EXPECT_NEAR(messerg[1].gesamtstreuung, z.streuung, 1e-9);
  // A second evaluation from the same stored values gives the same.
  const double r = messpunkt[1][1], a = messerg[1].abweichung;
  fnv_PunktAuswerten(1);
  EXPECT_EQ(messpunkt[1][1], r);
  EXPECT_EQ(messerg[1].abweichung, a);
}

const Zeile zeilen[] = {
    {"M1_plain_length", [] {
       amp.mv = 1;
       akt.einstellmass = 10.0;
       akt.nennmass = 10.0;
       lesung(0.5, 0, 0.5123, 0);
     }, 10.0123, 0.0123, 0.0005},
    {"M1_two_readings_less_the_fixed_offset", [] {
       amp.mv = 1;
       amp.uv = 1;
       lauf.bezugsversatz_fest = 0.0123;
       lesung(0, 0, 1.0, 11.0);
     }, 9.9877, 9.9877, -1.0},
    {"M1_force_flattening_without_standard", [] {
       amp.mv = 1;
       lauf.mitabplattung = 1;
       glob.maschinentyp = 1;
       akt.messkraft = 1.0;  // 0.15 um
       akt.nennmass = 10.0;
       lesung(0, 0, 10.0, 0);
     }, 10.00015, 0.00015, 0.0005},
    {"M2_inner_against_the_standard", [] {
       amp.mv = 2;
       lauf.einstellmass_innen = 20.0;
       akt.nennmass = 20.0;
       lesung(0.01, 0, 0.0, 0);
     }, 19.99, -0.01, 0.0005},
    {"M2_two_readings_plus_the_reference_offset", [] {
       amp.mv = 2;
       amp.uv = 1;
       lauf.bezugsschalter = 1;
       lauf.einstellmass_innen = 20.0;  // K = 20 - (10.2 - 0.2) = 10
       lesung(0.2, 10.2, 1.0, 11.0);
     }, 20.0, 20.0, -1.0},
    {"M2_contact_ball", [] {
       amp.mv = 2;
       amp.uv = 2;
       akt.kontaktkugel = 2.0;
       lesung(0, 0, 1.0, 19.0);
     }, 20.0, 20.0, 0.0005},
    {"M13_bending_correction", [] {
       amp.mv = 13;
       lauf.einstellmass_innen = 40.0;
       akt.massc = 40.0;  // 2.1e-5 x 40
       lesung(0, 0, 0, 0);
     }, 40.00084, 40.00084, 0.0005},
    {"M15_circle_fit_value", [] {
       amp.mv = 15;
       lauf.kreisanpassung = 1;
       lauf.kreisdurchmesser[1] = 25.12345;
       akt.nennmass = 25.0;
     }, 25.12345, 0.12345, -1.0},
    {"M4_ring_gauge_over_two_balls", [] {
       // E = m + B - 0.866025 P plus the lead term (B/2)(P/(pi E))^2
       // cos b cot b of an inner thread: 39.133975 + 0.0000967.
       gewindering_4(2);
       lauf.einstellmass_innen = 39.5669875;
       lesung(0, 0, 0, 0);
     }, 39.13407, 39.13407, 0.0005, 0.00001},
    {"M5_pitch_count", [] {
       amp.mv = 5;
       akt.massb = 1.0;
       akt.nennmass = 1.0;
       lesung(0, 0, 2.0003, 0);
     }, 2.0003, 0.0003, 0.0005},
    {"M7_taper_1_single_point", [] {
       amp.mv = 7;
       glob.kegelverfahren = 1;
       lauf.bezugsmass = 10.0;
       lesung(0, 0, 0.01, 5.0);
     }, 10.01, 0.0, 0.0005},
    {"M7_taper_2_two_positions", [] {
       // gamma = atan(0.5 / 40); result = 10 - (1 / tan((pi/2 - gamma)/2) + 1)
       amp.mv = 7;
       glob.kegelverfahren = 2;
       kalk::konf.kegellaenge1 = 20.0;
       lauf.kegeltaster = 1.0;
       akt.kegellaenge = 30.0;
       akt.kegelvj = 0.05;
       lesung(0, 0, 10.0, 10.5);
     }, 7.987421878, -0.75, -1.0, 1e-8},
    {"M7_taper_4", [] {
       // (30 - 0.5) / cos(atan 0.025) + (10 + 20) x 0.05
       amp.mv = 7;
       glob.kegelverfahren = 4;
       akt.kegelvj = 0.05;
       akt.pruefebene = 10.0;
       akt.sinustisch = 20.0;
       lauf.kegelseite = 1;
       lauf.einstellmass_innen = 10.0;
       akt.nennmass = 31.0;
       lesung(1.0, 11.0, 1.0, 30.0, 0.0, 0.5);
     }, 31.00922, 0.00922, -1.0},
    {"M8_taper_thread", [] {
       // 20 / cos g - (cos g / sin b - 0.907 / tan b), g = atan(1/32), b 27.5 deg
       kegelgewinde_8(0);
     }, 19.58747, 0.08747, -1.0},
    {"M8_taper_thread_by_the_flank_formula", [] {
       // (P/2 / tan b)(1 - tan^2 b tan^2 g) + 20 / cos g - 1 / sin b
       kegelgewinde_8(1);
     }, 19.58595, 0.08595, -1.0},
    {"M12_gear_outside_the_tolerance", [] { zahnrad_12(0.201); }, 54.201, 0.001, 0.0005},
    // 54.20003 and the upper limit 54.2 both show 54.2000 (four decimals).
    {"M12_gear_shown_at_its_upper_limit_is_inside", [] { zahnrad_12(0.20003); }, 54.20003, 0.0,
     0.0005},
    {"M14_against_the_reference_block", [] {
       amp.mv = 14;
       glob.satzmessart = 1;
       glob.referenzmass = 25.0;
       akt.nennmass = 25.0;
       lesung(0, 0, 0.001, 0);
     }, 25.001, 0.001, 0.0005},
    {"M19_variant_1_less_the_offset", [] { ebenen_19(1); }, 1.5, 1.5, -1.0},
    {"M19_variant_2_plus_the_offset", [] { ebenen_19(2); }, 2.5, 2.5, -1.0},
};

INSTANTIATE_TEST_SUITE_P(Methods, PointEvaluation, ::testing::ValuesIn(zeilen),
                         kuvtest::RowName());

TEST_F(EvalPoint, MethodsWithoutEvaluationGiveNoResult) {
  for (int mv : {6, 17, 18}) {
    amp.mv = mv;
    messpunkt[1][1] = 3.0;
    fnv_PunktAuswerten(1);
    EXPECT_EQ(fnb_PunktOhneErgebnis(1), 1) << mv;
    EXPECT_EQ(messpunkt[1][1], 0.0) << mv;
    EXPECT_NE(messpunkt[1][1], 15.123456);
    EXPECT_EQ(messerg[1].abweichung, 0.0);
    EXPECT_EQ(messerg[1].gesamtstreuung, -1.0);
  }
}

TEST_F(EvalPoint, GeometriesWithoutSolutionGiveNoResult) {
  struct Fall {
    const char* was;
    std::function<void()> aufgabe;
  } faelle[] = {
      {"method 3 with pitch 0", [] { gewinde_3(9.026, 0.0); }},
      {"method 3 with flank angle 0", [] {
         gewinde_3(9.026, 1.5);
         akt.flankenwinkel = 0.0;
       }},
      {"method 3 with no pitch diameter for the flattening", [] {
         gewinde_3(0.0, 1.5);
         akt.messkraft = 1.0;
       }},
      {"method 4 with a centre distance shorter than half the lead", [] {
         amp.mv = 4;
         akt.massa = 40.0;
         akt.massb = 1.5;
         akt.meku = 0.866;
         lauf.einstellmass_innen = 1.0;
       }},
      {"method 5 with pitch 0", [] {
         amp.mv = 5;
         akt.massb = 0.0;
         messerg[1].anzeige[0] = 2.0;
       }},
      {"taper 2 with length 0", [] {
         amp.mv = 7;
         glob.kegelverfahren = 2;
         lauf.kegeltaster = 1.0;
         messerg[1].anzeige[1] = 0.5;
       }},
      {"taper 2 with probe value 0", [] {
         amp.mv = 7;
         glob.kegelverfahren = 2;
         kalk::konf.kegellaenge1 = 20.0;
         messerg[1].anzeige[1] = 0.5;
       }},
      {"taper 3 with no taper values stored", [] {
         amp.mv = 7;
         glob.kegelverfahren = 3;
       }},
      {"method 15 whose circle fit found no circle", [] {
         amp.mv = 15;
         lauf.kreisanpassung = 1;
       }},
      {"method 8 with flank angle 0", [] {
         amp.mv = 8;
         akt.flankenwinkel = 0.0;
         akt.massb = 1.0;
       }},
  };
  for (const Fall& f : faelle) {
    TearDown();
    SetUp();
    f.aufgabe();
    fnv_PunktAuswerten(1);
    EXPECT_EQ(fnb_PunktOhneErgebnis(1), 1) << f.was;
    EXPECT_EQ(messpunkt[1][1], 0.0) << f.was;
    for (double v : {messpunkt[1][0], messpunkt[1][1], messerg[1].abweichung,
                     messerg[1].gesamtstreuung, messerg[1].relativ})
      EXPECT_TRUE(std::isfinite(v)) << f.was;
  }
}

// Method 3 with an intermediate gauge block X: the reading of a thread of
// exactly the nominal pitch diameter is the dimension over wires F plus X,
// and that reading gives the nominal pitch diameter back; the stored test
// dimension is F + X. X = 0 and X = 2 mm.
TEST_F(EvalPoint, IntermediateBlockCountsTheSameInCentreDistanceAndTestDimension) {
  const double A = 9.026, P = 1.5, w = 0.866025;
  // Dimension over wires for A (lead-angle term by hand).
  const double b = pi / 6.0;
  const double Z = w / std::sin(b) + A - (P / 2.0) * std::cos(b) / std::sin(b);
  const double t = (w / 2.0) * P * P / (pi * pi) * std::cos(b) * std::cos(b) / std::sin(b) / Z /
                   (Z - w * std::sin(b));
  const double F = Z + w + t - 2.0 * t * t / Z;
  evaltest::options("PRUEFMASS=1\r\n");
  for (double X : {0.0, 2.0}) {
    amp.mv = 3;
    akt.massa = A;
    akt.massb = P;
    akt.draht = w;
    akt.nennmass = A;
    akt.drahtreihe = 2;
    kalk::zwischenendmassflag[2] = X > 0.0;
    kalk::zwischengrenze1[2] = X;
    lauf.drahtohneabplattung[2] = 1;
    messerg[1].anzeige[0] = F + X;
    fnv_PunktAuswerten(1);
    EXPECT_NEAR(messpunkt[1][1], A, 0.00001) << X;
    EXPECT_NEAR(messerg[1].abweichung, 0.0, 0.00001) << X;
    EXPECT_NEAR(lauf.pruefmass, F + X, 0.000002) << X;
    EXPECT_NEAR(lauf.pruefmass_p0, F + X, 0.000002) << X;
  }
}

TEST_F(EvalPoint, NoResultShowsADashOnTheQualitySystemScreen) {
  amp.mv = 6;
  akt.punkte = 2;
  messpunkt[2][1] = 4.5;
  fnv_PunktAuswerten(1);
  EXPECT_EQ(fnv_QsysWerte(), 5);
  EXPECT_STREQ(kalk::seitenzeile[1], "     -");
  EXPECT_STREQ(kalk::seitenzeile[2], "      4.5000");
  for (int i = 0; i < 22; ++i) kalk::seitenzeile[i][0] = 0;
}

TEST_F(EvalPoint, PointSixOfAReferenceBlockSetTakesTheBlockCoefficient) {
  amp.mv = 14;
  glob.satzmessart = 1;
  glob.referenzmass = 10.0;
  akt.temperaturkorrektur = 1;
  lauf.referenzblockausdehnung = 8.0;
  for (int p : {5, 6}) messerg[p].temperatur = 21.0;
  fnv_PunktAuswerten(5);
  fnv_PunktAuswerten(6);
  // 10 - 0.000115 and 10 - 0.00008, rounded to five decimals.
  EXPECT_NEAR(messpunkt[5][1], 9.99989, 1e-9);
  EXPECT_NEAR(messpunkt[6][1], 9.99992, 1e-9);
  EXPECT_EQ(glob.ausdehnung_lehre, 11.5);
  EXPECT_EQ(glob.ausdehnung_normal, 8.0);
}

// Method 4 with the ring probed at three places: the mean of the two
// upper readings less the lower one, plus K, over the ball (B 0.866025,
// P 1.5): E = w + 2 B - 0.866025 P + the inner lead term 0.0000967. With
// the test dimension on, point 1 also finds the centre distance of the
// nominal pitch diameter 40 by iteration: 40 - 2 B + 0.866025 P - 0.0000967.
TEST_F(EvalPoint, RingGaugeProbedAtThreePlaces) {
  evaltest::options("PRUEFMASS=1\r\n");
  gewindering_4(1);
  lesung(0, 0, 0.0, 39.5669875, 39.5669875);
  messerg[1].streuung[0] = 0.0004;
  fnv_PunktAuswerten(1);
  EXPECT_NEAR(messpunkt[1][1], 39.13407, 0.00001);
  EXPECT_EQ(messerg[1].streuung[0], -1.0);
  EXPECT_EQ(messerg[1].gesamtstreuung, -1.0);
  const double s = 40.0 - 2.0 * 0.866025 + 0.866025 * 1.5 - 0.0000967;
  EXPECT_NEAR(lauf.pruefmass_p0, s + 0.866025, 0.00003);
  EXPECT_NEAR(lauf.pruefmass, s + 0.866025, 0.00003);
}

TEST_F(EvalPoint, PitchCountRoundsHalfAwayFromZero) {
  amp.mv = 5;
  akt.massb = 1.0;
  for (auto [delta, gaenge] : {std::pair{-1.5, -2}, {1.5, 2}, {1.49, 1}, {-0.2, 0}}) {
    messerg[1].anzeige[0] = delta;
    fnv_PunktAuswerten(1);
    EXPECT_EQ(messerg[1].gaenge, gaenge) << delta;
  }
  // Point 2 counts from point 1.
  akt.nennmass = 1.0;
  messerg[1].anzeige[0] = 1.0;
  messerg[2].anzeige[0] = 3.0002;
  fnv_PunktAuswerten(1);
  fnv_PunktAuswerten(2);
  EXPECT_NEAR(messpunkt[2][1], 2.0002, 1e-9);
  EXPECT_NEAR(messerg[2].abweichung, 0.0002, 1e-9);
}

TEST_F(EvalPoint, InstrumentResultsGoToTheElementOfTheirKind) {
  struct Fall {
    int mv, art, element;
    double roh, ergebnis;
  } faelle[] = {
      {9, 0, 2, 5.0001, 5.0},  // point 1 of kind 0: less the zero offset
      {9, 6, 2, 5.0001, 5.0},  {11, 1, 3, 5.0001, 5.0001}, {9, 2, 3, 5.0001, 5.0001},
      {10, 3, 4, 7.5, 7.5},    {9, 4, 0, 5.0001, 5.0},
  };
  for (const Fall& f : faelle) {
    amp.mv = f.mv;
    lauf.pruefmittelart = f.art;
    lauf.nullversatz = 0.0001;
    messpunkt[1][0] = f.roh;
    messpunkt[1][2] = messpunkt[1][3] = messpunkt[1][4] = -3.0;
    fnv_PunktAuswerten(1);
    EXPECT_NEAR(messpunkt[1][1], f.ergebnis, 1e-9) << f.art;
    if (f.element) {
      EXPECT_NEAR(messpunkt[1][f.element], f.ergebnis, 1e-9) << f.art;
    }
    messpunkt[1][0] = f.roh;
  }
  // Method 10 reversed, kind 5: the running zero from point 1.
  amp.mv = 10;
  lauf.pruefmittelart = 5;
  lauf.pruefmittelumkehr = 1;
  lauf.pruefmittelmass2 = 1.0;
  kalk::serie.startpos[1] = 0.5;
  messpunkt[1][0] = 3.0;
  fnv_PunktAuswerten(1);
  EXPECT_NEAR(lauf.laufnull, 1.5, 1e-12);
  EXPECT_NEAR(messpunkt[1][4], 3.0, 1e-12);
  EXPECT_NEAR(messpunkt[1][2], 1.5, 1e-12);
}

// The dimension over two balls converted from the ball used to the nominal
// ball, worked by hand from the involute: inv aM2 = inv aM1 + (D2 - D1) /
// (z m cos a), M = d cos a / cos aM x f + D with f = cos(90 deg / z) for
// odd tooth counts.
double inv(double a) { return std::tan(a) - a; }
double inv_umkehr(double x) {
  double a = 0.5;
  for (int i = 0; i < 60; ++i) a -= (inv(a) - x) / (std::tan(a) * std::tan(a));
  return a;
}
double ueber_kugeln(int z, double m, double alpha, double M1, double D1, double D2) {
  const double d = z * m, f = z % 2 ? std::cos(pi / (2.0 * z)) : 1.0;
  const double am1 = std::acos(d * std::cos(alpha) * f / (M1 - D1));
  const double am2 = inv_umkehr(inv(am1) + (D2 - D1) / (z * m * std::cos(alpha)));
  return d * std::cos(alpha) * f / std::cos(am2) + D2;
}

struct Zahnrad {
  const char* name;
  int z;
  double M1;
};
class TwoBalls : public Evaluation, public ::testing::WithParamInterface<Zahnrad> {};

TEST_P(TwoBalls, DimensionOverTwoBallsOfASpurGear) {
  const Zahnrad& r = GetParam();
  const double m = 2.0, alpha = 20.0 * pi / 180.0, D1 = 3.5, D2 = 3.456;
  amp.mv = 12;
  amp.uv = 0;
  kalk::bericht.zahnradart = 0;
  kalk::bericht.zaehnezahl = r.z;
  kalk::bericht.teilkreis = r.z * m;
  kalk::bericht.zahnradwinkel = 20.0;
  kalk::bericht.kugelwahl = D1;
  kalk::bericht.kugelnenn = D2;
  kalk::bericht.kugelmass_oben = r.M1;
  kalk::bericht.kugelmass_unten = r.M1 - 0.1;
  fnl_ZahnradGrenzmasse();  // reads option 44 (0) once: conversions on
  kalk::zahnradabplattung = 0.0;
  akt.einstellmass = r.M1 - 2.0 * D1;
  lesung(0, 0, 0, 0);
  fnv_PunktAuswerten(1);
  EXPECT_EQ(fnb_PunktOhneErgebnis(1), 0);
  EXPECT_NEAR(messpunkt[1][1], ueber_kugeln(r.z, m, alpha, r.M1, D1, D2), 0.00001);
}

INSTANTIATE_TEST_SUITE_P(Gears, TwoBalls,
                         ::testing::Values(Zahnrad{"Even_20_teeth", 20, 45.26},
                                           Zahnrad{"Odd_21_teeth", 21, 47.18}),
                         kuvtest::RowName());

TEST_F(EvalPoint, TaperValuesOfAPoint) {
  // Stored diameter 20, angle 2 atan(0.03), direction +1 against the
  // nominal 0.05: value at the length 10 is 20.6, the deviation
  // 20 - 20.6 + 0.5 = -0.1, turned to the sign of the angle error: +0.1.
  amp.mv = 7;
  glob.kegelverfahren = 3;
  akt.kegelvj = 0.05;
  akt.kegellaenge = 10.0;
  double d = 20.0, w = 2.0 * std::atan(0.03), w0 = 0, abw = 0;
  int r = 1;
  fnv_KegelPunktwerte(1, 1, &d, &w, &r, nullptr, nullptr);
  fnv_PunktAuswerten(1);
  EXPECT_NEAR(messpunkt[1][1], 20.0, 1e-12);
  EXPECT_NEAR(messpunkt[1][0], 20.6, 1e-12);
  EXPECT_NEAR(messerg[1].abweichung, 0.1, 1e-12);
  // Method 16 reports the angle deviation.
  amp.mv = 16;
  amp.uv = 1;
  akt.nennmass = 19.9;
  fnv_PunktAuswerten(1);
  EXPECT_NEAR(messpunkt[1][1], 20.0, 1e-12);
  EXPECT_NEAR(messerg[1].abweichung, 0.1, 1e-12);
  EXPECT_NEAR(messerg[1].relativ, 2.0 * std::atan(0.03) - 2.0 * std::atan(0.025), 1e-12);
  // A diameter that is not a number is not stored.
  d = NAN;
  fnv_KegelPunktwerte(1, 2, &d, &w, &r, nullptr, nullptr);
  EXPECT_EQ(lauf.kegelrichtung[2], 0);
  fnv_KegelPunktwerte(0, 1, &d, &w, &r, &w0, &abw);
  EXPECT_NEAR(w0, 20.6, 1e-12);
}

TEST_F(EvalPoint, TaperDirectionAndRelativeDeviations) {
  EXPECT_EQ(fni_Kegelrichtung(1), 1);
  // Readings rise along points 1..3 while the results fall: -1.
  for (int p = 1; p <= 3; ++p) {
    messerg[p].anzeige[1] = p * 10.0;
    messpunkt[p][1] = 20.0 - p;
  }
  EXPECT_EQ(fni_Kegelrichtung(3), -1);
  messpunkt[3][1] = 30.0;
  EXPECT_EQ(fni_Kegelrichtung(3), 1);
  messerg[1].abweichung = 0.003;
  messerg[2].abweichung = 0.001;
  messerg[3].abweichung = 0.004;
  fnv_RelativAbweichungen(3);
  EXPECT_NEAR(messerg[1].relativ, 0.002, 1e-12);
  EXPECT_NEAR(messerg[2].relativ, 0.0, 1e-12);
  EXPECT_NEAR(messerg[3].relativ, 0.003, 1e-12);
  // A point without a result (its deviation stored as 0) is not the
  // smallest deviation.
  messerg[2].abweichung = 0.0;
  lauf.ohneergebnis[2] = 1;
  fnv_RelativAbweichungen(3);
  EXPECT_NEAR(messerg[1].relativ, 0.0, 1e-12);
  EXPECT_NEAR(messerg[3].relativ, 0.001, 1e-12);
}

}  // namespace
