/* IK121Dll: function interface of the IK 121 incremental counter card. This
 * build has no card behind it: every export does nothing, touches none of
 * its arguments and answers 0. An axis is a 16-bit unsigned number. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* IK121Dll is built with hidden visibility: what this block declares is
 * its export. */
#pragma GCC visibility push(default)

int IKInit(uint16_t axis, int mode);
int IKReset(uint16_t axis);
int IKStart(uint16_t axis);
int IKStop(uint16_t axis);
int IKEnableLatch(uint16_t axis, int latch, int enable);
int IKLatch(uint16_t axis, int latch);
int IKStartREF(uint16_t axis);
int IKLatched(uint16_t axis, int latch, uint8_t* latched);
int IKRead48(uint16_t axis, int latch, double* count);
int IKStatus(uint16_t axis, uint32_t* status);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
