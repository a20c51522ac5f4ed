// CSV input of gauge data: a semicolon-separated file in sections, each
// opened by a header line ("#" first) that names the method and the side,
// followed by one row per gauge. The shell's CSV screen lists the sections,
// lists the rows of one section and takes one row over into the task.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/parameter_internal.h"
#include "files/results_internal.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/zustand.h"
#include "platform/text.h"
#include "platform/textfile.h"

using namespace kalk;

namespace {

constexpr int ZEILENLAENGE = 999;   // characters of a line
constexpr int FELDER = 20;
constexpr int FELDLAENGE = 40;
constexpr int ABSCHNITTE = 40;      // sections read at most
constexpr int LISTENSCHNITT = 80;   // a line is cut here before its list line
constexpr int KENNUNG2 = 24;

char csvdatei[ZEILENLAENGE + 1];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(csvdatei);

struct Felder {
  char f[FELDER + 1][FELDLAENGE + 1] = {};  // 1-based
  bool da[FELDER + 1] = {};                 // the field is present
  int anzahl = 0;
  // Field i (1-based), "" outside; its number; whether it is present and not empty.
  const char* operator[](int i) const { return i >= 1 && i <= FELDER ? f[i] : ""; }
  double zahl(int i) const { return std::strtod((*this)[i], nullptr); }
  bool vorhanden(int i) const { return i >= 1 && i <= FELDER && da[i] && f[i][0]; }
};

// Splits the line at ";" into at most 20 fields of at most 40 characters;
// from the fifth field on a "," becomes "." in the line itself.
Felder teilen(char* zeile) {
  Felder e;
  int feld = 1;
  size_t n = 0;
  e.da[1] = true;
  e.anzahl = 1;
  for (char* p = zeile; *p; ++p) {
    if (*p == ';') {
      if (feld < FELDER) ++feld;
      n = 0;
      e.f[feld][0] = 0;
      e.da[feld] = true;
      if (feld > e.anzahl) e.anzahl = feld;
      continue;
    }
    if (feld >= 5 && *p == ',') *p = '.';
    if (n < FELDLAENGE) {
      e.f[feld][n++] = *p;
      e.f[feld][n] = 0;
    }
  }
  return e;
}

// A field read as a whole number with every non-digit taken as a blank.
int ziffernzahl(const char* feld) {
  char t[FELDLAENGE + 1];
  plat::copy_text(t, feld);
  for (char* p = t; *p; ++p)
    if (*p < '0' || *p > '9') *p = ' ';
  return std::atoi(t);
}

// Reads the next line of at most 999 characters; the rest of a longer line
// is dropped, so it never becomes a line of its own.
bool zeile_lesen(FILE* f, char* zeile) {
  if (!std::fgets(zeile, ZEILENLAENGE + 1, f)) return false;
  size_t l = std::strcspn(zeile, "\n");
  if (zeile[l] != '\n') {
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
    }
  }
  zeile[l] = 0;
  return true;
}

// Builds a list line: field 1 padded and cut to the width, field 2, "   "
// and field 3; the list line is cut to a page line.
void listenzeile(char* zeile, size_t breite) {
  zeile[LISTENSCHNITT] = 0;
  Felder e = teilen(zeile);
  char t[2 * ZEILENBREITE];
  std::snprintf(t, sizeof t, "%-*.*s%s   %s", static_cast<int>(breite), static_cast<int>(breite),
                e[1], e[2], e[3]);
  plat::copy_text(zeile, ZEILENBREITE, t);
}

// The side the head line names in field 4: 1 or 2, else 0.
int seite_des_kopfes(const Felder& e) {
  int s = ziffernzahl(e[4]);
  return s == 1 || s == 2 ? s : 0;
}

// Takes a task row over: identification, second identification, set name, expansion and, by CSV
// variant, nominal size and deviations.
void zeile_uebernehmen(char* zeile) {
  Felder e = teilen(zeile);
  plat::copy_text(amp.kennung, e[1]);
  plat::copy_text(geraet.zweitkennung, e[2]);
  plat::copy_text_n(amp.satzname, sizeof amp.satzname, e[3], KENNUNG2);
  glob.ausdehnung_lehre = e.zahl(4);
  static const int spalten[4][3] = {{0, 0, 0}, {5, 6, 7}, {5, 8, 9}, {10, 11, 12}};
  const bool variante = csvvariante >= 1 && csvvariante <= 3;
  const int* q = spalten[variante ? csvvariante : 0];
  if (variante) {
    akt.abmass_oben = e.zahl(q[1]) / 1000.0;
    akt.abmass_unten = e.zahl(q[2]) / 1000.0;
  }
  // No-go values only from a row that carries them.
  if (e.vorhanden(10)) {
    ausschuss.nennmass = e.zahl(10);
    ausschuss.oben = e.zahl(11) / 1000.0;
    ausschuss.unten = e.zahl(12) / 1000.0;
    plat::copy_text(ausschuss.kennung, amp.kennung);
  }
  if (!variante) return;
  if (amp.mv < 3) {
    akt.massc = e.zahl(q[0]);
    return;
  }
  akt.massa = e.zahl(q[0]);
  // A pitch, flank angle or number of starts of 0 is never taken over: the
  // evaluation divides by them.
  if (e.zahl(13) != 0.0) akt.massb = e.zahl(13);
  if (e.zahl(14) != 0.0) akt.flankenwinkel = e.zahl(14);
  if (std::atoi(e[15]) > 0) akt.gangzahl = std::atoi(e[15]);
}

// Empties the list of the page.
void leere_liste() { seite_setzen(1, " "); }

// Reads section b: lists its rows (c 0) or takes row c over.
int abschnitt(int b, int c) {
  FILE* f = plat::open_file(csvdatei, "r");
  if (!f) {
    if (c == 0) leere_liste();
    return 0;
  }
  char zeile[ZEILENLAENGE + 1];
  int kopf = 0, reihe = 0, seite_ = 0;
  while (zeile_lesen(f, zeile)) {
    if (zeile[0] == '#') {
      if (++kopf > ABSCHNITTE || kopf > b) break;
      if (kopf == b) {
        Felder e = teilen(zeile);
        // Every row is taken with its own section's method.
        fnv_CodeZuVerfahren(ziffernzahl(e[3]));
        seite_ = seite_des_kopfes(e);
        if (c == 0) leere_liste();
      }
      continue;
    }
    if (kopf != b) continue;
    ++reihe;
    if (c == 0) {
      if (reihe + 1 > LETZTE_SEITENZEILE) break;
      listenzeile(zeile, 41);
      seite_setzen(reihe, zeile);
      seite_setzen(reihe + 1, " ");
    } else if (reihe == c) {
      zeile_uebernehmen(zeile);
      break;
    }
  }
  std::fclose(f);
  return seite_;
}

}  // namespace

// One CSV line by kind: 1, 2 a list line (cut at 31 or 41 characters), 3 the head (sets the method
// of its code and answers its side), 4 a task row taken over. Answers 0 otherwise.
extern "C" int fnl_CsvZeile(int kind, int /*flag*/, char* line) {
  if (!line) return 0;
  switch (kind) {
    case 1: listenzeile(line, 31); return 0;
    case 2: listenzeile(line, 41); return 0;
    case 3: {
      Felder e = teilen(line);
      fnv_CodeZuVerfahren(ziffernzahl(e[3]));
      return seite_des_kopfes(e);
    }
    case 4: zeile_uebernehmen(line); return 0;
    default: return 0;
  }
}

// The CSV file's actions: a 0 reads file p and lists its section heads; a 1 lists section b's rows
// (answering what abschnitt answers); another a takes row c of section b over.
extern "C" int fnl_CsvAktion(int a, int b, int c, char** p) {
  if (a == 0) {
    if (!p || !*p) {
      leere_liste();
      return 0;
    }
    plat::copy_text(csvdatei, *p);
    FILE* f = plat::open_file(csvdatei, "r");
    if (!f) {
      leere_liste();
      return 0;
    }
    char zeile[ZEILENLAENGE + 1];
    int kopf = 0;
    seite_setzen(1, " ");
    while (kopf < ABSCHNITTE && zeile_lesen(f, zeile)) {
      if (zeile[0] != '#') continue;
      ++kopf;
      listenzeile(zeile, 31);
      seite_setzen(kopf, zeile);
      seite_setzen(kopf + 1, " ");
    }
    std::fclose(f);
    return 0;
  }
  if (b < 1 || b > ABSCHNITTE) {
    if (a == 1) leere_liste();
    return 0;
  }
  if (a == 1) return abschnitt(b, 0);
  if (c >= 1) abschnitt(b, c);
  return 0;
}
