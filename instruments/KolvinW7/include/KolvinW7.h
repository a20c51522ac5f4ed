/* KolvinW7: driver of the PCI motor board of the vertical stand.
 * Results: 1 success, 0 a register the operation does not serve, -1 the
 * device cannot be opened, -2 board not found, -3 an end flag stopped the
 * move, -6 the step limit stopped the move. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* KolvinW7 is built with hidden visibility: what this block declares is
 * its export. */
#pragma GCC visibility push(default)

int PciBoardAnzahl(int* count);
int PciBoardSelect(int n);
int KolvinFreigabe(void);
int GetByte(int reg, unsigned char* value);
int SetByte(int reg, int value);
int GetFussSchalter(char* pressed);
int SetPumpe(int on);
int SetKolvin(int on);
int MoveUp(int speed, int pause, unsigned step_limit);
int MoveDown(int speed, int pause, int flag, unsigned step_limit);
int DrehzahlOffset(int offset);
const char* GetGeschwindigkeit(char* path, char* key, int* value);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
