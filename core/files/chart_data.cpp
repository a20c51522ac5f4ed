// Chart data of the measuring-instrument tasks: per chart the axis ranges
// with their divisions and decimals, up to four curves as integer points in
// a frame of 0 to 1000 per axis, the headline, the unit texts and the legend.
// Chart 0 shows the deviations of the main series over position, chart 1 the
// fine (ft) series. The core does not draw; the shell and the printing
// library draw from these records.
#include <algorithm>
#include <cmath>

#include "config/configuration_internal.h"
#include "config/parameter_internal.h"
#include "config/value_texts.h"
#include "files/instrument_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/text.h"

using namespace kalk;

namespace {

// The deviation-axis steps (thousandths of the shown unit).
constexpr int stufen[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
constexpr int groesste_stufe = 10000;

// Frame of each chart from its last axis call (millimetres).
double xanfang[2], xspanne[2], yanfang[2], yspanne[2];

// The curve points: (x, y) pairs, point 1 first.
int punkte[(positionen + 1) * 2];

char kopfzeile[160];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt =
    kalk::zustand().keep(xanfang, xspanne, yanfang, yspanne, punkte, kopfzeile);

// Whether the display is in inches.
bool zoll() { return akt.zoll != 0; }

// Column-1 deviation of the ft series and the fmax deviation at point i.
double ft_abweichung(int i) {
  return -(messpunkt[i][4] - (serie.startpos[1] + serie.posoffset[i][1]));
}
// The fmax deviation at point i, with the signs of the display kind and the sign reversal.
double fmax_abweichung(int i) {
  double m = messpunkt[i][4] - serie.startpos[1] - serie.posoffset[i][1];
  if (par.anzeigeart == 2) m = -m;
  if (lauf.vorzeichenumkehr) m = -m;
  return m;
}

// A comparison series: method 10's procedure 0 with sub-method 1.
bool vergleichsreihe() { return messsystem.verfahren10 == 0 && amp.uv == 1; }

// A scaled chart value as a whole number (truncated). Measured values may
// be anything: beyond a million frame units every chart is off its frame,
// so the value is held there, and one that is no number counts as 0.
int achsganz(double wert) {
  constexpr double grenze = 1e6;
  return ganzzahl(std::clamp(wert, -grenze, grenze));
}

// Scales a value into the 0..1000 frame; the caller has checked the span.
int skaliert(double wert, double anfang, double spanne) {
  return achsganz((wert - anfang) * 1000.0 / spanne);
}

// Whether chart j has a usable frame to scale curves into.
bool rahmen(int j) { return xspanne[j] > 0.0 && yspanne[j] > 0.0; }

// Point i (1-based) of the curve array.
void punkt(int i, int x, int y) {
  punkte[2 * (i - 1)] = x;
  punkte[2 * (i - 1) + 1] = y;
}

// Deviation ranges of both charts (millimetres).
void abweichungsbereiche(double lo[2], double hi[2]) {
  const double* w = serie.fehlerwert;
  int s = term_gemessen(f_ft) ? 3 : term_gemessen(f_fges) ? 2 : (term_gemessen(f_fe) || term_gemessen(f_fme)) ? 1 : 0;
  if (term_gemessen(f_fmax)) s += 4;
  lo[0] = lo[1] = hi[0] = hi[1] = 0.0;
  const int g = gemessene(0), g1 = gemessene(1);
  switch (s) {
    case 3:
      for (int i = 1; i <= g1; ++i) {
        const double t = ft_abweichung(i);
        if (i == 1 || t < lo[1]) lo[1] = t;
        if (i == 1 || t > hi[1]) hi[1] = t;
      }
      [[fallthrough]];
    case 2:
      if (term_gemessen(f_fges))
        for (int i = 1; i <= g; ++i) lo[0] = std::min({lo[0], vorwaerts(i), rueckwaerts(i, g)});
      [[fallthrough]];
    case 1: {
      for (int i = 1; i <= g; ++i) lo[0] = std::min(lo[0], vorwaerts(i));
      const double spanne = term_gemessen(f_fges) ? w[f_fges]
                            : term_gemessen(f_fe)  ? w[f_fe]
                            : term_gemessen(f_fme) ? w[f_fme]
                                                 : 0.0;
      hi[0] = lo[0] + spanne;
      break;
    }
    case 5:
      for (int i = 1; i <= g; ++i) {
        const double f = lauf.vorzeichenumkehr ? -vorwaerts(i) : vorwaerts(i);
        lo[0] = std::min(lo[0], f);
        hi[0] = std::max(hi[0], f);
      }
      [[fallthrough]];
    case 4:
      for (int i = 1; i <= g1; ++i) {
        lo[0] = std::min(lo[0], fmax_abweichung(i));
        hi[0] = std::max(hi[0], fmax_abweichung(i));
      }
      break;
    default:
      hi[0] = hi[1] = 0.003;
      break;
  }
  if (!term_gemessen(f_ft)) {
    lo[1] = 0.0;
    hi[1] = 0.003;
  }
}

// The deviation axis of chart j: lo and hi become micrometres (in the inch
// display the matching unit), with the divisions.
int abweichungsachse(int j, double& lo, double& hi, bool kleiner_bereich) {
  if (zoll()) {
    lo = lo / zoll_mm * 10.0;
    hi = hi / zoll_mm * 10.0;
  }
  const int q = achsganz((hi - lo) * 1000.0 / 4.0);
  int w = groesste_stufe;
  for (int st : stufen)
    if (st > q) {
      w = st;
      break;
    }
  int teilung;
  if (j == 0) {
    int d = achsganz(-lo * 1000.0 / w) + 1;
    if (d > 5) d = 6;
    int e = achsganz(hi * 1000.0 / w) + 1;
    if (e > 5) e = 6;
    lo = -d * w;
    hi = e * w;
    teilung = d + e < 3 ? 4 : d + e;
    if (kleiner_bereich) {
      lo = -0.1;
      hi = 0.1;
      teilung = 2;
    }
  } else {
    const int h = lo < 0 ? -1 : 1;
    int d = achsganz(lo * 1000.0 * h / w);
    if (h == -1) d = -d - 1;
    lo = d * w;
    const int h2 = hi < 0 ? -1 : 1;
    int e = achsganz(hi * 1000.0 * h2 / w);
    e = h2 == -1 ? -e : e + 1;
    hi = e * w;
    teilung = std::clamp(achsganz((hi - lo) / w), 2, 5);
  }
  if (zoll()) {
    lo = lo * zoll_mm / 10.0;
    hi = hi * zoll_mm / 10.0;
  }
  return teilung;
}

// The position axis of column j: start, end and divisions (millimetres).
// A column without positions has no span.
int positionsachse(int j, double& anfang, double& ende) {
  const int n = positionszahl(j);
  anfang = ende = serie.startpos[j];
  if (n < 1) return 0;
  const double letzter = serie.posoffset[n][j];
  if (serie.schritt[j] > 0.0) {
    const int k = std::max((n - 2) / 5 + 1, 1);
    int teile = achsganz(letzter / serie.schritt[j] / k);
    if (k * teile < n - 1) ++teile;
    ende = anfang + k * serie.schritt[j] * teile;
    return teile;
  }
  ende = anfang + letzter;
  return 5;
}

// An axis's range (start and end, in millimetres) in the display unit: in
// inches when the display shows inches. Answers the axis's unit code,
// code_zoll or code_mm.
int in_anzeigeeinheit(double* bereich, int code_zoll, int code_mm) {
  if (!zoll()) return code_mm;
  bereich[0] /= zoll_mm;
  bereich[1] /= zoll_mm;
  return code_zoll;
}

}  // namespace

// 1 when the chart switch is on, else 0.
extern "C" int fnb_ChartOn(void) { return konf.grafikschalter != 0; }

// The axis record and the range record of chart a > 0 ? 1 : 0. Without a
// chart only axis[0] := 0. A chart whose positions have no span reports 0
// x divisions and keeps no frame for its curves.
extern "C" void fnv_ChartSchwarzeAchse(int a, int* axis, double* range) {
  const int j = a > 0 ? 1 : 0;
  if (!axis) return;
  const bool keine = amp.mv < 9 || amp.mv > 11 || (j == 1 && !term_gemessen(f_ft)) ||
                     (!term_gemessen(f_fe) && !term_gemessen(f_fme) && !term_gemessen(f_fmax));
  xspanne[j] = yspanne[j] = 0.0;
  if (keine || !range) {
    axis[0] = 0;
    return;
  }
  double lo[2], hi[2];
  abweichungsbereiche(lo, hi);
  const bool klein = fnl_OptionWert(14) > 0 && hi[0] - lo[0] < 0.0003;
  const int teilung = abweichungsachse(j, lo[j], hi[j], j == 0 && klein);
  range[2] = lo[j];
  range[3] = hi[j];
  axis[1] = teilung;
  yanfang[j] = lo[j] / 1000.0;
  yspanne[j] = (hi[j] - lo[j]) / 1000.0;
  axis[3] = in_anzeigeeinheit(range + 2, 3, 1);
  double anfang, ende;
  int teile = positionsachse(j, anfang, ende);
  if (j == 0 && par.anzeigeart != 0 && term_gemessen(f_fmax)) {
    double anfang1, ende1;
    positionsachse(1, anfang1, ende1);
    if (positionszahl(1) > 0 && (anfang1 < anfang || ende1 > ende)) {
      anfang = std::min(anfang, anfang1);
      ende = std::max(ende, ende1);
      teile = 5;
    }
  }
  if (!(ende > anfang)) teile = 0;
  range[0] = anfang;
  range[1] = ende;
  axis[0] = teile;
  xanfang[j] = anfang;
  xspanne[j] = teile > 0 ? ende - anfang : 0.0;
  axis[2] = in_anzeigeeinheit(range, 4, 2) + j + 1;
}

// The ft interval on chart 0's position axis; 0, 0 for chart 1 or without ft.
extern "C" void fnv_ChartGrueneAchse(int a, int* marks) {
  if (!marks) return;
  marks[0] = marks[1] = 0;
  if (a > 0 || !term_gemessen(f_ft) || !(xspanne[0] > 0.0)) return;
  const double d = serie.startpos[1] - serie.startpos[0];
  const int n = positionszahl(1);
  const double letzter = n > 0 ? serie.posoffset[n][1] : 0.0;
  marks[0] = achsganz(d * 1000.0 / xspanne[0]);
  marks[1] = achsganz((d + letzter) * 1000.0 / xspanne[0]);
}

// The measured deviations of chart a > 0 ? 1 : 0.
extern "C" void fnv_ChartSchwarzeKurve(int a, int* count, int** points) {
  const int j = a > 0 ? 1 : 0;
  int n = 0;
  if (rahmen(j)) {
    if (vergleichsreihe()) {
      n = gemessene(1);
      for (int i = 1; i <= n; ++i) {
        const double y = (messpunkt[i][2] - messpunkt[1][2]) - (serie.posoffset[i][0] - serie.posoffset[1][0]);
        punkt(i, skaliert(serie.startpos[1] + serie.posoffset[i][1], xanfang[0], xspanne[j]),
              skaliert(y, yanfang[j], yspanne[j]));
      }
    } else {
      n = gemessene(j);
      for (int i = 1; i <= n; ++i) {
        const double y = j == 0 ? vorwaerts(i) : ft_abweichung(i);
        punkt(i, skaliert(serie.startpos[j] + serie.posoffset[i][j], xanfang[j], xspanne[j]),
              skaliert(y, yanfang[j], yspanne[j]));
      }
    }
  }
  if (count) *count = n;
  if (points) *points = punkte;
}

// The green curve is always empty.
extern "C" void fnv_ChartGrueneKurve(int /*a*/, int* count) {
  if (count) *count = 0;
}

// The largest jump of the forward deviations of chart 0: two points.
extern "C" void fnv_ChartRoteKurve(int a, int* count, int** points) {
  int n = 0, k = 0;
  double d1 = 0.0, d2 = 0.0;
  if (a <= 0 && rahmen(0) && !vergleichsreihe() && groesster_sprung(false, k, d1, d2)) {
    const double p1 = serie.startpos[0] + serie.posoffset[k][0];
    const double p2 = serie.startpos[0] + serie.posoffset[k + 1][0];
    punkt(1, skaliert(p1, xanfang[0], xspanne[0]), skaliert(d1, yanfang[0], yspanne[0]));
    punkt(2, skaliert(p2, xanfang[0], xspanne[0]), skaliert(d2, yanfang[0], yspanne[0]));
    n = 2;
  }
  if (count) *count = n;
  if (points) *points = punkte;
}

// The second series of chart 0: the backward run of method 9, the fmax
// series of methods 10 and 11.
extern "C" void fnv_ChartBlaueKurve(int a, int* count, int** points) {
  int n = 0;
  if (a < 1 && rahmen(0)) {
    if (amp.mv == 9 && term_gemessen(f_fges)) {
      n = gemessene(0);
      for (int i = 1; i <= n; ++i)
        punkt(i, skaliert(serie.posoffset[i][0], 0.0, xspanne[0]),
              skaliert(rueckwaerts(i, n), yanfang[0], yspanne[0]));
    } else if ((amp.mv == 10 || amp.mv == 11) && term_gemessen(f_fmax)) {
      n = gemessene(1);
      for (int i = 1; i <= n; ++i)
        punkt(i, skaliert(serie.startpos[1] + serie.posoffset[i][1], xanfang[0], xspanne[0]),
              skaliert(fmax_abweichung(i), yanfang[0], yspanne[0]));
    }
  }
  if (count) *count = n;
  if (points) *points = punkte;
}

namespace {

// The texts the chart exports hand out, kept until the next call: the units
// of the two axes and the four legend texts.
char xeinheit[8], yeinheit[8];
char legendentexte[4][32];
const bool texte_gemerkt = kalk::zustand().keep(xeinheit, yeinheit, legendentexte);

// The spellings of the measured terms in the chart's headline: the texts of
// fe, fme, fges and ft, what stands before fmax after fe or fme, fmax, and ft
// alone (printed chart 1).
struct Kopfterme {
  const char *fe, *fme, *fges, *ft, *vor_fmax, *fmax, *ft_allein;
};
// Error set 1 names the terms G (they come before the task), the others f
// (after it).
constexpr Kopfterme g_kopfterme = {"Ge", "Gme", " / Gges", " / Gt", " / ", "Gmax", "Gt"};
constexpr Kopfterme f_kopfterme = {" fe", " fme", " / fges", " / ft", " /", " fmax", " ft"};

}  // namespace

// The headline of the chart (a 0 the screen chart, 1 and 2 the printed
// charts 0 and 1) and the unit texts of its axes.
extern "C" void fnv_ChartHeadline(int a, char** headline, char** xunit, char** yunit) {
  const bool e = term_gemessen(f_fe), m = term_gemessen(f_fme), reihe = term_gemessen(f_fges);
  const bool t = term_gemessen(f_ft), mx = term_gemessen(f_fmax);
  kopfzeile[0] = '\0';
  auto dazu = [](const char* s) { plat::append_text(kopfzeile, s); };
  // The measured terms in one of the two spellings.
  auto terme = [&](const Kopfterme& w) {
    if (a != 2) {
      if (e) dazu(w.fe);
      else if (m) dazu(w.fme);
      if (reihe) dazu(w.fges);
      if (t && a == 0) dazu(w.ft);
      if (mx) {
        if (e || m) dazu(w.vor_fmax);
        dazu(w.fmax);
      }
    } else if (t) {
      dazu(w.ft_allein);
    }
  };
  const char* aufgabe = !reihe || a == 2 ? aufgabentext[9] : aufgabentext[8];
  if (messsystem.fehlersatz == 1) {
    terme(g_kopfterme);
    dazu(" -> ");
    dazu(aufgabe);
  } else {
    dazu(aufgabe);
    terme(f_kopfterme);
  }
  plat::copy_text(xeinheit, zoll() ? "in. " : "mm  ");
  plat::copy_text(yeinheit, zoll() ? "\xB5in." : "\xB5m  ");
  if (headline) *headline = kopfzeile;
  if (xunit) *xunit = xeinheit;
  if (yunit) *yunit = yeinheit;
}

// The legend texts: 1 with the four texts set, 0 when there is no legend.
extern "C" int fnb_ChartLegende(char** t1, char** t2, char** t3, char** t4) {
  const bool g = messsystem.fehlersatz == 1;
  if (amp.mv == 9 ? !term_gemessen(f_fges) : (!term_gemessen(f_fme) || !term_gemessen(f_fmax)))
    return 0;
  if (amp.mv == 9) {
    plat::copy_text(legendentexte[0], richtungstext(0));
    plat::copy_text(legendentexte[1], richtungstext(0));
    plat::copy_text(legendentexte[2], richtungstext(1));
    plat::copy_text(legendentexte[3], richtungstext(1));
  } else {
    plat::copy_text(legendentexte[0], g ? "--> Gme" : "fme");
    plat::copy_text(legendentexte[1], " ");
    plat::copy_text(legendentexte[2], g ? "--> G" : "fmax");
    plat::copy_text(legendentexte[3], " ");
  }
  char** ziel[4] = {t1, t2, t3, t4};
  for (int i = 0; i < 4; ++i)
    if (ziel[i]) *ziel[i] = legendentexte[i];
  return 1;
}
