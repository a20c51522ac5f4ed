// Gauge-type catalogue: lookups by gauge-type code, the GOST codes, group 0
// for codes the tables do not name, and the answers outside the tables.
#include <gtest/gtest.h>

#include "iso/iso.h"

namespace {

// Checks the gauge-type tables through their lookup functions, with rows that hold the arguments
// and the answer expected. The two-argument lookups loop over Lookup rows themselves, while the
// three-argument ones share expect_answers. Unknown codes such as 18 are expected to act like code
// 0, and the last test compares the two directly over a run of indexes. An index outside a table
// gives 0 in most cases, but a negative menu position does not.
struct Lookup {
  int code;
  int index;
  int expected;
};

TEST(GaugeKinds, ByCodeAndMenuPosition) {
  const Lookup cases[] = {
      {11, 3, 8},   {271, 5, 4},  {272, 1, 0},  {0, 0, 0},    {0, 15, 14},  {6, 11, 11},
      {6, 15, 14},  {8, 4, 4},    {224, 7, 6},  {213, 12, 0}, {12, 1, 4},   {109, 3, 15},
      {15, 7, 15},  {16, 7, 8},   {100, 2, 3},  {270, 2, 3},  {204, 4, 12}, {268, 1, 6},
      {223, 1, 4},  {223, 3, 0},  {265, 15, 0}, {266, 6, 13}, {18, 2, 1},   {-5, 2, 1},
      {999, 13, 12}, {11, -3, 0}, {12, -3, 4},
  };
  // A position below 1 reads the first entry: code 12 gives 4 for -3 just as for 1. Code 18 gives
  // 1 at position 2 although it is not in the catalogue.
  for (const Lookup& c : cases) {
    EXPECT_EQ(fii_Lehrenart_gn(c.code, c.index), c.expected) << c.code << "/" << c.index;
  }
}

TEST(GaugeKinds, PositionAboveTheRowGivesNoKind) {
  EXPECT_EQ(fii_Lehrenart_gn(0, 16), 0);
  EXPECT_EQ(fii_Lehrenart_gn(12, 1000), 0);
}

TEST(UsedFlags, ByCodeAndIndex) {
  const Lookup cases[] = {
      {204, 12, 1}, {204, 13, 0}, {271, 15, 1}, {271, 16, 0}, {272, 4, 1},  {0, 16, 1},
      {0, 17, 0},   {253, 15, 1}, {6, 0, 0},    {270, 0, 0},  {9, 7, 1},    {268, 6, 1},
      {15, 3, 1},   {259, 4, 0},  {201, 3, 1},  {229, 1, 0},  {13, 0, 1},   {247, 1, 0},
      {232, 1, 1},  {203, 2, 1},  {205, 1, 1},  {246, 3, 1},  {258, 2, 1},  {264, 2, 1},
      {264, 1, 0},  {265, 13, 1}, {18, 0, 1},   {18, 16, 1},  {0, 18, 0},   {0, -1, 0},
  };
  // Unknown codes and bad indexes differ: code 18 at index 16 answers 1 like code 0, while index
  // 18 or -1 answers 0.
  for (const Lookup& c : cases) {
    EXPECT_EQ(fii_Benutzt_gn(c.code, c.index), c.expected) << c.code << "/" << c.index;
  }
}

TEST(BothSides, ByCodeAndIndex) {
  const Lookup cases[] = {
      {272, 15, 2}, {272, 16, 0}, {271, 22, 2}, {271, 0, 2},  {271, 14, 0}, {0, 2, 1},
      {70, 15, 2},  {8, 0, 1},    {8, 2, 2},    {9, 7, 2},    {12, 0, 0},   {19, 7, 2},
      {19, 8, 0},   {236, 2, 1},  {210, 15, 2}, {252, 16, 1}, {225, 0, 1},  {259, 3, 2},
      {258, 1, 2},  {266, 13, 2}, {18, 15, 2},  {0, 22, 0},   {0, -1, 0},
  };
  // The answer has three values, 0, 1 and 2, so it must not be reduced to a yes or no.
  for (const Lookup& c : cases) {
    EXPECT_EQ(fii_Beide_gn(c.code, c.index), c.expected) << c.code << "/" << c.index;
  }
}

// A lookup of three arguments and the answer it must give.
struct Lookup3 {
  int a, b, c, expected;
};

// Taking the array by reference lets the compiler deduce N and keeps the length for the loop; a
// plain pointer would lose it.
template <size_t N>
void expect_answers(int (*lookup)(int, int, int), const Lookup3 (&cases)[N]) {
  for (const Lookup3& k : cases) {
    EXPECT_EQ(lookup(k.a, k.b, k.c), k.expected) << k.a << "/" << k.b << "/" << k.c;
  }
}

// Cases: mode, code, index, answer.
TEST(GaugeFlags, ByMode) {
  // Mode 2 gives the answers of fii_Benutzt_gn and mode 3 those of fii_Beide_gn for the pairs
  // listed in both places, such as 204/12 and 272/15. A mode outside 1 to 4 gives 0, even for
  // 204/12, which mode 2 answers with 1.
  const Lookup3 cases[] = {
      {1, 264, 1, 0}, {1, 264, 2, 1}, {1, 264, 3, 0}, {1, 0, 0, 1},    {1, 7, 0, 1},
      {1, 8, 0, 0},   {1, 203, 0, 1}, {1, 204, 0, 0}, {1, 272, 9, 1},  {1, 18, 0, 0},
      {2, 204, 12, 1}, {2, 271, 16, 0}, {3, 272, 15, 2}, {3, 8, 1, 2}, {4, 210, 0, 2},
      {4, 251, 11, 0}, {4, 252, 14, 1}, {4, 211, 15, 0}, {4, 211, 16, 0}, {4, 271, 15, 2},
      {4, 272, 16, 1}, {4, 271, 12, 0}, {4, 227, 0, 0}, {4, 0, 0, 0},   {0, 0, 0, 0},
      {5, 0, 0, 0},   {-1, 204, 12, 0}, {2, 18, 0, 1}, {3, 18, 0, 2}, {4, 18, 0, 0},
  };
  expect_answers(fii_Gageflag, cases);
}

// Cases: row, key, index, answer.
TEST(Selections, ByRowAndKey) {
  // Keys run from 200 to 272, so 199 and 273 give 0. Row 2 uses the index: key 205 answers 205 at
  // index 0 and 1 at index 1. The answer is therefore not always a flag.
  const Lookup3 cases[] = {
      {0, 200, 0, 1}, {0, 201, 0, 0}, {0, 226, 0, 1}, {0, 227, 0, 0}, {0, 272, 0, 1},
      {1, 210, 0, 0}, {1, 245, 0, 1}, {1, 271, 0, 0}, {2, 205, 0, 205}, {2, 205, 1, 1},
      {2, 205, 2, 0}, {2, 205, 9, 0}, {2, 205, 10, 0}, {2, 204, 0, 0}, {2, 271, 0, 1},
      {3, 213, 0, 0}, {3, 252, 0, 1}, {4, 200, 0, 0}, {5, 200, 0, 0}, {0, 199, 0, 0},
      {0, 273, 0, 0}, {-1, 200, 0, 0}, {3, 205, 1, 0},
  };
  expect_answers(fii_Auswahl, cases);
}

TEST(ClassList, FlagsAtTheirPositions) {
  int count = 0;
  // The sum over positions 1 to 328 catches an entry lost or added anywhere; the single checks
  // below catch a shift that leaves the sum alone.
  for (int position = 1; position <= 328; ++position) count += fii_Amiklasse(position);
  EXPECT_EQ(count, 38);
  EXPECT_EQ(fii_Amiklasse(21), 1);
  EXPECT_EQ(fii_Amiklasse(267), 1);
  EXPECT_EQ(fii_Amiklasse(23), 0);
  EXPECT_EQ(fii_Amiklasse(0), 0);
  EXPECT_EQ(fii_Amiklasse(329), 0);
}

// Every code outside the catalogue answers as group 0 of each table.
TEST(Catalogue, UnknownCodesFallIntoGroupZero) {
  for (int index = 0; index < 18; ++index) {
    EXPECT_EQ(fii_Benutzt_gn(18, index), fii_Benutzt_gn(0, index)) << index;
    EXPECT_EQ(fii_Beide_gn(18, index), fii_Beide_gn(0, index)) << index;
  }
  // Menu positions start at 1 and end at 15, unlike the indexes above, which start at 0.
  for (int position = 1; position <= 15; ++position) {
    EXPECT_EQ(fii_Lehrenart_gn(18, position), fii_Lehrenart_gn(0, position)) << position;
  }
}

}  // namespace
