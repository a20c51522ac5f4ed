// The measuring-parameter fields: the catalogue of the 89 parameter fields in
// the shared records `parfeld` (labels, units, input kinds, in-use states and
// value texts from the current task data, by the field table) and, for the
// chosen method and sub-method, the field codes of the dialog's rows, top to
// bottom, in the shared table `feldcode` (by the method's table of rows).
// The shell builds the parameter dialog from both.
#include <algorithm>
#include <span>

#include "config/parameter_internal.h"
#include "config/parameter_table.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/text.h"

namespace kalk {
parameterzustand_t par = [] {
  parameterzustand_t p{};
  p.anzeigevorgabe = 2;
  p.anzeigeart = 2;
  p.richtungsvorzeichen = 1;
  return p;
}();
// The parameter-field state, noted with its start values for the reset of tests.
const bool par_gemerkt = zustand().keep({{&par, sizeof par}});
// The switches of the measuring device's set-up that the parameter rows read: the type-7 switch,
// the type-6 and type-9 variants and the layout state.
int einrichtung_typ7schalter() { return einrichtung.typ7schalter; }
int einrichtung_typ6variante() { return einrichtung.typ6variante; }
int einrichtung_typ9variante() { return einrichtung.typ9variante; }
int einrichtung_layoutzustand() { return einrichtung.layoutzustand; }
}  // namespace kalk

using namespace kalk;

namespace {

constexpr int leerzeile = 26;   // the empty row

// The record of parameter field n.
parfeld_t& F(int n) { return parfeld[n]; }

// The ball and probe selections of the methods over balls, and the wire
// selection of method 3; the ball found by the first selection survives.
void auswahlen() {
  int mv = amp.mv;
  if (mv == 4 || mv == 5 || mv == 8 || mv == 16) {
    if (mv == 16 && mv16variante) {
      fnv_TTasterWaehlen();
      double kugel = akt.meku;
      fnv_BesteKugelWaehlen();
      akt.meku = kugel;
    } else {
      fnv_BesteKugelWaehlen();
      double kugel = akt.meku;
      fnv_TTasterWaehlen();
      akt.meku = kugel;
    }
  }
  if (mv == 3) fnv_BestenDrahtWaehlen();
}

// Labels, kinds, units and in-use states of the catalogue by its table.
void arten() {
  for (const parameterfeld_t& f : parameterfelder()) {
    if (f.code >= PARFELDER) break;
    parfeld_t& p = F(f.code);
    p.art = f.art;
    plat::copy_text(p.einheit, einheitstext(f.einheit));
    p.benutzt = f.benutzt;
    if (f.beschriftung) plat::copy_text(p.text, f.beschriftung);
    if (f.anpassung) f.anpassung(f);
  }
}

// Value texts of the catalogue by its table. With taper method 1 and no
// limit angles the deviation on the side of the measurement is 0.
void werte() {
  if (glob.kegelverfahren == 1 && !geraet.kegelgrenzwinkel) {
    if (innenmessung) akt.abmass_oben = 0;
    else akt.abmass_unten = 0;
  }
  for (const parameterfeld_t& f : parameterfelder()) {
    if (f.code >= PARFELDER) break;
    if (f.wert) f.wert(f);
  }
}

// Rows of one method: positions from 1 on, never beyond position 19.
struct Zeilen {
  int pos = 1;
  int einstellcode = 68;  // the setting-standard field S
  // Writes field code code at the next row (the setting-standard field as the method's setting-
  // standard code); rows beyond the last are counted but not written.
  void schreiben(int code) {
    if (pos < FELDCODES) feldcode[pos] = code == einstellfeld ? einstellcode : code;
    ++pos;
  }
  // The rows of a table whose condition holds, groups in their place.
  void tabelle(std::span<const zeile_t> zeilen) {
    for (const zeile_t& z : zeilen) {
      if (z.wenn && !z.wenn()) continue;
      if (z.code == 0) tabelle(z.gruppe);
      else schreiben(z.code);
    }
  }
  // The number of rows written, at most FELDCODES.
  int ergebnis() const { return std::min(pos, FELDCODES); }
};

// Whether the method's series are evaluated on sub-method uv.
bool auswertung(const verfahren_t* v, int uv) {
  if (!v) return false;
  if (v->auswertung == alle_uv) return true;
  return uv >= 0 && uv < 32 && ((v->auswertung >> uv) & 1u) != 0;
}

}  // namespace

// Refills labels, units, kinds and value texts of all fields.
extern "C" void fnv_ParameterfelderFuellen(void) {
  auswahlen();
  // Decimals beyond what the number formatter writes are cut to it.
  nachkomma = std::clamp(akt.nachkommastellen, 0, groesste_stellen);
  for (int n = 1; n < PARFELDER; ++n) {
    F(n).sichtbar = 1;
    F(n).benutzt = 0;
    F(n).art = 0;
    F(n).einheit[0] = 0;
    F(n).wert[0] = 0;
    plat::copy_text(F(n).text, feldtext[n]);
  }
  if (!seriell.winkelanzeige) geraet.kegelgrenzwinkel = 0;
  arten();
  werte();
  for (int n = 1; n < PARFELDER; ++n) F(n).miteinheit = F(n).einheit[0] ? 1 : 0;
}

// Builds the rows of method mv and sub-method uv; returns the number of rows
// in use.
extern "C" int fnv_Messparameter(int mv, int uv) {
  // The current ball: the chosen ball of the chosen ball set.
  int s = akt.kugelsatz;
  if (s >= 1 && s <= 6) {
    int w = kugelwahl[s];
    int anzahl = ganzzahl(kugelsaetze[(s - 1) * 21]);
    if (w >= 1 && w <= std::min(anzahl, 20)) akt.meku = kugelsaetze[(s - 1) * 21 + w];
  }
  if (mv == 16 && mv16variante) akt.meku = amp.tprobe_d;
  Zeilen z;
  z.einstellcode = konf.einstellnormalliste ? 68 : 12;
  amp.mv = mv;
  if (uv != amp.uv) akt.ausgewertet = 0;
  amp.uv = uv;
  if (mv == 7) fnv_Kegelverfahren();
  if (mv == 5 && glob.toleranzart > 1) glob.toleranzart = 1;
  fnv_ParameterfelderFuellen();
  fnv_Messmodus3Pruefen();
  for (int i = 0; i < FELDCODES; ++i) feldcode[i] = leerzeile;
  akt.mitabweichung = glob.toleranzart >= 1 ? 1 : 0;
  fnv_MessaufgabeText(0);
  plat::copy_text(F(79).text, feldtext[79]);
  const verfahren_t* v = verfahren(mv);
  par.auswertungsschalter = auswertung(v, uv) ? 1 : 0;
  // Limit sizes of the thread methods: the thread diameter is text only.
  if (glob.toleranzart > 1 && v && v->gewinde) {
    F(15).art = 4;
    F(15).einheit[0] = 0;
    F(15).miteinheit = 0;
  }
  if (v) {
    v->vorbereitung();
    z.tabelle(v->zeilen);
  }
  return z.ergebnis();
}
