// The result tables of the result page and of the evaluation's running list:
// the table head chosen by method, one row per measuring point with its
// values and out-of-tolerance amount, the mean row, the closing result lines
// (largest deviation, largest chain, measured taper), the tables of
// measuring-instrument tasks and of gauge-block sets. The writers also keep
// the task's result values: `aussertoleranz`, `groesstabweichung`,
// `tabellenmittel`, `abweichungmax` and `abweichungmin`.
//
// Every writer starts after the line it is given and returns the last line
// it wrote; nothing is written beyond the last page line.
//
// Map of this file, in order (each division opens with a "// ---- name ----"
// line): before any division, the row builders, value texts, point checks and
// the out-of-tolerance amount of a row; heads, the table heads by method and
// set state; point rows, a point's row and the mean row with the closing
// result lines; gauge-block sets, the block rows from each block's
// evaluation; instrument tables, the head and rows of a measuring-instrument
// task; and at the end the exports (fnl_ErgebnisTabelle and the page-line
// writers).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/configuration_internal.h"
#include "config/parameter_internal.h"
#include "files/result_calls.h"
#include "files/results_internal.h"
#include "iso/iso.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "platform/text.h"
#include "service/service.h"

using namespace kalk;

namespace {

constexpr double GRENZE = 1e-6;        // an amount beyond this lies outside the tolerance
constexpr int TEXT = 128;              // work texts of one row
constexpr const char* STRICH = "     -    ";  // a value that is not shown
constexpr const char* STRICH11 = "     -     ";  // the same in a column of 11
constexpr double kegelstrecke_min = 1e-6;  // the shortest span of positions that gives a taper (mm)

// Whether the pages are written as CSV (fields separated by semicolons).
bool csv() { return glob.csvmodus != 0; }

// A length value with the task's unit and the working decimals.
const char* wert(char* text, double v, int width, int decimals = -1) {
  if (decimals < 0) decimals = nachkomma;
  if (decimals < 0) decimals = 0;
  fni_WertText(text, &v, width, decimals, akt.zoll);
  return text;
}

// Text of the section, or its CSV twin of section 13 in CSV mode.
const char* kopftext(int abschnitt, int nummer, int csvnummer) {
  return csv() && csvnummer > 0 ? ergebnistext(13, csvnummer) : ergebnistext(abschnitt, nummer);
}

// Row builder: appends texts to a work row cut at its room.
struct Zeile {
  char text[TEXT] = "";
  // Appends the text to the row, cut at its room.
  void operator+=(const char* t) { plat::append_text(text, t); }
};

// Writes the row after `zeile` with the line prefix in front.
int schreibe_zeile(int zeile, const char* row) {
  char mit[TEXT + 2];
  plat::copy_text(mit, zeilenvorsatz);
  plat::append_text(mit, row);
  return seite_weiter(zeile, mit);
}

// Value rounded to the decimals, as formatting and reading back would.
double gerundet(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%12.*f", decimals, v);
  return std::strtod(text, nullptr);
}

// Whether the taper of the task is shown as an angle.
bool winkel_fuer_kegel() { return kegelverfahren_der_aufgabe() > 0 && seriell.winkelanzeige; }

// Taper methods 2, 3, 5 and 6: a point's table result is the taper's
// deviation, shown in the third column and judged against no reference.
bool kegelabweichung(int kv) { return kv == 2 || kv == 3 || kv == 5 || kv == 6; }

// The third column or a value as an angle text when the taper is shown as
// angles, else as a length.
const char* ergebnis_text(char* text, double v, int width) {
  if (winkel_fuer_kegel()) {
    char w[32];
    fncp_WinkelText(w, v);
    std::snprintf(text, TEXT, "%*s", width, w);
    return text;
  }
  return wert(text, v, width);
}

// The number of points of the task, within the room of the point records.
int punktzahl() {
  int n = akt.punkte;
  if (n < 0) n = 0;
  if (n > PUNKTSAETZE - 1) n = PUNKTSAETZE - 1;
  return n;
}

// Whether point p has no result: its geometry gave none, so no value and no
// verdict is shown or drawn from it.
bool ohne_ergebnis(int p) { return fnb_PunktOhneErgebnis(p) != 0; }

// Whether p is the first point with a result (it starts the deviation range).
bool erster_mit_ergebnis(int p) {
  for (int q = 1; q < p; ++q)
    if (!ohne_ergebnis(q)) return false;
  return true;
}

// Widens the deviation range by the deviation d of point p; the first point
// with a result sets both ends.
void abweichungsbereich(int p, double d) {
  const bool erster = erster_mit_ergebnis(p);
  if (erster || d > akt.abweichungmax) akt.abweichungmax = d;
  if (erster || d < akt.abweichungmin) akt.abweichungmin = d;
}

// The points of a set task whose second and third columns are left out in
// the running list.
bool satzpunkt_ohne_spalten(int p) {
  if (amp.mv != 14 || amp.satzart != 1) return false;
  static const int bis4[] = {7, 8, 15, 16, 23, 24};
  static const int ab5[] = {2, 3, 5, 6, 8, 9};
  const int* liste = amp.satzauswertung > 4 ? ab5 : bis4;
  for (int i = 0; i < 6; ++i)
    if (liste[i] == p) return true;
  return false;
}

// The amount outside the tolerance formatted into the row, or "-"; without
// limits 10 blanks. Sets `aussertoleranz` for an amount beyond the limit.
void toleranzspalte(Zeile& z, double betrag) {
  char t[TEXT];
  if (!akt.mitabweichung) {
    z += "          ";
  } else if (betrag != 0.0) {
    akt.aussertoleranz = 1;
    z += "  ";
    z += wert(t, betrag, 10);
  } else {
    z += "  ";
    z += STRICH;
  }
}

// ---------------------------------------------------------------- heads ----

// The set-task head of the result page by the set state.
int satzkopf(int zeile) {
  const satzansicht_t* s = ergebnisaufrufe.satzansicht();
  int zustand = s ? s->zustand : 0;
  if (amp.satzart == 1) zustand = 5;
  const char* einheit = akt.zoll ? "(in.)" : "(mm) ";
  char mikro[16];
  std::snprintf(mikro, sizeof mikro, "(%s)", einheitentext[akt.zoll ? 3 : 2]);
  char einheitkopf[32];
  if (csv()) {
    plat::copy_text(einheitkopf, ";");
  } else {
    std::snprintf(einheitkopf, sizeof einheitkopf, "       %s%s   ", feldtrenner, einheit);
  }
  Zeile z;
  switch (zustand) {
    case 1:
      zeile = seite_weiter(zeile, kopftext(7, 11, 2));
      z += einheitkopf;
      z += kopftext(7, 12, 3);
      if (!csv()) {
        z += "                ";
        z += einheit;
        z += "    ";
        z += einheit;
        z += "       ";
        z += mikro;
      }
      zeile = seite_weiter(zeile, z.text);
      if (!csv()) {
        Zeile m;
        m += "                      ";
        m += mikro;
        zeile = seite_weiter(zeile, m.text);
      }
      break;
    case 2:
      zeile = seite_weiter(zeile, csv() ? ergebnistext(13, 19) : sprachtext_zeile(11, 2, 1));
      zeile = seite_weiter(zeile, csv() ? ergebnistext(13, 20) : sprachtext_zeile(11, 2, 2));
      z += einheitkopf;
      z += kopftext(7, 13, 4);
      zeile = seite_weiter(zeile, z.text);
      break;
    case 3:
    case 4:
      zeile = seite_weiter(zeile, kopftext(7, 10, 1));
      if (csv()) {
        zeile = seite_weiter(zeile, "");
      } else {
        z += "                      ";
        z += mikro;
        zeile = seite_weiter(zeile, z.text);
      }
      break;
    case 5:
      if (amp.satzauswertung == 1) {
        // The aligned twin of the CSV head 13/23 is text 10/8 (there is no 10/7).
        zeile = seite_weiter(zeile, kopftext(10, 8, 23));
        z += einheitkopf;
        z += "                                           ";
        z += einheit;
        zeile = seite_weiter(zeile, z.text);
      } else {
        zeile = seite_weiter(zeile, kopftext(10, 10, 21));
        zeile = seite_weiter(zeile, kopftext(10, 11, 22));
      }
      break;
    default:
      break;
  }
  return zeile;
}

// The head of the instrument tables (kinds 1..5); kind 0 writes nothing.
int tabellenart();
int instrumentkopf(int zeile);

}  // namespace

namespace kalk {

// The smallest step of a length as the record shows it (mm): one unit of the
// last of the task's decimals, in the display unit.
double aufloesung() {
  const int decimals = nachkomma < 0 ? 0 : nachkomma;
  return std::pow(10.0, -decimals) * (akt.zoll ? zoll_mm : 1.0);
}

// A length (mm) as the record shows it: rounded to the task's decimals in
// the display unit, as formatting and reading back would, back in mm.
double angezeigt(double mm) {
  const int decimals = nachkomma < 0 ? 0 : nachkomma;
  return akt.zoll ? gerundet(mm / zoll_mm, decimals) * zoll_mm : gerundet(mm, decimals);
}

// The amount by which a length v lies outside the limits as the record
// shows them: the value and each limit rounded to the shown decimals, a
// value equal to a limit inside; beyond it the difference of the shown
// numbers (at least one unit of the last decimal), else 0. With
// nach_toleranzart the upper limit counts unless the limit kind is 3, the
// lower one unless it is 2; without it both count.
double ausserhalb_angezeigt(double v, double unten, double oben, bool nach_toleranzart) {
  const double w = angezeigt(v), halb = aufloesung() / 2;
  const double o = angezeigt(oben), u = angezeigt(unten);
  if (w - o > halb && !(nach_toleranzart && glob.toleranzart == 3)) return w - o;
  if (u - w > halb && !(nach_toleranzart && glob.toleranzart == 2)) return w - u;
  return 0.0;
}

// Largest chain of method 5: for every pair 0 <= i < j <= n the sum of the
// table results of records i+1..j; the pair with the largest absolute sum
// wins (earlier pairs win ties). Hands out the sum and the count numbers of
// records i and j; no points give a sum of 0 and the numbers of record 0.
kette_t groesste_kette() {
  const int n = punktzahl();
  kette_t k{0.0, messerg[0].gaenge, messerg[0].gaenge};
  bool gefunden = false;
  for (int i = 0; i < n; ++i) {
    double summe = 0.0;
    for (int j = i + 1; j <= n; ++j) {
      if (ohne_ergebnis(j)) break;  // no run is summed over a point without a result
      summe += messerg[j].tabellenergebnis;
      if (!gefunden || std::fabs(summe) > std::fabs(k.summe)) {
        k = {summe, messerg[i].gaenge, messerg[j].gaenge};
        gefunden = true;
      }
    }
  }
  return k;
}

// Measured taper of method 7, sub-method 0: the absolute slope of the
// least-squares line of the points' results over their second readings (their
// positions along the taper). Points without a result take no part. False,
// and the taper 0, with fewer than two such points or when they all stand at
// one position: they span no length along the axis, so no taper is measured.
bool kegel_gemessen(double& kegel) {
  kegel = 0.0;
  const int n = kegelpunkte();
  if (n < 2) return false;
  double sx = 0, sy = 0, xmin = 0, xmax = 0;
  bool erster = true;
  for (int p = 1; p <= punktzahl(); ++p) {
    if (ohne_ergebnis(p)) continue;
    const double x = messerg[p].anzeige[1];
    sx += x;
    sy += messpunkt[p][1];
    xmin = erster || x < xmin ? x : xmin;
    xmax = erster || x > xmax ? x : xmax;
    erster = false;
  }
  if (!(xmax - xmin >= kegelstrecke_min)) return false;
  // The sums about the means: the slope of the least-squares line without the
  // cancellation of the plain sums.
  const double mx = sx / n, my = sy / n;
  double sxy = 0, sxx = 0;
  for (int p = 1; p <= punktzahl(); ++p) {
    if (ohne_ergebnis(p)) continue;
    const double dx = messerg[p].anzeige[1] - mx;
    sxy += dx * (messpunkt[p][1] - my);
    sxx += dx * dx;
  }
  if (!(sxx > 0.0)) return false;
  kegel = std::fabs(sxy / sxx);
  return std::isfinite(kegel);
}

// The measured taper, 0 when none was measured.
double gemessener_kegel() {
  double kegel = 0.0;
  kegel_gemessen(kegel);
  return kegel;
}

// Whether the task is a taper along its axis (method 7, sub-method 0) whose
// points gave no taper: its record shows no taper, no deviation and no verdict.
bool kegel_ohne_ergebnis() {
  double kegel = 0.0;
  return amp.mv == 7 && amp.uv == 0 && !kegel_gemessen(kegel);
}

// The points of the task with a result, and those without one.
int kegelpunkte() {
  int n = 0;
  for (int p = 1; p <= punktzahl(); ++p)
    if (!ohne_ergebnis(p)) ++n;
  return n;
}

// The points of the task without a result.
int punkte_ohne_ergebnis() { return punktzahl() - kegelpunkte(); }

}  // namespace kalk

// Writes the rule of n - 1 parts of three underscores (n 19 indented, n 28 cut to 81 underscores)
// into page line line + 1; answers that line, or line when it is no page line.
extern "C" int fni_Trennlinie(int line, int n) {
  char regel[ZEILENBREITE];
  size_t k = 0;
  if (n == 19) {
    std::memcpy(regel, "   ", 3);
    k = 3;
  }
  for (int i = 0; i < n - 1 && k + 3 < sizeof regel; ++i, k += 3) std::memcpy(regel + k, "___", 3);
  regel[k] = 0;
  if (n == 28 && k > 81) regel[81] = 0;  // the long rule: 81 underscores
  if (!seite_setzen(line + 1, regel)) return line;
  return line + 1;
}

// Writes the head of the result table after page line line for the task's method (the set head for
// method 14 with flag 0, the instrument head for methods 9..11); answers the last line written.
extern "C" int fnl_ErgebnisTabellenkopf(int line, int flag) {
  if (line < 0) line = 0;
  const int mv = amp.mv;
  const int kv = kegelverfahren_der_aufgabe();
  int zeile = line;
  Zeile z;
  if (mv >= 9 && mv <= 11) return instrumentkopf(zeile);
  if (mv == 14 && flag == 0) {
    zeile = satzkopf(zeile);
  } else {
    z += ergebnistext(7, mv == 5 ? 29 : 28);
    if (mv == 5) {
      z += kopftext(7, 24, 14);
    } else if (mv == 7) {
      if (amp.uv == 0) {
        int k = akt.kegelwahl == 1 ? 1 : 0;
        z += kopftext(7, 26 + k, 16 + k);
      } else if (kv == 4) {
        z += kopftext(7, 25, 15);
      } else {
        z += kopftext(7, 30, 18);
      }
    } else if (mv == 8 || mv == 16) {
      z += kopftext(7, 25, 15);
    } else if (mv == 12) {
      z += kopftext(7, 16, 7);
      akt.groesstabweichung = 0;
    } else {
      z += kopftext(7, 24, 14);
    }
    zeile = seite_weiter(zeile, z.text);
    if (mv == 12 && ergebnisaufrufe.kugelanzahlart() > 0 && amp.uv == 0)
      zeile = seite_weiter(zeile, ergebnisaufrufe.kugelanzahlart() == 1 ? "    /Y" : "    /Z");
  }
  return fni_Trennlinie(zeile, 28);
}

// The out-of-tolerance amount of point `point` (1 and above) or of the value (point below 0)
// against the nominal size and the deviations, a length judged as the record shows it (a value
// shown equal to a limit is inside); 0 inside the tolerance or for a point without a result. A
// point also updates the largest deviation and the deviation range.
extern "C" double fnd_AusserToleranz(int point, double value) {
  const int mv = amp.mv;
  const int kv = kegelverfahren_der_aufgabe();
  const bool punkt = point >= 1;
  if (punkt && point >= PUNKTSAETZE) return 0.0;
  if (punkt && ohne_ergebnis(point)) return 0.0;  // no verdict from a point without a result
  double r = (mv == 3 || mv == 4 || mv == 8 || mv == 16) ? akt.massa : akt.massc;
  double v = value;
  // Taper methods 2, 3, 5 and 6 judge the taper's deviation (the table
  // result, or the mean of the table results) against no reference.
  const bool abweichung = kegelabweichung(kv);
  if (abweichung) r = 0.0;
  if (punkt) {
    v = messpunkt[point][1];
    if (mv == 5) r = (messerg[point].gaenge - messerg[point - 1].gaenge) * akt.massb;
    if (abweichung) v = messerg[point].tabellenergebnis;
  }
  r = gerundet(r, 5);
  const double d = gerundet(v - r, 5);
  if (punkt && std::fabs(d) > std::fabs(akt.groesstabweichung)) akt.groesstabweichung = d;
  // A negative value (no size is) lies outside by itself.
  const bool negativ = v < 0 && mv != 5 && (kv == 0 || kv == 4);
  double betrag = 0.0;
  if (kv > 0 && seriell.winkelanzeige) {
    // An angle: the amount to 6 decimals, nothing within 1e-6 of the limit.
    if (negativ) betrag = v;
    if (r + akt.abmass_oben < v && glob.toleranzart != 3) betrag = d - akt.abmass_oben;
    if (r + akt.abmass_unten > v && glob.toleranzart != 2) betrag = d - akt.abmass_unten;
    betrag = gerundet(betrag, 6);
    if (std::fabs(betrag) <= GRENZE) betrag = 0.0;
  } else {
    // A length is judged as the record shows it, so that the amount shown
    // is never 0 and the verdict agrees with the numbers shown.
    if (negativ) betrag = angezeigt(v);
    if (double aus = ausserhalb_angezeigt(v, r + akt.abmass_unten, r + akt.abmass_oben))
      betrag = aus;
  }
  if (punkt) abweichungsbereich(point, mv == 12 ? v : d);
  // The diameters of a taper measured along its axis (taper method 1) carry
  // no tolerance of their own: the deviations are the taper's, which the
  // taper fit judges.
  if (punkt && mv == 7 && kv == 1) return 0.0;
  return betrag;
}

namespace {

// ---------------------------------------------------------- point rows ----

struct Summen {
  double wert = 0, zweite = 0, dritte = 0;
  int zeilen = 0;  // rows with a result, over which the means are taken
};

// The row of a point without a result: its number, the no-result mark in
// each column it would fill, and no out-of-tolerance amount.
void zeile_ohne_ergebnis(Zeile& z, int flag, int p) {
  const int mv = amp.mv;
  const int kv = kegelverfahren_der_aufgabe();
  char t[TEXT];
  if (kv == 1) {
    z += wert(t, messerg[p].anzeige[1], 10, nachkomma - 1);
    z += "   ";
    z += feldtrenner;
  }
  z += kv > 0 ? STRICH11 : STRICH;
  if (!(flag != 0 && satzpunkt_ohne_spalten(p))) {
    const bool kegelergebnis = kegelabweichung(kv);
    z += (mv < 7 || mv > 11) && mv != 16 ? "  " : kegelergebnis ? "  " : "    ";
    z += kegelergebnis ? STRICH11 : STRICH;
    if (!(mv == 7 && (kv == 0 || kv == 1))) {
      z += "  ";
      z += STRICH;
    }
  }
  if (mv == 12) return;
  if (akt.mitabweichung) {
    z += "  ";
    z += STRICH;
  } else {
    z += "          ";
  }
}

// Writes a row per point after line zeile (a point without a result gets its no-result row) and
// sums the results in s for the mean row; answers the last line written.
int punktzeilen(int zeile, int flag, Summen& s) {
  const int mv = amp.mv;
  const int kv = kegelverfahren_der_aufgabe();
  const int n = punktzahl();
  char t[TEXT];
  for (int p = 1; p <= n; ++p) {
    const messerg_t& e = messerg[p];
    Zeile z;
    if (mv == 5) {
      std::snprintf(t, sizeof t, "   %2d/%2d  ", messerg[p - 1].gaenge, e.gaenge);
    } else if (mv == 12 && ergebnisaufrufe.kugelanzahlart() > 0 && amp.uv == 0) {
      std::snprintf(t, sizeof t, "%2d/%8.3f  ", p, e.anzeige[1]);
    } else {
      std::snprintf(t, sizeof t, "    %2d    ", p);
    }
    z += t;
    z += feldtrenner;
    if (ohne_ergebnis(p)) {
      zeile_ohne_ergebnis(z, flag, p);
      z += feldtrenner;
      zeile = schreibe_zeile(zeile, z.text);
      continue;
    }
    ++s.zeilen;
    if (kv == 1) {
      z += wert(t, e.anzeige[1], 10, nachkomma - 1);
      z += "   ";
      z += feldtrenner;
    }
    const bool kegelergebnis = kegelabweichung(kv);
    // The value column shows the point's result (for tapers its diameter);
    // the taper's deviation stands in the third column.
    const double v = messpunkt[p][1];
    if (kv == 6 && lauf.auswertungszustand < 2) {
      z += "     -     ";
    } else {
      z += wert(t, v, kv > 0 ? 11 : 10);
    }
    s.wert += v;
    const bool ohne = flag != 0 && satzpunkt_ohne_spalten(p);
    if (!ohne) {
      if ((mv < 7 || mv > 11) && mv != 16) {
        z += "  ";
        z += e.zweitergebnis < 0 ? STRICH : wert(t, e.zweitergebnis, 10);
        if (e.zweitergebnis >= 0) s.zweite += e.zweitergebnis;
      } else if (!kegelergebnis) {
        z += "    ";
        if (mv == 16) {
          if (fnl_OptionWert(70) != 0) {
            char w[32];
            fncp_WinkelText(w, e.verfahrenswert);
            std::snprintf(t, sizeof t, "%10s", w);
            z += t;
          } else {
            z += "          ";
          }
        } else {
          z += wert(t, e.verfahrenswert, 10);
        }
        s.zweite += e.verfahrenswert;
      } else {
        z += "  ";
        z += wert(t, messpunkt[p][0], 11);
        s.zweite += messpunkt[p][0];
      }
      if (!(mv == 7 && (kv == 0 || kv == 1))) {
        z += "  ";
        z += glob.toleranzart > 1 ? STRICH : ergebnis_text(t, e.tabellenergebnis, 10);
        s.dritte += e.tabellenergebnis;
      }
    }
    if (mv == 12) {
      if (std::fabs(e.tabellenergebnis) > std::fabs(akt.groesstabweichung))
        akt.groesstabweichung = e.tabellenergebnis;
      abweichungsbereich(p, v);
    } else {
      toleranzspalte(z, fnd_AusserToleranz(p, 0.0));
    }
    z += feldtrenner;
    zeile = schreibe_zeile(zeile, z.text);
  }
  return zeile;
}

// Writes the mean row of the points over the rows with a result, when the mean row is switched on
// and the method has one; keeps the table mean; answers the last line written.
int mittelzeile(int zeile, const Summen& s) {
  const int mv = amp.mv;
  const int kv = kegelverfahren_der_aufgabe();
  const int n = punktzahl();
  const int k = s.zeilen;  // rows with a result
  akt.tabellenmittel = k > 0 ? s.wert / k : 0.0;
  const bool verfahren = (mv < 9 && mv != 5) || mv > 11;
  if (!konf.mittelzeile || n <= 1 || k < 1 || !verfahren || kv == 1) return zeile;
  char strich[80] = "";
  for (int i = 0; i < 24; ++i) plat::append_text(strich, " - ");
  if (mv == 12) strich[55] = 0;
  zeile = seite_weiter(zeile, strich);
  char t[2 * TEXT];
  char mittel[TEXT];
  wert(mittel, akt.tabellenmittel, 10);
  Zeile z;
  std::snprintf(t, sizeof t, "   1-%2d   %s%s%s%16s", n, feldtrenner, mittel, feldtrenner,
                feldtrenner);
  z += t;
  if (mv == 7 || mv == 8) {
    z.text[25] = 0;
    z += wert(t, s.zweite / k, 11);
    z += "   ";
    z += feldtrenner;
    if (kv == 4 || mv == 8) z += "  ";
  }
  const double dritte = s.dritte / k;
  z += ergebnis_text(t, dritte, 10);
  if ((mv < 9 || mv > 12) && akt.mitabweichung) {
    z += " ";
    // Taper methods 2, 3, 5 and 6 judge the mean of their deviations, as
    // each point's row judges its own; the others the mean value.
    toleranzspalte(z, fnd_AusserToleranz(-1, kegelabweichung(kv) ? dritte : akt.tabellenmittel));
  }
  return schreibe_zeile(zeile, z.text);
}

// Largest chain of method 5: the run of records with the largest absolute
// sum of table results (earlier runs win ties), as the closing lines show it.
int kettenzeilen(int zeile) {
  const kette_t k = groesste_kette();
  const double best = k.summe;
  // The sum is judged as its line shows it, against the deviations shown.
  if (ausserhalb_angezeigt(best, akt.abmass_unten, akt.abmass_oben, false) != 0.0)
    akt.aussertoleranz = 1;
  zeile = seite_weiter(zeile, fncp_WertZeile(ergebnistext(6, 58), best, akt.zoll, 20));
  if (glob.toleranzart < 2) {
    char t[TEXT];
    std::snprintf(t, sizeof t, "%s %2d / %2d", ergebnistext(6, 57), k.erste, k.letzte);
    zeile = seite_weiter(zeile, t);
  }
  return zeile;
}

// Taper label with "/2  " for taper method 1 with option 32.
void kegellabel(char* label, size_t groesse, int abschnitt, int nummer) {
  plat::copy_text(label, groesse, ergebnistext(abschnitt, nummer));
  if (glob.kegelverfahren == 1 && fnl_OptionWert(32) != 0) plat::append_text(label, groesse, "/2  ");
}

// Least-squares taper fit of method 7, sub-method 0: the measured taper line
// and the deviation line. Without a measured taper both show "-", and the
// task has no deviation and no verdict.
int kegelzeilen(int zeile) {
  const int kv = glob.kegelverfahren;
  char t[TEXT];
  char label[80];
  double abweichung = 0.0;
  int vorzeichen = 1;
  double kegel = 0.0;
  const bool gemessen = kegel_gemessen(kegel);
  if (seriell.winkelanzeige) kegellabel(label, sizeof label, 8, 5);
  else plat::copy_text(label, ergebnistext(6, 65));
  if (!gemessen) {
    akt.groesstabweichung = 0.0;
    akt.aussertoleranz = 0;
    zeile = seite_weiter(zeile, fncp_TextZeile(label, "  -", 16));
  } else {
    if (seriell.winkelanzeige) {
      abweichung = 2 * std::tan(std::atan(kegel / 2) - std::atan(akt.kegelvj / 2));
      char w[32];
      fncp_WinkelText(w, 2 * std::atan(kegel / 2));
      zeile = seite_weiter(zeile, fncp_TextZeile(label, w, 16));
    } else {
      abweichung = (kegel - akt.kegelvj) * akt.kegellaenge;
      if (kv == 1) {
        vorzeichen = abweichung > 0 ? 1 : -1;
        abweichung = std::fabs(abweichung);
        if (innenmessung) abweichung = -abweichung;
      }
      double k = kegel;
      sprint2d(t, &k, feldbreite, 5);
      zeile = seite_weiter(zeile, fncp_TextZeile(label, t, 16));
    }
    akt.groesstabweichung = abweichung;
    akt.aussertoleranz = (abweichung < akt.abmass_unten - GRENZE ||
                          abweichung > akt.abmass_oben + GRENZE)
                             ? 1
                             : 0;
  }
  if (glob.toleranzart >= 2) return zeile;
  kegellabel(label, sizeof label, 6, 64);
  Zeile z;
  z += label;
  z += ":";
  if (std::strlen(label) > 20) z += feldtrenner;
  if (!gemessen) {
    z += "  -";
  } else {
    if (kv == 1 && !seriell.winkelanzeige) z += vorzeichen < 0 ? " (-)" : " (+)";
    if (seriell.winkelanzeige) {
      char w[32];
      z += fncp_WinkelText(w, abweichung);
    } else {
      z += wert(t, abweichung, nachkomma + 2);
      z += feldtrenner;
      z += einheitentext[akt.zoll ? 1 : 0];
    }
  }
  return seite_weiter(zeile, z.text);
}

// Writes the closing rows of the table: the chain rows of method 5, the taper rows of method 7 sub-
// method 0, else the largest deviation; answers the last line written.
int schlusszeilen(int zeile) {
  const int mv = amp.mv;
  if (mv == 5) return kettenzeilen(zeile);
  if (mv == 7 && amp.uv == 0) return kegelzeilen(zeile);
  if (glob.toleranzart >= 2 || mv == 12) return zeile;
  // Without a point that has a result there is no largest deviation: the
  // line shows the no-result mark, as the rows do.
  if (kegelpunkte() == 0) {
    char marke[8];
    std::snprintf(marke, sizeof marke, " %s", ohne_ergebnis_marke);
    return seite_weiter(zeile, fncp_TextZeile(ergebnistext(6, 61), marke, 20));
  }
  return seite_weiter(zeile,
                      fncp_WertZeile(ergebnistext(6, 61), akt.groesstabweichung, akt.zoll, 20));
}

// ------------------------------------------------------ gauge-block sets ----

// Writes the rows of the gauge block set, block by block, by set kind; answers the last line
// written.
int satzzeilen(int zeile) {
  const satzansicht_t* s = ergebnisaufrufe.satzansicht();
  if (!s) return zeile;
  const int bloecke = s->bloecke < 0 ? 0 : s->bloecke;
  char t[TEXT];
  for (int i = 1; i <= bloecke; ++i) {
    if (amp.satzart == 2) {
      int k = s->zeilenzahl < 1 ? 1 : s->zeilenzahl > 3 ? 3 : s->zeilenzahl;
      for (int j = 1; j <= k; ++j)
        if (const char* l = ergebnisaufrufe.satzseitenzeile(i, j)) zeile = seite_weiter(zeile, l);
      continue;
    }
    if (amp.satzart == 3 || amp.satzart == 4) {
      if (const char* l = ergebnisaufrufe.satzseitenzeile(i, 1)) {
        Zeile z;
        z += l;
        z += "ABC";
        zeile = seite_weiter(zeile, z.text);
      }
      continue;
    }
    satzblock_t b{};
    if (!ergebnisaufrufe.satzblock(i, &b)) continue;
    Zeile z;
    auto zahl = [&](double v, int width, int decimals) {
      fnv_WertTextSemikolon(t, &v, width, decimals < 0 ? 0 : decimals, akt.zoll);
      z += t;
    };
    // A value the block's readings do not give: the no-result mark in the
    // column's width.
    auto keine = [&](int width) {
      std::snprintf(t, sizeof t, "%*s%s", width, ohne_ergebnis_marke, csv() ? ";" : "");
      z += t;
    };
    // A block not measured yet has no reference of its own; a block's
    // evaluated values are those of its evaluation, none without it.
    const bool gemessen = !b.ohne_messwerte;
    const bool ausgewertet = !b.ohne_auswertung;
    if (amp.satzauswertung == 1) {
      std::snprintf(t, sizeof t, csv() ? "'%3d" : "%3d", i);
      z += t;
      z += feldtrenner;
      zahl(b.soll, 10, nachkomma);
      gemessen ? zahl((b.referenz - b.soll) * 1000, 8, nachkomma - 3) : keine(8);
      ausgewertet ? zahl(b.spanne[0] * 1000, 7, nachkomma - 3) : keine(7);
      ausgewertet ? zahl(b.groesste, 8, nachkomma - 3) : keine(8);
      ausgewertet ? zahl(b.referenzdifferenz, 8, nachkomma - 3) : keine(8);
      ausgewertet ? zahl((b.mittel - b.soll) * 1000, 8, nachkomma - 3) : keine(8);
      ausgewertet ? zahl(b.mittel, 13, nachkomma) : keine(13);
      if (!ausgewertet || b.grad < 0) {
        z += "    -";
      } else {
        std::snprintf(t, sizeof t, "%5d", b.grad);
        z += t;
      }
    } else {
      std::snprintf(t, sizeof t, csv() ? "'%2d" : "%2d", i);
      z += t;
      zahl(b.soll, 10, nachkomma);
      zahl(b.tol_unten * 1000, 7, nachkomma - 3);
      z += "/";
      char oben[32];
      double o = b.tol_oben * 1000;
      fni_WertText(oben, &o, 7, nachkomma - 3 < 0 ? 0 : nachkomma - 3, akt.zoll);
      fnv_LeerzeichenEntfernen(oben);
      std::snprintf(t, sizeof t, "%-9.9s", oben);
      z += t;
      gemessen ? zahl(b.referenz, 9, nachkomma) : keine(9);
      if (ausgewertet) {
        zahl(b.mittel, 13, nachkomma);
        zahl((b.mittel - b.soll) * 1000, 8, nachkomma - 3);
        for (double sp : b.spanne) zahl(sp * 1000, 6, nachkomma - 3);
      } else {
        keine(13);
        keine(8);
        for (int k = 0; k < 3; ++k) keine(6);
      }
      if (ausgewertet && (b.mittel < b.soll + b.tol_unten || b.mittel > b.soll + b.tol_oben ||
                          b.spanne[0] > b.spanne_zul))
        z += "   *";
    }
    zeile = schreibe_zeile(zeile, z.text);
  }
  zeile = fni_Trennlinie(zeile, 28);
  if (amp.satzart == 1 && amp.satzauswertung == 1) {
    Zeile z;
    z += "                                        ";
    z += ergebnistext(1, 311);
    z += " ";
    z += ergebnistext(1, s->gradart == 2 ? 122 : 121);
    zeile = seite_weiter(zeile, z.text);
    // The aligned twin of the CSV head 13/24 is text 10/9 (there is no 10/5).
    zeile = seite_weiter(zeile, kopftext(10, 9, 24));
    zeile = fni_Trennlinie(zeile, 28);
    zeile = satzkoeffizienten(zeile);
    zeile = fni_Trennlinie(zeile, 28);
  }
  return zeile;
}

// ------------------------------------------------------ instrument tables ----

// Whether the deviation term i is measured in the series (a negative value means not).
bool term(int i) { return serie.fehlerwert[i] >= 0.0; }
enum { FE, FU, FGES, FT, FW, FMAX, FME };

// The kind of instrument table by the terms measured: 0 none, 1 single deviations, 2 total
// deviation, 3 with the T term; 4 more with the largest deviation (5 only in method 10's sub-choice
// 1).
int tabellenart() {
  int k = term(FT) ? 3 : term(FGES) ? 2 : (term(FE) || term(FME)) ? 1 : 0;
  if (term(FMAX)) k += 4;
  if (k == 5 && messsystem.verfahren10 != 1) k = 4;
  return k;
}

// A text placed at a column of a page line of 80 blanks.
void an_spalte(char* zeile, int spalte, const char* text) {
  if (!zeile || spalte < 0 || spalte >= ZEILENBREITE - 1) return;
  size_t n = std::strlen(text);
  if (spalte + n > static_cast<size_t>(ZEILENBREITE - 1)) n = ZEILENBREITE - 1 - spalte;
  size_t laenge = std::strlen(zeile);
  while (laenge < static_cast<size_t>(spalte)) zeile[laenge++] = ' ';
  std::memcpy(zeile + spalte, text, n);
  if (laenge < spalte + n) zeile[spalte + n] = 0;
  else zeile[laenge] = 0;
}

// Writes the instrument table's head after line zeile for the table kind (six blank lines first);
// answers the last line written.
int instrumentkopf(int zeile) {
  const int k = tabellenart();
  char leer80[81];
  std::memset(leer80, ' ', 80);
  leer80[80] = 0;
  for (int i = 1; i <= 6; ++i) seite_setzen(zeile + i, leer80);
  if (k == 0) return zeile;
  const bool g = messsystem.fehlersatz == 1;
  Zeile a;
  switch (k) {
    case 1: zeile = seite_weiter(zeile, kopftext(7, 19, 10)); break;
    case 2: {
      char kurz[22];
      plat::copy_text_n(kurz, sizeof kurz, kopftext(7, 20, 11), 21);
      zeile = seite_weiter(zeile, kurz);
      zeile = seite_weiter(zeile, csv() ? "   ;          ;       --> ;     <-- "
                                        : "                      -->       <-- ");
      break;
    }
    case 3:
      zeile = seite_weiter(zeile, kopftext(7, 17, 8));
      if (term(FU)) {
        zeile = seite_weiter(
            zeile, csv() ? "   ;          ;      --> ;     <--  ;          ;            ;      -->"
                         : "                     -->       <--                                 -->");
      } else {
        zeile = seite_weiter(
            zeile, csv() ? "   ;          ;      --> ;          ;          ;            ;      -->"
                         : "                     -->                                           -->");
      }
      break;
    default: {
      a += ergebnistext(7, 23);
      static const char* const teil[2][2][2] = {
          {{"        fmax", "        fmax                              fme"},
           {"  ;    ;fmax", "  ;    ;fmax     ;           ;           ;fme"}},
          {{"         G  ", "         G                                Gme"},
           {"  ;    ; G  ", "  ;    ; G       ;           ;           ;Gme"}}};
      a += teil[g ? 1 : 0][csv() ? 1 : 0][k == 5 ? 1 : 0];
      zeile = seite_weiter(zeile, a.text);
      Zeile b;
      b += "        ";
      b += par.anzeigeart == 2 ? kopftext(7, 14, 5) : kopftext(7, 15, 6);
      if (k == 5) {
        b += "     ";
        b += kopftext(7, 14, 5);
      }
      zeile = seite_weiter(zeile, b.text);
      break;
    }
  }
  return fni_Trennlinie(zeile, 28);
}

// One value cell at a column of a row line.
void zelle(char* z, int spalte, double v) {
  char t[TEXT];
  wert(t, v, 10);
  t[10] = 0;
  an_spalte(z, spalte, t);
  an_spalte(z, spalte + 10, feldtrenner);
}

// The position of column spalte (0 forwards, 1 backwards) at row r of the series.
double position(int spalte, int r) { return serie.startpos[spalte] + serie.posoffset[r][spalte]; }

// The measuring-instrument rows, the error rows and the range table.
int instrumentzeilen(int zeile) {
  const int k = tabellenart();
  const int g0 = std::max(0, std::min<int>(serie.gemessen[0], 400));
  const int g1 = std::max(0, std::min<int>(serie.gemessen[1], 400));
  const int zeilen = std::min(std::max(g0, g1), PUNKTSAETZE - 1);
  char t[TEXT];
  char leer80[81];
  std::memset(leer80, ' ', 80);
  leer80[80] = 0;
  const int erste = zeile + 1;
  for (int i = 0; i < 401; ++i) seite_setzen(erste + i, leer80);
  if (k > 0) {
    for (int r = 1; r <= zeilen; ++r) {
      char* z = seite(erste + r - 1);
      if (!z || erste + r - 1 > LETZTE_SEITENZEILE) break;
      zeile = erste + r - 1;
      std::snprintf(t, sizeof t, "%3d", r);
      an_spalte(z, 0, t);
      const bool in0 = r <= g0, in1 = r <= g1;
      auto spalte_oder_trenner = [&](bool da, int col, double v) {
        if (da) zelle(z, col, v);
        else an_spalte(z, col + 10, feldtrenner);
      };
      const int basis = k >= 4 ? k - 4 : k;
      if (k == 1 || k == 5) {
        const int c = k == 1 ? 6 : 39;
        spalte_oder_trenner(in0, c, position(0, r));
        spalte_oder_trenner(in0, c + 11 + (k == 1 ? 2 : 0), messpunkt[r][2]);
        spalte_oder_trenner(in0, k == 1 ? 31 : 61, position(0, r) - messpunkt[r][2]);
      }
      if (basis == 2 || basis == 3) {
        spalte_oder_trenner(in0, 4, position(0, r));
        spalte_oder_trenner(in0, 15, position(0, r) - messpunkt[r][2]);
        if (term(FGES)) {
          const int spiegel = g0 + 1 - r;
          if (in0 && spiegel >= 1 && spiegel < PUNKTSAETZE) {
            const double zurueck = position(0, spiegel) - messpunkt[spiegel][3];
            zelle(z, 26, zurueck);
            zelle(z, 37, std::fabs((position(0, r) - messpunkt[r][2]) - zurueck));
          }
        } else {
          an_spalte(z, 36, feldtrenner);
          an_spalte(z, 47, feldtrenner);
        }
        if (basis == 3) {
          spalte_oder_trenner(in1, 50, position(1, r));
          spalte_oder_trenner(in1, 61, position(1, r) - messpunkt[r][4]);
        }
      }
      if (k == 4 || k == 5) {
        spalte_oder_trenner(in1, 4, position(1, r));
        spalte_oder_trenner(in1, 15, messpunkt[r][4]);
        double d = messpunkt[r][4] - position(1, r);
        if (par.anzeigeart == 2) d = -d;
        if (lauf.vorzeichenumkehr) d = -d;
        spalte_oder_trenner(in1, 26, d);
        if (amp.uv == 1 && messsystem.verfahren10 != 1 && in1) {
          double d1 = messpunkt[1][4] - position(1, 1);
          if (par.anzeigeart == 2) d1 = -d1;
          if (lauf.vorzeichenumkehr) d1 = -d1;
          zelle(z, 61, d - d1);
        }
      }
    }
    for (int r = 1; r <= zeilen; ++r) fnv_ZeilenvorsatzEinfuegen(erste + r - 2);
    zeile = fni_Trennlinie(std::max(zeile, erste - 1), 28);
  } else {
    zeile = erste - 1;
  }
  // Error rows.
  Zeile kopf;
  kopf += ergebnistext(2, 15);
  kopf += " ";
  kopf += akt.zoll ? "in. " : csv() ? "mm  " : "\xB5m  ";
  kopf += ":";
  zeile = seite_weiter(zeile, kopf.text);
  zeile = fni_Trennlinie(zeile, 19);
  Zeile k2;
  k2 += "             ";
  k2 += kopftext(7, 22, 13);
  zeile = seite_weiter(zeile, k2.text);
  zeile = fni_Trennlinie(zeile, 19);
  static const char* const fnamen[7] = {"     fe  ", "     fu  ", "     fges", "     ft  ",
                                        "     fw  ", "     fmax", "     fme "};
  static const char* const gnamen[7] = {"     Ge  ", "     fu  ", "     Gges", "     Gt  ",
                                        "     r   ", "     G   ", "     Gme "};
  const double grenzen[7] = {serie.grenze_fe, serie.grenze_fu, serie.grenze_fges,
                             serie.grenze_ft, serie.grenze_fw, serie.grenze_fmax,
                             serie.grenze_fme};
  const double schwelle = akt.zoll ? 0.0000127 : nachkomma == 4 ? 0.00005 : 5e-6;
  for (int i = 0; i < 7; ++i) {
    if (!term(i)) continue;
    Zeile z;
    z += messsystem.fehlersatz == 1 ? gnamen[i] : fnamen[i];
    z += feldtrenner;
    if (akt.zoll) z += " ";
    auto mikro = [&](double v) {
      if (csv()) fni_WertText(t, &v, 11, nachkomma, akt.zoll);
      else fnv_MikrometerText(t, &v, 11, nachkomma, akt.zoll);
      z += t;
      z += feldtrenner;
    };
    mikro(serie.fehlerwert[i]);
    mikro(grenzen[i]);
    const double ueber = serie.fehlerwert[i] - grenzen[i];
    if (ueber > schwelle) {
      akt.aussertoleranz = 1;
      mikro(ueber);
    } else {
      z += "         -";
    }
    zeile = seite_weiter(zeile, z.text);
  }
  zeile = fni_Trennlinie(zeile, 19);
  // Range table.
  if (term(FW)) {
    Zeile z;
    z += kopftext(7, 18, 9);
    if (amp.mv == 9) {
      z += " - ";
      if (amp.uv == 2) z += ergebnistext(3, messsystem.wegsteuerung > 0 ? 35 : 34);
      else z += ergebnistext(1, messsystem.wegsteuerung > 0 ? 181 : 182);
    }
    zeile = seite_weiter(zeile, z.text);
    zeile = fni_Trennlinie(zeile, 28);
    const int bereich = std::max(0, std::min<int>(serie.gemessen[3], 400));
    for (int r = 1; r <= bereich; ++r) {
      if (!seite_setzen(zeile + 1, leer80)) break;
      ++zeile;
      char* z2 = seite(zeile);
      std::snprintf(t, sizeof t, "%3d", r);
      an_spalte(z2, 0, t);
      const double fw = r <= 3 ? serie.fwpositionen[r - 1] : 0.0;
      zelle(z2, 8, serie.bereichsanfang + fw);
      // The spread store holds points 1..3 only.
      if (r <= 3) zelle(z2, 24, streuung[r]);
    }
    zeile = fni_Trennlinie(zeile, 28);
  }
  return zeile;
}

}  // namespace

// Writes the result table after page line line: the instrument rows of methods 9..11, the set rows
// of method 14 with flag 0, else the point rows, mean row, rule and closing rows; answers the last
// line written.
extern "C" int fnl_ErgebnisTabelle(int line, int flag) {
  if (line < 0) line = 0;
  const int mv = amp.mv;
  int zeile = line;
  if (mv >= 9 && mv <= 11) return instrumentzeilen(zeile);
  if (mv == 14 && flag == 0) return satzzeilen(zeile);
  Summen s;
  zeile = punktzeilen(zeile, flag, s);
  zeile = mittelzeile(zeile, s);
  zeile = fni_Trennlinie(zeile, 28);
  return schlusszeilen(zeile);
}

// Writes the value into page line line + 1 at the column, with its field separator; nothing for a
// line beyond the page or no value.
extern "C" void fnv_WertInSeitenzeile(int line, int column, double* value) {
  char* z = seite(line + 1);
  if (!z || line + 1 > LETZTE_SEITENZEILE || !value) return;
  zelle(z, column, *value);
}

// Writes the number (three digits) into page line line + 1 at the column, with its field separator.
extern "C" void fnv_ZahlInSeitenzeile(int line, int column, int number) {
  char* z = seite(line + 1);
  if (!z || line + 1 > LETZTE_SEITENZEILE) return;
  char t[16];
  std::snprintf(t, sizeof t, "%3d", number % 1000);
  an_spalte(z, column, t);
  an_spalte(z, column + 3, feldtrenner);
}

// Puts the line prefix before page line line + 1, cut at the line's end.
extern "C" void fnv_ZeilenvorsatzEinfuegen(int line) {
  char* z = seite(line + 1);
  if (!z || line + 1 > LETZTE_SEITENZEILE || !zeilenvorsatz[0]) return;
  char t[ZEILENBREITE];
  plat::copy_text(t, zeilenvorsatz);
  plat::append_text(t, z);
  plat::copy_text(z, ZEILENBREITE, t);
}

// The value as text into text: with unit 0 in micrometres (three decimals fewer), else as
// fni_WertText writes it in that unit.
extern "C" void fnv_MikrometerText(char* text, double* value, int width, int decimals, int unit) {
  if (!text || !value) return;
  if (unit == 0) {
    double v = *value * 1000.0;
    int d = decimals - 3 < 0 ? 0 : decimals - 3;
    fni_WertText(text, &v, width, d, 0);
    return;
  }
  fni_WertText(text, value, width, decimals, unit);
}
