// Parameter record files (*.db): the measuring parameters of one gauge as
// numbered text lines, read into and written from the core's working
// records. The same layout serves as the transfer record "BRELWCAL.DB" of an
// outside program and as the shell's working record "temp\aktpar.db". Also
// the rotation of the transfer comment file, the single-value export of a
// gauge-block set and the append of one file to another.
//
// Map of this file, in order: the helpers of the coded lines, the method
// codes, the limits and the packed lines; the field table (each division
// opens with a "// ---- name ----" line), one row per line of the record
// with the small functions that read and write it; reading, the check that
// a record can be read whole and the reader `satz_lesen`; writing, the line
// writers and `satz_schreiben`; and at the end the exports fnl_DbDateien,
// fnl_VonLehre, fni_KommentarDrehen, fnv_SatzEinzelwerte and
// fnv_DateiAnhaengen.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "config/configuration_internal.h"
#include "config/setup_internal.h"
#include "config/value_texts.h"
#include "files/instrument_internal.h"
#include "files/records_files_internal.h"
#include "files/result_calls.h"
#include "files/results_internal.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/records_files.h"
#include "kalk/run.h"
#include "kalk/zustand.h"
#include "placeholders.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "service/service.h"

namespace kalk {
int32_t erstcode = 0;
int32_t letzter_lesecode = 0;

// Both codes go back to their start values when the core's records are reset.
const bool lesecodes_gemerkt =
    zustand().keep({{&erstcode, sizeof erstcode}, {&letzter_lesecode, sizeof letzter_lesecode}});
}  // namespace kalk

using namespace kalk;

namespace {

constexpr const char* uebergabesatz = "BRELWCAL.DB";
constexpr const char* uebergabesatz_alt = "BRELWCAL0.DB";
constexpr const char* kommentardatei = "mscomment.txt";
constexpr const char* kommentardatei_alt = "mscomment0.txt";
constexpr const char* verlaufsdatei = "dbw\\verlauf.txt";
constexpr const char* arbeitssatz = "temp\\aktpar.db";
constexpr const char* einzelwertdatei = "temp\\ps-einzelwerte.csv";
constexpr const char* punktmarke = "nnn.nnn";
constexpr const char* blockmarke = "nnnnnnnn.nnn";
constexpr int lesepuffer = 100;      // lines of at most 99 characters
constexpr int langzeile = 61;        // every line is cut here
constexpr int kurzzeile = 41;        // lines other than 2, 12 and 14 here
constexpr int ganzzeile = lesepuffer - 1;  // line 25 keeps all it read
constexpr int packfeld = 10;         // field width of the packed lines
constexpr int uebergabetext = 100;
constexpr int seriennamenlaenge = sizeof lauf.messreihendatei;
constexpr int namenlaenge = 260;     // room of a record name handed in
constexpr double gleich = 1e-7;      // a table value "found" within this
constexpr double grenzlaenge = 400.0;

// The record state of the core.
char uebergabetext1[uebergabetext] = "";   // packed line 14 of a transfer
char uebergabetext2[uebergabetext] = "";   // packed line 15 of a transfer
int32_t uebergabeflag = 0;                 // the packed lines carried texts
// They go back to their start values when the core's records are reset.
const bool uebergabe_gemerkt = zustand().keep({{uebergabetext1, sizeof uebergabetext1},
                                               {uebergabetext2, sizeof uebergabetext2},
                                               {&uebergabeflag, sizeof uebergabeflag}});

// The four taper-ratio texts; the fourth is the user's.
const char* const kegeltexte[3] = {" 1:16", " 3/4 in./ft.", " 3:25"};

// Whether method mv is an instrument method (9..11).
bool ist_instrument(int mv) { return mv >= 9 && mv <= 11; }

// The method a record's code stands for when it is checked, 0 for a code
// no method has.
int pruefverfahren(int code) {
  static constexpr struct {
    int von, bis, mv;
  } tabelle[] = {
      {1, 2, 1},   {3, 4, 2},   {10, 10, 2}, {5, 5, 3},   {6, 7, 4},   {9, 9, 4},
      {8, 8, 5},   {11, 13, 9}, {14, 14, 10}, {18, 18, 10}, {15, 17, 11}, {19, 19, 14},
      {20, 21, 8}, {22, 23, 7}, {28, 34, 7}, {51, 52, 7}, {24, 27, 12}, {35, 35, 13},
      {36, 36, 15}, {41, 42, 16}, {60, 64, 19},
  };
  for (const auto& z : tabelle)
    if (code >= z.von && code <= z.bis) return z.mv;
  return 0;
}

// Whether the machine type refuses the method.
bool maschine_verweigert(int mv) {
  const int typ = glob.maschinentyp;
  if ((mv == 2 || mv == 4 || mv == 11) && (typ == 2 || typ == 4)) return true;
  if ((mv == 5 || mv == 7 || mv == 8 || mv == 10 || mv == 16) && typ >= 2 && typ <= 5) return true;
  if (mv == 9 && typ >= 2 && typ <= 4) return true;
  return typ == 5 && mv != 9;
}

// The code of the first-code memory's family that replaces the read code c.
int familiencode(int c, int gemerkt) {
  static constexpr int familien[][6] = {
      {1, 2}, {22, 28, 30, 31, 33}, {23, 29, 32, 34, 52}, {24, 26}, {25, 27},
  };
  auto in = [](const int* f, int n) {
    for (int i = 0; i < 6 && f[i]; ++i)
      if (f[i] == n) return true;
    return false;
  };
  for (const auto& f : familien)
    if (in(f, c) && in(f, gemerkt)) return gemerkt;
  if ((c == 3 || c == 4) && (gemerkt == 3 || gemerkt == 4 || gemerkt == 10)) return gemerkt;
  if ((c == 6 || c == 7 || c == 9) && gemerkt >= 6 && gemerkt <= 9) return gemerkt;
  return c;
}

// The limit-code conversion of a size: with limit code 2 the size becomes
// the upper deviation, 3 the lower, 4 the lower with the upper made the span.
void grenzen_umrechnen(double& mass) {
  switch (glob.toleranzart) {
    case 2:
      mass = akt.abmass_oben;
      akt.abmass_oben = akt.abmass_unten = 0.0;
      break;
    case 3:
      mass = akt.abmass_unten;
      akt.abmass_oben = akt.abmass_unten = 0.0;
      break;
    case 4:
      mass = akt.abmass_unten;
      akt.abmass_oben -= akt.abmass_unten;
      akt.abmass_unten = 0.0;
      break;
    default: break;
  }
}

// The number a text of the record starts with; a text that gives no finite
// number ("nan", "inf") gives 0, as one without a number does, so that no
// limit, size or deviation of the task holds a non-number.
double satzzahl(const char* text) {
  const double v = std::atof(text);
  return std::isfinite(v) ? v : 0.0;
}

// Field i (0-based) of a packed line of 10-character fields, 0 beyond it.
double packfeldwert(const char* zeile, int i) {
  const size_t n = std::strlen(zeile);
  if (static_cast<size_t>(i * packfeld) >= n) return 0.0;
  char feld[packfeld + 1];
  plat::copy_text_n(feld, sizeof feld, zeile + i * packfeld, packfeld);
  return satzzahl(feld);
}

// The first entry (1-based, up to its count) of a table with its count in
// element 0 whose value lies within 1e-7 of v; 0 when none.
int finden(const double* tabelle, int platz, double v) {
  int n = ganzzahl(tabelle[0]);
  if (n > platz - 1) n = platz - 1;
  for (int i = 1; i <= n; ++i)
    if (std::fabs(tabelle[i] - v) < gleich) return i;
  return 0;
}

// Table reihe (1 to reihen) of tables of platz entries laid one after
// another; nullptr for another reihe.
const double* tabelle_der_reihe(const double* tabellen, int reihe, int reihen, int platz) {
  return (reihe >= 1 && reihe <= reihen) ? tabellen + (reihe - 1) * platz : nullptr;
}

// Takes the entry of v in a table (see finden): its number into nr and its
// value into wert; both stay as they are when v is not in the table or there
// is no table (nullptr). True when it was taken.
bool uebernehmen(const double* tabelle, int platz, double v, int32_t& nr, double& wert) {
  const int i = tabelle ? finden(tabelle, platz, v) : 0;
  if (i == 0) return false;
  nr = i;
  wert = tabelle[i];
  return true;
}

// One coded line (code in the first three characters, the value after
// them). Returns false when no further coded lines are to be read.
bool kodezeile(char* zeile) {
  char kopf[4] = {};
  plat::copy_text_n(kopf, sizeof kopf, zeile, 3);
  const int code = std::atoi(kopf);
  for (int i = 0; i < 3 && zeile[i]; ++i) zeile[i] = ' ';
  const char* wert = std::strlen(zeile) > 3 ? zeile + 3 : "";
  const double v = satzzahl(wert);
  const int n = std::atoi(wert);
  akt.ausgewertet = 0;
  auto wahl = [n](int von, int bis) { return n >= von && n <= bis; };
  switch (code) {
    case 1:
      if (wahl(1, 3)) {
        akt.feld8wahl = n;
        plat::copy_text(akt.feld8text, feld8auswahl[n]);
      }
      break;
    case 2: if (wahl(1, 2)) geraet.aufbiegungsmodus = n - 1; break;
    case 3: if (wahl(1, 3)) akt.drahtreihe = n; break;
    case 4: if (wahl(1, 6)) akt.kugelsatz = n; break;
    case 5: if (wahl(1, 2)) akt.feld28schalter = n - 1; break;
    case 6: if (wahl(1, 2)) akt.kegelwahl = n - 1; break;
    case 7: if (wahl(1, 5)) messsystem.spannrichtung = n - 1; break;
    case 8: if (wahl(1, 3)) bericht.zahnradkugelsatz = n; break;
    case 21: uebernehmen(normal1, 101, v, konf.normal1nr, konf.normal1wahl); break;
    case 22: uebernehmen(messkraefte, 11, v, akt.messkraftnr, akt.messkraft); break;
    case 23:
      uebernehmen(tabelle_der_reihe(drahtreihen, akt.drahtreihe, 3, 31), 31, v, akt.drahtnr,
                  akt.draht);
      break;
    case 24:
      uebernehmen(tabelle_der_reihe(kugelsaetze, akt.kugelsatz, 6, 21), 21, v, akt.mekunr,
                  akt.meku);
      break;
    case 25:
      if (uebernehmen(normal2, 101, v, akt.referenznormalnr, akt.referenznormal))
        lauf.einstellmass_innen = akt.referenznormal;
      break;
    case 26:
      uebernehmen(konf.kontaktkugeln[1], 6, v, konf.kontaktkugelwahl[1], akt.kontaktkugel);
      break;
    case 27:
      uebernehmen(tabelle_der_reihe(zahnradkugeln, bericht.zahnradkugelsatz, 3, 31), 31, v,
                  bericht.kugelnr, bericht.kugelwahl);
      break;
    case 28: uebernehmen(rollen, 31, v, konf.rollennr, konf.rollendurchmesser); break;
    case 41: if (std::fabs(v) <= grenzlaenge) konf.feld65laenge = v; break;
    case 42: if (std::fabs(v) <= grenzlaenge) messsystem.objekthoehe = v; break;
    case 43: if (std::fabs(v) <= grenzlaenge) konf.kegellaenge1 = v; break;
    case 44: if (std::fabs(v) <= grenzlaenge) konf.kegellaenge2 = v; break;
    case 45: if (std::fabs(v) <= grenzlaenge) konf.taststiftkugel = v; break;
    case 61: if (wahl(1, 2)) messsystem.mitreferenz = n - 1; break;
    case 62: if (amp.mv == 3 && wahl(1, 3)) amp.uv = n - 1; break;
    case 70: {
      // The stored series file; the instrument methods take their series
      // definition from it at once.
      char name[seriennamenlaenge];
      size_t k = 0;
      for (const char* p = wert; *p && k + 1 < sizeof name; ++p)
        if (*p != ' ') name[k++] = *p;
      name[k] = 0;
      plat::copy_text(lauf.messreihendatei, name);
      if (ist_instrument(amp.mv)) fni_MessreihenLesen();
      return false;
    }
    default: break;
  }
  return true;
}

// Calls a set action with the texts p, q and r (empty where not given);
// returns its answer. A rebuilt list goes to the page lines, as it does for
// the dialog.
int satzaktion(int aktion, int index, char* p = nullptr, char* q = nullptr, char* r = nullptr) {
  char leer[3][1] = {{0}, {0}, {0}};
  char* tp = p ? p : leer[0];
  char* tq = q ? q : leer[1];
  char* tr = r ? r : leer[2];
  char* ts = leer[0];
  char* tt = leer[0];
  return fnl_SatzAktion(aktion, index, &tp, &tq, &tr, &ts, &tt);
}

// Line 4: the method code with the first-code memory; the code table sets
// method, sub-method, inner measurement and taper method.
void methodencode(int c) {
  if (erstcode > 0) c = familiencode(c, erstcode);
  letzter_lesecode = c;
  if (erstcode < 0) erstcode = c;
  fnv_CodeZuVerfahren(c);
  if (glob.kegelverfahren != 0) konf.kegelmethode = glob.kegelverfahren;
}

// Line 12 of methods 9..11: the packed limits and their takeover.
void grenzen_entpacken(const char* zeile) {
  double* ziele[3][5] = {
      {&serie.grenze_fe, &serie.grenze_fw, &serie.grenze_fges, &serie.grenze_fu, &serie.grenze_ft},
      {&serie.grenze_fme, &serie.grenze_fw, &serie.grenze_fmax},
      {&serie.grenze_fme, &serie.grenze_fmax},
  };
  static constexpr int anzahl[3] = {5, 3, 2};
  const int m = amp.mv - 9;
  for (int i = 0; i < anzahl[m]; ++i) *ziele[m][i] = packfeldwert(zeile, i);
  const double o = akt.abmass_oben, u = akt.abmass_unten;
  if (o >= serie.bereichsanfang && o <= serie.bereichsende && std::fabs(o) + std::fabs(u) >= 1e-6) {
    messsystem.startoffset[serie.fehlerart == 5 ? 1 : 0] = o - serie.bereichsanfang;
    if (u >= serie.mindestschritt + 1e-6 && u <= serie.bereichsende - serie.bereichsanfang)
      serie.schritt[0] = u;
  }
  akt.abmass_oben = akt.abmass_unten = 0.0;
}

// Line 14 of methods 9..11: the series of the transfer.
void serie_entpacken(const char* zeile) {
  plat::copy_text(uebergabetext1, zeile);
  if (std::strlen(zeile) <= 11) return;
  const double a = serie.bereichsanfang;
  messsystem.startoffset[0] = std::fmax(packfeldwert(zeile, 0) - a, 0.0);
  if (double s = packfeldwert(zeile, 1); s > 1e-6) serie.schritt[0] = s;
  messsystem.startoffset[1] = std::fmax(packfeldwert(zeile, 2) - a, 0.0);
  if (double s = packfeldwert(zeile, 3); s > 1e-6) serie.schritt[1] = s;
  glob.endpos = packfeldwert(zeile, 4);
  if (glob.endpos > serie.bereichsende) glob.endpos = a + serie.schritt[0];
  uebergabeflag = 1;
}

// Line 15 of methods 9..11: the fw positions of the transfer.
void fwpositionen_entpacken(const char* zeile) {
  plat::copy_text(uebergabetext2, zeile);
  if (std::strlen(zeile) < 12) return;
  const int n = begrenzt(ganzzahl(packfeldwert(zeile, 0)), fwpositionen);
  serie.fwanzahl = n;
  for (int i = 0; i < n; ++i) serie.fwpositionen[i] = packfeldwert(zeile, i + 1) - serie.bereichsanfang;
}

// Whether a line of a number field reads as a number: blanks, one number,
// blanks (a blank line counts as 0).
bool zahlzeile(const char* zeile) {
  const char* p = zeile;
  while (*p == ' ' || *p == '\t') ++p;
  if (!*p) return true;
  char* ende = nullptr;
  std::strtod(p, &ende);
  if (ende == p) return false;
  while (*ende == ' ' || *ende == '\t') ++ende;
  return *ende == 0;
}

// The number 1..4 of the taper-ratio text of `akt` (1 when none matches).
int kegelverhaeltnisnummer() {
  for (int i = 0; i < 3; ++i)
    if (std::strcmp(akt.kegeltext, kegeltexte[i]) == 0) return i + 1;
  if (lauf.kegeltexte[3][0] && std::strcmp(akt.kegeltext, lauf.kegeltexte[3]) == 0) return 4;
  return 1;
}

// The number of points written, within the point records.
int punktzahl() { return begrenzt(akt.punkte, messpunkte); }

// ------------------------------------------------------ the field table ----

// How a line is written: a text (right-aligned to its width, 0 for none),
// a number of a width and decimals by the system's number formatting, or a
// packed line of 10-character fields after a lead text.
enum class Form { text, zahl, gepackt };

// What one line of a record holds as it is written.
struct Zeilenwert {
  Form form = Form::zahl;
  double v = 0.0;
  int breite = 11, stellen = 5;
  const char* text = "";
  char vorsatz[16] = "";  // written before the fields of a packed line
  double werte[5] = {};
  int n = 0;  // fields of a packed line
};

// What the reader carries from one line to a later one.
struct Lesestand {
  double helix = 0.0;  // line 14 of method 12, taken by line 15
  bool marke = false;  // the line is a marker line of the core's own blocks
};

// One line of the record: its number, the field, the form and width it is
// written in where no method changes them, where the reader cuts it,
// whether it must read as a number (else the record is refused whole), and
// the functions that read it into the core's records and give what is
// written (none: the line is not read, respectively not written).
struct Satzzeile {
  int nr;
  const char* feld;
  Form form;
  int breite, stellen;
  int schnitt;
  bool zahlpflicht;
  void (*lesen)(const char* zeile, double v, Lesestand& s);
  Zeilenwert (*schreiben)(const Satzzeile& z);
};

// A number in the line's own width and decimals; a number in another
// width; a text; a text right-aligned to 11 characters (the no-result mark).
Zeilenwert zahl(const Satzzeile& z, double v) { return {Form::zahl, v, z.breite, z.stellen}; }
Zeilenwert zahl(double v, int breite, int stellen) { return {Form::zahl, v, breite, stellen}; }
Zeilenwert text(const char* t) { return {Form::text, 0.0, 0, 0, t}; }
Zeilenwert marke() { return {Form::text, 0.0, 11, 0, ohne_ergebnis_marke}; }

// A packed line of the n values w after the lead text vorsatz.
Zeilenwert gepackt(const double* w, int n, const char* vorsatz = "") {
  Zeilenwert z{Form::gepackt};
  plat::copy_text(z.vorsatz, vorsatz);
  z.n = std::min(n, 5);
  std::copy(w, w + z.n, z.werte);
  return z;
}

// Lines 1..3: gauge identifier, second identifier and set name, read and
// written as texts.
void kennung_lesen(const char* zeile, double, Lesestand&) { plat::copy_text(amp.kennung, zeile); }
// Line 2 read into the second identifier.
void zweitkennung_lesen(const char* zeile, double, Lesestand&) {
  plat::copy_text(geraet.zweitkennung, zeile);
}
// Line 3 read into the set name.
void satzname_lesen(const char* zeile, double, Lesestand&) { plat::copy_text(amp.satzname, zeile); }
// What lines 1, 2 and 3 write: the identifier, the second identifier and
// the set name.
Zeilenwert kennung(const Satzzeile&) { return text(amp.kennung); }
Zeilenwert zweitkennung(const Satzzeile&) { return text(geraet.zweitkennung); }
Zeilenwert satzname(const Satzzeile&) { return text(amp.satzname); }

// Line 4: the method code, read with the first-code memory.
void code_lesen(const char* zeile, double, Lesestand&) { methodencode(std::atoi(zeile)); }
Zeilenwert code(const Satzzeile& z) { return zahl(z, fni_AskMvCode()); }

// Line 5: the limit code; above 4 (or below 0) it reads as 0, and 0 as
// "the task has limits".
void toleranzart_lesen(const char* zeile, double, Lesestand&) {
  int t = std::atoi(zeile);
  if (t > 4 || t < 0) t = 0;
  if (t == 0) t = akt.mitabweichung;
  glob.toleranzart = t;
}
// What line 5 writes.
Zeilenwert toleranzart(const Satzzeile& z) { return zahl(z, glob.toleranzart); }

// Line 6: the expansion coefficient, taken only between 0 and 100.
void ausdehnung_lesen(const char*, double v, Lesestand&) {
  if (v > 0.0 && v < 100.0) glob.ausdehnung_lehre = v;
}
// What line 6 writes.
Zeilenwert ausdehnung(const Satzzeile& z) { return zahl(z, glob.ausdehnung_lehre); }

// The nominal size lines 7 and 8 hold beside a deviation when the limit
// code is above 1.
double nennmass_zusatz() { return glob.toleranzart > 1 ? akt.nennmass : 0.0; }

// What lines 7 and 8 write: for the instruments their series value, for
// method 12 the measurement over balls, else the deviation (with the nominal
// size beside it, see nennmass_zusatz).
Zeilenwert grenzzeile(const Satzzeile& z, double reihenwert, double kugelmass, double abmass) {
  if (ist_instrument(amp.mv)) return zahl(z, reihenwert);
  if (amp.mv == 12) return zahl(z, kugelmass);
  return zahl(z, abmass + nennmass_zusatz());
}

// Line 7: series start (instruments), upper measurement over balls
// (method 12) or the upper deviation.
void oben_lesen(const char*, double v, Lesestand&) {
  (amp.mv == 12 ? bericht.kugelmass_oben : akt.abmass_oben) = v;
}
// What line 7 writes.
Zeilenwert oben(const Satzzeile& z) {
  return grenzzeile(z, serie.startpos[0], bericht.kugelmass_oben, akt.abmass_oben);
}

// Line 8: series step, lower measurement over balls or the lower deviation.
void unten_lesen(const char*, double v, Lesestand&) {
  (amp.mv == 12 ? bericht.kugelmass_unten : akt.abmass_unten) = v;
}
// What line 8 writes.
Zeilenwert unten(const Satzzeile& z) {
  return grenzzeile(z, serie.schritt[0], bericht.kugelmass_unten, akt.abmass_unten);
}

// Line 9: `massc` with the limit-code conversion, copied to the field the
// method takes it for; written as range start, ball diameter or `massc`.
void massc_lesen(const char*, double v, Lesestand&) {
  const int mv = amp.mv;
  akt.massc = v;
  if (mv == 1 || mv == 2 || mv >= 13 || glob.kegelverfahren == 4) grenzen_umrechnen(akt.massc);
  if ((mv >= 1 && mv <= 8) || mv >= 13) akt.massd = akt.massc;
  else if (mv == 12) bericht.kugelnenn = akt.massc;
  else if (ist_instrument(mv)) serie.bereichsanfang = akt.massc;
}
// What line 9 writes.
Zeilenwert massc(const Satzzeile& z) {
  if (ist_instrument(amp.mv)) return zahl(z, serie.bereichsanfang);
  if (amp.mv == 12) return zahl(z, bericht.kugelnenn);
  return zahl(z, akt.massc);
}

// Line 10: taper reference or test plane, range end, reference diameter,
// or `massb` times `gangzahl` (written only).
void zeile10_lesen(const char*, double v, Lesestand&) {
  const int mv = amp.mv;
  if (mv == 7) {
    lauf.kegelbezug = v;
    if (glob.kegelverfahren == 4) akt.pruefebene = v;
  } else if (mv == 8 || mv == 16) {
    akt.pruefebene = v;
  } else if (ist_instrument(mv)) {
    serie.bereichsende = v;
  } else if (mv == 12) {
    bericht.teilkreis = v;
    akt.massd = v;
  }
}
// What line 10 writes.
Zeilenwert zeile10(const Satzzeile& z) {
  const int mv = amp.mv;
  if (mv == 7) return zahl(z, glob.kegelverfahren == 4 ? akt.pruefebene : lauf.kegelbezug);
  if (mv == 8 || mv == 16) return zahl(z, akt.pruefebene);
  if (ist_instrument(mv)) return zahl(z, serie.bereichsende);
  if (mv == 12) return zahl(z, bericht.zahnradart == 1 ? akt.massd : bericht.teilkreis);
  return zahl(z, akt.massb * akt.gangzahl);
}

// Line 11: taper `kegelvj` (6 decimals), the tooth count (4 characters),
// the smallest step, or `massa` with the limit-code conversion.
void zeile11_lesen(const char*, double v, Lesestand&) {
  const int mv = amp.mv;
  if (mv == 7) akt.kegelvj = v;
  else if (mv == 12) bericht.zaehnezahl = v;
  else if (ist_instrument(mv)) serie.mindestschritt = v;
  else akt.massa = v;
  if (mv == 3 || mv == 4 || mv == 8 || mv == 16) grenzen_umrechnen(akt.massa);
}
// What line 11 writes.
Zeilenwert zeile11(const Satzzeile& z) {
  const int mv = amp.mv;
  if (mv == 7) return zahl(akt.kegelvj, 11, 6);
  if (mv == 12) return zahl(bericht.zaehnezahl, 4, 0);
  return zahl(z, ist_instrument(mv) ? serie.mindestschritt : akt.massa);
}

// Whether line 12 holds `massb` and line 13 the flank angle for method mv.
bool mit_flanke(int mv) { return mv == 3 || mv == 4 || mv == 5 || mv == 8 || mv == 16; }

// Line 12: `massb`, the gear angle, or the packed limits of the instrument
// methods.
void zeile12_lesen(const char* zeile, double v, Lesestand&) {
  const int mv = amp.mv;
  if (mit_flanke(mv)) {
    akt.massb = v;
    if (mv == 5) grenzen_umrechnen(akt.massb);
  } else if (mv == 12) {
    bericht.zahnradwinkel = v;
  } else if (ist_instrument(mv)) {
    grenzen_entpacken(zeile);
  }
}
// What line 12 writes.
Zeilenwert zeile12(const Satzzeile& z) {
  const serie_t& s = serie;
  if (amp.mv == 9) {
    const double g[5] = {s.grenze_fe, s.grenze_fw, s.grenze_fges, s.grenze_fu, s.grenze_ft};
    return gepackt(g, 5);
  }
  if (amp.mv == 10) {
    const double g[3] = {s.grenze_fme, s.grenze_fw, s.grenze_fmax};
    return gepackt(g, 3);
  }
  if (amp.mv == 11) {
    const double g[2] = {s.grenze_fme, s.grenze_fmax};
    return gepackt(g, 2);
  }
  return zahl(z, amp.mv == 12 ? bericht.zahnradwinkel : akt.massb);
}

// Line 13: the flank angle (below 10 it reads as 60), the ball or roller of
// the gear, or the packed results of the instrument methods (not read).
void zeile13_lesen(const char*, double v, Lesestand&) {
  if (!mit_flanke(amp.mv)) return;
  akt.flankenwinkel = v < 10.0 ? 60.0 : v;
  bericht.halbflanke[0] = bericht.halbflanke[1] = akt.flankenwinkel / 2.0;
}
// What line 13 writes.
Zeilenwert zeile13(const Satzzeile& z) {
  const double* fw = serie.fehlerwert;
  const bool erweitert = erweitertesmessmittel != 0;
  if (amp.mv == 9) {
    const double e[5] = {fw[f_fe], fw[f_fw], fw[f_fges], fw[f_fu], fw[f_ft]};
    return gepackt(e, 5);
  }
  if (amp.mv == 10) {
    const double e[3] = {fw[f_fme], fw[f_fw], fw[f_fmax]};
    return gepackt(e, erweitert ? 3 : 2);
  }
  if (amp.mv == 11) {
    const double e[2] = {fw[f_fme], fw[f_fmax]};
    return gepackt(e, erweitert || lauf.zweikartenmodus ? 2 : 1);
  }
  return zahl(z, amp.mv == 12 ? benutzte_kugel() : akt.flankenwinkel);
}

// Line 14: the taper-ratio number, the helix angle (held for line 15), the
// bending mode, `gangzahl`, or the packed series of a transfer.
void zeile14_lesen(const char* zeile, double v, Lesestand& s) {
  const int mv = amp.mv;
  if (ist_instrument(mv)) {
    serie_entpacken(zeile);
    return;
  }
  if (mv == 8 || mv == 16) {
    int n = ganzzahl(v);
    if (v < 0.065) n = 1;
    if (n < 1) n = 3;
    if (n > 4) n = 1;  // no fifth ratio: the first one
    kegelverhaeltnis_setzen(n);
    akt.gangzahl = 1.0;
  } else if (mv == 12) {
    s.helix = v;
  } else if (mv == 13) {
    if (v == 1.0) geraet.aufbiegungsmodus = 0;
    if (v == 2.0) geraet.aufbiegungsmodus = 1;
  } else if (mv == 3 || mv == 4 || mv == 5) {
    akt.gangzahl = v;
  }
  if (akt.gangzahl < 1.0) akt.gangzahl = 1.0;
}
// What line 14 writes.
Zeilenwert zeile14(const Satzzeile& z) {
  const int mv = amp.mv;
  if (ist_instrument(mv)) return uebergabeflag ? text(uebergabetext1) : zahl(z, 0);
  if (mv == 8 || mv == 16) return zahl(z, kegelverhaeltnisnummer());
  if (mv == 12) return zahl(bericht.zahnradart == 2 ? seriell.helixwinkel : 0.0, 11, 5);
  if (mv == 13) return zahl(z, geraet.aufbiegungsmodus + 1);
  if (mv == 14) return zahl(z, 0);
  return zahl(akt.gangzahl, 11, 5);
}

// Line 15: the taper flags, the gear kind, the gauge-block set kind, the
// limit factor of method 9, or the packed fw positions of a transfer.
void zeile15_lesen(const char* zeile, double v, Lesestand& s) {
  const int mv = amp.mv;
  int n = std::atoi(zeile);
  if (mv == 8 || mv == 16) {
    if (n < 2) {
      akt.kegelflag1 = 1;
    } else {
      akt.kegelflag1 = 0;
      n -= 2;
    }
    akt.kegelflag2 = n == 1 ? 1 : 0;
  } else if (mv == 12) {
    if (n < 0 || n > 2) n = 0;
    bericht.zahnradart = n;
    if (n == 2) seriell.helixwinkel = s.helix;
  } else if (mv == 14) {
    if (n < 1 || n > 5) n = 1;
    amp.satzart = n;
    satzaktion(13, n);
  }
  if (mv == 9 && glob.maschinentyp == 1 && v > 1.0 && v < 2.0) {
    serie.grenze_fe *= v;
    serie.grenze_fu *= v;
    serie.grenze_fges *= v;
  }
  if (ist_instrument(mv)) fwpositionen_entpacken(zeile);
}
// What line 15 writes.
Zeilenwert zeile15(const Satzzeile& z) {
  const int mv = amp.mv;
  if (ist_instrument(mv)) return uebergabeflag ? text(uebergabetext2) : zahl(z, 0);
  if (mv == 8 || mv == 16) return zahl(z, 2 * (1 - akt.kegelflag1) + akt.kegelflag2);
  if (mv == 12) return zahl(z, bericht.zahnradart);
  if (mv == 14) return zahl(z, amp.satzart);
  return zahl(z, 0);
}

// Lines 16..19: date, time, operator and the out-of-tolerance flag (3 when
// the special tolerance question has the state 2), written only.
Zeilenwert datum(const Satzzeile&) { return text(akt.datum); }
Zeilenwert uhrzeit(const Satzzeile&) { return text(akt.uhrzeit); }
Zeilenwert bediener(const Satzzeile&) { return text(amp.bediener); }
// What line 19 writes: the out-of-tolerance flag.
Zeilenwert ausserhalb(const Satzzeile& z) {
  return zahl(z, glob.spezialfrage == 2 ? 3 : akt.aussertoleranz);
}

// The kinds of results lines 20..24 hold: of the instrument methods, the
// gear (method 12), the taper along its axis (method 7, sub-method 0), the
// pitch chain (method 5) and every other method.
enum class Ergebnisart { instrument, zahnrad, kegel, kette, sonst };

// The kind of results lines 20..24 hold for the current task.
Ergebnisart ergebnisart() {
  const int mv = amp.mv;
  if (ist_instrument(mv)) return Ergebnisart::instrument;
  if (mv == 12) return Ergebnisart::zahnrad;
  if (mv == 7 && amp.uv == 0) return Ergebnisart::kegel;
  if (mv == 5) return Ergebnisart::kette;
  return Ergebnisart::sonst;
}

// Whether the taper's points are means of their values in lines 23 and 24.
bool kegelmittel() { return glob.kegelverfahren == 2 || glob.kegelverfahren == 3; }

// The mean of element e of the points' values, 0 without points.
double punktmittel(int e) {
  const int n = punktzahl();
  double s = 0.0;
  for (int p = 1; p <= n; ++p) s += messpunkt[p][e];
  return n ? s / n : 0.0;
}

// Line 20: the series values, the measured taper (or the no-result mark)
// or the table mean.
Zeilenwert zeile20(const Satzzeile& z) {
  switch (ergebnisart()) {
    case Ergebnisart::instrument: {
      const double reihe[5] = {serie.startpos[0], serie.schritt[0], serie.startpos[1],
                               serie.schritt[1], glob.endpos};
      return gepackt(reihe, 5);
    }
    case Ergebnisart::kegel: return kegel_ohne_ergebnis() ? marke() : zahl(z, gemessener_kegel());
    default: return zahl(z, akt.tabellenmittel);
  }
}

// Line 21: the fw positions with their count (method 11: its second
// transfer text), the largest deviation (or the mark), the largest chain
// sum, or the largest deviation of the table.
Zeilenwert zeile21(const Satzzeile& z) {
  switch (ergebnisart()) {
    case Ergebnisart::instrument: {
      if (amp.mv == 11) return text(uebergabetext2);
      const int k = begrenzt(serie.fwanzahl, fwpositionen);
      double pos[3];
      for (int i = 0; i < k; ++i) pos[i] = serie.bereichsanfang + serie.fwpositionen[i];
      char zahl_vorne[24];
      std::snprintf(zahl_vorne, sizeof zahl_vorne, "%3d       ", k);
      return gepackt(pos, k, zahl_vorne);
    }
    case Ergebnisart::kegel:
      return kegel_ohne_ergebnis() ? marke() : zahl(z, akt.groesstabweichung);
    case Ergebnisart::kette: return zahl(z, groesste_kette().summe);
    default: return zahl(z, akt.abweichungmax);
  }
}

// Line 22: the placeholder "22", 0, or the smallest deviation.
Zeilenwert zeile22(const Satzzeile& z) {
  switch (ergebnisart()) {
    case Ergebnisart::instrument: return text("22");
    case Ergebnisart::kegel:
    case Ergebnisart::kette: return zahl(z, 0.0);
    default: return zahl(z, akt.abweichungmin);
  }
}

// What lines 23 and 24 write: the gear's nominal size plus its deviation
// abmass, the mean of element `element` of the taper's points, the first
// (erste) or last point of the largest chain, or the placeholder marke.
Zeilenwert zeile23_24(const Satzzeile& z, double abmass, int element, bool erste,
                      const char* marke) {
  switch (ergebnisart()) {
    case Ergebnisart::zahnrad: return zahl(z, akt.nennmass + abmass);
    case Ergebnisart::kegel: return kegelmittel() ? zahl(z, punktmittel(element)) : text(marke);
    case Ergebnisart::kette: {
      const kette_t k = groesste_kette();
      return zahl(erste ? k.erste : k.letzte, 2, 0);
    }
    default: return text(marke);
  }
}

// Line 23: nominal plus upper deviation of the gear, the mean result of
// the taper's points, the first point of the chain, or the placeholder.
Zeilenwert zeile23(const Satzzeile& z) { return zeile23_24(z, akt.abmass_oben, 1, true, "23"); }

// Line 24: nominal plus lower deviation of the gear, the mean of element 0
// of the taper's points, the last point of the chain, or the placeholder.
Zeilenwert zeile24(const Satzzeile& z) { return zeile23_24(z, akt.abmass_unten, 0, false, "24"); }

// Line 25: the companion record's name, which keeps all the room its field
// has; a marker line is none. The writer's blocks follow line 24.
void begleitsatz_lesen(const char* zeile, double, Lesestand& s) {
  if (!s.marke) plat::copy_text(ausschuss.begleitpfad, zeile);
}

// The record's numbered lines 1..25 in file order.
// clang-format off
constexpr Satzzeile satzzeilen[] = {
//   nr  field              form        width cut        number read                write
    {1,  "Kennung",          Form::text,  0, 0, kurzzeile, false, kennung_lesen,      kennung},
    {2,  "Zweitkennung",     Form::text,  0, 0, langzeile, false, zweitkennung_lesen, zweitkennung},
    {3,  "Satzname",         Form::text,  0, 0, kurzzeile, false, satzname_lesen,     satzname},
    {4,  "Verfahrenscode",   Form::zahl,  2, 0, kurzzeile, true,  code_lesen,         code},
    {5,  "Toleranzart",      Form::zahl,  2, 0, kurzzeile, true,  toleranzart_lesen,  toleranzart},
    {6,  "Ausdehnung",       Form::zahl,  6, 2, kurzzeile, true,  ausdehnung_lesen,   ausdehnung},
    {7,  "Abmass oben",      Form::zahl, 11, 5, kurzzeile, true,  oben_lesen,         oben},
    {8,  "Abmass unten",     Form::zahl, 11, 5, kurzzeile, true,  unten_lesen,        unten},
    {9,  "massc",            Form::zahl, 11, 5, kurzzeile, true,  massc_lesen,        massc},
    {10, "Bezug, Ende",      Form::zahl, 11, 5, kurzzeile, true,  zeile10_lesen,      zeile10},
    {11, "massa",            Form::zahl, 11, 5, kurzzeile, true,  zeile11_lesen,      zeile11},
    {12, "massb, Grenzen",   Form::zahl, 11, 5, langzeile, false, zeile12_lesen,      zeile12},
    {13, "Flanke, Ergebnis", Form::zahl, 11, 5, kurzzeile, false, zeile13_lesen,      zeile13},
    {14, "Verhaeltnis",      Form::zahl,  2, 0, langzeile, false, zeile14_lesen,      zeile14},
    {15, "Art, fw",          Form::zahl,  2, 0, kurzzeile, false, zeile15_lesen,      zeile15},
    {16, "Datum",            Form::text,  0, 0, kurzzeile, false, nullptr,            datum},
    {17, "Uhrzeit",          Form::text,  0, 0, kurzzeile, false, nullptr,            uhrzeit},
    {18, "Bediener",         Form::text,  0, 0, kurzzeile, false, nullptr,            bediener},
    {19, "aussertoleranz",   Form::zahl,  2, 0, kurzzeile, false, nullptr,            ausserhalb},
    {20, "Ergebnis 1",       Form::zahl, 11, 5, kurzzeile, false, nullptr,            zeile20},
    {21, "Ergebnis 2",       Form::zahl, 11, 5, kurzzeile, false, nullptr,            zeile21},
    {22, "Ergebnis 3",       Form::zahl, 11, 5, kurzzeile, false, nullptr,            zeile22},
    {23, "Ergebnis 4",       Form::zahl, 11, 5, kurzzeile, false, nullptr,            zeile23},
    {24, "Ergebnis 5",       Form::zahl, 11, 5, kurzzeile, false, nullptr,            zeile24},
    {25, "Begleitsatz",      Form::text,  0, 0, ganzzeile, false, begleitsatz_lesen,  nullptr},
};
// clang-format on
constexpr int satzzeilenzahl = sizeof satzzeilen / sizeof satzzeilen[0];

// Whether row i of the table is line i + 1, for every row.
constexpr bool zeilen_in_folge() {
  for (int i = 0; i < satzzeilenzahl; ++i)
    if (satzzeilen[i].nr != i + 1) return false;
  return true;
}
static_assert(zeilen_in_folge(), "the field table holds lines 1..25 in order");

// The row of line nr, or none beyond the numbered lines.
const Satzzeile* satzzeile(int nr) {
  return nr >= 1 && nr <= satzzeilenzahl ? &satzzeilen[nr - 1] : nullptr;
}

// Where the reader cuts line nr: its row's length, else at 41 characters.
int schnitt(int nr) {
  const Satzzeile* z = satzzeile(nr);
  return z ? z->schnitt : kurzzeile;
}

// Whether line nr must read as a number for the record to be read.
bool zahlpflicht(int nr) {
  const Satzzeile* z = satzzeile(nr);
  return z && z->zahlpflicht;
}

// ------------------------------------------------------------ reading ----

// Whether the record can be read whole: a text file without control bytes
// (a file of other bytes is no record) whose last line is ended, as every
// record ends (a record cut short ends inside a line), with numbers in the
// number lines 4 to 11. Such a record is refused whole, so that it never
// changes some values and leaves the others.
bool satz_ganz_lesbar(const char* name) {
  FILE* f = plat::open_file(name, "r");
  if (!f) return false;
  int nr = 1;
  bool gut = true;
  int letztes = EOF;
  std::string zeile;
  for (int c; gut && (c = std::fgetc(f)) != EOF; letztes = c) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b == '\n') {
      if (zahlpflicht(nr)) {
        zeile.resize(std::min<size_t>(zeile.size(), schnitt(nr)));
        gut = zahlzeile(zeile.c_str());
      }
      zeile.clear();
      ++nr;
    } else if (b < 0x20 && b != '\t' && b != '\r') {
      gut = false;
    } else if (zeile.size() < lesepuffer) {
      zeile.push_back(static_cast<char>(b));
    }
  }
  std::fclose(f);
  return gut && letztes == '\n';
}

// Lines 27 and on of a gauge-block set (method 14): line nr is the set's
// line nr - 26, three fields of 10, 8 and 8 characters from the fourth
// character on; before line 27 the set actions start a new list.
void satzblock_lesen(const char* zeile, int nr) {
  if (nr == 27) satzaktion(0, 0);
  char felder[3][11] = {};
  static constexpr int anfang[3] = {3, 13, 21}, breite[3] = {10, 8, 8};
  const size_t laenge = std::strlen(zeile);
  for (int k = 0; k < 3; ++k)
    if (static_cast<size_t>(anfang[k]) < laenge)
      plat::copy_text_n(felder[k], sizeof felder[k], zeile + anfang[k], breite[k]);
  satzaktion(42, nr - 26, felder[0], felder[1], felder[2]);
}

// Reads the record; returns the method, or the negative of the method
// before the call when the record is refused.
int satz_lesen(const char* name) {
  const int vorher = amp.mv;
  if (glob.serienmodus != 0) plat::append_log(verlaufsdatei, "%s\n", name);
  // The name is kept here: the go/no-go pages hand in their own path text,
  // which the second pass clears.
  char datei[namenlaenge];
  plat::copy_text(datei, name);
  // A record that cannot be read whole changes nothing.
  if (!satz_ganz_lesbar(datei)) return -vorher;
  // First pass: the method code of line 4 decides whether the record fits.
  FILE* f = plat::open_file(datei, "r");
  if (!f) return -vorher;
  char zeile[lesepuffer];
  int gelesen = 0;
  while (gelesen < 4 && std::fgets(zeile, sizeof zeile, f)) ++gelesen;
  std::fclose(f);
  if (gelesen < 4) return -vorher;
  const int pruef = pruefverfahren(std::atoi(zeile));
  if (pruef == 0 || maschine_verweigert(pruef)) return -vorher;
  if (pruef != 7) glob.kegelverfahren = 0;

  // The companion record and the go/no-go pages' copy of it belong to the
  // record read before.
  ausschuss.begleitpfad[0] = 0;
  ausschuss.leserpfad[0] = 0;
  f = plat::open_file(datei, "r");
  if (!f) return -vorher;
  const bool kodes = glob.serienmodus == 2;
  bool kodeende = false;  // a code-70 line or a block of the core's own ended the codes
  Lesestand stand;
  int nr = 0;
  while (std::fgets(zeile, sizeof zeile, f)) {
    ++nr;
    zeile[std::strcspn(zeile, "\n")] = 0;
    // The marker lines start the core's own blocks: no line after them is
    // a code, and a marker is no companion record.
    stand.marke = std::strcmp(zeile, punktmarke) == 0 || std::strcmp(zeile, blockmarke) == 0;
    if (stand.marke) kodeende = true;
    zeile[schnitt(nr)] = 0;
    const Satzzeile* z = satzzeile(nr);
    if (z && z->lesen) z->lesen(zeile, satzzahl(zeile), stand);
    if (nr == 25) continue;
    if (nr >= 27 && amp.mv == 14) satzblock_lesen(zeile, nr);
    if (nr >= 28 && kodes && !kodeende && !kodezeile(zeile)) kodeende = true;
  }
  std::fclose(f);
  if (akt.parameterquelle == 0) akt.parameterquelle = 1;
  const int mv = amp.mv;
  if (!(glob.serienmodus == 2 && mv == 3)) {
    if (mv != vorher && (mv == 3 || mv == 5 || mv == 6 || mv == 13 || mv == 14 || mv == 15 || mv > 16))
      amp.uv = 0;
    if (lauf.zweikartenmodus && (mv == 3 || mv == 14)) amp.uv = 1;
  }
  return mv;
}

// ------------------------------------------------------------ writing ----

// Writes one value line with the system's number formatting.
bool wert(FILE* f, double v, int breite, int stellen) {
  char text[300];
  sprint2d(text, &v, breite, stellen);
  return std::fprintf(f, "%s\n", text) > 0;
}

// Writes one packed line: each value in 10 characters with 6 decimals.
bool packzeile(FILE* f, const double* werte, int n) {
  for (int i = 0; i < n; ++i)
    if (std::fprintf(f, "%10.6f", werte[i]) < 0) return false;
  return std::fputs("\n", f) >= 0;
}

// Writes one line of the record in its form.
bool zeile_schreiben(FILE* f, const Zeilenwert& w) {
  switch (w.form) {
    case Form::text: return std::fprintf(f, "%*s\n", w.breite, w.text) > 0;
    case Form::gepackt: return std::fputs(w.vorsatz, f) >= 0 && packzeile(f, w.werte, w.n);
    case Form::zahl: break;
  }
  return wert(f, w.v, w.breite, w.stellen);
}

// The point block of methods 9..11: one line per position with seven
// fields of 11 characters: position and deviation of column 0, the
// deviation of the return run, position and deviation of column 1, and the
// fw position with its reading. A series without the position fills its
// fields with a dash; the return run stays empty while fges has no value.
bool positionszeilen(FILE* f) {
  const double* fw = serie.fehlerwert;
  const int g0 = gemessene(0);
  const int g1 = fw[f_ft] < 0.0 ? 0 : gemessene(1);
  const int g3 = fw[f_fw] < 0.0 ? 0 : gemessene(3);
  const int n = std::max({g0, g1, g3});
  const int fwzahl = begrenzt(serie.fwanzahl, fwpositionen);
  constexpr const char* strich = "     -     ";
  constexpr const char* leer = "           ";
  bool gut = true;
  for (int i = 1; i <= n && gut; ++i) {
    std::string z;
    auto feld = [&z](double v) {
      char t[48];
      sprint2d(t, &v, 11, 5);
      z += t;
    };
    if (i <= g0) {
      feld(serie.startpos[0] + serie.posoffset[i][0]);
      feld(lauf.vorzeichenumkehr ? -vorwaerts(i) : vorwaerts(i));
    } else {
      z += strich, z += strich;
    }
    if (fw[f_fges] < 0.0) z += leer;
    else if (i <= g0) feld(rueckwaerts(i, g0));
    else z += strich;
    if (i <= g1) {
      feld(serie.startpos[1] + serie.posoffset[i][1]);
      feld(einzelabweichung(i, 1));
    } else {
      z += strich, z += strich;
    }
    // The fw position and its reading, the spread of the readings taken
    // there.
    if (i <= g3 && i <= fwzahl) {
      feld(serie.bereichsanfang + serie.fwpositionen[i - 1]);
      feld(i <= streupunkte ? streuung[i] : 0.0);
    } else {
      z += strich, z += strich;
    }
    gut = std::fprintf(f, "%s\n", z.c_str()) > 0;
  }
  return gut;
}

// Writes the blocks after line 24: the current point alone in single-point
// mode, else the point block after its marker.
bool bloecke_schreiben(FILE* f) {
  const int mv = amp.mv;
  const bool instrument = ist_instrument(mv);
  const int n = punktzahl();
  bool gut = true;
  // The current point alone in single-point mode, else the point block.
  const bool einzelpunkt = lauf.einzelpunktmodus != 0;
  if (einzelpunkt && akt.mstelle > 0) {
    gut = gut && std::fprintf(f, "%s\n", punktmarke) > 0;
    const int p = begrenzt(akt.mstelle, messpunkte);
    gut = gut && (fnb_PunktOhneErgebnis(p) ? std::fprintf(f, "%11s\n", ohne_ergebnis_marke) > 0
                                           : wert(f, messpunkt[p][1], 11, 5));
  }
  if (fnl_OptionWert(43) == 0 && !einzelpunkt) {
    gut = gut && std::fprintf(f, "%s\n", blockmarke) > 0;
    const int kv = glob.kegelverfahren;
    if (mv == 7 && (kv == 2 || kv == 3 || kv == 5 || kv == 6)) {
      for (int p = 1; p <= n && gut; ++p) {
        char a[48], b[48], c[48];
        double w1 = messpunkt[p][1], w0 = messpunkt[p][0], w2 = messerg[p].tabellenergebnis;
        sprint2d(a, &w1, 11, 5), sprint2d(b, &w0, 11, 5), sprint2d(c, &w2, 11, 5);
        // A point without a result shows the mark in each of its values.
        if (fnb_PunktOhneErgebnis(p)) {
          std::snprintf(a, sizeof a, "%11s", ohne_ergebnis_marke);
          std::snprintf(b, sizeof b, "%11s", ohne_ergebnis_marke);
          std::snprintf(c, sizeof c, "%11s", ohne_ergebnis_marke);
        }
        gut = std::fprintf(f, "%s%s%s\n", a, b, c) > 0;
      }
    } else if (mv == 14) {
      // One line per block as the set actions build it for a record.
      const int bloecke = satzaktion(12, 0);
      gut = gut && std::fprintf(f, "k=%d\n", bloecke) > 0;
      for (int i = 0; i < bloecke && gut; ++i) {
        satzaktion(41, i);
        gut = std::fprintf(f, "%s\n", zeilenpuffer) > 0;
      }
    } else if (instrument) {
      gut = gut && positionszeilen(f);
    } else {
      for (int p = 1; p <= n && gut; ++p)
        gut = fnb_PunktOhneErgebnis(p) ? std::fprintf(f, "%11s\n", ohne_ergebnis_marke) > 0
                                       : wert(f, messpunkt[p][1], 11, 5);
    }
  }
  return gut;
}

// Writes lines 1..24 as the field table gives them, then the blocks.
bool satz_schreiben(FILE* f) {
  bool gut = true;
  for (const Satzzeile& z : satzzeilen)
    if (z.schreiben && gut) gut = zeile_schreiben(f, z.schreiben(z));
  return gut && bloecke_schreiben(f);
}

// Writes the record through a temporary file and sends it over the serial
// output port when that port is set up for it; returns the method.
int satz_speichern(const char* name) {
  if (datei_ersetzen(name, satz_schreiben)) datensatz_senden(name);
  satzbehandelt = 1;
  return amp.mv;
}

}  // namespace

namespace kalk {

// Sets the taper ratio of `akt` from its number n 1..4.
void kegelverhaeltnis_setzen(int n) {
  if (n < 1 || n > 4) n = 1;
  akt.kegelverhaeltnis = n == 3 ? 0.12 : n == 4 ? amp.kegelwert : 0.0625;
  plat::copy_text(akt.kegeltext, n == 4 ? lauf.kegeltexte[3] : kegeltexte[n - 1]);
}

}  // namespace kalk

// Reads, writes or clears; see the header.
extern "C" int fnl_DbDateien(int argc, char** argv) {
  if (argc == 6) {
    uebergabeflag = 0;
    return 0;
  }
  fnv_ArbeitsverzeichnisMerken(1);
  const char* name = argv && argv[0] ? argv[0] : "";
  switch (argc) {
    case 1: case 4: {
      if (argc == 4) {
        name = uebergabesatz;
        if (!plat::file_exists(name))
          if (FILE* f = plat::open_file(name, "a")) std::fclose(f);
      }
      plat::copy_text(amp.dat, name);
      const int r = satz_lesen(name);
      // A refused record changes nothing; the transfer record stays.
      if (r <= 0) return r;
      // The series now come from the record, not from a quality-system task.
      lauf.auftragspositionen = 0;
      if (argc == 4) {
        plat::remove_file(uebergabesatz_alt);
        plat::rename_file(uebergabesatz, uebergabesatz_alt);
      }
      satzbehandelt = 1;
      return r;
    }
    case 2: return satz_speichern(amp.dat);
    case 3:
      plat::copy_text(amp.dat, name);
      return satz_speichern(amp.dat);
    case 5: {
      const int r = satz_speichern(uebergabesatz);
      fni_KommentarDrehen();
      return r;
    }
    default: return amp.mv;
  }
}

// Loads the record argv[0] for the shell: parameter source 2 for the
// working record (its identifier cleared), 1 for any other; argc 0 only
// answers the method. A missing record, one that cannot be read whole and,
// but for the working record, one of a method this machine does not measure
// are told in a message box and refused (the negative of the method).
extern "C" int fnl_VonLehre(int argc, char** argv) {
  akt.parameterquelle = 0;
  if (argc == 0 || !argv || !argv[0]) return amp.mv;
  const bool arbeit = plat::compare_nocase(argv[0], arbeitssatz) == 0;
  // A missing record, and one that cannot be read whole, is told; the
  // record then changes nothing. A missing working record means that no
  // gauge was taken, which the gauge window tells itself.
  const bool vorhanden = plat::file_exists(argv[0]);
  if (!vorhanden && arbeit) return -amp.mv;
  auto melden = [&](int nummer) {
    char text[400];
    std::snprintf(text, sizeof text, "%s\n%s", sprachtext(13, nummer), argv[0]);
    plat::message_box(text, sprachtext(13, 44), plat::MB_OK | plat::MB_ICONERROR);
  };
  if (!vorhanden || !satz_ganz_lesbar(argv[0])) {
    melden(vorhanden ? 65 : 66);
    return -amp.mv;
  }
  // A whole record the reader refuses holds a method this machine does not
  // measure; the gauge window tells that of the working record itself.
  const int r = ergebnisaufrufe.fnl_DbDateien(1, argv);
  if (r <= 0) {
    if (!arbeit) melden(69);
    return r;
  }
  if (arbeit) {
    akt.parameterquelle = 2;
    amp.kennung[0] = 0;
    // With option 72 = 6 the identifier of the last load comes back.
    if (fnl_OptionWert(72) == 6) plat::copy_text(amp.kennung, lauf.ladekennung);
  } else {
    akt.parameterquelle = 1;
  }
  return amp.mv;
}

// Moves "mscomment.txt" to "mscomment0.txt" (the previous one deleted).
extern "C" void fni_KommentarDrehen(void) {
  if (!plat::file_exists(kommentardatei)) return;
  plat::remove_file(kommentardatei_alt);
  plat::rename_file(kommentardatei, kommentardatei_alt);
}

// Writes the single values of the open gauge-block set for the result
// overview into "temp\ps-einzelwerte.csv".
extern "C" void fnv_SatzEinzelwerte(void) {
  datei_ersetzen(einzelwertdatei, [](FILE* f) {
    std::fprintf(f, "Ident= %s\n", amp.kennung);
    std::fputs("Me\xDF" "ergebnisse:\n", f);
    // The readings line of each block that has a reading.
    const int bloecke = satzaktion(12, 0);
    for (int i = 0; i < bloecke; ++i)
      if (satzaktion(45, i) == 1) std::fprintf(f, "%s\n", zeilenpuffer);
    return !std::ferror(f);
  });
}

// Appends to the target the title line (titles longer than one character)
// and then the whole source file.
extern "C" void fnv_DateiAnhaengen(const char* target, const char* title, const char* source) {
  if (!target || !source) return;
  FILE* q = plat::open_file(source, "r");
  if (!q) return;
  FILE* z = plat::open_file(target, "a");
  if (!z) {
    std::fclose(q);
    return;
  }
  if (title && std::strlen(title) > 1) std::fprintf(z, "\n %s :\n", title);
  for (int c; (c = std::fgetc(q)) != EOF;) std::fputc(c, z);
  std::fclose(z);
  std::fclose(q);
}
