// The tables through which the program calls its neighbour libraries,
// holding the libraries' own functions until a test sets a member.
#include "app/nachbarn.h"

#include "app/zustand.h"

kern_aufrufe_t kern_aufrufe;
druck_aufrufe_t druck_aufrufe;
kit_aufrufe_t kit_aufrufe;
// A test swaps a member for one case; the registry puts the tables back.
const bool zustand_gemerkt = kuvxp::zustand().keep(kern_aufrufe, druck_aufrufe, kit_aufrufe);

int kern_CheckMessbed(int* hardware) { return kern_aufrufe.fnl_CheckMessbed(hardware); }

int kern_ThermoFarbe(int32_t* alarmScale, int32_t* alarmObject, char** tScale, char** tObject,
                     char** tFifth, char** dScale, char** dObject, char** dFifth) {
  return kern_aufrufe.fnl_ThermoFarbe(alarmScale, alarmObject, tScale, tObject, tFifth, dScale,
                                      dObject, dFifth);
}

int kern_AskParam2Text(int code, char** text, int par) {
  return kern_aufrufe.fnl_AskParam2Text(code, text, par);
}

int kern_A250fahren(int direction, int released) {
  return kern_aufrufe.fnl_A250fahren(direction, released);
}

int kern_KuvDaten(int mode) { return kern_aufrufe.fnl_KuvDaten(mode); }

void nachbaraufrufe_zuruecksetzen() {
  kern_aufrufe = {};
  druck_aufrufe = {};
  kit_aufrufe = {};
}
