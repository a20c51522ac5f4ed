// Result tables from fixture points: the rows of a plain gauge, a thread over
// wires, a gauge-block set and an instrument task, the out-of-tolerance
// amounts by limit kind, the mean row, the largest chain and the taper with
// too few points; and the bounds every table keeps.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "kalk/configuration.h"
#include "results_fixture.h"
#include "row_name.h"

namespace {

using ergebnistest::zeile;
using namespace kalk;

const std::string STRICH = "     -    ";
const std::string REGEL(81, '_');

class Tabelle : public ergebnistest::Ergebnis {
 protected:
  ergebnistest::Gesichert<decltype(ergebniskopf)> kopf_{ergebniskopf};
  ergebnistest::Gesichert<decltype(spaltentext)> spalten_{spaltentext};
  void SetUp() override {
    Ergebnis::SetUp();
    akt.massc = 10.0;
    akt.abmass_oben = 0.005;
    akt.abmass_unten = -0.003;
    akt.punkte = 0;
    std::strcpy(ergebniskopf[4], "Gr. Abw.");
    std::strcpy(spaltentext[0], " Nr.  ");
    sprache(7, 24, "Istwert  Abw.");
  }
  // A gauge-block set task (set kind 1) with the evaluation given, whose set
  // view hands out these blocks.
  void gauge_blocks(std::vector<kalk::satzblock_t> bloecke, int auswertung) {
    satz_ = kalk::satzansicht_t{};
    satz_.zustand = 5;
    satz_.bloecke = static_cast<int32_t>(bloecke.size());
    ergebnistest::testsatz = &satz_;
    ergebnistest::testbloecke = std::move(bloecke);
    amp.mv = 14;
    amp.satzart = 1;
    amp.satzauswertung = auswertung;
  }
  kalk::satzansicht_t satz_{};
};

TEST_F(Tabelle, RuleLines) {
  EXPECT_EQ(fni_Trennlinie(4, 28), 5);
  EXPECT_EQ(zeile(5), REGEL);
  EXPECT_EQ(fni_Trennlinie(5, 19), 6);
  EXPECT_EQ(zeile(6), "   " + std::string(54, '_'));
}

TEST_F(Tabelle, PlainGaugeHeadRowsAndLargestDeviation) {
  punkt(1, 10.002, 0.002);
  punkt(2, 10.007, 0.007);
  punkt(3, 9.996, -0.004);
  EXPECT_EQ(fnl_ErgebnisTabellenkopf(0, 0), 2);  // the last line written
  EXPECT_EQ(zeile(1), " Nr.  Istwert  Abw.");
  EXPECT_EQ(zeile(2), REGEL);
  EXPECT_EQ(fnl_ErgebnisTabelle(2, 0), 7);
  EXPECT_EQ(zeile(3), "     1        10.0020  " + STRICH + "      0.0020  " + STRICH + " ");
  EXPECT_EQ(zeile(4), "     2        10.0070  " + STRICH + "      0.0070      0.0020 ");
  EXPECT_EQ(zeile(5), "     3         9.9960  " + STRICH + "     -0.0040     -0.0010 ");
  EXPECT_EQ(zeile(6), REGEL);
  EXPECT_EQ(zeile(7), "Gr. Abw.:            0.0070 mm   ");
  EXPECT_EQ(zeile(8), "");
  EXPECT_EQ(akt.aussertoleranz, 1);
  EXPECT_DOUBLE_EQ(akt.groesstabweichung, 0.007);
  EXPECT_DOUBLE_EQ(akt.abweichungmax, 0.007);
  EXPECT_DOUBLE_EQ(akt.abweichungmin, -0.004);
  EXPECT_NEAR(akt.tabellenmittel, 10.0016667, 1e-6);
}

// A task whose only point has no result has no largest deviation: the
// closing line shows the no-result mark, not a deviation of 0; with a point
// that has a result beside it, the line shows that point's.
TEST_F(Tabelle, LargestDeviationWithoutAPointWithAResultShowsTheMark) {
  punkt(1, 0.0, 0.0);
  lauf.ohneergebnis[1] = 1;
  EXPECT_EQ(fnl_ErgebnisTabelle(0, 0), 3);
  EXPECT_EQ(zeile(3), "Gr. Abw.:            - ");
  EXPECT_EQ(akt.aussertoleranz, 0);
  punkt(2, 10.002, 0.002);
  EXPECT_EQ(fnl_ErgebnisTabelle(0, 0), 4);
  EXPECT_EQ(zeile(4), "Gr. Abw.:            0.0020 mm   ");
}

TEST_F(Tabelle, ThreadOverWiresMeasuresAgainstThePitchDiameter) {
  amp.mv = 3;
  akt.massa = 20.0;
  akt.abmass_oben = 0.004;
  akt.abmass_unten = 0.0;
  punkt(1, 20.003, 0.003, 0.5);
  punkt(2, 20.006, 0.006, 0.5);
  EXPECT_EQ(fnl_ErgebnisTabelle(0, 0), 4);
  EXPECT_EQ(zeile(1), "     1        20.0030      0.5000      0.0030  " + STRICH + " ");
  EXPECT_EQ(zeile(2), "     2        20.0060      0.5000      0.0060      0.0020 ");
  EXPECT_EQ(akt.aussertoleranz, 1);
}

struct Grenzfall {
  const char* name;
  int toleranzart;
  double wert;
  double betrag;
};

class Grenzen : public Tabelle, public ::testing::WithParamInterface<Grenzfall> {};

// The amount, the flag and the row's amount column: a value is judged as the
// row shows it (four decimals), so that a value shown equal to its limit is
// inside and an amount shown is never 0.0000.
TEST_P(Grenzen, AmountOutsideTheTolerance) {
  const Grenzfall& f = GetParam();
  glob.toleranzart = f.toleranzart;
  punkt(1, f.wert, f.wert - 10.0);
  EXPECT_NEAR(fnd_AusserToleranz(1, 0.0), f.betrag, 1e-9);
  fnl_ErgebnisTabelle(0, 0);
  EXPECT_EQ(akt.aussertoleranz, f.betrag != 0.0 ? 1 : 0);
  const std::string row = zeile(1);
  ASSERT_GE(row.size(), 10u) << row;
  char amount[16];
  std::snprintf(amount, sizeof amount, "%10.4f", f.betrag);
  EXPECT_EQ(row.substr(row.size() - 11, 10), f.betrag != 0.0 ? std::string(amount) : STRICH) << row;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Grenzen,
    ::testing::Values(Grenzfall{"Inside", 1, 10.004, 0.0},
                      Grenzfall{"OneMicronTenthBeyondIsInside", 1, 10.005001, 0.0},
                      // Shown as 10.0050 and 9.9970: at the limits, inside.
                      Grenzfall{"ShownAtTheUpperLimitIsInside", 1, 10.00503, 0.0},
                      Grenzfall{"ShownAtTheLowerLimitIsInside", 1, 9.99696, 0.0},
                      // Shown as 10.0051 and 9.9969: one digit beyond.
                      Grenzfall{"ShownOneDigitAboveIsOutByIt", 1, 10.00506, 0.0001},
                      Grenzfall{"ShownOneDigitBelowIsOutByIt", 1, 9.99694, -0.0001},
                      Grenzfall{"AboveUpper", 1, 10.006, 0.001},
                      Grenzfall{"BelowLower", 1, 9.996, -0.001},
                      // Limit kind 3 checks the lower limit only (its heading
                      // shows the lower limit only), kind 2 the upper one.
                      Grenzfall{"Kind3NeverAbove", 3, 10.006, 0.0},
                      Grenzfall{"Kind3Below", 3, 9.996, -0.001},
                      Grenzfall{"Kind2NeverBelow", 2, 9.990, 0.0},
                      Grenzfall{"Kind2Above", 2, 10.006, 0.001}),
    kuvtest::RowName());

// While inches are shown (six decimals) a value is judged in inches as
// shown: 10.00501 mm and the upper limit 10.005 mm both show 0.393898 in;
// 10.00504 mm shows 0.393899 in, one digit (0.0000254 mm) beyond.
TEST_F(Tabelle, InchesAreJudgedAsShown) {
  akt.zoll = 1;
  nachkomma = 6;
  const struct {
    double wert, betrag;
  } faelle[] = {{10.00501, 0.0}, {10.00504, 0.0000254}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wert);
    punkt(1, f.wert, f.wert - 10.0);
    EXPECT_NEAR(fnd_AusserToleranz(1, 0.0), f.betrag, 1e-12);
  }
}

TEST_F(Tabelle, MeanRowAndATableWithoutPoints) {
  konf.mittelzeile = 1;
  punkt(1, 10.002, 0.002);
  punkt(2, 10.004, 0.004);
  EXPECT_EQ(fnl_ErgebnisTabelle(0, 0), 6);
  std::string strich;
  for (int i = 0; i < 24; ++i) strich += " - ";
  EXPECT_EQ(zeile(3), strich);
  EXPECT_EQ(zeile(4), "   1- 2       10.0030 " + std::string(16, ' ') + "    0.0030   " + STRICH);
  EXPECT_EQ(zeile(5), REGEL);
  // One point: no mean row.
  std::memset(seitenzeile, 0, sizeof seitenzeile);
  akt.punkte = 1;
  EXPECT_EQ(fnl_ErgebnisTabelle(0, 0), 3);
  EXPECT_EQ(zeile(2), REGEL);
  // No points: the mean is 0, not a division by zero.
  akt.punkte = 0;
  akt.tabellenmittel = 99;
  fnl_ErgebnisTabelle(0, 0);
  EXPECT_EQ(akt.tabellenmittel, 0.0);
}

// Taper methods 2, 3, 5 and 6 judge a point by its deviation (the table
// result); the mean row judges the mean of those deviations alike, not the
// mean diameter against a check size these tasks leave at 0.
TEST_F(Tabelle, TaperMeanRowJudgesTheMeanDeviation) {
  konf.mittelzeile = 1;
  amp.mv = 7;
  amp.uv = 1;
  akt.massc = 0.0;
  for (int kv : {2, 3, 5, 6}) {
    SCOPED_TRACE(kv);
    glob.kegelverfahren = kv;
    akt.aussertoleranz = 0;
    punkt(1, 20.1, 0.001);
    punkt(2, 20.2, 0.002);
    const int letzte = fnl_ErgebnisTabelle(0, 0);
    EXPECT_EQ(akt.aussertoleranz, 0);
    std::string mittel;
    for (int l = 1; l <= letzte; ++l)
      if (zeile(l).rfind("   1- 2", 0) == 0) mittel = zeile(l);
    ASSERT_FALSE(mittel.empty());
    EXPECT_EQ(mittel.substr(mittel.size() - STRICH.size()), STRICH) << mittel;
  }
}

TEST_F(Tabelle, LargestChainOfAPitchGaugeFirstRunWinsATie) {
  amp.mv = 5;
  akt.massb = 1.0;
  akt.abmass_oben = 0.002;
  akt.abmass_unten = -0.002;
  std::strcpy(ergebniskopf[1], "Kette");
  sprache(6, 57, "von/bis");
  const double werte[3] = {0.002, -0.003, 0.003};
  for (int p = 1; p <= 3; ++p) {
    punkt(p, p + werte[p - 1], werte[p - 1]);
    messerg[p].gaenge = p;
  }
  int letzte = fnl_ErgebnisTabelle(0, 0);
  EXPECT_EQ(zeile(1).substr(0, 10), "    0/ 1  ");
  EXPECT_EQ(zeile(letzte - 1), "Kette:               -0.0030 mm   ");
  EXPECT_EQ(zeile(letzte), "von/bis  1 /  2");
  EXPECT_EQ(akt.aussertoleranz, 1);
}

TEST_F(Tabelle, GearOverBallsKeepsTheLargestResult) {
  amp.mv = 12;
  amp.uv = 0;
  ergebnistest::kugelart = 1;
  sprache(7, 16, "Zahnrad");
  punkt(1, 30.001, 0.001);
  punkt(2, 29.996, -0.004);
  messerg[1].anzeige[1] = 2.5;
  EXPECT_EQ(fnl_ErgebnisTabellenkopf(0, 0), 3);
  EXPECT_EQ(zeile(1), " Nr.  Zahnrad");
  EXPECT_EQ(zeile(2), "    /Y");
  fnl_ErgebnisTabelle(3, 0);
  EXPECT_EQ(zeile(4).substr(0, 14), " 1/   2.500   ");
  EXPECT_DOUBLE_EQ(akt.groesstabweichung, -0.004);
  EXPECT_EQ(akt.aussertoleranz, 0);  // no amounts for gears; the page's verdict decides
}

TEST_F(Tabelle, TaperWithOnePointShowsNoMeasuredTaper) {
  amp.mv = 7;
  amp.uv = 0;
  glob.kegelverfahren = 1;
  std::strcpy(ergebniskopf[9], "Kegel");
  akt.groesstabweichung = 0.5;
  punkt(1, 0.01, 0.01);
  int letzte = fnl_ErgebnisTabelle(0, 0);
  EXPECT_EQ(zeile(letzte - 1), "Kegel:                " "-" " ");
  EXPECT_EQ(akt.groesstabweichung, 0.0);
}

// The text without the blanks around it.
std::string trimmed(const std::string& t) {
  const size_t a = t.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// Points at one position along the taper, or a taper of positions and
// diameters: only positions that span a length give a taper, its deviation
// and its verdict; the points' diameters are judged by no limit of their own
// (the limits are the taper's).
TEST_F(Tabelle, TaperNeedsTwoPositions) {
  amp.mv = 7;
  amp.uv = 0;
  glob.kegelverfahren = 1;
  seriell.winkelanzeige = 0;
  akt.mitabweichung = 1;
  akt.kegelvj = 0.05;
  akt.kegellaenge = 50.0;
  akt.abmass_oben = 0.02;
  akt.abmass_unten = 0.0;
  std::strcpy(ergebniskopf[9], "Kegel");
  struct Fall {
    double z1, z2;
    const char* kegel;
    double abweichung;
    int aussen;
  };
  // 20 mm and 22.51 mm: the taper 0.0502 over 50 mm is 0.01 above 1:20.
  for (const Fall& f : {Fall{10.0, 10.0, "-", 0.0, 0}, Fall{10.0, 60.0, "0.05020", 0.01, 0},
                        Fall{10.0, 30.0, "0.12550", 3.775, 1}}) {
    SCOPED_TRACE(f.z2);
    akt.groesstabweichung = 0.5;
    akt.aussertoleranz = 1;
    punkt(1, 20.0, 0.0);
    punkt(2, 22.51, 0.0);
    messerg[1].anzeige[1] = f.z1;
    messerg[2].anzeige[1] = f.z2;
    const int letzte = fnl_ErgebnisTabelle(0, 0);
    for (int p : {1, 2}) EXPECT_EQ(zeile(p).substr(zeile(p).size() - 11), STRICH + " ") << zeile(p);
    const std::string kegelzeile = zeile(letzte - 1);
    ASSERT_EQ(kegelzeile.rfind("Kegel:", 0), 0u) << kegelzeile;
    const size_t wert = kegelzeile.find_first_not_of(' ', 6);
    ASSERT_NE(wert, std::string::npos) << kegelzeile;
    EXPECT_EQ(kegelzeile.substr(wert, kegelzeile.find(' ', wert) - wert), f.kegel) << kegelzeile;
    // The deviation line: its value, or the no-value mark without a taper.
    const std::string abweichungszeile = zeile(letzte);
    const size_t doppelpunkt = abweichungszeile.find(':');
    ASSERT_NE(doppelpunkt, std::string::npos) << abweichungszeile;
    const std::string abweichung = abweichungszeile.substr(doppelpunkt + 1);
    if (f.z1 == f.z2) {
      EXPECT_EQ(trimmed(abweichung), "-") << abweichungszeile;
    } else {
      EXPECT_NE(abweichung.find(f.aussen ? "3.7750" : "0.0100"), std::string::npos)
          << abweichungszeile;
    }
    EXPECT_NEAR(akt.groesstabweichung, f.abweichung, 1e-9);
    EXPECT_EQ(akt.aussertoleranz, f.aussen);
    EXPECT_EQ(kalk::kegel_ohne_ergebnis(), f.z1 == f.z2);
  }
}

TEST_F(Tabelle, GaugeBlockSetRunningListLeavesColumnsOutForItsPoints) {
  amp.mv = 14;
  amp.satzart = 1;
  amp.satzauswertung = 1;
  for (int p = 1; p <= 8; ++p) punkt(p, 10.0, 0.0, 0.0);
  EXPECT_EQ(fnl_ErgebnisTabellenkopf(0, 1), 2);
  EXPECT_EQ(zeile(1), " Nr.  Istwert  Abw.");
  fnl_ErgebnisTabelle(2, 1);
  EXPECT_EQ(zeile(8), "     6        10.0000      0.0000      0.0000  " + STRICH + " ");
  EXPECT_EQ(zeile(9), "     7        10.0000  " + STRICH + " ");
  EXPECT_EQ(zeile(10), "     8        10.0000  " + STRICH + " ");
}

TEST_F(Tabelle, GaugeBlockSetPageRowsByBlock) {
  kalk::satzansicht_t satz{};
  satz.zustand = 3;
  satz.bloecke = 2;
  ergebnistest::testsatz = &satz;
  ergebnistest::testzeilen = {"block 1", "block 2"};
  amp.mv = 14;
  amp.satzart = 3;
  sprache(7, 10, " Nr.   Sollmass");
  EXPECT_EQ(fnl_ErgebnisTabellenkopf(0, 0), 3);
  EXPECT_EQ(zeile(1), " Nr.   Sollmass");
  EXPECT_EQ(zeile(2), std::string(22, ' ') + "(\xB5m  )");
  EXPECT_EQ(fnl_ErgebnisTabelle(3, 0), 6);
  EXPECT_EQ(zeile(4), "block 1ABC");
  EXPECT_EQ(zeile(5), "block 2ABC");
  EXPECT_EQ(zeile(6), REGEL);
  // Set kind 1, evaluation 2: a row built from the block, marked when the
  // mean lies outside its tolerance.
  amp.satzart = 1;
  amp.satzauswertung = 2;
  satz.bloecke = 1;
  // clang-format off
  ergebnistest::testbloecke = {
      {10.0, 10.0001, -0.00012, 0.00012, 10.0003, {0.0001, 0.0002, 0.0003}, 0.001, 0, 0,
       0.3, 0.2, -1}};
  // clang-format on
  EXPECT_EQ(fnl_ErgebnisTabelle(10, 0), 12);
  EXPECT_EQ(zeile(11), " 1   10.0000   -0.1/0.1        10.0001      10.0003     0.3   0.1   0.2   0.3   *");
}

// Set kind 1 with evaluation 1: the head of the block table and the head of
// the coefficient lines are the aligned texts of section 10 that twin the
// CSV heads of the same lines.
TEST_F(Tabelle, GaugeBlockSetEvaluationOneHeadsAreTheSectionTenTexts) {
  // clang-format off
  gauge_blocks({{10.0, 10.0001, -0.00012, 0.00012, 10.0003, {0.0001, 0.0002, 0.0003}, 0.001, 0, 0,
                 0.3, 0.2, -1}}, 1);
  // clang-format on
  sprache(10, 8, "    Spanne   max    Mitte");
  sprache(10, 9, "    abweichung  Oa   Oe");
  EXPECT_EQ(fnl_ErgebnisTabellenkopf(0, 0), 3);
  EXPECT_EQ(zeile(1), "    Spanne   max    Mitte");
  int letzte = fnl_ErgebnisTabelle(3, 0);
  bool koeffizientenkopf = false;
  for (int i = 4; i <= letzte; ++i) koeffizientenkopf = koeffizientenkopf || zeile(i) == "    abweichung  Oa   Oe";
  EXPECT_TRUE(koeffizientenkopf);
}

// A gauge block whose evaluation lacks readings (two readings, no corners
// and no closing reading): the row shows the no-result mark for every
// evaluated value, draws no grade and no out-of-limit mark; the sizes and
// the reference stay.
TEST_F(Tabelle, GaugeBlockWithoutEvaluationShowsTheMarkAndNoGrade) {
  gauge_blocks(
      {{10.0, 10.0001, -0.00012, 0.00012, 0.0, {0.0, 0.0, 0.0}, 0.001, 0, 1, 0.0, 0.0, -1}}, 2);
  EXPECT_EQ(fnl_ErgebnisTabelle(10, 0), 12);
  EXPECT_EQ(zeile(11),
            " 1   10.0000   -0.1/0.1        10.0001            -       -     -     -     -");
  amp.satzauswertung = 1;
  // Results the statistics wrote from the two readings (reference and
  // centre 0.5 um apart) are no evaluation of the block: the row shows none.
  for (int k = 0; k < 8; ++k) fnv_EndmassErgebnisSetzen(1, k, 0.0);
  fnv_EndmassErgebnisSetzen(1, 1, 0.5);
  fnl_ErgebnisTabelle(10, 0);
  EXPECT_EQ(zeile(11), "  1    10.0000     0.1      -       -       -       -            -    -");
}

// Set kind 1 with evaluation 1: each row shows its block's evaluation as
// the set view hands it (variation, largest deviation, difference to the
// reference, centre deviation and length, grade), whatever the result
// elements hold; a block not measured yet shows no value at all, its
// reference not even.
TEST_F(Tabelle, GaugeBlockRowsShowTheBlocksEvaluationAndNothingForABlockNotMeasured) {
  // clang-format off
  gauge_blocks({{10.0, 10.0001, -0.0002, 0.0002, 10.0003, {0.00017, 0.00037, 0.0002}, 0.0, 0, 0,
                 0.37, 0.2, 2},
                {20.0, 0.0, -0.0002, 0.0002, 0.0, {0.0, 0.0, 0.0}, 0.0, 1, 1, 0.0, 0.0, -1}}, 1);
  // clang-format on
  for (int k = 0; k < 8; ++k) fnv_EndmassErgebnisSetzen(1, k, 999.0);
  fnl_ErgebnisTabelle(10, 0);
  EXPECT_EQ(zeile(11), "  1    10.0000     0.1    0.2     0.4     0.2     0.3      10.0003    2");
  EXPECT_EQ(zeile(12), "  2    20.0000       -      -       -       -       -            -    -");
  amp.satzauswertung = 2;
  fnl_ErgebnisTabelle(10, 0);
  EXPECT_EQ(zeile(12),
            " 2   20.0000   -0.2/0.2              -            -       -     -     -     -");
}

TEST_F(Tabelle, InstrumentTableRowsAndErrorTerms) {
  amp.mv = 9;
  for (double& f : serie.fehlerwert) f = -1.0;
  serie.fehlerwert[0] = 0.004;  // fe
  serie.grenze_fe = 0.003;
  serie.gemessen[0] = 2;
  serie.startpos[0] = 0.0;
  serie.posoffset[1][0] = 1.0;
  serie.posoffset[2][0] = 2.0;
  messpunkt[1][2] = 0.999;
  messpunkt[2][2] = 2.002;
  sprache(7, 19, "  Nr.  Position    Anzeige    Abweichung");
  EXPECT_EQ(fnl_ErgebnisTabellenkopf(0, 0), 2);
  EXPECT_EQ(zeile(1), "  Nr.  Position    Anzeige    Abweichung");
  EXPECT_EQ(zeile(2), REGEL);
  int letzte = fnl_ErgebnisTabelle(2, 0);
  auto reihe = [](const char* nr, const char* pos, const char* anz, const char* abw) {
    std::string r(80, ' ');
    r.replace(0, 3, nr);
    r.replace(6, 10, pos);
    r.replace(19, 10, anz);
    r.replace(31, 10, abw);
    return r;
  };
  EXPECT_EQ(zeile(3), reihe("  1", "    1.0000", "    0.9990", "    0.0010"));
  EXPECT_EQ(zeile(4), reihe("  2", "    2.0000", "    2.0020", "   -0.0020"));
  EXPECT_EQ(zeile(5), REGEL);
  EXPECT_EQ(zeile(letzte - 1), "     fe           4.0         3.0         1.0 ");
  EXPECT_EQ(akt.aussertoleranz, 1);
}

TEST_F(Tabelle, NoWriterRunsPastTheLastPageLine) {
  // A long instrument table and a long point table started near the end.
  amp.mv = 9;
  for (double& f : serie.fehlerwert) f = 0.001;
  serie.gemessen[0] = serie.gemessen[1] = 400;
  serie.gemessen[3] = 400;
  int letzte = fnl_ErgebnisTabelle(1800, 0);
  EXPECT_LE(letzte, 2004);
  amp.mv = 1;
  for (int p = 1; p <= 200; ++p) punkt(p, 10.0, 0.0);
  konf.mittelzeile = 1;
  letzte = fnl_ErgebnisTabelle(1950, 0);
  EXPECT_LE(letzte, 2004);
  EXPECT_EQ(fnl_ErgebnisTabellenkopf(2004, 0), 2004);
  EXPECT_EQ(fni_Trennlinie(2004, 28), 2004);
  EXPECT_EQ(zeile(2005), "");
  for (int i = 1; i <= SEITENZEILEN; ++i) ASSERT_LT(std::strlen(seitenzeile[i - 1]), 100u) << i;
}

TEST_F(Tabelle, RangeTableReadsTheSpreadStoreOnlyWithinItsRoom) {
  amp.mv = 9;
  for (double& f : serie.fehlerwert) f = -1.0;
  serie.fehlerwert[4] = 0.001;  // fw
  serie.gemessen[3] = 6;
  streuung[1] = 0.001;
  streuung[2] = 0.002;
  streuung[3] = 0.003;
  int letzte = fnl_ErgebnisTabelle(0, 0);
  int erste = 0;
  for (int i = 1; i <= letzte; ++i)
    if (zeile(i).compare(0, 3, "  1") == 0) erste = i;
  ASSERT_GT(erste, 0);
  EXPECT_EQ(zeile(erste).substr(24, 10), "    0.0010");
  EXPECT_EQ(zeile(erste + 2).substr(24, 10), "    0.0030");
  EXPECT_EQ(zeile(erste + 3).substr(24, 10), std::string(10, ' '));
  EXPECT_EQ(zeile(erste + 5).substr(0, 3), "  6");
}

}  // namespace
