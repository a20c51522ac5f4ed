// Measuring-instrument calibration tasks (methods 9, 10 and 11): which error
// term is measured, the two position series, the evaluation after a series,
// the out-of-tolerance test after each point, the screen texts, repetition
// and end of a term, and the editing of the positions. The task lives in
// `serie`; the readings of the points in `messpunkt` and `streuung`.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/configuration_internal.h"
#include "config/parameter_internal.h"
#include "files/instrument_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "placeholders.h"
#include "platform/text.h"

namespace kalk {

int32_t fwrichtung = 0;
char bedienerkopie[26] = "";
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(fwrichtung, bedienerkopie);

namespace {

constexpr double toleranz = 0.000001;

// Result texts of the seven terms; the position screen reuses the first
// three for its start, step and end texts.
char ergebnistext[7][25];
// Names of terms 0..4 for the buttons.
char termname[5][9];
// Task title and the two range lines.
char titeltext[64];
char bereichszeile[2][80];

const char* strich = "    -";

// The evaluated values of the seven terms.
double* fehlerwert() { return serie.fehlerwert; }

// The current term, kept within 0..6.
int aktueller_term() { return std::clamp<int>(serie.fehlerart, 0, 6); }

// A typed length in millimetres (typed in inches while inches are shown).
double im_mm(const char* text) { return zahl_aus(text) * (akt.zoll ? zoll_mm : 1.0); }

// Rewrites the caller's text with the length in the display unit.
void wert_zurueck(char** value, double mm) {
  char text[64];
  laengentext(text, sizeof text, mm);
  text_zurueck(value, text);
}

// The result text of term i: name " =" value and unit, empty when unmeasured.
void ergebnis_setzen(int i) {
  ergebnistext[i][0] = '\0';
  if (!term_gemessen(i)) return;
  char wert[64];
  laengentext(wert, sizeof wert, fehlerwert()[i]);
  plat::copy_text(ergebnistext[i], fncp_Fehlerbezeichnung(messsystem.fehlersatz ? 1 : 0, i, 1));
  plat::append_text(ergebnistext[i], wert);
  plat::append_text(ergebnistext[i], " ");
  plat::append_text(ergebnistext[i], anzeigeeinheit());
}

// The fw positions beyond the range end are dropped from the count.
void fw_kuerzen() {
  serie.fwanzahl = begrenzt(serie.fwanzahl, fwpositionen);
  for (int i = 0; i < serie.fwanzahl; ++i)
    if (serie.bereichsanfang + serie.fwpositionen[i] > serie.bereichsende) {
      serie.fwanzahl = i;
      break;
    }
}

// Writes the fw positions as list lines; the end line behind the measured
// ones when the term is measured.
void fw_liste() {
  fw_kuerzen();
  char text[80];
  for (int i = 0; i < serie.fwanzahl; ++i) {
    laengentext(text, sizeof text, serie.bereichsanfang + serie.fwpositionen[i], 1);
    plat::append_text(text, " ");
    plat::append_text(text, anzeigeeinheit());
    listenzeile(i + 1, text);
  }
  int ende = serie.fwanzahl + 1;
  if (term_gemessen(f_fw)) ende = std::min(gemessene(3), serie.fwanzahl) + 1;
  listenende(ende);
}

// Writes the positions of column c up to the first above `obergrenze`
// (which cuts the count); the end line behind the measured ones when
// `gemessen_zeigen`.
void positionsliste(int c, double obergrenze, bool gemessen_zeigen) {
  int n = positionszahl(c);
  char text[80];
  for (int i = 1; i <= n; ++i) {
    const double p = serie.startpos[c] + serie.posoffset[i][c];
    if (p > obergrenze + toleranz) {
      n = i - 1;
      break;
    }
    laengentext(text, sizeof text, p, 1);
    plat::append_text(text, " ");
    plat::append_text(text, anzeigeeinheit());
    listenzeile(i, text);
  }
  serie.anzahl[c] = n;
  listenende(gemessen_zeigen ? std::min(gemessene(c), n) + 1 : n + 1);
}

// The offsets of a regular series with the column's step (none without a
// step).
void regelmaessig(int c) {
  if (serie.schritt[c] <= 0.0) return;
  regelmaessige_reihe(c, serie.schritt[c], serie.bereichsende);
}

// Copies column 0 into column 1 (start, step, count and offsets).
void spalte0_kopieren() {
  serie.startpos[1] = serie.startpos[0];
  serie.schritt[1] = serie.schritt[0];
  serie.anzahl[1] = positionszahl(0);
  for (int i = 0; i <= positionen; ++i) serie.posoffset[i][1] = serie.posoffset[i][0];
}

// Span of the deviations of the first `anzahl` points of column c with the
// single-direction readings; min and max handed back.
void spanne(int c, int anzahl, double& lo, double& hi) {
  lo = hi = 0.0;
  for (int i = 1; i <= anzahl; ++i) {
    const double d = einzelabweichung(i, c);
    if (i == 1 || d < lo) lo = d;
    if (i == 1 || d > hi) hi = d;
  }
}

// Points that the series of column c can evaluate: within the readings and
// the position table.
int auswertbar(int n) { return begrenzt(n, std::min(messpunkte, positionen)); }

}  // namespace

// ------------------------------------------------------ shared helpers ----
int regelmaessige_reihe(int c, double schritt, double ende) {
  c &= 1;
  serie.posoffset[0][c] = 0.0;
  int n = positionen;
  for (int i = 1; i <= positionen; ++i) {
    serie.posoffset[i][c] = (i - 1) * schritt;
    if (n == positionen && serie.startpos[c] + serie.posoffset[i][c] > ende + toleranz) n = i - 1;
  }
  return n;
}

// Whether deviation term 0..6 is measured in the series, and the column (0 forwards, 1 backwards) a
// term is read in.
bool term_gemessen(int term) { return term >= 0 && term <= 6 && serie.fehlerwert[term] >= 0.0; }

// The column a term is read in: 1 (backwards) for the T term and fmax, else 0.
int spalte_des_terms(int term) { return term == f_ft || term == f_fmax ? 1 : 0; }

// n held within 0..grenze; the number of positions of column c and of points measured in pass k,
// within what the tables hold.
int begrenzt(int n, int grenze) { return std::clamp(n, 0, grenze); }

// The number of positions of column c, within the table.
int positionszahl(int c) { return begrenzt(serie.anzahl[c & 1], positionen); }

// The number of points measured in pass k, within the tables.
int gemessene(int k) { return begrenzt(serie.gemessen[k & 3], std::min(messpunkte, positionen)); }

// The deviation of position i in the forward pass, of position i in the backward pass of g
// positions (read in reverse), and the single deviation of position i in column c.
double vorwaerts(int i) { return serie.posoffset[i][0] - (messpunkt[i][2] - serie.startpos[0]); }

// The deviation of position i in the backward pass of g positions, read in reverse.
double rueckwaerts(int i, int g) {
  return serie.posoffset[i][0] - (messpunkt[g + 1 - i][3] - serie.startpos[0]);
}

// The single deviation of position i in column c.
double einzelabweichung(int i, int c) {
  return serie.posoffset[i][c] - (messpunkt[i][1] - serie.startpos[c]);
}

// The largest step between neighbouring deviations of the forward pass (and the backward pass too
// when asked): its position k and the deviations d1, d2 either side; false with fewer than two
// positions.
bool groesster_sprung(bool mit_rueckwaerts, int& k, double& d1, double& d2) {
  const int g = gemessene(0);
  if (g < 2) return false;
  double groesste = -1.0;
  auto suche = [&](auto abweichung) {
    for (int i = 2; i <= g; ++i) {
      const double a = abweichung(i - 1), b = abweichung(i);
      if (std::fabs(b - a) > groesste) {
        groesste = std::fabs(b - a);
        k = i - 1;
        d1 = a;
        d2 = b;
      }
    }
  };
  suche([](int i) { return vorwaerts(i); });
  if (mit_rueckwaerts) suche([g](int i) { return rueckwaerts(i, g); });
  return true;
}

// Lays the series of the T term in column 1: from the largest step of the series (unless the
// quality system gave the positions) with the smallest step, up to the end position.
void ft_reihe_bilden() {
  // Without a smallest step the series would be endless equal positions.
  if (serie.mindestschritt <= 0.0) return;
  int k = 0;
  double d1 = 0.0, d2 = 0.0;
  // Positions the quality system gave for column 1 stay as they came; the
  // series is searched only otherwise.
  if (!lauf.auftragspositionen && groesster_sprung(term_gemessen(f_fges), k, d1, d2)) {
    serie.startpos[1] = serie.startpos[0] + serie.posoffset[k][0];
    glob.endpos = serie.startpos[0] + serie.posoffset[k + 1][0];
    serie.schritt[1] = serie.mindestschritt;
  }
  if (serie.schritt[1] <= 0.0) return;
  // Laid as every regular series, from position 1 at the start; the first
  // position that reaches the end is the series' last.
  regelmaessige_reihe(1, serie.schritt[1], glob.endpos);
  int n = positionen;
  for (int i = 1; i <= positionen; ++i) {
    if (serie.startpos[1] + serie.posoffset[i][1] + toleranz > glob.endpos) {
      n = i;
      break;
    }
  }
  serie.anzahl[1] = n;
}

// The text of the direction welcher (0 forwards, 1 backwards); method 9's sub-method 2 has texts of
// its own.
const char* richtungstext(int welcher) {
  if (amp.mv == 9 && amp.uv == 2) return kerntext(3, welcher == 0 ? 34 : 35);
  return kerntext(1, welcher == 0 ? 182 : 181);
}

// The configured second step of series 1 of a range run: the step of the
// task's column 1.
double messmittel_zweitschritt() { return serie.schritt[1]; }
// The fixed value series 1 of a range run starts its offsets from: 0, the
// offset of its first position.
double messmittel_festwert() { return 0.0; }

// Replaces every ';' after the first character of the text by a blank, so
// that the text fits a field of a ';'-separated line; a leading ';' stays.
void semikolon_ersetzen(char* text) {
  if (!text || !text[0]) return;
  for (char* c = text + 1; *c; ++c)
    if (*c == ';') *c = ' ';
}

}  // namespace kalk

using namespace kalk;

// The radio buttons of the instrument screen: term names, result texts of the
// terms the method offers, the enabled buttons, their number and the one
// selected; the selection also becomes the current term.
extern "C" void fnv_RadiobuttonMessmittel(char** names, int16_t* selected, char** texts,
                                          int* flags, int* buttons) {
  double* w = fehlerwert();
  int f[7] = {1, 0, 0, 0, 1, 0, 0};
  int knoepfe = 0, wahl = 0;
  const int satz = messsystem.fehlersatz ? 1 : 0;
  for (int i = 0; i < 5; ++i) {
    plat::copy_text(termname[i], fncp_Fehlerbezeichnung(satz, i, 0));
    if (names) names[i] = termname[i];
  }
  for (int i = 0; i < 7; ++i) ergebnis_setzen(i);
  serie.fehlerart = aktueller_term();
  const int vorgabe = glob.messmittelvorgabe;
  const bool anzeige = par.anzeigeart != 0;
  const int mv = amp.mv;
  int angeboten[5] = {0, 1, 2, 3, 4};
  if (mv == 9) {
    knoepfe = 5;
    if (w[f_fe] >= 0.0) f[1] = f[2] = f[3] = 1;
    if (w[serie.fehlerart] >= 0.0)
      for (int i = 4; i >= 0; --i)
        if (f[i] && w[i] < 0.0) serie.fehlerart = i;
    if (vorgabe != 0) {
      const int t = vorgabe == 12 ? 2 : vorgabe == 13 ? 3 : vorgabe == 14 ? 4 : vorgabe == 17 ? 1 : 0;
      for (int i = 0; i < 5; ++i) f[i] = i == t;
      serie.fehlerart = t;
    }
    wahl = std::min(serie.fehlerart, 4);
  } else if (mv == 10) {
    angeboten[0] = f_fme, angeboten[1] = f_fw, angeboten[2] = f_fmax;
    knoepfe = anzeige ? 3 : 2;
    f[1] = f[2] = 1;
    if (messsystem.verfahren10 != 1 && amp.uv == 1) f[0] = 0;
    const bool fmax_offen = anzeige && w[f_fmax] < 0.0;
    if (serie.fehlerart == f_fw) {
      wahl = 1;
      if (fmax_offen) wahl = 2;
      if (w[f_fme] < 0.0) wahl = 0;
      if (w[f_fw] < 0.0) wahl = 1;
    } else if (serie.fehlerart == f_fme) {
      wahl = 0;
      if (fmax_offen) wahl = 2;
      if (w[f_fw] < 0.0) wahl = 1;
      if (w[f_fme] < 0.0) wahl = 0;
    } else {
      wahl = 2;
      if (w[f_fme] < 0.0) wahl = 0;
      if (w[f_fw] < 0.0) wahl = 1;
      if (fmax_offen) wahl = 2;
    }
    if (vorgabe == 14) {
      f[0] = f[2] = 0;
      wahl = 1;
    } else if (vorgabe == 16) {
      f[0] = f[1] = 0;
      wahl = 2;
    } else if (vorgabe != 0) {
      f[1] = f[2] = 0;
      wahl = 0;
    }
    serie.fehlerart = angeboten[wahl];
  } else if (mv == 11) {
    angeboten[0] = f_fme, angeboten[1] = f_fmax;
    knoepfe = 1;
    if (anzeige) {
      knoepfe = 2;
      f[1] = 1;
    }
    if (serie.fehlerart == f_fmax) {
      wahl = 1;
      if (w[f_fmax] >= 0.0 && (w[f_fme] < 0.0 || !anzeige)) wahl = 0;
    } else {
      wahl = 0;
      if (w[f_fme] >= 0.0 && anzeige && w[f_fmax] < 0.0) wahl = 1;
    }
    if (vorgabe == 16) {
      f[0] = 0;
      wahl = 1;
    } else if (vorgabe != 0) {
      f[1] = 0;
      wahl = 0;
    }
    serie.fehlerart = wahl == 1 ? f_fmax : f_fme;
  }
  if (texts)
    for (int k = 0; k < knoepfe; ++k) texts[k] = ergebnistext[angeboten[k]];
  for (int i = 0; i < 7; ++i) {
    if (!term_gemessen(i)) continue;
    if (par.vorgabefest == 0 || i == serie.fehlerart) f[5] = 1;
    if (i != f_fw) f[6] = 1;
  }
  if (flags) std::copy(f, f + 7, flags);
  if (buttons) *buttons = knoepfe;
  if (selected) *selected = static_cast<int16_t>(wahl);
}

namespace {

// The unit text of the position list, handed out until the next call.
char positionseinheit[8];
const bool positionseinheit_gemerkt = kalk::zustand().keep(positionseinheit);

}  // namespace

// Chooses the term from the button `type` and writes its position list with
// the start, step and end texts, the screen state and whether the term is
// measured.
extern "C" void fnv_PositionenMessmittel(int type, char** starttext, char** unit1,
                                         char** steptext, char** unit2, char** endtext,
                                         int* state, int* measured) {
  const int mv = amp.mv;
  int term;
  if (mv == 9) term = std::clamp(type, 0, 6);
  else if (mv == 10) term = type == 0 ? f_fme : type == 1 ? f_fw : f_fmax;
  else term = type != 0 ? f_fmax : f_fme;
  serie.fehlerart = term;
  int zustand = 0, gemessen_ = 0;
  const int c = spalte_des_terms(term);
  if (c == 1 && serie.anzahl[1] <= 0) {
    if (term == f_ft) ft_reihe_bilden();
    else spalte0_kopieren();
  }
  if (term == f_fw) {
    zustand = messsystem.wegsteuerung + 3;
    for (int i = 0; i < 3; ++i) plat::copy_text(ergebnistext[i], strich);
    if (term_gemessen(f_fw)) {
      gemessen_ = 1;
      zustand += 2;
    }
    fw_liste();
  } else {
    if (term == f_fu || term == f_fges) {
      zustand = 1;
    } else if (term_gemessen(term)) {
      zustand = 1;
      gemessen_ = 1;
    } else {
      zustand = term == f_ft ? 2 : 0;
    }
    laengentext(ergebnistext[0], sizeof ergebnistext[0], serie.startpos[c]);
    if (serie.schritt[c] > 0.0) laengentext(ergebnistext[1], sizeof ergebnistext[1], serie.schritt[c]);
    else plat::copy_text(ergebnistext[1], strich);
    laengentext(ergebnistext[2], sizeof ergebnistext[2], glob.endpos);
    positionsliste(c, serie.bereichsende, zustand == 1);
  }
  if (starttext) *starttext = ergebnistext[0];
  if (steptext) *steptext = ergebnistext[1];
  if (endtext) *endtext = ergebnistext[2];
  plat::copy_text(positionseinheit, anzeigeeinheit());
  if (unit1) *unit1 = positionseinheit;
  if (unit2) *unit2 = positionseinheit;
  if (state) *state = zustand;
  if (measured) *measured = gemessen_;
}

// The two direction captions of the instrument screen.
extern "C" void fnv_RadioRichtungMessmittel(char** first, char** second) {
  static const char leer[1] = "";
  const bool ohne = amp.mv == 10;
  if (first) *first = const_cast<char*>(ohne ? leer : richtungstext(0));
  if (second) *second = const_cast<char*>(ohne ? leer : richtungstext(1));
}

// Evaluates the series of the current term over the points taken.
extern "C" void fnv_AuswertungMessmittel(void) {
  double* w = fehlerwert();
  const int term = aktueller_term();
  const int n = auswertbar(akt.punkte);
  if (term == f_fw) {
    serie.gemessen[3] = n;
    double groesste = 0.0;
    for (int i = 1; i <= std::min(n, streupunkte); ++i) groesste = std::max(groesste, streuung[i]);
    w[f_fw] = groesste;
    fwrichtung = messsystem.wegsteuerung;
    return;
  }
  if (term == f_fu || term == f_fges) {
    const int g = gemessene(0);
    if (n < g || g < 1) return;
    double lo = 0.0, hi = 0.0, hysterese = 0.0;
    // The backward readings are those of the forward series in reverse.
    for (int i = 1; i <= g; ++i) {
      const double f = vorwaerts(i), b = rueckwaerts(i, g);
      lo = std::min({lo, f, b});
      hi = std::max({hi, f, b});
      hysterese = std::max(hysterese, std::fabs(f - b));
    }
    w[f_fu] = hysterese;
    w[f_fges] = hi - lo;
    serie.gemessen[2] = n;
    if (w[f_ft] < 0.0) ft_reihe_bilden();
    return;
  }
  const int c = spalte_des_terms(term);
  const int m = std::min(n, positionen);
  double lo, hi;
  spanne(c, m, lo, hi);
  if (term == f_fmax) {
    const double a = hi - lo;
    if (messsystem.verfahren10 == 0 && amp.uv == 1) {
      w[f_fme] = a;
      for (int i = 1; i <= m; ++i) serie.posoffset[i][0] = serie.posoffset[i][1];
      serie.gemessen[0] = m;
      serie.startpos[0] = serie.startpos[1];
    }
    w[f_fmax] = std::max({a, hi, -lo});
  } else {
    w[term] = hi - lo;
  }
  serie.gemessen[c] = m;
  if (m < 2) w[term] = -1.0;
  if (term == f_ft && w[f_ft] < 0.0) ft_reihe_bilden();
}

// The out-of-tolerance test after `count` points of the current term: 1
// when its limit is exceeded, else 0.
extern "C" int fnb_MessmittelAusserToleranz(int count) {
  const int term = aktueller_term();
  if (term == f_fw) return count >= 1 && count <= streupunkte && streuung[count] > serie.grenze_fw;
  if (term == f_fu || term == f_fges) {
    const int g = gemessene(0);
    double lo = 0.0, hi = 0.0;
    for (int i = g; i >= 1 && i > g - count; --i) {
      const double f = vorwaerts(i), b = rueckwaerts(i, g);
      if (std::fabs(f - b) > serie.grenze_fu) return 1;
      lo = std::min({lo, f, b});
      hi = std::max({hi, f, b});
    }
    return hi - lo > serie.grenze_fges;
  }
  const int c = spalte_des_terms(term);
  const int m = auswertbar(count);
  double lo, hi;
  spanne(c, m, lo, hi);
  const double s = m > 1 ? hi - lo : -1.0;
  switch (term) {
    case f_fe: return s > serie.grenze_fe;
    case f_ft: return s > serie.grenze_ft;
    case f_fmax: return std::max({s, hi, -lo}) > serie.grenze_fmax;
    default: return s > serie.grenze_fme;
  }
}

// The task title and the two range lines of the instrument screen.
extern "C" void fnv_MessaufgabeMessmittel(char** title, char** startline, char** endline) {
  const int uv = std::clamp<int>(amp.uv, 0, 2);
  const char* name = "";
  if (amp.mv == 9) name = messmittelaufgabe[uv];
  else if (amp.mv == 10) name = uv == 0 ? messmittelaufgabe[3] : kerntext(8, 23);
  else if (amp.mv == 11) name = messmittelaufgabe[4 + uv];
  plat::copy_text(titeltext, "  ");
  plat::append_text(titeltext, name);
  const double grenzen[2] = {serie.bereichsanfang, serie.bereichsende};
  for (int z = 0; z < 2; ++z) {
    // " label:" padded with blanks and cut to 30 characters.
    char kopf[31], wert[64];
    plat::copy_text(kopf, " ");
    plat::append_text(kopf, feldtext[37 + z]);
    plat::append_text(kopf, ":");
    for (size_t n = std::strlen(kopf); n < 30; ++n) kopf[n] = ' ';
    kopf[30] = '\0';
    laengentext(wert, sizeof wert, grenzen[z]);
    plat::copy_text(bereichszeile[z], kopf);
    plat::append_text(bereichszeile[z], wert);
    plat::append_text(bereichszeile[z], "  ");
    plat::append_text(bereichszeile[z], anzeigeeinheit());
  }
  if (title) *title = titeltext;
  if (startline) *startline = bereichszeile[0];
  if (endline) *endline = bereichszeile[1];
}

// Makes the current term unmeasured again (with the terms that depend on
// it). Returns 1.
extern "C" int fnb_WiederholungMessmittel(void) {
  double* w = fehlerwert();
  const int term = aktueller_term();
  w[term] = -1.0;
  if (term == f_fe) w[f_fu] = w[f_fges] = w[f_ft] = -1.0;
  if (term == f_fu || term == f_fges) w[f_fu] = w[f_fges] = -1.0;
  if (term == f_fe || term == f_fme) serie.gemessen[0] = 0;
  if (term == f_fmax) serie.gemessen[1] = 0;
  return 1;
}

// End of a term. flag not 0: 2 when the term is measured, else 0; a series
// with too few positions gets them, and 3 tells that fw has no position.
// flag 0: 1 when any term is measured, else 0.
extern "C" int fnl_EndeMessmittel(int flag) {
  const int term = aktueller_term();
  int zustand = 0;
  if (flag != 0) {
    zustand = term_gemessen(term) ? 2 : 0;
    if (term != f_fw) {
      // ft keeps its positions in column 1; every other term (fmax too)
      // is completed in column 0.
      const int c = term == f_ft ? 1 : 0;
      if (serie.anzahl[c] < 1) {
        serie.posoffset[1][c] = 0.0;
        serie.anzahl[c] = 1;
      }
      if (serie.anzahl[c] < 2) {
        serie.posoffset[2][c] = serie.mindestschritt;
        serie.anzahl[c] = 2;
      }
    } else if (serie.fwanzahl < 1) {
      zustand = 3;
    }
  } else {
    for (int i = 0; i < 7; ++i)
      if (term_gemessen(i)) zustand = 1;
  }
  if (lauf.reihe_ausgewertet) akt.ausgewertet = amp.mv;
  return zustand;
}

// Whether the current task runs off-line; *special tells an off-line taper
// or method-15 task.
extern "C" int fnb_FlagOffline(int* special) {
  if (special) *special = 0;
  const int mv = amp.mv;
  int ergebnis = (mv == 10 || mv == 11) && serie.fehlerart == f_fmax && par.anzeigeart < 2;
  if (mv == 10 && amp.uv == 1 && messsystem.verfahren10 == 2) ergebnis = 1;
  if (akt.messsystemmodus == 4) {
    if (special && (glob.kegelverfahren == 3 || glob.kegelverfahren == 5 || mv == 15)) *special = 1;
    ergebnis = 1;
  }
  return ergebnis;
}

namespace kalk {

// Position editing of the instrument task (kinds 1 to 8). The typed value
// is in the display unit.
void positionen_bearbeiten(int kind, int a, char** value) {
  const int term = aktueller_term();
  const int c = spalte_des_terms(term);
  const double obere = term == f_ft ? glob.endpos : serie.bereichsende;
  const double v = im_mm(value ? *value : nullptr);
  double angenommen = 0.0;
  switch (kind) {
    case 1:
      if (v >= serie.bereichsanfang && v <= serie.bereichsende) {
        serie.startpos[c] = v;
        // The start offsets of the quality-system result: column 0's, and
        // the fmax series its own.
        if (c == 0) messsystem.startoffset[0] = v - serie.bereichsanfang;
        else if (term == f_fmax) messsystem.startoffset[1] = v - serie.bereichsanfang;
      }
      angenommen = serie.startpos[c];
      break;
    case 2: {
      const double t = serie.mindestschritt;
      // A smallest step of 0 or below would divide by zero: the step stays.
      if (t > 0.0) {
        double s = t * std::floor((v + toleranz) / t);
        // A typed text that is no number gives no step.
        if (std::isfinite(s) && !(s > serie.bereichsende - serie.bereichsanfang) && !(s < t)) {
          serie.schritt[c] = std::max(s, t);
          serie.anzahl[c] = positionen;
        }
      }
      angenommen = serie.schritt[c];
      break;
    }
    case 3:
      if (term == f_fw) {
        if (v >= serie.bereichsanfang && v <= serie.bereichsende) {
          // Sorted in ascending; a fourth position drops the largest.
          const int n = begrenzt(serie.fwanzahl, fwpositionen);
          double o = v - serie.bereichsanfang;
          int i = n;
          while (i >= 1 && serie.fwpositionen[i - 1] > o) {
            if (i < fwpositionen) serie.fwpositionen[i] = serie.fwpositionen[i - 1];
            --i;
          }
          if (i < fwpositionen) serie.fwpositionen[i] = o;
          serie.fwanzahl = std::min(n + 1, fwpositionen);
        }
      } else {
        const int n = positionszahl(c);
        // A full table takes no further position.
        if (v >= serie.startpos[c] && v <= obere && n < positionen) {
          const double o = v - serie.startpos[c];
          int i = n;
          while (i >= 1 && serie.posoffset[i][c] > o) {
            serie.posoffset[i + 1][c] = serie.posoffset[i][c];
            --i;
          }
          serie.posoffset[i + 1][c] = o;
          serie.anzahl[c] = n + 1;
          serie.schritt[c] = 0.0;
        }
      }
      break;
    case 4:
      if (term == f_fw) {
        const int n = begrenzt(serie.fwanzahl, fwpositionen);
        if (a >= 1 && a <= n) {
          for (int i = a; i < n; ++i) serie.fwpositionen[i - 1] = serie.fwpositionen[i];
          serie.fwanzahl = n - 1;
        }
      } else {
        const int n = positionszahl(c);
        if (n > 1 && a >= 1 && a <= n) {
          for (int i = a; i < n; ++i) serie.posoffset[i][c] = serie.posoffset[i + 1][c];
          serie.anzahl[c] = n - 1;
          serie.schritt[c] = 0.0;
        }
      }
      break;
    case 6: messsystem.wegsteuerung = 0; break;
    case 7: messsystem.wegsteuerung = 1; break;
    case 8:
      if (v >= serie.startpos[1] && v <= serie.bereichsende) glob.endpos = v;
      angenommen = glob.endpos;
      break;
    default: return;
  }
  if (kind == 1 || kind == 2 || kind == 8) wert_zurueck(value, angenommen);
  else if (kind == 3 || kind == 4) text_zurueck(value, "");
  if (term == f_fw) {
    fw_liste();
    return;
  }
  if (serie.schritt[c] > 0.0) {
    regelmaessig(c);
    serie.anzahl[c] = positionen;
  }
  positionsliste(c, obere, false);
}

namespace {

// The reference values of an instrument task: field 0 the instrument kind,
// 1 the reference size, 2 the second reference size (kinds 3 and 5), 3 the
// offset of kind 4. Sizes are lengths in millimetres; the offset may be
// negative, a size may not.
constexpr int groesste_pruefmittelart = 6;
constexpr double groesstes_pruefmittelmass = 9999.9;
char pruefmitteltext[64];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt2 =
    kalk::zustand().keep(ergebnistext, termname, titeltext, bereichszeile, pruefmitteltext);

// A typed number: the whole text a finite number, blanks around it allowed.
bool zahl_gelesen(const char* text, double& wert) {
  char* ende = nullptr;
  const double v = std::strtod(text, &ende);
  if (ende == text) return false;
  while (*ende == ' ' || *ende == '\t') ++ende;
  if (*ende != '\0' || !std::isfinite(v)) return false;
  wert = v;
  return true;
}

// Whether a text is empty or holds only blanks and tabs.
bool leer(const char* text) {
  for (; *text; ++text)
    if (*text != ' ' && *text != '\t') return false;
  return true;
}

}  // namespace

}  // namespace kalk

using namespace kalk;

// Field feld of the measuring means: 0 its kind, 1 and 2 its sizes, 3 its offset. A typed text is
// read and checked (1 taken, -1 refused, 0 nothing typed); text then gets the field's value as a
// text. -1 for another field.
extern "C" int fnl_PruefmittelWert(int feld, char** text) {
  if (feld < 0 || feld > 3) return -1;
  int ergebnis = 0;
  if (text && *text && !leer(*text)) {
    double x = 0.0;
    ergebnis = zahl_gelesen(*text, x) ? 1 : -1;
    if (ergebnis == 1 && feld == 0) {
      if (x == std::floor(x) && x >= 0 && x <= groesste_pruefmittelart)
        lauf.pruefmittelart = static_cast<int>(x);
      else ergebnis = -1;
    } else if (ergebnis == 1) {
      const double v = x * (akt.zoll ? zoll_mm : 1.0);
      const double unten = feld == 3 ? -groesstes_pruefmittelmass : 0.0;
      if (v < unten || v > groesstes_pruefmittelmass) ergebnis = -1;
      else if (feld == 1) lauf.pruefmittelmass = v;
      else if (feld == 2) lauf.pruefmittelmass2 = v;
      else lauf.pruefmitteloffset = v;
    }
  }
  if (feld == 0)
    std::snprintf(pruefmitteltext, sizeof pruefmitteltext, "%d",
                  static_cast<int>(lauf.pruefmittelart));
  else
    laengentext(pruefmitteltext, sizeof pruefmitteltext,
                feld == 1   ? lauf.pruefmittelmass
                : feld == 2 ? lauf.pruefmittelmass2
                            : lauf.pruefmitteloffset);
  if (text) *text = pruefmitteltext;
  return ergebnis;
}
