// The tables through which the core calls its neighbour device libraries,
// each holding the library's own functions until a test sets a member.
#include "run/device_calls.h"

#include "kalk/zustand.h"

namespace kalk {

thermio_aufrufe_t thermio_aufrufe;
ik121_aufrufe_t ik121_aufrufe;
laser2_aufrufe_t laser2_aufrufe;
g44_aufrufe_t g44_aufrufe;
vertikal_aufrufe_t vertikal_aufrufe;
// A test swaps a member for one case; the registry puts the tables back.
const bool zustand_gemerkt =
    zustand().keep(thermio_aufrufe, ik121_aufrufe, laser2_aufrufe, g44_aufrufe, vertikal_aufrufe);

// Puts the calls of the device libraries back to the real ones.
void geraeteaufrufe_zuruecksetzen() {
  thermio_aufrufe = {};
  ik121_aufrufe = {};
  laser2_aufrufe = {};
  g44_aufrufe = {};
  vertikal_aufrufe = {};
}

}  // namespace kalk
