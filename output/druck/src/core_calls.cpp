// The table through which the printing library calls the core, holding the
// core's own functions until a test sets a member.
#include "druck/core_calls.h"

#include "druck/zustand.h"

namespace druck {

kern_aufrufe_t kern_aufrufe;
// A test swaps a member for one case; the registry puts the table back.
const bool zustand_gemerkt = zustand().keep(kern_aufrufe);

// Puts the core's own functions back into the table.
void kernaufrufe_zuruecksetzen() { kern_aufrufe = {}; }

}  // namespace druck
