// Placeholders of the core for functions that a later stage builds. Each is
// a weak definition: the real function, once it is part of the library,
// takes its place. Each answers what a machine without that part would.
#include "kalk/kalk.h"
#include "files/results_internal.h"
#include "placeholders.h"

namespace kalk {

// ------------------------------------------------------- outside tasks ----
// No outside task: there is nothing to mark.
__attribute__((weak)) void aussenauftrag_methodenwechsel() {}

// ------------------------------------------------ result pages ----
// No coefficient table of the gauge-block set: no lines.
__attribute__((weak)) int satzkoeffizienten(int zeile) { return zeile; }
// The task parameter table keeps no entries: every entry reads 1 (in use).
__attribute__((weak)) int aufgabenparameter(int /*eintrag*/) { return 1; }
// No gear evaluation: no ball-count kind, no over-ball result.
__attribute__((weak)) int kugelanzahlart() { return 0; }
__attribute__((weak)) int kugelmassergebnis() { return 0; }
// No set-up switch for the test-size line.
__attribute__((weak)) int pruefmassschalter() { return 0; }
// No set-up flag of the measuring position.
__attribute__((weak)) int positionsflag() { return 0; }
// Method 15 has no extra text: its head line stays empty.
__attribute__((weak)) const char* verfahren15_zusatztext() { return ""; }

}  // namespace kalk

