// Reversal-point search of the measuring run: the direction search follows
// the current value in a chosen direction and reports the turning point
// once the value has come back by a threshold (the reversal value that a
// take picks up); the difference search shows how far the current value
// lies from the stored turning point within a window. On a motorised stand
// the stand loops drive the stand's probing step machine and read the axis
// at the right states; every loop ends after a time limit or on the
// operator's abort.
#include <cmath>

#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/zustand.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "run/run_internal.h"
#include "run/stand_loop.h"

using namespace kalk;

namespace {

constexpr int TEXT = 32;
constexpr double SPANNE = 0.006;         // bar span of the difference display (mm)
constexpr double SPANNE_TASTER = 0.018;  // with the probe read
constexpr double FENSTER_ENG = 0.025;    // windows of the difference search (mm)
constexpr double FENSTER_ENG4 = 0.06;
constexpr double FENSTER_WEIT = 0.2;
constexpr double ABHEBEN_SPRUNG = 2.0;  // probing: a change that advances a state (mm)
constexpr double UMKEHR_SPRUNG = 4.0;   // reversal cycle: a change that advances a state
constexpr double ANTAST_FALL = 0.1;     // probing: a fall that goes straight to contact
constexpr double UMKEHR_FALL = 0.001;
constexpr double RUHE = 0.00001;  // at rest: fell by less than this
constexpr double RUHE_WARTEN_S = 0.1;

char umkehrtext[TEXT] = "";
char letzterumkehr[TEXT] = "";
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(umkehrtext, letzterumkehr);

// Whether the current value is a whole reading to search on: the last live
// reading was good or the laser is starting (off line the value is the one
// entered). After a failed reading the current value is the last good one,
// or, when a measuring-head channel failed, X with the other channel only;
// neither may become the tracked extreme.
bool suchwert_gut() {
  return akt.messsystemmodus == 4 || lauf.livezustand == 0 || lauf.livezustand == 3;
}

// One step of the direction search on the current value.
void richtungsschritt() {
  double jetzt = achswert[4];
  int r = lauf.suchrichtung;
  double b = umkehrschwelle();
  if (lauf.umkehrneustart) {
    achswert[5] = jetzt;
    lauf.umkehrneustart = 0;
  }
  double d = (jetzt - achswert[5]) * r;
  if (d > 0.0) {
    if (lauf.umkehrgestartet || d > b) {
      achswert[5] = jetzt;
      lauf.umkehrgestartet = 1;
    }
  } else if (!lauf.umkehrgestartet) {
    achswert[5] = jetzt;
  } else if (d < -b) {
    lauf.suchrichtung = 2 * r;
    plat::beep(0xFFFFFFFF);
  }
}

// One step of the difference search on the current value.
void differenzschritt() {
  double jetzt = achswert[4];
  int m = lauf.umkehrmodus;
  double b = umkehrschwelle();
  double d = (jetzt - achswert[5]) * m;
  if (d > 0.0) {
    if (lauf.umkehrgestartet || d > b) {
      achswert[5] = jetzt;
      lauf.umkehrwert = jetzt;
      lauf.umkehrgestartet = 1;
    }
  } else if (!lauf.umkehrgestartet) {
    achswert[5] = jetzt;
  } else if (d < -b) {
    lauf.umkehrmodus = 2;
    lauf.umkehrwert = achswert[5];
    plat::beep(0xFFFFFFFF);
  } else {
    lauf.umkehrwert = jetzt;
  }
}

// The difference text and its first changed character.
void differenztext(double differenz, intptr_t* text, int32_t* first) {
  live_werttext(umkehrtext, sizeof umkehrtext, differenz, 10, nachkomma, akt.zoll);
  if (first) *first = fni_TextVergleich(letzterumkehr, umkehrtext, vergleichslaenge);
  plat::copy_text(letzterumkehr, umkehrtext);
  if (text) *text = reinterpret_cast<intptr_t>(umkehrtext);
}

// The position p held within 0..w, whole.
int begrenzt(double p, int w) {
  if (p < 0.0) return 0;
  if (p > w) return w;
  return static_cast<int>(p);
}

// Whether the stand probes (option 65, or a measuring-probe stand).
bool antastend() {
  return fnl_OptionWert(65) || (messsystem.standart >= 2 && messsystem.standart <= 4);
}

}  // namespace

namespace kalk {

// The reversal threshold (mm) of the task: small for method 4, fixed in a probe zone, else from
// option 57 (method 1 and 14 with their own).
double umkehrschwelle() {
  int mv = amp.mv, uv = amp.uv;
  if (mv == 4 && uv != 1) return akt.mstelle == 0 || uv > 1 ? 0.002 : 0.01;
  if (lauf.tasterzone != 0) return 0.004;
  if (lauf.umkehrschwelle < 0.0) {
    int o = fnl_OptionWert(57);
    int e = o < 4 || o > 20 ? 6 : o;
    lauf.umkehrschwelle = e * 0.0001;
    lauf.umkehrschwelle14 = o > 0 ? lauf.umkehrschwelle : 0.0004;
  }
  return mv == 1 || mv == 14 ? lauf.umkehrschwelle14 : lauf.umkehrschwelle;
}

// Reads the stand's axis into wert; false when the reading failed.
bool standlesen(double& wert) {
  int32_t fehler = 0;
  double v = fnd_AchsMesswert(akt.messsystemmodus == 2 ? 1 : 0, &fehler, 1);
  if (fehler != 0) return false;
  wert = v;
  return true;
}

// Whether the stand is motor-driven (a stand kind and not the off-line mode).
bool stand_motorisch() { return messsystem.standart != 0 && akt.messsystemmodus != 4; }

// The stand clock starts now.
Standuhr::Standuhr() : start_ms_(plat::ticks_ms()) {}

// Whether the stand's move is over: cancelled by the operator or beyond its time limit; either
// marks stand fault 3.
bool Standuhr::abgelaufen() const {
  bool ende = false;
  if (lauf.standabbruch) {
    lauf.standabbruch = 0;
    ende = true;
  }
  if (plat::ticks_ms() - start_ms_ > static_cast<uint64_t>(lauf.standzeitgrenze * 1000.0))
    ende = true;
  if (ende) lauf.standfehler = 3;
  return ende;
}

}  // namespace kalk

// A reversal key: -4 direction search downwards, -3 upwards, -2 difference
// search in the narrow window downwards, -1 in the wide window upwards; any
// other key stops the direction search. Returns 0, or -1 without any action
// while the last reading had an error.
extern "C" int fnl_Umkehrtaste(int key) {
  if (lauf.lesefehler != 0) return -1;
  lauf.umkehrgestartet = 0;
  achswert[5] = achswert[4];
  lauf.umkehrmodus = 0;
  lauf.umkehrwert = 0.0;
  switch (key) {
    case -4: lauf.suchrichtung = -1; break;
    case -3: lauf.suchrichtung = 1; break;
    case -2:
    case -1:
      lauf.umkehrmodus = key == -2 ? -1 : 1;
      lauf.umkehrfenster = key == -1                   ? FENSTER_WEIT
                           : amp.mv == 4 && amp.uv > 0 ? FENSTER_ENG4
                                                       : FENSTER_ENG;
      if (stand_motorisch()) {
        // The stand's reversal cycle gives the extreme; without a value the
        // current value stays.
        double v = fnd_StandUmkehr();
        if (lauf.standfehler == 0 && v < STANDFEHLER) achswert[5] = v;
      }
      break;
    default: lauf.suchrichtung = 0; break;
  }
  return 0;
}

// The reversal display of a tick: one step of the running search (none on
// a reading that is not whole); the difference to a found turning point as
// text and bar. Arguments: state out
// (0, 1 searching, 2 started or found), the text handed out, its first
// changed character, the bar position, the bar width in (the last direction
// out once a difference point is found). Returns 1 when a direction-search
// point was found and the series has room for it, else 0.
extern "C" int fnl_UmkehrpunktAnzeige(int32_t* state, intptr_t* text, int32_t* first, int32_t* bar,
                                      int32_t* width) {
  int w = width ? *width : 0;
  int32_t zustand = 0;
  if (bar) *bar = 0;
  lauf.umkehrbalken = 0;
  if (lauf.umkehrmodus == 1 || lauf.umkehrmodus == -1) {
    if (suchwert_gut()) differenzschritt();
    zustand = lauf.umkehrgestartet ? 2 : 1;
    lauf.umkehrbalken = zustand - lauf.umkehrmodus + 1;
    lauf.umkehrletzterichtung = lauf.umkehrmodus;
  }
  if (lauf.umkehrmodus == 2) {
    double differenz = achswert[4] - lauf.umkehrwert;
    differenztext(differenz, text, first);
    zustand = 0;
    double s = lauf.tasterzone != 0 ? SPANNE_TASTER : SPANNE;
    int p = begrenzt(w * (s / 2.0 + differenz) / s, w);
    if (lauf.umkehrletzterichtung > 0 && p < 5) p = 8;
    if (lauf.umkehrletzterichtung < 0 && p > 258) p = 256;
    if (bar) *bar = p;
    if (width) *width = lauf.umkehrletzterichtung;
  }
  int ergebnis = 0;
  if (lauf.suchrichtung == 1 || lauf.suchrichtung == -1) {
    if (suchwert_gut()) richtungsschritt();
    zustand = lauf.umkehrgestartet ? 2 : 1;
    lauf.umkehrbalken = zustand - lauf.suchrichtung + 1;
  }
  if (lauf.suchrichtung == 2 || lauf.suchrichtung == -2) {
    zustand = 2;
    lauf.umkehrgestartet = 0;
    lauf.suchrichtung /= 2;
    ergebnis = lauf.punktanzahl < REIHE_MAX ? 1 : 0;
  }
  if (state) *state = zustand;
  return ergebnis;
}

// The difference display of the window search: the current value against
// the tracked extreme as text and bar. Arguments as fnl_UmkehrpunktAnzeige;
// the width argument returns the bar end. Returns 0.
extern "C" int fnl_UmkehrpunktAnzeigeLMM(int32_t* state, intptr_t* text, int32_t* first,
                                         int32_t* bar, int32_t* width) {
  double differenz = achswert[4] - achswert[5];
  differenztext(differenz, text, first);
  int w = (width ? *width : 0) - 7;
  if (w < 0) w = 0;
  double f = lauf.umkehrfenster > 0.0 ? lauf.umkehrfenster : FENSTER_WEIT;
  int p = begrenzt(w * (f / 2.0 + differenz) / f, w);
  if (bar) *bar = p;
  if (width) *width = p + 7;
  int32_t zustand;
  if (std::fabs(differenz) >= f / 2.0) zustand = 1;
  else zustand = lauf.umkehrmodus <= 0 ? 2 : 0;
  if (state) *state = zustand;
  return 0;
}

// Lifts the stand by a distance (mm): drives the step machine through its
// lift states until the reading has changed by more than the distance.
// Nothing off-line or for a distance of 0 or less.
extern "C" void fnv_StandAbheben(double distance) {
  if (akt.messsystemmodus == 4 || distance <= 0.0) return;
  double start = 0.0;
  standlesen(start);
  auto bereich = [](int z) { return z >= 11 && z <= 13; };
  standschleife(11, bereich, [&](int& z, double&) {
    double v = 0.0;
    if ((z == 12 || z == 13) && standlesen(v) && std::fabs(v - start) > distance) ++z;
    return false;
  });
  if (lauf.standfehler == 1) lauf.standfehler = 0;  // a lift reads no value
}

// One reading through the probing cycle of a stand with a motor and pump
// unit (type 5 a trigger take): the value at rest on contact; 100000 on a
// stand error, the time limit or an abort; 0 when no value was read.
extern "C" double fnd_StandAntasten(int type) {
  double letzter = 0.0;
  standlesen(letzter);
  auto bereich = [](int z) { return (z >= 1 && z <= 29) || z == 266; };
  return standschleife(type == 5 ? 25 : 21, bereich, [&](int& z, double& ergebnis) {
    double v = 0.0;
    switch (z) {
      case 22:
        if (standlesen(v)) {
          z = letzter - v > ANTAST_FALL ? 25 : 23;
          letzter = v;
        }
        break;
      case 24:
      case 28:
        if (standlesen(v) && std::fabs(v - letzter) > ABHEBEN_SPRUNG) ++z;
        break;
      case 25:
        if (standlesen(v)) letzter = v;
        break;
      case 26:
      case 266: {
        bool kontakt266 = z == 266;
        if (!standlesen(v)) break;
        if (letzter - v < RUHE) {
          fnv_WarteSekunden(RUHE_WARTEN_S);
          double v2 = v;
          if (standlesen(v2) && v - v2 < RUHE && (messsystem.standart != 3 || kontakt266)) {
            ergebnis = v2;
            lauf.standfehler = 0;
            z = 27;
            if (type == 5) z = messsystem.standart >= 2 && messsystem.standart <= 4 ? 30 : 29;
            break;
          }
        }
        letzter = v;
        if (kontakt266) z = 26;
        break;
      }
      default: break;
    }
    return false;
  });
}

// The stand's reversal cycle: the reading at its end state; 100000 on a
// stand error, the time limit or an abort; 0 when no value was read.
extern "C" double fnd_StandUmkehr(void) {
  if (antastend()) return fnd_StandUmkehrAntasten();
  double bezug = 0.0;
  auto bereich = [](int z) { return z >= 1 && z <= 9; };
  return standschleife(1, bereich, [&](int& z, double& ergebnis) {
    double v = 0.0;
    if (z == 2) standlesen(bezug);
    else if (z == 3 && standlesen(v) && std::fabs(v - bezug) > UMKEHR_SPRUNG) ++z;
    else if (z == 6) z = 7;
    else if (z == 9 && standlesen(v)) {
      ergebnis = v;
      lauf.standfehler = 0;
    }
    return false;
  });
}

// The reversal cycle of a stand with a motor and pump unit: ends with the
// reading at rest on contact; failures as fnd_StandUmkehr.
extern "C" double fnd_StandUmkehrAntasten(void) {
  double bezug = 0.0;
  standlesen(bezug);
  auto bereich = [](int z) { return z >= 21 && z <= 29; };
  return standschleife(21, bereich, [&](int& z, double& ergebnis) {
    double v = 0.0;
    if (z == 22 && standlesen(v)) {
      z = bezug - v > UMKEHR_FALL ? 25 : 23;
    } else if (z == 24 && standlesen(v) && std::fabs(v - bezug) > UMKEHR_SPRUNG) {
      ++z;
    } else if (z == 25 && standlesen(v)) {
      bezug = v;
    } else if (z == 26 && standlesen(v)) {
      if (bezug - v < RUHE) {
        ergebnis = v;
        lauf.standfehler = 0;
        return true;
      }
      bezug = v;
    }
    return false;
  });
}
