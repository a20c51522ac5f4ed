// The tables through which the program calls its neighbour libraries,
// holding the libraries' own functions until a test sets a member.
#include "app/nachbarn.h"

kern_aufrufe_t kern_aufrufe;
druck_aufrufe_t druck_aufrufe;
kit_aufrufe_t kit_aufrufe;

int kern_CheckMessbed(int* hardware) { return kern_aufrufe.fnl_CheckMessbed(hardware); }

void nachbaraufrufe_zuruecksetzen() {
  kern_aufrufe = {};
  druck_aufrufe = {};
  kit_aufrufe = {};
}
