// Placeholders of the core for functions that a later stage builds. Each is
// a weak definition: the real function, once it is part of the library,
// takes its place. Each answers what a machine without that part would.
#include <cstdint>

#include "kalk/kalk.h"
#include "kalk/records.h"
#include "run/run_internal.h"
#include "files/results_internal.h"
#include "placeholders.h"

// ------------------------------------------------------ measuring run ----
extern "C" {

// No inductive probe is active.
__attribute__((weak)) int fni_TasterAktiv(void) { return 0; }
// The encoder box is not opened.
__attribute__((weak)) void fnv_IniDantrelGeraet(void) {}
// No inductive probe: no digits, an empty text.
__attribute__((weak)) void fnv_TasterWert(char* text, int32_t* digits) {
  if (text) text[0] = 0;
  if (digits) *digits = 0;
}
// No probe card whose offset could be set.
__attribute__((weak)) int fni_TasterOffset(int /*offset*/) { return 0; }
// No serial output port is open: nothing is sent.
__attribute__((weak)) void fnv_V24OutWert(double /*value*/, int /*kind*/) {}

// ---------------------------------------------------- parameter records ----
// No parameter record reader: nothing is loaded, the method before the call
// is answered as refused.
__attribute__((weak)) int fnl_DbDateien(int /*a*/, char** /*text*/) { return -kalk::amp.mv; }

}  // extern "C"

namespace kalk {

// ------------------------------------------ measuring-system set-up ----
// No set-up flag and no probe setting is set.
__attribute__((weak)) int einrichtung_flag_a() { return 0; }
__attribute__((weak)) int einrichtung_flag_b() { return 0; }
__attribute__((weak)) int einrichtung_tastereinstellung(int /*n*/) { return 0; }

// ------------------------------------------------- laser stability log ----
// No stability log of the laser check is kept.
__attribute__((weak)) void stabilitaetslog(int /*befehl*/) {}

// ---------------------------------------------------- instrument tasks ----
// No target positions are configured.
__attribute__((weak)) double messmittel_zielposition(int /*art*/, int /*punkt*/) { return 0.0; }

// ------------------------------------------------------- outside tasks ----
// No outside task: there is nothing to mark.
__attribute__((weak)) void aussenauftrag_methodenwechsel() {}

// --------------------------------------- probe card and record comments ----
// No inductive-probe card is open.
__attribute__((weak)) void tasterkarte_schliessen() {}
// No transfer comment file is kept yet.
__attribute__((weak)) void kommentardatei_rotieren() {}

// ------------------------------------------------ result pages ----
// No gauge-block set is open: no set view, no blocks, no prepared lines.
__attribute__((weak)) const satzansicht_t* satzansicht() { return nullptr; }
__attribute__((weak)) bool satzblock(int /*block*/, satzblock_t* /*ziel*/) { return false; }
__attribute__((weak)) const char* satzzeile(int /*block*/, int /*zeile*/) { return nullptr; }
__attribute__((weak)) int satzkoeffizienten(int zeile) { return zeile; }
// The task parameter table keeps no entries: every entry reads 1 (in use).
__attribute__((weak)) int aufgabenparameter(int /*eintrag*/) { return 1; }
// No gear evaluation: no ball-count kind, no over-ball result.
__attribute__((weak)) int kugelanzahlart() { return 0; }
__attribute__((weak)) int kugelmassergebnis() { return 0; }
// No set-up switch for the test-size line.
__attribute__((weak)) int pruefmassschalter() { return 0; }

}  // namespace kalk
