// Gauge-block grades: the grade lists, the tolerance texts of a nominal size
// from the gauge-block tolerance table (table A, grades K, 0, 1, 2 of the
// international gauge-block standard) or the accuracy-grade table (table B,
// grades 00 ... 5), and the classification of a measured block into an
// accuracy grade and an order category.
//
// The measuring core's gauge-block set functions call these for every block
// of a set; deviations, variations and limits are in micrometres, nominal
// sizes in millimetres. A block's deviation is signed (undersize negative);
// grading compares its magnitude with the limits.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "iso/iso.h"
#include "iso/zustand.h"
#include "platform/text.h"

namespace {

// Grade lists, ended by a null entry.
const char* grade_lists[3][9] = {
    {" K", " 0", " 1", " 2"},
    {"00", "01", " 0", " 1", " 2", " 3", " 4", " 5"},
    {" 1", " 2", " 3", " 4"},
};

// Table A: upper bound of the nominal length in mm; limit deviation te of
// grades K, 0, 1, 2 in um; variation tolerance tv of the same grades in um.
constexpr int table_a_rows = 16;
constexpr int table_a_columns = 9;
constexpr int table_a_grades = 4;
constexpr double table_a[table_a_rows][table_a_columns] = {
    {10, 0.20, 0.12, 0.20, 0.45, 0.05, 0.10, 0.16, 0.30},
    {25, 0.30, 0.14, 0.30, 0.60, 0.05, 0.10, 0.16, 0.30},
    {50, 0.40, 0.20, 0.40, 0.80, 0.06, 0.10, 0.18, 0.30},
    {75, 0.50, 0.25, 0.50, 1.00, 0.06, 0.12, 0.18, 0.35},
    {100, 0.60, 0.30, 0.60, 1.20, 0.07, 0.12, 0.20, 0.35},
    {150, 0.80, 0.40, 0.80, 1.60, 0.08, 0.14, 0.20, 0.40},
    {200, 1.00, 0.50, 1.00, 2.00, 0.09, 0.16, 0.25, 0.40},
    {250, 1.20, 0.60, 1.20, 2.40, 0.10, 0.16, 0.25, 0.45},
    {300, 1.40, 0.70, 1.40, 2.80, 0.10, 0.18, 0.25, 0.50},
    {400, 1.80, 0.90, 1.80, 3.60, 0.12, 0.20, 0.30, 0.50},
    {500, 2.20, 1.10, 2.20, 4.40, 0.14, 0.25, 0.35, 0.60},
    {600, 2.60, 1.30, 2.60, 5.00, 0.16, 0.25, 0.40, 0.70},
    {700, 3.00, 1.50, 3.00, 6.00, 0.18, 0.30, 0.45, 0.70},
    {800, 3.40, 1.70, 3.40, 6.50, 0.20, 0.30, 0.50, 0.80},
    {900, 3.80, 1.90, 3.80, 7.50, 0.20, 0.35, 0.50, 0.90},
    {1000, 4.20, 2.00, 4.20, 8.00, 0.25, 0.40, 0.60, 1.00},
};

// Table B: upper bound in mm; limit deviations of grades 00, 01, 0, 1, 2, 3,
// 4, 5 in um (columns 1 ... 8); variation tolerances of the same grades in
// um (columns 9 ... 16).
constexpr int table_b_rows = 18;
constexpr int table_b_columns = 17;
constexpr int table_b_grades = 8;
constexpr double table_b[table_b_rows][table_b_columns] = {
    {0.29, 0, 0, 0, 0.2, 0.4, 0.8, 2, 4, 0, 0, 0, 0.16, 0.3, 0.3, 0.6, 0.6},
    {0.9, 0, 0, 0.12, 0.2, 0.4, 0.8, 2, 4, 0, 0, 0.1, 0.16, 0.3, 0.3, 0.6, 0.6},
    {10, 0.06, 0.2, 0.12, 0.2, 0.4, 0.8, 2, 4, 0.05, 0.05, 0.1, 0.16, 0.3, 0.3, 0.6, 0.6},
    {25, 0.07, 0.3, 0.14, 0.3, 0.6, 1.2, 2.5, 5, 0.05, 0.05, 0.1, 0.16, 0.3, 0.3, 0.6, 0.6},
    {50, 0.1, 0.4, 0.2, 0.4, 0.8, 1.6, 3, 6, 0.06, 0.06, 0.1, 0.18, 0.3, 0.3, 0.6, 0.6},
    {75, 0.12, 0.5, 0.25, 0.5, 1, 2, 4, 8, 0.06, 0.06, 0.12, 0.18, 0.35, 0.4, 0.6, 0.6},
    {100, 0.14, 0.6, 0.3, 0.6, 1.2, 2.5, 5, 10, 0.07, 0.07, 0.12, 0.2, 0.35, 0.4, 0.8, 0.8},
    {150, 0.2, 0.8, 0.4, 0.8, 1.6, 3, 6, 10, 0.08, 0.08, 0.14, 0.2, 0.4, 0.4, 0.8, 0.8},
    {200, 0.25, 1, 0.5, 1, 2, 4, 8, 15, 0.09, 0.09, 0.16, 0.25, 0.4, 0.4, 0.8, 0.8},
    {250, 0.3, 1.2, 0.6, 1.2, 2.4, 5, 10, 20, 0.1, 0.1, 0.16, 0.25, 0.45, 0.5, 0.8, 0.8},
    {300, 0.35, 1.4, 0.7, 1.4, 2.8, 6, 12, 25, 0.1, 0.1, 0.18, 0.25, 0.5, 0.5, 0.8, 0.8},
    {400, 0.45, 1.8, 0.9, 1.8, 3.6, 7, 14, 30, 0.12, 0.12, 0.2, 0.3, 0.5, 0.5, 1, 1},
    {500, 0.5, 2, 1, 2, 4, 8, 16, 30, 0.14, 0.14, 0.25, 0.35, 0.6, 0.6, 1, 1},
    {600, 0.6, 2.5, 1.3, 2.5, 5, 10, 20, 35, 0.16, 0.16, 0.25, 0.4, 0.7, 0.7, 1.5, 1.5},
    {700, 0.7, 3, 1.5, 3, 6, 11, 22, 35, 0.18, 0.18, 0.3, 0.45, 0.7, 0.8, 1.5, 1.5},
    {800, 0.8, 3.2, 1.6, 3.2, 6.5, 13, 26, 35, 0.2, 0.2, 0.3, 0.5, 0.8, 0.8, 1.5, 1.5},
    {900, 0.9, 3.6, 1.8, 3.6, 7, 14, 28, 35, 0.2, 0.2, 0.35, 0.5, 0.9, 0.9, 1.5, 1.5},
    {1000, 1, 4, 2, 4, 8, 16, 30, 40, 0.25, 0.25, 0.4, 0.6, 1, 1, 1.5, 1.5},
};
// Columns of grade " 0" in table B: its limit deviation and its variation
// tolerance; grades " 0" ... " 5" follow it.
constexpr int grade0_deviation_column = 3;
constexpr int grade0_variation_column = 11;
constexpr int accuracy_grades = 6;

// Order categories: upper bound in mm, variation limit of category 3 and of
// category 4 in um.
constexpr int category_rows = 18;
constexpr double category_table[category_rows][3] = {
    {10, 0.16, 0.3},   {25, 0.16, 0.3},   {50, 0.18, 0.3},   {75, 0.18, 0.35},
    {100, 0.2, 0.35},  {125, 0.2, 0.4},   {150, 0.2, 0.4},   {175, 0.22, 0.4},
    {200, 0.22, 0.4},  {250, 0.25, 0.4},  {300, 0.25, 0.4},  {400, 0.3, 0.5},
    {500, 0.35, 0.6},  {600, 0.4, 0.7},   {700, 0.45, 0.7},  {800, 0.5, 0.8},
    {900, 0.5, 0.9},   {1000, 0.6, 1},
};

// Texts handed out by fii_HoleParameter, valid until its next call.
char nominal_text[40];
char plus_text[16];
char minus_text[16];
char second_text[16];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt =
    iso::zustand().keep(grade_lists, nominal_text, plus_text, minus_text, second_text);

constexpr double largest_nominal = 1000.0;
constexpr double smallest_table_a_nominal = 0.5;

// First row of a table whose upper bound (column 0) is at least the nominal
// size; -1 when the nominal lies above the last row or is not a number.
template <size_t R, size_t C>
int row_at_least(const double (&table)[R][C], double nominal) {
  for (size_t row = 0; row < R; ++row) {
    if (table[row][0] >= nominal) return static_cast<int>(row);
  }
  return -1;
}

// Writes a tolerance value as the lookup hands it out.
void tolerance_text(char (&text)[16], double value) {
  std::snprintf(text, sizeof text, "%5.2f", value);
}

}  // namespace

// Grade list 0 (gauge-block grades K ... 2), 1 (accuracy grades 00 ... 5) or
// 2 (classes 1 ... 4); any other list number gives list 1.
extern "C" const char** ficpp_ListeHolen(int, int list) {
  if (list < 0 || list > 2) list = 1;
  return grade_lists[list];
}

// Tolerance texts of a nominal size. Only set kinds 1 and 5 have them.
// *table 1 selects table A, 0 or 2 table B; *column is the 1-based grade
// column (1 ... 4 in table A, 1 ... 8 in table B). On success *plus holds
// the limit deviation, *minus its negative, *second the variation tolerance
// of the same grade ("%5.2f", um), and *nominal points to the library's copy
// of the nominal text, rewritten "%12.4f" when it was limited to the table.
// Returns 1 with results, 0 without (the outputs are then left alone).
extern "C" int fii_HoleParameter(int, int kind, int* table, int* column, char** nominal,
                                 char** plus, char** minus, char** second) {
  if (kind != 1 && kind != 5) return 0;
  if (table == nullptr || column == nullptr || nominal == nullptr || plus == nullptr ||
      minus == nullptr || second == nullptr || *nominal == nullptr) {
    return 0;
  }
  char copy[sizeof nominal_text];
  plat::copy_text(copy, *nominal);
  double size = std::atof(copy);
  if (size > largest_nominal) {
    size = largest_nominal;
    std::snprintf(copy, sizeof copy, "%12.4f", size);
  }

  int grade = *column;
  const double* values = nullptr;
  int offset = 0;
  if (*table == 1) {
    if (size < smallest_table_a_nominal) {
      size = smallest_table_a_nominal;
      std::snprintf(copy, sizeof copy, "%12.4f", size);
    }
    if (grade < 1 || grade > table_a_grades) return 0;
    for (const auto& row : table_a) {
      if (row[0] + 1e-8 > size) {
        values = row;
        break;
      }
    }
    offset = table_a_grades;
  } else if (*table == 0 || *table == 2) {
    if (grade < 1 || grade > table_b_grades) return 0;
    int row = row_at_least(table_b, size);
    if (row >= 0) values = table_b[row];
    offset = table_b_grades;
  } else {
    return 0;
  }
  if (values == nullptr) return 0;

  tolerance_text(plus_text, values[grade]);
  tolerance_text(minus_text, -values[grade]);
  tolerance_text(second_text, values[grade + offset]);
  plat::copy_text(nominal_text, copy);
  *plus = plus_text;
  *minus = minus_text;
  *second = second_text;
  *nominal = nominal_text;
  return 1;
}

// A value in micrometres in the catalogue's resolution of 1 nm: a size
// difference such as (10.0004 - 10) x 1000 carries binary noise
// (0.40000000000084) that would otherwise fail a limit it meets exactly.
namespace {
// A size in micrometres rounded to whole nanometres.
double in_nanometern(double um) { return std::round(um * 1000.0) / 1000.0; }
}  // namespace

// Accuracy grade 0 ... 5 (grades " 0" ... " 5" of list 1) of a block: the
// best grade whose variation tolerance covers the variation and whose limit
// deviation covers the magnitude of the deviation. -1 when none does, when
// the nominal lies beyond the table, or when a value is not a number (a
// comparison with NaN is false, which would pass every limit).
extern "C" int fii_Accuracygrade(int, double nominal, double variation, double deviation) {
  if (std::isnan(variation) || std::isnan(deviation)) return -1;
  int row = row_at_least(table_b, nominal);
  if (row < 0) return -1;
  const double* values = table_b[row];
  variation = in_nanometern(variation);
  int grade = 0;
  while (grade < accuracy_grades &&
         in_nanometern(values[grade0_variation_column + grade]) < variation)
    ++grade;
  if (grade == accuracy_grades) return -1;
  double magnitude = in_nanometern(std::fabs(deviation));
  for (; grade < accuracy_grades; ++grade) {
    if (in_nanometern(values[grade0_deviation_column + grade]) >= magnitude) return grade;
  }
  return -1;
}

// Order category 3 or 4 of a block by its variation; a category 3 becomes 4
// when the magnitude of the uncertainty reaches 0.1 + nominal/1000 um, a
// category 4 becomes -1 when it reaches 0.2 + 2 x nominal/1000 um. -1 also
// when the variation exceeds category 4, the nominal lies beyond the table,
// or a value is not a number.
extern "C" int fii_Orderkategorie(int, double nominal, double variation, double uncertainty) {
  if (std::isnan(variation) || std::isnan(uncertainty)) return -1;
  int row = row_at_least(category_table, nominal);
  if (row < 0) return -1;
  int category = -1;
  variation = in_nanometern(variation);
  if (variation <= in_nanometern(category_table[row][1])) {
    category = 3;
  } else if (variation <= in_nanometern(category_table[row][2])) {
    category = 4;
  }
  double magnitude = in_nanometern(std::fabs(uncertainty));
  if (category == 3 && magnitude >= in_nanometern(0.1 + nominal / 1000.0)) category = 4;
  if (category == 4 && magnitude >= in_nanometern(0.2 + 2.0 * nominal / 1000.0)) category = -1;
  return category;
}
