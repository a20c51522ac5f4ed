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

// Laser start: only the restart request (typ 2) is kept; no laser is set.
__attribute__((weak)) int fnb_StarteLaser(int typ) {
  if (typ == 2) kalk::lauf.laserneustart = 1;
  return 0;
}
// Correction-value run of the laser: nothing is recorded.
__attribute__((weak)) int fnl_LaserCheck2(int /*type*/, int /*row*/, void** /*p*/) { return 0; }

// ---------------------------------------------------- parameter records ----
// No parameter record reader: nothing is loaded, the method before the call
// is answered as refused.
__attribute__((weak)) int fnl_DbDateien(int /*a*/, char** /*text*/) { return -kalk::amp.mv; }

// Outside systems' jobs: no task file or transfer record can be read (the
// error 1), no values for the outside system, no result file.
__attribute__((weak)) int fnl_PmueFileLesen(int /*a*/, int /*ignoriert*/) { return 1; }
__attribute__((weak)) int fni_MesysPoke(int* flag) {
  if (flag) *flag = 0;
  return 0;
}
__attribute__((weak)) void fnv_ZuMesys(int /*a*/) {}
}  // extern "C"

namespace kalk {

// ---------------------------------------------------- instrument tasks ----
// No target positions are configured.
__attribute__((weak)) double messmittel_zielposition(int /*art*/, int /*punkt*/) { return 0.0; }

// ------------------------------------------------------- outside tasks ----
// No outside task: there is nothing to mark.
__attribute__((weak)) void aussenauftrag_methodenwechsel() {}

// ---------------------------------------------------- record comments ----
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
// No set-up flag of the measuring position.
__attribute__((weak)) int positionsflag() { return 0; }
// Method 15 has no extra text: its head line stays empty.
__attribute__((weak)) const char* verfahren15_zusatztext() { return ""; }

}  // namespace kalk

// ----------------------------------------------- series files and laser ----
extern "C" {
// No stored series file: no series.
__attribute__((weak)) int fni_AnzahlMessreihen(void) { return 0; }
}
