/* vertikal: the motorised vertical stand: the probing step machine, manual
 * jogging, the set-up of the board drive, the motor and pump unit and the
 * foot-switch query. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif
/* vertikal is built with hidden visibility: what this block declares is
 * its export. */
#pragma GCC visibility push(default)

/* Reads the stand keys of kuvxp.ini and makes the PCI motor board the drive;
 * the argument is ignored. Returns 1. */
int vuddeinit(int model);
/* One step of the step machine for the state given; returns the next state. */
int vuddephase(unsigned state);
/* Jog: richtung 1 down, else up; aus not 0 stops. Returns 0. */
int truvofahren(int richtung, int aus);
/* Foot switch: 0, never pressed. */
int truvofuss(void);
/* Opens (a < 2), parks and closes the motor and pump unit. Returns 1, or 0
 * when no unit answered its open. */
int quarninit(int a, int b);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
