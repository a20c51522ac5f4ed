/* The IK220 counter-card driver (library IK220Dll): the operations the core
 * calls. An axis is a counter channel 0..5, two per card. Every operation
 * answers non-zero when the driver did it; the core relies only on the
 * out-parameters.
 *
 * Status bits: 0x20 the channel counts, 0x40 a reference run is active,
 * 0x10 contamination of the scale, 0x80 input frequency exceeded. The third
 * value of the signal status is the amplitude state (3 or more: amplitude
 * too small). Latch 0 is the software or internal latch, latch 1 the
 * external latch input. Counts are in signal periods of the scale. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

int IK220Init(uint16_t axis);
int IK220WritePar(uint16_t axis, uint16_t number, uint32_t value);
int IK220Stop(uint16_t axis);
int IK220Reset(uint16_t axis);
int IK220Start(uint16_t axis);
int IK220StartRef(uint16_t axis);
int IK220Status(uint16_t axis, uint32_t* status);
int IK220SignalStatus(uint16_t axis, uint16_t* frequency, uint16_t* level, uint16_t* amplitude,
                      uint16_t* spare);
int IK220ClearErr(uint16_t axis);
int IK220Latch(uint16_t axis, uint16_t latch);
int IK220LatchInt(uint16_t axis);
int IK220Latched(uint16_t axis, uint16_t latch, int32_t* latched);
int IK220Read48(uint16_t axis, uint16_t latch, double* count);

#ifdef __cplusplus
}
#endif
