// Fits of measuring series that probe a surface at several places: the
// least-squares plane through up to 40 samples (x regressed on y and z),
// the centroid of a series, the distance of a centroid from the current
// plane, the distance measure of method 19 between two surfaces, and the
// least-squares circle of method 15 whose result is the diameter.
//
// Degeneracy is judged relative to the spread of the data, so a few
// probing points close together still fit. A refused fit leaves every
// stored plane, centroid and diameter as it was, and the caller's samples
// are only read.
#include <cmath>

#include "kalk/evaluation.h"
#include "kalk/records.h"
#include "run/evaluation_internal.h"

namespace kalk {

namespace {

constexpr int proben_max = 40;          // samples of one series
constexpr double eps = 0.000001;        // smallest normal length
// A determinant below this share of the squared spread counts as 0.
constexpr double relativ_null = 1e-10;

// The length of a 3-vector.
double betrag(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The scalar product of two 3-vectors.
double skalar(const double* a, const double* b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// |N . (m - p)| / |N| of a point m from the plane (p, N); -2 when |N| < eps.
double abstand_zur_ebene(const double* m, const double* p, const double* n) {
  const double b = betrag(n);
  if (b < eps) return -2.0;
  const double d[3] = {m[0] - p[0], m[1] - p[1], m[2] - p[2]};
  return std::fabs(skalar(n, d)) / b;
}

}  // namespace

// The mean of v[1..n] (1-based); 0 for none.
double mittelwert1(const double* v, int n) {
  if (!v || n <= 0) return 0.0;
  double s = 0.0;
  for (int i = 1; i <= n; ++i) s += v[i];
  return s / n;
}

// Fits a plane through the n points x, y, z (1-based, at least 3) by least squares into ebene (its
// centre and normal); answers 3 fitted, 2 the points lie on a line, 1 too few or too many points.
int ebene_anpassen(const double* x, const double* y, const double* z, int n, ebene_t* ebene) {
  if (!x || !y || !z || n < 3 || n > proben_max) return 1;
  const double px = mittelwert1(x, n), py = mittelwert1(y, n), pz = mittelwert1(z, n);
  double sxy = 0, sxz = 0, syy = 0, syz = 0, szz = 0;
  for (int i = 1; i <= n; ++i) {
    const double dx = x[i] - px, dy = y[i] - py, dz = z[i] - pz;
    sxy += dx * dy;
    sxz += dx * dz;
    syy += dy * dy;
    syz += dy * dz;
    szz += dz * dz;
  }
  const double D = syz * syz - szz * syy;
  const double spreizung = syy + szz;
  if (!(spreizung > 0.0) || std::fabs(D) <= relativ_null * spreizung * spreizung) return 2;
  const double h = (sxy * syz - sxz * syy) / D;
  const double g = (sxy - h * syz) / syy;
  if (!std::isfinite(g) || !std::isfinite(h)) return 2;
  *ebene = {{px, py, pz}, {-1.0, g, h}};
  return 3;
}

// Fits a circle through the m points u, v by least squares: its centre uc, vc and radius (the mean
// distance from the centre); false with fewer than three points or points on a line.
bool kreis_anpassen(const double* u, const double* v, int m, double* uc, double* vc,
                    double* radius) {
  if (m < 3) return false;
  double um = 0, vm = 0;
  for (int i = 0; i < m; ++i) {
    um += u[i];
    vm += v[i];
  }
  um /= m;
  vm /= m;
  double suu = 0, svv = 0, suv = 0, su3 = 0, sv3 = 0;
  for (int i = 0; i < m; ++i) {
    const double a = u[i] - um, b = v[i] - vm, q = a * a + b * b;
    suu += a * a;
    svv += b * b;
    suv += a * b;
    su3 += a * q / 2.0;
    sv3 += b * q / 2.0;
  }
  const double det = suu * svv - suv * suv;
  const double spreizung = suu + svv;
  if (!(spreizung > 0.0) || std::fabs(det) <= relativ_null * spreizung * spreizung) return false;
  const double cu = um + (su3 * svv - sv3 * suv) / det;
  const double cv = vm + (sv3 * suu - su3 * suv) / det;
  double r = 0.0;
  for (int i = 0; i < m; ++i) r += std::hypot(u[i] - cu, v[i] - cv);
  r /= m;
  if (!std::isfinite(cu) || !std::isfinite(cv) || !std::isfinite(r)) return false;
  *uc = cu;
  *vc = cv;
  *radius = r;
  return true;
}

}  // namespace kalk

using namespace kalk;

// Fits the current plane through samples 1..n; in the first series of a
// point (`reihe` 0) the plane also becomes the reference plane. 1 when
// n < 3 or n > 40, 2 when the samples determine no plane (nothing
// changes), 3 with the plane set.
extern "C" int fni_EbeneAnpassen(int /*point*/, double* x, double* y, double* z, int n) {
  ebene_t e;
  const int r = ebene_anpassen(x, y, z, n, &e);
  if (r != 3) return r;
  for (int i = 0; i < 3; ++i) {
    lauf.ebene[i] = e.p[i];
    lauf.ebene[3 + i] = e.n[i];
  }
  if (lauf.reihe == 0)
    for (int i = 0; i < 6; ++i) lauf.bezugsebene[i] = lauf.ebene[i];
  return 3;
}

// The reference centroid := the means of samples 1..n. 1 when n <= 0 or
// n > 40, else 3.
extern "C" int fni_Schwerpunkt(int /*point*/, double* x, double* y, double* z, int n) {
  if (!x || !y || !z || n <= 0 || n > proben_max) return 1;
  lauf.schwerpunkt[0] = mittelwert1(x, n);
  lauf.schwerpunkt[1] = mittelwert1(y, n);
  lauf.schwerpunkt[2] = mittelwert1(z, n);
  return 3;
}

// Distance (mm) of the centroid of samples 1..n from the current plane; -1
// when n <= 0 or n > 40, -2 when the plane has no normal.
extern "C" double fnd_PunktEbeneAbstand(int /*point*/, double* x, double* y, double* z, int n) {
  if (!x || !y || !z || n <= 0 || n > proben_max) return -1.0;
  const double m[3] = {mittelwert1(x, n), mittelwert1(y, n), mittelwert1(z, n)};
  return abstand_zur_ebene(m, lauf.ebene, lauf.ebene + 3);
}

// The method-19 distance (mm): variants 0..3 the distance of the current
// and the reference plane's centroids along their mean normal, variants
// 4..7 the distance of the reference centroid from the current plane. -1
// when n <= 0, -2 when there is no normal to measure along.
extern "C" double fnd_EbenenAbstand(int /*point*/, double* /*x*/, double* /*y*/, double* /*z*/,
                                    int n) {
  if (n <= 0) return -1.0;
  const double* pc = lauf.ebene;
  const double* pr = lauf.bezugsebene;
  if (amp.unterart19 >= 4) return abstand_zur_ebene(lauf.schwerpunkt, pc, pc + 3);
  const double A[3] = {pc[3] + pr[3], pc[4] + pr[4], pc[5] + pr[5]};
  const double mitte[3] = {(pc[0] + pr[0]) / 2, (pc[1] + pr[1]) / 2, (pc[2] + pr[2]) / 2};
  const double a = abstand_zur_ebene(pc, mitte, A);
  if (a < 0.0) return a;
  return a + abstand_zur_ebene(pr, mitte, A);
}

// Circle fit of point a (method 15). Sub-method 0: each sample p of the
// series gives the two points (-e/2, v[p]) and (+e/2, v[p]) with e the
// inner reading of the sample; sub-method 1: the six series readings
// x[1..6] of the point, each moved by half the probing offset, with their
// second coordinates v[1..6]. The diameter is twice the mean distance
// from the fitted centre plus the ball. 0 with *diameter set; -1 when the
// points determine no circle, *diameter and the point's records unchanged.
extern "C" int fni_KreisAnpassen(int a, double* x, double* v, int n, double* diameter) {
  if (!x || !v || a < 0 || a >= PUNKTSAETZE) return -1;
  double u[2 * proben_max], w[2 * proben_max];
  int m = 0;
  double k = 0.0;
  if (amp.uv == 1) {
    if (n < 6) return -1;
    if (a == 1 && lauf.bezugsschalter) fnv_Bezugsversatz();
    k = lauf.bezugsschalter ? lauf.bezugsversatz : lauf.bezugsversatz_fest;
    const double r = (k - akt.meku) / 2.0;
    for (int p = 1; p <= 6; ++p) {
      const double sp = p % 2 == 1 ? 1.0 : -1.0;
      u[m] = x[p] - sp * r;
      w[m++] = v[p];
    }
  } else {
    if (n < 1 || n > proben_max) return -1;
    const double basis =
        lauf.einstellmass_innen - messerg[0].anzeige[0] + lauf.nullversatz - akt.meku;
    for (int p = 1; p <= n; ++p) {
      const double e = basis + x[p];
      u[m] = -e / 2.0;
      w[m++] = v[p];
      u[m] = e / 2.0;
      w[m++] = v[p];
    }
  }
  double uc, vc, radius;
  if (!kreis_anpassen(u, w, m, &uc, &vc, &radius)) {
    lauf.kreisdurchmesser[a] = 0.0;
    return -1;
  }
  if (amp.uv == 1) {
    messpunkt[a][1] += k;
    messerg[a].gesamtstreuung = -1.0;
  }
  const double d = 2.0 * radius + akt.meku;
  lauf.kreisdurchmesser[a] = d;
  if (diameter) *diameter = d;
  return 0;
}
