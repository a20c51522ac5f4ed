// The tables through which the program calls its neighbour libraries,
// holding the libraries' own functions until a test sets a member.
#include "app/nachbarn.h"

#include "app/zustand.h"

kern_aufrufe_t kern_aufrufe;
druck_aufrufe_t druck_aufrufe;
kit_aufrufe_t kit_aufrufe;
// A test swaps a member for one case; the registry puts the tables back.
const bool zustand_gemerkt = kuvxp::zustand().keep(kern_aufrufe, druck_aufrufe, kit_aufrufe);

// Calls the core's check of the measuring conditions through the table.
int kern_CheckMessbed(int* hardware) { return kern_aufrufe.fnl_CheckMessbed(hardware); }

// Calls the core's thermometer colours through the table.
int kern_ThermoFarbe(int32_t* alarmScale, int32_t* alarmObject, char** tScale, char** tObject,
                     char** tFifth, char** dScale, char** dObject, char** dFifth) {
  return kern_aufrufe.fnl_ThermoFarbe(alarmScale, alarmObject, tScale, tObject, tFifth, dScale,
                                      dObject, dFifth);
}

// Puts the libraries' own functions back into every table.
void nachbaraufrufe_zuruecksetzen() {
  kern_aufrufe = {};
  druck_aufrufe = {};
  kit_aufrufe = {};
}
