// Helpers shared by the sources of the printing library.
#pragma once
#include "druck/core_calls.h"

namespace druck {

// Asks the core's query entry for a setting; the entry gets a buffer of its
// own to write into, so codes that copy a text never reach the caller.
inline int kern_abfrage(int code, int par) {
  char puffer[256] = "";
  char* text = puffer;
  return kern_aufrufe.fnl_AskParam2Text(code, &text, par);
}

}  // namespace druck
