/* quarntast: the probe starter. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Opens the motor and pump unit on COM3, switches its pump on and logs both
 * answers in a21.log; returns the pump-on result (1 done, 0 failed). */
int quarn(void);

#ifdef __cplusplus
}
#endif
