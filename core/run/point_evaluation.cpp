// Per-point evaluation by measuring method: the readings of a measuring
// point (its series means, sample counts and spreads) against the
// reference point become the point's result, its deviation from the
// nominal size and its spread, stored in the point's result record and
// its row of point values. The wire, ball and force corrections and the
// temperature correction come from the evaluation formulas. Evaluating a
// point again from the same stored values gives the same outputs.
//
// A point whose geometry has no solution gets no result (result and
// deviation 0, spread -1, the no-result flag set); no value that is not a
// finite number is ever stored.
#include <cmath>

#include "config/configuration_internal.h"
#include "files/results_internal.h"
#include "kalk/configuration.h"
#include "kalk/evaluation.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/textfile.h"
#include "run/evaluation_internal.h"

namespace kalk {

// Marks point a as a point without a result: reading and deviation 0, spread -1.
void punkt_ohne_ergebnis(int a) {
  if (a < 0 || a >= PUNKTSAETZE) return;
  messpunkt[a][1] = 0.0;
  messerg[a].abweichung = 0.0;
  messerg[a].gesamtstreuung = -1.0;
  lauf.ohneergebnis[a] = 1;
}

// Clears the stored taper values of point a: no direction, diameter and angle 0, so the point
// shows a result only once a fit of its own has stored one.
void kegelwerte_loeschen(int a) {
  if (a < 0 || a >= PUNKTSAETZE) return;
  lauf.kegeldurchmesser[a] = 0.0;
  lauf.kegelwinkel[a] = 0.0;
  lauf.kegelrichtung[a] = 0;
}

// Clears the stored taper values of every point.
void alle_kegelwerte_loeschen() {
  for (int a = 0; a < PUNKTSAETZE; ++a) kegelwerte_loeschen(a);
}

// The table values of point a: its second result, method value and table result; a point without a
// result gets none.
void tabellenwerte_setzen(int a) {
  if (a < 1 || a >= PUNKTSAETZE) return;
  messerg_t& e = messerg[a];
  if (lauf.ohneergebnis[a]) {
    e.zweitergebnis = -1.0;
    e.verfahrenswert = 0.0;
    e.tabellenergebnis = 0.0;
    return;
  }
  e.zweitergebnis = e.gesamtstreuung;
  e.verfahrenswert = e.relativ;
  e.tabellenergebnis = e.abweichung;
}

}  // namespace kalk

using namespace kalk;

namespace {

constexpr int punkte_max = PUNKTSAETZE - 1;
constexpr double ohne_einstellmass = 0.000001;  // no setting standard below this
constexpr double kraft_kugelpaar = 0.2;         // fixed force of method 4, sub-method 1 (N)
constexpr int pruefmass_schritte = 19;          // steps of the method-4 test dimension
constexpr double pruefmass_genauigkeit = 0.00002;

// The combined spread of two points' first series, -1 when either holds
// fewer than three samples.
double streuung_zwei(const messerg_t& x, const messerg_t& y) {
  if (x.anzahl[0] < 3 || y.anzahl[0] < 3) return -1.0;
  return std::sqrt(x.streuung[0] * x.streuung[0] + y.streuung[0] * y.streuung[0]);
}

// The reference offset: computed afresh at point 1 while the reference
// switch is on, else the fixed value.
double bezugsversatz_schalter(int a) {
  if (!lauf.bezugsschalter) return lauf.bezugsversatz_fest;
  if (a == 1) fnv_Bezugsversatz();
  return lauf.bezugsversatz;
}

// The reference offset computed afresh at point 1 (methods 4, 8, taper 4).
double bezugsversatz_punkt1(int a) {
  if (a == 1) fnv_Bezugsversatz();
  return lauf.bezugsversatz;
}

// Whether counter-channel flag n is set.
bool flag_gesetzt(int n) {
  const int32_t* f = zaehlkanalflag(n);
  return f && *f != 0;
}

// The intermediate gauge block of the current wire series (0 when the
// series uses none).
double zwischenendmass() {
  const int r = akt.drahtreihe;
  if (r < 1 || r > 3 || !zwischenendmassflag[r]) return 0.0;
  return zwischengrenze1[r];
}

// Whether the current wire series is flagged as used without flattening.
bool draht_ohne_abplattung() {
  const int r = akt.drahtreihe;
  return r >= 1 && r <= 3 && lauf.drahtohneabplattung[r] != 0;
}

// Correction to 20 degrees, rounding to five decimals and the deviation
// from the nominal size.
void abschluss(int a) {
  fnv_ErgebnisAuf20Grad(a);
  messpunkt[a][1] = wert_gerundet(messpunkt[a][1]);
  messerg[a].abweichung = messpunkt[a][1] - akt.nennmass;
}

// Sets the result, or marks the point without one.
bool ergebnis(int a, const std::optional<double>& wert) {
  if (!wert || !std::isfinite(*wert)) {
    punkt_ohne_ergebnis(a);
    return false;
  }
  messpunkt[a][1] = *wert;
  return true;
}

// Method 1 and method 14: plain length against the setting standard or
// the set's reference block.
void verfahren_1_14(int a) {
  messerg_t &M = messerg[a], &R = messerg[0];
  const double delta = M.anzeige[0] - R.anzeige[0] + lauf.nullversatz;
  const bool referenzblock = amp.mv == 14 && glob.satzmessart == 1;
  if (referenzblock) {
    messpunkt[a][1] = delta + glob.referenzmass;
    const double objekt = glob.ausdehnung_lehre;
    if (a == 6) glob.ausdehnung_lehre = lauf.referenzblockausdehnung;
    fnv_ErgebnisAuf20Grad(a);
    glob.ausdehnung_lehre = objekt;
    messpunkt[a][1] = wert_gerundet(messpunkt[a][1]);
    M.abweichung = messpunkt[a][1] - akt.nennmass;
  } else {
    if (amp.uv == 1) {
      messpunkt[a][1] = M.anzeige[1] - M.anzeige[0] - bezugsversatz_schalter(a);
    } else {
      const int mt = glob.maschinentyp;
      double f = 0.0;
      if (lauf.mitabplattung == 1 && akt.einstellmass < ohne_einstellmass && (mt == 1 || mt > 5))
        f = fnd_Messkraftabplattung();
      if (amp.mv == 14 && amp.satzart > 3) f = 0.0;
      messpunkt[a][1] = delta + f + akt.einstellmass;
    }
    abschluss(a);
  }
  M.gesamtstreuung = amp.uv == 1 ? -1.0 : streuung_zwei(M, R);
  if (amp.mv == 14) fnl_SatzAktion(9, a, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Methods 2, 13 and 15: inner diameters, by circle fit where it is on.
void verfahren_2(int a) {
  messerg_t &M = messerg[a], &R = messerg[0];
  const double delta = M.anzeige[0] - R.anzeige[0] + lauf.nullversatz;
  const double d = M.anzeige[1] - M.anzeige[0];
  const bool kreis = lauf.kreisanpassung != 0;
  // A circle fit that found no circle leaves no diameter (0).
  if (kreis && amp.uv != 2 && !(lauf.kreisdurchmesser[a] > 0.0)) {
    punkt_ohne_ergebnis(a);
    return;
  }
  switch (amp.uv) {
    case 1:
      M.gesamtstreuung = -1.0;
      messpunkt[a][1] = kreis ? lauf.kreisdurchmesser[a] : d + bezugsversatz_schalter(a);
      break;
    case 2:
      messpunkt[a][1] = d + akt.kontaktkugel;
      M.gesamtstreuung =
          M.anzahl[0] >= 3 && M.anzahl[1] >= 3
              ? std::sqrt(M.streuung[0] * M.streuung[0] + M.streuung[1] * M.streuung[1])
              : -1.0;
      break;
    default:
      messpunkt[a][1] = kreis ? lauf.kreisdurchmesser[a] : lauf.einstellmass_innen + delta;
      M.gesamtstreuung = kreis ? -1.0 : streuung_zwei(M, R);
      break;
  }
  if (amp.mv == 13) messpunkt[a][1] += fnd_Aufbiegungskorrektur(akt.massc);
  abschluss(a);
}

// Method 3: thread plug gauge over three wires. The reading m includes
// the intermediate gauge block X when one is used: the wires span m - X,
// and the reading expected for the nominal pitch diameter (the test
// dimension) is the dimension over wires F plus X.
void verfahren_3(int a) {
  messerg_t &M = messerg[a], &R = messerg[0];
  const gewinde_t g = aktuelles_gewinde();
  const double delta = M.anzeige[0] - R.anzeige[0] + lauf.nullversatz;
  const double D = akt.draht, A = g.flankendurchmesser;
  const double m = amp.uv == 1 ? delta + akt.einstellmass : delta;
  const double X = zwischenendmass();
  double z = m - X - D;
  const auto F = pruefmass_rechnen(g, D);
  if (!F) {
    punkt_ohne_ergebnis(a);
    return;
  }
  messpunkt[a][1] = A + m - (*F + X);
  lauf.pruefmass = 0.0;
  if (fnl_OptionWert(66) != 0) {
    const auto e = flankendurchmesser_rechnen(g, 1, D, *F - D);
    if (e) lauf.pruefmass = *F + X + (A - *e);
  }
  double w = 0.0;
  if (!draht_ohne_abplattung()) {
    const auto fl = drahtabplattung_rechnen(g, D, akt.messkraft);
    if (!fl) {
      punkt_ohne_ergebnis(a);
      return;
    }
    w = *fl;
  }
  lauf.pruefmass_p0 = lauf.pruefmass;
  lauf.pruefmass -= w;
  z += w;
  if (!ergebnis(a, flankendurchmesser_rechnen(g, 1, D, z))) return;
  abschluss(a);
  M.gesamtstreuung = streuung_zwei(M, R);
}

// Ball flattening of method 4 for the force F on ball B.
std::optional<double> kugel_abplattung(double beta, double kraft, double B) {
  const auto q = kugelform_q(beta);
  const auto gk = kugelkraft_g(kraft, B);
  if (!q || !gk) return std::nullopt;
  return kugelabplattung_rechnen(*q, *gk, kugelsatz_werkstoff(), kugelsatz_ohne_abplattung());
}

// Method 4: thread ring gauge with two balls.
void verfahren_4(int a) {
  messerg_t &M = messerg[a], &R = messerg[0];
  const gewinde_t g = aktuelles_gewinde();
  const double B = akt.meku, A = g.flankendurchmesser;
  const double beta = halber_flankenwinkel(g.flankenwinkel);
  const double ph = g.steigung * g.gangzahl;
  const double delta = M.anzeige[0] - R.anzeige[0] + lauf.nullversatz;
  if (amp.uv == 1) {
    const double K = bezugsversatz_punkt1(a);
    M.streuung[0] = -1.0;
    const double m = (M.anzeige[1] + M.anzeige[2]) / 2.0 - M.anzeige[0] + K;
    const double e = m - B;
    const double e3 = B / std::sin(beta) - std::cos(beta) * (g.steigung / 2.0) / std::sin(beta);
    const auto fl = kugel_abplattung(beta, kraft_kugelpaar, B);
    if (!fl || !ergebnis(a, flankendurchmesser_rechnen(g, -1, B, e - *fl))) {
      punkt_ohne_ergebnis(a);
      return;
    }
    if (a == 1 && fnl_OptionWert(66) != 0 && std::isfinite(e3)) {
      double s = A - e3;
      for (int i = 0; i < pruefmass_schritte; ++i) {
        const auto d = flankendurchmesser_rechnen(g, -1, B, s);
        if (!d) break;
        const double y = A - *d;
        s += y;
        if (std::fabs(y) < pruefmass_genauigkeit) break;
      }
      lauf.pruefmass_p0 = s + B;
      lauf.pruefmass = B + s + *fl;
    }
    M.gesamtstreuung = -1.0;
    abschluss(a);
    return;
  }
  const double m = lauf.einstellmass_innen + delta;
  double w = m - B;
  if (amp.uv == 0) {
    const double q = (m - B) * (m - B) - ph * ph / 4.0;
    if (!(q >= 0.0)) {
      punkt_ohne_ergebnis(a);
      return;
    }
    w = std::sqrt(q);
  }
  const auto fl = kugel_abplattung(beta, akt.messkraft, B);
  const auto d = flankendurchmesser_rechnen(g, -1, B, w);
  if (!fl || !d) {
    punkt_ohne_ergebnis(a);
    return;
  }
  messpunkt[a][1] = *d - *fl;
  M.gesamtstreuung = streuung_zwei(M, R);
  abschluss(a);
}

// Method 5: pitch over a number of pitches from the reference.
void verfahren_5(int a) {
  messerg_t &M = messerg[a], &R = messerg[0];
  const messerg_t& V = messerg[a - 1];
  const double delta = M.anzeige[0] - R.anzeige[0] + lauf.nullversatz;
  const double P = akt.massb;
  const double gaenge = P > 0.0 ? delta / P + (delta < 0.0 ? -0.5 : 0.5) : NAN;
  if (!(std::fabs(gaenge) < 1e9)) {
    punkt_ohne_ergebnis(a);
    return;
  }
  M.gaenge = static_cast<int32_t>(std::trunc(gaenge));
  R.gaenge = 0;
  messpunkt[a][1] = a > 1 ? M.anzeige[0] - V.anzeige[0] : delta;
  fnv_ErgebnisAuf20Grad(a);
  messpunkt[a][1] = wert_gerundet(messpunkt[a][1]);
  M.abweichung = messpunkt[a][1] - (M.gaenge - V.gaenge) * akt.nennmass;
  M.gesamtstreuung = streuung_zwei(M, V);
}

// Shared tail of method 8 and taper method 4.
void kegelgewinde_schluss(int a, double p) {
  messerg_t& M = messerg[a];
  fnv_ErgebnisAuf20Grad(a);
  messpunkt[a][1] = wert_gerundet(messpunkt[a][1]);
  M.abweichung = messpunkt[a][1] - akt.nennmass;
  M.relativ = wert_gerundet(-p * (M.anzeige[1] - M.anzeige[0] + M.anzeige[2] - M.anzeige[3]));
  M.gesamtstreuung = -1.0;
}

// Loads the taper values of point a into its result, deviation and
// element 0; false when none were stored for it.
bool kegelwerte_laden(int a, double* abw) {
  double p = 0, w = 0, wert0 = 0;
  int r = 0;
  if (lauf.kegelrichtung[a] == 0) return false;
  fnv_KegelPunktwerte(0, a, &p, &w, &r, &wert0, abw);
  messpunkt[a][1] = p;
  messpunkt[a][0] = wert0;
  return true;
}

// Method 7: tapers by taper method.
void verfahren_7(int a) {
  messerg_t &M = messerg[a], &R = messerg[0];
  const double delta = M.anzeige[0] - R.anzeige[0] + lauf.nullversatz;
  const double d = M.anzeige[1] - M.anzeige[0];
  switch (glob.kegelverfahren) {
    case 1: {
      messpunkt[a][1] = delta + lauf.bezugsmass;
      fnv_ErgebnisAuf20Grad(a);
      messpunkt[a][1] = wert_gerundet(messpunkt[a][1]);
      const double v = (M.anzeige[1] - messerg[1].anzeige[1]) * akt.kegelvj * fni_Kegelrichtung(a);
      M.abweichung = messpunkt[a][1] - messpunkt[1][1] - v;
      fnv_RelativAbweichungen(a);
      M.gesamtstreuung = streuung_zwei(M, R);
      return;
    }
    case 2: {
      if (a == 1) lauf.kegelvorzeichen = d > 0.0 ? 1 : -1;
      const double L = konf.kegellaenge1, r = lauf.kegeltaster;
      if (L == 0.0 || r == 0.0) {
        punkt_ohne_ergebnis(a);
        return;
      }
      const double s = lauf.kegelvorzeichen;
      const double gamma = std::atan(d / 2.0 / L);
      messpunkt[a][1] = M.anzeige[0] - (1.0 / std::tan((PI_KERN / 2.0 - gamma) / 2.0) + 1.0) * r;
      messpunkt[a][0] = akt.kegellaenge * d / L + messpunkt[a][1];
      if (flag_gesetzt(5)) M.abweichung = 2.0 * (s * gamma - std::atan(akt.kegelvj / 2.0));
      else M.abweichung = akt.kegellaenge * d / L - akt.kegellaenge * akt.kegelvj * s;
      // Two single readings give no spread of the result.
      M.gesamtstreuung = -1.0;
      return;
    }
    case 3:
    case 5:
    case 6: {
      M.streuung[0] = -1.0;
      double abw = 0.0;
      if (!kegelwerte_laden(a, &abw)) {
        punkt_ohne_ergebnis(a);
        return;
      }
      M.abweichung = abw;
      return;
    }
    case 4: {
      messpunkt[0][1] = R.anzeige[1] - R.anzeige[0];
      const double K = bezugsversatz_punkt1(a);
      M.streuung[0] = -1.0;
      const double gamma = std::atan(akt.kegelvj / 2.0);
      const double h = (akt.pruefebene + akt.sinustisch) * akt.kegelvj;
      const double s1 = 2.0 * lauf.kegelseite - 1.0, s2 = 2.0 * innenmessung - 1.0;
      messpunkt[a][1] = (M.anzeige[1] - M.anzeige[3] + s2 * K) / std::cos(gamma) + s1 * h;
      kegelgewinde_schluss(a, s2);
      return;
    }
    default: punkt_ohne_ergebnis(a); return;
  }
}

// Method 8: taper thread over balls.
void verfahren_8(int a) {
  messerg_t &M = messerg[a], &R = messerg[0];
  messpunkt[0][1] = R.anzeige[1] - R.anzeige[0];
  const double K = bezugsversatz_punkt1(a);
  M.streuung[0] = -1.0;
  const gewinde_t g = aktuelles_gewinde();
  if (!(g.steigung > 0.0) || !(g.flankenwinkel > 0.0) || !(g.flankenwinkel < 180.0)) {
    punkt_ohne_ergebnis(a);
    return;
  }
  const double beta = halber_flankenwinkel(g.flankenwinkel);
  const double gamma = std::atan(akt.kegelverhaeltnis / 2.0);
  const double h = std::sin(gamma) * 2.0 * (akt.pruefebene + akt.sinustisch);
  const double p = amp.uv > 0 ? -1.0 : 1.0;
  const double k = amp.uv == 0 && fnl_OptionWert(23) != 0 ? -1.0 : 1.0;
  const double v =
      (p * k * h + M.anzeige[1] - M.anzeige[3] - (K - akt.meku) * p) / std::cos(gamma);
  const double tb = std::tan(beta), tg = std::tan(gamma);
  double r;
  if (akt.kegelflag1)  // the formula switch of the taper thread
    r = p * (g.steigung / 2.0 / tb) * (1.0 - tb * tb * tg * tg) + v - p * akt.meku / std::sin(beta);
  else
    r = v - p * (akt.meku * std::cos(gamma) / std::sin(beta) - (g.steigung / 2.0) / tb);
  if (!ergebnis(a, endlich_oder_nichts(r))) return;
  kegelgewinde_schluss(a, p);
}

// Methods 9 to 11: measuring instruments; the result goes to the element
// of the instrument kind.
void verfahren_9_11(int a) {
  const int art = lauf.pruefmittelart;
  const double x0 = messpunkt[a][0];
  if (amp.mv == 10 && lauf.pruefmittelumkehr) {
    messpunkt[a][1] = x0;
    if (art != 4) fnv_ErgebnisAuf20Grad(a);
    messpunkt[a][1] = wert_gerundet(messpunkt[a][1]);
    if (art == 5) {
      messpunkt[a][4] = messpunkt[a][1];
      if (a == 1)
        lauf.laufnull = messpunkt[a][1] - lauf.pruefmittelmass2 -
                        (serie.startpos[1] + serie.posoffset[0][1]);
      messpunkt[a][2] = messpunkt[a][1] - lauf.laufnull;
    }
    return;
  }
  double x = x0;
  if (a == 1 && (art == 0 || art == 4 || art == 6)) x -= lauf.nullversatz;
  const double versatz = art == 3 || art == 5 ? lauf.pruefmittelmass2 : lauf.pruefmittelmass;
  messpunkt[a][1] = (x - versatz) + versatz;
  if (art != 4) fnv_ErgebnisAuf20Grad(a);
  messpunkt[a][1] = wert_gerundet(messpunkt[a][1]);
  if (art == 0 || art == 6) messpunkt[a][2] = messpunkt[a][1];
  else if (art == 1 || art == 2) messpunkt[a][3] = messpunkt[a][1];
  else if (art == 3 || art == 5) messpunkt[a][4] = messpunkt[a][1];
}

// Method 12: gears and splines over balls (sub-method 0) or rollers (1).
void verfahren_12(int a) {
  messerg_t &M = messerg[a], &R = messerg[0];
  const double delta = M.anzeige[0] - R.anzeige[0] + lauf.nullversatz;
  const double Bk = bericht.kugelwahl, Br = konf.rollendurchmesser;
  const bool kugeln = amp.uv == 0;
  const bool log = a == 1 && fnl_OptionWert(83) != 0;
  const char* datei = "zahnrad.log";
  if (log) {
    const int art = bericht.zahnradkugelsatz;
    plat::append_log(datei, "%s", innenmessung ? "\nInnenmessung" : "\nAussenmessung");
    plat::append_log(datei, "%s", kugeln ? " mit Kugeln" : " mit Rollen");
    plat::append_log(datei, " %s", kerntext(6, art == 1 ? 37 : art == 2 ? 38 : 39));
    plat::append_log(datei, "\nL\xE4nge Normal: %12.5lf ",
                     innenmessung ? lauf.einstellmass_innen : akt.einstellmass);
    if (kugeln)
      plat::append_log(datei, "Istkugel: %12.5lf  (Istrolle: %12.5lf / rbnr=%d ) ", Bk, Br, amp.uv);
    else
      plat::append_log(datei, "Istrolle: %12.5lf  (Istkugel: %12.5lf / rbnr=%d) ", Br, Bk, amp.uv);
    plat::append_log(datei,
                     "\n  Messpunkte:   Normal: %12.5lf (-->%12.5lf)  Zahnrad: %12.5lf  "
                     "Delta: %12.5lf",
                     R.anzeige[0], R.anzeige[0] - lauf.nullversatz, messerg[1].anzeige[0], delta);
  }
  double& wert = messpunkt[a][1];
  if (innenmessung) {
    wert = delta + lauf.einstellmass_innen;
    fnv_ErgebnisAuf20Grad(a);
    wert -= 2.0 * (kugeln ? Bk : Br);
  } else {
    wert = delta + akt.einstellmass;
    fnv_ErgebnisAuf20Grad(a);
    if (kugeln) wert += 2.0 * Bk;
  }
  if (log) plat::append_log(datei, "\nIst-A=%12.5lf", wert);
  wert += zahnradabplattung;
  wert = wert_gerundet(wert);
  if (log) plat::append_log(datei, "\nIst-B=%12.5lf   zahnradabplattung=%f", wert, zahnradabplattung);
  if (!innenmessung && kugeln && akt.einstellmass <= 0.00001) wert += fnd_Messkraftabplattung();
  if (log) plat::append_log(datei, "\nIst-C=%12.5lf", wert);
  if (fnl_OptionWert(44) == 0) fnv_ZahnradPunktUmrechnen(a);
  if (log) plat::append_log(datei, "\nIst-D=%12.5lf", wert);
  if (!std::isfinite(wert)) {
    punkt_ohne_ergebnis(a);
    return;
  }
  // The amount outside the limits of the dimension, judged as the record
  // shows the result and the limits: a result shown equal to a limit is
  // inside, and an amount is never shown as 0.
  const double oben = akt.nennmass + akt.abmass_oben, unten = akt.nennmass + akt.abmass_unten;
  M.abweichung = wert_gerundet(ausserhalb_angezeigt(wert, unten, oben, false));
  if (std::fabs(lauf.maxausser) < std::fabs(M.abweichung)) lauf.maxausser = M.abweichung;
  M.gesamtstreuung = streuung_zwei(M, R);
}

// Method 16: taper thread from the stored taper values, or the T-probe
// variant.
void verfahren_16(int a) {
  messerg_t& M = messerg[a];
  M.streuung[0] = -1.0;
  double abw = 0.0;
  if (!kegelwerte_laden(a, &abw)) {
    punkt_ohne_ergebnis(a);
    return;
  }
  M.abweichung = messpunkt[a][1] - akt.nennmass;
  M.relativ = abw;
  if (amp.uv == 0 && fnl_OptionWert(100) == 0 && flag_gesetzt(2)) fnv_Kegelgewinde16(a);
}

// Method 19: distance between two surfaces, by variant.
void verfahren_19(int a) {
  messerg_t& M = messerg[a];
  M.gesamtstreuung = -1.0;
  double r = M.anzeige[1] - M.anzeige[0];
  const double K = bezugsversatz_schalter(a);
  const int variante = amp.unterart19;
  if (variante == 1 || variante == 5) r -= K;
  else if (variante == 2 || variante == 6) r += K;
  messpunkt[a][1] = r;
  abschluss(a);
}

// Makes sure nothing that is not a finite number stays in the point's
// records; a result that is not is no result.
void endlich_halten(int a) {
  messerg_t& M = messerg[a];
  if (!std::isfinite(messpunkt[a][1]) || !std::isfinite(M.abweichung) ||
      !std::isfinite(M.gesamtstreuung))
    punkt_ohne_ergebnis(a);
  for (int i : {0, 2, 3, 4})
    if (!std::isfinite(messpunkt[a][i])) messpunkt[a][i] = 0.0;
  if (!std::isfinite(M.relativ)) M.relativ = 0.0;
  if (!std::isfinite(messpunkt[0][1])) messpunkt[0][1] = 0.0;
}

}  // namespace

// Evaluates point a (1..200) by the current method and sub-method into its
// result (messpunkt element 1), deviation and spread.
extern "C" void fnv_PunktAuswerten(int a) {
  if (a < 1 || a > punkte_max) return;
  lauf.ohneergebnis[a] = 0;
  if (a == 1) lauf.maxausser = 0.0;
  lauf.pruefmass = 0.0;
  switch (amp.mv) {
    case 1:
    case 14: verfahren_1_14(a); break;
    case 2:
    case 13:
    case 15: verfahren_2(a); break;
    case 3: verfahren_3(a); break;
    case 4: verfahren_4(a); break;
    case 5: verfahren_5(a); break;
    case 7: verfahren_7(a); break;
    case 8: verfahren_8(a); break;
    case 9:
    case 10:
    case 11: verfahren_9_11(a); break;
    case 12: verfahren_12(a); break;
    case 16: verfahren_16(a); break;
    case 19: verfahren_19(a); break;
    // Methods 6, 17 and 18 have no evaluation of their own: no result.
    default: punkt_ohne_ergebnis(a); break;
  }
  endlich_halten(a);
  const bool kegel_als_winkel = amp.mv == 7 && glob.kegelverfahren == 5 && amp.kegelart != 1;
  if (amp.mv < 9 && !kegel_als_winkel && !lauf.ohneergebnis[a]) {
    messerg[a].abweichung = wert_gerundet(messerg[a].abweichung);
    messerg[a].gesamtstreuung = wert_gerundet(messerg[a].gesamtstreuung);
  }
}

// Per-point store of taper results. Type 1 stores diameter, angle and
// direction of point a; type 2 the extra diameter offset of taper method
// 6; type 0 loads them and computes the value at the taper length (*wert0)
// and the deviation (*abw), an angle deviation where angles are shown.
extern "C" void fnv_KegelPunktwerte(int type, int a, double* durchmesser, double* winkel,
                                    int* richtung, double* wert0, double* abw) {
  if (type == 2) {
    if (durchmesser && std::isfinite(*durchmesser)) lauf.kegelzusatz = *durchmesser;
    return;
  }
  if (a < 0 || a > punkte_max) return;
  if (type == 1) {
    if (!durchmesser || !winkel || !richtung) return;
    const bool gut = std::isfinite(*durchmesser) && std::isfinite(*winkel);
    lauf.kegeldurchmesser[a] = gut ? *durchmesser : 0.0;
    lauf.kegelwinkel[a] = gut ? *winkel : 0.0;
    lauf.kegelrichtung[a] = gut ? (*richtung < 0 ? -1 : 1) : 0;
    return;
  }
  if (type != 0) return;
  double p = lauf.kegeldurchmesser[a];
  const double w = lauf.kegelwinkel[a];
  const int r = lauf.kegelrichtung[a];
  if (amp.mv == 7 && glob.kegelverfahren == 6) {
    lauf.arbeitstemperatur[0] = messerg[a].temperatur;
    p = lauf.kegelzusatz + p;
    fnd_Temperaturausgleich(&p);
  }
  const double sigma = lauf.kegelvorzeichen;
  const double w0 = std::tan(w / 2.0) * 2.0 * r * akt.kegellaenge * sigma + p;
  double d = p - w0 + akt.kegellaenge * akt.kegelvj * r * sigma;
  if (amp.mv == 7 && glob.kegelverfahren == 5 && lauf.kegelabstand64 > 0.00001) d = -d;
  const double f = w - 2.0 * std::atan(akt.kegelvj / 2.0);
  if (flag_gesetzt(5) || amp.mv == 16) d = f;
  else if (f * d < 0.0) d = -d;
  if (durchmesser) *durchmesser = p;
  if (winkel) *winkel = w;
  if (richtung) *richtung = r;
  if (wert0) *wert0 = w0;
  if (abw) *abw = d;
}

// Direction sign of taper method 1 over points 1..n: the sign of the
// result change against the reading change to the point farthest from
// point 1 (the later one on equal distance).
extern "C" int fni_Kegelrichtung(int n) {
  if (n <= 1) return 1;
  if (n > punkte_max) n = punkte_max;
  const double z1 = messerg[1].anzeige[1];
  int b = 2;
  double weit = -1.0;
  for (int i = 2; i <= n; ++i) {
    const double d = std::fabs(messerg[i].anzeige[1] - z1);
    if (d >= weit) {
      weit = d;
      b = i;
    }
  }
  return (messerg[b].anzeige[1] - z1) * (messpunkt[b][1] - messpunkt[1][1]) < 0.0 ? -1 : 1;
}

// Deviations of points 1..n relative to the smallest one (taper method 1);
// a point without a result has no deviation and takes no part.
extern "C" void fnv_RelativAbweichungen(int n) {
  if (n < 1) return;
  if (n > punkte_max) n = punkte_max;
  const double e = innenmessung ? -1.0 : 1.0;
  bool gefunden = false;
  double m = 0.0;
  for (int i = 1; i <= n; ++i) {
    if (lauf.ohneergebnis[i]) continue;
    m = gefunden ? std::fmin(m, e * messerg[i].abweichung) : e * messerg[i].abweichung;
    gefunden = true;
  }
  for (int i = 1; i <= n; ++i)
    if (!lauf.ohneergebnis[i]) messerg[i].relativ = messerg[i].abweichung - m * e;
}

// Whether point a has no result (1) or has one (0).
extern "C" int fnb_PunktOhneErgebnis(int a) {
  return a >= 0 && a < PUNKTSAETZE && lauf.ohneergebnis[a] ? 1 : 0;
}
