/* The core's numbered query and command entries: fnl_AskParam2Text (a code,
 * the caller's text pointer and an integer) and fnv_SetParam (a command
 * number 1..60 and an integer). C linkage, so that the dialog kit binds them
 * by name and the printing library loads them by name. Included by
 * kalk/kalk.h. */
#pragma once
#ifdef __cplusplus
extern "C" {
#endif
/* The core is built with hidden visibility: what this header declares is
 * its export. */
#pragma GCC visibility push(default)

/* Runs query or command `code` (0..195, 877; any other code does nothing
 * and answers 0). A code reads *text, copies its result into the caller's
 * buffer (at most 200 characters with the end mark), or sets *text to a
 * core buffer that stays valid until the next call that writes it. */
int fnl_AskParam2Text(int code, char** text, int par);

/* Sets the switch or value of `command` (1..60) from `param`. */
void fnv_SetParam(int command, int param);

/* The number of measuring series in the stored series file; 0 when the file
 * is missing. */
int fni_AnzahlMessreihen(void);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
