// The trial gauge: opens its port through the platform's serial layer and
// answers the number of reads so far as its value.
#include <cstdio>

#include "platform/serial.h"
#include "probex.h"
#include "probex/zustand.h"

namespace probex {

// The library's registry of its noted state.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

namespace {

// The reads so far.
int lesungen = 0;
const bool zustand_gemerkt = zustand().keep(lesungen);

}  // namespace
}  // namespace probex

// Opens COM<port>, reads nothing and answers the count of reads as the
// value; 1 when the port opened, else 0.
extern "C" int Probex_Lesen(int port, double* wert) {
  char name[16];
  std::snprintf(name, sizeof name, "COM%d", port);
  plat::SerialPort p;
  const bool offen = p.open(name) == plat::SERIAL_OK;
  ++probex::lesungen;
  if (wert) *wert = probex::lesungen;
  return offen ? 1 : 0;
}
