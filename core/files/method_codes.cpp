// Task bookkeeping shared by many parts of the core: the method codes 1..67
// that parameter records and outside partners use and their conversion to
// and from the method `mv`, the sub-method `uv`, the taper method
// `kegelverfahren` and `innenmessung`; the grouping of methods; the limit
// code; the result table of the gauge-block set; and the clock of the core
// (seconds of the hour) with its waits and its interval gate.
//
// A code names one method and sub-method: every method and sub-method that
// has a code of its own reloads from that code as the same method and
// sub-method. Methods whose sub-methods share one code (3, 13 and 15) keep
// the current sub-method when the code is read.
#include <cmath>

#include "config/configuration_internal.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "placeholders.h"
#include "platform/clock.h"

namespace kalk {
int32_t letzter_mvcode;
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt2 = kalk::zustand().keep(letzter_mvcode);
}  // namespace kalk

using namespace kalk;

namespace {

constexpr double STUNDE = 3600.0;
constexpr int ENDMASSBLOECKE = 152;  // rows of the result table of a set

// Interval gate: armed flag and the time of the last opening.
int32_t tor_scharf = 0;
double tor_zeit = 0.0;
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(tor_scharf, tor_zeit);

}  // namespace

// The limit code: `toleranzart` := a; returns a.
extern "C" int fnv_SetzeBegrenzung(int a) {
  glob.toleranzart = a;
  return a;
}

// Sets the taper method from the sub-method and the remembered taper kind.
extern "C" void fnv_Kegelverfahren(void) {
  int art = konf.kegelmethode;
  switch (amp.uv) {
    case 0: glob.kegelverfahren = 1; break;
    case 1: glob.kegelverfahren = art == 2 ? 2 : art == 6 ? 6 : 5; break;
    case 2: glob.kegelverfahren = art == 4 ? 4 : 3; break;
    default: break;
  }
}

// The method code of the current method, sub-method and taper method.
extern "C" int fni_AskMvCode(void) {
  const int uv = amp.uv;
  const int innen = innenmessung;
  int code;
  switch (amp.mv) {
    case 1: code = uv + 1; break;
    case 2: code = uv == 2 ? 10 : uv + 3; break;
    case 3: code = 5; break;
    case 4: code = uv == 2 ? 9 : uv + 6; break;
    case 5: code = 8; break;
    case 6: code = 37; break;
    case 7:
      if (glob.kegelverfahren <= 0) fnv_Kegelverfahren();
      switch (glob.kegelverfahren) {
        case 1: code = 22 + innen; break;
        case 2: code = 30; break;
        case 3: code = 31 + innen; break;
        case 4: code = 28 + innen; break;
        case 5: code = 33 + innen; break;
        case 6: code = 51 + innen; break;
        default: code = 22 + innen; break;
      }
      break;
    case 8: code = uv + 20; break;
    case 9: code = uv + 11; break;
    case 10: code = 4 * uv + 14; break;
    case 11: code = uv + 15; break;
    case 12: code = innen + (uv == 1 ? 26 : 24); break;
    // Methods 13 and 15 carry one code each (35 and 36, the codes the
    // record check knows); their sub-method is not part of the code.
    case 13: code = 35; break;
    case 14: code = 19; break;
    case 15: code = 36; break;
    case 16: code = uv + 41; break;
    case 17: code = 40; break;
    case 19: code = 60 + amp.unterart19; break;
    default: code = amp.mv + 2; break;
  }
  letzter_mvcode = code;
  return code;
}

// Sets the method from a code.
extern "C" void fnv_CodeZuVerfahren(int code) {
  auto setze = [](int mv, int uv) {
    amp.mv = mv;
    if (uv >= 0) amp.uv = uv;
  };
  auto kegel = [](int uv, int innen, int verfahren) {
    amp.mv = 7;
    amp.uv = uv;
    innenmessung = innen;
    glob.kegelverfahren = verfahren;
  };
  switch (code) {
    case 1: case 2: setze(1, code - 1); break;
    case 3: setze(2, 0); break;
    case 4: setze(2, 1); break;
    case 5: setze(3, -1); break;
    case 6: setze(4, 0); break;
    case 7: setze(4, 1); break;
    case 8: setze(5, -1); break;
    case 9: setze(4, 2); break;
    case 10: setze(2, 2); break;
    case 11: case 12: case 13: setze(9, code - 11); break;
    case 14: setze(10, 0); break;
    case 18: setze(10, 1); break;
    case 15: case 16: case 17: setze(11, code - 15); break;
    case 19: setze(14, 0); break;
    case 20: case 21: setze(8, code - 20); break;
    case 22: case 23: kegel(0, code - 22, 1); break;
    case 24: case 25: setze(12, 0); innenmessung = code - 24; break;
    case 26: case 27: setze(12, 1); innenmessung = code - 26; break;
    case 28: case 29: kegel(2, code - 28, 4); break;
    case 30: kegel(1, 0, 2); break;
    case 31: case 32: kegel(2, code - 31, 3); break;
    case 33: case 34: kegel(1, code - 33, 5); break;
    case 35: setze(13, -1); break;
    case 36: setze(15, -1); break;
    case 41: case 42: setze(16, code - 41); break;
    case 51: case 52: kegel(1, code - 51, 6); break;
    default:
      if (code >= 60 && code <= 67) {
        setze(19, -1);
        amp.unterart19 = code - 60;
      } else {
        setze(1, -1);
      }
      break;
  }
}

// Twice the group number of the current method.
extern "C" int fni_Verfahrensgruppe(void) {
  int gruppe = 1;
  switch (amp.mv) {
    case 3: case 4: case 5: gruppe = 2; break;
    case 7: gruppe = 3; break;
    case 8: case 16: gruppe = 4; break;
    case 9: case 10: case 11: gruppe = 5; break;
    case 13: gruppe = 6; break;
    case 12: gruppe = 7; break;
    default: break;
  }
  return 2 * gruppe;
}

// Stores the value as result index 0..7 of gauge block `block` (1-based,
// at most the 152 rows of the table) of the open set; other blocks and
// indexes change nothing.
extern "C" void fnv_EndmassErgebnisSetzen(int block, int index, double value) {
  if (block < 1 || block > ENDMASSBLOECKE || index < 0 || index > 7) return;
  if (double* zeile = satzergebniszeile(block)) zeile[index] = value;
}

// The seconds of the hour now; the argument is not used.
extern "C" double fnd_StundenSekunden(double /*ignored*/) {
  plat::LocalTime t = plat::local_time();
  return t.minute * 60.0 + t.second + t.millisecond / 1000.0;
}

// Waits by polling the clock until the requested seconds have passed. The
// time passed is summed reading by reading, each turn of the hour corrected
// on its own, so a wait of an hour or more ends as well.
extern "C" void fnv_WarteSekunden(double seconds) {
  if (!(seconds > 0.0)) return;
  double letzte = fnd_StundenSekunden(0);
  double vergangen = 0.0;
  for (;;) {
    double jetzt = fnd_StundenSekunden(0);
    double schritt = jetzt - letzte;
    if (schritt < 0.0) schritt += STUNDE;
    vergangen += schritt;
    letzte = jetzt;
    if (vergangen > seconds) return;
    plat::sleep_ms(1);
  }
}

// The interval gate: 1 when it opens, 0 while the last opening lies less
// than the given seconds back.
extern "C" int fni_Intervall(double seconds) {
  double t = fnd_StundenSekunden(0);
  if (tor_scharf && tor_zeit < t && t < tor_zeit + seconds) return 0;
  tor_scharf = 1;
  tor_zeit = t;
  return 1;
}

// Always 1.
extern "C" int fni_ImmerEins(void) { return 1; }
