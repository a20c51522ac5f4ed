// The clock of the serial-device code: seconds within the current hour, and
// a busy wait on that clock.
#include <cmath>
#include <cstdint>

#include "platform/clock.h"
#include "service/service.h"

namespace {

constexpr int64_t stunde_ms = 3600000;
// Longest wait in milliseconds that is counted (some 285,000 years); a longer
// or infinite wait is counted as that one.
constexpr double laengste_wartezeit_ms = 9.0e15;

// Milliseconds of the local time within the current hour (0..3599999).
int64_t uhrzeit_ms() {
  plat::LocalTime t = plat::local_time();
  return t.minute * 60000 + t.second * 1000 + t.millisecond;
}

}  // namespace

extern "C" {

// Minutes x 60 + seconds + milliseconds / 1000 of the local time (0..3600).
double uhrzeit(void) {
  plat::LocalTime t = plat::local_time();
  return t.minute * 60.0 + t.second + t.millisecond / 1000.0;
}

// Polls the clock until more than the seconds asked have passed; returns at
// once for 0 or less (or not a number). Every turn of the hour between two
// readings counts 3600 s, so a wait of an hour or more ends too. The clock is
// counted in whole milliseconds, because a sum of seconds in doubles can
// round below the time asked and end the wait one clock step early: the wait
// ends at the first reading more milliseconds after the start than were
// asked. A millionth of a millisecond that seconds x 1000 lost to rounding
// is given back (1.005 s gives 1004.9999999999999 ms and asks for 1005).
void waitsecond(double sekunden) {
  if (!(sekunden > 0)) return;
  const double verlangt_ms = std::floor(sekunden * 1000.0 + 1e-6);
  const int64_t grenze = static_cast<int64_t>(
      verlangt_ms < laengste_wartezeit_ms ? verlangt_ms : laengste_wartezeit_ms);
  const int64_t beginn = uhrzeit_ms();
  int64_t vorher = beginn;
  int64_t stundenwechsel = 0;
  for (;;) {
    int64_t jetzt = uhrzeit_ms();
    if (jetzt < vorher) stundenwechsel += stunde_ms;
    vorher = jetzt;
    if (jetzt + stundenwechsel - beginn > grenze) return;
  }
}

}  // extern "C"
