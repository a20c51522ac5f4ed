// Gauge-block set actions: editing the set, taking readings, walking the
// blocks, choosing reference blocks, checking typed reference sizes, the
// grading indices and the readings per block, with the refusals of indices
// outside their records.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "config/parameter_internal.h"
#include "core_options.h"
#include "files/gauge_block_sets_internal.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "sets_fixture.h"

using namespace kalk;
using namespace kuvtest;

namespace {

// Each test drives the set through one callable, a(action, index, texts), and reads reply texts
// from its p, q, r, s and t members. SetUp clears the set with action 43 after the base SetUp. It
// also resets two globals: one block per add, and blocks kept in the order they were added.
class SetActions : public SetsTest {
 protected:
  void SetUp() override {
    SetsTest::SetUp();
    a(43);
    folgeanzahl = 1;
    blocksortierung = 0;
  }
  // Adds a block with limits in um.
  void block(const char* nenn, const char* oben = "1", const char* unten = "-1") {
    // The limits are typed in um but held in mm, so the default "1" is stored as 0.001.
    a(2, 0, nenn, oben, unten, "0");
  }
  Aufruf a;
};

TEST_F(SetActions, AddingOrdersTheLimitsAndFollowersFillOnlyOtherKinds) {
  // The limits come in the wrong order here: the larger one, 5 um, must end up as the upper limit
  // 0.005 and 2 um as the lower.
  block("10", "2", "5");
  EXPECT_DOUBLE_EQ(satz.oben[0], 0.005);
  EXPECT_DOUBLE_EQ(satz.unten[0], 0.002);
  folgeanzahl = 3;
  folgeschritt = 0.5;
  block("1.0");
  EXPECT_EQ(satz.anzahl, 2);  // gauge blocks: one block only
  amp.satzart = 2;
  // The same add now makes three blocks: 1.0, 1.5 and 2.0 at indices 2 to 4, behind the 10 and the
  // first 1.0. Followers take the limits of the typed block.
  block("1.0");
  EXPECT_EQ(satz.anzahl, 5);
  EXPECT_DOUBLE_EQ(satz.nennmass[3], 1.5);
  EXPECT_DOUBLE_EQ(satz.nennmass[4], 2.0);
  EXPECT_DOUBLE_EQ(satz.oben[4], 0.001);
  EXPECT_STREQ(a.s, " 5");
}

TEST_F(SetActions, TheSetHoldsAtMost151Blocks) {
  amp.satzart = 2;
  folgeanzahl = 150;
  folgeschritt = 0.1;
  block("1");
  EXPECT_EQ(satz.anzahl, 150);
  // 150 slots are taken, so only the first of the three requested blocks fits, at index 150; the
  // followers are dropped rather than written past the end.
  folgeanzahl = 3;
  block("50");
  EXPECT_EQ(satz.anzahl, 151);
  block("60");
  EXPECT_EQ(satz.anzahl, 151);
  EXPECT_DOUBLE_EQ(satz.nennmass[150], 50.0);
  EXPECT_EQ(seite(152), " ");
}

TEST_F(SetActions, RemovingMovesLaterBlocksUpAndAnIndexOutsideChangesNothing) {
  block("1");
  block("2");
  block("3");
  // Readings and results lie in arrays apart from the sizes, so a removal has to move their rows
  // too, or block 3's values would end up beside the wrong block.
  satzwerte.messwert[2][0] = 3.001;
  satzwerte.ergebnis[2][7] = 3.0005;
  // The index counts from 1. With three blocks, 0 and 4 are the nearest values outside, and 200
  // lies beyond the arrays themselves.
  for (int index : {0, -1, 4, 200}) {
    a(4, index);
    EXPECT_EQ(satz.anzahl, 3) << index;
  }
  a(4, 2);
  EXPECT_EQ(satz.anzahl, 2);
  EXPECT_DOUBLE_EQ(satz.nennmass[1], 3.0);
  EXPECT_DOUBLE_EQ(satzwerte.messwert[1][0], 3.001);
  EXPECT_DOUBLE_EQ(satzwerte.ergebnis[1][7], 3.0005);
}

TEST_F(SetActions, ReadingOneEmptiesTheWholeRowAndReadingsStayInTheirSlots) {
  block("1");
  block("2");
  // Fills all 24 slots so that leftovers would show: storing point 1 starts a new row and sets the
  // other 23 slots to the empty mark -9999.0.
  for (int k = 0; k < 24; ++k) satzwerte.messwert[0][k] = 1.0 + k;
  a(6, 1);
  EXPECT_EQ(glob.aktblock, 1);
  // Action 9 with index k takes messpunkt[k][1] into slot k - 1 of the current block.
  messpunkt[1][1] = 1.0001;
  messpunkt[25][1] = 9.0;
  EXPECT_EQ(a(9, 1), 0);
  EXPECT_DOUBLE_EQ(satzwerte.messwert[0][0], 1.0001);
  for (int k = 1; k < 24; ++k) EXPECT_DOUBLE_EQ(satzwerte.messwert[0][k], -9999.0) << k;
  EXPECT_EQ(akt.ausgewertet, 14);
  EXPECT_EQ(glob.satzmessart, 1);
  a(9, 25);  // beyond the row
  a(9, 0);
  // A 25th reading of block 1 would land in memory on the first slot of block 2, which is why that
  // slot is checked.
  EXPECT_DOUBLE_EQ(satzwerte.messwert[1][0], -9999.0);
  EXPECT_EQ(messwertanzahl(0), 1);
  glob.aktblock = 0;  // no current block: nothing is stored
  messpunkt[2][1] = 5.0;
  a(9, 2);
  EXPECT_DOUBLE_EQ(satzwerte.messwert[0][1], -9999.0);
}

TEST_F(SetActions, NextBlockWalksTheBlocksThenAnswersZero) {
  block("1");
  block("2");
  block("3");
  satzwerte.messwert[0][0] = 1.0;
  satzwerte.messwert[1][0] = 2.0;
  // Blocks 1 and 2 hold a first reading, and that alone makes the walk pass over them; 0 means
  // that no block is left.
  EXPECT_EQ(a(17), 3);
  satzwerte.messwert[2][0] = 3.0;
  EXPECT_EQ(a(17), 0);
  EXPECT_EQ(a(16, 0), 2);
  EXPECT_EQ(a(16, 3), 1);
  EXPECT_EQ(a(12), 3);
}

TEST_F(SetActions, TheNearestReferenceEntryIsChosenAndAnEmptyReferenceSetGivesNone) {
  block("14");
  satz.referenz[0] = 7.0;
  EXPECT_EQ(a(51, 1), 0);  // empty reference set
  EXPECT_DOUBLE_EQ(satz.referenz[0], 7.0);
  basissatz.anzahl = 0;
  // Entries go in as 5, 20, 10 and are sorted to 5, 10, 20, so the answers 1, 2 and 3 below stand
  // for these sizes.
  a(21, 0, "5", "0", "a");
  a(21, 0, "20", "0", "c");
  a(21, 0, "10", "0.5", "b");
  EXPECT_DOUBLE_EQ(basissatz.nennmass[1], 10.0);  // kept sorted
  struct Fall {
    const char* nenn;
    int eintrag;
  } faelle[] = {{"14", 2}, {"16", 3}, {"15", 2}, {"3", 1}, {"25", 3}};
  // 14 is 4 from 10 and 6 from 20, so entry 2 wins. 15 is equally far from both and goes to the
  // smaller one. 3 and 25 lie outside the list and take the end entries.
  for (const Fall& f : faelle) {
    satz.nennmass[0] = std::atof(f.nenn);
    EXPECT_EQ(a(51, 1), f.eintrag) << f.nenn;
  }
  satz.nennmass[0] = 14.0;
  a(51, 0);
  // The reference is the entry's size plus its deviation: 10 mm and 0.5 um give 10.0005.
  // referenzeintrag counts from 0, so 1 is the entry answered as 2 above.
  EXPECT_DOUBLE_EQ(satz.referenz[0], 10.0005);
  EXPECT_EQ(referenzeintrag, 1);
}

TEST_F(SetActions, ARefusedReferenceSizeStaysRefusedWhateverTheDeviation) {
  struct Fall {
    const char *groesse, *abweichung;
    int ergebnis;
  } faelle[] = {{"0", "0.1", 0},  {"0", "150", 0},  {"1011", "200", 0},
                {"10", "150", 1}, {"1010", "1", 1}, {"-3", "-120", 0}};
  // Only the size decides the answer: 1010 is still accepted, 1011 is not, and a deviation of 150
  // neither spoils a good size nor rescues a bad one.
  for (const Fall& f : faelle)
    EXPECT_EQ(a(28, 0, f.groesse, f.abweichung), f.ergebnis) << f.groesse << " " << f.abweichung;
}

TEST_F(SetActions, GradingIndicesOutsideTheirRangeAreRefused) {
  block("10");
  // For actions 32, 33 and 36 an index above 0 sets the value and 0 asks for it, so each refused
  // setting is followed by a query that must still give the old value.
  a(32, 2);
  EXPECT_EQ(a(32, 0), 2);
  a(32, 4);
  EXPECT_EQ(a(32, 0), 2);
  a(33, 8);
  EXPECT_EQ(a(33, 0), 8);
  a(33, 9);
  EXPECT_EQ(a(33, 0), 8);
  // The range of action 33 depends on the system chosen with action 32: 8 was valid under system
  // 2, while 5 is already too high under system 1.
  a(32, 1);
  a(33, 5);  // four tolerance classes
  EXPECT_EQ(a(33, 0), 8);
  a(36, 4);
  a(36, 5);
  EXPECT_EQ(a(36, 0), 4);
}

TEST_F(SetActions, ClassLimitsComeFromTheCatalogue) {
  // The typed limits of 9 um are far from the catalogue's 0.2 um, so the checks fail if the class
  // does not overwrite them.
  block("10", "9", "-9");
  a(32, 1);
  a(33, 3);  // tolerance class 1
  EXPECT_DOUBLE_EQ(satz.oben[0], 0.0002);
  EXPECT_DOUBLE_EQ(satz.unten[0], -0.0002);
  EXPECT_DOUBLE_EQ(satz.dritt[0], 0.00016);
}

// The catalogue reads nominal sizes in mm: the inch display changes no limit.
TEST_F(SetActions, ClassLimitsOfTheCatalogueDoNotDependOnTheDisplayUnit) {
  double limits[2][3] = {};
  for (int zoll : {0, 1}) {
    // The second round adds another 100 mm block, still typed in millimetre display because the
    // unit changes only afterwards. Block 1 is read in both rounds.
    block("100");
    akt.zoll = zoll;
    a(32, 1);
    a(33, 3);
    limits[zoll][0] = satz.oben[0];
    limits[zoll][1] = satz.unten[0];
    limits[zoll][2] = satz.dritt[0];
  }
  akt.zoll = 0;
  EXPECT_GT(limits[0][0], 0.0002);  // a 100 mm block has wider limits than a 10 mm one
  for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(limits[1][k], limits[0][k]) << k;
}

// A group's first reading and count lie within the twelve readings, also
// for values near the ends of an int.
TEST_F(SetActions, GroupTextOutsideTheTwelveReadingsWritesNothing) {
  for (auto& z : gruppenzeile) z[0] = '\0';
  struct Group {
    int first, count;
  };
  // first counts from 0, so {11, 2} and {12, 1} both end at 13. With INT_MAX a plain first + count
  // would overflow and could slip under the limit of twelve.
  for (Group g : {Group{INT_MAX, 1}, {1, INT_MAX}, {INT_MAX, INT_MAX}, {11, 2}, {12, 1},
                  {INT_MAX - 5, 10}, {0, 13}}) {
    EXPECT_EQ(fnl_GruppenText(1, g.first, g.count), 0);
    EXPECT_STREQ(gruppenzeile[0], "") << g.first << " " << g.count;
  }
  fnl_GruppenText(1, 0, 12);
  EXPECT_STRNE(gruppenzeile[0], "");
  gruppenzeile[0][0] = '\0';
}

TEST_F(SetActions, ReadingsPerBlockByKind) {
  struct Fall {
    int art, erwartet;
  } faelle[] = {{1, 20}, {2, 12}, {3, 6}, {4, 6}};
  // The same request for 20 readings gives a different number for each kind; only kind 1 gets all
  // 20.
  for (const Fall& f : faelle) {
    amp.satzart = f.art;
    EXPECT_EQ(fnl_SatzParam(1, 20), f.erwartet) << f.art;
  }
  amp.satzart = 1;
  EXPECT_EQ(fnl_SatzParam(1, 30), 24);  // a block has 24 slots
  EXPECT_EQ(fnl_SatzParam(1, 0), 1);
  amp.mv = 3;
  EXPECT_EQ(fnl_SatzParam(1, 5), 0);
}

TEST_F(SetActions, ReferenceEntriesOfTheReferenceList) {
  basissatz.anzahl = 0;
  a(21, 0, "10", "0.25", "X1");
  EXPECT_EQ(a(26, 0), 0);
  EXPECT_STREQ(a.p, "10.00000");
  EXPECT_STREQ(a.q, "0.25");
  EXPECT_STREQ(a.r, "X1");
  a(22, 5);  // no such entry
  EXPECT_EQ(basissatz.anzahl, 1);
  // Removal counts entries from 1, while action 26 above read the same entry with index 0.
  a(22, 1);
  EXPECT_EQ(basissatz.anzahl, 0);
  EXPECT_EQ(a(23, 1, "Name", "1234567890123456789012", "11.2", "1"), 0);
  // The 22 typed characters are cut to 19.
  EXPECT_STREQ(basissatz.nummer, "1234567890123456789");
  EXPECT_EQ(a(23, 0), 1);
  EXPECT_STREQ(a.r, "11.2");
  EXPECT_STREQ(referenzsatznummer, "1234567890123456789");
}

}  // namespace

namespace {

class CheckPins : public SetActions {
 protected:
  // The base SetUp must come first because it empties the set. The pin's limits are +2 and -1 um,
  // and its readings are written straight into the row, without action 9.
  void SetUp() override {
    SetActions::SetUp();
    amp.satzart = 2;
    amp.gruppenart = 1;
    EXPECT_EQ(a(13), 1);
    EXPECT_EQ(glob.satzmodus, 1);
    block("1.0", "2", "-1");
    const double r[10] = {1.0010, 1.0005, 0.9995, 1.0000, 1.0003,
                          1.0001, 1.0002, 0.9985, 1.0004, 1.0001};
    for (int k = 0; k < 10; ++k) satzwerte.messwert[0][k] = r[k];
    // Cleared here so that a later 1 can only come from the pin line's own check of the limits.
    akt.aussertoleranz = 0;
  }
};

TEST_F(CheckPins, PinLineAndGroupLinesOfFourReadings) {
  // Ten readings in fours give groups of 4, 4 and 2. Only the second leaves the limits: 0.9985 is
  // -1.5 um, 0.5 beyond the lower limit of -1.0.
  EXPECT_EQ(a(71, 0), 0);
  EXPECT_EQ(gruppenanzahl, 3);
  EXPECT_STREQ(gruppenzeile[0],
               "  1     1.0000     2.0   -1.0     E1/1-4      1.0010    0.9995        -");
  EXPECT_STREQ(gruppenzeile[1],
               "                                  E2/5-8      1.0003    0.9985       -0.5");
  EXPECT_STREQ(gruppenzeile[2],
               "                                  E3/9-10     1.0004    1.0001        -");
  // From the ten readings: largest deviation -1.5, mean 0.06 shown as 0.1, range 1.0 to -1.5 =
  // 2.5, and 0.5 below the lower limit.
  EXPECT_STREQ(satzzeile, "  1     1.0000     2.0   -1.0      -1.5      0.1      2.5       -0.5");
  EXPECT_EQ(akt.aussertoleranz, 1);
  amp.gruppenart = 3;
  a(71, 0);
  EXPECT_EQ(gruppenanzahl, 1);
  EXPECT_STREQ(gruppenzeile[0] + 29, "       1-10      1.0010    0.9985       -0.5");
  EXPECT_EQ(a(71, 1), -1);
}

TEST_F(CheckPins, InCsvModeLinesBeginWithAnApostropheAndCarryMillimetres) {
  glob.csvmodus = 1;
  std::strcpy(feldtrenner, ";");
  a(11, 0);
  EXPECT_EQ(std::string(satzzeile).substr(0, 33), "'  1;    1.0000;  0.0020;-0.0010;");
}

TEST_F(CheckPins, TheSecondPassTakesSevenMoreReadingsPerPin) {
  kuvtest::core_options("Harvel=1\r\n");
  for (double& w : zweitwerte.messwert[0]) w = -9999.0;
  EXPECT_EQ(a(17), 1);  // every pin has its first pass: the second pass starts
  EXPECT_EQ(zweitmessung, 1);
  // With the second pass running, action 9 stores into zweitwerte; the first-pass value 1.0010
  // must stay untouched.
  messpunkt[1][1] = 1.0002;
  a(9, 1);
  messpunkt[8][1] = 9.0;
  a(9, 8);  // beyond the seven second-pass slots
  EXPECT_DOUBLE_EQ(zweitwerte.messwert[0][0], 1.0002);
  EXPECT_DOUBLE_EQ(zweitwerte.messwert[0][1], -9999.0);
  EXPECT_DOUBLE_EQ(satzwerte.messwert[0][0], 1.0010);
  EXPECT_EQ(a(1, 0, "pins.set"), 1);
  // 8512 bytes are 152 slots of seven 8-byte readings.
  EXPECT_EQ(kuvtest::read_file(kuvtest::test_folder() + "/temp/TempSet22.set").size(), 8512u);
  // The options are global and outlive the test, so the file is removed and the options are read
  // again for the tests that follow.
  std::remove((kuvtest::test_folder() + "/kuvxp.ini").c_str());
  fnv_OptionenLesen();
}

}  // namespace

namespace {

TEST_F(SetActions, AnEmptySetListsOnlyItsEndLine) {
  EXPECT_EQ(a(7), 0);
  EXPECT_EQ(seite(1), " ");
  EXPECT_STREQ(a.s, " 0");
}

TEST_F(SetActions, TheCurrentBlockGoesToTheTaskWithItsSizeText) {
  block("1", "3", "-2");
  block("2");
  glob.satzmodus = 2;
  a(6, 1);
  EXPECT_EQ(a(8, 0), 1);
  EXPECT_STREQ(a.p, "    1.0000 mm  ");
  EXPECT_DOUBLE_EQ(akt.nennmass, 1.0);
  EXPECT_DOUBLE_EQ(akt.abmass_oben, 0.003);
  EXPECT_DOUBLE_EQ(akt.abmass_unten, -0.002);
  glob.aktblock = 0;  // no current block: the second one
  EXPECT_EQ(a(8, 0), 0);
  EXPECT_DOUBLE_EQ(akt.nennmass, 2.0);
  a(70, 2);
  EXPECT_DOUBLE_EQ(blocknennmass, 2.0);
  a(70, 153);  // outside the arrays
  EXPECT_DOUBLE_EQ(blocknennmass, 2.0);
}

// The result texts of a gauge block come from its five-point evaluation
// (the readings of FiveBlocks' block of 10 mm: centre length 10.0003, centre
// deviation 0.3, largest deviation 0.37, variation 0.17 um), never from the
// result elements; without the closing reading (evaluation kinds up to 4)
// or the second reading (kinds 5 and above) there are none.
TEST_F(SetActions, ResultTextsComeFromTheFivePointEvaluation) {
  block("10");
  const double r[7] = {10.0003, 10.0002, 10.00037, 10.0003, 10.0003, 10.0003, 10.0001};
  // Stops before the seventh value, the closing reading, so that the first request has to be
  // refused.
  for (int k = 0; k < 6; ++k) satzwerte.messwert[0][k] = r[k];
  satz.referenz[0] = 10.0001;
  // A value no evaluation gives: a text drawn from the result elements would show 999.
  for (double& e : satzwerte.ergebnis[0]) e = 999.0;
  amp.satzauswertung = 0;
  EXPECT_EQ(a(30, 1), 0);  // no closing reading
  satzwerte.messwert[0][6] = r[6];
  struct Fall {
    int art;
    const char* p;  // the larger extreme deviation
  };
  // Kind 1 measures from the nominal size: 10.00037 gives 0.37. The 0.10 of kind 2 fits distances
  // from the centre length 10.0003: 0.07 up and 0.10 down.
  for (const Fall& f : {Fall{1, "     0.37"}, Fall{2, "     0.10"}}) {
    amp.satzauswertung = f.art;
    EXPECT_EQ(a(30, 1), 1) << f.art;
    EXPECT_STREQ(a.r, "   10.0003") << f.art;
    EXPECT_STREQ(a.t, "      0.3") << f.art;
    EXPECT_STREQ(a.p, f.p) << f.art;
    EXPECT_STREQ(a.q, "     0.17") << f.art;
  }
  amp.satzauswertung = 5;
  EXPECT_EQ(a(30, 1), 1);
  satzwerte.messwert[0][1] = -9999.0;
  EXPECT_EQ(a(30, 1), 0);  // no second reading
  EXPECT_EQ(a(30, 0), 0);
}

TEST_F(SetActions, AReferenceStoreThatCannotWriteReportsIt) {
  EXPECT_EQ(a(24, 0, "no_such_folder\\r.rset"), -1);
  EXPECT_EQ(a(24, 0, "r.rset"), 0);
  EXPECT_STREQ(amp.basispfad, "r.rset");
}

}  // namespace
