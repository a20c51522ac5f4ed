/* quarntast: the probe starter. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif
/* quarntast is built with hidden visibility: what this block declares is
 * its export. */
#pragma GCC visibility push(default)

/* Opens the motor and pump unit on COM3, switches its pump on and logs both
 * answers in a21.log; returns the pump-on result (1 done, 0 failed). */
int quarn(void);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
