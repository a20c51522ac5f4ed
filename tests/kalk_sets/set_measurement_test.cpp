// A set of five gauge blocks measured through the set actions as the
// measuring run does it: each block gets its reference block and seven
// readings (two centre readings, four corners, the closing reading on the
// reference block); then the five-point evaluation with the grade of the
// standards catalogue shows in the block lines, the detail lines, the record
// lines, the set list, "gutaus.tmp" and the office files. The expected
// values are worked out by hand from the evaluation rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "files/gauge_block_sets_internal.h"
#include "fixture.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "platform/paths.h"
#include "sets_fixture.h"

using namespace kalk;
using namespace kuvtest;

namespace {

struct Block {
  const char* nenn;
  const char* referenz;  // deviation of the reference entry, um
  double r[7];
};

// N 1, 2, 5, 10, 20 mm. Block 2 has a drift of the closing reading, block 3
// a reference block 0.2 um short, block 5 is 6 um too long (no grade).
const Block bloecke[5] = {
    {"1", "0", {1.00010, 1.00013, 1.00008, 1.00010, 1.00011, 1.00010, 1.00000}},
    {"2", "0", {1.99990, 1.99985, 1.99992, 1.99990, 1.99988, 1.99990, 2.00002}},
    {"5", "-0.2", {4.99990, 4.99995, 4.99990, 4.99989, 4.99990, 4.99990, 4.99980}},
    {"10", "0.1", {10.0003, 10.0002, 10.00037, 10.0003, 10.0003, 10.0003, 10.0001}},
    {"20", "0", {20.006, 20.006, 20.006, 20.006, 20.006, 20.006, 20.0}},
};

class FiveBlocks : public SetsTest {
 protected:
  void SetUp() override {
    SetsTest::SetUp();
    amp.gradwahl = 1;
    a(43);
    EXPECT_EQ(a(13), 5);
    EXPECT_EQ(glob.satzmodus, 2);
    basissatz.anzahl = 0;
    basissatz.zoll = 0;
    for (const Block& b : bloecke) {
      a(2, 0, b.nenn, "0.5", "-0.5", "0.1");
      a(21, 0, b.nenn, b.referenz, "-");
    }
    EXPECT_EQ(satz.anzahl, 5);
    EXPECT_EQ(basissatz.anzahl, 5);
    // The run: next block, its reference, seven points.
    for (int n = 1; n <= 5; ++n) {
      ASSERT_EQ(a(17), n);
      EXPECT_EQ(a(8, 0), n);
      ASSERT_EQ(a(51, n), n);
      EXPECT_EQ(a(52, n), 0);
      for (int k = 1; k <= 7; ++k) {
        messpunkt[k][1] = bloecke[n - 1].r[k - 1];
        EXPECT_EQ(a(9, k), 0);
      }
    }
    EXPECT_EQ(a(17), 0);
  }
  Aufruf a;
};

TEST_F(FiveBlocks, ReadingsAndReferencesAreWhereTheRunPutThem) {
  EXPECT_DOUBLE_EQ(satzwerte.messwert[3][2], 10.00037);
  EXPECT_DOUBLE_EQ(satzwerte.messwert[3][6], 10.0001);
  EXPECT_DOUBLE_EQ(satzwerte.messwert[3][7], -9999.0);
  EXPECT_DOUBLE_EQ(satz.referenz[2], 4.9998);
  EXPECT_DOUBLE_EQ(satzwerte.abbild[3][3], 10.0001);
  EXPECT_DOUBLE_EQ(satzwerte.abbild[4][3], 0.0001);
  EXPECT_DOUBLE_EQ(glob.referenzmass, 20.0);
  EXPECT_EQ(messwertanzahl(4), 7);
}

TEST_F(FiveBlocks, FivePointEvaluationAndGrades) {
  fuenfpunkt_t f = fuenfpunkt(3);
  EXPECT_NEAR(f.halbdrift, 0.0, 1e-12);
  EXPECT_NEAR(f.mittenlaenge, 10.0003, 1e-9);
  EXPECT_NEAR(f.mittenabweichung, 0.3, 1e-6);
  EXPECT_NEAR(f.ecke[1], 0.37, 1e-6);
  EXPECT_NEAR(f.groesste, 0.37, 1e-6);
  EXPECT_NEAR(f.variation, 0.17, 1e-6);
  EXPECT_NEAR(f.referenzdifferenz, 0.2, 1e-6);
  f = fuenfpunkt(1);
  EXPECT_NEAR(f.halbdrift, -0.00001, 1e-12);
  EXPECT_NEAR(f.groesste, -0.16, 1e-6);
  const int grade[5] = {1, 1, 0, 2, -1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(fuenfpunkt(i).grad, grade[i]) << i;
}

TEST_F(FiveBlocks, BlockAndDetailLines) {
  EXPECT_EQ(a(11, 3), 3);
  EXPECT_STREQ(satzzeile,
               "  4    10.0000     0.1    0.2     0.4     0.2     0.3      10.0003    2");
  EXPECT_EQ(a(11, 4), 4);
  EXPECT_STREQ(satzzeile,
               "  5    20.0000     0.0    0.0     6.0     6.0     6.0      20.0060    -");
  EXPECT_EQ(a(11, 5), -1);
  EXPECT_EQ(a(31, 3), 3);
  EXPECT_STREQ(satzzeile,
               "  4    10.0000   0.0   0.0   0.0    0.2   0.2   0.2   0.1   0.3   0.2   0.2");
}

TEST_F(FiveBlocks, RecordLinesReadBackWithTheirLimitsInEveryMode) {
  const satz_t satz_vorher = satz;
  const satzwerte_t werte_vorher = satzwerte;
  for (int modus : {5, 2}) {
    satz = satz_vorher;
    satzwerte = werte_vorher;
    glob.satzmodus = modus;
    EXPECT_EQ(a(41, 3), 3);
    const std::string zeile = satzzeile;
    if (modus == 5)
      EXPECT_EQ(zeile, "  4  10.00000    0.50   -0.50        0.2     0.4     0.3        10.0003");
    else
      EXPECT_EQ(zeile, "  4  10.00000    0.50   -0.50         0.3     -0.2    0.1    0.3        -");
    // The record reader hands characters 4-13, 14-21 and 22-29 on.
    a(43);
    a(42, 0, zeile.substr(3, 10).c_str(), zeile.substr(13, 8).c_str(), zeile.substr(21, 8).c_str());
    EXPECT_DOUBLE_EQ(satz.nennmass[0], 10.0) << modus;
    EXPECT_DOUBLE_EQ(satz.oben[0], 0.0005) << modus;
    EXPECT_DOUBLE_EQ(satz.unten[0], -0.0005) << modus;
  }
}

// The set list shows each block's centre length from its five-point
// evaluation, whatever the result elements hold, and marks a block whose
// centre length lies beyond its limits (block 5, 6 um long) or whose
// variation (um) exceeds the third limit of its snapshot (0.10 um, held in
// mm: block 4 with 0.17 um; the others vary by 0.05 to 0.07 um, block 5 not
// at all).
TEST_F(FiveBlocks, SetListShowsEachBlocksCentreLengthAndMarksFromItsEvaluation) {
  for (int i = 0; i < 5; ++i)
    for (double& e : satzwerte.ergebnis[i]) e = 999.0;
  EXPECT_EQ(a(7), 1);
  EXPECT_EQ(seite(1), "    1.0000 mm        0.50      -0.50      0.10      1.0001 mm  ");
  EXPECT_EQ(seite(2), "    2.0000 mm        0.50      -0.50      0.10      1.9999 mm  ");
  EXPECT_EQ(seite(3), "    5.0000 mm        0.50      -0.50      0.10      4.9999 mm  ");
  EXPECT_EQ(seite(4), "   10.0000 mm        0.50      -0.50      0.10     10.0003 mm   *");
  EXPECT_EQ(seite(5), "   20.0000 mm        0.50      -0.50      0.10     20.0060 mm   *");
  EXPECT_EQ(seite(6), " ");
  EXPECT_STREQ(a.s, " 5");
}

// The result page's block rows (evaluation 1) are the block lines of
// action 11: one evaluation of each block's readings serves both, and the
// result elements, whatever they hold, serve neither.
TEST_F(FiveBlocks, ResultPageRowsAreTheBlockLinesOfTheEvaluation) {
  for (int i = 0; i < 5; ++i)
    for (double& e : satzwerte.ergebnis[i]) e = 999.0;
  amp.mv = 14;
  amp.satzauswertung = 1;
  fnl_ErgebnisTabelle(10, 0);
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(a(11, i), i);
    EXPECT_EQ(seite(11 + i), satzzeile) << "block " << i + 1;
  }
  EXPECT_EQ(seite(15), "  5    20.0000     0.0    0.0     6.0     6.0     6.0      20.0060    -");
}

// A set file loaded under its own name (not the work copy) keeps the blocks
// but not their readings; the placeholders its load leaves in the result
// elements are no measured values: the result page and the set list show
// none for any block. The work copy loaded keeps the readings, and the rows
// come from them again.
TEST_F(FiveBlocks, ALoadedSetShowsNoValuesButThoseOfItsReadings) {
  amp.mv = 14;
  amp.satzauswertung = 1;
  fnl_ErgebnisTabelle(10, 0);
  const std::string zeile4 = seite(14);
  ASSERT_EQ(a(1, 0, "temp\\TempSet1.set"), 1);
  EXPECT_EQ(a(0, 0, "temp\\TempSet1.set"), 1);
  fnl_ErgebnisTabelle(10, 0);
  EXPECT_EQ(seite(14), zeile4);
  ASSERT_EQ(a(1, 0, "fuenf.set"), 1);
  EXPECT_EQ(a(0, 0, "fuenf.set"), 0);
  EXPECT_EQ(satz.anzahl, 5);
  fnl_ErgebnisTabelle(10, 0);
  EXPECT_EQ(seite(14), "  4    10.0000       -      -       -       -       -            -    -");
  a(7);
  EXPECT_EQ(seite(4), "   10.0000 mm        0.50      -0.50      0.10  ");
}

TEST_F(FiveBlocks, GoNoGoFileHoldsEveryReading) {
  EXPECT_EQ(a(19), 35);
  const std::string text = read_file(test_folder() + "/gutaus.tmp");
  EXPECT_EQ(text.substr(0, 18), "1.00010\r\n1.00013\r\n");
  EXPECT_NE(text.find("10.00037\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 20), "20.00600\r\n20.00000\r\n");
}

TEST_F(FiveBlocks, OfficeFilesCarryTheEvaluation) {
  plat::make_folder("drive_c");
  plat::make_folder("drive_c\\DASO_MS_Transfer");
  plat::make_folder("drive_c\\DASO_MS_Transfer\\DASO-Word");
  std::strcpy(amp.freitext[7], "P-17");
  std::strcpy(amp.freitext[8], "2027-12");
  std::strcpy(amp.freitext[9], "Maker");
  std::strcpy(amp.freitext[10], "Lab 3");
  std::strcpy(amp.freitext[11], "2025-01");
  std::strcpy(amp.freitext[13], "MPE 1");
  std::strcpy(amp.kennung, "SET-A");
  std::strcpy(amp.bediener, "Meier");
  std::strcpy(akt.datum, "16.12.26");
  std::strcpy(messsystem.kennung1, "KUV-1");
  std::strcpy(referenzsatznummer, "R-99");
  basissatz.klassenindex = 1;
  lauf.lehrentemperatur = 20.0;
  a(32, 2);
  a(33, 3);
  a(36, 4);
  a(60);
  const std::string ordner = test_folder() + "/drive_c/DASO_MS_Transfer/DASO-Word/";
  EXPECT_EQ(read_file(ordner + "daten.txt"),
            "1.0000; 0.00; 0.00; 0.00; 0.00; 0.10; 0.10; 0.10; 0.13; 0.08; 0.10; 0.11; 0.05; "
            "0.13; 0.10; 0.10; 1.00010;1\r\n"
            "2.0000; 0.00; 0.00; 0.02; 0.01; -0.10; -0.10; -0.10; -0.15; -0.08; -0.10; -0.12; "
            "0.07; -0.16; -0.11; -0.11; 1.99989;1\r\n"
            "5.0000; -0.20; 0.00; 0.00; 0.00; 0.10; 0.10; 0.10; 0.15; 0.10; 0.09; 0.10; 0.06; "
            "-0.11; 0.10; -0.10; 4.99990;0\r\n"
            "10.0000; 0.10; 0.00; 0.00; 0.00; 0.20; 0.20; 0.20; 0.10; 0.27; 0.20; 0.20; 0.17; "
            "0.37; 0.20; 0.30; 10.00030;2\r\n"
            "20.0000; 0.00; 0.00; 0.00; 0.00; 6.00; 6.00; 6.00; 6.00; 6.00; 6.00; 6.00; 0.00; "
            "6.00; 6.00; 6.00; 20.00600;  -\r\n");
  const std::string rest =
      "Maker\r\nLab 3\r\n2025-01\r\n20.00\r\nKUV-1\r\nMPE 1\r\nR-99\r\n1\r\nMeier\r\n"
      "Klasse = Genauigkeitsgrad\r\n";
  EXPECT_EQ(read_file(ordner + "report.txt"), "P-17\r\n2027-12\r\nSET-A\r\n5\r\n0\r\n4\r\n" + rest);
  EXPECT_EQ(read_file(ordner + "report2.txt"),
            "P-17\r\n16.12.26\r\n2027-12\r\nSET-A\r\n5\r\n0\r\n4\r\n" + rest);
}

TEST_F(FiveBlocks, InInchDisplayDatenTxtIsLeftEmpty) {
  plat::make_folder("drive_c");
  plat::make_folder("drive_c\\DASO_MS_Transfer");
  plat::make_folder("drive_c\\DASO_MS_Transfer\\DASO-Word");
  akt.zoll = 1;
  a(60);
  EXPECT_EQ(read_file(test_folder() + "/drive_c/DASO_MS_Transfer/DASO-Word/daten.txt"), "");
}

}  // namespace

namespace {

// A gauge block of 1 mm measured with two readings only (the reference
// block as point 0 and the centre), as a set session with two readings per
// block takes it: the corner and closing readings were not taken, so the
// five-point evaluation has no result; each line shows the no-result mark
// where it would show an evaluated value, and no grade.
class TwoReadings : public SetsTest {
 protected:
  void SetUp() override {
    SetsTest::SetUp();
    amp.gradwahl = 1;
    a(43);
    a(13);
    basissatz.anzahl = 0;
    a(2, 0, "1", "0.2", "-0.2", "0.1");
    a(21, 0, "1", "0", "-");
    ASSERT_EQ(a(17), 1);
    ASSERT_EQ(a(51, 1), 1);
    a(52, 1);
    messpunkt[1][1] = 1.0005;
    a(9, 1);
    messpunkt[2][1] = 1.0005;
    a(9, 2);
  }
  Aufruf a;
};

TEST_F(TwoReadings, FivePointEvaluationHasNoResultAndNoGrade) {
  const fuenfpunkt_t f = fuenfpunkt(0);
  EXPECT_FALSE(f.vorhanden);
  EXPECT_EQ(f.grad, -1);
  EXPECT_EQ(f.mittenlaenge, 0.0);
  EXPECT_EQ(a(30, 1), 0);  // result texts not available
}

TEST_F(TwoReadings, LinesShowTheMarkForValuesNotMeasured) {
  EXPECT_EQ(a(11, 0), 0);
  EXPECT_STREQ(satzzeile,
               "  1     1.0000     0.0      -       -       -       -            -    -");
  EXPECT_EQ(a(31, 0), 0);
  EXPECT_STREQ(satzzeile,
               "  1     1.0000   0.0     -     -    0.5     -     -   0.5     -     -     -");
  glob.satzmodus = 5;
  a(41, 0);
  EXPECT_STREQ(satzzeile,
               "  1   1.00000    0.20   -0.20          -       -       -              -");
  // The set list shows no measured size and no mark drawn from one.
  EXPECT_EQ(a(7), 1);
  EXPECT_EQ(seite(1), "    1.0000 mm        0.20      -0.20      0.10           -");
}

TEST_F(TwoReadings, DatenTxtHoldsTheMarkForValuesNotMeasured) {
  plat::make_folder("drive_c");
  plat::make_folder("drive_c\\DASO_MS_Transfer");
  plat::make_folder("drive_c\\DASO_MS_Transfer\\DASO-Word");
  a(60);
  EXPECT_EQ(read_file(test_folder() + "/drive_c/DASO_MS_Transfer/DASO-Word/daten.txt"),
            "1.0000; 0.00; 0.00; -; -; 0.50; -; -; 0.50; -; -; -; -; -; -; -; -;  -\r\n");
}

}  // namespace
