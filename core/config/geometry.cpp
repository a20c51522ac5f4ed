// Geometry around a measurement over wires, balls, T-probes and rollers:
// the best wire, ball or T-probe of the configured sets for the pitch and
// flank angle of a thread; the conversion of a dimension over balls or pins
// of a gear or spline from one ball diameter to another (straight-sided and
// involute flanks, even and odd tooth counts, outside and inside); the
// flattening correction of the measuring ball; the limit sizes of a gear
// task; the position tables of a range run; and the nominal size taken from
// the limits.
//
// Every angle goes through the core's own pi. An input that would divide by
// zero (a tooth count or module of 0, a ball touching its own centre line)
// gives the routine's error answer instead of an infinite or undefined
// value.
#include <cmath>

#include "config/configuration_internal.h"
#include "config/value_texts.h"
#include "files/instrument_internal.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "placeholders.h"

namespace kalk {

// The gear ball (sub-method 0) or roller (sub-method 1) of the gear set in use.
double benutzte_kugel() { return amp.uv == 1 ? konf.rollendurchmesser : bericht.kugelwahl; }

double zahnradabplattung = 0.0;

}  // namespace kalk

using namespace kalk;

namespace {

// Pitch and flank angle of the last run of each selection: wire, ball,
// T-probe.
struct Merker {
  double steigung = 0.0, winkel = 0.0;
};
Merker merker_draht, merker_kugel, merker_ttaster;

// Option 44 (`Current_Ball=`), read by the first gear limit computation and
// kept; the per-point conversion runs only after it.
bool aktuelle_kugel_gelesen = false;
int aktuelle_kugel = 0;

// Set by a conversion that had to refuse its input in this computation.
bool umrechnung_fehler = false;
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(umrechnung_fehler);

// The selections' memories and the option read once, noted for the reset of
// tests.
const bool gemerkt = zustand().keep({{&merker_draht, sizeof merker_draht},
                                     {&merker_kugel, sizeof merker_kugel},
                                     {&merker_ttaster, sizeof merker_ttaster},
                                     {&aktuelle_kugel_gelesen, sizeof aktuelle_kugel_gelesen},
                                     {&aktuelle_kugel, sizeof aktuelle_kugel},
                                     {&zahnradabplattung, sizeof zahnradabplattung}});

// Degrees in radians.
double bogen(double grad) { return grad * PI_KERN / 180.0; }

// Index of the best size b in the set s[0..n] (s[0] the count); the
// projection test decides about the smaller of two neighbours.
template <typename Test>
int bester_index(const double* s, int kapazitaet, double b, Test projektion) {
  // The count may come from a damaged table: held within its capacity.
  int n = ganzzahl(s[0]);
  if (n > kapazitaet) n = kapazitaet;
  if (s[0] <= 1 || n < 1 || !(b > s[1])) return 1;  // also a size that is no number
  if (b >= s[n]) return n;
  int i = 1;
  while (i < n && !(s[i] > b)) ++i;
  const int lo = i - 1, hi = i;
  const double dhi = s[hi] - b, dlo = s[lo] - b;
  if (dhi * dhi > dlo * dlo && projektion(s[lo]) > 0.0) return lo;
  return hi;
}

// The best wire or ball size for the pitch and flank angle (degrees): half the pitch over the
// cosine of the half angle.
double beste_groesse(double steigung, double winkel) {
  return (steigung / 2.0) / std::cos(bogen(winkel / 2.0));
}

// Runs a selection unless pitch and angle are those of its last run.
bool neu_waehlen(Merker& m) {
  if (akt.massb == m.steigung && akt.flankenwinkel == m.winkel) return false;
  m.steigung = akt.massb;
  m.winkel = akt.flankenwinkel;
  return true;
}

// Set k when it is one of the anzahl sets, else set 1.
int satznummer(int k, int anzahl) { return k >= 1 && k <= anzahl ? k : 1; }

// -1 for an inner measurement, else +1.
int vorzeichen() { return innenmessung == 1 ? -1 : 1; }

// The factor of an odd number of teeth z, cos(pi / 2z); 1 for an even number.
double zaehne_faktor(int z) { return (z % 2 != 0) ? std::cos(PI_KERN / (2.0 * z)) : 1.0; }

// Whether x is a finite number.
bool endlich(double x) { return std::isfinite(x); }

}  // namespace

namespace kalk {
// Forgets the last best-size selection, so the next one runs anew: 0 the wire's, else the ball's
// and the T-probe's.
void bestwahl_vergessen(int welche) {
  if (welche == 0) {
    merker_draht.steigung = -1.0;
  } else {
    merker_kugel.steigung = -1.0;
    merker_ttaster.steigung = -1.0;
  }
}
}  // namespace kalk

// The ball of the current ball set.
extern "C" void fnv_BesteKugelWaehlen(void) {
  if (!neu_waehlen(merker_kugel)) return;
  const double* satz = kugelsaetze + 21 * (satznummer(akt.kugelsatz, 6) - 1);
  int i = bester_index(satz, 20, beste_groesse(akt.massb, akt.flankenwinkel),
                       [](double) { return 1.0; });
  if (satz[i] != akt.meku) akt.ausgewertet = 0;
  akt.mekunr = i;
  akt.meku = satz[i];
}

// The T-probe of the T-probe table.
extern "C" void fnv_TTasterWaehlen(void) {
  if (!neu_waehlen(merker_ttaster)) return;
  int i = bester_index(tprobe, 30, beste_groesse(akt.massb, akt.flankenwinkel),
                       [](double) { return 1.0; });
  if (tprobe[i] != amp.tprobe_d) akt.ausgewertet = 0;
  amp.tprobeindex = i;
  amp.tprobe_d = tprobe[i];
  amp.tprobe_h = tprobe[31 + i];
}

// The wire of the current wire series; a smaller wire must also reach out
// of the thread groove (projection test).
extern "C" void fnv_BestenDrahtWaehlen(void) {
  if (!neu_waehlen(merker_draht)) return;
  const double p = akt.massb, alpha = akt.flankenwinkel;
  const double theta = bogen(alpha / 2.0);
  const double* reihe = drahtreihen + 31 * (satznummer(akt.drahtreihe, 3) - 1);
  auto projektion = [&](double d) {
    if (alpha > 57.0) return d * (1.0 / std::sin(theta) + 1.0) - 0.9666666666666667 * p / std::tan(theta);
    if (alpha >= 40.0) return d * (1.0 / std::sin(theta) + 0.8);
    return 1.0;
  };
  int i = bester_index(reihe, 30, beste_groesse(p, alpha), projektion);
  akt.drahtnr = i;
  akt.draht = reihe[i];
}

// The position table of series k (0 or 1) of a range run.
extern "C" void fnv_BereichsPositionen(int k) {
  if (k != 0 && k != 1) return;
  if (k == 1 && amp.mv == 9) return;
  if (k == 1) {
    serie.schritt[1] = messmittel_zweitschritt();
    for (auto& zeile : serie.posoffset) zeile[1] = messmittel_festwert();
  }
  double& tk = serie.schritt[k];
  if (tk <= 0.0) return;
  const double t = serie.mindestschritt;
  if (t > 0.0) {
    tk = t * std::trunc((tk + 1e-6) / t);
    if (tk < t) tk = t;
  }
  // Position 1 is the series' start; the count holds the positions up to
  // the range's end, as the position list and the measuring run count them.
  serie.anzahl[k] = regelmaessige_reihe(k, tk, serie.bereichsende);
}

// Takes the nominal size from the limits when no usable one was entered.
extern "C" void fnv_NennmassAusGrenzmassen(void) {
  const int mv = amp.mv;
  double* soll = nullptr;
  if (mv == 1 || mv == 2 || mv == 13 || mv == 15 || glob.kegelverfahren == 7) soll = &akt.nennmass;
  else if (mv == 3 || mv == 4 || mv == 8 || mv == 16) soll = &akt.massa;
  if (!soll || !(*soll <= 0.0 || *soll < anwendungsmin)) return;
  if (glob.toleranzart == 2) {
    *soll += akt.abmass_oben;
    akt.abmass_oben = akt.abmass_unten = 0.0;
  } else if (glob.toleranzart == 4) {
    *soll += akt.abmass_oben;
    akt.abmass_unten -= akt.abmass_oben;
    akt.abmass_oben = 0.0;
  }
}

// The involute function inv(a) = tan a - a (a in radians).
extern "C" double fnd_Involut(double a) { return std::tan(a) - a; }

// Solves inv(a) = x by bisection on [0, 1.5] radians.
extern "C" double fnd_InvolutUmkehr(double x) {
  double lo = 0.0, hi = 1.5, abweichung = 1.0, mitte = 0.0;
  for (int i = 0; i < 1000 && abweichung > 5e-8; ++i) {
    mitte = (lo + hi) / 2.0;
    double diff = fnd_Involut(mitte) - x;
    if (diff > 0.0) {
      hi = mitte;
      abweichung = diff;
    } else {
      lo = mitte;
      abweichung = -diff;
    }
  }
  return mitte;
}

// Degrees in radians.
extern "C" double fnd_Bogenmass(double degrees) { return bogen(degrees); }

// Dimension over balls of diameter D2 for the dimension M over balls of
// diameter D1, involute flanks. *error := 1 when the geometry has no
// solution (the result is then 0, or the value of an angle out of range).
extern "C" double fnd_KugelmassEvolvente(int* error, int s, int z, double M, double alphaN,
                                         double mn, double D1, double D2, double beta,
                                         int noFlattening) {
  auto fehler = [&]() {
    if (error) *error = 1;
    umrechnung_fehler = true;
    return 0.0;
  };
  const double cosb = std::cos(beta), cosa = std::cos(alphaN);
  if (z < 1 || mn == 0.0 || cosb == 0.0 || cosa == 0.0) return fehler();
  const double d = z * mn / cosb;
  const double f = zaehne_faktor(z);
  const double at = std::atan(std::tan(alphaN) / cosb);
  const double nenner = M - s * D1;
  if (nenner == 0.0) return fehler();
  const double k0 = std::cos(at) * d * f / nenner;
  if (!endlich(k0) || k0 >= 1.0 || k0 <= 0.0) return fehler();
  const double am = std::acos(k0);
  const double k = s * D1 / (mn * z * cosa) + fnd_Involut(at) - fnd_Involut(am);
  // inv(alpha_M2) below 0 (or not a number): the ball is too small to touch
  // the involute. The bisection never answers an angle at or below 0, so
  // the case is told from the involute itself.
  const double inv_am2 = fnd_Involut(at) + s * D2 / (z * mn * cosa) - k;
  const double am2 = fnd_InvolutUmkehr(inv_am2);
  if (!(inv_am2 > 0.0) || am2 >= PI_KERN / 2.0 || am2 <= 0.0) {
    if (error) *error = 1;
    umrechnung_fehler = true;
  }
  if (noFlattening == 0) fnv_AbplattungKugel(am2);
  if (std::fabs(D1 - D2) < 1e-6) return M;
  const double c = std::cos(am2);
  if (c == 0.0) return fehler();
  return std::cos(at) * d * f / c + s * D2;
}

// The same for straight-sided flanks (included flank angle in radians).
// A flank angle of 0 leaves M as it is and counts as a geometry without
// solution for the gear limits.
extern "C" double fnd_KugelmassGeradflanke(int s, int z, double M, double flankAngle, double D1,
                                           double D2, int noFlattening) {
  const double h = flankAngle / 2.0;
  if (noFlattening == 0) fnv_AbplattungKugel(h);
  const double sh = std::sin(h);
  if (sh == 0.0 || z == 0) {
    umrechnung_fehler = true;
    return M;
  }
  return M + s * (D2 - D1) * (zaehne_faktor(z) / sh + 1.0);
}

// The flattening correction of the measuring ball under the measuring
// force, into `zahnradabplattung` (mm). Where the geometry gives no contact
// angle or no ball, the correction is 0.
extern "C" void fnv_AbplattungKugel(double a) {
  const double dk = benutzte_kugel();
  const int s = vorzeichen();
  double q;
  if (bericht.zahnradart != 1) {
    const double an = bogen(bericht.zahnradwinkel);
    const double d = bericht.teilkreis, ca = std::cos(an);
    if (d == 0.0 || ca == 0.0) {
      zahnradabplattung = 0.0;
      umrechnung_fehler = true;
      return;
    }
    q = std::sin(std::atan(std::tan(a) + s * (dk / 2.0) / d / ca));
  } else {
    q = std::sin(a);
  }
  if (!(q > 0.0) || !(dk > 0.0)) {
    zahnradabplattung = 0.0;
    umrechnung_fehler = true;
    return;
  }
  const double k = std::pow(1.0 / (4.0 * std::pow(q, 5)), 1.0 / 3.0);
  const double f = std::pow(akt.messkraft * akt.messkraft / dk, 1.0 / 3.0);
  const double korrektur = (k - 1.0) * 0.835 * f / 1000.0 * s;
  zahnradabplattung = endlich(korrektur) ? korrektur : 0.0;
}

// Limit sizes of the gear task. Returns 1 when the geometry has no
// solution, else 0.
extern "C" int fnl_ZahnradGrenzmasse(void) {
  if (!aktuelle_kugel_gelesen) {
    aktuelle_kugel = fnl_OptionWert(44);
    aktuelle_kugel_gelesen = true;
  }
  umrechnung_fehler = false;
  const int s = vorzeichen();
  const int z = ganzzahl(bericht.zaehnezahl);
  const double an = bogen(bericht.zahnradwinkel);
  const double beta = bericht.zahnradart == 2 ? bogen(seriell.helixwinkel) : 0.0;
  const double d0 = bericht.kugelnenn, dk = benutzte_kugel();
  const double mo = bericht.kugelmass_oben, mu = bericht.kugelmass_unten;
  double oben, unten;
  int fehler = 0;
  if (bericht.zahnradart == 1) {
    oben = fnd_KugelmassGeradflanke(s, z, mo, an, d0, dk, 0);
    unten = fnd_KugelmassGeradflanke(s, z, mu, an, d0, dk, 0);
  } else {
    if (z < 1) return 1;
    const double mn = bericht.teilkreis * std::cos(beta) / z;
    oben = fnd_KugelmassEvolvente(&fehler, s, z, mo, an, mn, d0, dk, beta, 0);
    unten = fnd_KugelmassEvolvente(&fehler, s, z, mu, an, mn, d0, dk, beta, 0);
  }
  if (umrechnung_fehler) fehler = 1;
  akt.abmass_oben = oben;
  akt.abmass_unten = unten;
  if (aktuelle_kugel != 0) {
    akt.nennmass = (oben + unten) / 2.0;
    akt.abmass_oben = oben - akt.nennmass;
    akt.abmass_unten = unten - akt.nennmass;
  } else {
    akt.nennmass = (mo + mu) / 2.0;
    akt.abmass_oben = mo - akt.nennmass;
    akt.abmass_unten = mu - akt.nennmass;
  }
  return fehler ? 1 : 0;
}

// Converts the dimension of point n measured over the ball actually used
// into the dimension over the nominal ball, without flattening.
extern "C" void fnv_ZahnradPunktUmrechnen(int n) {
  if (!aktuelle_kugel_gelesen || aktuelle_kugel != 0) return;
  if (n < 0 || n >= PUNKTSAETZE) return;
  const int s = vorzeichen();
  const int z = ganzzahl(bericht.zaehnezahl);
  const double an = bogen(bericht.zahnradwinkel);
  const double beta = bericht.zahnradart == 2 ? bogen(seriell.helixwinkel) : 0.0;
  double& wert = messpunkt[n][1];
  if (bericht.zahnradart == 1) {
    wert = fnd_KugelmassGeradflanke(s, z, wert, an, benutzte_kugel(), bericht.kugelnenn, 1);
  } else {
    if (z < 1) return;
    int fehler = 0;
    const double mn = bericht.teilkreis * std::cos(beta) / z;
    wert = fnd_KugelmassEvolvente(&fehler, s, z, wert, an, mn, benutzte_kugel(),
                                  bericht.kugelnenn, beta, 1);
  }
}
