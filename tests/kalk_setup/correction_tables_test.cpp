// The axis correction tables: the import of a correction-value file written
// for the test, the editor's load, changes and store on its edit copy, the
// spacing, start and count of a stored table, and the run's interpolation
// at the start, in the middle and at both clamped ends.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/paths.h"
#include "row_name.h"
#include "setup_fixture.h"

namespace {

using setuptest::in_folder;

class Correction : public setuptest::SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    for (auto& t : kalk::korrtab)
      for (double& v : t) v = 0.0;
    kalk::glob.maschinentyp = 1;
    kalk::glob.zaehlertyp = 220;
    for (double& a : kalk::lauf.achsversatz) a = 0.0;
    for (double& p : kalk::proportionalkorrektur) p = 0.0;
  }
  void TearDown() override {
    for (const char* f : {"kw_lesen.dat", "kw_lesen0.dat"}) plat::remove_file(f);
    SetupTest::TearDown();
  }
  static void import(const std::string& text) {
    kuvtest::write_file(in_folder("kw_lesen.dat"), text);
    fnv_KorrekturwerteEinlesen();
  }
  // The editor with three text buffers of 32 characters.
  struct Editor {
    char b1[32] = "", b2[32] = "", b3[32] = "";
    char *t1 = b1, *t2 = b2, *t3 = b3;
    int count = 0;
    void run(int axis, int action) { fnv_KorrWerte(axis, action, &t1, &t2, &t3, &count); }
    void set(const char* a, const char* b, const char* c) {
      plat::copy_text(b1, a);
      plat::copy_text(b2, b);
      plat::copy_text(b3, c);
    }
  };
};

std::string values(int from, int to, const char* sep = "\r\n") {
  std::string s;
  for (int i = from; i <= to; ++i) s += std::to_string(i) + sep;
  return s;
}

TEST_F(Correction, ImportEditStoreAndInterpolate) {
  // Table 3: spacing 10 mm from -20 mm, 11 values 0, 1, ... 10 µm with a
  // decimal comma in one of them.
  import("3\r\n10\r\n-20\r\n11\r\n0\r\n1\r\n2,0\r\n" + values(3, 10));
  EXPECT_TRUE(kuvtest::exists(in_folder("kw_lesen0.dat")));
  const double* t = kalk::korrtab[3];
  EXPECT_EQ(t[0], 11.0);
  EXPECT_EQ(t[1], 10.0);
  EXPECT_EQ(t[2], -20.0);
  EXPECT_EQ(t[5], 2.0);
  EXPECT_EQ(t[13], 10.0);

  Editor e;
  e.run(4, 0);
  EXPECT_EQ(e.count, 11);
  EXPECT_STREQ(kalk::seitenzeile[1], "  -20    0.00     1");
  EXPECT_STREQ(kalk::seitenzeile[11], "   80   10.00    11");
  char v[16] = "-2.5";
  char* p = v;
  fnv_KorrEinzelwert(11, &p);
  EXPECT_STREQ(p, "  -2.50");
  EXPECT_EQ(kalk::korrtab[3][13], 10.0);  // only the edit copy so far
  e.set("X-Achse neu", "", "");
  e.run(4, 1);
  EXPECT_EQ(kalk::korrtab[3][13], -2.5);

  // The run: start, middle, both clamped ends (values in µm added as mm).
  EXPECT_NEAR(fnd_AchsKorrektur(4, -20.0), -20.0, 1e-12);
  EXPECT_NEAR(fnd_AchsKorrektur(4, 15.0), 15.0 + 3.5 / 1000.0, 1e-12);
  EXPECT_NEAR(fnd_AchsKorrektur(4, -500.0), -500.0, 1e-12);
  EXPECT_NEAR(fnd_AchsKorrektur(4, 80.0), 80.0 - 2.5 / 1000.0, 1e-12);
  EXPECT_NEAR(fnd_AchsKorrektur(4, 900.0), 900.0 - 2.5 / 1000.0, 1e-12);

  // The name stored comes back with the next load.
  e.set("", "", "");
  e.run(4, 0);
  EXPECT_STREQ(e.b1, "X-Achse neu");
}

TEST_F(Correction, ClampedEndOfAFullTableReadsNothingPastIt) {
  double* t = kalk::korrtab[0];
  t[0] = 999;  // a damaged count: the table holds 501 values at most
  t[1] = 1;
  t[2] = 0;
  for (int i = 3; i < kalk::KORRBREITE; ++i) t[i] = 1.0;
  t[kalk::KORRBREITE - 1] = 4.0;
  EXPECT_NEAR(fnd_AchsKorrektur(1, 10000.0), 10000.0 + 4.0 / 1000.0, 1e-9);
}

struct ImportCase {
  const char* name;
  std::string text;
  int table;
  double n, h, x0;
  std::vector<double> first;
};
class CorrectionImport : public Correction, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(CorrectionImport, HeaderRulesAndValueLimits) {
  const ImportCase& c = GetParam();
  import(c.text);
  const double* t = kalk::korrtab[c.table];
  EXPECT_EQ(t[0], c.n);
  EXPECT_EQ(t[1], c.h);
  EXPECT_EQ(t[2], c.x0);
  for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(t[3 + i], c.first[i]) << i;
  EXPECT_FALSE(kuvtest::exists(in_folder("kw_lesen.dat")));
}

const ImportCase import_cases[] = {
    {"FirstCharacterSelectsTheTable",
     "3abc\r\n5\r\n0\r\n5\r\n" + values(1, 5),
     3,
     5,
     5,
     0,
     {1, 2, 3, 4, 5}},
    {"SpacingAndStartOutsideGetDefaults",
     "1\r\n0\r\n1001\r\n5\r\n" + values(1, 5),
     1,
     5,
     25,
     -50,
     {1}},
    {"SpacingAbove200", "1\r\n201\r\n-3001\r\n5\r\n" + values(1, 5), 1, 5, 25, -50, {1}},
    {"CountRoundsUp", "0\r\n1\r\n-3000\r\n12\r\n" + values(1, 21), 0, 21, 1, -3000, {1, 2}},
    {"LimitsOf50",
     "0\r\n1\r\n0\r\n5\r\n50\r\n-50\r\n60\r\n-50,5\r\n10\r\n",
     0,
     5,
     1,
     0,
     {50, -50, 0, 0, 10}},
    {"ValuesBeyondTheCountAreNotRead",
     "2\r\n1\r\n0\r\n5\r\n" + values(1, 9),
     2,
     5,
     1,
     0,
     {1, 2, 3, 4, 5, 0}},
    {"LastImportedTable", "4\r\n2\r\n0\r\n5\r\n" + values(1, 5), 4, 5, 2, 0, {1, 2, 3, 4, 5}},
    // A count beyond the range of an int is a count above 501.
    {"CountBeyondAnInt", "1\r\n1\r\n0\r\n2147483647\r\n" + values(1, 501), 1, 501, 1, 0, {1, 2}},
    {"CountOfTenDigits", "1\r\n1\r\n0\r\n9999999999\r\n" + values(1, 501), 1, 501, 1, 0, {1, 2}},
};
INSTANTIATE_TEST_SUITE_P(File, CorrectionImport, ::testing::ValuesIn(import_cases),
                         kuvtest::RowName());

TEST_F(Correction, ImportOfANumberOutsideTheTablesEndsAndKeepsTheFile) {
  // Only tables 0 to 4 are imported; the last axis's table is the editor's.
  for (const char* digit : {"7", "5"}) {
    kalk::korrtab[5][3] = 0.25;
    import(std::string(digit) + "\r\n1\r\n0\r\n5\r\n" + values(1, 5));
    EXPECT_TRUE(kuvtest::exists(in_folder("kw_lesen.dat"))) << digit;
    EXPECT_FALSE(kuvtest::exists(in_folder("kw_lesen0.dat"))) << digit;
    EXPECT_EQ(kalk::korrtab[5][0], 0.0) << digit;
    EXPECT_EQ(kalk::korrtab[5][3], 0.25) << digit;
  }
}

TEST_F(Correction, ImportRefusesTooFewValuesAndNonNumericLines) {
  kalk::korrtab[2][3] = 0.7;
  for (const std::string& text : {"2\r\n1\r\n0\r\n11\r\n" + values(1, 5),
                                  std::string("2\r\n1\r\n0\r\n5\r\n1\r\n2\r\nabc\r\n4\r\n5\r\n"),
                                  std::string("2\r\n1\r\n0\r\n5\r\n1\r\n2\r\n3x\r\n4\r\n5\r\n")}) {
    import(text);
    EXPECT_EQ(kalk::korrtab[2][0], 0.0) << text;
    EXPECT_EQ(kalk::korrtab[2][3], 0.7) << text;
    EXPECT_TRUE(kuvtest::exists(in_folder("kw_lesen.dat"))) << text;
  }
}

TEST_F(Correction, StoreWithoutALoadIsRefused) {
  Editor e;
  e.run(6, 0);
  kalk::korrtab[5][3] = 1.25;  // the machine's own table, not the copy
  e.run(0, 0);                 // no such axis: nothing is loaded
  e.run(6, 1);
  EXPECT_EQ(kalk::korrtab[5][3], 1.25);
  e.run(6, 0);
  e.run(6, 1);
  EXPECT_EQ(kalk::korrtab[5][3], 1.25);
}

struct CountCase {
  const char* name;
  const char* text;
  int n;
};
class CorrectionCount : public Correction, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CorrectionCount, CountTextBecomesTenKPlusOne) {
  kalk::korrtab[1][0] = 11;
  kalk::korrtab[1][1] = 1;
  Editor e;
  e.run(2, 0);
  e.set("1", "0", GetParam().text);
  e.run(2, 5);
  EXPECT_EQ(e.count, GetParam().n);
  char expected[8];
  std::snprintf(expected, sizeof expected, "%5d", GetParam().n);
  EXPECT_STREQ(e.b3, expected);
}
const CountCase count_cases[] = {
    {"Twelve", "12", 21}, {"Eleven", "11", 11},   {"Six", "6", 11},
    {"Three", "3", 5},    {"TooMany", "502", 11}, {"Most", "501", 501},
    // Beyond the range of an int the count is as far too large as 502.
    {"IntMax", "2147483647", 11}, {"TenDigits", "99999999999", 11},
    {"IntMin", "-2147483648", 5},
};
INSTANTIATE_TEST_SUITE_P(Editor, CorrectionCount, ::testing::ValuesIn(count_cases),
                         kuvtest::RowName());

TEST_F(Correction, SpacingAndStartRules) {
  kalk::korrtab[0][0] = 5;
  kalk::korrtab[0][1] = 1;
  kalk::korrtab[0][2] = 0;
  kalk::korrtab[0][4] = 3.0;
  Editor e;
  e.run(1, 0);
  e.set("1.0004", "0", "5");
  e.run(1, 5);
  EXPECT_STREQ(e.b1, "  1.000");
  e.set("0.999", "0", "5");
  e.run(1, 5);
  EXPECT_STREQ(e.b1, "  1.000");
  e.set("200.9", "0", "5");
  e.run(1, 5);
  EXPECT_STREQ(e.b1, "200.900");
  // Changing only the start clears every value of the edit copy.
  e.run(1, 0);
  e.set("1", "-7", "5");
  e.run(1, 5);
  EXPECT_STREQ(e.b2, "   -7");
  e.run(1, 1);
  EXPECT_EQ(kalk::korrtab[0][4], 0.0);
  EXPECT_EQ(kalk::korrtab[0][2], -7.0);
  e.set("1", "5001", "5");
  e.run(1, 5);
  EXPECT_STREQ(e.b2, "   -7");
}

TEST_F(Correction, CoefficientAndProportionalCorrectionLimits) {
  Editor e;
  e.run(1, 0);
  e.set("", "12.5", "-31");
  e.run(1, 2);
  e.run(1, 3);
  EXPECT_STREQ(e.b2, " 12.50");
  EXPECT_STREQ(e.b3, "  0.00");
  e.set("", "31", "-30");
  e.run(1, 2);
  e.run(1, 3);
  EXPECT_STREQ(e.b2, " 12.50");
  EXPECT_STREQ(e.b3, "-30.00");
  e.run(1, 1);
  EXPECT_EQ(kalk::massstabausdehnung[0], 12.5);
  EXPECT_EQ(kalk::proportionalkorrektur[0], -30.0);
}

TEST_F(Correction, SingleValueLimitsAndIndexBounds) {
  Editor e;
  e.run(2, 0);
  for (auto [text, stored] : {std::pair{"10", 0.0}, {"9.9", 9.9}, {"-9.9", -9.9}, {"-10", 0.0}}) {
    char v[16];
    plat::copy_text(v, text);
    char* p = v;
    fnv_KorrEinzelwert(1, &p);
    e.run(2, 1);
    EXPECT_EQ(kalk::korrtab[1][3], stored) << text;
  }
  // An index outside 1..501 changes no value and leaves the text as it is.
  kalk::korrtab[1][3] = 0.5;
  kalk::korrtab[1][kalk::KORRBREITE - 1] = 0.75;
  e.run(2, 0);
  for (int index : {0, -3, 502, 9999, INT_MAX, INT_MIN}) {
    char v[16] = "1.5";
    char* p = v;
    fnv_KorrEinzelwert(index, &p);
    EXPECT_EQ(p, v) << index;
  }
  e.run(2, 1);
  EXPECT_EQ(kalk::korrtab[1][kalk::KORRBREITE - 1], 0.75);
  EXPECT_EQ(kalk::korrtab[1][3], 0.5);
  char v[16] = "1.5";
  char* p = v;
  fnv_KorrEinzelwert(501, &p);
  e.run(2, 1);
  EXPECT_EQ(kalk::korrtab[1][kalk::KORRBREITE - 1], 1.5);
}

// A stored table whose count, spacing or start is no number or far outside
// what a table holds, and a reading that is no number: the reading gets no
// table correction and nothing outside the table is read.
TEST_F(Correction, DamagedTableOrReadingLeavesTheReadingWithoutTableCorrection) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Damage {
    int element;
    double value;
    double corrected;  // the reading 5 mm as corrected; every value is 2 um
  };
  for (Damage d : {Damage{2, nan, 5.0}, {2, 1e300, 5.0}, {2, -inf, 5.0}, {1, nan, 5.0},
                   {1, inf, 5.0}, {1, -5.0, 5.0}, {1, 1e-300, 5.002}, {0, nan, 5.0},
                   {0, 1e300, 5.002}, {0, -1e300, 5.0}}) {
    double* t = kalk::korrtab[0];
    t[0] = 21;
    t[1] = 5;
    t[2] = -50;
    for (int i = 3; i < kalk::KORRBREITE; ++i) t[i] = 2.0;
    t[d.element] = d.value;
    EXPECT_NEAR(fnd_AchsKorrektur(1, 5.0), d.corrected, 1e-9) << d.element << " " << d.value;
  }
  EXPECT_TRUE(std::isnan(fnd_AchsKorrektur(1, nan)));
  EXPECT_EQ(fnd_AchsKorrektur(1, inf), inf);
}

TEST_F(Correction, StoredTableSpacingStartAndCount) {
  kalk::korrtab[2][0] = 21;
  kalk::korrtab[2][1] = 2.5;
  kalk::korrtab[2][2] = -100;
  char *h = nullptr, *s = nullptr, *n = nullptr;
  int table = 2, start = 0, count = 0;
  fnv_KorrAbstand(&h, &s, &n, &table, &start, &count);
  EXPECT_STREQ(h, "  2.500");
  EXPECT_STREQ(s, " -100");
  EXPECT_STREQ(n, "   21");
  EXPECT_EQ(start, -100);
  EXPECT_EQ(count, 21);
  table = 40;  // counts as the last table
  fnv_KorrAbstand(&h, &s, &n, &table, &start, &count);
  EXPECT_EQ(count, 0);
}

TEST_F(Correction, ScrollShowsTheFollowingValues) {
  kalk::korrtab[0][0] = 21;
  kalk::korrtab[0][1] = 5;
  kalk::korrtab[0][2] = 100;
  for (int i = 1; i <= 21; ++i) kalk::korrtab[0][2 + i] = i / 10.0;
  Editor e;
  e.run(1, 0);
  e.count = 10;
  e.run(1, 6);
  EXPECT_STREQ(kalk::seitenzeile[1], "  150    1.10    11");
  EXPECT_STREQ(kalk::seitenzeile[11], "  200    2.10    21");
}

}  // namespace
