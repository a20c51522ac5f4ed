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
