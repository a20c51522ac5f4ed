// The frame of the stand loops of the measuring run (taking points and the
// reversal search): the stand's step machine driven state by state under
// the loop's time limit.
#pragma once
#include "run/device_calls.h"
#include "run/run_internal.h"

namespace kalk {

// The frame of every stand loop: from the start state, while the state lies
// in the loop's range, one step of the stand's step machine per turn; each
// new state goes to the step, which may change it, may note a value read
// (and set `standfehler` to 0) and ends the loop by returning true. Returns
// 100000 on a stand error (state -1, `standfehler` 2), the time limit or an
// abort (3); else the value when one was read, 0 when none (1).
template <class Bereich, class Schritt>
double standschleife(int zustand, Bereich im_bereich, Schritt schritt) {
  Standuhr uhr;
  lauf.standfehler = 1;
  double ergebnis = 0.0;
  while (im_bereich(zustand)) {
    if (uhr.abgelaufen()) return STANDFEHLER;
    zustand = vertikal_aufrufe.vuddephase(static_cast<unsigned>(zustand));
    if (zustand == -1) {
      lauf.standfehler = 2;
      return STANDFEHLER;
    }
    if (schritt(zustand, ergebnis)) break;
  }
  return lauf.standfehler == 0 ? ergebnis : 0.0;
}

}  // namespace kalk
