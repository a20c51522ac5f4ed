// Stand-ins for parts of the core that are built with the laser runs, the
// probe-card services, the gauge-block sets and the parameter records. Each
// answers what a machine without that part would answer; the weak ones give
// way to the part's own function once it is in the library.
#include <cstdint>

#include "../files/outside.h"
#include "run_internal.h"

#define SCHWACH __attribute__((weak))

extern "C" {
// Laser start: only the restart request (typ 2) is kept; no laser is set.
SCHWACH int fnb_StarteLaser(int typ) {
  if (typ == 2) kalk::lauf.laserneustart = 1;
  return 0;
}
// Correction-value run: nothing is recorded.
SCHWACH int fnl_LaserCheck2(int, int, void**) { return 0; }
// No inductive probe is active.
SCHWACH int fni_TasterAktiv(void) { return 0; }
// The encoder box is not opened.
SCHWACH void fnv_IniDantrelGeraet(void) {}
// No gauge-block set is prepared.
SCHWACH int fnl_SatzAktion(int, int, int, int, int, char**, int) { return -1; }
// One repeat per block.
SCHWACH int fnl_SatzParam(int, int) { return 1; }
}

namespace kalk {
// No inductive-probe card is open.
void tasterkarte_schliessen() {}
// No transfer comment file is kept yet.
void kommentardatei_rotieren() {}
}  // namespace kalk
