// Stored series file: a text file of measuring series recorded earlier. It
// gives the number of series of a task, the nominal differences of the
// instrument kinds of the measuring-instrument methods, and in replay mode
// the samples of a series in place of the measured ones. Its per-series part
// has the layout of the series log "areihen.log".
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "kalk/kalk.h"
#include "kalk/records.h"
#include "files/instrument_internal.h"
#include "platform/text.h"
#include "run/run_internal.h"
#include "run/series_internal.h"

namespace kalk {
namespace {

// Lines are read with a limit of 79 characters plus the terminating zero.
constexpr int zeilenlaenge = 80;
// Capacity of the kind-4 table.
constexpr int art4plaetze = 4;
// Trace of the replay.
constexpr const char* replayspur = "MP_gelesen.txt";

// Methods 9 to 11 are the measuring-instrument methods.
bool messmittelverfahren() { return amp.mv >= 9 && amp.mv <= 11; }

// Reads one line of at most 79 characters into zeile; a longer line is
// read on in pieces as the original did. false at the end of the file.
bool zeile_lesen(FILE* f, char (&zeile)[zeilenlaenge]) {
  return std::fgets(zeile, sizeof zeile, f) != nullptr;
}

// The line starts with the key, without regard to case.
bool beginnt_mit(const char* zeile, const char* schluessel) {
  return strncasecmp(zeile, schluessel, std::strlen(schluessel)) == 0;
}

// The `laenge` characters of the line from column `spalte` (0-based), as a
// text; empty when the line is shorter.
void feld(const char* zeile, int spalte, int laenge, char (&ziel)[16]) {
  ziel[0] = 0;
  const size_t l = std::strlen(zeile);
  if (static_cast<size_t>(spalte) >= l) return;
  plat::copy_text_n(ziel, sizeof ziel, zeile + spalte, static_cast<size_t>(laenge));
}

// The count of the three characters after the key; unreadable gives 0.
int zaehler_nach(const char* zeile, const char* schluessel) {
  char t[16];
  feld(zeile, static_cast<int>(std::strlen(schluessel)), 3, t);
  return std::atoi(t);
}

// The number of the twelve characters after the key; unreadable gives 0.
double zahl_nach(const char* zeile, const char* schluessel) {
  char t[16];
  feld(zeile, static_cast<int>(std::strlen(schluessel)), 12, t);
  return std::atof(t);
}

// Appends one trace line to the replay trace.
void spur(const char* format, int j, const char* a, const char* b) {
  FILE* f = std::fopen(replayspur, "a");
  if (!f) return;
  std::fprintf(f, format, j, a, b);
  std::fclose(f);
}

// Reads the counted "solldiff=" lines after the count line of kind `art`
// into its table (entries 1..count, at most `plaetze`); returns the count
// kept.
int sollwerte_lesen(int art, double* tabelle, int plaetze) {
  FILE* f = std::fopen(messreihendatei(), "r");
  if (!f) return -1;
  char schluessel[32];
  std::snprintf(schluessel, sizeof schluessel, "AnzahlMessreihen_R%1d=", art);
  char zeile[zeilenlaenge] = "";
  while (zeile_lesen(f, zeile) && !beginnt_mit(zeile, schluessel)) {
  }
  int anzahl = beginnt_mit(zeile, schluessel) ? zaehler_nach(zeile, schluessel) : 0;
  // A count beyond the table's capacity keeps what fits.
  if (anzahl > plaetze) anzahl = plaetze;
  if (anzahl < 0) anzahl = 0;
  int k = 1;
  while (k <= anzahl && zeile_lesen(f, zeile)) {
    if (!beginnt_mit(zeile, "solldiff=")) continue;
    tabelle[k++] = zahl_nach(zeile, "solldiff=");
  }
  std::fclose(f);
  return anzahl;
}

}  // namespace

// The name of the measuring series file.
const char* messreihendatei() { return lauf.messreihendatei; }

}  // namespace kalk

using namespace kalk;

// Number of series of a task from the stored series file: the count after
// "AnzahlMessreihen=" (methods 9 to 11: "AnzahlMessreihen_R<kind>="), the
// three characters after the key. 0 when the file cannot be opened or the
// key is missing.
extern "C" int fni_AnzahlMessreihen(void) {
  char schluessel[32];
  if (messmittelverfahren())
    std::snprintf(schluessel, sizeof schluessel, "AnzahlMessreihen_R%1d=", lauf.pruefmittelart);
  else
    plat::copy_text(schluessel, "AnzahlMessreihen=");
  FILE* f = std::fopen(messreihendatei(), "r");
  if (!f) return 0;
  char zeile[zeilenlaenge] = "";
  int n = 0;
  while (zeile_lesen(f, zeile)) {
    if (beginnt_mit(zeile, schluessel)) {
      n = zaehler_nach(zeile, schluessel);
      break;
    }
  }
  std::fclose(f);
  return n;
}

// For methods 9 to 11: the nominal differences of kinds 0 (position set 1),
// 3 (position set 2) and 4 (the kind-4 table) from the stored series file;
// the start values of both position sets become 0. Counts beyond a table's
// capacity keep what fits. Other methods: nothing. Result 0.
extern "C" int fni_MessreihenLesen(void) {
  if (!messmittelverfahren()) return 0;
  serie.startpos[0] = 0.0;
  serie.startpos[1] = 0.0;
  double werte[positionen + 1] = {};
  int n = sollwerte_lesen(0, werte, positionen);
  if (n >= 0) {
    serie.anzahl[0] = n;
    for (int k = 1; k <= n; ++k) serie.posoffset[k][0] = werte[k];
  }
  n = sollwerte_lesen(3, werte, positionen);
  if (n >= 0) {
    serie.anzahl[1] = n;
    for (int k = 1; k <= n; ++k) serie.posoffset[k][1] = werte[k];
  }
  n = sollwerte_lesen(4, werte, art4plaetze);
  if (n >= 0) {
    lauf.art4anzahl = n;
    for (int k = 1; k <= n; ++k) lauf.art4soll[k] = werte[k];
  }
  return 0;
}

// Replaces the current series with the stored one of point `mstelle` and
// series `reihe`: the point key "messstelle=<n>" (methods 9 to 11
// "messstelle_R<kind>=<n>"), then the series key "#<reihe>", the sample
// count and the sample lines (x, y, z from columns 7, 22 and 37). The
// measured series stays unchanged when the file, a key or the count is
// missing, or when the file holds fewer sample lines than announced; a
// count beyond the series capacity is clamped to it.
extern "C" void fnv_MessreiheLesen(void) {
  char punktschluessel[40];
  if (messmittelverfahren())
    std::snprintf(punktschluessel, sizeof punktschluessel, "messstelle_R%1d=%d",
                  lauf.pruefmittelart, akt.mstelle);
  else
    std::snprintf(punktschluessel, sizeof punktschluessel, "messstelle=%d", akt.mstelle);
  char reihenschluessel[24];
  std::snprintf(reihenschluessel, sizeof reihenschluessel, "#%d", lauf.reihe);

  FILE* f = std::fopen(messreihendatei(), "r");
  if (!f) return;
  char zeile[zeilenlaenge] = "";
  bool gefunden = false;
  while (zeile_lesen(f, zeile)) {
    if (beginnt_mit(zeile, punktschluessel)) {
      spur("\nj=%2d buffer=<%s> buffer3=<%s>", 0, zeile, punktschluessel);
      gefunden = true;
      break;
    }
  }
  if (gefunden) {
    gefunden = false;
    while (zeile_lesen(f, zeile)) {
      if (beginnt_mit(zeile, reihenschluessel)) {
        spur("\nj=%2d buffer=<%s> buffer3=<%s>", 0, zeile, reihenschluessel);
        gefunden = true;
        break;
      }
    }
  }
  int n = 0;
  if (gefunden && zeile_lesen(f, zeile)) n = std::atoi(zeile);
  if (n > REIHE_MAX) n = REIHE_MAX;
  double x[REIHE_MAX + 1] = {}, y[REIHE_MAX + 1] = {}, z[REIHE_MAX + 1] = {};
  int j = 1;
  for (; j <= n && zeile_lesen(f, zeile); ++j) {
    char t[16];
    feld(zeile, 7, 12, t);
    x[j] = std::atof(t);
    feld(zeile, 22, 12, t);
    y[j] = std::atof(t);
    feld(zeile, 37, 12, t);
    z[j] = std::atof(t);
    spur("\nj=%2d buffer=<%s> buffer2=<%s>", 12, zeile, t);
    FILE* s = std::fopen(replayspur, "a");
    if (s) {
      std::fprintf(s, "\ni=%2d x=%12.5lf y=%12.5lf z=%12.5lf", j, x[j], y[j], z[j]);
      std::fclose(s);
    }
  }
  std::fclose(f);
  // Only a whole series replaces the measured one.
  if (n < 1 || j <= n) return;
  lauf.punktanzahl = n;
  lauf.mittelwert = lauf.ymittel = lauf.zmittel = 0.0;
  for (int i = 1; i <= n; ++i) {
    lauf.punktwerte[i] = x[i];
    lauf.punkty[i] = y[i];
    lauf.punktz[i] = z[i];
    lauf.mittelwert += x[i] / n;
    lauf.ymittel += y[i] / n;
    lauf.zmittel += z[i] / n;
  }
}
