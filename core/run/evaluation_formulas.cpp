// The arithmetic the per-point evaluation applies to a point's result: the
// correction to 20 degrees, the reference offset of the sub-methods that
// measure against a reference, the three flattening corrections (plain
// contact, ball, wire in a thread), the theoretical dimension over wires,
// the exact pitch diameter from a wire or ball centre distance, the
// rounding of results and the T-probe taper thread.
//
// Each formula is a plain function of its inputs; the exports read the
// task's records and call it. Angles go through the core's own pi. A
// geometry without a solution gives no result rather than a value that is
// not a finite number.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "config/configuration_internal.h"
#include "kalk/configuration.h"
#include "kalk/evaluation.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "run/evaluation_internal.h"

namespace kalk {

namespace {

constexpr double g_erde = 9.80665;       // N per kilogram-force
constexpr int flanken_schritte = 100;    // steps of the pitch-diameter iteration
constexpr double flanken_genauigkeit = 0.000001;

// The probe geometries of the T-probe taper thread, one row per entry 1..9:
// t, u, s.
struct ttaster_zeile {
  double t, u, s;
};
constexpr ttaster_zeile ttaster_tabelle[] = {
    {2.2, 10.0, 1.0}, {4.4, 11.0, 1.1}, {6.6, 12.0, 1.2}, {8.8, 13.0, 1.3}, {10.1, 14.0, 1.4},
    {12.0, 15.0, 1.5}, {0.0, 16.0, 1.6}, {0.0, 17.0, 1.7}, {0.0, 18.0, 1.8},
};

// True when the thread's pitch, starts and flank angle describe a thread:
// pitch and starts above 0, flank angle strictly between 0 and 180 degrees.
bool gewinde_gueltig(const gewinde_t& g) {
  return std::isfinite(g.steigung) && g.steigung > 0.0 && std::isfinite(g.gangzahl) &&
         g.gangzahl > 0.0 && std::isfinite(g.flankenwinkel) && g.flankenwinkel > 0.0 &&
         g.flankenwinkel < 180.0;
}

}  // namespace

// The thread of the current task: pitch, lead, number of starts and flank angle.
gewinde_t aktuelles_gewinde() {
  return {akt.massa, akt.massb, akt.gangzahl, akt.flankenwinkel};
}

// Half a flank angle given in degrees, in radians.
double halber_flankenwinkel(double grad) { return grad / 2.0 * PI_KERN / 180.0; }

// The value, or nothing when it is not finite.
std::optional<double> endlich_oder_nichts(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  return x;
}

// The correction (mm) of the result v to 20 degrees against the reference size b (coefficients in
// 1e-6/K).
double temperaturkorrektur(double v, double b, double alpha_o, double alpha_r, double t,
                           double t_r) {
  return (-v * alpha_o * (t - 20.0) + b * alpha_r * (t_r - 20.0)) / 1000000.0;
}

// The reference offset from the inner setting-standard size, the two readings of the reference
// point and the temperature term (1e-6 mm).
double bezugsversatz_rechnen(double einstellmass_innen, double r0, double r1, double e_term) {
  return einstellmass_innen - (r1 - r0) + e_term / 1000000.0;
}

// Values in micrometres, divided by 1000 at the end.
double messkraftabplattung_rechnen(int maschinentyp, double x, double kraft) {
  double wert;
  if (maschinentyp == 16) {
    if (x < -5.0) wert = 0.015 * x + 0.225;
    else if (x > -3.0) wert = 0.031 * x + 0.244;
    else wert = 0.15;
  } else if (kraft < 0.0) {
    wert = 0.0;
  } else if (kraft < 1.0) {
    wert = 0.15 * kraft;
  } else if (kraft < 1.5) {
    wert = 0.08 * kraft + 0.07;
  } else if (kraft < 10.0) {
    wert = 0.056 * kraft + 0.106;
  } else if (kraft < 12.5) {
    wert = 0.032 * kraft + 0.35;
  } else {
    wert = 0.75;
  }
  return std::isfinite(wert) ? wert / 1000.0 : 0.0;
}

// The ball flattening (mm) from the shape factor q and the force term g by ball material; 0 for a
// set already corrected.
double kugelabplattung_rechnen(double q, double g, int werkstoff, bool ohne_abplattung) {
  if (ohne_abplattung) return 0.0;
  const double k = werkstoff == 0 ? 0.707 : werkstoff == 1 ? 0.835 : 0.654;
  const double wert = g * (q - 1.0) * k / 1000.0;
  return std::isfinite(wert) ? wert : 0.0;
}

// The shape factor q of the ball flattening at half flank angle beta, and the force term g of force
// and ball diameter; nothing where they are undefined.
std::optional<double> kugelform_q(double beta) {
  const double sb = std::sin(beta);
  if (!(sb > 0.0)) return std::nullopt;
  return endlich_oder_nichts(std::cbrt(1.0 / (4.0 * std::pow(sb, 5))));
}

// The force term g = (F^2 / B)^(1/3) of the force and the ball diameter; nothing for a ball of no
// size.
std::optional<double> kugelkraft_g(double kraft, double kugel) {
  if (!(kugel > 0.0)) return std::nullopt;
  return endlich_oder_nichts(std::cbrt(kraft * kraft / kugel));
}

// The wire flattening (mm) of wire D in the thread under the force (N); nothing for an invalid
// thread or geometry.
std::optional<double> drahtabplattung_rechnen(const gewinde_t& g, double D, double kraft) {
  if (!gewinde_gueltig(g) || !(D > 0.0) || !(g.flankendurchmesser > 0.0)) return std::nullopt;
  const double beta = halber_flankenwinkel(g.flankenwinkel);
  const double sb = std::sin(beta), cb = std::cos(beta);
  const double ph = g.steigung * g.gangzahl;
  const double dm = g.flankendurchmesser + D - (g.steigung / 2.0) / cb;
  if (!(dm > 0.0)) return std::nullopt;
  const double h = sb * D / dm;
  const double e = 0.0707 * std::pow(h, 0.25) * (1.0 - 4.5 * h);
  const double m = ph / PI_KERN / dm;
  const double o = std::cos(std::atan(m));
  const double j =
      ((1.0 - 1.5 * sb * sb) - (D / dm) * std::pow(cb, 4) / sb - PI_KERN * m * cb / sb) / 2.0;
  const double G = kraft / g_erde;
  const double k = 1.0 + 0.08 * cb / o / sb;
  const double q = sb * G * G * o / D / (k * k);
  const double wert = 2.377 * std::cbrt(q) * std::pow(h, 0.25) / std::pow(1.0 + h, 1.0 / 6.0) *
                      (1.0 + j * m * m + e) / (sb * sb) / (o * o) / 1000.0;
  return endlich_oder_nichts(wert);
}

// The theoretical dimension over wires D for the thread's nominal pitch diameter; nothing for an
// invalid thread.
std::optional<double> pruefmass_rechnen(const gewinde_t& g, double D) {
  if (!gewinde_gueltig(g) || !(D > 0.0)) return std::nullopt;
  const double beta = halber_flankenwinkel(g.flankenwinkel);
  const double sb = std::sin(beta), cb = std::cos(beta);
  const double ph = g.steigung * g.gangzahl;
  const double Z = D / sb + g.flankendurchmesser - (g.steigung / 2.0) * cb / sb;
  const double rest = Z - D * sb;
  if (!(Z > 0.0) || !(rest > 0.0)) return std::nullopt;
  const double t = (D / 2.0) * ph * ph / (PI_KERN * PI_KERN) * cb * cb / sb / Z / rest;
  return endlich_oder_nichts(Z + D + t - 2.0 * t * t / Z);
}

// The pitch diameter from the centre distance w of wires or balls D (s +1 outer, -1 inner), by
// iteration of the lead angle; nothing where it does not converge to a real angle.
std::optional<double> flankendurchmesser_rechnen(const gewinde_t& g, int s, double D, double w) {
  if (!gewinde_gueltig(g) || !(D > 0.0) || !(w > 0.0) || !std::isfinite(w)) return std::nullopt;
  const double beta = halber_flankenwinkel(g.flankenwinkel);
  const double sb = std::sin(beta), cb = std::cos(beta);
  const double ph = g.steigung * g.gangzahl;
  const double d0 = cb * D * ph / (PI_KERN * w * w);
  const double nenner0 = 1.0 - s * D * sb / w;
  if (nenner0 == 0.0) return std::nullopt;
  double G = d0 / nenner0, F = G;
  for (int i = 0; i < flanken_schritte; ++i) {
    const double H = w * std::sin(G) / D;
    if (!(std::fabs(H) <= 1.0)) return std::nullopt;
    const double K = std::sqrt(1.0 - H * H);
    const double nenner = std::cos(G) - s * sb * (D / w) * K;
    if (nenner == 0.0) return std::nullopt;
    const double arg = d0 * K / nenner;
    if (!(std::fabs(arg) <= 1.0)) return std::nullopt;
    F = std::asin(arg);
    if (std::fabs(F - G) < flanken_genauigkeit) break;
    G = F;
  }
  const double H = w * std::sin(F) / D;
  if (!(std::fabs(H) <= 1.0)) return std::nullopt;
  const double L = std::sqrt(1.0 - H * H);
  const double wert = s * (g.steigung - 2.0 * ph * F / PI_KERN) * cb * cb / std::sin(2.0 * beta) +
                      w * std::cos(F) - s * D * L / sb;
  return endlich_oder_nichts(wert);
}

// The value rounded to five decimals as the result texts are (width 12).
double wert_gerundet(double x) {
  // Beyond 1e15 the value has no fifth decimal to round, and its text
  // would not fit the buffer.
  if (!std::isfinite(x) || std::fabs(x) >= 1e15) return x;
  char text[64];
  fni_WertText(text, &x, 12, 5, 0);
  return std::strtod(text, nullptr);
}

// The probe geometry t, u, s of T-probe entry 1..9; false for another entry.
bool ttaster_geometrie(int eintrag, double* t, double* u, double* s) {
  constexpr int anzahl = sizeof ttaster_tabelle / sizeof ttaster_tabelle[0];
  if (eintrag < 1 || eintrag > anzahl) return false;
  const ttaster_zeile& z = ttaster_tabelle[eintrag - 1];
  *t = z.t;
  *u = z.u;
  *s = z.s;
  return true;
}

// The taper-thread diameter of the T-probe variant before the wire flattening, from the probe
// geometry, taper value, half flank angle, pitch, wire, test plane and the lower and upper
// readings.
std::optional<double> kegelgewinde16_rechnen(double t, double u, double s, double kegelvj,
                                             double beta, double P, double D,
                                             double pruefebene, double o, double r) {
  const double gamma = std::atan(kegelvj / 2.0);
  const double sb = std::sin(beta), tb = std::tan(beta), cg = std::cos(gamma);
  if (!(sb > 0.0) || !(tb > 0.0) || cg == 0.0 || u == 0.0 || !(P > 0.0)) return std::nullopt;
  const double tg = std::tan(gamma);
  const double z1 = 1.0 / cg;
  const double z2 = 1.0 / cg + 1.0 / sb;
  const double z3 = (1.0 / tb - tg * tb * tg) / 2.0;
  const double w1 = r - t - (t + 2.0 * s) * z1;
  const double w2 = w1 - D * z2;
  const double w3 = P * z3 + w2;
  return endlich_oder_nichts((2.0 * pruefebene - 2.0 * u - t) * (r - o) / 2.0 / u + w3);
}

// The no-flattening flag and the material of the current ball set.
bool kugelsatz_ohne_abplattung() {
  const int k = akt.kugelsatz;
  return k >= 0 && k < 7 && konf.kugelsatzflags[k] != 0;
}
// The material of the current ball set (0, 1 or other), 0 without a set.
int kugelsatz_werkstoff() {
  const int k = akt.kugelsatz;
  return k >= 0 && k < 7 ? satzflags[k] : 0;
}

}  // namespace kalk

using namespace kalk;

// Corrects the result of point a (messpunkt element 1) to 20 degrees with
// the reference size of the method; nothing when the correction is off.
extern "C" void fnv_ErgebnisAuf20Grad(int a) {
  if (!akt.temperaturkorrektur || a < 0 || a >= PUNKTSAETZE) return;
  const int mv = amp.mv, uv = amp.uv;
  const double e_aussen = akt.einstellmass, e_innen = lauf.einstellmass_innen;
  const bool messmittel = mv >= 9 && mv <= 11;
  double b = 0.0;
  switch (mv) {
    case 1:
    case 14:
      b = uv == 1 ? 0.0 : e_aussen;
      if (mv == 14 && glob.satzmessart == 1) {
        b = glob.referenzmass;
        glob.ausdehnung_normal = lauf.referenzblockausdehnung;
      }
      break;
    case 2:
    case 13:
    case 15: b = uv == 0 ? e_innen : 0.0; break;
    case 3: b = uv > 0 ? e_aussen : 0.0; break;
    case 4: b = uv == 1 ? 0.0 : e_innen; break;
    case 7:
      if (glob.kegelverfahren == 1 || glob.kegelverfahren == 2) b = uv == 0 ? e_aussen : e_innen;
      break;
    case 9:
    case 10:
    case 11:
      if (lauf.pruefmittelart == 5) {
        if (lauf.pruefmittelbezug < 2) return;
        b = lauf.bezugsmass;
      }
      break;
    case 12: b = innenmessung ? e_innen : e_aussen; break;
    case 16: {
      const int32_t* zweiter = zaehlkanalflag(2);
      if (uv == 0 && fnl_OptionWert(100) == 0 && zweiter && *zweiter) b = e_aussen;
      break;
    }
    default: break;
  }
  double v = messpunkt[a][1];
  const double t = messmittel ? messerg[1].temperatur : messerg[a].temperatur;
  if (messmittel && lauf.pruefmittelart != 5) {
    v -= lauf.pruefmittelart == 3 ? lauf.pruefmittelmass2 : lauf.pruefmittelmass;
    if (lauf.pruefmittelumkehr) v = -v;
  }
  const double korrektur = temperaturkorrektur(v, b, glob.ausdehnung_lehre, glob.ausdehnung_normal,
                                               t, glob.temperatur_normal);
  if (std::isfinite(korrektur)) messpunkt[a][1] += korrektur;
  lauf.letztes_bezugsmass = b;
}

// The reference offset K of the run from the reference point's two readings
// and the inner setting standard (with its temperature term).
extern "C" void fnv_Bezugsversatz(void) {
  const double e_innen = lauf.einstellmass_innen;
  const double e = akt.temperaturkorrektur
                       ? e_innen * glob.ausdehnung_normal * (glob.temperatur_normal - 20.0)
                       : 0.0;
  const double k = bezugsversatz_rechnen(e_innen, messerg[0].anzeige[0], messerg[0].anzeige[1], e);
  if (std::isfinite(k)) lauf.bezugsversatz = k;
}

// Flattening of a plain contact under the task's measuring force (mm).
extern "C" double fnd_Messkraftabplattung(void) {
  return messkraftabplattung_rechnen(glob.maschinentyp, messerg[0].anzeige[0] + messerg[0].zusatz,
                                     akt.messkraft);
}

// Ball flattening (mm) of the current ball set for the shape factor q and
// the force term g.
extern "C" double fnd_Kugelabplattung(double q, double g) {
  return kugelabplattung_rechnen(q, g, kugelsatz_werkstoff(), kugelsatz_ohne_abplattung());
}

// Flattening (mm) of the task's wire in its thread under the measuring
// force; 0 when the thread has no solution.
extern "C" double fnd_Drahtabplattung(void) {
  return drahtabplattung_rechnen(aktuelles_gewinde(), akt.draht, akt.messkraft).value_or(0.0);
}

// The theoretical dimension over the task's wires for its nominal pitch
// diameter; 0 when the thread has no solution.
extern "C" double fnd_Pruefmass(void) {
  return pruefmass_rechnen(aktuelles_gewinde(), akt.draht).value_or(0.0);
}

// The exact pitch diameter from the centre distance w of wires or balls of
// diameter D (s +1 outer, -1 inner); 0 when the geometry has no solution.
extern "C" double fnd_Flankendurchmesser(int s, double D, double w) {
  return flankendurchmesser_rechnen(aktuelles_gewinde(), s, D, w).value_or(0.0);
}

// Rounds the value in place to five decimals.
extern "C" void fnv_WertRunden(double* value) {
  if (value) *value = wert_gerundet(*value);
}

// The T-probe taper thread of point a: the diameter from the two readings
// and the probe geometry, the wire flattening, the correction to 20 degrees
// and the deviation. A geometry without a solution leaves the point
// without a result.
extern "C" void fnv_Kegelgewinde16(int a) {
  if (a < 1 || a >= PUNKTSAETZE) return;
  messerg_t& M = messerg[a];
  double t = 0.0, u = 0.0, s = 0.0;
  std::optional<double> d;
  std::optional<double> flach;
  if (ttaster_geometrie(amp.tprobeindex, &t, &u, &s)) {
    d = kegelgewinde16_rechnen(t, u, s, akt.kegelvj, halber_flankenwinkel(akt.flankenwinkel),
                               akt.massb, akt.draht, akt.pruefebene, M.anzeige[0], M.anzeige[1]);
    flach = drahtabplattung_rechnen(aktuelles_gewinde(), akt.draht, akt.messkraft);
  }
  if (!d || !flach) {
    punkt_ohne_ergebnis(a);
    return;
  }
  messpunkt[a][1] = *d + *flach;
  fnv_ErgebnisAuf20Grad(a);
  M.abweichung = messpunkt[a][1] - akt.nennmass;
}
