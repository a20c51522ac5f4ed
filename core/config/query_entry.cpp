// The core's general query and command entry fnl_AskParam2Text: one
// numbered code reads a state flag, hands out a text or a formatted value,
// stores a text or an integer setting of the task or the configuration,
// converts an entered value or runs a small evaluation.
//
// The codes are kept in one table, one row per code: the code, its group,
// the small handler of the group and, where the code is a plain get or set,
// the record field it addresses. Codes of one group differ only in their
// field. A code without a row does nothing and answers 0.
//
// Texts: a code either reads the caller's text, copies a result into the
// caller's buffer (at most `abfragetext` characters, the end mark
// included), or hands out a buffer of the core (`zeilenpuffer` or a field of
// a record) by setting the caller's pointer; the buffer stays valid until
// the next call that writes it.
//
// Map of this file, in order (each division opens with a "// ---- name ----"
// line): the state of the entry (`abfrage`) and its small helpers; text
// helpers (copying into the caller's buffer or handing out one of the core's);
// the table's row type; group handlers (the plain gets and sets of a field or
// option); handlers of their own, one per code that does more than a get or a
// set; rows, the table itself, one row per code in code order; and at the end
// the export fnl_AskParam2Text, which looks the code up and runs its handler.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "run/device_calls.h"
#include "config/configuration_internal.h"
#include "config/parameter_internal.h"
#include "config/query_internal.h"
#include "files/gauge_block_sets_internal.h"
#include "files/records_files_internal.h"
#include "files/transfer_codes.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/query.h"
#include "kalk/records.h"
#include "kalk/setup.h"
#include "kalk/zustand.h"
#include "placeholders.h"
#include "platform/text.h"
#include "service/service.h"

namespace kalk {

abfragezustand_t abfrage = {
    .xeingabe = 0.0, .xbasis = 0.0, .xeingabeversatz = 0.0, .achswertslot = 0.0,
    .neigungspunkt = {{0.0, 0.0}, {0.0, 0.0}}, .neigunggenommen = {0, 0}, .neigungskorrektur = 0,
    .vorherigerencoder = 999.0, .latchwechsel = 0, .gutausgabetitel = "", .laserpruefreihe = 1,
    .laserpruefart = 1, .einstellung107 = 0, .einstellung115 = 0, .einstellung121 = 0,
    .satznamensicherung = "",
    .gesichertesversatz = 0.0, .punktauswahl = {}, .mittelnachkomma = 4, .tasteroffset = 0.0,
    .balkenwert = {0, 0}, .messrichtung = 1};

namespace {

const bool abfrage_gemerkt = zustand().keep({{&abfrage, sizeof abfrage}});

// The fixed instrument designation (model and part number, blank-padded).
constexpr char geraetebezeichnung[] = "KUV 1000   4120-0001";
static_assert(sizeof geraetebezeichnung == 21);

// Points of the gauge-block evaluation kinds 0..7.
constexpr int auswertungspunkte[8] = {0, 7, 23, 15, 7, 8, 5, 2};

// Reference sets: three sets of a count and up to 150 sizes.
constexpr int referenzsaetze_anzahl = 3;

// The run's working temperatures of the scales (axes X1, X3) and of the
// fifth sensor (axis X4).
constexpr int arbeit_skala_x = 1;
constexpr int arbeit_skala_2 = 2;
constexpr int arbeit_fuenfter = 4;
// The run's working temperatures of the two object sensors: a point takes
// its temperature from them, the reference point the setting standard's
// from object 2.
constexpr int arbeit_objekt1 = 0;
constexpr int arbeit_objekt2 = 3;

// The axis channels of axes X1, X3 and X4: their scale expansion
// coefficient and their last uncorrected position.
constexpr int kanal_x1 = 0;
constexpr int kanal_x3 = 2;
constexpr int kanal_x4 = 3;

// Counter unit of the call: option 28, the serial unit for instrument types
// above 7.
int zaehlerart() { return amp.geraetetyp[0] > 7 ? 232 : fnl_OptionWert(28); }

// ----------------------------------------------------- text helpers ----

// The caller's text as input; "" when there is none.
const char* eingabe(char** text) { return (text && *text) ? *text : ""; }

// Copies a result into the caller's buffer, at most `abfragetext`
// characters with the end mark.
void kopieren(char** text, const char* s) {
  if (text && *text) plat::copy_text(*text, abfragetext, s);
}

// Copies an integer, in decimal, into the caller's buffer.
void ganzzahl_kopieren(char** text, int n) {
  char t[16];
  std::snprintf(t, sizeof t, "%d", n);
  kopieren(text, t);
}

// Hands out a core buffer: the caller's pointer is set to it.
void aushaendigen(char** text, char* puffer) {
  if (text) *text = puffer;
}

// The caller's text read as an integer (0 when it is not a number).
int ganzzahl(char** text) {
  long long n = std::strtoll(eingabe(text), nullptr, 10);
  if (n > 2147483647LL) n = 2147483647LL;
  if (n < -2147483647LL) n = -2147483647LL;
  return static_cast<int>(n);
}

// The caller's text read as a decimal number (0 when it is not a number).
double zahl(char** text) { return std::strtod(eingabe(text), nullptr); }

// A value formatted as a length (working width and decimals, the display
// unit) into a buffer of 160 characters.
void laengentext(char* ziel, double v, int breite, int stellen) {
  if (stellen < 0) stellen = 0;
  if (breite < 0) breite = 0;
  if (breite > 40) breite = 40;
  char t[ZEILENPUFFER + 40];
  if (std::fabs(v) >= 1e12 || std::isnan(v)) v = 0.0;
  fni_WertText(t, &v, breite, stellen, akt.zoll ? 1 : 0);
  plat::copy_text(ziel, ZEILENPUFFER, t);
}

// Hands out `zeilenpuffer`, which the handler has just written.
void zeile_aushaendigen(char** text) { aushaendigen(text, zeilenpuffer); }

// ------------------------------------------------------- the table ----

struct eintrag_t;
using handler_t = int (*)(const eintrag_t& e, char** text, int par);

enum class gruppe_t {
  wert,         // result: the field
  option,       // result: option n
  option_an,    // result: 1 when option n is above 0
  konstant,     // result: n
  nullbasiert,  // par > 0 stores par - 1; par 0 returns the field
  gespeichert,  // par > 0 stores par - 1; the result is the field
  einsbasiert,  // par > 0 stores par - 1; par 0 returns the field + 1
  direkt,       // par not 0 stores par; par 0 returns the field
  textfeld,     // par 1 stores the caller's text; other par copy it
  eigen,        // a handler of its own
};

struct eintrag_t {
  int code;
  gruppe_t gruppe;
  handler_t handler;
  int32_t* feld;  // plain get and set: the integer field
  char* textfeld; // text codes: the text field and its size
  int groesse;
  int n;          // option number, constant or item of the row
};

// --------------------------------------------------- group handlers ----

// The group handlers, one per gruppe_t (see there): the field's value, option n, whether option n
// is on, the constant n.
int wert(const eintrag_t& e, char**, int) { return *e.feld; }
int option(const eintrag_t& e, char**, int) { return fnl_OptionWert(e.n); }
int option_an(const eintrag_t& e, char**, int) { return fnl_OptionWert(e.n) > 0 ? 1 : 0; }
int konstant(const eintrag_t& e, char**, int) { return e.n; }

// par > 0 stores par - 1 (answers 0); par 0 answers the field.
int nullbasiert(const eintrag_t& e, char**, int par) {
  if (par > 0) {
    *e.feld = par - 1;
    return 0;
  }
  return *e.feld;
}

// par > 0 stores par - 1; answers the field.
int gespeichert(const eintrag_t& e, char**, int par) {
  if (par >= 1) *e.feld = par - 1;
  return *e.feld;
}

// par > 0 stores par - 1 (answers 0); par 0 answers the field + 1.
int einsbasiert(const eintrag_t& e, char**, int par) {
  if (par > 0) {
    *e.feld = par - 1;
    return 0;
  }
  return *e.feld + 1;
}

// par not 0 stores par (answers 0); par 0 answers the field.
int direkt(const eintrag_t& e, char**, int par) {
  if (par != 0) {
    *e.feld = par;
    return 0;
  }
  return *e.feld;
}

// par 1 stores the caller's text into the text field; other par hand the field's text out. Answers
// 0.
int textfeld(const eintrag_t& e, char** text, int par) {
  if (par == 1)
    plat::copy_text(e.textfeld, static_cast<size_t>(e.groesse), eingabe(text));
  else
    kopieren(text, e.textfeld);
  return 0;
}

// ---------------------------------------------- handlers of their own ----

// 0: the number of points to measure.
int punkte_der_aufgabe(const eintrag_t&, char**, int) { return lauf.punktzahl; }

// 1: 0 for method 1 sub-method 2, else 1.
int nicht_verfahren_1_2(const eintrag_t&, char**, int) {
  return (amp.mv == 1 && amp.uv == 2) ? 0 : 1;
}

// 2: option par of the options store (0 outside 0..104).
int option_par(const eintrag_t&, char**, int par) {
  return (par >= 0 && par <= 104) ? fnl_OptionWert(par) : 0;
}

// 3: the result-log switch; par 2 makes a set switch 2.
int ergebnislog(const eintrag_t&, char**, int par) {
  if (par == 2 && glob.serienmodus) glob.serienmodus = 2;
  return glob.serienmodus;
}

// 5, 6, 9: counter-channel flag n + 1 on the IK220, -1 on the IK121.
int zaehlkanal_karte(const eintrag_t& e, char**, int) {
  const int art = zaehlerart();
  if (art == 220) return *zaehlkanalflag(e.n) + 1;
  if (art == 121) return -1;
  return 0;
}

// 10, 11: counter-channel flag n + 1.
int zaehlkanal_plus1(const eintrag_t& e, char**, int) { return *zaehlkanalflag(e.n) + 1; }

// 7: the print left margin.
int druckrand(const eintrag_t&, char** text, int par) {
  if (par == 0) {
    const int n = ganzzahl(text);
    if (n >= 0 && n < 16) amp.druckrand = n;
  }
  if (par != 2) {
    char t[8];
    std::snprintf(t, sizeof t, "%2d", amp.druckrand);
    kopieren(text, t);
  }
  return amp.druckrand;
}

// 12: the half-taper switch of taper method 1.
int kegelhalb(const eintrag_t&, char**, int) {
  if (glob.kegelverfahren == 1 && fnl_OptionWert(32)) return *zaehlkanalflag(6) ? 2 : 1;
  return 0;
}

// 14: the picture name of the current method.
int verfahrensbild(const eintrag_t&, char** text, int) {
  const int code = fni_AskMvCode();
  char t[64];
  if (code == 19)
    std::snprintf(t, sizeof t, "bitmaps\\mv\\mv19-%d.bmp", amp.satzart);
  else
    std::snprintf(t, sizeof t, "bitmaps\\mv\\mv%d.bmp", code);
  kopieren(text, t);
  return code == 40 ? 1 : 0;
}

// 15, 16: copies the print or chart font size.
int schriftgroesse(const eintrag_t& e, char** text, int) {
  ganzzahl_kopieren(text, *e.feld);
  return *e.feld;
}

// 17, 18: stores a print or chart font size from 2 to 89.
int schriftgroesse_setzen(const eintrag_t& e, char** text, int) {
  const int a = ganzzahl(text);
  if (a > 1 && a < 90) *e.feld = a;
  char t[16];
  std::snprintf(t, sizeof t, "%2d", *e.feld);
  kopieren(text, t);
  return 0;
}

// 19: the display offset from an entered length.
int anzeigeversatz(const eintrag_t&, char** text, int) {
  double v = fnd_EingabeMm(text);
  akt.anzeigeversatz = achswert[4] - v;
  laengentext(zeilenpuffer, v, feldbreite, nachkomma);
  zeile_aushaendigen(text);
  return 0;
}

// 20, 21: a working temperature from the caller's text (°F converted
// when Fahrenheit is shown); a value outside 1..35 °C keeps the stored one.
// 20 sets the scale temperature and the run's working temperatures of the
// scales X1 and X3, 21 the gauge temperature while a point is measured,
// else the setting-standard temperature. A typed gauge temperature is the
// working temperature of both object sensors, which the point's
// temperature takes; a typed standard temperature that of object 2, which
// the reference point passes on to the correction to 20 °C.
int arbeitstemperatur(const eintrag_t& e, char** text, int) {
  double& ziel = e.code == 20 ? glob.temperatur_massstab
                              : (akt.mstelle > 0 ? glob.temperatur_lehre : glob.temperatur_normal);
  double t = zahl(text);
  if (akt.fahrenheit) t = (t - 32.0) * 5.0 / 9.0;
  if (!(t >= 1.0 && t <= 35.0)) t = ziel;
  ziel = t;
  if (e.code == 20) {
    lauf.arbeitstemperatur[arbeit_skala_x] = t;
    lauf.arbeitstemperatur[arbeit_skala_2] = t;
  } else {
    if (akt.mstelle > 0) lauf.arbeitstemperatur[arbeit_objekt1] = t;
    lauf.arbeitstemperatur[arbeit_objekt2] = t;
  }
  char a[48];
  fnv_TemperaturText(a, &t, 7, 1, 0);
  kopieren(text, a);
  return 0;
}

// 26: the probe-mode state of methods 16 and taper method 3.
int tastermodus_zustand(const eintrag_t&, char**, int) {
  const bool begonnen = akt.mstelle > 0 || akt.serienzaehler > 1;
  int r = 0;
  if (amp.mv == 16 && begonnen) r = amp.tasterbetriebsart ? 2 : 1;
  if (glob.kegelverfahren == 3 && begonnen && amp.tasterbetriebsart) r = 2;
  if (amp.mv == 16 && amp.uv == 0 && fnl_OptionWert(100) == 0 && lauf.antastanordnung) r = 0;
  return r;
}

// 27: the out-of-tolerance flag of the last series evaluation.
int ausser_toleranz(const eintrag_t&, char**, int) { return akt.aussertoleranz; }

// 30: row par (0..19) of the parameter fields.
int feldcode_par(const eintrag_t&, char**, int par) {
  return (par >= 0 && par < FELDCODES) ? feldcode[par] : 0;
}

// 31: the unit flag of the setting-standard table chosen by the switch.
int normaleinheit(const eintrag_t&, char**, int) {
  return lauf.normaltabellenschalter ? konf.normal1einheit : normal2einheit;
}

// 32: readings per point, 1..16.
int messungen_pro_punkt(const eintrag_t&, char** text, int) {
  int n = ganzzahl(text);
  if (n < 0) n = akt.messungenpropunkt;
  if (n < 1) n = 1;
  if (n > 16) n = 16;
  akt.messungenpropunkt = n;
  std::snprintf(zeilenpuffer, ZEILENPUFFER, "%d", n);
  zeile_aushaendigen(text);
  return (amp.mv >= 9 && amp.mv <= 11) ? 0 : n;
}

// 34: readings per point of the measuring-instrument methods.
int messungen_messmittel(const eintrag_t&, char** text, int) {
  int n = ganzzahl(text);
  if (n < 0) return serie.messungenpropunkt;
  if (n > 16) n = 16;
  serie.messungenpropunkt = n;
  ganzzahl_kopieren(text, n);
  return n;
}

// 36: result-page line switch par (0..19).
int kopfschalter(const eintrag_t&, char**, int par) {
  return (par >= 0 && par < 20) ? messsystem.kopfschalter[par] : 0;
}

// 38: free text par (0..19) from the caller's text.
int freitext_setzen(const eintrag_t&, char** text, int par) {
  if (par >= 0 && par < 20) plat::copy_text(amp.freitext[par], eingabe(text));
  return 0;
}

// 39: hands out free text par (0..19).
int freitext_lesen(const eintrag_t&, char** text, int par) {
  if (par >= 0 && par < 20) aushaendigen(text, amp.freitext[par]);
  return 0;
}

// A bounded integer setting: par 1 stores the caller's text, other par keep
// the field; a value below 1 becomes unten, one above oben becomes oben, and
// the field, so kept within 1..oben, goes back in decimal. Answers 0.
int begrenzte_einstellung(int32_t& feld, char** text, int par, int unten, int oben) {
  int n = par == 1 ? ganzzahl(text) : feld;
  if (n < 1) n = unten;
  if (n > oben) n = oben;
  feld = n;
  ganzzahl_kopieren(text, n);
  return 0;
}

// 44: the simulation step factor, 1..1000.
int simulationsstufe(const eintrag_t&, char** text, int par) {
  return begrenzte_einstellung(messsystem.simstufe, text, par, 1, 1000);
}

// 45: the reversal-display value of the run.
int umkehranzeige(const eintrag_t&, char**, int) { return lauf.umkehrbalken; }

// 46: takes inclination point par (0, 1), or clears both (par 2).
int neigungspunkt(const eintrag_t&, char** text, int par) {
  if (par == 2) {
    abfrage.neigungskorrektur = 0;
    abfrage.neigunggenommen[0] = abfrage.neigunggenommen[1] = 0;
    return 0;
  }
  if (par != 0 && par != 1) return 0;
  abfrage.neigungspunkt[par][0] = abfrage.xeingabe;
  abfrage.neigungspunkt[par][1] = lauf.zwert;
  abfrage.neigunggenommen[par] = 1;
  char x[ZEILENPUFFER], z[ZEILENPUFFER];
  laengentext(x, abfrage.xeingabe, feldbreite, nachkomma);
  laengentext(z, lauf.zwert, feldbreite, nachkomma);
  std::snprintf(zeilenpuffer, ZEILENPUFFER, "%.70s / %.70s", x, z);
  zeile_aushaendigen(text);
  return abfrage.neigunggenommen[0] + abfrage.neigunggenommen[1];
}

// The angle acos(r) of an inclination ratio in degrees, r taken as 1 when
// its absolute value exceeds 1.
double neigungswinkel(double r) {
  if (std::fabs(r) > 1.0) r = 1.0;
  return std::acos(r) * 180.0 / PI;
}

// 47, 48: the inclination from the two points; 48 stores the ratio.
int neigung_auswerten(const eintrag_t& e, char** text, int) {
  const double dz = abfrage.neigungspunkt[1][1] - abfrage.neigungspunkt[0][1];
  const double dx = abfrage.neigungspunkt[1][0] - abfrage.neigungspunkt[0][0];
  if (std::fabs(dz) < 0.1) {
    plat::copy_text(zeilenpuffer, " - ");
    zeile_aushaendigen(text);
    return 1;
  }
  const double r = dx / dz;
  if (e.code == 48) messsystem.neigungsverhaeltnis = r;
  std::snprintf(zeilenpuffer, ZEILENPUFFER, r > 1.0 ? "--> %3.0f\xB0" : "--> %3.0f \xB0",
                neigungswinkel(r));
  zeile_aushaendigen(text);
  return 0;
}

// 49: switches the inclination correction on and shows the stored angle.
int neigung_ein(const eintrag_t&, char** text, int) {
  abfrage.neigungskorrektur = 1;
  std::snprintf(zeilenpuffer, ZEILENPUFFER, "%3.0f \xB0",
                neigungswinkel(messsystem.neigungsverhaeltnis));
  zeile_aushaendigen(text);
  return 0;
}

// 50: the laser acceptance comparison.
int laservergleich(const eintrag_t&, char**, int) { return fnl_LaserVergleich(); }

// 51: option 72, 6 for 0 or a value above 7.
int externpmm(const eintrag_t&, char**, int) {
  const int v = fnl_OptionWert(72);
  return (v > 7 || v == 0) ? 6 : v;
}

// 54: the title of the go/no-go summary line.
int gutausgabetitel(const eintrag_t&, char** text, int) {
  plat::copy_text(abfrage.gutausgabetitel, eingabe(text));
  return 0;
}

// 55: the validity months, 1..500 (below 1 gives 24).
int gueltigkeitsmonate(const eintrag_t&, char** text, int par) {
  return begrenzte_einstellung(messsystem.gueltigkeitsmonate, text, par, 24, 500);
}

// 56: the valid-until date, also kept in the instrument header.
int gueltig_bis(const eintrag_t&, char** text, int) {
  plat::copy_text(messsystem.gueltigbis, fncp_GueltigBis(messsystem.gueltigkeitsmonate));
  aushaendigen(text, messsystem.gueltigbis);
  return 0;
}

// 57: instrument header short text par (1..5) from the caller's text.
int kurztext_setzen(const eintrag_t&, char** text, int par) {
  if (par >= 1 && par <= 5) plat::copy_text(messsystem.kopfkurztext[par - 1], eingabe(text));
  return 0;
}

// 58: copies instrument header short text par (1..5).
int kurztext_lesen(const eintrag_t&, char** text, int par) {
  if (par >= 1 && par <= 5) kopieren(text, messsystem.kopfkurztext[par - 1]);
  return 0;
}

// 59: the out-of-tolerance flag + 1.
int aussertoleranz_plus1(const eintrag_t&, char**, int) { return akt.aussertoleranz + 1; }

// 60: the instrument identification, or the order text from the caller.
int kennung_oder_auftrag(const eintrag_t&, char** text, int par) {
  if (par != 0)
    kopieren(text, fnl_OptionWert(72) == 5 ? messsystem.kennung1 : messsystem.kennung2);
  else
    plat::copy_text(messsystem.auftragstext, eingabe(text));
  return 0;
}

// 61: the fixed instrument designation.
int bezeichnung(const eintrag_t&, char** text, int) {
  kopieren(text, geraetebezeichnung);
  return 0;
}

// 62: the calibration date: today (par below 1) or the caller's text.
int kalibrierdatum(const eintrag_t&, char** text, int par) {
  if (par < 1) {
    plat::copy_text(messsystem.kalibrierdatum, fncp_GueltigBis(0));
    kopieren(text, messsystem.kalibrierdatum);
  } else {
    plat::copy_text(messsystem.kalibrierdatum, eingabe(text));
  }
  return 0;
}

// 65: the laser value text.
int lasertext(const eintrag_t&, char** text, int) {
  kopieren(text, lauf.lasertext);
  return 0;
}

// 70: the Z-source kind and instrument sub-type.
int zquelle(const eintrag_t&, char**, int par) {
  if (glob.maschinentyp == 13 || lauf.lasermessung || lauf.messkopfmodus || lauf.zweikartenmodus)
    messsystem.zweitgeraet = 3;
  if (messsystem.zweitgeraet != 0 && amp.geraetetyp[1] < 2) amp.geraetetyp[1] = 4;
  if (par != 0) {
    messsystem.zweitgeraet = par - 1;
    amp.geraetetyp[1] = par;
  }
  return amp.geraetetyp[1];
}

// 71: the sign reversal; par 0 hands out the shown axis value.
int vorzeichen_anzeige(const eintrag_t&, char** text, int par) {
  if (par == 0) {
    laengentext(zeilenpuffer, achswert[4] - akt.anzeigeversatz, feldbreite, nachkomma);
    abfrage.achswertslot = achswert[4];
    zeile_aushaendigen(text);
  }
  return lauf.vorzeichenumkehr;
}

// 72: the X entry value from an entered length.
int xeingabe(const eintrag_t&, char** text, int) {
  double v = fnd_EingabeMm(text);
  abfrage.xeingabe = std::fabs(v) > 1000.0 ? 0.0 : v;
  achswert[4] = abfrage.achswertslot;
  return 0;
}

// 73: procedure kind 0 with sub-method 1.
int verfahrensart(const eintrag_t&, char**, int) {
  return (messsystem.verfahren10 == 0 && amp.uv == 1) ? 1 : 0;
}

// 74, 76: taper method 6 before the result page.
int kegel6_offen(const eintrag_t&, char**, int) {
  return (glob.kegelverfahren == 6 && lauf.auswertungszustand < 2) ? 1 : 0;
}

// 75: the run evaluation state; par not 0 takes the current point, which
// ends the first part of taper method 6 there (its split point, read by the
// run's temperature display).
int auswertungszustand(const eintrag_t&, char**, int par) {
  lauf.auswertungszustand = par;
  if (par != 0) {
    lauf.auswertungszustand = akt.mstelle;
    lauf.punktzahl = akt.mstelle;
  }
  lauf.kegelteilpunkt = lauf.auswertungszustand;
  return 0;
}

// 77: 6 when method par is not offered on this machine type.
int verfahren_angeboten(const eintrag_t&, char**, int par) {
  bool ja = true;
  switch (glob.maschinentyp) {
    case 2:
    case 4: ja = par == 1 || par == 3 || par == 12 || par == 14 || par == 17; break;
    case 5: ja = par == 9; break;
    case 16: ja = par < 7 || (par >= 12 && par <= 14); break;
    default: break;
  }
  return ja ? 0 : 6;
}

// 80: par below 1 answers option 11; par 1 or more sends the last measuring
// point over the serial output.
int kopplung(const eintrag_t&, char**, int par) {
  if (par < 1) return fnl_OptionWert(11);
  fnl_V24OutLetzteMessstelle();
  return 0;
}

// 81: the two-card counter mode.
int zweikarten(const eintrag_t&, char** text, int par) {
  if (!lauf.zweikartenmodus) return 0;
  char t[32];
  switch (par) {
    case 0:
      std::snprintf(t, sizeof t, "%8.6lf", messsystem.zweikartenwert);
      kopieren(text, t);
      return 1;
    case 1:
      ganzzahl_kopieren(text, glob.kesmar1);
      return 0;
    case 2:
      ganzzahl_kopieren(text, glob.kesmar2);
      return glob.kesmar2;
    case 3:
    case 4: kopieren(text, "0"); return 0;
    case 5: glob.kesmar2 = 0; return 0;
    case 6: {
      const double v = zahl(text);
      if (v >= 0.0002 && v <= 1.0) messsystem.zweikartenwert = v;
      std::snprintf(t, sizeof t, "%8.6lf", messsystem.zweikartenwert);
      kopieren(text, t);
      return 1;
    }
    default: return 0;
  }
}

// 84: the reference-free machines (par 0) or auxiliary sensor kind 4 (par 1).
int ohne_referenz(const eintrag_t&, char**, int par) {
  if (par == 0)
    return (glob.maschinentyp == 14 || amp.geraetetyp[0] == 5 || amp.geraetetyp[0] == 7 ||
            fnl_OptionWert(20) == 2)
               ? 1
               : 0;
  if (par == 1) return geraet.geraeteschalter[1] == 4 ? 1 : 0;
  return 0;
}

// 88: method 14 with set kind 1.
int endmass_satzart1(const eintrag_t&, char**, int) {
  return (amp.mv == 14 && amp.satzart == 1) ? 1 : 0;
}

// 91: the picture of the gauge-block point; for method 19 the picture code
// of the operator prompt.
int endmassbild(const eintrag_t&, char** text, int par) {
  char t[64] = "";
  int r = 0;
  if (amp.mv == 14 && glob.satzmodus == 2) {
    int k = akt.mstelle;
    if (k > 15)
      k -= 16;
    else if (k > 7)
      k -= 8;
    if (k == 6) k = 1;
    else if (k > 6) k = 0;
    const int art = amp.satzauswertung;
    if (art > 4) k = (akt.mstelle == 1 || akt.mstelle == 4 || akt.mstelle == 7) ? 1 : 0;
    std::snprintf(t, sizeof t, "Bitmaps\\DIV\\E%d.bmp", k);
    r = k + 1;
    lauf.hinweisbild = k;
    const int punkte = (art >= 0 && art < 8) ? auswertungspunkte[art] : auswertungspunkte[1];
    if (par == 1 && akt.mstelle > punkte) r = 0;
  } else if (amp.mv == 19) {
    std::snprintf(t, sizeof t, "Bitmaps\\DIV\\Z%d.bmp", lauf.hinweisposition);
    r = par == 1 ? 1 : 0;
  }
  kopieren(text, t);
  return r;
}

// 93: the gauge-block alternative switch on.
int alternative_ein(const eintrag_t&, char**, int) {
  amp.endmassalternative = 1;
  return 0;
}

// 94: the gauge-block alternative switch; switches the set mode 2 and 5.
int alternative(const eintrag_t&, char**, int par) {
  int r = 0;
  if (par > 0)
    amp.endmassalternative = par - 1;
  else
    r = amp.endmassalternative;
  if (glob.satzmodus == 5 && amp.endmassalternative == 0) glob.satzmodus = 2;
  else if (glob.satzmodus == 2 && amp.endmassalternative == 1) glob.satzmodus = 5;
  return r;
}

// 96: the laser-check settings.
int laserpruefung(const eintrag_t&, char** text, int par) {
  laserpruefung_t& l = lauf.laserpruefung;
  switch (par) {
    case 21:
      l.anfang = zahl(text);
      if (l.ende < l.anfang + 1.0) l.ende = l.anfang + 100.0;
      l.schritt = (l.ende - l.anfang) / 100.0;
      break;
    case 22: {
      const double v = zahl(text);
      if (v > l.anfang + 0.5) l.ende = v;
      l.schritt = (l.ende - l.anfang) / 100.0;
      break;
    }
    case 23: {
      const double v = zahl(text);
      const double spanne = l.ende - l.anfang;
      l.schritt = v;
      if (v > spanne / 20.0 || v <= 0.0 || spanne / v > 1000.0) l.schritt = spanne / 100.0;
      break;
    }
    case 25: plat::copy_text(l.lasertext, eingabe(text)); break;
    case 26: plat::copy_text(l.text, eingabe(text)); break;
    case 27: plat::copy_text(l.maschine, eingabe(text)); break;
    case 28: plat::copy_text(l.teilenummer, eingabe(text)); break;
    case 29: plat::copy_text(l.pruefer, eingabe(text)); break;
    case 30: abfrage.laserpruefart = 1; break;
    case 31: abfrage.laserpruefart = 2; break;
    default: break;
  }
  const int item = par > 20 ? par - 20 : par;
  const char* s = nullptr;
  switch (item) {
    case 1: std::snprintf(zeilenpuffer, ZEILENPUFFER, "%10.4lf", l.anfang); break;
    case 2: std::snprintf(zeilenpuffer, ZEILENPUFFER, "%10.4lf", l.ende); break;
    case 3: std::snprintf(zeilenpuffer, ZEILENPUFFER, "%10.4lf", l.schritt); break;
    case 4: s = l.datei; break;
    case 5: s = l.lasertext; break;
    case 6: s = l.text; break;
    case 7: s = l.maschine; break;
    case 8: s = l.teilenummer; break;
    case 9: s = l.pruefer; break;
    default: return 0;
  }
  if (s) plat::copy_text(zeilenpuffer, s);
  zeile_aushaendigen(text);
  return 0;
}

// 97: the instrument type; types 8, 9, 10 choose a serial sensor kind.
int geraetetyp(const eintrag_t&, char**, int par) {
  int r = 0;
  if (par != 0)
    amp.geraetetyp[0] = par;
  else
    r = amp.geraetetyp[0];
  if (amp.geraetetyp[0] >= 8 && amp.geraetetyp[0] <= 10)
    lauf.seriellanzeige = 2 * (amp.geraetetyp[0] - 8) + 1;
  return r;
}

// 98: copies the gauge identifier.
int kennung(const eintrag_t&, char** text, int) {
  kopieren(text, amp.kennung);
  return 0;
}

// 99: copies the nominal size; result the selected reference set.
int nennmass(const eintrag_t&, char** text, int) {
  char t[ZEILENPUFFER];
  laengentext(t, akt.nennmass, feldbreite, nachkomma);
  kopieren(text, t);
  return amp.referenzsatz;
}

// 100: the position has passed the start of the laser-check range.
int laserbereich(const eintrag_t&, char**, int) {
  const double x = glob.lasercheck ? abfrage.xeingabe : achswert[4];
  return x > lauf.laserpruefung.anfang ? 1 : 0;
}

// 101: the laser-check series number ("Reihe n").
int laserreihe(const eintrag_t&, char** text, int) {
  const int n = abfrage.laserpruefreihe;
  if (n >= 1 && n <= 9)
    std::snprintf(zeilenpuffer, ZEILENPUFFER, "Reihe %d", n);
  else
    zeilenpuffer[0] = '\0';
  zeile_aushaendigen(text);
  if (n == 10) abfrage.laserpruefreihe = 1;
  return n;
}

// 102: the number of stored measuring series (par 0).
int messreihen(const eintrag_t&, char**, int par) { return par == 0 ? fni_AnzahlMessreihen() : 0; }

// 104: the temperature of channel par (0..5).
int kanaltemperatur(const eintrag_t&, char** text, int par) {
  if (par < 0 || par > 5) return 0;
  double t = 0.0;
  if (bericht.temperaturgeraet == 3) t = thermio_aufrufe.FuehlerMerkTemp(par);
  else if (bericht.temperaturgeraet == 2)
    t = fnd_TemperaturAusIni(par);
  if (t > 4.0 && t < 50.0)
    std::snprintf(zeilenpuffer, ZEILENPUFFER, "%6.2lf", t);
  else
    plat::copy_text(zeilenpuffer, " - ");
  zeile_aushaendigen(text);
  return 0;
}

// 110: the measuring force in N.
int messkraft_text(const eintrag_t&, char** text, int) {
  char t[48];
  std::snprintf(t, sizeof t, "%.1lf N", std::fabs(akt.messkraft) < 1e9 ? akt.messkraft : 0.0);
  kopieren(text, t);
  return 0;
}

// 111: machine type 15 with an instrument type below 8.
int ibr_geraet(const eintrag_t&, char**, int) {
  return (glob.maschinentyp == 15 && amp.geraetetyp[0] < 8) ? 1 : 0;
}

// 112: the probe factor (probe display parameter 3), 0.99..1.01.
int tasterfaktor(const eintrag_t&, char** text, int par) {
  double v = par != 0 ? zahl(text) : amp.tasteranzeige[3];
  if (v < 0.99 || v > 1.01) v = amp.tasteranzeige[3];
  if (par == 2) amp.tasteranzeige[3] = v;
  char t[48];
  std::snprintf(t, sizeof t, "%11.6lf", std::fabs(v) < 1e9 ? v : 0.0);
  kopieren(text, t);
  return 0;
}

// 114: the text of probe display parameter par for the caller's value.
int tasterparameter(const eintrag_t&, char** text, int par) {
  const double v = zahl(text);
  if (par < 1 || par > 10) return 0;
  aushaendigen(text, fncp_TasterParameter(par, v));
  return 0;
}

// 116: the character set of the language.
int zeichensatz(const eintrag_t&, char**, int) { return druckzeichensatz; }

// 120: the method.
int methode(const eintrag_t&, char**, int) { return amp.mv; }

// 123: keeps or restores the set name; copies it.
int satzname_sichern(const eintrag_t&, char** text, int par) {
  if (par != 0)
    plat::copy_text(amp.satzname, abfrage.satznamensicherung);
  else
    plat::copy_text(abfrage.satznamensicherung, amp.satzname);
  kopieren(text, amp.satzname);
  return amp.satzart;
}

// 124: blocks added per entry, 1..150.
int folge_anzahl(const eintrag_t&, char** text, int par) {
  if (par != 0) {
    int n = ganzzahl(text);
    if (n < 1) n = 1;
    if (n > 150) n = 150;
    folgeanzahl = n;
  }
  char t[16];
  std::snprintf(t, sizeof t, "%3d", folgeanzahl);
  kopieren(text, t);
  return folgeanzahl;
}

// 125: the size step of added blocks (not below 0).
int folge_schritt(const eintrag_t&, char** text, int) {
  const double v = zahl(text);
  folgeschritt = v < 0.0 ? 0.0 : v;
  return 0;
}

// 129, 130: the upper or lower deviation of block par (1-based) in µm.
int blockabmass(const eintrag_t& e, char** text, int par) {
  char leer[4] = "";
  char* p = leer;
  fnl_SatzAktion(44, par - 1, &p, &p, &p, &p, &p);
  const double v = (e.code == 129 ? akt.abmass_oben : akt.abmass_unten) * 1000.0;
  laengentext(zeilenpuffer, v, feldbreite, nachkomma - 3);
  zeile_aushaendigen(text);
  return 0;
}

// 144: the laser-check switch is off.
int laserpruefung_aus(const eintrag_t&, char**, int) { return glob.lasercheck ? 0 : 1; }

// 145: one step of the stand's probing sequence, or whether a stand is fitted.
int stand(const eintrag_t&, char**, int par) {
  if (par != 0) return vertikal_aufrufe.vuddephase(25);
  return (messsystem.standart >= 2 && messsystem.standart <= 4) ? 1 : 0;
}

// 151: the micro-unit text.
int mikroeinheit(const eintrag_t&, char** text, int) {
  kopieren(text, akt.zoll ? "\xB5in." : "\xB5m  ");
  return 0;
}

// 152: the laser-check repetitions, 5..399.
int laser_wiederholungen(const eintrag_t&, char** text, int) {
  const int n = ganzzahl(text);
  if (n > 4 && n < 400) glob.lasercheckwiederholungen = n;
  char t[16];
  std::snprintf(t, sizeof t, "%3d", glob.lasercheckwiederholungen);
  kopieren(text, t);
  return 0;
}

// 153: the laser-check limit, 0.00002 up to 0.0051 mm.
int laser_grenze(const eintrag_t&, char** text, int) {
  const double v = zahl(text);
  if (v >= 0.00002 && v < 0.0051) glob.lasercheckgrenze = v;
  char t[32];
  std::snprintf(t, sizeof t, "%7.5lf", glob.lasercheckgrenze);
  kopieren(text, t);
  return 0;
}

// 155: unit text par (1..5); 0 an empty text.
int einheitentext(const eintrag_t&, char** text, int par) {
  static const char* const texte[6] = {"", "mm  ", "in. ", "\xB5m  ", "\xB5in.", "\xB0"};
  if (par >= 0 && par <= 5) kopieren(text, texte[par]);
  return 0;
}

// 157: set action 51 with index par.
int satzaktion51(const eintrag_t&, char**, int par) {
  char leer[4] = "";
  char* p = leer;
  return fnl_SatzAktion(51, par, &p, &p, &p, &p, &p);
}

// 158: the work-copy name of the set kind; take the stored temperatures.
int arbeitskopie(const eintrag_t&, char** text, int par) {
  char t[48];
  std::snprintf(t, sizeof t, "temp\\TempSet%d.set", amp.satzart);
  kopieren(text, t);
  satztemperaturladen = par;
  return amp.satzart;
}

// 82: 1 when the taper measuring window is open, that is when the window's
// set-up shows it.
int kegelfenster_offen(const eintrag_t&, char**, int) {
  int offen = 0;
  fnv_InitKegelMessfenster(&offen, nullptr, nullptr);
  return offen ? 1 : 0;
}

// 128: 1 when the set-change marker of the parameter-record loading (the
// first code of the loaded family) differs from the code of the last record
// read.
int satzwechsel(const eintrag_t&, char**, int) {
  return erstcode != letzter_lesecode ? 1 : 0;
}

// 159: 0 for methods 7, 8 and 16.
int nicht_7_8_16(const eintrag_t&, char**, int) {
  return (amp.mv == 7 || amp.mv == 8 || amp.mv == 16) ? 0 : 1;
}

// 160: the evaluation kind of the gauge-block method; par not 0 stores it
// with the caller's text as the evaluation-kind text of the result overview.
int auswertungsart(const eintrag_t&, char** text, int par) {
  if (par != 0) {
    amp.satzauswertung = par;
    plat::copy_text(lauf.auswertungsarttext, eingabe(text));
    return 0;
  }
  return amp.satzauswertung;
}

// 161: method 14, set kind 1, evaluation kind 1.
int endmass_einfach(const eintrag_t&, char**, int) {
  return (amp.mv == 14 && amp.satzart == 1 && amp.satzauswertung == 1) ? 1 : 0;
}

// 163: the IBR polling divider, 1..99; sets the probe's polling mode.
int ibrteiler(const eintrag_t&, char** text, int par) {
  if (par >= 1) {
    const int n = ganzzahl(text);
    if (n >= 1 && n <= 99) amp.ibrteiler = n;
  }
  IBR_wert(9, amp.ibrteiler);
  return amp.ibrteiler;
}

// 164: the recommended USB start rate.
int usbrate(const eintrag_t&, char** text, int) {
  int rate = fnl_OptionWert(94);
  if (rate < 1 || rate > 80) rate = 20;
  const char* wort = sprachtext(9, 17);
  char t[96];
  std::snprintf(t, sizeof t, "(1...100) / %.40s: %2d", (wort && *wort) ? wort : "empfohlen", rate);
  kopieren(text, t);
  return 0;
}

// 165: the contact direction.
int antastrichtung(const eintrag_t&, char**, int par) {
  if (par == 1) amp.antastrichtung = 1;
  else if (par != 0) amp.antastrichtung = -1;
  else return amp.antastrichtung;
  return 0;
}

// 166: the force step par of the configured forces.
int kraftstufe(const eintrag_t&, char**, int par) {
  if (par == 0) return akt.messkraftnr;
  const int anzahl = static_cast<int>(messkraefte[0]);
  if (par < 1 || par > anzahl || par > 10) return 0;
  akt.messkraftnr = par;
  const double vorher = akt.messkraft;
  akt.messkraft = messkraefte[par];
  if (akt.messkraft != vorher) akt.ausgewertet = 0;
  return 0;
}

// 113: the measuring direction of the force check (par 1 +1, other par not 0
// -1, par 0 answers it); then probe display parameters 1, 2, 4 and 5 take
// the set of that direction (columns 1..4 for +1, 5..8 for -1) of the check
// table's row at the current force step.
int messrichtung(const eintrag_t&, char**, int par) {
  if (par == 1)
    abfrage.messrichtung = 1;
  else if (par != 0)
    abfrage.messrichtung = -1;
  const int zeile = akt.messkraftnr;
  if (zeile >= 0 && zeile < 11) {
    const double* satz = &amp.messkraftpruefung[zeile][abfrage.messrichtung == 1 ? 1 : 5];
    amp.tasteranzeige[1] = satz[0];
    amp.tasteranzeige[2] = satz[1];
    amp.tasteranzeige[4] = satz[2];
    amp.tasteranzeige[5] = satz[3];
  }
  return par == 0 ? abfrage.messrichtung : 0;
}

// 167: the auxiliary sensor kind.
int hilfssensor(const eintrag_t&, char**, int par) {
  if (par > 0) {
    geraet.geraeteschalter[1] = par - 1;
    if (geraet.geraeteschalter[1] == 0) akt.messsystemmodus = 1;
  }
  return geraet.geraeteschalter[1] + 1;
}

// 169: the air temperatures, when an air sensor is configured.
int lufttemperatur(const eintrag_t&, char** text, int par) {
  if (fnl_OptionWert(97) < 1) return 0;
  char a[32], b[32], t[80];
  if (par != 0) {
    double t1 = tempwert1, t2 = tempwert2;
    fnv_TemperaturText(a, &t1, 6, 2, 0);
    fnv_TemperaturText(b, &t2, 6, 2, 0);
    std::snprintf(t, sizeof t, "%.30s -%.30s", a, b);
  } else {
    double l = lauf.lufttemperatur;
    fnv_TemperaturText(a, &l, 6, 2, 0);
    plat::copy_text(t, a);
  }
  kopieren(text, t);
  return 1;
}

// 171: option 98 with set kind 2.
int harvel(const eintrag_t&, char**, int) {
  return (fnl_OptionWert(98) && amp.satzart == 2) ? 1 : 0;
}

// Count of reference set k (1..3).
int referenzanzahl(int k) {
  const int n = static_cast<int>(referenzsaetze[(k - 1) * REFERENZSATZ]);
  return n < 0 ? 0 : (n > REFERENZSATZ - 1 ? REFERENZSATZ - 1 : n);
}

// The selected reference set, 1 when the choice lies outside 1..3.
int referenzwahl() {
  return (amp.referenzsatz >= 1 && amp.referenzsatz <= referenzsaetze_anzahl) ? amp.referenzsatz
                                                                                : 1;
}

// Size k (1-based) of reference set s.
double referenzgroesse(int s, int k) { return referenzsaetze[(s - 1) * REFERENZSATZ + k]; }

// The index of the size nearest to v in the selected reference set (on
// equal distances the larger); `start` for an empty set.
int naechste_groesse(double v, int start) {
  const int s = referenzwahl();
  const int n = referenzanzahl(s);
  int r = start;
  for (int k = 1; k <= n; ++k) {
    r = k;
    const double sk = referenzgroesse(s, k);
    if (sk > v) {
      if (k > 1 && v - referenzgroesse(s, k - 1) < sk - v) r = k - 1;
      return r;
    }
  }
  return r;
}

// 172: the first empty reference set, 0 when none is empty.
int leerer_referenzsatz(const eintrag_t&, char**, int) {
  for (int k = 1; k <= referenzsaetze_anzahl; ++k)
    if (referenzanzahl(k) == 0) return k;
  return 0;
}

// 175: the reference size nearest to the chosen block's nominal size.
int referenz_zum_block(const eintrag_t&, char**, int par) {
  char leer[4] = "";
  char* p = leer;
  fnl_SatzAktion(70, par, &p, &p, &p, &p, &p);
  return naechste_groesse(blocknennmass, 0);
}

// Method 14 with the setting-standard switch on and set kind 2.
bool stiftnormal() {
  return amp.mv == 14 && messsystem.mitreferenz && amp.satzart == 2;
}

// 177: the setting standard := size par of the selected reference set.
int referenz_setzen(const eintrag_t&, char**, int par) {
  if (!stiftnormal()) return 0;
  const int s = referenzwahl();
  if (par < 1 || par > referenzanzahl(s)) return 0;
  akt.einstellmass = akt.zweitbezugsmass = referenzgroesse(s, par);
  return 0;
}

// 178: the setting standard from the reference set, searched or entry par.
int referenz_waehlen(const eintrag_t&, char**, int par) {
  if (!stiftnormal()) return par;
  const int s = referenzwahl();
  int r = par;
  if (amp.referenzsuche) r = naechste_groesse(akt.massc, par);
  if (r < 1 || r > referenzanzahl(s)) return r;
  const double neu = referenzgroesse(s, r);
  if (neu != akt.einstellmass) {
    akt.einstellmass = neu;
    akt.mstelle = 0;
  }
  return r;
}

// 179: the reading groups of a check pin.
int gruppenart(const eintrag_t&, char** text, int par) {
  if (amp.mv != 14 || amp.satzart != 2) return 0;
  if (par >= 1 && par <= 3) amp.gruppenart = par;
  char t[16];
  std::snprintf(t, sizeof t, "%2d", amp.stiftwiederholungen);
  kopieren(text, t);
  return amp.gruppenart;
}

// 184: the method-16 variant.
int mv16(const eintrag_t&, char**, int) { return mv16variante; }

// 185: the entry count of the T-probe table.
int tprobe_anzahl(const eintrag_t&, char**, int) { return static_cast<int>(tprobe[0]); }
// Code 186: the entry count of the accessory-kit table.
int zubehoer_anzahl(const eintrag_t&, char**, int) { return zubehoeranzahl(); }

// 187: the mean-output switch of the axis reading.
int mittelausgabe(const eintrag_t&, char**, int par) {
  lauf.sendeanforderung = par;
  return par;
}

// 188: sends the mean of the selected points and hands it out.
int mittel_senden(const eintrag_t&, char** text, int) {
  fni_MittelwertSenden(0);
  double m = lauf.gesendetermittelwert;
  if (std::fabs(m) >= 1e12 || std::isnan(m)) m = 0.0;
  std::snprintf(zeilenpuffer, ZEILENPUFFER, "%11.*f", abfrage.mittelnachkomma, m);
  zeile_aushaendigen(text);
  return 0;
}

// 189: the first result-page choice.
int ergebniswahl0(const eintrag_t&, char**, int par) {
  if (par >= 1) {
    ergebniswahl[0] = par - 1;
    return 0;
  }
  return ergebniswahl[0];
}

// 190: the points of evaluation kind par (kind 1 beyond 7).
int punkte_der_art(const eintrag_t&, char**, int par) {
  if (par < 0) return 0;
  return par < 8 ? auswertungspunkte[par] : auswertungspunkte[1];
}

// 191: the reading round of the current gauge-block point.
int endmassrunde(const eintrag_t&, char**, int) {
  if (amp.mv != 14 || glob.satzmodus != 2) return 0;
  const int m = akt.mstelle;
  if (amp.satzauswertung < 5) return m <= 7 ? 1 : (m <= 15 ? 2 : 3);
  return m <= 2 ? 1 : (m <= 5 ? 2 : 3);
}

// 192: the points of the evaluation kind are done.
int endmass_fertig(const eintrag_t&, char**, int) {
  if (amp.mv != 14 || amp.satzart != 1) return -1;
  const int art = amp.satzauswertung;
  const int punkte = (art >= 0 && art < 8) ? auswertungspunkte[art] : auswertungspunkte[1];
  return akt.mstelle > punkte ? 1 : 0;
}

// 193: set mode 2 for set kind 1.
int satzmodus2(const eintrag_t&, char**, int) {
  if (amp.satzart == 1) glob.satzmodus = 2;
  return 0;
}

// 194: the transfer-record switch: with option 104 the series evaluation
// then writes the transfer record (the run's automatic record switch).
int uebergabe(const eintrag_t&, char**, int par) {
  lauf.autoprotokoll = par;
  return 0;
}

// 195: the third limit of the current block before the caller's text.
int drittgrenze_text(const eintrag_t&, char** text, int) {
  char gesichert[abfragetext];
  plat::copy_text(gesichert, eingabe(text));
  kopieren(text, "");
  if (amp.satzart != 1) return 0;
  double h = drittgrenze * 1000.0;
  if (std::fabs(h) >= 1e9 || std::isnan(h)) h = 0.0;
  char t[abfragetext + 32];
  std::snprintf(t, sizeof t, "h < %6.2f %s", h, gesichert);
  kopieren(text, t);
  return 1;
}

// 35: 1 when the task's gauge kind is not 4.
int lehrenart_nicht4(const eintrag_t&, char**, int) { return lauf.lehrenart != 4 ? 1 : 0; }

// 66: the reference-mark text of the measuring system: entry 9 of the
// position texts; entry 10 for the laser, 11 for the serial counter unit.
// The table holds entries 0..9: an entry beyond it gives an empty text.
int messsystemtext(const eintrag_t&, char** text, int) {
  int nr = 9;
  if (lauf.lasermessung) nr = 10;
  if (zaehlerart() == 232) nr = 11;
  constexpr int eintraege = sizeof stellungstext / sizeof stellungstext[0];
  kopieren(text, nr < eintraege ? stellungstext[nr] : "");
  return 0;
}

// 78: "KegGew" and the taper-thread phase; the phase is the result while the
// taper thread is probed (method option 4, the taper window open, or option
// 100 off).
int kegelgewinde(const eintrag_t&, char** text, int) {
  char t[24];
  std::snprintf(t, sizeof t, "KegGew%1d", lauf.kegelgewindephase);
  kopieren(text, t);
  int offen = 0;
  fnv_InitKegelMessfenster(&offen, nullptr, nullptr);
  if (lauf.antastanordnung == 4 || offen || fnl_OptionWert(100) == 0) return lauf.kegelgewindephase;
  return 0;
}

// 79: once an IK220 latch fired with option 11 (the run's coupled flag),
// every second call sends the last point over the serial output (result
// 1); the calls between answer 2. Without the latch 0.
int latchausgabe(const eintrag_t&, char**, int) {
  if (!lauf.gekoppelt) return 0;
  abfrage.latchwechsel = abfrage.latchwechsel ? 0 : 1;
  if (abfrage.latchwechsel) return 2;
  fnl_V24OutLetzteMessstelle();
  return 1;
}

// 83: an entered length; par 1 keeps it as the manual X value, par 2 as the
// manual Z value of the taper measuring window. Copies the value.
int kegelhandwert(const eintrag_t&, char** text, int par) {
  double v = fnd_EingabeMm(text);
  if (!std::isfinite(v) || std::fabs(v) >= 1e12) v = 0.0;
  if (par == 1) lauf.kegelhand_x = v;
  if (par == 2) lauf.kegelhand_z = v;
  char t[ZEILENPUFFER];
  laengentext(t, v, feldbreite, nachkomma);
  kopieren(text, t);
  return 0;
}

// 87: par 5 reads the encoder value of the configured source (1 the encoder
// box's Z position, 2 IBR channel 4, 3 IBR channel 3; 0 without a value),
// copies it and answers 1 when it moved by more than 0.0001 since the last
// read. Other par above 0 store the source (par - 1); par 0 answers it + 1.
int encoderwert(const eintrag_t&, char** text, int par) {
  if (par != 5) {
    if (par > 0) messsystem.yquelle = par - 1;
    return par == 0 ? messsystem.yquelle + 1 : 0;
  }
  double v = 0.0;
  switch (messsystem.yquelle) {
    case 1:
      if (!einrichtung.encoderbox || thermio_aufrufe.Dantrel_check(2, 2, 0, 0, &v) != 0) v = 0.0;
      break;
    case 2: v = IBR_wert(4, 0); break;
    case 3: v = IBR_wert(3, 0); break;
    default: break;
  }
  if (!std::isfinite(v) || std::fabs(v) >= 1e12) v = 0.0;
  char t[32];
  std::snprintf(t, sizeof t, "%8.3lf", v);
  kopieren(text, t);
  const int r = std::fabs(v - abfrage.vorherigerencoder) > 0.0001 ? 1 : 0;
  abfrage.vorherigerencoder = v;
  return r;
}

// 89: opens the Tarnwig port (option 101: COM1, 2400 Bd, even parity, 7
// data bits, 2 stop bits); with option 102 the temperature correction goes
// on and the data logger's channel takes the option. Result: option 63.
int tarnwig(const eintrag_t&, char**, int) {
  if (fnl_OptionWert(101)) {
    thermio_aufrufe.IniRS232(1, 2400, 0, 7, 2, 0, 0, 0);
    fnv_WarteSekunden(0.05);
  }
  const int kanal = fnl_OptionWert(102);
  if (kanal > 0) {
    akt.temperaturkorrektur = 1;
    messsystem.loggerport = kanal;
  }
  return fnl_OptionWert(63);
}

// 90: hands out the comment text of the task.
int kommentar(const eintrag_t&, char** text, int) {
  aushaendigen(text, lauf.kommentartext);
  return 0;
}

// One thermal-expansion line: coefficient, temperature and, with a label,
// the axis position and its expansion d in um.
void ausdehnungszeile(double alfa, double t, const char* achse, double x) {
  if (!achse) {
    std::snprintf(zeilenpuffer, ZEILENPUFFER, "alfa=%4.1lf  t=%5.2lf ", alfa, t);
    return;
  }
  const double d = alfa * x * (t - 20.0) / 1000.0;
  std::snprintf(zeilenpuffer, ZEILENPUFFER,
                "alfa=%4.1lf  t=%5.2lf      %s=%9.5lf      d=%.2lf \xB5m", alfa, t, achse, x, d);
}

// 105: the thermal-expansion line of axis X1, X3 or X4 (the channel's
// scale coefficient, its working temperature and its last uncorrected
// position), of the gauge or of the setting standard, handed out in the
// work line.
int ausdehnung(const eintrag_t&, char** text, int par) {
  const double* t = lauf.arbeitstemperatur;
  const double* x = lauf.unkorrigiert;
  const double* alfa = massstabausdehnung;
  switch (par) {
    case 0: ausdehnungszeile(alfa[kanal_x4], t[arbeit_fuenfter], nullptr, 0.0); break;
    case 1: ausdehnungszeile(alfa[kanal_x1], t[arbeit_skala_x], "X1", x[kanal_x1]); break;
    case 2: ausdehnungszeile(glob.ausdehnung_lehre, glob.temperatur_lehre, nullptr, 0.0); break;
    case 3: ausdehnungszeile(glob.ausdehnung_normal, glob.temperatur_normal, nullptr, 0.0); break;
    case 4: ausdehnungszeile(alfa[kanal_x3], t[arbeit_skala_2], "X3", x[kanal_x3]); break;
    case 5: ausdehnungszeile(alfa[kanal_x4], t[arbeit_fuenfter], "X4", x[kanal_x4]); break;
    default: std::snprintf(zeilenpuffer, ZEILENPUFFER, "par=%d    ", par); break;
  }
  zeile_aushaendigen(text);
  return 0;
}

// A value for a text of the probe codes: 0 for what no text can hold.
double endlich(double v) { return (std::isfinite(v) && std::fabs(v) < 1e12) ? v : 0.0; }

// 109: the probe value. The IBR probe value with its bar position, or with
// option 2 at 2 and par 1 the last probe reading; par 2 the last value of
// the measured-value display; par 3 the IBR value above probe display
// parameter 1 plus 0.05 (result -1 without option 85).
int tasterwert(const eintrag_t&, char** text, int par) {
  char t[48];
  int r = 0;
  if (!(fnl_OptionWert(2) == 2 && par == 1)) {
    const double v = fnd_IBRMesswert();
    r = fnl_BalkenPosition(v);
    std::snprintf(t, sizeof t, "%8.4lf", endlich(v));
  } else {
    std::snprintf(t, sizeof t, "%8.0lf", endlich(letzter_tasterwert()));
  }
  if (par == 2) std::snprintf(t, sizeof t, "%8.4lf", endlich(lauf.anzeigewert));
  if (par == 3) {
    double v = fnd_IBRMesswert() - amp.tasteranzeige[1] - 0.05;
    if (!(v > 0.0)) v = 0.0;
    std::snprintf(t, sizeof t, "%8.4lf", endlich(v));
    r = fnl_OptionWert(85) == 0 ? -1 : 0;
  }
  kopieren(text, t);
  return r;
}

// 127: par not 0 answers the method group while the check size of the task
// (for methods 3, 4, 5, 8 and 16 the alternative check size) is below 0.1,
// 0 for methods 9 to 11, and keeps the gauge identifier as that of the last
// load. par 0 clears the check size and arms the first-code memory of the
// parameter-record reading.
int pruefmass_verfahren(const eintrag_t&, char**, int par) {
  if (par == 0) {
    akt.massc = 0.0;
    erstcode = -1;
    return 0;
  }
  const int mv = amp.mv;
  const bool alternativ = mv == 3 || mv == 4 || mv == 5 || mv == 8 || mv == 16;
  int r = 0;
  if ((alternativ ? akt.massa : akt.massc) < 0.1) r = fni_Verfahrensgruppe();
  if (mv >= 9 && mv <= 11) r = 0;
  plat::copy_text(lauf.ladekennung, amp.kennung);
  return r;
}

// 156: copies the name of the current set kind. Result: the set kind, 0
// with par 1 outside method 14.
int satzartname(const eintrag_t&, char** text, int par) {
  const char* name = "";
  switch (amp.satzart) {
    case 1: name = endmasssatztext2; break;
    case 2: name = kerntext(1, 269); break;
    case 3: name = kerntext(1, 195); break;
    case 4: name = kerntext(1, 130); break;
    default: break;
  }
  kopieren(text, name ? name : "");
  return (par == 1 && amp.mv != 14) ? 0 : amp.satzart;
}

// 877: IBR channel 4.
int ibr_kanal4(char** text) {
  char t[48];
  double v = IBR_wert(4, 0);
  if (std::fabs(v) >= 1e12 || std::isnan(v)) v = 0.0;
  std::snprintf(t, sizeof t, "%8.3lf", v);
  kopieren(text, t);
  return 0;
}

// ---------------------------------------------------------- rows ----

using g = gruppe_t;

// The row of a code whose operation lives with the files it writes or reads
// (go/no-go and series files, transfer folder, repeat statistics).
template <int (*operation)(char**, int)>
int dateicode(const eintrag_t&, char** text, int par) {
  return operation(text, par);
}

// The row of a text code: par 1 stores the caller's text into the field,
// other par copy it.
template <size_t N>
constexpr eintrag_t textcode(int code, char (&feld)[N]) {
  return {code, g::textfeld, textfeld, nullptr, feld, static_cast<int>(N), 0};
}

const eintrag_t codes[] = {
    {0, g::eigen, punkte_der_aufgabe, nullptr, nullptr, 0, 0},
    {1, g::eigen, nicht_verfahren_1_2, nullptr, nullptr, 0, 0},
    {2, g::eigen, option_par, nullptr, nullptr, 0, 0},
    {3, g::eigen, ergebnislog, nullptr, nullptr, 0, 0},
    {4, g::konstant, konstant, nullptr, nullptr, 0, 1},
    {5, g::eigen, zaehlkanal_karte, nullptr, nullptr, 0, 2},
    {6, g::eigen, zaehlkanal_karte, nullptr, nullptr, 0, 3},
    {7, g::eigen, druckrand, nullptr, nullptr, 0, 0},
    {8, g::wert, wert, &akt.zoll, nullptr, 0, 0},
    {9, g::eigen, zaehlkanal_karte, nullptr, nullptr, 0, 1},
    {10, g::eigen, zaehlkanal_plus1, nullptr, nullptr, 0, 4},
    {11, g::eigen, zaehlkanal_plus1, nullptr, nullptr, 0, 5},
    {12, g::eigen, kegelhalb, nullptr, nullptr, 0, 0},
    {13, g::option, option, nullptr, nullptr, 0, 69},
    {14, g::eigen, verfahrensbild, nullptr, nullptr, 0, 0},
    {15, g::eigen, schriftgroesse, &geraet.druckschrift, nullptr, 0, 0},
    {16, g::eigen, schriftgroesse, &geraet.grafikschrift, nullptr, 0, 0},
    {17, g::eigen, schriftgroesse_setzen, &geraet.druckschrift, nullptr, 0, 0},
    {18, g::eigen, schriftgroesse_setzen, &geraet.grafikschrift, nullptr, 0, 0},
    {19, g::eigen, anzeigeversatz, nullptr, nullptr, 0, 0},
    {20, g::eigen, arbeitstemperatur, nullptr, nullptr, 0, 0},
    {21, g::eigen, arbeitstemperatur, nullptr, nullptr, 0, 0},
    {23, g::wert, wert, &akt.temperaturkorrektur, nullptr, 0, 0},
    {24, g::wert, wert, &akt.fahrenheit, nullptr, 0, 0},
    {26, g::eigen, tastermodus_zustand, nullptr, nullptr, 0, 0},
    {27, g::eigen, ausser_toleranz, nullptr, nullptr, 0, 0},
    {30, g::eigen, feldcode_par, nullptr, nullptr, 0, 0},
    {31, g::eigen, normaleinheit, nullptr, nullptr, 0, 0},
    {32, g::eigen, messungen_pro_punkt, nullptr, nullptr, 0, 0},
    {33, g::wert, wert, &akt.nachkommastellen, nullptr, 0, 0},
    {34, g::eigen, messungen_messmittel, nullptr, nullptr, 0, 0},
    {35, g::eigen, lehrenart_nicht4, nullptr, nullptr, 0, 0},
    {36, g::eigen, kopfschalter, nullptr, nullptr, 0, 0},
    textcode(37, amp.bediener),
    {38, g::eigen, freitext_setzen, nullptr, nullptr, 0, 0},
    {39, g::eigen, freitext_lesen, nullptr, nullptr, 0, 0},
    textcode(40, messsystem.unsicherheit),
    {41, g::wert, wert, &geraet.druckschrift, nullptr, 0, 0},
    {42, g::wert, wert, &geraet.grafikschrift, nullptr, 0, 0},
    {43, g::option_an, option_an, nullptr, nullptr, 0, 59},
    {44, g::eigen, simulationsstufe, nullptr, nullptr, 0, 0},
    {45, g::eigen, umkehranzeige, nullptr, nullptr, 0, 0},
    {46, g::eigen, neigungspunkt, nullptr, nullptr, 0, 0},
    {47, g::eigen, neigung_auswerten, nullptr, nullptr, 0, 0},
    {48, g::eigen, neigung_auswerten, nullptr, nullptr, 0, 0},
    {49, g::eigen, neigung_ein, nullptr, nullptr, 0, 0},
    {50, g::eigen, laservergleich, nullptr, nullptr, 0, 0},
    {51, g::eigen, externpmm, nullptr, nullptr, 0, 0},
    {52, g::eigen, dateicode<gutaus_schreiben>, nullptr, nullptr, 0, 0},
    {53, g::eigen, dateicode<gutaus_exportieren>, nullptr, nullptr, 0, 0},
    {54, g::eigen, gutausgabetitel, nullptr, nullptr, 0, 0},
    {55, g::eigen, gueltigkeitsmonate, nullptr, nullptr, 0, 0},
    {56, g::eigen, gueltig_bis, nullptr, nullptr, 0, 0},
    {57, g::eigen, kurztext_setzen, nullptr, nullptr, 0, 0},
    {58, g::eigen, kurztext_lesen, nullptr, nullptr, 0, 0},
    {59, g::eigen, aussertoleranz_plus1, nullptr, nullptr, 0, 0},
    {60, g::eigen, kennung_oder_auftrag, nullptr, nullptr, 0, 0},
    {61, g::eigen, bezeichnung, nullptr, nullptr, 0, 0},
    {62, g::eigen, kalibrierdatum, nullptr, nullptr, 0, 0},
    {64, g::konstant, konstant, nullptr, nullptr, 0, 1},
    {65, g::eigen, lasertext, nullptr, nullptr, 0, 0},
    {66, g::eigen, messsystemtext, nullptr, nullptr, 0, 0},
    {67, g::direkt, direkt, &messsystem.modellindex, nullptr, 0, 0},
    {68, g::direkt, direkt, &messsystem.unterauswahl, nullptr, 0, 0},
    {69, g::einsbasiert, einsbasiert, &messsystem.tastertyp, nullptr, 0, 0},
    {70, g::eigen, zquelle, nullptr, nullptr, 0, 0},
    {71, g::eigen, vorzeichen_anzeige, nullptr, nullptr, 0, 0},
    {72, g::eigen, xeingabe, nullptr, nullptr, 0, 0},
    {73, g::eigen, verfahrensart, nullptr, nullptr, 0, 0},
    {74, g::eigen, kegel6_offen, nullptr, nullptr, 0, 0},
    {75, g::eigen, auswertungszustand, nullptr, nullptr, 0, 0},
    {76, g::eigen, kegel6_offen, nullptr, nullptr, 0, 0},
    {77, g::eigen, verfahren_angeboten, nullptr, nullptr, 0, 0},
    {78, g::eigen, kegelgewinde, nullptr, nullptr, 0, 0},
    {79, g::eigen, latchausgabe, nullptr, nullptr, 0, 0},
    {80, g::eigen, kopplung, nullptr, nullptr, 0, 0},
    {81, g::eigen, zweikarten, nullptr, nullptr, 0, 0},
    {82, g::eigen, kegelfenster_offen, nullptr, nullptr, 0, 0},
    {83, g::eigen, kegelhandwert, nullptr, nullptr, 0, 0},
    {84, g::eigen, ohne_referenz, nullptr, nullptr, 0, 0},
    {85, g::eigen, dateicode<punktkommentar>, nullptr, nullptr, 0, 0},
    {86, g::einsbasiert, einsbasiert, &messsystem.standart, nullptr, 0, 0},
    {87, g::eigen, encoderwert, nullptr, nullptr, 0, 0},
    {88, g::eigen, endmass_satzart1, nullptr, nullptr, 0, 0},
    {89, g::eigen, tarnwig, nullptr, nullptr, 0, 0},
    {90, g::eigen, kommentar, nullptr, nullptr, 0, 0},
    {91, g::eigen, endmassbild, nullptr, nullptr, 0, 0},
    {93, g::eigen, alternative_ein, nullptr, nullptr, 0, 0},
    {94, g::eigen, alternative, nullptr, nullptr, 0, 0},
    {95, g::einsbasiert, einsbasiert, &amp.tasterbetriebsart, nullptr, 0, 0},
    {96, g::eigen, laserpruefung, nullptr, nullptr, 0, 0},
    {97, g::eigen, geraetetyp, nullptr, nullptr, 0, 0},
    {98, g::eigen, kennung, nullptr, nullptr, 0, 0},
    {99, g::eigen, nennmass, nullptr, nullptr, 0, 0},
    {100, g::eigen, laserbereich, nullptr, nullptr, 0, 0},
    {101, g::eigen, laserreihe, nullptr, nullptr, 0, 0},
    {102, g::eigen, messreihen, nullptr, nullptr, 0, 0},
    {103, g::eigen, dateicode<serienliste>, nullptr, nullptr, 0, 0},
    {104, g::eigen, kanaltemperatur, nullptr, nullptr, 0, 0},
    {105, g::eigen, ausdehnung, nullptr, nullptr, 0, 0},
    {106, g::option_an, option_an, nullptr, nullptr, 0, 82},
    {107, g::nullbasiert, nullbasiert, &abfrage.einstellung107, nullptr, 0, 0},
    {108, g::option_an, option_an, nullptr, nullptr, 0, 84},
    {109, g::eigen, tasterwert, nullptr, nullptr, 0, 0},
    {110, g::eigen, messkraft_text, nullptr, nullptr, 0, 0},
    {111, g::eigen, ibr_geraet, nullptr, nullptr, 0, 0},
    {112, g::eigen, tasterfaktor, nullptr, nullptr, 0, 0},
    {113, g::eigen, messrichtung, nullptr, nullptr, 0, 0},
    {114, g::eigen, tasterparameter, nullptr, nullptr, 0, 0},
    {115, g::nullbasiert, nullbasiert, &abfrage.einstellung115, nullptr, 0, 0},
    {116, g::eigen, zeichensatz, nullptr, nullptr, 0, 0},
    {117, g::nullbasiert, nullbasiert, &blocksortierung, nullptr, 0, 0},
    {118, g::einsbasiert, einsbasiert, &amp.dezimalkomma, nullptr, 0, 0},
    {119, g::option_an, option_an, nullptr, nullptr, 0, 21},
    {120, g::eigen, methode, nullptr, nullptr, 0, 0},
    {121, g::einsbasiert, einsbasiert, &abfrage.einstellung121, nullptr, 0, 0},
    {122, g::eigen, dateicode<exportname_tabellenstart>, nullptr, nullptr, 0, 0},
    {123, g::eigen, satzname_sichern, nullptr, nullptr, 0, 0},
    {124, g::eigen, folge_anzahl, nullptr, nullptr, 0, 0},
    {125, g::eigen, folge_schritt, nullptr, nullptr, 0, 0},
    textcode(126, amp.satzname),
    {127, g::eigen, pruefmass_verfahren, nullptr, nullptr, 0, 0},
    {128, g::eigen, satzwechsel, nullptr, nullptr, 0, 0},
    {129, g::eigen, blockabmass, nullptr, nullptr, 0, 0},
    {130, g::eigen, blockabmass, nullptr, nullptr, 0, 0},
    textcode(131, amp.wordprogramm),
    textcode(132, amp.wordordner),
    {133, g::eigen, dateicode<word_uebergabe>, nullptr, nullptr, 0, 0},
    textcode(134, amp.worddokument),
    {135, g::nullbasiert, nullbasiert, &amp.officeschalter[0], nullptr, 0, 0},
    {136, g::nullbasiert, nullbasiert, &amp.officeschalter[1], nullptr, 0, 0},
    textcode(137, amp.excelprogramm),
    textcode(138, amp.excelordner),
    {139, g::eigen, dateicode<tabellen_uebergabe>, nullptr, nullptr, 0, 0},
    textcode(140, amp.excelmappe),
    {141, g::nullbasiert, nullbasiert, &amp.protokollschalter[0], nullptr, 0, 0},
    {142, g::nullbasiert, nullbasiert, &amp.protokollschalter[1], nullptr, 0, 0},
    {143, g::nullbasiert, nullbasiert, &amp.protokollschalter[2], nullptr, 0, 0},
    {144, g::eigen, laserpruefung_aus, nullptr, nullptr, 0, 0},
    {145, g::eigen, stand, nullptr, nullptr, 0, 0},
    {146, g::eigen, dateicode<serienexport_pruefen>, nullptr, nullptr, 0, 0},
    {147, g::eigen, dateicode<serienexport_schreiben>, nullptr, nullptr, 0, 0},
    textcode(148, amp.vorlagenordner),
    textcode(149, amp.vorlage),
    {150, g::eigen, dateicode<vorlagen_uebergabe>, nullptr, nullptr, 0, 0},
    {151, g::eigen, mikroeinheit, nullptr, nullptr, 0, 0},
    {152, g::eigen, laser_wiederholungen, nullptr, nullptr, 0, 0},
    {153, g::eigen, laser_grenze, nullptr, nullptr, 0, 0},
    {154, g::eigen, dateicode<wiederholstatistik>, nullptr, nullptr, 0, 0},
    {155, g::eigen, einheitentext, nullptr, nullptr, 0, 0},
    {156, g::eigen, satzartname, nullptr, nullptr, 0, 0},
    {157, g::eigen, satzaktion51, nullptr, nullptr, 0, 0},
    {158, g::eigen, arbeitskopie, nullptr, nullptr, 0, 0},
    {159, g::eigen, nicht_7_8_16, nullptr, nullptr, 0, 0},
    {160, g::eigen, auswertungsart, nullptr, nullptr, 0, 0},
    {161, g::eigen, endmass_einfach, nullptr, nullptr, 0, 0},
    {162, g::direkt, direkt, &amp.gradwahl, nullptr, 0, 0},
    {163, g::eigen, ibrteiler, nullptr, nullptr, 0, 0},
    {164, g::eigen, usbrate, nullptr, nullptr, 0, 0},
    {165, g::eigen, antastrichtung, nullptr, nullptr, 0, 0},
    {166, g::eigen, kraftstufe, nullptr, nullptr, 0, 0},
    {167, g::eigen, hilfssensor, nullptr, nullptr, 0, 0},
    {168, g::option, option, nullptr, nullptr, 0, 96},
    {169, g::eigen, lufttemperatur, nullptr, nullptr, 0, 0},
    {170, g::einsbasiert, einsbasiert, &zweitmessung, nullptr, 0, 0},
    {171, g::eigen, harvel, nullptr, nullptr, 0, 0},
    {172, g::eigen, leerer_referenzsatz, nullptr, nullptr, 0, 0},
    {173, g::wert, wert, &amp.referenzsatz, nullptr, 0, 0},
    {174, g::gespeichert, gespeichert, &amp.referenzsuche, nullptr, 0, 0},
    {175, g::eigen, referenz_zum_block, nullptr, nullptr, 0, 0},
    {176, g::gespeichert, gespeichert, &geraet.temperaturwarnung, nullptr, 0, 0},
    {177, g::eigen, referenz_setzen, nullptr, nullptr, 0, 0},
    {178, g::eigen, referenz_waehlen, nullptr, nullptr, 0, 0},
    {179, g::eigen, gruppenart, nullptr, nullptr, 0, 0},
    {183, g::eigen, dateicode<transfersatzname>, nullptr, nullptr, 0, 0},
    {184, g::eigen, mv16, nullptr, nullptr, 0, 0},
    {185, g::eigen, tprobe_anzahl, nullptr, nullptr, 0, 0},
    {186, g::eigen, zubehoer_anzahl, nullptr, nullptr, 0, 0},
    {187, g::eigen, mittelausgabe, nullptr, nullptr, 0, 0},
    {188, g::eigen, mittel_senden, nullptr, nullptr, 0, 0},
    {189, g::eigen, ergebniswahl0, nullptr, nullptr, 0, 0},
    {190, g::eigen, punkte_der_art, nullptr, nullptr, 0, 0},
    {191, g::eigen, endmassrunde, nullptr, nullptr, 0, 0},
    {192, g::eigen, endmass_fertig, nullptr, nullptr, 0, 0},
    {193, g::eigen, satzmodus2, nullptr, nullptr, 0, 0},
    {194, g::eigen, uebergabe, nullptr, nullptr, 0, 0},
    {195, g::eigen, drittgrenze_text, nullptr, nullptr, 0, 0},
};

// The row of a code, nullptr when the code has none.
const eintrag_t* zeile(int code) {
  for (const eintrag_t& e : codes)
    if (e.code == code) return &e;
  return nullptr;
}

}  // namespace

// The rows of the code table, for the tests: whether a code has a row.
bool abfragecode_vorhanden(int code) { return code == 877 || zeile(code) != nullptr; }

}  // namespace kalk

using namespace kalk;

// The query and command entry: runs the operation of `code` with the
// caller's text pointer and `par`; the result is the code's. A code without
// a row does nothing and answers 0.
extern "C" int fnl_AskParam2Text(int code, char** text, int par) {
  if (code == 877) return ibr_kanal4(text);
  if (code < 0 || code > 195) return 0;
  const eintrag_t* e = zeile(code);
  return e ? e->handler(*e, text, par) : 0;
}
