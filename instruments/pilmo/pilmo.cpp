// pilmo: answers its fixed number, so that a caller can tell the library is there.
#include "pilmo.h"

extern "C" int Halloauspilmo(void) { return 4; }
