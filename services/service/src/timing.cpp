// The clock of the serial-device code: seconds within the current hour, and
// a busy wait on that clock.
#include "platform/clock.h"
#include "service/service.h"

extern "C" {

// Minutes x 60 + seconds + milliseconds / 1000 of the local time (0..3600).
double uhrzeit(void) {
  plat::LocalTime t = plat::local_time();
  return t.minute * 60.0 + t.second + t.millisecond / 1000.0;
}

// Polls the clock until more than seconds have passed; returns at once for 0
// or less. Every turn of the hour between two readings counts 3600 s, so a
// wait of an hour or more ends too.
void waitsecond(double seconds) {
  if (!(seconds > 0)) return;
  double start = uhrzeit();
  double previous = start;
  double turns = 0;
  for (;;) {
    double now = uhrzeit();
    if (now < previous) turns += 3600.0;
    previous = now;
    if (start + seconds < now + turns) return;
  }
}

}  // extern "C"
