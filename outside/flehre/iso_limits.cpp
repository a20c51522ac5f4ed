// Limit sizes of plain and thread gauges from the ISO formulas.
//
// Plain gauges: the standard tolerance unit i = 0.45 * D^(1/3) + 0.001 * D
// (um, D the geometric mean of the size range in mm), grade 7 = 16 i, raised
// to the next whole micrometre; the fundamental deviation of f is
// -5.5 * D^0.41 (nearest micrometre), of H and h zero.
// Metric threads: fundamental deviations es(g) = -(15 + 11 P),
// es(e) = -(50 + 11 P), es(f) = -(30 + 11 P), es(h) = 0 (um, P in mm);
// major-diameter tolerance Td(6) = 180 P^(2/3) - 3.15 / sqrt(P), pitch-
// diameter tolerance Td2(6) = 90 P^0.4 d^0.1 (d the geometric mean of the
// diameter range), other grades by their factors. Tolerances are taken to the nearest value of the rounded
// R40 series, as the thread tables list them; the other grades from the
// rounded grade 6, rounded again.
#include <cmath>
#include <cstring>
#include <iterator>

#include "iso_limits.h"

namespace outside {

namespace {

// Size ranges of the plain-gauge tolerance grades (mm), lower and upper end.
constexpr double plain_ranges[][2] = {
    {3, 6}, {6, 10}, {10, 18}, {18, 30}, {30, 50}, {50, 80}, {80, 120}};

// Diameter ranges of the thread pitch-diameter tolerance (mm).
constexpr double thread_ranges[][2] = {{0.99, 1.4}, {1.4, 2.8},  {2.8, 5.6},  {5.6, 11.2}, {11.2, 22.4},
                                       {22.4, 45},  {45, 90},    {90, 180},   {180, 355}};

// The rounded R40 series, one decade (x 10^k).
constexpr double r40[] = {100, 106, 112, 118, 125, 132, 140, 150, 160, 170, 180, 190, 200, 212,
                          224, 236, 250, 265, 280, 300, 315, 335, 355, 375, 400, 425, 450, 475,
                          500, 530, 560, 600, 630, 670, 710, 750, 800, 850, 900, 950, 1000};

// Coarse pitches of the metric ISO threads: nominal size, pitch (mm).
constexpr double coarse_pitches[][2] = {
    {1, 0.25},  {1.2, 0.25}, {1.6, 0.35}, {2, 0.4},   {2.5, 0.45}, {3, 0.5},  {4, 0.7},
    {5, 0.8},   {6, 1.0},    {8, 1.25},   {10, 1.5},  {12, 1.75},  {14, 2.0}, {16, 2.0},
    {20, 2.5},  {24, 3.0},   {30, 3.5},   {36, 4.0},  {42, 4.5},   {48, 5.0}, {56, 5.5},
    {64, 6.0}};

// Pitch-diameter tolerance factors of the grades 3 to 9 against grade 6.
constexpr double grade_factors[] = {0.5, 0.63, 0.8, 1.0, 1.25, 1.6, 2.0};
// Major-diameter tolerance factors of the grades 4, 6 and 8.
double major_factor(int grade) { return grade == 4 ? 0.63 : grade == 8 ? 1.6 : 1.0; }

// Geometric mean of the range that holds size; 0 when none does.
double range_mean(const double (*ranges)[2], size_t count, double size) {
  for (size_t i = 0; i < count; ++i)
    if (size > ranges[i][0] && size <= ranges[i][1]) return std::sqrt(ranges[i][0] * ranges[i][1]);
  return 0.0;
}

// The value of the rounded R40 series nearest to x (x > 0), on a log scale.
double nearest_r40(double x) {
  double decade = std::pow(10.0, std::floor(std::log10(x)) - 2);
  double best = r40[0] * decade;
  for (double v : r40) {
    double candidate = v * decade;
    if (std::fabs(std::log(candidate / x)) < std::fabs(std::log(best / x))) best = candidate;
  }
  return best;
}

}  // namespace

double coarse_pitch(double nominal) {
  for (const auto& row : coarse_pitches)
    if (std::fabs(row[0] - nominal) < 1e-9) return row[1];
  return 0.0;
}

bool plain_limits(double nominal, char letter, int grade, PlainLimits* out) {
  double mean = range_mean(plain_ranges, std::size(plain_ranges), nominal);
  if (mean == 0.0 || grade != 7) return false;
  double unit = 0.45 * std::cbrt(mean) + 0.001 * mean;
  double tolerance = std::ceil(16.0 * unit - 1e-9);
  double fundamental;
  switch (letter) {
    case 'H':
    case 'h': fundamental = 0.0; break;
    case 'f': fundamental = -std::round(5.5 * std::pow(mean, 0.41)); break;
    default: return false;
  }
  out->tolerance_um = tolerance;
  if (letter == 'H') {  // a bore: the lower deviation is the fundamental one
    out->lower_um = fundamental;
    out->upper_um = fundamental + tolerance;
  } else {  // a shaft: the upper deviation is the fundamental one
    out->upper_um = fundamental;
    out->lower_um = fundamental - tolerance;
  }
  out->max_mm = nominal + out->upper_um / 1000.0;
  out->min_mm = nominal - (-out->lower_um) / 1000.0;
  return true;
}

bool thread_limits(double nominal, double pitch, int grade, char position, ThreadLimits* out) {
  if (pitch <= 0.0) pitch = coarse_pitch(nominal);
  double mean = range_mean(thread_ranges, std::size(thread_ranges), nominal);
  if (pitch <= 0.0 || mean == 0.0 || grade < 3 || grade > 9) return false;
  double deviation;
  switch (position) {
    case 'e': deviation = -(50.0 + 11.0 * pitch); break;
    case 'f': deviation = -(30.0 + 11.0 * pitch); break;
    case 'g': deviation = -(15.0 + 11.0 * pitch); break;
    case 'h': deviation = 0.0; break;
    default: return false;
  }
  // Deviations are whole micrometres, a half rounded away from zero.
  deviation = deviation < 0 ? -std::floor(-deviation + 0.5) : std::floor(deviation + 0.5);
  // Other grades come from the rounded grade 6, rounded again.
  double td2_6 = nearest_r40(90.0 * std::pow(pitch, 0.4) * std::pow(mean, 0.1));
  double td2 = td2_6 * grade_factors[grade - 3];
  out->pitch = pitch;
  out->deviation_um = deviation;
  out->pitch_tolerance_um = nearest_r40(td2);
  out->basic_pitch_diameter = nominal - 0.649519 * pitch;
  double td6 = nearest_r40(180.0 * std::pow(pitch, 2.0 / 3.0) - 3.15 / std::sqrt(pitch));
  out->major_tolerance_um = nearest_r40(td6 * major_factor(grade));
  out->major_max = nominal + deviation / 1000.0;
  out->major_min = out->major_max - out->major_tolerance_um / 1000.0;
  out->pitch_max = out->basic_pitch_diameter + deviation / 1000.0;
  out->pitch_min = out->pitch_max - out->pitch_tolerance_um / 1000.0;
  return true;
}

}  // namespace outside
