// Taking the readings of a measuring point: the take, delete, reversal and
// clear actions of the series with its list, mean and spread; the close of
// a series; the poll of the external triggers (counter-card latch inputs,
// foot switch, serial probe display, encoder box, IBR probe); the measuring
// keys that are enabled; and one reading through the stand's probing cycle.
#include <cmath>
#include <cstdio>

#include "config/parameter_internal.h"
#include "files/record_columns.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/zustand.h"
#include "placeholders.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "run/device_calls.h"
#include "run/run_internal.h"
#include "run/stand_loop.h"
#include "service/service.h"

using namespace kalk;

namespace {

constexpr double STAND_GUELTIG = 9999.0;  // stand readings from here on are not taken
constexpr double STAND_SPRUNG = 2.0;      // a jump of the stand's reading that skips a state (mm)
constexpr double Z_LISTE = 1000.0;        // a Z value below this is listed with the reading
constexpr int TEXT = 32;

char mittelwerttext[TEXT] = " ";
char streuungstext[TEXT] = " ";
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(mittelwerttext, streuungstext);

// Whether the method is an instrument method (9..11).
bool instrumentverfahren() { return amp.mv >= 9 && amp.mv <= 11; }

// The number of readings the series of the point needs.
int sollanzahl() {
  int n = akt.messungenpropunkt;
  bool punkt = akt.mstelle > 0;
  if (instrumentverfahren()) {
    if (lauf.pruefmittelart == 4) {
      if (n < 5) n = 5;
    } else {
      n = akt.mstelle == 0 ? 16 : serie.messungenpropunkt;
    }
  }
  if ((glob.kegelverfahren == 3 || amp.mv == 0) && punkt) n = REIHE_MAX;
  if (amp.mv == 15 && amp.uv == 1 && punkt) n = 1;
  if (lauf.xyzmodus && punkt && n < 3) n = 3;
  if (n < 1) n = 1;
  if (n > REIHE_MAX) n = REIHE_MAX;
  return n;
}

// Appends a reading (already less the zero offset) with its Z and yoke
// values; false when the series is full.
void anhaengen(double wert, double z, double y) {
  int k = ++lauf.punktanzahl;
  lauf.punktwerte[k] = wert;
  lauf.punktz[k] = z;
  lauf.punkty[k] = y;
  lauf.punkttaster[k] = wert - lauf.tasteranteil;
  lauf.punktzweit[k] = lauf.zachsaktiv ? achswert[1] : 0.0;
}

// The yoke and Z of a reading: in xyz mode the fixed values when no yoke or
// Z display is fitted.
void yz_werte(double& y, double& z) {
  y = lauf.ywert;
  z = lauf.zwert;
  if (lauf.xyzmodus) {
    if (!lauf.jochgeraet) y = lauf.xyzfest[0];
    if (!lauf.onlinezanzeige && !lauf.messkopfvariante && !lauf.lasermessung) z = lauf.xyzfest[1];
  }
}

// Whether the reading's Z is to come from the online Z read (online Z
// display, measuring head or laser; off line nothing is read) and that read
// has failed: the reading then has no Z position to store.
bool zwert_fehlt() {
  if (akt.messsystemmodus == 4) return false;
  if (!lauf.onlinezanzeige && !lauf.messkopfvariante && !lauf.lasermessung) return false;
  return lauf.zwert >= KEIN_ZWERT;
}

// The take of a reading (type 1 key, 5 trigger).
void aufnehmen(int typ, int n) {
  plat::beep(0xFFFFFFFF);
  if (lauf.punktanzahl >= n) return;
  double wert;
  if (stand_motorisch()) {
    if (typ == 5 && (lauf.suchrichtung == 1 || lauf.suchrichtung == -1)) {
      // A trigger during the direction search drives the stand on instead.
      if (vertikal_aufrufe.vuddephase(1) == 2) fnv_StandAbheben(2.0);
      else fnd_StandUmkehr();
      lauf.umkehrgestartet = 0;
      lauf.umkehrneustart = 1;
      return;
    }
    if (zwert_fehlt()) return;
    if (typ == 5 && vertikal_aufrufe.truvofuss()) fnv_WarteSekunden(1.0);
    wert = fnd_StandMesswert(typ);
    // A cycle that read nothing, failed or was cut short is no reading.
    if (lauf.standfehler != 0 || wert >= STAND_GUELTIG) return;
  } else {
    // The current value holds the last good reading after a failed one:
    // a take without a good reading (X, or Z where it is read) is refused.
    if (!messwert_vorhanden() || zwert_fehlt()) return;
    wert = achswert[4];
  }
  double y, z;
  yz_werte(y, z);
  double gelesen = wert - lauf.nullversatz;
  if (lauf.geraetepruefung) {
    int ziel = akt.punkte + 1;
    if (lauf.pruefmittelart == 5)
      gelesen = z - gelesen + lauf.pruefmittelmass2 + messmittel_zielposition(5, ziel);
    else if (lauf.pruefmittelart == 4)
      gelesen = z - gelesen + lauf.pruefmitteloffset + messmittel_zielposition(4, ziel);
  }
  anhaengen(gelesen, z, y);
  fnv_V24OutWert(wert, 0);
  lauf.richtungszustand = 0;
}

// Removes reading i (1..count); the readings after it move down.
void loeschen(int index) {
  if (index < 1 || index > lauf.punktanzahl) return;
  eintraege_nachruecken(index, lauf.punktanzahl, lauf.punktwerte, lauf.punktz, lauf.punkty,
                        lauf.punkttaster, lauf.punktzweit);
  --lauf.punktanzahl;
}

// The series list in the page lines: reading i on line i + 1, ended by a
// line holding a single blank.
void liste_schreiben() {
  bool punkt = akt.mstelle > 0;
  for (int i = 1; i <= lauf.punktanzahl; ++i) {
    char* zeile = seitenzeile[i];  // line i + 1 of the core's numbering
    bool mit_z = lauf.punktz[i] < Z_LISTE;
    if (lauf.xyzmodus) std::snprintf(zeile, ZEILENBREITE, "%2d xyz=", i);
    else if (mit_z && !lauf.breiteliste) std::snprintf(zeile, ZEILENBREITE, "%3d  x=", i);
    else std::snprintf(zeile, ZEILENBREITE, "%5d     x=", i);
    char w[TEXT];
    live_werttext(w, sizeof w, lauf.punktwerte[i], 10, nachkomma, akt.zoll);
    plat::append_text(zeile, ZEILENBREITE, w);
    if (mit_z && !(lauf.xyzmodus && punkt)) {
      if (lauf.geraetepruefung) {
        plat::append_text(zeile, ZEILENBREITE, "  <--");
      } else if (glob.maschinentyp != 2 && glob.maschinentyp != 4) {
        plat::append_text(zeile, ZEILENBREITE, "   z=");
        live_werttext(w, sizeof w, lauf.punktz[i], 10, nachkomma, akt.zoll);
        plat::append_text(zeile, ZEILENBREITE, w);
      }
    }
    if (lauf.xyzmodus && punkt) {
      live_werttext(w, sizeof w, lauf.punkty[i], 10, nachkomma, akt.zoll);
      plat::append_text(zeile, ZEILENBREITE, w);
      live_werttext(w, sizeof w, lauf.punktz[i], 10, nachkomma, akt.zoll);
      plat::append_text(zeile, ZEILENBREITE, w);
    }
  }
  plat::copy_text(seitenzeile[lauf.punktanzahl + 1], ZEILENBREITE, " ");
}

// Means, spread and their texts.
void statistik() {
  int k = lauf.punktanzahl;
  double s = 0, sz = 0, sy = 0, st = 0;
  double groesst = 0, kleinst = 0;
  for (int i = 1; i <= k; ++i) {
    double v = lauf.punktwerte[i];
    s += v;
    sz += lauf.punktz[i];
    sy += lauf.punkty[i];
    st += lauf.punkttaster[i];
    if (i == 1 || v > groesst) groesst = v;
    if (i == 1 || v < kleinst) kleinst = v;
  }
  lauf.punktstreuung = -1.0;
  lauf.spannweite = k > 0 ? groesst - kleinst : 0.0;
  lauf.mittelwert = k ? s / k : 0.0;
  lauf.zmittel = k ? sz / k : 0.0;
  lauf.ymittel = k ? sy / k : 0.0;
  lauf.tastermittel = k ? st / k : 0.0;
  bool strich =
      (glob.kegelverfahren == 3 || glob.kegelverfahren == 5 || amp.mv == 16) && akt.mstelle > 0;
  if (k == 0) plat::copy_text(mittelwerttext, " ");
  else if (strich) plat::copy_text(mittelwerttext, "   -");
  else
    live_werttext(mittelwerttext, sizeof mittelwerttext, lauf.mittelwert, 10, nachkomma, akt.zoll);
  if (k >= 3) {
    double q = 0;
    for (int i = 1; i <= k; ++i)
      q += (lauf.punktwerte[i] - lauf.mittelwert) * (lauf.punktwerte[i] - lauf.mittelwert);
    lauf.punktstreuung = std::sqrt(q / (k - 1));
    if (strich) plat::copy_text(streuungstext, "   -");
    else
      live_werttext(streuungstext, sizeof streuungstext, lauf.punktstreuung, 10, nachkomma,
                    akt.zoll);
  } else {
    plat::copy_text(streuungstext, strich ? "   -" : " ");
  }
}

// Return code of an action by the count held and the method.
int rueckgabe(int n) {
  int k = lauf.punktanzahl;
  int mv = amp.mv, kv = glob.kegelverfahren;
  bool punkt = akt.mstelle > 0;
  int r = k >= REIHE_MAX ? 1 : k >= n ? 3 : 2;
  if (instrumentverfahren() && lauf.pruefmittelart == 4 && k < 5) r = 4;
  if ((kv == 3 || kv == 5) && punkt && k < 2) r = 4;
  if (kv == 6 && punkt && k < 2 && !lauf.kegelabstand64) r = 4;
  if (mv == 16 && punkt && k < 2 && lauf.reihe < 2) r = 4;
  if (mv == 15 && amp.uv == 0 && punkt && k < 3) r = 4;
  if (mv == 16 && amp.uv == 0 && einrichtung_flag_a() && einrichtung_flag_b()) r = 2;
  return r;
}

}  // namespace

// Whether a reading is there to take: always on a motor stand or off line, else when the last
// live reading was good or the laser is starting.
bool kalk::messwert_vorhanden() {
  if (stand_motorisch() || akt.messsystemmodus == 4) return true;
  return lauf.livezustand == 0 || lauf.livezustand == 3;
}

// The actions of a point's series: type 1 take (key), 5 take (trigger), 2
// delete reading `index`, 3 take the reversal value, 4 clear. Rewrites the
// series list, hands out the mean text and points the spread argument to
// the spread text; the fit result of the point-fit methods goes to fit.
// Returns 1 the series is full (20), 3 the required number is reached, 2 go
// on, 4 not enough readings yet.
extern "C" int fnl_MessAktionen(int type, int index, intptr_t* meanText, char** spreadText,
                                int32_t* fit) {
  int n = sollanzahl();
  switch (type) {
    case 1:
    case 5: aufnehmen(type, n); break;
    case 2: loeschen(index); break;
    case 3:
      // The reversal value is taken with the current Z: not without one.
      if (lauf.punktanzahl < n && !zwert_fehlt()) {
        double y, z;
        yz_werte(y, z);
        anhaengen(achswert[5] - lauf.nullversatz, z, y);
        achswert[5] = achswert[4];
        fnv_V24OutWert(lauf.punktwerte[lauf.punktanzahl] + lauf.nullversatz, 0);
        lauf.richtungszustand = 0;
      }
      break;
    default: break;
  }
  statistik();
  if (type == 4) lauf.punktanzahl = 0;
  liste_schreiben();
  if (amp.mv == 16 && akt.mstelle > 0 && lauf.reihe == 0) {
    if (lauf.punktanzahl == 0) {
      lauf.zschrittgesetzt = 0;
      lauf.zschritt = 0;
    } else if (!lauf.zschrittgesetzt) {
      lauf.zschrittstart = lauf.punktz[1] - lauf.zversatz;
      lauf.zschrittgesetzt = 1;
    }
  }
  if (meanText) *meanText = reinterpret_cast<intptr_t>(mittelwerttext);
  if (spreadText) *spreadText = streuungstext;
  if (fit) *fit = 0;
  if (akt.mstelle > 0 && lauf.punktanzahl > 0) {
    if (lauf.xyzmodus && amp.mv != 19 && lauf.reihe == 0) {
      int f = fni_EbeneAnpassen(akt.mstelle, lauf.punktwerte, lauf.punkty, lauf.punktz,
                                lauf.punktanzahl);
      if (fit) *fit = f;
      streuungstext[0] = 0;
    } else if (amp.mv == 19) {
      int f = lauf.reihe == 1 || amp.unterart19 < 4
                  ? fni_EbeneAnpassen(akt.mstelle, lauf.punktwerte, lauf.punkty, lauf.punktz,
                                      lauf.punktanzahl)
                  : (fni_Schwerpunkt(akt.mstelle, lauf.punktwerte, lauf.punkty, lauf.punktz,
                                     lauf.punktanzahl),
                     0);
      if (fit) *fit = f;
    }
  }
  lauf.aktionsergebnis = rueckgabe(n);
  return lauf.aktionsergebnis;
}

// Closes a series. finish 1: the results of the point count as valid
// (returns 1) once a point above 0 is reached, else 0. Any other value for
// methods 9 to 11: 2 when too few points were measured, else 0.
extern "C" int fnl_MessAbbruch(int finish) {
  int mv = amp.mv;
  if (finish == 1) {
    akt.ausgewertet = 0;
    bool ausnahme = akt.mstelle == 1 && ((mv == 2 && amp.uv == 2) || instrumentverfahren());
    if (akt.mstelle > 0 && !ausnahme) {
      akt.ausgewertet = mv;
      // Method 14 notes the group of its set: the results stay valid for
      // sets of the same group only.
      if (mv == 14) lauf.satzgruppe = satzgruppe_der_art(amp.satzart);
      if ((mv == 2 || mv == 13 || mv == 15) && amp.uv == 1 && !lauf.kreisanpassung)
        akt.ausgewertet = 0;
      return 1;
    }
    return 0;
  }
  if (instrumentverfahren()) {
    int art = lauf.pruefmittelart;
    if ((art == 1 || art == 2) && akt.punkte < serie.anzahl[0] && !lauf.pruefmittelumkehr) return 2;
    if ((art == 0 || art == 5 || art == 6) && akt.punkte < 2) return 2;
  }
  return 0;
}

// Polls the external triggers once; true when one fired.
extern "C" int fnb_MwExtern(void) {
  if (lauf.lasermessung == 3 || lauf.zweikartenmodus) return 0;
  if (lauf.latchverzoegerung < 0.0) lauf.latchverzoegerung = fnl_OptionWert(27) * 0.01;
  bool ausgeloest = false;
  if (fni_TasterAktiv() == 2 && IBR_wert(10, 0) > 1.0) ausgeloest = true;
  if (const Zaehlerart& art = eingestellte_zaehlerart(); art.ausloeser_abfragen)
    art.ausloeser_abfragen(ausgeloest);
  if (einrichtung.encoderbox) {
    lauf.lesefehler = thermio_aufrufe.Dantrel_check(6, 0, 0, 0, nullptr);
    if (lauf.lesefehler > 2) ausgeloest = true;
  }
  if (lauf.punktzahl < akt.mstelle) return 0;
  return ausgeloest ? 1 : 0;
}

// The measuring keys 1..4 that are enabled, whether the take key is, and
// whether the probe has just been calibrated.
extern "C" void fnv_InitMesstasten(int32_t* key1, int32_t* key2, int32_t* key3, int32_t* key4,
                                   int32_t* take, int32_t* calibrated) {
  int mv = amp.mv, uv = amp.uv, kv = glob.kegelverfahren;
  int32_t k[5] = {0, 1, 1, 1, 1};
  bool aus = mv == 5 || (mv >= 8 && mv <= 11) || (mv == 7 && kv == 4) ||
             ((mv == 2 || mv == 13 || mv == 15) && uv > 0) || (mv == 4 && uv == 1);
  if (aus) k[1] = k[2] = k[3] = k[4] = 0;
  if (mv == 1 && uv == 1) k[3] = k[4] = 0;
  if (glob.maschinentyp == 8 && mv == 2 && uv == 2) {
    k[1] = k[3] = lauf.spiegel ? 1 : 0;
    k[2] = k[4] = lauf.spiegel ? 0 : 1;
  }
  if (mv == 7 && kv == 3 && akt.mstelle > 0 && lauf.reihe) {
    if (lauf.spiegel) k[2] = k[4] = 0;
    else k[1] = k[3] = 0;
  }
  if (mv == 10 || (mv == 11 && lauf.pruefmittelart == 5)) k[1] = k[2] = 1;
  int32_t nimm = 1, kal = 0;
  if (lauf.tasterzone != 0) {
    if (lauf.kalibrierzustand == 3) {
      if (lauf.spiegel) k[1] = 1;
      else k[2] = 1;
    }
    if (lauf.tasterzone != 3 || lauf.kalibrierzustand < 3) nimm = 0;
    if (lauf.kalibrierzustand == 2) {
      kal = 1;
      lauf.kalibrierzustand = 3;
    }
    if (lauf.tasteroffsetzustand == 2) {
      lauf.tasteroffsetzustand = 1;
      kal = 1;
    }
  }
  if (lauf.geraetepruefung) k[1] = k[2] = 0;
  if (lauf.immeraufnehmen) nimm = 1;
  if (lauf.richtungszustand == 1 || lauf.richtungszustand == 3) nimm = 0;
  if (lauf.punktanzahl >= REIHE_MAX) nimm = 0;
  if (!messwert_vorhanden() || zwert_fehlt()) nimm = 0;
  if (lauf.pruefmittelart == 5 && instrumentverfahren() && lauf.pruefmitteloption != 2) nimm = 0;
  if (lauf.punktzahl < akt.mstelle) nimm = k[3] = k[4] = 0;
  if (lauf.lasermessung && lauf.laserneustart && !lauf.simulationsbetrieb) nimm = k[3] = k[4] = 0;
  if (key1) *key1 = k[1];
  if (key2) *key2 = k[2];
  if (key3) *key3 = k[3];
  if (key4) *key4 = k[4];
  if (take) *take = nimm;
  if (calibrated) *calibrated = kal;
}

// One reading through the stand's probing cycle (type 5 a trigger take):
// the value read at contact; 100000 when the stand reported an error, the
// cycle ran past the time limit or the operator aborted it; 0 when no value
// was read. `standfehler` tells which (0 value read).
extern "C" double fnd_StandMesswert(int type) {
  if (fnl_OptionWert(65) || (messsystem.standart >= 2 && messsystem.standart <= 4))
    return fnd_StandAntasten(type);
  double vorher = 0.0;
  auto bereich = [](int z) { return z >= 1 && z <= 13; };
  return standschleife(1, bereich, [&](int& z, double& ergebnis) {
    double v = 0.0;
    if (type == 5 && z == 2) z = 4;
    switch (z) {
      case 6: z = 7; [[fallthrough]];
      case 2:
      case 7:
      case 11:
        if (standlesen(v)) vorher = v;
        return false;
      case 3:
      case 12:
        if (standlesen(v) && std::fabs(v - vorher) > STAND_SPRUNG) ++z;
        return false;
      case 9:
        if (standlesen(v)) {
          ergebnis = v;
          lauf.standfehler = 0;
        }
        return type == 5;  // a trigger take ends the cycle here
      default: return false;
    }
  });
}
