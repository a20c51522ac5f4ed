// Zeichnet die Bilder der Messverfahren des Hauptfensters: einfache
// Strichzeichnungen der Messanordnung (Lehre, Taster, Drähte, Kugeln,
// Messuhr), je eine PNG-Datei für die Verfahrensgruppe, die eine Bildtaste
// startet, das Sinnbild der Längenmessmaschine und das Thermometer des
// Messfensters. Aufruf: verfahrensbilder
// ORDNER; die Dateien heißen "verfahren_N.png" nach der Nummer des
// Verfahrens, das Sinnbild "maschine.png", das Zeichen des
// Temperaturzustands "temperatur.png".
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/numbers.h"

namespace {

// Größe eines Bildes in Bildpunkten (doppelte Auflösung der Taste).
constexpr int breite = 220;
constexpr int hoehe = 120;

const QColor strich(20, 20, 20);
const QColor lehre(190, 205, 225);
const QColor taster(235, 200, 120);
const QColor kugel(150, 150, 150);

// Ein Taster (Messbolzen) von links oder rechts bis x.
void messbolzen(QPainter& p, double x, double y, bool von_links) {
  p.setBrush(taster);
  if (von_links) p.drawRect(QRectF(4, y - 10, x - 4, 20));
  else p.drawRect(QRectF(x, y - 10, breite - 4 - x, 20));
}

// Ein Gewindeprofil (Zickzack) von x0 bis x1 auf Höhe y mit Zahnhöhe h
// und Steigung s; die Punkte gehen in den Pfad.
QPolygonF gewinde(double x0, double x1, double y, double h, double s) {
  QPolygonF z;
  for (double x = x0; x <= x1 + 0.01; x += s / 2) {
    int n = static_cast<int>(std::lround((x - x0) / (s / 2)));
    z << QPointF(x, y + ((n % 2) ? h : 0));
  }
  return z;
}

// Ein Körper zwischen seiner oberen und unteren Kante (beide von links
// nach rechts): die obere hin, die untere zurück.
QPolygonF koerper(const QPolygonF& oben, const QPolygonF& unten) {
  QPolygonF k = oben;
  for (auto i = unten.size(); i > 0; --i) k << unten[i - 1];
  return k;
}

// Eine Kugel oder ein Draht im Querschnitt.
void kreis(QPainter& p, double x, double y, double r, const QColor& farbe) {
  p.setBrush(farbe);
  p.drawEllipse(QPointF(x, y), r, r);
}

// Außen- und Innenmaß: Lehrdorn zwischen zwei Tastern, Lehrring mit dem
// Taster innen.
void aussenmass(QPainter& p) {
  messbolzen(p, 30, 60, true);
  p.setBrush(lehre);
  p.drawRect(QRectF(30, 30, 60, 60));
  p.drawRect(QRectF(90, 50, 16, 20));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(110, 8, 104, 104));
  p.setBrush(lehre);
  QPainterPath ring;
  ring.addEllipse(QPointF(162, 60), 46, 46);
  ring.addEllipse(QPointF(162, 60), 30, 30);
  p.drawPath(ring);
  p.setBrush(taster);
  p.drawRect(QRectF(137, 56, 50, 8));
  kreis(p, 135, 60, 4, kugel);
  kreis(p, 189, 60, 4, kugel);
}

// Gewindelehrdorn über drei Drähte: zwei Drähte oben, einer unten.
void gewinde_drei_draehte(QPainter& p) {
  p.setBrush(lehre);
  QPolygonF oben = gewinde(40, 180, 36, 14, 28);
  QPolygonF unten = gewinde(40, 180, 84, -14, 28);
  p.drawPolygon(koerper(oben, unten));
  kreis(p, 82, 36, 8, kugel);
  kreis(p, 138, 36, 8, kugel);
  kreis(p, 110, 84, 8, kugel);
  p.setBrush(taster);
  p.drawRect(QRectF(60, 4, 100, 24));
  p.drawRect(QRectF(60, 92, 100, 24));
}

// Steigung: Tastkugel im Gewindegang, die Steigung als Maßpfeil.
void steigung(QPainter& p) {
  p.setBrush(lehre);
  QPolygonF z = gewinde(20, 200, 50, 24, 40);
  z << QPointF(200, 110) << QPointF(20, 110);
  p.drawPolygon(z);
  kreis(p, 80, 62, 9, kugel);
  kreis(p, 120, 62, 9, kugel);
  p.drawLine(QPointF(80, 20), QPointF(120, 20));
  p.drawLine(QPointF(80, 14), QPointF(80, 50));
  p.drawLine(QPointF(120, 14), QPointF(120, 50));
  p.drawLine(QPointF(80, 20), QPointF(88, 16));
  p.drawLine(QPointF(80, 20), QPointF(88, 24));
  p.drawLine(QPointF(120, 20), QPointF(112, 16));
  p.drawLine(QPointF(120, 20), QPointF(112, 24));
}

// Anzeige: Maßstab mit dem Zeiger des Schlittens.
void anzeige(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawRect(QRectF(10, 60, 200, 30));
  for (int i = 0; i <= 20; ++i) {
    double x = 10 + i * 10;
    p.drawLine(QPointF(x, 60), QPointF(x, (i % 5) ? 70 : 80));
  }
  p.setBrush(taster);
  p.drawRect(QRectF(90, 20, 50, 30));
  QPolygonF zeiger;
  zeiger << QPointF(110, 50) << QPointF(120, 50) << QPointF(115, 60);
  p.drawPolygon(zeiger);
}

// Kegel: Kegellehre, an zwei Stellen angetastet.
void kegel(QPainter& p) {
  p.setBrush(lehre);
  QPolygonF k;
  k << QPointF(40, 30) << QPointF(180, 45) << QPointF(180, 75) << QPointF(40, 90);
  p.drawPolygon(k);
  for (double x : {75.0, 145.0}) {
    double oben = 30 + (x - 40) * 15 / 140;
    kreis(p, x, oben - 8, 8, kugel);
    kreis(p, x, 120 - oben + 8, 8, kugel);
  }
  p.setPen(QPen(strich, 1, Qt::DashLine));
  p.drawLine(QPointF(20, 60), QPointF(200, 60));
}

// Kegelgewinde: Gewinde auf dem Kegel mit den Drähten.
void kegelgewinde(QPainter& p) {
  p.setBrush(lehre);
  QPolygonF oben, unten;
  for (int n = 0; n <= 10; ++n) {
    double x = 30 + n * 16;
    double r = 34 - n * 1.6 + ((n % 2) ? -10 : 0);
    oben << QPointF(x, 60 - r);
    unten << QPointF(x, 60 + r);
  }
  p.drawPolygon(koerper(oben, unten));
  kreis(p, 62, 28, 7, kugel);
  kreis(p, 158, 36, 7, kugel);
  kreis(p, 110, 88, 7, kugel);
}

// Messmittel: Bügelmessschraube mit Spindel und Trommel.
void messmittel(QPainter& p) {
  QPainterPath buegel;
  buegel.moveTo(40, 40);
  buegel.lineTo(40, 100);
  buegel.lineTo(140, 100);
  buegel.lineTo(140, 70);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(strich, 8, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(buegel);
  p.setPen(QPen(strich, 2));
  p.setBrush(taster);
  p.drawRect(QRectF(36, 30, 8, 12));
  p.drawRect(QRectF(70, 34, 40, 8));
  p.setBrush(lehre);
  p.drawRect(QRectF(110, 26, 40, 24));
  p.drawRect(QRectF(150, 22, 56, 32));
  for (int i = 1; i < 7; ++i) p.drawLine(QPointF(150 + i * 8, 22), QPointF(150 + i * 8, 54));
}

// Messuhr auf dem Schlitten: Zifferblatt, Zeiger, Messbolzen auf dem Schlitten.
void messuhr(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(110, 44), 38, 38);
  for (int i = 0; i < 20; ++i) {
    double w = i * M_PI / 10;
    p.drawLine(QPointF(110 + 32 * std::cos(w), 44 + 32 * std::sin(w)),
               QPointF(110 + 38 * std::cos(w), 44 + 38 * std::sin(w)));
  }
  p.drawLine(QPointF(110, 44), QPointF(130, 22));
  p.setBrush(taster);
  p.drawRect(QRectF(106, 82, 8, 18));
  p.setBrush(lehre);
  p.drawRect(QRectF(20, 100, 180, 16));
}

// Feinzeiger: Skalenbogen mit dem Hebelzeiger und dem Messbolzen.
void feinzeiger(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawRect(QRectF(50, 10, 120, 80));
  QRectF bogen(60, 20, 100, 100);
  p.drawArc(bogen, 45 * 16, 90 * 16);
  for (int i = 0; i <= 10; ++i) {
    double w = (45 + i * 9) * M_PI / 180;
    p.drawLine(QPointF(110 + 44 * std::cos(w), 70 - 44 * std::sin(w)),
               QPointF(110 + 50 * std::cos(w), 70 - 50 * std::sin(w)));
  }
  p.drawLine(QPointF(110, 70), QPointF(124, 24));
  p.setBrush(taster);
  p.drawRect(QRectF(106, 90, 8, 26));
}

// Zahnrad über Kugeln: Zahnrad, zwei Kugeln in gegenüberliegenden Lücken,
// die Taster von links und rechts.
void zahnrad(QPainter& p) {
  const int zaehne = 12;
  QPolygonF rad;
  for (int i = 0; i < zaehne * 4; ++i) {
    double w = i * 2 * M_PI / (zaehne * 4);
    double r = (i % 4 < 2) ? 44 : 34;
    rad << QPointF(110 + r * std::cos(w), 60 + r * std::sin(w));
  }
  p.setBrush(lehre);
  p.drawPolygon(rad);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(110, 60), 10, 10);
  double lueke = 2.5 * 2 * M_PI / (zaehne * 4);
  double x = 40 * std::cos(lueke);
  kreis(p, 110 + x, 60, 8, kugel);
  kreis(p, 110 - x, 60, 8, kugel);
  messbolzen(p, 110 - x - 8, 60, true);
  messbolzen(p, 110 + x + 8, 60, false);
}

// Das Sinnbild der Maschine (64 x 64): das Bett, links der Messkopf, rechts
// der Reitstock, dazwischen ein Endmaß zwischen den beiden Tastern.
void maschine(QPainter& p) {
  p.setBrush(lehre);
  p.drawRect(QRectF(4, 46, 56, 10));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6, 18, 14, 28));
  p.drawRect(QRectF(44, 24, 14, 22));
  p.setBrush(taster);
  p.drawRect(QRectF(20, 30, 6, 6));
  p.drawRect(QRectF(38, 30, 6, 6));
  p.setBrush(kugel);
  p.drawRect(QRectF(26, 26, 12, 14));
}

// Das Zeichen des Temperaturzustands im Messfenster (57 x 44): ein
// Thermometer mit seiner Skala; die Farbe des Zustands legt der Kreis der
// Zeichenfläche darüber.
void thermometer(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(24, 4, 9, 28), 4, 4);
  p.setBrush(QColor(200, 40, 40));
  p.drawEllipse(QPointF(28.5, 35), 6, 6);
  p.drawRect(QRectF(26.5, 16, 4, 16));
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(35, 8 + 5 * i), QPointF(39, 8 + 5 * i));
}

struct Bild {
  int verfahren;
  std::function<void(QPainter&)> zeichnen;
};

// Schreibt ein Bild der Größe w x h, das zeichnen malt; true geschrieben.
bool schreiben(const std::string& datei, int w, int h,
               const std::function<void(QPainter&)>& zeichnen) {
  QImage bild(w, h, QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(strich, 2));
  zeichnen(p);
  p.end();
  if (bild.save(QString::fromStdString(datei), "PNG")) return true;
  std::fprintf(stderr, "%s: nicht geschrieben\n", datei.c_str());
  return false;
}

}  // namespace

// Schreibt jedes Bild in den Ordner des ersten Arguments; 0 alle geschrieben.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Aufruf: verfahrensbilder ORDNER\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  plat::keep_c_numbers();
  const std::vector<Bild> bilder = {
      {1, aussenmass},   {3, gewinde_drei_draehte}, {5, steigung}, {6, anzeige},     {7, kegel},
      {8, kegelgewinde}, {9, messmittel},           {10, messuhr}, {11, feinzeiger}, {12, zahnrad},
  };
  for (const Bild& b : bilder) {
    std::string datei = std::string(argv[1]) + "/verfahren_" + std::to_string(b.verfahren) + ".png";
    if (!schreiben(datei, breite, hoehe, b.zeichnen)) return 1;
  }
  if (!schreiben(std::string(argv[1]) + "/temperatur.png", 57, 44, thermometer)) return 1;
  return schreiben(std::string(argv[1]) + "/maschine.png", 64, 64, maschine) ? 0 : 1;
}
