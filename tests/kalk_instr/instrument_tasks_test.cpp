// Calibration of a dial gauge over its range (method 9): positions and their
// editing, evaluation of every error term from fixture readings, the
// out-of-tolerance test, buttons, repetition and end of a term, the task
// title and the off-line flag.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "instrument_state.h"

using namespace kalk;
using instrtest::line;
using instrtest::list_lines;

namespace {

// Feeds fixed positions and readings straight into the shared records and then calls the core as
// the screens do. Column 0 of the series is the forward run and column 1 the fine series;
// serie.fehlerart picks the term (0 fe, 1 fu, 2 fges, 3 ft, 4 fw, 5 fmax, 6 fme), and its result
// lands in serie.fehlerwert, where -1 means unmeasured. A deviation is the position minus the
// reading: 0.2 - 0.2010 = -0.0010.
class DialGauge : public ::testing::Test {
 protected:
  void SetUp() override { instrtest::plain_task(); }

  // Five positions 0.2 .. 1.0 mm from start 0 (regular step 0.2).
  static void five_positions() {
    serie.startpos[0] = 0.0;
    serie.schritt[0] = 0.2;
    serie.anzahl[0] = 5;
    // Offsets are counted from element 1, so position 1 lies at 0.2 here, not at the start. A
    // series built by the core begins at its start instead.
    for (int i = 0; i <= 400; ++i) serie.posoffset[i][0] = i * 0.2;
  }
  // The forward run of the fixture: deviations -0.0010, 0.0005, -0.0020,
  // 0.0000, 0.0010 at the five positions (element 1 and element 2), and the
  // backward run taken from 1.0 down to 0.2: deviations -0.0005, 0, -0.0010,
  // -0.0010, 0 at positions 1..5 (element 3 in reverse order).
  static void forward_and_backward() {
    const double vor[6] = {0, 0.2010, 0.3995, 0.6020, 0.8000, 0.9990};
    const double rueck[6] = {0, 0.2005, 0.4000, 0.6010, 0.8010, 1.0000};
    for (int i = 1; i <= 5; ++i) {
      messpunkt[i][1] = messpunkt[i][2] = vor[i];
      // The backward run starts at the far end: the reading for position 5 is stored as point 1
      // and the one for position 1 as point 5.
      messpunkt[6 - i][3] = rueck[i];
    }
  }
  // Three points of column 1 from `start` with positions `pitch` apart,
  // read as given (element 1).
  static void three_of_column_one(double start, double pitch, double r1, double r2, double r3) {
    serie.startpos[1] = start;
    serie.anzahl[1] = 3;
    // Point 1 lies one pitch behind the start: start 0.4 with pitch 0.01 gives the positions 0.41,
    // 0.42 and 0.43.
    for (int i = 0; i <= 400; ++i) serie.posoffset[i][1] = i * pitch;
    messpunkt[1][1] = r1;
    messpunkt[2][1] = r2;
    messpunkt[3][1] = r3;
    akt.punkte = 3;
  }
  static void edit(int kind, int a, const char* text, std::string* back = nullptr) {
    char buffer[100];
    std::strcpy(buffer, text);
    char* p = buffer;
    // The three text arguments share one buffer, which is enough for edits that type a single
    // value. What the core writes back is read from that same buffer.
    fnv_EditfelderMessmittel(kind, a, &p, &p, &p);
    if (back) *back = buffer;
  }
};

TEST_F(DialGauge, StepEditRoundsToTheSmallestStepAndListsThePositions) {
  serie.mindestschritt = 0.005;
  std::string back;
  // 0.013 is 2.6 smallest steps of 0.005 and becomes 2 of them, so the step is rounded down to
  // 0.01, not to the nearer 0.015.
  edit(2, 0, "0.013", &back);
  EXPECT_DOUBLE_EQ(serie.schritt[0], 0.01);
  EXPECT_EQ(back, "   0.0100");
  edit(2, 0, "0.001", &back);  // below the smallest step: the step stays
  EXPECT_DOUBLE_EQ(serie.schritt[0], 0.01);
  serie.mindestschritt = 0.01;
  // Position 1 is the start (0), the last the range's end.
  edit(2, 0, "0.2");
  // The range 0 to 1 holds five steps of 0.2, and the start counts as a position too, which makes
  // six.
  EXPECT_EQ(serie.anzahl[0], 6);
  EXPECT_EQ(list_lines(), (std::vector<std::string>{"    0.0000 mm  ", "    0.2000 mm  ",
                                                    "    0.4000 mm  ", "    0.6000 mm  ",
                                                    "    0.8000 mm  ", "    1.0000 mm  ", " "}));
}

TEST_F(DialGauge, AStepThatIsNoNumberIsRefused) {
  serie.mindestschritt = 0.005;
  edit(2, 0, "0.01");
  // A comparison with NaN is false, so a plain test against the smallest step would not stop it;
  // 1e999 is too large for a double and reads as infinity. The step before has to stay and be
  // shown again.
  for (const char* typed : {"nan", "NaN", "-nan", "inf", "1e999"}) {
    std::string back;
    edit(2, 0, typed, &back);
    EXPECT_DOUBLE_EQ(serie.schritt[0], 0.01) << typed;
    EXPECT_EQ(back, "   0.0100") << typed;
  }
}

TEST_F(DialGauge, PositionsScreenOfAnUnmeasuredAndAMeasuredTerm) {
  five_positions();
  glob.endpos = 1.0;
  char *start, *step, *end, *u1, *u2;
  int state = -1, measured = -1;
  // The texts come back as pointers set by the core, so the test passes no buffers.
  fnv_PositionenMessmittel(0, &start, &u1, &step, &u2, &end, &state, &measured);
  EXPECT_STREQ(start, "   0.0000");
  EXPECT_STREQ(step, "   0.2000");
  EXPECT_STREQ(end, "   1.0000");
  EXPECT_STREQ(u1, "mm  ");
  EXPECT_EQ(state, 0);
  EXPECT_EQ(measured, 0);
  EXPECT_EQ(line(6), " ");
  // Measured with three points: the list ends behind them.
  serie.fehlerwert[0] = 0.003;
  serie.gemessen[0] = 3;
  fnv_PositionenMessmittel(0, &start, &u1, &step, &u2, &end, &state, &measured);
  EXPECT_EQ(state, 1);
  EXPECT_EQ(measured, 1);
  EXPECT_EQ(line(4), " ");
}

TEST_F(DialGauge, EvaluatesFeAndTestsItsLimitPointByPoint) {
  five_positions();
  forward_and_backward();
  serie.fehlerart = 0;
  serie.grenze_fe = 0.002;
  EXPECT_EQ(fnb_MessmittelAusserToleranz(1), 0);  // one point has no span
  EXPECT_EQ(fnb_MessmittelAusserToleranz(2), 0);  // span 0.0015
  // Points 1 to 3 reach from -0.0020 to 0.0005, which is above the limit of 0.002.
  EXPECT_EQ(fnb_MessmittelAusserToleranz(3), 1);  // span 0.0025
  akt.punkte = 5;
  fnv_AuswertungMessmittel();
  // Over five points the span runs from -0.0020 at point 3 to 0.0010 at point 5.
  EXPECT_NEAR(serie.fehlerwert[0], 0.0030, 1e-12);
  EXPECT_EQ(serie.gemessen[0], 5);
}

TEST_F(DialGauge, ASinglePointLeavesFeUnmeasured) {
  five_positions();
  forward_and_backward();
  // A span needs two points, so one reading must leave the term unmeasured and not give a result
  // of 0.
  akt.punkte = 1;
  fnv_AuswertungMessmittel();
  EXPECT_EQ(serie.fehlerwert[0], -1.0);
}

TEST_F(DialGauge, EvaluatesFuAndFgesAndBuildsTheFineSeriesAroundTheLargestJump) {
  five_positions();
  forward_and_backward();
  serie.gemessen[0] = 5;
  serie.fehlerart = 1;
  // fu pairs each forward reading with a backward one, so it has to wait until the backward run
  // has the five points noted in gemessen[0].
  akt.punkte = 4;  // fewer than the forward run: nothing happens
  fnv_AuswertungMessmittel();
  EXPECT_EQ(serie.fehlerwert[1], -1.0);
  EXPECT_EQ(serie.fehlerwert[2], -1.0);
  akt.punkte = 5;
  fnv_AuswertungMessmittel();
  // Points 3, 4 and 5 each differ by 0.0010 between the runs, points 1 and 2 by 0.0005. fges is
  // the span over the deviations of both runs together.
  EXPECT_NEAR(serie.fehlerwert[1], 0.0010, 1e-12);  // largest |f - b|
  EXPECT_NEAR(serie.fehlerwert[2], 0.0030, 1e-12);  // 0.0010 - (-0.0020)
  EXPECT_EQ(serie.gemessen[2], 5);
  // The largest change of the forward deviations lies between points 2
  // and 3 (0.0025): the fine series runs from 0.4 to 0.6 in 0.01 steps,
  // its first position at its start.
  EXPECT_NEAR(serie.startpos[1], 0.4, 1e-12);
  EXPECT_NEAR(glob.endpos, 0.6, 1e-12);
  EXPECT_DOUBLE_EQ(serie.schritt[1], 0.01);
  // 0.2 mm in steps of 0.01 makes 20 steps and 21 positions; the last offset is counted from the
  // new start, so it is 0.2 and not 0.6.
  EXPECT_EQ(serie.anzahl[1], 21);
  EXPECT_DOUBLE_EQ(serie.posoffset[1][1], 0.0);
  EXPECT_NEAR(serie.posoffset[21][1], 0.2, 1e-12);
}

// Positions of column 1 that the quality system's task file gave are kept:
// the fine series is not searched around the largest jump.
TEST_F(DialGauge, FineSeriesFromTheTaskFileIsKept) {
  five_positions();
  forward_and_backward();
  serie.gemessen[0] = 5;
  serie.fehlerart = 1;
  serie.startpos[1] = 0.7;
  serie.schritt[1] = 0.05;
  glob.endpos = 0.9;
  // This flag keeps the start, end and step given above; just the count is worked out from them.
  lauf.auftragspositionen = 1;
  akt.punkte = 5;
  fnv_AuswertungMessmittel();
  EXPECT_DOUBLE_EQ(serie.startpos[1], 0.7);
  EXPECT_DOUBLE_EQ(glob.endpos, 0.9);
  EXPECT_DOUBLE_EQ(serie.schritt[1], 0.05);
  EXPECT_EQ(serie.anzahl[1], 5);  // 0.7, 0.75, ..., 0.9
  // plain_task() does not clear this flag, so the test takes it back itself.
  lauf.auftragspositionen = 0;
}

TEST_F(DialGauge, HysteresisAndSpanLimitsFromTheLastPointBack) {
  five_positions();
  forward_and_backward();
  serie.gemessen[0] = 5;
  serie.fehlerart = 2;
  // The wide fges limit leaves the decision to fu here; further down the fu limit is raised above
  // the largest difference, 0.0010, so that fges decides.
  serie.grenze_fu = 0.0008;
  serie.grenze_fges = 1.0;
  EXPECT_EQ(fnb_MessmittelAusserToleranz(1), 1);  // |f5 - b5| = 0.0010
  serie.grenze_fu = 0.002;
  serie.grenze_fges = 0.0025;
  EXPECT_EQ(fnb_MessmittelAusserToleranz(2), 0);  // points 5 and 4: span 0.0020
  // The span over points 5 to 3 is 0.0010 - (-0.0020) = 0.0030, above the limit of 0.0025.
  EXPECT_EQ(fnb_MessmittelAusserToleranz(3), 1);  // point 3 brings -0.0020
  EXPECT_EQ(fnb_MessmittelAusserToleranz(9), 1);  // never before point 1
}

TEST_F(DialGauge, ReadingsBeyondTheForwardRunAreNotRead) {
  five_positions();
  forward_and_backward();
  // With seven points counted, the sixth backward reading would be looked up at element 0. The 50
  // there would spoil both terms if the count were not held to the five points of the forward run.
  messpunkt[0][3] = 50.0;  // outside the run: must not count
  serie.gemessen[0] = 5;
  serie.fehlerart = 1;
  akt.punkte = 7;
  fnv_AuswertungMessmittel();
  EXPECT_NEAR(serie.fehlerwert[1], 0.0010, 1e-12);
  EXPECT_NEAR(serie.fehlerwert[2], 0.0030, 1e-12);
}

TEST_F(DialGauge, EvaluatesFtOverTheFineSeries) {
  serie.schritt[1] = 0.01;
  // Deviations -0.0002, 0.0005, -0.0001.
  three_of_column_one(0.4, 0.01, 0.4102, 0.4195, 0.4301);
  serie.fehlerart = 3;
  fnv_AuswertungMessmittel();
  // The span is 0.0005 - (-0.0002). The number of points goes into gemessen[1], so the index of
  // gemessen is not the number of the term.
  EXPECT_NEAR(serie.fehlerwert[3], 0.0007, 1e-12);
  EXPECT_EQ(serie.gemessen[1], 3);
}

TEST_F(DialGauge, EvaluatesFwFromTheSpreadsOfItsThreePositions) {
  streuung[1] = 0.0003;
  streuung[2] = 0.0008;
  streuung[3] = 0.0005;
  messsystem.wegsteuerung = 1;
  serie.fehlerart = 4;
  serie.grenze_fw = 0.0006;
  EXPECT_EQ(fnb_MessmittelAusserToleranz(1), 0);
  EXPECT_EQ(fnb_MessmittelAusserToleranz(2), 1);
  // The check has to answer 0 beyond the third position, where fw has no spread to test.
  EXPECT_EQ(fnb_MessmittelAusserToleranz(5), 0);  // no spread beyond point 3
  akt.punkte = 5;
  fnv_AuswertungMessmittel();
  // The result is the largest of the three spreads, not their span or mean.
  EXPECT_DOUBLE_EQ(serie.fehlerwert[4], 0.0008);
  EXPECT_EQ(serie.gemessen[3], 5);
  EXPECT_EQ(fwrichtung, 1);
}

TEST_F(DialGauge, FmaxTakesTheLargestOfSpanAndBothExtremes) {
  amp.mv = 10;
  // Deviations 0.0004, 0.0011, 0.0002: span 0.0009, max 0.0011.
  three_of_column_one(0.0, 0.1, 0.0996, 0.1989, 0.2998);
  serie.fehlerart = 5;
  fnv_AuswertungMessmittel();
  // The largest deviation, 0.0011, is above the span of 0.0009, so it decides; a result from the
  // span alone would be too small.
  EXPECT_NEAR(serie.fehlerwert[5], 0.0011, 1e-12);
}

TEST_F(DialGauge, FwPositionsStaySortedAndAFourthKeepsTheThreeSmallest) {
  // With fw selected, edits 3 and 4 work on the list of fw positions and not on a measuring
  // series.
  serie.fehlerart = 4;
  for (const char* v : {"0.5", "0.2", "0.8", "0.1"}) edit(3, 0, v);
  EXPECT_EQ(serie.fwanzahl, 3);
  EXPECT_DOUBLE_EQ(serie.fwpositionen[0], 0.1);
  EXPECT_DOUBLE_EQ(serie.fwpositionen[1], 0.2);
  EXPECT_DOUBLE_EQ(serie.fwpositionen[2], 0.5);
  edit(4, 7, "");  // outside 1..3: nothing
  EXPECT_EQ(serie.fwanzahl, 3);
  // Entries are numbered from 1 but stored from 0, so deleting entry 1 takes away fwpositionen[0],
  // the 0.1.
  edit(4, 1, "");
  EXPECT_EQ(serie.fwanzahl, 2);
  EXPECT_DOUBLE_EQ(serie.fwpositionen[0], 0.2);
}

TEST_F(DialGauge, StartAndEndEditsKeepValuesOutsideTheRange) {
  five_positions();
  std::string back;
  edit(1, 0, "0.3", &back);
  EXPECT_DOUBLE_EQ(serie.startpos[0], 0.3);
  EXPECT_DOUBLE_EQ(messsystem.startoffset[0], 0.3);
  EXPECT_EQ(back, "   0.3000");
  // From 0.3 to the range's end at 1.0 there is room for 3.5 steps of 0.2; three whole steps and
  // the start make four positions.
  EXPECT_EQ(serie.anzahl[0], 4);  // 0.3, 0.5, 0.7, 0.9 lie within the range
  edit(1, 0, "1.5", &back);
  EXPECT_DOUBLE_EQ(serie.startpos[0], 0.3);
  EXPECT_EQ(back, "   0.3000");
  serie.startpos[1] = 0.4;
  edit(8, 0, "0.6", &back);
  EXPECT_DOUBLE_EQ(glob.endpos, 0.6);
  edit(8, 0, "0.2", &back);  // below the start of column 1
  EXPECT_DOUBLE_EQ(glob.endpos, 0.6);
  EXPECT_EQ(back, "   0.6000");
  akt.zoll = 1;  // typed in inches
  edit(1, 0, "0.01", &back);
  // 0.01 inch times 25.4 is 0.254 mm; the record stays in millimetres whatever unit is typed.
  EXPECT_DOUBLE_EQ(serie.startpos[0], 0.254);
}

TEST_F(DialGauge, AddingAndDeletingPositionsMakeAnIrregularSeries) {
  five_positions();
  edit(3, 0, "0.5");
  EXPECT_EQ(serie.anzahl[0], 6);
  // A step of 0 marks the series as irregular. The new position is sorted in between 0.4 and 0.6
  // and becomes number 3.
  EXPECT_EQ(serie.schritt[0], 0.0);
  EXPECT_DOUBLE_EQ(serie.posoffset[3][0], 0.5);
  EXPECT_EQ(line(3), "    0.5000 mm  ");
  for (int a : {0, 7, -1}) {  // outside 1..count: nothing changes
    edit(4, a, "");
    EXPECT_EQ(serie.anzahl[0], 6) << a;
  }
  edit(4, 3, "");
  EXPECT_EQ(serie.anzahl[0], 5);
  EXPECT_NEAR(serie.posoffset[3][0], 0.6, 1e-12);
}

TEST_F(DialGauge, AFullPositionTableTakesNoFurtherPosition) {
  // The range is widened so that 0.5 lies inside it and the full table is the one reason left to
  // refuse it.
  serie.bereichsende = 1000.0;
  serie.anzahl[0] = 400;
  for (int i = 1; i <= 400; ++i) serie.posoffset[i][0] = i * 1.0;
  const serie_t vorher = serie;
  edit(3, 0, "0.5");
  EXPECT_EQ(serie.anzahl[0], 400);
  EXPECT_EQ(std::memcmp(&serie.posoffset, &vorher.posoffset, sizeof serie.posoffset), 0);
  EXPECT_EQ(std::memcmp(serie.fwpositionen, vorher.fwpositionen, sizeof serie.fwpositionen), 0);
}

TEST_F(DialGauge, ASmallestStepOfZeroIsRefused) {
  five_positions();
  forward_and_backward();
  // No step is a multiple of zero, so the edit keeps the old step and the evaluation below builds
  // no fine series, leaving its count and step at 0.
  serie.mindestschritt = 0.0;
  edit(2, 0, "0.3");
  EXPECT_DOUBLE_EQ(serie.schritt[0], 0.2);
  serie.gemessen[0] = 5;
  serie.fehlerart = 1;
  akt.punkte = 5;
  fnv_AuswertungMessmittel();  // would build the fine series
  EXPECT_EQ(serie.anzahl[1], 0);
  EXPECT_EQ(serie.schritt[1], 0.0);
}

TEST_F(DialGauge, ButtonsOfMethod9AndAnOutsideFtTask) {
  char* names[5] = {};
  char* texts[5] = {};
  int16_t selected = -1;
  int flags[7] = {}, buttons = 0;
  serie.fehlerwert[0] = 0.0032;
  serie.fehlerart = 0;
  fnv_RadiobuttonMessmittel(names, &selected, texts, flags, &buttons);
  EXPECT_STREQ(names[0], "fe");
  EXPECT_STREQ(names[4], "fw");
  EXPECT_EQ(buttons, 5);
  EXPECT_EQ(std::vector<int>(flags, flags + 7), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(selected, 1);  // fe is done: the lowest open term
  EXPECT_STREQ(texts[0], "fe =   0.0032 mm  ");
  EXPECT_STREQ(texts[1], "");
  // A given task enables just the button of its term and selects it, although fu is still open.
  glob.messmittelvorgabe = 13;
  fnv_RadiobuttonMessmittel(names, &selected, texts, flags, &buttons);
  EXPECT_EQ(std::vector<int>(flags, flags + 5), (std::vector<int>{0, 0, 0, 1, 0}));
  EXPECT_EQ(selected, 3);
  EXPECT_EQ(serie.fehlerart, 3);
}

TEST_F(DialGauge, ButtonsOfMethod10) {
  amp.mv = 10;
  char* names[5] = {};
  char* texts[5] = {};
  int16_t selected = -1;
  int flags[7] = {}, buttons = 0;
  serie.fehlerart = 4;
  fnv_RadiobuttonMessmittel(names, &selected, texts, flags, &buttons);
  EXPECT_EQ(buttons, 3);
  // Buttons and terms are numbered differently in method 10: button 0 stands for term 6, button 1
  // for term 4 and button 2 for term 5.
  EXPECT_EQ(selected, 1);  // fw open: the last test wins
  EXPECT_EQ(serie.fehlerart, 4);
  serie.fehlerwert[4] = 0.001;
  fnv_RadiobuttonMessmittel(names, &selected, texts, flags, &buttons);
  EXPECT_EQ(selected, 0);  // fw done, fme open
  EXPECT_EQ(serie.fehlerart, 6);
  EXPECT_STREQ(texts[1], "fw =   0.0010 mm  ");
  // 16 leads to term 5, while 13 led to term 3 in method 9, so the term is not simply the number
  // less 10.
  glob.messmittelvorgabe = 16;
  fnv_RadiobuttonMessmittel(names, &selected, texts, flags, &buttons);
  EXPECT_EQ(std::vector<int>(flags, flags + 3), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(serie.fehlerart, 5);
}

TEST_F(DialGauge, RepeatingFeClearsTheTermsThatDependOnIt) {
  for (double& w : serie.fehlerwert) w = 0.001;
  serie.gemessen[0] = 5;
  serie.fehlerart = 0;
  EXPECT_EQ(fnb_WiederholungMessmittel(), 1);
  // fu and fges use the forward run of fe, and the fine series of ft is placed by it, so these
  // three go back to -1 together with fe. fw, fmax and fme keep their values.
  EXPECT_EQ(std::vector<double>(serie.fehlerwert, serie.fehlerwert + 7),
            (std::vector<double>{-1, -1, -1, -1, 0.001, 0.001, 0.001}));
  EXPECT_EQ(serie.gemessen[0], 0);
}

TEST_F(DialGauge, EndOfATermCompletesShortSeriesAndTellsMissingFwPositions) {
  serie.fehlerart = 0;
  EXPECT_EQ(fnl_EndeMessmittel(1), 0);
  // An empty series is filled up to two positions, the start and one smallest step behind it, as a
  // span needs two points.
  EXPECT_EQ(serie.anzahl[0], 2);
  EXPECT_EQ(serie.posoffset[1][0], 0.0);
  EXPECT_DOUBLE_EQ(serie.posoffset[2][0], 0.01);
  serie.fehlerart = 4;
  // No fw position has been entered, and the answer is 3. With argument 0 the same state gives 0.
  EXPECT_EQ(fnl_EndeMessmittel(1), 3);
  EXPECT_EQ(fnl_EndeMessmittel(0), 0);
  serie.fehlerwert[2] = 0.001;
  lauf.reihe_ausgewertet = 1;
  EXPECT_EQ(fnl_EndeMessmittel(0), 1);
  EXPECT_EQ(akt.ausgewertet, 9);
}

TEST_F(DialGauge, TaskTitleAndRangeLines) {
  amp.uv = 1;
  std::strcpy(messmittelaufgabe[1], "Messuhr");
  std::strcpy(feldtext[37], "Bereichsanfang");
  std::strcpy(feldtext[38], "Bereichsende");
  char *title, *a, *e;
  fnv_MessaufgabeMessmittel(&title, &a, &e);
  // The title is taken from the task text at index uv, with two blanks in front.
  EXPECT_STREQ(title, "  Messuhr");
  // The label padded to 30 characters, then the value in width 9.
  EXPECT_EQ(std::string(a), " Bereichsanfang:" + std::string(14, ' ') + "   0.0000  mm  ");
  EXPECT_EQ(std::string(e), " Bereichsende:" + std::string(16, ' ') + "   1.0000  mm  ");
}

TEST_F(DialGauge, OfflineFlag) {
  int special = -1;
  amp.mv = 10;
  serie.fehlerart = 5;
  par.anzeigeart = 1;
  // Display kind 1 alone makes the task off-line, without the special mark. Below, mode 4 with
  // method 15 gives both, even though the display kind is 2 again.
  EXPECT_EQ(fnb_FlagOffline(&special), 1);
  EXPECT_EQ(special, 0);
  par.anzeigeart = 2;
  EXPECT_EQ(fnb_FlagOffline(&special), 0);
  akt.messsystemmodus = 4;
  amp.mv = 15;
  EXPECT_EQ(fnb_FlagOffline(&special), 1);
  EXPECT_EQ(special, 1);
}

}  // namespace
