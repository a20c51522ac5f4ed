// Editors of the core's accessory tables: wire series, ball sets,
// gauge-block sets with their actual sizes, gear-ball sets, the roller set
// and the reference sets (one editor for all set types), the two
// contact-ball tables, the setting standards, the intermediate gauge block
// of a wire series and the sine-table setting.
//
// Every editor works on an edit list; only its store action writes the
// core's table. A refused value is replaced (0 or the previous value) and
// the caller's text shows the value kept; the line-table editors report it
// by the status -1. No action writes past the capacity of a table: a new
// set beyond the number of sets a type has room for, a set number outside
// the table and a line outside the list are refused the same way.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "config/configuration_internal.h"
#include "config/value_texts.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/text.h"
#include "service/service.h"

namespace kalk {
// Names of the roller set (entry 0 the number in use); kept for the run.
char rollennamen[4][28];
}  // namespace kalk

using namespace kalk;

namespace {

constexpr int LISTE = 160;     // largest edit list
constexpr int NAMENLAENGE = 15;  // significant characters of a set name

// ---------------------------------------------------------- set types ----
struct Satztyp {
  double* werte;       // sets of `breite` doubles: count, then values
  double* istwerte;    // parallel actual sizes (gauge-block sets), or nullptr
  int saetze;          // sets the table has room for
  int breite;          // doubles per set
  char* namen;         // name table: entry 0 the number in use as text
  int namenbreite;     // bytes per name entry
  int32_t* einheit;    // unit flag per set (1-based)
};

// The set type by number (0 wire series, 1 ball sets, 2 gauge-block sets, 3 gear-ball sets, 5 the
// roller set, 6 reference sets), or nullptr for type 4 and numbers outside.
const Satztyp* satztyp(int typ) {
  static const Satztyp typen[7] = {
      {drahtreihen, nullptr, 3, 31, drahtreihennamen[0], SATZNAME, drahtwahl},
      {kugelsaetze, nullptr, 6, 21, kugelsatznamen[0], SATZNAME, kugelwahl},
      {endmasssoll, endmassist, 3, ENDMASSSATZ, endmasssatznamen[0], SATZNAME, endmasswahl},
      {zahnradkugeln, nullptr, 3, 31, zahnradsatznamen[0], 28, zahnradkugelwahl},
      {nullptr, nullptr, 0, 0, nullptr, 0, nullptr},
      {rollen, nullptr, 1, 31, rollennamen[0], 28, rollenwahl},
      {referenzsaetze, nullptr, 3, REFERENZSATZ, referenzsatznamen[0], 28, referenzeinheit},
  };
  return typ >= 0 && typ <= 6 && typen[typ].werte ? &typen[typ] : nullptr;
}

// Entry satz of a type's name table (0 the number in use), and the values of set satz (1-based,
// element 0 the count).
char* satzname(const Satztyp& t, int satz) { return t.namen + satz * t.namenbreite; }

// The values of set satz (1-based) of a type, element 0 its count.
double* satzwerte(const Satztyp& t, int satz) { return t.werte + (satz - 1) * t.breite; }

// Number of sets in use, read from the name table and kept within 1..room.
int in_gebrauch(const Satztyp& t) {
  int n = std::atoi(satzname(t, 0));
  if (n < 1) n = 1;
  if (n > t.saetze) n = t.saetze;
  return n;
}

// Writes n, the number of sets in use, into entry 0 of the type's name table.
void setze_in_gebrauch(const Satztyp& t, int n) {
  char text[12];
  std::snprintf(text, sizeof text, "%2d", n);
  plat::copy_text(satzname(t, 0), t.namenbreite, text);
}

// The name of set satz, cut to its significant characters; no name gives an empty one.
void setze_name(const Satztyp& t, int satz, const char* name) {
  plat::copy_text_n(satzname(t, satz), t.namenbreite, name ? name : "", NAMENLAENGE);
}

// ------------------------------------------------------- edit state ----
struct Editor {
  double wert[LISTE + 1];     // 1-based values
  double zweit[LISTE + 1];    // second value of each entry
  // The place each entry had in the table when it was loaded (0 for none),
  // moved with the entry by the sort: the setting standards' names and
  // choice follow it.
  int herkunft[LISTE + 1];
  int anzahl = 0;             // entries of the list
  int einheit = 0;            // 0 mm, 1 inch
  int typ = -1;               // set type being edited, -1 none
  int satz = 0;               // set number being edited
  int status = 0;
  char name[NAMENLAENGE + 1] = "";
  // Which lines the list writes: set editors from line 2, value width 9;
  // the force editor its own layout.
  void (*zeile)(int index) = nullptr;
};
Editor ed;
// The editor at rest, noted for the reset of tests.
const bool ed_gemerkt = zustand().keep({{&ed, sizeof ed}, {&rollennamen, sizeof rollennamen}});

// What the editors' exports hand out, kept until the next call: the set
// name, the list line, the gauge block's and the intermediate block's value
// texts, the sine-table value; and the intermediate block as it was before
// an edit (its undo), the sine-table value being edited.
char ladename[NAMENLAENGE + 1];
char verweigerter_name[NAMENLAENGE + 1];
char endmasszeile[ZEILENBREITE];
char solltext[40], abwtext[40];
struct Zwischenstand {
  int32_t an, zweit;
  double groesse, grenze;
};
Zwischenstand zwischen_vorher;
char groessentext[40], grenztext[40];
double sinus_editwert = 0.0;
char sinustext[40];
const bool texte_gemerkt =
    zustand().keep(ladename, verweigerter_name, endmasszeile, solltext, abwtext, zwischen_vorher,
                   groessentext, grenztext, sinus_editwert, sinustext);

// The number a text holds (0 for none).
double zahl(const char* text) { return text ? std::atof(text) : 0.0; }

// Typed value in mm: inches are multiplied by 25.4.
double in_mm(const char* text, int einheit) { return zahl(text) * (einheit ? zoll_mm : 1.0); }

// The unit text of a unit flag (0 mm, 1 inch), and the flag of a unit text ("mm  " is 0, any other
// 1).
const char* einheitstext(int einheit) { return einheitentext[einheit ? 1 : 0]; }

// The unit flag of a unit text: "mm  " is 0, any other 1.
int einheit_aus(const char* text) { return text && std::strcmp(text, "mm  ") == 0 ? 0 : 1; }

// Page line nummer (1-based), which the editors fill with the edit list.
char* zeile(int nummer) { return seitenzeile[nummer - 1]; }

// The value as a unit text of width 9 in the editor's unit into ziel.
void wert_in(char* ziel, double wert) {
  fni_WertTextEinheit(ziel, &wert, 9, nachkomma, ed.einheit);
}

// The whole number wert, breite wide, into page line nummer.
void zahl_in_zeile(int nummer, int wert, int breite) {
  zahltext(zeile(nummer), ZEILENBREITE, wert, breite, 0);
}

// Wire series being edited: the line of a value that reaches the
// threshold of a switched-on intermediate gauge block starts with "*".
bool markiert(double wert) {
  if (ed.typ != 0 || ed.satz < 1 || ed.satz > 3) return false;
  return zwischenendmassflag[ed.satz] != 0 && wert >= zwischengrenze2[ed.satz];
}

// The page line of edit-list entry index in a set editor: the gauge block's line for gauge-block
// sets, else the value, marked with "*" where an intermediate block applies.
void satzzeile(int index) {
  char* z = zeile(index + 1);
  if (ed.typ == 2) {
    plat::copy_text(z, ZEILENBREITE, fncp_EndmassZeile(index));
    return;
  }
  wert_in(z, ed.wert[index]);
  if (markiert(ed.wert[index])) z[0] = '*';
}

// Rewrites the page line of every entry of the edit list.
void alle_zeilen() {
  if (!ed.zeile) return;
  for (int i = 1; i <= ed.anzahl; ++i) ed.zeile(i);
}

// Sorts entries 1..n ascending (second values move with them), keeps the
// entries above 0 and clears the rest; the count becomes the number kept.
void sortieren() {
  int n = ed.anzahl < LISTE ? ed.anzahl : LISTE;
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (ed.wert[j] < ed.wert[i]) {
        std::swap(ed.wert[i], ed.wert[j]);
        std::swap(ed.zweit[i], ed.zweit[j]);
        std::swap(ed.herkunft[i], ed.herkunft[j]);
      }
  int behalten = 0;
  for (int i = 1; i <= n; ++i)
    if (ed.wert[i] > 0.0) {
      ++behalten;
      ed.wert[behalten] = ed.wert[i];
      ed.zweit[behalten] = ed.zweit[i];
      ed.herkunft[behalten] = ed.herkunft[i];
    }
  for (int i = behalten + 1; i <= n; ++i) {
    ed.wert[i] = ed.zweit[i] = 0.0;
    ed.herkunft[i] = 0;
  }
  ed.anzahl = n;
  alle_zeilen();
  ed.anzahl = behalten;
}

// Highest entry of the edit list that the table being edited has room for.
int hoechster_eintrag() {
  if (const Satztyp* t = satztyp(ed.typ)) return t->breite - 1;
  return LISTE;
}

// Clears the whole edit list with its second values and places.
void liste_leeren() {
  for (int i = 0; i <= LISTE; ++i) {
    ed.wert[i] = ed.zweit[i] = 0.0;
    ed.herkunft[i] = 0;
  }
}

// ---------------------------------------------------- set defaults ----
void satz_vorbelegen(double* satz, std::initializer_list<double> werte) {
  int i = 0;
  for (double w : werte) satz[++i] = w;
  satz[0] = i;
}

// Fills a name table of breite bytes per entry: the number in use in entry 0, then the names padded
// to 15 characters.
void namen_vorbelegen(char* tabelle, int breite, int in_gebrauch,
                      std::initializer_list<const char*> namen) {
  std::snprintf(tabelle, breite, "%d", in_gebrauch);
  int i = 0;
  for (const char* n : namen) {
    ++i;
    std::snprintf(tabelle + i * breite, breite, "%-15s", n);
  }
}

}  // namespace

namespace kalk {

// Edit-list entry eintrag := the value and its second value (a gauge block's actual size); entries
// outside the list are left alone.
void editorliste_setzen(int eintrag, double wert, double zweitwert) {
  if (eintrag < 1 || eintrag > LISTE) return;
  ed.wert[eintrag] = wert;
  ed.zweit[eintrag] = zweitwert;
}

// The set names and numbers of sets in use of a fresh installation.
void satznamen_vorbelegen() {
  namen_vorbelegen(endmasssatznamen[0], SATZNAME, 1, {"Set 1", "Set 2", "Set 3"});
  namen_vorbelegen(drahtreihennamen[0], SATZNAME, 3, {"Metric row", "Zeiss row", "Special row"});
  namen_vorbelegen(kugelsatznamen[0], SATZNAME, 3,
                   {"1-1030-0100", "1-1030-0200", "1-1030-0300", "Set G", "Set I", "Set 6"});
  namen_vorbelegen(zahnradsatznamen[0], 28, 1, {"1-1030-0400", "Set 2", "Set 3"});
  namen_vorbelegen(rollennamen[0], 28, 1, {"1-1030-0500", "Set 2", "Set 3"});
  namen_vorbelegen(referenzsatznamen[0], 28, 2, {"1-1030-0600", "1-1030-0700", "no"});
}

}  // namespace kalk

namespace {

// The contents of the accessory tables on a fresh installation.
void satztabellen_vorbelegen() {
  satz_vorbelegen(drahtreihen, {0.173, 0.202, 0.231, 0.26, 0.289, 0.346, 0.404, 0.433, 0.462,
                                0.577, 0.722, 0.866, 1.01, 1.155, 1.443, 1.732, 2.021, 2.309});
  satz_vorbelegen(drahtreihen + 31,
                  {0.17, 0.195, 0.22, 0.25, 0.29, 0.335, 0.39, 0.455, 0.53, 0.62, 0.725, 0.895,
                   1.1, 1.35, 1.65, 2.05, 2.55, 3.2, 4, 5.05, 6.35});
  satz_vorbelegen(drahtreihen + 62, {0.52023, 0.5769, 0.72223, 1.02323});
  satz_vorbelegen(kugelsaetze, {0.8, 1.35, 1.8, 2.3, 3.2});
  satz_vorbelegen(kugelsaetze + 21,
                  {0.455, 0.53, 0.62, 0.725, 0.895, 1.1, 1.35, 1.65, 2.05, 2.55, 3.2, 4});
  satz_vorbelegen(kugelsaetze + 42, {0.5, 0.8, 2, 5});
  satz_vorbelegen(kugelsaetze + 63,
                  {0.3, 0.455, 0.53, 0.62, 0.725, 0.895, 1.1, 1.35, 1.65, 2.05, 2.55, 3.2, 4});
  satz_vorbelegen(kugelsaetze + 84, {0.455, 0.53, 0.62, 2, 4});
  satz_vorbelegen(kugelsaetze + 105, {0.63456, 0.8, 1.353, 2.8, 2.3, 3.1, 3.75, 4});
  int n = 0;
  auto block = [&](double w) {
    ++n;
    endmasssoll[n] = endmassist[n] = w;
  };
  for (int i = 1; i <= 9; ++i) block(1.0 + 0.001 * i);
  for (int i = 1; i <= 9; ++i) block(1.0 + 0.01 * i);
  for (int i = 1; i <= 9; ++i) block(1.0 + 0.1 * i);
  block(1.0);
  for (int i = 2; i <= 9; ++i) block(i);
  for (int i = 1; i <= 10; ++i) block(10.0 * i);
  endmasssoll[0] = endmassist[0] = n;
  n = 0;
  double zahnrad[30];
  for (int i = 0; i <= 12; ++i) zahnrad[n++] = 1.0 + 0.25 * i;
  for (double w : {4.5, 5.0, 5.25, 5.5}) zahnrad[n++] = w;
  for (int i = 0; i <= 4; ++i) zahnrad[n++] = 6.0 + 0.5 * i;
  for (double w : {9.0, 10.0, 11.0, 12.0, 14.0, 16.0, 18.0}) zahnrad[n++] = w;
  zahnradkugeln[0] = rollen[0] = n;
  for (int i = 0; i < n; ++i) zahnradkugeln[1 + i] = rollen[1 + i] = zahnrad[i];
  messkraefte[0] = 3;
  messkraefte[1] = 1.0;
  messkraefte[2] = 1.5;
  messkraefte[3] = 2.5;
  einstellnormale[0] = 3;
  einstellnormale[1] = 14.0;
  einstellnormale[2] = 50.0;
  satznamen_vorbelegen();
  for (int i = 1; i <= 3; ++i) {
    zwischengrenze1[i] = 2.0;
    zwischengrenze2[i] = 3.0;
  }
}

// Filled in at load, and again by the reset of tests.
const bool vorbelegt = (satztabellen_vorbelegen(), zustand().keep_filler(satztabellen_vorbelegen));

// The task's chosen set of a type and its name, where the task has one.
struct Wahl {
  int32_t* nummer;
  char* name;
  size_t groesse;
};
// The task's chosen set of a type with its name buffer; none for the types the task does not
// choose.
Wahl gewaehlt(int typ) {
  switch (typ) {
    case 0: return {&akt.drahtreihe, akt.drahtreihename, sizeof akt.drahtreihename};
    case 1: return {&akt.kugelsatz, akt.kugelsatzname, sizeof akt.kugelsatzname};
    case 2: return {&akt.aktsortiment, nullptr, 0};
    case 3: return {&bericht.zahnradkugelsatz, bericht.satzname, sizeof bericht.satzname};
    case 6: return {&amp.referenzsatz, amp.referenzsatzname, sizeof amp.referenzsatzname};
    default: return {nullptr, nullptr, 0};
  }
}

// Moves the data of set von to set nach (values, actual sizes, name, unit
// and the extras of wire series and ball sets).
void satz_verschieben(const Satztyp& t, int typ, int von, int nach) {
  std::memcpy(satzwerte(t, nach), satzwerte(t, von), t.breite * sizeof(double));
  if (t.istwerte)
    std::memcpy(t.istwerte + (nach - 1) * t.breite, t.istwerte + (von - 1) * t.breite,
                t.breite * sizeof(double));
  plat::copy_text(satzname(t, nach), t.namenbreite, satzname(t, von));
  t.einheit[nach] = t.einheit[von];
  if (typ == 0) {
    zwischenendmassflag[nach] = zwischenendmassflag[von];
    zwischengrenze1[nach] = zwischengrenze1[von];
    zwischengrenze2[nach] = zwischengrenze2[von];
    seriell.zwischenendmass[nach] = seriell.zwischenendmass[von];
  } else if (typ == 1) {
    konf.kugelsatzflags[nach] = konf.kugelsatzflags[von];
    satzflags[nach] = satzflags[von];
  }
}

// Loads set satz of a type into the edit list with its actual sizes, unit and name, writes its page
// lines and hands out the name and unit text.
void satz_laden(const Satztyp& t, int typ, int satz, char** name, char** einheit) {
  ed.typ = typ;
  ed.satz = satz;
  ed.einheit = t.einheit[satz] ? 1 : 0;
  ed.zeile = satzzeile;
  liste_leeren();
  const double* w = satzwerte(t, satz);
  ed.anzahl = t.breite - 1;
  for (int i = 1; i < t.breite; ++i) {
    ed.wert[i] = w[i];
    ed.zweit[i] = t.istwerte ? t.istwerte[(satz - 1) * t.breite + i] : 0.0;
  }
  plat::copy_text(ladename, satzname(t, satz));
  fnv_LeerzeichenAbschneiden(ladename);
  plat::copy_text(ed.name, ladename);
  alle_zeilen();
  if (name) *name = ladename;
  if (einheit) *einheit = const_cast<char*>(einheitstext(ed.einheit));
}

// ------------------------------------------------- line-table editors ----
void zaehler_zeile(int breite) { zahl_in_zeile(1, ed.anzahl, breite); }

// The page line of a line-table entry: its value in the editor's unit.
void tabellenzeile(int index) { wert_in(zeile(index + 1), ed.wert[index]); }

// Force lines: in N lines 2..11; in pound-force the whole pounds on lines
// 2..11 and the remaining ounces on lines 12..21.
void kraftzeile(int index) {
  if (index < 1 || index > 10) return;
  if (akt.lbf) {
    double pfund = 0, unzen = 0;
    char text[64];
    fnv_KraftTextLbf(ed.wert[index], &pfund, &unzen, text);
    zahltext(zeile(index + 1), ZEILENBREITE, pfund, 4, 0);
    zahltext(zeile(index + 11), ZEILENBREITE, unzen, 4, 0);
  } else {
    zahltext(zeile(index + 1), ZEILENBREITE, ed.wert[index], 6, 2);
  }
}

// Lines of the force list after a sort: width 4, 2 decimals.
void kraftzeile_sortiert(int index) {
  if (index >= 1 && index <= 10) zahltext(zeile(index + 1), ZEILENBREITE, ed.wert[index], 4, 2);
}

// Opens the editor of type typ on the line table tab: up to most values
// after the count in element 0 (a count outside 0..most reads as most),
// each written on its page line by zeile.
void tabelle_laden(int typ, const double* tab, int most, void (*zeile)(int)) {
  ed.typ = typ;
  ed.satz = 0;
  ed.zeile = zeile;
  liste_leeren();
  ed.anzahl = static_cast<int>(tab[0]);
  if (ed.anzahl < 0 || ed.anzahl > most) ed.anzahl = most;
  for (int i = 1; i <= most; ++i) ed.wert[i] = tab[i];
}

// Writes the loaded table's count in width breite and its most rows.
void tabelle_zeigen(int breite, int most) {
  zaehler_zeile(breite);
  for (int i = 1; i <= most; ++i) ed.zeile(i);
}

}  // namespace

namespace kalk {
// The unit flag of the editor (0 mm, 1 inch).
int editoreinheit() { return ed.einheit; }
}  // namespace kalk

// --------------------------------------------------------- exports ----

// The gauge-block line of entry `index` of the edit list.
extern "C" char* fncp_EndmassZeile(int index) {
  char wert[40];
  if (index < 0 || index > LISTE) index = 0;
  std::snprintf(endmasszeile, sizeof endmasszeile, "%3d ", index);
  double soll = ed.wert[index], abw = ed.zweit[index] - ed.wert[index];
  fni_WertText(wert, &soll, 10, nachkomma, ed.einheit);
  plat::append_text(endmasszeile, wert);
  if (ed.einheit) {
    fni_WertText(wert, &abw, 10, nachkomma, 1);
  } else {
    double mikro = abw * 1000.0;
    fni_WertText(wert, &mikro, 10, 2, 0);
  }
  plat::append_text(endmasszeile, wert);
  return endmasszeile;
}

// Sorts and compacts the edit list of the editor in use.
extern "C" void fnv_ListeSortieren(void) { sortieren(); }

// The set editor of the accessory tables.
extern "C" void fnv_KonfSortimentBelegen(int type, int set, int action, char** name,
                                         char** unitText) {
  const Satztyp* t = satztyp(type);
  ed.status = 0;
  if (!t) return;
  auto verweigern = [&]() {
    ed.status = -1;
    plat::copy_text(verweigerter_name, ed.name);
    if (name) *name = verweigerter_name;
    if (unitText) *unitText = const_cast<char*>(einheitstext(ed.einheit));
  };
  switch (action) {
    case 0:
      if (set < 1 || set > t->saetze) return verweigern();
      satz_laden(*t, type, set, name, unitText);
      break;
    case 1: {
      const int neu = in_gebrauch(*t) + 1;
      if (neu > t->saetze) return verweigern();
      double* w = satzwerte(*t, neu);
      for (int i = 0; i < t->breite; ++i) w[i] = 0.0;
      if (t->istwerte)
        for (int i = 0; i < t->breite; ++i) t->istwerte[(neu - 1) * t->breite + i] = 0.0;
      setze_name(*t, neu, "-------");
      t->einheit[neu] = 0;
      if (type == 0) {
        zwischenendmassflag[neu] = 0;
        zwischengrenze1[neu] = 2.0;
        zwischengrenze2[neu] = 4.0;
        seriell.zwischenendmass[neu] = 0;
      } else if (type == 1) {
        konf.kugelsatzflags[neu] = 1;
        satzflags[neu] = 0;
      }
      satz_laden(*t, type, neu, name, unitText);
      break;
    }
    case 2: {
      if (ed.typ != type || ed.satz < 1 || ed.satz > t->saetze) return verweigern();
      const int satz = ed.satz;
      ed.anzahl = t->breite - 1;
      sortieren();
      double* w = satzwerte(*t, satz);
      int behalten = ed.anzahl < 1 ? 1 : ed.anzahl;
      w[0] = behalten;
      for (int i = 1; i < t->breite; ++i) w[i] = ed.wert[i];
      if (t->istwerte) {
        double* ist = t->istwerte + (satz - 1) * t->breite;
        ist[0] = behalten;
        for (int i = 1; i < t->breite; ++i) ist[i] = ed.zweit[i];
      }
      setze_name(*t, satz, name ? *name : nullptr);
      t->einheit[satz] = ed.einheit;
      ed.anzahl = t->breite - 1;
      if (type == 0) bestwahl_vergessen(0);
      if (type == 1) bestwahl_vergessen(1);
      if (type == 3 && bericht.zahnradkugelsatz == satz) {
        bericht.kugelnr = 1;
        bericht.kugelwahl = w[1];
      }
      if (type == 5) {
        konf.rollennr = 1;
        konf.rollendurchmesser = w[1];
      }
      if (satz > in_gebrauch(*t)) setze_in_gebrauch(*t, in_gebrauch(*t) + 1);
      break;
    }
    case 3:
      if (ed.typ != type) return verweigern();
      ed.anzahl = t->breite - 1;
      sortieren();
      ed.anzahl = t->breite - 1;
      break;
    case 4:
      if (ed.typ != type) return verweigern();
      ed.einheit = einheit_aus(unitText ? *unitText : nullptr);
      alle_zeilen();
      break;
    default: break;
  }
}

// Removes set deleteSet (when more than one is in use) and lists the names.
extern "C" void fnv_KonfSortimente(int type, int deleteSet) {
  const Satztyp* t = satztyp(type);
  if (!t) return;
  int n = in_gebrauch(*t);
  if (deleteSet != 0 && n > 1 && deleteSet >= 1 && deleteSet <= n) {
    for (int s = deleteSet; s < n; ++s) satz_verschieben(*t, type, s + 1, s);
    plat::copy_text(satzname(*t, n), t->namenbreite, " ");
    Wahl w = gewaehlt(type);
    if (w.nummer) {
      if (*w.nummer > deleteSet) {
        --*w.nummer;
      } else if (*w.nummer == deleteSet && type != 2) {
        *w.nummer = 1;
        if (w.name) {
          plat::copy_text(w.name, w.groesse, satzname(*t, 1));
          fnv_LeerzeichenAbschneiden(w.name);
        }
      }
    }
    --n;
    setze_in_gebrauch(*t, n);
  }
  for (int s = 1; s <= t->saetze; ++s) plat::copy_text(zeile(s), ZEILENBREITE, satzname(*t, s));
  plat::copy_text(zeile(n + 1), ZEILENBREITE, " ");
}

// Gauge block `index` of the edit list: nominal and deviation.
extern "C" void fnv_EndmassEingabe(int index, char** nominal, char** deviation) {
  if (ed.typ != 2 || index < 1 || index > hoechster_eintrag()) {
    ed.status = -1;
    return;
  }
  double soll = in_mm(nominal ? *nominal : nullptr, ed.einheit);
  double abw = zahl(deviation ? *deviation : nullptr);
  abw = ed.einheit ? abw * zoll_mm : abw / 1000.0;
  if (soll < 0.0 || soll > 9999.0) soll = 0.0;
  if (abw < -1.0 || abw > 1.0) abw = 0.0;
  ed.wert[index] = soll;
  ed.zweit[index] = soll + abw;
  satzzeile(index);
  fni_WertTextEinheit(solltext, &soll, 9, nachkomma, ed.einheit);
  if (ed.einheit) {
    fni_WertText(abwtext, &abw, 9, 6, 1);
  } else {
    double mikro = abw * 1000.0;
    fni_WertText(abwtext, &mikro, 9, 2, 0);
  }
  if (nominal) *nominal = solltext;
  if (deviation) *deviation = abwtext;
}

// Diameter `index` of the edit list (wire series and ball sets).
extern "C" void fnv_DrahtKugelEingabe(int index, char** text) {
  char ohne[100] = "";
  if (!satztyp(ed.typ) || index < 1 || index > hoechster_eintrag()) {
    ed.status = -1;
    return;
  }
  if (text && *text) {
    size_t j = 0;
    for (const char* p = *text; *p && j + 1 < sizeof ohne; ++p)
      if (*p != '*') ohne[j++] = *p;
    ohne[j] = '\0';
  }
  double d = in_mm(ohne, ed.einheit);
  if (d < 0.0 || d > 30.0) d = 0.0;
  ed.wert[index] = d;
  satzzeile(index);
  if (text) *text = zeile(index + 1);
}

// The two flags of the ball set being edited: direction 0 gets, 1 sets.
extern "C" void fnv_DrahtKugelSpezifikation(int direction, int* first, int* second) {
  if (ed.typ != 1 || ed.satz < 1 || ed.satz > 6) {
    if (direction == 0) {
      if (first) *first = 0;
      if (second) *second = 0;
    }
    return;
  }
  if (direction == 0) {
    if (first) *first = konf.kugelsatzflags[ed.satz];
    if (second) *second = satzflags[ed.satz];
  } else {
    if (first) konf.kugelsatzflags[ed.satz] = *first;
    if (second) satzflags[ed.satz] = *second;
  }
}

// The intermediate gauge block of the wire series being edited.
extern "C" void fnv_ZwischenEM(int action, int* on, char** size, char** threshold, int* second) {
  if (ed.typ != 0 || ed.satz < 1 || ed.satz > 3) return;
  const int s = ed.satz;
  switch (action) {
    case 0:
      if (on) *on = zwischenendmassflag[s];
      if (second) *second = seriell.zwischenendmass[s];
      zwischen_vorher = {zwischenendmassflag[s], seriell.zwischenendmass[s], zwischengrenze1[s],
                         zwischengrenze2[s]};
      break;
    case 1: {
      if (on) zwischenendmassflag[s] = *on;
      if (second) seriell.zwischenendmass[s] = *second;
      double g = in_mm(size ? *size : nullptr, ed.einheit);
      if (g >= 0.0 && g < 15.0) zwischengrenze1[s] = g;
      double h = in_mm(threshold ? *threshold : nullptr, ed.einheit);
      if (h >= 0.0 && h < 20.0) zwischengrenze2[s] = h;
      break;
    }
    case 2:
      zwischenendmassflag[s] = zwischen_vorher.an;
      seriell.zwischenendmass[s] = zwischen_vorher.zweit;
      zwischengrenze1[s] = zwischen_vorher.groesse;
      zwischengrenze2[s] = zwischen_vorher.grenze;
      break;
    default: break;
  }
  wert_in(groessentext, zwischengrenze1[s]);
  wert_in(grenztext, zwischengrenze2[s]);
  if (size) *size = groessentext;
  if (threshold) *threshold = grenztext;
}

// The sine-table setting, in the task's unit.
extern "C" void fnv_KonfSinustisch(int action, char** value, char** unitText) {
  switch (action) {
    case 0: sinus_editwert = akt.sinustisch; break;
    case 1: akt.sinustisch = sinus_editwert; break;
    case 2: {
      double w = in_mm(value ? *value : nullptr, akt.zoll);
      if (w >= -20.0 && w <= 90.0) sinus_editwert = w;
      break;
    }
    default: break;
  }
  fni_WertText(sinustext, &sinus_editwert, 9, nachkomma, akt.zoll);
  if (value) *value = sinustext;
  if (unitText) *unitText = const_cast<char*>(einheitstext(akt.zoll));
}

// A typed value in mm (times 25.4 when the task's unit is inch).
extern "C" double fnd_EingabeMm(char** text) { return in_mm(text ? *text : nullptr, akt.zoll); }

// The steps the length tables (contact balls, setting standards) share:
// action 2 takes the count on line 1 (2..most) or a length on lines
// 2..most+1 that valid() accepts (a refused one becomes 0), 3 sorts, 4 takes
// the unit from *unitText; every action hands back the count and the unit.
template <class Valid>
int length_table_step(int action, int line, int* count, char** unitText, int most, int count_digits,
                      Valid valid) {
  switch (action) {
    case 2:
      if (line == 1) {
        int n = std::atoi(zeile(1));
        if (n >= 2 && n <= most) ed.anzahl = n;
        else ed.status = -1;
        zaehler_zeile(count_digits);
      } else if (line >= 2 && line <= most + 1) {
        double d = in_mm(zeile(line), ed.einheit);
        if (!valid(d)) {
          d = 0.0;
          ed.status = -1;
        }
        ed.wert[line - 1] = d;
        tabellenzeile(line - 1);
      } else {
        ed.status = -1;
      }
      break;
    case 3:
      sortieren();
      if (ed.anzahl < 2) ed.anzahl = 2;
      zaehler_zeile(count_digits);
      break;
    case 4:
      ed.einheit = einheit_aus(unitText ? *unitText : nullptr);
      for (int i = 1; i <= most; ++i) tabellenzeile(i);
      break;
    default: break;
  }
  if (count) *count = std::atoi(zeile(1));
  if (unitText) *unitText = const_cast<char*>(einheitstext(ed.einheit));
  return ed.status;
}

// The two contact-ball tables (count on line 1, up to five balls).
extern "C" int fnl_KonfKontaktkugel(int action, int line, int* count, char** unitText, int table) {
  ed.status = 0;
  if (table < 0 || table > 1) return ed.status = -1;
  double* tab = konf.kontaktkugeln[table];
  if (action != 0 && ed.typ != 10 + table) return ed.status = -1;
  switch (action) {
    case 0:
      tabelle_laden(10 + table, tab, 5, tabellenzeile);
      ed.einheit = konf.kontaktkugeleinheit[table] ? 1 : 0;
      tabelle_zeigen(2, 5);
      break;
    case 1: {
      int n = std::atoi(zeile(1));
      ed.anzahl = n < 0 ? 0 : n > 5 ? 5 : n;
      sortieren();
      for (int i = ed.anzahl + 1; i <= 5; ++i) ed.wert[i] = 0.0;
      if (ed.anzahl < 2) ed.anzahl = 2;
      tab[0] = ed.anzahl;
      for (int i = 1; i <= 5; ++i) tab[i] = ed.wert[i];
      konf.kontaktkugeleinheit[table] = ed.einheit;
      konf.kontaktkugelwahl[table] = 1;
      // Table 0 is the stylus table (the ball of field 62); table 1 holds
      // the task's contact ball, which the set-up check tests.
      if (table == 0) konf.taststiftkugel = tab[1];
      else akt.kontaktkugel = tab[1];
      break;
    }
    default: break;
  }
  return length_table_step(action, line, count, unitText, 5, 2,
                           [](double d) { return d >= 0.0 && d <= 20.0; });
}

// The setting standards (count on line 1, up to ten standards).
extern "C" int fnl_KonfEinstellnormal(int action, int line, int* count, char** unitText) {
  ed.status = 0;
  if (action != 0 && ed.typ != 12) return ed.status = -1;
  switch (action) {
    case 0:
      tabelle_laden(12, normal2, 10, tabellenzeile);
      ed.einheit = normal2einheit ? 1 : 0;
      for (int i = 1; i <= 10; ++i) {
        ed.zweit[i] = geraet.normal2ist[i];
        ed.herkunft[i] = i;
      }
      tabelle_zeigen(3, 10);
      break;
    case 1: {
      int n = ed.anzahl < 2 ? 2 : ed.anzahl > 10 ? 10 : ed.anzahl;
      // The standard added is the first row that was beyond the table's
      // former count; else the standard chosen before stays chosen where it
      // now stands (its size typed anew or sorted to another row), while it
      // is within the count; else the first. Each row keeps the name of the
      // row it came from.
      const int bisher = static_cast<int>(normal2[0]);
      int neu = 0, bleibt = 0;
      for (int i = n; i >= 1; --i) {
        const int h = ed.herkunft[i];
        if ((h < 1 || h > bisher) && ed.wert[i] > 0.0) neu = i;
        if (h >= 1 && h == akt.referenznormalnr && ed.wert[i] > 0.0) bleibt = i;
      }
      char namen[10][sizeof konf.normal2namen[0]];
      for (int i = 1; i <= 10; ++i) {
        const int h = ed.herkunft[i];
        plat::copy_text(namen[i - 1], h >= 1 && h <= 10 ? konf.normal2namen[h - 1] : "");
      }
      std::memcpy(konf.normal2namen, namen, sizeof namen);
      normal2[0] = n;
      for (int i = 1; i <= 10; ++i) {
        normal2[i] = i <= n ? ed.wert[i] : 0.0;
        geraet.normal2ist[i] = i <= n ? ed.zweit[i] : 0.0;
        // The table as stored is where the rows now come from.
        ed.herkunft[i] = i;
      }
      for (int i = 0; i <= 10; ++i) einstellnormale[i] = normal2[i];
      normal2einheit = ed.einheit;
      const int wahl = neu ? neu : bleibt ? bleibt : 1;
      akt.referenznormal = normal2[wahl];
      akt.referenznormalnr = wahl;
      lauf.einstellmass_innen = akt.referenznormal;
      break;
    }
    default: break;
  }
  const int typ = glob.maschinentyp;
  const double grenze = typ == 2 ? 203.2 : typ == 3 ? 1016.0 : 609.6;
  return length_table_step(action, line, count, unitText, 10, 3,
                           [grenze](double w) { return w > 0.0 && w <= grenze; });
}

// The measuring-force table (count on line 1, up to ten forces in N).
extern "C" int fnl_KonfMesskraft(int action, int line, int* count, char** unitText,
                                 char** ounceText) {
  constexpr double UNZEN_JE_NEWTON = 3.596754217059441;
  ed.status = 0;
  if (action != 0 && ed.typ != 13) {
    ed.status = -1;
  } else {
    switch (action) {
      case 0:
        tabelle_laden(13, messkraefte, 10, kraftzeile);
        tabelle_zeigen(2, 10);
        break;
      case 1: {
        int n = ed.anzahl < 0 ? 0 : ed.anzahl > 10 ? 10 : ed.anzahl;
        messkraefte[0] = n;
        for (int i = 1; i <= 10; ++i) messkraefte[i] = i <= n ? ed.wert[i] : 0.0;
        if (akt.messkraftnr != 1 || akt.messkraft != messkraefte[1]) {
          akt.ausgewertet = 0;
          akt.messkraft = messkraefte[1];
          akt.messkraftnr = 1;
        }
        break;
      }
      case 2:
        if (line == 1) {
          int n = std::atoi(zeile(1));
          if (n >= 2 && n <= 10) ed.anzahl = n;
          else ed.status = -1;
          if (messsystem.standart == 1) ed.anzahl = 1;
          zaehler_zeile(2);
        } else if (line >= 2 && line <= (akt.lbf ? 21 : 11)) {
          int index = line <= 11 ? line - 1 : line - 11;
          double kraft;
          if (akt.lbf) {
            double pfund = zahl(zeile(index + 1)), unzen = zahl(zeile(index + 11));
            kraft = (pfund * 16.0 + unzen) / UNZEN_JE_NEWTON;
          } else {
            kraft = zahl(zeile(line));
          }
          if (kraft > 0.0 && kraft <= 20.0) ed.wert[index] = kraft;
          else ed.status = -1;
          kraftzeile(index);
        } else {
          ed.status = -1;
        }
        break;
      case 3:
        ed.zeile = kraftzeile_sortiert;
        sortieren();
        ed.zeile = kraftzeile;
        zaehler_zeile(2);
        break;
      case 4:
        akt.lbf = unitText && *unitText && std::strcmp(*unitText, "N ") == 0 ? 0 : 1;
        for (int i = 1; i <= 10; ++i) kraftzeile(i);
        break;
      default: break;
    }
  }
  if (count) *count = std::atoi(zeile(1));
  if (unitText) *unitText = krafteinheit[akt.lbf ? 2 : 0];
  if (ounceText) *ounceText = krafteinheit[3];
  return ed.status;
}
