// Stand-ins for calls of the parameter sources into the measuring run. Each
// is a weak symbol: the run's own function, once it is part of the library,
// takes its place. Each answers what a machine without it would answer.
#include "parameter_internal.h"

#define SCHWACH __attribute__((weak))

extern "C" {
// No task title is built: the label of field 79 keeps its language text.
SCHWACH void fnv_MessaufgabeText(int) {}
// No temperature file: no value.
SCHWACH double fnd_TemperaturAusIni(int) { return 0.0; }
}
