// Measuring-instrument tables: the two setting-standard tables, the T-probe
// table, the accessory-kit table, the three reference sets and the operator
// names. Every edit works on a work copy that a store action writes back;
// after every action the work copy is written into the shared text lines,
// one line per entry and the end line " " behind.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/configuration_internal.h"
#include "files/instrument_internal.h"
#include "files/record_columns.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "placeholders.h"
#include "platform/text.h"

namespace kalk {

double kit_k[kits + 1];
double kit_h[kits + 1];
double kit_b[kits + 1];
char tprobenamen[kits + 2][14];

namespace {
// The accessory-kit and T-probe name tables, noted for the reset of tests.
const bool tabellen_gemerkt = zustand().keep({{&kit_k, sizeof kit_k},
                                              {&kit_h, sizeof kit_h},
                                              {&kit_b, sizeof kit_b},
                                              {&tprobenamen, sizeof tprobenamen}});
}  // namespace

// The number a text holds (0 for none).
double zahl_aus(const char* text) { return text ? std::atof(text) : 0.0; }

// Number of accessory kits in the table (0..30; a damaged count reads 0).
int zubehoeranzahl() {
  double n = kit_k[0];
  return n >= 0 && n <= kits ? static_cast<int>(n) : 0;
}

// Value i (0 K, 1 H, 2 B) of accessory kit n (1-based); 0 outside the table.
double zubehoertabelle(int i, int n) {
  if (n < 1 || n > zubehoeranzahl()) return 0.0;
  switch (i) {
    case 0: return kit_k[n];
    case 1: return kit_h[n];
    case 2: return kit_b[n];
    default: return 0.0;
  }
}

}  // namespace kalk

using namespace kalk;

namespace {

constexpr double groesster_wert = 9999.9;
constexpr int normale = 100;     // entries of a setting-standard table
constexpr int satzwerte = 150;   // values of a reference set
constexpr int namen = 19;        // operator names
constexpr int namenlaenge = 26;

// The table kinds of the value-table editor.
enum class Tabelle { keine, normal1, normal2, tprobe, zubehoer };

// Work copy of a value table: entries 1..anzahl.
struct Arbeitskopie {
  Tabelle tabelle = Tabelle::keine;
  double wert[normale + 1] = {};
  double zweit[normale + 1] = {};
  double dritt[normale + 1] = {};
  char name[normale + 1][14] = {};
  int anzahl = 0;
  int einheit = 0;
  // The place each entry has in the stored table (0 for one inserted since
  // the table was loaded or stored), and the place in the work copy of the
  // entry inserted last (0 for none); both follow their entry when an
  // insert or delete moves it.
  int herkunft[normale + 1] = {};
  int eingefuegt = 0;
};
Arbeitskopie ak;

// Millimetres per typed unit of a table (1 mm, 25.4 inch).
double faktor(int einheit) { return einheit ? zoll_mm : 1.0; }

// A stored count (a double) kept within 0..grenze.
int zaehler(double n, int grenze) {
  if (!(n >= 0.0)) return 0;
  return n > grenze ? grenze : static_cast<int>(n);
}

// Entries a table has room for.
int groesse(Tabelle t) { return t == Tabelle::normal1 || t == Tabelle::normal2 ? normale : kits; }

// Whether a table is one of the two setting-standard tables.
bool normaltabelle(Tabelle t) { return t == Tabelle::normal1 || t == Tabelle::normal2; }

// The number of the entry a table's choice names (each table its own).
int32_t& wahlnummer(Tabelle t) {
  switch (t) {
    case Tabelle::normal2: return akt.referenznormalnr;
    case Tabelle::tprobe: return amp.tprobeindex;
    case Tabelle::zubehoer: return amp.zubehoerwahl;
    default: return konf.normal1nr;
  }
}
// The value of a table's choice (each table its own).
double& wahlwert(Tabelle t) {
  switch (t) {
    case Tabelle::normal2: return akt.referenznormal;
    case Tabelle::tprobe: return amp.tprobe_d;
    case Tabelle::zubehoer: return amp.zubehoer[0];
    default: return konf.normal1wahl;
  }
}

// The name slot of entry i of a setting-standard or T-probe table.
char* namensfeld(Tabelle t, int i) {
  switch (t) {
    case Tabelle::normal1: return konf.normal1namen[i];
    case Tabelle::normal2: return konf.normal2namen[i - 1];
    case Tabelle::tprobe: return tprobenamen[i];
    default: return nullptr;
  }
}

// Copies the stored table into the work copy.
void laden(Tabelle t) {
  ak = Arbeitskopie{};
  ak.tabelle = t;
  const int grenze = groesse(t);
  switch (t) {
    case Tabelle::normal1:
    case Tabelle::normal2: {
      const bool eins = t == Tabelle::normal1;
      const double* w = eins ? normal1 : normal2;
      const double* z = eins ? geraet.normal1ist : geraet.normal2ist;
      ak.anzahl = zaehler(w[0], grenze);
      ak.einheit = (eins ? konf.normal1einheit : normal2einheit) ? 1 : 0;
      for (int i = 1; i <= ak.anzahl; ++i) {
        ak.wert[i] = w[i];
        ak.zweit[i] = z[i];
      }
      break;
    }
    case Tabelle::tprobe:
      ak.anzahl = zaehler(tprobe[0], grenze);
      ak.einheit = tprobe[31] != 0.0 ? 1 : 0;
      for (int i = 1; i <= ak.anzahl; ++i) {
        ak.wert[i] = tprobe[i];
        ak.zweit[i] = tprobe[31 + i];
      }
      break;
    case Tabelle::zubehoer:
      ak.anzahl = zaehler(kit_k[0], grenze);
      ak.einheit = kit_h[0] != 0.0 ? 1 : 0;
      for (int i = 1; i <= ak.anzahl; ++i) {
        ak.wert[i] = kit_k[i];
        ak.zweit[i] = kit_h[i];
        ak.dritt[i] = kit_b[i];
      }
      break;
    default: break;
  }
  for (int i = 1; i <= ak.anzahl; ++i)
    if (char* n = namensfeld(t, i)) plat::copy_text(ak.name[i], n);
  for (int i = 1; i <= ak.anzahl; ++i) ak.herkunft[i] = i;
}

// Writes the work copy back and takes its first entry as the table's
// choice.
void speichern() {
  const Tabelle t = ak.tabelle;
  const int n = ak.anzahl;
  switch (t) {
    case Tabelle::normal1:
    case Tabelle::normal2: {
      const bool eins = t == Tabelle::normal1;
      double* w = eins ? normal1 : normal2;
      double* z = eins ? geraet.normal1ist : geraet.normal2ist;
      w[0] = n;
      for (int i = 1; i <= normale; ++i) {
        w[i] = i <= n ? ak.wert[i] : 0.0;
        z[i] = i <= n ? ak.zweit[i] : 0.0;
      }
      (eins ? konf.normal1einheit : normal2einheit) = ak.einheit;
      break;
    }
    case Tabelle::tprobe:
      tprobe[0] = n;
      tprobe[31] = ak.einheit;
      for (int i = 1; i <= kits; ++i) {
        tprobe[i] = i <= n ? ak.wert[i] : 0.0;
        tprobe[31 + i] = i <= n ? ak.zweit[i] : 0.0;
      }
      break;
    case Tabelle::zubehoer:
      kit_k[0] = n;
      kit_h[0] = ak.einheit;
      for (int i = 1; i <= kits; ++i) {
        kit_k[i] = i <= n ? ak.wert[i] : 0.0;
        kit_h[i] = i <= n ? ak.zweit[i] : 0.0;
        kit_b[i] = i <= n ? ak.dritt[i] : 0.0;
      }
      break;
    default: return;
  }
  for (int i = 1; i <= n; ++i)
    if (char* name = namensfeld(t, i)) plat::copy_text(name, 14, ak.name[i]);
  // The table's choice: a T-probe or accessory-kit table takes its first
  // entry; a setting-standard table the standard inserted last, else the
  // standard chosen before at its place in the table (two standards of one
  // size stay two), else its first. Results of another choice are no
  // longer valid. A T-probe or accessory-kit table sets its own choice,
  // not that of setting-standard table 1.
  int32_t& wahl = wahlnummer(t);
  double& wert = wahlwert(t);
  int nr = 1;
  if (normaltabelle(t)) {
    // The entry chosen now (also on the parameter screen while the table
    // was open) where the edits moved it.
    int bleibt = 0;
    for (int i = 1; i <= n; ++i)
      if (wahl >= 1 && ak.herkunft[i] == wahl) bleibt = i;
    if (ak.eingefuegt >= 1) nr = ak.eingefuegt;
    else if (bleibt >= 1) nr = bleibt;
    else if (n < 1) nr = 0;
  }
  const double gewaehlt = ak.wert[nr];
  if (wahl != nr || wert != gewaehlt) akt.ausgewertet = 0;
  wahl = nr;
  wert = gewaehlt;
  // The work copy is the stored table now.
  for (int i = 1; i <= normale; ++i) ak.herkunft[i] = i <= n ? i : 0;
  ak.eingefuegt = 0;
  // The chosen reference standard is the inner setting-standard size the
  // run measures against.
  if (t == Tabelle::normal2) lauf.einstellmass_innen = akt.referenznormal;
  if (t == Tabelle::tprobe) amp.tprobe_h = ak.zweit[1];
  if (t == Tabelle::zubehoer) amp.zubehoer[1] = ak.zweit[1], amp.zubehoer[2] = ak.dritt[1];
}

// Inserts a value behind the equal ones, with its second and third values
// and its name. Refused when not above 0, above 9999.9 or the table is full.
void einfuegen(double v, double zweit, double dritt, const char* name) {
  if (!(v > 0.0) || v > groesster_wert || ak.anzahl >= groesse(ak.tabelle)) return;
  int i = ak.anzahl;
  while (i >= 1 && ak.wert[i] > v) {
    ak.wert[i + 1] = ak.wert[i];
    ak.zweit[i + 1] = ak.zweit[i];
    ak.dritt[i + 1] = ak.dritt[i];
    ak.herkunft[i + 1] = ak.herkunft[i];
    std::memcpy(ak.name[i + 1], ak.name[i], sizeof ak.name[i]);
    --i;
  }
  ak.wert[i + 1] = v;
  ak.zweit[i + 1] = zweit;
  ak.dritt[i + 1] = dritt;
  ak.herkunft[i + 1] = 0;
  plat::copy_text(ak.name[i + 1], name ? name : "");
  ++ak.anzahl;
  ak.eingefuegt = i + 1;
}

// Deletes entry a; nothing outside 1..count.
void loeschen(int a) {
  if (a < 1 || a > ak.anzahl) return;
  eintraege_nachruecken(a, ak.anzahl, ak.wert, ak.zweit, ak.dritt, ak.herkunft, ak.name);
  ak.herkunft[ak.anzahl] = 0;
  --ak.anzahl;
  // The entries behind the deleted one moved one place up.
  if (ak.eingefuegt == a) ak.eingefuegt = 0;
  else if (ak.eingefuegt > a) --ak.eingefuegt;
}

// A length of the work copy in its unit.
void wert_text(char* ziel, double v, int breite) {
  char text[64];
  fni_WertTextEinheit(text, &v, breite, nachkomma, ak.einheit);
  plat::append_text(ziel, 100, text);
}

// The work copy as list lines, the end line behind.
void tabellenzeilen() {
  for (int i = 1; i <= ak.anzahl; ++i) {
    char zeile[ZEILENBREITE] = "";
    if (ak.tabelle == Tabelle::tprobe) {
      plat::copy_text(zeile, "d=");
      wert_text(zeile, ak.wert[i], standardbreite(-1));
      plat::append_text(zeile, "   h=");
      wert_text(zeile, ak.zweit[i], standardbreite(-1));
      plat::append_text(zeile, "   <");
      plat::append_text(zeile, ak.name[i]);
      plat::append_text(zeile, ">");
    } else if (ak.tabelle == Tabelle::zubehoer) {
      plat::copy_text(zeile, "K=");
      wert_text(zeile, ak.wert[i], standardbreite(-1));
      plat::append_text(zeile, " H=");
      wert_text(zeile, ak.zweit[i], standardbreite(-1));
      plat::append_text(zeile, " B=");
      wert_text(zeile, ak.dritt[i], standardbreite(-1));
    } else {
      wert_text(zeile, ak.wert[i], standardbreite(1));
      char zweit[64];
      double z = ak.zweit[i];
      fni_WertText(zweit, &z, 9, 1, 0);
      plat::append_text(zeile, zweit);
      plat::append_text(zeile, "     ");
      plat::append_text(zeile, ak.name[i]);
    }
    listenzeile(i, zeile);
  }
  listenende(ak.anzahl + 1);
}

// The caller's text, nullptr for none.
const char* text_von(char** t) { return t ? *t : nullptr; }

// One action of a value table (the last digit of the kind).
void tabellenaktion(Tabelle t, int aktion, int a, char** value, char** text2, char** text3) {
  if (aktion == 1 || ak.tabelle != t) laden(t);
  switch (aktion) {
    case 2: ak.einheit = 0; break;
    case 3: ak.einheit = 1; break;
    case 4: {
      const double f = faktor(ak.einheit);
      const double v = zahl_aus(text_von(value)) * f;
      const double z = zahl_aus(text_von(text3)), b = zahl_aus(text_von(text2));
      if (t == Tabelle::tprobe) einfuegen(v, z * f, 0.0, text_von(text2));
      // Every size of an accessory kit follows the table's unit.
      else if (t == Tabelle::zubehoer) einfuegen(v, z * f, b * f, nullptr);
      else einfuegen(v, z, 0.0, text_von(text2));
      text_zurueck(value, "");
      break;
    }
    case 5:
      loeschen(a);
      text_zurueck(value, "");
      break;
    case 6: speichern(); break;
    default: break;
  }
  tabellenzeilen();
}

// ------------------------------------------------------ operator names ----
char bedienerliste[namen][namenlaenge + 1];
int bedieneranzahl = 0;

// Copies the stored operator names into the work list.
void bediener_laden() {
  bedieneranzahl = std::clamp<int>(amp.bedieneranzahl, 0, namen);
  for (int i = 0; i < bedieneranzahl; ++i)
    plat::copy_text(bedienerliste[i], amp.bedienername[i]);
}

// One action of the operator names (the last digit of the kind).
void bedieneraktion(int aktion, int a, char** value) {
  switch (aktion) {
    case 1: bediener_laden(); break;
    case 4: {
      const char* t = text_von(value);
      if (t && t[0] != '\0') {
        // A full list has its last name replaced.
        const int i = bedieneranzahl < namen ? bedieneranzahl++ : namen - 1;
        plat::copy_text(bedienerliste[i], t);
      }
      break;
    }
    case 5:
      if (a >= 1 && a <= bedieneranzahl) {
        for (int i = a; i < bedieneranzahl; ++i)
          std::memcpy(bedienerliste[i - 1], bedienerliste[i], sizeof bedienerliste[i]);
        --bedieneranzahl;
      }
      break;
    case 6:
      amp.bedieneranzahl = bedieneranzahl;
      for (int i = 0; i < namen; ++i)
        plat::copy_text(amp.bedienername[i], i < bedieneranzahl ? bedienerliste[i] : "");
      if (a >= 1 && a <= bedieneranzahl) {
        plat::copy_text(amp.bediener, bedienerliste[a - 1]);
        plat::copy_text(bedienerkopie, bedienerliste[a - 1]);
      }
      break;
    default: break;
  }
  const int gespeichert = std::clamp<int>(amp.bedieneranzahl, 0, namen);
  text_zurueck(value, a >= 1 && a <= gespeichert ? amp.bedienername[a - 1] : "");
  for (int i = 0; i < bedieneranzahl; ++i) listenzeile(i + 1, bedienerliste[i]);
  listenende(bedieneranzahl + 1);
}

// ------------------------------------------------------ reference sets ----
struct Satzkopie {
  double wert[satzwerte + 1] = {};
  int anzahl = 0;
  int einheit = 0;
};
Satzkopie sk;
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(ak, bedienerliste, bedieneranzahl, sk);

// The stored values of reference set s (count first).
double* satz(int s) { return referenzsaetze + (s - 1) * REFERENZSATZ; }

// The suggested step of a set: 0.1 mm, or 0.01 inch.
double vorschlagsschritt(int einheit) { return einheit ? 0.01 * zoll_mm : 0.1; }

// A length of the set in its unit into the caller's text.
void satz_zurueck(char** ziel, double mm, int einheit) {
  char text[64];
  fni_WertTextEinheit(text, &mm, standardbreite(), nachkomma, einheit);
  text_zurueck(ziel, text);
}

// Sorts the work values ascending.
void satz_sortieren() { std::sort(sk.wert + 1, sk.wert + 1 + sk.anzahl); }

}  // namespace

// The instrument edit fields: kinds 1..8 the task positions, 21..29 the
// setting-standard table chosen by the table switch, 31..39 the operator
// names, 41..49 the T-probes, 51..59 the accessory kits.
extern "C" void fnv_EditfelderMessmittel(int kind, int a, char** value, char** text2,
                                         char** text3) {
  if (kind >= 1 && kind <= 8) positionen_bearbeiten(kind, a, value);
  else if (kind >= 21 && kind <= 29)
    tabellenaktion(lauf.normaltabellenschalter ? Tabelle::normal1 : Tabelle::normal2, kind - 20, a,
                   value, text2, text3);
  else if (kind >= 31 && kind <= 39) bedieneraktion(kind - 30, a, value);
  else if (kind >= 41 && kind <= 49) tabellenaktion(Tabelle::tprobe, kind - 40, a, value, text2, text3);
  else if (kind >= 51 && kind <= 59)
    tabellenaktion(Tabelle::zubehoer, kind - 50, a, value, text2, text3);
}

// The reference-set editor: action 1 load, 2 and 3 unit, 4 insert, 5
// delete, 6 store, 7 new set, 8 series. Returns 0.
extern "C" int fnv_EditStiftNormale(int action, int a, int set, char** value, char** text2,
                                    char** text3, int* unit) {
  if (set < 1 || set > 3) set = 1;
  double* gespeichert = satz(set);
  switch (action) {
    case 1: {
      sk = Satzkopie{};
      sk.anzahl = zaehler(gespeichert[0], satzwerte);
      for (int i = 1; i <= sk.anzahl; ++i) sk.wert[i] = gespeichert[i];
      sk.einheit = referenzeinheit[set] ? 1 : 0;
      text_zurueck(value, referenzsatznamen[set]);
      if (unit) *unit = sk.einheit;
      const double schritt = vorschlagsschritt(sk.einheit);
      satz_zurueck(text2, sk.anzahl > 0 ? sk.wert[sk.anzahl] + schritt : schritt, sk.einheit);
      satz_zurueck(text3, schritt, sk.einheit);
      break;
    }
    case 2: sk.einheit = 0; break;
    case 3: sk.einheit = 1; break;
    case 4: {
      const double v = zahl_aus(text_von(value)) * faktor(sk.einheit);
      if (v > 0.0 && v <= groesster_wert && sk.anzahl < satzwerte) {
        sk.wert[++sk.anzahl] = v;
        satz_sortieren();
      }
      break;
    }
    case 5:
      if (a >= 1 && a <= sk.anzahl) {
        for (int i = a; i < sk.anzahl; ++i) sk.wert[i] = sk.wert[i + 1];
        --sk.anzahl;
      }
      break;
    case 6: {
      gespeichert[0] = sk.anzahl;
      for (int i = 1; i <= satzwerte; ++i) gespeichert[i] = i <= sk.anzahl ? sk.wert[i] : 0.0;
      plat::copy_text(referenzsatznamen[set], text_von(value) ? text_von(value) : "");
      referenzeinheit[set] = sk.einheit;
      // Storing set k never hides the sets stored behind it.
      const int bisher = std::atoi(referenzsatznamen[0]);
      char zahl[12];
      std::snprintf(zahl, sizeof zahl, "%d", std::max(bisher, set));
      plat::copy_text(referenzsatznamen[0], zahl);
      break;
    }
    case 7: {
      // The stored set stays until the new one is stored.
      sk = Satzkopie{};
      sk.einheit = referenzeinheit[set] ? 1 : 0;
      text_zurueck(value, "");
      if (unit) *unit = sk.einheit;
      satz_zurueck(text2, sk.einheit ? 0.1 * zoll_mm : 1.0, sk.einheit);
      satz_zurueck(text3, vorschlagsschritt(sk.einheit), sk.einheit);
      break;
    }
    case 8: {
      const double f = faktor(sk.einheit);
      const double start = zahl_aus(text_von(value)) * f, schritt = zahl_aus(text_von(text2)) * f;
      int zahl = static_cast<int>(zahl_aus(text_von(text3)));
      if (start <= 0.0 || start > groesster_wert || sk.anzahl > satzwerte - 1 || zahl < 1 ||
          schritt < 0.0001)
        break;
      zahl = std::min(zahl, satzwerte - 1 - sk.anzahl);
      for (int i = 0; i < zahl; ++i) {
        const double v = start + i * schritt;
        if (!(v < groesster_wert)) break;
        sk.wert[++sk.anzahl] = v;
      }
      satz_sortieren();
      break;
    }
    default: break;
  }
  for (int i = 1; i <= sk.anzahl; ++i) {
    char text[64];
    fni_WertTextEinheit(text, &sk.wert[i], standardbreite(1), nachkomma, sk.einheit);
    listenzeile(i, text);
  }
  listenende(sk.anzahl + 1);
  return 0;
}
