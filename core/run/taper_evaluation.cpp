// Taper and taper-thread evaluation: probing series in the plane of the
// axis (X across the taper, Z along it) become the taper's diameter at the
// gauge plane, its angle and the way it narrows. Here are the line fits,
// the flank intersection and axis, the distance to the face line, the
// regression of taper methods 5 and 6, the probing-ball corrections of
// taper method 3 and of the taper thread, the pitch-offset alignment of
// the two thread flanks and the temperature corrections of the diameter.
//
// The caller's series are only read; the thread point store keeps at most
// 20 points per slot. A geometry without a solution answers -1 and leaves
// the outputs as they were.
#include <cmath>

#include "config/configuration_internal.h"
#include "kalk/evaluation.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "run/evaluation_internal.h"

namespace {

using namespace kalk;

constexpr double vorzeichen_schwelle = 0.00001;
constexpr double parallel_schwelle = 0.0000001;
constexpr double punkte_beieinander = 0.0001;
constexpr int gewinde_slot_max = 20;     // points per slot of the thread store

// The reference offset of the run (from the reference point, or the fixed
// value while the reference switch is off).
double bezugsversatz_wert() {
  return lauf.bezugsschalter ? lauf.bezugsversatz : lauf.bezugsversatz_fest;
}

// -1 outer, +1 inner measurement.
double innen_vorzeichen() { return 2.0 * innenmessung - 1.0; }

// Scales the direction (x, z) to unit length; a direction of length 0
// becomes (ersatz_x, ersatz_z).
void richtung_normieren(double& x, double& z, double ersatz_x, double ersatz_z) {
  const double b = std::hypot(x, z);
  if (b > 0.0) {
    x /= b;
    z /= b;
  } else {
    x = ersatz_x;
    z = ersatz_z;
  }
}

// Apex and bisector axis of the two flanks; false when they are parallel.
bool scheitel_und_achse(const kegelgeraden_t& g, double* sx, double* sz, double* ax, double* az) {
  const kegelgerade_t &l1 = g.linie[1], &l2 = g.linie[2];
  const double q = l1.dx * l2.dz - l1.dz * l2.dx;
  bool schnitt = std::fabs(q) >= parallel_schwelle;
  if (schnitt) {
    const double t = ((l2.x - l1.x) * l2.dz - (l2.z - l1.z) * l2.dx) / q;
    *sx = l1.x + t * l1.dx;
    *sz = l1.z + t * l1.dz;
  } else {
    *sx = (l1.x + l2.x) / 2.0;
    *sz = (l1.z + l2.z) / 2.0;
  }
  double x = l1.dx + l2.dx, z = l1.dz + l2.dz;
  richtung_normieren(x, z, 0.0, 1.0);
  if (std::fabs(z) < std::fabs(x)) {
    const double alt = x;
    x = z;
    z = -alt;
  }
  *ax = x;
  *az = z;
  return schnitt;
}

// Angle between the two flank directions: acos of their dot product, 0
// when that lies outside -1..1.
double flankenwinkel_zwischen(const kegelgeraden_t& g) {
  const double w = g.linie[1].dx * g.linie[2].dx + g.linie[1].dz * g.linie[2].dz;
  return std::fabs(w) >= 1.0 ? 0.0 : std::acos(w);
}

}  // namespace

// -1 below -0.00001, +1 above 0.00001, else 0.
extern "C" int fni_Vorzeichen(double v) {
  if (v < -vorzeichen_schwelle) return -1;
  if (v > vorzeichen_schwelle) return 1;
  return 0;
}

// Fits line slot (0..3) through points 1..n perpendicular to the points'
// distances; every line points towards +Z. 0, or -1 when n < 2 or the slot
// does not exist (the record unchanged).
extern "C" int fni_AusgleichsgeradeOrthogonal(int slot, double* x, double* z, int n,
                                              kegelgeraden_t* g) {
  if (!x || !z || !g || slot < 0 || slot > 3 || n < 2) return -1;
  const double mx = mittelwert1(x, n), mz = mittelwert1(z, n);
  double sxz = 0, sd = 0, ss = 0;
  for (int i = 1; i <= n; ++i) {
    const double dx = x[i] - mx, dz = z[i] - mz;
    sxz += dx * dz;
    sd += dx * dx - dz * dz;
    ss += dx * dx + dz * dz;
  }
  double rx, rz;
  if (ss < punkte_beieinander) {
    rx = slot == 0 ? 1.0 : 0.0;
    rz = slot == 0 ? 0.0 : 1.0;
  } else {
    double phi;
    const int vd = fni_Vorzeichen(sd);
    if (vd != 0) phi = (1 - vd) * PI_KERN / 4.0 + std::atan(2.0 * sxz / sd) / 2.0;
    else phi = (2 - fni_Vorzeichen(sxz)) * PI_KERN / 4.0;
    rx = std::cos(phi);
    rz = std::sin(phi);
  }
  if (rz < 0.0) {
    rx = -rx;
    rz = -rz;
  }
  g->linie[slot] = {mx, mz, rx, rz};
  return 0;
}

// Fits x = a z + b through points 1..n into line 0's first two numbers.
// 0; -1 when n < 2; -2 when all z are equal (no fit: nothing is stored).
extern "C" int fni_AusgleichsgeradeXZ(double* z, double* x, int n, kegelgeraden_t* g) {
  if (!x || !z || !g || n < 2) return -1;
  const double mz = mittelwert1(z, n), mx = mittelwert1(x, n);
  double szz = 0, szx = 0;
  for (int i = 1; i <= n; ++i) {
    szz += (z[i] - mz) * (z[i] - mz);
    szx += (z[i] - mz) * (x[i] - mx);
  }
  // The spread of z is judged against the size of the positions.
  if (!(szz > 1e-18 * n * (1.0 + mz * mz))) return -2;
  const double a = szx / szz;
  const double b = mx - a * mz;
  if (!std::isfinite(a) || !std::isfinite(b)) return -2;
  g->linie[0].x = a;
  g->linie[0].z = b;
  return 0;
}

// Mean of v[1..n]; 0 when n is 0 or below.
extern "C" double fnd_Mittelwert(double* v, int n) { return mittelwert1(v, n); }

// The apex of the two flanks and the taper axis into line 3; parallel
// flanks give the midpoint of their points as apex. 0.
extern "C" int fni_Flankenschnitt(kegelgeraden_t* g) {
  if (!g) return 0;
  double sx, sz, ax, az;
  scheitel_und_achse(*g, &sx, &sz, &ax, &az);
  g->linie[3] = {sx, sz, ax, az};
  return 0;
}

// Diameter at the face line, angle and direction of the taper of the
// lines. 0; -1 when the flanks are parallel or the axis runs along the
// face line (the outputs unchanged).
extern "C" int fni_DurchmesserWinkel(kegelgeraden_t* g, double* diameter, double* angle,
                                     int* direction) {
  if (!g) return -1;
  double sx, sz, o, r;
  if (!scheitel_und_achse(*g, &sx, &sz, &o, &r)) return -1;
  const kegelgerade_t& stirn = g->linie[0];
  const int richtung = sz < stirn.z ? 1 : -1;
  const double f = amp.mv == 16 ? fnd_Stirnabstand(richtung) : 0.0;
  const double dx = stirn.x - sx, dz = f + stirn.z - sz;
  const double nenner = o * stirn.dz - r * stirn.dx;
  if (nenner == 0.0) return -1;
  const double D = std::fabs((dx * stirn.dz - dz * stirn.dx) / nenner);
  const double w = flankenwinkel_zwischen(*g);
  const double d = 2.0 * D * std::tan(w / 2.0);
  if (!std::isfinite(d)) return -1;
  if (diameter) *diameter = d;
  if (angle) *angle = w;
  if (direction) *direction = richtung;
  return 0;
}

// Distance of the face from the probed face series (method 16), by the
// probing arrangement and the sub-method.
extern "C" double fnd_Stirnabstand(int direction) {
  double f = 0.0;
  const int anordnung = lauf.antastanordnung;
  if (anordnung == 2 || anordnung == 3) {
    f = lauf.kegelabstand64;
    if (amp.uv == anordnung - 2) f -= lauf.kegelabstand80;
  } else if (anordnung == 4) {
    f = lauf.kegelabstand64;
  }
  if (amp.uv == 0) f += direction * akt.pruefebene;
  else f -= direction * akt.pruefebene;
  return f;
}

// Diameter, angle and direction of taper methods 5 and 6 from the fitted
// x = a z + b and the mean Z of the reference series; sets the taper-plane
// sign, which is also the taper direction sign of these methods. 0.
extern "C" int fni_KegelRegression(double a, double b, double* diameter, double* angle,
                                   int* direction, double zmean) {
  const double z0 = zmean + lauf.kegelabstand64 + akt.meku / 2.0;
  double d = a * z0 + b;
  double w = 2.0 * std::atan(a / 2.0);
  int r = -1;
  if (w < 0.0) {
    r = 1;
    w = -w;
  }
  const double kugel = (1.0 / std::cos(w / 2.0) - 1.0) * akt.meku;
  d += innenmessung ? kugel : -kugel;
  lauf.kegelebenenvorzeichen = lauf.kegelabstand64 > 0.0000001 ? 1 : -1;
  lauf.kegelvorzeichen = lauf.kegelebenenvorzeichen;
  if (diameter && std::isfinite(d)) *diameter = d;
  if (angle && std::isfinite(w)) *angle = w;
  if (direction) *direction = r;
  return 0;
}

// Correction to add to the diameter of taper method 3 for the probing
// ball; 0 when the angle gives none.
extern "C" double fnd_KugelKorrekturKegel3(double ball, double angle, int direction) {
  const double b = angle / 2.0, s = innen_vorzeichen();
  const double k = s * ball / std::cos(b) + direction * ball * std::tan(b) +
                   (bezugsversatz_wert() - ball) * s;
  return std::isfinite(k) ? k : 0.0;
}

// Correction to add to the diameter of the taper thread for the probing
// ball, with the lead term; 0 when the flank angle gives none.
extern "C" double fnd_KugelKorrekturGewinde(double ball, double angle, int direction,
                                            double diameter) {
  const double alpha = akt.flankenwinkel * PI_KERN / 180.0, b = angle / 2.0;
  const double P = akt.massb, s = innen_vorzeichen();
  const double o = PI_KERN / 2.0 - alpha / 2.0 - b;
  const double v = PI_KERN - alpha - o;
  const double t = alpha / 2.0 + o;
  const double H = std::sin(v) * std::sin(o) / (std::sin(t) * std::sin(alpha) * std::cos(b));
  const double L = direction * ball * std::tan(b);
  double u;
  if (akt.kegelflag1) u = (ball / std::sin(alpha / 2.0) - H * P) * s + L;
  else u = (ball / std::sin(alpha / 2.0) - P / (2.0 * std::tan(alpha / 2.0))) * s / std::cos(b) + L;
  const double d = diameter + u;
  double T = 0.0;
  if (d > 0.1)
    T = (ball / 2.0) * P * P / (PI_KERN * PI_KERN * d * d) * std::cos(alpha / 2.0) /
        std::tan(alpha / 2.0);
  if (innenmessung) T = -T;
  const double k = u - T;
  return std::isfinite(k) ? k : 0.0;
}

namespace {

// Means of the turned points of a slot; (0, 0) for an empty slot.
void mittel(const double* x, const double* z, int n, double* mx, double* mz) {
  *mx = mittelwert1(x, n);
  *mz = mittelwert1(z, n);
}

// The taper-thread evaluation over the stored points of the four slots.
// -1 when the flanks hold too few points or the pitch gives no count.
int kegelgewinde_auswerten(kegelgeraden_t* g) {
  auto& st = lauf.kegelgewindepunkte;
  for (int j = 2; j <= 3; ++j)
    if (st[j].anzahl < 2 || st[j].anzahl > gewinde_slot_max) return -1;
  const double P = akt.massb;
  if (!(P > 0.0)) return -1;
  fni_AusgleichsgeradeOrthogonal(1, st[2].x, st[2].z, st[2].anzahl, g);
  fni_AusgleichsgeradeOrthogonal(2, st[3].x, st[3].z, st[3].anzahl, g);
  fni_Flankenschnitt(g);
  double ax = g->linie[3].dx, az = g->linie[3].dz;
  const double h = std::fabs(az) > 0.1 ? ax / az : 0.0;

  // Every stored point turned into the axis frame (copies; the store stays).
  double X[4][gewinde_slot_max + 1] = {}, Z[4][gewinde_slot_max + 1] = {};
  int n[4];
  for (int j = 0; j < 4; ++j) {
    n[j] = st[j].anzahl < 0 ? 0 : st[j].anzahl > gewinde_slot_max ? gewinde_slot_max : st[j].anzahl;
    for (int i = 0; i <= n[j]; ++i) {
      X[j][i] = az * st[j].x[i] - ax * st[j].z[i];
      Z[j][i] = ax * st[j].x[i] + az * st[j].z[i];
    }
  }
  fni_AusgleichsgeradeOrthogonal(1, X[2], Z[2], n[2], g);
  fni_AusgleichsgeradeOrthogonal(2, X[3], Z[3], n[3], g);
  fni_Flankenschnitt(g);
  const double Ax = g->linie[3].x, Az = g->linie[3].z;
  ax = g->linie[3].dx;
  az = g->linie[3].dz;
  const double gg = az * az - ax * ax;
  if (gg == 0.0) {
    g->linie[0] = {0.0, 0.0, 1.0, 0.0};
    return 0;
  }

  // Feet of the flank points on the axis: the lowest and the highest, and
  // the pitch each flank shows.
  double tief[4][2] = {}, hoch[4][2] = {}, teilung[4] = {};
  for (int j = 2; j <= 3; ++j) {
    for (int i = 1; i <= n[j]; ++i) {
      const double k = ((Z[j][i] - Az) * ax - (X[j][i] - Ax) * az) / gg;
      const double fx = X[j][i] + k * az, fz = Z[j][i] + k * ax;
      if (i == 1 || fz < tief[j][1]) tief[j][0] = fx, tief[j][1] = fz;
      if (i == 1 || fz > hoch[j][1]) hoch[j][0] = fx, hoch[j][1] = fz;
    }
    const double laenge = std::hypot(hoch[j][0] - tief[j][0], hoch[j][1] - tief[j][1]);
    double N = std::trunc((P / 2.0 + laenge) / P);
    if (N < 1.0) N = 1.0;
    teilung[j] = laenge / N;
  }
  double p = (teilung[2] + teilung[3]) / 2.0;
  if (p == 0.0) p = 1.0;
  auto versatz = [&](const double* a2, const double* a3) {
    double o = std::fmod(std::hypot(a2[0] - a3[0], a2[1] - a3[1]), p) - p / 2.0;
    return a2[1] - a3[1] < 0.0 ? -o : o;
  };
  double v = (versatz(tief[2], tief[3]) + versatz(hoch[2], hoch[3])) / 2.0;
  double e = h * v;
  if (innenmessung) {
    v = -v;
    e = -e;
  }
  kegelgerade_t& bewegt = g->linie[innenmessung ? 2 : 1];
  bewegt.z -= v;
  bewegt.x += e;

  // Face line from the two face series.
  double w, A, l, m;
  mittel(X[0], Z[0], n[0], &w, &A);
  mittel(X[1], Z[1], n[1], &l, &m);
  if (fnl_OptionWert(100) == 0) {
    A = A - v / 2.0 + amp.tprobe_h;
    w = w + e / 2.0;
    g->linie[0] = {w, A, 1.0, 0.0};
  } else {
    A -= v;
    w += e;
    double rx = l - w, rz = m - A;
    richtung_normieren(rx, rz, 1.0, 0.0);
    g->linie[0] = {(w + l) / 2.0, (A + m) / 2.0, rx, rz};
  }

  lauf.kegelwinkel_gemessen = flankenwinkel_zwischen(*g);
  const double gamma = std::atan(akt.kegelvj / 2.0);
  for (int j = 1; j <= 2; ++j) {
    kegelgerade_t& f = g->linie[j];
    f.dx = std::copysign(std::sin(gamma), f.dx);
    f.dz = std::copysign(std::cos(gamma), f.dz);
  }
  return 0;
}

}  // namespace

// Slots 0..3 store a series of the taper thread (points 0..n, at most 20,
// X moved by half the probing offset towards the probing side); slot 4 and
// above evaluate the stored series into the lines. 0, or -1 when the
// series or the stored flanks cannot be used.
extern "C" int fni_Kegelgewinde(int slot, double* x, double* z, int n, kegelgeraden_t* g) {
  if (slot >= 4) return g ? kegelgewinde_auswerten(g) : -1;
  if (slot < 0 || !x || !z) return -1;
  if (n < 0) n = 0;
  if (n > gewinde_slot_max) n = gewinde_slot_max;
  auto& s = lauf.kegelgewindepunkte[slot];
  const double schub = lauf.antastseite * (bezugsversatz_wert() - akt.meku) / 2.0;
  for (int i = 0; i <= n; ++i) {
    s.x[i] = x[i] + schub;
    s.z[i] = z[i];
    s.roh[i] = x[i];
  }
  s.anzahl = n;
  return 0;
}

// Corrects a diameter to 20 degrees for the object alone (object-1 working
// temperature), when the temperature correction is on.
extern "C" void fnv_DurchmesserTemperatur(double* diameter) {
  if (!diameter || !akt.temperaturkorrektur) return;
  const double k = temperaturkorrektur(*diameter, 0.0, glob.ausdehnung_lehre, 0.0,
                                       lauf.arbeitstemperatur[0], 20.0);
  if (std::isfinite(k)) *diameter += k;
}

// Corrects a diameter to 20 degrees for the object and the setting
// standard, when the temperature correction is on; returns the diameter.
extern "C" double fnd_Temperaturausgleich(double* diameter) {
  if (!diameter) return 0.0;
  if (akt.temperaturkorrektur) {
    const double R = innenmessung ? lauf.einstellmass_innen : akt.einstellmass;
    const double k = temperaturkorrektur(*diameter, R, glob.ausdehnung_lehre,
                                         glob.ausdehnung_normal, lauf.arbeitstemperatur[0],
                                         glob.temperatur_normal);
    if (std::isfinite(k)) *diameter += k;
  }
  return *diameter;
}
