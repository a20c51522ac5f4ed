// The set-up check before a measuring task starts: the measuring set-up of
// the current method is tested against the machine's application limits and
// the chosen wires, balls and standards, values the measuring run reads are
// prepared, the temperature instrument is read and, when every test passed,
// the measuring hardware is started again. The result is an error number,
// 0 for a valid set-up.
#include <algorithm>
#include <cmath>

#include "config/parameter_internal.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "platform/text.h"

using namespace kalk;

namespace {

constexpr int FEHLER_FLANKE = 16;
constexpr int KENNUNGTEXT = 26;
constexpr double KLEINSTER_SCHRITT = 1e-6;

// The wire (or ball) against the thread's fundamental triangle: 14 or 8 too
// small, 15 or 9 too large, 0 fits.
int gewindetest(double d, int zuklein, int zugross) {
  double theta = akt.flankenwinkel / 2 * PI / 180;
  double h = (akt.massb / 2) / std::tan(theta);
  if (h / 8 >= d / (2 * std::sin(theta)) - d / 2) return zuklein;
  if (7 * h / 8 < d / (2 * std::sin(theta)) - d * std::sin(theta)) return zugross;
  return 0;
}

// Diameter and pitch of the thread methods.
void durchmesser_steigung(int& e) {
  const double A = akt.massa, B = akt.massb;
  if (A <= 0 || A < anwendungsmin) e = 10;
  else if (A > anwendungsmax) e = 11;
  if (B < 0.15) e = 12;
  else if (B > 20) e = 13;
}

// A standard against the size it stands for: too large or too small.
void normaltest(int& e, double normal, double soll, int zugross, int zuklein) {
  const double TOL = anwendungstol;
  if (normal > anwendungsmax || normal - TOL > soll) e = zugross;
  if (normal <= 0 || normal + TOL < soll) e = zuklein;
}

// Range run of the instrument methods: coarse spacing, series starts and
// position tables.
void bereich(int& e) {
  const double X1 = serie.bereichsanfang, X2 = serie.bereichsende, t = serie.mindestschritt;
  double& G = serie.schritt[0];
  if (X2 <= X1) {
    e = 3;
  } else if (G <= 0 || X1 + G > X2) {
    G = (X2 - X1) / 3;
    if (t > 0) {
      if (X1 + 10 * t < X2) G = 10 * t;
      G = t * std::trunc(G / t);
      // A step larger than a third of the range leaves no whole multiple:
      // the spacing becomes one step, never 0.
      if (G <= 0) G = t;
    }
    par.grobabstandflag = 1;
  }
  for (int s = 0; s < 2; ++s) {
    double y = X1 + messsystem.startoffset[s];
    serie.startpos[s] = y > X2 ? X1 : y;
  }
  fnv_BereichsPositionen(0);
  fnv_BereichsPositionen(1);
  if (t < KLEINSTER_SCHRITT) e = 3;
  if (akt.ausgewertet != amp.mv) par.reihenfortsetzung = 0;
}

// The error number of an instrument task whose error term has no limit.
constexpr int fehler_messmittelgrenze = 20;
// The error number of a task that measures against a setting standard
// while none is chosen (its size is none).
constexpr int fehler_kein_normal = 21;

// The limits the out-of-tolerance test of each error term reads (fe, fu,
// fges, ft, fw, fmax, fme): the fu and fges series reads both of its
// limits; a second entry of nullptr means none.
struct Termgrenzen {
  double serie_t::*erste;
  double serie_t::*zweite;
};
constexpr Termgrenzen termgrenzen[7] = {
    {&serie_t::grenze_fe, nullptr},
    {&serie_t::grenze_fu, &serie_t::grenze_fges},
    {&serie_t::grenze_fu, &serie_t::grenze_fges},
    {&serie_t::grenze_ft, nullptr},
    {&serie_t::grenze_fw, nullptr},
    {&serie_t::grenze_fmax, nullptr},
    {&serie_t::grenze_fme, nullptr},
};

// True when a limit is no limit: never given (0 or less), or not a finite
// number, against which every point would lie outside or inside alike.
bool keine_grenze(double g) { return !(std::isfinite(g) && g > 0.0); }

// True when a limit the current error term's out-of-tolerance test reads
// is no limit (see keine_grenze).
bool messmittelgrenze_fehlt() {
  const int t = serie.fehlerart;
  if (t < 0 || t > 6) return false;
  const Termgrenzen& g = termgrenzen[t];
  return keine_grenze(serie.*g.erste) || (g.zweite && keine_grenze(serie.*g.zweite));
}

// The set-up check of the task's method: its nominal size against the application limits and the
// sizes of its probe, wire, ball or setting standard; answers the first error number, e as it came
// when it was already set (0 valid).
int methode(int e) {
  const int mv = amp.mv, uv = amp.uv;
  const double N = akt.nennmass, MIN = anwendungsmin, MAX = anwendungsmax, TOL = anwendungstol;
  double& S = akt.einstellmass;
  const double R = akt.referenznormal;
  // Measuring without a setting standard: the setting-standard mode of the
  // measuring system is off.
  const bool ohne_normal = messsystem.mitreferenz == 0;
  switch (mv) {
    case 1:
      if (e > 0) break;
      if (N <= 0 || N < MIN) e = 1;
      else if (N > MAX) e = 2;
      if (e == 0 && ohne_normal) S = 0;
      break;
    case 2:
    case 13:
    case 15: {
      par.richtungsvorzeichen = -1;
      if (N < MIN) e = 1;
      else if (N > MAX) e = 2;
      if (e > 0) break;
      if (uv == 2) {
        const double Q = akt.kontaktkugel;
        if (Q + TOL < N || Q <= 0) e = 8;
        if (Q >= N) e = 9;
        break;
      }
      const int stift = fnl_OptionWert(54) == 0 ? 1 : konf.taststiftwahl;
      if (uv == 1 && stift == 0) break;
      normaltest(e, R, N, 6, 7);
      break;
    }
    case 3: {
      const int r = akt.drahtreihe;
      const bool zwischen = r >= 1 && r <= 3 && zwischenendmassflag[r] != 0;
      // The series keeps the block size in the first table and the wire
      // threshold in the second: a wire at or above the threshold takes the
      // block.
      par.zwischenendmass = (zwischen && akt.draht >= zwischengrenze2[r]) ? zwischengrenze1[r] : 0;
      if (int g = gewindetest(akt.draht, 14, 15)) e = g;
      durchmesser_steigung(e);
      if (uv == 0) S = 0;
      if (uv == 0 || e > 0) break;
      if (S > MAX || S - TOL > akt.massa) e = 4;
      // The comparison needs a setting standard: none chosen is told as
      // such, not as one too small.
      if (S <= 0) e = fehler_kein_normal;
      else if (S + TOL < akt.massa) e = 5;
      break;
    }
    case 4:
    case 8:
    case 16:
      if (mv == 16) {
        innenmessung = uv;
        akt.kegelvj = amp.kegelwert;
        par.onlinez = par.zanzeige > 0 ? 1 : 0;
      }
      par.richtungsvorzeichen = -1;
      if (int g = gewindetest(akt.meku, 8, 9)) e = g;
      durchmesser_steigung(e);
      if (e > 0) break;
      if (mv == 16 && uv == 0 && fnl_OptionWert(100) == 0 && messsystem.spannrichtung != 0) {
        if (ohne_normal) S = 0;
        break;
      }
      normaltest(e, R, akt.massa, 6, 7);
      break;
    case 5:
      if (akt.massb < MIN) e = 12;
      else if (akt.massb > MAX) e = 13;
      break;
    case 7:
      par.onlinez = (glob.kegelverfahren == 3 && par.zanzeige > 0) ? 1 : 0;
      if (glob.kegelverfahren == 5 || glob.kegelverfahren == 6) par.kegelflag = 1;
      if (ohne_normal) S = 0;
      break;
    case 14:
      if (ohne_normal) S = 0;
      // Inner step gauges are measured against the setting standard chosen
      // in their row.
      if (amp.satzart == 4 && R <= 0) e = fehler_kein_normal;
      break;
    case 19: {
      // The setting standard of the row, unless the sub-method probes with
      // the contact ball or the stylus ball.
      const int stift = fnl_OptionWert(54) == 0 ? 1 : konf.taststiftwahl;
      if (uv == 2 || (uv == 1 && stift == 0)) break;
      if (R <= 0) e = fehler_kein_normal;
      break;
    }
    case 9:
    case 10:
    case 11: {
      const double X1 = serie.bereichsanfang, X2 = serie.bereichsende;
      const bool bezug2 = par.anzeigeart == 2;
      if (mv == 10) {
        par.bereichsflag = 1;
        if (uv == 1 && messsystem.verfahren10 == 0 && ohne_normal) S = 0;
        if (bezug2) {
          if (S - TOL > X1) e = 4;
          if (S + TOL < X2) e = 5;
        }
      }
      if (mv == 11 && bezug2) {
        if (R - TOL > X1) e = 6;
        if (R + TOL < X2) e = 7;
      }
      bereich(e);
      // A dial gauge's reference sizes are the starts of its two position
      // series, so that the points the prompt names, the readings and the
      // positions of the lists and records are the same.
      if (mv == 9) {
        lauf.pruefmittelmass = serie.startpos[0];
        lauf.pruefmittelmass2 = serie.startpos[1];
      }
      if (e == 0 && messmittelgrenze_fehlt()) e = fehler_messmittelgrenze;
      break;
    }
    case 12: {
      if (ohne_normal) S = 0;
      const double Dg = bericht.kugelwahl, D0 = bericht.kugelnenn, Dr = konf.rollendurchmesser;
      const double Mo = bericht.kugelmass_oben, Mu = bericht.kugelmass_unten;
      if (uv == 0 && (Dg <= 0 || D0 <= 0)) e = 8;
      if (uv == 1 && (Dr <= 0 || D0 <= 0)) e = 3;
      const double rad = bericht.zahnradart == 1 ? akt.massd : bericht.teilkreis;
      if (Mo < Mu || std::max(Dg, D0) >= Mu || rad <= 0) e = 3;
      if (e == 0 && fnl_ZahnradGrenzmasse() != 0) e = 3;
      break;
    }
    default:
      break;
  }
  return e;
}

}  // namespace

// Checks the set-up of the current method; 0 valid, else the error number.
extern "C" int fnl_CheckMessbed(int* hardwareOk) {
  const int mv = amp.mv, uv = amp.uv;
  fnv_ArbeitsverzeichnisMerken(1);
  if (mv >= 9 && mv <= 11) par.messmittelart = 0;
  fnv_NennmassHolen();
  par.ilvanneu = 1;
  par.nachmesspunkt = 0;
  lauf.reihe_ausgewertet = 0;
  if (konf.einstellnormalliste) akt.einstellmass = konf.normal1wahl;
  if ((mv == 3 || mv == 4) && (akt.flankenwinkel < 10 || akt.flankenwinkel > 90))
    return FEHLER_FLANKE;
  int e = 0;
  if (amp.kennung[0] == 0) e = 17;
  if (akt.mitabweichung && akt.abmass_oben < akt.abmass_unten) e = 18;
  fnv_NennmassAusGrenzmassen();
  par.onlinez = 0;
  par.richtungsvorzeichen = innenmessung == 1 ? -1 : 1;

  e = methode(e);

  if (glob.kegelverfahren == 3) par.kegelflag = 1;
  if (e == 0 && akt.temperaturkorrektur && tempeinst.vorhanden) {
    fnl_IniTempInstrument(2);
    fnl_IniTempInstrument(1);
  }
  if (!tempeinst.vorhanden) tempeinst.temperatur[0] = 20.0;
  plat::copy_text_n(zeilenpuffer, sizeof zeilenpuffer, amp.kennung, KENNUNGTEXT);
  plat::copy_text(par.kennungtext, zeilenpuffer);
  if (hardwareOk) {
    *hardwareOk = e == 0 ? fni_IniMesshardware() : 0;
    if (einrichtung.ausgabeport > 0) *hardwareOk = 1;
  }
  if (mv == 6) e = 19;
  par.hoehenfenster = ((mv == 13 && uv == 1) || mv == 19) ? 1 : 0;
  if (akt.temperaturkorrektur && akt.ausgewertet == 0) {
    lauf.luftmin = lauf.luftmax = tempeinst.temperatur[1];
  }
  if (mv == 14 && (amp.satzart == 1 || amp.satzart == 4) && akt.zoll) {
    akt.nachkommastellen = 5;
    nachkomma = 5;
    akt.zoll = 0;
  }
  return e;
}
