// Range checks of the integers the core reads from files of the outside,
// with their log lines (see read_checks.h).
#include "files/read_checks.h"

#include <cmath>

#include "platform/textfile.h"

namespace kalk {

// Checks an integer read from datei against its field's range: outside it the value becomes the
// default (or the nearest end where the field clamps) and a line goes into the log. Answers whether
// it was within.
bool ganzzahl_pruefen(const char* log, const char* datei, const Ganzfeld& feld, int32_t& wert) {
  if (wert >= feld.min && wert <= feld.max) return true;
  const int32_t neu = !feld.klemmen ? feld.vorgabe : wert < feld.min ? feld.min : feld.max;
  plat::append_log(log, "%s: %s=%d ausserhalb %d..%d, ersetzt durch %d\n", datei, feld.name, wert,
                   feld.min, feld.max, neu);
  wert = neu;
  return false;
}

// Checks a number read from datei: one that is not finite becomes the field's default and a line
// goes into the log. Answers whether it was finite.
bool zahl_pruefen(const char* log, const char* datei, const Zahlfeld& feld, double& wert) {
  if (std::isfinite(wert)) return true;
  plat::append_log(log, "%s: %s keine Zahl, ersetzt durch %g\n", datei, feld.name, feld.vorgabe);
  wert = feld.vorgabe;
  return false;
}

}  // namespace kalk
