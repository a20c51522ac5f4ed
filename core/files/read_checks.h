// Range checks of the integers the core reads from files of the outside
// (the options file, the quality system's task record, the state file): a
// value outside its field's range gets the field's default, and the
// replacement is appended to the file's log, where the value is read.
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

}  // namespace kalk
