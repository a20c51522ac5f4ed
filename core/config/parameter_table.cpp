// The table of the measuring-parameter fields: one row per field code with
// its label, kind, unit, in-use state, value text and edit rule, and the
// small rules that the rows name where a field depends on the method or the
// task. The field fill and the field editing read it; the value texts are
// written bounded whatever a (possibly damaged) task record holds.
#include "config/parameter_table.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "platform/text.h"
#include "service/service.h"

namespace kalk {

// ------------------------------------------------------ value texts ----

namespace {
// Decimals and width as the formatter and the work text take them.
int stellen_begrenzt(int d) { return std::clamp(d, 0, groesste_stellen); }
int breite_begrenzt(int w) { return std::min(w, groesste_breite); }
}  // namespace

// The value texts and the conversions declared in the header: each formats
// into a work text that holds any double and copies it cut to the target.
void standardtext(char* ziel, size_t groesse, double wert, int einheit) {
  char text[werttext];
  fni_WertText(text, &wert, breite_begrenzt(feldbreite), stellen_begrenzt(nachkomma), einheit);
  plat::copy_text(ziel, groesse, text);
}

// An angle that is no number, or too large to turn into degrees, has no
// degrees: it is shown as the bounded number text writes a value it cannot
// write (a row of '*').
void winkeltext(char* ziel, size_t groesse, double radiant) {
  if (!std::isfinite(radiant * 180.0)) {
    zahltext(ziel, groesse, radiant, 10, 0);
    return;
  }
  char text[werttext] = "";
  fnv_WinkelText(text, radiant);
  text[sizeof text - 1] = 0;
  plat::copy_text(ziel, groesse, text);
}

// Whether w lies in the range; a bis of anwendungsgrenze stands for the method's application limit
// (NaN never lies in it).
bool im_bereich(const bereich_t& b, double w) {
  const double bis = b.bis == anwendungsgrenze ? anwendungsmax : b.bis;
  switch (b.pruefung) {
    case Pruefung::ueber:
      return w > b.von && w <= bis;
    case Pruefung::ab:
      return w >= b.von && w <= bis;
    case Pruefung::betrag:
      return std::fabs(w) <= bis;
  }
  return false;
}

namespace {

constexpr const char* winkeleinheit = "\xB0'\"";
constexpr int erstkennung = 47;   // characters kept of the first instrument text
constexpr int bezeichnung = 24;   // characters kept of the designation

// ------------------------------------------------ the record of a code ----
// The record of code n and bounded writes of its label, value and unit.
parfeld_t& F(int n) { return parfeld[n]; }
void label(int n, const char* text) { plat::copy_text(F(n).text, text ? text : ""); }
void label_anhaengen(int n, const char* text) { plat::append_text(F(n).text, text ? text : ""); }
void wert(int n, const char* text) { plat::copy_text(F(n).wert, text ? text : ""); }
void einheit(int n, const char* text) { plat::copy_text(F(n).einheit, text ? text : ""); }

// Length unit of the display; unit of a set by its own unit flag.
const char* laengeneinheit() { return akt.zoll ? "in. " : mmtext; }
const char* satzeinheit(int flag) { return flag ? "in. " : mmtext; }

// Nominal size against which the limit sizes of the method are shown.
double grenz_nennmass() {
  const verfahren_t* v = verfahren(amp.mv);
  return v && v->gewinde ? akt.massa : akt.massc;
}

// ------------------------------------------------------ value rules ----
// The variable of the row in the standard length form.
void laengenwert(const parameterfeld_t& f) {
  standardtext(F(f.code).wert, sizeof F(f.code).wert, *f.ort.zahl, akt.zoll);
}
// The variable of the row in the row's (width, decimals) form.
void formwert(const parameterfeld_t& f) {
  const double w = f.ort.zahl ? *f.ort.zahl : *f.ort.ganz;
  zahltext(F(f.code).wert, sizeof F(f.code).wert, w, f.breite, f.stellen);
}
// The text variable of the row, read no further than its array.
void textwert(const parameterfeld_t& f) {
  plat::copy_text_n(F(f.code).wert, sizeof F(f.code).wert, f.ort.text, f.ort.groesse - 1);
}
// A deviation or error limit held in mm: micrometres (7,2) in millimetre
// display, inches otherwise.
void abmasstext(char* ziel, size_t groesse, double v) {
  if (akt.zoll) standardtext(ziel, groesse, v, 1);
  else zahltext(ziel, groesse, v * 1000, 7, 2);
}
// The field's deviation as a deviation text.
void abmasswert(const parameterfeld_t& f) {
  abmasstext(F(f.code).wert, sizeof F(f.code).wert, *f.ort.zahl);
}
// Upper and lower deviation: angle texts while the taper's limits are angles.
void abweichungswert(const parameterfeld_t& f) {
  if (glob.kegelverfahren > 0 && geraet.kegelgrenzwinkel)
    winkeltext(F(f.code).wert, sizeof F(f.code).wert, *f.ort.zahl);
  else abmasswert(f);
}
// Forces the pound-force text holds (whole pounds in a few digits).
constexpr double groesste_kraft_n = 1e9;
// Measuring force: N (6,2), or pounds and ounces.
void kraftwert(const parameterfeld_t& f) {
  const double n = *f.ort.zahl;
  if (akt.lbf && std::isfinite(n) && std::fabs(n) < groesste_kraft_n) {
    double lb = 0, oz = 0;
    char text[werttext] = "";
    fnv_KraftTextLbf(n, &lb, &oz, text);
    text[sizeof text - 1] = 0;
    wert(f.code, text);
  } else {
    formwert(f);
  }
}
// The chosen text of field 8, or the task's own text.
void feld8wert(const parameterfeld_t& f) {
  if (akt.feld8wahl >= 1 && akt.feld8wahl <= 3) wert(f.code, feld8auswahl[akt.feld8wahl]);
  else textwert(f);
}
// The designation: the first 24 characters of the set name.
void bezeichnungswert(const parameterfeld_t& f) {
  plat::copy_text_n(F(f.code).wert, sizeof F(f.code).wert, amp.satzname, bezeichnung);
}
// Pitch, or threads per inch.
void steigungswert(const parameterfeld_t& f) {
  if (akt.gangprozoll && akt.massb > 0)
    zahltext(F(f.code).wert, sizeof F(f.code).wert, zoll_mm / akt.massb, 8, 4);
  else laengenwert(f);
}
// Lead: pitch times the number of starts.
void steigungshoehewert(const parameterfeld_t& f) {
  standardtext(F(f.code).wert, sizeof F(f.code).wert, akt.massb * akt.gangzahl, akt.zoll);
}
// The texts chosen by the task switches of fields 28 and 32.
void feld28wert(const parameterfeld_t& f) { wert(f.code, kerntext(6, akt.feld28schalter ? 54 : 55)); }
void feld32wert(const parameterfeld_t& f) { wert(f.code, kerntext(6, akt.kegelflag1 ? 53 : 52)); }
// The taper: half angle for taper method 4 (which shows angles from now on),
// the full angle with the angle display, else the taper value.
void kegelwert(const parameterfeld_t& f) {
  char* ziel = F(f.code).wert;
  const size_t n = sizeof F(f.code).wert;
  if (glob.kegelverfahren == 4) {
    if (akt.kegelvj > 0.6) akt.kegelvj = 0;
    seriell.winkelanzeige = 1;
    winkeltext(ziel, n, std::atan(akt.kegelvj / 2));
  } else if (seriell.winkelanzeige) {
    winkeltext(ziel, n, 2 * std::atan(akt.kegelvj / 2));
  } else {
    zahltext(ziel, n, akt.kegelvj, feldbreite, 5);
  }
}
// Gear kind: spur involute, straight-sided flanks or helical involute.
void zahnradartwert(const parameterfeld_t& f) {
  static const int text[3][2] = {{6, 37}, {6, 38}, {8, 18}};
  const int a = bericht.zahnradart;
  if (a >= 0 && a <= 2) wert(f.code, kerntext(text[a][0], text[a][1]));
}
// Upper and lower limit size: nominal size plus deviation.
void obergrenzwert(const parameterfeld_t& f) {
  standardtext(F(f.code).wert, sizeof F(f.code).wert, grenz_nennmass() + akt.abmass_oben, akt.zoll);
}
// The lower limit: the nominal size plus the lower deviation.
void untergrenzwert(const parameterfeld_t& f) {
  standardtext(F(f.code).wert, sizeof F(f.code).wert, grenz_nennmass() + akt.abmass_unten, akt.zoll);
}
// Variant text: the task title of method 12, else by taper method.
void variantenwert(const parameterfeld_t& f) {
  const int kv = glob.kegelverfahren;
  if (amp.mv == 12) wert(f.code, kerntext(7, innenmessung ? 9 : 8));
  else if (kv == 1) wert(f.code, kerntext(8, innenmessung ? 7 : 6));
  else if (kv == 2) wert(f.code, kerntext(2, 22));
  else if (kv == 3) wert(f.code, kerntext(1, 208));
  else if (kv >= 4 && kv <= 6) {
    const char* t = lauf.teilenummer[kv - 4];
    plat::copy_text_n(F(f.code).wert, sizeof F(f.code).wert, t, sizeof lauf.teilenummer[0] - 1);
  }
}
// The list text of the choice of field 70.
void wahl70wert(const parameterfeld_t& f) {
  static const int text[4][2] = {{6, 49}, {6, 50}, {8, 15}, {8, 16}};
  if (par.wahl70 >= 0 && par.wahl70 <= 3) wert(f.code, kerntext(text[par.wahl70][0], text[par.wahl70][1]));
}
// Bending mode, and the bending-correction text of method 13.
void biegemoduswert(const parameterfeld_t& f) { wert(f.code, kerntext(1, geraet.aufbiegungsmodus ? 239 : 238)); }
// The opening text, in method 13 only.
void biegewert(const parameterfeld_t& f) {
  if (amp.mv == 13) wert(f.code, fncp_AufbiegungText());
}

// ------------------------------------------- label and in-use rules ----
// Method 13 names the size as the working size.
void arbeitsmass(const parameterfeld_t& f) {
  if (amp.mv != 13) return;
  label_anhaengen(f.code, " (");
  label_anhaengen(f.code, kerntext(4, 14));
  label_anhaengen(f.code, ")");
}
// Deviations: angle units while the taper's limits are angles, marked while
// the taper is shown as an angle; the taper methods' own labels.
void abweichung(const parameterfeld_t& f) {
  const int kv = glob.kegelverfahren;
  if (kv > 0 && geraet.kegelgrenzwinkel) einheit(f.code, winkeleinheit);
  if (kv > 0 && seriell.winkelanzeige) F(f.code).benutzt = 2;
  if (amp.mv == 7 && kv != 4) {
    label(f.code, kerntext(6, f.code == 4 ? 62 : 63));
    if (kv == 1 && fnl_OptionWert(32) != 0 && geraet.kegelgrenzwinkel) label_anhaengen(f.code, "/2");
  }
}
// Method 12 swaps the limits over balls; its other sub-methods name pins.
void kugelgrenze(const parameterfeld_t& f) {
  if (amp.mv != 12) return;
  const int uv = amp.uv;
  if (f.code == 9) label(9, kerntext(9, uv == 0 ? 2 : 4));
  else if (f.code == 10) label(10, kerntext(9, uv == 0 ? 1 : 3));
  else if (uv != 0) label(f.code, kerntext(9, 5));
}
// Threads per inch: no length unit and a label of its own.
void steigung(const parameterfeld_t& f) {
  if (!akt.gangprozoll) return;
  einheit(f.code, " ");
  label(f.code, kerntext(4, 78));
}
// The roller's label on machines of type 8 and above.
void rolle(const parameterfeld_t& f) {
  if (glob.maschinentyp >= 8) label(f.code, kerntext(8, 25));
}
// The empty row is not shown.
void leerzeile(const parameterfeld_t& f) { F(f.code).sichtbar = 0; }
// The intermediate gauge-block note: per method, for taper method 4 the
// probing positions.
void zwischenmass(const parameterfeld_t& f) {
  const int mv = amp.mv;
  if (mv == 3) label(f.code, kerntext(3, 32));
  if (mv == 4) {
    label(f.code, kerntext(3, 33));
    if (amp.uv != 1 && std::strlen(F(f.code).text) < 45) label_anhaengen(f.code, ":");
  }
  if (mv == 7 && amp.uv == 2) label(f.code, fncp_KegelPositionen());
}
// The taper: angle unit with the angle display or taper method 4, marked
// except for taper method 4; "/2" with option KEGEL/2 on taper method 1.
void kegel(const parameterfeld_t& f) {
  const int kv = glob.kegelverfahren;
  einheit(f.code, (kv == 4 || seriell.winkelanzeige) ? winkeleinheit : " ");
  F(f.code).benutzt = kv == 4 ? 0 : 2;
  if (kv == 1 && fnl_OptionWert(32) != 0) label_anhaengen(f.code, "/2");
  if (kv == 4) {
    label(f.code, kerntext(1, 188));
    label_anhaengen(f.code, " / 2");
  }
}
// Straight-sided flanks name their angle otherwise.
void flankenart(const parameterfeld_t& f) {
  if (bericht.zahnradart == 1) label(f.code, kerntext(6, 39));
}
// The heading row of method 7: outside or inside, by sub-method.
void kopfzeile(const parameterfeld_t& f) {
  if (amp.mv != 7) return;
  if (amp.uv == 0) label(f.code, kerntext(8, innenmessung ? 2 : 1));
  else label(f.code, kerntext(4, innenmessung ? 44 : 43));
}
// Method 19 offers the variant in the second choice object too.
void variante(const parameterfeld_t& f) { F(f.code).benutzt = amp.mv == 19 ? 3 : 0; }
// "-->" and the bending-correction caption; the captions of 77 and 78.
void biegung(const parameterfeld_t& f) { label_anhaengen(f.code, kerntext(4, 15)); }
// The label of the additional fields 77 and 78 with its colon.
void zusatztext(const parameterfeld_t& f) {
  label(f.code, kerntext(6, f.code == 77 ? 34 : 35));
  label_anhaengen(f.code, ":");
}
// Method 16's variant chooses its procedure in the clamping row.
void spannrichtung(const parameterfeld_t& f) {
  if (amp.mv == 16 && mv16variante) {
    plat::copy_text(F(f.code).text, F(82).text);
    F(f.code).benutzt = 3;
  }
}

// ------------------------------------------------------- edit rules ----
// The handed-back text in the work line: standard form, or (w,d).
void standard(double v) { standardtext(zeilenpuffer, sizeof zeilenpuffer, v, akt.zoll); }
void form(double v, int w, int d) { zahltext(zeilenpuffer, sizeof zeilenpuffer, v, w, d); }

// A length into the row's variable when v lies in its range.
int laengenregel(const parameterfeld_t& f, double, double v, const char*) {
  if (im_bereich(f.bereich, v)) *f.ort.zahl = v;
  standard(*f.ort.zahl);
  return folge(f);
}
// A count (held as a double or an int): the typed number truncated.
int zaehlregel(const parameterfeld_t& f, double x, double, const char*) {
  const int n = ganzzahl(x);
  if (im_bereich(f.bereich, n)) {
    if (f.ort.zahl) *f.ort.zahl = n;
    else *f.ort.ganz = n;
  }
  form(f.ort.zahl ? *f.ort.zahl : *f.ort.ganz, f.breite, f.stellen);
  return folge(f);
}
// An angle in degrees, stored as typed.
int gradregel(const parameterfeld_t& f, double x, double, const char*) {
  if (im_bereich(f.bereich, x)) *f.ort.zahl = x;
  form(*f.ort.zahl, f.editbreite, f.stellen);
  return folge(f);
}
// The flank angle sets the half flank angles too.
int flankenregel(const parameterfeld_t& f, double x, double v, const char* t) {
  if (im_bereich(f.bereich, x)) bericht.halbflanke[0] = bericht.halbflanke[1] = x / 2;
  return gradregel(f, x, v, t);
}
// Gear and helix angle renew the gear-angle text.
int zahnwinkelregel(const parameterfeld_t& f, double x, double v, const char* t) {
  const bool gut = im_bereich(f.bereich, x);
  const int r = gradregel(f, x, v, t);
  if (gut) fnv_ZahnWinkelText();
  return r;
}
// Nothing is stored; the typed text comes back.
int keine_regel(const parameterfeld_t& f, double, double, const char*) { return folge(f); }

// Error limit, and the length form of the deviations: typed in micrometres
// (mm) or inches, held in mm.
void fehlergrenze(double x, double& grenze) {
  const double max = anwendungsmax;
  if (std::fabs(x) > (akt.zoll ? max : max * 1000)) x = 0;
  if (akt.zoll) {
    grenze = x * zoll_mm;
    standardtext(zeilenpuffer, sizeof zeilenpuffer, grenze, 1);
  } else {
    grenze = x / 1000;
    form(x, 7, 2);
  }
}
// Stores the typed deviation limit x into the field's variable; answers the field's result.
int fehlergrenzenregel(const parameterfeld_t& f, double x, double, const char*) {
  fehlergrenze(x, *f.ort.zahl);
  return folge(f);
}
// Upper or lower deviation (codes 4, 5 and their second forms 103, 104):
// angles while the limits are angles (the second forms whenever
// `kegelgrenzwinkel` is set); taper method 1 forces the deviation on the side
// of the measurement to 0.
int abweichungsregel(const parameterfeld_t& f, double x, double, const char*) {
  const bool oben = f.code == 4 || f.code == 103, zweitform = f.code > 100;
  double& ziel = *f.ort.zahl;
  const int kv = glob.kegelverfahren;
  const bool winkel = zweitform ? geraet.kegelgrenzwinkel != 0 : (kv != 0 && geraet.kegelgrenzwinkel != 0);
  if (winkel) {
    double a = fnv_WinkelLesen(zeilenpuffer, 1);
    if (a <= PI / 8 && a >= -PI / 8) ziel = a;
    winkeltext(zeilenpuffer, sizeof zeilenpuffer, ziel);
    return folge(f);
  }
  if (!zweitform && kv == 1 && !geraet.kegelgrenzwinkel && (innenmessung != 0) == oben) x = 0;
  fehlergrenze(x, ziel);
  return folge(f);
}
// The first instrument text, as typed.
int erstkennungsregel(const parameterfeld_t& f, double, double, const char* getippt) {
  plat::copy_text_n(f.ort.text, f.ort.groesse, getippt, erstkennung);
  return folge(f);
}
// The gauge identifier: cut to what the record holds, which is also the text
// handed back; under a fixed task a changed identifier is marked.
int kennungsregel(const parameterfeld_t& f, double, double, const char*) {
  zeilenpuffer[f.ort.groesse - 1] = 0;
  if (par.vorgabefest && !par.kennunggeaendert && std::strcmp(zeilenpuffer, f.ort.text) != 0)
    par.kennunggeaendert = 1;
  plat::copy_text(f.ort.text, f.ort.groesse, zeilenpuffer);
  return folge(f);
}
// Stores the typed designation, cut to its length, into the field's text; answers the field's
// result.
int bezeichnungsregel(const parameterfeld_t& f, double, double, const char*) {
  zeilenpuffer[bezeichnung] = 0;
  plat::copy_text(f.ort.text, f.ort.groesse, zeilenpuffer);
  return folge(f);
}
// Pitch: threads per inch (n <= 0.1 keeps the pitch), else a length above 0.
int steigungsregel(const parameterfeld_t& f, double x, double v, const char* t) {
  if (!akt.gangprozoll) return laengenregel(f, x, v, t);
  double n = x;
  if (n <= 0.1) n = akt.massb > 0 ? zoll_mm / akt.massb : 0;
  if (n > 0.1) akt.massb = zoll_mm / n;
  form(n, 8, 4);
  return folge(f);
}
// Lead: the pitch times the number of starts.
int steigungshoeheregel(const parameterfeld_t& f, double, double v, const char*) {
  double w = v;
  if (!im_bereich(f.bereich, w) || akt.gangzahl <= 0) w = akt.massb * akt.gangzahl;
  else akt.massb = w / akt.gangzahl;
  standard(w);
  return folge(f);
}
// Serration diameter: method 5 allows up to 1000 mm.
int zahnscheibenregel(const parameterfeld_t& f, double, double v, const char*) {
  if (v >= 0 && (v <= anwendungsmax || (amp.mv == 5 && v < 1000))) *f.ort.zahl = v;
  standard(*f.ort.zahl);
  return folge(f);
}
// The taper: taper method 4 types the half angle and renews the probing
// positions in the label of field 29; else the taper value or, with the
// angle display, the full angle.
int kegelregel(const parameterfeld_t& f, double x, double, const char* getippt) {
  if (glob.kegelverfahren == 4) {
    double a = fnv_WinkelLesen(getippt, 0);
    if (a > PI / 180 * 16.699) a = 0;
    winkeltext(zeilenpuffer, sizeof zeilenpuffer, a);
    akt.kegelvj = 2 * std::tan(a);
    char winkel[ZEILENPUFFER];
    plat::copy_text(winkel, zeilenpuffer);
    plat::copy_text(par.feld29text, fncp_KegelPositionen());
    plat::copy_text(parfeld[29].text, par.feld29text);
    plat::copy_text(zeilenpuffer, winkel);
    return 2;
  }
  double w = x;
  if (seriell.winkelanzeige) w = 2 * std::tan(fnv_WinkelLesen(getippt, 0) / 2);
  if (w > 0 && w <= 2.1) akt.kegelvj = w;
  if (seriell.winkelanzeige) winkeltext(zeilenpuffer, sizeof zeilenpuffer, 2 * std::atan(akt.kegelvj / 2));
  else form(akt.kegelvj, feldbreite, 5);
  return folge(f);
}
// Upper limit size: the nominal size stays, the upper deviation follows; a
// refused size keeps the deviation.
int obergrenzregel(const parameterfeld_t& f, double, double v, const char*) {
  fnv_NennmassHolen();
  double w = v;
  if (w < 0 || w > anwendungsmax) w = akt.nennmass + akt.abmass_oben;
  akt.abmass_oben = w - akt.nennmass;
  if (glob.toleranzart == 2) {
    akt.nennmass = w;
    akt.abmass_oben = 0;
  }
  fnv_NennmassAblegen();
  standard(w);
  return folge(f);
}
// Lower limit size: it becomes the nominal size and the upper deviation keeps
// the upper limit; a refused entry keeps the lower deviation.
int untergrenzregel(const parameterfeld_t& f, double, double v, const char*) {
  fnv_NennmassHolen();
  double w = v;
  if (w < 0 || w > anwendungsmax) {
    w = akt.nennmass + akt.abmass_unten;
  } else {
    akt.abmass_unten = 0;
    double s = w - akt.nennmass;
    akt.nennmass = w;
    if (glob.toleranzart == 3) akt.abmass_oben = 0;
    else akt.abmass_oben -= s;
  }
  fnv_NennmassAblegen();
  standard(w);
  return folge(f);
}
// Expansion coefficient, stored as typed; the typed text comes back.
int ausdehnungsregel(const parameterfeld_t& f, double x, double, const char*) {
  if (im_bereich(f.bereich, x)) *f.ort.zahl = x;
  return folge(f);
}
// The taper from a typed full angle.
int kegelwinkelregel(const parameterfeld_t& f, double, double, const char* getippt) {
  double a = fnv_WinkelLesen(getippt, 0);
  winkeltext(zeilenpuffer, sizeof zeilenpuffer, a);
  akt.kegelvj = 2 * std::tan(a / 2);
  return folge(f);
}

// Short names and the common ranges of the table.
using E = Einheit;
using R = Folge;
constexpr bereich_t bis_max = ueber(0, anwendungsgrenze);
constexpr bereich_t ab_null_bis_max = ab(0, anwendungsgrenze);
constexpr bereich_t betrag_bis_max = betrag(anwendungsgrenze);

// clang-format off
constexpr parameterfeld_t felder[] = {
  {.code = 1, .wert = textwert, .edit = erstkennungsregel, .ort = in(geraet.zweitkennung)},
  {.code = 2, .wert = textwert, .edit = kennungsregel, .ort = in(amp.kennung)},
  {.code = 3, .einheit = E::laenge, .anpassung = arbeitsmass, .wert = laengenwert, .edit = laengenregel,
   .ort = in(akt.massc), .folge = R::zeilen_bei_13},
  {.code = 4, .einheit = E::klein, .anpassung = abweichung, .wert = abweichungswert,
   .edit = abweichungsregel, .ort = in(akt.abmass_oben)},
  {.code = 5, .einheit = E::klein, .anpassung = abweichung, .wert = abweichungswert,
   .edit = abweichungsregel, .ort = in(akt.abmass_unten)},
  {.code = 6, .art = 4},
  {.code = 7, .art = 1, .einheit = E::kraft, .benutzt = 1, .wert = kraftwert, .ort = in(akt.messkraft),
   .breite = 6, .stellen = 2},
  {.code = 8, .art = 1, .wert = feld8wert, .ort = in(akt.feld8text)},
  {.code = 9, .einheit = E::laenge, .anpassung = kugelgrenze, .wert = laengenwert, .edit = laengenregel,
   .ort = in(bericht.kugelmass_unten)},
  {.code = 10, .einheit = E::laenge, .anpassung = kugelgrenze, .wert = laengenwert, .edit = laengenregel,
   .ort = in(bericht.kugelmass_oben)},
  {.code = 11, .art = 4},
  {.code = 12, .art = 3, .einheit = E::laenge, .wert = laengenwert, .ort = in(akt.einstellmass)},
  {.code = 13, .art = 1, .einheit = E::normal2, .benutzt = 1, .wert = laengenwert, .ort = in(akt.referenznormal)},
  {.code = 14, .wert = bezeichnungswert, .edit = bezeichnungsregel, .ort = in(amp.satzname)},
  {.code = 15, .einheit = E::laenge, .wert = laengenwert, .edit = laengenregel, .ort = in(akt.massa),
   .bereich = ab_null_bis_max, .folge = R::zeilen},
  {.code = 16, .einheit = E::laenge, .benutzt = 2, .anpassung = steigung, .wert = steigungswert,
   .edit = steigungsregel, .ort = in(akt.massb), .folge = R::zeilen},
  {.code = 17, .einheit = E::laenge, .wert = steigungshoehewert, .edit = steigungshoeheregel},
  {.code = 18, .einheit = E::grad, .wert = formwert, .edit = flankenregel, .ort = in(akt.flankenwinkel),
   .breite = 7, .stellen = 2, .editbreite = 8, .bereich = ueber(10, 90), .folge = R::zeilen},
  {.code = 19, .art = 1, .benutzt = 1, .wert = textwert, .ort = in(akt.drahtreihename)},
  {.code = 20, .art = 1, .einheit = E::satz, .benutzt = 1, .wert = laengenwert, .ort = in(akt.draht)},
  {.code = 21, .art = 1, .benutzt = 1, .wert = textwert, .ort = in(akt.kugelsatzname)},
  {.code = 22, .art = 1, .einheit = E::satz, .benutzt = 1, .wert = laengenwert, .ort = in(akt.meku)},
  {.code = 23, .art = 1, .einheit = E::satz, .benutzt = 1, .anpassung = rolle, .wert = laengenwert,
   .ort = in(konf.rollendurchmesser)},
  {.code = 24, .einheit = E::laenge, .wert = laengenwert, .edit = zahnscheibenregel, .ort = in(akt.massd)},
  {.code = 25, .einheit = E::laenge, .wert = laengenwert, .edit = laengenregel, .ort = in(akt.massb),
   .folge = R::zeilen},
  {.code = 26, .art = 4, .beschriftung = "            ", .anpassung = leerzeile},
  {.code = 27, .einheit = E::zahl, .wert = formwert, .edit = zaehlregel, .ort = in(akt.gangzahl),
   .breite = 5, .stellen = 0, .bereich = ueber(0, 30)},
  {.code = 28, .art = 1, .wert = feld28wert},
  {.code = 29, .art = 4, .anpassung = zwischenmass},
  {.code = 30, .einheit = E::laenge, .wert = laengenwert, .edit = laengenregel, .ort = in(akt.pruefebene),
   .bereich = betrag_bis_max},
  {.code = 31, .art = 1, .benutzt = 1, .wert = textwert, .edit = keine_regel, .ort = in(akt.kegeltext),
   .folge = R::zeilen},
  {.code = 32, .art = 1, .wert = feld32wert},
  {.code = 33, .anpassung = kegel, .wert = kegelwert, .edit = kegelregel},
  {.code = 34, .einheit = E::laenge, .wert = laengenwert, .edit = laengenregel, .ort = in(akt.kegellaenge),
   .bereich = ab(0, 10000)},
  {.code = 35, .art = 1},
  {.code = 36, .art = 2, .einheit = E::breit, .wert = textwert, .ort = in(glob.lasttext)},
  {.code = 37, .einheit = E::laenge, .wert = laengenwert, .edit = laengenregel,
   .ort = in(serie.bereichsanfang), .bereich = betrag_bis_max},
  {.code = 38, .einheit = E::laenge, .wert = laengenwert, .edit = laengenregel,
   .ort = in(serie.bereichsende), .bereich = betrag_bis_max},
  {.code = 39, .einheit = E::laenge, .wert = laengenwert, .edit = laengenregel,
   .ort = in(serie.mindestschritt), .bereich = betrag_bis_max},
  {.code = 40, .einheit = E::klein, .beschriftung = "              fges", .wert = abmasswert,
   .edit = fehlergrenzenregel, .ort = in(serie.grenze_fges)},
  {.code = 41, .einheit = E::klein, .beschriftung = "              fu", .wert = abmasswert,
   .edit = fehlergrenzenregel, .ort = in(serie.grenze_fu)},
  {.code = 42, .einheit = E::klein, .benutzt = 2, .beschriftung = "              fe", .wert = abmasswert,
   .edit = fehlergrenzenregel, .ort = in(serie.grenze_fe)},
  {.code = 43, .einheit = E::klein, .beschriftung = "              ft", .wert = abmasswert,
   .edit = fehlergrenzenregel, .ort = in(serie.grenze_ft)},
  {.code = 44, .einheit = E::klein, .beschriftung = "              fw", .wert = abmasswert,
   .edit = fehlergrenzenregel, .ort = in(serie.grenze_fw)},
  {.code = 45, .einheit = E::klein, .benutzt = 2, .beschriftung = "              fme", .wert = abmasswert,
   .edit = fehlergrenzenregel, .ort = in(serie.grenze_fme)},
  {.code = 46, .einheit = E::klein, .beschriftung = "              fmax", .wert = abmasswert,
   .edit = fehlergrenzenregel, .ort = in(serie.grenze_fmax)},
  {.code = 47, .einheit = E::laenge, .wert = laengenwert, .edit = laengenregel, .ort = in(bericht.teilkreis)},
  {.code = 48, .art = 1, .einheit = E::satz, .benutzt = 1, .wert = laengenwert, .ort = in(bericht.kugelwahl)},
  {.code = 49, .einheit = E::laenge, .anpassung = kugelgrenze, .wert = laengenwert, .edit = laengenregel,
   .ort = in(bericht.kugelnenn), .bereich = ab_null_bis_max},
  {.code = 50, .einheit = E::zahl, .wert = formwert, .edit = zaehlregel, .ort = in(bericht.zaehnezahl),
   .breite = 5, .stellen = 0, .bereich = ueber(0, 1000)},
  {.code = 51, .einheit = E::grad, .anpassung = flankenart, .wert = formwert, .edit = zahnwinkelregel,
   .ort = in(bericht.zahnradwinkel), .breite = 7, .stellen = 2, .editbreite = 8, .bereich = ueber(5, 90)},
  {.code = 52, .art = 1, .wert = zahnradartwert},
  {.code = 53, .art = 1, .benutzt = 1, .wert = textwert, .ort = in(bericht.satzname)},
  {.code = 54, .art = 4, .anpassung = kopfzeile},
  {.code = 55, .einheit = E::laenge, .anpassung = arbeitsmass, .wert = obergrenzwert, .edit = obergrenzregel,
   .folge = R::zeilen_bei_13},
  {.code = 56, .einheit = E::laenge, .anpassung = arbeitsmass, .wert = untergrenzwert,
   .edit = untergrenzregel, .folge = R::zeilen_bei_13},
  {.code = 57, .art = 1, .anpassung = variante, .wert = variantenwert},
  {.code = 58, .einheit = E::grad, .wert = formwert, .edit = zahnwinkelregel, .ort = in(seriell.helixwinkel),
   .breite = 7, .stellen = 2, .editbreite = 8, .bereich = ueber(0, 80)},
  {.code = 59, .einheit = E::laenge, .wert = laengenwert, .edit = laengenregel, .ort = in(konf.kegellaenge1),
   .bereich = betrag_bis_max},
  {.code = 60, .einheit = E::laenge, .wert = laengenwert, .edit = laengenregel, .ort = in(konf.kegellaenge2),
   .bereich = betrag_bis_max},
  {.code = 61, .art = 1, .einheit = E::breit},
  {.code = 62, .art = 1, .einheit = E::taststift, .wert = laengenwert, .ort = in(konf.taststiftkugel)},
  {.code = 63, .art = 1, .beschriftung = "Grenzma\xDF" "e eingestellt f\xFCr"},
  {.code = 64, .einheit = E::breit, .beschriftung = "Me\xDFstellen pro Me\xDF" "ebene", .wert = formwert,
   .edit = zaehlregel, .ort = in(konf.punkteproebene), .breite = 5, .stellen = 0, .bereich = ab(1, 20)},
  {.code = 65, .einheit = E::laenge, .wert = laengenwert, .edit = laengenregel, .ort = in(konf.feld65laenge),
   .bereich = ab(0, 400)},
  {.code = 66, .beschriftung = "Satz"},
  {.code = 67, .art = 1, .einheit = E::satz, .benutzt = 1, .wert = laengenwert,
   .ort = in(konf.rollendurchmesser)},
  {.code = 68, .art = 1, .einheit = E::normal1, .benutzt = 1, .wert = laengenwert, .ort = in(konf.normal1wahl)},
  {.code = 69, .art = 3, .einheit = E::laenge},
  {.code = 70, .art = 1, .beschriftung = "", .wert = wahl70wert},
  {.code = 71, .einheit = E::laenge, .beschriftung = "", .wert = laengenwert, .edit = laengenregel,
   .ort = in(geraet.feld71), .bereich = betrag_bis_max},
  {.code = 72, .einheit = E::laenge, .beschriftung = "", .wert = laengenwert, .edit = laengenregel,
   .ort = in(geraet.feld72), .bereich = betrag_bis_max},
  {.code = 73, .einheit = E::laenge, .beschriftung = "", .wert = laengenwert, .edit = laengenregel,
   .ort = in(geraet.feld73), .bereich = betrag(20)},
  {.code = 74, .art = 1, .wert = biegemoduswert},
  {.code = 75, .einheit = E::ausdehnung, .wert = formwert, .edit = ausdehnungsregel,
   .ort = in(glob.ausdehnung_lehre), .breite = 7, .stellen = 2, .bereich = ab(0, 100), .folge = R::zeilen},
  {.code = 76, .einheit = E::laenge, .beschriftung = "-->", .anpassung = biegung, .wert = biegewert,
   .edit = keine_regel, .folge = R::zeilen},
  {.code = 77, .art = 4, .anpassung = zusatztext},
  {.code = 78, .art = 4, .anpassung = zusatztext},
  {.code = 79},
  {.code = 80, .art = 1, .anpassung = spannrichtung},
  {.code = 81, .einheit = E::laenge, .wert = laengenwert, .edit = laengenregel,
   .ort = in(messsystem.objekthoehe), .bereich = ueber(0, 400)},
  {.code = 82, .art = 1},
  {.code = 83, .art = 1, .beschriftung = "Aufbiegungskorrektur"},
  {.code = 84, .art = 1, .benutzt = 1},
  {.code = 85, .art = 4, .beschriftung = "Messung bei Aufbiegung (Arbeitsma\xDF)"},
  {.code = 86, .art = 1, .benutzt = 1},
  {.code = 87, .art = 1, .benutzt = 1},
  {.code = 88},
  {.code = 89},
  // Second forms of the editing, without a record of their own.
  {.code = 100, .edit = gradregel, .ort = in(bericht.zahnradwinkel), .stellen = 2, .editbreite = 5,
   .bereich = ueber(5, 90)},
  {.code = 101, .edit = gradregel, .ort = in(seriell.helixwinkel), .stellen = 2, .editbreite = 5,
   .bereich = ueber(0, 80)},
  {.code = 102, .edit = kegelwinkelregel, .folge = R::beschriftung},
  {.code = 103, .edit = abweichungsregel, .ort = in(akt.abmass_oben)},
  {.code = 104, .edit = abweichungsregel, .ort = in(akt.abmass_unten)},
};
// clang-format on

// Codes ascend; the catalogue's codes 1..89 come first, one row each.
constexpr bool geordnet() {
  for (size_t i = 0; i < std::size(felder); ++i) {
    if (i < PARFELDER - 1 && felder[i].code != static_cast<int>(i) + 1) return false;
    if (i > 0 && felder[i].code <= felder[i - 1].code) return false;
  }
  return true;
}
static_assert(geordnet());

// Rows whose value or edit rule reads the row's variable name one of the
// right kind.
constexpr bool mit_ort() {
  for (const parameterfeld_t& f : felder) {
    const bool zahl = f.ort.art == Ortart::zahl, ganz = f.ort.art == Ortart::ganz,
               text = f.ort.art == Ortart::text;
    for (wertregel_t w : {laengenwert, abmasswert, abweichungswert, kraftwert})
      if (f.wert == w && !zahl) return false;
    if (f.wert == formwert && !zahl && !ganz) return false;
    if ((f.wert == textwert || f.wert == feld8wert) && !text) return false;
    for (editregel_t e : {laengenregel, gradregel, flankenregel, zahnwinkelregel, fehlergrenzenregel,
                          abweichungsregel, ausdehnungsregel, steigungsregel, zahnscheibenregel})
      if (f.edit == e && !zahl) return false;
    if (f.edit == zaehlregel && !zahl && !ganz) return false;
    for (editregel_t e : {erstkennungsregel, kennungsregel, bezeichnungsregel})
      if (f.edit == e && !text) return false;
  }
  return true;
}
static_assert(mit_ort());

}  // namespace

// The text of a unit rule in the current display.
const char* einheitstext(Einheit e) {
  switch (e) {
    case Einheit::keine: return "";
    case Einheit::laenge: return laengeneinheit();
    case Einheit::klein: return akt.zoll ? "in. " : "\xB5m  ";
    case Einheit::grad: return "\xB0";
    case Einheit::zahl: return " ";
    case Einheit::breit: return "  ";
    case Einheit::kraft: return akt.lbf ? "" : "N ";
    case Einheit::ausdehnung: return "/1000000 K";
    case Einheit::satz: return satzeinheit(0);
    case Einheit::normal1: return satzeinheit(konf.normal1einheit);
    case Einheit::normal2: return satzeinheit(normal2einheit);
    case Einheit::taststift: return satzeinheit(ganzzahl(tprobe[31]));
  }
  return "";
}

// The table, a row by code, and the result of a row's Folge.
std::span<const parameterfeld_t> parameterfelder() { return felder; }

// The catalogue entry of a field code, or nullptr for a code the table does not hold.
const parameterfeld_t* parameterfeld(int code) {
  if (code >= 1 && code < PARFELDER) return &felder[code - 1];
  for (const parameterfeld_t& f : felder)
    if (f.code == code) return &f;
  return nullptr;
}

// Whether the field's edit reads a number (rather than a text) in the present task state.
bool liest_zahl(const parameterfeld_t& f) {
  const editregel_t r = f.edit;
  if (r == steigungsregel) return !akt.gangprozoll;
  if (r == abweichungsregel) {
    const bool zweitform = f.code > 100;
    return !(zweitform ? geraet.kegelgrenzwinkel != 0
                       : (glob.kegelverfahren != 0 && geraet.kegelgrenzwinkel != 0));
  }
  if (r == kegelregel) return glob.kegelverfahren != 4 && !seriell.winkelanzeige;
  return r == laengenregel || r == zaehlregel || r == gradregel || r == flankenregel ||
         r == zahnwinkelregel || r == fehlergrenzenregel || r == steigungshoeheregel ||
         r == zahnscheibenregel || r == obergrenzregel || r == untergrenzregel ||
         r == ausdehnungsregel;
}

// Whether the typed x (v in millimetres) lies outside the range the field's edit accepts.
bool ausserhalb(const parameterfeld_t& f, double x, double v) {
  const editregel_t r = f.edit;
  if (r == laengenregel || r == steigungsregel || r == steigungshoeheregel)
    return !im_bereich(f.bereich, v);
  if (r == zaehlregel) return !im_bereich(f.bereich, ganzzahl(x));
  if (r == gradregel || r == flankenregel || r == zahnwinkelregel || r == ausdehnungsregel)
    return !im_bereich(f.bereich, x);
  if (r == zahnscheibenregel) return !(v >= 0 && (v <= anwendungsmax || (amp.mv == 5 && v < 1000)));
  if (r == obergrenzregel || r == untergrenzregel) return v < 0 || v > anwendungsmax;
  if (r == fehlergrenzenregel || r == abweichungsregel)
    return std::fabs(x) > (akt.zoll ? anwendungsmax : anwendungsmax * 1000);
  if (r == kegelregel) return !(x > 0 && x <= 2.1);
  return false;
}

// The result of an edit of the field by its Folge: 0 the field texts are refilled, 1 the rows
// rebuilt, 2 the labels changed.
int folge(const parameterfeld_t& f) {
  switch (f.folge) {
    case Folge::felder: return 0;
    case Folge::zeilen: return 1;
    case Folge::zeilen_bei_13: return amp.mv == 13 ? 1 : 0;
    case Folge::beschriftung: return 2;
  }
  return 0;
}

}  // namespace kalk
