// Axis correction tables: the editor of the correction screen (load, change
// and store one axis's table through an edit copy), single values of the
// edit copy, the spacing, start and count of a stored table, and the import
// of the correction-value file "kw_lesen.dat" that an outside calibration
// program leaves in the program folder.
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/configuration_internal.h"
#include "config/value_texts.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/setup.h"
#include "kalk/zustand.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "service/service.h"

using namespace kalk;

namespace kalk {
char achsnamen[ACHSNAMEN][ACHSNAMENFELD] = {"LS-Messsystem       ", "MBE 300 / ZME       ",
                                            "Messbett links      ", "Messbett rechts     ",
                                            "z-Messsystem        ", "temporaer           "};
// Noted with its value at load, for the reset between test cases.
const bool achsnamen_gemerkt = zustand().keep(achsnamen);
}  // namespace kalk

namespace {

constexpr int achsen = ACHSNAMEN;
constexpr int namensfeld = ACHSNAMENFELD;     // field of an axis name
constexpr int hoechstwerte = KORRBREITE - 3;  // values a table holds (501)
constexpr int listenzeilen = 11;              // rows the editor shows
constexpr double einzelgrenze = 9.9;          // editor: largest value in µm
constexpr double importgrenze = 50.0;         // import: largest value in µm
constexpr int importzeile = 80;               // read buffer of an import line (79 characters)
constexpr int importtabellen = 5;             // the import writes tables 0..4

// The edit copy: one table with its two per-axis numbers, and the table it
// was loaded from (-1: nothing loaded, so nothing may be stored).
double kopie[KORRBREITE];
double kopie_ausdehnung = 0.0;
double kopie_proportional = 0.0;
int geladene_tabelle = -1;
// The edit copy goes back to nothing loaded when the core's state is reset.
const bool kopie_gemerkt = zustand().keep({{&kopie, sizeof kopie},
                                           {&kopie_ausdehnung, sizeof kopie_ausdehnung},
                                           {&kopie_proportional, sizeof kopie_proportional},
                                           {&geladene_tabelle, sizeof geladene_tabelle}});

char einzeltext[48];  // text of the last single value
char abstandtext[48], starttext[16], anzahltext[16];
int feine_werte = -1;  // option 14: values with 3 decimals
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt =
    kalk::zustand().keep(einzeltext, abstandtext, anzahltext, starttext, feine_werte);

// Whether the correction tables hold fine values (option 14), read once.
bool fein() {
  if (feine_werte < 0) feine_werte = fnl_OptionWert(14) != 0 ? 1 : 0;
  return feine_werte != 0;
}

// A value of a table as the editor shows it (width 7 and 2 decimals, 6 and
// 3 with option 14).
void werttext(char* text, double wert) {
  double w = wert;
  if (fein()) sprint2d(text, &w, 6, 3);
  else sprint2d(text, &w, 7, 2);
}

// Writes a text into a caller's buffer, at most the field of an axis name.
void zurueck(char** text, const char* wert) {
  if (text && *text) plat::copy_text(*text, namensfeld, wert);
}

// A number written with width 6 and 2 decimals into a caller's buffer.
void zahl_zurueck(char** text, double wert) {
  char puffer[48];
  sprint2d(puffer, &wert, 6, 2);
  zurueck(text, puffer);
}

// Whole number of values of a table (element 0), within what a table holds.
int anzahl_von(const double* t) {
  const double n = t[0] + 0.1;
  if (!(n >= 0.0)) return 0;
  return n > hoechstwerte ? hoechstwerte : static_cast<int>(n);
}

// The leading whole number of a text, as atoi reads it, but held within the
// range of an int where atoi would be undefined.
int ganzzahl_lesen(const char* text) {
  const long long w = std::strtoll(text, nullptr, 10);
  return w < INT_MIN ? INT_MIN : w > INT_MAX ? INT_MAX : static_cast<int>(w);
}

// A count typed or imported: below 6 gives 5, otherwise the next number of
// the form 10k + 1 that is not below it (in a wider type, so that no count
// overflows).
long long anzahl_runden(int m) { return m < 6 ? 5 : ((m - 2LL) / 10) * 10 + 11; }

// The 11 list rows from the value after `erste` of the edit copy, into the
// page lines 2 to 12.
void liste(int erste) {
  const double h = kopie[1], x0 = kopie[2];
  for (int i = 1; i <= listenzeilen; ++i) {
    int index = erste + i;
    if (index > hoechstwerte) index = hoechstwerte;
    if (index < 1) index = 1;
    char wert[48];
    werttext(wert, kopie[2 + index]);
    const int position = ganzzahl(x0 + (index - 1) * h);
    std::snprintf(seitenzeile[i], ZEILENBREITE, "%5d %s   %3d", position, wert, index);
  }
}

// Parses a text as a decimal number with a comma or a point; false when the
// text holds anything but the number and blanks.
bool zahl_lesen(const char* text, double* wert) {
  char puffer[importzeile];
  plat::copy_text(puffer, text);
  for (char* c = puffer; *c; ++c)
    if (*c == ',') *c = '.';
  char* ende = nullptr;
  const double w = std::strtod(puffer, &ende);
  if (ende == puffer) return false;
  while (*ende == ' ' || *ende == '\t' || *ende == '\r' || *ende == '\n') ++ende;
  if (*ende) return false;
  *wert = w;
  return true;
}

// Action 5: spacing, start and count from the three texts; any change
// clears the values of the edit copy. The texts show what is kept.
void raster_aendern(char** text1, char** text2, char** text3, int* count) {
  bool geaendert = false;
  const double h = (text1 && *text1) ? std::atof(*text1) : kopie[1];
  if (h > 0.999 && h < 201 && std::fabs(h - kopie[1]) > 0.0009) {
    kopie[1] = h;
    geaendert = true;
  }
  const int s = (text2 && *text2) ? ganzzahl_lesen(*text2) : ganzzahl(kopie[2]);
  if (s > -5001 && s < 5001 && s != ganzzahl(kopie[2])) {
    kopie[2] = s;
    geaendert = true;
  }
  if (text3 && *text3) {
    const long long m = anzahl_runden(ganzzahl_lesen(*text3));
    if (m < 502 && m != anzahl_von(kopie)) {
      kopie[0] = m;
      geaendert = true;
    }
  }
  char puffer[48];
  std::snprintf(puffer, sizeof puffer, "%7.3f", kopie[1]);
  zurueck(text1, puffer);
  std::snprintf(puffer, sizeof puffer, "%5d", ganzzahl(kopie[2]));
  zurueck(text2, puffer);
  std::snprintf(puffer, sizeof puffer, "%5d", anzahl_von(kopie));
  zurueck(text3, puffer);
  if (count) *count = anzahl_von(kopie);
  if (geaendert) {
    for (int i = 3; i < KORRBREITE; ++i) kopie[i] = 0.0;
    liste(0);
  }
}

}  // namespace

// The correction-table editor of one axis (1..6). Actions: 0 load the axis's
// table into the edit copy, 1 store the edit copy into the table it was
// loaded from, 2 the expansion coefficient (0..30), 3 the proportional
// correction (-30..30), 5 spacing, start and count, 6 scroll to the row in
// *count. The texts are caller buffers of at least 24 characters.
extern "C" void fnv_KorrWerte(int axis, int action, char** text1, char** text2, char** text3,
                              int* count) {
  switch (action) {
    case 0: {
      if (axis < 1 || axis > achsen) {
        geladene_tabelle = -1;  // nothing loaded: nothing to store
        return;
      }
      const int t = axis - 1;
      geladene_tabelle = t;
      std::memcpy(kopie, korrtab[t], sizeof kopie);
      kopie_ausdehnung = massstabausdehnung[t];
      kopie_proportional = proportionalkorrektur[t];
      zurueck(text1, achsnamen[t]);
      zahl_zurueck(text2, kopie_ausdehnung);
      zahl_zurueck(text3, kopie_proportional);
      liste(0);
      if (count) *count = anzahl_von(kopie);
      break;
    }
    case 1: {
      // Only a loaded copy is stored: without a load the machine's own table
      // would be overwritten by whatever the copy holds.
      if (geladene_tabelle < 0) return;
      const int t = geladene_tabelle;
      if (text1 && *text1) plat::copy_text(achsnamen[t], *text1);
      massstabausdehnung[t] = kopie_ausdehnung;
      proportionalkorrektur[t] = kopie_proportional;
      std::memcpy(korrtab[t], kopie, sizeof kopie);
      break;
    }
    case 2: {
      const double w = (text2 && *text2) ? std::atof(*text2) : -1.0;
      if (w >= 0.0 && w <= 30.0) kopie_ausdehnung = w;
      zahl_zurueck(text2, kopie_ausdehnung);
      break;
    }
    case 3: {
      const double w = (text3 && *text3) ? std::atof(*text3) : -99.0;
      if (w >= -30.0 && w <= 30.0) kopie_proportional = w;
      zahl_zurueck(text3, kopie_proportional);
      break;
    }
    case 5: raster_aendern(text1, text2, text3, count); break;
    case 6: {
      int b = count ? *count : 0;
      if (b < 0) b = 0;
      if (b > hoechstwerte - listenzeilen) b = hoechstwerte - listenzeilen;
      liste(b);
      break;
    }
    default: break;
  }
}

// Sets value `index` (1..501) of the edit copy from the text: -9.9 to
// 9.9 µm is taken, any other value becomes 0. *text then points to the
// core's text of the value stored. Another index changes nothing.
extern "C" void fnv_KorrEinzelwert(int index, char** text) {
  if (index < 1 || index > hoechstwerte) return;
  double w = (text && *text) ? std::atof(*text) : 0.0;
  if (!(w >= -einzelgrenze && w <= einzelgrenze)) w = 0.0;
  kopie[2 + index] = w;
  werttext(einzeltext, w);
  if (text) *text = einzeltext;
}

// Spacing, start and count of stored table *table (0..5; others count as
// the nearest): the texts point to the core's texts, *start and *count get
// the start and the count.
extern "C" void fnv_KorrAbstand(char** spacingText, char** startText, char** countText, int* table,
                                int* start, int* count) {
  int t = table ? *table : 0;
  if (t < 0) t = 0;
  if (t >= achsen) t = achsen - 1;
  const double* k = korrtab[t];
  std::snprintf(abstandtext, sizeof abstandtext, "%7.3f", k[1]);
  std::snprintf(starttext, sizeof starttext, "%5d", ganzzahl(k[2]));
  std::snprintf(anzahltext, sizeof anzahltext, "%5d", anzahl_von(k));
  if (spacingText) *spacingText = abstandtext;
  if (startText) *startText = starttext;
  if (countText) *countText = anzahltext;
  if (start) *start = ganzzahl(k[2]);
  if (count) *count = anzahl_von(k);
}

// Imports "kw_lesen.dat": table number (first character, 0..4), spacing,
// start, count, then one value in µm per line. The table is written only
// when the file holds the count's values, all numbers; then the file is
// renamed to "kw_lesen0.dat". Otherwise the file and the table stay.
extern "C" void fnv_KorrekturwerteEinlesen(void) {
  FILE* f = plat::open_file("kw_lesen.dat", "r");
  if (!f) return;
  char zeile[importzeile];
  bool gut = std::fgets(zeile, sizeof zeile, f) != nullptr;
  const int t = gut ? zeile[0] - '0' : -1;
  if (t < 0 || t > importtabellen - 1) {
    std::fclose(f);
    return;
  }
  double neu[KORRBREITE];
  std::memcpy(neu, korrtab[t], sizeof neu);
  if (std::fgets(zeile, sizeof zeile, f)) {
    const int h = ganzzahl_lesen(zeile);
    neu[1] = (h < 1 || h > 200) ? 25 : h;
  }
  if (std::fgets(zeile, sizeof zeile, f)) {
    const int s = ganzzahl_lesen(zeile);
    neu[2] = (s < -3000 || s > 1000) ? -50 : s;
  }
  if (std::fgets(zeile, sizeof zeile, f)) {
    const long long m = anzahl_runden(ganzzahl_lesen(zeile));
    neu[0] = m > hoechstwerte ? hoechstwerte : static_cast<int>(m);
  }
  const int n = anzahl_von(neu);
  for (int i = 3; i < KORRBREITE; ++i) neu[i] = 0.0;
  int gelesen = 0;
  while (gut && gelesen < n && std::fgets(zeile, sizeof zeile, f)) {
    double w = 0.0;
    if (!zahl_lesen(zeile, &w)) {
      gut = false;
      break;
    }
    if (w < -importgrenze || w > importgrenze) w = 0.0;
    neu[3 + gelesen++] = w;
  }
  std::fclose(f);
  if (!gut || gelesen < n) return;
  std::memcpy(korrtab[t], neu, sizeof neu);
  plat::remove_file("kw_lesen0.dat");
  plat::rename_file("kw_lesen.dat", "kw_lesen0.dat");
}
