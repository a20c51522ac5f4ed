// Selection lists of the core: the list of a measuring-parameter field, the
// list of the configured measuring forces and the fixed lists of the
// measuring-system set-up. Each writes its entries into the shared text lines
// 1, 2, ..., ends the list with a line holding a single blank and returns the
// entry chosen now. Building a list only reads the task: storing a choice is
// the list-box choice's business.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/configuration_internal.h"
#include "config/parameter_internal.h"
#include "files/instrument_internal.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/text.h"
#include "service/service.h"

namespace kalk {

int32_t pruefungsart = 0;
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(pruefungsart);

// List line n := the text (none gives an empty line).
void listenzeile(int n, const char* text) {
  if (n >= 1 && n <= SEITENZEILEN) plat::copy_text(seitenzeile[n - 1], ZEILENBREITE, text ? text : "");
}

// The list's end mark at line n: one blank.
void listenende(int n) { listenzeile(n, " "); }

// The standard field width plus mehr, within 0..60.
int standardbreite(int mehr) { return std::clamp(feldbreite + mehr, 0, 60); }

// The length mm as a unit text of the standard width plus mehr in the task's unit into ziel.
void laengentext(char* ziel, size_t groesse, double mm, int mehr) {
  char text[64];
  fni_WertTextEinheit(text, &mm, standardbreite(mehr), nachkomma, akt.zoll);
  plat::copy_text(ziel, groesse, text);
}

// The unit text of the display.
const char* anzeigeeinheit() { return einheitentext[akt.zoll ? 1 : 0]; }

}  // namespace kalk

using namespace kalk;

namespace {

// Writes fixed entries as lines 1..n and the end line behind; returns n.
int feste_liste(std::initializer_list<const char*> eintraege) {
  int n = 0;
  for (const char* t : eintraege) listenzeile(++n, t);
  listenende(n + 1);
  return n;
}

// A choice kept within the entries of its list: 0 for none or an empty
// list, at most the last entry.
int wahl_in(int wahl, int anzahl) { return anzahl < 1 || wahl < 1 ? 0 : std::min(wahl, anzahl); }

// The entry count of a value table (element 0), within its room.
int tabellenzahl(const double* tabelle, int raum) {
  const double n = tabelle[0];
  if (!(n >= 0.0)) return 0;
  return n > raum ? raum : static_cast<int>(n);
}

// One line per value of a value table in the table's own unit; a line
// whose value reaches `marke` (when above 0) starts with '*'. Returns the
// count.
int werteliste(const double* tabelle, int raum, int einheit, double marke = 0.0) {
  const int n = tabellenzahl(tabelle, raum);
  for (int i = 1; i <= n; ++i) {
    char text[64];
    double v = tabelle[i];
    fni_WertTextEinheit(text, &v, standardbreite(), nachkomma, einheit ? 1 : 0);
    if (marke > 0.0 && v >= marke && text[0] != '\0') text[0] = '*';
    listenzeile(i, text);
  }
  listenende(n + 1);
  return n;
}

// One line per name of a name table (entry 0 the number of sets as text).
int namensliste(const char* namen, int breite, int raum) {
  const int n = std::clamp(std::atoi(namen), 0, raum);
  for (int i = 1; i <= n; ++i) {
    char name[32];
    plat::copy_text_n(name, sizeof name, namen + i * breite, breite - 1);
    listenzeile(i, name);
  }
  listenende(n + 1);
  return n;
}

// The configured measuring forces: pound-force and ounces, or newtons.
int kraftliste(bool pfund) {
  const int n = tabellenzahl(messkraefte, 10);
  for (int i = 1; i <= n; ++i) {
    char text[64];
    double f = messkraefte[i];
    if (pfund) fnv_KraftTextLbf(f, nullptr, nullptr, text);
    else sprint2d(text, &f, 7, 2);
    listenzeile(i, text);
  }
  listenende(n + 1);
  return n;
}

// The fixed accessory-kit designations of the field-57 list.
constexpr const char* zubehoer_uv1[2] = {"ZK 100-1", "ZK 100-2"};
constexpr const char* zubehoer_uv2 = "ZK 200-1";

// The taper-ratio list entries.
constexpr const char* kegelverhaeltnisse[4] = {" 1:16", " 3/4 in./ft.", " 3:25", "123456789012"};

// The two texts of the field-70 list (not filled from the language file).
constexpr const char* wahl70texte[2] = {"", ""};

// The list of field 57 by method and sub-method.
int variantenliste() {
  const int mv = amp.mv, uv = amp.uv, kv = glob.kegelverfahren;
  if (mv == 12) {
    feste_liste({aufgabentext[10], aufgabentext[11]});
    return innenmessung + 1;
  }
  if (mv == 14) {
    const int n = feste_liste({endmasssatztext2, kerntext(1, 269), kerntext(1, 195), kerntext(1, 130)});
    return wahl_in(amp.satzart, n);
  }
  if (mv == 19) {
    const int n = feste_liste({"Typ A", "Typ B", "Typ C", "Typ D", "Typ E", "Typ F", "Typ G", "Typ H"});
    return wahl_in(amp.unterart19 + 1, n);
  }
  if (uv == 1) {
    feste_liste({zubehoer_uv1[0], zubehoer_uv1[1], kerntext(2, 22)});
    return kv == 5 ? 2 : kv == 2 ? 3 : 1;
  }
  if (uv == 2) {
    feste_liste({zubehoer_uv2, kerntext(1, 208)});
    return kv == 4 ? 2 : 1;
  }
  if (uv != 0) {
    listenzeile(1, variantentext[4]);
    listenzeile(2, "");
    listenende(3);
    return 1;
  }
  feste_liste({kerntext(8, 6), kerntext(8, 7)});
  return innenmessung + 1;
}

// The list of field 80: the clamping direction and reference.
int spannliste() {
  const int s = messsystem.spannrichtung;
  if (mv16variante == 1) {
    const bool nur_a = amp.uv > 0;
    feste_liste({"Type A", nur_a ? " " : "Type B"});
    // Only Type A is offered with a sub-method, and a setting beyond the two
    // types is none of them: the task takes Type A, as the list shows.
    if (nur_a || s > 1 || s < 0) messsystem.spannrichtung = 0;
    return messsystem.spannrichtung + 1;
  }
  feste_liste({stellungstext[3], stellungstext[4], stellungstext[5], stellungstext[6],
               amp.uv > 0 ? stellungstext[8] : stellungstext[7]});
  return s + 1;
}

// Appends the unit text of a table's unit (with a blank before it).
void einheit_dazu(char* zeile, int einheit, bool mit_leerzeichen) {
  if (mit_leerzeichen) plat::append_text(zeile, ZEILENBREITE, " ");
  plat::append_text(zeile, ZEILENBREITE, einheitentext[einheit ? 1 : 0]);
}
// Appends a value of a table in the table's unit.
void wert_dazu(char* zeile, double v, int einheit) {
  char text[64];
  fni_WertTextEinheit(text, &v, standardbreite(), nachkomma, einheit ? 1 : 0);
  plat::append_text(zeile, ZEILENBREITE, text);
}
// Appends a size of a table after its label: the label text, the value in
// the table's unit and the unit text (with a blank before it).
void groesse_dazu(char* zeile, const char* name, double v, int einheit, bool mit_leerzeichen) {
  plat::append_text(zeile, ZEILENBREITE, name);
  wert_dazu(zeile, v, einheit);
  einheit_dazu(zeile, einheit, mit_leerzeichen);
}
// One line per T-probe; the chosen T-probe.
int tprobeliste() {
  const int n = tabellenzahl(tprobe, kits), e = tprobe[31] != 0.0;
  for (int i = 1; i <= n; ++i) {
    char zeile[ZEILENBREITE] = "";
    groesse_dazu(zeile, " d=", tprobe[i], e, true);
    groesse_dazu(zeile, "/ h=", tprobe[31 + i], e, true);
    plat::append_text(zeile, " <");
    char name[14];
    plat::copy_text_n(name, sizeof name, tprobenamen[i], 13);
    plat::append_text(zeile, name);
    plat::append_text(zeile, ">");
    listenzeile(i, zeile);
  }
  listenende(n + 1);
  return wahl_in(amp.tprobeindex, n);
}
// One line per accessory kit; the chosen T-probe entry.
int zubehoerliste() {
  const int n = tabellenzahl(kit_k, kits), e = kit_h[0] != 0.0;
  for (int i = 1; i <= n; ++i) {
    char zeile[ZEILENBREITE] = "";
    groesse_dazu(zeile, "K=", kit_k[i], e, false);
    groesse_dazu(zeile, ", H=", kit_h[i], e, false);
    groesse_dazu(zeile, ", B=", kit_b[i], e, false);
    listenzeile(i, zeile);
  }
  listenende(n + 1);
  return wahl_in(amp.tprobeindex, n);
}

// The list of field 82 (method 10's procedures).
int verfahrensliste() {
  if (amp.mv != 10) {
    listenende(1);
    return 0;
  }
  char kuv[80], zeiss[80];
  std::snprintf(kuv, sizeof kuv, "Kuv (%s)", kerntext(1, 117));
  std::snprintf(zeiss, sizeof zeiss, "Zeiss (%s)", kerntext(1, 117));
  feste_liste({kuv, zeiss, offlinetext});
  return messsystem.verfahren10 + 1;
}

// A set number of the task kept within 1..sets.
int satz_in(int s, int saetze) { return std::clamp(s, 1, saetze); }

// The list of a field code; the result by the code's rule.
int liste_des_feldes(int code) {
  switch (code) {
    case 7: return wahl_in(akt.messkraftnr, kraftliste(akt.lbf != 0));
    case 8: return wahl_in(akt.feld8wahl, feste_liste({feld8auswahl[1], feld8auswahl[2], feld8auswahl[3]}));
    case 13: return wahl_in(akt.referenznormalnr, werteliste(normal2, 100, normal2einheit));
    case 19: return wahl_in(akt.drahtreihe, namensliste(drahtreihennamen[0], SATZNAME, 3));
    case 20: {
      const int r = satz_in(akt.drahtreihe, 3);
      const double marke = zwischenendmassflag[r] ? zwischengrenze1[r] : 0.0;
      return wahl_in(akt.drahtnr, werteliste(drahtreihen + (r - 1) * 31, 30, 0, marke));
    }
    case 21: return wahl_in(akt.kugelsatz, namensliste(kugelsatznamen[0], SATZNAME, 6));
    case 22: {
      const int s = satz_in(akt.kugelsatz, 6);
      return wahl_in(kugelwahl[s], werteliste(kugelsaetze + (s - 1) * 21, 20, 0));
    }
    case 23:
      return wahl_in(konf.kontaktkugelwahl[1], werteliste(konf.kontaktkugeln[1], 5, konf.kontaktkugeleinheit[1]));
    case 28: feste_liste({kerntext(6, 54), kerntext(6, 55)}); return akt.feld28schalter + 1;
    case 31: {
      feste_liste({kegelverhaeltnisse[0], kegelverhaeltnisse[1], kegelverhaeltnisse[2], kegelverhaeltnisse[3]});
      // A ratio of the user's own stays as it is; the list marks the last entry.
      for (int i = 0; i < 4; ++i)
        if (std::strcmp(akt.kegeltext, kegelverhaeltnisse[i]) == 0) return i + 1;
      return 4;
    }
    case 32: feste_liste({kerntext(6, 52), kerntext(6, 53)}); return 2 - akt.kegelflag1;
    case 35: {
      const bool zweite = amp.uv == 2 || amp.mv == 16;
      feste_liste({listentext[zweite ? 2 : 0], listentext[zweite ? 3 : 1]});
      return akt.kegelwahl + 1;
    }
    case 48: {
      const int s = satz_in(bericht.zahnradkugelsatz, 3);
      return wahl_in(bericht.kugelnr, werteliste(zahnradkugeln + (s - 1) * 31, 30, 0));
    }
    case 52: feste_liste({kerntext(6, 37), kerntext(6, 38), kerntext(8, 18)}); return bericht.zahnradart + 1;
    case 53: return wahl_in(bericht.zahnradkugelsatz, namensliste(zahnradsatznamen[0], 28, 3));
    case 57: return variantenliste();
    case 61: feste_liste({kerntext(8, 12), kerntext(8, 13)}); return konf.taststiftwahl + 1;
    case 62:
      return wahl_in(konf.kontaktkugelwahl[0], werteliste(konf.kontaktkugeln[0], 5, konf.kontaktkugeleinheit[0]));
    case 63: feste_liste({"Neupr\xFC" "fung", "Abnutzungspr\xFC" "fung"}); return pruefungsart + 1;
    case 67: return wahl_in(konf.rollennr, werteliste(rollen, 30, 0));
    case 68: return wahl_in(konf.normal1nr, werteliste(normal1, 100, konf.normal1einheit));
    case 70: feste_liste({wahl70texte[0], wahl70texte[1]}); return par.wahl70 + 1;
    case 74: feste_liste({kerntext(1, 239), kerntext(1, 238)}); return geraet.aufbiegungsmodus + 1;
    case 80: return spannliste();
    case 82: return verfahrensliste();
    case 83: feste_liste({"Nein", "Ja"}); return amp.aufbiegungsart + 1;
    case 84: return wahl_in(amp.referenzsatz, namensliste(referenzsatznamen[0], 28, 3));
    case 86: return tprobeliste();
    case 87: return zubehoerliste();
    default: listenende(1); return 0;
  }
}

}  // namespace

// The list of the parameter field at `position` (-7: the force list in
// newtons); remembers the field code for the list-box choice.
extern "C" int fni_MessparListeOn(int position) {
  int code = 0;
  if (position == -7) {
    code = 7;
    akt.lbf = 0;
  } else if (position >= 0 && position < FELDCODES) {
    code = feldcode[position];
  }
  akt.listencode = code;
  return liste_des_feldes(code);
}

// The configured measuring forces in newtons (flag 0), or an empty list.
extern "C" int fni_ListeOn(int flag) {
  if (flag != 0) {
    listenende(1);
    return 0;
  }
  return wahl_in(akt.messkraftnr, kraftliste(false));
}

// The fixed lists of the measuring-system set-up by type, with the choice
// of that type (type t is kept at position t - 1 of the instrument flags).
extern "C" int fni_InstrumentListeOn(int type) {
  int n = 0;
  switch (type) {
    case 1: n = feste_liste({"Daso", "Brel", "Brel sild", "SIP 302M"}); break;
    case 2:
    case 3: n = feste_liste({"on-line", "off-line"}); break;
    case 4: n = feste_liste({"IK220", "IK121", "RS232"}); break;
    case 5: n = feste_liste({"600", "400", "300"}); break;
    default: listenende(1); return glob.instrumentflags[0];
  }
  return wahl_in(glob.instrumentflags[type - 1], n);
}
