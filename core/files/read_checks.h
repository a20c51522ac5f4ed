// Range checks of the integers the core reads from files of the outside
// (the options file, the quality system's task record, the state file): a
// value outside its field's range gets the field's default, and the
// replacement is appended to the file's log, where the value is read. A
// number of a binary record that is not a finite number gets its field's
// default the same way.
#pragma once
#include <cstddef>
#include <cstdint>

namespace kalk {

// One integer field of a file: its name in the log, its range (both ends
// included) and the default put in place of a value outside it; with
// klemmen the value goes to the nearer end of the range instead.
struct Ganzfeld {
  const char* name;
  int32_t min, max;
  int32_t vorgabe;
  bool klemmen = false;
};

// Checks one value read from the file datei against its field; a value
// outside the range is replaced and the line "<datei>: <name>=<value>
// ausserhalb <min>..<max>, ersetzt durch <new>" is appended to the log.
// Returns true when the value was kept.
bool ganzzahl_pruefen(const char* log, const char* datei, const Ganzfeld& feld, int32_t& wert);

// One number field of a binary record: its name in the log and the default
// put in place of a value that is not a finite number (the field's "not
// given").
struct Zahlfeld {
  const char* name;
  double vorgabe;
};

// Checks one number read from the file datei: a value that is not a finite
// number is replaced by the field's default and the line "<datei>: <name>
// keine Zahl, ersetzt durch <new>" is appended to the log. Returns true
// when the value was kept.
bool zahl_pruefen(const char* log, const char* datei, const Zahlfeld& feld, double& wert);

}  // namespace kalk
