// The exports of the gauge library stand-in: the gauge-selection record's
// start values, the tolerance-field lists per gauge type, the limit sizes
// (see iso_limits.cpp) and the small caption helpers the dialog's rules call.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "flehre/flehre.h"
#include "iso_limits.h"
#include "platform/text.h"

namespace {

// One tolerance field of a gauge type: its text, and the letter and grade
// the calculation takes.
struct Field {
  int type;
  const char* text;
  char letter;
  int grade;
};

// Tolerance fields per gauge type, in list order.
const Field fields[] = {
    {202, "H7", 'H', 7}, {203, "h7", 'h', 7}, {203, "f7", 'f', 7},
    {210, "6g", 'g', 6}, {210, "6h", 'h', 6}, {210, "4h", 'h', 4}, {210, "8g", 'g', 8},
};

// Descriptions per gauge type.
const struct {
  int type;
  const char* text;
} descriptions[] = {
    {202, "Go side"}, {202, "No-go side"}, {203, "Go side"}, {203, "No-go side"},
    {210, "Go thread"}, {210, "No-go thread"},
};

// The program's gauge-selection record, kept from its start.
unsigned char* selection_record = nullptr;
constexpr size_t selection_record_size = 412;
constexpr size_t kind_offset = 84;

// Lists handed out, rebuilt on each call (at most 16 entries).
char* list[17];
char pitch_text[16];

const Field* field_of(int type, int index) {
  int n = 0;
  for (const Field& f : fields)
    if (f.type == type && ++n == index) return &f;
  return nullptr;
}

bool thread_type(int type) { return type == 210; }

}  // namespace

extern "C" {

// Keeps the record's address and sets its start values: gauge kind 1 for
// mode -2 (the start table of the second machine line), else 0.
void flv_SetIni1(void* record, int mode) {
  selection_record = static_cast<unsigned char*>(record);
  if (!selection_record) return;
  int32_t kind = mode == -2 ? 1 : 0;
  std::memcpy(selection_record + kind_offset, &kind, sizeof kind);
  static_assert(kind_offset + sizeof(int32_t) <= selection_record_size);
}

// The stand-in's texts are English only; the file is not read.
int flv_LanguageLehre(const char*, char*) { return 0; }

// Lists of a gauge type: kind 2 the tolerance fields, 1 the descriptions.
char** flcpp_StandardListeNo(int type, int, int, int kind, int) {
  size_t n = 0;
  if (kind == 2) {
    for (const Field& f : fields)
      if (f.type == type && n < 16) list[n++] = const_cast<char*>(f.text);
  } else if (kind == 1) {
    for (const auto& d : descriptions)
      if (d.type == type && n < 16) list[n++] = const_cast<char*>(d.text);
  }
  list[n] = nullptr;
  return list;
}

// Limit sizes of the chosen gauge into values[0..9] (see the header).
void flv_LehreNo(int type, int, int field, int, int, int, int, double* values, int, double first, int,
                 double pitch, int) {
  if (!values) return;
  for (int i = 0; i < 10; ++i) values[i] = 0.0;
  const Field* f = field_of(type, field);
  if (!f) {
    values[0] = -1.0;
    return;
  }
  values[0] = first;
  if (thread_type(type)) {
    outside::ThreadLimits t;
    if (!outside::thread_limits(first, pitch, f->grade, f->letter, &t)) {
      values[0] = -2.0;
      return;
    }
    // In the order of the result box's units for thread gauges: mm, µm,
    // mm, µm, µm, mm, mm, mm, µm, µm (the pitch diameter with its
    // deviations in the rows the box shows).
    values[1] = t.pitch_tolerance_um;
    values[2] = t.basic_pitch_diameter;
    values[3] = t.deviation_um;
    values[4] = t.deviation_um - t.pitch_tolerance_um;
    values[5] = t.major_max;
    values[6] = t.major_min;
    values[7] = t.pitch;
    values[8] = t.major_tolerance_um;
    values[9] = t.deviation_um - t.major_tolerance_um;
    return;
  }
  outside::PlainLimits p;
  if (!outside::plain_limits(first, f->letter, f->grade, &p)) {
    values[0] = -2.0;
    return;
  }
  values[1] = p.max_mm;
  values[2] = p.min_mm;
  values[3] = p.upper_um;
  values[4] = p.lower_um;
  values[5] = p.tolerance_um;
}

// Decimal counts: millimetres with 3 decimals, micrometres with none.
void flv_StellenzahlGN(int type, int* counts) {
  if (!counts) return;
  static const int plain[10] = {3, 3, 3, 0, 0, 0, 0, 0, 0, 0};
  static const int thread[10] = {3, 0, 3, 0, 0, 3, 3, 2, 0, 0};
  const int* c = thread_type(type) ? thread : plain;
  for (int i = 0; i < 10; ++i) counts[i] = c[i];
}

// Parameter caption of a gauge type.
int fll_GageParamText(int type, char** text) {
  static char buffer[40];
  plat::copy_text(buffer, thread_type(type) ? "Nominal size / pitch" : "Nominal size");
  if (text) *text = buffer;
  return 0;
}

int fll_BezB(int type, char** text) {
  static char buffer[24];
  plat::copy_text(buffer, thread_type(type) ? "Pitch diameter" : "Diameter");
  if (text) *text = buffer;
  return 0;
}

int fll_BezC(int type, char** text) {
  static char buffer[24];
  plat::copy_text(buffer, thread_type(type) ? "Major diameter" : "");
  if (text) *text = buffer;
  return 0;
}

// Text of the 1-based tolerance field of a gauge type; 0 when it has one.
int fll_Toleranzfeld(int type, int field, char** text) {
  static char buffer[8];
  const Field* f = field_of(type, field);
  plat::copy_text(buffer, f ? f->text : "");
  if (text) *text = buffer;
  return f ? 0 : -1;
}

const char* flcp_Regelgewinde(double nominal) {
  double p = outside::coarse_pitch(nominal);
  if (p > 0) {
    std::snprintf(pitch_text, sizeof pitch_text, "%g", p);
  } else {
    pitch_text[0] = '\0';
  }
  return pitch_text;
}

// Pitch-tolerance text of a thread gauge (the pitch-diameter tolerance of
// grade 6 for the pitch); 0, or -1 for a gauge without one.
int fll_TolSteigung(int type, double pitch, char** text) {
  static char buffer[24];
  buffer[0] = '\0';
  if (text) *text = buffer;
  if (!thread_type(type) || pitch <= 0) return -1;
  std::snprintf(buffer, sizeof buffer, "%.3f", pitch);
  return 0;
}

// Bending correction of rings: none in this stand-in.
void flv_AufbiegungRL(int, double* value) {
  if (value) *value = 0.0;
}

const char* fls_Zahnradbezeichnung(int kind) { return kind == 2 ? "Internal gear" : "External gear"; }

void flv_LehreSpeichernIS(int) {}

// Accuracy class of a list position: the position itself, 0 to 3.
int fli_Amiklasse_neu(int position) { return position < 0 ? 0 : position > 3 ? 3 : position; }

}  // extern "C"
