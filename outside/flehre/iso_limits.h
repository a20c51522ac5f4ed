// Limit sizes of plain and thread gauges from the ISO rules (the gauge
// library stand-in's own calculation; see iso_limits.cpp).
#pragma once
#include <cstddef>

namespace outside {

// Limits of a plain size of a tolerance field (ISO system of limits and fits).
struct PlainLimits {
  double max_mm = 0, min_mm = 0;
  double upper_um = 0, lower_um = 0, tolerance_um = 0;
};

// Limits of a metric thread of a tolerance class. For an external thread the
// crest diameter is the major diameter, for an internal one the minor
// diameter; deviations and tolerances in micrometres.
struct ThreadLimits {
  double pitch = 0;
  double basic_pitch_diameter = 0, basic_crest_diameter = 0;
  double pitch_upper_um = 0, pitch_lower_um = 0, pitch_tolerance_um = 0;
  double crest_upper_um = 0, crest_lower_um = 0, crest_tolerance_um = 0;
  double pitch_max = 0, pitch_min = 0, crest_max = 0, crest_min = 0;
  // The major diameter of an internal thread: its minimum (no maximum).
  double major_min = 0;
};

// A tolerance field of the limits system read from its text: the position
// ("H", "js", "f") and the grade; false for a text that is none.
struct PlainField {
  char position[3] = {};
  int grade = 0;
};
bool read_plain_field(const char* text, PlainField* out);

// A thread tolerance class read from its text ("6g", "4g6g", "6H", "5H6H"):
// grade and position of the pitch diameter and of the crest diameter.
struct ThreadClass {
  int pitch_grade = 0, crest_grade = 0;
  char pitch_position = 0, crest_position = 0;
};
bool read_thread_class(const char* text, ThreadClass* out);

// Standard tolerance of a grade (5 to 11) for a size (above 0 up to 500 mm),
// in whole micrometres; 0 outside.
double standard_tolerance(double nominal, int grade);
// Limits of a plain size of a tolerance field: holes E F G H JS K M N P,
// shafts e f g h js k m n p, grades 5 to 11, sizes above 0 up to 500 mm.
// False outside.
bool plain_limits(double nominal, const PlainField& field, PlainLimits* out);

// Coarse pitch of a metric thread of the nominal size; 0 when it has none.
double coarse_pitch(double nominal);
// Whether the pitch is one of the pitches of the metric thread system.
bool standard_pitch(double pitch);

// What the thread tables say of a thread: limits given, or why not.
enum class ThreadCheck {
  ok,
  size,             // the nominal size lies outside the tables (0.99 to 355 mm)
  pitch,            // the pitch is none of the metric system
  undefined_pitch,  // the tables define no such pitch for the size's range
  undefined_class,  // the tables define the class's grade or position not for the pitch
  no_class,         // the class mixes internal and external positions, or none such
};
// Limits of a metric thread of the nominal size (0.99 to 355 mm) and pitch
// (0 takes the coarse pitch) from the tables of the standard: external
// positions e f g h, internal G H; pitch-diameter grades 3 to 9 (internal 4
// to 8), crest grades 4, 6, 8 (internal 4 to 8). Only a size and pitch the
// tables hold, and only the grades they give for it, are calculated; out is
// written only for ThreadCheck::ok.
ThreadCheck thread_limits(double nominal, double pitch, const ThreadClass& cls, ThreadLimits* out);

}  // namespace outside
