// Limit sizes of plain and thread gauges from the ISO rules.
//
// Plain sizes (system of limits and fits, sizes above 0 up to 500 mm) are
// held as the rules and their rounding (not as tables of results): the
// standard tolerance unit i = 0.45 * D^(1/3) + 0.001 * D (um, D the
// geometric mean of the size range in mm, 1 and 3 for the first range);
// grade n is a multiple of i (7 i for grade 5 up to 100 i for grade 11),
// grade 4 lies geometrically between grade 1 (0.8 + 0.02 D) and grade 5.
// Fundamental deviations of the shafts from their formulas (e, f, g, k, n)
// or from the standard tolerances (m, p); those of the holes from the
// shafts' by the general rule (EI = -es) and, for K M N up to grade 8 and
// P up to grade 7, by the special rule ES = -ei + (IT n - IT n-1). Both are
// rounded as the standard rounds them; where its tables give another value
// than the rounded formula, the table's value is taken.
//
// Metric threads (general-purpose metric screw threads) are held as the
// standard's tables themselves: the fundamental deviations by pitch, the
// major- and minor-diameter tolerances by pitch and the pitch-diameter
// tolerances by diameter range and pitch. A size and pitch that the tables
// do not list, or a grade they give no value for, is not calculated.
#include "iso_limits.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>

namespace outside {

namespace {

// ---------------------------------------------------------------- plain sizes

// Upper ends of the size ranges (mm); the first range starts above 0.
constexpr double size_ranges[] = {3, 6, 10, 18, 30, 50, 80, 120, 180, 250, 315, 400, 500};
constexpr int range_count = static_cast<int>(std::size(size_ranges));

// Multiples of the tolerance unit of the grades 5 to 11.
constexpr double grade_factors[] = {7, 10, 16, 25, 40, 64, 100};
constexpr int first_grade = 5, last_grade = 11;

// Rounding of a computed value: up to `up_to` micrometres to multiples of
// `step`.
struct Rounding {
  double up_to;
  double step;
};
constexpr Rounding tolerance_rounding[] = {{100, 1}, {200, 5}, {1e9, 10}};
constexpr Rounding deviation_rounding[] = {{45, 1}, {80, 2}, {1e9, 5}};

// A value of the standard's tables that differs from its rounded formula:
// the grade (tolerances) or position (deviations), the size range (index
// into size_ranges) and the table's value in micrometres.
struct TableValue {
  int grade;
  int range;
  double um;
};
constexpr TableValue tolerance_table_values[] = {
    {4, 1, 4},   {4, 11, 18},  {4, 12, 20},  {6, 0, 6},     {6, 1, 8},     {6, 11, 36},
    {6, 12, 40}, {7, 0, 10},   {7, 2, 15},   {7, 3, 18},    {7, 12, 63},   {9, 0, 25},
    {9, 1, 30},  {10, 0, 40},  {10, 1, 48},  {10, 2, 58},   {10, 3, 70},   {11, 0, 60},
    {11, 1, 75}, {11, 5, 160}, {11, 6, 190}, {11, 11, 360}, {11, 12, 400},
};

// The shafts' fundamental deviations: the formula's kind and factors.
enum class Rule {
  power,       // sign * factor * D^exponent
  cube_root,   // k: + factor * D^(1/3) for grades 4 to 7 above 3 mm, else 0
  grade_step,  // m: + (IT7 - IT6)
  grade_plus,  // p: + (IT7 + addition of the range)
  zero,        // h: 0
};
struct ShaftDeviation {
  char position;
  Rule rule;
  double sign, factor, exponent;
};
constexpr ShaftDeviation shaft_deviations[] = {
    {'e', Rule::power, -1, 11, 0.41},  {'f', Rule::power, -1, 5.5, 0.41},
    {'g', Rule::power, -1, 2.5, 0.34}, {'h', Rule::zero, 0, 0, 0},
    {'k', Rule::cube_root, 1, 0.6, 0}, {'m', Rule::grade_step, 1, 0, 0},
    {'n', Rule::power, 1, 5, 0.34},    {'p', Rule::grade_plus, 1, 0, 0},
};
// What p adds to IT7, per size range (micrometres).
constexpr double p_addition[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 4, 4, 5, 5};
static_assert(std::size(p_addition) == std::size(size_ranges));
// Table values of the shafts' deviations that differ from the rounded
// formula: position, range, value (the grade field is the position).
constexpr TableValue deviation_table_values[] = {
    {'e', 11, -125}, {'f', 0, -6}, {'g', 0, -2}, {'m', 0, 2},
    {'n', 0, 4},     {'n', 7, 23}, {'p', 0, 6},
};
// Upper deviations ES of hole fields that the standard sets apart from its
// special rule: position (lower case), grade, range, value.
struct HoleValue {
  char position;
  int grade, range;
  double upper_um;
};
constexpr HoleValue hole_table_values[] = {
    {'m', 6, 10, -9},  // M6 over 250 up to 315 mm: -9 / -41
};

// Index of the size range that holds the size; -1 outside.
int size_range(double nominal) {
  if (!(nominal > 0)) return -1;
  for (int k = 0; k < range_count; ++k)
    if (nominal <= size_ranges[k] + 1e-9) return k;
  return -1;
}

// Geometric mean of a size range (1 and 3 for the first).
double range_mean(int range) {
  double lower = range == 0 ? 1.0 : size_ranges[range - 1];
  return std::sqrt(lower * size_ranges[range]);
}

// Rounds the magnitude of a value by a rounding table, keeping its sign.
template <size_t N>
double round_by(double value, const Rounding (&table)[N]) {
  double magnitude = std::fabs(value);
  for (const Rounding& r : table) {
    if (magnitude <= r.up_to) {
      magnitude = r.step * std::floor(magnitude / r.step + 0.5);
      break;
    }
  }
  return value < 0 ? -magnitude : magnitude;
}

// The table's value for a grade or position and range, if it has one.
template <size_t N>
bool table_value(const TableValue (&table)[N], int key, int range, double* um) {
  for (const TableValue& t : table) {
    if (t.grade == key && t.range == range) {
      *um = t.um;
      return true;
    }
  }
  return false;
}

// Standard tolerance of grade 4 to 11 in the size range (micrometres).
double tolerance_of(int range, int grade) {
  double table = 0;
  if (table_value(tolerance_table_values, grade, range, &table)) return table;
  double d = range_mean(range);
  double unit = 0.45 * std::cbrt(d) + 0.001 * d;
  double computed;
  if (grade == 4) {
    double it1 = 0.8 + 0.02 * d;
    computed = it1 * std::pow(7.0 * unit / it1, 0.75);
  } else {
    computed = grade_factors[grade - first_grade] * unit;
  }
  return round_by(computed, tolerance_rounding);
}

// The standard's own ES of a hole field, or null.
const HoleValue* hole_value(char position, int grade, int range) {
  for (const HoleValue& h : hole_table_values)
    if (h.position == position && h.grade == grade && h.range == range) return &h;
  return nullptr;
}

// Fundamental deviation of a shaft position (e f g h k m n p) in the size
// range for a grade: es for e to h, ei for k to p (micrometres).
double shaft_deviation(char position, int range, int grade) {
  const ShaftDeviation* rule = nullptr;
  for (const ShaftDeviation& s : shaft_deviations)
    if (s.position == position) rule = &s;
  if (!rule) return 0;
  double table = 0;
  bool has_table = table_value(deviation_table_values, position, range, &table);
  double d = range_mean(range);
  switch (rule->rule) {
    case Rule::zero: return 0;
    case Rule::cube_root:
      if (range == 0 || grade < 4 || grade > 7) return 0;
      return round_by(rule->factor * std::cbrt(d), deviation_rounding);
    case Rule::grade_step:
      return has_table ? table : tolerance_of(range, 7) - tolerance_of(range, 6);
    case Rule::grade_plus: return has_table ? table : tolerance_of(range, 7) + p_addition[range];
    case Rule::power:
      return has_table ? table
                       : round_by(rule->sign * rule->factor * std::pow(d, rule->exponent),
                                  deviation_rounding);
  }
  return 0;
}

// ------------------------------------------------------------ metric threads

// The tolerance tables of ISO 965-1 for general-purpose metric threads, in
// micrometres, as the standard lists them (where they depart from its
// formulas, the tables hold). 0 in a grade's column: the standard gives no
// value there, the class is not defined for that pitch.

// Fundamental deviations by pitch: the magnitudes of es of the external
// positions e, f and g and of EI of the internal position G (that of g);
// h and H have none. The rows are the pitches of the metric system.
struct DeviationRow {
  double pitch;
  int e, f, g;
};
// clang-format off
constexpr DeviationRow deviation_rows[] = {
    {0.2,    0,   0,  17},
    {0.25,   0,   0,  18},
    {0.3,    0,   0,  18},
    {0.35,   0,  34,  19},
    {0.4,    0,  34,  19},
    {0.45,   0,  35,  20},
    {0.5,   50,  36,  20},
    {0.6,   53,  36,  21},
    {0.7,   56,  38,  22},
    {0.75,  56,  38,  22},
    {0.8,   60,  38,  24},
    {1.0,   60,  40,  26},
    {1.25,  63,  42,  28},
    {1.5,   67,  45,  32},
    {1.75,  71,  48,  34},
    {2.0,   71,  52,  38},
    {2.5,   80,  58,  42},
    {3.0,   85,  63,  48},
    {3.5,   90,  70,  53},
    {4.0,   95,  75,  60},
    {4.5,  100,  80,  63},
    {5.0,  106,  85,  71},
    {5.5,  112,  90,  75},
    {6.0,  118,  95,  80},
    {8.0,  140, 118, 100},
};

// Tolerance of the major diameter of external threads, Td, by pitch:
// grades 4, 6 and 8.
struct MajorRow {
  double pitch;
  int td[3];
};
constexpr MajorRow major_rows[] = {
    {0.2,  { 36,  56,    0}},
    {0.25, { 42,  67,    0}},
    {0.3,  { 48,  75,    0}},
    {0.35, { 53,  85,    0}},
    {0.4,  { 60,  95,    0}},
    {0.45, { 63, 100,    0}},
    {0.5,  { 67, 106,    0}},
    {0.6,  { 80, 125,    0}},
    {0.7,  { 90, 140,    0}},
    {0.75, { 90, 140,    0}},
    {0.8,  { 95, 150,  236}},
    {1.0,  {112, 180,  280}},
    {1.25, {132, 212,  335}},
    {1.5,  {150, 236,  375}},
    {1.75, {170, 265,  425}},
    {2.0,  {180, 280,  450}},
    {2.5,  {212, 335,  530}},
    {3.0,  {236, 375,  600}},
    {3.5,  {265, 425,  670}},
    {4.0,  {300, 475,  750}},
    {4.5,  {315, 500,  800}},
    {5.0,  {335, 530,  850}},
    {5.5,  {355, 560,  900}},
    {6.0,  {375, 600,  950}},
    {8.0,  {450, 710, 1180}},
};

// Tolerance of the minor diameter of internal threads, TD1, by pitch:
// grades 4 to 8.
struct MinorRow {
  double pitch;
  int td1[5];
};
constexpr MinorRow minor_rows[] = {
    {0.2,  { 38,   0,    0,    0,    0}},
    {0.25, { 45,  56,    0,    0,    0}},
    {0.3,  { 53,  67,   85,    0,    0}},
    {0.35, { 63,  80,  100,    0,    0}},
    {0.4,  { 71,  90,  112,    0,    0}},
    {0.45, { 80, 100,  125,    0,    0}},
    {0.5,  { 90, 112,  140,  180,    0}},
    {0.6,  {100, 125,  160,  200,    0}},
    {0.7,  {112, 140,  180,  224,    0}},
    {0.75, {118, 150,  190,  236,    0}},
    {0.8,  {125, 160,  200,  250,  315}},
    {1.0,  {150, 190,  236,  300,  375}},
    {1.25, {170, 212,  265,  335,  425}},
    {1.5,  {190, 236,  300,  375,  475}},
    {1.75, {212, 265,  335,  425,  530}},
    {2.0,  {236, 300,  375,  475,  600}},
    {2.5,  {280, 355,  450,  560,  710}},
    {3.0,  {315, 400,  500,  630,  800}},
    {3.5,  {355, 450,  560,  710,  900}},
    {4.0,  {375, 475,  600,  750,  950}},
    {4.5,  {425, 530,  670,  850, 1060}},
    {5.0,  {450, 560,  710,  900, 1120}},
    {5.5,  {475, 600,  750,  950, 1180}},
    {6.0,  {500, 630,  800, 1000, 1250}},
    {8.0,  {630, 800, 1000, 1250, 1600}},
};

// Tolerance of the pitch diameter by basic major diameter range (above the
// first value up to the second, mm) and pitch: external threads Td2 of the
// grades 3 to 9, internal threads TD2 of the grades 4 to 8. A pitch the
// table does not list for a range is not defined for sizes of that range.
struct PitchDiameterRow {
  double over, up_to, pitch;
  int td2[7];  // external, grades 3 to 9
  int TD2[5];  // internal, grades 4 to 8
};
constexpr PitchDiameterRow pitch_diameter_rows[] = {
    {0.99,  1.4, 0.2,  { 24,  30,  38,  48,   0,   0,   0}, { 40,   0,   0,   0,   0}},
    {0.99,  1.4, 0.25, { 26,  34,  42,  53,   0,   0,   0}, { 45,  56,   0,   0,   0}},
    {0.99,  1.4, 0.3,  { 28,  36,  45,  56,   0,   0,   0}, { 48,  60,  75,   0,   0}},
    {1.4,   2.8, 0.2,  { 25,  32,  40,  50,   0,   0,   0}, { 42,   0,   0,   0,   0}},
    {1.4,   2.8, 0.25, { 28,  36,  45,  56,   0,   0,   0}, { 48,  60,   0,   0,   0}},
    {1.4,   2.8, 0.35, { 32,  40,  50,  63,  80,   0,   0}, { 53,  67,  85,   0,   0}},
    {1.4,   2.8, 0.4,  { 34,  42,  53,  67,  85,   0,   0}, { 56,  71,  90,   0,   0}},
    {1.4,   2.8, 0.45, { 36,  45,  56,  71,  90,   0,   0}, { 60,  75,  95,   0,   0}},
    {2.8,   5.6, 0.35, { 34,  42,  53,  67,  85,   0,   0}, { 56,  71,  90,   0,   0}},
    {2.8,   5.6, 0.5,  { 38,  48,  60,  75,  95,   0,   0}, { 63,  80, 100, 125,   0}},
    {2.8,   5.6, 0.6,  { 42,  53,  67,  85, 106,   0,   0}, { 71,  90, 112, 140,   0}},
    {2.8,   5.6, 0.7,  { 45,  56,  71,  90, 112,   0,   0}, { 75,  95, 118, 150,   0}},
    {2.8,   5.6, 0.75, { 45,  56,  71,  90, 112,   0,   0}, { 75,  95, 118, 150,   0}},
    {2.8,   5.6, 0.8,  { 48,  60,  75,  95, 118, 150, 190}, { 80, 100, 125, 160, 200}},
    {5.6,  11.2, 0.75, { 50,  63,  80, 100, 125,   0,   0}, { 85, 106, 132, 170,   0}},
    {5.6,  11.2, 1.0,  { 56,  71,  90, 112, 140, 180, 224}, { 95, 118, 150, 190, 236}},
    {5.6,  11.2, 1.25, { 60,  75,  95, 118, 150, 190, 236}, {100, 125, 160, 200, 250}},
    {5.6,  11.2, 1.5,  { 67,  85, 106, 132, 170, 212, 265}, {112, 140, 180, 224, 280}},
    {11.2, 22.4, 1.0,  { 60,  75,  95, 118, 150, 190, 236}, {100, 125, 160, 200, 250}},
    {11.2, 22.4, 1.25, { 67,  85, 106, 132, 170, 212, 265}, {112, 140, 180, 224, 280}},
    {11.2, 22.4, 1.5,  { 71,  90, 112, 140, 180, 224, 280}, {118, 150, 190, 236, 300}},
    {11.2, 22.4, 1.75, { 75,  95, 118, 150, 190, 236, 300}, {125, 160, 200, 250, 315}},
    {11.2, 22.4, 2.0,  { 80, 100, 125, 160, 200, 250, 315}, {132, 170, 212, 265, 335}},
    {11.2, 22.4, 2.5,  { 85, 106, 132, 170, 212, 265, 335}, {140, 180, 224, 280, 355}},
    {22.4,   45, 1.0,  { 63,  80, 100, 125, 160, 200, 250}, {106, 132, 170, 212, 265}},
    {22.4,   45, 1.5,  { 75,  95, 118, 150, 190, 236, 300}, {125, 160, 200, 250, 315}},
    {22.4,   45, 2.0,  { 85, 106, 132, 170, 212, 265, 335}, {140, 180, 224, 280, 355}},
    {22.4,   45, 3.0,  {100, 125, 160, 200, 250, 315, 400}, {170, 212, 265, 335, 425}},
    {22.4,   45, 3.5,  {106, 132, 170, 212, 265, 335, 425}, {180, 224, 280, 355, 450}},
    {22.4,   45, 4.0,  {112, 140, 180, 224, 280, 355, 450}, {190, 236, 300, 375, 475}},
    {22.4,   45, 4.5,  {118, 150, 190, 236, 300, 375, 475}, {200, 250, 315, 400, 500}},
    {45,     90, 1.5,  { 80, 100, 125, 160, 200, 250, 315}, {132, 170, 212, 265, 335}},
    {45,     90, 2.0,  { 90, 112, 140, 180, 224, 280, 355}, {150, 190, 236, 300, 375}},
    {45,     90, 3.0,  {106, 132, 170, 212, 265, 335, 425}, {180, 224, 280, 355, 450}},
    {45,     90, 4.0,  {118, 150, 190, 236, 300, 375, 475}, {200, 250, 315, 400, 500}},
    {45,     90, 5.0,  {125, 160, 200, 250, 315, 400, 500}, {212, 265, 335, 425, 530}},
    {45,     90, 5.5,  {132, 170, 212, 265, 335, 425, 530}, {224, 280, 355, 450, 560}},
    {45,     90, 6.0,  {140, 180, 224, 280, 355, 450, 560}, {236, 300, 375, 475, 600}},
    {90,    180, 2.0,  { 95, 118, 150, 190, 236, 300, 375}, {160, 200, 250, 315, 400}},
    {90,    180, 3.0,  {112, 140, 180, 224, 280, 355, 450}, {190, 236, 300, 375, 475}},
    {90,    180, 4.0,  {125, 160, 200, 250, 315, 400, 500}, {212, 265, 335, 425, 530}},
    {90,    180, 6.0,  {150, 190, 236, 300, 375, 475, 600}, {250, 315, 400, 500, 630}},
    {90,    180, 8.0,  {170, 212, 265, 335, 425, 530, 670}, {280, 355, 450, 560, 710}},
    {180,   355, 3.0,  {125, 160, 200, 250, 315, 400, 500}, {212, 265, 335, 425, 530}},
    {180,   355, 4.0,  {140, 180, 224, 280, 355, 450, 560}, {236, 300, 375, 475, 600}},
    {180,   355, 6.0,  {160, 200, 250, 315, 400, 500, 630}, {265, 335, 425, 530, 670}},
    {180,   355, 8.0,  {180, 224, 280, 355, 450, 560, 710}, {300, 375, 475, 600, 750}},
};
// clang-format on

// The major and minor diameter tables have a row for every pitch of the
// deviations' table.
static_assert(std::size(major_rows) == std::size(deviation_rows));
static_assert(std::size(minor_rows) == std::size(deviation_rows));

// The first grade of each tolerance column.
constexpr int first_major_grade = 4;     // Td: 4, 6, 8
constexpr int first_minor_grade = 4;     // TD1: 4 to 8
constexpr int first_external_grade = 3;  // Td2: 3 to 9
constexpr int first_internal_grade = 4;  // TD2: 4 to 8

// The smallest and largest nominal size of the tables (above, up to).
constexpr double smallest_thread = 0.99, largest_thread = 355.0;

// The basic profile: pitch diameter d - 3/8 sqrt(3) P, minor diameter of
// the nut D - 5/8 sqrt(3) P; the standard's table of basic dimensions gives
// both to three decimals, and the limits are built on those values.
constexpr double pitch_diameter_factor = 0.649519052838329;
constexpr double minor_diameter_factor = 1.082531754730548;
constexpr double basic_diameter_step = 0.001;  // mm

// Coarse pitches of the metric threads: nominal size, pitch (mm).
constexpr double coarse_pitches[][2] = {
    {1, 0.25},   {1.1, 0.25}, {1.2, 0.25}, {1.4, 0.3}, {1.6, 0.35}, {1.8, 0.35}, {2, 0.4},
    {2.2, 0.45}, {2.5, 0.45}, {3, 0.5},    {3.5, 0.6}, {4, 0.7},    {4.5, 0.75}, {5, 0.8},
    {6, 1.0},    {7, 1.0},    {8, 1.25},   {9, 1.25},  {10, 1.5},   {11, 1.5},   {12, 1.75},
    {14, 2.0},   {16, 2.0},   {18, 2.5},   {20, 2.5},  {22, 2.5},   {24, 3.0},   {27, 3.0},
    {30, 3.5},   {33, 3.5},   {36, 4.0},   {39, 4.0},  {42, 4.5},   {45, 4.5},   {48, 5.0},
    {52, 5.0},   {56, 5.5},   {60, 5.5},   {64, 6.0},  {68, 6.0}};

// The thread positions: letter, whether internal, and the column of its
// fundamental deviation (null: the deviation is 0).
struct ThreadPosition {
  char letter;
  bool internal;
  int DeviationRow::*column;
};
constexpr ThreadPosition thread_positions[] = {
    {'e', false, &DeviationRow::e}, {'f', false, &DeviationRow::f}, {'g', false, &DeviationRow::g},
    {'h', false, nullptr},          {'G', true, &DeviationRow::g},  {'H', true, nullptr},
};

// A basic diameter of the profile as the standard's table gives it: to the
// nearest thousandth of a millimetre.
double table_diameter(double mm) {
  return std::round(mm / basic_diameter_step) * basic_diameter_step;
}

// True when a and b are equal within 1e-9.
bool same(double a, double b) { return std::fabs(a - b) < 1e-9; }

// The row of a pitch table for the pitch, or null.
template <class Row, size_t N>
const Row* pitch_row(const Row (&table)[N], double pitch) {
  for (const Row& r : table)
    if (same(r.pitch, pitch)) return &r;
  return nullptr;
}

// The pitch-diameter row of the size's range and the pitch, or null.
const PitchDiameterRow* pitch_diameter_row(double nominal, double pitch) {
  for (const PitchDiameterRow& r : pitch_diameter_rows)
    if (nominal > r.over && nominal <= r.up_to + 1e-9 && same(r.pitch, pitch)) return &r;
  return nullptr;
}

// The value of a grade in a column of N grades from `first`; 0 for a grade
// outside the column or one the standard gives no value.
template <size_t N>
int grade_value(const int (&column)[N], int first, int grade, int step = 1) {
  int k = grade - first;
  if (k < 0 || k % step != 0 || k / step >= static_cast<int>(N)) return 0;
  return column[k / step];
}

// The thread position of letter, nullptr when there is none of it.
const ThreadPosition* thread_position(char letter) {
  for (const ThreadPosition& p : thread_positions)
    if (p.letter == letter) return &p;
  return nullptr;
}

// Fundamental deviation of a thread position for the pitch (micrometres):
// es of an external, EI of an internal thread; false where the standard
// gives none (e below 0.5 mm, f below 0.35 mm).
bool thread_deviation(const ThreadPosition& p, const DeviationRow& row, double* um) {
  if (!p.column) {
    *um = 0;
    return true;
  }
  int magnitude = row.*p.column;
  if (magnitude == 0) return false;
  *um = p.internal ? magnitude : -magnitude;
  return true;
}

}  // namespace

// Reads a plain tolerance field ("H7", "js6": one or two letters and a
// grade) into *out; false for any other text.
bool read_plain_field(const char* text, PlainField* out) {
  if (!text || !out) return false;
  size_t n = 0;
  while (n < 2 && std::isalpha(static_cast<unsigned char>(text[n]))) ++n;
  if (n == 0 || !std::isdigit(static_cast<unsigned char>(text[n]))) return false;
  PlainField f;
  std::memcpy(f.position, text, n);
  char* end = nullptr;
  f.grade = static_cast<int>(std::strtol(text + n, &end, 10));
  if (*end != 0) return false;
  *out = f;
  return true;
}

// Reads a thread tolerance class ("6g", or "5g6g": pitch, then crest
// diameter) into *out; false for any other text.
bool read_thread_class(const char* text, ThreadClass* out) {
  if (!text || !out) return false;
  size_t n = std::strlen(text);
  auto grade_letter = [](const char* t, int* grade, char* letter) {
    if (!std::isdigit(static_cast<unsigned char>(t[0])) ||
        !std::isalpha(static_cast<unsigned char>(t[1])))
      return false;
    *grade = t[0] - '0';
    *letter = t[1];
    return true;
  };
  ThreadClass c;
  if (n == 2 && grade_letter(text, &c.pitch_grade, &c.pitch_position)) {
    c.crest_grade = c.pitch_grade;
    c.crest_position = c.pitch_position;
  } else if (!(n == 4 && grade_letter(text, &c.pitch_grade, &c.pitch_position) &&
               grade_letter(text + 2, &c.crest_grade, &c.crest_position))) {
    return false;
  }
  *out = c;
  return true;
}

// The standard tolerance IT of grade for nominal (micrometres); 0 outside
// the table.
double standard_tolerance(double nominal, int grade) {
  int range = size_range(nominal);
  if (range < 0 || grade < first_grade || grade > last_grade) return 0;
  return tolerance_of(range, grade);
}

// The deviations and limit sizes of nominal in field into *out; false for a
// size, grade or position outside the tables.
bool plain_limits(double nominal, const PlainField& field, PlainLimits* out) {
  int range = size_range(nominal);
  int grade = field.grade;
  if (range < 0 || grade < first_grade || grade > last_grade || !out) return false;
  double it = tolerance_of(range, grade);
  bool hole = std::isupper(static_cast<unsigned char>(field.position[0]));
  char position = static_cast<char>(std::tolower(static_cast<unsigned char>(field.position[0])));
  bool js = position == 'j' && (field.position[1] == 's' || field.position[1] == 'S');
  if (!js && field.position[1] != 0) return false;
  double upper, lower;
  if (js) {
    // Symmetric; from grade 7 an odd tolerance is taken to the next lower
    // even value, so that the deviations stay whole micrometres.
    double half = (grade >= 7 && std::fmod(it, 2.0) != 0) ? (it - 1) / 2 : it / 2;
    upper = half;
    lower = -half;
  } else {
    bool known = false;
    for (const ShaftDeviation& s : shaft_deviations) known = known || s.position == position;
    if (!known) return false;
    // A hole's K takes the shaft's k of grades 4 to 7.
    double shaft = shaft_deviation(position, range, hole ? 7 : grade);
    bool upper_fixed = position <= 'h';  // e to h fix es, k to p fix ei
    if (!hole) {
      upper = upper_fixed ? shaft : shaft + it;
      lower = upper_fixed ? shaft - it : shaft;
    } else if (upper_fixed) {
      // E F G H: EI = -es.
      lower = -shaft;
      upper = lower + it;
    } else {
      // K M N up to grade 8 and P up to grade 7 take the step between the
      // grade and the one below (not below 3 mm); above, K and N (over
      // 3 mm) have ES = 0, M and P ES = -ei.
      int special_up_to = position == 'p' ? 7 : 8;
      if (const HoleValue* h = hole_value(position, grade, range)) {
        upper = h->upper_um;
      } else if (grade <= special_up_to) {
        double step = range == 0 ? 0 : it - tolerance_of(range, grade - 1);
        upper = -shaft + step;
      } else if ((position == 'k' || position == 'n') && range > 0) {
        upper = 0;
      } else {
        upper = -shaft;
      }
      lower = upper - it;
    }
  }
  out->tolerance_um = upper - lower;  // js of an odd tolerance: the even one
  out->upper_um = upper;
  out->lower_um = lower;
  out->max_mm = nominal + upper / 1000.0;
  out->min_mm = nominal + lower / 1000.0;
  return true;
}

// The coarse pitch of a metric thread of nominal size, 0 when it has none.
double coarse_pitch(double nominal) {
  for (const auto& row : coarse_pitches)
    if (std::fabs(row[0] - nominal) < 1e-9) return row[1];
  return 0.0;
}

// True when pitch is one of the standard metric pitches.
bool standard_pitch(double pitch) { return pitch_row(deviation_rows, pitch) != nullptr; }

// The limit diameters of a metric thread of nominal, pitch (0: the coarse
// one) and class into *out; the check answers why there are none.
ThreadCheck thread_limits(double nominal, double pitch, const ThreadClass& cls, ThreadLimits* out) {
  if (pitch <= 0.0) pitch = coarse_pitch(nominal);
  if (!(nominal > smallest_thread && nominal <= largest_thread + 1e-9)) return ThreadCheck::size;
  const DeviationRow* deviations = pitch_row(deviation_rows, pitch);
  if (!deviations) return ThreadCheck::pitch;
  const PitchDiameterRow* row = pitch_diameter_row(nominal, pitch);
  if (!row) return ThreadCheck::undefined_pitch;
  const ThreadPosition* pitch_pos = thread_position(cls.pitch_position);
  const ThreadPosition* crest_pos = thread_position(cls.crest_position);
  if (!out || !pitch_pos || !crest_pos || pitch_pos->internal != crest_pos->internal)
    return ThreadCheck::no_class;
  const bool internal = pitch_pos->internal;

  // The crest diameter's row of the pitch (every metric pitch has one).
  const MajorRow* major = pitch_row(major_rows, pitch);
  const MinorRow* minor = pitch_row(minor_rows, pitch);
  if (!major || !minor) return ThreadCheck::pitch;
  const int pitch_tol = internal ? grade_value(row->TD2, first_internal_grade, cls.pitch_grade)
                                 : grade_value(row->td2, first_external_grade, cls.pitch_grade);
  const int crest_tol = internal ? grade_value(minor->td1, first_minor_grade, cls.crest_grade)
                                 : grade_value(major->td, first_major_grade, cls.crest_grade, 2);
  double pitch_dev = 0, crest_dev = 0;
  if (pitch_tol == 0 || crest_tol == 0 || !thread_deviation(*pitch_pos, *deviations, &pitch_dev) ||
      !thread_deviation(*crest_pos, *deviations, &crest_dev))
    return ThreadCheck::undefined_class;

  ThreadLimits t;
  t.pitch = pitch;
  t.basic_pitch_diameter = table_diameter(nominal - pitch_diameter_factor * pitch);
  t.basic_crest_diameter =
      internal ? table_diameter(nominal - minor_diameter_factor * pitch) : nominal;
  t.pitch_tolerance_um = pitch_tol;
  t.crest_tolerance_um = crest_tol;
  if (internal) {  // EI fixed, the tolerance above it
    t.pitch_lower_um = pitch_dev;
    t.pitch_upper_um = pitch_dev + pitch_tol;
    t.crest_lower_um = crest_dev;
    t.crest_upper_um = crest_dev + crest_tol;
  } else {  // es fixed, the tolerance below it
    t.pitch_upper_um = pitch_dev;
    t.pitch_lower_um = pitch_dev - pitch_tol;
    t.crest_upper_um = crest_dev;
    t.crest_lower_um = crest_dev - crest_tol;
  }
  t.pitch_max = t.basic_pitch_diameter + t.pitch_upper_um / 1000.0;
  t.pitch_min = t.basic_pitch_diameter + t.pitch_lower_um / 1000.0;
  t.crest_max = t.basic_crest_diameter + t.crest_upper_um / 1000.0;
  t.crest_min = t.basic_crest_diameter + t.crest_lower_um / 1000.0;
  t.major_min = internal ? nominal + crest_dev / 1000.0 : t.crest_min;
  *out = t;
  return ThreadCheck::ok;
}

}  // namespace outside
