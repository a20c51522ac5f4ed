/* Exports of the laser wrapper laser2: the laser interferometer through the
 * maker's device library siosusb, and the temperature module through temp12,
 * both loaded at run time by name. C linkage, so that the core and run-time
 * loading bind them by name. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* laser2 is built with hidden visibility: what this block declares is
 * its export. */
#pragma GCC visibility push(default)

/* One entry for every laser operation, chosen by aktion:
 * 0 bind the device library and answer the device count (-1 library missing,
 *   -2 function missing);
 * 1 search and configure device 0;
 * 2 read one length (raw count x scale factor - offset, truncated; -8888 when
 *   not configured, -9999 on a reading in error, 0 without a reading; *error
 *   0 good, 1 no valid reading);
 * 3 unconfigure and release the device library;
 * 4 set the zero to wert;
 * any other: diagnostic sequence, answering the length read in it or 0. */
int64_t usb_laser(int aktion, double wert, int32_t* error);

/* The temperature module, chosen by type: 1 check, 2 initialise (result into
 * *out; -1 library missing, -2 function missing), 3 read channel x (the
 * temperature when it lies in 0..70, else 0.0 with the value in *out), any
 * other closes the module. */
double temp12gn(int type, double x, int32_t* out);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
