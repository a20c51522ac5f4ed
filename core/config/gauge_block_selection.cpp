// Gauge-block selection list: the operator stacks up to six blocks from the
// machine's three gauge-block assortments to build a setting standard. The
// core offers the target size (over three wires for a thread), lists an
// assortment with the actual sizes, adds and removes blocks and keeps the
// stack's total as the task's setting-standard size.
//
// Entry i (0-based) of an assortment is value i + 1 of its set table (value
// 0 holds the count); its list ends at the first entry whose nominal size
// is not above 0, and always with an end line.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "config/configuration_internal.h"
#include "files/record_columns.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/text.h"

using namespace kalk;

namespace {

constexpr int stapelgroesse = 6;
constexpr int sortimente = 3;
constexpr int eintraege = ENDMASSSATZ - 1;  // entries of an assortment

// The stack being built; slots 1..6 are used.
struct Auswahl {
  int anzahl = 0;
  double werte[stapelgroesse + 1] = {};
  int schluessel[stapelgroesse + 1] = {};
  int einheiten[stapelgroesse + 1] = {};
  double summe = 0.0;
  char bestaetigt[100] = "";
};
Auswahl auswahl;
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(auswahl);

// The nominal sizes of gauge-block set a (1-based), after its count.
double* sollwerte(int a) { return endmasssoll + ENDMASSSATZ * (a - 1) + 1; }
// The actual sizes of gauge-block set a, after its count.
double* istwerte(int a) { return endmassist + ENDMASSSATZ * (a - 1) + 1; }
// The unit flag of gauge-block set a (1 inch, 0 mm or no such set).
int einheit_von(int a) { return a >= 1 && a <= sortimente && endmasswahl[a] ? 1 : 0; }

// Size text of a value into texts[k] of the caller.
void groesse_zurueck(char** texts, int k, double wert, int einheit) {
  if (!texts) return;
  char text[64];
  fnv_EndmassText(text, &wert, 10, nachkomma, einheit);
  text_zurueck(&texts[k], text);
}

}  // namespace

// Size text: the value in width 10 with the given decimals, a blank and the
// unit text "mm  " or "in. ". The width argument is not used.
extern "C" void fnv_EndmassText(char* text, double* value, int /*width*/, int decimals, int unit) {
  char wert[48];
  fni_WertText(wert, value, 10, decimals, unit);
  plat::copy_text(text, 64, wert);
  plat::append_text(text, 64, " ");
  plat::append_text(text, 64, einheitentext[unit ? 1 : 0]);
}

// The dimension over three wires of the task's thread; 0 when the thread's
// data give no size (no flank angle, or a divisor that becomes 0).
extern "C" double fnd_MassUeberDraehte(void) {
  const double d2 = akt.massa, p = akt.massb, z = akt.gangzahl, d = akt.draht;
  const double a = akt.flankenwinkel / 2.0 * PI_KERN / 180.0;
  const double s = std::sin(a), c = std::cos(a);
  if (s == 0.0) return 0.0;
  const double m = d2 + d / s - (p / 2.0) * c / s;
  if (m == 0.0 || m - d * s == 0.0) return 0.0;
  const double k = (d / 2.0) * (p * z) * (p * z) / (PI_KERN * PI_KERN);
  const double l = (k * c * c / s / m) / (m - d * s);
  return m + d + l - (2.0 / m) * l * l;
}

// Starts a selection: the target size into `nennmass` and texts[0], the
// three assortment names into texts[1..3], *out := 1. Answers the current
// assortment, or -1 (texts unchanged) when a thread lacks its data.
extern "C" int fnl_IniEndmassAuswahl(char* texts[4], int* out) {
  double ziel = amp.mv == 3 ? akt.massa : akt.massc;
  akt.nennmass = ziel;
  if (ziel != 0.0 && amp.mv == 3) {
    if (akt.flankenwinkel == 0.0 || akt.massb * akt.gangzahl == 0.0) return -1;
    ziel = fnd_MassUeberDraehte();
    akt.nennmass = ziel;
  }
  if (texts) {
    static const char* const namen[3] = {"Set 1          ", "Set 2          ", "Set 3          "};
    for (int k = 1; k <= 3; ++k) text_zurueck(&texts[k], namen[k - 1]);
    if (amp.mv == 7) text_zurueck(&texts[0], "-");
    else groesse_zurueck(texts, 0, ziel, akt.zoll);
  }
  if (out) *out = 1;
  return akt.aktsortiment;
}

namespace {

// The texts the assortment exports hand out, kept until the next call.
char sortimentzeile[ZEILENBREITE];
char summentext[64];
const bool texte_gemerkt = kalk::zustand().keep(sortimentzeile, summentext);

}  // namespace

// One list line of an assortment: nominal size, unit, and the difference of
// the actual size in um (millimetres) or in inches.
extern "C" char* fncp_SortimentZeile(int /*index*/, double nominal, double actual, int unit) {
  char wert[48];
  fni_WertText(wert, &nominal, 10, nachkomma, unit);
  plat::copy_text(sortimentzeile, wert);
  plat::append_text(sortimentzeile, " ");
  plat::append_text(sortimentzeile, einheitentext[unit ? 1 : 0]);
  if (unit) plat::append_text(sortimentzeile, " ");
  double diff = actual - nominal;
  plat::append_text(sortimentzeile, diff >= 0.0 ? " +" : " -");
  diff = std::fabs(diff);
  if (unit) {
    fni_WertText(wert, &diff, 10, nachkomma, 1);
    plat::append_text(sortimentzeile, wert);
  } else {
    diff *= 1000.0;
    fni_WertText(wert, &diff, 7, 2, 0);
    plat::append_text(sortimentzeile, wert);
    plat::append_text(sortimentzeile, " ");
    plat::append_text(sortimentzeile, einheitentext[2]);
  }
  return sortimentzeile;
}

// Lists assortment a (1..3) into the page lines and makes it current. Each
// entry up to and with the one that ends the list is also put into the
// configuration editors' edit list (entry i as edit entry i + 1, as the set
// editor holds the assortment).
extern "C" void fnv_EndmassListe(int a) {
  if (a < 1 || a > sortimente) return;
  akt.aktsortiment = a;
  const double* soll = sollwerte(a);
  const double* ist = istwerte(a);
  int i = 0;
  for (; i < eintraege; ++i) {
    editorliste_setzen(i + 1, soll[i], ist[i]);
    if (!(soll[i] > 0.0)) break;
    plat::copy_text(seitenzeile[i], fncp_SortimentZeile(i, soll[i], ist[i], einheit_von(a)));
  }
  plat::copy_text(seitenzeile[i], " ");
}

// Adds entry index (0-based) of the current assortment to the stack; an
// entry outside the assortment or chosen already changes nothing. Answers
// the number of chosen blocks.
extern "C" int fnl_EndmassHinzufuegen(int index, char** texts) {
  if (auswahl.anzahl >= stapelgroesse) return stapelgroesse;
  const int a = akt.aktsortiment;
  if (a < 1 || a > sortimente || index < 0 || index >= eintraege) return auswahl.anzahl;
  if (!(sollwerte(a)[index] > 0.0)) return auswahl.anzahl;
  const int schluessel = a * 1000 + index;
  for (int k = 1; k <= auswahl.anzahl; ++k)
    if (auswahl.schluessel[k] == schluessel) return auswahl.anzahl;
  const int n = ++auswahl.anzahl;
  auswahl.werte[n] = istwerte(a)[index];
  auswahl.schluessel[n] = schluessel;
  auswahl.einheiten[n] = einheit_von(a);
  auswahl.summe = 0.0;
  for (int k = 1; k <= n; ++k) auswahl.summe += auswahl.werte[k];
  akt.einstellmass = auswahl.summe;
  groesse_zurueck(texts, 0, auswahl.summe, akt.zoll);
  for (int k = 1; k <= n; ++k) groesse_zurueck(texts, k, auswahl.werte[k], auswahl.einheiten[k]);
  return n;
}

// Removes chosen block n (1-based; above the count the last one); n = 0
// empties the stack and keeps the total. Every block keeps its own unit.
// Answers the number of chosen blocks.
extern "C" int fnl_EndmassEntfernen(int n, char** texts) {
  if (n < 0) return auswahl.anzahl;
  double start = 0.0;
  if (n == 0) {
    auswahl.anzahl = 0;
    start = akt.einstellmass;
  } else {
    eintraege_nachruecken(n, auswahl.anzahl, auswahl.werte, auswahl.schluessel, auswahl.einheiten);
    if (auswahl.anzahl > 0) --auswahl.anzahl;
  }
  auswahl.summe = start;
  for (int k = 1; k <= auswahl.anzahl; ++k) auswahl.summe += auswahl.werte[k];
  akt.einstellmass = auswahl.summe;
  groesse_zurueck(texts, 0, auswahl.summe, akt.zoll);
  if (texts) {
    for (int k = 1; k <= stapelgroesse; ++k) text_zurueck(&texts[k], " ");
    if (n == 0) text_zurueck(&texts[1], auswahl.bestaetigt);
  }
  for (int k = 1; k <= auswahl.anzahl; ++k)
    groesse_zurueck(texts, k, auswahl.werte[k], auswahl.einheiten[k]);
  return auswahl.anzahl;
}

// Keeps *p as the confirmed text and points *p at the stack total's text.
extern "C" void fnv_EndmassOK(char** p) {
  if (!p) return;
  plat::copy_text(auswahl.bestaetigt, *p ? *p : "");
  double w = akt.einstellmass;
  fni_WertText(summentext, &w, feldbreite, nachkomma, akt.zoll);
  *p = summentext;
}

// Takes a typed total from texts[0] (in inches while inches are shown) and
// empties the stack.
extern "C" int fnl_EndmassEdit(char** texts) {
  double w = texts && texts[0] ? std::atof(texts[0]) : 0.0;
  akt.einstellmass = w * (akt.zoll ? zoll_mm : 1.0);
  return fnl_EndmassEntfernen(0, texts);
}
