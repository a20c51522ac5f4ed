/* probex: a trial serial gauge; its one export reads a value. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

int Probex_Lesen(int port, double* wert);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
