// The tables through which the program calls its neighbour libraries,
// holding the libraries' own functions until a test sets a member.
#include "app/nachbarn.h"

#include "app/zustand.h"

kern_aufrufe_t kern_aufrufe;
druck_aufrufe_t druck_aufrufe;
kit_aufrufe_t kit_aufrufe;
// A test swaps a member for one case; the registry puts the tables back.
const bool zustand_gemerkt = kuvxp::zustand().keep(kern_aufrufe, druck_aufrufe, kit_aufrufe);

// Puts the libraries' own functions back into every table.
void nachbaraufrufe_zuruecksetzen() {
  kern_aufrufe = {};
  druck_aufrufe = {};
  kit_aufrufe = {};
}
