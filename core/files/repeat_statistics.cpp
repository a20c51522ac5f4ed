// Statistics of repeated measurements of a gauge block: the running values
// that the gauge-block measurement's value display asks for while the
// readings come in (reference deviation, centre mean, centre and reference
// spans, variation, deviations and centre length), on the long schedule
// (evaluation kinds 1..4, 23 readings with the four corners) and the short
// one (kinds 5 and above), and the three operations on a block's stored
// readings.
//
// Blocks: `aktblock` and the block n of the statistics are numbered from 1;
// the operations on stored readings take the 0-based index, n - 1.
// The position means over stored readings are worked out from the readings
// for the reading count asked (as if the counts had come in order from the
// restart), so they do not depend on which item was asked before.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "files/gauge_block_sets_internal.h"
#include "files/transfer_codes.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"

namespace kalk {

namespace {

constexpr double vorbelegung = 154.154;        // the value before an item is computed
constexpr double spannengrenze_grob = 0.0004;  // mm, for class indices above 5
constexpr double spannengrenze_fein = 0.0001;  // mm
constexpr int lang_anfang = 7;                 // first reading count of the long schedule

using Punkte = std::initializer_list<std::pair<int, bool>>;

// The reading of point k, the reference size, and the span limit of the set's class (coarse above
// class 5).
double p(int k) { return messpunkt[k][1]; }
double ref0() { return glob.referenzmass; }
double spannengrenze() { return satz.klassenindex > 5 ? spannengrenze_grob : spannengrenze_fein; }

// Stored reading j of block b (0-based).
double r(int b, int j) { return satzwerte.messwert[b][j]; }

// The reference deviation: the first reading less the display offset and
// ref0, then p(k) - ref0 of every point k taken, divided by the number of
// terms.
double referenzabweichung(Punkte punkte) {
  double s = messerg[0].anzeige[0] - akt.anzeigeversatz - ref0();
  int terme = 1;
  for (auto [k, genommen] : punkte)
    if (genommen) {
      s += p(k) - ref0();
      ++terme;
    }
  return s / terme;
}

// The mean of the points taken less ref0; false when none is taken yet.
bool mittel_der_punkte(Punkte punkte, double* wert) {
  double s = 0.0;
  int n = 0;
  for (auto [k, genommen] : punkte)
    if (genommen) {
      s += p(k);
      ++n;
    }
  if (n == 0) return false;
  *wert = s / n - ref0();
  return true;
}

// Largest minus smallest of a start value and the points taken.
double spanne(double anfang, Punkte punkte) {
  double hi = anfang, lo = anfang;
  for (auto [k, genommen] : punkte)
    if (genommen) {
      hi = std::max(hi, p(k));
      lo = std::min(lo, p(k));
    }
  return hi - lo;
}

// The status of a span: 2 beyond the span limit, else 1.
int spannenstatus(double wert) { return wert > spannengrenze() ? 2 : 1; }

// Whether b is a block slot of the set.
bool block_gueltig(int b) { return b >= 0 && b < SATZSLOTS; }

// The position means of a schedule: reference, centre, corners k1..k4.
enum Mittel { ref, cen, k1, k2, k3, k4, mittelzahl };
struct mittel_t {
  double wert[mittelzahl];
};

// One step of a schedule: at reading count t the mean `ziel` becomes the
// mean of ref0 (when mit_ref0) and the stored readings listed.
struct schritt_t {
  int t;
  Mittel ziel;
  bool mit_ref0;
  int anzahl;
  int lesung[6];
};

// clang-format off
constexpr schritt_t langplan[] = {
    {7, cen, false, 2, {0, 5}},
    {8, ref, true, 1, {6}},
    {9, ref, true, 2, {6, 7}},
    {10, cen, false, 3, {0, 5, 8}},
    {11, k1, false, 2, {1, 9}},
    {12, k2, false, 2, {2, 10}},
    {13, k3, false, 2, {3, 11}},
    {14, k4, false, 2, {4, 12}},
    {15, cen, false, 4, {0, 5, 8, 13}},
    {16, ref, true, 3, {6, 7, 14}},
    {17, ref, true, 4, {6, 7, 14, 15}},
    {18, cen, false, 5, {0, 5, 8, 13, 16}},
    {19, k1, false, 3, {1, 9, 17}},
    {20, k2, false, 3, {2, 10, 18}},
    {21, k3, false, 3, {3, 11, 19}},
    {22, k4, false, 3, {4, 12, 20}},
    {23, cen, false, 6, {0, 5, 8, 13, 16, 21}},
    {24, ref, true, 5, {6, 7, 14, 15, 22}},
};
constexpr schritt_t kurzplan[] = {
    {1, ref, true, 0, {}},
    {1, cen, false, 1, {0}},
    {2, ref, true, 0, {}},
    {3, cen, false, 1, {0}},
    {3, ref, true, 1, {1}},
    {4, ref, true, 2, {1, 2}},
    {5, cen, false, 2, {0, 3}},
    {6, ref, true, 3, {1, 2, 4}},
    {7, ref, true, 4, {1, 2, 4, 5}},
    {8, cen, false, 3, {0, 3, 6}},
    {9, ref, true, 5, {1, 2, 4, 5, 7}},
};
// clang-format on

// The means of block b after the reading counts of a schedule up to t,
// from the restart: ref := ref0, cen := r0, k1..k4 := r1..r4.
template <size_t N>
mittel_t mittel(const schritt_t (&plan)[N], int b, int t) {
  const double r0 = ref0();
  mittel_t m{{r0, r(b, 0), r(b, 1), r(b, 2), r(b, 3), r(b, 4)}};
  for (const schritt_t& s : plan) {
    if (s.t > t) break;
    double summe = s.mit_ref0 ? r0 : 0.0;
    for (int i = 0; i < s.anzahl; ++i) summe += r(b, s.lesung[i]);
    m.wert[s.ziel] = summe / (s.anzahl + (s.mit_ref0 ? 1 : 0));
  }
  return m;
}

}  // namespace

// ------------------------------------------------ operations on a block ----
// 1 + the number of filled readings of block b (0-based); 0 outside 0..151.
// (C exports defined inside the namespace take their visibility from here.)
extern "C" __attribute__((visibility("default"))) int fni_EndmassAnzahlWerte(int b) {
  if (!block_gueltig(b)) return 0;
  int n = 0;
  for (int j = 0; j < SATZMESSWERTE; ++j)
    if (r(b, j) > zaehlgrenze) ++n;
  return n + 1;
}

// The short-schedule means of block b after the reading counts 1..t; kind 4
// answers cen - ref + ref0, other kinds and t of 0 or less 0.
extern "C" __attribute__((visibility("default"))) double fnd_EndmassMittelwert(int b, int t,
                                                                               int art) {
  if (t <= 0 || !block_gueltig(b)) return 0.0;
  const mittel_t m = mittel(kurzplan, b, t);
  return art == 4 ? m.wert[cen] - m.wert[ref] + ref0() : 0.0;
}

// The statistic `art` of block b (0-based) from its long-schedule means
// after the reading counts 7..t: 1 variation, 2 and 3 the deviations from
// the extremes (for evaluation kind 1 the largest and the centre deviation
// against the check size), 4 the centre length; 0 for t below 7.
extern "C" __attribute__((visibility("default"))) double fnd_EndmassKennwert(int b, int t,
                                                                             int art) {
  if (t < lang_anfang || !block_gueltig(b)) return 0.0;
  const mittel_t m = mittel(langplan, b, t);
  const double r0 = ref0();
  const double zentrum = m.wert[cen], bezug = m.wert[ref];
  const double hi = *std::max_element(m.wert + cen, m.wert + mittelzahl);
  const double lo = *std::min_element(m.wert + cen, m.wert + mittelzahl);
  const double pruef = akt.massc;
  switch (art) {
    case 1: return hi - lo;
    case 2: {
      if (amp.satzauswertung > 1) return zentrum - lo;
      const double a = lo - bezug + r0 - pruef;
      const double d = r0 + (hi - bezug) - pruef;
      return std::abs(a) > std::abs(d) ? a : d;
    }
    case 3: return amp.satzauswertung > 1 ? hi - zentrum : r0 + (zentrum - bezug) - pruef;
    case 4: return r0 + (zentrum - bezug);
    default: return 0.0;
  }
}

// ------------------------------------------------------ running items ----
// Item eintrag of the repeat statistics of block n after m readings in the single-point
// evaluation into wert; answers the status as mehrpunktstatistik does.
int einzelpunktstatistik(int n, int m, int eintrag, double* wert) {
  *wert = 0.0;
  switch (eintrag) {
    case 0:
      if (m <= 0) return 0;
      *wert =
          referenzabweichung({{7, m > 7}, {8, m > 8}, {15, m > 15}, {16, m > 16}, {23, m >= 24}});
      return m > 7 ? 2 : 1;
    case 1:
      // Before the first point is taken there is no centre reading: 0.
      if (!mittel_der_punkte(
              {{1, m > 1}, {6, m > 6}, {9, m > 9}, {14, m > 14}, {17, m > 17}, {22, m >= 23}},
              wert))
        return 0;
      return m > 6 ? 2 : 1;
    case 2:
      if (m < 7) return 0;
      *wert = spanne(p(1), {{6, m > 6}, {9, m > 9}, {14, m > 14}, {17, m > 17}, {22, m > 22}});
      return spannenstatus(*wert);
    case 3:
      if (m < 8) return 0;
      *wert = spanne(ref0(), {{7, m > 7}, {8, m > 8}, {15, m > 15}, {16, m > 16}, {23, m > 23}});
      return spannenstatus(*wert);
    case 4: {
      const int b = m >= 1 ? m : fni_EndmassAnzahlWerte(n - 1);
      if (b >= 2) *wert = fnd_EndmassKennwert(n - 1, b, 1);
      if (m < 7) return 0;
      return *wert > drittgrenze ? 2 : 1;
    }
    case 5:
    case 6:
    case 7:
      if (m <= 2) return 0;
      *wert = fnd_EndmassKennwert(n - 1, m - 1, eintrag - 3);
      return m > 7 ? 1 : 0;
    default: return 0;
  }
}

// Item eintrag of the repeat statistics of block n over m points in the multi-point evaluation into
// wert; answers the status (0 none, 1 within, 2 beyond its limit).
int mehrpunktstatistik(int n, int m, int eintrag, double* wert) {
  *wert = 0.0;
  switch (eintrag) {
    case 0:
      if (m <= 0) return 0;
      *wert = referenzabweichung({{2, m > 2}, {3, m > 3}, {5, m > 5}, {6, m > 6}, {8, m >= 9}});
      return m > 2 ? 2 : 1;
    case 1:
      if (!mittel_der_punkte({{1, m > 1}, {4, m > 4}, {7, m >= 8}}, wert)) return 0;
      return m > 4 ? 2 : 1;
    case 2:
      if (m < 5) return 0;
      *wert = spanne(p(1), {{4, m > 4}, {7, m > 7}});
      return spannenstatus(*wert);
    case 3:
      if (m < 3) return 0;
      *wert = spanne(ref0(), {{2, m > 2}, {3, m > 3}, {5, m > 5}, {6, m > 6}, {8, m > 8}});
      return spannenstatus(*wert);
    case 7:
      if (m < 3) return 0;
      *wert = fnd_EndmassMittelwert(n - 1, m, 4);
      return 1;
    default: return 0;
  }
}

// Code 154: item par of the current block at `mstelle`, copied as a length
// (items other than 7 in micrometres: x 1000 with width - 2 and 3 fewer
// decimals) and stored as result par of the block (the results 0..6 of a
// block are kept in micrometres, 7 in millimetres).
int wiederholstatistik(char** text, int par) {
  double wert = vorbelegung;
  const int status = amp.satzauswertung > 4
                         ? mehrpunktstatistik(glob.aktblock, akt.mstelle, par, &wert)
                         : einzelpunktstatistik(glob.aktblock, akt.mstelle, par, &wert);
  char puffer[textplatz];
  double gezeigt = par == 7 ? wert : wert * 1000.0;
  if (par == 7) fni_WertText(puffer, &gezeigt, feldbreite, nachkomma, akt.zoll);
  else fni_WertText(puffer, &gezeigt, feldbreite - 2, std::max(nachkomma - 3, 0), akt.zoll);
  text_kopieren(text, puffer);
  fnv_EndmassErgebnisSetzen(glob.aktblock, par, gezeigt);
  return status;
}

}  // namespace kalk
