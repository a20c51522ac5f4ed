// G44W32_1: the inductive-probe card interface in the build without a card:
// every call is accepted and answers 0.
#include "G44W32_1.h"

extern "C" {

// Driver open and close, card set-up, offset, gain and result of a probe
// channel: all accepted, all answering 0.
int16_t OpenKernelDriver(void) { return 0; }
int16_t CloseKernelDriver(void) { return 0; }
int16_t InitG44Card(uint16_t) { return 0; }
int16_t SetTFOffset(uint16_t, int16_t) { return 0; }
int16_t SetTFGain(uint16_t, uint16_t) { return 0; }
int16_t GetTFResult(uint16_t) { return 0; }

}  // extern "C"
