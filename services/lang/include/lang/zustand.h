// The reset of the language library's process-wide state, for tests: not
// one of the library's exports (lang.h). The files that keep such state note
// it at load in zustand(); the reset writes the bytes of then back.
#pragma once
#include "platform/state.h"

namespace lang {

// The noted state of the library (the files note their areas at load).
plat::StateSnapshot& zustand();

// Closes the language file and puts every noted area back as it was at
// load: the dialog-text table's cursor on its first record.
void zustand_zuruecksetzen();

}  // namespace lang
