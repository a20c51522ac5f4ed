// Die Ergebnisdiagramme auf Zeichenflächen des Dialogs: die Kopfzeichnung
// mit Titel und Achseneinheiten und das Diagramm mit Achsen, Teilungen,
// Beschriftungen, Gitter, Grenzstück und den Kurven aus den Diagrammdaten
// des Messkerns. Die Kurven liegen in einer Fläche von 1000 x 1000
// Einheiten; die Shell bildet sie nur auf die Zeichenfläche ab.
#include <cmath>
#include <cstring>

#include "app/nachbarn.h"
#include "app/objekte.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "dialogkit/dialogkit.h"
#include "kalk/instruments.h"
#include "kalk/kalk.h"
#include "service/service.h"

namespace {

// Untere Kante der Zeichenfläche des Diagramms und seine Höhe.
constexpr int diagramm_unten = 1100;
constexpr int diagramm_hoehe = 1300;
// Seite der Fläche der Kurven.
constexpr int flaeche = 1000;
// Zähler von linkem Rand und Zeichenbreite, geteilt durch die Breite des
// Objekts.
constexpr int rand_zaehler = 95250;
constexpr double zeichen_zaehler = 5715.0;

// Die Kennung einer Ressource des Dialogs.
DM_ID ressource(const char* name) { return kit_aufrufe.DM_PathToID(0, name); }

// Eine Zahl als Beschriftung: Breite 1, die Nachkommastellen, ohne
// führende Leerzeichen.
void beschriftung(char* text, size_t groesse, double wert, int nachkomma) {
  char puffer[64];
  sprint2d(puffer, &wert, 1, nachkomma);
  const char* anfang = puffer;
  while (*anfang == ' ') ++anfang;
  text_formatieren(text, groesse, "%s", anfang);
}

// Zeichnet eine Kurve als Linienzug: n Punkte (x, y) der Fläche, x nach
// rechts ab x0, y nach oben ab y0. Weniger als zwei Punkte zeichnen nichts.
void kurve(DM_ID flaeche_objekt, int n, const int* punkte, int x0, int y0) {
  if (n < 2 || !punkte) return;
  for (int i = 0; i + 1 < n; ++i)
    kit_aufrufe.FG_Line(flaeche_objekt, punkte[2 * i] + x0, y0 - punkte[2 * i + 1],
                        punkte[2 * i + 2] + x0, y0 - punkte[2 * i + 3]);
}

}  // namespace

// Die Kopfzeichnung des Diagrammfensters: Titel des Fensters FDiagramm,
// ein kleines Achsenkreuz mit Pfeilen und die Einheiten der Achsen auf
// Canvas3. Ergebnis: das Ergebnis des Neuzeichnens.
int ISGrafikHeadline(DM_ID schrift) {
  char* titel = nullptr;
  char* x_einheit = nullptr;
  char* y_einheit = nullptr;
  kern_aufrufe.fnv_ChartHeadline(0, &titel, &x_einheit, &y_einheit);
  SetzeTitle(objekte::FDiagramm, titel ? titel : "", 0);
  DM_ID c = ressource(objekte::Canvas3);
  DM_ID schwarz = ressource(objekte::ColBlack);
  kit_aufrufe.FG_DeInitCanvas(c);
  kit_aufrufe.FG_InitCanvas(c, 100, 100);
  kit_aufrufe.FG_GrCtxt(c, 1, FG_LINE_solid, schwarz, schwarz, 0, schrift);
  static const int linien[6][4] = {{6, 20, 6, 80}, {6, 80, 35, 80},  {4, 24, 6, 20},
                                   {6, 20, 8, 24}, {31, 77, 35, 80}, {31, 83, 35, 80}};
  for (const auto& l : linien) kit_aufrufe.FG_Line(c, l[0], l[1], l[2], l[3]);
  kit_aufrufe.FG_Text(c, 10, 35, y_einheit ? y_einheit : "");
  kit_aufrufe.FG_Text(c, 40, 83, x_einheit ? x_einheit : "");
  return kit_aufrufe.FG_RefreshCanvas(c);
}

// Das Diagramm der Art 0 (erstes) oder ungleich 0 (zweites) auf einer
// Zeichenfläche, mit den Schriften der Achsen und der Beschriftungen und
// der Füllkachel jedes Grafikkontexts. Eine Fläche der Breite 0, gleiche
// Grenzen der y-Achse oder keine Teilungen zeichnen nur die leere Fläche.
// Ergebnis: das Ergebnis des Neuzeichnens.
int ISGrafikLinie(int art, DM_ID c, DM_ID achsenschrift, DM_ID textschrift, DM_ID kachel) {
  int a = art != 0 ? 1 : 0;
  int breite = HoleZahlVon(c, AT_width);
  int x0 = breite > 0 ? rand_zaehler / breite : 0;
  int cw = breite > 0 ? static_cast<int>(std::floor(zeichen_zaehler / breite + 0.5)) : 0;
  int y0 = diagramm_unten;
  kit_aufrufe.FG_DeInitCanvas(c);
  kit_aufrufe.FG_InitCanvas(c, static_cast<int>(x0 * 1.6) + flaeche, diagramm_hoehe);

  int achse[4] = {8, 5, 0, 0};
  double bereich[4] = {100.0, 2100.0, -400.0, 600.0};
  kern_aufrufe.fnv_ChartSchwarzeAchse(a, achse, bereich);
  int n = achse[0], m = achse[1];
  double ymin = bereich[2], ymax = bereich[3];
  if (breite <= 0 || n <= 0 || m <= 0 || !(ymax != ymin)) return kit_aufrufe.FG_RefreshCanvas(c);
  int z = 0;
  if (ymin <= 0.0 && ymax >= 0.0) z = static_cast<int>(ymin / (ymax - ymin) * flaeche);

  DM_ID schwarz = ressource(objekte::ColBlack), gruen = ressource(objekte::Gruen),
        blau = ressource(objekte::Blau), rot = ressource(objekte::Rot);
  // Achsen.
  kit_aufrufe.FG_GrCtxt(c, 2, FG_LINE_solid, schwarz, blau, kachel, achsenschrift);
  kit_aufrufe.FG_Line(c, x0, y0 - flaeche, x0, y0);
  kit_aufrufe.FG_GrCtxt(c, 2, FG_LINE_solid, a ? gruen : schwarz, blau, kachel, achsenschrift);
  kit_aufrufe.FG_Line(c, x0, y0 + z, x0 + flaeche, y0 + z);

  // Teilungen und Beschriftungen.
  kit_aufrufe.FG_GrCtxt(c, 1, FG_LINE_solid, schwarz, blau, kachel, textschrift);
  char text[64];
  for (int j = 0; j <= n; ++j) {
    int xt = j * flaeche / n + x0;
    kit_aufrufe.FG_Line(c, xt, y0 - 30, xt, y0 + 30);
    beschriftung(text, sizeof text, bereich[0] + (bereich[1] - bereich[0]) / n * j, achse[2]);
    kit_aufrufe.FG_Text(c, xt - static_cast<int>(std::strlen(text)) * cw, y0 + 150, text);
  }
  for (int j = 0; j <= m; ++j) {
    int yt = y0 - j * flaeche / m;
    kit_aufrufe.FG_Line(c, x0 - 10, yt, x0 + 1, yt);
    beschriftung(text, sizeof text, ymin + (ymax - ymin) / m * j, achse[3]);
    kit_aufrufe.FG_Text(c, x0 - 11 - 2 * cw * static_cast<int>(std::strlen(text)),
                        y0 + 5 - j * flaeche / m, text);
  }

  // Gitter, ohne die Linien auf der x-Achse.
  kit_aufrufe.FG_GrCtxt(c, 1, FG_LINE_dotted, schwarz, blau, kachel, textschrift);
  for (int j = 1; j <= n; ++j) {
    int xt = j * flaeche / n + x0;
    kit_aufrufe.FG_Line(c, xt, y0, xt, y0 - flaeche);
  }
  for (int j = 0; j <= m; ++j) {
    int abstand = -(j * flaeche / m) - z;
    if (abstand >= -5 && abstand <= 5) continue;
    int yt = y0 - j * flaeche / m;
    kit_aufrufe.FG_Line(c, x0, yt, x0 + flaeche, yt);
  }

  // Grenzstück auf der x-Achse.
  int grenze[2] = {0, 0};
  kern_aufrufe.fnv_ChartGrueneAchse(a, grenze);
  if (grenze[0] != grenze[1]) {
    kit_aufrufe.FG_GrCtxt(c, 3, FG_LINE_solid, gruen, blau, kachel, achsenschrift);
    kit_aufrufe.FG_Line(c, grenze[0] + x0, y0 + z, grenze[1] + x0, y0 + z);
  }

  // Die Kurven in ihren Farben; Zahl und Zeiger werden vor jeder Kurve
  // zurückgesetzt, damit keine Kurve die Punkte der vorigen übernimmt.
  struct Kurve {
    void (*holen)(int, int*, int**);
    DM_ID farbe;
  };
  const Kurve kurven[] = {
      {kern_aufrufe.fnv_ChartSchwarzeKurve, schwarz},
      {[](int k, int* n, int**) { kern_aufrufe.fnv_ChartGrueneKurve(k, n); }, gruen},
      {kern_aufrufe.fnv_ChartBlaueKurve, blau},
      {kern_aufrufe.fnv_ChartRoteKurve, rot},
  };
  for (const Kurve& k : kurven) {
    int zahl = 0;
    int* punkte = nullptr;
    kit_aufrufe.FG_GrCtxt(c, 1, FG_LINE_solid, k.farbe, blau, kachel, textschrift);
    k.holen(a, &zahl, &punkte);
    kurve(c, zahl, punkte, x0, y0);
  }
  return kit_aufrufe.FG_RefreshCanvas(c);
}
