// Limit sizes of plain and thread gauges from the ISO formulas (the gauge
// library stand-in's own calculation; see iso_limits.cpp).
#pragma once
#include <cstddef>

namespace outside {

struct PlainLimits {
  double max_mm = 0, min_mm = 0;
  double upper_um = 0, lower_um = 0, tolerance_um = 0;
};

struct ThreadLimits {
  double pitch = 0, basic_pitch_diameter = 0;
  double major_max = 0, major_min = 0, pitch_max = 0, pitch_min = 0;
  double deviation_um = 0, major_tolerance_um = 0, pitch_tolerance_um = 0;
};

// Coarse pitch of a metric thread of the nominal size; 0 when it has none.
double coarse_pitch(double nominal);
// Limits of a plain gauge: letter 'H' (bore), 'h' or 'f' (shaft), grade 7,
// sizes above 3 up to 120 mm. False outside.
bool plain_limits(double nominal, char letter, int grade, PlainLimits* out);
// Limits of a metric external thread: tolerance grade 3 to 9, position e,
// f, g or h; pitch 0 takes the coarse pitch. False outside the table.
bool thread_limits(double nominal, double pitch, int grade, char position, ThreadLimits* out);

}  // namespace outside
