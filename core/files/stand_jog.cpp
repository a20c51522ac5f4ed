// Stand jog and contact reversal: the hand travel of the vertical stand
// while the operator holds a jog key, and the two readings of a contact
// measurement made in both directions with their mean.
#include <cstdlib>

#include "files/instrument_internal.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/text.h"
#include "run/device_calls.h"
#include "run/run_internal.h"
#include "service/service.h"

using namespace kalk;

namespace {

// Largest contact reading taken (task unit).
constexpr double kontaktgrenze = 50.0;

// The step counter: more than this many seconds between two steps.
constexpr double schrittabstand_s = 5.0;
// The step counter's remembered time (-1 before the first call) and step.
double schrittzeit = -1.0;
int schritt = 1;
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(schrittzeit, schritt);

// A contact reading from its text; outside -50..50 it counts as 0.
double begrenzt(const char* text) {
  const double v = text ? std::atof(text) : 0.0;
  return v >= -kontaktgrenze && v <= kontaktgrenze ? v : 0.0;
}

}  // namespace

// Moves the vertical stand while a jog key is held (released not 0 stops).
// Without a stand drive, or without counter hardware (simulation), only the
// direction the simulated machine follows is set: -1 for a direction other
// than 0, +1 for 0, 0 when released. Returns 0.
extern "C" int fnl_A250fahren(int direction, int released) {
  const bool simulation = eingestellte_zaehlerart().simulation;
  if (messsystem.standart != 0 && !simulation) {
    // Any direction other than 0 is down, as on the simulated machine; the
    // stand library reads only 1 as down.
    vertikal_aufrufe.truvofahren(direction != 0 ? 1 : 0, released);
    return 0;
  }
  lauf.simrichtung = released != 0 ? 0 : direction != 0 ? -1 : 1;
  return 0;
}

namespace {

// The texts of the two readings of a contact reversal and their mean,
// handed out until the next call.
char umkehrtexte[3][48];
const bool umkehrtexte_gemerkt = kalk::zustand().keep(umkehrtexte);

}  // namespace

// The two readings of a contact reversal: each outside -50..50 becomes 0;
// *first, *second and *mean point to the texts (width 8, 3 decimals) of the
// two readings and their mean, kept until the next call.
extern "C" void fnv_KontaktmessungUmkehr(char** first, char** second, char** mean) {
  double a = begrenzt(first ? *first : nullptr);
  double b = begrenzt(second ? *second : nullptr);
  double m = (a + b) / 2.0;
  sprint2d(umkehrtexte[0], &a, 8, 3);
  sprint2d(umkehrtexte[1], &b, 8, 3);
  sprint2d(umkehrtexte[2], &m, 8, 3);
  if (first) *first = umkehrtexte[0];
  if (second) *second = umkehrtexte[1];
  if (mean) *mean = umkehrtexte[2];
}

namespace kalk {

// The step counter: the first call remembers the time (seconds within the
// hour) and returns 0, as does every call within 5 s of the remembered
// time. When more than 5 s have passed, or the clock has turned back (a new
// hour), the new time is remembered and the next step of the cycle 2, 3, 4,
// 5, 6 is returned.
int schrittzaehler() {
  const double jetzt = fnd_StundenSekunden(0);
  if (schrittzeit < 0.0) {
    schrittzeit = jetzt;
    return 0;
  }
  if (jetzt - schrittzeit <= schrittabstand_s && jetzt >= schrittzeit) return 0;
  schrittzeit = jetzt;
  schritt = schritt >= 6 ? 2 : schritt + 1;
  return schritt;
}

// Starts the step counter afresh: the next call remembers the time again.
void schrittzaehler_zuruecksetzen() {
  schrittzeit = -1.0;
  schritt = 1;
}

}  // namespace kalk
