// Placeholders of the core for functions that a later stage builds. Each is
// a weak definition: the real function, once it is part of the library,
// takes its place. Each answers what a machine without that part would.
#include <cstdint>

#include "kalk/kalk.h"
#include "placeholders.h"

// ------------------------------------------------------ measuring run ----
extern "C" {

// Measuring hardware start: no counter hardware is started; no serial
// sensor channel in mode 2.
__attribute__((weak)) int fni_IniMesshardware(void) { return 0; }

// Laser reading: no laser, no value.
__attribute__((weak)) double fnd_LaserMesswert(int32_t* error, int /*action*/) {
  if (error) *error = 1;
  return 0.0;
}

// No task title is built: the label of field 79 keeps its language text.
__attribute__((weak)) void fnv_MessaufgabeText(int /*variant*/) {}

// No temperature file: no value.
__attribute__((weak)) double fnd_TemperaturAusIni(int /*channel*/) { return 0.0; }

}  // extern "C"

namespace kalk {

// ------------------------------------------ measuring-system set-up ----
// No set-up flag and no probe setting is set.
__attribute__((weak)) int einrichtung_flag_a() { return 0; }
__attribute__((weak)) int einrichtung_flag_b() { return 0; }
__attribute__((weak)) int einrichtung_tastereinstellung(int /*n*/) { return 0; }

// ---------------------------------------------------- instrument tasks ----
// No second step and no fixed value are configured.
__attribute__((weak)) double messmittel_zweitschritt() { return 0.0; }
__attribute__((weak)) double messmittel_festwert() { return 0.0; }

// ------------------------------------------------------- outside tasks ----
// No outside task: there is nothing to mark.
__attribute__((weak)) void aussenauftrag_methodenwechsel() {}

// --------------------------------------- probe card and record comments ----
// No inductive-probe card is open.
__attribute__((weak)) void tasterkarte_schliessen() {}
// No transfer comment file is kept yet.
__attribute__((weak)) void kommentardatei_rotieren() {}

}  // namespace kalk
