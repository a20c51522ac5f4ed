// The table of the core's test access (see pruefzugang.h).
#include "pruefzugang.h"

namespace {

#define KALK_SATZADRESSE(name) &kalk::name,
#define KALK_FUNKTIONSADRESSE(name) &kalk::name,
const kalk::pruefzugang_t tafel = {KALK_PRUEFSAETZE(KALK_SATZADRESSE)
                                       KALK_PRUEFFUNKTIONEN(KALK_FUNKTIONSADRESSE)};
#undef KALK_SATZADRESSE
#undef KALK_FUNKTIONSADRESSE

}  // namespace

// Answers the table of the records' and functions' addresses.
const kalk::pruefzugang_t* kalk_Pruefzugang(void) { return &tafel; }
