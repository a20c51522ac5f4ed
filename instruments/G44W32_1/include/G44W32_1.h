/* G44W32_1: function interface of the inductive-probe card. This build has
 * no card behind it: every export does nothing and answers a 16-bit 0. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* G44W32_1 is built with hidden visibility: what this block declares is
 * its export. */
#pragma GCC visibility push(default)

int16_t OpenKernelDriver(void);
int16_t CloseKernelDriver(void);
int16_t InitG44Card(uint16_t io_base);
int16_t SetTFOffset(uint16_t channel, int16_t offset);
int16_t SetTFGain(uint16_t channel, uint16_t gain);
/* The probe value of the channel as a signed 16-bit number: here 0. */
int16_t GetTFResult(uint16_t channel);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
