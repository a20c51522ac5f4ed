// The core's test access: what test programs that load libkalk.so (through
// the program's libraries, the printing library or the simulated operator)
// reach of the core beyond its C exports. libkalk.so keeps its internals
// hidden; its one extra C export kalk_Pruefzugang() answers a table of the
// addresses of the records and internal functions listed here, and the
// test-only library kalk_pruefzugang (tests/kalk_pruefzugang) binds the
// records of kalk/records.h (declared as references there under
// KALK_PRUEFZUGANG) and defines the functions as calls through the table, so
// that a test's kalk::akt is the core's own record, not a copy.
//
// A test program that needs more adds the name to the list (a record of
// kalk/records.h, or a function of the core, which needs its forwarder in
// tests/kalk_pruefzugang too). The core's own test programs link the core
// statically (kalk_statisch) instead and need none of this.
#pragma once
#include <type_traits>

#include "kalk/records.h"
#include "kalk/zustand.h"

// The records the test access carries.
#define KALK_PRUEFSAETZE(X) \
  X(akt)                    \
  X(amp)                    \
  X(endmassist)             \
  X(endmasssoll)            \
  X(feldbreite)             \
  X(feldcode)               \
  X(geraet)                 \
  X(glob)                   \
  X(konf)                   \
  X(korrtab)                \
  X(lauf)                   \
  X(messerg)                \
  X(messkraefte)            \
  X(messpunkt)              \
  X(messsystem)             \
  X(nachkomma)              \
  X(normal1)                \
  X(parfeld)                \
  X(referenzeinheit)        \
  X(referenzsaetze)         \
  X(referenzsatznamen)      \
  X(seitenzeile)            \
  X(serie)                  \
  X(seriell)                \
  X(tempeinst)              \
  X(zwischenendmassflag)    \
  X(zwischengrenze1)        \
  X(zwischengrenze2)

// The internal functions the test access carries.
#define KALK_PRUEFFUNKTIONEN(X) \
  X(zaehlkanalflag)             \
  X(zustand_zuruecksetzen)

namespace kalk {

// The table of the test access: one address per record and function.
struct pruefzugang_t {
#define KALK_SATZZEIGER(name) std::remove_reference_t<decltype(kalk::name)>* name;
  KALK_PRUEFSAETZE(KALK_SATZZEIGER)
#undef KALK_SATZZEIGER
#define KALK_FUNKTIONSZEIGER(name) decltype(&kalk::name) name;
  KALK_PRUEFFUNKTIONEN(KALK_FUNKTIONSZEIGER)
#undef KALK_FUNKTIONSZEIGER
};

}  // namespace kalk

extern "C" {
// The table of the test access (the core's own, valid for the process).
__attribute__((visibility("default"))) const kalk::pruefzugang_t* kalk_Pruefzugang(void);
}
