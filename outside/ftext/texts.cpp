// The exports of the text library stand-in: go/no-go captions and the menu
// and caption lists of the gauge screens, in English, or in German when the
// language file applied last is a German one (its section 1 entry 1 holds
// "Messprogramm").
#include <cstdio>
#include <cstring>
#include <iterator>

#include "common/gauge_types.h"
#include "common/language_file.h"
#include "ftext/ftext.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace {

using outside::Text;

const Text go_nogo[2] = {{"Go", "Gut"}, {"No-go", "Ausschuss"}};
// The kind menus of the gauge types: plug and ring of each family, and the
// one entry of the types that the stand-ins do not serve.
const Text plain_plug = {"Plain plug gauge", "Grenzlehrdorn"};
const Text plain_ring = {"Plain ring gauge", "Grenzlehrring"};
const Text thread_plug = {"Thread plug gauge", "Gewindelehrdorn"};
const Text thread_ring = {"Thread ring gauge", "Gewindelehrring"};
const Text other_gauge = {"Gauge", "Lehre"};
// The captions of the gauge window's selection rows, in the order of the
// caption objects: gauge kind, nominal size, description, tolerance field,
// and the length field (a thread's pitch; plain gauges have none).
const Text captions[] = {{"Gauge kind", "Lehrenart"},
                         {"Nominal size", "Nennma\xDF"},
                         {"Description", "Ausf\xFChrung"},
                         {"Tolerance field", "Toleranzfeld"},
                         {"Pitch", "Steigung"}};
constexpr size_t length_caption = 4;
const Text no_caption = {"", ""};
// Norm groups per category row (category + variant), in the order of the
// catalogue's group selections.
struct Groups {
  int row;
  Text texts[6];
};
const Groups groups[] = {
    {0, {{"Plain plug gauges", "Grenzlehrdorne"}, {"Setting rings", "Einstellringe"}}},
    {1, {{"Limits and fits", "Passungen"}}},
    {2,
     {{"Metric threads", "Metrische Gewinde"},
      {"Pipe threads", "Rohrgewinde"},
      {"Trapezoidal threads", "Trapezgewinde"},
      {"Unified threads", "Unified-Gewinde"},
      {"Whitworth threads", "Whitworth-Gewinde"},
      {"Round threads", "Rundgewinde"}}},
    {3,
     {{"Metric threads", "Metrische Gewinde"},
      {"Pipe threads", "Rohrgewinde"},
      {"Trapezoidal threads", "Trapezgewinde"},
      {"Unified threads", "Unified-Gewinde"},
      {"Whitworth threads", "Whitworth-Gewinde"},
      {"Conduit threads", "Panzerrohrgewinde"}}},
    {4, {{"Taper plug gauges", "Kegellehrdorne"}, {"Taper ring gauges", "Kegellehrringe"}}},
    {6, {{"Taper pipe thread gauges", "Kegelige Rohrgewindelehren"}, {"NPT gauges", "NPT-Lehren"}}},
    {7, {{"Taper pipe threads", "Kegelige Rohrgewinde"}, {"NPSM threads", "NPSM-Gewinde"}}},
    {8,
     {{"Dial gauges", "Messuhren"},
      {"Dial comparators", "Feinzeiger"},
      {"Dial test indicators", "F\xFChlhebelmessger\xE4te"},
      {"Micrometers", "B\xFCgelmessschrauben"}}},
    {10, {{"Plain ring gauges", "Grenzlehrringe"}}},
    {12, {{"Spline gauges", "Keilwellenlehren"}}},
    {13, {{"Splines", "Keilwellen"}}},
};
// Captions of the result box rows, in the order of the gauge library's
// values: plain gauges (also the types the stand-ins do not serve), and
// external and internal threads (the last two rows the crest diameter:
// major of an external, minor of an internal thread).
const Text plain_rows[] = {{"Nominal size", "Nennma\xDF"},
                           {"Tolerance", "Toleranz"},
                           {"Nominal size", "Nennma\xDF"},
                           {"Upper deviation", "Oberes Abma\xDF"},
                           {"Lower deviation", "Unteres Abma\xDF"},
                           {"Maximum size",
                            "H\xF6"
                            "chstma\xDF"},
                           {"Minimum size", "Mindestma\xDF"}};
const Text external_rows[] = {{"Nominal diameter", "Nenndurchmesser"},
                              {"Pitch diameter tol.", "Toleranz Flankendurchm."},
                              {"Pitch diameter", "Flankendurchmesser"},
                              {"Upper deviation", "Oberes Abma\xDF"},
                              {"Lower deviation", "Unteres Abma\xDF"},
                              {"Major diameter max.",
                               "Au\xDF"
                               "endurchmesser max."},
                              {"Major diameter min.",
                               "Au\xDF"
                               "endurchmesser min."}};
const Text internal_rows[] = {{"Nominal diameter", "Nenndurchmesser"},
                              {"Pitch diameter tol.", "Toleranz Flankendurchm."},
                              {"Pitch diameter", "Flankendurchmesser"},
                              {"Upper deviation", "Oberes Abma\xDF"},
                              {"Lower deviation", "Unteres Abma\xDF"},
                              {"Minor diameter max.", "Kerndurchmesser max."},
                              {"Minor diameter min.", "Kerndurchmesser min."}};
constexpr size_t rows_max = 7;

bool german = false;
char* lists[5][rows_max + 1];

// A text in the chosen language.
const char* pick(const Text& t) { return german ? t.german : t.english; }

// Fills list slot k with the texts of a table, NULL-ended.
char** fill(int k, const Text* table, size_t count) {
  size_t n = 0;
  for (; n < count && n < rows_max; ++n) lists[k][n] = const_cast<char*>(pick(table[n]));
  lists[k][n] = nullptr;
  return lists[k];
}
// fill of a whole table.
template <size_t N>
char** fill(int k, const Text (&table)[N]) {
  return fill(k, table, N);
}

// The kind menu of a gauge type, in the catalogue's position order.
size_t kind_menu(int type, const Text** menu) {
  const outside::GaugeType* g = outside::gauge_type(type);
  bool plain = g && g->family == outside::Family::plain;
  size_t n = 0;
  if (!g) {
    menu[n++] = &other_gauge;
    return n;
  }
  if (g->plug_kind >= 0) menu[n++] = plain ? &plain_plug : &thread_plug;
  if (g->ring_kind >= 0) menu[n++] = plain ? &plain_ring : &thread_ring;
  return n;
}

}  // namespace

extern "C" {

// Chooses the language by the file's main title (section 1, entry 1).
int Text_sprachfile(const char* path) {
  bool opened = false;
  german = outside::german_language_file(path, &opened);
  return opened ? 0 : -1;
}

// The go and no-go texts in the chosen language, NULL-ended.
char** Text_gonogo(int) {
  static char* pair[3];
  pair[0] = const_cast<char*>(pick(go_nogo[0]));
  pair[1] = const_cast<char*>(pick(go_nogo[1]));
  pair[2] = nullptr;
  return pair;
}

// The kind menu of a gauge type; *count its number of texts.
char** Textmenu_lamv(int type, int, int* count) {
  const Text* menu[2];
  size_t n = kind_menu(type, menu);
  for (size_t k = 0; k < n; ++k) lists[0][k] = const_cast<char*>(pick(*menu[k]));
  lists[0][n] = nullptr;
  if (count) *count = static_cast<int>(n);
  return lists[0];
}

// The five captions of the selection rows; the length field is captioned
// only for thread gauges (their pitch).
char** Textbezeichn(int type, int) {
  char** l = fill(1, captions);
  const outside::GaugeType* g = outside::gauge_type(type);
  if (!g || g->family != outside::Family::thread)
    l[length_caption] = const_cast<char*>(pick(no_caption));
  return l;
}

// The norm groups of a category row (category + variant; categories 4, 8
// and 10 have no variants).
char** ftcpp_StandardGruppenText(int kind, int variant) {
  int row = kind == 4 || kind == 8 || kind == 10 ? kind : kind + variant;
  for (const Groups& g : groups) {
    if (g.row != row) continue;
    size_t n = 0;
    while (n < std::size(g.texts) && g.texts[n].english) ++n;
    return fill(2, g.texts, n);
  }
  return fill(2, groups[0].texts, 0);
}

// Captions of the result box for a gauge type and kind (the variant).
char** Text_lpar(int type, int variant) {
  const outside::GaugeType* g = outside::gauge_type(type);
  if (!g || g->family == outside::Family::plain) return fill(4, plain_rows);
  return outside::ring_kind(*g, variant) ? fill(3, internal_rows) : fill(3, external_rows);
}

// Caption of a gauge type's radio button: the first entry of its kind menu.
void ftv_Rbtyp(int type, char** text) {
  static char buffer[40];
  const Text* menu[2];
  kind_menu(type, menu);
  plat::copy_text(buffer, pick(*menu[0]));
  if (text) *text = buffer;
}

// Text number n of the caption table; 0, or -1 past its end.
int fti_HoleText(int number, char** text) {
  static char buffer[40];
  bool known = number >= 1 && number <= static_cast<int>(std::size(captions));
  plat::copy_text(buffer, known ? pick(captions[number - 1]) : "");
  if (text) *text = buffer;
  return known ? 0 : -1;
}

}  // extern "C"
