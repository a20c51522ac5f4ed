// Stand-ins for calls of the parameter sources into parts of the core that
// are built with the units and angles, the method choice and application
// limits, the geometry and the measuring run. Every one is a weak symbol: the
// real function, once it is part of the library, takes its place. Each
// answers what a machine without that part would answer.
#include "parameter_internal.h"

#define SCHWACH __attribute__((weak))

namespace kalk {
// Limits before any computation: no smallest size, the machine's largest
// size, the standard's largest difference.
SCHWACH double anwendungsmin = 0.0;
SCHWACH double anwendungsmax = 4064.0;
SCHWACH double anwendungstol = 410.0;
}  // namespace kalk

extern "C" {
// No angle formatting: an empty text; no angle reading: 0.
SCHWACH void fnv_WinkelText(char* text, double) {
  if (text) text[0] = 0;
}
SCHWACH double fnv_WinkelLesen(const char*, int) { return 0.0; }
SCHWACH void fnv_KraftTextLbf(double, double* pounds, double* ounces, char* text) {
  if (pounds) *pounds = 0;
  if (ounces) *ounces = 0;
  if (text) text[0] = 0;
}
SCHWACH void fnv_Messmodus3Pruefen(void) {}
// The taper method stays as it is.
SCHWACH void fnv_Kegelverfahren(void) {}
SCHWACH void fnv_PruefeAnwendungsgrenzen(void) {}
SCHWACH void fnv_Anwendungsgrenzen(int) {}
SCHWACH char* fncp_KegelPositionen(void) {
  kalk::zeilenpuffer[0] = 0;
  return kalk::zeilenpuffer;
}
SCHWACH char* fncp_AufbiegungText(void) {
  kalk::zeilenpuffer[0] = 0;
  return kalk::zeilenpuffer;
}
// The gate is always open; waits return at once.
SCHWACH int fni_Intervall(double) { return 1; }
SCHWACH void fnv_WarteSekunden(double) {}
// No set is searched: the chosen ball, probe and wire stay.
SCHWACH void fnv_BesteKugelWaehlen(void) {}
SCHWACH void fnv_TTasterWaehlen(void) {}
SCHWACH void fnv_BestenDrahtWaehlen(void) {}
SCHWACH void fnv_BereichsPositionen(int) {}
SCHWACH void fnv_NennmassAusGrenzmassen(void) {}
// No gear solution is computed: the geometry counts as solvable.
SCHWACH int fnl_ZahnradGrenzmasse(void) { return 0; }
// No task title.
SCHWACH void fnv_MessaufgabeText(int) {}
// No temperature file: no value.
SCHWACH double fnd_TemperaturAusIni(int) { return 0.0; }
}
