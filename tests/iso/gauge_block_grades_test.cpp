// Gauge-block grades: grade lists, tolerance texts from tables A and B,
// accuracy grades and order categories at the borders of the size ranges,
// undersize blocks, and the answers outside the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "iso/iso.h"

namespace {

// Checks the gauge-block functions: lists by number, tolerance texts by table, column and size,
// and the grade or category that measured values earn. The tolerance tests go through lookup,
// which turns the library's output pointers into strings of its own; the grading tests pass plain
// numbers and expect -1 where nothing fits. Most rows sit in pairs just at and just past a limit,
// so a changed comparison shows up as a neighbouring grade.
std::vector<std::string> names(const char** list) {
  std::vector<std::string> result;
  // A null list gives an empty vector. Otherwise the walk stops at the null entry, so a list
  // without one would be read past its end.
  for (; list != nullptr && *list != nullptr; ++list) result.emplace_back(*list);
  return result;
}

TEST(GradeLists, ByListNumber) {
  using List = std::vector<std::string>;
  const List blocks = {" K", " 0", " 1", " 2"};
  const List accuracy = {"00", "01", " 0", " 1", " 2", " 3", " 4", " 5"};
  const List classes = {" 1", " 2", " 3", " 4"};
  EXPECT_EQ(names(ficpp_ListeHolen(0, 0)), blocks);
  EXPECT_EQ(names(ficpp_ListeHolen(7, 1)), accuracy);
  EXPECT_EQ(names(ficpp_ListeHolen(0, 2)), classes);
  // An unknown list number is answered with the accuracy list rather than with an empty one.
  for (int outside : {3, 4, 100, -1}) EXPECT_EQ(names(ficpp_ListeHolen(0, outside)), accuracy);
}

struct Tolerance {
  int ok;
  std::string nominal, plus, minus, second;
};

// Runs fii_HoleParameter with fixed first argument 0 and gathers its outputs. The nominal goes in
// and comes out through the same pointer, while plus, minus and second are outputs.
Tolerance lookup(int kind, int table, int column, const char* nominal_in) {
  // The cast fits the char** parameter. The library changes the pointer and leaves the characters
  // alone, which TheLibrarysOwnNominalTextCanBeHandedBack checks, so literals can be passed.
  char* nominal = const_cast<char*>(nominal_in);
  char* plus = nullptr;
  char* minus = nullptr;
  char* second = nullptr;
  Tolerance t;
  t.ok = fii_HoleParameter(0, kind, &table, &column, &nominal, &plus, &minus, &second);
  // On failure the pointers may still be null, and a std::string must not be built from null. On
  // success the texts are copied at once, because a later call can hand out the same buffer again.
  if (t.ok) {
    t.nominal = nominal;
    t.plus = plus;
    t.minus = minus;
    t.second = second;
  }
  return t;
}

TEST(Tolerances, TableAByGradeAndRange) {
  struct Case {
    int column;
    const char* nominal;
    const char* plus;
    const char* second;
  } cases[] = {
      {1, "10", " 0.20", " 0.05"},       {2, "10.0000000", " 0.12", " 0.10"},
      {2, "10.000001", " 0.14", " 0.10"}, {3, "25", " 0.30", " 0.16"},
      {4, "1000", " 8.00", " 1.00"},     {4, "999.99", " 8.00", " 1.00"},
      {1, "0.3", " 0.20", " 0.05"},      {3, "   75.0000", " 0.50", " 0.18"},
  };
  for (const auto& c : cases) {
    Tolerance t = lookup(1, 1, c.column, c.nominal);
    ASSERT_EQ(t.ok, 1) << c.nominal;
    EXPECT_EQ(t.plus, c.plus) << c.nominal << " column " << c.column;
    // The lower tolerance mirrors the upper one with the sign in place of the leading blank: "
    // 0.20" becomes "-0.20".
    EXPECT_EQ(t.minus, "-" + std::string(c.plus).substr(1)) << c.nominal;
    EXPECT_EQ(t.second, c.second) << c.nominal << " column " << c.column;
  }
}

// Outside 0.5 to 1000 the nominal is replaced by the nearer limit, written 12 characters wide with
// four decimals. Thus 0.3 becomes 0.5000 and 1500 becomes 1000.0000, and the tolerance is that of
// the limit.
TEST(Tolerances, TableANominalIsLimitedToItsRange) {
  Tolerance t = lookup(5, 1, 1, "0.3");
  ASSERT_EQ(t.ok, 1);
  EXPECT_EQ(t.nominal, "      0.5000");
  EXPECT_EQ(t.plus, " 0.20");
  t = lookup(1, 1, 2, "1500");
  ASSERT_EQ(t.ok, 1);
  EXPECT_EQ(t.nominal, "   1000.0000");
  EXPECT_EQ(t.plus, " 2.00");
  // A nominal inside the range comes back with its own spacing, here 9 characters instead of the
  // 12 of a rewritten one.
  t = lookup(1, 1, 2, "  12.5000");
  EXPECT_EQ(t.nominal, "  12.5000");
}

// Table numbers 0 and 2 both lead to table B, which unlike table A has eight columns. The texts
// are five characters wide, so 10.00 has no leading blank. In column 3 the size 0.29 gives zeros
// and 0.3 the first real values.
TEST(Tolerances, TableBByGradeAndRange) {
  struct Case {
    int table, column;
    const char* nominal;
    const char* plus;
    const char* second;
  } cases[] = {
      {0, 1, "10", " 0.06", " 0.05"},   {2, 1, "10.000001", " 0.07", " 0.05"},
      {2, 3, "0.29", " 0.00", " 0.00"}, {2, 3, "0.3", " 0.12", " 0.10"},
      {0, 8, "100", "10.00", " 0.80"},  {0, 6, "1200", "16.00", " 1.00"},
      {2, 4, "0.1", " 0.20", " 0.16"},
  };
  for (const auto& c : cases) {
    Tolerance t = lookup(1, c.table, c.column, c.nominal);
    ASSERT_EQ(t.ok, 1) << c.nominal;
    EXPECT_EQ(t.plus, c.plus) << c.nominal << " column " << c.column;
    EXPECT_EQ(t.second, c.second) << c.nominal << " column " << c.column;
  }
  // Table B leaves a small nominal as it is, where table A would raise it to 0.5000.
  EXPECT_EQ(lookup(1, 0, 1, "0.1").nominal, "0.1");
}

// The size 10 is valid throughout, so the failure comes from the kind, table or column. Column 5
// is already too high for table A, while table B fails at 9.
TEST(Tolerances, NoResultsOutsideTheTables) {
  struct Case {
    int kind, table, column;
  } cases[] = {
      {2, 1, 1}, {0, 1, 1}, {1, 3, 1}, {1, -1, 1}, {1, 1, 0}, {1, 1, 5},
      {1, 0, 9}, {5, 2, -1}, {5, 2, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lookup(c.kind, c.table, c.column, "10").ok, 0)
        << c.kind << "/" << c.table << "/" << c.column;
  }
  EXPECT_EQ(lookup(1, 1, 1, "nan").ok, 0);
  int table = 1, column = 1;
  char* nominal = nullptr;
  char* out = nullptr;
  EXPECT_EQ(fii_HoleParameter(0, 1, &table, &column, &nominal, &out, &out, &out), 0);
  EXPECT_EQ(fii_HoleParameter(0, 1, nullptr, &column, &nominal, &out, &out, &out), 0);
}

TEST(Tolerances, NominalTextIsCopiedBounded) {
  // The text stands for 10 to the power 501, beyond the range of a double, and must still end at
  // the limit of 1000.
  std::string long_text = "10" + std::string(500, '0');
  Tolerance t = lookup(1, 1, 1, long_text.c_str());
  ASSERT_EQ(t.ok, 1);
  EXPECT_EQ(t.nominal, "   1000.0000");
  // The value is 10 and in range, so the text itself is handed back; it must be cut to fewer than
  // 64 characters.
  std::string padded = "10" + std::string(500, ' ');
  t = lookup(1, 1, 1, padded.c_str());
  ASSERT_EQ(t.ok, 1);
  EXPECT_LT(t.nominal.size(), 64u);
  EXPECT_EQ(t.plus, " 0.20");
}

TEST(Tolerances, TheLibrarysOwnNominalTextCanBeHandedBack) {
  int table = 1, column = 2;
  char start[] = "1500";
  char* nominal = start;
  char* plus = nullptr;
  char* minus = nullptr;
  char* second = nullptr;
  ASSERT_EQ(fii_HoleParameter(0, 1, &table, &column, &nominal, &plus, &minus, &second), 1);
  EXPECT_STREQ(start, "1500");  // the caller's text stays as it was
  char* first = nominal;
  table = 0;
  // The nominal now points into the library's own buffer, so source and target of the copy are the
  // same memory. The text must survive that and the pointer must stay equal to first.
  ASSERT_EQ(fii_HoleParameter(0, 5, &table, &column, &nominal, &plus, &minus, &second), 1);
  EXPECT_EQ(nominal, first);
  EXPECT_STREQ(nominal, "   1000.0000");
  EXPECT_STREQ(plus, " 4.00");
  EXPECT_STREQ(minus, "-4.00");
  EXPECT_STREQ(second, " 0.25");
}

// The grade is the lowest one whose limits hold for both variation and deviation, so the stricter
// of the two demands decides. For size 10, a variation of 0.16 still allows grade 1 and 0.17 needs
// 2; a deviation of 4.0 gives 5 and 4.01 gives -1.
TEST(AccuracyGrade, AtTheBordersOfTheSizeRanges) {
  struct Case {
    double nominal, variation, deviation;
    int grade;
  } cases[] = {
      {10, 0.1, 0.15, 1},        // the variation allows 0, the deviation needs 1
      {10, 0.1, 0.13, 1},        {10.000001, 0.1, 0.13, 0},
      {10, 0.1, 0.12, 0},        {10, 0.11, 0.05, 1},
      {10, 0.16, 0.2, 1},        {10, 0.17, 0.2, 2},
      {10, 0.3, 4.0, 5},         {10, 0.3, 4.01, -1},
      {10, 0.61, 0.0, -1},       {0.29, 0.05, 0.1, 1},
      {0.3, 0.05, 0.1, 0},       {1000, 0.4, 2.0, 0},
      {1000.0001, 0.1, 0.1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fii_Accuracygrade(1, c.nominal, c.variation, c.deviation), c.grade)
        << c.nominal << " " << c.variation << " " << c.deviation;
  }
}

// A block exactly at a grade's limit gets that grade: the size difference
// in micrometres carries binary noise ((10.0004 - 10) x 1000 is
// 0.40000000000084) and is compared in the catalogue's 1 nm.
TEST(AccuracyGrade, ABlockExactlyAtALimitGetsThatGrade) {
  EXPECT_EQ(fii_Accuracygrade(1, 10, 0.1, (10.0004 - 10) * 1000), 2);
  EXPECT_EQ(fii_Accuracygrade(1, 10, 0.1, (9.9996 - 10) * 1000), 2);
  // One full nanometre over the limit must still count: 0.401 is 401 nm against 400, so the grade
  // goes from 2 to 3.
  EXPECT_EQ(fii_Accuracygrade(1, 10, 0.1, 0.401), 3);
  EXPECT_EQ(fii_Orderkategorie(1, 5, (5.00016 - 5) * 1000, 0.0), 3);
  EXPECT_EQ(fii_Orderkategorie(1, 10, 0.161, 0.0), 4);
}

TEST(AccuracyGrade, UndersizeBlocksAreGradedByTheSizeOfTheirDeviation) {
  // 10 mm, 5 um under size: beyond every grade of the range.
  EXPECT_EQ(fii_Accuracygrade(1, 10, 0.1, -5.0), -1);
  EXPECT_EQ(fii_Accuracygrade(1, 10, 0.1, -0.15), 1);
  EXPECT_EQ(fii_Accuracygrade(1, 10, 0.1, -0.12), 0);
  EXPECT_EQ(fii_Accuracygrade(1, 10, 0.1, -3.0), 5);
}

// A value that is not a number is never graded: no grade, no category.
TEST(Grading, ValuesThatAreNotNumbersAreNotGraded) {
  // Comparisons with NaN are false, so a test of the form "value > limit" would let it pass as the
  // best grade. Both signs are tried, since dropping the sign does not make NaN a number.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double nominal, variation, deviation;
  } cases[] = {
      {10, nan, 0.0},  {10, 0.0, nan}, {10, nan, nan},   {nan, 0.0, 0.0},
      {10, -nan, 0.0}, {10, 0.0, -nan}, {10, inf, 0.0}, {10, 0.0, inf},
      {10, 0.0, -inf},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fii_Accuracygrade(1, c.nominal, c.variation, c.deviation), -1)
        << c.nominal << " " << c.variation << " " << c.deviation;
    EXPECT_EQ(fii_Orderkategorie(1, c.nominal, c.variation, c.deviation), -1)
        << c.nominal << " " << c.variation << " " << c.deviation;
  }
}

// The two limits treat equality differently. At size 100 a variation of 0.35 still gives category
// 4 and 0.36 none, but an uncertainty of 0.19 gives 3, exactly 0.2 already gives 4, and exactly
// 0.4 gives none.
TEST(OrderCategory, ByVariationAndUncertainty) {
  struct Case {
    double nominal, variation, uncertainty;
    int category;
  } cases[] = {
      {100, 0.2, 0.25, 4},  {100, 0.2, 0.45, -1}, {100, 0.2, 0.19, 3},
      {100, 0.2, 0.2, 4},   {100, 0.2, 0.4, -1},  {100, 0.3, 0.1, 4},
      {100, 0.35, 0.39, 4}, {100, 0.36, 0.0, -1},
      {10, 0.16, 0.1, 3},   {10, 0.16, 0.11, 4},
      {75, 0.19, 0.0, 4},   {75.000001, 0.19, 0.0, 3},
      {125, 0.2, 0.0, 3},   {125.5, 0.22, 0.0, 4},
      {1000, 1.0, 0.0, 4},  {1000.5, 0.1, 0.0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fii_Orderkategorie(1, c.nominal, c.variation, c.uncertainty), c.category)
        << c.nominal << " " << c.variation << " " << c.uncertainty;
  }
}

// The sign is dropped before comparing: -0.25 gives category 4, as 0.25 does in the table above.
// Compared as it stands, a negative value would lie below each limit.
TEST(OrderCategory, NegativeValuesCountByTheirSize) {
  EXPECT_EQ(fii_Orderkategorie(1, 100, 0.2, -0.25), 4);
  EXPECT_EQ(fii_Orderkategorie(1, 100, 0.2, -0.45), -1);
  EXPECT_EQ(fii_Orderkategorie(1, 10, 0.1, -5.0), -1);
}

}  // namespace
