// Start of the measuring hardware and of a measuring task: the counter unit
// is settled from the options, the counter channels, the serial sensor
// channels and the serial output port are opened; a task start also picks
// the reference of the method with its size and expansion coefficient,
// builds the task title and the two heading lines, reads the number of
// points and decides whether earlier results of the method stay valid.
#include <cstdio>
#include <cstdlib>

#include "config/configuration_internal.h"
#include "config/parameter_internal.h"
#include "files/instrument_internal.h"
#include "files/records_files_internal.h"
#include "kalk/parameters.h"
#include "kalk/zustand.h"
#include "placeholders.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "run/device_calls.h"
#include "run/evaluation_internal.h"
#include "run/run_internal.h"

using namespace kalk;

namespace {

constexpr int NICHTS = 4;               // serial channel kind: nothing connected
constexpr int SENSOR_MODUS2 = 2;        // kind: the sensor runs in mode 2
constexpr int ANZEIGE = 3;              // kind: probe display
constexpr int BILDSLOTS = 9;
constexpr int KOPFZEILE = 160;
constexpr int TITEL = 160;
constexpr int PUNKTE_MAX = 20;
constexpr double TARNWIG_WARTEN_S = 0.05;
constexpr int STANDARD_BAUD = 9600;
constexpr int STANDARD_DATENBITS = 8;

// Baud rates of the baud index 1..4 of a serial channel record.
constexpr int baudrate[5] = {0, 2400, 4800, 9600, 19200};

char kopfzeile1[KOPFZEILE];
char kopfzeile2[KOPFZEILE];
char bildtext[BILDSLOTS][80];
int frage_ausser_toleranz = -1;  // option 35, read once
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt =
    kalk::zustand().keep(kopfzeile1, kopfzeile2, bildtext, frage_ausser_toleranz);

// The baud rate of a channel record's baud index (9600 for an index
// outside 1..4).
int baud_von(int index) { return index >= 1 && index <= 4 ? baudrate[index] : baudrate[3]; }

// Settles the counter unit from option 28: 232 for instrument types above
// 7, the simulation in simulation mode, 220 for any value but 1, 121, 232.
int zaehler_aus_optionen() {
  int z = fnl_OptionWert(28);
  if (amp.geraetetyp[0] > 7) z = ZAEHLER_SERIELL;
  if (lauf.simulationsbetrieb) z = ZAEHLER_SIMULATION;
  if (zaehlerart(z).code == 0) z = ZAEHLER_IK220;
  return z;
}

// The reference of the task: setting standard 1 or 2 with its coefficient.
void bezug_satz(int satz) {
  lauf.bezugsmass = satz == 1 ? akt.einstellmass : lauf.einstellmass_innen;
  glob.ausdehnung_normal = lauf.einstellausdehnung[satz == 1 ? 0 : 1];
}

// An active probe starts in zone 1.
void taster() {
  if (fni_TasterAktiv() != 0) lauf.tasterzone = 1;
}

// Reference by method and sub-method; sets the picture slot too.
void bezug_nach_verfahren() {
  int mv = amp.mv, uv = amp.uv;
  int art = lauf.pruefmittelart;
  switch (mv) {
    case 1:
      if (uv == 1) {
        bezug_satz(2);
        taster();
      } else {
        bezug_satz(1);
      }
      break;
    case 2: case 13: case 15: case 4:
      bezug_satz(2);
      if (uv == 1) taster();
      break;
    case 3:
      lauf.bezugsmass = uv > 0 ? akt.einstellmass : 0.0;
      glob.ausdehnung_normal = lauf.einstellausdehnung[0];
      break;
    case 7:
      lauf.bildslot = 2;
      if (uv == 2) {
        bezug_satz(2);
        taster();
      } else {
        bezug_satz(innenmessung ? 2 : 1);
        if (uv == 1) lauf.bildslot = 8;
      }
      break;
    case 8: case 16: case 19:
      bezug_satz(2);
      // Method 16 measured over positions (both set-up switches) has no
      // probe and takes the outer setting standard's size.
      if (mv == 16 && uv == 0 && einrichtung_flag_a() && einrichtung_flag_b())
        lauf.bezugsmass = akt.einstellmass;
      else taster();
      if (mv != 19) lauf.bildslot = 1;
      break;
    case 9:
      lauf.bezugsmass = lauf.pruefmittelmass;
      if (art == 4) lauf.bildslot = 3;
      break;
    case 10: case 11:
      lauf.bezugsmass = lauf.pruefmittelmass;
      if (art == 5) {
        if (lauf.pruefmitteloption == 2) bezug_satz(mv == 10 ? 1 : 2);
        else lauf.bildslot = 6;
      }
      if (mv == 10 && art == 4) lauf.bildslot = 3;
      break;
    case 12:
      bezug_satz(innenmessung ? 2 : 1);
      lauf.bildslot = 4;
      break;
    case 14:
      fnl_SatzAktion(8, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
      // The set's way of measuring as its first stored reading will set it,
      // so that the first point is evaluated against the reference block too.
      if (glob.satzmodus < 4) glob.satzmessart = 1;
      else if (glob.satzmodus == 4) glob.satzmessart = 2;
      bezug_satz(amp.satzart > 3 ? 2 : 1);
      if (amp.satzart == 5) {
        lauf.bezugsmass = glob.referenzmass;
        glob.ausdehnung_normal = lauf.referenzblockausdehnung;
      }
      break;
    default:
      break;
  }
}

// The name of a gauge-block set kind (1 to 4) in the task title: the
// language's text, as the set-kind list shows it.
const char* satzartname(int satzart) {
  switch (satzart) {
    case 1: return endmasssatztext2;
    case 2: return kerntext(1, 269);
    case 3: return kerntext(1, 195);
    case 4: return kerntext(1, 130);
    default: return nullptr;
  }
}

// Appends the text to the title, cut at its end.
void titel_anhaengen(char* titel, const char* text) { plat::append_text(titel, TITEL, text); }

// The instrument task's limit of each instrument kind (error term 0..6: fe,
// fu, fges, ft, fw, fmax, fme), shown in the heading of methods 9 to 11.
constexpr double serie_t::*pruefmittelgrenze[7] = {
    &serie_t::grenze_fe, &serie_t::grenze_fu,   &serie_t::grenze_fges, &serie_t::grenze_ft,
    &serie_t::grenze_fw, &serie_t::grenze_fmax, &serie_t::grenze_fme};
constexpr int fw_art = 4;                 // the kind measured at its own positions
constexpr double kein_fehlerwert = -1.0;  // an instrument kind not measured

// Heading line 1 of methods 9 to 11: " ", the instrument heading text, the
// instrument kind's name with its limit (kind 4 also the count of its
// positions), "  " and the unit text.
void pruefmittelkopf() {
  const int art = lauf.pruefmittelart >= 0 && lauf.pruefmittelart <= 6 ? lauf.pruefmittelart : 0;
  plat::copy_text(kopfzeile1, " ");
  plat::append_text(kopfzeile1, lauf.instrumenttext);
  if (const char* name = fncp_Fehlerbezeichnung(messsystem.fehlersatz ? 1 : 0, art, 1))
    plat::append_text(kopfzeile1, name);
  char wert[64];
  laengentext(wert, sizeof wert, serie.*pruefmittelgrenze[art]);
  plat::append_text(kopfzeile1, wert);
  if (art == fw_art) {
    char anzahl[16];
    std::snprintf(anzahl, sizeof anzahl, " (%d)", static_cast<int>(serie.fwanzahl));
    plat::append_text(kopfzeile1, anzahl);
  }
  plat::append_text(kopfzeile1, "  ");
  plat::append_text(kopfzeile1, anzeigeeinheit());
}

// The sub-method suffix of methods 2, 4, 13 and 15: the language's text once
// applied, else the built-in one.
void zusatz_anhaengen(char* titel, int uv) {
  const char* zusatz = uv == 1 ? zusatzinduktiv : zusatzmessbuegel;
  if (zusatz[0]) titel_anhaengen(titel, zusatz);
  else titel_anhaengen(titel, uv == 1 ? "induktiv" : "2 Messb\xFCgel");
}

// The sub-method of methods 2, 4, 13 and 15 in the title: sub-method 2 its
// name name2 after a blank, the others their suffix.
void untermethode_anhaengen(char* titel, int uv, const char* name2) {
  if (uv == 2) {
    titel_anhaengen(titel, " ");
    titel_anhaengen(titel, name2);
  } else {
    zusatz_anhaengen(titel, uv);
  }
}

}  // namespace

// Starts the counter unit and the serial channels: settles the counter unit
// when not yet settled (and starts the counter card's channels), restarts
// the second counter channel when the measuring-system mode 3 is entered or
// left, opens the serial sensor channels and the serial output port.
// Returns 1 when a sensor channel runs in mode 2, else 0.
extern "C" int fni_IniMesshardware(void) {
  if (glob.zaehlertyp == 0) {
    const Zaehlerart& art = zaehlerart(zaehler_aus_optionen());
    glob.zaehlertyp = art.code;
    if (art.simulation) {
      lauf.simulationsbetrieb = 1;
      return 0;
    }
    if (art.karte_starten) {
      art.karte_starten();
      glob.zaehlertyp = 0;
    }
    lauf.zweitkanalaktiv = akt.messsystemmodus == 3 ? 1 : 0;
  }
  if (glob.zaehlertyp != 0) {
    bool modus3 = akt.messsystemmodus == 3;
    if ((!modus3 && akt.messsystemmodus < 3 && lauf.zweitkanalaktiv) || (modus3 && !lauf.zweitkanalaktiv)) {
      if (const Zaehlerart& art = eingestellte_zaehlerart(); art.zweitkanal_starten)
        art.zweitkanal_starten();
      lauf.zweitkanalaktiv = modus3 ? 1 : 0;
      akt.ausgewertet = 0;
    }
  }

  int ergebnis = 0;
  int sensorport[2] = {0, 0};
  for (int c = 0; c < 2; ++c) {
    kanalsatz_t k = seriell.kanal[c];
    if (k.verwendung >= NICHTS) continue;
    int modus = 0;
    if (k.verwendung == ANZEIGE && glob.maschinentyp != 7) {
      k.baud = 3;
      k.paritaet = 2;
      k.datenbits = 1;
      k.stoppbits = 1;
      modus = lauf.seriellanzeige ? 2 : 1;
    }
    int port = c == 0 ? 1 : lauf.kanal2port;
    // Gauges and displays are opened without the data-logger check; only a
    // temperature instrument's channel asks for the logger.
    int pruefung = k.verwendung == 1 ? -1 : 0;
    thermio_aufrufe.IniRS232(port, baud_von(k.baud), k.paritaet, k.datenbits + 6, k.stoppbits, 0,
                             modus, pruefung);
    sensorport[c] = port;
    if (k.verwendung == SENSOR_MODUS2) ergebnis = 1;
  }

  int aus = fnl_OptionWert(10);
  if (aus > 2) aus = 0;
  einrichtung.ausgabeport = aus;
  // The output port has its own setting: a port that a sensor channel holds
  // keeps the sensor's settings and is not opened again.
  if (aus > 0 && aus != sensorport[0] && aus != sensorport[1]) {
    int baud = fnl_OptionWert(74) > 0 ? fnl_OptionWert(74) : STANDARD_BAUD;
    int datenbits = fnl_OptionWert(75) > 0 ? fnl_OptionWert(75) : STANDARD_DATENBITS;
    int p = fnl_OptionWert(76);
    int paritaet = p <= 1 ? 1 : p == 2 ? 2 : 0;
    int stoppbits = fnl_OptionWert(77) > 1 ? 2 : 1;
    thermio_aufrufe.IniRS232(aus, baud, paritaet, datenbits, stoppbits, 0, 0, 0);
  }
  return ergebnis;
}

namespace {

// Builds the task's title (method 19 with its type) and its two heading
// lines from the core's language texts and the task's values.
void aufgabentexte_bilden() {
  const int mv = amp.mv, uv = amp.uv;
  fnv_MessaufgabeText(1);
  if (mv == 19) {
    char typ[2] = {
        static_cast<char>('A' + (amp.unterart19 >= 0 && amp.unterart19 <= 7 ? amp.unterart19 : 0)),
        0};
    plat::append_text(lauf.aufgabentitel, " - Typ ");
    plat::append_text(lauf.aufgabentitel, typ);
  }

  plat::copy_text(kopfzeile2, "  ");
  if (mv != 12) {
    plat::copy_text(kopfzeile1, fncp_SollmassZeile(akt.zoll, mv));
    if (akt.mitabweichung) plat::copy_text(kopfzeile2, fncp_GrenzmassZeilen(akt.zoll));
  } else if (bericht.kugelwahl > 0.0) {
    plat::copy_text(kopfzeile1, fncp_KugelRolleZeile(akt.zoll));
    plat::copy_text(kopfzeile2, fncp_GrenzmassZeilen(akt.zoll));
  } else {
    plat::copy_text(kopfzeile1,
                    fncp_WertZeile(feldtext[uv == 1 ? 10 : 9], akt.nennmass, akt.zoll, 16));
    plat::copy_text(kopfzeile2,
                    fncp_WertZeile(feldtext[uv == 1 ? 9 : 10], lauf.maxausser, akt.zoll, 16));
  }
  if (mv >= 9 && mv <= 11) {
    plat::copy_text(kopfzeile2, "  ");
    pruefmittelkopf();
  }
  if (mv == 7 && glob.kegelverfahren != 4) plat::copy_text(kopfzeile2, "  ");
  if ((mv == 8 || mv < 7 || mv > 12) && glob.toleranzart > 1) {
    plat::copy_text(kopfzeile1, kopfzeile2);
    plat::copy_text(kopfzeile2, " ");
  }
}

}  // namespace

// The running task's title and heading lines built anew, in the language
// applied last, with their addresses handed out as the task start hands
// them out: a language chosen during a task names the task in its words.
extern "C" void fnv_Aufgabentexte(intptr_t* title, char** line1, char** line2) {
  aufgabentexte_bilden();
  if (title) *title = reinterpret_cast<intptr_t>(lauf.aufgabentitel);
  if (line1) *line1 = kopfzeile1;
  if (line2) *line2 = kopfzeile2;
}

// Starts a measuring task: settles and starts the counter unit, picks the
// method's reference, builds the title and the heading lines, reads the
// point count and decides which earlier results stay valid. Hands out the
// title's address, the two heading lines, the address of the picture text
// and the online-Z flag. Returns 1 only for method 2, sub-method 2 on
// machine type 1.
extern "C" int fnb_Messaufgabe(intptr_t* title, char** line1, char** line2, intptr_t* picture,
                               int32_t* online) {
  int mv = amp.mv, uv = amp.uv;
  lauf.bezugsmass = 0.0;
  lauf.tasterzone = 0;
  lauf.livezustand = -1;  // the task takes nothing before its first reading
  // The task's points have no taper values until its own fits store them.
  alle_kegelwerte_loeschen();
  lauf.bildslot = glob.toleranzart > 1 ? 7 : 0;
  if (frage_ausser_toleranz < 0) frage_ausser_toleranz = fnl_OptionWert(35) != 0 ? 1 : 0;
  // The special question of the tolerance: before the first task the
  // option decides; a question that is on is asked again at every task.
  if (glob.spezialfrage < 0) glob.spezialfrage = frage_ausser_toleranz;
  if (glob.spezialfrage > 0) glob.spezialfrage = 1;
  // The largest deviation belongs to this task: the result table finds it
  // anew from the task's own points.
  akt.groesstabweichung = 0.0;
  signalwarnungen_neue_aufgabe();

  if (glob.zaehlertyp == 0) {
    const Zaehlerart& art = zaehlerart(zaehler_aus_optionen());
    glob.zaehlertyp = art.code;
    if (art.simulation) {
      lauf.simulationsbetrieb = 1;
      messsystem.standart = 0;
    } else {
      if (art.aufgabe_starten) art.aufgabe_starten();
      fnv_IniDantrelGeraet();
    }
  }

  int an = (lauf.messkopfvariante && akt.messsystemmodus == 1) || par.onlinez ? 1 : 0;
  if (lauf.lasermessung && akt.messsystemmodus != 4) {
    if (glob.zaehlertyp < 122 || glob.zaehlertyp == ZAEHLER_IK220) {
      an = 1;
      akt.messsystemmodus = 1;
    }
    if (lauf.laserneustart) akt.ausgewertet = 0;
  }
  if (lauf.lasermessung == 3) an = 0;

  bezug_nach_verfahren();

  aufgabentexte_bilden();
  if (mv < 9 || mv > 11) {
    lauf.punktzahl = fni_PunktzahlLesen();
  } else {
    int n = serie.anzahl[0];
    lauf.punktzahl = n >= 1 && n <= PUNKTE_MAX ? n : 1;
    // Results are valid when the kind's stored result is evaluated (-1 marks
    // a kind not measured), so an instrument task goes on after a restart.
    const int art = lauf.pruefmittelart >= 0 && lauf.pruefmittelart <= 6 ? lauf.pruefmittelart : 0;
    akt.ausgewertet = serie.fehlerwert[art] != kein_fehlerwert ? mv : 0;
  }

  int a = akt.ausgewertet;
  bool satztyp1 = amp.satzauswertung == 1;
  if (mv == 1 && (a == 3 || (a == 14 && satztyp1))) a = 1;
  if (mv == 3 && (a == 1 || (a == 14 && satztyp1))) a = 3;
  if (mv == 5) a = 0;
  // Method 14 keeps its results only for a set of the same group; results
  // from before the program started (no group noted) are kept.
  if (mv == 14 && lauf.satzgruppe != 0 && lauf.satzgruppe != satzgruppe_der_art(amp.satzart)) a = 0;
  if (a != mv) a = 0;
  akt.ausgewertet = a;
  bool gueltig = a != 0 || ((mv == 2 || mv == 13 || mv == 15) && uv > 1);
  if (mv == 16 && gueltig) {
    // Method 16 keeps its results only for the layout they were taken in;
    // with the upper-side switch also for sub-method 1 and any layout.
    int layout = einrichtung.layoutzustand;
    bool oben = lauf.zbezugschalter != 0;
    if (uv == layout || (oben && (uv == 1 || layout != 0)) || layout == 4) {
      akt.mstelle = 1;
    } else {
      akt.mstelle = 0;
      lauf.reihe = oben ? 0 : 2;
    }
  } else {
    akt.mstelle = gueltig ? 1 : 0;
  }

  // An instrument of kind 5 measured in reference mode 2 goes on with the
  // zero offset its last reference point left.
  if (mv >= 9 && mv <= 11 && lauf.nullversatz_gemerkt) {
    lauf.nullversatz = lauf.nullversatz_kopie;
    lauf.nullversatz_gemerkt = 0;
  }

  if (fnl_OptionWert(101) != 0) fnv_WarteSekunden(TARNWIG_WARTEN_S);
  // The probe methods without the circle fit start at point 1.
  if ((mv == 2 || mv == 13 || mv == 15) && uv == 1 && !lauf.kreisanpassung) akt.mstelle = 1;

  // The task's first readings are corrected with the temperatures the
  // sensors read now.
  temperaturen_messen();

  for (auto& t : bildtext) t[0] = 0;
  plat::copy_text(bildtext[6], sprachtext(7, 15) ? sprachtext(7, 15) : "");
  if (title) *title = reinterpret_cast<intptr_t>(lauf.aufgabentitel);
  if (line1) *line1 = kopfzeile1;
  if (line2) *line2 = kopfzeile2;
  if (picture) *picture = reinterpret_cast<intptr_t>(bildtext[lauf.bildslot >= 0 && lauf.bildslot < BILDSLOTS ? lauf.bildslot : 0]);
  if (online) *online = an;
  return mv == 2 && uv == 2 && glob.maschinentyp == 1 ? 1 : 0;
}

// Builds the task title of the current method from the core's language
// texts into the work line, the stored task title and the protocol title.
extern "C" void fnv_MessaufgabeText(int variant) {
  int mv = amp.mv, uv = amp.uv;
  char titel[TITEL] = "";
  auto a = [](int i) { return aufgabentext[i]; };
  switch (mv) {
    case 1:
      if (uv == 1) {
        titel_anhaengen(titel, a(2));
        titel_anhaengen(titel, " ");
        titel_anhaengen(titel, a(3));
      } else if (konf.einstellnormalliste) {
        // The second variant takes over the setting standard chosen in its list.
        titel_anhaengen(titel, a(1));
        akt.einstellmass = konf.normal1wahl;
      } else {
        titel_anhaengen(titel, a(0));
      }
      break;
    case 2: case 13: case 15:
      titel_anhaengen(titel, a(mv == 2 ? 4 : mv == 13 ? 5 : 6));
      untermethode_anhaengen(titel, uv, a(7));
      break;
    case 3:
      // The thread over three wires, measured absolutely or against the
      // setting standard, named as its sub-method keys are.
      titel_anhaengen(titel, kerntext(7, 31));
      titel_anhaengen(titel, " - ");
      titel_anhaengen(titel, variantentext[uv > 0 ? 1 : 0]);
      break;
    case 4:
      titel_anhaengen(titel, a(13));
      if (variant == 1) untermethode_anhaengen(titel, uv, a(14));
      break;
    case 5: titel_anhaengen(titel, a(15)); break;
    case 6: titel_anhaengen(titel, a(16)); break;
    case 7:
      if (uv == 1 || uv == 2) titel_anhaengen(titel, a(17 + (uv - 1) * 2 + (innenmessung ? 1 : 0)));
      else titel_anhaengen(titel, a(innenmessung ? 18 : 17));
      break;
    case 8: case 16:
      // The taper thread (with probe for method 16), outside or inside as
      // its sub-method keys name it.
      titel_anhaengen(titel, mv == 8 ? variantentext[3] : kerntext(7, 32));
      titel_anhaengen(titel, " - ");
      titel_anhaengen(titel, variantentext[uv > 0 ? 10 : 9]);
      break;
    case 9: titel_anhaengen(titel, messmittelaufgabe[uv >= 0 && uv <= 2 ? uv : 0]); break;
    case 10: titel_anhaengen(titel, messmittelaufgabe[uv > 0 ? 4 : 3]); break;
    case 11: titel_anhaengen(titel, messmittelaufgabe[uv >= 0 && uv <= 1 ? 5 + uv : 6]); break;
    case 12:
      // The gear or spline, with its outer or inner toothing.
      titel_anhaengen(titel, kerntext(7, 33));
      titel_anhaengen(titel, " - ");
      titel_anhaengen(titel, variantentext[innenmessung ? 7 : 6]);
      break;
    case 14:
      if (const char* name = satzartname(amp.satzart)) titel_anhaengen(titel, name);
      break;
    case 17: case 19: titel_anhaengen(titel, a(21)); break;
    default: break;
  }
  plat::copy_text(zeilenpuffer, titel);
  plat::copy_text(lauf.aufgabentitel, titel);
  plat::copy_text(akt.prot, titel);
}

// The number of points of the task: the task's point setting less one (its
// reference point; the number a quality-system task gives in its place), or
// the taper point count when both taper flags are set, replaced by the first
// line of mscomment.txt when it holds 1..20, and by the gauge-block set's
// count for method 14.
extern "C" int fni_PunktzahlLesen(void) {
  // The setting is the task's own, not the highest point completed (which
  // a method change clears and each run moves), so repeated tasks keep the
  // operator's count.
  lauf.punktzahl = lauf.punkteinstellung - 1;
  // A quality-system task that gives its number of points measures that
  // many.
  if (mesysaufgabe == 1 && aufgabenpunkte >= 1 && aufgabenpunkte <= PUNKTE_MAX) lauf.punktzahl = aufgabenpunkte;
  if (akt.kegelflag1 != 0 && akt.kegelflag2 != 0 && lauf.kegelpunktzahl >= 1 &&
      lauf.kegelpunktzahl <= PUNKTE_MAX)
    lauf.punktzahl = lauf.kegelpunktzahl;
  if (FILE* f = plat::open_file("mscomment.txt", "r")) {
    char zeile[82];
    if (std::fgets(zeile, sizeof zeile, f)) {
      int n = std::atoi(zeile);
      if (n >= 1 && n <= PUNKTE_MAX) lauf.punktzahl = n;
    }
    std::fclose(f);
  }
  if (amp.mv == 14) lauf.punktzahl = fnl_SatzParam(0, 0);
  return lauf.punktzahl;
}
