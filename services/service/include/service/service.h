/* Exports of the service library: number formatting, ini, path and folder
 * helpers, timing and the instrument list. C linkage, so that the dialog kit
 * and run-time loading bind them by name. */
#pragma once
#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Number formatting. The value goes right-aligned into text: fill blanks, a
 * sign column, the integer digits, "." and the decimals (no point for 0
 * decimals). Returns the end (the NUL) of the text written. */
char* sprint2d(char* text, double* value, int width, int decimals);
char* sprint2dv(char* text, double* value, int width, int decimals, int plus);
int fprint(FILE* file, double* value, int width, int decimals);
double rund(double x, int decimals);

/* Ini, path and folder helpers. */
void ohne_leerzeichen(char* text);
int Edit_pfad(int mode, char** path);
int LesenIni2(int unused);
int japan(void);
int czech(void);
int polski(void);
int russisch(void);
int LesenIniInterpolation(void);
int check_folder(const char* base, char* path, int create);
int Copy_File(const char* target, const char* source);
const char* MyAktpar(int n, const char* prefix);
int serv_Pfadtest(int unused, intptr_t* out);

/* Timing: seconds within the current hour, and a busy wait on that clock. */
double uhrzeit(void);
void waitsecond(double seconds);

/* Instrument list. */
int serv_Instrumentcode(int table, int index);
char** serv_Instrument(int what, int a, int b);

#ifdef __cplusplus
}
#endif
