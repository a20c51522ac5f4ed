// Gauge-block set actions: the one entry through which the set screens, the
// result pages, the parameter records, the query entry and the measuring
// run work on the open gauge-block set and on the reference set. Each action
// code is one row of a table; after an action that lists, the set or the
// reference set is listed again into the page lines. Also the readings per
// block and the evaluations of one block (five-point, spread, excess).
//
// Indices are checked before they are used: a block, reading or entry
// outside its record changes nothing, and a class or category outside its
// grading is refused.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "config/configuration_internal.h"
#include "files/gauge_block_sets_internal.h"
#include "files/record_columns.h"
#include "iso/iso.h"
#include "kalk/kalk.h"
#include "kalk/zustand.h"
#include "platform/text.h"

namespace kalk {

int32_t zweitmessung = 0;
double referenzausdehnung = 11.5;
char referenzsatznummer[24] = "";
int32_t blocksortierung = 0;
int32_t folgeanzahl = 1;
double folgeschritt = 0.0;
double blocknennmass = 0.0;
double drittgrenze = 0.0;
int32_t referenzeintrag = 0;
int32_t wiederholungen = 5;

namespace {
// The values of the set actions, noted with their start values for the
// reset of tests.
const bool werte_gemerkt = zustand().keep({{&zweitmessung, sizeof zweitmessung},
                                           {&referenzausdehnung, sizeof referenzausdehnung},
                                           {&referenzsatznummer, sizeof referenzsatznummer},
                                           {&blocksortierung, sizeof blocksortierung},
                                           {&folgeanzahl, sizeof folgeanzahl},
                                           {&folgeschritt, sizeof folgeschritt},
                                           {&blocknennmass, sizeof blocknennmass},
                                           {&drittgrenze, sizeof drittgrenze},
                                           {&referenzeintrag, sizeof referenzeintrag},
                                           {&wiederholungen, sizeof wiederholungen}});
}  // namespace

}  // namespace kalk

using namespace kalk;

namespace {

// ----------------------------------------------------------- texts in ----
double zahl(char** text) { return text && *text ? std::atof(*text) : 0.0; }

// A length typed for the set, in mm.
double laenge(char** text) { return zahl(text) * (akt.zoll ? zoll_mm : 1.0); }

// A limit deviation or third limit typed in um (or the inch unit), in mm.
double grenze(char** text) { return zahl(text) / 1000.0 * (akt.zoll ? zoll_mm : 1.0); }

// Block slot of a 1-based index, -1 outside the arrays.
int slot1(int index) { return index >= 1 && index <= SATZSLOTS ? index - 1 : -1; }

// Number of classes or grades of a grading: 1 tolerance class (K, 0, 1, 2),
// 2 accuracy grade (00 .. 5); grading 3 has none.
int klassen(int system) { return system == 1 ? 4 : system == 2 ? 8 : 0; }

// ------------------------------------------------------ set editing ----
// Sorts the blocks ascending by nominal size, moving their limits along;
// equal sizes keep their order.
void bloecke_sortieren() {
  for (int a = 0; a < satz.anzahl; ++a)
    for (int b = a + 1; b < satz.anzahl; ++b)
      if (satz.nennmass[a] > satz.nennmass[b]) {
        std::swap(satz.nennmass[a], satz.nennmass[b]);
        std::swap(satz.oben[a], satz.oben[b]);
        std::swap(satz.unten[a], satz.unten[b]);
        std::swap(satz.dritt[a], satz.dritt[b]);
      }
}

// Adds a block (nominal p, limits q and r and third limit t typed in um),
// then the automatic followers of other set kinds than 1.
void block_hinzufuegen(char** p, char** q, char** r, char** t) {
  int n = satz.anzahl;
  if (n < 0 || n >= SATZBLOECKE) return;
  satz.nennmass[n] = laenge(p);
  satz.oben[n] = grenze(q);
  satz.unten[n] = grenze(r);
  if (satz.unten[n] > satz.oben[n]) std::swap(satz.oben[n], satz.unten[n]);
  satz.dritt[n] = grenze(t);
  ++n;
  int folge = folgeanzahl < 1 ? 1 : folgeanzahl > 150 ? 150 : folgeanzahl;
  if (folge > 1 && amp.satzart != 1) {
    for (int k = 1; k < folge && n < SATZBLOECKE; ++k, ++n) {
      satz.nennmass[n] = satz.nennmass[n - 1] + folgeschritt;
      satz.oben[n] = satz.oben[n - 1];
      satz.unten[n] = satz.unten[n - 1];
    }
  }
  satz.anzahl = n;
  if (blocksortierung) bloecke_sortieren();
}

// Removes block index (1..count); later blocks move up with everything
// measured of them. Any other index changes nothing.
void block_entfernen(int index) {
  if (index < 1 || index > satz.anzahl) return;
  eintraege_nachruecken(index - 1, satz.anzahl - 1, satz.nennmass, satz.oben, satz.unten,
                        satz.dritt, satz.referenz, satzwerte.messwert, zweitwerte.messwert,
                        satzwerte.ergebnis);
  for (auto& a : satzwerte.abbild) eintraege_nachruecken(index - 1, satz.anzahl - 1, a);
  --satz.anzahl;
}

// Limits of every block from the standards catalogue for the grading and
// class of the set; a block the catalogue has no row for keeps its limits.
void grenzen_aus_katalog() {
  if (satz.klassenindex < 1 || satz.klassenindex > klassen(satz.klassensystem)) return;
  for (int i = 0; i < satz.anzahl; ++i) {
    char nenn[64];
    double w = satz.nennmass[i];
    // The catalogue reads the nominal size in mm, whatever the display unit.
    fni_WertText(nenn, &w, feldbreite + 1, nachkomma, 0);
    int tabelle = satz.klassensystem, spalte = satz.klassenindex;
    char* np = nenn;
    char *plus = nullptr, *minus = nullptr, *zweit = nullptr;
    if (fii_HoleParameter(0, satz.satztyp, &tabelle, &spalte, &np, &plus, &minus, &zweit) != 1)
      continue;
    if (!plus || !minus || !zweit) continue;
    satz.oben[i] = std::atof(plus) / 1000.0;
    satz.unten[i] = std::atof(minus) / 1000.0;
    satz.dritt[i] = std::atof(zweit) / 1000.0;
  }
}

// Empties the rows of every block: all readings and the second pass.
void alle_messwerte_leeren() {
  for (int i = 0; i < SATZSLOTS; ++i) {
    for (double& w : satzwerte.messwert[i]) w = leerwert;
    for (double& w : zweitwerte.messwert[i]) w = leerwert;
  }
}

// Set mode and type by set kind.
struct Satzart {
  int art, satztyp, satzmodus;
};
constexpr Satzart satzarten[] = {
    {1, 5, 2},  // gauge blocks (the query entry switches between 2 and 5)
    {2, 1, 1},  // check pins
    {3, 3, 3},  // step gauges
    {4, 4, 4},  // inner step gauges
};

// Sets the set type and set mode of the task's set kind (set kind 1 keeps set mode 5); answers the
// set type.
int satzmodus_setzen() {
  for (const Satzart& a : satzarten)
    if (a.art == amp.satzart) {
      satz.satztyp = a.satztyp;
      if (!(a.art == 1 && glob.satzmodus == 5)) glob.satzmodus = a.satzmodus;
    }
  return satz.satztyp;
}

// ------------------------------------------------- measuring the blocks ----
// The current block's sizes to the task; *p := its size text (in the
// core's work line).
int bloeckgroessen(int index, char** p) {
  int i = glob.aktblock > 0 && glob.aktblock <= SATZSLOTS ? glob.aktblock - 1 : 1;
  akt.nennmass = akt.massc = satz.nennmass[i];
  akt.abmass_oben = satz.oben[i];
  akt.abmass_unten = satz.unten[i];
  drittgrenze = satz.dritt[i];
  char wert[64];
  double w = satz.nennmass[i];
  fni_WertText(wert, &w, feldbreite + 1, nachkomma, akt.zoll);
  plat::copy_text(zeilenpuffer, wert);
  plat::append_text(zeilenpuffer, " ");
  plat::append_text(zeilenpuffer, einheitentext[akt.zoll ? 1 : 0]);
  if ((index == 1 && glob.satzmodus == 2) || (glob.satzmodus == 5 && amp.endmassalternative == 0)) {
    plat::append_text(zeilenpuffer, "        ");
    plat::append_text(zeilenpuffer, kerntext(9, 10));
  }
  if (p) *p = zeilenpuffer;
  return glob.aktblock;
}

// Stores the result of measuring point index as reading index of the
// current block; reading 1 first empties the whole row.
void messwert_nehmen(int index) {
  int b = slot1(glob.aktblock);
  if (b < 0 || index < 1 || index >= PUNKTSAETZE) return;
  double wert = messpunkt[index][1];
  if (zweitmessung) {
    if (index > ZWEITMESSWERTE) return;
    if (index == 1)
      for (double& w : zweitwerte.messwert[b]) w = leerwert;
    zweitwerte.messwert[b][index - 1] = wert;
  } else {
    if (index > SATZMESSWERTE) return;
    if (index == 1)
      for (double& w : satzwerte.messwert[b]) w = leerwert;
    satzwerte.messwert[b][index - 1] = wert;
  }
  akt.ausgewertet = amp.mv;
  if (amp.mv == 14) {
    if (glob.satzmodus < 4) glob.satzmessart = 1;
    else if (glob.satzmodus == 4) glob.satzmessart = 2;
  }
}

// Second-pass handling of action 15.
void zweitpass_leeren(int index) {
  if (index != 0) {
    alle_messwerte_leeren();
    glob.aktblock = 1;
    return;
  }
  int b = slot1(glob.aktblock);
  if (b < 0) return;
  if (zweitmessung == 0)
    for (int k = 0; k < ZWEITMESSWERTE; ++k) satzwerte.messwert[b][k] = zweitwerte.messwert[b][k];
  for (double& w : zweitwerte.messwert[b]) w = leerwert;
}

// Whether block index has values (action 16 with an index above 0).
int blockwerte_da(int index) {
  int b = slot1(index);
  if (b < 0) return 0;
  if (zweitmessung && satzwerte.messwert[b][0] < -999.0) {
    zweitmessung = 0;
    return -1;
  }
  if (zweitmessung) return zweitwerte.messwert[b][0] > zaehlgrenze ? 1 : 0;
  return hat_messwert(b) ? 1 : 0;
}

// The next block to measure; 0 when every block has its readings.
int naechster_block() {
  zweitmessung = 0;
  int n = 0;
  while (n < satz.anzahl && hat_messwert(n)) ++n;
  glob.aktblock = n + 1;
  if (glob.aktblock > satz.anzahl && zweitpass()) {
    zweitmessung = 1;
    n = 0;
    while (n < satz.anzahl && zweitwerte.messwert[n][0] > zaehlgrenze) ++n;
    glob.aktblock = n + 1;
  }
  if (glob.aktblock == satz.anzahl + 1) glob.aktblock = 0;
  return glob.aktblock;
}

// --------------------------------------------------- reference blocks ----
// The reference entry nearest to block index's nominal size (equal
// distances keep the lower entry) becomes its reference size. An empty
// reference set assigns nothing and answers 0.
int referenz_waehlen(int index) {
  int b = slot1(index == 0 ? 1 : index);
  if (b < 0 || basissatz.anzahl < 1) return 0;
  double n = satz.nennmass[b];
  int gewaehlt = 0;
  for (int e = 0; e < basissatz.anzahl; ++e) {
    if (basissatz.nennmass[e] <= n) {
      gewaehlt = e;
      continue;
    }
    if (basissatz.nennmass[gewaehlt] > n ||
        basissatz.nennmass[e] - n < n - basissatz.nennmass[gewaehlt])
      gewaehlt = e;
    break;
  }
  satz.referenz[b] = basissatz.nennmass[gewaehlt] + basissatz.abweichung[gewaehlt] / 1000.0;
  referenzeintrag = gewaehlt;
  return gewaehlt + 1;
}

// Reference of the current block from reference entry index (1-based),
// with the snapshot of its sizes; set kind 1 only.
void referenz_setzen(int index) {
  int b = slot1(glob.aktblock);
  if (amp.satzart != 1 || b < 0 || index < 1 || index > basissatz.anzahl) return;
  glob.referenzmass = basissatz.nennmass[index - 1] + basissatz.abweichung[index - 1] / 1000.0;
  satz.referenz[b] = glob.referenzmass;
  akt.ausgewertet = 0;
  satzwerte.abbild[0][b] = satz.nennmass[b];
  satzwerte.abbild[1][b] = satz.oben[b];
  satzwerte.abbild[2][b] = satz.unten[b];
  satzwerte.abbild[3][b] = glob.referenzmass;
  satzwerte.abbild[4][b] = satz.dritt[b];
}

// ------------------------------------------------------ reference set ----
// Adds a reference entry and keeps the entries sorted by nominal size.
void referenz_hinzufuegen(char** p, char** q, char** r) {
  int n = basissatz.anzahl;
  if (n < 0 || n >= SATZBLOECKE) return;
  double f = basissatz.zoll ? zoll_mm : 1.0;
  basissatz.nennmass[n] = zahl(p) * f;
  basissatz.abweichung[n] = zahl(q) * f;
  plat::copy_text(basissatz.text[n], r && *r ? *r : "");
  basissatz.anzahl = ++n;
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      if (basissatz.nennmass[a] > basissatz.nennmass[b]) {
        std::swap(basissatz.nennmass[a], basissatz.nennmass[b]);
        std::swap(basissatz.abweichung[a], basissatz.abweichung[b]);
        std::swap(basissatz.text[a], basissatz.text[b]);
      }
}

// Removes entry index (1-based) of the base set, the later entries moving up.
void referenz_entfernen(int index) {
  if (index < 1 || index > basissatz.anzahl) return;
  eintraege_nachruecken(index - 1, basissatz.anzahl - 1, basissatz.nennmass, basissatz.abweichung,
                        basissatz.text);
  --basissatz.anzahl;
}

// Name, number, coefficient and show-texts flag of the reference set.
int referenz_kopf(int index, char** p, char** q, char** r, char** t) {
  if (index != 0) {
    plat::copy_text(basissatz.name, p && *p ? *p : "");
    plat::copy_text_n(basissatz.nummer, sizeof basissatz.nummer, q && *q ? *q : "", 19);
    basissatz.ausdehnung = zahl(r);
    basissatz.textezeigen = t && *t ? std::atoi(*t) : 0;
  } else {
    char koeff[32];
    std::snprintf(koeff, sizeof koeff, "%4.1lf", basissatz.ausdehnung);
    text_zurueck(p, basissatz.name);
    text_zurueck(q, basissatz.nummer);
    text_zurueck(r, koeff);
  }
  plat::copy_text(referenzsatznummer, basissatz.nummer);
  return index != 0 ? 0 : basissatz.textezeigen;
}

// The texts of reference entry index (0-based).
int referenz_texte(int index, char** p, char** q, char** r) {
  if (index < 0 || index >= SATZSLOTS) return 0;
  char a[48], b[48];
  if (basissatz.zoll) {
    std::snprintf(a, sizeof a, "%.6lf", basissatz.nennmass[index] / zoll_mm);
    std::snprintf(b, sizeof b, "%.3lf", basissatz.abweichung[index] / zoll_mm);
  } else {
    std::snprintf(a, sizeof a, "%.5lf", basissatz.nennmass[index]);
    std::snprintf(b, sizeof b, "%.2lf", basissatz.abweichung[index]);
  }
  text_zurueck(p, a);
  text_zurueck(q, b);
  text_zurueck(r, basissatz.text[index]);
  return basissatz.zoll;
}

// Checks a typed reference size *p and deviation *q. A refused size answers
// 0 whatever the deviation; a deviation above 99 becomes 0.
int referenz_pruefen(char** p, char** q) {
  double f = basissatz.zoll ? zoll_mm : 1.0;
  double groesse = zahl(p) * f;
  if (!(groesse > 0.0 && groesse <= 1010.0)) {
    text_zurueck(p, "");
    return 0;
  }
  double abw = zahl(q) * f;
  if (std::fabs(abw) > 99.0) abw = 0.0;
  for (int i = 0; i < basissatz.anzahl; ++i)
    if (basissatz.nennmass[i] > groesse) {
      char text[64];
      fni_WertText(text, &abw, feldbreite - 1, basissatz.zoll ? 4 : 3, basissatz.zoll);
      text_zurueck(q, text);
      break;
    }
  return 1;
}

// Result texts of block index (set kind 1), from the block's five-point
// evaluation: *r the measured size (centre length), *t its deviation in um,
// *p the larger of the two extreme deviations and *q the variation. The
// extreme deviations are those the statistics keep as result elements 5
// and 6: for evaluation kind 1 the largest deviation and the centre
// deviation, for the other kinds the distances of the smallest and the
// largest point deviation from the centre. 0 without an evaluation.
int ergebnistexte(int index, char** p, char** q, char** r, char** t) {
  int b = slot1(index);
  if (amp.satzart != 1 || b < 0) return 0;
  const fuenfpunkt_t f = fuenfpunkt(b);
  if (!f.vorhanden) return 0;
  char text[64];
  double w = f.mittenlaenge;
  fni_WertText(text, &w, feldbreite + 1, nachkomma, akt.zoll);
  text_zurueck(r, text);
  w = f.mittenabweichung;
  fni_WertText(text, &w, feldbreite, nachkomma - 3 < 0 ? 0 : nachkomma - 3, akt.zoll);
  text_zurueck(t, text);
  const double e5 = amp.satzauswertung > 1 ? f.mittenabweichung - f.tiefste : f.groesste;
  const double e6 = amp.satzauswertung > 1 ? f.hoechste - f.mittenabweichung : f.mittenabweichung;
  w = e5 > e6 ? e5 : e6;
  fni_WertText(text, &w, feldbreite, 2, 0);
  text_zurueck(p, text);
  w = f.variation;
  fni_WertText(text, &w, feldbreite, 2, 0);
  text_zurueck(q, text);
  return 1;
}

}  // namespace

namespace kalk {

// ------------------------------------------------------- the readings ----
int messwertanzahl(int i) {
  if (i < 0 || i >= SATZSLOTS) return 0;
  int n = 0;
  while (n < SATZMESSWERTE && satzwerte.messwert[i][n] > zaehlgrenze) ++n;
  return n;
}

// Whether block i has a measured value, and whether any block of the set has one.
bool hat_messwert(int i) {
  return i >= 0 && i < SATZSLOTS && satzwerte.messwert[i][0] > zaehlgrenze;
}

// Whether any block of the set has a measured value.
bool satz_hat_messwerte() {
  for (int i = 0; i < satz.anzahl && i < SATZSLOTS; ++i)
    if (hat_messwert(i)) return true;
  return false;
}

// ------------------------------------------------------- evaluations ----
bool satzergebnis_vorhanden(int i) {
  if (i < 0 || i >= SATZSLOTS) return false;
  const double* m = satzwerte.messwert[i];
  return amp.satzauswertung <= 4 ? m[6] > 0.0 : m[1] > 0.0;
}

// The five-point evaluation of block i: half the drift, the centre length and deviation, the four
// corner deviations, the largest deviation, the variation, the reference difference and the grade;
// not present (grade -1) without all seven readings.
fuenfpunkt_t fuenfpunkt(int i) {
  fuenfpunkt_t f{};
  f.grad = -1;
  if (!satzergebnis_vorhanden(i)) return f;
  const double* r = satzwerte.messwert[i];
  for (int k = 0; k < 7; ++k)
    if (!(r[k] > zaehlgrenze)) return f;
  f.vorhanden = true;
  double n = satz.nennmass[i], ref = satz.referenz[i];
  f.halbdrift = (ref - r[6]) / 2.0;
  f.mittenlaenge = (r[0] + r[5]) / 2.0 + f.halbdrift;
  f.mittenabweichung = (f.mittenlaenge - n) * 1000.0;
  f.hoechste = f.tiefste = f.mittenabweichung;
  for (int k = 0; k < 4; ++k) {
    f.ecke[k] = (r[k + 1] - n + f.halbdrift) * 1000.0;
    if (f.ecke[k] > f.hoechste) f.hoechste = f.ecke[k];
    if (f.ecke[k] < f.tiefste) f.tiefste = f.ecke[k];
  }
  f.groesste = std::fabs(f.hoechste) < std::fabs(f.tiefste) ? f.tiefste : f.hoechste;
  f.variation = f.hoechste - f.tiefste;
  f.referenzdifferenz = (r[0] + r[5] - r[6] - ref) / 2.0 * 1000.0;
  f.grad = amp.gradwahl == 1 ? fii_Accuracygrade(1, n, f.variation, f.groesste)
                             : fii_Orderkategorie(1, n, f.variation, f.groesste);
  if (f.grad < 0) f.grad = -1;
  return f;
}

// The exceedance of a block whose largest reading lies dU beyond the upper limit and whose smallest
// lies dL beyond the lower one: dU when above 0, or dL where it is larger; 0 within both limits.
double ueberschreitung_u(double dU, double dL) {
  double ex = dU > 0.0 ? dU : 0.0;
  if (dL < 0.0 && -dL > dU) ex = dL;
  return ex;
}

// The same with the lower limit first: dL when below 0, or dU where it is larger.
double ueberschreitung_l(double dU, double dL) {
  double ex = dL < 0.0 ? dL : 0.0;
  if (dU > 0.0 && dU > std::fabs(ex)) ex = dU;
  return ex;
}

// The spread of block i: count, mean deviation from the nominal size, largest and smallest reading;
// with the second pass averaged in where asked and present.
streuung_t satzstreuung(int i, bool mit_zweitpass) {
  streuung_t s{};
  double n = satz.nennmass[i];
  const double* r = satzwerte.messwert[i];
  s.anzahl = messwertanzahl(i);
  s.groesst = s.kleinst = r[0];
  for (int k = 0; k < s.anzahl; ++k) {
    s.mittel += r[k] - n;
    if (r[k] > s.groesst) s.groesst = r[k];
    if (r[k] < s.kleinst) s.kleinst = r[k];
  }
  if (s.anzahl > 0) s.mittel /= s.anzahl;
  const double* z = zweitwerte.messwert[i];
  if (mit_zweitpass && zweitpass() && z[0] > zaehlgrenze) {
    int m = 0;
    double mittel2 = 0.0, max2 = z[0], min2 = z[0];
    while (m < ZWEITMESSWERTE && z[m] > zaehlgrenze) {
      mittel2 += z[m] - n;
      if (z[m] > max2) max2 = z[m];
      if (z[m] < min2) min2 = z[m];
      ++m;
    }
    mittel2 /= m;
    s.groesst = (s.groesst + max2) / 2.0;
    s.kleinst = (s.kleinst + min2) / 2.0;
    s.mittel = (s.mittel + mittel2) / 2.0;
  }
  double oben = s.groesst - n, unten = s.kleinst - n;
  s.extrem = oben > 0.0 ? oben : 0.0;
  if (unten < 0.0 && -unten > oben) s.extrem = unten;
  s.ueber_u = s.groesst - (n + satz.oben[i]);
  s.ueber_l = s.kleinst - (n + satz.unten[i]);
  return s;
}

}  // namespace kalk

// The set dispatcher. Actions that answer at once return from the switch;
// the others fall through to the list: the set list for codes below 20 and
// 32..39, the reference list for the rest.
extern "C" int fnl_SatzAktion(int action, int index, char** p, char** q, char** r, char** s,
                              char** t) {
  int ergebnis = 0;
  bool fehler = false;
  switch (action) {
    case 0: satz_laden(p); break;
    case 1: fehler = !satz_speichern(p); break;
    case 2: block_hinzufuegen(p, q, r, t); break;
    case 4: block_entfernen(index); break;
    case 6:
      if (slot1(index) >= 0) glob.aktblock = index;
      break;
    case 7: glob.aktblock = 1; break;
    case 8: return bloeckgroessen(index, p);
    case 9: messwert_nehmen(index); return 0;
    case 11: return blockzeile(index);
    case 12: return satz.anzahl;
    case 13: return satzmodus_setzen();
    case 14:
      if (satz_hat_messwerte()) return 1;
      fnv_ArbeitsverzeichnisMerken(1);
      return 0;
    case 15: zweitpass_leeren(index); break;
    case 16:
      fnv_ArbeitsverzeichnisMerken(1);
      if (index > 0) return blockwerte_da(index);
      return satz_hat_messwerte() ? 2 : 0;
    case 17: return naechster_block();
    case 18:
      if (index != 0) {
        plat::copy_text(satz.name, p && *p ? *p : "");
        return 0;
      }
      text_zurueck(p, satz.name);
      return satz.satztyp;
    case 19: return gutwerte_schreiben();
    case 20: basissatz_laden(index, p); break;
    case 21: referenz_hinzufuegen(p, q, r); break;
    case 22: referenz_entfernen(index); break;
    case 23: return referenz_kopf(index, p, q, r, t);
    case 24: fehler = !basissatz_speichern(index, p); break;
    case 25: basissatz.zoll = index; break;
    case 26: return referenz_texte(index, p, q, r);
    case 27: basissatz.textezeigen = index; break;
    case 28: return referenz_pruefen(p, q);
    case 29: referenzname(index, p); break;
    case 30: return ergebnistexte(index, p, q, r, t);
    case 31: return fuenfpunktzeile(index);
    case 32:
      if (index < 1) return satz.klassensystem;
      if (index <= 3) satz.klassensystem = index;
      break;
    case 33:
      if (index < 1) return satz.klassenindex;
      if (index <= klassen(satz.klassensystem) || (satz.klassensystem == 3 && index <= 8)) {
        satz.klassenindex = index;
        if (satz.klassensystem == 1 || satz.klassensystem == 2) grenzen_aus_katalog();
      }
      break;
    case 35:
      if (index < 1) {
        for (int i = 0; i < satz.anzahl; ++i) {
          satz.oben[i] = grenze(q);
          satz.unten[i] = grenze(r);
        }
      } else if (int b = slot1(index); b >= 0) {
        satz.oben[b] = grenze(q);
        satz.unten[b] = grenze(r);
      }
      break;
    case 36:
      if (index < 1) return satz.kategorieindex;
      if (index <= 4) satz.kategorieindex = index;
      break;
    case 40:
      if (index >= 1) basissatz.klassenindex = index;
      return basissatz.klassenindex;
    case 41:
      if (index < 0 || index >= SATZSLOTS) return 0;
      datensatzzeile(index);
      return index;
    case 42:
      if (satz.anzahl >= 0 && satz.anzahl < SATZBLOECKE) {
        int n = satz.anzahl++;
        satz.nennmass[n] = zahl(p);
        satz.oben[n] = zahl(q) / 1000.0;
        satz.unten[n] = zahl(r) / 1000.0;
      }
      break;
    case 43:
      plat::copy_text(satz.name, "ABCDEF");
      satz.anzahl = 0;
      satz.satztyp = satz.klassensystem = satz.klassenindex = 1;
      for (auto& zeile : satzwerte.messwert)
        for (double& w : zeile) w = leerwert;
      glob.aktblock = 0;
      break;
    case 44:
      if (int b = slot1(index); b >= 0) {
        akt.abmass_oben = satz.oben[b];
        akt.abmass_unten = satz.unten[b];
      }
      break;
    case 45: return messwertzeile(index);
    case 51: return referenz_waehlen(index);
    case 52: referenz_setzen(index); return 0;
    case 53: basissatz.klassenart = index; break;
    case 54: return basissatz.klassenart;
    case 60: bueroberichte_schreiben(); break;
    case 70:
      if (int b = slot1(index); b >= 0) blocknennmass = satz.nennmass[b];
      return 0;
    case 71: return stiftzeile(index);
    default: break;
  }
  if (action < 20 || (action >= 32 && action <= 39)) {
    ergebnis = satzliste(s);
  } else {
    referenzliste(action, s);
  }
  return fehler ? -1 : ergebnis;
}

// Readings per block of method 14: a = 1 sets them from b within the room of
// the set kind, a = 0 takes the check pins' own count for set kind 2.
extern "C" int fnl_SatzParam(int a, int b) {
  if (amp.mv != 14) return 0;
  if (a == 1) {
    if (b < 1) b = 1;
    if (b > 12 && amp.satzart > 1) b = 12;
    if (b > 6 && amp.satzart > 2) b = 6;
    if (b > SATZMESSWERTE) b = SATZMESSWERTE;
    wiederholungen = b;
    if (amp.satzart == 2) amp.stiftwiederholungen = b;
  } else if (a == 0 && amp.satzart == 2) {
    wiederholungen = amp.stiftwiederholungen;
  }
  return wiederholungen;
}
