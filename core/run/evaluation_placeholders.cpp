// Stand-ins for the parts of the core that the evaluation hands results to
// and that are built with the series and set handling. Each is a weak
// definition that answers what a core without that part would.
#include "kalk/evaluation.h"

// Gauge-block set handling: no set is kept, so a point's result is stored
// as no block reading; 0 as for a stored reading.
extern "C" __attribute__((weak)) int fnl_SatzAktion(int /*action*/, int /*index*/, int /*b*/,
                                                    int /*c*/, int /*d*/, char** /*text*/,
                                                    int /*e*/) {
  return 0;
}
