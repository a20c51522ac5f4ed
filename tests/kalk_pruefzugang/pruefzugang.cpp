// The test side of the core's test access: binds the records of the access
// to the core's own and forwards its internal functions through the table
// that libkalk.so answers (core/pruefzugang.h).
#include "pruefzugang.h"

namespace {

// The core's table, asked once.
const kalk::pruefzugang_t& tafel() {
  static const kalk::pruefzugang_t* t = kalk_Pruefzugang();
  return *t;
}

}  // namespace

namespace kalk {

#define KALK_SATZBINDUNG(name) decltype(name) name = *tafel().name;
KALK_PRUEFSAETZE(KALK_SATZBINDUNG)
#undef KALK_SATZBINDUNG

// Forwarders of the internal functions of the access.
int32_t* zaehlkanalflag(int n) { return tafel().zaehlkanalflag(n); }
void zustand_zuruecksetzen() { tafel().zustand_zuruecksetzen(); }

}  // namespace kalk
