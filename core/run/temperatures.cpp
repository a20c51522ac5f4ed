// Temperature readings and corrections: the temperature file of the
// temperature-lab program, the working temperatures taken from the sensor
// readings, the temperature status display, the temperature control log's
// name and interval, the off-line X/Z entry, and the two length corrections
// every axis reading passes through: the axis error map (correction table
// plus a linear scale term) and the scale's expansion to 20 degC.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "config/parameter_internal.h"
#include "config/value_texts.h"
#include "kalk/parameters.h"
#include "kalk/zustand.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "run/run_internal.h"
#include "service/ini_line.h"
#include "service/service.h"

using namespace kalk;

namespace kalk {
int32_t kegelzeichenfalsch = 0;
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt2 = kalk::zustand().keep(kegelzeichenfalsch);
}

namespace {

constexpr const char* TEMPERATURDATEI = "c:\\TemperatureData\\Temperature.ini";
constexpr double KEINE_DATEI = 1.11;      // every channel without the file or its key
constexpr double GUELTIG_MIN = 1.0;       // a sensor reading is valid in 1..70 degC
constexpr double GUELTIG_MAX = 70.0;
constexpr double ZWEITSKALA_MIN = 4.0;    // a second-scale reading below this is reading 1's
constexpr double WIEDERHOLEN_MIN = 10.0;  // a pass is repeated with a current outside 10..70
constexpr int PRUEFDURCHGAENGE = 3;
constexpr double BEZUGSTEMPERATUR = 20.0;
constexpr double OFFLINE_GRENZE = 1000.0;
constexpr int LOGNAME_MAX = 23;
constexpr int TEXT_MAX = 32;              // caller buffers of the status display
constexpr int TEMPERATURGERAET = 1;       // instrument kind: serial temperature unit

// Slots of the working temperatures.
constexpr int OBJEKT1 = 0, SKALA_X = 1, SKALA_2 = 2, OBJEKT2 = 3, FUENFTER = 4, LUFT = 7;
// Slots of the current temperatures and start temperatures.
constexpr int C_SKALA_X = 0, C_SKALA_2 = 1, C_OBJEKT1 = 2, C_OBJEKT2 = 3, C_FUENFTER = 4, C_LUFT = 5;
constexpr int S_SKALA_X = 0, S_SKALA_2 = 1, S_OBJEKT1 = 2, S_OBJEKT2 = 3, S_FUENFTER = 4;
// Sensor fault flags.
constexpr int F_SKALA = 0, F_OBJEKT = 1, F_FUENFTER = 2;

bool datei_angelegt = false;
char logname[LOGNAME_MAX + 1] = "temptest.dat";
double intervall_min = 5.0;
double letzte_zeile_s = 0.0;              // seconds of the hour of the last log line
constexpr double NEUE_STUNDE_S = 0.1;     // the clock went back this much: a new hour
constexpr int LOGZEILE = 400;
int optionen_wring = -1;
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt =
    kalk::zustand().keep(datei_angelegt, logname, intervall_min, letzte_zeile_s, optionen_wring);

// The working and the current temperatures of the run, reading i (1..6) of the temperature unit,
// and whether a reading is a valid temperature.
double* arbeit() { return lauf.arbeitstemperatur; }
double* aktuell() { return lauf.temperatur_aktuell; }
double lesung(int i) { return tempeinst.temperatur[i - 1]; }
bool gueltig(double t) { return t >= GUELTIG_MIN && t <= GUELTIG_MAX; }

// The scale temperature applies to the second axis too.
bool zweitachse() { return lauf.zachsaktiv != 0 || lauf.messkopfmodus != 0; }

// Copies a text into a caller buffer of the status display.
void text_setzen(char** ziel, const char* text) {
  if (ziel && *ziel) plat::copy_text(*ziel, TEXT_MAX, text);
}

// A temperature or temperature difference text (width, decimals).
void temperatur_text(char* text, double wert, int breite, int stellen, int differenz) {
  text[0] = 0;
  fnv_TemperaturText(text, &wert, breite, stellen, differenz);
}

// One temperature check: the sensors are read and the working temperatures
// set, at most three passes while the temperature unit shows a difference
// with a sensor outside 10..70 degC.
void temperaturpruefung() {
  for (int pass = 0; pass < PRUEFDURCHGAENGE; ++pass) {
    fnl_IniTempInstrument(1);
    arbeitstemperaturen_setzen();
    double skala = std::fabs(aktuell()[C_SKALA_X] - arbeit()[SKALA_X]);
    if (zweitachse()) skala = std::fmax(skala, std::fabs(aktuell()[C_SKALA_2] - arbeit()[SKALA_2]));
    if (lauf.messkopfmodus == 2 || lauf.messkopfmodus == 3)
      skala = std::fmax(skala, std::fabs(aktuell()[C_FUENFTER] - arbeit()[FUENFTER]));
    double objekt = lauf.objektfuehler ? std::fabs(aktuell()[C_OBJEKT1] - arbeit()[OBJEKT1])
                                       : std::fabs(aktuell()[C_OBJEKT2] - arbeit()[OBJEKT2]);
    bool abweichung = skala > tempeinst.temperaturdifferenz || objekt > tempeinst.temperaturdifferenz;
    bool ausserhalb = false;
    for (int i = C_SKALA_X; i <= C_OBJEKT2; ++i)
      if (aktuell()[i] < WIEDERHOLEN_MIN || aktuell()[i] > GUELTIG_MAX) ausserhalb = true;
    if (!(bericht.temperaturgeraet == TEMPERATURGERAET && abweichung && ausserhalb)) break;
  }
}

// Taper method 6 past its split point.
bool kegel6_geteilt() { return glob.kegelverfahren == 6 && lauf.kegelteilpunkt > 0 && akt.mstelle > lauf.kegelteilpunkt; }

}  // namespace

namespace kalk {

// Checks the temperatures when a unit is there and the temperature correction is on.
void temperaturen_messen() {
  if (tempeinst.vorhanden && akt.temperaturkorrektur) temperaturpruefung();
}

// Takes the readings as the run's working and current temperatures: scales (the second scale's
// where there is a second axis), object, fifth sensor and air, with the air's extremes; an invalid
// reading marks its sensor's fault.
void arbeitstemperaturen_setzen() {
  lauf.fuehlerfehler[F_FUENFTER] = 0;
  if (!gueltig(lesung(1))) {
    lauf.fuehlerfehler[F_SKALA] = lauf.fuehlerfehler[F_OBJEKT] = 1;
  } else {
    lauf.fuehlerfehler[F_SKALA] = lauf.fuehlerfehler[F_OBJEKT] = 0;
    aktuell()[C_SKALA_X] = arbeit()[SKALA_X] = lesung(1);
    if (zweitachse()) {
      if (tempeinst.temperatur[1] < ZWEITSKALA_MIN) tempeinst.temperatur[1] = lesung(1);
      aktuell()[C_SKALA_2] = arbeit()[SKALA_2] = lesung(2);
    } else {
      aktuell()[C_SKALA_2] = arbeit()[SKALA_2] = aktuell()[C_SKALA_X];
    }
    if (!gueltig(lesung(3))) {
      lauf.fuehlerfehler[F_OBJEKT] = 1;
    } else {
      aktuell()[C_OBJEKT1] = arbeit()[OBJEKT1] = lesung(3);
      aktuell()[C_OBJEKT2] = arbeit()[OBJEKT2] = gueltig(lesung(4)) ? lesung(4) : lesung(3);
    }
  }
  if (!gueltig(lesung(5))) lauf.fuehlerfehler[F_FUENFTER] = 1;
  else aktuell()[C_FUENFTER] = arbeit()[FUENFTER] = lesung(5);
  aktuell()[C_LUFT] = arbeit()[LUFT] = lesung(6);
  if (lesung(6) > lauf.luftmax) lauf.luftmax = lesung(6);
  if (lesung(6) < lauf.luftmin || lauf.luftmin == 0.0) lauf.luftmin = lesung(6);
}

// Writes a control line into the temperature log (at most one per interval, or after a new hour):
// time, sensors, the reading before and after, the frame correction and the explanation, with
// decimal commas. Answers whether it wrote one.
bool kontrollzeile(double vorher, const char* nachher, double gestellkorrektur,
                   const char* erklaerung) {
  double jetzt = uhrzeit();
  if (!(jetzt > letzte_zeile_s + intervall_min * 60.0 || jetzt < letzte_zeile_s - NEUE_STUNDE_S))
    return false;
  letzte_zeile_s = jetzt;
  plat::LocalTime t = plat::local_time();
  char zeile[LOGZEILE];
  std::snprintf(zeile, sizeof zeile, "%02d:%02d:%02d   ", t.hour, t.minute, t.second);
  // The part from the sensors to the frame correction carries decimal commas.
  char teil[LOGZEILE] = " temp: ";
  if (!lauf.lasermessung && !lauf.messkopfvariante) {
    for (int i = 0; i < 5; ++i) {
      char wert[32];
      zahltext(wert, sizeof wert, tempeinst.temperatur[i], 6, 2);
      plat::append_text(teil, wert);
      if (i > 0) plat::append_text(teil, " ");
    }
  }
  char wert[48];
  plat::append_text(teil, " Messwert vor: ");
  fni_WertText(wert, &vorher, 12, 5, 0);
  plat::append_text(teil, wert);
  plat::append_text(teil, " nach: ");
  plat::append_text(teil, nachher ? nachher : "");
  plat::append_text(teil, "  gbkw= ");
  sprint2d(wert, &gestellkorrektur, 12, 5);
  plat::append_text(teil, wert);
  for (char* c = teil; *c; ++c)
    if (*c == '.') *c = ',';
  plat::append_text(zeile, teil);
  plat::append_text(zeile, " ");
  plat::append_text(zeile, erklaerung ? erklaerung : "");
  plat::append_log(logname, "%s\n", zeile);
  return true;
}

}  // namespace kalk

// The temperature of channel n (1..6) from the temperature-lab program's
// file (key "Temp01=" .. "Temp06=", first match, case ignored); 1.11 when
// the file or the key is missing; -1 for channel 0 and for the air channel
// of option 97, whose value becomes the air reading.
extern "C" double fnd_TemperaturAusIni(int channel) {
  if (channel == 0) return -1.0;
  if (!datei_angelegt) {
    datei_angelegt = true;
    if (FILE* f = plat::open_file(TEMPERATURDATEI, "a")) std::fclose(f);
  }
  double wert = KEINE_DATEI;
  if (channel >= 1 && channel <= 6) {
    // The first matching line wins; 80-character pieces, 42 counted, blanks
    // dropped; the file was created above.
    const service::IniLineRule regel{.last_match_wins = false, .create_missing = false};
    char schluessel[16];
    std::snprintf(schluessel, sizeof schluessel, "Temp%02d=", channel);
    char rest[96];
    if (service::ini_find(TEMPERATURDATEI, schluessel, regel, rest, sizeof rest))
      wert = service::parse_double(rest);
  }
  if (channel == fnl_OptionWert(97)) {
    tempeinst.temperatur[5] = wert;
    return -1.0;
  }
  return wert;
}

// The temperature control log: type 1 sets its file name from *text (a name
// over 23 characters or one that cannot be opened for appending is refused
// and *text points to the current name); type 2 appends *text as a line;
// type 3 sets the interval in minutes from *text (0.1..99.9, else it stays)
// and points *text to it in the work line.
extern "C" void fnv_Kontrolldatei(int type, char** text) {
  if (!text) return;
  if (type == 1) {
    const char* name = *text ? *text : "";
    bool gut = std::strlen(name) <= LOGNAME_MAX && name[0] != 0;
    if (gut) {
      FILE* f = plat::open_file(name, "a");
      gut = f != nullptr;
      if (f) std::fclose(f);
    }
    if (gut) plat::copy_text(logname, name);
    else *text = logname;
  } else if (type == 2) {
    if (*text) plat::append_log(logname, "%s\n", *text);
  } else if (type == 3) {
    int n = *text ? static_cast<int>(service::parse_double(*text) * 10.0) : 0;
    if (n > 0 && n < 1000) intervall_min = n * 0.1;
    double wert = intervall_min;
    zeilenpuffer[0] = 0;
    sprint2d(zeilenpuffer, &wert, 6, 1);
    *text = zeilenpuffer;
  }
}

// Off-line entry of an X/Z pair (inch values in inch mode): X within
// +-1000 mm, corrected for the scale temperature, becomes the current
// value; Z the off-line Z value. 1 accepted, 0 refused.
extern "C" int fnb_MwOfflineXZ(char* x, char* z) {
  double xw = service::parse_double(x ? x : "");
  if (akt.zoll) xw *= zoll_mm;
  lauf.nullversatz = 0.0;
  if (std::fabs(xw) > OFFLINE_GRENZE) return 0;
  achswert[4] = fnd_TemperaturKorrektur(0, xw);
  double zw = service::parse_double(z ? z : "");
  if (akt.zoll) zw *= zoll_mm;
  lauf.offline_z = zw;
  lauf.zweitnull = 0.0;
  return 1;
}

// The temperature status display: scale, object and fifth-sensor lines with
// their drift since the start of the series and the two alarms. Returns 2
// when the object line shows object 1 against its start, 1 for the second
// object sensor or taper method 6 past its split point, 0 without object
// temperature. Each text goes into the caller's buffer (32 characters).
extern "C" int fnl_ThermoFarbe(int32_t* alarmScale, int32_t* alarmObject, char** tScale,
                               char** tObject, char** tFifth, char** dScale, char** dObject,
                               char** dFifth) {
  int32_t alarm_s = 0, alarm_o = 0;
  if (tempeinst.vorhanden) {
    temperaturpruefung();
  } else {
    lauf.fuehlerfehler[F_SKALA] = lauf.fuehlerfehler[F_OBJEKT] = lauf.fuehlerfehler[F_FUENFTER] = 1;
  }
  int mv = amp.mv;
  bool instrument = mv >= 9 && mv <= 11;
  if (mv != 5 && mv != 6 && !instrument && akt.mstelle > 0 && lauf.reihe == 0)
    lauf.starttemperatur[S_OBJEKT1] = kegel6_geteilt() ? aktuell()[C_OBJEKT2] : aktuell()[C_OBJEKT1];

  double grenze = tempeinst.temperaturdifferenz;
  char ts[TEXT_MAX * 2] = "", ds[TEXT_MAX * 2] = "", to[TEXT_MAX] = "", d_o[TEXT_MAX] = "";
  char tf[TEXT_MAX * 2] = "", df[TEXT_MAX * 2] = "", teil[TEXT_MAX];
  temperatur_text(ts, aktuell()[C_SKALA_X], 5, 2, 0);
  double d = aktuell()[C_SKALA_X] - lauf.starttemperatur[S_SKALA_X];
  temperatur_text(ds, d, 5, 2, 1);
  if (std::fabs(d) > grenze) alarm_s = 1;
  if (lauf.zachsaktiv) {
    temperatur_text(teil, aktuell()[C_SKALA_2], 8, 2, 0);
    plat::append_text(ts, teil);
    double d2 = aktuell()[C_SKALA_2] - lauf.starttemperatur[S_SKALA_2];
    temperatur_text(teil, d2, 8, 2, 1);
    plat::append_text(ds, teil);
    if (std::fabs(d2) > grenze) alarm_s = 1;
  }

  int ergebnis;
  double dobj = 0.0;
  if (akt.mstelle > 0 || mv == 5) {
    temperatur_text(to, aktuell()[C_OBJEKT1], 5, 2, 0);
    dobj = aktuell()[C_OBJEKT1] - lauf.starttemperatur[S_OBJEKT1];
    temperatur_text(d_o, dobj, 5, 2, 1);
    ergebnis = kegel6_geteilt() ? 1 : 2;
  } else if (lauf.ohneeinstellnormal || glob.kegelverfahren == 6) {
    ergebnis = 0;
  } else {
    temperatur_text(to, aktuell()[C_OBJEKT2], 5, 2, 0);
    dobj = aktuell()[C_OBJEKT2] - lauf.starttemperatur[S_OBJEKT2];
    temperatur_text(d_o, dobj, 5, 2, 1);
    ergebnis = 1;
  }
  if (std::fabs(dobj) > grenze) alarm_o = 1;

  if (lauf.lasermessung || lauf.messkopfvariante) {
    temperatur_text(teil, aktuell()[C_FUENFTER] - lauf.starttemperatur[S_FUENFTER], 5, 2, 1);
    std::snprintf(df, sizeof df, "(%s)", teil);
    temperatur_text(tf, aktuell()[C_FUENFTER], 5, 2, 0);
  }
  if (lauf.messkopfmodus == 2)
    std::snprintf(tf, sizeof tf, "%5.2f% 5.2f", aktuell()[C_SKALA_2], aktuell()[C_FUENFTER]);

  int art = lauf.pruefmittelart;
  if (akt.mstelle == 0 || (akt.mstelle == 1 && instrument && (art == 0 || art > 3)) ||
      (instrument && art == 4)) {
    ds[0] = d_o[0] = df[0] = 0;
    alarm_s = alarm_o = 0;
  }
  if (lauf.fuehlerfehler[F_OBJEKT] && ergebnis > 0) plat::copy_text(d_o, "OFF");
  if (lauf.fuehlerfehler[F_SKALA]) plat::copy_text(ds, "OFF");
  if (lauf.fuehlerfehler[F_FUENFTER]) tf[0] = df[0] = 0;

  text_setzen(tScale, ts);
  text_setzen(tObject, to);
  text_setzen(tFifth, tf);
  text_setzen(dScale, ds);
  text_setzen(dObject, d_o);
  text_setzen(dFifth, df);
  if (alarmScale) *alarmScale = alarm_s;
  if (alarmObject) *alarmObject = alarm_o;
  return ergebnis;
}

// The axis error map of table a (1..6): the table value interpolated at the
// position (clamped to the table; tables 1 and 2 shifted by their axis
// offsets) in um, plus the linear scale term in um per 100 mm. a = 0, or a
// table outside 1..6, returns x unchanged.
extern "C" double fnd_AchsKorrektur(int table, double x) {
  if (table < 1 || table > 6) return x;
  // A reading that is not a number has no place in a table.
  if (!std::isfinite(x)) return x;
  const double* t = korrtab[table - 1];
  double ergebnis = x;
  constexpr int WERTE = KORRBREITE - 3;
  // The count, spacing and start come from the state file: any value that
  // is not a number or lies outside what a table can be leaves the reading
  // without table correction instead of indexing outside the table.
  const double zahl = t[0], abstand = t[1], anfang = t[2];
  const int anzahl = zahl >= 1.0 ? (zahl < WERTE ? static_cast<int>(zahl) : WERTE) : 0;
  const bool raster_gut =
      std::isfinite(abstand) && abstand > 0.0 && std::isfinite(anfang) && std::fabs(anfang) < 1e9;
  bool ohne_tabelle = glob.maschinentyp == 5 || !eingestellte_zaehlerart().korrekturtabelle ||
                      fnl_OptionWert(20) == 1 || anzahl < 1 || !raster_gut;
  if (!ohne_tabelle) {
    const double* v = t + 3;
    double pos = x;
    if (table == 1) pos -= lauf.achsversatz[0];
    if (table == 2) pos -= lauf.achsversatz[1];
    double ende = anfang + (anzahl - 1) * abstand;
    double xc = pos < anfang ? anfang : pos > ende ? ende : pos;
    // The point index within 0 .. anzahl - 1, computed in double so that
    // no value can make the conversion overflow.
    double stelle = std::floor((xc - anfang) / abstand);
    if (!(stelle >= 0.0)) stelle = 0.0;
    if (stelle > anzahl - 1) stelle = anzahl - 1;
    const int j = static_cast<int>(stelle);
    double k;
    if (j >= anzahl - 1) k = v[anzahl - 1];
    else k = v[j] + (v[j + 1] - v[j]) / abstand * (xc - anfang - j * abstand);
    if (std::isfinite(k)) ergebnis = x + k / 1000.0;
  }
  const double p = proportionalkorrektur[table - 1];
  if (std::isfinite(p)) ergebnis += x * p / 100.0 / 1000.0;
  return ergebnis;
}

// The scale temperature correction of an axis channel 0..5 to 20 degC with
// the channel's scale expansion coefficient, when the task corrects
// temperatures and the laser is not the measuring system.
extern "C" double fnd_TemperaturKorrektur(int channel, double x) {
  if (!akt.temperaturkorrektur || lauf.lasermessung || channel < 0 || channel > 5) return x;
  double t;
  switch (channel) {
    case 0: t = arbeit()[SKALA_X]; break;
    case 1:
      t = lauf.zachsaktiv ? arbeit()[SKALA_2]
          : (lauf.messkopfvariante || lauf.lasermessung || lauf.messkopfmodus) ? BEZUGSTEMPERATUR
                                                                                : arbeit()[SKALA_X];
      break;
    case 2: t = arbeit()[SKALA_2]; break;
    default: t = arbeit()[FUENFTER]; break;
  }
  if (channel != 1) lauf.unkorrigiert[channel] = x;
  return x + x * massstabausdehnung[channel] * (t - BEZUGSTEMPERATUR) / 1000000.0;
}

// 1 when the current method and sub-method measure against a reference (the
// result file then carries the reference temperature), else 0.
extern "C" int fni_MitReferenz(void) {
  int mv = amp.mv, uv = amp.uv;
  bool normal = akt.einstellmass > 0.0;
  switch (mv) {
    case 1: case 14: return normal ? 1 : 0;
    case 12: return innenmessung || normal ? 1 : 0;
    case 7: return uv > 0 || normal ? 1 : 0;
    case 2: case 13: case 15: return uv <= 0 ? 1 : 0;
    case 3: return uv > 0 ? 1 : 0;
    case 4: case 8: return 1;
    case 10: case 11: return lauf.pruefmitteloption == 2 && normal && uv == 0 ? 1 : 0;
    default: return 0;
  }
}

// 1 when option 8 W_RING is above 0; the first call reads options 8 and 23
// once and keeps them.
extern "C" int fni_OptionWRing(void) {
  if (optionen_wring < 0) {
    optionen_wring = fnl_OptionWert(8) > 0 ? 1 : 0;
    kegelzeichenfalsch = fnl_OptionWert(23) > 0 ? 1 : 0;
  }
  return optionen_wring;
}

// The 1-based position of the first differing character of two texts
// within len characters, or len when they agree.
extern "C" int fni_TextVergleich(const char* a, const char* b, int len) {
  if (!a || !b) return len > 0 ? 1 : len;
  for (int i = 0; i < len; ++i) {
    if (a[i] != b[i]) return i + 1;
    if (a[i] == 0) break;
  }
  return len;
}
