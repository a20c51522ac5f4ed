// The result chart of the core drawn onto a device context: axes, grid,
// ticks with their labels, the title and unit texts, the two curves and the
// legend, in a 2000 x 2000 box whose lower left corner is the caller's point.
#include <cstring>

#include "druck/druck.h"
#include "druck_intern.h"
#include "platform/graphics.h"
#include "service/service.h"

namespace {

constexpr int kastengroesse = 2000;  // the plotting box, logical units
constexpr int punktanzahl_max = 401;  // points of a core curve at most
constexpr int textlaenge_max = 200;   // a core text handed to the drawing
constexpr uint32_t rot = plat::rgb(210, 0, 0);
constexpr uint32_t dunkelblau = plat::rgb(0, 0, 128);

// Writes a text of the core (null or unbounded texts are cut) at (x, y).
void text_zeichnen(plat::Canvas& dc, int x, int y, const char* text) {
  if (!text) return;
  dc.text_out(x, y, text, int(strnlen(text, textlaenge_max)));
}

// A number as the tick labels show it: width 1, the decimals, leading blanks
// removed.
void zahl_zeichnen(plat::Canvas& dc, int x, int y, double wert, int nachkomma) {
  char text[64];
  sprint2d(text, &wert, 1, nachkomma);
  const char* t = text;
  while (*t == ' ') ++t;
  text_zeichnen(dc, x, y, t);
}

// The height of the tick labels' font: the chart's font, or a smaller one
// where the longest label would not fit its share of the axis. A glyph of a
// fixed-pitch face is at most 0.6 of the height wide; the label keeps a
// tenth of its share free on either side.
int beschriftungshoehe(int schrifthoehe, int teilung, int zeichen) {
  if (zeichen <= 0 || teilung <= 0) return schrifthoehe;
  int passend = teilung * 8 * 10 / (6 * 10 * zeichen);
  return passend < schrifthoehe ? passend : schrifthoehe;
}

// The longest x tick label (characters, leading blanks removed).
int laengste_beschriftung(const double* bereich, int n, int nachkomma) {
  int laengste = 0;
  for (int j = 0; j <= n; ++j) {
    char text[64];
    double wert = bereich[0] + (bereich[1] - bereich[0]) / n * j;
    sprint2d(text, &wert, 1, nachkomma);
    const char* t = text;
    while (*t == ' ') ++t;
    int laenge = int(strnlen(t, sizeof text));
    if (laenge > laengste) laengste = laenge;
  }
  return laengste;
}

// Draws a core curve as a polyline through (x + 2 px, y - 2 py); a count
// outside the core's array counts only what the array holds.
void kurve_zeichnen(plat::Canvas& dc, int anzahl, const int* punkte, int x, int y) {
  if (!punkte || anzahl < 2) return;
  if (anzahl > punktanzahl_max) anzahl = punktanzahl_max;
  plat::Point linie[punktanzahl_max];
  for (int i = 0; i < anzahl; ++i)
    linie[i] = plat::Point{x + 2 * punkte[2 * i], y - 2 * punkte[2 * i + 1]};
  dc.polyline(linie, anzahl);
}

}  // namespace

// Draws chart 0 or 1 of the core; 0 without a chart or a device context.
extern "C" int fdb_GrafikZeichnen(int chart, void* kontext, int x, int y) {
  if (!kontext || druck::kern_aufrufe.fnb_ChartOn() != 1) return 0;
  int achse[4] = {8, 5, 1, 1};
  double bereich[4] = {100, 2100, -400, 600};
  druck::kern_aufrufe.fnv_ChartSchwarzeAchse(chart, achse, bereich);
  int n = achse[0];
  if (n <= 0) return 0;
  int m = achse[1] > 0 ? achse[1] : 0;
  plat::Canvas& dc = *static_cast<plat::Canvas*>(kontext);

  char* titel = nullptr;
  char* xeinheit = nullptr;
  char* yeinheit = nullptr;
  int zeichensatz = druck::kern_abfrage(116, 0);
  plat::Font schrift{7 * druck::kern_abfrage(42, 0), 0, 400, zeichensatz, "PL Courier New"};
  plat::Font alte_schrift = dc.select_font(schrift);
  druck::kern_aufrufe.fnv_ChartHeadline(chart == 0 ? 1 : 2, &titel, &xeinheit, &yeinheit);

  // The zero line; equal y limits leave it at the box's lower edge.
  double yu = bereich[2], yo = bereich[3];
  int z = 0;
  if (yo != yu) z = int(yu / (yo - yu) * kastengroesse);
  if (chart == 1 && (yu > 0 || yo < 0)) z = m > 0 ? -kastengroesse / m : 0;

  dc.set_text_align(plat::TA_CENTER | plat::TA_BASELINE);
  plat::Pen alter_stift = dc.select_pen(plat::Pen{plat::PS_SOLID, 17, 0});
  text_zeichnen(dc, 1000, 200, titel);
  text_zeichnen(dc, x, 400, yeinheit);
  text_zeichnen(dc, x + kastengroesse, y + 570, xeinheit);
  dc.move_to(x, y + z);
  dc.line_to(x + kastengroesse, y + z);

  dc.select_pen(plat::Pen{plat::PS_SOLID, 7, 0});
  dc.move_to(x, y - kastengroesse);
  dc.line_to(x, y);

  dc.select_pen(plat::Pen{plat::PS_DOT, 4, 0});
  for (int j = 1; j <= n; ++j) {
    int xg = j * kastengroesse / n + x;
    dc.move_to(xg, y);
    dc.line_to(xg, y - kastengroesse);
  }

  dc.select_pen(plat::Pen{plat::PS_SOLID, 4, 0});
  // Without y divisions or with equal y limits there is no y scale.
  bool yskala = m > 0 && yo != yu;
  if (yskala) {
    for (int j = 0; j <= m; ++j) {
      int d = -(j * kastengroesse / m) - z;
      if (d > -10 && d < 10) continue;
      dc.move_to(x, y - j * kastengroesse / m);
      dc.line_to(x + kastengroesse, y - j * kastengroesse / m);
    }
  }
  // The x labels stand centred under their ticks, each within its share
  // of the axis, so that no player runs them together.
  plat::Font beschriftung = schrift;
  beschriftung.height = beschriftungshoehe(schrift.height, kastengroesse / n,
                                           laengste_beschriftung(bereich, n, achse[2]));
  if (beschriftung.height != schrift.height) dc.select_font(beschriftung);
  for (int j = 0; j <= n; ++j) {
    int xt = j * kastengroesse / n + x;
    dc.move_to(xt, y + 60);
    dc.line_to(xt, y - 60);
    zahl_zeichnen(dc, xt, y + 300, bereich[0] + (bereich[1] - bereich[0]) / n * j, achse[2]);
  }
  if (beschriftung.height != schrift.height) dc.select_font(schrift);
  if (yskala) {
    dc.set_text_align(plat::TA_RIGHT | plat::TA_BASELINE);
    for (int j = 0; j <= m; ++j) {
      int yt = y - j * kastengroesse / m;
      dc.move_to(x - 20, yt);
      dc.line_to(x + 20, yt);
      char text[64];
      double wert = yu + (yo - yu) / m * j;
      sprint2d(text, &wert, 1, achse[3]);
      text_zeichnen(dc, x - 60, y + 60 - j * kastengroesse / m, text);
    }
  }

  int anzahl = 0;
  int* punkte = nullptr;
  dc.select_pen(plat::Pen{plat::PS_DASH, 14, rot});
  druck::kern_aufrufe.fnv_ChartSchwarzeKurve(chart, &anzahl, &punkte);
  kurve_zeichnen(dc, anzahl, punkte, x, y);
  char* legende[4] = {nullptr, nullptr, nullptr, nullptr};
  bool mit_legende = chart == 0 && druck::kern_aufrufe.fnb_ChartLegende(
                                       &legende[0], &legende[1], &legende[2], &legende[3]) == 1;
  dc.set_text_align(plat::TA_LEFT | plat::TA_BASELINE);
  if (mit_legende) {
    dc.move_to(x, y + 870);
    dc.line_to(x + 200, y + 870);
    text_zeichnen(dc, x + 300, y + 870, legende[0]);
  }

  anzahl = 0;
  punkte = nullptr;
  dc.select_pen(plat::Pen{plat::PS_DASH, 14, dunkelblau});
  druck::kern_aufrufe.fnv_ChartBlaueKurve(chart, &anzahl, &punkte);
  kurve_zeichnen(dc, anzahl, punkte, x, y);
  if (mit_legende) {
    dc.move_to(x + 900, y + 870);
    dc.line_to(x + 1100, y + 870);
    text_zeichnen(dc, x + 1200, y + 870, legende[2]);
  }

  dc.select_pen(alter_stift);
  dc.select_font(alte_schrift);
  return 1;
}
