// The exports of the gauge library stand-in: the gauge-selection record's
// start values, the gauge types it knows with their plug and ring kinds, the
// tolerance-field lists per gauge type and kind, the limit sizes (see
// iso_limits.cpp) and the small caption helpers the dialog's rules call.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "common/gauge_types.h"
#include "common/language_file.h"
#include "flehre/flehre.h"
#include "iso_limits.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace {

using outside::Family;
using outside::gauge_type;
using outside::GaugeType;
using outside::ring_kind;

// The tolerance fields of the lists: plain gauges every position with the
// grades 5 to 11 (shafts for plugs, holes for rings), thread gauges the
// tolerance classes of external (plugs) and internal threads (rings).
constexpr const char* shaft_positions[] = {"e", "f", "g", "h", "js", "k", "m", "n", "p"};
constexpr const char* hole_positions[] = {"E", "F", "G", "H", "JS", "K", "M", "N", "P"};
constexpr int plain_grades[] = {5, 6, 7, 8, 9, 10, 11};
constexpr const char* external_classes[] = {"6g",   "6h",   "4h",   "8g",   "6f",   "6e",  "4g6g",
                                            "5g6g", "5h6h", "3h4h", "7g6g", "7h6h", "9g8g"};
constexpr const char* internal_classes[] = {"6H", "4H", "5H", "7H", "6G", "5G", "7G"};
constexpr size_t plain_field_count = std::size(shaft_positions) * std::size(plain_grades);
static_assert(std::size(shaft_positions) == std::size(hole_positions));

using outside::Text;

// The library's texts in both languages: the descriptions per family, the
// captions of the gauge data list and the gear designations.
constexpr Text plain_descriptions[] = {{"Go side", "Gutseite"}, {"No-go side", "Ausschussseite"}};
constexpr Text thread_descriptions[] = {{"Go thread", "Gutgewinde"},
                                        {"No-go thread", "Ausschussgewinde"}};
constexpr Text thread_parameter = {"Nominal size / pitch", "Nennma\xDF / Steigung"};
constexpr Text plain_parameter = {"Nominal size", "Nennma\xDF"};
constexpr Text pitch_diameter = {"Pitch diameter", "Flankendurchmesser"};
constexpr Text plain_diameter = {"Diameter", "Durchmesser"};
constexpr Text major_diameter = {"Major diameter",
                                 "Au\xDF"
                                 "endurchmesser"};
constexpr Text no_text = {"", ""};
constexpr Text external_gear = {"External gear",
                                "Au\xDF"
                                "enverzahnung"};
constexpr Text internal_gear = {"Internal gear", "Innenverzahnung"};

// The language the last language file gave (English before any).
bool german = false;

// The text in the language applied last.
const char* pick(const Text& t) { return german ? t.german : t.english; }

// Error numbers of the calculation (the negated element 0).
constexpr double error_field = -1.0;  // unknown gauge type or tolerance field
constexpr double error_size = -2.0;   // size outside the tables
constexpr double error_pitch = -3.0;  // pitch not one of the metric system
constexpr double error_undefined_pitch = -4.0;  // the standard defines no such pitch for the size
constexpr double error_undefined_class = -5.0;  // nor the class's grade or position for the pitch

// The program's gauge-selection record, kept from its start.
unsigned char* selection_record = nullptr;
constexpr size_t selection_record_size = 412;
constexpr size_t kind_offset = 84;
constexpr size_t second_row_offset = 408;
static_assert(second_row_offset + sizeof(int32_t) <= selection_record_size);

// Lists handed out, rebuilt on each call.
constexpr size_t list_max = plain_field_count;
char* list[list_max + 1];
char plain_texts[2][plain_field_count][6];
char pitch_text[16];
// Whether the last calculation gave micrometres in millimetres.
bool micrometres_as_mm = false;

// The gauge calculated last, as the program takes it for its measurement:
// the size its method measures (plain: the size; thread: the pitch
// diameter) with its deviations, the nominal size, pitch and number of
// starts of a thread, and its designation. Not valid after a refused
// calculation or once another gauge type or kind is chosen.
struct KeptGauge {
  bool valid = false;
  int type = 0;
  int32_t kind = 0;
  bool thread = false, ring = false;
  double nominal = 0, size = 0, upper_um = 0, lower_um = 0, pitch = 0, starts = 1;
  char designation[32] = "";
};
KeptGauge kept;

// The program's working record, which its core loads as the parameters of
// the gauge taken, and its folder (both relative to the working folder).
constexpr const char* working_record = "temp\\aktpar.db";
constexpr const char* working_folder = "temp";
// The method codes of the record: plain plug (outer size), plain ring
// (inner size), thread plug over three wires, thread ring with two balls.
constexpr int code_plain_plug = 1, code_plain_ring = 3, code_thread_plug = 5, code_thread_ring = 6;
constexpr double flank_angle = 60.0;  // metric threads

// The 32-bit field at offset of the selection record (0 without a record).
int32_t record_field(size_t offset) {
  int32_t v = 0;
  if (selection_record) std::memcpy(&v, selection_record + offset, sizeof v);
  return v;
}
// Sets the 32-bit field at offset of the selection record, when there is one.
void set_record_field(size_t offset, int32_t v) {
  if (selection_record) std::memcpy(selection_record + offset, &v, sizeof v);
}

// The tolerance fields of a gauge type and kind, NULL-ended, into `list`;
// their number.
size_t fields_of(const GaugeType& g, bool ring) {
  size_t n = 0;
  if (g.family == Family::plain) {
    for (size_t p = 0; p < std::size(shaft_positions); ++p) {
      for (int grade : plain_grades) {
        char* text = plain_texts[ring ? 1 : 0][n];
        std::snprintf(text, sizeof plain_texts[0][0], "%s%d",
                      ring ? hole_positions[p] : shaft_positions[p], grade);
        list[n++] = text;
      }
    }
  } else if (ring) {
    for (const char* c : internal_classes) list[n++] = const_cast<char*>(c);
  } else {
    for (const char* c : external_classes) list[n++] = const_cast<char*>(c);
  }
  list[n] = nullptr;
  return n;
}

// The text of the 1-based tolerance field of a gauge type and kind, or null.
const char* field_text(const GaugeType& g, int kind, int field) {
  size_t n = fields_of(g, ring_kind(g, kind));
  return field >= 1 && static_cast<size_t>(field) <= n ? list[field - 1] : nullptr;
}

// Limits of a plain gauge into the value array (see the header).
void plain_values(const char* field, double nominal, double* values) {
  outside::PlainField f;
  outside::PlainLimits p;
  if (!outside::read_plain_field(field, &f)) {
    values[0] = error_field;
    return;
  }
  if (!outside::plain_limits(nominal, f, &p)) {
    values[0] = error_size;
    return;
  }
  values[0] = nominal;
  values[1] = p.tolerance_um;
  values[2] = nominal;
  values[3] = p.upper_um;
  values[4] = p.lower_um;
  values[5] = p.max_mm;
  values[6] = p.min_mm;
}

// Limits of a thread gauge into the value array (see the header).
void thread_values(const char* field, double nominal, double pitch, double* values) {
  outside::ThreadClass c;
  outside::ThreadLimits t;
  if (!outside::read_thread_class(field, &c)) {
    values[0] = error_field;
    return;
  }
  double p = pitch > 0 ? pitch : outside::coarse_pitch(nominal);
  if (p <= 0) {
    values[0] = error_size;
    return;
  }
  switch (outside::thread_limits(nominal, p, c, &t)) {
    case outside::ThreadCheck::ok: break;
    case outside::ThreadCheck::size: values[0] = error_size; return;
    case outside::ThreadCheck::pitch: values[0] = error_pitch; return;
    case outside::ThreadCheck::undefined_pitch: values[0] = error_undefined_pitch; return;
    case outside::ThreadCheck::undefined_class: values[0] = error_undefined_class; return;
    case outside::ThreadCheck::no_class: values[0] = error_field; return;
  }
  values[0] = nominal;
  values[1] = t.pitch_tolerance_um;
  values[2] = t.basic_pitch_diameter;
  values[3] = t.pitch_upper_um;
  values[4] = t.pitch_lower_um;
  values[5] = t.crest_max;
  values[6] = t.crest_min;
  values[7] = t.pitch;
  values[8] = t.crest_tolerance_um;
  values[9] = t.crest_lower_um;
}

// The value elements given in micrometres.
constexpr int micrometre_elements[] = {1, 3, 4, 8, 9};

// A number as fixed-point text with a point whatever the process's locale:
// right-aligned in `width` with `decimals` decimals (0 to 9). A value that is
// no number or beyond any gauge's size (a billion) is written as 0.
std::string fixed_text(double value, int width, int decimals) {
  if (!(std::fabs(value) <= 1e9)) value = 0.0;
  long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const long long scaled = std::llround(std::fabs(value) * static_cast<double>(scale));
  std::string text = value < 0 && scaled != 0 ? "-" : "";
  text += std::to_string(scaled / scale);
  if (decimals > 0) {
    std::string fraction = std::to_string(scaled % scale);
    text += '.' + std::string(static_cast<size_t>(decimals) - fraction.size(), '0') + fraction;
  }
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  return text;
}

// A size as short text ("1.5", "10", "0.35"): up to four decimals, without
// trailing zeros.
std::string short_text(double value) {
  std::string text = fixed_text(value, 0, 4);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// Keeps a gauge calculated with its values (in micrometres, before any
// conversion): type, kind and family, the field's text, the nominal size and
// the number of starts the program handed (element 24 for threads).
void keep_gauge(const GaugeType& g, int kind, const char* field, const double* values) {
  KeptGauge k;
  k.valid = true;
  k.type = g.type;
  k.kind = kind;
  k.thread = g.family == Family::thread;
  k.ring = ring_kind(g, kind);
  k.nominal = values[0];
  k.size = k.thread ? values[2] : values[0];
  k.upper_um = values[3];
  k.lower_um = values[4];
  k.pitch = k.thread ? values[7] : 0.0;
  k.starts = k.thread && values[24] >= 1.0 ? std::floor(values[24]) : 1.0;
  std::string name = k.thread
                         ? "M" + short_text(k.nominal) + "x" + short_text(k.pitch) + "-" + field
                         : short_text(k.nominal) + " " + field;
  plat::copy_text(k.designation, name.c_str());
  kept = k;
}

// The working record of the kept gauge: lines 1 to 15 of the parameter
// record, the gauge number and the test object left empty for the operator,
// the designation, the method of the gauge's kind, nominal size with
// deviations (limit code 1), and for threads the pitch diameter, pitch,
// flank angle and number of starts.
std::string working_record_text(const KeptGauge& k) {
  const int code = k.thread ? (k.ring ? code_thread_ring : code_thread_plug)
                            : (k.ring ? code_plain_ring : code_plain_plug);
  auto line = [](const std::string& text) { return text + "\n"; };
  auto size = [&](double v) { return line(fixed_text(v, 11, 5)); };
  std::string r = line("") + line("") + line(k.designation);
  r += line(fixed_text(code, 2, 0)) + line(fixed_text(1, 2, 0));
  r += line(fixed_text(0, 6, 2));  // no expansion coefficient: the core keeps its own
  r += size(k.upper_um / 1000.0) + size(k.lower_um / 1000.0);
  r += size(k.nominal);                            // 9: nominal size
  r += size(k.thread ? k.pitch * k.starts : 0.0);  // 10: lead
  r += size(k.thread ? k.size : 0.0);              // 11: pitch diameter
  r += size(k.thread ? k.pitch : 0.0);             // 12: pitch
  r += size(k.thread ? flank_angle : 0.0);         // 13: flank angle
  r += size(k.starts);                             // 14: number of starts
  r += line(fixed_text(0, 2, 0));
  return r;
}

// Hands out the caption of a gauge type in the chosen language through
// buffer: thread for a thread gauge, other for any other type (and one this
// library does not know). Returns 0.
template <size_t N>
int family_caption(char (&buffer)[N], int type, const Text& thread, const Text& other,
                   char** text) {
  const GaugeType* g = gauge_type(type);
  plat::copy_text(buffer, pick(g && g->family == Family::thread ? thread : other));
  if (text) *text = buffer;
  return 0;
}

}  // namespace

extern "C" {

// Keeps the record's address and sets its start values: gauge kind 1 for
// mode -2 (the start table of the second machine line), else 0. No gauge
// is calculated yet.
void flv_SetIni1(void* record, int mode) {
  selection_record = static_cast<unsigned char*>(record);
  kept = KeptGauge{};
  set_record_field(kind_offset, mode == -2 ? 1 : 0);
  set_record_field(second_row_offset, 0);
}

// Chooses the language of the library's texts by the file's main title;
// a file that cannot be opened leaves English.
int flv_LanguageLehre(const char* path, char*) {
  german = outside::german_language_file(path, nullptr);
  return 0;
}

// Lists of a gauge type: kind 2 the tolerance fields (of the gauge kind the
// selection record holds: shaft fields or external classes for a plug, hole
// fields or internal classes for a ring), 1 the descriptions.
char** flcpp_StandardListeNo(int type, int, int, int kind, int) {
  list[0] = nullptr;
  // Another gauge type or kind chosen: the gauge calculated before is no
  // longer the one on the screen.
  if (kept.type != type || kept.kind != record_field(kind_offset)) kept.valid = false;
  const GaugeType* g = gauge_type(type);
  if (!g) return list;
  if (kind == 2) {
    fields_of(*g, ring_kind(*g, record_field(kind_offset)));
  } else if (kind == 1) {
    const auto& d = g->family == Family::plain ? plain_descriptions : thread_descriptions;
    size_t n = 0;
    for (const Text& t : d) list[n++] = const_cast<char*>(pick(t));
    list[n] = nullptr;
  }
  return list;
}

// Limit sizes of the chosen gauge into values[0..9] (see the header).
void flv_LehreNo(int type, int kind, int, int field, int, int, int, double* values, int,
                 double first, int, double pitch, int) {
  if (!values) return;
  micrometres_as_mm = values[22] == 1.0;
  for (int i = 0; i < 10; ++i) values[i] = 0.0;
  set_record_field(second_row_offset, 0);
  const GaugeType* g = gauge_type(type);
  const char* text = g ? field_text(*g, kind, field) : nullptr;
  if (!text) {
    values[0] = error_field;
    kept.valid = false;
    return;
  }
  if (g->family == Family::plain) {
    plain_values(text, first, values);
  } else {
    thread_values(text, first, pitch, values);
  }
  if (values[0] < 0) {
    for (int i = 1; i < 10; ++i) values[i] = 0.0;
    kept.valid = false;
    return;
  }
  keep_gauge(*g, kind, text, values);
  // The tolerance in the second row.
  set_record_field(second_row_offset, 1);
  if (micrometres_as_mm)
    for (int i : micrometre_elements) values[i] /= 1000.0;
}

// Decimal counts: millimetres with 3 decimals, micrometres with none (3 when
// they are given in millimetres). Types this library does not know keep the
// caller's counts.
void flv_StellenzahlGN(int type, int* counts) {
  const GaugeType* g = gauge_type(type);
  if (!counts || !g) return;
  for (int i = 0; i < 10; ++i) counts[i] = 3;
  if (!micrometres_as_mm)
    for (int i : micrometre_elements) counts[i] = 0;
}

// Parameter caption of a gauge type.
int fll_GageParamText(int type, char** text) {
  static char buffer[40];
  return family_caption(buffer, type, thread_parameter, plain_parameter, text);
}

// Caption B of a gauge type in the chosen language: the pitch diameter for
// threads, else the diameter. Returns 0.
int fll_BezB(int type, char** text) {
  static char buffer[24];
  return family_caption(buffer, type, pitch_diameter, plain_diameter, text);
}

// Caption C of a gauge type in the chosen language: the major diameter for
// threads, else "". Returns 0.
int fll_BezC(int type, char** text) {
  static char buffer[24];
  return family_caption(buffer, type, major_diameter, no_text, text);
}

// Text of the 1-based tolerance field of a gauge type (for the gauge kind the
// selection record holds); 0 when it has one, -1 when not.
int fll_Toleranzfeld(int type, int field, char** text) {
  static char buffer[8];
  const GaugeType* g = gauge_type(type);
  const char* f = g ? field_text(*g, record_field(kind_offset), field) : nullptr;
  plat::copy_text(buffer, f ? f : "");
  if (text) *text = buffer;
  return f ? 0 : -1;
}

// The coarse pitch of a metric thread of nominal size as text, "" when the
// size has none.
const char* flcp_Regelgewinde(double nominal) {
  double p = outside::coarse_pitch(nominal);
  if (p > 0) {
    std::snprintf(pitch_text, sizeof pitch_text, "%g", p);
  } else {
    pitch_text[0] = '\0';
  }
  return pitch_text;
}

// Pitch text of a thread gauge; 0, or -1 for a gauge without one.
int fll_TolSteigung(int type, double pitch, char** text) {
  static char buffer[24];
  buffer[0] = '\0';
  if (text) *text = buffer;
  const GaugeType* g = gauge_type(type);
  if (!g || g->family != Family::thread || pitch <= 0) return -1;
  std::snprintf(buffer, sizeof buffer, "%.3f", pitch);
  return 0;
}

// Bending correction of rings: none in this stand-in.
void flv_AufbiegungRL(int, double* value) {
  if (value) *value = 0.0;
}

// The name of a gear kind in the chosen language: internal for 2, else external.
const char* fls_Zahnradbezeichnung(int kind) {
  return pick(kind == 2 ? internal_gear : external_gear);
}

// Takes the gauge calculated last (action 1): writes it as the program's
// working record "temp\aktpar.db" (through a temporary file), which the
// program then loads into its core. Without a gauge calculated and still
// chosen, the working record is removed, so that no earlier gauge is taken.
// Other actions do nothing.
void flv_LehreSpeichernIS(int action) {
  if (action != 1) return;
  if (!kept.valid) {
    plat::remove_file(working_record);
    return;
  }
  const std::string text = working_record_text(kept);
  if (!plat::folder_exists(working_folder)) plat::make_folder(working_folder);
  if (!plat::write_file_replacing(working_record, {{text.data(), text.size()}}))
    plat::remove_file(working_record);
}

// Accuracy class of a list position: the position itself, 0 to 3.
int fli_Amiklasse_neu(int position) { return position < 0 ? 0 : position > 3 ? 3 : position; }

}  // extern "C"
