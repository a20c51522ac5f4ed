// pilmo: answers its fixed number, so that a caller can tell the library is there.
#include "pilmo.h"

// Answers 4: the library is there.
extern "C" int Halloauspilmo(void) { return 4; }
