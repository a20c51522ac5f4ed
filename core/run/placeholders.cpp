// Stand-ins for parts of the core that are built with the measuring run, the
// probe-card services and the parameter records. Each answers what a machine
// without that part would answer.
#include <cstdint>

#include "../files/outside.h"

// Measuring hardware start: no counter hardware is started; no serial sensor
// channel in mode 2.
extern "C" int fni_IniMesshardware(void) { return 0; }

// Laser reading: no laser, no value.
extern "C" double fnd_LaserMesswert(int32_t* error, int /*action*/) {
  if (error) *error = 1;
  return 0.0;
}

namespace kalk {
// No inductive-probe card is open.
void tasterkarte_schliessen() {}
// No transfer comment file is kept yet.
void kommentardatei_rotieren() {}
}  // namespace kalk

// Stand-ins for the result pages' calls into the gauge-block set actions,
// the parameter record reader and the measuring run's task parameters. Each
// is weak: the real function, once it is part of the library, takes its
// place.
#include "../files/results_internal.h"

namespace kalk {
// No gauge-block set is open: no set view, no blocks, no prepared lines.
__attribute__((weak)) const satzansicht_t* satzansicht() { return nullptr; }
__attribute__((weak)) bool satzblock(int, satzblock_t*) { return false; }
__attribute__((weak)) const char* satzzeile(int, int) { return nullptr; }
__attribute__((weak)) int satzkoeffizienten(int zeile) { return zeile; }
// The task parameter table keeps no entries: every entry reads 1 (in use).
__attribute__((weak)) int aufgabenparameter(int) { return 1; }
// No gear evaluation: no ball-count kind, no over-ball result.
__attribute__((weak)) int kugelanzahlart() { return 0; }
__attribute__((weak)) int kugelmassergebnis() { return 0; }
// No set-up switch for the test-size line.
__attribute__((weak)) int pruefmassschalter() { return 0; }
}  // namespace kalk

// No parameter record reader: nothing is loaded, the method before the call
// is answered as refused.
extern "C" __attribute__((weak)) int fnl_DbDateien(int, char**) { return -kalk::amp.mv; }
