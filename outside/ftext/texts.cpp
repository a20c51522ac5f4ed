// The exports of the text library stand-in: go/no-go captions and the menu
// and caption lists of the gauge screens, in English, or in German when the
// language file applied last is a German one (its section 1 entry 1 holds
// "Messprogramm").
#include <cstdio>
#include <cstring>
#include <iterator>

#include "ftext/ftext.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace {

// One text in both languages.
struct Text {
  const char* english;
  const char* german;
};

const Text go_nogo[2] = {{"Go", "Gut"}, {"No-go", "Ausschuss"}};
const Text gauge_menu[] = {{"Plain plug gauge", "Grenzlehrdorn"},
                           {"Plain ring gauge", "Grenzlehrring"},
                           {"Thread plug gauge", "Gewindelehrdorn"},
                           {"Thread ring gauge", "Gewindelehrring"}};
const Text captions[] = {{"Nominal size", "Nennma\xDF"}, {"Tolerance field", "Toleranzfeld"},
                         {"Description", "Bezeichnung"}};
const Text groups[] = {{"ISO metric", "ISO metrisch"}, {"ISO inch", "ISO Zoll"}};
// Captions of the result box rows, in the order of the gauge library's
// values: thread gauges (type 210) and the other (plain) gauges.
const Text thread_rows[] = {{"Nominal size", "Nennma\xDF"},
                            {"Pitch diameter tolerance", "Flankendurchmesser-Toleranz"},
                            {"Pitch diameter", "Flankendurchmesser"},
                            {"Upper deviation", "Oberes Abma\xDF"},
                            {"Lower deviation", "Unteres Abma\xDF"},
                            {"Major diameter max.",
                             "Au\xDF"
                             "endurchmesser max."},
                            {"Major diameter min.",
                             "Au\xDF"
                             "endurchmesser min."}};
const Text plain_rows[] = {{"Nominal size", "Nennma\xDF"},
                           {"Maximum size",
                            "H\xF6"
                            "chstma\xDF"},
                           {"Minimum size", "Mindestma\xDF"},
                           {"Upper deviation", "Oberes Abma\xDF"},
                           {"Lower deviation", "Unteres Abma\xDF"},
                           {"Tolerance", "Toleranz"}};

bool german = false;
char* lists[5][8];

const char* pick(const Text& t) { return german ? t.german : t.english; }

// Fills list slot k with the texts of a table, NULL-ended.
template <size_t N>
char** fill(int k, const Text (&table)[N]) {
  size_t n = 0;
  for (; n < N && n < 7; ++n) lists[k][n] = const_cast<char*>(pick(table[n]));
  lists[k][n] = nullptr;
  return lists[k];
}

}  // namespace

extern "C" {

// Chooses the language by the file's main title (section 1, entry 1).
int Text_sprachfile(const char* path) {
  german = false;
  FILE* file = path ? plat::open_file(path, "rb") : nullptr;
  if (!file) return -1;
  char line[256];
  bool in_first = false;
  while (std::fgets(line, sizeof line, file)) {
    if (line[0] == '#') {
      in_first = std::strncmp(line, "#1", 2) == 0 && (line[2] < '0' || line[2] > '9');
      continue;
    }
    if (in_first && std::strncmp(line, "1;", 2) == 0) {
      german = std::strstr(line, "Messprogramm") != nullptr;
      break;
    }
  }
  std::fclose(file);
  return 0;
}

char** Text_gonogo(int) {
  static char* pair[3];
  pair[0] = const_cast<char*>(pick(go_nogo[0]));
  pair[1] = const_cast<char*>(pick(go_nogo[1]));
  pair[2] = nullptr;
  return pair;
}

char** Textmenu_lamv(int, int, int* count) {
  char** l = fill(0, gauge_menu);
  if (count) *count = static_cast<int>(std::size(gauge_menu));
  return l;
}

char** Textbezeichn(int, int) { return fill(1, captions); }

char** ftcpp_StandardGruppenText(int, int) { return fill(2, groups); }

// Captions of the result box for a gauge type; the variant is not used.
char** Text_lpar(int type, int) { return type == 210 ? fill(3, thread_rows) : fill(4, plain_rows); }

// Caption of a gauge type's radio button.
void ftv_Rbtyp(int type, char** text) {
  static char buffer[40];
  int i = type >= 202 && type <= 203 ? type - 202 : type == 210 ? 2 : 0;
  plat::copy_text(buffer, pick(gauge_menu[i]));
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
