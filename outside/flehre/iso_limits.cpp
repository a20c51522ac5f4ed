// Limit sizes of plain and thread gauges from the ISO rules, held as tables
// of the rules and their rounding (not as tables of results).
//
// Plain sizes (system of limits and fits, sizes above 0 up to 500 mm): the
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
// Metric threads (ISO general-purpose metric screw threads): fundamental
// deviations es = -(50 + 11 P) for e, -(30 + 11 P) for f, -(15 + 11 P) for
// g and G (um, P in mm); tolerances of the major diameter Td(6) = 180 P^(2/3)
// - 3.15 / sqrt(P), of the pitch diameter Td2(6) = 90 P^0.4 d^0.1 (d the
// geometric mean of the diameter range), of the minor diameter TD1(6) =
// 433 P - 190 P^1.22 (P < 1) or 230 P^0.7; the other grades by their factors
// on the rounded grade 6 (internal grade 6: a step of 1.25 on the rounded
// grade 5). Every value is taken to the rounded series of preferred
// numbers, as the thread tables list them.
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

// The pitches of the metric thread system (mm).
constexpr double pitches[] = {0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6, 0.7, 0.75, 0.8, 1.0, 1.25,
                              1.5, 1.75, 2.0, 2.5,  3.0, 3.5,  4.0, 4.5, 5.0, 5.5,  6.0, 8.0};

// Coarse pitches of the metric threads: nominal size, pitch (mm).
constexpr double coarse_pitches[][2] = {
    {1, 0.25},   {1.1, 0.25}, {1.2, 0.25}, {1.4, 0.3}, {1.6, 0.35}, {1.8, 0.35}, {2, 0.4},
    {2.2, 0.45}, {2.5, 0.45}, {3, 0.5},    {3.5, 0.6}, {4, 0.7},    {4.5, 0.75}, {5, 0.8},
    {6, 1.0},    {7, 1.0},    {8, 1.25},   {9, 1.25},  {10, 1.5},   {11, 1.5},   {12, 1.75},
    {14, 2.0},   {16, 2.0},   {18, 2.5},   {20, 2.5},  {22, 2.5},   {24, 3.0},   {27, 3.0},
    {30, 3.5},   {33, 3.5},   {36, 4.0},   {39, 4.0},  {42, 4.5},   {45, 4.5},   {48, 5.0},
    {52, 5.0},   {56, 5.5},   {60, 5.5},   {64, 6.0},  {68, 6.0}};

// Diameter ranges of the pitch-diameter tolerance (mm): above the first up
// to the second.
constexpr double diameter_ranges[][2] = {{0.99, 1.4}, {1.4, 2.8},   {2.8, 5.6},
                                         {5.6, 11.2}, {11.2, 22.4}, {22.4, 45},
                                         {45, 90},    {90, 180},    {180, 355}};

// The thread positions: letter, whether internal, and the fundamental
// deviation's constant a in -(a + 11 P) (external) or +(a + 11 P) (internal);
// a < 0: the deviation is 0.
struct ThreadPosition {
  char letter;
  bool internal;
  double constant;
};
constexpr ThreadPosition thread_positions[] = {
    {'e', false, 50}, {'f', false, 30}, {'g', false, 15},
    {'h', false, -1}, {'G', true, 15},  {'H', true, -1},
};

// Tolerance factors on grade 6 of the grades 3 to 9 (0: no such grade):
// pitch diameter external and internal, major diameter external, minor
// diameter internal.
struct GradeFactors {
  double pitch_external, pitch_internal, major_external, minor_internal;
};
constexpr GradeFactors thread_grades[] = {
    {0.5, 0, 0, 0},       {0.63, 0.85, 0.63, 0.63}, {0.8, 1.06, 0, 0.8}, {1.0, 1.32, 1.0, 1.0},
    {1.25, 1.7, 0, 1.25}, {1.6, 2.12, 1.6, 1.6},    {2.0, 0, 0, 0},
};
constexpr int first_thread_grade = 3;

// The rounded series of preferred numbers of one decade (10 to 100), as the
// thread tables round below 100 um, and the series above it.
constexpr double rounded_series_low[] = {10, 10.5, 11, 12, 12.5, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                         22, 24,   25, 26, 28,   30, 32, 34, 36, 38, 40, 42, 45, 48,
                                         50, 53,   56, 60, 63,   67, 71, 75, 80, 85, 90, 95, 100};
constexpr double rounded_series_high[] = {100, 106, 112, 118, 125, 132, 140, 150, 160, 170, 180,
                                          190, 200, 212, 224, 236, 250, 265, 280, 300, 315, 335,
                                          355, 375, 400, 425, 450, 475, 500, 530, 560, 600, 630,
                                          670, 710, 750, 800, 850, 900, 950, 1000};

// The value of the rounded series nearest to x (x > 0) on a log scale:
// below 100 the rounded decade, from 100 the finer one, by decade.
double rounded(double x) {
  if (!(x > 0)) return 0;
  double decade = 1;
  while (x * decade < 10) decade *= 10;
  while (x * decade >= 1000) decade /= 10;
  double scaled = x * decade;
  const double* series = scaled < 100 ? rounded_series_low : rounded_series_high;
  size_t count = scaled < 100 ? std::size(rounded_series_low) : std::size(rounded_series_high);
  double best = series[0];
  for (size_t k = 0; k < count; ++k)
    if (std::fabs(std::log(series[k] / scaled)) < std::fabs(std::log(best / scaled)))
      best = series[k];
  return best / decade;
}

const ThreadPosition* thread_position(char letter) {
  for (const ThreadPosition& p : thread_positions)
    if (p.letter == letter) return &p;
  return nullptr;
}

// The factor of a grade in one column of the grade table; 0 for none.
double grade_factor(int grade, double GradeFactors::*column) {
  if (grade < first_thread_grade ||
      grade >= first_thread_grade + static_cast<int>(std::size(thread_grades)))
    return 0;
  return thread_grades[grade - first_thread_grade].*column;
}

// Geometric mean of the diameter range that holds the size; 0 outside.
double diameter_mean(double nominal) {
  for (const auto& r : diameter_ranges)
    if (nominal > r[0] && nominal <= r[1] + 1e-9) return std::sqrt(r[0] * r[1]);
  return 0;
}

// Fundamental deviation of a thread position for the pitch (micrometres):
// es of an external, EI of an internal thread.
double thread_deviation(const ThreadPosition& p, double pitch) {
  if (p.constant < 0) return 0;
  double magnitude = rounded(p.constant + 11.0 * pitch);
  return p.internal ? magnitude : -magnitude;
}

}  // namespace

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

double standard_tolerance(double nominal, int grade) {
  int range = size_range(nominal);
  if (range < 0 || grade < first_grade || grade > last_grade) return 0;
  return tolerance_of(range, grade);
}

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
      if (grade <= special_up_to) {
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

double coarse_pitch(double nominal) {
  for (const auto& row : coarse_pitches)
    if (std::fabs(row[0] - nominal) < 1e-9) return row[1];
  return 0.0;
}

bool standard_pitch(double pitch) {
  for (double p : pitches)
    if (std::fabs(p - pitch) < 1e-9) return true;
  return false;
}

bool thread_limits(double nominal, double pitch, const ThreadClass& cls, ThreadLimits* out) {
  if (pitch <= 0.0) pitch = coarse_pitch(nominal);
  double mean = diameter_mean(nominal);
  const ThreadPosition* pitch_pos = thread_position(cls.pitch_position);
  const ThreadPosition* crest_pos = thread_position(cls.crest_position);
  if (!out || !standard_pitch(pitch) || mean == 0.0 || !pitch_pos || !crest_pos ||
      pitch_pos->internal != crest_pos->internal)
    return false;
  bool internal = pitch_pos->internal;
  double pitch_factor = grade_factor(
      cls.pitch_grade, internal ? &GradeFactors::pitch_internal : &GradeFactors::pitch_external);
  double crest_factor = grade_factor(
      cls.crest_grade, internal ? &GradeFactors::minor_internal : &GradeFactors::major_external);
  if (pitch_factor == 0 || crest_factor == 0) return false;

  // Grade 6 from the formulas, rounded; the other grades from it, rounded.
  double td2_6 = rounded(90.0 * std::pow(pitch, 0.4) * std::pow(mean, 0.1));
  double crest_6 = internal ? rounded(pitch < 1.0 ? 433.0 * pitch - 190.0 * std::pow(pitch, 1.22)
                                                  : 230.0 * std::pow(pitch, 0.7))
                            : rounded(180.0 * std::pow(pitch, 2.0 / 3.0) - 3.15 / std::sqrt(pitch));
  // The internal grade 6 lies a step of 1.25 above the rounded grade 5, as
  // the internal thread tables give it.
  double pitch_tol =
      internal && cls.pitch_grade == 6
          ? rounded(1.25 * rounded(td2_6 * grade_factor(5, &GradeFactors::pitch_internal)))
          : rounded(td2_6 * pitch_factor);
  double crest_tol = rounded(crest_6 * crest_factor);
  double pitch_dev = thread_deviation(*pitch_pos, pitch);
  double crest_dev = thread_deviation(*crest_pos, pitch);

  ThreadLimits t;
  t.pitch = pitch;
  t.basic_pitch_diameter = nominal - 0.649519 * pitch;
  t.basic_crest_diameter = internal ? nominal - 1.082532 * pitch : nominal;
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
  return true;
}

}  // namespace outside
