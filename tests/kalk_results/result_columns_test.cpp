// The columns of the result table carry the evaluation's outputs: for every
// method's row the value column, the second column (spread, method value or
// auxiliary diameter), the third column (deviation) and the out-of-tolerance
// amount, worked out by hand from the outputs the evaluation leaves; and a
// point whose geometry gave no result shows the no-result mark in every
// column and draws no verdict.
#include <cstring>
#include <string>

#include "results_fixture.h"
#include "row_name.h"
#include "run/evaluation_internal.h"

namespace {

using ergebnistest::zeile;
using namespace kalk;

const std::string STRICH = "     -    ";
const std::string STRICH11 = "     -     ";

// The evaluation outputs of point 1 and the row the table must show.
struct Spalten {
  const char* name;
  int mv, uv, kegelverfahren;
  double ergebnis;     // messpunkt element 1
  double element0;     // messpunkt element 0 (tapers: the diameter at the taper length)
  double streuung;     // gesamtstreuung, -1 none
  double relativ;      // auxiliary result
  double abweichung;   // deviation (gears: the amount outside the tolerance)
  double anzeige1;     // second reading (position along the taper)
  std::string zeile;   // the expected row
  int aussertoleranz;  // the flag the row leaves
  std::string ohne;    // the row of the same point without a result
};

const std::string NR = "     1     ";  // number column and separator

// A value text right-aligned in a column of width w.
std::string b(const char* text, size_t w = 10) {
  std::string t = text;
  return std::string(w > t.size() ? w - t.size() : 0, ' ') + t;
}

class Spaltenwerte : public ergebnistest::Ergebnis, public ::testing::WithParamInterface<Spalten> {
 protected:
  void SetUp() override {
    Ergebnis::SetUp();
    akt.massa = 20.0;  // measured against by methods 3, 4, 8 and 16
    akt.massb = 1.5;   // the pitch of method 5
    akt.massc = 10.0;  // measured against by the other methods
    akt.abmass_oben = 0.005;
    akt.abmass_unten = -0.003;
    akt.punkte = 0;
    std::memset(lauf.ohneergebnis, 0, sizeof lauf.ohneergebnis);
  }
  void punkt_setzen(const Spalten& f) {
    amp.mv = f.mv;
    amp.uv = f.uv;
    glob.kegelverfahren = f.kegelverfahren;
    messpunkt[1][1] = f.ergebnis;
    messpunkt[1][0] = f.element0;
    messerg[1].gesamtstreuung = f.streuung;
    messerg[1].relativ = f.relativ;
    messerg[1].abweichung = f.abweichung;
    messerg[1].anzeige[1] = f.anzeige1;
    messerg[0].gaenge = 0;
    messerg[1].gaenge = 2;
    akt.punkte = 1;
  }
};

TEST_P(Spaltenwerte, RowShowsTheEvaluationOutputs) {
  const Spalten& f = GetParam();
  punkt_setzen(f);
  tabellenwerte_setzen(1);
  fnl_ErgebnisTabelle(0, 0);
  EXPECT_EQ(zeile(1), f.zeile);
  EXPECT_EQ(akt.aussertoleranz, f.aussertoleranz);
}

TEST_P(Spaltenwerte, PointWithoutResultShowsTheMarkAndNoVerdict) {
  const Spalten& f = GetParam();
  punkt_setzen(f);
  punkt_ohne_ergebnis(1);
  tabellenwerte_setzen(1);
  akt.groesstabweichung = 0.0;
  fnl_ErgebnisTabelle(0, 0);
  EXPECT_EQ(zeile(1), f.ohne);
  EXPECT_EQ(akt.aussertoleranz, 0);
  EXPECT_EQ(akt.groesstabweichung, 0.0);
  EXPECT_EQ(akt.tabellenmittel, 0.0);
}

// Rows worked out by hand: number column, value (width 10, tapers 11), the
// second column, the third column and the amount outside the tolerance
// (10.0 + 0.005 / - 0.003, or 20.0 for methods 3, 4, 8 and 16).
INSTANTIATE_TEST_SUITE_P(
    Methoden, Spaltenwerte,
    ::testing::Values(
        // Plain gauge: spread 0.4 µm, deviation 6.2 µm, 1.2 µm above the limit.
        Spalten{
            "PlainGauge", 1, 0, 0, 10.0062, 0, 0.0004, 0, 0.0062, 0,
            NR + b("10.0062") + "  " + b("0.0004") + "  " + b("0.0062") + "  " + b("0.0012") + " ",
            1, NR + STRICH + "  " + STRICH + "  " + STRICH + "  " + STRICH + " "},
        // Ring over the contact ball: spread of both series.
        Spalten{"Ring", 2, 2, 0, 9.9990, 0, 0.0003, 0, -0.0010, 0,
                NR + b("9.9990") + "  " + b("0.0003") + "  " + b("-0.0010") + "  " + STRICH + " ",
                0, NR + STRICH + "  " + STRICH + "  " + STRICH + "  " + STRICH + " "},
        // Thread over wires without a spread (fewer than three samples).
        Spalten{"ThreadOverWires", 3, 0, 0, 20.0062, 0, -1.0, 0, 0.0062, 0,
                NR + b("20.0062") + "  " + STRICH + "  " + b("0.0062") + "  " + b("0.0012") + " ",
                1, NR + STRICH + "  " + STRICH + "  " + STRICH + "  " + STRICH + " "},
        // Thread ring with two balls, inside the limits.
        Spalten{"ThreadRing", 4, 0, 0, 20.0012, 0, 0.0002, 0, 0.0012, 0,
                NR + b("20.0012") + "  " + b("0.0002") + "  " + b("0.0012") + "  " + STRICH + " ",
                0, NR + STRICH + "  " + STRICH + "  " + STRICH + "  " + STRICH + " "},
        // Pitch: two pitches of 1.5 from the reference, 2.1 µm per step.
        Spalten{"Pitch", 5, 0, 0, 3.0021, 0, 0.0003, 0, 0.0021, 0,
                "    0/ 2   " + b("3.0021") + "  " + b("0.0003") + "  " + b("0.0021") + "  " +
                    STRICH + " ",
                0, "    0/ 2   " + STRICH + "  " + STRICH + "  " + STRICH + "  " + STRICH + " "},
        // Taper method 1: position, diameter, relative deviation; no third column.
        Spalten{"TaperRelative", 7, 1, 1, 10.0010, 0, -1.0, 0.0008, 0.0010, 12.5,
                NR + b("12.500") + "   " + " " + b("10.0010", 11) + "    " + b("0.0008") + "  " +
                    STRICH + " ",
                0,
                NR + b("12.500") + "   " + " " + STRICH11 + "    " + STRICH + "  " + STRICH + " "},
        // Taper method 2: the diameter at the point, the diameter at the taper
        // length, the taper deviation (1.2 µm above, taken against 0).
        Spalten{"TaperTwoDiameters", 7, 1, 2, 17.9747, 18.2247, -1.0, 0, 0.0062, 0,
                NR + b("17.9747", 11) + "  " + b("18.2247", 11) + "  " + b("0.0062") + "  " +
                    b("0.0012") + " ",
                1, NR + STRICH11 + "  " + STRICH11 + "  " + STRICH + "  " + STRICH + " "},
        // Taper method 4: the diameter, its axial term and deviation.
        Spalten{
            "TaperAxial", 7, 1, 4, 10.0020, 0, -1.0, 0.0005, 0.0020, 0,
            NR + b("10.0020", 11) + "    " + b("0.0005") + "  " + b("0.0020") + "  " + STRICH + " ",
            0, NR + STRICH11 + "    " + STRICH + "  " + STRICH + "  " + STRICH + " "},
        // Taper thread: the pitch diameter, the axial term, the deviation
        // against the nominal 20.0.
        Spalten{"TaperThread", 8, 0, 0, 19.9960, 0, -1.0, 0.0007, -0.0040, 0,
                NR + b("19.9960") + "    " + b("0.0007") + "  " + b("-0.0040") + "  " +
                    b("-0.0010") + " ",
                1, NR + STRICH + "    " + STRICH + "  " + STRICH + "  " + STRICH + " "},
        // Gear over balls: spread and the amount outside the tolerance; no
        // amount column of its own.
        Spalten{"GearOverBalls", 12, 0, 0, 30.0080, 0, 0.0002, 0, 0.0030, 0,
                NR + b("30.0080") + "  " + b("0.0002") + "  " + b("0.0030") + " ", 0,
                NR + STRICH + "  " + STRICH + "  " + STRICH + " "},
        // T-probe taper thread: the method value stays blank without option 70.
        Spalten{"TaperThreadProbe", 16, 0, 0, 20.0010, 0, -1.0, 0.01, 0.0010, 0,
                NR + b("20.0010") + "    " + b("") + "  " + b("0.0010") + "  " + STRICH + " ", 0,
                NR + STRICH + "    " + STRICH + "  " + STRICH + "  " + STRICH + " "},
        // Plane distance: spread none, deviation as for a plain gauge.
        Spalten{"PlaneDistance", 19, 0, 0, 9.9950, 0, -1.0, 0, -0.0050, 0,
                NR + b("9.9950") + "  " + STRICH + "  " + b("-0.0050") + "  " + b("-0.0020") + " ",
                1, NR + STRICH + "  " + STRICH + "  " + STRICH + "  " + STRICH + " "}),
    kuvtest::RowName());

// The table values are the evaluation's own outputs: spread, auxiliary
// result and deviation; a point without a result holds none.
TEST(Tabellenwerte, TakenFromTheEvaluationOutputs) {
  ergebnistest::Gesichert<decltype(messerg)> m{messerg};
  ergebnistest::Gesichert<laufzustand_t> l{lauf};
  messerg[3].gesamtstreuung = 0.0004;
  messerg[3].relativ = 0.0007;
  messerg[3].abweichung = -0.0021;
  lauf.ohneergebnis[3] = 0;
  tabellenwerte_setzen(3);
  EXPECT_EQ(messerg[3].zweitergebnis, 0.0004);
  EXPECT_EQ(messerg[3].verfahrenswert, 0.0007);
  EXPECT_EQ(messerg[3].tabellenergebnis, -0.0021);
  punkt_ohne_ergebnis(3);
  messerg[3].relativ = 0.0007;
  tabellenwerte_setzen(3);
  EXPECT_EQ(messerg[3].zweitergebnis, -1.0);
  EXPECT_EQ(messerg[3].verfahrenswert, 0.0);
  EXPECT_EQ(messerg[3].tabellenergebnis, 0.0);
}

class Zahnrad : public ergebnistest::Ergebnis {};

// Gears: the rows widen the deviation range by each result (the limit
// sizes are compared with it), the largest amount outside the tolerance
// is kept, and a point without a result takes no part.
TEST_F(Zahnrad, RowsKeepTheDeviationRangeAndTheLargestAmount) {
  amp.mv = 12;
  std::memset(lauf.ohneergebnis, 0, sizeof lauf.ohneergebnis);
  const double werte[3][2] = {{30.0080, 0.0030}, {29.9950, 0.0}, {30.0020, 0.0}};
  for (int p = 1; p <= 3; ++p) {
    messpunkt[p][1] = werte[p - 1][0];
    messerg[p].abweichung = werte[p - 1][1];
  }
  lauf.ohneergebnis[1] = 1;
  akt.punkte = 3;
  for (int p = 1; p <= 3; ++p) tabellenwerte_setzen(p);
  akt.groesstabweichung = 0.0;
  fnl_ErgebnisTabelle(0, 0);
  EXPECT_DOUBLE_EQ(akt.abweichungmax, 30.0020);
  EXPECT_DOUBLE_EQ(akt.abweichungmin, 29.9950);
  EXPECT_EQ(akt.groesstabweichung, 0.0);
  lauf.ohneergebnis[1] = 0;
  tabellenwerte_setzen(1);
  fnl_ErgebnisTabelle(0, 0);
  EXPECT_DOUBLE_EQ(akt.abweichungmax, 30.0080);
  EXPECT_DOUBLE_EQ(akt.abweichungmin, 29.9950);
  EXPECT_DOUBLE_EQ(akt.groesstabweichung, 0.0030);
  EXPECT_NEAR(akt.tabellenmittel, (30.008 + 29.995 + 30.002) / 3, 1e-12);
}

}  // namespace
