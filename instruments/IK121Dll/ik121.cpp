// IK121Dll: the counter-card interface in the build without a card: every
// call is accepted and answers 0; nothing is written through the pointers.
#include "IK121Dll.h"

extern "C" {

// Set-up, reset, start and stop, latching, reference search, reading and
// status of a counter axis: all accepted, all answering 0.
int IKInit(uint16_t, int) { return 0; }
int IKReset(uint16_t) { return 0; }
int IKStart(uint16_t) { return 0; }
int IKStop(uint16_t) { return 0; }
int IKEnableLatch(uint16_t, int, int) { return 0; }
int IKLatch(uint16_t, int) { return 0; }
int IKStartREF(uint16_t) { return 0; }
int IKLatched(uint16_t, int, uint8_t*) { return 0; }
int IKRead48(uint16_t, int, double*) { return 0; }
int IKStatus(uint16_t, uint32_t*) { return 0; }

}  // extern "C"
