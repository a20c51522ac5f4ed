// Series evaluation: what happens after each finished series of samples.
// The series' mean, count and spread go to the current point's record; the
// point is completed when it has all its series, with the per-method work
// of a completed point (zero offset from the reference point, taper and
// circle fits, start temperatures); the point counters advance; every point
// is evaluated again and the result lines are rebuilt. Also the series logs
// "akegelanz.log" and "areihen.log", the replay of a stored series, the
// heading of an empty result list and the table of the instrument methods.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/parameter_internal.h"
#include "files/instrument_internal.h"
#include "files/result_calls.h"
#include "files/results_internal.h"
#include "kalk/configuration.h"
#include "kalk/instruments.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "placeholders.h"
#include "platform/text.h"
#include "run/evaluation_internal.h"
#include "run/run_internal.h"
#include "run/series_internal.h"

namespace kalk {
namespace {

// Series a point holds at most (method 15 with sub-method 1 takes six).
constexpr int reihen_max = 6;
// Lines the instrument table clears below its start line.
constexpr int messmittelzeilen = 401;
// The series logs.
constexpr const char* kegelanzlog = "akegelanz.log";
constexpr const char* reihenlog = "areihen.log";

// Working values of the series evaluation (not in the state file).
struct reihenzustand_t {
  kegelgeraden_t kegelgeraden;          // the taper lines of the current point
  double kreiszweit[reihen_max + 1];    // 1-based: second coordinate of each series (method 15, uv 1)
  int32_t geradegut;                    // the taper line of the point's last series was fitted
};
reihenzustand_t rz{};
const bool rz_gemerkt = zustand().keep({{&rz, sizeof rz}});

// Whether the method is a measuring-means method (9..11).
bool messmittelverfahren() { return amp.mv >= 9 && amp.mv <= 11; }

// The instrument heading of the result list: the text of instrument kind 4
// or the one of the other kinds (loaded from the language file).
char messmittelkopf[2][80] = {"", ""};
const bool kopf_gemerkt = zustand().keep({{&messmittelkopf, sizeof messmittelkopf}});
// The head of the measuring-means table, with or without kind 4.
const char* messmittelueberschrift(bool art4) { return messmittelkopf[art4 ? 1 : 0]; }

// Series 5 and 6 of the point whose record is M (an element of messerg),
// nullptr for a record outside the table.
messerg56_t* reihen56(const messerg_t& M) {
  const std::ptrdiff_t i = &M - messerg;
  return i >= 0 && i < PUNKTSAETZE ? &messerg56[i] : nullptr;
}

// Stores mean, count and spread of series r (0..5) of record M; series
// beyond the record's room are not stored.
void reihe_speichern(messerg_t& M, int r, double mittel, int n, double s) {
  if (r >= 0 && r < 4) {
    M.anzeige[r] = mittel;
    M.anzahl[r] = n;
    M.streuung[r] = s;
  } else if (r >= 4 && r < reihen_max) {
    if (messerg56_t* z = reihen56(M)) {
      z->anzeige[r - 4] = mittel;
      z->anzahl[r - 4] = n;
      z->streuung[r - 4] = s;
    }
  }
}

// The mean of series r (0..5) of record M; 0 beyond its room.
double reihenmittel(const messerg_t& M, int r) {
  if (r >= 0 && r < 4) return M.anzeige[r];
  if (r >= 4 && r < reihen_max) {
    const messerg56_t* z = reihen56(M);
    return z ? z->anzeige[r - 4] : 0.0;
  }
  return 0.0;
}

// Appends the two readings of the reference and of the current point to
// "akegelanz.log" under the given label.
void kegelanz_schreiben(const char* marke) {
  FILE* f = std::fopen(kegelanzlog, "a");
  if (!f) return;
  const int m = akt.mstelle;
  const messerg_t* M = (m >= 0 && m < PUNKTSAETZE) ? &messerg[m] : &messerg[0];
  std::fprintf(f,
               "\n----\n%s messerg[0].anzeige[0]=%12.4f  messerg[0].anzeige[1]=%12.4f "
               "messerg[%d].anzeige[0]=%12.4f messerg[%d].anzeige[1]=%12.4f",
               marke, messerg[0].anzeige[0], messerg[0].anzeige[1], m, M->anzeige[0], m,
               M->anzeige[1]);
  std::fclose(f);
}

// A display flag of the measuring-system configuration (5 angle
// deviations, 7 the test dimension P0).
bool anzeigeflag(int n) {
  const int32_t* f = zaehlkanalflag(n);
  return f && *f != 0;
}

// The nominal value of point s of instrument kind 4: parameter field 36
// plus the kind-4 table's entry.
double art4sollwert(int s) { return std::atof(parfeld[36].wert) + messmittel_zielposition(4, s); }

// Entry k (1-based) of column c of the position sets; 0 outside them.
double positionswert(int k, int c) { return k >= 1 && k <= positionen ? serie.posoffset[k][c] : 0.0; }

}  // namespace

// The target of point k of an instrument task of instrument kind `art`, as
// an offset from the instrument's reference: kind 4 the kind-4 table's
// entry, kinds 3 and 5 entry k of position set 2, kinds 1 and 2 the entry of
// position set 1 counted from the task's last point, other kinds entry k of
// position set 1; 0 outside the tables.
double messmittel_zielposition(int art, int k) {
  switch (art) {
    case 4: return k >= 1 && k <= 4 ? lauf.art4soll[k] : 0.0;
    case 3:
    case 5: return positionswert(k, 1);
    case 1:
    case 2: return positionswert(std::clamp(serie.anzahl[0], 0, positionen) - k + 1, 0);
    default: return positionswert(k, 0);
  }
}

namespace {

// The nominal difference of point m for the series log of the instrument
// methods: entry m of position set 2 (kind 3), of the kind-4 table (kind 4)
// or of position set 1; 0 outside the tables.
double solldifferenz(int m) {
  if (lauf.pruefmittelart == 3) return positionswert(m, 1);
  if (lauf.pruefmittelart == 4) return m >= 1 && m <= 4 ? lauf.art4soll[m] : 0.0;
  return positionswert(m, 0);
}

// Appends the finished series to "areihen.log" in the layout of the stored
// series file.
void reihenlog_schreiben() {
  FILE* f = std::fopen(reihenlog, "a");
  if (!f) return;
  if (akt.mstelle < 1 && lauf.reihe < 1) {
    fnv_DatumUhrzeit();
    std::fprintf(f, "\n===============================\n");
    std::fprintf(f, "\nMessreihen %s %s  Messverfahren=%d  -->glob.log=%d", akt.datum, akt.uhrzeit,
                 fni_AskMvCode(), glob.log);
  }
  if (lauf.reihe < 1) {
    if (!messmittelverfahren()) {
      std::fprintf(f, "\nmessstelle=%d", akt.mstelle);
    } else {
      std::fprintf(f, "\nmessstelle_R%1d=%d", lauf.pruefmittelart, akt.mstelle);
      if (lauf.pruefmittelart != 1 && lauf.pruefmittelart != 2)
        std::fprintf(f, "\nsolldiff=%12.5lf", solldifferenz(akt.mstelle));
    }
  }
  const int n = std::clamp(lauf.punktanzahl, 0, REIHE_MAX);
  std::fprintf(f, "\n#%d\n%d", lauf.reihe, n);
  for (int i = 1; i <= n; ++i)
    std::fprintf(f, "\ni=%2d x=%12.5lf y=%12.5lf z=%12.5lf", i, lauf.punktwerte[i], lauf.punkty[i],
                 lauf.punktz[i]);
  std::fprintf(f, "\n------------------------------");
  std::fclose(f);
}

// Span max(x) - min(x) of the samples of the current series.
double spanne_der_reihe() {
  const int n = std::clamp(lauf.punktanzahl, 0, REIHE_MAX);
  if (n < 1) return 0.0;
  double lo = lauf.punktwerte[1], hi = lauf.punktwerte[1];
  for (int i = 2; i <= n; ++i) {
    lo = std::min(lo, lauf.punktwerte[i]);
    hi = std::max(hi, lauf.punktwerte[i]);
  }
  return hi - lo;
}

// Work of a finished series of the measuring-instrument methods: the raw
// value, the span of kind 4 and the zero step of kinds 0 and 6. Always
// completes the point.
void messmittelreihe(int m, double xq) {
  if (m >= 1 && m < punktgrenze()) {
    messpunkt[m][0] = xq;
    if (lauf.pruefmittelart == 4) lauf.spanne[m] = spanne_der_reihe();
    if ((lauf.pruefmittelart == 0 || lauf.pruefmittelart == 6) && m == 1) {
      if (akt.punkte <= 1)
        lauf.nullversatz = messpunkt[1][0] - lauf.bezugsmass;
      else
        messpunkt[1][0] += lauf.nullversatz;
      if (akt.messsystemmodus == 4) lauf.nullversatz = 0.0;
    }
  }
}

// The per-series fits of the taper methods, of method 16 and of method 15
// with sub-method 1 (second coordinate of the series). A fit that fails
// stores nothing.
void reihenanpassungen(int m, int r, int n) {
  double* x = lauf.punktwerte;
  double* z = lauf.punktz;
  kegelgeraden_t* g = &rz.kegelgeraden;
  const int kv = glob.kegelverfahren;
  if (amp.mv == 16) {
    if (m == 0) {
      if (r == 1) fnv_Bezugsversatz();
      if (r > 1) fni_Kegelgewinde(r - 2, x, z, n, g);
    } else {
      fni_Kegelgewinde(r < 2 ? r + 2 : r - 2, x, z, n, g);
    }
  } else if (kv == 3 && m > 0) {
    fni_AusgleichsgeradeOrthogonal(r, x, z, n, g);
  } else if (kv == 5 || kv == 6) {
    if (m > 0) {
      rz.geradegut = fni_AusgleichsgeradeXZ(z, x, n, g) == 0;
    } else if (kv == 6 || r == 1) {
      lauf.kegel_zmittel = fnd_Mittelwert(z, n);
    }
  }
  if (amp.mv == 15 && amp.uv == 1 && r >= 0 && r < reihen_max) rz.kreiszweit[r + 1] = z[1];
}

// Work of a completed point m > 0: start temperatures, taper diameters,
// circle fit and plane distances. The taper values of the point are
// cleared before its fit, so a failed fit leaves the point without a
// diameter rather than with one of an earlier measurement.
void punkt_abschliessen(int m, double xq) {
  const int kv = glob.kegelverfahren;
  lauf.starttemperatur[3] = lauf.temperatur_aktuell[3];
  if (amp.mv != 5 && amp.mv != 6 && !messmittelverfahren())
    lauf.starttemperatur[2] = lauf.temperatur_aktuell[2];
  // A sub-method that measures with two readings starts the scales anew too.
  if (par.auswertungsschalter) {
    lauf.starttemperatur[0] = lauf.temperatur_aktuell[0];
    lauf.starttemperatur[1] = lauf.temperatur_aktuell[1];
  }
  double d = 0.0, w = 0.0;
  int richtung = 0;
  kegelgeraden_t* g = &rz.kegelgeraden;
  if (kv == 3 || amp.mv == 16 || kv == 5 || (kv == 6 && !lauf.kegelteilung)) kegelwerte_loeschen(m);
  if (kv == 3 || amp.mv == 16) {
    bool gut = true;
    if (amp.mv == 16 && fni_Kegelgewinde(5, lauf.punktwerte, lauf.punktz,
                                         std::clamp(lauf.punktanzahl, 0, REIHE_MAX), g) == -1)
      gut = false;
    if (gut && fni_DurchmesserWinkel(g, &d, &w, &richtung) == -1) gut = false;
    if (gut) {
      if (m == 1) {
        fnv_Bezugsversatz();
        lauf.kegelvorzeichen = g->linie[0].z > g->linie[1].z ? -1 : 1;
      }
      if (kv == 3) {
        d += fnd_KugelKorrekturKegel3(akt.meku, w, richtung);
      } else {
        d += fnd_KugelKorrekturGewinde(akt.meku, w, richtung, d);
        w = lauf.kegelwinkel_gemessen;
      }
      fnv_DurchmesserTemperatur(&d);
      fnv_KegelPunktwerte(1, m, &d, &w, &richtung, nullptr, nullptr);
    }
  } else if (kv == 5 || (kv == 6 && !lauf.kegelteilung)) {
    if (rz.geradegut && fni_KegelRegression(g->linie[0].x, g->linie[0].z, &d, &w, &richtung,
                                            lauf.kegel_zmittel) != -1) {
      if (kv == 5) fnd_Temperaturausgleich(&d);
      fnv_KegelPunktwerte(1, m, &d, &w, &richtung, nullptr, nullptr);
    }
  } else if (kv == 6) {
    glob.temperatur_normal = messerg[m].temperatur;
    if (m > 1) {
      double zusatz = -(xq - lauf.bezugsmass);
      fnv_KegelPunktwerte(2, m, &zusatz, &w, &richtung, nullptr, nullptr);
    }
  }
  if (amp.mv == 15) {
    double durchmesser = 0.0;
    int ok;
    if (amp.uv == 1) {
      // The six series means, 1-based, over their second coordinates.
      double x6[reihen_max + 1] = {};
      for (int r = 0; r < reihen_max; ++r) x6[r + 1] = reihenmittel(messerg[m], r);
      ok = fni_KreisAnpassen(m, x6, rz.kreiszweit, reihen_max, &durchmesser);
    } else {
      ok = fni_KreisAnpassen(m, lauf.punktwerte, lauf.punktz,
                             std::clamp(lauf.punktanzahl, 0, REIHE_MAX), &durchmesser);
    }
    if (ok != -1) {
      messpunkt[m][1] = durchmesser;
      lauf.kreisdurchmesser[m] = durchmesser;
    }
  }
  const int n = std::clamp(lauf.punktanzahl, 0, REIHE_MAX);
  if (amp.mv != 19 && lauf.xyzmodus) {
    const double a = fnd_PunktEbeneAbstand(m, lauf.punktwerte, lauf.punkty, lauf.punktz, n);
    if (a != -1.0 && a != -2.0) {
      messerg[m].anzeige[0] = 0.0;
      messerg[m].anzeige[1] = a;
    }
  }
  if (amp.mv == 19) {
    const double a = fnd_EbenenAbstand(m, lauf.punktwerte, lauf.punkty, lauf.punktz, n);
    if (a != -1.0 && a != -2.0) {
      messerg[m].anzeige[0] = 0.0;
      messerg[m].anzeige[1] = a;
    }
  }
}

// The zero offset is 0 for the methods whose result needs no reference.
bool ohne_nullversatz() {
  const int mv = amp.mv, uv = amp.uv;
  if (mv == 1 && uv == 1) return true;
  if ((mv == 2 || mv == 13 || mv == 15) && uv > 0) return true;
  if (mv == 4 && uv == 1) return true;
  if (glob.kegelverfahren == 4) return true;
  if (mv == 8 || mv == 19) return true;
  if (mv == 16 && !(uv == 0 && fnl_OptionWert(100) == 0 && messsystem.spannrichtung != 0))
    return true;
  return false;
}

// A finished series (kind 1): store, decide, complete, count.
void reihe_auswerten() {
  const int r = lauf.reihe;
  const int m = akt.mstelle;
  const bool platz = m >= 0 && m < punktgrenze();
  if (glob.log) {
    kegelanz_schreiben("AuswME2");
    if (glob.log == 2) fnv_MessreiheLesen();
    kegelanz_schreiben("AuswME3");
    reihenlog_schreiben();
  }
  const int n = std::clamp(lauf.punktanzahl, 0, REIHE_MAX);
  const double xq = lauf.mittelwert;
  fnv_V24OutWert(xq, 0);
  // After the reference of the plain, thread and set methods the stand
  // lifts by the free travel and the difference to the gauge's size.
  if (messsystem.standart != 0 && m == 0 && (amp.mv == 1 || amp.mv == 3 || amp.mv == 14))
    fnv_StandAbheben(fnl_OptionWert(56) + (akt.nennmass - lauf.bezugsmass));
  int fertig = 1;
  if (!messmittelverfahren()) {
    if (platz) {
      messerg_t& M = messerg[m];
      M.zusatz = lauf.zachsaktiv ? lauf.punktzweit[n] : 0.0;
      reihe_speichern(M, r, xq, n, lauf.punktstreuung);
    }
    const int doppelt = (amp.mv == 2 || amp.mv == 13 || amp.mv == 15) ? 1 : 0;
    fertig = fnb_PunktFertig(1, r, doppelt);
    if (r == 0) lauf.kegelz_hinweis = lauf.zwert > 19999.0 ? 0.0 : lauf.zwert;
    if (platz && amp.mv == 7 && amp.uv < 2 && r + 1 < 4) {
      messerg_t& M = messerg[m];
      if (lauf.onlinezanzeige && lauf.kegelseite == 1)
        M.anzeige[r + 1] = lauf.zmittel;
      else if (lauf.jochgeraet && lauf.kegelseite == 0)
        M.anzeige[r + 1] = lauf.ymittel;
      else M.anzeige[r + 1] = kegel_y();  // the position typed in the taper window
    }
    if (platz && amp.mv == 12) messerg[m].anzeige[1] = kegel_y();
  } else {
    messmittelreihe(m, xq);
  }
  reihenanpassungen(m, r, n);
  if (platz && r < 4) messerg[m].anzeige[r] = xq;
  if (!fertig) {
    lauf.reihe = r + 1;
    return;
  }
  // The setting standard's temperature, which the corrections to 20 degC read.
  if (m == 0) glob.temperatur_normal = lauf.arbeitstemperatur[3];
  if (m == 0 || (m == 1 && messmittelverfahren() &&
                 (lauf.pruefmittelart == 0 || lauf.pruefmittelart > 3)))
    fnd_GestellTemperaturkorrektur(0, xq, platz ? messerg[m].zusatz : 0.0);
  if (m > 0 && platz) punkt_abschliessen(m, xq);
  if (m == 0) {
    const bool kegel56 = glob.kegelverfahren == 5 || glob.kegelverfahren == 6;
    lauf.nullversatz = (kegel56 ? messerg[0].anzeige[0] : xq) - lauf.bezugsmass;
    // A gauge-block set measured against its reference blocks: the zero
    // offset from the current block's reference block.
    if (amp.mv == 14 && glob.satzmessart == 1) lauf.nullversatz = xq - glob.referenzmass;
    // Instrument kind 5 in reference mode 2 keeps the offset for the next
    // task start.
    if (messmittelverfahren() && lauf.pruefmittelbezug == 2 && lauf.pruefmittelart == 5) {
      lauf.nullversatz_kopie = lauf.nullversatz;
      lauf.nullversatz_gemerkt = 1;
    }
  }
  if (ohne_nullversatz()) lauf.nullversatz = 0.0;
  akt.punkte = std::max(akt.punkte, m);
  akt.mstelle = akt.punkte + 1;
  if (lauf.kegelteilung) akt.punkte -= 1;
  lauf.reihe = 0;
}

// The deviation a result line of the instrument methods shows for point s
// by the instrument kind (kind 4: the span of the point).
double messmittelabweichung(int s) {
  const int art = lauf.pruefmittelart;
  const double e1 = messpunkt[s][1];
  const double ziel = messmittel_zielposition(art, s);
  switch (art) {
    case 3: return -(e1 - lauf.pruefmittelmass2 - ziel);
    case 4: return lauf.spanne[s];
    case 5: {
      const double d = e1 - lauf.pruefmittelmass2 - ziel;
      return lauf.pruefmittelbezug == 2 ? -d : d;
    }
    default: return -(e1 - lauf.pruefmittelmass - ziel);
  }
}

// Appends a length (width 10, current decimals and unit) to the line.
void laenge_anfuegen(char* zeile, size_t groesse, double wert) {
  char t[64];
  fni_WertText(t, &wert, 10, nachkomma, akt.zoll);
  std::strncat(zeile, t, groesse - std::strlen(zeile) - 1);
}

// Appends a text to the line, within its room.
void anfuegen(char* zeile, size_t groesse, const char* text) {
  std::strncat(zeile, text, groesse - std::strlen(zeile) - 1);
}

// Line s + 1 of the result list for point s: number, the bending-corrected
// value of method 13, the result (or P0 with the deviation), the
// out-of-tolerance mark, the nominal of instrument kind 4, the deviation
// (as an angle for the taper methods with angle display) and the angle
// deviation of method 16.
void punktzeile(int s) {
  char zeile[ZEILENBREITE] = "";
  const size_t g = sizeof zeile;
  if (amp.mv == 5 && s >= 1 && s < PUNKTSAETZE)
    std::snprintf(zeile, g, "%3d/%2d", messerg[s - 1].gaenge, messerg[s].gaenge);
  else
    std::snprintf(zeile, g, "%3d  ", s);
  const double e1 = messpunkt[s][1];
  if (fnb_PunktOhneErgebnis(s)) {
    // No result: the mark in place of the value and the deviation, no mark
    // of a verdict.
    anfuegen(zeile, g, "     -    ");
    if ((amp.mv >= 7 && amp.mv <= 12) || glob.toleranzart < 2) anfuegen(zeile, g, "     -    ");
    anfuegen(zeile, g, "ABC ");
    if (s + 1 <= LETZTE_SEITENZEILE) plat::copy_text(seitenzeile[s], zeile);
    return;
  }
  if (amp.mv == 13) {
    laenge_anfuegen(zeile, g, e1 - fnd_Aufbiegungskorrektur(akt.massc));
    anfuegen(zeile, g, " ->");
  }
  if (anzeigeflag(7) && (amp.mv == 3 || (amp.mv == 4 && amp.uv == 1))) {
    anfuegen(zeile, g, "P0");
    laenge_anfuegen(zeile, g, lauf.pruefmass_p0 + messerg[s].abweichung);
  } else {
    laenge_anfuegen(zeile, g, e1);
  }
  double abw = messerg[s].abweichung;
  if (amp.mv == 8 || glob.kegelverfahren == 4) abw = messerg[s].relativ;
  if (!messmittelverfahren()) {
    const double aus = fnd_AusserToleranz(s, 0.0);
    if (amp.mv == 12) {
      if (std::fabs(messerg[s].abweichung) > 0.000001) zeile[0] = '!';
    } else if (akt.mitabweichung && aus != 0.0 && glob.kegelverfahren != 1) {
      zeile[0] = '!';
      akt.aussertoleranz = 1;
    }
  } else {
    if (fnb_MessmittelAusserToleranz(s)) {
      zeile[0] = '!';
      akt.aussertoleranz = 1;
    }
    if (lauf.pruefmittelart == 4) laenge_anfuegen(zeile, g, art4sollwert(s));
    abw = messmittelabweichung(s);
  }
  char t[64];
  if (glob.kegelverfahren > 1 && anzeigeflag(5)) {
    fncp_WinkelText(t, abw);
    anfuegen(zeile, g, "     ");
  } else {
    fni_WertText(t, &abw, 10, nachkomma, akt.zoll);
  }
  if ((amp.mv >= 7 && amp.mv <= 12) || glob.toleranzart < 2) anfuegen(zeile, g, t);
  anfuegen(zeile, g, "ABC");
  if (amp.mv == 16) {
    char w[64];
    fncp_WinkelText(w, messerg[s].relativ);
    anfuegen(zeile, g, "   ");
    anfuegen(zeile, g, w);
  }
  if (amp.mv > 17) std::snprintf(zeile, g, "%sich habe gerechnet ...", t);
  anfuegen(zeile, g, " ");
  if (s + 1 <= LETZTE_SEITENZEILE) plat::copy_text(seitenzeile[s], zeile);
}

// The common end of every kind except 8: evaluate every point and rebuild
// the result list. Returns 0 when every point is measured.
int gemeinsames_ende() {
  if (glob.kegelverfahren == 6 && akt.mstelle == punktgrenze() - 1) lauf.kegelteilung = 1;
  akt.punkte = std::min(akt.punkte, lauf.punktzahl);
  akt.punkte = std::clamp(akt.punkte, 0, punktgrenze() - 1);
  akt.aussertoleranz = 0;
  for (int a = 1; a <= akt.punkte; ++a) fnv_PunktAuswerten(a);
  // After every point: taper method 1 renews the relative deviations of the
  // earlier points with each later one.
  for (int a = 1; a <= akt.punkte; ++a) tabellenwerte_setzen(a);
  for (int s = 1; s <= akt.punkte; ++s) punktzeile(s);
  if (messmittelverfahren() || amp.mv == 17) {
    int z = 1;
    fnv_MessmittelTabelle(&z);
  } else {
    fnl_ErgebnisTabelle(1, 1);
  }
  const int ergebnis = akt.mstelle > lauf.punktzahl ? 0 : 1;
  if (akt.punkte + 2 <= LETZTE_SEITENZEILE + 1) plat::copy_text(seitenzeile[akt.punkte + 1], " ");
  if (fnl_OptionWert(104) && akt.mstelle > 1 && lauf.autoprotokoll) {
    char name[] = "brelwcal.db";
    char* argv[1] = {name};
    ergebnisaufrufe.fnl_DbDateien(3, argv);
  }
  return ergebnis;
}

// Kind 8: the heading of an empty result list.
void kopf_schreiben() {
  if (messmittelverfahren() || amp.mv == 17) {
    int z = 1;
    fnv_MessmittelKopf(&z);
    plat::copy_text(seitenzeile[1], "");
    plat::copy_text(seitenzeile[2], messmittelueberschrift(lauf.pruefmittelart == 4));
    plat::copy_text(seitenzeile[3], " ");
    return;
  }
  int letzte = fnl_ErgebnisTabellenkopf(1, 1);
  if (letzte < 3) {
    plat::copy_text(seitenzeile[1], "");
    letzte = fnl_ErgebnisTabellenkopf(2, 1);
  }
  if (letzte + 1 <= LETZTE_SEITENZEILE + 1) plat::copy_text(seitenzeile[letzte], " ");
}

}  // namespace

// The limit of the point numbers: points lie below it (41 with option 89, else the table size).
int punktgrenze() { return fnl_OptionWert(89) ? 41 : PUNKTSAETZE; }

// Writes the result-list line of point s, for a point of the table.
void ergebniszeile(int s) {
  if (s >= 1 && s < PUNKTSAETZE) punktzeile(s);
}

}  // namespace kalk

using namespace kalk;

// 1 when series r (0-based) completes the current point, else 0. a must
// be 1; doppelt is 1 for methods 2, 13 and 15. The series a point needs
// depend on the method, the sub-method and the taper method; method 16 has
// its own rules.
extern "C" int fnb_PunktFertig(int a, int r, int doppelt) {
  if (a != 1) return 0;
  const int mv = amp.mv, uv = amp.uv, kv = glob.kegelverfahren;
  const bool null = akt.mstelle == 0;
  int bedarf = 1;
  if (mv == 16) {
    const int c = messsystem.spannrichtung;
    const bool gleich = uv == c || c == 4;
    bedarf = null ? (gleich ? 2 : 4) : (gleich ? 3 : 1);
    if (fnl_OptionWert(100) == 0) {
      if (innenmessung)
        bedarf = null ? 2 : 3;
      else if (!null)
        bedarf = 3;
    }
    if (uv == 0 && fnl_OptionWert(100) == 0 && c != 0) bedarf = null ? 1 : 2;
  } else if (mv == 1 && uv == 1) {
    bedarf = 2;
  } else if (doppelt && (mv == 2 || mv == 13 || mv == 15) && uv > 0) {
    bedarf = (!null && mv == 15 && uv == 1) ? 6 : 2;
  } else if (mv == 4 && uv == 1) {
    bedarf = null ? 2 : 3;
  } else if (kv == 2) {
    bedarf = null ? 1 : 2;
  } else if (kv == 3) {
    bedarf = null ? 2 : 3;
  } else if (kv == 4) {
    bedarf = null ? 2 : 4;
  } else if (kv == 5) {
    bedarf = null ? 2 : 1;
  } else if (mv == 8) {
    bedarf = null ? 2 : 4;
  } else if (mv == 19) {
    bedarf = 2;
  }
  return r + 1 >= bedarf ? 1 : 0;
}

// Evaluates a series or moves between measuring points (kind 1 a series
// is finished, 2 repeat the last point, 3 go to point `value`, 4 continue
// after the last point, 5 start again, 6 renew the date and time texts, 8
// the heading of an empty result list; other kinds only evaluate and
// rebuild). Returns 1 while points remain, 0 when every point of the task
// is measured; kind 8 always 1.
extern "C" int fnb_AuswertenMessreihe(int kind, int value) {
  if (kind == 8) {
    kopf_schreiben();
    return 1;
  }
  if (kind != 1 && kind != 5 && kind != 6) lauf.reihe = 0;
  if (kind == 5 && akt.ausgewertet != 16) lauf.reihe = 0;
  const int m = akt.mstelle;
  // A finished series takes the temperatures the sensors read now.
  if (kind == 1) temperaturen_messen();
  if (m >= 0 && m < punktgrenze()) {
    messerg[m].temperatur2 = lauf.arbeitstemperatur[1];
    messerg[m].temperatur = lauf.objektfuehler ? lauf.arbeitstemperatur[0] : lauf.arbeitstemperatur[3];
    // The record shows the temperatures of the gauge's points.
    if (m > 0) {
      glob.temperatur_lehre = lauf.lehrentemperatur = messerg[m].temperatur;
      glob.temperatur_massstab = messerg[m].temperatur2;
    }
  }
  if (kind == 2 || kind == 3 || kind == 5) lauf.kegelteilung = 0;
  if ((kind == 2 || kind == 3) && glob.kegelverfahren == 6) lauf.punktzahl = punktgrenze() - 1;
  switch (kind) {
    case 1:
      reihe_auswerten();
      break;
    case 2:
      akt.punkte = std::max(akt.punkte - 1, 0);
      akt.mstelle = akt.punkte + 1;
      // The repeated point no longer counts: its taper values go with it.
      if (akt.mstelle < punktgrenze()) kegelwerte_loeschen(akt.mstelle);
      break;
    case 3:
      // A point beyond the records is refused; the counters stay.
      if (value >= 0 && value < punktgrenze()) akt.mstelle = value;
      break;
    case 4:
      akt.mstelle = akt.punkte + 1;
      break;
    case 5:
      akt.punkte = 0;
      alle_kegelwerte_loeschen();
      break;
    case 6:
      fnv_DatumUhrzeit();
      break;
    default:
      break;
  }
  return gemeinsames_ende();
}

// The heading of the instrument methods' table: the line number in and the
// next line number out. The column heads come from the result tables'
// heading.
extern "C" void fnv_MessmittelKopf(int* zeile) {
  if (!zeile) return;
  *zeile = fnl_ErgebnisTabellenkopf(*zeile, 1) + 1;
}

// The table of the instrument methods from line L = *zeile: lines L + 1
// to L + 401 cleared, then per point the number, the nominal value, the
// value and the deviation by instrument kind. The next line number out.
extern "C" void fnv_MessmittelTabelle(int* zeile) {
  if (!zeile) return;
  const int L = std::max(*zeile, 0);
  char leer[81];
  std::memset(leer, ' ', 80);
  leer[80] = 0;
  for (int i = L + 1; i <= L + messmittelzeilen && i <= LETZTE_SEITENZEILE; ++i)
    plat::copy_text(seitenzeile[i - 1], leer);
  const int punkte = std::clamp(akt.punkte, 0, messpunkte);
  for (int a = 1; a <= punkte && L + a <= LETZTE_SEITENZEILE; ++a) {
    const double e1 = messpunkt[a][1], e2 = messpunkt[a][2];
    double s = 0.0, abw = 0.0, wert = 0.0;
    const int art = lauf.pruefmittelart;
    fnv_ZahlInSeitenzeile(L + a - 1, 0, a);
    if (art == 4) {
      s = art4sollwert(a);
      abw = lauf.spanne[a];
      fnv_WertInSeitenzeile(L + a - 1, 8, &s);
      fnv_WertInSeitenzeile(L + a - 1, 24, &abw);
      continue;
    }
    const double ziel = messmittel_zielposition(art, a);
    if (art == 3) {
      s = lauf.pruefmittelmass2 + ziel;
      abw = -(e1 - s);
      wert = e1;
    } else if (art == 5) {
      s = lauf.pruefmittelmass2 + ziel;
      abw = e1 - s;
      if (lauf.pruefmittelumkehr) abw = -abw;
      if (lauf.pruefmittelbezug == 2) abw = -abw;
      wert = e1;
    } else if (art == 1 || art == 2) {
      s = lauf.pruefmittelmass + ziel;
      abw = -(e1 - s);
      wert = e1;
    } else {
      s = lauf.pruefmittelmass + ziel;
      abw = -(e2 - s);
      wert = e2;
    }
    fnv_WertInSeitenzeile(L + a - 1, 6, &s);
    fnv_WertInSeitenzeile(L + a - 1, 19, &wert);
    fnv_WertInSeitenzeile(L + a - 1, 31, &abw);
  }
  *zeile = L + punkte + 1;
}
