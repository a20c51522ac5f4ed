/* Exports of the service library: number formatting, ini, path and folder
 * helpers, timing and the instrument list. C linkage, so that the dialog kit
 * and run-time loading bind them by name. */
#pragma once
#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif
/* The service library is built with hidden visibility: what this block declares is
 * its export. */
#pragma GCC visibility push(default)

/* Number formatting. The value goes right-aligned into text: fill blanks, a
 * sign column, the integer digits, "." and the decimals (no point for 0
 * decimals). Returns the end (the NUL) of the text written. Decimals count
 * 0..19 and the width 0..255 (values outside count as the nearest); a
 * magnitude of 1e21 or more is written in exponent form, infinities and NaN
 * as "inf" and "nan": a text has at most 42 characters, or the width when
 * that is more. */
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

/* File dialogs with remembered folders. Shows the common Open (oeffnen not
 * 0) or Save dialog of a file kind (artnummer 1..25; other kinds act as kind
 * 5) with the kind's filter and start folder, and remembers the folder of the
 * chosen file for the kind. On a choice *pfad points to the chosen full path
 * (kinds 17, 19 and 20: its folder) and *titel to the name without folder,
 * both in the library's buffers, and the result is non-zero; 0 when
 * cancelled (nothing changed). Kind -1 shows nothing, writes the remembered
 * folders to path.dat and returns 0. fenster is the owner window. */
int FilebOpen(void* fenster, char** pfad, int oeffnen, int artnummer, char** titel);

/* The IBR probe adapter over the IBR driver kit, by channel: 0 finds the
 * modules and assigns them to channels, 1 and 3..8 return the channel's
 * latest value (the module is read only every so many calls), 2 closes the
 * driver kit, 9 sets the polling mode to the argument, 10 answers 2 once
 * after a positive status of channel 4, else 0. Other channels do nothing and
 * answer 0.12345, as do 0 and 2; 9 answers 0. */
double IBR_wert(int kanal, int argument);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
