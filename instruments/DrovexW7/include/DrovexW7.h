/* DrovexW7: the serial motor and pump unit of the vertical stand.
 * Integer exports answer 1 done and 0 when the operation failed (for example
 * on a closed port); the text exports answer texts of the library that the
 * callers read at once and never free. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif
/* DrovexW7 is built with hidden visibility: what this block declares is
 * its export. */
#pragma GCC visibility push(default)

const char* DrovexOpen(int port);
int DrovexClose(void);
int DrovexCal(void);
int DrovexMoveUp_S(void);
int DrovexMoveUp_L(void);
int DrovexMoveDown_S(void);
int DrovexMoveDown_L(void);
int DrovexMoveUp_G(int speed);
int DrovexMoveDown_G(int speed);
int DrovexMove_D(void);
int DrovexMove_M(void);
int DrovexMove_A(void);
int DrovexMove_Stopp(void);
int DrovexPump_on(void);
int DrovexPump_off(void);
int DrovexState_pump(void);
int Drovex_DELSwitch(void);
int DrovexSend_MoveDown_L(void);
int DrovexSend_MoveUp_L(void);
int DrovexSend_Move_M(void);
const char* Drovex_GetSwitch(void);
const char* Drovex_GetMess(void);
const char* Drovex_GetPump(void);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
